// Saving a form definition: the steps of one save around the size
// calculation and the fill, the font map, and the messages of the
// converter's write codes.
#include <QLoggingCategory>

#include "cmnmessage.h"
#include "formsave.h"
#include "meditem.h"
#include "medtext.h"
#include "psflist.h"
#include "qivpsfio.h"

Q_LOGGING_CATEGORY(lcFormSave, FORMSAVE_LOG_CATEGORY)

namespace {

// Items whose type code carries a font face name.
bool CarriesFont(BYTE type) {
    if (type == 0) return false;
    const BYTE low = type & 0x0F;
    if ((type & 0xF0) == 0x40) return low != 14;
    return low <= 5 || (low >= 11 && low <= 13);
}

// Adds one face name; false when every font number is taken already.
bool AddFont(CMapStringToPtr& fonts, unsigned short* numbers, int& next, const CString& name) {
    void* found = nullptr;
    if (name.IsEmpty() || fonts.Lookup(name, found)) return true;
    if (next >= FORMSAVE_FONT_MAX) return false;
    numbers[next] = static_cast<unsigned short>(next);
    fonts.SetAt(name, &numbers[next]);
    ++next;
    return true;
}

// Question 225 is answered Yes only with this result.
constexpr int kAnswerYes = 6;
// The block holds the computed total and room for the end marks behind it.
constexpr DWORD kBlockSpare = 256;
// Level from which the current layout is written.
constexpr int kCurrentLevel = 135;

}  // namespace

// The font numbers are one byte in the letter records: a 257th face name
// would share number 0 with the first and show the first font's items in
// another face after a reload. Such a form is refused (0) instead.
int CManageMedItm::MakeFontMap(CMapStringToPtr& fonts, unsigned short* numbers) {
    fonts.RemoveAll();
    int next = 0;
    for (POSITION pos = m_itemList.GetHeadPosition(); pos;) {
        CMedItem* item = m_itemList.GetNext(pos);
        auto* font = dynamic_cast<CItemFont*>(item);
        if (font == nullptr || !CarriesFont(item->GetType())) continue;
        const CString name = item->GetKind() == MEDKIND_JPN ? font->GetFontName2() : font->GetFontName();
        if (!AddFont(fonts, numbers, next, name)) return 0;
        if (item->IsShare24() && !AddFont(fonts, numbers, next, font->GetFontName2())) return 0;
    }
    return 1;
}

void CManageMedItm::ErrMsgWriteMain(int code) {
    if (!m_dspSaveMessage) return;
    unsigned message = 201;
    switch (code) {
    case -401:
    case -326:
    case -323:
    case -314:
    case -313: message = 2; break;
    case -353: message = 206; break;
    case -325:
    case -324:
    case -319:
    case -318:
    case -301: message = 221; break;
    case -317:
    case -316:
    case -312:
    case -309: message = 220; break;
    case -315: message = 214; break;
    case -302: message = 219; break;
    default: break;
    }
    frMessageBox(message, 0);
}

int CManageMedItm::saveCalcCNVWK(tagICNVWK* table, int outKind, CString& outName, CGrid& grid,
                                 CMapStringToPtr& fonts, CRadioGrpMap& radios) {
    return CFormSave(*this, table, false).Calc(outKind, outName, grid, fonts, &radios);
}

int CManageMedItm::saveCalcCNVWK2(tagICNVWK* table, int outKind, CString& outName, CGrid& grid,
                                  CMapStringToPtr& fonts) {
    return CFormSave(*this, table, true).Calc(outKind, outName, grid, fonts, nullptr);
}

int CManageMedItm::saveInputCNVWK(tagICNVWK* table, int outKind, CMapStringToString& codes,
                                  CMapStringToPtr& fonts, CString& outName, CRadioGrpMap& radios) {
    CFormSave(*this, table, false).Fill(outKind, codes, fonts, outName, &radios);
    return 0;
}

int CManageMedItm::saveInputCNVWK2(tagICNVWK* table, int outKind, CMapStringToString& codes,
                                   CMapStringToPtr& fonts, CString& outName) {
    CFormSave(*this, table, true).Fill(outKind, codes, fonts, outName, nullptr);
    return 0;
}

namespace {

// The side data beside a written definition. Its failures do not change the
// save's result (the definition is written), but each one is traced.
void SaveSideFile(CManageMedItm& mng, const char* path) {
    CPsfio store;
    CPSFMedList items;
    CPSFOvdList graphs;
    mng.SetPSFList(&items, &graphs);
    struct Step {
        const char* name;
        int result;
    };
    const Step steps[] = {
        {"groups", mng.PSFGroup(&store, &items, &graphs, 1)},
        {"locks", mng.PSFLock(&store, &items, &graphs, 1)},
        {"views", mng.PSFView(&store, 1)},
        {"repeated literals", mng.PSFStaticRep(&store, 1)},
        {"file", mng.SavePSFile(&store, CString(path))},
    };
    for (const Step& step : steps)
        if (step.result == 0) qCWarning(lcFormSave, "%s: side file: writing the %s failed", path, step.name);
}

}  // namespace

int CManageMedItm::SaveFile(const char* path, CGrid& grid, int outKind, CString& outName, int writeSideFile) {
    m_errDetail = 0;
    CSmdConverter converter(0);
    tagICNVWK* table = converter.GetWriteTable();
    unsigned short numbers[FORMSAVE_FONT_MAX] = {};
    CMapStringToPtr fonts;
    if (!MakeFontMap(fonts, numbers)) {
        frMessageBox(FORMSAVE_MSG_FONTS, 0);
        return 0;
    }
    if (m_idGrp != nullptr) m_groupList.AddTail(m_idGrp);
    if (m_zipGrp != nullptr) m_groupList.AddTail(m_zipGrp);

    CMapStringToString codes;
    CRadioGrpMap radios;
    auto refuse = [this]() {
        DeleteItemDummy();
        return 0;
    };
    if (!MakeItemDummy(codes) || !MakeGrpCRSList() || !MakeRadioGrpMap(radios) || !IsItemInMedSize())
        return refuse();
    if (m_blockInfo.IsBlock() && !IsLineInMedSize() && m_dspSaveMessage && frMessageBox(225, 0) != kAnswerYes)
        return refuse();

    const bool older = m_medConst.GetSia(1) < kCurrentLevel;
    const int total = older ? saveCalcCNVWK2(table, outKind, outName, grid, fonts)
                            : saveCalcCNVWK(table, outKind, outName, grid, fonts, radios);
    if (total == 0) {
        frMessageBox(206, 0);
        return refuse();
    }
    BYTE* block = converter.AllocWriteBlock(static_cast<DWORD>(total) + kBlockSpare);
    if (block == nullptr) {
        if (m_dspSaveMessage) frMessageBox(2, 0);
        return refuse();
    }
    for (int slot = 0; slot < CNVWK_WRITE_SLOTS; ++slot) {
        if (table[slot].wLength == 0) continue;
        table[slot].pData = block;
        table[slot].wCount = 1;
        block += table[slot].wLength;
    }
    if (older)
        saveInputCNVWK2(table, outKind, codes, fonts, outName);
    else
        saveInputCNVWK(table, outKind, codes, fonts, outName, radios);
    converter.GetOutMedPB().bLevel = GetMedConst()->Byte(MEDCONST_LEVEL);

    int result = 1;
    const int written = converter.WriteMain(path);
    if (written < 0) {
        ErrMsgWriteMain(written);
        result = 0;
    }
    converter.ExitWrite();
    if (writeSideFile && result) SaveSideFile(*this, path);
    SetReturnDefaultTabOrder();
    DeleteItemDummy();
    m_oldLevel = 0;
    return result;
}

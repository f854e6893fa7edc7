// Print-script merge of the form item manager. A form's print script names
// its fields and holds paper settings. On open the script's paper data is
// merged into the form constants and every item remembers its name; on save
// the script's entries of every field whose name changed are moved to the
// new name, so that script and form stay in step.
#include <algorithm>
#include <vector>

#include "cmnunit.h"
#include "managemeditm.h"
#include "meditem.h"

namespace {

// Fields of the form constants the merge reads and writes.
constexpr int kPaperFlags = 56;  // 0x08: paper data comes from the script
constexpr uint8_t kPaperFromScript = 0x08;
constexpr uint8_t kPaperFlagsCleared = 0x04 | 0x08;
constexpr int kPrintSide = 59;  // top two bits
constexpr int kBinding = 97;
constexpr int kOffsetY = 152;
constexpr int kOffsetX = 154;
constexpr int kUserHeight = 384;
constexpr int kUserWidth = 386;
constexpr uint8_t kOffsetsGiven = 0x04;  // in byte 71
constexpr uint8_t kPaperCodeMask = 0x1F;
constexpr uint8_t kUserPaper = 0x0F;
constexpr int kOffsetMax = 16200;
constexpr int kNotGiven = -1;

// Script paper sizes that need the user-defined paper code.
constexpr int kScriptPostcard = 6;
constexpr int kScriptPrinterPaper = 9;

// The form's paper code of a script paper size; the user-defined code for
// any size the form has no code for.
uint8_t PaperCodeOf(int scriptSize) {
    switch (scriptSize) {
    case 0: return 3;
    case 1: return 4;
    case 2: return 5;
    case 3: return 6;
    case 4: return 0x14;
    case 5: return 0x15;
    case 7: return 7;
    case 8: return 8;
    default: return kUserPaper;
    }
}

void SetByte(tagmedConst& c, int offset, uint8_t value, int& changed) {
    if (c.Byte(offset) == value) return;
    c.SetByte(offset, value);
    changed = 1;
}

void SetWord(tagmedConst& c, int offset, uint16_t value, int& changed) {
    if (c.Word(offset) == value) return;
    c.SetWord(offset, value);
    changed = 1;
}

void SetPaperCode(tagmedConst& c, uint8_t code, int& changed) {
    SetByte(c, MEDCONST_PAPERSIZE,
            static_cast<uint8_t>((c.Byte(MEDCONST_PAPERSIZE) & ~kPaperCodeMask) | code), changed);
}

}  // namespace

// The script's paper size in place of the form's; a postcard takes its own
// size, another size without a code the medium with its print offsets.
void CManageMedItm::MergePaperSize(tagmedConst& c, int& changed) {
    const int size = m_mngScript.GetScriptPsize();
    SetPaperCode(c, PaperCodeOf(size), changed);
    if (size == kScriptPostcard) {
        SetWord(c, kUserWidth, static_cast<uint16_t>(UNITtoLP(1, 3.94f)), changed);
        SetWord(c, kUserHeight, static_cast<uint16_t>(UNITtoLP(1, 5.83f)), changed);
    } else if (PaperCodeOf(size) == kUserPaper && c.Word(kUserHeight) == 0 && c.Word(kUserWidth) == 0) {
        SetWord(c, kUserHeight, static_cast<uint16_t>(c.Word(MEDCONST_MEDHEIGHT) + c.Word(kOffsetY)),
                changed);
        SetWord(c, kUserWidth, static_cast<uint16_t>(c.Word(MEDCONST_MEDWIDTH) + c.Word(kOffsetX)), changed);
    }
}

int CManageMedItm::MargeScriptData(CString script, int& changed) {
    changed = 0;
    tagmedConst& c = *GetMedConst();
    int binding = kNotGiven;
    CPoint offset(kNotGiven, kNotGiven);
    const int fromScript = (c.Byte(kPaperFlags) & kPaperFromScript) ? 1 : 0;
    if (!m_mngScript.GetScriptData(script, fromScript, &c, binding, offset)) return 0;

    if (fromScript) {
        c.SetByte(kPaperFlags, static_cast<uint8_t>(c.Byte(kPaperFlags) & ~kPaperFlagsCleared));
        changed = 1;
        MergePaperSize(c, changed);
    }
    const int size = m_mngScript.GetScriptPsize();
    if (size == kScriptPostcard || (size == kScriptPrinterPaper && !m_mngScript.GetScriptPrtname().IsEmpty()))
        SetPaperCode(c, kUserPaper, changed);

    // Paper source bits are not kept in the paper code; both print-side bits
    // are set. The print-side bits are set again at every open, so setting
    // them is no change of the form: a form saved without them (every new
    // form is) would otherwise ask to be saved when closed untouched.
    if (c.Byte(MEDCONST_PAPERSIZE) & ~kPaperCodeMask)
        SetByte(c, MEDCONST_PAPERSIZE, c.Byte(MEDCONST_PAPERSIZE) & kPaperCodeMask, changed);
    c.SetByte(kPrintSide, c.Byte(kPrintSide) | 0xC0);

    if (binding == 0 || binding == 1) {
        c.SetByte(kBinding, binding == 0 ? 2 : 1);
        changed = 1;
    }
    if (offset.y != kNotGiven || offset.x != kNotGiven) {
        c.SetByte(MEDCONST_FLAG71, c.Byte(MEDCONST_FLAG71) | kOffsetsGiven);
        if (offset.y != kNotGiven) c.SetWord(kOffsetY, static_cast<uint16_t>(std::min(offset.y, kOffsetMax)));
        if (offset.x != kNotGiven) c.SetWord(kOffsetX, static_cast<uint16_t>(std::min(offset.x, kOffsetMax)));
        changed = 1;
    }

    for (POSITION pos = m_itemList.GetHeadPosition(); pos;) {
        CMedItem* item = m_itemList.GetNext(pos);
        item->SetItemOrgName(item->GetItemName());
    }
    return 1;
}

// Renamed fields move in two passes, through "<new name>*", so that names
// exchanged between fields do not collide.
int CManageMedItm::WriteScriptData() {
    if (!m_mngScript.OpenScriptFile()) return 0;
    if (!m_mngScript.SetScriptData(0)) {
        m_mngScript.CloseScriptFile(1);
        return 0;
    }
    std::vector<CString> moved;
    int ok = 1;
    for (POSITION pos = m_itemList.GetHeadPosition(); pos && ok;) {
        CMedItem* item = m_itemList.GetNext(pos);
        const CString org = item->GetItemOrgName(), name = item->GetItemName();
        if (org.IsEmpty() || org == name) continue;
        // Shared fields bear one name: their entries move once.
        if (std::find(moved.begin(), moved.end(), name) != moved.end()) continue;
        ok = m_mngScript.RenameScriptData(name + "*", org, 0);
        moved.push_back(name);
    }
    if (ok) {
        for (POSITION pos = m_itemList.GetHeadPosition(); pos;) {
            CMedItem* item = m_itemList.GetNext(pos);
            item->SetItemOrgName(item->GetItemName());
        }
    }
    for (auto it = moved.begin(); it != moved.end() && ok; ++it)
        ok = m_mngScript.RenameScriptData(*it, *it + "*", 0);
    if (!ok) {
        m_mngScript.CloseScriptFile(1);
        return 0;
    }
    return m_mngScript.CloseScriptFile(0);
}

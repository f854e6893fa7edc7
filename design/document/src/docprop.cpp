// The form definition's properties: the definition property sheet filled
// from the form, and on OK the paper, constants, blocks, overlay paper and
// name, document properties and print-script paper written back as one undo
// step of kind 50, with what the new settings no longer allow taken away.
#include <algorithm>

#include "cmnmessage.h"
#include "cmnpath.h"
#include "kladedoc.h"
#include "meddesinfo.h"
#include "medgroup.h"
#include "meditem.h"
#include "ppsmeddes.h"
#include "undokinds.h"

namespace {

// Floor for the height given to SetMinPartHeight, so a form without partitions, or with lower
// ones, still reports 56.
constexpr int kLeastPartHeight = 56;
constexpr BYTE kMixedType = 0x24;
constexpr BYTE kAddByteBit = 0x08;
constexpr WORD kPostalFormat = 8;
constexpr BYTE kBlockBreak = 2;

// The cast turns the stored word into a signed value, so 0xFFFF reads as -1 and not 65535;
// AdjustToDocProperties relies on this when it clamps the height.
int16_t ConstWord(const tagmedConst* c, int at) { return static_cast<int16_t>(c->Word(at)); }

// An empty name stays empty, which keeps "no overlay" distinct from a named one. The test ignores
// case: "a.OVD" stays as it is, while "a" becomes "a.ovd".
CString WithOvdExt(const CString& name) {
    if (name.IsEmpty() || (name.GetLength() >= 4 && name.Right(4).CompareNoCase(".ovd") == 0)) return name;
    return name + ".ovd";
}

// What the sheet changes that decides the redraw and the follow-up steps.
struct Before {
    // Holds the MEDCONST_LINEPITCH word; a different value after the sheet forces a redraw.
    WORD word256 = 0;
    BOOL addByte = FALSE;
    BYTE uline = 0;
    CSize page;
    BOOL blocks = FALSE;
};

}  // namespace

// The sheet is filled with this form of the name and TakeOvdFileName compares against it, so a
// name left untouched in the sheet compares equal.
CString CKladeDoc::CurrentOvdFileName() {
    CString name = m_OvdMng.GetOvdFileName();
    return m_OvdMng.IsZqOvd() ? WithOvdExt(name) : name;
}

// The two face lists belong to the caller because info is given their addresses; they must stay
// alive while the sheet is in use.
void CKladeDoc::FillDocProperties(CMedDesInfo& info, CStringList& itemFaces, CStringList& ovdFaces) {
    const tagmedConst* c = m_MedMng.GetMedConst();
    info.SetUnit(GetUnitCode());
    info.SetHorzMargin(GetDocMargin(0));
    info.SetVertMargin(GetDocMargin(1));
    // FALSE copies from the form into info; EditDocProperties passes TRUE for the way back after
    // OK.
    info.CopyMedConst(m_MedMng.GetMedConst(), FALSE);
    info.CopyBlockInfo(m_MedMng.GetBlockInfo(), FALSE);
    info.SetFormatType(m_MedMng.GetFormatType());
    info.SetDenType(m_MedMng.GetDenType());
    const BOOL resizable = m_MedMng.EnableResizePart();
    // Ends as the largest height that a single partition needs, never as a sum over the
    // partitions.
    int least = kLeastPartHeight;
    CMedGroupList& parts = m_MedMng.GetGroupList();
    for (POSITION pos = parts.GetHeadPosition(); pos;) {
        CMedGroup* part = parts.GetNext(pos);
        int height = resizable ? static_cast<int>(part->GetHeight()) : m_MedMng.GetMinGroupHeight(part);
        // A partition of kind 0 also needs the space above it: height 100 at position 40 counts as
        // 140.
        if (part->GetKind() == 0) height += part->GetPosInPage();
        if (height > least) least = height;
        const CString name = part->GetName();
        // A kind 1 partition is described by its height, the others by their position in the page;
        // the flag tells the sheet which of the two the value is.
        const int fixed = part->GetKind() == 1 ? 0 : 1;
        const int value = fixed ? part->GetPosInPage() : static_cast<int>(part->GetHeight());
        if (name.Left(2) == "DE") info.AddDetailPart(name, value, fixed);
        if (name.Left(2) == "CF") info.AddCtrlFooterPart(name, value, fixed);
        // Headers report their lower edge and footers their upper edge, the two limits that face
        // the space between them. A header at 40 with height 100 gives 140.
        if (name.Left(2) == "PH")
            info.AddPageHeaderPart(name, part->GetPosInPage() + static_cast<int>(part->GetHeight()), fixed);
        if (name.Left(2) == "PF") info.AddPageFooterPart(name, part->GetPosInPage(), fixed);
    }
    info.SetMinPartHeight(least);
    // Both flags can become TRUE only while the added-bytes bit is set; without the bit the items
    // are not searched.
    BOOL shortMixed = FALSE;
    BOOL postalMixed = FALSE;
    if (c->Byte(MEDCONST_FLAG29) & kAddByteBit) {
        CMedItemList& items = m_MedMng.GetItemList();
        for (POSITION pos = items.GetHeadPosition(); pos;) {
            CMedItem* item = items.GetNext(pos);
            if (item->GetType() != kMixedType) continue;
            // The loop runs on after a hit, since a later item may still set the other flag.
            if (item->GetLength() <= 2) shortMixed = TRUE;
            if (auto* format = dynamic_cast<CItemFormat*>(item);
                format && format->GetFmtkind() == kPostalFormat)
                postalMixed = TRUE;
        }
    }
    info.SetShortCodeFlag(shortMixed);
    info.SetFmtKind8Flag(postalMixed);
    info.SetEnableResizePart(resizable);
    info.SetOvdFileName(CurrentOvdFileName());
    info.SetChgFileName(m_OvdMng.GetChgFileName());
    const CString title = GetTitle();
    // A title shorter than four characters gives an empty tail, so Left never gets a negative
    // count. If DscExtChk accepts the tail, it is replaced: "abc.pmd" then gives "abc.ovd".
    const CString tail = title.GetLength() >= 4 ? title.Right(4) : CString();
    info.SetOvdPathName((DscExtChk(tail) ? title.Left(title.GetLength() - 4) : title) + ".ovd");
    info.SetZqOvd(m_OvdMng.IsZqOvd());
    info.SetChgZqOvd(m_OvdMng.IsChgZqOvd());
    info.SetOvdType(m_OvdMng.GetOvdType());
    info.SetPrtPaper(m_OvdMng.GetPrtPaper());
    info.SetWidthSize(m_OvdMng.GetWidthSize());
    info.SetHightSize(m_OvdMng.GetHightSize());
    info.SetUlineMode(m_OvdMng.GetUlineMode());
    info.SetPrtMode(m_OvdMng.GetPrtMode());
    m_MedMng.CollectFontFace(itemFaces);
    m_OvdMng.CollectFontFace(ovdFaces);
    info.SetFontList(&itemFaces);
    info.SetOvdFontList(&ovdFaces);
    info.CopyUndoMed(m_MedMng.GetMngSub());
    const CMngScript* s = m_MedMng.GetMngScript();
    info.m_nPaperIndex = s->GetScriptPsize();
    info.m_nOrientIndex = s->GetScriptOrient();
    info.m_nPaperKind = s->GetScriptPkind();
    info.m_strPrtPaperName = s->GetScriptPrtname();
    info.m_nPreprint = s->GetScriptPreprt();
    info.m_nCmpctPrint = s->GetScriptCmpctPrt();
    info.m_nCmpctType = s->GetScriptCmpctType();
}

// Steps 5 to 8: a fixed first partition takes the page height, mixed items
// follow the added-bytes bit, and block breaks go with the blocks.
void CKladeDoc::AdjustToDocProperties(CUndoRecord* record, CMedDesInfo& info, BOOL addByteBefore,
                                      BOOL shortMixed) {
    // The form's constants already hold the new values here, but its block info is still the old
    // one; the steps below depend on both.
    CMedGroupList& parts = m_MedMng.GetGroupList();
    if (!m_MedMng.EnableResizePart() && !parts.IsEmpty()) {
        CMedGroup* first = parts.GetHead();
        // The copy is taken before SetHeight so that it keeps the old height. Lists 13 and 14 run
        // in parallel, live partition and copy at the same place.
        if (CMedGroup* copy = m_MedMng.CreateCopyGroup(first)) {
            record->m_list13.AddTail(first);
            record->m_list14.AddTail(copy);
        }
        // The clamp comes before the cast because a negative height would turn into a huge
        // unsigned one: -1 becomes 0.
        first->SetHeight(static_cast<unsigned int>(
            std::max<int>(ConstWord(m_MedMng.GetMedConst(), MEDCONST_MEDHEIGHT), 0)));
    }
    const BOOL addByteNow = (m_MedMng.GetMedConst()->Byte(MEDCONST_FLAG29) & kAddByteBit) != 0;
    CMedItemList& items = m_MedMng.GetItemList();
    if (addByteNow != addByteBefore && m_MedMng.ResetAddByte(addByteNow ? 0 : 1)) SendMixedTextHints();
    // Records an item together with its copy, once. An item that is both lengthened and stripped
    // of its break keeps the first copy, taken before either of these two changes, so callers must
    // call this before they alter the item.
    auto record0 = [&](CMedItem* item) {
        if (record->m_list0.Find(item)) return;
        if (CMedItem* copy = m_MedMng.CreateCopyItem(item, 0)) {
            record->AddToList0(item);
            record->AddToList2(copy);
        }
    };
    // Runs after ResetAddByte, so the lengths tested are those it left. Mixed items of length 2 or
    // less grow by two: 1 becomes 3 and 2 becomes 4.
    if (!addByteNow && shortMixed) {
        for (POSITION pos = items.GetHeadPosition(); pos;) {
            CMedItem* item = items.GetNext(pos);
            if (item->GetType() != kMixedType || item->GetLength() > 2) continue;
            record0(item);
            item->SetLength(static_cast<short>(item->GetLength() + 2));
            UpdateAllViews(nullptr, HINT_MEDITEM, item);
        }
    }
    // True only when the sheet switched blocks off, which can be seen only while the form still
    // has its old block info. The caller therefore copies the new one after this method.
    if (m_MedMng.GetBlockInfo()->IsBlock() && !info.GetBlockInfo()->IsBlock()) {
        for (POSITION pos = items.GetHeadPosition(); pos;) {
            CMedItem* item = items.GetNext(pos);
            if (!item->IsBreak() || item->GetBreakCtrl() != kBlockBreak) continue;
            record0(item);
            item->SetBreak(0);
        }
        for (POSITION pos = parts.GetHeadPosition(); pos;) {
            CMedGroup* part = parts.GetNext(pos);
            const BOOL before = part->GetBeforControl() == kBlockBreak;
            const BOOL after = part->GetAfterControl() == kBlockBreak;
            if (!before && !after) continue;
            // The first partition may be in the list already from the height step; that copy was
            // taken before any change and holds its old break settings too.
            if (!record->m_list13.Find(part)) {
                if (CMedGroup* copy = m_MedMng.CreateCopyGroup(part)) {
                    record->m_list13.AddTail(part);
                    record->m_list14.AddTail(copy);
                }
            }
            // Each side is cleared by itself, so a break of another kind on the other side stays.
            if (before) {
                part->SetBeforControl(0);
                part->SetBeforPrint(0);
            }
            if (after) {
                part->SetAfterControl(0);
                part->SetAfterPrint(0);
            }
        }
    }
}

// Step 12: the overlay name the sheet gave, with the change marks the save reads.
void CKladeDoc::TakeOvdFileName(const CString& chosen) {
    // Must be read first: SetZqOvd and SetOvdFileName below both change what CurrentOvdFileName
    // returns.
    const CString current = CurrentOvdFileName();
    // The comparison respects case, so "A.ovd" against "a.ovd" counts as a new name. An unchanged
    // name, or none before and after, leaves the change marks as they were.
    if (!chosen.IsEmpty() && chosen != current) {
        m_OvdMng.SetChgOvdFlg(1);
        m_OvdMng.SetChgOvd1(0);
        m_OvdMng.SetChgOvd2(1);
        m_OvdMng.SetChgOvd3(0);
        m_OvdMng.SetZqOvd(m_OvdMng.IsChgZqOvd());
    } else if (chosen.IsEmpty() && !current.IsEmpty()) {
        m_OvdMng.SetChgOvdFlg(1);
        m_OvdMng.SetChgOvd1(0);
        m_OvdMng.SetChgOvd2(0);
        m_OvdMng.SetChgOvd3(1);
    }
    m_OvdMng.SetOvdFileName(chosen);
}

// Returns TRUE only when the undo step was pushed. The order is strict: old state is saved piece
// by piece, each piece before the call that overwrites it.
BOOL CKladeDoc::EditDocProperties() {
    CPpsMedDes sheet("", nullptr, 0);
    CMedDesInfo info;
    CStringList itemFaces;
    CStringList ovdFaces;
    FillDocProperties(info, itemFaces, ovdFaces);
    // Points at the live constants, so reads through it give the new values once CopyMedConst has
    // run; the old ones needed later are therefore kept in before.
    tagmedConst* c = m_MedMng.GetMedConst();
    Before before;
    before.word256 = c->Word(MEDCONST_LINEPITCH);
    before.addByte = (c->Byte(MEDCONST_FLAG29) & kAddByteBit) != 0;
    before.uline = c->Byte(MEDCONST_ULINE);
    before.page = GetMedPaperSize();
    before.blocks = m_MedMng.GetBlockInfo()->IsBlock();
    // Owned here until the record takes them near the end; each earlier return has to delete what
    // was allocated, and deleting a null pointer does nothing.
    CUndoSetting* setting = nullptr;
    CUndoOvdAttr* ovdAttr = nullptr;
    CBlockInfo* blocks = nullptr;
    // Taken before the sheet opens, because the script is overwritten right after OK. If memory
    // runs out the sheet still opens, and the null pointer is caught further down.
    TRY {
        setting = new CUndoSetting;
        setting->SetConst(c);
        setting->CopyScript(m_MedMng.GetMngScript());
        setting->CopyMngSub(m_MedMng.GetMngSub());
    }
    CATCH(CMemoryException, e) {
        delete setting;
        setting = nullptr;
    }
    END_CATCH
    if (!sheet.SetMedPages(&info, nullptr) || sheet.DoModal() != IDOK) {
        delete setting;
        return FALSE;
    }
    SetModifiedFlag(TRUE);
    CMngScript* script = m_MedMng.GetMngScript();
    script->SetScriptPsize(info.m_nPaperIndex);
    script->SetScriptOrient(info.m_nOrientIndex);
    script->SetScriptPkind(info.m_nPaperKind);
    script->SetScriptPrtname(info.m_strPrtPaperName);
    script->SetScriptPreprt(info.m_nPreprint);
    script->SetScriptCmpctPrt(info.m_nCmpctPrint);
    script->SetScriptCmpctType(info.m_nCmpctType);
    CUndoRecord* record = NewUndoRecord(UNDO_MEDPROPERTY);
    TRY {
        ovdAttr = new CUndoOvdAttr;
        blocks = new CBlockInfo;
    }
    CATCH(CMemoryException, e) {}
    END_CATCH
    if (record == nullptr || setting == nullptr || ovdAttr == nullptr || blocks == nullptr) {
        if (record != nullptr) frMessageBox(2, 0);
        if (record != nullptr) m_UndoMng.FreeRecord(record, FALSE);
        delete setting;
        delete ovdAttr;
        delete blocks;
        return FALSE;
    }
    // Has to precede the overlay paper and name changes below, as it takes the overlay's old
    // settings for undo.
    ovdAttr->Take(&m_OvdMng);
    info.CopyMedConst(c, TRUE);
    // Placed between the two write-backs: it needs the new constants and the old block info.
    AdjustToDocProperties(record, info, before.addByte, info.GetShortCodeFlag());
    // The old block info is copied for undo just before the new one replaces it.
    blocks->Copy(m_MedMng.GetBlockInfo());
    info.CopyBlockInfo(m_MedMng.GetBlockInfo(), TRUE);
    CPosMng* pos = m_MedMng.GetPosMng();
    // The placement is recorded before RemoveBlockCtrl and UpdatePagePos touch it, and the record
    // refers to it only if Rec succeeded.
    if (pos->Rec(4)) record->SetPosView(4);
    if (before.blocks && !m_MedMng.GetBlockInfo()->IsBlock()) pos->RemoveBlockCtrl(4);
    pos->SetDesInfo(c, m_MedMng.GetBlockInfo());
    UpdatePagePos(TRUE);
    // Any orientation other than 0 swaps the sides: width 100 and height 200 give the overlay
    // width 200 and height 100. TakeOverlayPage does the same on opening.
    const int orient = script->GetScriptOrient();
    const int width = ConstWord(c, MEDCONST_MEDWIDTH);
    const int height = ConstWord(c, MEDCONST_MEDHEIGHT);
    m_OvdMng.SetPrtPaper(c->Byte(MEDCONST_PAPERSIZE));
    m_OvdMng.SetWidthSize(static_cast<short>(orient == 0 ? width : height));
    m_OvdMng.SetHightSize(static_cast<short>(orient == 0 ? height : width));
    m_OvdMng.SetUlineMode((c->Byte(MEDCONST_ULINE) & 0x80) ? 1 : 0);
    m_OvdMng.SetPrtMode(static_cast<BYTE>(orient));
    TakeOvdFileName(info.GetOvdFileName());
    m_MedMng.GetMngSub()->CopyUndoMed(&info);
    // Blocks count if they exist now or existed before, so switching them off redraws as well.
    // Edit mode 3 redraws in any case, with the wider hint.
    const BOOL redraw = GetMedPaperSize() != before.page || c->Byte(MEDCONST_ULINE) != before.uline ||
                        c->Word(MEDCONST_LINEPITCH) != before.word256 || m_MedMng.GetEditMode() == 3 ||
                        m_MedMng.GetBlockInfo()->IsBlock() || before.blocks;
    if (redraw) UpdateAllViews(nullptr, m_MedMng.GetEditMode() == 3 ? HINT_ALL : HINT_VIEWALL);
    // The three saved states go into the record before it is pushed; from here on they are no
    // longer deleted in this method.
    record->SetSetting(setting);
    record->SetOvdAttr(ovdAttr);
    record->SetBlockData(blocks);
    PushUndoRecord(record);
    return TRUE;
}

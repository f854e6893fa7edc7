// The font commands of the format toolbar: font name, size, bold, italic,
// underline and strike-through on the selected text objects. One routine
// collects the texts, checks on the default printer's context (the
// screen's without one) that each still fits its place, asks or refuses
// when some do not, and changes the accepted ones under one undo record.
// A group changes whole or not at all.
#include <algorithm>

#include "cmndraw.h"
#include "cmnmessage.h"
#include "cmnsettings.h"
#include "dochost.h"
#include "fontmng.h"
#include "itemgroup.h"
#include "kladedoc.h"
#include "laycheck.h"
#include "medgroup.h"
#include "medtext.h"
#include "ovdgroup.h"
#include "ovdtext.h"
#include "plat/print.h"
#include "plat/winapp.h"
#include "undokinds.h"

namespace {

// The drawing surface of the layout checks: the default printer's context
// mapped at the zoom, else a screen context at 100 %.
class CheckSurface {
public:
    // The printer's context is tried first because the fit depends on the metrics of the device.
    // When there is no application object, no default printer or no context, m_printer stays null
    // and the memory context at a fixed 100 % takes over, whatever the zoom.
    explicit CheckSurface(int zoom) {
        CPrintDialog printer(TRUE);
        if (AfxGetApp() && AfxGetApp()->GetPrinterDeviceDefaults(&printer.m_pd))
            m_printer = printer.CreatePrinterDC();
        // The device handles are the application's and the context is already held in m_printer,
        // so the local dialog object gives up all three before it goes out of scope.
        printer.m_pd.hDevMode = printer.m_pd.hDevNames = nullptr;
        printer.m_pd.hDC = nullptr;
        if (m_printer) {
            m_dc.Attach(m_printer);
            SetDrawPrintDC(m_printer, zoom, zoom, 720);
        } else {
            m_dc.CreateCompatibleDC(nullptr);
            SetDrawDC(m_dc.GetSafeHdc(), 100, 100, 720);
        }
    }
    ~CheckSurface() {
        // The printer context is detached before it is deleted; otherwise the destructor of m_dc
        // would delete it a second time. In the fallback case m_dc owns its context and releases
        // it itself.
        if (m_printer) {
            m_dc.Detach();
            ::DeleteDC(m_printer);
        }
    }
    // A copy would delete the same printer context twice.
    CheckSurface(const CheckSurface&) = delete;
    CheckSurface& operator=(const CheckSurface&) = delete;
    CDC* DC() { return &m_dc; }

private:
    // Null means the fallback surface is in use; otherwise this object owns the context and m_dc
    // only borrows it.
    HDC m_printer = nullptr;
    CDC m_dc;
};

// The character scaling a spacing bound uses: 100 for a text turned by 270
// degrees written across.
int ScalingOf(COvdItemStr* text) {
    return (text->GetOrientation() == 3 && text->GetMjhouko() == 0) ? 100 : text->GetStrScal();
}

// Serves both the form's and the overlay's font classes. A code other than bold, italic or
// underline answers true, so it never counts as a missing style; strike-through is tested by the
// caller.
template <class T>
bool HasStyle(T* font, int code) {
    switch (code) {
    case UNDO_BOLD: return font->GetFontBold() != 0;
    case UNDO_ITALIC: return font->GetFontItalic() != 0;
    case UNDO_UNDERLINE: return font->GetFontUnderline() != 0;
    default: return true;
    }
}

}  // namespace

// The flags one run of the checks raises.
struct CKladeDoc::FontRun {
    int code = 0;
    CString name;
    unsigned short size = 0;
    int value = 0;
    // Set when the font manager reports the name as usable for overlay texts only; form texts then
    // refuse it.
    BOOL onlyOvd = FALSE;
    // The font manager's code for the name. With 1 the name replaces both fonts of a text; other
    // values limit which font, or which text, takes it.
    int nameCode = 0;
    // Raised while collecting and read afterwards by DecideFontRun, so each kind of problem is
    // reported once however many texts caused it.
    bool fontRefused = false, result6 = false, medLayout = false, ovdLayout = false, textBox = false;
};

// --- the toggle value -----------------------------------------------------------------------------

int CKladeDoc::GetToggleValue(int code) {
    // The answer is 1 as soon as one text lacks the style and 0 when none does. With two bold
    // texts and one plain one the first press makes all three bold, and the next press removes
    // bold from all.
    CMedItemList& items = m_MedMng.GetSelectList();
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        CMedItem* item = items.GetNext(pos);
        auto* text = dynamic_cast<CMedItemText*>(item);
        if (text == nullptr || !item->IsText() || item->GetKind() == MEDKIND_OCRB) continue;
        if (code == UNDO_STRIKEOUT ? !text->GetFontEraseline()
                                   : !HasStyle(static_cast<CItemFont*>(text), code))
            return 1;
    }
    // Overlay texts take no strike-through, so they have no say in its value.
    if (code == UNDO_STRIKEOUT) return 0;
    for (POSITION pos = m_OvdMng.SelectItemList.GetHeadPosition(); pos;) {
        auto* text = dynamic_cast<COvdItemStr*>(m_OvdMng.SelectItemList.GetNext(pos));
        if (text && text->GetCelKind() == OVD_CEL_TEXT && !HasStyle(static_cast<CItemFontOvd*>(text), code))
            return 1;
    }
    return 0;
}

// --- checks ---------------------------------------------------------------------------------------

// The layout check of a form text at the new size; 0 passes, else the flag
// it raised is set.
bool CKladeDoc::MedFontFits(CMedItemText* item, unsigned short size, CDC* dc, FontRun& run) {
    CMedGroup* group = m_MedMng.SearchGroup(item);
    CRect part(0, 0, 0, 0);
    // Without a partition the rectangle stays at zero, and the item's place is used as it stands.
    if (group) m_MedMng.GetPartRect(group, part);
    const int current = item->GetFontSize();
    const CRect edit(part.left, part.top, GetEditSize().cx,
                     part.top + static_cast<int>(group ? group->GetHeight() : 0));
    if (item->IsTextBox()) {
        // The line height passed is the old font size plus the line space, not the new size,
        // because ApplyFont keeps that sum unchanged. At size 100 and space 20 the box is checked
        // with lines of 120 for any new size.
        CRectItemChk check(item->GetItmFrame(), size, current + static_cast<int>(item->GetLineSpace()),
                           static_cast<int>(item->GetMargin(TEXTMARGIN_TOP)),
                           static_cast<int>(item->GetMargin(TEXTMARGIN_BOTTOM)),
                           static_cast<int>(item->GetMargin(TEXTMARGIN_LEFT)),
                           static_cast<int>(item->GetMargin(TEXTMARGIN_RIGHT)));
        if (check.CheckRectItem() == 0) return true;
        run.textBox = true;
        return false;
    }
    CStrLayChk check;
    check.SetSize(size);
    // Items keep their places relative to their partition; the check takes
    // both on the page.
    CPoint start = item->GetItmPos() + part.TopLeft();
    // Texts that keep their bottom edge move up as they grow: from size 100 to 140 the start goes
    // up by 40. ApplyFont makes the same move, so the place checked is the place used.
    if (m_nBaseBottom) start.y += current - size;
    check.SetStartPos(start);
    check.SetItemArea(item->GetItmFrame().cx);
    check.SetEditRect(edit);
    // An item that does not repeat is checked with a count of 0, whatever count it still stores.
    check.SetRepCount(item->GetRepflag() ? item->GetRepcnt() : 0);
    check.SetRepLimit(item->GetReplim());
    check.SetRepWidth(item->GetRepw());
    check.SetRepHeight(item->GetReph());
    check.SetRepDirection(item->GetRepdir());
    // Result 6 has a message of its own, so it raises a separate flag; every other non-zero result
    // counts as a general layout problem.
    const int result = check.ChkItemString(dc);
    if (result == 0) return true;
    (result == 6 ? run.result6 : run.medLayout) = true;
    return false;
}

// Whether an overlay text takes the change: 1 accepted, 0 skipped, -1
// rejected (its group stays as it is).
int CKladeDoc::OvdFontCheck(COvdItemStr* text, CDC* dc, FontRun& run) {
    const int code = run.code;
    const unsigned char ownType = text->GetOvdType();
    // Overlay texts of a type other than 0 accept only fonts marked onlyOvd. Returning 0 and not
    // -1 lets the rest of the group go on.
    if (code == UNDO_FONTNAME && !run.onlyOvd && ownType != 0) {
        run.fontRefused = true;
        return 0;
    }
    const unsigned short size = code == UNDO_FONTSIZE ? run.size : text->GetFontSize();
    if (text->IsTextBox()) {
        CRectItemChk check;
        check.SetRectSize(text->GetItmStrPos(), text->GetItmEndPos());
        check.SetFontSize(size);
        // As for form text boxes, the line height comes from the old size, since ApplyFont adjusts
        // the line space to keep it.
        check.SetLineHeight(text->GetFontSize() + static_cast<int>(text->GetLineSpace()));
        check.SetMargin(static_cast<int>(text->GetMargin(OVD_MARGIN_TOP)),
                        static_cast<int>(text->GetMargin(OVD_MARGIN_BOTTOM)),
                        static_cast<int>(text->GetMargin(OVD_MARGIN_LEFT)),
                        static_cast<int>(text->GetMargin(OVD_MARGIN_RIGHT)));
        if (check.CheckRectItem() != 0) {
            run.textBox = true;
            return -1;
        }
        // A box that fits still does not take strike-through.
        return code == UNDO_STRIKEOUT ? 0 : 1;
    }
    if (code == UNDO_STRIKEOUT) return 0;
    // Underline is accepted without a layout check, and only by texts of type 0.
    if (code == UNDO_UNDERLINE) return ownType == 0 ? 1 : 0;
    int result = 0;
    CStrLayChk check;
    const int percent = ScalingOf(text);
    // The check receives the text's present attributes with just the one being changed replaced,
    // so it measures the text as it would be afterwards.
    if (ownType == 0) {
        check.SetLayMode(text->GetAlignment());
        check.SetStrArea(text->GetAlignRectWidth());
        check.SetPerCent(text->GetStrScal());
        check.SetString(text->GetString());
        check.SetSize(size);
        check.SetStrWidth(size / 2);
        // Negative spacing may not go below half the scaled character size. For size 200 at 100 %
        // the bound is -(200 * 100) / 200 = -100, so a spacing of -150 is checked as -100.
        // ApplyFont stores the same bound.
        check.SetSpace(code == UNDO_FONTSIZE ? std::max(text->GetSpace(), -(size * percent) / 200)
                                             : text->GetSpace());
        check.SetBold(code == UNDO_BOLD ? run.value : text->GetFontBold());
        check.SetItalic(code == UNDO_ITALIC ? run.value : text->GetFontItalic());
        if (code == UNDO_FONTNAME) {
            // With name code 2 in a type 0 overlay ApplyFont leaves the second font alone, so the
            // text is measured with its own second font.
            const bool keepJapanese = m_OvdMng.GetOvdType() == 0 && run.nameCode == 2;
            check.SetAnkFont(run.name);
            check.SetJpnFont(keepJapanese ? text->GetFontName2() : run.name);
        } else {
            check.SetAnkFont(text->GetFontName());
            check.SetJpnFont(text->GetFontName2());
        }
        check.SetNum(text->GetStrNum());
        check.SetStrPos(text->GetItmStrPos());
        check.SetOrientation(text->GetOrientation());
        result = check.ChkOvdString(dc);
    } else if (code == UNDO_FONTSIZE) {
        check.SetSpace(text->GetSpace());
        check.SetPerCent(text->GetStrScal());
        check.SetString(text->GetString());
        check.SetSize(size);
        check.SetStrPos(text->GetItmStrPos());
        check.SetOrientation(text->GetOrientation());
        check.SetCharaDirection(text->GetMjhouko());
        result = check.ChkOvdStringQOV(ownType);
    } else {
        // For other types a font name that got past the refusal above needs no layout check, while
        // bold and italic are skipped.
        return code == UNDO_FONTNAME ? 1 : 0;
    }
    // Skipping and rejecting differ: 0 leaves out one text, while -1 makes the caller discard the
    // whole group.
    if (result == 0) return 1;
    (result == 6 ? run.result6 : run.ovdLayout) = true;
    return -1;
}

// --- collecting -----------------------------------------------------------------------------------

void CKladeDoc::CollectFontItems(FontRun& run, CDC* dc, CMedItemList& accepted) {
    CMngGroupItem* groups = m_MedMng.GetMngGroupItem();
    CMedItemList& selected = m_MedMng.GetSelectList();
    for (POSITION pos = selected.GetHeadPosition(); pos;) {
        CMedItem* member = selected.GetNext(pos);
        CMedItemList group;
        if (CMedItemGrp* root = groups->GetRootGroup(member)) {
            // A group is handled once, when the loop reaches its base item; its other selected
            // members are passed over, or the group would be expanded and changed several times.
            if (root->GetBaseItem() != member) continue;
            groups->Expand(root, &group);
        } else {
            group.AddTail(member);
        }
        // Members are gathered in take first and handed over only if none was rejected. In a group
        // of three whose second text does not fit, the first is dropped as well.
        bool rejected = false;
        CMedItemList take;
        for (POSITION g = group.GetHeadPosition(); g && !rejected;) {
            CMedItem* item = group.GetNext(g);
            auto* text = dynamic_cast<CMedItemText*>(item);
            // Locked items, objects that are no text and OCRB items are left out without rejecting
            // their group.
            if (item->GetLockMode() || text == nullptr || !item->IsText() || item->GetKind() == MEDKIND_OCRB)
                continue;
            if (run.code == UNDO_FONTNAME) {
                // A font for overlay texts only is taken by no form text, so items stays empty
                // after such a run and the flag leads to the question in DecideFontRun.
                if (run.onlyOvd) {
                    run.fontRefused = true;
                    continue;
                }
                // Types whose low four bits are 3 show the second font and accept only names of
                // code 1.
                if (run.nameCode != 1 && (item->GetType() & 0x0F) == 3) continue;
            } else if (run.code == UNDO_FONTSIZE && !MedFontFits(text, run.size, dc, run)) {
                rejected = true;
                continue;
            }
            take.AddTail(item);
        }
        if (!rejected) accepted.AddTail(&take);
    }
}

void CKladeDoc::CollectFontObjects(FontRun& run, CDC* dc, CManageOvdItm::OvdList& accepted) {
    CMngGroupItem* groups = &m_OvdMng.GroupMng;
    for (POSITION pos = m_OvdMng.SelectItemList.GetHeadPosition(); pos;) {
        COvdItem* member = m_OvdMng.SelectItemList.GetNext(pos);
        CManageOvdItm::OvdList group;
        if (COvdItemGrp* root = groups->GetRootGroup(member)) {
            // Groups are treated as in CollectFontItems: once, at the base item, and all or
            // nothing.
            if (root->GetBaseItem() != member) continue;
            groups->Expand(root, &group);
        } else {
            group.AddTail(member);
        }
        bool rejected = false;
        CManageOvdItm::OvdList take;
        for (POSITION g = group.GetHeadPosition(); g && !rejected;) {
            auto* text = dynamic_cast<COvdItemStr*>(group.GetNext(g));
            if (text == nullptr || text->GetLockMode() || text->GetCelKind() != OVD_CEL_TEXT) continue;
            // An answer of 0 falls through both tests: the text is left out and its group goes on.
            const int answer = OvdFontCheck(text, dc, run);
            if (answer < 0) rejected = true;
            if (answer > 0) take.AddTail(text);
        }
        if (!rejected) accepted.AddTail(&take);
    }
}

// The questions and refusals of a run, in their order; FALSE ends it.
BOOL CKladeDoc::DecideFontRun(FontRun& run, CMedItemList& items, CManageOvdItm::OvdList& objects) {
    const bool several = GetSelectKind(TRUE) == 3;
    if (run.fontRefused) {
        // When one side refused the font, the run ends if the other side has nothing to change.
        // Otherwise the user may go on with that other side alone, and the refusing side's list is
        // emptied.
        if (run.onlyOvd) {
            if (objects.IsEmpty()) return frMessageBox(4011, 0), FALSE;
            if (frMessageBox(1024, 0) == IDCANCEL) return FALSE;
            items.RemoveAll();
        } else {
            if (items.IsEmpty()) return frMessageBox(4011, 0), FALSE;
            if (frMessageBox(1025, 0) == IDCANCEL) return FALSE;
            objects.RemoveAll();
        }
    }
    // The order of the rows is the order of the questions. With two flags raised the user is asked
    // twice, and a cancel at either ends the run.
    const struct {
        bool raised;
        UINT ask, refuse;
    } checks[] = {{run.result6, 4001, 4007},
                  {run.medLayout, 4002, 4008},
                  {run.ovdLayout, 4003, 5000},
                  {run.textBox, 4006, 2843}};
    for (const auto& c : checks) {
        if (!c.raised) continue;
        // Only selection kind 3 offers to go on with the texts that fit; any other kind is refused
        // at the first raised flag.
        if (!several) return frMessageBox(c.refuse, 0), FALSE;
        if (frMessageBox(c.ask, 0) == IDCANCEL) return FALSE;
    }
    // Agreeing to go on may still leave nothing that fits; FALSE then keeps SetFontStyle from
    // starting an undo record.
    return !items.IsEmpty() || !objects.IsEmpty();
}

// --- applying -------------------------------------------------------------------------------------

void CKladeDoc::ApplyFont(CMedItemText* item, const FontRun& run) {
    // Read before SetFontSize, because the line space and the position are corrected by the
    // difference between old and new size.
    const int current = item->GetFontSize();
    switch (run.code) {
    case UNDO_FONTNAME:
        // These types use the first font only. All others take the name as their second font, and
        // as their first too when its code is 1.
        if ((item->GetType() & 0x0F) == 1 || (item->GetType() & 0x0F) == 2) {
            item->SetFontName(run.name);
        } else {
            item->SetFontName2(run.name);
            if (run.nameCode == 1) item->SetFontName(run.name);
        }
        break;
    case UNDO_FONTSIZE:
        if (item->IsTextBox()) {
            // Keeps the distance between lines: size 100 with space 20 changed to size 140 gives
            // space -20, and the sum stays 120. The sum is formed as int because it can be
            // negative, then stored in the unsigned field.
            item->SetLineSpace(
                static_cast<unsigned>(static_cast<int>(item->GetLineSpace()) + current - run.size));
            item->SetFontSize(run.size);
        } else {
            if (m_nBaseBottom) {
                CPoint pos = item->GetItmPos();
                pos.y += current - run.size;
                // The qualified call runs the base class version even if the item's class
                // overrides SetItmPos.
                item->CItemBase::SetItmPos(pos);
            }
            item->SetFontSize(run.size);
            // The partition keeps its items in the order of their places.
            if (CMedGroup* group = m_MedMng.SearchGroup(item)) {
                group->DelItem(item);
                group->AddItem(item, 0);
            }
        }
        break;
    case UNDO_BOLD: item->SetFontBold(run.value); break;
    case UNDO_ITALIC: item->SetFontItalic(run.value); break;
    case UNDO_UNDERLINE: item->SetFontUnderline(run.value); break;
    case UNDO_STRIKEOUT: item->SetFontEraseline(run.value); break;
    default: break;
    }
}

void CKladeDoc::ApplyFont(COvdItemStr* text, const FontRun& run) {
    switch (run.code) {
    case UNDO_FONTNAME:
        text->SetFontName(run.name);
        // An overlay of a type other than 0 always gets the name in both fonts; in type 0 the
        // second font changes only for name code 1.
        if (m_OvdMng.GetOvdType() != 0 || run.nameCode == 1) text->SetFontName2(run.name);
        break;
    case UNDO_FONTSIZE: {
        // Must come before SetFontSize, since it reads the old size from the text to keep the line
        // height.
        if (text->IsTextBox())
            text->SetLineSpace(static_cast<unsigned>(static_cast<int>(text->GetLineSpace()) +
                                                     text->GetFontSize() - run.size));
        text->SetFontSize(run.size);
        // The spacing bound is worked out again for the new size. Going from size 200 to 100 at
        // 100 % raises the bound from -100 to -50, so a spacing of -80 becomes -50; a spacing
        // above the bound is left alone.
        const int least = -(run.size * ScalingOf(text)) / 200;
        if (text->GetSpace() < least) text->SetSpace(least);
        break;
    }
    case UNDO_BOLD: text->SetFontBold(run.value); break;
    case UNDO_ITALIC: text->SetFontItalic(run.value); break;
    case UNDO_UNDERLINE: text->SetFontUnderline(run.value); break;
    // Strike-through has no case because OvdFontCheck accepts no overlay text for it.
    default: break;
    }
}

// Runs in two phases: every text is checked and every question asked first, then the undo record
// is made and the texts change. A cancel therefore leaves the document untouched. Returns 1 when a
// default or at least one text was set, else 0.
int CKladeDoc::SetFontStyle(CString name, unsigned short size, int value, int code) {
    if (GetSelectKind(FALSE) == 0) {
        // Nothing selected: the default of the next new text.
        if (m_nTool == 44) SetTool(0);
        switch (code) {
        case UNDO_FONTNAME: SetDefFontName(name); break;
        case UNDO_FONTSIZE: SetDefFontSize(size); break;
        case UNDO_BOLD: SetDefFontBold(value); break;
        case UNDO_ITALIC: SetDefFontItalic(value); break;
        case UNDO_UNDERLINE: SetDefFontUnderline(value); break;
        case UNDO_STRIKEOUT: SetDefFontStrike(value); break;
        default: return 0;
        }
        return 1;
    }
    FontRun run;
    run.code = code;
    run.name = name;
    run.size = size;
    run.value = value;
    // Without a font manager the name counts as usable everywhere and has code 0.
    if (CFontMng* fonts = GetFontMng()) {
        run.onlyOvd = fonts->IsOnlyOvd(name);
        run.nameCode = fonts->GetCode(name);
    }
    CMedItemList items;
    CManageOvdItm::OvdList objects;
    {
        // The block ends the surface's life before DecideFontRun opens a message box, so no
        // printer context is held while the user decides.
        CheckSurface surface(m_nZoom);
        CollectFontItems(run, surface.DC(), items);
        CollectFontObjects(run, surface.DC(), objects);
    }
    if (!DecideFontRun(run, items, objects)) return 0;
    // Sent while the old selection still stands, and again at the end for the new one.
    UpdateAllViews(nullptr, HINT_SELECTION, nullptr);
    CUndoRecord* record = m_UndoMng.NewRecord();
    if (record == nullptr) return 0;
    record->SetKind(code, m_MedMng.GetEditMode());
    // The selection is rebuilt from the texts that really change; skipped and rejected ones end up
    // unselected.
    ClearSelect(1);
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        auto* item = static_cast<CMedItemText*>(items.GetNext(pos));
        // A copy that cannot be made leaves its item as it is, unrecorded.
        CMedItem* before = m_MedMng.CreateCopyItem(item, FALSE);
        if (before == nullptr) continue;
        // Looked up before ApplyFont, which may take the item out of its partition and put it
        // back, so both record entries name the same partition.
        CMedGroup* group = m_MedMng.SearchGroup(item);
        ApplyFont(item, run);
        // The changed item goes in with FALSE and the copy of its former state with TRUE; swapping
        // them would swap the two states in the record.
        m_UndoMng.AddMedItemPart(item, group, record, FALSE);
        m_UndoMng.AddMedItemPart(before, group, record, TRUE);
        m_MedMng.AddMedItemSelect(item);
    }
    for (POSITION pos = objects.GetHeadPosition(); pos;) {
        auto* text = static_cast<COvdItemStr*>(objects.GetNext(pos));
        COvdItem* before = m_OvdMng.CreateCopyItem(text);
        if (before == nullptr) continue;
        ApplyFont(text, run);
        // For overlay texts list 18 holds the changed object and list 19 the copy made before the
        // change.
        record->AddToList18(text);
        record->AddToList19(before);
        m_OvdMng.AddOvdItemSelect(text);
    }
    // Decided from the record and not from the accepted lists, because a failed copy leaves its
    // text out of both.
    const bool changedItems = !record->m_list0.IsEmpty(), changedObjects = !record->m_list18.IsEmpty();
    if (!changedItems && !changedObjects) {
        // Nothing was changed, so the record is released instead of leaving an empty step in the
        // undo list.
        m_UndoMng.FreeRecord(record, FALSE);
        return 0;
    }
    m_UndoMng.AddUndo(record, TRUE);
    if (changedItems) {
        // The hint points at the record's own list, so the record has to outlive the update even
        // though the undo manager already has it.
        UpdateAllViews(nullptr, HINT_ITEMTEXTFRAME, &record->m_list0);
        UpdateAllViews(nullptr, HINT_TREE, nullptr);
        m_MedMng.GetMngGroupItem()->ResetGroupInfo();
    }
    if (changedObjects) {
        UpdateAllViews(nullptr, HINT_OVDTEXTFRAME, &record->m_list18);
        m_OvdMng.GroupMng.ResetGroupInfo();
    }
    // Asked again because the selection was rebuilt above; a single remaining object gets its
    // tracker from the hint for its side.
    const int kind = GetSelectKind(FALSE);
    if (kind == 1) UpdateAllViews(nullptr, HINT_TRACKITEM, m_MedMng.GetSelectList().GetHead());
    if (kind == 2) UpdateAllViews(nullptr, HINT_TRACKOVD, m_OvdMng.SelectItemList.GetHead());
    UpdateAllViews(nullptr, HINT_SELECTION, nullptr);
    return 1;
}

// --- commands -------------------------------------------------------------------------------------

void CKladeDoc::OnFontName() {
    ResetEditState(0);
    CKladeDocHost* host = GetKladeDocHost();
    SetFontStyle(host ? host->GetFormatFontFace() : CString(), 0, 0, UNDO_FONTNAME);
    // Runs whatever SetFontStyle returned, so also after a cancelled or refused change.
    UpdateToolBars();
}

void CKladeDoc::OnFontSize() {
    ResetEditState(0);
    CKladeDocHost* host = GetKladeDocHost();
    SetFontStyle(CString(), host ? host->GetFormatFontSize() : 0, 0, UNDO_FONTSIZE);
    UpdateToolBars();
}

// A toggle flips its button; with a selection the value follows the
// selection (every text has it: it is removed), else the button.
void CKladeDoc::OnFontToggle(UINT nID) {
    ResetEditState(0);
    // Any command id not listed below is treated as bold.
    int code = UNDO_BOLD;
    switch (nID) {
    case 32874: code = UNDO_ITALIC; break;
    case 32875: code = UNDO_UNDERLINE; break;
    case 61480: code = UNDO_STRIKEOUT; break;
    default: break;
    }
    CKladeDocHost* host = GetKladeDocHost();
    // The button is flipped even when a selection decides the value, in which case the returned
    // state is ignored.
    const BOOL pressed = host ? host->ToggleFormatButton(nID) : FALSE;
    const int value = GetSelectKind(FALSE) == 0 ? pressed : GetToggleValue(code);
    SetFontStyle(CString(), 0, value, code);
    UpdateToolBars();
}

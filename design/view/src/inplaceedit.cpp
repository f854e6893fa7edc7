// The in-place text editor: opening it on a new or an existing literal or
// overlay text, its keys and popup, and storing the text when it ends.
// Every path of a commit frees what it made (printer context, new item,
// record) and changes nothing unless the whole change is recorded.
#include "inplaceedit.h"

#include <memory>

#include "cmndraw.h"
#include "cmnmessage.h"
#include "fontmng.h"
#include "inplacetext.h"
#include "kladeapp.h"
#include "kladedoc.h"
#include "kladeoptions.h"
#include "kladeview.h"
#include "laycheck.h"
#include "medgroup.h"
#include "medtextkinds.h"
#include "ovdtext.h"
#include "plat/metafile.h"
#include "plat/print.h"
#include "plat/winapp.h"
#include "printerdc.h"
#include "undokinds.h"
#include "undomng.h"
#include "viewres.h"

namespace {

// Gives 0 when the application object is of another class or has no options, so the caller needs
// no null checks of its own.
int BaseBottom() {
    auto* app = dynamic_cast<CKladeApp*>(AfxGetApp());
    return app && app->m_pOptions ? app->m_pOptions->IsBaseBottom : 0;
}

// The editor's kind for an existing literal (type byte's low four bits).
int LiteralKind(CMedItem* item, int& multiLine) {
    // The upper four bits do not matter here: a type byte of 0x2B gives 11 and so a date. For
    // dates and times 'multiLine' is left untouched, so the caller must have set it to 0.
    switch (item->GetType() & 0x0F) {
    case 11: return INPLACE_DATE;
    case 12: return INPLACE_TIME;
    default: break;
    }
    multiLine = item->IsTextBox() ? 1 : 0;
    return multiLine ? INPLACE_RECTLITERAL : INPLACE_LITERAL;
}

// The layout check of an overlay text holding 'text' at 'start'; a text box
// is checked over the rectangle from 'start' to 'end'.
int CheckOverlayText(COvdItemStr* item, const CString& text, CPoint start, CPoint end, CDC* dc) {
    CStrLayChk check;
    // A text box is judged by its two corners and the context alone; its text, font and spacing
    // are not handed to the check.
    if (item->IsTextBox()) {
        check.SetStrPos(start);
        check.SetEndPos(end);
        return check.ChkOvdRectString(dc);
    }
    // Overlay type 0 is checked with its own fonts, alignment and width on the given context. Any
    // other type skips those settings, passes its character direction instead and ends in the
    // check that takes the type and no context.
    const bool own = item->GetOvdType() == 0;
    if (own) check.SetLayMode(item->GetAlignment());
    check.SetSpace(item->GetSpace());
    if (own) check.SetStrArea(item->GetAlignRectWidth());
    check.SetPerCent(item->GetStrScal());
    check.SetString(text);
    check.SetSize(item->GetFontSize());
    if (own) {
        check.SetStrWidth(item->GetFontSize() / 2);
        check.SetBold(item->GetFontBold());
        check.SetItalic(item->GetFontItalic());
        check.SetAnkFont(item->GetFontName());
        check.SetJpnFont(item->GetFontName2());
        check.SetNum(item->GetStrNum());
    }
    check.SetStrPos(start);
    check.SetOrientation(item->GetOrientation());
    if (own) return check.ChkOvdString(dc);
    check.SetCharaDirection(item->GetMjhouko());
    return check.ChkOvdStringQOV(item->GetOvdType());
}

}  // namespace

// --- the control -----------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CInPlaceEdit, CStringEdit)
    ON_WM_KEYDOWN()
    ON_WM_KILLFOCUS()
    ON_WM_RBUTTONUP()
END_MESSAGE_MAP()

CInPlaceEdit::CInPlaceEdit() = default;

// Needs m_nKind and m_byOvdType set beforehand, since they decide the shown text, the length limit
// and the accepted characters. The text is selected whole, so the first key typed replaces it.
int CInPlaceEdit::Create(CWnd* parent, CRect* rect, int hasItem, CString text, int multiLine) {
    CRect window = *rect;
    window.NormalizeRect();
    DWORD style = WS_CHILD | WS_VISIBLE | WS_DLGFRAME | ES_MULTILINE | ES_AUTOVSCROLL;
    // Without horizontal scrolling an edit control wraps at its right edge, which a multi-line
    // text wants; a single-line text scrolls sideways instead.
    if (!multiLine) style |= ES_AUTOHSCROLL;
    CEdit::Create(style, window, parent, IDC_INPLACEEDIT);
    SetFocus();
    const CString shown = InPlaceShownText(text, m_nKind, multiLine);
    SetWindowText(shown);
    SetSel(0, -1);
    // Tested before the general multi-line case, which an overlay text box would also match and so
    // get INPLACE_LIMIT. StrEditEnd cuts a multi-line overlay text at INPLACE_LIMIT_TEXTBOX, and
    // the two limits have to agree.
    if (m_nKind == INPLACE_OVDTEXTBOX) {
        SetLimitText(INPLACE_LIMIT_TEXTBOX);
        SetCheckChar(STREDIT_CHECK_TEXT);
        SetAutoConvFlg(STREDIT_CONV_ASTYPED);
    } else if (m_nKind == INPLACE_OVDTEXT && m_byOvdType != 0) {
        SetLimitText(INPLACE_LIMIT);
        SetCheckChar(STREDIT_CHECK_PRINTER);
        SetAutoConvFlg(STREDIT_CONV_SINGLEUPPER);
    } else if (multiLine) {
        SetLimitText(INPLACE_LIMIT);
        SetCheckChar(STREDIT_CHECK_TEXT);
        SetAutoConvFlg(STREDIT_CONV_ASTYPED);
    } else {
        // Literals, dates and times of one line end up here, and so do overlay texts of type 0.
        // The limit holds back typing but does not shorten text already set, which is why the
        // commit cuts again.
        SetLimitText(INPLACE_LIMIT);
        SetCheckChar(STREDIT_CHECK_PRINTER);
        SetAutoConvFlg(STREDIT_CONV_SINGLE);
    }
    m_strText = shown;
    // The view is linked after the window, text and limits are in place. The key and focus
    // handlers do nothing while this pointer is null.
    m_pView = dynamic_cast<CKladeView*>(parent);
    m_bHasItem = hasItem;
    m_rcWindow = window;
    m_bMultiLine = multiLine;
    return 0;
}

void CInPlaceEdit::SelectAllText() { SetSel(0, -1); }

void CInPlaceEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    // The base class gets the key first, because EditEnd deletes this object and nothing may touch
    // a member after it returns.
    CStringEdit::OnKeyDown(nChar, nRepCnt, nFlags);
    CKladeView* view = m_pView;
    if (!view) return;
    if (nChar == VK_RETURN) {
        // Ctrl+Enter does not commit in a multi-line editor, so that key stays free for breaking
        // the line; plain Enter commits in both forms.
        if (m_bMultiLine && (GetKeyState(VK_CONTROL) & 0x8000)) return;
        view->EditEnd(TRUE);  // deletes this editor
    } else if (nChar == VK_ESCAPE) {
        view->EditEnd(FALSE);
    }
}

void CInPlaceEdit::OnKillFocus(CWnd* pNewWnd) {
    CStringEdit::OnKillFocus(pNewWnd);
    // Losing the focus counts as a commit, not a cancel. EditEnd clears m_pView before it destroys
    // the window, so the focus loss caused by closing, also after Escape, does not commit a second
    // time.
    if (m_pView) m_pView->EditEnd(TRUE);
}

void CInPlaceEdit::OnRButtonUp(UINT nFlags, CPoint point) {
    (void)nFlags;
    CMenu menu;
    if (!menu.LoadMenu(IDR_INPLACEEDIT_POPUP)) return;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup) return;
    ClientToScreen(&point);
    // The main window owns the popup, so the chosen command is routed from there and not from the
    // edit control. The menu itself is freed when 'menu' goes out of scope.
    popup->TrackPopupMenu(TPM_RIGHTBUTTON, point.x, point.y, AfxGetApp()->m_pMainWnd);
}

// --- the view's side ---------------------------------------------------------------------------------

void CKladeView::SetLtrEdit(int kind, CMedItem* item, COvdItemStr* ovdItem, CRect rect) {
    // Opens the editor for one of three cases, tested in this order: an existing overlay text, an
    // existing literal, or a new item. For an existing item 'kind' is worked out from the item and
    // 'rect' is ignored; for a new one both come from the caller.
    std::unique_ptr<CClientDC> dc = CreateDrawDC();  // message 3 when it fails
    if (!dc) return;
    CKladeDoc* doc = GetDocument();
    auto edit = std::make_unique<CInPlaceEdit>();
    CString text;
    int multiLine = 0;
    if (ovdItem) {
        InvalidateOvdItem(dc.get(), ovdItem);
        edit->m_pOvdItem = ovdItem;
        edit->m_rcItem = ovdItem->GetItmRect();
        text = ovdItem->GetString();
        multiLine = ovdItem->IsTextBox() ? 1 : 0;
        kind = multiLine ? INPLACE_OVDTEXTBOX : INPLACE_OVDTEXT;
    } else if (item) {
        InvalidateMedItem(dc.get(), item);
        edit->m_pMedItem = item;
        edit->m_rcItem = item->GetItmRect();
        // An item of another class leaves the text empty; LtrEditEnd later finds no literal behind
        // it and ends without a change.
        if (auto* ltr = dynamic_cast<CMedItemLtr*>(item)) text = ltr->GetPltdata();
        kind = LiteralKind(item, multiLine);
    } else {
        rect.NormalizeRect();
        edit->m_rcItem = rect;
        if (kind == INPLACE_LITERAL || kind == INPLACE_RECTLITERAL)
            text = doc->GetDefLiteral(5);
        else if (kind == INPLACE_DATE)
            text = doc->GetDefLiteral(6);
        else if (kind == INPLACE_TIME)
            text = doc->GetDefLiteral(7);
        else if (kind == INPLACE_OVDTEXT || kind == INPLACE_OVDTEXTBOX)
            text = doc->GetDefOvdString();
        multiLine = (kind == INPLACE_RECTLITERAL || kind == INPLACE_OVDTEXTBOX) ? 1 : 0;
    }
    // Both values must be stored before Create, which reads them.
    edit->m_nKind = kind;
    edit->m_byOvdType = doc->GetManageOvdItm()->GetOvdType();
    // The unique_ptr still owns the editor here; m_pEdit is the pointer through which EditEnd
    // finds it and, after the release below, the one that stands for ownership.
    m_pEdit = edit.get();

    CRect window = GetViewRect(0);
    TEXTMETRIC tm{};
    dc->GetTextMetrics(&tm);
    CSize height(0, tm.tmHeight);
    dc->LPtoDP(&height);
    // The text height is converted from logical units to pixels; the absolute value is taken
    // because a mapping may turn the vertical axis round.
    const int h = std::abs(height.cy);
    const int line = h + 10;
    const int top = window.top, areaBottom = window.bottom;
    // The editor keeps the left, top and width of the view rectangle and gets one line, or five
    // for a multi-line text. With h = 16 that is 26 or 90 pixels. An area of 60 pixels cuts the 90
    // down to 60, while an area of 20 still gets the full 26, so one line always fits.
    window.bottom = top + line + (multiLine ? 4 * h : 0);
    if (window.bottom > areaBottom) window.bottom = areaBottom - top > line ? areaBottom : top + line;
    edit->Create(this, &window, (item || ovdItem) ? 1 : 0, text, multiLine);
    edit.release();
    m_tracker.m_bNoCursor = 1;
}

// Closes the open editor, storing its text if 'commit' is set. Returns 0 when no editor was open
// and 1 otherwise, even if the commit was refused or changed nothing. The cursor flag and the edit
// timer are reset in either case.
int CKladeView::EditEnd(BOOL commit) {
    m_tracker.m_bNoCursor = 0;
    if (m_nTimer == VIEWTIMER_EDIT) {
        KillTimer(VIEWTIMER_EDIT);
        m_nTimer = 0;
    }
    CInPlaceEdit* edit = m_pEdit;
    if (!edit) return 0;
    // The editor's own handlers may bring us back here (focus loss while it
    // is destroyed): it counts as closed from now on.
    m_pEdit = nullptr;
    // Cuts the way back from the editor's handlers, which test this pointer; without it the focus
    // loss during deletion would call EditEnd again.
    edit->m_pView = nullptr;
    if (!edit->m_bHasItem) GetDocument()->SetTool(45);
    // Both functions return the number of a message still to be shown, or 0 when there is none or
    // it has already been shown.
    const int message = edit->IsOverlayKind() ? StrEditEnd(commit, edit) : LtrEditEnd(commit, edit);
    InvalidateRect(&edit->m_rcWindow, TRUE);
    if (!edit->m_bHasItem) {
        if (std::unique_ptr<CClientDC> dc = CreateDrawDC()) {
            CRect area = edit->m_rcItem;
            // m_rcItem is in logical units, unlike m_rcWindow, which is already in the view's
            // pixels, so it is converted before the repaint. The conversion can swap top and
            // bottom, hence the normalizing.
            dc->LPtoDP(&area);
            area.NormalizeRect();
            // A single-line overlay text gets 8 more pixels on each side: an area from 100 to 200
            // is repainted from 92 to 208.
            if (edit->m_nKind == INPLACE_OVDTEXT) area.InflateRect(8, 8);
            InvalidateRect(&area, TRUE);
        }
    }
    delete edit;
    // Shown after the editor is gone, so the focus change brought by the message box meets no
    // half-closed editor.
    if (message) frMessageBox(message, 0);
    return 1;
}

namespace {

// The commit of a new item ends like one of an empty text.
int EndUnchanged(CKladeView* view, CInPlaceEdit* edit) {
    if (!edit->m_bHasItem) view->SetRulerSelect(CRect(0, 0, 0, 0), FALSE);
    view->GetDocument()->UpdateToolBars();
    return 0;
}

CString ReadText(CInPlaceEdit* edit) {
    CString typed;
    edit->GetWindowText(typed);
    return typed;
}

// Whether a commit leaves the item as it is: an empty text, or for an
// existing item its own text. A text of several lines that the single-line
// editor showed as its first line is stored as that line.
bool IsUnchanged(CInPlaceEdit* edit, const CString& text, const CString& stored) {
    // An empty text therefore never clears an existing item: the old text stays. For a new item
    // there is no stored text to compare, so any text that is not empty goes on to be stored.
    return text.IsEmpty() || (edit->m_bHasItem && text == stored);
}

}  // namespace

// Stores a literal, date or time. Whatever can fail, such as the context, the undo record, and the
// new item or the copy, is obtained before the document is altered, so an early return leaves it
// as it was.
int CKladeView::LtrEditEnd(BOOL commit, CInPlaceEdit* edit) {
    std::unique_ptr<CClientDC> dc = CreateDrawDC();
    if (!dc) return 0;  // message 3 shown
    if (!commit) {
        if (!edit->m_bHasItem) SetRulerSelect(CRect(0, 0, 0, 0), FALSE);
        return 0;
    }
    CKladeDoc* doc = GetDocument();
    CManageMedItm* mng = doc->GetMedMng();
    // TRUE turns the line breaks back into single line feeds, the form handed to SetPltdata, so
    // that the comparison with the stored text below is like with like.
    edit->m_strText = InPlaceCommitText(ReadText(edit), INPLACE_LIMIT, TRUE);
    const CString text = edit->m_strText;
    auto* existing = dynamic_cast<CMedItemLtr*>(edit->m_pMedItem);
    if (edit->m_bHasItem && !existing) return EndUnchanged(this, edit);
    if (IsUnchanged(edit, text, existing ? existing->GetPltdata() : CString()))
        return EndUnchanged(this, edit);

    if (!edit->m_bHasItem) {
        // CreateNewItem counts its kinds differently from the INPLACE values; 5, 6 and 7 are the
        // numbers SetLtrEdit also passes to GetDefLiteral. A literal in a rectangle is kind 5 too
        // and differs by the last argument.
        const int kind = edit->m_nKind == INPLACE_DATE ? 6 : edit->m_nKind == INPLACE_TIME ? 7 : 5;
        std::unique_ptr<CMedItem> item(
            mng->CreateNewItem(kind, 0, doc->GetRegData(), 0, edit->m_nKind == INPLACE_RECTLITERAL ? 1 : 0));
        auto* ltr = dynamic_cast<CMedItemLtr*>(item.get());
        // Nothing has reported this failure yet, so the number goes back to EditEnd. NewRecord
        // below shows its own message, hence the 0 there.
        if (!ltr) return 2;
        std::unique_ptr<CUndoRecord> record(doc->GetUndoMng()->NewRecord());
        if (!record) return 0;  // message 2 shown
        CRect at = edit->m_rcItem;
        {
            // The new item is set up on the printer's context at 100 percent whatever the view's
            // zoom. The braces release that context as soon as the item is placed.
            viewprinter::PrinterDC printer(100);
            if (CDC* pdc = printer.DC()) {
                ltr->SetItem(pdc, at.TopLeft(), at.BottomRight());
            } else {
                // Without a printer the view's context is mapped to 100 percent for this one call.
                // It must be restored, because the tracker and the repaint further down use the
                // same context in the view's own mapping.
                const int saved = dc->SaveDC();
                SetDrawDC(dc->GetSafeHdc(), 100, 100, 720);
                ltr->SetItem(dc.get(), at.TopLeft(), at.BottomRight());
                dc->RestoreDC(saved);
            }
        }
        mng->SetAutoName(ltr, doc->GetRegData(), 0);
        ltr->SetPltdata(text);
        CMedGroup* part = mng->SetItemPos(ltr, at.TopLeft());
        if (!part) return EndUnchanged(this, edit);  // item and record freed
        // From here the part owns the item and 'ltr' merely points to it. The release comes after
        // the null test, since until then the unique_ptr has to free the item.
        part->AddItem(item.release(), 0);
        mng->InsertMedItemList(ltr, nullptr, 1, BaseBottom(), 1);
        CTypedPtrList<CPtrList, CMedItem*> one;
        one.AddTail(ltr);
        SetTextFrame(&one, nullptr);
        doc->ClearSelect(1);
        mng->AddMedItemSelect(ltr);
        SetMedTracker(dc.get(), ltr);
        InvalidateMedItem(dc.get(), ltr);
        record->SetKind(UNDO_NEW, mng->GetEditMode());
        doc->GetUndoMng()->AddMedItemPart(ltr, part, record.get(), FALSE);
        // The undo manager takes over the record, so it must be complete by now.
        doc->GetUndoMng()->AddUndo(record.release(), TRUE);
    } else {
        std::unique_ptr<CUndoRecord> record(doc->GetUndoMng()->NewRecord());
        if (!record) return 0;  // message 2 shown
        // The copy has to be made before SetPltdata, as it carries the old text into the undo
        // record. There it is added with TRUE, the changed item with FALSE.
        CMedItem* copy = mng->CreateCopyItem(existing, 0);
        if (!copy) return 0;  // message 2 shown, nothing changed
        existing->SetPltdata(text);
        CTypedPtrList<CPtrList, CMedItem*> one;
        one.AddTail(existing);
        SetTextFrame(&one, nullptr);
        doc->ClearSelect(1);
        mng->AddMedItemSelect(existing);
        SetMedTracker(dc.get(), existing);
        InvalidateMedItem(dc.get(), existing);
        CMedGroup* part = mng->SearchGroup(static_cast<CMedItem*>(existing));
        record->SetKind(UNDO_PROPERTY, mng->GetEditMode());
        doc->GetUndoMng()->AddMedItemPart(existing, part, record.get(), FALSE);
        doc->GetUndoMng()->AddMedItemPart(copy, part, record.get(), TRUE);
        doc->GetUndoMng()->AddUndo(record.release(), TRUE);
    }
    doc->UpdateAllViews(nullptr, 8, nullptr);
    doc->UpdateToolBars();
    return 0;
}

// Stores an overlay text in the same order as LtrEditEnd, with a layout check in between that can
// refuse the text before anything is changed.
int CKladeView::StrEditEnd(BOOL commit, CInPlaceEdit* edit) {
    std::unique_ptr<CClientDC> dc = CreateDrawDC();
    if (!dc) return 0;  // message 3 shown
    if (!commit) {
        if (!edit->m_bHasItem) SetRulerSelect(CRect(0, 0, 0, 0), FALSE);
        return 0;
    }
    CKladeDoc* doc = GetDocument();
    CManageOvdItm* mng = doc->GetManageOvdItm();
    const int limit = edit->m_bMultiLine ? INPLACE_LIMIT_TEXTBOX : INPLACE_LIMIT;
    // FALSE keeps the carriage returns: overlay texts are stored with the line breaks the edit
    // control delivers.
    edit->m_strText = InPlaceCommitText(ReadText(edit), limit, FALSE);
    const CString text = edit->m_strText;
    COvdItemStr* existing = edit->m_pOvdItem;
    if (edit->m_bHasItem && !existing) return EndUnchanged(this, edit);
    if (IsUnchanged(edit, text, existing ? existing->GetString() : CString()))
        return EndUnchanged(this, edit);

    // Owns a new item until AddOvdItem takes it over, so each return before that frees it. 'item'
    // points to the new or the existing one and owns nothing.
    std::unique_ptr<COvdItem> fresh;
    COvdItemStr* item = existing;
    // A new item has no points yet: it is checked where it will be placed,
    // over the rectangle that was drawn.
    CPoint start, end;
    if (!existing) {
        fresh.reset(mng->CreateNewItem(4, 0, doc->GetRegData(), mng->GetOvdColorHead(),
                                       edit->m_nKind == INPLACE_OVDTEXTBOX ? 1 : 0, 0));
        item = dynamic_cast<COvdItemStr*>(fresh.get());
        if (!item) return 2;
        start = edit->m_rcItem.TopLeft();
        end = edit->m_rcItem.BottomRight();
    } else {
        start = existing->GetItmStrPos();
        end = existing->GetItmEndPos();
    }
    int result = 0;
    {
        // The check prefers the printer's context at the view's zoom and falls back to the view's
        // own when there is none.
        viewprinter::PrinterDC printer(GetZoom());
        result = CheckOverlayText(item, text, start, end, printer.DC() ? printer.DC() : dc.get());
    }
    // Either message refuses the commit, and EditEnd deletes the editor regardless, so the typed
    // text is not kept.
    if (result == 6) return 1007;  // a new item goes with 'fresh'
    if (result != 0) return 5000;
    std::unique_ptr<CUndoRecord> record(doc->GetUndoMng()->NewRecord());
    if (!record) return 0;  // message 2 shown
    CTypedPtrList<CPtrList, COvdItem*> one;
    one.AddTail(item);
    if (!existing) {
        const CRect at = edit->m_rcItem;
        item->SetItem(at.TopLeft(), at.BottomRight(), CPoint(0, 0));
        item->SetString(text);
        mng->AddOvdItem(fresh.release());
        doc->ClearSelect(1);
        mng->AddOvdItemSelect(item);
        SetTextFrame(&one, nullptr);
        SetOvdTracker(dc.get(), item);
        InvalidateOvdItem(dc.get(), item);
        record->SetKind(UNDO_NEW, doc->GetMedMng()->GetEditMode());
        record->AddToList18(item);
    } else {
        // Taken before the text changes, because this copy is the old state that goes into the
        // second list of the record.
        COvdItem* copy = mng->CreateCopyItem(existing);
        if (!copy) return 2;
        existing->SetString(text);
        // Repaints the frame as it stands before SetTextFrame measures the new text; the second
        // call below covers the frame after it. Without both, a text that became shorter could
        // leave its old end on the screen.
        InvalidateOvdItem(dc.get(), existing);
        doc->ClearSelect(1);
        mng->AddOvdItemSelect(existing);
        SetTextFrame(&one, nullptr);
        SetOvdTracker(dc.get(), existing);
        InvalidateOvdItem(dc.get(), existing);
        record->SetKind(UNDO_PROPERTY, doc->GetMedMng()->GetEditMode());
        record->AddToList18(existing);
        record->AddToList19(copy);
    }
    doc->GetUndoMng()->AddUndo(record.release(), TRUE);
    doc->UpdateToolBars();
    return 0;
}

// --- text frames -----------------------------------------------------------------------------------

namespace {

// A given context mapped for measuring at the view's zoom, restored after.
class MeasureMapping {
public:
    // The state is saved while the members are initialized, before the body changes the mapping.
    // The context must outlive this object, as the destructor restores it.
    MeasureMapping(CKladeView* view, CDC* dc) : m_dc(dc), m_saved(dc->SaveDC()) {
        const int zoom = view->GetZoom();
        if (!dc->IsPrinting()) {
            SetDrawDC(dc->GetSafeHdc(), zoom, zoom, 720);
            // Only a context that is not printing gets the view's drawing origin.
            view->SetDrawOrigin(dc);
        } else if (dynamic_cast<CMetaFileDC*>(dc)) {
            SetDrawDC(dc->GetSafeHdc(), zoom, zoom, 720);
        } else {
            SetDrawPrintDC(dc->GetSafeHdc(), zoom, zoom, 720);
        }
    }
    ~MeasureMapping() { m_dc->RestoreDC(m_saved); }
    MeasureMapping(const MeasureMapping&) = delete;
    MeasureMapping& operator=(const MeasureMapping&) = delete;

private:
    CDC* m_dc;
    int m_saved;
};

void MeasureMed(CMedItem* item, CDC* screen, CDC* printer) {
    // Items that hold no text are passed over, so a list may mix kinds. A null 'printer' means
    // that the screen context alone is measured on.
    if (auto* text = item->IsText() ? dynamic_cast<CMedItemText*>(item) : nullptr)
        text->CalcArrage(screen, printer);
}

// 'on' is the context that fixes the frame; it may be the screen even where a printer exists, in
// which case the caller passes a null 'printer' as well.
void MeasureOvd(COvdItemStr* text, CDC* on, CDC* screen, CDC* printer) {
    text->SetTextFrame(on);
    text->CalcArrage(screen, printer);
}

COvdItemStr* OvdText(COvdItem* item) {
    return item->GetCelKind() == 2 ? dynamic_cast<COvdItemStr*>(item) : nullptr;
}

}  // namespace

// With a context given, everything is measured on it alone, under a temporary mapping. With null,
// the function makes its own view context and adds a printer context at the view's zoom if one can
// be had. The list's items are not owned here.
void CKladeView::SetTextFrame(CTypedPtrList<CPtrList, CMedItem*>* list, CDC* pDC) {
    if (!list || list->IsEmpty()) return;
    if (pDC) {
        MeasureMapping mapped(this, pDC);
        for (POSITION at = list->GetHeadPosition(); at;) MeasureMed(list->GetNext(at), pDC, nullptr);
        return;
    }
    std::unique_ptr<CClientDC> dc = CreateDrawDC();
    if (!dc) return;
    viewprinter::PrinterDC printer(GetZoom());
    for (POSITION at = list->GetHeadPosition(); at;) MeasureMed(list->GetNext(at), dc.get(), printer.DC());
}

void CKladeView::SetTextFrame(CTypedPtrList<CPtrList, COvdItem*>* list, CDC* pDC) {
    if (!list || list->IsEmpty()) return;
    if (pDC) {
        MeasureMapping mapped(this, pDC);
        for (POSITION at = list->GetHeadPosition(); at;)
            if (COvdItemStr* text = OvdText(list->GetNext(at))) MeasureOvd(text, pDC, pDC, nullptr);
        return;
    }
    // Nothing is measured when this fails, and the frames stay as they were.
    std::unique_ptr<CClientDC> dc = CreateDrawDC();
    if (!dc) return;
    viewprinter::PrinterDC printer(GetZoom());
    // A face the screen replaces whose replacement is missing is measured
    // on the screen, as it is drawn there.
    CFontMng* fonts = GetFontMng();
    CString japanese, latin;
    BOOL japaneseMissing = FALSE, latinMissing = FALSE;
    if (fonts) {
        fonts->GetReplaseFont(japanese, FONTKIND_JAPANESE);
        fonts->GetReplaseFont(latin, FONTKIND_LATIN);
        japaneseMissing = !fonts->IsInstalled(japanese);
        latinMissing = !fonts->IsInstalled(latin);
    }
    for (POSITION at = list->GetHeadPosition(); at;) {
        COvdItemStr* text = OvdText(list->GetNext(at));
        if (!text) continue;
        // One missing replacement is enough: a text whose Latin face is replaced goes to the
        // screen if that replacement is not installed, even when its Japanese face is fine.
        // Without a font manager the printer decides alone.
        const bool onScreen =
            !printer.DC() || (fonts && ((fonts->IsReprace(text->GetFontName2()) && japaneseMissing) ||
                                        (fonts->IsReprace(text->GetFontName()) && latinMissing)));
        if (onScreen)
            MeasureOvd(text, dc.get(), dc.get(), nullptr);
        else
            MeasureOvd(text, printer.DC(), dc.get(), printer.DC());
    }
}

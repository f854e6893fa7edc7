// The layout editor's table over a view's display list.
#include "poslistctrl.h"

#include <algorithm>

#include "cmnmessage.h"
#include "posmng.h"

namespace {

// Widths of the name and number columns, and what the frame and the
// scroll bar take of the window's width.
constexpr int kNumberWidth = 55;
constexpr int kNameWidth = 100;
constexpr int kFrame = 4;
constexpr int kScrollBar = 20;
// An editor narrower than this would not show its choice.
constexpr int kMinEditWidth = 18;
// The dropped list shows this many lines below the cell.
constexpr int kDropLines = 5;

constexpr int kColNumber = 0;
constexpr int kColName = 1;
constexpr int kColPage = 2;
constexpr int kColBlock = 3;

int IndexOf(const CPosViewInfo* layout, POSITION pos) {
    return pos != nullptr ? layout->GetIndex(pos) : -1;
}

}  // namespace

IMPLEMENT_DYNAMIC(CPosListCtrl, CListCtrlEdit)

CPosListCtrl::CPosListCtrl() : m_choices(10) {}

CPosListCtrl::~CPosListCtrl() = default;

CString CPosListCtrl::EntryText(unsigned char kind, const CString& name) const {
    if (kind == POSCTRL_PAGE) return m_pageText;
    if (kind == POSCTRL_BLOCK) return m_blockText;
    return name;
}

void CPosListCtrl::NotifyParent(UINT command) {
    if (CWnd* parent = GetParent()) parent->SendMessage(WM_COMMAND, command, 0);
}

void CPosListCtrl::SelectLine(int line) {
    if (line < 0 || line >= GetItemCount()) return;
    const UINT both = LVIS_SELECTED | LVIS_FOCUSED;
    SetItemState(line, both, both);
    EnsureVisible(line, FALSE);
}

// --- filling ------------------------------------------------------------------------------

void CPosListCtrl::SetViewList(CPosViewInfo* layout, CStringList* names) {
    if (layout == nullptr || names == nullptr) return;
    ClearLines();
    m_layout = layout;
    m_layout->UpdateOutInfo(nullptr);

    m_pageText = MyLoadString(POSLIST_IDS_PAGE);
    m_blockText = MyLoadString(POSLIST_IDS_BLOCK);
    m_choices.AddTail(names);
    const CPosDesInfo* des = m_layout->GetDesInfo();
    // A block break means something only on a page with blocks.
    if (des != nullptr && des->GetBlockInfo()->IsBlock()) m_choices.AddTail(m_blockText);
    m_choices.AddTail(m_pageText);

    InsertColumns();
    for (int i = 0; i < m_layout->GetCount(); ++i) AddEmptyLine(-1);
    UpdateLines(0);
    SelectLine(0);
}

void CPosListCtrl::InsertColumns() {
    CRect window;
    GetWindowRect(&window);
    int rest = window.Width() - kFrame - (kNumberWidth + kNameWidth) - kScrollBar;
    if (m_showBlock) rest /= 2;
    rest = std::max(rest, 0);
    InsertColumn(kColNumber, MyLoadString(POSLIST_IDS_HEADING), LVCFMT_LEFT, kNumberWidth);
    InsertColumn(kColName, MyLoadString(POSLIST_IDS_HEADING + 1), LVCFMT_LEFT, kNameWidth);
    InsertColumn(kColPage, MyLoadString(POSLIST_IDS_HEADING + 2), LVCFMT_LEFT, rest);
    m_columnCount = 3;
    if (m_showBlock) {
        InsertColumn(kColBlock, MyLoadString(POSLIST_IDS_HEADING + 3), LVCFMT_LEFT, rest);
        m_columnCount = 4;
    }
}

void CPosListCtrl::ClearLines() {
    DeleteAllItems();
    while (m_columnCount > 0) DeleteColumn(--m_columnCount);
    m_choices.RemoveAll();
    m_pendingNew = FALSE;
}

void CPosListCtrl::AddEmptyLine(int line) {
    const int at = line < 0 ? GetItemCount() : line;
    CListCtrlEdit::InsertItem(at, "");
}

void CPosListCtrl::WriteLine(int line, POSITION pos) {
    CPosDispInfo entry;
    m_layout->GetAt(pos, &entry);
    CString number;
    number.Format("%d", line + 1);
    SetItemText(line, kColNumber, number);
    SetCellType(line, kColNumber, LISTCELL_DISPLAY);
    SetItemText(line, kColName, EntryText(entry.GetKind(), entry.GetName()));
    SetCellType(line, kColName, entry.IsAutoItem() ? LISTCELL_FIXED : LISTCELL_CHOICE);

    POSITION next = pos;
    m_layout->GetNext(next, nullptr);
    CPosDispInfo following;
    if (next != nullptr) m_layout->GetAt(next, &following);
    SetItemMark(line, next != nullptr && following.GetPage() != entry.GetPage());

    CString page = "-", block = "-";
    if (entry.GetPage() != 0 && line < POSLIST_MAXSHOWN) {
        page.Format("%3d", entry.GetPage());
        const int blockNo = entry.GetBlockNo() == POSBLOCK_ALLVIEW ? 0 : entry.GetBlockNo();
        block.Format("%2d", blockNo + 1);
    }
    SetItemText(line, kColPage, page);
    SetCellType(line, kColPage, LISTCELL_DISPLAY);
    if (m_showBlock) {
        SetItemText(line, kColBlock, block);
        SetCellType(line, kColBlock, LISTCELL_DISPLAY);
    }
}

void CPosListCtrl::UpdateLines(int first) {
    if (m_layout == nullptr) return;
    const int count = m_layout->GetCount();
    while (GetItemCount() > count) CListCtrlEdit::DeleteItem(GetItemCount() - 1);
    while (GetItemCount() < count) AddEmptyLine(-1);
    first = std::max(first, 0);
    int line = first;
    for (POSITION pos = m_layout->FindIndex(first); pos != nullptr; m_layout->GetNext(pos, nullptr), ++line)
        WriteLine(line, pos);
    NotifyParent(POSLIST_CMD_UPDATED);
}

// --- editing ------------------------------------------------------------------------------

void CPosListCtrl::ShowCurrent() {
    POSITION current = m_layout->GetCurrentPos();
    if (GetItemCount() > 0) {
        UpdateLines(std::max(IndexOf(m_layout, m_layout->GetPrevCtrl(current, 1)), 0));
        SelectLine(IndexOf(m_layout, current));
    } else {
        UpdateLines(0);
    }
}

void CPosListCtrl::Relayout(POSITION start, CWnd* focus) {
    m_layout->UpdateOutInfo(start);
    ShowCurrent();
    SetChanged();
    // The focus goes back before the parent hears of the edit, so that the
    // parent can move it on from a button the edit has disabled.
    if (focus != nullptr && focus->m_hWnd != nullptr) focus->SetFocus();
    NotifyParent(POSLIST_CMD_EDITED);
}

void CPosListCtrl::InsertLine(int line) {
    if (m_layout == nullptr) return;
    EndCellEdit(FALSE);
    const int count = GetItemCount();
    if (line == -1) line = count - 1;
    line = std::max(line, 0);

    CString text;
    if (POSITION pos = m_layout->FindIndex(line)) {
        CPosDispInfo entry;
        m_layout->GetAt(pos, &entry);
        text = EntryText(entry.GetKind(), entry.GetName());
    } else if (!m_choices.IsEmpty()) {
        text = m_choices.GetHead();
    }
    const int at = count == 0 ? 0 : std::min(line + 1, count);
    m_pendingNew = TRUE;
    CListCtrlEdit::InsertItem(at, "");
    SetItemText(at, kColName, text);
    SetCellType(at, kColName, LISTCELL_CHOICE);
    SelectLine(at);
    SetChanged();
    if (!EditCell(at, kColName)) {
        // No editor could be had: the line goes again, and the edit ends.
        m_pendingNew = FALSE;
        CListCtrlEdit::DeleteItem(at);
        SelectLine(at - 1);
        NotifyParent(POSLIST_CMD_EDITED);
    }
}

CWnd* CPosListCtrl::CreateCellEditor(int nItem, int nSubItem) {
    CRect cell;
    if (!GetCellEditRect(nItem, nSubItem, cell)) return nullptr;
    if (cell.Width() <= kMinEditWidth || GetCellType(nItem, nSubItem) != LISTCELL_CHOICE) return nullptr;
    const int lineHeight = cell.Height();
    CRect box = cell;
    box.bottom += kDropLines * lineHeight;
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_DISABLENOSCROLL;
    if (!m_cellEditor.Create(style, box, this, IDC_POSLIST_COMBO)) return nullptr;
    m_cellEditor.SetFont(GetFont());
    for (POSITION pos = m_choices.GetHeadPosition(); pos != nullptr;) m_cellEditor.AddString(m_choices.GetNext(pos));
    const int at = m_cellEditor.FindStringExact(-1, GetItemText(nItem, nSubItem));
    m_cellEditor.SetCurSel(at < 0 ? 0 : at);
    m_cellEditor.SetItemHeight(-1, static_cast<UINT>(lineHeight));
    return &m_cellEditor;
}

void CPosListCtrl::OnEndCellEdit(int nItem, int nSubItem) {
    if (nSubItem != kColName || m_layout == nullptr) return;
    const BOOL pending = m_pendingNew;
    m_pendingNew = FALSE;
    // A new line follows the entry it is inserted after; an existing line's
    // choice takes the place of the entry it showed.
    const int anchorLine = pending ? nItem - 1 : nItem;
    POSITION anchor = anchorLine >= 0 ? m_layout->FindIndex(anchorLine) : nullptr;
    if (!pending && anchor == nullptr) return;
    // Without an anchor the new line is the first one.
    const int after = anchor != nullptr ? 1 : 0;
    const CString chosen = GetItemText(nItem, nSubItem);
    POSITION added = nullptr;
    if (chosen == m_pageText)
        added = m_layout->InsertCtrl(POSCTRL_PAGE, anchor, after);
    else if (chosen == m_blockText)
        added = m_layout->InsertCtrl(POSCTRL_BLOCK, anchor, after);
    else
        added = m_layout->InsertGroup(chosen, 1, anchor, after);
    if (added != nullptr) {
        m_layout->SetCurrentPos(added);
        if (!pending) m_layout->RemoveAt(anchor);
    }
    // A failed insertion (reported by the layout) leaves the list as it was.
    Relayout(added != nullptr ? added : m_layout->GetCurrentPos(), nullptr);
}

void CPosListCtrl::OnCancelCellEdit(int nItem, int nSubItem) {
    if (nSubItem != kColName || !m_pendingNew) return;
    m_pendingNew = FALSE;
    CListCtrlEdit::DeleteItem(nItem);
    SelectLine(nItem - 1);
    SetChanged();
    // The edit that began with a new line has ended too.
    NotifyParent(POSLIST_CMD_EDITED);
}

void CPosListCtrl::DeleteLine(int line) {
    if (m_layout == nullptr) return;
    EndCellEdit(FALSE);
    if (line == -1) line = GetItemCount() - 1;
    POSITION pos = m_layout->FindIndex(line);
    CPosDispInfo* entry = m_layout->GetEntry(pos);
    if (entry == nullptr || entry->IsAutoItem()) return;
    CWnd* focus = CWnd::GetFocus();
    POSITION current = m_layout->GetNextCtrl(pos, 1);
    if (current == nullptr) current = m_layout->GetPrevCtrl(pos, 1);
    m_layout->SetCurrentPos(current);
    m_layout->RemoveAt(pos);
    CListCtrlEdit::DeleteItem(line);
    Relayout(current, focus);
}

void CPosListCtrl::MoveLineUp(int line) {
    if (m_layout == nullptr || line < 1) return;
    EndCellEdit(FALSE);
    POSITION pos = m_layout->FindIndex(line);
    CPosDispInfo* entry = m_layout->GetEntry(pos);
    if (entry == nullptr || entry->IsAutoItem()) return;
    POSITION before = m_layout->GetPrevCtrl(pos, 1);
    if (before == nullptr) return;
    CWnd* focus = CWnd::GetFocus();
    CPosCtrlItem moved = *m_layout->GetEntry(before);
    moved.SetCount(1);
    m_layout->RemoveAt(before);
    m_layout->InsertItem(&moved, pos, 1);
    m_layout->SetCurrentPos(pos);
    Relayout(nullptr, focus);
}

void CPosListCtrl::MoveLineDown(int line) {
    if (m_layout == nullptr || line < 0 || line >= GetItemCount() - 1) return;
    EndCellEdit(FALSE);
    POSITION pos = m_layout->FindIndex(line);
    CPosDispInfo* entry = m_layout->GetEntry(pos);
    if (entry == nullptr || entry->IsAutoItem()) return;
    POSITION after = m_layout->GetNextCtrl(pos, 1);
    if (after == nullptr) return;
    CWnd* focus = CWnd::GetFocus();
    CPosCtrlItem moved = *m_layout->GetEntry(after);
    moved.SetCount(1);
    m_layout->RemoveAt(after);
    m_layout->InsertItem(&moved, pos, 0);
    m_layout->SetCurrentPos(pos);
    Relayout(nullptr, focus);
}

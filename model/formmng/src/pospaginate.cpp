// Pagination of a view: the page, block and rectangle of every entry of its
// display list. All stacks the partitions on one page, Fix shows the fixed
// ones where they stand, Preview follows the print controls into pages and
// blocks.
#include <algorithm>

#include "cmnsettings.h"
#include "posmng.h"

namespace {

// A view without settings lays out against empty ones.
const CPosDesInfo& NoSettings() {
    static const CPosDesInfo none;
    return none;
}

int Height(const CMedGroup* group) { return static_cast<int>(group->GetHeight()); }

}  // namespace

// Where the Preview placement stands.
struct CPosViewInfo::Cursor {
    const CPosDesInfo& des;
    int y = 0;
    int page = 1;
    int block = 0;
    unsigned char pending = 0;  // kind of the previous entry, or a break left pending
    int prevPartKind = 0;       // part kind of the last partition placed
};

int CPosViewInfo::UpdateOutInfo(POSITION start) {
    m_errCode = POSERR_NONE;
    int result = 0;
    switch (m_mode) {
    case POSVIEW_ALL: result = AllPass(); break;
    case POSVIEW_FIX: result = FixPass(); break;
    case POSVIEW_PREVIEW: result = PreviewPass(start); break;
    default: m_errCode = POSERR_MODE; break;
    }
    if (result && m_list.GetCount() > POS_MAXENTRY) {
        result = 0;
        m_errCode = POSERR_OVER;
    }
    return result;
}

// --- All and Fix --------------------------------------------------------------------

int CPosViewInfo::AllPass() {
    const CSize edit = GetEditSize();
    int y = 0;
    for (POSITION pos = m_list.GetHeadPosition(); pos != nullptr;) {
        POSITION here = pos;
        CPosDispInfo* entry = m_list.GetNext(pos);
        if (entry->GetKind() != POSCTRL_GROUP) continue;
        CMedGroup* group = LookupGroup(entry->GetName());
        if (group == nullptr) continue;
        const int height = Height(group);
        // What no longer fits the edit area is not shown.
        if (y + height > edit.cy) {
            Destroy(here);
            continue;
        }
        entry->SetPage(1);
        entry->SetBlockNo(POSBLOCK_ALLVIEW);
        entry->SetMedGroup(group);
        entry->SetBlockRect(CRect(0, y, edit.cx - 1, y + height - 1));
        y += height;
    }
    return 1;
}

int CPosViewInfo::FixPass() {
    const CSize edit = GetEditSize();
    // From the tail, so that a later entry wins over an earlier one it overlaps.
    for (POSITION pos = m_list.GetTailPosition(); pos != nullptr;) {
        POSITION here = pos;
        CPosDispInfo* entry = m_list.GetPrev(pos);
        if (entry->GetKind() != POSCTRL_GROUP) continue;
        CMedGroup* group = LookupGroup(entry->GetName());
        if (group == nullptr) continue;
        if (group->GetKind() != 0) {
            Destroy(here);
            continue;
        }
        const int top = group->GetPosInPage();
        const CRect candidate(0, top, edit.cx - 1, top + Height(group) - 1);
        bool hidden = false;
        for (POSITION later = GetNextCtrl(here, 0); later != nullptr && !hidden;
             later = GetNextCtrl(later, 0)) {
            const CPosDispInfo* other = m_list.GetAt(later);
            if (other->GetKind() != POSCTRL_GROUP) continue;
            const CRect rect = other->GetBlockRect();
            CRect common;
            hidden = common.IntersectRect(&candidate, &rect) != FALSE;
        }
        if (hidden) {
            Destroy(here);
            continue;
        }
        entry->SetPage(1);
        entry->SetBlockNo(POSBLOCK_ALLVIEW);
        entry->SetMedGroup(group);
        entry->SetBlockRect(candidate);
    }
    SortByTop();
    return 1;
}

// Orders the entries by the top of their rectangles, exchanging contents;
// the current entry follows the contents it stood for.
void CPosViewInfo::SortByTop() {
    for (POSITION e = m_list.GetHeadPosition(); e != nullptr; e = GetNextCtrl(e, 0)) {
        for (POSITION f = GetNextCtrl(e, 0); f != nullptr; f = GetNextCtrl(f, 0)) {
            CPosDispInfo* first = m_list.GetAt(e);
            CPosDispInfo* second = m_list.GetAt(f);
            if (second->GetBlockRect().top >= first->GetBlockRect().top) continue;
            m_list.SetAt(e, second);
            m_list.SetAt(f, first);
            if (m_current == e)
                m_current = f;
            else if (m_current == f)
                m_current = e;
        }
    }
}

// --- Preview ------------------------------------------------------------------------

int CPosViewInfo::PreviewPass(POSITION start) {
    const CPosDesInfo& des = m_desInfo != nullptr ? *m_desInfo : NoSettings();
    m_printLine = des.IsPrintLineMode();
    const CPosDispInfo* current = GetEntry(m_current);
    const bool hadCurrent = current != nullptr;
    const CString currentName = hadCurrent ? current->GetName() : CString();
    const int currentPage = hadCurrent ? current->GetPage() : 0;
    if (m_printLine) start = InsertAutoEntries(start);
    const int result = PlacePass(start);
    // An entry that pagination destroyed is found again by name and page.
    if (result && m_current == nullptr && hadCurrent && !m_lock)
        m_current = FindName(currentName, currentPage);
    return result;
}

int CPosViewInfo::PlacePass(POSITION start) {
    int error = POSERR_NONE;
    CString name;
    if (!CheckDesInfo(&error, &name)) {
        m_errCode = error;
        start = nullptr;
    }
    Cursor cur{m_desInfo != nullptr ? *m_desInfo : NoSettings()};
    StartCursor(cur, start);
    const int blockBreaks = cur.des.GetBlockInfo()->IsBlock();
    for (POSITION pos = start != nullptr ? start : m_list.GetHeadPosition(); pos != nullptr;) {
        CPosDispInfo* entry = m_list.GetNext(pos);
        if (cur.page == 0 || m_errCode != POSERR_NONE) {
            entry->SetPage(0);
        } else if (entry->GetKind() == POSCTRL_GROUP) {
            PlaceGroup(cur, entry);
        } else if (entry->GetKind() == POSCTRL_PAGE || (entry->GetKind() == POSCTRL_BLOCK && blockBreaks)) {
            PlaceBreak(cur, entry);
        }
    }
    return m_errCode == POSERR_NONE ? 1 : 0;
}

// The cursor continues from the entry before the start.
void CPosViewInfo::StartCursor(Cursor& cur, POSITION start) {
    const CPosDispInfo* prev = GetEntry(GetPrevCtrl(start, 0));
    if (prev == nullptr) {
        m_pageCount = 1;
        return;
    }
    cur.page = prev->GetPage();
    m_pageCount = cur.page;
    cur.block = prev->GetBlockNo() == POSBLOCK_ALLVIEW ? 0 : prev->GetBlockNo();
    cur.pending = prev->GetKind();
    if (prev->GetKind() != POSCTRL_GROUP) return;
    const CRect rect = prev->GetBlockRect();
    CMedGroup* group = LookupGroup(prev->GetName());
    if (group == nullptr) {
        cur.y = rect.bottom + 1;
        return;
    }
    cur.y = Height(group) < cur.des.GetLinePitch() ? rect.top + cur.des.GetLinePitch() : rect.bottom + 1;
    cur.prevPartKind = group->GetPartKind();
    AfterStep(cur, group);
}

void CPosViewInfo::PlaceGroup(Cursor& cur, CPosDispInfo* entry) {
    CMedGroup* group = LookupGroup(entry->GetName());
    if (group == nullptr || !BeforeStep(cur, group)) {
        entry->SetPage(0);
        return;
    }
    m_pageCount = cur.page;
    entry->SetPage(cur.page);
    entry->SetMedGroup(group);
    const int height = Height(group);
    int left = 0;
    int right = cur.des.GetWidth() - 1;
    if (InBlock(group)) {
        entry->SetBlockNo(cur.block);
        cur.des.GetBlockRange(cur.block, left, right);
    } else {
        entry->SetBlockNo(POSBLOCK_ALLVIEW);
    }
    entry->SetBlockRect(CRect(left, cur.y, right, cur.y + height - 1));
    cur.y += std::max(height, cur.des.GetLinePitch());
    cur.pending = POSCTRL_GROUP;
    cur.prevPartKind = group->GetPartKind();
    AfterStep(cur, group);
}

// A break entry stands where the previous entry left the cursor; the break
// itself takes effect on the entry after it.
void CPosViewInfo::PlaceBreak(Cursor& cur, CPosDispInfo* entry) {
    if (cur.pending == POSCTRL_PAGE || cur.prevPartKind == PARTKIND_PAGEFOOT)
        NewPage(cur);
    else if (cur.pending == POSCTRL_BLOCK)
        NewBlock(cur);
    m_pageCount = cur.page;
    entry->SetPage(cur.page);
    entry->SetBlockNo(cur.block);
    entry->SetMedGroup(nullptr);
    cur.pending = entry->GetKind();
    cur.prevPartKind = 0;
}

void CPosViewInfo::NewPage(Cursor& cur) {
    ++cur.page;
    cur.block = 0;
    cur.y = 0;
}

void CPosViewInfo::NewBlock(Cursor& cur) {
    if (cur.block >= cur.des.GetBlockCount() - 1) {
        NewPage(cur);
        return;
    }
    ++cur.block;
    cur.y = 0;
}

// 0 outside print-line mode; there 1 for the body, 2 for the frame.
int CPosViewInfo::GroupClass(CMedGroup* group) const {
    const CPosDesInfo& des = m_desInfo != nullptr ? *m_desInfo : NoSettings();
    if (!des.IsPrintLineMode()) return 0;
    const int kind = group->GetPartKind();
    return kind >= PARTKIND_CTRLHEAD && kind <= PARTKIND_CTRLFOOT ? 1 : 2;
}

// The report frame spans the page; the page header joins the blocks only in
// the preview mode that shows it there.
int CPosViewInfo::InBlock(CMedGroup* group) const {
    const CPosDesInfo& des = m_desInfo != nullptr ? *m_desInfo : NoSettings();
    if (!des.IsPrintLineMode()) return 1;
    switch (group->GetPartKind()) {
    case PARTKIND_REPORTHEAD:
    case PARTKIND_PAGEFOOT:
    case PARTKIND_REPORTFOOT: return 0;
    case PARTKIND_PAGEHEAD: return m_previewMode ? 1 : 0;
    default: return 1;
    }
}

int CPosViewInfo::BeforeStep(Cursor& cur, CMedGroup* group) {
    const CPosDesInfo& des = cur.des;
    const int cls = GroupClass(group);
    const int partKind = group->GetPartKind();
    const bool framePageFoot = partKind == PARTKIND_PAGEFOOT && cls == 2;
    const int start = des.GetPrtStart();
    int moved = 0;
    if (!framePageFoot && (cur.pending == POSCTRL_PAGE || cur.pending == POSCTRL_BLOCK)) {
        if (cur.pending == POSCTRL_PAGE)
            NewPage(cur);
        else
            NewBlock(cur);
        moved = des.GetPrtLine();
    }
    // After a page footer only the report footer may stay on the page: the
    // cursor goes to the page's end so that the next fit test moves on.
    if (cur.prevPartKind == PARTKIND_PAGEFOOT && !(partKind == PARTKIND_REPORTFOOT && cls == 2)) {
        cur.y = des.GetHeight();
        cur.block = des.GetBlockCount() - 1;
    }
    if (group->GetBeforControl() == GRPCTRL_NEWPAGE || group->GetBeforControl() == GRPCTRL_NEWBLOCK) {
        if (group->GetBeforControl() == GRPCTRL_NEWPAGE)
            NewPage(cur);
        else
            NewBlock(cur);
        if (cls == 1) cur.y = start;
    }
    if (group->GetKind() == 0) {
        if (group->GetPosInPage() < cur.y && cur.prevPartKind != PARTKIND_REPORTFOOT) {
            if (framePageFoot) {
                m_errCode = POSERR_PAGEFOOTPOS;
                return 0;
            }
            NewBlock(cur);
        }
        cur.y = group->GetPosInPage();
        return 1;
    }
    if (group->GetBeforControl() != GRPCTRL_LINES) return 1;
    if (cls == 1 &&
        (moved == 1 || cur.y < start || (cur.y == 0 && start == 0) || cur.prevPartKind == PARTKIND_PAGEHEAD ||
         (cur.prevPartKind == PARTKIND_REPORTHEAD && cur.y <= start))) {
        cur.y = start;
        moved = des.GetPrtLine();
    }
    int gap = moved ? 0 : des.GetLinePitch() * static_cast<int>(group->GetBeforPrint());
    int limit = des.GetHeight();
    if (cls != 0) {
        switch (partKind) {
        case PARTKIND_CTRLHEAD: limit = des.GetCtrlHeadLimit(); break;
        case PARTKIND_DETAIL: limit = des.GetDetailLimit(); break;
        case PARTKIND_CTRLFOOT: limit = des.GetPrtEnd(); break;
        default: break;
        }
    }
    if (!moved && limit < cur.y + gap + Height(group)) {
        NewBlock(cur);
        if (cls == 1) cur.y = start;
        gap = 0;
    }
    cur.y += gap;
    return 1;
}

void CPosViewInfo::AfterStep(Cursor& cur, CMedGroup* group) {
    switch (group->GetAfterControl()) {
    case GRPCTRL_LINES:
        // The partition's own height already took its first line.
        cur.y += cur.des.GetLinePitch() * (static_cast<int>(group->GetAfterPrint()) - 1);
        if (cur.y < 0) cur.y = 0;
        break;
    case GRPCTRL_NEWPAGE: cur.pending = POSCTRL_PAGE; break;
    case GRPCTRL_NEWBLOCK: cur.pending = POSCTRL_BLOCK; break;
    default: break;
    }
}

// --- trimming -----------------------------------------------------------------------

void CPosViewInfo::RemoveOverInfo(int limit) {
    if (m_list.GetCount() <= limit) return;
    while (m_list.GetCount() > limit) Destroy(m_list.GetTailPosition());
    UpdateOutInfo(m_list.GetTailPosition());
    // The frame entries pagination adds may take the list over the limit
    // again: drop user entries from the end until it fits.
    while (m_printLine && m_list.GetCount() > limit) {
        POSITION last = GetPrevCtrl(m_list.GetTailPosition(), 1);
        if (last == nullptr) break;
        POSITION from = GetPrevCtrl(last, 1);
        Destroy(last);
        UpdateOutInfo(from);
    }
}

// Lookups and page walks over the output information that pagination left
// in a view's display list. Only partition entries are found; nothing here
// changes a list.
#include "posmng.h"

namespace {

bool IsGroup(const CPosDispInfo* entry) { return entry->GetKind() == POSCTRL_GROUP; }

// Both edges of an output rectangle are covered.
bool Covers(const CRect& rect, CPoint point) {
    return rect.left <= point.x && point.x <= rect.right && rect.top <= point.y && point.y <= rect.bottom;
}

}  // namespace

// --- the view's own lookups -------------------------------------------------------

POSITION CPosViewInfo::FindInfo(const CPosOutInfo& info) const {
    for (POSITION pos = m_list.GetHeadPosition(); pos != nullptr; pos = GetNextCtrl(pos, 0)) {
        const CPosDispInfo* entry = m_list.GetAt(pos);
        if (IsGroup(entry) && entry->GetPage() == info.GetPage() &&
            entry->GetBlockNo() == info.GetBlockNo() && entry->GetBlockRect() == info.GetBlockRect())
            return pos;
    }
    return nullptr;
}

// The finders by page walk a paginated list, where pages never decrease:
// they give up at the first entry beyond the page or not placed.
POSITION CPosViewInfo::FindPoint(CPoint point, int page) const {
    const int wanted = WantedPage(page);
    for (POSITION pos = m_list.GetHeadPosition(); pos != nullptr; pos = GetNextCtrl(pos, 0)) {
        const CPosDispInfo* entry = m_list.GetAt(pos);
        if (entry->GetPage() > wanted || entry->GetPage() == 0) return nullptr;
        if (IsGroup(entry) && entry->GetPage() == wanted && Covers(entry->GetBlockRect(), point)) return pos;
    }
    return nullptr;
}

POSITION CPosViewInfo::FindY(int y, int block, int page) const {
    const int wanted = WantedPage(page);
    // Only the Preview view has blocks; the others span the page.
    int wantedBlock = POSBLOCK_ALLVIEW;
    if (m_mode == POSVIEW_PREVIEW) wantedBlock = block == POSBLOCK_CURRENT ? m_currentBlock : block;
    for (POSITION pos = m_list.GetHeadPosition(); pos != nullptr; pos = GetNextCtrl(pos, 0)) {
        const CPosDispInfo* entry = m_list.GetAt(pos);
        if (entry->GetPage() > wanted || entry->GetPage() == 0) return nullptr;
        if (!IsGroup(entry) || entry->GetPage() != wanted) continue;
        if (entry->GetBlockNo() != wantedBlock && entry->GetBlockNo() != POSBLOCK_ALLVIEW) continue;
        const CRect rect = entry->GetBlockRect();
        if (rect.top <= y && y <= rect.bottom) return pos;
    }
    return nullptr;
}

POSITION CPosViewInfo::FindName(const CString& name, POSITION from) const {
    for (POSITION pos = from != nullptr ? from : m_list.GetHeadPosition(); pos != nullptr;
         pos = GetNextCtrl(pos, 0)) {
        const CPosDispInfo* entry = m_list.GetAt(pos);
        if (IsGroup(entry) && entry->GetName() == name) return pos;
    }
    return nullptr;
}

POSITION CPosViewInfo::FindName(const CString& name, int page) const {
    const int wanted = WantedPage(page);
    for (POSITION pos = m_list.GetHeadPosition(); pos != nullptr; pos = GetNextCtrl(pos, 0)) {
        const CPosDispInfo* entry = m_list.GetAt(pos);
        if (entry->GetPage() > wanted || entry->GetPage() == 0) return nullptr;
        if (IsGroup(entry) && entry->GetPage() == wanted && entry->GetName() == name) return pos;
    }
    return nullptr;
}

bool CPosViewInfo::OnPage(const CPosDispInfo* entry, int page) const {
    return page == POSPAGE_ANY || entry->GetPage() == WantedPage(page);
}

// The partition entry at pos, or the nearest one beyond it.
POSITION CPosViewInfo::FirstGroupFrom(POSITION pos, bool forward) const {
    while (pos != nullptr && !IsGroup(m_list.GetAt(pos)))
        pos = forward ? GetNextCtrl(pos, 0) : GetPrevCtrl(pos, 0);
    return pos;
}

POSITION CPosViewInfo::EndPosition(int page, bool fromHead) const {
    POSITION pos = fromHead ? m_list.GetHeadPosition() : m_list.GetTailPosition();
    for (; pos != nullptr; pos = fromHead ? GetNextCtrl(pos, 0) : GetPrevCtrl(pos, 0)) {
        const CPosDispInfo* entry = m_list.GetAt(pos);
        if (IsGroup(entry) && OnPage(entry, page)) return pos;
    }
    return nullptr;
}

POSITION CPosViewInfo::GetOutInfoHeadPosition(int page) const { return EndPosition(page, true); }

POSITION CPosViewInfo::GetOutInfoTailPosition(int page) const { return EndPosition(page, false); }

// Hands out the partition at pos and moves on to the next one while it lies
// on the same page.
void CPosViewInfo::StepOutInfo(POSITION& pos, CPosOutInfo& info, int page, bool forward) const {
    pos = FirstGroupFrom(pos, forward);
    if (pos == nullptr) return;
    const CPosDispInfo* entry = m_list.GetAt(pos);
    if (!OnPage(entry, page)) {
        pos = nullptr;
        return;
    }
    info.Copy(entry);
    POSITION next = FirstGroupFrom(forward ? GetNextCtrl(pos, 0) : GetPrevCtrl(pos, 0), forward);
    pos = next != nullptr && OnPage(m_list.GetAt(next), page) ? next : nullptr;
}

void CPosViewInfo::GetOutInfoNext(POSITION& pos, CPosOutInfo& info, int page) const {
    StepOutInfo(pos, info, page, true);
}

void CPosViewInfo::GetOutInfoPrev(POSITION& pos, CPosOutInfo& info, int page) const {
    StepOutInfo(pos, info, page, false);
}

int CPosViewInfo::GetOutInfo(POSITION pos, CPosOutInfo& info) const {
    if (pos == nullptr || !IsGroup(m_list.GetAt(pos))) return 0;
    info.Copy(m_list.GetAt(pos));
    return 1;
}

// --- the manager's lookups on a selected view -------------------------------------

POSITION CPosMng::Find(CPosOutInfo* info, BYTE view) {
    CPosViewInfo* layout = GetViewInfo(view);
    return layout != nullptr && info != nullptr ? layout->FindInfo(*info) : nullptr;
}

POSITION CPosMng::Find(CPoint point, int page, BYTE view) {
    CPosViewInfo* layout = GetViewInfo(view);
    return layout != nullptr ? layout->FindPoint(point, page) : nullptr;
}

POSITION CPosMng::Find(int y, int block, int page, BYTE view) {
    CPosViewInfo* layout = GetViewInfo(view);
    return layout != nullptr ? layout->FindY(y, block, page) : nullptr;
}

POSITION CPosMng::Find(CString name, POSITION from, BYTE view) {
    CPosViewInfo* layout = GetViewInfo(view);
    return layout != nullptr ? layout->FindName(name, from) : nullptr;
}

POSITION CPosMng::Find(CString name, int page, BYTE view) {
    CPosViewInfo* layout = GetViewInfo(view);
    return layout != nullptr ? layout->FindName(name, page) : nullptr;
}

POSITION CPosMng::GetOutInfoHeadPosition(int page, BYTE view) {
    CPosViewInfo* layout = GetViewInfo(view);
    return layout != nullptr ? layout->GetOutInfoHeadPosition(page) : nullptr;
}

POSITION CPosMng::GetOutInfoTailPosition(int page, BYTE view) {
    CPosViewInfo* layout = GetViewInfo(view);
    return layout != nullptr ? layout->GetOutInfoTailPosition(page) : nullptr;
}

void CPosMng::GetOutInfoNext(POSITION& pos, CPosOutInfo& info, int page, BYTE view) {
    CPosViewInfo* layout = GetViewInfo(view);
    if (layout == nullptr) {
        pos = nullptr;
        return;
    }
    layout->GetOutInfoNext(pos, info, page);
}

void CPosMng::GetOutInfoPrev(POSITION& pos, CPosOutInfo& info, int page, BYTE view) {
    CPosViewInfo* layout = GetViewInfo(view);
    if (layout == nullptr) {
        pos = nullptr;
        return;
    }
    layout->GetOutInfoPrev(pos, info, page);
}

int CPosMng::GetOutInfo(POSITION pos, CPosOutInfo& info, BYTE view) {
    CPosViewInfo* layout = GetViewInfo(view);
    return layout != nullptr ? layout->GetOutInfo(pos, info) : 0;
}

int CPosMng::GetCurrentOutInfo(CPosOutInfo& info, BYTE view) {
    CPosViewInfo* layout = GetViewInfo(view);
    return layout != nullptr ? layout->GetOutInfo(layout->GetCurrentPos(), info) : 0;
}

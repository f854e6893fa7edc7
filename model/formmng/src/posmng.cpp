// Stand-in until the page layout lands.
#include "posmng.h"

CPosMng::~CPosMng() {
    for (View& view : m_views) Clear(view);
}

void CPosMng::Clear(View& view) {
    while (!view.entries.IsEmpty()) delete view.entries.RemoveHead();
    view.current = nullptr;
}

CPosMng::View* CPosMng::Select(int view, BYTE mode) {
    if (mode == 0x80 || view == -1) view = m_currentView;
    switch (view) {
    case 1: return &m_views[0];
    case 2: return &m_views[1];
    case 4: return &m_views[2];
    default: return nullptr;
    }
}

CMedGroup* CPosMng::Group(const CString& name) const {
    if (m_groups == nullptr) return nullptr;
    for (POSITION pos = m_groups->GetHeadPosition(); pos;) {
        CMedGroup* group = m_groups->GetNext(pos);
        if (group->GetName() == name) return group;
    }
    return nullptr;
}

void CPosMng::Layout(View& view) {
    Clear(view);
    int y = 0;
    for (POSITION pos = view.shown.GetHeadPosition(); pos;) {
        CMedGroup* group = Group(view.shown.GetNext(pos));
        if (group == nullptr) continue;
        auto* entry = new CPosOutInfo;
        const int height = static_cast<int>(group->GetHeight());
        entry->SetMedGroup(group);
        entry->SetBlockRect(CRect(0, y, m_width, y + height));
        view.entries.AddTail(entry);
        y += height;
    }
}

int CPosMng::CreateInfo(int) {
    for (View& view : m_views) {
        Clear(view);
        view.shown.RemoveAll();
    }
    return 1;
}

int CPosMng::SetDesInfo(tagmedConst* constants, CBlockInfo*) {
    if (constants == nullptr) return 0;
    m_width = static_cast<short>(constants->Word(MEDCONST_MEDWIDTH));
    return 1;
}

void CPosMng::SetGroupList(CTypedPtrList<CPtrList, CMedGroup*>* groups) { m_groups = groups; }

int CPosMng::UpdateOutInfo(BYTE) {
    for (View& view : m_views) Layout(view);
    return 1;
}

void CPosMng::SetCurrentView(int view) { m_currentView = view; }

POSITION CPosMng::GetOutInfoHeadPosition(int view, BYTE mode) {
    View* v = Select(view, mode);
    return v == nullptr ? nullptr : v->entries.GetHeadPosition();
}

POSITION CPosMng::GetOutInfoTailPosition(int view, BYTE mode) {
    View* v = Select(view, mode);
    return v == nullptr ? nullptr : v->entries.GetTailPosition();
}

void CPosMng::GetOutInfoNext(POSITION& pos, CPosOutInfo& entry, int view, BYTE mode) {
    View* v = Select(view, mode);
    if (v == nullptr || pos == nullptr) {
        pos = nullptr;
        return;
    }
    entry = *v->entries.GetNext(pos);
}

void CPosMng::GetOutInfoPrev(POSITION& pos, CPosOutInfo& entry, int view, BYTE mode) {
    View* v = Select(view, mode);
    if (v == nullptr || pos == nullptr) {
        pos = nullptr;
        return;
    }
    entry = *v->entries.GetPrev(pos);
}

int CPosMng::GetOutInfo(POSITION pos, CPosOutInfo& entry, BYTE mode) {
    View* v = Select(-1, mode);
    if (v == nullptr || pos == nullptr) return 0;
    entry = *v->entries.GetAt(pos);
    return 1;
}

POSITION CPosMng::Find(CString partitionName, POSITION start, BYTE mode) {
    View* v = Select(-1, mode);
    if (v == nullptr) return nullptr;
    POSITION pos = start;
    if (pos == nullptr) {
        pos = v->entries.GetHeadPosition();
    } else {
        v->entries.GetNext(pos);
    }
    while (pos != nullptr) {
        POSITION at = pos;
        CPosOutInfo* entry = v->entries.GetNext(pos);
        if (entry->GetMedGroup() != nullptr && entry->GetMedGroup()->GetName() == partitionName) return at;
    }
    return nullptr;
}

POSITION CPosMng::Find(CPoint point, int view, BYTE mode) {
    View* v = Select(view, mode);
    if (v == nullptr) return nullptr;
    for (POSITION pos = v->entries.GetHeadPosition(); pos;) {
        POSITION at = pos;
        if (v->entries.GetNext(pos)->GetBlockRect().PtInRect(point)) return at;
    }
    return nullptr;
}

POSITION CPosMng::Find(int y, int, int, BYTE mode) {
    View* v = Select(-1, mode);
    if (v == nullptr) return nullptr;
    for (POSITION pos = v->entries.GetHeadPosition(); pos;) {
        POSITION at = pos;
        const CRect rect = v->entries.GetNext(pos)->GetBlockRect();
        if (y >= rect.top && y < rect.bottom) return at;
    }
    return nullptr;
}

int CPosMng::GetCurrentBlock() { return 0; }

POSITION CPosMng::ShowGroup(CString partitionName, POSITION, int, BYTE mode) {
    View* v = Select(-1, mode);
    if (v == nullptr || Group(partitionName) == nullptr) return nullptr;
    if (v->shown.Find(partitionName) == nullptr) v->shown.AddTail(partitionName);
    Layout(*v);
    return Find(partitionName, nullptr, mode);
}

int CPosMng::HideGroup(CString partitionName, BYTE mode) {
    View* v = Select(-1, mode);
    if (v == nullptr) return 0;
    POSITION at = v->shown.Find(partitionName);
    if (at == nullptr) return 0;
    v->shown.RemoveAt(at);
    Layout(*v);
    return 1;
}

int CPosMng::HideGroup(POSITION pos, BYTE mode) {
    CPosOutInfo entry;
    if (!GetOutInfo(pos, entry, mode) || entry.GetMedGroup() == nullptr) return 0;
    return HideGroup(entry.GetMedGroup()->GetName(), mode);
}

void CPosMng::HideAllGroup(BYTE mode) {
    View* v = Select(-1, mode);
    if (v == nullptr) return;
    v->shown.RemoveAll();
    Clear(*v);
}

POSITION CPosMng::GetCurrentPos(BYTE mode) {
    View* v = Select(-1, mode);
    return v == nullptr ? nullptr : v->current;
}

void CPosMng::SetCurrentPos(POSITION pos, BYTE mode) {
    View* v = Select(-1, mode);
    if (v != nullptr) v->current = pos;
}

void CPosMng::SortDispList(CTypedPtrList<CPtrList, CMedGroup*>* groups, BYTE mode) {
    View* v = Select(-1, mode);
    if (v == nullptr || groups == nullptr) return;
    CStringList sorted;
    for (POSITION pos = groups->GetHeadPosition(); pos;) {
        const CString name = groups->GetNext(pos)->GetName();
        if (v->shown.Find(name) != nullptr) sorted.AddTail(name);
    }
    v->shown.RemoveAll();
    v->shown.AddTail(&sorted);
    Layout(*v);
}

// The layout of one view: its display list and the editing of it.
#include <memory>

#include "cmnmessage.h"
#include "posmng.h"

// Keeps the display list of one view as owned entries addressed by POSITION, and inserts, removes,
// walks and copies them. The insert calls end in NewEntry, which throws when memory runs out;
// InsertCtrl, InsertGroup and Copy catch that, tell the user and return. Removal through Destroy
// or RemoveAll also resets m_current, so the current position does not outlive its entry. Groups
// are looked up by name in the map that Init hands over.
IMPLEMENT_DYNAMIC(CPosViewInfo, CObject)

CPosViewInfo::~CPosViewInfo() {
    RemoveAll();
    while (!m_undo.IsEmpty()) delete m_undo.RemoveHead();
    while (!m_redo.IsEmpty()) delete m_redo.RemoveHead();
}

// Stores both pointers as they are; the destructor deletes neither, so the caller must keep them
// alive while the view uses them.
void CPosViewInfo::Init(unsigned char mode, CPosDesInfo* desInfo, CMapStringToPtr* groupMap,
                        int previewMode) {
    m_mode = mode;
    m_desInfo = desInfo;
    m_groupMap = groupMap;
    m_previewMode = previewMode;
}

CMedGroup* CPosViewInfo::LookupGroup(const CString& name) const {
    void* group = nullptr;
    if (m_groupMap == nullptr || !m_groupMap->Lookup(name, group)) return nullptr;
    return static_cast<CMedGroup*>(group);
}

// One new entry beside `pos`; throws the memory exception.
POSITION CPosViewInfo::NewEntry(POSITION pos, int after, unsigned char kind, const CString& name) {
    // Holds the entry until the list has it: if the insert throws, the entry is freed here.
    std::unique_ptr<CPosDispInfo> entry(plat::NewOrThrow<CPosDispInfo>());
    entry->SetKind(kind);
    if (kind == POSCTRL_GROUP) entry->SetName(name);
    entry->SetCount(1);
    // For a null pos MFC's InsertAfter adds at the tail and InsertBefore at the head; Restore and
    // Copy append this way.
    POSITION at = after ? m_list.InsertAfter(pos, entry.get()) : m_list.InsertBefore(pos, entry.get());
    entry.release();
    return at;
}

POSITION CPosViewInfo::InsertCtrl(unsigned char kind, POSITION pos, int after) {
    POSITION at = nullptr;
    TRY { at = NewEntry(pos, after, kind, CString()); }
    CATCH(CMemoryException, e) {
        frMessageBox(2, 0);
        at = nullptr;
    }
    END_CATCH
    return at;
}

POSITION CPosViewInfo::InsertGroup(CString name, int count, POSITION pos, int after) {
    // A count of 0 gives back pos itself. Entries made before a failed allocation stay in the
    // list, so a caller that needs all or nothing removes them, as Restore does.
    if (count < 0 || LookupGroup(name) == nullptr) return nullptr;
    POSITION at = pos;
    TRY {
        for (int i = 0; i < count; ++i) at = NewEntry(at, after, POSCTRL_GROUP, name);
    }
    CATCH(CMemoryException, e) {
        frMessageBox(2, 0);
        at = nullptr;
    }
    END_CATCH
    return at;
}

POSITION CPosViewInfo::InsertItem(CPosCtrlItem* item, POSITION pos, int after) {
    if (item == nullptr) return nullptr;
    if (item->GetKind() == POSCTRL_GROUP) return InsertGroup(item->GetName(), item->GetCount(), pos, after);
    POSITION at = pos;
    for (int i = 0; i < item->GetCount(); ++i) {
        at = InsertCtrl(item->GetKind(), at, after);
        if (at == nullptr) return nullptr;
    }
    return at;
}

void CPosViewInfo::Destroy(POSITION pos) {
    if (m_current == pos) m_current = nullptr;
    // The entry is deleted first, because pos is no longer valid once its node is removed.
    delete m_list.GetAt(pos);
    m_list.RemoveAt(pos);
}

int CPosViewInfo::RemoveAt(POSITION pos) {
    if (pos == nullptr) return 0;
    Destroy(pos);
    return 1;
}

void CPosViewInfo::RemoveAll() {
    while (!m_list.IsEmpty()) delete m_list.RemoveHead();
    m_current = nullptr;
    m_currentPage = 1;
}

int CPosViewInfo::GetIndex(POSITION pos) const {
    if (pos == nullptr) return -1;
    int index = 0;
    // Walks from the head, so the third entry gives 2. MakeImage stores this index because a
    // POSITION means nothing in a rebuilt list.
    for (POSITION at = m_list.GetHeadPosition(); at != nullptr; m_list.GetNext(at), ++index) {
        if (at == pos) return index;
    }
    return -1;
}

void CPosViewInfo::GetAt(POSITION pos, CPosDispInfo* out) const {
    if (pos != nullptr && out != nullptr) out->Copy(m_list.GetAt(pos));
}

void CPosViewInfo::GetNext(POSITION& pos, CPosDispInfo* out) const {
    if (pos == nullptr) return;
    const CPosDispInfo* entry = m_list.GetNext(pos);
    if (out != nullptr) out->Copy(entry);
}

POSITION CPosViewInfo::GetNextCtrl(POSITION pos, int skipAuto) const {
    if (pos == nullptr) return nullptr;
    // pos is a copy, so the caller's own position does not move; past the last entry the result is
    // null.
    m_list.GetNext(pos);
    while (pos != nullptr && skipAuto && m_list.GetAt(pos)->IsAutoItem()) m_list.GetNext(pos);
    return pos;
}

POSITION CPosViewInfo::GetPrevCtrl(POSITION pos, int skipAuto) const {
    if (pos == nullptr) return nullptr;
    m_list.GetPrev(pos);
    while (pos != nullptr && skipAuto && m_list.GetAt(pos)->IsAutoItem()) m_list.GetPrev(pos);
    return pos;
}

void CPosViewInfo::SetCurrentBlock(int block) {
    if (m_lock) return;
    // Without design information the view counts as one block. With 3 blocks, 5 becomes 2 and -1
    // becomes 0.
    const int count = m_desInfo != nullptr ? m_desInfo->GetBlockCount() : 1;
    if (block < 0) block = 0;
    m_currentBlock = block < count ? block : count - 1;
}

void CPosViewInfo::Copy(CPosViewInfo* source) {
    // Copying a view onto itself must stop here, or RemoveAll would empty the source. The undo and
    // redo records are not copied.
    if (source == nullptr || source == this) return;
    RemoveAll();
    TRY {
        for (POSITION pos = source->m_list.GetHeadPosition(); pos != nullptr;) {
            POSITION here = pos;
            const CPosDispInfo* entry = source->m_list.GetNext(pos);
            POSITION copy = NewEntry(nullptr, 1, entry->GetKind(), entry->GetName());
            m_list.GetAt(copy)->Copy(entry);
            // A POSITION belongs to its own list, so the current entry is carried over as the
            // position of its copy.
            if (here == source->m_current) m_current = copy;
        }
    }
    CATCH(CMemoryException, e) {
        frMessageBox(2, 0);
        return;
    }
    END_CATCH
    m_mode = source->m_mode;
    m_desInfo = source->m_desInfo;
    m_groupMap = source->m_groupMap;
    m_currentPage = source->m_currentPage;
    m_currentBlock = source->m_currentBlock;
    m_pageCount = source->m_pageCount;
    m_printLine = source->m_printLine;
    m_errCode = source->m_errCode;
    m_previewMode = source->m_previewMode;
}

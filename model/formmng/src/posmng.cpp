// The page layout manager: its views and settings, the partition map, the
// editing of display lists, the recomputation of the layouts and the current
// page, entry and block.
#include "posmng.h"

#include <memory>
#include <utility>

#include "cmnmessage.h"
#include "medconst.h"

// Keeps a small set of views, created together, that share one settings object and one map from
// names to partitions. CreateInfo comes first; SetDesInfo and SetGroupList then fill the shared
// data, the list calls change a view's entries, and UpdateOutInfo turns those entries into pages
// and rectangles. Most calls pick their view through SelectView and go on to work on that
// CPosViewInfo. Entries refer to partitions by name, so the map and the display lists have to
// change together. While m_lock is set, calls return a neutral value and change nothing, apart
// from Clear, which also resets the lock.
IMPLEMENT_DYNAMIC(CPosDispInfo, CObject)
IMPLEMENT_DYNAMIC(CPosDesInfo, CObject)
IMPLEMENT_DYNAMIC(CPosMng, CObject)

namespace {

// One editor serves all managers, because it lives in a function static built on the first call.
// EditList tests it before use, so leaving it unset is allowed.
CPosMng::ListEditor& Editor() {
    static CPosMng::ListEditor editor;
    return editor;
}

// The bit of a view mode in a view mask.
bool InMask(BYTE mask, unsigned char mode) { return (mask & mode) != 0; }

// A partition of that name comes earlier in the list than `here`.
bool ListedBefore(CPosMng::GroupList& groups, POSITION here, const CString& name) {
    // The walk ends only on reaching `here`, so `here` must be a position of this same list, or
    // null to search all of it.
    for (POSITION pos = groups.GetHeadPosition(); pos != here;) {
        if (groups.GetNext(pos)->GetName() == name) return true;
    }
    return false;
}

}  // namespace

// --- CPosDesInfo ----------------------------------------------------------------

void CPosDesInfo::SetContent(const tagmedConst* constants, const CBlockInfo* blocks, int formatType) {
    // Reduced to exactly 1 or 0, whatever bits the mask has: pagination takes this setting into a
    // flag that it compares with 1.
    m_prtLine = (constants->Byte(MEDCONST_FLAG36) & MEDC36_CLASSIF) ? 1 : 0;
    m_formatType = formatType;
    // Width and height are read as signed 16-bit values, so a stored 0xFFFF becomes -1.
    m_width = static_cast<int16_t>(constants->Word(MEDCONST_MEDWIDTH));
    m_height = static_cast<int16_t>(constants->Word(MEDCONST_MEDHEIGHT));
    m_blockInfo.Copy(blocks);
    m_linePitch = constants->Word(MEDCONST_LINEPITCH);
    m_prtStart = constants->Word(MEDCONST_PRTSTART);
    m_ctrlHeadLimit = constants->Word(MEDCONST_PRT390);
    m_detailLimit = constants->Word(MEDCONST_PRT392);
    m_prtEnd = constants->Word(MEDCONST_PRTEND);
}

int CPosDesInfo::GetBlockCount() const {
    if (!m_blockInfo.IsBlock()) return 1;
    // Never below 1, so that count minus one is a usable last block index. With a count of 1, a
    // block break in block 0 goes straight to a new page.
    return m_blockInfo.GetBlockCnt() > 0 ? m_blockInfo.GetBlockCnt() : 1;
}

// Both edges are inclusive. Without blocks a width of 800 gives 0 to 799; a block that starts at
// 400 and is 380 wide gives 400 to 779.
void CPosDesInfo::GetBlockRange(int block, int& left, int& right) const {
    if (!m_blockInfo.IsBlock()) {
        left = 0;
        right = m_width - 1;
        return;
    }
    left = m_blockInfo.GetBlockStart(block);
    right = left + m_blockInfo.GetBlockWidth(block, m_width) - 1;
}

// --- set-up ------------------------------------------------------------------------

CPosMng::CPosMng() = default;

CPosMng::~CPosMng() { Clear(); }

void CPosMng::SetListEditor(ListEditor editor) { Editor() = std::move(editor); }

void CPosMng::Clear() {
    m_lock = 0;
    m_formatType = 0;
    m_currentView = POSVIEW_ALL;
    delete m_desInfo;
    m_desInfo = nullptr;
    // GetNext moves the position on before the view it returned is deleted, and the list nodes
    // themselves stay until RemoveAll.
    for (POSITION pos = m_views.GetHeadPosition(); pos != nullptr;) delete m_views.GetNext(pos);
    m_views.RemoveAll();
    // Only the map's entries go. The partitions are not deleted here, so their owner must outlive
    // their use in the map.
    m_groupMap.RemoveAll();
}

int CPosMng::CreateInfo(int formatType) {
    // A locked manager reports success and keeps its present views; otherwise everything held so
    // far is dropped first.
    if (m_lock) return 1;
    Clear();
    m_formatType = formatType;
    TRY {
        m_desInfo = plat::NewOrThrow<CPosDesInfo>();
        // Forms of format types 0 and 5 are also shown as they stand and as
        // they print; the others have the All view alone.
        const bool allViews = formatType == 0 || formatType == 5;
        for (unsigned char mode : {POSVIEW_ALL, POSVIEW_FIX, POSVIEW_PREVIEW}) {
            // Stopping here relies on All coming first: format type 3 leaves the loop on its
            // second turn with one view, type 5 goes on to three.
            if (mode != POSVIEW_ALL && !allViews) break;
            std::unique_ptr<CPosViewInfo> view(plat::NewOrThrow<CPosViewInfo>());
            view->Init(mode, m_desInfo, &m_groupMap, mode == POSVIEW_PREVIEW ? m_dispModeP : 0);
            // The smart pointer lets go only after AddTail has succeeded. If AddTail throws, the
            // view is still owned and gets freed.
            m_views.AddTail(view.get());
            view.release();
        }
    }
    CATCH(CMemoryException, e) {
        frMessageBox(2, 0);
        // Drops a half-built set, so that a result of 0 means no views and no settings remain.
        Clear();
        return 0;
    }
    END_CATCH
    return 1;
}

int CPosMng::SetDesInfo(tagmedConst* constants, CBlockInfo* blocks) {
    if (m_lock) return 1;
    if (m_desInfo == nullptr || blocks == nullptr || constants == nullptr) return 0;
    // The views hold a pointer to this object and see the new values at once, but rectangles
    // already worked out stay as they are until the next UpdateOutInfo.
    m_desInfo->SetContent(constants, blocks, m_formatType);
    return 1;
}

void CPosMng::SetGroupList(GroupList& groups) {
    if (m_lock) return;
    // The new list replaces the old map but leaves the display lists alone. Of two partitions with
    // the same name, the later one stays in the map.
    m_groupMap.RemoveAll();
    for (POSITION pos = groups.GetHeadPosition(); pos != nullptr;) AddMedGroup(groups.GetNext(pos));
}

CPosViewInfo* CPosMng::SelectView(BYTE view) const {
    const unsigned char mode = view == POSVIEW_CURRENT ? m_currentView : view;
    for (POSITION pos = m_views.GetHeadPosition(); pos != nullptr;) {
        CPosViewInfo* info = m_views.GetNext(pos);
        // Compared for equality, not as a mask: a byte that combines two modes finds no view and
        // gives null.
        if (info->GetMode() == mode) return info;
    }
    return nullptr;
}

BYTE CPosMng::ViewMask(BYTE views) const {
    return (views & POSVIEW_CURRENT) ? static_cast<BYTE>(views | m_currentView) : views;
}

CPosViewInfo* CPosMng::GetViewInfo(BYTE view) { return m_lock ? nullptr : SelectView(view); }

// --- partitions -------------------------------------------------------------------

void CPosMng::AddMedGroup(CMedGroup* group) {
    if (m_lock || group == nullptr) return;
    m_groupMap.SetAt(group->GetName(), group);
}

void CPosMng::DelMedGroup(CMedGroup* group) {
    if (m_lock || group == nullptr) return;
    const CString name = group->GetName();
    void* found = nullptr;
    if (!m_groupMap.Lookup(name, found)) return;
    // The entries go before the key, so that no entry ever names a partition
    // the map has lost.
    for (POSITION v = m_views.GetHeadPosition(); v != nullptr;) {
        CPosViewInfo* info = m_views.GetNext(v);
        for (POSITION pos = info->GetHeadPosition(); pos != nullptr;) {
            POSITION here = pos;
            // The next position is taken before RemoveAt, because a removed position can't be
            // stepped from.
            pos = info->GetNextCtrl(here, 0);
            if (info->GetEntry(here)->GetName() == name) info->RemoveAt(here);
        }
    }
    m_groupMap.RemoveKey(name);
}

void CPosMng::ChgGroupName(CString oldName, CString newName) {
    if (m_lock) return;
    void* group = nullptr;
    if (!m_groupMap.Lookup(oldName, group)) return;
    // The key changes along with the entries below, since pagination finds an entry's partition by
    // name. If the new name is already a key, its former partition is replaced in the map.
    m_groupMap.RemoveKey(oldName);
    m_groupMap.SetAt(newName, group);
    for (POSITION v = m_views.GetHeadPosition(); v != nullptr;) {
        CPosViewInfo* info = m_views.GetNext(v);
        for (POSITION pos = info->GetHeadPosition(); pos != nullptr; pos = info->GetNextCtrl(pos, 0)) {
            CPosDispInfo* entry = info->GetEntry(pos);
            if (entry->GetKind() == POSCTRL_GROUP && entry->GetName() == oldName) entry->SetName(newName);
        }
    }
}

// --- display lists ----------------------------------------------------------------

// Where ShowGroup puts new entries when no position is given: at the end,
// after the current entry, after the last partition of the current page, or
// before the first entry of the current view's current page or later.
POSITION CPosMng::ShowPosition(CPosViewInfo* info, int append, int& after) {
    after = 1;
    // On an empty list the tail is null, so callers must be ready to pass a null position on.
    if (append) return info->GetTailPosition();
    if (info->GetCurrentPos() != nullptr) return info->GetCurrentPos();
    POSITION last = nullptr;
    CPosOutInfo out;
    for (POSITION pos = info->GetOutInfoHeadPosition(POSPAGE_CURRENT); pos != nullptr;) {
        // Remembered before stepping on, so that after the loop it is the last position of the
        // page; the contents of `out` are not used.
        last = pos;
        info->GetOutInfoNext(pos, out, POSPAGE_CURRENT);
    }
    if (last != nullptr) return last;
    CPosViewInfo* current = SelectView(POSVIEW_CURRENT);
    const int page = current != nullptr ? current->GetCurrentPage() : 1;
    for (POSITION pos = info->GetHeadPosition(); pos != nullptr; pos = info->GetNextCtrl(pos, 0)) {
        // With current page 3 and entries on pages 1, 2, 4 and 4, the new entry goes before the
        // first 4. Entries on page 0, which have no place, are passed over.
        if (info->GetEntry(pos)->GetPage() >= page) {
            after = 0;
            return pos;
        }
    }
    return info->GetTailPosition();
}

POSITION CPosMng::ShowGroup(CString name, int count, int append, BYTE view) {
    if (m_lock) return nullptr;
    CPosViewInfo* info = SelectView(view);
    if (info == nullptr || count < 0 || info->LookupGroup(name) == nullptr) return nullptr;
    int after = 1;
    POSITION at = ShowPosition(info, append, after);
    return info->InsertGroup(name, count, at, after);
}

POSITION CPosMng::ShowGroup(CString name, POSITION pos, int append, BYTE view) {
    // A given position settles the place by itself, so `append` counts only when `pos` is null.
    if (pos == nullptr) return ShowGroup(name, 1, append, view);
    if (m_lock) return nullptr;
    CPosViewInfo* info = SelectView(view);
    if (info == nullptr) return nullptr;
    return info->InsertGroup(name, 1, pos, 1);
}

void CPosMng::HideAllGroup(BYTE view) {
    if (m_lock) return;
    if (CPosViewInfo* info = SelectView(view)) info->RemoveAll();
}

int CPosMng::HideGroup(POSITION pos, BYTE view) {
    if (m_lock) return 1;
    CPosViewInfo* info = SelectView(view);
    if (info == nullptr) return 0;
    return info->RemoveAt(pos);
}

int CPosMng::HideGroup(CString name, BYTE view) {
    if (m_lock) return 1;
    CPosViewInfo* info = SelectView(view);
    if (info == nullptr) return 0;
    int removed = 0;
    for (POSITION pos = info->GetHeadPosition(); pos != nullptr;) {
        POSITION here = pos;
        pos = info->GetNextCtrl(here, 0);
        if (info->GetEntry(here)->GetName() == name) removed = info->RemoveAt(here);
    }
    // The result is that of the last removal, and 0 if no entry had the name.
    return removed;
}

int CPosMng::RemoveBlockCtrl(BYTE view) {
    if (m_lock) return 1;
    CPosViewInfo* info = SelectView(view);
    if (info == nullptr) return 0;
    int removed = 0;
    for (POSITION pos = info->GetHeadPosition(); pos != nullptr;) {
        POSITION here = pos;
        pos = info->GetNextCtrl(here, 0);
        if (info->GetEntry(here)->GetKind() == POSCTRL_BLOCK) removed = info->RemoveAt(here);
    }
    return removed;
}

void CPosMng::SortDispList(GroupList& groups, BYTE view) {
    if (m_lock) return;
    CPosViewInfo* info = SelectView(view);
    if (info == nullptr) return;
    // Rebuilt on a working copy: the entries of each partition in the
    // partitions' order; entries of no listed partition are dropped.
    CPosViewInfo sorted;
    sorted.Init(info->GetMode(), info->GetDesInfo(), info->GetGroupMap(), info->GetPreviewMode());
    const CPosDispInfo* current = info->GetEntry(info->GetCurrentPos());
    POSITION newCurrent = nullptr;
    for (POSITION g = groups.GetHeadPosition(); g != nullptr;) {
        POSITION here = g;
        const CString name = groups.GetNext(g)->GetName();
        // A name listed twice is handled once, or its entries would be copied twice. Partitions A,
        // B, A with entries a1, b1, a2 give a1, a2, b1.
        if (ListedBefore(groups, here, name)) continue;
        for (POSITION pos = info->GetHeadPosition(); pos != nullptr; pos = info->GetNextCtrl(pos, 0)) {
            CPosDispInfo* entry = info->GetEntry(pos);
            if (entry->GetName() != name) continue;
            POSITION copy = sorted.InsertCtrl(entry->GetKind(), nullptr, 1);
            // The view has not been touched yet, so a failed insertion leaves its list as it was.
            if (copy == nullptr) return;
            sorted.GetEntry(copy)->Copy(entry);
            if (entry == current) newCurrent = copy;
        }
    }
    sorted.ClearCurrent();
    sorted.SetCurrentPos(newCurrent);
    info->Copy(&sorted);
}

void CPosMng::KeepVisibleState_F(CString name) {
    if (m_lock) return;
    CPosViewInfo* info = SelectView(POSVIEW_FIX);
    if (info == nullptr) return;
    for (POSITION pos = info->GetHeadPosition(); pos != nullptr; pos = info->GetNextCtrl(pos, 0)) {
        CPosDispInfo* entry = info->GetEntry(pos);
        if (entry->GetKind() != POSCTRL_GROUP || entry->GetName() != name) continue;
        const bool wasCurrent = info->GetCurrentPos() == pos;
        // The Fix pass works from the tail and drops earlier entries that overlap later ones, so
        // an entry moved to the end keeps its place. Inserting before removing means a failure
        // loses nothing.
        POSITION moved = info->InsertGroup(name, 1, nullptr, 1);
        if (moved == nullptr) return;
        info->GetEntry(moved)->Copy(entry);
        info->RemoveAt(pos);
        if (wasCurrent) info->SetCurrentPos(moved);
        // Leaves after the first match, as the loop's position has just been removed.
        return;
    }
}

int CPosMng::EditList(GroupList* groups, BYTE view) {
    if (m_lock || groups == nullptr) return 0;
    CPosViewInfo* info = SelectView(view);
    if (info == nullptr || !Editor()) return 0;
    CPosViewInfo copy;
    copy.Copy(info);
    // The editor works on a copy, so any answer but IDOK leaves the view unchanged.
    if (Editor()(copy, *groups) != IDOK) return 0;
    info->Copy(&copy);
    info->ClearCurrent();
    return 1;
}

// --- pagination and its results ---------------------------------------------------

int CPosMng::UpdateOutInfo(BYTE views) {
    if (m_lock) return 1;
    int result = 1;
    const BYTE mask = ViewMask(views);
    // Read before the passes and put back into all views at the end, so the current block survives
    // the recomputation.
    const int block = GetCurrentBlock();
    for (POSITION v = m_views.GetHeadPosition(); v != nullptr;) {
        CPosViewInfo* info = m_views.GetNext(v);
        if (!InMask(mask, info->GetMode())) continue;
        const int page = info->GetCurrentPage();
        info->UpdateOutInfo(nullptr);
        if (info->GetErrCode() != POSERR_NONE) {
            // Trimming lays the view out again and so can clear an overflow error. A list already
            // within the limit returns at once and keeps its error, such as a page footer placed
            // too high.
            info->RemoveOverInfo(POS_MAXENTRY);
            if (info->GetErrCode() != POSERR_NONE) {
                // A current partition that found no place is current no more.
                const CPosDispInfo* current = info->GetEntry(info->GetCurrentPos());
                if (current != nullptr && !info->GetLock() && current->GetKind() == POSCTRL_GROUP &&
                    current->GetPage() == 0)
                    info->ClearCurrent();
                result = 0;
            }
        }
        // The current page is only ever lowered: page 5 becomes 3 when three pages remain. After
        // an error it is left alone.
        if (info->GetErrCode() == POSERR_NONE && info->GetMaxPage() < page)
            info->SetCurrentPage(info->GetMaxPage());
    }
    SetCurrentBlock(block);
    return result;
}

int CPosMng::GetErrCode(BYTE view) {
    if (m_lock) return 0;
    CPosViewInfo* info = SelectView(view);
    return info != nullptr ? info->GetErrCode() : POSERR_MODE;
}

void CPosMng::RemoveOverInfo(BYTE view) {
    if (m_lock) return;
    if (CPosViewInfo* info = SelectView(view)) info->RemoveOverInfo(POS_MAXENTRY);
}

int CPosMng::GetMaxPage(BYTE view) {
    if (m_lock) return 1;
    CPosViewInfo* info = SelectView(view);
    return info != nullptr ? info->GetMaxPage() : 1;
}

// --- current page, entry and block ------------------------------------------------

int CPosMng::GetCurrentPage(BYTE view) {
    if (m_lock) return 1;
    CPosViewInfo* info = SelectView(view);
    // A missing view gives 0, unlike the 1 returned under lock, so callers can tell the two apart.
    return info != nullptr ? info->GetCurrentPage() : 0;
}

void CPosMng::SetCurrentPage(int page, BYTE view) {
    if (m_lock) return;
    if (CPosViewInfo* info = SelectView(view)) info->SetCurrentPage(page);
}

POSITION CPosMng::GetCurrentPos(BYTE view) {
    if (m_lock) return nullptr;
    CPosViewInfo* info = SelectView(view);
    return info != nullptr ? info->GetCurrentPos() : nullptr;
}

void CPosMng::SetCurrentPos(POSITION pos, BYTE view) {
    if (m_lock) return;
    if (CPosViewInfo* info = SelectView(view)) info->SetCurrentPos(pos);
}

int CPosMng::GetCurrentBlock() {
    if (m_lock) return 0;
    if (m_views.IsEmpty()) return -1;
    // The head view can speak for the others because SetCurrentBlock writes the same block to all
    // of them. With no views the result is -1, which differs from block 0.
    return m_views.GetHead()->GetCurrentBlock();
}

void CPosMng::SetCurrentBlock(int block) {
    if (m_lock) return;
    for (POSITION v = m_views.GetHeadPosition(); v != nullptr;) m_views.GetNext(v)->SetCurrentBlock(block);
}

void CPosMng::SetCurrentLock(int lock, BYTE view) {
    if (m_lock) return;
    // This lock belongs to the single view and is separate from m_lock; UpdateOutInfo does not
    // clear the current entry of a view locked this way.
    if (CPosViewInfo* info = SelectView(view)) info->SetLock(lock);
}

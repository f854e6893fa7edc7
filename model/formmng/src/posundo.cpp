// Undo, redo and side data of the layouts: images of a view's display list,
// restoring a view from one, the undo and redo records of every view, and
// one view written to and read from the form's side file.
#include <memory>

#include "cmnmessage.h"
#include "posmng.h"
#include "qivpsfio.h"

namespace {

// The longest run one item can stand for; a longer run goes on in a new item.
constexpr unsigned short kMaxRun = 0xFFFF;

bool InMask(BYTE mask, unsigned char mode) { return (mask & mode) != 0; }

bool SameRun(const CPosDispInfo* a, const CPosDispInfo* b) {
    return a->GetKind() == b->GetKind() && a->GetName() == b->GetName();
}

void DeleteTail(CPosViewInfo::RecList& records) { delete records.RemoveTail(); }

}  // namespace

// --- images of a view -----------------------------------------------------------

CPosCtrlList* CPosViewInfo::MakeImage() const {
    std::unique_ptr<CPosCtrlList> image;
    TRY {
        image.reset(plat::NewOrThrow<CPosCtrlList>());
        // Automatic entries neither go into the image nor end a run:
        // pagination inserts them again where they belong.
        const CPosDispInfo* run = nullptr;
        unsigned short length = 0;
        for (POSITION pos = m_list.GetHeadPosition(); pos != nullptr;) {
            const CPosDispInfo* entry = m_list.GetNext(pos);
            if (entry->IsAutoItem()) continue;
            if (run != nullptr && length < kMaxRun && SameRun(run, entry)) {
                ++length;
                continue;
            }
            if (run != nullptr) image->AddItem(run->GetKind(), run->GetName(), length);
            run = entry;
            length = 1;
        }
        if (run != nullptr) image->AddItem(run->GetKind(), run->GetName(), length);
    }
    CATCH(CMemoryException, e) {
        frMessageBox(2, 0);
        return nullptr;
    }
    END_CATCH
    image->SetCurrentIndex(GetIndex(m_current));
    image->SetCurrentPage(m_currentPage);
    image->SetCurrentBlock(m_currentBlock);
    return image.release();
}

void CPosViewInfo::RemoveFrom(POSITION pos) {
    while (pos != nullptr) {
        POSITION here = pos;
        m_list.GetNext(pos);
        Destroy(here);
    }
}

// The new entries are built behind the present ones, which go only once every
// run has yielded its entries: a restore that fails leaves the view as it was.
int CPosViewInfo::Restore(const CPosCtrlList& image) {
    const POSITION oldTail = m_list.GetTailPosition();
    const int oldCount = m_list.GetCount();
    const CPosCtrlList::ItemList& items = image.GetItemList();
    for (POSITION pos = items.GetHeadPosition(); pos != nullptr;) {
        CPosCtrlItem* item = items.GetNext(pos);
        if (item->GetCount() == 0 || InsertItem(item, nullptr, 1) == nullptr) {
            RemoveFrom(oldTail != nullptr ? GetNextCtrl(oldTail, 0) : m_list.GetHeadPosition());
            return 0;
        }
    }
    for (int i = 0; i < oldCount; ++i) Destroy(m_list.GetHeadPosition());
    m_current = nullptr;
    m_currentPage = 1;
    UpdateOutInfo(nullptr);
    SetCurrentPos(m_list.FindIndex(image.GetCurrentIndex()));
    SetCurrentBlock(image.GetCurrentBlock());
    SetCurrentPage(image.GetCurrentPage());
    return 1;
}

// --- undo and redo --------------------------------------------------------------

int CPosMng::Rec(BYTE views) {
    if (m_lock) return 0;
    const BYTE mask = ViewMask(views);
    int result = 1;
    for (POSITION v = m_views.GetHeadPosition(); v != nullptr;) {
        CPosViewInfo* info = m_views.GetNext(v);
        if (!InMask(mask, info->GetMode())) continue;
        std::unique_ptr<CPosCtrlList> image(info->MakeImage());
        if (image == nullptr) {
            result = 0;
            continue;
        }
        TRY {
            info->GetUndoList().AddTail(image.get());
            image.release();
        }
        CATCH(CMemoryException, e) {
            frMessageBox(2, 0);
            result = 0;
        }
        END_CATCH
    }
    return result;
}

int CPosMng::RecCancel(BYTE views, int restore) {
    if (m_lock) return 0;
    const BYTE mask = ViewMask(views);
    int result = 1;
    for (POSITION v = m_views.GetHeadPosition(); v != nullptr;) {
        CPosViewInfo* info = m_views.GetNext(v);
        if (!InMask(mask, info->GetMode())) continue;
        CPosViewInfo::RecList& undo = info->GetUndoList();
        if (undo.IsEmpty()) {
            result = 0;
            continue;
        }
        // The record closes the edit whatever the restore gives.
        if (restore && !info->Restore(*undo.GetTail())) result = 0;
        DeleteTail(undo);
    }
    return result;
}

// Moves one view a step back (from the undo to the redo records) or forward.
// When the image of the present cannot be kept or the restore fails, both
// lists and the view stay as they were.
int CPosMng::Step(CPosViewInfo* info, CPosViewInfo::RecList& from, CPosViewInfo::RecList& to) {
    if (from.IsEmpty()) return 0;
    std::unique_ptr<CPosCtrlList> present(info->MakeImage());
    if (present == nullptr) return 0;
    TRY {
        to.AddTail(present.get());
        present.release();
    }
    CATCH(CMemoryException, e) {
        frMessageBox(2, 0);
        return 0;
    }
    END_CATCH
    if (!info->Restore(*from.GetTail())) {
        DeleteTail(to);
        return 0;
    }
    DeleteTail(from);
    return 1;
}

int CPosMng::Undo(BYTE views) {
    if (m_lock) return 0;
    const BYTE mask = ViewMask(views);
    int result = 1;
    for (POSITION v = m_views.GetHeadPosition(); v != nullptr;) {
        CPosViewInfo* info = m_views.GetNext(v);
        if (InMask(mask, info->GetMode()) && !Step(info, info->GetUndoList(), info->GetRedoList()))
            result = 0;
    }
    return result;
}

int CPosMng::Redo(BYTE views) {
    if (m_lock) return 0;
    const BYTE mask = ViewMask(views);
    int result = 1;
    for (POSITION v = m_views.GetHeadPosition(); v != nullptr;) {
        CPosViewInfo* info = m_views.GetNext(v);
        if (InMask(mask, info->GetMode()) && !Step(info, info->GetRedoList(), info->GetUndoList()))
            result = 0;
    }
    return result;
}

void CPosMng::RemoveUndo(BYTE views) {
    if (m_lock) return;
    const BYTE mask = ViewMask(views);
    for (POSITION v = m_views.GetHeadPosition(); v != nullptr;) {
        CPosViewInfo* info = m_views.GetNext(v);
        if (InMask(mask, info->GetMode()) && !info->GetUndoList().IsEmpty())
            delete info->GetUndoList().RemoveHead();
    }
}

void CPosMng::RemoveRedo(BYTE views) {
    if (m_lock) return;
    const BYTE mask = ViewMask(views);
    for (POSITION v = m_views.GetHeadPosition(); v != nullptr;) {
        CPosViewInfo* info = m_views.GetNext(v);
        if (InMask(mask, info->GetMode()) && !info->GetRedoList().IsEmpty())
            delete info->GetRedoList().RemoveHead();
    }
}

// --- side data ------------------------------------------------------------------

int CPosMng::PSFSave(CPsfio* store, CString key, BYTE view) {
    if (m_lock) return 1;
    CPosViewInfo* info = SelectView(view);
    if (info == nullptr || store == nullptr) return 0;
    std::unique_ptr<CPosCtrlList> image(info->MakeImage());
    if (image == nullptr) return 0;
    return image->Save(store, key);
}

int CPosMng::PSFLoad(CPsfio* store, CString key, BYTE view) {
    if (m_lock) return 1;
    CPosViewInfo* info = SelectView(view);
    if (info == nullptr || store == nullptr) return 0;
    CPosCtrlList image;
    if (!image.Load(store, key)) return 0;
    return info->Restore(image);
}

// Item catalogue entries and their categories.
#include "itementry.h"

#include <memory>

#include "cmnmessage.h"
#include "plat/object.h"

CItemEntry::CItemEntry() { SetDefault(); }

// Delegating to the default constructor first means that a null source still gives a fully
// initialised entry.
CItemEntry::CItemEntry(const CItemEntry* source) : CItemEntry() {
    if (source != nullptr) *this = *source;
}

void CItemEntry::SetDefault() {
    m_itemName.Empty();
    m_kind = 0;
    m_length = 0;
    m_under0 = 0;
    m_textBox = 0;
    m_selectInfo.Empty();
    m_frame = CSize(0, 0);
    m_category.Empty();
    m_defined = 0;
}

CCategory::CCategory() { SetDefault(); }

// Makes a deep copy: each entry is duplicated, because both categories delete their own entries
// when destroyed.
CCategory::CCategory(CCategory* source) : CCategory() {
    if (source == nullptr) return;
    m_name = source->m_name;
    m_expanded = source->m_expanded;
    TRY {
        POSITION pos = source->m_entries.GetHeadPosition();
        while (pos != nullptr) {
            // Held until the list has it, so a failed AddTail frees it.
            std::unique_ptr<CItemEntry> copy(plat::NewOrThrow<CItemEntry>(source->m_entries.GetNext(pos)));
            m_entries.AddTail(copy.get());
            copy.release();
        }
    }
    CATCH(CMemoryException, e) {
        // When memory runs out the entries copied so far are dropped, so the category keeps its
        // name and state but has an empty list and no partial one.
        DeleteEntryList();
        frMessageBox(2, 0);
    }
    END_CATCH
}

CCategory::~CCategory() { DeleteEntryList(); }

void CCategory::SetDefault() {
    m_name.Empty();
    m_expanded = 0;
    m_entries.RemoveAll();
}

// The list holds plain pointers that the category owns. RemoveAll after the deletes leaves no
// dangling pointers, so a second call does nothing.
void CCategory::DeleteEntryList() {
    POSITION pos = m_entries.GetHeadPosition();
    while (pos != nullptr) delete m_entries.GetNext(pos);
    m_entries.RemoveAll();
}

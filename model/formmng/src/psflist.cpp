// Identity lists of side data and clipboard transfers.
#include "psflist.h"

#include "meditem.h"
#include "ovditem.h"
#include "ovdline.h"

namespace {

// The identity map gives each text to the last object added with it.
template <class T>
T* Owner(const CMapStringToPtr& ids, const CString& id) {
    // Null stands for an unknown text. The cast is valid only for the type whose pointer was put
    // into the map.
    void* found = nullptr;
    return ids.Lookup(id, found) ? static_cast<T*>(found) : nullptr;
}

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether every byte of id from 'from' on passes the test and there are at
// least 'least' of them. Only the text's own bytes are read.
template <class Test>
bool Tail(const CString& id, int from, int least, Test test) {
    // Also refuses a text shorter than from, as the difference is then negative. From 1 with least
    // 4, "G12AB" has four bytes left and goes on, "G12" has two and fails.
    const int length = id.GetLength();
    if (length - from < least) return false;
    for (int i = from; i < length; ++i) {
        if (!test(id[i])) return false;
    }
    return true;
}

}  // namespace

// The 10 is the block size by which the MFC list and map grow, not a limit on the items.
CPSFMedList::CPSFMedList() : m_items(10), m_ids(10) {}

CPSFMedList::~CPSFMedList() { RemoveAll(); }

void CPSFMedList::Add(CMedItem* item) {
    m_items.AddTail(item);
    // A second item with the same text takes over the map entry, while m_items keeps both.
    m_ids.SetAt(item->GetItemUID(), item);
}

void CPSFMedList::Add(CTypedPtrList<CPtrList, CMedItem*>* items) {
    if (items == nullptr) return;
    POSITION pos = items->GetHeadPosition();
    while (pos != nullptr) Add(items->GetNext(pos));
}

CString CPSFMedList::GetID(CMedItem* item) {
    if (item == nullptr) return CString();
    const CString id = item->GetItemUID();
    // Answers only for the item that GetPtr would find again. If A and B share "12" and B came
    // later, A gets an empty text and B gets "12".
    return Owner<CMedItem>(m_ids, id) == item ? id : CString();
}

CMedItem* CPSFMedList::GetPtr(CString id) { return Owner<CMedItem>(m_ids, id); }

// Forgets the pointers without deleting the items, which belong to others.
void CPSFMedList::RemoveAll() {
    m_items.RemoveAll();
    m_ids.RemoveAll();
}

CPSFOvdList::CPSFOvdList() : m_items(10), m_ids(10) {}

CPSFOvdList::~CPSFOvdList() { RemoveAll(); }

void CPSFOvdList::Add(COvdItem* item) {
    m_items.AddTail(item);
    m_ids.SetAt(item->GetItemUID(), item);
}

void CPSFOvdList::Add(CTypedPtrList<CPtrList, COvdItem*>* items) {
    if (items == nullptr) return;
    POSITION pos = items->GetHeadPosition();
    while (pos != nullptr) Add(items->GetNext(pos));
}

void CPSFOvdList::Add(CTypedPtrList<CPtrList, COvdItemGraph*>* items) {
    if (items == nullptr) return;
    // Each graph item passes through Add(COvdItem*), so the map holds COvdItem pointers, the type
    // Owner casts back to.
    POSITION pos = items->GetHeadPosition();
    while (pos != nullptr) Add(items->GetNext(pos));
}

CString CPSFOvdList::GetID(COvdItem* item) {
    if (item == nullptr) return CString();
    const CString id = item->GetItemUID();
    return Owner<COvdItem>(m_ids, id) == item ? id : CString();
}

COvdItem* CPSFOvdList::GetPtr(CString id) { return Owner<COvdItem>(m_ids, id); }

void CPSFOvdList::RemoveAll() {
    m_items.RemoveAll();
    m_ids.RemoveAll();
}

namespace qivmodel {

bool IsGroupID(const CString& id) { return id.GetLength() >= 1 && id[0] == 'G' && Tail(id, 1, 4, IsHex); }

bool IsSideDataID(const CString& id) {
    if (id.IsEmpty()) return false;
    if (IsDigit(id[0])) return Tail(id, 0, 1, IsDigit);
    // Stands before the one-letter prefixes: "OV1" passes here with one hex digit, but would fail
    // below because V is no hex digit.
    if (id.GetLength() >= 2 && id[0] == 'O' && id[1] == 'V') return Tail(id, 2, 1, IsHex);
    const char prefix = id[0];
    // These prefixes need four hex digits or more: "B001F" passes, "B1F" does not.
    return (prefix == 'B' || prefix == 'O' || prefix == 'G') && Tail(id, 1, 4, IsHex);
}

}  // namespace qivmodel

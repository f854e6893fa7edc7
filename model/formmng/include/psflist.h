// Identity lists of side data and clipboard transfers.
//
// Side data refers to objects by identity texts instead of pointers: form
// items "B%04X", partition ruled lines and frames "O%04X", overlay objects
// "OV%x", groups "G%04X". A list collects the objects of one transfer and
// answers both of its questions: the identity of an object when writing, the
// object of an identity when reading. The texts are the objects' own; the
// last object added with a text owns it, and an object whose text another
// took over has no identity in the list. The lists borrow the objects.
#pragma once

#include "plat/collections.h"
#include "plat/cstring.h"

class CMedItem;
class COvdItem;
class COvdItemGraph;

class CPSFMedList {
public:
    CPSFMedList();
    virtual ~CPSFMedList();
    CPSFMedList(const CPSFMedList&) = delete;
    CPSFMedList& operator=(const CPSFMedList&) = delete;

    void Add(CMedItem* item);
    void Add(CTypedPtrList<CPtrList, CMedItem*>* items);
    // The item's identity when the list gives that identity to this very
    // item, else an empty text.
    CString GetID(CMedItem* item);
    CMedItem* GetPtr(CString id);
    void RemoveAll();
    POSITION GetHeadPosition() const { return m_items.GetHeadPosition(); }
    CMedItem* GetNext(POSITION& pos) { return m_items.GetNext(pos); }
    int GetCount() const { return m_items.GetCount(); }

private:
    CTypedPtrList<CPtrList, CMedItem*> m_items;
    CMapStringToPtr m_ids;
};

class CPSFOvdList {
public:
    CPSFOvdList();
    virtual ~CPSFOvdList();
    CPSFOvdList(const CPSFOvdList&) = delete;
    CPSFOvdList& operator=(const CPSFOvdList&) = delete;

    void Add(COvdItem* item);
    void Add(CTypedPtrList<CPtrList, COvdItem*>* items);
    // The ruled lines and frames of a partition.
    void Add(CTypedPtrList<CPtrList, COvdItemGraph*>* items);
    CString GetID(COvdItem* item);
    COvdItem* GetPtr(CString id);
    void RemoveAll();
    POSITION GetHeadPosition() const { return m_items.GetHeadPosition(); }
    COvdItem* GetNext(POSITION& pos) { return m_items.GetNext(pos); }
    int GetCount() const { return m_items.GetCount(); }

private:
    CTypedPtrList<CPtrList, COvdItem*> m_items;
    CMapStringToPtr m_ids;
};

namespace qivmodel {

// Whether a text read from side data has the shape of an identity: "B",
// "O" or "G" with at least four hexadecimal digits, "OV" with at least one,
// or decimal digits alone (the numbering of clipboard transfers). Damaged
// side data is refused on this before any object is looked up.
bool IsSideDataID(const CString& id);
// The same for a group's key name: "G" with at least four hexadecimal
// digits.
bool IsGroupID(const CString& id);

}  // namespace qivmodel

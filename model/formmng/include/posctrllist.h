// The compact image of a view's display list: the entries the user placed
// (the layout's automatic entries are left out; pagination makes them again),
// compressed into runs of one kind and name, with the view's current entry,
// page and block. The designer's undo and redo of layouts keep such images,
// and the form's side file stores them, one text line per run.
#pragma once

#include "plat/collections.h"
#include "plat/cstring.h"
#include "plat/object.h"
#include "plat/types.h"

class CPsfio;

// Kinds of a display entry.
#define POSCTRL_GROUP 1
#define POSCTRL_BLOCK 3
#define POSCTRL_PAGE 4

// What an entry of a display list stands for: a partition (by name), a page
// break or a block break, with a repeat count (1 in a display list, the run
// length in a control list).
class CPosCtrlItem {
public:
    CPosCtrlItem() = default;
    virtual ~CPosCtrlItem() = default;
    CPosCtrlItem(const CPosCtrlItem&) = default;
    CPosCtrlItem& operator=(const CPosCtrlItem&) = default;

    unsigned char GetKind() const { return m_kind; }
    // Only partitions carry a name.
    void SetKind(unsigned char kind) {
        m_kind = kind;
        if (kind != POSCTRL_GROUP) m_name.Empty();
    }
    CString GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }
    unsigned short GetCount() const { return m_count; }
    void SetCount(unsigned short count) { m_count = count; }

private:
    unsigned char m_kind = 0;
    CString m_name;
    unsigned short m_count = 1;
};

class CPosCtrlList : public CObject {
    DECLARE_DYNAMIC(CPosCtrlList)
public:
    using ItemList = CTypedPtrList<CPtrList, CPosCtrlItem*>;

    CPosCtrlList() = default;
    ~CPosCtrlList() override;
    CPosCtrlList(const CPosCtrlList&) = delete;
    CPosCtrlList& operator=(const CPosCtrlList&) = delete;

    // The runs, in display order (owned).
    ItemList& GetItemList() { return m_items; }
    const ItemList& GetItemList() const { return m_items; }
    // Appends a run; throws the memory exception (nothing added).
    void AddItem(unsigned char kind, const CString& name, unsigned short count);
    void RemoveAll();

    // Index of the view's current entry in its whole display list, -1 for none.
    int GetCurrentIndex() const { return m_currentIndex; }
    void SetCurrentIndex(int index) { m_currentIndex = index; }
    int GetCurrentPage() const { return m_currentPage; }
    void SetCurrentPage(int page) { m_currentPage = page; }
    int GetCurrentBlock() const { return m_currentBlock; }
    void SetCurrentBlock(int block) { m_currentBlock = block; }

    // Side data under `key`: the runs as the text list "CtrlList", the page
    // as the int "Page". Save: 1 when the store confirms every write. Load
    // replaces the runs (index -1, block 0, page 0 when the store has none):
    // 1 when every line is a run and the store reports no failure; 0 when
    // "CtrlList" is missing or a line is damaged (the list is then empty).
    int Save(CPsfio* store, const CString& key) const;
    int Load(CPsfio* store, const CString& key);

    // One stored line: the kind in 2 and the count in 4 lower-case hex
    // digits, then the name of a partition ("010003Detail", "040001").
    static CString FormatLine(const CPosCtrlItem& item);
    // The run of a stored line; 0 for a line shorter than its six digits or
    // whose digits are not hexadecimal (the item is then unchanged).
    static int ParseLine(const CString& line, CPosCtrlItem& item);

private:
    ItemList m_items{10};
    int m_currentIndex = -1;
    int m_currentPage = 0;
    int m_currentBlock = 0;
};

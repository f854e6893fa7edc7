// Entries of the item catalogue: CItemEntry, a named template of a form item
// with the attributes the catalogue stores, and CCategory, a named,
// expandable group that owns its entries.
#pragma once

#include "plat/collections.h"
#include "plat/cstring.h"
#include "plat/geometry.h"
#include "plat/types.h"

class CItemEntry {
public:
    CItemEntry();
    CItemEntry(const CItemEntry& other) = default;
    explicit CItemEntry(const CItemEntry* source);
    CItemEntry& operator=(const CItemEntry& other) = default;
    virtual ~CItemEntry() = default;

    virtual void SetDefault();

    void SetItemName(CString v) { m_itemName = v; }
    CString GetItemName() const { return m_itemName; }
    void SetKind(int v) { m_kind = v; }
    int GetKind() const { return m_kind; }
    void SetLength(short v) { m_length = v; }
    short GetLength() const { return m_length; }
    void SetUnder0(BYTE v) { m_under0 = v; }
    BYTE GetUnder0() const { return m_under0; }
    void SetTextBox(int v) { m_textBox = v; }
    int IsTextBox() const { return m_textBox; }
    void SetSelectInfo(CString v) { m_selectInfo = v; }
    CString GetSelectInfo() const { return m_selectInfo; }
    void SetItmFrame(CSize& v) { m_frame = v; }
    CSize GetItmFrame() const { return m_frame; }
    void SetCategory(CString v) { m_category = v; }
    CString GetCategory() const { return m_category; }
    void SetDefined(int v) { m_defined = v; }
    int IsDefined() const { return m_defined; }

private:
    CString m_itemName;
    int m_kind;
    short m_length;
    BYTE m_under0;
    int m_textBox;
    CString m_selectInfo;
    CSize m_frame;
    CString m_category;
    int m_defined;
};

class CCategory {
public:
    CCategory();
    // Copies name, flag and a new copy of every entry; when memory runs out
    // it shows message 2 and keeps no entry.
    explicit CCategory(CCategory* source);
    CCategory(const CCategory&) = delete;
    CCategory& operator=(const CCategory&) = delete;
    virtual ~CCategory();

    // Empties name, flag and list without freeing entries (a new category's
    // list is empty).
    virtual void SetDefault();

    void SetName(CString v) { m_name = v; }
    CString GetName() const { return m_name; }
    void SetExpanded(int v) { m_expanded = v; }
    int IsExpanded() const { return m_expanded; }
    // The entries, owned by the category.
    CTypedPtrList<CPtrList, CItemEntry*>& GetEntryList() { return m_entries; }

protected:
    void DeleteEntryList();

private:
    CString m_name;
    int m_expanded;
    CTypedPtrList<CPtrList, CItemEntry*> m_entries{10};
};

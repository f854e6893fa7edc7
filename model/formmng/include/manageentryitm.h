// The item catalogue: ready-made field definitions, grouped in categories,
// from which the designer's palette places new items. It is read from the
// catalogue file "Rvlnwiz.ini" beside the program (the file the form wizard
// also reads and writes); the application reads it once and every document
// gets its own copy.
//
// File syntax: the keys of section "GROUP" name the categories, in order.
// Each category has a section of its own whose keys are the item names and
// whose values are a keyword and comma-separated fields:
//
//     [GROUP]
//     Customer=
//     [Customer]
//     Number=Numeric,8,0
//     Name=MText,40
//     Kind=Radio,Company
//
// Keywords the catalogue does not place (the wizard's "Text", "JText", ...)
// are passed over.
#pragma once

#include "itementry.h"
#include "plat/collections.h"
#include "plat/cstring.h"
#include "plat/object.h"
#include "plat/types.h"

class CManageEntryItm : public CObject {
    DECLARE_DYNAMIC(CManageEntryItm)
public:
    using CategoryList = CTypedPtrList<CPtrList, CCategory*>;

    CManageEntryItm() = default;
    ~CManageEntryItm() override;
    CManageEntryItm(const CManageEntryItm&) = delete;
    CManageEntryItm& operator=(const CManageEntryItm&) = delete;

    // Reads the catalogue file in the program's folder. 1 when no problem was
    // met; 0 otherwise, with the error text set to the first problem (a
    // missing file or one without categories empties the catalogue; an
    // unreadable item or an empty category leaves the rest loaded).
    int LoadFile();
    // The same from a catalogue file named by its path.
    int LoadFile(LPCSTR path);

    // Appends a copy of every category of `from` (with its entries) to `to`;
    // 1, also for none. On memory exhaustion `to` is emptied and the result is 0.
    int CopyCategoryList(CategoryList* from, CategoryList* to);
    // Deletes every category of the list.
    void DelCategoryList(CategoryList* list);
    // The entry of that name in the category of that name (both compared
    // exactly), or none.
    CItemEntry* SearchItem(CString item, CString category);

    CategoryList& GetCategoryList() { return m_categories; }
    CString GetErrorText() const { return m_errorText; }

protected:
    // Reads one category's section into the category; 0 only when memory ran out.
    int LoadFileItem(const char* category, CCategory* target, const char* path, int& first);
    // Reads one entry; 0 only when memory ran out.
    int CreateFileItem(const char* category, const char* item, CCategory* target, const char* path,
                       int& first);

private:
    CategoryList m_categories{10};  // owned
    CString m_errorText;
};

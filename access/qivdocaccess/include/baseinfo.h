// CBaseInfo: the catalogue of the form attributes that the form access
// object reports. Each attribute has an id (which selects its value rule), a
// category (the part of a form it describes) and an item-kind mask (the
// kinds of items it exists for). A base-info text file may give attributes a
// display name, an output format and a line-break flag (see
// docs/formats/base-info.md).
#pragma once

#include "plat/collections.h"
#include "plat/cstring.h"
#include "plat/object.h"

class CBaseEntry : public CObject {
public:
    CBaseEntry(int id, unsigned char category, unsigned long mask, unsigned long reserved, const CString& name)
        : m_id(id), m_category(category), m_mask(mask), m_reserved(reserved), m_dispName(name) {}
    ~CBaseEntry() override = default;

    int m_id;
    unsigned char m_category;
    unsigned long m_mask;
    unsigned long m_reserved;  // 0 in the built-in catalogue; never read
    CString m_dispName;
    CString m_format;  // applied to the value when not empty
    int m_charRet = 0;
};

class CBaseInfo : public CObject {
public:
    CBaseInfo();
    ~CBaseInfo() override;
    CBaseInfo(const CBaseInfo&) = delete;
    CBaseInfo& operator=(const CBaseInfo&) = delete;

    // Rebuilds the built-in catalogue; 0 when memory ran out.
    int Create();
    // Adjusts entries from a base-info file; 1 when read to its end.
    int LoadBaseInfo(const char* path);
    int Lookup(CString name, CObject*& entry);
    int IsBaseItem(CString name);
    int IsCharRet(CString name);
    int GetBaseName(CString name, CString& display);
    unsigned char GetCategory(CString name);  // 0xFF for an unknown name
    void GetBaseList(CStringList* list, unsigned char category);

    // One line of a base-info file, trimmed, against the selected entry (null:
    // none); gives the selection that follows the line.
    CBaseEntry* ApplyLine(CString line, CBaseEntry* selected);

protected:
    void CreateBase(int id, CString name, unsigned char category, unsigned long mask, unsigned long reserved);
    void RemoveAll();

private:
    CBaseEntry* Find(const CString& name);

    CMapStringToPtr m_map;
    CStringList m_names;
};

// Stand-ins of the initial-value store and the item catalogue until the
// designer dialogs and form management issues replace them.
#pragma once

#include "plat/cstring.h"
#include "plat/profile.h"
#include "registrydata.h"

// The initial-value store (replaced by the designer dialogs issue). Its
// dialog runners show one stand-in dialog; OK stores the entry "Changed"
// (a running count) in the section the dialog edits, Cancel nothing.
class CInitValue {
public:
    CInitValue() = default;
    CInitValue(const CInitValue&) = delete;
    CInitValue& operator=(const CInitValue&) = delete;
    void Load(CWinApp* app) { (void)app; ++m_nLoads; }
    void Save(CWinApp* app) { (void)app; ++m_nSaves; }
    void SetOvdType(BYTE type) {
        m_nOvdType = type;
        m_RegData.SetOvdType(type);
    }
    int GetGridUnit() const { return 1; }

    BOOL OnInitMedDes();
    BOOL OnInitItem();
    BOOL OnInitFloatLine();
    BOOL OnInitGraph();
    BOOL OnInitOvdString();
    BOOL OnInitPartition();
    BOOL OnInitGrid();
    BOOL OnInitItemColor();
    BOOL OnInitOvdColor();

    CRegistryData m_RegData;
    BYTE m_nOvdType = 0;
    int m_nLoads = 0;
    int m_nSaves = 0;
    int m_nChanges = 0;

private:
    // The stand-in dialog; on OK the section gets its "Changed" entry.
    BOOL RunDialog(const CString& section);
    // "Initial Value\" + the overlay prefix of the store's type + name.
    CString OvdSection(const char* name) const;
};

class CManageEntryItm {
public:
    // A test makes the load fail with an error text.
    static CString& NextError() {
        static CString error;
        return error;
    }
    BOOL LoadFile() {
        m_strError = NextError();
        return m_strError.IsEmpty();
    }
    CString m_strError;
};

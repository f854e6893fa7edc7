// Stand-ins of the initial-value store and the item catalogue until the
// designer dialogs and form management issues replace them.
#pragma once

#include "plat/cstring.h"
#include "plat/profile.h"

class CInitValue {
public:
    void Load(CWinApp* app) { (void)app; ++m_nLoads; }
    void Save(CWinApp* app) { (void)app; ++m_nSaves; }
    void SetOvdType(BYTE type) { m_nOvdType = type; }
    int GetGridUnit() const { return 1; }
    BYTE m_nOvdType = 0;
    int m_nLoads = 0;
    int m_nSaves = 0;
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

// qivdatadef: the data-definition editor the designer runs on a form's
// print script. A caller allocates QIVDATADEF_SIZE bytes, constructs the
// editor in them with ordinal 1, runs it with ordinal 3 on the script's path
// and destroys it with ordinal 2 before freeing the storage. The run is a
// modal dialog over the entries of [DATA FORMAT RH] and [DATA FORMAT]; OK
// after a change rewrites the script (beside and renamed, so a failed write
// leaves the old file whole) and the run returns 1; anything else returns 0
// and leaves the file byte for byte.
#pragma once

#include <string>
#include <vector>

#include "plat/dialog.h"

#define QIVDATADEF_SIZE 64

#define IDD_DATADEF 3300
#define IDC_DD_LIST 3301
#define IDC_DD_NAME 3302
#define IDC_DD_DEF 3303
#define IDC_DD_APPLY 3304

// Messages of the editor (its own table).
#define QIVDATADEF_MSG_READ 9501   // the script cannot be read
#define QIVDATADEF_MSG_WRITE 9502  // the script cannot be written

// The object as its callers see it: they reach it only through the ordinals.
class CQivDataDef {
public:
    CQivDataDef() = default;
    virtual ~CQivDataDef() = default;
    CQivDataDef(const CQivDataDef&) = delete;
    CQivDataDef& operator=(const CQivDataDef&) = delete;

    // 1 when the script was changed and written, else 0.
    virtual int Run(const char* scriptPath) = 0;
};

// One entry line of the two sections.
struct DataDefEntry {
    bool head = false;  // [DATA FORMAT RH]
    std::string line;   // Shift-JIS, as the script holds it
};

// The editor's dialog over a list of entries.
class CDataDefDlg : public CDialog {
public:
    explicit CDataDefDlg(std::vector<DataDefEntry> entries, CWnd* owner = nullptr);
    const std::vector<DataDefEntry>& Entries() const { return m_entries; }
    bool Changed() const { return m_changed; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void Fill(int select);
    void ShowSelected();
    // Takes the edited definition into the selected entry.
    void Apply();

    std::vector<DataDefEntry> m_entries;
    int m_shown = -1;  // the entry the edit fields show
    bool m_changed = false;
};

class CQivDataDefImpl : public CQivDataDef {
public:
    int Run(const char* scriptPath) override;
};

static_assert(sizeof(CQivDataDefImpl) <= QIVDATADEF_SIZE, "the caller's storage holds the object");

extern "C" {
// 1: constructs the editor in storage (QIVDATADEF_SIZE bytes); returns it.
CQivDataDef* qivdatadef_ordinal_1(void* storage);
// 3: runs it on the print script at scriptPath (a system path): 1 changed.
int qivdatadef_ordinal_3(CQivDataDef* editor, const char* scriptPath);
// 2: destroys it (the storage stays the caller's).
void qivdatadef_ordinal_2(CQivDataDef* editor);
}

using QivDataDefCreate = CQivDataDef* (*)(void*);
using QivDataDefRun = int (*)(CQivDataDef*, const char*);
using QivDataDefDestroy = void (*)(CQivDataDef*);

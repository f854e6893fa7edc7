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
#define IDC_DD_OPERATOR 3305   // the engine's operators, put into the definition
#define IDC_DD_FIELDTYPE 3306  // FIELDTYPE
#define IDC_DD_CODE 3307       // INDATACODE
#define IDC_DD_DELIMITER 3308  // DELIMITER
#define IDC_DD_PRINTER 3309    // PRTDRV of [PRINTER]
#define IDC_DD_CTRL_LIST 3310  // the lines of [CONTROL]
#define IDC_DD_CTRL_WORD 3311  // the engine's paragraph and statement words
#define IDC_DD_CTRL_REST 3312  // what follows the word
#define IDC_DD_CTRL_ADD 3313
#define IDC_DD_CTRL_CHANGE 3314
#define IDC_DD_CTRL_REMOVE 3315
#define IDC_DD_CTRL_UP 3316
#define IDC_DD_CTRL_DOWN 3317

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

// One entry line of the two data-format sections.
struct DataDefEntry {
    bool head = false;  // [DATA FORMAT RH]
    std::string line;   // Shift-JIS, as the script holds it
    bool operator==(const DataDefEntry&) const = default;
};

// What the editor edits of a script (texts in Shift-JIS; an empty setting
// is one the script does not give).
struct DataDefScript {
    std::string fieldType, code, delimiter, printer;
    std::vector<DataDefEntry> entries;
    std::vector<std::string> control;
    bool operator==(const DataDefScript&) const = default;
};

// The settings of an open script (a qivscript handle).
DataDefScript ReadDataDef(int script);
// Writes into an open script what changed from `before` to `after`: a
// changed entry in its own line (the section's other lines, comments
// included, stay), a changed setting in its key, a changed control section
// anew. False when a write was refused.
bool WriteDataDef(int script, const DataDefScript& before, const DataDefScript& after);
// The script at `path` with the changes, as the engine's script reader reads
// it (on a private copy): true when it reads, false after the engine's
// message.
bool CheckDataDef(const char* path, const DataDefScript& before, const DataDefScript& after);

// The editor's dialog. Every change is checked by the engine's script
// reader before it is taken: a refused one is the engine's message and the
// dialog keeps what it had.
class CDataDefDlg : public CDialog {
public:
    CDataDefDlg(std::string path, DataDefScript script, CWnd* owner = nullptr);
    const DataDefScript& Script() const { return m_script; }
    bool Changed() const { return !(m_script == m_before); }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void Fill(int select);
    void ShowSelected();
    void FillControl(int select);
    void ShowControl();
    // Takes the edited definition into the selected entry.
    bool Apply();
    void PutOperator();
    // The settings as the boxes show them.
    void TakeSettings(DataDefScript& script) const;
    void EditControl(int command);
    // Takes `next` when the engine's reader reads the script with it.
    bool Take(const DataDefScript& next);

    std::string m_path;
    DataDefScript m_before, m_script;
    int m_shown = -1;  // the entry the edit fields show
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

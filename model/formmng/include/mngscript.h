// CMngScript: the printer-related settings of a form that live in its print
// script (".qiv" beside the definition): paper size, orientation, paper
// source, print side, paper kind, printer paper name, pre-print and compact
// printing.
//
// The class never touches the script's text: every access goes through
// qivscript by section and key number (or by key name with key number 0),
// and qivscript alone maps those numbers to the names in the file. The form
// item manager reads the settings when it merges a form with its script,
// writes them back on save, renames the item-named keys of renamed fields
// and clears the data part of the script for a new form.
#pragma once

#include "plat/cstring.h"
#include "plat/geometry.h"
#include "plat/object.h"
#include "plat/types.h"

// The form constants record of the definition (1024 bytes); this class reads
// only a few of its bytes (59, 60, 61, 71 and 97), through their offsets.
struct tagmedConst;

class CMngScript : public CObject {
public:
    CMngScript();
    // An open script is not closed here: its owner closes it.
    ~CMngScript() override = default;

    CString GetScriptFileName() const { return m_scriptFileName; }
    void SetScriptFileName(CString value) { m_scriptFileName = value; }
    int GetScriptPsize() const { return m_scriptPsize; }
    void SetScriptPsize(int value) { m_scriptPsize = value; }
    int GetScriptOrient() const { return m_scriptOrient; }
    void SetScriptOrient(int value) { m_scriptOrient = value; }
    int GetScriptHopper() const { return m_scriptHopper; }
    void SetScriptHopper(int value) { m_scriptHopper = value; }
    int GetScriptPrintside() const { return m_scriptPrintside; }
    void SetScriptPrintside(int value) { m_scriptPrintside = value; }
    int GetScriptPkind() const { return m_scriptPkind; }
    void SetScriptPkind(int value) { m_scriptPkind = value; }
    CString GetScriptPrtname() const { return m_scriptPrtname; }
    void SetScriptPrtname(CString value) { m_scriptPrtname = value; }
    int GetScriptPreprt() const { return m_scriptPreprt; }
    void SetScriptPreprt(int value) { m_scriptPreprt = value; }
    int GetScriptCmpctPrt() const { return m_scriptCmpctPrt; }
    void SetScriptCmpctPrt(int value) { m_scriptCmpctPrt = value; }
    int GetScriptCmpctType() const { return m_scriptCmpctType; }
    void SetScriptCmpctType(int value) { m_scriptCmpctType = value; }
    int GetCrtbyRec() const { return m_crtbyRec; }
    void SetCrtbyRec(int value) { m_crtbyRec = value; }

    // 1 when the script is open (already, or now); 0 when it cannot be opened.
    int OpenScriptFile();
    // Closes the open script, without writing when discard is 1 and writing
    // the changes otherwise. 1 when nothing was open or the close succeeded.
    int CloseScriptFile(int discard);

    // Reads the settings of the script at path. With fromOldKeys 0 the paper
    // size and orientation come from the form constants and the current keys;
    // with 1 from the script's older keys. lineMode receives the script's
    // "L"/"U" setting (0 or 1) and position its print position in internal
    // units; a value the script does not give is left as the caller set it,
    // so a caller that must tell "not given" apart presets -1.
    // 1 when read, 0 when the script cannot be opened.
    int GetScriptData(CString path, int fromOldKeys, tagmedConst* consts, int& lineMode, CPoint& position);
    // Writes the settings. With openHere non-zero the script is opened and
    // closed here; with 0 the caller opened it and closes it. 1 when every
    // value was written.
    int SetScriptData(int openHere);
    // Gives the item-named keys of oldName in the data sections the name
    // newName, replacing any keys of that name. 1 on success.
    int RenameScriptData(CString newName, CString oldName, int openHere);
    // Clears the data part of the script for a new form: the input settings,
    // the field sections (kept for a form created from records), the
    // paragraphs and the database sections. 1 when done.
    int ResetScriptData();
    // Copies the settings (the created-from-records flag excepted), for undo.
    void CopyScript(CMngScript* source);

private:
    int ReadKey(int section, int key, const char* name, int size, int kind, CString& value) const;
    int WriteKey(int section, int key, const char* name, const char* value, DWORD flags = 0) const;
    int DeleteKeyIfPresent(int section, int key, const char* name = nullptr) const;
    void ReadPaper(int fromOldKeys, const CString& mapName);
    void ReadPosition(CPoint& position) const;
    int WritePaper(const CString& paper) const;
    int FinishWrite(int openHere, int ok);

    CString m_scriptFileName;
    int m_scriptHandle = -1;
    int m_scriptPsize = -1;
    int m_scriptOrient = -1;
    int m_scriptHopper = -1;
    int m_scriptPrintside = -1;
    int m_scriptPkind = -1;
    CString m_scriptPrtname;
    int m_scriptPreprt = 0;
    int m_scriptCmpctPrt = 0;
    int m_scriptCmpctType = -1;
    int m_crtbyRec = 0;
};

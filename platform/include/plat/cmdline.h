// The program's command line as the application framework reads it.
//
// CWinApp::ParseCommandLine splits the command line into parameters and
// hands each to ParseParam: a switch (a parameter that begins with '/' or
// '-') without its lead character, with bFlag TRUE, any other parameter
// with bFlag FALSE; bLast marks the last one. The switches of the
// framework: /dde (started to run a request), /p (print the file), /pt
// (print it to a named printer), /nologo (no splash window), /Embedding and
// /Automation. The first plain parameter is the file name.
#pragma once

#include "plat/cstring.h"
#include "plat/object.h"

class CCommandLineInfo : public CObject {
public:
    enum { FileNew, FileOpen, FilePrint, FilePrintTo, FileDDE, AppUnregister, FileNothing = -1 };

    CCommandLineInfo() = default;
    ~CCommandLineInfo() override = default;

    // One parameter; the default reads the framework's switches and the file name.
    virtual void ParseParam(const TCHAR* pszParam, BOOL bFlag, BOOL bLast);

    BOOL m_bShowSplash = TRUE;
    BOOL m_bRunEmbedded = FALSE;
    BOOL m_bRunAutomated = FALSE;
    int m_nShellCommand = FileNew;
    CString m_strFileName;
    CString m_strPrinterName;
    CString m_strDriverName;
    CString m_strPortName;

protected:
    void ParseParamFlag(const char* pszParam);
    void ParseParamNotFlag(const TCHAR* pszParam);
    void ParseLast(BOOL bLast);
};

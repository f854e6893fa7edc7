// The program's command line as the application framework reads it.
//
// CWinApp::ParseCommandLine splits the command line (the desktop's arguments,
// UTF-8) into parameters and hands each to ParseParam in Shift-JIS, with
// every '/' turned into '\': a switch (a parameter that begins with '-')
// without its '-', with bFlag TRUE, any other parameter with bFlag FALSE;
// bLast marks the last one. A '/' never starts a switch, as paths begin with
// it. A parameter Shift-JIS cannot hold ends the parsing with the numbered
// message QIV_MSG_BAD_ARGUMENT (the parameter as argument), the shell
// command FileNothing and m_bBadArgument set; ProcessShellCommand then fails.
// The switches of the framework: -dde (started to run a request), -p (print
// the file), -pt (print it to a named printer), -nologo (no splash window),
// -Embedding and -Automation. The first plain parameter is the file name.
#pragma once

#include "plat/cstring.h"
#include "plat/object.h"

// The number of the message shown for a command-line parameter that has no
// Shift-JIS spelling; the program's own message table holds its text.
#define QIV_MSG_BAD_ARGUMENT 7091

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
    BOOL m_bBadArgument = FALSE;  // a parameter could not be read: the start ends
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

// CCommandLineInfo: the framework's switches and the file name.
#include <cstring>

#include "plat/cmdline.h"

void CCommandLineInfo::ParseParam(const TCHAR* pszParam, BOOL bFlag, BOOL bLast) {
    if (bFlag)
        ParseParamFlag(pszParam);
    else
        ParseParamNotFlag(pszParam);
    // This comes after the parameter is stored, so that the last one counts too: a lone a.txt is
    // already the file name here.
    ParseLast(bLast);
}

// Names match whole and in any letter case; a null parameter counts as empty text, an unknown
// switch changes nothing, and a later command replaces an earlier one.
void CCommandLineInfo::ParseParamFlag(const char* pszParam) {
    CString param = pszParam ? pszParam : "";
    if (param.CompareNoCase("pt") == 0) {
        m_nShellCommand = FilePrintTo;
    } else if (param.CompareNoCase("p") == 0) {
        m_nShellCommand = FilePrint;
    } else if (param.CompareNoCase("dde") == 0) {
        m_nShellCommand = FileDDE;
    } else if (param.CompareNoCase("nologo") == 0) {
        m_bShowSplash = FALSE;
    } else if (param.CompareNoCase("Embedding") == 0) {
        // The shell command is left as it was, so a file name can still turn FileNew into
        // FileOpen.
        m_bRunEmbedded = TRUE;
        m_bShowSplash = FALSE;
    } else if (param.CompareNoCase("Automation") == 0) {
        m_bRunAutomated = TRUE;
        m_bShowSplash = FALSE;
    } else if (param.CompareNoCase("Unregister") == 0 || param.CompareNoCase("Unregserver") == 0) {
        m_nShellCommand = AppUnregister;
    }
}

void CCommandLineInfo::ParseParamNotFlag(const TCHAR* pszParam) {
    // The first plain parameter is the file; print-to takes printer, driver and port after it.
    if (m_strFileName.IsEmpty()) {
        m_strFileName = pszParam;
    } else if (m_nShellCommand == FilePrintTo && m_strPrinterName.IsEmpty()) {
        // The pt switch must come first: in "a.txt P" followed by pt, P is dropped.
        m_strPrinterName = pszParam;
    } else if (m_nShellCommand == FilePrintTo && m_strDriverName.IsEmpty()) {
        m_strDriverName = pszParam;
    } else if (m_nShellCommand == FilePrintTo && m_strPortName.IsEmpty()) {
        m_strPortName = pszParam;
    }
}

// Waits for the last parameter because a switch may follow the name: a.txt and then p ends as
// FilePrint.
void CCommandLineInfo::ParseLast(BOOL bLast) {
    // A file name without a command opens the file.
    if (bLast && m_nShellCommand == FileNew && !m_strFileName.IsEmpty()) m_nShellCommand = FileOpen;
}

// The control's engine driver: turns the control's properties into the
// engine's argument vector, binds the engine by name at run time and calls it
// with a mode and a call record.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "plat/cstring.h"
#include "plat/types.h"
#include "qivctrlprops.h"

struct QivCallRecord;

class CQivCtrl {
public:
    enum Mode { ModePrint = 0, ModePageCount = 1, ModePreview = 2 };
    enum Res {
        ResScript, ResData, ResForm, ResOverlay, ResFaxRcv, ResEmailRcv, ResPrintEnv, ResJobEnv,
        ResStreamEnv, ResFaxEnv, ResPdfEnv, ResIn0, ResTbqFaxRcv, ResPdfDocEnv, ResCount
    };
    // The engine's entry: qivmain5020(argc, argv, mode, record).
    using EntryFn = int (*)(int, char**, int, QivCallRecord*);

    explicit CQivCtrl(HWND owner = nullptr);
    ~CQivCtrl();
    CQivCtrl(const CQivCtrl&) = delete;
    CQivCtrl& operator=(const CQivCtrl&) = delete;

    void SetParentWnd(HWND owner) { m_hOwner = owner; }
    // The properties the options read (the control copies them before a run).
    CQivCtrlProps& Props() { return m_props; }

    // Works out the resource folder and the resource paths of a run, completing
    // the form definition and the data file from the print script; 0.
    int Init(short skipMetafile);
    void FormatFileMng();
    // The preview's metafile name: the private temporary folder, "PRM", the
    // process id and the owner window as eight hexadecimal digits, ".emf".
    // The file is reserved there, exclusively and readable by its owner only.
    void ScriptFileMng();
    void ClearQIVFile();
    // Removes the preview's metafile (a file already gone is no error).
    void DeleteMetafile();

    // A host or test may hand the engine's entry over itself instead of
    // having it bound by name; null returns to the library.
    static void SetEntryOverride(EntryFn entry);

    int PageCount();
    long Preview();
    long PrintOut();
    int CallQIV(int kind);
    int QivCmd(int mode, const CString& dataFile, const CString& printer, const char* extra,
               const CString& script, const CString& form, long startPage, long endPage,
               short copies);

    // The argument vector QivCmd sends, entry 0 "qiv" first, no terminator;
    // empty when the run is refused before the engine is called.
    std::vector<CString> BuildVector(int mode, const CString& dataFile, const CString& printer,
                                     const CString& script, const CString& form, long startPage,
                                     long endPage, short copies) const;
    // The engine mode a run mode is sent as.
    int EngineMode(int mode) const;

    // Run parameters the run methods set directly.
    CString m_strPrinterName;
    CString m_strScriptFile;
    CString m_strFormatFile;
    CString m_strDataFile;
    long m_lStartPage = 1;
    long m_lEndPage = 1;
    short m_nCopies = 1;
    BOOL m_bCollate = FALSE;
    BOOL m_bJobDeterrent = FALSE;
    int m_nMsgBox = 1;
    int m_nFormGiven = 0;
    int m_nOverlayGiven = 0;
    std::array<CString, ResCount> m_resPath;
    CString m_strMetafile;         // system path, for the engine
    std::string m_nativeMetafile;  // the same file for our own calls
    CString m_strAssetsDir;  // the resource folder as Init resolved it
    std::array<int32_t, 8> m_pages{};
    int m_nLastPageCount = 1;

private:
    bool BindEngine();
    // After a preview run: whether the renderer wrote the page into the
    // metafile.
    bool PreviewPageToMetafile();

    CQivCtrlProps m_props;
    HWND m_hOwner = nullptr;
    HMODULE m_hEngine = nullptr;
    EntryFn m_pEntry = nullptr;
};

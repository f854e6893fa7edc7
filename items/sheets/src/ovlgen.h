// The conversion of the underlay picture into an overlay file through the
// recognition library, which is loaded by name and driven in a fixed order:
// init, table, result, text recognition (on a worker thread while this
// thread pumps its messages), convert, text end, end. Its error codes
// become numbered messages; a missing library converts nothing and says
// nothing.
#pragma once

#include "plat/cstring.h"
#include "plat/gdi.h"
#include "plat/kernel.h"
#include "qivocr.h"

class CWnd;

// Error codes of a conversion (SetErrCode).
#define OVLGEN_ERR_CANCELLED 1L        // the user cancelled: no message
#define OVLGEN_ERR_NOMEMORY 0x10004L
#define OVLGEN_ERR_NOBITS 0x10005L
#define OVLGEN_ERR_OUTSIDE 0x10006L    // the picture lies wholly off the form
#define OVLGEN_ERR_TOOLARGE 0x10007L   // sizes beyond the image record's fields
#define OVLGEN_ERR_LIBRARY 0x1000aL    // a library call failed; detail its result
#define OVLGEN_ERR_BITMAP 0x1000bL     // no one-bit bitmap

namespace qivitems {
// The library the conversion loads; null restores QIVOCR_LIBRARY_NAME. For
// tests, which load a double of their own or none.
void SetOcrLibraryName(const char* name);
}  // namespace qivitems

class COvlGen {
public:
    COvlGen();
    virtual ~COvlGen();
    COvlGen(const COvlGen&) = delete;
    COvlGen& operator=(const COvlGen&) = delete;

    CWnd* m_pOwner = nullptr;
    CString m_strResultPath;  // the overlay file the library wrote
    long m_lErrCode = 0;
    unsigned long m_ulErrDetail = 0;
    HGLOBAL m_hBits = nullptr;     // copy of the bitmap's rows
    HGLOBAL m_hPicture = nullptr;  // the prepared picture
    HGLOBAL m_hLines = nullptr;    // the three result lists
    HGLOBAL m_hBoxes = nullptr;
    HGLOBAL m_hTables = nullptr;
    unsigned short m_usShade = 0;
    unsigned short m_usRadius = 0;
    int m_bShowScreen = 0;
    int m_bConvertText = 0;
    CString m_strFileName;  // the underlay's file
    HMODULE m_hModule = nullptr;
    PFN_SEL_cvt_qov5 m_pfnCvtQov5 = nullptr;
    PFN_SEL_ocr_result m_pfnResult = nullptr;
    PFN_SEL_ocr_end m_pfnEnd = nullptr;
    PFN_SEL_ocr_table m_pfnTable = nullptr;
    PFN_SEL_ocr_init m_pfnInit = nullptr;
    PFN_SEL_cvt_qov5ex m_pfnCvtQov5ex = nullptr;
    PFN_SEL_ocr_textrst m_pfnTextRst = nullptr;
    PFN_SEL_ocr_textend m_pfnTextEnd = nullptr;

    // x, y: the underlay's position in 1/1440 inch. 1 with the result file
    // in m_strResultPath; 0 otherwise (after its message, if any).
    int MakeOvlGen(CBitmap* bitmap, int resolution, long x, long y);
    int MakeOvlGenSub(CBitmap* bitmap, int resolution, long x, long y);
    void ReleaseMem();
    void ErrCodeMsg();
    void SetErrCode(long code, unsigned long detail = 0);
    // The message ErrCodeMsg shows for a code and detail, 0 for none.
    static UINT MessageFor(long code, unsigned long detail);

private:
    int Fail(long code, unsigned long detail = 0);
    int RecogniseText(const tagOCRIMAGE& image, QIVOCRTEXT& text);
    BOOL MakeResultFile();
    void RemoveResultFile();
};

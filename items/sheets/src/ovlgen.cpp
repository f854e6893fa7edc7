// Driving the recognition library.
#include "ovlgen.h"

#include <cstring>
#include <string>

#include "cmnmessage.h"
#include "ovlprep.h"
#include "plat/msg.h"
#include "plat/msgseam.h"
#include "plat/profile.h"
#include "plat/winapp.h"
#include "plat/wnd.h"

namespace {

std::string& LibraryName() {
    static std::string name = QIVOCR_LIBRARY_NAME;
    return name;
}

// What the worker thread and the waiting thread share: the one block, written
// by the worker before it ends and read after the wait.
struct OvlGenThreadParam {
    PFN_SEL_ocr_textrst proc;
    tagOCRIMAGE image;
    QIVOCRTEXT text;
    int showScreen;
    int result;
};

DWORD WINAPI OvlGenThreadProc(LPVOID param) {
    auto* p = static_cast<OvlGenThreadParam*>(param);
    p->result = p->proc(p->image, &p->text, p->showScreen);
    return 1;
}

int Low16(int result) { return result & 0xFFFF; }

template <class T>
bool Lookup(HMODULE module, const char* name, T& out) {
    out = reinterpret_cast<T>(GetProcAddress(module, name));
    return out != nullptr;
}

}  // namespace

namespace qivitems {
void SetOcrLibraryName(const char* name) { LibraryName() = name ? name : QIVOCR_LIBRARY_NAME; }
}  // namespace qivitems

COvlGen::COvlGen() {
    m_hModule = LoadLibraryA(LibraryName().c_str());
    if (m_hModule == nullptr) return;
    bool all = Lookup(m_hModule, "SEL_cvt_qov5", m_pfnCvtQov5) && Lookup(m_hModule, "SEL_ocr_result", m_pfnResult) &&
               Lookup(m_hModule, "SEL_ocr_end", m_pfnEnd) && Lookup(m_hModule, "SEL_ocr_table", m_pfnTable) &&
               Lookup(m_hModule, "SEL_ocr_init", m_pfnInit) && Lookup(m_hModule, "SEL_cvt_qov5ex", m_pfnCvtQov5ex) &&
               Lookup(m_hModule, "SEL_ocr_textrst", m_pfnTextRst) &&
               Lookup(m_hModule, "SEL_ocr_textend", m_pfnTextEnd);
    if (!all) {
        FreeLibrary(m_hModule);
        m_hModule = nullptr;
    }
}

COvlGen::~COvlGen() {
    ReleaseMem();
    if (m_hModule) FreeLibrary(m_hModule);
}

void COvlGen::SetErrCode(long code, unsigned long detail) {
    m_lErrCode = code;
    m_ulErrDetail = detail;
}

int COvlGen::Fail(long code, unsigned long detail) {
    SetErrCode(code, detail);
    return 0;
}

void COvlGen::ReleaseMem() {
    for (HGLOBAL* block : {&m_hBits, &m_hPicture, &m_hLines, &m_hBoxes, &m_hTables}) {
        if (*block == nullptr) continue;
        GlobalUnlock(*block);
        GlobalFree(*block);
        *block = nullptr;
    }
}

UINT COvlGen::MessageFor(long code, unsigned long detail) {
    switch (code) {
    case OVLGEN_ERR_CANCELLED: return 0;
    case OVLGEN_ERR_NOMEMORY: return 2;
    case OVLGEN_ERR_OUTSIDE: return 3506;
    case OVLGEN_ERR_BITMAP: return 3505;
    case OVLGEN_ERR_LIBRARY:
        switch (detail & 0xFFFF) {
        case 1: return 2;
        case 3: return 3508;
        case 8: return 3505;
        case 9: return 3506;
        case 16: return 3509;
        case 17: return 3510;
        default: return 3507;
        }
    default: return 3507;
    }
}

void COvlGen::ErrCodeMsg() {
    if (UINT message = MessageFor(m_lErrCode, m_ulErrDetail)) frMessageBox(message, 0);
}

int COvlGen::MakeOvlGen(CBitmap* bitmap, int resolution, long x, long y) {
    if (m_hModule == nullptr) {
        plat::msgseam::Log("qivocr: the recognition library is not loaded; nothing is converted");
        return 0;
    }
    int result = MakeOvlGenSub(bitmap, resolution, -x, -y);
    ReleaseMem();
    if (result != 1) ErrCodeMsg();
    return result;
}

BOOL COvlGen::MakeResultFile() {
    // The process's own temporary folder; the file is made there exclusively
    // (mode 0600) and kept for the library to overwrite, so that no other
    // process can take its name in between.
    std::string folder;
    if (plat::PrivateTempFolder().empty() || !plat::FromNativePath(plat::PrivateTempFolder(), folder)) return FALSE;
    char path[MAX_PATH + 16] = {};
    if (GetTempFileNameA(folder.c_str(), "OVG", 0, path) == 0) return FALSE;
    m_strResultPath = path;
    return TRUE;
}

void COvlGen::RemoveResultFile() {
    if (!m_strResultPath.IsEmpty()) DeleteFileA(m_strResultPath);
    m_strResultPath.Empty();
}

int COvlGen::RecogniseText(const tagOCRIMAGE& image, QIVOCRTEXT& text) {
    OvlGenThreadParam param{m_pfnTextRst, image, nullptr, m_bShowScreen, 0};
    CWnd* main = AfxGetMainWnd();
    if (main && main->m_hWnd) main->EnableWindow(FALSE);
    HANDLE thread = CreateThread(nullptr, 0, OvlGenThreadProc, &param, CREATE_SUSPENDED, nullptr);
    if (thread == nullptr) {
        if (main && main->m_hWnd) main->EnableWindow(TRUE);
        return -1;
    }
    ResumeThread(thread);
    // Waits with a short time-out rather than none, so that an idle queue
    // does not spin; pending messages are dispatched between the tests.
    CWinApp* app = AfxGetApp();
    while (WaitForSingleObject(thread, 10) == WAIT_TIMEOUT) {
        MSG msg;
        bool quit = false;
        while (!quit && PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
            if (app) quit = !app->PumpMessage();
            else plat::wnd::PumpMessages();
        }
    }
    DWORD exitCode = 0;
    GetExitCodeThread(thread, &exitCode);
    CloseHandle(thread);
    if (main && main->m_hWnd) main->EnableWindow(TRUE);
    text = param.text;
    return param.result;
}

int COvlGen::MakeOvlGenSub(CBitmap* bitmap, int resolution, long x, long y) {
    BITMAP bm{};
    if (bitmap == nullptr || !bitmap->GetBitmap(&bm) || bm.bmPlanes != 1 || bm.bmBitsPixel != 1)
        return Fail(OVLGEN_ERR_BITMAP);
    SetErrCode(0, 0);
    qivitems::OcrPicturePlan plan;
    switch (qivitems::PlanOcrPicture(bm.bmWidth, bm.bmHeight, resolution, x, y, plan)) {
    case qivitems::kOcrPlanOutside: return Fail(OVLGEN_ERR_OUTSIDE);
    case qivitems::kOcrPlanTooLarge: return Fail(OVLGEN_ERR_TOOLARGE);
    default: break;
    }
    const size_t bitsSize = static_cast<size_t>(bm.bmWidthBytes) * static_cast<size_t>(bm.bmHeight);
    m_hBits = GlobalAlloc(GMEM_MOVEABLE, bitsSize);
    if (m_hBits == nullptr) return Fail(OVLGEN_ERR_NOMEMORY, GetLastError());
    auto* bits = static_cast<uint8_t*>(GlobalLock(m_hBits));
    if (bits == nullptr || bitmap->GetBitmapBits(static_cast<DWORD>(bitsSize), bits) == 0)
        return Fail(OVLGEN_ERR_NOBITS);
    m_hPicture = GlobalAlloc(GMEM_MOVEABLE, plan.blockSize);
    auto* picture = m_hPicture ? static_cast<uint8_t*>(GlobalLock(m_hPicture)) : nullptr;
    if (picture == nullptr) return Fail(OVLGEN_ERR_NOMEMORY, GetLastError());
    qivitems::FillOcrPicture(bits, bm.bmWidthBytes, bm.bmWidth, bm.bmHeight, plan, picture);
    tagOCRIMAGE image{};
    image.width = static_cast<uint16_t>(plan.width);
    image.height = image.rows = static_cast<uint16_t>(plan.height);
    image.bytesPerRow = static_cast<uint16_t>(plan.bytesPerRow);
    image.resolution = static_cast<uint16_t>(plan.resolution);
    image.bits = picture;

    if (int rc = m_pfnInit(); rc != 0) return Fail(OVLGEN_ERR_LIBRARY, static_cast<unsigned long>(rc));
    tagOCRCOUNT count{};
    tagOCRRESULT lists{};
    int rc = m_pfnTable(image, &count);
    if (rc != 0 && Low16(rc) != QIVOCR_NOTABLE) {
        m_pfnEnd();
        return Fail(OVLGEN_ERR_LIBRARY, static_cast<unsigned long>(rc));
    }
    if (rc == 0) {
        // Blocks of at least one byte, so that an empty list has an address.
        m_hLines = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size_t{count.lines} * QIVOCR_LINE_SIZE + 1);
        m_hBoxes = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size_t{count.boxes} * QIVOCR_BOX_SIZE + 1);
        m_hTables = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size_t{count.tables} * QIVOCR_TABLE_SIZE + 1);
        if (!m_hLines || !m_hBoxes || !m_hTables) {
            m_pfnEnd();
            return Fail(OVLGEN_ERR_NOMEMORY, GetLastError());
        }
        lists.lines = {GlobalLock(m_hLines), count.lines, 0};
        lists.boxes = {GlobalLock(m_hBoxes), count.boxes, 0};
        lists.tables = {GlobalLock(m_hTables), count.tables, 0};
        if (int r = m_pfnResult(&lists); r != 0) {
            m_pfnEnd();
            return Fail(OVLGEN_ERR_LIBRARY, static_cast<unsigned long>(r));
        }
    } else {
        count = tagOCRCOUNT{};
    }

    QIVOCRTEXT text = nullptr;
    if (m_bConvertText) {
        int r = RecogniseText(image, text);
        if (Low16(r) == QIVOCR_CANCELLED) {
            m_pfnTextEnd(text);
            m_pfnEnd();
            return Fail(OVLGEN_ERR_CANCELLED);
        }
        if (r != 0 && Low16(r) != QIVOCR_NOTEXT) {
            m_pfnTextEnd(text);
            m_pfnEnd();
            return Fail(OVLGEN_ERR_LIBRARY, static_cast<unsigned long>(r));
        }
    }

    if (!MakeResultFile()) {
        m_pfnTextEnd(text);
        m_pfnEnd();
        return Fail(OVLGEN_ERR_LIBRARY, 0x11);
    }
    rc = m_bConvertText ? m_pfnCvtQov5ex(&image, &count, &lists, m_strResultPath, m_usShade, m_usRadius, text, 0)
                        : m_pfnCvtQov5(&image, &count, &lists, m_strResultPath, m_usShade, m_usRadius);
    if (rc != 0) {
        m_pfnTextEnd(text);
        m_pfnEnd();
        RemoveResultFile();
        return Fail(OVLGEN_ERR_LIBRARY, static_cast<unsigned long>(rc));
    }
    if (int r = m_pfnTextEnd(text); r != 0) {
        m_pfnEnd();
        RemoveResultFile();
        return Fail(OVLGEN_ERR_LIBRARY, static_cast<unsigned long>(r));
    }
    if (int r = m_pfnEnd(); r != 0) {
        RemoveResultFile();
        return Fail(OVLGEN_ERR_LIBRARY, static_cast<unsigned long>(r));
    }
    if (GetFileAttributesA(m_strResultPath) == INVALID_FILE_ATTRIBUTES) {
        m_strResultPath.Empty();
        return Fail(0);
    }
    return 1;
}

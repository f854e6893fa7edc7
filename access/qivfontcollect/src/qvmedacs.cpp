/*
 * Gathers face names into one list that callers walk with a cursor. LoadFile first readies the
 * font manager, then reads the form, whose names replace the list, and last the overlay, whose new
 * names are appended. A failed form load leaves list and cursor as they were; a failed overlay
 * load leaves the form's names in place. Each collector holds one library lock for its lifetime.
 */
#include "qvmedacs.h"

#include <atomic>
#include <new>

#include "fontmng.h"
#include "grid.h"
#include "managemeditm.h"
#include "manageovditm.h"
#include "ovdline.h"
#include "pdocac.h"
#include "plat/msgseam.h"

namespace {
std::atomic<long> g_locks{0};

// Some of the form model's messages are shown whatever its display flag; a
// collector runs without anyone to answer them, so they go to the log.
const bool g_logMessages = [] {
    // The initialiser runs for this side effect while statics are set up; the constant only gives
    // it a place.
    plat::msgseam::SetMode(plat::msgseam::Mode::Log);
    return true;
}();
}  // namespace

void QvMedAcsLock() { ++g_locks; }
void QvMedAcsUnlock() { --g_locks; }
long QvMedAcsLockCount() { return g_locks.load(); }

CQvMedAcs::CQvMedAcs() : m_faces(10) { QvMedAcsLock(); }

CQvMedAcs::~CQvMedAcs() {
    // Null means this object never got a manager, so the installed one is left alone.
    if (m_fontMng != nullptr) {
        delete m_fontMng;
        SetFontMng(nullptr);
    }
    QvMedAcsUnlock();
}

CString CQvMedAcs::GetMedFont(short index) {
    if (m_faces.IsEmpty())
        return CString();
    // With faces A and B, the indexes 0, 1, 1 give A, B and the empty text. A nonzero index,
    // negative ones included, just continues.
    if (index == 0)
        m_cursor = m_faces.GetHeadPosition();
    if (m_cursor == nullptr)
        return CString();
    return m_faces.GetNext(m_cursor);
}

long CQvMedAcs::GetMedFontCount() { return static_cast<long>(m_faces.GetCount()); }

int CQvMedAcs::LoadFile(const char* formPath, const char* overlayPath) {
    if (formPath == nullptr || *formPath == '\0')
        return 0;
    try {
        if (QivPrepareFontMng(m_fontMng) == 0)
            return 0;
    } catch (const std::bad_alloc&) {
        return 0;
    } catch (CMemoryException* e) {
        e->Delete();
        return 0;
    }
    if (LoadMedFile(formPath) == 0)
        return 0;
    if (overlayPath == nullptr || *overlayPath == '\0')
        return 1;
    return LoadOvdFile(overlayPath);
}

int CQvMedAcs::LoadMedFile(const char* path) {
    CManageMedItm mng;
    CGrid grid;
    CGraphItemList lines;
    unsigned char flag = 0;
    CString overlayName;
    mng.SetDspMessageFlag(0);
    int loaded = mng.LoadFile(path, grid, flag, overlayName, lines, 0);
    // The list holds plain pointers owned here, so they are freed before the result is tested, on
    // success and failure alike.
    while (!lines.IsEmpty())
        delete lines.RemoveHead();
    if (loaded != 1)
        return 0;
    m_faces.RemoveAll();
    // The cursor pointed into the list just emptied.
    m_cursor = nullptr;
    mng.CollectFontFace(m_faces);
    return 1;
}

int CQvMedAcs::LoadOvdFile(const char* path) {
    CManageOvdItm ovd;
    int type = 0;
    // An overlay of another type counts as loaded but adds nothing. If the type cannot be read,
    // LoadFile below decides.
    if (ovd.ReadOvdType(path, &type, nullptr) && type != 0)
        return 1;
    ovd.SetOvdFileName(path);
    // Zero is success here, whereas the form's LoadFile answers 1.
    if (ovd.LoadFile(path, 1, nullptr) != 0)
        return 0;
    CStringList faces;
    ovd.CollectFontFace(faces);
    for (POSITION pos = faces.GetHeadPosition(); pos != nullptr;) {
        const CString& face = faces.GetNext(pos);
        if (m_faces.Find(face) == nullptr)
            m_faces.AddTail(face);
    }
    return 1;
}

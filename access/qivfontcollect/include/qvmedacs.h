// CQvMedAcs: the font collector object behind the C interface and the bus.
#pragma once

#include "plat/collections.h"
#include "plat/cstring.h"

class CFontMng;

class CQvMedAcs {
public:
    CQvMedAcs();
    ~CQvMedAcs();
    CQvMedAcs(const CQvMedAcs&) = delete;
    CQvMedAcs& operator=(const CQvMedAcs&) = delete;

    CString GetMedFont(short index);
    long GetMedFontCount();
    int LoadFile(const char* formPath, const char* overlayPath);

private:
    int LoadMedFile(const char* path);
    int LoadOvdFile(const char* path);

    CStringList m_faces;
    POSITION m_cursor = nullptr;
    CFontMng* m_fontMng = nullptr;
};

// The library's lock count (objects and factory locks).
void QvMedAcsLock();
void QvMedAcsUnlock();
long QvMedAcsLockCount();

// Metafiles: recordings of drawing commands that can be played back onto
// any device context, kept in memory or in files.
//
// A metafile context records in the device units of its reference context
// (the screen's when none is given), keeping fractions of a unit, so a
// recording played back at another resolution loses nothing. The recording
// is a QPicture; the file around it is described in docs/formats/metafile.md.
// The frame (the picture's area in 0.01 mm) maps onto the rectangle given to
// PlayEnhMetaFile.
#pragma once

#include "plat/dc.h"

typedef RECT RECTL;
typedef SIZE SIZEL;

#define EMR_HEADER 1
#define ENHMETA_SIGNATURE 0x464D4520u

struct tagENHMETAHEADER {
    DWORD iType;       // EMR_HEADER
    DWORD nSize;       // bytes of this record
    RECTL rclBounds;   // what was drawn, reference device units, right and bottom inside
    RECTL rclFrame;    // the picture's frame in 0.01 mm, right and bottom inside
    DWORD dSignature;  // ENHMETA_SIGNATURE
    DWORD nVersion;    // 0x10000
    DWORD nBytes;      // bytes of the whole metafile
    DWORD nRecords;    // drawing commands recorded
    WORD nHandles;
    WORD sReserved;
    DWORD nDescription;    // bytes of the description (Shift-JIS, NUL-separated, two NULs at the end)
    DWORD offDescription;  // where it starts in the metafile
    DWORD nPalEntries;
    SIZEL szlDevice;       // the reference device in device units
    SIZEL szlMillimeters;  // ... and in millimetres
};
typedef tagENHMETAHEADER ENHMETAHEADER;
typedef ENHMETAHEADER* LPENHMETAHEADER;
static_assert(sizeof(ENHMETAHEADER) == 88, "ENHMETAHEADER layout");

// lpRect: the frame in 0.01 mm, or null to take what is drawn. The
// description is "application\0picture\0\0" or a single text.
HDC CreateEnhMetaFile(HDC hdcRef, LPCSTR lpFilename, const RECT* lpRect, LPCSTR lpDescription);
// Ends the recording and deletes the context; with a file name given at
// creation the metafile is written there (replacing the file atomically).
HENHMETAFILE CloseEnhMetaFile(HDC hdc);
HENHMETAFILE GetEnhMetaFile(LPCSTR lpszMetaFile);
// A copy in memory (lpszFile null) or in the file.
HENHMETAFILE CopyEnhMetaFile(HENHMETAFILE hemfSrc, LPCSTR lpszFile);
BOOL DeleteEnhMetaFile(HENHMETAFILE hemf);
// Plays the picture so that its frame fills the logical rectangle.
BOOL PlayEnhMetaFile(HDC hdc, HENHMETAFILE hemf, const RECT* lpRect);
// With a null buffer the size of the header; otherwise the bytes copied.
UINT GetEnhMetaFileHeader(HENHMETAFILE hemf, UINT cbBuffer, LPENHMETAHEADER lpemh);
UINT GetEnhMetaFileDescription(HENHMETAFILE hemf, UINT cchBuffer, LPSTR lpszDescription);
// The metafile's bytes as they are stored in a file, and a metafile from them.
UINT GetEnhMetaFileBits(HENHMETAFILE hemf, UINT cbBuffer, LPBYTE lpbBuffer);
HENHMETAFILE SetEnhMetaFileBits(UINT cbBuffer, const BYTE* lpData);
#define CreateEnhMetaFileA CreateEnhMetaFile
#define GetEnhMetaFileA GetEnhMetaFile
#define CopyEnhMetaFileA CopyEnhMetaFile

// The older metafile calls: the same recordings, played through the
// destination's own mapping (recorded units are its logical units).
HDC CreateMetaFile(LPCSTR lpszFile);
HMETAFILE CloseMetaFile(HDC hdc);
BOOL PlayMetaFile(HDC hdc, HMETAFILE hmf);
BOOL DeleteMetaFile(HMETAFILE hmf);

class CMetaFileDC : public CDC {
    DECLARE_DYNAMIC(CMetaFileDC)
public:
    CMetaFileDC() = default;
    BOOL Create(LPCSTR lpszFilename = nullptr);
    BOOL CreateEnhanced(CDC* pDCRef, LPCSTR lpszFileName, LPCRECT lpBounds, LPCSTR lpszDescription);
    HMETAFILE Close();
    HENHMETAFILE CloseEnhanced();
};

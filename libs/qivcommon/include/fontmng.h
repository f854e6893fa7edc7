// The font manager: the faces the designer knows (the fonts of the printer
// or the screen and the faces its forms name), their properties, the
// replacement fonts that stand in on screen for faces that are not
// installed, and the measuring of texts with a Latin and a Japanese font.
//
// Faces are Shift-JIS names as the forms hold them; the platform maps them
// to installed fonts (plat/font.h). Sizes are logical units of the context
// they are measured on: callers map it to the internal unit (1/720 inch),
// where a font size in 1/10 point is the character height.
//
// One manager serves the process: the application creates it, installs it
// with SetFontMng and deletes it at the end; GetFontMng hands it out. A
// process that installs none (or uninstalls its own with SetFontMng(nullptr))
// gets a default manager of the library on the next GetFontMng, so that text
// is always measured with the faces it names. Its members may be called from
// any thread.
#pragma once

#include <memory>
#include <utility>

#include "plat/cstring.h"
#include "plat/dc.h"
#include "plat/font.h"
#include "plat/types.h"

// Kinds of a font in a text: the Japanese one for double-byte characters,
// the Latin one for single-byte characters. 0: a printing context (no
// replacement).
#define FONTKIND_PRINT 0
#define FONTKIND_JAPANESE 1
#define FONTKIND_LATIN 2

// Face codes of GetCode.
#define FONTCODE_JAPANESE 1  // serves alphanumeric and Japanese text
#define FONTCODE_LATIN 2     // alphanumeric text only

// Masks of GetNextFontFace.
#define FONTMASK_ALL 0x1
#define FONTMASK_JAPANESE 0x2
#define FONTMASK_INSTALLED 0x4

// Composition codes of GetStringCompse.
#define COMPSE_SINGLE 1  // single-byte characters only (also the empty text)
#define COMPSE_DOUBLE 2  // double-byte characters only
#define COMPSE_MIXED 3

class CFontMng {
public:
    CFontMng();
    virtual ~CFontMng();
    CFontMng(const CFontMng&) = delete;
    CFontMng& operator=(const CFontMng&) = delete;

    // --- the known faces ------------------------------------------------------------
    // Adds every font of the context (a printer's when printer is 1); returns
    // how many faces were new.
    int AddAllFonts(CDC* dc, int printer);
    // Registers a face in use (one a form names); installed or not.
    int AddFontFace(const CString& face);
    int DeleteFontFace(const CString& face);
    void DeteleAll();
    int GetFaceCount() const;
    // Starts a print job: what the manager learnt of the faces it does not
    // list (probed once each, for the job) and the printer-resident face
    // names are asked again, so that a face installed or removed since the
    // last job is seen.
    void NewJob();
    // Changes whenever the fonts the manager makes may change: a new job, a
    // face added or removed, a replacement set. Fonts kept by callers are
    // made again when it changed.
    unsigned Serial() const;

    // Walks the known faces in the order they were added.
    void InitializeGetFontFace();
    // The next face that matches the mask (FONTMASK_*; 0 counts as all); 0 at the end.
    int GetNextFontFace(CString& face, int mask);

    BOOL IsInstalled(const CString& face) const;
    BOOL IsTrueType(const CString& face) const;
    BOOL IsDevice(const CString& face) const;
    // A face drawn with a replacement on screen: one that is not installed.
    BOOL IsReprace(const CString& face) const;
    // A face only overlays may use: the printer-resident faces of the printer
    // overlays (the common strings 555 and 556).
    BOOL IsOnlyOvd(const CString& face) const;
    // FONTCODE_JAPANESE or FONTCODE_LATIN.
    int GetCode(const CString& face) const;

    // The replacement of a kind (FONTKIND_JAPANESE or FONTKIND_LATIN).
    void SetReplaseFont(const CString& face, int kind);
    BOOL GetReplaseFont(CString& face, int kind) const;

    // --- fonts ------------------------------------------------------------------------
    // Fills a zeroed LOGFONT with the face (its replacement, for a kind on a
    // context that is not printing, when the face is not installed), its
    // character set and pitch; the height stays 0.
    BOOL GetLogFont(CDC* dc, const CString& face, LOGFONT* logFont, int kind) const;
    // Creates a font whose character height is 'height' logical units of a
    // context mapped to unitsPerInch, its width scaled to widthScale percent
    // of the natural width (0 or 100: natural). proportional is not used.
    BOOL CreateFontEM(CDC* dc, CFont* font, const CString& face, int height, int widthScale, int bold,
                      int italic, int proportional, int kind, int unitsPerInch) const;

    // --- measuring -----------------------------------------------------------------------
    // Width and height of a text drawn with the two fonts at fontSize:
    // single-byte characters with the Latin face, double-byte with the
    // Japanese one, each character followed (but the last) by the spacing of
    // its class. Returns the size and stores it in 'size'. A null context
    // measures on the reference device.
    CSize CalcStrlen(CDC* dc, CSize& size, const CString& text, const CString& latinFace,
                     const CString& japaneseFace, int fontSize, int latinSpacing, int japaneseSpacing,
                     int scale, int bold, int italic) const;
    // The same with fixed pitches (1/10 characters per inch, 0 none): a
    // character of a pitched class takes its cell (7200 / pitch), the last
    // one at least its own width. Non-zero when measured.
    int CalcStrlenCpi(CDC* dc, CSize& size, const CString& text, const CString& latinFace,
                      const CString& japaneseFace, int fontSize, int latinPitch, int japanesePitch, int scale,
                      int bold, int italic, int mode) const;
    // A text of the printer overlays (types 1 to 3): fixed cells, a
    // single-byte character half as wide as a double-byte one (fontSize ×
    // scale / 100), the spacing between characters. Directions 1 and 3 run
    // down the page: the size is then (height, length).
    CSize CalcStrlenQov(int ovdType, CSize& size, const CString& text, int fontSize, int scale, int spacing,
                        int orientation, int direction) const;

    // COMPSE_* of a text; *count the characters, *bytes the bytes (either may be null).
    int GetStringCompse(const CString& text, unsigned short* count, unsigned short* bytes) const;
    // For a single-byte text: COMPSE_SINGLE when it is all ASCII, COMPSE_DOUBLE
    // when all half-width katakana, COMPSE_MIXED for both.
    int GetStringCompse2(const CString& text) const;

private:
    struct Impl;
    // The Latin and the Japanese font of CalcStrlen and CalcStrlenCpi, made
    // once for the job (null when one cannot be made).
    std::pair<std::shared_ptr<CFont>, std::shared_ptr<CFont>> MeasuringFonts(CDC* dc, const CString& latinFace,
                                                                            const CString& japaneseFace,
                                                                            int fontSize, int scale, int bold,
                                                                            int italic) const;
    std::unique_ptr<Impl> m_impl;
};

// The process-wide font manager (not owned here); never null: without an
// installed one the library's default manager is installed and returned.
CFontMng* GetFontMng();
void SetFontMng(CFontMng* manager);
// Nonzero when a manager of the process's own is installed (not the default).
int IsFontMngInstalled();

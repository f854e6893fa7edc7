// Fonts: LOGFONT-described fonts by handle and as CFont, text metrics, font
// enumeration, and the table that maps the system's face names to installed
// fonts.
//
// Face names are Shift-JIS, as the system's code holds them. A face is found
// through the substitution table first ("ＭＳ 明朝" -> IPA Mincho, "OCR-B" ->
// OCR B, ...), then as an installed family, then by character set and pitch.
// The table is built in and extended by the user's file (see
// docs/formats/font-substitution.md); a leading "@" (vertical writing) is
// accepted and resolves like the face without it.
#pragma once

#include <string>
#include <vector>

#include "plat/gdi.h"

// --- LOGFONT values ---------------------------------------------------------------
#define FW_DONTCARE 0
#define FW_THIN 100
#define FW_EXTRALIGHT 200
#define FW_LIGHT 300
#define FW_NORMAL 400
#define FW_REGULAR 400
#define FW_MEDIUM 500
#define FW_SEMIBOLD 600
#define FW_BOLD 700
#define FW_EXTRABOLD 800
#define FW_HEAVY 900

#define ANSI_CHARSET 0
#define DEFAULT_CHARSET 1
#define SYMBOL_CHARSET 2
#define SHIFTJIS_CHARSET 128
#define OEM_CHARSET 255

#define OUT_DEFAULT_PRECIS 0
#define OUT_STRING_PRECIS 1
#define OUT_CHARACTER_PRECIS 2
#define OUT_STROKE_PRECIS 3
#define OUT_TT_PRECIS 4
#define OUT_DEVICE_PRECIS 5
#define OUT_RASTER_PRECIS 6
#define OUT_TT_ONLY_PRECIS 7
#define OUT_OUTLINE_PRECIS 8

#define CLIP_DEFAULT_PRECIS 0
#define CLIP_CHARACTER_PRECIS 1
#define CLIP_STROKE_PRECIS 2
#define CLIP_LH_ANGLES 0x10

#define DEFAULT_QUALITY 0
#define DRAFT_QUALITY 1
#define PROOF_QUALITY 2
#define NONANTIALIASED_QUALITY 3
#define ANTIALIASED_QUALITY 4

#define DEFAULT_PITCH 0
#define FIXED_PITCH 1
#define VARIABLE_PITCH 2
#define FF_DONTCARE 0x00
#define FF_ROMAN 0x10
#define FF_SWISS 0x20
#define FF_MODERN 0x30
#define FF_SCRIPT 0x40
#define FF_DECORATIVE 0x50

// TEXTMETRIC pitch bits (set bit 0 = variable pitch, as the window system has it).
#define TMPF_FIXED_PITCH 0x01
#define TMPF_VECTOR 0x02
#define TMPF_TRUETYPE 0x04
#define TMPF_DEVICE 0x08

// Font types given to enumeration callbacks.
#define RASTER_FONTTYPE 0x0001
#define DEVICE_FONTTYPE 0x0002
#define TRUETYPE_FONTTYPE 0x0004

#define LF_FULLFACESIZE 64

struct tagTEXTMETRICA {
    LONG tmHeight;
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading;
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
    LONG tmOverhang;
    LONG tmDigitizedAspectX;
    LONG tmDigitizedAspectY;
    BYTE tmFirstChar;
    BYTE tmLastChar;
    BYTE tmDefaultChar;
    BYTE tmBreakChar;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
};
typedef tagTEXTMETRICA TEXTMETRIC;
typedef TEXTMETRIC* LPTEXTMETRIC;

struct tagNEWTEXTMETRICA : tagTEXTMETRICA {
    DWORD ntmFlags;
    UINT ntmSizeEM;
    UINT ntmCellHeight;
    UINT ntmAvgWidth;
};
typedef tagNEWTEXTMETRICA NEWTEXTMETRIC;
typedef NEWTEXTMETRIC* LPNEWTEXTMETRIC;

struct tagENUMLOGFONTA {
    LOGFONT elfLogFont;
    BYTE elfFullName[LF_FULLFACESIZE];
    BYTE elfStyle[LF_FACESIZE];
};
typedef tagENUMLOGFONTA ENUMLOGFONT;
typedef ENUMLOGFONT* LPENUMLOGFONT;

struct tagENUMLOGFONTEXA {
    LOGFONT elfLogFont;
    BYTE elfFullName[LF_FULLFACESIZE];
    BYTE elfStyle[LF_FACESIZE];
    BYTE elfScript[LF_FACESIZE];
};
typedef tagENUMLOGFONTEXA ENUMLOGFONTEX;

// The callback receives an ENUMLOGFONT (ENUMLOGFONTEX for the Ex form) and a
// NEWTEXTMETRIC; returning 0 stops the enumeration.
typedef int(CALLBACK* FONTENUMPROC)(const LOGFONT* lpelf, const TEXTMETRIC* lpntm, DWORD FontType,
                                    LPARAM lParam);

HFONT CreateFontIndirect(const LOGFONT* lplf);
#define CreateFontIndirectA CreateFontIndirect
HFONT CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int fnWeight, DWORD fdwItalic,
                 DWORD fdwUnderline, DWORD fdwStrikeOut, DWORD fdwCharSet, DWORD fdwOutputPrecision,
                 DWORD fdwClipPrecision, DWORD fdwQuality, DWORD fdwPitchAndFamily, LPCSTR lpszFace);
#define CreateFontA CreateFont

// Every installed family (and every face of the substitution table that
// resolves to one) once, when lpszFamily is null; otherwise the styles of
// that family. The return value is the callback's last result.
int EnumFontFamilies(HDC hdc, LPCSTR lpszFamily, FONTENUMPROC lpEnumFontFamProc, LPARAM lParam);
int EnumFontFamiliesEx(HDC hdc, LPLOGFONT lpLogfont, FONTENUMPROC lpEnumFontFamExProc, LPARAM lParam,
                       DWORD dwFlags);
int EnumFonts(HDC hdc, LPCSTR lpFaceName, FONTENUMPROC lpFontFunc, LPARAM lParam);
#define EnumFontFamiliesA EnumFontFamilies
#define EnumFontFamiliesExA EnumFontFamiliesEx

class CFont : public CGdiObject {
    DECLARE_DYNAMIC(CFont)
public:
    CFont() = default;
    static CFont* PASCAL FromHandle(HFONT hFont);
    operator HFONT() const { return m_hObject; }

    BOOL CreateFontIndirect(const LOGFONT* lpLogFont);
    BOOL CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                    BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                    BYTE nQuality, BYTE nPitchAndFamily, LPCSTR lpszFacename);
    // nPointSize in tenths of a point, converted with the DC's vertical
    // resolution (the screen's when pDC is null).
    BOOL CreatePointFont(int nPointSize, LPCSTR lpszFaceName, CDC* pDC = nullptr);
    BOOL CreatePointFontIndirect(const LOGFONT* lpLogFont, CDC* pDC = nullptr);
    int GetLogFont(LOGFONT* pLogFont);
};

namespace plat::gdi {

// The installed family a face name stands for.
struct ResolvedFace {
    std::string family;        // UTF-8 family name of an installed font
    bool substituted = false;  // found through the substitution table
    bool installed = false;    // the face itself (or its table entry) names an installed family
    bool vertical = false;     // the face began with "@"
};

// Resolves a Shift-JIS face name with the character set and the pitch and
// family byte of a LOGFONT (used only when neither the table nor the
// installed fonts know the face).
ResolvedFace ResolveFace(const char* sjisFace, BYTE charSet = DEFAULT_CHARSET,
                         BYTE pitchAndFamily = DEFAULT_PITCH | FF_DONTCARE);
// True when the face is installed or the table maps it to an installed font.
bool IsFaceAvailable(const char* sjisFace);
// The face names of the substitution table (Shift-JIS), in table order.
std::vector<std::string> SubstitutedFaces();
// Reads the user's substitution files again (after they changed).
void ReloadFontSubstitutes();
// Where the user's substitution file lives: $QIV_FONT_SUBST when set, else
// $XDG_CONFIG_HOME/qiv/fontsubst.conf (or ~/.config/qiv/fontsubst.conf).
std::string UserFontSubstituteFile();

}  // namespace plat::gdi

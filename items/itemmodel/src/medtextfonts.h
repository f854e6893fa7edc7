// Helpers shared by the measuring and the drawing of text items: the walk
// by Shift-JIS characters and the pair of fonts (Latin for single-byte,
// Japanese for double-byte characters) that an operation selects and always
// deselects again.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "plat/cstring.h"
#include "plat/font.h"

class CDC;
class CMedItemText;

namespace qivitems::medtext {

// Bytes of the character at pos: 2 for a lead byte with a trail, else 1.
size_t CharLen(const CString& s, int pos);
// Characters of s; singles and doubles (may be null) receive the counts by class.
int CountChars(const CString& s, int* singles, int* doubles);
// Bytes of the first n bytes of p that hold whole characters (a lead byte
// without its trail inside the n bytes is left out).
size_t WholeChars(const char* p, size_t n);
// Bytes of the last character of s (0 for an empty text).
size_t LastCharLen(const CString& s);

// Class 0 is the Latin font, 1 the Japanese font. A class whose font was not
// created keeps the font already selected. The fonts are the item's kept
// ones (CMedItemText::KeptFont).
class TextFonts {
public:
    TextFonts() = default;
    ~TextFonts();
    TextFonts(const TextFonts&) = delete;
    TextFonts& operator=(const TextFonts&) = delete;

    // Creates the wanted fonts and selects the first (Japanese when
    // japaneseFirst, else Latin; the other when that one is missing).
    // japaneseFace (when given) replaces the item's Japanese face.
    void Create(CMedItemText& item, CDC* dc, bool wantLatin, bool wantJapanese, bool japaneseFirst,
                int unitsPerInch, const CString* japaneseFace = nullptr);
    bool Have(int cls) const { return cls ? haveJapanese : haveLatin; }
    // Selects the class's font unless it is the one selected already.
    void Select(int cls);
    // Absolute descent of a class's font (0 when it was not created), taken
    // once for each font.
    int Descent(int cls);
    // Restores the context's font.
    void Release();

    CFont *latin = nullptr, *japanese = nullptr;  // the item's kept fonts
    bool haveLatin = false, haveJapanese = false;
    int current = 0;

private:
    CDC* m_dc = nullptr;
    CFont* m_old = nullptr;
    bool m_selected = false;
    int m_descent[2] = {-1, -1};
};

// An item's kept fonts by request, the latest last.
struct ItemFonts {
    struct Entry {
        std::array<std::uintptr_t, 8> request;  // the font manager's request, manager and serial, the unit
        std::string face;
        std::unique_ptr<CFont> font;  // null when it could not be made
    };
    std::deque<Entry> entries;
};

}  // namespace qivitems::medtext

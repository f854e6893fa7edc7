// Helpers shared by the initial-value copies of form items and of overlay
// objects.
#pragma once

#include <initializer_list>

#include "registrydata.h"

namespace initvalues {

// One value between store and object: into the object (direction non-zero)
// only when the key is there, so an absent key leaves the attribute alone.
// TRead is the type read from the store, TWrite the type written to it.
template <class TRead, class TWrite = TRead, class Get, class Set>
void Move(CRegistryData& reg, const CString& key, int direction, Get get, Set set) {
    if (direction != 0) {
        TRead v{};
        if (reg.GetData(key, v)) set(v);
    } else {
        reg.SetData(key, static_cast<TWrite>(get()));
    }
}

// Style bits of a font in the store (overlay texts have no erase line).
constexpr unsigned char kStyleItalic = 0x01;
constexpr unsigned char kStyleBold = 0x02;
constexpr unsigned char kStyleUnderline = 0x04;
constexpr unsigned char kStyleErase = 0x08;

// One bit of the stored style byte and the font attribute it carries.
template <class Font>
struct StyleBit {
    unsigned char bit;
    int (Font::*get)() const;
    void (Font::*set)(int);
};

// The style byte of a font: into the object only when the key is there;
// into the store with the stored byte's other bits kept.
template <class Font>
void MoveStyle(CRegistryData& reg, const CString& key, int direction, Font* font,
               std::initializer_list<StyleBit<Font>> bits) {
    unsigned char style = 0;
    if (direction != 0) {
        if (!reg.GetData(key, style)) return;
        for (const StyleBit<Font>& b : bits) (font->*b.set)((style & b.bit) ? 1 : 0);
    } else {
        reg.GetData(key, style);
        for (const StyleBit<Font>& b : bits) {
            style &= static_cast<unsigned char>(~b.bit);
            if ((font->*b.get)()) style |= b.bit;
        }
        reg.SetData(key, style);
    }
}

}  // namespace initvalues

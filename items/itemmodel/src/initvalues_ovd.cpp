// Initial values of overlay objects: overlay texts, lines, rectangles and
// ellipses, as figures of an overlay and as the floating figures of a form,
// and the overlay property data. The store's overlay type chooses the level
// of the overlay sections (and a few keys).
#include "initvalues.h"
#include "itembaseovd.h"
#include "ovdellipse.h"
#include "ovditem.h"
#include "ovdline.h"
#include "ovdrect.h"
#include "ovdtext.h"
#include "propertydataovd.h"
#include "registrydata.h"

namespace {

using initvalues::Move;
using initvalues::MoveStyle;

// The hatch code of the printer overlay family: no hatch (0xE7).
constexpr char kNoHatch = -25;

// Two bytes for each of the six pattern values. It must stay twice OVD_STYLE_MAX, or the loops in
// CopyItemBorder would run past the byte array or leave part of it unset.
constexpr int kPatternBytes = 12;

// These three helpers turn the floating flag into a section, so that line, shade and corner keys
// of one figure come from the same family. The store's overlay type is a separate choice, passed
// to RegKey as the level.
int AttrSection(int floating) { return floating ? REGSEC_FLOAT_ATTR : REGSEC_OVD_ATTR; }
int ShadeSection(int floating) { return floating ? REGSEC_FLOAT_SHADE : REGSEC_OVD_SHADE; }
int RoundSection(int floating) { return floating ? REGSEC_FLOAT_ROUND : REGSEC_OVD_ROUND; }

// Open sides of a rectangle's sub-kind: up to two, in the high and low four
// bits, 1 top, 2 right, 3 bottom, 4 left; other values name none.
bool SideOpen(unsigned char subKind, int side) { return (subKind >> 4) == side || (subKind & 0x0F) == side; }

// Side numbers as SideOpen compares them. Sub-kind 0x14 opens the top (high four bits) and the
// left (low four bits); 0x30 opens the bottom alone, since 0 names no side.
constexpr int kTop = 1, kRight = 2, kBottom = 3, kLeft = 4;

}  // namespace

// Copies the text attributes of an overlay, into the object when direction is non-zero. The level
// of the keys comes from m_ovdType, a member of the store object and not of the font, so it has to
// be right before the call.
void CRegistryData::CopyItemFontOvd(CItemFontOvd* font, int direction) {
    if (font == nullptr) return;
    const int d = direction;
    const int t = m_ovdType;
    // This key is handled without Move because for type 0 one stored value feeds two attributes on
    // reading.
    const CString dirKey = RegKey(REGSEC_OVDSTR_ATTR, "Direction", t);
    if (d != 0) {
        unsigned char v = 0;
        if (GetData(dirKey, v)) {
            font->SetOrientation(v);
            // The native overlay has no character direction of its own.
            if (t == 0) font->SetMjhouko(v);
        }
    } else {
        // Storing writes the orientation alone; for type 0 the character direction is not saved
        // anywhere.
        SetData(dirKey, font->GetOrientation());
    }
    // The other types keep the character direction under a key of its own, in both directions of
    // the copy.
    if (t != 0) {
        Move<unsigned char>(
            *this, RegKey(REGSEC_OVDSTR_ATTR, "Char Direction", t), d, [&] { return font->GetMjhouko(); },
            [&](unsigned char v) { font->SetMjhouko(v); });
    }

    Move<CString>(
        *this, RegKey(REGSEC_OVDSTR_FONT, "Font 1", t), d, [&] { return font->GetFontName(); },
        [&](CString v) { font->SetFontName(v); });
    Move<CString>(
        *this, RegKey(REGSEC_OVDSTR_FONT, "Font 2", t), d, [&] { return font->GetFontName2(); },
        [&](CString v) { font->SetFontName2(v); });

    // The erase bit is not listed, so storing leaves it alone: with 0x0B in the store and all
    // three attributes off, 0x08 remains.
    MoveStyle<CItemFontOvd>(
        *this, RegKey(REGSEC_OVDSTR_FONT, "Style", t), d, font,
        {{initvalues::kStyleBold, &CItemFontOvd::GetFontBold, &CItemFontOvd::SetFontBold},
         {initvalues::kStyleItalic, &CItemFontOvd::GetFontItalic, &CItemFontOvd::SetFontItalic},
         {initvalues::kStyleUnderline, &CItemFontOvd::GetFontUnderline, &CItemFontOvd::SetFontUnderline}});

    Move<unsigned short>(
        *this, RegKey(REGSEC_OVDSTR_FONT, "Size", t), d, [&] { return font->GetFontSize(); },
        [&](unsigned short v) { font->SetFontSize(v); });
    // Only the native overlay and type 3 scale horizontally.
    if (t == 0 || t == 3) {
        Move<unsigned char, short>(
            *this, RegKey(REGSEC_OVDSTR_FONT, "X-Scale", t), d, [&] { return font->GetStrScal(); },
            [&](unsigned char v) { font->SetStrScal(v); });
    } else if (d != 0) {
        // For the remaining types, such as 1, reading sets the scale to 100 and ignores the store,
        // while storing leaves the key as it is.
        font->SetStrScal(100);
    }
    Move<unsigned char, int>(
        *this, RegKey(REGSEC_OVDSTR_FONT, "Color", t), d, [&] { return font->GetFontColor(); },
        [&](unsigned char v) { font->SetFontColor(v); });
    Move<int>(
        *this, RegKey(REGSEC_OVDSTR_FONT, "Space", t), d, [&] { return font->GetSpace(); },
        [&](int v) { font->SetSpace(v); });
    // CopyPpDataOvdStr restores this key and the direction key after storing a text box, so both
    // must keep the same section and entry there.
    Move<unsigned char>(
        *this, RegKey(REGSEC_OVDSTR_LAYOUT, "Layout", t), d, [&] { return font->GetAlignment(); },
        [&](unsigned char v) { font->SetAlignment(v); });
    Move<int>(
        *this, RegKey(REGSEC_OVDSTR_LAYOUT, "Width", t), d, [&] { return font->GetAlignRectWidth(); },
        [&](int v) { font->SetAlignRectWidth(v); });
}

// Copies the line attributes of a figure. The style count has to come before the pattern, because
// the pattern is set with the count the object then has. The last key belongs to the shade
// section, and most callers override or protect it.
void CRegistryData::CopyItemBorder(CItemBorder* border, int floating, int direction) {
    if (border == nullptr) return;
    const int d = direction;
    const int t = m_ovdType;
    const int attr = AttrSection(floating);

    // Handled without Move because storing has an exception that reading has not: a wave line
    // skips the write.
    const CString kindKey = RegKey(attr, "Kind", t);
    if (d != 0) {
        int v = 0;
        if (GetData(kindKey, v)) border->SetLineKind(static_cast<unsigned char>(v));
    } else if (border->GetLineKind() != OVD_LINEKIND_WAVE) {
        // A wave line is no initial value: the stored kind stays.
        SetData(kindKey, border->GetLineKind());
    }
    Move<int>(
        *this, RegKey(attr, "Width", t), d, [&] { return border->GetLineWidth(); },
        [&](int v) { border->SetLineWidth(v); });
    Move<int>(
        *this, RegKey(attr, "Color", t), d, [&] { return static_cast<int>(border->GetLineColor()); },
        [&](int v) { border->SetLineColor(v); });
    Move<int, unsigned char>(
        *this, RegKey(attr, "End Cap", t), d, [&] { return border->GetEndCap(); },
        [&](int v) { border->SetEndCap(static_cast<unsigned char>(v)); });
    // Keep this ahead of the pattern below, where SetStyle is given the object's current count.
    Move<unsigned short>(
        *this, RegKey(attr, "Style Count", t), d, [&] { return border->GetStyleCount(); },
        [&](unsigned short v) { border->SetStyleCount(v); });

    // Six 16-bit values, low byte first: the dash pattern of the native
    // overlay, the four segment lengths (and two zeros) of the others.
    unsigned short values[OVD_STYLE_MAX] = {0, 0, 0, 0, 0, 0};
    // The object's own values are fetched in both directions: on storing they are the data, on
    // reading they stand in for bytes a short text does not supply. GetStyleLeng fills four
    // values, so the last two stay zero.
    if (t == 0)
        border->GetStyle(values, OVD_STYLE_MAX);
    else
        border->GetStyleLeng(&values[0], &values[1], &values[2], &values[3]);
    unsigned char bytes[kPatternBytes];
    for (int i = 0; i < OVD_STYLE_MAX; ++i) {
        // Splitting by hand fixes the byte order in the store whatever the machine: 300 is 0x012C
        // and becomes 0x2C, 0x01.
        bytes[2 * i] = static_cast<unsigned char>(values[i] & 0xFF);
        bytes[2 * i + 1] = static_cast<unsigned char>(values[i] >> 8);
    }
    const CString patternKey = RegKey(attr, "Style Pattern", t);
    if (d != 0) {
        // A shorter text decodes fewer bytes; the rest keep the object's own.
        if (GetData(patternKey, bytes, kPatternBytes)) {
            // The reverse of the split above: 0x2C and 0x01 give 0x2C + 0x0100, which is 300
            // again.
            for (int i = 0; i < OVD_STYLE_MAX; ++i)
                values[i] = static_cast<unsigned short>(bytes[2 * i] | bytes[2 * i + 1] << 8);
            // Type 0 takes as many values as the style count says; the other types take exactly
            // four lengths and ignore the last two values.
            if (t == 0)
                border->SetStyle(values, border->GetStyleCount());
            else
                border->SetStyleLeng(values[0], values[1], values[2], values[3]);
        }
    } else {
        if (t != 0) {
            // Bytes 8 to 11 are the fifth and sixth values, which the types other than 0 do not
            // use.
            bytes[8] = bytes[9] = bytes[10] = bytes[11] = 0;
        }
        SetData(patternKey, bytes, kPatternBytes);
    }

    // Whether the line is shown is stored in the shade section. CopyOvdItem sets it to 1
    // afterwards for lines, and CopyPpDataOvdGraph restores the key for figures other than lines.
    Move<int>(
        *this, RegKey(ShadeSection(floating), "DisplayLine", t), d, [&] { return border->GetLineDsp(); },
        [&](int v) { border->SetLineDsp(v); });
}

// Copies hatch code and hatch colour. Callers that must not have a stored hatch either skip this
// call or set the code again after it.
void CRegistryData::CopyItemHatch(CItemHatch* hatch, int floating, int direction) {
    if (hatch == nullptr) return;
    const int t = m_ovdType;
    const int shade = ShadeSection(floating);
    // Negative codes are stored negative.
    Move<int, char>(
        *this, RegKey(shade, "Kind", t), direction, [&] { return hatch->GetHatchshade(); },
        [&](int v) { hatch->SetHatchshade(static_cast<char>(v)); });
    Move<int>(
        *this, RegKey(shade, "Color", t), direction, [&] { return static_cast<int>(hatch->GetHatchColor()); },
        [&](int v) { hatch->SetHatchColor(v); });
}

// Fills a new overlay object from the store. As with form items, stored values go in first and
// fixed values follow, so the resets must stay behind the copies.
void CRegistryData::CopyOvdItem(CObject* object) {
    COvdItem* item = dynamic_cast<COvdItem*>(object);
    if (item == nullptr) return;
    const int floating = item->GetFloat();
    // The level of the keys follows the store's type, while the rectangle and ellipse rules below
    // ask the object for its own type.
    const int t = m_ovdType;
    switch (item->GetKind()) {
    case OVD_KIND_TEXT: {
        COvdItemStr* text = dynamic_cast<COvdItemStr*>(item);
        if (text == nullptr) return;
        CopyItemFontOvd(text, 1);
        // A text box drops the direction and alignment just loaded; the rest of the font stays as
        // stored.
        if (text->IsTextBox()) {
            text->SetOrientation(0);
            text->SetMjhouko(0);
            text->SetAlignment(0);
        }
        CString s;
        if (GetData(RegKey(REGSEC_OVDSTR_ATTR, "String", t), s)) text->SetString(s);
        break;
    }
    case OVD_KIND_LINE: {
        CItemBorder* border = dynamic_cast<CItemBorder*>(item);
        if (border == nullptr) return;
        CopyItemBorder(border, floating, 1);
        // A new line is shown whatever the store says about displaying it.
        border->SetLineDsp(1);
        break;
    }
    case OVD_KIND_RECT: {
        COvdItemRect* rect = dynamic_cast<COvdItemRect*>(item);
        if (rect == nullptr) return;
        CopyItemBorder(rect, floating, 1);
        CopyItemHatch(rect, floating, 1);
        const unsigned char sub = rect->GetSubKind();
        // For types other than 0, a rectangle with a sub-kind ends with no hatch and a visible
        // line, whatever was just copied. Sub-kind 0 keeps the stored hatch.
        if (rect->GetOvdType() != 0 && sub != 0) {
            rect->SetHatchshade(kNoHatch);
            rect->SetLineDsp(1);
        }
        // A corner takes a radius only when neither of its sides is open.
        const int round = RoundSection(floating);
        int r = 0;
        // The tests run from left to right, so the store is not read for a corner beside an open
        // side, and that corner keeps the object's radius. With sub-kind 0x14, top and left open,
        // only the right bottom corner is read; with 0 all four are.
        if (!SideOpen(sub, kLeft) && !SideOpen(sub, kTop) && GetData(RegKey(round, "Left-Top", t), r))
            rect->SetLupRound(static_cast<unsigned short>(r));
        if (!SideOpen(sub, kLeft) && !SideOpen(sub, kBottom) && GetData(RegKey(round, "Left-Bottom", t), r))
            rect->SetLdownRound(static_cast<unsigned short>(r));
        if (!SideOpen(sub, kRight) && !SideOpen(sub, kTop) && GetData(RegKey(round, "Right-Top", t), r))
            rect->SetRupRound(static_cast<unsigned short>(r));
        if (!SideOpen(sub, kRight) && !SideOpen(sub, kBottom) && GetData(RegKey(round, "Right-Bottom", t), r))
            rect->SetRdownRound(static_cast<unsigned short>(r));
        break;
    }
    case OVD_KIND_ELLIPSE: {
        COvdItemEllipse* ellipse = dynamic_cast<COvdItemEllipse*>(item);
        if (ellipse == nullptr) return;
        // An ellipse is never a partition ruled line.
        CopyItemBorder(ellipse, 0, 1);
        // Only type 0 ellipses take the stored hatch; the others get the no-hatch code and a
        // visible line, even if the store hides it.
        if (ellipse->GetOvdType() == 0) {
            CopyItemHatch(ellipse, 0, 1);
        } else {
            ellipse->SetHatchshade(kNoHatch);
            ellipse->SetLineDsp(1);
        }
        break;
    }
    default:  // images and groups take nothing from the store
        break;
    }
}

void CRegistryData::CopyPpDataOvdStr(CPropertyDataOvd* data, int direction) {
    if (data == nullptr) return;
    const int t = m_ovdType;
    // A text box has no direction or arrangement of its own: the store's
    // values of these two keys come out unchanged.
    Snapshot keptDirection, keptLayout;
    // The answer is kept in a variable so that remembering and restoring go together; otherwise an
    // unfilled snapshot could be restored.
    const bool box = data->IsTextBox();
    if (box) {
        keptDirection = Remember(RegKey(REGSEC_OVDSTR_ATTR, "Direction", t));
        keptLayout = Remember(RegKey(REGSEC_OVDSTR_LAYOUT, "Layout", t));
    }
    // On storing, this writes the direction and layout of the box too, so the snapshots have to be
    // taken before it and restored after it.
    CopyItemFontOvd(data, direction);
    if (box) {
        Restore(keptDirection);
        Restore(keptLayout);
    }
    Move<CString>(
        *this, RegKey(REGSEC_OVDSTR_ATTR, "String", t), direction, [&] { return data->GetString(); },
        [&](CString v) { data->SetString(v); });
}

// Copies the line, hatch and corner settings the data's kind has, or all of them when all is set.
void CRegistryData::CopyPpDataOvdGraph(CPropertyDataOvd* data, int floating, int direction, int all) {
    if (data == nullptr) return;
    const int t = m_ovdType;
    // With all set the flags stay as they are here, so everything is copied, yet the key for
    // showing the line remains protected by guard.
    bool border = true, guard = true, hatch = true, round = true;
    if (!all) {
        // A line copies its border alone and may change the display key. An ellipse has no
        // corners, an image copies nothing, and a kind not listed copies the hatch alone.
        switch (data->GetKind()) {
        case OVD_KIND_LINE: hatch = round = guard = false; break;
        case OVD_KIND_RECT: break;
        case OVD_KIND_ELLIPSE: round = false; break;
        case OVD_KIND_IMAGE: border = hatch = round = false; break;
        default: border = round = false; break;
        }
    }
    if (border) {
        // Only a line decides whether its line is shown.
        Snapshot kept;
        // Matters when storing: CopyItemBorder writes the display key for every figure, and this
        // snapshot brings the earlier value back.
        if (guard) kept = Remember(RegKey(ShadeSection(floating), "DisplayLine", t));
        CopyItemBorder(data, floating, direction);
        if (guard) Restore(kept);
    }
    if (hatch) CopyItemHatch(data, floating, direction);
    if (round) {
        const int sec = RoundSection(floating);
        // The member pointers let the four corners share one copier and the same value types: read
        // as an int and narrowed, written as 16 bits. Open sides are not considered here, unlike
        // in CopyOvdItem.
        auto corner = [&](const char* entry, unsigned short (CPropertyDataOvd::*get)() const,
                          void (CPropertyDataOvd::*set)(unsigned short)) {
            Move<int, unsigned short>(
                *this, RegKey(sec, entry, t), direction, [&] { return (data->*get)(); },
                [&](int v) { (data->*set)(static_cast<unsigned short>(v)); });
        };
        // These four entry names must match those read in CopyOvdItem, or new rectangles would
        // miss the stored radii.
        corner("Left-Top", &CPropertyDataOvd::GetLupRound, &CPropertyDataOvd::SetLupRound);
        corner("Left-Bottom", &CPropertyDataOvd::GetLdownRound, &CPropertyDataOvd::SetLdownRound);
        corner("Right-Top", &CPropertyDataOvd::GetRupRound, &CPropertyDataOvd::SetRupRound);
        corner("Right-Bottom", &CPropertyDataOvd::GetRdownRound, &CPropertyDataOvd::SetRdownRound);
    }
}

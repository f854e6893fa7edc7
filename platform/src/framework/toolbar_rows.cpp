// Rows of toolbar buttons: where they break and where each button goes.
#include "framework/toolbar_rows.h"

#include <algorithm>

namespace plat::bars {

namespace {

// Computes toolbar geometry from a list of buttons without touching a window. The TBSTATE_WRAP bit
// in each button's state carries the row breaks: WrapButtons sets it for a given width, and
// LayoutButtons and CountRows read it. ButtonsExtent measures the rectangles LayoutButtons
// returns, and WidthForRows searches for a width by wrapping a copy again and again. Hidden
// buttons keep their place in the list but take no room.
bool Hidden(const TBBUTTON& b) { return (b.fsState & TBSTATE_HIDDEN) != 0; }

// The length of an item along a row (a separator's width is its image index).
int RowLength(const TBBUTTON& b, SIZE button) {
    if (b.fsStyle & TBSTYLE_SEP) return b.iBitmap > 0 ? b.iBitmap : kToolSeparator;
    return button.cx;
}

// Only a wrapped plain separator opens a gap between rows; a wrapped button ends its row without
// one.
bool IsBreak(const TBBUTTON& b) { return IsPlainSeparator(b) && (b.fsState & TBSTATE_WRAP); }

}  // namespace

// The result has one rectangle per button at the same index, and hidden ones stay all zero. A
// vertical bar is a single column and ignores the wrap bits.
std::vector<RECT> LayoutButtons(const std::vector<TBBUTTON>& buttons, SIZE button, int indent, bool vert) {
    std::vector<RECT> rects(buttons.size(), RECT{0, 0, 0, 0});
    int x = indent;
    int y = vert ? indent : kToolMargin;
    for (size_t i = 0; i < buttons.size(); ++i) {
        const TBBUTTON& b = buttons[i];
        if (Hidden(b)) continue;
        if (vert) {
            int len = (b.fsStyle & TBSTYLE_SEP) ? kToolSeparator : button.cy;
            rects[i] = RECT{kToolMargin, y, kToolMargin + button.cx, y + len};
            y += len;
            continue;
        }
        if (IsBreak(b)) {
            // The gap under the row it ends, as long as that row.
            rects[i] = RECT{indent, y + button.cy, std::max(indent, x), y + button.cy + kToolSeparator};
            y += button.cy + kToolSeparator;
            x = indent;
            continue;
        }
        int len = RowLength(b, button);
        rects[i] = RECT{x, y, x + len, y + button.cy};
        x += len;
        // The wrapped item still belongs to this row; the next visible one starts the new row.
        if (b.fsState & TBSTATE_WRAP) {
            x = indent;
            y += button.cy;
        }
    }
    return rects;
}

// The right and bottom edges already include the leading offsets, so only the bottom margin is
// added. Both lists must run in the same order.
SIZE ButtonsExtent(const std::vector<TBBUTTON>& buttons, const std::vector<RECT>& rects) {
    SIZE s{0, 0};
    for (size_t i = 0; i < buttons.size() && i < rects.size(); ++i) {
        if (Hidden(buttons[i])) continue;
        s.cx = std::max<LONG>(s.cx, rects[i].right);
        s.cy = std::max<LONG>(s.cy, rects[i].bottom);
    }
    s.cy += kToolMargin;
    return s;
}

void ClearWraps(std::vector<TBBUTTON>& buttons) {
    for (TBBUTTON& b : buttons) b.fsState = static_cast<BYTE>(b.fsState & ~TBSTATE_WRAP);
}

int CountRows(const std::vector<TBBUTTON>& buttons) {
    // An empty list still counts as one row.
    int rows = 1;
    size_t last = buttons.size();
    while (last > 0 && Hidden(buttons[last - 1])) --last;
    // A break after the last item starts no row.
    for (size_t i = 0; i + 1 < last; ++i)
        if (!Hidden(buttons[i]) && (buttons[i].fsState & TBSTATE_WRAP)) ++rows;
    return rows;
}

// Fills rows from the left and replaces all earlier wrap bits. Breaks go at separators first; a
// group too long for a row is broken between its buttons.
int WrapButtons(std::vector<TBBUTTON>& buttons, SIZE button, int indent, int width) {
    ClearWraps(buttons);
    int x = indent;
    bool rowEmpty = true;
    int prev = -1;  // the last item placed
    for (size_t i = 0; i < buttons.size(); ++i) {
        TBBUTTON& b = buttons[i];
        if (Hidden(b)) continue;
        int len = RowLength(b, button);
        if (IsPlainSeparator(b)) {
            // A separator breaks the row when the group after it does not fit.
            int group = 0;
            for (size_t j = i + 1; j < buttons.size() && !IsPlainSeparator(buttons[j]); ++j)
                if (!Hidden(buttons[j])) group += RowLength(buttons[j], button);
            // With width 100, indent 0, 24-pixel buttons and an 8-pixel separator, two buttons,
            // the separator and a group of two need 104, so the separator breaks the row.
            if (!rowEmpty && group > 0 && x + len + group > width) {
                b.fsState |= TBSTATE_WRAP;
                x = indent;
                rowEmpty = true;
                prev = -1;
                continue;
            }
            // A separator at the start of a row takes room but leaves rowEmpty set, so the first
            // button after it is not pushed off.
            x += len;
            prev = static_cast<int>(i);
            continue;
        }
        // The first button of a row stays even if it is wider than the row, which avoids empty
        // rows.
        if (!rowEmpty && x + len > width && prev >= 0) {
            buttons[static_cast<size_t>(prev)].fsState |= TBSTATE_WRAP;
            x = indent;
        }
        x += len;
        rowEmpty = false;
        prev = static_cast<int>(i);
    }
    return CountRows(buttons);
}

int OneRowWidth(const std::vector<TBBUTTON>& buttons, SIZE button, int indent) {
    int x = indent;
    for (const TBBUTTON& b : buttons)
        if (!Hidden(b)) x += RowLength(b, button);
    return x;
}

int NarrowestWidth(const std::vector<TBBUTTON>& buttons, SIZE button, int indent) {
    int widest = 0;
    for (const TBBUTTON& b : buttons)
        if (!Hidden(b) && !IsPlainSeparator(b)) widest = std::max(widest, RowLength(b, button));
    return indent + widest;
}

// Returns the widest width giving at least the wanted rows if bLarger is set, otherwise the
// narrowest giving at most that many. Four 24-pixel buttons, indent 0 and two rows give 95 and 48.
int WidthForRows(const std::vector<TBBUTTON>& buttons, SIZE button, int indent, int rows, bool bLarger) {
    // Wrapping works on a copy, so the caller's breaks survive; each trial clears the bits of the
    // one before.
    std::vector<TBBUTTON> trial = buttons;
    // From no room at all, where every item takes a row of its own.
    const int lo = indent;
    const int hi = std::max(lo, OneRowWidth(buttons, button, indent));
    if (bLarger) {
        for (int w = hi; w > lo; --w)
            if (WrapButtons(trial, button, indent, w) >= rows) return w;
        return lo;
    }
    for (int w = lo; w < hi; ++w)
        if (WrapButtons(trial, button, indent, w) <= rows) return w;
    return hi;
}

}  // namespace plat::bars

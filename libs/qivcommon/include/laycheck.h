// Layout checks and repeat information.
//
// Every checker is given its values by setters and asked once; 0 means that
// the text, text box, line or figure fits, anything else is the refusal code
// named below. Positions and sizes are in the internal unit (1/720 inch); the
// edit area is GetEditSize() unless a check is given its own.
#pragma once

#include <string>
#include <vector>

#include "fontmng.h"
#include "plat/cstring.h"
#include "plat/dc.h"
#include "plat/geometry.h"
#include "plat/types.h"

// --- repeat information ---------------------------------------------------------------
// The repetition of an item and of the records above it: one entry per
// level, the item's own first, then its parents outwards. An entry repeats
// 'count' times (0 or 1: once), 'limit' per line (0: all in one line); with
// direction 0 a line runs down the page (a column of 'limit'), with any other
// direction across it; pitches are the distances between repetitions.
class CRepeatInfo {
public:
    CRepeatInfo() = default;

    void Clear();
    // FALSE (nothing added) for negative values or after 64 levels.
    BOOL AddInfo(int count, int limit, int pitchX, int pitchY, int direction, int own, const CString& name);
    // Puts new values into the entry of that name; FALSE when there is none.
    BOOL ModifyInfo(const CString& name, int count, int limit, int pitchX, int pitchY, int direction);
    int GetCount() const { return static_cast<int>(m_entries.size()); }

    // The rectangle of one occurrence; GetRect gives it grown by every
    // repetition of every level.
    void SetRect(CPoint position, CSize size);
    void SetRect(const CRect& rect);
    CRect GetRect() const;
    // TRUE when a record above the item (an entry that is not the item's own)
    // repeats.
    BOOL IsRepRec() const;
    // How many times the item occurs: the product of the counts, -1 above 65535.
    int GetMyItemCnt() const;

private:
    struct Entry {
        int count, limit, pitchX, pitchY, direction, own;
        std::string name;
    };
    std::vector<Entry> m_entries;
    CRect m_rect;
};

// --- texts ----------------------------------------------------------------------------
// Codes of ChkItemString.
#define STRLAY_OUT 6     // the item lies before the edit area (left or top)
#define STRLAY_RIGHT 7   // it runs past the right edge of the edit area
#define STRLAY_BOTTOM 8  // it runs past the bottom of the edit area
// Codes of ChkOvdString, ChkOvdStringQOV and ChkOvdRectString.
#define STRLAY_OVD_LEFT 1  // the text begins left of the edit area
#define STRLAY_OVD_TOP 2
#define STRLAY_OVD_RIGHT 3
#define STRLAY_OVD_BOTTOM 4
#define STRLAY_OVD_SQUEEZE 5  // wider than its arrangement area: it will be compressed (accepted)
#define STRLAY_OVD_TOOLONG 6  // longer than the greatest length (45 inches)

class CStrLayChk {
public:
    CStrLayChk();

    // Form items.
    void SetStartPos(CPoint position) { m_start = position; }
    void SetItemArea(int width) { m_area = width; }
    void SetEditRect(const CRect& rect) {
        m_edit = rect;
        m_hasEdit = true;
    }
    void SetRepCount(int count) { m_repCount = count; }
    void SetRepLimit(int limit) { m_repLimit = limit; }
    void SetRepWidth(int pitch) { m_repWidth = pitch; }
    void SetRepHeight(int pitch) { m_repHeight = pitch; }
    void SetRepDirection(int direction) { m_repDirection = direction; }
    // The chain of records above the item (copied).
    void SetRepeatInfo(const CRepeatInfo* info);
    // How many times the item occurs with the repeat count set last; -1 when
    // that is beyond counting.
    int GetMyItemCnt() const;
    int ChkItemString(CDC* dc);

    // Overlay texts.
    void SetLayMode(int mode) { m_layMode = mode; }
    void SetSpace(int spacing) { m_space = spacing; }
    void SetStrArea(int width) { m_strArea = width; }
    void SetPerCent(int percent) { m_percent = percent; }
    void SetString(const CString& text) { m_text = text; }
    void SetSize(int size) { m_size = size; }
    void SetStrWidth(int width) { m_strWidth = width; }
    void SetBold(int bold) { m_bold = bold; }
    void SetItalic(int italic) { m_italic = italic; }
    void SetAnkFont(const CString& face) { m_latin = face; }
    void SetJpnFont(const CString& face) { m_japanese = face; }
    void SetNum(int count) { m_num = count; }
    void SetStrPos(CPoint position) { m_start = position; }
    void SetEndPos(CPoint position) { m_end = position; }
    void SetOrientation(int orientation) { m_orientation = orientation; }
    void SetCharaDirection(int direction) { m_direction = direction; }
    int ChkOvdString(CDC* dc);
    int ChkOvdStringQOV(int ovdType);
    int ChkOvdRectString(CDC* dc);

private:
    int CheckTextRect(CSize extent, bool arranged) const;
    CRect EditArea() const;

    CPoint m_start, m_end;
    int m_area = 0;
    CRect m_edit;
    bool m_hasEdit = false;
    int m_repCount = 0, m_repLimit = 0, m_repWidth = 0, m_repHeight = 0, m_repDirection = 0;
    CRepeatInfo m_chain;
    int m_layMode = 0, m_space = 0, m_strArea = 0, m_percent = 100, m_size = 120, m_strWidth = 60;
    int m_bold = 0, m_italic = 0, m_num = 0, m_orientation = 0, m_direction = 0;
    CString m_text, m_latin, m_japanese;
};

// --- text boxes -----------------------------------------------------------------------
// Codes: 1 no character fits across, 2 no line fits down, 3 the margins
// leave nothing of the box.
class CRectItemChk {
public:
    CRectItemChk() = default;
    CRectItemChk(CSize frame, int fontSize, int lineHeight, int top, int bottom, int left, int right);
    void SetRectSize(CSize frame) { m_frame = frame; }
    void SetRectSize(CPoint start, CPoint end);
    void SetFontSize(int size) { m_fontSize = size; }
    void SetLineHeight(int height) { m_lineHeight = height; }
    void SetMargin(int top, int bottom, int left, int right);
    int CheckRectItem() const;

private:
    CSize m_frame;
    int m_fontSize = 0, m_lineHeight = 0, m_top = 0, m_bottom = 0, m_left = 0, m_right = 0;
};

// --- rectangles and ellipses ----------------------------------------------------------
// Result bits: 0x1 narrower than its frame line allows, 0x2 lower than it
// allows, 0x4 wider than 45 inches, 0x8 higher than 45 inches (all four
// mended by CorrectWidth / CorrectHeight); 0x100 the left radii, 0x200 the
// right radii do not fit the height; 0x400 the top radii, 0x800 the bottom
// radii do not fit the width. With an area given: 0x10 above it, 0x20 left
// of it, 0x40 right of it, 0x80 below it.
class CRectCheck {
public:
    CRectCheck() = default;
    virtual ~CRectCheck() = default;
    // The two corner points (corrected in place) and the frame line.
    void SetAttributes(CPoint* start, CPoint* end, int lineWidth, int lineShown);
    // A rectangle (corrected in place) within an area.
    void SetAttributes(CRect* rect, int lineWidth, int lineShown, const CRect& area);
    void SetAttributeRounds(int leftTop, int leftBottom, int rightTop, int rightBottom, int filled);
    int Check() const;
    BOOL CorrectWidth();
    BOOL CorrectHeight();

protected:
    CRect Normal() const;
    void Store(const CRect& r);
    int MinimumSide() const;

    CPoint* m_start = nullptr;
    CPoint* m_end = nullptr;
    CRect* m_rect = nullptr;
    CRect m_area;
    bool m_hasArea = false;
    int m_lineWidth = 0, m_lineShown = 0;
    int m_lt = 0, m_lb = 0, m_rt = 0, m_rb = 0, m_filled = 0;
};

// The check of an ellipse: a rectangle check without corners.
class CEllipseCheck : public CRectCheck {};

// --- lines --------------------------------------------------------------------------------
// Result bits: 0x1 the two ends coincide, 0x2 an end lies before the edit
// area (negative), 0x4 an end lies right of it, 0x8 below it; Correct mends
// all four.
class CLineCheck {
public:
    void SetAttributes(CPoint* start, CPoint* end);
    int Check() const;
    BOOL Correct();

private:
    CPoint* m_start = nullptr;
    CPoint* m_end = nullptr;
};

// The frame of a radio button or check box item: the box (one character
// square), a half-character gap and the caption at half the size per byte;
// bold captions are a tenth wider. The height is at least the font size.
CSize SetRdoChkItmLen(const CString& caption, CSize frame, int fontSize, int bold);

// COvdItemStr: the text object of an overlay (cell kind 2, kind 4). A plain
// text is anchored at its start point, drawn in one of four orientations and
// optionally arranged inside an arrangement width; a text box breaks its text
// into lines (or columns) inside a rectangle with four margins.
//
// Orientations: 0 = 0 degrees (left to right), 1 = 180, 2 = 90 (bottom to top),
// 3 = 270 (top to bottom). The start point is the corner where the first
// character begins: top-left, bottom-right, bottom-left, top-right.
// Arrangement codes: 0 none, 1 left, 2 centred, 3 spread by spacing, 4 fitted
// by horizontal scaling (at most 200 %), 5 right.
// Overlay types 1 to 3 (the printer overlay family) are measured by their
// cell rules and never arranged.
#pragma once

#include <vector>

#include "ovditem.h"

// Margin side codes (right before left).
#define OVD_MARGIN_TOP 0
#define OVD_MARGIN_BOTTOM 1
#define OVD_MARGIN_RIGHT 2
#define OVD_MARGIN_LEFT 3

// Edges of the page-bounds check.
#define OVD_TEXT_LIMIT 32400

class COvdItemStr : public COvdItem, public CItemFontOvd {
    DECLARE_DYNAMIC(COvdItemStr)
public:
    COvdItemStr();
    COvdItemStr(COvdItemStr& src);

    using COvdItem::HitTest;
    void SetDefault();

    // --- the overlay object operations ------------------------------------------
    CRect GetItmRect() override;
    BOOL IsText() override { return TRUE; }
    void CopyItem(COvdItem* src, int mask) override;
    using CItemFontOvd::CopyItem;
    using COvdItem::CopyItem;
    BOOL SetItem(CPoint p1, CPoint p2, CPoint offset) override;
    void SetItmRect(CRect& rect, CPoint& start, CPoint& end) override;
    BOOL HitTest(CPoint point, CPoint offset) override;
    BOOL SetResizeRect2(CDC* dc, CRect& newRect, CPoint offset, CRect limit) override;
    BOOL SetMoveRect(CRect& oldRect, CRect& newRect, CPoint offset, CRect limit) override;
    BOOL ConvertCB(tagOVDITMCBDATA* rec, int toItem) override;
    BOOL SetAutoAlignment(CDC* dc, CRect& target, CRect itemRect, CRect extentRect, unsigned short mode,
                          int n, CRect originRect, CRect limitRect) override;
    void SetForColor(int color) override { SetFontColor(color); }
    int GetForColor() override { return GetFontColor(); }
    int StandUpCheck(int correct, CPoint offset) override;
    void Draw(CDC* dc, unsigned long flags, int underlineMode, CPoint offset) override;
    BOOL PropertyDlg(CPropertyDataOvd* data) override;

    // Stores min(size, 3000), and at least 30 (10 in overlay type 3).
    void SetFontSize(unsigned short size) override;
    // With a limit, the spacing is not allowed below minus the font size.
    void SetFontSpace(int space, int limit);

    // --- text ---------------------------------------------------------------------
    void SetString(CString text);
    CString GetString() const { return m_text; }
    void SetStrNum(unsigned short n) { m_strNum = n; }
    unsigned short GetStrNum() const { return m_strNum; }
    unsigned short GetStrByte() const { return m_strByte; }
    void SetTextByte(unsigned char b) { m_textByte = b; }
    unsigned char GetTextByte() const { return m_textByte; }
    int GetStrRev() const { return m_strRev; }
    float GetExtraSpace() const { return m_extraSpace; }
    CSize GetFrameSize() const { return m_frame; }

    // --- text box -----------------------------------------------------------------
    void SetTextBox(int flag) { m_textBox = flag; }
    BOOL IsTextBox() const { return m_textBox; }
    void SetVertical(int flag) { m_vertical = flag; }
    BOOL IsVertical() const { return m_vertical; }
    void SetLineSpace(unsigned int space) { m_lineSpace = space; }
    unsigned int GetLineSpace() const { return m_lineSpace; }
    void SetLineArrangement(unsigned char a) { m_lineArrangement = a; }
    unsigned char GetLineArrangement() const { return m_lineArrangement; }
    void SetOutoptionFlag(unsigned short bits) { m_outOption = bits; }
    unsigned short GetOutoptionFlag() const { return m_outOption; }
    void SetMargin(int side, unsigned int value);
    unsigned int GetMargin(int side) const;
    const std::vector<unsigned short>& GetCharWidths() const { return m_charWidths; }

    // --- measuring, arranging, checking -----------------------------------------------
    void SetTextFrame(CDC* dc);
    void SetTextFrame(CRect rect);
    CRect GetTextFrame();
    // 1 done (also with nothing to arrange), 0 when fitting by scaling is
    // impossible (negative result, or a text without width): nothing changes.
    int CalcArrage(CDC* dc, CDC* refDC);
    int StandUpStrCheck(CDC* dc, int n, CDC* refDC);
    void GetRewriteRect(CRect& rect);

    // --- drawing ------------------------------------------------------------------------
    void DrawItem(CDC* dc, int underlineMode);
    void DrawItem2(CDC* dc);
    char* DrawItemRectStr(CDC* dc, char* text, CPoint* pos, CPoint* limit, int underlineMode, int* charIndex);
    void klCreateFont(CDC* dc, CFont& font, CString face, int kind);

private:
    // The measuring context: refDC when it has a device, else dc.
    static CDC* MeasureDC(CDC* dc, CDC* refDC);
    // The underline of DrawItem and DrawItemRectStr.
    void DrawUnderline(CDC* dc, CFont& jpn, CFont& ank, bool usedJpn, bool usedAnk, CPoint from, CPoint to,
                       int orientation, int underlineMode);
    COLORREF TextColor(CDC* dc) const;

    CString m_text;
    unsigned char m_textByte = 0;
    unsigned short m_strNum = 0;
    unsigned short m_strByte = 0;
    CSize m_frame{1, 1};
    int m_strRev = 0;
    float m_extraSpace = 0.0f;
    BOOL m_textBox = 0;
    BOOL m_vertical = 0;
    unsigned int m_lineSpace = 0;
    unsigned int m_margin[4] = {0, 0, 0, 0};
    unsigned char m_lineArrangement = 0;
    unsigned short m_outOption = 0;
    std::vector<unsigned short> m_charWidths;
};

// CPropertyDataOvd: the values of one overlay object, of several selected
// objects, or of the stored initial values, on their way to and from the
// overlay property sheet. Every setter the pages call marks its property as
// changed; DataMix applies exactly the changed properties to another
// instance filled from a selected object.
//
// Positions, sizes, widths, margins and radii are in 1/720 inch; the display
// unit only decides at which precision two values count as different.
#pragma once

#include "itembaseovd.h"
#include "plat/core.h"
#include "plat/dc.h"

// What the sheet edits (GetMode). The sheet chooses its pages by mode and,
// for one object, by kind.
#define OVD_MODE_SINGLE 1      // one overlay object
#define OVD_MODE_FONTS 2       // the font of several overlay texts
#define OVD_MODE_GRAPHS 3      // line, shading and rounding of several graphics
#define OVD_MODE_INIT_TEXT 4   // initial values of overlay texts
#define OVD_MODE_INIT_GRAPH 5  // initial values of overlay graphics
#define OVD_MODE_INIT_RULED 6  // initial values of partition ruled lines

// The change flags, in their order.
enum OvdChangeFlag {
    OVDCHG_FONTSIZE,
    OVDCHG_FONTCOLOR,
    OVDCHG_FONTNAME,
    OVDCHG_FONTNAME2,
    OVDCHG_STRSCAL,
    OVDCHG_BOLDITALIC,
    OVDCHG_UNDERLINE,
    OVDCHG_SPACE,
    OVDCHG_LINEKIND,
    OVDCHG_LINEWIDTH,
    OVDCHG_LINECOLOR,
    OVDCHG_ENDCAP,
    OVDCHG_LINEDSP,
    OVDCHG_HATCHSHADE,
    OVDCHG_HATCHCOLOR,
    OVDCHG_RUPROUND,
    OVDCHG_RDOWNROUND,
    OVDCHG_LUPROUND,
    OVDCHG_LDOWNROUND,
    OVDCHG_COUNT
};

// What the figure preview of the pages paints (the preview window copies it).
struct tagOVDGRAPHPREVIEW {
    COLORREF* colorTbl = nullptr;
    unsigned char graphKind = 0;
    unsigned char subKind = 0;
    unsigned char lineKind = 0;
    int lineWidth = 0;
    unsigned char lineColor = 0;
    unsigned char endCap = 0;
    unsigned char hatchShade = 0;
    unsigned char hatchColor = 0;
    int lineDsp = 0;
    unsigned short ldownRound = 0, lupRound = 0, rdownRound = 0, rupRound = 0;
    unsigned short styleCount = 0;
    unsigned short style[6] = {0, 0, 0, 0, 0, 0};
    unsigned short waveWidth = 0;
};

class CPropertyDataOvd : public CItemBaseOvd, public CItemFontOvd, public CItemBorder, public CItemHatch {
public:
    CPropertyDataOvd();
    ~CPropertyDataOvd() override = default;

    // The font style and the dash pattern share their names.
    using CItemBorder::GetStyle;
    using CItemBorder::SetStyle;
    using CItemFontOvd::GetStyle;
    using CItemFontOvd::SetStyle;

    // --- plain accessors ----------------------------------------------------------------
    void SetOvdType(unsigned char t) { m_ovdType = t; }
    unsigned char GetOvdType() const { return m_ovdType; }
    void SetMode(int mode) { m_mode = mode; }
    int GetMode() const { return m_mode; }
    BOOL IsSeveralMode() const { return m_mode == OVD_MODE_FONTS || m_mode == OVD_MODE_GRAPHS; }
    BOOL IsInitialValueMode() const { return m_mode >= OVD_MODE_INIT_TEXT && m_mode <= OVD_MODE_INIT_RULED; }
    void SetKind(int kind) { m_kind = kind; }
    int GetKind() const { return m_kind; }
    void SetUnit(int unit) { m_unit = unit; }
    int GetUnit() const { return m_unit; }
    void SetColortbl(COLORREF* table) { m_colorTbl = table; }
    COLORREF* GetColortbl() const { return m_colorTbl; }
    void SetMaxColor(int n) { m_maxColor = n; }
    int GetMaxColor() const { return m_maxColor; }
    void SetCheckRect(CRect r) { m_checkRect = r; }
    CRect GetCheckRect() const { return m_checkRect; }
    void SetString(CString text) { m_text = text; }
    CString GetString() const { return m_text; }
    void SetTextBox(int flag) { m_textBox = flag; }
    BOOL IsTextBox() const { return m_textBox; }
    void SetVertical(int flag) { m_vertical = flag; }
    BOOL IsVertical() const { return m_vertical; }
    void SetLineHeight(unsigned int h) { m_lineHeight = h; }
    unsigned int GetLineHeight() const { return m_lineHeight; }
    unsigned int GetUpMargin() const { return m_upMargin; }
    unsigned int GetDownMargin() const { return m_downMargin; }
    unsigned int GetLeftMargin() const { return m_leftMargin; }
    unsigned int GetRightMargin() const { return m_rightMargin; }
    void SetLineArrangement(unsigned char a) { m_lineArrangement = a; }
    unsigned char GetLineArrangement() const { return m_lineArrangement; }
    void SetOutoptionFlag(unsigned short bits) { m_outOption = bits; }
    unsigned short GetOutoptionFlag() const { return m_outOption; }
    void SetChkULine(int flag) { m_chkULine = flag; }
    BOOL IsChkULine() const { return m_chkULine; }
    // The bitmap of an image: not owned here. A bitmap the sheet loads passes
    // to the image on OK and is released by it on cancel.
    void SetBitinfo(void* bits) { m_bits = bits; }
    void* GetBitinfo() const { return m_bits; }
    void SetBitinfohed(void* header) { m_header = header; }
    void* GetBitinfohed() const { return m_header; }
    void SetForColor(unsigned char c) { m_foreColor = c; }
    unsigned char GetForColor() const { return m_foreColor; }
    void SetImgDsp(CSize s) { m_imgDsp = s; }
    CSize GetImgDsp() const { return m_imgDsp; }
    void SetPixel(CSize s) { m_pixel = s; }
    CSize GetPixel() const { return m_pixel; }
    void SetGraphKind(unsigned char k) { m_graphKind = k; }
    unsigned char GetGraphKind() const { return m_graphKind; }
    void SetSubKind(unsigned char s) { m_subKind = s; }
    int GetSubKind() const { return m_subKind; }
    unsigned short GetRupRound() const { return m_rupRound; }
    unsigned short GetRdownRound() const { return m_rdownRound; }
    unsigned short GetLupRound() const { return m_lupRound; }
    unsigned short GetLdownRound() const { return m_ldownRound; }

    // --- setters that mark their property ---------------------------------------------------
    void SetFontSize(unsigned short size) override;
    void SetFontColor(int color);
    void SetFontName(CString name);
    void SetFontName2(CString name);
    void SetFontBold(int on);
    void SetFontItalic(int on);
    void SetFontUnderline(int on);
    void SetStrScal(short scale);
    void SetLineKind(unsigned char kind);
    void SetLineWidth(int width);
    void SetLineColor(int color);
    void SetEndCap(unsigned char cap);
    void SetLineDsp(int flag);
    void SetHatchshade(char shade);
    void SetHatchColor(int color);

    // --- setters that compare at display precision ----------------------------------------------
    void SetSpace(int space);
    void SetRupRound(unsigned short r);
    void SetRdownRound(unsigned short r);
    void SetLupRound(unsigned short r);
    void SetLdownRound(unsigned short r);
    void SetAlignRectWidth(int width);
    void SetUpMargin(unsigned int m);
    void SetDownMargin(unsigned int m);
    void SetLeftMargin(unsigned int m);
    void SetRightMargin(unsigned int m);
    void SetItmStrPos(CPoint& pt);
    void SetItmEndPos(CPoint& pt);

    // --- change flags ------------------------------------------------------------------------------
    void FlgClear();
    BOOL IsChanged(OvdChangeFlag flag) const { return m_changed[flag]; }

    // --- operations --------------------------------------------------------------------------------
    void SetDefault();
    void RemakeData();
    int CheckArea(CDC* dc);
    int CheckRectItem();
    int CheckGrph();
    int GetCalcWidth(CDC* dc);
    void DataMix(CPropertyDataOvd* target);
    void SetGrphPrvw(tagOVDGRAPHPREVIEW* preview);

private:
    void Raise(OvdChangeFlag f) { m_changed[f] = TRUE; }
    bool Differs(int a, int b) const;

    unsigned char m_ovdType = 0;
    int m_mode = OVD_MODE_SINGLE;
    CRect m_checkRect;
    int m_kind = 0;
    int m_unit = 0;
    COLORREF* m_colorTbl = nullptr;
    int m_maxColor = 0;
    CString m_text;
    BOOL m_textBox = 0;
    BOOL m_vertical = 0;
    unsigned int m_lineHeight = 0;
    unsigned int m_upMargin = 0, m_downMargin = 0, m_leftMargin = 0, m_rightMargin = 0;
    unsigned char m_lineArrangement = 2;
    unsigned short m_outOption = 0;
    BOOL m_chkULine = 0;
    void* m_bits = nullptr;
    void* m_header = nullptr;
    unsigned char m_foreColor = 0;
    CSize m_imgDsp;
    CSize m_pixel;
    unsigned char m_graphKind = 0;
    unsigned char m_subKind = 0;
    unsigned short m_rupRound = 0, m_rdownRound = 0, m_lupRound = 0, m_ldownRound = 0;
    BOOL m_changed[OVDCHG_COUNT] = {};
};

// COvdItemRect (kind 2): a framed, optionally hatched rectangle with up to two
// open sides and four independently rounded corners; groups are rectangles
// too. Sides: 1 top, 2 right, 3 bottom, 4 left; the sub-kind holds the first
// open side in its high and the second in its low four bits. Corner bits:
// 1 left-top, 2 right-top, 4 right-bottom, 8 left-bottom.
#pragma once

#include "ovdline.h"

#define OVD_CORNER_LT 1
#define OVD_CORNER_RT 2
#define OVD_CORNER_RB 4
#define OVD_CORNER_LB 8

// The hatch shade that means no hatch in the printer overlay types, and
// their solid fill.
#define OVD_QOV_NOHATCH 0xE7
#define OVD_QOV_SOLID 0xF0

class COvdItemRect : public COvdItemGraph, public CItemHatch {
    DECLARE_DYNAMIC(COvdItemRect)
public:
    COvdItemRect();
    COvdItemRect(COvdItemRect& src);
    COvdItemRect(COvdItemRect& src, CPoint start, CPoint end);
    explicit COvdItemRect(tagmedRect* rec);
    explicit COvdItemRect(tagmedHatch* rec);

    using COvdItemGraph::HitTest;
    void SetDefault();
    int GetKind() override { return OVD_KIND_RECT; }
    BOOL GetHatchON() override;
    void SetBkColor(int color) override { SetHatchColor(color); }
    int GetBkColor() override { return GetHatchColor(); }
    void CopyItem(COvdItem* src, int mask) override;
    void GetResizeHandleMask(int& mask) override;
    BOOL HitTest(CPoint point, CPoint offset) override;
    CRect GetDspRect(BOOL clip, CPoint offset) override;
    void Draw(CDC* dc, unsigned long flags, int n, CPoint offset) override;
    int StandUpCheck(int correct, CPoint offset) override;
    BOOL PropertyDlg(CPropertyDataOvd* data) override;
    BOOL ConvertCB(tagOVDITMCBDATA* rec, int toItem) override;

    void SetSubKind(unsigned char sub);
    unsigned char GetSubKind() const { return m_subKind; }
    void SetRupRound(unsigned short r) { m_rupRound = r; }
    void SetRdownRound(unsigned short r) { m_rdownRound = r; }
    void SetLupRound(unsigned short r) { m_lupRound = r; }
    void SetLdownRound(unsigned short r) { m_ldownRound = r; }
    unsigned short GetRupRound() const { return m_rupRound; }
    unsigned short GetRdownRound() const { return m_rdownRound; }
    unsigned short GetLupRound() const { return m_lupRound; }
    unsigned short GetLdownRound() const { return m_ldownRound; }
    // A negative value keeps a radius; a corner the sub-kind does not round gets 0.
    void SetRound(int leftTop, int leftBottom, int rightTop, int rightBottom);
    int GetRound(int corner) const;
    int GetRoundMask() const;
    // TRUE when side 1..4 is open.
    BOOL IsOpenSide(int side) const;
    // The corner code whose handle lies under the point, 0 when none or when
    // that corner may not be rounded.
    int HitTestRoundHandle(CDC* dc, CPoint point, int handlePixels, CPoint offset);

    void GetContent(tagmedRect& rec);
    void GetContent(tagmedRectArb& rec);

private:
    unsigned char m_subKind = 0;
    unsigned short m_rupRound = 0;
    unsigned short m_rdownRound = 0;
    unsigned short m_lupRound = 0;
    unsigned short m_ldownRound = 0;
};

// The hatch rule shared by rectangles and ellipses: filled for a shade other
// than 0 in the native overlay, other than 0xE7 in the printer overlay types.
BOOL OvdHatchOn(unsigned char ovdType, char shade);

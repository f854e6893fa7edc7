// COvdItemEllipse (kind 3): the framed, optionally hatched ellipse inscribed
// in its item rectangle; a circle only in the printer overlay types 2 and 3.
// Ellipses are never floating: every operation ignores the offset.
#pragma once

#include "ovdrect.h"

class COvdItemEllipse : public COvdItemGraph, public CItemHatch {
    DECLARE_DYNAMIC(COvdItemEllipse)
public:
    COvdItemEllipse();
    COvdItemEllipse(COvdItemEllipse& src);
    // Takes only the line and hatch attributes and the colour table of src.
    COvdItemEllipse(COvdItemEllipse& src, CPoint start, CPoint end);

    using COvdItemGraph::HitTest;
    void SetDefault();
    int GetKind() override { return OVD_KIND_ELLIPSE; }
    BOOL GetHatchON() override { return OvdHatchOn(GetOvdType(), GetHatchshade()); }
    void SetBkColor(int color) override { SetHatchColor(color); }
    int GetBkColor() override { return GetHatchColor(); }
    void CopyItem(COvdItem* src, int mask) override;
    void GetResizeHandleMask(int& mask) override { mask = OVD_HANDLE_ALL; }
    BOOL InitialValueDlg() override { return FALSE; }
    BOOL HitTest(CPoint point, CPoint offset) override;
    CRect GetDspRect(BOOL clip, CPoint offset) override;
    void Draw(CDC* dc, unsigned long flags, int n, CPoint offset) override;
    int StandUpCheck(int correct, CPoint offset) override;
    BOOL SetResizeRect2(CDC* dc, CRect& newRect, CPoint offset, CRect limit) override;
    BOOL PropertyDlg(CPropertyDataOvd* data) override;
    BOOL ConvertCB(tagOVDITMCBDATA* rec, int toItem) override;
};

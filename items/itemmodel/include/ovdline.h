// COvdItemGraph, the figure base of lines, rectangles, ellipses and groups
// (the line attributes, the line description handed to the figure library,
// the resize handles), and COvdItemLine, the straight line (kind 1).
#pragma once

#include "ovditem.h"

// Figure kinds.
#define OVD_GRAPH_LINE 0
#define OVD_GRAPH_RECT 16
#define OVD_GRAPH_ELLIPSE 80

class COvdItemGraph : public COvdItem, public CItemBorder {
    DECLARE_DYNAMIC(COvdItemGraph)
public:
    COvdItemGraph() = default;

    using COvdItem::HitTest;
    void SetForColor(int color) override { SetLineColor(color); }
    int GetForColor() override { return GetLineColor(); }
    void CopyItem(COvdItem* src, int mask) override;
    using CItemBorder::CopyItem;
    using COvdItem::CopyItem;
    BOOL HitTest(CPoint, CPoint) override { return FALSE; }
    BOOL ConvertCB(tagOVDITMCBDATA* rec, int toItem) override;
    BOOL HitTestResizeHandle(CDC* dc, CPoint point, CPoint offset) override;
    BOOL PropertyDlg(CPropertyDataOvd* data) override;

    virtual void SetLineDsp(int flag) { CItemBorder::SetLineDsp(flag); }
    virtual int GetLineDsp() { return CItemBorder::GetLineDsp(); }
    virtual void GetResizeHandleMask(int& /*mask*/) {}

    void SetGraphKind(unsigned char kind) { m_graphKind = kind; }
    unsigned char GetGraphKind() const { return m_graphKind; }
    // Fills the 72-byte line description of the figure library; TRUE.
    BOOL GetExLine(void* out);
    // The width the hit tests and display rectangles count with.
    int GetEffectiveWidth();

protected:
    // The attributes every figure starts from: a figure of the overlay at the
    // origin, not floating, with no colour table, drawn with line kind 1,
    // width 2, colour 0, no segment lengths and end cap 1.
    void SetGraphDefault(unsigned char graphKind);
    // The line description with the monochrome printing rule applied.
    void FillExLine(CDC* dc, void* out);

    unsigned char m_graphKind = 0;
};

class COvdItemLine : public COvdItemGraph {
    DECLARE_DYNAMIC(COvdItemLine)
public:
    COvdItemLine();
    COvdItemLine(COvdItemLine& src);
    COvdItemLine(COvdItemLine& src, CPoint start, CPoint end);
    explicit COvdItemLine(tagmedDiagonal* rec);
    explicit COvdItemLine(tagmedPrtLine* rec);

    using COvdItemGraph::HitTest;
    void SetDefault();
    int GetKind() override { return OVD_KIND_LINE; }
    void SetLineDsp(int) override { CItemBorder::SetLineDsp(1); }
    int GetLineDsp() override { return 1; }
    BOOL SetItem(CPoint p1, CPoint p2, CPoint offset) override;
    void SetItmRect(CRect& rect, CPoint& start, CPoint& end) override;
    BOOL HitTest(CPoint point, CPoint offset) override;
    void Draw(CDC* dc, unsigned long flags, int n, CPoint offset) override;
    CRect GetDspRect(BOOL clip, CPoint offset) override;
    int StandUpCheck(int correct, CPoint offset) override;
    BOOL SetResizeRect(CDC* dc, CRect& first, CRect& second, int handle, CPoint offset, CRect limit) override;
    BOOL PropertyDlg(CPropertyDataOvd* data) override;
    BOOL InitialValueDlg() override { return FALSE; }

    void GetContent(tagmedDiagonal& rec);
    void GetContent(tagmedDiagonalArb& rec);

private:
    void ReadDiagonal(const tagmedDiagonal* rec);
};

// Line kind and end cap codes of the form file records, shared with the
// rectangle records.
namespace qivitems::ovdrec {
unsigned char LineKindFromCode(unsigned char code, unsigned char current);
unsigned char LineKindToCode(unsigned char lineKind);
unsigned char EndCapFromBits(unsigned char bits, unsigned char current);
unsigned char EndCapToBits(unsigned char endCap);
// Record values are doubled positions in 16 bits.
inline int Half(uint16_t v) { return v / 2; }
inline uint16_t Twice(int v) { return static_cast<uint16_t>(v * 2); }
// Colour codes 0x81..0x86 of the partition line and hatch records.
int SimpleColor(unsigned char code);
}  // namespace qivitems::ovdrec

// The live sample of the overlay figure pages (ruled line, rounding,
// shading): a line, a rectangle with its corners and shading, or an ellipse,
// drawn through the figure library with the line attributes being edited.
// The pages write the public fields (SetGrphPrvw fills m_graph from the
// data) and ask for a repaint; a paint follows from the fields alone.
#pragma once

#include "plat/wnd.h"
#include "propertydataovd.h"
#include "qivvector.h"

// Figure kinds of the preview.
#define GRAPHPRV_LINE 0
#define GRAPHPRV_RECT 16
#define GRAPHPRV_ELLIPSE 80

class GraphPreviewWnd : public CWnd {
public:
    GraphPreviewWnd() = default;

    unsigned char m_ovdType = 0;  // 0 the standard overlay, 1 to 3 the QOV family
    tagOVDGRAPHPREVIEW m_graph;

    // The paint handler's body over a client area of clientPixels (device
    // pixels); also used to draw into pictures.
    void DrawGraph(CDC* dc, const CRect& clientPixels);

    // The outline record for the fields: kind 0 (no outline) unless the
    // figure is a line or its frame line is on.
    FOEXTLINE LineRecord() const;
    // The corner record of the rectangle for its height (logical units).
    FOEXTFORM FormRecord(int height) const;
    // The bitmap of a QOV shade code (0 for a code without one).
    static UINT QovShadeBitmap(signed char code);

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    COLORREF TableColor(int index) const;
    void DrawRect(CDC* dc, const CRect& rect, FOEXTLINE line);
};

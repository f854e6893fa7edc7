// The live sample of the overlay font and string pages: a short text in the
// overlay text's faces, size, scale, spacing, colour, orientation and
// character direction, with guide lines through its starting corner and its
// underline. The pages write the public fields and ask for a repaint; a
// paint follows from the fields alone. Positions are 1/720 inch.
#pragma once

#include "itembaseovd.h"
#include "plat/wnd.h"

class OvdStringPreviewWnd : public CWnd {
public:
    OvdStringPreviewWnd();

    CItemFontOvd m_font;  // what is drawn
    CString m_text;       // the sample of the sample kind, set at every paint

    void SetSampleKind(int kind) { m_sampleKind = kind; }
    void SetColorTable(const COLORREF* table) { m_colorTable = table; }
    void SetChkULine(int flag) { m_chkULine = flag; }
    int GetSampleKind() const { return m_sampleKind; }

    // The common library's default faces at 10.5 points, scale 100, colour 0.
    void SetDefault();
    // The text of a sample kind: 1 Latin, 2 Japanese, any other both.
    static CString SampleText(int kind);
    // The paint handler's body over a client area of clientPixels (device
    // pixels); also used to draw into pictures.
    void DrawSample(CDC* dc, const CRect& clientPixels);

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    BOOL CreateSampleFont(CDC* dc, CFont& font, const CString& face, int kind) const;
    void DrawUnderline(CDC* dc, CPoint start, CPoint end, int descent, COLORREF color) const;

    const COLORREF* m_colorTable = nullptr;  // not owned
    int m_chkULine = 0;
    int m_sampleKind = 3;
};

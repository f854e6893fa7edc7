// The live sample of the item font page: a short text drawn in the item's
// faces, size, horizontal scale, fixed pitch, bold, italic, underline,
// strike-out and colour. The page writes the public fields and asks for a
// repaint; a paint follows from the fields alone. Positions are 1/720 inch.
#pragma once

#include "itembase.h"
#include "plat/wnd.h"

class ItemFontPreviewWnd : public CWnd {
public:
    ItemFontPreviewWnd();

    CItemFont m_font;  // what is drawn
    CRect m_textRect;  // the sample's area, recomputed at every paint

    void SetItemType(int type) { m_itemType = type; }
    void SetFontUsage(int usage) { m_fontUsage = usage; }
    void SetChkULine(int flag) { m_chkULine = flag; }
    void SetFontColor(COLORREF color) { m_textColor = color; }
    int GetFontUsage() const { return m_fontUsage; }
    COLORREF GetFontColor() const { return m_textColor; }

    // The sample's default font: the common library's default faces at
    // 10.5 points, pitches 10.0 and 5.0 characters per inch.
    void SetDefault();
    // Draws the sample on dc over a client area of clientPixels (device
    // pixels); the paint handler's body, also used to draw into pictures.
    void DrawSample(CDC* dc, const CRect& clientPixels);
    // The text that shows the fonts in use.
    CString SampleText() const;

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    BOOL CreateSampleFont(CDC* dc, CFont& font, const CString& face, int kind) const;
    // The byte offset of the character before offset (lead bytes counted
    // from the start of the text).
    static int PrevChar(const CString& text, int offset);
    void DrawRule(CDC* dc, int left, int right, int top, int thickness) const;

    int m_itemType = 0x24;
    int m_fontUsage = 3;
    COLORREF m_textColor = RGB(0, 0, 0);
    int m_chkULine = 0;
};

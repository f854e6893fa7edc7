// CPaperPreview: the paper of a form definition drawn to scale with its
// print range, binding gutter and a pattern of text lines, on the paper, zoom
// and binding pages. It takes no input: a page sets its members, fills it
// from the constants block with SetMedConst and redraws it.
//
// Texts are numbers in the display unit as the pages' fields show them;
// margins are in 1/720 inch.
#pragma once

#include "medconst.h"
#include "plat/cstring.h"
#include "plat/wnd.h"

class CPaperPreview : public CWnd {
    DECLARE_DYNAMIC(CPaperPreview)
public:
    CPaperPreview() = default;
    ~CPaperPreview() override = default;

    // Fills every member but the unit and the margins from the block.
    void SetMedConst(const tagmedConst* medConst);
    // Creates the preview inside the page's group box: the box's rectangle
    // less 15 pixels at the left, 2 at the right and bottom, and at the top
    // 15 or the height of the box's caption, whichever is more.
    BOOL CreateIn(CWnd* page, UINT groupId);
    // Repaints at once.
    void Redraw();
    // The picture over a client rectangle (tests draw it on an image).
    void Draw(CDC* dc, const CRect& client) const;

    int m_nUnit = 0;
    int m_nLandscape = 0;
    int m_nPaperIndex = 0;  // 0 to 9 as the paper page lists them, 9 custom
    CString m_strPrintWidth;
    CString m_strPrintHeight;
    CString m_strCustomWidth;
    CString m_strCustomHeight;
    int m_nBinding = 0;
    int m_nGutterTop = 0;  // 1 the gutter runs along the top, 0 the left
    CString m_strGutter;
    CString m_strOriginX;
    CString m_strOriginY;
    int m_nHorzMargin = 0;
    int m_nVertMargin = 0;

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    // A length text as steps of the display unit.
    long long Steps(const CString& text) const;
    // Hundredths of an inch as steps of the display unit.
    long long InchSteps(int hundredths) const;
    CString LengthText(int lp) const;
};

// The preview windows of the property pages and dialogs: small child
// windows made over a placeholder that draw a schematic picture of what the
// page edits. The page sets their public fields and redraws them
// (RedrawWindow); each paints the whole picture on every paint.
//
// Marked parts are drawn in kMarkColor, the rest in black on white.
#pragma once

#include "plat/cstring.h"
#include "plat/wnd.h"

class CPrvwWnd : public CWnd {
    DECLARE_DYNAMIC(CPrvwWnd)
public:
    CPrvwWnd() = default;

    // A child window of the library's preview class.
    BOOL Create(LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    using CWnd::Create;

    // The picture over a client rectangle (tests draw it on an image).
    virtual void Draw(CDC* dc, const CRect& client) = 0;

    static constexpr COLORREF kMarkColor = RGB(255, 0, 0);
    static constexpr int kNoMark = 8;

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()
};

// A text's place on its item: the sample text, horizontal or vertical, with
// the vertical (0) or horizontal (1) position marked, or nothing (8).
class CCharPrvwWnd : public CPrvwWnd {
    DECLARE_DYNAMIC(CCharPrvwWnd)
public:
    CString m_strSample = "AaBbYyZz";
    int m_nOrient = 0;  // 0 horizontal, 3 vertical
    int m_nSelect = kNoMark;

    void Draw(CDC* dc, const CRect& client) override;
};

// A figure with one dimension marked. Figures: 0 a bar code, 1 a media item,
// 2 a rectangle, 3 an image, 4 an ellipse. Marked parts: 0 the top, 1 the
// left, 2 the bottom, 3 the right edge (a rectangle's corners); 4 and 5 an
// ellipse's centre down and across, 6 its radius across, 7 its radius down;
// 8 nothing.
class CRectPrvwWnd : public CPrvwWnd {
    DECLARE_DYNAMIC(CRectPrvwWnd)
public:
    int m_nKind = 2;
    int m_nSelect = kNoMark;
    int m_nSub = 0;  // a second setting of the figure (the image page's 3: an image)

    void Draw(CDC* dc, const CRect& client) override;
};

// A radio button (5) or check box (6) item with its label, the label's
// base on the bottom line when m_bBaseBottom is set.
class CBmpItmPrvwWnd : public CPrvwWnd {
    DECLARE_DYNAMIC(CBmpItmPrvwWnd)
public:
    int m_nKind = 5;
    int m_nSelect = kNoMark;
    BOOL m_bBaseBottom = FALSE;

    void Draw(CDC* dc, const CRect& client) override;
};

// Highlight bits of the repeat previews.
#define REPPRV_VCOUNT 1
#define REPPRV_HCOUNT 2
#define REPPRV_TOTAL 4
#define REPPRV_HPITCH 8
#define REPPRV_VPITCH 16

// A repeated record: m_nCols × m_nRows copies of the sample, numbered in
// the order they fill (across first or down first), the highlighted parts
// (REPPRV_* bits) in the mark colour. Kinds: 1 text (the sample), 2 a bar
// code, 3 a media item, 5 a repeat, 6 a radio button, 7 a check box.
class CRepeatPreview : public CPrvwWnd {
    DECLARE_DYNAMIC(CRepeatPreview)
public:
    int m_nKind = 1;
    int m_nSelect = 0;
    int m_nCols = 1;
    int m_nRows = 1;
    BOOL m_bRightFirst = TRUE;
    CString m_strSample;
    CString m_strLabel1;  // the across label
    CString m_strLabel2;  // the down label

    void Draw(CDC* dc, const CRect& client) override;

    // The copies the picture shows each way at most.
    static constexpr int kMaxShown = 5;
};

// The repeat-copy dialog's picture: the copies of the selection, with the
// kinds of objects that go with them (items, partition lines, overlay text,
// graphics) as the dialog had them at the start and as they are now. The
// dialog gives it, through the repeat picture's members, the field it
// stresses (m_nSelect), the horizontal and vertical counts (m_nCols,
// m_nRows) and the direction the copies fill (m_bRightFirst).
class CRepeatCopyPreview : public CRepeatPreview {
    DECLARE_DYNAMIC(CRepeatCopyPreview)
public:
    CRepeatCopyPreview() { m_nKind = 5; }
    BOOL m_bInitTarget[4] = {TRUE, FALSE, FALSE, FALSE};
    BOOL m_bTarget[4] = {TRUE, FALSE, FALSE, FALSE};

    void Draw(CDC* dc, const CRect& client) override;
};

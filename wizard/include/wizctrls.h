// Controls the wizard's pages share: the up-down control that tells its page
// about every step, the layout previews composed from the library's bitmaps,
// the paper preview, the wizard picture and the user-defined size dialog.
#pragma once

#include "numedit.h"
#include "plat/controls.h"
#include "plat/dialog.h"
#include "plat/gdi.h"
#include "spinctrl.h"

// Sent by CWizSpinCtrl to its page after every step (both parameters 0).
#define WM_WIZ_SPINSTEP (WM_USER + 1)

class CWizSpinCtrl : public CSpinCustomCtrl {
    DECLARE_DYNAMIC(CWizSpinCtrl)
protected:
    afx_msg void OnDeltaposWiz(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()
};

// What the four layout previews share: the picture, its painting centred on
// white, and the layers copied or combined by AND from library bitmaps.
class CWizLayoutPreview : public CStatic {
    DECLARE_DYNAMIC(CWizLayoutPreview)
public:
    CWizLayoutPreview() = default;
    ~CWizLayoutPreview() override;
    // The picture as it stands (null before the first update).
    CBitmap* GetPicture() { return m_picture.GetSafeHandle() != nullptr ? &m_picture : nullptr; }

    // The control is owner-drawn (SS_OWNERDRAW): white, the picture in the middle.
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    // A picture of w × h pixels: with `framed`, filled white with a one-pixel
    // black frame from (1, 1) to (w, h).
    bool Begin(CDC& dc, CBitmap& bitmap, int w, int h, bool framed);
    // Copies (or ANDs) library bitmap `id` at (x, y), w × h pixels.
    void Layer(CDC& dc, UINT id, int x, int y, int w, int h, bool andMode);
    // Takes the finished bitmap out of `dc`, makes it the picture and redraws at once.
    void Show(CDC& dc, CBitmap& bitmap);
    CBitmap m_picture;
    CBitmap* m_pOldBitmap = nullptr;
};

class CWizSlipPreview : public CWizLayoutPreview {
    DECLARE_DYNAMIC(CWizSlipPreview)
public:
    // Header, body and tail codes: the high nibble the columns, the low the state.
    void SetCodes(int header, int body, int tail);
    // The codes last drawn (-1 before the first).
    int Code(int index) const { return m_codes[index]; }

private:
    int m_codes[3] = {-1, -1, -1};
};

class CWizLabelPreview : public CWizLayoutPreview {
    DECLARE_DYNAMIC(CWizLabelPreview)
public:
    // Header, repeat area (rows down × 16 + across) and tail codes.
    void SetCodes(int header, int area, int tail);

private:
    int m_codes[3] = {-1, -1, -1};
};

class CWizSummaryPreview : public CWizLayoutPreview {
    DECLARE_DYNAMIC(CWizSummaryPreview)
public:
    // Summary page 1: page header 0..4, control heads × 16 + control feet, page footer flag.
    void SetCodes(int header, int body, int footer);
    // Summary page 2: the report header code before page 1's three.
    void SetCodes(int report, int header, int body, int footer);
    // The page-1 codes (header, body, footer) last drawn.
    int Code(int index) const { return m_codes[index + 1]; }

private:
    void DrawPage1(CDC& dc, int header, int body, int footer, int x, int y);
    int m_codes[4] = {-1, -1, -1, -1};
};

class CWizColumnPreview : public CWizLayoutPreview {
    DECLARE_DYNAMIC(CWizColumnPreview)
public:
    void SetCode(int columns);

private:
    int m_code = -1;
};

// The paper page's picture of the sheet with its shadow.
class CWizPaperPreview : public CStatic {
    DECLARE_DYNAMIC(CWizPaperPreview)
public:
    CWizPaperPreview() = default;
    ~CWizPaperPreview() override;
    // Width and length (1/720 inch) are used for index 9 only.
    void SetPaper(int index, int landscape, int width, int length);
    CBitmap* GetPicture() { return m_bitmap.GetSafeHandle() != nullptr ? &m_bitmap : nullptr; }
    // Owner-drawn: the picture in the middle of the control.
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    CBitmap m_bitmap;
};

// The wizard picture of the welcome and finish pages (bitmap 461, stretched).
class CWizPicture : public CStatic {
    DECLARE_DYNAMIC(CWizPicture)
public:
    // Owner-drawn: white, the picture stretched over the whole control.
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
};

// Dialog 517: the user-defined paper size, in the caller's display unit.
class CDlgWizUserSize : public CDialog {
public:
    explicit CDlgWizUserSize(CWnd* parent = nullptr);

    CNumberEdit m_WidthEdit;
    CNumberEdit m_LengthEdit;
    CSpinCustomCtrl m_WidthSpin;
    CSpinCustomCtrl m_LengthSpin;
    int m_nUnit = 2;
    CString m_strWidth;
    CString m_strLength;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
};

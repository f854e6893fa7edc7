// The page view of the control's preview: one metafile page on a grey
// background, scaled by a zoom (0 fits the page into the window), with a
// shadow, centred when it is smaller than the window.
#pragma once

#include "plat/metafile.h"
#include "plat/view.h"

class CPreView : public CScrollView {
public:
    CPreView();
    ~CPreView() override;

    // A copy of the metafile, fitted; null drops the page.
    void SetMetaFile(HENHMETAFILE hMeta);
    void SetRate(double zoom);
    bool HasPage() const { return m_hMeta != nullptr; }
    double GetRate() const { return m_dRate; }
    CSize PageExtent() const { return m_pageExt; }

    short m_nCenter = 0;

protected:
    void OnDraw(CDC* pDC) override;
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    // A click on the page gives it the keyboard, as a view takes it.
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    // The page's frame (0.01 mm, one wider than right - left) in pixels.
    CSize FramePixels(bool rightBottom) const;

    HENHMETAFILE m_hMeta = nullptr;
    double m_dRate = 0;
    double m_dScale = 1;
    CSize m_pageExt{0, 0};
    CSize m_picExt{0, 0};
};

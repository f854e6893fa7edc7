// The tree pane's tab strip: three fixed-width tabs at the pane's bottom
// edge with images, a 12-pixel caption font and tooltips per tab.
#include "cmnmessage.h"
#include "fontmng.h"
#include "kladeapp.h"
#include "kladetreeview.h"
#include "treenodes.h"

namespace {

// Builds a strip of three tabs, swaps one tooltip's text as the mouse crosses them and tells the
// parent pane when the selection changes. The tab index ties everything together: it picks the
// caption, the image and the tip. OnCreate must have made the tooltip before OnMouseMove can use
// it.
struct TabText {
    UINT caption;
    UINT tip;
};
// Captions and tooltips (common-library strings), by tab.
constexpr TabText kTabs[3] = {{516, 76}, {686, 77}, {687, 688}};
constexpr UINT kFaceString = 398;

}  // namespace

BEGIN_MESSAGE_MAP(CTreeTabCtrl, CTabCtrl)
    ON_WM_CREATE()
    ON_WM_MOUSEMOVE()
    ON_NOTIFY_REFLECT(TCN_SELCHANGE, OnSelChange)
END_MESSAGE_MAP()

int CTreeTabCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CTabCtrl::OnCreate(lpCreateStruct) == -1) return -1;
    SetPadding(CSize(2, 3));
    SetItemSize(CSize(75, 20));
    if (!m_images.Create(IDB_TREETABS, 16, 0, RGB(255, 0, 0))) return -1;
    for (int i = 0; i < 3; ++i) m_nImage[i] = i;
    SetImageList(&m_images);

    std::memset(&m_logFont, 0, sizeof m_logFont);
    if (CDC* dc = GetDC()) {
        GetFontMng()->GetLogFont(dc, MyLoadString(kFaceString), &m_logFont, 0);
        ReleaseDC(dc);
    }
    // Set after GetLogFont, which fills the whole structure. A negative height asks for a
    // character height of 12 pixels, and width 0 lets the font mapper choose a matching width.
    m_logFont.lfHeight = -12;
    m_logFont.lfWidth = 0;
    m_logFont.lfEscapement = 0;
    if (m_font.CreateFontIndirect(&m_logFont)) SetFont(&m_font, TRUE);

    for (int i = 0; i < 3; ++i)
        InsertItem(TCIF_TEXT | TCIF_IMAGE, i, MyLoadString(kTabs[i].caption), m_nImage[i], 0);

    if (!m_toolTip.Create(this)) return -1;
    // The whole control is one tool with an empty text, so the tooltip stays inactive until
    // OnMouseMove finds a tab to describe.
    if (!m_toolTip.AddTool(this, "")) return -1;
    m_toolTip.Activate(FALSE);
    return 0;
}

int CTreeTabCtrl::TabAt(CPoint point) const {
    for (int i = 0; i < 3; ++i) {
        CRect rect;
        if (GetItemRect(i, &rect) && rect.PtInRect(point)) return i;
    }
    return -1;
}

void CTreeTabCtrl::OnMouseMove(UINT nFlags, CPoint point) {
    auto* app = dynamic_cast<CKladeApp*>(AfxGetApp());
    if (app != nullptr && app->IsToolTipsOn() && m_toolTip.GetSafeHwnd() != nullptr) {
        // Windows can send mouse moves without any movement, for instance when a tooltip window
        // appears; those are not relayed.
        if (point != m_ptLast) {
            CString current;
            m_toolTip.GetText(current, this);
            const int tab = TabAt(point);
            CString text = tab >= 0 ? CString(MyLoadString(kTabs[tab].tip)) : CString();
            // Only a change of text restarts the tooltip, so moving within one tab does not make
            // it flicker. Off the tabs the text is empty and the tooltip stays off.
            if (text != current) {
                m_toolTip.Activate(FALSE);
                m_toolTip.UpdateTipText(text, this);
                if (!text.IsEmpty()) m_toolTip.Activate(TRUE);
            }
            RelayToTooltip(m_toolTip, *this, WM_MOUSEMOVE, nFlags, point);
        }
        m_ptLast = point;
    }
    CTabCtrl::OnMouseMove(nFlags, point);
}

void CTreeTabCtrl::OnSelChange(NMHDR* /*pNotifyStruct*/, LRESULT* pResult) {
    if (auto* pane = dynamic_cast<CKladeTreeView*>(GetParent()))
        pane->SendMessage(WM_COMMAND, ID_TREETAB_CHANGED, 0);
    *pResult = 0;
}

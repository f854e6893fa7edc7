// The form view's context menus: one for nothing or a single object, one
// for several objects or a group, which adds the font and drawing-format
// commands. The main window owns the popup, so its commands take the
// ordinary route through the active view and its document.
#include "kladedoc.h"
#include "kladeview.h"
#include "plat/winapp.h"
#include "viewres.h"

void CKladeView::ShowContextMenu(CPoint point) {
    CKladeDoc* doc = GetDocument();
    if (!doc) return;
    // Groups count as their own kinds here.
    const int k = doc->GetSelectKind(TRUE);
    const UINT id = (k == 0 || k == 1 || k == 2 || k == 4) ? IDR_VIEW_POPUP : IDR_VIEW_MULTIPOPUP;
    CMenu menu;
    if (!menu.LoadMenu(id)) return;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup) return;
    ClientToScreen(&point);
    popup->TrackPopupMenu(TPM_RIGHTBUTTON, point.x, point.y, AfxGetMainWnd());
}

// Icons and drag images of the tree pane's trees.
#include "treenodes.h"

#include "plat/winapp.h"

// Loads tree icons and runs the image side of a node drag. BeginNodeDrag returns an image list, or
// null when no drag began, which its caller keeps for EndNodeDrag. AddTreeIcons stops at the first
// failure, leaving later indices unset.
BOOL AddTreeIcons(CImageList& images, const UINT* ids, int count, int* indices) {
    for (int i = 0; i < count; ++i) {
        HICON icon = AfxGetApp()->LoadIcon(ids[i]);
        if (icon == nullptr) return FALSE;
        indices[i] = images.Add(icon);
        if (indices[i] < 0) return FALSE;
    }
    return TRUE;
}

CImageList* BeginNodeDrag(CTreeCtrl& tree, HTREEITEM node, CPoint cursor) {
    CImageList* image = tree.CreateDragImage(node);
    if (image != nullptr) {
        CImageList::DragShowNolock(TRUE);
        image->SetDragCursorImage(0, CPoint(0, 0));
        image->BeginDrag(0, CPoint(0, 0));
        CImageList::DragMove(cursor);
        CImageList::DragEnter(&tree, cursor);
    }
    return image;
}

// Clears the caller's pointer through the reference, so no dangling pointer stays behind. The
// window passed must be the one given to DragEnter.
void EndNodeDrag(CWnd* over, CImageList*& image) {
    CImageList::DragLeave(over);
    CImageList::EndDrag();
    delete image;
    image = nullptr;
}

void RelayToTooltip(CToolTipCtrl& tip, CWnd& wnd, UINT message, UINT nFlags, CPoint point) {
    if (tip.GetSafeHwnd() == nullptr) return;
    MSG msg{};
    msg.hwnd = wnd.m_hWnd;
    msg.message = message;
    msg.wParam = nFlags;
    msg.lParam = MAKELPARAM(point.x, point.y);
    tip.RelayEvent(&msg);
}

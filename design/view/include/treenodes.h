// What the tree pane's trees share: their icons loaded into an image list,
// a node's drag image started and ended, and mouse messages relayed to
// their tooltips.
#pragma once

#include "plat/controls.h"

// Loads the icons of the program's resources into the list in order; each
// one's index goes to indices. FALSE when an icon or the list fails.
BOOL AddTreeIcons(CImageList& images, const UINT* ids, int count, int* indices);
// Shows the node's drag image at the cursor over the tree; the image (the
// caller's, to give to EndNodeDrag), or none.
CImageList* BeginNodeDrag(CTreeCtrl& tree, HTREEITEM node, CPoint cursor);
// Takes the drag image off the window it is shown over, ends the drag and
// frees the image.
void EndNodeDrag(CWnd* over, CImageList*& image);
// Relays a mouse message of a window (client point) to its tooltip.
void RelayToTooltip(CToolTipCtrl& tip, CWnd& wnd, UINT message, UINT nFlags, CPoint point);

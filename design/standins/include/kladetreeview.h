// Stand-in of the tree pane until the tree pane issue replaces it: an empty
// view that keeps the update hints it receives, which the shell's tests read.
#pragma once

#include <vector>

#include "plat/view.h"

class CKladeTreeView : public CView {
    DECLARE_DYNCREATE(CKladeTreeView)
public:
    void OnDraw(CDC* pDC) override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    // The hints that reached the pane, in order.
    std::vector<LPARAM> m_hints;

protected:
    DECLARE_MESSAGE_MAP()
};

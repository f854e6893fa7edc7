// Stand-in of the group tree until the group-and-record-tree issue builds
// it: the members the tree pane calls, with a root node and counters the
// pane's tests read.
#pragma once

#include "plat/controls.h"

class CMedGroup;
class CMedItem;

class CGroupTree : public CTreeCtrl {
public:
    // Rebuilds the nodes: here one root node. 1.
    int Fill();
    CMedGroup* GetNodeGroup(HTREEITEM hItem) const;
    CMedItem* GetNodeItem(HTREEITEM hItem) const;
    void DeleteSelected() { ++m_nCommands; }
    void RenameSelected() { ++m_nCommands; }
    void EditProperty() { ++m_nCommands; }
    void ToggleShowLiteral() { m_bShowLiteral = !m_bShowLiteral; }
    BOOL IsShowLiteral() const { return m_bShowLiteral; }
    void ToggleGroupDisp() { ++m_nCommands; }
    BOOL CanToggleGroupDisp(CMedGroup* group) const {
        (void)group;
        return TRUE;
    }

    int m_nFills = 0;
    int m_nCommands = 0;
    BOOL m_bShowLiteral = TRUE;
};

// Stand-in of the record tree until the group-and-record-tree issue builds
// it: the members the tree pane calls, with a root node and counters the
// pane's tests read.
#pragma once

#include "plat/controls.h"

class CMedItem;

class CRecordTree : public CTreeCtrl {
public:
    // Rebuilds the nodes: here one root node. 1.
    int Fill();
    CMedItem* GetNodeItem(HTREEITEM hItem) const;
    void OnDelete() { ++m_nCommands; }
    void OnRename() { ++m_nCommands; }
    void OnProperty() { ++m_nCommands; }
    void OnLevel() { ++m_nCommands; }
    void OnInsertRecordOnly() { ++m_nCommands; }
    void OnInsertGroup() { ++m_nCommands; }
    void OnBreakInfo() { ++m_nCommands; }

    int m_nFills = 0;
    int m_nCommands = 0;
};

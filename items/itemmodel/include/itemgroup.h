// CMedItemGrp: the form item that stands for a group of items. The grouping
// of the form model makes one per group; the designer selects, frames, drags
// and aligns the group through it. It prints nothing.
#pragma once

#include "meditem.h"

class CMedItemGrp : public CMedItem {
    DECLARE_DYNCREATE(CMedItemGrp)
public:
    // A one-inch square frame; the rectangles are the caller's to set.
    CMedItemGrp();
    ~CMedItemGrp() override;

    int GetKind() override { return MEDKIND_GRP; }
    // Draws the group's selection frame for modes 1 and 2 only (style 2 when
    // locked, else 1).
    void Draw(CDC* dc, CPoint offset, DWORD mode, int, int) override;

    void SetGrpRect(CRect v) { m_grpRect = v; }
    CRect GetGrpRect() const { return m_grpRect; }
    void SetDrawRect(CRect v) { m_drawRect = v; }
    CRect GetDrawRect() const { return m_drawRect; }
    void SetTrackRect(CRect v) { m_trackRect = v; }
    CRect GetTrackRect() const { return m_trackRect; }
    void SetBaseItem(CMedItem* v) { m_baseItem = v; }
    CMedItem* GetBaseItem() const { return m_baseItem; }
    void SetCheckItem(int v) { m_checkItem = v; }
    int GetCheckItem() const { return m_checkItem; }
    void SetCheckRect(CRect v) { m_checkRect = v; }
    CRect GetCheckRect() const { return m_checkRect; }

private:
    CRect m_grpRect;
    CRect m_drawRect;
    CRect m_trackRect;
    CMedItem* m_baseItem = nullptr;
    int m_checkItem = 0;
    CRect m_checkRect;
};

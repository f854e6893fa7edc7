// COvdItemGrp (kind 6): the object that stands for a group of overlay objects
// in the grouping tree. It is selected, hit, tracked and drawn as one frame
// around its members, which keep drawing themselves; the grouping code keeps
// its rectangles current.
#pragma once

#include "ovdrect.h"

class COvdItemGrp : public COvdItemRect {
    DECLARE_DYNAMIC(COvdItemGrp)
public:
    COvdItemGrp() = default;
    // The rectangle part, then every group field.
    COvdItemGrp(COvdItemGrp& src);

    using COvdItemRect::HitTest;
    int GetKind() override { return OVD_KIND_GROUP; }
    void Draw(CDC* dc, unsigned long flags, int n, CPoint offset) override;
    BOOL HitTest(CPoint point, CPoint offset) override;
    CRect GetDspRect(BOOL clip, CPoint offset) override;

    void SetGrpRect(CRect r) { m_grpRect = r; }
    CRect GetGrpRect() const { return m_grpRect; }
    void SetDrawRect(CRect r) { m_drawRect = r; }
    CRect GetDrawRect() const { return m_drawRect; }
    void SetTrackRect(CRect r) { m_trackRect = r; }
    CRect GetTrackRect() const { return m_trackRect; }
    // The member that represents the group; not owned.
    void SetBaseItem(COvdItem* item) { m_baseItem = item; }
    COvdItem* GetBaseItem() const { return m_baseItem; }
    void SetCheckItem(int flag) { m_checkFlag = flag; }
    int GetCheckItem() const { return m_checkFlag; }
    void SetCheckRect(CRect r) { m_checkRect = r; }
    CRect GetCheckRect() const { return m_checkRect; }

private:
    CRect m_grpRect;
    CRect m_drawRect;
    CRect m_trackRect;
    COvdItem* m_baseItem = nullptr;
    int m_checkFlag = 0;
    CRect m_checkRect;
};

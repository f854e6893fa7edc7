// CPosOutInfo: one output entry of the page layout: which partition is
// printed on which page, in which block and where. The page layout keeps a
// list of them per view and hands out copies.
#pragma once

#include "plat/geometry.h"
#include "plat/object.h"

class CMedGroup;

#define POSBLOCK_ALLVIEW (-2)  // block number in the single-page layout of the All view

class CPosOutInfo : public CObject {
public:
    CPosOutInfo() = default;
    ~CPosOutInfo() override = default;
    CPosOutInfo(const CPosOutInfo& other);
    CPosOutInfo& operator=(const CPosOutInfo& other);

    int GetPage() const { return m_page; }
    int GetBlockNo() const { return m_blockNo; }
    CRect GetBlockRect() const { return m_blockRect; }
    int IsAutoItem() const { return m_auto; }
    CMedGroup* GetMedGroup() const { return m_group; }

    // Filled by the page layout.
    void SetPage(int page) { m_page = page; }
    void SetBlockNo(int block) { m_blockNo = block; }
    void SetBlockRect(const CRect& rect) { m_blockRect = rect; }
    void SetAutoItem(int on) { m_auto = on; }
    void SetMedGroup(CMedGroup* group) { m_group = group; }

private:
    int m_page = 0;
    int m_blockNo = 0;        // 0-based
    CRect m_blockRect;        // where the partition lies on the page
    int m_auto = 0;           // added by the layout itself, not editable
    CMedGroup* m_group = nullptr;  // not owned
};

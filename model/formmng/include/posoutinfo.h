// CPosOutInfo: one output entry of the page layout: which partition is
// printed on which page, in which block and where. The page layout keeps a
// list of them per view and hands out copies.
//
// It has no CObject base of its own: the display entries of the page layout
// combine it with CObject and their control part, and a second CObject base
// would make every conversion to CObject ambiguous.
#pragma once

#include "plat/geometry.h"

class CMedGroup;

#define POSBLOCK_ALLVIEW (-2)  // spans the page width, outside the blocks

class CPosOutInfo {
public:
    CPosOutInfo() = default;
    virtual ~CPosOutInfo() = default;
    CPosOutInfo(const CPosOutInfo& other) = default;
    CPosOutInfo& operator=(const CPosOutInfo& other) = default;
    void Copy(const CPosOutInfo* from) {
        if (from != nullptr) *this = *from;
    }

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
    int m_page = 1;                // 0: not placed
    int m_blockNo = 0;             // 0-based
    CRect m_blockRect;             // where the partition lies on the page
    int m_auto = 0;                // added by the layout itself, not editable
    CMedGroup* m_group = nullptr;  // not owned; none for break entries
};

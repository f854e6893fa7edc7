// Stand-in until the page layout lands.
//
// CPosMng: where the partitions of a form lie on the page in each view (1 all,
// 2 fixed, 4 preview). This stand-in lays out every view alike: the shown
// partitions stacked from the top of one page in one block, one entry each,
// as wide as the medium. Mode 0x80 (or view -1) selects the current view.
#pragma once

#include "blockinfo.h"
#include "medconst.h"
#include "medgroup.h"
#include "plat/collections.h"
#include "plat/cstring.h"
#include "plat/geometry.h"
#include "posoutinfo.h"

class CPosMng : public CObject {
public:
    CPosMng() = default;
    ~CPosMng() override;
    CPosMng(const CPosMng&) = delete;
    CPosMng& operator=(const CPosMng&) = delete;

    int CreateInfo(int formatType);
    int SetDesInfo(tagmedConst* constants, CBlockInfo* blocks);
    void SetGroupList(CTypedPtrList<CPtrList, CMedGroup*>* groups);
    int UpdateOutInfo(BYTE mode);
    void SetCurrentView(int view);

    POSITION GetOutInfoHeadPosition(int view, BYTE mode);
    POSITION GetOutInfoTailPosition(int view, BYTE mode);
    void GetOutInfoNext(POSITION& pos, CPosOutInfo& entry, int view, BYTE mode);
    void GetOutInfoPrev(POSITION& pos, CPosOutInfo& entry, int view, BYTE mode);
    int GetOutInfo(POSITION pos, CPosOutInfo& entry, BYTE mode);
    POSITION Find(CString partitionName, POSITION start, BYTE mode);
    POSITION Find(CPoint point, int view, BYTE mode);
    POSITION Find(int y, int block, int page, BYTE mode);
    int GetCurrentBlock();

    POSITION ShowGroup(CString partitionName, POSITION pos, int flag, BYTE mode);
    int HideGroup(CString partitionName, BYTE mode);
    int HideGroup(POSITION pos, BYTE mode);
    void HideAllGroup(BYTE mode);
    POSITION GetCurrentPos(BYTE mode);
    void SetCurrentPos(POSITION pos, BYTE mode);
    void SortDispList(CTypedPtrList<CPtrList, CMedGroup*>* groups, BYTE mode);

private:
    struct View {
        CStringList shown;
        CTypedPtrList<CPtrList, CPosOutInfo*> entries;
        POSITION current = nullptr;
    };
    View* Select(int view, BYTE mode);
    CMedGroup* Group(const CString& name) const;
    void Layout(View& view);
    static void Clear(View& view);

    View m_views[3];
    int m_currentView = 1;
    int m_width = 0;
    CTypedPtrList<CPtrList, CMedGroup*>* m_groups = nullptr;
};

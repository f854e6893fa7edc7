// CMedGroup, one partition of a form: a horizontal band with its height,
// start rule, print controls before and after it, its own grid, its items
// and its partition lines and frames; medGroup, the 32-byte record a
// partition is stored as in the form definition; CGroupRep, a partition
// paired with a repeat count.
#pragma once

#include <cstdint>
#include <functional>

#include "grid.h"
#include "plat/collections.h"
#include "plat/cstring.h"

class CDC;
class CMedItem;
class COvdItemGraph;
class CRegistryData;

#pragma pack(push, 1)
// Positions and heights are stored doubled (1/1440 inch).
struct medGroup {
    uint16_t wReserve0;     // 0: filled by the form-definition writer
    uint8_t cContent;       // 2: content flags from the item types
    uint8_t cFlag;          // 3: MEDGRP_FLOAT, MEDGRP_CHGPAGE, MEDGRP_GRID, MEDGRP_FINE
    uint8_t cBefore;        // 4: bit 7 break, else lines in bits 0-6
    uint8_t cAfter;         // 5: the same for after the partition
    uint8_t cOldPos;        // 6: start position, older levels
    uint8_t cOldHeight;     // 7: height, older levels
    uint16_t wPos;          // 8: start position x 2
    uint16_t wHeight;       // 10: height x 2
    uint8_t cGridUnit;      // 12: unit in bits 0-3 and again in bits 4-7
    uint8_t cGridFlag;      // 13: MEDGRP_GRIDDISP, MEDGRP_GRIDFORCE
    uint8_t cGridColor;     // 14: colour code
    uint8_t cGridLine;      // 15: line kind
    uint16_t wGridLUnit;    // 16: measuring unit, tenths of the internal unit
    uint16_t wReserve18;    // 18
    uint8_t cGridSpaceY;    // 20
    uint8_t cGridDivY;      // 21
    uint8_t cGridSpaceX;    // 22
    uint8_t cGridDivX;      // 23
    uint8_t cPartKind;      // 24
    uint8_t cFlag2;         // 25: MEDGRP_NEWBLOCK; bit 0 set by the writer
    uint8_t cReserve26[6];  // 26
};
#pragma pack(pop)
static_assert(sizeof(medGroup) == 32, "medGroup is a 32-byte record");

// Flags of medGroup::cFlag.
#define MEDGRP_FLOAT 0x01
#define MEDGRP_CHGPAGE 0x08
#define MEDGRP_GRID 0x10
#define MEDGRP_FINE 0x20
// medGroup::cBefore and cAfter: a break instead of a line count.
#define MEDGRP_BREAK 0x80
#define MEDGRP_LINEMASK 0x7F
// medGroup::cFlag2: the breaks of cBefore and cAfter are new blocks.
#define MEDGRP_NEWBLOCK 0x80
// medGroup::cGridFlag.
#define MEDGRP_GRIDDISP 0x80
#define MEDGRP_GRIDFORCE 0x40

// Print controls before and after a partition.
#define GRPCTRL_LINES 0
#define GRPCTRL_NEWPAGE 1
#define GRPCTRL_NEWBLOCK 2

// Part kinds of the partitions of a format type 5 form.
#define PARTKIND_NONE 0
#define PARTKIND_REPORTHEAD 1
#define PARTKIND_PAGEHEAD 2
#define PARTKIND_CTRLHEAD 3
#define PARTKIND_DETAIL 4
#define PARTKIND_CTRLFOOT 5
#define PARTKIND_PAGEFOOT 6
#define PARTKIND_REPORTFOOT 7

// Choices of the partition sheet for a print control.
#define GRPCHOICE_NEWPAGE 1
#define GRPCHOICE_LINES 2
#define GRPCHOICE_NEWBLOCK 3

// The value block of the partition property sheet: what the partition hands
// in before the sheet runs and reads back when it ends with OK.
struct CMedGroupSheetData {
    CStringList* names = nullptr;
    int paperHeight = 0;
    int minHeight = 0;
    int maxHeight = 0;
    int block = 0;
    int unit = 0;
    int canName = 0, canPartKind = 0, canPos = 0, canChgPage = 0, canCtrl = 0;
    int partKind = 0;
    CString name;
    int height = 0;
    int pos = 0;
    int floating = 0;
    int chgPage = 0;
    int beforChoice = GRPCHOICE_LINES, afterChoice = GRPCHOICE_LINES;
    int beforLines = 0, afterLines = 0;
    // Values of a partition offered as defaults.
    int hasDefault = 0;
    CString defName;
    int defChgPage = 0, defHeight = 0, defPos = 0, defFloating = 0;
    int defBeforChoice = GRPCHOICE_LINES, defAfterChoice = GRPCHOICE_LINES;
    int defBeforLines = 0, defAfterLines = 0;
};

class CMedGroup : public CObject {
public:
    // Runs the partition property sheet over its value block; returns the
    // sheet's result (IDOK when confirmed).
    using SheetRunner = std::function<int(CMedGroupSheetData&)>;

    CMedGroup();
    explicit CMedGroup(medGroup* record);
    ~CMedGroup() override;
    CMedGroup(const CMedGroup&) = delete;
    CMedGroup& operator=(const CMedGroup&) = delete;

    void SetDefault();
    void SetLumadriveDefault(int unused, int breakAfter);

    int GetKind() const { return m_kind; }
    void SetKind(int kind) { m_kind = kind ? 1 : 0; }
    unsigned int GetHeight() const { return m_height; }
    void SetHeight(unsigned int height) { m_height = height; }
    unsigned short GetPosInPage() const { return m_posInPage; }
    void SetPosInPage(unsigned short pos) { m_posInPage = pos; }
    int GetChgPageOutput() const { return m_chgPageOutput; }
    void SetChgPageOutput(int flag) { m_chgPageOutput = flag; }
    unsigned int GetBeforControl() const { return m_beforControl; }
    void SetBeforControl(unsigned int ctrl) { m_beforControl = ctrl; }
    unsigned int GetAfterControl() const { return m_afterControl; }
    void SetAfterControl(unsigned int ctrl) { m_afterControl = ctrl; }
    unsigned int GetBeforPrint() const { return m_beforPrint; }
    void SetBeforPrint(unsigned int lines) { m_beforPrint = lines; }
    unsigned int GetAfterPrint() const { return m_afterPrint; }
    void SetAfterPrint(unsigned int lines) { m_afterPrint = lines; }
    unsigned char GetPartKind() const { return m_partKind; }
    void SetPartKind(unsigned char kind) { m_partKind = kind; }
    CString GetName() const { return m_name; }
    void SetName(CString name) { m_name = name; }
    int IsOwnGrid() const { return m_ownGrid; }
    void SetOwnGrid(int flag) { m_ownGrid = flag; }
    CGrid* GetGrid() { return &m_grid; }
    // The partition is shown (1): a form whose partitions cannot be shown
    // one by one shows its first one. The definition does not store it.
    int GetDspFlag() const { return m_dspFlag; }
    void SetDspFlag(int flag) { m_dspFlag = flag; }
    // The partition's node in the designer's group tree is expanded (1).
    int GetTreeExpand() const { return m_treeExpand; }
    void SetTreeExpand(int expanded) { m_treeExpand = expanded; }

    CTypedPtrList<CPtrList, CMedItem*>& GetItemList() { return m_defItems; }
    CTypedPtrList<CPtrList, CMedItem*>& GetSaveItemList() { return m_saveItems; }
    CTypedPtrList<CPtrList, COvdItemGraph*>& GetGraphItemList() { return m_graphItems; }

    void AddItem(CMedItem* item, int toSaveList);
    void DelItem(CMedItem* item);
    void AddItem(COvdItemGraph* item);
    int InsertGraphItemListAfter(COvdItemGraph* item, COvdItemGraph* after, int atEnd);
    void DelItem(COvdItemGraph* item);

    void GetContent(medGroup& record);
    void CopyGrp(CMedGroup* from, int flags);
    void DrawTrack(int mode, CPoint from, CPoint to, CDC* dc);
    int PropertyDlg(DWORD* colors, int editMode, CStringList* names, int paperHeight, int minHeight,
                    int maxHeight, int block, int unit, int canName, int canPartKind, int canPos,
                    int canChgPage, int canCtrl, CMedGroup* defaults = nullptr);
    int SetRegistry(CRegistryData* store, int write);

    // The partition sheet is built by the property sheets of the form model;
    // until one is installed PropertyDlg refuses (result 2).
    static void SetSheetRunner(SheetRunner runner);

    // The line an item is ordered by in the item lists.
    static int SortLine(CMedItem* item);

private:
    void WriteGrid(medGroup& record);
    void ReadGrid(const medGroup& record);
    void FillSheet(CMedGroupSheetData& data, CMedGroup* defaults);
    void ApplySheet(const CMedGroupSheetData& data);

    int m_kind;
    unsigned int m_height;
    unsigned short m_posInPage;
    int m_chgPageOutput;
    unsigned int m_beforControl;
    unsigned int m_afterControl;
    unsigned int m_beforPrint;
    unsigned int m_afterPrint;
    unsigned short m_reserveWord;
    unsigned char m_partKind;
    CString m_name;
    int m_ownGrid;
    CGrid m_grid;
    CTypedPtrList<CPtrList, CMedItem*> m_defItems;
    CTypedPtrList<CPtrList, CMedItem*> m_saveItems;
    CTypedPtrList<CPtrList, COvdItemGraph*> m_graphItems;
    int m_dspFlag;
    int m_treeExpand = 0;
};

class CGroupRep {
public:
    CGroupRep() = default;
    CGroupRep(CMedGroup* group, int repeat) : m_group(group), m_repeat(repeat) {}
    CGroupRep(const CGroupRep&) = default;
    CGroupRep& operator=(const CGroupRep&) = default;
    ~CGroupRep() = default;

    CMedGroup* m_group = nullptr;
    int m_repeat = 1;
};

// The form builder: turns the answers of the form wizard into the
// partitions, the repeat record, the titles and the items of a new form.
// One builder per form type makes its partitions and hands every wizard
// group to one of three layouts (columns, rows, cells of the repeat record),
// or to record items without position when the form is built from an item
// information file. The partitions are returned, not appended: the wizard
// run appends them. Everything else (items, records, form data) goes into
// the form manager, which owns it from then on.
//
// Positions and sizes are internal units (1/720 inch). The layouts work in
// columns of 72 (10 characters per inch) and lines of 120 (6 lines per inch).
#pragma once

#include "managemeditm.h"
#include "mngwizitem.h"
#include "plat/collections.h"
#include "plat/cstring.h"
#include "plat/geometry.h"

class CMedGroup;
class CMedItem;
class CMedItemBar;
class CMedItemRec;
class CRegistryData;
class CWizGroup;
class CWizItem;

using CMedGroupPtrList = CTypedPtrList<CPtrList, CMedGroup*>;

// Cross ids of the items of slips, rectangle repeats and tack seals.
#define WIZCROSS_NONE 0
#define WIZCROSS_HEAD 1
#define WIZCROSS_BODY 2
#define WIZCROSS_TAIL 3

class CWizFormBuilder {
public:
    CWizFormBuilder(CMngWizItem* wizard, CManageMedItm* form, CRegistryData* initValues);
    ~CWizFormBuilder() = default;
    CWizFormBuilder(const CWizFormBuilder&) = delete;
    CWizFormBuilder& operator=(const CWizFormBuilder&) = delete;

    // --- the builders: the one partition, or none.
    CMedGroup* BuildCard();
    CMedGroup* BuildSlip();
    CMedGroup* BuildRectRepeat();
    CMedGroup* BuildTackSeal();
    // Fills the list with the summary table's partitions in form order;
    // FALSE when the wizard has no groups.
    BOOL BuildSummary(CMedGroupPtrList& parts);

    // --- partitions and titles
    CMedGroup* NewGroup(CString name, CWizGroup* group, int height);
    // The page-header title when pageTitle is set, else the main title.
    void AddTitle(CMedGroup* part, int x, int y, int cross, BOOL pageTitle);
    // Down to a whole number of lines.
    static int RoundToLine(int value) { return value - value % 120; }
    // Shows the warnings collected (482, 463, 499, 461), then fits the items.
    void ReportWarnings();
    // Every item of the form within 16200 wide and inside 32400.
    void FitItemsToWidth();

    // --- the items of one wizard group
    CMedItem* MakeItem(CWizItem* wizItem);
    // Column layout between top and bottom.
    void AddItems(CMedGroup* part, CWizGroup* group, int top, int bottom, int cross);
    // Row layout; labels go into the heading partition (none: no labels).
    void AddRowItems(CMedGroup* part, CWizGroup* group, CMedGroup* headPart, int top, int bottom,
                     CMedItem* parent, int cross);
    // Cell layout inside one cell of the repeat record.
    void AddCellItems(CMedGroup* part, CWizGroup* group, CPoint origin, CSize cell, CMedItem* parent,
                      int cross);
    CMedItem* AddBarcodeAddon(CMedItemBar* barcode, CMedItem* parent);
    CMedItemRec* MakeRecordItem(CWizItem* wizItem);
    void AddRecordItems(CMedGroup* part, CWizGroup* group, CMedItem* parent, int cross);
    // FALSE after message 491 when the form holds more items than it may.
    BOOL CheckItemLimit();
    void RemoveItem(CMedItem* item, CMedGroup* part);

private:
    // One placed item with its label and add-on, before it is committed.
    struct Placed {
        CMedItem* item = nullptr;
        CMedItem* label = nullptr;
        CMedItem* addon = nullptr;
    };

    CWizGroup* Group(int index) const;
    int FormWidth() const;
    int FormHeight() const;
    BOOL ItemInfo() const { return m_pWizard->m_bItemInfo != 0; }
    BOOL Fixed() const { return m_pWizard->m_bFixedFormat != 0; }
    BOOL Headings() const { return m_pWizard->m_bHeading != 0; }
    // The centred title of a card, slip or rectangle repeat at line 1.
    void AddMainTitle(CMedGroup* part, int cross);
    // The repeat record of slips, rectangle repeats and tack seals (message
    // 2 and none when memory runs out).
    CMedItemRec* NewRepeatRecord();
    void SetSlipData(CMedItemRec* record, int bodyStart);
    // A summary partition with its part kind and print defaults.
    CMedGroup* NewSummaryPart(UINT nameId, int number, CWizGroup* group, int height, int partKind,
                              BOOL onePage);

    // Items: the frame of a placed item (width cut to 16200) and its label.
    CSize SizeItem(CWizItem* wizItem, CMedItem* item);
    CMedItem* MakeLabel(CWizItem* wizItem, int maxColumns);
    // The item of a wizard item with its frame, and its label of at most
    // labelColumns when headings are on (0: the caller makes its own);
    // FALSE when the group ends (the item or its label cannot be made).
    BOOL MakePlaced(CWizItem* wizItem, int labelColumns, Placed& placed, CSize& frame);
    void SetParentRecord(CMedItem* item, CMedItem* parent);
    // Adds the item and its label to their partitions and the form, gives a
    // barcode its add-on and checks the limit; FALSE (all taken back) when
    // the group must end.
    BOOL Commit(Placed& placed, CMedGroup* part, CMedGroup* labelPart, CMedItem* parent);
    // The temporary item of an empty repeat body (none when it cannot be made).
    CWizItem* AddSampleItem(CWizGroup* group, CMedItem* parent);
    void DropSampleItem(CWizGroup* group, CWizItem* sample);

    CMngWizItem* m_pWizard;
    CManageMedItm* m_pForm;
    CRegistryData* m_pInitValues;
    BOOL m_bEditReplaced = FALSE;    // 482
    BOOL m_bSampleAdded = FALSE;     // 463
    BOOL m_bCountReduced = FALSE;    // 499
    BOOL m_bBeyondWidth = FALSE;     // 461
    BOOL m_bShowRecordError = TRUE;  // 7029 once
};

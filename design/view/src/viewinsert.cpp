// Inserting with the insert tools: the press that starts drawing a new form
// item, partition line or frame, or overlay figure (or places an image or
// opens the editor of a new overlay text at once), and the release that
// makes the object from the document's initial values, lays it into what
// was drawn, places it in its partition, names and selects it and records
// it as one undo step. A successful insertion clears the tool; a drag too
// small for the tool, a refusal answered with Retry and an opened editor
// keep it.
#include "cmnmessage.h"
#include "droputil.h"
#include "kladeapp.h"
#include "kladedoc.h"
#include "kladeview.h"
#include "medbarcode.h"
#include "medchoice.h"
#include "medconst.h"
#include "medrecord.h"
#include "medtext.h"
#include "ovdimage.h"
#include "ovdline.h"
#include "printerdc.h"
#include "registrydata.h"
#include "undokinds.h"
#include "undomng.h"

namespace {

// Equals IDRETRY, the answer RefuseWithRetry compares with.
constexpr int kRetry = 4;
constexpr int kNoTool = 45;
constexpr int kToolBarcode = 4;
constexpr int kToolPartLine = 18;
constexpr int kToolOvdText = 28;
constexpr int kToolOvdTextBox = 29;
constexpr int kToolImage = 32;

// A form-item tool: the kind CreateNewItem makes and its text-box flag, or
// the in-place editor's kind for a new literal, date or time.
struct FormTool {
    // The tool number is the lookup key of FormToolOf. When editor is true, kind goes to
    // SetLtrEdit and textBox is not read; otherwise both go to CreateNewItem.
    int tool;
    int kind;
    int textBox;
    bool editor;
};

constexpr FormTool kFormTools[] = {
    {1, MEDKIND_ANK, 0, false},
    {2, MEDKIND_NUM, 0, false},
    {3, 3, 0, true},
    {4, MEDKIND_BAR, 0, false},
    {5, MEDKIND_BARFIM, 0, false},
    {6, MEDKIND_MEDIA, 0, false},
    {7, 7, 0, true},
    {8, 8, 0, true},
    {9, MEDKIND_JPN, 0, false},
    {10, MEDKIND_MIX, 0, false},
    {11, MEDKIND_OCRB, 0, false},
    {12, MEDKIND_RADIO, 0, false},
    {13, MEDKIND_CHECK, 0, false},
    {14, MEDKIND_ANK, 1, false},
    {15, 15, 0, true},
    {16, MEDKIND_JPN, 1, false},
    {17, MEDKIND_MIX, 1, false},
};

// Returns a pointer into the constant table, or null for a tool that has no row, such as 18, the
// partition line.
const FormTool* FormToolOf(int tool) {
    for (const FormTool& t : kFormTools)
        if (t.tool == tool) return &t;
    return nullptr;
}

// Tells whether a new barcode will start with an add-on, from bit 0x80 of the initial Attribute
// byte: 0x81 gives TRUE, 0x01 gives FALSE. Missing initial data or a missing value counts as no
// add-on. FormItemPress needs this before any item exists, to know how many items the insertion
// will take.
BOOL BarcodeAddOnInitial(CRegistryData* initial) {
    unsigned char attribute = 0;
    if (!initial || !initial->GetData(GetSection(REGSEC_BARCODE, 0) + "\\Attribute", attribute)) return FALSE;
    return (attribute & 0x80) != 0;
}

// The refusal box of a placement: Retry keeps the tool, any other answer
// clears it.
void RefuseWithRetry(CKladeDoc* doc, UINT message) {
    if (frMessageBox(message, 0) != kRetry) doc->SetTool(kNoTool);
}

}  // namespace

// Finds the partition for a corner and returns its rectangle in block. With the base-bottom option
// a single-line item (category 100) lies above its corner, so a corner exactly on a boundary
// belongs to the partition above: y 500 is looked up as 499. Zero is left alone so that y never
// becomes negative.
CMedGroup* CKladeView::InsertPartitionAt(CPoint q, int category, CRect& block) {
    if (viewdrop::BaseBottomOption() && category == 100 && q.y > 0) --q.y;
    return viewdrop::PartitionAt(GetDocument()->GetMedMng(), q, block);
}

// Sends the press to the handler of the tool's category. Only the form-item path can change r, the
// corner where the drag begins. TRUE does not mean that a drag has started; that is told by the
// DRAGMODE_TRACK the handlers set.
BOOL CKladeView::InsertPress(CDC* pDC, CPoint device, CPoint p, CPoint q, CPoint& r) {
    CKladeDoc* doc = GetDocument();
    const int category = doc->GetToolCategory();
    switch (category) {
    case 44: SetRoundCorner(device); return TRUE;
    case 100:
    case 101:
    case 102: return FormItemPress(p, q, r);
    case 103:
        if (!doc->GetMedMng()->SearchGroup(p)) return FALSE;
        SetDragMode(DRAGMODE_TRACK);
        return TRUE;
    case 104: return OvdPress(pDC, p);
    default: return TRUE;
    }
}

// Checks that there is room for a new item and moves the starting corner to where the item can
// fit, then starts the drag. Where it returns before SetDragMode, no drag begins and r is
// unchanged.
BOOL CKladeView::FormItemPress(CPoint p, CPoint q, CPoint& r) {
    CKladeDoc* doc = GetDocument();
    CManageMedItm* mng = doc->GetMedMng();
    const int category = doc->GetToolCategory();
    const int defined = mng->GetItemCount(1);
    // A barcode with an add-on adds a second item to the defined list, so it needs two free
    // places. With one place left a plain item is accepted, while such a barcode gets message 504.
    if (mng->GetItemCount(0) >= MEDITEM_MAX || defined >= MEDITEM_MAX ||
        (doc->GetTool() == kToolBarcode && BarcodeAddOnInitial(doc->GetRegData()) &&
         defined + 1 >= MEDITEM_MAX)) {
        frMessageBox(504, 0);
        return TRUE;
    }
    CRect block;
    CMedGroup* part = InsertPartitionAt(q, category, block);
    if (!part) return TRUE;
    const int font = doc->GetDefFontSize(0);
    const int height = static_cast<int>(part->GetHeight());
    if (category != 102 && height < font) return TRUE;
    int top = block.top, bottom = block.top + height;
    // A single-line item needs one line of the band below (or above) its corner.
    if (category == 100) {
        // With block.top 1000, height 600 and font 100, the corner may lie from 1100 to 1600 when
        // the item stands above it, and from 1000 to 1500 when it hangs below.
        if (viewdrop::BaseBottomOption())
            top += font;
        else
            bottom -= font;
    }
    r = q;
    if (viewdrop::BaseBottomOption() && category == 100 && r.y > 0) --r.y;
    // The limits are tested against p, not against the adjusted r. In the example without the
    // option, a press at 1550 starts the drag at 1500.
    if (p.y < top) r.y = top;
    if (p.y > bottom) r.y = bottom;
    // The grid comes after the clamping and is handed the same limits, so snapping works within
    // the allowed band.
    if (CGrid* grid = doc->GetGrid(); grid->m_force)
        grid->Compulsion(r, CRect(0, top, GetEditRect().right, bottom));
    SetDragMode(DRAGMODE_TRACK);
    return TRUE;
}

// Handles an overlay press in three ways: the text tool opens its editor on an empty rectangle at
// p, an image on an overlay whose type is not 0 is placed at once, and other tools start a drag
// that InsertOvdObject finishes.
BOOL CKladeView::OvdPress(CDC* pDC, CPoint p) {
    CKladeDoc* doc = GetDocument();
    CManageOvdItm* ovd = doc->GetManageOvdItm();
    const int tool = doc->GetTool();
    if (tool == kToolOvdText) {
        DrawTrack(pDC, p, p, FALSE);
        SetLtrEdit(kToolOvdText, nullptr, nullptr, CRect(p, p));
        return TRUE;
    }
    if (tool != kToolImage || ovd->GetOvdType() == 0) {
        SetDragMode(DRAGMODE_TRACK);
        return TRUE;
    }
    // A mainframe overlay's image goes down at its own size at once.
    COvdItemImage* image = CreateImageItem(pDC);
    if (!image) {
        doc->SetTool(kNoTool);
        return TRUE;
    }
    // The image's own end position serves as its size: an end of (300, 200) pressed at (1000, 500)
    // gives an end corner of (1300, 700).
    CPoint end = image->GetItmEndPos() + p;
    image->SetItem(p, end, CPoint(0, 0));
    // The check runs before the overlay manager gets the image, so a refused image can simply be
    // deleted here.
    if (image->StandUpCheck(0, CPoint(0, 0)) != 0) {
        SetRulerSelect(CRect(0, 0, 0, 0), FALSE);
        delete image;
        RefuseWithRetry(doc, 1001);
        return TRUE;
    }
    ovd->AddOvdItem(image);
    doc->ClearSelect(1);
    ovd->AddOvdItemSelect(image);
    SetOvdTracker(pDC, image);
    InvalidateOvdItem(pDC, image);
    if (!RecordOvdInsert(image)) {
        SetRulerSelect(CRect(0, 0, 0, 0), FALSE);
        doc->SetTool(kNoTool);
        return FALSE;
    }
    doc->SetTool(kNoTool);
    return TRUE;
}

// Records an overlay object already added to the manager as a single UNDO_NEW step. FALSE means no
// record could be had and nothing was recorded; the object itself stays in place.
BOOL CKladeView::RecordOvdInsert(COvdItem* object) {
    CKladeDoc* doc = GetDocument();
    CUndoMng* undo = doc->GetUndoMng();
    CUndoRecord* record = undo->NewRecord();
    if (!record) return FALSE;
    record->SetKind(UNDO_NEW, doc->GetMedMng()->GetEditMode());
    record->AddToList18(object);
    undo->AddUndo(record, TRUE);
    return TRUE;
}

// Removes the drag outline before the release acts. The flag for a scrolled track must be read
// before it is reset: after scrolling, the XOR outline can't be cancelled by drawing it again, so
// the whole view is repainted instead.
void CKladeView::EraseDrawTrack(CDC* pDC) {
    if (IsSquareTrack()) {
        CRect r(m_ptPress, m_ptCurrent);
        pDC->LPtoDP(&r);
        // Mapping to device units can swap top and bottom, so the rectangle is normalized only
        // afterwards.
        r.NormalizeRect();
        InvalidateRect(&r, TRUE);
    }
    if (m_bTrackScrolled)
        Invalidate(TRUE);
    else
        DrawTrack(pDC, m_ptPress, m_ptCurrent, TRUE);
    SetTrackScrolled(0);
}

BOOL CKladeView::InsertRelease(CDC* pDC, CPoint r) {
    switch (GetDocument()->GetToolCategory()) {
    case 100:
    case 101:
    case 102: return InsertFormItem(pDC, r);
    case 103: return InsertPartObject(pDC, r);
    case 104: return InsertOvdObject(pDC, r);
    default: return TRUE;
    }
}

// Ends an area drag: selects what lies in the rectangle and passes the same area to AutoAlignment.
// A release on the press point changes no selection and keeps the tool.
void CKladeView::AreaRelease(CDC* pDC, CPoint r) {
    DrawTrack(pDC, m_ptPress, m_ptCurrent, TRUE);
    SetTrackScrolled(0);
    if (m_ptPress == r) return;
    CRect area(m_ptPress, r);
    area.NormalizeRect();
    CKladeDoc* doc = GetDocument();
    doc->SelectInRect(area);
    // A refused form item puts everything back and leaves the tool armed.
    if (AutoAlignment(area) != AUTOALIGN_REFUSED) doc->SetTool(kNoTool);
}

// Checks the drawn rectangle against the tool and the partition, then opens the in-place editor or
// creates the item and leaves the rest to PlaceNewItem. Until CreateNewItem nothing in the form
// has changed, so the earlier exits have no item to undo.
BOOL CKladeView::InsertFormItem(CDC* pDC, CPoint r) {
    CKladeDoc* doc = GetDocument();
    CManageMedItm* mng = doc->GetMedMng();
    const int category = doc->GetToolCategory(), tool = doc->GetTool();
    const CPoint p = m_ptPress;
    const CRect none(0, 0, 0, 0);
    EraseDrawTrack(pDC);
    CRect block;
    CMedGroup* part = InsertPartitionAt(p, category, block);
    if (!part) {
        SetRulerSelect(none, FALSE);
        return FALSE;
    }
    CRect d(p, r);
    d.NormalizeRect();
    const CRect band = viewdrop::BandOf(part, block, GetEditRect().right);
    // Every tool needs some width. Category 100 may have no height, category 101 needs at least
    // the default font size, and the others need a height above zero. A drag that is too small
    // ends quietly with the tool still set.
    if ((category == 101 && d.Height() < doc->GetDefFontSize(0)) || d.Width() == 0 ||
        (d.Height() == 0 && category != 100)) {
        SetRulerSelect(none, FALSE);
        return TRUE;
    }
    // The normalized rectangle must lie wholly in the partition's band; edges touching the band
    // are accepted.
    if (r.y < 0 || d.top < band.top || d.bottom > band.bottom) {
        SetRulerSelect(none, FALSE);
        RefuseWithRetry(doc, 502);
        return TRUE;
    }
    const FormTool* toolInfo = FormToolOf(tool);
    if (!toolInfo) return TRUE;
    if (toolInfo->editor) {
        // The outline was just erased; drawing it once more puts it back while the editor is
        // opened on the same corners.
        DrawTrack(pDC, p, r, TRUE);
        SetLtrEdit(toolInfo->kind, nullptr, nullptr, CRect(p, r));
        return TRUE;
    }
    CMedItem* item = mng->CreateNewItem(toolInfo->kind, 0, doc->GetRegData(), 0, toolInfo->textBox);
    if (!item) {
        doc->SetTool(kNoTool);
        SetRulerSelect(none, FALSE);
        return FALSE;
    }
    return PlaceNewItem(pDC, item, p, r);
}

// Steps of a new form item once it exists: its layout, partition, add-on,
// names, selection and undo step. FALSE ends the release at once.
BOOL CKladeView::PlaceNewItem(CDC* pDC, CMedItem* item, CPoint p, CPoint r) {
    CKladeDoc* doc = GetDocument();
    CManageMedItm* mng = doc->GetMedMng();
    CRegistryData* initial = doc->GetRegData();
    const CRect none(0, 0, 0, 0);
    // Shared exit for refusals, which clears the tool and deletes both objects. Callers must first
    // take the item out of any partition or list that holds it, or a dangling pointer would remain
    // there.
    auto refuse = [&](UINT message, CMedItem* addOn) {
        doc->SetTool(kNoTool);
        SetRulerSelect(none, FALSE);
        if (message) frMessageBox(message, 0);
        delete addOn;
        delete item;
        return FALSE;
    };
    if (item->GetType() == 0x24)
        if (auto* text = dynamic_cast<CMedItemText*>(item))
            text->SetAddByte((mng->GetMedConst()->Byte(MEDCONST_FLAG29) & 0x08) ? 0 : 1);
    LayOutOnPrinter(pDC, item, p, r);
    CMedGroup* part = mng->SetItemPos(item, item->GetItmPos());
    if (!part) return refuse(0, nullptr);
    CMedItemRec* addOn = nullptr;
    auto* bar = item->GetKind() == MEDKIND_BAR ? dynamic_cast<CMedItemBar*>(item) : nullptr;
    // The add-on is a record item of its own, created before the barcode enters any list, so a
    // failed creation needs only the deletes in refuse.
    if (bar && bar->IsAddon()) {
        addOn = dynamic_cast<CMedItemRec*>(mng->CreateNewItem(MEDKIND_REC, 0, initial, 1, 0));
        if (!addOn) return refuse(0, nullptr);
        bar->SetAddonItem(addOn);
    }
    part->AddItem(item, 0);
    // An item the list refuses (no place in the form's crossing areas) is
    // taken out again rather than left in its partition alone.
    if (mng->InsertMedItemList(item, nullptr, 1, viewdrop::BaseBottomOption(), 1) == MEDINSERT_REFUSED) {
        part->DelItem(item);
        return refuse(0, addOn);
    }
    if (item->GetParent()) {
        CRect partRect, itemRect;
        mng->GetPartRect(part, partRect);
        mng->GetItmRect(item, itemRect, 1);
        itemRect.OffsetRect(partRect.TopLeft());
        // The bottom is set from the partition's own height, and the item rectangle was shifted by
        // the partition's corner, so both are in the same coordinates.
        partRect.bottom = partRect.top + static_cast<int>(part->GetHeight());
        // An item that sticks out is cut by the intersection and no longer equals it: a bottom of
        // 520 in a partition ending at 500 gives message 1951. That test goes first; 508 is for an
        // add-on barcode whose parent has its repeat flag set.
        UINT message = MyIntersectRect(itemRect, partRect) != itemRect ? 1951
                       : (item->GetParent()->GetRepflag() && addOn)    ? 508
                                                                       : 0;
        if (message) {
            mng->DelMedItem(item);
            return refuse(message, addOn);
        }
    }
    // Naming waits until the refusals are over. A radio item also gets its group name before its
    // length is calculated.
    mng->SetAutoName(item, initial, 0);
    if (auto* radio = item->GetKind() == MEDKIND_RADIO ? dynamic_cast<CMedItemRadio*>(item) : nullptr) {
        mng->SetAutoNameRGroup(item, initial, 0);
        radio->CalcItemLen();
    } else if (auto* check =
                   item->GetKind() == MEDKIND_CHECK ? dynamic_cast<CMedItemCheck*>(item) : nullptr) {
        check->CalcItemLen();
    }
    if (addOn) {
        CStringList names;
        // The add-on's name is built from the barcode's, so the barcode must be named first; the
        // list of names is passed along to AutoAddName.
        mng->GetItemNameList(names, nullptr);
        addOn->SetItemName(AutoAddName(item->GetItemName(), &names));
        mng->InsertMedItemListAfter(addOn, nullptr, 1);
    }
    if (item->IsText()) {
        CTypedPtrList<CPtrList, CMedItem*> one;
        one.AddTail(item);
        SetTextFrame(&one, nullptr);
    }
    doc->ClearSelect(1);
    mng->AddMedItemSelect(item);
    SetMedTracker(pDC, item);
    InvalidateMedItem(pDC, item);
    doc->UpdateAllViews(nullptr, HINT_TREE, nullptr);
    CUndoMng* undo = doc->GetUndoMng();
    CUndoRecord* record = undo->NewRecord();
    doc->SetTool(kNoTool);
    if (!record) {
        SetRulerSelect(none, FALSE);
        return FALSE;
    }
    record->SetKind(UNDO_NEW, mng->GetEditMode());
    // The add-on goes into the same record, so one undo step covers both items.
    undo->AddMedItemPart(item, part, record, FALSE);
    if (addOn) record->AddToList8(addOn);
    undo->AddUndo(record, TRUE);
    return TRUE;
}

// Lays the item out on the printer's DC when there is one. Otherwise the view's DC is set up for
// it temporarily, and SaveDC and RestoreDC keep that mapping from affecting the drawing that
// follows.
void CKladeView::LayOutOnPrinter(CDC* pDC, CMedItem* item, CPoint p, CPoint r) {
    viewprinter::PrinterDC printer(100);
    if (CDC* pdc = printer.DC()) {
        item->SetItem(pdc, p, r);
        return;
    }
    const int saved = pDC->SaveDC();
    SetDrawDC(pDC->GetSafeHdc(), 100, 100, 720);
    item->SetItem(pDC, p, r);
    pDC->RestoreDC(saved);
}

// Makes a partition line or frame from the drag and hands it to the partition under the press
// point. The object is owned here until part->AddItem; the refusals before that delete it.
BOOL CKladeView::InsertPartObject(CDC* pDC, CPoint r) {
    CKladeDoc* doc = GetDocument();
    CManageMedItm* mng = doc->GetMedMng();
    const CPoint p = m_ptPress;
    const CRect none(0, 0, 0, 0);
    EraseDrawTrack(pDC);
    int tool = doc->GetTool();
    BYTE code = 0;
    const int kind = tool == kToolPartLine ? OVD_KIND_LINE : OVD_KIND_RECT;
    // The conversion writes both the frame code and the tool, which is why tool is a changeable
    // local copy here.
    if (kind == OVD_KIND_RECT) CKladeDoc::ConvFrameKind(TRUE, &code, &tool, TRUE);
    CRect block;
    CMedGroup* part = viewdrop::PartitionAt(mng, p, block);
    if (!part) {
        SetRulerSelect(none, FALSE);
        return FALSE;
    }
    COvdItem* created =
        doc->GetManageOvdItm()->CreateNewItem(kind, 1, doc->GetRegData(), mng->GetMedColorHead(), 0, code);
    auto* object = dynamic_cast<COvdItemGraph*>(created);
    if (!object) {
        // Nothing has changed yet: the tool ends with the memory message.
        delete created;
        frMessageBox(2, 0);
        doc->SetTool(kNoTool);
        SetRulerSelect(none, FALSE);
        return TRUE;
    }
    object->SetFloat(1);
    // The partition's corner is given to both the layout and the check, so the two work from the
    // same origin.
    object->SetItem(p, r, block.TopLeft());
    if (object->StandUpCheck(0, block.TopLeft()) != 0) {
        SetRulerSelect(none, FALSE);
        delete object;
        RefuseWithRetry(doc, 1001);
        return TRUE;
    }
    part->AddItem(object);
    doc->ClearSelect(1);
    mng->AddGraphItemSelect(object);
    SetOvdTracker(pDC, object);
    InvalidateOvdItem(pDC, object);
    CUndoMng* undo = doc->GetUndoMng();
    CUndoRecord* record = undo->NewRecord();
    if (!record) {
        SetRulerSelect(none, FALSE);
        return FALSE;
    }
    record->SetKind(UNDO_NEW, mng->GetEditMode());
    // SearchGroup can find the object's partition only because it was added above.
    undo->AddGraphItemPart(object, mng->SearchGroup(object), record, FALSE);
    undo->AddUndo(record, TRUE);
    doc->SetTool(kNoTool);
    return TRUE;
}

// Creates the overlay object for a tool without placing it; the caller owns the result. Null from
// the image tool comes without message 2, and InsertOvdObject relies on that difference.
COvdItem* CKladeView::CreateOvdFigure(CDC* pDC, int tool) {
    CKladeDoc* doc = GetDocument();
    CManageOvdItm* ovd = doc->GetManageOvdItm();
    if (tool == kToolImage) return CreateImageItem(pDC);
    int kind = OVD_KIND_RECT;
    BYTE code = 0;
    if (tool == 30)
        kind = OVD_KIND_ELLIPSE;
    else if (tool == 31)
        kind = OVD_KIND_LINE;
    else
        CKladeDoc::ConvFrameKind(TRUE, &code, &tool, FALSE);
    COvdItem* object = ovd->CreateNewItem(kind, 0, doc->GetRegData(), ovd->GetOvdColorHead(), 0, code);
    if (!object) frMessageBox(2, 0);
    return object;
}

// Finishes an overlay drag: a text box goes on to the editor, other figures are created, checked,
// added, selected and recorded. The text tool has nothing to do here, since its editor was opened
// by the press.
BOOL CKladeView::InsertOvdObject(CDC* pDC, CPoint r) {
    CKladeDoc* doc = GetDocument();
    CManageOvdItm* ovd = doc->GetManageOvdItm();
    const CPoint p = m_ptPress;
    const CRect none(0, 0, 0, 0);
    EraseDrawTrack(pDC);
    const int tool = doc->GetTool();
    if (tool == kToolOvdText) return TRUE;
    if (tool == kToolOvdTextBox) {
        CRect d(p, r);
        d.NormalizeRect();
        if (d.Width() == 0 || d.Height() < doc->GetDefFontSize(1)) {
            SetRulerSelect(none, FALSE);
            return TRUE;
        }
        DrawTrack(pDC, p, r, TRUE);
        SetLtrEdit(kToolOvdTextBox, nullptr, nullptr, CRect(p, r));
        return TRUE;
    }
    COvdItem* object = CreateOvdFigure(pDC, tool);
    if (!object) {
        // An image that was not chosen keeps the tool; a failed creation
        // (message 2 shown) ends it before anything changed.
        if (tool != kToolImage) {
            doc->SetTool(kNoTool);
            SetRulerSelect(none, FALSE);
        }
        return TRUE;
    }
    if (object->GetCelKind() != OVD_CEL_TEXT) object->SetItem(p, r, CPoint(0, 0));
    // Overlay objects are checked from origin (0, 0), unlike partition objects, which use their
    // partition's corner.
    if (object->StandUpCheck(0, CPoint(0, 0)) != 0) {
        SetRulerSelect(none, FALSE);
        delete object;
        RefuseWithRetry(doc, 1001);
        return TRUE;
    }
    ovd->AddOvdItem(object);
    doc->ClearSelect(1);
    ovd->AddOvdItemSelect(object);
    SetOvdTracker(pDC, object);
    InvalidateOvdItem(pDC, object);
    doc->SetTool(kNoTool);
    if (!RecordOvdInsert(object)) {
        SetRulerSelect(none, FALSE);
        return FALSE;
    }
    return TRUE;
}

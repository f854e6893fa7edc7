// How the form view paints: the layers of OnDraw on the screen and the
// printer, the partition layout marks, the band around the current
// partition, the drawing track, the selection marks on the rulers, the
// printed scale, and the invalidation routines every edit repaints through.
// The model draws its own content; the view chooses what, in which order
// and where.
#include <algorithm>
#include <cstdlib>

#include "itemgroup.h"
#include "kladeapp.h"
#include "kladedoc.h"
#include "kladeoptions.h"
#include "kladeview.h"
#include "medtext.h"
#include "ovdgroup.h"
#include "ovdline.h"
#include "ovdtext.h"
#include "qivcommon.h"
#include "viewres.h"

namespace {

// The band around the current partition is this many pixels wide.
constexpr int kBandPixels = 4;
// Invalidated objects grow by this many pixels for their selection marks.
constexpr int kMarkMargin = 8;

// Works on its own by-value copy, so callers can pass a const rectangle and keep it unchanged.
CRect Normalized(CRect rect) {
    rect.NormalizeRect();
    return rect;
}

// The background colour the view erases with.
COLORREF FieldColor() {
    CKladeApp* app = KladeApp();
    CKladeOptions* options = app ? app->m_pOptions : nullptr;
    // The user's colour counts only when it is switched on and its top byte is zero. A value such
    // as 0xFFFFFFFF is above the limit and falls through to the system window colour.
    if (options && options->UseFieldColor && options->FieldColor <= 0xFFFFFF) return options->FieldColor;
    return GetSysColor(COLOR_WINDOW);
}

}  // namespace

// --- OnDraw ----------------------------------------------------------------------------------------

void CKladeView::OnDraw(CDC* pDC) {
    CKladeDoc* doc = GetDocument();
    if (!doc) return;
    // The preview plays its recording; the print Part records it. Until
    // then the preview draws the page as printing does.
    CManageMedItm* mng = doc->GetMedMng();
    CManageOvdItm* ovd = doc->GetManageOvdItm();
    const BOOL screen = !pDC->IsPrinting();

    const CSize extent = GetPaperExtent(FALSE);
    // The two cases start in different units: the screen's rectangle is in pixels and needs
    // DPtoLP, while the printer's is built from the paper extent in logical units and is used as
    // it stands.
    CRect layer = screen ? GetViewRect(0) : CRect(0, 0, extent.cx, extent.cy);
    if (screen) pDC->DPtoLP(&layer);
    layer.NormalizeRect();
    auto* colors = reinterpret_cast<COLORREF*>(mng->GetMedColorHead());

    // The draft image is a screen aid and is left out of printed pages. The grid's Draw is called
    // for both and is handed the same colour table and rectangle.
    if (screen) doc->GetDraftImage()->Draw(pDC, colors, &layer);
    doc->GetGrid()->Draw(pDC, mng->GetMedColorHead(), &layer);
    if (screen && doc->IsLayoutLineShow()) DrawLayout(pDC, layer);
    if (screen && doc->IsMedDoc()) {
        // The right and bottom edges of the form's own paper.
        const CSize paper = doc->GetMedPaperSize();
        // Two pixels turned into logical units, so the paper edge looks equally thick at every
        // zoom. A mapping with a flipped axis can make the extent negative, hence the abs when the
        // pen is created.
        CSize width(2, 2);
        pDC->DPtoLP(&width);
        CPen pen(PS_SOLID, std::abs(width.cx), RGB(0, 0, 0));
        CPen* old = pDC->SelectObject(&pen);
        pDC->MoveTo(0, paper.cy);
        pDC->LineTo(paper.cx, paper.cy);
        pDC->LineTo(paper.cx, 0);
        pDC->SelectObject(old);
    }

    // The model layers are clipped to what the window shows; a printed page
    // is clipped to the page (the window's pixels mean nothing on paper).
    const CRect clip = layer;
    // The order here is the stacking order: overlay, partition lines, form items, the band, then
    // the selection marks of the three layers. Moving a DrawSelect call up would let later content
    // paint over the marks.
    if (doc->IsOverlayShow()) ovd->Draw(pDC, clip);
    if (doc->IsPartitionLineShow())
        mng->DrawGraph(pDC, clip);
    else
        mng->DrawDisableItem(pDC, clip);
    mng->Draw(pDC, clip);
    if (screen && doc->IsLayoutLineShow() && mng->EnableInsertPart()) DrawInsertBand(pDC);
    if (doc->IsOverlayShow()) ovd->DrawSelect(pDC, clip);
    if (doc->IsPartitionLineShow()) mng->DrawSelectGraph(pDC, clip);
    mng->DrawSelect(pDC, clip);
    if (!screen && m_bPrintScale) DrawPrintScale(pDC);
    if (!screen) return;

    if (m_tracker.m_byKind == TRACKER_MULTI) {
        m_tracker.Draw(pDC);
    } else if (m_tracker.m_byKind == TRACKER_MULTIDRAG) {
        // The frame is kept in logical units in m_rectLP. The device rectangle is derived again at
        // each paint, so the frame follows the current scroll position and scale.
        CRect rect = m_frameTracker.m_rectLP;
        pDC->LPtoDP(&rect);
        m_frameTracker.m_rect = rect;
        m_frameTracker.Draw(pDC);
    }
    // While m_bTrackScrolled is set, MoveDrawTrack does not call DrawTrack itself but goes through
    // InvalidateTrackOutline, so a paint has to put the outline back from the press point and the
    // last stored point.
    if (m_bTrackScrolled && (m_nDragMode & (DRAGMODE_TRACK | DRAGMODE_BAND)))
        DrawTrack(pDC, m_ptPress, m_ptCurrent, TRUE);
    if (m_tracker.m_byKind && m_tracker.m_bRedraw == 1) {
        m_tracker.DrawTrackerRect(&m_tracker.m_rectLP, nullptr, pDC, this);
        // Records the rectangle that is now on the screen, after the call above has drawn it with
        // no previous rectangle given.
        m_tracker.m_rectDrawn = m_tracker.m_rectLP;
    }
}

// --- layout marks and the partition band ----------------------------------------------------------

void CKladeView::DrawLayout(CDC* pDC, CRect rect) {
    CManageMedItm* mng = GetDocument()->GetMedMng();
    mng->DrawBody(pDC, rect);
    CBlockInfo* blocks = mng->GetBlockInfo();
    if (blocks->IsBlock()) {
        // A pen of width 0 is one pixel wide at any scale.
        CPen pen(PS_SOLID, 0, GetSysColor(COLOR_BTNSHADOW));
        CPen* old = pDC->SelectObject(&pen);
        auto line = [&](int x) {
            pDC->MoveTo(x, 0);
            pDC->LineTo(x, 32767);
        };
        // In edit mode 3 a line stands at the start of each block after the first: three blocks
        // give two lines, at the starts of blocks 1 and 2. A start of -1 ends the loop. In the
        // other modes there is one line, at the width of the current block, and -1 means no line.
        if (mng->GetEditMode() == 3) {
            for (int i = 1; i < blocks->GetBlockCnt(); ++i) {
                const int x = blocks->GetBlockStart(i);
                if (x == -1) break;
                line(x);
            }
        } else {
            const int x = blocks->GetBlockWidth(mng->GetPosMng()->GetCurrentBlock(),
                                                GetDocument()->GetMedPaperSize().cx);
            if (x != -1) line(x);
        }
        pDC->SelectObject(old);
    }
    if (mng->EnableInsertPart()) mng->DrawGroupBorder(pDC, rect);
}

// Paints a patterned frame just outside the current partition, leaving its inside untouched.
// Nothing is drawn when there is no current partition or the position manager has no output info
// for it. The colours, brush, raster mode, stretch mode and brush origin of the context are all
// put back at the end.
void CKladeView::DrawInsertBand(CDC* pDC) {
    CPosMng* pos = GetDocument()->GetMedMng()->GetPosMng();
    POSITION at = pos->GetCurrentPos(POSVIEW_CURRENT);
    CPosOutInfo info;
    if (!at || !pos->GetOutInfo(at, info, POSVIEW_CURRENT)) return;
    // The block on whole pixels, so the band meets it without a gap.
    CRect block = info.GetBlockRect();
    pDC->LPtoDP(&block);
    pDC->DPtoLP(&block);
    CSize four(kBandPixels, kBandPixels);
    pDC->DPtoLP(&four);
    const int w = std::abs(four.cx);
    // w stands for four pixels in logical units, so w / 4 adds about one more pixel on the right
    // and bottom. With w = 40 the frame reaches 40 units out on the left and top and 50 on the
    // right and bottom.
    const CRect outer(block.left - w, block.top - w, block.right + w + w / 4, block.bottom + w + w / 4);
    CRgn band, inner;
    band.CreateRectRgnIndirect(&outer);
    inner.CreateRectRgnIndirect(&block);
    // Taking the block out of the outer rectangle leaves the frame alone, so the three PaintRgn
    // passes below cannot touch the partition's content.
    band.CombineRgn(&band, &inner, RGN_DIFF);

    CBitmap pattern;
    pattern.LoadBitmap(IDB_INSERTBAND);
    CBrush hatch;
    hatch.CreatePatternBrush(&pattern);
    CBrush shadow;
    shadow.CreateSolidBrush(GetSysColor(COLOR_BTNSHADOW));

    // The pattern is anchored to where the form's origin lies in device units, so it moves with
    // the form when the view scrolls. The origin has to be set before the pattern brush is
    // selected, since a brush takes its origin at selection.
    CPoint origin(0, 0);
    pDC->LPtoDP(&origin);
    const CPoint oldOrigin = pDC->SetBrushOrg(origin);
    const int oldStretch = pDC->SetStretchBltMode(HALFTONE);
    // These two calls also fetch the context's old colours for the restore at the end. The colours
    // are set again before the masking pass.
    const COLORREF oldText = pDC->SetTextColor(GetSysColor(COLOR_BTNSHADOW));
    const COLORREF oldBack = pDC->SetBkColor(FieldColor());
    const int oldRop = pDC->GetROP2();
    CBrush* oldBrush = pDC->SelectObject(&shadow);
    // Inverted in the shadow colour, masked by the lines, inverted back:
    // the lines come out in the shadow colour, the rest as it was.
    pDC->SetROP2(R2_XORPEN);
    // One colour byte through the three passes, with shadow 0xA0 over a screen value of 0xFF: the
    // first XOR gives 0x5F. Under a black pattern pixel the mask makes it 0x00 and the last XOR
    // gives 0xA0, the shadow. Under a white one it stays 0x5F and the last XOR brings back 0xFF.
    pDC->PaintRgn(&band);
    pDC->SelectObject(&hatch);
    pDC->SetTextColor(RGB(0, 0, 0));
    pDC->SetBkColor(RGB(255, 255, 255));
    pDC->SetROP2(R2_MASKPEN);
    pDC->PaintRgn(&band);
    pDC->SelectObject(&shadow);
    pDC->SetROP2(R2_XORPEN);
    pDC->PaintRgn(&band);
    // The local brushes are destroyed when the function returns, so the context must let go of
    // them first.
    pDC->SelectObject(oldBrush);
    pDC->SetROP2(oldRop);
    pDC->SetTextColor(oldText);
    pDC->SetBkColor(oldBack);
    pDC->SetStretchBltMode(oldStretch);
    pDC->SetBrushOrg(oldOrigin);
}

// Invalidates the band's surroundings of a partition without its inside, so moving the band does
// not repaint the content. Accepts a null position, which SetPartPos passes on when there is no
// partition before or after the move.
void CKladeView::InvalidateGroupEdge(POSITION pos) {
    if (!pos) return;
    CPosMng* posMng = GetDocument()->GetMedMng()->GetPosMng();
    CPosOutInfo info;
    if (!posMng->GetOutInfo(pos, info, POSVIEW_CURRENT)) return;
    std::unique_ptr<CClientDC> dc = CreateDrawDC();
    if (!dc) return;
    CRect block = info.GetBlockRect();
    dc->LPtoDP(&block);
    // Must come before InflateRect, which would shrink a rectangle whose sides are swapped.
    block.NormalizeRect();
    CRect outer = block;
    outer.InflateRect(kBandPixels, kBandPixels);
    const CRect strips[] = {
        {outer.left, outer.top, outer.right, block.top},
        {outer.left, block.bottom, outer.right, outer.bottom},
        {outer.left, outer.top, block.left, outer.bottom},
        {block.right, outer.top, outer.right, outer.bottom},
    };
    // The order of the strips matters: the first two are top and bottom, the last two left and
    // right. Edit mode 3 invalidates all four, the other modes only the top and bottom. For a
    // block from (100,100) to (300,200) the top strip runs from (96,96) to (304,100).
    const int count = GetDocument()->GetMedMng()->GetEditMode() == 3 ? 4 : 2;
    for (int i = 0; i < count; ++i) InvalidateRect(&strips[i], TRUE);
}

// Passes the position to the rulers object and repaints the band when that moved the current
// partition. The view does this itself only while the rulers are hidden and the layout marks are
// shown.
void CKladeView::SetPartPos(int x, int y) {
    CKladeDoc* doc = GetDocument();
    const BOOL own = !m_rulers.IsShow() && doc->IsLayoutLineShow();
    CPosMng* pos = doc->GetMedMng()->GetPosMng();
    // Has to be read before the rulers are called, because the comparison below depends on the
    // position as it was.
    const POSITION before = pos->GetCurrentPos(POSVIEW_CURRENT);
    m_rulers.SetPartPos(x, y, m_rulers.IsShow() && doc->IsLayoutLineShow());
    const POSITION after = pos->GetCurrentPos(POSVIEW_CURRENT);
    if (own && before != after) {
        InvalidateGroupEdge(before);
        InvalidateGroupEdge(after);
        // Paints both edges at once, so the old band does not linger beside the new one until the
        // next idle paint.
        UpdateWindow();
    }
}

// --- invalidating objects ------------------------------------------------------------------------

void CKladeView::InvalidateMedItem(CDC* pDC, CMedItem* item) {
    // A grouped item stands for its whole root group, so changing one member repaints the group.
    // Item rectangles are relative to their partition and are moved by its corner; without a
    // laid-out partition there is nothing to repaint.
    if (!item || !item->IsDefItem()) return;
    CManageMedItm* mng = GetDocument()->GetMedMng();
    CMedItemGrp* root = mng->GetMngGroupItem()->GetRootGroup(item);
    CRect rect;
    CMedGroup* part = nullptr;
    if (root) {
        mng->GetItmRect(root, rect, 1);
        part = mng->SearchGroup(root->GetBaseItem());
    } else {
        rect = item->GetItmRect();
        part = mng->SearchGroup(item);
    }
    CRect partRect;
    if (!part || !mng->GetPartRect(part, partRect)) return;
    rect.OffsetRect(partRect.TopLeft());
    if (!root && item->IsText()) {
        auto* text = dynamic_cast<CMedItemText*>(item);
        // Slanted glyphs can reach beyond the item's box, so italic text has its rectangle
        // adjusted by GetRewriteRect. This is done for single items, not for groups.
        if (text && text->GetFontItalic()) text->GetRewriteRect(rect);
    }
    pDC->LPtoDP(&rect);
    rect.NormalizeRect();
    // The margin is in pixels, so it is added after the conversion: a device range of 50 to 90
    // becomes 42 to 98 whatever the zoom.
    rect.InflateRect(kMarkMargin, kMarkMargin);
    InvalidateRect(&rect, TRUE);
}

// The root group of an overlay or partition-line object, first in the
// form's grouping, then in the overlay's.
static COvdItemGrp* OvdRoot(CKladeDoc* doc, COvdItem* item) {
    // Returns null when the object belongs to no group in either place, and the callers then use
    // the object itself.
    COvdItemGrp* root = doc->GetMedMng()->GetMngGroupItem()->GetRootGroup(item);
    return root ? root : doc->GetManageOvdItm()->GroupMng.GetRootGroup(item);
}

// The offset of an object: its partition's corner for a partition-line
// object; FALSE when that partition is not laid out.
static BOOL OvdOffset(CKladeDoc* doc, COvdItem* base, CPoint& offset) {
    offset = CPoint(0, 0);
    // An object that does not float is already in form coordinates, so the zero offset set above
    // is the answer.
    if (!base->GetFloat()) return TRUE;
    CManageMedItm* mng = doc->GetMedMng();
    auto* graph = dynamic_cast<COvdItemGraph*>(base);
    CMedGroup* part = graph ? mng->SearchGroup(graph) : nullptr;
    CRect partRect;
    if (!part || !mng->GetPartRect(part, partRect)) return FALSE;
    offset = partRect.TopLeft();
    return TRUE;
}

void CKladeView::InvalidateOvdItem(CDC* pDC, COvdItem* item) {
    if (!item) return;
    CKladeDoc* doc = GetDocument();
    COvdItemGrp* root = OvdRoot(doc, item);
    // The group's base item decides which partition the offset comes from; an ungrouped object, or
    // a group without a base item, falls back to the object itself.
    COvdItem* base = root && root->GetBaseItem() ? root->GetBaseItem() : item;
    CPoint offset;
    if (!OvdOffset(doc, base, offset)) return;
    CRect rect;
    if (root) {
        rect = root->GetDspRect(1, offset);
    } else {
        rect = item->GetDspRect(1, offset);
        auto* text = dynamic_cast<COvdItemStr*>(item);
        if (item->GetCelKind() == 2 && text && text->GetFontItalic()) {
            text->GetRewriteRect(rect);
        } else if (item->GetKind() == OVD_KIND_LINE) {
            if (auto* line = dynamic_cast<COvdItemGraph*>(item)) {
                const int grow = line->GetLineKind() == 12 ? line->GetWaveWidth() : line->GetLineWidth();
                rect.InflateRect(grow, grow);
            }
        }
    }
    pDC->LPtoDP(&rect);
    rect.NormalizeRect();
    rect.InflateRect(kMarkMargin, kMarkMargin);
    InvalidateRect(&rect, TRUE);
}

void CKladeView::InvalidateSelection(CDC* pDC) {
    CKladeDoc* doc = GetDocument();
    CManageMedItm* mng = doc->GetMedMng();
    CMedItemList& items = mng->GetSelectList();
    // GetPrev returns the current entry and steps the position, which becomes null after the head
    // and ends the loop. Several members of one group invalidate the same area again, which costs
    // little because Windows merges the update regions.
    for (POSITION at = items.GetTailPosition(); at;) InvalidateMedItem(pDC, items.GetPrev(at));
    CGraphItemList& graphs = mng->GetSelectGraphList();
    for (POSITION at = graphs.GetTailPosition(); at;) InvalidateOvdItem(pDC, graphs.GetPrev(at));
    CManageOvdItm::OvdList& ovds = doc->GetManageOvdItm()->SelectItemList;
    for (POSITION at = ovds.GetTailPosition(); at;) InvalidateOvdItem(pDC, ovds.GetPrev(at));
}

// --- the drawing track --------------------------------------------------------------------------

void CKladeView::DrawTrack(CDC* pDC, CPoint start, CPoint end, BOOL check) {
    // Leaves before the context, the rulers' marks or m_rcTrack are touched, so a refused outline
    // has no effect at all.
    if (check && !IsTrackAllowed(start, end)) return;
    // XOR with white inverts what lies below, so drawing the same outline a second time removes
    // it. MoveDrawTrack relies on this.
    CPen pen(PS_SOLID, 1, RGB(255, 255, 255));
    CPen* oldPen = pDC->SelectObject(&pen);
    CGdiObject* oldBrush = pDC->SelectStockObject(HOLLOW_BRUSH);
    const int oldRop = pDC->SetROP2(R2_XORPEN);
    switch (GetDocument()->GetTool()) {
    case 18:
    case 31:
        pDC->MoveTo(start);
        pDC->LineTo(end);
        break;
    case 28: {
        // This tool shows a cross at the press point and ignores the end point. Its arms are eight
        // pixels long at any zoom.
        CSize arm(8, 8);
        pDC->DPtoLP(&arm);
        const int s = std::abs(arm.cx);
        pDC->MoveTo(start.x - s - 1, start.y);
        pDC->LineTo(start.x + s, start.y);
        pDC->MoveTo(start.x, start.y - s - 1);
        pDC->LineTo(start.x, start.y + s);
        break;
    }
    case 30: pDC->Ellipse(CRect(start, end)); break;
    default: pDC->Rectangle(CRect(start, end)); break;
    }
    const CRect now(start, end);
    // A plain press, with start equal to end and no earlier track, leaves the rulers' marks alone.
    // They follow once the outline has an extent or differs from the last one.
    if ((!m_rcTrack.IsRectNull() && m_rcTrack != now) || start != end) SetRulerSelect(now, FALSE);
    m_rcTrack = now;
    pDC->SetROP2(oldRop);
    pDC->SelectObject(oldBrush);
    pDC->SelectObject(oldPen);
}

void CKladeView::MoveDrawTrack(CDC* pDC, CPoint point) {
    // Runs only during a drag that holds the mouse capture. The point arrives in device units and
    // is converted before the grid may shift it, since the grid works on logical positions.
    if (m_bRButtonSelect != 1 || GetCapture() != this) return;
    pDC->DPtoLP(&point);
    CGrid* grid = GetDocument()->GetGrid();
    if (grid->m_force) grid->Compulsion(point, GetEditRect());
    if (!m_bTrackScrolled) {
        // The first call removes the outline at the last point by drawing it again, the second
        // draws it at the new point. m_ptCurrent is therefore updated last; changing it earlier
        // would leave the old outline on the screen.
        DrawTrack(pDC, m_ptPress, m_ptCurrent, IsSquareTrack() ? FALSE : TRUE);
        DrawTrack(pDC, m_ptPress, point, TRUE);
    } else {
        CPoint start = m_ptPress;
        InvalidateTrackOutline(pDC, start, point, m_rcTrack, GetDocument()->GetTool(), TRUE);
    }
    m_ptCurrent = point;
}

// --- the rulers' marks -------------------------------------------------------------------------

void CKladeView::SetRulerSelect(CRect rect, BOOL device) {
    if (device) {
        std::unique_ptr<CClientDC> dc = CreateDrawDC();
        if (!dc) return;
        dc->DPtoLP(&rect);
    }
    rect.NormalizeRect();
    // An empty range is widened to one unit so that a mark remains: a click at x = 100 marks 100
    // to 101.
    if (rect.Width() < 1) rect.right = rect.left + 1;
    if (rect.Height() < 1) rect.bottom = rect.top + 1;
    m_rulers.SetSelect(rect);
}

void CKladeView::SetRulerSelectMed(CMedItem* item) {
    if (!item || !item->IsDefItem()) return;
    CManageMedItm* mng = GetDocument()->GetMedMng();
    CMedItemGrp* root = mng->GetMngGroupItem()->GetRootGroup(item);
    // Both rectangles are relative to the partition, so its corner is added before the rulers get
    // the result in form coordinates.
    CRect rect = root ? root->GetDrawRect() : item->GetItmRect();
    CMedGroup* part = mng->SearchGroup(root && root->GetBaseItem() ? root->GetBaseItem() : item);
    CRect partRect;
    if (!part || !mng->GetPartRect(part, partRect)) return;
    rect.OffsetRect(partRect.TopLeft());
    m_rulers.SetSelect(Normalized(rect));
}

void CKladeView::SetRulerSelectOvd(COvdItem* item) {
    if (!item) return;
    CKladeDoc* doc = GetDocument();
    COvdItemGrp* root = doc->GetManageOvdItm()->GroupMng.GetRootGroup(item);
    COvdItem* base = root && root->GetBaseItem() ? root->GetBaseItem() : item;
    CPoint offset;
    if (!OvdOffset(doc, base, offset)) return;
    const CRect rect = root ? root->GetDspRect(1, offset) : item->GetDspRect(1, offset);
    m_rulers.SetSelect(Normalized(rect));
}

// --- the selection frame -------------------------------------------------------------------------

void CKladeView::SetSelectFrame() {
    std::unique_ptr<CClientDC> dc = CreateDrawDC();
    if (!dc) return;
    CKladeDoc* doc = GetDocument();
    CManageMedItm* mng = doc->GetMedMng();
    CPosMng* pos = mng->GetPosMng();
    auto laidOut = [&](CMedGroup* part) {
        // A partition counts as laid out when the position manager finds its name in the current
        // view.
        return part && pos->Find(part->GetName(), static_cast<POSITION>(nullptr), POSVIEW_CURRENT) != nullptr;
    };
    // The kind chooses the tracker: 1 a single form item, 2 an overlay object, 3 a selection
    // framed as a whole, 4 a partition figure. Kinds 1, 2 and 4 take the head of their root list
    // unchecked, so the kind must agree with the lists.
    switch (doc->GetSelectKind(FALSE)) {
    case 1: {
        CMedItem* item = mng->GetSelectRootList().GetHead();
        if (laidOut(mng->SearchGroup(item))) {
            SetMedTracker(dc.get(), item);
            InvalidateMedItem(dc.get(), item);
        }
        break;
    }
    case 2:
        if (doc->IsOverlayShow()) {
            COvdItem* item = doc->GetManageOvdItm()->SelectRootList.GetHead();
            SetOvdTracker(dc.get(), item);
            InvalidateOvdItem(dc.get(), item);
        }
        break;
    case 3: {
        CRect frame;
        doc->GetSelectRect(&frame, TRUE);
        SetSelectionTracker(dc.get(), frame);
        // Read after SetSelectionTracker, which has to come first for the tracker to hold the new
        // frame. This rectangle is already in device units and needs no conversion.
        CRect device = m_tracker.m_rect;
        device.NormalizeRect();
        device.InflateRect(kMarkMargin, kMarkMargin);
        InvalidateRect(&device, TRUE);
        break;
    }
    case 4: {
        COvdItemGraph* graph = mng->GetSelectGraphRootList().GetHead();
        if (doc->IsPartitionLineShow() && laidOut(mng->SearchGroup(graph))) {
            SetOvdTracker(dc.get(), graph);
            InvalidateOvdItem(dc.get(), graph);
        }
        break;
    }
    default: ClearTrackers(); break;
    }
}

// --- the printed scale -------------------------------------------------------------------------

namespace {

constexpr int kStrip = 144;       // the strips' depth along the page edges
constexpr int kLabelOffset = 40;  // labels stand this far out from the page
// Ticks are measured outward from the page edge. A labelled position has a short tick at each side
// of the strip, 0 to 25 and 144 down to 119, which leaves the middle free for the number.
constexpr int kMajorTick = 25;
constexpr int kHalfTick = 80;
constexpr int kTick = 50;

}  // namespace

// Draws the ticks and numbers of one strip outside the page, at negative coordinates across it.
// Both unit branches stop at the page's end, or after the first tick beyond the edit length.
void CKladeView::DrawScaleStrip(CDC* pDC, BOOL left, CSize page, CSize edit, int unit, int division) {
    // Along the left strip the positions run down (y), along the top one across (x).
    const int length = left ? page.cy : page.cx;
    const int editLength = left ? edit.cy : edit.cx;
    auto tick = [&](int at, int from, int to) {
        if (left) {
            pDC->MoveTo(-from, at);
            pDC->LineTo(-to, at);
        } else {
            pDC->MoveTo(at, -from);
            pDC->LineTo(at, -to);
        }
    };
    auto major = [&](int at, int label) {
        tick(at, 0, kMajorTick);
        tick(at, kStrip, kStrip - kMajorTick);
        CString text;
        text.Format("%d", label);
        pDC->SetTextAlign(TA_CENTER | TA_BASELINE);
        if (left)
            pDC->TextOut(-kLabelOffset, at, text);
        else
            pDC->TextOut(at, -kLabelOffset, text);
    };
    if (unit == GRIDUNIT_FIXED) {
        // Ticks every 50 units, longer at multiples of 250, numbered at multiples of 500. With a
        // page of 1100 and an edit length of 1020 the last tick is at 1050, the first beyond the
        // edit length.
        for (int at = 50;; at += 50) {
            if (at > length) break;
            if (at % 500 == 0)
                major(at, at);
            else
                tick(at, 0, at % 250 == 0 ? kHalfTick : kTick);
            if (at > editLength) break;
        }
        return;
    }
    // No division, no ticks.
    if (division <= 0) return;
    // The number of divisions that fit the edit length, at 720 units to the inch. An edit length
    // of 7200 with 8 divisions an inch gives 80.
    const double step = unit == GRIDUNIT_CM ? editLength * 2.54 * division / 720.0
                                            : static_cast<double>(editLength) * division / 720.0;
    // Keeps an edit length of zero from reaching the division below.
    if (step <= 0) return;
    for (int i = 1;; ++i) {
        // Each position is computed from i rather than by adding up, so rounding does not
        // accumulate. With the 80 divisions above, i = 4 lands on 360 as a half tick and i = 8 on
        // 720 with the label 1. An odd division has no half ticks.
        const int at = static_cast<int>(editLength * static_cast<double>(i) / step);
        if (at > length) break;
        if (i % division == 0)
            major(at, i / division);
        else if (division % 2 == 0 && i % (division / 2) == 0)
            tick(at, 0, kHalfTick);
        else
            tick(at, 0, kTick);
        if (at > editLength) break;
    }
}

void CKladeView::DrawPrintScale(CDC* pDC) {
    if (!pDC->IsPrinting() || !m_bPrintScale) return;
    CKladeDoc* doc = GetDocument();
    const CSize page = doc->IsMedDoc() ? doc->GetMedPaperSize() : doc->GetOvdPrintSize();
    CGrid* grid = doc->GetGrid();
    const CSize division = grid->GetDivision();
    const CSize edit = ::GetEditSize();
    const int unit = grid->GetUnit();

    CGdiObject* oldBrush = pDC->SelectStockObject(HOLLOW_BRUSH);
    CGdiObject* oldPen = pDC->SelectStockObject(BLACK_PEN);
    const COLORREF oldText = pDC->SetTextColor(RGB(0, 0, 0));
    const int oldMode = pDC->SetBkMode(TRANSPARENT);
    const UINT oldAlign = pDC->GetTextAlign();
    // Kept because scaleFont selects local fonts that must be out of the context before they are
    // destroyed.
    CFont* oldFont = pDC->GetCurrentFont();

    // The scale font of the font manager, 80 units high; FALSE when the
    // manager has none (a font it cannot create leaves the context's own).
    CFontMng* fonts = GetFontMng();
    auto scaleFont = [&](CFont& font, int escapement) {
        LOGFONT lf{};
        if (!fonts || !fonts->GetLogFont(pDC, MyLoadString(56), &lf, 0)) return FALSE;
        lf.lfHeight = 80;
        lf.lfWidth = 0;
        lf.lfWeight = 0;
        lf.lfItalic = lf.lfUnderline = lf.lfStrikeOut = 0;
        // In tenths of a degree: 900 turns the text a quarter turn so that it reads upwards, 0
        // leaves it level.
        lf.lfEscapement = escapement;
        if (font.CreateFontIndirect(&lf)) pDC->SelectObject(&font);
        return TRUE;
    };

    // The left strip, its text running upwards. Both fonts outlive their
    // use: the context's own font is selected back at the end.
    CFont upward, upright;
    // The strips are nested: without a scale font neither is drawn, and the restore below still
    // runs.
    if (scaleFont(upward, 900)) {
        const POINT leftStrip[] = {{-kStrip, -kStrip}, {0, -kStrip}, {0, page.cy}, {-kStrip, page.cy}};
        pDC->Polygon(leftStrip, 4);
        // Right-aligned upward text ends at the page's top edge, so the zero stands beside the
        // page and not in the corner. The top strip's zero is left-aligned for the same reason.
        pDC->SetTextAlign(TA_RIGHT | TA_BASELINE);
        pDC->TextOut(-kLabelOffset, 0, CString("0"));
        DrawScaleStrip(pDC, TRUE, page, edit, unit, division.cy);

        // The top strip, upright, with the unit's name in the corner.
        if (scaleFont(upright, 0)) {
            const POINT topStrip[] = {{-kStrip, -kStrip}, {page.cx, -kStrip}, {page.cx, 0}, {-kStrip, 0}};
            pDC->Polygon(topStrip, 4);
            // Set again here because DrawScaleStrip leaves its own alignment behind once it has
            // written a number. The -72 below is the middle of the 144 unit corner.
            pDC->SetTextAlign(TA_BOTTOM | TA_CENTER);
            pDC->TextOut(-72, 0,
                         CString(unit == GRIDUNIT_FIXED ? "dot"
                                 : unit == GRIDUNIT_CM  ? "mm"
                                                        : "In."));
            pDC->SetTextAlign(TA_LEFT | TA_BASELINE);
            pDC->TextOut(0, -kLabelOffset, CString("0"));
            DrawScaleStrip(pDC, FALSE, page, edit, unit, division.cx);
        }
    }

    pDC->SelectObject(oldFont);
    pDC->SelectObject(oldPen);
    pDC->SelectObject(oldBrush);
    pDC->SetTextColor(oldText);
    pDC->SetBkMode(oldMode);
    pDC->SetTextAlign(oldAlign);
}

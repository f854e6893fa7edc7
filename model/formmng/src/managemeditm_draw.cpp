// CManageMedItm: drawing the form partition by partition at the places the
// current layout view gives them: items, the partitions' graphics, the
// selection marks, the body grid and the partition borders. The items and
// graphics draw themselves; this decides what is drawn, where and how.
#include "cmndraw.h"
#include "cmnsettings.h"
#include "managemeditm.h"
#include "medtext.h"
#include "ovdline.h"
#include "plat/dc.h"
#include "plat/gdi.h"

namespace {

constexpr COLORREF kBorderColor = 0x7F7F7F;
// The largest signed 16-bit value: borders run this far to the right instead of ending at the
// width of the form.
constexpr int kBorderRight = 0x7FFF;

// Walks the layout entries of the current view that hold a partition.
template <class Visit>
void ForEachEntry(CPosMng& layout, Visit visit) {
    // One entry object is refilled on each step, so a visitor must copy what it wants to keep
    // beyond its own call.
    CPosOutInfo entry;
    for (POSITION pos = layout.GetOutInfoHeadPosition(-1, POSMODE_CURRENT); pos;) {
        layout.GetOutInfoNext(pos, entry, -1, POSMODE_CURRENT);
        if (entry.GetMedGroup() != nullptr) visit(entry);
    }
}

// Two thirds of the sum of window text and background, per channel.
COLORREF FadedColor() {
    const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    const COLORREF back = GetBackColor();
    auto channel = [](COLORREF a, COLORREF b, int shift) {
        // Black text on a white background gives 0 + 255 = 255 and then 170 in each channel, a mid
        // grey. Swapping the two colours gives the same result.
        const int sum = static_cast<int>((a >> shift) & 0xFF) + static_cast<int>((b >> shift) & 0xFF);
        return static_cast<COLORREF>((sum * 2 / 3) % 256) << shift;
    };
    return channel(text, back, 0) | channel(text, back, 8) | channel(text, back, 16);
}

void Line(CDC* dc, int x1, int y1, int x2, int y2) {
    dc->MoveTo(x1, y1);
    dc->LineTo(x2, y2);
}

}  // namespace

// Culling is off in preview and while printing: everything is drawn then.
int CManageMedItm::Culling(CDC* dc) { return (m_editMode != 3 && !dc->IsPrinting()) ? 1 : 0; }

// The origin of the partition's entry in the current view.
int CManageMedItm::EntryOrigin(CMedGroup* group, CPoint& origin) {
    // Callers pass the result of SearchGroup straight in, so an object without a partition ends
    // here. On failure the origin is left unset and must not be used.
    if (group == nullptr) return 0;
    // The lookup by name yields a single entry, so selection marks and faded graphics appear at
    // one occurrence of a partition, while Draw and DrawGraph visit each entry.
    POSITION pos = m_posMng.Find(group->GetName(), nullptr, POSMODE_CURRENT);
    CPosOutInfo entry;
    if (pos == nullptr || !m_posMng.GetOutInfo(pos, entry, POSMODE_CURRENT)) return 0;
    origin = entry.GetBlockRect().TopLeft();
    return 1;
}

int CManageMedItm::ItemMeetsClip(CMedItem* item, CRect& clip, CPoint origin) {
    // The item's own hit test comes first; the rectangle is a second chance for an item that test
    // misses. An item that fails the test and has no rectangle counts as outside.
    if (item->HitTest(clip, origin)) return 1;
    CRect rect;
    if (!GetItmRect(item, rect, 1)) return 0;
    // The item rectangle is relative to its partition and the clip is not, so it has to be moved
    // by the entry's origin before the two are compared.
    rect.OffsetRect(origin);
    return MyIntersectRect(rect, clip).IsRectEmpty() ? 0 : 1;
}

void CManageMedItm::SetMedColorItem() {
    for (POSITION gpos = m_groupList.GetHeadPosition(); gpos;) {
        CMedItemList& items = m_groupList.GetNext(gpos)->GetItemList();
        for (POSITION pos = items.GetHeadPosition(); pos;) {
            CMedItem* item = items.GetNext(pos);
            item->SetMedColorFlg(m_colorFlag);
            item->SetMedDrawColor(m_drawColor);
        }
    }
}

void CManageMedItm::SetGraphColorItem() {
    for (POSITION gpos = m_groupList.GetHeadPosition(); gpos;) {
        CGraphItemList& graphs = m_groupList.GetNext(gpos)->GetGraphItemList();
        for (POSITION pos = graphs.GetHeadPosition(); pos;) {
            COvdItemGraph* graph = graphs.GetNext(pos);
            graph->SetOvdColorFlg(m_colorFlag);
            graph->SetOvdDrawColor(m_drawColor);
        }
    }
}

void CManageMedItm::Draw(CDC* dc, CRect clip) {
    // The colour state lives in the items themselves, so it is handed out again before each
    // drawing run.
    SetMedColorItem();
    const int underline = IsChkULine();
    const int culling = Culling(dc);
    CString prevName, curName;
    int prevBlock = -1, curBlock = -1;
    ForEachEntry(m_posMng, [&](const CPosOutInfo& entry) {
        CMedGroup* group = entry.GetMedGroup();
        const CPoint origin = entry.GetBlockRect().TopLeft();
        // The previous entry is remembered before the current one replaces it. Only neighbouring
        // entries are compared: for A, A, B, A in one block, the second A counts as repeated and
        // the last does not. The starting block of -1 goes with an empty name.
        prevName = curName;
        prevBlock = curBlock;
        curName = group->GetName();
        curBlock = entry.GetBlockNo();
        const bool repeated = curName == prevName && curBlock == prevBlock;
        CMedItemList& items = group->GetItemList();
        for (POSITION pos = items.GetHeadPosition(); pos;) {
            CMedItem* item = items.GetNext(pos);
            if (culling && !ItemMeetsClip(item, clip, origin)) continue;
            // Print groups matter in mode 3 only. In other modes text stays null, printGroup is
            // false, and the item is drawn normally at each occurrence.
            auto* text = m_editMode == 3 ? dynamic_cast<CMedItemText*>(item) : nullptr;
            const bool printGroup = text != nullptr && item->IsText() && text->IsPrintGrp();
            const int groupedChild =
                (printGroup && item->GetParent() != nullptr && !IsRepeatExpand(item->GetParent())) ? 1 : 0;
            if (!printGroup || !repeated) {
                item->Draw(dc, origin, 0, underline, groupedChild);
                continue;
            }
            // A later occurrence of the partition in the same block shows the
            // print-group text in place of the item's own.
            const CString shown = text->GetPrintGrpStr();
            // With no replacement text the repeated item is left blank, which is how a print group
            // shows its value only at the first occurrence.
            if (shown.IsEmpty()) continue;
            // The replacement is set on the shared item object, so it has to be taken back right
            // after drawing; otherwise the next entry or a later redraw would still show it.
            text->SetDspString(shown);
            item->Draw(dc, origin, 0, underline, groupedChild);
            text->NoDspString();
        }
    });
}

void CManageMedItm::DrawGraph(CDC* dc, CRect clip) {
    // This also undoes the faded colour that DrawDisableItem leaves on the selected graphics.
    SetGraphColorItem();
    const int underline = IsChkULine();
    const int culling = Culling(dc);
    ForEachEntry(m_posMng, [&](const CPosOutInfo& entry) {
        const CPoint origin = entry.GetBlockRect().TopLeft();
        CGraphItemList& graphs = entry.GetMedGroup()->GetGraphItemList();
        for (POSITION pos = graphs.GetHeadPosition(); pos;) {
            COvdItemGraph* graph = graphs.GetNext(pos);
            if (culling && !graph->HitTest(clip, origin)) continue;
            graph->Draw(dc, 0, underline, origin);
        }
    });
}

void CManageMedItm::DrawDisableItem(CDC* dc, CRect clip) {
    if (m_editMode == 3 || dc->IsPrinting()) return;
    const int underline = IsChkULine();
    const COLORREF faded = FadedColor();
    for (POSITION pos = m_selectGraphs.GetHeadPosition(); pos;) {
        COvdItemGraph* graph = m_selectGraphs.GetNext(pos);
        // The flag and colour stay on the graphic after this method returns, until
        // SetGraphColorItem hands out the manager's colours again.
        graph->SetOvdColorFlg(1);
        graph->SetOvdDrawColor(faded);
        CPoint origin;
        if (!EntryOrigin(SearchGroup(graph), origin)) continue;
        if (graph->HitTest(clip, origin)) graph->Draw(dc, 0, underline, origin);
    }
}

void CManageMedItm::DrawSelect(CDC* dc, CRect clip) {
    // The marks belong to editing, so preview and print leave them out. With those modes gone, the
    // clip test below can be applied without asking Culling.
    if (m_editMode == 3 || dc->IsPrinting()) return;
    const int underline = IsChkULine();
    for (POSITION pos = m_selectRoots.GetHeadPosition(); pos;) {
        CMedItem* root = m_selectRoots.GetNext(pos);
        CPoint origin;
        if (!EntryOrigin(SearchGroup(root), origin)) continue;
        if (ItemMeetsClip(root, clip, origin)) root->Draw(dc, origin, 2, underline, 2);
    }
}

void CManageMedItm::DrawSelectGraph(CDC* dc, CRect clip) {
    if (m_editMode == 3 || dc->IsPrinting()) return;
    const int underline = IsChkULine();
    for (POSITION pos = m_selectGraphRoots.GetHeadPosition(); pos;) {
        COvdItemGraph* root = m_selectGraphRoots.GetNext(pos);
        CPoint origin;
        if (!EntryOrigin(SearchGroup(root), origin)) continue;
        if (root->HitTest(clip, origin)) root->Draw(dc, 3, underline, origin);
    }
}

void CManageMedItm::DrawBody(CDC* dc, CRect) {
    if ((m_formatType != 2 && m_formatType != 4) || m_denData == nullptr) return;
    const CDenData& d = *m_denData;
    const int perLine = d.m_lineCnt;
    // Rounded up so that a partly filled line counts: 10 records at 3 per line make 4 lines.
    const int lines = perLine > 0 ? (d.m_count + perLine - 1) / perLine : 0;
    // The direction decides which way a line runs. With 10 records and a limit of 3, direction 0
    // gives 4 columns of 3 rows, and any other direction gives 3 columns of 4 rows.
    const int columns = d.m_dir == 0 ? lines : perLine;
    const int rows = d.m_dir == 0 ? perLine : lines;
    const int width = d.m_width * columns;
    const int top = d.m_strpos;
    // The length is the one RecPropertyDlg stores as pitch times rows, for example 240 * 4 = 960.
    // Changing the row calculation in one place only would part the bottom line from the dotted
    // rows.
    const int bottom = top + d.m_len;

    // Width 0 gives a line one pixel wide at any scale, and GDI draws the dotted style only with
    // such thin pens.
    CPen solid(PS_SOLID, 0, RGB(0, 0, 0));
    CPen dotted(PS_DOT, 0, RGB(0, 0, 0));
    CPen* old = dc->SelectObject(&solid);
    Line(dc, 0, top, width, top);
    Line(dc, 0, bottom, width, bottom);
    Line(dc, width, top, width, bottom);
    dc->SelectObject(&dotted);
    // Both loops start at 1 and stop before the last edge, since the solid top, bottom and right
    // lines are already there. No line is drawn at x 0.
    for (int i = 1; i < rows; ++i) Line(dc, 0, top + d.m_pitch * i, width, top + d.m_pitch * i);
    for (int j = 1; j < columns; ++j) Line(dc, d.m_width * j, top, d.m_width * j, bottom);
    // The old pen must be back in the device context before the local pens are destroyed, because
    // GDI does not delete a pen that is still selected.
    dc->SelectObject(old);
}

void CManageMedItm::DrawGroupBorder(CDC* dc, CRect clip) {
    CPen pen(PS_SOLID, 0, kBorderColor);
    CPen* old = dc->SelectObject(&pen);
    const bool topLines = m_editMode == 2 || m_editMode == 3;
    const bool oneBlock = m_editMode == 3 && m_blockInfo.IsBlock();
    const int currentBlock = oneBlock ? m_posMng.GetCurrentBlock() : 0;
    int drawnBottom = 0;
    ForEachEntry(m_posMng, [&](const CPosOutInfo& entry) {
        // When a single block is previewed, entries of other blocks are skipped, except those
        // marked POSBLOCK_ALLVIEW. Skipped entries do not move drawnBottom either.
        if (oneBlock && entry.GetBlockNo() != currentBlock && entry.GetBlockNo() != POSBLOCK_ALLVIEW) return;
        const CRect block = entry.GetBlockRect();
        if (!dc->IsPrinting() && block.bottom < clip.top) return;
        Line(dc, 0, block.bottom, kBorderRight, block.bottom);
        // A top line is left out where it would nearly coincide with the border above. After a
        // bottom at 500, a top at 503 gets no line and one at 504 does. Partitions of kind 0 get
        // theirs regardless of the gap, as long as the mode shows top lines.
        if (topLines && (block.top > drawnBottom + 3 || entry.GetMedGroup()->GetKind() == 0))
            Line(dc, 0, block.top, kBorderRight, block.top);
        drawnBottom = block.bottom;
    });
    dc->SelectObject(old);
}

// CManageMedItm: where items and partitions lie. An item's rectangle with
// its repeats and those of its record groups, a partition's rectangle on the
// current layout, the document's extent, partition height limits, the view
// that goes with the edit mode, and the group crossing (head, body, foot) of
// items in forms with form data. Item positions are relative to their
// partition's origin.
#include <algorithm>

#include "cmndraw.h"
#include "cmnmessage.h"
#include "cmnsettings.h"
#include "itemgroup.h"
#include "laycheck.h"
#include "managemeditm.h"
#include "medrecord.h"
#include "ovdline.h"

namespace {

// A repeat count of 1 leaves the rectangle as it is, so such an item counts as not repeating.
bool Repeats(CMedItem* item) { return item->GetRepflag() == 1 && item->GetRepcnt() > 1; }

// The first layout entry of the current view that holds a partition.
bool FirstEntry(CPosMng& layout, CPosOutInfo& entry) {
    // GetOutInfoNext moves pos on. Entries without a partition are passed over, and when false is
    // returned entry has no meaning for the caller.
    for (POSITION pos = layout.GetOutInfoHeadPosition(-1, POSMODE_CURRENT); pos;) {
        layout.GetOutInfoNext(pos, entry, -1, POSMODE_CURRENT);
        if (entry.GetMedGroup() != nullptr) return true;
    }
    return false;
}

}  // namespace

// The result is relative to the partition. For a group item the rectangle starts as the group's
// own, chosen by drawing, and is then widened by each member's rectangle including its repeats.
// Other items go straight to GetItmRectSub, where drawing plays no part.
int CManageMedItm::GetItmRect(CMedItem* item, CRect& rect, int drawing) {
    auto* group = item->GetKind() == MEDKIND_GRP ? dynamic_cast<CMedItemGrp*>(item) : nullptr;
    if (group == nullptr) return GetItmRectSub(item, rect);
    rect = drawing ? group->GetDrawRect() : group->GetItmRect();
    CMedItemList members;
    m_mngGroup.Expand(item, &members);
    for (POSITION pos = members.GetHeadPosition(); pos;) {
        CRect member;
        GetItmRectSub(members.GetNext(pos), member);
        rect = MyUnionRect(rect, member);
    }
    return 1;
}

// Climbs from the item through its parents and adds each level's repeats to one CRepeatInfo,
// innermost first, so an item repeating inside a repeating record group covers all its copies. If
// a level can't be added, the user gets a message, rect is emptied and 0 is returned.
int CManageMedItm::GetItmRectSub(CMedItem* item, CRect& rect) {
    CRepeatInfo info;
    info.SetRect(item->GetItmPos(), item->GetItmFrame());
    for (CMedItem* at = item; at != nullptr; at = at->GetParent()) {
        if (!Repeats(at)) continue;
        if (!info.AddInfo(at->GetRepcnt(), at->GetReplim(), at->GetRepw(), at->GetReph(), at->GetRepdir(), 0,
                          CString())) {
            MngMessageBox(2, 0);
            rect.SetRectEmpty();
            return 0;
        }
    }
    rect = info.GetRect();
    return 1;
}

// The size a frame grows to with the item's own repeats.
CSize CManageMedItm::RepeatSize(CMedItem* item, CSize frame) {
    const int count = item->GetRepcnt();
    if (item->GetRepflag() == 0 || count < 2) return frame;
    // A limit of 0 means no limit was set, and 999 stands in for it.
    const int limit = item->GetReplim() != 0 ? item->GetReplim() : 999;
    const int perLine = std::min(limit, count);
    // Rounds up, so a part-filled last line counts. Five repeats with a limit of 2 give perLine 2
    // and lines (5 + 1) / 2 = 3. With direction 1 the frame then grows by one GetRepw step across
    // and two GetReph steps down; with other directions it is two across and one down.
    const int lines = limit < count ? (count + perLine - 1) / perLine : 1;
    const int across = item->GetRepdir() == 1 ? perLine : lines;
    const int down = item->GetRepdir() == 1 ? lines : perLine;
    return CSize(frame.cx + item->GetRepw() * (across - 1), frame.cy + item->GetReph() * (down - 1));
}

// Unlike GetItmRect this works in layout coordinates, adding the partition's corner to the item's
// position. The result is united with what rect already holds, so callers can gather several items
// in one rectangle.
void CManageMedItm::GetRepRectSub(CMedItem* item, CRect& rect) {
    CMedGroup* group = SearchGroup(item);
    if (group == nullptr) return;
    CRect part;
    GetPartRect(group, part);
    const CPoint at = part.TopLeft() + item->GetItmPos();
    const CSize size = RepeatSize(item, item->GetItmFrame());
    rect = MyUnionRect(rect, CRect(at, size));
}

// The top left corner stays and only the size grows. A covered area 20 high, repeated 3 times
// downwards with a step of 25 and no limit, becomes 20 + 2 * 25 = 70 high.
void CManageMedItm::GetRepRectRec(CMedItem* group, CRect& rect) {
    if (group->GetRepflag() == 0 || group->GetRepcnt() < 2) return;
    const CSize size = RepeatSize(group, rect.Size());
    rect = CRect(rect.TopLeft(), size);
}

// Adds to rect without clearing it, so the caller must pass an empty one to get this item alone. A
// record group's own repeats are not applied here; for a nested group the loop does that
// afterwards through GetRepRectRec.
int CManageMedItm::GetRepeatRect(CMedItem* item, CRect& rect) {
    if (item->GetRectype() == RECTYPE_GROUP) {
        POSITION pos = m_itemList.Find(item);
        // Children are looked for behind their group in m_itemList, so the walk starts just after
        // it.
        if (pos != nullptr) m_itemList.GetNext(pos);
        while (pos != nullptr) {
            CMedItem* child = m_itemList.GetNext(pos);
            const int high = child->GetType() & 0xF0;
            // These types end the walk. A child standing behind such an item in the list would not
            // be counted, so the list order matters here.
            if (high == 0x40 || high == 0x60) break;
            // Deeper descendants are skipped too, as the recursive call for their own group covers
            // them.
            if (child->GetParent() != item) continue;
            if (child->GetRectype() == RECTYPE_GROUP) {
                // The nested group's repeats grow what its own members cover.
                CRect nested;
                GetRepeatRect(child, nested);
                GetRepRectRec(child, nested);
                rect = MyUnionRect(rect, nested);
            } else {
                GetRepRectSub(child, rect);
            }
        }
        return 1;
    }
    if (item->GetRectype() == RECTYPE_FILLER || item->GetType() == 0) return 0;
    GetRepRectSub(item, rect);
    return 1;
}

CSize CManageMedItm::GetRepeatFrame(CMedItem* item) {
    CRect rect;
    rect.SetRectEmpty();
    GetRepeatRect(item, rect);
    // Nothing was gathered, for example for a filler or a group without children, so a size of 1
    // by 1 is given instead of zero.
    if (rect.IsRectNull()) return CSize(1, 1);
    return rect.Size();
}

// A partition that is not on the current layout gives 1 with an empty rectangle. 0 is returned for
// a null partition or an entry that can't be read, so the return value alone does not tell whether
// the partition is shown.
int CManageMedItm::GetPartRect(CMedGroup* group, CRect& rect) {
    rect.SetRect(0, 0, 0, 0);
    if (group == nullptr) return 0;
    POSITION pos = m_posMng.Find(group->GetName(), nullptr, POSMODE_CURRENT);
    if (pos == nullptr) return 1;
    CPosOutInfo entry;
    if (!m_posMng.GetOutInfo(pos, entry, POSMODE_CURRENT)) return 0;
    rect = entry.GetBlockRect();
    return 1;
}

// Only top and bottom carry a result; left and right stay 0.
CRect CManageMedItm::CalcDocSize() {
    int top = 0x7FFFFFFF;
    int bottom = 0;
    CPosOutInfo entry;
    for (POSITION pos = m_posMng.GetOutInfoHeadPosition(-1, POSMODE_CURRENT); pos;) {
        m_posMng.GetOutInfoNext(pos, entry, -1, POSMODE_CURRENT);
        const CRect block = entry.GetBlockRect();
        CMedGroup* group = entry.GetMedGroup();
        top = std::min(top, static_cast<int>(block.top));
        // The partition's full height counts here, not the block's bottom. A block from 100 to 150
        // whose partition is 80 high ends at 180.
        const int end = group != nullptr ? block.top + static_cast<int>(group->GetHeight()) : block.bottom;
        bottom = std::max(bottom, end);
    }
    return CRect(0, top, 0, bottom);
}

// Takes a point in layout coordinates and stores it relative to the partition found there. On null
// the item is unchanged. Only the position is written: the item is not moved into the returned
// partition's list.
CMedGroup* CManageMedItm::SetItemPos(CMedItem* item, CPoint point) {
    POSITION pos = m_posMng.Find(point, -1, POSMODE_CURRENT);
    CPosOutInfo entry;
    if (pos == nullptr || !m_posMng.GetOutInfo(pos, entry, POSMODE_CURRENT)) return nullptr;
    CMedGroup* group = entry.GetMedGroup();
    if (group == nullptr) return nullptr;
    const CPoint corner = entry.GetBlockRect().TopLeft();
    CPoint inside(point.x - corner.x, point.y - corner.y);
    // The item must end inside the partition.
    if (static_cast<short>(group->GetHeight()) < inside.y + item->GetItmFrame().cy) return nullptr;
    item->SetItmPos(inside);
    return group;
}

unsigned int CManageMedItm::CalcGroupHeight() {
    unsigned int total = 0;
    for (POSITION pos = m_groupList.GetHeadPosition(); pos;) total += m_groupList.GetNext(pos)->GetHeight();
    return total;
}

unsigned int CManageMedItm::GetMaxGroupHeight(CMedGroup* group, unsigned int wanted) {
    // The edit area's height less what the other partitions take. With an edit height of 1000, a
    // total of 900 and this partition at 200, it may grow to 300, so a wish for 350 is cut to 300.
    const unsigned int most =
        static_cast<unsigned int>(GetEditSize().cy) + group->GetHeight() - CalcGroupHeight();
    return wanted < most ? wanted : most;
}

int CManageMedItm::GetMinGroupHeight(CMedGroup* group) {
    int least = 60;
    CMedItemList& items = group->GetItemList();
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        CRect rect;
        // Item positions count from the partition's top, so a bottom edge is directly the height
        // needed. Repeats are included through GetItmRect.
        if (GetItmRect(items.GetNext(pos), rect, 1)) least = std::max(least, static_cast<int>(rect.bottom));
    }
    // Floating lines allowed to reach over partitions do not hold it open.
    if (!EnableFloatLineOverPart()) {
        CGraphItemList& graphs = group->GetGraphItemList();
        for (POSITION pos = graphs.GetHeadPosition(); pos;)
            least = std::max(least, static_cast<int>(graphs.GetNext(pos)->GetItmRect().bottom));
    }
    return least;
}

void CManageMedItm::SetEditMode(int mode) {
    // Setting the same mode again does not touch the view; ChangeEditMode can be called directly
    // to apply it anew.
    if (mode == m_editMode) return;
    m_editMode = mode;
    ChangeEditMode();
}

void CManageMedItm::ChangeEditMode() {
    switch (m_editMode) {
    case 0: m_posMng.SetCurrentView(1); break;
    case 2: m_posMng.SetCurrentView(2); break;
    case 3: m_posMng.SetCurrentView(4); break;
    default: m_posMng.SetCurrentView(0); break;
    }
}

// Hiding without a partition hides the layout's current entry. Showing needs a partition, and the
// entry shown becomes the current one.
int CManageMedItm::SetGroupDisp(int show, CMedGroup* group, POSITION pos) {
    if (!show) {
        if (group != nullptr) {
            m_posMng.HideGroup(group->GetName(), POSMODE_CURRENT);
        } else {
            m_posMng.HideGroup(m_posMng.GetCurrentPos(POSMODE_CURRENT), POSMODE_CURRENT);
        }
        return 1;
    }
    if (group == nullptr) return 0;
    POSITION shown = m_posMng.ShowGroup(group->GetName(), pos, 0, POSMODE_CURRENT);
    if (shown == nullptr) return 0;
    m_posMng.SetCurrentPos(shown, POSMODE_CURRENT);
    if (m_editMode == 0) m_posMng.SortDispList(m_groupList, POSMODE_CURRENT);
    return 1;
}

void CManageMedItm::HideAllGroup() { m_posMng.HideAllGroup(POSMODE_CURRENT); }

// With all set to 0 only items whose crossing is still 0 get one, and those already assigned keep
// theirs. Format types other than 2 to 4 are left alone.
void CManageMedItm::ResetGrpID(int all) {
    if (m_formatType < 2 || m_formatType > 4) return;
    CPosOutInfo entry;
    const bool laidOut = FirstEntry(m_posMng, entry);
    const int start = m_denData != nullptr ? m_denData->m_strpos : 0;
    const int length = m_denData != nullptr ? m_denData->m_len : 0;
    for (POSITION pos = m_itemList.GetHeadPosition(); pos;) {
        CMedItem* item = m_itemList.GetNext(pos);
        if (!item->IsDefItem() || item->IsSpecial()) continue;
        if (!all && item->GetGrpcrssID() != 0) continue;
        const bool literal = (item->GetType() & 0x40) != 0;
        int crossing = 0;
        if (m_formatType == 4) {
            crossing = 2;
        } else if (!laidOut) {
            crossing = 1;
        } else if (!literal && IsBodyRgrp(item->GetParent())) {
            // Fields belonging to a body record group are body whatever their position; the others
            // are placed by their y.
            crossing = 2;
        } else {
            int y = item->GetItmPos().y;
            // Plain text is judged by its last row, not its top: at y 10 with a height of 5 it
            // counts as lying at 14.
            if (item->IsText() && !item->IsTextBox()) y += item->GetItmFrame().cy - 1;
            y += entry.GetBlockRect().top;
            // With start 100 and length 50, an item at 99 is head (1). From 100 to 149 a literal
            // is body (2) while another item is foot (3), and from 150 on both are foot.
            crossing = y < start ? 1 : (y < start + length ? (literal ? 2 : 3) : 3);
        }
        item->SetGrpCRSS(static_cast<WORD>(crossing), 0);
    }
}

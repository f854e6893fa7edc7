// The repeat-copy dialog's layout check on OK: do the copies fit into the
// common partition (items and partition ruled lines) or the editing area
// (overlay objects, and partition lines that may cross partitions), and
// under the form's item limit? It works on copies of the counts and answers
// the message to show with the counts that would fit.
#include <algorithm>

#include "dlgrepeatcopy.h"
#include "managemeditm.h"
#include "manageovditm.h"
#include "medbarcode.h"
#include "ovdline.h"

namespace {

// The quotient rounded up; a divisor of 0 or less counts as 1, so that no
// count divides by zero.
int CeilDiv(int a, int b) {
    if (b <= 0) b = 1;
    return a / b + (a % b != 0 ? 1 : 0);
}

// A bounding rectangle that also takes rectangles without area (a
// horizontal or vertical ruled line).
struct Bounds {
    bool any = false;
    CRect rect;
    void Add(const CRect& r) {
        CRect n = r;
        n.NormalizeRect();
        if (!any) {
            rect = n;
            any = true;
            return;
        }
        rect.left = std::min(rect.left, n.left);
        rect.top = std::min(rect.top, n.top);
        rect.right = std::max(rect.right, n.right);
        rect.bottom = std::max(rect.bottom, n.bottom);
    }
};

// The counts as the check adjusts them.
struct Counts {
    int v, h, t;  // vertical, horizontal, total
    int v0, h0;   // the counts as typed, lowered by a fit
    CSize pitch;
};

// One direction's fit test: room copies of pitch fit from the union's far
// edge to the limit's; when fewer fit than asked, the count takes what fits
// (becoming the typed count too) and the other count what the total then
// needs, at most its typed count.
bool FitAxis(int room, int pitch, int& count, int& count0, int& other, int other0, int total) {
    if (pitch == 0) return false;
    const int n = room / pitch + 1;
    if (count <= n) return false;
    count = std::max(n, 1);
    count0 = count;
    other = std::min(CeilDiv(total, count), other0);
    return true;
}

// The three fit tests of one limit; 0 when everything fits. The vertical
// test answers the vertical message (the horizontal one would name the
// wrong direction).
int FitInto(const CRect& limit, const Bounds& bounds, Counts& c) {
    if (!bounds.any) return 0;
    int result = 0;
    if (bounds.rect.top < limit.top && c.t > 1) {
        result = 1970;
        c.h = 1;
    }
    if (FitAxis(limit.right - bounds.rect.right, c.pitch.cx, c.h, c.h0, c.v, c.v0, c.t)) result = 1971;
    if (FitAxis(limit.bottom - bounds.rect.bottom, c.pitch.cy, c.v, c.v0, c.h, c.h0, c.t)) result = 1970;
    return result;
}

}  // namespace

int CDlgRepeatCopy::CheckLayout(int& vcount, int& hcount, int& total) const {
    CManageMedItm* mng = m_pMngMedItm;
    const bool floating = mng != nullptr && mng->EnableFloatLineOverPart() != 0;
    // Lines that may cross partitions are bounded like graphics.
    const bool lines = m_nLineTarget != 0 && !floating;
    const bool graphs = m_nGraphTarget != 0 || (m_nLineTarget != 0 && floating);
    const bool texts = m_nOvdTextTarget != 0;
    const bool items = m_nItemTarget != 0;

    Counts c{ReadCount(m_strVCount), ReadCount(m_strHCount), ReadCount(m_strTotal), 0, 0, GetPitch()};
    c.v0 = c.v;
    c.h0 = c.h;
    if (m_nDirection == 0) {
        c.h = std::min(c.h, c.t);
        c.v = CeilDiv(c.t, c.h);
    } else {
        c.v = std::min(c.v, c.t);
        c.h = CeilDiv(c.t, c.v);
    }

    CRect bound(0, 0, m_sizeEdit.cx, m_sizeEdit.cy);
    const CRect free = bound;
    Bounds boundUnion, freeUnion;
    int result = 0;
    CMedGroup* common = nullptr;
    bool first = true;
    // Every object must lie in one and the same partition.
    auto samePartition = [&](CMedGroup* group) {
        if (group == nullptr || (!first && group != common)) return false;
        common = group;
        first = false;
        return true;
    };

    if (m_nLineTarget != 0 && mng != nullptr) {
        Bounds lineUnion;
        for (POSITION pos = mng->GetSelectGraphList().GetHeadPosition(); pos != nullptr && result == 0;) {
            COvdItemGraph* line = mng->GetSelectGraphList().GetNext(pos);
            lineUnion.Add(line->GetItmRect());
            if (!floating && !samePartition(mng->SearchGroup(line))) result = 1973;
        }
        if (result == 0 && lineUnion.any) {
            if (floating) {
                freeUnion.Add(lineUnion.rect);
            } else {
                CRect part;
                mng->GetPartRect(common, part);
                CRect moved = lineUnion.rect;
                moved.OffsetRect(part.left, part.top);
                boundUnion.Add(moved);
            }
        }
    }

    long long weight = 0;
    if (items && mng != nullptr && result == 0) {
        for (POSITION pos = mng->GetSelectList().GetHeadPosition(); pos != nullptr;) {
            CMedItem* item = mng->GetSelectList().GetNext(pos);
            long long w = item->GetRepflag() ? item->GetRepcnt() : 1;
            if (item->GetKind() == MEDKIND_BAR) {
                auto* bar = dynamic_cast<CMedItemBar*>(item);
                if (bar != nullptr && bar->IsAddon()) w *= 2;
            }
            weight += w;
            if (!samePartition(mng->SearchGroup(item))) {
                result = 1973;
                break;
            }
            CRect area;
            if (mng->GetRepeatRect(item, area)) boundUnion.Add(area);
        }
    }

    if ((graphs || texts) && m_pMngOvdItm != nullptr) {
        for (POSITION pos = m_pMngOvdItm->SelectItemList.GetHeadPosition(); pos != nullptr;) {
            COvdItem* object = m_pMngOvdItm->SelectItemList.GetNext(pos);
            if (object->IsText() ? texts : graphs) freeUnion.Add(object->GetItmRect());
        }
    }

    if ((lines || items) && result == 0) {
        if (mng != nullptr && weight > 0) {
            // A weight of 0 (partition lines alone) adds no item.
            const long long used = std::max(mng->GetItemCount(0), mng->GetItemCount(1));
            const long long room = RC_MAX_ITEMS - used + weight;
            if (weight * c.t > room) {
                c.t = static_cast<int>(std::max(room / weight, 0LL));
                result = 1972;
            }
        }
        if (common != nullptr) {
            CRect part;
            mng->GetPartRect(common, part);
            bound.top = part.top;
            bound.bottom = part.top + static_cast<int>(common->GetHeight());
        }
        if (const int fit = FitInto(bound, boundUnion, c)) result = fit;
    }
    if ((graphs || texts) && result == 0) {
        c.h = std::max(c.h, 1);
        c.v = std::max(c.v, 1);
        result = FitInto(free, freeUnion, c);
    }

    vcount = std::max(std::min(c.v0, c.v), 1);
    hcount = std::max(std::min(c.h0, c.h), 1);
    total = std::max(std::min(c.t, vcount * hcount), 1);
    return result;
}

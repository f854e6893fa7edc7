// Layout checks and repeat information.
#include "laycheck.h"

#include <algorithm>
#include <cstdlib>

#include "cmnsettings.h"
#include "plat/sjis.h"

namespace {

// 32400 over 45 inches makes one unit 1/720 inch.
constexpr int kMaxLength = 32400;  // 45 inches
constexpr size_t kMaxLevels = 64;

// Lines and columns of one level's repetition.
void Grid(int count, int limit, int direction, long& columns, long& rows) {
    // A count of 0 is laid out as one item, so a level never shrinks the rectangle it repeats.
    long n = std::max(count, 1);
    long perLine = limit > 0 ? std::min<long>(limit, n) : n;
    // Rounds up, so a partly filled line takes a whole one: 10 items with a limit of 4 give (10 +
    // 3) / 4 = 3 lines. Direction 0 makes that 3 columns of 4 rows, any other direction 4 columns
    // of 3 rows. A limit of 0 puts all items on one line.
    long lines = (n + perLine - 1) / perLine;
    if (direction == 0) {  // a line runs down the page
        rows = perLine;
        columns = lines;
    } else {
        columns = perLine;
        rows = lines;
    }
}

}  // namespace

// --- CRepeatInfo ----------------------------------------------------------------------------

void CRepeatInfo::Clear() { m_entries.clear(); }

// Negative counts and limits are refused here, while ModifyInfo raises them to 0. Callers that
// ignore the result lose the level.
BOOL CRepeatInfo::AddInfo(int count, int limit, int pitchX, int pitchY, int direction, int own,
                          const CString& name) {
    if (count < 0 || limit < 0 || m_entries.size() >= kMaxLevels) return FALSE;
    m_entries.push_back(Entry{count, limit, pitchX, pitchY, direction, own, name.str()});
    return TRUE;
}

// Changes the first level with this name and leaves its own flag alone; a later level of the same
// name is not reached.
BOOL CRepeatInfo::ModifyInfo(const CString& name, int count, int limit, int pitchX, int pitchY,
                             int direction) {
    for (Entry& e : m_entries) {
        if (e.name == name.str()) {
            e.count = std::max(count, 0), e.limit = std::max(limit, 0);
            e.pitchX = pitchX, e.pitchY = pitchY, e.direction = direction;
            return TRUE;
        }
    }
    return FALSE;
}

void CRepeatInfo::SetRect(CPoint position, CSize size) {
    m_rect = CRect(position.x, position.y, position.x + size.cx, position.y + size.cy);
}

void CRepeatInfo::SetRect(const CRect& rect) { m_rect = rect; }

// The pitch runs from the start of one copy to the start of the next, so a level adds (columns -
// 1) pitches to the right edge. A rectangle from 0 to 100 with 3 columns at pitch 120 ends at 100
// + 240 = 340. Left and top stay put.
CRect CRepeatInfo::GetRect() const {
    long right = m_rect.right, bottom = m_rect.bottom;
    for (const Entry& e : m_entries) {
        long columns, rows;
        Grid(e.count, e.limit, e.direction, columns, rows);
        right += (columns - 1) * static_cast<long>(e.pitchX);
        bottom += (rows - 1) * static_cast<long>(e.pitchY);
    }
    auto clamp = [](long v) { return static_cast<LONG>(std::clamp<long>(v, -0x7FFFFFFFL, 0x7FFFFFFFL)); };
    return CRect(m_rect.left, m_rect.top, clamp(right), clamp(bottom));
}

// Levels marked as the item's own are passed over, so only an outer level with more than one copy
// counts.
BOOL CRepeatInfo::IsRepRec() const {
    for (const Entry& e : m_entries)
        if (!e.own && e.count > 1) return TRUE;
    return FALSE;
}

int CRepeatInfo::GetMyItemCnt() const {
    long long n = 1;
    for (const Entry& e : m_entries) {
        n *= std::max(e.count, 1);
        // Tested after each factor, which keeps the product far from overflowing: 300 times 300 is
        // 90000 and ends in -1. Without levels the answer is 1.
        if (n > 65535) return -1;
    }
    return static_cast<int>(n);
}

// --- CStrLayChk -----------------------------------------------------------------------------

CStrLayChk::CStrLayChk() = default;

// The chain is copied, so later changes to the caller's object have no effect until this is called
// again.
void CStrLayChk::SetRepeatInfo(const CRepeatInfo* info) {
    if (info != nullptr)
        m_chain = *info;
    else
        m_chain.Clear();
}

int CStrLayChk::GetMyItemCnt() const {
    int chain = m_chain.GetMyItemCnt();
    // The -1 must be passed on before multiplying, or it would turn into an ordinary negative
    // count.
    if (chain < 0) return -1;
    long long n = static_cast<long long>(chain) * std::max(m_repCount, 1);
    return n > 65535 ? -1 : static_cast<int>(n);
}

// Without an edit rectangle of its own the check uses the general edit size, placed at the origin.
CRect CStrLayChk::EditArea() const {
    if (m_hasEdit) {
        CRect r = m_edit;
        r.NormalizeRect();
        return r;
    }
    CSize edit = GetEditSize();
    return CRect(0, 0, edit.cx, edit.cy);
}

int CStrLayChk::ChkItemString(CDC* /*dc*/) {
    CRepeatInfo all;
    all.SetRect(m_start, CSize(m_area, m_size));
    // The values are raised to 0 because AddInfo refuses negative ones, and the item's repetition
    // would then be left out of the check.
    all.AddInfo(std::max(m_repCount, 0), std::max(m_repLimit, 0), m_repWidth, m_repHeight, m_repDirection, 1,
                CString());
    CRect occupied = all.GetRect();
    // The records above repeat the whole of it.
    CRepeatInfo chain = m_chain;
    // The item's own grid has to be complete before the outer levels repeat it. An item 100 wide,
    // twice at pitch 120, spans 220; three outer columns at pitch 300 make it 820.
    chain.SetRect(occupied);
    occupied = chain.GetRect();
    CRect edit = EditArea();
    // The first edge that fails decides the code, so an item over both right and bottom reports
    // only the right.
    if (occupied.left < edit.left || occupied.top < edit.top) return STRLAY_OUT;
    if (occupied.right > edit.right) return STRLAY_RIGHT;
    if (occupied.bottom > edit.bottom) return STRLAY_BOTTOM;
    return 0;
}

// The extent is given along the text: cx is the running length and cy the height across it,
// whatever the orientation. The switch below turns it into page directions.
int CStrLayChk::CheckTextRect(CSize extent, bool arranged) const {
    int length = extent.cx, height = extent.cy;
    // Arranged text takes up its whole area even when the characters are shorter.
    if (arranged && m_strArea > 0) length = std::max(length, m_strArea);
    if (length > kMaxLength || height > kMaxLength) return STRLAY_OVD_TOOLONG;
    // The start point is the corner where the first character begins, as
    // the overlay texts keep it: orientation 0 (left to right) its top-left,
    // 1 (upside down, right to left) its bottom-right, 2 (bottom to top) its
    // bottom-left, 3 (top to bottom) its top-right.
    CRect r;
    // For orientation 2, a start at (1000, 5000) with length 600 and height 100 covers x 1000 to
    // 1100 and y 4400 to 5000.
    switch (m_orientation) {
    case 1: r = CRect(m_start.x - length, m_start.y - height, m_start.x, m_start.y); break;
    case 2: r = CRect(m_start.x, m_start.y - length, m_start.x + height, m_start.y); break;
    case 3: r = CRect(m_start.x - height, m_start.y, m_start.x, m_start.y + length); break;
    default: r = CRect(m_start.x, m_start.y, m_start.x + length, m_start.y + height); break;
    }
    CRect edit = EditArea();
    if (r.left < edit.left) return STRLAY_OVD_LEFT;
    if (r.top < edit.top) return STRLAY_OVD_TOP;
    if (r.right > edit.right) return STRLAY_OVD_RIGHT;
    if (r.bottom > edit.bottom) return STRLAY_OVD_BOTTOM;
    // Comes last, so text longer than its area is reported this way only if the longer extent fits
    // the edit area.
    if (arranged && m_strArea > 0 && extent.cx > m_strArea) return STRLAY_OVD_SQUEEZE;
    return 0;
}

int CStrLayChk::ChkOvdString(CDC* dc) {
    const CFontMng* fonts = GetFontMng();
    CSize size;
    fonts->CalcStrlen(dc, size, m_text, m_latin, m_japanese, m_size, m_space, m_space, m_percent, m_bold,
                      m_italic);
    // The string area matters only when a layout mode is set.
    return CheckTextRect(size, m_layMode != 0);
}

int CStrLayChk::ChkOvdStringQOV(int ovdType) {
    CFontMng local;
    CSize size;
    local.CalcStrlenQov(ovdType, size, m_text, m_size, m_percent, m_space, m_orientation, m_direction);
    bool down = m_direction == 1 || m_direction == 3;
    // For directions 1 and 3 the measured height is the running length, so the sides are swapped
    // into the order CheckTextRect expects. The string area is not used here.
    return CheckTextRect(down ? CSize(size.cy, size.cx) : size, false);
}

int CStrLayChk::ChkOvdRectString(CDC* /*dc*/) {
    CRect r(m_start.x, m_start.y, m_end.x, m_end.y);
    r.NormalizeRect();
    CRect edit = EditArea();
    if (r.left < edit.left) return STRLAY_OVD_LEFT;
    if (r.top < edit.top) return STRLAY_OVD_TOP;
    if (r.right > edit.right) return STRLAY_OVD_RIGHT;
    if (r.bottom > edit.bottom) return STRLAY_OVD_BOTTOM;
    // Returns the same code as text over the length limit, so the code alone does not tell the two
    // cases apart.
    if (r.Width() == 0 || r.Height() == 0) return STRLAY_OVD_TOOLONG;
    return 0;
}

// --- CRectItemChk ---------------------------------------------------------------------------

CRectItemChk::CRectItemChk(CSize frame, int fontSize, int lineHeight, int top, int bottom, int left,
                           int right)
    : m_frame(frame), m_fontSize(fontSize), m_lineHeight(lineHeight) {
    SetMargin(top, bottom, left, right);
}

void CRectItemChk::SetRectSize(CPoint start, CPoint end) {
    // Absolute differences let the two corners come in any order.
    m_frame = CSize(std::abs(end.x - start.x), std::abs(end.y - start.y));
}

void CRectItemChk::SetMargin(int top, int bottom, int left, int right) {
    m_top = top, m_bottom = bottom, m_left = left, m_right = right;
}

int CRectItemChk::CheckRectItem() const {
    long across = static_cast<long>(m_frame.cx) - m_left - m_right;
    long down = static_cast<long>(m_frame.cy) - m_top - m_bottom;
    // Result 3 covers negative margins as well as margins that use up the frame, and is settled
    // before the font is compared.
    if (m_left < 0 || m_right < 0 || m_top < 0 || m_bottom < 0 || across <= 0 || down <= 0) return 3;
    // With font size 100 a width of 50 passes and 49 gives 1.
    if (across < std::max(m_fontSize, 1) / 2) return 1;  // not even a half-width character
    // One full line must fit: font size 100 with line height 120 needs 120.
    if (down < std::max({m_fontSize, m_lineHeight, 1})) return 2;
    return 0;
}

// --- CRectCheck -----------------------------------------------------------------------------

void CRectCheck::SetAttributes(CPoint* start, CPoint* end, int lineWidth, int lineShown) {
    // The rectangle pointer is cleared because Normal and Store look at it first. The points stay
    // the caller's and are written by Store, so they must outlive their use here.
    m_start = start, m_end = end, m_rect = nullptr, m_hasArea = false;
    m_lineWidth = lineWidth, m_lineShown = lineShown;
}

void CRectCheck::SetAttributes(CRect* rect, int lineWidth, int lineShown, const CRect& area) {
    m_start = m_end = nullptr, m_rect = rect;
    m_area = area;
    m_area.NormalizeRect();
    // An all-zero area means no limits, and Check then skips the four area bits.
    m_hasArea = !area.IsRectNull();
    m_lineWidth = lineWidth, m_lineShown = lineShown;
}

void CRectCheck::SetAttributeRounds(int leftTop, int leftBottom, int rightTop, int rightBottom, int filled) {
    // Negative rounds become 0, otherwise one could cancel out its neighbour in the sums that
    // Check compares with the sides.
    m_lt = std::max(leftTop, 0), m_lb = std::max(leftBottom, 0);
    m_rt = std::max(rightTop, 0), m_rb = std::max(rightBottom, 0);
    m_filled = filled;
}

CRect CRectCheck::Normal() const {
    CRect r;
    if (m_rect != nullptr)
        r = *m_rect;
    else if (m_start != nullptr && m_end != nullptr)
        r = CRect(m_start->x, m_start->y, m_end->x, m_end->y);
    r.NormalizeRect();
    return r;
}

// Writes a normalized rectangle back through the pointers Normal read from, so the caller's own
// data changes.
void CRectCheck::Store(const CRect& r) {
    if (m_rect != nullptr) {
        *m_rect = r;
        return;
    }
    if (m_start == nullptr || m_end == nullptr) return;
    // Keep the corner order the points had.
    bool xForward = m_start->x <= m_end->x, yForward = m_start->y <= m_end->y;
    // A start at x 500 and end at x 200, corrected to 200 to 600, become 600 and 200. Both order
    // flags are read before any point is overwritten.
    m_start->x = xForward ? r.left : r.right, m_end->x = xForward ? r.right : r.left;
    m_start->y = yForward ? r.top : r.bottom, m_end->y = yForward ? r.bottom : r.top;
}

// The least side: a drawn frame must leave room for its two lines.
int CRectCheck::MinimumSide() const { return m_lineShown ? std::max(2 * m_lineWidth, 1) : 1; }

// The result is a set of bits, so several faults can be reported together; 0 means none. With
// nothing attached, all four size bits are set.
int CRectCheck::Check() const {
    if (m_rect == nullptr && (m_start == nullptr || m_end == nullptr)) return 0x0F;
    CRect r = Normal();
    int bits = 0, minimum = MinimumSide();
    if (r.Width() < minimum) bits |= 0x1;
    if (r.Height() < minimum) bits |= 0x2;
    if (r.Width() > kMaxLength) bits |= 0x4;
    if (r.Height() > kMaxLength) bits |= 0x8;
    // Two rounds on one side share its length: 300 and 300 on a left side 500 high set 0x100.
    if (m_lt + m_lb > r.Height()) bits |= 0x100;
    if (m_rt + m_rb > r.Height()) bits |= 0x200;
    if (m_lt + m_rt > r.Width()) bits |= 0x400;
    if (m_lb + m_rb > r.Width()) bits |= 0x800;
    if (m_hasArea) {
        if (r.top < m_area.top) bits |= 0x10;
        if (r.left < m_area.left) bits |= 0x20;
        if (r.right > m_area.right) bits |= 0x40;
        if (r.bottom > m_area.bottom) bits |= 0x80;
    }
    return bits;
}

BOOL CRectCheck::CorrectWidth() {
    CRect r = Normal();
    // The width must hold the frame lines and the larger pair of rounds, top or bottom. With a
    // minimum of 40 and pairs of 300 and 200, the need is 300.
    int need = std::max({MinimumSide(), m_lt + m_rt, m_lb + m_rb});
    // No width could meet both limits, so the caller's data is left untouched.
    if (need > kMaxLength) return FALSE;
    // The left edge stays and the right one moves. The area is not consulted, so Check can still
    // report 0x40 afterwards.
    if (r.Width() < need) r.right = r.left + need;
    if (r.Width() > kMaxLength) r.right = r.left + kMaxLength;
    Store(r);
    return TRUE;
}

BOOL CRectCheck::CorrectHeight() {
    CRect r = Normal();
    // Here the rounds are paired along the left and right sides, and the top edge is the one that
    // stays.
    int need = std::max({MinimumSide(), m_lt + m_lb, m_rt + m_rb});
    if (need > kMaxLength) return FALSE;
    if (r.Height() < need) r.bottom = r.top + need;
    if (r.Height() > kMaxLength) r.bottom = r.top + kMaxLength;
    Store(r);
    return TRUE;
}

// --- CLineCheck -----------------------------------------------------------------------------

void CLineCheck::SetAttributes(CPoint* start, CPoint* end) { m_start = start, m_end = end; }

// Points lying exactly on the far edges are accepted; only those beyond set a bit.
int CLineCheck::Check() const {
    if (m_start == nullptr || m_end == nullptr) return 0x0F;
    CSize edit = GetEditSize();
    int bits = 0;
    if (*m_start == *m_end) bits |= 0x1;
    if (m_start->x < 0 || m_start->y < 0 || m_end->x < 0 || m_end->y < 0) bits |= 0x2;
    if (m_start->x > edit.cx || m_end->x > edit.cx) bits |= 0x4;
    if (m_start->y > edit.cy || m_end->y > edit.cy) bits |= 0x8;
    return bits;
}

BOOL CLineCheck::Correct() {
    if (m_start == nullptr || m_end == nullptr) return FALSE;
    CSize edit = GetEditSize();
    // Clamping comes before the equality test because it can make the points meet: (-50, 100) and
    // (-10, 100) both become (0, 100), and the end is then moved to (1, 100).
    for (CPoint* p : {m_start, m_end}) {
        p->x = std::clamp<LONG>(p->x, 0, edit.cx);
        p->y = std::clamp<LONG>(p->y, 0, edit.cy);
    }
    if (*m_start == *m_end) {
        // Give the line one unit of length, inside the area.
        if (m_end->x < edit.cx)
            ++m_end->x;
        else if (m_start->x > 0)
            --m_start->x;
        else
            return FALSE;
    }
    return TRUE;
}

// --- radio buttons and check boxes ---------------------------------------------------------------

CSize SetRdoChkItmLen(const CString& caption, CSize frame, int fontSize, int bold) {
    long size = std::max(fontSize, 1);
    long captionWidth = static_cast<long>(caption.GetLength()) * size / 2;
    if (bold) captionWidth += captionWidth / 10;
    // Each unit of caption length counts half the font size, bold adds a tenth, and one and a half
    // sizes are added in front. Length 10 at size 100 gives 500, bold 550, in total 700.
    long width = size + size / 2 + captionWidth;
    // Only the frame's height is used, raised to the font size if smaller; the width comes from
    // the caption and stops at the length limit.
    return CSize(static_cast<int>(std::min<long>(width, kMaxLength)),
                 static_cast<int>(std::max<long>(frame.cy, size)));
}

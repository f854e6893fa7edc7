// The form item base: defaults, records of the form-definition layer, the
// clipboard record, placement by dragging, hit testing, repeat geometry,
// copying and the property sheet.
#include "meditem.h"

#include <memory>

#include "itemsheet.h"
#include "laycheck.h"
#include "plat/msgseam.h"
#include "propertydata.h"

namespace {

// Internal units to the doubled 16-bit values of the records.
WORD Twice(int v) { return static_cast<WORD>((v * 2) & 0xFFFF); }

// The number that the leading decimal digits of a UID give (0 without
// digits); a number too large for the 32-bit field is kept at its greatest.
DWORD UidNumber(const CString& uid) {
    // The 64-bit sum cannot overflow, because it is at most 0xFFFFFFFF before each multiplication
    // by ten. "12a7" gives 12, "a12" gives 0 and "4294967296" gives 0xFFFFFFFF.
    unsigned long long n = 0;
    for (int i = 0; i < uid.GetLength(); ++i) {
        const char c = uid[i];
        if (c < '0' || c > '9') break;
        n = n * 10 + static_cast<unsigned>(c - '0');
        if (n > 0xFFFFFFFFull) return 0xFFFFFFFFu;
    }
    return static_cast<DWORD>(n);
}

}  // namespace

// During construction a virtual call reaches only this class's version, so a derived class has to
// set its own defaults in its own constructor, as CMedItemRec does.
CMedItem::CMedItem() { SetDefault(); }

CMedItem::~CMedItem() = default;

// This also clears the parent link. Calling it on an item in a tree cuts the way up from the item,
// while the parent is not told.
void CMedItem::SetDefault() {
    CItemBase::SetDefault();
    CItemRecord::SetDefault();
    CItemIF::SetDefault();
    m_dummy = 0;
    m_allItemCnt = 1;
    m_parent = nullptr;
    m_grpcrssID = 0;
    m_grpcrssNum = 0;
    m_medColorFlg = 0;
    m_medDrawColor = 0;
    m_lockMode = 0;
}

// The question goes up the parent chain and the topmost item answers it. A plain CMedItem at the
// top says 0, and a CMedItemRec there gives its m_body.
int CMedItem::IsRootBody() { return m_parent != nullptr ? m_parent->IsRootBody() : 0; }

// --- records -------------------------------------------------------------------------------

void CMedItem::GetContent(tagEdInAttr& record) {
    record = tagEdInAttr{};
    record.bSize = sizeof(tagEdInAttr);
    // The bits mark what is switched off, so a cleared bShow means both shown and printed.
    if (GetViewFlag() == 0) record.bShow |= 0x80;
    if (GetPrintFlag() == 0) record.bShow |= 0x40;
    record.wTabOrder = static_cast<WORD>(GetTabOrder());
}

void CMedItem::SetContent(tagEdInAttr* record) {
    if (record == nullptr) return;
    // The comparison is a test that bit 0x80 is clear. A bShow of 0x40 gives view 1 and print 0,
    // and 0x80 gives view 0 and print 1.
    SetViewFlag(record->bShow <= 127 ? 1 : 0);
    SetPrintFlag((record->bShow & 0x40) ? 0 : 1);
    SetTabOrder(record->wTabOrder);
}

void CMedItem::GetContent(medId& record) {
    const CPoint pos = GetItmPos();
    const CSize frame = GetItmFrame();
    record = medId{};
    record.bSize = sizeof(medId);
    record.bBlank = 0x20;
    // Positions and sizes are stored doubled, so 15 becomes 30, while the length goes in as it is.
    // Only the low 16 bits of the doubled value are kept.
    record.wPosY = Twice(pos.y);
    record.wPosX = Twice(pos.x);
    record.wHeight = Twice(frame.cy);
    record.wWidth = Twice(frame.cx);
    record.wRecptr = GetRecptr();
    record.wLength = static_cast<WORD>(GetLength());
    record.wFldnum = GetFldnum();
}

void CMedItem::GetContent(medIdEx& record) {
    record = medIdEx{};
    GetContent(record.id);
    // The call above has set bSize to the size of the inner medId, so the size of the whole record
    // must be written after it.
    record.id.bSize = sizeof(medIdEx);
}

void CMedItem::GetContent(tagmedfix12& record) {
    record = tagmedfix12{};
    record.bSize = sizeof(tagmedfix12);
}

void CMedItem::GetContent(tagmedBasic& record) {
    const CPoint pos = GetItmPos();
    record = tagmedBasic{};
    record.wPosY = Twice(pos.y);
    record.wPosX = Twice(pos.x);
    record.wWidth = Twice(GetItmFrame().cx);
    record.wLength = static_cast<WORD>(GetLength());
    record.wRecptr = GetRecptr();
    record.wFldnum = GetFldnum();
}

void CMedItem::GetContent(medoutLetinf& /*record*/) {}

void CMedItem::GetContent(medRecTbl& record) {
    record = medRecTbl{};
    record.bSize = sizeof(medRecTbl);
    record.bLevel = GetLevel();
    record.wLength = static_cast<WORD>(GetLength());
    record.bRectype = GetRectype();
    record.bCtlflag = GetCtlflag();
    // A count of 0 is how the record says that the item does not repeat. SetContent derives the
    // repeat flag from it.
    record.wRepcnt = GetRepflag() ? GetRepcnt() : 0;
    record.bRepdir = GetRepdir();
    const bool isBreak = IsBreak() != 0;
    record.bExtype = isBreak ? 0x10 : 0;
    record.wRepw = GetRepw();
    record.wReph = GetReph();
    record.wReplim = GetReplim();
    record.wBreakRecptr = isBreak ? GetRecptr() : static_cast<WORD>(0x2020);
}

void CMedItem::SetContent(medRecTbl* record) {
    if (record == nullptr) return;
    SetLevel(record->bLevel);
    SetLength(static_cast<short>(record->wLength));
    SetRectype(record->bRectype);
    // Bit 0x02 is never taken over, and 0x40 is dropped for an item of type 0. The type must
    // therefore be set before this call. IsDefItem later tests the same 0x40.
    BYTE ctl = record->bCtlflag & static_cast<BYTE>(~0x02);
    if (GetType() == 0) ctl &= static_cast<BYTE>(~0x40);
    SetCtlflag(ctl);
    SetRepcnt(record->wRepcnt);
    SetRepflag(record->wRepcnt != 0 ? 1 : 0);
    SetRepdir(record->bRepdir);
    SetExtype(record->bExtype);
    if (record->bExtype == 0x10) SetBreak(1);
    // A step of 0 is raised to 1, so that repeats do not all land on one spot.
    SetRepw(record->wRepw < 2 ? 1 : record->wRepw);
    SetReph(record->wReph < 2 ? 1 : record->wReph);
    // Without a limit the repeat count takes its place, which puts all repeats into one line:
    // count 5 and limit 0 give limit 5.
    SetReplim(record->wReplim == 0 ? record->wRepcnt : record->wReplim);
}

// --- placement and geometry ------------------------------------------------------------------

int CMedItem::SetItem(CDC* /*dc*/, CPoint a, CPoint b) {
    // The drag may run in any direction: corners (30,40) and (10,20) give position (10,20) and
    // size 20 by 20. A drag without width or height returns 0 and leaves the item where it was.
    CRect rect(a, b);
    rect.NormalizeRect();
    if (rect.Width() == 0 || rect.Height() == 0) return 0;
    CPoint pos = rect.TopLeft();
    CSize frame(rect.Width(), rect.Height());
    CItemBase::SetItmPos(pos);
    CItemBase::SetItmFrame(frame);
    return 1;
}

void CMedItem::SetResizeRect(CDC*, CRect&, int, CPoint) {}
void CMedItem::SetResizeRect2(CDC*, CRect&, CPoint) {}
void CMedItem::Draw(CDC*, CPoint, DWORD, int, int) {}
int CMedItem::StandUpCheck(int, CRect&) { return 0; }
int CMedItem::PropertyDlg(CRect&, CStringList*, int) { return 0; }

CRect CMedItem::GetItmRect() const {
    const CPoint pos = GetItmPos();
    const CSize frame = GetItmFrame();
    return CRect(pos.x, pos.y, pos.x + frame.cx, pos.y + frame.cy);
}

int CMedItem::HitTest(CPoint& point, CPoint offset) {
    CRect rect = GetItmRect();
    rect.OffsetRect(offset);
    return rect.PtInRect(point) ? 1 : 0;
}

// Rectangles that only touch at an edge have no common area and do not count as a hit.
int CMedItem::HitTest(CRect& rect, CPoint offset) {
    CRect mine = GetItmRect();
    mine.OffsetRect(offset);
    CRect common;
    return common.IntersectRect(&mine, &rect) ? 1 : 0;
}

CPoint CMedItem::GetRepPoint(int n, CPoint origin) {
    const int limit = GetReplim() != 0 ? GetReplim() : 999;
    const int inLine = (n % limit != 0 ? n % limit : limit) - 1;
    const int line = (n - 1) / limit;
    if (GetRepdir() == 1) return CPoint(origin.x + GetRepw() * inLine, origin.y + GetReph() * line);
    return CPoint(origin.x + GetRepw() * line, origin.y + GetReph() * inLine);
}

void CMedItem::GetParentRepInfo(CRepeatInfo& info) {
    // The repeat information takes a bounded number of levels; a chain that
    // does not end (a damaged tree) stops there.
    for (CMedItem* p = m_parent; p != nullptr; p = p->m_parent) {
        // A parent that does not repeat still gets its level, with count 0. The nearest parent is
        // added first.
        const int count = p->GetRepflag() ? p->GetRepcnt() : 0;
        if (!info.AddInfo(count, p->GetReplim(), p->GetRepw(), p->GetReph(), p->GetRepdir(), 0,
                          p->GetItemName()))
            break;
    }
}

// --- state ---------------------------------------------------------------------------------

int CMedItem::IsDefItem() { return ((GetType() & 0xF0) == 0x40 || (GetCtlflag() & 0x40)) ? 1 : 0; }

// Only code 2 keeps the number. Codes 1 and 3 set it to 0, and an unknown code clears both fields.
void CMedItem::SetGrpCRSS(WORD code, WORD number) {
    switch (code) {
    case 1:
    case 3:
        m_grpcrssID = code;
        m_grpcrssNum = 0;
        break;
    case 2:
        m_grpcrssID = code;
        m_grpcrssNum = number;
        break;
    default:
        m_grpcrssID = 0;
        m_grpcrssNum = 0;
        break;
    }
}

// --- copying and the clipboard -----------------------------------------------------------------

void CMedItem::CopyItem(CMedItem* source, int mask) {
    if (source == nullptr || source == this) return;
    CItemBase::CopyItem(source, mask);
    CItemRecord::CopyItem(source, mask);
    CItemIF::CopyItem(source, mask);
    // Unless the mask forbids it, the copy points to the source's parent, but nothing here enters
    // it among that parent's children. The copy also takes over the source's UID.
    if (!(mask & ITEMCOPY_KEEP_PARENT)) m_parent = source->m_parent;
    m_dummy = source->m_dummy;
    m_grpcrssID = source->m_grpcrssID;
    SetItemUID(source->GetItemUID());
}

// Direction 0 fills the record, and any other value sets the item from it. Positions and sizes are
// not doubled here, unlike in the form-definition records. A null record returns 0.
int CMedItem::ConvertCB(tagMEDITMCBDATA* record, int direction) {
    if (record == nullptr) return 0;
    if (direction == 0) {
        const CPoint pos = GetItmPos();
        const CSize frame = GetItmFrame();
        record->wPosX = static_cast<WORD>(pos.x);
        record->wPosY = static_cast<WORD>(pos.y);
        record->wLength = static_cast<WORD>(GetLength());
        record->wHeight = static_cast<WORD>(frame.cy);
        record->wWidth = static_cast<WORD>(frame.cx);
        record->bType = GetType();
        record->bColor = static_cast<BYTE>(GetItemColor());
        record->bRectype = GetRectype();
        record->bExtype = GetExtype();
        record->bCtlflag = GetCtlflag();
        record->bRepdir = GetRepdir();
        record->wRepcnt = GetRepcnt();
        record->wReplim = GetReplim();
        record->wRepw = GetRepw();
        record->wReph = GetReph();
        record->bRepflag = static_cast<BYTE>(GetRepflag());
        // The record has room for a number only, so a UID such as "12a7" comes back as "12", and
        // one without leading digits as "0".
        record->dwItemUID = UidNumber(GetItemUID());
        qivitems::medrec::PutField(record->szItemName, sizeof(record->szItemName), GetItemName());
        record->lKind = GetKind();
        record->bViewFlag = static_cast<BYTE>(GetViewFlag());
        record->bPrintFlag = static_cast<BYTE>(GetPrintFlag());
        record->bBackColorFlag = static_cast<BYTE>(GetBackColorFlag());
        record->bBackColor = GetBackColor();
        record->bEditStyle = GetEditStyle();
        return 1;
    }
    // The record's lKind is not applied on this way back, so the caller must already have an
    // object of the fitting class.
    CPoint pos(record->wPosX, record->wPosY);
    CSize frame(record->wWidth, record->wHeight);
    CItemBase::SetItmPos(pos);
    CItemBase::SetItmFrame(frame);
    SetLength(static_cast<short>(record->wLength));
    SetType(record->bType);
    SetItemColor(record->bColor);
    SetRectype(record->bRectype);
    SetExtype(record->bExtype);
    SetCtlflag(record->bCtlflag);
    SetRepdir(record->bRepdir);
    SetRepcnt(record->wRepcnt);
    SetReplim(record->wReplim);
    SetRepw(record->wRepw);
    SetReph(record->wReph);
    SetRepflag(record->bRepflag);
    CString uid;
    uid.Format("%u", static_cast<unsigned>(record->dwItemUID));
    SetItemUID(uid);
    SetItemName(qivitems::medrec::GetField(record->szItemName, sizeof(record->szItemName)));
    SetViewFlag(record->bViewFlag);
    SetPrintFlag(record->bPrintFlag);
    SetBackColorFlag(record->bBackColorFlag);
    SetBackColor(record->bBackColor);
    SetEditStyle(record->bEditStyle);
    return 1;
}

// --- property sheet -----------------------------------------------------------------------------

void CMedItem::PutBundles(CPropertyData* data) {
    // The qualified calls copy just the three base parts that items and property data share. The
    // members of CMedItem itself, such as m_parent, stay out of the exchange.
    data->CItemBase::CopyItem(this, 0);
    data->CItemRecord::CopyItem(this, 0);
    data->CItemIF::CopyItem(this, 0);
}

void CMedItem::TakeBundles(CPropertyData* data) {
    CItemBase::CopyItem(data, 0);
    CItemRecord::CopyItem(data, 0);
    CItemIF::CopyItem(data, 0);
}

// A derived class puts its own values into data before calling this and takes them back only if it
// returns 1. Each early return, including a sheet closed without OK, comes before TakeBundles and
// so leaves the item unchanged.
int CMedItem::PropertyDlg(CPropertyData* data) {
    if (data == nullptr) return 0;
    std::unique_ptr<qivitems::ItemSheet> sheet = qivitems::CreateItemSheet("", nullptr, 0);
    if (!sheet) return 0;
    data->SetKind(GetKind());
    PutBundles(data);
    // This is a local object and data receives its address, so the check information must not be
    // used through data once this method has returned.
    CRepeatInfo info;
    // The item's own name goes in first, and the parents follow from the nearest upward.
    info.AddInfo(0, 0, 0, 0, 0, 1, GetItemName());
    GetParentRepInfo(info);
    data->SetCheckInfo(&info, GetAllItemCnt());
    if (sheet->SetPropertyData(data, nullptr) == 0) return 0;
    if (sheet->DoModal() != IDOK) return 0;
    TakeBundles(data);
    return 1;
}

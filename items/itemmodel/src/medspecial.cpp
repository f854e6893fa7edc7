// Special items (postal code, identification items) and the placeholders of
// repeated items.
#include "medspecial.h"

#include "cmnmessage.h"
#include "medrect.h"
#include "medtext.h"
#include "propertydata.h"

namespace {
// Holds the special items, whose type decides their kind, and the placeholders that stand in for
// another item. A special item starts from SetDefault, is then overlaid with whichever records are
// given, and passes its four own members through copying and the property sheet. A placeholder
// takes its frame and length from its item once, at construction, and later follows the pointer
// only to find the original. When it writes records, it adapts them to its tree parent, which is
// asked for separately from that item.
constexpr int kMaxItems = 2000;
constexpr int kChainLimit = 1024;  // placeholders of placeholders; a cycle stops here
}  // namespace

// --- CMedItemSp ----------------------------------------------------------------------------------

CMedItemSp::CMedItemSp() { CMedItemSp::SetDefault(); }

// The defaults must come first, because ReadRecords skips null records and leaves their members
// untouched.
CMedItemSp::CMedItemSp(tagmedBasic* basic, const char* name, medoutLetinf* letinf, DWORD*, BYTE) {
    CMedItemSp::SetDefault();
    ReadRecords(basic, name, letinf);
}

CMedItemSp::CMedItemSp(tagmedBasic* basic, const char* name, medoutLetinf* letinf, medZipExt* zip, DWORD*,
                       BYTE) {
    CMedItemSp::SetDefault();
    ReadRecords(basic, name, letinf);
    if (zip != nullptr) {
        // A postal code item read from a record always has seven digits.
        m_zipinf = zip->bZipinf | ZIPINF_SEVEN;
        // The word is kept as a signed value, so 0xFFFF is held as -1; GetContent casts it back to
        // the same word.
        m_zippos = static_cast<short>(zip->wZippos);
    }
}

CMedItemSp::~CMedItemSp() = default;

void CMedItemSp::ReadRecords(tagmedBasic* basic, const char* name, medoutLetinf* letinf) {
    if (basic != nullptr) {
        CPoint pos(basic->wPosX / 2, basic->wPosY / 2);
        // The frame is emptied whatever width the record gives; only position and length are taken
        // from it.
        CSize frame(0, 0);
        SetItmPos(pos);
        SetItmFrame(frame);
        SetLength(static_cast<short>(basic->wLength));
    }
    // Replaces the postal code type set by SetDefault, and with it the answer of GetKind.
    if (letinf != nullptr) SetType(letinf->bType);
    SetItemName(name != nullptr ? CString(name) : CString());
}

void CMedItemSp::SetDefault() {
    CMedItem::SetDefault();
    SetType(MEDTYPE_ZIP);
    m_zipinf = 0;
    m_usage = 0;
    m_zippos = 0;
    m_reverse = 0;
    SetRectype(0);
    SetLevel(1);
    SetExtype(0);
    SetCtlflag(0x40);
    SetRepdir(0);
}

int CMedItemSp::GetKind() {
    switch (GetType()) {
    case MEDTYPE_ZIP: return MEDKIND_SP26;
    case MEDTYPE_IDNUM: return MEDKIND_SP28;
    case MEDTYPE_IDANK: return MEDKIND_SP29;
    default: return MEDKIND_NONE;
    }
}

void CMedItemSp::GetContent(medoutLetinf& record) {
    record = medoutLetinf{};
    record.bSize = sizeof(medoutLetinf);
    record.bType = GetType();
    record.wAttr = 0x108C;
}

void CMedItemSp::GetContent(medZipExt& record) {
    record = medZipExt{};
    record.bSize = sizeof(medZipExt);
    record.bZipinf = m_zipinf;
    record.wZippos = static_cast<WORD>(m_zippos);
}

void CMedItemSp::CopyItem(CMedItem* source, int mask) {
    CMedItem::CopyItem(source, mask);
    auto* sp = dynamic_cast<CMedItemSp*>(source);
    if (sp == nullptr || sp == this) return;
    m_zipinf = sp->m_zipinf;
    m_usage = sp->m_usage;
    m_zippos = sp->m_zippos;
    m_reverse = sp->m_reverse;
}

int CMedItemSp::PropertyDlg(CPropertyData* data) {
    if (data == nullptr) return 0;
    // Action 1 is refused once the count reaches 2000, before anything is stored in the property
    // data.
    if (data->GetSpAction() == 1 && GetAllItemCnt() >= kMaxItems) {
        frMessageBox(504, 0);
        return 0;
    }
    data->SetZipinf(m_zipinf);
    data->SetUsage(m_usage);
    data->SetZippos(m_zippos);
    data->SetReverse(m_reverse);
    if (!CMedItem::PropertyDlg(data)) return 0;
    m_zipinf = data->GetZipinf();
    m_usage = data->GetUsage();
    m_zippos = data->GetZippos();
    m_reverse = data->GetReverse();
    return 1;
}

// --- CMedItemDummy -------------------------------------------------------------------------------

CMedItemDummy::CMedItemDummy() { SetDummy(1); }

// The item is referenced, not owned: the destructor does not free it, so it has to outlive the
// placeholder while GetOrgParent can be called. With a null item just the dummy mark is set.
CMedItemDummy::CMedItemDummy(CPoint at, CMedItem* item) : m_item(item) {
    SetDummy(1);
    if (item == nullptr) return;
    CPoint pos = item->IsDefItem() ? at : CPoint(0, 0);
    CSize frame = item->GetItmFrame();
    SetItmPos(pos);
    SetItmFrame(frame);
    SetLength(item->GetLength());
}

CMedItemDummy::~CMedItemDummy() = default;

// Follows placeholders of placeholders to the first item that is not one. The result is null when
// the chain ends in a placeholder without an item, and can still be a placeholder when the step
// limit ends a cycle.
CMedItem* CMedItemDummy::GetOrgParent() {
    CMedItem* item = m_item;
    for (int n = 0; item != nullptr && item->IsDummy() && n < kChainLimit; ++n) {
        auto* dummy = dynamic_cast<CMedItemDummy*>(item);
        if (dummy == nullptr) break;
        item = dummy->m_item;
    }
    return item;
}

int CMedItemDummy::GetParentKind() {
    CMedItem* org = GetOrgParent();
    return (m_item == nullptr || org == nullptr) ? 0 : org->GetKind();
}

void CMedItemDummy::GetContent(tagmedBasic& record) {
    CMedItem::GetContent(record);
    CMedItem* parent = GetParent();
    if (parent == nullptr) return;
    // For these low type digits, and for text boxes, the y written by the base class stands.
    switch (parent->GetType() & 0x0F) {
    case 0:
    case 6:
    case 8:
    case 9:
    case 14:
    case 15: return;
    default: break;
    }
    if (parent->IsTextBox()) return;
    // Under other parents y becomes the bottom line of the frame, as text items write it: top 100
    // and height 90 give 100 + 90 - 1 = 189, stored doubled as 378.
    const int baseline = (GetItmPos().y + GetItmFrame().cy - 1) & 0xFFFF;
    record.wPosY = static_cast<WORD>((baseline * 2) & 0xFFFF);
}

void CMedItemDummy::GetContent(medId& record) {
    CMedItem::GetContent(record);
    BYTE control = 0;
    // The cast yields null for a missing parent or one that is not a media item, and the byte
    // written is then 0x81. A parent value of 0x06 gives 0x04 | 0x81 = 0x85.
    if (auto* media = dynamic_cast<CMedItemMedia*>(GetParent())) control = media->GetVsctrl();
    record.bZero3 = (control & static_cast<BYTE>(~0x02)) | 0x81;
}

void CMedItemDummy::GetContent(medIdEx& record) {
    record = medIdEx{};
    GetContent(record.id);
    record.id.bSize = sizeof(medIdEx);
}

// The alphanumeric, Japanese, mixed and literal text items: defaults,
// placement by a drag, display strings, their bytes in the text-attribute
// records and the clipboard record, copying and the property sheet. The
// number item has a file of its own.
#include <algorithm>
#include <cstring>

#include "cmnmessage.h"
#include "medtextfonts.h"
#include "medtextkinds.h"
#include "plat/sjis.h"
#include "propertydata.h"
#include "sampletext.h"

using qivitems::medtext::WholeChars;

namespace {

// The common defaults of the kinds: faces, 12 point, 10 and 5 characters per inch.
void SetKindFonts(CMedItemText& item, bool latin, bool japanese) {
    // Each kind sets only the faces and pitches it uses; the others stay as the base defaults left
    // them.
    if (latin) item.SetFontName(MyLoadCString(IDS_TEXT_LATINFACE));
    if (japanese) item.SetFontName2(MyLoadCString(IDS_TEXT_JAPANESEFACE));
    item.SetFontSize(120);
    if (latin) item.SetCharSpace(100);
    if (japanese) item.SetCharSpace2(50);
}

// The record type is the only value that differs between callers: 0 for alphanumeric and mixed
// items, 2 for Japanese ones. Literals do not come through here.
void SetKindRecord(CMedItemText& item, BYTE rectype) {
    item.SetRectype(rectype);
    item.SetLevel(1);
    item.SetExtype(0);
    item.SetCtlflag(0x40);
    item.SetRepdir(0);
}

// Postal bits of byte 7 and the separator of byte 10 (alphanumeric and mixed items).
void PutPostal(const CMedItemText& item, medoutLetinf& r) {
    // Both bits are cleared first, so a filled record cannot keep an old setting. Without the
    // postal format the separator byte is left as it was.
    r.bPostal &= static_cast<BYTE>(~0x60);
    if (item.GetFmtkind() != FMTKIND_POSTAL) return;
    if (item.GetPostatr() == 0x40) {
        r.bPostal |= 0x40;
        // 0x20 is a space and 0x2D a hyphen.
        r.bEdchar = 0x20;
    } else {
        r.bPostal |= 0x20;
        r.bEdchar = 0x2D;
    }
}

void TakePostal(CMedItemText& item, const medoutLetinf& r) {
    // Reverses PutPostal: either bit means the postal format, and the masked bits become the
    // attribute. The separator is not read, because the attribute decides it on writing.
    if (r.bPostal & 0x60) {
        item.SetFmtkind(FMTKIND_POSTAL);
        item.SetPostatr(r.bPostal & 0x60);
    } else {
        item.SetFmtkind(0);
    }
}

// The long record of mixed items and literals over their own 24 bytes.
void FillMixlet(CMedItemText& item, medoutMixlet& r) {
    r = medoutMixlet{};
    // The cast selects the overload for the short record. The long-record overloads of the mixed
    // and literal items call this very function, so using one of them here would never end.
    item.GetContent(static_cast<medoutLetinf&>(r));
    // Must come after the call above. The constructors recognise the long record by exactly this
    // size.
    r.bSize = MEDOUTMIXLET_SIZE;
    // Bit 0x0020 says that the horizontal scale differs from 100. It is set or cleared explicitly,
    // since the item's own bits might already hold it.
    WORD attr = 0x108C | item.GetAttrBits();
    if (item.GetXScal() != 100)
        attr |= 0x0020;
    else
        attr &= static_cast<WORD>(~0x0020);
    r.wAttr2 = attr;
    // These repeat bytes of the short part, so they depend on that part being filled already.
    r.bStyle2 = r.bStyle;
    r.bXscal2 = r.bXscal;
    r.bRes29 = r.bRes17;
    // A pitch of 0 in the record means that the fixed pitch is off. The double-byte pitch is
    // stored doubled, 50 as 100, and the constructors halve it again.
    r.wCharSpaceL = item.GetFontisspace() ? item.GetCharSpace() : 0;
    r.wCharSpace = item.GetFontisspace2() ? static_cast<WORD>(item.GetCharSpace2() * 2) : 0;
    r.wFontSizeL = item.GetFontSize();
}

// Position and frame from a dragged rectangle; the height is the font size
// unless the item is a text box.
void PlaceByDrag(CMedItemText& item, CPoint a, CPoint b, bool boxHeight) {
    CRect rect(a, b);
    // A drag may go in any direction, so the corners are put in order before the top left is
    // taken.
    rect.NormalizeRect();
    CPoint pos = rect.TopLeft();
    CSize frame(rect.Width(), (boxHeight && item.IsTextBox()) ? rect.Height() : item.GetFontSize());
    // The qualified calls go straight to the base setters and bypass any override in the item's
    // class.
    item.CItemBase::SetItmPos(pos);
    item.CItemBase::SetItmFrame(frame);
}

}  // namespace

// --- alphanumeric and OCR-B -------------------------------------------------------------------

CMedItemAnk::CMedItemAnk(DWORD* colortbl, BOOL ocrb) { SetDefault(colortbl, ocrb); }

CMedItemAnk::CMedItemAnk(tagmedBasic* basic, const char* name, medoutLetinf* letinf, DWORD* colortbl,
                         DWORD* bkcolortbl, BYTE defaultSize)
    : CMedItemText(basic, name, letinf, colortbl, bkcolortbl, defaultSize), m_ocrb(0) {
    // Set before the early return, so an item without a text record gets its type as well.
    SetRectype(0);
    if (letinf == nullptr) return;
    TakePostal(*this, *letinf);
    if (letinf->bFlags & 0x08) {
        // The flag has to be set first, because HoldOcrbPrint does nothing without it.
        m_ocrb = 1;
        HoldOcrbPrint();
    }
}

// Forces an OCR-B item to 12 point, style 0 and colour 0 and makes the frame as high as the font.
// The width stays as it is. The constructor calls this after the base has read the record, so
// other values stored there are overridden.
void CMedItemAnk::HoldOcrbPrint() {
    if (!m_ocrb) return;
    CItemFont::SetFontSize(120);
    SetFontStyle(0);
    SetItemColor(0);
    CSize frame(GetItmFrame().cx, 120);
    CItemBase::SetItmFrame(frame);
}

CMedItemAnk::~CMedItemAnk() = default;

// The base defaults come first, since the calls after them replace part of what they set.
void CMedItemAnk::SetDefault(DWORD* colortbl, BOOL ocrb) {
    CMedItemText::SetDefault();
    m_ocrb = ocrb ? 1 : 0;
    SetType(MEDTYPE_ANK);
    SetKindFonts(*this, true, false);
    SetKindRecord(*this, 0);
    SetFmtkind(0);
    SetPostatr(0);
    SetColortbl(colortbl);
}

// OCR-B has one size: a request for 200 still sets 120.
void CMedItemAnk::SetFontSize(unsigned short size) { CMedItemText::SetFontSize(m_ocrb ? 120 : size); }

// FillLetinf comes first because the bits are changed in the bytes it has filled. Both states of
// the flag are written out, so the constructor reads back what was saved.
void CMedItemAnk::GetContent(medoutLetinf& r) {
    FillLetinf(r);
    if (m_ocrb)
        r.bFlags |= 0x08;
    else
        r.bFlags &= static_cast<BYTE>(~0x08);
    PutPostal(*this, r);
}

// The frame must be placed before InitLength, which is given its width. The text passed is empty,
// unlike the literal's SetItem, which passes its own.
int CMedItemAnk::SetItem(CDC* dc, CPoint a, CPoint b) {
    PlaceByDrag(*this, a, b, true);
    InitLength(dc, GetItmFrame().cx, CString());
    return 1;
}

void CMedItemAnk::CopyItem(CMedItem* source, int mask) {
    CMedItemText::CopyItem(source, mask);
    // From a source of another kind the OCR-B flag is not taken; the item keeps its own.
    if (auto* src = dynamic_cast<CMedItemAnk*>(source); src != nullptr && src != this) m_ocrb = src->m_ocrb;
}

// Direction 0 fills the record, any other value reads it. A postal item transfers its separator
// attribute and any other its OCR-B flag, never both.
int CMedItemAnk::ConvertCB(tagMEDITMCBDATA* r, int direction) {
    if (CMedItemText::ConvertCB(r, direction) == 0) return 0;
    if (direction == 0) {
        r->wFmtkind = GetFmtkind();
        if (GetFmtkind() == FMTKIND_POSTAL)
            r->bExtsepa = GetPostatr();
        else
            r->bOcrb = m_ocrb;
        return 1;
    }
    // The format kind must be read first, since it decides which field is valid. For a postal item
    // m_ocrb keeps its former value.
    SetFmtkind(r->wFmtkind);
    if (GetFmtkind() == FMTKIND_POSTAL)
        SetPostatr(r->bExtsepa);
    else
        m_ocrb = r->bOcrb ? 1 : 0;
    return 1;
}

int CMedItemAnk::PropertyDlg(CPropertyData* data) {
    if (data == nullptr) return 0;
    // The flag is handed over before the base works with the data.
    data->SetOcrb(m_ocrb);
    return CMedItemText::PropertyDlg(data);
}

// --- Japanese ----------------------------------------------------------------------------------

CMedItemJpn::CMedItemJpn(DWORD* colortbl) { SetDefault(colortbl); }

CMedItemJpn::CMedItemJpn(tagmedBasic* basic, const char* name, medoutLetinf* letinf, DWORD* colortbl,
                         DWORD* bkcolortbl, BYTE defaultSize)
    : CMedItemText(basic, name, letinf, colortbl, bkcolortbl, defaultSize) {
    // A Japanese item has no single-byte pitch, so that one is switched off whatever the base
    // read.
    SetFontisspace(0);
    // The size test makes sure the record reaches as far as wCharSpace before it is read. A stored
    // 100 becomes a pitch of 50, and a shorter record or a 0 switches the pitch off.
    if (letinf != nullptr && letinf->bSize >= MEDOUTLETINF_SIZE && letinf->wCharSpace != 0) {
        SetFontisspace2(1);
        SetCharSpace2(static_cast<unsigned short>(letinf->wCharSpace / 2));
    } else {
        SetFontisspace2(0);
    }
    SetRectype(2);
}

CMedItemJpn::~CMedItemJpn() = default;

void CMedItemJpn::SetDefault(DWORD* colortbl) {
    CMedItemText::SetDefault();
    SetType(MEDTYPE_JPN);
    SetKindFonts(*this, false, true);
    SetKindRecord(*this, 2);
    SetColortbl(colortbl);
}

void CMedItemJpn::GetContent(medoutLetinf& r) {
    FillLetinf(r);
    // The counterpart of the constructor: doubled when the pitch is on, 0 when it is off.
    r.wCharSpace = GetFontisspace2() ? static_cast<WORD>(GetCharSpace2() * 2) : 0;
    r.wFontSize = GetFontSize();
}

int CMedItemJpn::SetItem(CDC* dc, CPoint a, CPoint b) {
    PlaceByDrag(*this, a, b, true);
    InitLength(dc, GetItmFrame().cx, CString());
    return 1;
}

int CMedItemJpn::PropertyDlg(CPropertyData* data) { return CMedItemText::PropertyDlg(data); }

// --- mixed -------------------------------------------------------------------------------------

CMedItemMix::CMedItemMix(DWORD* colortbl) { SetDefault(colortbl); }

CMedItemMix::CMedItemMix(tagmedBasic* basic, const char* name, medoutLetinf* letinf, DWORD* colortbl,
                         DWORD* bkcolortbl, BYTE defaultSize)
    : CMedItemText(basic, name, letinf, colortbl, bkcolortbl, defaultSize), m_addByte(0) {
    // Only a long record may be cast to medoutMixlet. With any other size the item stays as the
    // base built it, and the postal bits are not read.
    if (letinf == nullptr || letinf->bSize != MEDOUTMIXLET_SIZE) return;
    const auto* mix = static_cast<const medoutMixlet*>(letinf);
    // A 0 only switches the pitch off; the number already in the item is kept.
    SetFontisspace2(mix->wCharSpace != 0 ? 1 : 0);
    if (mix->wCharSpace != 0) SetCharSpace2(static_cast<unsigned short>(mix->wCharSpace / 2));
    SetFontisspace(mix->wCharSpaceL != 0 ? 1 : 0);
    if (mix->wCharSpaceL != 0) SetCharSpace(mix->wCharSpaceL);
    TakePostal(*this, *letinf);
    SetRectype(0);
}

CMedItemMix::~CMedItemMix() = default;

void CMedItemMix::SetDefault(DWORD* colortbl) {
    CMedItemText::SetDefault();
    m_addByte = 0;
    SetType(MEDTYPE_MIX);
    SetKindFonts(*this, true, true);
    SetKindRecord(*this, 0);
    SetColortbl(colortbl);
}

// Fills the short record. FillMixlet uses it as the first part of the long one, so the postal bits
// reach both.
void CMedItemMix::GetContent(medoutLetinf& r) {
    FillLetinf(r);
    PutPostal(*this, r);
}

void CMedItemMix::GetContent(medoutMixlet& r) { FillMixlet(*this, r); }

int CMedItemMix::SetItem(CDC* dc, CPoint a, CPoint b) {
    PlaceByDrag(*this, a, b, true);
    InitLength(dc, GetItmFrame().cx, CString());
    return 1;
}

// The base copy may bring in the source's type, which is why a mixed item restores its own here.
void CMedItemMix::CopyItem(CMedItem* source, int mask) {
    CMedItemText::CopyItem(source, mask);
    auto* src = dynamic_cast<CMedItemText*>(source);
    if (src == nullptr || src == this) return;
    // The low four bits of the type are the kind; 4 stands for mixed items and also for plain
    // literals, as their default type is 0x44.
    if ((src->GetType() & 0x0F) != 4) {
        // From a kind with one font: a mixed item again, with both pitches alike.
        SetType(MEDTYPE_MIX);
        // If only one of the two pitches is on, both are switched on; if they agree, nothing
        // changes.
        if (GetFontisspace() != GetFontisspace2()) {
            SetFontisspace(1);
            SetFontisspace2(1);
        }
    } else {
        m_addByte = src->GetAddByte();
    }
}

int CMedItemMix::ConvertCB(tagMEDITMCBDATA* r, int direction) {
    if (CMedItemText::ConvertCB(r, direction) == 0) return 0;
    if (direction == 0) {
        r->wFmtkind = GetFmtkind();
        if (GetFmtkind() == FMTKIND_POSTAL) r->bExtsepa = GetPostatr();
        return 1;
    }
    SetFmtkind(r->wFmtkind);
    if (GetFmtkind() == FMTKIND_POSTAL) SetPostatr(r->bExtsepa);
    return 1;
}

int CMedItemMix::PropertyDlg(CPropertyData* data) {
    if (data == nullptr) return 0;
    data->SetAddByte(GetAddByte());
    return CMedItemText::PropertyDlg(data);
}

// Without a display string of its own the item shows a generated one. It is two bytes shorter when
// m_addByte is set, so length 10 gives 8, and it never goes below 0.
CString CMedItemMix::GetDspStr() {
    if (IsDspString()) return CMedItemText::GetDspStr();
    const int length = GetLength() - (m_addByte != 0 ? 2 : 0);
    return GetDspString(MEDKIND_MIX, static_cast<short>(std::max(length, 0)), 0, 0, 0, 0, 0);
}

// --- literal, date and time -----------------------------------------------------------------------

CMedItemLtr::CMedItemLtr(DWORD* colortbl) { SetDefault(4, colortbl); }

CMedItemLtr::CMedItemLtr(tagmedBasic* basic, const char* name, medoutLetinf* letinf, const char* data,
                         DWORD* colortbl, DWORD* bkcolortbl, BYTE defaultSize, int dataSize)
    : CMedItemText(basic, name, letinf, colortbl, bkcolortbl, defaultSize), m_hyperLink(0), m_generated(0) {
    const BYTE low = GetType() & 0x0F;
    // A literal has to carry a literal type, so the codes 1 to 3 are replaced. This must precede
    // SetPltdata, which chooses where the text goes by the type.
    if (low >= 1 && low <= 3) SetType(MEDTYPE_LTR);
    if (data != nullptr && basic != nullptr) {
        // The length of the basic record is trusted only as far as the text goes.
        size_t n = basic->wLength;
        // A negative dataSize means that the caller gives no limit, and the record's length alone
        // counts.
        if (dataSize >= 0) n = std::min(n, static_cast<size_t>(dataSize));
        n = strnlen(data, n);
        // The cut may fall inside a double-byte character: 5 bytes of double-byte text become 4,
        // so no single lead byte remains at the end.
        n = WholeChars(data, n);
        SetPltdata(CString(data, static_cast<int>(n)));
    }
    if (letinf != nullptr) SetEdatr(letinf->wEdatr);
    const int kind = GetKind();
    // Follows from the type settled above, so a date or time keeps its own format kind.
    SetFmtkind(kind == MEDKIND_DATE ? FMTKIND_DATE : kind == MEDKIND_TIME ? FMTKIND_TIME : FMTKIND_LITERAL);
    if (letinf != nullptr && letinf->bSize == MEDOUTMIXLET_SIZE) {
        const auto* mix = static_cast<const medoutMixlet*>(letinf);
        if (mix->wCharSpace != 0) SetCharSpace2(static_cast<unsigned short>(mix->wCharSpace / 2));
        if (mix->wCharSpaceL != 0) SetCharSpace(mix->wCharSpaceL);
        SetFontisspace(mix->wCharSpaceL != 0 ? 1 : 0);
    }
    // The double-byte pitch is switched on and off with the Latin one, so a double-byte pitch
    // alone in the record has no effect. If its number is missing, the Latin one stands in.
    SetFontisspace2(GetFontisspace());
    if (GetFontisspace2() && GetCharSpace2() == 0) SetCharSpace2(GetCharSpace());
    m_hyperLink = 0;
}

// Builds a copy of another literal at a new point, or a default literal when source is null. The
// order matters: SetDefault clears m_generated, so the flag is set last, and the position is set
// after CopyItem so that the copy cannot replace it.
CMedItemLtr::CMedItemLtr(CMedItemLtr* source, CPoint at) : m_hyperLink(0), m_generated(0) {
    SetDefault(source != nullptr ? (source->GetType() & 0x0F) : 4, nullptr);
    if (source != nullptr) CopyItem(source, 0);
    CItemBase::SetItmPos(at);
    m_generated = 1;
}

CMedItemLtr::~CMedItemLtr() = default;

void CMedItemLtr::SetDefault(BYTE code, DWORD* colortbl) {
    CMedItemText::SetDefault();
    // The type goes first because SetPltdata at the end stores the text by kind. Code 0x0B is a
    // date, 0x0C a time, and any other value becomes a literal.
    SetType(static_cast<BYTE>(code | 0x40));
    SetKindFonts(*this, true, true);
    m_hyperLink = 0;
    m_url.Empty();
    m_generated = 0;
    SetItemColor(0);
    SetColortbl(colortbl);
    UINT text;
    if (code == 0x0B) {
        SetFmtkind(FMTKIND_DATE);
        text = IDS_TEXT_DATEDEFAULT;
    } else if (code == 0x0C) {
        SetFmtkind(FMTKIND_TIME);
        text = IDS_TEXT_TIMEDEFAULT;
    } else {
        SetFmtkind(FMTKIND_LITERAL);
        text = IDS_TEXT_LTRDEFAULT;
    }
    SetPltdata(MyLoadCString(text));
}

int CMedItemLtr::GetKind() {
    switch (GetType()) {
    case MEDTYPE_DATE: return MEDKIND_DATE;
    case MEDTYPE_TIME: return MEDKIND_TIME;
    default: return MEDKIND_LTR;
    }
}

// Stores the text in the place for the item's kind, so change the type before the text and not
// after it.
void CMedItemLtr::SetPltdata(CString text) {
    switch (GetKind()) {
    case MEDKIND_LTR: SetLtrdata(text); break;
    case MEDKIND_DATE: SetDatedata(text); break;
    case MEDKIND_TIME: SetTimedata(text); break;
    default: break;
    }
    // The length is in bytes and capped, as a longer text would turn negative in a short.
    SetLength(static_cast<short>(std::min(text.GetLength(), 0x7FFF)));
}

CString CMedItemLtr::GetPltdata() {
    switch (GetKind()) {
    case MEDKIND_LTR: return GetLtrdata();
    case MEDKIND_DATE: return GetDatedata();
    case MEDKIND_TIME: return GetTimedata();
    default: return CString();
    }
}

// Each kind has an attribute of its own. The value goes to the one the current type selects, and
// GetEdatr reads from the same one.
void CMedItemLtr::SetEdatr(WORD attribute) {
    switch (GetKind()) {
    case MEDKIND_LTR: SetLtratr(attribute); break;
    case MEDKIND_DATE: SetDateatr(attribute); break;
    case MEDKIND_TIME: SetTimeatr(attribute); break;
    default: break;
    }
}

WORD CMedItemLtr::GetEdatr() {
    switch (GetKind()) {
    case MEDKIND_LTR: return GetLtratr();
    case MEDKIND_DATE: return GetDateatr();
    case MEDKIND_TIME: return GetTimeatr();
    default: return 0;
    }
}

void CMedItemLtr::GetContent(tagEdInAttr& r) {
    CMedItem::GetContent(r);
    // A link is written as 6, but on reading either of its two bits is enough, so 2 and 4 count as
    // links too.
    r.bEntryKind = m_hyperLink ? 6 : 0;
}

void CMedItemLtr::SetContent(tagEdInAttr* r) {
    CMedItem::SetContent(r);
    if (r != nullptr) m_hyperLink = (r->bEntryKind & 6) != 0 ? 1 : 0;
}

void CMedItemLtr::GetContent(medoutLetinf& r) {
    FillLetinf(r);
    // Literals have no postal format, so what FillLetinf left in these bytes is replaced, and the
    // attribute of the item's kind goes in.
    r.bPostal = 0;
    r.wEdatr = GetEdatr();
    r.bEdchar = 0;
    r.bUnder0 = 0;
}

void CMedItemLtr::GetContent(medoutMixlet& r) { FillMixlet(*this, r); }

int CMedItemLtr::SetItem(CDC* dc, CPoint a, CPoint b) {
    PlaceByDrag(*this, a, b, true);
    const CString text = GetPltdata();
    // The length is brought in line with the text before InitLength works on both.
    SetLength(static_cast<short>(std::min(text.GetLength(), 0x7FFF)));
    InitLength(dc, GetItmFrame().cx, text);
    return 1;
}

void CMedItemLtr::CopyItem(CMedItem* source, int mask) {
    CMedItemText::CopyItem(source, mask);
    // The link and its address come only from another literal. m_generated is not copied, as it
    // says how this object came about.
    if (auto* src = dynamic_cast<CMedItemLtr*>(source); src != nullptr && src != this) {
        m_hyperLink = src->m_hyperLink;
        m_url = src->m_url;
    }
}

// Only the link flag goes through the clipboard record here; m_url is not touched in either
// direction.
int CMedItemLtr::ConvertCB(tagMEDITMCBDATA* r, int direction) {
    if (CMedItemText::ConvertCB(r, direction) == 0) return 0;
    if (direction == 0) {
        r->wEdatr = GetEdatr();
        r->bHyperLink = static_cast<BYTE>(m_hyperLink ? 1 : 0);
        return 1;
    }
    SetEdatr(r->wEdatr);
    m_hyperLink = r->bHyperLink;
    return 1;
}

int CMedItemLtr::PropertyDlg(CPropertyData* data) {
    if (data == nullptr) return 0;
    data->SetHyperLinkFlag(m_hyperLink);
    data->SetUrl(m_url);
    // A result of 0 leaves the link and its address unchanged. Otherwise both are read back from
    // the data.
    if (CMedItemText::PropertyDlg(data) == 0) return 0;
    m_hyperLink = data->GetHyperLinkFlag();
    m_url = data->GetUrl();
    return 1;
}

int CMedItemLtr::GetContentURL2(tagEdUrl* record, size_t capacity) {
    // The address is written whether or not m_hyperLink is set, so callers must check the flag
    // themselves if it matters.
    return qivitems::medrec::WriteTextRecord(record, capacity, m_url);
}

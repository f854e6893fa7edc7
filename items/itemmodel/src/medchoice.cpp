// Radio buttons and check boxes: defaults, length and frame from the values
// and the caption, the entry and basic records, the clipboard, copying and
// the property sheet.
#include "medchoice.h"

#include <algorithm>

#include "laycheck.h"
#include "propertydata.h"

namespace {

// Both kinds: no fixed pitch, 10 and 20 characters per inch.
void ChoicePitches(CMedItemText& item) {
    item.SetFontisspace(0);
    item.SetFontisspace2(0);
    item.SetCharSpace(100);
    item.SetCharSpace2(50);
}

short ChoiceLength(const CItemRC& rc) {
    return static_cast<short>(3 * std::max(rc.GetSelectInfo().GetLength(), rc.GetNoSelectInfo().GetLength()));
}

CSize ChoiceFrame(CMedItemText& item, const CItemRC& rc) {
    return SetRdoChkItmLen(rc.GetCaption(), item.GetItmFrame(), item.GetFontSize(), item.GetFontBold());
}

}  // namespace

// --- CMedItemRadio ---------------------------------------------------------------------------

CMedItemRadio::CMedItemRadio(DWORD* colortbl) : CMedItemMix(colortbl) { CMedItemRadio::SetDefault(); }

CMedItemRadio::CMedItemRadio(tagmedBasic* basic, const char* name, medoutLetinf* letinf, DWORD* colortbl,
                             DWORD* bkcolortbl, BYTE defaultSize)
    : CMedItemMix(basic, name, letinf, colortbl, bkcolortbl, defaultSize) {
    CMedItemRadio::SetDefault();
}

CMedItemRadio::~CMedItemRadio() = default;

void CMedItemRadio::SetDefault() {
    CItemRC::SetDefault();
    ChoicePitches(*this);
    m_rGrpID = 0;
    m_rdoInputChk = 0;
}

void CMedItemRadio::CalcItemLen() { SetLength(ChoiceLength(*this)); }

void CMedItemRadio::CalItmFrame() {
    CSize frame = ChoiceFrame(*this, *this);
    SetItmFrame(frame);
}

void CMedItemRadio::GetContent(tagmedBasic& record) {
    CalcItemLen();
    CMedItemMix::GetContent(record);
}

void CMedItemRadio::GetContent(tagEdInAttr& record) {
    CMedItem::GetContent(record);
    BYTE* raw = reinterpret_cast<BYTE*>(&record);
    raw[4] = 4;
    if (GetInitSelectFlag()) raw[14] |= 0x40;
    record.wInitSelect = static_cast<WORD>(m_rGrpID);
}

void CMedItemRadio::SetContent(tagEdInAttr* record) {
    if (record == nullptr) return;
    CMedItem::SetContent(record);
    const BYTE* raw = reinterpret_cast<const BYTE*>(record);
    SetInitSelectFlag((raw[14] & 0x40) ? 1 : 0);
    m_rGrpID = record->wInitSelect;
}

int CMedItemRadio::ConvertCB(tagMEDITMCBDATA* record, int direction) {
    if (!CMedItemMix::ConvertCB(record, direction)) return 0;
    if (direction == 0)
        record->bRdoInputChk = m_rdoInputChk ? 1 : 0;
    else
        m_rdoInputChk = record->bRdoInputChk;
    return 1;
}

void CMedItemRadio::CopyItem(CMedItem* source, int mask) {
    auto* radio = dynamic_cast<CMedItemRadio*>(source);
    if (radio != nullptr && radio != this) {
        CItemRC::CopyItem(radio, mask);
        if (mask & RDOCOPY_UNSELECT) SetInitSelectFlag(0);
    }
    CMedItemMix::CopyItem(source, mask);
    if (radio == nullptr || radio == this) return;
    m_radioGroup = radio->m_radioGroup;
    m_rdoInputChk = radio->m_rdoInputChk;
}

int CMedItemRadio::PropertyDlg(CPropertyData* data) {
    if (data == nullptr) return 0;
    data->SetRadioGroup(m_radioGroup);
    data->SetRdoInputChk(m_rdoInputChk);
    CItemRC::SetPropertyData(data);
    if (!CMedItemMix::PropertyDlg(data)) return 0;
    m_radioGroup = data->GetRadioGroup();
    m_rdoInputChk = data->GetRdoInputChk();
    CItemRC::SetItemRCData(data);
    return 1;
}

// --- CMedItemCheck ---------------------------------------------------------------------------

CMedItemCheck::CMedItemCheck(DWORD* colortbl) : CMedItemMix(colortbl) { CMedItemCheck::SetDefault(); }

CMedItemCheck::CMedItemCheck(tagmedBasic* basic, const char* name, medoutLetinf* letinf, DWORD* colortbl,
                             DWORD* bkcolortbl, BYTE defaultSize)
    : CMedItemMix(basic, name, letinf, colortbl, bkcolortbl, defaultSize) {
    CMedItemCheck::SetDefault();
}

CMedItemCheck::~CMedItemCheck() = default;

void CMedItemCheck::SetDefault() {
    CItemRC::SetDefault();
    ChoicePitches(*this);
    SetInitSelectFlag(0);
}

void CMedItemCheck::CalcItemLen() { SetLength(ChoiceLength(*this)); }

void CMedItemCheck::CalItmFrame() {
    CSize frame = ChoiceFrame(*this, *this);
    SetItmFrame(frame);
}

void CMedItemCheck::GetContent(tagmedBasic& record) {
    CalcItemLen();
    CMedItemMix::GetContent(record);
}

void CMedItemCheck::GetContent(tagEdInAttr& record) {
    CMedItem::GetContent(record);
    BYTE* raw = reinterpret_cast<BYTE*>(&record);
    raw[4] = 5;
    if (GetInitSelectFlag()) raw[15] |= 0x80;
}

void CMedItemCheck::SetContent(tagEdInAttr* record) {
    if (record == nullptr) return;
    CMedItem::SetContent(record);
    SetInitSelectFlag((reinterpret_cast<const BYTE*>(record)[15] & 0x80) ? 1 : 0);
}

int CMedItemCheck::ConvertCB(tagMEDITMCBDATA* record, int direction) {
    if (!CMedItemMix::ConvertCB(record, direction)) return 0;
    return CItemRC::ConvertCB(record, direction);
}

void CMedItemCheck::CopyItem(CMedItem* source, int mask) {
    auto* check = dynamic_cast<CMedItemCheck*>(source);
    if (check != nullptr && check != this) CItemRC::CopyItem(check, mask);
    CMedItemMix::CopyItem(source, mask);
}

int CMedItemCheck::PropertyDlg(CPropertyData* data) {
    if (data == nullptr) return 0;
    CItemRC::SetPropertyData(data);
    if (!CMedItemMix::PropertyDlg(data)) return 0;
    CItemRC::SetItemRCData(data);
    return 1;
}

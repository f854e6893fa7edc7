// Command buttons and attachment buttons: defaults, the entry record, the
// send address and message records, the clipboard, copying and the sheet.
#include "medbutton.h"

#include <cstring>

#include "cmnmessage.h"
#include "medtextfonts.h"
#include "plat/sjis.h"
#include "propertydata.h"

namespace {

constexpr BYTE kNotPrinted = 0x40;
constexpr int kMsgDefaultText = 605;

// Record codes of the command kinds; -1: the kind writes no code.
int CommandCode(BYTE kind) {
    static const int codes[] = {1, 2, 3, 4, 5, -1, 0, 6};
    return kind < 8 ? codes[kind] : -1;
}

// The literal data of a record, never past the data present, and cut like
// the literal's text so that no half of a double-byte character remains.
CString ClampedData(const char* data, int length, int dataSize) {
    if (data == nullptr || length <= 0) return CString();
    size_t limit = static_cast<size_t>(length);
    if (dataSize >= 0 && static_cast<size_t>(dataSize) < limit) limit = static_cast<size_t>(dataSize);
    const void* zero = std::memchr(data, 0, limit);
    size_t n = zero != nullptr ? static_cast<size_t>(static_cast<const char*>(zero) - data) : limit;
    n = qivitems::medtext::WholeChars(data, n);
    return CString(data, static_cast<int>(n));
}

// Pitch settings both buttons share: no fixed pitch, 10 and 20 characters per inch.
void ButtonPitches(CMedItemText& item) {
    item.SetFontisspace(0);
    item.SetFontisspace2(0);
    item.SetCharSpace(100);
    item.SetCharSpace2(50);
}

}  // namespace

// --- CMedItemCButton ---------------------------------------------------------------------------

CMedItemCButton::CMedItemCButton(DWORD* colortbl) : CMedItemLtr(colortbl) { CMedItemCButton::SetDefault(); }

CMedItemCButton::CMedItemCButton(tagmedBasic* basic, const char* name, medoutLetinf* letinf, const char* data,
                                 DWORD* colortbl, DWORD* bkcolortbl, BYTE defaultSize, int dataSize)
    : CMedItemLtr(basic, name, letinf, data, colortbl, bkcolortbl, defaultSize, dataSize) {
    CMedItemCButton::SetDefault();
    if (data != nullptr && basic != nullptr) m_bCaption = ClampedData(data, basic->wLength, dataSize);
}

CMedItemCButton::~CMedItemCButton() = default;

void CMedItemCButton::SetDefault() {
    SetFontEraseline(0);
    SetPrintFlag(0);
    ButtonPitches(*this);
    m_cmdKind = 0;
    m_defaultBtn = 0;
    m_messageFlag = 1;
    m_messageData = MyLoadString(kMsgDefaultText);
    m_itemLiteral.Empty();
    m_sendUrl = "http://";
    m_calcItem.RemoveAll();
    m_bCaption.Empty();
}

void CMedItemCButton::SetCalcItem(CStringList* list) {
    m_calcItem.RemoveAll();
    if (list == nullptr || list->IsEmpty()) return;
    for (POSITION pos = list->GetHeadPosition(); pos != nullptr;) {
        const CString& entry = list->GetNext(pos);
        if (entry.IsEmpty()) {
            m_calcItem.RemoveAll();
            return;
        }
        m_calcItem.AddTail(entry);
    }
}

int CMedItemCButton::CheckSendUrl() const {
    return ((m_cmdKind == 0 || m_cmdKind == 2 || m_cmdKind == 4) && !m_sendUrl.IsEmpty()) ? 1 : 0;
}

void CMedItemCButton::GetContent(tagEdInAttr& record) {
    CMedItem::GetContent(record);
    record.bShow |= kNotPrinted;
    record.bEntryKind = 3;
    BYTE* raw = reinterpret_cast<BYTE*>(&record);
    const int code = CommandCode(m_cmdKind);
    if (code >= 0) raw[12] = static_cast<BYTE>(code);
    if (m_messageFlag) raw[13] |= 0x20;
    if (m_defaultBtn) raw[13] |= 0x10;
}

void CMedItemCButton::SetContent(tagEdInAttr* record) {
    if (record == nullptr) return;
    CMedItem::SetContent(record);
    SetPrintFlag(0);
    const BYTE* raw = reinterpret_cast<const BYTE*>(record);
    static const BYTE kinds[] = {6, 0, 1, 2, 3, 4, 7};
    if (raw[12] <= 6) m_cmdKind = kinds[raw[12]];
    m_messageFlag = (raw[13] & 0x20) ? 1 : 0;
    m_defaultBtn = (raw[13] & 0x10) ? 1 : 0;
}

int CMedItemCButton::GetContentURL(tagEdUrl* record, size_t capacity) {
    return qivitems::medrec::WriteTextRecord(record, capacity, m_sendUrl);
}

int CMedItemCButton::GetContentCBMsg(tagEdCBMessageS* record, const char* head, size_t capacity) {
    return qivitems::medrec::WriteHeadTextRecord(record, capacity, head, -1, m_messageData);
}

int CMedItemCButton::ConvertCB(tagMEDITMCBDATA* record, int direction) {
    if (!CMedItemLtr::ConvertCB(record, direction)) return 0;
    if (direction == 0) {
        record->bCmdKind = m_cmdKind;
        record->bMessageFlag = m_messageFlag ? 1 : 0;
        // The literal stays within its field, so the fields after it are kept.
        qivitems::medrec::PutField(record->szItemLiteral, sizeof(record->szItemLiteral), m_itemLiteral);
    } else {
        m_cmdKind = record->bCmdKind;
        m_messageFlag = record->bMessageFlag;
        m_itemLiteral = qivitems::medrec::GetField(record->szItemLiteral, sizeof(record->szItemLiteral));
    }
    return 1;
}

void CMedItemCButton::CopyItem(CMedItem* source, int mask) {
    CMedItemLtr::CopyItem(source, mask);
    auto* btn = dynamic_cast<CMedItemCButton*>(source);
    if (btn == nullptr || btn == this) return;
    m_cmdKind = btn->m_cmdKind;
    m_messageFlag = btn->m_messageFlag;
    m_messageData = btn->m_messageData;
    m_itemLiteral = btn->m_itemLiteral;
    m_sendUrl = btn->m_sendUrl;
    m_bCaption = btn->m_bCaption;
    if (!(mask & BTNCOPY_KEEP_DEFAULT)) m_defaultBtn = btn->m_defaultBtn;
    if (mask == 0) {
        m_calcItem.RemoveAll();
        m_calcItem.AddTail(&btn->m_calcItem);
    }
}

void CMedItemCButton::SetPropertyData(CPropertyData* data) {
    data->SetBCaption(m_bCaption);
    data->SetCmdKind(m_cmdKind);
    data->SetDefaultBtn(m_defaultBtn);
    data->SetMessageFlag(m_messageFlag);
    data->SetMessageData(m_messageData);
    data->SetSendUrl(m_sendUrl);
    data->SetCalcItem(&m_calcItem);
    data->SetItemLiteral(m_itemLiteral);
}

void CMedItemCButton::SetItemCBtmData(CPropertyData* data) {
    m_bCaption = data->GetBCaption();
    m_cmdKind = data->GetCmdKind();
    m_defaultBtn = data->GetDefaultBtn();
    m_messageFlag = data->GetMessageFlag();
    m_messageData = data->GetMessageData();
    m_sendUrl = data->GetSendUrl();
    SetCalcItem(data->GetCalcItem());
    m_itemLiteral = data->GetItemLiteral();
}

int CMedItemCButton::PropertyDlg(CPropertyData* data) {
    if (data == nullptr) return 0;
    SetPropertyData(data);
    if (!CMedItemLtr::PropertyDlg(data)) return 0;
    SetItemCBtmData(data);
    return 1;
}

// --- CMedItemAttached --------------------------------------------------------------------------

CMedItemAttached::CMedItemAttached(DWORD* colortbl) : CMedItemLtr(colortbl) {
    CMedItemAttached::SetDefault();
}

CMedItemAttached::CMedItemAttached(tagmedBasic* basic, const char* name, medoutLetinf* letinf,
                                   const char* data, DWORD* colortbl, DWORD* bkcolortbl, BYTE defaultSize,
                                   int dataSize)
    : CMedItemLtr(basic, name, letinf, data, colortbl, bkcolortbl, defaultSize, dataSize) {
    CMedItemAttached::SetDefault();
}

CMedItemAttached::~CMedItemAttached() = default;

void CMedItemAttached::SetDefault() {
    m_btnCaption = CString(plat::sjis::FromUtf8Lossy("参照...").c_str());
    SetPrintFlag(0);
    SetItemColor(0);
    SetFontBold(0);
    SetFontItalic(0);
    SetFontUnderline(0);
    SetFontEraseline(0);
    ButtonPitches(*this);
}

void CMedItemAttached::GetContent(tagEdInAttr& record) {
    CMedItem::GetContent(record);
    record.bShow |= kNotPrinted;
    record.bEntryKind = 7;
    if (GetEditStyle() == 1) record.bCheckFlags |= 0x02;
}

void CMedItemAttached::SetContent(tagEdInAttr* record) {
    if (record == nullptr) return;
    CMedItem::SetContent(record);
    SetPrintFlag(0);
    SetEditStyle((record->bCheckFlags & 0x02) ? 1 : 0);
}

// --- records with a head and a padded text -----------------------------------------------------

namespace qivitems::medrec {

size_t PaddedTextLen(size_t len) { return len + 4 - ((len + 10) % 4); }

int WriteHeadTextRecord(void* record, size_t capacity, const char* head, int which, const CString& text) {
    const size_t len = static_cast<size_t>(text.GetLength());
    const size_t n = PaddedTextLen(len);
    if (record == nullptr || 10 + n > capacity || n > 0xFFFF) return 0;
    BYTE* out = static_cast<BYTE*>(record);
    for (int i = 0; i < 6; ++i) {
        out[i] = head != nullptr ? static_cast<BYTE>(head[i]) : 0;
        if (head != nullptr && head[i] == 0) head = nullptr;  // a short head: zeros after its end
    }
    if (which >= 0) out[6] = static_cast<BYTE>(which);
    out[8] = static_cast<BYTE>(n & 0xFF);
    out[9] = static_cast<BYTE>(n >> 8);
    if (len > 0) std::memcpy(out + 10, static_cast<LPCSTR>(text), len);
    return static_cast<int>(10 + n);
}

}  // namespace qivitems::medrec

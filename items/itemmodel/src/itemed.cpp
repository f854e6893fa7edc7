// Entry-field and choice attributes: defaults, copies, the entry-attribute
// record, text records, the clipboard fields and the property-data exchange.
#include "itemed.h"

#include "cmnname.h"
#include "propertydata.h"

// --- CItemED ------------------------------------------------------------------------------

CItemED::CItemED() { SetDefault(); }

// Copy construction, assignment and CopyItem all go through CopyFields, so a new field has to be
// added there to survive any of the three.
CItemED::CItemED(const CItemED& other) { CopyFields(other); }

CItemED& CItemED::operator=(const CItemED& other) {
    if (this != &other) CopyFields(other);
    return *this;
}

void CItemED::CopyFields(const CItemED& other) {
    m_inputKind = other.m_inputKind;
    m_initText = other.m_initText;
    m_readOnly = other.m_readOnly;
    m_password = other.m_password;
    m_selectList = other.m_selectList;
    m_initSelect = other.m_initSelect;
    m_maxChk = other.m_maxChk;
    m_inputChk = other.m_inputChk;
    m_minChk = other.m_minChk;
    m_minNumber = other.m_minNumber;
}

void CItemED::SetDefault() {
    m_inputKind = EDINPUT_TEXT;
    m_readOnly = 0;
    m_password = 0;
    m_initSelect = 1;
    m_maxChk = 0;
    m_inputChk = 0;
    m_minChk = 0;
    m_minNumber = 1;
}

void CItemED::CopyItem(CItemED* source, int /*mask*/) {
    if (source != nullptr && source != this) CopyFields(*source);
}

// Flags are ORed into the record, so the caller has to hand it over cleared; bits already set
// would stay. The kind is written only for text and choice fields, while the three check settings
// are written for any kind.
void CItemED::GetContentED(tagEdInAttr& record) {
    if (m_inputKind == EDINPUT_TEXT) {
        record.bEntryKind = 1;
        // Read-only takes precedence: with both settings on, only 0x80 is written and the password
        // bit is left out.
        if (m_readOnly)
            record.bEntryFlags |= 0x80;
        else if (m_password)
            record.bEntryFlags |= 0x02;
    } else if (m_inputKind == EDINPUT_SELECT) {
        record.bEntryKind = 2;
        record.wInitSelect = static_cast<WORD>(m_initSelect);
    }
    if (m_inputChk) record.bEntryFlags |= 0x40;
    if (m_maxChk) record.bCheckFlags |= 0x80;
    // The minimum number is written only when its check is on. The record holds it in one byte,
    // which gives a range of 0 to 255.
    if (m_minChk) {
        record.bCheckFlags |= 0x40;
        record.bMinNumber = static_cast<BYTE>(m_minNumber & 0xFF);
    }
}

// Reverse of GetContentED. A set bit switches a member on, but a clear bit does not switch it off,
// so the result also depends on the state before the call. Starting from SetDefault makes it
// depend on the record alone.
void CItemED::SetContentED(tagEdInAttr* record) {
    if (record == nullptr) return;
    if (record->bEntryKind == 1) {
        m_inputKind = EDINPUT_TEXT;
        if (record->bEntryFlags & 0x80)
            m_readOnly = 1;
        else if (record->bEntryFlags & 0x02)
            m_password = 1;
    } else if (record->bEntryKind == 2) {
        m_inputKind = EDINPUT_SELECT;
        m_initSelect = record->wInitSelect;
    }
    if (record->bEntryFlags & 0x40) m_inputChk = 1;
    if (record->bCheckFlags & 0x80) m_maxChk = 1;
    if (record->bCheckFlags & 0x40) {
        m_minChk = 1;
        m_minNumber = record->bMinNumber;
    }
}

// Yields the text to be saved as initial value: for a choice field the entry that m_initSelect
// picks from the newline-separated list, for other kinds m_initText. A password field yields an
// empty string, so its text does not reach the saved value.
CString CItemED::GetSaveInit() {
    if (m_inputKind == EDINPUT_SELECT)
        return GetStrTokCode(m_selectList, static_cast<int>(m_initSelect), "\n");
    if (m_inputKind == EDINPUT_TEXT && m_password) return CString();
    return m_initText;
}

// For a choice field the text replaces the whole list, not just the selected entry, and
// m_initSelect keeps its value.
void CItemED::SetLoadInit(CString text) {
    if (m_inputKind == EDINPUT_TEXT)
        m_initText = text;
    else if (m_inputKind == EDINPUT_SELECT)
        m_selectList = text;
}

int CItemED::GetContentCap2(tagEdCaption* record, size_t capacity) {
    return qivitems::medrec::WriteTextRecord(record, capacity, m_selectList);
}

// Reads all ten fields from the property data; SetPropertyData writes the same ten back. A field
// added to one side has to be added to the other, or an edit of the properties would lose it.
void CItemED::SetItemEDData(CPropertyData* data) {
    if (data == nullptr) return;
    m_inputKind = data->GetInputKind();
    m_initText = data->GetInitText();
    m_readOnly = data->GetReadOnly();
    m_password = data->GetPassword();
    m_selectList = data->GetSelectList();
    m_initSelect = data->GetInitSelect();
    m_maxChk = data->GetMaxChk();
    m_inputChk = data->GetInputChk();
    m_minChk = data->GetMinChk();
    m_minNumber = data->GetMinNumber();
}

void CItemED::SetPropertyData(CPropertyData* data) {
    if (data == nullptr) return;
    data->SetInputKind(m_inputKind);
    data->SetInitText(m_initText);
    data->SetReadOnly(m_readOnly);
    data->SetPassword(m_password);
    data->SetSelectList(m_selectList);
    data->SetInitSelect(m_initSelect);
    data->SetMaxChk(m_maxChk);
    data->SetInputChk(m_inputChk);
    data->SetMinChk(m_minChk);
    data->SetMinNumber(m_minNumber);
}

// Direction 0 fills the record from the item, and any other value fills the item from the record.
// The initial text and the choice list are not exchanged here, so they have to travel separately.
// The result is 0 only for a null record.
int CItemED::ConvertCB(tagMEDITMCBDATA* record, int direction) {
    if (record == nullptr) return 0;
    if (direction == 0) {
        record->bInputKind = m_inputKind;
        record->bReadOnly = static_cast<BYTE>(m_readOnly);
        record->bPassword = static_cast<BYTE>(m_password);
        record->dwInitSelect = m_initSelect;
        record->bMaxChk = static_cast<BYTE>(m_maxChk);
        record->bInputChk = static_cast<BYTE>(m_inputChk);
        record->bMinChk = static_cast<BYTE>(m_minChk);
        record->dwMinNumber = m_minNumber;
    } else {
        m_inputKind = record->bInputKind;
        m_readOnly = record->bReadOnly;
        m_password = record->bPassword;
        m_initSelect = record->dwInitSelect;
        m_maxChk = record->bMaxChk;
        m_inputChk = record->bInputChk;
        m_minChk = record->bMinChk;
        m_minNumber = record->dwMinNumber;
    }
    return 1;
}

// --- CItemRC --------------------------------------------------------------------------------

CItemRC::CItemRC() : m_initSelectFlag(0) {}

void CItemRC::SetDefault() { m_initSelectFlag = 0; }

void CItemRC::CopyItem(CItemRC* source, int /*mask*/) {
    if (source != nullptr && source != this) *this = *source;
}

// Gives the greater of the two text lengths, so room for the result fits either state's text.
// GetLength counts characters of the string type, not display width.
int CItemRC::GetCompareSelectInfo() const {
    const int a = m_selectInfo.GetLength();
    const int b = m_noSelectInfo.GetLength();
    return a > b ? a : b;
}

// The property data keeps separate caption and selection texts for kinds 21 and 22, and GetKind
// decides which pair is read. With another kind those two members stay as they are, while the flag
// and the text for the unselected state are still taken over.
void CItemRC::SetItemRCData(CPropertyData* data) {
    if (data == nullptr) return;
    if (data->GetKind() == 21) {
        m_caption = data->GetRCaption();
        m_selectInfo = data->GetRSelectInfo();
    } else if (data->GetKind() == 22) {
        m_caption = data->GetCCaption();
        m_selectInfo = data->GetCSelectInfo();
    }
    m_initSelectFlag = data->GetInitSelectFlag();
    m_noSelectInfo = data->GetNoSelectInfo();
}

// Writes the texts to both pairs without asking for the kind, so SetItemRCData gets the same
// values back whether the kind is 21 or 22.
void CItemRC::SetPropertyData(CPropertyData* data) {
    if (data == nullptr) return;
    data->SetRCaption(m_caption);
    data->SetCCaption(m_caption);
    data->SetRSelectInfo(m_selectInfo);
    data->SetCSelectInfo(m_selectInfo);
    data->SetInitSelectFlag(m_initSelectFlag);
    data->SetNoSelectInfo(m_noSelectInfo);
}

int CItemRC::GetContentCap(tagEdCaption* record, size_t capacity) {
    return qivitems::medrec::WriteTextRecord(record, capacity, m_caption);
}

int CItemRC::GetContentSInfo(tagNoticeInf* record, size_t capacity) {
    return qivitems::medrec::WriteTextRecord(record, capacity, m_selectInfo);
}

int CItemRC::GetContentNSInfo(tagNoticeInf* record, size_t capacity) {
    return qivitems::medrec::WriteTextRecord(record, capacity, m_noSelectInfo);
}

// Carries only the initial selection flag; the three texts are not part of this exchange.
// Direction has the same meaning as in CItemED::ConvertCB.
int CItemRC::ConvertCB(tagMEDITMCBDATA* record, int direction) {
    if (record == nullptr) return 0;
    if (direction == 0)
        record->bInitSelectFlag = static_cast<BYTE>(m_initSelectFlag);
    else
        m_initSelectFlag = record->bInitSelectFlag;
    return 1;
}

// --- CItmRadioList --------------------------------------------------------------------------

void CItmRadioList::SetCustomMsgMap(CMapStringToString* map) {
    // The object's own map has to be turned away here, because RemoveAll would empty it before the
    // loop could read it.
    if (map == nullptr || map == &m_customMsgMap) return;
    m_customMsgMap.RemoveAll();
    POSITION pos = map->GetStartPosition();
    // GetNextAssoc advances pos and sets it to null after the last pair, which ends the loop. An
    // empty map starts with null and leaves the target empty.
    while (pos != nullptr) {
        CString key, value;
        map->GetNextAssoc(pos, key, value);
        m_customMsgMap.SetAt(key, value);
    }
}

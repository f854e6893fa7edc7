// Text and number entry fields: the entry record bits, the initial-value
// blocks, the limit records, the clipboard, copying, the sheet and the
// sample shown in the designer.
#include "medentry.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "medbutton.h"
#include "medrect.h"
#include "propertydata.h"
#include "sampletext.h"

namespace {

// Both entry classes take their extended kind from here, so a text and a number field with the
// same input kind report the same value. An input kind other than the two named ones gives
// MEDKIND_NONE.
int KindEx(BYTE inputKind) {
    switch (inputKind) {
    case EDINPUT_TEXT: return 30;
    case EDINPUT_SELECT: return 31;
    default: return MEDKIND_NONE;
    }
}

BYTE* Raw(void* record) { return static_cast<BYTE*>(record); }

}  // namespace

// --- CMedItemMixED ------------------------------------------------------------------------------

CMedItemMixED::CMedItemMixED(DWORD* colortbl) : CMedItemMix(colortbl) { CMedItemMixED::SetDefault(); }

CMedItemMixED::CMedItemMixED(tagmedBasic* basic, const char* name, medoutLetinf* letinf, DWORD* colortbl,
                             DWORD* bkcolortbl, BYTE defaultSize)
    : CMedItemMix(basic, name, letinf, colortbl, bkcolortbl, defaultSize) {
    // This runs after the base constructor and resets only the CItemED part and m_edType. It does
    // not call the defaults of CMedItemMix, which would undo what that constructor took from its
    // arguments.
    CMedItemMixED::SetDefault();
}

CMedItemMixED::~CMedItemMixED() = default;

void CMedItemMixED::SetDefault() {
    CItemED::SetDefault();
    m_edType = 0;
}

int CMedItemMixED::GetKindEx() { return KindEx(GetInputKind()); }

// CMedItem::GetContent clears the whole record, so it must run before any flag is added. An
// m_edType other than 1 or 2 leaves both type bits clear and is read back as 0.
void CMedItemMixED::GetContent(tagEdInAttr& record) {
    CMedItem::GetContent(record);
    GetContentED(record);
    if (m_edType == 1) record.bCheckFlags |= 0x10;
    if (m_edType == 2) record.bCheckFlags |= 0x20;
    if (GetEditStyle() == 1) record.bCheckFlags |= 0x02;
}

// A null record leaves the item as it is. If both type bits are set, 0x20 wins: flags of 0x30 give
// m_edType 2.
void CMedItemMixED::SetContent(tagEdInAttr* record) {
    if (record == nullptr) return;
    CMedItem::SetContent(record);
    SetContentED(record);
    m_edType = (record->bCheckFlags & 0x20) ? 2 : (record->bCheckFlags & 0x10) ? 1 : 0;
    SetEditStyle((record->bCheckFlags & 0x02) ? 1 : 0);
}

// The base takes the length from the record table. The entry field must keep its own, so the
// length is saved before the call and put back after it.
void CMedItemMixED::SetContent(medRecTbl* record) {
    const short length = GetLength();
    CMedItem::SetContent(record);
    SetLength(length);
}

int CMedItemMixED::GetContentInit(BYTE* block, size_t capacity) {
    return qivitems::initblock::Write(block, capacity, GetSaveInit(), GetLength());
}

// Direction 0 writes the item into the record, and any other value reads it back. The base parts
// go first, and if one fails, byte 212, which holds m_edType, is neither written nor read.
int CMedItemMixED::ConvertCB(tagMEDITMCBDATA* record, int direction) {
    if (!CMedItemMix::ConvertCB(record, direction)) return 0;
    if (!CItemED::ConvertCB(record, direction)) return 0;
    if (direction == 0)
        Raw(record)[212] = m_edType;
    else
        m_edType = Raw(record)[212];
    return 1;
}

// A source of another class gives a null cast, and then only the CMedItemMix part is copied. The
// test against this keeps an item from being copied onto itself.
void CMedItemMixED::CopyItem(CMedItem* source, int mask) {
    auto* ed = dynamic_cast<CMedItemMixED*>(source);
    if (ed != nullptr && ed != this) CItemED::CopyItem(ed, mask);
    CMedItemMix::CopyItem(source, mask);
    if (ed != nullptr && ed != this) m_edType = ed->m_edType;
}

// The sheet works on the values in data, so they are put there before the base opens it. They are
// taken back only when the base returns nonzero, so a cancelled sheet leaves the entry settings
// alone.
int CMedItemMixED::PropertyDlg(CPropertyData* data) {
    if (data == nullptr) return 0;
    data->SetEDType(m_edType);
    CItemED::SetPropertyData(data);
    if (!CMedItemMix::PropertyDlg(data)) return 0;
    m_edType = data->GetEDType();
    CItemED::SetItemEDData(data);
    return 1;
}

CString CMedItemMixED::GetDspStr() {
    CString text;
    if (IsDspString()) {
        text = CMedItemMix::GetDspStr();
    } else {
        // The sample length is worked out from the field length. With length 12, an add byte and
        // m_edType 0, 12 - 2 = 10 and 10 / 3 gives 3. A value below 4 becomes 1, so that the
        // division cannot end at zero.
        int n = GetLength();
        if (GetAddByte() != 0) n -= 2;
        if (m_edType != 1) n = n < 4 ? 1 : n / 3;
        // The sample table knows the base kinds only: a text entry field
        // shows the mixed item's sample.
        text = GetDspString(MEDKIND_MIX, static_cast<short>(n), 0, 0, 0, 0, 0);
    }
    // A password field drops the text found above and shows one star for each unit of its length.
    // The lower bound of 0 matters because a negative length would turn into a huge size_t.
    if (GetPassword())
        text = CString(std::string(static_cast<size_t>(std::max<int>(0, GetLength())), '*').c_str());
    return text;
}

// --- CMedItemNumED ------------------------------------------------------------------------------

CMedItemNumED::CMedItemNumED(DWORD* colortbl) : CMedItemNum(colortbl) { CMedItemNumED::SetDefault(); }

CMedItemNumED::CMedItemNumED(tagmedBasic* basic, const char* name, medoutLetinf* letinf, DWORD* colortbl,
                             DWORD* bkcolortbl, BYTE defaultSize)
    : CMedItemNum(basic, name, letinf, colortbl, bkcolortbl, defaultSize) {
    CMedItemNumED::SetDefault();
}

CMedItemNumED::~CMedItemNumED() = default;

// Only the three check flags are cleared here. The limit texts and m_ineffcList keep what they
// hold.
void CMedItemNumED::SetDefault() {
    CItemED::SetDefault();
    m_upLimChk = 0;
    m_lowLimChk = 0;
    m_ineffecChk = 0;
}

int CMedItemNumED::GetKindEx() { return KindEx(GetInputKind()); }

// The base call clears the record, so the flags come after it. The value 0x08 is used in two
// different bytes: in bEntryFlags it stands for m_ineffecChk, in bCheckFlags for m_upLimChk.
void CMedItemNumED::GetContent(tagEdInAttr& record) {
    CMedItem::GetContent(record);
    GetContentED(record);
    if (m_ineffecChk) record.bEntryFlags |= 0x08;
    if (m_upLimChk) record.bCheckFlags |= 0x08;
    if (m_lowLimChk) record.bCheckFlags |= 0x04;
    if (GetEditStyle() == 1) record.bCheckFlags |= 0x02;
}

void CMedItemNumED::SetContent(tagEdInAttr* record) {
    if (record == nullptr) return;
    CMedItem::SetContent(record);
    SetContentED(record);
    m_ineffecChk = (record->bEntryFlags & 0x08) ? 1 : 0;
    m_upLimChk = (record->bCheckFlags & 0x08) ? 1 : 0;
    m_lowLimChk = (record->bCheckFlags & 0x04) ? 1 : 0;
    SetEditStyle((record->bCheckFlags & 0x02) ? 1 : 0);
}

// The value is stored as digits without a dot, with the integer part filled by zeros on the left
// and the fraction on the right. With length 6 and 2 decimals, "-12.5" becomes "001250" and then,
// with its sign, "00125P". A length of zero or less, or a block that is too small, returns 0 and
// writes nothing.
int CMedItemNumED::GetContentInit(BYTE* block, size_t capacity) {
    const int m = GetLength();
    if (m <= 0) return 0;
    const int size = qivitems::initblock::Size(m);
    if (block == nullptr || static_cast<size_t>(size) > capacity) return 0;
    const int d = GetUnder0();
    const std::string t(static_cast<LPCSTR>(GetSaveInit()), static_cast<size_t>(GetSaveInit().GetLength()));

    // The integer part ends at the first dot and the fraction starts after the last one, so
    // "1.2.3" gives "1" and "3". Without a dot the whole text is the integer part.
    const size_t firstDot = t.find('.');
    const size_t lastDot = t.rfind('.');
    std::string fraction = lastDot == std::string::npos ? std::string() : t.substr(lastDot + 1);
    // A short fraction is filled up here, but a long one is left for the later resize to cut. With
    // length 6 and 2 decimals, "1.234" composes to "0001234" and is cut to "000123".
    if (static_cast<int>(fraction.size()) < d) fraction.append(static_cast<size_t>(d) - fraction.size(), '0');

    std::string integer;
    bool negative = false;
    // The minus is taken out, so it uses up no digit position. It survives only as the flag that
    // marks the last byte.
    for (char c : t.substr(0, firstDot)) {
        if (c == '-')
            negative = true;
        else
            integer += c;
    }
    const int zeros = m - d - static_cast<int>(integer.size());
    std::string composed = zeros > 0 ? std::string(static_cast<size_t>(zeros), '0') : std::string();
    composed += integer;
    composed += fraction;
    if (static_cast<int>(composed.size()) < m) composed.append(static_cast<size_t>(m) - composed.size(), '0');

    // The sign goes onto the block's last byte, so that a value cut to the
    // block's length keeps it.
    composed.resize(static_cast<size_t>(m));
    if (negative) {
        char& last = composed.back();
        // The low half of the byte keeps the digit and the high half becomes 5: '5' (0x35) turns
        // into 'U' (0x55). SetContentInit tests for this same mark, so both must change together.
        last = static_cast<char>((static_cast<BYTE>(last) & 0x0F) | 0x50);
    }
    std::memcpy(block, composed.data(), composed.size());
    return size;
}

// This is the way back from the block. With length 6 and 2 decimals, "00125P" first becomes
// "001250" and then "-0012.50"; leading zeros are kept. A null text counts as empty and gives an
// empty value without a dot. Length and decimals must be set before the call, since they decide
// where the text is split.
void CMedItemNumED::SetContentInit(const char* text) {
    std::string t = text != nullptr ? std::string(text) : std::string();
    bool negative = false;
    if (!t.empty() && (static_cast<BYTE>(t.back()) & 0xF0) == 0x50) {
        negative = true;
        t.back() = static_cast<char>((static_cast<BYTE>(t.back()) & 0x0F) | 0x30);
    }
    const int m = GetLength();
    const int d = GetUnder0();
    const int intLen = m - d;
    // The test keeps a negative count from being cast to size_t, where it would take in the whole
    // text.
    std::string integer = intLen <= 0 ? std::string() : t.substr(0, static_cast<size_t>(intLen));
    std::string fraction;
    if (d != 0)
        fraction = t.size() <= static_cast<size_t>(d) ? t : t.substr(t.size() - static_cast<size_t>(d));
    std::string value = (d != 0 && !fraction.empty()) ? integer + "." + fraction : integer;
    if (negative) value = "-" + value;
    SetInitText(CString(value.c_str()));
}

// A value of which that is neither limit still produces a record, with an empty text.
int CMedItemNumED::GetContentEdInputMax(tagEdInputMaxS* record, BYTE which, const char* head,
                                        size_t capacity) {
    const CString text = which == EDLIMIT_UPPER   ? m_upLimNumber
                         : which == EDLIMIT_LOWER ? m_lowLimNumber
                                                  : CString();
    return qivitems::medrec::WriteHeadTextRecord(record, capacity, head, which, text);
}

int CMedItemNumED::GetContentInEffe(tagInEffeS* record, const char* head, size_t capacity) {
    return qivitems::medrec::WriteHeadTextRecord(record, capacity, head, -1, m_ineffcList);
}

// Bytes 213 to 215 carry the check flags only. This method puts neither the limit texts nor
// m_ineffcList into the record.
int CMedItemNumED::ConvertCB(tagMEDITMCBDATA* record, int direction) {
    if (!CMedItemNum::ConvertCB(record, direction)) return 0;
    if (!CItemED::ConvertCB(record, direction)) return 0;
    BYTE* raw = Raw(record);
    if (direction == 0) {
        raw[213] = static_cast<BYTE>(m_upLimChk);
        raw[214] = static_cast<BYTE>(m_lowLimChk);
        raw[215] = static_cast<BYTE>(m_ineffecChk);
    } else {
        m_upLimChk = raw[213];
        m_lowLimChk = raw[214];
        m_ineffecChk = raw[215];
    }
    return 1;
}

void CMedItemNumED::CopyItem(CMedItem* source, int mask) {
    auto* ed = dynamic_cast<CMedItemNumED*>(source);
    if (ed != nullptr && ed != this) CItemED::CopyItem(ed, mask);
    CMedItemNum::CopyItem(source, mask);
    if (ed == nullptr || ed == this) return;
    m_upLimChk = ed->m_upLimChk;
    m_upLimNumber = ed->m_upLimNumber;
    m_lowLimChk = ed->m_lowLimChk;
    m_lowLimNumber = ed->m_lowLimNumber;
    m_ineffecChk = ed->m_ineffecChk;
    m_ineffcList = ed->m_ineffcList;
}

// There is no null test here, so the caller must make it, as PropertyDlg does. SetItemEDData reads
// back the same six values, and a new setting has to be added to both.
void CMedItemNumED::SetPropertyData(CPropertyData* data) {
    CItemED::SetPropertyData(data);
    data->SetUpLimChk(m_upLimChk);
    data->SetUpLimNumber(m_upLimNumber);
    data->SetLowLimChk(m_lowLimChk);
    data->SetLowLimNumber(m_lowLimNumber);
    data->SetIneffecChk(m_ineffecChk);
    data->SetIneffcList(m_ineffcList);
}

void CMedItemNumED::SetItemEDData(CPropertyData* data) {
    CItemED::SetItemEDData(data);
    m_upLimChk = data->GetUpLimChk();
    m_upLimNumber = data->GetUpLimNumber();
    m_lowLimChk = data->GetLowLimChk();
    m_lowLimNumber = data->GetLowLimNumber();
    m_ineffecChk = data->GetIneffecChk();
    m_ineffcList = data->GetIneffcList();
}

int CMedItemNumED::PropertyDlg(CPropertyData* data) {
    if (data == nullptr) return 0;
    SetPropertyData(data);
    if (!CMedItemNum::PropertyDlg(data)) return 0;
    SetItemEDData(data);
    return 1;
}

// A format that is neither numeric nor a date leaves the text empty unless the item has its own
// display string.
CString CMedItemNumED::GetDspStr() {
    CString text;
    if (IsDspString()) {
        text = CMedItemNum::GetDspStr();
    } else if (GetFmtkind() == FMTKIND_NUMERIC) {
        // A number entry field shows the number item's sample.
        text = GetDspString(MEDKIND_NUM, GetLength(), GetEdatr(), GetUnder0(), GetExtsepa(), GetEdchar(), 0);
    } else if (GetFmtkind() == FMTKIND_DATE) {
        text = GetDatedata();
    }
    // Only the digit 9 is masked, so other characters of the sample stay visible: "99.9" would
    // show as "**.*".
    if (GetPassword()) text.Replace('9', '*');
    return text;
}

// The edit controls with input rules: numbers with a unit suffix, whole
// numbers, hexadecimal codes and texts with a character rule.
//
// Typed characters and pasted texts are checked against the text the edit
// would hold afterwards; a refusal beeps and leaves the text alone. Accepted
// input goes in through EM_REPLACESEL, so the edit's own byte limit and its
// EN_UPDATE / EN_CHANGE notifications apply as for any typing.
#include "numedit.h"

#include <string>

#include "cmnname.h"
#include "plat/clipboard.h"
#include "plat/kernel.h"
#include "plat/sjis.h"

namespace sj = plat::sjis;

namespace {

constexpr UINT kCtrlV = 22;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'A' && c <= 'F'); }

// The first line of a pasted text: a single-line edit takes no line break.
CString FirstLine(const CString& text) {
    int end = text.FindOneOf("\r\n");
    return end < 0 ? text : text.Left(end);
}

}  // namespace

namespace qivcommon {

CString ClipboardText(HWND owner) {
    CString text;
    if (!OpenClipboard(owner)) return text;
    if (HANDLE h = GetClipboardData(CF_TEXT)) {
        if (const char* p = static_cast<const char*>(GlobalLock(h))) {
            text = p;
            GlobalUnlock(h);
        }
    }
    CloseClipboard();
    return text;
}

}  // namespace qivcommon

// --- CNumberEdit -------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CNumberEdit, CEdit)

BEGIN_MESSAGE_MAP(CNumberEdit, CEdit)
    ON_WM_CHAR()
    ON_WM_KILLFOCUS()
    ON_MESSAGE(WM_PASTE, OnPaste)
END_MESSAGE_MAP()

CNumberEdit::CNumberEdit() = default;

void CNumberEdit::AddUnit(LPCTSTR unit) { m_unit = unit; }

void CNumberEdit::OkDec(int flag) { m_okDec = flag != 0; }

void CNumberEdit::OkMinus(int flag) { m_okMinus = flag != 0; }

void CNumberEdit::Limit(int digits) { m_digits = digits > 0 ? digits : 0; }

void CNumberEdit::SetDecimals(int count) { m_decimals = count < 0 ? -1 : count; }

BOOL CNumberEdit::DecimalsAllowed() const { return m_okDec && m_unit != "dt" && m_decimals != 0; }

BOOL CNumberEdit::IsAcceptable(const CString& text) const {
    UINT limit = m_hWnd ? GetLimitText() : 0;
    if (limit > 0 && static_cast<UINT>(text.GetLength()) > limit) return FALSE;
    return IsAcceptableText(text);
}

BOOL CNumberEdit::IsAcceptableText(const CString& text) const {
    const std::string& s = text.str();
    size_t i = 0;
    if (i < s.size() && s[i] == '-') {
        if (!m_okMinus) return FALSE;
        ++i;
    }
    int digits = 0, decimals = 0;
    bool point = false;
    for (; i < s.size(); ++i) {
        if (IsDigit(s[i])) {
            ++digits;
            decimals += point;
        } else if (s[i] == '.' && !point && DecimalsAllowed()) {
            point = true;
        } else {
            break;
        }
    }
    if (m_digits > 0 && digits > m_digits) return FALSE;
    if (point && m_decimals >= 0 && decimals > m_decimals) return FALSE;
    // What follows the number is the suffix, or the start of it.
    std::string_view rest(s.data() + i, s.size() - i);
    std::string_view unit(m_unit.str());
    return rest.size() <= unit.size() && unit.substr(0, rest.size()) == rest;
}

CString CNumberEdit::WithInsert(const CString& insert) const {
    CString text;
    GetWindowText(text);
    int start = 0, end = 0;
    GetSel(start, end);
    if (start > end) std::swap(start, end);
    return text.Left(start) + insert + text.Mid(end);
}

void CNumberEdit::InsertChecked(const CString& insert) {
    if (insert.IsEmpty()) return;
    if (!IsAcceptable(WithInsert(insert))) {
        MessageBeep(0);
        return;
    }
    ReplaceSel(insert, TRUE);
}

void CNumberEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
    auto ch = static_cast<unsigned char>(nChar & 0xFF);
    if (m_swallowTrail) {
        m_swallowTrail = false;
        return;
    }
    if (ch == kCtrlV) {
        SendMessage(WM_PASTE);
        return;
    }
    if (ch < 0x20) {  // editing keys: deleting never makes a number longer
        CEdit::OnChar(nChar, nRepCnt, nFlags);
        return;
    }
    if (sj::IsLeadByte(ch)) {  // no double-byte character belongs in a number
        m_swallowTrail = true;
        MessageBeep(0);
        return;
    }
    InsertChecked(ConvertInput(CString(static_cast<char>(ch))));
}

LRESULT CNumberEdit::OnPaste(WPARAM, LPARAM) {
    if (GetStyle() & ES_READONLY) return 0;
    InsertChecked(ConvertInput(FirstLine(qivcommon::ClipboardText(m_hWnd))));
    return 0;
}

// Leaving the field completes the suffix after a number, so that the text
// reads as the page shows its own values.
void CNumberEdit::OnKillFocus(CWnd* pNewWnd) {
    if (!m_unit.IsEmpty()) {
        CString text;
        GetWindowText(text);
        int end = text.GetLength();
        while (end > 0 && !IsDigit(text[end - 1]) && text[end - 1] != '.') --end;
        CString number = text.Left(end);
        bool hasDigit = number.FindOneOf("0123456789") >= 0;
        if (hasDigit && text != number + m_unit) SetWindowText(number + m_unit);
    }
    CEdit::OnKillFocus(pNewWnd);
}

// --- CNumEditInt ---------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CNumEditInt, CNumberEdit)

CNumEditInt::CNumEditInt() { m_okDec = FALSE; }

// --- CHexNumEdit ---------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CHexNumEdit, CNumberEdit)

BOOL CHexNumEdit::IsAcceptableText(const CString& text) const {
    for (char c : text.str())
        if (!IsHexDigit(c)) return FALSE;
    return m_digits == 0 || text.GetLength() <= m_digits;
}

CString CHexNumEdit::ConvertInput(const CString& text) const {
    std::string s = text.str();
    for (char& c : s)
        if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
    return CString(s);
}

// --- CStringEdit ---------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CStringEdit, CEdit)

BEGIN_MESSAGE_MAP(CStringEdit, CEdit)
    ON_WM_CHAR()
    ON_MESSAGE(WM_PASTE, OnPaste)
END_MESSAGE_MAP()

CString CStringEdit::Convert(const CString& text) const {
    if (m_conv != STREDIT_CONV_SINGLE && m_conv != STREDIT_CONV_SINGLEUPPER) return text;
    CString out = ConvStr(text, 2, CONVSTR_DIGITS | CONVSTR_LETTERS);
    if (m_conv == STREDIT_CONV_SINGLEUPPER) {
        std::string s = out.str();
        for (size_t i = 0; i < s.size(); i = sj::NextChar(s, i))
            if (s[i] >= 'a' && s[i] <= 'z') s[i] = static_cast<char>(s[i] - 'a' + 'A');
        out = CString(s);
    }
    return out;
}

namespace {

// A double-byte character the printers' resident fonts lack: the vendor
// rows and the user-defined area.
bool IsVendorLead(unsigned char lead) { return lead == 0x87 || lead == 0xED || lead == 0xEE || lead >= 0xF0; }

}  // namespace

BOOL CStringEdit::IsAcceptable(const CString& text) const {
    if (m_check != STREDIT_CHECK_TEXT && m_check != STREDIT_CHECK_PRINTER) return TRUE;
    const bool multi = m_hWnd && (GetStyle() & ES_MULTILINE);
    const std::string& s = text.str();
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        size_t n = sj::CharLength(s, i);
        if (n == 1) {
            bool lineChar = c == '\r' || c == '\n' || c == '\t';
            if (c < 0x20 ? !(multi && lineChar) : (c == 0x7F || (c >= 0x80 && !sj::IsKanaByte(c))))
                return FALSE;
        } else {
            std::string utf8;
            if (n != 2 || !sj::Convert(sj::Encoding::Cp932, sj::Encoding::Utf8, s.substr(i, n), utf8))
                return FALSE;
            if (m_check == STREDIT_CHECK_PRINTER && IsVendorLead(c)) return FALSE;
        }
        i += n;
    }
    return TRUE;
}

void CStringEdit::Insert(const CString& typed) {
    CString text = Convert(typed);
    if (!IsAcceptable(text)) {
        MessageBeep(0);
        return;
    }
    ReplaceSel(text, TRUE);
}

void CStringEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
    auto ch = static_cast<unsigned char>(nChar & 0xFF);
    if (m_lead != 0) {  // the trail byte completes the character
        char pair[2] = {static_cast<char>(m_lead), static_cast<char>(ch)};
        m_lead = 0;
        Insert(CString(pair, 2));
        return;
    }
    if (ch == kCtrlV) {
        SendMessage(WM_PASTE);
        return;
    }
    if (ch < 0x20 || (GetStyle() & ES_READONLY)) {
        CEdit::OnChar(nChar, nRepCnt, nFlags);
        return;
    }
    if (sj::IsLeadByte(ch)) {
        m_lead = ch;
        return;
    }
    Insert(CString(static_cast<char>(ch)));
}

LRESULT CStringEdit::OnPaste(WPARAM, LPARAM) {
    if (GetStyle() & ES_READONLY) return 0;
    CString text = qivcommon::ClipboardText(m_hWnd);
    if (!(GetStyle() & ES_MULTILINE)) text = FirstLine(text);
    if (!text.IsEmpty()) Insert(text);
    return 0;
}

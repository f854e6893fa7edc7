// The spin control of the number fields: the buddy's text is the value, in
// whole steps of the field's decimals.
#include "spinctrl.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "numedit.h"

namespace {

// More digits than a 32-bit scaled value can hold are no value of a field.
constexpr int kMaxDigits = 10;

std::string Trimmed(const std::string& s) {
    size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

}  // namespace

IMPLEMENT_DYNAMIC(CSpinCustomCtrl, CSpinButtonCtrl)

BEGIN_MESSAGE_MAP(CSpinCustomCtrl, CSpinButtonCtrl)
    ON_NOTIFY_REFLECT(UDN_DELTAPOS, OnDeltapos)
END_MESSAGE_MAP()

CSpinCustomCtrl::CSpinCustomCtrl(int decimals) : m_decimals(std::max(decimals, 0)) {}

// The control steps its buddy itself: the up-down control must not write
// its own position there.
void CSpinCustomCtrl::PreSubclassWindow() {
    ModifyStyle(UDS_SETBUDDYINT, 0);
    CSpinButtonCtrl::PreSubclassWindow();
}

BOOL CSpinCustomCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    if (!CSpinButtonCtrl::Create(dwStyle & ~static_cast<DWORD>(UDS_SETBUDDYINT), rect, pParentWnd, nID))
        return FALSE;
    SetRange32(m_low, m_high);
    return TRUE;
}

void CSpinCustomCtrl::SetDec(int count) {
    m_decimals = std::clamp(count, 0, kMaxDigits - 1);
    PassDecimalsToBuddy();
}

void CSpinCustomCtrl::SetRange(int low, int high) {
    if (low > high) std::swap(low, high);
    m_low = low;
    m_high = high;
    // The up-down control counts upwards over the same range, so that the
    // up arrow reports a positive step.
    if (m_hWnd) SetRange32(low, high);
}

void CSpinCustomCtrl::GetRange(int& low, int& high) const {
    low = m_low;
    high = m_high;
}

void CSpinCustomCtrl::Set2num(int flag) { m_step = flag ? 2 : 1; }

CNumberEdit* CSpinCustomCtrl::BuddyEdit() const {
    if (!m_hWnd) return nullptr;
    auto buddy = reinterpret_cast<HWND>(SendMessage(UDM_GETBUDDY));
    return dynamic_cast<CNumberEdit*>(CWnd::FromHandlePermanent(buddy));
}

void CSpinCustomCtrl::PassDecimalsToBuddy() {
    if (CNumberEdit* edit = BuddyEdit()) edit->SetDecimals(m_decimals);
}

int CSpinCustomCtrl::Parse(const CString& text, int& value) const {
    std::string s = Trimmed(text.str());
    if (CNumberEdit* edit = BuddyEdit()) {
        const std::string& unit = edit->GetUnit().str();
        if (!unit.empty() && s.size() >= unit.size() && s.compare(s.size() - unit.size(), unit.size(), unit) == 0)
            s = Trimmed(s.substr(0, s.size() - unit.size()));
    }
    if (s.empty()) return NUMCHECK_EMPTY;
    size_t i = 0;
    bool negative = s[0] == '-';
    if (negative) ++i;
    std::string whole, fraction;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) whole += s[i];
    if (i < s.size() && s[i] == '.')
        for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) fraction += s[i];
    if (i != s.size() || (whole.empty() && fraction.empty())) return NUMCHECK_BAD;
    if (static_cast<int>(fraction.size()) > m_decimals) return NUMCHECK_BAD;
    fraction.append(static_cast<size_t>(m_decimals) - fraction.size(), '0');
    std::string digits = whole + fraction;
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    if (static_cast<int>(digits.size()) > kMaxDigits) return NUMCHECK_BAD;
    long long v = digits.empty() ? 0 : std::strtoll(digits.c_str(), nullptr, 10);
    if (negative) v = -v;
    if (v < INT32_MIN || v > INT32_MAX) return NUMCHECK_BAD;
    value = static_cast<int>(v);
    return NUMCHECK_OK;
}

BOOL CSpinCustomCtrl::GetValue(int& value) const {
    CWnd* buddy = m_hWnd ? GetBuddy() : nullptr;
    if (!buddy) return FALSE;
    CString text;
    buddy->GetWindowText(text);
    return Parse(text, value) == NUMCHECK_OK;
}

int CSpinCustomCtrl::NumCheck() const {
    CWnd* buddy = m_hWnd ? GetBuddy() : nullptr;
    if (!buddy) return NUMCHECK_BAD;
    CString text;
    buddy->GetWindowText(text);
    int value = 0;
    int result = Parse(text, value);
    if (result != NUMCHECK_OK) return result;
    return value >= m_low && value <= m_high ? NUMCHECK_OK : NUMCHECK_BAD;
}

CString CSpinCustomCtrl::FormatValue(int value) const {
    long long v = value < 0 ? -static_cast<long long>(value) : value;
    long long scale = 1;
    for (int i = 0; i < m_decimals; ++i) scale *= 10;
    std::string text = value < 0 ? "-" : "";
    text += std::to_string(v / scale);
    if (m_decimals > 0) {
        std::string fraction = std::to_string(v % scale + scale);  // "1" and the padded decimals
        text += '.';
        text.append(fraction, 1, std::string::npos);
    }
    return CString(text);
}

void CSpinCustomCtrl::SetValue(int value) {
    CWnd* buddy = m_hWnd ? GetBuddy() : nullptr;
    if (!buddy) return;
    CString text = FormatValue(value);
    if (CNumberEdit* edit = BuddyEdit()) text += edit->GetUnit();
    buddy->SetWindowText(text);
}

void CSpinCustomCtrl::OnDeltapos(NMHDR* pNMHDR, LRESULT* pResult) {
    auto* nm = reinterpret_cast<NMUPDOWN*>(pNMHDR);
    *pResult = 1;  // the buddy is stepped here; the control's position stays
    CWnd* buddy = GetBuddy();
    if (!buddy || !buddy->IsWindowEnabled()) return;
    CString text;
    buddy->GetWindowText(text);
    int value = 0;
    int parsed = Parse(text, value);
    if (parsed == NUMCHECK_EMPTY) {
        // An empty field starts from its fallback number, else shows the low end.
        if (m_strDefault.IsEmpty() || Parse(m_strDefault, value) != NUMCHECK_OK) {
            SetValue(m_low);
            return;
        }
    } else if (parsed == NUMCHECK_BAD) {
        MessageBeep(0);  // nothing to step from: the text stays for the user to mend
        return;
    }
    long long next = value;
    if (value < m_low)
        next = m_low;
    else if (value > m_high)
        next = m_high;
    else
        next += static_cast<long long>(nm->iDelta > 0 ? m_step : -m_step);
    SetValue(static_cast<int>(std::clamp<long long>(next, m_low, m_high)));
}

// Dialog data exchange: moving values between controls and members, and the
// checks that keep a dialog open with the focus on the faulty control.
#include <strings.h>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "plat/dialog.h"
#include "plat/msgseam.h"
#include "plat/resource.h"
#include "windows/windowtexts.h"
#include "windows/wnd_internal.h"

namespace {

// Asks for the length first, since the buffer needs room for the terminator that GetWindowText
// writes. The reported length may exceed what is copied, so the string is cut back to the returned
// count; a result of 0 gives an empty string.
std::string Text(HWND h) {
    int n = GetWindowTextLength(h);
    std::string s(static_cast<size_t>(n) + 1, '\0');
    int got = GetWindowText(h, s.data(), n + 1);
    s.resize(static_cast<size_t>(got > 0 ? got : 0));
    return s;
}

// Strips only spaces and tabs. For a text of nothing but blanks the two indexes meet and the
// result is empty, which both parsers below reject.
std::string Trimmed(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t')) --b;
    return s.substr(a, b - a);
}

// A whole integer with optional blanks around it; false for anything else.
bool ParseLong(const std::string& text, long long& out, bool allowSign) {
    std::string t = Trimmed(text);
    if (t.empty()) return false;
    // Only a minus is refused for unsigned targets, so "+5" still parses as 5 while "-0" fails.
    if (!allowSign && t[0] == '-') return false;
    // strtoll sets errno on overflow but never clears it, so an old ERANGE would otherwise reject
    // a good number.
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(t.c_str(), &end, 10);
    // The end pointer must reach the terminator: "12a" stops at the "a" and fails as a whole
    // instead of yielding 12. On failure out keeps its former value.
    if (errno == ERANGE || !end || *end != '\0' || end == t.c_str()) return false;
    out = v;
    return true;
}

// Same scheme as ParseLong, with the syntax strtod takes, so "1e3" gives 1000 and "1e999" fails
// with ERANGE. strtod also reads "nan" and "inf"; a NaN gets through here and is stopped only
// where a range check follows.
bool ParseDouble(const std::string& text, double& out) {
    std::string t = Trimmed(text);
    if (t.empty()) return false;
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(t.c_str(), &end);
    if (errno == ERANGE || !end || *end != '\0' || end == t.c_str()) return false;
    out = v;
    return true;
}

// A box of the window layer's own texts, with its number for the seam.
void Tell(CDataExchange* pDX, UINT id, const std::vector<plat::msgseam::Arg>& args) {
    std::string format;
    plat::res::LoadStringEntry(id, format);
    plat::msgseam::Request r;
    r.number = id;
    r.text = plat::msgseam::FormatText(format, args);
    r.caption = plat::msgseam::AppTitle();
    r.style = MB_OK | MB_ICONEXCLAMATION;
    for (const auto& a : args) r.args.push_back(a.AsText());
    r.owner = pDX && pDX->m_pDlgWnd ? pDX->m_pDlgWnd->m_hWnd : nullptr;
    plat::msgseam::Message(r);
}

// Shared body of the integer DDX_Text overloads. A control that is not found leaves the member
// untouched and is no error. lo and hi are the limits of T, not of the dialog field; narrower
// limits are the job of the DDV functions.
template <class T>
void IntExchange(CDataExchange* pDX, int nIDC, T& value, long long lo, long long hi, bool isSigned) {
    HWND h = pDX->PrepareEditCtrl(nIDC);
    if (!h) return;
    if (pDX->m_bSaveAndValidate) {
        long long v = 0;
        // The check runs on the long long before the cast, so 40000 for a short is refused instead
        // of wrapping to -25536.
        if (!ParseLong(Text(h), v, isSigned) || v < lo || v > hi) {
            Tell(pDX, IDS_WND_PARSE_INT, {});
            pDX->Fail();
        }
        // Reached only with a valid number, because Fail throws. After a bad entry the member
        // still holds its old value.
        value = static_cast<T>(v);
    } else {
        char buf[32];
        // Widening first lets one format serve each type, and makes a BYTE of 65 appear as "65"
        // rather than as a character.
        if (isSigned)
            std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(value));
        else
            std::snprintf(buf, sizeof buf, "%llu", static_cast<unsigned long long>(value));
        AfxSetWindowText(h, buf);
    }
}

template <class T>
void RealExchange(CDataExchange* pDX, int nIDC, T& value, int digits) {
    HWND h = pDX->PrepareEditCtrl(nIDC);
    if (!h) return;
    if (pDX->m_bSaveAndValidate) {
        double v = 0;
        if (!ParseDouble(Text(h), v)) {
            Tell(pDX, IDS_WND_PARSE_REAL, {});
            pDX->Fail();
        }
        value = static_cast<T>(v);
    } else {
        char buf[64];
        // digits is FLT_DIG or DBL_DIG, the decimal digits the type can hold reliably. With 6
        // digits a float 0.1 shows as "0.1", not as 0.100000001.
        std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(value));
        AfxSetWindowText(h, buf);
    }
}

// Both limits are inclusive, and the check does nothing while values are being loaded into the
// controls. It tests the member, which the preceding DDX call has already overwritten, so a value
// out of range stays in the member after the failure.
template <class T>
void CheckRange(CDataExchange* pDX, T value, T lo, T hi, bool isSigned) {
    if (!pDX->m_bSaveAndValidate || (value >= lo && value <= hi)) return;
    if (isSigned)
        Tell(pDX, IDS_WND_PARSE_INT_RANGE, {static_cast<long long>(lo), static_cast<long long>(hi)});
    else
        Tell(pDX, IDS_WND_PARSE_UINT_RANGE,
             {static_cast<unsigned long long>(lo), static_cast<unsigned long long>(hi)});
    pDX->Fail();
}

// Window class names are case-insensitive, hence strcasecmp. If GetClassName fails, the zeroed
// buffer compares as an empty name.
bool ClassIs(HWND h, const char* name) {
    char cls[64] = {};
    GetClassName(h, cls, sizeof cls);
    return strcasecmp(cls, name) == 0;
}

}  // namespace

// --- CDataExchange --------------------------------------------------------------------------------

HWND CDataExchange::PrepareCtrl(int nIDC) {
    HWND h = m_pDlgWnd ? ::GetDlgItem(m_pDlgWnd->m_hWnd, nIDC) : nullptr;
    // Recorded even when the control is not found, so that a later Fail or DDV_MaxChars cannot act
    // on the control of an earlier exchange.
    m_hWndLastControl = h;
    m_idLastControl = nIDC;
    m_bEditLastControl = FALSE;
    return h;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC) {
    HWND h = PrepareCtrl(nIDC);
    // Must come after PrepareCtrl, which resets the flag to FALSE.
    m_bEditLastControl = h && ClassIs(h, "Edit");
    return h;
}

// Never returns: the exception unwinds through DoDataExchange to UpdateData, and the exchanges
// after the faulty one do not run. Focus goes to the control prepared last, which is why a DDV
// call has to follow directly after the DDX call of its control.
void CDataExchange::Fail() {
    if (m_hWndLastControl && IsWindow(m_hWndLastControl)) {
        SetFocus(m_hWndLastControl);
        // The range 0 to -1 selects the whole text, so that typing replaces the faulty entry.
        if (m_bEditLastControl) SendMessage(m_hWndLastControl, EM_SETSEL, 0, -1);
    }
    AfxThrowUserException();
}

// Runs DoDataExchange in the given direction and turns the exception from Fail into FALSE. Nothing
// is rolled back: members stored before the faulty control keep their new values. Exceptions of
// other types pass through to the caller.
BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange dx(this, bSaveAndValidate);
    try {
        DoDataExchange(&dx);
    } catch (CUserException* e) {
        // The exception is thrown as a pointer, so the handler has to dispose of it.
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

void AfxSetWindowText(HWND hWndCtrl, LPCTSTR lpszNew) {
    if (!hWndCtrl) return;
    std::string want = lpszNew ? lpszNew : "";
    // An identical text is not set again, which spares the control a repaint and an edit control
    // its change notification. A null text counts as empty.
    if (Text(hWndCtrl) != want) SetWindowText(hWndCtrl, want.c_str());
}

// --- DDX ----------------------------------------------------------------------------------------------

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
    HWND h = pDX->PrepareEditCtrl(nIDC);
    if (!h) return;
    if (pDX->m_bSaveAndValidate) {
        std::string t = Text(h);
        value = CString(t.data(), static_cast<int>(t.size()));
    } else {
        AfxSetWindowText(h, value);
    }
}

// nMaxLen is the buffer size including the terminator: with 10, at most 9 characters are stored
// and a longer text is cut without a message.
void DDX_Text(CDataExchange* pDX, int nIDC, LPTSTR value, int nMaxLen) {
    HWND h = pDX->PrepareEditCtrl(nIDC);
    if (!h || !value || nMaxLen <= 0) return;
    if (pDX->m_bSaveAndValidate)
        GetWindowText(h, value, nMaxLen);
    else
        AfxSetWindowText(h, value);
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value) {
    IntExchange(pDX, nIDC, value, INT_MIN, INT_MAX, true);
}
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value) {
    IntExchange(pDX, nIDC, value, 0, UINT_MAX, false);
}
void DDX_Text(CDataExchange* pDX, int nIDC, long& value) {
    IntExchange(pDX, nIDC, value, LONG_MIN, LONG_MAX, true);
}
void DDX_Text(CDataExchange* pDX, int nIDC, short& value) {
    IntExchange(pDX, nIDC, value, SHRT_MIN, SHRT_MAX, true);
}
void DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value) { IntExchange(pDX, nIDC, value, 0, 255, false); }
void DDX_Text(CDataExchange* pDX, int nIDC, float& value) { RealExchange(pDX, nIDC, value, FLT_DIG); }
void DDX_Text(CDataExchange* pDX, int nIDC, double& value) { RealExchange(pDX, nIDC, value, DBL_DIG); }

void DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
    HWND h = pDX->PrepareCtrl(nIDC);
    if (!h) return;
    if (pDX->m_bSaveAndValidate)
        value = static_cast<int>(SendMessage(h, BM_GETCHECK, 0, 0));
    else
        SendMessage(h, BM_SETCHECK, static_cast<WPARAM>(value < 0 || value > 2 ? 0 : value), 0);
}

// nIDC names the first button of a group, and value is the zero-based position of the checked one,
// or -1 if none is checked. Loading a value that matches no position clears the whole group.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value) {
    HWND first = pDX->PrepareCtrl(nIDC);
    if (!first) return;
    if (pDX->m_bSaveAndValidate) value = -1;
    int index = 0;
    for (HWND h = first; h; h = GetWindow(h, GW_HWNDNEXT)) {
        // The next sibling with WS_GROUP starts another group. The first control is exempt, as it
        // normally carries that style itself.
        if (h != first && (GetWindowLong(h, GWL_STYLE) & WS_GROUP)) break;
        // Other controls between the buttons are passed over without using up an index: in radio,
        // label, radio the last one has index 1.
        if (!(SendMessage(h, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON)) continue;
        if (pDX->m_bSaveAndValidate) {
            if (SendMessage(h, BM_GETCHECK, 0, 0) == BST_CHECKED) value = index;
        } else {
            SendMessage(h, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
        }
        ++index;
    }
}

// The index is -1 in both directions for "no selection": CB_GETCURSEL returns CB_ERR, which is -1,
// and CB_SETCURSEL with -1 clears the selection.
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index) {
    HWND h = pDX->PrepareCtrl(nIDC);
    if (!h) return;
    if (pDX->m_bSaveAndValidate)
        index = static_cast<int>(SendMessage(h, CB_GETCURSEL, 0, 0));
    else
        SendMessage(h, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value) {
    HWND h = pDX->PrepareCtrl(nIDC);
    if (!h) return;
    if (pDX->m_bSaveAndValidate) {
        std::string t = Text(h);
        value = CString(t.data(), static_cast<int>(t.size()));
        return;
    }
    // CB_SELECTSTRING matches by prefix and ignores case, so "Red" may pick an entry "Redwood"; -1
    // starts the search at the top of the list. Without a match the value goes into the control's
    // own text instead.
    if (SendMessage(h, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.c_str())) ==
        CB_ERR)
        SetWindowText(h, value);
}

void DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value) {
    HWND h = pDX->PrepareCtrl(nIDC);
    if (!h) return;
    if (pDX->m_bSaveAndValidate) {
        std::string t = Text(h);
        value = CString(t.data(), static_cast<int>(t.size()));
        return;
    }
    // Unlike DDX_CBString, the whole entry has to match, though case is still ignored. The message
    // only finds the index, so the selection is a separate step.
    LRESULT i =
        SendMessage(h, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.c_str()));
    if (i == CB_ERR)
        SetWindowText(h, value);
    else
        SendMessage(h, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
}

void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index) {
    HWND h = pDX->PrepareCtrl(nIDC);
    if (!h) return;
    if (pDX->m_bSaveAndValidate)
        index = static_cast<int>(SendMessage(h, LB_GETCURSEL, 0, 0));
    else
        SendMessage(h, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value) {
    HWND h = pDX->PrepareCtrl(nIDC);
    if (!h) return;
    if (pDX->m_bSaveAndValidate) {
        LRESULT i = SendMessage(h, LB_GETCURSEL, 0, 0);
        // Emptied first, so a list without a selection yields an empty string and not the old
        // value.
        value.Empty();
        if (i != LB_ERR) {
            LRESULT n = SendMessage(h, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0);
            // LB_GETTEXTLEN does not count the terminator that LB_GETTEXT writes, hence the extra
            // byte.
            std::string buf(static_cast<size_t>(n > 0 ? n : 0) + 1, '\0');
            SendMessage(h, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buf.data()));
            value = CString(buf.c_str());
        }
        return;
    }
    // Prefix search from the top, ignoring case. If nothing matches, the current selection stays
    // as it is.
    SendMessage(h, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.c_str()));
}

void DDX_LBStringExact(CDataExchange* pDX, int nIDC, CString& value) {
    // Reading the selected entry is the same for both variants; DDX_LBString prepares the control
    // itself.
    if (pDX->m_bSaveAndValidate) return DDX_LBString(pDX, nIDC, value);
    HWND h = pDX->PrepareCtrl(nIDC);
    if (!h) return;
    LRESULT i =
        SendMessage(h, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.c_str()));
    // No match clears the selection here, whereas DDX_LBString leaves it alone.
    SendMessage(h, LB_SETCURSEL, static_cast<WPARAM>(i == LB_ERR ? -1 : i), 0);
}

void DDX_Scroll(CDataExchange* pDX, int nIDC, int& value) {
    HWND h = pDX->PrepareCtrl(nIDC);
    if (!h) return;
    if (pDX->m_bSaveAndValidate)
        value = GetScrollPos(h, SB_CTL);
    else
        SetScrollPos(h, SB_CTL, value, TRUE);
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    // UpdateData runs this on every exchange, in both directions, but a control window can be
    // attached only once; later calls find the handle set and return.
    if (rControl.m_hWnd) return;
    HWND h = pDX->PrepareCtrl(nIDC);
    if (h) rControl.SubclassWindow(h);
}

// --- DDV ----------------------------------------------------------------------------------------------

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars) {
    if (pDX->m_bSaveAndValidate) {
        if (value.GetLength() > nChars) {
            Tell(pDX, IDS_WND_PARSE_STRING_SIZE, {nChars});
            pDX->Fail();
        }
        return;
    }
    HWND h = pDX->m_hWndLastControl;
    if (!h) return;
    if (pDX->m_bEditLastControl)
        SendMessage(h, EM_LIMITTEXT, static_cast<WPARAM>(nChars), 0);
    else if (ClassIs(h, "ComboBox"))
        SendMessage(h, CB_LIMITTEXT, static_cast<WPARAM>(nChars), 0);
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal) {
    CheckRange(pDX, value, minVal, maxVal, true);
}
void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal) {
    CheckRange(pDX, value, minVal, maxVal, false);
}
void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal) {
    CheckRange(pDX, value, minVal, maxVal, true);
}
void DDV_MinMaxDWord(CDataExchange* pDX, DWORD value, DWORD minVal, DWORD maxVal) {
    CheckRange(pDX, value, minVal, maxVal, false);
}
void DDV_MinMaxShort(CDataExchange* pDX, short value, short minVal, short maxVal) {
    CheckRange(pDX, value, minVal, maxVal, true);
}
void DDV_MinMaxByte(CDataExchange* pDX, BYTE value, BYTE minVal, BYTE maxVal) {
    CheckRange(pDX, value, minVal, maxVal, false);
}

namespace {
// Real counterpart of CheckRange. A NaN fails both comparisons and is therefore reported as out of
// range. The limits are formatted here with the digits of the member's type, so a float limit of
// 0.1 reads "0.1" in the message even after widening to double.
void RealRange(CDataExchange* pDX, double value, double lo, double hi, int digits) {
    if (!pDX->m_bSaveAndValidate || (value >= lo && value <= hi)) return;
    char a[64], b[64];
    std::snprintf(a, sizeof a, "%.*g", digits, lo);
    std::snprintf(b, sizeof b, "%.*g", digits, hi);
    Tell(pDX, IDS_WND_PARSE_REAL_RANGE, {std::string(a), std::string(b)});
    pDX->Fail();
}
}  // namespace

void DDV_MinMaxFloat(CDataExchange* pDX, float const& value, float minVal, float maxVal) {
    RealRange(pDX, value, minVal, maxVal, FLT_DIG);
}
void DDV_MinMaxDouble(CDataExchange* pDX, double const& value, double minVal, double maxVal) {
    RealRange(pDX, value, minVal, maxVal, DBL_DIG);
}

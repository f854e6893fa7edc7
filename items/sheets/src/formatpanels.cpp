// The date, hyphen and string format panels.
#include "formatpanels.h"

#include <string>
#include <string_view>

#include "cmnmessage.h"
#include "cmnname.h"
#include "dlgctl.h"
#include "plat/sjis.h"

namespace {

struct SeparatorRow {
    const char* name;  // UTF-8
    const char* after[3];  // after the year, the month and the day (UTF-8)
    int kind;              // 1: characters that name the parts
};

const SeparatorRow kSeparators[] = {
    {".", {".", ".", "."}, 0},
    {"/", {"/", "/", "/"}, 0},
    {"-", {"-", "-", "-"}, 0},
    {"年月日", {"年", "月", "日"}, 1},
};

// The order in which a sample names the date parts.
enum Order { YMD = 1, YDM, MDY, MYD, DMY, DYM };

struct SampleRow {
    const char* format;  // three %s, each after a date part
    int order;
};

const SampleRow kSamples[] = {
    {"YY%sMM%sDD%s", YMD},          {"YY%sMMM%sDD%s", YMD},           {"YY%sMMMM%sDD%s", YMD},
    {"YY%sMM%sDD%s(SS)", YMD},      {"YY%sMMM%sDD%s(WWW)", YMD},      {"YY%sMMMM%sDD%s(WWWW)", YMD},
    {"YYYY%sMM%sDD%s", YMD},        {"YYYY%sMMM%sDD%s", YMD},         {"YYYY%sMMMM%sDD%s", YMD},
    {"YYYY%sMM%sDD%s(SS)", YMD},    {"YYYY%sMMM%sDD%s(WWW)", YMD},    {"YYYY%sMMMM%sDD%s(WWWW)", YMD},
    {"GGGG ZZ%sMM%sDD%s", YMD},     {"G ZZ%sMM%sDD%s", YMD},          {"ZZ%sMM%sDD%s", YMD},
    {"GGGG ZZ%sMM%sDD%s(SS)", YMD}, {"G ZZ%sMM%sDD%s(SS)", YMD},      {"ZZ%sMM%sDD%s(SS)", YMD},
    {"MM%sDD%sYY%s", MDY},          {"MM%sDD%sYYYY%s", MDY},          {"MMM%sDD%sYY%s", MDY},
    {"MMM%sDD%sYYYY%s", MDY},       {"MMMM%sDD%sYY%s", MDY},          {"MMMM%sDD%sYYYY%s", MDY},
};

constexpr int kSeparatorCount = static_cast<int>(sizeof kSeparators / sizeof kSeparators[0]);
constexpr int kSampleCount = static_cast<int>(sizeof kSamples / sizeof kSamples[0]);

CString Sjis(const char* utf8) { return CString(plat::sjis::FromUtf8Lossy(utf8).c_str()); }

// The date parts (0 year, 1 month, 2 day) in the order a sample names them.
bool PartsInOrder(int order, int parts[3]) {
    static const int kParts[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 2, 0}, {1, 0, 2}, {2, 1, 0}, {2, 0, 1}};
    if (order < 1 || order > 6) return false;
    for (int i = 0; i < 3; ++i) parts[i] = kParts[order - 1][i];
    return true;
}

// The format with each %s replaced by the next text.
CString Fill(const char* format, const CString texts[3]) {
    std::string out;
    int next = 0;
    for (const char* p = format; *p; ++p) {
        if (p[0] == '%' && p[1] == 's' && next < 3) {
            out += static_cast<LPCSTR>(texts[next++]);
            ++p;
        } else {
            out += *p;
        }
    }
    return CString(out.c_str());
}

}  // namespace

// --- date panel -----------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(DateFormatPanel, CCtlWnd)
    ON_CBN_SELCHANGE(IDC_PANEL_SAMPLE, OnSelchangeSample)
    ON_CBN_SELCHANGE(IDC_PANEL_SEPARATOR, OnSelchangeSeparator)
    ON_EN_KILLFOCUS(IDC_PANEL_STRING, OnKillfocusString)
END_MESSAGE_MAP()

DateFormatPanel::DateFormatPanel(CWnd* parent) : CCtlWnd(IDD_PANEL_DATE, parent) {}

int DateFormatPanel::SeparatorCount() { return kSeparatorCount; }

int DateFormatPanel::SampleCount() { return kSampleCount; }

CString DateFormatPanel::SeparatorName(int separator) {
    if (separator < 0 || separator >= kSeparatorCount) return CString();
    return Sjis(kSeparators[separator].name);
}

CString DateFormatPanel::SampleText(int row, int separator) {
    if (row < 0 || row >= kSampleCount || separator < 0 || separator >= kSeparatorCount) return CString();
    int parts[3];
    if (!PartsInOrder(kSamples[row].order, parts)) return CString();
    const SeparatorRow& sep = kSeparators[separator];
    CString after[3] = {Sjis(sep.after[0]), Sjis(sep.after[1]), Sjis(sep.after[2])};
    // The part named last ends the text: no separator follows it.
    if (sep.kind == 0) after[parts[2]].Empty();
    else MyTrim(MYTRIM_RIGHT, after[parts[2]]);
    const CString inOrder[3] = {after[parts[0]], after[parts[1]], after[parts[2]]};
    return Fill(kSamples[row].format, inOrder);
}

int DateFormatPanel::MatchFormat(const CString& text, int& separator, int& sample) {
    separator = -1;
    sample = -1;
    const std::string_view s(text, static_cast<size_t>(text.GetLength()));
    for (int i = 0; i < kSeparatorCount && separator < 0; ++i) {
        for (const char* part : kSeparators[i].after) {
            const std::string sep = plat::sjis::FromUtf8Lossy(part);
            if (plat::sjis::FindString(s, sep) != std::string_view::npos) {
                separator = i;
                break;
            }
        }
    }
    if (separator < 0) return 0;
    for (int row = 0; row < kSampleCount && sample < 0; ++row)
        if (SampleText(row, separator) == text) sample = row;
    for (int row = 0; row < kSampleCount && sample < 0; ++row)
        if (SampleText(row, separator).Find(text) == 0) sample = row;
    return sample >= 0 ? 1 : 0;
}

CString DateFormatPanel::Capitalised(const CString& text) {
    std::string s(text, static_cast<size_t>(text.GetLength()));
    for (size_t i = 0; i < s.size(); i = plat::sjis::NextChar(s, i)) {
        const char c = s[i];
        if (plat::sjis::CharLength(s, i) == 1 && std::string_view("dgmswyz").find(c) != std::string_view::npos)
            s[i] = static_cast<char>(c - 'a' + 'A');
    }
    return CString(s.c_str());
}

void DateFormatPanel::SetEditLimit(int bytes) {
    m_editLimit = bytes;
    if (m_hWnd)
        if (CEdit* edit = DlgCtl<CEdit>(this, IDC_PANEL_STRING)) edit->LimitText(bytes);
}

BOOL DateFormatPanel::OnInitDialog() {
    CCtlWnd::OnInitDialog();
    for (int i = 0; i < kSeparatorCount; ++i) m_sepCombo.AddString(SeparatorName(i));
    FillSamples(0);
    m_sepCombo.SetCurSel(0);
    m_sampleCombo.SetCurSel(0);
    SetEditLimit(m_editLimit);
    // A date item's own format has no all-zero suppression.
    if (m_itemType == ITEMTYPE_DATE)
        if (CWnd* box = GetDlgItem(IDC_PANEL_ALLZERO)) {
            box->ShowWindow(SW_HIDE);
            box->EnableWindow(FALSE);
        }
    return TRUE;
}

void DateFormatPanel::DoDataExchange(CDataExchange* pDX) {
    CCtlWnd::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PANEL_SEPARATOR, m_sepCombo);
    DDX_Control(pDX, IDC_PANEL_SAMPLE, m_sampleCombo);
    DDX_Check(pDX, IDC_PANEL_ZEROSUP, m_zeroSup);
    DDX_Text(pDX, IDC_PANEL_STRING, m_string);
    DDX_Check(pDX, IDC_PANEL_ALLZERO, m_allZeroSup);
}

void DateFormatPanel::FillSamples(int separator) {
    m_sampleCombo.ResetContent();
    for (int row = 0; row < kSampleCount; ++row) m_sampleCombo.AddString(SampleText(row, separator));
}

void DateFormatPanel::SelectMatch(const CString& text) {
    int separator = -1, sample = -1;
    MatchFormat(text, separator, sample);
    if (separator < 0) return;
    m_sepCombo.SetCurSel(separator);
    FillSamples(separator);
    m_sampleCombo.SetCurSel(sample >= 0 ? sample : 0);
}

int DateFormatPanel::ToDisp() {
    if (!m_hWnd) return 1;
    SelectMatch(m_dateStr);
    m_string = m_dateStr;
    m_zeroSup = (m_dateAtr & DATEATR_ZEROSUP) ? 1 : 0;
    m_allZeroSup = (m_dateAtr & DATEATR_ALLZERO) ? 1 : 0;
    UpdateData(FALSE);
    return 1;
}

int DateFormatPanel::ToData() {
    if (!m_hWnd) return 1;
    UpdateData(TRUE);
    MyTrim(MYTRIM_RIGHT, m_string);
    m_dateStr = m_string;
    m_dateAtr = static_cast<WORD>((m_dateAtr & ~(DATEATR_ZEROSUP | DATEATR_ALLZERO)) |
                                  (m_zeroSup ? DATEATR_ZEROSUP : 0) | (m_allZeroSup ? DATEATR_ALLZERO : 0));
    return 1;
}

int DateFormatPanel::Check() {
    UpdateData(TRUE);
    MyTrim(MYTRIM_RIGHT, m_string);
    if (!m_string.IsEmpty()) return 0;
    if (CWnd* edit = GetDlgItem(IDC_PANEL_STRING)) GotoDlgCtrl(edit);
    frMessageBox(2701, 0);
    return 2701;
}

void DateFormatPanel::OnSelchangeSample() {
    UpdateData(TRUE);
    const int sample = m_sampleCombo.GetCurSel();
    if (sample < 0) return;
    m_sampleCombo.GetLBText(sample, m_string);
    UpdateData(FALSE);
}

void DateFormatPanel::OnSelchangeSeparator() {
    UpdateData(TRUE);
    const int previous = m_sampleCombo.GetCurSel();
    int oldSeparator = -1, sample = -1;
    const int matched = MatchFormat(m_string, oldSeparator, sample);
    const int separator = m_sepCombo.GetCurSel();
    if (separator < 0) return;
    FillSamples(separator);
    m_sampleCombo.SetCurSel(matched ? sample : previous);
    // A string that is one of the samples follows the new separator.
    if (matched) m_string = SampleText(sample, separator);
    UpdateData(FALSE);
}

void DateFormatPanel::OnKillfocusString() {
    UpdateData(TRUE);
    m_string = Capitalised(m_string);
    UpdateData(FALSE);
    SelectMatch(m_string);
}

// --- hyphen panel ---------------------------------------------------------------------------

HyphenFormatPanel::HyphenFormatPanel(CWnd* parent) : CCtlWnd(IDD_PANEL_HYPHEN, parent) {}

void HyphenFormatPanel::DoDataExchange(CDataExchange* pDX) {
    CCtlWnd::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_PANEL_HYPHEN, m_display);
}

int HyphenFormatPanel::ToDisp() {
    m_display = (m_postAtr & POSTATR_HYPHEN) ? 0 : 1;
    if (m_hWnd) UpdateData(FALSE);
    return 1;
}

int HyphenFormatPanel::ToData() {
    if (m_hWnd) UpdateData(TRUE);
    m_postAtr = static_cast<BYTE>((m_postAtr & ~(POSTATR_HYPHEN | POSTATR_BLANK)) |
                                  (m_display == 1 ? POSTATR_BLANK : POSTATR_HYPHEN));
    return 1;
}

// --- string panel ---------------------------------------------------------------------------

StringFormatPanel::StringFormatPanel(CWnd* parent) : CCtlWnd(IDD_PANEL_STRING, parent) {}

BOOL StringFormatPanel::OnInitDialog() {
    CCtlWnd::OnInitDialog();
    if (CEdit* edit = DlgCtl<CEdit>(this, IDC_PANEL_STRING)) edit->LimitText(999);
    return TRUE;
}

void StringFormatPanel::DoDataExchange(CDataExchange* pDX) {
    CCtlWnd::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_PANEL_STRING, m_string);
    DDX_Check(pDX, IDC_PANEL_ZEROSUP, m_zeroSup);
}

int StringFormatPanel::ToDisp() {
    m_string = m_stored;
    m_zeroSup = (m_attribute & DATEATR_ZEROSUP) ? 1 : 0;
    if (m_hWnd) UpdateData(FALSE);
    return 1;
}

int StringFormatPanel::ToData() {
    if (m_hWnd) UpdateData(TRUE);
    MyTrim(MYTRIM_RIGHT, m_string);
    m_stored = m_string;
    m_attribute = static_cast<WORD>((m_attribute & ~DATEATR_ZEROSUP) | (m_zeroSup ? DATEATR_ZEROSUP : 0));
    return 1;
}

int StringFormatPanel::Check() {
    if (m_hWnd) UpdateData(TRUE);
    MyTrim(MYTRIM_RIGHT, m_string);
    if (!m_string.IsEmpty()) return 0;
    if (CWnd* edit = GetDlgItem(IDC_PANEL_STRING)) GotoDlgCtrl(edit);
    frMessageBox(2701, 0);
    return 2701;
}

// The pages of initial values: automatic names, first texts and formats,
// radio button and check box values.
#include "pageinit.h"

#include <iterator>

#include "cmnmessage.h"
#include "cmnname.h"
#include "itemlimits.h"
#include "propertydata.h"

namespace {

using Getter = CString (CPropertyData::*)() const;
using Setter = void (CPropertyData::*)(CString);

// One prefix: its field, its accessors and the rule it is checked by.
struct Prefix {
    // Line i of the table serves m_prefix[i], so a row added or moved here must match the member
    // order, kCount and both order arrays below. The accessors are member pointers, called with
    // ->* on the data, so each must have exactly the Getter or Setter signature.
    int edit;
    Getter get;
    Setter set;
    bool partition;  // a special partition's prefix, checked as a partition name
};

// In the template's order (the members' order).
const Prefix kPrefixes[CPageInitName::kCount] = {
    {IDC_INIT_STATIC, &CPropertyData::GetNameStatic, &CPropertyData::SetNameStatic, false},
    {IDC_INIT_NUM, &CPropertyData::GetNameNum, &CPropertyData::SetNameNum, false},
    {IDC_INIT_MIX, &CPropertyData::GetNameMix, &CPropertyData::SetNameMix, false},
    {IDC_INIT_OCRB, &CPropertyData::GetNameOcrb, &CPropertyData::SetNameOcrb, false},
    {IDC_INIT_RADIO, &CPropertyData::GetNameRadio, &CPropertyData::SetNameRadio, false},
    {IDC_INIT_CHECK, &CPropertyData::GetNameCheck, &CPropertyData::SetNameCheck, false},
    {IDC_INIT_BAR, &CPropertyData::GetNameBar, &CPropertyData::SetNameBar, false},
    {IDC_INIT_BUILT, &CPropertyData::GetNameBuilt, &CPropertyData::SetNameBuilt, false},
    {IDC_INIT_DATE, &CPropertyData::GetNameDate, &CPropertyData::SetNameDate, false},
    {IDC_INIT_TIME, &CPropertyData::GetNameTime, &CPropertyData::SetNameTime, false},
    {IDC_INIT_GRP, &CPropertyData::GetNameGrp, &CPropertyData::SetNameGrp, false},
    {IDC_INIT_SPC, &CPropertyData::GetNameSpc, &CPropertyData::SetNameSpc, false},
    {IDC_INIT_ANK, &CPropertyData::GetNameAnk, &CPropertyData::SetNameAnk, false},
    {IDC_INIT_JAP, &CPropertyData::GetNameJap, &CPropertyData::SetNameJap, false},
    {IDC_INIT_SGP, &CPropertyData::GetNameSgp, &CPropertyData::SetNameSgp, true},
};

// The order in which the prefixes are checked (and written): by item family,
// not by their place on the page. Indexes into kPrefixes.
const int kCheckOrder[CPageInitName::kCount] = {0, 1, 12, 13, 2, 3, 6, 7, 8, 9, 10, 11, 4, 5, 14};
// Written in the order of the families too, the partition before the
// buttons.
const int kWriteOrder[CPageInitName::kCount] = {0, 1, 12, 13, 2, 3, 6, 7, 8, 9, 10, 11, 14, 4, 5};

// Line feeds as the edit control shows them, and back.
CString ToEditBreaks(CString text) {
    // Pairs are reduced to single line feeds first, so that a text which already has them does not
    // end up with a doubled carriage return: "a\r\nb\nc" becomes "a\nb\nc" and then "a\r\nb\r\nc".
    text.Replace("\r\n", "\n");
    text.Replace("\n", "\r\n");
    return text;
}
// Takes its text by value, so the caller's string keeps the breaks the edit control needs. A
// carriage return without a line feed after it stays as it is.
CString ToStoredBreaks(CString text) {
    text.Replace("\r\n", "\n");
    return text;
}

}  // namespace

// --- automatic names -----------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CPageInitName, CItemPage)

BEGIN_MESSAGE_MAP(CPageInitName, CItemPage)
END_MESSAGE_MAP()

CPageInitName::CPageInitName() : CItemPage(IDD_PAGE_INITNAME) {}

CPageInitName::~CPageInitName() = default;

// One loop serves both directions; the shared index ties field and member together.
void CPageInitName::DoDataExchange(CDataExchange* pDX) {
    CItemPage::DoDataExchange(pDX);
    for (int i = 0; i < kCount; ++i) DDX_Text(pDX, kPrefixes[i].edit, m_prefix[i]);
}

// The base call creates the controls' state first, then the limits are set, and the values come
// last.
BOOL CPageInitName::OnInitDialog() {
    CItemPage::OnInitDialog();
    for (const Prefix& prefix : kPrefixes)
        SendDlgItemMessage(prefix.edit, EM_LIMITTEXT,
                           static_cast<WPARAM>(GetPropTextLimit(prefix.partition ? 2 : 3)));
    // Must come before ResetData, which returns at once while the page does not count as loaded;
    // in the other order the fields would start out blank.
    SetLoaded();
    ResetData(m_pData);
    return TRUE;
}

// Changes the members alone. The fields follow at the next UpdateData(FALSE), and the edited data
// when the page is left. A null source leaves everything as it was.
void CPageInitName::ResetData(CPropertyData* source) {
    if (!IsLoaded() || !source) return;
    for (int i = 0; i < kCount; ++i) m_prefix[i] = (source->*kPrefixes[i].get)();
}

// Puts the members into the fields each time the page comes to the front, so values that a reset
// changed while another page was showing become visible.
BOOL CPageInitName::OnSetActive() {
    UpdateData(FALSE);
    return CItemPage::OnSetActive();
}

// Stops at the first prefix that fails, in the order of kCheckOrder. If both the radio button
// prefix (index 4) and the bar prefix (index 6) are bad, the bar one is reported, because 6 comes
// before 4 in that order.
int CPageInitName::InputCheck() {
    // Prefixes are judged as typed: the naming rules decide about blanks.
    for (int i : kCheckOrder) {
        const Prefix& prefix = kPrefixes[i];
        // Both checks return 0 for an accepted name and otherwise the number of the message to
        // show, which is passed on unchanged.
        const int message = prefix.partition ? GroupNameChk(m_prefix[i]) : ItemAutoNameChk(m_prefix[i]);
        if (message) return Refuse(prefix.edit, static_cast<UINT>(message), 0);
    }
    return 1;
}

// Fields go to the members, the members are checked, and then they are written. The setters run
// after all prefixes have passed, so a refusal leaves the data untouched.
BOOL CPageInitName::OnKillActive() {
    UpdateData(TRUE);
    if (!InputCheck()) return FALSE;
    for (int i : kWriteOrder) (m_pData->*kPrefixes[i].set)(m_prefix[i]);
    return CItemPage::OnKillActive();
}

// --- first texts and formats ---------------------------------------------------------------

IMPLEMENT_DYNCREATE(CPageInitLtr, CItemPage)

BEGIN_MESSAGE_MAP(CPageInitLtr, CItemPage)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CPageInitLtr::CPageInitLtr() : CItemPage(IDD_PAGE_INITLTR) {}

// Normally OnDestroy has already freed the panels and set both pointers to null, which makes these
// deletes do nothing. They are also null when the page was never shown.
CPageInitLtr::~CPageInitLtr() {
    delete m_datePanel;
    delete m_timePanel;
}

// The two panels are not part of this exchange. They have their own CtlUpdateData, which has to be
// called next to each UpdateData of the page.
void CPageInitLtr::DoDataExchange(CDataExchange* pDX) {
    CItemPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_INITLTR_TEXT, m_text);
}

// Gives the placeholder's place in the page's client coordinates, as a child window needs it, or
// an empty rectangle when the template lacks the control.
CRect CPageInitLtr::PanelRect(int placeholderId) const {
    CRect rect(0, 0, 0, 0);
    if (CWnd* holder = GetDlgItem(placeholderId)) {
        holder->GetWindowRect(&rect);
        ScreenToClient(&rect);
    }
    return rect;
}

BOOL CPageInitLtr::OnInitDialog() {
    CItemPage::OnInitDialog();
    m_textEdit.SubclassDlgItem(IDC_INITLTR_TEXT, this);
    m_textEdit.SetCheckChar(STREDIT_CHECK_TEXT);
    m_textEdit.SetAutoConvFlg(STREDIT_CONV_ASTYPED);
    m_textEdit.SetLimitText(static_cast<UINT>(GetPropTextLimit(6)));

    // The page owns both panels. They have to exist before ResetData runs below, since it passes
    // over a panel that is still null and its values would not be shown.
    m_datePanel = new DateFormatPanel(this);
    m_datePanel->SetItemType(m_pData->GetType());
    m_datePanel->CtlCreate(PanelRect(IDC_INITLTR_DATEPANEL), this, GetDlgItem(IDC_INITLTR_DATEPANEL));
    m_datePanel->SetEditLimit(128);
    m_timePanel = new StringFormatPanel(this);
    m_timePanel->CtlCreate(PanelRect(IDC_INITLTR_TIMEPANEL), this, GetDlgItem(IDC_INITLTR_TIMEPANEL));
    // The placeholders only give the panels their place.
    for (int id : {IDC_INITLTR_DATEPANEL, IDC_INITLTR_TIMEPANEL})
        if (CWnd* holder = GetDlgItem(id)) holder->ShowWindow(SW_HIDE);

    // Marks the page as loaded before ResetData, which does nothing otherwise.
    SetLoaded();
    ResetData(m_pData);
    // The panels answer help with the page's own topic.
    m_datePanel->m_nIDHelp = IDD_PAGE_INITLTR;
    m_timePanel->m_nIDHelp = IDD_PAGE_INITLTR;
    return TRUE;
}

// Fills the text member and hands attribute and string to each panel; OnSetActive then has the
// page and the panels show them.
void CPageInitLtr::ResetData(CPropertyData* source) {
    if (!IsLoaded() || !source) return;
    m_text = ToEditBreaks(source->GetLtrdata());
    if (m_datePanel) {
        m_datePanel->SetDateAtr(source->GetDateatr());
        m_datePanel->SetDateStr(source->GetDatedata());
    }
    if (m_timePanel) {
        m_timePanel->SetAttribute(source->GetTimeatr());
        m_timePanel->SetString(source->GetTimedata());
    }
}

// WM_DESTROY reaches the page before its child windows are destroyed, so the panels' windows still
// exist here. They are destroyed before the objects are deleted, while the derived parts are still
// whole. Setting the pointers to null keeps the destructor from freeing them twice and lets the
// other methods skip them.
void CPageInitLtr::OnDestroy() {
    CItemPage::OnDestroy();
    for (CCtlWnd* panel : {static_cast<CCtlWnd*>(m_datePanel), static_cast<CCtlWnd*>(m_timePanel)})
        if (panel && panel->m_hWnd) panel->DestroyWindow();
    delete m_datePanel;
    delete m_timePanel;
    m_datePanel = nullptr;
    m_timePanel = nullptr;
}

BOOL CPageInitLtr::OnSetActive() {
    UpdateData(FALSE);
    if (m_datePanel) m_datePanel->CtlUpdateData(FALSE);
    if (m_timePanel) m_timePanel->CtlUpdateData(FALSE);
    return CItemPage::OnSetActive();
}

// The trim works on the member itself, so OnKillActive stores the trimmed text. Leading blanks are
// kept. A missing panel counts as passed.
int CPageInitLtr::InputCheck() {
    MyTrim(MYTRIM_RIGHT, m_text);
    if (m_text.IsEmpty()) return Refuse(IDC_INITLTR_TEXT, 2701, 0);
    // Each panel focuses its own field and shows its own message.
    if (m_datePanel && m_datePanel->Check() != 0) return 0;
    if (m_timePanel && m_timePanel->Check() != 0) return 0;
    return 1;
}

// The page and both panels must be read before InputCheck, which judges the members and the
// panels' own values. If it refuses, the data has not been touched yet.
BOOL CPageInitLtr::OnKillActive() {
    UpdateData(TRUE);
    if (m_datePanel) m_datePanel->CtlUpdateData(TRUE);
    if (m_timePanel) m_timePanel->CtlUpdateData(TRUE);
    if (!InputCheck()) return FALSE;
    // Converts a copy: m_text keeps its carriage returns, so it can go back to the edit control as
    // it is.
    m_pData->SetLtrdata(ToStoredBreaks(m_text));
    if (m_datePanel) {
        m_pData->SetDateatr(m_datePanel->GetDateAtr());
        m_pData->SetDatedata(m_datePanel->GetDateStr());
    }
    if (m_timePanel) {
        m_pData->SetTimeatr(m_timePanel->GetAttribute());
        m_pData->SetTimedata(m_timePanel->GetString());
    }
    return CItemPage::OnKillActive();
}

// --- radio buttons and check boxes ----------------------------------------------------------

IMPLEMENT_DYNCREATE(CPageInitRbtnCBx, CItemPage)

BEGIN_MESSAGE_MAP(CPageInitRbtnCBx, CItemPage)
END_MESSAGE_MAP()

CPageInitRbtnCBx::CPageInitRbtnCBx() : CItemPage(IDD_PAGE_INITRBCB) {}

CPageInitRbtnCBx::~CPageInitRbtnCBx() = default;

void CPageInitRbtnCBx::DoDataExchange(CDataExchange* pDX) {
    CItemPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_INITRB_CAPTION, m_radioCaption);
    DDX_Text(pDX, IDC_INITRB_INFO, m_radioInfo);
    DDX_Text(pDX, IDC_INITCB_CAPTION, m_checkCaption);
    DDX_Text(pDX, IDC_INITCB_INFO, m_checkInfo);
}

BOOL CPageInitRbtnCBx::OnInitDialog() {
    CItemPage::OnInitDialog();
    for (int id : {IDC_INITRB_CAPTION, IDC_INITRB_INFO, IDC_INITCB_CAPTION, IDC_INITCB_INFO})
        SendDlgItemMessage(id, EM_LIMITTEXT, 255);
    // As on the other pages, this has to precede ResetData, or the fields would stay blank.
    SetLoaded();
    ResetData(m_pData);
    return TRUE;
}

void CPageInitRbtnCBx::ResetData(CPropertyData* source) {
    if (!IsLoaded() || !source) return;
    m_radioCaption = source->GetRCaption();
    m_radioInfo = source->GetRSelectInfo();
    m_checkCaption = source->GetCCaption();
    m_checkInfo = source->GetCSelectInfo();
}

BOOL CPageInitRbtnCBx::OnSetActive() {
    UpdateData(FALSE);
    return CItemPage::OnSetActive();
}

// The values stand for a state in the data: blanks at either end are no
// part of them.
int CPageInitRbtnCBx::InputCheck() {
    MyTrim(MYTRIM_BOTH, m_radioInfo);
    MyTrim(MYTRIM_BOTH, m_checkInfo);
    // The radio button's value is tested first, so with both values blank its field gets the focus
    // and the message. The captions are not tested: an empty caption is accepted.
    if (m_radioInfo.IsEmpty()) return Refuse(IDC_INITRB_INFO, 6368, 0);
    if (m_checkInfo.IsEmpty()) return Refuse(IDC_INITCB_INFO, 6368, 0);
    return 1;
}

BOOL CPageInitRbtnCBx::OnKillActive() {
    UpdateData(TRUE);
    if (!InputCheck()) return FALSE;
    // Captions lose trailing blanks and keep leading ones, unlike the selected values, which
    // InputCheck has trimmed at both ends. The trimming waits until the check has passed, so a
    // refused page keeps its captions as typed.
    MyTrim(MYTRIM_RIGHT, m_radioCaption);
    m_pData->SetRCaption(m_radioCaption);
    m_pData->SetRSelectInfo(m_radioInfo);
    MyTrim(MYTRIM_RIGHT, m_checkCaption);
    m_pData->SetCCaption(m_checkCaption);
    m_pData->SetCSelectInfo(m_checkInfo);
    return CItemPage::OnKillActive();
}

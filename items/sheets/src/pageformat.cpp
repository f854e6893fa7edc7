// The edit format page.
#include "pageformat.h"

#include "cmnmessage.h"
#include "dlgctl.h"
#include "formatpanels.h"
#include "itemlimits.h"
#include "propertydata.h"

IMPLEMENT_DYNCREATE(CPageFormat, CItemPage)

BEGIN_MESSAGE_MAP(CPageFormat, CItemPage)
    ON_CBN_SELCHANGE(IDC_FORMAT_CLASS, OnSelchangeClass)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CPageFormat::CPageFormat() : CItemPage(IDD_PAGE_FORMAT) {}

CPageFormat::~CPageFormat() {
    delete m_numeric;
    delete m_date;
    delete m_hyphen;
}

BOOL CPageFormat::OnInitDialog() {
    CItemPage::OnInitDialog();
    CRect rect(0, 0, 0, 0);
    // The panels sit inside the placeholder's frame, below its caption.
    if (CWnd* holder = GetDlgItem(IDC_FORMAT_PANEL)) {
        holder->GetWindowRect(&rect);
        ScreenToClient(&rect);
        rect.DeflateRect(6, CaptionDepth(IDC_FORMAT_PANEL), 6, 6);
    }
    m_editMode = m_pData->GetMode();
    CWnd* combo = GetDlgItem(IDC_FORMAT_CLASS);

    m_numeric = new NumericFormatPanel(this);
    m_numeric->m_under0 = m_pData->GetUnder0();
    m_numeric->m_editMode = m_editMode;
    m_numeric->CtlCreate(rect, this, combo);
    m_numeric->ShowWindow(SW_HIDE);
    m_numeric->SetColorTable(m_pData->GetColortbl(), m_pData->GetMaxColor());

    m_itemType = m_pData->GetType();
    m_date = new DateFormatPanel(this);
    m_date->SetItemType(static_cast<BYTE>(m_itemType));
    m_date->CtlCreate(rect, this, combo);
    m_date->ShowWindow(SW_HIDE);
    m_date->SetEditLimit(128);

    m_hyphen = new HyphenFormatPanel(this);
    m_hyphen->CtlCreate(rect, this, combo);
    m_hyphen->ShowWindow(SW_HIDE);

    m_formatKind = m_pData->GetFmtkind();
    CComboBox* classes = DlgCtl<CComboBox>(this, IDC_FORMAT_CLASS);
    if (m_editMode == PROPMODE_INIT) {
        // Initial values always hold a numeric edit format.
        m_formatKind = FMTKIND_NUMERIC;
        m_itemType = ITEMTYPE_NUMERIC;
        m_pData->SetFmtkind(FMTKIND_NUMERIC);
        for (UINT id : {505u, 509u, 510u}) classes->AddString(MyLoadString(id));
    } else if (m_itemType == ITEMTYPE_NUMERIC) {
        for (UINT id : {505u, 509u, 510u, 506u}) classes->AddString(MyLoadString(id));
    } else if (m_itemType == ITEMTYPE_MIXED && m_pData->GetAddByte() != 0) {
        classes->AddString(MyLoadString(504));
        classes->EnableWindow(FALSE);
    } else if (m_itemType == ITEMTYPE_ALPHA || m_itemType == ITEMTYPE_MIXED) {
        for (UINT id : {504u, 508u}) classes->AddString(MyLoadString(id));
    }
    ShowKindPanel();
    SetLoaded();
    ResetData(m_pData);
    return TRUE;
}

int CPageFormat::EntryOf(int kind, int numClass) const {
    if (m_itemType == ITEMTYPE_NUMERIC) {
        if (kind == FMTKIND_NUMERIC) return numClass >= 1 && numClass <= 3 ? numClass - 1 : 0;
        return kind == FMTKIND_DATE ? 3 : 0;
    }
    if (m_itemType == ITEMTYPE_ALPHA || m_itemType == ITEMTYPE_MIXED) return kind == FMTKIND_HYPHEN ? 1 : 0;
    return 0;
}

int CPageFormat::KindOf(int entry) const {
    if (m_itemType == ITEMTYPE_NUMERIC) {
        if (entry >= 0 && entry <= 2) return FMTKIND_NUMERIC;
        return entry == 3 ? FMTKIND_DATE : FMTKIND_NONE;
    }
    if (m_itemType == ITEMTYPE_ALPHA || m_itemType == ITEMTYPE_MIXED) return entry == 1 ? FMTKIND_HYPHEN : FMTKIND_NONE;
    return FMTKIND_NUMERIC;
}

void CPageFormat::HidePanels() {
    for (CCtlWnd* panel : {static_cast<CCtlWnd*>(m_numeric), static_cast<CCtlWnd*>(m_date),
                           static_cast<CCtlWnd*>(m_hyphen)})
        if (panel && panel->m_hWnd) panel->ShowWindow(SW_HIDE);
}

void CPageFormat::ShowKindPanel() {
    CCtlWnd* panel = nullptr;
    if (m_formatKind == FMTKIND_NUMERIC) panel = m_numeric;
    else if (m_formatKind == FMTKIND_DATE) panel = m_date;
    else if (m_formatKind == FMTKIND_HYPHEN) panel = m_hyphen;
    if (panel && panel->m_hWnd) panel->ShowWindow(SW_SHOW);
}

void CPageFormat::OnSelchangeClass() {
    UpdateData(TRUE);
    HidePanels();
    const int entry = DlgCtl<CComboBox>(this, IDC_FORMAT_CLASS)->GetCurSel();
    m_formatKind = KindOf(entry);
    if (m_formatKind == FMTKIND_NUMERIC) {
        m_numeric->m_under0 = m_savedUnder0;
        m_numeric->ShowClass(entry + 1);
        m_numeric->ShowWindow(SW_SHOW);
        m_numeric->CtlUpdateData(TRUE);
    } else if (m_formatKind == FMTKIND_DATE) {
        m_date->ShowWindow(SW_SHOW);
        m_date->CtlUpdateData(TRUE);
    } else if (m_formatKind == FMTKIND_HYPHEN) {
        m_hyphen->ShowWindow(SW_SHOW);
        m_hyphen->CtlUpdateData(TRUE);
    }
}

BOOL CPageFormat::OnSetActive() {
    m_numeric->m_under0 = m_formatKind == FMTKIND_NUMERIC ? m_pData->GetUnder0() : m_savedUnder0;
    m_numeric->CtlUpdateData(FALSE);
    m_date->CtlUpdateData(FALSE);
    m_hyphen->CtlUpdateData(FALSE);
    // The item's own length and decimals, unless the shown format set them.
    const WORD a = m_numeric->SelectedAttribute();
    if (m_formatKind == FMTKIND_NONE || (m_formatKind == FMTKIND_NUMERIC && !(a & 0x0406)))
        m_savedLength = m_pData->GetLength();
    if (m_formatKind == FMTKIND_NONE || (m_formatKind == FMTKIND_NUMERIC && !(a & 0x0407)))
        m_savedUnder0 = m_pData->GetUnder0();
    UpdateData(FALSE);
    return CItemPage::OnSetActive();
}

BOOL CPageFormat::OnKillActive() {
    UpdateData(TRUE);
    m_pData->SetLength(m_savedLength);
    m_pData->SetUnder0(m_savedUnder0);
    m_pData->SetFmtkind(static_cast<WORD>(m_formatKind));
    if (m_formatKind == FMTKIND_NUMERIC) {
        if (!m_numeric->CtlUpdateData(TRUE)) return FALSE;
        const NumericFormatPanel& n = *m_numeric;
        m_pData->SetEdatr(n.m_edatr);
        m_pData->SetEdchar(n.m_edchar);
        m_pData->SetExtsepa(n.m_extsepa);
        m_pData->SetSigntype(n.m_signtype);
        m_pData->SetSignchar(n.m_signchar);
        m_pData->SetSigncolorflag(n.m_signcolorflag);
        m_pData->SetSigncolor(n.m_signcolor);
        m_pData->SetFmtkind(FMTKIND_NUMERIC);
        m_pData->SetDotDeter(n.m_dotDeter);
        // Times are six digits, digit-grouped dates eight; neither has decimals.
        if (n.m_edatr & 0x0400) m_pData->SetLength(6);
        if (n.m_edatr & 0x0006) m_pData->SetLength(8);
        if (n.m_edatr & 0x0407) m_pData->SetUnder0(0);
    } else if (m_formatKind == FMTKIND_DATE) {
        if (m_date->Check() != 0) return FALSE;
        m_date->CtlUpdateData(TRUE);
        m_pData->SetLength(8);
        m_pData->SetUnder0(0);
        m_pData->SetDateatr(m_date->GetDateAtr());
        m_pData->SetDatedata(m_date->GetDateStr());
        m_pData->SetFmtkind(FMTKIND_DATE);
    } else if (m_formatKind == FMTKIND_HYPHEN) {
        m_hyphen->CtlUpdateData(TRUE);
        m_pData->SetLength(7);
        m_pData->SetPostatr(m_hyphen->GetPostAtr());
    }
    return CItemPage::OnKillActive();
}

void CPageFormat::ResetData(CPropertyData* source) {
    if (!IsLoaded() || !source) return;
    if (source != m_pData && m_pData->GetMode() == PROPMODE_INIT) {
        // Only the numeric format comes back from the store.
        m_pData->SetLength(source->GetLength());
        m_pData->SetUnder0(source->GetUnder0());
        m_pData->SetEdatr(source->GetEdatr());
        m_pData->SetEdchar(source->GetEdchar());
        m_pData->SetExtsepa(source->GetExtsepa());
        m_pData->SetSigntype(source->GetSigntype());
        m_pData->SetSignchar(source->GetSignchar());
        m_pData->SetSigncolorflag(source->GetSigncolorflag());
        m_pData->SetSigncolor(source->GetSigncolor());
        m_numeric->ResetCache();
    }
    NumericFormatPanel& n = *m_numeric;
    n.m_edatr = m_pData->GetEdatr();
    n.m_edchar = m_pData->GetEdchar();
    n.m_extsepa = m_pData->GetExtsepa();
    n.m_signtype = m_pData->GetSigntype();
    n.m_signchar = m_pData->GetSignchar();
    n.m_signcolorflag = m_pData->GetSigncolorflag();
    n.m_signcolor = m_pData->GetSigncolor();
    n.ShowClass(GetNumFmt(n.m_edatr));
    n.m_dotDeter = m_pData->GetDotDeter();
    m_date->SetDateAtr(m_pData->GetDateatr());
    m_date->SetDateStr(m_pData->GetDatedata());
    m_hyphen->SetPostAtr(m_pData->GetPostatr());
    m_savedLength = m_pData->GetLength();
    m_savedUnder0 = m_pData->GetUnder0();
    DlgCtl<CComboBox>(this, IDC_FORMAT_CLASS)->SetCurSel(EntryOf(m_formatKind, n.GetClass()));
}

namespace {

template <class Panel>
void DestroyPanel(Panel*& panel) {
    if (!panel) return;
    if (panel->m_hWnd) panel->DestroyWindow();
    delete panel;
    panel = nullptr;
}

}  // namespace

void CPageFormat::OnDestroy() {
    DestroyPanel(m_numeric);
    DestroyPanel(m_date);
    DestroyPanel(m_hyphen);
    CItemPage::OnDestroy();
}

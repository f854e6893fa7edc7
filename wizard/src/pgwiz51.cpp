// The item-information pages: the choice of the file of the input data's
// items, and the list of the record items read from it with their
// definitions open to correction.
#include "cmnmessage.h"
#include "kldialog.h"
#include "wizpages.h"
#include "wizres.h"
#include "wizstrings.h"

IMPLEMENT_DYNAMIC(CPpgWiz51A, CWizPage)
IMPLEMENT_DYNAMIC(CPpgWiz51B, CWizPage)

using qivwizard::WizString;

// --- the choice -----------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CPpgWiz51A, CWizPage)
    ON_BN_CLICKED(IDC_WIZ_INFO_NONE, OnNone)
    ON_BN_CLICKED(IDC_WIZ_INFO_USE, OnUse)
    ON_BN_CLICKED(IDC_WIZ_INFO_BROWSE, OnBrowse)
END_MESSAGE_MAP()

CPpgWiz51A::CPpgWiz51A() : CWizPage(IDD_WIZ_INFOCHOICE) {}

void CPpgWiz51A::DoDataExchange(CDataExchange* pDX) {
    CWizPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_WIZ_INFO_FILE, m_strFile);
    DDX_Radio(pDX, IDC_WIZ_INFO_NONE, m_nChoice);
}

BOOL CPpgWiz51A::OnInitDialog() {
    CWizPage::OnInitDialog();
    m_nChoice = 0;
    return TRUE;
}

void CPpgWiz51A::EnableFile(bool on) {
    for (int id : {IDC_WIZ_INFO_FILE_LABEL, IDC_WIZ_INFO_FILE, IDC_WIZ_INFO_BROWSE})
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(on);
}

BOOL CPpgWiz51A::OnSetActive() {
    Buttons(PSWIZB_BACK | PSWIZB_NEXT);
    m_nChoice = m_pMng->m_bItemInfo;
    m_strFile = m_pMng->m_strItemInfoFile;
    EnableFile(m_nChoice == 1);
    UpdateData(FALSE);
    return CWizPage::OnSetActive();
}

void CPpgWiz51A::OnNone() {
    EnableFile(false);
    m_nChoice = 0;
    UpdateData(FALSE);
}

void CPpgWiz51A::OnUse() {
    EnableFile(true);
    m_nChoice = 1;
    UpdateData(FALSE);
}

void CPpgWiz51A::OnBrowse() {
    CKlFileDialog dialog(TRUE, nullptr, "*.*", OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, MyLoadCString(482),
                         nullptr);
    if (dialog.DoModal() != IDOK) return;
    m_strFile = dialog.GetPathName();
    SetDlgItemText(IDC_WIZ_INFO_FILE, m_strFile);
}

LRESULT CPpgWiz51A::OnWizardNext() {
    if (m_nChoice == 0) return Jump(m_pMng->m_pPgWiz5);
    UpdateData(TRUE);
    if (m_strFile.IsEmpty()) {
        frMessageBox(7021, 0);
        return -1;
    }
    // The loader shows its own message when the file does not serve.
    if (!m_pMng->LoadItemInfoFile(m_strFile)) return -1;
    return Jump(m_pMng->m_pPgWiz51B);
}

BOOL CPpgWiz51A::OnKillActive() {
    UpdateData(TRUE);
    CMngWizItem& mng = *m_pMng;
    // The other mode makes the groups' items meaningless.
    if (m_nChoice != mng.m_bItemInfo) mng.ClearGrpItemList();
    mng.m_bItemInfo = m_nChoice;
    mng.m_strItemInfoFile = m_strFile;
    UpdateData(FALSE);
    return CWizPage::OnKillActive();
}

LRESULT CPpgWiz51A::OnWizardBack() { return BackFromInfoChoice(); }

// --- the definition list --------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CPpgWiz51B, CWizPage)
    ON_BN_CLICKED(IDC_WIZ_CHANGEDEF, OnChangeDef)
    ON_COMMAND(ID_WIZ_CHANGEDEF, OnChangeDef)
    ON_NOTIFY(NM_DBLCLK, IDC_WIZ_ITEMS, OnDblClkList)
END_MESSAGE_MAP()

CPpgWiz51B::CPpgWiz51B() : CWizPage(IDD_WIZ_INFOLIST) {}

BOOL CPpgWiz51B::OnInitDialog() {
    CWizPage::OnInitDialog();
    m_RecList.SubclassDlgItem(IDC_WIZ_ITEMS, this);
    m_RecList.SetupImages();
    CRect client;
    m_RecList.GetClientRect(&client);
    const UINT heads[] = {IDS_WIZ_COL_NAME, IDS_WIZ_COL_KIND, IDS_WIZ_COL_LENGTH, IDS_WIZ_COL_DEC,
                          IDS_WIZ_COL_SELINFO};
    for (int i = 0; i < 5; ++i)
        m_RecList.InsertColumn(i, WizString(heads[i]), LVCFMT_LEFT, client.Width() / 5, i);
    return TRUE;
}

BOOL CPpgWiz51B::OnSetActive() {
    Buttons(PSWIZB_BACK | PSWIZB_NEXT);
    FillList();
    return CWizPage::OnSetActive();
}

void CPpgWiz51B::ShowRow(int row, CWizItemRec& item) {
    const int kind = item.GetKind();
    const bool choice = kind == WIZKIND_RADIO || kind == WIZKIND_CHECK;
    m_RecList.SetItemText(row, 1, item.GetKindStr());
    m_RecList.SetItemText(row, 2, choice ? CString() : item.GetLengthStr());
    m_RecList.SetItemText(row, 3, kind == WIZKIND_NUMERIC ? item.GetUnder0Str() : CString());
    m_RecList.SetItemText(row, 4, choice ? item.GetSelectInfo() : CString());
}

void CPpgWiz51B::FillList() {
    m_RecList.DeleteAllItems();
    int row = 0;
    for (POSITION pos = m_pMng->m_RecItemList.GetHeadPosition(); pos != nullptr;) {
        auto* item = dynamic_cast<CWizItemRec*>(m_pMng->m_RecItemList.GetNext(pos));
        if (item == nullptr || item->GetSelect()) continue;
        m_RecList.InsertItem(row, item->GetName(), m_RecList.ImageOf(WizItemIconId(item, true)));
        ShowRow(row++, *item);
    }
    if (row > 0) m_RecList.SetItemState(0, LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED);
}

void CPpgWiz51B::OnChangeDef() {
    POSITION pos = m_RecList.GetFirstSelectedItemPosition();
    if (pos == nullptr) return;
    const int row = m_RecList.GetNextSelectedItem(pos);
    const CString name = m_RecList.GetItemText(row, 0);
    if (name.IsEmpty()) return;
    auto* item = dynamic_cast<CWizItemRec*>(m_pMng->SearchRecItem(name));
    if (item == nullptr) return;
    CStringList names;
    m_pMng->MakeRecItemNameList(names);
    const int kind = item->GetKind();
    const int box = item->IsTextBox();
    if (item->ItemInfoChgDlg(names)) {
        if (item->GetKind() == kind && item->IsTextBox() == box)
            m_RecList.SetItemText(row, 0, item->GetName());
        else
            m_RecList.SetItem(row, 0, LVIF_TEXT | LVIF_IMAGE, item->GetName(),
                              m_RecList.ImageOf(WizItemIconId(item, true)), 0, 0, 0);
        ShowRow(row, *item);
    }
    m_RecList.SetFocus();
    m_RecList.SetItemState(row, LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED);
    if (CWnd* button = GetDlgItem(IDC_WIZ_CHANGEDEF)) button->EnableWindow(TRUE);
}

void CPpgWiz51B::OnDblClkList(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    OnChangeDef();
}

LRESULT CPpgWiz51B::OnWizardNext() {
    const int type = m_pMng->m_nFormType;
    if (type == WIZFORM_SLIP || type == WIZFORM_LABEL) return Jump(m_pMng->m_pPgWiz5);
    return m_pMng->m_bOvdTypePage ? Jump(m_pMng->m_pPgOvdtype) : Jump(m_pMng->m_pPgWiz6);
}

LRESULT CPpgWiz51B::OnWizardBack() { return Jump(m_pMng->m_pPgWiz51A); }

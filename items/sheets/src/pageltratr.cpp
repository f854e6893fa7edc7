// The fixed literal item page.
#include "pageltratr.h"

#include "cmnname.h"
#include "itemlimits.h"
#include "propertydata.h"

namespace {

int FieldLimit(int unit, int which, int) { return GetPropFil(unit, which, 0); }
int PosLimit(int unit, int which, int) { return GetPropPos(unit, which, 0); }

// Every occurrence of one text replaced by another.
CString ReplaceAll(CString text, const char* from, const char* to) {
    text.Replace(from, to);
    return text;
}

}  // namespace

IMPLEMENT_DYNCREATE(CPageLtrAtr, CItemPage)

BEGIN_MESSAGE_MAP(CPageLtrAtr, CItemPage)
    ON_EN_SETFOCUS(IDC_ATR_NAME, OnFocusOther)
    ON_EN_SETFOCUS(IDC_ATR_HEIGHT, OnFocusOther)
    ON_EN_SETFOCUS(IDC_ATR_AREA, OnFocusOther)
    ON_EN_SETFOCUS(IDC_LTR_TEXT, OnFocusOther)
    ON_EN_SETFOCUS(IDC_ATR_VERT, OnFocusVert)
    ON_EN_SETFOCUS(IDC_ATR_HORZ, OnFocusHorz)
END_MESSAGE_MAP()

CPageLtrAtr::CPageLtrAtr() : CItemPage(IDD_PAGE_LTRATR) {}

CPageLtrAtr::~CPageLtrAtr() = default;

void CPageLtrAtr::DoDataExchange(CDataExchange* pDX) {
    CItemPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_ATR_NAME, m_name);
    DDX_Text(pDX, IDC_ATR_AREA, m_area);
    DDX_Text(pDX, IDC_ATR_HEIGHT, m_height);
    DDX_Text(pDX, IDC_ATR_HORZ, m_horz);
    DDX_Text(pDX, IDC_ATR_VERT, m_vert);
    DDX_Text(pDX, IDC_LTR_TEXT, m_text);
}

BOOL CPageLtrAtr::OnInitDialog() {
    CItemPage::OnInitDialog();
    const int textBox = m_pData->IsTextBox();
    std::vector<NumField> rows;
    if (textBox) {
        rows.push_back({IDC_ATR_HEIGHT, IDC_ATR_HEIGHTSPIN, FieldLimit, 0, 2518});
        rows.push_back({IDC_ATR_AREA, IDC_ATR_AREASPIN, FieldLimit, 0, 2518});
    } else {
        rows.push_back({IDC_ATR_AREA, IDC_ATR_AREASPIN, FieldLimit, 0, 2517});
    }
    rows.push_back({IDC_ATR_VERT, IDC_ATR_VERTSPIN, PosLimit, 0, 2519});
    rows.push_back({IDC_ATR_HORZ, IDC_ATR_HORZSPIN, PosLimit, 0, 2519});
    SetupNumFields(rows.data(), rows.size());
    m_textEdit.SubclassDlgItem(IDC_LTR_TEXT, this);
    // A text box takes line feeds; a literal on one line does not.
    m_textEdit.SetCheckChar(textBox ? 4 : 6);
    m_textEdit.SetAutoConvFlg(textBox ? 4 : 6);
    m_textEdit.SetLimitText(999);
    SendDlgItemMessage(IDC_ATR_NAME, EM_LIMITTEXT, static_cast<WPARAM>(GetPropTextLimit(1)));

    m_preview.m_nOrient = 0;
    m_preview.m_nSelect = CPrvwWnd::kNoMark;
    m_preview.m_strSample = "Static  ";
    CreateDiagram(m_preview, IDC_LTR_PREVIEW);
    SetTextBoxLayout(textBox);
    m_name = m_pData->GetItemName();
    const CSize frame = m_pData->GetItmFrame();
    m_area = LPText(frame.cx);
    m_height = LPText(frame.cy);
    const CPoint pos = ShownItemPos();
    m_horz = LPText(pos.x);
    m_vert = LPText(pos.y);
    m_text = ReplaceAll(m_pData->GetLtrdata(), "\n", "\r\n");
    SetLoaded();
    return TRUE;
}

void CPageLtrAtr::SetTextBoxLayout(int textBox) {
    auto show = [this](int id, bool visible, bool enabled) {
        if (CWnd* control = GetDlgItem(id)) {
            control->ShowWindow(visible ? SW_SHOW : SW_HIDE);
            control->EnableWindow(enabled);
        }
    };
    if (textBox) {
        for (int id : {IDC_ATR_HEIGHTLABEL, IDC_ATR_HEIGHT, IDC_ATR_HEIGHTSPIN, IDC_ATR_WIDTHLABEL, IDC_ATR_AREA,
                       IDC_ATR_AREASPIN})
            show(id, true, true);
        show(IDC_ATR_AREALABEL, false, false);
        return;
    }
    for (int id : {IDC_ATR_AREALABEL, IDC_ATR_AREA, IDC_ATR_AREASPIN}) show(id, true, true);
    show(IDC_ATR_WIDTHLABEL, false, false);
    show(IDC_ATR_HEIGHTLABEL, false, false);
    show(IDC_ATR_HEIGHT, false, true);
    show(IDC_ATR_HEIGHTSPIN, false, true);
    // The area row takes the height row's place.
    const int moves[][2] = {
        {IDC_ATR_AREALABEL, IDC_ATR_HEIGHTLABEL}, {IDC_ATR_AREA, IDC_ATR_HEIGHT}, {IDC_ATR_AREASPIN, IDC_ATR_HEIGHTSPIN}};
    for (const auto& move : moves) MoveCtlWindow(this, GetDlgItem(move[0]), GetDlgItem(move[1]));
    // The area's label now names the area field: it goes just before the
    // field in tab order, so its mnemonic reaches the field.
    if (CWnd* label = GetDlgItem(IDC_ATR_AREALABEL))
        label->SetWindowPos(GetDlgItem(IDC_ATR_WIDTHLABEL), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void CPageLtrAtr::Highlight(int part) {
    SelectDiagramPart(m_preview, part);
}

void CPageLtrAtr::OnFocusOther() { Highlight(CPrvwWnd::kNoMark); }
void CPageLtrAtr::OnFocusVert() { Highlight(0); }
void CPageLtrAtr::OnFocusHorz() { Highlight(1); }

BOOL CPageLtrAtr::OnSetActive() {
    UpdateData(FALSE);
    return CItemPage::OnSetActive();
}

int CPageLtrAtr::InputCheck() {
    if (!CheckItemName(IDC_ATR_NAME, m_name)) return 0;
    if (!CheckNumFields()) return 0;
    MyTrim(MYTRIM_RIGHT, m_text);
    if (m_text.IsEmpty()) return Refuse(IDC_LTR_TEXT, 2701, m_unit);
    // One line only, unless the literal is a text box.
    const int feed = m_text.Find('\n');
    if (!m_pData->IsTextBox() && feed > 0) return Refuse(IDC_LTR_TEXT, 2707, m_unit);
    return 1;
}

BOOL CPageLtrAtr::OnKillActive() {
    UpdateData(TRUE);
    if (!InputCheck()) return FALSE;
    MyTrim(MYTRIM_BOTH, m_name);
    m_pData->SetItemName(m_name);
    CSize frame = m_pData->GetItmFrame();
    frame.cx = TextLP(m_area);
    if (m_pData->IsTextBox()) frame.cy = TextLP(m_height);
    m_pData->SetItmFrame(frame);
    const CString text = ReplaceAll(m_text, "\r\n", "\n");
    m_pData->SetLtrdata(text);
    m_pData->SetLength(static_cast<short>(text.GetLength()));
    return CItemPage::OnKillActive();
}

BOOL CPageLtrAtr::OnApply() {
    StoreItemPos(m_vert, m_horz);
    if (!CheckItemOnOk()) return FALSE;
    return CItemPage::OnApply();
}

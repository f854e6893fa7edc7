// The alphanumeric and OCR-B item page.
#include "pageankatr.h"

#include <cstdlib>

#include "cmnmessage.h"
#include "cmnname.h"
#include "cmnunit.h"
#include "dlgctl.h"
#include "itemlimits.h"
#include "propertydata.h"

namespace {

// The length's range comes from the page: minimum in the high and maximum in
// the low 16 bits of the third argument.
int LengthLimit(int, int which, int range) { return which == 1 ? (range >> 16) & 0xFFFF : range & 0xFFFF; }
int FieldLimit(int unit, int which, int) { return GetPropFil(unit, which, 0); }
int PosLimit(int unit, int which, int) { return GetPropPos(unit, which, 0); }

}  // namespace

IMPLEMENT_DYNCREATE(CPageAnkAtr, CItemPage)

BEGIN_MESSAGE_MAP(CPageAnkAtr, CItemPage)
    ON_EN_SETFOCUS(IDC_ATR_NAME, OnFocusOther)
    ON_EN_SETFOCUS(IDC_ATR_LENGTH, OnFocusOther)
    ON_EN_SETFOCUS(IDC_ATR_HEIGHT, OnFocusOther)
    ON_EN_SETFOCUS(IDC_ATR_AREA, OnFocusOther)
    ON_EN_SETFOCUS(IDC_ATR_VERT, OnFocusVert)
    ON_EN_SETFOCUS(IDC_ATR_HORZ, OnFocusHorz)
    ON_BN_CLICKED(IDC_ATR_RECALC, OnBtnRecalc)
    ON_BN_CLICKED(IDC_ATR_PRINTGRP, OnChkPrintGrp)
END_MESSAGE_MAP()

CPageAnkAtr::CPageAnkAtr() : CItemPage(IDD_PAGE_ANKATR) {}

CPageAnkAtr::CPageAnkAtr(UINT templateId) : CItemPage(templateId) {}

int CPageAnkAtr::LengthMin() const { return GetPropLen(1, m_pData->GetType(), 0, 0); }

int CPageAnkAtr::LengthMax() const { return GetPropLen(2, m_pData->GetType(), 0, 0); }

UINT CPageAnkAtr::LengthMessage() const { return m_pData->IsTextBox() ? 2835 : 2506; }

CString CPageAnkAtr::SampleText() const { return m_pData->GetKind() == 1 ? "XXXXXXXX" : "OOOOOOOO"; }

bool CPageAnkAtr::HasPitch() const { return m_pData->GetFontisspace() != 0; }

void CPageAnkAtr::RefreshLength() {
    m_length.Format("%d", m_pData->GetLength());
    // A hyphen or blank display fixes the length.
    if (CWnd* length = GetDlgItem(IDC_ATR_LENGTH)) length->EnableWindow(m_pData->GetFmtkind() != 8);
}

CString CPageAnkAtr::AutoLength(float width, int count, float start) const {
    // A hyphen or blank display adds one character to the length shown.
    if (m_pData->GetFmtkind() == 8) ++count;
    return GetAutoLen(m_unit, 1, static_cast<int>(width), m_pData->GetCharSpace(), count, start);
}

CPageAnkAtr::~CPageAnkAtr() = default;

void CPageAnkAtr::DoDataExchange(CDataExchange* pDX) {
    CItemPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_ATR_NAME, m_name);
    DDX_Text(pDX, IDC_ATR_AREA, m_area);
    DDX_Text(pDX, IDC_ATR_HEIGHT, m_height);
    DDX_Text(pDX, IDC_ATR_LENGTH, m_length);
    DDX_Text(pDX, IDC_ATR_HORZ, m_horz);
    DDX_Text(pDX, IDC_ATR_VERT, m_vert);
    DDX_Check(pDX, IDC_ATR_PRINTGRP, m_printGrp);
    DDX_Text(pDX, IDC_ATR_PRTSTR, m_printStr);
}

BOOL CPageAnkAtr::OnInitDialog() {
    CItemPage::OnInitDialog();
    const int textBox = m_pData->IsTextBox();
    // The fields in the order they are checked; a text box has a height and
    // a width where other items have the area length.
    const int lengthRange = (LengthMin() << 16) | LengthMax();
    std::vector<NumField> rows = {{IDC_ATR_LENGTH, IDC_ATR_LENSPIN, LengthLimit, kCountField, LengthMessage(),
                                   lengthRange}};
    if (textBox) {
        rows.push_back({IDC_ATR_HEIGHT, IDC_ATR_HEIGHTSPIN, FieldLimit, 0, 2518});
        rows.push_back({IDC_ATR_AREA, IDC_ATR_AREASPIN, FieldLimit, 0, 2518});
    } else {
        rows.push_back({IDC_ATR_AREA, IDC_ATR_AREASPIN, FieldLimit, 0, 2517});
    }
    rows.push_back({IDC_ATR_VERT, IDC_ATR_VERTSPIN, PosLimit, 0, 2519});
    rows.push_back({IDC_ATR_HORZ, IDC_ATR_HORZSPIN, PosLimit, 0, 2519});
    SetupNumFields(rows.data(), rows.size());
    SetupLength();
    SendDlgItemMessage(IDC_ATR_NAME, EM_LIMITTEXT, static_cast<WPARAM>(GetPropTextLimit(1)));
    SendDlgItemMessage(IDC_ATR_PRTSTR, EM_LIMITTEXT, 128);

    m_preview.m_nOrient = 0;
    m_preview.m_nSelect = CPrvwWnd::kNoMark;
    m_preview.m_strSample = SampleText();
    CreateDiagram(m_preview, IDC_ATR_PREVIEW);

    SetTextBoxLayout(textBox);
    m_name = m_pData->GetItemName();
    m_length.Format("%d", m_pData->GetLength());
    const CSize frame = m_pData->GetItmFrame();
    m_area = LPText(frame.cx);
    m_height = LPText(frame.cy);
    const CPoint pos = ShownItemPos();
    m_horz = LPText(pos.x);
    m_vert = LPText(pos.y);
    if (m_pData->GetOkPrintGrp() == 0) {
        // This kind takes no part in print groups.
        for (int id : {IDC_ATR_PRINTGRP, IDC_ATR_PRTSTR, IDC_ATR_PRTLABEL})
            if (CWnd* control = GetDlgItem(id)) control->EnableWindow(FALSE);
    } else {
        m_printGrp = m_pData->IsPrintGrp() ? 1 : 0;
        m_printStr = m_pData->GetPrintGrpStr();
    }
    EnablePrintGrp();
    SetLoaded();
    return TRUE;
}

void CPageAnkAtr::SetTextBoxLayout(int textBox) {
    auto show = [this](int id, bool on) {
        if (CWnd* control = GetDlgItem(id)) control->ShowWindow(on ? SW_SHOW : SW_HIDE);
    };
    if (textBox) {
        for (int id : {IDC_ATR_HEIGHTLABEL, IDC_ATR_HEIGHT, IDC_ATR_HEIGHTSPIN, IDC_ATR_WIDTHLABEL, IDC_ATR_AREA,
                       IDC_ATR_AREASPIN})
            show(id, true);
        show(IDC_ATR_RECALC, false);
        show(IDC_ATR_AREALABEL, false);
        return;
    }
    for (int id : {IDC_ATR_AREALABEL, IDC_ATR_AREA, IDC_ATR_AREASPIN, IDC_ATR_RECALC}) show(id, true);
    for (int id : {IDC_ATR_HEIGHTLABEL, IDC_ATR_HEIGHT, IDC_ATR_HEIGHTSPIN, IDC_ATR_WIDTHLABEL}) show(id, false);
    // The area row takes the height row's place, the button the area's.
    const int moves[][2] = {{IDC_ATR_RECALC, IDC_ATR_AREA},
                            {IDC_ATR_AREALABEL, IDC_ATR_HEIGHTLABEL},
                            {IDC_ATR_AREA, IDC_ATR_HEIGHT},
                            {IDC_ATR_AREASPIN, IDC_ATR_HEIGHTSPIN}};
    for (const auto& move : moves) MoveCtlWindow(this, GetDlgItem(move[0]), GetDlgItem(move[1]));
    // The area's label now names the area field: it goes just before the
    // field in tab order, so its mnemonic reaches the field.
    if (CWnd* label = GetDlgItem(IDC_ATR_AREALABEL))
        label->SetWindowPos(GetDlgItem(IDC_ATR_WIDTHLABEL), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void CPageAnkAtr::EnablePrintGrp() {
    for (int id : {IDC_ATR_PRTSTR, IDC_ATR_PRTLABEL})
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(m_printGrp != 0);
}

void CPageAnkAtr::Highlight(int part) {
    SelectDiagramPart(m_preview, part);
}

void CPageAnkAtr::OnFocusOther() { Highlight(CPrvwWnd::kNoMark); }
void CPageAnkAtr::OnFocusVert() { Highlight(0); }
void CPageAnkAtr::OnFocusHorz() { Highlight(1); }

void CPageAnkAtr::OnChkPrintGrp() {
    UpdateData(TRUE);
    EnablePrintGrp();
}

BOOL CPageAnkAtr::OnSetActive() {
    RefreshLength();
    const BYTE align = m_pData->GetAlignment();
    const bool recalc = align != ITEM_ALIGN_ZERO && align != ITEM_ALIGN_BLANK && HasPitch();
    if (CWnd* button = GetDlgItem(IDC_ATR_RECALC)) button->EnableWindow(recalc);
    UpdateData(FALSE);
    return CItemPage::OnSetActive();
}

void CPageAnkAtr::OnBtnRecalc() {
    UpdateData(TRUE);
    if (NumSpin(IDC_ATR_LENGTH)->NumCheck() != NUMCHECK_OK) return;
    const float width = static_cast<float>(m_pData->GetFontSize()) * static_cast<float>(m_pData->GetXScal()) / 100.0f;
    m_area = AutoLength(width, std::atoi(m_length), UNITstrtof(m_horz));
    UpdateData(FALSE);
}

int CPageAnkAtr::InputCheck() {
    if (!CheckItemName(IDC_ATR_NAME, m_name)) return 0;
    return CheckNumFields();
}

BOOL CPageAnkAtr::OnKillActive() {
    UpdateData(TRUE);
    if (!InputCheck()) return FALSE;
    MyTrim(MYTRIM_BOTH, m_name);
    m_pData->SetItemName(m_name);
    const CString digits = m_length.SpanIncluding("1234567890");
    m_pData->SetLength(static_cast<short>(std::atoi(digits)));
    CSize frame = m_pData->GetItmFrame();
    frame.cx = TextLP(m_area);
    if (m_pData->IsTextBox()) frame.cy = TextLP(m_height);
    m_pData->SetItmFrame(frame);
    if (m_pData->GetOkPrintGrp() != 0) m_pData->SetPrintGrp(m_printGrp);
    MyTrim(MYTRIM_RIGHT, m_printStr);
    m_pData->SetPrintGrpStr(m_printStr);
    return CItemPage::OnKillActive();
}

BOOL CPageAnkAtr::OnApply() {
    StoreItemPos(m_vert, m_horz);
    if (!CheckItemOnOk()) return FALSE;
    return CItemPage::OnApply();
}

// --- Japanese items: lengths in bytes, two per character ---------------------------------------

IMPLEMENT_DYNCREATE(CPageJpnAtr, CPageAnkAtr)

CPageJpnAtr::CPageJpnAtr() : CPageAnkAtr(IDD_PAGE_JPNATR) {}

int CPageJpnAtr::LengthMin() const { return GetPropLen(1, 0x23, 0, 0); }

int CPageJpnAtr::LengthMax() const { return GetPropLen(2, 0x23, 0, 0); }

void CPageJpnAtr::SetupLength() {
    // A step moves by one character, two bytes.
    if (CSpinCustomCtrl* spin = NumSpin(IDC_ATR_LENGTH)) spin->Set2num(1);
}

bool CPageJpnAtr::HasPitch() const { return m_pData->GetFontisspace2() != 0; }

int CPageJpnAtr::CheckFieldValue(int editId) {
    if (editId == IDC_ATR_LENGTH && std::atoi(m_length) % 2 != 0) return Refuse(IDC_ATR_LENGTH, 2752, m_unit);
    return 1;
}

CString CPageJpnAtr::AutoLength(float width, int count, float start) const {
    const int characters = (count + count % 2) / 2;
    return GetAutoLen(m_unit, 2, static_cast<int>(width), m_pData->GetCharSpace2(), characters, start);
}

// --- mixed items: lengths in bytes, with the two added bytes where the format adds them ------

IMPLEMENT_DYNCREATE(CPageMixAtr, CPageAnkAtr)

CPageMixAtr::CPageMixAtr() : CPageAnkAtr(IDD_PAGE_MIXATR) {}

int CPageMixAtr::LengthMin() const { return GetPropLen(1, 0x24, 0, 0); }

int CPageMixAtr::LengthMax() const {
    return GetPropLen(2, 0x24, m_pData->IsTextBox(), 0) + (m_pData->GetAddByte() != 0 ? 2 : 0);
}

UINT CPageMixAtr::LengthMessage() const {
    if (m_pData->GetAddByte() != 0) return 2771;
    return m_pData->IsTextBox() ? 2835 : 2834;
}

CString CPageMixAtr::AutoLength(float width, int count, float start) const {
    if (m_pData->GetFmtkind() == 8) ++count;
    else if (m_pData->GetAddByte() != 0) count -= 2;
    return GetAutoLen(m_unit, 2, static_cast<int>(width), m_pData->GetCharSpace(), count, start);
}

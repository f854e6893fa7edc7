// The numeric item page.
#include "pagenumatr.h"

#include <cstdlib>

#include "cmnmessage.h"
#include "cmnname.h"
#include "cmnunit.h"
#include "itemlimits.h"
#include "propertydata.h"
#include "sampletext.h"

namespace {

int LengthLimit(int, int which, int) { return GetPropLen(which, 0x21, 0, 0); }
int DecimalsLimit(int, int which, int) { return which == 1 ? 0 : GetPropLen(2, 0x21, 0, 0); }
int FieldLimit(int unit, int which, int) { return GetPropFil(unit, which, 0); }
int PosLimit(int unit, int which, int) { return GetPropPos(unit, which, 0); }

// The fields in the order they are checked (the decimals after the area).
const CItemPage::NumField kFields[] = {
    {IDC_ATR_LENGTH, IDC_ATR_LENSPIN, LengthLimit, CItemPage::kCountField, 2601},
    {IDC_NUM_AREA, IDC_NUM_AREASPIN, FieldLimit, 0, 2517},
    {IDC_NUM_UNDER0, IDC_NUM_UNDERSPIN, DecimalsLimit, CItemPage::kCountField, 2702},
    {IDC_ATR_VERT, IDC_ATR_VERTSPIN, PosLimit, 0, 2519},
    {IDC_ATR_HORZ, IDC_ATR_HORZSPIN, PosLimit, 0, 2519},
};

}  // namespace

IMPLEMENT_DYNCREATE(CPageNumAtr, CItemPage)

BEGIN_MESSAGE_MAP(CPageNumAtr, CItemPage)
    ON_EN_SETFOCUS(IDC_ATR_NAME, OnFocusOther)
    ON_EN_SETFOCUS(IDC_ATR_LENGTH, OnFocusOther)
    ON_EN_SETFOCUS(IDC_NUM_AREA, OnFocusOther)
    ON_EN_SETFOCUS(IDC_NUM_UNDER0, OnFocusOther)
    ON_EN_SETFOCUS(IDC_ATR_VERT, OnFocusVert)
    ON_EN_SETFOCUS(IDC_ATR_HORZ, OnFocusHorz)
    ON_BN_CLICKED(IDC_ATR_RECALC, OnBtnRecalc)
    ON_BN_CLICKED(IDC_ATR_PRINTGRP, OnChkPrintGrp)
END_MESSAGE_MAP()

CPageNumAtr::CPageNumAtr() : CItemPage(IDD_PAGE_NUMATR) {}

CPageNumAtr::~CPageNumAtr() = default;

void CPageNumAtr::DoDataExchange(CDataExchange* pDX) {
    CItemPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_ATR_NAME, m_name);
    DDX_Text(pDX, IDC_NUM_AREA, m_area);
    DDX_Text(pDX, IDC_ATR_LENGTH, m_length);
    DDX_Text(pDX, IDC_ATR_HORZ, m_horz);
    DDX_Text(pDX, IDC_ATR_VERT, m_vert);
    DDX_Text(pDX, IDC_NUM_UNDER0, m_under0);
    DDX_Check(pDX, IDC_ATR_PRINTGRP, m_printGrp);
    DDX_Text(pDX, IDC_ATR_PRTSTR, m_printStr);
}

BOOL CPageNumAtr::OnInitDialog() {
    CItemPage::OnInitDialog();
    SetupNumFields(kFields, sizeof kFields / sizeof kFields[0]);
    SendDlgItemMessage(IDC_ATR_NAME, EM_LIMITTEXT, static_cast<WPARAM>(GetPropTextLimit(1)));
    SendDlgItemMessage(IDC_ATR_PRTSTR, EM_LIMITTEXT, 128);
    m_preview.m_nOrient = 0;
    m_preview.m_nSelect = CPrvwWnd::kNoMark;
    m_preview.m_strSample = "99999999";
    CreateDiagram(m_preview, IDC_NUM_PREVIEW);
    m_name = m_pData->GetItemName();
    m_area = LPText(m_pData->GetItmFrame().cx);
    // A numeric item is never a text box: a base-bottom item always shows
    // its position one font size lower.
    const CPoint pos = ShownItemPos();
    m_horz = LPText(pos.x);
    m_vert = LPText(pos.y);
    if (m_pData->GetOkPrintGrp() == 0) {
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

void CPageNumAtr::EnablePrintGrp() {
    for (int id : {IDC_ATR_PRTSTR, IDC_ATR_PRTLABEL})
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(m_printGrp != 0);
}

void CPageNumAtr::Highlight(int part) {
    SelectDiagramPart(m_preview, part);
}

void CPageNumAtr::OnFocusOther() { Highlight(CPrvwWnd::kNoMark); }
void CPageNumAtr::OnFocusVert() { Highlight(0); }
void CPageNumAtr::OnFocusHorz() { Highlight(1); }

void CPageNumAtr::OnChkPrintGrp() {
    UpdateData(TRUE);
    EnablePrintGrp();
}

BOOL CPageNumAtr::OnSetActive() {
    m_length.Format("%d", m_pData->GetLength());
    m_under0.Format("%d", m_pData->GetUnder0());
    CWnd* length = GetDlgItem(IDC_ATR_LENGTH);
    CWnd* under0 = GetDlgItem(IDC_NUM_UNDER0);
    const WORD a = m_pData->GetEdatr();
    if (m_pData->GetFmtkind() == 1) {
        // Times and digit-grouped dates fix the length; digit groups fix the decimals too.
        under0->EnableWindow((a & 0x0407) == 0);
        length->EnableWindow((a & 0x0406) == 0);
    } else if (m_pData->GetFmtkind() == 2) {
        under0->EnableWindow(FALSE);
        length->EnableWindow(FALSE);
    }
    const BYTE align = m_pData->GetAlignment();
    const bool recalc = align != ITEM_ALIGN_ZERO && align != ITEM_ALIGN_BLANK && m_pData->GetFontisspace() != 0;
    if (CWnd* button = GetDlgItem(IDC_ATR_RECALC)) button->EnableWindow(recalc);
    UpdateData(FALSE);
    return CItemPage::OnSetActive();
}

void CPageNumAtr::OnBtnRecalc() {
    UpdateData(TRUE);
    if (NumSpin(IDC_ATR_LENGTH)->NumCheck() != NUMCHECK_OK || NumSpin(IDC_NUM_UNDER0)->NumCheck() != NUMCHECK_OK)
        return;
    const int length = std::atoi(m_length);
    const int decimals = std::atoi(m_under0);
    if (decimals > length) return;
    const float width = static_cast<float>(m_pData->GetFontSize()) * static_cast<float>(m_pData->GetXScal()) / 100.0f;
    const int pitch = m_pData->GetCharSpace();
    CString sample;
    if (m_pData->GetFmtkind() == 1) {
        const WORD a = m_pData->GetEdatr();
        sample = GetDspString(static_cast<unsigned char>(m_pData->GetKind()), static_cast<short>(length), a,
                              static_cast<unsigned char>(decimals), m_pData->GetExtsepa(), m_pData->GetEdchar(),
                              m_pData->GetDotDeter());
        const BYTE sign = m_pData->GetSigntype();
        if ((a & 0x1000) && !(a & 0x0068) && (sign == 1 || sign == 2)) sample = CString("-") + sample;
    } else if (m_pData->GetFmtkind() == 2) {
        sample = m_pData->GetDatedata();
    }
    m_area = GetAutoLenMix(m_unit, sample, static_cast<int>(width), pitch, pitch / 2, UNITstrtof(m_horz));
    UpdateData(FALSE);
}

int CPageNumAtr::CheckFieldValue(int editId) {
    // More decimals than digits.
    if (editId == IDC_NUM_UNDER0 && std::atoi(m_under0) > std::atoi(m_length))
        return Refuse(IDC_NUM_UNDER0, 2702, m_unit);
    return 1;
}

int CPageNumAtr::InputCheck() {
    if (!CheckItemName(IDC_ATR_NAME, m_name)) return 0;
    return CheckNumFields();
}

BOOL CPageNumAtr::OnKillActive() {
    UpdateData(TRUE);
    if (!InputCheck()) return FALSE;
    MyTrim(MYTRIM_BOTH, m_name);
    m_pData->SetItemName(m_name);
    m_pData->SetLength(static_cast<short>(std::atoi(m_length.SpanIncluding("1234567890"))));
    CSize frame = m_pData->GetItmFrame();
    frame.cx = TextLP(m_area);
    m_pData->SetItmFrame(frame);
    m_pData->SetUnder0(static_cast<BYTE>(std::atoi(m_under0.SpanIncluding("1234567890"))));
    if (m_pData->GetOkPrintGrp() != 0) m_pData->SetPrintGrp(m_printGrp);
    MyTrim(MYTRIM_RIGHT, m_printStr);
    m_pData->SetPrintGrpStr(m_printStr);
    return CItemPage::OnKillActive();
}

BOOL CPageNumAtr::OnApply() {
    StoreItemPos(m_vert, m_horz);
    if (!CheckItemOnOk()) return FALSE;
    // Nothing to suppress without decimals.
    if (m_pData->GetFmtkind() == 2 || m_pData->GetUnder0() == 0) m_pData->SetDotDeter(0);
    return CItemPage::OnApply();
}

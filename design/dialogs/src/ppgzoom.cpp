// The zoom page and the binding page.
#include "ppgzoom.h"

#include <cstdlib>

#include "cmnmessage.h"
#include "cmnunit.h"
#include "dlgres.h"
#include "meddesinfo.h"

namespace {

// The flags up to kFreeRatio are bits of the one byte MEDCONST_FLAG71, which both pages write:
// 0x04 belongs to the binding page, the other three to the zoom page. Each page must keep the
// other's bits when it saves.
const uint8_t kZoomOn = 0x02;
const uint8_t kOriginFromPaper = 0x04;
const uint8_t kSizeTyped = 0x08;
const uint8_t kFreeRatio = 0x10;
// Tested on the MDI_PRTMETHOD byte, so having the same value as kSizeTyped causes no clash.
const uint8_t kPrintFile = 0x08;  // printing method by the printer information file

// Every id passed must be a control of the page, because the window found is used without a test.
void Enable(CWnd* page, std::initializer_list<UINT> ids, BOOL enable) {
    for (UINT id : ids) page->GetDlgItem(id)->EnableWindow(enable);
}

}  // namespace

// --- CPpgZoom ---------------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CPpgZoom, CPpgMedDesBase)

BEGIN_MESSAGE_MAP(CPpgZoom, CPpgMedDesBase)
    ON_BN_CLICKED(IDC_ZM_BYPERCENT, OnClicked)
    ON_BN_CLICKED(IDC_ZM_BYSIZE, OnClicked)
    ON_BN_CLICKED(IDC_ZM_ZOOM, OnClicked)
    ON_BN_CLICKED(IDC_ZM_MULTIUP, OnClicked)
    ON_CBN_SELCHANGE(IDC_ZM_SIZEKIND, OnSelchangeSizeKind)
END_MESSAGE_MAP()

CPpgZoom::CPpgZoom() : CPpgMedDesBase(IDD_PPG_ZOOM) {}

void CPpgZoom::DoDataExchange(CDataExchange* pDX) {
    CPpgMedDesBase::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_ZM_HEIGHT, m_strHeight);
    DDX_Text(pDX, IDC_ZM_WIDTH, m_strWidth);
    DDX_Text(pDX, IDC_ZM_PERCENT, m_strPercent);
    DDX_Check(pDX, IDC_ZM_ZOOM, m_nZoom);
    DDX_Radio(pDX, IDC_ZM_BYPERCENT, m_nZoomMode);
    DDX_CBIndex(pDX, IDC_ZM_SIZEKIND, m_nSizeKind);
    DDX_Check(pDX, IDC_ZM_KEEPRATIO, m_nKeepRatio);
    DDX_Check(pDX, IDC_ZM_MULTIUP, m_nMultiUp);
    DDX_Radio(pDX, IDC_ZM_TWOUP, m_nMultiKind);
}

// The base class's OnInitDialog is passed over, as it would call LoadData before m_pMedConst and
// the unit are set.
BOOL CPpgZoom::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    m_nUnit = m_pMedDesInfo->GetUnit();
    m_pMedConst = m_pMedDesInfo->GetMedConst();
    m_editWidth.SubclassDlgItem(IDC_ZM_WIDTH, this);
    m_editHeight.SubclassDlgItem(IDC_ZM_HEIGHT, this);
    m_editPercent.SubclassDlgItem(IDC_ZM_PERCENT, this);
    m_spinWidth.SubclassDlgItem(IDC_ZM_WIDTHSPIN, this);
    m_spinHeight.SubclassDlgItem(IDC_ZM_HEIGHTSPIN, this);
    m_spinPercent.SubclassDlgItem(IDC_ZM_PERCENTSPIN, this);
    // The largest length depends on the unit, so the spin ranges and the number of digits the
    // edits take both come from it; a maximum of 999 would allow 3 digits.
    const int max = MedMaxSteps(m_nUnit);
    m_spinWidth.SetRange(1, max);
    m_spinHeight.SetRange(1, max);
    // The upper end of 200 needs three digits, which is the edit's limit below, and fits the
    // single byte that stores the percentage.
    m_spinPercent.SetRange(50, 200);
    m_editWidth.Limit(MedDigits(max));
    m_editHeight.Limit(MedDigits(max));
    m_editPercent.Limit(3);
    m_spinWidth.SetDec(GetUNITDec(m_nUnit));
    m_spinHeight.SetDec(GetUNITDec(m_nUnit));
    m_spinPercent.SetDec(GetUNITDec(UNIT_PERCENT));
    m_editWidth.AddUnit(GetUNITStr(m_nUnit));
    m_editHeight.AddUnit(GetUNITStr(m_nUnit));
    m_editPercent.AddUnit(GetUNITStr(UNIT_PERCENT));
    m_editPercent.OkDec(0);
    for (UINT id : {IDC_ZM_MULTIGROUP, IDC_ZM_TWOUP, IDC_ZM_FOURDOWN, IDC_ZM_FOURACROSS, IDC_ZM_MULTIUP})
        GetDlgItem(id)->ShowWindow(SW_SHOW);
    GetDlgItem(IDC_ZM_MULTIUP)->EnableWindow(TRUE);
    // LoadData returns at once until this is set, so it has to come before the call.
    m_bInitialized = 1;
    LoadData();
    m_preview.CreateIn(this, IDC_ZM_PREVIEW);
    m_preview.m_nUnit = m_nUnit;
    m_preview.m_nHorzMargin = m_pMedDesInfo->GetHorzMargin();
    m_preview.m_nVertMargin = m_pMedDesInfo->GetVertMargin();
    return TRUE;
}

void CPpgZoom::LoadData() {
    if (!m_bInitialized) return;
    const uint8_t flags = m_pMedConst->Byte(MEDCONST_FLAG71);
    const int percent = m_pMedConst->Byte(MDI_ZOOM);
    m_nZoom = 0;
    m_nZoomMode = 0;
    m_nSizeKind = 0;
    // A percentage other than 0 decides for zoom by percent, whatever kSizeTyped says. With 0,
    // kSizeTyped tells a typed size from the form's size: flags 0x0A with percent 80 give mode 0,
    // while 0x0A with percent 0 give mode 1 and size kind 1.
    if ((flags & kZoomOn) && percent != 0) {
        m_nZoom = 1;
    } else if ((flags & kZoomOn) && !(flags & kSizeTyped)) {
        m_nZoom = 1;
        m_nZoomMode = 1;
    } else if ((flags & kZoomOn) && (flags & kSizeTyped)) {
        m_nZoom = 1;
        m_nZoomMode = 1;
        m_nSizeKind = 1;
    }
    // A stored 0 means no percentage; 100 is shown instead, so that the edit holds a number within
    // the spin's range if the user turns to zoom by percent.
    if (percent != 0)
        m_strPercent.Format("%d", percent);
    else
        m_strPercent = "100";
    m_strHeight = MedLength(m_nUnit, m_pMedConst->Word(MDI_ZOOMHEIGHT));
    m_strWidth = MedLength(m_nUnit, m_pMedConst->Word(MDI_ZOOMWIDTH));
    // The bit means the opposite of the check box: set, the ratio is free.
    m_nKeepRatio = (flags & kFreeRatio) ? 0 : 1;
    m_nMultiUp = m_pMedDesInfo->m_nCmpctPrint;
    // A type of -1 would leave no radio button selected, so it becomes the first one.
    m_nMultiKind = m_pMedDesInfo->m_nCmpctType == -1 ? 0 : m_pMedDesInfo->m_nCmpctType;
}

// Works from the members alone, so a handler must call UpdateData(TRUE) first. Each condition
// includes the one before: the size edits need zoom on, mode 1 and a size kind other than 0.
void CPpgZoom::UpdateControls() {
    const BOOL on = m_nZoom != 0;
    const BOOL bySize = on && m_nZoomMode == 1;
    const BOOL typed = bySize && m_nSizeKind != 0;
    Enable(this, {IDC_ZM_BYPERCENT, IDC_ZM_BYSIZE}, on);
    Enable(this, {IDC_ZM_PERCENT}, on && m_nZoomMode == 0);
    Enable(this, {IDC_ZM_SIZEKIND}, bySize);
    Enable(this, {IDC_ZM_WIDTH, IDC_ZM_HEIGHT, IDC_ZM_WIDTHLABEL, IDC_ZM_HEIGHTLABEL, IDC_ZM_KEEPRATIO},
           typed);
    Enable(this, {IDC_ZM_TWOUP, IDC_ZM_FOURDOWN, IDC_ZM_FOURACROSS}, m_nMultiUp != 0);
}

// The words are taken as signed, so 0xFFFF would read as -1.
void CPpgZoom::FormSizeToTexts() {
    m_strWidth = MedLength(m_nUnit, static_cast<short>(m_pMedConst->Word(MEDCONST_MEDWIDTH)));
    m_strHeight = MedLength(m_nUnit, static_cast<short>(m_pMedConst->Word(MEDCONST_MEDHEIGHT)));
}

void CPpgZoom::OnClicked() {
    UpdateData(TRUE);
    UpdateControls();
}

// Size kind 0 replaces the texts with the form's size; another kind leaves them as the start for
// typing. UpdateData(FALSE) then shows the result.
void CPpgZoom::OnSelchangeSizeKind() {
    UpdateData(TRUE);
    UpdateControls();
    if (m_nSizeKind == 0) FormSizeToTexts();
    UpdateData(FALSE);
}

BOOL CPpgZoom::OnSetActive() {
    // The form's size is read again at each activation, so the texts follow a change made to it
    // while this page was not in front.
    if (m_nSizeKind == 0) FormSizeToTexts();
    const BOOL byFile = (m_pMedConst->Byte(MDI_PRTMETHOD) & kPrintFile) != 0;
    // Printing by the information file rules out zoom. The cleared member reaches the check box
    // through UpdateData below, and leaving the page then clears the zoom bits in the form data
    // too.
    if (byFile) m_nZoom = 0;
    GetDlgItem(IDC_ZM_ZOOM)->EnableWindow(!byFile);
    UpdateControls();
    m_preview.SetMedConst(m_pMedConst);
    m_preview.m_nPaperIndex = m_pMedDesInfo->m_nPaperIndex;
    m_preview.Redraw();
    UpdateData(FALSE);
    return CPpgMedDesBase::OnSetActive();
}

// Always answers FALSE, so that OnKillActive can return it directly; that answer keeps the
// property page in front, with the focus on the field at fault.
BOOL CPpgZoom::Refuse(UINT message, UINT focus) {
    frMessageBox(message, m_nUnit);
    GotoDlgCtrl(GetDlgItem(focus));
    return FALSE;
}

BOOL CPpgZoom::OnKillActive() {
    UpdateData(TRUE);
    // Only the numbers in use are checked, and all checks come before the first write, so a
    // refusal leaves the form data unchanged.
    if (m_nZoom) {
        if (m_nZoomMode == 0 && m_spinPercent.NumCheck() != NUMCHECK_OK) return Refuse(4501, IDC_ZM_PERCENT);
        if (m_nZoomMode == 1 && m_nSizeKind == 1) {
            if (m_spinWidth.NumCheck() != NUMCHECK_OK) return Refuse(4504, IDC_ZM_WIDTH);
            if (m_spinHeight.NumCheck() != NUMCHECK_OK) return Refuse(4504, IDC_ZM_HEIGHT);
        }
    }
    tagmedConst* c = m_pMedConst;
    // 0xE5 clears the page's own bits 0x02, 0x08 and 0x10 and keeps the rest, kOriginFromPaper
    // among them. Flags 0x1F become 0x05, and zoom by percent then makes them 0x07. With zoom off
    // nothing is added, and the stored percentage and sizes stay for the next time.
    uint8_t flags = c->Byte(MEDCONST_FLAG71) & 0xE5;
    if (m_nZoom) {
        if (m_nZoomMode == 0) {
            flags |= kZoomOn;
            c->SetByte(MDI_ZOOM, static_cast<uint8_t>(std::atoi(m_strPercent)));
        } else if (m_nSizeKind == 1) {
            flags |= kSizeTyped | kZoomOn;
            // The percentage must be 0 for both kinds of size zoom, since LoadData looks at it
            // first and would otherwise come back with zoom by percent.
            c->SetByte(MDI_ZOOM, 0);
            c->SetWord(MDI_ZOOMHEIGHT, static_cast<uint16_t>(UNITtoLP(m_nUnit, UNITstrtof(m_strHeight))));
            c->SetWord(MDI_ZOOMWIDTH, static_cast<uint16_t>(UNITtoLP(m_nUnit, UNITstrtof(m_strWidth))));
            if (!m_nKeepRatio) flags |= kFreeRatio;
        } else {
            flags |= kZoomOn;
            c->SetByte(MDI_ZOOM, 0);
        }
    }
    c->SetByte(MEDCONST_FLAG71, flags);
    m_pMedDesInfo->m_nCmpctPrint = m_nMultiUp;
    m_pMedDesInfo->m_nCmpctType = m_nMultiKind;
    return CPpgMedDesBase::OnKillActive();
}

// --- CPpgBind ---------------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CPpgBind, CPpgMedDesBase)

BEGIN_MESSAGE_MAP(CPpgBind, CPpgMedDesBase)
    ON_BN_CLICKED(IDC_BD_GUTTER, OnGutter)
    ON_BN_CLICKED(IDC_BD_FROMPAPER, OnFromPaper)
    ON_BN_CLICKED(IDC_BD_GUTTERLEFT, OnLeft)
    ON_BN_CLICKED(IDC_BD_GUTTERTOP, OnTop)
    ON_EN_CHANGE(IDC_BD_WIDTH, OnChangeWidth)
    ON_EN_CHANGE(IDC_BD_TOP, OnChangeTop)
    ON_EN_CHANGE(IDC_BD_LEFT, OnChangeLeft)
END_MESSAGE_MAP()

CPpgBind::CPpgBind() : CPpgMedDesBase(IDD_PPG_BIND) {}

void CPpgBind::DoDataExchange(CDataExchange* pDX) {
    CPpgMedDesBase::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_BD_GUTTER, m_nGutter);
    DDX_Check(pDX, IDC_BD_FROMPAPER, m_nFromPaper);
    DDX_Text(pDX, IDC_BD_WIDTH, m_strWidth);
    DDX_Text(pDX, IDC_BD_LEFT, m_strLeft);
    DDX_Text(pDX, IDC_BD_TOP, m_strTop);
    DDX_Radio(pDX, IDC_BD_GUTTERLEFT, m_nGutterSide);
}

// As on the zoom page, the unit and the edits must be ready before LoadData runs. The ranges start
// at 0 here, so a gutter or an origin of 0 can be entered.
BOOL CPpgBind::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    m_nUnit = m_pMedDesInfo->GetUnit();
    const int max = MedMaxSteps(m_nUnit);
    m_editWidth.SubclassDlgItem(IDC_BD_WIDTH, this);
    m_editTop.SubclassDlgItem(IDC_BD_TOP, this);
    m_editLeft.SubclassDlgItem(IDC_BD_LEFT, this);
    m_spinWidth.SubclassDlgItem(IDC_BD_WIDTHSPIN, this);
    m_spinTop.SubclassDlgItem(IDC_BD_TOPSPIN, this);
    m_spinLeft.SubclassDlgItem(IDC_BD_LEFTSPIN, this);
    for (CSpinCustomCtrl* spin : {&m_spinWidth, &m_spinTop, &m_spinLeft}) {
        spin->SetRange(0, max);
        spin->SetDec(GetUNITDec(m_nUnit));
    }
    for (CNumberEdit* edit : {&m_editWidth, &m_editTop, &m_editLeft}) {
        edit->Limit(MedDigits(max));
        edit->AddUnit(GetUNITStr(m_nUnit));
    }
    m_bInitialized = 1;
    LoadData();
    // Until the preview has its window the three change handlers return early, so changes raised
    // while the edits are set up do not reach it.
    m_preview.CreateIn(this, IDC_BD_PREVIEW);
    m_preview.m_nUnit = m_nUnit;
    m_preview.m_nHorzMargin = m_pMedDesInfo->GetHorzMargin();
    m_preview.m_nVertMargin = m_pMedDesInfo->GetVertMargin();
    return TRUE;
}

// The margins change places in landscape: with a horizontal margin of 40 and a vertical one of 60,
// left and top are 40 and 60 in portrait, 60 and 40 in landscape.
void CPpgBind::OriginFromMargins() {
    const BOOL landscape = m_pMedDesInfo->GetMedConst()->Byte(MDI_ORIENT) == 1;
    const int horz = m_pMedDesInfo->GetHorzMargin(), vert = m_pMedDesInfo->GetVertMargin();
    m_strLeft = MedLength(m_nUnit, landscape ? vert : horz);
    m_strTop = MedLength(m_nUnit, landscape ? horz : vert);
}

void CPpgBind::LoadData() {
    if (!m_bInitialized) return;
    const tagmedConst* c = m_pMedDesInfo->GetMedConst();
    m_nGutter = c->Byte(MDI_GUTTER) > 0 ? 1 : 0;
    // Stored 2 is radio index 0, and stored 1 is index 1, which also serves as the default when
    // there is no gutter. OnKillActive turns this round: no gutter stores 0, index 1 stores 1 and
    // index 0 stores 2.
    m_nGutterSide = c->Byte(MDI_GUTTER) == 2 ? 0 : 1;
    m_strWidth = MedLength(m_nUnit, c->Word(MDI_GUTTERWIDTH));
    m_nFromPaper = (c->Byte(MEDCONST_FLAG71) & kOriginFromPaper) ? 1 : 0;
    // The stored origin counts only while its flag is set; otherwise the margins supply it.
    if (m_nFromPaper) {
        m_strTop = MedLength(m_nUnit, c->Word(MDI_ORIGINY));
        m_strLeft = MedLength(m_nUnit, c->Word(MDI_ORIGINX));
    } else {
        OriginFromMargins();
    }
}

void CPpgBind::UpdateControls() {
    Enable(this,
           {IDC_BD_SIDEGROUP, IDC_BD_GUTTERLEFT, IDC_BD_GUTTERTOP, IDC_BD_WIDTH, IDC_BD_WIDTHLABEL,
            IDC_BD_WIDTHSPIN},
           m_nGutter != 0);
    // The origin's spins follow its check box as the gutter's spin follows
    // its own.
    Enable(this,
           {IDC_BD_TOP, IDC_BD_LEFT, IDC_BD_TOPLABEL, IDC_BD_LEFTLABEL, IDC_BD_ORIGINGROUP, IDC_BD_TOPSPIN,
            IDC_BD_LEFTSPIN},
           m_nFromPaper != 0);
}

BOOL CPpgBind::OnSetActive() {
    // Without an origin of its own the page follows the margins and the orientation, which may
    // have changed since LoadData, so the texts are worked out anew.
    if (!(m_pMedDesInfo->GetMedConst()->Byte(MEDCONST_FLAG71) & kOriginFromPaper)) OriginFromMargins();
    UpdateControls();
    m_preview.SetMedConst(m_pMedDesInfo->GetMedConst());
    m_preview.m_nPaperIndex = m_pMedDesInfo->m_nPaperIndex;
    m_preview.Redraw();
    UpdateData(FALSE);
    return CPpgMedDesBase::OnSetActive();
}

void CPpgBind::OnGutter() {
    UpdateData(TRUE);
    UpdateControls();
    m_preview.m_nBinding = m_nGutter ? 1 : 0;
    m_preview.m_strOriginX = m_strLeft;
    m_preview.m_strOriginY = m_strTop;
    m_preview.Redraw();
}

void CPpgBind::OnFromPaper() {
    UpdateData(TRUE);
    UpdateControls();
    // Clearing the box drops a typed origin for the margins. This must come before the texts are
    // copied, so that the preview and the edits show the same origin.
    if (!m_nFromPaper) OriginFromMargins();
    m_preview.m_strOriginX = m_strLeft;
    m_preview.m_strOriginY = m_strTop;
    UpdateData(FALSE);
    m_preview.Redraw();
}

// The side handlers pass only the side to the preview; choosing one also turns its binding on.
void CPpgBind::OnLeft() {
    UpdateData(TRUE);
    m_preview.m_nBinding = 1;
    m_preview.m_nGutterTop = 0;
    m_preview.Redraw();
}

void CPpgBind::OnTop() {
    UpdateData(TRUE);
    m_preview.m_nBinding = 1;
    m_preview.m_nGutterTop = 1;
    m_preview.Redraw();
}

// The edits tell of changes while UpdateData(FALSE) fills them: only the
// edit that changed is read.
void CPpgBind::OnChangeWidth() {
    if (m_preview.m_hWnd == nullptr) return;
    GetDlgItemText(IDC_BD_WIDTH, m_preview.m_strGutter);
    m_preview.Redraw();
}

// The preview is given the text as typed, not yet checked or converted; NumCheck is asked only
// when the page is left.
void CPpgBind::OnChangeTop() {
    if (m_preview.m_hWnd == nullptr) return;
    GetDlgItemText(IDC_BD_TOP, m_preview.m_strOriginY);
    m_preview.Redraw();
}

void CPpgBind::OnChangeLeft() {
    if (m_preview.m_hWnd == nullptr) return;
    GetDlgItemText(IDC_BD_LEFT, m_preview.m_strOriginX);
    m_preview.Redraw();
}

// All three numbers are checked whatever the boxes say, because all three are stored below. The
// first that fails, in the order width, top, left, gets the focus, and nothing has been written by
// then.
BOOL CPpgBind::OnKillActive() {
    UpdateData(TRUE);
    const struct {
        CSpinCustomCtrl* spin;
        UINT focus;
    } checks[] = {{&m_spinWidth, IDC_BD_WIDTH}, {&m_spinTop, IDC_BD_TOP}, {&m_spinLeft, IDC_BD_LEFT}};
    for (const auto& check : checks) {
        if (check.spin->NumCheck() == NUMCHECK_OK) continue;
        frMessageBox(4505, m_nUnit);
        GotoDlgCtrl(GetDlgItem(check.focus));
        return FALSE;
    }
    tagmedConst* c = m_pMedDesInfo->GetMedConst();
    c->SetByte(MDI_GUTTER, static_cast<uint8_t>(!m_nGutter ? 0 : m_nGutterSide == 1 ? 1 : 2));
    c->SetWord(MDI_GUTTERWIDTH, static_cast<uint16_t>(UNITtoLP(m_nUnit, UNITstrtof(m_strWidth))));
    // Only the origin bit is replaced, so the zoom page's bits survive: 0x0E with the box cleared
    // becomes 0x0A.
    const uint8_t flags = c->Byte(MEDCONST_FLAG71) & ~kOriginFromPaper;
    c->SetByte(MEDCONST_FLAG71, static_cast<uint8_t>(flags | (m_nFromPaper ? kOriginFromPaper : 0)));
    c->SetWord(MDI_ORIGINY, static_cast<uint16_t>(UNITtoLP(m_nUnit, UNITstrtof(m_strTop))));
    c->SetWord(MDI_ORIGINX, static_cast<uint16_t>(UNITtoLP(m_nUnit, UNITstrtof(m_strLeft))));
    return CPpgMedDesBase::OnKillActive();
}

// The record information pages.
#include "pagerec.h"

#include "cmnmessage.h"
#include "dlgctl.h"
#include "itemlimits.h"
#include "propertydata.h"

namespace {

int CountLimit(int, int which, int) { return GetPropTurnNum(which, 0); }
int TotalLimit(int, int which, int) { return GetPropRepNum(which, 0); }
int PitchLimit(int unit, int which, int) { return GetPropSize(unit, which, 0); }

// Whole copies needed: the quotient, plus one for a remainder.
int Lines(int total, int perLine) { return perLine > 0 ? total / perLine + (total % perLine != 0 ? 1 : 0) : 0; }

CString Number(int value) {
    CString text;
    text.Format("%d", value);
    return text;
}

constexpr int kAcross = 0, kDown = 1;

}  // namespace

void RepeatGrid(int total, int turn, int direction, int& horizontal, int& vertical) {
    // No turn count: all copies in one line (at least one copy a line).
    if (turn <= 0) turn = total > 0 ? total : 1;
    const int lines = Lines(total, turn);
    if (direction == 0) {
        vertical = turn;
        horizontal = lines;
    } else {
        horizontal = turn;
        vertical = lines;
    }
}

// --- what both pages share -------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CPageRepeat, CItemPage)

BEGIN_MESSAGE_MAP(CPageRepeat, CItemPage)
    ON_BN_CLICKED(IDC_REC_REPEAT, OnClickRepeat)
    ON_BN_CLICKED(IDC_REC_ACROSS, OnClickDirection)
    ON_BN_CLICKED(IDC_REC_DOWN, OnClickDirection)
    ON_EN_CHANGE(IDC_REC_HCOUNT, OnChangeHCount)
    ON_EN_CHANGE(IDC_REC_VCOUNT, OnChangeVCount)
    ON_EN_CHANGE(IDC_REC_TOTAL, OnChangeTotal)
    ON_EN_SETFOCUS(IDC_REC_VCOUNT, OnFocusVCount)
    ON_EN_SETFOCUS(IDC_REC_HCOUNT, OnFocusHCount)
    ON_EN_SETFOCUS(IDC_REC_TOTAL, OnFocusTotal)
    ON_EN_SETFOCUS(IDC_REC_HPITCH, OnFocusHPitch)
    ON_EN_SETFOCUS(IDC_REC_VPITCH, OnFocusVPitch)
    ON_EN_KILLFOCUS(IDC_REC_VCOUNT, OnFocusLeft)
    ON_EN_KILLFOCUS(IDC_REC_HCOUNT, OnFocusLeft)
    ON_EN_KILLFOCUS(IDC_REC_TOTAL, OnFocusLeft)
    ON_EN_KILLFOCUS(IDC_REC_HPITCH, OnFocusLeft)
    ON_EN_KILLFOCUS(IDC_REC_VPITCH, OnFocusLeft)
END_MESSAGE_MAP()

CPageRepeat::CPageRepeat(UINT templateId) : CItemPage(templateId) {}

CPageRepeat::~CPageRepeat() = default;

void CPageRepeat::DoDataExchange(CDataExchange* pDX) {
    CItemPage::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_REC_REPEAT, m_repeat);
    DDX_Radio(pDX, IDC_REC_ACROSS, m_direction);
    DDX_Text(pDX, IDC_REC_LEVEL, m_level);
    DDX_Text(pDX, IDC_REC_TOTAL, m_total);
    DDX_Text(pDX, IDC_REC_HPITCH, m_hPitch);
    DDX_Text(pDX, IDC_REC_VPITCH, m_vPitch);
    DDX_Text(pDX, IDC_REC_HCOUNT, m_hCount);
    DDX_Text(pDX, IDC_REC_VCOUNT, m_vCount);
}

void CPageRepeat::InitRepeat(int previewKind, const CString& sample) {
    // In template order, each with the message of its refusal.
    const NumField rows[] = {
        {IDC_REC_VCOUNT, IDC_REC_VCOUNTSPIN, CountLimit, kCountField, 1957},
        {IDC_REC_HCOUNT, IDC_REC_HCOUNTSPIN, CountLimit, kCountField, 1957},
        {IDC_REC_TOTAL, IDC_REC_TOTALSPIN, TotalLimit, kCountField, 1956},
        {IDC_REC_VPITCH, IDC_REC_VPITCHSPIN, PitchLimit, 0, 1958},
        {IDC_REC_HPITCH, IDC_REC_HPITCHSPIN, PitchLimit, 0, 1958},
    };
    SetupNumFields(rows, sizeof rows / sizeof rows[0]);
    Enable({IDC_REC_LEVEL}, false);
    m_level = Number(m_pData->GetLevel());
    m_direction = m_pData->GetRepdir() == 0 ? kDown : kAcross;
    m_repeat = m_pData->GetRepflag();
    if (m_pData->GetRepflag() || m_pData->GetRepcnt() != 0) {
        int horizontal = 0, vertical = 0;
        RepeatGrid(m_pData->GetRepcnt(), m_pData->GetReplim(), m_pData->GetRepdir(), horizontal, vertical);
        m_total = Number(m_pData->GetRepcnt());
        m_hCount = Number(horizontal);
        m_vCount = Number(vertical);
    }
    m_preview.m_nKind = previewKind;
    m_preview.m_strSample = sample;
    m_preview.Create("RepCopyPreview", WS_CHILD | WS_VISIBLE | WS_BORDER, SampleRect(IDC_REC_PREVIEWGROUP), this,
                     IDC_REC_PREVIEW);
}

void CPageRepeat::Enable(std::initializer_list<int> ids, bool on) {
    for (int id : ids)
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(on);
}

void CPageRepeat::ShowMembers() {
    m_showing = true;
    UpdateData(FALSE);
    m_showing = false;
}

bool CPageRepeat::Answering() {
    if (m_showing || !m_hWnd) return false;
    UpdateData(TRUE);
    return true;
}

void CPageRepeat::UpdateRepeatPreview() {
    int horizontal = 1, vertical = 1;
    if (m_repeat) {
        horizontal = LeadingNumber(m_hCount);
        vertical = LeadingNumber(m_vCount);
    } else {
        m_preview.m_nSelect = 0;
    }
    m_preview.m_nCols = horizontal > 1 ? horizontal : 1;
    m_preview.m_nRows = vertical > 1 ? vertical : 1;
    m_preview.m_bRightFirst = m_direction == kAcross ? TRUE : FALSE;
    if (m_preview.m_hWnd) m_preview.RedrawWindow(nullptr, nullptr, PREVIEW_REDRAW_REPEAT);
}

void CPageRepeat::OnClickRepeat() {
    if (!Answering()) return;
    if (m_total.IsEmpty()) {
        m_total = "2";
        m_vCount = "2";
        m_hCount = "1";
    }
    EnableRepeatFields();
    UpdateRepeatPreview();
    ShowMembers();
}

void CPageRepeat::OnClickDirection() {
    if (!Answering()) return;
    UpdateRepeatPreview();
}

// A count typed makes the total their product, at most the greatest total
// (the typed count then shrinks to what that total needs).
void CPageRepeat::OnChangeCount(bool horizontal) {
    if (!Answering()) return;
    if (NumSpin(IDC_REC_HCOUNT)->NumCheck() == NUMCHECK_OK && NumSpin(IDC_REC_VCOUNT)->NumCheck() == NUMCHECK_OK) {
        const int h = LeadingNumber(m_hCount), v = LeadingNumber(m_vCount);
        const int most = GetPropRepNum(2, 0);
        if (h * v > most) {
            m_total = Number(most);
            if (horizontal) m_hCount = Number(Lines(most, v));
            else m_vCount = Number(Lines(most, h));
        } else {
            m_total = Number(h * v);
        }
    }
    UpdateRepeatPreview();
    ShowMembers();
}

void CPageRepeat::OnChangeHCount() { OnChangeCount(true); }
void CPageRepeat::OnChangeVCount() { OnChangeCount(false); }

// A total typed keeps the count of the first direction and lays out the
// lines it needs.
void CPageRepeat::OnChangeTotal() {
    if (!Answering()) return;
    if (NumSpin(IDC_REC_TOTAL)->NumCheck() == NUMCHECK_OK && NumSpin(IDC_REC_HCOUNT)->NumCheck() == NUMCHECK_OK &&
        NumSpin(IDC_REC_VCOUNT)->NumCheck() == NUMCHECK_OK) {
        const int total = LeadingNumber(m_total);
        if (m_direction == kDown) m_hCount = Number(Lines(total, LeadingNumber(m_vCount)));
        else m_vCount = Number(Lines(total, LeadingNumber(m_hCount)));
        UpdateRepeatPreview();
        ShowMembers();
    }
}

void CPageRepeat::Highlight(int part) {
    SelectDiagramPart(m_preview, part, PREVIEW_REDRAW_REPEAT);
}
void CPageRepeat::OnFocusVCount() { Highlight(REPPRV_VCOUNT); }
void CPageRepeat::OnFocusHCount() { Highlight(REPPRV_HCOUNT); }
void CPageRepeat::OnFocusTotal() { Highlight(REPPRV_TOTAL); }
void CPageRepeat::OnFocusHPitch() { Highlight(REPPRV_HPITCH); }
void CPageRepeat::OnFocusVPitch() { Highlight(REPPRV_VPITCH); }
void CPageRepeat::OnFocusLeft() { Highlight(0); }

int CPageRepeat::CheckCounts(bool itemCount) {
    if (NumSpin(IDC_REC_TOTAL)->NumCheck() != NUMCHECK_OK) return Refuse(IDC_REC_TOTAL, 1956, m_unit);
    // The repeated item must not push the form past its item limit.
    if (itemCount && !m_pData->CheckItemCnt(LeadingNumber(m_total))) return Refuse(IDC_REC_TOTAL, 1959, m_unit);
    if (NumSpin(IDC_REC_HCOUNT)->NumCheck() != NUMCHECK_OK) return Refuse(IDC_REC_HCOUNT, 1957, m_unit);
    if (NumSpin(IDC_REC_VCOUNT)->NumCheck() != NUMCHECK_OK) return Refuse(IDC_REC_VCOUNT, 1957, m_unit);
    return 1;
}

void CPageRepeat::StoreRepeat() {
    if (m_direction == kDown) {
        m_pData->SetRepdir(0);
        m_pData->SetReplim(static_cast<WORD>(LeadingNumber(m_vCount)));
    } else {
        m_pData->SetRepdir(1);
        m_pData->SetReplim(static_cast<WORD>(LeadingNumber(m_hCount)));
    }
    m_pData->SetRepflag(m_repeat);
    m_pData->SetRepcnt(static_cast<WORD>(LeadingNumber(m_total)));
}

// --- the item pages' record page ---------------------------------------------------------------

IMPLEMENT_DYNCREATE(CPageRec, CPageRepeat)

CPageRec::CPageRec() : CPageRepeat(IDD_PAGE_REC) {}

CPageRec::~CPageRec() = default;

void CPageRec::DoDataExchange(CDataExchange* pDX) {
    CPageRepeat::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_REC_FORM, m_form);
}

// The preview's drawing and sample by item kind; help of its own for some.
struct RecPreview {
    int kind;
    int drawing;
    UINT sample;  // 0 none
};
static const RecPreview kRecPreviews[] = {
    {1, 1, 483}, {2, 1, 484}, {10, 1, 485}, {4, 1, 486}, {5, 1, 486}, {3, 1, 487},
    {9, 2, 0},   {8, 3, 0},   {21, 6, 0},   {22, 7, 0},
};

void CPageRec::LayOutLiteral() {
    // A fixed literal has no record form or level: the repeat check moves up
    // to the top.
    for (int id : {IDC_REC_FORMLABEL, IDC_REC_FORM, IDC_REC_LEVELLABEL, IDC_REC_LEVEL, IDC_REC_SHARED})
        if (CWnd* control = GetDlgItem(id)) control->ShowWindow(SW_HIDE);
    CWnd* label = GetDlgItem(IDC_REC_FORMLABEL);
    CWnd* repeat = GetDlgItem(IDC_REC_REPEAT);
    if (!label || !repeat) return;
    CRect from, to;
    label->GetWindowRect(&from);
    repeat->GetWindowRect(&to);
    const int up = to.top - from.top;
    for (CWnd* child = GetWindow(GW_CHILD); child; child = child->GetNextWindow()) {
        CRect rect;
        child->GetWindowRect(&rect);
        ScreenToClient(&rect);
        rect.OffsetRect(0, -up);
        child->MoveWindow(&rect, TRUE);
    }
    m_nIDHelp = IDH_REC_LITERAL;
}

BOOL CPageRec::OnInitDialog() {
    CItemPage::OnInitDialog();
    const int kind = m_pData->GetKind();
    if (kind == 5) LayOutLiteral();
    Enable({IDC_REC_FORM}, false);
    const bool shared = m_pData->GetShareItem() != 0;
    if (shared || m_pData->IsBreak() || m_pData->GetOkRepRec() == 0) {
        Enable({IDC_REC_REPEAT}, false);
        m_pData->SetRepflag(0);
    }
    // The shared-item text shows only on shared items.
    if (!shared)
        if (CWnd* text = GetDlgItem(IDC_REC_SHARED)) text->ModifyStyle(WS_VISIBLE, 0);
    switch (m_pData->GetRectype() & 0x0F) {
    case 0: m_form = MyLoadString(337); break;
    case 1: m_form = MyLoadString(335); break;
    case 2: m_form = MyLoadString(340); break;
    default: m_form.Empty(); break;
    }
    int drawing = 1;
    CString sample;
    for (const RecPreview& row : kRecPreviews)
        if (row.kind == kind) {
            drawing = row.drawing;
            if (row.sample) sample = MyLoadString(row.sample);
        }
    if (kind == 21 || kind == 22) m_nIDHelp = IDH_REC_BUTTON;
    InitRepeat(drawing, sample);
    // An item that never repeated starts from its own size as the pitch.
    const CSize frame = m_pData->GetItmFrame();
    const bool never = m_pData->GetRepcnt() == 0;
    m_vPitch = LPText(never ? frame.cy : m_pData->GetReph());
    m_hPitch = LPText(never ? frame.cx : m_pData->GetRepw());
    UpdateRepeatPreview();
    SetLoaded();
    return TRUE;
}

void CPageRec::EnableRepeatFields() {
    const int kind = m_pData->GetKind();
    if (kind == 21 || kind == 22) {
        m_repeat = 0;
        Enable({IDC_REC_REPEAT}, false);
    }
    Enable({IDC_REC_ACROSS, IDC_REC_DOWN, IDC_REC_TOTAL, IDC_REC_HCOUNT, IDC_REC_VCOUNT, IDC_REC_VPITCH,
            IDC_REC_HPITCH, IDC_REC_TOTALSPIN, IDC_REC_HCOUNTSPIN, IDC_REC_VCOUNTSPIN, IDC_REC_VPITCHSPIN,
            IDC_REC_HPITCHSPIN, IDC_REC_TOTALLABEL, IDC_REC_HCOUNTLABEL, IDC_REC_VCOUNTLABEL, IDC_REC_VPITCHLABEL,
            IDC_REC_HPITCHLABEL, IDC_REC_COUNTGROUP, IDC_REC_PITCHGROUP, IDC_REC_DIRGROUP, IDC_REC_PREVIEWGROUP},
           m_repeat != 0);
}

BOOL CPageRec::OnSetActive() {
    EnableRepeatFields();
    ShowMembers();
    return CItemPage::OnSetActive();
}

int CPageRec::InputCheck() {
    if (!m_repeat) return 1;
    if (!CheckCounts(true)) return 0;
    if (NumSpin(IDC_REC_HPITCH)->NumCheck() != NUMCHECK_OK) return Refuse(IDC_REC_HPITCH, 1958, m_unit);
    if (NumSpin(IDC_REC_VPITCH)->NumCheck() != NUMCHECK_OK) return Refuse(IDC_REC_VPITCH, 1958, m_unit);
    return 1;
}

BOOL CPageRec::OnKillActive() {
    UpdateData(TRUE);
    if (!InputCheck()) return FALSE;
    StoreRepeat();
    if (m_pData->GetRepcnt() != 0) {
        m_pData->SetReph(static_cast<WORD>(TextLP(m_vPitch)));
        m_pData->SetRepw(static_cast<WORD>(TextLP(m_hPitch)));
    }
    return CItemPage::OnKillActive();
}

// --- the record item's page ----------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CPageFilRec, CPageRepeat)

BEGIN_MESSAGE_MAP(CPageFilRec, CPageRepeat)
    ON_CBN_SELCHANGE(IDC_REC_FORMCOMBO, OnSelchangeForm)
END_MESSAGE_MAP()

CPageFilRec::CPageFilRec() : CPageRepeat(IDD_PAGE_FILREC) {}

CPageFilRec::~CPageFilRec() = default;

void CPageFilRec::DoDataExchange(CDataExchange* pDX) {
    CPageRepeat::DoDataExchange(pDX);
    DDX_CBIndex(pDX, IDC_REC_FORMCOMBO, m_formIndex);
}

BOOL CPageFilRec::OnInitDialog() {
    CItemPage::OnInitDialog();
    m_recForm = m_pData->GetRectype();
    Enable({IDC_REC_VPITCH, IDC_REC_HPITCH, IDC_REC_VPITCHSPIN, IDC_REC_HPITCHSPIN, IDC_REC_VPITCHLABEL,
            IDC_REC_HPITCHLABEL, IDC_REC_PITCHGROUP},
           false);
    if (m_pData->IsBreak() || m_pData->GetOkRepRec() == 0) {
        Enable({IDC_REC_REPEAT}, false);
        m_pData->SetRepflag(0);
    }
    // Of the template's forms a record item takes text (0) and numeric (1).
    const int codes[4] = {0, 1, 0, 0};
    for (int i = 0; i < 4; ++i) m_formCodes[i] = codes[i];
    if (CComboBox* forms = DlgCtl<CComboBox>(this, IDC_REC_FORMCOMBO))
        for (int entry : {4, 1, 0}) forms->DeleteString(static_cast<UINT>(entry));
    m_formIndex = 0;
    for (int i = 0; i < 4; ++i)
        if (m_formCodes[i] == m_recForm) {
            m_formIndex = i;
            break;
        }
    InitRepeat(4, CString());
    UpdateRepeatPreview();
    SetLoaded();
    return TRUE;
}

void CPageFilRec::OnSelchangeForm() {
    UpdateData(TRUE);
    if (m_formIndex >= 0 && m_formIndex < 4) m_recForm = static_cast<BYTE>(m_formCodes[m_formIndex] & 0xFF);
}

void CPageFilRec::EnableRepeatFields() {
    Enable({IDC_REC_ACROSS, IDC_REC_DOWN, IDC_REC_TOTAL, IDC_REC_HCOUNT, IDC_REC_VCOUNT, IDC_REC_TOTALSPIN,
            IDC_REC_HCOUNTSPIN, IDC_REC_VCOUNTSPIN, IDC_REC_TOTALLABEL, IDC_REC_HCOUNTLABEL, IDC_REC_VCOUNTLABEL,
            IDC_REC_COUNTGROUP, IDC_REC_DIRGROUP, IDC_REC_PREVIEWGROUP},
           m_repeat != 0);
}

BOOL CPageFilRec::OnSetActive() {
    EnableRepeatFields();
    // The numeric form's decimals, kept while the user tries other forms.
    if (m_recForm == 1) m_decimal = m_pData->GetDecimal();
    ShowMembers();
    return CItemPage::OnSetActive();
}

BOOL CPageFilRec::OnKillActive() {
    UpdateData(TRUE);
    m_pData->SetDecimal(m_recForm == 1 ? m_decimal : 0);
    if (m_repeat && !CheckCounts(false)) return FALSE;
    m_pData->SetRectype(m_recForm);
    StoreRepeat();
    return CItemPage::OnKillActive();
}

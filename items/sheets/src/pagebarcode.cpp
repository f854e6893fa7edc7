// The bar code pages.
#include "pagebarcode.h"

#include "cmnmessage.h"
#include "cmnname.h"
#include "dlgctl.h"
#include "medbarcode.h"
#include "propertydata.h"

namespace {

// Places of the option bytes in a kind table row.
enum Option { OPT_TEXT, OPT_FLAG, OPT_CHECK, OPT_BEARER, OPT_ADDON, OPT_DIR, OPT_RATIO, OPT_DIVISION, OPT_QRDIR };
// Bits of an option byte: kShown makes the control visible, kEnabled lets the user change it, and
// kOn is the setting forced while it is disabled. A check box with 5 (4 + 1) is visible, greyed
// and ticked.
constexpr BYTE kOn = 1, kEnabled = 2, kShown = 4;

constexpr BYTE kKindNW7 = 1, kKindCustomer = 209, kKindQR1 = 216, kKindQR2 = 217, kKindQR3 = 218;

bool IsQR(BYTE kind) { return kind >= kKindQR1 && kind <= kKindQR3; }
bool IsFim(BYTE kind) { return kind >= BCKIND_FIM_A && kind <= BCKIND_FIM_C; }
// Kinds whose length the kind decides.
bool IsFixedLength(BYTE kind) {
    // SetLengthRule disables the length field for these kinds. The length itself is set in
    // CPageBcKind::OnKillActive when the kind's row has equal minimum and maximum lengths.
    switch (kind) {
    case 2: case 3: case 7: case 8: case 194: case 195: case 197: case 209: case 210: case 211: case 212:
        return true;
    default:
        return false;
    }
}
// Kinds whose add-on item needs a name of its own.
bool TakesAddOnName(BYTE kind) { return kind == 7 || kind == 8 || kind == 194 || kind == 195 || kind == 197; }

// These three share the signature a NumField row expects, so the unused last argument has to stay.
int PosLimit(int unit, int which, int) { return GetPropPos(unit, which, 0); }
int FilLimit(int unit, int which, int) { return GetPropFil(unit, which, 0); }
// A request with which equal to 1 asks for the lower end, so the division count runs from 1 to 16.
int DivisionLimit(int, int which, int) { return which == 1 ? 1 : 16; }

// The members of the add-on group, shown and hidden together.
const int kAddOnControls[] = {IDC_BCK_ADDON,    IDC_BCK_ADDNAME,    IDC_BCK_ADDNAMELABEL, IDC_BCK_ADDREC,
                              IDC_BCK_ADDLEN,   IDC_BCK_ADDRECLABEL, IDC_BCK_ADDLENLABEL, IDC_BCK_ADDONGROUP};

}  // namespace

// The table ends at the first row whose lMsg is 0. A null table counts as empty, so loops over it
// do nothing.
int BcKindCount(const BcKindTbl* table) {
    int count = 0;
    if (table)
        while (table[count].lMsg != 0) ++count;
    return count;
}

// Only the low byte of lKind is the kind code; higher bits are ignored. The result is -1 when no
// row matches or the table is null.
int BcKindIndex(const BcKindTbl* table, BYTE code) {
    for (int i = 0; i < BcKindCount(table); ++i)
        if (static_cast<BYTE>(table[i].lKind & 0xFF) == code) return i;
    return -1;
}

// --- attributes ------------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CPageBcAtr, CItemPage)

BEGIN_MESSAGE_MAP(CPageBcAtr, CItemPage)
    ON_EN_SETFOCUS(IDC_BC_VERT, OnFocusVert)
    ON_EN_SETFOCUS(IDC_BC_HORZ, OnFocusHorz)
    ON_EN_SETFOCUS(IDC_BC_WIDTH, OnFocusWidth)
    ON_EN_SETFOCUS(IDC_BC_HEIGHT, OnFocusHeight)
    ON_EN_SETFOCUS(IDC_BC_NAME, OnFocusOther)
    ON_EN_SETFOCUS(IDC_BC_LENGTH, OnFocusOther)
END_MESSAGE_MAP()

CPageBcAtr::CPageBcAtr() : CItemPage(IDD_PAGE_BCATR) {}

CPageBcAtr::~CPageBcAtr() = default;

void CPageBcAtr::DoDataExchange(CDataExchange* pDX) {
    CItemPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_BC_NAME, m_name);
    DDX_Text(pDX, IDC_BC_LENGTH, m_length);
    DDX_Text(pDX, IDC_BC_HORZ, m_horz);
    DDX_Text(pDX, IDC_BC_VERT, m_vert);
    DDX_Text(pDX, IDC_BC_WIDTH, m_width);
    DDX_Text(pDX, IDC_BC_HEIGHT, m_height);
}

// The length's range follows the item's type byte; the others the unit.
static int LengthLimit(int, int which, int type) { return GetPropLen(which, type, 0, 0); }

BOOL CPageBcAtr::OnInitDialog() {
    CItemPage::OnInitDialog();
    const int type = m_pData->GetType() & 0xFF;
    // Each row ties an edit field to its spin control, limit function and error message. The
    // length row also carries the type byte that LengthLimit needs. SetLengthRule later replaces
    // the length's range for kinds that let the user edit it.
    const NumField rows[] = {
        {IDC_BC_LENGTH, IDC_BC_LENSPIN, LengthLimit, kCountField, 2506, type},
        {IDC_BC_VERT, IDC_BC_VERTSPIN, PosLimit, 0, 2519},
        {IDC_BC_HORZ, IDC_BC_HORZSPIN, PosLimit, 0, 2519},
        {IDC_BC_HEIGHT, IDC_BC_HEIGHTSPIN, FilLimit, 0, 2518},
        {IDC_BC_WIDTH, IDC_BC_WIDTHSPIN, FilLimit, 0, 2518},
    };
    SetupNumFields(rows, sizeof rows / sizeof rows[0]);
    // Limits what can be typed; the name's content is checked only when the page is left.
    SendDlgItemMessage(IDC_BC_NAME, EM_LIMITTEXT, static_cast<WPARAM>(GetPropTextLimit(1)));

    m_preview.m_nKind = 0;
    m_preview.m_nSelect = CPrvwWnd::kNoMark;
    CreateDiagram(m_preview, IDC_BC_PREVIEW);
    m_name = m_pData->GetItemName();
    LoadPlaceTexts(m_horz, m_vert, m_width, m_height);
    if (m_pData->GetKind() == 17) m_nIDHelp = IDH_BARCODE_FIM;
    SetLoaded();
    return TRUE;
}

// Adapts the length controls to the kind: hidden for FIM, disabled for fixed lengths, otherwise
// given a range. Only kind 1 also corrects the text, so "50" becomes "34" and "2" becomes "3". For
// the others a value outside the range stays until InputCheck refuses it. The change to m_length
// reaches the screen only through a later UpdateData(FALSE).
void CPageBcAtr::SetLengthRule(BYTE kind) {
    CSpinCustomCtrl* spin = NumSpin(IDC_BC_LENGTH);
    const bool fim = IsFim(kind);
    for (int id : {IDC_BC_LENLABEL, IDC_BC_LENGTH, IDC_BC_LENSPIN})
        if (CWnd* control = GetDlgItem(id)) control->ShowWindow(fim ? SW_HIDE : SW_SHOW);
    if (fim) return;
    const bool fixed = IsFixedLength(kind);
    for (int id : {IDC_BC_LENGTH, IDC_BC_LENSPIN})
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(!fixed);
    if (fixed) return;
    if (kind == kKindNW7) {
        spin->SetRange(3, 34);
        const int length = LeadingNumber(m_length);
        if (length > 34) m_length = "34";
        else if (length < 3) m_length = "3";
    } else if (IsQR(kind)) {
        spin->SetRange(1, 9999);
    } else {
        spin->SetRange(1, 999);
    }
}

BOOL CPageBcAtr::OnSetActive() {
    // The kind page may have changed the length and the kind.
    m_length.Format("%d", m_pData->GetLength());
    // Runs between loading m_length and UpdateData(FALSE), because it may correct the text that is
    // about to be shown.
    SetLengthRule(m_pData->GetBc());
    UpdateData(FALSE);
    return CItemPage::OnSetActive();
}

// Stops at the first bad field, so one message appears at a time. Returns 1 only when every check
// passes.
int CPageBcAtr::InputCheck() {
    if (!CheckItemName(IDC_BC_NAME, m_name)) return 0;
    const BYTE kind = m_pData->GetBc();
    if (NumSpin(IDC_BC_LENGTH)->NumCheck() != NUMCHECK_OK)
        return Refuse(IDC_BC_LENGTH, kind == kKindNW7 ? 2831 : IsQR(kind) ? 2835 : 2506, m_unit);
    // A QR Code cannot be split into more parts than it has characters: length 3 with a division
    // count of 4 is refused. The count compared is the one the kind page last stored.
    if (IsQR(kind) && LeadingNumber(m_length) < m_pData->GetQRDivision()) return Refuse(IDC_BC_LENGTH, 2838, m_unit);
    for (int id : {IDC_BC_VERT, IDC_BC_HORZ, IDC_BC_HEIGHT, IDC_BC_WIDTH})
        if (NumSpin(id)->NumCheck() != NUMCHECK_OK)
            return Refuse(id, id == IDC_BC_VERT || id == IDC_BC_HORZ ? 2519 : 2518, m_unit);
    return 1;
}

BOOL CPageBcAtr::OnKillActive() {
    UpdateData(TRUE);
    // Nothing is stored until all fields pass. Returning FALSE keeps the property sheet on this
    // page.
    if (!InputCheck()) return FALSE;
    MyTrim(MYTRIM_BOTH, m_name);
    m_pData->SetItemName(m_name);
    m_pData->SetLength(static_cast<short>(LeadingNumber(m_length)));
    StorePlaceTexts(m_horz, m_vert, m_width, m_height);
    return CItemPage::OnKillActive();
}

// The item name and the add-on name are edited on different pages, so they are compared here from
// the stored data. Returning FALSE keeps the sheet open.
BOOL CPageBcAtr::OnApply() {
    if (m_pData->GetBcinf() & BCINF_ADDON) {
        UINT message = 0;
        if (m_pData->GetAddName() == m_pData->GetItemName()) message = 2832;
        // An item with add-on data does not repeat.
        else if (m_pData->GetRepflag()) message = 2833;
        if (message) {
            frMessageBox(message, m_unit);
            return FALSE;
        }
    }
    if (!CheckItemOnOk()) return FALSE;
    // Resets the QR settings to neutral values for other kinds, so that none chosen before a
    // change of kind stay in the item.
    if (!IsQR(m_pData->GetBc())) {
        m_pData->SetQRErrRevRat(1);
        m_pData->SetQRDivision(1);
        m_pData->SetQRDirection(0);
    }
    return CItemPage::OnApply();
}

// The part numbers follow the focus handlers below: 0 vertical position, 1 horizontal position, 2
// width, 3 height. Fields that have no part in the diagram pass kNoMark.
void CPageBcAtr::Highlight(int part) {
    SelectDiagramPart(m_preview, part);
}
void CPageBcAtr::OnFocusVert() { Highlight(0); }
void CPageBcAtr::OnFocusHorz() { Highlight(1); }
void CPageBcAtr::OnFocusWidth() { Highlight(2); }
void CPageBcAtr::OnFocusHeight() { Highlight(3); }
void CPageBcAtr::OnFocusOther() { Highlight(CPrvwWnd::kNoMark); }

// --- kind --------------------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CPageBcKind, CItemPage)

BEGIN_MESSAGE_MAP(CPageBcKind, CItemPage)
    ON_CBN_SELCHANGE(IDC_BCK_KIND, OnSelchangeKind)
    ON_CBN_SELCHANGE(IDC_BCK_DIR, OnSelchangeDir)
    ON_BN_CLICKED(IDC_BCK_ADDON, OnClickAddon)
END_MESSAGE_MAP()

CPageBcKind::CPageBcKind() : CItemPage(IDD_PAGE_BCKIND) {}

CPageBcKind::~CPageBcKind() = default;

// For the lists, an index of -1 means no selection, in both directions. The division count travels
// as text and is turned into a number only when it is checked or stored.
void CPageBcKind::DoDataExchange(CDataExchange* pDX) {
    CItemPage::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_BCK_ADDON, m_addon);
    DDX_Check(pDX, IDC_BCK_BEARER, m_bearer);
    DDX_Check(pDX, IDC_BCK_CHECK, m_checkChar);
    DDX_Check(pDX, IDC_BCK_FLAG, m_flag);
    DDX_Check(pDX, IDC_BCK_TEXT, m_text);
    DDX_CBIndex(pDX, IDC_BCK_ADDREC, m_addRecIndex);
    DDX_CBIndex(pDX, IDC_BCK_ADDLEN, m_addLenIndex);
    DDX_CBIndex(pDX, IDC_BCK_KIND, m_kindIndex);
    DDX_Text(pDX, IDC_BCK_ADDNAME, m_addName);
    DDX_CBIndex(pDX, IDC_BCK_DIR, m_dirIndex);
    DDX_CBIndex(pDX, IDC_BCK_RATIO, m_ratioIndex);
    DDX_Text(pDX, IDC_BCK_DIV, m_division);
    DDX_CBIndex(pDX, IDC_BCK_QRDIR, m_qrDirIndex);
}

BOOL CPageBcKind::OnInitDialog() {
    CItemPage::OnInitDialog();
    const bool fim = m_pData->GetKind() == 17;
    // The table and the edit mode must be set before ResetData runs, since ApplyKindOptions reads
    // both.
    m_table = fim ? GetBcFimKindTbl() : GetBcKindTbl();
    if (fim) m_nIDHelp = IDH_BARCODE_FIM;
    m_editMode = m_pData->GetMode();

    // Options no row of the table offers are never shown.
    bool addOn = false, bearer = false;
    // Scans the whole table, since one row that enables an option is enough to keep its controls
    // on the page.
    for (int i = 0; i < BcKindCount(m_table); ++i) {
        addOn = addOn || (m_table[i].abOption[OPT_ADDON] & kEnabled);
        bearer = bearer || (m_table[i].abOption[OPT_BEARER] & kEnabled);
    }
    if (!addOn)
        for (int id : kAddOnControls) Show(id, false);
    if (!bearer) Show(IDC_BCK_BEARER, false);
    SendDlgItemMessage(IDC_BCK_ADDNAME, EM_LIMITTEXT, static_cast<WPARAM>(GetPropTextLimit(1)));

    if (CComboBox* kinds = DlgCtl<CComboBox>(this, IDC_BCK_KIND)) {
        kinds->ResetContent();
        for (int i = 0; i < BcKindCount(m_table); ++i) kinds->AddString(MyLoadString(static_cast<UINT>(m_table[i].lMsg)));
    }
    const NumField rows[] = {{IDC_BCK_DIV, IDC_BCK_DIVSPIN, DivisionLimit, kCountField, 2837}};
    SetupNumFields(rows, 1);
    // Two digits are enough for the largest count, 16.
    NumEdit(IDC_BCK_DIV)->Limit(2);

    // The ratio list is filled here for the stored kind because ResetData only sets the index and
    // does not fill the list. SetLoaded must also precede ResetData, which otherwise just clears
    // the members.
    FillErrorRatioList(m_pData->GetBc());
    SetLoaded();
    ResetData(m_pData);
    // AddNameMessage accepts this name even though the name list may already hold it.
    m_addNameAtFill = m_pData->GetAddName();
    return TRUE;
}

// Refilling drops the list's selection, so the caller has to restore it with UpdateData(FALSE), as
// OnSelchangeKind does.
void CPageBcKind::FillErrorRatioList(BYTE code) {
    CComboBox* ratios = DlgCtl<CComboBox>(this, IDC_BCK_RATIO);
    if (!ratios) return;
    ratios->ResetContent();
    // The third QR Code kind offers no fourth ratio.
    for (UINT id : {669u, 670u, 671u, 672u})
        if (id != 672 || code != kKindQR3) ratios->AddString(MyLoadString(id));
}

// Gives null when nothing is selected, which is also the case for a stored kind the table lacks.
// Callers must handle that.
const BcKindTbl* CPageBcKind::Row() const {
    return m_kindIndex >= 0 && m_kindIndex < BcKindCount(m_table) ? &m_table[m_kindIndex] : nullptr;
}

void CPageBcKind::Show(int id, bool on) {
    if (CWnd* control = GetDlgItem(id)) control->ShowWindow(on ? SW_SHOW : SW_HIDE);
}

void CPageBcKind::Enable(int id, bool on) {
    if (CWnd* control = GetDlgItem(id)) control->EnableWindow(on);
}

// Sets only the state of the controls and ignores kOn. An option byte of 4 leaves them visible but
// disabled; 0 hides and disables them.
void CPageBcKind::ApplyOption(BYTE option, std::initializer_list<int> ids) {
    for (int id : ids) {
        Enable(id, option & kEnabled);
        Show(id, option & kShown);
    }
}

// Clears everything first, so fields without a usable stored value end up empty or unselected. The
// tail call to ApplyKindOptions may then override loaded values where the kind disables an option.
void CPageBcKind::ResetData(CPropertyData* source) {
    m_addon = m_bearer = m_checkChar = m_flag = m_text = 0;
    m_addRecIndex = m_addLenIndex = m_kindIndex = m_dirIndex = m_ratioIndex = m_qrDirIndex = -1;
    m_addName.Empty();
    m_division.Empty();
    if (!IsLoaded() || !source) return;

    m_kindCode = source->GetBc();
    m_kindIndex = BcKindIndex(m_table, m_kindCode);
    m_option = source->GetBcinf();
    // This bit has the opposite sense to the check box: a set BCINF_NOCHECK means unticked.
    m_checkChar = (m_option & BCINF_NOCHECK) ? 0 : 1;
    m_flag = (m_option & BCINF_FLAGCHAR) ? 1 : 0;
    // Kind 209 keeps its text setting in a bit of its own, where set means ticked. For other kinds
    // a set BCINF_NOHRT means unticked.
    m_text = m_kindCode == kKindCustomer ? ((m_option & BCINF_HRT209) ? 1 : 0) : ((m_option & BCINF_NOHRT) ? 0 : 1);
    m_dirCode = source->GetBcdir();
    // A code above 3 leaves the list unselected, while m_dirCode keeps the stored value for
    // OnKillActive unless the kind disables the option.
    if (m_dirCode <= 3) m_dirIndex = m_dirCode;
    if (m_option & BCINF_ADDON) {
        m_addon = 1;
        m_addName = source->GetAddName();
        // The lists run opposite to the stored values: record type 1 is entry 0 and type 0 is
        // entry 1; length 5 is entry 0 and length 2 is entry 1. Other stored values select
        // nothing.
        if (source->GetAddRecType() == 0) m_addRecIndex = 1;
        else if (source->GetAddRecType() == 1) m_addRecIndex = 0;
        if (source->GetAddLen() == 2) m_addLenIndex = 1;
        else if (source->GetAddLen() == 5) m_addLenIndex = 0;
    }
    m_ratioIndex = source->GetQRErrRevRat();
    m_division.Format("%d", source->GetQRDivision());
    m_qrDirIndex = source->GetQRDirection();
    ApplyKindOptions();
}

// A kind no row holds offers each option some row of the table offers,
// with no setting forced.
BcKindTbl CPageBcKind::AnyRow() const {
    // The bits are merged over all rows and kOn is masked out. Option bytes 4 and 7 in two rows
    // combine to 6, shown and enabled.
    BcKindTbl any{};
    for (int i = 0; i < BcKindCount(m_table); ++i)
        for (size_t k = 0; k < sizeof any.abOption; ++k)
            any.abOption[k] = static_cast<BYTE>(any.abOption[k] | (m_table[i].abOption[k] & (kShown | kEnabled)));
    return any;
}

// Applies the selected row to the controls and to the members behind them. It does not write check
// boxes, selections or texts to the screen, so an UpdateData(FALSE) must follow.
void CPageBcKind::ApplyKindOptions() {
    const BcKindTbl any = AnyRow();
    const BcKindTbl* row = Row() ? Row() : &any;
    {
        const BYTE* option = row->abOption;
        const struct {
            int id;
            Option place;
            int* check;
        } checks[] = {{IDC_BCK_TEXT, OPT_TEXT, &m_text},
                      {IDC_BCK_FLAG, OPT_FLAG, &m_flag},
                      {IDC_BCK_CHECK, OPT_CHECK, &m_checkChar},
                      {IDC_BCK_BEARER, OPT_BEARER, &m_bearer}};
        for (const auto& c : checks) {
            ApplyOption(option[c.place], {c.id});
            // A disabled option takes the kind's own setting.
            if (!(option[c.place] & kEnabled)) *c.check = option[c.place] & kOn;
        }

        ApplyOption(option[OPT_DIR], {IDC_BCK_DIR, IDC_BCK_DIRLABEL});
        // Both members are reset together: the list shows the index, but OnKillActive stores the
        // code.
        if (!(option[OPT_DIR] & kEnabled)) m_dirCode = 0, m_dirIndex = 0;

        const BYTE addOn = option[OPT_ADDON];
        // The row decides about the add-on only when the data allows one to be added. Otherwise
        // the group is hidden if the item has no add-on, and left as it is if it already has one.
        if (m_pData->GetOkAddData()) {
            Enable(IDC_BCK_ADDON, addOn & kEnabled);
            for (int id : kAddOnControls) Show(id, addOn & kShown);
            if (!(addOn & kEnabled)) m_addon = addOn & kOn;
        } else if (!m_addon) {
            Enable(IDC_BCK_ADDON, false);
            for (int id : kAddOnControls) Show(id, false);
        }

        const BYTE ratio = option[OPT_RATIO];
        ApplyOption(ratio, {IDC_BCK_RATIO, IDC_BCK_RATIOLABEL, IDC_BCK_QRGROUP});
        // A ratio that is visible but fixed shows the second entry. A hidden one keeps its index.
        if ((ratio & kShown) && !(ratio & kEnabled)) m_ratioIndex = 1;

        // The initial values take no division count.
        const BYTE division = m_editMode == PROPMODE_INIT ? 0 : option[OPT_DIVISION];
        ApplyOption(division, {IDC_BCK_DIV, IDC_BCK_DIVSPIN, IDC_BCK_DIVLABEL});
        // The zero byte used for the initial values hides these controls without touching
        // m_division.
        if ((division & kShown) && !(division & kEnabled)) m_division = "1";

        const BYTE qrDir = option[OPT_QRDIR];
        ApplyOption(qrDir, {IDC_BCK_QRDIR, IDC_BCK_QRDIRLABEL});
        if ((qrDir & kShown) && !(qrDir & kEnabled)) m_qrDirIndex = 0;
    }
    // Comes last because the add-on step above may have changed m_addon.
    EnableAddOnFields(m_addon);
}

void CPageBcKind::EnableAddOnFields(int on) {
    // The initial values name no add-on item.
    const bool name = on && m_editMode != PROPMODE_INIT;
    Enable(IDC_BCK_ADDNAME, name);
    Enable(IDC_BCK_ADDNAMELABEL, name);
    // Record type and length stay editable for the initial values, unlike the name.
    for (int id : {IDC_BCK_ADDREC, IDC_BCK_ADDLEN, IDC_BCK_ADDRECLABEL, IDC_BCK_ADDLENLABEL}) Enable(id, on != 0);
}

void CPageBcKind::OnSelchangeKind() {
    // Collects the user's pending edits first; the UpdateData(FALSE) at the end rewrites every
    // control from the members and would lose them.
    UpdateData(TRUE);
    const BcKindTbl* row = Row();
    // Choosing the same kind again skips the refill and leaves the options as the user set them.
    if (row && static_cast<BYTE>(row->lKind & 0xFF) != m_kindCode) {
        m_kindCode = static_cast<BYTE>(row->lKind & 0xFF);
        if (m_kindCode == kKindQR1 || m_kindCode == kKindQR2) {
            FillErrorRatioList(m_kindCode);
        } else if (m_kindCode == kKindQR3) {
            FillErrorRatioList(m_kindCode);
            // The fourth ratio, index 3, is missing from this kind's list, so the selection falls
            // back to the second entry.
            if (m_ratioIndex == 3) m_ratioIndex = 1;
        }
        ApplyKindOptions();
    }
    UpdateData(FALSE);
}

void CPageBcKind::OnSelchangeDir() {
    UpdateData(TRUE);
    if (m_dirIndex >= 0 && m_dirIndex <= 3) m_dirCode = static_cast<BYTE>(m_dirIndex);
}

void CPageBcKind::OnClickAddon() {
    UpdateData(TRUE);
    EnableAddOnFields(m_addon);
    if (m_addon) {
        // Ticking the box fills only what is still unset: the first entries mean record type 1 and
        // length 5. A name already typed is kept, so unticking and ticking again does not replace
        // it.
        if (m_addRecIndex < 0) m_addRecIndex = 0;
        if (m_addLenIndex < 0) m_addLenIndex = 0;
        if (m_editMode != PROPMODE_INIT && m_addName.IsEmpty())
            m_addName = AutoAddName(m_pData->GetItemName(), m_pData->GetNameList());
    }
    UpdateData(FALSE);
}

BOOL CPageBcKind::OnSetActive() {
    UpdateData(FALSE);
    return CItemPage::OnSetActive();
}

// Returns the message number of the first problem found, or 0 when the name can be used.
UINT CPageBcKind::AddNameMessage() const {
    if (m_addName.IsEmpty()) return 2503;
    if (const int message = ItemNameChk2(m_addName)) return static_cast<UINT>(message);
    // The item's own add-on keeps its name.
    if (FindSameName(m_addName, m_pData->GetNameList()) && m_addName != m_addNameAtFill) return 2507;
    return 0;
}

// Every check that can refuse comes before the first write to m_pData, so a refused page change
// leaves the item as it was.
BOOL CPageBcKind::OnKillActive() {
    UpdateData(TRUE);
    if (!m_addon && m_pData->GetOkDelAddData() == 0) {
        frMessageBox(1701, 0);
        return FALSE;
    }
    // A stored kind no row holds stays as it was, with its length.
    const BcKindTbl* row = Row();
    const BYTE code = row ? static_cast<BYTE>(row->lKind & 0xFF) : m_pData->GetBc();
    const bool init = m_editMode == PROPMODE_INIT;

    if (TakesAddOnName(code) && m_addon && !init)
        if (const UINT message = AddNameMessage()) {
            Refuse(IDC_BCK_ADDNAME, message, 0);
            SendDlgItemMessage(IDC_BCK_ADDNAME, EM_SETSEL, 0, -1);
            return FALSE;
        }
    if (!init && (code == kKindQR1 || code == kKindQR2)) {
        if (NumSpin(IDC_BCK_DIV)->NumCheck() != NUMCHECK_OK) return Refuse(IDC_BCK_DIV, 2837, 0);
        // The counterpart of the check in CPageBcAtr::InputCheck. Each page tests its own field
        // against the value the other has stored, so the rule holds whichever page is changed
        // last.
        if (m_pData->GetLength() < LeadingNumber(m_division)) return Refuse(IDC_BCK_DIV, 2839, 0);
    }

    // Starts from the loaded byte, so bits this page does not handle survive.
    BYTE option = m_option;
    option = static_cast<BYTE>(m_addon ? option | BCINF_ADDON : option & ~BCINF_ADDON);
    option = static_cast<BYTE>(m_checkChar ? option & ~BCINF_NOCHECK : option | BCINF_NOCHECK);
    option = static_cast<BYTE>(m_flag ? option | BCINF_FLAGCHAR : option & ~BCINF_FLAGCHAR);
    if (code == kKindCustomer) {
        // Each branch clears the text bit that belongs to the other kinds, so a change to or from
        // kind 209 leaves no stale bit behind.
        option = static_cast<BYTE>(option & ~BCINF_NOHRT);
        option = static_cast<BYTE>(m_text ? option | BCINF_HRT209 : option & ~BCINF_HRT209);
    } else {
        option = static_cast<BYTE>(option & ~BCINF_HRT209);
        option = static_cast<BYTE>(m_text ? option & ~BCINF_NOHRT : option | BCINF_NOHRT);
    }
    m_option = option;

    if (row) {
        // Fits the stored length to the new kind. With limits 3 and 34, a length of 50 becomes 34
        // and 2 becomes 3; equal limits set the length outright. CPageBcAtr::OnSetActive then
        // shows the result.
        const short low = static_cast<short>(row->wMinLen), high = static_cast<short>(row->wMaxLen);
        if (low == high) m_pData->SetLength(low);
        else if (m_pData->GetLength() > high) m_pData->SetLength(high);
        else if (m_pData->GetLength() < low) m_pData->SetLength(low);
        m_pData->SetBc(code);
    }
    m_pData->SetBcinf(option);
    m_pData->SetBcdir(m_dirCode);
    m_pData->SetAddName(m_addName);
    // Reverses the mapping in ResetData. With no selection neither setter runs, so a stored value
    // the lists cannot show is preserved.
    if (m_addRecIndex == 0) m_pData->SetAddRecType(1);
    else if (m_addRecIndex == 1) m_pData->SetAddRecType(0);
    if (m_addLenIndex == 0) m_pData->SetAddLen(5);
    else if (m_addLenIndex == 1) m_pData->SetAddLen(2);
    if (init && !IsQR(code)) {
        m_ratioIndex = 1;
        m_division = "1";
        m_qrDirIndex = 0;
    }
    // An index of -1 must not be cast to a byte, where it would become 255. No selection therefore
    // stores ratio 1 here and direction 0 below.
    m_pData->SetQRErrRevRat(static_cast<BYTE>(m_ratioIndex < 0 ? 1 : m_ratioIndex));
    m_pData->SetQRDivision(static_cast<BYTE>(LeadingNumber(m_division)));
    m_pData->SetQRDirection(static_cast<BYTE>(m_qrDirIndex < 0 ? 0 : m_qrDirIndex));
    return CItemPage::OnKillActive();
}

// --- FIM kind ------------------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CPageBcFimKind, CItemPage)

BEGIN_MESSAGE_MAP(CPageBcFimKind, CItemPage)
    ON_CBN_SELCHANGE(IDC_BCF_KIND, OnSelchangeKind)
END_MESSAGE_MAP()

CPageBcFimKind::CPageBcFimKind() : CItemPage(IDD_PAGE_BCFIMKIND) {}

CPageBcFimKind::~CPageBcFimKind() = default;

void CPageBcFimKind::DoDataExchange(CDataExchange* pDX) {
    CItemPage::DoDataExchange(pDX);
    DDX_CBIndex(pDX, IDC_BCF_KIND, m_index);
}

BOOL CPageBcFimKind::OnInitDialog() {
    CItemPage::OnInitDialog();
    // The table has to be in place before ResetData looks up the stored code in it.
    m_table = GetBcFimKindTbl();
    if (CComboBox* kinds = DlgCtl<CComboBox>(this, IDC_BCF_KIND)) {
        kinds->ResetContent();
        for (int i = 0; i < BcKindCount(m_table); ++i) kinds->AddString(MyLoadString(static_cast<UINT>(m_table[i].lMsg)));
    }
    SetLoaded();
    ResetData(m_pData);
    return TRUE;
}

// A stored code without a row leaves the list unselected, while m_code still holds the code.
void CPageBcFimKind::ResetData(CPropertyData* source) {
    m_index = -1;
    if (!IsLoaded() || !source) return;
    m_code = source->GetBcFim();
    m_index = BcKindIndex(m_table, m_code);
}

void CPageBcFimKind::OnSelchangeKind() {
    UpdateData(TRUE);
    // Without a valid selection m_code keeps its previous value.
    if (m_index >= 0 && m_index < BcKindCount(m_table)) m_code = static_cast<BYTE>(m_table[m_index].lKind & 0xFF);
    UpdateData(FALSE);
}

BOOL CPageBcFimKind::OnSetActive() {
    UpdateData(FALSE);
    return CItemPage::OnSetActive();
}

BOOL CPageBcFimKind::OnKillActive() {
    UpdateData(TRUE);
    // With no row chosen (a stored kind the table lacks) the kind stays.
    if (m_index >= 0 && m_index < BcKindCount(m_table)) {
        // The code is taken from the selected row again, so what is stored matches the list even
        // if no selection message came. It goes to the separate FIM field through SetBcFim, not to
        // the kind that CPageBcKind stores with SetBc.
        m_code = static_cast<BYTE>(m_table[m_index].lKind & 0xFF);
        m_pData->SetBcFim(m_code);
    }
    return CItemPage::OnKillActive();
}

// The record property sheet: the name page, the repeat pages of ordinary
// records and of the body record group, and the checks of their members.
#include "recsheet.h"

#include <cctype>
#include <new>

#include "cmnmessage.h"
#include "cmnname.h"
#include "cmnsettings.h"
#include "cmnunit.h"
#include "itemlimits.h"
#include "laycheck.h"
#include "managemeditm.h"
#include "medgroup.h"
#include "meditem.h"
#include "medrecord.h"
#include "propertydata.h"

namespace {

// Texts of the common library: the sheet's title and the record format,
// and the preview's labels.
constexpr UINT kRecordTitle = 358;
constexpr UINT kPreviewAcross = 483;
constexpr UINT kPreviewDown = 484;
constexpr int kPreviewKind = 5;

// Record types that are no members to lay out.
constexpr BYTE kRecTypeGroup = 0x10;
constexpr BYTE kRecTypeUnnamed = 0x20;

// The number a text begins with: its leading digits, 0 when there are none.
int LeadingNumber(const CString& text) {
    // Reads "12 mm" as 12 and "-5" as 0. The bound is tested before a digit is added, so the value
    // ends at 999999999 at most and fits an int.
    int value = 0;
    for (LPCSTR p = text; *p && std::isdigit(static_cast<unsigned char>(*p)) && value < 100000000; ++p)
        value = value * 10 + (*p - '0');
    return value;
}

CString Decimal(int value) {
    CString text;
    text.Format("%d", value);
    return text;
}

// Turns a stored length into the text of its field, the number in the chosen unit followed by the
// unit's name; StoreRepeat converts it back.
CString UnitText(int unit, int lp) { return UNITftostr(unit, LPtoUNIT(unit, lp)) + GetUNITStr(unit); }

// The form's items outside this repeat; a stored count that claims more
// items than the form holds leaves none outside rather than wrapping round.
unsigned short OutsideCount(unsigned short formItems, unsigned short repeated) {
    return static_cast<unsigned short>(formItems > repeated ? formItems - repeated : 0);
}

// Holds the value at the ends of the range: -5 gives 0 and 70000 gives 65535, where a plain cast
// would give 4464.
WORD ToWord(int value) { return static_cast<WORD>(value < 0 ? 0 : value > 0xFFFF ? 0xFFFF : value); }

// Ids without a control on the page are passed over, so a list may name controls that a template
// does not have.
void EnableIds(CWnd* page, std::initializer_list<int> ids, BOOL on) {
    for (int id : ids)
        if (CWnd* control = page->GetDlgItem(id)) control->EnableWindow(on);
}

}  // namespace

// --- CRecRepeatPage -------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CRecRepeatPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CRecRepeatPage, CPropertyPage)
    ON_EN_CHANGE(IDC_REP_HORZ, OnChangeEditHorz)
    ON_EN_CHANGE(IDC_REP_VERT, OnChangeEditVert)
    ON_EN_CHANGE(IDC_REP_TOTAL, OnChangeEditTotal)
    ON_BN_CLICKED(IDC_REP_RIGHT, OnRadioRight)
    ON_BN_CLICKED(IDC_REP_DOWN, OnRadioDown)
    ON_EN_SETFOCUS(IDC_REP_TOTAL, OnSetfocusEditTotal)
    ON_EN_SETFOCUS(IDC_REP_WIDTH, OnSetfocusEditWidth)
    ON_EN_SETFOCUS(IDC_REP_HEIGHT, OnSetfocusEditHeight)
    ON_EN_SETFOCUS(IDC_REP_HORZ, OnSetfocusEditHorz)
    ON_EN_SETFOCUS(IDC_REP_VERT, OnSetfocusEditVert)
    ON_EN_KILLFOCUS(IDC_REP_TOTAL, OnKillfocusEdit)
    ON_EN_KILLFOCUS(IDC_REP_WIDTH, OnKillfocusEdit)
    ON_EN_KILLFOCUS(IDC_REP_HEIGHT, OnKillfocusEdit)
    ON_EN_KILLFOCUS(IDC_REP_HORZ, OnKillfocusEdit)
    ON_EN_KILLFOCUS(IDC_REP_VERT, OnKillfocusEdit)
END_MESSAGE_MAP()

CRecRepeatPage::CRecRepeatPage(UINT nIDTemplate) : CPropertyPage(nIDTemplate) {}

CRecRepeatPage::~CRecRepeatPage() = default;

void CRecRepeatPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    // Exchanged as plain texts, so unfinished input and units pass through; the NumCheck calls of
    // the spins judge the numbers. The radio index makes m_direction 0 for right and 1 for down.
    DDX_Text(pDX, IDC_REP_TOTAL, m_totalText);
    DDX_Text(pDX, IDC_REP_WIDTH, m_widthText);
    DDX_Text(pDX, IDC_REP_HEIGHT, m_heightText);
    DDX_Text(pDX, IDC_REP_HORZ, m_horzText);
    DDX_Text(pDX, IDC_REP_VERT, m_vertText);
    DDX_Radio(pDX, IDC_REP_RIGHT, m_direction);
}

// Division rounded up for counts that are not negative: 7 by 3 gives 3, 6 by 3 gives 2. b must not
// be 0.
int CRecRepeatPage::CeilDiv(int a, int b) { return a / b + (a % b != 0 ? 1 : 0); }

// The limit is the number of copies in one run along the direction, and the other number follows
// from the count. Ten copies with a limit of 4 give 4 columns and 3 rows to the right, or 4 rows
// and 3 columns downwards. With a limit of 0 or less columns and rows stay untouched.
BOOL CRecRepeatPage::SplitRepeatCount(int direction, int count, int limit, int& columns, int& rows) {
    if (limit <= 0) return FALSE;
    if (direction == 0) {
        columns = limit;
        rows = CeilDiv(count, limit);
    } else {
        rows = limit;
        columns = CeilDiv(count, limit);
    }
    return TRUE;
}

// Needs m_unit, since ranges, decimals and unit texts of the pitches depend on it; both pages set
// it first. Call it once for each dialog window, as every field is subclassed here.
void CRecRepeatPage::InitRepeatControls(int pitchMax) {
    struct Field {
        CNumberEdit& edit;
        int editId;
        CSpinCustomCtrl& spin;
        int spinId;
    };
    for (const Field& f : {Field{m_editTotal, IDC_REP_TOTAL, m_spinTotal, IDC_REP_TOTAL_SPIN},
                           Field{m_editHorz, IDC_REP_HORZ, m_spinHorz, IDC_REP_HORZ_SPIN},
                           Field{m_editVert, IDC_REP_VERT, m_spinVert, IDC_REP_VERT_SPIN},
                           Field{m_editWidth, IDC_REP_WIDTH, m_spinWidth, IDC_REP_WIDTH_SPIN},
                           Field{m_editHeight, IDC_REP_HEIGHT, m_spinHeight, IDC_REP_HEIGHT_SPIN}}) {
        f.edit.SubclassDlgItem(f.editId, this);
        f.spin.SubclassDlgItem(f.spinId, this);
    }
    for (CSpinCustomCtrl* pitch : {&m_spinWidth, &m_spinHeight}) {
        pitch->SetDec(GetUNITDec(m_unit));
        pitch->SetRange(GetPropSize(m_unit, 1), pitchMax);
    }
    for (CNumberEdit* pitch : {&m_editWidth, &m_editHeight}) {
        pitch->AddUnit(GetUNITStr(m_unit));
        pitch->Limit(GetPropLimit(pitchMax));
    }
    m_spinHorz.SetRange(GetPropTurnNum(1), GetPropTurnNum(2));
    m_spinVert.SetRange(GetPropTurnNum(1), GetPropTurnNum(2));
    m_spinTotal.SetRange(GetPropRepNum(1), GetPropRepNum(2));
    // The three count fields take their text limit from the largest total, whereas the spins of
    // the across and down counts have a range of their own.
    for (CNumberEdit* count : {&m_editHorz, &m_editVert, &m_editTotal}) {
        count->Limit(GetPropLimit(GetPropRepNum(2)));
        count->OkDec(0);
    }
}

void CRecRepeatPage::UpdatePreview() {
    if (IsRepeatOn()) {
        // Works from the member texts, not the controls, so UpdateData(TRUE) must have run after
        // any typing.
        m_preview.m_nCols = LeadingNumber(m_horzText);
        m_preview.m_nRows = LeadingNumber(m_vertText);
    } else {
        m_preview.m_nCols = m_preview.m_nRows = 1;
        m_preview.m_nSelect = 0;
    }
    // An empty or zero field still draws one copy.
    if (m_preview.m_nCols < 1) m_preview.m_nCols = 1;
    if (m_preview.m_nRows < 1) m_preview.m_nRows = 1;
    m_preview.m_bRightFirst = m_direction == 0;
    // The window is missing when the page has no preview frame; the values are set all the same.
    if (m_preview.m_hWnd) m_preview.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CRecRepeatPage::ShowMembers() {
    // Writing the texts into the edit fields sends their change notifications. The flag makes
    // Recount ignore them; otherwise showing a computed count would start the next computation.
    m_recounting = true;
    UpdateData(FALSE);
    m_recounting = false;
}

BOOL CRecRepeatPage::ActivatePage() {
    // The base class may write the members to the controls during activation, so the same guard as
    // in ShowMembers is needed.
    m_recounting = true;
    const BOOL result = CPropertyPage::OnSetActive();
    m_recounting = false;
    return result;
}

// Common course of the three count handlers: read the controls, let change adjust the texts,
// redraw the preview, write the texts back. A return inside change leaves only the lambda, so
// preview and fields are still updated when a number does not pass its check.
template <class F>
void CRecRepeatPage::Recount(F&& change) {
    if (m_recounting) return;
    UpdateData(TRUE);
    change();
    UpdatePreview();
    ShowMembers();
}

void CRecRepeatPage::OnChangeEditHorz() {
    Recount([this] {
        if (m_spinHorz.NumCheck() != NUMCHECK_OK || m_spinVert.NumCheck() != NUMCHECK_OK) return;
        const int horz = LeadingNumber(m_horzText), vert = LeadingNumber(m_vertText);
        // The total follows the two counts up to the largest total. If that were 100, 30 across
        // and 4 down would make 120, so the total becomes 100 and the across count 25.
        if (horz * vert <= GetPropRepNum(2)) {
            m_totalText = Decimal(horz * vert);
        } else {
            m_totalText = Decimal(GetPropRepNum(2));
            m_horzText = Decimal(CeilDiv(GetPropRepNum(2), vert));
        }
    });
}

void CRecRepeatPage::OnChangeEditVert() {
    Recount([this] {
        if (m_spinHorz.NumCheck() != NUMCHECK_OK || m_spinVert.NumCheck() != NUMCHECK_OK) return;
        const int horz = LeadingNumber(m_horzText), vert = LeadingNumber(m_vertText);
        // Mirror of OnChangeEditHorz, with the down count giving way. Rounding up keeps room for
        // the whole total: with a largest total of 100, 3 across and 40 down become 34 down, a
        // grid of 102 places.
        if (horz * vert <= GetPropRepNum(2)) {
            m_totalText = Decimal(horz * vert);
        } else {
            m_totalText = Decimal(GetPropRepNum(2));
            m_vertText = Decimal(CeilDiv(GetPropRepNum(2), horz));
        }
    });
}

void CRecRepeatPage::OnChangeEditTotal() {
    Recount([this] {
        // All three must pass first, since one of the counts becomes the divisor below.
        if (m_spinTotal.NumCheck() != NUMCHECK_OK || m_spinHorz.NumCheck() != NUMCHECK_OK ||
            m_spinVert.NumCheck() != NUMCHECK_OK)
            return;
        const int total = LeadingNumber(m_totalText);
        // The count along the direction stays and the other is computed. A total of 10 with 4
        // across, going right, gives 3 down.
        if (m_direction == 0) {
            m_vertText = Decimal(CeilDiv(total, LeadingNumber(m_horzText)));
        } else {
            m_horzText = Decimal(CeilDiv(total, LeadingNumber(m_vertText)));
        }
    });
}

void CRecRepeatPage::OnRadioRight() {
    // Only the direction and the preview change; the counts stay. The direction decides later
    // which of them StoreRepeat keeps as the limit.
    UpdateData(TRUE);
    UpdatePreview();
}

void CRecRepeatPage::OnRadioDown() {
    UpdateData(TRUE);
    UpdatePreview();
}

// Marks one part of the preview while its field has the focus; 0 marks none. Windows reports the
// lost focus before the new one, so moving between fields ends with the new mark.
void CRecRepeatPage::Highlight(int part) {
    m_preview.m_nSelect = part;
    if (m_preview.m_hWnd) m_preview.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CRecRepeatPage::OnSetfocusEditTotal() { Highlight(REPPRV_TOTAL); }
void CRecRepeatPage::OnSetfocusEditWidth() { Highlight(REPPRV_HPITCH); }
void CRecRepeatPage::OnSetfocusEditHeight() { Highlight(REPPRV_VPITCH); }
void CRecRepeatPage::OnSetfocusEditHorz() { Highlight(REPPRV_HCOUNT); }
void CRecRepeatPage::OnSetfocusEditVert() { Highlight(REPPRV_VCOUNT); }
void CRecRepeatPage::OnKillfocusEdit() { Highlight(0); }

// Moves the focus to the field before the message appears. The result is FALSE throughout, so that
// a check can return this call directly.
BOOL CRecRepeatPage::Refuse(int id, UINT message) {
    if (CWnd* control = GetDlgItem(id)) GotoDlgCtrl(control);
    frMessageBox(message, m_unit);
    return FALSE;
}

// Gives 0 for a member that may repeat, otherwise the number of the message that tells why not. It
// looks at the member alone; room and number of copies are judged in CheckRepeat.
UINT CRecRepeatPage::CheckRepeatItem(CMedItem* item) {
    const BYTE type = item->GetType();
    if (type == 0 && item->GetRectype() != kRecTypeGroup) {
        if (auto* rec = dynamic_cast<CMedItemRec*>(item); rec && rec->IsAddon()) return 1950;
    }
    if (type == 0x26 || type == 0x28 || type == 0x29) return 1950;
    if (item->GetShareItem()) return 1950;
    return 0;
}

// Tests the members against the repeat held in m_propertyData, not against the texts on the page,
// so StoreRepeat must run before it when input is to be judged. itemCount receives the number of
// items the members make; after a refusal it covers only the members reached so far. Without a
// list or data there is nothing to test, and the result is TRUE with a count of 0.
BOOL CRecRepeatPage::CheckRepeat(UINT& message, unsigned short& itemCount) {
    message = 0;
    itemCount = 0;
    BOOL ok = TRUE;
    if (!m_itemList || !m_propertyData) return TRUE;
    CDC* dc = GetDC();
    CRepeatInfo info;
    const CPropertyData& data = *m_propertyData;
    for (POSITION pos = m_itemList->GetHeadPosition(); pos;) {
        CMedItem* item = m_itemList->GetNext(pos);
        if (UINT code = CheckRepeatItem(item)) {
            message = code;
            ok = FALSE;
            // Leaves the loop rather than the method, so that the device context is still released
            // below.
            break;
        }
        // Comes after CheckRepeatItem, so a record of type 0 can still refuse the repeat although
        // it is neither measured nor counted.
        if (item->GetType() == 0 || item->GetRectype() == kRecTypeGroup || item->GetRectype() == kRecTypeUnnamed)
            continue;
        CMedGroup* group = m_medItemMng ? m_medItemMng->SearchGroup(item) : nullptr;
        CRect part;
        // A member without a partition has no area to be tested against and does not count.
        if (!group || !m_medItemMng->GetPartRect(group, part)) continue;
        // Items stand relative to their partition: the area they may fill is
        // the partition's, from its corner to the edit area's right edge.
        CPropertyData scratch;
        // In an edit area 1000 wide, a partition starting at 200 leaves 800. The height is that of
        // the group.
        scratch.SetEditRect(CRect(0, 0, GetEditSize().cx - part.left, static_cast<int>(group->GetHeight())));
        // The qualified calls copy just these two parts of the item into the scratch data, so the
        // edit area set above is not at the mercy of an overriding CopyItem.
        scratch.CItemBase::CopyItem(item, 0);
        scratch.CItemRecord::CopyItem(item, 0);
        info.Clear();
        info.AddInfo(0, 0, 0, 0, 0, 1, "");
        // The chain of repeats around the member is built anew for each one. The edited record's
        // entry then takes the values being tried, with a count of 0 while its repeat flag is off.
        item->GetParentRepInfo(info);
        if (m_recordItem)
            info.ModifyInfo(m_recordItem->GetItemName(), data.GetRepflag() ? data.GetRepcnt() : 0, data.GetReplim(),
                            data.GetRepw(), data.GetReph(), data.GetRepdir());
        scratch.SetCheckInfo(&info, 0);
        // The first area message is kept and the loop goes on, so that itemCount still takes in
        // the remaining members.
        if (const int fit = GetCheckAreaMsg(scratch.CheckArea(dc)); fit && message == 0) {
            message = static_cast<UINT>(fit);
            ok = FALSE;
        }
        // Past the form's limit the count stops meaning anything.
        const int mine = info.GetMyItemCnt();
        // Added as int, so that 60000 and 10000 are seen as 70000 before anything is cut to 16
        // bits.
        const int total = itemCount + mine;
        if (mine < 0 || total > 0xFFFF || m_outsideItemCount + total > REC_FORM_ITEM_MAX) {
            // A marker, not a number of items: CheckOnLeave recognises it and leads the user to
            // the total. Its message replaces an area message found earlier.
            itemCount = REC_ITEMCOUNT_OVER;
            message = 1959;
            ok = FALSE;
            break;
        }
        itemCount = static_cast<unsigned short>(total);
    }
    info.Clear();
    if (dc) ReleaseDC(dc);
    return ok;
}

// Writes the page's texts to the record. Going right with 4 across, 3 down and a total of 10
// stores direction 1, limit 4 and count 10; the 3 is not stored, as SplitRepeatCount computes it
// again.
void CRecRepeatPage::StoreRepeat() {
    CPropertyData& data = *m_propertyData;
    if (m_direction == 0) {
        // The stored direction is the reverse of the radio index: 1 means right and 0 down.
        // ShowStored turns it back.
        data.SetRepdir(1);
        data.SetReplim(ToWord(LeadingNumber(m_horzText)));
    } else {
        data.SetRepdir(0);
        data.SetReplim(ToWord(LeadingNumber(m_vertText)));
    }
    data.SetRepcnt(ToWord(LeadingNumber(m_totalText)));
    // Without copies the pitches stored before remain.
    if (data.GetRepcnt() != 0) {
        data.SetReph(ToWord(UNITtoLP(m_unit, UNITstrtof(m_heightText))));
        data.SetRepw(ToWord(UNITtoLP(m_unit, UNITstrtof(m_widthText))));
    }
}

// Reports why the stored repeat does not fit. The focus goes to the total only when there are too
// many items; for other reasons it stays where it is.
BOOL CRecRepeatPage::CheckOnLeave() {
    UINT message = 0;
    unsigned short count = 0;
    if (CheckRepeat(message, count)) return TRUE;
    if (count == REC_ITEMCOUNT_OVER) {
        if (CWnd* total = GetDlgItem(IDC_REP_TOTAL)) GotoDlgCtrl(total);
    }
    frMessageBox(message, m_unit);
    return FALSE;
}

// --- shared start of the two pages ------------------------------------------------------------

namespace {

// The counts and pitches of the stored record as texts; counts that cannot
// be split (a limit of 0) are left empty, so that the page asks for them.
void ShowStored(CRecRepeatPage& page, const CPropertyData& data, bool counts) {
    page.m_direction = data.GetRepdir() == 0 ? 1 : 0;
    // Without counts the three texts remain empty, which OnCheckRepeat takes as the sign to fill
    // in its starting values.
    if (counts) {
        page.m_totalText = Decimal(data.GetRepcnt());
        int columns = 0, rows = 0;
        if (CRecRepeatPage::SplitRepeatCount(page.m_direction, data.GetRepcnt(), data.GetReplim(), columns, rows)) {
            page.m_horzText = Decimal(columns);
            page.m_vertText = Decimal(rows);
        }
    }
    page.m_heightText = UnitText(page.m_unit, data.GetReph());
    page.m_widthText = UnitText(page.m_unit, data.GetRepw());
}

void MakePreview(CRecRepeatPage& page) {
    CWnd* frame = page.GetDlgItem(IDC_REP_PREVIEW_FRAME);
    if (!frame) return;
    CRect r;
    frame->GetWindowRect(&r);
    // GetWindowRect gives screen coordinates, but a child window is placed in those of its parent.
    page.ScreenToClient(&r);
    // Leaves the border and the caption of the frame visible around the preview.
    r.DeflateRect(10, 15, 10, 10);
    page.m_preview.Create("RepCopyPreview", WS_CHILD | WS_VISIBLE | WS_BORDER, r, &page, IDC_REP_PREVIEW_WND);
    page.m_preview.m_nKind = kPreviewKind;
    page.m_preview.m_strLabel1 = MyLoadString(kPreviewAcross);
    page.m_preview.m_strLabel2 = MyLoadString(kPreviewDown);
}

}  // namespace

// --- CPageGrpRec ----------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CPageGrpRec, CRecRepeatPage)

BEGIN_MESSAGE_MAP(CPageGrpRec, CRecRepeatPage)
    ON_BN_CLICKED(IDC_REP_REPEAT, OnCheckRepeat)
END_MESSAGE_MAP()

CPageGrpRec::CPageGrpRec() : CRecRepeatPage(IDD_PPG_GRPREC) {}

CPageGrpRec::~CPageGrpRec() = default;

void CPageGrpRec::DoDataExchange(CDataExchange* pDX) {
    CRecRepeatPage::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_REP_REPEAT, m_repeat);
    DDX_Text(pDX, IDC_REP_LEVEL, m_levelText);
    DDX_CBIndex(pDX, IDC_REP_FORMAT, m_recFormat);
}

BOOL CPageGrpRec::OnInitDialog() {
    // The base class exchanges the members while they are still empty. The texts set below reach
    // the controls when OnSetActive calls ShowMembers.
    CRecRepeatPage::OnInitDialog();
    const CPropertyData& data = *m_propertyData;
    m_recType = data.GetRectype();
    m_unit = data.GetUnit();
    InitRepeatControls(GetPropSize(m_unit, 2));
    UINT message = 0;
    unsigned short count = 0;
    // A record whose members cannot repeat as they stand keeps its setting.
    if (!CheckRepeat(message, count) || !m_repeatAllowed) EnableIds(this, {IDC_REP_REPEAT}, FALSE);
    // Must follow CheckRepeat, which supplies the count. Later checks add the members' new number
    // to these outside items: of 100 items with 30 in the record, 70 remain outside.
    m_outsideItemCount = OutsideCount(m_formItemCount, count);
    EnableIds(this, {IDC_REP_FORMAT, IDC_REP_LEVEL}, FALSE);
    if (CComboBox* format = plat::FromHandleAs<CComboBox>(::GetDlgItem(m_hWnd, IDC_REP_FORMAT))) {
        format->ResetContent();
        format->AddString(MyLoadString(kRecordTitle));
    }
    m_levelText = Decimal(data.GetLevel());
    m_repeat = data.GetRepflag();
    // Counts stored earlier are shown even while the repeat is off, so switching it on brings them
    // back.
    ShowStored(*this, data, m_repeat || data.GetRepcnt() != 0);
    MakePreview(*this);
    UpdatePreview();
    return TRUE;
}

// Everything that describes the repeat follows m_repeat, so the member must be current before the
// call.
void CPageGrpRec::EnableRepeatCtrl() {
    EnableIds(this,
              {IDC_REP_RIGHT, IDC_REP_DOWN, IDC_REP_TOTAL, IDC_REP_HORZ, IDC_REP_VERT, IDC_REP_HEIGHT, IDC_REP_WIDTH,
               IDC_REP_TOTAL_SPIN, IDC_REP_HORZ_SPIN, IDC_REP_VERT_SPIN, IDC_REP_HEIGHT_SPIN, IDC_REP_WIDTH_SPIN,
               IDC_REP_TOTAL_LABEL, IDC_REP_HORZ_LABEL, IDC_REP_VERT_LABEL, IDC_REP_HEIGHT_LABEL, IDC_REP_WIDTH_LABEL,
               IDC_REP_PITCH_FRAME, IDC_REP_COUNT_FRAME, IDC_REP_DIR_FRAME, IDC_REP_PREVIEW_FRAME},
              m_repeat);
}

BOOL CPageGrpRec::OnSetActive() {
    EnableRepeatCtrl();
    ShowMembers();
    return ActivatePage();
}

void CPageGrpRec::OnCheckRepeat() {
    UpdateData(TRUE);
    // Starting values for a record that has no counts yet: two copies, one below the other. Counts
    // already present survive switching the repeat off and on.
    if (m_totalText.IsEmpty()) {
        m_totalText = "2";
        m_vertText = "2";
        m_horzText = "1";
    }
    EnableRepeatCtrl();
    UpdatePreview();
    ShowMembers();
}

// Asks the fields in a fixed order and stops at the first that fails, so one message appears and
// the focus goes to its field.
BOOL CPageGrpRec::InputCheck() {
    if (m_spinTotal.NumCheck() != NUMCHECK_OK) return Refuse(IDC_REP_TOTAL, 1956);
    if (m_spinHorz.NumCheck() != NUMCHECK_OK) return Refuse(IDC_REP_HORZ, 1957);
    if (m_spinVert.NumCheck() != NUMCHECK_OK) return Refuse(IDC_REP_VERT, 1957);
    if (m_spinWidth.NumCheck() != NUMCHECK_OK) return Refuse(IDC_REP_WIDTH, 1958);
    if (m_spinHeight.NumCheck() != NUMCHECK_OK) return Refuse(IDC_REP_HEIGHT, 1958);
    return TRUE;
}

BOOL CPageGrpRec::OnKillActive() {
    UpdateData(TRUE);
    // With the repeat off the fields are disabled and may be empty, so they are not checked.
    if (m_repeat && !InputCheck()) return FALSE;
    m_propertyData->SetRectype(m_recType);
    m_propertyData->SetRepflag(m_repeat);
    // Has to come before CheckOnLeave, which judges the values in m_propertyData. If the page is
    // then refused, the new values are already there and the next attempt overwrites them.
    StoreRepeat();
    if (m_repeat && !CheckOnLeave()) return FALSE;
    return CRecRepeatPage::OnKillActive();
}

// --- CPageRepInfo ---------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CPageRepInfo, CRecRepeatPage)

CPageRepInfo::CPageRepInfo() : CRecRepeatPage(IDD_PPG_REPINFO) {}

CPageRepInfo::~CPageRepInfo() = default;

void CPageRepInfo::DoDataExchange(CDataExchange* pDX) {
    CRecRepeatPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_REP_START, m_startText);
}

BOOL CPageRepInfo::OnInitDialog() {
    CRecRepeatPage::OnInitDialog();
    const CPropertyData& data = *m_propertyData;
    m_unit = data.GetUnit();
    // One upper limit serves the pitches and the start position of this page.
    const int bodyMax = GetPropFil(m_unit, 2);
    InitRepeatControls(bodyMax);
    m_editStart.SubclassDlgItem(IDC_REP_START, this);
    m_spinStart.SubclassDlgItem(IDC_REP_START_SPIN, this);
    m_spinStart.SetDec(GetUNITDec(m_unit));
    m_spinStart.SetRange(0, bodyMax);
    m_editStart.AddUnit(GetUNITStr(m_unit));
    m_editStart.Limit(GetPropLimit(bodyMax));
    UINT message = 0;
    unsigned short count = 0;
    // Only the count matters here. The page has no switch to disable, so a refusal is left for
    // CheckOnLeave to report.
    CheckRepeat(message, count);
    m_outsideItemCount = OutsideCount(m_formItemCount, count);
    m_startText = UnitText(m_unit, data.GetBodyStart());
    ShowStored(*this, data, true);
    MakePreview(*this);
    UpdatePreview();
    return TRUE;
}

BOOL CPageRepInfo::OnSetActive() {
    // The repeat of this page cannot be switched off, so its controls are enabled without a
    // condition.
    EnableIds(this,
              {IDC_REP_RIGHT, IDC_REP_DOWN, IDC_REP_TOTAL, IDC_REP_HORZ, IDC_REP_VERT, IDC_REP_HEIGHT, IDC_REP_WIDTH,
               IDC_REP_TOTAL_SPIN, IDC_REP_HORZ_SPIN, IDC_REP_VERT_SPIN, IDC_REP_HEIGHT_SPIN, IDC_REP_WIDTH_SPIN,
               IDC_REP_PREVIEW_FRAME},
              TRUE);
    ShowMembers();
    return ActivatePage();
}

// Same order as on the other repeat page with the start position in front; the pitches have a
// message number of their own.
BOOL CPageRepInfo::InputCheck() {
    if (m_spinStart.NumCheck() != NUMCHECK_OK) return Refuse(IDC_REP_START, 1968);
    if (m_spinTotal.NumCheck() != NUMCHECK_OK) return Refuse(IDC_REP_TOTAL, 1956);
    if (m_spinHorz.NumCheck() != NUMCHECK_OK) return Refuse(IDC_REP_HORZ, 1957);
    if (m_spinVert.NumCheck() != NUMCHECK_OK) return Refuse(IDC_REP_VERT, 1957);
    if (m_spinWidth.NumCheck() != NUMCHECK_OK) return Refuse(IDC_REP_WIDTH, 1969);
    if (m_spinHeight.NumCheck() != NUMCHECK_OK) return Refuse(IDC_REP_HEIGHT, 1969);
    return TRUE;
}

BOOL CPageRepInfo::OnKillActive() {
    UpdateData(TRUE);
    if (!InputCheck()) return FALSE;
    StoreRepeat();
    // Stored together with the repeat before the check on leaving, and unlike the pitches also
    // when the count is 0.
    m_propertyData->SetBodyStart(ToWord(UNITtoLP(m_unit, UNITstrtof(m_startText))));
    if (!CheckOnLeave()) return FALSE;
    return CRecRepeatPage::OnKillActive();
}

// --- CPageGrpAtr ----------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CPageGrpAtr, CPropertyPage)

CPageGrpAtr::CPageGrpAtr() : CPropertyPage(IDD_PPG_GRPATR) { m_psp.dwFlags |= PSP_HASHELP; }

CPageGrpAtr::~CPageGrpAtr() = default;

void CPageGrpAtr::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_ATR_NAME, m_itemName);
    DDX_Text(pDX, IDC_ATR_LENGTH, m_itemLength);
}

BOOL CPageGrpAtr::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    m_unit = m_propertyData->GetUnit();
    if (CEdit* name = plat::FromHandleAs<CEdit>(::GetDlgItem(m_hWnd, IDC_ATR_NAME)))
        name->SetLimitText(static_cast<UINT>(GetPropTextLimit(1)));
    // SetPropertyData passes this setting on before the dialog window exists, which is why it can
    // be applied here.
    if (!m_nameEditable) EnableIds(this, {IDC_ATR_NAME}, FALSE);
    EnableIds(this, {IDC_ATR_LENGTH, IDC_ATR_LENGTH_LABEL}, FALSE);
    m_itemName = m_propertyData->GetItemName();
    // The length field is only for show on this page: disabled, empty and never read back into the
    // data.
    m_itemLength.Empty();
    return TRUE;
}

BOOL CPageGrpAtr::OnSetActive() {
    // The name was put into its member after the base OnInitDialog had exchanged the data, so it
    // has to be written to the control here.
    UpdateData(FALSE);
    return CPropertyPage::OnSetActive();
}

BOOL CPageGrpAtr::InputCheck() {
    UINT message = static_cast<UINT>(ItemNameChk2(m_itemName));
    // Looks for the same name only when the name itself passed, so the message about its form
    // comes first.
    if (message == 0 && FindSameName(m_itemName, m_propertyData->GetNameList())) message = 2507;
    if (message == 0) return TRUE;
    if (CWnd* name = GetDlgItem(IDC_ATR_NAME)) GotoDlgCtrl(name);
    frMessageBox(message, m_unit);
    return FALSE;
}

BOOL CPageGrpAtr::OnKillActive() {
    UpdateData(TRUE);
    if (!InputCheck()) return FALSE;
    // Trims a copy, so the text in the field stays as typed while the data gets the trimmed name.
    CString name = m_itemName;
    MyTrim(3, name);
    m_propertyData->SetItemName(name);
    return CPropertyPage::OnKillActive();
}

// --- CSheetGrpFld ---------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CSheetGrpFld, CPropertySheet)

BEGIN_MESSAGE_MAP(CSheetGrpFld, CPropertySheet)
END_MESSAGE_MAP()

CSheetGrpFld::CSheetGrpFld(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(pszCaption, pParentWnd, iSelectPage) {
    // Takes away the Apply button; pages hand over their values when they are left.
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
}

CSheetGrpFld::~CSheetGrpFld() { PageClear(); }

void CSheetGrpFld::PageClear() {
    // m_propertyData also tells whether pages may exist. It is set before the first page is made,
    // so the destructor also frees a page left by a SetPropertyData that failed halfway. The data
    // itself belongs to the caller.
    if (!m_propertyData) return;
    delete m_pageAtr;
    delete m_pageRec;
    m_pageAtr = nullptr;
    m_pageRec = nullptr;
    m_propertyData = nullptr;
}

// Builds both pages and hands them the sheet's settings, so the settings must be in place before
// this call. The result is 0 when a page cannot be allocated.
int CSheetGrpFld::SetPropertyData(CPropertyData* data) {
    PageClear();
    m_propertyData = data;
    SetTitle(MyLoadString(kRecordTitle));
    // The nothrow form gives null on failure, which the test below relies on.
    m_pageAtr = new (std::nothrow) CPageGrpAtr;
    if (!m_pageAtr) {
        frMessageBox(2);
        return 0;
    }
    AddPage(m_pageAtr);
    m_pageAtr->m_propertyData = data;
    CRecRepeatPage* page = nullptr;
    // The body record gets the page with a start position, other records the one with a repeat
    // switch. The rest of the setup goes through their common base.
    if (m_bodyRecord)
        page = new (std::nothrow) CPageRepInfo;
    else
        page = new (std::nothrow) CPageGrpRec;
    if (!page) {
        frMessageBox(2);
        return 0;
    }
    m_pageRec = page;
    AddPage(page);
    page->m_propertyData = data;
    page->m_formItemCount = m_formItemCount;
    // The page gets the address of the sheet's own list, not a copy, so the sheet must outlive the
    // page's use of it.
    page->m_itemList = &m_itemList;
    page->m_medItemMng = m_medItemMng;
    page->m_recordItem = m_recordItem;
    page->m_repeatAllowed = m_repeatAllowed;
    m_pageAtr->m_nameEditable = m_nameEditable;
    return 1;
}

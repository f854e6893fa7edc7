// The class-interface page, its partition-list windows and its schematic
// preview.
#include "ppgclassin.h"

#include <algorithm>

#include "cmnmessage.h"
#include "cmnunit.h"
#include "fontmng.h"
#include "plat/dc.h"
#include "plat/gdi.h"
#include "plat/sjis.h"

namespace {

// The cap on a sum made with the add button. It implies 720 LP to the inch: 22.5 * 720 = 16200.
const int kLargest = 16200;  // 22.50 inches
// The same bit of MEDCONST_FLAG28 that the "Control Separation" entry reads.
const uint8_t kSeparate = 0x04;
const UINT kFixedText = 65;
const UINT kFloatingText = 66;
const UINT kPreviewFace = 398;

// The literals are UTF-8, while the text goes to the drawing calls as Shift-JIS, so each one is
// converted first.
CString Sjis(const char* utf8) { return CString(plat::sjis::FromUtf8Lossy(utf8).c_str()); }

// Every id must exist on the page, as the result of GetDlgItem is used untested.
void Enable(CWnd* page, std::initializer_list<UINT> ids, BOOL enable) {
    for (UINT id : ids) page->GetDlgItem(id)->EnableWindow(enable);
}

// The entries of a list that the list box shows, in its order.
std::vector<tagPartPos*> Entries(CPartPosList* list) {
    // Null entries are skipped. SetPartList and ShowEntry both go through this function, so an
    // index in the list box and an index in the vector mean the same entry. Filtering in one place
    // alone would shift them apart.
    std::vector<tagPartPos*> entries;
    if (list == nullptr) return entries;
    for (POSITION pos = list->GetHeadPosition(); pos != nullptr;)
        if (tagPartPos* entry = list->GetNext(pos)) entries.push_back(entry);
    return entries;
}

}  // namespace

// --- CClassInPreview --------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CClassInPreview, CWnd)

BEGIN_MESSAGE_MAP(CClassInPreview, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

void CClassInPreview::SetFocusItem(int item) {
    // An edit field and its button report the same item, so moving the focus between them causes
    // no repaint.
    if (item == m_nFocusItem) return;
    m_nFocusItem = item;
    if (m_hWnd != nullptr) RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CClassInPreview::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    Draw(&dc, client);
}

namespace {

// The tip is at (x, y) and points right; the body reaches 4 pixels to the left of it.
void Arrow(CDC* dc, int x, int y, COLORREF color) {
    const POINT points[3] = {{x, y}, {x - 4, y - 2}, {x - 4, y + 2}};
    CPen pen(PS_SOLID, 1, color);
    CBrush brush(color);
    CPen* oldPen = dc->SelectObject(&pen);
    CBrush* oldBrush = dc->SelectObject(&brush);
    dc->Polygon(points, 3);
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
}

// Expects y1 above y2. The heads point outwards, each 4 pixels high, so the two positions should
// lie further apart than 8 pixels to keep them separate.
void DoubleArrow(CDC* dc, int x, int y1, int y2, COLORREF color) {
    const POINT top[3] = {{x, y1}, {x - 2, y1 + 4}, {x + 2, y1 + 4}};
    const POINT bottom[3] = {{x, y2}, {x - 2, y2 - 4}, {x + 2, y2 - 4}};
    CPen pen(PS_SOLID, 1, color);
    CBrush brush(color);
    CPen* oldPen = dc->SelectObject(&pen);
    CBrush* oldBrush = dc->SelectObject(&brush);
    dc->Polygon(top, 3);
    dc->Polygon(bottom, 3);
    dc->MoveTo(x, y1);
    dc->LineTo(x, y2);
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
}

}  // namespace

void CClassInPreview::Draw(CDC* dc, const CRect& client) const {
    dc->FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
    CRect shadow(client.left + 20, client.top + 20, client.right - 5, client.bottom - 5);
    // A client too small for the margins leaves no sheet to draw.
    if (shadow.Width() <= 0 || shadow.Height() <= 0) return;
    dc->FillSolidRect(&shadow, GetSysColor(COLOR_BTNSHADOW));
    CRect sheet = shadow;
    // Moved up and left, so that 8 pixels of the shadow stay visible at the right and bottom.
    sheet.OffsetRect(-8, -8);
    dc->FillSolidRect(&sheet, RGB(255, 255, 255));
    // The sheet is divided into fifths: one for the page header, one for the page footer and three
    // between them.
    const int h = sheet.Height() / 5;
    const int L = sheet.left, T = sheet.top, R = sheet.right, B = sheet.bottom;

    CPen grey(PS_SOLID, 1, RGB(128, 128, 128));
    LOGFONT lf{};
    if (CFontMng* fonts = GetFontMng()) fonts->GetLogFont(dc, MyLoadCString(kPreviewFace), &lf, 0);
    // Set after GetLogFont so that these fields override the loaded font. Without a font manager
    // the structure is still all zero apart from them. A negative height asks for the character
    // height, not the cell height.
    lf.lfHeight = -12;
    lf.lfEscapement = lf.lfOrientation = lf.lfWeight = 0;
    lf.lfItalic = lf.lfStrikeOut = 0;
    CFont font;
    font.CreateFontIndirect(&lf);
    CPen* oldPen = dc->SelectObject(&grey);
    CFont* oldFont = dc->SelectObject(&font);
    CGdiObject* oldBrush = dc->SelectStockObject(HOLLOW_BRUSH);
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    const COLORREF oldColor = dc->SetTextColor(RGB(128, 128, 128));

    dc->Rectangle(&sheet);
    auto line = [&](int x1, int y) {
        dc->MoveTo(x1, y);
        dc->LineTo(R, y);
    };
    dc->TextOut(L + 5, T + 5, Sjis("ﾍﾟｰｼﾞ頭書き/PH"));
    line(L, T + h);
    line(L, T + 4 * h);
    dc->TextOut(L + 5, T + 4 * h + 5, Sjis("ﾍﾟｰｼﾞ脚書き/PF"));
    const int y1 = T + h + 8;
    // For a sheet from 0 to 200, h is 40, the start line lies at 48, the next three at 100, 120
    // and 140, and the footer begins at 160. The order from top to bottom is the one
    // CheckPositions demands of the values.
    const int y2 = B - h - 3 * h / 2;
    const int y3 = y2 + h / 2;
    const int y4 = y3 + h / 2;
    const CString startText = Sjis("開始位置"), chText = Sjis("CH終了位置"), deText = Sjis("DE終了位置"),
                  endText = Sjis("終了位置");
    line(L, y1);
    dc->TextOut(L + 5, y1 - 3, startText);
    const struct {
        int y;
        const CString& text;
    } lines[3] = {{y2, chText}, {y3, deText}, {y4, endText}};
    for (const auto& l : lines) {
        line(L, l.y);
        dc->TextOut(L + 5, l.y - 5, l.text);
    }

    const COLORREF red = RGB(255, 0, 0);
    CPen dotted(PS_DOT, 1, red);
    // The previous pen is not kept here: oldPen still holds the one the DC came with, and
    // selecting it at the end releases the dotted pen too.
    dc->SelectObject(&dotted);
    dc->SetTextColor(red);
    // The focused lines and texts are drawn again in red at the same coordinates as the grey ones,
    // so a change to a position or offset above must be made here too. Any other item leaves the
    // grey picture.
    switch (m_nFocusItem) {
    case 1:
        line(L, y1);
        dc->TextOut(L + 5, y1 - 3, startText);
        Arrow(dc, L, y1, red);
        break;
    case 2:
        line(L, y4);
        dc->TextOut(L + 5, y4 - 5, endText);
        Arrow(dc, L, y4, red);
        break;
    case 3:
    case 4: {
        // Item 3 spans the distance between the CH and DE lines, item 4 the one between the DE and
        // end lines. The lines start 10 pixels left of the sheet to make room for the double arrow
        // at L - 5.
        const int a = m_nFocusItem == 3 ? y2 : y3, b = m_nFocusItem == 3 ? y3 : y4;
        line(L - 10, a);
        line(L - 10, b);
        dc->TextOut(L + 5, a - 5, m_nFocusItem == 3 ? chText : deText);
        dc->TextOut(L + 5, b - 5, m_nFocusItem == 3 ? deText : endText);
        DoubleArrow(dc, L - 5, a, b, red);
        break;
    }
    default: break;
    }
    dc->SetTextColor(oldColor);
    dc->SetBkMode(oldMode);
    // The stock brush may have replaced nothing, hence the test. The font and pens are locals, so
    // the old ones must be back in the DC before this function ends.
    if (oldBrush != nullptr) dc->SelectObject(oldBrush);
    dc->SelectObject(oldFont);
    dc->SelectObject(oldPen);
}

// --- CDlgPartList -----------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDlgPartList, CDialog)
    ON_LBN_SELCHANGE(IDC_PL_LIST, OnSelchange)
    ON_BN_CLICKED(IDC_PL_ADD, OnAdd)
    ON_BN_CLICKED(IDC_PL_UPDATE, OnUpdate)
END_MESSAGE_MAP()

CDlgPartList::CDlgPartList(CWnd* page) : CDialog(IDD_PARTLIST, page), m_pPage(page) {}

void CDlgPartList::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PL_LIST, m_list);
    DDX_Text(pDX, IDC_PL_KIND, m_strKind);
    DDX_Text(pDX, IDC_PL_VALUE, m_strValue);
}

BOOL CDlgPartList::OnInitDialog() {
    CDialog::OnInitDialog();
    return TRUE;
}

BOOL CDlgPartList::CreateBeside(CWnd* button, int unit) {
    const BOOL made = Create(IDD_PARTLIST, m_pPage);
    if (!made) return made;
    CRect at;
    button->GetWindowRect(&at);
    CString caption;
    button->GetWindowText(caption);
    // The caption is cut at the parenthesis first, then loses one ampersand: "Name(&N)" becomes
    // "Name", and "&Name" becomes "Name" as well.
    const int paren = caption.Find('(');
    if (paren >= 0) caption = caption.Left(paren);
    const int amp = caption.Find('&');
    if (amp >= 0) caption = caption.Left(amp) + caption.Mid(amp + 1);
    SetWindowText(caption);
    CRect mine;
    GetWindowRect(&mine);
    // The right edge ends 5 pixels past the button's: with the button ending at 500 and a window
    // 200 wide, the left is 305. The position is kept for RestorePosition.
    m_nLeft = at.right + 5 - mine.Width();
    m_nTop = at.top - 20;
    SetWindowPos(nullptr, m_nLeft, m_nTop, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The lengths shown and sent are converted with this unit, so it must be set before the first
    // ShowList.
    m_nUnit = unit;
    return made;
}

// The list is borrowed and must outlive the window. Names are added without clearing the list box,
// so a second call would append them again; OpenList calls it once, on creation.
void CDlgPartList::SetPartList(CPartPosList* entries) {
    m_pEntries = entries;
    for (tagPartPos* entry : Entries(entries)) m_list.AddString(entry->name);
}

void CDlgPartList::RestorePosition() {
    if (m_hWnd != nullptr)
        SetWindowPos(nullptr, m_nLeft, m_nTop, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CDlgPartList::ShowEntry(int index) {
    const std::vector<tagPartPos*> entries = Entries(m_pEntries);
    if (index < 0 || index >= static_cast<int>(entries.size())) return;
    const tagPartPos* entry = entries[static_cast<size_t>(index)];
    int offered = entry->value;
    // In mode 0, used by the detail and CF lists, a fixed entry's value is taken as a position,
    // and the height offered is its distance from the current end: 10000 - 9000 = 1000. An entry
    // below the end offers 0 rather than a negative height.
    if (m_nMode == 0 && entry->fixed) offered = std::max(m_nCurrentValue - entry->value, 0);
    // A fixed entry can replace the page's value but not be added to it.
    GetDlgItem(IDC_PL_ADD)->EnableWindow(!entry->fixed);
    GetDlgItem(IDC_PL_FIXEDNOTE)->ShowWindow(entry->fixed && entry->name.Left(2) == "CF" ? SW_SHOW : SW_HIDE);
    m_strKind = MyLoadCString(entry->fixed ? kFixedText : kFloatingText);
    m_strValue = UNITftostr(m_nUnit, LPtoUNIT(m_nUnit, offered)) + GetUNITStr(m_nUnit);
    UpdateData(FALSE);
}

void CDlgPartList::ShowList(int show) {
    if (m_hWnd == nullptr) return;
    if (show == SW_SHOW) {
        if (m_list.GetCount() > 0) {
            // The first showing selects the first entry; later ones keep the selection. ShowEntry
            // runs in either case, because the end position it subtracts from may have changed
            // since.
            if (m_list.GetCurSel() < 0) m_list.SetCurSel(0);
            ShowEntry(m_list.GetCurSel());
            m_list.SetFocus();
        } else {
            // With no parts to choose from, the base value is offered: OpenList sets it to 0 for
            // the start list and to the form's height for the end list.
            m_strValue = UNITftostr(m_nUnit, LPtoUNIT(m_nUnit, m_nBaseValue)) + GetUNITStr(m_nUnit);
            m_strKind.Empty();
            GetDlgItem(IDC_PL_ADD)->EnableWindow(FALSE);
            GetDlgItem(IDC_PL_FIXEDNOTE)->ShowWindow(SW_HIDE);
        }
        UpdateData(FALSE);
    }
    ShowWindow(show);
}

void CDlgPartList::OnSelchange() {
    const int sel = m_list.GetCurSel();
    if (sel >= 0) ShowEntry(sel);
}

// The command carries no value. The page reads m_nChosenValue and m_nAdd from this window while
// handling it, so both must be set before SendMessage, which returns only after the page is done.
void CDlgPartList::Send(int add) {
    UpdateData(TRUE);
    m_nChosenValue = UNITtoLP(m_nUnit, UNITstrtof(m_strValue));
    m_nAdd = add;
    m_pPage->SendMessage(WM_COMMAND, IDC_PL_VALUECMD, 0);
}

void CDlgPartList::OnAdd() { Send(1); }

void CDlgPartList::OnUpdate() { Send(0); }

// --- CPpgClassIn ------------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CPpgClassIn, CPpgMedDesBase)

BEGIN_MESSAGE_MAP(CPpgClassIn, CPpgMedDesBase)
    ON_BN_CLICKED(IDC_CI_STARTBTN, OnStartList)
    ON_BN_CLICKED(IDC_CI_ENDBTN, OnEndList)
    ON_BN_CLICKED(IDC_CI_DETAILBTN, OnDetailList)
    ON_BN_CLICKED(IDC_CI_CFBTN, OnCFList)
    ON_COMMAND(IDC_PL_VALUECMD, OnPartListValue)
    ON_BN_SETFOCUS(IDC_CI_STARTBTN, OnFocusStart)
    ON_EN_SETFOCUS(IDC_CI_START, OnFocusStart)
    ON_BN_SETFOCUS(IDC_CI_ENDBTN, OnFocusEnd)
    ON_EN_SETFOCUS(IDC_CI_END, OnFocusEnd)
    ON_BN_SETFOCUS(IDC_CI_DETAILBTN, OnFocusDetail)
    ON_EN_SETFOCUS(IDC_CI_DETAIL, OnFocusDetail)
    ON_BN_SETFOCUS(IDC_CI_CFBTN, OnFocusCF)
    ON_EN_SETFOCUS(IDC_CI_CF, OnFocusCF)
END_MESSAGE_MAP()

CPpgClassIn::CPpgClassIn() : CPpgMedDesBase(IDD_PPG_CLASSIN) {}

// The page owns the four windows, which OpenList creates on demand, so some may still be null.
// Each window is destroyed while its object is still whole, and then deleted.
CPpgClassIn::~CPpgClassIn() {
    for (CDlgPartList** window : {&m_pStartList, &m_pEndList, &m_pDetailList, &m_pCFList}) {
        if (*window == nullptr) continue;
        (*window)->DestroyWindow();
        delete *window;
        *window = nullptr;
    }
}

void CPpgClassIn::DoDataExchange(CDataExchange* pDX) {
    CPpgMedDesBase::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_CI_SEPARATE, m_nSeparate);
    DDX_Text(pDX, IDC_CI_DETAIL, m_strDetail);
    DDX_Text(pDX, IDC_CI_END, m_strEnd);
    DDX_Text(pDX, IDC_CI_START, m_strStart);
    DDX_Text(pDX, IDC_CI_CF, m_strCF);
}

int CPpgClassIn::MaxSteps() const { return MedMaxSteps(m_nUnit); }

int CPpgClassIn::ToLP(const CString& text) const { return UNITtoLP(m_nUnit, UNITstrtof(text)); }

CString CPpgClassIn::ToText(int lp) const { return MedLength(m_nUnit, lp); }

BOOL CPpgClassIn::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    // Points at the definition's own block, so what OnKillActive writes through it takes effect
    // there at once.
    m_pMedConst = m_pMedDesInfo->GetMedConst();
    // Must come before MaxSteps and LoadData, which convert with it.
    m_nUnit = m_pMedDesInfo->GetUnit();
    m_editStart.SubclassDlgItem(IDC_CI_START, this);
    m_editEnd.SubclassDlgItem(IDC_CI_END, this);
    m_editDetail.SubclassDlgItem(IDC_CI_DETAIL, this);
    m_editCF.SubclassDlgItem(IDC_CI_CF, this);
    m_spinStart.SubclassDlgItem(IDC_CI_STARTSPIN, this);
    m_spinEnd.SubclassDlgItem(IDC_CI_ENDSPIN, this);
    m_spinDetail.SubclassDlgItem(IDC_CI_DETAILSPIN, this);
    m_spinCF.SubclassDlgItem(IDC_CI_CFSPIN, this);
    const int max = MaxSteps();
    for (CSpinCustomCtrl* spin : {&m_spinStart, &m_spinEnd, &m_spinDetail, &m_spinCF}) {
        spin->SetDec(GetUNITDec(m_nUnit));
        spin->SetRange(0, max);
    }
    for (CNumberEdit* edit : {&m_editStart, &m_editEnd, &m_editDetail, &m_editCF}) {
        edit->AddUnit(GetUNITStr(m_nUnit));
        edit->Limit(MedDigits(max));
    }
    CRect box;
    GetDlgItem(IDC_CI_PREVIEW)->GetWindowRect(&box);
    ScreenToClient(&box);
    box.left += 3;
    box.top -= 3;
    box.right -= 3;
    box.bottom -= 10;
    m_preview.CreateEx(0, nullptr, "PaperPreview", WS_CHILD | WS_VISIBLE, box, this, IDC_CI_PREVIEW);
    // LoadData returns early until this is set, so the flag goes first.
    m_bInitialized = 1;
    LoadData();
    UpdateControls();
    return TRUE;
}

void CPpgClassIn::LoadData() {
    if (!m_bInitialized) return;
    const tagmedConst* c = m_pMedConst;
    m_nSeparate = (c->Byte(MEDCONST_FLAG28) & kSeparate) ? 1 : 0;
    // The positions are used by format type 5 alone; for other types the separation flag is all
    // that is loaded.
    if (m_pMedDesInfo->GetFormatType() != 5) return;
    m_strStart = ToText(c->Word(MEDCONST_PRTSTART));
    m_strEnd = ToText(c->Word(MEDCONST_PRTEND));
    // The heights are differences of stored positions: with the end at 10000, PRT392 at 9000 and
    // PRT390 at 7000, the detail height is 2000 and the CF height 1000. Positions out of order
    // give 0. The LP values are kept beside the texts so that OnKillActive can tell whether a text
    // was changed.
    m_nShownDetail = std::max(c->Word(MEDCONST_PRT392) - c->Word(MEDCONST_PRT390), 0);
    m_nShownCF = std::max(c->Word(MEDCONST_PRTEND) - c->Word(MEDCONST_PRT392), 0);
    m_strDetail = ToText(m_nShownDetail);
    m_strCF = ToText(m_nShownCF);
}

void CPpgClassIn::UpdateControls() {
    const BOOL on = m_pMedDesInfo->GetFormatType() == 5;
    Enable(this,
           {IDC_CI_POSGROUP, IDC_CI_HEIGHTGROUP, IDC_CI_START, IDC_CI_STARTSPIN, IDC_CI_STARTBTN, IDC_CI_END,
            IDC_CI_ENDSPIN, IDC_CI_ENDBTN, IDC_CI_DETAIL, IDC_CI_DETAILSPIN, IDC_CI_DETAILBTN, IDC_CI_CF,
            IDC_CI_CFSPIN, IDC_CI_CFBTN},
           on);
    if (m_preview.m_hWnd != nullptr) m_preview.ShowWindow(on ? SW_SHOW : SW_HIDE);
}

BOOL CPpgClassIn::OnSetActive() {
    UpdateControls();
    // Puts the texts LoadData prepared into the controls.
    UpdateData(FALSE);
    if (m_pDetailList != nullptr) m_pDetailList->RestorePosition();
    if (m_pCFList != nullptr) m_pCFList->RestorePosition();
    return CPpgMedDesBase::OnSetActive();
}

void CPpgClassIn::HidePartLists() {
    // The windows are hidden, not destroyed, so their selection is still there at the next
    // opening.
    for (CDlgPartList* window : {m_pStartList, m_pEndList, m_pDetailList, m_pCFList})
        if (window != nullptr && window->m_hWnd != nullptr) window->ShowList(SW_HIDE);
}

void CPpgClassIn::OpenList(CDlgPartList*& window, UINT button, UINT edit, CPartPosList* entries, int mode,
                           int list) {
    // Fetches what the user has typed, since the end position is passed to the window below.
    UpdateData(TRUE);
    GotoDlgCtrl(GetDlgItem(edit));
    // The window is made once and stored through the reference in the page's member. Its unit,
    // entries and mode stay as set here; the current end and the base value are renewed at each
    // opening.
    if (window == nullptr) {
        window = new CDlgPartList(this);
        window->CreateBeside(GetDlgItem(button), m_nUnit);
        window->SetPartList(entries);
        window->m_nMode = mode;
    }
    window->m_nCurrentValue = ToLP(m_strEnd);
    if (list == 3) window->m_nBaseValue = 0;
    if (list == 4) window->m_nBaseValue = static_cast<short>(m_pMedConst->Word(MEDCONST_MEDHEIGHT));
    // OnPartListValue uses this number to find the window and the text: 1 detail, 2 CF, 3 start, 4
    // end.
    m_nCurList = list;
    window->ShowList(SW_SHOW);
}

void CPpgClassIn::OnStartList() {
    OpenList(m_pStartList, IDC_CI_STARTBTN, IDC_CI_START, m_pMedDesInfo->GetPageHeaderPartList(), 1, 3);
}

void CPpgClassIn::OnEndList() {
    OpenList(m_pEndList, IDC_CI_ENDBTN, IDC_CI_END, m_pMedDesInfo->GetPageFooterPartList(), 1, 4);
}

void CPpgClassIn::OnDetailList() {
    OpenList(m_pDetailList, IDC_CI_DETAILBTN, IDC_CI_DETAIL, m_pMedDesInfo->GetDetailPartList(), 0, 1);
}

void CPpgClassIn::OnCFList() {
    OpenList(m_pCFList, IDC_CI_CFBTN, IDC_CI_CF, m_pMedDesInfo->GetCtrlFooterPartList(), 0, 2);
}

void CPpgClassIn::OnPartListValue() {
    // Fetches all fields first; otherwise the UpdateData(FALSE) at the end would overwrite what
    // was typed in the others.
    UpdateData(TRUE);
    CDlgPartList* window = nullptr;
    CString* text = nullptr;
    switch (m_nCurList) {
    case 1: window = m_pDetailList, text = &m_strDetail; break;
    case 2: window = m_pCFList, text = &m_strCF; break;
    case 3: window = m_pStartList, text = &m_strStart; break;
    case 4: window = m_pEndList, text = &m_strEnd; break;
    default: return;
    }
    if (window == nullptr) return;
    int result = window->m_nChosenValue;
    // Adding is held at the largest length: 16000 plus 500 gives 16200.
    if (window->m_nAdd) result = std::min(ToLP(*text) + window->m_nChosenValue, kLargest);
    *text = ToText(result);
    UpdateData(FALSE);
}

int CPpgClassIn::CheckPositions() {
    if (m_pMedDesInfo->GetFormatType() != 5) return 1;
    const struct {
        CSpinCustomCtrl* spin;
        UINT focus;
    } spins[] = {{&m_spinStart, IDC_CI_START},
                 {&m_spinEnd, IDC_CI_END},
                 {&m_spinDetail, IDC_CI_DETAIL},
                 {&m_spinCF, IDC_CI_CF}};
    // Stops at the first field that fails, which gets the focus.
    for (const auto& s : spins) {
        if (s.spin->NumCheck() == NUMCHECK_OK) continue;
        GotoDlgCtrl(GetDlgItem(s.focus));
        frMessageBox(4509, m_nUnit);
        return 0;
    }
    const float s = UNITstrtof(m_strStart), e = UNITstrtof(m_strEnd);
    const float d = UNITstrtof(m_strDetail), c = UNITstrtof(m_strCF);
    const int start = UNITtoLP(m_nUnit, s), end = UNITtoLP(m_nUnit, e);
    // The subtraction is done on the typed figures and converted afterwards, so rounding each
    // height to LP does not add up. With start 7, end 10, CF 1 and detail 2, the detail start is 7
    // and equals the start.
    const int cfStart = UNITtoLP(m_nUnit, e - c), deStart = UNITtoLP(m_nUnit, e - c - d);
    // Equal positions are accepted, so either height may be 0.
    if (start <= deStart && deStart <= cfStart && cfStart <= end) return 1;
    GotoDlgCtrl(GetDlgItem(IDC_CI_START));
    frMessageBox(4512, m_nUnit);
    return 0;
}

void CPpgClassIn::StorePosition(int offset, CString text) {
    const int stored = m_pMedConst->Word(offset);
    const int typed = ToLP(text);
    // Compared in the shown unit: a text that still shows the stored value leaves it alone, and
    // opening and leaving the page does not round it.
    if (UNITCmp(m_nUnit, stored, typed)) m_pMedConst->SetWord(offset, static_cast<uint16_t>(typed));
}

BOOL CPpgClassIn::OnKillActive() {
    UpdateData(TRUE);
    // Comes before the first write, so a refused page changes nothing in the block.
    if (!CheckPositions()) return FALSE;
    tagmedConst* c = m_pMedConst;
    c->SetByte(MEDCONST_FLAG28,
               static_cast<uint8_t>((c->Byte(MEDCONST_FLAG28) & ~kSeparate) | (m_nSeparate ? kSeparate : 0)));
    if (m_pMedDesInfo->GetFormatType() == 5) {
        StorePosition(MEDCONST_PRTSTART, m_strStart);
        StorePosition(MEDCONST_PRTEND, m_strEnd);
        // The heights are kept as loaded while their texts show them, and
        // the two inner positions are held between start and end, so that
        // the stored positions keep the order the check accepted.
        const int start = c->Word(MEDCONST_PRTSTART), end = std::max<int>(c->Word(MEDCONST_PRTEND), start);
        const float cf = UNITstrtof(m_strCF), detail = UNITstrtof(m_strDetail);
        const int cfLP = UNITCmpLU(m_nUnit, m_nShownCF, cf) ? UNITtoLP(m_nUnit, cf) : m_nShownCF;
        const int detailLP =
            UNITCmpLU(m_nUnit, m_nShownDetail, detail) ? UNITtoLP(m_nUnit, detail) : m_nShownDetail;
        // The reverse of LoadData: with start 1000, end 10000, CF 1000 and detail 2000, the
        // positions are 9000 and 7000. A detail height of 8500 would give 500 and is held at 1000.
        // PRT390 is bounded by v392, so PRT392 must be worked out first.
        const int v392 = std::clamp(end - cfLP, start, end);
        const int v390 = std::clamp(v392 - detailLP, start, v392);
        c->SetWord(MEDCONST_PRT392, static_cast<uint16_t>(v392));
        c->SetWord(MEDCONST_PRT390, static_cast<uint16_t>(v390));
    }
    return CPpgMedDesBase::OnKillActive();
}

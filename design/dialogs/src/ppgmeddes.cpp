// The paper page: paper kind and size, printer forms, custom size, print
// range, orientation, pitch and separators, and the user-size dialog.
#include "ppgmeddes.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "blockinfo.h"
#include "cmnmessage.h"
#include "cmnpaper.h"
#include "cmnunit.h"
#include "meddesinfo.h"
#include "plat/kernel.h"
#include "plat/print.h"
#include "plat/sjis.h"
#include "plat/winapp.h"

namespace {

// The list index, not the code, identifies an entry, because the postcard (394 x 583) and the
// custom entry both carry code 15. LoadData and OnKillActive rely on this order.
struct Paper {
    int code;
    int width, height;  // hundredths of an inch; 0 for the custom size
};
// The entries of the paper list (1107) in their order.
const Paper kPapers[10] = {{3, 1169, 1654}, {4, 827, 1169}, {5, 583, 827},  {6, 413, 583},  {20, 1012, 1433},
                           {21, 717, 1012}, {15, 394, 583}, {7, 850, 1100}, {8, 850, 1400}, {15, 0, 0}};
const int kCustomIndex = 9;
const int kPostcardIndex = 6;
const int kA4Index = 1;

// Here lp is the line pitch in the definition's length unit: 120 for 1/6 inch gives 720 to the
// inch, and 90 and 60 agree with that (720 / 8 and 720 / 12).
struct Pitch {
    int lp;
    CString text;  // Shift-JIS
};
// The pitch texts are compared with what the combo box returns, so they have to be in the same
// encoding as the window text.
CString Sjis(const char* utf8) { return CString(plat::sjis::FromUtf8Lossy(utf8).c_str()); }
const Pitch kPitches[3] = {{120, Sjis("1/6ｲﾝﾁ")}, {90, Sjis("1/8ｲﾝﾁ")}, {60, Sjis("1/12ｲﾝﾁ")}};

const int kNameLimit = 256;
// KEEnumForms returns the names as one block of fixed 64-byte records, so record i starts at 64 *
// i.
const int kFormNameBytes = 64;

// Turns a kPapers measure into LP. At 720 LP to the inch, the A4 width of 827 hundredths comes to
// about 5954.
int InchLP(int hundredths) { return UNITtoLP(UNIT_INCH, DATAtoUNIT(UNIT_INCH, hundredths)); }

// Picks the string resource for the form type label. denType matters only for format type 2, and
// an unlisted type falls back to 496.
UINT FormTypeString(int formatType, int denType) {
    switch (formatType) {
    case 1: return 497;
    case 2: return denType != 0 ? 498 : 499;
    case 4: return 500;
    case 5: return 501;
    default: return 496;
    }
}

// A text cut to at most maxBytes without splitting a character.
CString CutText(const CString& text, size_t maxBytes) {
    const std::string_view view(text.c_str(), static_cast<size_t>(text.GetLength()));
    return CString(std::string(plat::sjis::Cut(view, maxBytes)).c_str());
}

}  // namespace

// --- CDlgUserSize ---------------------------------------------------------------------------------

void CDlgUserSize::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_US_WIDTH, m_strWidth);
    DDX_Text(pDX, IDC_US_HEIGHT, m_strHeight);
}

// The caller must set m_nUnit and both texts before DoModal, since the limits, decimals and unit
// suffix are all taken from the unit here.
BOOL CDlgUserSize::OnInitDialog() {
    CDialog::OnInitDialog();
    const int max = MedMaxSteps(m_nUnit);
    m_editWidth.SubclassDlgItem(IDC_US_WIDTH, this);
    m_editHeight.SubclassDlgItem(IDC_US_HEIGHT, this);
    m_spinWidth.SubclassDlgItem(IDC_US_WIDTHSPIN, this);
    m_spinHeight.SubclassDlgItem(IDC_US_HEIGHTSPIN, this);
    for (CSpinCustomCtrl* spin : {&m_spinWidth, &m_spinHeight}) {
        spin->SetRange(1, max);
        spin->SetDec(GetUNITDec(m_nUnit));
    }
    for (CNumberEdit* edit : {&m_editWidth, &m_editHeight}) {
        edit->Limit(MedDigits(max));
        edit->AddUnit(GetUNITStr(m_nUnit));
    }
    // The texts are written again now that the edits are subclassed and know their limit and unit.
    UpdateData(FALSE);
    return TRUE;
}

// A refused value leaves the dialog open with the focus on the edit at fault, because the base
// OnOK, which closes it, is reached only when both checks pass.
void CDlgUserSize::OnOK() {
    UpdateData(TRUE);
    if (m_spinWidth.NumCheck() != NUMCHECK_OK) {
        frMessageBox(4504, m_nUnit);
        GotoDlgCtrl(&m_editWidth);
        return;
    }
    if (m_spinHeight.NumCheck() != NUMCHECK_OK) {
        frMessageBox(4504, m_nUnit);
        GotoDlgCtrl(&m_editHeight);
        return;
    }
    CDialog::OnOK();
}

// --- CPpgMedDes -------------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CPpgMedDes, CPpgMedDesBase)

BEGIN_MESSAGE_MAP(CPpgMedDes, CPpgMedDesBase)
    ON_EN_CHANGE(IDC_MD_HEIGHT, OnChangeRange)
    ON_EN_CHANGE(IDC_MD_WIDTH, OnChangeRange)
    ON_BN_CLICKED(IDC_MD_LANDSCAPE, OnOrientation)
    ON_BN_CLICKED(IDC_MD_PORTRAIT, OnOrientation)
    ON_BN_CLICKED(IDC_MD_SETSIZE, OnSetSize)
    ON_CBN_SELCHANGE(IDC_MD_PAPER, OnSelchangePaper)
    ON_CBN_SELCHANGE(IDC_MD_PAPERNAME, OnSelchangePaperName)
    ON_CBN_KILLFOCUS(IDC_MD_PITCH, OnKillfocusPitch)
    ON_CBN_KILLFOCUS(IDC_MD_PAPERNAME, OnKillfocusPaperName)
    ON_CBN_SETFOCUS(IDC_MD_PAPERNAME, OnSetfocusPaperName)
END_MESSAGE_MAP()

CPpgMedDes::CPpgMedDes() : CPpgMedDesBase(IDD_PPG_MEDDES) {}

// The size array comes from KEEnumForms and is owned by the page. The name block is freed in
// FillPrinterForms already.
CPpgMedDes::~CPpgMedDes() {
    if (m_pFormSizes != nullptr) LocalFree(m_pFormSizes);
}

// The radio groups exchange a zero-based index counted from the named first button, so m_nOrient
// is 0 for portrait and 1 for landscape.
void CPpgMedDes::DoDataExchange(CDataExchange* pDX) {
    CPpgMedDesBase::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MD_PITCH, m_boxPitch);
    DDX_Text(pDX, IDC_MD_HEIGHT, m_strHeight);
    DDX_Text(pDX, IDC_MD_WIDTH, m_strWidth);
    DDX_Radio(pDX, IDC_MD_METHOD, m_nMethod);
    DDX_CBIndex(pDX, IDC_MD_PAPER, m_nPaperIndex);
    DDX_Radio(pDX, IDC_MD_PORTRAIT, m_nOrient);
    DDX_CBIndex(pDX, IDC_MD_HOPPER, m_nHopperIndex);
    DDX_CBIndex(pDX, IDC_MD_SIDE, m_nSideIndex);
    DDX_CBIndex(pDX, IDC_MD_SEPARATOR, m_nSeparator);
    DDX_Check(pDX, IDC_MD_MIX2BYTE, m_nMix2Byte);
    DDX_Check(pDX, IDC_MD_ULINE, m_nUnderline);
    DDX_Radio(pDX, IDC_MD_CONTINUOUS, m_nPaperKind);
    DDX_Check(pDX, IDC_MD_PREPRINT, m_nPreprint);
}

int CPpgMedDes::MaxSteps() const { return MedMaxSteps(m_nUnit); }

CString CPpgMedDes::Length(int lp) const { return MedLength(m_nUnit, lp); }

// Gives an empty text when either side is 0, which blanks the custom size label while no size is
// set.
CString CPpgMedDes::SizeText(int w, int h) const {
    CString text;
    if (w != 0 && h != 0)
        text.Format("%sx%s%s", Length(w).c_str(), Length(h).c_str(), GetUNITStr(m_nUnit).c_str());
    return text;
}

// Expects whole millimetres, as FillPrinterForms leaves them in m_pFormSizes, and goes through LP
// to the page's unit.
CString CPpgMedDes::FormSizeText(SIZE mm) const {
    if (mm.cx == 0 || mm.cy == 0) return CString();
    return SizeText(UNITtoLP(UNIT_MM, static_cast<float>(mm.cx)),
                    UNITtoLP(UNIT_MM, static_cast<float>(mm.cy)));
}

// Returns the index shared by m_lstFormNames and m_pFormSizes, or -1. It is not a row number of
// the combo box, so callers go from row to text to form. With duplicate names the first one wins.
int CPpgMedDes::FindForm(const CString& name) const {
    int i = 0;
    for (POSITION pos = m_lstFormNames.GetHeadPosition(); pos != nullptr && i < m_nFormCount; ++i)
        if (m_lstFormNames.GetNext(pos) == name) return i;
    return -1;
}

// Loads the printer's forms into the name box, the name list and the size array. The list and the
// array must stay in step, as FindForm's result indexes both.
void CPpgMedDes::FillPrinterForms(const CString& printer) {
    LPSTR names = nullptr;
    SIZE* sizes = nullptr;
    int count = 0;
    // Without a printer or its forms the page still works: FindForm then finds nothing and names
    // count as typed text.
    if (printer.IsEmpty() || !KEEnumForms(printer, &names, &sizes, &count)) return;
    if (m_pFormSizes != nullptr) LocalFree(m_pFormSizes);
    m_pFormSizes = sizes;
    m_nFormCount = count;
    m_lstFormNames.RemoveAll();
    for (int i = 0; i < count; ++i) {
        // The sizes arrive in tenths of a millimetre and are kept in whole ones, cutting the rest:
        // 2100 becomes 210, and 2159 becomes 215.
        sizes[i].cx /= 10;
        sizes[i].cy /= 10;
        const char* record = names + kFormNameBytes * i;
        // A name that fills all 64 bytes has no terminator, so the length is bounded by the
        // record.
        const CString name(std::string(record, strnlen(record, kFormNameBytes)).c_str());
        m_boxPaperName.AddString(name);
        m_lstFormNames.AddTail(name);
    }
    // Tips are set in a second pass, by name, because the box may order its rows differently from
    // the printer and adding a row can shift earlier ones.
    for (int i = 0; i < m_boxPaperName.GetCount(); ++i) {
        CString name;
        m_boxPaperName.GetLBText(i, name);
        const int form = FindForm(name);
        if (form < 0) continue;
        CString tip;
        tip.Format("%s(%s)", name.c_str(), FormSizeText(m_pFormSizes[form]).c_str());
        m_boxPaperName.SetItemTip(i, tip);
    }
    LocalFree(names);
}

// m_pMedDesInfo must be set before the page is created. The order matters here: unit and limits
// first, then the printer forms, then LoadData, which looks up the saved paper name among those
// forms.
BOOL CPpgMedDes::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    // The check box is hidden but still takes part in the data exchange, so the flag read by
    // LoadData goes back unchanged in OnKillActive.
    CWnd* mix = GetDlgItem(IDC_MD_MIX2BYTE);
    mix->ModifyStyle(WS_VISIBLE, 0);
    m_nUnit = m_pMedDesInfo->GetUnit();
    m_pMedConst = m_pMedDesInfo->GetMedConst();
    if (m_pMedDesInfo->GetMode() == 3) {
        GetDlgItem(IDC_MD_TYPELABEL)->ShowWindow(SW_HIDE);
        GetDlgItem(IDC_MD_TYPE)->ShowWindow(SW_HIDE);
    }
    const int max = MaxSteps();
    // The lowest height allowed, in display steps of the unit, capped so that the spin range never
    // runs backwards.
    const int lim = std::min(UNITtoDATA(m_nUnit, LPtoUNIT(m_nUnit, m_pMedDesInfo->GetMinPartHeight())), max);
    m_editWidth.SubclassDlgItem(IDC_MD_WIDTH, this);
    m_editHeight.SubclassDlgItem(IDC_MD_HEIGHT, this);
    m_spinWidth.SubclassDlgItem(IDC_MD_WIDTHSPIN, this);
    m_spinHeight.SubclassDlgItem(IDC_MD_HEIGHTSPIN, this);
    m_editWidth.Limit(MedDigits(max));
    m_editHeight.Limit(MedDigits(max));
    m_boxPitch.LimitText(MedDigits(max) + GetUNITStr(m_nUnit).GetLength() + 16);
    // Only one height is possible then, so there is nothing to edit.
    if (lim == max) {
        m_spinHeight.EnableWindow(FALSE);
        m_editHeight.EnableWindow(FALSE);
    }
    m_boxPaperName.SubclassDlgItem(IDC_MD_PAPERNAME, this);
    m_boxPaperName.LimitText(kNameLimit);

    CPrintDialog printer(FALSE);
    CWinApp* app = AfxGetApp();
    const BOOL found = app != nullptr ? app->GetPrinterDeviceDefaults(&printer.m_pd)
                                      : plat::gdi::GetPrinterDeviceDefaults(&printer.m_pd);
    FillPrinterForms(found ? printer.GetDeviceName() : CString());

    // Must come before LoadData, which sets both to 0 again for a reset definition.
    m_nCustomWidth = m_pMedConst->Word(MDI_CUSTOMWIDTH);
    m_nCustomHeight = m_pMedConst->Word(MDI_CUSTOMHEIGHT);
    m_spinHeight.SetRange(lim, max);
    m_spinWidth.SetRange(1, max);
    for (CSpinCustomCtrl* spin : {&m_spinWidth, &m_spinHeight}) spin->SetDec(GetUNITDec(m_nUnit));
    for (CNumberEdit* edit : {&m_editWidth, &m_editHeight}) edit->AddUnit(GetUNITStr(m_nUnit));
    m_boxPitch.ResetContent();
    for (const Pitch& p : kPitches) m_boxPitch.AddString(p.text);

    // LoadData returns at once until this is set, because it writes to controls that exist only
    // from here on.
    m_bInitialized = 1;
    LoadData();
    // A stored height below the minimum is raised in the edit text only. The definition follows
    // when OnKillActive finds that the two differ.
    if (UNITtoDATA(m_nUnit, UNITstrtof(m_strHeight)) < lim)
        m_strHeight = UNITftostr(m_nUnit, DATAtoUNIT(m_nUnit, lim));

    // Created last: OnChangeRange ignores edit changes until the preview has a window.
    m_preview.CreateIn(this, IDC_MD_PREVIEW);
    m_preview.m_nUnit = m_nUnit;
    m_preview.m_nHorzMargin = m_pMedDesInfo->GetHorzMargin();
    m_preview.m_nVertMargin = m_pMedDesInfo->GetVertMargin();
    return TRUE;
}

// Copies the definition into the members and fills the two combo boxes that are not exchanged as
// an index. The other controls show the values only after UpdateData(FALSE) in OnSetActive.
void CPpgMedDes::LoadData() {
    if (!m_bInitialized) return;
    CMedDesInfo* info = m_pMedDesInfo;
    const tagmedConst* c = m_pMedConst;
    SetDlgItemText(IDC_MD_TYPE, MyLoadString(FormTypeString(info->GetFormatType(), info->GetDenType())));
    m_bResizable = info->GetEnableResizePart();
    m_nLeastHeight = info->GetMinPartHeight();
    m_strHeight = Length(static_cast<short>(c->Word(MEDCONST_MEDHEIGHT)));
    m_strWidth = Length(static_cast<short>(c->Word(MEDCONST_MEDWIDTH)));
    // Only the exact pair '.' and ',' gives 0. Any other pair shows as 1 and is therefore stored
    // as ',' and '.' when the page is left.
    m_nSeparator = c->Byte(MEDCONST_DECPOINT) == '.' && c->Byte(MEDCONST_SEPARATOR) == ',' ? 0 : 1;
    m_nMethod = (c->Byte(MDI_PRTMETHOD) & 0x08) ? 1 : 0;
    m_nPaperIndex = CMedDesInfo::PaperIndexOf(c->Byte(MEDCONST_PAPERSIZE));
    // The size byte cannot tell the postcard from the custom size, as both have code 15, so the
    // index remembered in the info object decides.
    if (info->m_nPaperIndex == kPostcardIndex) m_nPaperIndex = kPostcardIndex;
    m_nHopperIndex = CMedDesInfo::HopperIndexOf(c->Byte(MEDCONST_PAPERSIZE));
    m_nOrient = c->Byte(MDI_ORIENT) == 1 ? 1 : 0;
    m_nSideIndex = CMedDesInfo::SideIndexOf(c->Byte(MDI_PRTSIDE));
    m_nUnderline = (c->Byte(MEDCONST_ULINE) & 0x80) ? 1 : 0;
    // The flag is stored inverted: a set bit 0x08 means the box is not checked. OnKillActive
    // inverts it back.
    m_nMix2Byte = (c->Byte(MEDCONST_FLAG29) & 0x08) ? 0 : 1;

    // A pitch of 120, 90 or 60 selects its list row, and another value is shown as a length with
    // its unit. CurrentPitch has to understand both forms.
    const int pitch = c->Word(MEDCONST_LINEPITCH);
    int entry = -1;
    for (int i = 0; i < 3; ++i)
        if (kPitches[i].lp == pitch) entry = i;
    if (entry >= 0)
        m_boxPitch.SetCurSel(entry);
    else
        m_boxPitch.SetWindowText(Length(pitch) + GetUNITStr(m_nUnit));

    m_strCurPaperName = CutText(info->m_strPrtPaperName, kNameLimit);
    if (FindForm(m_strCurPaperName) >= 0)
        m_boxPaperName.SelectString(-1, m_strCurPaperName);
    else {
        m_boxPaperName.SetCurSel(-1);
        m_boxPaperName.SetWindowText(m_strCurPaperName);
    }
    // -1 stands for no choice yet and selects the first radio button.
    m_nPaperKind = info->m_nPaperKind == -1 ? 0 : info->m_nPaperKind;
    m_nPreprint = info->m_nPreprint;
    // A reset overrides what was loaded above: no paper name, no custom size, and A4 as the paper.
    // It must stay last.
    if (info->IsReset()) {
        m_boxPaperName.SetCurSel(-1);
        m_boxPaperName.SetWindowText("");
        m_nCustomWidth = m_nCustomHeight = 0;
        m_strCurPaperName.Empty();
        m_nPaperIndex = kA4Index;
    }
}

// The name and custom size controls apply only to the custom entry, so this has to run after each
// change of m_nPaperIndex.
void CPpgMedDes::EnablePaperName() {
    const BOOL custom = m_nPaperIndex == kCustomIndex;
    for (UINT id :
         {IDC_MD_NAMELABEL, IDC_MD_PAPERNAME, IDC_MD_CUSTOMLABEL, IDC_MD_CUSTOMSIZE, IDC_MD_SETSIZE})
        GetDlgItem(id)->EnableWindow(custom);
}

// Brings the preview and the controls up to date from the members each time the page is shown,
// including the first time after OnInitDialog.
BOOL CPpgMedDes::OnSetActive() {
    m_preview.SetMedConst(m_pMedConst);
    m_preview.m_nPaperIndex = m_nPaperIndex;
    m_preview.Redraw();
    EnablePaperName();
    SetDlgItemText(IDC_MD_CUSTOMSIZE, SizeText(m_nCustomWidth, m_nCustomHeight));
    UpdateData(FALSE);
    return CPpgMedDesBase::OnSetActive();
}

// Derives the print range from a paper size in LP by taking off the margins on both sides. With
// 5954 x 8417 and margins of 180, portrait gives 5594 x 8057 and landscape 8057 x 5594. It sets
// only the strings, so the caller must redraw the preview and call UpdateData(FALSE). A zero size
// must be kept out by the caller.
void CPpgMedDes::RangeFromPaper(int w, int h) {
    int pw = w - 2 * m_pMedDesInfo->GetHorzMargin();
    // Margins wider than the paper would give a negative width, so the full width is used instead.
    if (pw < 0) pw = w;
    int ph = h - 2 * m_pMedDesInfo->GetVertMargin();
    if (ph < m_nLeastHeight) ph = m_nLeastHeight;
    m_strWidth = Length(m_nOrient == 1 ? ph : pw);
    m_strHeight = Length(m_nOrient == 1 ? pw : ph);
    m_preview.m_strPrintWidth = m_strWidth;
    m_preview.m_strPrintHeight = m_strHeight;
}

// Finds the size of the chosen paper, then updates the print range, preview and custom size from
// it. Choosing the same entry again returns early and so keeps a range the user has typed.
void CPpgMedDes::OnSelchangePaper() {
    const int old = m_nPaperIndex;
    UpdateData(TRUE);
    if (m_nPaperIndex == old) return;
    int w = 0, h = 0;
    if (m_nPaperIndex >= 0 && m_nPaperIndex < kCustomIndex) {
        w = InchLP(kPapers[m_nPaperIndex].width);
        h = InchLP(kPapers[m_nPaperIndex].height);
    } else if (m_nPaperIndex == kCustomIndex) {
        CString text;
        m_boxPaperName.GetWindowText(text);
        const int sel = m_boxPaperName.GetCurSel();
        const int cw = m_pMedConst->Word(MDI_CUSTOMWIDTH), ch = m_pMedConst->Word(MDI_CUSTOMHEIGHT);
        int form = -1;
        // There are three cases for the custom entry. With no name and no stored size, the first
        // printer form is taken. With no row selected otherwise, the size stored in the definition
        // is used. With a row selected, the size of that form is used.
        if (sel < 0 && text.IsEmpty() && (cw == 0 || ch == 0)) {
            if (m_boxPaperName.GetCount() > 0) {
                // Setting the selection from code sends no change notification, so the size of the
                // form is fetched here.
                m_boxPaperName.SetCurSel(0);
                m_boxPaperName.GetLBText(0, text);
                form = FindForm(text);
            }
        } else if (sel < 0) {
            w = cw;
            h = ch;
        } else {
            m_boxPaperName.GetLBText(sel, text);
            form = FindForm(text);
        }
        if (form >= 0) {
            w = FormSize(form).cx;
            h = FormSize(form).cy;
        }
        SetDlgItemText(IDC_MD_CUSTOMSIZE, SizeText(w, h));
    }
    // With no size known, the print range stays as it was.
    if (w != 0 && h != 0) RangeFromPaper(w, h);
    m_preview.m_nPaperIndex = m_nPaperIndex;
    if (m_nPaperIndex == kCustomIndex) {
        m_preview.m_strCustomWidth = Length(w);
        m_preview.m_strCustomHeight = Length(h);
        m_nCustomWidth = w;
        m_nCustomHeight = h;
    }
    EnablePaperName();
    m_preview.Redraw();
    UpdateData(FALSE);
}

// Takes a size in LP from a printer form or the user. The definition is not written here, so its
// MDI_CUSTOMWIDTH and MDI_CUSTOMHEIGHT still hold the earlier size for TakePaperName to return to
// until the page is left.
void CPpgMedDes::SetCustomSize(int w, int h) {
    // Reads the controls first, as the UpdateData(FALSE) at the end would otherwise overwrite what
    // the user has typed.
    UpdateData(TRUE);
    if (w != 0 && h != 0) {
        RangeFromPaper(w, h);
        m_preview.m_nPaperIndex = m_nPaperIndex;
    }
    if (m_nPaperIndex == kCustomIndex) {
        m_preview.m_strCustomWidth = Length(w);
        m_preview.m_strCustomHeight = Length(h);
    }
    // A zero size is stored too: it clears the custom size but leaves the print range alone.
    m_nCustomWidth = w;
    m_nCustomHeight = h;
    m_preview.Redraw();
    UpdateData(FALSE);
}

// The form size in LP. The index must come from a successful FindForm, as it is not checked here.
CSize CPpgMedDes::FormSize(int form) const {
    return CSize(UNITtoLP(UNIT_MM, static_cast<float>(m_pFormSizes[form].cx)),
                 UNITtoLP(UNIT_MM, static_cast<float>(m_pFormSizes[form].cy)));
}

void CPpgMedDes::TakeForm(int form, const CString& name) {
    SetDlgItemText(IDC_MD_CUSTOMSIZE, FormSizeText(m_pFormSizes[form]));
    const CSize size = FormSize(form);
    SetCustomSize(size.cx, size.cy);
    // Remembered so that OnSetfocusPaperName can tell that nothing has changed.
    m_strCurPaperName = name;
}

void CPpgMedDes::OnSelchangePaperName() {
    UpdateData(TRUE);
    const int sel = m_boxPaperName.GetCurSel();
    if (sel < 0) return;
    CString name;
    // The text is taken from the row, because the edit part of a combo box still shows the old
    // text while the selection change is being reported.
    m_boxPaperName.GetLBText(sel, name);
    const int form = FindForm(name);
    if (form >= 0) TakeForm(form, name);
}

// Applies a name that may have been typed. A printer form brings its own size, and any other name
// gets the size stored in the definition, or none if either side of that is 0.
void CPpgMedDes::TakePaperName(const CString& text) {
    const int form = FindForm(text);
    if (form >= 0) {
        TakeForm(form, text);
        return;
    }
    const int cw = m_pMedConst->Word(MDI_CUSTOMWIDTH), ch = m_pMedConst->Word(MDI_CUSTOMHEIGHT);
    if (cw != 0 && ch != 0) {
        SetDlgItemText(IDC_MD_CUSTOMSIZE, SizeText(cw, ch));
        SetCustomSize(cw, ch);
    } else {
        SetDlgItemText(IDC_MD_CUSTOMSIZE, "");
        SetCustomSize(0, 0);
    }
}

void CPpgMedDes::OnSetfocusPaperName() {
    CString text;
    m_boxPaperName.GetWindowText(text);
    // An empty edit gets back the text the box had kept. The kept text is then cleared, so it is
    // used once.
    if (text.IsEmpty()) {
        m_boxPaperName.SetWindowText(m_boxPaperName.m_strKeepText);
        text = m_boxPaperName.m_strKeepText;
        m_boxPaperName.m_strKeepText.Empty();
    }
    // Entering the box with the name unchanged must not recompute the range, as that would discard
    // a width or height typed by the user.
    if (text == m_strCurPaperName) return;
    TakePaperName(text);
}

void CPpgMedDes::OnKillfocusPaperName() {
    CString text;
    m_boxPaperName.GetWindowText(text);
    TakePaperName(text);
}

// Lets the user enter a size for a paper that is not a printer form. A form's size comes from the
// printer, so a form name is refused first.
void CPpgMedDes::OnSetSize() {
    CString text;
    m_boxPaperName.GetWindowText(text);
    if (FindForm(text) >= 0) {
        frMessageBox(4522, 0);
        GotoDlgCtrl(&m_boxPaperName);
        return;
    }
    int w = m_pMedConst->Word(MDI_CUSTOMWIDTH), h = m_pMedConst->Word(MDI_CUSTOMHEIGHT);
    // With no size stored, the dialog starts from A4.
    if (w == 0 || h == 0) {
        w = InchLP(kPapers[kA4Index].width);
        h = InchLP(kPapers[kA4Index].height);
    }
    CDlgUserSize dlg(this);
    dlg.m_nUnit = m_nUnit;
    dlg.m_strWidth = Length(w);
    dlg.m_strHeight = Length(h);
    if (dlg.DoModal() != IDOK) {
        UpdateData(FALSE);
        return;
    }
    w = UNITtoLP(m_nUnit, UNITstrtof(dlg.m_strWidth));
    h = UNITtoLP(m_nUnit, UNITstrtof(dlg.m_strHeight));
    SetCustomSize(w, h);
    SetDlgItemText(IDC_MD_CUSTOMSIZE, SizeText(w, h));
    // Stored at once, unlike the other values, because OnSelchangePaper and TakePaperName read the
    // user's size from the definition.
    m_pMedConst->SetWord(MDI_CUSTOMWIDTH, static_cast<uint16_t>(w));
    m_pMedConst->SetWord(MDI_CUSTOMHEIGHT, static_cast<uint16_t>(h));
}

// Rewrites a typed pitch in the unit's standard form, and leaves a text that matches a list entry
// exactly.
void CPpgMedDes::OnKillfocusPitch() {
    CString text;
    m_boxPitch.GetWindowText(text);
    for (const Pitch& p : kPitches)
        if (text == p.text) return;
    // Only the leading digits and points count: "12.5abc" gives 12.5, and "1/6" typed without its
    // suffix stops at the slash and gives 1.
    int n = 0;
    while (n < text.GetLength() && CString("1234567890.").Find(text[n]) >= 0) ++n;
    const float value = UNITstrtof(text.Left(n));
    m_boxPitch.SetWindowText(UNITftostr(m_nUnit, value) + GetUNITStr(m_nUnit));
}

void CPpgMedDes::OnChangeRange() {
    // Setting up the edits already sends change notifications, before the preview exists.
    if (m_preview.m_hWnd == nullptr) return;
    // Only the two edits are read: the change may come from UpdateData(FALSE)
    // itself, before the other controls show their values.
    GetDlgItemText(IDC_MD_WIDTH, m_preview.m_strPrintWidth);
    GetDlgItemText(IDC_MD_HEIGHT, m_preview.m_strPrintHeight);
    m_preview.Redraw();
}

void CPpgMedDes::OnOrientation() {
    // A click on the button that is already chosen also arrives here. Comparing with the old value
    // keeps it from swapping width and height.
    const int old = m_nOrient;
    UpdateData(TRUE);
    if (old != m_nOrient) {
        std::swap(m_strWidth, m_strHeight);
        m_preview.m_strPrintWidth = m_strWidth;
        m_preview.m_strPrintHeight = m_strHeight;
    }
    m_preview.m_nLandscape = m_nOrient == 1 ? 1 : 0;
    m_preview.Redraw();
    UpdateData(FALSE);
}

// Gives the pitch in LP. The list texts are fractions that cannot be read as a plain length, so
// they are matched first.
int CPpgMedDes::CurrentPitch() const {
    CString text;
    m_boxPitch.GetWindowText(text);
    for (const Pitch& p : kPitches)
        if (text == p.text) return p.lp;
    return UNITtoLP(m_nUnit, UNITstrtof(text));
}

// Prefers the stored height unless the typed text differs from it at display precision. A stored
// 100 LP shows as 0.14 inch, which reads back as about 100.8, so converting each time could shift
// a height nobody touched. m_strHeight must be current, so UpdateData(TRUE) comes first.
int CPpgMedDes::TypedHeight() const {
    int h = static_cast<short>(m_pMedConst->Word(MEDCONST_MEDHEIGHT));
    const float typed = UNITstrtof(m_strHeight);
    if (UNITCmpLU(m_nUnit, h, typed)) h = UNITtoLP(m_nUnit, typed);
    return h;
}

// Returns FALSE so that OnKillActive can pass it straight on, which keeps the page active.
BOOL CPpgMedDes::Refuse(UINT message, int argument, UINT focus) {
    frMessageBox(message, argument);
    GotoDlgCtrl(GetDlgItem(focus));
    return FALSE;
}

// Checks the input and writes it to the definition and the info object. The range and pitch checks
// come before the first write.
BOOL CPpgMedDes::OnKillActive() {
    UpdateData(TRUE);
    if (m_spinWidth.NumCheck() != NUMCHECK_OK) return Refuse(4502, m_nUnit, IDC_MD_WIDTH);
    const int h = TypedHeight();
    if (m_spinHeight.NumCheck() != NUMCHECK_OK || h < m_nLeastHeight)
        return Refuse(m_bResizable ? 4503 : 4507, m_nUnit, IDC_MD_HEIGHT);
    const int pitch = CurrentPitch();
    // The pitch must be at least 1 LP, and one line must fit into the form's height.
    if (pitch < 1 || pitch > TypedHeight()) return Refuse(4508, m_nUnit, IDC_MD_PITCH);
    tagmedConst* c = m_pMedConst;
    if (m_nPaperIndex == kCustomIndex && m_boxPaperName.GetCurSel() < 0 &&
        (c->Word(MDI_CUSTOMWIDTH) == 0 || c->Word(MDI_CUSTOMHEIGHT) == 0)) {
        // The focus moves first, so a user who declines the A4 default is already on the button
        // for entering a size.
        GotoDlgCtrl(GetDlgItem(IDC_MD_SETSIZE));
        if (frMessageBox(4521, 0) != 1) return FALSE;
        SetCustomSize(InchLP(kPapers[kA4Index].width), InchLP(kPapers[kA4Index].height));
    }

    // Read only now, because SetCustomSize may just have replaced both range strings.
    const float typedHeight = UNITstrtof(m_strHeight);
    if (UNITCmpLU(m_nUnit, static_cast<short>(c->Word(MEDCONST_MEDHEIGHT)), typedHeight))
        c->SetWord(MEDCONST_MEDHEIGHT, static_cast<uint16_t>(UNITtoLP(m_nUnit, typedHeight)));
    const float typedWidth = UNITstrtof(m_strWidth);
    if (UNITCmpLU(m_nUnit, static_cast<short>(c->Word(MEDCONST_MEDWIDTH)), typedWidth)) {
        const int width = UNITtoLP(m_nUnit, typedWidth);
        c->SetWord(MEDCONST_MEDWIDTH, static_cast<uint16_t>(width));
        CBlockInfo* blocks = m_pMedDesInfo->GetBlockInfo();
        // Equal blocks are spread over the new width. With width 5000 and 3 blocks the step is
        // 1666, the starts are 1666 and 3332, and the last block takes the remainder. Block 0
        // keeps its start.
        if (blocks->IsBlock() && blocks->IsSameBlock()) {
            const int n = blocks->GetBlockCnt();
            const int step = std::max(n > 0 ? width / n : width, 1);
            for (int i = 1; i < n; ++i) blocks->SetBlockStart(i, i * step);
        }
    }
    c->SetByte(MEDCONST_DECPOINT, m_nSeparator == 0 ? '.' : ',');
    c->SetByte(MEDCONST_SEPARATOR, m_nSeparator == 0 ? ',' : '.');
    c->SetByte(MDI_PRTMETHOD,
               static_cast<uint8_t>((c->Byte(MDI_PRTMETHOD) & ~0x0C) | (m_nMethod == 1 ? 0x08 : 0)));
    // Keeps the index inside kPapers for the lookup that follows. A negative index means no
    // selection and is written as the custom code.
    if (m_nPaperIndex > kCustomIndex) m_nPaperIndex = kCustomIndex;
    const int code = m_nPaperIndex >= 0 ? kPapers[m_nPaperIndex].code : MDI_PAPER_CUSTOM;
    // The definition is written with hopper 0 (none) and both sides: the
    // hidden lists' choices go to the print script's members instead.
    c->SetByte(MEDCONST_PAPERSIZE, static_cast<uint8_t>(code & 0x1F));
    m_pMedDesInfo->m_nHopperIndex = m_nHopperIndex;
    m_nHopperIndex = 0;
    c->SetByte(MDI_ORIENT, static_cast<uint8_t>(m_nOrient == 1 ? 1 : 0));
    c->SetByte(MDI_PRTSIDE, static_cast<uint8_t>(c->Byte(MDI_PRTSIDE) | 0xC0));
    m_pMedDesInfo->m_nSideIndex = m_nSideIndex;
    m_nSideIndex = 3;
    c->SetByte(MEDCONST_ULINE,
               static_cast<uint8_t>((c->Byte(MEDCONST_ULINE) & 0x7F) | (m_nUnderline ? 0x80 : 0)));
    c->SetByte(MEDCONST_FLAG29,
               static_cast<uint8_t>((c->Byte(MEDCONST_FLAG29) & ~0x08) | (m_nMix2Byte ? 0 : 0x08)));
    c->SetWord(MEDCONST_LINEPITCH, static_cast<uint16_t>(pitch));

    CString name;
    m_boxPaperName.GetWindowText(name);
    if (name.Find('"') >= 0) return Refuse(4515, m_nUnit, IDC_MD_PAPERNAME);
    m_pMedDesInfo->m_nPaperIndex = m_nPaperIndex;
    m_pMedDesInfo->m_nPaperKind = m_nPaperKind;
    m_pMedDesInfo->m_nOrientIndex = m_nOrient;
    m_pMedDesInfo->m_strPrtPaperName = name;
    m_pMedDesInfo->m_nPreprint = m_nPreprint ? 1 : 0;
    // After a printer form was chosen this stores the form's size, so it replaces the user's size
    // in the definition.
    c->SetWord(MDI_CUSTOMWIDTH, static_cast<uint16_t>(m_nCustomWidth));
    c->SetWord(MDI_CUSTOMHEIGHT, static_cast<uint16_t>(m_nCustomHeight));
    return CPpgMedDesBase::OnKillActive();
}

// Checks what depends on several values together, using the definition as OnKillActive has left
// it. FALSE keeps the sheet open.
BOOL CPpgMedDes::OnApply() {
    tagmedConst* c = m_pMedConst;
    if (c != nullptr && (c->Byte(MEDCONST_FLAG36) & MEDC36_CLASSIF) && m_pMedDesInfo->GetFormatType() == 5) {
        const int height = static_cast<short>(c->Word(MEDCONST_MEDHEIGHT));
        // If the two are equal at display precision, the print end is set to the height. An end of
        // 101 against a height of 100 both show as 0.14 inch, and without this it would be refused
        // with no visible reason.
        if (UNITCmp(m_nUnit, c->Word(MEDCONST_PRTEND), height) == 0)
            c->SetWord(MEDCONST_PRTEND, static_cast<uint16_t>(height));
        if (height < c->Word(MEDCONST_PRTEND)) {
            frMessageBox(4510, m_nUnit);
            return FALSE;
        }
    }
    if (c == nullptr) return CPpgMedDesBase::OnApply();
    CBlockInfo* blocks = m_pMedDesInfo->GetBlockInfo();
    // The last block must start inside the form: with a last start of 3332, a width of 3332 is
    // refused and 3333 passes.
    if (blocks->IsBlock() &&
        static_cast<short>(c->Word(MEDCONST_MEDWIDTH)) <= blocks->GetBlockStart(blocks->GetBlockCnt() - 1)) {
        frMessageBox(4519, m_nUnit);
        return FALSE;
    }
    return CPpgMedDesBase::OnApply();
}

// The arrangement page.
#include "pagearrange.h"

#include "cmnmessage.h"
#include "propertydata.h"

namespace {

// A radio button's index is its row in this table, so the order here must match the buttons' order
// and both sentence tables below. AlignmentOf(3), for example, gives 0x10.
const BYTE kAlignments[] = {0, ITEM_ALIGN_ZERO, ITEM_ALIGN_BLANK, 0x10, 0x40, 0x50};
constexpr int kArrangements = sizeof kAlignments;
// Sentences by index for text items, and those of numeric items.
const UINT kTexts[kArrangements] = {405, 406, 407, 408, 409, 410};
// Differs from kTexts at indexes 0, 4 and 5, and shares its sentences at 1 to 3.
const UINT kNumericTexts[kArrangements] = {412, 406, 407, 408, 418, 411};

}  // namespace

IMPLEMENT_DYNCREATE(CPageArrange, CItemPage)

BEGIN_MESSAGE_MAP(CPageArrange, CItemPage)
    ON_BN_CLICKED(IDC_ARR_NONE, OnArrangement)
    ON_BN_CLICKED(IDC_ARR_JUSTIFY, OnArrangement)
    ON_BN_CLICKED(IDC_ARR_EQUAL, OnArrangement)
    ON_BN_CLICKED(IDC_ARR_CENTER, OnArrangement)
    ON_BN_CLICKED(IDC_ARR_COMPRESS, OnArrangement)
    ON_BN_CLICKED(IDC_ARR_REVERSE, OnArrangement)
END_MESSAGE_MAP()

CPageArrange::CPageArrange() : CItemPage(IDD_PAGE_ARRANGE) {}

CPageArrange::~CPageArrange() = default;

BYTE CPageArrange::AlignmentOf(int index) { return index >= 0 && index < kArrangements ? kAlignments[index] : 0; }

int CPageArrange::IndexOf(BYTE alignment) {
    for (int i = 0; i < kArrangements; ++i)
        if (kAlignments[i] == alignment) return i;
    return -1;
}

// An index outside the table, such as the -1 held before any choice, shows the first arrangement.
// Each row of pictures has consecutive ids in the order of the buttons: type 0x22 with index 2
// gives 836 + 2 = 838.
void CPageArrange::PreviewIds(int type, int index, UINT& bitmap, UINT& text) {
    if (index < 0 || index >= kArrangements) index = 0;
    UINT first = IDB_ARRANGE_MIXED;
    if (type == 0x21) first = IDB_ARRANGE_NUMERIC;
    else if (type == 0x22) first = IDB_ARRANGE_ALPHA;
    else if (type == 0x23) first = IDB_ARRANGE_JAPANESE;
    bitmap = first + static_cast<UINT>(index);
    text = type == 0x21 ? kNumericTexts[index] : kTexts[index];
}

void CPageArrange::DoDataExchange(CDataExchange* pDX) {
    CItemPage::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_ARR_NONE, m_arrangement);
    DDX_Check(pDX, IDC_ARR_KEEPBLANKS, m_keepBlanks);
}

BOOL CPageArrange::OnInitDialog() {
    CItemPage::OnInitDialog();
    CreateArrangeViews(m_picture, IDC_ARR_PICTURE, m_text, IDC_ARR_TEXT, m_font);
    // SetLoaded has to come before ResetData, which returns at once while the page is not loaded.
    SetLoaded();
    ResetData(m_pData);
    return TRUE;
}

int CPageArrange::PreviewType() const {
    const int type = m_pData->GetType();
    // PreviewIds has no case for 0x24, so the initial values and types 0x40 to 0x4F get the mixed
    // pictures and the text sentences.
    if (m_pData->GetMode() == PROPMODE_INIT || (type & 0xF0) == 0x40) return 0x24;
    return type;
}

void CPageArrange::ResetData(CPropertyData* source) {
    if (!IsLoaded() || !source) return;
    const int index = IndexOf(source->GetAlignment());
    // An alignment the table lacks leaves the selection as it was.
    if (index != -1) m_arrangement = index;
    m_keepBlanks = source->IsFbSuppress();
    EnableKeepBlanks();
    UpdatePreview();
}

void CPageArrange::EnableKeepBlanks() {
    if (CWnd* check = GetDlgItem(IDC_ARR_KEEPBLANKS)) check->EnableWindow(m_arrangement > 0);
}

void CPageArrange::UpdatePreview() {
    UINT bitmap = 0, text = 0;
    PreviewIds(PreviewType(), m_arrangement, bitmap, text);
    // The old bitmap is deleted first because LoadBitmap attaches a new handle to the same object.
    // m_shownBitmap changes only when the load succeeds.
    m_bitmap.DeleteObject();
    if (m_bitmap.LoadBitmap(bitmap)) m_shownBitmap = bitmap;
    if (m_picture.m_hWnd) m_picture.SetBitmap(static_cast<HBITMAP>(m_bitmap.GetSafeHandle()));
    if (m_text.m_hWnd) m_text.SetWindowText(MyLoadString(text));
}

void CPageArrange::OnArrangement() {
    UpdateData(TRUE);
    // The first button clears the blanks option as well as disabling it. The box is unticked
    // directly because no UpdateData(FALSE) follows here.
    if (m_arrangement == 0) {
        m_keepBlanks = 0;
        CheckDlgButton(IDC_ARR_KEEPBLANKS, BST_UNCHECKED);
    }
    EnableKeepBlanks();
    UpdatePreview();
}

BOOL CPageArrange::OnSetActive() {
    UpdateData(FALSE);
    return CItemPage::OnSetActive();
}

BOOL CPageArrange::OnKillActive() {
    UpdateData(TRUE);
    // With no button chosen the index is -1, and the stored alignment is left untouched instead of
    // being overwritten with 0.
    if (m_arrangement >= 0) m_pData->SetAlignment(AlignmentOf(m_arrangement));
    m_pData->SetFbSuppress(m_keepBlanks);
    return CItemPage::OnKillActive();
}

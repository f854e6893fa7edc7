// The form-type page: the choice of the form type and the group list it builds.
#include "wizpages.h"
#include "wizres.h"
#include "wizstrings.h"

// Shows the form types as picture radio buttons and, on Next, turns the choice into the group list
// held in the shared wizard state behind m_pMng. The list is rebuilt when it is empty or the type
// differs from the stored one; then the type is stored and the wizard jumps to the first page of
// that type's branch. Later pages reach groups by position, so the row order of the tables matters
// beyond this page.
IMPLEMENT_DYNAMIC(CPpgWiz3, CWizPage)

namespace {

struct GroupRow {
    UINT name;
    int repeat;
};

// The groups of each form type, in form order.
constexpr GroupRow kCardGroups[] = {{IDS_WIZ_GRP_ITEMS, 0}};
// The slip and rectangle-repeat pages switch the header as part 0 and the tail as part 2, so these
// rows must keep their places.
constexpr GroupRow kSlipGroups[] = {{IDS_WIZ_GRP_HEADER, 0}, {IDS_WIZ_GRP_BODY, 1}, {IDS_WIZ_GRP_TAIL, 0}};
constexpr GroupRow kSummaryGroups[] = {
    {IDS_WIZ_GRP_REPORTHEAD, 0}, {IDS_WIZ_GRP_PAGEHEAD, 0},  {IDS_WIZ_GRP_CTRLHEAD1, 1},
    {IDS_WIZ_GRP_CTRLHEAD2, 1},  {IDS_WIZ_GRP_CTRLHEAD3, 1}, {IDS_WIZ_GRP_CTRLHEAD4, 1},
    {IDS_WIZ_GRP_DETAIL, 1},     {IDS_WIZ_GRP_CTRLFOOT4, 1}, {IDS_WIZ_GRP_CTRLFOOT3, 1},
    {IDS_WIZ_GRP_CTRLFOOT2, 1},  {IDS_WIZ_GRP_CTRLFOOT1, 1}, {IDS_WIZ_GRP_PAGEFOOT, 0},
    {IDS_WIZ_GRP_REPORTFOOT, 0},
};

// Appends one heap-allocated group per row. The list holds bare pointers, which OnWizardNext
// deletes before it builds another type's groups.
template <size_t N>
void AddGroups(CWizGroupList& list, const GroupRow (&rows)[N]) {
    for (const GroupRow& row : rows)
        list.AddTail(new CWizGroup(qivwizard::WizString(row.name).c_str(), row.repeat));
}

}  // namespace

CPpgWiz3::CPpgWiz3() : CWizPage(IDD_WIZ_FORMTYPE) {}

void CPpgWiz3::DoDataExchange(CDataExchange* pDX) {
    CWizPage::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_WIZ_CARD, m_nType);
}

BOOL CPpgWiz3::OnInitDialog() {
    // Must come before the base call, whose data exchange would otherwise show no button chosen:
    // -1 is DDX_Radio's value for none.
    if (m_nType == -1) m_nType = WIZFORM_CARD;
    CWizPage::OnInitDialog();
    static HINSTANCE module = plat::res::ModuleHandle("qivwizard");
    const struct {
        CBitmap& bitmap;
        UINT id;
        int button;
    } images[] = {{m_bmpCard, IDB_WIZ_CARD, IDC_WIZ_CARD},
                  {m_bmpSlip, IDB_WIZ_SLIP, IDC_WIZ_SLIP},
                  {m_bmpLabel, IDB_WIZ_LABEL, IDC_WIZ_LABEL},
                  {m_bmpTack, IDB_WIZ_TACK, IDC_WIZ_TACK},
                  {m_bmpSummary, IDB_WIZ_SUMMARY, IDC_WIZ_SUMMARY}};
    // Each picture is its radio button's own image: a click on it chooses the type.
    for (const auto& image : images) {
        // A bitmap already held is reused, because Attach expects an empty object.
        if (image.bitmap.GetSafeHandle() == nullptr)
            image.bitmap.Attach(::LoadBitmap(module, MAKEINTRESOURCE(image.id)));
        SendDlgItemMessage(image.button, BM_SETIMAGE, IMAGE_BITMAP,
                           reinterpret_cast<LPARAM>(image.bitmap.GetSafeHandle()));
    }
    return TRUE;
}

LRESULT CPpgWiz3::OnWizardNext() {
    UpdateData(TRUE);
    if (m_nType == -1) m_nType = WIZFORM_CARD;
    CWizGroupList& groups = m_pMng->m_GroupList;
    // The same type again keeps the groups with their items and flags.
    if (groups.IsEmpty() || m_pMng->m_nFormType != m_nType) {
        while (!groups.IsEmpty()) delete groups.RemoveHead();
        // The tack-seal type has no case here and takes the card's single group.
        switch (m_nType) {
        case WIZFORM_SLIP:
        case WIZFORM_LABEL: AddGroups(groups, kSlipGroups); break;
        case WIZFORM_SUMMARY: AddGroups(groups, kSummaryGroups); break;
        default: AddGroups(groups, kCardGroups); break;
        }
    }
    m_pMng->m_nFormType = m_nType;
    switch (m_nType) {
    case WIZFORM_SLIP: return Jump(m_pMng->m_pPg4Den);
    case WIZFORM_LABEL: return Jump(m_pMng->m_pPg4Lab);
    case WIZFORM_TACK: return Jump(m_pMng->m_pPg4Tac);
    case WIZFORM_SUMMARY: return Jump(m_pMng->m_pPg4Mlt);
    default: return Jump(m_pMng->m_pPg4Crd);
    }
}

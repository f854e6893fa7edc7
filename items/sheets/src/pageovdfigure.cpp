// The geometry and shape pages of overlay figures.
#include "pageovdfigure.h"

#include <cstdlib>

#include "cmnunit.h"
#include "itemlimits.h"

namespace {

// PosLimit and SizeLimit fit the limit callback of NumField; its last argument is not needed here.
int PosLimit(int unit, int which, int) { return GetOvdPropPos(unit, which, 0); }
int SizeLimit(int unit, int which, int) { return GetOvdPropSize(unit, which, 0); }

constexpr int kNoMark = CPrvwWnd::kNoMark;

// Field order in the three tables is vertical before horizontal, and ShowPoints and ReadPoints
// rely on it. The line page has no diagram, so its holder is 0 and its marks are unused.
const COvdGeomPage::Geom kLineGeom = {
    {IDC_LINE_STARTY, IDC_LINE_STARTX, IDC_LINE_ENDY, IDC_LINE_ENDX},
    {IDC_LINE_STARTYSPIN, IDC_LINE_STARTXSPIN, IDC_LINE_ENDYSPIN, IDC_LINE_ENDXSPIN},
    {false, false, false, false},
    {1008, 1008, 1008, 1008},
    0,
    0,
    {kNoMark, kNoMark, kNoMark, kNoMark}};
// The third row flags the fields that are sizes, which get size limits instead of position limits.
// The last row gives the diagram mark of each field: height is mark 3 and width mark 2.
const COvdGeomPage::Geom kRectGeom = {{IDC_RECT_TOP, IDC_RECT_LEFT, IDC_RECT_HEIGHT, IDC_RECT_WIDTH},
                                      {IDC_RECT_TOPSPIN, IDC_RECT_LEFTSPIN, IDC_RECT_HEIGHTSPIN, IDC_RECT_WIDTHSPIN},
                                      {false, false, true, true},
                                      {1008, 1008, 1011, 1011},
                                      IDC_RECT_DIAGRAM,
                                      2,
                                      {0, 1, 3, 2}};
const COvdGeomPage::Geom kEllGeom = {{IDC_ELL_CY, IDC_ELL_CX, IDC_ELL_VRADIUS, IDC_ELL_HRADIUS},
                                     {IDC_ELL_CYSPIN, IDC_ELL_CXSPIN, IDC_ELL_VRADIUSSPIN, IDC_ELL_HRADIUSSPIN},
                                     {false, false, true, true},
                                     {1008, 1008, 1011, 1011},
                                     IDC_ELL_DIAGRAM,
                                     4,
                                     {4, 5, 7, 6}};

// Sub-kinds of the shape buttons; a stored one with its nibbles swapped
// selects the same button.
const unsigned char kShapes[9] = {0x10, 0x20, 0x30, 0x40, 0x12, 0x32, 0x34, 0x14, 0};

}  // namespace

// --- the geometry pages ---------------------------------------------------------------------

IMPLEMENT_DYNAMIC(COvdGeomPage, COvdPage)

COvdGeomPage::COvdGeomPage(UINT templateId, const Geom& geom) : COvdPage(templateId), m_geom(geom) {}

COvdGeomPage::~COvdGeomPage() = default;

void COvdGeomPage::DoDataExchange(CDataExchange* pDX) {
    COvdPage::DoDataExchange(pDX);
    for (int i = 0; i < 4; ++i) DDX_Text(pDX, m_geom.edits[i], m_text[i]);
}

// Largest coordinate in the scale of the stored points. The limit is converted through the page's
// unit so that ReadPoints can compare it with end points directly.
int COvdGeomPage::PageMax() const {
    return UNITtoLP(m_unit, DATAtoUNIT(m_unit, GetOvdPropSize(m_unit, 2, 0)));
}

// Shared set-up of the three geometry pages. The differences come from m_geom and from the virtual
// Layout and ShowPoints, so a derived page needs no set-up of its own.
BOOL COvdGeomPage::OnInitDialog() {
    COvdPage::OnInitDialog();
    Layout();
    NumField rows[4];
    for (int i = 0; i < 4; ++i)
        rows[i] = {m_geom.edits[i], m_geom.spins[i], m_geom.size[i] ? SizeLimit : PosLimit, 0, m_geom.messages[i]};
    SetupNumFields(rows, 4);
    int values[4] = {};
    // The derived page turns the two stored points into its four field values, in the order of
    // m_geom.edits.
    ShowPoints(m_pOvdData->GetItmStrPos(), m_pOvdData->GetItmEndPos(), values);
    for (int i = 0; i < 4; ++i) m_text[i] = LPText(values[i]);
    if (m_geom.diagramHolder) {
        if (CWnd* holder = GetDlgItem(m_geom.diagramHolder)) {
            m_diagram.Create("StrPreview", WS_CHILD | WS_VISIBLE | WS_BORDER, DiagramRect(m_geom.diagramHolder),
                             holder, IDC_OVD_RECTDIAGRAM);
            m_diagram.m_nKind = m_geom.figure;
            m_diagram.m_nSelect = CPrvwWnd::kNoMark;
        }
    }
    WriteControls();
    return TRUE;
}

// The edit ids come from m_geom and differ by page, so the focus notice is caught here and not in
// a message map. The window test covers the line page, which has no diagram. Every command still
// goes on to the base class.
BOOL COvdGeomPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The focus entering an edit marks its dimension on the diagram.
    if (HIWORD(wParam) == EN_SETFOCUS && m_diagram.m_hWnd) {
        for (int i = 0; i < 4; ++i) {
            if (LOWORD(wParam) != m_geom.edits[i]) continue;
            m_diagram.m_nSelect = m_geom.marks[i];
            m_diagram.RedrawWindow(nullptr, nullptr, PREVIEW_REDRAW_DIAGRAM);
        }
    }
    return COvdPage::OnCommand(wParam, lParam);
}

// Checks each field by itself, then lets ReadPoints check the combination. The points are stored
// after both steps succeed, so a refusal leaves the figure unchanged.
BOOL COvdGeomPage::OnKillActive() {
    UpdateData(TRUE);
    for (int i = 0; i < 4; ++i) {
        if (!Checked(i)) continue;
        if (NumSpin(m_geom.edits[i])->NumCheck() != NUMCHECK_OK)
            return Refuse(m_geom.edits[i], m_geom.messages[i], m_unit);
    }
    int values[4] = {};
    for (int i = 0; i < 4; ++i) values[i] = TextLP(m_text[i]);
    CPoint start, end;
    // ReadPoints has already shown its message when it refuses; FALSE keeps the page active.
    if (!ReadPoints(values, start, end)) return FALSE;
    m_pOvdData->SetItmStrPos(start);
    m_pOvdData->SetItmEndPos(end);
    return COvdPage::OnKillActive();
}

IMPLEMENT_DYNCREATE(CPageOvdLine, COvdGeomPage)

CPageOvdLine::CPageOvdLine() : COvdGeomPage(IDD_PAGE_OVDLINE, kLineGeom) {}

void CPageOvdLine::ShowPoints(CPoint start, CPoint end, int values[4]) const {
    values[0] = start.y, values[1] = start.x, values[2] = end.y, values[3] = end.x;
}

int CPageOvdLine::ReadPoints(const int values[4], CPoint& start, CPoint& end) {
    start = CPoint(values[1], values[0]);
    end = CPoint(values[3], values[2]);
    // A line needs some length, so identical end points are refused.
    if (start == end) return Refuse(IDC_LINE_STARTY, 1009, m_unit);
    return 1;
}

IMPLEMENT_DYNCREATE(CPageOvdRect, COvdGeomPage)

CPageOvdRect::CPageOvdRect() : COvdGeomPage(IDD_PAGE_OVDRECT, kRectGeom) {}

// Corners (100,200) and (400,600) give top 200, left 100, height 400 and width 300.
void CPageOvdRect::ShowPoints(CPoint start, CPoint end, int values[4]) const {
    values[0] = start.y, values[1] = start.x, values[2] = end.y - start.y, values[3] = end.x - start.x;
}

int CPageOvdRect::ReadPoints(const int values[4], CPoint& start, CPoint& end) {
    start = CPoint(values[1], values[0]);
    end = CPoint(start.x + values[3], start.y + values[2]);
    // Each field can be within its own limits while position plus size runs past the page, so the
    // far corner is checked too.
    const int max = PageMax();
    if (end.y > max) return Refuse(IDC_RECT_TOP, 1007, m_unit);
    if (end.x > max) return Refuse(IDC_RECT_LEFT, 1007, m_unit);
    return 1;
}

IMPLEMENT_DYNCREATE(CPageOvdEll, COvdGeomPage)

CPageOvdEll::CPageOvdEll() : COvdGeomPage(IDD_PAGE_OVDELL, kEllGeom) {}

// Overlay types 2 and 3 have a single radius; Layout, Checked and ReadPoints all depend on this
// test.
bool CPageOvdEll::Circle() const {
    const unsigned char type = m_pOvdData->GetOvdType();
    return type == 2 || type == 3;
}

// For a circle the horizontal radius is hidden and the vertical field takes over the caption of
// the plain radius label, so one field serves as the radius.
void CPageOvdEll::Layout() {
    if (Circle()) {
        Show({IDC_ELL_HRADIUSLABEL, IDC_ELL_HRADIUS, IDC_ELL_HRADIUSSPIN}, false);
        Enable({IDC_ELL_HRADIUSLABEL}, false);
        CString text;
        if (CWnd* radius = GetDlgItem(IDC_ELL_RADIUSLABEL)) radius->GetWindowText(text);
        if (CWnd* label = GetDlgItem(IDC_ELL_VRADIUSLABEL)) label->SetWindowText(text);
    } else {
        Enable({IDC_ELL_RADIUSLABEL}, false);
        Enable({IDC_ELL_HRADIUSLABEL}, true);
    }
}

// Field 3 is the horizontal radius. It is hidden for a circle, and a refusal there would put the
// focus on a field the user cannot see.
bool CPageOvdEll::Checked(int field) const { return field != 3 || !Circle(); }

// Converts the enclosing corners into centre and radii with whole-number halves: an extent of 101
// gives a radius of 50. The absolute value accepts corners stored in either order.
void CPageOvdEll::ShowPoints(CPoint start, CPoint end, int values[4]) const {
    values[0] = (start.y + end.y) / 2;
    values[1] = (start.x + end.x) / 2;
    values[2] = static_cast<unsigned short>(std::abs((end.y - start.y) / 2));
    values[3] = static_cast<unsigned short>(std::abs((end.x - start.x) / 2));
}

int CPageOvdEll::ReadPoints(const int values[4], CPoint& start, CPoint& end) {
    const CPoint centre(values[1], values[0]);
    const int v = values[2];
    // A circle uses the vertical radius for both directions and ignores the hidden field.
    const int h = Circle() ? v : values[3];
    start = CPoint(centre.x - h, centre.y - v);
    end = CPoint(centre.x + h, centre.y + v);
    const int max = PageMax();
    // Both corners are checked because a radius reaches out to either side. Centre (500,400) with
    // radii 100 vertical and 200 horizontal spans (300,300) to (700,500).
    if (start.y < 0) return Refuse(IDC_ELL_CY, 1007, m_unit);
    if (start.x < 0) return Refuse(IDC_ELL_CX, 1007, m_unit);
    if (end.y > max) return Refuse(IDC_ELL_CY, 1007, m_unit);
    if (end.x > max) return Refuse(IDC_ELL_CX, 1007, m_unit);
    return 1;
}

// --- the shape page ---------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CPageOvdPtn, COvdPage)

CPageOvdPtn::CPageOvdPtn() : COvdPage(IDD_PAGE_OVDPTN) {}

CPageOvdPtn::~CPageOvdPtn() = default;

// Finds the button of a stored sub-kind: 0x21 is swapped to 0x12 and gives index 4. Swapping is
// limited to the two-digit shapes, so 0x01 does not pass for 0x10. Unknown values select the last
// button, 8.
int CPageOvdPtn::IndexOf(int subKind) {
    const int swapped = ((subKind & 0x0F) << 4) | ((subKind & 0xF0) >> 4);
    for (int i = 0; i < 8; ++i)
        if (kShapes[i] == subKind || (i >= 4 && kShapes[i] == swapped)) return i;
    return 8;
}

// An index outside the table, such as -1 for no radio, gives 0, the same as the last button.
unsigned char CPageOvdPtn::SubKindOf(int index) { return index >= 0 && index < 9 ? kShapes[index] : 0; }

void CPageOvdPtn::DoDataExchange(CDataExchange* pDX) {
    COvdPage::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_PTN_FIRST, m_shape);
}

BOOL CPageOvdPtn::OnInitDialog() {
    // Set before the base call, since MFC's dialog initialisation moves the members into the
    // controls and would otherwise show the old choice.
    m_shape = IndexOf(m_pOvdData->GetSubKind());
    COvdPage::OnInitDialog();
    return TRUE;
}

BOOL CPageOvdPtn::OnKillActive() {
    UpdateData(TRUE);
    const unsigned char subKind = SubKindOf(m_shape);
    m_pOvdData->SetSubKind(subKind);
    // A QOV frame with open sides is always framed and lightly shaded.
    if (m_pOvdData->GetOvdType() != 0 && subKind != 0) {
        // 231 does not fit a signed char, so the same byte is written as -25.
        m_pOvdData->SetHatchshade(static_cast<char>(231 - 256));
        // The ruled-line page reads this flag in LineShown to decide whether its controls are
        // enabled.
        m_pOvdData->SetLineDsp(1);
    }
    return COvdPage::OnKillActive();
}

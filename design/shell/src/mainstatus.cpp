// The designer's status bar.
#include "mainstatus.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "cmnmessage.h"
#include "plat/dc.h"
#include "plat/sjis.h"
#include "plat/wnd.h"

// Runs an eight-pane status bar that switches between an editing layout and a preview layout.
// SetEditPanes and SetPreviewPanes each reset the panes and m_bBlank; while that flag is set,
// SetPosition ignores points and OnSetText replaces page messages. SetModePane stores the unit
// that PositionText later uses to format coordinates. OnCreate must build the font before calling
// SetEditPanes, because the pane widths are measured with it.
IMPLEMENT_DYNAMIC(CMainStatusBar, CStatusBar)

BEGIN_MESSAGE_MAP(CMainStatusBar, CStatusBar)
    ON_WM_CREATE()
    ON_MESSAGE(WM_SETTEXT, OnSetText)
END_MESSAGE_MAP()

namespace {

// The order fixes the pane numbers used throughout: index 3 is the position pane, and
// SetPreviewPanes looks ids up here by pane index.
const UINT kIndicators[] = {ID_SEPARATOR,         ID_INDICATOR_SNAP,   ID_INDICATOR_UNIT, ID_INDICATOR_POS,
                            ID_INDICATOR_ITEMNAME, ID_INDICATOR_LENGTH, ID_INDICATOR_PORT, ID_INDICATOR_PAPER};
constexpr UINT kStatusBarId = 59393;

// A number right-aligned in five characters; longer numbers stay whole.
std::string Padded(const std::string& number) {
    // "1.50" gains one leading space. The size test also keeps the unsigned subtraction from
    // wrapping on longer numbers.
    return number.size() < 5 ? std::string(5 - number.size(), ' ') + number : number;
}

std::string Printf(const char* format, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

std::string Decimal(long value) { return std::to_string(value); }

}  // namespace

CMainStatusBar::~CMainStatusBar() = default;

// Coordinates count 720 to the inch, so x = 1080 reads " 1.50 In." in units 0 and 2. Unit 3 shows
// the raw number, and an unknown unit gives a single space.
std::string CMainStatusBar::PositionText(int nUnit, POINT pt) {
    std::string text = std::string(MyLoadString(62)) + "   ";
    switch (nUnit) {
    case 0:
    case 2:
        return text + Padded(Printf("%.2f", pt.x / 720.0)) + " In.  " + Padded(Printf("%.2f", pt.y / 720.0)) +
               " In.";
    case 1: {
        // The cast truncates, so 0.5 is added first: 100 units are 3.53 mm, become 4.03 and show
        // as 4.
        auto mm = [](LONG v) { return Decimal(static_cast<long>(v * 25.4 / 720.0 + 0.5)); };
        return text + Padded(mm(pt.x)) + " mm.  " + Padded(mm(pt.y)) + " mm.";
    }
    case 3:
        return text + Padded(Decimal(pt.x)) + " dot.  " + Padded(Decimal(pt.y)) + " dot.";
    default:
        return " ";
    }
}

// A null point clears the pane in either layout. During a preview a real point is accepted but not
// shown.
BOOL CMainStatusBar::SetPosition(const POINT* pPoint) {
    if (!pPoint) return SetPaneText(3, "");
    std::string text = PositionText(m_nUnit, *pPoint);
    if (m_bBlank) return TRUE;
    return SetPaneText(3, text.c_str(), TRUE);
}

// Only the unit pane changes here; the position pane takes up the new unit at the next
// SetPosition.
void CMainStatusBar::SetModePane(int nUnit) {
    m_nUnit = nUnit;
    SetPaneText(2, MyLoadString(nUnit == 0 ? 207 : (nUnit == 1 ? 208 : 209)));
}

BOOL CMainStatusBar::SetEditPanes() {
    m_bBlank = 0;
    SetDlgCtrlID(static_cast<int>(kStatusBarId));
    if (!SetIndicators(kIndicators, 8)) return FALSE;
    // Without a device context the snap pane falls back to a width of 0 + 10 pixels.
    CSize snap(0, 70);
    // The unit and position panes keep their widths of 30 and 160 pixels,
    // or grow to what their longest text needs in the bar's font, so that
    // a unit name or a far position is never cut.
    int unitWidth = 30, positionWidth = 160;
    if (CDC* dc = GetDC()) {
        CFont* old = m_pFont && m_pFont->GetSafeHandle() ? dc->SelectObject(m_pFont.get()) : nullptr;
        snap = dc->GetTextExtent(MyLoadString(61));
        // All three names are measured now, so a later SetModePane needs no new pane width.
        for (UINT id : {207u, 208u, 209u})
            unitWidth = std::max(unitWidth, static_cast<int>(dc->GetTextExtent(MyLoadString(id)).cx) + 10);
        const POINT farthest{-32400, -32400};  // 45 inches left of and above the origin
        for (int unit = 0; unit <= 3; ++unit) {
            const std::string text = PositionText(unit, farthest);
            positionWidth = std::max(positionWidth, static_cast<int>(dc->GetTextExtent(text.c_str()).cx) + 10);
        }
        if (old) dc->SelectObject(old);
        ReleaseDC(dc);
    }
    SetPaneInfo(1, ID_INDICATOR_SNAP, SBPS_NORMAL, snap.cx + 10);
    SetPaneInfo(2, ID_INDICATOR_UNIT, SBPS_NORMAL, unitWidth);
    SetPaneInfo(3, ID_INDICATOR_POS, SBPS_NORMAL, positionWidth);
    SetPaneInfo(4, ID_INDICATOR_ITEMNAME, SBPS_NORMAL, 100);
    SetPaneInfo(5, ID_INDICATOR_LENGTH, SBPS_NORMAL, 65);
    // The two preview panes stay in the bar at zero width, which keeps the pane indexes the same
    // in both layouts.
    SetPaneInfo(6, ID_INDICATOR_PORT, SBPS_NOBORDERS, 0);
    SetPaneInfo(7, ID_INDICATOR_PAPER, SBPS_NOBORDERS, 0);
    SetPaneText(1, "");
    SetPaneText(2, "");
    SetPosition(nullptr);
    for (int i = 4; i <= 7; ++i) SetPaneText(i, "");
    return TRUE;
}

BOOL CMainStatusBar::SetPreviewPanes() {
    m_bBlank = 1;
    SetPaneText(1, "");
    SetPaneText(2, "");
    SetPosition(nullptr);
    SetPaneText(4, "");
    SetPaneText(5, "");
    // The editing panes are emptied above and then collapsed to borderless zero width, leaving the
    // room to panes 6 and 7.
    for (int i = 1; i <= 5; ++i) SetPaneInfo(i, kIndicators[i], SBPS_NOBORDERS, 0);
    SetPaneInfo(6, ID_INDICATOR_PORT, SBPS_NORMAL, 200);
    SetPaneInfo(7, ID_INDICATOR_PAPER, SBPS_NORMAL, 160);
    SetPaneText(6, "");
    SetPaneText(7, "");
    return TRUE;
}

int CMainStatusBar::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CStatusBar::OnCreate(lpCreateStruct) == -1) return -1;
    try {
        m_pFont = std::make_unique<CFont>();
    } catch (const std::bad_alloc&) {
        frMessageBox(2, 0);
        return 0;
    }
    // The face field holds 31 bytes: a longer name is cut on a character boundary.
    LOGFONT lf{};
    std::string_view face(MyLoadString(56));
    face = plat::sjis::Cut(face, sizeof lf.lfFaceName - 1);
    // No terminator is copied; the zeroed structure supplies it after at most 31 bytes.
    std::memcpy(lf.lfFaceName, face.data(), face.size());
    BOOL made = FALSE;
    if (GetSystemMetrics(SM_DBCSENABLED) == 0) {
        lf.lfHeight = -12;
        lf.lfWeight = 700;
        lf.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
        made = m_pFont->CreateFontIndirect(&lf);
    } else {
        // The size is in tenths of a point, so 90 means 9 points.
        made = m_pFont->CreatePointFont(90, lf.lfFaceName);
    }
    if (made) SetFont(m_pFont.get(), TRUE);
    if (!SetEditPanes()) return -1;
    return 0;
}

LRESULT CMainStatusBar::OnSetText(WPARAM wParam, LPARAM lParam) {
    const char* text = reinterpret_cast<const char*>(lParam);
    if (m_bBlank && text) {
        static const char* const kPage[] = {"\x83\x79\x81\x5B\x83\x57", "\xCD\xDF\xB0\xBC\xDE", "Page"};
        for (const char* page : kPage)
            if (std::strncmp(text, page, std::strlen(page)) == 0) {
                // Static, so the buffer passed on outlives this block; it is loaded again on each
                // match. In a preview, "Page 3" matches by its first four bytes and is replaced.
                static CString ready;
                ready.LoadString(57345);
                return CStatusBar::OnSetText(wParam, reinterpret_cast<LPARAM>(ready.c_str()));
            }
    }
    return CStatusBar::OnSetText(wParam, lParam);
}

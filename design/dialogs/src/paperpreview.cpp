// The paper preview: the paper to scale, its shadow, the text lines, the
// binding gutter and the dotted print range.
#include "paperpreview.h"

#include <algorithm>

#include "cmnunit.h"
#include "meddesinfo.h"
#include "plat/dc.h"
#include "plat/gdi.h"

namespace {

// Paper sizes drawn for the indexes 0 to 8, in hundredths of an inch.
const int kPaperSizes[9][2] = {{1169, 1654}, {827, 1169}, {583, 827},  {390, 580}, {1012, 1433},
                               {717, 1012},  {394, 583},  {850, 1100}, {850, 1400}};
const int kFullHundredths = 2250;  // the 22.50 inches the preview's width stands for
const COLORREF kGrey = RGB(128, 128, 128);
const int kMinClient = 20;

// The pen has the fill's colour, so no outline shows. The old objects go back before the local pen
// and brush are destroyed, since a GDI object must not be deleted while a DC holds it.
void Band(CDC* dc, int l, int t, int r, int b, COLORREF color) {
    CPen pen(PS_SOLID, 1, color);
    CBrush brush(color);
    CPen* oldPen = dc->SelectObject(&pen);
    CBrush* oldBrush = dc->SelectObject(&brush);
    dc->Rectangle(l, t, r, b);
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
}

}  // namespace

IMPLEMENT_DYNAMIC(CPaperPreview, CWnd)

BEGIN_MESSAGE_MAP(CPaperPreview, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CString CPaperPreview::LengthText(int lp) const { return UNITftostr(m_nUnit, LPtoUNIT(m_nUnit, lp)); }

// The texts are made with m_nUnit, so the unit must be set before the call. Nothing is repainted
// here; that takes a Redraw.
void CPaperPreview::SetMedConst(const tagmedConst* c) {
    m_nLandscape = c->Byte(MDI_ORIENT) == 1 ? 1 : 0;
    m_nPaperIndex = CMedDesInfo::PaperIndexOf(c->Byte(MEDCONST_PAPERSIZE));
    m_strPrintWidth = LengthText(static_cast<short>(c->Word(MEDCONST_MEDWIDTH)));
    m_strPrintHeight = LengthText(static_cast<short>(c->Word(MEDCONST_MEDHEIGHT)));
    m_strCustomWidth = LengthText(c->Word(MDI_CUSTOMWIDTH));
    m_strCustomHeight = LengthText(c->Word(MDI_CUSTOMHEIGHT));
    // A gutter byte of 0 means no binding, 2 a gutter at the left, and any other value one at the
    // top.
    m_nBinding = c->Byte(MDI_GUTTER) != 0 ? 1 : 0;
    m_nGutterTop = c->Byte(MDI_GUTTER) != 2 ? 1 : 0;
    m_strGutter = LengthText(c->Word(MDI_GUTTERWIDTH));
    if (c->Byte(MEDCONST_FLAG71) & 0x04) {
        m_strOriginX = LengthText(c->Word(MDI_ORIGINX));
        m_strOriginY = LengthText(c->Word(MDI_ORIGINY));
    } else {
        m_strOriginX = LengthText(m_nHorzMargin);
        m_strOriginY = LengthText(m_nVertMargin);
    }
}

BOOL CPaperPreview::CreateIn(CWnd* page, UINT groupId) {
    CRect box;
    page->GetDlgItem(groupId)->GetWindowRect(&box);
    page->ScreenToClient(&box);
    // Below the box's caption, which our fonts may make taller than the 15
    // pixels the box was laid out for.
    CClientDC dc(page);
    CFont* old = dc.SelectObject(page->GetFont());
    TEXTMETRIC metrics{};
    dc.GetTextMetrics(&metrics);
    dc.SelectObject(old);
    box.left += 15;
    // A font 16 pixels high moves the top down by 20; one of 10 would give 14, so the floor of 15
    // applies.
    box.top += std::max<int>(15, metrics.tmHeight + 4);
    box.right -= 2;
    box.bottom -= 2;
    return CWnd::Create(nullptr, "PaperPreview", WS_CHILD | WS_VISIBLE, box, page, groupId);
}

void CPaperPreview::Redraw() {
    // Does nothing before the window exists. RDW_UPDATENOW paints before the call returns.
    if (m_hWnd != nullptr) RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

long long CPaperPreview::Steps(const CString& text) const { return UNITtoDATA(m_nUnit, UNITstrtof(text)); }

long long CPaperPreview::InchSteps(int hundredths) const {
    // Goes through LP so that the result is in the steps of m_nUnit, the same measure Steps gives.
    // Draw can then divide one by the other whatever the unit.
    const int lp = UNITtoLP(UNIT_INCH, DATAtoUNIT(UNIT_INCH, hundredths));
    return UNITtoDATA(m_nUnit, LPtoUNIT(m_nUnit, lp));
}

void CPaperPreview::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    Draw(&dc, client);
}

void CPaperPreview::Draw(CDC* dc, const CRect& client) const {
    dc->FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
    // A narrower client would make the scale below negative.
    if (client.Width() < kMinClient) return;
    const int L = client.left, T = client.top;
    // Sizes are scaled in 64 bits: a wide preview in dots overflows 32.
    const long long scale = static_cast<long long>(client.Width() - 20) * 100;
    long long w = 0, h = 0;
    // Indexes outside the table, such as the 9 from PaperIndexOf, use the custom size texts.
    if (m_nPaperIndex >= 0 && m_nPaperIndex <= 8) {
        w = InchSteps(kPaperSizes[m_nPaperIndex][0]);
        h = InchSteps(kPaperSizes[m_nPaperIndex][1]);
    } else {
        w = Steps(m_strCustomWidth);
        h = Steps(m_strCustomHeight);
    }
    const long long full = InchSteps(kFullHundredths);
    if (full <= 0) return;
    // With steps in hundredths of an inch and a client 245 pixels wide, the 827 by 1169 paper
    // becomes 82 by 116 pixels; fractions are cut off.
    auto pixels = [&](long long steps) { return static_cast<int>(scale * steps / full / 100); };
    const int W = pixels(w), H = pixels(h);
    // The table lists the short side first, so landscape swaps the two.
    const int paperW = m_nLandscape ? H : W;
    const int paperH = m_nLandscape ? W : H;

    // Drawn before the sheet, which lies 7 pixels up and left and leaves a strip of shadow at the
    // right and bottom.
    Band(dc, L + 12, T + 12, L + 12 + paperW, T + 12 + paperH, GetSysColor(COLOR_BTNSHADOW));
    {
        CPen pen(PS_SOLID, 1, kGrey);
        CBrush brush(GetSysColor(COLOR_WINDOW));
        CPen* oldPen = dc->SelectObject(&pen);
        CBrush* oldBrush = dc->SelectObject(&brush);
        dc->Rectangle(L + 5, T + 5, L + 5 + paperW, T + 5 + paperH);
        dc->SelectObject(oldBrush);
        dc->SelectObject(oldPen);
    }

    // Lines are 6 pixels apart: a paper 116 pixels high gets (116 - 15) / 6 = 16. A paper too low
    // gives no rows, and the loop draws nothing.
    int x0 = 15, y0 = 15, rows = (paperH - 15) / 6, g = 0;
    const long long gutter = Steps(m_strGutter);
    if (m_nBinding == 1 && gutter != 0) {
        g = pixels(gutter);
        if (m_nGutterTop) {
            y0 = g + 15;
            // A top gutter takes room from the rows; a left one only moves the start of each line.
            rows = (paperH - g - 15) / 6;
        } else {
            x0 = g + 15;
        }
    }
    {
        CPen pen(PS_SOLID, 1, kGrey);
        CPen* old = dc->SelectObject(&pen);
        for (int i = 0; i < rows; ++i) {
            dc->MoveTo(L + x0, T + y0 + 6 * i);
            dc->LineTo(L + paperW - 5, T + y0 + 6 * i);
        }
        dc->SelectObject(old);
    }
    if (m_nBinding == 1) {
        const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
        if (m_nGutterTop)
            Band(dc, L + 5, T + 5, L + 5 + paperW, T + 5 + g, light);
        else
            Band(dc, L + 5, T + 5, L + 5 + g, T + 5 + paperH, light);
    }

    const int pw = pixels(Steps(m_strPrintWidth)), ph = pixels(Steps(m_strPrintHeight));
    const int ox = pixels(Steps(m_strOriginX)), oy = pixels(Steps(m_strOriginY));
    // The print range starts inside the gutter edge, so the gutter's width shifts it along one
    // axis at most.
    const int dx = m_nBinding == 1 && !m_nGutterTop ? g : 0;
    const int dy = m_nBinding == 1 && m_nGutterTop ? g : 0;
    CPen pen(PS_DOT, 1, RGB(0, 0, 255));
    CPen* oldPen = dc->SelectObject(&pen);
    // The hollow brush keeps the rectangle from painting over the text lines.
    CGdiObject* oldBrush = dc->SelectStockObject(HOLLOW_BRUSH);
    const int left = L + ox + 5 + dx, top = T + oy + 5 + dy;
    dc->Rectangle(left, top, left + pw, top + ph);
    dc->SelectObject(oldPen);
    if (oldBrush != nullptr) dc->SelectObject(oldBrush);
}

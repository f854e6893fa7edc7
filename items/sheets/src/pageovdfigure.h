// The geometry pages of overlay figures (a line's two points, a
// rectangle's corner and size, an ellipse's centre and radii) and the shape
// page of a rectangle (which sides stay square). The three geometry pages
// share one pattern: four numbers in the sheet unit, checked in template
// order when the page is left, the figure refused when it leaves the page.
// On an overlay of type 2 or 3 an ellipse is a circle of one radius.
//
// The #define lines are read by the module's resource files too.
#pragma once

#include "ovdpage.h"
#include "preview.h"

#define IDD_PAGE_OVDLINE 777
#define IDD_PAGE_OVDRECT 779
#define IDD_PAGE_OVDELL 798
#define IDD_PAGE_OVDPTN 812

#define IDC_LINE_ENDY 4144
#define IDC_LINE_ENDYSPIN 4145
#define IDC_LINE_ENDX 4147
#define IDC_LINE_ENDXSPIN 4148
#define IDC_LINE_STARTY 4150
#define IDC_LINE_STARTYSPIN 4151
#define IDC_LINE_STARTX 4153
#define IDC_LINE_STARTXSPIN 4154

#define IDC_RECT_TOP 4170
#define IDC_RECT_LEFT 4172
#define IDC_RECT_LEFTSPIN 4173
#define IDC_RECT_TOPSPIN 4174
#define IDC_RECT_HEIGHT 4176
#define IDC_RECT_WIDTH 4178
#define IDC_RECT_HEIGHTSPIN 4179
#define IDC_RECT_WIDTHSPIN 4180
#define IDC_RECT_DIAGRAM 4181

#define IDC_ELL_VRADIUSLABEL 4155
#define IDC_ELL_VRADIUS 4156
#define IDC_ELL_VRADIUSSPIN 4157
#define IDC_ELL_HRADIUSLABEL 4158
#define IDC_ELL_HRADIUS 4159
#define IDC_ELL_HRADIUSSPIN 4160
#define IDC_ELL_CY 4163
#define IDC_ELL_CYSPIN 4164
#define IDC_ELL_CXSPIN 4166
#define IDC_ELL_CX 4167
#define IDC_ELL_DIAGRAM 4184
#define IDC_ELL_RADIUSLABEL 4375

#define IDC_PTN_FIRST 4187
#define IDB_PTN_FIRST 803
#define IDB_PTN_ROUND 817

class COvdGeomPage : public COvdPage {
    DECLARE_DYNAMIC(COvdGeomPage)
public:
    // The four edits in the order of the page's table.
    struct Geom {
        int edits[4];
        int spins[4];
        bool size[4];  // a size (1 upwards) rather than a position (0 upwards)
        UINT messages[4];
        int diagramHolder;  // 0 for none
        int figure;         // the diagram's figure code
        int marks[4];       // the diagram's marked part per edit
    };
    COvdGeomPage(UINT templateId, const Geom& geom);
    ~COvdGeomPage() override;

    BOOL OnKillActive() override;

    CString m_text[4];
    CRectPrvwWnd m_diagram;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // The four values shown, in the table's order, from the two points.
    virtual void ShowPoints(CPoint start, CPoint end, int values[4]) const = 0;
    // The two points from the four values read back; 0 after a refusal.
    virtual int ReadPoints(const int values[4], CPoint& start, CPoint& end) = 0;
    // The fields to check, in order (the ellipse drops one on a circle).
    virtual bool Checked(int field) const {
        (void)field;
        return true;
    }
    // Hides what the overlay type does not offer (before the fields are set up).
    virtual void Layout() {}
    // The largest coordinate a figure may reach, in 1/720 inch.
    int PageMax() const;

    const Geom& m_geom;
};

class CPageOvdLine : public COvdGeomPage {
    DECLARE_DYNCREATE(CPageOvdLine)
public:
    CPageOvdLine();

protected:
    void ShowPoints(CPoint start, CPoint end, int values[4]) const override;
    int ReadPoints(const int values[4], CPoint& start, CPoint& end) override;
};

class CPageOvdRect : public COvdGeomPage {
    DECLARE_DYNCREATE(CPageOvdRect)
public:
    CPageOvdRect();

protected:
    void ShowPoints(CPoint start, CPoint end, int values[4]) const override;
    int ReadPoints(const int values[4], CPoint& start, CPoint& end) override;
};

class CPageOvdEll : public COvdGeomPage {
    DECLARE_DYNCREATE(CPageOvdEll)
public:
    CPageOvdEll();

protected:
    void ShowPoints(CPoint start, CPoint end, int values[4]) const override;
    int ReadPoints(const int values[4], CPoint& start, CPoint& end) override;
    bool Checked(int field) const override;
    void Layout() override;

private:
    bool Circle() const;
};

// The nine shapes of a rectangle: the sides whose corners stay square.
class CPageOvdPtn : public COvdPage {
    DECLARE_DYNCREATE(CPageOvdPtn)
public:
    CPageOvdPtn();
    ~CPageOvdPtn() override;

    BOOL OnKillActive() override;

    // The button of a stored sub-kind, and the sub-kind a button writes.
    static int IndexOf(int subKind);
    static unsigned char SubKindOf(int index);

    int m_shape = -1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};

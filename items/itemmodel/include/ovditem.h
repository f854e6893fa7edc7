// COvdItem: the common base of every overlay object (the background lines,
// rectangles, ellipses, texts, images and groups of an overlay, and the
// floating lines and figures of a form).
//
// Kinds (GetKind): 1 line, 2 rectangle, 3 ellipse, 4 text, 5 image, 6 group.
// Cell kinds (GetCelKind): 1 figure, 2 text, 3 image.
// Coordinates are in 1/720 inch, x to the right and y downwards. A floating
// object's points are relative to the origin the caller passes as offset.
#pragma once

#include "itembaseovd.h"
#include "ovdrecords.h"
#include "plat/core.h"
#include "plat/dc.h"

class CPropertyDataOvd;

// Kind codes.
#define OVD_KIND_LINE 1
#define OVD_KIND_RECT 2
#define OVD_KIND_ELLIPSE 3
#define OVD_KIND_TEXT 4
#define OVD_KIND_IMAGE 5
#define OVD_KIND_GROUP 6

// Cell kinds.
#define OVD_CEL_FIGURE 1
#define OVD_CEL_TEXT 2
#define OVD_CEL_IMAGE 3

// Draw flags: also the selection marks; not the object itself.
#define OVD_DRAW_SELECT 0x0001
#define OVD_DRAW_NOITEM 0x0002

// Resize handles, and the mask of all eight (bit 3 x row + column).
#define OVD_HANDLE_MOVE 8
#define OVD_HANDLE_ALL 495

// The hit tolerance on every side, in 1/720 inch.
#define OVD_HIT_TOLERANCE 20

class COvdItem : public CObject, public CItemBaseOvd {
    DECLARE_DYNAMIC(COvdItem)
public:
    COvdItem() = default;
    COvdItem(const COvdItem&) = delete;
    COvdItem& operator=(const COvdItem&) = delete;
    ~COvdItem() override = default;

    // --- virtual operations, in the order the callers know them ---------------------
    virtual CRect GetItmRect();
    virtual int GetKind();
    virtual BOOL GetHatchON() { return FALSE; }
    virtual BOOL IsText() { return FALSE; }
    virtual void CopyItem(COvdItem* src, int mask);
    using CItemBaseOvd::CopyItem;
    virtual BOOL SetItem(CPoint p1, CPoint p2, CPoint offset);
    virtual void SetItmRect(CRect& rect, CPoint& start, CPoint& end);
    virtual BOOL HitTest(CPoint point, CPoint offset);
    virtual BOOL HitTest(CRect rect, CPoint offset);
    virtual BOOL SetResizeRect(CDC* dc, CRect& first, CRect& second, int handle, CPoint offset, CRect limit);
    virtual BOOL SetResizeRect2(CDC* dc, CRect& newRect, CPoint offset, CRect limit);
    virtual BOOL SetMoveRect(CRect& first, CRect& second, CPoint offset, CRect limit);
    virtual BOOL ConvertCB(tagOVDITMCBDATA* rec, int toItem);
    virtual BOOL SetAutoAlignment(CDC* dc, CRect& target, CRect itemRect, CRect extentRect,
                                  unsigned short mode, int n, CRect originRect, CRect limitRect);
    virtual void SetForColor(int) {}
    virtual void SetBkColor(int) {}
    virtual int GetForColor() { return 0; }
    virtual int GetBkColor() { return 0; }
    virtual CRect GetDspRect(BOOL clip, CPoint offset);
    virtual void Lock(unsigned char bits) { m_lockMode = static_cast<unsigned char>(m_lockMode | bits); }
    virtual void Unlock(unsigned char bits) { m_lockMode = static_cast<unsigned char>(m_lockMode & ~bits); }
    virtual unsigned char GetLockMode() { return m_lockMode; }
    virtual int StandUpCheck(int correct, CPoint offset);
    virtual BOOL HitTestResizeHandle(CDC* dc, CPoint point, CPoint offset);
    virtual void Draw(CDC* dc, unsigned long flags, int n, CPoint offset);
    virtual BOOL PropertyDlg(CPropertyDataOvd* data);
    virtual BOOL InitialValueDlg() { return FALSE; }

    // --- plain members -----------------------------------------------------------------
    void SetColortbl(COLORREF* table) { m_colorTbl = table; }
    COLORREF* GetColortbl() const { return m_colorTbl; }
    void SetOvdColorFlg(int mode) { m_colorMode = mode; }
    int GetOvdColorFlg() const { return m_colorMode; }
    void SetOvdDrawColor(unsigned long color) { m_drawColor = color; }
    // The draw colour in colour mode 1, else the table entry (black without a
    // table or for an index beyond its 32 entries).
    COLORREF GetOvdDrawColor(unsigned char index) const;
    void SetPrtlnOffset(unsigned short n);
    unsigned short SetPrtlnOffset() const { return m_prtlnOffset; }
    void SetItemUID(CString uid) { m_uid = uid; }
    CString GetItemUID() const { return m_uid; }
    void SetOvdType(unsigned char type) { m_ovdType = type; }
    unsigned char GetOvdType() const { return m_ovdType; }

protected:
    // The handle side of the common library in logical units of dc.
    static int HandleSize(CDC* dc);
    // Colour for printing: black for every colour but white when colour
    // printing is off and dc prints.
    static COLORREF PrintColor(CDC* dc, COLORREF color);

    COLORREF* m_colorTbl = nullptr;
    int m_colorMode = 0;
    COLORREF m_drawColor = 0xFF0000;
    unsigned char m_lockMode = 0;
    unsigned short m_prtlnOffset = 0;
    CString m_uid;
    unsigned char m_ovdType = 0;
};

// The overlay property sheet, as the overlay objects run it: it receives the
// filled data and answers IDOK when the user accepted, any other value when
// cancelled, and 0 when it refuses the data. Without a sheet installed every
// run counts as cancelled.
namespace qivitems {
using OvdSheetRunner = int (*)(CPropertyDataOvd* data, CObject* store);
void SetOvdSheetRunner(OvdSheetRunner runner);
int RunOvdSheet(CPropertyDataOvd* data, CObject* store);
}  // namespace qivitems

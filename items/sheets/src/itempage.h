// What every page of the item property sheet shares.
//
// A page keeps the display unit it read from the edited data for its whole
// life. Its numeric fields are described once, in template order, by a table
// of rows {edit, spin, quantity, unit, message}: the same table subclasses the
// controls, gives them decimals, unit texts, ranges and digit limits, and
// checks them when the page is left (the first field that holds no number of
// its range is refused with its message). Refusing a field moves the focus to
// it, shows the numbered message with the page's unit and keeps the page.
//
// Positions are shown in the display unit and read back into 1/720 inch; the
// setters of the edited data keep the stored exact value when the text was
// left as shown. Items whose base is their bottom (and which are no text box)
// show their vertical position one font size lower than it is stored.
#pragma once

#include <memory>
#include <vector>

#include "numedit.h"
#include "plat/propsheet.h"
#include "spinctrl.h"

class CPropertyData;
class CPrvwWnd;

// Arrangement codes of the text pages: '0' and blank.
#define ITEM_ALIGN_ZERO 0x30
#define ITEM_ALIGN_BLANK 0x20

// Redraw flags of the three kinds of preview.
#define PREVIEW_REDRAW_DIAGRAM (RDW_INVALIDATE | RDW_UPDATENOW)
#define PREVIEW_REDRAW_REPEAT (RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW)
#define PREVIEW_REDRAW_SAMPLE (RDW_INVALIDATE | RDW_VALIDATE | RDW_UPDATENOW)
// Window id of a position diagram on an item page, and the bitmap under it.
#define IDC_ITEM_DIAGRAM 825
#define IDB_ITEM_DIAGRAMFRAME 826

// Moves point.y up (direction 1) or down (direction 2) by the font size when
// flag is 1; any other flag or direction leaves the point as it is.
void BaseBottomOffset(BYTE flag, BYTE direction, CPoint& point, unsigned short fontSize);

// Marks a part of a page's diagram (CPrvwWnd::kNoMark: none) and draws it
// again at once.
template <class Diagram>
void SelectDiagramPart(Diagram& diagram, int part, UINT redraw = PREVIEW_REDRAW_DIAGRAM) {
    diagram.m_nSelect = part;
    if (diagram.m_hWnd) diagram.RedrawWindow(nullptr, nullptr, redraw);
}

class CItemPage : public CPropertyPage {
    DECLARE_DYNAMIC(CItemPage)
public:
    explicit CItemPage(UINT templateId);
    ~CItemPage() override;

    // The data every page of the sheet edits; set by the sheet, not owned.
    CPropertyData* m_pData = nullptr;

    // The limit functions of the item model: which is 1 (minimum) or 2 (maximum).
    using LimitFn = int (*)(int unit, int which, int extra);

    // One numeric field. unitCode 0 is the page's display unit (and then the
    // unit text is shown after the number); kCountField a whole count
    // (characters) without unit text or decimals; another code is a data
    // unit of its own (percent, pitch) shown without a unit text.
    struct NumField {
        int edit;
        int spin;
        LimitFn limit;
        int unitCode;
        UINT message;
        int limitExtra = 0;  // third argument of the limit function
    };

    // The reset button's call: the page's part shown again from source.
    // Pages that take part in a reset override it; each does nothing
    // before it has been shown once.
    virtual void ResetData(CPropertyData* source) { (void)source; }

    static constexpr int kCountField = -1;

    int GetPageUnit() const { return m_unit; }
    BOOL IsLoaded() const { return m_loaded; }
    CNumberEdit* NumEdit(int editId) const;
    CSpinCustomCtrl* NumSpin(int editId) const;

    // Focus on the control, numbered message with the unit argument; 0.
    int Refuse(int controlId, UINT message, int unitArg);
    // The table's fields in order: 1 when each holds a number of its range
    // and passes the page's own test of that field.
    int CheckNumFields();
    // A page's test of a field that holds a number of its range (a
    // combination with another value); 0 after refusing it.
    virtual int CheckFieldValue(int editId) {
        (void)editId;
        return 1;
    }
    // The name trimmed at both ends, then its own rule and the other items'
    // names (2507); 0 after refusing it in the control.
    int CheckItemName(int editId, CString& name);

    // A stored length as the page shows it, and a text read back.
    CString LPText(int lp) const;
    int TextLP(const CString& text) const;
    // The value of a text's leading digits (0 without any); it stops growing
    // past 100000000, so a long run of digits cannot overflow.
    static int LeadingNumber(const CString& text);
    // The item's place and frame as the page shows them, and read back from
    // the four texts.
    void LoadPlaceTexts(CString& horz, CString& vert, CString& width, CString& height) const;
    void StorePlaceTexts(const CString& horz, const CString& vert, const CString& width, const CString& height);
    // A value of a data unit of its own (percent, pitch).
    CString DataText(int unitCode, int data) const;
    static int TextData(int unitCode, const CString& text);

    // Base-bottom item that is not a text box: its vertical position is
    // shown one font size lower.
    BOOL IsBaseBottomShown() const;
    // The item's position as shown (base-bottom offset applied).
    CPoint ShownItemPos() const;
    // Writes the position read from the two texts through the setter that
    // fits the item.
    void StoreItemPos(const CString& vertText, const CString& horzText);
    // On OK: the item against its area, and a text box against its frame;
    // FALSE after the message.
    BOOL CheckItemOnOk();

    // The rectangle of a position diagram over its placeholder (left 7 and
    // top 6 pixels in), and of a sample preview over a group box in page
    // coordinates (10 in at the left, right and bottom, below the caption at
    // the top).
    CRect DiagramRect(int placeholderId) const;
    CRect SampleRect(int groupBoxId) const;
    // How far below a group box's top its contents start: its caption, drawn
    // above the frame line, is a line of its font high (15 pixels at least).
    int CaptionDepth(int groupBoxId) const;
    // Shows bitmap 826 (a field with rulers along its top and left edges)
    // in a diagram's placeholder, under the diagram.
    void ShowDiagramFrame(int placeholderId);
    // Makes a position diagram over its placeholder, on the frame bitmap.
    void CreateDiagram(CPrvwWnd& diagram, int placeholderId);
    // The arrangement pages' picture inside its placeholder, which stays as
    // its frame, and its caption in place of a placeholder that is hidden,
    // in a copy of the page's font.
    void CreateArrangeViews(CStatic& picture, int pictureId, CStatic& caption, int captionId, CFont& captionFont);

protected:
    BOOL OnInitDialog() override;
    // Subclasses and sets up the table's fields (called from OnInitDialog
    // after the base and the unit).
    void SetupNumFields(const NumField* rows, size_t count);
    // Set at the end of the page's own OnInitDialog.
    void SetLoaded() { m_loaded = TRUE; }

    int m_unit = 0;

private:
    struct FieldCtl {
        NumField row;
        std::unique_ptr<CNumberEdit> edit;
        std::unique_ptr<CSpinCustomCtrl> spin;
    };
    const FieldCtl* Field(int editId) const;
    int FieldUnit(const NumField& row) const { return row.unitCode > 0 ? row.unitCode : m_unit; }

    std::vector<FieldCtl> m_fields;
    BOOL m_loaded = FALSE;
    CBitmap m_diagramFrame;
};

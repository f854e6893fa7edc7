// The shared base of the item property pages.
#include "itempage.h"

#include "cmnmessage.h"
#include "cmnname.h"
#include "cmnunit.h"
#include "itemlimits.h"
#include "preview.h"
#include "propertydata.h"

// Moves only y, and only when flag is 1: with font size 105, direction 2 turns 1000 into 1105 and
// direction 1 turns it back. Other directions leave the point alone.
void BaseBottomOffset(BYTE flag, BYTE direction, CPoint& point, unsigned short fontSize) {
    if (flag != 1) return;
    if (direction == 1) point.y -= fontSize;
    else if (direction == 2) point.y += fontSize;
}

IMPLEMENT_DYNAMIC(CItemPage, CPropertyPage)

CItemPage::CItemPage(UINT templateId) : CPropertyPage(templateId, 0) {}

CItemPage::~CItemPage() = default;

BOOL CItemPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    // The data must be attached before the dialog is initialised: LPText, TextLP and the messages
    // work in m_unit, which keeps its earlier value without data.
    if (m_pData) m_unit = m_pData->GetUnit();
    return TRUE;
}

// Binds a table of rows to the dialog's edit and spin controls and sets decimals, unit text and
// limits. A second call drops the earlier wrappers, so pointers from NumEdit and NumSpin do not
// survive it.
void CItemPage::SetupNumFields(const NumField* rows, size_t count) {
    m_fields.clear();
    m_fields.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const NumField& row = rows[i];
        // The wrappers live on the heap because MFC maps a window handle to the object's address;
        // moving the record into the vector leaves that address unchanged.
        FieldCtl field{row, std::make_unique<CNumberEdit>(), std::make_unique<CSpinCustomCtrl>()};
        const int unit = FieldUnit(row);
        field.edit->SubclassDlgItem(row.edit, this);
        field.spin->SubclassDlgItem(row.spin, this);
        field.spin->SetDec(row.unitCode == kCountField ? 0 : GetUNITDec(unit));
        // Count fields take whole numbers and show no unit. Rows with unit code 0 get the unit's
        // text, and rows with another code get neither setting here.
        if (row.unitCode == kCountField) {
            field.edit->OkDec(0);
        } else if (row.unitCode == 0) {
            const CString text = GetUNITStr(unit);
            field.edit->AddUnit(text);
            if (text == "dt") field.edit->OkDec(0);
        }
        // The row's limit function is asked twice, with 1 for the lowest and 2 for the highest
        // value, in the field's unit.
        const int low = row.limit(unit, 1, row.limitExtra);
        const int high = row.limit(unit, 2, row.limitExtra);
        field.spin->SetRange(low, high);
        // The edit's limit comes from the upper bound alone, not from the lower one.
        field.edit->Limit(GetPropLimit(high));
        m_fields.push_back(std::move(field));
    }
}

const CItemPage::FieldCtl* CItemPage::Field(int editId) const {
    // Searched by the edit's id; a spin's id finds nothing, also in NumSpin. Callers get null for
    // a field not set up.
    for (const FieldCtl& field : m_fields)
        if (field.row.edit == editId) return &field;
    return nullptr;
}

CNumberEdit* CItemPage::NumEdit(int editId) const {
    const FieldCtl* field = Field(editId);
    return field ? field->edit.get() : nullptr;
}

CSpinCustomCtrl* CItemPage::NumSpin(int editId) const {
    const FieldCtl* field = Field(editId);
    return field ? field->spin.get() : nullptr;
}

int CItemPage::Refuse(int controlId, UINT message, int unitArg) {
    // WM_NEXTDLGCTL moves the focus through the dialog manager, which keeps the default button
    // right where a bare SetFocus would not. It is sent before the message box, so the user
    // returns to the field at fault.
    if (CWnd* control = GetDlgItem(controlId))
        SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control->m_hWnd), 1);
    frMessageBox(message, unitArg);
    // Constantly 0, so a check can show its message and fail in one return statement.
    return 0;
}

int CItemPage::CheckNumFields() {
    // Stops at the first field that fails, in table order, so the user sees one message at a time.
    // CheckFieldValue runs only on a value that passed NumCheck and has to show its own message,
    // as nothing is shown here when it fails.
    for (const FieldCtl& field : m_fields) {
        if (field.spin->NumCheck() != NUMCHECK_OK) return Refuse(field.row.edit, field.row.message, m_unit);
        if (!CheckFieldValue(field.row.edit)) return 0;
    }
    return 1;
}

int CItemPage::CheckItemName(int editId, CString& name) {
    // The name is trimmed in place, so the caller stores the same text that was checked.
    MyTrim(3, name);
    // The result of the name check is itself the message number, with 0 for a usable name.
    if (const int message = ItemNameChk2(name)) return Refuse(editId, static_cast<UINT>(message), 0);
    if (m_pData && FindSameName(name, m_pData->GetNameList())) return Refuse(editId, 2507, 0);
    return 1;
}

CString CItemPage::LPText(int lp) const { return UNITftostr(m_unit, LPtoUNIT(m_unit, lp)); }

int CItemPage::TextLP(const CString& text) const { return UNITtoLP(m_unit, UNITstrtof(text)); }

int CItemPage::LeadingNumber(const CString& text) {
    // Stops at the first character that is not a digit: "12ab" gives 12, and empty text gives 0.
    // The bound on value lets in nine significant digits at most, so the result cannot exceed
    // 999999999 and int does not overflow: "1234567890" gives 123456789.
    int value = 0;
    for (int i = 0; i < text.GetLength() && text[i] >= '0' && text[i] <= '9' && value < 100000000; ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

void CItemPage::LoadPlaceTexts(CString& horz, CString& vert, CString& width, CString& height) const {
    // Unlike ShownItemPos, this and StorePlaceTexts do not test m_pData; call them only with data
    // attached.
    const CPoint pos = m_pData->GetItmPos();
    const CSize frame = m_pData->GetItmFrame();
    horz = LPText(pos.x);
    vert = LPText(pos.y);
    width = LPText(frame.cx);
    height = LPText(frame.cy);
}

void CItemPage::StorePlaceTexts(const CString& horz, const CString& vert, const CString& width,
                                const CString& height) {
    CPoint pos(TextLP(horz), TextLP(vert));
    m_pData->SetItmPos(pos);
    CSize frame(TextLP(width), TextLP(height));
    m_pData->SetItmFrame(frame);
}

// Works in the unit code passed in, not in the page's m_unit as LPText does.
CString CItemPage::DataText(int unitCode, int data) const { return UNITftostr(unitCode, DATAtoUNIT(unitCode, data)); }

int CItemPage::TextData(int unitCode, const CString& text) { return UNITtoDATA(unitCode, UNITstrtof(text)); }

BOOL CItemPage::IsBaseBottomShown() const {
    return m_pData && m_pData->GetItemBaseBottom() == 1 && m_pData->IsTextBox() == 0;
}

CPoint CItemPage::ShownItemPos() const {
    if (!m_pData) return CPoint(0, 0);
    CPoint pos = m_pData->GetItmPos();
    // The stored y is shown one font size further on: 1000 with size 105 appears as 1105. The
    // stored position itself is not changed.
    if (IsBaseBottomShown()) BaseBottomOffset(1, 2, pos, m_pData->GetFontSize());
    return pos;
}

// The vertical text comes first here, but the horizontal one in StorePlaceTexts. Both are plain
// strings, so the compiler does not notice a swap.
void CItemPage::StoreItemPos(const CString& vertText, const CString& horzText) {
    if (!m_pData) return;
    CPoint pos(TextLP(horzText), TextLP(vertText));
    // Both setters keep the stored value of a coordinate left as shown.
    if (IsBaseBottomShown()) m_pData->SetBaseBottomItmPos(pos);
    else m_pData->SetItmPos(pos);
}

// Shows only the first problem found: the text box check runs only if the area check gave no
// message. Without data there is nothing to check and the page may close.
BOOL CItemPage::CheckItemOnOk() {
    if (!m_pData) return TRUE;
    int message = 0;
    // The area check needs a DC to work with; if none can be had, it is passed over.
    if (CDC* dc = GetDC()) {
        message = GetCheckAreaMsg(m_pData->CheckArea(dc));
        ReleaseDC(dc);
    }
    if (message == 0 && m_pData->IsTextBox()) message = GetCheckRectItemMsg(m_pData->CheckRectItem());
    if (message == 0) return TRUE;
    frMessageBox(static_cast<UINT>(message), m_unit);
    return FALSE;
}

// In the client coordinates of the placeholder, because CreateDiagram makes the diagram its child.
// Only the left and top sides move; a missing placeholder gives an empty rectangle.
CRect CItemPage::DiagramRect(int placeholderId) const {
    CRect rect(0, 0, 0, 0);
    if (CWnd* holder = GetDlgItem(placeholderId)) {
        holder->GetClientRect(&rect);
        rect.left += 7;
        rect.top += 6;
    }
    return rect;
}

CRect CItemPage::SampleRect(int groupBoxId) const {
    CRect rect(0, 0, 0, 0);
    if (CWnd* box = GetDlgItem(groupBoxId)) {
        box->GetWindowRect(&rect);
        // Page coordinates, unlike DiagramRect.
        ScreenToClient(&rect);
        rect.DeflateRect(10, CaptionDepth(groupBoxId), 10, 10);
    }
    return rect;
}

int CItemPage::CaptionDepth(int groupBoxId) const {
    constexpr int kLeast = 15;
    CWnd* box = GetDlgItem(groupBoxId);
    if (!box) return kLeast;
    CClientDC dc(box);
    // A fresh DC holds the system font, so the box's own font is selected to measure its caption.
    // A text height of 16 without leading gives 22, while 8 gives 14 and is raised to 15.
    CFont* old = dc.SelectObject(box->GetFont());
    TEXTMETRIC metrics = {};
    const BOOL measured = dc.GetTextMetrics(&metrics);
    dc.SelectObject(old);
    // The caption's line, the frame line below it and a gap.
    const int depth = measured ? metrics.tmHeight + metrics.tmExternalLeading + 6 : kLeast;
    return depth > kLeast ? depth : kLeast;
}

void CItemPage::ShowDiagramFrame(int placeholderId) {
    CWnd* holder = GetDlgItem(placeholderId);
    if (!holder) return;
    // Loaded once and kept in a member, because the static control only refers to the bitmap and
    // does not copy it; the handle must live as long as the control shows it.
    if (!m_diagramFrame.GetSafeHandle() && !m_diagramFrame.LoadBitmap(IDB_ITEM_DIAGRAMFRAME)) return;
    // The static types are numbers within SS_TYPEMASK, not separate flags, so the old type is
    // cleared before SS_BITMAP is set.
    holder->ModifyStyle(SS_TYPEMASK, SS_BITMAP);
    holder->SendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(m_diagramFrame.GetSafeHandle()));
}

void CItemPage::CreateDiagram(CPrvwWnd& diagram, int placeholderId) {
    ShowDiagramFrame(placeholderId);
    if (CWnd* holder = GetDlgItem(placeholderId))
        diagram.Create("StrPreview", WS_CHILD | WS_VISIBLE | WS_BORDER, DiagramRect(placeholderId), holder,
                       IDC_ITEM_DIAGRAM);
}

void CItemPage::CreateArrangeViews(CStatic& picture, int pictureId, CStatic& caption, int captionId,
                                   CFont& captionFont) {
    CRect rect;
    if (CWnd* holder = GetDlgItem(pictureId)) {
        holder->GetWindowRect(&rect);
        ScreenToClient(&rect);
        rect.DeflateRect(2, 2);
        // The new control shares its id with the placeholder, which stays in the dialog; use the
        // CStatic object rather than a lookup by id. The same holds for the caption.
        picture.Create("", WS_CHILD | WS_VISIBLE | SS_BITMAP | SS_CENTERIMAGE, rect, this, pictureId);
    }
    if (CWnd* holder = GetDlgItem(captionId)) {
        holder->GetWindowRect(&rect);
        ScreenToClient(&rect);
        // The new caption takes exactly the same place, so the placeholder must not show through.
        holder->ShowWindow(SW_HIDE);
        caption.Create("", WS_CHILD | WS_VISIBLE, rect, this, captionId);
        LOGFONT logFont{};
        // A control made with Create starts in the system font, so it gets a copy of the dialog's.
        // The control does not copy the font object: captionFont must outlive the caption and must
        // not yet hold a font when this is called.
        if (CFont* font = GetFont(); font && font->GetLogFont(&logFont) && captionFont.CreateFontIndirect(&logFont))
            caption.SetFont(&captionFont);
    }
}

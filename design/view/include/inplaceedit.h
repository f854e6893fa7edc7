// The in-place text editor of the form view: a multi-line edit control laid
// as a strip across the top of the editing area, in which the text of a new
// or an existing literal or overlay text is typed. Enter commits (Ctrl+Enter
// breaks the line in a multi-line editor), Esc drops the edit and focus loss
// commits; the view stores the text (CKladeView::EditEnd) and deletes the
// editor, so the handlers touch nothing after asking it to.
#pragma once

#include "numedit.h"

class CKladeView;
class CMedItem;
class COvdItemStr;

// The text kinds, numbered like the document's insert tools.
#define INPLACE_LITERAL 3
#define INPLACE_DATE 7
#define INPLACE_TIME 8
#define INPLACE_RECTLITERAL 15
#define INPLACE_OVDTEXT 28
#define INPLACE_OVDTEXTBOX 29

class CInPlaceEdit : public CStringEdit {
public:
    CInPlaceEdit();

    // Creates the control on the view and fills the members; returns 0.
    int Create(CWnd* parent, CRect* rect, int hasItem, CString text, int multiLine);
    void SelectAllText();
    BOOL IsOverlayKind() const { return m_nKind == INPLACE_OVDTEXT || m_nKind == INPLACE_OVDTEXTBOX; }

    // Members, in their declared order.
    CString m_strText;
    int m_bHasItem = 0;
    CKladeView* m_pView = nullptr;
    CRect m_rcWindow{0, 0, 0, 0};
    CRect m_rcItem{0, 0, 0, 0};
    int m_nKind = 0;
    int m_bMultiLine = 0;
    unsigned char m_byOvdType = 0;
    CMedItem* m_pMedItem = nullptr;
    COvdItemStr* m_pOvdItem = nullptr;

protected:
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()
};

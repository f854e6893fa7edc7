// The spin control of the number fields: an up-down control whose buddy
// edit (a CNumberEdit, as a rule) holds a number with a fixed count of
// decimals. Ranges and steps are whole numbers scaled by ten to the power of
// the decimals: with 2 decimals, the range 0 to 2250 is 0.00 to 22.50 and a
// step is 0.01.
//
// NumCheck is the one test the pages make before they take a field's
// value: it accepts a number only as it stands. A value beyond the range or
// with more decimals than the field has is refused (the page then shows its
// numbered message), never cut or clamped into something the user did not
// type.
#pragma once

#include "plat/controls.h"
#include "plat/cstring.h"

class CNumberEdit;

// Results of NumCheck.
#define NUMCHECK_BAD 0    // not a number, too many decimals, or beyond the range
#define NUMCHECK_OK 1     // a number within the range
#define NUMCHECK_EMPTY 2  // nothing (or only the suffix) in the field

class CSpinCustomCtrl : public CSpinButtonCtrl {
    DECLARE_DYNAMIC(CSpinCustomCtrl)
public:
    // decimals: the decimals the value starts with (callers pass 0).
    explicit CSpinCustomCtrl(int decimals = 0);

    // The number a step starts from while the field is empty.
    CString m_strDefault;

    using CSpinButtonCtrl::Create;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Decimals of the value; the buddy edit takes the same count.
    void SetDec(int count);
    int GetDec() const { return m_decimals; }
    // The range in scaled whole numbers (low may exceed high: then swapped).
    void SetRange(int low, int high);
    void GetRange(int& low, int& high) const;
    // 1: a step moves by two (double-byte lengths), 0: by one.
    void Set2num(int flag);

    // NUMCHECK_OK, NUMCHECK_EMPTY or NUMCHECK_BAD for the buddy's text.
    int NumCheck() const;
    // The buddy's number, scaled; FALSE when the text is no number with at
    // most the field's decimals (the range is not tested).
    BOOL GetValue(int& value) const;
    // Writes a scaled value into the buddy with the decimals and the
    // buddy's suffix.
    void SetValue(int value);
    // The text of a scaled value ("12.50", "-3").
    CString FormatValue(int value) const;

protected:
    // A click on an arrow: the buddy's number moves one step within the
    // range. The control's own position is not used.
    afx_msg void OnDeltapos(NMHDR* pNMHDR, LRESULT* pResult);
    void PreSubclassWindow() override;
    DECLARE_MESSAGE_MAP()

    // The buddy edit, when it is one of the number edits.
    CNumberEdit* BuddyEdit() const;
    // Parses a text as the field holds it: NUMCHECK_EMPTY, NUMCHECK_BAD, or
    // NUMCHECK_OK with the scaled value.
    int Parse(const CString& text, int& value) const;
    void PassDecimalsToBuddy();

    int m_decimals;
    int m_low = 0;
    int m_high = 100;
    int m_step = 1;
};

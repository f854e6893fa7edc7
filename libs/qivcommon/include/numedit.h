// Edit controls of the property pages and dialogs: numbers with a unit
// suffix, whole numbers, hexadecimal codes and texts with a character rule.
//
// Each class is subclassed onto an edit control of a dialog template (or
// created on its own) and checks what the user types or pastes before the
// edit takes it: a character that would make the text something the field
// cannot hold is refused with a beep, and the text stays as it was. Nothing
// is ever cut to fit: a number with too many digits or decimals is never
// taken in part.
//
// Texts are Shift-JIS; limits count bytes, as the edit control does.
#pragma once

#include "plat/controls.h"
#include "plat/cstring.h"

// A number in a display unit: an optional minus, digits, an optional
// decimal point with decimals, and the unit's suffix ("12.50in"). The
// suffix belongs to the text: callers read it with UNITstrtof, which stops
// at the suffix, and write it with UNITftostr followed by GetUNITStr.
class CNumberEdit : public CEdit {
    DECLARE_DYNAMIC(CNumberEdit)
public:
    CNumberEdit();

    // The unit suffix shown after the number. The suffix "dt" (dots, the
    // internal unit) also refuses a decimal point.
    void AddUnit(LPCTSTR unit);
    const CString& GetUnit() const { return m_unit; }
    // 0 refuses a decimal point, anything else accepts one.
    void OkDec(int flag);
    // Non-zero accepts a leading minus sign.
    void OkMinus(int flag);
    // At most this many digits (those before and after the decimal point
    // together; 0: no limit).
    void Limit(int digits);
    // The decimals the number may have (-1: as many as typed). The spin
    // control whose buddy this edit is sets it from its own decimals.
    void SetDecimals(int count);

    // TRUE when the edit may hold the text while the user types: a number
    // begun or complete, followed by nothing, the suffix or the start of it.
    BOOL IsAcceptable(const CString& text) const;
    // TRUE when decimals may be typed at all.
    BOOL DecimalsAllowed() const;

protected:
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg LRESULT OnPaste(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // The text the edit would hold with 'insert' in place of the selection.
    CString WithInsert(const CString& insert) const;
    // Inserts a pasted or converted text when the rule accepts the result.
    void InsertChecked(const CString& insert);
    // The rule of the text (IsAcceptable without the edit's own limit).
    virtual BOOL IsAcceptableText(const CString& text) const;
    // What a typed or pasted text becomes before it is checked.
    virtual CString ConvertInput(const CString& text) const { return text; }

    CString m_unit;
    bool m_swallowTrail = false;  // the trail byte of a refused double-byte character
    BOOL m_okDec = TRUE;
    BOOL m_okMinus = FALSE;
    int m_digits = 0;
    int m_decimals = -1;
};

// A whole number without sign, decimals or suffix.
class CNumEditInt : public CNumberEdit {
    DECLARE_DYNAMIC(CNumEditInt)
public:
    CNumEditInt();
};

// Hexadecimal digits; small letters typed become capitals.
class CHexNumEdit : public CNumberEdit {
    DECLARE_DYNAMIC(CHexNumEdit)
public:
    CHexNumEdit() = default;

protected:
    BOOL IsAcceptableText(const CString& text) const override;
    CString ConvertInput(const CString& text) const override;
};

// Character rules of CStringEdit::SetCheckChar.
#define STREDIT_CHECK_NONE 0
// Text that code page 932 holds: no control character (a multi-line edit
// keeps its line breaks and tabs) and no byte pair that is no character.
#define STREDIT_CHECK_TEXT 4
// The same without the user-defined area and the vendor rows (lead bytes
// 0x87, 0xED, 0xEE, 0xF0 to 0xFC), which the printers' resident fonts lack.
#define STREDIT_CHECK_PRINTER 6

// Conversions of CStringEdit::SetAutoConvFlg, applied to each typed or
// pasted character before the check.
#define STREDIT_CONV_NONE 0
#define STREDIT_CONV_ASTYPED 4  // kept as typed
// Double-byte digits and letters become single-byte ones.
#define STREDIT_CONV_SINGLE 6
// As 6, and small letters become capitals (the host overlays' code has none).
#define STREDIT_CONV_SINGLEUPPER 7

// A text with a byte limit (CEdit::SetLimitText), a character rule and an
// automatic conversion.
class CStringEdit : public CEdit {
    DECLARE_DYNAMIC(CStringEdit)
public:
    CStringEdit() = default;

    void SetCheckChar(int kind) { m_check = kind; }
    int GetCheckChar() const { return m_check; }
    void SetAutoConvFlg(int kind) { m_conv = kind; }
    int GetAutoConvFlg() const { return m_conv; }

    // The text converted by the conversion kind.
    CString Convert(const CString& text) const;
    // TRUE when every character of the text passes the rule.
    BOOL IsAcceptable(const CString& text) const;

protected:
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg LRESULT OnPaste(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // Puts a typed or pasted text in place of the selection once converted
    // and checked; a refused one beeps and changes nothing.
    void Insert(const CString& typed);

    int m_check = STREDIT_CHECK_NONE;
    int m_conv = STREDIT_CONV_NONE;
    int m_lead = 0;  // the lead byte of a double-byte character being typed
};

namespace qivcommon {
// The text of the clipboard (Shift-JIS), empty when it holds none.
CString ClipboardText(HWND owner);
}  // namespace qivcommon

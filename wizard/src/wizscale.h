// What the detail pages of the form types share: scaled values (a length in
// the display unit times 10 to the power of the unit's decimals, as the
// pages' spins hold it), their refusals and the parts they switch.
#pragma once

#include <cmath>

#include "cmnmessage.h"
#include "cmnunit.h"
#include "mngwizitem.h"
#include "plat/dialog.h"

namespace qivwizard {

inline double Scale(CMngWizItem& mng) { return std::pow(10.0, mng.GetUnitDec()); }

// The scaled value of a length (1/720 inch), its integer part.
inline int Truncated(CMngWizItem& mng, int lp) { return static_cast<int>(mng.wizLPtoUNIT(lp) * Scale(mng)); }

// The scaled value of a length, halves rounded up.
inline int Rounded(CMngWizItem& mng, int lp) {
    const double x = mng.wizLPtoUNIT(lp) * Scale(mng);
    return static_cast<int>(std::floor((x * 10 + 5) / 10));
}

// The scaled value of a typed text, rounded.
inline int ScaledText(CMngWizItem& mng, const CString& text) {
    const double x = UNITstrtof(text) * Scale(mng);
    return static_cast<int>(std::floor(x + 0.5));
}

// A scaled value as the pages show it.
inline CString ScaledString(CMngWizItem& mng, int scaled) {
    return UNITftostr(mng.m_nUnit, static_cast<float>(scaled / Scale(mng)));
}

// Reduced to a whole line at 6 lines per inch.
inline int SnapToLine(int lp) { return lp - lp % 120; }

inline int Clamp(int value, int low, int high) { return value < low ? low : (value > high ? high : value); }

// A count as its edit holds it (the spin's buddy: the position the user sees).
inline int EditInt(CWnd* page, int id) {
    CString text;
    page->GetDlgItemText(id, text);
    return atoi(text);
}

// Whether control `id` of a page has the focus.
inline bool HasFocus(CWnd* page, int id) {
    CWnd* control = page->GetDlgItem(id);
    CWnd* focus = CWnd::GetFocus();
    return control != nullptr && focus != nullptr && focus->m_hWnd == control->m_hWnd;
}

// Shows message `number`, puts the focus into the field and selects its text.
inline void Refuse(CDialog* page, UINT number, int argument, int field) {
    frMessageBox(number, argument);
    if (CWnd* edit = page->GetDlgItem(field)) {
        page->GotoDlgCtrl(edit);
        page->SendDlgItemMessage(field, EM_SETSEL, 0, -1);
    }
}

// The group at a position of the state's list (null when there is none).
inline CWizGroup* GroupAt(CMngWizItem& mng, int index) {
    POSITION pos = mng.m_GroupList.FindIndex(index);
    return pos != nullptr ? mng.m_GroupList.GetAt(pos) : nullptr;
}

// Switches a part (the group at `index`) on or off; true when it changed,
// which changes the groups the assignment page shows.
inline bool SetPart(CMngWizItem& mng, int index, bool on) {
    CWizGroup* group = GroupAt(mng, index);
    if (group == nullptr || (group->GetEnable() != 0) == on) return false;
    mng.m_bGroupChanged = 1;
    group->SetEnable(on ? 1 : 0);
    return true;
}

}  // namespace qivwizard

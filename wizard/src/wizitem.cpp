// Wizard groups and items.
#include "wizitem.h"

#include "wizitemdlg.h"
#include "wizres.h"
#include "wizstrings.h"

// Models the wizard's groups and items and lets each item edit itself in a modal dialog. Every
// PropertyDlg follows the same path: take the item's own name out of the two name lists, fill a
// dialog from the members, run it, and copy the values back only on IDOK. The shared steps sit in
// RunItemDialog and RunFrameDialog, and the overrides add what is special to their kind. The name
// lists belong to the caller and stay changed even when the dialog is cancelled.
IMPLEMENT_DYNAMIC(CWizGroup, CObject)
IMPLEMENT_DYNAMIC(CWizItem, CObject)
IMPLEMENT_DYNAMIC(CWizItemNum, CWizItem)
IMPLEMENT_DYNAMIC(CWizItemRC, CWizItem)
IMPLEMENT_DYNAMIC(CWizItemMedia, CWizItem)
IMPLEMENT_DYNAMIC(CWizItemBar, CWizItem)
IMPLEMENT_DYNAMIC(CWizItemRec, CWizItem)

using qivwizard::WizString;

// --- CWizGroup --------------------------------------------------------------------------------

CWizGroup::CWizGroup(const char* name, int repeat) : m_bRepeat(repeat) {
    // A null name leaves m_strName empty.
    if (name != nullptr) m_strName = name;
}

// The destructor calls into each listed item, so the items must still be alive when their group is
// destroyed.
CWizGroup::~CWizGroup() { RemoveAllItem(); }

// Disabling a group deselects its items; enabling it again does not bring the selection back.
void CWizGroup::SetEnable(int enable) {
    m_bEnable = enable;
    if (!enable) RemoveAllItem();
}

void CWizGroup::RemoveAllItem() {
    // Items are only deselected here; this loop neither unlinks nor deletes them. GetNext moves
    // pos on before SetSelect runs.
    for (POSITION pos = m_ItemList.GetHeadPosition(); pos != nullptr;) m_ItemList.GetNext(pos)->SetSelect(0);
}

// --- CWizItem ------------------------------------------------------------------------------------

CWizItem::~CWizItem() = default;

CString CWizItem::GetLengthStr() {
    CString text;
    text.Format("%d", m_nLength);
    return text;
}

// WIZKIND_TEXT and WIZKIND_JTEXT have no case and give an empty string; CWizItem::PropertyDlg sets
// the text for those two itself.
CString CWizItem::GetKindStr() {
    switch (m_nKind) {
    case WIZKIND_NUMERIC: return WizString(IDS_WIZ_KINDSTR_NUMERIC);
    case WIZKIND_MTEXT: return WizString(m_bTextBox ? IDS_WIZ_KINDSTR_RECTTEXT : IDS_WIZ_KINDSTR_TEXT);
    case WIZKIND_MEDIA: return WizString(IDS_WIZ_KINDSTR_MEDIA);
    case WIZKIND_BARCODE: return WizString(IDS_WIZ_KINDSTR_BARCODE);
    case WIZKIND_OCRB: return WizString(IDS_WIZ_KINDSTR_OCRB);
    case WIZKIND_RADIO: return WizString(IDS_WIZ_KINDSTR_RADIO);
    case WIZKIND_CHECK: return WizString(IDS_WIZ_KINDSTR_CHECK);
    default: return CString();
    }
}

// Without this, confirming a dialog with the name unchanged would be refused as a duplicate of
// itself. Just one entry is removed, so a second item of the same name is still found.
void CWizItem::RemoveOwnName(CStringList& names) const {
    if (POSITION pos = names.Find(m_strName); pos != nullptr) names.RemoveAt(pos);
}

namespace {

// Fills dialog 424 with what every item passes and runs it.
BOOL RunItemDialog(CWizItem& item, CDlgWizItemProp& dlg, CStringList& names1, CStringList& names2) {
    dlg.m_pNames1 = &names1;
    dlg.m_pNames2 = &names2;
    dlg.m_strName = item.GetName();
    dlg.m_nLength = item.GetLength();
    // Cancelling returns before anything is written, so the item keeps its old name and length.
    if (dlg.DoModal() != IDOK) return FALSE;
    item.SetName(dlg.m_strName);
    // Selection items have no length field, so theirs is left alone. For the others OnOK has
    // checked the range, at most 256 here, which fits a short.
    if (!dlg.m_bSelect) item.SetLength(static_cast<short>(dlg.m_nLength));
    return TRUE;
}

}  // namespace

BOOL CWizItem::PropertyDlg(CStringList& names1, CStringList& names2) {
    RemoveOwnName(names1);
    RemoveOwnName(names2);
    CDlgWizItemProp dlg;
    // Replaces the dialog's default maximum of 18, which numeric items keep.
    dlg.m_nMaxLength = 256;
    switch (m_nKind) {
    case WIZKIND_TEXT: dlg.m_strKind = WizString(IDS_WIZ_KIND_TEXT); break;
    case WIZKIND_JTEXT:
        // The flag makes the dialog insist on an even length, which is why the minimum is 2 rather
        // than 1.
        dlg.m_bJapanese = 1;
        dlg.m_nMinLength = 2;
        dlg.m_strKind = WizString(IDS_WIZ_KIND_JTEXT);
        break;
    default: dlg.m_strKind = GetKindStr(); break;
    }
    return RunItemDialog(*this, dlg, names1, names2);
}

CString CWizItemNum::GetUnder0Str() const {
    CString text;
    text.Format("%d", m_nUnder0);
    return text;
}

BOOL CWizItemNum::PropertyDlg(CStringList& names1, CStringList& names2) {
    RemoveOwnName(names1);
    RemoveOwnName(names2);
    CDlgWizItemProp dlg;
    dlg.m_bNumeric = 1;
    dlg.m_strKind = WizString(IDS_WIZ_KIND_NUMERIC);
    dlg.m_nUnder0 = m_nUnder0;
    if (!RunItemDialog(*this, dlg, names1, names2)) return FALSE;
    // The dialog accepts 0 up to its maximum of 18 and no more than the length, so the narrowing
    // loses nothing.
    m_nUnder0 = static_cast<unsigned char>(dlg.m_nUnder0);
    return TRUE;
}

BOOL CWizItemRC::PropertyDlg(CStringList& names1, CStringList& names2) {
    RemoveOwnName(names1);
    RemoveOwnName(names2);
    CDlgWizItemProp dlg;
    // Must be set before the dialog runs: it swaps the length field for the selection text and
    // keeps RunItemDialog from storing a length.
    dlg.m_bSelect = 1;
    dlg.m_strKind = GetKindStr();
    dlg.m_strSelectInfo = m_strSelectInfo;
    if (!RunItemDialog(*this, dlg, names1, names2)) return FALSE;
    m_strSelectInfo = dlg.m_strSelectInfo;
    return TRUE;
}

namespace {

// The frame is passed by reference to the caller's member and is replaced only on IDOK, when the
// dialog has limited it to 1 to 20 wide and 1 to 12 high.
BOOL RunFrameDialog(CWizItem& item, CSize& frame, CStringList& names1, CStringList& names2) {
    CDlgWizFrameProp dlg;
    dlg.m_pNames1 = &names1;
    dlg.m_pNames2 = &names2;
    dlg.m_strName = item.GetName();
    dlg.m_nWidth = frame.cx;
    dlg.m_nHeight = frame.cy;
    if (dlg.DoModal() != IDOK) return FALSE;
    item.SetName(dlg.m_strName);
    frame = CSize(dlg.m_nWidth, dlg.m_nHeight);
    return TRUE;
}

}  // namespace

BOOL CWizItemMedia::PropertyDlg(CStringList& names1, CStringList& names2) {
    RemoveOwnName(names1);
    RemoveOwnName(names2);
    return RunFrameDialog(*this, m_Frame, names1, names2);
}

BOOL CWizItemBar::PropertyDlg(CStringList& names1, CStringList& names2) {
    RemoveOwnName(names1);
    RemoveOwnName(names2);
    return RunFrameDialog(*this, m_Frame, names1, names2);
}

// --- CWizItemRec ------------------------------------------------------------------------------

CString CWizItemRec::GetUnder0Str() const {
    CString text;
    text.Format("%d", m_nUnder0);
    return text;
}

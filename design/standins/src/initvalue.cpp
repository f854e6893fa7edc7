// Stand-in of the initial-value store's dialog runners: one small dialog
// for all of them, so the shell's commands can be driven through the modal
// seam and their copies into the documents seen.
#include "initvalue.h"

#include "plat/dialog.h"
#include "shellres.h"

namespace {
const char kInitSection[] = "Initial Value\\";
}

BOOL CInitValue::RunDialog(const CString& section) {
    CDialog dialog(IDD_INITVALUE_STANDIN);
    if (dialog.DoModal() != IDOK) return FALSE;
    m_RegData.SetData(section + "\\Changed", ++m_nChanges);
    return TRUE;
}

CString CInitValue::OvdSection(const char* name) const {
    CString section = kInitSection;
    if (m_nOvdType != 0) section += "QOV2-5\\";
    return section + name;
}

BOOL CInitValue::OnInitMedDes() { return RunDialog(CString(kInitSection) + "MedDes"); }
BOOL CInitValue::OnInitItem() { return RunDialog(CString(kInitSection) + "Item"); }
BOOL CInitValue::OnInitFloatLine() { return RunDialog(CString(kInitSection) + "Float Line"); }
BOOL CInitValue::OnInitGraph() { return RunDialog(OvdSection("OverLay")); }
BOOL CInitValue::OnInitOvdString() { return RunDialog(OvdSection("OverLay String")); }
BOOL CInitValue::OnInitPartition() { return RunDialog(CString(kInitSection) + "Partition"); }
BOOL CInitValue::OnInitGrid() { return RunDialog(CString(kInitSection) + "Grid"); }
BOOL CInitValue::OnInitItemColor() { return RunDialog(CString(kInitSection) + "Item Color"); }
BOOL CInitValue::OnInitOvdColor() { return RunDialog(CString(kInitSection) + "OverLay Color"); }

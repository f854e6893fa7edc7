// The form document: the insert tools, their categories, the frame codes of
// the frame tools and the status-bar prompt of the current tool.
#include <array>

#include "cmnmessage.h"
#include "dochost.h"
#include "kladedoc.h"
#include "plat/frame.h"
#include "plat/winapp.h"

namespace {

struct ToolCommand {
    UINT id;
    int kind;
};

// Every insert-tool command with the tool it chooses; 10 and 17 have two.
constexpr std::array<ToolCommand, 43> kToolCommands = {{
    {32780, 1},  {32782, 2},  {32781, 3},  {32783, 4},  {32784, 5},  {32785, 6},  {32786, 7},  {32787, 8},
    {32788, 9},  {32790, 10}, {32789, 10}, {32791, 11}, {32931, 12}, {32932, 13}, {32792, 14}, {32793, 15},
    {32794, 16}, {32795, 17}, {32796, 17}, {32843, 18}, {32844, 19}, {32880, 20}, {32883, 21}, {32881, 22},
    {32882, 23}, {32887, 24}, {32886, 25}, {32884, 26}, {32885, 27}, {32799, 28}, {32902, 29}, {32801, 30},
    {32800, 31}, {32802, 32}, {32861, 33}, {32862, 34}, {32865, 35}, {32863, 36}, {32864, 37}, {32869, 38},
    {32868, 39}, {32866, 40}, {32867, 41},
}};

// The ids that have a handler but no menu entry or button: never checked.
constexpr std::array<UINT, 6> kHiddenTools = {32780, 32788, 32789, 32792, 32794, 32796};

struct ToolPrompt {
    int kind;
    UINT text;
};

// The status prompt of each tool (common-library strings).
constexpr std::array<ToolPrompt, 42> kToolPrompts = {{
    {1, 426},  {2, 427},  {3, 428},  {4, 429},  {5, 429},  {6, 430},  {7, 431},  {8, 432},  {9, 448},
    {10, 449}, {11, 460}, {12, 675}, {13, 676}, {14, 461}, {15, 462}, {16, 463}, {17, 464}, {18, 450},
    {19, 451}, {20, 452}, {21, 453}, {22, 454}, {23, 455}, {24, 456}, {25, 457}, {26, 458}, {27, 459},
    {28, 434}, {29, 465}, {30, 436}, {31, 437}, {32, 438}, {33, 433}, {34, 439}, {35, 440}, {36, 441},
    {37, 442}, {38, 443}, {39, 444}, {40, 445}, {41, 446}, {44, 447},
}};

struct FrameRow {
    BYTE code;
    int ovdKind;
    int partKind;
};

// The frame code (high nibble the first open side: 1 top, 2 right, 3
// bottom, 4 left; low nibble the second: 2 right, 4 left) of each frame
// tool, searched in this order.
constexpr std::array<FrameRow, 9> kFrameRows = {{
    {0x10, 34, 20},
    {0x20, 36, 22},
    {0x40, 35, 21},
    {0x30, 37, 23},
    {0x14, 38, 24},
    {0x34, 39, 25},
    {0x12, 40, 26},
    {0x32, 41, 27},
    {0x00, 33, 19},
}};

}  // namespace

int CKladeDoc::GetToolKind(UINT id) {
    for (const ToolCommand& c : kToolCommands)
        if (c.id == id) return c.kind;
    return 0;
}

void CKladeDoc::SetTool(int tool) {
    m_nTool = tool == 45 ? 0 : tool;
    UpdateToolBars();
    UpdateStatusText();
    m_pPendingRect = nullptr;
}

int CKladeDoc::GetToolCategory() const {
    int t = m_nTool;
    if ((t >= 1 && t <= 3) || (t >= 7 && t <= 13)) return 100;
    if (t >= 14 && t <= 17) return 101;
    if (t >= 4 && t <= 6) return 102;
    if (t >= 18 && t <= 27) return 103;
    if (t >= 28 && t <= 43) return 104;
    return t;
}

void CKladeDoc::ConvFrameKind(BOOL toCode, BYTE* code, int* kind, BOOL partition) {
    for (const FrameRow& row : kFrameRows) {
        const int rowKind = partition ? row.partKind : row.ovdKind;
        if (toCode ? rowKind == *kind : row.code == *code) {
            if (toCode)
                *code = row.code;
            else
                *kind = rowKind;
            return;
        }
    }
}

CString CKladeDoc::GetStatusPromptText() {
    CKladeDocHost* host = GetKladeDocHost();
    CString idle;
    idle.LoadString(AFX_IDS_IDLEMESSAGE);
    if (host && host->IsStatusBarBlank()) return idle;
    for (const ToolPrompt& p : kToolPrompts)
        if (p.kind == m_nTool) return MyLoadCString(p.text);
    if (m_MedMng.GetEditMode() == 3 && IsMedDoc()) {
        CPosMng* pos = m_MedMng.GetPosMng();
        if (pos->GetErrCode(POSMODE_CURRENT) != 0) return MyLoadCString(561);
        CString text;
        text.Format(MyLoadString(560), pos->GetCurrentPage(POSMODE_CURRENT),
                    pos->GetMaxPage(POSMODE_CURRENT));
        return text;
    }
    return idle;
}

void CKladeDoc::UpdateStatusText() {
    CString text = GetStatusPromptText();
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE, reinterpret_cast<LPARAM>(LPCTSTR(text)));
}

// A second press of the current tool's command releases it; any other tool
// starts from an empty selection.
void CKladeDoc::OnInsertTool(UINT nID) {
    const int kind = GetToolKind(nID);
    if (m_nTool == kind) {
        SetTool(0);
        return;
    }
    ResetEditState(2);
    SetTool(kind);
}

void CKladeDoc::OnUpdateInsertTool(CCmdUI* pCmdUI) {
    const UINT id = pCmdUI->m_nID;
    const int kind = GetToolKind(id);
    const BOOL preview = m_MedMng.GetEditMode() == 3;
    BOOL enable = !m_bInPreview;
    if (kind >= 1 && kind <= 17)
        enable = enable && !preview;
    else if ((kind >= 18 && kind <= 27))
        enable = enable && !preview && IsPartitionLineShow();
    else if (kind >= 28 && kind <= 41)
        enable = enable && IsOverlayShow();
    if (kind == 29) enable = enable && m_OvdMng.GetOvdType() == 0;
    if (kind == 32) enable = enable && m_OvdMng.GetOvdType() != 2 && m_OvdMng.GetOvdType() != 3;
    pCmdUI->Enable(enable);
    BOOL check = m_nTool == kind && (enable || kind > 17);
    for (UINT hidden : kHiddenTools)
        if (hidden == id) check = FALSE;
    pCmdUI->SetCheck(check ? 1 : 0);
}

// Stand-in of the form document: scripted status words and an empty work file.
#include "kladedoc.h"

#include "toolbars.h"

#include "kladeapp.h"
#include "plat/file.h"
#include "plat/kernel.h"

// Plays the form document from a script: the new, open and save steps write a scripted status word
// into the application and succeed or fail as told. The script is copied when a document is
// constructed, so it has to be filled in beforehand. Toolbar and format commands are logged in
// arrival order, and two of the refresh commands also push the document's values into the bars.
// The placement helpers use positions that are indexes plus one, which leaves null free to mean
// none.
IMPLEMENT_DYNCREATE(CKladeDoc, CDocument)
IMPLEMENT_DYNCREATE(CKlOvdDoc, CKladeDoc)

BEGIN_MESSAGE_MAP(CKladeDoc, CDocument)
    ON_COMMAND_RANGE(229, 232, OnToolBarRefresh)
    ON_COMMAND_RANGE(221, 227, OnFormatCommand)
    ON_COMMAND_RANGE(32856, 32857, OnFormatCommand)
    ON_COMMAND_RANGE(32860, 32860, OnFormatCommand)
    ON_COMMAND_RANGE(32908, 32908, OnFormatCommand)
    ON_UPDATE_COMMAND_UI(32876, OnUpdateHatch)
END_MESSAGE_MAP()

void CKladeDoc::OnToolBarRefresh(UINT nID) {
    m_refreshes.push_back(nID);
    CKladeApp* app = static_cast<CKladeApp*>(AfxGetApp());
    CklToolBar* bars = app ? app->GetToolBarSet() : nullptr;
    if (nID == 231 && bars && bars->m_pStandardBar) {
        bars->m_pStandardBar->SetZoom(m_nZoom);
        bars->m_pStandardBar->SetPreview(m_bInPreview);
    }
    if (nID == 232 && bars && bars->m_pFmtBar) {
        CFormatToolBar* fmt = bars->m_pFmtBar;
        fmt->SetFontText(m_strFontFace);
        fmt->SetFontSize(m_wFontSize);
        fmt->SetFontStyle(m_bBold, FALSE, FALSE, FALSE);
        fmt->SetLineWidth(m_nLineWidth);
        fmt->SetColorButton(m_crItem[0], m_crItem[1]);
        fmt->SetColorButton2(m_crGraphic[0], m_crGraphic[1]);
        fmt->SetPreview(m_bInPreview);
    }
}

void CKladeDoc::OnFormatCommand(UINT nID) { m_formatCommands.push_back(nID); }

namespace {

CKladeApp* App() { return static_cast<CKladeApp*>(AfxGetApp()); }

// Sets the status word when the script names one.
void Leave(const std::optional<UINT>& state) {
    // An empty optional leaves the current word alone, while a scripted 0 is still written: the
    // test is for presence, not value.
    if (state && App()) App()->SetSaveState(*state);
}

}  // namespace

void CManageMedItm::CollectFontFace(CStringList& faces) const {
    for (POSITION pos = m_fontFaces.GetHeadPosition(); pos;) faces.AddTail(m_fontFaces.GetNext(pos));
}

void CManageOvdItm::CollectFontFace(CStringList& faces) const {
    for (POSITION pos = m_fontFaces.GetHeadPosition(); pos;) faces.AddTail(m_fontFaces.GetNext(pos));
}

POSITION CPosMng::Find(int y, int block, int, BYTE) const {
    // Block -1 stands for the current block. Top and bottom both count as inside, so where two
    // entries share an edge the one listed first wins.
    if (block == -1) block = m_nCurrentBlock;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const CPosOutInfo& e = m_entries[i];
        if ((e.m_nBlock == -2 || e.m_nBlock == block) && e.m_rcBlock.top <= y && y <= e.m_rcBlock.bottom)
            return PosOf(i);
    }
    return nullptr;
}

void CPosMng::GetOutInfoNext(POSITION& pos, CPosOutInfo& info, int page, BYTE mode) const {
    if (!GetOutInfo(pos, info, mode)) {
        pos = nullptr;
        return;
    }
    (void)page;
    // A position's number is already the index of the following entry. With three entries,
    // position 1 fills info from entry 0 and moves on to 2; position 3 fills it from entry 2 and
    // becomes null.
    size_t next = reinterpret_cast<size_t>(pos);
    pos = next < m_entries.size() ? PosOf(next) : nullptr;
}

int CPosMng::GetOutInfo(POSITION pos, CPosOutInfo& info, BYTE) const {
    size_t at = reinterpret_cast<size_t>(pos);
    if (at == 0 || at > m_entries.size()) return 0;
    info = m_entries[at - 1];
    return 1;
}

int CBlockInfo::GetBlockStart(int index) const {
    return index >= 0 && index < GetBlockCnt() ? m_starts[static_cast<size_t>(index)] : -1;
}

int CBlockInfo::GetBlockWidth(int index, int totalWidth) const {
    if (index < 0 || index >= GetBlockCnt()) return -1;
    // The last block has no following start to measure to, so it takes the rest. Starts 0, 300 and
    // 700 in a total of 1000 give 300, 400 and 300.
    if (index == GetBlockCnt() - 1) return totalWidth - m_starts[static_cast<size_t>(index)];
    return m_starts[static_cast<size_t>(index) + 1] - m_starts[static_cast<size_t>(index)];
}

POSITION CManageMedItm::SearchGroupEdge(CPoint pt, int zoom) const {
    if (pt.y < 0) return nullptr;
    if (zoom <= 0) zoom = 100;
    POSITION pos = m_PosMng.Find(pt.y, -1, -1, 128);
    CPosOutInfo info;
    if (!m_PosMng.GetOutInfo(pos, info, 128)) return nullptr;
    // Find returns only an entry whose bottom is not above y, so the distance is never negative.
    // The reach shrinks with the zoom: under 18 units at 100, under 9 at 200.
    return info.GetBlockRect().bottom - pt.y < 1800 / zoom ? pos : nullptr;
}

void CUndoMng::Trim(int keep) {
    // The oldest records go first, so the newest 'keep' stay.
    auto trim = [keep](std::vector<int>& list) {
        // A negative keep leaves the list whole. Five records with keep 2 lose the first three.
        if (keep >= 0 && list.size() > static_cast<size_t>(keep)) list.erase(list.begin(), list.end() - keep);
    };
    trim(m_records);
    trim(m_redo);
}

CKladeDoc::Script& CKladeDoc::NextScript() {
    static Script script;
    return script;
}

CKladeDoc::CKladeDoc() : m_script(NextScript()) { m_bElectronicForm = m_script.electronicForm; }

CKladeDoc::~CKladeDoc() = default;

BOOL CKladeDoc::OnNewDocument() {
    if (!CDocument::OnNewDocument()) return FALSE;
    CStartRequest* request = App() ? App()->m_pStartRequest : nullptr;
    if (request && request->IsRequested() && request->GetKind() == 0) m_bRequestedOvd = TRUE;
    // The new form's empty work file in the private temporary folder.
    char folder[MAX_PATH] = {};
    char path[MAX_PATH] = {};
    // GetTempFileNameA with 0 creates the file itself, so the rename below has an empty file to
    // move.
    if (GetTempPathA(MAX_PATH, folder) != 0 && GetTempFileNameA(folder, "frm", 0, path) != 0) {
        CString work = path;
        CString pmd = work + ".pmd";
        MoveFileA(work, pmd);
        if (App()) App()->SetWorkFile(pmd);
    }
    Leave(m_script.newState);
    return m_script.failNew ? FALSE : TRUE;
}

BOOL CKladeDoc::OnOpenDocument(LPCTSTR lpszPathName) {
    (void)lpszPathName;
    DeleteContents();
    SetModifiedFlag(FALSE);
    Leave(m_script.openState);
    return m_script.failOpen ? FALSE : TRUE;
}

BOOL CKladeDoc::OnSaveDocument(LPCTSTR lpszPathName) {
    (void)lpszPathName;
    // The stand-in writes nothing; the status word tells what a save would have left.
    Leave(m_script.saveState);
    SetModifiedFlag(FALSE);
    // Bit 2 of the scripted word decides: 3 returns FALSE, 1 returns TRUE, and with no scripted
    // word the save succeeds.
    return m_script.saveState && (*m_script.saveState & 2) ? FALSE : TRUE;
}

void CKladeDoc::OnCloseDocument() { CDocument::OnCloseDocument(); }

BOOL CKladeDoc::SaveModified() { return CDocument::SaveModified(); }

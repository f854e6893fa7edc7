// The underlay image commands: its settings, and its conversion into
// overlay objects, which go into the form's overlay through the overlay
// merge. The converted file is temporary and removed in every case.
#include "draftimage.h"
#include "cmnmessage.h"
#include "kladedoc.h"
#include "plat/file.h"
#include "plat/view.h"
#include "plat/winapp.h"
#include "plat/wnd.h"

void CKladeDoc::OnDraftImage() {
    if (m_DraftImage.PropertyDlg(GetUnitCode())) UpdateAllViews(nullptr, HINT_ALL, nullptr);
}

int CKladeDoc::TakeConvertedOverlay(const CString& path) {
    BringMainToFront();
    const int merged = OvdFileProperty(path.c_str(), TRUE);
    if (!merged) frMessageBox(119, 0);
    TRY { CFile::Remove(path.c_str()); }
    CATCH(CFileException, e) { (void)e; }
    END_CATCH
    return merged;
}

void CKladeDoc::OnDraftImageToOvd() {
    POSITION pos = GetFirstViewPosition();
    CView* view = pos ? GetNextView(pos) : nullptr;
    if (view == nullptr) return;
    unsigned short shade = 0, radius = 0;
    int showScreen = 0, convertText = 0;
    if (m_DraftImage.MessageOvlgen(m_OvdMng.GetOvdType(), &shade, &radius, &showScreen, &convertText) != 1)
        return;
    BeginWaitCursor();
    CString path;
    if (m_DraftImage.CreateImageFile(path, view, shade, radius, showScreen, convertText))
        TakeConvertedOverlay(path);
    else
        BringMainToFront();
    EndWaitCursor();
}

void CKladeDoc::OnUpdateDraftImageToOvd(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_DraftImage.GetBitmap() != nullptr);
}

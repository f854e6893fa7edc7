// CRecentFileList: the recent files of the profile and their menu items.
#include <string>

#include "framework_internal.h"
#include "plat/doc.h"
#include "plat/kernel.h"
#include "plat/menu.h"
#include "plat/winapp.h"

CRecentFileList::CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize,
                                 int nMaxDispLen)
    : m_nStart(nStart),
      m_strSectionName(lpszSection ? lpszSection : ""),
      m_strEntryFormat(lpszEntryFormat ? lpszEntryFormat : "File%d"),
      m_nMaxDisplayLength(nMaxDispLen),
      m_nSize(nSize < 0 ? 0 : nSize) {
    m_arrNames.SetSize(m_nSize);
}

void CRecentFileList::Add(LPCTSTR lpszPathName) {
    if (!lpszPathName || !*lpszPathName || m_nSize == 0) return;
    CString path = lpszPathName;
    // The same file further down moves up; otherwise the last entry drops out.
    int found = m_nSize - 1;
    for (int i = 0; i < m_nSize; ++i) {
        if (m_arrNames[i].CompareNoCase(path) == 0) {
            found = i;
            break;
        }
    }
    for (int i = found; i > 0; --i) m_arrNames[i] = m_arrNames[i - 1];
    m_arrNames[0] = path;
}

void CRecentFileList::Remove(int nIndex) {
    if (nIndex < 0 || nIndex >= m_nSize) return;
    for (int i = nIndex; i < m_nSize - 1; ++i) m_arrNames[i] = m_arrNames[i + 1];
    m_arrNames[m_nSize - 1].Empty();
}

void CRecentFileList::ReadList() {
    CWinApp* app = AfxGetApp();
    if (!app) return;
    for (int i = 0; i < m_nSize; ++i) {
        CString entry;
        entry.Format(m_strEntryFormat, i + 1);
        m_arrNames[i] = app->GetProfileString(m_strSectionName, entry, "");
    }
}

void CRecentFileList::WriteList() {
    CWinApp* app = AfxGetApp();
    if (!app) return;
    // The section is written anew, so entries of a longer earlier list go.
    app->WriteProfileString(m_strSectionName, nullptr, nullptr);
    for (int i = 0; i < m_nSize; ++i) {
        if (m_arrNames[i].IsEmpty()) continue;
        CString entry;
        entry.Format(m_strEntryFormat, i + 1);
        app->WriteProfileString(m_strSectionName, entry, m_arrNames[i]);
    }
}

BOOL CRecentFileList::GetDisplayName(CString& strName, int nIndex, LPCTSTR lpszCurDir, int nCurDir,
                                     BOOL bAtLeastName) const {
    (void)bAtLeastName;
    strName.Empty();
    if (nIndex < 0 || nIndex >= m_nSize || m_arrNames[nIndex].IsEmpty()) return FALSE;
    const CString& path = m_arrNames[nIndex];
    // A file of the current folder shows without the folder; a long path as its name.
    if (lpszCurDir && nCurDir > 0 && path.GetLength() > nCurDir &&
        path.Left(nCurDir).CompareNoCase(lpszCurDir) == 0 && (path[nCurDir] == '\\' || path[nCurDir] == '/')) {
        strName = path.Mid(nCurDir + 1);
    } else if (m_nMaxDisplayLength > 0 && path.GetLength() > m_nMaxDisplayLength) {
        strName = plat::framework::FileNamePart(path);
    } else {
        strName = path;
    }
    // The menu shows the path as a user writes it; the list keeps its bytes.
    strName = plat::ShownPath(static_cast<LPCTSTR>(strName)).c_str();
    return TRUE;
}

void CRecentFileList::UpdateMenu(CCmdUI* pCmdUI) {
    CMenu* menu = pCmdUI->m_pMenu;
    if (m_strOriginal.IsEmpty() && menu) menu->GetMenuString(pCmdUI->m_nID, m_strOriginal, MF_BYCOMMAND);
    if (m_nSize == 0 || m_arrNames[0].IsEmpty()) {
        // No recent file: the placeholder item, disabled; entries shown before go.
        if (menu)
            for (int i = 1; i < m_nSize; ++i) menu->DeleteMenu(pCmdUI->m_nID + static_cast<UINT>(i), MF_BYCOMMAND);
        if (menu) pCmdUI->m_nIndexMax = menu->GetMenuItemCount();
        if (!m_strOriginal.IsEmpty()) pCmdUI->SetText(m_strOriginal);
        pCmdUI->Enable(FALSE);
        return;
    }
    if (!menu) return;
    for (int i = 0; i < m_nSize; ++i) menu->DeleteMenu(pCmdUI->m_nID + static_cast<UINT>(i), MF_BYCOMMAND);
    int inserted = 0;
    for (int i = 0; i < m_nSize; ++i) {
        CString name;
        if (!GetDisplayName(name, i, nullptr, 0)) break;
        name.Replace("&", "&&");
        CString text;
        text.Format("&%d %s", (i + 1) % 10, static_cast<LPCTSTR>(name));
        menu->InsertMenu(pCmdUI->m_nIndex + static_cast<UINT>(i), MF_STRING | MF_BYPOSITION,
                         pCmdUI->m_nID + static_cast<UINT>(i), text);
        ++inserted;
    }
    // The update loop goes on after the items put in here.
    pCmdUI->m_nIndex += static_cast<UINT>(inserted - 1);
    pCmdUI->m_nIndexMax = menu->GetMenuItemCount();
    pCmdUI->m_bEnableChanged = TRUE;
}

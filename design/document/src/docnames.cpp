// Save names and overlay file names: the path limit, the double extensions
// of the two definition types, the name checks of the common library and
// the overlay path that belongs to a save.
#include "cmnmessage.h"
#include "cmnpath.h"
#include "kladedoc.h"
#include "plat/file.h"
#include "plat/registry.h"

namespace {

BOOL EndsWith(const CString& text, LPCTSTR tail) {
    const int n = static_cast<int>(strlen(tail));
    return text.GetLength() >= n && text.Right(n).CompareNoCase(tail) == 0;
}

CString WithoutOvd(const CString& name) {
    return EndsWith(name, ".ovd") ? name.Left(name.GetLength() - 4) : name;
}

BOOL ClassRegistered(LPCTSTR ext) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CLASSES_ROOT, ext, 0, KEY_READ, &key) != ERROR_SUCCESS) return FALSE;
    RegCloseKey(key);
    return TRUE;
}

}  // namespace

// At most 258 bytes (Shift-JIS) with a three-character extension, else 254,
// leaving room for one to be appended.
BOOL CKladeDoc::IsPathTooLong(LPCTSTR path) {
    const CString text = path;
    const int dot = text.ReverseFind('.');
    const BOOL threeChars = dot >= 0 && text.GetLength() - dot - 1 == 3;
    return text.GetLength() > (threeChars ? 258 : 254);
}

BOOL CKladeDoc::CheckSaveName(LPCTSTR lpszPathName, CString& overlayPath) {
    const CString ext = GetDefaultExt();
    if (IsPathTooLong(lpszPathName)) {
        frMessageBox(203, 0);
        return FALSE;
    }
    CString name = GetFileName(lpszPathName);
    const CString folder = MakePmdPath(lpszPathName);
    // A definition saved with both extensions is judged by the inner one
    // while the outer type is not registered.
    if (name.GetLength() > 8) {
        const CString inner = name.Left(name.GetLength() - 4);
        if ((EndsWith(name, ".pxd") && !ClassRegistered(".pmd") && EndsWith(inner, ".pmd")) ||
            (EndsWith(name, ".pmd") && !ClassRegistered(".pxd") && EndsWith(inner, ".pxd")))
            name = inner;
    }
    switch (DscNameChk(name)) {
    case NAMECHK_BAD_CHAR: frMessageBox(202, 0); return FALSE;
    case NAMECHK_TOO_LONG: frMessageBox(203, 0); return FALSE;
    default: break;
    }
    if (!EndsWith(name, ext)) {
        const int kind = DscExtChk(ext);
        if (kind == DSCEXT_PMD) frMessageBox(211, 0);
        if (kind == DSCEXT_PXD) frMessageBox(213, 0);
        return FALSE;
    }
    const CString saveName = StripKnownExt(lpszPathName);
    CString title = GetTitle();
    if (EndsWith(title, ext)) title = title.Left(title.ReverseFind('.'));
    const BOOL sameName = (saveName + ext).CompareNoCase(title + ext) == 0;
    if (!m_OvdMng.IsZqOvd()) {
        overlayPath = folder + m_OvdMng.GetOvdFileName();
        return TRUE;
    }
    CString ovdFolder = folder;
    const CString ovdName = ChooseOverlayName(saveName, sameName, ovdFolder);
    overlayPath = ovdFolder + WithoutOvd(ovdName) + ".ovd";
    return TRUE;
}

// The overlay name of a designer overlay by the overlay's change state; the
// folder changes only for a replaced overlay saved under its own name.
CString CKladeDoc::ChooseOverlayName(const CString& saveName, BOOL sameName, CString& folder) {
    CManageOvdItm& o = m_OvdMng;
    const CString changeName = o.GetChgFileName();
    auto take = [&o](const CString& name) {
        o.SetOvdFileName(name);
        return name;
    };
    if (!o.GetChgOvdFlg()) {
        if (changeName.IsEmpty()) {
            if (sameName && !o.GetOvdFileName().IsEmpty()) return take(o.GetOvdFileName());
            return take(saveName);
        }
        return saveName;
    }
    if (changeName.IsEmpty()) {
        if (!sameName) return take(saveName);
        if (o.GetUpdFlg() != 1 && o.GetFileNameBk().IsEmpty()) return saveName;
        if (saveName.CompareNoCase(o.GetFileNameBk()) == 0) return saveName;
        return o.GetFileNameBk();
    }
    if (o.GetChgOvd1() == 1 || o.GetChgOvd2() == 1) {
        if (sameName) {
            folder = o.GetChgOvdPath();
            if (o.GetChgOvd2() == 1) o.SetOvdFileName(WithoutOvd(changeName));
            return changeName;
        }
        if (o.GetUpdFlg() == 0 && o.GetChgCreateFlg() == 1) return changeName;
        return take(saveName);
    }
    return o.GetUpdFlg() == 0 ? saveName : changeName;
}

BOOL CKladeDoc::CheckOvdFileNames(LPCTSTR lpszPathName) {
    const CString folder = MakePmdPath(lpszPathName);
    if (IsPathTooLong(lpszPathName)) {
        frMessageBox(203, 0);
        return FALSE;
    }
    switch (OvdNameChk(GetFileName(lpszPathName))) {
    case NAMECHK_BAD_CHAR: frMessageBox(202, 0); return FALSE;
    case NAMECHK_TOO_LONG: frMessageBox(203, 0); return FALSE;
    case NAMECHK_NO_BASE: frMessageBox(212, 0); return FALSE;
    default: break;
    }
    const CString ovdPath = folder + StripKnownExt(GetFileName(lpszPathName)) + ".ovd";
    if (IsChangedOutside(ovdPath, m_strOvdPath, m_tmOvd) && frMessageBox(226, 0) != IDYES) return FALSE;
    if (!SaveOvdToMemory(ovdPath)) return FALSE;
    CFileStatus status;
    if (CFile::GetStatus(ovdPath, status)) m_tmOvd = status.m_mtime;
    SetOvdPath(ovdPath);
    return TRUE;
}

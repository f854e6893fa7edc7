// Owner-drawn menus that show, left of each command, the image of the
// toolbar button carrying the same command. One drawer serves one owner
// window, which passes it its menu messages; a result of 0 means the owner
// runs its default handling.
#pragma once

#include "plat/bars.h"
#include "plat/collections.h"
#include "plat/controls.h"
#include "plat/frame.h"
#include "plat/menu.h"

class CMenuDrawer {
public:
    CMenuDrawer();
    virtual ~CMenuDrawer();
    CMenuDrawer(const CMenuDrawer&) = delete;
    CMenuDrawer& operator=(const CMenuDrawer&) = delete;

    virtual BOOL IsEnabled();
    virtual CMenuDrawer* Enable(BOOL bEnable);
    virtual CMenuDrawer* SetOwner(CFrameWnd* pOwner);
    virtual BOOL MeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMis);
    virtual BOOL DrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDis);
    virtual void InitMenuPopup(CMenu* pPopup, UINT nIndex, BOOL bSysMenu);
    virtual LRESULT MenuChar(UINT nChar, UINT nFlags, CMenu* pMenu);
    virtual BOOL FindToolbarImage(CToolBarCtrl*& rpCtrl, int& rnImage, UINT nID);
    virtual BOOL FindRegisteredImage(CImageList*& rpList, int& rnImage, UINT nID);
    virtual int GetMenuString(CMenu* pMenu, UINT nItem, CString& rString, UINT nFlags);
    virtual int GetMenuString(CMenu* pMenu, UINT nItem, LPSTR lpBuffer, int nMaxCount, UINT nFlags);
    virtual void AddImage(UINT nID, CImageList* pList, int nImage);

    // The command whose toolbar button gives a menu command's image.
    static UINT ImageCommand(UINT nID);

protected:
    // The stored text of an owner-drawn item's key, or null.
    const CString* TextOfKey(ULONG_PTR key) const;
    // The image of a command: toolbar first, then the registered lists.
    BOOL FindImage(UINT nID, HIMAGELIST& rList, int& rnImage);
    void GrowImageSize(HIMAGELIST list);
    void DrawImage(CDC* pDC, HIMAGELIST list, int nImage, CPoint at, BOOL bDithered);
    void DrawEmbossed(CDC* pDC, HIMAGELIST list, int nImage, CPoint at);
    void DrawCheckMark(CDC* pDC, const CRect& column, int top, BOOL bBullet, UINT state);
    void DrawTexts(CDC* pDC, const CString& text, CRect rc, UINT state);
    void DrawSubmenuArrow(CDC* pDC, const CRect& rcText, const CRect& rcItem, BOOL bSelected);

    BOOL m_bEnabled;
    CPtrArray m_imageLists;
    int m_cxImage = 0;
    int m_cyImage = 0;
    CMapPtrToPtr m_texts{10};
    CMapPtrToPtr m_images{10};
    CFrameWnd* m_pOwner = nullptr;
    BYTE m_bPerPixel = 1;
    BYTE m_nCorner = 2;
};

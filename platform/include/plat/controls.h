// Controls: their window classes ("Button", "Edit", "Static", "ComboBox",
// "ListBox", "ScrollBar", "msctls_updown32", "SysTreeView32",
// "SysListView32", "SysTabControl32", "msctls_progress32",
// "tooltips_class32"), messages, notifications and records, the class
// library's control objects, and image lists with their drag images.
//
// Each control is drawn by a Qt widget and driven by the window system's
// messages; notifications go to the parent as WM_COMMAND or WM_NOTIFY, and
// the parent reflects them to the control's own object (ON_*_REFLECT).
//
// Texts are Shift-JIS; positions in edit texts count Shift-JIS bytes (a line
// break of a multi-line edit counts as "\r\n").
//
// The control objects add no data to CWnd, so a temporary CWnd of
// GetDlgItem may be used as any of them, as the system's code does.
#pragma once

#include "plat/collections.h"
#include "plat/menu.h"
#include "plat/wnd.h"

// --- buttons -----------------------------------------------------------------------------
#define BM_GETCHECK 0x00F0
#define BM_SETCHECK 0x00F1
#define BM_GETSTATE 0x00F2
#define BM_SETSTATE 0x00F3
#define BM_SETSTYLE 0x00F4
#define BM_CLICK 0x00F5
#define BM_GETIMAGE 0x00F6
#define BM_SETIMAGE 0x00F7
// The low two bits hold the check state as a number from 0 to 2, while BST_PUSHED and BST_FOCUS
// are separate bits. A state of 0x0005 is thus a checked button that is pressed right now, so mask
// with 0x0003 before comparing with BST_CHECKED.
#define BST_UNCHECKED 0x0000
#define BST_CHECKED 0x0001
#define BST_INDETERMINATE 0x0002
#define BST_PUSHED 0x0004
#define BST_FOCUS 0x0008
// Notification codes mean something only together with the kind of control that sent them: 1 is
// BN_PAINT from a button but CBN_SELCHANGE from a combo box and LBN_SELCHANGE from a list box. A
// WM_COMMAND handler must know the control by its id or window before it reads the code.
#define BN_CLICKED 0
#define BN_PAINT 1
#define BN_HILITE 2
#define BN_UNHILITE 3
#define BN_DISABLE 4
#define BN_DOUBLECLICKED 5
#define BN_SETFOCUS 6
#define BN_KILLFOCUS 7
// Sent to the dialog, not to a button. Numbers from WM_USER up belong to the receiving window's
// class, so the same value turns up again below: WM_USER + 1 is DM_SETDEFID here, PBM_SETRANGE for
// a progress bar and TTM_ACTIVATE for a tooltip. Send such a message only to a window whose class
// is known.
#define DM_GETDEFID (WM_USER + 0)
#define DM_SETDEFID (WM_USER + 1)
// Marks a DM_GETDEFID reply that really carries an id: it stands in the high word and the id in
// the low word. Default button 1 gives 0x534B0001, which can't be confused with a plain 0 for no
// default button.
#define DC_HASDEFID 0x534B
#define WM_NEXTDLGCTL 0x0028

// --- edits ---------------------------------------------------------------------------------
#define EM_GETSEL 0x00B0
// Takes start and end positions, the end being the first one past the selection. Start 0 with end
// -1 selects the whole text, and start -1 removes the selection.
#define EM_SETSEL 0x00B1
#define EM_GETRECT 0x00B2
#define EM_SETRECT 0x00B3
#define EM_SCROLL 0x00B5
#define EM_LINESCROLL 0x00B6
#define EM_SCROLLCARET 0x00B7
#define EM_GETMODIFY 0x00B8
#define EM_SETMODIFY 0x00B9
#define EM_GETLINECOUNT 0x00BA
#define EM_LINEINDEX 0x00BB
#define EM_LINELENGTH 0x00C1
#define EM_REPLACESEL 0x00C2
// The caller stores the buffer's size in the buffer's first WORD before sending, and the copied
// line gets no terminating null. Use the returned count to end the string.
#define EM_GETLINE 0x00C4
#define EM_LIMITTEXT 0x00C5
// The same number under a second name, so one branch handles both; a switch that lists both as
// cases does not compile.
#define EM_SETLIMITTEXT EM_LIMITTEXT
#define EM_CANUNDO 0x00C6
#define EM_UNDO 0x00C7
#define EM_FMTLINES 0x00C8
#define EM_LINEFROMCHAR 0x00C9
#define EM_SETTABSTOPS 0x00CB
#define EM_SETPASSWORDCHAR 0x00CC
#define EM_EMPTYUNDOBUFFER 0x00CD
#define EM_GETFIRSTVISIBLELINE 0x00CE
#define EM_SETREADONLY 0x00CF
#define EM_GETPASSWORDCHAR 0x00D2
#define EM_SETMARGINS 0x00D3
#define EM_GETMARGINS 0x00D4
#define EM_GETLIMITTEXT 0x00D5
#define EM_POSFROMCHAR 0x00D6
#define EM_CHARFROMPOS 0x00D7
// These bits tell EM_SETMARGINS which margins to change. The widths come packed in lParam, left in
// the low word and right in the high word, and a margin whose bit is missing keeps its width.
#define EC_LEFTMARGIN 0x0001
#define EC_RIGHTMARGIN 0x0002
#define EN_SETFOCUS 0x0100
#define EN_KILLFOCUS 0x0200
// Comes after the edit has shown the new text, while EN_UPDATE comes before it is drawn. Changing
// the text from inside the handler raises the notification again, so such a handler needs a guard
// against re-entry.
#define EN_CHANGE 0x0300
#define EN_UPDATE 0x0400
#define EN_ERRSPACE 0x0500
#define EN_MAXTEXT 0x0501
#define EN_HSCROLL 0x0601
#define EN_VSCROLL 0x0602

// --- statics -------------------------------------------------------------------------------
#define STM_SETICON 0x0170
#define STM_GETICON 0x0171
#define STM_SETIMAGE 0x0172
#define STM_GETIMAGE 0x0173
// Has the same value as BN_CLICKED, so ON_STN_CLICKED and ON_BN_CLICKED make the same map entry
// for the same id.
#define STN_CLICKED 0
#define STN_DBLCLK 1
#define STN_ENABLE 2
#define STN_DISABLE 3

// --- combo boxes -------------------------------------------------------------------------------
#define CB_GETEDITSEL 0x0140
#define CB_LIMITTEXT 0x0141
#define CB_SETEDITSEL 0x0142
#define CB_ADDSTRING 0x0143
#define CB_DELETESTRING 0x0144
#define CB_GETCOUNT 0x0146
#define CB_GETCURSEL 0x0147
#define CB_GETLBTEXT 0x0148
#define CB_GETLBTEXTLEN 0x0149
#define CB_INSERTSTRING 0x014A
#define CB_RESETCONTENT 0x014B
#define CB_FINDSTRING 0x014C
#define CB_SELECTSTRING 0x014D
#define CB_SETCURSEL 0x014E
#define CB_SHOWDROPDOWN 0x014F
#define CB_GETITEMDATA 0x0150
#define CB_SETITEMDATA 0x0151
#define CB_GETDROPPEDCONTROLRECT 0x0152
#define CB_SETITEMHEIGHT 0x0153
#define CB_GETITEMHEIGHT 0x0154
#define CB_SETEXTENDEDUI 0x0155
#define CB_GETEXTENDEDUI 0x0156
#define CB_GETDROPPEDSTATE 0x0157
#define CB_FINDSTRINGEXACT 0x0158
#define CB_GETTOPINDEX 0x015B
#define CB_SETTOPINDEX 0x015C
#define CB_GETDROPPEDWIDTH 0x015F
#define CB_SETDROPPEDWIDTH 0x0160
// Index 0 is a valid item, so results must be compared with CB_ERR and not tested for zero.
// CB_ERRSPACE is also negative, hence "less than 0" catches both failures of an insertion.
#define CB_ERR (-1)
#define CB_ERRSPACE (-2)
// Combo boxes use -1 here where list boxes use -2, so the two codes can't stand in for each other.
// Carried in a 16-bit word, this one reads as 0xFFFF.
#define CBN_ERRSPACE (-1)
#define CBN_SELCHANGE 1
#define CBN_DBLCLK 2
#define CBN_SETFOCUS 3
#define CBN_KILLFOCUS 4
#define CBN_EDITCHANGE 5
#define CBN_EDITUPDATE 6
#define CBN_DROPDOWN 7
#define CBN_CLOSEUP 8
// Tells that the user accepted the choice in the list, and CBN_SELENDCANCEL that it was dropped.
// CBN_CLOSEUP tells only that the list closed, not which of the two happened.
#define CBN_SELENDOK 9
#define CBN_SELENDCANCEL 10

// --- list boxes ----------------------------------------------------------------------------------
#define LB_ADDSTRING 0x0180
#define LB_INSERTSTRING 0x0181
#define LB_DELETESTRING 0x0182
#define LB_RESETCONTENT 0x0184
#define LB_SETSEL 0x0185
#define LB_SETCURSEL 0x0186
// Asks about one item by index, while LB_GETCURSEL gives the index of the selected item. With
// multiple selection use LB_GETSEL, LB_GETSELCOUNT and LB_GETSELITEMS, since LB_GETCURSEL can name
// just one item.
#define LB_GETSEL 0x0187
#define LB_GETCURSEL 0x0188
#define LB_GETTEXT 0x0189
#define LB_GETTEXTLEN 0x018A
#define LB_GETCOUNT 0x018B
#define LB_SELECTSTRING 0x018C
#define LB_GETTOPINDEX 0x018E
#define LB_FINDSTRING 0x018F
#define LB_GETSELCOUNT 0x0190
#define LB_GETSELITEMS 0x0191
#define LB_SETTABSTOPS 0x0192
#define LB_SETHORIZONTALEXTENT 0x0194
#define LB_SETTOPINDEX 0x0197
#define LB_GETITEMRECT 0x0198
#define LB_GETITEMDATA 0x0199
#define LB_SETITEMDATA 0x019A
#define LB_SELITEMRANGE 0x019B
#define LB_SETCARETINDEX 0x019E
#define LB_GETCARETINDEX 0x019F
#define LB_SETITEMHEIGHT 0x01A0
#define LB_GETITEMHEIGHT 0x01A1
#define LB_FINDSTRINGEXACT 0x01A2
// The reply packs two answers: the nearest item's index in the low word, and in the high word
// whether the point lies outside the client area. An index alone therefore does not prove that the
// point is on an item.
#define LB_ITEMFROMPOINT 0x01A9
#define LB_ERR (-1)
#define LB_ERRSPACE (-2)
#define LBN_ERRSPACE (-2)
#define LBN_SELCHANGE 1
#define LBN_DBLCLK 2
#define LBN_SELCANCEL 3
#define LBN_SETFOCUS 4
#define LBN_KILLFOCUS 5

// --- message-map entries of the controls' WM_COMMAND notifications ------------------------
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
// ON_CONTROL takes the notification code first and the id second, the reverse of how these
// wrappers read. The member function takes no arguments, so a handler shared by several ids can't
// learn from its call which control sent the code.
#define ON_BN_PAINT(id, memberFxn) ON_CONTROL(BN_PAINT, id, memberFxn)
#define ON_BN_HILITE(id, memberFxn) ON_CONTROL(BN_HILITE, id, memberFxn)
#define ON_BN_UNHILITE(id, memberFxn) ON_CONTROL(BN_UNHILITE, id, memberFxn)
#define ON_BN_DISABLE(id, memberFxn) ON_CONTROL(BN_DISABLE, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_BN_SETFOCUS(id, memberFxn) ON_CONTROL(BN_SETFOCUS, id, memberFxn)
#define ON_BN_KILLFOCUS(id, memberFxn) ON_CONTROL(BN_KILLFOCUS, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_ERRSPACE(id, memberFxn) ON_CONTROL(EN_ERRSPACE, id, memberFxn)
#define ON_EN_MAXTEXT(id, memberFxn) ON_CONTROL(EN_MAXTEXT, id, memberFxn)
#define ON_EN_HSCROLL(id, memberFxn) ON_CONTROL(EN_HSCROLL, id, memberFxn)
#define ON_EN_VSCROLL(id, memberFxn) ON_CONTROL(EN_VSCROLL, id, memberFxn)
#define ON_STN_CLICKED(id, memberFxn) ON_CONTROL(STN_CLICKED, id, memberFxn)
#define ON_STN_DBLCLK(id, memberFxn) ON_CONTROL(STN_DBLCLK, id, memberFxn)
#define ON_STN_ENABLE(id, memberFxn) ON_CONTROL(STN_ENABLE, id, memberFxn)
#define ON_STN_DISABLE(id, memberFxn) ON_CONTROL(STN_DISABLE, id, memberFxn)
#define ON_CBN_ERRSPACE(id, memberFxn) ON_CONTROL(CBN_ERRSPACE, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_DBLCLK(id, memberFxn) ON_CONTROL(CBN_DBLCLK, id, memberFxn)
#define ON_CBN_SETFOCUS(id, memberFxn) ON_CONTROL(CBN_SETFOCUS, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_EDITUPDATE(id, memberFxn) ON_CONTROL(CBN_EDITUPDATE, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_SELENDCANCEL(id, memberFxn) ON_CONTROL(CBN_SELENDCANCEL, id, memberFxn)
#define ON_LBN_ERRSPACE(id, memberFxn) ON_CONTROL(LBN_ERRSPACE, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_LBN_SELCANCEL(id, memberFxn) ON_CONTROL(LBN_SELCANCEL, id, memberFxn)
#define ON_LBN_SETFOCUS(id, memberFxn) ON_CONTROL(LBN_SETFOCUS, id, memberFxn)
#define ON_LBN_KILLFOCUS(id, memberFxn) ON_CONTROL(LBN_KILLFOCUS, id, memberFxn)
// A second name for the BN_HILITE entry, as ON_BN_UNPUSHED is for BN_UNHILITE. Using both names
// for one id puts two entries with the same key in the map.
#define ON_BN_PUSHED(id, memberFxn) ON_CONTROL(BN_HILITE, id, memberFxn)
#define ON_BN_UNPUSHED(id, memberFxn) ON_CONTROL(BN_UNHILITE, id, memberFxn)

// --- scroll-bar controls ------------------------------------------------------------------------------
#define SBM_SETPOS 0x00E0
#define SBM_GETPOS 0x00E1
#define SBM_SETRANGE 0x00E2
#define SBM_GETRANGE 0x00E3
#define SBM_ENABLE_ARROWS 0x00E4
#define SBM_SETRANGEREDRAW 0x00E6
#define SBM_SETSCROLLINFO 0x00E9
#define SBM_GETSCROLLINFO 0x00EA

// --- common-control notifications --------------------------------------------------------------------------
#define NM_OUTOFMEMORY (0U - 1U)
// The subtraction wraps in unsigned arithmetic: 0U - 2U is 0xFFFFFFFE. That matches the unsigned
// code field of NMHDR, so comparisons need no cast and give no signed/unsigned mismatch. The TVN_,
// LVN_, TCN_, UDN_ and TTN_ codes below are built the same way.
#define NM_CLICK (0U - 2U)
#define NM_DBLCLK (0U - 3U)
#define NM_RETURN (0U - 4U)
#define NM_RCLICK (0U - 5U)
#define NM_RDBLCLK (0U - 6U)
#define NM_SETFOCUS (0U - 7U)
#define NM_KILLFOCUS (0U - 8U)
#define NM_CUSTOMDRAW (0U - 12U)
#define NM_HOVER (0U - 13U)

// --- image lists
// ----------------------------------------------------------------------------------------------
struct _IMAGELIST;
// The struct is left incomplete in this header, so a handle can be passed and compared but not
// looked into, and the compiler refuses other handle types in its place.
typedef struct _IMAGELIST* HIMAGELIST;
// A separate bit, joined with one of the colour depths, whose values equal their bits per pixel:
// ILC_COLOR24 is 0x18 = 24, and with the mask it is 0x19. Without it the list has no mask to
// record transparent pixels.
#define ILC_MASK 0x00000001
#define ILC_COLOR 0x00000000
#define ILC_COLORDDB 0x000000FE
#define ILC_COLOR4 0x00000004
#define ILC_COLOR8 0x00000008
#define ILC_COLOR16 0x00000010
#define ILC_COLOR24 0x00000018
#define ILC_COLOR32 0x00000020
#define ILD_NORMAL 0x00000000
#define ILD_TRANSPARENT 0x00000001
#define ILD_BLEND25 0x00000002
#define ILD_BLEND50 0x00000004
#define ILD_MASK 0x00000010
#define ILD_FOCUS ILD_BLEND25
#define ILD_SELECTED ILD_BLEND50
// Both special colours have a non-zero top byte, which the RGB macro leaves at 0, so neither can
// be mistaken for a real colour. As a list's background, CLR_NONE means that images are drawn with
// their transparent parts left out.
#define CLR_NONE 0xFFFFFFFFu
#define CLR_DEFAULT 0xFF000000u
// One bitmap may hold many images side by side; rcImage tells which part of hbmImage, and of
// hbmMask when there is one, belongs to the image asked for.
struct _IMAGEINFO {
    HBITMAP hbmImage;
    HBITMAP hbmMask;
    int Unused1;
    int Unused2;
    RECT rcImage;
};
typedef _IMAGEINFO IMAGEINFO;

// cInitial and cGrow only reserve room: the new list holds no images, and ImageList_GetImageCount
// gives 0 until something is added.
HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int cInitial, int cGrow);
// The handle is dead afterwards. If a CImageList still holds it, that object's destructor would
// destroy it a second time, so call Detach first or destroy it through the object.
BOOL ImageList_Destroy(HIMAGELIST himl);
int ImageList_GetImageCount(HIMAGELIST himl);
// Growing the list makes indexes valid before they have a picture, so fill the new ones with
// ImageList_Replace before drawing them.
BOOL ImageList_SetImageCount(HIMAGELIST himl, UINT uNewCount);
// Adds the bitmap's images (its width cut in pieces of the list's width);
// the mask's set bits (or the colour crMask) are transparent.
int ImageList_Add(HIMAGELIST himl, HBITMAP hbmImage, HBITMAP hbmMask);
// With a list of 16-pixel images, a bitmap 64 pixels wide adds 64 / 16 = 4 images. The result is
// the index of the first one, the rest follow it, and -1 means failure.
int ImageList_AddMasked(HIMAGELIST himl, HBITMAP hbmImage, COLORREF crMask);
int ImageList_ReplaceIcon(HIMAGELIST himl, int i, HICON hicon);
// Index -1 tells ImageList_ReplaceIcon to append instead of overwriting, so the result is the new
// image's index.
inline int ImageList_AddIcon(HIMAGELIST himl, HICON hicon) { return ImageList_ReplaceIcon(himl, -1, hicon); }
BOOL ImageList_Replace(HIMAGELIST himl, int i, HBITMAP hbmImage, HBITMAP hbmMask);
// Images after the removed one move down by one: after removing 2, the old 3 is 2. Image indexes
// stored in tree, list or tab items are not adjusted and must be renumbered by the caller. Index
// -1 removes the whole content.
BOOL ImageList_Remove(HIMAGELIST himl, int i);
BOOL ImageList_Draw(HIMAGELIST himl, int i, HDC hdcDst, int x, int y, UINT fStyle);
// dx and dy choose how much of the image to draw; 0 for both draws it whole. rgbFg matters just
// for the blending styles, and rgbBk fills what the mask leaves out.
BOOL ImageList_DrawEx(HIMAGELIST himl, int i, HDC hdcDst, int x, int y, int dx, int dy, COLORREF rgbBk,
                      COLORREF rgbFg, UINT fStyle);
// Makes a new icon from the image. The caller owns it and must destroy it; it does not depend on
// the list afterwards.
HICON ImageList_GetIcon(HIMAGELIST himl, int i, UINT flags);
BOOL ImageList_GetIconSize(HIMAGELIST himl, int* cx, int* cy);
BOOL ImageList_GetImageInfo(HIMAGELIST himl, int i, IMAGEINFO* pImageInfo);
COLORREF ImageList_SetBkColor(HIMAGELIST himl, COLORREF clrBk);
COLORREF ImageList_GetBkColor(HIMAGELIST himl);
// The bitmap's width divided by cx gives the number of images, so the resource must be a whole
// number of images wide. The caller owns the returned list.
HIMAGELIST ImageList_LoadBitmap(HINSTANCE hi, LPCSTR lpbmp, int cx, int cGrow, COLORREF crMask);
// The copy has its own handle and must be destroyed on its own; later changes to either list don't
// show in the other.
HIMAGELIST ImageList_Duplicate(HIMAGELIST himl);
// The drag image: BeginDrag takes an image of the list, DragEnter shows it
// over a window (the point in the window's coordinates, from its top-left
// corner, frame included), DragMove moves it, DragLeave hides it, EndDrag
// ends the drag. The image floats above the windows (it is a window of its
// own), so the window below keeps painting while it is shown.
BOOL ImageList_BeginDrag(HIMAGELIST himlTrack, int iTrack, int dxHotspot, int dyHotspot);
void ImageList_EndDrag();
// Call after ImageList_BeginDrag. The coordinates are not client coordinates: with a frame 3 wide
// and a caption and frame 22 high, client point (10, 10) is passed as (13, 32).
BOOL ImageList_DragEnter(HWND hwndLock, int x, int y);
BOOL ImageList_DragLeave(HWND hwndLock);
// Takes no window, so the point is read in the coordinates of the window last given to
// ImageList_DragEnter. When the mouse passes to another window, leave the old one and enter the
// new one before moving on.
BOOL ImageList_DragMove(int x, int y);
BOOL ImageList_SetDragCursorImage(HIMAGELIST himlDrag, int iDrag, int dxHotspot, int dyHotspot);
// Hides or shows the image while the drag itself goes on. No window is named, so the place from
// the last enter or move is kept.
BOOL ImageList_DragShowNolock(BOOL fShow);
HIMAGELIST ImageList_GetDragImage(POINT* ppt, POINT* pptHotspot);

// --- tree controls
// ---------------------------------------------------------------------------------------------
struct _TREEITEM;
typedef struct _TREEITEM* HTREEITEM;
// Stands for the invisible parent of the top-level items. Widening through intptr_t keeps the
// sign, so in 64 bits the value is 0xFFFFFFFFFFFF0000, an address no real item has. It must not be
// dereferenced, and as a reinterpret_cast it can't be used as a case label.
#define TVI_ROOT (reinterpret_cast<HTREEITEM>(static_cast<intptr_t>(-0x10000)))
// This value, TVI_LAST and TVI_SORT go in hInsertAfter, in place of the handle of a sibling to
// insert behind; TVI_ROOT goes in hParent.
#define TVI_FIRST (reinterpret_cast<HTREEITEM>(static_cast<intptr_t>(-0x0FFFF)))
#define TVI_LAST (reinterpret_cast<HTREEITEM>(static_cast<intptr_t>(-0x0FFFE)))
#define TVI_SORT (reinterpret_cast<HTREEITEM>(static_cast<intptr_t>(-0x0FFFD)))
#define TVM_INSERTITEM 0x1100
#define TVM_DELETEITEM 0x1101
#define TVM_EXPAND 0x1102
#define TVM_GETITEMRECT 0x1104
#define TVM_GETCOUNT 0x1105
#define TVM_GETINDENT 0x1106
#define TVM_SETINDENT 0x1107
#define TVM_GETIMAGELIST 0x1108
#define TVM_SETIMAGELIST 0x1109
#define TVM_GETNEXTITEM 0x110A
#define TVM_SELECTITEM 0x110B
#define TVM_GETITEM 0x110C
#define TVM_SETITEM 0x110D
#define TVM_EDITLABEL 0x110E
#define TVM_GETEDITCONTROL 0x110F
#define TVM_GETVISIBLECOUNT 0x1110
#define TVM_HITTEST 0x1111
#define TVM_CREATEDRAGIMAGE 0x1112
#define TVM_SORTCHILDREN 0x1113
#define TVM_ENSUREVISIBLE 0x1114
#define TVM_SORTCHILDRENCB 0x1115
#define TVM_ENDEDITLABELNOW 0x1116
#define TVM_SETITEMHEIGHT 0x111B
#define TVM_GETITEMHEIGHT 0x111C
#define TVM_SETBKCOLOR 0x111D
#define TVM_SETTEXTCOLOR 0x111E
#define TVM_GETBKCOLOR 0x111F
#define TVM_GETTEXTCOLOR 0x1120
#define TVM_GETITEMSTATE 0x1127
// One set of relation codes serves two messages: TVM_GETNEXTITEM can look up these relations,
// while TVM_SELECTITEM accepts just TVGN_CARET, TVGN_DROPHILITE and TVGN_FIRSTVISIBLE, the ones
// that can be set.
#define TVGN_ROOT 0x0000
#define TVGN_NEXT 0x0001
#define TVGN_PREVIOUS 0x0002
#define TVGN_PARENT 0x0003
#define TVGN_CHILD 0x0004
#define TVGN_FIRSTVISIBLE 0x0005
#define TVGN_NEXTVISIBLE 0x0006
#define TVGN_PREVIOUSVISIBLE 0x0007
#define TVGN_DROPHILITE 0x0008
#define TVGN_CARET 0x0009
#define TVGN_LASTVISIBLE 0x000A
#define TVE_COLLAPSE 0x0001
#define TVE_EXPAND 0x0002
// Equals TVE_COLLAPSE | TVE_EXPAND (1 | 2 = 3), so the low codes must be compared as a number: a
// test of the TVE_EXPAND bit is also true for a toggle.
#define TVE_TOGGLE 0x0003
#define TVE_EXPANDPARTIAL 0x4000
// Works together with TVE_COLLAPSE, as 0x8001. It deletes the children as well as hiding them, so
// their handles are dead afterwards.
#define TVE_COLLAPSERESET 0x8000
#define TVIF_TEXT 0x0001
#define TVIF_IMAGE 0x0002
#define TVIF_PARAM 0x0004
#define TVIF_STATE 0x0008
#define TVIF_HANDLE 0x0010
#define TVIF_SELECTEDIMAGE 0x0020
#define TVIF_CHILDREN 0x0040
#define TVIS_FOCUSED 0x0001
#define TVIS_SELECTED 0x0002
#define TVIS_CUT 0x0004
#define TVIS_DROPHILITED 0x0008
#define TVIS_BOLD 0x0010
#define TVIS_EXPANDED 0x0020
// Set by the item's first expansion. While it is set, further expansions send no
// TVN_ITEMEXPANDING, so code that fills children on demand gets its call once until a
// TVE_COLLAPSERESET clears the bit.
#define TVIS_EXPANDEDONCE 0x0040
#define TVIS_OVERLAYMASK 0x0F00
// The state image's index sits in bits 12 to 15: image 2 is 2 << 12 = 0x2000, and 15 is the
// largest index. Index 0 means no state image, so the first usable picture of the state list is
// number 1.
#define TVIS_STATEIMAGEMASK 0xF000
#define TVIS_USERMASK 0xF000
#define TVHT_NOWHERE 0x0001
#define TVHT_ONITEMICON 0x0002
#define TVHT_ONITEMLABEL 0x0004
#define TVHT_ONITEMINDENT 0x0008
#define TVHT_ONITEMBUTTON 0x0010
#define TVHT_ONITEMRIGHT 0x0020
#define TVHT_ONITEMSTATEICON 0x0040
// Adds up to 0x0046. The indent, the expand button and the space right of the label are left out,
// so a click there can name an item in hItem and still fail this test.
#define TVHT_ONITEM (TVHT_ONITEMICON | TVHT_ONITEMLABEL | TVHT_ONITEMSTATEICON)
#define TVHT_ABOVE 0x0100
#define TVHT_BELOW 0x0200
#define TVHT_TORIGHT 0x0400
#define TVHT_TOLEFT 0x0800
#define TVSIL_NORMAL 0
// The value 1 is skipped, so the kinds agree with LVSIL_NORMAL and LVSIL_STATE of the list view,
// where 1 is the small-icon list.
#define TVSIL_STATE 2
#define TVC_UNKNOWN 0x0000
#define TVC_BYMOUSE 0x0001
#define TVC_BYKEYBOARD 0x0002
// Comes before the selection moves, and a non-zero result from the handler keeps the old
// selection. TVN_SELCHANGED comes afterwards and can no longer stop it.
#define TVN_SELCHANGING (0U - 401U)
#define TVN_SELCHANGED (0U - 402U)
#define TVN_GETDISPINFO (0U - 403U)
#define TVN_SETDISPINFO (0U - 404U)
#define TVN_ITEMEXPANDING (0U - 405U)
#define TVN_ITEMEXPANDED (0U - 406U)
#define TVN_BEGINDRAG (0U - 407U)
#define TVN_BEGINRDRAG (0U - 408U)
#define TVN_DELETEITEM (0U - 409U)
// A non-zero result refuses the edit. At TVN_ENDLABELEDIT a null pszText means the user cancelled;
// otherwise the handler must return non-zero for the new text to be kept.
#define TVN_BEGINLABELEDIT (0U - 410U)
#define TVN_ENDLABELEDIT (0U - 411U)
#define TVN_KEYDOWN (0U - 412U)
// Not a string but a marker with all bits set, so it must not be read or measured. An item or tool
// carrying it has its text asked from the parent when needed, through TVN_GETDISPINFO,
// LVN_GETDISPINFO or TTN_GETDISPINFO.
#define LPSTR_TEXTCALLBACK (reinterpret_cast<LPSTR>(static_cast<intptr_t>(-1)))
#define I_IMAGECALLBACK (-1)

// mask tells which fields count; the others are ignored when setting and left alone when reading.
// To make an item bold, use mask TVIF_HANDLE | TVIF_STATE = 0x18, with state and stateMask both
// 0x10; state bits outside stateMask stay as they are.
struct tagTVITEMA {
    UINT mask;
    HTREEITEM hItem;
    UINT state;
    UINT stateMask;
    // When setting, this is the text to use. When reading, it must point to a buffer of the
    // caller's that has room for cchTextMax characters, the null included.
    LPSTR pszText;
    int cchTextMax;
    int iImage;
    int iSelectedImage;
    // Non-zero gives the item an expand button even before it has children, which lets a program
    // insert them at TVN_ITEMEXPANDING.
    int cChildren;
    LPARAM lParam;
};
typedef tagTVITEMA TVITEM;
typedef TVITEM* LPTVITEM;
struct tagTVINSERTSTRUCTA {
    HTREEITEM hParent;
    HTREEITEM hInsertAfter;
    TVITEM item;
};
typedef tagTVINSERTSTRUCTA TVINSERTSTRUCT;
typedef TVINSERTSTRUCT* LPTVINSERTSTRUCT;
// hdr must stay the first member: WM_NOTIFY delivers a pointer to NMHDR, which the handler casts
// to the larger record once the code tells which one it is. The same holds for the other
// notification records here.
struct tagNMTREEVIEWA {
    NMHDR hdr;
    // Its meaning depends on the code: a TVC_ value for selection changes, a TVE_ value for
    // expanding and collapsing.
    UINT action;
    TVITEM itemOld;
    TVITEM itemNew;
    POINT ptDrag;
};
typedef tagNMTREEVIEWA NMTREEVIEW;
typedef NMTREEVIEW* LPNMTREEVIEW;
typedef NMTREEVIEW NM_TREEVIEW;
struct tagTVDISPINFOA {
    NMHDR hdr;
    TVITEM item;
};
typedef tagTVDISPINFOA NMTVDISPINFO;
typedef NMTVDISPINFO TV_DISPINFO;
typedef NMTVDISPINFO* LPNMTVDISPINFO;
// The caller sets pt in client coordinates; the control fills in flags and hItem. hItem is null
// when the point touches no item.
struct tagTVHITTESTINFO {
    POINT pt;
    UINT flags;
    HTREEITEM hItem;
};
typedef tagTVHITTESTINFO TVHITTESTINFO;
typedef TVHITTESTINFO* LPTVHITTESTINFO;
struct tagTVKEYDOWN {
    NMHDR hdr;
    WORD wVKey;
    UINT flags;
};
typedef tagTVKEYDOWN NMTVKEYDOWN;
typedef NMTVKEYDOWN TV_KEYDOWN;
// Receives the lParam values of two items, not their handles, so lParam must be set before
// sorting. A negative result puts the first item earlier, a positive one later, and 0 treats them
// as equal.
typedef int(CALLBACK* PFNTVCOMPARE)(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);
struct tagTVSORTCB {
    HTREEITEM hParent;
    PFNTVCOMPARE lpfnCompare;
    // Passed through unchanged as lParamSort on each comparison, for example to carry the sort
    // direction.
    LPARAM lParam;
};
typedef tagTVSORTCB TVSORTCB;
typedef TVSORTCB* LPTVSORTCB;

// --- list-view controls
// -----------------------------------------------------------------------------------------
#define LVM_GETBKCOLOR 0x1000
#define LVM_SETBKCOLOR 0x1001
#define LVM_GETIMAGELIST 0x1002
#define LVM_SETIMAGELIST 0x1003
#define LVM_GETITEMCOUNT 0x1004
#define LVM_GETITEM 0x1005
#define LVM_SETITEM 0x1006
#define LVM_INSERTITEM 0x1007
#define LVM_DELETEITEM 0x1008
#define LVM_DELETEALLITEMS 0x1009
#define LVM_GETNEXTITEM 0x100C
#define LVM_FINDITEM 0x100D
#define LVM_GETITEMRECT 0x100E
#define LVM_GETITEMPOSITION 0x1010
#define LVM_GETSTRINGWIDTH 0x1011
#define LVM_HITTEST 0x1012
#define LVM_ENSUREVISIBLE 0x1013
#define LVM_SCROLL 0x1014
#define LVM_REDRAWITEMS 0x1015
#define LVM_EDITLABEL 0x1017
#define LVM_GETEDITCONTROL 0x1018
#define LVM_GETCOLUMN 0x1019
#define LVM_SETCOLUMN 0x101A
#define LVM_INSERTCOLUMN 0x101B
#define LVM_DELETECOLUMN 0x101C
#define LVM_GETCOLUMNWIDTH 0x101D
#define LVM_SETCOLUMNWIDTH 0x101E
#define LVM_GETHEADER 0x101F
#define LVM_CREATEDRAGIMAGE 0x1021
#define LVM_GETTEXTCOLOR 0x1023
#define LVM_SETTEXTCOLOR 0x1024
#define LVM_GETTEXTBKCOLOR 0x1025
#define LVM_SETTEXTBKCOLOR 0x1026
#define LVM_GETTOPINDEX 0x1027
#define LVM_GETCOUNTPERPAGE 0x1028
#define LVM_UPDATE 0x102A
#define LVM_SETITEMSTATE 0x102B
#define LVM_GETITEMSTATE 0x102C
#define LVM_GETITEMTEXT 0x102D
#define LVM_SETITEMTEXT 0x102E
#define LVM_SETITEMCOUNT 0x102F
#define LVM_SORTITEMS 0x1030
#define LVM_GETSELECTEDCOUNT 0x1032
#define LVM_SETEXTENDEDLISTVIEWSTYLE 0x1036
#define LVM_GETEXTENDEDLISTVIEWSTYLE 0x1037
#define LVM_GETSUBITEMRECT 0x1038
#define LVM_SUBITEMHITTEST 0x1039
#define LVM_GETSELECTIONMARK 0x1042
#define LVM_SETSELECTIONMARK 0x1043
#define LVIF_TEXT 0x0001
#define LVIF_IMAGE 0x0002
#define LVIF_PARAM 0x0004
#define LVIF_STATE 0x0008
#define LVIF_INDENT 0x0010
#define LVIS_FOCUSED 0x0001
#define LVIS_SELECTED 0x0002
#define LVIS_CUT 0x0004
#define LVIS_DROPHILITED 0x0008
#define LVIS_OVERLAYMASK 0x0F00
#define LVIS_STATEIMAGEMASK 0xF000
// The state conditions in the low bits have the same values as the LVIS_ bits and can be joined
// with a direction from the high byte: LVNI_SELECTED | LVNI_BELOW is 0x0202. The value 0 sets no
// condition and simply takes the next index.
#define LVNI_ALL 0x0000
#define LVNI_FOCUSED 0x0001
#define LVNI_SELECTED 0x0002
#define LVNI_CUT 0x0004
#define LVNI_DROPHILITED 0x0008
#define LVNI_ABOVE 0x0100
#define LVNI_BELOW 0x0200
#define LVNI_TOLEFT 0x0400
#define LVNI_TORIGHT 0x0800
#define LVCF_FMT 0x0001
#define LVCF_WIDTH 0x0002
#define LVCF_TEXT 0x0004
#define LVCF_SUBITEM 0x0008
#define LVCF_IMAGE 0x0010
#define LVCF_ORDER 0x0020
// Being 0, left alignment can't be found by testing a bit; compare fmt & LVCFMT_JUSTIFYMASK with
// it instead.
#define LVCFMT_LEFT 0x0000
#define LVCFMT_RIGHT 0x0001
#define LVCFMT_CENTER 0x0002
#define LVCFMT_JUSTIFYMASK 0x0003
#define LVSIL_NORMAL 0
#define LVSIL_SMALL 1
#define LVSIL_STATE 2
#define LVHT_NOWHERE 0x0001
#define LVHT_ONITEMICON 0x0002
#define LVHT_ONITEMLABEL 0x0004
#define LVHT_ONITEMSTATEICON 0x0008
#define LVHT_ONITEM (LVHT_ONITEMICON | LVHT_ONITEMLABEL | LVHT_ONITEMSTATEICON)
// Shares 0x0008 with LVHT_ONITEMSTATEICON, so a flag test against LVHT_ONITEM is also true for a
// point above the list. The iItem of the answer, -1 for no item, tells the two cases apart.
#define LVHT_ABOVE 0x0008
#define LVHT_BELOW 0x0010
#define LVHT_TORIGHT 0x0020
#define LVHT_TOLEFT 0x0040
#define LVIR_BOUNDS 0
#define LVIR_ICON 1
#define LVIR_LABEL 2
#define LVIR_SELECTBOUNDS 3
// Chooses which field of LVFINDINFO is compared: lParam with this flag, psz with LVFI_STRING.
// LVFI_PARTIAL accepts an item whose text merely begins with psz, and LVFI_WRAP goes on from the
// top after the last item.
#define LVFI_PARAM 0x0001
#define LVFI_STRING 0x0002
#define LVFI_PARTIAL 0x0008
#define LVFI_WRAP 0x0020
// Negative widths are requests, not sizes: this one fits the column to its items' text, and
// LVSCW_AUTOSIZE_USEHEADER takes the heading into account too. The width that results must be read
// back.
#define LVSCW_AUTOSIZE (-1)
#define LVSCW_AUTOSIZE_USEHEADER (-2)
#define LVN_ITEMCHANGING (0U - 100U)
#define LVN_ITEMCHANGED (0U - 101U)
#define LVN_INSERTITEM (0U - 102U)
#define LVN_DELETEITEM (0U - 103U)
#define LVN_DELETEALLITEMS (0U - 104U)
#define LVN_BEGINLABELEDIT (0U - 105U)
#define LVN_ENDLABELEDIT (0U - 106U)
#define LVN_COLUMNCLICK (0U - 108U)
#define LVN_BEGINDRAG (0U - 109U)
#define LVN_BEGINRDRAG (0U - 111U)
#define LVN_ITEMACTIVATE (0U - 114U)
#define LVN_GETDISPINFO (0U - 150U)
#define LVN_SETDISPINFO (0U - 151U)
#define LVN_KEYDOWN (0U - 155U)

// iItem and iSubItem address a cell, iSubItem 0 being the item itself. lParam belongs to the whole
// row, so it is set and read with iSubItem 0. As with TVITEM, mask names the valid fields and
// stateMask the valid bits of state.
struct tagLVITEMA {
    UINT mask;
    int iItem;
    int iSubItem;
    UINT state;
    UINT stateMask;
    LPSTR pszText;
    int cchTextMax;
    int iImage;
    LPARAM lParam;
    int iIndent;
};
typedef tagLVITEMA LVITEM;
typedef LVITEM* LPLVITEM;
typedef LVITEM LV_ITEM;
struct tagLVCOLUMNA {
    UINT mask;
    int fmt;
    int cx;
    LPSTR pszText;
    int cchTextMax;
    // Links the column to the cells with this sub-item number, while iOrder is the place where the
    // column is shown. Moving a column changes the latter and leaves the cells' numbers alone.
    int iSubItem;
    int iImage;
    int iOrder;
};
typedef tagLVCOLUMNA LVCOLUMN;
typedef LVCOLUMN* LPLVCOLUMN;
typedef LVCOLUMN LV_COLUMN;
// A row was newly selected when uChanged has LVIF_STATE, uNewState has LVIS_SELECTED and uOldState
// does not, for example old 0x0000 and new 0x0003. Without the comparison, a mere change of focus
// looks like a selection. iItem -1 means that the change applies to the whole list.
struct tagNMLISTVIEW {
    NMHDR hdr;
    int iItem;
    int iSubItem;
    UINT uNewState;
    UINT uOldState;
    UINT uChanged;
    POINT ptAction;
    LPARAM lParam;
};
typedef tagNMLISTVIEW NMLISTVIEW;
typedef NMLISTVIEW* LPNMLISTVIEW;
typedef NMLISTVIEW NM_LISTVIEW;
// Repeats the members of NMLISTVIEW in the same order and adds uKeyFlags at the end, so code that
// reads the record as NMLISTVIEW finds the shared fields in place. Keep both in step.
struct tagNMITEMACTIVATE {
    NMHDR hdr;
    int iItem;
    int iSubItem;
    UINT uNewState;
    UINT uOldState;
    UINT uChanged;
    POINT ptAction;
    LPARAM lParam;
    UINT uKeyFlags;
};
typedef tagNMITEMACTIVATE NMITEMACTIVATE;
typedef NMITEMACTIVATE* LPNMITEMACTIVATE;
struct tagLVDISPINFO {
    NMHDR hdr;
    LVITEM item;
};
typedef tagLVDISPINFO NMLVDISPINFO;
typedef NMLVDISPINFO LV_DISPINFO;
// The caller sets pt; the control fills in the rest. iSubItem is filled by LVM_SUBITEMHITTEST and
// says nothing after a plain LVM_HITTEST.
struct tagLVHITTESTINFO {
    POINT pt;
    UINT flags;
    int iItem;
    int iSubItem;
};
typedef tagLVHITTESTINFO LVHITTESTINFO;
typedef LVHITTESTINFO* LPLVHITTESTINFO;
struct tagLVFINDINFOA {
    UINT flags;
    LPCSTR psz;
    LPARAM lParam;
    POINT pt;
    UINT vkDirection;
};
typedef tagLVFINDINFOA LVFINDINFO;
struct tagLVKEYDOWN {
    NMHDR hdr;
    WORD wVKey;
    UINT flags;
};
typedef tagLVKEYDOWN NMLVKEYDOWN;
typedef NMLVKEYDOWN LV_KEYDOWN;
// Like PFNTVCOMPARE, it is given the rows' lParam values and not their indexes, which are changing
// while the sort runs.
typedef int(CALLBACK* PFNLVCOMPARE)(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);

// --- tab controls
// -----------------------------------------------------------------------------------------------
#define TCM_GETIMAGELIST 0x1302
#define TCM_SETIMAGELIST 0x1303
#define TCM_GETITEMCOUNT 0x1304
#define TCM_GETITEM 0x1305
#define TCM_SETITEM 0x1306
#define TCM_INSERTITEM 0x1307
#define TCM_DELETEITEM 0x1308
#define TCM_DELETEALLITEMS 0x1309
#define TCM_GETITEMRECT 0x130A
#define TCM_GETCURSEL 0x130B
// Changes the selection without sending TCN_SELCHANGING or TCN_SELCHANGE, so a program that calls
// it must switch the visible page itself.
#define TCM_SETCURSEL 0x130C
#define TCM_HITTEST 0x130D
#define TCM_ADJUSTRECT 0x1328
#define TCM_SETITEMSIZE 0x1329
#define TCM_SETPADDING 0x132B
#define TCM_GETROWCOUNT 0x132C
#define TCM_GETTOOLTIPS 0x132D
#define TCM_SETTOOLTIPS 0x132E
#define TCM_GETCURFOCUS 0x132F
#define TCM_SETCURFOCUS 0x1330
#define TCM_SETMINTABWIDTH 0x1331
#define TCIF_TEXT 0x0001
#define TCIF_IMAGE 0x0002
#define TCIF_RTLREADING 0x0004
// Here the parameter bit is 0x0008, while TVIF_PARAM and LVIF_PARAM are 0x0004, which for tabs is
// TCIF_RTLREADING. A mask constant borrowed from another control would pick the wrong field.
#define TCIF_PARAM 0x0008
#define TCIF_STATE 0x0010
#define TCHT_NOWHERE 0x0001
#define TCHT_ONITEMICON 0x0002
#define TCHT_ONITEMLABEL 0x0004
#define TCHT_ONITEM (TCHT_ONITEMICON | TCHT_ONITEMLABEL)
#define TCN_KEYDOWN (0U - 550U)
// Carries no tab index: the handler asks for it with TCM_GETCURSEL, which already gives the new
// tab. During TCN_SELCHANGING the same message still gives the old one, and a non-zero result
// there stops the change.
#define TCN_SELCHANGE (0U - 551U)
#define TCN_SELCHANGING (0U - 552U)
struct tagTCITEMA {
    UINT mask;
    DWORD dwState;
    DWORD dwStateMask;
    LPSTR pszText;
    int cchTextMax;
    int iImage;
    LPARAM lParam;
};
typedef tagTCITEMA TCITEM;
typedef TCITEM* LPTCITEM;
typedef TCITEM TC_ITEM;
struct tagTCHITTESTINFO {
    POINT pt;
    UINT flags;
};
typedef tagTCHITTESTINFO TCHITTESTINFO;

// --- up-down controls
// ----------------------------------------------------------------------------------------------
#define UDM_SETRANGE (WM_USER + 101)
#define UDM_GETRANGE (WM_USER + 102)
#define UDM_SETPOS (WM_USER + 103)
// Replies with a 16-bit position and reports an error in the high word, so use just the low word
// as the value. UDM_GETPOS32 gives the full position and reports the error through a pointer.
#define UDM_GETPOS (WM_USER + 104)
#define UDM_SETBUDDY (WM_USER + 105)
#define UDM_GETBUDDY (WM_USER + 106)
#define UDM_SETACCEL (WM_USER + 107)
#define UDM_GETACCEL (WM_USER + 108)
#define UDM_SETBASE (WM_USER + 109)
#define UDM_GETBASE (WM_USER + 110)
#define UDM_SETRANGE32 (WM_USER + 111)
#define UDM_GETRANGE32 (WM_USER + 112)
#define UDM_SETPOS32 (WM_USER + 113)
#define UDM_GETPOS32 (WM_USER + 114)
#define UD_MAXVAL 0x7fff
// That is -32767, not the -32768 a short could hold, so the limits are symmetric.
#define UD_MINVAL (-UD_MAXVAL)
#define UDN_DELTAPOS (0U - 722U)
// Once the arrow has been held for nSec seconds, the position moves by nInc per step. With {0, 1}
// and {2, 5} it goes by 1 at first and by 5 after two seconds, so entries must be in rising order
// of nSec.
struct _UDACCEL {
    UINT nSec;
    UINT nInc;
};
typedef _UDACCEL UDACCEL;
// Sent before the position changes: iPos is the current value and iDelta the proposed step, so 5
// with -1 is about to become 4. The handler may change iDelta, or return non-zero to keep the
// position.
struct _NM_UPDOWN {
    NMHDR hdr;
    int iPos;
    int iDelta;
};
typedef _NM_UPDOWN NMUPDOWN;
typedef NMUPDOWN* LPNMUPDOWN;
typedef NMUPDOWN NM_UPDOWN;

// --- progress bars
// ---------------------------------------------------------------------------------------------------
#define PBM_SETRANGE (WM_USER + 1)
#define PBM_SETPOS (WM_USER + 2)
#define PBM_DELTAPOS (WM_USER + 3)
#define PBM_SETSTEP (WM_USER + 4)
#define PBM_STEPIT (WM_USER + 5)
#define PBM_SETRANGE32 (WM_USER + 6)
#define PBM_GETRANGE (WM_USER + 7)
#define PBM_GETPOS (WM_USER + 8)
// Carries both limits as full ints, which PBM_SETRANGE can't do as it packs them in two 16-bit
// halves.
struct PBRANGE {
    int iLow;
    int iHigh;
};

// --- tooltips
// ------------------------------------------------------------------------------------------------------------
#define TTM_ACTIVATE (WM_USER + 1)
#define TTM_SETDELAYTIME (WM_USER + 3)
#define TTM_ADDTOOL (WM_USER + 4)
#define TTM_DELTOOL (WM_USER + 5)
#define TTM_NEWTOOLRECT (WM_USER + 6)
#define TTM_RELAYEVENT (WM_USER + 7)
#define TTM_GETTOOLINFO (WM_USER + 8)
#define TTM_SETTOOLINFO (WM_USER + 9)
#define TTM_GETTEXT (WM_USER + 11)
#define TTM_UPDATETIPTEXT (WM_USER + 12)
#define TTM_GETTOOLCOUNT (WM_USER + 13)
#define TTM_SETMAXTIPWIDTH (WM_USER + 24)
#define TTM_POP (WM_USER + 28)
#define TTM_UPDATE (WM_USER + 29)
// uId is then a window handle and not a number, and the whole window is the tool, so rect is not
// used.
#define TTF_IDISHWND 0x0001
#define TTF_CENTERTIP 0x0002
// The tooltip watches the tool window's mouse messages by itself. Without this flag the program
// must pass them on with TTM_RELAYEVENT, or the tip does not appear.
#define TTF_SUBCLASS 0x0010
#define TTF_TRACK 0x0020
#define TTF_ABSOLUTE 0x0080
#define TTF_TRANSPARENT 0x0100
#define TTN_GETDISPINFO (0U - 520U)
#define TTN_SHOW (0U - 521U)
#define TTN_POP (0U - 522U)
#define TTN_NEEDTEXT TTN_GETDISPINFO
// cbSize must be set before the record is sent. hwnd and uId together are the tool's key, so later
// calls must repeat exactly the pair it was added with.
struct tagTOOLINFOA {
    UINT cbSize;
    UINT uFlags;
    HWND hwnd;
    UINT_PTR uId;
    RECT rect;
    HINSTANCE hinst;
    LPSTR lpszText;
    LPARAM lParam;
};
typedef tagTOOLINFOA TOOLINFO;
typedef TOOLINFO* LPTOOLINFO;
// The handler can answer in three ways: point lpszText at a text, copy a text into szText, or give
// hinst with a string resource's id in lpszText. A text it points to must outlive the handler, so
// a local array won't do.
struct tagNMTTDISPINFOA {
    NMHDR hdr;
    LPSTR lpszText;
    // Holds 79 bytes and the null, which is 39 two-byte Shift-JIS characters. A longer text must
    // be handed over through lpszText, and a cut must not split a two-byte character.
    char szText[80];
    HINSTANCE hinst;
    UINT uFlags;
    LPARAM lParam;
};
typedef tagNMTTDISPINFOA NMTTDISPINFO;
typedef NMTTDISPINFO TOOLTIPTEXT;

// --- common controls start-up
// --------------------------------------------------------------------------------------------
struct tagINITCOMMONCONTROLSEX {
    DWORD dwSize;
    DWORD dwICC;
};
typedef tagINITCOMMONCONTROLSEX INITCOMMONCONTROLSEX;
// Reports success without reading its argument, so the sizes and class bits in the record have no
// effect here and a null pointer is accepted.
inline BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX*) { return TRUE; }
inline void InitCommonControls() {}

// --- the class library's controls
// -------------------------------------------------------------------------------------------
class CImageList;

class CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)
public:
    CButton() = default;
    using CWnd::Create;
    // Declaring this Create would hide the CWnd function of the same name; the using line above
    // keeps both callable. The other control classes do the same.
    BOOL Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // Returns the check state together with the pushed and focus bits, so comparing the whole
    // result with BST_CHECKED fails for a checked button that has the focus (0x0009). GetCheck
    // gives the check state alone.
    UINT GetState() const;
    void SetState(BOOL bHighlight);
    int GetCheck() const;
    void SetCheck(int nCheck);
    UINT GetButtonStyle() const;
    void SetButtonStyle(UINT nStyle, BOOL bRedraw = TRUE);
    // Returns the bitmap shown before. The button does not own its picture: the caller keeps the
    // bitmap alive while it is shown and deletes it afterwards. The same goes for SetIcon.
    HBITMAP SetBitmap(HBITMAP hBitmap);
    HBITMAP GetBitmap() const;
    HICON SetIcon(HICON hIcon);
    HICON GetIcon() const;
    // Owner-drawn buttons (BS_OWNERDRAW) draw here (WM_DRAWITEM, reflected).
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    // Receives messages the parent was sent about this control. WM_DRAWITEM is passed on to the
    // virtual DrawItem, so a derived class need override only that; a TRUE result tells the parent
    // that the message is dealt with.
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

class CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)
public:
    CEdit() = default;
    using CWnd::Create;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    BOOL CanUndo() const;
    int GetLineCount() const;
    BOOL GetModify() const;
    void SetModify(BOOL bModified = TRUE);
    void GetRect(LPRECT lpRect) const;
    // Packs the selection as start in the low word and end in the high word: bytes 2 to 6 give
    // 0x00060002. Positions above 65535 don't fit, so use the overload with two ints for long
    // texts.
    DWORD GetSel() const;
    void GetSel(int& nStartChar, int& nEndChar) const;
    // Gives no size, so the caller must have put it in the buffer's first WORD. The overload with
    // nMaxLength takes it as an argument, and the buffer must still have room for that WORD. The
    // text comes back without a null in both cases.
    int GetLine(int nIndex, LPTSTR lpszBuffer) const;
    int GetLine(int nIndex, LPTSTR lpszBuffer, int nMaxLength) const;
    void EmptyUndoBuffer();
    // -1 stands for the line with the caret. It is the inverse of LineFromChar, which turns a
    // position into a line number.
    int LineIndex(int nLine = -1) const;
    int LineFromChar(int nIndex = -1) const;
    // In spite of the parameter's name, EM_LINELENGTH expects a character position inside the
    // line. For line n pass LineIndex(n); passing n itself measures whichever line holds byte n.
    int LineLength(int nLine = -1) const;
    void LineScroll(int nLines, int nChars = 0);
    // With nothing selected, the text is inserted at the caret. The default makes the change one
    // that Undo can't take back.
    void ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo = FALSE);
    void SetPasswordChar(TCHAR ch);
    TCHAR GetPasswordChar() const;
    void SetSel(DWORD dwSelection, BOOL bNoScroll = FALSE);
    // SetSel(0, -1) selects the whole text and SetSel(-1, 0) removes the selection. Unless
    // bNoScroll is set, the view scrolls to the caret.
    void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
    BOOL SetReadOnly(BOOL bReadOnly = TRUE);
    int GetFirstVisibleLine() const;
    // 0 asks for the largest limit the edit allows, not for an empty text. The limit holds for
    // what the user types or pastes, and a longer text already there is not cut.
    void LimitText(int nChars = 0);
    void SetLimitText(UINT nMax);
    UINT GetLimitText() const;
    void SetMargins(UINT nLeft, UINT nRight);
    // Left in the low word, right in the high word: margins of 4 and 8 give 0x00080004.
    DWORD GetMargins() const;
    CPoint PosFromChar(UINT nChar) const;
    int CharFromPos(CPoint pt) const;
    BOOL Undo();
    // Deletes the selection and leaves the clipboard as it is; Cut puts the text there first.
    void Clear();
    void Copy();
    void Cut();
    void Paste();
};

class CStatic : public CWnd {
    DECLARE_DYNAMIC(CStatic)
public:
    CStatic() = default;
    using CWnd::Create;
    // The default id suits labels that are not looked up. Statics sharing it can't be told apart
    // by GetDlgItem, so one that is to be changed or to send notifications needs its own id.
    BOOL Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID = 0xffff);
    HICON SetIcon(HICON hIcon);
    HICON GetIcon() const;
    HBITMAP SetBitmap(HBITMAP hBitmap);
    HBITMAP GetBitmap() const;
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

class CComboBox : public CWnd {
    DECLARE_DYNAMIC(CComboBox)
public:
    CComboBox() = default;
    using CWnd::Create;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    int GetCount() const;
    int GetCurSel() const;
    // -1 clears the selection. No CBN_SELCHANGE follows a call from the program, so whatever the
    // handler does must be done by the caller too.
    int SetCurSel(int nSelect);
    DWORD GetEditSel() const;
    BOOL LimitText(int nMaxChars);
    BOOL SetEditSel(int nStartChar, int nEndChar);
    // The error value CB_ERR can't be told from stored data of -1, so check the index first if
    // that value may occur.
    DWORD_PTR GetItemData(int nIndex) const;
    int SetItemData(int nIndex, DWORD_PTR dwItemData);
    void* GetItemDataPtr(int nIndex) const;
    // The value is as wide as a pointer, and the control just stores it. Free the objects before
    // DeleteString or ResetContent, after which their pointers can't be read back.
    int SetItemDataPtr(int nIndex, void* pData);
    // Copies without knowing the buffer's size; it needs GetLBTextLen(nIndex) + 1 bytes, the last
    // for the null. The CString overload spares the caller this step.
    int GetLBText(int nIndex, LPTSTR lpszText) const;
    void GetLBText(int nIndex, CString& rString) const;
    int GetLBTextLen(int nIndex) const;
    // Index -1 means the selection field and not a list item. With items of equal height, 0 sets
    // the height for the whole list.
    int SetItemHeight(int nIndex, UINT cyItemHeight);
    int GetItemHeight(int nIndex) const;
    // The search begins after nIndexStart and wraps round to the top, so -1 searches from the
    // first item. The whole text must match, while FindString and SelectString accept an item that
    // merely begins with the text.
    int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const;
    int GetTopIndex() const;
    int SetTopIndex(int nIndex);
    void ShowDropDown(BOOL bShowIt = TRUE);
    BOOL GetDroppedState() const;
    void GetDroppedControlRect(LPRECT lprect) const;
    int GetDroppedWidth() const;
    int SetDroppedWidth(UINT nWidth);
    // In a sorted box the item does not land at the end, so use the returned index for SetItemData
    // instead of GetCount() - 1.
    int AddString(LPCTSTR lpszString);
    // Later items move down by one, so a loop that deletes several must run from the last index to
    // the first.
    int DeleteString(UINT nIndex);
    // Puts the item exactly at nIndex, or at the end for -1, without regard to sorting. Mixing it
    // with AddString can leave a sorted box out of order.
    int InsertString(int nIndex, LPCTSTR lpszString);
    void ResetContent();
    int FindString(int nStartAfter, LPCTSTR lpszString) const;
    int SelectString(int nStartAfter, LPCTSTR lpszString);
    void Clear();
    void Copy();
    void Cut();
    void Paste();
    // Owner-drawn combo boxes ask their object (WM_DRAWITEM / WM_MEASUREITEM reflected).
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

class CListBox : public CWnd {
    DECLARE_DYNAMIC(CListBox)
public:
    CListBox() = default;
    using CWnd::Create;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    int GetCount() const;
    int GetHorizontalExtent() const { return 0; }
    void SetHorizontalExtent(int cxExtent);
    int GetTopIndex() const;
    int SetTopIndex(int nIndex);
    DWORD_PTR GetItemData(int nIndex) const;
    int SetItemData(int nIndex, DWORD_PTR dwItemData);
    void* GetItemDataPtr(int nIndex) const;
    int SetItemDataPtr(int nIndex, void* pData);
    int GetItemRect(int nIndex, LPRECT lpRect) const;
    // Positive for a selected item, 0 for one that is not, and LB_ERR for a bad index. As LB_ERR
    // is -1, testing for non-zero would take a bad index for a selected item.
    int GetSel(int nIndex) const;
    int GetText(int nIndex, LPTSTR lpszBuffer) const;
    void GetText(int nIndex, CString& rString) const;
    int GetTextLen(int nIndex) const;
    int SetItemHeight(int nIndex, UINT cyItemHeight);
    int GetItemHeight(int nIndex) const;
    int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const;
    int GetCaretIndex() const;
    int SetCaretIndex(int nIndex, BOOL bScroll = TRUE);
    int GetCurSel() const;
    int SetCurSel(int nSelect);
    // For multiple-selection boxes, where index -1 applies to the whole list; SetCurSel is its
    // counterpart for single selection.
    int SetSel(int nIndex, BOOL bSelect = TRUE);
    int GetSelCount() const;
    // Writes at most nMaxItems indexes into rgIndex. Ask GetSelCount first to size the array.
    int GetSelItems(int nMaxItems, LPINT rgIndex) const;
    int AddString(LPCTSTR lpszItem);
    int DeleteString(UINT nIndex);
    int InsertString(int nIndex, LPCTSTR lpszItem);
    void ResetContent();
    int FindString(int nStartAfter, LPCTSTR lpszItem) const;
    int SelectString(int nStartAfter, LPCTSTR lpszItem);
    // Splits the packed reply of LB_ITEMFROMPOINT: the index is returned and the high word goes to
    // bOutside. Check bOutside before using the index, since a nearest item is named even for a
    // point outside.
    UINT ItemFromPoint(CPoint pt, BOOL& bOutside) const;
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

class CScrollBar : public CWnd {
    DECLARE_DYNAMIC(CScrollBar)
public:
    CScrollBar() = default;
    using CWnd::Create;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    int GetScrollPos() const;
    // Returns the position before the call. These functions take no bar argument, unlike those of
    // CWnd, because the window is itself the bar.
    int SetScrollPos(int nPos, BOOL bRedraw = TRUE);
    void GetScrollRange(LPINT lpMinPos, LPINT lpMaxPos) const;
    void SetScrollRange(int nMinPos, int nMaxPos, BOOL bRedraw = TRUE);
    void ShowScrollBar(BOOL bShow = TRUE);
    BOOL EnableScrollBar(UINT nArrowFlags = ESB_ENABLE_BOTH);
    BOOL SetScrollInfo(LPSCROLLINFO lpScrollInfo, BOOL bRedraw = TRUE);
    BOOL GetScrollInfo(LPSCROLLINFO lpScrollInfo, UINT nMask = SIF_ALL);
    // The furthest position the thumb can reach, which is less than the maximum when a page size
    // is set: range 0 to 99 with page 10 gives 99 - (10 - 1) = 90.
    int GetScrollLimit();
};

class CSpinButtonCtrl : public CWnd {
    DECLARE_DYNAMIC(CSpinButtonCtrl)
public:
    CSpinButtonCtrl() = default;
    using CWnd::Create;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    BOOL SetAccel(int nAccel, UDACCEL* pAccel);
    UINT GetAccel(int nAccel, UDACCEL* pAccel) const;
    int SetBase(int nBase);
    UINT GetBase() const;
    // Returns the former buddy. The buddy is the window, often an edit, whose text the arrows
    // change.
    CWnd* SetBuddy(CWnd* pWndBuddy);
    CWnd* GetBuddy() const;
    int SetPos(int nPos);
    int GetPos() const;
    int SetPos32(int nPos);
    int GetPos32(LPBOOL lpbError = nullptr) const;
    // nLower may be greater than nUpper, in which case the up arrow lowers the number. Limits
    // beyond a short need SetRange32.
    void SetRange(short nLower, short nUpper);
    void SetRange32(int nLower, int nUpper);
    // The upper limit is in the low word and the lower one in the high word: 0 to 100 gives
    // 0x00000064. The overload with two references spares the unpacking.
    DWORD GetRange() const;
    void GetRange(int& lower, int& upper) const;
    void GetRange32(int& lower, int& upper) const;
};

class CProgressCtrl : public CWnd {
    DECLARE_DYNAMIC(CProgressCtrl)
public:
    CProgressCtrl() = default;
    using CWnd::Create;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    void SetRange(short nLower, short nUpper);
    void SetRange32(int nLower, int nUpper);
    void GetRange(int& nLower, int& nUpper);
    int GetPos();
    int OffsetPos(int nPos);
    // Returns the position before the call, as OffsetPos and StepIt do, so the result is not the
    // value now shown.
    int SetPos(int nPos);
    int SetStep(int nStep);
    int StepIt();
};

class CTreeCtrl : public CWnd {
    DECLARE_DYNAMIC(CTreeCtrl)
public:
    CTreeCtrl() = default;
    using CWnd::Create;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    BOOL GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL bTextOnly) const;
    UINT GetCount() const;
    UINT GetIndent() const;
    void SetIndent(UINT nIndent);
    CImageList* GetImageList(int nImageList) const;
    // Returns the list used before. The control does not take ownership: the CImageList must
    // outlive its use here, so a local object would leave the tree with a destroyed list.
    CImageList* SetImageList(CImageList* pImageList, int nImageListType);
    HTREEITEM GetNextItem(HTREEITEM hItem, UINT nCode) const;
    HTREEITEM GetChildItem(HTREEITEM hItem) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM hItem) const;
    HTREEITEM GetPrevSiblingItem(HTREEITEM hItem) const;
    HTREEITEM GetParentItem(HTREEITEM hItem) const;
    HTREEITEM GetFirstVisibleItem() const;
    HTREEITEM GetNextVisibleItem(HTREEITEM hItem) const;
    HTREEITEM GetPrevVisibleItem(HTREEITEM hItem) const;
    HTREEITEM GetLastVisibleItem() const;
    HTREEITEM GetSelectedItem() const;
    HTREEITEM GetDropHilightItem() const;
    // Gives the first top-level item, a real handle or null for an empty tree. It is not TVI_ROOT;
    // its siblings are reached with GetNextSiblingItem.
    HTREEITEM GetRootItem() const;
    BOOL GetItem(TVITEM* pItem) const;
    CString GetItemText(HTREEITEM hItem) const;
    BOOL GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const;
    UINT GetItemState(HTREEITEM hItem, UINT nStateMask) const;
    DWORD_PTR GetItemData(HTREEITEM hItem) const;
    BOOL SetItem(TVITEM* pItem);
    BOOL SetItem(HTREEITEM hItem, UINT nMask, LPCTSTR lpszItem, int nImage, int nSelectedImage, UINT nState,
                 UINT nStateMask, LPARAM lParam);
    BOOL SetItemText(HTREEITEM hItem, LPCTSTR lpszItem);
    BOOL SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage);
    // Changes just the bits in nStateMask. To take bold off, pass state 0 with mask TVIS_BOLD;
    // state 0 with mask 0 changes nothing.
    BOOL SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask);
    BOOL SetItemData(HTREEITEM hItem, DWORD_PTR dwData);
    BOOL ItemHasChildren(HTREEITEM hItem) const;
    // The edit exists only while a label is being edited; otherwise the result is null. Don't keep
    // the pointer.
    CEdit* GetEditControl() const;
    UINT GetVisibleCount() const;
    SHORT SetItemHeight(SHORT cyHeight);
    SHORT GetItemHeight() const;
    HTREEITEM InsertItem(LPTVINSERTSTRUCT lpInsertStruct);
    HTREEITEM InsertItem(UINT nMask, LPCTSTR lpszItem, int nImage, int nSelectedImage, UINT nState,
                         UINT nStateMask, LPARAM lParam, HTREEITEM hParent, HTREEITEM hInsertAfter);
    // The defaults append a top-level item. Keep the returned handle if children are to follow, as
    // it is the hParent for them.
    HTREEITEM InsertItem(LPCTSTR lpszItem, HTREEITEM hParent = TVI_ROOT, HTREEITEM hInsertAfter = TVI_LAST);
    HTREEITEM InsertItem(LPCTSTR lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent = TVI_ROOT,
                         HTREEITEM hInsertAfter = TVI_LAST);
    // Takes the item's whole subtree with it, and TVN_DELETEITEM is sent for each item that goes.
    // That is the place to free what lParam points to.
    BOOL DeleteItem(HTREEITEM hItem);
    BOOL DeleteAllItems();
    // Sends no TVN_ITEMEXPANDING or TVN_ITEMEXPANDED when called by the program, so children
    // filled in by those handlers must be inserted before the call.
    BOOL Expand(HTREEITEM hItem, UINT nCode);
    BOOL Select(HTREEITEM hItem, UINT nCode);
    // Moves the selection and sends the selection notifications; null leaves nothing selected.
    // SelectDropTarget marks an item as the drop target and leaves the selection alone, so clear
    // it with null when a drag ends.
    BOOL SelectItem(HTREEITEM hItem);
    BOOL SelectDropTarget(HTREEITEM hItem);
    BOOL SelectSetFirstVisible(HTREEITEM hItem);
    CEdit* EditLabel(HTREEITEM hItem);
    BOOL EndEditLabelNow(BOOL fCancelWithoutSave);
    HTREEITEM HitTest(CPoint pt, UINT* pFlags = nullptr) const;
    HTREEITEM HitTest(TVHITTESTINFO* pHitTestInfo) const;
    // An image list (owned by the caller) with the item's picture.
    CImageList* CreateDragImage(HTREEITEM hItem);
    BOOL SortChildren(HTREEITEM hItem);
    // Sorts only the direct children of pSort->hParent; deeper levels need a call of their own.
    BOOL SortChildrenCB(LPTVSORTCB pSort);
    BOOL EnsureVisible(HTREEITEM hItem);
};

class CListCtrl : public CWnd {
    DECLARE_DYNAMIC(CListCtrl)
public:
    CListCtrl() = default;
    using CWnd::Create;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    COLORREF GetBkColor() const;
    BOOL SetBkColor(COLORREF cr);
    CImageList* GetImageList(int nImageList) const;
    CImageList* SetImageList(CImageList* pImageList, int nImageListType);
    int GetItemCount() const;
    BOOL GetItem(LVITEM* pItem) const;
    BOOL SetItem(const LVITEM* pItem);
    BOOL SetItem(int nItem, int nSubItem, UINT nMask, LPCTSTR lpszItem, int nImage, UINT nState,
                 UINT nStateMask, LPARAM lParam);
    // Looks after nItem, so start with -1 to include item 0 and feed each result back in until -1
    // comes.
    int GetNextItem(int nItem, int nFlags) const;
    POSITION GetFirstSelectedItemPosition() const;
    // Returns the item at pos and moves pos on, to null after the last one. Don't delete rows in
    // the loop: with 2 and 5 selected, deleting 2 turns 5 into 4. Collect the indexes first and
    // delete from the highest down.
    int GetNextSelectedItem(POSITION& pos) const;
    BOOL GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const;
    BOOL GetSubItemRect(int iItem, int iSubItem, int nArea, CRect& ref);
    int GetStringWidth(LPCTSTR lpsz) const;
    BOOL GetColumn(int nCol, LVCOLUMN* pColumn) const;
    BOOL SetColumn(int nCol, const LVCOLUMN* pColumn);
    int GetColumnWidth(int nCol) const;
    BOOL SetColumnWidth(int nCol, int cx);
    int GetTopIndex() const;
    int GetCountPerPage() const;
    COLORREF GetTextColor() const;
    BOOL SetTextColor(COLORREF cr);
    COLORREF GetTextBkColor() const;
    BOOL SetTextBkColor(COLORREF cr);
    BOOL SetItemState(int nItem, LVITEM* pItem);
    BOOL SetItemState(int nItem, UINT nState, UINT nMask);
    UINT GetItemState(int nItem, UINT nMask) const;
    CString GetItemText(int nItem, int nSubItem) const;
    // nLen is the buffer's size with the null included, and longer text is cut to fit. The CString
    // overload has no such limit to choose.
    int GetItemText(int nItem, int nSubItem, LPTSTR lpszText, int nLen) const;
    BOOL SetItemText(int nItem, int nSubItem, LPCTSTR lpszText);
    BOOL SetItemData(int nItem, DWORD_PTR dwData);
    DWORD_PTR GetItemData(int nItem) const;
    UINT GetSelectedCount() const;
    int GetSelectionMark() const;
    int SetSelectionMark(int iIndex);
    // Replaces the whole set of extended styles and returns the old one. To add one style, join it
    // with GetExtendedStyle(), or the others are lost.
    DWORD SetExtendedStyle(DWORD dwNewStyle);
    DWORD GetExtendedStyle() const;
    CEdit* GetEditControl() const;
    // Creates a row, so iSubItem must be 0; the other cells are filled afterwards with
    // SetItemText. Use the returned index for that, as a sorted list may put the row elsewhere
    // than asked. -1 means failure.
    int InsertItem(const LVITEM* pItem);
    int InsertItem(int nItem, LPCTSTR lpszItem);
    int InsertItem(int nItem, LPCTSTR lpszItem, int nImage);
    int InsertItem(UINT nMask, int nItem, LPCTSTR lpszItem, UINT nState, UINT nStateMask, int nImage,
                   LPARAM lParam);
    BOOL DeleteItem(int nItem);
    BOOL DeleteAllItems();
    int FindItem(LVFINDINFO* pFindInfo, int nStart = -1) const;
    int HitTest(LVHITTESTINFO* pHitTestInfo) const;
    int HitTest(CPoint pt, UINT* pFlags = nullptr) const;
    int SubItemHitTest(LPLVHITTESTINFO pInfo);
    // With bPartialOK set, a row that is partly visible counts as visible and the list does not
    // scroll.
    BOOL EnsureVisible(int nItem, BOOL bPartialOK);
    BOOL Scroll(CSize size);
    BOOL RedrawItems(int nFirst, int nLast);
    BOOL Update(int nItem);
    CEdit* EditLabel(int nItem);
    int InsertColumn(int nCol, const LVCOLUMN* pColumn);
    // A width or sub-item of -1 means "not given". Insert columns before filling cells, since a
    // cell is shown through the column that names its sub-item.
    int InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat = LVCFMT_LEFT, int nWidth = -1,
                     int nSubItem = -1);
    BOOL DeleteColumn(int nCol);
    // The caller owns the returned list and must delete it once the drag has ended. lpPoint
    // receives the picture's top-left corner, from which the hot spot for BeginDrag can be worked
    // out.
    CImageList* CreateDragImage(int nItem, LPPOINT lpPoint);
    // Rows get new indexes, so any index kept from before the call is stale. dwData reaches the
    // comparison function as lParamSort.
    BOOL SortItems(PFNLVCOMPARE pfnCompare, DWORD_PTR dwData);
};

class CTabCtrl : public CWnd {
    DECLARE_DYNAMIC(CTabCtrl)
public:
    CTabCtrl() = default;
    using CWnd::Create;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    CImageList* GetImageList() const;
    CImageList* SetImageList(CImageList* pImageList);
    int GetItemCount() const;
    BOOL GetItem(int nItem, TCITEM* pTabCtrlItem) const;
    BOOL SetItem(int nItem, TCITEM* pTabCtrlItem);
    BOOL GetItemRect(int nItem, LPRECT lpRect) const;
    int GetCurSel() const;
    int SetCurSel(int nItem);
    // Moves the focus to a tab, which outside the button style also selects it and, unlike
    // SetCurSel, sends the selection notifications.
    void SetCurFocus(int nItem);
    int GetCurFocus() const;
    CSize SetItemSize(CSize size);
    void SetPadding(CSize size);
    int GetRowCount() const;
    int SetMinTabWidth(int cx);
    LONG InsertItem(int nItem, TCITEM* pTabCtrlItem);
    LONG InsertItem(int nItem, LPCTSTR lpszItem);
    LONG InsertItem(int nItem, LPCTSTR lpszItem, int nImage);
    LONG InsertItem(UINT nMask, int nItem, LPCTSTR lpszItem, int nImage, LPARAM lParam);
    BOOL DeleteItem(int nItem);
    BOOL DeleteAllItems();
    // Converts between the control's outer rectangle and the area left for the pages: bLarger TRUE
    // goes from page area to outer size, FALSE the other way. The rectangle is changed in place,
    // so use it in the same coordinates it came in.
    void AdjustRect(BOOL bLarger, LPRECT lpRect);
    int HitTest(TCHITTESTINFO* pHitTestInfo) const;
};

class CToolTipCtrl : public CWnd {
    DECLARE_DYNAMIC(CToolTipCtrl)
public:
    CToolTipCtrl() = default;
    using CWnd::Create;
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = 0);
    void Activate(BOOL bActivate);
    // Without a text, the tool's text is asked from the parent through TTN_NEEDTEXT each time.
    // Without a rectangle and an id, the whole of pWnd is the tool; a part of a window needs both.
    BOOL AddTool(CWnd* pWnd, LPCTSTR lpszText = LPSTR_TEXTCALLBACK, LPCRECT lpRectTool = nullptr,
                 UINT_PTR nIDTool = 0);
    BOOL AddTool(CWnd* pWnd, UINT nIDText, LPCRECT lpRectTool = nullptr, UINT_PTR nIDTool = 0);
    // Must be given the same window and id as AddTool, since the two together identify the tool.
    void DelTool(CWnd* pWnd, UINT_PTR nIDTool = 0);
    void GetText(CString& str, CWnd* pWnd, UINT_PTR nIDTool = 0) const;
    BOOL GetToolInfo(TOOLINFO* lpToolInfo, CWnd* pWnd, UINT_PTR nIDTool = 0) const;
    void SetToolInfo(TOOLINFO* lpToolInfo);
    void SetToolRect(CWnd* pWnd, UINT_PTR nIDTool, LPCRECT lpRect);
    int GetToolCount() const;
    // Passes a mouse message on so that the tooltip can time its tip. It is to be called before
    // the message is dispatched, usually from the parent's PreTranslateMessage.
    void RelayEvent(LPMSG lpMsg);
    void SetDelayTime(UINT nDelay);
    void UpdateTipText(LPCTSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool = 0);
    void UpdateTipText(UINT nIDText, CWnd* pWnd, UINT_PTR nIDTool = 0);
    // Sets the width at which a tip's text wraps. Setting it also lets line breaks in the text
    // take effect; -1 stands for no limit.
    int SetMaxTipWidth(int iWidth);
    void Pop();
    void Update();
};

// The control wrappers add no data to CWnd: each is only a set of calls on
// m_hWnd, so a temporary of one (plat::FromHandleAs) holds nothing that the
// window's own object would hold differently.
static_assert(sizeof(CButton) == sizeof(CWnd));
// These checks stop the build as soon as a wrapper gains a data member. Overriding virtual
// functions costs no room in the object, so DrawItem and OnChildNotify pass.
static_assert(sizeof(CEdit) == sizeof(CWnd));
static_assert(sizeof(CStatic) == sizeof(CWnd));
static_assert(sizeof(CComboBox) == sizeof(CWnd));
static_assert(sizeof(CListBox) == sizeof(CWnd));
static_assert(sizeof(CScrollBar) == sizeof(CWnd));
static_assert(sizeof(CSpinButtonCtrl) == sizeof(CWnd));
static_assert(sizeof(CProgressCtrl) == sizeof(CWnd));
static_assert(sizeof(CTreeCtrl) == sizeof(CWnd));
static_assert(sizeof(CListCtrl) == sizeof(CWnd));
static_assert(sizeof(CTabCtrl) == sizeof(CWnd));
static_assert(sizeof(CToolTipCtrl) == sizeof(CWnd));

// --- image lists as objects
// ------------------------------------------------------------------------------------------
class CImageList : public CObject {
    DECLARE_DYNCREATE(CImageList)
public:
    // Null means that no list is attached. While it is set, this object owns the list.
    HIMAGELIST m_hImageList = nullptr;

    CImageList() = default;
    // Destroys the attached list.
    ~CImageList() override;
    // A copy would hold the same handle, and both destructors would destroy it. Pass the object by
    // pointer or reference, or duplicate the list with ImageList_Duplicate.
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    // Lets the object be given straight to the ImageList_ functions. Ownership does not move, so
    // don't pass it to ImageList_Destroy.
    operator HIMAGELIST() const { return m_hImageList; }
    HIMAGELIST GetSafeHandle() const;
    // Gives an object for a handle that others own. Treat it as temporary: use it at once and
    // don't store or delete it.
    static CImageList* PASCAL FromHandle(HIMAGELIST hImageList);
    // Takes over the list, which the destructor will then destroy. Attach to an object that holds
    // no list yet, or the earlier handle has no owner left.
    BOOL Attach(HIMAGELIST hImageList);
    // Gives the list up and leaves the object empty; the caller must now destroy the handle.
    HIMAGELIST Detach();

    BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
    // From a bitmap resource cut in images cx wide, crMask transparent.
    BOOL Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask);
    BOOL Create(LPCTSTR lpszBitmapID, int cx, int nGrow, COLORREF crMask);
    BOOL DeleteImageList();
    int GetImageCount() const;
    COLORREF SetBkColor(COLORREF cr);
    COLORREF GetBkColor() const;
    BOOL GetImageInfo(int nImage, IMAGEINFO* pImageInfo) const;
    // Copies the pixels, so both bitmaps can be deleted after the call. They must not be selected
    // into a device context while it runs.
    int Add(CBitmap* pbmImage, CBitmap* pbmMask);
    int Add(CBitmap* pbmImage, COLORREF crMask);
    int Add(HICON hIcon);
    BOOL Remove(int nImage);
    BOOL Replace(int nImage, CBitmap* pbmImage, CBitmap* pbmMask);
    int Replace(int nImage, HICON hIcon);
    // The returned icon is a new one that the caller must destroy.
    HICON ExtractIcon(int nImage);
    BOOL Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle);
    BOOL SetDragCursorImage(int nDrag, CPoint ptHotSpot);
    BOOL BeginDrag(int nImage, CPoint ptHotSpot);
    // Static, like the other calls that follow BeginDrag: there is one drag at a time and it
    // belongs to no particular object. Each successful BeginDrag needs one EndDrag, also when the
    // drag is cancelled.
    static void PASCAL EndDrag();
    static BOOL PASCAL DragMove(CPoint pt);
    static BOOL PASCAL DragShowNolock(BOOL bShow);
    // The point is in pWndLock's window coordinates, not client ones. Leave with the same window
    // before entering another.
    static BOOL PASCAL DragEnter(CWnd* pWndLock, CPoint point);
    static BOOL PASCAL DragLeave(CWnd* pWndLock);
    static CImageList* PASCAL GetDragImage(LPPOINT lpPoint, LPPOINT lpPointHotSpot);
};

namespace plat::wnd {
// The drag image as it is now (for tests): shown over which window, where.
struct DragImageState {
    bool dragging = false;  // between BeginDrag and EndDrag
    bool shown = false;     // entered and not hidden
    HWND lock = nullptr;    // the window DragEnter named
    POINT at{0, 0};         // the last point, in that window's coordinates
    SIZE size{0, 0};        // the drag image's size
};
// Returns the state by value, so it is a snapshot: call again after a DragMove to see the new
// point.
DragImageState GetDragImageState();
// The Qt image of a list's image (for tests and the controls).
QImage ImageListImage(HIMAGELIST list, int index);
}  // namespace plat::wnd

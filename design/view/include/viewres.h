// Resource numbers of the form view.
#pragma once

// The 8 x 8 pattern of the band around the current partition: thin
// diagonal lines running down to the right, one pixel in four.
#define IDB_INSERTBAND 279

// The image tool's built-in pictures, when the clipboard has none: for an
// overlay of the printer's own format and for a mainframe overlay.
#define IDB_IMAGE_DEFAULT 251
#define IDB_IMAGE_MAINFRAME 275
// The in-place text editor: its control id, its popup menu, and the
// delete command that popup names.
#define IDC_INPLACEEDIT 240
#define IDR_INPLACEEDIT_POPUP 201
#define ID_EDIT_DELETEOBJECT 32847

// The view's context menus: nothing or one object selected, and several
// objects or a group.
#define IDR_VIEW_POPUP 161
#define IDR_VIEW_MULTIPOPUP 267

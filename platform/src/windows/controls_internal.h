// What the built-in controls share: their registration, owner drawing,
// bitmaps and image lists as Qt images, text helpers, and the label editor
// of trees and list views.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <functional>
#include <string>

#include "plat/controls.h"
#include "windows/wnd_internal.h"

class QPainter;
class QWidget;

namespace plat::wnd::detail {

// A private message of up-down controls: one step (wParam +1 up, -1 down),
// as the arrow keys of the buddy give it.
constexpr UINT kUpDownStep = 0x7FF0;

void RegisterControlClasses();
void RegisterButtonClass();
void RegisterEditClass();
void RegisterStaticClass();
void RegisterComboBoxClass();
void RegisterListBoxClass();
void RegisterTreeClass();
void RegisterListViewClass();
void RegisterTabClass();
void RegisterUpDownClass();
void RegisterMiscClasses();

// Clicks a tab of a tab control as the user would (TCN_SELCHANGING may refuse).
bool ClickTabItem(HWND tab, int index);

// Registers a built-in control class whose behaviour B is made per window.
template <class B>
void AddControlClass(const char* name, UINT classStyle = CS_DBLCLKS) {
    WindowClass c;
    c.name = name;
    c.style = classStyle;
    c.proc = ControlProc;
    c.make = [](DWORD style) -> std::unique_ptr<Behavior> { return std::make_unique<B>(style); };
    AddBuiltinClass(std::move(c));
}

// Lets the owner draw an item (WM_DRAWITEM): the item's rectangle of the
// widget is drawn through a context on an image, which then goes on the painter.
void OwnerDraw(Window& w, QPainter& painter, UINT ctlType, UINT itemID, UINT action, UINT state,
               const QRect& rect, ULONG_PTR itemData);
// Asks the owner for an item's height (WM_MEASUREITEM); 0 when it gives none.
UINT OwnerMeasure(Window& w, UINT ctlType, UINT itemID, ULONG_PTR itemData, UINT defaultHeight);

// The pixels of a bitmap (monochrome ones black and white).
QImage ImageOfBitmap(HBITMAP bitmap);
// A list's image, transparent where it has no colour.
QImage ImageOf(HIMAGELIST list, int index);
SIZE ImageSize(HIMAGELIST list);
bool IsImageList(HIMAGELIST list);
// A new list holding one image (drag images of trees and lists).
HIMAGELIST ImageListOf(const QImage& image);

// Shift-JIS byte counts of Qt text and back.
size_t SjisLength(const QString& text);
// The Qt character index of a Shift-JIS byte offset (clamped).
int CharIndexOfByte(const QString& text, size_t byteOffset);
size_t ByteOfCharIndex(const QString& text, int charIndex);

// Copies a Shift-JIS text into a caller's buffer of cap bytes, NUL-terminated,
// cut on a character boundary; returns the bytes copied.
size_t CopyOut(const std::string& text, char* buffer, size_t cap);

// The label editor of a tree or list view: an Edit child over the label. The
// callback gets the text (nullptr when cancelled) when the edit ends.
struct LabelEditor {
    HWND edit = nullptr;
    std::function<void(const char* text)> done;
};
// Starts an editor in parent over rect (client coordinates of parent).
HWND StartLabelEdit(HWND parent, const QRect& rect, const std::string& text, QFont font,
                    std::function<void(const char* text)> done);
// Ends the editor of parent (saving or not); false when none is open.
bool EndLabelEdit(HWND parent, bool save, bool refocus = true);
HWND LabelEditOf(HWND parent);

}  // namespace plat::wnd::detail

// Menus: item lists behind HMENU handles, CMenu objects attached to them,
// menus loaded from compiled resources, and popups tracked with Qt's menus
// (or, under test, chosen by a script).
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWidgetAction>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <memory>
#include <unordered_set>

#include "plat/dc.h"
#include "plat/menu.h"
#include "plat/msgseam.h"
#include "plat/sjis.h"
#include "plat/trace.h"
#include "plat/wnd.h"
#include "windows/host.h"
#include "windows/templates.h"
#include "windows/wnd_internal.h"

namespace plat::wnd::detail {
namespace {

struct MenuObject;

// An item owns the popup in sub only loosely: Destroy and DeleteMenu take the popup with the item,
// RemoveMenu leaves it alive for whoever holds its handle. For a popup item, sub is what the code
// here follows; the MF_POPUP bit goes along for callers that ask for flags.
struct MenuItem {
    UINT flags = 0;             // MF_* state and type bits (MF_POPUP for a popup)
    UINT id = 0;                // the command (0 for popups and separators)
    std::string text;           // Shift-JIS
    MenuObject* sub = nullptr;  // the popup this item opens
    ULONG_PTR data = 0;         // item data (owner-drawn items: the value given)
    std::string label;          // an owner-drawn item's text before it became owner-drawn
};

// A menu's handle is simply its address, so a handle says nothing by itself: it counts only while
// the address is in LiveMenus. Every menu comes from NewMenu and goes through Destroy, which keep
// that set in step.
struct MenuObject {
    bool popup = false;
    std::vector<MenuItem> items;
    CMenu* attached = nullptr;  // the permanent object, if any
    CMenu* temp = nullptr;      // the wrapper FromHandle made
    HMENU handle() { return reinterpret_cast<HMENU>(this); }
};

// Allocated once and never freed, so the set can still be asked while static objects are being
// destroyed at exit, such as a CMenu whose destructor destroys its menu.
std::unordered_set<MenuObject*>& LiveMenus() {
    static auto* s = new std::unordered_set<MenuObject*>;
    return *s;
}

// Turns a handle into its object, or null for a null, destroyed or foreign handle. The address is
// looked up in the set before anything is read through it, so a stale handle is never dereferenced
// here. The functions that take an HMENU start with this check, and again after sending messages,
// whose handlers may destroy menus.
MenuObject* M(HMENU h) {
    auto* m = reinterpret_cast<MenuObject*>(h);
    return m && LiveMenus().count(m) ? m : nullptr;
}

HMENU NewMenu(bool popup) {
    auto* m = new MenuObject;
    m->popup = popup;
    LiveMenus().insert(m);
    return m->handle();
}

// Frees a menu with all popups below it. Unknown or already destroyed menus are ignored, which
// lets callers pass null or a popup that has already gone. It does not look for items elsewhere
// that point at m; DestroyMenu does that first.
void Destroy(MenuObject* m) {
    if (!m || !LiveMenus().count(m)) return;
    // Taken out of the set before the popups are visited: should a popup lead back to this menu,
    // the inner call finds it missing and returns instead of freeing it twice.
    LiveMenus().erase(m);
    for (MenuItem& it : m->items) Destroy(it.sub);
    // An attached CMenu belongs to its creator, so it only loses its handle; the wrapper below was
    // made by FromHandle and is deleted with the menu.
    if (m->attached) m->attached->m_hMenu = nullptr;
    if (m->temp) {
        // Cleared before the delete, because the destructor of CMenu destroys the menu behind any
        // handle it still holds, and this menu is already on its way out.
        m->temp->m_hMenu = nullptr;
        delete m->temp;
    }
    delete m;
}

// An item by command (searched through the popups) or by position.
struct Where {
    // The menu that directly holds the item, which may be a popup far below the one searched. The
    // pair is a position, not a lasting reference: inserting or erasing items in that menu makes
    // it name another item or none.
    MenuObject* menu = nullptr;
    size_t index = 0;
    explicit operator bool() const { return menu != nullptr; }
    MenuItem& item() const { return menu->items[index]; }
};

// Searches depth first in item order, going into a popup where it stands, so the first match wins.
// If item 0 is a popup holding command 5 and item 1 is also command 5, the one in the popup is
// found. Separators never match, even for id 0. The depth limit ends the search should popups form
// a loop.
Where ByCommand(MenuObject* m, UINT id, int depth = 0) {
    if (!m || depth > 32) return {};
    for (size_t i = 0; i < m->items.size(); ++i) {
        MenuItem& it = m->items[i];
        if (!(it.flags & MF_POPUP) && !(it.flags & MF_SEPARATOR) && it.id == id) return {m, i};
        if (it.sub) {
            if (Where w = ByCommand(it.sub, id, depth + 1)) return w;
            // A popup can also be named by its handle as the id.
            if (reinterpret_cast<UINT_PTR>(it.sub->handle()) == id) return {m, i};
        }
    }
    return {};
}

// MF_BYPOSITION in the flags decides how item is read: as an index into this one menu, or, without
// the bit, as a command looked for in its popups as well. An index past the end and an unknown
// command both give an empty result.
Where Locate(HMENU h, UINT item, UINT flags) {
    MenuObject* m = M(h);
    if (!m) return {};
    if (flags & MF_BYPOSITION) {
        if (item >= m->items.size()) return {};
        return {m, item};
    }
    return ByCommand(m, item);
}

// MF_BYPOSITION tells how the caller names an item and is no property of the item. Stored, it
// would come back in the low 16 bits that GetMenuState returns.
constexpr UINT kStoredFlags = ~static_cast<UINT>(MF_BYPOSITION);

// Fills an item from the flags, id and text arguments of AppendMenu and its kin.
bool MakeItem(MenuItem& it, UINT flags, UINT_PTR idNew, LPCSTR text) {
    // On failure the item is left half filled, so callers build into a fresh item and put it in a
    // menu only after success. The data field is written only for owner-drawn and bitmap items;
    // ModifyMenu relies on this to carry the old value over.
    it.flags = flags & kStoredFlags;
    it.sub = nullptr;
    it.id = 0;
    if (flags & MF_POPUP) {
        // For a popup the id argument is really a menu handle. One that is not a live menu makes
        // the whole call fail, so no item is ever made here with a dead popup.
        it.sub = M(reinterpret_cast<HMENU>(idNew));
        if (!it.sub) return false;
        it.sub->popup = true;
    } else if (!(flags & MF_SEPARATOR)) {
        it.id = static_cast<UINT>(idNew);
    }
    if (flags & MF_OWNERDRAW) {
        // For an owner-drawn item the text argument is the caller's own value and need not point
        // to a string, so it is kept as a number and never read.
        it.data = reinterpret_cast<ULONG_PTR>(text);
        it.text.clear();
    } else if (flags & MF_BITMAP) {
        it.data = reinterpret_cast<ULONG_PTR>(text);  // the bitmap's handle
        it.text.clear();
    } else if (!(flags & MF_SEPARATOR)) {
        // A null text is stored as an empty string, as std::string cannot be built from null.
        it.text = text ? text : "";
    }
    return true;
}

// Makes the menu and, by calling itself, every popup of the template. The kind decides the item: 2
// is a separator, 1 a popup with children, anything else a command. Nested menus are built as
// popups whatever the outer one is.
HMENU Build(const std::vector<MenuTemplateItem>& items, bool popup) {
    HMENU h = NewMenu(popup);
    MenuObject* m = M(h);
    for (const MenuTemplateItem& t : items) {
        MenuItem it;
        it.text = t.text;
        it.flags = t.flags & kStoredFlags;
        if (t.kind == 2) {
            it.flags |= MF_SEPARATOR;
        } else if (t.kind == 1) {
            it.flags |= MF_POPUP;
            it.sub = M(Build(t.children, true));
        } else {
            it.id = t.id;
        }
        m->items.push_back(std::move(it));
    }
    return h;
}

// --- tracking
// -------------------------------------------------------------------------------------------------

PopupMenuScript& Script() {
    // While no script is set this tests false, and Track and OpenItem choose between showing Qt's
    // menus and tracking with nobody to choose. A script, when set, comes before both.
    static auto* s = new PopupMenuScript;
    return *s;
}

// Track adds one snapshot for each popup once the owner has updated it. The list grows until
// TakeTrackedPopups empties it.
std::vector<PopupMenu>& Tracked() {
    static auto* v = new std::vector<PopupMenu>;
    return *v;
}

// The popup being tracked (owner-drawn items find their menu object through it).
MenuObject* g_tracking = nullptr;

// A COLORREF holds red in its lowest byte, so it cannot be passed to QColor as one number:
// 0x00FF0000 is blue and becomes QColor(0, 0, 255).
QColor Colour(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

// Either bit is enough: an item that is disabled but not greyed cannot be chosen either.
bool Enabled(const MenuItem& it) { return !(it.flags & (MF_GRAYED | MF_DISABLED)); }

// Tells the owner which item the user is on (WM_MENUSELECT), so a frame can
// show the item's prompt: a command by its id, a popup by its position.
void SelectItem(HWND owner, MenuObject* m, size_t index) {
    if (!m || index >= m->items.size() || !IsWindow(owner)) return;
    const MenuItem& it = m->items[index];
    UINT flags = it.flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_OWNERDRAW | MF_SEPARATOR);
    // MAKEWPARAM below keeps 16 bits of each half. A popup at index 2 is sent as 2 with MF_POPUP
    // in the flags, command 101 as 101 without it, and the receiver tells them apart by that flag.
    UINT item = it.sub ? static_cast<UINT>(index) : it.id;
    if (it.sub) flags |= MF_POPUP;
    SendMessage(owner, WM_MENUSELECT, MAKEWPARAM(item, flags), reinterpret_cast<LPARAM>(m->handle()));
}

// The menu closed: WM_MENUSELECT with 0xFFFF flags and no menu.
void SelectNothing(HWND owner) {
    if (IsWindow(owner)) SendMessage(owner, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
}

// The item of a command in a menu or its popups, and the menu holding it.
bool FindItem(MenuObject* m, UINT id, MenuObject*& holder, size_t& index, int depth = 0) {
    // Unlike ByCommand, this never takes a popup for the answer by its handle: only a command can
    // have been chosen. The holder and index are written only when the result is true.
    if (!m || depth > 32) return false;
    for (size_t i = 0; i < m->items.size(); ++i) {
        if (m->items[i].sub) {
            if (FindItem(m->items[i].sub, id, holder, index, depth + 1)) return true;
        } else if (m->items[i].id == id && !(m->items[i].flags & MF_SEPARATOR)) {
            holder = m;
            index = i;
            return true;
        }
    }
    return false;
}

// Asks the owner to update a popup and its sub-popups, as each would be opened.
void InitPopups(HWND owner, MenuObject* m, UINT index, int depth = 0) {
    if (!m || depth > 32 || !IsWindow(owner)) return;
    // The high word FALSE says this is not the window's system menu, which CWnd::OnInitMenuPopup
    // would otherwise skip. A popup is announced before its sub-popups, so items its handler adds
    // are already there when the loop below walks it.
    SendMessage(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(m->handle()), MAKELPARAM(index, FALSE));
    for (size_t i = 0; i < m->items.size() && LiveMenus().count(m); ++i)
        if (m->items[i].sub) InitPopups(owner, m->items[i].sub, static_cast<UINT>(i), depth + 1);
}

// Flattens a popup and its sub-popups into one list, with each item's text preceded by those of
// the popups above it. A popup "Recent" holding "One" gives "Recent" with id 0 and then
// "Recent\tOne" with its own id. Separators are left out, so places in the list are not menu
// positions.
void Snapshot(MenuObject* m, const std::string& prefix, PopupMenu& out, int depth = 0) {
    if (!m || depth > 32) return;
    for (const MenuItem& it : m->items) {
        if (it.flags & MF_SEPARATOR) continue;
        PopupMenu::Item item;
        item.id = it.sub ? 0 : it.id;
        item.text = prefix + it.text;
        item.state = it.flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_OWNERDRAW | MF_DEFAULT |
                                 MFT_RADIOCHECK);
        out.items.push_back(item);
        if (it.sub) Snapshot(it.sub, prefix + it.text + "\t", out, depth + 1);
    }
}

// A command the popup (or one of its popups) offers enabled.
bool Offers(MenuObject* m, UINT id, int depth = 0) {
    // Id 0 stands for nothing chosen and is never offered, even if some item has no id.
    if (!m || depth > 32 || id == 0) return false;
    for (const MenuItem& it : m->items) {
        // Skipping a disabled popup also rules out the commands inside it, which a user could not
        // reach.
        if (!Enabled(it) || (it.flags & MF_SEPARATOR)) continue;
        if (it.sub) {
            if (Offers(it.sub, id, depth + 1)) return true;
        } else if (it.id == id) {
            return true;
        }
    }
    return false;
}

// Returns the width the owner measured and gives the height through the pointer.
UINT Measure(HWND owner, const MenuItem& it, UINT* height) {
    MEASUREITEMSTRUCT mis{};
    mis.CtlType = ODT_MENU;
    mis.itemID = it.id;
    // The standard height is filled in before asking, so an owner that sets only the width gets a
    // normal line. The width starts at 0. Both are raised to at least 1 afterwards, so an owner
    // that answers nothing still yields a size with an area.
    mis.itemHeight = static_cast<UINT>(GetSystemMetrics(SM_CYMENU));
    mis.itemData = it.data;
    SendMessage(owner, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&mis));
    *height = std::max<UINT>(mis.itemHeight, 1);
    return std::max<UINT>(mis.itemWidth, 1);
}

// Lets the owner paint one item into an image of its own, which the caller then draws where the
// item stands. The background is filled first, in the highlight colour when selected, so an owner
// that draws only text still shows the selection.
QImage DrawOwnerItem(HWND owner, MenuObject* m, const MenuItem& it, QSize size, bool selected) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(Colour(GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_MENU)));
    HDC dc = plat::gdi::CreateImageDC(&img);
    // Without a device context the owner is not asked, and the plain background is the result.
    if (!dc) return img;
    DRAWITEMSTRUCT dis{};
    dis.CtlType = ODT_MENU;
    dis.itemID = it.id;
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState = (selected ? ODS_SELECTED : 0) | ((it.flags & MF_GRAYED) ? ODS_GRAYED : 0) |
                    ((it.flags & MF_DISABLED) ? ODS_DISABLED : 0) |
                    ((it.flags & MF_CHECKED) ? ODS_CHECKED : 0);
    // For a menu item this field carries the handle of the menu, not of a window.
    dis.hwndItem = reinterpret_cast<HWND>(m->handle());
    dis.hDC = dc;
    // The rectangle starts at 0, 0 because the image holds this one item. An owner that draws
    // relative to rcItem ends up in the right place wherever the item sits in the popup.
    dis.rcItem = RECT{0, 0, size.width(), size.height()};
    dis.itemData = it.data;
    SendMessage(owner, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
    // The device context was made on the address of img, so it has to go before the image is
    // handed to the caller.
    DeleteDC(dc);
    return img;
}

// Owner-drawn items run their measure and draw code in every mode, so that
// the owner's code is exercised under test as on screen.
void ExerciseOwnerDrawn(HWND owner, MenuObject* m, int depth = 0) {
    if (!m || depth > 32) return;
    for (const MenuItem& it : m->items) {
        if (!IsWindow(owner) || !LiveMenus().count(m)) return;
        if (it.sub) ExerciseOwnerDrawn(owner, it.sub, depth + 1);
        if (!(it.flags & MF_OWNERDRAW)) continue;
        UINT h = 0;
        UINT w = Measure(owner, it, &h);
        // The image is thrown away; only the owner's drawing code matters here. The size is capped
        // so that a wild measure cannot ask for a huge bitmap: a measured width of 5000 is drawn
        // as 2000.
        DrawOwnerItem(
            owner, m, it,
            QSize(static_cast<int>(std::min<UINT>(w, 2000)), static_cast<int>(std::min<UINT>(h, 500))),
            false);
    }
}

// A popup as Qt shows it. Items the owner draws itself are painted by the
// owner and highlighted like Qt's own, whether the mouse or the keys move
// the selection; a typed letter goes to the owner (WM_MENUCHAR) when the
// popup holds such items, since only the owner knows their texts.
class PopupWidget : public QMenu {
public:
    explicit PopupWidget(HWND owner, QWidget* parent = nullptr) : QMenu(parent), m_owner(owner) {
        if (plat::trace::On())
            connect(this, &QMenu::hovered, this, [this](QAction* a) { TraceItem("popup active", a); });
    }

    // Fill calls this before it adds actions. Whether the owner draws any item is worked out once,
    // for this popup alone and not its sub-popups, and stays as it is until the popup is filled
    // again.
    void SetMenu(MenuObject* m) {
        m_menu = m;
        m_ownerDrawn = false;
        for (const MenuItem& it : m->items) m_ownerDrawn = m_ownerDrawn || (it.flags & MF_OWNERDRAW);
    }
    // Has to hold before the menu or the owner is used, as the owner's code can destroy either
    // while the popup is open. A popup with no menu set yet is not live, because null is never in
    // the set.
    bool Live() const { return LiveMenus().count(m_menu) && IsWindow(m_owner); }
    HWND Owner() const { return m_owner; }
    MenuObject* Menu() const { return m_menu; }
    // An item chosen as Return chooses it: a command closes the menu and,
    // tracked, the menu gives it back (a widget's own trigger would close
    // the menu with nothing chosen); a submenu opens.
    void Choose(QAction* a) {
        setActiveAction(a);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // Called by its qualified name, so the key goes straight to Qt's handling and not through
        // the override in this class, which might ask the owner about it.
        QMenu::keyPressEvent(&enter);
    }

protected:
    // Submenu items the owner draws: Qt lays them out (so they open their
    // popups), the owner paints them.
    void paintEvent(QPaintEvent* e) override {
        // Qt paints first and the owner's images go on top. Only items with a submenu are handled
        // here; an owner-drawn command has a widget of its own that paints it.
        QMenu::paintEvent(e);
        if (!Live()) return;
        QPainter p(this);
        for (QAction* a : actions()) {
            if (!a->menu() || !a->property("qivOwnerDrawn").toBool()) continue;
            size_t i = a->property("qivIndex").toULongLong();
            QRect r = actionGeometry(a);
            // The menu may have lost items since the popup was filled, so the stored position is
            // checked against its present size. Items outside the area being repainted are left
            // alone, which saves the owner needless drawing.
            if (i >= m_menu->items.size() || r.isEmpty() || !e->rect().intersects(r)) continue;
            p.drawImage(r.topLeft(),
                        DrawOwnerItem(m_owner, m_menu, m_menu->items[i], r.size(), activeAction() == a));
        }
    }
    void keyPressEvent(QKeyEvent* e) override {
        // A key the owner has dealt with stops here; any other gets Qt's usual treatment, such as
        // arrows, Escape and mnemonics.
        if (!AskOwner(e)) QMenu::keyPressEvent(e);
    }
    void showEvent(QShowEvent* e) override {
        QMenu::showEvent(e);
        // Put off until the event loop runs again, after the show event is finished. The popup may
        // have closed by then, so TraceItems first checks that it is visible.
        if (plat::trace::On()) QTimer::singleShot(0, this, [this] { TraceItems(); });
    }

private:
    // The popup and its items on the screen, for the real-window tests.
    void TraceItems() {
        if (!isVisible()) return;
        QRect g = geometry();
        plat::trace::Line("popup shown x=" + std::to_string(g.x()) + " y=" + std::to_string(g.y()) +
                          " w=" + std::to_string(g.width()) + " h=" + std::to_string(g.height()));
        for (QAction* a : actions())
            if (!a->isSeparator()) TraceItem("popup item", a);
    }
    void TraceItem(const char* what, QAction* a) {
        if (!a || !a->property("qivIndex").isValid()) return;
        size_t i = a->property("qivIndex").toULongLong();
        QRect r = actionGeometry(a).translated(mapToGlobal(QPoint(0, 0)));
        std::string text = a->text().toStdString();
        // A command the owner draws has no text in its Qt action, so the trace takes the label
        // that ModifyMenu saved.
        if (Live() && i < m_menu->items.size() && (m_menu->items[i].flags & MF_OWNERDRAW))
            text = plat::sjis::ToUtf8Lossy(m_menu->items[i].label);
        plat::trace::Line(std::string(what) + " index=" + std::to_string(i) + " x=" + std::to_string(r.x()) +
                          " y=" + std::to_string(r.y()) + " w=" + std::to_string(r.width()) +
                          " h=" + std::to_string(r.height()) + " enabled=" + (a->isEnabled() ? "1" : "0") +
                          " submenu=" + (a->menu() ? "1" : "0") + " text=\"" + text + "\"");
    }

    // Finds an action by the menu position stored on it, which is the number the owner's answers
    // use.
    QAction* ActionAt(size_t index) const {
        for (QAction* a : actions())
            if (a->property("qivIndex").isValid() && a->property("qivIndex").toULongLong() == index) return a;
        return nullptr;
    }

    // Returns true when the key has been dealt with. The owner is asked only about a single
    // printable ASCII character typed without Ctrl or Meta, and only if it draws items in this
    // popup. Space, Return and the arrows thus stay with Qt.
    bool AskOwner(QKeyEvent* e) {
        QString t = e->text();
        if (!m_ownerDrawn || !Live() || t.size() != 1 ||
            (e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
            return false;
        QChar c = t.at(0);
        if (!c.isPrint() || c.isSpace() || c.unicode() >= 0x80) return false;
        QtCallback cb;
        // Kept in a local so that the same menu can be looked up in LiveMenus after the message,
        // whatever the handler did.
        MenuObject* m = m_menu;
        // MF_POPUP in the high word says that the letter was typed in a popup; OpenMenuBarMnemonic
        // sends 0 there for the bar.
        LRESULT r = SendMessage(m_owner, WM_MENUCHAR, MAKEWPARAM(c.unicode(), MF_POPUP),
                                reinterpret_cast<LPARAM>(m->handle()));
        // The handler destroyed the menu, so there is nothing left to select and the key counts as
        // used.
        if (!LiveMenus().count(m)) return true;
        // The answer has two halves: the high word says what to do, the low word at which
        // position. MNC_EXECUTE with 3 chooses the item at index 3, MNC_SELECT with 3 only moves
        // the highlight there. Another answer, or a missing or disabled item, returns false and Qt
        // tries the letter itself.
        UINT answer = HIWORD(static_cast<DWORD>(r));
        QAction* a = ActionAt(LOWORD(static_cast<DWORD>(r)));
        if (answer == MNC_CLOSE) {
            close();
            return true;
        }
        if ((answer != MNC_EXECUTE && answer != MNC_SELECT) || !a || !a->isEnabled()) return false;
        // Executed, a command ends the menu and a submenu opens.
        if (answer == MNC_EXECUTE)
            Choose(a);
        else
            setActiveAction(a);
        return true;
    }

    HWND m_owner;
    MenuObject* m_menu = nullptr;
    bool m_ownerDrawn = false;
};

// An owner-drawn item in a Qt menu: as wide as the popup (the owner lines
// up its shortcut column on the right edge), drawn selected while it is the
// popup's active item.
class OwnerDrawnWidget : public QWidget {
public:
    // The size is the one measured while the popup was filled; the layout may make the widget
    // wider. The QWidgetAction it is set on takes ownership of it.
    OwnerDrawnWidget(PopupWidget* popup, size_t index, QAction* action, QSize size)
        : m_popup(popup), m_index(index), m_action(action), m_size(size) {
        setMinimumSize(size);
        // Without tracking, a widget hears of mouse moves only while a button is down.
        setMouseTracking(true);
        // The popup reports hovering for mouse and keys alike. Each owner-drawn item repaints on
        // it, so the one just left loses its highlight as the new one gains it. With this as the
        // context, the connection ends with the widget.
        QObject::connect(popup, &QMenu::hovered, this, [this] { update(); });
    }
    QSize sizeHint() const override { return m_size; }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!m_popup || !m_popup->Live() || m_index >= m_popup->Menu()->items.size()) return;
        QPainter p(this);
        bool selected = m_action && m_popup->activeAction() == m_action;
        p.drawImage(0, 0,
                    DrawOwnerItem(m_popup->Owner(), m_popup->Menu(), m_popup->Menu()->items[m_index], size(),
                                  selected));
    }
    void leaveEvent(QEvent*) override { update(); }
    // Goes through Choose and does not trigger the action directly, so that the exec in Track
    // returns the action. A disabled item ignores the click and the menu stays open.
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && m_popup && m_action && m_action->isEnabled())
            m_popup->Choose(m_action);
    }

private:
    // Guarded pointers, for this and the action: they turn null if the popup or the action is
    // deleted before this widget, and the handlers check them.
    QPointer<PopupWidget> m_popup;
    size_t m_index;
    QPointer<QAction> m_action;
    QSize m_size;
};

// The width the system gives an owner-drawn item: what the owner measured
// and room for a check mark, which the owner's own measure leaves out.
QSize OwnerItemSize(HWND owner, const MenuItem& it) {
    UINT h = 0;
    // With a check mark 15 pixels wide, an item the owner measured at 100 becomes 100 + 15 - 1 =
    // 114 wide.
    UINT w = Measure(owner, it, &h) + static_cast<UINT>(GetSystemMetrics(SM_CXMENUCHECK) - 1);
    return QSize(static_cast<int>(std::min<UINT>(w, 2000)), static_cast<int>(std::min<UINT>(h, 500)));
}

// Fills an empty Qt popup from a menu, calling itself for sub-popups. Each action carries its
// position in the menu as a property, and commands also carry their id as data, which Track and
// the menu bar read when one is chosen. Callers let the owner update the menu first, since texts
// and states are copied here.
void Fill(PopupWidget* q, HWND owner, MenuObject* m, int depth = 0) {
    if (!m || depth > 32) return;
    q->SetMenu(m);
    for (size_t i = 0; i < m->items.size(); ++i) {
        const MenuItem& it = m->items[i];
        if (it.flags & MF_SEPARATOR) {
            // A separator takes its index along too, so that it can be told apart like any other
            // action.
            q->addSeparator()->setProperty("qivIndex", static_cast<qulonglong>(i));
            continue;
        }
        if (it.sub) {
            // A child of the popup above it, so it lives as long as that one. clear() removes
            // actions but not such child menus, which is why DropDown and Rebuild delete them
            // separately.
            auto* sub = new PopupWidget(owner, q);
            // An owner-drawn popup has no text left, so its saved label becomes the title, which
            // gives Qt a width to lay out and a mnemonic to react to.
            sub->setTitle(ToQt(it.text.empty() ? it.label : it.text));
            q->addMenu(sub);
            QAction* ma = sub->menuAction();
            ma->setProperty("qivIndex", static_cast<qulonglong>(i));
            ma->setProperty("qivOwnerDrawn", (it.flags & MF_OWNERDRAW) != 0);
            // Disabling a QMenu also disables its menuAction, which is the item seen in the popup
            // above.
            sub->setEnabled(Enabled(it));
            Fill(sub, owner, it.sub, depth + 1);
            // The menu is captured as a bare pointer and may be gone when the signal comes, so it
            // is looked up in LiveMenus before use. The position is captured by value, and
            // SelectItem checks it against the menu's size.
            QObject::connect(ma, &QAction::hovered, sub, [owner, m, i] {
                if (LiveMenus().count(m)) SelectItem(owner, m, i);
            });
            continue;
        }
        QAction* a = nullptr;
        if (it.flags & MF_OWNERDRAW) {
            auto* wa = new QWidgetAction(q);
            wa->setDefaultWidget(new OwnerDrawnWidget(q, i, wa, OwnerItemSize(owner, it)));
            q->addAction(wa);
            a = wa;
        } else {
            a = q->addAction(ToQt(it.text));
        }
        a->setProperty("qivIndex", static_cast<qulonglong>(i));
        a->setData(it.id);
        a->setEnabled(Enabled(it));
        QObject::connect(a, &QAction::hovered, a, [owner, m, i] {
            if (LiveMenus().count(m)) SelectItem(owner, m, i);
        });
        // Only checked items are made checkable, so unchecked ones reserve no state. A click may
        // make Qt flip the mark, but that never reaches the menu: the flags change only when the
        // application changes them.
        if (it.flags & MF_CHECKED) {
            a->setCheckable(true);
            a->setChecked(true);
        }
        if (it.flags & MF_DEFAULT) {
            QFont f = a->font();
            f.setBold(true);
            a->setFont(f);
        }
    }
}

bool ShowsMenus() {
    // Real menus need someone to use them. With dialogs suppressed, no GUI, or Qt's offscreen
    // platform, exec would wait for a choice that nobody can make.
    return plat::msgseam::DialogsShown() && HaveGui() &&
           QGuiApplication::platformName() != QLatin1String("offscreen");
}

}  // namespace

bool IsMenu(HMENU menu) { return M(menu) != nullptr; }

// Searches only the popup being tracked, or the open drop-down of the bar, and gives null when
// there is none. Only an attached, permanent object is returned; a menu known just through a
// FromHandle wrapper gives null.
CMenu* MenuObjectOfItem(UINT itemID) {
    Where where = ByCommand(g_tracking, itemID);
    if (!where || !where.menu->attached) return nullptr;
    return where.menu->attached;
}

// One entry per window, added when GetSystemMenu first makes the menu and removed by
// ForgetWindowMenus or a revert. The application can destroy such a menu by its handle, so a
// stored handle is checked with M before use.
std::map<HWND, HMENU>& SystemMenus() {
    static auto* m = new std::map<HWND, HMENU>;
    return *m;
}

// Tracks a popup: by itself (TrackPopupMenu), or as the drop-down of a menu
// bar item at index when nobody is there to use the bar itself.
BOOL Track(HMENU hMenu, UINT uFlags, int x, int y, HWND hWnd, UINT index, bool popup);

namespace {

// The menu bar of a top-level window. Qt draws it and handles its mouse and
// keyboard use (mnemonics, Alt, arrows); each drop-down is filled from the
// menu when it opens, after the owner's update handlers ran on it, as for a
// tracked popup. A chosen command is posted to the owner as WM_COMMAND.
class MenuBarWidget : public QMenuBar {
public:
    // The window is remembered by its handle and not by reference, so that IsWindow can tell
    // whether it still exists before each message.
    explicit MenuBarWidget(Window& w) : QMenuBar(w.host), m_owner(w.handle()) {
        // Keeps the bar inside the window on platforms that would move it to a bar shared by the
        // whole desktop.
        setNativeMenuBar(false);
        // Its input is Qt's own, not the window's.
        setProperty("qivNative", true);
        // QMenuBar reports actions of its drop-downs through this signal as well as its own, so
        // one connection covers every command.
        connect(this, &QMenuBar::triggered, this, [this](QAction* a) { Chosen(a); });
    }

    void Rebuild(HMENU menu) {
        // Stored even when the rebuild is put off, so DropDownClosed rebuilds from the newest
        // menu.
        m_menu = menu;
        // A bar changed while one of its drop-downs is open is rebuilt once it closes.
        if (AnyDropDownOpen()) {
            m_dirty = true;
            return;
        }
        m_dirty = false;
        clear();
        // clear() drops the actions only. The drop-downs are child objects and would pile up with
        // every rebuild.
        for (QMenu* old : findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) delete old;
        MenuObject* m = M(menu);
        if (!m) return;
        for (size_t i = 0; i < m->items.size(); ++i) {
            const MenuItem& it = m->items[i];
            // The bar shows no separators, so an action's place in it can differ from its menu
            // position. With File, a separator and Help, the action of Help is second in the bar
            // but has index 2.
            if (it.flags & MF_SEPARATOR) continue;
            QAction* a = nullptr;
            if (it.sub) {
                auto* dd = new PopupWidget(m_owner, this);
                dd->setTitle(ToQt(it.text));
                addMenu(dd);
                a = dd->menuAction();
                // The drop-down is still empty here and is filled each time it opens, so later
                // changes to the popup's items need no rebuild of the bar.
                connect(dd, &QMenu::aboutToShow, this, [this, i, dd] { DropDown(i, dd); });
                connect(dd, &QMenu::aboutToHide, this, [this] {
                    // Moving to the next drop-down hides this one first.
                    QTimer::singleShot(0, this, [this] { DropDownClosed(); });
                });
            } else {
                a = addAction(ToQt(it.text));
                a->setData(it.id);
            }
            a->setProperty("qivIndex", static_cast<qulonglong>(i));
            a->setEnabled(Enabled(it));
            connect(a, &QAction::hovered, this, [this, i] {
                // The bar also reports hovering while no menu is open; the owner is told of a
                // selection only between entering and leaving the menu loop.
                if (m_inLoop) SelectItem(m_owner, M(m_menu), i);
            });
        }
    }

    // Opens the item's drop-down (or chooses a command of the bar itself).
    void OpenItem(size_t index) {
        MenuObject* m = M(m_menu);
        if (!m || index >= m->items.size() || !Enabled(m->items[index])) return;
        QAction* a = ActionOf(index);
        // A script goes first even where menus could be shown. Activating an action with a
        // drop-down opens it, which leads to DropDown; triggering a plain one leads to Chosen.
        if (ShowsMenus() && !Script() && a) {
            if (a->menu())
                setActiveAction(a);
            else
                a->trigger();
            return;
        }
        // Nobody uses the bar (tests, unattended runs): the drop-down is
        // tracked as a popup, and the popup script chooses.
        const MenuItem& it = m->items[index];
        if (!it.sub) {
            PostMessage(m_owner, WM_COMMAND, MAKEWPARAM(it.id, 0), 0);
            return;
        }
        QPoint at = mapToGlobal(a ? actionGeometry(a).bottomLeft() : QPoint(0, height()));
        // Sent here because Track announces only the popup with WM_INITMENUPOPUP; on the screen
        // path DropDown sends it.
        SendMessage(m_owner, WM_INITMENU, reinterpret_cast<WPARAM>(m_menu), 0);
        if (IsWindow(m_owner) && M(it.sub->handle()))
            Track(it.sub->handle(), TPM_LEFTALIGN | TPM_TOPALIGN, at.x(), at.y(), m_owner,
                  static_cast<UINT>(index), false);
    }

private:
    QAction* ActionOf(size_t index) const {
        for (QAction* a : actions())
            if (a->property("qivIndex").toULongLong() == index) return a;
        return nullptr;
    }

    // Looks at direct children only, which are the drop-downs; their sub-popups are children of
    // the drop-downs and can be open only below one of them.
    bool AnyDropDownOpen() const {
        for (QMenu* dd : findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
            if (dd->isVisible()) return true;
        return false;
    }

    // Runs just before a drop-down appears: enters the menu loop if need be, lets the owner update
    // the popup, then refills the Qt menu from the result.
    void DropDown(size_t index, PopupWidget* dd) {
        QtCallback cb;
        if (!IsWindow(m_owner)) return;
        // Moving along the bar opens further drop-downs within the same loop, so the owner hears
        // of the loop once and not once for each drop-down.
        if (!m_inLoop) {
            m_inLoop = true;
            SendMessage(m_owner, WM_ENTERMENULOOP, FALSE, 0);
            if (IsWindow(m_owner)) SendMessage(m_owner, WM_INITMENU, reinterpret_cast<WPARAM>(m_menu), 0);
        }
        // Looked up afresh at each use and not kept, because the owner's handlers may replace the
        // popup or shorten the menu between the two calls.
        auto sub = [this, index]() -> MenuObject* {
            MenuObject* m = M(m_menu);
            return m && index < m->items.size() ? m->items[index].sub : nullptr;
        };
        // The owner's handlers set the items' states first.
        if (MenuObject* p = sub(); p && IsWindow(m_owner)) InitPopups(m_owner, p, static_cast<UINT>(index));
        dd->clear();
        for (QMenu* old : dd->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) delete old;
        MenuObject* p = sub();
        if (!p || !IsWindow(m_owner)) return;
        g_tracking = p;  // owner-drawn items find their menu object
        Fill(dd, m_owner, p);
    }

    // Runs from a zero timer after a drop-down hides. If the user moved from File to Edit, Edit is
    // open by now and the loop goes on; otherwise the loop ends, and a rebuild that was put off is
    // made up for.
    void DropDownClosed() {
        QtCallback cb;
        if (AnyDropDownOpen()) return;
        if (m_inLoop) {
            m_inLoop = false;
            g_tracking = nullptr;
            SelectNothing(m_owner);
            if (IsWindow(m_owner)) SendMessage(m_owner, WM_EXITMENULOOP, FALSE, 0);
        }
        if (m_dirty) Rebuild(m_menu);
    }

    void Chosen(QAction* a) {
        // Drop-down titles carry no id and are ignored here. The command is posted and not sent,
        // so its handler runs later from the message loop and not inside Qt's signal.
        QVariant id = a ? a->data() : QVariant();
        if (!id.isValid() || id.toUInt() == 0 || !IsWindow(m_owner)) return;
        PostMessage(m_owner, WM_COMMAND, MAKEWPARAM(id.toUInt(), 0), 0);
    }

    HWND m_owner;
    HMENU m_menu = nullptr;
    bool m_inLoop = false;
    bool m_dirty = false;
};

}  // namespace

// Brings the Qt bar in line with the window's menu: creates, refills or removes it. Child windows
// have none. A destroyed menu counts as no menu, so its bar goes at the next call.
void SyncMenuBar(Window& w) {
    if (!w.host || w.IsChild()) return;
    HMENU menu = M(w.menu) ? w.menu : nullptr;
    auto* bar = dynamic_cast<MenuBarWidget*>(w.menuBar.data());
    if (!menu && !bar) return;
    if (!menu) {
        w.menuBar = nullptr;
        Bury(bar);
    } else {
        if (!bar) {
            bar = new MenuBarWidget(w);
            w.menuBar = bar;
            // A child widget added to a parent that is already visible stays hidden until shown.
            bar->show();
        }
        bar->Rebuild(menu);
    }
    LayoutHost(w);
    // (A window being made hears of its size after WM_CREATE.)
    if (w.sentSize) NotifyGeometry(w);
}

bool OpenMenuBarMnemonic(Window& w, int ch) {
    auto* bar = dynamic_cast<MenuBarWidget*>(w.menuBar.data());
    MenuObject* m = M(w.menu);
    // Only characters 1 to 127 are taken as mnemonics; anything else is left to the caller.
    if (!bar || !m || ch <= 0 || ch >= 0x80) return false;
    // Both cases of a letter ask for the same item: 'f' and 'F' are both looked up as 'F'.
    int key = std::toupper(ch);
    for (size_t i = 0; i < m->items.size(); ++i) {
        if (MnemonicOf(m->items[i].text) != key) continue;
        QPointer<MenuBarWidget> keep(bar);
        bar->OpenItem(i);
        return true;
    }
    // No item has the mnemonic: the owner may name one (WM_MENUCHAR), say
    // for items it draws itself, whose text holds no '&'.
    HWND owner = w.handle();
    // The handle and the owner are copied because the handler may destroy the window, after which
    // w must not be read.
    HMENU menu = w.menu;
    QPointer<MenuBarWidget> keep(bar);
    LRESULT r = SendMessage(owner, WM_MENUCHAR, MAKEWPARAM(static_cast<WORD>(ch), 0), reinterpret_cast<LPARAM>(menu));
    m = M(menu);
    // The menu, the bar or the window went away during the message. The key has had its effect, so
    // it is reported as used.
    if (!m || !keep || !Find(owner)) return true;
    UINT answer = HIWORD(static_cast<DWORD>(r));
    size_t index = LOWORD(static_cast<DWORD>(r));
    if ((answer == MNC_EXECUTE || answer == MNC_SELECT) && index < m->items.size()) {
        bar->OpenItem(index);
        return true;
    }
    // Closing needs no action, as no drop-down was opened here, but it still uses up the key. Any
    // other answer leaves it to the caller.
    return answer == MNC_CLOSE;
}

// Skips commands that stand directly in the bar, so this never runs a command: it only opens a
// drop-down, the first one enabled.
bool OpenMenuBarFirst(Window& w) {
    auto* bar = dynamic_cast<MenuBarWidget*>(w.menuBar.data());
    MenuObject* m = M(w.menu);
    if (!bar || !m) return false;
    for (size_t i = 0; i < m->items.size(); ++i) {
        if (!m->items[i].sub || !Enabled(m->items[i])) continue;
        bar->OpenItem(i);
        return true;
    }
    return false;
}

// The menu in use when the window ends goes with it, popups included, and so does its system menu.
// A menu replaced earlier by SetMenu is no longer known here and stays with its creator.
void ForgetWindowMenus(Window& w) {
    if (w.menu && M(w.menu)) Destroy(M(w.menu));
    w.menu = nullptr;
    auto it = SystemMenus().find(w.handle());
    if (it != SystemMenus().end()) {
        Destroy(M(it->second));
        SystemMenus().erase(it);
    }
}

BOOL Track(HMENU hMenu, UINT uFlags, int x, int y, HWND hWnd, UINT index, bool popup) {
    MenuObject* m = M(hMenu);
    if (!m || !IsWindow(hWnd)) return FALSE;
    // Tracking can nest, when a handler opens another popup. The earlier menu is put back by
    // Restore on each way out, the early returns included.
    MenuObject* outer = g_tracking;
    g_tracking = m;
    struct Restore {
        MenuObject* outer;
        ~Restore() { g_tracking = outer; }
    } restore{outer};

    SendMessage(hWnd, WM_ENTERMENULOOP, popup ? TRUE : FALSE, 0);
    if (!(uFlags & TPM_NONOTIFY)) InitPopups(hWnd, m, index);
    // The update handlers may have destroyed the menu or closed the window, so both are checked
    // again before the menu is read.
    if (!M(hMenu) || !IsWindow(hWnd)) return FALSE;

    plat::wnd::PopupMenu seen;
    seen.menu = hMenu;
    seen.owner = hWnd;
    seen.at = POINT{x, y};
    // Taken after the owner's update, so the snapshot and the script see the states a user would
    // see.
    Snapshot(m, "", seen);
    Tracked().push_back(seen);

    UINT chosen = 0;
    if (Script()) {
        ExerciseOwnerDrawn(hWnd, m);
        chosen = Script()(seen);
        // A script's answer counts only if a user could have given it: the menu still exists and
        // offers the command, enabled and reachable through enabled popups. The existence check
        // comes first, as Offers reads the menu.
        if (!M(hMenu) || !Offers(m, chosen)) chosen = 0;
        // The scripted user went to the item before choosing it.
        MenuObject* holder = nullptr;
        size_t at = 0;
        if (chosen && FindItem(m, chosen, holder, at)) SelectItem(hWnd, holder, at);
    } else if (ShowsMenus()) {
        PopupWidget q(hWnd);
        Fill(&q, hWnd, m);
        NestedQtLoop nested;
        QAction* a = q.exec(QPoint(x, y));
        // Null when the popup is dismissed, which leaves chosen at 0.
        if (a && M(hMenu)) chosen = a->data().toUInt();
    } else {
        // Nobody can choose here, so chosen stays 0, but the owner's measure and draw code still
        // runs.
        ExerciseOwnerDrawn(hWnd, m);
    }
    SelectNothing(hWnd);
    if (IsWindow(hWnd)) SendMessage(hWnd, WM_EXITMENULOOP, popup ? TRUE : FALSE, 0);
    // The caller wants the command itself, so nothing is posted and 0 means nothing was chosen.
    // Without this flag the result is TRUE even if the user chose nothing.
    if (uFlags & TPM_RETURNCMD) return static_cast<BOOL>(chosen);
    if (chosen && IsWindow(hWnd) && !(uFlags & TPM_NONOTIFY))
        PostMessage(hWnd, WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
    return TRUE;
}

}  // namespace plat::wnd::detail

using namespace plat::wnd::detail;

// --- menus by handle
// ----------------------------------------------------------------------------------------------

HMENU CreateMenu() { return NewMenu(false); }
HMENU CreatePopupMenu() { return NewMenu(true); }

BOOL DestroyMenu(HMENU hMenu) {
    MenuObject* m = M(hMenu);
    if (!m) return FALSE;
    // A menu that is the popup of an item stays known to its parent: unhook it.
    for (MenuObject* other : LiveMenus())
        for (MenuItem& it : other->items)
            if (it.sub == m) it.sub = nullptr;
    Destroy(m);
    return TRUE;
}

BOOL IsMenu(HMENU hMenu) { return M(hMenu) ? TRUE : FALSE; }

HMENU LoadMenu(HINSTANCE hInstance, LPCSTR lpMenuName) {
    if (!IS_INTRESOURCE(lpMenuName)) return nullptr;  // menus are known by number
    size_t size = 0;
    const BYTE* data =
        FindTemplate(hInstance, 4, static_cast<UINT>(reinterpret_cast<uintptr_t>(lpMenuName)), &size);
    if (!data) return nullptr;
    std::vector<MenuTemplateItem> items;
    // The template is parsed completely before a menu is made, so a damaged one leaves nothing
    // behind.
    if (!ParseMenuTemplate(data, size, items)) return nullptr;
    return Build(items, false);
}

HMENU GetSubMenu(HMENU hMenu, int nPos) {
    MenuObject* m = M(hMenu);
    if (!m || nPos < 0 || static_cast<size_t>(nPos) >= m->items.size()) return nullptr;
    MenuObject* sub = m->items[static_cast<size_t>(nPos)].sub;
    return sub ? sub->handle() : nullptr;
}

int GetMenuItemCount(HMENU hMenu) {
    MenuObject* m = M(hMenu);
    return m ? static_cast<int>(m->items.size()) : -1;
}

// Keeps three cases apart: -1 for a popup or a bad position, 0 for a separator, otherwise the
// command. CWnd::OnInitMenuPopup depends on the difference.
UINT GetMenuItemID(HMENU hMenu, int nPos) {
    MenuObject* m = M(hMenu);
    if (!m || nPos < 0 || static_cast<size_t>(nPos) >= m->items.size()) return static_cast<UINT>(-1);
    const MenuItem& it = m->items[static_cast<size_t>(nPos)];
    if (it.sub) return static_cast<UINT>(-1);
    return (it.flags & MF_SEPARATOR) ? 0 : it.id;
}

UINT GetMenuState(HMENU hMenu, UINT uId, UINT uFlags) {
    Where w = Locate(hMenu, uId, uFlags);
    if (!w) return 0xFFFFFFFF;
    const MenuItem& it = w.item();
    // A popup reports its item count in the second byte and its flags in the lowest. A greyed
    // popup of 3 items gives 0x0311: 3 << 8, MF_POPUP (0x10) and MF_GRAYED (0x01). The count is
    // capped at 255 so that it fits the byte.
    if (it.sub)
        return (static_cast<UINT>(std::min<size_t>(it.sub->items.size(), 255)) << 8) | (it.flags & 0xFF);
    return it.flags & 0xFFFF;
}

int GetMenuString(HMENU hMenu, UINT uIDItem, LPSTR lpString, int nMaxCount, UINT uFlag) {
    Where w = Locate(hMenu, uIDItem, uFlag);
    if (!w) {
        if (lpString && nMaxCount > 0) lpString[0] = 0;
        return 0;
    }
    const std::string& t = w.item().text;
    // Without a buffer the call only asks for the length, in bytes of Shift-JIS and without the
    // terminator. The CString form of CMenu::GetMenuString uses this to size its buffer.
    if (!lpString || nMaxCount <= 0) return static_cast<int>(t.size());
    // One byte is held back for the terminator: a buffer of 10 takes at most 9 bytes of text.
    size_t n = plat::sjis::CutLength(t, static_cast<size_t>(nMaxCount) - 1);
    std::memcpy(lpString, t.data(), n);
    lpString[n] = 0;
    return static_cast<int>(n);
}

UINT EnableMenuItem(HMENU hMenu, UINT uIDEnableItem, UINT uEnable) {
    Where w = Locate(hMenu, uIDEnableItem, uEnable);
    if (!w) return 0xFFFFFFFF;
    MenuItem& it = w.item();
    // The old state is returned, so 0 means the item was enabled, while a missing item gives
    // 0xFFFFFFFF. MF_ENABLED is 0: passing it simply clears both bits.
    UINT old = it.flags & (MF_GRAYED | MF_DISABLED);
    it.flags =
        (it.flags & ~static_cast<UINT>(MF_GRAYED | MF_DISABLED)) | (uEnable & (MF_GRAYED | MF_DISABLED));
    return old;
}

DWORD CheckMenuItem(HMENU hmenu, UINT uIDCheckItem, UINT uCheck) {
    Where w = Locate(hmenu, uIDCheckItem, uCheck);
    if (!w) return 0xFFFFFFFF;
    MenuItem& it = w.item();
    DWORD old = it.flags & MF_CHECKED;
    // Only the check itself changes; a radio mark set by CheckMenuRadioItem stays, so the item
    // keeps its bullet style when checked again.
    it.flags = (it.flags & ~static_cast<UINT>(MF_CHECKED)) | (uCheck & MF_CHECKED);
    return old;
}

// Checks one item of a group and unchecks the rest. With first 10, last 12 and check 11, commands
// 10 and 12 lose their check and 11 gains it along with the radio style.
BOOL CheckMenuRadioItem(HMENU hmenu, UINT first, UINT last, UINT check, UINT flags) {
    MenuObject* target = nullptr;
    if (flags & MF_BYPOSITION) {
        target = M(hmenu);
        if (!target || first > last || last >= target->items.size() || check < first || check > last)
            return FALSE;
        for (UINT i = first; i <= last; ++i) {
            MenuItem& it = target->items[i];
            it.flags &= ~static_cast<UINT>(MF_CHECKED);
            if (i == check) it.flags |= MF_CHECKED | MFT_RADIOCHECK;
        }
        return TRUE;
    }
    // The checked command picks the menu, which may be a popup of hmenu. Only items beside it are
    // changed, even if ids of the range occur elsewhere.
    Where c = ByCommand(M(hmenu), check);
    if (!c) return FALSE;
    for (MenuItem& it : c.menu->items) {
        if (it.sub || (it.flags & MF_SEPARATOR) || it.id < first || it.id > last) continue;
        it.flags &= ~static_cast<UINT>(MF_CHECKED);
        if (it.id == check) it.flags |= MF_CHECKED | MFT_RADIOCHECK;
    }
    return TRUE;
}

BOOL AppendMenu(HMENU hMenu, UINT uFlags, UINT_PTR uIDNewItem, LPCSTR lpNewItem) {
    MenuObject* m = M(hMenu);
    if (!m) return FALSE;
    MenuItem it;
    // The item is complete before the menu is touched, so a failure leaves the menu as it was.
    if (!MakeItem(it, uFlags, uIDNewItem, lpNewItem)) return FALSE;
    m->items.push_back(std::move(it));
    return TRUE;
}

BOOL InsertMenu(HMENU hMenu, UINT uPosition, UINT uFlags, UINT_PTR uIDNewItem, LPCSTR lpNewItem) {
    MenuObject* m = M(hMenu);
    if (!m) return FALSE;
    MenuItem it;
    if (!MakeItem(it, uFlags, uIDNewItem, lpNewItem)) return FALSE;
    if (uFlags & MF_BYPOSITION) {
        // The position is unsigned, so -1 arrives as the largest value and falls under "past the
        // end".
        size_t at = uPosition >= m->items.size() ? m->items.size() : uPosition;  // -1 appends
        m->items.insert(m->items.begin() + static_cast<std::ptrdiff_t>(at), std::move(it));
        return TRUE;
    }
    // The new item goes in front of the command found, in the menu that holds it, which can be a
    // popup of hMenu. An unknown command appends to hMenu itself.
    Where w = ByCommand(m, uPosition);
    if (!w) {
        m->items.push_back(std::move(it));
        return TRUE;
    }
    w.menu->items.insert(w.menu->items.begin() + static_cast<std::ptrdiff_t>(w.index), std::move(it));
    return TRUE;
}

// Replaces the whole item, state included: a checked item modified with plain MF_STRING comes out
// unchecked. Only the item data is carried over, and for owner-drawn items the text. "&Open" made
// owner-drawn keeps "&Open" as its label, and a second such change finds the text empty and passes
// the label on.
BOOL ModifyMenu(HMENU hMnu, UINT uPosition, UINT uFlags, UINT_PTR uIDNewItem, LPCSTR lpNewItem) {
    Where w = Locate(hMnu, uPosition, uFlags);
    if (!w) return FALSE;
    MenuItem& it = w.item();
    MenuObject* oldSub = it.sub;
    MenuItem next;
    next.data = it.data;
    if (!MakeItem(next, uFlags, uIDNewItem, lpNewItem)) return FALSE;
    // An item the owner now draws keeps its text for the popup's own use
    // (the label of a submenu, the mnemonics of the popup).
    if (next.flags & MF_OWNERDRAW) next.label = it.text.empty() ? it.label : it.text;
    // A popup replaced by another item is destroyed, as the system does.
    if (oldSub && oldSub != next.sub) Destroy(oldSub);
    it = std::move(next);
    return TRUE;
}

BOOL DeleteMenu(HMENU hMenu, UINT uPosition, UINT uFlags) {
    Where w = Locate(hMenu, uPosition, uFlags);
    if (!w) return FALSE;
    // Read before the erase, which removes the item that knows the popup. For a command it is
    // null, and Destroy ignores that.
    MenuObject* sub = w.item().sub;
    w.menu->items.erase(w.menu->items.begin() + static_cast<std::ptrdiff_t>(w.index));
    Destroy(sub);
    return TRUE;
}

// Takes the item out but leaves its popup alive, unlike DeleteMenu. The handle, fetched with
// GetSubMenu beforehand, is then the way to reuse or destroy it.
BOOL RemoveMenu(HMENU hMenu, UINT uPosition, UINT uFlags) {
    Where w = Locate(hMenu, uPosition, uFlags);
    if (!w) return FALSE;
    w.menu->items.erase(w.menu->items.begin() + static_cast<std::ptrdiff_t>(w.index));
    return TRUE;
}

BOOL GetMenuItemInfo(HMENU hmenu, UINT item, BOOL fByPosition, LPMENUITEMINFO lpmii) {
    if (!lpmii) return FALSE;
    Where w = Locate(hmenu, item, fByPosition ? MF_BYPOSITION : 0);
    if (!w) return FALSE;
    const MenuItem& it = w.item();
    UINT typeBits = MF_BITMAP | MF_OWNERDRAW | MF_SEPARATOR | MF_MENUBARBREAK | MF_MENUBREAK |
                    MFT_RADIOCHECK | MFT_RIGHTJUSTIFY | MFT_RIGHTORDER;
    UINT stateBits = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_HILITE | MF_DEFAULT;
    // MIIM_TYPE is the older mask that asks for type and text together, so it is honoured both
    // here and with the text below.
    if (lpmii->fMask & (MIIM_FTYPE | MIIM_TYPE)) lpmii->fType = it.flags & typeBits;
    if (lpmii->fMask & MIIM_STATE) lpmii->fState = it.flags & stateBits;
    if (lpmii->fMask & MIIM_ID) lpmii->wID = it.id;
    if (lpmii->fMask & MIIM_SUBMENU) lpmii->hSubMenu = it.sub ? it.sub->handle() : nullptr;
    if (lpmii->fMask & MIIM_DATA) lpmii->dwItemData = it.data;
    if (lpmii->fMask & (MIIM_STRING | MIIM_TYPE)) {
        // On entry cch is the buffer size with its terminator, on return the text length without
        // it. With no buffer it becomes the full length, so the caller adds one before allocating
        // and asking again.
        if (lpmii->dwTypeData && lpmii->cch > 0) {
            size_t n = plat::sjis::CutLength(it.text, lpmii->cch - 1);
            std::memcpy(lpmii->dwTypeData, it.text.data(), n);
            lpmii->dwTypeData[n] = 0;
            lpmii->cch = static_cast<UINT>(n);
        } else {
            lpmii->cch = static_cast<UINT>(it.text.size());
        }
    }
    return TRUE;
}

namespace {
// Writes only the fields named in fMask. On an existing item the others keep their values; on the
// fresh item of InsertMenuItem they stay at zero or empty.
void ApplyInfo(MenuItem& it, LPCMENUITEMINFO lpmii) {
    UINT typeBits = MF_BITMAP | MF_OWNERDRAW | MF_SEPARATOR | MF_MENUBARBREAK | MF_MENUBREAK |
                    MFT_RADIOCHECK | MFT_RIGHTJUSTIFY | MFT_RIGHTORDER;
    UINT stateBits = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_HILITE | MF_DEFAULT;
    if (lpmii->fMask & (MIIM_FTYPE | MIIM_TYPE))
        it.flags = (it.flags & ~typeBits) | (lpmii->fType & typeBits);
    if (lpmii->fMask & MIIM_STATE) it.flags = (it.flags & ~stateBits) | (lpmii->fState & stateBits);
    if (lpmii->fMask & MIIM_ID) it.id = lpmii->wID;
    if (lpmii->fMask & MIIM_SUBMENU) {
        // A handle that is no live menu, null included, turns the item back into one without a
        // popup. The popup it had before is not destroyed, in contrast to ModifyMenu.
        it.sub = M(lpmii->hSubMenu);
        if (it.sub) {
            it.sub->popup = true;
            it.flags |= MF_POPUP;
        } else {
            it.flags &= ~static_cast<UINT>(MF_POPUP);
        }
    }
    if (lpmii->fMask & MIIM_DATA) it.data = lpmii->dwItemData;
    // Comes after the type has been applied, because the new type decides whether dwTypeData is a
    // string. An item being made owner-drawn by the same call must not have it read as text.
    if ((lpmii->fMask & (MIIM_STRING | MIIM_TYPE)) && !(it.flags & (MF_BITMAP | MF_OWNERDRAW | MF_SEPARATOR)))
        it.text = lpmii->dwTypeData ? lpmii->dwTypeData : "";
}
}  // namespace

BOOL SetMenuItemInfo(HMENU hmenu, UINT item, BOOL fByPositon, LPCMENUITEMINFO lpmii) {
    if (!lpmii) return FALSE;
    Where w = Locate(hmenu, item, fByPositon ? MF_BYPOSITION : 0);
    if (!w) return FALSE;
    ApplyInfo(w.item(), lpmii);
    return TRUE;
}

BOOL InsertMenuItem(HMENU hmenu, UINT item, BOOL fByPosition, LPCMENUITEMINFO lpmi) {
    MenuObject* m = M(hmenu);
    if (!m || !lpmi) return FALSE;
    MenuItem it;
    ApplyInfo(it, lpmi);
    if (fByPosition) {
        size_t at = item >= m->items.size() ? m->items.size() : item;
        m->items.insert(m->items.begin() + static_cast<std::ptrdiff_t>(at), std::move(it));
        return TRUE;
    }
    Where w = ByCommand(m, item);
    if (!w) {
        m->items.push_back(std::move(it));
        return TRUE;
    }
    w.menu->items.insert(w.menu->items.begin() + static_cast<std::ptrdiff_t>(w.index), std::move(it));
    return TRUE;
}

// Looks at this menu only, not into its popups, and ignores the last argument.
UINT GetMenuDefaultItem(HMENU hMenu, UINT fByPos, UINT) {
    MenuObject* m = M(hMenu);
    if (!m) return static_cast<UINT>(-1);
    for (size_t i = 0; i < m->items.size(); ++i)
        if (m->items[i].flags & MF_DEFAULT) return fByPos ? static_cast<UINT>(i) : m->items[i].id;
    return static_cast<UINT>(-1);
}

BOOL SetMenuDefaultItem(HMENU hMenu, UINT uItem, UINT fByPos) {
    MenuObject* m = M(hMenu);
    if (!m) return FALSE;
    // Passing -1 asks for no default item, which always succeeds. The flag is taken off each item
    // as the loop passes, so an old default never survives beside the new one.
    bool found = uItem == static_cast<UINT>(-1);
    for (size_t i = 0; i < m->items.size(); ++i) {
        MenuItem& it = m->items[i];
        bool is = fByPos ? i == uItem : (!it.sub && it.id == uItem);
        it.flags &= ~static_cast<UINT>(MF_DEFAULT);
        if (is) {
            it.flags |= MF_DEFAULT;
            found = true;
        }
    }
    return found ? TRUE : FALSE;
}

// The index 0 and popup TRUE mark a popup that stands alone; OpenItem passes the bar position and
// FALSE. The reserved argument and the rectangle have no effect.
BOOL TrackPopupMenu(HMENU hMenu, UINT uFlags, int x, int y, int, HWND hWnd, const RECT*) {
    return Track(hMenu, uFlags, x, y, hWnd, 0, true);
}

BOOL TrackPopupMenuEx(HMENU hMenu, UINT uFlags, int x, int y, HWND hwnd, const void*) {
    return TrackPopupMenu(hMenu, uFlags, x, y, 0, hwnd, nullptr);
}

HMENU GetMenu(HWND hWnd) {
    Window* w = Find(hWnd);
    if (!w || w->IsChild()) return nullptr;
    return M(w->menu) ? w->menu : nullptr;
}

BOOL SetMenu(HWND hWnd, HMENU hMenu) {
    Window* w = Find(hWnd);
    if (!w || w->IsChild()) return FALSE;
    if (hMenu && !M(hMenu)) return FALSE;
    // The menu set before is not destroyed and stays with the caller. A null hMenu takes the bar
    // away.
    w->menu = hMenu;
    SyncMenuBar(*w);
    return TRUE;
}

// The functions that change items do not touch the Qt bar, so a change to the top level shows only
// after this call. Drop-downs need none, being refilled whenever they open.
BOOL DrawMenuBar(HWND hWnd) {
    Window* w = Find(hWnd);
    if (!w) return FALSE;
    SyncMenuBar(*w);
    return TRUE;
}

HMENU GetSystemMenu(HWND hWnd, BOOL bRevert) {
    Window* w = Find(hWnd);
    if (!w) return nullptr;
    auto& menus = SystemMenus();
    auto it = menus.find(hWnd);
    // Reverting throws the window's copy away and returns null; the next call without bRevert
    // makes a fresh one with the standard items.
    if (bRevert) {
        if (it != menus.end()) {
            Destroy(M(it->second));
            menus.erase(it);
        }
        return nullptr;
    }
    // A stored handle whose menu has been destroyed is not returned; a new menu takes its place in
    // the map.
    if (it != menus.end() && M(it->second)) return it->second;
    HMENU h = CreatePopupMenu();
    AppendMenu(h, MF_STRING, SC_MOVE, "&Move");
    AppendMenu(h, MF_STRING, SC_SIZE, "&Size");
    AppendMenu(h, MF_SEPARATOR, 0, nullptr);
    AppendMenu(h, MF_STRING, SC_CLOSE, "&Close\tAlt+F4");
    menus[hWnd] = h;
    return h;
}

namespace plat::wnd::detail {
// Does not create a system menu just to ask: a window that never had one made has its close
// command enabled.
bool CloseIsGreyed(HWND hWnd) {
    auto it = SystemMenus().find(hWnd);
    if (it == SystemMenus().end() || !M(it->second)) return false;
    UINT state = GetMenuState(it->second, SC_CLOSE, MF_BYCOMMAND);
    // The not-found value has all bits set and would pass for greyed, so it is ruled out first. A
    // menu whose close item was deleted thus counts as not greyed.
    return state != static_cast<UINT>(-1) && (state & (MF_GRAYED | MF_DISABLED));
}
}  // namespace plat::wnd::detail

namespace plat::wnd {
void SetPopupMenuScript(PopupMenuScript script) { Script() = std::move(script); }
std::vector<PopupMenu> TakeTrackedPopups() {
    std::vector<PopupMenu> out = std::move(Tracked());
    // A moved-from vector is not guaranteed to be empty, so it is cleared for the next round.
    Tracked().clear();
    return out;
}
}  // namespace plat::wnd

// --- CMenu
// ------------------------------------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CMenu, CObject)

CMenu::~CMenu() {
    // A CMenu destroys the menu it still holds, so code that wants to keep the menu calls Detach
    // first.
    if (m_hMenu) DestroyMenu();
}

HMENU CMenu::GetSafeHmenu() const { return m_hMenu; }

namespace plat {
HMENU SafeHmenu(const CMenu* menu) { return menu ? menu->m_hMenu : nullptr; }
}  // namespace plat

// Gives the attached object if there is one, else a wrapper made on first use and kept with the
// menu. Repeated calls return the same wrapper, which Destroy deletes, so callers must neither
// delete it nor keep it longer than the menu.
CMenu* PASCAL CMenu::FromHandle(HMENU hMenu) {
    MenuObject* m = M(hMenu);
    if (!m) return nullptr;
    if (m->attached) return m->attached;
    if (!m->temp) {
        m->temp = new CMenu;
        m->temp->m_hMenu = hMenu;
    }
    return m->temp;
}

BOOL CMenu::Attach(HMENU hMenu) {
    MenuObject* m = M(hMenu);
    // Refused if this object already holds a menu, which would otherwise be lost without being
    // destroyed.
    if (!m || m_hMenu) return FALSE;
    m_hMenu = hMenu;
    m->attached = this;
    return TRUE;
}

HMENU CMenu::Detach() {
    HMENU h = m_hMenu;
    // The back pointer is cleared only if it names this object: a FromHandle wrapper also holds
    // the handle without being the attached one.
    if (MenuObject* m = M(h); m && m->attached == this) m->attached = nullptr;
    m_hMenu = nullptr;
    return h;
}

BOOL CMenu::CreateMenu() { return Attach(::CreateMenu()); }
BOOL CMenu::CreatePopupMenu() { return Attach(::CreatePopupMenu()); }
BOOL CMenu::LoadMenu(LPCTSTR lpszResourceName) {
    // A failed load gives null, which Attach refuses, so the failure comes out as FALSE. The
    // leading :: is needed to reach the global function and not this member.
    return Attach(::LoadMenu(AfxGetResourceHandle(), lpszResourceName));
}
BOOL CMenu::LoadMenu(UINT nIDResource) { return LoadMenu(MAKEINTRESOURCE(nIDResource)); }

BOOL CMenu::DestroyMenu() {
    // Detached first, so the menu no longer points back at this object when it is freed.
    HMENU h = Detach();
    return h ? ::DestroyMenu(h) : FALSE;
}

BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags) { return ::DeleteMenu(m_hMenu, nPosition, nFlags); }
BOOL CMenu::RemoveMenu(UINT nPosition, UINT nFlags) { return ::RemoveMenu(m_hMenu, nPosition, nFlags); }
BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem) {
    return ::AppendMenu(m_hMenu, nFlags, nIDNewItem, lpszNewItem);
}
BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem) {
    return ::InsertMenu(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
}
BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem) {
    return ::ModifyMenu(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
}
UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck) {
    return ::CheckMenuItem(m_hMenu, nIDCheckItem, nCheck);
}
UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable) {
    return ::EnableMenuItem(m_hMenu, nIDEnableItem, nEnable);
}
BOOL CMenu::CheckMenuRadioItem(UINT nIDFirst, UINT nIDLast, UINT nIDItem, UINT nFlags) {
    return ::CheckMenuRadioItem(m_hMenu, nIDFirst, nIDLast, nIDItem, nFlags);
}
UINT CMenu::GetMenuItemCount() const { return static_cast<UINT>(::GetMenuItemCount(m_hMenu)); }
UINT CMenu::GetMenuItemID(int nPos) const { return ::GetMenuItemID(m_hMenu, nPos); }
UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const { return ::GetMenuState(m_hMenu, nID, nFlags); }
int CMenu::GetMenuString(UINT nIDItem, LPTSTR lpString, int nMaxCount, UINT nFlags) const {
    return ::GetMenuString(m_hMenu, nIDItem, lpString, nMaxCount, nFlags);
}
int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const {
    // The first call asks for the length, the second copies. "Open" gives 4, so the buffer has 5
    // bytes and the second call may fill all of them. A missing item gives 0 and an empty string.
    int n = ::GetMenuString(m_hMenu, nIDItem, nullptr, 0, nFlags);
    std::string buf(static_cast<size_t>(n) + 1, '\0');
    n = ::GetMenuString(m_hMenu, nIDItem, buf.data(), n + 1, nFlags);
    rString = CString(buf.c_str());
    return n;
}
BOOL CMenu::GetMenuItemInfo(UINT uItem, LPMENUITEMINFO lpMenuItemInfo, BOOL fByPos) {
    return ::GetMenuItemInfo(m_hMenu, uItem, fByPos, lpMenuItemInfo);
}
BOOL CMenu::SetMenuItemInfo(UINT uItem, LPMENUITEMINFO lpMenuItemInfo, BOOL fByPos) {
    return ::SetMenuItemInfo(m_hMenu, uItem, fByPos, lpMenuItemInfo);
}
// A position without a popup gives a null handle, which FromHandle turns into a null pointer.
CMenu* CMenu::GetSubMenu(int nPos) const { return FromHandle(::GetSubMenu(m_hMenu, nPos)); }
BOOL CMenu::SetDefaultItem(UINT uItem, BOOL fByPos) { return ::SetMenuDefaultItem(m_hMenu, uItem, fByPos); }
UINT CMenu::GetDefaultItem(UINT gmdiFlags, BOOL fByPos) {
    return ::GetMenuDefaultItem(m_hMenu, fByPos, gmdiFlags);
}
BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect) {
    return ::TrackPopupMenu(m_hMenu, nFlags, x, y, 0, pWnd ? pWnd->m_hWnd : nullptr, lpRect);
}

// --- the update of a popup's items by the owner's handlers -------------------------------------------------

void CWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT, BOOL bSysMenu) {
    // The default handling runs before the update, also for the system menu, whose items get no
    // update here.
    Default();
    if (bSysMenu || !pPopupMenu || !pPopupMenu->m_hMenu) return;
    CCmdUI state;
    state.m_pMenu = pPopupMenu;
    state.m_nIndexMax = pPopupMenu->GetMenuItemCount();
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        UINT id = pPopupMenu->GetMenuItemID(static_cast<int>(state.m_nIndex));
        // An id of 0 names no command, so no handler could be asked about it.
        if (id == 0) continue;  // a separator
        state.m_pSubMenu = nullptr;
        if (id == static_cast<UINT>(-1)) {
            // A popup: its state follows its first command.
            CMenu* sub = pPopupMenu->GetSubMenu(static_cast<int>(state.m_nIndex));
            // If the popup's first item is command 200, the handlers are asked about 200, with
            // m_pSubMenu set to show that it stands for a popup. An empty popup, or one that
            // starts with a separator or another popup, has no such command and is left alone.
            if (!sub || (id = sub->GetMenuItemID(0)) == 0 || id == static_cast<UINT>(-1)) continue;
            state.m_pSubMenu = sub;
        }
        state.m_nID = id;
        // FALSE asks that commands without a handler keep their present state and are not
        // disabled.
        state.DoUpdate(this, FALSE);
        // The handlers may have changed the menu.
        if (!::IsMenu(pPopupMenu->m_hMenu)) return;
        // Counted again because a handler may have added or removed items, as one that fills a
        // list of recent files does.
        state.m_nIndexMax = pPopupMenu->GetMenuItemCount();
    }
}

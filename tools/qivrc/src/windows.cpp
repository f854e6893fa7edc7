/*
 * Compiles dialogs, menus and accelerator tables from parsed statements into little-endian binary
 * blocks. Each Compile function has Header check the statement's first line, reads the attributes
 * through the Checker, writes the fields into a Blob and passes it to Add, which files it under
 * type and id. The order and width of the writes are the format itself, so whatever reads the
 * blocks must change along with them. Errors are mostly gathered in a flag called ok, so that one
 * run reports several, and a block with an error is dropped as a whole.
 */
#include "windows.h"

#include <string>
#include <vector>

namespace qivrc {
namespace {

// Values of plat/winstyles.h that the compiler itself needs.
constexpr uint32_t kWsChild = 0x40000000u;
constexpr uint32_t kWsVisible = 0x10000000u;
constexpr uint32_t kWsDisabled = 0x08000000u;
constexpr uint32_t kWsGroup = 0x00020000u;
constexpr uint32_t kWsTabstop = 0x00010000u;
constexpr uint32_t kWsBorder = 0x00800000u;
constexpr uint32_t kWsVscroll = 0x00200000u;
constexpr uint32_t kWsPopup = 0x80000000u;
// Two bits, one of which is kWsBorder (0x00800000), so testing a style for any bit of this value
// also hits a plain border.
constexpr uint32_t kWsCaption = 0x00C00000u;
constexpr uint32_t kWsSysmenu = 0x00080000u;
constexpr uint32_t kDsModalframe = 0x80u;
constexpr uint32_t kDsSetfont = 0x40u;
constexpr uint32_t kMfPopup = 0x10u;
constexpr uint32_t kMfSeparator = 0x800u;
// State and type bits a menu item may carry in its flags.
constexpr uint32_t kMenuFlagMask = 0x00000001 | 0x00000002 | 0x00000008 | 0x00000020 | 0x00000040 |
                                   0x00000100 | 0x00000200 | 0x00001000 | 0x00004000;

// Little-endian writer of the compiled layouts.
struct Blob {
    std::string data;
    void U8(uint32_t v) { data.push_back(static_cast<char>(v & 0xFF)); }
    // The low byte goes first: 0x1234 is written as 34 12. Bits above the low 16 are dropped.
    void U16(uint32_t v) {
        U8(v);
        U8(v >> 8);
    }
    void U32(uint32_t v) {
        U16(v & 0xFFFF);
        U16(v >> 16);
    }
    // Writes two's complement, so -1 becomes FF FF. The value must already fit 16 bits signed;
    // Rect checks that for the coordinates passed in here.
    void I16(int64_t v) { U16(static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(v)))); }
    // The length in bytes comes first and no zero byte ends the text, so an empty string is
    // written as two zero bytes.
    void Str(const std::string& s) {
        U16(static_cast<uint32_t>(s.size()));
        data += s;
    }
    // m must hold at least four characters; exactly four are written, without a length.
    void Magic(const char* m) { data.append(m, 4); }
};

// A control kind written as its own keyword: the class and the styles it
// starts with (a 'style =' attribute adds to them).
struct ControlKind {
    const char* word;
    // Null for the general keyword "control", whose row must then name its class itself.
    const char* cls;
    uint32_t style;
};

// The styles are combined bits: "edit" starts with 0x0080 | 0x00800000 | 0x00010000 = 0x00810080.
// Kinds without kWsTabstop, such as "radio" and "groupbox", get a tab stop only if the row asks
// for it.
const ControlKind kControlKinds[] = {
    {"control", nullptr, 0},
    {"static", "Static", 0x0000},                                          // SS_LEFT
    {"rstatic", "Static", 0x0002},                                         // SS_RIGHT
    {"cstatic", "Static", 0x0001},                                         // SS_CENTER
    {"picture", "Static", 0x000E},                                         // SS_BITMAP
    {"edit", "Edit", 0x0080 | kWsBorder | kWsTabstop},                     // ES_AUTOHSCROLL
    {"button", "Button", 0x0000 | kWsTabstop},                             // BS_PUSHBUTTON
    {"defbutton", "Button", 0x0001 | kWsTabstop},                          // BS_DEFPUSHBUTTON
    {"check", "Button", 0x0003 | kWsTabstop},                              // BS_AUTOCHECKBOX
    {"radio", "Button", 0x0009},                                           // BS_AUTORADIOBUTTON
    {"groupbox", "Button", 0x0007},                                        // BS_GROUPBOX
    {"combo", "ComboBox", 0x0003 | kWsVscroll | kWsTabstop},               // CBS_DROPDOWNLIST
    {"listbox", "ListBox", 0x0001 | kWsBorder | kWsVscroll | kWsTabstop},  // LBS_NOTIFY
    {"spin", "msctls_updown32",
     0x0004 | 0x0010 | 0x0020 | 0x0002},  // ALIGNRIGHT AUTOBUDDY ARROWKEYS SETBUDDYINT
    {"tree", "SysTreeView32", kWsBorder | kWsTabstop},
    {"listview", "SysListView32", 0x0001 | kWsBorder | kWsTabstop},  // LVS_REPORT
    {"tab", "SysTabControl32", kWsTabstop},
    {"progress", "msctls_progress32", kWsBorder},
    {"hscroll", "ScrollBar", 0x0000},  // SBS_HORZ
    {"vscroll", "ScrollBar", 0x0001},  // SBS_VERT
};

const ControlKind* FindKind(const std::string& word) {
    for (const ControlKind& k : kControlKinds)
        if (word == k.word) return &k;
    return nullptr;
}

// Empty for a row without items, for one that starts with a key such as text = "x", and for one
// whose first value is not a bare name. Callers treat all of these as an unknown keyword.
std::string WordOf(const Node& n) {
    return n.items.empty() || !n.items[0].key.empty() ? std::string() : n.items[0].value.Word();
}

// Null means that the attribute was not given. Otherwise the result points into the parsed tree
// and must not outlive it.
const Value* Attr(const std::map<std::string, const Item*>& keyed, const char* name) {
    auto it = keyed.find(name);
    return it == keyed.end() ? nullptr : &it->second->value;
}

// (x, y, width, height) in dialog units.
bool Rect(Checker& c, const Value& v, int64_t r[4]) {
    if (v.kind != Value::Tuple || v.items.size() != 4) {
        c.diag().Error(v.loc, "a rectangle is written as (x, y, width, height)");
        return false;
    }
    static const char* const what[] = {"x", "y", "the width", "the height"};
    for (int i = 0; i < 4; ++i) {
        // Positions may be negative, sizes may not, and each value fits the 16 bits that I16
        // writes. After a failure r may be partly filled, so the caller has to drop it.
        auto n = c.Signed(v.items[static_cast<size_t>(i)], what[i], i < 2 ? -32768 : 0, 32767);
        if (!n) return false;
        r[i] = *n;
    }
    return true;
}

// A flag that is not given succeeds and leaves out as it was, so the caller sets the default
// beforehand.
bool Flag(Checker& c, const Value* v, bool& out) {
    if (!v) return true;
    auto n = c.Number(*v, "the flag", 0, 1);
    if (!n) return false;
    out = *n != 0;
    return true;
}

bool Items(Checker& c, const Value& v, std::vector<std::string>& out) {
    // A single string stands for a list of one, so parentheses are needed only for several items.
    if (v.kind == Value::String) {
        auto t = c.Text(v, "the item");
        if (!t) return false;
        out.push_back(*t);
        return true;
    }
    if (v.kind != Value::Tuple) {
        c.diag().Error(v.loc, "items are written as (\"first\", \"second\", ...)");
        return false;
    }
    for (const Value& item : v.items) {
        auto t = c.Text(item, "the item");
        if (!t) return false;
        out.push_back(*t);
    }
    return out.size() <= 0xFFFF;
}

// Checks one control row and appends its record to b. Nothing is written until every attribute has
// been read without error, so a failed row leaves b unchanged.
bool Control(Checker& c, const Node& row, Blob& b) {
    std::string word = WordOf(row);
    const ControlKind* kind = FindKind(word);
    if (!kind) {
        c.diag().Error(row.loc, word.empty()
                                    ? std::string("expected a control (control, static, edit, button, ...)")
                                    : "unknown kind of control '" + word + "'");
        return false;
    }
    std::vector<const Value*> pos;
    std::map<std::string, const Item*> keyed;
    if (!c.Split(row, 1, pos, keyed,
                 {"class", "text", "rect", "style", "exstyle", "image", "items", "help", "visible",
                  "disabled", "group", "tabstop"},
                 "of a control") ||
        !c.NoBlock(row, "a control"))
        return false;
    if (pos.empty() || pos.size() > 2) {
        c.diag().Error(row.loc, std::string("a control is written as: ") + word +
                                    " id [\"text\"] rect = (x, y, width, height) [attributes]");
        return false;
    }
    bool ok = true;
    // Negative ids are allowed as well as the whole unsigned 16-bit range, because the id is
    // stored in 32 bits.
    auto id = c.Signed(*pos[0], "the control id", -32768, 65535);
    ok = ok && id;
    std::string text;
    if (pos.size() == 2) {
        auto t = c.Text(*pos[1], "the text");
        ok = ok && t;
        if (t) text = *t;
    }
    // The text may stand after the id or be given as an attribute, but not both.
    if (const Value* v = Attr(keyed, "text")) {
        if (pos.size() == 2) {
            c.diag().Error(v->loc, "the text is given twice");
            ok = false;
        }
        auto t = c.Text(*v, "the text");
        ok = ok && t;
        if (t) text = *t;
    }
    std::string cls = kind->cls ? kind->cls : "";
    if (const Value* v = Attr(keyed, "class")) {
        auto t = c.Text(*v, "the class name");
        ok = ok && t;
        // The attribute also replaces the class of a keyword kind, while the styles of that
        // keyword stay.
        if (t) cls = *t;
    }
    if (cls.empty()) {
        c.diag().Error(row.loc, "a control needs its window class: class = \"Edit\" (or a control keyword)");
        ok = false;
    }
    int64_t r[4] = {0, 0, 0, 0};
    const Value* rect = Attr(keyed, "rect");
    if (!rect) {
        c.diag().Error(row.loc, "a control needs its place: rect = (x, y, width, height)");
        ok = false;
    } else {
        // Rect stands before ok so that it runs, and reports its errors, even when an earlier
        // attribute has failed. The other calls written this way depend on the same order.
        ok = Rect(c, *rect, r) && ok;
    }
    uint32_t style = kind->style;
    if (const Value* v = Attr(keyed, "style")) {
        auto s = c.Number(*v, "the style", 0, 0xFFFFFFFF);
        ok = ok && s;
        // For a keyword kind the bits are added: "edit" with style = 0x4 gives 0x00810084. This
        // attribute can therefore not take away a style of the keyword; tabstop = 0 or group = 0
        // can do so for their bits.
        if (s) style = kind->cls ? (style | *s) : *s;
    }
    uint32_t ex = 0;
    if (const Value* v = Attr(keyed, "exstyle")) {
        auto s = c.Number(*v, "the extended style", 0, 0xFFFFFFFF);
        ok = ok && s;
        if (s) ex = *s;
    }
    uint32_t image = 0, help = 0;
    if (const Value* v = Attr(keyed, "image")) {
        auto s = c.Id(*v, 0xFFFF);
        ok = ok && s;
        if (s) image = *s;
    }
    if (const Value* v = Attr(keyed, "help")) {
        auto s = c.Id(*v);
        ok = ok && s;
        if (s) help = *s;
    }
    std::vector<std::string> items;
    if (const Value* v = Attr(keyed, "items")) ok = Items(c, *v, items) && ok;
    // group and tabstop start from the style computed so far, so those bits survive if the
    // attribute is not given. visible and disabled have fixed defaults, so their bits in a style
    // attribute are overruled: a control is hidden only by visible = 0 and disabled only by
    // disabled = 1.
    bool visible = true, disabled = false, group = (style & kWsGroup) != 0,
         tabstop = (style & kWsTabstop) != 0;
    ok = Flag(c, Attr(keyed, "visible"), visible) && ok;
    ok = Flag(c, Attr(keyed, "disabled"), disabled) && ok;
    ok = Flag(c, Attr(keyed, "group"), group) && ok;
    ok = Flag(c, Attr(keyed, "tabstop"), tabstop) && ok;
    if (!ok) return false;
    // Every control becomes a child window. A plain "edit" goes from 0x00810080 to 0x50810080 once
    // the child and visible bits are in.
    style |= kWsChild;
    style = visible ? (style | kWsVisible) : (style & ~kWsVisible);
    style = disabled ? (style | kWsDisabled) : (style & ~kWsDisabled);
    style = group ? (style | kWsGroup) : (style & ~kWsGroup);
    style = tabstop ? (style | kWsTabstop) : (style & ~kWsTabstop);
    // The sign is extended to 32 bits: -1 is stored as FFFFFFFF, whereas 65535 is stored as
    // 0000FFFF, so the two remain different ids.
    b.U32(static_cast<uint32_t>(static_cast<int32_t>(*id)));
    b.U32(style);
    b.U32(ex);
    for (int64_t v : r) b.I16(v);
    b.Str(cls);
    b.Str(text);
    b.U32(image);
    b.U32(help);
    b.U16(static_cast<uint32_t>(items.size()));
    for (const std::string& s : items) b.Str(s);
    return true;
}

// Checks the first line shared by the three resource kinds: keyword, one id, allowed attributes
// and a block. On success id and keyed are filled, and keyed points into n. A bad attribute does
// not stop it at once, so a missing block can be reported in the same run.
bool Header(Checker& c, const Node& n, const char* word, uint32_t& id,
            std::map<std::string, const Item*>& keyed, std::initializer_list<const char*> allowed) {
    std::vector<const Value*> pos;
    bool ok = c.Split(n, 1, pos, keyed, allowed, (std::string("of a ") + word).c_str());
    if (pos.size() != 1) {
        c.diag().Error(n.loc, std::string("a ") + word + " is written as: " + word + " id [attributes] {");
        return false;
    }
    auto v = c.Id(*pos[0], 0xFFFF);
    if (!v) return false;
    id = *v;
    if (!n.hasBlock) {
        c.diag().Error(n.loc, std::string("a ") + word + " needs a block: " + word + " id ... {");
        ok = false;
    }
    return ok;
}

void Add(Checker& c, const Node& n, ResourceSet& out, std::map<uint64_t, Location>& ids, uint32_t type,
         uint32_t id, const char* word, Blob& b) {
    // The type fills the upper 32 bits and the id the lower, so a dialog and a menu may share a
    // number. For a type of 4 and an id of 2 the key is 0x0000000400000002.
    uint64_t key = (static_cast<uint64_t>(type) << 32) | id;
    if (!c.Unique(ids, key, n.loc, std::string(word) + " " + std::to_string(id))) return;
    out.binaries.push_back(
        BinaryRes{type, id, std::move(b.data), std::string(word) + " " + std::to_string(id), n.loc});
}

// --- menus --------------------------------------------------------------------------------------------

struct MenuCount {
    // One counter is passed by reference through all levels, so the limit covers the whole menu
    // with its submenus and not each level by itself.
    size_t items = 0;
};

// Writes one level of a menu: the number of rows, then the rows. A popup's record is followed at
// once by its own level, written by a recursive call. A faulty row is left out although it has
// been counted, which does no harm because the false result makes CompileMenu drop the blob.
bool MenuItems(Checker& c, const std::vector<Node>& rows, Blob& b, size_t depth, MenuCount& count) {
    if (depth > kMaxMenuDepth) {
        c.diag().Error(rows.empty() ? Location{} : rows.front().loc,
                       "menus nest more than " + std::to_string(kMaxMenuDepth) + " deep");
        return false;
    }
    b.U16(static_cast<uint32_t>(rows.size()));
    bool ok = true;
    for (const Node& row : rows) {
        if (++count.items > kMaxMenuItems) {
            c.diag().Error(row.loc, "a menu holds more than " + std::to_string(kMaxMenuItems) + " items");
            return false;
        }
        std::string word = WordOf(row);
        if (word == "separator") {
            std::vector<const Value*> pos;
            std::map<std::string, const Item*> keyed;
            // The checks stand before ok so that they run for each separator, even after an
            // earlier row has failed.
            ok = c.Split(row, 1, pos, keyed, {}, "of a separator") && c.NoBlock(row, "a separator") && ok;
            if (!pos.empty()) {
                c.diag().Error(row.loc, "a separator takes no value");
                ok = false;
            }
            // The three kinds of row share one layout: a kind byte (0 item, 1 popup, 2 separator),
            // a zero byte, flags, id and text. A separator fills the id and text with zero and an
            // empty string.
            b.U8(2);
            b.U8(0);
            b.U32(kMfSeparator);
            b.U32(0);
            b.Str("");
            continue;
        }
        if (word != "item" && word != "popup") {
            c.diag().Error(row.loc, "expected item, popup or separator in a menu");
            ok = false;
            continue;
        }
        bool popup = word == "popup";
        std::vector<const Value*> pos;
        std::map<std::string, const Item*> keyed;
        if (!c.Split(row, 1, pos, keyed, {"text", "state", "type"},
                     popup ? "of a popup" : "of a menu item")) {
            ok = false;
            continue;
        }
        // An item has its id as a positional value, a popup has none; one more value is the text.
        // So 'item 100 "Open"' has two values and takes the last as its text, while 'item 100 text
        // = "Open"' has one. With both forms of text the count does not fit and the row is
        // refused.
        size_t wantPos = popup ? 0 : 1;
        const Value* textValue = Attr(keyed, "text");
        if (pos.size() == wantPos + 1 && !textValue) {
            textValue = pos.back();
        } else if (pos.size() != wantPos) {
            c.diag().Error(row.loc, popup ? "a popup is written as: popup \"text\" {"
                                          : "a menu item is written as: item id \"text\" [state = ...]");
            ok = false;
            continue;
        }
        uint32_t id = 0;
        if (!popup) {
            auto v = c.Id(*pos[0], 0xFFFF);
            if (!v) {
                ok = false;
                continue;
            }
            id = *v;
        }
        std::string text;
        if (!textValue) {
            c.diag().Error(row.loc, "a menu item needs its text");
            ok = false;
            continue;
        }
        auto t = c.Text(*textValue, "the text");
        if (!t) {
            ok = false;
            continue;
        }
        text = *t;
        uint32_t flags = 0;
        // Both attributes feed the same flags word; they differ only in name and messages. A
        // continue in here goes on to the other attribute, not to the next row, so both are
        // checked.
        for (const char* key : {"state", "type"}) {
            if (const Value* v = Attr(keyed, key)) {
                auto f = c.Number(*v, key, 0, 0xFFFFFFFF);
                if (!f) {
                    ok = false;
                    continue;
                }
                // kMfPopup (0x10) and kMfSeparator (0x800) lie outside the mask, so the flags
                // cannot contradict the kind that the keyword has set.
                if (*f & ~kMenuFlagMask) {
                    c.diag().Error(v->loc, std::string("the ") + key +
                                               " holds bits that are no menu item state or type");
                    ok = false;
                    continue;
                }
                flags |= *f;
            }
        }
        // One test covers both mistakes, a popup without a block and an item with one. A popup
        // with an empty block passes and is written with zero rows.
        if (popup != row.hasBlock) {
            c.diag().Error(row.loc, popup ? "a popup needs a block of items" : "a menu item takes no block");
            ok = false;
            continue;
        }
        b.U8(popup ? 1 : 0);
        b.U8(0);
        b.U32(popup ? (flags | kMfPopup) : flags);
        b.U32(id);
        b.Str(text);
        // The submenu has to be written directly after the popup's text, as no offset or length
        // points to it.
        if (popup) ok = MenuItems(c, row.children, b, depth + 1, count) && ok;
    }
    return ok;
}

}  // namespace

void CompileDialog(Checker& c, const Node& n, ResourceSet& out, std::map<uint64_t, Location>& ids) {
    uint32_t id = 0;
    std::map<std::string, const Item*> keyed;
    if (!Header(c, n, "dialog", id, keyed,
                {"rect", "caption", "style", "exstyle", "font", "menu", "class", "help"}))
        return;
    bool ok = true;
    int64_t r[4] = {0, 0, 0, 0};
    if (const Value* v = Attr(keyed, "rect")) {
        ok = Rect(c, *v, r);
    } else {
        c.diag().Error(n.loc, "a dialog needs its size: rect = (x, y, width, height)");
        ok = false;
    }
    std::string caption, cls, face;
    if (const Value* v = Attr(keyed, "caption")) {
        auto t = c.Text(*v, "the caption");
        ok = ok && t;
        if (t) caption = *t;
    }
    if (const Value* v = Attr(keyed, "class")) {
        auto t = c.Text(*v, "the class name");
        ok = ok && t;
        if (t) cls = *t;
    }
    // Used only if no style is given, since the attribute replaces it as a whole. The bits add up
    // to 0x80C80080.
    uint32_t style = kDsModalframe | kWsPopup | kWsCaption | kWsSysmenu;
    if (const Value* v = Attr(keyed, "style")) {
        auto s = c.Number(*v, "the style", 0, 0xFFFFFFFF);
        ok = ok && s;
        if (s) style = *s;
    }
    uint32_t ex = 0, menu = 0, help = 0;
    if (const Value* v = Attr(keyed, "exstyle")) {
        auto s = c.Number(*v, "the extended style", 0, 0xFFFFFFFF);
        ok = ok && s;
        if (s) ex = *s;
    }
    if (const Value* v = Attr(keyed, "menu")) {
        auto s = c.Id(*v, 0xFFFF);
        ok = ok && s;
        if (s) menu = *s;
    }
    if (const Value* v = Attr(keyed, "help")) {
        auto s = c.Id(*v);
        ok = ok && s;
        if (s) help = *s;
    }
    // Without a font attribute the size stays 0 and the face name empty. 400 is the usual weight
    // of regular text.
    uint32_t points = 0, weight = 400, italic = 0;
    if (const Value* v = Attr(keyed, "font")) {
        if (v->kind != Value::Tuple || v->items.size() < 2 || v->items.size() > 4) {
            c.diag().Error(v->loc,
                           "a font is written as (points, \"face\") or (points, \"face\", weight, italic)");
            ok = false;
        } else {
            auto p = c.Number(v->items[0], "the point size", 1, 72);
            auto f = c.Text(v->items[1], "the face name");
            ok = ok && p && f;
            if (p) points = *p;
            if (f) face = *f;
            // Weight and italic are optional from the end: three values set the weight, and the
            // italic flag needs all four.
            if (v->items.size() >= 3) {
                auto w = c.Number(v->items[2], "the weight", 0, 1000);
                ok = ok && w;
                if (w) weight = *w;
            }
            if (v->items.size() == 4) {
                auto i = c.Number(v->items[3], "the italic flag", 0, 1);
                ok = ok && i;
                if (i) italic = *i;
            }
            // Has to come after the style attribute is read, which would overwrite the bit. The
            // default style then becomes 0x80C800C0.
            style |= kDsSetfont;
        }
    }
    if (n.children.size() > kMaxControls) {
        c.diag().Error(n.loc, "a dialog holds more than " + std::to_string(kMaxControls) + " controls");
        return;
    }
    Blob b;
    b.Magic("QDLG");
    b.U16(1);
    b.U16(0);
    b.U32(style);
    b.U32(ex);
    for (int64_t v : r) b.I16(v);
    b.U16(points);
    b.U16(weight);
    b.U8(italic);
    b.U8(128);
    b.Str(face);
    b.Str(caption);
    b.Str(cls);
    b.U32(menu);
    b.U32(help);
    // The count stands ahead of the records, which follow without gaps. It stays right because a
    // single failed control drops the whole dialog.
    b.U16(static_cast<uint32_t>(n.children.size()));
    for (const Node& row : n.children) ok = Control(c, row, b) && ok;
    if (!ok) return;
    Add(c, n, out, ids, kTypeDialog, id, "dialog", b);
}

void CompileMenu(Checker& c, const Node& n, ResourceSet& out, std::map<uint64_t, Location>& ids) {
    uint32_t id = 0;
    std::map<std::string, const Item*> keyed;
    // The empty list means that a menu takes no attributes on its first line, only its id.
    if (!Header(c, n, "menu", id, keyed, {})) return;
    Blob b;
    b.Magic("QMNU");
    b.U16(1);
    b.U16(0);
    MenuCount count;
    // Depth counts from 1, the top level of the menu.
    if (!MenuItems(c, n.children, b, 1, count)) return;
    Add(c, n, out, ids, kTypeMenu, id, "menu", b);
}

void CompileAccelerators(Checker& c, const Node& n, ResourceSet& out, std::map<uint64_t, Location>& ids) {
    uint32_t id = 0;
    std::map<std::string, const Item*> keyed;
    if (!Header(c, n, "accelerators", id, keyed, {})) return;
    if (n.children.size() > kMaxAccelerators) {
        c.diag().Error(n.loc,
                       "an accelerator table holds more than " + std::to_string(kMaxAccelerators) + " keys");
        return;
    }
    Blob b;
    b.Magic("QACC");
    b.U16(1);
    b.U16(static_cast<uint32_t>(n.children.size()));
    bool ok = true;
    for (const Node& row : n.children) {
        std::vector<const Value*> pos;
        std::map<std::string, const Item*> rowKeyed;
        // Splitting starts at item 0, because a row here has no keyword in front; the rows of
        // dialogs and menus start at 1 to pass over theirs.
        if (!c.Split(row, 0, pos, rowKeyed, {"flags"}, "of an accelerator") ||
            !c.NoBlock(row, "an accelerator")) {
            ok = false;
            continue;
        }
        if (pos.size() != 2) {
            c.diag().Error(row.loc,
                           "an accelerator is written as: key command [flags = FVIRTKEY | FCONTROL ...]");
            ok = false;
            continue;
        }
        // The key and the command are both read before either result is tested, so a row with two
        // mistakes has both reported. A character literal counts as a number, so 'A' gives 65.
        auto key = c.Number(*pos[0], "the key", 1, 0xFFFF);
        auto cmd = c.Id(*pos[1], 0xFFFF);
        uint32_t flags = 0;
        if (const Value* v = Attr(rowKeyed, "flags")) {
            auto f = c.Number(*v, "the flags", 0, 0x1F);
            if (!f) {
                ok = false;
                continue;
            }
            flags = *f;
        }
        if (!key || !cmd) {
            ok = false;
            continue;
        }
        // Each record takes 8 bytes: flags, a zero byte, key, command and two zero bytes. Key 0x53
        // with command 1000 and flags 9 is written as 09 00 53 00 E8 03 00 00.
        b.U8(flags);
        b.U8(0);
        b.U16(*key);
        b.U16(*cmd);
        b.U16(0);
    }
    // Rows with errors were left out of the blob, so the count written at its start would no
    // longer match.
    if (!ok) return;
    Add(c, n, out, ids, kTypeAccelerator, id, "accelerators", b);
}

}  // namespace qivrc

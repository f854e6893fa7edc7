// Reading the compiled dialog templates, menus and accelerator tables.
#include "windows/templates.h"

#include <cstring>

#include "plat/resource.h"

namespace plat::wnd::detail {
namespace {

// Decodes three kinds of little-endian byte blocks into plain structs and finds the bytes to
// decode. Each parser runs one Reader from front to back: a four-byte tag, version 1, then the
// fields in stored order, so the order of the read calls is the format. A failed read makes the
// Reader fail for good, which lets the parsers read long runs of fields and test ok() afterwards.
// The result is built in a local and moved to the caller's object on success alone, so a rejected
// block leaves out as it was.
constexpr size_t kMaxControls = 1024;
constexpr int kMaxMenuDepth = 8;
// Counts the items of all levels together, since MenuList passes one counter down by reference:
// the 4097th item fails the parse wherever it sits.
constexpr size_t kMaxMenuItems = 4096;

// A bounded little-endian reader: any read past the end fails and stays failed.
class Reader {
public:
    Reader(const BYTE* data, size_t size) : m_p(data), m_end(data ? data + size : nullptr) {}
    bool ok() const { return m_ok; }
    // A null block has both pointers null, so 0 bytes remain and the first read fails. Comparing n
    // with the bytes left avoids forming a pointer past the end.
    bool Need(size_t n) {
        if (!m_ok || static_cast<size_t>(m_end - m_p) < n) m_ok = false;
        return m_ok;
    }
    uint32_t U8() {
        if (!Need(1)) return 0;
        return *m_p++;
    }
    uint32_t U16() {
        if (!Need(2)) return 0;
        uint32_t v = static_cast<uint32_t>(m_p[0] | (m_p[1] << 8));
        m_p += 2;
        return v;
    }
    // If just the first half can be read, the result still holds that half, so ok() decides
    // whether the value counts.
    uint32_t U32() {
        uint32_t lo = U16();
        uint32_t hi = U16();
        return lo | (hi << 16);
    }
    // Narrowing to 16 bits first keeps the sign: 0xFFFE becomes -2.
    short I16() { return static_cast<short>(static_cast<uint16_t>(U16())); }
    std::string Str() {
        uint32_t n = U16();
        if (!Need(n)) return std::string();
        std::string s(reinterpret_cast<const char*>(m_p), n);
        m_p += n;
        return s;
    }
    bool Magic(const char* m) {
        if (!Need(4)) return false;
        bool same = std::memcmp(m_p, m, 4) == 0;
        m_p += 4;
        if (!same) m_ok = false;
        return m_ok;
    }

private:
    const BYTE* m_p;
    const BYTE* m_end;
    bool m_ok = true;
};

bool MenuList(Reader& r, std::vector<MenuTemplateItem>& out, int depth, size_t& count) {
    if (depth > kMaxMenuDepth) return false;
    uint32_t n = r.U16();
    for (uint32_t i = 0; i < n && r.ok(); ++i) {
        if (++count > kMaxMenuItems) return false;
        MenuTemplateItem item;
        item.kind = static_cast<int>(r.U8());
        r.U8();
        item.flags = r.U32();
        item.id = r.U32();
        item.text = r.Str();
        if (item.kind < 0 || item.kind > 2) return false;
        // The children of a popup directly follow its text, so they must be consumed before the
        // next sibling is read.
        if (item.kind == 1 && !MenuList(r, item.children, depth + 1, count)) return false;
        out.push_back(std::move(item));
    }
    return r.ok();
}

}  // namespace

bool ParseDialogTemplate(const BYTE* data, size_t size, DialogTemplate& out) {
    Reader r(data, size);
    if (!r.Magic("QDLG") || r.U16() != 1) return false;
    r.U16();
    DialogTemplate t;
    t.style = r.U32();
    t.exStyle = r.U32();
    t.x = r.I16();
    t.y = r.I16();
    t.cx = r.I16();
    t.cy = r.I16();
    t.fontPoints = r.U16();
    t.fontWeight = r.U16();
    t.fontItalic = r.U8() != 0;
    t.fontCharset = static_cast<BYTE>(r.U8());
    t.face = r.Str();
    t.caption = r.Str();
    t.className = r.Str();
    t.menu = r.U32();
    t.help = r.U32();
    uint32_t n = r.U16();
    // The count is checked before it sizes the reserve; 1025 controls are refused without
    // allocating for them.
    if (!r.ok() || n > kMaxControls) return false;
    t.controls.reserve(n);
    for (uint32_t i = 0; i < n && r.ok(); ++i) {
        ControlTemplate c;
        c.id = static_cast<int32_t>(r.U32());
        c.style = r.U32();
        c.exStyle = r.U32();
        c.x = r.I16();
        c.y = r.I16();
        c.cx = r.I16();
        c.cy = r.I16();
        c.className = r.Str();
        c.text = r.Str();
        c.image = r.U32();
        c.help = r.U32();
        uint32_t items = r.U16();
        // No limit is needed on items: each string uses at least its two length bytes, so the data
        // run out first.
        for (uint32_t k = 0; k < items && r.ok(); ++k) c.items.push_back(r.Str());
        t.controls.push_back(std::move(c));
    }
    if (!r.ok() || t.cx < 0 || t.cy < 0) return false;
    out = std::move(t);
    return true;
}

bool ParseMenuTemplate(const BYTE* data, size_t size, std::vector<MenuTemplateItem>& out) {
    Reader r(data, size);
    if (!r.Magic("QMNU") || r.U16() != 1) return false;
    r.U16();
    std::vector<MenuTemplateItem> items;
    size_t count = 0;
    if (!MenuList(r, items, 1, count)) return false;
    out = std::move(items);
    return true;
}

bool ParseAcceleratorTemplate(const BYTE* data, size_t size, std::vector<AccelTemplateEntry>& out) {
    Reader r(data, size);
    if (!r.Magic("QACC") || r.U16() != 1) return false;
    uint32_t n = r.U16();
    std::vector<AccelTemplateEntry> entries;
    for (uint32_t i = 0; i < n && r.ok(); ++i) {
        AccelTemplateEntry e;
        e.fVirt = static_cast<BYTE>(r.U8());
        // An entry is eight bytes, three of them skipped; without these reads every later field
        // would shift.
        r.U8();
        e.key = static_cast<WORD>(r.U16());
        e.cmd = static_cast<WORD>(r.U16());
        r.U16();
        entries.push_back(e);
    }
    if (!r.ok()) return false;
    out = std::move(entries);
    return true;
}

const BYTE* FindTemplate(HINSTANCE module, UINT type, UINT id, size_t* size) {
    auto t = static_cast<plat::res::Type>(type);
    plat::res::Bytes b;
    if (module && !plat::res::ModuleName(module).empty()) b = plat::res::FindResource(module, t, id);
    if (!b) {
        HRSRC h = ::FindResource(nullptr, MAKEINTRESOURCE(id), MAKEINTRESOURCE(type));
        if (h) {
            b.data = static_cast<const BYTE*>(LockResource(LoadResource(nullptr, h)));
            b.size = SizeofResource(nullptr, h);
            b.found = b.data != nullptr;
        }
    }
    if (!b) return nullptr;
    // Written on success only; after a null result the caller's size is unchanged.
    if (size) *size = b.size;
    return b.data;
}

}  // namespace plat::wnd::detail

// Drawing objects behind their handles: the handle table, stock objects,
// system colours, pens, brushes, bitmaps and palettes.
#include "gdi_internal.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <cstring>
#include <unordered_map>

namespace plat::gdi {

// Both wrapper pointers are optional back links. Clearing their m_hObject here leaves neither
// wrapper holding a handle whose object is gone, since a handle is simply the object's address.
Object::~Object() {
    // A wrapper handed out by FromHandle must not delete the handle again.
    if (temp != nullptr) temp->m_hObject = nullptr;
    if (attached != nullptr) attached->m_hObject = nullptr;
}

BitmapObj::~BitmapObj() = default;

namespace {

// Keyed by the object's own address, which doubles as the handle. The ObjectRef in the map is an
// owning reference, so a registered object lives at least until RemoveObject takes its entry out.
struct ObjectTable {
    std::mutex mutex;
    std::unordered_map<const void*, ObjectRef> objects;
};

ObjectTable& Table() {
    // Allocated once and not freed, so destructors of other statics that run at exit can still
    // look up handles. The language guarantees that one thread alone runs the initialiser.
    static ObjectTable* table = new ObjectTable;  // lives to the end of the process
    return *table;
}

}  // namespace

// Registers an object and returns its handle. Creation functions end here. The table takes a share
// of the ownership, so the caller may drop its own reference afterwards. A null object gives a
// null handle and leaves the last error alone.
HGDIOBJ AddObject(ObjectRef obj) {
    if (obj == nullptr) return nullptr;
    // The address has to be read before the move below, which leaves obj empty.
    HGDIOBJ h = const_cast<Object*>(obj.get());
    ObjectTable& t = Table();
    std::lock_guard<std::mutex> lock(t.mutex);
    t.objects[h] = std::move(obj);
    return h;
}

// Returns a shared reference rather than a bare pointer: if another thread deletes the handle
// meanwhile, the object stays alive until this caller is done with it. A null handle gives null
// without touching the last error, while an unknown one sets ERROR_INVALID_HANDLE.
ObjectRef FindObject(HGDIOBJ h) {
    if (h == nullptr) return nullptr;
    ObjectTable& t = Table();
    {
        // The inner block releases the mutex before the error is set for a handle that was not
        // found.
        std::lock_guard<std::mutex> lock(t.mutex);
        auto it = t.objects.find(h);
        if (it != t.objects.end()) return it->second;
    }
    ::SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
}

// Plain conversion with no table lookup. The result works as a handle only if the object went
// through AddObject before.
HGDIOBJ HandleOf(const Object* o) { return const_cast<Object*>(o); }

static bool RemoveObject(HGDIOBJ h) {
    // Declared before the lock on purpose: locals are destroyed in reverse order, so the mutex is
    // released first and the object's destructor runs after that. Swapping the two declarations
    // would run the destructor with the table locked.
    ObjectRef keep;  // destroyed outside the lock
    ObjectTable& t = Table();
    std::lock_guard<std::mutex> lock(t.mutex);
    auto it = t.objects.find(h);
    if (it == t.objects.end()) return false;
    keep = std::move(it->second);
    t.objects.erase(it);
    return true;
}

// --- stock objects --------------------------------------------------------------------

namespace {

// Builds the pen without registering it, so it has no usable handle until Stocks passes it to
// AddObject.
std::shared_ptr<PenObj> MakePen(int style, int width, COLORREF color) {
    auto p = std::make_shared<PenObj>();
    p->style = static_cast<DWORD>(style);
    p->width = width;
    p->color = color;
    return p;
}

// Also unregistered. Stocks and Sys first mark the result as stock and then add it, whereas
// CreateSolidBrush builds a deletable brush of its own.
std::shared_ptr<BrushObj> MakeSolidBrush(COLORREF color) {
    auto b = std::make_shared<BrushObj>();
    b->style = BS_SOLID;
    b->color = color;
    return b;
}

// The 20 colours of the default palette.
constexpr std::array<PALETTEENTRY, 20> kDefaultPalette = {{
    {0, 0, 0, 0},       {128, 0, 0, 0},     {0, 128, 0, 0},     {128, 128, 0, 0},   {0, 0, 128, 0},
    {128, 0, 128, 0},   {0, 128, 128, 0},   {192, 192, 192, 0}, {192, 220, 192, 0}, {166, 202, 240, 0},
    {255, 251, 240, 0}, {160, 160, 164, 0}, {128, 128, 128, 0}, {255, 0, 0, 0},     {0, 255, 0, 0},
    {255, 255, 0, 0},   {0, 0, 255, 0},     {255, 0, 255, 0},   {0, 255, 255, 0},   {255, 255, 255, 0},
}};

// Slots are indexed directly by the stock constants, with DC_PEN as the highest. The default
// bitmap has no stock constant, so it is kept beside the array.
struct Stock {
    std::array<ObjectRef, DC_PEN + 1> objects{};
    std::shared_ptr<BitmapObj> defaultBitmap;
};

// Builds the whole set on first use, inside the initialiser of a static. Nothing in that
// initialiser may call StockObject, DefaultFont or DefaultBitmap, because they would enter the
// same unfinished initialisation again.
Stock& Stocks() {
    static Stock* stock = [] {
        auto* s = new Stock;
        s->objects[WHITE_BRUSH] = MakeSolidBrush(RGB(255, 255, 255));
        s->objects[LTGRAY_BRUSH] = MakeSolidBrush(RGB(192, 192, 192));
        s->objects[GRAY_BRUSH] = MakeSolidBrush(RGB(128, 128, 128));
        s->objects[DKGRAY_BRUSH] = MakeSolidBrush(RGB(64, 64, 64));
        s->objects[BLACK_BRUSH] = MakeSolidBrush(RGB(0, 0, 0));
        auto nullBrush = std::make_shared<BrushObj>();
        nullBrush->style = BS_NULL;
        s->objects[NULL_BRUSH] = nullBrush;
        // Width 0 marks a pen that stays one pixel wide whatever the scaling.
        s->objects[WHITE_PEN] = MakePen(PS_SOLID, 0, RGB(255, 255, 255));
        s->objects[BLACK_PEN] = MakePen(PS_SOLID, 0, RGB(0, 0, 0));
        s->objects[NULL_PEN] = MakePen(PS_NULL, 0, 0);
        // Fonts: the system face at the system's usual sizes.
        auto font = [](int height, BYTE pitch) {
            auto f = std::make_shared<FontObj>();
            // The heights passed in are negative, which in a LOGFONT means the character height
            // without internal leading. A positive value would be taken as the height of the whole
            // cell.
            f->lf.lfHeight = height;
            f->lf.lfWeight = FW_NORMAL;
            f->lf.lfCharSet = SHIFTJIS_CHARSET;
            f->lf.lfPitchAndFamily = pitch;
            return f;
        };
        s->objects[OEM_FIXED_FONT] = font(-13, FIXED_PITCH | FF_MODERN);
        s->objects[ANSI_FIXED_FONT] = font(-13, FIXED_PITCH | FF_MODERN);
        s->objects[ANSI_VAR_FONT] = font(-12, VARIABLE_PITCH | FF_SWISS);
        s->objects[SYSTEM_FONT] = font(-16, VARIABLE_PITCH | FF_SWISS);
        s->objects[DEVICE_DEFAULT_FONT] = font(-16, VARIABLE_PITCH | FF_SWISS);
        s->objects[SYSTEM_FIXED_FONT] = font(-16, FIXED_PITCH | FF_MODERN);
        // The interface font is the proportional Gothic face (the fixed one
        // that a blank face of the Japanese set would give looks like a terminal).
        auto gui = font(-12, VARIABLE_PITCH | FF_SWISS);
        std::strncpy(gui->lf.lfFaceName, "IPAPGothic", LF_FACESIZE - 1);
        s->objects[DEFAULT_GUI_FONT] = gui;
        auto pal = std::make_shared<PaletteObj>();
        pal->entries.assign(kDefaultPalette.begin(), kDefaultPalette.end());
        s->objects[DEFAULT_PALETTE] = pal;
        s->objects[DC_BRUSH] = MakeSolidBrush(RGB(255, 255, 255));
        s->objects[DC_PEN] = MakePen(PS_SOLID, 0, RGB(0, 0, 0));
        auto bmp = std::make_shared<BitmapObj>();
        // One black pixel, kept as 32-bit like other bitmaps here although it reports itself as
        // monochrome. CreateBitmap and CreateCompatibleBitmap hand this same object out when a
        // side is zero.
        bmp->image = QImage(1, 1, QImage::Format_RGB32);
        bmp->image.fill(0xFF000000u);
        bmp->mono = true;
        bmp->bitsPixel = 1;
        s->defaultBitmap = bmp;
        for (auto& o : s->objects) {
            // The constants leave a gap: nothing is stored at index 9, so that slot is null and
            // must be skipped.
            if (o == nullptr) continue;
            // The flag is set before the object gets its handle, so DeleteObject cannot find it
            // while it still looks like an ordinary, deletable object.
            o->stock = true;
            AddObject(o);
        }
        // The bitmap is not in the array the loop walked, so it needs the same two steps here.
        bmp->stock = true;
        AddObject(bmp);
        return s;
    }();
    return *stock;
}

}  // namespace

// Null for an index outside 0 to DC_PEN and also for the unused slot inside that range, so callers
// have to test the result even for an index in range.
ObjectRef StockObject(int index) {
    if (index < 0 || index > DC_PEN) return nullptr;
    return Stocks().objects[static_cast<size_t>(index)];
}

// The shared object itself, not a copy: a change to its image would show up wherever the default
// bitmap is in use.
std::shared_ptr<BitmapObj> DefaultBitmap() { return Stocks().defaultBitmap; }

// The static cast holds because Stocks fills the SYSTEM_FONT slot with a FontObj.
std::shared_ptr<FontObj> DefaultFont() { return std::static_pointer_cast<FontObj>(StockObject(SYSTEM_FONT)); }

// --- system colours --------------------------------------------------------------------

namespace {

// System colour indexes run from 0 to 30. The scheme table in Sys lists its colours in that index
// order, so a row must not be moved.
constexpr int kSysColorCount = 31;

// Two parallel arrays under one mutex. The rule to keep is that brushes[i]->color equals
// colors[i], so both are written together while the lock is held.
struct SysColors {
    std::mutex mutex;
    std::array<COLORREF, kSysColorCount> colors{};
    std::array<std::shared_ptr<BrushObj>, kSysColorCount> brushes{};
};

// Fills colours and brushes once, before the mutex of this struct is ever taken. AddObject takes
// the lock of the object table, which is a separate one.
SysColors& Sys() {
    static SysColors* sys = [] {
        auto* s = new SysColors;
        const COLORREF scheme[kSysColorCount] = {
            RGB(192, 192, 192),  // scroll bar
            RGB(0, 128, 128),    // desktop
            RGB(0, 0, 128),      // active caption
            RGB(128, 128, 128),  // inactive caption
            RGB(255, 255, 255),  // menu
            RGB(255, 255, 255),  // window
            RGB(0, 0, 0),        // window frame
            RGB(0, 0, 0),        // menu text
            RGB(0, 0, 0),        // window text
            RGB(255, 255, 255),  // caption text
            RGB(192, 192, 192),  // active border
            RGB(192, 192, 192),  // inactive border
            RGB(128, 128, 128),  // application workspace
            RGB(0, 0, 128),      // highlight
            RGB(255, 255, 255),  // highlight text
            RGB(192, 192, 192),  // button face
            RGB(128, 128, 128),  // button shadow
            RGB(128, 128, 128),  // grey text
            RGB(0, 0, 0),        // button text
            RGB(192, 192, 192),  // inactive caption text
            RGB(255, 255, 255),  // button highlight
            RGB(0, 0, 0),        // 3-D dark shadow
            RGB(223, 223, 223),  // 3-D light
            RGB(0, 0, 0),        // tooltip text
            RGB(255, 255, 225),  // tooltip background
            RGB(181, 181, 181),  // (unused)
            RGB(0, 0, 255),      // hot-tracked item
            RGB(16, 132, 208),   // gradient of the active caption
            RGB(181, 181, 181),  // gradient of the inactive caption
            RGB(49, 106, 197),   // menu highlight
            RGB(236, 233, 216),  // menu bar
        };
        for (int i = 0; i < kSysColorCount; ++i) {
            s->colors[static_cast<size_t>(i)] = scheme[i];
            auto b = MakeSolidBrush(scheme[i]);
            // Callers of GetSysColorBrush may pass the handle to DeleteObject. The stock flag
            // turns that into a successful call that removes nothing.
            b->stock = true;
            AddObject(b);
            s->brushes[static_cast<size_t>(i)] = b;
        }
        return s;
    }();
    return *sys;
}

}  // namespace

}  // namespace plat::gdi

using namespace plat::gdi;

// An index out of range gives 0, which is also the value of black, so the result alone does not
// tell the two apart.
DWORD GetSysColor(int nIndex) {
    if (nIndex < 0 || nIndex >= kSysColorCount) return 0;
    SysColors& s = Sys();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.colors[static_cast<size_t>(nIndex)];
}

// The same handle comes back for an index on each call. It stays owned by the table here, and its
// colour follows later SetSysColors calls.
HBRUSH GetSysColorBrush(int nIndex) {
    if (nIndex < 0 || nIndex >= kSysColorCount) return nullptr;
    SysColors& s = Sys();
    std::lock_guard<std::mutex> lock(s.mutex);
    return HandleOf(s.brushes[static_cast<size_t>(nIndex)].get());
}

// Pairs an index from one array with the colour at the same position in the other. A count of zero
// is accepted with null arrays and changes nothing.
BOOL SetSysColors(int cElements, const INT* lpaElements, const COLORREF* lpaRgbValues) {
    if (cElements < 0 || (cElements > 0 && (lpaElements == nullptr || lpaRgbValues == nullptr))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    SysColors& s = Sys();
    std::lock_guard<std::mutex> lock(s.mutex);
    for (int i = 0; i < cElements; ++i) {
        int idx = lpaElements[i];
        // An unknown index is passed over while the remaining pairs still apply, and the call
        // still reports success.
        if (idx < 0 || idx >= kSysColorCount) continue;
        // The top byte of a COLORREF is a type flag rather than colour, so it is masked off:
        // 0x02FF8000 is stored as 0x00FF8000.
        s.colors[static_cast<size_t>(idx)] = lpaRgbValues[i] & 0x00FFFFFFu;
        // The brush is recoloured in place instead of being replaced, so handles already given out
        // remain valid and show the new colour.
        s.brushes[static_cast<size_t>(idx)]->color = lpaRgbValues[i] & 0x00FFFFFFu;
    }
    return TRUE;
}

namespace plat::gdi {

// Accepts the Windows convention of passing a system colour index plus one in place of a brush
// handle. The value 6 therefore selects brushes[5], the window colour, while 0 and values above 31
// go to FindBrush as real handles.
std::shared_ptr<BrushObj> BrushArgument(HBRUSH hbr) {
    auto v = reinterpret_cast<uintptr_t>(hbr);
    if (v >= 1 && v <= static_cast<uintptr_t>(kSysColorCount)) {
        SysColors& s = Sys();
        std::lock_guard<std::mutex> lock(s.mutex);
        return s.brushes[v - 1];
    }
    return FindBrush(hbr);
}

}  // namespace plat::gdi

// --- generic object calls --------------------------------------------------------------------

HGDIOBJ GetStockObject(int fnObject) {
    // The temporary reference can go at the end of the call: the static set keeps the object
    // alive, so the returned handle does not expire.
    ObjectRef o = StockObject(fnObject);
    if (o == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return HandleOf(o.get());
}

BOOL DeleteObject(HGDIOBJ hObject) {
    // This reference keeps the object alive through the checks and the removal, so its destructor
    // runs at the earliest when the function returns.
    ObjectRef o = FindObject(hObject);
    if (o == nullptr) return FALSE;
    // Reports success without removing anything, so code that deletes a stock handle carries on
    // and the shared object stays intact.
    if (o->stock) return TRUE;
    if (o->type == OBJ_BITMAP && static_cast<BitmapObj*>(o.get())->selectedInto != nullptr) {
        // The window system refuses to delete a bitmap that a memory context holds.
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // A pen, brush, font or palette still selected somewhere lives on in that
    // context until it is deselected.
    return RemoveObject(hObject) ? TRUE : FALSE;
}

// Tries the object table first and the device contexts second, because both kinds of handle can
// arrive here.
DWORD GetObjectType(HGDIOBJ h) {
    ObjectRef o = FindObject(h);
    if (o == nullptr) {
        // Device contexts have handles of their own.
        DeviceContext* dc = FindDC(static_cast<HDC>(h));
        if (dc == nullptr) return 0;
        // The failed FindObject above has already set ERROR_INVALID_HANDLE. It is reset because
        // the handle turned out to be a valid context.
        SetLastError(ERROR_SUCCESS);
        if (dc->kind == DcKind::Memory) return OBJ_MEMDC;
        if (dc->kind == DcKind::Metafile) return OBJ_ENHMETADC;
        return OBJ_DC;
    }
    // Extended pens keep OBJ_PEN as their stored type, which lets GetObject handle both kinds in
    // one case. The distinction is made here from the flag.
    if (o->type == OBJ_PEN && static_cast<PenObj*>(o.get())->extended) return OBJ_EXTPEN;
    return o->type;
}

BOOL UnrealizeObject(HGDIOBJ hgdiobj) {
    // Brushes are realised at every use, palettes need no realisation.
    return FindObject(hgdiobj) != nullptr ? TRUE : FALSE;
}

// Bytes in a device-dependent row, rounded up to a multiple of 16 bits. 17 pixels at 1 bit give
// (17 + 15) / 16 = 2 words, so 4 bytes; 3 pixels at 24 bits give (72 + 15) / 16 = 5 words, so 10
// bytes.
static LONG WidthBytes(int width, int bpp) { return static_cast<LONG>(((width * bpp + 15) / 16) * 2); }

// Fills the Win32 record that belongs to the object's type. The return value is a byte count, with
// 0 for an unknown handle or type.
int GetObject(HGDIOBJ hgdiobj, int cbBuffer, LPVOID lpvObject) {
    ObjectRef o = FindObject(hgdiobj);
    if (o == nullptr) return 0;
    // Shared ending of the cases below: a null buffer asks for the full size, a short buffer
    // receives the leading part of the record, and a size of zero or less copies nothing.
    auto copyOut = [&](const void* rec, int size) -> int {
        if (lpvObject == nullptr) return size;
        int n = std::min(cbBuffer, size);
        if (n <= 0) return 0;
        std::memcpy(lpvObject, rec, static_cast<size_t>(n));
        return n;
    };
    switch (o->type) {
    case OBJ_PEN: {
        auto* p = static_cast<PenObj*>(o.get());
        if (p->extended) {
            size_t n = p->userStyle.size();
            // EXTLOGPEN already contains room for one style entry, so only the entries after the
            // first add to the size: three entries need sizeof(EXTLOGPEN) plus 8 bytes. With no
            // entries the plain structure is enough.
            std::vector<BYTE> buf(sizeof(EXTLOGPEN) + (n > 0 ? (n - 1) * sizeof(DWORD) : 0));
            auto* e = reinterpret_cast<EXTLOGPEN*>(buf.data());
            e->elpPenStyle = p->style;
            e->elpWidth = static_cast<DWORD>(p->width);
            e->elpBrushStyle = p->brushStyle;
            e->elpColor = p->color;
            e->elpHatch = p->brushHatch;
            e->elpNumEntries = static_cast<DWORD>(n);
            for (size_t i = 0; i < n; ++i) e->elpStyleEntry[i] = p->userStyle[i];
            return copyOut(buf.data(), static_cast<int>(buf.size()));
        }
        // The width of a LOGPEN is a POINT of which only x carries meaning, so y is set to 0.
        LOGPEN lp{p->style, {p->width, 0}, p->color};
        return copyOut(&lp, sizeof(lp));
    }
    case OBJ_BRUSH: {
        auto* b = static_cast<BrushObj*>(o.get());
        // lbHatch depends on the style: a hatch number, a bitmap handle, or 0 for the remaining
        // styles.
        LOGBRUSH lb{b->style, b->color, 0};
        if (b->style == BS_HATCHED) lb.lbHatch = static_cast<ULONG_PTR>(b->hatch);
        // This is the handle given to CreatePatternBrush. The brush paints from its own copy of
        // the pixels, so the handle may have been deleted since.
        if (b->style == BS_PATTERN) lb.lbHatch = reinterpret_cast<ULONG_PTR>(b->patternBitmap);
        return copyOut(&lb, sizeof(lb));
    }
    case OBJ_FONT: {
        auto* f = static_cast<FontObj*>(o.get());
        return copyOut(&f->lf, sizeof(LOGFONT));
    }
    case OBJ_BITMAP: {
        auto* b = static_cast<BitmapObj*>(o.get());
        // Zeroed first, so bmBits stays null: the caller gets dimensions and depth but no pointer
        // to the pixels.
        BITMAP bm{};
        bm.bmWidth = b->image.width();
        bm.bmHeight = b->image.height();
        // Computed from the reported depth. The stride of the QImage would be wrong here, because
        // its pixels are 32-bit whatever the bitmap claims to be.
        bm.bmWidthBytes = WidthBytes(bm.bmWidth, b->bitsPixel);
        bm.bmPlanes = 1;
        bm.bmBitsPixel = static_cast<WORD>(b->bitsPixel);
        return copyOut(&bm, sizeof(bm));
    }
    case OBJ_PAL: {
        auto* p = static_cast<PaletteObj*>(o.get());
        // For a palette the record is just the entry count as a WORD. It fits, since CreatePalette
        // takes its count from a WORD and ResizePalette stops at 1024.
        WORD n = static_cast<WORD>(p->entries.size());
        return copyOut(&n, sizeof(n));
    }
    default: return 0;
    }
}

// --- pens ----------------------------------------------------------------------------------

HPEN CreatePen(int fnPenStyle, int nWidth, COLORREF crColor) {
    // Keeps the line style and drops the type, end cap and join bits, which belong to
    // ExtCreatePen.
    int style = fnPenStyle & PS_STYLE_MASK;
    if (style > PS_INSIDEFRAME) style = PS_SOLID;  // styles CreatePen does not know draw solid
    auto p = std::make_shared<PenObj>();
    p->style = static_cast<DWORD>(style);
    p->width = std::abs(nWidth);
    p->color = crColor;
    // Width 0 gives a cosmetic pen, one pixel wide at any scale. Other widths are in logical units
    // and scale with the context.
    p->geometric = p->width > 0;
    return AddObject(p);
}

HPEN CreatePenIndirect(const LOGPEN* lplgpn) {
    if (lplgpn == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return CreatePen(static_cast<int>(lplgpn->lopnStyle), lplgpn->lopnWidth.x, lplgpn->lopnColor);
}

HPEN ExtCreatePen(DWORD dwPenStyle, DWORD dwWidth, const LOGBRUSH* lplb, DWORD dwStyleCount,
                  const DWORD* lpStyle) {
    if (lplb == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // The type bit decides how width and styles are judged below, so it is split from the line
    // style first.
    bool geometric = (dwPenStyle & PS_TYPE_MASK) == PS_GEOMETRIC;
    int style = static_cast<int>(dwPenStyle & PS_STYLE_MASK);
    // Refused are: styles past PS_ALTERNATE, cosmetic pens wider than 1, user styles without 1 to
    // 16 entries, PS_ALTERNATE on a geometric pen and PS_INSIDEFRAME on a cosmetic one.
    if (style > PS_ALTERNATE || (!geometric && dwWidth != 1 && dwWidth != 0) ||
        (style == PS_USERSTYLE && (dwStyleCount == 0 || dwStyleCount > 16 || lpStyle == nullptr)) ||
        (style == PS_ALTERNATE && geometric) || (style == PS_INSIDEFRAME && !geometric)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto p = std::make_shared<PenObj>();
    p->style = dwPenStyle;
    // A cosmetic pen is stored with width 0 even when 1 was passed, matching CreatePen. The clamp
    // to INT_MAX keeps a huge DWORD from becoming negative in the cast.
    p->width = geometric ? static_cast<int>(std::min<DWORD>(dwWidth, INT_MAX)) : 0;
    p->color = lplb->lbColor;
    p->extended = true;
    p->geometric = geometric;
    p->brushStyle = lplb->lbStyle;
    p->brushHatch = lplb->lbHatch;
    // A pen with a null brush draws nothing, so its line style becomes PS_NULL while the type, cap
    // and join bits stay as they were.
    if (lplb->lbStyle == BS_NULL || lplb->lbStyle == BS_HOLLOW)
        p->style = (p->style & ~PS_STYLE_MASK) | PS_NULL;
    // Tests the local style and not p->style, which may just have become PS_NULL. The entries are
    // copied, so the caller's array need not outlive the call.
    if (style == PS_USERSTYLE) p->userStyle.assign(lpStyle, lpStyle + dwStyleCount);
    return AddObject(p);
}

// --- brushes ------------------------------------------------------------------------------

HBRUSH CreateSolidBrush(COLORREF crColor) {
    auto b = std::make_shared<BrushObj>();
    b->style = BS_SOLID;
    b->color = crColor;
    return AddObject(b);
}

HBRUSH CreateHatchBrush(int fnStyle, COLORREF clrref) {
    if (fnStyle < HS_HORIZONTAL || fnStyle > HS_DIAGCROSS) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto b = std::make_shared<BrushObj>();
    b->style = BS_HATCHED;
    b->color = clrref;
    b->hatch = fnStyle;
    return AddObject(b);
}

// FindBitmap rejects a handle that is not a bitmap, and the result is then null.
HBRUSH CreatePatternBrush(HBITMAP hbmp) {
    auto bmp = FindBitmap(hbmp);
    if (bmp == nullptr) return nullptr;
    auto b = std::make_shared<BrushObj>();
    b->style = BS_PATTERN;
    // Takes a copy of the pixels: later drawing into the bitmap, or deleting it, does not alter
    // the brush.
    b->pattern = PatternImageOf(*bmp);
    b->monoPattern = bmp->mono;
    b->patternBitmap = hbmp;
    return AddObject(b);
}

HBRUSH CreateDIBPatternBrushPt(const void* lpPackedDIB, UINT iUsage) {
    if (lpPackedDIB == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // A packed DIB is one block: header, then colour table, then pixel rows.
    auto* info = static_cast<const BITMAPINFO*>(lpPackedDIB);
    size_t table = DibColorTableSize(info->bmiHeader, iUsage);
    if (table == SIZE_MAX) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // The offsets are in bytes. With a 40-byte header and a table of 1024 bytes the pixels begin
    // at byte 1064.
    const BYTE* bits = static_cast<const BYTE*>(lpPackedDIB) + info->bmiHeader.biSize + table;
    // There is no device context among the arguments to take a palette from, so the default one is
    // handed to the decoder.
    auto defaultPal = std::static_pointer_cast<PaletteObj>(StockObject(DEFAULT_PALETTE));
    bool mono = false;
    QImage img = DecodeDib(info, bits, iUsage, &defaultPal->entries, SIZE_MAX, &mono);
    if (img.isNull()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto b = std::make_shared<BrushObj>();
    b->style = BS_DIBPATTERNPT;
    b->pattern = img;
    return AddObject(b);
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* lplb) {
    if (lplb == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // The style decides what lbHatch is: a hatch number, a bitmap handle or the address of a
    // packed DIB. Sending it to the wrong branch would treat a number as a pointer.
    switch (lplb->lbStyle) {
    case BS_SOLID: return CreateSolidBrush(lplb->lbColor);
    case BS_NULL: {
        auto b = std::make_shared<BrushObj>();
        b->style = BS_NULL;
        return AddObject(b);
    }
    case BS_HATCHED: return CreateHatchBrush(static_cast<int>(lplb->lbHatch), lplb->lbColor);
    case BS_PATTERN:
    case BS_PATTERN8X8: return CreatePatternBrush(reinterpret_cast<HBITMAP>(lplb->lbHatch));
    case BS_DIBPATTERNPT:
        // For this style the low word of lbColor is not a colour but tells how the DIB's colour
        // table is to be read.
        return CreateDIBPatternBrushPt(reinterpret_cast<const void*>(lplb->lbHatch), lplb->lbColor & 0xFFFF);
    default: SetLastError(ERROR_INVALID_PARAMETER); return nullptr;
    }
}

// --- bitmaps -----------------------------------------------------------------------------

namespace {

constexpr int kMaxBitmapSide = 32767;
// At four bytes a pixel this caps the pixel memory of one bitmap at 256 MiB.
constexpr qint64 kMaxBitmapPixels = 64LL * 1024 * 1024;

// Both tests are needed: 32767 by 32767 passes the side limit but has over a thousand million
// pixels and fails the second one, while 8192 by 8192 is exactly at the limit and passes.
bool SizeAcceptable(int w, int h) {
    return w > 0 && h > 0 && w <= kMaxBitmapSide && h <= kMaxBitmapSide &&
           static_cast<qint64>(w) * h <= kMaxBitmapPixels;
}

// The image is 32-bit in memory for any depth; mono and bitsPixel merely record what the bitmap
// stands for. Returns null when Qt cannot allocate the pixels, and the caller then sets the error.
std::shared_ptr<BitmapObj> NewBitmap(int w, int h, bool mono, int bpp) {
    auto b = std::make_shared<BitmapObj>();
    b->image = QImage(w, h, QImage::Format_RGB32);
    if (b->image.isNull()) return nullptr;
    // A new QImage holds undefined memory, so it is cleared to opaque black.
    b->image.fill(0xFF000000u);
    b->mono = mono;
    b->bitsPixel = mono ? 1 : bpp;
    return b;
}

// Reads device-dependent rows (the layout GetBitmapBits gives) into the image.
void ReadDdbBits(BitmapObj& b, const BYTE* bits, size_t size) {
    // The layout of the rows is chosen by b.bitsPixel, which SetBitmapBits relies on.
    int w = b.image.width(), h = b.image.height();
    size_t stride = static_cast<size_t>(WidthBytes(w, b.bitsPixel));
    auto pal = std::static_pointer_cast<PaletteObj>(StockObject(DEFAULT_PALETTE));
    for (int y = 0; y < h; ++y) {
        // Stops at the first row the data does not cover completely; that row and those below keep
        // their pixels. With a stride of 4 and 10 bytes, rows 0 and 1 are read, and row 2 would
        // need 12.
        if ((static_cast<size_t>(y) + 1) * stride > size) break;
        const BYTE* row = bits + static_cast<size_t>(y) * stride;
        auto* out = reinterpret_cast<QRgb*>(b.image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            QRgb c = 0xFF000000u;
            switch (b.bitsPixel) {
            // The leftmost pixel is the highest bit of its byte: x = 10 reads byte 1 with mask
            // 0x80 >> 2 = 0x20.
            case 1: c = (row[x >> 3] & (0x80 >> (x & 7))) ? 0xFFFFFFFFu : 0xFF000000u; break;
            case 4: {
                // Two pixels share a byte, the even one in the high half.
                int i = (x & 1) ? (row[x >> 1] & 0x0F) : (row[x >> 1] >> 4);
                const PALETTEENTRY& e = pal->entries[static_cast<size_t>(i) % pal->entries.size()];
                c = qRgb(e.peRed, e.peGreen, e.peBlue);
                break;
            }
            case 8: {
                // The default palette has 20 entries, so larger indexes wrap to stay inside it: 25
                // reads entry 5. Its stock flag keeps ResizePalette away, so the divisor is not
                // zero.
                const PALETTEENTRY& e = pal->entries[row[x] % pal->entries.size()];
                c = qRgb(e.peRed, e.peGreen, e.peBlue);
                break;
            }
            case 16: {
                // Low byte first, with 5 bits red, 6 green and 5 blue. The bytes 00 F8 make
                // 0xF800, so red is 31 and scales to 31 * 255 / 31 = 255.
                unsigned v = row[2 * x] | (row[2 * x + 1] << 8);
                c = qRgb(((v >> 11) & 31) * 255 / 31, ((v >> 5) & 63) * 255 / 63, (v & 31) * 255 / 31);
                break;
            }
            // Bytes are stored blue, green, red, hence the reversed order. qRgb sets alpha to
            // opaque.
            case 24: c = qRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]); break;
            // 32-bit pixels. The fourth byte is ignored.
            default: c = qRgb(row[4 * x + 2], row[4 * x + 1], row[4 * x]); break;
            }
            out[x] = c;
        }
    }
}

// Depths outside the listed ones, such as 0, become 32, so the rest of the code meets six depths
// at most.
int NormaliseBpp(UINT bpp) {
    switch (bpp) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32: return static_cast<int>(bpp);
    default: return 32;
    }
}

}  // namespace

namespace plat::gdi {

// Returns a deep copy, so the caller's image is independent of the bitmap. CreateDIBitmap also
// uses it to reduce a monochrome bitmap to two colours.
QImage PatternImageOf(const BitmapObj& bmp) {
    QImage img = bmp.image.copy();
    if (bmp.mono) {
        // Keep strictly black and white, so that the brush can recolour it.
        for (int y = 0; y < img.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
            // qGray weighs the channels 11, 16 and 5 out of 32. Pure green gives 255 * 16 / 32 =
            // 127 and turns black, yellow gives 215 and turns white.
            for (int x = 0; x < img.width(); ++x) row[x] = qGray(row[x]) >= 128 ? 0xFFFFFFFFu : 0xFF000000u;
        }
    }
    return img;
}

}  // namespace plat::gdi

HBITMAP CreateBitmap(int nWidth, int nHeight, UINT cPlanes, UINT cBitsPerPel, const void* lpvBits) {
    // A zero side yields the shared stock bitmap instead of an error. It is checked before the
    // other arguments, so the planes and depth do not matter then. DeleteObject on it succeeds
    // without effect.
    if (nWidth == 0 || nHeight == 0) return HandleOf(DefaultBitmap().get());
    if (!SizeAcceptable(nWidth, nHeight) || cPlanes != 1) {
        // Two kinds of refusal: negative sides or a plane count other than 1 are bad arguments,
        // while a bitmap that is merely too large counts as lack of memory.
        SetLastError(nWidth < 0 || nHeight < 0 || cPlanes != 1 ? ERROR_INVALID_PARAMETER
                                                               : ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    int bpp = NormaliseBpp(cBitsPerPel);
    auto b = NewBitmap(nWidth, nHeight, bpp == 1, bpp);
    if (b == nullptr) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    if (lpvBits != nullptr) {
        // The caller passes no length, so the size follows from the dimensions and lpvBits must
        // supply that much: 17 by 2 pixels at 1 bit take 2 rows of 4 bytes.
        size_t size = static_cast<size_t>(WidthBytes(nWidth, bpp)) * static_cast<size_t>(nHeight);
        ReadDdbBits(*b, static_cast<const BYTE*>(lpvBits), size);
    }
    return AddObject(b);
}

HBITMAP CreateBitmapIndirect(const BITMAP* lpbm) {
    if (lpbm == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // bmWidthBytes is not passed on, so rows in bmBits have to use the 16-bit padding that
    // WidthBytes computes.
    return CreateBitmap(lpbm->bmWidth, lpbm->bmHeight, lpbm->bmPlanes, lpbm->bmBitsPixel, lpbm->bmBits);
}

HBITMAP CreateCompatibleBitmap(HDC hdc, int nWidth, int nHeight) {
    // The context is checked before the size, so an invalid one fails even for a bitmap with a
    // zero side.
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr) return nullptr;
    if (nWidth == 0 || nHeight == 0) return HandleOf(DefaultBitmap().get());
    if (!SizeAcceptable(nWidth, nHeight)) {
        SetLastError(nWidth < 0 || nHeight < 0 ? ERROR_INVALID_PARAMETER : ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    // The result is either monochrome or 32-bit, whatever other depth the device reports.
    bool mono = dc->MonoSurface() || dc->caps.bitsPixel == 1;
    auto b = NewBitmap(nWidth, nHeight, mono, mono ? 1 : 32);
    if (b == nullptr) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    return AddObject(b);
}

HBITMAP CreateDIBitmap(HDC hdc, const BITMAPINFOHEADER* lpbmih, DWORD fdwInit, const void* lpbInit,
                       const BITMAPINFO* lpbmi, UINT fuUsage) {
    // A null context is allowed: the bitmap is then a colour one and the default palette serves
    // for decoding.
    DeviceContext* dc = hdc != nullptr ? FindDC(hdc) : nullptr;
    if (lpbmih == nullptr || lpbmih->biSize < sizeof(BITMAPINFOHEADER)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // A negative height marks rows stored from the top down. Only its magnitude counts for the
    // size.
    int w = lpbmih->biWidth, h = std::abs(lpbmih->biHeight);
    if (!SizeAcceptable(w, h)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // The bitmap takes the format of the device, as the window system's does.
    bool mono = dc != nullptr ? dc->MonoSurface() : false;
    auto b = NewBitmap(w, h, mono, mono ? 1 : 32);
    if (b == nullptr) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    // The size comes from lpbmih, whereas the pixels are described by lpbmi. Without CBM_INIT or
    // either pointer the bitmap stays black.
    if ((fdwInit & CBM_INIT) != 0 && lpbInit != nullptr && lpbmi != nullptr) {
        std::vector<PALETTEENTRY> pal;
        if (dc != nullptr && dc->st.palette != nullptr)
            pal = dc->st.palette->entries;
        else
            pal = std::static_pointer_cast<PaletteObj>(StockObject(DEFAULT_PALETTE))->entries;
        QImage img = DecodeDib(lpbmi, lpbInit, fuUsage, &pal);
        if (!img.isNull()) {
            QPainter p(&b->image);
            // Source mode replaces the pixels outright instead of blending them with the black
            // background.
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(0, 0, img);
        }
        // Has to come after the block above: the painter must have finished with b->image before
        // the image is replaced.
        if (mono) b->image = PatternImageOf(*b);
    }
    return AddObject(b);
}

// Rebuilds the device-dependent rows from the 32-bit image, in the layout SetBitmapBits reads
// back. A null buffer asks for the total size.
LONG GetBitmapBits(HBITMAP hbmp, LONG cbBuffer, LPVOID lpvBits) {
    auto b = FindBitmap(hbmp);
    if (b == nullptr) return 0;
    int w = b->image.width(), h = b->image.height();
    int bpp = b->mono ? 1 : 32;
    LONG stride = WidthBytes(w, bpp);
    LONG total = stride * h;
    if (lpvBits == nullptr) return total;
    // A small buffer receives the first n bytes, even if that ends in the middle of a row.
    LONG n = std::min(cbBuffer, total);
    if (n <= 0) return 0;
    // The zeros matter: monochrome pixels are added bit by bit with OR, and the fourth byte of a
    // 32-bit pixel is not written at all.
    std::vector<BYTE> buf(static_cast<size_t>(total), 0);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(b->image.constScanLine(y));
        BYTE* out = buf.data() + static_cast<size_t>(y) * static_cast<size_t>(stride);
        for (int x = 0; x < w; ++x) {
            if (bpp == 1) {
                // The same threshold as in PatternImageOf, so both agree on which pixels count as
                // white.
                if (qGray(row[x]) >= 128) out[x >> 3] |= static_cast<BYTE>(0x80 >> (x & 7));
            } else {
                out[4 * x] = static_cast<BYTE>(qBlue(row[x]));
                out[4 * x + 1] = static_cast<BYTE>(qGreen(row[x]));
                out[4 * x + 2] = static_cast<BYTE>(qRed(row[x]));
            }
        }
    }
    std::memcpy(lpvBits, buf.data(), static_cast<size_t>(n));
    return n;
}

LONG SetBitmapBits(HBITMAP hbmp, DWORD cBytes, const void* lpBits) {
    auto b = FindBitmap(hbmp);
    if (b == nullptr || lpBits == nullptr) return 0;
    int saved = b->bitsPixel;
    // ReadDdbBits picks the layout by this field, so it is switched for the call to the layout
    // GetBitmapBits produces and then put back, leaving the depth that GetObject reports
    // unchanged.
    b->bitsPixel = b->mono ? 1 : 32;
    ReadDdbBits(*b, static_cast<const BYTE*>(lpBits), cBytes);
    b->bitsPixel = saved;
    return static_cast<LONG>(cBytes);
}

BOOL GetBitmapDimensionEx(HBITMAP hBitmap, LPSIZE lpDimension) {
    auto b = FindBitmap(hBitmap);
    if (b == nullptr || lpDimension == nullptr) return FALSE;
    *lpDimension = b->dimension;
    return TRUE;
}

BOOL SetBitmapDimensionEx(HBITMAP hBitmap, int nWidth, int nHeight, LPSIZE lpSize) {
    auto b = FindBitmap(hBitmap);
    if (b == nullptr) return FALSE;
    // The old value has to go out before the next line overwrites it.
    if (lpSize != nullptr) *lpSize = b->dimension;
    // A note kept for the caller, separate from the pixel size: setting it does not resize the
    // image.
    b->dimension = SIZE{nWidth, nHeight};
    return TRUE;
}

// --- bitmap resources --------------------------------------------------------------------

namespace {
// Atomic, so that one thread may install the function while another loads a bitmap. Until one is
// installed, loading fails with ERROR_FILE_NOT_FOUND.
std::atomic<BitmapResourceLookup> g_bitmapLookup{nullptr};
}

namespace plat::gdi {
void SetBitmapResourceLookup(BitmapResourceLookup lookup) { g_bitmapLookup.store(lookup); }
}  // namespace plat::gdi

// Finds the resource through the installed function, decodes it as a packed DIB and, if a map is
// given, swaps colours pixel by pixel.
static HBITMAP LoadBitmapMapped(HINSTANCE hInstance, LPCSTR name, const COLORMAP* map, int nMaps) {
    // Read once into a local, so the null test and the call use the same pointer even if it is
    // replaced in between.
    BitmapResourceLookup lookup = g_bitmapLookup.load();
    const BYTE* data = nullptr;
    size_t size = 0;
    if (lookup == nullptr || !lookup(hInstance, name, &data, &size) || data == nullptr ||
        size < sizeof(BITMAPINFOHEADER)) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return nullptr;
    }
    bool mono = false;
    QImage img = DecodePackedDib(data, size, DIB_RGB_COLORS, nullptr, &mono);
    if (img.isNull()) {
        SetLastError(ERROR_INVALID_DATA);
        return nullptr;
    }
    auto b = std::make_shared<BitmapObj>();
    b->image = img;
    // With a map the result may hold colours other than black and white, so it is then treated as
    // a 32-bit bitmap even if the resource was monochrome.
    b->mono = mono && map == nullptr;
    b->bitsPixel = b->mono ? 1 : 32;
    if (map != nullptr) {
        for (int y = 0; y < img.height(); ++y) {
            // scanLine gives b->image its own pixels if it still shares them with img, so img
            // stays as decoded.
            auto* row = reinterpret_cast<QRgb*>(b->image.scanLine(y));
            for (int x = 0; x < img.width(); ++x) {
                COLORREF c = RGB(qRed(row[x]), qGreen(row[x]), qBlue(row[x]));
                for (int i = 0; i < nMaps; ++i) {
                    // The first matching entry wins and ends the search, so a replaced colour is
                    // not mapped a second time: if black maps to white, the new white is not then
                    // caught by an entry for white.
                    if ((map[i].from & 0xFFFFFF) == c) {
                        row[x] = qRgb(GetRValue(map[i].to), GetGValue(map[i].to), GetBValue(map[i].to));
                        break;
                    }
                }
            }
        }
    }
    return AddObject(b);
}

HBITMAP LoadBitmap(HINSTANCE hInstance, LPCSTR lpBitmapName) {
    return LoadBitmapMapped(hInstance, lpBitmapName, nullptr, 0);
}

// The system colours are read when the bitmap is loaded. A later SetSysColors does not recolour
// bitmaps made before it.
HBITMAP CreateMappedBitmap(HINSTANCE hInstance, INT_PTR idBitmap, UINT /*wFlags*/, LPCOLORMAP lpColorMap,
                           int iNumMaps) {
    // Without a map the four classic button colours map to the system's.
    COLORMAP standard[4] = {
        {RGB(0, 0, 0), GetSysColor(COLOR_BTNTEXT)},
        {RGB(128, 128, 128), GetSysColor(COLOR_BTNSHADOW)},
        {RGB(192, 192, 192), GetSysColor(COLOR_BTNFACE)},
        {RGB(255, 255, 255), GetSysColor(COLOR_BTNHIGHLIGHT)},
    };
    if (lpColorMap == nullptr || iNumMaps <= 0) {
        lpColorMap = standard;
        iNumMaps = 4;
    }
    return LoadBitmapMapped(hInstance, MAKEINTRESOURCE(idBitmap), lpColorMap, iNumMaps);
}

// --- palettes -----------------------------------------------------------------------------

HPALETTE CreatePalette(const LOGPALETTE* lplgpl) {
    if (lplgpl == nullptr || lplgpl->palNumEntries == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto p = std::make_shared<PaletteObj>();
    // palPalEntry is declared with one element but continues past it, so the caller's block must
    // really hold palNumEntries entries.
    p->entries.assign(lplgpl->palPalEntry, lplgpl->palPalEntry + lplgpl->palNumEntries);
    return AddObject(p);
}

UINT GetPaletteEntries(HPALETTE hpal, UINT iStartIndex, UINT nEntries, LPPALETTEENTRY lppe) {
    auto p = FindPalette(hpal);
    if (p == nullptr) return 0;
    // Without a buffer the call reports the palette's size and ignores the range.
    if (lppe == nullptr) return static_cast<UINT>(p->entries.size());
    UINT n = 0;
    // Ends at whichever comes first, the palette's end or the count: 20 entries, start 18 and
    // count 5 copy 2. A start past the end copies none.
    for (UINT i = iStartIndex; i < p->entries.size() && n < nEntries; ++i, ++n) lppe[n] = p->entries[i];
    return n;
}

UINT SetPaletteEntries(HPALETTE hpal, UINT iStart, UINT cEntries, const PALETTEENTRY* lppe) {
    auto p = FindPalette(hpal);
    // Stock palettes are read-only, because DEFAULT_PALETTE is shared and also decodes 4- and
    // 8-bit bitmap data.
    if (p == nullptr || lppe == nullptr || p->stock) return 0;
    UINT n = 0;
    // Overwrites existing entries and does not grow the palette; ResizePalette has to make room
    // first.
    for (UINT i = iStart; i < p->entries.size() && n < cEntries; ++i, ++n) p->entries[i] = lppe[n];
    return n;
}

// Compares squared distances in RGB. For RGB(255, 250, 240) the default palette's entry 10, (255,
// 251, 240), is at distance 1 and wins. An empty palette gives CLR_INVALID.
UINT GetNearestPaletteIndex(HPALETTE hpal, COLORREF crColor) {
    auto p = FindPalette(hpal);
    if (p == nullptr || p->entries.empty()) return CLR_INVALID;
    UINT best = 0;
    long bestDist = LONG_MAX;
    for (size_t i = 0; i < p->entries.size(); ++i) {
        const PALETTEENTRY& e = p->entries[i];
        long dr = long(e.peRed) - GetRValue(crColor), dg = long(e.peGreen) - GetGValue(crColor),
             db = long(e.peBlue) - GetBValue(crColor);
        long d = dr * dr + dg * dg + db * db;
        // The strict comparison keeps the lowest index when several entries are equally near.
        if (d < bestDist) {
            bestDist = d;
            best = static_cast<UINT>(i);
        }
    }
    return best;
}

BOOL ResizePalette(HPALETTE hpal, UINT nEntries) {
    auto p = FindPalette(hpal);
    if (p == nullptr || p->stock || nEntries == 0 || nEntries > 1024) return FALSE;
    // Growing appends black entries and shrinking drops them from the end; the entries that remain
    // keep their index.
    p->entries.resize(nEntries, PALETTEENTRY{0, 0, 0, 0});
    return TRUE;
}

// The font manager: known faces, replacements, fonts and measuring.
#include "fontmng.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "cmnmessage.h"
#include "plat/sjis.h"

namespace sj = plat::sjis;

namespace {

struct FaceInfo {
    std::string name;  // Shift-JIS
    bool installed = false;
    bool trueType = false;
    bool device = false;
    int code = FONTCODE_LATIN;
};

bool IsAscii(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

// The names of the printer-resident faces (the common strings 555 and 556).
struct PrinterFaces {
    std::string names[2];
    bool Is(std::string_view face) const { return !face.empty() && (face == names[0] || face == names[1]); }
};

PrinterFaces LoadPrinterFaces() { return {{MyLoadString(555), MyLoadString(556)}}; }

int CALLBACK CharSetProc(const LOGFONT* lf, const TEXTMETRIC*, DWORD, LPARAM lParam) {
    *reinterpret_cast<int*>(lParam) = lf->lfCharSet;
    return 0;  // the first style is enough
}

// What the platform knows of a face that the manager has not listed.
FaceInfo Probe(const std::string& face, const PrinterFaces& printerFaces) {
    FaceInfo info;
    info.name = face;
    if (printerFaces.Is(face)) {
        // Printer-resident faces: drawn with a replacement, Japanese-capable.
        info.code = FONTCODE_JAPANESE;
        return info;
    }
    info.installed = plat::gdi::IsFaceAvailable(face.c_str());
    info.trueType = info.installed;
    if (info.installed) {
        int charSet = -1;
        EnumFontFamilies(plat::gdi::ReferenceDC(), face.c_str(), CharSetProc,
                         reinterpret_cast<LPARAM>(&charSet));
        // A face with a Japanese name is a Japanese face, whatever the
        // enumeration reports for a localised family name.
        info.code = charSet == SHIFTJIS_CHARSET || !IsAscii(face) ? FONTCODE_JAPANESE : FONTCODE_LATIN;
    } else {
        // Not installed: a Japanese name most likely names a Japanese face.
        info.code = IsAscii(face) ? FONTCODE_LATIN : FONTCODE_JAPANESE;
    }
    return info;
}

struct EnumState {
    std::vector<FaceInfo>* faces;
    bool printer;
    int added = 0;
};

int CALLBACK AddFaceProc(const LOGFONT* lf, const TEXTMETRIC*, DWORD fontType, LPARAM lParam) {
    auto* state = reinterpret_cast<EnumState*>(lParam);
    char name[LF_FACESIZE + 1] = {};
    std::memcpy(name, lf->lfFaceName, LF_FACESIZE);
    if (name[0] == '\0' || name[0] == '@') return 1;  // vertical variants are the same faces
    for (const FaceInfo& f : *state->faces)
        if (f.name == name) return 1;
    FaceInfo info;
    info.name = name;
    info.installed = true;
    info.trueType = (fontType & TRUETYPE_FONTTYPE) != 0;
    info.device = state->printer && (fontType & DEVICE_FONTTYPE) != 0;
    info.code = lf->lfCharSet == SHIFTJIS_CHARSET ? FONTCODE_JAPANESE : FONTCODE_LATIN;
    state->faces->push_back(info);
    ++state->added;
    return 1;
}

// A CDC for measuring: the caller's, or one on the reference device.
class MeasureDC {
public:
    explicit MeasureDC(CDC* dc) : m_dc(dc) {
        if (m_dc == nullptr || m_dc->GetSafeHdc() == nullptr) {
            m_own.Attach(plat::gdi::ReferenceDC());
            m_dc = &m_own;
        }
    }
    ~MeasureDC() {
        if (m_dc == &m_own) m_own.Detach();
    }
    CDC* operator->() const { return m_dc; }
    CDC* get() const { return m_dc; }

private:
    CDC* m_dc;
    CDC m_own;
};

int CellOf(int pitch) { return pitch > 0 ? 7200 / pitch : 0; }

}  // namespace

struct CFontMng::Impl {
    mutable std::mutex lock;
    std::vector<FaceInfo> faces;
    size_t walk = 0;
    std::string replacement[3];  // by kind; index 0 unused
    // What the job learnt: the faces asked for that are not listed, each
    // probed once, and the printer-resident names, loaded on first use.
    mutable std::unordered_map<std::string, FaceInfo> probed;
    mutable std::optional<PrinterFaces> printerFaces;
    std::atomic<unsigned> serial{0};
    // The measuring fonts of the job by what they were made for (shared with
    // a measure that holds one while the job's fonts are dropped); a job
    // asks for few.
    struct MeasuringFont {
        std::array<int, 6> request;
        std::string face;
        std::shared_ptr<CFont> font;
    };
    std::vector<MeasuringFont> measuring;

    const FaceInfo* Find(std::string_view face) const {
        for (const FaceInfo& f : faces)
            if (f.name == face) return &f;
        return nullptr;
    }
    // What the manager makes may change: fonts kept are made again. The
    // caller holds the lock.
    void Changed() {
        ++serial;
        measuring.clear();
    }
    // The caller holds the lock.
    const PrinterFaces& Printer() const {
        if (!printerFaces) printerFaces = LoadPrinterFaces();
        return *printerFaces;
    }
    // What get takes of the face's information.
    template <class Get>
    auto Info(const CString& face, Get get) const {
        std::lock_guard<std::mutex> guard(lock);
        if (const FaceInfo* f = Find(face.str())) return get(*f);
        auto it = probed.find(face.str());
        if (it == probed.end()) it = probed.emplace(face.str(), Probe(face.str(), Printer())).first;
        return get(it->second);
    }
};

CFontMng::CFontMng() : m_impl(std::make_unique<Impl>()) {}
CFontMng::~CFontMng() = default;

// --- the known faces ------------------------------------------------------------------------

int CFontMng::AddAllFonts(CDC* dc, int printer) {
    HDC hdc = dc != nullptr && dc->GetSafeHdc() != nullptr ? dc->GetSafeHdc() : plat::gdi::ReferenceDC();
    m_impl->Changed();
    std::lock_guard<std::mutex> guard(m_impl->lock);
    EnumState state{&m_impl->faces, printer != 0};
    EnumFontFamilies(hdc, nullptr, AddFaceProc, reinterpret_cast<LPARAM>(&state));
    return state.added;
}

int CFontMng::AddFontFace(const CString& face) {
    if (face.IsEmpty()) return 0;
    m_impl->Changed();
    std::lock_guard<std::mutex> guard(m_impl->lock);
    m_impl->probed.erase(face.str());
    if (m_impl->Find(face.str()) == nullptr) m_impl->faces.push_back(Probe(face.str(), m_impl->Printer()));
    return 1;
}

int CFontMng::DeleteFontFace(const CString& face) {
    m_impl->Changed();
    std::lock_guard<std::mutex> guard(m_impl->lock);
    m_impl->probed.erase(face.str());
    auto& faces = m_impl->faces;
    for (auto it = faces.begin(); it != faces.end(); ++it) {
        if (it->name == face.str()) {
            size_t index = static_cast<size_t>(it - faces.begin());
            faces.erase(it);
            if (m_impl->walk > index) --m_impl->walk;
            return 1;
        }
    }
    return 0;
}

void CFontMng::DeteleAll() {
    m_impl->Changed();
    std::lock_guard<std::mutex> guard(m_impl->lock);
    m_impl->faces.clear();
    m_impl->walk = 0;
}

void CFontMng::NewJob() {
    std::lock_guard<std::mutex> guard(m_impl->lock);
    m_impl->probed.clear();
    m_impl->printerFaces.reset();
    m_impl->Changed();
}

unsigned CFontMng::Serial() const { return m_impl->serial.load(); }

int CFontMng::GetFaceCount() const {
    std::lock_guard<std::mutex> guard(m_impl->lock);
    return static_cast<int>(m_impl->faces.size());
}

void CFontMng::InitializeGetFontFace() {
    std::lock_guard<std::mutex> guard(m_impl->lock);
    m_impl->walk = 0;
}

int CFontMng::GetNextFontFace(CString& face, int mask) {
    std::lock_guard<std::mutex> guard(m_impl->lock);
    while (m_impl->walk < m_impl->faces.size()) {
        const FaceInfo& f = m_impl->faces[m_impl->walk++];
        if ((mask & FONTMASK_JAPANESE) && f.code != FONTCODE_JAPANESE) continue;
        if ((mask & FONTMASK_INSTALLED) && !f.installed) continue;
        face = CString(f.name);
        return 1;
    }
    return 0;
}

BOOL CFontMng::IsInstalled(const CString& face) const {
    return m_impl->Info(face, [](const FaceInfo& f) { return f.installed; });
}
BOOL CFontMng::IsTrueType(const CString& face) const {
    return m_impl->Info(face, [](const FaceInfo& f) { return f.trueType; });
}
BOOL CFontMng::IsDevice(const CString& face) const {
    return m_impl->Info(face, [](const FaceInfo& f) { return f.device; });
}
BOOL CFontMng::IsReprace(const CString& face) const { return !face.IsEmpty() && !IsInstalled(face); }
BOOL CFontMng::IsOnlyOvd(const CString& face) const {
    std::lock_guard<std::mutex> guard(m_impl->lock);
    return m_impl->Printer().Is(face.str());
}
int CFontMng::GetCode(const CString& face) const {
    return m_impl->Info(face, [](const FaceInfo& f) { return f.code; });
}

void CFontMng::SetReplaseFont(const CString& face, int kind) {
    if (kind != FONTKIND_JAPANESE && kind != FONTKIND_LATIN) return;
    m_impl->Changed();
    std::lock_guard<std::mutex> guard(m_impl->lock);
    m_impl->replacement[kind] = face.str();
}

BOOL CFontMng::GetReplaseFont(CString& face, int kind) const {
    if (kind != FONTKIND_JAPANESE && kind != FONTKIND_LATIN) return FALSE;
    std::lock_guard<std::mutex> guard(m_impl->lock);
    face = CString(m_impl->replacement[kind]);
    return !m_impl->replacement[kind].empty();
}

// --- fonts ----------------------------------------------------------------------------------

BOOL CFontMng::GetLogFont(CDC* dc, const CString& face, LOGFONT* logFont, int kind) const {
    if (logFont == nullptr) return FALSE;
    std::memset(logFont, 0, sizeof(*logFont));
    std::string name = face.str();
    bool printing = dc != nullptr && dc->IsPrinting();
    if ((kind == FONTKIND_JAPANESE || kind == FONTKIND_LATIN) && !printing && IsReprace(face)) {
        CString stand;
        if (GetReplaseFont(stand, kind) && IsInstalled(stand)) name = stand.str();
    }
    int code = GetCode(CString(name));
    name.resize(sj::CutLength(name, LF_FACESIZE - 1));
    std::memcpy(logFont->lfFaceName, name.data(), name.size());
    logFont->lfCharSet = code == FONTCODE_JAPANESE ? SHIFTJIS_CHARSET : ANSI_CHARSET;
    logFont->lfOutPrecision = OUT_TT_PRECIS;
    logFont->lfClipPrecision = CLIP_DEFAULT_PRECIS;
    logFont->lfQuality = DEFAULT_QUALITY;
    logFont->lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    logFont->lfWeight = FW_NORMAL;
    return TRUE;
}

BOOL CFontMng::CreateFontEM(CDC* dc, CFont* font, const CString& face, int height, int widthScale, int bold,
                            int italic, int /*proportional*/, int kind, int /*unitsPerInch*/) const {
    if (font == nullptr) return FALSE;
    LOGFONT lf;
    GetLogFont(dc, face, &lf, kind);
    lf.lfHeight = -std::abs(height);  // the character height
    lf.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = italic ? 1 : 0;
    if (widthScale > 0 && widthScale != 100) {
        // The width the platform takes as natural: half the height for a
        // Japanese face, the average width for the others.
        double natural = std::abs(height) / 2.0;
        if (lf.lfCharSet != SHIFTJIS_CHARSET) {
            CFont probe;
            if (probe.CreateFontIndirect(&lf)) {
                MeasureDC m(dc);
                CFont* old = m->SelectObject(&probe);
                TEXTMETRIC tm{};
                if (m->GetTextMetrics(&tm) && tm.tmAveCharWidth > 0) natural = tm.tmAveCharWidth;
                m->SelectObject(old);
            }
        }
        lf.lfWidth = std::max<LONG>(1, static_cast<LONG>(std::lround(natural * widthScale / 100.0)));
    }
    if (font->GetSafeHandle() != nullptr) font->DeleteObject();
    return font->CreateFontIndirect(&lf);
}

// --- measuring -----------------------------------------------------------------------------

namespace {

struct Fonts {
    std::shared_ptr<CFont> latin, japanese;  // null when not made
};

// Walks the text by characters, calling visit(start, length, doubleByte, width)
// with the width of each character measured within its run, so that runs of
// one class are measured together as the drawing measures them: a run's
// prefixes are measured in one pass, each width the growth of the run's
// extent.
template <class Visit>
bool WalkWidths(CDC* dc, const Fonts& fonts, std::string_view s, Visit visit) {
    CFont* old = nullptr;
    bool selected = false;
    std::vector<int> extents;
    for (size_t runStart = 0; runStart < s.size();) {
        const bool dbl = sj::CharLength(s, runStart) == 2;
        size_t end = runStart;
        while (end < s.size() && (sj::CharLength(s, end) == 2) == dbl) end += sj::CharLength(s, end);
        CFont* f = dbl ? (fonts.japanese ? fonts.japanese.get() : fonts.latin.get())
                       : (fonts.latin ? fonts.latin.get() : fonts.japanese.get());
        CFont* prev = dc->SelectObject(f);
        if (!selected) old = prev, selected = true;
        extents.assign(end - runStart, 0);
        ::GetTextExtentExPoint(dc->m_hAttribDC, s.data() + runStart, static_cast<int>(end - runStart), -1,
                               nullptr, extents.data(), nullptr);
        int previous = 0;
        for (size_t pos = runStart; pos < end;) {
            const size_t len = sj::CharLength(s, pos);
            const int extent = extents[pos + len - runStart - 1];
            visit(pos, len, dbl, extent - previous);
            previous = extent;
            pos += len;
        }
        runStart = end;
    }
    if (selected) dc->SelectObject(old);
    return true;
}

}  // namespace

std::pair<std::shared_ptr<CFont>, std::shared_ptr<CFont>> CFontMng::MeasuringFonts(
    CDC* dc, const CString& latinFace, const CString& japaneseFace, int fontSize, int scale, int bold,
    int italic) const {
    auto font = [&](const CString& face, int kind) {
        const std::array<int, 6> request = {fontSize, scale, bold, italic, kind, dc->IsPrinting() ? 1 : 0};
        {
            std::lock_guard<std::mutex> guard(m_impl->lock);
            for (const Impl::MeasuringFont& f : m_impl->measuring)
                if (f.request == request && f.face == face.str()) return f.font;
        }
        auto made = std::make_shared<CFont>();
        if (!CreateFontEM(dc, made.get(), face, fontSize, scale, bold, italic, 1, kind, 720)) made.reset();
        std::lock_guard<std::mutex> guard(m_impl->lock);
        // A job that asks for many (each compressed text its own scale) keeps the latest.
        constexpr size_t kKept = 64;
        if (m_impl->measuring.size() >= kKept) m_impl->measuring.erase(m_impl->measuring.begin());
        m_impl->measuring.push_back({request, face.str(), made});
        return made;
    };
    return {font(latinFace, FONTKIND_LATIN), font(japaneseFace, FONTKIND_JAPANESE)};
}

CSize CFontMng::CalcStrlen(CDC* dc, CSize& size, const CString& text, const CString& latinFace,
                           const CString& japaneseFace, int fontSize, int latinSpacing, int japaneseSpacing,
                           int scale, int bold, int italic) const {
    MeasureDC m(dc);
    auto [latin, japanese] = MeasuringFonts(m.get(), latinFace, japaneseFace, fontSize, scale, bold, italic);
    const Fonts fonts{std::move(latin), std::move(japanese)};
    std::string_view s = text.str();
    long width = 0;
    if (fonts.latin || fonts.japanese) {
        WalkWidths(m.get(), fonts, s, [&](size_t pos, size_t len, bool dbl, int w) {
            width += w;
            if (pos + len < s.size()) width += dbl ? japaneseSpacing : latinSpacing;
        });
    }
    size = CSize(static_cast<int>(std::max(width, 0L)), fontSize);
    return size;
}

int CFontMng::CalcStrlenCpi(CDC* dc, CSize& size, const CString& text, const CString& latinFace,
                            const CString& japaneseFace, int fontSize, int latinPitch, int japanesePitch,
                            int scale, int bold, int italic, int /*mode*/) const {
    MeasureDC m(dc);
    auto [latin, japanese] = MeasuringFonts(m.get(), latinFace, japaneseFace, fontSize, scale, bold, italic);
    const Fonts fonts{std::move(latin), std::move(japanese)};
    if (!fonts.latin && !fonts.japanese) return 0;
    std::string_view s = text.str();
    int latinCell = CellOf(latinPitch), japaneseCell = CellOf(japanesePitch);
    long width = 0;
    WalkWidths(m.get(), fonts, s, [&](size_t pos, size_t len, bool dbl, int w) {
        int cell = dbl ? japaneseCell : latinCell;
        bool last = pos + len >= s.size();
        if (cell <= 0)
            width += w;
        else
            width += last ? std::max(cell, w) : cell;
    });
    size = CSize(static_cast<int>(width), fontSize);
    return 1;
}

CSize CFontMng::CalcStrlenQov(int /*ovdType*/, CSize& size, const CString& text, int fontSize, int scale,
                              int spacing, int /*orientation*/, int direction) const {
    if (scale <= 0) scale = 100;
    std::string_view s = text.str();
    long length = 0;
    size_t n = 0;
    for (size_t pos = 0; pos < s.size(); pos = sj::NextChar(s, pos), ++n) {
        long full = static_cast<long>(fontSize) * scale / 100;
        length += sj::CharLength(s, pos) == 2 ? full : full / 2;
    }
    if (n > 1) length += static_cast<long>(spacing) * static_cast<long>(n - 1);
    length = std::max(length, 0L);
    bool down = direction == 1 || direction == 3;
    size = down ? CSize(fontSize, static_cast<int>(length)) : CSize(static_cast<int>(length), fontSize);
    return size;
}

int CFontMng::GetStringCompse(const CString& text, unsigned short* count, unsigned short* bytes) const {
    std::string_view s = text.str();
    bool single = false, dbl = false;
    size_t n = 0;
    for (size_t pos = 0; pos < s.size(); pos = sj::NextChar(s, pos), ++n) {
        if (sj::CharLength(s, pos) == 2)
            dbl = true;
        else
            single = true;
    }
    if (count != nullptr) *count = static_cast<unsigned short>(std::min<size_t>(n, 0xFFFF));
    if (bytes != nullptr) *bytes = static_cast<unsigned short>(std::min<size_t>(s.size(), 0xFFFF));
    if (dbl && single) return COMPSE_MIXED;
    return dbl ? COMPSE_DOUBLE : COMPSE_SINGLE;
}

int CFontMng::GetStringCompse2(const CString& text) const {
    bool ascii = false, kana = false;
    for (unsigned char c : text.str()) {
        if (sj::IsKanaByte(c))
            kana = true;
        else
            ascii = true;
    }
    if (ascii && kana) return COMPSE_MIXED;
    return kana ? COMPSE_DOUBLE : COMPSE_SINGLE;
}

// --- the process-wide manager -------------------------------------------------------------------

namespace {
std::atomic<CFontMng*> g_manager{nullptr};

// The manager of a process that installs none. Measuring without one would
// fall back to the context's own font and break lines unlike print, so the
// first caller installs this one.
CFontMng& DefaultFontMng() {
    static CFontMng manager;
    return manager;
}
}  // namespace

CFontMng* GetFontMng() {
    CFontMng* current = g_manager.load();
    if (current != nullptr) return current;
    CFontMng* fallback = &DefaultFontMng();
    // Another thread may install a manager meanwhile; then that one serves.
    if (g_manager.compare_exchange_strong(current, fallback)) return fallback;
    return current;
}

void SetFontMng(CFontMng* manager) { g_manager.store(manager); }

int IsFontMngInstalled() {
    CFontMng* current = g_manager.load();
    return (current != nullptr && current != &DefaultFontMng()) ? 1 : 0;
}

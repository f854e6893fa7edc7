// Fonts: the substitution table from the system's face names to installed
// families, font objects made from LOGFONT records, their Qt fonts and
// reference metrics, and font enumeration.
#include "gdi_internal.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <map>

namespace plat::gdi {

namespace {

// Families that fontconfig resolves to whatever is installed for the kind.
bool IsGeneric(const QString& f) { return f == "serif" || f == "sans-serif" || f == "monospace"; }

// Face names compare in compatibility form, case folded, without blanks: a
// full-width "ＭＳ Ｐゴシック" and "MS Pゴシック" are the same face.
QString Key(const QString& face) {
    QString k = face.normalized(QString::NormalizationForm_KC).toCaseFolded();
    k.remove(QChar(' '));
    k.remove(QChar('\t'));
    return k;
}

struct SubstEntry {
    QString face;
    QStringList candidates;
};

// The table built into the layer: the faces the system's forms and defaults
// name, mapped to the fonts the installation provides.
const std::vector<SubstEntry>& BuiltIn() {
    static const std::vector<SubstEntry> table = [] {
        const QStringList mincho{"IPAMincho", "IPAexMincho", "serif"};
        const QStringList pmincho{"IPAPMincho", "IPAexMincho", "IPAMincho", "serif"};
        const QStringList gothic{"IPAGothic", "IPAexGothic", "sans-serif"};
        const QStringList pgothic{"IPAPGothic", "IPAexGothic", "IPAGothic", "sans-serif"};
        const QStringList ocrb{"OCR B", "monospace"};
        auto u = [](const char* s) { return QString::fromUtf8(s); };
        return std::vector<SubstEntry>{
            {u("ＭＳ 明朝"), mincho},
            {u("ＭＳ Ｐ明朝"), pmincho},
            {u("MS Mincho"), mincho},
            {u("MS PMincho"), pmincho},
            {u("XWT明朝体"), mincho},
            {u("明朝"), mincho},
            {u("Mincho"), mincho},
            {u("ＭＳ ゴシック"), gothic},
            {u("ＭＳ Ｐゴシック"), pgothic},
            {u("ＭＳ UI Gothic"), pgothic},
            {u("MS Gothic"), gothic},
            {u("MS PGothic"), pgothic},
            {u("MS UI Gothic"), pgothic},
            {u("XWTゴシック体"), gothic},
            {u("ゴシック"), gothic},
            {u("Gothic"), gothic},
            {u("OCR-B"), ocrb},
            {u("OCRB"), ocrb},
            {u("OCR B"), ocrb},
            {u("Courier New"), {"monospace"}},
            {u("Courier"), {"monospace"}},
            {u("Small Fonts"), {"sans-serif"}},
            {u("System"), {"sans-serif"}},
        };
    }();
    return table;
}

// One line of a substitution file: "face = family, family, ...". Lines that
// are empty, start with '#' or ';', or have no '=' are skipped.
bool ParseLine(const QString& line, SubstEntry* out) {
    QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith('#') || t.startsWith(';')) return false;
    qsizetype eq = t.indexOf('=');
    if (eq <= 0) return false;
    QString face = t.left(eq).trimmed();
    if (face.startsWith('@')) face.remove(0, 1);
    QStringList cands;
    for (const QString& c : t.mid(eq + 1).split(',')) {
        QString s = c.trimmed();
        if (s.size() >= 2 && s.startsWith('"') && s.endsWith('"')) s = s.mid(1, s.size() - 2);
        if (!s.isEmpty() && s.size() <= 256) cands << s;
    }
    if (face.isEmpty() || face.size() > 256 || cands.isEmpty()) return false;
    out->face = face;
    out->candidates = cands;
    return true;
}

// Lets a map keyed on strings be searched with a string_view.
struct ViewHash {
    using is_transparent = void;
    size_t operator()(std::string_view v) const { return std::hash<std::string_view>{}(v); }
};

class SubstTable {
public:
    std::optional<SubstEntry> Find(const QString& face) {
        std::lock_guard<std::mutex> lock(m_mutex);
        Load();
        auto it = m_index.find(Key(face));
        if (it == m_index.end()) return std::nullopt;
        return m_entries[it->second];
    }
    std::vector<SubstEntry> Entries() {
        std::lock_guard<std::mutex> lock(m_mutex);
        Load();
        return m_entries;
    }
    void Reload() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_loaded = false;
        m_resolved.clear();
    }
    std::unordered_map<std::string, ResolvedFace, ViewHash, std::equal_to<>>& Resolved() { return m_resolved; }
    std::mutex& Mutex() { return m_mutex; }

private:
    void Add(const SubstEntry& e) {
        QString k = Key(e.face);
        auto it = m_index.find(k);
        if (it != m_index.end()) {
            m_entries[it->second] = e;  // a later definition replaces an earlier one
            return;
        }
        m_index[k] = m_entries.size();
        m_entries.push_back(e);
    }
    void Load() {
        if (m_loaded) return;
        m_loaded = true;
        m_entries.clear();
        m_index.clear();
        for (const SubstEntry& e : BuiltIn()) Add(e);
        QFile f(QString::fromStdString(UserFontSubstituteFile()));
        if (!f.open(QIODevice::ReadOnly)) return;
        // A settings file of reasonable size only; a larger one is ignored.
        if (f.size() > 1024 * 1024) return;
        const QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
        for (const QString& line : lines) {
            SubstEntry e;
            if (line.size() <= 4096 && ParseLine(line, &e)) Add(e);
        }
    }

    std::mutex m_mutex;
    bool m_loaded = false;
    std::vector<SubstEntry> m_entries;
    std::unordered_map<QString, size_t> m_index;
    // Resolved faces by the name's bytes, the character set and the pitch
    // and family byte; cleared with the table when it is read again.
    std::unordered_map<std::string, ResolvedFace, ViewHash, std::equal_to<>> m_resolved;
};

SubstTable& Subst() {
    static auto* t = new SubstTable;
    return *t;
}

QString GenericFamily(const QString& generic) {
    QFont f(generic);
    if (generic == "serif")
        f.setStyleHint(QFont::Serif);
    else if (generic == "monospace")
        f.setStyleHint(QFont::Monospace);
    else
        f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(100);
    return QFontInfo(f).family();
}

bool Installed(const QString& family) { return QFontDatabase::hasFamily(family); }

}  // namespace

std::string UserFontSubstituteFile() {
    if (const char* env = std::getenv("QIV_FONT_SUBST"); env != nullptr && *env != '\0') return env;
    std::string base;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && *xdg != '\0')
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home != nullptr)
        base = std::string(home) + "/.config";
    else
        base = ".";
    return base + "/qiv/fontsubst.conf";
}

ResolvedFace ResolveFace(const char* sjisFace, BYTE charSet, BYTE pitchAndFamily) {
    EnsureGuiApp();
    // Keyed on the name's own bytes, so that a face asked for again is found
    // without converting its name.
    const size_t length = sjisFace != nullptr ? strnlen(sjisFace, LF_FACESIZE * 4) : 0;
    char keyBytes[LF_FACESIZE * 4 + 3];
    if (length > 0) std::memcpy(keyBytes, sjisFace, length);
    keyBytes[length] = '\x01';
    keyBytes[length + 1] = static_cast<char>(charSet);
    keyBytes[length + 2] = static_cast<char>(pitchAndFamily);
    const std::string_view cacheKey(keyBytes, length + 3);
    SubstTable& table = Subst();
    {
        std::lock_guard<std::mutex> lock(table.Mutex());
        auto it = table.Resolved().find(cacheKey);
        if (it != table.Resolved().end()) return it->second;
    }
    QString face = FromSjis(sjisFace, static_cast<int>(length)).trimmed();
    ResolvedFace r;
    if (face.startsWith('@')) {
        r.vertical = true;
        face.remove(0, 1);
    }
    bool found = false;
    if (std::optional<SubstEntry> e = table.Find(face)) {
        for (const QString& c : e->candidates) {
            if (IsGeneric(c)) {
                r.family = GenericFamily(c).toStdString();
            } else if (Installed(c)) {
                r.family = c.toStdString();
            } else {
                continue;
            }
            r.substituted = true;
            r.installed = true;
            found = true;
            break;
        }
    }
    if (!found && !face.isEmpty() && Installed(face)) {
        r.family = face.toStdString();
        r.installed = true;
        found = true;
    }
    if (!found) {
        // Unknown face: choose by character set, family and pitch.
        bool japanese = charSet == SHIFTJIS_CHARSET;
        for (QChar c : face)
            if (c.unicode() > 0xFF) japanese = true;
        int family = pitchAndFamily & 0xF0;
        bool fixed = (pitchAndFamily & 0x03) == FIXED_PITCH;
        QString target;
        if (japanese) {
            const char* m = family == FF_ROMAN ? "ＭＳ 明朝" : "ＭＳ ゴシック";
            if (std::optional<SubstEntry> e = table.Find(QString::fromUtf8(m))) {
                for (const QString& c : e->candidates)
                    if (!IsGeneric(c) && Installed(c)) {
                        target = c;
                        break;
                    }
            }
        }
        if (target.isEmpty())
            target = GenericFamily(family == FF_ROMAN               ? "serif"
                                   : (family == FF_MODERN || fixed) ? "monospace"
                                                                    : "sans-serif");
        r.family = target.toStdString();
    }
    std::lock_guard<std::mutex> lock(table.Mutex());
    table.Resolved().insert_or_assign(std::string(cacheKey), r);
    return r;
}

bool IsFaceAvailable(const char* sjisFace) { return ResolveFace(sjisFace).installed; }

std::vector<std::string> SubstitutedFaces() {
    std::vector<std::string> out;
    for (const SubstEntry& e : Subst().Entries()) out.push_back(ToSjis(e.face));
    return out;
}

// --- font objects -----------------------------------------------------------------------------

FontObj::~FontObj() = default;

namespace {

// Whether a font's family covers Japanese, asked once per family.
bool CoversJapanese(const QFont& q) {
    static std::mutex mutex;
    static std::unordered_map<QString, bool> known;
    QFont probe(q);
    probe.setPixelSize(100);
    QString family = QFontInfo(probe).family();
    std::lock_guard<std::mutex> lock(mutex);
    auto it = known.find(family);
    if (it != known.end()) return it->second;
    bool cjk = QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese);
    known.emplace(family, cjk);
    return cjk;
}

// What font objects resolve to, by the style fields of their LOGFONT: the
// face's bytes, character set, pitch and family, weight, italic, underline,
// strike-out and quality (the height, width and angles are applied per call).
// The system makes a font object for every drawing and deletes it after it;
// the Qt font, its coverage and its reference metrics are therefore found
// once per style and kept for the process. Cleared when the substitution
// table is read again, since a face may then stand for another family.
class StyleCache {
public:
    struct Style {
        QFont base;
        bool cjk = false;
        std::shared_ptr<FontCacheEntry> metrics;
    };
    static std::string KeyOf(const LOGFONT& lf) {
        std::string key(lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE));
        const LONG weight = lf.lfWeight;
        const char fields[] = {'\0', static_cast<char>(lf.lfCharSet), static_cast<char>(lf.lfPitchAndFamily),
                               static_cast<char>(lf.lfItalic), static_cast<char>(lf.lfUnderline),
                               static_cast<char>(lf.lfStrikeOut), static_cast<char>(lf.lfQuality)};
        key.append(fields, sizeof fields);
        key.append(reinterpret_cast<const char*>(&weight), sizeof weight);
        return key;
    }
    std::optional<Style> Find(const std::string& key) {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_styles.find(key);
        if (it == m_styles.end()) return std::nullopt;
        return it->second;
    }
    void Put(const std::string& key, const Style& style) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_styles.emplace(key, style);
    }
    void Clear() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_styles.clear();
    }

private:
    std::mutex m_mutex;
    std::unordered_map<std::string, Style> m_styles;
};

StyleCache& Styles() {
    static auto* cache = new StyleCache;
    return *cache;
}

// Metrics are taken once per font at a large whole pixel size and scaled:
// unhinted advances grow in proportion to the size, so an extent in logical
// units does not depend on the device, its resolution or the zoom.
constexpr int kCanonicalPixels = 2048;

// The reference measurements of a Qt font, shared by every style that
// resolves to the same Qt font (by its key) and kept for the process.
std::shared_ptr<FontCacheEntry> Canonical(const QFont& base) {
    static std::mutex mutex;
    static std::unordered_map<QString, std::shared_ptr<FontCacheEntry>> shared;
    QFont font = base;
    font.setPixelSize(kCanonicalPixels);
    QString key = font.key();
    std::lock_guard<std::mutex> lock(mutex);
    std::shared_ptr<FontCacheEntry>& e = shared[key];
    if (e == nullptr) e = std::make_shared<FontCacheEntry>(font, kCanonicalPixels);
    return e;
}

}  // namespace

void ResolveFont(FontObj& f) {
    if (f.resolved) return;
    EnsureGuiApp();
    const char* face = f.lf.lfFaceName;
    while (*face == ' ') ++face;
    f.vertical = *face == '@';
    const std::string key = StyleCache::KeyOf(f.lf);
    if (std::optional<StyleCache::Style> style = Styles().Find(key)) {
        f.base = style->base;
        f.cjk = style->cjk;
        f.metrics = style->metrics;
        f.resolved = true;
        return;
    }
    ResolvedFace rf = ResolveFace(f.lf.lfFaceName, f.lf.lfCharSet, f.lf.lfPitchAndFamily);
    QFont q(QString::fromStdString(rf.family));
    switch (f.lf.lfPitchAndFamily & 0xF0) {
    case FF_ROMAN: q.setStyleHint(QFont::Serif); break;
    case FF_MODERN: q.setStyleHint(QFont::TypeWriter); break;
    case FF_SWISS: q.setStyleHint(QFont::SansSerif); break;
    default: break;
    }
    int weight = f.lf.lfWeight == 0 ? FW_NORMAL : static_cast<int>(f.lf.lfWeight);
    q.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 100, 900)));
    q.setItalic(f.lf.lfItalic != 0);
    q.setUnderline(f.lf.lfUnderline != 0);
    q.setStrikeOut(f.lf.lfStrikeOut != 0);
    q.setKerning(false);
    q.setHintingPreference(QFont::PreferNoHinting);
    int strategy = QFont::PreferNoShaping;
    strategy |= f.lf.lfQuality == NONANTIALIASED_QUALITY ? QFont::NoAntialias : QFont::PreferAntialias;
    q.setStyleStrategy(static_cast<QFont::StyleStrategy>(strategy));
    f.cjk = CoversJapanese(q);
    f.base = q;
    f.metrics = Canonical(q);
    f.resolved = true;
    Styles().Put(key, StyleCache::Style{f.base, f.cjk, f.metrics});
}

FontCacheEntry::FontCacheEntry(const QFont& f, int pixels)
    : refPixels(pixels),
      font(f),
      metrics(f),
      ascent(metrics.ascent()),
      descent(metrics.descent()),
      leading(metrics.leading()),
      averageCharWidth(metrics.averageCharWidth()),
      maxWidth(metrics.maxWidth()),
      fixedPitch(QFontInfo(f).fixedPitch()) {
    for (int c = 0; c < 128; ++c) m_ascii[c] = metrics.horizontalAdvance(QChar(c));
}

qreal FontCacheEntry::Advance(char16_t c) {
    if (c < 128) return m_ascii[c];
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_advances.find(c);
    if (it != m_advances.end()) return it->second;
    qreal a = metrics.horizontalAdvance(QChar(c));
    m_advances.emplace(c, a);
    return a;
}

QRectF FontCacheEntry::Bounds(char16_t c) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return metrics.boundingRect(QChar(c));
}

FontCacheEntry::Rules FontCacheEntry::LineRules() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return Rules{metrics.lineWidth(), metrics.underlinePos(), metrics.strikeOutPos()};
}

FontCacheEntry::DeviceFace& FontCacheEntry::Face(int pixels, bool aliased) {
    auto [it, added] = m_deviceFonts.try_emplace(pixels * 2 + (aliased ? 1 : 0));
    if (added) {
        QFont& f = it->second.font;
        f = font;
        f.setPixelSize(pixels);
        if (aliased) f.setStyleStrategy(static_cast<QFont::StyleStrategy>(QFont::PreferNoShaping | QFont::NoAntialias));
    }
    return it->second;
}

QFont FontCacheEntry::DeviceFont(int pixels, bool aliased) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return Face(pixels, aliased).font;
}

bool FontCacheEntry::DeviceGlyphs(double em, bool aliased, const QString& text, QList<quint32>* glyphs,
                                  QRawFont* face) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const long long size = std::llround(em * 1024);
    auto [it, added] = m_glyphFaces.try_emplace(size * 2 + (aliased ? 1 : 0));
    GlyphFace& g = it->second;
    if (added) {
        // The face of the nearest whole size, taken to the exact one: Qt's
        // fonts have whole pixel sizes, its raw faces any size.
        const int pixels = std::clamp(static_cast<int>(std::lround(em)), 1, 20000);
        g.raw = QRawFont::fromFont(Face(pixels, aliased).font);
        if (g.raw.isValid() && size != pixels * 1024LL) g.raw.setPixelSize(static_cast<qreal>(size) / 1024);
    }
    if (!g.raw.isValid()) return false;
    *face = g.raw;
    glyphs->resize(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        auto found = g.glyphs.find(c);
        if (found == g.glyphs.end()) {
            const QChar ch(c);
            quint32 glyph = 0;
            int count = 1;
            if (!g.raw.glyphIndexesForChars(&ch, 1, &glyph, &count) || count != 1) glyph = 0;
            found = g.glyphs.emplace(c, glyph).first;
        }
        if (found->second == 0) return false;
        (*glyphs)[i] = found->second;
    }
    return true;
}

bool PrepareText(DeviceContext* dc, TextSetup& ts) {
    ts.font = dc->st.font != nullptr ? dc->st.font : DefaultFont();
    FontObj& f = *ts.font;
    std::lock_guard<std::mutex> lock(f.cacheMutex);
    ResolveFont(f);
    const double devPerLogX = std::fabs(dc->ScaleX()), devPerLogY = std::fabs(dc->ScaleY());
    const double dpiX = dc->caps.logPixelsX, dpiY = dc->caps.logPixelsY;
    ts.refToDevX = dpiX / 720.0;
    ts.refToDevY = dpiY / 720.0;
    ts.refToLogX = ts.refToDevX / devPerLogX;
    ts.refToLogY = ts.refToDevY / devPerLogY;
    ts.ref = f.metrics.get();
    // Height in reference pixels: the em (negative lfHeight) or the cell
    // (positive); 0 asks for ten points.
    const LONG lh = f.lf.lfHeight;
    double heightRef = lh == 0 ? 100.0 : std::fabs(double(lh)) * devPerLogY / ts.refToDevY;
    double emRef = heightRef;
    if (lh > 0) {
        double cell = ts.ref->ascent + ts.ref->descent;
        if (cell > 0) emRef = heightRef * kCanonicalPixels / cell;
    }
    emRef = std::clamp(emRef, 0.01, 100000.0);
    ts.emRef = emRef;
    ts.k = emRef / kCanonicalPixels;
    ts.stretch = 1;
    if (f.lf.lfWidth != 0) {
        double widthRef = std::fabs(double(f.lf.lfWidth)) * devPerLogX / ts.refToDevX;
        double natural = f.cjk ? emRef / 2 : ts.ref->averageCharWidth * ts.k;
        if (natural > 0) ts.stretch = std::clamp(widthRef / natural, 0.01, 100.0);
    }
    ts.ascentRef = ts.ref->ascent * ts.k;
    ts.descentRef = ts.ref->descent * ts.k;
    ts.escapement = f.lf.lfEscapement / 10.0;
    ts.vertical = f.vertical;
    return true;
}

}  // namespace plat::gdi

using namespace plat::gdi;

// --- creation ---------------------------------------------------------------------------------

HFONT CreateFontIndirect(const LOGFONT* lplf) {
    if (lplf == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto f = std::make_shared<FontObj>();
    f->lf = *lplf;
    f->lf.lfFaceName[LF_FACESIZE - 1] = '\0';
    return AddObject(f);
}

HFONT CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int fnWeight, DWORD fdwItalic,
                 DWORD fdwUnderline, DWORD fdwStrikeOut, DWORD fdwCharSet, DWORD fdwOutputPrecision,
                 DWORD fdwClipPrecision, DWORD fdwQuality, DWORD fdwPitchAndFamily, LPCSTR lpszFace) {
    LOGFONT lf{};
    lf.lfHeight = nHeight;
    lf.lfWidth = nWidth;
    lf.lfEscapement = nEscapement;
    lf.lfOrientation = nOrientation;
    lf.lfWeight = fnWeight;
    lf.lfItalic = static_cast<BYTE>(fdwItalic);
    lf.lfUnderline = static_cast<BYTE>(fdwUnderline);
    lf.lfStrikeOut = static_cast<BYTE>(fdwStrikeOut);
    lf.lfCharSet = static_cast<BYTE>(fdwCharSet);
    lf.lfOutPrecision = static_cast<BYTE>(fdwOutputPrecision);
    lf.lfClipPrecision = static_cast<BYTE>(fdwClipPrecision);
    lf.lfQuality = static_cast<BYTE>(fdwQuality);
    lf.lfPitchAndFamily = static_cast<BYTE>(fdwPitchAndFamily);
    if (lpszFace != nullptr) {
        // Cut on a character boundary of the Shift-JIS name.
        size_t n = 0, len = strnlen(lpszFace, 256);
        while (n < len) {
            size_t step = (static_cast<unsigned char>(lpszFace[n]) >= 0x81 &&
                           (static_cast<unsigned char>(lpszFace[n]) <= 0x9F ||
                            static_cast<unsigned char>(lpszFace[n]) >= 0xE0) &&
                           n + 1 < len)
                              ? 2
                              : 1;
            if (n + step > LF_FACESIZE - 1) break;
            n += step;
        }
        std::memcpy(lf.lfFaceName, lpszFace, n);
    }
    return CreateFontIndirect(&lf);
}

// --- enumeration -----------------------------------------------------------------------------

namespace {

void FillEnumRecord(const QString& family, const QString& style, const std::string& sjisFace,
                    ENUMLOGFONTEX& elf, NEWTEXTMETRIC& ntm) {
    std::memset(&elf, 0, sizeof(elf));
    std::memset(&ntm, 0, sizeof(ntm));
    LOGFONT& lf = elf.elfLogFont;
    bool japanese = QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese);
    bool fixed = QFontDatabase::isFixedPitch(family, style);
    bool bold = QFontDatabase::bold(family, style);
    bool italic = QFontDatabase::italic(family, style);
    lf.lfHeight = 16;
    lf.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = italic ? 1 : 0;
    lf.lfCharSet = japanese ? SHIFTJIS_CHARSET : ANSI_CHARSET;
    lf.lfOutPrecision = OUT_STROKE_PRECIS;
    lf.lfClipPrecision = CLIP_STROKE_PRECIS;
    lf.lfQuality = DRAFT_QUALITY;
    lf.lfPitchAndFamily = static_cast<BYTE>((fixed ? FIXED_PITCH | FF_MODERN : VARIABLE_PITCH | FF_SWISS));
    size_t n = std::min<size_t>(sjisFace.size(), LF_FACESIZE - 1);
    std::memcpy(lf.lfFaceName, sjisFace.data(), n);
    std::string full = ToSjis(family + (style.isEmpty() ? QString() : " " + style));
    std::memcpy(elf.elfFullName, full.data(), std::min<size_t>(full.size(), LF_FULLFACESIZE - 1));
    std::string st = ToSjis(style);
    std::memcpy(elf.elfStyle, st.data(), std::min<size_t>(st.size(), LF_FACESIZE - 1));
    const char* script = japanese ? "Japanese" : "Western";
    std::memcpy(elf.elfScript, script, std::strlen(script));
    ntm.tmHeight = 16;
    ntm.tmAscent = 14;
    ntm.tmDescent = 2;
    ntm.tmAveCharWidth = japanese ? 8 : 7;
    ntm.tmMaxCharWidth = 16;
    ntm.tmWeight = lf.lfWeight;
    ntm.tmItalic = lf.lfItalic;
    ntm.tmPitchAndFamily = static_cast<BYTE>(TMPF_VECTOR | TMPF_TRUETYPE | (fixed ? 0 : TMPF_FIXED_PITCH) |
                                             (lf.lfPitchAndFamily & 0xF0));
    ntm.tmCharSet = lf.lfCharSet;
    ntm.tmFirstChar = 0x20;
    ntm.tmLastChar = 0xFF;
    ntm.tmDefaultChar = 0x1F;
    ntm.tmBreakChar = 0x20;
    ntm.ntmSizeEM = 2048;
    ntm.ntmCellHeight = 2048;
    ntm.ntmAvgWidth = japanese ? 1024 : 900;
}

struct Face {
    std::string sjis;  // the name handed to the caller
    QString family;    // the installed family behind it
};

// Qt names a family that several foundries ship as "Family [Foundry]", once
// per foundry. A user knows the family by its plain name, and Qt finds the
// fonts by that name too, so the list shows it once, without the foundry.
QString PlainFamily(const QString& family) {
    const qsizetype open = family.lastIndexOf(QLatin1String(" ["));
    if (open <= 0 || !family.endsWith(QLatin1Char(']'))) return family;
    return family.left(open);
}

// Installed families first, then the table's faces that resolve to one.
std::vector<Face> AllFaces() {
    EnsureGuiApp();
    std::vector<Face> out;
    std::vector<std::string> seen;
    auto add = [&](const std::string& sjis, const QString& family) {
        if (sjis.empty() || sjis.size() >= LF_FACESIZE) return;
        if (std::find(seen.begin(), seen.end(), sjis) != seen.end()) return;
        seen.push_back(sjis);
        out.push_back(Face{sjis, family});
    };
    for (const QString& family : QFontDatabase::families()) {
        if (QFontDatabase::isPrivateFamily(family)) continue;
        // Fontconfig's generic aliases ("Serif", "Monospace") are listed
        // beside the families they stand for but are not found by name.
        const QString plain = PlainFamily(family);
        if (Installed(plain)) add(ToSjis(plain), plain);
    }
    for (const std::string& face : SubstitutedFaces()) {
        ResolvedFace r = ResolveFace(face.c_str());
        if (r.installed) add(face, QString::fromStdString(r.family));
    }
    return out;
}

struct EnumRecord {
    ENUMLOGFONTEX elf;
    NEWTEXTMETRIC ntm;
};

// The enumeration records of one named face, one per style (none when the
// face is not installed), by the name's bytes. The system asks about the
// same faces before each drawing; the font database does not change while
// the process runs, so the records are kept. Cleared when the substitution
// table is read again.
class FamilyRecordCache {
public:
    // The records stay the caller's while it walks them, even when the
    // cache is cleared meanwhile.
    using Records = std::shared_ptr<const std::vector<EnumRecord>>;
    Records Get(const char* sjisFace) {
        const std::string_view key(sjisFace, strnlen(sjisFace, LF_FACESIZE * 4));
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            auto it = m_records.find(key);
            if (it != m_records.end()) return it->second;
        }
        Records records = std::make_shared<const std::vector<EnumRecord>>(Make(sjisFace));
        std::lock_guard<std::mutex> lock(m_mutex);
        m_records.emplace(std::string(key), records);
        return records;
    }
    void Clear() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_records.clear();
    }

private:
    static std::vector<EnumRecord> Make(const char* sjisFace) {
        std::vector<EnumRecord> out;
        ResolvedFace r = ResolveFace(sjisFace);
        if (!r.installed) return out;
        QString family = QString::fromStdString(r.family);
        QStringList styles = QFontDatabase::styles(family);
        if (styles.isEmpty()) styles << QString();
        for (const QString& style : styles) {
            EnumRecord rec;
            FillEnumRecord(family, style, sjisFace, rec.elf, rec.ntm);
            out.push_back(rec);
        }
        return out;
    }

    std::mutex m_mutex;
    std::unordered_map<std::string, Records, ViewHash, std::equal_to<>> m_records;
};

FamilyRecordCache& FamilyRecords() {
    static auto* cache = new FamilyRecordCache;
    return *cache;
}

FamilyRecordCache::Records FamilyRecords(const char* sjisFace) { return FamilyRecords().Get(sjisFace); }

}  // namespace

// Every cache that depends on what a face resolves to goes with the table.
void plat::gdi::ReloadFontSubstitutes() {
    Subst().Reload();
    Styles().Clear();
    FamilyRecords().Clear();
}

namespace {

int Enumerate(LPCSTR lpszFamily, FONTENUMPROC proc, LPARAM lParam, BYTE charSet) {
    if (proc == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    int result = 1;
    ENUMLOGFONTEX elf;
    NEWTEXTMETRIC ntm;
    if (lpszFamily == nullptr || *lpszFamily == '\0') {
        for (const Face& f : AllFaces()) {
            FillEnumRecord(f.family, QString(), f.sjis, elf, ntm);
            if (charSet != DEFAULT_CHARSET && elf.elfLogFont.lfCharSet != charSet) continue;
            result = proc(&elf.elfLogFont, &ntm, TRUETYPE_FONTTYPE, lParam);
            if (result == 0) break;
        }
        return result;
    }
    const FamilyRecordCache::Records records = FamilyRecords(lpszFamily);
    for (const EnumRecord& rec : *records) {
        // The caller gets its own copy of each record.
        elf = rec.elf;
        ntm = rec.ntm;
        result = proc(&elf.elfLogFont, &ntm, TRUETYPE_FONTTYPE, lParam);
        if (result == 0) break;
    }
    return result;
}

}  // namespace

int EnumFontFamilies(HDC hdc, LPCSTR lpszFamily, FONTENUMPROC lpEnumFontFamProc, LPARAM lParam) {
    if (hdc != nullptr && FindDC(hdc) == nullptr) return 0;
    return Enumerate(lpszFamily, lpEnumFontFamProc, lParam, DEFAULT_CHARSET);
}

int EnumFontFamiliesEx(HDC hdc, LPLOGFONT lpLogfont, FONTENUMPROC lpEnumFontFamExProc, LPARAM lParam, DWORD) {
    if (hdc != nullptr && FindDC(hdc) == nullptr) return 0;
    if (lpLogfont == nullptr) return Enumerate(nullptr, lpEnumFontFamExProc, lParam, DEFAULT_CHARSET);
    char face[LF_FACESIZE + 1] = {};
    std::memcpy(face, lpLogfont->lfFaceName, LF_FACESIZE);
    return Enumerate(face, lpEnumFontFamExProc, lParam, lpLogfont->lfCharSet);
}

int EnumFonts(HDC hdc, LPCSTR lpFaceName, FONTENUMPROC lpFontFunc, LPARAM lParam) {
    return EnumFontFamilies(hdc, lpFaceName, lpFontFunc, lParam);
}

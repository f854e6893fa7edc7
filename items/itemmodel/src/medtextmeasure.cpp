// Measuring a text item and arranging its characters in the frame: the
// item's fonts, the length of a sample that fits a width, the width of the
// display text with the advance of every character, and the centre, equal,
// justify, compress and reverse arrangements. Drawing reads the results.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "cmndraw.h"
#include "cmnmessage.h"
#include "cmnname.h"
#include "cmnsettings.h"
#include "fontmng.h"
#include "medtext.h"
#include "medtextfonts.h"
#include "plat/dc.h"
#include "plat/sjis.h"

// The lead-in measured in front of radio and check texts.
#define IDS_TEXT_RCLEADIN 685

namespace qivitems::medtext {

// A lead byte that ends the string counts as one byte, and so does a position outside it. The
// result is therefore at least 1 and a walk adding it to a valid position stops at the end, never
// past it.
size_t CharLen(const CString& s, int pos) {
    const std::string& bytes = s.str();
    const size_t at = static_cast<size_t>(pos);
    return pos >= 0 && at + 1 < bytes.size() && IsDBCSLeadByte(static_cast<BYTE>(bytes[at])) ? 2 : 1;
}

// Either counter may be null when the caller needs just the total. The walk goes by character, so
// a two-byte character adds one to the total.
int CountChars(const CString& s, int* singles, int* doubles) {
    int sb = 0, db = 0;
    for (int pos = 0; pos < s.GetLength();) {
        const size_t len = CharLen(s, pos);
        (len == 2 ? db : sb)++;
        pos += static_cast<int>(len);
    }
    if (singles != nullptr) *singles = sb;
    if (doubles != nullptr) *doubles = db;
    return sb + db;
}

// Returns the largest byte count up to n that splits no character. Unlike CharLen, a lead byte at
// the cut is left out: for a single-byte character followed by a double-byte one, n = 2 gives 1
// and n = 3 gives 3.
size_t WholeChars(const char* p, size_t n) {
    size_t i = 0;
    while (i < n) {
        const size_t len = IsDBCSLeadByte(static_cast<BYTE>(p[i])) ? 2 : 1;
        if (i + len > n) break;
        i += len;
    }
    return i;
}

// The walk starts at the front because a trail byte can have the value of a lead byte, so the last
// byte alone does not tell its character's length. An empty string gives 0.
size_t LastCharLen(const CString& s) {
    size_t last = 0;
    for (int pos = 0; pos < s.GetLength(); pos += static_cast<int>(last)) last = CharLen(s, pos);
    return last;
}

TextFonts::~TextFonts() { Release(); }

// Fonts come from the item's KeptFont store and are borrowed here, so Release drops the pointers
// without deleting anything. If the preferred class has no font, the other one is selected. With
// neither, the context keeps the font it had.
void TextFonts::Create(CMedItemText& item, CDC* dc, bool wantLatin, bool wantJapanese, bool japaneseFirst,
                       int unitsPerInch, const CString* japaneseFace) {
    m_dc = dc;
    if (wantLatin) latin = item.KeptFont(dc, item.GetFontName(), FONTKIND_LATIN, unitsPerInch);
    if (wantJapanese)
        japanese = item.KeptFont(dc, japaneseFace ? *japaneseFace : item.GetFontName2(), FONTKIND_JAPANESE,
                                 unitsPerInch);
    haveLatin = latin != nullptr;
    haveJapanese = japanese != nullptr;
    const int first = japaneseFirst ? 1 : 0;
    if (Have(first))
        Select(first);
    else if (Have(1 - first))
        Select(1 - first);
}

void TextFonts::Select(int cls) {
    // Asking for a class without a font changes nothing, so the earlier selection stays in use.
    // The m_selected test lets the first call through even when current already holds the class
    // asked for.
    if (m_dc == nullptr || !Have(cls) || (m_selected && current == cls)) return;
    CFont* previous = m_dc->SelectObject(cls ? japanese : latin);
    // Just the first selection records the context's own font. Later ones replace one of the two
    // borrowed fonts, and saving that would make Release put back the wrong one.
    if (!m_selected) {
        m_old = previous;
        m_selected = true;
    }
    current = cls;
}

int TextFonts::Descent(int cls) {
    if (m_dc == nullptr || !Have(cls)) return 0;
    // A negative entry means not measured yet. The font is selected just for the measurement and
    // the previous one put back, so current still names the selected font afterwards.
    int& descent = m_descent[cls ? 1 : 0];
    if (descent >= 0) return descent;
    CFont* previous = m_dc->SelectObject(cls ? japanese : latin);
    TEXTMETRIC tm{};
    m_dc->GetTextMetrics(&tm);
    m_dc->SelectObject(previous);
    descent = std::abs(static_cast<int>(tm.tmDescent));
    return descent;
}

// Can be called repeatedly: once m_selected is cleared nothing more is selected into the context.
// The measuring methods call it before they restore or hand back the context, and the destructor
// covers the remaining exits.
void TextFonts::Release() {
    if (m_dc != nullptr && m_selected) m_dc->SelectObject(m_old);
    m_selected = false;
    m_old = nullptr;
    latin = japanese = nullptr;
    haveLatin = haveJapanese = false;
    m_descent[0] = m_descent[1] = -1;
}

}  // namespace qivitems::medtext

using qivitems::medtext::CharLen;
using qivitems::medtext::CountChars;
using qivitems::medtext::TextFonts;

namespace {

// The cell of a pitch in internal units; 0 without a pitch.
double Cell(int flag, unsigned pitch) { return (flag && pitch != 0) ? 7200.0 / pitch : 0.0; }

// The extents of a text's prefixes from a start, as GetTextExtent measures
// them with the font selected, taken in one pass over the characters of the
// start's class (up to a line feed in a text box) and kept until the start
// moves: a text is measured once, not once for every character.
class PrefixExtents {
public:
    // The text is held by reference, so it must outlive this object and stay unchanged while it is
    // used.
    PrefixExtents(CDC* dc, const CString& text, bool lines) : m_dc(dc), m_text(text), m_lines(lines) {}
    // The extent of the bytes from start to end (a character's end).
    long Extent(int start, int end) {
        // The start is the sole key of the kept extents, so the font of the class at that start
        // must be selected before the first call for it. GetTextlengthEM keeps to this by moving
        // its run start whenever it changes the font.
        if (start != m_start) Measure(start);
        // Entry i holds the width of the first i + 1 bytes, so a range from 4 to 6 reads entry 1.
        // An end beyond the measured run gives 0.
        const size_t at = static_cast<size_t>(end - start - 1);
        return at < m_dx.size() ? std::abs(m_dx[at]) : 0;
    }

private:
    void Measure(int start) {
        m_start = start;
        const int n = m_text.GetLength();
        const bool dbl = CharLen(m_text, start) == 2;
        int end = start;
        while (end < n && (CharLen(m_text, end) == 2) == dbl && !(m_lines && m_text[end] == '\n'))
            end += static_cast<int>(CharLen(m_text, end));
        m_dx.assign(static_cast<size_t>(end - start), 0);
        ::GetTextExtentExPoint(m_dc->m_hAttribDC, static_cast<LPCSTR>(m_text) + start, end - start, -1, nullptr,
                               m_dx.data(), nullptr);
    }

    CDC* m_dc;
    const CString& m_text;
    const bool m_lines;
    int m_start = -1;
    std::vector<int> m_dx;
};

int Extent(CDC* dc, const CString& s, int pos, size_t len) {
    return std::abs(
        static_cast<int>(dc->GetTextExtent(static_cast<LPCSTR>(s) + pos, static_cast<int>(len)).cx));
}

}  // namespace

// --- fonts -----------------------------------------------------------------------------------------

namespace {

// What klCreateFont asks the font manager for.
struct FontRequest {
    // bold and italic hold the masked style bits, not 0 or 1. height is in the units of the
    // requested resolution, and widthScale is a percentage.
    int height, widthScale, bold, italic, kind;
};

FontRequest RequestOf(CMedItemText& item, CDC* dc, int kind, int unitsPerInch) {
    int widthScale = item.GetXScal();
    // In a compressed arrangement without character cells the compress ratio is the whole width
    // scale, because CompressArrange derives it from text measured without the item's own scale.
    // With cells the ratio applies on top of that scale: 80 percent compressed to 50 gives 40, and
    // the result is held to at least 1.
    if (item.GetAlignFlag() && item.GetAlignment() == TEXTALIGN_COMPRESS) {
        if (item.GetXScal() == 0 || (!item.GetFontisspace() && !item.GetFontisspace2()))
            widthScale = item.GetCompress();
        else
            widthScale = std::max(1, item.GetXScal() * item.GetCompress() / 100);
    }
    // The font size counts 720 to the inch, so a size of 105 asks for height 105 at 720 units per
    // inch and 210 at 1440. On a printing context the print kind replaces the Latin or Japanese
    // kind passed in.
    return {static_cast<int>(item.GetFontSize()) * unitsPerInch / 720, widthScale,
            item.GetFontStyle() & FONTSTYLE_BOLD, item.GetFontStyle() & FONTSTYLE_ITALIC,
            dc->IsPrinting() ? FONTKIND_PRINT : kind};
}

BOOL MakeFont(CFontMng* mng, CDC* dc, CFont& font, const CString& face, const FontRequest& r, int unitsPerInch) {
    return mng->CreateFontEM(dc, &font, face, r.height, r.widthScale, r.bold, r.italic, 1, r.kind, unitsPerInch);
}

}  // namespace

// Fills a font object the caller owns and stores nothing in the item, unlike KeptFont. The result
// is FALSE without a font manager or a context.
BOOL CMedItemText::klCreateFont(CDC* dc, CFont& font, CString face, int /*proportional*/, int kind,
                                int unitsPerInch) {
    CFontMng* mng = GetFontMng();
    if (mng == nullptr || dc == nullptr) return FALSE;
    return MakeFont(mng, dc, font, face, RequestOf(*this, dc, kind, unitsPerInch), unitsPerInch);
}

// Returns a font owned by the item's store, which the caller must not delete. The pointer holds
// until enough other requests push the entry out, so it should not be kept beyond the current
// operation.
CFont* CMedItemText::KeptFont(CDC* dc, const CString& face, int kind, int unitsPerInch) {
    CFontMng* mng = GetFontMng();
    if (mng == nullptr || dc == nullptr) return nullptr;
    const FontRequest r = RequestOf(*this, dc, kind, unitsPerInch);
    auto field = [](int v) { return static_cast<std::uintptr_t>(static_cast<unsigned>(v)); };
    // Everything that shapes the font is part of the key, along with the manager's address and its
    // serial. A change in either of those makes the older entries miss, and they then age out of
    // the list.
    const std::array<std::uintptr_t, 8> request = {field(r.height),
                                                   field(r.widthScale),
                                                   field(r.bold),
                                                   field(r.italic),
                                                   field(r.kind),
                                                   reinterpret_cast<std::uintptr_t>(mng),
                                                   mng->Serial(),
                                                   field(unitsPerInch)};
    if (!m_keptFonts) m_keptFonts = std::make_shared<qivitems::medtext::ItemFonts>();
    // The latest asked stand last and the oldest go first, so that the pair
    // of fonts an operation holds is never the one to go.
    auto& entries = m_keptFonts->entries;
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (it->request != request || it->face != face.str()) continue;
        if (std::next(it) != entries.end()) {
            qivitems::medtext::ItemFonts::Entry e = std::move(*it);
            entries.erase(it);
            entries.push_back(std::move(e));
        }
        return entries.back().font.get();
    }
    constexpr size_t kKept = 8;
    while (entries.size() >= kKept) entries.pop_front();
    auto font = std::make_unique<CFont>();
    // A failed creation is stored as a null font, so the same request returns null at once instead
    // of trying again on each call.
    if (!MakeFont(mng, dc, *font, face, r, unitsPerInch)) font.reset();
    entries.push_back({request, face.str(), std::move(font)});
    return entries.back().font.get();
}

// With IsFbSuppress set, just the right end is trimmed and leading blanks stay. The arrangements
// count characters on this text so that the count agrees with the trimmed text being measured.
CString CMedItemText::TrimmedDspStr() {
    CString text = GetDspStr();
    MyTrim(IsFbSuppress() ? MYTRIM_RIGHT : MYTRIM_BOTH, text);
    return text;
}

// --- length from width ----------------------------------------------------------------------------

void CMedItemText::InitLength(CDC* dc, int width, CString text) {
    // An explicit text is walked character by character. Without one, type 1 walks a row of
    // digits, while the other handled types repeat the first character of their sample until the
    // width is used up.
    if (dc == nullptr) return;
    const BYTE low = GetType() & 0x0F, high = GetType() & 0xF0;
    const int kind = GetKind();
    const bool radioCheck = kind == MEDKIND_RADIO || kind == MEDKIND_CHECK;
    bool walked = true;
    CString sample = text;
    if (sample.IsEmpty()) {
        walked = false;
        switch (low) {
        case 1:
            sample = "999999999999999999";
            walked = true;
            break;
        case 2: sample = "X"; break;
        case 3: sample = "\x82\x6D"; break;
        case 4:
            if (radioCheck) {
                sample = GetDspStr();
                if (sample.IsEmpty()) sample = MyLoadCString(IDS_TEXT_RCLEADIN);
            } else {
                sample = "M";
            }
            break;
        default: return;
        }
        if (sample.IsEmpty()) return;
    }

    TextFonts fonts;
    fonts.Create(*this, dc, low != 3, high == 0x40 || high == 0x60 || low == 3 || radioCheck, low == 3, 720);
    const double lcell = Cell(GetFontisspace(), GetCharSpace());
    const double jcell = Cell(GetFontisspace2(), GetCharSpace2());
    const bool backwards = low == 1;

    // Character starts of the sample in walking order; a sample that is not
    // walked repeats its first character.
    std::vector<int> starts;
    for (int pos = 0; pos < sample.GetLength(); pos += static_cast<int>(CharLen(sample, pos)))
        starts.push_back(pos);
    // Type 1 is filled from its right end, so the characters that fit are counted from the last
    // one backwards.
    if (backwards) std::reverse(starts.begin(), starts.end());

    double total = 0;
    int bytes = 0, firstAdvance = 0;
    for (size_t i = 0;; ++i) {
        if (walked && i >= starts.size()) break;
        const int pos = walked ? starts[i] : 0;
        const size_t len = CharLen(sample, pos);
        const int cls = len == 2 ? 1 : 0;
        fonts.Select(cls);
        int advance = Extent(dc, sample, pos, len);
        // The fit test takes the wider of glyph and cell, but the total grows by the cell alone.
        // With cells of 72, glyphs of 90 and a width of 230, two characters fit: the third would
        // start at 144 and its glyph end at 234, although three cells take just 216.
        if (cls == 0 && GetFontisspace()) advance = std::max(advance, static_cast<int>(lcell));
        if (cls == 1 && GetFontisspace2()) advance = std::max(advance, static_cast<int>(jcell));
        if (i == 0) firstAdvance = advance;
        if (static_cast<int>(advance + total) > width) break;
        if (cls == 0 && GetFontisspace())
            total += lcell;
        else if (cls == 1 && GetFontisspace2())
            total += jcell;
        else
            total += advance;
        bytes += static_cast<int>(len);
        // This also ends the loop for a repeated sample whose advance is 0, which would never
        // reach the width.
        if (bytes > TEXT_MAXLENGTH) break;
    }
    fonts.Release();

    int length;
    if (bytes >= 1) {
        length = std::min(bytes, TEXT_MAXLENGTH);
    } else {
        // Not even one character fits: widen the frame to it, in tenths of an inch.
        int w = (firstAdvance + 71) / 72 * 72;
        // The widened frame may not reach past 32400 from the item's left position, and the width
        // does not go below 0.
        w = std::min<int>(w, std::max<int>(0, 32400 - GetItmPos().x));
        CSize frame(w, GetItmFrame().cy);
        // The qualified call runs the base class's setter directly, so no override takes part
        // while the length is still being worked out.
        CItemBase::SetItmFrame(frame);
        length = 1;
    }
    if (low == 3) {
        // Type 3 holds two-byte characters, so its length is made even and at least 2: 7 becomes
        // 6, and 1 becomes 2.
        if (length & 1) --length;
        if (length < 2) length = 2;
    }
    // For these types the length is that of the sample itself, whatever the width allowed.
    if (high == 0x40 || high == 0x60) {
        length = sample.GetLength();
    } else if (m_textBox) {
        // A text box holds the one-line length once per line that fits its height. A size of 105
        // with a line space of 15 gives a pitch of 120, so a height of 300 doubles the length.
        // Fewer than two lines leave it as it is.
        const unsigned pitch = GetFontSize() + m_lineSpace;
        const unsigned lines = pitch != 0 ? static_cast<unsigned>(GetItmFrame().cy) / pitch : 0;
        if (lines > 1) length *= static_cast<int>(lines);
    }
    if (low == 4 && GetAddByte() == 1) length += 2;
    // The limit is applied last because the line count and the two added bytes can both carry the
    // length over it. It also keeps the value small enough for the later steps that store it.
    if (length > TEXT_MAXLENGTH) {
        length = TEXT_MAXLENGTH;
        if (low == 3) length = TEXT_MAXLENGTH - 1;
    }
    SetLength(static_cast<short>(length));
}

// --- text width and character widths ----------------------------------------------------------------

void CMedItemText::SetTextFrame(CDC* dc) {
    // Sets both m_textLength and the character widths, reading the alignment flag and compress
    // ratio as they stand. Callers must set those first, or the results describe the previous
    // arrangement.
    const BYTE code = GetAlignment();
    CString text = GetDspStr();
    if (code != 0 && (code == TEXTALIGN_COMPRESS || code == TEXTALIGN_CENTER || m_alignFlag))
        MyTrim(IsFbSuppress() ? MYTRIM_RIGHT : MYTRIM_BOTH, text);
    // The lead-in is put in front after trimming, so the trim cannot shorten it. It counts in
    // m_textLength but gets no entries in m_charWidths, which cover the display text alone.
    if (GetKind() == MEDKIND_RADIO || GetKind() == MEDKIND_CHECK)
        text = MyLoadCString(IDS_TEXT_RCLEADIN) + text;
    int scale = GetXScal();
    if (scale == 100 && m_alignFlag &&
        (code == TEXTALIGN_JUSTIFY || code == TEXTALIGN_EQUAL || code == TEXTALIGN_COMPRESS))
        scale = 0;
    // Without a manager, or when the measurement fails, m_textLength keeps its earlier value.
    if (CFontMng* mng = GetFontMng()) {
        CSize size;
        if (mng->CalcStrlenCpi(dc, size, text, GetFontName(), GetFontName2(), GetFontSize(),
                               GetFontisspace() ? GetCharSpace() : 0, GetFontisspace2() ? GetCharSpace2() : 0,
                               scale, GetFontBold(), GetFontItalic(), 1))
            m_textLength = size.cx;
    }
    GetTextlengthEM(dc, 1);
}

int CMedItemText::GetTextlengthEM(CDC* dc, int fill) {
    // The old widths go before any early return, so a null context, an empty text or a text box
    // without usable width leaves an empty list, not a stale one.
    if (fill) m_charWidths.clear();
    if (dc == nullptr) return 0;
    const BYTE code = GetAlignment();
    CString text = GetDspStr();
    if (!m_textBox && (code == TEXTALIGN_COMPRESS || code == TEXTALIGN_CENTER || m_alignFlag))
        MyTrim(IsFbSuppress() ? MYTRIM_RIGHT : MYTRIM_BOTH, text);
    if (text.IsEmpty()) return 0;
    long avail = 0;
    if (m_textBox) {
        // Measuring runs at 1440 units to the inch, twice the frame's resolution, so the available
        // width is doubled here and the results are halved at the end.
        avail = (static_cast<long>(GetItmFrame().cx) - static_cast<long>(m_leftMargin) -
                 static_cast<long>(m_rightMargin)) *
                2;
        if (avail < 0) return 0;
    }

    const int saved = dc->SaveDC();
    SetDrawPrintEMDC(dc->GetSafeHdc());
    const BYTE low = GetType() & 0x0F, high = GetType() & 0xF0;
    const int kind = GetKind();
    TextFonts fonts;
    fonts.Create(*this, dc, low != 3,
                 high == 0x40 || high == 0x60 || low == 1 || low == 3 || kind == MEDKIND_RADIO ||
                     kind == MEDKIND_CHECK,
                 low == 3, 1440);
    if (fill) m_charWidths.reserve(static_cast<size_t>(CountChars(text, nullptr, nullptr)));

    // The run starts in the class Create selected, so a first character of that class needs no
    // font change.
    int runStart = 0, cls = fonts.current;
    long prevExtent = 0, lineTotal = 0, total = 0, half = 0;
    PrefixExtents prefix(dc, text, m_textBox != 0);
    for (int pos = 0; pos < text.GetLength();) {
        const size_t len = CharLen(text, pos);
        // A line feed starts a new line and gets no entry in m_charWidths, so an index into that
        // list counts characters without line feeds.
        if (m_textBox && text[pos] == '\n') {
            pos += 1;
            runStart = pos;
            prevExtent = lineTotal = 0;
            continue;
        }
        const int charCls = len == 2 ? 1 : 0;
        // Extents are taken from the start of a run in one font. On a change of class the finished
        // run's extent moves into lineTotal, and the new run is measured from 0.
        if (charCls != cls) {
            cls = charCls;
            fonts.Select(cls);
            lineTotal += prevExtent;
            prevExtent = 0;
            runStart = pos;
        }
        long extent = prefix.Extent(runStart, pos + static_cast<int>(len));
        // The character that overflows begins the next line and is measured again on its own. If
        // it is too wide even for an empty line, measuring stops and the rest of the text gets no
        // widths.
        if (m_textBox && extent + lineTotal > avail) {
            runStart = pos;
            lineTotal = 0;
            prevExtent = 0;
            extent = prefix.Extent(pos, pos + static_cast<int>(len));
            if (extent > avail) break;
        }
        // A width is the growth of the run's extent, so the widths in a run add up to the extent
        // of the whole run, not to a sum of separately measured characters.
        const long delta = extent - prevExtent;
        total += delta;
        half += delta / 2;
        if (fill) {
            // Carries the halves lost in rounding. Three characters of 5 units get 2, 3 and 2:
            // after the second, twice the halved sum is 8 against 10, so one unit is added. The
            // sum 7 equals 15 / 2, the value returned.
            if (std::labs(half * 2 - total) < 2) {
                m_charWidths.push_back(static_cast<WORD>(delta / 2));
            } else {
                m_charWidths.push_back(static_cast<WORD>(delta / 2 + 1));
                half += 1;
            }
        }
        prevExtent = extent;
        pos += static_cast<int>(len);
    }
    fonts.Release();
    dc->RestoreDC(saved);
    return static_cast<int>(total / 2);
}

// --- arrangement ----------------------------------------------------------------------------------

namespace {

// The printer context renders the faces unless a face is replaced on it by
// one that is not installed; then the screen measures.
CDC* MeasuringDC(CMedItemText& item, CDC* screenDC, CDC* printerDC) {
    if (printerDC == nullptr || printerDC->GetSafeHdc() == nullptr) return screenDC;
    CFontMng* mng = GetFontMng();
    if (mng == nullptr) return printerDC;
    CString japanese = item.GetFontName2(), latin = item.GetFontName();
    // The replacement names are looked up in copies because IsReprace is asked about the original
    // names afterwards.
    CString japaneseRepl = japanese, latinRepl = latin;
    mng->GetReplaseFont(japaneseRepl, FONTKIND_JAPANESE);
    mng->GetReplaseFont(latinRepl, FONTKIND_LATIN);
    if (mng->IsReprace(japanese) && !mng->IsInstalled(japaneseRepl)) return screenDC;
    if (mng->IsReprace(latin) && !mng->IsInstalled(latinRepl)) return screenDC;
    return printerDC;
}

}  // namespace

// Clears the results of the last arrangement first, so a value one alignment does not set reads as
// 0. The return value is the text length for a text box, 0 for a compressed arrangement or without
// a context, and 1 otherwise.
int CMedItemText::CalcArrage(CDC* screenDC, CDC* printerDC) {
    CDC* dc = MeasuringDC(*this, screenDC, printerDC);
    m_startOffset = 0;
    m_charGap = 0;
    m_compress = 0;
    m_equalPitch = 0;
    if (dc == nullptr) return 0;
    if (m_textBox) return GetTextlengthEM(dc, 1);

    const int saved = dc->SaveDC();
    SetDrawPrintDC(dc->GetSafeHdc(), 200, 200, 720);
    const int frame = GetItmFrame().cx;
    const int size = GetFontSize();
    int result = 1;
    // SetTextFrame leaves the character widths of the state it measured:
    // they are measured again only when the arrangement changed it after.
    bool widthsCurrent = true;
    switch (GetAlignment()) {
    case TEXTALIGN_CENTER: {
        m_alignFlag = 1;
        SetTextFrame(dc);
        // A frame of 1000 and a text of 700 start the text at 150. A text too wide gives a
        // negative offset: the flag is cleared, the text measured again and the start left at 0.
        // Being one unit too wide still counts as fitting, as -1 / 2 is 0.
        const int offset = (frame - m_textLength) / 2;
        if (offset < 0) {
            m_alignFlag = 0;
            SetTextFrame(dc);
        } else {
            m_startOffset = offset;
        }
        break;
    }
    case TEXTALIGN_EQUAL: {
        m_alignFlag = 1;
        SetTextFrame(dc);
        const int n = CountChars(TrimmedDspStr(), nullptr, nullptr);
        // Each character gets an equal share of the frame: 720 over 5 characters is a cell of 144
        // and a pitch of 50. The gap then comes out as about 0 and matters when the pitch is
        // raised to its minimum of 0.1. An empty text leaves pitch and gap at 0.
        const float cell = n != 0 ? static_cast<float>(frame) / n : 0.0f;
        if (cell > 0) {
            m_equalPitch = 7200.0f / cell;
            if (m_equalPitch < 0.1f) m_equalPitch = 0.1f;
            if (n > 1) m_charGap = 7200.0f / m_equalPitch - cell;
        }
        m_textLength = frame;
        break;
    }
    case TEXTALIGN_JUSTIFY: {
        int s = 0, d = 0;
        const int n = CountChars(TrimmedDspStr(), &s, &d);
        const int scale = GetXScal();
        // Single-byte characters count as half the font size and double-byte ones as the full
        // size. Four and two of them at size 100 and scale 100 make 400, so a frame of 900 leaves
        // 500 over five gaps, 100 each. A text wider than the frame gives a negative gap.
        const float natural = static_cast<float>((s * size * scale) / 2 + d * size * scale) / 100.0f;
        m_charGap = n > 1 ? (frame - natural) / (n - 1) : 0.0f;
        m_alignFlag = 1;
        m_textLength = frame;
        // This case does not call SetTextFrame, so the widths still have to be taken, with the
        // flag already set.
        widthsCurrent = false;
        break;
    }
    case TEXTALIGN_COMPRESS:
        widthsCurrent = CompressArrange(dc);
        result = 0;
        break;
    case TEXTALIGN_REVERSE:
        m_alignFlag = 1;
        SetTextFrame(dc);
        break;
    default:
        m_alignFlag = 0;
        SetTextFrame(dc);
        break;
    }
    dc->RestoreDC(saved);
    if (!widthsCurrent) GetTextlengthEM(dc, 1);
    return result;
}

// Returns true when the last SetTextFrame measured the final state, and false when the ratio
// changed afterwards and the caller must take the character widths again.
bool CMedItemText::CompressArrange(CDC* dc) {
    const int frame = GetItmFrame().cx;
    const int size = GetFontSize();
    const int scale = GetXScal();
    int percent = scale;
    // The flag is off for the first measurement, so fonts are requested at the item's own scale. A
    // text that already fits is left in that state.
    m_alignFlag = 0;
    m_compress = static_cast<BYTE>(percent);
    SetTextFrame(dc);
    if (frame >= m_textLength) return true;
    m_alignFlag = 1;
    const CString text = TrimmedDspStr();
    int s = 0, d = 0;
    const int n = CountChars(text, &s, &d);
    if (GetFontisspace() || GetFontisspace2()) {
        long fixed = 0;
        if (GetFontisspace() && GetCharSpace() != 0) fixed += static_cast<long>(s) * 7200 / GetCharSpace();
        if (GetFontisspace2() && GetCharSpace2() != 0) fixed += static_cast<long>(d) * 7200 / GetCharSpace2();
        // No cell applies to the characters present, for instance when just the double-byte pitch
        // is set and the text has none. The text stays uncompressed, and the division by this sum
        // below is avoided.
        if (fixed == 0) {
            m_alignFlag = 0;
            SetTextFrame(dc);
            return true;
        }
        // A glyph wider than its cell sticks out of the last cell.
        const double em = static_cast<double>(size) * scale / 100.0;
        const double lcell = Cell(GetFontisspace(), GetCharSpace());
        const double jcell = Cell(GetFontisspace2(), GetCharSpace2());
        double overhang = 0;
        const bool lastSingle = qivitems::medtext::LastCharLen(text) == 1;
        if (lastSingle && lcell > 0 && lcell < em / 2) overhang = em / 2 - lcell;
        if (jcell > 0 && jcell < em && em - jcell > overhang) overhang = em - jcell;
        // Rounds to the nearest percent, then steps down while the overhang does not fit. Ten
        // cells of 40 with an overhang of 12.5 in a frame of 300 start at 75, which needs 309.4,
        // and stop at 72, which needs 297. The remaining 3 units are spread over nine gaps.
        percent = static_cast<int>((static_cast<long>(frame) * 100 + fixed / 2) / fixed);
        if (overhang != 0)
            while (percent > 1 && frame < percent * fixed / 100.0 + percent * overhang / 100.0) --percent;
        if (n > 1) m_charGap = static_cast<float>((frame - (fixed + overhang) * percent / 100.0) / (n - 1));
        if (percent < 1) {
            m_startOffset = 0;
            m_charGap = 0;
            percent = 1;
        }
        // The ratio is kept in a byte, hence the limit of 255. It must be stored before
        // SetTextFrame so that the fonts are requested with it.
        m_compress = static_cast<BYTE>(std::min(percent, 255));
        SetTextFrame(dc);
        return true;
    }
    CFontMng* mng = GetFontMng();
    int natural = 0;
    CSize measured;
    if (mng != nullptr && mng->CalcStrlenCpi(dc, measured, text, GetFontName(), GetFontName2(), size, 0, 0, 0,
                                             GetFontBold(), GetFontItalic(), 1))
        natural = measured.cx;
    // The natural width is taken without pitch or scale, so this ratio replaces the item's own
    // scale. A frame of 500 and a width of 640 give 78, rounded down. A failed measurement gives
    // 0, raised to 1 below.
    percent = natural > 0 ? frame * 100 / natural : 0;
    if (percent < 1) {
        percent = 1;
        m_startOffset = 0;
        m_charGap = 0;
    }
    int width = 0;
    // The text is measured again at the chosen percentage because real glyph widths do not shrink
    // exactly in proportion. The difference to the frame is then shared among the gaps.
    if (mng != nullptr && mng->CalcStrlenCpi(dc, measured, text, GetFontName(), GetFontName2(), size, 0, 0,
                                             percent == 100 ? 0 : percent, GetFontBold(), GetFontItalic(), 1))
        width = measured.cx;
    if (n > 1) m_charGap = static_cast<float>(frame - width) / (n - 1);
    m_compress = static_cast<BYTE>(std::min(percent, 255));
    return false;
}

// --- display width and the previous character --------------------------------------------------------

int CMedItemText::GetDspWidth(CDC* dc, const CString& text) {
    if (dc == nullptr || text.IsEmpty()) return 0;
    if (!GetFontisspace() || GetCharSpace() == 0) return dc->GetTextExtent(text).cx;
    // The cell is worked out at 1440 units to the inch, so a pitch of 100 gives 144, and DPtoLP
    // turns it into the context's logical units for comparing with the glyph.
    const int cellDevice = 14400 / GetCharSpace();
    CSize cell(cellDevice, 0);
    dc->DPtoLP(&cell);
    const int w = dc->GetTextExtent(static_cast<LPCSTR>(text) + text.GetLength() - 1, 1).cx;
    const long editWidth = GetEditSize().cx;
    // When the last glyph is wider than its cell, it is counted at its own width and the cells
    // cover just the bytes before it.
    const int count = cell.cx < w ? text.GetLength() - 1 : text.GetLength();
    const long total = static_cast<long>(cellDevice) * count;
    if (total > editWidth) return static_cast<int>(editWidth);
    CSize logical(static_cast<int>(total), 0);
    dc->DPtoLP(&logical);
    return cell.cx < w ? logical.cx + w : logical.cx;
}

// Finds the start of the character before pos by walking from start, since going backwards cannot
// tell a trail byte from a lead byte. The result is null when pos is at or before start, or when
// more text follows after maxBytes bytes. With a single-byte and a double-byte character, start +
// 3 gives start + 1, but null if maxBytes is 1.
BYTE* strDec(BYTE* start, BYTE* pos, int maxBytes) {
    if (start == nullptr || pos == nullptr || start == pos) return nullptr;
    BYTE* p = start;
    BYTE* last = nullptr;
    int count = 0;
    while (p < pos) {
        if (count >= maxBytes) return nullptr;
        last = p;
        // A lead byte directly before pos counts as one byte, so the walk does not step over pos.
        const int len = (IsDBCSLeadByte(*p) && p + 1 < pos) ? 2 : 1;
        count += len;
        p += len;
    }
    return last;
}

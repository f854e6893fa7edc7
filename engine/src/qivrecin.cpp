// Input records and item values: DataRead, StringDiv, the setters,
// RecDataSet, BufferInit, Zone2Str, cnvDivItemData.
#include "qivrecin.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "kedatacnv.h"
#include "keenv.h"
#include "kemform.h"
#include "plat/kernel.h"
#include "plat/sjis.h"
#include "qivalloc.h"
#include "qivbill.h"
#include "qivcasestr.h"
#include "qivdatain.h"
#include "qivdb.h"
#include "qivdecimal.h"
#include "qiverr.h"
#include "qivlib2.h"
#include "qivmedinf.h"

namespace {

char g_bufA[KE_INBUF_SIZE];
char g_bufB[KE_INBUF_SIZE];

}  // namespace

char* caInBuf = g_bufA;
char* caInSave = g_bufB;
BYTE cBunkaif = KE_REREAD_NONE;
BYTE cReadFirst = 0;
MEDTBL* pMedSortTbl[SCPT_USR_MAX + 1] = {};
QIVFILE* pKeInFile = nullptr;
QIVFILE* fpTmp = nullptr;
int iRepeat2 = 0;
int iTpgeNo = 0;
int iDivPageNo = 1;
int iDivTotal = 0;
int iBPageInGroup = 1;

namespace {

constexpr char kMinusZone = 0x50;

// Whether the run divides its output (message 46 then names the division's
// own page keys).
bool g_divides = false;

bool IsUcs2Input() {
    return pKeEnv && (pKeEnv->kecInDataCode == KE_CODE_UCS2LE || pKeEnv->kecInDataCode == KE_CODE_UCS2BE);
}
// UCS-2 lines reach the engine as UTF-8.
bool IsUtf8Input() { return pKeEnv && (pKeEnv->kecInDataCode == KE_CODE_UTF8 || IsUcs2Input()); }
bool IsLabelMode() { return iSheelf == 1; }

// What stands at a place of a field: a whole character of the input code, a
// malformed one, or the start of one that the end of the bytes cuts.
enum class CharKind { Whole, Malformed, Cut };
struct CharInfo {
    size_t bytes;
    CharKind kind;
};

// A malformed character is stored as this one byte, valid in every code.
constexpr char kReplacement = '?';

bool InRange(unsigned char b, unsigned lo, unsigned hi) { return b >= lo && b <= hi; }

// A lead byte and the ranges of the trail bytes it takes: `lo`/`hi` for the
// first, `restLo`/`restHi` for the others.
struct Sequence {
    size_t trails;
    unsigned lo, hi, restLo, restHi;
};

// A lead byte takes its trail bytes only while they are valid: a malformed
// sequence is the lead byte with the valid trail bytes after it, so that it
// never takes a delimiter, a quote or the line end (none of them is a trail
// byte in any code).
CharInfo Measure(const unsigned char* p, size_t left, const Sequence& s) {
    for (size_t i = 1; i <= s.trails; ++i) {
        if (i >= left) return {i, CharKind::Cut};
        const bool valid = i == 1 ? InRange(p[i], s.lo, s.hi) : InRange(p[i], s.restLo, s.restHi);
        if (!valid) return {i, CharKind::Malformed};
    }
    return {s.trails + 1, CharKind::Whole};
}

// UTF-8 without overlong forms, surrogates or values above U+10FFFF.
CharInfo Utf8Char(const unsigned char* p, size_t left) {
    const unsigned char b = p[0];
    if (b < 0x80) return {1, CharKind::Whole};
    if (InRange(b, 0xC2, 0xDF)) return Measure(p, left, {1, 0x80, 0xBF, 0x80, 0xBF});
    if (b == 0xE0) return Measure(p, left, {2, 0xA0, 0xBF, 0x80, 0xBF});
    if (b == 0xED) return Measure(p, left, {2, 0x80, 0x9F, 0x80, 0xBF});
    if (InRange(b, 0xE1, 0xEF)) return Measure(p, left, {2, 0x80, 0xBF, 0x80, 0xBF});
    if (b == 0xF0) return Measure(p, left, {3, 0x90, 0xBF, 0x80, 0xBF});
    if (InRange(b, 0xF1, 0xF3)) return Measure(p, left, {3, 0x80, 0xBF, 0x80, 0xBF});
    if (b == 0xF4) return Measure(p, left, {3, 0x80, 0x8F, 0x80, 0xBF});
    return {1, CharKind::Malformed};  // a trail byte, or a byte no UTF-8 text holds
}

// EUC: two bytes of 0xA1-0xFE, a half-width kana after 0x8E, three bytes
// after 0x8F.
CharInfo EucChar(const unsigned char* p, size_t left) {
    const unsigned char b = p[0];
    if (b < 0x80) return {1, CharKind::Whole};
    if (b == 0x8E) return Measure(p, left, {1, 0xA1, 0xDF, 0, 0});
    if (b == 0x8F) return Measure(p, left, {2, 0xA1, 0xFE, 0xA1, 0xFE});
    if (InRange(b, 0xA1, 0xFE)) return Measure(p, left, {1, 0xA1, 0xFE, 0, 0});
    return {1, CharKind::Malformed};
}

// Shift-JIS: a lead byte and its trail byte, or a single byte; 0x80, 0xA0
// and 0xFD-0xFF are no characters.
CharInfo SjisChar(const unsigned char* p, size_t left) {
    if (p[0] == 0x80 || p[0] == 0xA0 || p[0] >= 0xFD) return {1, CharKind::Malformed};
    if (!plat::sjis::IsLeadByte(p[0])) return {1, CharKind::Whole};
    if (left < 2) return {1, CharKind::Cut};
    return plat::sjis::IsTrailByte(p[1]) ? CharInfo{2, CharKind::Whole} : CharInfo{1, CharKind::Malformed};
}

// The character of the input code at p, of at most `left` (> 0) bytes.
// (UCS-2 lines reach the engine as UTF-8.)
CharInfo CharAt(const char* p, size_t left) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    if (IsUtf8Input()) return Utf8Char(u, left);
    if (pKeEnv && pKeEnv->kecInDataCode == KE_CODE_EUC) return EucChar(u, left);
    return SjisChar(u, left);
}

// The byte length of the character at p, at most `left`.
size_t CharLen(const char* p, size_t left) { return left == 0 ? 0 : CharAt(p, left).bytes; }

// The bytes of the whole characters of p[0, n) that fit into `limit`
// bytes: a cut never leaves half a character behind.
size_t WholeChars(const char* p, size_t n, size_t limit) {
    const size_t end = std::min(n, limit);
    size_t done = 0;
    while (done < end) {
        const CharInfo c = CharAt(p + done, end - done);
        if (c.kind == CharKind::Cut) break;
        done += c.bytes;
    }
    return done;
}

bool IsEndOfRecord(char c) { return c == '\0' || c == '\n'; }

// The field's delimiter, or 0 for positional fields.
char Delimiter(const ENVTBL* envTbl) {
    const BYTE d = envTbl->cDelimiter;
    if (d == 0 || d == SCPT_DELIM_NONE || d == ' ') return 0;
    return d == SCPT_DELIM_SPACES ? ' ' : static_cast<char>(d);
}
bool IsSpaces(const ENVTBL* envTbl) { return envTbl->cDelimiter == SCPT_DELIM_SPACES; }

// Reads a number from right to left: commas ignored, the currency sign only
// at the left end, one sign left of every digit, one point, at most 18
// digits. Writes sign, digits and point right-aligned into KE_NUMFIELD
// bytes. False for anything else.
bool ScanNumber(const ENVTBL* envTbl, std::string_view text, char* out) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r')) text.remove_suffix(1);
    size_t start = 0;
    while (start < text.size() && text[start] == ' ') ++start;
    text.remove_prefix(start);
    const char currency = envTbl->cCurrency ? static_cast<char>(envTbl->cCurrency) : '\\';
    if (!text.empty() && text.front() == currency) {
        text.remove_prefix(1);
    } else if (currency == '\\' && IsUtf8Input() && text.size() >= 2 &&
               static_cast<unsigned char>(text[0]) == 0xC2 && static_cast<unsigned char>(text[1]) == 0xA5) {
        text.remove_prefix(2);
    }
    // Collected from the right, so the text is built backwards.
    std::string reversed;
    size_t digitCount = 0;
    char sign = 0;
    bool point = false;
    for (size_t i = text.size(); i-- > 0;) {
        const char c = text[i];
        if (c == ',') continue;
        if (ke::IsDigit(c) && !sign) {
            if (++digitCount > KE_NUM_DIGITS) return false;
            reversed.push_back(c);
        } else if (c == '.' && !point && !sign) {
            point = true;
            reversed.push_back(c);
        } else if ((c == '+' || c == '-') && !sign && digitCount > 0) {
            sign = c;
        } else {
            return false;
        }
    }
    if (sign) reversed.push_back(sign);
    const std::string digits(reversed.rbegin(), reversed.rend());
    std::memset(out, ' ', KE_NUMFIELD);
    std::memcpy(out + KE_NUMFIELD - digits.size(), digits.data(), digits.size());
    out[KE_NUMFIELD] = '\0';
    return true;
}

// Stores the character c at p into out (room bytes, `filled` of them used):
// a malformed one as the replacement. False when it does not fit.
bool StoreChar(char* out, size_t room, size_t* filled, const char* p, const CharInfo& c) {
    const bool bad = c.kind != CharKind::Whole;
    const size_t n = bad ? 1 : c.bytes;
    if (*filled + n > room) return false;
    if (bad)
        out[*filled] = kReplacement;
    else
        std::memcpy(out + *filled, p, n);
    *filled += n;
    return true;
}

// Copies the characters of p[0, n) that fit into out (room bytes); a
// character that the end of the field cuts is left out.
void CopyCharsOf(char* out, size_t room, const char* p, size_t n) {
    size_t filled = 0;
    for (size_t done = 0; done < n;) {
        const CharInfo c = CharAt(p + done, n - done);
        if (c.kind == CharKind::Cut || !StoreChar(out, room, &filled, p + done, c)) break;
        done += c.bytes;
    }
}

// The bytes of the next `chars` characters (UCS-2 input counts characters,
// others bytes), cut short by the end of the record.
size_t PositionalBytes(const char* p, int inLength) {
    size_t n = 0;
    if (IsUcs2Input()) {
        for (int c = 0; c < inLength / 2 && !IsEndOfRecord(p[n]); ++c) n += CharLen(p + n, std::strlen(p + n));
        return n;
    }
    while (n < static_cast<size_t>(inLength) && !IsEndOfRecord(p[n])) ++n;
    return n;
}

// The line of the record being stored, 0 when it is not known.
long RecordLine();

// Reports a bad number in a numeric field: the message names the field and
// the line of its record.
const char* BadNumber(const MEDTBL* item) {
    const long line = RecordLine();
    if (line <= 0) {
        qiverr(82, 0, item->caName);
        return nullptr;
    }
    // "<name>: <n>行目" (line n), in the messages' code.
    const std::string named = std::string(item->caName) + ": " + std::to_string(line) + "\x8D\x73\x96\xDA";
    qiverr(82, 0, named.c_str());
    return nullptr;
}

const char* PositionalField(ENVTBL* envTbl, const char* text, MEDTBL* item, int inLength, char* out,
                            size_t outSize) {
    const size_t n = PositionalBytes(text, inLength);
    const char* next = text + n;
    if (envTbl->cDelimiter == ' ' && *next == ' ') ++next;
    if (MedIsNumeric(item)) {
        if (!ScanNumber(envTbl, std::string_view(text, n), out)) return BadNumber(item);
        return next;
    }
    std::memset(out, ' ', outSize - 1);
    out[outSize - 1] = '\0';
    CopyCharsOf(out, outSize - 1, text, n);
    return next;
}

// After a delimited field: past the delimiter (SPACES: past every blank).
const char* AfterDelimiter(const ENVTBL* envTbl, const char* p, char delim) {
    if (*p == delim) ++p;
    if (IsSpaces(envTbl))
        while (*p == ' ') ++p;
    return p;
}

const char* DelimitedField(ENVTBL* envTbl, const char* text, MEDTBL* item, char* out, size_t outSize) {
    const char delim = Delimiter(envTbl);
    const bool csv = envTbl->cFieldType == SCPT_FIELD_CSV;
    const char* p = text;
    if (MedIsNumeric(item)) {
        std::string number;
        if (csv && *p == '"') {
            ++p;
            while (!IsEndOfRecord(*p) && *p != '"') {
                if (*p != ' ') number += *p;
                ++p;
            }
            if (*p == '"') ++p;
            while (*p == ' ') ++p;
            if (!IsEndOfRecord(*p) && *p != delim) return BadNumber(item);
        } else {
            while (!IsEndOfRecord(*p) && *p != delim) number += *p++;
        }
        if (!ScanNumber(envTbl, number, out)) return BadNumber(item);
        return AfterDelimiter(envTbl, p, delim);
    }
    std::memset(out, ' ', outSize - 1);
    out[outSize - 1] = '\0';
    size_t filled = 0;
    const bool quoted = (csv || IsSpaces(envTbl)) && *p == '"';
    if (quoted) ++p;
    bool full = false;
    const char* const end = p + std::strlen(p);
    while (!IsEndOfRecord(*p)) {
        if (quoted && *p == '"' && (p[1] == delim || IsEndOfRecord(p[1]))) {
            ++p;
            break;
        }
        if (!quoted && *p == delim) break;
        // A character cut by the end of the record is malformed too.
        const CharInfo c = CharAt(p, static_cast<size_t>(end - p));
        if (!full && !StoreChar(out, outSize - 1, &filled, p, c)) full = true;  // the rest is skipped
        p += c.bytes;
    }
    return AfterDelimiter(envTbl, p, delim);
}

// An item's input slot.
char* InputSlot(MEDTBL* item, int slot) {
    return item->pInput ? item->pInput + static_cast<ptrdiff_t>(slot) * item->sLength : nullptr;
}

// Stores text into a text item's input slot by its kind (no attribute byte:
// the input value has no prefix).
const char* StoreText(const char* next, MEDTBL* item, int slot, const char* text, size_t n) {
    char* dst = InputSlot(item, slot);
    if (!dst) return next;
    ope::WriteText(item, dst, text, n, false);
    return next;
}

// The field of a text item in a work area of twice its length.
const char* CutText(ENVTBL* envTbl, const char* text, MEDTBL* item, int inLength, std::string* field) {
    field->assign(static_cast<size_t>(item->sLength) * 2 + 1, ' ');
    const char* next = StringDiv(envTbl, text, item, inLength, field->data(), field->size());
    if (next) field->resize(field->size() - 1);
    return next;
}

bool IsBarLineEndKind(BYTE kind) {
    return kind == 4 || kind == 9 || kind == 198 || kind == 216 || kind == 217;
}

// The name of the operator that message 46 shows.
const char* OperatorName(BYTE ope) {
    const bool division = g_divides;
    switch (ope) {
    case OPE_ADD: return "ADD";
    case OPE_SUB: return "SUB";
    case OPE_MUL: return "MUL";
    case OPE_DIV: return "DIV";
    case OPE_CAL: return "CAL";
    case OPE_SUM: return "SUM";
    case OPE_ALL: return "ALL";
    case OPE_SET: return "SET";
    case OPE_CVTZ2C: return "CVTZ2C";
    case OPE_MEAN: return "MEAN";
    case OPE_MAX: return "MAX";
    case OPE_MIN: return "MIN";
    case OPE_CNT: return "CNT";
    case OPE_CASE: return "CASE";
    case OPE_XMEDIA: return "XMEDIA";
    case OPE_CONNECTSTR: return "CONNECTSTR";
    case OPE_SPAGE: case OPE_PAGE: return division ? "PAGE" : "SPAGE";
    case OPE_STPAGE: case OPE_TPAGE: return division ? "TPAGE" : "STPAGE";
    case OPE_BPAGE: return "BPAGE";
    case OPE_LINE: return "LINE";
    case OPE_BODY: return "BODY";
    case OPE_BODYT: return "BODYT";
    case OPE_PAGEALL: return "PAGE-ALL";
    case OPE_TPAGEALL: return "TPAGE-ALL";
    default: return "";
    }
}

}  // namespace

// The result of an operator: -1 is message 46, other failures were reported.
int KeOperatorResult(const MEDTBL* item, int rc) {
    if (rc == OPE_OK) return 0;
    if (rc == OPE_FAILED) qiverr(46, 0, OperatorName(item->cOpe));
    else KE_ERR_TRACE(46);
    return -1;
}

namespace {

int OperatorResult(const MEDTBL* item, int rc) { return KeOperatorResult(item, rc); }

bool AllBlank(const char* p, size_t n) {
    for (size_t i = 0; i < n; ++i)
        if (p[i] != ' ' && p[i] != '\0') return false;
    return true;
}

// The text of a media item's slot, without blanks at the end.
std::string MediaName(const MEDTBL* item, const char* slot) {
    std::string_view t = ope::TextOf(item, slot);
    return std::string(t.substr(0, ope::TrimmedLength(t.data(), t.size())));
}

}  // namespace

// --- StringDiv and the setters ------------------------------------------------------------

const char* StringDiv(ENVTBL* envTbl, const char* text, MEDTBL* item, int inLength, char* out, size_t outSize) {
    if (!out || outSize < (MedIsNumeric(item) ? KE_NUMFIELD + 1u : 1u)) {
        qiverr(175, 0, "StringDiv");
        return nullptr;
    }
    if (envTbl->cFieldType == SCPT_FIELD_FIXED && IsSpaces(envTbl)) {
        qiverr(117, 0);
        return nullptr;
    }
    if (Delimiter(envTbl) == 0) return PositionalField(envTbl, text, item, inLength, out, outSize);
    return DelimitedField(envTbl, text, item, out, outSize);
}

const char* SetS9data(const char* text, MEDTBL* item, ENVTBL* envTbl, int inLength, int slot) {
    if (IsUcs2Input())
        while (*text == ' ') ++text;
    char field[KE_NUMFIELD + 1];
    const char* next = StringDiv(envTbl, text, item, inLength, field, sizeof field);
    if (!next) return nullptr;
    char* dst = InputSlot(item, slot);
    if (!dst) return next;
    const size_t length = item->sLength;
    std::string_view f(field, KE_NUMFIELD);
    while (!f.empty() && f.front() == ' ') f.remove_prefix(1);
    char sign = 0;
    if (!f.empty() && (f.front() == '+' || f.front() == '-')) sign = f.front(), f.remove_prefix(1);
    const size_t dot = f.find('.');
    std::string whole(f.substr(0, dot));
    std::string frac(dot == std::string_view::npos ? std::string_view() : f.substr(dot + 1));
    if (whole.empty() && frac.empty()) {
        // No digits: blank under numeric null handling, else zero.
        if (pKeEnv && (pKeEnv->kecOptFlags & KE_OPT_NUMNULL)) {
            std::memset(dst, ' ', length);
            return next;
        }
        whole.assign(1, '0');
    }
    frac.resize(item->sPlaces, '0');  // missing places zero-filled, extra ones dropped
    std::string digits;
    digits.reserve(whole.size() + frac.size());
    digits.append(whole).append(frac);
    if (digits.size() > length) digits.erase(0, digits.size() - length);
    std::memset(dst, '0', length);
    std::memcpy(dst + length - digits.size(), digits.data(), digits.size());
    const bool unsignedItem = (item->cDataKind & MED_KIND_UNSIGNED) != 0;
    if (length > 0 && !(unsignedItem && !sign)) {
        const char digit = static_cast<char>(dst[length - 1] & 0x0F);
        dst[length - 1] = static_cast<char>((sign == '-' ? kMinusZone : 0x40) | digit);
    }
    return next;
}

const char* SetXdata(const char* text, MEDTBL* item, ENVTBL* envTbl, int inLength, int slot) {
    std::string field;
    const char* next = CutText(envTbl, text, item, inLength, &field);
    if (!next) return nullptr;
    char* dst = InputSlot(item, slot);
    if (!dst) return next;
    const size_t n = WholeChars(field.data(), field.size(), item->sLength);
    std::memcpy(dst, field.data(), n);
    std::memset(dst + n, ' ', item->sLength - n);
    return next;
}

const char* SetNdata(const char* text, MEDTBL* item, ENVTBL* envTbl, int inLength, int slot) {
    std::string field;
    const char* next = CutText(envTbl, text, item, inLength, &field);
    if (!next) return nullptr;
    const size_t even = item->sLength & ~static_cast<size_t>(1);
    const size_t n = ope::TrimmedLength(field.data(), WholeChars(field.data(), field.size(), even));
    return StoreText(next, item, slot, field.data(), n);
}

const char* SetMdata(const char* text, MEDTBL* item, ENVTBL* envTbl, int inLength, int slot) {
    std::string field;
    const char* next = CutText(envTbl, text, item, inLength, &field);
    if (!next) return nullptr;
    const size_t room = item->sLength - (ope::HasLengthPrefix(item) ? MED_MIXED_LENPREFIX : 0);
    size_t n = ope::TrimmedLength(field.data(), WholeChars(field.data(), field.size(), room));
    StoreText(next, item, slot, field.data(), n);
    char* dst = InputSlot(item, slot);
    if (dst && pKeEnv && pKeEnv->kecBarNlEnd && IsBarLineEndKind(item->cBarKind)) {
        // The bar code ends at its text: trailing blanks become a terminator.
        size_t offset = ope::HasLengthPrefix(item) ? MED_MIXED_LENPREFIX : 0;
        if (offset + n < item->sLength) dst[offset + n] = '\0';
    }
    return next;
}

// --- DataRead --------------------------------------------------------------------------------

namespace {

// Where the record last read began in the input file (a multi-form run
// moves back there when the record belongs to the next form).
long g_recordStart = 0;
// Where the records of caInBuf and caInSave began in the input file, -1 for
// records that came from no file; and the one being stored.
long g_inStart = -1;
long g_saveStart = -1;
long g_storing = -1;
// A multi-form counting pass reads through a handle of its own, so that the
// run's handle keeps its place for the printing pass.
QIVFILE* g_countFile = nullptr;

bool IsCountingPass() { return iTpage == 1 || iTpage == 3; }

// The file the next record comes from: 0 and the handle (null: no input),
// or -1 after message 357.
int InputFile(QIVFILE** file) {
    *file = pKeInFile;
    if (!pKeInFile || !pKeEnv || !pKeEnv->kecMultiForm || !IsCountingPass()) return 0;
    if (!g_countFile) {
        g_countFile = Qiv1Win32_fopen(pKeEnv->kecDataFile, "r");
        if (!g_countFile || Qiv1Win32_fseek(g_countFile, static_cast<long>(pKeInFile->fileOffset), 0) < 0) {
            if (g_countFile) Qiv1Win32_fclose(g_countFile);
            g_countFile = nullptr;
            return qiverr(357, 0), -1;
        }
    }
    *file = g_countFile;
    return 0;
}

// The line buffers change places; the records' places go with them.
void SwapBuffers() {
    std::swap(caInBuf, caInSave);
    std::swap(g_inStart, g_saveStart);
}

// Whether the line just read into `line` ends with its line feed (a longer
// line comes in pieces).
bool EndsWithLineFeed(const QIVFILE* f, const char* line, bool wide, bool bigEndian) {
    const size_t n = f->lastLineLen;
    if (!wide) return n > 0 && line[n - 1] == '\n';
    if (n < 2) return false;
    return bigEndian ? line[n - 2] == 0 && line[n - 1] == '\n' : line[n - 2] == '\n' && line[n - 1] == 0;
}

// One line of the file as the line reader reads it, without conversion.
const char* ReadRaw(QIVFILE* f, char* line, bool wide, bool bigEndian) {
    if (!wide) return Qiv1Win32_fgets(line, KE_DATA_READ_BYTES, f);
    return bigEndian ? Qiv1Win32_fgetsW_BE(line, KE_DATA_READ_WIDE, f)
                     : Qiv1Win32_fgetsW(line, KE_DATA_READ_WIDE, f);
}

// The line number of the record that began at byte `start` of the run's
// input: its line feeds before that byte are counted again from the start
// of the file, and the input goes back to where it was. 0 when unknown.
long LineAt(long start) {
    QIVFILE* f = pKeInFile;
    if (!f || start < 0) return 0;
    const long back = static_cast<long>(f->fileOffset);
    if (Qiv1Win32_fseek(f, 0, 0) < 0) return 0;
    const bool wide = IsUcs2Input();
    const bool bigEndian = wide && pKeEnv->kecInDataCode == KE_CODE_UCS2BE;
    std::string line(KE_DATA_WIDE_ROOM, '\0');
    long number = 1;
    while (static_cast<long>(f->fileOffset) < start) {
        if (!ReadRaw(f, line.data(), wide, bigEndian)) break;
        if (EndsWithLineFeed(f, line.data(), wide, bigEndian)) ++number;
    }
    Qiv1Win32_fseek(f, back, 0);
    return number;
}

long RecordLine() { return LineAt(g_storing); }

// Keeps a record of a counting pass whose input cannot be read twice.
void CopyForSecondPass(ENVTBL* envTbl) {
    if (!IsCountingPass() || !fpTmp || !(envTbl->pDbTbl || iSvrFlag)) return;
    if (Qiv1Win32_fputs(caInBuf, fpTmp) < 0) KE_FUNC_TRACE(KE_EV_WRITEERR, "Qiv1Win32_fputs");
}

// A server's line is closed with a line feed when it has none.
void CloseLine() {
    const size_t n = std::strlen(caInBuf);
    if (n + 1 < KE_INBUF_SIZE && (n == 0 || caInBuf[n - 1] != '\n')) {
        caInBuf[n] = '\n';
        caInBuf[n + 1] = '\0';
    }
}

// Reads the next line of the input into caInBuf: 0 a line, 1 end of data,
// -1 after a message.
int ReadLine(ENVTBL* envTbl) {
    for (;;) {
        if (envTbl->pDbTbl && !iTpgeNo) {
            int rc = DbDataRead(caInBuf, envTbl->pDbTbl, 0);
            if (rc < 0) {
                KE_ERR_TRACE(0);
                return -1;
            }
            if (rc == 0) CopyForSecondPass(envTbl);
            g_inStart = -1;
            return rc == 0 ? 0 : 1;
        }
        QIVFILE* file = nullptr;
        if (InputFile(&file) < 0) return -1;
        if (!file) return 1;
        const int code = pKeEnv ? pKeEnv->kecInDataCode : KE_CODE_SJIS;
        const bool wide = code == KE_CODE_UCS2LE || code == KE_CODE_UCS2BE;
        PRCVHANDLE cnv = pKeEnv ? pKeEnv->kecCnvHandle[KE_CNV_UCS2] : nullptr;
        g_recordStart = static_cast<long>(file->fileOffset);
        char* line = KeDataFgets(caInBuf, wide ? KE_DATA_READ_WIDE : KE_DATA_READ_BYTES, file, code, cnv);
        if (line == KE_FGETS_EOF) {
            if (pKeEnv && pKeEnv->kecMultiForm) pKeEnv->kecMFEndOfInput = 1;
            return 1;
        }
        if (line == KE_FGETS_TOOLONG) return qiverr(288, 0), -1;
        if (line == KE_FGETS_CNVERR) return qiverr(400, 0), -1;
        if (line == KE_FGETS_NOCNV) return qiverr(401, 0), -1;
        if (caInBuf[0] == '\n' || (caInBuf[0] == '\r' && caInBuf[1] == '\n')) continue;  // an empty line
        if (iSvrFlag) CloseLine();
        CopyForSecondPass(envTbl);
        if (envTbl->cFieldType == SCPT_FIELD_PRO && caInBuf[0] == '\x0C') continue;  // a form feed record
        g_inStart = g_recordStart;
        return 0;
    }
}

// Stores every field of the record for the entries `mode` selects.
int StoreFields(ENVTBL* envTbl, const char* text, int mode) {
    if (IsSpaces(envTbl))
        while (*text == ' ') ++text;
    const int label = IsLabelMode() ? iRepeat2 : 0;
    for (int i = 0; pUsrTbl[i]; ++i) {
        USRTBL* e = pUsrTbl[i];
        if (mode == KE_READ_HEAD && !e->cRhFlag) break;
        if (mode != KE_READ_HEAD && e->cRhFlag) continue;
        MEDTBL* item = pMedSortTbl[i];
        if (!item) item = pMedSortTbl[i] = SubSearchMedTbl(envTbl, e->caName);
        if (!item) {
            qiverr(43, 0, e->caName);
            return -1;
        }
        if (e->cOpe == OPE_SHARED && mode == KE_READ_HEAD) item->cInFlags |= MED_IN_INPUT;
        if (!(item->cInFlags & MED_IN_INPUT)) continue;
        const int inLength = e->sLength ? e->sLength : item->sLength;
        const int slotCount = IsLabelMode() ? 1 : (item->sRep > 1 ? item->sRep : 1);
        for (int s = 0; s < slotCount; ++s) {
            const int slot = IsLabelMode() ? label : s;
            const char* next = nullptr;
            switch (MedKind(item)) {
            case MED_KIND_NUMERIC: next = SetS9data(text, item, envTbl, inLength, slot); break;
            case MED_KIND_JAPANESE: next = SetNdata(text, item, envTbl, inLength, slot); break;
            case MED_KIND_MIXED: next = SetMdata(text, item, envTbl, inLength, slot); break;
            default: next = SetXdata(text, item, envTbl, inLength, slot); break;
            }
            if (!next) {
                KE_ERR_TRACE(0);
                return -1;
            }
            text = next;
        }
    }
    return 0;
}

// A record of a multi-form run: *text moves past the form name when the
// record belongs to the current form. A record of the next form ends this
// form's data, and the input moves back so that the next section begins
// with it.
int FormOfRecord(const char** text) {
    int code = 0;
    const char* data = KeMFDataChek(pKeEnv, *text, 0, &code);
    if (data) {
        *text = data;
        return KE_READ_OK;
    }
    if (code != 0) {
        qiverr(KeMFMessage(code), 0);
        return -1;
    }
    QIVFILE* file = g_countFile ? g_countFile : pKeInFile;
    if (file && Qiv1Win32_fseek(file, g_recordStart, 0) < 0) {
        KE_FUNC_TRACE(KE_EV_READERR, "Qiv1Win32_fseek");
        qiverr(401, 0);
        return -1;
    }
    // The record belongs to the next section: it is not this one's
    // previous record either.
    SwapBuffers();
    return KE_READ_END;
}

}  // namespace

int DataRead(ENVTBL* envTbl, int mode) {
    if (cBunkaif == KE_REREAD_NONE) {
        cReadFirst = cReadFirst == 0 ? 1 : cReadFirst == 1 ? 2 : cReadFirst == 255 ? 0 : cReadFirst;
        if (mode != KE_READ_DETAIL) {
            SwapBuffers();
            int rc = ReadLine(envTbl);
            if (rc != 0) return rc;
        }
    }
    const char* text = cBunkaif == KE_REREAD_PREVIOUS ? caInSave : caInBuf;
    if (pKeEnv && pKeEnv->kecMultiForm) {
        int rc = FormOfRecord(&text);
        if (rc != KE_READ_OK) return rc;
    }
    g_storing = cBunkaif == KE_REREAD_PREVIOUS ? g_saveStart : g_inStart;
    const int rc = StoreFields(envTbl, text, mode);
    g_storing = -1;
    if (rc < 0) return -1;
    return mode == KE_READ_HEAD ? KE_READ_HEADDONE : KE_READ_OK;
}

// --- RecDataSet ------------------------------------------------------------------------------

namespace {

// Copies an item's input value `value` into its page slot `dst`.
void CopyValue(ENVTBL* envTbl, MEDTBL* item, char* dst, const char* value) {
    const int prefix = envTbl->cPrefixLen;
    if (item->ppParts) {
        char* d = dst;
        for (MEDTBL** part = item->ppParts; *part; ++part) {
            const char* v = (*part)->pInput ? (*part)->pInput : nullptr;
            if (v) std::memcpy(d, v, (*part)->sLength);
            d += (*part)->sLength + prefix;
        }
        return;
    }
    if (!value) return;
    if (item->cControl && AllBlank(value, item->sLength)) {
        std::memset(dst, 0, item->sLength);
        if (prefix) dst[-prefix] = MED_ATTR_SUPPRESS;
        return;
    }
    std::memcpy(dst, value, item->sLength);
    if (MedIsNumeric(item) && (item->cDataKind & MED_KIND_UNSIGNED) && item->sLength > 0) {
        char& last = dst[item->sLength - 1];
        if (last != ' ') last = static_cast<char>(0x30 | (last & 0x0F));
    }
}

int SetPlainItem(ENVTBL* envTbl, MEDTBL* item, int offset, int position) {
    const int prefix = envTbl->cPrefixLen;
    const int labels = IsLabelMode() ? iRepeat : 1;
    for (int k = 0; k < labels; ++k) {
        char* dst = item->pValue + offset + static_cast<ptrdiff_t>(k) * envTbl->iBodyLineLen;
        const char* value = InputSlot(item, IsLabelMode() ? k : 0);
        if (prefix && item->cControl) dst[-prefix] = static_cast<char>(item->cControl);
        if (prefix && IsLabelMode() && (item->cBarKind || item->cControl) && value &&
            AllBlank(value, item->sLength))
            dst[-prefix] = MED_ATTR_SUPPRESS;
        if (prefix && item->cBarKind && pKeEnv && (pKeEnv->kecOptFlags & KE_OPT_BARNULL))
            dst[-prefix] = value && AllBlank(value, item->sLength) ? MED_ATTR_SUPPRESS : MED_ATTR_PRINT;
        if (item->cOpe == OPE_HEADSTR || item->cOpe == OPE_TAILSTR) {
            if (OperateHeadStrTailStr(envTbl, dst, value, item, position, 0) < 0) return OperatorResult(item, -1);
        } else {
            CopyValue(envTbl, item, dst, value);
        }
        if (item->cOpe == OPE_MEDIA) {
            if (KeMediaNameCheck(envTbl, MediaName(item, dst).c_str(), std::string::npos) < 0) return -1;
            if (prefix) dst[-prefix] = static_cast<char>(item->cMediaKind ? item->cMediaKind : 'B');
        }
        // Further repeats of the item take the further input values.
        for (int r = 1; !IsLabelMode() && r < item->sRep; ++r) {
            char* d = dst + static_cast<ptrdiff_t>(r) * item->sSlotLength;
            if (prefix && item->cControl) d[-prefix] = static_cast<char>(item->cControl);
            CopyValue(envTbl, item, d, InputSlot(item, r));
            SetPrintItemAttr(item, d);
        }
    }
    return 0;
}

int SetCounterItem(ENVTBL* envTbl, MEDTBL* item, int line, int page, int position, int offset) {
    long number = 0;
    int rc = OPE_OK;
    switch (item->cOpe) {
    case OPE_SPAGE: number = page; break;
    case OPE_BPAGE: number = page; break;
    case OPE_LINE: number = position + item->sLineOffset; break;
    case OPE_STPAGE: number = iTpgeNo; break;
    case OPE_PAGE: number = iDivPageNo; break;
    case OPE_TPAGE: number = iDivTotal; break;
    case OPE_PAGEALL: number = pKeEnv ? pKeEnv->kecRunPages : 0; break;
    case OPE_TPAGEALL: number = iTpgeNo; break;
    case OPE_BODY:
        return OperatorResult(item, OperateBody(pMedTbl, item, offset, 0, line + 1));
    case OPE_BODYT: {
        const long lines = envTbl->iBodyLines > 0 ? envTbl->iBodyLines : 1;
        const long group = iBPageInGroup > 0 ? iBPageInGroup : 1;
        return OperatorResult(item, OperateBody(pMedTbl, item, offset, 0, (group - 1) * lines + line + 1));
    }
    default: return 0;
    }
    rc = OperatePgeLin(pMedTbl, item, offset, 0, number);
    return OperatorResult(item, rc);
}

}  // namespace

// Runs the arithmetic or string operator of an item once.
int KeRunOperator(ENVTBL* envTbl, MEDTBL* item, int offset, int occurrence) {
    const char round = envTbl->cRound ? static_cast<char>(envTbl->cRound) : 'D';
    switch (item->cOpe) {
    case OPE_ADD: return OperateAddSub(pMedTbl, item, offset, occurrence, round, 1);
    case OPE_SUB: return OperateAddSub(pMedTbl, item, offset, occurrence, round, 2);
    case OPE_MUL: return OperateMul(pMedTbl, item, offset, occurrence, round);
    case OPE_DIV: return OperateDiv(pMedTbl, item, offset, occurrence, round);
    case OPE_CAL: return OperateCal(pMedTbl, item, offset, occurrence, round);
    case OPE_SUM: return OperateSum(pMedTbl, item, offset, occurrence, round);
    case OPE_ALL: return OperateAll(pMedTbl, item, offset, occurrence, round);
    case OPE_SET: return OperateSet(pMedTbl, item, offset, occurrence, round);
    case OPE_CVTZ2C: return OperateCVT(pMedTbl, item);
    case OPE_MEAN: return OperateMean(pMedTbl, item, offset, occurrence, round);
    case OPE_MAX: return OperateMaxMin(pMedTbl, item, offset, occurrence, round, 1);
    case OPE_MIN: return OperateMaxMin(pMedTbl, item, offset, occurrence, round, 2);
    case OPE_CNT: return OperateCnt(pMedTbl, item, offset, occurrence, round);
    case OPE_CASE: return OperateCase(envTbl, item, offset, occurrence) < 0 ? OPE_FAILED : OPE_OK;
    case OPE_XMEDIA: {
        if (OperateXMedia(envTbl, item, offset, occurrence) < 0) return OPE_FAILED;
        char* slot = ope::TargetSlot(item, offset, occurrence);
        if (slot && KeMediaNameCheck(envTbl, MediaName(item, slot).c_str(), std::string::npos) < 0)
            return OPE_REPORTED;
        return OPE_OK;
    }
    case OPE_CONNECTSTR: return OperateConnectStr(envTbl, item, offset, occurrence) < 0 ? OPE_FAILED : OPE_OK;
    default: return OPE_OK;
    }
}

namespace {

int RunOperator(ENVTBL* envTbl, MEDTBL* item, int offset, int occurrence) {
    return KeRunOperator(envTbl, item, offset, occurrence);
}

bool IsPlain(BYTE ope) {
    return ope == OPE_NONE || ope == OPE_SHARED || ope == OPE_BREAK || ope == OPE_MEDIA || ope == OPE_DASH ||
           ope == OPE_HEADSTR || ope == OPE_TAILSTR;
}

}  // namespace

int RecDataSet(ENVTBL* envTbl, MEDTBL* item, int line, int page, int position) {
    if (!item->pValue) return 0;
    const int offset = (item->cFlags & MED_FLAG_BODY) ? line * envTbl->iBodyLineLen : 0;
    if (IsPlain(item->cOpe)) {
        if (item->cOpe == OPE_HEADSTR || item->cOpe == OPE_TAILSTR) {
            if (envTbl->cFormFormat == MED_FORMAT_SUMMARY) return 0;
        }
        return SetPlainItem(envTbl, item, offset, position);
    }
    if (int rc = SetCounterItem(envTbl, item, line, page, position, offset); rc != 0 || item->cOpe == OPE_SPAGE ||
        item->cOpe == OPE_BPAGE || item->cOpe == OPE_LINE || item->cOpe == OPE_STPAGE || item->cOpe == OPE_PAGE ||
        item->cOpe == OPE_TPAGE || item->cOpe == OPE_PAGEALL || item->cOpe == OPE_TPAGEALL ||
        item->cOpe == OPE_BODY || item->cOpe == OPE_BODYT)
        return rc;
    if (envTbl->cFormFormat == MED_FORMAT_SUMMARY) return 0;  // run by the paragraphs
    const int labels = IsLabelMode() ? iRepeat : 1;
    for (int k = 0; k < labels; ++k) {
        const int at = offset + k * envTbl->iBodyLineLen;
        if (IsLabelMode() && k > iRepeat2) {
            std::memset(item->pValue + at, 0, item->sLength);  // labels of the row not read
            continue;
        }
        if (OperatorResult(item, RunOperator(envTbl, item, at, 0)) < 0) return -1;
    }
    for (int r = 1; !IsLabelMode() && r < item->sRep; ++r)
        if (OperatorResult(item, RunOperator(envTbl, item, offset, r)) < 0) return -1;
    return 0;
}

// --- BufferInit ------------------------------------------------------------------------------

namespace {

// Fills one slot (and its prefix) with the blank of the item's kind.
void BlankSlot(ENVTBL* envTbl, MEDTBL* item, char* dst) {
    const int prefix = envTbl->cPrefixLen;
    if (prefix) std::memset(dst - prefix, 0, static_cast<size_t>(prefix));
    if (item->ppParts) {
        char* d = dst;
        for (MEDTBL** part = item->ppParts; *part; ++part) {
            BlankSlot(envTbl, *part, d);
            d += (*part)->sSlotLength;
        }
        return;
    }
    switch (MedKind(item)) {
    case MED_KIND_NUMERIC: std::memset(dst, '0', item->sLength); break;
    case MED_KIND_JAPANESE:
    case MED_KIND_MIXED: ope::WriteText(item, dst, "", 0, false); break;
    default: std::memset(dst, ' ', item->sLength); break;
    }
}

}  // namespace

int BufferInit(MEDTBL** items, int lineLength, int lines, int startLine, ENVTBL* envTbl) {
    if (!items) return 0;
    const int prefix = envTbl->cPrefixLen;
    if (IsLabelMode())
        for (MEDTBL** p = items; *p; ++p)
            if ((*p)->pInput) std::memset((*p)->pInput, 0, static_cast<size_t>((*p)->sLength) * iRepeat);
    char* saved = nullptr;
    MEDTBL* firstBody = nullptr;
    for (MEDTBL** p = items; *p && !firstBody; ++p)
        if (((*p)->cFlags & MED_FLAG_BODY) && (*p)->pValue) firstBody = *p;
    if (startLine > 0 && firstBody && lineLength > 0) {
        saved = static_cast<char*>(Kefralloc(static_cast<size_t>(lineLength)));
        if (!saved) return qiverr(10, 0), -1;
        std::memcpy(saved, firstBody->pValue - prefix + static_cast<ptrdiff_t>(startLine - 1) * lineLength,
                    static_cast<size_t>(lineLength));
    }
    for (MEDTBL** p = items; *p; ++p) {
        MEDTBL* item = *p;
        if (!item->pValue || (item->cFlags & MED_FLAG_NODEF)) continue;
        if (item->cFlags & MED_FLAG_BODY) {
            for (int l = 0; l < lines; ++l) BlankSlot(envTbl, item, item->pValue + static_cast<ptrdiff_t>(l) * lineLength);
            continue;
        }
        if (startLine != 0) continue;
        if (IsLabelMode()) {
            for (int k = 0; k < iRepeat; ++k)
                BlankSlot(envTbl, item, item->pValue + static_cast<ptrdiff_t>(k) * envTbl->iBodyLineLen);
        } else {
            const int reps = item->sRep > 1 ? item->sRep : 1;
            for (int r = 0; r < reps; ++r)
                BlankSlot(envTbl, item, item->pValue + static_cast<ptrdiff_t>(r) * item->sSlotLength);
        }
    }
    if (saved) {
        std::memcpy(firstBody->pValue - prefix, saved, static_cast<size_t>(lineLength));
        Kefrfree(saved);
    }
    return 0;
}

// --- division keys ---------------------------------------------------------------------------

void Zone2Str(char* text) {
    const size_t n = std::strlen(text);
    if (n == 0) return;
    const auto last = static_cast<unsigned char>(text[n - 1]);
    const unsigned zone = last >> 4, digit = last & 0x0F;
    if (digit > 9) return;
    if (zone == 4) {
        text[n - 1] = static_cast<char>('0' + digit);
    } else if (zone == 5) {
        text[n - 1] = static_cast<char>('0' + digit);
        std::memmove(text + 1, text, n + 1);
        text[0] = '-';
    }
}

int cnvDivItemData(char* text, int length, PRCVHANDLE handle) {
    if (length <= 0) return 0;
    std::string work(static_cast<size_t>(length), ' ');
    char* dst = work.data();
    int room = length;
    if (!handle || PrCvCharConv(handle, text, static_cast<int>(strnlen(text, static_cast<size_t>(length))), &dst,
                                &room) < 0) {
        qiverr(400, 0);
        return -1;
    }
    std::memcpy(text, work.data(), static_cast<size_t>(length));
    return 0;
}

// --- the items' input set-up -----------------------------------------------------------------

namespace {

// A DATA FORMAT entry against its item: a group item takes neither a repeat
// count nor an operator (message 114); a repeat count belongs only to a
// repeated item of a card form (95) and may not exceed its repeats (86).
int CheckEntry(const ENVTBL* envTbl, const USRTBL* e, const MEDTBL* item) {
    if ((item->cFlags & MED_FLAG_RECORD) && (e->sRep > 0 || (e->cOpe != OPE_NONE && e->cOpe != OPE_SHARED)))
        return qiverr(114, 0, e->caName), -1;
    if (e->sRep == 0) return 0;
    if (envTbl->cFormFormat != MED_FORMAT_CARD || item->sRep <= 1) return qiverr(95, 0, e->caName), -1;
    if (e->sRep > item->sRep) return qiverr(86, 0, e->caName), -1;
    return 0;
}

// Whether two items are placements of one shared data item: both shared,
// of one name, and one names the other (or both the same origin).
bool SameShare(const MEDTBL* a, const MEDTBL* b) {
    if (a->cShare == FR_SHARE_NONE || b->cShare == FR_SHARE_NONE || std::strcmp(a->caName, b->caName) != 0)
        return false;
    if (a == b) return true;
    const auto names = [](const char* x, const char* y) { return x[0] && std::strcmp(x, y) == 0; };
    return names(a->caSharePartner, b->caShort) || names(b->caSharePartner, a->caShort) ||
           (a->cShare == FR_SHARE_COPY && b->cShare == FR_SHARE_COPY && names(a->caSharePartner, b->caSharePartner));
}

bool Bound(const MEDTBL* item, int entries) {
    for (int k = 0; k < entries; ++k)
        if (pMedSortTbl[k] == item) return true;
    return false;
}

// The item of entry `index`. The placements of a shared item bear one
// name: the entries that name it take them in the form's order, one each
// (the first again when more entries name it than it has placements), so
// that a plain entry and a SHARED entry of that name are two items.
MEDTBL* EntryItem(ENVTBL* envTbl, int index) {
    MEDTBL* first = SubSearchMedTbl(envTbl, pUsrTbl[index]->caName);
    if (!first || first->cShare == FR_SHARE_NONE) return first;
    for (MEDTBL** p = pMedTbl; *p; ++p)
        if (SameShare(first, *p) && !Bound(*p, index)) return *p;
    return first;
}

// The input buffer of an item: placements of one shared item write into
// one field, so a placement takes the buffer of another one already set up.
int InputBuffer(MEDTBL* item, int index) {
    if (item->pInput) return 0;
    for (int k = 0; k < index; ++k) {
        MEDTBL* other = pMedSortTbl[k];
        if (other != item && other->pInput && !other->pShareArea && SameShare(item, other) &&
            other->sLength == item->sLength) {
            item->pInput = other->pInput;
            item->pShareArea = other;
            return 0;
        }
    }
    const int slotCount = IsLabelMode() ? iRepeat : (item->sRep > 1 ? item->sRep : 1);
    item->pInput = static_cast<char*>(Kefralloc(static_cast<size_t>(item->sLength) * slotCount + 1));
    return item->pInput ? 0 : (qiverr(10, 0), -1);
}

// A SHARED entry names a placement of a record-area shared item (141) whose
// field another placement reads: some other placement must have an entry
// (139), and not only SHARED ones (140).
int CheckShared() {
    for (int i = 0; pUsrTbl[i]; ++i) {
        const USRTBL* e = pUsrTbl[i];
        if (e->cOpe != OPE_SHARED) continue;
        const MEDTBL* item = pMedSortTbl[i];
        if (item->cShare == FR_SHARE_NONE) return qiverr(141, 0, e->caName), -1;
        bool partner = false, reads = false;
        for (int k = 0; pUsrTbl[k]; ++k) {
            const MEDTBL* other = pMedSortTbl[k];
            if (other == item || !SameShare(item, other)) continue;
            partner = true;
            reads |= pUsrTbl[k]->cOpe != OPE_SHARED;
        }
        if (!partner) return qiverr(139, 0, e->caName), -1;
        if (!reads) return qiverr(140, 0, e->caName), -1;
    }
    return 0;
}

}  // namespace

int KeItemInputSetup(ENVTBL* envTbl) {
    g_divides = MedRunDivides(envTbl);
    for (MEDTBL** p = pMedTbl; p && *p; ++p) (*p)->cFlags |= MED_FLAG_NODEF;
    for (int i = 0; pUsrTbl[i]; ++i) {
        USRTBL* e = pUsrTbl[i];
        MEDTBL* item = EntryItem(envTbl, i);
        pMedSortTbl[i] = item;
        if (!item) {
            qiverr(43, 0, e->caName);
            return -1;
        }
        if (CheckEntry(envTbl, e, item) < 0) return -1;
        item->cFlags &= static_cast<BYTE>(~MED_FLAG_NODEF);
        if (InputBuffer(item, i) < 0) return -1;
        item->cInFlags |= MED_IN_INPUT;
        if (e->cOpe == OPE_SHARED) item->cInFlags &= static_cast<BYTE>(~MED_IN_INPUT);
        // A record item is stored as a whole for the part of the record
        // that its entry belongs to.
        if (item->cFlags & MED_FLAG_RECORD) item->cRecFlags |= e->cRhFlag ? MED_REC_HEAD : MED_REC_BODY;
        if (OperatorSet(envTbl, e, item) < 0) return -1;
    }
    return CheckShared();
}

int RecDataSet_RecordOnly(ENVTBL* envTbl, int head, int line, int page, int position) {
    const BYTE flag = head ? MED_REC_HEAD : MED_REC_BODY;
    MEDTBL* lastDefined = nullptr;
    for (MEDTBL** p = pMedTbl; p && *p; ++p) {
        MEDTBL* item = *p;
        const bool defined = !(item->cFlags & MED_FLAG_NODEF);
        if ((item->cFlags & MED_FLAG_RECORD) && (item->cRecFlags & flag)) {
            MEDTBL* target = defined ? item : lastDefined;
            if (target && RecDataSet(envTbl, target, line, page, position) < 0) return -1;
        }
        if (defined) lastDefined = item;
    }
    return 0;
}

int KeDivKeyCopy(ENVTBL* envTbl, const MEDTBL* key, const char* value) {
    if (!value) return 0;
    if (!envTbl->pDivKeyCopy) {
        envTbl->pDivKeyCopy = static_cast<char*>(QivAlloc(key->sLength + 2u));
        if (!envTbl->pDivKeyCopy) return qiverr(10, 0), -1;
    }
    std::memcpy(envTbl->pDivKeyCopy, value, key->sLength);
    envTbl->pDivKeyCopy[key->sLength] = '\0';
    envTbl->pDivKeyCopy[key->sLength + 1] = '\0';
    const int kind = key->cDataKind;
    if (kind == 1 || kind == MED_KIND_NUMERIC || kind == (MED_KIND_NUMERIC | MED_KIND_UNSIGNED)) {
        // The two spare bytes hold the terminator and a leading minus.
        if (key->sLength > 0) Zone2Str(envTbl->pDivKeyCopy);
        return 0;
    }
    const bool text = kind == MED_KIND_ALNUM || kind == MED_KIND_JAPANESE || kind == MED_KIND_MIXED;
    if (text && pKeEnv && pKeEnv->kecInDataCode != KE_CODE_SJIS && pKeEnv->kecInDataCode != KE_CODE_NONE)
        return cnvDivItemData(envTbl->pDivKeyCopy, key->sLength, pKeEnv->kecCnvHandle[KE_CNV_TO_INPUT]);
    return 0;
}

void KeRecInEndCount() {
    if (g_countFile) Qiv1Win32_fclose(g_countFile);
    g_countFile = nullptr;
}

void KeRecInFree() {
    KeRecInEndCount();
    for (MEDTBL** p = pMedTbl; p && *p; ++p) {
        if (!(*p)->pShareArea) Kefrfree((*p)->pInput);
        (*p)->pInput = nullptr;
        (*p)->pShareArea = nullptr;
    }
    std::memset(pMedSortTbl, 0, sizeof pMedSortTbl);
    cBunkaif = KE_REREAD_NONE;
    cReadFirst = 0;
    iRepeat2 = 0;
    caInBuf[0] = caInSave[0] = '\0';
    g_inStart = g_saveStart = -1;
}

// --- media file names ------------------------------------------------------------------------

int KeMediaNameCheck(ENVTBL* envTbl, const char* name, size_t length) {
    std::string n = length == std::string::npos ? std::string(name) : std::string(name, length);
    if (n.empty()) return 0;  // nothing is printed
    auto refuse = [&]() {
        KeLogFile(nullptr, 0, ("media file name refused: " + n).c_str());
        qiverr(295, 0, 'N', 'M');
        return -1;
    };
    if (n == "." || n == ".." || n.find_first_of("/\\:") != std::string::npos) return refuse();
    std::string folder = pKeEnv && pKeEnv->kecVisualDir && pKeEnv->kecVisualDir[0] ? pKeEnv->kecVisualDir
                                                                                 : envTbl->caMedDir;
    folder = folder.substr(0, folder.find(';'));
    if (folder.empty()) return refuse();
    std::string nativeFolder, nativeName;
    if (!plat::ToNativePath(folder, nativeFolder) || !plat::ToNativePath(n, nativeName)) return refuse();
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path root = fs::weakly_canonical(fs::path(nativeFolder), ec);
    if (ec) return refuse();
    const fs::path file = root / nativeName;
    if (!fs::exists(fs::symlink_status(file, ec))) return 0;  // the stream reports a missing file
    const fs::path real = fs::canonical(file, ec);
    if (ec) return refuse();
    const fs::path rel = real.lexically_relative(root);
    if (rel.empty() || rel.begin()->string() == ".." || rel.is_absolute()) return refuse();
    return 0;
}

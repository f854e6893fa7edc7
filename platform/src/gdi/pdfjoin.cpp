// Joining the PDF parts of one print run. The parts are files that our own
// PDF contexts wrote (a classic cross-reference table, one flat page tree);
// every offset, number and length read from them is still checked, so that a
// damaged part fails the join instead of giving a damaged file.
#include "plat/pdfjoin.h"

#include <QByteArray>
#include <QCryptographicHash>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "plat/atomicfile.h"
#include "plat/types.h"

namespace plat::gdi {
namespace {

constexpr size_t kNone = static_cast<size_t>(-1);

bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0'; }
bool IsDelimiter(char c) { return std::strchr("()<>[]{}/%", c) != nullptr && c != '\0'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool EndsToken(std::string_view s, size_t pos) {
    return pos >= s.size() || IsSpace(s[pos]) || IsDelimiter(s[pos]);
}

// A decimal number at pos (no sign), advancing pos past it.
std::optional<uint64_t> Number(std::string_view s, size_t& pos) {
    const size_t start = pos;
    uint64_t value = 0;
    while (pos < s.size() && IsDigit(s[pos]) && pos - start < 15)
        value = value * 10 + static_cast<uint64_t>(s[pos++] - '0');
    if (pos == start || !EndsToken(s, pos)) return std::nullopt;
    return value;
}

size_t SkipSpace(std::string_view s, size_t pos) {
    while (pos < s.size() && IsSpace(s[pos])) ++pos;
    return pos;
}

// "n g R" at pos: the object number, pos past the R.
std::optional<uint64_t> Reference(std::string_view s, size_t& pos) {
    size_t p = pos;
    const auto number = Number(s, p);
    if (!number) return std::nullopt;
    const size_t afterNumber = p;
    p = SkipSpace(s, p);
    if (p == afterNumber) return std::nullopt;
    const auto generation = Number(s, p);
    if (!generation) return std::nullopt;
    const size_t afterGeneration = p;
    p = SkipSpace(s, p);
    if (p == afterGeneration || p >= s.size() || s[p] != 'R' || !EndsToken(s, p + 1)) return std::nullopt;
    pos = p + 1;
    return number;
}

// The end of a literal string "(...)" that starts at pos (nested brackets,
// backslash escapes); kNone when it does not end.
size_t LiteralEnd(std::string_view s, size_t pos) {
    int depth = 0;
    for (size_t i = pos; i < s.size(); ++i) {
        if (s[i] == '\\') {
            ++i;
        } else if (s[i] == '(') {
            ++depth;
        } else if (s[i] == ')' && --depth == 0) {
            return i + 1;
        }
    }
    return kNone;
}

// Walks the text of an object (up to its stream data): calls ref(begin, end,
// number) for every indirect reference outside strings and comments and
// returns the end of the text: after the "stream" keyword and its line end,
// or the end of the input. kNone for an unterminated string.
template <typename Fn>
size_t WalkText(std::string_view s, size_t pos, Fn ref) {
    while (pos < s.size()) {
        const char c = s[pos];
        if (c == '(') {
            pos = LiteralEnd(s, pos);
            if (pos == kNone) return kNone;
        } else if (c == '<' && pos + 1 < s.size() && s[pos + 1] == '<') {
            pos += 2;  // a dictionary, not a hexadecimal string
        } else if (c == '<') {
            const size_t end = s.find('>', pos);
            if (end == std::string_view::npos) return kNone;
            pos = end + 1;
        } else if (c == '%') {
            while (pos < s.size() && s[pos] != '\n' && s[pos] != '\r') ++pos;
        } else if (IsDigit(c) && (pos == 0 || IsSpace(s[pos - 1]) || IsDelimiter(s[pos - 1]))) {
            size_t end = pos;
            if (const auto number = Reference(s, end)) {
                ref(pos, end, *number);
                pos = end;
            } else {
                while (pos < s.size() && IsDigit(s[pos])) ++pos;
            }
        } else if (c == 's' && s.compare(pos, 6, "stream") == 0 &&
                   (pos == 0 || IsSpace(s[pos - 1]) || s[pos - 1] == '>') && EndsToken(s, pos + 6)) {
            pos += 6;
            if (pos < s.size() && s[pos] == '\r') ++pos;
            if (pos < s.size() && s[pos] == '\n') ++pos;
            return pos;
        } else {
            ++pos;
        }
    }
    return pos;
}

// The object number that follows a key of a dictionary ("/Root 2 0 R").
std::optional<uint64_t> KeyReference(std::string_view s, std::string_view key) {
    for (size_t at = s.find(key); at != std::string_view::npos; at = s.find(key, at + 1)) {
        size_t pos = at + key.size();
        if (!EndsToken(s, pos)) continue;
        pos = SkipSpace(s, pos);
        if (const auto number = Reference(s, pos)) return number;
    }
    return std::nullopt;
}

// A part's file, mapped: read once, front to back, and its pages given back
// behind the copy as it goes, so that a join's memory stays flat however
// long the parts are.
struct Part {
    Part() = default;
    Part(const Part&) = delete;
    Part& operator=(const Part&) = delete;
    ~Part() {
        if (map != nullptr) munmap(map, size);
    }
    // Nothing before offset is needed soon again: its memory goes back (a
    // later read maps it in again from the file).
    void Release(size_t offset) {
        const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
        const size_t end = offset / page * page;
        if (map == nullptr || end < released + (2u << 20)) return;
        madvise(static_cast<char*>(map) + released, end - released, MADV_DONTNEED);
        released = end;
    }
    void* map = nullptr;
    size_t size = 0, released = 0;
    std::string_view bytes;
    std::vector<size_t> offset;  // by object number; kNone: none
    size_t xref = 0;
    uint64_t root = 0, info = 0, pages = 0;
    std::vector<uint64_t> kids;  // the page objects in order
};

// The text of object n: from its header to the next object or the table.
std::string_view ObjectText(const Part& part, uint64_t n, const std::vector<size_t>& sortedOffsets) {
    const size_t begin = part.offset[n];
    const auto next = std::upper_bound(sortedOffsets.begin(), sortedOffsets.end(), begin);
    const size_t end = next == sortedOffsets.end() ? part.xref : *next;
    return part.bytes.substr(begin, end - begin);
}

// After "n 0 obj" of object n at the start of text; kNone when it is not there.
size_t BodyStart(std::string_view text, uint64_t n) {
    size_t pos = 0;
    size_t p = pos;
    const auto number = Number(text, p);
    if (!number || *number != n) return kNone;
    p = SkipSpace(text, p);
    if (!Number(text, p)) return kNone;
    p = SkipSpace(text, p);
    if (text.compare(p, 3, "obj") != 0 || !EndsToken(text, p + 3)) return kNone;
    return p + 3;
}

bool ReadTable(Part& part) {
    const std::string_view s = part.bytes;
    const size_t tail = s.size() > 1024 ? s.size() - 1024 : 0;
    const size_t at = s.rfind("startxref");
    if (at == std::string_view::npos || at < tail) return false;
    size_t pos = SkipSpace(s, at + 9);
    const auto xref = Number(s, pos);
    if (!xref || *xref >= s.size() || s.compare(*xref, 4, "xref") != 0) return false;
    part.xref = *xref;
    pos = SkipSpace(s, part.xref + 4);
    // Subsections "first count" with 20-byte entries, then the trailer.
    while (pos < s.size() && IsDigit(s[pos])) {
        const auto first = Number(s, pos);
        pos = SkipSpace(s, pos);
        const auto count = Number(s, pos);
        if (!first || !count || *first + *count > 10'000'000) return false;
        pos = SkipSpace(s, pos);
        if (*count > (s.size() - pos) / 20) return false;
        if (part.offset.size() < *first + *count) part.offset.resize(*first + *count, kNone);
        for (uint64_t i = 0; i < *count; ++i, pos += 20) {
            size_t p = pos;
            const auto offset = Number(s, p);
            if (!offset) return false;
            if (s[pos + 17] == 'n' && *first + i != 0) {
                if (*offset >= part.xref) return false;
                part.offset[*first + i] = *offset;
            }
        }
        pos = SkipSpace(s, pos);
    }
    if (s.compare(pos, 7, "trailer") != 0) return false;
    const std::string_view trailer = s.substr(pos, at - pos);
    const auto root = KeyReference(trailer, "/Root");
    const auto info = KeyReference(trailer, "/Info");
    if (!root || *root >= part.offset.size() || part.offset[*root] == kNone) return false;
    part.root = *root;
    part.info = info && *info < part.offset.size() && part.offset[*info] != kNone ? *info : 0;
    return true;
}

bool IsPageObject(std::string_view text) {
    for (size_t at = text.find("/Type"); at != std::string_view::npos; at = text.find("/Type", at + 1)) {
        const size_t pos = SkipSpace(text, at + 5);
        if (text.compare(pos, 5, "/Page") == 0 && EndsToken(text, pos + 5)) return true;
    }
    return false;
}

bool ReadPageTree(Part& part, const std::vector<size_t>& sorted) {
    const auto pages = KeyReference(ObjectText(part, part.root, sorted), "/Pages");
    if (!pages || *pages >= part.offset.size() || part.offset[*pages] == kNone) return false;
    part.pages = *pages;
    const std::string_view tree = ObjectText(part, part.pages, sorted);
    const size_t kids = tree.find("/Kids");
    if (kids == std::string_view::npos) return false;
    size_t pos = SkipSpace(tree, kids + 5);
    if (pos >= tree.size() || tree[pos] != '[') return false;
    pos = SkipSpace(tree, pos + 1);
    while (pos < tree.size() && tree[pos] != ']') {
        const auto kid = Reference(tree, pos);
        if (!kid || *kid >= part.offset.size() || part.offset[*kid] == kNone) return false;
        part.kids.push_back(*kid);
        pos = SkipSpace(tree, pos);
    }
    return pos < tree.size();
}

bool LoadPart(const std::string& path, Part& part, std::vector<size_t>& sorted) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || fstat(fd, &st) != 0 || st.st_size <= 0) {
        if (fd >= 0) close(fd);
        SetLastError(fd < 0 ? ERROR_FILE_NOT_FOUND : ERROR_INVALID_DATA);
        return false;
    }
    part.size = static_cast<size_t>(st.st_size);
    part.map = mmap(nullptr, part.size, PROT_READ, MAP_PRIVATE, fd, 0);
    close(fd);
    if (part.map == MAP_FAILED) {
        part.map = nullptr;
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return false;
    }
    madvise(part.map, part.size, MADV_SEQUENTIAL);
    part.bytes = std::string_view(static_cast<const char*>(part.map), part.size);
    bool good = ReadTable(part);
    if (good) {
        sorted.clear();
        for (size_t offset : part.offset)
            if (offset != kNone) sorted.push_back(offset);
        std::sort(sorted.begin(), sorted.end());
        good = ReadPageTree(part, sorted);
    }
    if (!good) SetLastError(ERROR_INVALID_DATA);
    return good;
}

// The joined file, written in large blocks. Objects without stream data go
// into compressed object streams of up to 100 objects; the cross-reference
// table is a compressed stream too. Per page that saves the text of the
// page's dictionaries and its table entries, about a third of a card's page.
class Writer {
public:
    Writer(const std::string& target, uint64_t& next) : m_file(target), m_next(next) {}
    // A link at the target is replaced, not followed, as a PDF written by
    // one printer context replaces it.
    bool Open() {
        m_file.ReplaceLink();
        return m_file.Open();
    }
    // Object n as it is written: "n 0 obj", then the text (up to and with
    // "endobj").
    void Plain(uint64_t n, std::string_view text) {
        SetEntry(n, 1, m_written, 0);
        Put(std::to_string(n));
        Put(" 0 obj");
        Put(text);
    }
    // Object n without stream data: its value alone, into an object stream.
    void Packed(uint64_t n, std::string_view value) {
        m_packedNumbers.push_back(n);
        m_packedIndex += std::to_string(n) + " " + std::to_string(m_packed.size()) + " ";
        m_packed.append(value);
        m_packed += '\n';
        if (m_packedNumbers.size() == 100) FlushPacked();
    }
    bool Finish() {
        FlushPacked();
        WriteTable();
        Flush();
        return m_good && m_file.Commit();
    }
    void Put(std::string_view bytes) {
        m_buffer.append(bytes);
        m_written += bytes.size();
        if (m_buffer.size() >= (1u << 20)) Flush();
    }

private:
    // Row n of the cross-reference stream, 8 bytes as its /W [1 5 2] says:
    // the type (0 free, 1 at an offset, 2 in an object stream), the offset
    // or the object stream's number, and the generation or the place in the
    // object stream, big-endian.
    void SetEntry(uint64_t n, int type, uint64_t field, uint64_t index) {
        if (m_rows.size() < (n + 1) * 8) m_rows.resize((n + 1) * 8, '\0');
        char* row = m_rows.data() + n * 8;
        row[0] = static_cast<char>(type);
        for (int i = 0; i < 5; ++i) row[1 + i] = static_cast<char>((field >> (8 * (4 - i))) & 0xFF);
        row[6] = static_cast<char>((index >> 8) & 0xFF);
        row[7] = static_cast<char>(index & 0xFF);
    }
    // Deflate as FlateDecode reads it: qCompress puts the length before a
    // zlib stream.
    static QByteArray Deflate(const std::string& bytes) {
        return qCompress(reinterpret_cast<const uchar*>(bytes.data()), static_cast<qsizetype>(bytes.size()),
                         6)
            .mid(4);
    }
    void PutStream(uint64_t n, const std::string& dictionary, const std::string& bytes) {
        const QByteArray data = Deflate(bytes);
        Plain(n, "\n<<\n" + dictionary + "/Filter /FlateDecode\n/Length " + std::to_string(data.size()) +
                     "\n>>\nstream\n");
        Put(std::string_view(data.constData(), static_cast<size_t>(data.size())));
        Put("\nendstream\nendobj\n");
    }
    void FlushPacked() {
        if (m_packedNumbers.empty()) return;
        const uint64_t stream = m_next++;
        for (size_t i = 0; i < m_packedNumbers.size(); ++i) SetEntry(m_packedNumbers[i], 2, stream, i);
        PutStream(stream,
                  "/Type /ObjStm\n/N " + std::to_string(m_packedNumbers.size()) + "\n/First " +
                      std::to_string(m_packedIndex.size()) + "\n",
                  m_packedIndex + m_packed);
        m_packedNumbers.clear();
        m_packedIndex.clear();
        m_packed.clear();
    }
    void WriteTable() {
        const uint64_t table = m_next++;
        SetEntry(0, 0, 0, 65535);
        const uint64_t at = m_written;
        SetEntry(table, 1, at, 0);
        PutStream(table,
                  "/Type /XRef\n/Size " + std::to_string(m_rows.size() / 8) +
                      "\n/W [1 5 2]\n/Root 2 0 R\n/Info 1 0 R\n",
                  m_rows);
        Put("startxref\n" + std::to_string(at) + "\n%%EOF\n");
    }
    void Flush() {
        if (m_good && !m_buffer.empty()) m_good = m_file.Write(m_buffer);
        m_buffer.clear();
    }
    AtomicFile m_file;
    uint64_t& m_next;
    std::string m_buffer;
    uint64_t m_written = 0;
    std::string m_rows;  // the cross-reference stream's rows by object number
    std::vector<uint64_t> m_packedNumbers;
    std::string m_packedIndex, m_packed;
    bool m_good = true;
};

constexpr uint64_t kInfo = 1, kCatalog = 2, kPageTree = 3;

// The value of an object's text: what stands between "obj" and "endobj".
std::string_view Value(std::string_view text) {
    size_t end = text.rfind("endobj");
    if (end == std::string_view::npos) end = text.size();
    size_t begin = 0;
    while (begin < end && IsSpace(text[begin])) ++begin;
    while (end > begin && IsSpace(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

// Copies object n of the part as object number[n], its references moved
// into the new numbering (the part's page tree becomes the joined one).
bool CopyObject(const Part& part, uint64_t n, const std::vector<uint64_t>& number,
                const std::vector<size_t>& sorted, Writer& out) {
    const std::string_view text = ObjectText(part, n, sorted);
    const size_t body = BodyStart(text, n);
    if (body == kNone) return false;
    std::string moved;
    size_t copied = body;
    bool good = true;
    const size_t end = WalkText(text, body, [&](size_t begin, size_t refEnd, uint64_t ref) {
        const uint64_t to = ref == part.pages ? kPageTree : ref < number.size() ? number[ref] : 0;
        if (to == 0) good = false;
        moved.append(text.substr(copied, begin - copied));
        moved += std::to_string(to);
        moved += " 0 R";
        copied = refEnd;
    });
    if (end == kNone || !good) return false;
    moved.append(text.substr(copied));
    // An object with stream data is copied whole, the data as it is; the
    // others go into an object stream.
    if (end < text.size())
        out.Plain(number[n], moved);
    else
        out.Packed(number[n], Value(moved));
    return true;
}

// The pictures copied so far, by the digest of their content: a picture
// that an earlier part has too (the same logo on every page of a long job)
// is copied once, and every part's references go to that copy.
using Pictures = std::unordered_map<std::string, uint64_t>;

// Whether object n is a plain value: no stream data, no references (a
// picture's length). Its value then.
std::optional<std::string_view> PlainValue(const Part& part, uint64_t n, const std::vector<size_t>& sorted) {
    if (n >= part.offset.size() || part.offset[n] == kNone) return std::nullopt;
    const std::string_view text = ObjectText(part, n, sorted);
    const size_t body = BodyStart(text, n);
    if (body == kNone) return std::nullopt;
    bool refers = false;
    const size_t end = WalkText(text, body, [&refers](size_t, size_t, uint64_t) { refers = true; });
    if (refers || end == kNone || end < text.size()) return std::nullopt;
    return Value(text.substr(body));
}

// The digest of object n when it is a picture whose references lead only to
// plain values (its length) or to such pictures (its mask), else empty. A
// reference counts by what it leads to, not by its number, which is the
// part's own. Every other object is told at its dictionary.
std::string PictureDigest(const Part& part, uint64_t n, const std::vector<size_t>& sorted, int depth = 0) {
    if (depth > 2 || n >= part.offset.size() || part.offset[n] == kNone) return {};
    const std::string_view text = ObjectText(part, n, sorted);
    const size_t body = BodyStart(text, n);
    if (body == kNone) return {};
    struct Ref {
        size_t begin, end;
        uint64_t number;
    };
    std::vector<Ref> refs;
    const size_t end = WalkText(text, body, [&refs](size_t b, size_t e, uint64_t r) {
        refs.push_back({b, e, r});
    });
    if (end == kNone || end >= text.size()) return {};  // no stream data
    const std::string_view dictionary = text.substr(body, end - body);
    if (dictionary.find("/Subtype /Image") == std::string_view::npos &&
        dictionary.find("/Subtype/Image") == std::string_view::npos)
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const auto add = [&hash](std::string_view bytes) {
        hash.addData(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    };
    size_t copied = body;
    for (const Ref& ref : refs) {
        add(text.substr(copied, ref.begin - copied));
        copied = ref.end;
        if (const auto value = PlainValue(part, ref.number, sorted)) {
            add(*value);
            continue;
        }
        const std::string inner = PictureDigest(part, ref.number, sorted, depth + 1);
        if (inner.empty()) return {};
        add(inner);
    }
    add(Value(text.substr(copied)));
    const QByteArray digest = hash.result();
    return std::string(digest.constData(), static_cast<size_t>(digest.size()));
}

// Copies every object of a part but its catalogue, page tree and
// information, and but the pictures copied before; *pages gets the new
// numbers of its pages in order.
bool CopyPart(Part& part, const std::vector<size_t>& sorted, uint64_t& next, Writer& out,
              std::vector<uint64_t>& pages, Pictures& pictures) {
    std::vector<uint64_t> number(part.offset.size(), 0);
    std::vector<bool> copied(part.offset.size(), false);
    for (uint64_t n = 1; n < part.offset.size(); ++n) {
        if (part.offset[n] == kNone || n == part.root || n == part.pages || n == part.info) continue;
        const std::string digest = PictureDigest(part, n, sorted);
        if (!digest.empty()) {
            const auto [at, added] = pictures.emplace(digest, next);
            number[n] = at->second;
            if (!added) continue;
        } else {
            number[n] = next;
        }
        ++next;
        copied[n] = true;
    }
    std::vector<bool> isKid(part.offset.size(), false);
    for (uint64_t kid : part.kids) isKid[kid] = true;
    // In the order of the file, not of the numbers: the memory behind the
    // copy can only go back when the copy never returns to it, and a writer
    // numbers a page's font or resources before it writes them at the end.
    std::vector<uint64_t> order;
    for (uint64_t n = 1; n < part.offset.size(); ++n)
        if (copied[n]) order.push_back(n);
    std::sort(order.begin(), order.end(),
              [&part](uint64_t a, uint64_t b) { return part.offset[a] < part.offset[b]; });
    for (uint64_t n : order) {
        // A flat tree only: every kid is a page.
        if (isKid[n] && !IsPageObject(ObjectText(part, n, sorted))) return false;
        if (!CopyObject(part, n, number, sorted, out)) return false;
        part.Release(part.offset[n]);
    }
    pages.clear();
    for (uint64_t kid : part.kids) pages.push_back(number[kid]);
    return true;
}

// The first part's document information as object 1 (an empty one when it
// has none).
bool CopyInformation(const Part& part, const std::vector<size_t>& sorted, Writer& out) {
    if (part.info == 0) {
        out.Plain(kInfo, "\n<<\n>>\nendobj\n");
        return true;
    }
    const std::string_view text = ObjectText(part, part.info, sorted);
    const size_t body = BodyStart(text, part.info);
    if (body == kNone || WalkText(text, body, [](size_t, size_t, uint64_t) {}) == kNone) return false;
    out.Plain(kInfo, text.substr(body));
    return true;
}

void WritePageTree(const std::vector<uint64_t>& kids, Writer& out) {
    std::string tree = "\n<<\n/Type /Pages\n/Kids\n[\n";
    for (size_t i = 0; i < kids.size(); ++i) {
        tree += std::to_string(kids[i]);
        tree += (i + 1) % 16 == 0 ? " 0 R\n" : " 0 R ";
    }
    tree += "\n]\n/Count " + std::to_string(kids.size()) + "\n>>\nendobj\n";
    out.Plain(kPageTree, tree);
}

}  // namespace

// Object numbers 1 to 3 are the joined file's own; the parts' follow.
struct PdfJoin::State {
    explicit State(const std::string& target) : out(target, next) {}
    uint64_t next = kPageTree + 1;
    Writer out;
    bool opened = false, failed = false;
    std::vector<std::vector<uint64_t>> pages;  // the new numbers of each part's pages
    std::vector<size_t> sorted;
    Pictures pictures;
};

PdfJoin::PdfJoin(const std::string& targetNative) : m(std::make_unique<State>(targetNative)) {}
PdfJoin::~PdfJoin() = default;

bool PdfJoin::Add(const std::string& partNative) {
    if (m->failed) return false;
    m->failed = true;  // until this part is in
    if (!m->opened) {
        if (!m->out.Open()) return false;
        m->opened = true;
        m->out.Put("%PDF-1.5\n%\xE2\xE3\xCF\xD3\n");
    }
    Part part;
    if (!LoadPart(partNative, part, m->sorted)) return false;
    const bool first = m->pages.empty();
    m->pages.emplace_back();
    if (first && !CopyInformation(part, m->sorted, m->out)) {
        SetLastError(ERROR_INVALID_DATA);
        return false;
    }
    if (first) m->out.Plain(kCatalog, "\n<<\n/Type /Catalog\n/Pages 3 0 R\n>>\nendobj\n");
    if (!CopyPart(part, m->sorted, m->next, m->out, m->pages.back(), m->pictures)) {
        SetLastError(ERROR_INVALID_DATA);
        return false;
    }
    m->failed = false;
    return true;
}

bool PdfJoin::Finish(const std::vector<PdfPageRun>& runs) {
    if (m->failed) return false;
    if (m->pages.empty()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    m->failed = true;  // a join finishes once
    // The pages in the runs' order; every page of every part exactly once.
    const std::vector<std::vector<uint64_t>>& pages = m->pages;
    std::vector<uint64_t> kids;
    std::vector<size_t> taken(pages.size(), 0);
    for (const PdfPageRun& run : runs) {
        if (run.part >= pages.size() || run.pages > pages[run.part].size() - taken[run.part]) {
            SetLastError(ERROR_INVALID_DATA);
            return false;
        }
        const auto from = pages[run.part].begin() + static_cast<std::ptrdiff_t>(taken[run.part]);
        kids.insert(kids.end(), from, from + static_cast<std::ptrdiff_t>(run.pages));
        taken[run.part] += run.pages;
    }
    for (size_t i = 0; i < pages.size(); ++i)
        if (taken[i] != pages[i].size()) {
            SetLastError(ERROR_INVALID_DATA);
            return false;
        }
    WritePageTree(kids, m->out);
    return m->out.Finish();
}

bool JoinPdfFiles(const std::vector<std::string>& partsNative, const std::vector<PdfPageRun>& runs,
                  const std::string& targetNative) {
    if (partsNative.empty()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    PdfJoin join(targetNative);
    for (const std::string& part : partsNative)
        if (!join.Add(part)) return false;
    return join.Finish(runs);
}

}  // namespace plat::gdi

// The registry tree and its text form. The layout is described byte for byte
// in docs/formats/registry.md; the parser accepts exactly what the writer
// produces plus blank lines, comments, CRLF line ends and blanks around '='.
#include "registry/regstore.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>

#include "plat/registry.h"
#include "plat/sjis.h"
#include "registry/regtext.h"

namespace plat::reg {

using regtext::EqualNoCase;
using regtext::FoldCase;

// --- tree -----------------------------------------------------------------------

Value* Key::FindValue(std::string_view valueName) {
    // Values are kept in a plain list in the order they were added, so this is a linear search
    // that ignores case.
    for (Value& v : values) {
        if (EqualNoCase(v.name, valueName)) return &v;
    }
    return nullptr;
}

const Value* Key::FindValue(std::string_view valueName) const {
    // The non-const search changes nothing, so casting the const away here is sound; the other
    // const overloads work the same way.
    return const_cast<Key*>(this)->FindValue(valueName);
}

Key* Key::FindSubkey(std::string_view keyName) {
    // Subkeys are stored under their folded name, so "View" and "VIEW" reach the same entry.
    auto it = subkeys.find(FoldCase(keyName));
    return it == subkeys.end() ? nullptr : it->second.get();
}

const Key* Key::FindSubkey(std::string_view keyName) const {
    return const_cast<Key*>(this)->FindSubkey(keyName);
}

// Returns the existing subkey or makes one. The spelling used first stays in name; a later call
// with other capitals finds the same key and does not rename it.
Key& Key::CreateSubkey(std::string_view keyName, bool* created) {
    // operator[] inserts a null pointer for a new name, and that null is what tells a new key from
    // an old one.
    auto& slot = subkeys[FoldCase(keyName)];
    if (created != nullptr) *created = slot == nullptr;
    if (slot == nullptr) {
        slot = std::make_unique<Key>();
        slot->name = std::string(keyName);
    }
    return *slot;
}

bool Key::RemoveValue(std::string_view valueName) {
    auto it = std::find_if(values.begin(), values.end(),
                           [&](const Value& v) { return EqualNoCase(v.name, valueName); });
    if (it == values.end()) return false;
    values.erase(it);
    return true;
}

bool Key::RemoveSubkey(std::string_view keyName) { return subkeys.erase(FoldCase(keyName)) > 0; }

// Stops at the first part that is missing. An empty path gives this key itself.
Key* Key::Find(const std::vector<std::string>& path) {
    Key* k = this;
    for (const std::string& part : path) {
        k = k->FindSubkey(part);
        if (k == nullptr) return nullptr;
    }
    return k;
}

const Key* Key::Find(const std::vector<std::string>& path) const {
    return const_cast<Key*>(this)->Find(path);
}

// --- writing --------------------------------------------------------------------

namespace {

constexpr std::string_view kHeader = "QIVREG 1";

void AppendHexBytes(std::string& out, std::string_view data) {
    char buf[4];
    for (size_t i = 0; i < data.size(); ++i) {
        std::snprintf(buf, sizeof(buf), i == 0 ? "%02x" : " %02x", static_cast<unsigned char>(data[i]));
        out += buf;
    }
}

void AppendQuoted(std::string& out, std::string_view sjis) {
    out += '"';
    out += regtext::EscapeText(sjis);
    out += '"';
}

// A text value in its usual shape: one terminating NUL and none inside.
bool IsPlainText(std::string_view data) {
    // The first NUL must also be the last byte. Text with a NUL inside, or with none at the end,
    // would not survive the quoted form and is written as hex.
    return !data.empty() && data.back() == '\0' && data.find('\0') == data.size() - 1;
}

// The strings of a list value in its usual shape (non-empty strings, each
// ended by NUL, then one more NUL; the empty list is one NUL).
bool SplitMulti(std::string_view data, std::vector<std::string_view>& parts) {
    parts.clear();
    if (data.empty() || data.back() != '\0') return false;
    // A single NUL is the empty list and is written as "multi:" with nothing after it.
    if (data.size() == 1) return true;
    if (data.size() < 3 || data[data.size() - 2] != '\0') return false;
    // Drops the closing NUL. The five bytes a, NUL, b, NUL, NUL leave a body of four, which splits
    // into "a" and "b"; the body ends in NUL, so the search below finds one for each string.
    std::string_view body = data.substr(0, data.size() - 1);
    size_t start = 0;
    while (start < body.size()) {
        size_t nul = body.find('\0', start);
        // An empty string in the list would look like its end, so such data goes to the hex form.
        if (nul == start) return false;
        parts.push_back(body.substr(start, nul - start));
        start = nul + 1;
    }
    return true;
}

// Picks the readable form only if the parser will rebuild exactly the same bytes from it. Data
// that does not fit its type, such as a REG_DWORD of 3 bytes, falls through to the hex form, which
// records the type number.
void AppendData(std::string& out, const Value& v) {
    std::vector<std::string_view> parts;
    if ((v.type == REG_SZ || v.type == REG_EXPAND_SZ) && IsPlainText(v.data)) {
        out += v.type == REG_SZ ? "sz:" : "expand:";
        AppendQuoted(out, std::string_view(v.data).substr(0, v.data.size() - 1));
    } else if (v.type == REG_DWORD && v.data.size() == 4) {
        DWORD d = 0;
        // The lowest byte is stored first, so the loop starts from the last one: 2A 00 00 00
        // becomes dword:0000002a.
        for (int i = 3; i >= 0; --i) d = (d << 8) | static_cast<unsigned char>(v.data[i]);
        char buf[16];
        std::snprintf(buf, sizeof(buf), "dword:%08x", static_cast<unsigned>(d));
        out += buf;
    } else if (v.type == REG_MULTI_SZ && SplitMulti(v.data, parts)) {
        out += "multi:";
        for (size_t i = 0; i < parts.size(); ++i) {
            if (i > 0) out += ',';
            AppendQuoted(out, parts[i]);
        }
    } else if (v.type == REG_BINARY) {
        out += "binary:";
        AppendHexBytes(out, v.data);
    } else {
        out += "hex(" + std::to_string(v.type) + "):";
        AppendHexBytes(out, v.data);
    }
}

void AppendKey(std::string& out, const Key& key, std::string& path, bool isRoot) {
    // A key that has subkeys but no values gets no line of its own, because the paths of its
    // subkeys create it on reading. An empty key without subkeys needs the line or it would be
    // lost. The root has no line; its values come before the first bracket.
    if (!isRoot && (!key.values.empty() || key.subkeys.empty())) {
        out += '[';
        out += path;
        out += "]\n";
    }
    for (const Value& v : key.values) {
        AppendQuoted(out, v.name);
        out += '=';
        AppendData(out, v);
        out += '\n';
    }
    for (const auto& [folded, sub] : key.subkeys) {
        size_t mark = path.size();
        if (!isRoot) path += '\\';
        path += regtext::EscapeText(sub->name);
        AppendKey(out, *sub, path, false);
        // path is one buffer shared by the whole recursion, so it is cut back before the next
        // sibling is added.
        path.resize(mark);
    }
}

}  // namespace

std::string Serialize(const Key& root) {
    std::string out(kHeader);
    out += '\n';
    std::string path;
    AppendKey(out, root, path, true);
    return out;
}

// --- reading --------------------------------------------------------------------

namespace {

std::string_view TrimBlanks(std::string_view s) {
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads one quoted text at s[pos]; pos moves past the closing quote.
bool ReadQuoted(std::string_view s, size_t& pos, std::string& out) {
    if (pos >= s.size() || s[pos] != '"') return false;
    // The next quote character closes the text whatever stands before it, so a quote inside the
    // text must be written as an escape that contains none.
    size_t close = s.find('"', pos + 1);
    if (close == std::string_view::npos) return false;
    if (!regtext::UnescapeText(s.substr(pos + 1, close - pos - 1), out)) return false;
    pos = close + 1;
    return true;
}

bool ReadHexBytes(std::string_view s, std::string& out) {
    out.clear();
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] == ' ') {
            ++i;
            continue;
        }
        if (i + 1 >= s.size()) return false;
        int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
        if (hi < 0 || lo < 0) return false;
        // Bytes must be set apart by blanks: "0a ff" is read as two bytes, while "0aff" is
        // refused.
        if (i + 2 < s.size() && s[i + 2] != ' ') return false;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return true;
}

// Takes one to eight hex digits with an optional 0x and stores the number lowest byte first: "2a"
// gives 2A 00 00 00.
bool ReadDword(std::string_view s, std::string& out) {
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) s.remove_prefix(2);
    if (s.empty() || s.size() > 8) return false;
    DWORD d = 0;
    for (char c : s) {
        int h = HexDigit(c);
        if (h < 0) return false;
        d = (d << 4) | static_cast<DWORD>(h);
    }
    out.assign(4, '\0');
    for (int i = 0; i < 4; ++i) out[i] = static_cast<char>((d >> (8 * i)) & 0xFF);
    return true;
}

bool ReadType(std::string_view tag, DWORD& type) {
    if (tag == "sz")
        type = REG_SZ;
    else if (tag == "expand")
        type = REG_EXPAND_SZ;
    else if (tag == "multi")
        type = REG_MULTI_SZ;
    else if (tag == "dword")
        type = REG_DWORD;
    else if (tag == "binary")
        type = REG_BINARY;
    else if (tag.size() > 5 && tag.substr(0, 4) == "hex(" && tag.back() == ')') {
        std::string_view num = tag.substr(4, tag.size() - 5);
        // Ten digits are enough for the largest 32-bit number and cannot overflow the 64-bit sum,
        // so the range check below is exact: 4294967295 passes and 4294967296 does not.
        if (num.empty() || num.size() > 10) return false;
        unsigned long long n = 0;
        for (char c : num) {
            if (c < '0' || c > '9') return false;
            n = n * 10 + static_cast<unsigned>(c - '0');
        }
        if (n > 0xFFFFFFFFull) return false;
        type = static_cast<DWORD>(n);
    } else {
        return false;
    }
    return true;
}

bool ReadData(std::string_view tag, std::string_view s, Value& v) {
    if (!ReadType(tag, v.type)) return false;
    if (tag == "sz" || tag == "expand") {
        size_t pos = 0;
        // Anything after the closing quote makes the line unreadable instead of being dropped
        // silently.
        if (!ReadQuoted(s, pos, v.data) || pos != s.size()) return false;
        v.data += '\0';
        return true;
    }
    if (tag == "multi") {
        v.data.clear();
        size_t pos = 0;
        std::string part;
        while (pos < s.size()) {
            // Parts are never empty, so non-empty data means that at least one came before and a
            // comma is due. A comma with nothing after it is refused.
            if (!v.data.empty()) {
                if (s[pos] != ',') return false;
                pos = s.find_first_not_of(' ', pos + 1);
                if (pos == std::string_view::npos) return false;
            }
            if (!ReadQuoted(s, pos, part) || part.empty()) return false;
            v.data += part;
            v.data += '\0';
            while (pos < s.size() && s[pos] == ' ') ++pos;
        }
        // Adds the NUL that ends the list, so "a","b" becomes a, NUL, b, NUL, NUL, and a line with
        // no strings becomes one NUL.
        v.data += '\0';
        return true;
    }
    if (tag == "dword") return ReadDword(s, v.data);
    return ReadHexBytes(s, v.data);
}

// "[path]" with the path's parts escaped; the last ']' closes it.
bool ReadKeyLine(std::string_view line, std::vector<std::string>& path) {
    path.clear();
    size_t close = line.rfind(']');
    if (close == std::string_view::npos || close != line.size() - 1) return false;
    std::string_view inner = line.substr(1, close - 1);
    // Empty brackets name the root itself.
    if (inner.empty()) return true;
    size_t start = 0;
    for (;;) {
        // The path is split before its parts are unescaped, so a plain backslash is always a
        // separator.
        size_t sep = inner.find('\\', start);
        std::string_view part =
            inner.substr(start, sep == std::string_view::npos ? inner.size() - start : sep - start);
        std::string name;
        if (part.empty() || !regtext::UnescapeText(part, name)) return false;
        // A name that holds a backslash after unescaping could not be told from two levels. The
        // search goes by Shift-JIS characters because the second byte of a double-byte character
        // may have the same code as a backslash.
        if (sjis::FindChar(name, '\\') != sjis::npos) return false;
        path.push_back(std::move(name));
        if (sep == std::string_view::npos) return true;
        start = sep + 1;
    }
}

bool ReadValueLine(std::string_view line, Value& v) {
    size_t pos = 0;
    if (!ReadQuoted(line, pos, v.name)) return false;
    std::string_view rest = TrimBlanks(line.substr(pos));
    if (rest.empty() || rest[0] != '=') return false;
    rest = TrimBlanks(rest.substr(1));
    // The first colon ends the type tag; later ones, as in a quoted drive path, belong to the
    // data.
    size_t colon = rest.find(':');
    if (colon == std::string_view::npos) return false;
    return ReadData(rest.substr(0, colon), TrimBlanks(rest.substr(colon + 1)), v);
}

// The values of each key read so far, by folded name: a file holds many
// values in one key, and a search of the key for every line made reading a
// file take time that grew with the square of its values.
using ValueIndex = std::unordered_map<const Key*, std::unordered_map<std::string, size_t>>;

// Adds a value, or replaces type and data if the key already has that name, so the last of several
// duplicates wins while the first one's place and spelling stay. The index holds positions in
// key.values, which stay right because parsing only appends.
void StoreValue(Key& key, Value&& v, ValueIndex& index) {
    auto [at, added] = index[&key].try_emplace(FoldCase(v.name), key.values.size());
    if (added) {
        key.values.push_back(std::move(v));
    } else {
        Value& old = key.values[at->second];
        old.type = v.type;
        old.data = std::move(v.data);
    }
}

}  // namespace

// Reads as much as it can: an unreadable line is counted and skipped, and the rest still ends up
// in the tree. Nothing makes it return null, and an empty text gives an empty root.
std::unique_ptr<Key> Parse(std::string_view text, ParseReport& report) {
    report = ParseReport();
    auto root = std::make_unique<Key>();
    // Drops the UTF-8 byte order mark that some editors put in front, which would hide the format
    // line.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    Key* current = root.get();
    ValueIndex index;
    int lineNo = 0;
    auto bad = [&]() {
        if (report.badLines++ == 0) report.firstBadLine = lineNo;
    };
    size_t start = 0;
    while (start < text.size()) {
        size_t nl = text.find('\n', start);
        std::string_view raw =
            text.substr(start, nl == std::string_view::npos ? text.size() - start : nl - start);
        start = nl == std::string_view::npos ? text.size() : nl + 1;
        ++lineNo;
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        std::string_view line = TrimBlanks(raw);
        if (lineNo == 1) {
            if (line == kHeader) continue;
            // The first line is then handled like any other, so a file without the format line
            // does not lose a value or key that stands there.
            report.missingHeader = true;
        }
        if (line.empty() || line[0] == '#' || line[0] == ';') continue;
        if (line[0] == '[') {
            std::vector<std::string> path;
            if (!ReadKeyLine(line, path)) {
                bad();
                current = nullptr;  // its values must not land in another key
                continue;
            }
            current = root.get();
            // Each part is created if it is missing, so a key needs no line for its parents, and a
            // path that appears twice continues the same key.
            for (const std::string& part : path) current = &current->CreateSubkey(part);
            continue;
        }
        Value v;
        // After a bad key line current is null, and each line that would hold a value is counted
        // as bad until the next readable key line.
        if (current == nullptr || line[0] != '"' || !ReadValueLine(line, v)) {
            bad();
            continue;
        }
        StoreValue(*current, std::move(v), index);
    }
    return root;
}

}  // namespace plat::reg

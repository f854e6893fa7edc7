// Profile files (INI) over real files of Shift-JIS bytes.
//
// A file is held as its lines; each line keeps its exact bytes, so a rewrite
// changes only the lines a call touches. Names are matched without regard to
// the case of single-byte letters. When a section or key appears twice, the
// first one is read and changed, and a deletion removes every copy so that
// none shows up afterwards.
#include "plat/inifile.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <functional>

#include "plat/sjis.h"
#include "registry/filestore.h"
#include "registry/regtext.h"

namespace plat::ini {
namespace {

// The system's own profile; also the file of a call that names none.
constexpr const char* kSystemProfile = "win.ini";

struct Line {
    enum Kind { Other, Blank, Comment, Section, Entry };
    std::string text;  // the bytes of the line without '\n' ('\r' kept)
    Kind kind = Other;
    std::string name;   // section or key name, trimmed
    std::string value;  // entry value, trimmed (quotes kept)
};

struct File {
    std::vector<Line> lines;
    bool crlf = true;             // line end of lines we add
    bool endsWithNewline = true;  // whether the last line has its '\n'
};

// Blanks around names and values; a stray CR counts as one, so that the line
// end a rewrite adds to the last line never changes its value.
std::string_view Trim(std::string_view s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

void Classify(Line& line, bool first) {
    std::string_view t = line.text;
    if (!t.empty() && t.back() == '\r') t.remove_suffix(1);
    if (first && t.substr(0, 3) == "\xEF\xBB\xBF") t.remove_prefix(3);
    t = Trim(t);
    line.name.clear();
    line.value.clear();
    if (t.empty()) {
        line.kind = Line::Blank;
    } else if (t[0] == ';') {
        line.kind = Line::Comment;
    } else if (t[0] == '[') {
        std::string_view inner = t.substr(1);
        size_t close = sjis::FindChar(inner, ']');
        if (close != sjis::npos) inner = inner.substr(0, close);
        line.kind = Line::Section;
        line.name = std::string(Trim(inner));
    } else {
        size_t eq = sjis::FindChar(t, '=');
        std::string_view key = eq == sjis::npos ? std::string_view() : Trim(t.substr(0, eq));
        if (key.empty()) {
            line.kind = Line::Other;
        } else {
            line.kind = Line::Entry;
            line.name = std::string(key);
            line.value = std::string(Trim(t.substr(eq + 1)));
        }
    }
}

File Parse(std::string_view data) {
    File f;
    f.endsWithNewline = data.empty() || data.back() == '\n';
    size_t firstNl = data.find('\n');
    if (firstNl != std::string_view::npos) f.crlf = firstNl > 0 && data[firstNl - 1] == '\r';
    size_t start = 0;
    while (start < data.size()) {
        size_t nl = data.find('\n', start);
        size_t end = nl == std::string_view::npos ? data.size() : nl;
        Line line;
        line.text = std::string(data.substr(start, end - start));
        Classify(line, f.lines.empty());
        f.lines.push_back(std::move(line));
        start = end + 1;
    }
    return f;
}

std::string Serialize(const File& f) {
    std::string out;
    for (size_t i = 0; i < f.lines.size(); ++i) {
        out += f.lines[i].text;
        if (i + 1 < f.lines.size() || f.endsWithNewline) out += '\n';
    }
    return out;
}

Line MakeLine(const File& f, std::string text) {
    Line line;
    line.text = std::move(text);
    if (f.crlf) line.text += '\r';
    Classify(line, false);
    return line;
}

// Index of the first line of the first section of that name, or npos.
size_t FindSection(const File& f, std::string_view section, size_t from = 0) {
    for (size_t i = from; i < f.lines.size(); ++i) {
        if (f.lines[i].kind == Line::Section && regtext::EqualNoCase(f.lines[i].name, section)) return i;
    }
    return std::string::npos;
}

// One past the last line of the section whose header is at `header`.
size_t SectionEnd(const File& f, size_t header) {
    size_t i = header + 1;
    while (i < f.lines.size() && f.lines[i].kind != Line::Section) ++i;
    return i;
}

const Line* FindEntry(const File& f, std::string_view section, std::string_view key) {
    size_t header = FindSection(f, section);
    if (header == std::string::npos) return nullptr;
    for (size_t i = header + 1, end = SectionEnd(f, header); i < end; ++i) {
        if (f.lines[i].kind == Line::Entry && regtext::EqualNoCase(f.lines[i].name, key)) return &f.lines[i];
    }
    return nullptr;
}

// Names in order of first appearance, each once.
void AddUnique(std::vector<std::string>& names, const std::string& name) {
    for (const std::string& n : names) {
        if (regtext::EqualNoCase(n, name)) return;
    }
    names.push_back(name);
}

std::vector<std::string> SectionNames(const File& f) {
    std::vector<std::string> names;
    for (const Line& l : f.lines) {
        if (l.kind == Line::Section) AddUnique(names, l.name);
    }
    return names;
}

// The keys of a section as the file holds them: a key written twice is
// listed twice, so that a reader can refuse the repeat.
std::vector<std::string> KeyNames(const File& f, std::string_view section) {
    std::vector<std::string> names;
    size_t header = FindSection(f, section);
    if (header == std::string::npos) return names;
    for (size_t i = header + 1, end = SectionEnd(f, header); i < end; ++i) {
        if (f.lines[i].kind == Line::Entry) names.push_back(f.lines[i].name);
    }
    return names;
}

std::vector<std::string> SectionEntries(const File& f, std::string_view section) {
    std::vector<std::string> entries;
    size_t header = FindSection(f, section);
    if (header == std::string::npos) return entries;
    for (size_t i = header + 1, end = SectionEnd(f, header); i < end; ++i) {
        if (f.lines[i].kind == Line::Entry) entries.push_back(f.lines[i].name + "=" + f.lines[i].value);
    }
    return entries;
}

// A value as the caller gets it: enclosing matching quotes removed.
std::string Unquote(const std::string& value) {
    if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0])
        return value.substr(1, value.size() - 2);
    return value;
}

// --- changes ----------------------------------------------------------------------

void EnsureLastLineEnded(File& f) {
    if (!f.endsWithNewline && !f.lines.empty() && f.crlf) f.lines.back().text += '\r';
    f.endsWithNewline = true;
}

bool SetEntry(File& f, const std::string& section, const std::string& key, const std::string& value) {
    size_t header = FindSection(f, section);
    if (header == std::string::npos) {
        EnsureLastLineEnded(f);
        f.lines.push_back(MakeLine(f, "[" + section + "]"));
        f.lines.push_back(MakeLine(f, key + "=" + value));
        return true;
    }
    size_t end = SectionEnd(f, header);
    size_t insertAt = header + 1;
    for (size_t i = header + 1; i < end; ++i) {
        Line& l = f.lines[i];
        if (l.kind != Line::Entry) continue;
        insertAt = i + 1;
        if (!regtext::EqualNoCase(l.name, key)) continue;
        std::string text = l.name + "=" + value;
        if (!l.text.empty() && l.text.back() == '\r') text += '\r';
        if (text == l.text) return false;
        l.text = std::move(text);
        Classify(l, i == 0);
        return true;
    }
    if (insertAt == f.lines.size()) EnsureLastLineEnded(f);
    f.lines.insert(f.lines.begin() + static_cast<long>(insertAt), MakeLine(f, key + "=" + value));
    return true;
}

bool DeleteEntry(File& f, const std::string& section, const std::string& key) {
    bool changed = false;
    for (size_t header = FindSection(f, section); header != std::string::npos;
         header = FindSection(f, section, header + 1)) {
        for (size_t i = SectionEnd(f, header); i-- > header + 1;) {
            if (f.lines[i].kind == Line::Entry && regtext::EqualNoCase(f.lines[i].name, key)) {
                f.lines.erase(f.lines.begin() + static_cast<long>(i));
                changed = true;
            }
        }
    }
    return changed;
}

bool DeleteSection(File& f, const std::string& section) {
    bool changed = false;
    for (size_t header = FindSection(f, section); header != std::string::npos;
         header = FindSection(f, section, header)) {
        f.lines.erase(f.lines.begin() + static_cast<long>(header),
                      f.lines.begin() + static_cast<long>(SectionEnd(f, header)));
        changed = true;
    }
    return changed;
}

bool ReplaceSection(File& f, const std::string& section, const std::vector<std::string>& entries) {
    std::string before = Serialize(f);
    size_t header = FindSection(f, section);
    if (header == std::string::npos) {
        EnsureLastLineEnded(f);
        f.lines.push_back(MakeLine(f, "[" + section + "]"));
        header = f.lines.size() - 1;
    }
    for (size_t h = header; h != std::string::npos; h = FindSection(f, section, h + 1)) {
        for (size_t i = SectionEnd(f, h); i-- > h + 1;) {
            if (f.lines[i].kind == Line::Entry || f.lines[i].kind == Line::Other)
                f.lines.erase(f.lines.begin() + static_cast<long>(i));
        }
    }
    if (header + 1 == f.lines.size()) EnsureLastLineEnded(f);
    std::vector<Line> added;
    for (const std::string& e : entries) added.push_back(MakeLine(f, e));
    f.lines.insert(f.lines.begin() + static_cast<long>(header + 1), added.begin(), added.end());
    return Serialize(f) != before;
}

// --- names the caller hands in ------------------------------------------------------

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

bool ValidSection(std::string_view s) { return !HasLineBreak(s) && sjis::FindChar(s, ']') == sjis::npos; }

bool ValidKey(std::string_view k) {
    return !k.empty() && !HasLineBreak(k) && k[0] != '[' && k[0] != ';' &&
           sjis::FindChar(k, '=') == sjis::npos;
}

// --- file access ------------------------------------------------------------------

// Reads and parses a profile file; a missing file reads as empty.
bool Load(LPCSTR fileName, File& f) {
    if (fileName == nullptr) fileName = kSystemProfile;
    std::string path;
    if (!filestore::ProfilePath(fileName, path)) {
        SetLastError(ERROR_INVALID_NAME);
        f = File();
        return false;
    }
    std::string data;
    bool exists = false;
    int err = filestore::ReadFile(path, data, exists);
    if (err != 0) {
        SetLastError(ErrorFromErrno(err));
        f = File();
        return false;
    }
    if (!exists) SetLastError(ERROR_FILE_NOT_FOUND);
    f = Parse(data);
    return exists;
}

BOOL Update(LPCSTR fileName, const std::function<bool(File&)>& change) {
    if (fileName == nullptr) fileName = kSystemProfile;
    std::string path;
    if (!filestore::ProfilePath(fileName, path)) {
        SetLastError(ERROR_INVALID_NAME);
        return FALSE;
    }
    filestore::UpdateOptions options;
    options.createFolders = fileName[0] != '/' && fileName[0] != '\\';
    int err = filestore::UpdateFile(
        path,
        [&](std::string& content, bool, const filestore::FileStamp&) {
            File f = Parse(content);
            if (!change(f)) return false;
            content = Serialize(f);
            return true;
        },
        options);
    if (err != 0) {
        SetLastError(ErrorFromErrno(err));
        return FALSE;
    }
    return TRUE;
}

// --- buffers ------------------------------------------------------------------------

// Copies a list of names: each with its NUL, then one more NUL. When it does
// not fit, the list is cut (never inside a double-byte character) and ended
// with two NULs, and the result is nSize - 2.
DWORD CopyList(const std::vector<std::string>& names, LPSTR buffer, DWORD nSize) {
    std::string all;
    for (const std::string& n : names) {
        all += n;
        all += '\0';
    }
    if (nSize == 1) {
        buffer[0] = '\0';
        return 0;
    }
    if (all.size() + 1 <= nSize) {
        std::memcpy(buffer, all.data(), all.size());
        buffer[all.size()] = '\0';
        if (all.empty()) buffer[1] = '\0';
        return static_cast<DWORD>(all.size());
    }
    // A NUL is never part of a double-byte character, so one cut over the
    // whole list keeps the last name on a character boundary.
    size_t keep = sjis::CutLength(all, nSize - 2);
    std::memcpy(buffer, all.data(), keep);
    std::memset(buffer + keep, 0, nSize - keep);
    return nSize - 2;
}

// Copies one text; when it does not fit it is cut to nSize - 1 bytes (one
// less rather than split a double-byte character) and the result is nSize - 1.
DWORD CopyText(std::string_view text, LPSTR buffer, DWORD nSize) {
    if (text.size() < nSize) {
        if (!text.empty()) std::memcpy(buffer, text.data(), text.size());
        buffer[text.size()] = '\0';
        return static_cast<DWORD>(text.size());
    }
    size_t keep = sjis::CutLength(text, nSize - 1);
    std::memcpy(buffer, text.data(), keep);
    std::memset(buffer + keep, 0, nSize - keep);
    return nSize - 1;
}

std::string Trimmed(LPCSTR s) { return s == nullptr ? std::string() : std::string(Trim(s)); }

}  // namespace
}  // namespace plat::ini

using namespace plat::ini;

DWORD GetPrivateProfileString(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpDefault, LPSTR lpReturnedString,
                              DWORD nSize, LPCSTR lpFileName) {
    if (lpReturnedString == nullptr || nSize == 0) return 0;
    File f;
    Load(lpFileName, f);
    if (lpAppName == nullptr) return CopyList(SectionNames(f), lpReturnedString, nSize);
    std::string section = Trimmed(lpAppName);
    if (lpKeyName == nullptr) return CopyList(KeyNames(f, section), lpReturnedString, nSize);
    if (const Line* entry = FindEntry(f, section, Trimmed(lpKeyName)))
        return CopyText(Unquote(entry->value), lpReturnedString, nSize);
    std::string_view def = lpDefault == nullptr ? "" : lpDefault;
    size_t end = def.find_last_not_of(' ');
    def = end == std::string_view::npos ? std::string_view() : def.substr(0, end + 1);
    return CopyText(def, lpReturnedString, nSize);
}

bool plat::ReadProfileValue(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpFileName, std::string& value) {
    value.clear();
    if (lpAppName == nullptr || lpKeyName == nullptr) return false;
    File f;
    if (!Load(lpFileName, f)) return false;
    const Line* entry = FindEntry(f, Trimmed(lpAppName), Trimmed(lpKeyName));
    if (entry == nullptr) return false;
    value = Unquote(entry->value);
    return true;
}

UINT GetPrivateProfileInt(LPCSTR lpAppName, LPCSTR lpKeyName, INT nDefault, LPCSTR lpFileName) {
    std::string value;
    if (!plat::ReadProfileValue(lpAppName, lpKeyName, lpFileName, value) || value.empty())
        return static_cast<UINT>(nDefault);
    size_t i = 0;
    bool negative = false;
    if (value[i] == '-' || value[i] == '+') negative = value[i++] == '-';
    long long n = 0;
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i) {
        n = n * 10 + (value[i] - '0');
        if (n > static_cast<long long>(INT_MAX) + 1) n = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) n = -n;
    if (n > INT_MAX) n = INT_MAX;
    return static_cast<UINT>(static_cast<int>(n));
}

DWORD GetPrivateProfileSection(LPCSTR lpAppName, LPSTR lpReturnedString, DWORD nSize, LPCSTR lpFileName) {
    if (lpReturnedString == nullptr || nSize == 0) return 0;
    File f;
    Load(lpFileName, f);
    return CopyList(SectionEntries(f, Trimmed(lpAppName)), lpReturnedString, nSize);
}

DWORD GetPrivateProfileSectionNames(LPSTR lpszReturnBuffer, DWORD nSize, LPCSTR lpFileName) {
    return GetPrivateProfileString(nullptr, nullptr, nullptr, lpszReturnBuffer, nSize, lpFileName);
}

BOOL WritePrivateProfileString(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpString, LPCSTR lpFileName) {
    if (lpAppName == nullptr && lpKeyName == nullptr && lpString == nullptr)
        return TRUE;  // nothing is cached
    std::string section = Trimmed(lpAppName);
    std::string key = Trimmed(lpKeyName);
    if (lpAppName == nullptr || !ValidSection(section) || (lpKeyName != nullptr && !ValidKey(key)) ||
        (lpString != nullptr && HasLineBreak(lpString))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (lpKeyName == nullptr) return Update(lpFileName, [&](File& f) { return DeleteSection(f, section); });
    if (lpString == nullptr) return Update(lpFileName, [&](File& f) { return DeleteEntry(f, section, key); });
    std::string value = lpString;
    return Update(lpFileName, [&](File& f) { return SetEntry(f, section, key, value); });
}

BOOL WritePrivateProfileSection(LPCSTR lpAppName, LPCSTR lpString, LPCSTR lpFileName) {
    std::string section = Trimmed(lpAppName);
    if (lpAppName == nullptr || !ValidSection(section)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (lpString == nullptr) return Update(lpFileName, [&](File& f) { return DeleteSection(f, section); });
    std::vector<std::string> entries;
    for (const char* p = lpString; *p != '\0'; p += std::strlen(p) + 1) {
        if (HasLineBreak(p)) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
        entries.emplace_back(p);
    }
    return Update(lpFileName, [&](File& f) { return ReplaceSection(f, section, entries); });
}

DWORD GetProfileString(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpDefault, LPSTR lpReturnedString,
                       DWORD nSize) {
    return GetPrivateProfileString(lpAppName, lpKeyName, lpDefault, lpReturnedString, nSize, kSystemProfile);
}

UINT GetProfileInt(LPCSTR lpAppName, LPCSTR lpKeyName, INT nDefault) {
    return GetPrivateProfileInt(lpAppName, lpKeyName, nDefault, kSystemProfile);
}

BOOL WriteProfileString(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpString) {
    return WritePrivateProfileString(lpAppName, lpKeyName, lpString, kSystemProfile);
}

std::string plat::SettingsFolder() { return plat::filestore::SettingsFolder(); }
std::string plat::DataFolder() { return plat::filestore::DataFolder(); }

// The drop-in's line editor: finds the PATH assignments of a shell file and
// adds or removes one whole ":"-separated entry in them.
#include <cctype>
#include <string_view>
#include <vector>

#include "qivstartup.h"

namespace qivstartup {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Where the value of a PATH line lies; found false for any other line.
struct PathValue {
    bool found = false;
    size_t begin = 0;
    size_t end = 0;
};

PathValue FindPathValue(std::string_view line)
{
    PathValue v;
    size_t i = 0;
    while (i < line.size() && IsBlank(line[i])) ++i;
    std::string_view rest = line.substr(i);
    if (rest.starts_with("export") && rest.size() > 6 && IsBlank(rest[6])) {
        i += 6;
        while (i < line.size() && IsBlank(line[i])) ++i;
        rest = line.substr(i);
    }
    if (!rest.starts_with("PATH=")) return v;
    v.found = true;
    v.begin = i + 5;
    char quote = 0;
    size_t j = v.begin;
    for (; j < line.size(); ++j) {
        char c = line[j];
        if (quote != 0) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (IsBlank(c) || c == ';') {
            break;
        }
    }
    v.end = j;
    return v;
}

std::vector<std::string> SplitEntries(std::string_view value)
{
    std::vector<std::string> entries;
    size_t start = 0;
    for (;;) {
        size_t colon = value.find(':', start);
        entries.emplace_back(value.substr(start, colon == std::string_view::npos ? colon : colon - start));
        if (colon == std::string_view::npos) return entries;
        start = colon + 1;
    }
}

std::string JoinEntries(const std::vector<std::string>& entries)
{
    std::string value;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i != 0) value += ':';
        value += entries[i];
    }
    return value;
}

std::string Unquoted(std::string_view text)
{
    std::string out;
    for (char c : text) {
        if (c != '"' && c != '\'') out += c;
    }
    return out;
}

std::string QuotesOf(std::string_view text)
{
    std::string out;
    for (char c : text) {
        if (c == '"' || c == '\'') out += c;
    }
    return out;
}

bool HasEntry(std::string_view value, const std::string& folder)
{
    for (const std::string& entry : SplitEntries(value)) {
        if (Unquoted(entry) == folder) return true;
    }
    return false;
}

// The text cut into lines, each with its line end.
std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        size_t nl = text.find('\n');
        size_t len = nl == std::string_view::npos ? text.size() : nl + 1;
        lines.push_back(text.substr(0, len));
        text.remove_prefix(len);
    }
    return lines;
}

std::string_view Body(std::string_view line) { return line.ends_with('\n') ? line.substr(0, line.size() - 1) : line; }

// True when the shell reads the folder as one plain word outside quotes.
bool IsBareWord(const std::string& folder)
{
    for (unsigned char c : folder) {
        if (!std::isalnum(c) && std::string_view("/._-+@%,=~").find(char(c)) == std::string_view::npos)
            return false;
    }
    return true;
}

// The value with the folder as its first entry: inside an opening quote, or,
// in a bare value, quoted itself unless it is a plain word.
std::string Prepend(std::string_view value, const std::string& folder)
{
    if (value.starts_with('"') || value.starts_with('\'')) {
        char quote = value[0];
        std::string_view inner = value.substr(1);
        // An empty quoted value gets the folder alone: a ":" before nothing
        // would add the current folder to PATH.
        if (inner.empty() || inner == std::string_view(&quote, 1)) return quote + folder + quote;
        return quote + folder + ":" + std::string(inner);
    }
    std::string entry = IsBareWord(folder) ? folder : "\"" + folder + "\"";
    return value.empty() ? entry : entry + ":" + std::string(value);
}

// The value without the folder's entries. The quotes a removed entry carried
// stay with a neighbour, so that the line keeps its quoting.
std::string Without(std::string_view value, const std::string& folder)
{
    std::vector<std::string> kept;
    std::string pending;  // quotes of removed entries, for the next kept entry
    for (const std::string& entry : SplitEntries(value)) {
        if (Unquoted(entry) == folder) {
            pending += QuotesOf(entry);
            continue;
        }
        kept.push_back(pending + entry);
        pending.clear();
    }
    if (kept.empty()) return pending;
    kept.back() += pending;
    return JoinEntries(kept);
}

}  // namespace

bool IsValidFolder(const std::string& folder)
{
    if (folder.empty() || folder[0] != '/') return false;
    return folder.find_first_of(":\"'$`\\\n\r") == std::string::npos;
}

std::string AddPathEntry(const std::string& text, const std::string& folder)
{
    std::vector<std::string_view> lines = Lines(text);
    size_t last = lines.size();
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string_view body = Body(lines[i]);
        PathValue v = FindPathValue(body);
        if (!v.found) continue;
        if (HasEntry(body.substr(v.begin, v.end - v.begin), folder)) return text;
        last = i;
    }
    if (last == lines.size()) {
        std::string out = text;
        if (!out.empty() && out.back() != '\n') out += '\n';
        return out + "PATH=\"" + folder + ":$PATH\"\n";
    }
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i != last) {
            out += lines[i];
            continue;
        }
        std::string_view line = lines[i];
        PathValue v = FindPathValue(Body(line));
        out += line.substr(0, v.begin);
        out += Prepend(line.substr(v.begin, v.end - v.begin), folder);
        out += line.substr(v.end);
    }
    return out;
}

std::string RemovePathEntry(const std::string& text, const std::string& folder)
{
    std::string out;
    for (std::string_view line : Lines(text)) {
        std::string_view body = Body(line);
        PathValue v = FindPathValue(body);
        if (!v.found) {
            out += line;
            continue;
        }
        std::string value = Without(body.substr(v.begin, v.end - v.begin), folder);
        std::string bare = Unquoted(value);
        if (bare.empty() || bare == "$PATH" || bare == "${PATH}") continue;
        out += line.substr(0, v.begin);
        out += value;
        out += line.substr(v.end);
    }
    return out;
}

}  // namespace qivstartup

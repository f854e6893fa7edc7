/*
 * Turns a queue's strings text into a map from key to text, one line at a time. For each line the
 * parser has Quoted read the key and then the value, handing one cursor from the first read to the
 * second, so the value is sought past the equals sign. A line that breaks the form is dropped and
 * the next is read.
 */
#include "cupsstrings.h"

namespace plat::gdi::cups {
namespace {

constexpr size_t kMaxEntries = 4096;
constexpr size_t kMaxText = 1024;

// One quoted text at `at` (which it moves past the closing quote): false
// when there is none or it is too long.
bool Quoted(std::string_view line, size_t& at, std::string& out) {
    out.clear();
    at = line.find('"', at);
    if (at == std::string_view::npos) return false;
    for (++at; at < line.size(); ++at) {
        char c = line[at];
        if (c == '"') {
            ++at;
            return true;
        }
        if (c == '\\' && at + 1 < line.size()) c = line[++at];
        if (out.size() >= kMaxText) return false;
        out += c;
    }
    return false;
}

}  // namespace

std::map<std::string, std::string> ParseQueueStrings(std::string_view text) {
    std::map<std::string, std::string> out;
    while (!text.empty() && out.size() < kMaxEntries) {
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        size_t at = 0;
        std::string key, value;
        if (line.empty() || line[0] != '"' || !Quoted(line, at, key) || key.empty()) continue;
        const size_t eq = line.find_first_not_of(" \t", at);
        if (eq == std::string_view::npos || line[eq] != '=') continue;
        at = eq + 1;
        // A key that comes twice keeps its last text; what follows the closing quote is not looked
        // at.
        if (Quoted(line, at, value)) out[key] = value;
    }
    return out;
}

}  // namespace plat::gdi::cups

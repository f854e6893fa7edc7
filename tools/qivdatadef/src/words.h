// The words of a print script's lines, as the editor takes them apart.
#pragma once

#include <string>
#include <utility>

namespace qivdatadef {

inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A line split into its first word and the rest after the blanks that
// follow it (an entry: its name, then its length, REP and operator).
inline std::pair<std::string, std::string> Split(const std::string& line) {
    size_t end = 0;
    while (end < line.size() && !IsBlank(line[end])) ++end;
    size_t rest = end;
    while (rest < line.size() && IsBlank(line[rest])) ++rest;
    return {line.substr(0, end), line.substr(rest)};
}

}  // namespace qivdatadef

// Fuzzes qivdatabase's connection-string builder: a database name, user and
// password (split at NUL bytes) as the options and the script give them. A
// connection string the builder accepts must keep the user and password as
// one attribute value each.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "qivdatabase.h"

namespace {

// The attributes of a connection string: "KEY=value;" or "KEY={va;}}lue};".
// False when a value in braces is not closed.
bool CountAttributes(const std::string& s, size_t* count) {
    *count = 0;
    size_t i = 0;
    while (i < s.size()) {
        size_t eq = s.find('=', i);
        if (eq == std::string::npos) return true;
        i = eq + 1;
        if (i < s.size() && s[i] == '{') {
            for (++i;; ++i) {
                if (i >= s.size()) return false;
                if (s[i] == '}') {
                    if (i + 1 < s.size() && s[i + 1] == '}') {
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
            }
        }
        size_t semi = s.find(';', i);
        ++*count;
        if (semi == std::string::npos) return true;
        i = semi + 1;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string parts[3];
    int which = 0;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == '\0' && which < 2)
            ++which;
        else
            parts[which] += static_cast<char>(data[i]);
    }
    std::string out, reason;
    if (!qivdatabase::BuildConnectionString(parts[0].c_str(), parts[1].c_str(), parts[2].c_str(), &out,
                                            &reason))
        return 0;
    // The user and password add one attribute each after the name's own,
    // whatever they hold.
    std::string nameOnly, ignored;
    size_t without = 0, with = 0;
    if (!qivdatabase::BuildConnectionString(parts[0].c_str(), "", "", &nameOnly, &ignored)) return 0;
    if (!CountAttributes(nameOnly, &without) || out.compare(0, nameOnly.size(), nameOnly) != 0) return 0;
    if (!CountAttributes(out, &with) || with > without + 2) std::abort();
    return 0;
}

// The window system's command-line rules, in both directions.
//
// Program name (first element): characters up to the first blank outside
// quotes; quotes only group and are dropped; backslashes are plain characters.
// Other arguments: blanks (space, tab) outside quotes separate; a quote starts
// or ends a quoted part; inside quotes "" is a literal quote; 2n backslashes
// before a quote give n backslashes and the quote keeps its role, 2n + 1 give
// n backslashes and a literal quote; backslashes elsewhere are literal.
// Every rule looks at whole Shift-JIS characters, so a trail byte 0x5C is
// never a backslash.
#include "kernel_internal.h"
#include "plat/sjis.h"

namespace plat {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// True when the byte at pos is a single-byte character c.
bool IsChar(std::string_view s, size_t pos, char c) {
    return pos < s.size() && s[pos] == c && sjis::CharLength(s, pos) == 1;
}

size_t ParseProgram(std::string_view s, size_t pos, std::string& out) {
    bool quoted = false;
    while (pos < s.size()) {
        if (IsChar(s, pos, '"')) {
            quoted = !quoted;
            ++pos;
            continue;
        }
        if (!quoted && IsBlank(s[pos])) break;
        size_t len = sjis::CharLength(s, pos);
        out.append(s.substr(pos, len));
        pos += len;
    }
    return pos;
}

size_t ParseArgument(std::string_view s, size_t pos, std::string& out) {
    bool quoted = false;
    while (pos < s.size()) {
        if (IsChar(s, pos, '\\')) {
            size_t n = 0;
            while (IsChar(s, pos + n, '\\')) ++n;
            if (IsChar(s, pos + n, '"')) {
                out.append(n / 2, '\\');
                pos += n;
                if (n % 2 == 1) {
                    out += '"';
                    ++pos;
                }
            } else {
                out.append(n, '\\');
                pos += n;
            }
            continue;
        }
        if (IsChar(s, pos, '"')) {
            if (quoted && IsChar(s, pos + 1, '"')) {
                out += '"';
                pos += 2;
            } else {
                quoted = !quoted;
                ++pos;
            }
            continue;
        }
        if (!quoted && IsBlank(s[pos])) break;
        size_t len = sjis::CharLength(s, pos);
        out.append(s.substr(pos, len));
        pos += len;
    }
    return pos;
}

std::string QuoteArgument(const std::string& arg) {
    if (!arg.empty() && arg.find_first_of(" \t\"") == std::string::npos) return arg;
    std::string out = "\"";
    size_t pos = 0;
    while (pos < arg.size()) {
        size_t n = 0;
        while (IsChar(arg, pos + n, '\\')) ++n;
        if (n > 0) {
            // Backslashes are doubled only where a quote follows them.
            bool beforeQuote = pos + n == arg.size() || IsChar(arg, pos + n, '"');
            out.append(beforeQuote ? 2 * n : n, '\\');
            pos += n;
            continue;
        }
        if (IsChar(arg, pos, '"')) {
            // After a lead byte without its trail, an escaping backslash would
            // join it into a double-byte character; inside quotes "" is a
            // quote as well.
            bool afterLoneLead = pos > 0 && sjis::IsLeadByte(static_cast<unsigned char>(arg[pos - 1])) &&
                                 !sjis::IsTrailAt(arg, pos - 1);
            out += afterLoneLead ? "\"\"" : "\\\"";
            ++pos;
            continue;
        }
        size_t len = sjis::CharLength(arg, pos);
        out.append(arg, pos, len);
        pos += len;
    }
    out += '"';
    return out;
}

}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view commandLine) {
    std::vector<std::string> args;
    size_t pos = 0;
    while (pos < commandLine.size() && IsBlank(commandLine[pos])) ++pos;
    if (pos >= commandLine.size()) return args;
    std::string program;
    pos = ParseProgram(commandLine, pos, program);
    args.push_back(std::move(program));
    for (;;) {
        while (pos < commandLine.size() && IsBlank(commandLine[pos])) ++pos;
        if (pos >= commandLine.size()) break;
        std::string arg;
        pos = ParseArgument(commandLine, pos, arg);
        args.push_back(std::move(arg));
    }
    return args;
}

std::string JoinCommandLine(const std::vector<std::string>& args) {
    std::string out;
    for (size_t i = 0; i < args.size(); ++i) {
        if (i > 0) out += ' ';
        if (i == 0) {
            // The program name cannot hold a quote; blanks need quoting.
            bool blanks = args[0].empty() || args[0].find_first_of(" \t") != std::string::npos;
            out += blanks ? "\"" + args[0] + "\"" : args[0];
        } else {
            out += QuoteArgument(args[i]);
        }
    }
    return out;
}

}  // namespace plat

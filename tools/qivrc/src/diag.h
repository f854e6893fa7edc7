// Error reporting of the resource compiler: every message names the file, the
// line and the column it is about, in the form editors and build logs expect
// ("file:line:column: error: text").
#pragma once

#include <string>
#include <vector>

namespace qivrc {

struct Location {
    std::string file;
    int line = 0;
    int column = 0;
};

std::string ToString(const Location& loc);

class Diagnostics {
public:
    // After this many errors the compiler stops looking for more.
    static constexpr size_t kMaxErrors = 25;

    void Error(const Location& loc, const std::string& text);
    // A note that belongs to the error just reported ("first defined here").
    void Note(const Location& loc, const std::string& text);
    // An error that belongs to no place in a file (a bad command line).
    void Error(const std::string& text);

    bool HasErrors() const { return m_errors > 0; }
    size_t ErrorCount() const { return m_errors; }
    bool TooMany() const { return m_errors >= kMaxErrors; }
    const std::vector<std::string>& Messages() const { return m_messages; }

private:
    std::vector<std::string> m_messages;
    size_t m_errors = 0;
};

}  // namespace qivrc

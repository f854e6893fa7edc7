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

    bool HasErrors() const { return errors_ > 0; }
    size_t ErrorCount() const { return errors_; }
    bool TooMany() const { return errors_ >= kMaxErrors; }
    const std::vector<std::string>& Messages() const { return messages_; }

private:
    std::vector<std::string> messages_;
    size_t errors_ = 0;
};

}  // namespace qivrc

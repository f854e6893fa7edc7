/*
 * Formats located errors and notes as text lines and caps how many are kept, while still counting
 * every error.
 */
#include "diag.h"

namespace qivrc {

std::string ToString(const Location& loc) {
    std::string s = loc.file.empty() ? std::string("<input>") : loc.file;
    if (loc.line > 0) {
        s += ':' + std::to_string(loc.line);
        if (loc.column > 0) s += ':' + std::to_string(loc.column);
    }
    return s;
}

void Diagnostics::Error(const Location& loc, const std::string& text) {
    ++m_errors;
    // The 25th error is stored and followed by the closing line; later ones only raise the count,
    // so HasErrors and ErrorCount stay right.
    if (m_errors <= kMaxErrors) m_messages.push_back(ToString(loc) + ": error: " + text);
    if (m_errors == kMaxErrors) m_messages.push_back("qivrc: too many errors, stopping");
}

void Diagnostics::Note(const Location& loc, const std::string& text) {
    if (m_errors <= kMaxErrors) m_messages.push_back(ToString(loc) + ": note: " + text);
}

void Diagnostics::Error(const std::string& text) {
    ++m_errors;
    m_messages.push_back("qivrc: error: " + text);
}

}  // namespace qivrc

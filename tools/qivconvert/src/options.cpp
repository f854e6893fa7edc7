// The command line: [-n] [-i] [-e] [-f script] definition.
#include <cstring>

#include "qivconvert.h"

namespace qivconvert {

namespace {

// The definition's path with its file extension replaced by ".qiv" (or
// ".qiv" added when its name has none).
std::string DefaultScript(const std::string& definition) {
    const size_t slash = definition.find_last_of("/\\");
    const size_t dot = definition.rfind('.');
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    return (hasExtension ? definition.substr(0, dot) : definition) + ".qiv";
}

}  // namespace

int ParseOptions(int argc, const char* const* argv, Options* options) {
    Options o;
    bool haveScript = false, haveDefinition = false;
    for (int i = 1; i < argc; ++i) {
        const char* word = argv[i];
        if (word == nullptr) return kExitUsage;
        if (word[0] != '-' || word[1] == '\0') {
            if (haveDefinition) return kExitUsage;
            o.definition = word;
            haveDefinition = true;
            continue;
        }
        // Letters may be joined ("-ne"); -f takes the rest of its word or
        // the next word.
        for (const char* p = word + 1; *p != '\0'; ++p) {
            if (*p == 'n')
                o.noWrite = true;
            else if (*p == 'i')
                o.rebuild = true;
            else if (*p == 'e')
                o.check = true;
            else if (*p == 'f') {
                if (haveScript) return kExitUsage;
                if (p[1] != '\0')
                    o.script = p + 1;
                else if (i + 1 < argc && argv[i + 1] != nullptr)
                    o.script = argv[++i];
                else
                    return kExitUsage;
                haveScript = true;
                break;
            } else {
                return kExitUsage;
            }
        }
    }
    // Paths come only as arguments, and an empty one names nothing.
    if (!haveDefinition || o.definition.empty() || (haveScript && o.script.empty())) return kExitUsage;
    if (!haveScript) o.script = DefaultScript(o.definition);
    *options = o;
    return kExitDone;
}

}  // namespace qivconvert

// The option parser (QIVgetopt) and the one-instance flag.
#include "qivgetopt.h"

#include <atomic>
#include <cctype>
#include <cstring>

#include "qivengine.h"

extern "C" {
QIV_ENGINE_API int QIVoptind = 0;
QIV_ENGINE_API char* QIVoptarg = nullptr;
QIV_ENGINE_API int QIVopterr = 1;  // exported for callers; never read
}

char* pcQivOptLongVal = nullptr;
int iQivOptSkip = 0;

namespace {

int iQivOptPos = 1;       // the word being read
int iQivOptChar = 1;      // character index in the word
int iQivOptOperand = -1;  // the last operand's index

std::atomic<int> iQivExecFlag{0};

}  // namespace

extern "C" QIV_ENGINE_API int QIVgetopt(int argc, char** argv, const char* letters) {
    if (QIVoptind == 0) {
        iQivOptPos = 1;
        iQivOptChar = 1;
        iQivOptOperand = -1;
        iQivOptSkip = 0;
    }
    pcQivOptLongVal = nullptr;
    QIVoptarg = nullptr;
    if (iQivOptSkip) {
        iQivOptSkip = 0;
        if (iQivOptPos < argc) ++iQivOptPos;
    }
    while (argv && iQivOptPos < argc) {
        char* word = argv[iQivOptPos];
        if (!word || word[0] != '-') {
            if (word) iQivOptOperand = iQivOptPos;
            ++iQivOptPos;
            continue;
        }
        if (word[1] == '\0') {  // a lone "-"
            ++iQivOptPos;
            continue;
        }
        int letter = std::tolower(static_cast<unsigned char>(word[iQivOptChar]));
        bool known = letter != ':' && letters && std::strchr(letters, letter) != nullptr;
        ++iQivOptPos;
        if (word[iQivOptChar + 1] != '\0') {
            QIVoptarg = word + iQivOptChar + 1;
            if (iQivOptPos < argc) pcQivOptLongVal = argv[iQivOptPos];
        } else if (known && iQivOptPos < argc) {
            QIVoptarg = argv[iQivOptPos++];
        } else {
            // A letter outside the string, or a value that is missing: the
            // word that follows stays for the caller to skip.
            if (iQivOptPos < argc) pcQivOptLongVal = argv[iQivOptPos];
            QIVoptind = iQivOptPos;
            return '?';
        }
        QIVoptind = iQivOptPos;
        return known ? letter : '?';
    }
    QIVoptind = iQivOptOperand >= 0 ? iQivOptOperand : argc;
    return -1;
}

extern "C" QIV_ENGINE_API int QivExecCheck(void) {
    int expected = 0;
    return iQivExecFlag.compare_exchange_strong(expected, 1) ? 0 : -1;
}

extern "C" QIV_ENGINE_API void QivExecOff(void) { iQivExecFlag = 0; }

// Environment variables (Shift-JIS for the system's code, UTF-8 in the
// process environment) and the names of the machine and the user.
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "kernel_internal.h"
#include "plat/sjis.h"

using namespace plat::kernel;

namespace {

// getenv and setenv are not safe against each other; our own calls at least
// take turns.
std::mutex g_envMutex;

// Bytes are read as unsigned char because a signed char would never compare as 0x80 or more. Empty
// text counts as ASCII.
bool IsAscii(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

// The variable's value in Shift-JIS; false when it is not set.
bool ReadVariable(const char* name, std::string& value) {
    // The lock is held until the value is copied, since a later setenv may free or overwrite the
    // string that getenv points to.
    std::lock_guard<std::mutex> lock(g_envMutex);
    const char* raw = std::getenv(name);
    if (raw == nullptr) return false;
    // ASCII text keeps its bytes and skips the converter.
    value = IsAscii(raw) ? std::string(raw) : plat::sjis::FromUtf8Lossy(raw);
    return true;
}

}  // namespace

DWORD GetEnvironmentVariableA(LPCSTR lpName, LPSTR lpBuffer, DWORD nSize) {
    // No variable can have "=" in its name, so such a name is simply not found here, while the
    // setter calls it an invalid parameter.
    if (lpName == nullptr || *lpName == '\0' || std::strchr(lpName, '=') != nullptr) {
        SetLastError(ERROR_ENVVAR_NOT_FOUND);
        return 0;
    }
    std::string value;
    if (!ReadVariable(lpName, value)) {
        SetLastError(ERROR_ENVVAR_NOT_FOUND);
        return 0;
    }
    return CopyOut(value, lpBuffer, nSize);
}

BOOL SetEnvironmentVariableA(LPCSTR lpName, LPCSTR lpValue) {
    if (lpName == nullptr || *lpName == '\0' || std::strchr(lpName, '=') != nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::string name, value;
    // Name and value are converted before the environment is touched, so text that ToUtf8 refuses
    // leaves the variable as it was.
    if (!plat::sjis::ToUtf8(lpName, name) ||
        (lpValue && !IsAscii(lpValue) && !plat::sjis::ToUtf8(lpValue, value))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (lpValue && IsAscii(lpValue)) value = lpValue;
    std::lock_guard<std::mutex> lock(g_envMutex);
    // A null value removes the variable, an empty one sets it to empty text. Removing a variable
    // that is not set succeeds.
    int rc = lpValue ? setenv(name.c_str(), value.c_str(), 1) : unsetenv(name.c_str());
    if (rc != 0) {
        plat::SetLastErrorFromErrno();
        return FALSE;
    }
    return TRUE;
}

// Replaces pairs of "%" from left to right and does not scan inserted values again. With A unset
// and B set to x, "%A%B%" gives "%Ax": the first "%" stays, then the second one opens "%B%".
DWORD ExpandEnvironmentStringsA(LPCSTR lpSrc, LPSTR lpDst, DWORD nSize) {
    if (lpSrc == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::string_view src = lpSrc;
    std::string out;
    size_t pos = 0;
    while (pos < src.size()) {
        size_t open = plat::sjis::FindChar(src, '%', pos);
        // Without an opening "%" close becomes npos too, so the next test covers both a missing
        // pair and an unpaired sign.
        size_t close = open == std::string_view::npos ? open : plat::sjis::FindChar(src, '%', open + 1);
        if (close == std::string_view::npos) {
            out.append(src.substr(pos));
            break;
        }
        out.append(src.substr(pos, open - pos));
        std::string name(src.substr(open + 1, close - open - 1));
        std::string value;
        if (!name.empty() && ReadVariable(name.c_str(), value)) {
            out += value;
            pos = close + 1;
        } else {
            // Not a variable: the first "%" stays and the second may open one.
            out += '%';
            pos = open + 1;
            // An empty name means "%%". Both signs stay and the scan goes past them, so "100%% ok"
            // comes out unchanged.
            if (name.empty()) {
                out += '%';
                pos = close + 1;
            }
        }
    }
    DWORD needed = static_cast<DWORD>(out.size() + 1);
    // A result that does not fit is not written at all; the caller learns the size from the return
    // value, which counts the terminator ("abc" needs 4).
    if (lpDst != nullptr && needed <= nSize) std::memcpy(lpDst, out.c_str(), needed);
    return needed;
}

BOOL GetComputerNameA(LPSTR lpBuffer, LPDWORD nSize) {
    if (nSize == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // The zero fill and the byte held back keep the name terminated even if it is cut short.
    char host[256] = {};
    if (gethostname(host, sizeof host - 1) != 0) {
        plat::SetLastErrorFromErrno();
        return FALSE;
    }
    std::string name = host;
    name = name.substr(0, name.find('.'));  // the machine's own name, without its domain
    // The size asked for counts the terminator, the size reported on success does not: "host" asks
    // for 5 and then reports 4. GetUserNameA counts it both times.
    if (lpBuffer == nullptr || name.size() + 1 > *nSize) {
        *nSize = static_cast<DWORD>(name.size() + 1);
        SetLastError(ERROR_BUFFER_OVERFLOW);
        return FALSE;
    }
    std::memcpy(lpBuffer, name.c_str(), name.size() + 1);
    *nSize = static_cast<DWORD>(name.size());
    return TRUE;
}

BOOL GetUserNameA(LPSTR lpBuffer, LPDWORD pcbBuffer) {
    if (pcbBuffer == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::string name;
    // Holds the strings that pw points to, so it must outlive the copy into name.
    std::vector<char> buf(16384);
    struct passwd pw;
    struct passwd* found = nullptr;
    // getpwuid_r also returns 0 when the user has no entry, hence the test of found. USER and then
    // the numeric id step in, so there is some name to report.
    if (getpwuid_r(geteuid(), &pw, buf.data(), buf.size(), &found) == 0 && found != nullptr) {
        name = found->pw_name;
    } else if (const char* user = std::getenv("USER")) {
        name = user;
    } else {
        name = std::to_string(geteuid());
    }
    if (!IsAscii(name)) name = plat::sjis::FromUtf8Lossy(name);
    if (lpBuffer == nullptr || name.size() + 1 > *pcbBuffer) {
        *pcbBuffer = static_cast<DWORD>(name.size() + 1);
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    std::memcpy(lpBuffer, name.c_str(), name.size() + 1);
    *pcbBuffer = static_cast<DWORD>(name.size() + 1);
    return TRUE;
}

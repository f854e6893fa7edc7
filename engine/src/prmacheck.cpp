// The builder's value checks and value forms (PrMACheckParam family) and
// PrAssocStrGetData.
#include "prmacheck.h"

#include <strings.h>

#include <cstring>
#include <vector>

#include "ketext.h"
#include "plat/kernel.h"
#include "prmaparam.h"

namespace prma {

std::string CopyAndDelDblQ(const char* text) {
    if (!text) return {};
    const char* p = text;
    if (*p == '"') ++p;
    while (ke::IsBlank(*p)) ++p;
    std::string out(p);
    if (!out.empty() && out.back() == '"') out.pop_back();
    while (!out.empty() && ke::IsBlank(out.back())) out.pop_back();
    return out;
}

bool StrToNumber(const std::string& text, unsigned long low, unsigned long high, unsigned long* out) {
    if (text.empty() || text.size() > 9) return false;  // nine digits never overflow
    unsigned long n = 0;
    for (char c : text) {
        if (!ke::IsDigit(c)) return false;
        n = n * 10 + static_cast<unsigned long>(c - '0');
    }
    if (n < low || n > high) return false;
    if (out) *out = n;
    return true;
}

bool SetCopyG(const std::string& text, std::string* number, bool* collate) {
    const bool mark = !text.empty() && text[0] == '!';
    std::string digits = mark ? text.substr(1) : text;
    unsigned long n = 0;
    if (!StrToNumber(digits, 1, 999, &n)) return false;
    if (number) *number = std::to_string(n);
    if (collate) *collate = mark;
    return true;
}

bool SetServerCon(const std::string& text, int n) {
    int fields = 1;
    for (char c : text) fields += c == ',';
    return fields <= n;
}

bool StrCmpNoCaseEx(const char* text, const char* word) {
    if (!text || !word) return false;
    const char* p = text;
    if (*p == '"') ++p;
    const size_t n = std::strlen(word);
    if (strncasecmp(p, word, n) != 0) return false;
    p += n;
    if (*p == '"') ++p;
    return *p == '\0';
}

int MapSystemError(DWORD code) {
    switch (code) {
    case 8: case 14: case 84: case 1130: return PRMA_ERR_MEMORY;
    case 4: case 36: case 100: case 147: case 155: case 164: case 170: case 1450: case 1721:
        return PRMA_ERR_RESOURCES;
    case 2: case 3: return PRMA_ERR_NOTFOUND;
    case 5: return PRMA_ERR_ACCESS;
    case 32: return PRMA_ERR_SHARING;
    case 39: case 112: return PRMA_ERR_DISKFULL;
    default: return PRMA_ERR_FILE;
    }
}

}  // namespace prma

namespace {

bool InList(const std::string& value, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (strcasecmp(value.c_str(), w) == 0) return true;
    return false;
}

bool IsDate(const std::string& v) {
    if (v.size() != 8) return false;
    for (char c : v)
        if (!ke::IsDigit(c)) return false;
    return true;
}

bool IsTime(const std::string& v, size_t at = 0) {
    if (v.size() < at + 4) return false;
    unsigned long h = 0, m = 0;
    return prma::StrToNumber(v.substr(at, 2), 0, 23, &h) && prma::StrToNumber(v.substr(at + 2, 2), 0, 59, &m);
}

bool IsResumeTime(const std::string& v) {
    if (v.size() == 4) return IsTime(v);
    return v.size() == 7 && IsTime(v) && prma::StrToNumber(v.substr(4), 0, 999, nullptr);
}

// An existing file, not a folder, that opens for shared reading.
int CheckFile(const std::string& path) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        DWORD e = GetLastError();
        return (e == 2 || e == 3) ? PRMA_ERR_NOTFOUND : prma::MapSystemError(e);
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return PRMA_ERR_FILE;
    HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return prma::MapSystemError(GetLastError());
    CloseHandle(h);
    return PRMA_OK;
}

bool IsBin(const std::string& v) { return InList(v, {"CF", "H1", "H2", "H3", "H4", "MA", "NO", "AT"}); }
bool IsSide(const std::string& v) { return InList(v, {"SINGLE", "BOTH", "SINGLEFOLLOW", "BOTHFOLLOW"}); }

}  // namespace

int PrMACheckParam(DWORD kind, const char* value) {
    if (!value) return PRMA_ERR_PARAM;
    const std::string v = prma::CopyAndDelDblQ(value);
    bool ok = false;
    switch (kind) {
    case 1: case 2: case 4: case 8: case 16: case PRMA_CHK_FILE: return CheckFile(v);
    case PRMA_CHK_DATE: ok = IsDate(v); break;
    case PRMA_CHK_RESUME: ok = IsResumeTime(v); break;
    case PRMA_CHK_COPIES: ok = prma::SetCopyG(v, nullptr, nullptr); break;
    case PRMA_CHK_FIELDS2: ok = prma::SetServerCon(v, 2); break;
    case PRMA_CHK_FIELDS3: ok = prma::SetServerCon(v, 3); break;
    case PRMA_CHK_EMBED:
        ok = InList(v, {"FONT", "WKC", "USER", "FONT+WKC", "FONT+USER", "WKC+USER", "ALL", "NONE"});
        break;
    case PRMA_CHK_BIN: ok = IsBin(v); break;
    case PRMA_CHK_TERM: ok = prma::StrToNumber(v, 0, 9999, nullptr); break;
    case PRMA_CHK_YESNO: ok = InList(v, {"YES", "NO"}); break;
    case PRMA_CHK_SEARCH: ok = InList(v, {"FOLDER", "NO", "YES"}); break;
    case PRMA_CHK_MAIL: ok = InList(v, {"SERVER", "NO", "ENTRY", "FILE"}); break;
    case PRMA_CHK_LIST: ok = !v.empty() && v[0] != ','; break;
    case PRMA_CHK_TIME: ok = v.size() == 4 && IsTime(v); break;
    case PRMA_CHK_PRIORITY: ok = prma::StrToNumber(v, 1, 99, nullptr); break;
    case PRMA_CHK_SIDE: ok = IsSide(v); break;
    case PRMA_CHK_SCALE: ok = InList(v, {"A3", "A4", "A5", "A6", "B4", "B5", "PS", "LT", "LG"}); break;
    default: return PRMA_ERR_PARAM;
    }
    return ok ? PRMA_OK : PRMA_ERR_PARAM;
}

int PrMACheckAttribute(DWORD kind, const char* value) {
    if (!value) return PRMA_ERR_PARAM;
    if (!*value || kind == 0) return PRMA_OK;
    const std::string v(value);
    switch (kind) {
    case PRMA_CHK_BIN: return IsBin(v) ? PRMA_OK : PRMA_ERR_ATTRIBUTE;
    case PRMA_CHK_COPYATTR: return prma::StrToNumber(v, 1, 999, nullptr) ? PRMA_OK : PRMA_ERR_ATTRIBUTE;
    case PRMA_CHK_SIDE: return IsSide(v) ? PRMA_OK : PRMA_ERR_ATTRIBUTE;
    default: return PRMA_ERR_PARAM;
    }
}

int PrMAGetWexaCopyG(const char* value, short* out) {
    unsigned long n = 0;
    if (!value || !out || !prma::StrToNumber(value, 1, 999, &n)) return PRMA_ERR_PARAM;
    *out = static_cast<short>(n);
    return PRMA_OK;
}

const PrAssocStr* PrAssocStrGetData(const PrAssocStr* table, int count, const char* name, int exact) {
    if (!table || count < 1) return nullptr;
    for (int i = 0; i < count; ++i) {
        const PrAssocStr& row = table[i];
        if (!name) {
            if (!row.name) return &row;
        } else if (row.name && (exact ? std::strcmp(row.name, name) == 0 : strcasecmp(row.name, name) == 0)) {
            return &row;
        }
    }
    return nullptr;
}

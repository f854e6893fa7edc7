// Name-to-value tables and the print-attribute value checks.
#include "prmaassoc.h"

#include <cstring>
#include <string_view>

#include "prmaparam.h"

namespace {

bool SameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

bool InList(const char* value, std::initializer_list<const char*> list) {
    for (const char* w : list)
        if (SameNoCase(value, w)) return true;
    return false;
}

// An unsigned decimal of digits only, within [low, high]; -1 otherwise.
long Number(std::string_view text, long low, long high) {
    if (text.empty() || text.size() > 9) return -1;
    long n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return n >= low && n <= high ? n : -1;
}

}  // namespace

const PRASSOC* PrAssocStrGetData(const PRASSOC* table, int count, const char* name, int exact) {
    if (!table || count < 1) return nullptr;
    for (int i = 0; i < count; ++i) {
        const PRASSOC& row = table[i];
        if (!name) {
            if (!row.name) return &row;
            continue;
        }
        if (!row.name) continue;
        if (exact ? std::strcmp(row.name, name) == 0 : SameNoCase(row.name, name)) return &row;
    }
    return nullptr;
}

int PrMACheckAttribute(int kind, const char* value) {
    if (!value) return PRMA_ERR_PARAM;
    if (!*value || kind == 0) return PRMA_OK;
    switch (kind) {
    case PRMA_CHECK_BIN:
        return InList(value, {"CF", "H1", "H2", "H3", "H4", "MA", "NO", "AT"}) ? PRMA_OK : PRMA_ERR_ATTRIBUTE;
    case PRMA_CHECK_COPIES: return Number(value, 1, 999) > 0 ? PRMA_OK : PRMA_ERR_ATTRIBUTE;
    case PRMA_CHECK_SIDE:
        return InList(value, {"SINGLE", "BOTH", "SINGLEFOLLOW", "BOTHFOLLOW"}) ? PRMA_OK : PRMA_ERR_ATTRIBUTE;
    default: return PRMA_ERR_PARAM;
    }
}

int PrMAGetWexaCopyG(const char* value) {
    if (!value) return -1;
    std::string_view v(value);
    if (!v.empty() && v.front() == '!') v.remove_prefix(1);
    return static_cast<int>(Number(v, 1, 999));
}

// Report attributes (PrRA family): the run's table of the print attributes
// that may change from report to report.
#include "prrattr.h"

#include <cstring>
#include <string_view>

#include "qivalloc.h"

namespace {

const PRASSOC kPrintSideMap[] = {{"SINGLE", 'N'}, {"BOTH", 'Y'}, {"SINGLEFOLLOW", 'N'}, {"BOTHFOLLOW", 'Y'}};
const PRASSOC kSideChangeMap[] = {{"SINGLE", '1'}, {"BOTH", '1'}, {"SINGLEFOLLOW", '0'}, {"BOTHFOLLOW", '0'}};

bool SameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// An attribute is unchanged only when the current value equals the new one
// (no new value: only when there is no current value either).
bool IsSame(const PRREPATTR* e, const char* value) {
    if (!value) return !e->value;
    if (!e->value) return false;
    return (e->info->rowFlags & PRRA_NOCASE) ? SameNoCase(e->value, value) : std::strcmp(e->value, value) == 0;
}

PRREPATTR* Table(KEENVTbl* env) { return static_cast<PRREPATTR*>(env->kecRepAttrTbl); }

}  // namespace

const PRRATTRINFO PrRAttrInfoTbl[PRRA_ROWS] = {
    {"-itemformsize", 0, 47, "A4", PRRA_NOCASE, false, 0, nullptr, 0},
    {"-itemformname", 0, 48, nullptr, 0, false, 0, nullptr, 0},
    {"-itemprintbin", 1, 11, "CF", PRRA_NOCASE, true, PRMA_CHECK_BIN, nullptr, 0},
    {"-itemprintbinname", 1, 12, nullptr, PRRA_MAPENTRY, true, 0, nullptr, 0},
    {"-itemcopy", 1, 8, "1", 0, true, PRMA_CHECK_COPIES, nullptr, 0},
    {"-itemprintside", 1, 22, "N", PRRA_NOCASE, true, PRMA_CHECK_SIDE, kPrintSideMap, 4},
    {"-itemprintside", 8, 101, "0", PRRA_NOCASE, true, 0, kSideChangeMap, 4},
};

int PrRAMakeRepAttr(KEENVTbl* env) {
    if (!env) return -2;
    PrRAFreeRepAttr(env);
    auto* table = static_cast<PRREPATTR*>(Kefralloc(sizeof(PRREPATTR) * PRRA_ROWS));
    if (!table) return -1;
    // Rows 5 and 6 share the print-side option.
    const char* options[PRRA_ROWS] = {env->kecRepAttr[0], env->kecRepAttr[1], env->kecRepAttr[2],
                                      env->kecRepAttr[3], env->kecRepAttr[4], env->kecRepAttr[5],
                                      env->kecRepAttr[5]};
    DWORD summary = 0;
    for (int i = 0; i < PRRA_ROWS; ++i) {
        PRREPATTR& e = table[i];
        e.row = i;
        e.info = &PrRAttrInfoTbl[i];
        const char* option = options[i];
        // Without an output scale the form size and name come from the script.
        if (i <= PRRA_ROW_FORMNAME && !env->kecOutputScaleGiven && !option) option = "!REPORT";
        e.option = option;
        e.flags = e.info->rowFlags;
        if (!option) continue;
        e.flags |= std::strcmp(option, "!REPORT") == 0 ? PRRA_REPORT : PRRA_ITEM;
        summary |= e.flags & (PRRA_REPORT | PRRA_ITEM);
    }
    env->kecRepAttrTbl = table;
    env->kecRepAttrCount = PRRA_ROWS;
    env->kecRepAttrSummary = summary;
    return 0;
}

int PrRAInit(KEENVTbl* env, int method) {
    if (!env) return -2;
    PRREPATTR* table = Table(env);
    for (int i = 0; table && i < env->kecRepAttrCount; ++i) {
        PRREPATTR& e = table[i];
        if (!e.option) continue;
        const bool applies = !e.info->printOnly || method == KE_METHOD_PRINT;
        if (applies) e.flags |= PRRA_APPLIES | PRRA_CHANGED;
        else e.flags &= ~static_cast<DWORD>(PRRA_APPLIES | PRRA_CHANGED);
        Kefrfree(e.value);
        e.value = nullptr;
    }
    return 0;
}

int PrRASetAttrDataFromFile(PRREPATTR* entry, const char* value) {
    if (!entry || !value) return -2;
    if (!*value) {
        entry->flags &= ~static_cast<DWORD>(PRRA_CHANGED);
        return 0;
    }
    char mapped[2] = {0, 0};
    if (entry->info->map) {
        const PRASSOC* row = PrAssocStrGetData(entry->info->map, entry->info->mapCount, value, 0);
        if (!row) return -2;
        mapped[0] = static_cast<char>(row->value);
        value = mapped;
    }
    if (IsSame(entry, value)) {
        entry->flags &= ~static_cast<DWORD>(PRRA_CHANGED);
        return 0;
    }
    char* copy = KeStrDup(value);
    if (!copy) return -1;
    Kefrfree(entry->value);
    entry->value = copy;
    entry->flags |= PRRA_CHANGED;
    return 0;
}

void PrRAFreeRepAttr(KEENVTbl* env) {
    if (!env) return;
    PRREPATTR* table = Table(env);
    for (int i = 0; table && i < env->kecRepAttrCount; ++i) Kefrfree(table[i].value);
    Kefrfree(env->kecRepAttrTbl);
    env->kecRepAttrTbl = nullptr;
    env->kecRepAttrCount = 0;
    env->kecRepAttrSummary = 0;
}

// Report attributes (PrRA family): the run's table of the seven report
// attributes, made from the options, prepared per output run, filled from
// the script and from data items, and freed with the run environment.
#include "prrattr.h"

#include <strings.h>

#include <cstring>

#include "prmaparam.h"
#include "qivalloc.h"
#include "qiverr.h"
#include "qivmethod.h"
#include "qivscript.h"

const PrRAttrInfo PrRAttrInfoTbl[PRRA_COUNT] = {
    {"-itemformsize", 0, 47, "A4", PRRA_NOCASE, 0, 0, 0},
    {"-itemformname", 0, 48, nullptr, 0, 0, 0, 0},
    {"-itemprintbin", 1, 11, "CF", PRRA_NOCASE, 1, 0x90000, 0},
    {"-itemprintbinname", 1, 12, nullptr, PRRA_MAPENTRY, 1, 0, 0},
    {"-itemcopy", 1, 8, "1", 0, 1, 0x110000, 0},
    {"-itemprintside", 1, 22, "N", PRRA_NOCASE, 1, 0x120000, 1},
    {"-itemprintside", 8, 101, "0", PRRA_NOCASE, 1, 0, 2},
};

namespace {

const char* const kReport = "!REPORT";

// The data value of a print side through its mapping table, or null.
const char* MapValue(int mapping, const char* value) {
    static const char* const kWords[4] = {"SINGLE", "BOTH", "SINGLEFOLLOW", "BOTHFOLLOW"};
    static const char* const kSide[4] = {"N", "Y", "N", "Y"};
    static const char* const kChange[4] = {"1", "1", "0", "0"};
    for (int i = 0; i < 4; ++i)
        if (strcasecmp(kWords[i], value) == 0) return mapping == 1 ? kSide[i] : kChange[i];
    return nullptr;
}

bool Same(const PrRAttrEntry& e, const char* value) {
    if (!value) return e.current == nullptr;
    if (!e.current) return false;
    return (e.flags & PRRA_NOCASE) ? strcasecmp(e.current, value) == 0 : std::strcmp(e.current, value) == 0;
}

// Sets the current value, with the changed bit; 0 or -1.
int SetCurrent(PrRAttrEntry& e, const char* value) {
    if (Same(e, value)) {
        e.flags &= ~PRRA_CHANGED;
        return 0;
    }
    char* copy = value ? KeStrDup(value) : nullptr;
    if (value && !copy) return PRMA_ERR_MEMORY;
    Kefrfree(e.current);
    e.current = copy;
    e.flags |= PRRA_CHANGED;
    return 0;
}

}  // namespace

int PrRAMakeRepAttr(KEENVTbl* env) {
    if (!env) return PRMA_ERR_PARAM;
    auto* table = static_cast<PrRAttrEntry*>(Kefralloc(sizeof(PrRAttrEntry) * PRRA_COUNT));
    if (!table) return PRMA_ERR_MEMORY;
    DWORD summary = 0;
    for (int i = 0; i < PRRA_COUNT; ++i) {
        PrRAttrEntry& e = table[i];
        e.row = i;
        e.info = &PrRAttrInfoTbl[i];
        e.flags = e.info->flags;
        e.option = env->kecRepAttr[i < 6 ? i : 5];
        if (i <= PRRA_ROW_FORMNAME && !e.option && !env->kecOutputScaleGiven) e.option = kReport;
        if (e.option) {
            e.flags |= std::strcmp(e.option, kReport) == 0 ? PRRA_REPORT : PRRA_ITEM;
            summary |= (e.flags & PRRA_REPORT) ? 1u : 2u;
        }
    }
    if (env->kecRepAttrTbl) PrRAFreeRepAttr(env);
    env->kecRepAttrTbl = table;
    env->kecRepAttrCount = PRRA_COUNT;
    env->kecRepAttrSummary = summary;
    return 0;
}

int PrRAInit(KEENVTbl* env) {
    if (!env || !env->kecRepAttrTbl) return PRMA_ERR_PARAM;
    auto* table = static_cast<PrRAttrEntry*>(env->kecRepAttrTbl);
    const int method = env->kecOutMethod & 0x7F;
    for (int i = 0; i < env->kecRepAttrCount; ++i) {
        PrRAttrEntry& e = table[i];
        Kefrfree(e.current);
        e.current = nullptr;
        if (!e.option) continue;
        if (!e.info->printOnly || method == KE_METHOD_PRINT) e.flags |= PRRA_APPLIES | PRRA_CHANGED;
        else e.flags &= ~(PRRA_APPLIES | PRRA_CHANGED);
    }
    return 0;
}

int PrRAGetScriptAttr(const char* scriptPath, int script, int count, PrRAttrEntry* table) {
    if (!table) return PRMA_ERR_PARAM;
    int h = script;
    if (scriptPath) {
        h = PrScriptOpen(scriptPath, 8);
        if (h == -1) return PrScriptGetLastError(-1, 0, 0) == QIVSCR_ERR_MEMORY ? PRMA_ERR_MEMORY : PRMA_ERR_PARAM;
    }
    int rc = 0;
    for (int i = 0; i < count && rc == 0; ++i) {
        PrRAttrEntry& e = table[i];
        if ((e.flags & (PRRA_REPORT | PRRA_APPLIES)) != (PRRA_REPORT | PRRA_APPLIES)) continue;
        char value[2050] = "";
        int got = -1;
        if (e.flags & PRRA_MAPENTRY) {
            char name[2050] = "";
            got = PrScriptGetMAPINFO(h, e.info->section, e.info->key, nullptr, name, sizeof name, value,
                                     sizeof value, 3);
        } else {
            got = PrScriptGetKeyValue(h, e.info->section, e.info->key, nullptr, value, sizeof value, 3);
        }
        const char* v = value;
        if (got == -1) {
            int error = PrScriptGetLastError(h, 0, 0);
            if (error != QIVSCR_ERR_ABSENT) {
                rc = error == QIVSCR_ERR_MEMORY ? PRMA_ERR_MEMORY : PRMA_ERR_PARAM;
                break;
            }
            v = e.info->fallback;
        }
        rc = SetCurrent(e, v);
    }
    if (scriptPath) PrScriptClose(h, 0x1000000);
    return rc;
}

int PrRASetAttrDataFromFile(PrRAttrEntry* entry, const char* value) {
    if (!entry || !value) return PRMA_ERR_PARAM;
    if (!*value) {
        entry->flags &= ~PRRA_CHANGED;
        return 0;
    }
    const char* v = value;
    if (entry->info && entry->info->mapping) {
        v = MapValue(entry->info->mapping, value);
        if (!v) return PRMA_ERR_PARAM;
    }
    return SetCurrent(*entry, v);
}

void PrRAFreeRepAttr(KEENVTbl* env) {
    if (!env) return;
    auto* table = static_cast<PrRAttrEntry*>(env->kecRepAttrTbl);
    for (int i = 0; table && i < env->kecRepAttrCount; ++i) Kefrfree(table[i].current);
    Kefrfree(env->kecRepAttrTbl);
    env->kecRepAttrTbl = nullptr;
    env->kecRepAttrCount = 0;
    env->kecRepAttrSummary = 0;
}

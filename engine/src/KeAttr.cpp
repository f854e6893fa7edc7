// Print attributes from the data: KeAttrParseDataAttributes and
// SearchMedTblFromUsrTbl.
#include <cstring>
#include <string>
#include <vector>

#include "keattr.h"
#include "kemform.h"
#include "prmaparam.h"
#include "prmacheck.h"
#include "prrattr.h"
#include "qivalloc.h"
#include "qivdatain.h"
#include "qivdb.h"
#include "qiverr.h"
#include "qivrecin.h"

namespace {

bool IsUcs2(const KEENVTbl* env) {
    return env && (env->kecInDataCode == KE_CODE_UCS2LE || env->kecInDataCode == KE_CODE_UCS2BE);
}
bool IsEmptyLine(const char* line) { return line[0] == '\n' || (line[0] == '\r' && line[1] == '\n'); }

// Reads the first record without consuming it: 0 a record in `line`,
// 1 none, -1 after a message.
int LookAhead(ENVTBL* envTbl, std::vector<char>* line) {
    if (envTbl->pDbTbl) {
        int rc = DbDataRead(line->data(), envTbl->pDbTbl, 1);
        if (rc < 0) return -1;
        return rc == 0 ? 0 : 1;
    }
    if (!pKeInFile) return 1;
    const long start = static_cast<long>(pKeInFile->fileOffset);
    int result = 1;
    for (;;) {
        char* got = KeDataFgets(line->data(), IsUcs2(pKeEnv) ? KE_DATA_READ_WIDE : KE_DATA_READ_BYTES, pKeInFile,
                                pKeEnv ? pKeEnv->kecInDataCode : KE_CODE_SJIS,
                                pKeEnv ? pKeEnv->kecCnvHandle[KE_CNV_UCS2] : nullptr);
        if (got == KE_FGETS_EOF) break;
        if (got == KE_FGETS_CNVERR) return qiverr(400, 0), -1;
        if (got == KE_FGETS_TOOLONG || got == KE_FGETS_NOCNV) return qiverr(401, 0), -1;
        if (!IsEmptyLine(line->data())) {
            result = 0;
            break;
        }
    }
    // The writer reads the same lines again.
    if (Qiv1Win32_fseek(pKeInFile, start, 0) < 0) {
        KE_FUNC_TRACE(KE_EV_READERR, "Qiv1Win32_fseek");
        qiverr(401, 0);
        return -1;
    }
    return result;
}

PrRAttrEntry* Entries(int* count) {
    *count = pKeEnv ? pKeEnv->kecRepAttrCount : 0;
    return pKeEnv ? static_cast<PrRAttrEntry*>(pKeEnv->kecRepAttrTbl) : nullptr;
}

bool FromItem(const PrRAttrEntry& e) {
    return (e.flags & PRRA_ITEM) && (e.flags & PRRA_APPLIES) && e.option;
}

bool TakesField(const MEDTBL* item, const USRTBL* entry) {
    return (item->cInFlags & MED_IN_INPUT) && entry->cOpe != OPE_SHARED;
}

// Whether the attributes come from the report-head fields: the first
// entries are report-head entries and one of their items takes input.
int HeadMode(ENVTBL* envTbl, bool* head) {
    *head = false;
    for (int i = 0; pUsrTbl[i] && pUsrTbl[i]->cRhFlag; ++i) {
        MEDTBL* item = SearchMedTblFromUsrTbl(envTbl, pUsrTbl[i], &pMedSortTbl[i]);
        if (!item) return qiverr(175, 0, "KeAttrParseDataAttributes"), -1;
        if (TakesField(item, pUsrTbl[i])) *head = true;
    }
    return 0;
}

// The slot table: the item of every entry that takes its value from one.
int BuildSlots(ENVTBL* envTbl, bool head, std::vector<MEDTBL*>* slotItems) {
    int count = 0;
    PrRAttrEntry* entries = Entries(&count);
    slotItems->assign(static_cast<size_t>(count), nullptr);
    for (int i = 0; i < count; ++i) {
        const PrRAttrEntry& e = entries[i];
        if (!FromItem(e)) continue;
        if (!e.info) return qiverr(175, 0, "KeAttrParseDataAttributes"), -1;
        MEDTBL* item = SubSearchMedTbl(envTbl, e.option);
        if (!item) return qiverr(411, 0, e.option, e.info->option), -1;
        const bool plain = (item->cInFlags & MED_IN_INPUT) && !(item->cFlags & (MED_FLAG_RECORD | MED_FLAG_MEMBER)) &&
                           item->cOpe != OPE_SHARED;
        if (!plain) return qiverr(412, 0, e.option, e.info->option), -1;
        if (head && !(item->pUsr && item->pUsr->cRhFlag)) return qiverr(414, 0, e.option, e.info->option), -1;
        item->cRecFlags |= MED_REC_ATTRSOURCE;
        (*slotItems)[static_cast<size_t>(i)] = item;
    }
    return 0;
}

// The value of an attribute-source field as the attribute takes it.
int AttributeText(const MEDTBL* item, const std::string& field, std::string* out) {
    std::string v = field;
    while (!v.empty() && (v.back() == ' ' || v.back() == '\0')) v.pop_back();
    if (pKeEnv && pKeEnv->kecInDataCode != KE_CODE_SJIS && pKeEnv->kecInDataCode != KE_CODE_NONE && !v.empty()) {
        std::string engine(v.size() * 2 + 1, '\0');
        char* dst = engine.data();
        int room = static_cast<int>(engine.size()) - 1;
        PRCVHANDLE h = pKeEnv->kecCnvHandle[KE_CNV_FROM_INPUT];
        if (!h || PrCvCharConv(h, v.data(), static_cast<int>(v.size()), &dst, &room) < 0)
            return qiverr(400, 0), -1;
        engine.resize(static_cast<size_t>(dst - engine.data()));
        v = engine;
    }
    size_t start = v.find_first_not_of(' ');
    v = start == std::string::npos ? std::string() : v.substr(start);
    if (MedIsNumeric(item) && !v.empty() && v.front() == '+') v.erase(0, 1);
    *out = v;
    return 0;
}

// Checks and stores the value for every entry the item supplies.
int StoreValue(MEDTBL* item, const std::string& value, const std::vector<MEDTBL*>& slotItems) {
    int count = 0;
    PrRAttrEntry* entries = Entries(&count);
    for (int i = 0; i < count; ++i) {
        if (slotItems[static_cast<size_t>(i)] != item) continue;
        PrRAttrEntry& e = entries[i];
        int rc = PrMACheckAttribute(e.info->checkKind, value.c_str());
        if (rc == PRMA_ERR_ATTRIBUTE) return qiverr(413, 0, e.option, e.info->option), -1;
        if (rc != 0) return qiverr(175, 0, "PrMACheckAttribute"), -1;
        rc = PrRASetAttrDataFromFile(&e, value.c_str());
        if (rc == -1) return qiverr(10, 0), -1;
        if (rc != 0) return qiverr(175, 0, "PrRASetAttrDataFromFile"), -1;
    }
    return 0;
}

// Walks the fields of the chosen part of the record as the record reader
// cuts them, and takes the values of the attribute sources.
int WalkFields(ENVTBL* envTbl, const char* text, bool head, const std::vector<MEDTBL*>& slotItems) {
    for (int i = 0; pUsrTbl[i]; ++i) {
        USRTBL* e = pUsrTbl[i];
        if (head && !e->cRhFlag) break;
        if (!head && e->cRhFlag) continue;
        MEDTBL* item = SearchMedTblFromUsrTbl(envTbl, e, &pMedSortTbl[i]);
        if (!item) return qiverr(175, 0, "KeAttrParseDataAttributes"), -1;
        if (!TakesField(item, e)) continue;
        const int inLength = e->sLength ? e->sLength : item->sLength;
        const int reps = item->sRep > 1 ? item->sRep : 1;
        for (int r = 0; r < reps; ++r) {
            std::string field(static_cast<size_t>(item->sLength) * 2 + KE_NUMFIELD + 1, ' ');
            if (MedIsNumeric(item) && IsUcs2(pKeEnv))
                while (*text == ' ') ++text;
            const char* next = StringDiv(envTbl, text, item, inLength, field.data(), field.size());
            if (!next) return -1;
            text = next;
            if (r > 0 || !(item->cRecFlags & MED_REC_ATTRSOURCE)) continue;
            field.resize(MedIsNumeric(item) ? KE_NUMFIELD : field.size() - 1);
            std::string value;
            if (AttributeText(item, field, &value) < 0 || StoreValue(item, value, slotItems) < 0) return -1;
        }
    }
    return 0;
}

}  // namespace

MEDTBL* SearchMedTblFromUsrTbl(ENVTBL* envTbl, USRTBL* entry, MEDTBL** cache) {
    if (cache && *cache) return *cache;
    MEDTBL* item = SubSearchMedTbl(envTbl, entry->caName);
    if (cache) *cache = item;
    return item;
}

int KeAttrParseDataAttributes(ENVTBL* envTbl) {
    std::vector<char> line(KE_DATA_WIDE_ROOM + 2, '\0');
    int rc = LookAhead(envTbl, &line);
    if (rc != 0) return rc;
    const char* text = line.data();
    if (pKeEnv && pKeEnv->kecMultiForm) {
        int code = 0;
        text = KeMFDataChek(pKeEnv, text, 1, &code);
        if (!text) return qiverr(KeMFMessage(code), 0), -1;
    }
    if (envTbl->cDelimiter == SCPT_DELIM_SPACES)
        while (*text == ' ') ++text;
    bool head = false;
    std::vector<MEDTBL*> slotItems;
    if (HeadMode(envTbl, &head) < 0 || BuildSlots(envTbl, head, &slotItems) < 0) return -1;
    return WalkFields(envTbl, text, head, slotItems) < 0 ? -1 : 0;
}

// The attribute changes of a multi-form run: KeMFChangeAttributes and its
// four senders, KeMFOutputWhitePages and KeMFGetPageAttr.
#include <cstring>
#include <string>

#include "keattr.h"
#include "prmacheck.h"
#include "qiverr.h"
#include "qivpstream.h"

namespace {

const PrAssocStr kFormSizes[] = {{"A3", 2}, {"A4", 3}, {"A5", 4},  {"A6", 5},  {"B4", 7},  {"B5", 8},
                              {"PS", 10}, {"LT", 11}, {"LG", 12}, {"NO", 15}, {"OT", 13}, {nullptr, 3}};
const PrAssocStr kPaperBins[] = {{"CF", 900}, {"H1", 1},   {"H2", 2},   {"H3", 3},  {"H4", 4},
                              {"MA", 901}, {"NO", 904}, {"AT", 902}, {nullptr, 900}};
const PrAssocStr kPrintSides[] = {{"N", 78}, {"Y", 70}, {nullptr, 78}};
const PrAssocStr kSidesPerSheet[] = {{"N", 1}, {"Y", 2}, {nullptr, 1}};
const PrAssocStr kSideChanges[] = {{"0", 0}, {"1", 1}, {nullptr, 0}};

template <size_t N>
const PrAssocStr* Lookup(const PrAssocStr (&table)[N], const char* name) {
    return PrAssocStrGetData(table, static_cast<int>(N), name, 0);
}

bool IsSet(const KEMFATTR& a) { return (a.cFlag & KE_MFATTR_SET) != 0; }

// The stream size of a form that keeps the size of its own paper.
int FormPaperSize(const ENVTBL* envTbl, KEPAPERSIZE* custom, bool* hasCustom) {
    switch (envTbl->cPaperSize) {
    case 3: return 2;
    case 4: return 3;
    case 5: return 4;
    case 6: return 5;
    case 7: return 11;
    case 8: return 12;
    case 20: return 7;
    case 21: return 8;
    case 15:
        custom->width = envTbl->iPaperWidth;
        custom->height = envTbl->iPaperHeight;
        *hasCustom = true;
        return KE_SIZE_CUSTOM;
    default: return 15;
    }
}

// One printer control: 0, or KE_ATTR_STREAM with the stream's code.
int Control(int command, int value, const void* data, uint16_t* code, const char* call = "ps_control_printer") {
    if (KePsControl(pKePs, command, value, data) == 0) return 0;
    const uint16_t rc = KePsReturnCode(pKePs);
    if (code) *code = rc;
    KeErrLogOutput(pKeEnv, call, -1, rc);
    return KE_ATTR_STREAM;
}

// A text of at most KE_ATTR_TEXT_MAX bytes.
std::string Bounded(const char* text) { return std::string(text, strnlen(text, KE_ATTR_TEXT_MAX)); }

}  // namespace

int KeMFChangeAttrFormSize(ENVTBL* envTbl, const char* sizeName, const char* customName, uint16_t* code) {
    const PrAssocStr* row = Lookup(kFormSizes, sizeName);
    if (!row) return KE_ATTR_LOOKUP;
    int size = static_cast<int>(row->value);
    std::string name;
    KEPAPERSIZE custom{};
    bool hasCustom = false;
    if (size == 13 && customName && *customName) {
        name = Bounded(customName);
    } else if (size == 13 || size == 15) {
        // "OT" without a name counts as "NO": the size of the form's paper.
        size = FormPaperSize(envTbl, &custom, &hasCustom);
    }
    KeLogOutput(23, pKeEnv, nullptr);
    const void* data = !name.empty() ? static_cast<const void*>(name.c_str()) : hasCustom ? &custom : nullptr;
    return Control(KE_PSCTL_FORMSIZE, size, data, code);
}

int KeMFChangeAttrPrintBin(ENVTBL* /*envTbl*/, const char* binName, const char* binText, uint16_t* code) {
    if (binText && *binText) {
        const std::string text = Bounded(binText);
        KeLogOutput(24, pKeEnv, nullptr);
        return Control(KE_PSCTL_PRINTBIN, KE_BIN_TEXT, text.c_str(), code);
    }
    const PrAssocStr* row = Lookup(kPaperBins, binName);
    if (!row) return KE_ATTR_LOOKUP;
    KeLogOutput(24, pKeEnv, nullptr);
    return Control(KE_PSCTL_PRINTBIN, static_cast<int>(row->value), nullptr, code);
}

int KeMFChangeAttrCopyG(ENVTBL* /*envTbl*/, const char* copies, uint16_t* code) {
    // The stream's copy count has no collation: a leading "!" (collated
    // copies in the attribute files) is dropped.
    if (copies && *copies == '!') ++copies;
    short n = 0;
    if (PrMAGetWexaCopyG(copies, &n) != 0) return KE_ATTR_LOOKUP;
    KeLogOutput(25, pKeEnv, nullptr);
    return Control(KE_PSCTL_COPIES, n, nullptr, code);
}

int KeMFChangeAttrPrintSide(ENVTBL* /*envTbl*/, const char* sideName, uint16_t* code) {
    const PrAssocStr* row = Lookup(kPrintSides, sideName);
    if (!row) return KE_ATTR_LOOKUP;
    KeLogOutput(26, pKeEnv, nullptr);
    return Control(KE_PSCTL_PRINTSIDE, static_cast<int>(row->value), nullptr, code);
}

int KeMFChangeAttributes(ENVTBL* envTbl, KEENVTbl* env, KEMFFORMATTR* form, uint16_t* code) {
    if (!env || !env->kecMultiForm || !form) return 0;
    int rc = 0;
    if (IsSet(form->formSize)) {
        const char* custom = IsSet(form->customSize) ? form->customSize.caValue : nullptr;
        if ((rc = KeMFChangeAttrFormSize(envTbl, form->formSize.caValue, custom, code)) != 0) return rc;
    }
    if (IsSet(form->binName) || IsSet(form->binText)) {
        const char* text = IsSet(form->binText) ? form->binText.caValue : nullptr;
        if ((rc = KeMFChangeAttrPrintBin(envTbl, form->binName.caValue, text, code)) != 0) return rc;
    }
    if (IsSet(form->copies) && (rc = KeMFChangeAttrCopyG(envTbl, form->copies.caValue, code)) != 0) return rc;
    // The print side means something only while one page fills a side.
    if (IsSet(form->printSide) && form->iPagesPerSide <= 1)
        rc = KeMFChangeAttrPrintSide(envTbl, form->printSide.caValue, code);
    return rc;
}

int KeMFGetPageAttr(const KEMFFORMATTR* form, int* sides, int* sideChange) {
    if (IsSet(form->sides)) {
        const PrAssocStr* row = Lookup(kSidesPerSheet, form->sides.caValue);
        if (!row) return KeLogFile(nullptr, 0, "KeMFGetPageAttr: sides per sheet"), KE_ATTR_LOOKUP;
        *sides = static_cast<int>(row->value);
    }
    if (IsSet(form->sideChange)) {
        const PrAssocStr* row = Lookup(kSideChanges, form->sideChange.caValue);
        if (!row) return KeLogFile(nullptr, 0, "KeMFGetPageAttr: side change"), KE_ATTR_LOOKUP;
        *sideChange = static_cast<int>(row->value);
    }
    return 0;
}

int KeMFOutputWhitePages(ENVTBL* /*envTbl*/, KEENVTbl* env, KEMFFORMATTR* form, uint16_t* code) {
    if (!env || !form) return 0;
    const int previousSides = form->iSides > 0 ? form->iSides : 1;
    int sides = previousSides;
    int sideChange = 0;
    if (KeMFGetPageAttr(form, &sides, &sideChange) != 0) return KE_ATTR_LOOKUP;
    const int perSide = form->iPagesPerSide > 0 ? form->iPagesPerSide : 1;
    if (perSide > 1) sides = previousSides;
    const int pages = env->kecPagesOut - form->iStartPages;
    const bool unchanged = sides == previousSides && !sideChange;
    if (!unchanged && pages > 0) {
        // The previous form's sheet is the one to complete.
        const int sheet = perSide * previousSides;
        const int remainder = pages % sheet;
        if (remainder != 0) {
            const int white = sheet - remainder;
            KeLogOutput(21, env, nullptr);
            PSOVERLAY blank{};
            std::memset(blank.caName, ' ', sizeof blank.caName);
            blank.lPages = white;
            if (KePsSetOverlay(pKePs, 1, &blank) != 0) {
                const uint16_t rc = KePsReturnCode(pKePs);
                if (code) *code = rc;
                KeErrLogOutput(env, "ps_set_overlay", -1, rc);
                return KE_ATTR_STREAM;
            }
            KeLogOutput(22, env, nullptr);
            for (int i = 0; i < white; ++i)
                if (int rc = Control(KE_PSCTL_EJECT, 0, nullptr, code); rc != 0) return rc;
        }
    }
    form->iSides = sides;
    form->iSideChange = sideChange;
    form->iStartPages = env->kecPagesOut;
    return 0;
}

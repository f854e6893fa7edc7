// The test print: qivtpmain and its page writer QivTp.
#include "qivtp.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <string_view>

#include "keenv.h"
#include "plat/kernel.h"
#include "prmaparam.h"
#include "prrattr.h"
#include "qivalloc.h"
#include "qivbill.h"
#include "qiverr.h"
#include "qivgetcf.h"
#include "qivgetopt.h"
#include "qivlib.h"
#include "qivlib2.h"
#include "qivmedinf.h"
#include "qivpstream.h"
#include "qivwin32.h"

namespace {

// --- the samples ---------------------------------------------------------------------------

std::string Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[48];
    std::snprintf(text, sizeof text, "%04d%02d%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return text;
}

// The slots of an item: every body line, every label of a row and every
// repeat, as the page writers place them.
template <typename Fn>
void EachSlot(const ENVTBL* envTbl, MEDTBL* item, char* page, Fn fn) {
    // Counts below 2 fold to 1, so an item has at least one slot. Body lines and labels share the
    // stride iBodyLineLen, repeats use sSlotLength: with 3 lines, 2 labels and 2 repeats fn runs
    // 12 times, the last at sOffset + 5 * iBodyLineLen + sSlotLength.
    const int lines = (item->cFlags & MED_FLAG_BODY) && envTbl->iBodyLines > 1 ? envTbl->iBodyLines : 1;
    const int labels = iSheelf == 1 && iRepeat > 1 ? iRepeat : 1;
    const int reps = item->sRep > 1 ? item->sRep : 1;
    for (int l = 0; l < lines * labels; ++l)
        for (int r = 0; r < reps; ++r)
            fn(page + item->sOffset + static_cast<ptrdiff_t>(l) * envTbl->iBodyLineLen +
               static_cast<ptrdiff_t>(r) * item->sSlotLength);
}

// --- the page ------------------------------------------------------------------------------

int Fail50(const char* call) {
    // Passes on pKePs, so the stream must still be open here; QivTp closes it after the page
    // writers have returned.
    KePsReportFailure(pKePs, call);
    return -1;
}

int WriteCardPage(ENVTBL* envTbl, char* page) {
    if (PrintSideRecords(envTbl, page) < 0) return -1;
    if (KePsWrite(pKePs, caWriteName, page) != 0) return Fail50("ps_write");
    return 0;
}

int WritePartitions(ENVTBL* envTbl, char* page) {
    // IsCardLike compares numerically, so a larger format value can arrive here without the
    // grouped bit; message 41 stops it before a partition is written.
    if (!(envTbl->cFormFormat & MED_FORMAT_GROUPED)) return qiverr(41, 0), -1;
    // The table ends at a null pointer; no table at all writes nothing and still returns 0.
    for (GRPTBL** g = pGrpTbl; g && *g; ++g) {
        if (KePsWritePartition(pKePs, (*g)->caShort, 0, 0, page) != 0) return Fail50("ps_write_partition");
        if (std::strcmp((*g)->caName, "RH") == 0 && cRhInfo == 1 && KePsControl(pKePs, 0, 0, nullptr) != 0)
            return Fail50("ps_control_printer");
    }
    return 0;
}

bool IsCardLike(const ENVTBL* envTbl) {
    return envTbl->cFormFormat < MED_FORMAT_GROUPED || (envTbl->cFormFormat & MED_FORMAT_COLUMN);
}

}  // namespace

void QivTpSample(MEDTBL* item, char* slot, bool summary) {
    const size_t n = item->sLength;
    // The first matching test decides, so their order matters: a date item that is also numeric
    // gets today's date, not nines.
    if (MedKind(item) == MED_KIND_JAPANESE) {
        // Only whole two-byte characters are written: a slot of 5 bytes holds two of them and a
        // blank.
        for (size_t i = 0; i + 1 < n; i += 2) slot[i] = '\x82', slot[i + 1] = '\x6D';
        if (n % 2) slot[n - 1] = ' ';
    } else if (item->cControl) {
        // The attribute byte, then the image's name and its terminator.
        const std::string media = std::string("B") + KE_TP_MEDIA;
        std::memset(slot, 0, n);
        // The terminator goes along when it fits; a shorter slot takes the first n bytes and no
        // terminator.
        std::memcpy(slot, media.data(), media.size() + 1 <= n ? media.size() + 1 : n);
    } else if (item->cBarKind) {
        std::memset(slot, '9', n);
    } else if (MedKind(item) == MED_KIND_MIXED) {
        const char c = summary && (item->cRecFlags & MED_REC_BARSOURCE) ? '9' : 'X';
        const size_t text = ope::HasLengthPrefix(item) && n >= MED_MIXED_LENPREFIX ? n - MED_MIXED_LENPREFIX : n;
        const std::string sample(text, c);
        ope::WriteText(item, slot, sample.data(), sample.size(), false);
    } else if (item->cDateFlag) {
        const std::string date = Today();
        std::memset(slot, ' ', n);
        std::memcpy(slot, date.data(), date.size() <= n ? date.size() : n);
    } else if (MedIsNumeric(item) || MedKind(item) == MED_KIND_POSTAL) {
        std::memset(slot, '9', n);
    } else {
        std::memset(slot, 'X', n);
    }
}

int QivTp(ENVTBL* envTbl) {
    // These early returns leave pKePs open for the caller to close. Past them the stream is closed
    // here and pKePs is nulled, whether the page was written or not.
    if (envTbl->iPageLength <= 0 || !pMedTbl) return qiverr(418, 0), -1;
    char* page = static_cast<char*>(Kefralloc(static_cast<size_t>(envTbl->iPageLength)));
    if (!page) return qiverr(10, 0), -1;
    const bool card = IsCardLike(envTbl);
    for (MEDTBL** p = pMedTbl; *p; ++p) {
        MEDTBL* item = *p;
        item->pValue = page + item->sOffset;
        if (item->cFlags & MED_FLAG_RECORD) continue;  // its members get their own samples
        EachSlot(envTbl, item, page, [&](char* slot) { QivTpSample(item, slot, !card); });
    }
    int rc = card ? WriteCardPage(envTbl, page) : WritePartitions(envTbl, page);
    // The items point into page, so their pointers are cleared before it is freed.
    for (MEDTBL** p = pMedTbl; *p; ++p) (*p)->pValue = nullptr;
    Kefrfree(page);
    uint16_t code = 0;
    if (KePsClose(pKePs, &code) != 0) {
        // The two bytes of the code are reported apart: 0x0C05 gives 12 and 5. An earlier write
        // error keeps its -1; -2 means that only the close failed.
        qiverr(KE_MSG_STREAM, 0, static_cast<int>(code >> 8), static_cast<int>(code & 0xFF));
        rc = rc < 0 ? rc : -2;
    }
    pKePs = nullptr;
    return rc;
}

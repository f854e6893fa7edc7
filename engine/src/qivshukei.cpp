// The summary-table writer and its paragraph printers.
#include "qivshukei.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "keenv.h"
#include "qivalloc.h"
#include "qivcasestr.h"
#include "qivdecimal.h"
#include "qiverr.h"
#include "qivlib2.h"
#include "qivpstream.h"
#include "qivrecin.h"
#include "qivwin32.h"

int iDEhit = 0;
int iCFline2 = 0;

namespace {

bool IsCounting() { return iTpage == 1 || iTpage == 3; }
bool InRange() { return iTpage == 0 && iPageRet < 1 && iEndPage != 0; }

BYTE Lines(BYTE spacing) { return static_cast<BYTE>(spacing & 0x7F); }
bool IsFixed(const GRPTBL* g) { return (g->cBefore & 0x80) != 0; }

// The state of one summary-table run.
struct Shukei {
    ENVTBL* env = nullptr;
    char* page = nullptr;
    char* out = nullptr;
    int line = 0;
    int pageNo = 1;
    int pageInDiv = 1;
    int pitch = 1;
    int bottom = 0;
    int headLimit = 0, detailLimit = 0, footLimit = 0;
    BYTE gap = 0;  // the previous partition's after-spacing byte
    bool pageBroke = false;
    bool active[SCPT_EXT_MAX + 1] = {};
    int count = 0;  // paragraphs
};

GRPTBL* FindGroup(const char* name) {
    for (GRPTBL** g = pGrpTbl; g && *g; ++g)
        if (std::strcmp((*g)->caName, name) == 0) return *g;
    return nullptr;
}

GRPTBL* GroupOf(const EXTTBL* para) {
    GRPTBL* g = FindGroup(para->caPartName);
    if (!g) qiverr(48, 0, para->caPartName);
    return g;
}

// The item that stores a group member: the member, or for a member without
// an entry of its own the nearest item before it that has one.
MEDTBL* StoringItem(MEDTBL* member) {
    if (!(member->cFlags & MED_FLAG_NODEF)) return member;
    MEDTBL* last = nullptr;
    for (MEDTBL** p = pMedTbl; *p && *p != member; ++p)
        if (!((*p)->cFlags & MED_FLAG_NODEF)) last = *p;
    return last;
}

void ResetGroupTotals(const GRPTBL* g) {
    for (MEDTBL* const* p = g->pItems; *p; ++p) {
        MEDTBL* item = *p;
        if (!item->pWork) continue;
        switch (item->cOpe) {
        case OPE_SUM: case OPE_CNT: case OPE_MEAN: case OPE_MAX: case OPE_MIN:
            item->pWork->cHasTotal = 0;
            std::memset(item->pWork->baPack2, 0, sizeof item->pWork->baPack2);
            std::memset(item->pWork->baCount, 0, sizeof item->pWork->baCount);
            if (item->pValue && item->cOpe != OPE_MAX && item->cOpe != OPE_MIN)
                std::memset(item->pValue, '0', item->sLength);
            break;
        default: break;
        }
    }
}

// Stores the group's items at `line` (unless the caller has: a detail
// stores them before its group indication), runs the paragraph's
// statements and writes the partition when the page is inside the range.
int Core(Shukei& s, const EXTTBL* para, GRPTBL* g, int line, int mode, int position, bool resetTotals,
         bool store = true) {
    for (MEDTBL* const* p = g->pItems; store && *p; ++p) {
        MEDTBL* item = StoringItem(*p);
        if (item && RecDataSet(s.env, item, 0, s.pageNo, line) < 0) return -1;
    }
    const int head = para->cKind == PARA_REPORT_HEAD ? 1 : 0;
    if (RecDataSet_RecordOnly(s.env, head, 0, s.pageNo, line) < 0) return -1;
    if (para->ppProc && ProcExec(para->ppProc, s.env) < 0) return -1;
    std::memcpy(s.out, s.page, static_cast<size_t>(s.env->iPageLength));
    if (InRange() && KePsWritePartition(pKePs, g->caShort, mode, position, s.out) != 0) {
        KePsReportFailure(pKePs, "ps_write_partition");
        return -1;
    }
    QivWinGetmsg();
    if (resetTotals) ResetGroupTotals(g);
    return 0;
}

// A completed page: counters and the range. True when the range ended.
bool CountPage(Shukei& s) {
    ++s.pageNo;
    ++s.pageInDiv;
    ++iDivPageNo;
    ++iBPageNo;
    if (pKeEnv) {
        ++pKeEnv->kecRunPages;
        ++pKeEnv->kecMethodPages;
        if (pKeEnv->kecMultiForm) ++pKeEnv->kecMFSectionPages;
    }
    bool stop = false;
    if (iPageRet >= 0) {
        if (iPageRet == 0 && iEndPage > 0) {
            --iEndPage;
            stop = !IsCounting() && iEndPage == 0;
        }
        if (iPageRet-- == 1) iPgeRetf = 1;
    } else if (iEndPage > 0) {
        --iEndPage;
        stop = !IsCounting() && iEndPage == 0;
    }
    if (stop && pKeEnv) {
        const int count = s.pageNo - 1;
        pKeEnv->kecPagesOut = pKeEnv->kecMultiForm ? pKeEnv->kecPagesOut + count : count;
    }
    return stop;
}

// Ends a page on the stream: an eject, or the division by page count.
int Eject(Shukei& s) {
    if (!(iTpage == 0 && iPageRet < 0)) return 0;
    if (iPgeRetf) {
        iPgeRetf = 0;  // no eject before the first written page
        return 0;
    }
    const int perDiv = s.env->iPagesPerDiv;
    if (perDiv > 0) {
        if (s.pageInDiv > 1 && (s.pageInDiv - 1) % perDiv == 0 && pKeDivideOutput) {
            int rc = pKeDivideOutput(s.env, KE_DIV_PAGES);
            if (rc < 0) return rc;
        }
        return 0;
    }
    if (KePsControl(pKePs, 0, 0, nullptr) != 0) {
        KePsReportFailure(pKePs, "ps_control_printer");
        return -1;
    }
    // PAGEDIV: the stream is restarted after every iPrintDiv pages.
    const int written = s.pageNo - 1;
    if (iPrintDiv > 0 && written > 0 && written % iPrintDiv == 0) return PsCloseOpen(s.env->iPageLength);
    return 0;
}

// The current line is the top of the last line a partition took: a
// partition with one before-line begins on the next line, each further
// before-line (and each after-line of the partition before it) leaves a
// line free. The print stream places a partition from the same count, so
// the lines counted here are the lines on the paper.

// The last line of a partition of this height that begins at `top`.
int LastLine(const Shukei& s, const GRPTBL* g, int top) {
    return g->sHeight > s.pitch ? top + g->sHeight - s.pitch : top;
}

// The line after a control partition, a detail or an extra head or foot.
void Advance(Shukei& s, const GRPTBL* g) {
    if (IsFixed(g))
        s.line = LastLine(s, g, g->sStart);
    else
        s.line = LastLine(s, g, s.line + Lines(g->cBefore) * s.pitch);
    s.line += Lines(g->cAfter) * s.pitch;
    s.gap = g->cAfter;
}

int PrintPHF(Shukei& s, const EXTTBL* para) {
    GRPTBL* g = GroupOf(para);
    if (!g) return -1;
    s.line = g->sStart;
    // A fixed page head or foot stands at its start line, wherever the
    // partitions before it ended.
    const bool fixed = IsFixed(g);
    if (Core(s, para, g, s.line, fixed ? 2 : 0, fixed ? g->sStart : 0, true) < 0) return -1;
    s.line = LastLine(s, g, s.line);
    s.gap = 0;
    return 0;
}

int PrintEHF(Shukei& s, const EXTTBL* para) {
    GRPTBL* g = GroupOf(para);
    if (!g) return -1;
    const int before = Lines(g->cBefore);
    if (Core(s, para, g, s.line + before * s.pitch, 0, before + Lines(s.gap), false) < 0) return -1;
    Advance(s, g);
    return 0;
}

int PrintRH(Shukei& s, const EXTTBL* para) {
    GRPTBL* g = GroupOf(para);
    if (!g) return -1;
    s.line = g->sStart;
    if (Core(s, para, g, s.line, 0, 0, true) < 0) return -1;
    if (cRhInfo != 1) {
        s.line = LastLine(s, g, s.line);
        s.gap = g->cAfter;
        return 0;
    }
    const bool inRange = InRange();
    if (CountPage(s)) return KE_SHU_RANGE;
    if (inRange) {
        int rc = Eject(s);
        if (rc < 0) return rc;
    }
    s.line = 0;
    s.gap = 0;
    return 0;
}

// The room a partition needs below the current line.
int Needed(const Shukei& s, const GRPTBL* g) {
    if (IsFixed(g)) return std::max<int>(g->sHeight, s.pitch);
    const int before = Lines(g->cBefore);
    return g->sHeight > s.pitch ? before * s.pitch + g->sHeight : (before + 1) * s.pitch;
}

// Re-parses the current record (the heads show the new values).
int ReparseCurrent(Shukei& s) {
    if (!cBunkaif) return 0;
    cBunkaif = KE_REREAD_CURRENT;
    int rc = DataRead(s.env, KE_READ_RECORD);
    cBunkaif = KE_REREAD_NONE;
    return rc < 0 ? -1 : 0;
}

// A new page before a partition: foot, count, eject, head.
int PageBreak(Shukei& s, bool detail, bool reparse, bool foot) {
    if (detail && s.env->pExtraFoot) {
        int rc = PrintEHF(s, s.env->pExtraFoot);
        if (rc < 0) return rc;
    }
    if (s.env->pPageFoot) {
        const char saved = cPatGrp;
        cPatGrp = 1;
        int rc = PrintPHF(s, s.env->pPageFoot);
        cPatGrp = saved;
        if (rc < 0) return rc;
    }
    if (CountPage(s)) return KE_SHU_RANGE;
    if (reparse && ReparseCurrent(s) < 0) return -1;
    s.line = 0;
    int rc = Eject(s);
    if (rc < 0) return rc;
    if (s.env->pPageHead) {
        const char saved = cPatGrp;
        cPatGrp = foot ? 1 : 0;
        rc = PrintPHF(s, s.env->pPageHead);
        cPatGrp = saved;
        if (rc < 0) return rc;
    }
    if (detail && s.env->pExtraHead && (rc = PrintEHF(s, s.env->pExtraHead)) < 0) return rc;
    s.pageBroke = true;
    s.gap = 0;
    return 0;
}

// Places a relative or fixed partition of a control paragraph or a detail:
// a page break first when it does not fit.
int Place(Shukei& s, GRPTBL* g, int limit, bool detail, bool reparse, bool foot) {
    if (IsFixed(g) && s.env->cPaging == 'M') limit = iCFline2;
    if (s.line + Needed(s, g) > limit || (s.gap & 0x80)) return PageBreak(s, detail, reparse, foot);
    return 0;
}

bool NextIsActive(const Shukei& s, int index, BYTE* kind) {
    const int next = index + 1;
    if (next >= s.count) return false;
    *kind = pExtTbl[next]->cKind;
    return s.active[next];
}

int PrintCHF(Shukei& s, int index, int limit) {
    const EXTTBL* para = pExtTbl[index];
    const bool foot = para->cKind == PARA_CNTL_FOOT;
    if (std::strcmp(para->caPartName, "$FF") == 0) {
        // A page eject instead of a partition.
        if (para->ppProc && ProcExec(para->ppProc, s.env) < 0) return -1;
        BYTE kind = 0;
        const bool followed = NextIsActive(s, index, &kind) && kind != PARA_PAGE_FOOT;
        if (cEODflag && !followed) return 0;
        if (s.env->pPageFoot) {
            cPatGrp = 1;
            if (PrintPHF(s, s.env->pPageFoot) < 0) return -1;
        }
        if (CountPage(s)) return KE_SHU_RANGE;
        if (!followed) {
            cPatGrp = 0;
            if (ReparseCurrent(s) < 0) return -1;
        }
        s.line = 0;
        int rc = Eject(s);
        if (rc < 0) return rc;
        if (s.env->pPageHead && PrintPHF(s, s.env->pPageHead) < 0) return -1;
        return 0;
    }
    GRPTBL* g = GroupOf(para);
    if (!g) return -1;
    if (!foot && ReparseCurrent(s) < 0) return -1;
    int rc = Place(s, g, limit, false, !foot, foot);
    if (rc != 0) return rc;
    const int before = Lines(g->cBefore);
    const bool fixed = IsFixed(g);
    const int at = fixed ? g->sStart : s.line + before * s.pitch;
    if (Core(s, para, g, at, fixed ? 2 : 0, fixed ? g->sStart : before + Lines(s.gap), true) < 0) return -1;
    Advance(s, g);
    return 0;
}

// The level of a control paragraph's break item; 0 after message 62.
int LevelOf(const ENVTBL* env, const char* name) {
    for (int l = 1; l <= 16; ++l)
        if (env->pBreakItem[l] && std::strcmp(env->pBreakItem[l]->caName, name) == 0) return l;
    qiverr(62, 0, name);
    return 0;
}

bool KeyChanged(const MEDTBL* key) {
    const char* now = key->pInput ? key->pInput : key->pValue;
    return key->pWork2 && now && std::memcmp(key->pWork2, now, key->sLength) != 0;
}

// The division key changed with the new record: the next output belongs to
// a new division, whose title shows the key.
int DivisionKeyChanged(Shukei& s, const MEDTBL* key) {
    if (s.env->cDivPending) return 0;
    s.env->cDivPending = 1;
    return KeDivKeyCopy(s.env, key, key->pInput ? key->pInput : key->pValue);
}

// After a detail: the next record and the paragraphs it activates.
int NextRecord(Shukei& s) {
    for (int l = 1; l <= 16; ++l) {
        MEDTBL* key = s.env->pBreakItem[l];
        const char* now = key ? (key->pInput ? key->pInput : key->pValue) : nullptr;
        if (key && key->pWork2 && now) std::memcpy(key->pWork2, now, key->sLength);
    }
    int rc = DataRead(s.env, KE_READ_RECORD);
    if (rc == KE_READ_END) return KE_SHU_END;
    if (rc != KE_READ_OK) return -1;
    bool reparse = false;
    for (int i = 0; i < s.count; ++i) {
        const EXTTBL* p = pExtTbl[i];
        s.active[i] = false;
        if (p->cKind == PARA_DETAIL) {
            s.active[i] = true;
            for (int l = 1; l <= 16; ++l) {
                MEDTBL* key = s.env->pBreakItem[l];
                if (!key || !KeyChanged(key)) continue;
                cSyuBreak = 1;
                if (key->cDivKey && DivisionKeyChanged(s, key) < 0) return -1;
            }
            continue;
        }
        if (p->cKind != PARA_CNTL_HEAD && p->cKind != PARA_CNTL_FOOT) continue;
        if (std::strcmp(p->caBreakItem, "$EOD") == 0) continue;
        const int level = LevelOf(s.env, p->caBreakItem);
        if (!level) return -1;
        for (int l = level; l >= 1; --l) {
            if (s.env->pBreakItem[l] && KeyChanged(s.env->pBreakItem[l])) {
                s.active[i] = true;
                cSyuBreak = 1;
                reparse = true;
                if (s.env->pBreakItem[l]->cDivKey && DivisionKeyChanged(s, s.env->pBreakItem[l]) < 0) return -1;
                break;
            }
        }
    }
    if (reparse) {
        // The feet print with the finished group's values.
        cBunkaif = KE_REREAD_PREVIOUS;
        if (DataRead(s.env, KE_READ_RECORD) < 0) return -1;
    }
    return 0;
}

// Group indication: a value equal to the one last shown is blanked (or
// shows the repeat text), except after a break or on a new page.
void GroupIndication(Shukei& s, const GRPTBL* g) {
    for (MEDTBL* const* p = g->pItems; *p; ++p) {
        MEDTBL* item = *p;
        if (!(item->cInFlags & MED_IN_GROUPIND) || !item->pGroupInd || !item->pValue) continue;
        if (cSyuBreak || s.pageBroke || (s.gap & 0x80) ||
            std::memcmp(item->pGroupInd, item->pValue, item->sLength) != 0) {
            std::memcpy(item->pGroupInd, item->pValue, item->sLength);
            continue;
        }
        std::memset(item->pValue, ' ', item->sLength);
        if (item->pRepText) {
            const size_t n = std::min<size_t>(std::strlen(item->pRepText), item->sLength);
            char* at = MedIsNumeric(item) ? item->pValue + item->sLength - n : item->pValue;
            std::memcpy(at, item->pRepText, n);
        }
    }
    cSyuBreak = 0;
}

int PrintDE(Shukei& s, int index, int limit) {
    const EXTTBL* para = pExtTbl[index];
    GRPTBL* g = GroupOf(para);
    if (!g) return -1;
    const bool nextIsDetail = index + 1 < s.count && pExtTbl[index + 1]->cKind == PARA_DETAIL;
    bool print = true;
    if (para->pIf) {
        const bool pending = cBunkaif != 0;
        if (ReparseCurrent(s) < 0) return -1;
        int rc = ProcIf(para->pIf, s.env);
        if (rc < 0) return -1;
        if (rc == 1) {
            if (iConditionf != 1 || nextIsDetail) return KE_SHU_FALSE;
            print = false;
        } else {
            iDEhit = 1;
            if (pending && cReadFirst != 1) cBunkaif = KE_REREAD_PREVIOUS;
        }
    } else if (ReparseCurrent(s) < 0) {
        return -1;
    }
    if (print) {
        s.pageBroke = false;
        int rc = Place(s, g, limit, true, true, false);
        if (rc != 0) return rc;
        const int before = Lines(g->cBefore);
        for (MEDTBL* const* p = g->pItems; *p; ++p) {
            MEDTBL* item = StoringItem(*p);
            if (item && RecDataSet(s.env, item, 0, s.pageNo, s.line + before * s.pitch) < 0) return -1;
        }
        GroupIndication(s, g);
        if (Core(s, para, g, s.line + before * s.pitch, 0, before + Lines(s.gap), false, false) < 0) return -1;
        Advance(s, g);
        if (iConditionf == 1 && nextIsDetail) return 0;
    }
    return NextRecord(s);
}

// Prints the DETAIL at `index` with the CONDITION rules; `index` moves past
// the DETAILs it consumed. 0, KE_SHU_END, KE_SHU_RANGE or -1.
int DetailRun(Shukei& s, int* index) {
    for (;;) {
        int rc = PrintDE(s, *index, s.detailLimit);
        const bool nextIsDetail = *index + 1 < s.count && pExtTbl[*index + 1]->cKind == PARA_DETAIL;
        if (rc == KE_SHU_FALSE) {
            if (!nextIsDetail) {
                if (iConditionf != 1) {
                    qiverr(68, 0);
                    return -1;
                }
                iDEhit = 0;
                return NextRecord(s) == KE_SHU_END ? KE_SHU_END : 0;
            }
            ++*index;
            continue;
        }
        if (rc != 0) return rc;
        if (iConditionf != 1) {
            while (*index + 1 < s.count && pExtTbl[*index + 1]->cKind == PARA_DETAIL) ++*index;
            iDEhit = 0;
            return 0;
        }
        if (!nextIsDetail) {
            iDEhit = 0;
            return 0;
        }
        ++*index;
    }
}

// The limits of the page from the groups and the paging mode.
int SetLimits(Shukei& s) {
    s.bottom = s.env->iPageDepth;
    if (GRPTBL* pf = FindGroup("PF")) s.bottom = pf->sStart;
    int reserve = 0;
    for (GRPTBL** g = pGrpTbl; g && *g; ++g) {
        if (std::strncmp((*g)->caName, "CF", 2) != 0) continue;
        reserve += IsFixed(*g) ? (*g)->sHeight
                               : (*g)->sHeight + (Lines((*g)->cAfter) - 1 + Lines((*g)->cBefore)) * s.pitch;
    }
    if (s.env->pExtraFoot) {
        GRPTBL* ef = FindGroup(s.env->pExtraFoot->caPartName);
        if (!ef) return qiverr(48, 0, s.env->pExtraFoot->caPartName), -1;
        const int h = IsFixed(ef) ? 0 : ef->sHeight + (Lines(ef->cAfter) - 1 + Lines(ef->cBefore)) * s.pitch;
        reserve = s.env->cPaging == 'C' ? std::max(h, reserve - h) : h;
    } else if (s.env->cPaging != 'C') {
        reserve = 0;
    }
    s.headLimit = s.detailLimit = s.bottom - reserve;
    s.footLimit = s.bottom;
    if (s.env->cPaging == 'M') {
        int first = s.bottom;
        for (GRPTBL** g = pGrpTbl; g && *g; ++g)
            if (std::strncmp((*g)->caName, "CF", 2) == 0 && IsFixed(*g)) {
                first = (*g)->sStart;
                break;
            }
        s.headLimit = s.detailLimit = s.footLimit = first;
        iCFline2 = s.bottom;
    }
    return 0;
}

// The division key changed: the page ends with its feet, the division step
// starts the next division, and the new page begins with its heads.
int NewDivision(Shukei& s) {
    cPatGrp = 1;
    for (int i = 0; i < s.count; ++i)
        if (pExtTbl[i]->cKind == PARA_PAGE_FOOT && PrintPHF(s, pExtTbl[i]) < 0) return -1;
    if (!IsCounting() && pKeDivideOutput) {
        int rc = pKeDivideOutput(s.env, KE_DIV_KEY);
        if (rc < 0) return rc;
    }
    if (CountPage(s)) return KE_SHU_RANGE;
    s.pageInDiv = 1;
    iDivPageNo = 1;
    s.line = 0;
    s.gap = 0;
    cPatGrp = 0;
    if (ReparseCurrent(s) < 0) return -1;
    for (int i = 0; i < s.count; ++i)
        if (pExtTbl[i]->cKind == PARA_PAGE_HEAD && PrintPHF(s, pExtTbl[i]) < 0) return -1;
    s.env->cDivPending = 0;
    return 0;
}

int Print(Shukei& s, int* index) {
    const EXTTBL* p = pExtTbl[*index];
    switch (p->cKind) {
    case PARA_CNTL_HEAD: cPatGrp = 0; return PrintCHF(s, *index, s.headLimit);
    case PARA_CNTL_FOOT: cPatGrp = 1; return PrintCHF(s, *index, s.footLimit);
    case PARA_DETAIL: cPatGrp = 0; return DetailRun(s, index);
    default: return 0;
    }
}

int Closing(Shukei& s, int from) {
    cEODflag = 1;
    for (int i = 0; i < s.count; ++i) s.active[i] = pExtTbl[i]->cKind >= PARA_CNTL_FOOT;
    cPatGrp = 1;
    cBunkaif = KE_REREAD_NONE;
    for (int i = from; i < s.count; ++i) {
        const EXTTBL* p = pExtTbl[i];
        int rc = 0;
        if (p->cKind == PARA_CNTL_FOOT) rc = PrintCHF(s, i, s.footLimit);
        else if (p->cKind == PARA_PAGE_FOOT) rc = PrintPHF(s, p);
        if (rc == KE_SHU_RANGE) return KE_BILL_RANGE_END;
        if (rc < 0) return rc;
    }
    if (CountPage(s)) return KE_BILL_RANGE_END;
    const int count = s.pageNo - 1;
    if (cWeb && iWebStartPage >= 0) iWebEndPage = count;
    if (iTpage == 0) {
        iTpgeNo = 0;
        if (pKeEnv) pKeEnv->kecPagesOut = pKeEnv->kecMultiForm ? pKeEnv->kecPagesOut + count : count;
        return 0;
    }
    if (iTpage == 2) {
        if (MsgBoxFlag == 1) qiverr(KE_MSG_TOTALPAGES, 1, static_cast<long>(count));
        return count;
    }
    if (pKeEnv && pKeEnv->kecMultiForm) {
        KeRecInEndCount();
    } else if (pKeInFile && !(pKeEnv && pKeEnv->kecInputShared)) {
        // A spooled copy (database rows, standard input) stays open: the
        // printing pass reads it again from its start.
        Qiv1Win32_fclose(pKeInFile);
        pKeInFile = nullptr;
    }
    iTpgeNo = count;
    return KE_BILL_RECOUNT;
}

int RunShukei(Shukei& s) {
    ENVTBL* env = s.env;
    for (MEDTBL** p = pMedTbl; *p; ++p)
        if (!((*p)->cFlags & MED_FLAG_NODEF)) (*p)->pValue = s.page + (*p)->sOffset;
    if (BufferInit(pMedTbl, 0, 0, 0, env) < 0) return -1;
    std::memcpy(s.out, s.page, static_cast<size_t>(env->iPageLength));
    iDivPageNo = 1;
    s.pitch = env->iLinePitch > 0 ? env->iLinePitch : 1;
    bool detail = false;
    for (s.count = 0; pExtTbl[s.count]; ++s.count) detail |= pExtTbl[s.count]->cKind == PARA_DETAIL;
    if (!detail) return qiverr(89, 0), -1;
    if (SetLimits(s) < 0) return -1;

    int index = 0;
    if (pExtTbl[0]->cKind == PARA_REPORT_HEAD) {
        int rc = DataRead(env, KE_READ_HEAD);
        if (rc == KE_READ_END) return qiverr(52, 0), -1;
        if (rc < 0) return -1;
        rc = PrintRH(s, pExtTbl[0]);
        if (rc == KE_SHU_RANGE) return KE_BILL_RANGE_END;
        if (rc < 0) return rc;
        if (DataRead(env, KE_READ_DETAIL) < 0) return -1;
        index = 1;
    } else {
        int rc = DataRead(env, KE_READ_RECORD);
        if (rc == KE_READ_END) return qiverr(52, 0), -1;
        if (rc < 0) return -1;
    }
    for (int i = 0; i < s.count; ++i) s.active[i] = pExtTbl[i]->cKind <= PARA_DETAIL;
    s.gap = 0;
    for (; index < s.count && pExtTbl[index]->cKind <= PARA_DETAIL; ++index) {
        const EXTTBL* p = pExtTbl[index];
        int rc = 0;
        if (p->cKind == PARA_PAGE_HEAD) {
            if (cRhInfo != 2) rc = PrintPHF(s, p);
        } else {
            rc = Print(s, &index);
        }
        if (rc == KE_SHU_END) return Closing(s, index + 1);
        if (rc == KE_SHU_RANGE) return KE_BILL_RANGE_END;
        if (rc < 0) return rc;
    }
    for (;;) {
        for (; index < s.count; ++index) {
            if (!s.active[index]) continue;
            int rc = Print(s, &index);
            if (rc == KE_SHU_END) return Closing(s, index + 1);
            if (rc == KE_SHU_RANGE) return KE_BILL_RANGE_END;
            if (rc < 0) return rc;
        }
        if (s.env->cDivPending && (InRange() || IsCounting())) {
            int rc = NewDivision(s);
            if (rc == KE_SHU_RANGE) return KE_BILL_RANGE_END;
            if (rc < 0) return rc;
        }
        index = 0;
        QivWinGetmsg();
    }
}

// Numeric condition values: sign, digits and one point.
bool ParseNumber(const char* text, qivdecimal::Decimal* out) {
    std::string t(text);
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return !t.empty() && qivdecimal::Decimal::FromText(t, out);
}

int CompareClause(const IFCLAUSE& c, ENVTBL* env) {
    MEDTBL* item = SubSearchMedTbl(env, c.caName);
    if (!item) return qiverr(54, 0, c.caName), -1;
    const char* value = item->pInput ? item->pInput : nullptr;
    if (!value) return qiverr(65, 0, c.caName), -1;
    int cmp = 0;
    if (MedIsNumeric(item)) {
        qivdecimal::Decimal right, left;
        if (!ParseNumber(c.caValue, &right)) return qiverr(55, 0, c.caName), -1;
        if (!ope::ValueOf(item, value, &left)) left = qivdecimal::Decimal(0);
        cmp = qivdecimal::Decimal::Compare(left, right);
    } else {
        std::string_view v(c.caValue);
        if (v.size() < 2 || v.front() != '"' || v.back() != '"') return qiverr(55, 0, c.caName), -1;
        std::string want(v.substr(1, v.size() - 2));
        if (MedKind(item) == MED_KIND_JAPANESE) {
            while (want.size() + 1 < item->sLength) want += "\x81\x40";
        }
        want.resize(item->sLength, ' ');
        std::string_view have = ope::TextOf(item, value);
        std::string_view w(want);
        if (ope::HasLengthPrefix(item)) w = w.substr(0, have.size());
        cmp = have.compare(w.substr(0, have.size()));
        cmp = cmp < 0 ? -1 : cmp > 0 ? 1 : 0;
    }
    const std::string op(c.caOpe, 2);
    if (op == "= ") return cmp == 0 ? 0 : 1;
    if (op == "!=") return cmp != 0 ? 0 : 1;
    if (op == "> ") return cmp > 0 ? 0 : 1;
    if (op == "< ") return cmp < 0 ? 0 : 1;
    if (op == ">=") return cmp >= 0 ? 0 : 1;
    if (op == "<=") return cmp <= 0 ? 0 : 1;
    qiverr(56, 0);
    return -1;
}

}  // namespace

int ProcIf(const IFTBL* condition, ENVTBL* envTbl) {
    for (const IFCLAUSE& c : condition->clause) {
        if (!c.caName[0] && !(c.caOpe[0] == 'E' && c.caOpe[1] == 'L')) continue;
        if (c.caOpe[0] == 'E' && c.caOpe[1] == 'L') {
            if (iDEhit) return 1;
            continue;
        }
        int rc = CompareClause(c, envTbl);
        if (rc != 0) return rc;
    }
    return 0;
}

int ProcExec(PROCTBL** statements, ENVTBL* envTbl) {
    const char round = envTbl->cRound ? static_cast<char>(envTbl->cRound) : 'D';
    for (PROCTBL** p = statements; p && *p; ++p) {
        const PROCTBL* st = *p;
        switch (st->cKind) {
        case STMT_COMPUTE: {
            MEDTBL* item = SubSearchMedTbl(envTbl, st->caName);
            if (!item) return qiverr(57, 0, st->caName), -1;
            int rc = OPE_OK;
            if (item->cOpe == OPE_HEADSTR || item->cOpe == OPE_TAILSTR) {
                rc = OperateHeadStrTailStr(envTbl, item->pValue, item->pInput, item, 0, 0) < 0 ? OPE_FAILED : OPE_OK;
            } else {
                rc = KeRunOperator(envTbl, item, 0, 0);
            }
            if (KeOperatorResult(item, rc) < 0) return -1;
            break;
        }
        case STMT_MOVE:
            if (ProcMove(pMedTbl, st->caName, st->caValue, nullptr, 0, 0, round) != OPE_OK) {
                KE_ERR_TRACE(0);
                return -1;
            }
            break;
        case STMT_SET:
            if (ProcSet(pMedTbl, st->caName, nullptr, st->caValue, 0, 0, round) != OPE_OK) {
                KE_ERR_TRACE(0);
                return -1;
            }
            break;
        default: break;
        }
    }
    return 0;
}

int QivShukei(ENVTBL* envTbl) {
    iBPageNo = 0;
    cReadFirst = cRhInfo ? 255 : 0;
    cSyuBreak = 0;
    cEODflag = 0;
    cBunkaif = KE_REREAD_NONE;
    iDEhit = 0;
    if (!pExtTbl[0]) {
        qiverr(27, 0);
        return -1;
    }
    if (envTbl->iPageLength <= 0 || !pMedTbl) {
        qiverr(418, 0);
        return -1;
    }
    Shukei s;
    s.env = envTbl;
    s.page = static_cast<char*>(Kefralloc(static_cast<size_t>(envTbl->iPageLength)));
    s.out = static_cast<char*>(Kefralloc(static_cast<size_t>(envTbl->iPageLength)));
    int rc = -1;
    if (!s.page || !s.out) qiverr(10, 0);
    else rc = RunShukei(s);
    for (MEDTBL** p = pMedTbl; *p; ++p)
        if ((*p)->pValue >= s.page && (*p)->pValue < s.page + envTbl->iPageLength) (*p)->pValue = nullptr;
    Kefrfree(s.page);
    Kefrfree(s.out);
    return rc;
}

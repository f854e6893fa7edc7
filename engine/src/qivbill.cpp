// The list and card writer: QivBill, PrintKumi, PrintPost, QivAlloc.
#include "qivbill.h"

#include <cstring>
#include <string>

#include "keenv.h"
#include "qivalloc.h"
#include "qivdb.h"
#include "qiverr.h"
#include "qivpstream.h"
#include "qivrecin.h"
#include "qivwin32.h"

int iPageRet = -1;
int iEndPage = -1;
int iPgeRetf = 0;
char cEODflag = 0;
char cSyuBreak = 0;
char caWkName[64] = "";
int iSvrFlag = 0;
int iViewFlag = 0;
int MsgBoxFlag = 0;
char cWeb = 0;
int iWebStartPage = -1;
int iWebEndPage = 0;
KeDivideFn pKeDivideOutput = nullptr;

namespace {

char* g_mem[KE_ALLOC_BLOCKS] = {};
int g_memNum = 0;
size_t g_memCnt = 0;

// The output copy: the page as last completed, which is what is written.
char* g_out = nullptr;

int DivideOutput(ENVTBL* envTbl, int reason) {
    if (!pKeDivideOutput) return 0;
    int rc = pKeDivideOutput(envTbl, reason);
    if (rc < 0) KE_ERR_TRACE(0);
    return rc;
}

bool IsCounting() { return iTpage == 1 || iTpage == 3; }
bool InRange() { return iTpage == 0 && iPageRet < 1 && iEndPage != 0; }

// The writer's counters of one run.
struct Bill {
    ENVTBL* env = nullptr;
    char* page = nullptr;  // the page image
    int line = 0;
    int pageNo = 1;
    int pageInDiv = 1;
    bool anyRecord = false;
    bool afterPage = false;  // a page was completed since the last read
    bool divPending = false;
    bool divDue = false;
    bool suppressBars = false;  // this page's bar codes are not printed
    KETPGNODE* node = nullptr;
    int lines() const { return env->iBodyLines > 0 ? env->iBodyLines : 1; }
};

void PutNumber(char* slot, int length, long number) {
    std::string digits = std::to_string(number < 0 ? 0 : number);
    if (digits.size() > 7) digits.erase(0, digits.size() - 7);
    for (int i = length - 1, k = static_cast<int>(digits.size()) - 1; i >= 0; --i, --k)
        slot[i] = k >= 0 ? digits[static_cast<size_t>(k)] : '0';
}

// Marks the unfilled body lines, from `from` to the last, "X" in the first
// prefix byte of every body item of the output copy.
void MarkUnfilled(Bill& b, int from) {
    const int prefix = b.env->cPrefixLen;
    if (!prefix || !MedMultiLine(b.env)) return;
    for (MEDTBL** p = pMedTbl; *p; ++p) {
        MEDTBL* item = *p;
        if (!(item->cFlags & MED_FLAG_BODY) || (item->cFlags & MED_FLAG_NODEF) || !item->pValue) continue;
        for (int l = from; l < b.lines(); ++l)
            g_out[item->sOffset - prefix + static_cast<ptrdiff_t>(l) * b.env->iBodyLineLen] = MED_ATTR_SUPPRESS;
    }
}

void MarkBars(Bill& b) {
    const int prefix = b.env->cPrefixLen;
    if (!b.suppressBars || !prefix) return;
    for (MEDTBL** p = pMedTbl; *p; ++p)
        if ((*p)->cBarKind) g_out[(*p)->sOffset - prefix] = MED_ATTR_SUPPRESS;
}

// Writes the output copy with its side records; `unfilledFrom` < 0 marks nothing.
int WritePage(Bill& b, int unfilledFrom, bool divisionByKey = false) {
    if (unfilledFrom >= 0) MarkUnfilled(b, unfilledFrom);
    if (PrintKumi(b.env) < 0 || PrintPost(b.env) < 0) return -1;
    MarkBars(b);
    if (divisionByKey) {
        int rc = DivideOutput(b.env, b.divDue ? KE_DIV_BOTH : KE_DIV_KEY);
        if (rc < 0) return rc;
        b.divPending = b.divDue = false;
        b.pageInDiv = 1;
        iDivPageNo = 1;
    } else if (b.divDue) {
        int rc = DivideOutput(b.env, KE_DIV_PAGES);
        if (rc < 0) return rc;
        b.divDue = false;
    }
    if (KePsWrite(pKePs, caWriteName, g_out) != 0) {
        KePsReportFailure(pKePs, "ps_write");
        return -1;
    }
    return 0;
}

// The counters after a completed page.
void AdvancePage(Bill& b) {
    ++b.pageNo;
    ++b.pageInDiv;
    ++iDivPageNo;
    if (pKeEnv) {
        if (IsCounting() && b.node) ++b.node->iCount;
        else ++pKeEnv->kecRunPages;
        ++pKeEnv->kecMethodPages;
        // One more page completed in the section (never taken back: the
        // section's page count is this less one).
        if (pKeEnv->kecMultiForm) ++pKeEnv->kecMFSectionPages;
    } else if (IsCounting() && b.node) {
        ++b.node->iCount;
    }
    ++iBPageNo;
    ++iBPageInGroup;
    b.suppressBars = false;
    b.afterPage = true;
}

// The input ended right after a completed page: the counters advanced for
// the page that never opened are taken back (the page count is the last
// page number).
void TakeBackPage(Bill& b) {
    --b.pageInDiv;
    --iDivPageNo;
    --iBPageNo;
    --iBPageInGroup;
    if (pKeEnv) {
        if (!(IsCounting() && b.node)) --pKeEnv->kecRunPages;
        --pKeEnv->kecMethodPages;
    }
}

// Accounts a completed page against the range: true when the range is
// finished (the run then ends with KE_BILL_RANGE_END).
bool AccountPage(Bill& b) {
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
        const int count = b.pageNo - 1;
        if (pKeEnv->kecMultiForm) pKeEnv->kecPagesOut += count;
        else pKeEnv->kecPagesOut = count;
    }
    return stop;
}

void ResetAccumulators() {
    for (int i = 0; pUsrTbl[i]; ++i) {
        MEDTBL* item = pMedSortTbl[i];
        if (!item || !item->pWork) continue;
        switch (item->cOpe) {
        case OPE_SUM: case OPE_CNT: case OPE_MEAN: case OPE_MAX: case OPE_MIN:
            item->pWork->cHasTotal = 0;
            std::memset(item->pWork->baPack2, 0, sizeof item->pWork->baPack2);
            std::memset(item->pWork->baCount, 0, sizeof item->pWork->baCount);
            break;
        default: break;
        }
    }
}

// The next node of the total-page chain (counting pass: a new one).
int NextDivision(Bill& b) {
    b.pageInDiv = 1;
    iDivPageNo = 1;
    if (!b.node) return 0;
    if (IsCounting()) {
        auto* n = static_cast<KETPGNODE*>(QivAlloc(sizeof(KETPGNODE)));
        if (!n) return qiverr(10, 0), -1;
        b.node->pNext = n;
        b.node = n;
        return 0;
    }
    if (b.node->pNext) b.node = b.node->pNext;
    iDivTotal = b.node->iCount;
    return 0;
}

// A division key changed: outside a counting pass the division step runs
// at once.
int DivisionKeyChanged(Bill& b) {
    if (IsCounting()) return NextDivision(b);
    int rc = DivideOutput(b.env, b.divDue ? KE_DIV_BOTH : KE_DIV_KEY);
    if (rc < 0) return rc;
    b.divDue = false;
    return NextDivision(b);
}

// The break key of a BREAK item changed or continues. 1 when the run ends
// because the page range is finished; 0 to go on; negative after an error.
int BreakItem(Bill& b, MEDTBL* item) {
    if (item->cFlags & MED_FLAG_BODY) {
        qiverr(item->cDivKey ? 248 : 63, 0, item->caName);
        return -1;
    }
    char* key = static_cast<char*>(item->pWork2);
    if (!key) return 0;
    const bool differs = std::memcmp(key, item->pValue, item->sLength) != 0;
    if (b.line > 0 && differs) {
        cSyuBreak = 1;
        if (pSPagePos) {
            MEDTBL* sp = nullptr;
            for (MEDTBL** p = pMedTbl; *p && !sp; ++p)
                if ((*p)->cOpe == OPE_SPAGE && (*p)->pValue == pSPagePos) sp = *p;
            if (sp) PutNumber(pSPagePos, sp->sLength, b.pageNo + 1);
        }
        if (pBPagePos) {
            for (MEDTBL** p = pMedTbl; *p; ++p)
                if ((*p)->cOpe == OPE_BPAGE && (*p)->pValue == pBPagePos) PutNumber(pBPagePos, (*p)->sLength, 1);
        }
        if (InRange()) {
            int rc = WritePage(b, b.line);
            if (rc < 0) return rc;
        }
        QivWinGetmsg();
        ResetAccumulators();
        std::memcpy(key, item->pValue, item->sLength);
        if (BufferInit(pMedTbl, b.env->iBodyLineLen, b.lines(), b.line + 1, b.env) < 0) return -1;
        AdvancePage(b);
        b.line = 0;
        iBPageNo = 1;
        iBPageInGroup = 1;
        for (MEDTBL** p = pMedTbl; *p; ++p)
            if ((*p)->cOpe == OPE_BODY && (*p)->pValue) PutNumber((*p)->pValue, (*p)->sLength, 1);
        if (AccountPage(b)) return 1;
        if (item->cDivKey) {
            b.divPending = true;
            b.env->cDivPending = 1;
            if (KeDivKeyCopy(b.env, item, item->pValue) < 0) return -1;
            int rc = DivisionKeyChanged(b);
            if (rc < 0) return rc;
            b.divPending = false;
            b.env->cDivPending = 0;
        }
        return 0;
    }
    if (b.line == 0 && b.pageNo == 1) {
        std::memcpy(key, item->pValue, item->sLength);
        return 0;
    }
    if (b.line == 0) {
        cSyuBreak = 1;
        if (!differs) {
            if (IsCounting()) return 0;
            const size_t n = item->sLength < sizeof caWkName - 2 ? item->sLength : sizeof caWkName - 2;
            std::memcpy(caWkName, item->pValue, n);
            caWkName[n] = '\0';
            if (MedIsNumeric(item)) Zone2Str(caWkName);
            if (!iSvrFlag && !iViewFlag && cWarn != 'N') qiverr(47, 2, caWkName);
            if (iNotPrBar == 1 && b.env->cPrefixLen) b.suppressBars = true;
            return 0;
        }
        ResetAccumulators();
        iBPageNo = 1;
        iBPageInGroup = 1;
        std::memcpy(key, item->pValue, item->sLength);
        if (item->cDivKey) {
            b.env->cDivPending = 1;
            if (KeDivKeyCopy(b.env, item, item->pValue) < 0) return -1;
            int rc = DivisionKeyChanged(b);
            if (rc < 0) return rc;
            b.env->cDivPending = 0;
        }
    }
    return 0;
}

// Stores one record (one body line) into the page image. 1 when the page
// range finished the run; negative after an error.
int StoreRecord(Bill& b) {
    pSPagePos = pBPagePos = pBodyPos = nullptr;
    for (int i = 0; pUsrTbl[i]; ++i) {
        MEDTBL* item = pMedSortTbl[i];
        if (!item) item = pMedSortTbl[i] = SubSearchMedTbl(b.env, pUsrTbl[i]->caName);
        if (!item) {
            qiverr(43, 0, pUsrTbl[i]->caName);
            return -1;
        }
        if (RecDataSet(b.env, item, b.line, b.pageNo, b.line) < 0) {
            KE_ERR_TRACE(0);
            return -1;
        }
        if (item->cOpe == OPE_BREAK) {
            int rc = BreakItem(b, item);
            if (rc != 0) return rc;
        }
    }
    cSyuBreak = 0;
    std::memcpy(g_out, b.page, static_cast<size_t>(b.env->iPageLength));
    ++b.line;
    return 0;
}

// A completed page: written when inside the range, then the counters.
// 1 when the range finished the run.
int CompletePage(Bill& b) {
    if (InRange()) {
        int rc = WritePage(b, -1);
        if (rc < 0) return rc;
    }
    AdvancePage(b);
    if (AccountPage(b)) return 1;
    if (BufferInit(pMedTbl, b.env->iBodyLineLen, b.lines(), 0, b.env) < 0) return -1;
    b.line = 0;
    return 0;
}

// Reads the records of one body line: 0 read, 1 end of data, negative error.
int ReadLine(Bill& b, int* got) {
    *got = 0;
    for (iRepeat2 = 0; iRepeat2 < iRepeat; ++iRepeat2) {
        if (b.afterPage) {
            if (b.divPending) {
                if (!IsCounting()) {
                    int rc = DivideOutput(b.env, b.divDue ? KE_DIV_BOTH : KE_DIV_KEY);
                    if (rc < 0) return rc;
                    b.divDue = false;
                }
                b.divPending = false;
                if (NextDivision(b) < 0) return -1;
            }
            const int perDiv = b.env->iPagesPerDiv;
            if (perDiv > 0 && b.pageInDiv > 1 && (b.pageInDiv - 1) % perDiv == 0) b.divDue = true;
            b.afterPage = false;
        }
        int rc = DataRead(b.env, KE_READ_RECORD);
        if (rc == KE_READ_END) return 1;
        if (rc != KE_READ_OK) return -1;
        b.anyRecord = true;
        ++*got;
    }
    return 0;
}

// The end of the run: the partly filled page, the page count and the result.
int EndRun(Bill& b, bool multi, bool pageOpen) {
    if (multi && pageOpen && b.line > 0) {
        if (IsCounting()) {
            if (b.node) ++b.node->iCount;
        } else if (InRange()) {
            int rc = WritePage(b, b.line, b.divPending);
            if (rc < 0) return rc;
        }
        AdvancePage(b);
        if (AccountPage(b)) return KE_BILL_RANGE_END;
    }
    const int count = b.pageNo - 1;
    if (cWeb && iWebStartPage >= 0) iWebEndPage = count;
    if (iTpage == 0) {
        iTpgeNo = 0;
        if (pKeEnv) {
            if (pKeEnv->kecMultiForm) pKeEnv->kecPagesOut += count;
            else pKeEnv->kecPagesOut = count;
        }
        return 0;
    }
    if (iTpage == 2) {
        if (MsgBoxFlag == 1) qiverr(KE_MSG_TOTALPAGES, 1, static_cast<long>(count));
        if (pKeEnv && pKeEnv->kecMultiForm) {
            pKeEnv->kecPagesOut += count;
            return 0;
        }
        return count;
    }
    // Counting pass: close the input and let the driver print again (a
    // multi-form run read through its own handle; the run's handle stays
    // where the section began).
    if (b.env->pDbTbl) {
        DbClean(b.env->pDbTbl);
    } else if (pKeEnv && pKeEnv->kecMultiForm) {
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

int RunBill(Bill& b) {
    ENVTBL* env = b.env;
    const bool multi = MedMultiLine(env);
    for (MEDTBL** p = pMedTbl; *p; ++p)
        if (!((*p)->cFlags & MED_FLAG_NODEF)) (*p)->pValue = b.page + (*p)->sOffset;
    if (BufferInit(pMedTbl, env->iBodyLineLen, b.lines(), 0, env) < 0) return -1;
    std::memcpy(g_out, b.page, static_cast<size_t>(env->iPageLength));
    iBPageNo = 1;
    iBPageInGroup = 1;
    iDivPageNo = 1;
    if (pTpgChain && pKeEnv && pKeEnv->kecDivTotals) {
        b.node = pTpgChain;
        iDivTotal = b.node->iCount;
        if (IsCounting()) b.node->iCount = 0;
    }
    for (;;) {
        int got = 0;
        int rc = ReadLine(b, &got);
        if (rc < 0) return rc;
        if (rc == 1) {
            cEODflag = 1;
            if (!b.anyRecord) {
                qiverr(52, 0);
                return -1;
            }
            // A partly read label row is stored like a full one; otherwise the
            // run ends, with the partly filled page if there is one.
            if (iSheelf != 1 || got == 0) {
                if (b.line == 0) TakeBackPage(b);
                return EndRun(b, multi, b.line > 0);
            }
        }
        rc = StoreRecord(b);
        if (rc == 1) return KE_BILL_RANGE_END;
        if (rc < 0) return rc;
        if (!multi || b.line >= b.lines()) {
            rc = CompletePage(b);
            if (rc == 1) return KE_BILL_RANGE_END;
            if (rc < 0) return rc;
        }
        QivWinGetmsg();
        if (cEODflag) return EndRun(b, multi, b.line > 0);
    }
}

}  // namespace

int QivBill(ENVTBL* envTbl) {
    cPatGrp = 0;
    cSyuBreak = 0;
    cEODflag = 0;
    if (envTbl->iPageLength <= 0 || !pMedTbl) {
        qiverr(418, 0);
        return -1;
    }
    Bill b;
    b.env = envTbl;
    b.page = static_cast<char*>(Kefralloc(static_cast<size_t>(envTbl->iPageLength)));
    g_out = static_cast<char*>(Kefralloc(static_cast<size_t>(envTbl->iPageLength)));
    int rc = -1;
    if (!b.page || !g_out) qiverr(10, 0);
    else rc = RunBill(b);
    for (MEDTBL** p = pMedTbl; *p; ++p)
        if ((*p)->pValue >= b.page && (*p)->pValue < b.page + envTbl->iPageLength) (*p)->pValue = nullptr;
    Kefrfree(b.page);
    Kefrfree(g_out);
    g_out = nullptr;
    return rc;
}

int PrintKumi(ENVTBL* envTbl) {
    if (iFreep != 0 || !g_out) return 0;
    for (MEDTBL** p = pMedTbl; *p; ++p) {
        MEDTBL* item = *p;
        if (!item->cControl || !item->pValue || g_out[item->sOffset - envTbl->cPrefixLen] == 0) continue;
        if (KePsWrite(pKePs, item->caShort, g_out) != 0) {
            KePsReportFailure(pKePs, "ps_write");
            return -1;
        }
    }
    return 0;
}

int PrintSideRecords(ENVTBL* envTbl, char* page) {
    char* saved = g_out;
    g_out = page;
    int rc = PrintKumi(envTbl) < 0 || PrintPost(envTbl) < 0 ? -1 : 0;
    g_out = saved;
    return rc;
}

int PrintPost(ENVTBL* /*envTbl*/) {
    if (!iFreep || !cPost || !g_out) return 0;
    if (KePsWrite(pKePs, "ZIP", g_out) != 0) {
        KePsReportFailure(pKePs, "ps_write");
        return -1;
    }
    return 0;
}

void* QivAlloc(size_t size) {
    if (size > KE_ALLOC_BLOCK) return nullptr;
    if (g_memCnt == 0 && !g_mem[0]) {
        g_memNum = 0;
        g_mem[0] = static_cast<char*>(fralloc(KE_ALLOC_BLOCK));
        if (!g_mem[0]) return nullptr;
    }
    g_memCnt = (g_memCnt + 3) & ~static_cast<size_t>(3);
    if (size + g_memCnt > KE_ALLOC_BLOCK) {
        if (g_memNum == KE_ALLOC_BLOCKS - 1) return nullptr;
        char* block = static_cast<char*>(fralloc(KE_ALLOC_BLOCK));
        if (!block) return nullptr;
        g_mem[++g_memNum] = block;
        g_memCnt = 0;
    }
    char* p = g_mem[g_memNum] + g_memCnt;
    g_memCnt += size;
    return p;
}

int QivFree() {
    for (char*& block : g_mem) {
        frfree(block);
        block = nullptr;
    }
    g_memNum = 0;
    g_memCnt = 0;
    return 0;
}

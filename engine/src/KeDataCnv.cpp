// Literal conversion (module KeDataCnv).
#include "kedatacnv.h"

#include <cstring>

#include "keenv.h"
#include "qivalloc.h"
#include "qivcasestr.h"
#include "qiverr.h"
#include "qivmedinf.h"
#include "qivmedtbl.h"
#include "qivscpt.h"

int CnvOperand(PRCVHANDLE converter, const char* text, int length, char* output, int* room) {
    if (!converter || !text || length < 0 || !output || !room || *room < 1) {
        KeErrorTrace(KE_EV_MSGERR, 400, __FILE__, __LINE__);
        return -1;
    }
    char* dst = output;
    int left = *room - 1;  // one byte stays for the terminator
    int written = PrCvCharConv(converter, text, length, &dst, &left);
    if (written < 0) {
        KeErrorTrace(KE_EV_MSGERR, 400, __FILE__, __LINE__);
        return -1;
    }
    *dst = '\0';
    *room -= written;
    return written;
}

int KeCnvLiteral(PRCVHANDLE converter, char* text, size_t textRoom) {
    if (!text) return -1;
    char work[KE_LITERAL_ROOM];
    int room = sizeof work;
    int written = CnvOperand(converter, text, static_cast<int>(std::strlen(text)), work, &room);
    if (written < 0) return -1;
    if (static_cast<size_t>(written) + 1 > textRoom) {
        KeErrorTrace(KE_EV_MSGERR, 400, __FILE__, __LINE__);
        return -1;
    }
    std::memcpy(text, work, static_cast<size_t>(written) + 1);
    return 0;
}

char* KeCnvNewText(PRCVHANDLE converter, const char* text) {
    if (!text) return nullptr;
    size_t len = std::strlen(text);
    size_t size = len * 3 + 1;
    char* out = static_cast<char*>(Kefralloc(size));
    if (!out) return nullptr;
    int room = static_cast<int>(size);
    if (CnvOperand(converter, text, static_cast<int>(len), out, &room) < 0) {
        Kefrfree(out);
        return nullptr;
    }
    return out;
}

namespace {

bool Quoted(const char* text) { return text && text[0] == '"'; }

// Converts a quoted literal held in `room` bytes; false after message 400.
template <size_t N>
bool Literal(PRCVHANDLE converter, char (&text)[N]) {
    if (!Quoted(text) || KeCnvLiteral(converter, text, N) == 0) return true;
    qiverr(400, 0);
    return false;
}

bool DataFormat(PRCVHANDLE converter) {
    for (int i = 0; pUsrTbl[i]; ++i) {
        USRTBL* e = pUsrTbl[i];
        const BYTE ope = e->cOpe;
        if ((ope == OPE_SET || ope == OPE_HEADSTR || ope == OPE_TAILSTR || ope == OPE_XMEDIA) &&
            !Literal(converter, e->caOpe1))
            return false;
        for (CASETBL* c = e->pCase; c; c = c->pNext) {
            if (!Literal(converter, c->caValue)) return false;
            for (CONDTBL* k = c->pCond; k; k = k->pNext)
                if (!Literal(converter, k->caRight)) return false;
        }
        for (CONNECTSTRTBL* part = e->pConnect; part; part = part->pNext)
            if (!Literal(converter, part->caText)) return false;
    }
    return true;
}

// The texts the form's items carry of their own.
bool FormTexts(PRCVHANDLE converter) {
    for (MEDTBL** p = pMedTbl; p && *p; ++p) {
        MEDTBL* item = *p;
        if (!item->pRepText) continue;
        char* text = KeCnvNewText(converter, item->pRepText);
        if (!text) {
            qiverr(400, 0);
            return false;
        }
        Kefrfree(item->pRepText);
        item->pRepText = text;
    }
    return true;
}

// The quoted values of the paragraphs' SET statements and DETAIL conditions.
bool Paragraphs(PRCVHANDLE converter) {
    for (int i = 0; pExtTbl[i]; ++i) {
        EXTTBL* para = pExtTbl[i];
        for (PROCTBL** st = para->ppProc; st && *st; ++st)
            if ((*st)->cKind == STMT_SET && !Literal(converter, (*st)->caValue)) return false;
        if (!para->pIf) continue;
        for (IFCLAUSE& clause : para->pIf->clause)
            if (clause.caName[0] && !Literal(converter, clause.caValue)) return false;
    }
    return true;
}

}  // namespace

int KeDataCnv(ENVTBL* envTbl) {
    if (!envTbl || !envTbl->pKeEnv) return 0;
    PRCVHANDLE converter = envTbl->pKeEnv->kecCnvHandle[KE_CNV_TO_INPUT];
    bool ok = DataFormat(converter) && FormTexts(converter);
    // Only grouped forms and summary tables run paragraphs.
    if (ok && (envTbl->cFormFormat & (MED_FORMAT_GROUPED | 0x80))) ok = Paragraphs(converter);
    if (ok) return 0;
    KE_ERR_TRACE(400);
    return -1;
}

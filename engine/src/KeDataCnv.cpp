// Literal conversion (module KeDataCnv).
#include "kedatacnv.h"

#include <cstring>

#include "qivalloc.h"
#include "qiverr.h"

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

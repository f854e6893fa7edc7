// The input line reader (KeDataFgets).
#include "qivdatain.h"

#include <algorithm>
#include <cstring>

#include "keenv.h"
#include "qiverr.h"

namespace {

// The work buffer of a wide line: the longest accepted line, its line feed
// and a few spare bytes.
constexpr int kWideWork = KE_DATA_READ_WIDE;

// A NUL byte is no character of the data: it is dropped, so that it neither
// ends the record nor hides the rest of its field. Returns the new length.
size_t DropNuls(char* line, size_t len) {
    char* end = std::remove(line, line + len, '\0');
    *end = '\0';
    return static_cast<size_t>(end - line);
}

// UCS-2 has no surrogates: a unit of 0xD800-0xDFFF is a malformed
// character and reads as "?", as a malformed character of the byte codes.
void ReplaceSurrogates(char* units, int len, bool bigEndian) {
    for (int i = 0; i + 1 < len; i += 2) {
        const auto hi = static_cast<unsigned char>(units[bigEndian ? i : i + 1]);
        if (hi < 0xD8 || hi > 0xDF) continue;
        units[bigEndian ? i : i + 1] = 0;
        units[bigEndian ? i + 1 : i] = '?';
    }
}

bool IsWideLineFeedAt(const char* p, bool bigEndian) {
    return bigEndian ? (p[0] == 0 && p[1] == '\n') : (p[0] == '\n' && p[1] == 0);
}

char* ReadWide(char* buffer, int size, QIVFILE* file, bool bigEndian, PRCVHANDLE converter) {
    char work[kWideWork + 2];
    int bytes = std::min(size, kWideWork);
    char* line = bigEndian ? Qiv1Win32_fgetsW_BE(work, bytes, file) : Qiv1Win32_fgetsW(work, bytes, file);
    if (!line) return KE_FGETS_EOF;
    int len = static_cast<int>(file->lastLineLen);
    if (len > KE_DATA_LINE_MAX && !IsWideLineFeedAt(work + KE_DATA_LINE_MAX, bigEndian))
        return KE_FGETS_TOOLONG;
    if (!converter) return KE_FGETS_NOCNV;
    ReplaceSurrogates(work, len, bigEndian);
    const char* src = work;
    // A byte-order mark is no data: it would reach the first field.
    const unsigned char* u = reinterpret_cast<const unsigned char*>(work);
    if (len >= 2 &&
        ((!bigEndian && u[0] == 0xFF && u[1] == 0xFE) || (bigEndian && u[0] == 0xFE && u[1] == 0xFF))) {
        src += 2;
        len -= 2;
    }
    char* dst = buffer;
    int room = KE_DATA_WIDE_ROOM - 1;
    if (PrCvCharConv(converter, src, len, &dst, &room) < 0) {
        KeErrorTrace(KE_EV_MSGERR, 400, __FILE__, __LINE__);
        return KE_FGETS_CNVERR;
    }
    DropNuls(buffer, static_cast<size_t>(dst - buffer));
    return buffer;
}

}  // namespace

char* KeDataFgets(char* buffer, int size, QIVFILE* file, int inCode, PRCVHANDLE converter) {
    if (inCode == KE_CODE_UCS2LE || inCode == KE_CODE_UCS2BE)
        return ReadWide(buffer, size, file, inCode == KE_CODE_UCS2BE, converter);

    if (!Qiv1Win32_fgets(buffer, size, file)) return KE_FGETS_EOF;
    // The limit counts the bytes of the file, NUL bytes too.
    size_t len = file->lastLineLen;
    if (len > KE_DATA_LINE_MAX && buffer[KE_DATA_LINE_MAX] != '\n') return KE_FGETS_TOOLONG;
    len = DropNuls(buffer, len);
    if (inCode == KE_CODE_UTF8 && len >= 3 && static_cast<unsigned char>(buffer[0]) == 0xEF &&
        static_cast<unsigned char>(buffer[1]) == 0xBB && static_cast<unsigned char>(buffer[2]) == 0xBF) {
        std::memmove(buffer, buffer + 3, len - 3 + 1);
    }
    return buffer;
}

// The framework's text helpers: %1 / %2 replacement in prompts and the
// parts of '\n'-separated document and command strings.
#include <string>

#include "plat/doc.h"

void AfxFormatStrings(CString& rString, LPCTSTR lpszFormat, LPCTSTR const* rglpsz, int nString) {
    std::string out;
    const char* p = lpszFormat ? lpszFormat : "";
    while (*p) {
        // %1 ... %9 stand for the texts; everything else is copied as it is.
        // Lead bytes of double-byte characters are copied with their trail byte.
        auto c = static_cast<unsigned char>(*p);
        if ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) {
            out += *p++;
            if (*p) out += *p++;
            continue;
        }
        if (c == '%' && p[1] >= '1' && p[1] <= '9') {
            int i = p[1] - '1';
            if (i < nString && rglpsz && rglpsz[i]) out += rglpsz[i];
            p += 2;
            continue;
        }
        out += *p++;
    }
    rString = out.c_str();
}

void AfxFormatString1(CString& rString, UINT nIDS, LPCTSTR lpsz1) {
    CString format;
    format.LoadString(nIDS);
    LPCTSTR args[] = {lpsz1};
    AfxFormatStrings(rString, format, args, 1);
}

void AfxFormatString2(CString& rString, UINT nIDS, LPCTSTR lpsz1, LPCTSTR lpsz2) {
    CString format;
    format.LoadString(nIDS);
    LPCTSTR args[] = {lpsz1, lpsz2};
    AfxFormatStrings(rString, format, args, 2);
}

BOOL AfxExtractSubString(CString& rString, LPCTSTR lpszFullString, int iSubString, TCHAR chSep) {
    rString.Empty();
    if (!lpszFullString || iSubString < 0) return FALSE;
    std::string full = lpszFullString;
    size_t start = 0;
    for (int i = 0; i < iSubString; ++i) {
        size_t next = full.find(chSep, start);
        if (next == std::string::npos) return FALSE;
        start = next + 1;
    }
    size_t end = full.find(chSep, start);
    rString = full.substr(start, end == std::string::npos ? std::string::npos : end - start).c_str();
    return TRUE;
}

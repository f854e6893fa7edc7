// Text, path and trace helpers of qivdatabase over the platform layer.
#include "textconv.h"

#include "plat/kernel.h"
#include "plat/sjis.h"
#include "qivlog.h"

namespace qivdatabase {

namespace {
constexpr DWORD kTraceSource = QIVLOG_FOURCC('Q', 'V', 'D', 'B');
constexpr DWORD kTraceEvent = 0x440104B0u;
}  // namespace

bool SjisToUtf8(const std::string& sjis, std::string* utf8) {
    utf8->clear();
    // Empty input succeeds with an empty result and never reaches the converter.
    if (sjis.empty()) return true;
    return static_cast<bool>(plat::sjis::ToUtf8(sjis, *utf8));
}

std::string Utf8ToSjisLossy(const std::string& utf8) {
    return plat::sjis::ConvertLossy(plat::sjis::Encoding::Utf8, plat::sjis::Encoding::Cp932, utf8);
}

// The return value is the only sign of failure, so check it before using *native.
bool SystemPathToNative(const std::string& path, std::string* native) {
    return plat::ToNativePath(path, *native);
}

size_t SjisCutLength(const std::string& sjis, size_t max) { return plat::sjis::CutLength(sjis, max); }

// The text is passed as a bare C string, so a NUL inside it ends the traced line there.
void TraceLine(const std::string& sjis) {
    PalgObsWriteA(nullptr, kTraceSource, 4, kTraceEvent, 1, QIVLOG_STRI, sjis.c_str());
}

}  // namespace qivdatabase

// The in-place editor's texts: arbitrary bytes shown and committed under
// its limits. A commit never grows past its limit and never ends inside a
// double-byte character.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "inplacetext.h"
#include "plat/sjis.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const int kind = data[0] % 32;
    const BOOL multiLine = data[0] & 0x80 ? TRUE : FALSE;
    const CString typed(reinterpret_cast<const char*>(data + 1), static_cast<int>(size - 1));
    (void)InPlaceShownText(typed, kind, multiLine);
    for (int limit : {INPLACE_LIMIT, INPLACE_LIMIT_TEXTBOX, static_cast<int>(data[1])}) {
        for (BOOL literal : {TRUE, FALSE}) {
            const CString stored = InPlaceCommitText(typed, limit, literal);
            std::string_view text(static_cast<const char*>(stored), static_cast<size_t>(stored.GetLength()));
            if (text.size() > static_cast<size_t>(limit)) std::abort();
            if (plat::sjis::CutLength(text, text.size()) != text.size()) std::abort();
        }
    }
    return 0;
}

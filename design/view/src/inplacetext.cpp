// The in-place editor's shown and committed texts.
#include "inplacetext.h"

#include <string>
#include <string_view>

#include "cmnname.h"
#include "plat/sjis.h"

namespace {

// The search goes on behind each hit in the source, so inserted text is not searched again and
// turning "\n" into "\r\n" comes to an end. 'from' must not be empty.
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0;;) {
        const size_t hit = plat::sjis::FindString(text, from, at);
        if (hit == plat::sjis::npos) {
            out.append(text.substr(at));
            return out;
        }
        out.append(text.substr(at, hit - at)).append(to);
        at = hit + from.size();
    }
}

// The view is valid just as long as the string lives unchanged.
std::string_view View(const CString& text) {
    return std::string_view(static_cast<const char*>(text), static_cast<size_t>(text.GetLength()));
}

}  // namespace

CString InPlaceShownText(const CString& stored, int kind, BOOL multiLine) {
    std::string text(View(stored));
    // Must come before the search for "\r\n": stored as "A\nB", a text of these kinds becomes
    // "A\r\nB" and shows as "A" in a single-line editor.
    if (kind == 3 || kind == 15) text = Replace(text, "\n", "\r\n");
    if (multiLine) return CString(text.c_str());
    const size_t brk = plat::sjis::FindString(text, "\r\n");
    if (brk == plat::sjis::npos) return CString(text.c_str());
    CString first(text.substr(0, brk).c_str());
    MyTrim(MYTRIM_BOTH, first);
    return first;
}

CString InPlaceCommitText(const CString& typed, int limit, BOOL literal) {
    CString text = typed;
    MyTrim(MYTRIM_BOTH, text);
    // The cut comes before the replacement, so "A\r\nB" counts as 4 bytes though a literal stores
    // 3. A negative limit counts as 0.
    std::string_view kept = plat::sjis::Cut(View(text), static_cast<size_t>(limit < 0 ? 0 : limit));
    std::string out = literal ? Replace(kept, "\r\n", "\n") : std::string(kept);
    return CString(out.c_str());
}

// The message catalogue and the engine's other fixed user texts.
//
// The texts are written here in UTF-8 and converted once, at first use, into
// the Shift-JIS that every caller works in.
#include <array>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "plat/sjis.h"
#include "qiverr.h"

namespace {

struct Entry {
    int number;
    const char* text;
};

const Entry kCatalogue[] = {
#define QIV_MSG(number, text) {number, text},
#include "qivmsg.inc"
#undef QIV_MSG
};

const char* const kFallbackUtf8 = "エラーメッセージがありません。当社技術員に連絡してください。(%ld)\n";

const char* const kMethodNamesUtf8[9] = {
    "-", "印刷", "電子保存", "FAX", "Lotus Notes", "Crewlane", "ファイル", "E-mail", "アプリケーション",
};

// Captions: 0 caller mode 1, 1 mode 2, 2 mode 3, 3 modes 10 to 12, 4 modes 13
// to 16, 5 any other.
const char* const kCaptionsUtf8[6] = {
    "帳票様式定義(qivconvert)", "qivprintx", "テスト印刷", "プレビューア", "Qivctrl", "qivprint",
};

std::string ToSjis(const char* utf8) {
    std::string out;
    if (!plat::sjis::FromUtf8(utf8, out)) {
        // Every fixed text is representable; a failure here is a build fault.
        std::abort();
    }
    return out;
}

struct Texts {
    std::array<std::string, KE_MSG_COUNT> messages;
    std::array<bool, KE_MSG_COUNT> present{};
    std::string fallback;
    std::array<std::string, 9> methods;
    std::array<std::string, 6> captions;
};

const Texts& AllTexts() {
    static Texts* texts = [] {
        auto* t = new Texts;
        for (const Entry& e : kCatalogue) {
            if (e.number < 0 || e.number >= KE_MSG_COUNT) continue;
            t->messages[e.number] = ToSjis(e.text);
            t->present[e.number] = true;
        }
        t->fallback = ToSjis(kFallbackUtf8);
        for (int i = 0; i < 9; ++i) t->methods[i] = ToSjis(kMethodNamesUtf8[i]);
        for (int i = 0; i < 6; ++i) t->captions[i] = ToSjis(kCaptionsUtf8[i]);
        return t;
    }();
    return *texts;
}

}  // namespace

const char* KeMsgText(int number) {
    if (number < 0 || number >= KE_MSG_COUNT) return nullptr;
    const Texts& t = AllTexts();
    return t.present[number] ? t.messages[number].c_str() : nullptr;
}

const char* KeMsgFallback() { return AllTexts().fallback.c_str(); }

const char* KeMethodName(int method) {
    if (method < 0 || method > 8) method = 0;
    return AllTexts().methods[method].c_str();
}

const char* KeMsgCaption(int callerMode) {
    int row = 5;
    if (callerMode == 1)
        row = 0;
    else if (callerMode == 2)
        row = 1;
    else if (callerMode == 3)
        row = 2;
    else if (callerMode >= 10 && callerMode <= 12)
        row = 3;
    else if (callerMode >= 13 && callerMode <= 16)
        row = 4;
    return AllTexts().captions[row].c_str();
}

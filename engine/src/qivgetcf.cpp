// The installation configuration reader (module qivgetcf).
#include "qivgetcf.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "ketext.h"
#include "plat/sjis.h"
#include "qivengine.h"
#include "qiverr.h"
#include "qivlib.h"
#include "qivwin32.h"

int iQivCfgOpen = 0;

namespace {

// --- reader state (process-wide) ---------------------------------------------------------
char caQivCfgPath[MAX_PATH + 1];
QIVFILE* pQivCfgFile = nullptr;
char caQivCfgResult[KE_CFG_RESULT];

// --- the keywords and their value grammars --------------------------------------------
enum class Grammar {
    Word,          // one word up to a blank or tab
    WordOrList,    // one word, or quoted items joined by ";"
    Suffix,        // at most 3 characters, or "NONE"
    Choice,        // one of the listed words, giving its code
    ChoiceText,    // one of the listed words, giving the word
    Delimiter,     // one of the listed words or any one character
    Letter,        // a value beginning with y, Y, n or N
    Rest,          // the rest of the line
    RestOptional,  // the rest of the line; nothing counts as not set
    Digits,        // decimal digits up to the next blank
    OneChar,       // one character
    PathOrWord,    // a quoted path or one word, given without quotes
};

struct Choice {
    const char* word;
    char code;
};

const Choice kItemType[] = {{"AN", 1}, {"IT", 2}};
const Choice kFieldType[] = {{"VARIABLE", 1}, {"FIXED", 2}, {"CSV", 3}};
const Choice kDelimiter[] = {{"SHARP", '#'}, {"ASTERISK", '*'}, {"NONE", 1},
                             {"BLANK", ' '}, {"TAB", '\t'},     {"SPACES", 2}};
const Choice kRound[] = {{"UP", 'U'}, {"DOWN", 'D'}, {"HALF", 'H'}};
const Choice kPaging[] = {{"CF", 'C'}, {"PF", 'P'}, {"MD", 'M'}};
const Choice kZeroDiv[] = {{"ZERO", 'Z'}, {"ERR", 'E'}};
const Choice kCode[] = {{"euc", 0}, {"sjis", 0}};
const Choice kNumNull[] = {{"ZERO", 'Z'}, {"SUPPRESS", 'S'}};
const Choice kBarNull[] = {{"SPACE", 'P'}, {"SUPPRESS", 'S'}};

struct KeyDef {
    const char* keyword;
    Grammar grammar;
    size_t maxBytes;
    const Choice* choices = nullptr;
    size_t choiceCount = 0;
};

template <size_t N>
KeyDef Pick(const char* keyword, Grammar grammar, const Choice (&choices)[N]) {
    return KeyDef{keyword, grammar, KE_CFG_RESULT - 1, choices, N};
}

const KeyDef kKeys[] = {
    {"PRTINF", Grammar::Word, 260},
    {"MEDDIR", Grammar::WordOrList, KE_CFG_RESULT - 1},
    {"MEDSUF", Grammar::Suffix, 3},
    Pick("ITEMTYPE", Grammar::Choice, kItemType),
    Pick("FIELDTYPE", Grammar::Choice, kFieldType),
    Pick("DELIMITER", Grammar::Delimiter, kDelimiter),
    Pick("ROUND", Grammar::Choice, kRound),
    Pick("PAGING", Grammar::Choice, kPaging),
    Pick("ZERODIV", Grammar::Choice, kZeroDiv),
    {"LPQID", Grammar::Letter, 1},
    {"BEFEXEC", Grammar::Rest, 128},
    {"AFTEXEC", Grammar::Rest, 128},
    {"PAGEDIV", Grammar::Digits, KE_CFG_RESULT - 1},
    {"CURRENCY", Grammar::OneChar, 1},
    {"WARNMSG", Grammar::RestOptional, KE_CFG_RESULT - 1},
    {"SKIPBCD", Grammar::Rest, KE_CFG_RESULT - 1},
    {"ERRMSG", Grammar::Rest, KE_CFG_RESULT - 1},
    {"QIVDIR", Grammar::Word, 260},
    {"QIVNET", Grammar::Word, KE_CFG_RESULT - 1},
    Pick("QIVCODE", Grammar::ChoiceText, kCode),
    {"QIVRETRY", Grammar::Rest, KE_CFG_RESULT - 1},
    {"ZVXDIR", Grammar::Word, 260},
    {"QIVTMPDIR", Grammar::Word, 260},
    {"QIVTMOUT", Grammar::Digits, 260},
    {"RESOURCEDIR", Grammar::PathOrWord, 260},
    Pick("NUMNULL", Grammar::Choice, kNumNull),
    Pick("BARNULL", Grammar::Choice, kBarNull),
    {"MAXLEN-TTL", Grammar::Rest, KE_CFG_RESULT - 1},
    {"ATTL-MODE", Grammar::Rest, KE_CFG_RESULT - 1},
    {"MAXLEN-ATTL-TTL", Grammar::Rest, KE_CFG_RESULT - 1},
    {"MAXLEN-ATTL-KEY", Grammar::Rest, KE_CFG_RESULT - 1},
    {"MAXLEN-ATTL-NUM", Grammar::Rest, KE_CFG_RESULT - 1},
    {"MAXLEN-PTTL-TTL", Grammar::Rest, KE_CFG_RESULT - 1},
    {"MAXLEN-PTTL-NUM", Grammar::Rest, KE_CFG_RESULT - 1},
    {"CONTSPOOL", Grammar::Word, KE_CFG_RESULT - 1},
    {"RECORDCAL", Grammar::Word, KE_CFG_RESULT - 1},
    {"BARNLEND", Grammar::Word, KE_CFG_RESULT - 1},
};

using ke::IsBlank;
using ke::OnlyBlanks;

size_t WordEnd(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && !IsBlank(s[i])) ++i;
    return i;
}

// The result of one value: Ok with the result buffer filled, Unset (only
// WARNMSG), or Bad (a format error).
enum class Parsed { Ok, Unset, Bad };

Parsed SetText(std::string_view v, size_t maxBytes) {
    if (v.empty() || v.size() > maxBytes || v.size() >= sizeof caQivCfgResult) return Parsed::Bad;
    ke::CopyField(caQivCfgResult, sizeof caQivCfgResult, v);
    return Parsed::Ok;
}

Parsed SetCode(char code) {
    caQivCfgResult[0] = code;
    caQivCfgResult[1] = '\0';
    return Parsed::Ok;
}

// One word with nothing but blanks after it.
Parsed OneWord(std::string_view v, size_t maxBytes, std::string_view* word) {
    size_t end = WordEnd(v);
    if (end == 0 || !OnlyBlanks(v.substr(end))) return Parsed::Bad;
    *word = v.substr(0, end);
    return word->size() <= maxBytes ? Parsed::Ok : Parsed::Bad;
}

// Quoted items joined by ";", quotes kept: "a";"b".
Parsed QuotedList(std::string_view v, size_t maxBytes) {
    size_t i = 0;
    for (;;) {
        if (i >= v.size() || v[i] != '"') return Parsed::Bad;
        size_t close = v.find('"', i + 1);
        if (close == std::string_view::npos) return Parsed::Bad;  // an unclosed quote
        i = close + 1;
        if (i < v.size() && v[i] == ';') {
            ++i;
            continue;
        }
        break;
    }
    if (!OnlyBlanks(v.substr(i))) return Parsed::Bad;
    return SetText(v.substr(0, i), maxBytes);
}

// A path in quotes whose closing quote is followed by the end, a blank or a
// tab; the result has no quotes.
Parsed QuotedPath(std::string_view v, size_t maxBytes) {
    size_t close = 1;
    for (;;) {
        close = v.find('"', close);
        if (close == std::string_view::npos) return Parsed::Bad;
        if (close + 1 == v.size() || IsBlank(v[close + 1])) break;
        ++close;
    }
    if (!OnlyBlanks(v.substr(close + 1))) return Parsed::Bad;
    return SetText(v.substr(1, close - 1), maxBytes);
}

Parsed ParseValue(const KeyDef& key, std::string_view v) {
    std::string_view word;
    switch (key.grammar) {
    case Grammar::Word:
        if (OneWord(v, key.maxBytes, &word) != Parsed::Ok) return Parsed::Bad;
        return SetText(word, key.maxBytes);
    case Grammar::WordOrList:
        if (!v.empty() && v[0] == '"') return QuotedList(v, key.maxBytes);
        if (OneWord(v, key.maxBytes, &word) != Parsed::Ok) return Parsed::Bad;
        return SetText(word, key.maxBytes);
    case Grammar::Suffix:
        if (OneWord(v, KE_CFG_RESULT - 1, &word) != Parsed::Ok) return Parsed::Bad;
        if (word != "NONE" && plat::sjis::CharCount(word) > key.maxBytes) return Parsed::Bad;
        return SetText(word, KE_CFG_RESULT - 1);
    case Grammar::Choice:
    case Grammar::ChoiceText:
    case Grammar::Delimiter:
        if (OneWord(v, KE_CFG_RESULT - 1, &word) != Parsed::Ok) return Parsed::Bad;
        for (size_t i = 0; i < key.choiceCount; ++i) {
            if (word != key.choices[i].word) continue;
            return key.grammar == Grammar::ChoiceText ? SetText(word, KE_CFG_RESULT - 1)
                                                      : SetCode(key.choices[i].code);
        }
        if (key.grammar == Grammar::Delimiter && word.size() == 1) return SetCode(word[0]);
        return Parsed::Bad;
    case Grammar::Letter:
        if (v.empty() || !std::strchr("yYnN", v[0])) return Parsed::Bad;
        return SetCode(v[0]);
    case Grammar::Rest: return SetText(v, key.maxBytes);
    case Grammar::RestOptional:
        if (v.empty()) return Parsed::Unset;
        return SetText(v, key.maxBytes);
    case Grammar::Digits:
        if (OneWord(v, key.maxBytes, &word) != Parsed::Ok) return Parsed::Bad;
        for (char c : word)
            if (c < '0' || c > '9') return Parsed::Bad;
        return SetText(word, key.maxBytes);
    case Grammar::OneChar:
        if (OneWord(v, 1, &word) != Parsed::Ok) return Parsed::Bad;
        return SetCode(word[0]);
    case Grammar::PathOrWord:
        if (!v.empty() && v[0] == '"') return QuotedPath(v, key.maxBytes);
        if (OneWord(v, key.maxBytes, &word) != Parsed::Ok) return Parsed::Bad;
        return SetText(word, key.maxBytes);
    }
    return Parsed::Bad;
}

// Removes the comment (a "#" outside double quotes) and the line end.
std::string_view StripLine(const char* line) {
    std::string_view s(line);
    bool quoted = false;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '"')
            quoted = !quoted;
        else if (s[i] == '\n' || (s[i] == '#' && !quoted))
            return s.substr(0, i);
    }
    return s;
}

const KeyDef* KeyOfLine(std::string_view line) {
    for (const KeyDef& key : kKeys) {
        size_t n = std::strlen(key.keyword);
        if (line.compare(0, n, key.keyword) == 0) return &key;
    }
    return nullptr;
}

char* FormatError(int lineNo) {
    qiverr(92, 0, caQivCfgPath, lineNo);
    return KE_CFG_ERROR;
}

// The open file is the installation's own (not an operating-environment file).
bool g_installationFile = false;

bool OpenFile(const char* file) {
    std::string path;
    if (file) {
        path = file;
    } else {
        // Only the installation folder's own file counts: without the folder
        // the reader does not fall back to a file of the current folder.
        char folder[MAX_PATH + 1] = "";
        KeGetRegString(KE_REG_INSTALLPATH, folder, sizeof folder, "", KE_REGKEY_PRODUCT);
        char joined[MAX_PATH + 1] = "";
        if (folder[0]) KeConnectPath(folder, "config.qiv", joined, sizeof joined);
        path = joined;
    }
    size_t n = ke::CopyCut(caQivCfgPath, MAX_PATH + 1, path);
    if (!path.empty() && n == path.size()) pQivCfgFile = Qiv1Win32_fopen(caQivCfgPath, "r");
    g_installationFile = file == nullptr;
    if (!pQivCfgFile) {
        KE_FUNC_TRACE(KE_EV_OPENERR, caQivCfgPath);
        qiverr(91, 0);
        return false;
    }
    iQivCfgOpen = 1;
    return true;
}

// The default installation's resource folder: its settings name none (the
// installed tree is read-only), and the start of a program of the default
// installation names the user's own folder here.
char* DefaultValue(const char* keyword) {
    if (std::strcmp(keyword, "RESOURCEDIR") != 0) return nullptr;
    const char* folder = std::getenv("QIV_RESOURCEDIR");
    if (folder == nullptr || folder[0] == '\0') return nullptr;
    return SetText(folder, 260) == Parsed::Ok ? caQivCfgResult : nullptr;
}

}  // namespace

char* qivgetcfg0(const char* keyword, const char* file) {
    if (!keyword) {
        if (pQivCfgFile) Qiv1Win32_fclose(pQivCfgFile);
        pQivCfgFile = nullptr;
        iQivCfgOpen = 0;
        return nullptr;
    }
    if (!pQivCfgFile && !OpenFile(file)) return KE_CFG_ERROR;
    if (keyword == KE_CFG_OPEN) return nullptr;

    if (Qiv1Win32_fseek(pQivCfgFile, 0, 0) != 0) return FormatError(0);
    const size_t wantLen = std::strlen(keyword);
    char line[KE_CFG_LINE];
    int lineNo = 0;
    while (Qiv1Win32_fgets(line, sizeof line, pQivCfgFile)) {
        QivWinGetmsg();
        ++lineNo;
        size_t len = std::strlen(line);
        if (len == sizeof line - 1 && line[len - 1] != '\n') return FormatError(lineNo);  // 254 bytes or more
        std::string_view s = StripLine(line);
        while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
        if (s.empty()) continue;
        if (s.compare(0, wantLen, keyword) != 0) continue;
        const KeyDef* key = KeyOfLine(s);
        if (!key) continue;
        std::string_view v = s.substr(std::strlen(key->keyword));
        while (!v.empty() && IsBlank(v.front())) v.remove_prefix(1);
        switch (ParseValue(*key, v)) {
        case Parsed::Ok: return caQivCfgResult;
        case Parsed::Unset: return nullptr;
        case Parsed::Bad: return FormatError(lineNo);
        }
    }
    return g_installationFile ? DefaultValue(keyword) : nullptr;
}

extern "C" QIV_ENGINE_API char* qivgetcfg(const char* keyword) { return qivgetcfg0(keyword, nullptr); }

// The message writer qiverr, the event report, the log and trace writers and
// the step log of the run driver.
#include "qiverr.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <strings.h>

#include <string>
#include <string_view>
#include <vector>

#include "keprjob.h"
#include "ketext.h"
#include "plat/kernel.h"
#include "plat/registry.h"
#include "plat/secrets.h"
#include "plat/sjis.h"
#include "prmaparam.h"
#include "qivcmnutil.h"
#include "qivlib.h"
#include "qivpstream.h"
#include "qivwin32.h"
#include "qivwinhlp.h"

namespace {

constexpr size_t kTextBuffer = 1024;
constexpr int kMsgInternal = 175;     // an internal error, naming what failed
constexpr int kMsgDriverFault = 393;  // the output failed: the printer driver may be at fault

// --- process-wide state of the message writer ----------------------------------------
HWND hQivErrOwner = nullptr;    // owner window of message boxes (number 0)
LONG lQivErrStyle = 0;          // box style of the last message; -1 suppressed
int iQivErrSuppress = 0;        // set by number -1, cleared by -2
int iQivMsgModeLatch = 0;       // 0 not taken, 1 log only, -1 message boxes
int iQivScriptErrMsgOff = 0;    // the script's error-message switch
char caQivErrMsg[kTextBuffer];  // the formatted message
char caQivErrLog[kTextBuffer];  // the log line

bool IsProgressNote(int number) {
    return (number >= 181 && number <= 186) || (number >= 227 && number <= 229);
}

using ke::CopyCut;

// The name that heads log lines and event reports: the script title (in a
// multi-form run the current script), "-" when empty, without a leading "~".
std::string RunName(const KEENVTbl* env) {
    const char* name = env->kecMultiForm ? env->kecScriptName : env->kecScriptTitle;
    std::string s = name ? name : "";
    if (!s.empty() && s[0] == '~') s.erase(0, 1);
    if (s.empty()) s = "-";
    return s;
}

const char* CurrentMethodName(const KEENVTbl* env) { return KeMethodName(env->kecOutMethod & 0x7F); }

// Message 100 belongs to the outside print program only.
bool IsPrintProgram() {
    char folder[MAX_PATH + 1] = "";
    KeGetRegString(KE_REG_INSTALLPATH, folder, sizeof folder, "", KE_REGKEY_PRODUCT);
    char expected[MAX_PATH + 16] = "";
    KeConnectPath(folder, "qivprint.exe", expected, sizeof expected);
    char program[MAX_PATH + 1] = "";
    GetModuleFileNameA(nullptr, program, sizeof program);
    return expected[0] != '\0' && plat::sjis::CompareNoCase(expected, program) == 0;
}

void BuildLogLine(int number, const KEENVTbl* env) {
    (void)number;
    if (!env) {
        CopyCut(caQivErrLog, sizeof caQivErrLog, caQivErrMsg);
        return;
    }
    std::string name = RunName(env);
    std::string line;
    int mode = iKeCallerMode;
    if (mode == 0 || mode == 15 || mode == 16) {
        line = "[" + name + "] [" + CurrentMethodName(env) + "] " + caQivErrMsg;
    } else if (mode >= 10 && mode <= 14) {
        line = "[" + name + "] " + caQivErrMsg;
    } else {
        line = caQivErrMsg;
    }
    CopyCut(caQivErrLog, sizeof caQivErrLog, line);
}

LONG StyleOfKind(int kind) {
    switch (kind) {
    case 0: return 0x10010;
    case 1: return 0x10040;
    case 2: return 0x10030;
    case 3: return 0x40;
    default: return 0x20;
    }
}

bool WantsBox(int number) {
    if (iKeWebRun) return false;
    int mode = iKeCallerMode;
    if (iQivMsgModeLatch == -1 && !iQivScriptErrMsgOff) return true;
    if (number == KE_MSG_TOTALPAGES) return true;
    if (mode == 1 || mode == 3 || (mode >= 10 && mode <= 12)) return true;
    return iQivMsgModeLatch == -1 && mode == 2;
}

// The messages whose first value is a path: work files, forms, scripts
// and data files.
bool NamesPath(int number) {
    for (int n : {3, 4, 13, 40, 44, 176, 177})
        if (n == number) return true;
    return false;
}

void WriteLog(DWORD level, const char* text) {
    PalgObsWriteA(nullptr, KE_TRACE_SOURCE, level, KE_EV_LOG, 1, QIVLOG_STRI, text ? text : "");
}

// --- the step log ---------------------------------------------------------------------
const char* const kStepTextsUtf8[28] = {
    "パラメタ解析処理開始",
    "",
    "スクリプトファイル解析処理開始",
    "帳票定義体アクセス処理開始",
    "各種属性ファイル生成処理開始",
    "Spoolwardスタート処理開始",
    "Wexaオープン処理開始",
    "入力データオープン処理開始（テキストファイル）",
    "入力データオープン処理開始（DB接続）",
    "Write処理開始（QivBill）",
    "Write処理開始（QivShukei）",
    "Write処理完了",
    "Wexaクローズ処理開始",
    "Spoolward完了待ち合わせ処理開始",
    "Spoolward完了待ち合わせ処理完了",
    "Spoolwardエンド処理開始",
    "",
    "Write処理開始（QivTp）",
    "ps_set_formatsize開始",
    "ps_set_overlay開始",
    "ps_control_printer開始(エラー時キャンセル)",
    "ps_set_overlay開始(白紙ページ)",
    "ps_control_printer開始(白紙ページ)",
    "ps_control_printer開始(用紙サイズ)",
    "ps_control_printer開始(給紙口)",
    "ps_control_printer開始(部数)",
    "ps_control_printer開始(印刷面)",
    "ps_control_printer開始(拡大縮小)",
};

// The method's own attribute file among the outputs of the builder: 2
// electronic storage, 3 fax, 4 delivery (Notes, groupware, e-mail,
// application), 5 PDF (file).
int OwnFileSlot(int method) {
    switch (method) {
    case 2: return 2;
    case 3: return 3;
    case 6: return 5;
    case 4:
    case 5:
    case 7:
    case 8: return 4;
    default: return -1;
    }
}

// The words of the process's command line (the program first), as the
// file system gives them (UTF-8).
std::vector<std::string> CommandWords() {
    std::vector<std::string> words;
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    std::string word;
    char c;
    while (in.get(c)) {
        if (c == '\0') {
            words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

// snprintf into a string of the length the conversion needs.
template <typename T>
std::string FormatOne(const std::string& fmtpart, T value) {
    int n = std::snprintf(nullptr, 0, fmtpart.c_str(), value);
    if (n <= 0) return std::string();
    std::string out(static_cast<size_t>(n) + 1, '\0');
    std::snprintf(out.data(), out.size(), fmtpart.c_str(), value);
    out.resize(static_cast<size_t>(n));
    return out;
}

}  // namespace

// --- exported message writer ------------------------------------------------------------
// Outside callers of the C entry pass bare values; the message's letters say
// what they are.
namespace {
QivMessageHook g_messageHook = nullptr;
}  // namespace

extern "C" QIV_ENGINE_API void QivSetMessageHook(QivMessageHook hook) { g_messageHook = hook; }

extern "C" QIV_ENGINE_API int qiverr(int number, int kind, intptr_t first, intptr_t second, intptr_t third) {
    return KeQivErr(number, kind, KeMsgArg::Untyped(first), KeMsgArg::Untyped(second),
                    KeMsgArg::Untyped(third));
}

int KeQivErr(int number, int kind, const KeMsgArg& firstValue, const KeMsgArg& secondValue,
             const KeMsgArg& thirdValue) {
    KeMsgArg first = firstValue, second = secondValue, third = thirdValue;
    if (number == 0) {
        hQivErrOwner = reinterpret_cast<HWND>(first.number);
        return 0;
    }
    if (number == -1) {
        lQivErrStyle = -1;
        iQivErrSuppress = 1;
        return 0;
    }
    if (number == -2) {
        iQivErrSuppress = 0;
        return 0;
    }
    if (number < 0) return 0;

    KEENVTbl* env = pKeEnv;
    // 1. The message mode is taken at the first message of the process.
    if (iQivMsgModeLatch == 0) iQivMsgModeLatch = (env && env->kecMsgMode == 1) ? -1 : 1;

    // 2. A print-stream failure becomes the message that fits its code.
    if (number == KE_MSG_STREAM) {
        int32_t c1 = static_cast<int32_t>(first.number);
        int32_t c2 = static_cast<int32_t>(second.number);
        int32_t c3 = static_cast<int32_t>(third.number);
        number = KePsFuncError(KE_MSG_STREAM, &c1, &c2, &c3);
        // The code of a failed output blames the printer driver; where the
        // stream knows the cause was a page worker that ended (killed,
        // crashed), the message names that end instead.
        if (number == kMsgDriverFault) {
            if (const char* detail = KePsReturnDetail(nullptr)) {
                number = kMsgInternal;
                first = KeMsgArg(detail);
                second = third = KeMsgArg();
            }
        }
    }

    // 3. The text, or the fallback with the number.
    const char* text = KeMsgText(number);
    if (!text) {
        text = KeMsgFallback();
        first = KeMsgArg(number);
        second = third = KeMsgArg();
    }
    if (number == KE_MSG_USAGE && !IsPrintProgram()) return 0;
    // The path these messages name is shown with "/" between its parts.
    std::string shownPath;
    if (NamesPath(number) && (first.kind == KeMsgArg::Kind::Text || first.kind == KeMsgArg::Kind::Untyped) &&
        first.text) {
        shownPath = ke::ShownPath(first.text);
        first.text = shownPath.c_str();
    }

    // 4. and 5. The message and the log line.
    KeMsgFormat(caQivErrMsg, sizeof caQivErrMsg, text, first, second, third, number);
    BuildLogLine(number, env);

    // 6. The box style.
    lQivErrStyle = StyleOfKind(kind);

    // 7. The log; progress notes are never shown.
    if (env) {
        if (number == 182)
            KeLogFileLevel1(nullptr, 0, caQivErrLog);
        else if (IsProgressNote(number))
            KeLogFile(nullptr, 0, caQivErrLog);
        else
            KeLogFileLevel1(nullptr, 0, caQivErrLog);
    }
    if (IsProgressNote(number)) return 0;

    // 8. A message box or the event report (and the host's hook).
    if (iQivErrSuppress || lQivErrStyle == -1) return 0;
    if (g_messageHook) g_messageHook(number, caQivErrMsg);
    if (WantsBox(number)) {
        char head[24];
        std::snprintf(head, sizeof head, "[ID:%4d]", number + 1000);
        std::string boxText = std::string(head) + "\n\n   " + caQivErrMsg;
        KeShowMessageBox(hQivErrOwner, boxText.c_str(), KeMsgCaption(iKeCallerMode),
                         static_cast<UINT>(lQivErrStyle), number + 1000);
    } else {
        CallVzReport(number, kind, text, first, second, third);
    }
    return 0;
}

// --- formatting -------------------------------------------------------------------------
namespace {

enum class Wants { Text, Number };

const char* KindName(KeMsgArg::Kind kind) {
    switch (kind) {
    case KeMsgArg::Kind::Number: return "a number";
    case KeMsgArg::Kind::Text: return "a text";
    default: return "no value";
    }
}

// Whether the value can stand for the conversion; a refusal is logged.
bool Fits(const KeMsgArg& value, Wants wants, char conv, int position, int number) {
    using Kind = KeMsgArg::Kind;
    if (value.kind == Kind::None || value.kind == Kind::Untyped) return true;
    if ((wants == Wants::Text) == (value.kind == Kind::Text)) return true;
    char line[160];
    std::snprintf(line, sizeof line, "message %d: value %d refused: %%%c takes %s, not %s", number, position,
                  conv, wants == Wants::Text ? "a text" : "a number", KindName(value.kind));
    WriteLog(1, line);
    return false;
}

// The conversion's piece for one value; the text and number of a missing
// value are empty and 0.
std::string FormatPiece(const std::string& plain, char conv, bool isLong, const KeMsgArg& value, int position,
                        int number) {
    const std::string stem = plain.substr(0, plain.size() - 1);
    switch (conv) {
    case 's': {
        if (!Fits(value, Wants::Text, conv, position, number)) return std::string();
        const char* str = value.kind == KeMsgArg::Kind::None ? "" : value.text;
        return FormatOne(plain, str ? str : "(null)");
    }
    case 'd':
    case 'i':
        if (!Fits(value, Wants::Number, conv, position, number)) return std::string();
        return FormatOne(stem + "ld", isLong ? static_cast<long>(value.number)
                                             : static_cast<long>(static_cast<int>(value.number)));
    case 'u':
    case 'x':
    case 'X':
    case 'o':
        if (!Fits(value, Wants::Number, conv, position, number)) return std::string();
        return FormatOne(stem + "l" + conv,
                         isLong ? static_cast<unsigned long>(value.number)
                                : static_cast<unsigned long>(static_cast<unsigned>(value.number)));
    case 'c':
        if (!Fits(value, Wants::Number, conv, position, number)) return std::string();
        return FormatOne(plain, static_cast<int>(static_cast<unsigned char>(value.number)));
    default: return std::string();
    }
}

}  // namespace

size_t KeMsgFormat(char* out, size_t size, const char* format, const KeMsgArg& first, const KeMsgArg& second,
                   const KeMsgArg& third, int number) {
    if (!out || size == 0) return 0;
    const KeMsgArg* args[3] = {&first, &second, &third};
    const KeMsgArg none;
    int next = 0;
    std::string result;
    const char* p = format ? format : "";
    while (*p) {
        if (*p != '%') {
            result += *p++;
            continue;
        }
        const char* start = p++;
        if (*p == '%') {
            result += '%';
            ++p;
            continue;
        }
        // Flags, width and precision are passed on; '*' is not supported.
        while (*p && std::strchr("-+ #0", *p)) ++p;
        while (*p >= '0' && *p <= '9') ++p;
        if (*p == '.') {
            ++p;
            while (*p >= '0' && *p <= '9') ++p;
        }
        bool isLong = false;
        while (*p == 'l' || *p == 'h') {
            isLong = isLong || *p == 'l';
            ++p;
        }
        char conv = *p;
        if (!conv) break;
        ++p;
        std::string fmtpart(start, p - start);
        if (!std::strchr("sdiuxXoc", conv)) {
            // An unknown conversion is copied as written and takes a value.
            result += fmtpart;
            ++next;
            continue;
        }
        // Rebuild the conversion without its length modifier, then give the
        // value the type the letter asks for.
        std::string plain;
        for (char c : fmtpart)
            if (c != 'l' && c != 'h') plain += c;
        const int position = next + 1;
        const KeMsgArg& value = next < 3 ? *args[next] : none;
        ++next;
        result += FormatPiece(plain, conv, isLong, value, position, number);
        if (result.size() >= size) break;
    }
    return CopyCut(out, size, result);
}

// --- event report -----------------------------------------------------------------------
void CallVzReport(int number, int kind, const char* text, const KeMsgArg& first, const KeMsgArg& second,
                  const KeMsgArg& third) {
    KEENVTbl* env = pKeEnv;
    std::vector<std::string> texts(2);
    int mode = iKeCallerMode;
    if (env && (mode == 0 || mode == 15 || mode == 16 || (mode >= 10 && mode <= 14))) {
        texts[0] = "[" + RunName(env) + "]";
        if (!(mode >= 10 && mode <= 14)) texts[1] = std::string("[") + CurrentMethodName(env) + "]";
    }
    // The message's values: a text for %s, a decimal for %l..., a character
    // for %c, and an empty text for any other conversion or a value of the
    // wrong kind (the formatter has logged it); at most two.
    using Kind = KeMsgArg::Kind;
    const KeMsgArg* args[3] = {&first, &second, &third};
    int nextArg = 0;
    int added = 0;
    for (const char* p = text ? text : ""; *p && added < 2; ++p) {
        if (*p != '%') continue;
        ++p;
        if (*p == '%') continue;
        while (*p && std::strchr("-+ #0123456789.", *p)) ++p;
        if (!*p) break;
        const KeMsgArg none;
        const KeMsgArg& v = nextArg < 3 ? *args[nextArg++] : none;
        const bool isText = v.kind == Kind::Text || v.kind == Kind::Untyped;
        const bool isNumber = v.kind == Kind::Number || v.kind == Kind::Untyped || v.kind == Kind::None;
        if (*p == 's' && isText) {
            texts.emplace_back(v.text ? v.text : "");
        } else if (*p == 'l' && isNumber) {
            texts.push_back(std::to_string(static_cast<long>(v.number)));
        } else if (*p == 'c' && isNumber) {
            texts.emplace_back(1, static_cast<char>(v.number));
        } else {
            texts.emplace_back();
        }
        ++added;
    }
    DWORD base = kind == 1 ? 0x44020000u : kind == 2 ? 0x84020000u : 0xC4020000u;
    DWORD id = base + static_cast<DWORD>(number + 1000);
    std::vector<const char*> ptrs;
    for (const auto& t : texts) ptrs.push_back(t.c_str());
    PsCmnReportEvent_Qiv(id, static_cast<int>(ptrs.size()), ptrs.data());
}

// --- log and trace writers --------------------------------------------------------------
void KeLogFile(const char* /*log*/, int /*size*/, const char* text) { WriteLog(4, text); }

void KeLogFileLevel1(const char* /*log*/, int /*size*/, const char* text) { WriteLog(1, text); }

const char* KeSourceName(const char* file) {
    if (!file) return "";
    // This file is engine/src/qiverr.cpp of the tree: what stands before
    // that is the build machine's folder of the tree.
    static const std::string_view root = [] {
        const std::string_view self(__FILE__), own("engine/src/qiverr.cpp");
        return self.size() >= own.size() && self.substr(self.size() - own.size()) == own
                   ? self.substr(0, self.size() - own.size())
                   : std::string_view();
    }();
    const std::string_view f(file);
    return !root.empty() && f.substr(0, root.size()) == root ? file + root.size() : file;
}

void KeffunctionTrace(DWORD code, const char* name, const char* file, int line) {
    PalgObsWriteA(nullptr, KE_TRACE_SOURCE, 1, code, 4, QIVLOG_STRI, name ? name : "", QIVLOG_4BYT, errno,
                  QIVLOG_STRI, KeSourceName(file), QIVLOG_4BYT, line);
}

void KeErrorTrace(DWORD code, int number, const char* file, int line) {
    PalgObsWriteA(nullptr, KE_TRACE_SOURCE, 1, code, 3, QIVLOG_4BYT, number, QIVLOG_STRI, KeSourceName(file),
                  QIVLOG_4BYT, line);
}

const char* KeLogStepText(int step) {
    static std::vector<std::string>* texts = [] {
        auto* v = new std::vector<std::string>;
        for (const char* t : kStepTextsUtf8) {
            std::string s;
            plat::sjis::FromUtf8(t, s);
            v->push_back(s);
        }
        return v;
    }();
    if (step < 0 || step >= static_cast<int>(texts->size())) return "";
    return (*texts)[step].c_str();
}

bool KeIsPasswordOption(const std::string& word) {
    for (const char* option : {"-w", "-gpdfpwd", "-gpdfsecupwd", "-joincrewl"})
        if (strcasecmp(word.c_str(), option) == 0) return true;
    return false;
}

std::string KeMaskConnectionPasswords(std::string_view text) { return plat::MaskConnectionPasswords(text); }

std::string KeMaskPassword(const std::vector<std::string>& words) {
    std::string line;
    for (size_t i = 0; i < words.size(); ++i) {
        std::string w = words[i];
        if (i > 0 && KeIsPasswordOption(words[i - 1])) {
            w = "********";
        } else if (w.size() > 2 && (w.compare(0, 2, "-w") == 0 || w.compare(0, 2, "-W") == 0)) {
            w = w.substr(0, 2) + "********";
        } else {
            w = KeMaskConnectionPasswords(w);
        }
        if (!line.empty()) line += ' ';
        line += w;
    }
    return line;
}

std::string KeMaskedCommandLine() {
    std::vector<std::string> words;
    for (const std::string& native : CommandWords()) {
        std::string w = plat::FromNativePath(native);
        words.push_back(w.empty() ? native : w);
    }
    return KeMaskPassword(words);
}

void KeLogOutput(int step, KEENVTbl* env, PrMAParam* job) {
    const char* text = KeLogStepText(step);
    if (step == 0) {
        std::string line = std::string(text) + ":" + KeMaskedCommandLine();
        KeLogFileLevel1(nullptr, 0, line.c_str());
        return;
    }
    KeLogFileLevel1(nullptr, 0, text);
    if (!job || !env || (step != 5 && step != 6)) return;
    int method = env->kecOutMethod & 0x7F;
    int own = OwnFileSlot(method);
    if (step == 5) {
        KeLogAttrFileOut(env, job->outputFiles[1]);
        if (method >= 3 && method <= 8 && own >= 0) KeLogAttrFileOut(env, job->outputFiles[own]);
    } else {
        KeLogAttrFileOut(env, job->outputFiles[0]);
        if (method == 2 || (method == 6 && env->kecEQuillState == 1))
            KeLogAttrFileOut(env, job->outputFiles[own]);
    }
}

void KeErrLogOutput(KEENVTbl* /*env*/, const char* name, int code, int detail) {
    char line[kTextBuffer];
    std::snprintf(line, sizeof line, "%s:%d:0x%x", name ? name : "", code, static_cast<unsigned>(detail));
    KeLogFileLevel1(nullptr, 0, line);
}

void KeLogAttrFileOut(KEENVTbl* /*env*/, const char* path) {
    if (!path || GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES) return;
    QIVFILE* f = Qiv1Win32_fopen(path, "r");
    if (!f) {
        KE_FUNC_TRACE(KE_EV_OPENERR, path);
        return;
    }
    std::string record = std::string(path) + ":\n";
    char chunk[4096];
    for (;;) {
        size_t n = Qiv1Win32_fread(chunk, 1, sizeof chunk, f);
        if (n == 0) {
            if (GetLastError() != NO_ERROR && GetLastError() != ERROR_HANDLE_EOF) {
                KE_FUNC_TRACE(KE_EV_READERR, path);
                Qiv1Win32_fclose(f);
                return;
            }
            break;
        }
        record.append(chunk, n);
    }
    Qiv1Win32_fclose(f);
    KeLogFile(nullptr, 0, record.c_str());
}

int KeLogGetReg(KEENVTbl* env) {
    if (!env) return -1;
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvex\\QIV2000\\Log", 0, KEY_READ, &key) !=
        ERROR_SUCCESS)
        return -1;
    int rc = 0;
    DWORD type = 0;
    DWORD size = 261;
    char file[262] = "";
    if (RegQueryValueEx(key, "File", nullptr, &type, reinterpret_cast<BYTE*>(file), &size) != ERROR_SUCCESS ||
        type != REG_SZ) {
        rc = -1;
    } else {
        file[261] = '\0';
        std::memcpy(env->kecLogFile, file, sizeof file);
    }
    DWORD value = 0;
    size = sizeof value;
    if (RegQueryValueEx(key, "Size", nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) !=
            ERROR_SUCCESS ||
        type != REG_DWORD) {
        rc = -1;
    } else {
        env->kecLogSize = value;
    }
    RegCloseKey(key);
    return rc;
}

void KeSetScriptErrMsgOff(int off) { iQivScriptErrMsgOff = off ? 1 : 0; }

int KeMsgModeLatch() { return iQivMsgModeLatch; }

// Messages, logs and traces of the engine.
//
// Every user-facing error, warning and progress note goes through qiverr by
// message number. It writes the message to the log and then shows it in a
// message box or sends it to the event report, depending on the caller mode
// and the run's message mode. The trace functions hand typed records to the
// trace writer of qivlog.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "keenv.h"
#include "qivengine.h"
#include "qivlog.h"

// --- trace records -------------------------------------------------------------------
#define KE_TRACE_SOURCE QIVLOG_FOURCC('Q', 'I', 'V', 'S')
#define KE_TRACE_LAYER_SOURCE QIVLOG_FOURCC('K', 'E', 'S', 'T')

#define KE_EV_LOG 0x440103F0u       // log lines and attribute file dumps
#define KE_EV_MSGERR 0xC40103EEu    // error trace after a reported message
#define KE_EV_MEMERR 0xC40103EFu    // error trace after a memory shortage
#define KE_EV_OPENERR 0xC40103E9u   // a file could not be opened
#define KE_EV_READERR 0xC40103EAu   // a file could not be read
#define KE_EV_LAYERERR 0xC40103F1u  // failure of the file access layer
#define KE_EV_WRITEERR_PRTINF 0xC40103EBu
#define KE_EV_WRITEERR_SCRIPT 0xC40103ECu
#define KE_EV_WRITEERR 0xC40103EDu

// Message numbers the message writer treats apart.
#define KE_MSG_STREAM 50       // print-stream failure with a two-character code
#define KE_MSG_USAGE 100       // usage of the outside print program
#define KE_MSG_TOTALPAGES 115  // total pages (always a box)

// Number of entries of the message table.
#define KE_MSG_COUNT 425

// The output-method names by method number 0 to 8 (Shift-JIS).
const char* KeMethodName(int method);

// Message box captions by caller mode (Shift-JIS).
const char* KeMsgCaption(int callerMode);

// The Shift-JIS format text of message `number`, or null for an empty or
// unknown entry.
const char* KeMsgText(int number);

// The fallback format text for a message without a text (takes the number).
const char* KeMsgFallback();

// One value of a message with its kind. C++ callers pass texts and numbers
// as they are and the kind travels with the value, so the formatter can check
// it against the conversion letter. Values that come through the exported C
// entry carry no kind (Untyped): their callers vouch for them as the entry
// documents.
struct KeMsgArg {
    enum class Kind { None, Number, Text, Untyped };
    Kind kind = Kind::None;
    intptr_t number = 0;
    const char* text = nullptr;

    KeMsgArg() = default;
    KeMsgArg(std::nullptr_t) : kind(Kind::Text) {}
    KeMsgArg(const char* t) : kind(Kind::Text), text(t) {}
    KeMsgArg(const unsigned char* t) : kind(Kind::Text), text(reinterpret_cast<const char*>(t)) {}
    template <typename T, typename = std::enable_if_t<std::is_integral_v<T> || std::is_enum_v<T>>>
    KeMsgArg(T n) : kind(Kind::Number), number(static_cast<intptr_t>(n)) {}
    static KeMsgArg Untyped(intptr_t raw) {
        KeMsgArg a;
        a.kind = Kind::Untyped;
        a.number = raw;
        a.text = reinterpret_cast<const char*>(raw);
        return a;
    }
};

// Formats a message text with up to three values into at most size - 1 bytes
// (cut on a character boundary) and returns the length. Every conversion takes
// the next value: %s a text, %d %i %u %x %X %o a number, %c a number as a
// character; a missing value counts as 0 or an empty text. A value of the
// wrong kind is refused (it gives an empty piece, and a log line names the
// message `number`, the value and the conversion), so a number is never read
// as a text's address.
size_t KeMsgFormat(char* out, size_t size, const char* format, const KeMsgArg& first = {},
                   const KeMsgArg& second = {}, const KeMsgArg& third = {}, int number = -1);

// Sends one message to the event report.
void CallVzReport(int number, int kind, const char* text, const KeMsgArg& first, const KeMsgArg& second,
                  const KeMsgArg& third);

// The message writer behind qiverr, with values that carry their kind.
int KeQivErr(int number, int kind, const KeMsgArg& first, const KeMsgArg& second, const KeMsgArg& third);

// One log line at level 4 (KeLogFile) or 1 (KeLogFileLevel1); the first two
// arguments are carried and not used.
void KeLogFile(const char* log, int size, const char* text);
void KeLogFileLevel1(const char* log, int size, const char* text);

// Function trace (a file could not be opened, read, written...): the name, the
// run-time library's last error number, the source file and the line.
void KeffunctionTrace(DWORD code, const char* name, const char* file, int line);
// Error trace after a reported message or a memory shortage.
void KeErrorTrace(DWORD code, int number, const char* file, int line);

// A source file's name relative to the source tree, as traces cite it.
const char* KeSourceName(const char* file);

#define KE_FUNC_TRACE(code, name) KeffunctionTrace((code), (name), __FILE__, __LINE__)
#define KE_ERR_TRACE(number) KeErrorTrace(KE_EV_MSGERR, (number), __FILE__, __LINE__)
#define KE_MEM_TRACE() KeErrorTrace(KE_EV_MEMERR, 10, __FILE__, __LINE__)

struct PrMAParam;

// Logs a step of the run driver; steps 5 and 6 add the content of the
// attribute files named in the job's request record (may be null).
void KeLogOutput(int step, KEENVTbl* env, PrMAParam* job);
// The text of a step of the run driver ("" for steps without one).
const char* KeLogStepText(int step);
// Logs "%s:%d:0x%x" with a function name, its return code and a detail.
void KeErrLogOutput(KEENVTbl* env, const char* name, int code, int detail);
// Logs the path, ":", a line feed and the whole content of the file.
void KeLogAttrFileOut(KEENVTbl* env, const char* path);
// Reads the log settings "File" and "Size" into the run environment; 0, or -1
// when the key or a value is missing.
int KeLogGetReg(KEENVTbl* env);

// The script's error-message switch: the print script's value "N" sets it
// (message boxes off), "Y" clears it.
void KeSetScriptErrMsgOff(int off);

// The message mode latched at the first message of the process: 0 not yet
// taken, 1 log only, -1 message boxes. Taken once per process.
int KeMsgModeLatch();

// The command line of the process with the database password (the value
// after -w) masked, words joined by blanks.
std::string KeMaskedCommandLine();
// Whether a word is an option whose value is a password (database, PDF
// opening and security passwords, the joining password).
bool KeIsPasswordOption(const std::string& word);
std::string KeMaskPassword(const std::vector<std::string>& words);
// The text with the values of a connection string's PWD= and PASSWORD= keys
// (any case, a braced value whole) replaced by the mask.
std::string KeMaskConnectionPasswords(std::string_view text);

// --- C++ callers pass texts and numbers as they are --------------------------------
// A template, so that it is chosen over the exported C entry for numbers too
// (an exact match beats the conversion to intptr_t); only values that already
// are intptr_t reach the untyped C entry.
template <typename... Values>
inline int qiverr(int number, int kind, const Values&... values) {
    static_assert(sizeof...(Values) <= 3, "a message takes at most three values");
    const KeMsgArg args[3] = {KeMsgArg(values)...};
    return KeQivErr(number, kind, args[0], args[1], args[2]);
}

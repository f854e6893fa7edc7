// The converter's run: read the form, bring the script in line, write it,
// check it.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>

#include "keenv.h"
#include "plat/kernel.h"
#include "plat/sjis.h"
#include "qivconvert.h"
#include "qiverr.h"
#include "qivmedia.h"
#include "qivscript.h"

namespace qivconvert {

namespace {

constexpr int kSectionEnv = 0;       // [ENVIRONMENT]
constexpr int kSectionPrinter = 1;   // [PRINTER]
constexpr int kSectionHead = 2;      // [DATA FORMAT RH]
constexpr int kSectionBody = 3;      // [DATA FORMAT]
constexpr int kSectionControl = 4;   // [CONTROL]
constexpr int kSectionDatabase = 5;  // [DB CONNECT]
constexpr int kKeyFieldType = 6;
constexpr int kKeyDelimiter = 7;
constexpr int kKeyInDataCode = 42;
constexpr int kKeyOutPrint = 11;  // OUTPRINT; the other methods follow to OUTAPPL
constexpr int kKeyOutLast = 18;
constexpr int kKeyPrinter = 1;  // PRTDRV of [PRINTER]

// The engine's message for a form the reader refused.
void ReportDefinition(const std::string& path, int rc) {
    switch (rc) {
    case FR_ERR_NOTFOUND: qiverr(13, 0, path.c_str()); break;
    case FR_ERR_INUSE: qiverr(129, 0, path.c_str(), static_cast<long>(rc)); break;
    case FR_ERR_FORMAT: qiverr(127, 0, path.c_str(), static_cast<long>(rc)); break;
    case FR_ERR_UNSUPPORTED: qiverr(128, 0, path.c_str(), static_cast<long>(rc)); break;
    case FR_ERR_NOMEM: qiverr(10, 0); break;
    default: qiverr(6, 0, static_cast<long>(rc)); break;
    }
}

void ReportScript(const std::string& path) { qiverr(3, 0, path.c_str()); }

// An open print script, closed without writing unless Commit says so.
class Script {
public:
    Script(const std::string& path, bool readOnly)
        : m_handle(PrScriptOpen(
              path.c_str(), QIVSCR_OPEN_SCRIPT | (readOnly ? QIVSCR_OPEN_READONLY : QIVSCR_OPEN_CREATE))) {}
    ~Script() {
        if (m_handle >= 0) PrScriptClose(m_handle, QIVSCR_CLOSE_DISCARD);
    }
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;

    bool Open() const { return m_handle >= 0; }
    std::vector<std::string> Lines(int section) const {
        std::vector<std::string> lines;
        int end = 0;
        for (const char* line = PrScriptGetLineAddr(m_handle, section, 0, 0, &end); end == 0;
             line = PrScriptGetLineAddr(m_handle, section, 1, 0, &end))
            lines.emplace_back(line);
        return lines;
    }
    bool HasKey(int section, int key) const {
        return PrScriptIsKeyExist(m_handle, section, key, nullptr) == 1;
    }
    bool HasSection(int section) const { return PrScriptIsSectionExist(m_handle, section) == 1; }
    bool SetKey(int section, int key, const char* value) {
        return PrScriptSetKeyValue(m_handle, section, key, nullptr, value, 0) == 0;
    }
    bool Fixed() const {
        char value[64] = "";
        return PrScriptGetKeyValue(m_handle, 0, kKeyFieldType, nullptr, value, sizeof value, 1) >= 0 &&
               std::string(value) == "FIXED";
    }
    // Replaces the section's entries; an empty section goes away.
    bool Set(int section, const std::vector<std::string>& lines) {
        if (lines.empty()) return PrScriptDeleteSection(m_handle, section) == 0;
        std::string text;
        for (const std::string& line : lines) text += line + "\n";
        return PrScriptSetSectionData(m_handle, section, text.c_str(), 0) == 0;
    }
    bool Commit() {
        const int rc = PrScriptClose(m_handle, QIVSCR_CLOSE_WRITE | QIVSCR_CLOSE_RELEASE);
        m_handle = -1;
        return rc == 0;
    }

private:
    int m_handle;
};

// What a script lacks to print the form: the settings a user would pick
// for its input and output, and the control section of a summary form.
// Whatever the script has of them stays as it is.
struct Completion {
    std::vector<std::pair<std::pair<int, int>, std::string>> keys;  // section, key, value
    std::vector<std::string> control;
};

Completion Complete(const Script& script, const FormParts& parts, const std::vector<DataItem>& items,
                    const Sections& entries) {
    Completion c;
    auto add = [&](int section, int key, const char* value) {
        if (!script.HasKey(section, key)) c.keys.push_back({{section, key}, value});
    };
    // A script that names no kind of input and no database is a new form's:
    // records of comma-separated fields in UTF-8, printed to a PDF file
    // unless it names a printer or a method. A script that names its input
    // is the user's and keeps its settings as they are.
    const bool userInput = script.HasKey(kSectionEnv, kKeyFieldType) || script.HasSection(kSectionDatabase);
    bool method = false;
    for (int key = kKeyOutPrint; key <= kKeyOutLast; ++key)
        method = method || script.HasKey(kSectionEnv, key);
    if (!userInput) {
        add(kSectionEnv, kKeyFieldType, "CSV");
        add(kSectionEnv, kKeyDelimiter, ",");
        add(kSectionEnv, kKeyInDataCode, "utf8");
        if (!method) {
            add(kSectionEnv, kKeyOutPrint, "1");
            add(kSectionPrinter, kKeyPrinter, "PDF");
        }
    }
    if (parts.summary && !script.HasSection(kSectionControl))
        c.control = DefaultControl(parts, items, entries);
    return c;
}

// Writes the sections that changed and what the script lacked, and closes
// the script with a write; false when it cannot be written (the file is
// then as it was).
bool Store(Script& script, const Sections& old, const Sections& result, const Completion& completion) {
    if (result.head != old.head && !script.Set(kSectionHead, result.head)) return false;
    if (result.body != old.body && !script.Set(kSectionBody, result.body)) return false;
    for (const auto& [where, value] : completion.keys)
        if (!script.SetKey(where.first, where.second, value.c_str())) return false;
    if (!completion.control.empty() && !script.Set(kSectionControl, completion.control)) return false;
    return script.Commit();
}

std::string ReadBytes(const std::string& native) {
    std::ifstream in(native, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// -n -e: the result goes into a private copy of the script, which is checked
// and removed.
bool CheckCopy(const std::string& path, const Sections& old, const Sections& result, const FormParts& parts,
               const std::vector<DataItem>& items, const std::string& definition, bool* written) {
    char folder[MAX_PATH] = "", copy[MAX_PATH] = "";
    std::string nativeSource, nativeCopy;
    *written = false;
    if (GetTempPathA(sizeof folder, folder) == 0 || GetTempFileNameA(folder, "cvt", 0, copy) == 0)
        return false;
    plat::ToNativePath(path.c_str(), nativeSource);
    plat::ToNativePath(copy, nativeCopy);
    {
        std::ofstream out(nativeCopy, std::ios::binary | std::ios::trunc);
        out << ReadBytes(nativeSource);
        if (!out.flush()) return DeleteFileA(copy), false;
    }
    bool ok = false;
    {
        Script script(copy, false);
        *written = script.Open() && Store(script, old, result, Complete(script, parts, items, result));
    }
    if (*written) ok = CheckWithEngine(copy, definition);
    DeleteFileA(copy);
    return ok;
}

}  // namespace

int Run(const Options& options, std::string* out) {
    iKeCallerMode = 1;
    if (options.definition.empty() || options.script.empty()) {
        qiverr(101, 0);
        return kExitUsage;
    }
    std::vector<DataItem> items;
    FormParts parts;
    if (const int rc = ReadFormItems(options.definition, &items, &parts); rc < 0) {
        ReportDefinition(options.definition, rc);
        return kExitDefinition;
    }
    // -n reads a missing script as an empty one and creates nothing.
    std::string native;
    plat::ToNativePath(options.script.c_str(), native);
    const bool exists =
        !native.empty() && GetFileAttributesA(options.script.c_str()) != INVALID_FILE_ATTRIBUTES;
    Sections old;
    bool fixed = false;
    std::unique_ptr<Script> script;
    if (!options.noWrite || exists) {
        script = std::make_unique<Script>(options.script, options.noWrite);
        if (!script->Open()) {
            ReportScript(options.script);
            return kExitScript;
        }
        old.head = script->Lines(kSectionHead);
        old.body = script->Lines(kSectionBody);
        fixed = script->Fixed();
    }
    std::vector<std::string> lacking;
    Sections result = Synchronize(items, old, fixed, options.rebuild, &lacking);
    AddNamedSums(items, options.rebuild ? Sections() : old, fixed, &result);
    for (const std::string& line : lacking)
        *out += "not in the form: " + plat::sjis::ToUtf8Lossy(line) + "\n";

    if (options.noWrite) {
        script.reset();
        if (!options.check) return kExitDone;
        bool written = false;
        const bool ok = CheckCopy(options.script, old, result, parts, items, options.definition, &written);
        if (!written) {
            ReportScript(options.script);
            return kExitScript;
        }
        return ok ? kExitDone : kExitCheck;
    }
    if (!Store(*script, old, result, Complete(*script, parts, items, result))) {
        script.reset();
        ReportScript(options.script);
        return kExitScript;
    }
    script.reset();
    if (options.check && !CheckWithEngine(options.script, options.definition)) return kExitCheck;
    return kExitDone;
}

int Main(int argc, const char* const* argv, std::string* out) {
    iKeCallerMode = 1;
    Options options;
    if (ParseOptions(argc, argv, &options) != kExitDone) {
        qiverr(101, 0);
        return kExitUsage;
    }
    return Run(options, out);
}

}  // namespace qivconvert

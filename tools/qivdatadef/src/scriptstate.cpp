// What the editor edits of a print script, read from and written into an
// open script through qivscript, and checked by the engine's script reader
// on a private copy.
#include <fstream>
#include <iterator>

#include "plat/kernel.h"
#include "qivdatadef.h"
#include "words.h"
#include "qivengine.h"
#include "qivscript.h"

namespace {

constexpr int kSectionEnv = 0;
constexpr int kSectionPrinter = 1;
constexpr int kSectionHead = 2;  // [DATA FORMAT RH]
constexpr int kSectionBody = 3;  // [DATA FORMAT]
constexpr int kSectionControl = 4;
constexpr int kKeyFieldType = 6;
constexpr int kKeyDelimiter = 7;
constexpr int kKeyInDataCode = 42;
constexpr int kKeyOutPrint = 11;  // OUTPRINT; the other methods follow to OUTAPPL
constexpr int kKeyOutLast = 18;
constexpr int kKeyPrinter = 1;  // PRTDRV
// The engine's messages shown as the designer's.
constexpr int kDesignerCaller = 1;

// Ties a field of DataDefScript to its section and key, so that reading and writing go to the same
// place.
struct Setting {
    std::string DataDefScript::*field;
    int section, key;
};
constexpr Setting kSettings[] = {{&DataDefScript::fieldType, kSectionEnv, kKeyFieldType},
                                 {&DataDefScript::code, kSectionEnv, kKeyInDataCode},
                                 {&DataDefScript::delimiter, kSectionEnv, kKeyDelimiter},
                                 {&DataDefScript::printer, kSectionPrinter, kKeyPrinter}};

// The third argument is 0 for the first line and 1 for each next one. end is tested before the
// pointer is used, so a section without lines gives an empty list.
std::vector<std::string> Lines(int script, int section) {
    std::vector<std::string> lines;
    int end = 0;
    for (const char* line = PrScriptGetLineAddr(script, section, 0, 0, &end); end == 0;
         line = PrScriptGetLineAddr(script, section, 1, 0, &end))
        lines.emplace_back(line);
    return lines;
}

// A failed look-up gives an empty string, the same as an empty value; WriteDataDef in turn deletes
// the key of a setting that became empty.
std::string Value(int script, int section, int key) {
    char value[512] = "";
    return PrScriptGetKeyValue(script, section, key, nullptr, value, sizeof value, 1) >= 0 ? value : "";
}

using qivdatadef::IsBlank;
using qivdatadef::Split;

bool HasMethod(int script) {
    for (int key = kKeyOutPrint; key <= kKeyOutLast; ++key)
        if (PrScriptIsKeyExist(script, kSectionEnv, key, nullptr) == 1) return true;
    return false;
}

}  // namespace

// The head's entries come first, then the body's. WriteDataDef pairs entries by index, so this
// order must hold between reading and writing.
DataDefScript ReadDataDef(int script) {
    DataDefScript s;
    for (const Setting& setting : kSettings) s.*setting.field = Value(script, setting.section, setting.key);
    for (const auto& [section, head] : {std::pair{kSectionHead, true}, std::pair{kSectionBody, false}})
        for (std::string& line : Lines(script, section)) s.entries.push_back({head, std::move(line)});
    s.control = Lines(script, kSectionControl);
    return s;
}

// Puts only the differences into the open script, so untouched entries keep their comments. It
// stops at the first failure with earlier changes already staged; the caller must then close with
// discard, as Run and CheckDataDef do.
bool WriteDataDef(int script, const DataDefScript& before, const DataDefScript& after) {
    for (const Setting& setting : kSettings) {
        const std::string& value = after.*setting.field;
        if (value == before.*setting.field) continue;
        const int rc = value.empty() ? PrScriptDeleteKey(script, setting.section, setting.key, nullptr)
                                     : PrScriptSetKeyValue(script, setting.section, setting.key, nullptr,
                                                           value.c_str(), 0);
        if (rc < 0) return false;
    }
    // A printer named: the script prints, unless it chose its methods itself.
    if (!after.printer.empty() && after.printer != before.printer && !HasMethod(script) &&
        PrScriptSetKeyValue(script, kSectionEnv, kKeyOutPrint, nullptr, "1", 0) != 0)
        return false;
    // The entries keep their names and order; a changed one is written into
    // its own line.
    for (size_t i = 0; i < after.entries.size() && i < before.entries.size(); ++i) {
        if (after.entries[i] == before.entries[i]) continue;
        // Entries are addressed by name with key 0, settings by key number without a name. AMT
        // MAX(AMT) gives the name AMT and the value MAX(AMT).
        const auto [name, rest] = Split(after.entries[i].line);
        const int section = after.entries[i].head ? kSectionHead : kSectionBody;
        if (PrScriptSetKeyValue(script, section, 0, name.c_str(), rest.c_str(), 0) != 0) return false;
    }
    if (after.control == before.control) return true;
    if (after.control.empty()) return PrScriptDeleteSection(script, kSectionControl) == 0;
    // Paragraphs can be added, moved and removed, so they have no fixed partner in before; the
    // section is replaced as a whole.
    std::string text;
    for (const std::string& line : after.control) text += line + "\n";
    return PrScriptSetSectionData(script, kSectionControl, text.c_str(), 0) == 0;
}

// Tries the step from before to after on a temporary copy; the script at path is only read.
bool CheckDataDef(const char* path, const DataDefScript& before, const DataDefScript& after) {
    char folder[MAX_PATH] = "", copy[MAX_PATH] = "";
    std::string nativeSource, nativeCopy;
    if (path == nullptr || GetTempPathA(sizeof folder, folder) == 0 ||
        GetTempFileNameA(folder, "ddf", 0, copy) == 0)
        return false;
    plat::ToNativePath(path, nativeSource);
    plat::ToNativePath(copy, nativeCopy);
    bool ok = false;
    {
        // The inner block closes both files before the copy is opened as a script; the flush
        // brings a failed write into ok.
        std::ifstream in(nativeSource, std::ios::binary);
        std::ofstream out(nativeCopy, std::ios::binary | std::ios::trunc);
        out << std::string(std::istreambuf_iterator<char>(in), {});
        ok = static_cast<bool>(out.flush());
    }
    if (ok) {
        const int script = PrScriptOpen(copy, QIVSCR_OPEN_SCRIPT);
        ok = script >= 0 && WriteDataDef(script, before, after);
        // An opened script is closed whatever happened, and the changes must be in the copy before
        // the engine reads it by path. The final test of ok keeps a good close from hiding an
        // earlier failure.
        if (script >= 0)
            ok = PrScriptClose(script, ok ? QIVSCR_CLOSE_WRITE : QIVSCR_CLOSE_DISCARD) == 0 && ok;
    }
    ok = ok && QivCheckScript(copy, kDesignerCaller) == 0;
    // GetTempFileNameA created the file, so it is removed after success and failure alike.
    DeleteFileA(copy);
    return ok;
}

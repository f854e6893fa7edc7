// Print-script settings of a form, read and written through qivscript by
// section and key number.
#include "mngscript.h"

#include <array>
#include <string_view>
#include <vector>

#include "cmnpaper.h"
#include "cmnunit.h"
#include "qivscript.h"

namespace {

// Sections of the script, by qivscript's numbers.
constexpr int kEnv = 0;      // run settings
constexpr int kPrinter = 1;  // printer lines
constexpr int kDataRh = 2;   // fields of the report head, keyed by item name
constexpr int kData = 3;     // fields, keyed by item name

// Open mode: a missing script opens empty, as a sectioned file.
constexpr DWORD kOpenMode = QIVSCR_OPEN_CREATE | QIVSCR_OPEN_SCRIPT;
constexpr DWORD kCloseDiscard = QIVSCR_CLOSE_DISCARD;
constexpr DWORD kCloseWrite = QIVSCR_CLOSE_WRITE | QIVSCR_CLOSE_RELEASE;

// Read kinds: 10 the value as a code, 11 the value without its quotes.
constexpr int kReadCode = 10;
constexpr int kReadText = 11;

// Text of a printer-defined postcard ("hagaki"), Shift-JIS.
constexpr const char* kPostcardName = "\x82\xcd\x82\xaa\x82\xab";

// Paper size by member code 0 to 8 (9 is "NO" or "OT").
constexpr std::array<const char*, 9> kPaperValues = {"A3", "A4", "A5", "A6", "B4", "B5", "PS", "LT", "LG"};
constexpr std::array<const char*, 6> kHopperValues = {"NO", "H1", "H2", "H3", "AT", "MA"};

// Paper source of the form constants' top three bits of byte 60.
int HopperFromFormBits(unsigned char bits) {
    switch (bits) {
    case 0x00: return 0;
    case 0x20: return 1;
    case 0x40: return 2;
    case 0x60: return 3;
    case 0xE0: return 5;
    default: return 4;  // 0x80, 0xA0, 0xC0: automatic
    }
}

int PrintsideFromFormBits(unsigned char bits) {
    switch (bits) {
    case 0x40: return 1;
    case 0x80: return 2;
    case 0xC0: return 3;
    default: return 0;
    }
}

// Member paper size of the older key's value; unknown values are A4.
int PaperFromOldValue(std::string_view value) {
    for (size_t i = 0; i < kPaperValues.size(); ++i)
        if (value == kPaperValues[i]) return static_cast<int>(i);
    if (value == "NO" || value == "OT") return 9;
    return 1;
}

CString PaperValue(int psize, const CString& prtname) {
    if (psize >= 0 && psize < static_cast<int>(kPaperValues.size())) return kPaperValues[psize];
    if (psize == 9) return prtname.IsEmpty() ? "NO" : "OT";
    return "A4";
}

const char* HopperValue(int hopper) {
    if (hopper >= 0 && hopper < static_cast<int>(kHopperValues.size())) return kHopperValues[hopper];
    return "NO";
}

const char* CompactValue(int on, int type) {
    if (!on) return "NO";
    switch (type) {
    case 0: return "2E";
    case 1: return "4H";
    case 2: return "4V";
    default: return "NO";
    }
}

// The bytes of the form constants; read through unsigned char, which may
// alias any object.
const unsigned char* ConstBytes(const tagmedConst* consts) {
    return reinterpret_cast<const unsigned char*>(consts);
}

}  // namespace

CMngScript::CMngScript() = default;

int CMngScript::OpenScriptFile() {
    if (m_scriptHandle != -1) return 1;
    m_scriptHandle = PrScriptOpen(m_scriptFileName, kOpenMode);
    return m_scriptHandle == -1 ? 0 : 1;
}

int CMngScript::CloseScriptFile(int discard) {
    if (m_scriptHandle == -1) return 1;
    int rc = PrScriptClose(m_scriptHandle, discard == 1 ? kCloseDiscard : kCloseWrite);
    m_scriptHandle = -1;
    return rc == 0 ? 1 : 0;
}

// 1 and the value when the key exists; 0 and value untouched otherwise.
int CMngScript::ReadKey(int section, int key, const char* name, int size, int kind, CString& value) const {
    if (PrScriptIsKeyExist(m_scriptHandle, section, key, name) != 1) return 0;
    std::vector<char> buffer(static_cast<size_t>(size), '\0');
    PrScriptGetKeyValue(m_scriptHandle, section, key, name, buffer.data(), size, kind);
    buffer.back() = '\0';
    value = buffer.data();
    return 1;
}

// 1 when written.
int CMngScript::WriteKey(int section, int key, const char* name, const char* value, DWORD flags) const {
    return PrScriptSetKeyValue(m_scriptHandle, section, key, name, value, flags) == 0 ? 1 : 0;
}

// 1 when a key was there and was removed. Deletes never fail a write.
int CMngScript::DeleteKeyIfPresent(int section, int key, const char* name) const {
    if (PrScriptIsKeyExist(m_scriptHandle, section, key, name) != 1) return 0;
    return PrScriptDeleteKey(m_scriptHandle, section, key, name) == 0 ? 1 : 0;
}

int CMngScript::GetScriptData(CString path, int fromOldKeys, tagmedConst* consts, int& lineMode,
                              CPoint& position) {
    const unsigned char* bytes = ConstBytes(consts);
    if (bytes == nullptr) return 0;
    if (fromOldKeys == 0) {
        m_scriptPsize = PaperIndexOfCode(bytes[60] & 0x1F);
        m_scriptOrient = bytes[61] == 1 ? 1 : 0;
    }
    m_scriptHopper = HopperFromFormBits(bytes[60] & 0xE0);
    m_scriptPrintside = PrintsideFromFormBits(bytes[59] & 0xC0);

    m_scriptFileName = path;
    if (!OpenScriptFile()) return 0;

    CString value;
    if (ReadKey(kPrinter, 9, nullptr, 2, kReadCode, value)) m_scriptPkind = value == "C" ? 1 : 0;

    CString mapName;
    if (PrScriptIsKeyExist(m_scriptHandle, kPrinter, 14, nullptr) == 1) {
        std::array<char, 4> part1{};
        std::array<char, 257> part2{};
        PrScriptGetMAPINFO(m_scriptHandle, kPrinter, 14, nullptr, part1.data(), 4, part2.data(), 257,
                           kReadText);
        part1.back() = '\0';
        part2.back() = '\0';
        mapName = part1.data();
        m_scriptPrtname = part2.data();
    }
    ReadPaper(fromOldKeys, mapName);

    if (ReadKey(kEnv, 49, nullptr, 3, kReadText, value)) m_scriptPreprt = value == "N" ? 1 : 0;
    if (ReadKey(kPrinter, 38, nullptr, 3, kReadCode, value)) {
        m_scriptCmpctPrt = 1;
        if (value == "2E")
            m_scriptCmpctType = 0;
        else if (value == "4H")
            m_scriptCmpctType = 1;
        else if (value == "4V")
            m_scriptCmpctType = 2;
        else
            m_scriptCmpctPrt = m_scriptCmpctType = 0;
    }
    if (bytes[97] == 0 && ReadKey(kPrinter, 23, nullptr, 2, kReadCode, value)) {
        if (value == "L")
            lineMode = 0;
        else if (value == "U")
            lineMode = 1;
    }
    if ((bytes[71] & 0x04) == 0) ReadPosition(position);

    CloseScriptFile(1);
    return 1;
}

// Paper size, orientation and printer paper name, from the older keys of
// the printer section or the current keys of the run settings.
void CMngScript::ReadPaper(int fromOldKeys, const CString& mapName) {
    CString value;
    if (fromOldKeys == 1) {
        m_scriptPsize = 1;
        if (ReadKey(kPrinter, 13, nullptr, 3, kReadCode, value)) {
            m_scriptPsize = PaperFromOldValue(static_cast<LPCSTR>(value));
            if (!mapName.IsEmpty() && mapName == value) m_scriptPsize = 9;
        }
        if (ReadKey(kPrinter, 7, nullptr, 3, kReadCode, value))
            m_scriptOrient = (value == "LA" || value == "LP") ? 1 : 0;
        return;
    }
    if (ReadKey(kEnv, 47, nullptr, 3, kReadCode, value)) {
        if (value == "PS")
            m_scriptPsize = 6;
        else if (value == "OT")
            m_scriptPsize = 9;
    }
    if (ReadKey(kEnv, 48, nullptr, 257, kReadText, value))
        m_scriptPrtname = value;
    else if (m_scriptPsize == 6)
        m_scriptPrtname = "";
}

// The print position: hundredths keys first; the tenths keys only when the
// script has neither hundredths key.
void CMngScript::ReadPosition(CPoint& position) const {
    CString x, y;
    int hasX = ReadKey(kPrinter, 19, nullptr, 10, kReadCode, x);
    int hasY = ReadKey(kPrinter, 20, nullptr, 10, kReadCode, y);
    if (hasX || hasY) {
        if (hasX) position.x = UNITtoLP(2, UNITstrtof(x) * 0.01f);
        if (hasY) position.y = UNITtoLP(2, UNITstrtof(y) * 0.01f);
        return;
    }
    if (ReadKey(kPrinter, 17, nullptr, 10, kReadCode, x)) position.x = UNITtoLP(1, UNITstrtof(x) * 0.1f);
    if (ReadKey(kPrinter, 18, nullptr, 10, kReadCode, y)) position.y = UNITtoLP(1, UNITstrtof(y) * 0.1f);
}

int CMngScript::SetScriptData(int openHere) {
    if (openHere && !OpenScriptFile()) return 0;
    if (m_scriptHandle == -1) return 0;

    int ok = 1;
    if (m_scriptHopper != 0) ok &= WriteKey(kPrinter, 11, nullptr, HopperValue(m_scriptHopper));
    if (m_scriptPrintside != 3) ok &= WriteKey(kPrinter, 22, nullptr, "N");
    ok &= WriteKey(kPrinter, 9, nullptr, m_scriptPkind == 1 ? "C" : "F");
    ok &= WriteKey(kPrinter, 38, nullptr, CompactValue(m_scriptCmpctPrt, m_scriptCmpctType));

    CString paper = PaperValue(m_scriptPsize, m_scriptPrtname);
    ok &= WriteKey(kEnv, 47, nullptr, paper);
    DeleteKeyIfPresent(kPrinter, 13);
    ok &= WritePaper(paper);

    ok &= WriteKey(kEnv, 46, nullptr, m_scriptOrient == 1 ? "LA" : "PO");
    DeleteKeyIfPresent(kPrinter, 7);
    ok &= WriteKey(kEnv, 49, nullptr, m_scriptPreprt == 1 ? "N" : "Y");
    for (int key : {23, 19, 20, 17, 18}) DeleteKeyIfPresent(kPrinter, key);
    return FinishWrite(openHere, ok);
}

// The keys that name the paper beside its size: the printer paper pair, the
// paper name, the logical-size and the paper-name flags.
int CMngScript::WritePaper(const CString& paper) const {
    int ok = 1;
    if (paper == "PS")
        ok &= PrScriptSetMAPINFO(m_scriptHandle, kPrinter, 14, nullptr, "OT", kPostcardName, 0) == 0 ? 1 : 0;
    else if (paper == "OT")
        ok &=
            PrScriptSetMAPINFO(m_scriptHandle, kPrinter, 14, nullptr, "OT", m_scriptPrtname, 0) == 0 ? 1 : 0;
    else
        DeleteKeyIfPresent(kPrinter, 14);

    if (!m_scriptPrtname.IsEmpty())
        ok &= WriteKey(kEnv, 48, nullptr, m_scriptPrtname, QIVSCR_WRITE_QUOTED);
    else
        DeleteKeyIfPresent(kEnv, 48);

    if (m_scriptPkind == 0 && paper == "NO")
        ok &= WriteKey(kPrinter, 0, "LOGICALSIZE", "U");
    else
        DeleteKeyIfPresent(kPrinter, 0, "LOGICALSIZE");

    if (m_scriptPkind == 0 && paper == "OT")
        ok &= WriteKey(kPrinter, 21, nullptr, "Y");
    else if (m_scriptPkind == 1 || paper != "OT")
        DeleteKeyIfPresent(kPrinter, 21);
    return ok;
}

// Ends a write: a script opened here is closed, written only when every
// change succeeded; a script the caller opened stays open for the caller.
int CMngScript::FinishWrite(int openHere, int ok) {
    if (!ok) {
        if (openHere) CloseScriptFile(1);
        return 0;
    }
    return openHere ? CloseScriptFile(0) : 1;
}

int CMngScript::RenameScriptData(CString newName, CString oldName, int openHere) {
    if (openHere && !OpenScriptFile()) return 0;
    if (m_scriptHandle == -1) return 0;
    int ok = 1;
    for (int section : {kDataRh, kData}) {
        if (PrScriptDeleteKey(m_scriptHandle, section, 0, newName) < 0) ok = 0;
        if (PrScriptRenameKey(m_scriptHandle, section, oldName, newName, 0) < 0) ok = 0;
    }
    return FinishWrite(openHere, ok);
}

int CMngScript::ResetScriptData() {
    if (!OpenScriptFile()) return 0;
    int deleted = 0;
    for (int key : {8, 9, 5, 6, 7}) deleted |= DeleteKeyIfPresent(kEnv, key);
    std::vector<int> sections = {4, 5, 6, 7};
    if (m_crtbyRec == 0) sections.insert(sections.begin(), {kDataRh, kData});
    for (int section : sections) {
        if (PrScriptIsSectionExist(m_scriptHandle, section) != 1) continue;
        if (PrScriptDeleteSection(m_scriptHandle, section) == 0) deleted = 1;
    }
    // A reset whose changes cannot be written is reported, not hidden.
    return deleted ? CloseScriptFile(0) : CloseScriptFile(1);
}

void CMngScript::CopyScript(CMngScript* source) {
    if (source == nullptr || source == this) return;
    m_scriptFileName = source->m_scriptFileName;
    m_scriptHandle = source->m_scriptHandle;
    m_scriptPsize = source->m_scriptPsize;
    m_scriptOrient = source->m_scriptOrient;
    m_scriptHopper = source->m_scriptHopper;
    m_scriptPrintside = source->m_scriptPrintside;
    m_scriptPkind = source->m_scriptPkind;
    m_scriptPrtname = source->m_scriptPrtname;
    m_scriptPreprt = source->m_scriptPreprt;
    m_scriptCmpctPrt = source->m_scriptCmpctPrt;
    m_scriptCmpctType = source->m_scriptCmpctType;
}

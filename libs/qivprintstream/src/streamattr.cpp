// Reading the stream attribute file through the key and section library.
#include "streamattr.h"

#include <cctype>
#include <cstdlib>

#include "qivprintstream.h"
#include "qivscript.h"

namespace qivps {
namespace {

// The printer section of a flat file.
constexpr int kPrinterSection = 1;

// Line ends are cut only from the back, while blanks and tabs go from both sides.
std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// Only a matching outer pair is removed, and only once; a lone quote stays in the value.
std::string Unquote(std::string s) {
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
    return s;
}

// A map entry's two quoted parts: "name" "value".
bool SplitPair(const std::string& v, std::pair<std::string, std::string>& out) {
    // Each search starts after the quote before it and passes a miss on, so only the last position
    // needs the test. For "1" "Tray 2" the four quotes stand at 0, 2, 4 and 11, giving 1 and Tray
    // 2.
    size_t a = v.find('"');
    size_t b = a == std::string::npos ? a : v.find('"', a + 1);
    size_t c = b == std::string::npos ? b : v.find('"', b + 1);
    size_t d = c == std::string::npos ? c : v.find('"', c + 1);
    if (d == std::string::npos) return false;
    out = {v.substr(a + 1, b - a - 1), v.substr(c + 1, d - c - 1)};
    return !out.first.empty() && !out.second.empty();
}

bool TakeCopies(const std::string& v, int& copies) {
    // One leading '!' is dropped, so "!12" gives 12 just as "12" does.
    std::string digits = v.size() > 0 && v[0] == '!' ? v.substr(1) : v;
    // At most three digits reach atoi, so it cannot overflow. On a refusal copies keeps its
    // earlier value.
    if (digits.empty() || digits.size() > 3) return false;
    for (char c : digits)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    int n = std::atoi(digits.c_str());
    if (n < 1 || n > 999) return false;
    copies = n;
    return true;
}

}  // namespace

// Takes one line into a: the key ends at the first blank or tab and must match in case. False
// means a known key with a bad value; an unknown key or an empty line counts as good. A repeated
// key replaces its value, but folders and font maps also add up in their lists.
bool TakeAttrLine(const std::string& raw, StreamAttr& a) {
    std::string line = Trim(raw);
    size_t sp = line.find_first_of(" \t");
    std::string key = line.substr(0, sp);
    std::string value = sp == std::string::npos ? std::string() : Trim(line.substr(sp));
    // Map entries keep their two quoted parts.
    const bool map = key == "MAPFONT" || key == "BINNAME" || key == "CONTBINNAME";
    // Unquoting "A" "B" would leave A" "B, with too few quotes for SplitPair.
    if (!map) value = Unquote(value);
    if (key == "TITLE") a.title = value;
    else if (key == "PRTDRV") a.device = value;
    else if (key == "COPIES") return TakeCopies(value, a.copies);
    else if (key == "PRINTBIN") a.bin = value;
    else if (key == "BINNAME" || key == "CONTBINNAME") {
        // "code" "name": the printer's bin of that name feeds the paper.
        std::pair<std::string, std::string> p;
        // Unlike a bad MAPFONT, a bad pair here is passed over and the line still counts as good.
        if (SplitPair(value, p)) a.binName = p.second;
    } else if (key == "DUPLEX") {
        if (value != "Y" && value != "N") return false;
        a.duplex = value == "Y";
    } else if (key == "VISUALDIR") a.outDir = value;
    else if (key == "COMPACT") a.compact = value;
    else if (key == "MEDDIR") a.medDir = value, a.medDirs.push_back(value);
    else if (key == "MEDSUF") a.medSuf = value;
    else if (key == "OVLPDIR") a.ovlDir = value, a.ovlDirs.push_back(value);
    else if (key == "OVLPSUF") a.ovlSuf = value;
    else if (key == "MAPFONT") {
        std::pair<std::string, std::string> p;
        if (!SplitPair(value, p)) return false;
        a.mapFonts.push_back(p);
    } else if (key == "WKCEXTN") a.eucInput = value == "Y";
    else if (key == "CONTSPOOL") a.spool = value;
    else if (key == "METAOUT") a.metaOut = value;
    else if (key == "METADC") a.metaDc = value;
    else if (key == "METAFILE") a.metaFile = value;
    return true;
}

// A null path gives the same code as a file that does not open. After a bad line attr still holds
// what the good lines set.
int ReadStreamAttr(const char* path, StreamAttr& attr) {
    int h = path ? PrScriptOpen(path, 0x408) : -1;
    if (h == -1) return QIVPS_RC_FILE;
    int end = 0;
    bool ok = true;
    // TakeAttrLine stands before ok in the &&, so the lines after a bad one are still taken.
    for (const char* line = PrScriptGetLineAddr(h, kPrinterSection, 0, 0, &end); !end;
         line = PrScriptGetLineAddr(h, kPrinterSection, 1, 0, &end))
        ok = TakeAttrLine(line, attr) && ok;
    PrScriptClose(h, QIVSCR_CLOSE_DISCARD);
    return ok ? 0 : QIVPS_RC_BADATTR;
}

}  // namespace qivps

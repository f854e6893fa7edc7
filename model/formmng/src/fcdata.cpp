/*
 * Derives line heights and column widths from a table with one code byte per line, and finds the
 * line at a given height. SetPitch fills the table uniformly and SetFcd from given codes; the
 * heights are sums of GetYpitch, and GetGyo walks the same pitches back. Apart from this, a free
 * function tests the free disk space.
 */
#include "fcdata.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "cmnpath.h"
#include "plat/kernel.h"
#include "plat/msgseam.h"

namespace {

constexpr unsigned char kWideColumns = 0x80;  // bit 7: 12 characters per inch
constexpr unsigned char kLineBits = 0x0F;
constexpr unsigned short kPitchedLines = 256;  // lines SetPitch and GetGyo cover

}  // namespace

void CFcdata::SetPitch(unsigned char code) {
    // Any nonzero code becomes 1, a pitch of 180; 0 gives 240. m_lines stays as it was.
    std::fill(m_code, m_code + kPitchedLines, static_cast<unsigned char>(code != 0 ? 1 : 0));
}

void CFcdata::SetFcd(const unsigned char* codes, unsigned short n) {
    if (codes == nullptr) return;
    // The caller's count comes from the file: never copy past the table.
    n = std::min<unsigned short>(n, FCD_LINES);
    m_lines = n;
    std::memcpy(m_code, codes, n);
}

unsigned short CFcdata::GetXpitch(unsigned short line) const {
    // 12 characters of 120 make 1440 units an inch, so 144 means 10 characters per inch.
    return (GetCode(line) & kWideColumns) ? 120 : 144;
}

unsigned short CFcdata::GetYpitch(unsigned short line) const {
    switch (GetCode(line) & kLineBits) {
    case 1: return 180;
    case 2: return 120;
    default: return 240;
    }
}

unsigned short CFcdata::GetYSize(unsigned short n) {
    // Unlike GetYfld, this also stores the line count.
    m_lines = n;
    return GetYfld(n);
}

unsigned short CFcdata::GetYfld(unsigned short n) const { return GetHeight(0, n); }

unsigned short CFcdata::GetHeight(unsigned short first, unsigned short n) const {
    unsigned short sum = 0;
    // Cut at the table's end; codes 1, 2, 0 add up to 180 + 120 + 240 = 540.
    const unsigned int end = std::min<unsigned int>(static_cast<unsigned int>(first) + n, FCD_LINES);
    for (unsigned int line = first; line < end; ++line)
        sum = static_cast<unsigned short>(sum + GetYpitch(static_cast<unsigned short>(line)));
    return sum;
}

unsigned short CFcdata::GetGyo(unsigned short y) const {
    unsigned short top = 0;
    for (unsigned short line = 0; line < kPitchedLines; ++line) {
        const unsigned short bottom = static_cast<unsigned short>(top + GetYpitch(line));
        if (top <= y && y < bottom) return line;
        top = bottom;
    }
    return 1;
}

int frCheckDiskFreeSpace(const char* path, unsigned int bytes) {
    const CString directory = MakePmdPath(path != nullptr ? path : "");
    ULARGE_INTEGER caller{}, total{}, totalFree{};
    if (!GetDiskFreeSpaceExA(directory, &caller, &total, &totalFree)) {
        // Saving goes on as if the space were enough; the log keeps the reason.
        plat::msgseam::Log(std::string("Free disk space of \"") + static_cast<LPCSTR>(directory) +
                           "\" cannot be read; taken as enough");
        return 0;
    }
    // 1 means too little space, 0 enough.
    return totalFree.QuadPart < bytes ? 1 : 0;
}

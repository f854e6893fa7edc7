// The shared encodings and the fixed blocks of an overlay file: colour codes,
// points, element framing and kinds, the header, the second block and the
// body prologue.
#include <cstdio>
#include <cstring>
#include <utility>

#include "manageovditm.h"
#include "ovdfile.h"
#include "ovdwalk.h"
#include "plat/ctime.h"

using namespace ovdfile;

// --- colour codes and points -------------------------------------------------------------

namespace {

// File codes 0 to 17 of the colour numbers 0 to 15 (the first match counts).
constexpr int kCodeOfNumber[18] = {17, 0, 2, 3, 4, 5, 6, 0, 7, 1, 8, 10, 11, 12, 13, 14, 9, 15};
// Indexed by file code, like the table above, and equal to it for codes 1 to 16. Code 0 reads as 7
// here, while its 17 above matches no colour searched for.
constexpr int kNumberOfCode[17] = {7, 0, 2, 3, 4, 5, 6, 0, 7, 1, 8, 10, 11, 12, 13, 14, 9};

}  // namespace

// Codes can share a colour: 1 and 7 both give 0. Codes outside 0 to 34 become 0 as well.
int OvdColorFromCode(int code) {
    if (code >= 0 && code <= 16) return kNumberOfCode[code];
    if (code >= 17 && code <= 34) return code - 2;
    return 0;
}

// Colours 0 to 31 survive the round trip through OvdColorFromCode: 9 is found at index 16, and
// code 16 reads as 9. Other colours get code 1, which reads as 0.
int OvdCodeFromColor(int color) {
    if (color == 0) return 7;
    if (color == 7) return 8;
    if (color >= 16 && color <= 31) return color + 2;
    if (color > 0 && color < 16)
        for (int code = 0; code < 18; ++code)
            if (kCodeOfNumber[code] == color) return code;
    return 1;
}

// The file's y axis runs the other way, and only the low 16 bits of each coordinate are kept.
void OvdPutPoint(CPoint point, unsigned char* out) {
    Put16(out, static_cast<uint16_t>(point.x));
    Put16(out + 2, static_cast<uint16_t>(-point.y));
}

CPoint OvdGetPoint(const unsigned char* in) {
    return CPoint(GetS16(in), static_cast<int16_t>(-GetS16(in + 2)));
}

// --- framing ------------------------------------------------------------------------------

namespace ovdfile {

// Finds the code and the whole extent of an element, its code and length words included. On
// kBadElement the outputs may be unset. 0x6026 gives code 0x6020 and length 2 + 6 = 8; 0x415F with
// partitions 0x8100 and 0x0008 gives 2 + 2 + 256 + 2 + 8 = 270.
int DecodeElement(const unsigned char* p, size_t avail, uint16_t* code, size_t* length) {
    if (p == nullptr || avail < 2) return kBadElement;
    const uint16_t word = Get16(p);
    // Has to come before the split into code and length, since a segment header is a fixed 4 bytes
    // and its low bits are not used as a length.
    if (word == kSegmentWord) {
        if (avail < 4) return kBadElement;
        *code = word;
        *length = 4;
        return kSegmentHeader;
    }
    *code = static_cast<uint16_t>(word & 0xFFE0);
    const unsigned shortLength = word & 0x1F;
    if (shortLength < 31) {
        if (2 + shortLength > avail) return kBadElement;
        *length = 2 + shortLength;
        return 0;
    }
    size_t pos = 2;
    for (;;) {
        if (pos + 2 > avail) return kBadElement;
        const uint16_t partition = Get16(p + pos);
        pos += 2 + (partition & 0x7FFF);
        // Checked after each step, so a chain whose words all keep the high bit runs out of bytes
        // and is refused.
        if (pos > avail) return kBadElement;
        if ((partition & 0x8000) == 0) break;
    }
    *length = pos;
    return 0;
}

}  // namespace ovdfile

int CManageOvdItm::Readclassid(unsigned char* element, unsigned short* code, unsigned long* length) {
    if (m_walk == nullptr || element == nullptr || element < m_walk->base || element >= m_walk->end) return kBadElement;
    const size_t offset = static_cast<size_t>(element - m_walk->base);
    const size_t avail = static_cast<size_t>(m_walk->end - element);
    uint16_t c = 0;
    size_t len = 0;
    // A joined image element keeps its first partition word; its extent is
    // the one recorded while joining.
    auto joined = m_walk->joined.find(offset);
    // DecodeElement would follow that partition word and stop at the wrong byte, so joined
    // elements must be looked up before it is called.
    if (joined != m_walk->joined.end()) {
        if (joined->second > avail) return kBadElement;
        *code = kGdp;
        *length = static_cast<unsigned long>(joined->second);
        return 0;
    }
    const int r = DecodeElement(element, avail, &c, &len);
    *code = c;
    *length = static_cast<unsigned long>(len);
    return r;
}

namespace {

// Sorts an element into an object kind; -1 marks one that starts no object, such as a colour
// escape, and makes Readkindget move on.
int KindOf(const Elem& e) {
    switch (e.code) {
    case kEndPicture: return 0;
    case kGdp:
        switch (e.Ident()) {
        case 12: return 1;
        case 4:
        case 5: return 9;
        case 18: return 11;
        default: return -1;
        }
    case kCircle: return 2;
    case kRectangle: return 3;
    case kEscape:
        if (e.Ident() != 9) return -1;
        switch (e.B(9) & 0x0F) {
        case 2:
        case 3: return 4;
        case 4: return 5;
        case 5: return 6;
        default: return -1;
        }
    case kText:
    case kTextBox: return 7;
    case kEllipse: return 8;
    case kDisjointLine: return 10;
    default: return -1;
    }
}

}  // namespace

// Looks ahead for the first element that starts an object and returns its kind, 0 being the end of
// the picture, but not where it was found. At the end of the walk Readclassid refuses the address,
// which ends the loop.
int CManageOvdItm::Readkindget(unsigned char* position) {
    unsigned char* p = position;
    for (;;) {
        unsigned short code = 0;
        unsigned long length = 0;
        const int r = Readclassid(p, &code, &length);
        // A segment header is reported only when it stands at the starting position; one met later
        // is passed over like an attribute.
        if (r == kSegmentHeader && p == position) return r;
        if (r != 0 && r != kSegmentHeader) return r;
        Elem e{p, length, code};
        const int kind = r == 0 ? KindOf(e) : -1;
        if (kind >= 0) return kind;
        p += length;
    }
}

// --- dates ---------------------------------------------------------------------------------

namespace {

DateSource& DateHook() {
    static DateSource hook;
    return hook;
}

}  // namespace

namespace ovdfile {

void SetDateSource(DateSource source) { DateHook() = std::move(source); }

void CurrentLocalTime(SYSTEMTIME* out) {
    // An empty source means the system clock, so setting one undoes an earlier hook.
    if (DateHook())
        DateHook()(out);
    else
        ::GetLocalTime(out);
}

}  // namespace ovdfile

int CManageOvdItm::GetDateString(char* text, SYSTEMTIME time) {
    if (text == nullptr) return 0;
    // The remainders hold each field to its width, so the result is 12 digits and a terminator,
    // and text must have room for 13 bytes.
    std::snprintf(text, 13, "%04u%02u%02u%02u%02u", time.wYear % 10000u, time.wMonth % 100u, time.wDay % 100u,
                  time.wHour % 100u, time.wMinute % 100u);
    return 1;
}

// --- the header ---------------------------------------------------------------------------

namespace {

struct PaperRow {
    int paper;
    unsigned char ascii[4];
    unsigned char ebcdic[4];
    int width, height;  // 1/10 inch, upright
};

constexpr PaperRow kPapers[] = {
    {3, {0x41, 0x33, 0x05, 0x00}, {0xC1, 0xF3, 0x05, 0x00}, 116, 165},
    {4, {0x41, 0x34, 0x01, 0x00}, {0xC1, 0xF4, 0x01, 0x00}, 82, 116},
    {5, {0x41, 0x35, 0x02, 0x00}, {0xC1, 0xF5, 0x02, 0x00}, 58, 82},
    {6, {0x41, 0x36, 0x06, 0x00}, {0xC1, 0xF6, 0x06, 0x00}, 39, 58},
    {20, {0x42, 0x34, 0x03, 0x00}, {0xC2, 0xF4, 0x03, 0x00}, 101, 143},
    {21, {0x42, 0x35, 0x04, 0x00}, {0xC2, 0xF5, 0x04, 0x00}, 71, 101},
    {7, {0x30, 0x38, 0x08, 0x00}, {0xC3, 0xF0, 0xF0, 0xF0}, 85, 110},
    {8, {0x30, 0x37, 0x07, 0x00}, {0xC3, 0xF0, 0xF0, 0xF0}, 85, 140},
};
constexpr unsigned char kCustomAscii[4] = {0x43, 0x30, 0xF0, 0xF0};
constexpr unsigned char kCustomEbcdic[4] = {0xC3, 0xF0, 0xF0, 0xF0};

const PaperRow* PaperOf(int paper) {
    for (const PaperRow& row : kPapers)
        if (row.paper == paper) return &row;
    return nullptr;
}

constexpr unsigned char kIdAscii[8] = {0x2A, 0x2A, 0x4F, 0x56, 0x4C, 0x50, 0x2A, 0x2A};
constexpr unsigned char kIdEbcdic[8] = {0x5C, 0x5C, 0xD6, 0xE5, 0xD3, 0xD7, 0x5C, 0x5C};

unsigned char EbcdicDigit(int d) { return static_cast<unsigned char>(0xF0 + d); }

// Three EBCDIC digits of a count (its last three).
void PutDigits3(unsigned char* out, int v) {
    if (v < 0) v = 0;
    out[0] = EbcdicDigit(v / 100 % 10);
    out[1] = EbcdicDigit(v / 10 % 10);
    out[2] = EbcdicDigit(v % 10);
}

}  // namespace

// Blank fills come first and the fields go on top, so whatever is not set below keeps its fill.
// The object changes too: it remembers the creation date and the file name for the next write.
int CManageOvdItm::WriteManage(unsigned char* image, int* written, const char* path) {
    const bool ebcdic = m_ovdType != 0;
    std::memset(image, ebcdic ? 0x40 : 0x00, 186);
    std::memset(image + 186, 0, 70);
    image[0] = 0x01;
    image[1] = 0x00;
    image[2] = 0x32;
    image[3] = 0x0A;

    SYSTEMTIME now{};
    CurrentLocalTime(&now);
    const CString target(path != nullptr ? path : "");
    // The creation date survives repeated writes to the same path; a new path or an empty date
    // stamps it anew. The saved date is the current time on every write.
    if (m_loadFileName != target || m_createDate[0] == '\0') {
        GetDateString(m_createDate, now);
        m_loadFileName = target;
    }
    char saved[13] = {};
    GetDateString(saved, now);
    if (ebcdic) {
        for (int i = 0; i < 10; ++i) {
            // Starting at index 2 drops the century, and adding 0xC0 turns ASCII '0' (0x30) into
            // EBCDIC 0xF0.
            image[4 + i] = static_cast<unsigned char>(m_createDate[2 + i] + 0xC0);
            image[14 + i] = static_cast<unsigned char>(saved[2 + i] + 0xC0);
        }
        image[24] = 0xD5;
        image[25] = 0x00;
    } else {
        std::memcpy(image + 24, m_createDate, 12);
        std::memcpy(image + 36, saved, 12);
        Put16(image + 48, m_edhition);
    }

    std::memcpy(image + 186, ebcdic ? kIdEbcdic : kIdAscii, 8);
    const int paper = m_prtPaper & 0x1F;
    const PaperRow* row = PaperOf(paper);
    std::memcpy(image + 194, row != nullptr ? (ebcdic ? row->ebcdic : row->ascii) : (ebcdic ? kCustomEbcdic : kCustomAscii),
                4);
    if (m_prtMode == 0 || m_prtMode == 1) {
        const bool land = m_prtMode == 1;
        const unsigned char asciiCode[2][4] = {{0x50, 0x20, 0x02, 0x00}, {0x4C, 0x20, 0x03, 0x00}};
        const unsigned char ebcdicCode[2][4] = {{0xD7, 0x40, 0x02, 0x00}, {0xD3, 0x40, 0x03, 0x00}};
        std::memcpy(image + 198, ebcdic ? ebcdicCode[land] : asciiCode[land], 4);
    }
    if (ebcdic) {
        const unsigned char p160[4] = {0xD7, 0xF1, 0xF6, 0xF0}, p240[4] = {0xD7, 0xF2, 0xF4, 0xF0},
                            p400[4] = {0xD7, 0xF4, 0xF0, 0xF0};
        // An m_dpi of 0 counts as 240; a value beyond these leaves the zero fill.
        if (m_dpi == 0 || m_dpi == 240) std::memcpy(image + 214, p240, 4);
        if (m_dpi == 160) std::memcpy(image + 214, p160, 4);
        if (m_dpi == 400) std::memcpy(image + 214, p400, 4);
    }
    Put32(image + 230, 0);
    // m_widthSize counts 1/720 inch, so 5952 gives 11904 / 144 = 82 tenths, the same as the
    // table's width for paper 4.
    int first = row != nullptr ? row->width : m_widthSize * 2 / 144;
    int second = row != nullptr ? row->height : m_hightSize * 2 / 144;
    // Table sizes stay upright in landscape too; only paper 15, absent from the table, is swapped.
    if (m_prtPaper == 15 && m_prtMode == 1) std::swap(first, second);
    Put16(image + 234, static_cast<uint16_t>(first));
    Put16(image + 236, static_cast<uint16_t>(second));
    if (ebcdic) {
        const bool land = m_prtMode == 1;
        // Unlike the pair above, these are turned for every paper in landscape, and they count
        // 1/1440 inch.
        Put16(image + 243, static_cast<uint16_t>((land ? m_hightSize : m_widthSize) * 2));
        Put16(image + 245, static_cast<uint16_t>((land ? m_widthSize : m_hightSize) * 2));
    }
    *written = 256;
    return 0;
}

// A fixed block: bytes beyond the first five stay zero, and nothing of the object goes into it.
int CManageOvdItm::WriteVector(unsigned char* position, int* written) {
    std::memset(position, 0, 128);
    position[0] = 0x81;
    Put32(position + 1, 12);
    *written = 128;
    return 0;
}

namespace {

// Bytes of block A that the printer overlay family sets beside its fill.
struct Run {
    // Both ends are inclusive: 8 to 67 is 60 bytes.
    int from, to;
    unsigned char value;
};
constexpr Run kBlockASpaces[] = {{8, 67, 0x40},    {70, 99, 0x40},   {122, 123, 0x40}, {136, 137, 0x40},
                                 {145, 198, 0xF9}, {199, 201, 0x40}, {211, 211, 0x40}, {227, 229, 0x40},
                                 {239, 246, 0x40}, {252, 255, 0x40}};

void PutText(unsigned char* out, const char* hex) {
    // hex: pairs of hexadecimal digits, no spaces
    for (size_t i = 0; hex[i] != '\0' && hex[i + 1] != '\0'; i += 2) {
        // Digits above 9 must be capitals: 'B' gives 11, while 'b' would give 43.
        auto nib = [](char c) { return c <= '9' ? c - '0' : c - 'A' + 10; };
        out[i / 2] = static_cast<unsigned char>(nib(hex[i]) * 16 + nib(hex[i + 1]));
    }
}

}  // namespace

// Writes 840 bytes: three filled 256-byte blocks and a 72-byte tail pieced together without gaps.
// Fields are laid over the fills, so the fills must come first. A non-zero m_ovdType selects the
// EBCDIC form.
int CManageOvdItm::WriteText(unsigned char* position, int* written) {
    unsigned char* b = position;
    const bool ebcdic = m_ovdType != 0;
    std::memset(b, ebcdic ? 0xF0 : 0x00, 256);
    std::memset(b + 256, ebcdic ? 0x40 : 0x00, 256);
    std::memset(b + 512, 0, 256);
    PutText(b, ebcdic ? "F0F32B" : "30332B");
    const char* system[4] = {"4B5654", "E8C2C5", "E5E4C4", "C2C9E8"};
    PutText(b + 3, system[m_ovdType & 3]);
    b[6] = 0x00;
    if (ebcdic) {
        for (const Run& run : kBlockASpaces) std::memset(b + run.from, run.value, static_cast<size_t>(run.to - run.from + 1));
        PutText(b + 124, "F0F0F0");
        PutText(b + 133, "F0F0F1");
        PutText(b + 138, "F0F6F0F0F5F5F1");
        const int paper = m_prtPaper;
        b[202] = paper == 3 ? 0xF7 : paper == 4 ? 0xF1 : paper == 5 ? 0xF3 : paper == 6 ? 0xF5 : paper == 7 ? 0xF6
                 : paper == 20 ? 0xF2 : paper == 21 ? 0xF4 : 0xF0;
        // The inner division gives tenths of an inch, and 6 / 10 then makes six to the inch: a
        // height of 8424 is 117 tenths, 702 / 10 = 70, written F0 F7 F0. The width counts five to
        // the inch.
        PutDigits3(b + 203, (m_hightSize * 20 / 1440) * 6 / 10);
        PutDigits3(b + 206, (m_widthSize * 20 / 1440) * 5 / 10);
        b[209] = 0xF2;
        if (m_prtMode == 0) b[210] = 0xF1;
        if (m_prtMode == 1) b[210] = 0xF2;
        PutText(b + 212, "F1F1F0F1F0F1F0F0F1F9F9F9F0F1");
        PutText(b + 233, "F0F0F1F1");
        PutText(b + 248, "F1F0F4");
        PutText(b + 256, "F0F1");
        b[261] = 0xF1;
        b[346] = 0xF0;
        PutText(b + 464, "F0F1F0");
        std::memset(b + 478, 0xF0, 6);
        PutText(b + 512, "F2F0F0F0F1F1");
        b[552] = 0x85;
        std::memset(b + 553, 0x40, 3);
        Put16(b + 563, static_cast<uint16_t>(m_hightSize * 2));
        Put16(b + 566, static_cast<uint16_t>(m_widthSize * 2));
        PutText(b + 568, "F0F04040D6E5D3E8F0F0F140F0F0");
    }
    PutText(b + 768, "F1118000F1108000F0040014");
    if (ebcdic) {
        PutText(b + 780, "D6E5D3E8F0F0F14085000000");
        Put32(b + 792, static_cast<uint32_t>(m_widthSize * 2));
        Put32(b + 796, static_cast<uint32_t>(m_hightSize * 2));
    } else {
        // The fills end at 768, so these 20 bytes must be cleared here or the buffer's old
        // contents would stay.
        std::memset(b + 780, 0, 20);
    }
    PutText(b + 800, "F1108000F5000020F400000400010001F40100020000F4020008");
    PutText(b + 826, m_ovdType <= 1 ? "FF70600060000000" : "0000600060900000");
    PutText(b + 834, "F4030002");
    // Type 0 keeps this value; type 1 depends on the low bit of OvdGraphType, and types from 2 on
    // share one value.
    unsigned option = 0x8080;
    if (m_ovdType == 1) option = (OvdGraphType() & 1) ? 0xE100 : 0x8000;
    if (m_ovdType >= 2) option = 0x0001;
    Put16(b + 838, option);
    *written = 840;
    return 0;
}

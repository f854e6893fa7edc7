// Reading an overlay file: the checks of the header and framing, the joining
// of segments and image partitions, the header settings and the walk that
// hands every drawing element to its reader.
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "cmnmessage.h"
#include "cmnpaper.h"
#include "manageovditm.h"
#include "ovdellipse.h"
#include "ovdfile.h"
#include "ovdimage.h"
#include "ovdline.h"
#include "ovdrect.h"
#include "ovdtext.h"
#include "ovdwalk.h"
#include "plat/file.h"
#include "registrydata.h"

using namespace ovdfile;

namespace {

// Where the body starts in the image: 256 header bytes, then a second block kept at 12 bytes and
// padded to 128.
constexpr size_t kBody = 384;
// Zero bytes kept behind the body so that a fixed-size look at the last
// element never leaves the block.
constexpr size_t kSlack = 64;

// Makes the manager walk `walk` for the life of a scope.
class WalkScope {
public:
    // The old pointer is saved before the new one goes in, and the destructor puts it back on
    // every way out, so m_walk never keeps pointing at a local walk that has ended. The walk must
    // be declared before the scope.
    WalkScope(OvdWalk*& slot, OvdWalk* walk) : m_slot(slot), m_previous(slot) { slot = walk; }
    ~WalkScope() { m_slot = m_previous; }
    WalkScope(const WalkScope&) = delete;
    WalkScope& operator=(const WalkScope&) = delete;

private:
    OvdWalk*& m_slot;
    OvdWalk* m_previous;
};

// Every position may match either table, so a mixture of the two spellings passes as well.
bool IdentifierMatches(const unsigned char* header) {
    static const unsigned char ascii[8] = {0x2A, 0x2A, 0x4F, 0x56, 0x4C, 0x50, 0x2A, 0x2A};
    static const unsigned char ebcdic[8] = {0x5C, 0x5C, 0xD6, 0xE5, 0xD3, 0xD7, 0x5C, 0x5C};
    for (int i = 0; i < 8; ++i)
        if (header[186 + i] != ascii[i] && header[186 + i] != ebcdic[i]) return false;
    return true;
}

// Offset (from the body) of descriptor part 2, or 0 when it does not fit.
size_t PartTwo(const unsigned char* body, size_t bodyLength) {
    // The length word at 778 needs 780 bytes. A length of 100 puts part 2 at 776+100+8=884, and
    // its own four-byte head must fit too. Zero can mean failure because a real offset is at least
    // 784.
    if (bodyLength < 780) return 0;
    const size_t at = 776 + Get16(body + 778) + 8;
    return at + 4 <= bodyLength ? at : 0;
}

// The option word: sub-records of part 2 walked by their own lengths; 1
// when none is the option sub-record.
unsigned OptionWord(const unsigned char* body, size_t bodyLength, size_t part) {
    const size_t partLength = Get16(body + part + 2);
    const size_t end = std::min(bodyLength, part + 4 + partLength);
    size_t at = part + 4;
    while (at + 4 <= end) {
        const size_t length = Get16(body + at + 2);
        if (body[at] == 0xF4 && body[at + 1] == 0x03) return at + 6 <= end ? Get16(body + at + 4) : 1;
        // The length excludes the four-byte head, so a record with 2 data bytes is followed by the
        // next one 6 bytes on. Even a length of zero moves forward, so the loop ends.
        at += 4 + length;
    }
    return 1;
}

// The system codes a body may name, with the types that accept them.
struct SystemCode {
    unsigned char code[3];
    unsigned types;  // bit n: overlay type n accepts it
    bool qov5Only;   // type 1 only with a QOV5 body
};
constexpr SystemCode kSystemCodes[] = {
    {{0xD2, 0xE5, 0xE3}, 0x1 | 0x2, true},  {{0x4B, 0x56, 0x54}, 0x1, false}, {{0xD9, 0xD5, 0xF4}, 0x3, false},
    {{0xE6, 0xC9, 0xD8}, 0x3, false},       {{0xE9, 0xD6, 0xC3}, 0x3, false}, {{0xE8, 0xC2, 0xC5}, 0x2, false},
    {{0xD1, 0xC5, 0xE7}, 0x1 | 0x4, false}, {{0xD8, 0xC1, 0xD3}, 0x4, false}, {{0xE5, 0xE4, 0xC4}, 0x4, false},
    {{0xD5, 0xD6, 0xD2}, 0x8, false},       {{0xC2, 0xC9, 0xE8}, 0x8, false},
};

// A code missing from the table is accepted for every type. For a listed one the type picks a bit:
// 0x1 | 0x4 accepts types 0 and 2 but not 1. The entry marked qov5Only passes for type 1 just when
// the body is QOV5.
bool SystemCodeAccepted(const unsigned char* code, int type, bool qov5) {
    for (const SystemCode& s : kSystemCodes) {
        if (std::memcmp(s.code, code, 3) != 0) continue;
        if (type == 1 && s.qov5Only && (s.types & 0x2) != 0) return qov5;
        return (s.types >> type & 1) != 0;
    }
    return true;
}

}  // namespace

// --- ReadVdi ---------------------------------------------------------------------------------

int CManageOvdItm::ReadVdi(CFile* file, unsigned char* image) {
    if (file == nullptr || image == nullptr) return -2;
    const ULONGLONG length = file->GetLength();
    std::vector<unsigned char> bytes(static_cast<size_t>(length));
    file->SeekToBegin();
    size_t got = 0;
    // Read may deliver less than asked for, so the loop goes on until the buffer is full or
    // nothing more comes; the buffer is then cut to what really arrived.
    while (got < bytes.size()) {
        const UINT n = file->Read(bytes.data() + got, static_cast<UINT>(std::min<size_t>(bytes.size() - got, 1u << 30)));
        if (n == 0) break;
        got += n;
    }
    bytes.resize(got);
    OvdWalk local;
    // ReadVdiBytes records the body's bounds in m_walk and needs one installed. A walk the caller
    // already set up is kept, so its results outlive this call; otherwise the local one serves
    // until return.
    WalkScope scope(m_walk, m_walk != nullptr ? m_walk : &local);
    return ReadVdiBytes(bytes.data(), bytes.size(), image);
}

// Builds the image from header, shortened second block and body, then normalises the body in
// place. Returns -2 for a wrong structure, -3 for a refused option and -5 for lengths the data
// cannot cover. The image needs at least size bytes, since the body check keeps 384 + bodyLength
// within size, and slack behind them; the callers here zero it first.
int CManageOvdItm::ReadVdiBytes(const unsigned char* bytes, size_t size, unsigned char* image) {
    if (size < 256) return -2;
    std::memcpy(image, bytes, 256);
    if (!IdentifierMatches(image)) return -2;
    m_fileEdition = 5;
    if (size < 256 + 12) return -5;
    std::memcpy(image + 256, bytes + 256, 12);
    const uint32_t declared = Get32(image + 257);
    // A second block shorter than its own 12 bytes cannot be skipped.
    if (declared < 12 || declared > size) return declared < 12 ? -2 : -5;
    // The second block fills whole units of 128 bytes: a declared 12 takes 128, 129 takes 256.
    const size_t block = (static_cast<size_t>(declared) + 127) / 128 * 128;
    if (256 + block > size) return -5;
    // The image keeps just the first 12 bytes of this block, so the stored length is made to agree
    // with the fixed body offset.
    Put32(image + 257, 12);
    const size_t bodyLength = Get32(image + 230);
    // The subtraction cannot wrap, because 256 + block was checked against size above.
    if (bodyLength > size - 256 - block) return -5;
    std::memcpy(image + kBody, bytes + 256 + block, bodyLength);
    unsigned char* body = image + kBody;
    if (bodyLength < 3 || body[2] != 0x2B) return -2;

    const size_t part = PartTwo(body, bodyLength);
    if (part == 0) return -2;
    // A part length of exactly 32 has the option in its last word, at part+34; other lengths are
    // searched record by record.
    unsigned option = Get16(body + part + 2) == 32 ? Get16(body + part + 34) : OptionWord(body, bodyLength, part);
    if (option != 0 && option != 0x8080 && option != 1) {
        // Apart from 0, 1 and 0x8080, an option with a bit of this mask is refused and the rest
        // count as 0: 0x0002 gives -3, 0x2000 becomes 0.
        if ((option & 0x1CFE) != 0) return -3;
        option = 0;
    }
    size_t at = part + 4 + Get16(body + part + 2);
    if (at + 2 > bodyLength) return -2;
    size_t end = bodyLength;
    const uint16_t marker = Get16(body + at);
    if (marker == 0xF501) {
        // Once joined, the body carries the marker of an unsegmented one, which OvdSetVdidata
        // checks for again.
        Put16(body + at, 0xF401);
        // Joins the segments: each four-byte segment header goes, the data
        // behind it moves down.
        size_t pos = at + 4;
        while (end > pos + 4) {
            const uint16_t word = Get16(body + pos);
            if (word == 0xF000) break;
            if (word != kSegmentWord) return -2;
            const size_t data = Get16(body + pos + 2);
            std::memmove(body + pos, body + pos + 4, end - pos - 4);
            end -= 4;
            // The freed tail is cleared so that bytes behind the new end read as zero, not as
            // leftovers of the move.
            std::memset(body + end, 0, 4);
            // Steps to the next segment header, now four bytes lower than before. A length
            // reaching past the end is cut to it, which ends the loop.
            pos += std::min(data, end - pos);
        }
    } else if (marker != 0xF401 && marker != kSegmentWord) {
        return -2;
    }
    if (option == 0x8080) {
        // This branch clears QOV5 and the others set one flag without clearing its partner, so
        // LoadBytes and ReadOvdType reset both beforehand.
        SetQov5Flg(0);
        at += 6;
    } else {
        if (option == 1)
            SetQov2Flg(1);
        else
            SetQov5Flg(1);
        at += 4;
        // The default edition for these bodies; an escape 68 among the descriptor elements can
        // still replace it.
        m_fileEdition = 2;
    }
    m_walk->base = image;
    m_walk->end = body + end;
    m_walk->joined.clear();

    // Descriptor elements up to the no-op.
    unsigned char* p = body + at;
    for (;;) {
        unsigned short code = 0;
        unsigned long length = 0;
        const int r = Readclassid(p, &code, &length);
        if (r != 0 && r != kSegmentHeader) return -2;
        Elem e{p, length, code};
        if (r == 0 && code == kEscape && e.Ident() == 68) m_fileEdition = static_cast<int16_t>(e.W(6));
        p += length;
        if (r == 0 && code == kNoop) break;
    }
    // Picture elements up to the end picture, image partitions joined.
    unsigned imageCount = 0;
    // This pass checks the framing up to the end picture and joins image partitions, so that the
    // later object walk meets whole images. A joined image moves just the bytes behind it, which
    // keeps offsets already stored in joined valid.
    for (;;) {
        unsigned short code = 0;
        unsigned long length = 0;
        const int r = Readclassid(p, &code, &length);
        if (r != 0 && r != kSegmentHeader) return -2;
        if (r == 0 && code == kEndPicture) break;
        Elem e{p, length, code};
        const bool isImage = r == 0 && code == kGdp && (p[1] & 0x1F) == 0x1F && (e.W(4) == 4 || e.W(4) == 18);
        if (isImage) {
            size_t joined = length;
            // The high bit of a length word says that another partition follows. With words 0x8064
            // and 0x0032 the second word sits at 4+100=104; it is removed, and an element of 156
            // bytes becomes 154.
            if ((Get16(p + 2) & 0x8000) != 0) {
                // Behind the first partition, each further partition loses
                // its length word; the rest of the body moves down.
                size_t pos = 4 + (Get16(p + 2) & 0x7FFF);
                size_t removed = 0;
                for (bool more = true; more;) {
                    const uint16_t word = Get16(p + pos);
                    more = (word & 0x8000) != 0;
                    std::memmove(p + pos, p + pos + 2, static_cast<size_t>(m_walk->end - (p + pos + 2)));
                    removed += 2;
                    m_walk->end -= 2;
                    pos += word & 0x7FFF;
                }
                std::memset(m_walk->end, 0, removed);
                joined = length - removed;
            }
            // The element's own length word still gives the first partition alone, so the full
            // joined length is kept here under the element's offset in the image.
            m_walk->joined[static_cast<size_t>(p - image)] = joined;
            if ((GetQov5Flg() || GetQov2Flg()) && SetQov5ImgLen(static_cast<int>(imageCount), joined))
                SetQov5ImgNum(static_cast<int>(imageCount + 1));
            ++imageCount;
            // The step to the next element has to use the joined length, as the data behind the
            // image has moved down.
            length = static_cast<unsigned long>(joined);
        }
        p += length;
    }
    return 0;
}

// --- OvdSetVdidata -------------------------------------------------------------------------

namespace {

bool AllDigits(const unsigned char* p, size_t n) {
    for (size_t i = 0; i < n; ++i)
        if (p[i] < '0' || p[i] > '9') return false;
    return true;
}

// The list holds CString objects made by AddFont and owns them, so they are deleted one by one as
// they leave it.
void FreeFonts(CManageOvdItm::OvdFontList& fonts) {
    while (!fonts.IsEmpty()) delete fonts.RemoveHead();
}

void AddFont(CManageOvdItm::OvdFontList& fonts, const CString& name) { fonts.AddTail(new CString(name)); }

COLORREF Rgb(const unsigned char* p) {
    return static_cast<COLORREF>(p[0]) | (static_cast<COLORREF>(p[1]) << 8) | (static_cast<COLORREF>(p[2]) << 16);
}

// The colours a file code stands for when nothing else is said.
constexpr unsigned char kDefaultRgb[18][3] = {
    {255, 255, 255}, {0, 0, 0},     {255, 0, 0},   {255, 255, 0}, {0, 0, 255},   {255, 0, 255},
    {0, 255, 255},   {0, 0, 0},     {255, 255, 255}, {0, 255, 0},  {192, 192, 192}, {128, 0, 0},
    {128, 128, 0},   {0, 0, 128},   {128, 0, 128}, {0, 128, 128}, {0, 128, 0},   {128, 128, 128}};

}  // namespace

namespace {

// Sets the attributes in force before the first element. QOV bodies start with end cap 2 and shade
// -25, the others with 0 for both.
void InitReadState(OvdAttrState* s, bool qov) {
    std::memset(s, 0, sizeof(*s));
    s->LineKind = 1;
    s->LineWidth = 2;
    s->LineEndCap = qov ? 2 : 0;
    s->EdgeKind = 1;
    s->EdgeWidth = 2;
    s->EdgeEndCap = qov ? 2 : 0;
    s->FillStyle = 4;
    s->HatchShade = qov ? -25 : 0;
    s->JpnFontNo = 1;
    s->AnkFontNo = 1;
    s->TextStyle = 1;
    s->CharHeight = 240;
    s->CharScale = 100;
    s->LineArrange = 2;
}

}  // namespace

// Works on an image already passed by ReadVdiBytes, with m_walk still installed. It takes date,
// orientation, paper and resolution from the header, checks the system code, reads fonts, colours
// and dash settings from the descriptor elements, and hands the first picture element to FileWalk.
// Returns 0 or -1.
int CManageOvdItm::OvdSetVdidata(unsigned char* image, unsigned long modeArg, CRegistryData* initialValues) {
    const unsigned mode = modeArg & 0xFF;
    const bool qov = GetQov5Flg() || GetQov2Flg();
    const unsigned short edition = qov ? 0 : Get16(image + 48);

    // Creation date.
    char date[13] = {};
    if (image[4] != 0) {
        unsigned char ten[10];
        std::memcpy(ten, image + 4, 10);
        // Bytes that are not ASCII digits are shifted by 0x40 with wraparound: 0xF3 + 0x40 =
        // 0x133, kept as 0x33, the digit 3.
        if (!AllDigits(ten, 10))
            for (unsigned char& c : ten) c = static_cast<unsigned char>(c + 0x40);
        // A two-digit year starting below 7 belongs to 20xx and the rest to 19xx: 05 becomes 2005,
        // 98 becomes 1998. The field at offset 24 is copied with its 12 characters as they are.
        date[0] = ten[0] < '7' ? '2' : '1';
        date[1] = ten[0] < '7' ? '0' : '9';
        std::memcpy(date + 2, ten, 10);
    } else if (image[24] != 0) {
        std::memcpy(date, image + 24, 12);
    }
    if (date[0] != '\0') SetCreateDateString(date);

    // Orientation and paper.
    const bool ebcdicTables = m_fileEdition == 2;
    const unsigned char portrait[2][4] = {{0x50, 0x20, 0x02, 0x00}, {0xD7, 0x40, 0x02, 0x00}};
    m_prtMode = std::memcmp(image + 198, portrait[ebcdicTables], 4) == 0 || image[198] == portrait[ebcdicTables][0]
                    ? 0 : 1;
    const bool landscape = m_prtMode == 1;
    m_hightSize = m_widthSize = 0;
    m_prtPaper = 0;
    static const int asciiPapers[] = {3, 4, 5, 6, 20, 21, 7, 8};
    static const unsigned char asciiCodes[8][4] = {{0x41, 0x33, 0x05, 0x00}, {0x41, 0x34, 0x01, 0x00},
                                                   {0x41, 0x35, 0x02, 0x00}, {0x41, 0x36, 0x06, 0x00},
                                                   {0x42, 0x34, 0x03, 0x00}, {0x42, 0x35, 0x04, 0x00},
                                                   {0x30, 0x38, 0x08, 0x00}, {0x30, 0x37, 0x07, 0x00}};
    static const unsigned char ebcdicCodes[7][4] = {{0xC1, 0xF3, 0x05, 0x00}, {0xC1, 0xF4, 0x01, 0x00},
                                                    {0xC1, 0xF5, 0x02, 0x00}, {0xC1, 0xF6, 0x06, 0x00},
                                                    {0xC2, 0xF4, 0x03, 0x00}, {0xC2, 0xF5, 0x04, 0x00},
                                                    {0xC3, 0xF0, 0xF0, 0xF0}};
    // The row number in the code table also picks the paper from asciiPapers, so the tables must
    // keep the same order; the seven EBCDIC rows leave its last entry unused.
    for (int i = 0; i < (ebcdicTables ? 7 : 8) && m_prtPaper == 0; ++i)
        if (std::memcmp(image + 194, ebcdicTables ? ebcdicCodes[i] : asciiCodes[i], 4) == 0)
            m_prtPaper = static_cast<uint8_t>(asciiPapers[i]);
    if (m_prtPaper != 0) {
        m_widthSize = static_cast<int16_t>(GetPaperWidth(m_prtPaper, 0));
        m_hightSize = static_cast<int16_t>(GetPaperHeight(m_prtPaper, 0));
    }
    // The two header words times 72, swapped for landscape: 200 and 300 give a width of 14400 and
    // a height of 21600 in portrait, the reverse in landscape.
    auto sizesFromHeader = [&] {
        const int first = Get16(image + 234) * 72, second = Get16(image + 236) * 72;
        m_widthSize = static_cast<int16_t>(landscape ? second : first);
        m_hightSize = static_cast<int16_t>(landscape ? first : second);
    };
    if (m_widthSize == 0 || m_hightSize == 0) sizesFromHeader();
    const int v1 = GetS16(image + 243) / 2, v2 = GetS16(image + 245) / 2;
    // When both are nonzero after halving, these sizes replace those from the paper table or the
    // header words.
    if (v1 != 0 && v2 != 0) {
        m_widthSize = static_cast<int16_t>(landscape ? v2 : v1);
        m_hightSize = static_cast<int16_t>(landscape ? v1 : v2);
    }
    // 15 stands for a paper none of the codes matched.
    if (m_prtPaper == 0) m_prtPaper = 15;
    unsigned char* body = image + kBody;
    if (m_ovdType != 0) {
        // Three digit characters based on 0xF0: F2 F4 F0 gives 2*100 + 4*10 + 0 = 240. Results
        // other than 160 and 400 fall back to 240.
        const int dpi = (image[215] - 0xF0) * 100 + (image[216] - 0xF0) * 10 + (image[217] - 0xF0);
        m_dpi = static_cast<int16_t>(dpi == 160 || dpi == 400 ? dpi : 240);
    }
    if (ebcdicTables && (m_prtPaper == 15 || m_prtPaper == 7)) {
        // For these papers a body byte has the last word: 0xF6 selects paper 7 with its table
        // sizes, and other values return to the header sizes, even over the explicit ones taken
        // above.
        if (body[202] == 0xF6) {
            m_prtPaper = 7;
            m_widthSize = static_cast<int16_t>(GetPaperWidth(7, 0));
            m_hightSize = static_cast<int16_t>(GetPaperHeight(7, 0));
        } else {
            if (body[202] == 0xF0) m_prtPaper = 15;
            sizesFromHeader();
        }
    }

    // Checks before the walk.
    m_chkTypeFlag = 0;
    // Mode 4 skips the system code check. On a refusal m_chkTypeFlag stays 1, which tells this
    // failure from the other -1 results.
    if (mode != 4 && !SystemCodeAccepted(body + 3, m_ovdType & 3, GetQov5Flg() != 0)) {
        m_chkTypeFlag = 1;
        frMessageBox(mode == 2 ? 177 : 178);
        return -1;
    }
    if (mode == 2 && m_ovdType == 0 && qov && frMessageBox(179) != 1) return -1;
    // Measured from m_walk->end, because joining segments and partitions may have shortened the
    // body below the length in the header.
    const size_t bodyLength = static_cast<size_t>(m_walk->end - body);
    const size_t part = PartTwo(body, bodyLength);
    if (part == 0) return -1;
    const unsigned option =
        Get16(body + part + 2) == 32 ? Get16(body + part + 34) : OptionWord(body, bodyLength, part);
    const size_t marker = part + 4 + Get16(body + part + 2);
    if (marker + 2 > bodyLength || (Get16(body + marker) != 0xF401 && Get16(body + marker) != kSegmentWord))
        return -1;
    // ReadVdiBytes lets 0x8080 through as the one option with this bit, so plain means exactly
    // that option and its marker head of 6 bytes instead of 4.
    const bool plain = (option & 0x80) != 0;
    unsigned char* p = body + marker + (plain ? 6 : 4);
    const unsigned char savedType = m_ovdType;
    // In mode 4 a nonzero type is read as type 1. The early returns lie before this point; from
    // here on failures go through result, so that the saved type is restored and the fonts are
    // freed.
    if (mode == 4 && m_ovdType != 0) m_ovdType = 1;

    OvdFontList fonts;
    int result = 0;
    for (;;) {
        unsigned short code = 0;
        unsigned long length = 0;
        const int r = Readclassid(p, &code, &length);
        if (r != 0 && r != kSegmentHeader) {
            result = -1;
            break;
        }
        Elem e{p, length, code};
        if (r == 0 && code == kFontList && plain) {
            // Entries take 42 bytes with a name of at most 40: a length of 84 gives two names, at
            // offsets 6 and 48. The bound on e.len keeps a false count inside the element.
            const size_t count = (e.W(2) & 0x7FFF) / 42;
            for (size_t i = 0; i < count && 6 + 42 * i + 40 <= e.len; ++i) {
                const char* name = reinterpret_cast<const char*>(e.p + 6 + 42 * i);
                AddFont(fonts, CString(name, static_cast<int>(strnlen(name, 40))));
            }
        }
        if (r == 0 && code == kColourTable && m_ovdType == 0 && plain && !GetQov5Flg()) {
            if (image[2] != 0x0A) {
                // The 16 entries behind the first 18 (6 + 4*18 = 78) go straight into table places
                // 16 to 31.
                for (int i = 0; i < 16; ++i)
                    if (static_cast<size_t>(78 + 4 * i + 3) <= e.len) m_colorTable[16 + i] = Rgb(e.p + 78 + 4 * i);
            } else if (image[3] == 0x0A) {
                int slot = 0;
                // Entries 2 to 17 that differ from the default colour get the next free place from
                // 16 on, and remap leads the file code there. If entry 5 is the first to differ,
                // it goes to place 16 and remap[3] becomes 18.
                for (int c = 2; c <= 17 && slot < 16; ++c) {
                    const size_t at = 6 + 4 * static_cast<size_t>(c);
                    if (at + 3 > e.len || std::memcmp(e.p + at, kDefaultRgb[c], 3) == 0) continue;
                    m_colorTable[16 + slot] = Rgb(e.p + at);
                    m_walk->remap[c - 2] = static_cast<uint8_t>(16 + slot + 2);
                    ++slot;
                }
            }
        }
        // For types 2 and 3 the file brings its own dash measures; modes 2 and 4 leave the
        // manager's settings as they are.
        if (r == 0 && code == kEscape && e.Ident() == 63 && m_ovdType >= 2 && mode != 2 && mode != 4) {
            switch (e.W(6)) {
            case 0xBFFF:
                m_breakKind = e.S(6), m_breakLine = e.S(14), m_breakSpace = e.S(16);
                break;
            case 0xBFFE:
                m_dotKind = e.S(6), m_dotLine = e.S(14), m_dotSpace = e.S(16);
                break;
            case 0xBFFD:
                m_chainKind = e.S(6), m_chainLine1 = e.S(14), m_chainSpace1 = e.S(16);
                m_chainLine2 = e.S(18), m_chainSpace2 = e.S(20);
                break;
            default: break;
            }
        }
        p += length;
        // Tested after the step, so p already stands on the first picture element when the loop
        // ends.
        if (r == 0 && code == kNoop) break;
    }
    if (result == 0) {
        if (!plain) {
            const UINT windows[4] = {397, 397, 398, 398}, mern[4] = {555, 556, 555, 556}, other[4] = {555, 555, 556, 556};
            const UINT* names = m_ovdType == 0 ? windows : m_ovdType == 3 ? mern : other;
            for (int i = 0; i < 4; ++i) AddFont(fonts, CString(MyLoadString(names[i])));
        }
        // Gives the text readers at least one font, even if a plain body brought no list.
        if (fonts.IsEmpty()) AddFont(fonts, CString(MyLoadString(m_ovdType != 0 ? 555 : 397)));
        result = FileWalk(p, mode, initialValues, fonts, edition);
    }
    FreeFonts(fonts);
    // Looks at the type in force during the walk, so it has to come before the saved type is
    // restored; in mode 4 a type 3 manager was walked as type 1 and is passed over.
    if (result == 0 && m_ovdType == 3 && GetQov5Flg()) SetQov2Flg(1);
    m_ovdType = savedType;
    if (result == 0 && m_convStrFlag && mode != 4) frMessageBox(m_convStrFlag2 ? 186 : 185);
    m_ankString = m_syukutai = 0;
    m_convStrFlag = m_convStrFlag2 = m_skipStrFlag = 0;
    return result == 0 ? 0 : -1;
}

// --- the object walk -------------------------------------------------------------------------

namespace {

// No shading is 0 for type 0 and -25 for the other types, so a shade cannot be judged without its
// type.
bool IsShaded(int ovdType, int shade) { return ovdType == 0 ? shade != 0 : shade != -25; }

// The rectangle object the item is, or null.
COvdItemRect* AsRectangle(COvdItem* item) {
    auto* r = dynamic_cast<COvdItemRect*>(item);
    return r != nullptr && r->GetCelKind() == OVD_CEL_FIGURE && r->GetGraphKind() == OVD_GRAPH_RECT ? r : nullptr;
}

bool IsRectangle(COvdItem* item) { return AsRectangle(item) != nullptr; }

bool SameCorners(COvdItem* a, COvdItem* b) {
    return a->GetItmStrPos() == b->GetItmStrPos() && a->GetItmEndPos() == b->GetItmEndPos();
}

template <class T>
T* NewObject(COLORREF* colours) {
    auto* item = new T;
    item->SetDefault();
    item->SetColortbl(colours);
    item->SetFloat(0);
    return item;
}

}  // namespace

// Undoes a failed walk by deleting from the tail back to last, which stays. Null, the tail of a
// list that was empty, clears the whole list.
void CManageOvdItm::RemoveAfter(POSITION last) {
    for (;;) {
        POSITION tail = OvdItemList.GetTailPosition();
        if (tail == nullptr || tail == last) return;
        delete OvdItemList.RemoveTail();
    }
}

// Makes the object for the element kind and lets the reader for the overlay type fill it. *made is
// set before the reader runs, so the caller owns the object even when the read fails; an unknown
// kind leaves *made as it was.
int CManageOvdItm::ReadObject(int kind, unsigned char* at, int* consumed, COvdItem** made, OvdFontList& fonts,
                              OvdAttrState* state) {
    COLORREF* colours = GetOvdColorHead();
    *consumed = 0;
    int r = 0;
    switch (kind) {
    case 1:
    case 10: {
        auto* line = NewObject<COvdItemLine>(colours);
        *made = line;
        if (kind == 1)
            r = m_ovdType == 3 ? ReadLatticeLine_Mern(at, consumed, line, state) : ReadLatticeLine(at, consumed, line, state);
        else
            r = ReadSegLine(at, consumed, line, state);
        break;
    }
    case 2:
    case 8: {
        auto* ellipse = NewObject<COvdItemEllipse>(colours);
        *made = ellipse;
        r = ReadEllipse(at, consumed, ellipse, state);
        break;
    }
    case 3:
    case 4:
    case 5:
    case 6: {
        auto* rect = NewObject<COvdItemRect>(colours);
        *made = rect;
        if (kind == 3)
            r = ReadRect(at, consumed, rect, state);
        else if (kind == 6)
            r = ReadArcHatch(at, consumed, rect, state);
        else if (m_ovdType == 3)
            r = ReadPattrn_Mern(at, consumed, rect, state);
        else if ((m_ovdType == 0 && GetQov2Flg()) || m_ovdType == 2)
            r = ReadPattrn2(at, consumed, rect, state);
        else
            r = ReadPattrn(at, consumed, rect, state);
        break;
    }
    case 7: {
        auto* text = NewObject<COvdItemStr>(colours);
        text->SetOvdType(m_ovdType);
        *made = text;
        if (m_ovdType == 3)
            r = ReadString_Mern(at, consumed, text, fonts, state, nullptr);
        else if ((m_ovdType == 0 && GetQov2Flg()) || m_ovdType == 2)
            r = ReadString2(at, consumed, text, fonts, state, nullptr);
        else
            r = ReadString(at, consumed, text, fonts, state, nullptr);
        break;
    }
    case 9:
    case 11: {
        auto* image = NewObject<COvdItemImage>(colours);
        *made = image;
        unsigned long used = 0;
        r = kind == 9 ? ReadImage5(at, &used, image, state) : ReadImage(at, &used, image, state);
        *consumed = static_cast<int>(used);
        break;
    }
    default: return kBadElement;
    }
    return r;
}

// Reads objects from p to the end, merges fills with their outlines and adds the results to
// OvdItemList. The state carries attributes from one object to the next, so objects must be read
// in file order. A failure removes what this walk added.
int CManageOvdItm::FileWalk(unsigned char* p, unsigned long mode, CRegistryData* initialValues, OvdFontList& fonts,
                            unsigned short edition) {
    (void)mode;
    OvdAttrState state;
    InitReadState(&state, GetQov5Flg() || GetQov2Flg());
    std::memcpy(state.ColorRemap, m_walk->remap, sizeof(state.ColorRemap));
    // Marks where the list ended before this walk, for RemoveAfter.
    const POSITION before = OvdItemList.GetTailPosition();
    int number = 0;
    unsigned short dashCount = 2;
    unsigned short dash[6] = {2, 2, 1, 1, 1, 1};
    if (initialValues != nullptr) {
        const CString section = GetSection(41, m_ovdType) + "\\";
        initialValues->GetData(section + "Style Count", dashCount);
        initialValues->GetData(section + "Style Pattern", reinterpret_cast<unsigned char*>(dash), sizeof(dash));
        // Capped to the six places of dash, since the count comes from the registry data.
        dashCount = std::min<unsigned short>(dashCount, 6);
    }
    for (;;) {
        const int kind = Readkindget(p);
        if (kind == 0) return 0;
        if (kind == kSegmentHeader) {
            p += 4;
            continue;
        }
        if (kind < 0) {
            RemoveAfter(before);
            return kind;
        }
        COvdItem* made = nullptr;
        int consumed = 0;
        const int r = ReadObject(kind, p, &consumed, &made, fonts, &state);
        // Takes ownership at once, so an object not released into the list is deleted on each
        // return, continue or merge below.
        std::unique_ptr<COvdItem> object(made);
        if (r != 0 && r != -1 && r != -2) {
            RemoveAfter(before);
            return r;
        }
        // A reader that went nowhere, or refused its element, is stepped over
        // by the element's own length; nothing of it is kept.
        const size_t remaining = static_cast<size_t>(m_walk->end - p);
        // A text refused with -1 is let through, because its attributes still have to reach the
        // state before it is dropped.
        if (consumed <= 0 || static_cast<size_t>(consumed) > remaining || (r == -1 && kind != 7)) {
            unsigned short code = 0;
            unsigned long length = 0;
            const int step = Readclassid(p, &code, &length);
            if ((step != 0 && step != kSegmentHeader) || length == 0) {
                RemoveAfter(before);
                return kBadElement;
            }
            p += length;
            ++m_walk->dropped;
            continue;
        }
        p += consumed;
        std::vector<COvdItem*> added;
        bool tookId = false;
        auto* graph = dynamic_cast<COvdItemGraph*>(object.get());
        switch (kind) {
        case 1:
        case 10:
            // On -2 the line object just carries the corners and line attributes of a rectangle;
            // an unshaded outline is built from them and the line is deleted with object.
            if (r == -2) {
                auto* line = static_cast<COvdItemLine*>(object.get());
                auto* rect = NewObject<COvdItemRect>(GetOvdColorHead());
                CPoint s = line->GetItmStrPos(), e = line->GetItmEndPos();
                rect->SetItmStrPos(s);
                rect->SetItmEndPos(e);
                rect->SetLineKind(line->GetLineKind());
                rect->SetLineWidth(line->GetLineWidth());
                rect->SetForColor(line->GetForColor());
                rect->SetLineDsp(1);
                rect->SetEndCap(2);
                rect->SetHatchshade(-25);
                AddOvdItem(rect);
                added.push_back(rect);
                state.LineKind = rect->GetLineKind();
                state.LineWidth = rect->GetLineWidth();
                state.LineColor = rect->GetForColor();
            } else {
                COvdItem* item = object.release();
                AddOvdItem(item);
                added.push_back(item);
                LineDefaultUpdate(graph, &state, kind == 1);
            }
            break;
        case 2:
        case 8: {
            COvdItem* item = object.release();
            AddOvdItem(item);
            added.push_back(item);
            EllipseDefaultUpdate(graph, &state);
            break;
        }
        case 3: {
            auto* rect = static_cast<COvdItemRect*>(object.get());  // made as a rectangle
            COvdItem* last = OvdItemList.IsEmpty() ? nullptr : OvdItemList.GetTail();
            COvdItemRect* lastRect = AsRectangle(last);
            // A rectangle that follows an unshaded outline at the same corners is its fill: the
            // outline takes over colour and shade, and the new object is dropped without using up
            // an identity number. The state is updated all the same.
            if (lastRect != nullptr && lastRect->GetLineDsp() == 1 && !IsShaded(m_ovdType, lastRect->GetHatchshade()) &&
                SameCorners(lastRect, rect)) {
                lastRect->SetBkColor(rect->GetBkColor());
                lastRect->SetHatchshade(rect->GetHatchshade());
                RectDefaultUpdate(rect, &state);
            } else {
                COvdItem* item = object.release();
                AddOvdItem(item);
                added.push_back(item);
                RectDefaultUpdate(graph, &state);
            }
            break;
        }
        case 4:
        case 5:
        case 6: {
            auto* rect = static_cast<COvdItemRect*>(object.get());
            COvdItem* last = OvdItemList.IsEmpty() ? nullptr : OvdItemList.GetTail();
            COvdItemRect* lastRect = AsRectangle(last);
            // A shaded rectangle just before the pattern at the same corners is
            // the pattern's fill.
            if (lastRect != nullptr && lastRect->GetLineDsp() == 0 && IsShaded(m_ovdType, lastRect->GetHatchshade()) &&
                SameCorners(lastRect, rect) && OvdItemList.GetTailPosition() != before) {
                // The pattern also takes the identity of the fill it replaces, and tookId keeps it
                // from being numbered again. The tail test above limits this to objects of the
                // present walk, so the marker in before is never deleted.
                rect->SetBkColor(lastRect->GetBkColor());
                rect->SetHatchshade(lastRect->GetHatchshade());
                rect->SetItemUID(lastRect->GetItemUID());
                delete OvdItemList.RemoveTail();
                tookId = true;
            }
            COvdItem* item = object.release();
            AddOvdItem(item);
            added.push_back(item);
            if (kind == 6) {
                rect->SetLineDsp(0);
                RectDefaultUpdate(rect, &state);
            } else {
                OvdPatDefaultUpdate(rect, &state);
            }
            break;
        }
        case 7:
            // Comes first in this case: a refused text still changes the attributes for the next
            // one, and object gives null once released.
            OvdStrDefaultUpdate(object.get(), &state);
            if (r == -1) {
                ++m_walk->dropped;
                break;
            }
            added.push_back(object.get());
            AddOvdItem(object.release());
            break;
        case 9:
        case 11: {
            COvdItem* item = object.release();
            AddOvdItem(item);
            added.push_back(item);
            OvdImageDefaultUpdate(item, &state);
            break;
        }
        default: break;
        }
        for (COvdItem* item : added) {
            if (!tookId) SetItemUniqueID(edition, item, ++number);
            auto* g = dynamic_cast<COvdItemGraph*>(item);
            // Figures with a user line kind keep the lengths read from the file; the others get
            // the default dash pattern, all of dashCount for type 0 and the first four lengths
            // otherwise.
            if (g == nullptr || g->GetCelKind() != OVD_CEL_FIGURE || g->GetLineKind() == OVD_LINEKIND_USER) continue;
            g->SetStyleCount(dashCount);
            if (m_ovdType == 0)
                g->SetStyle(dash, dashCount);
            else
                g->SetStyleLeng(dash[0], dash[1], dash[2], dash[3]);
        }
    }
}

// --- loading ---------------------------------------------------------------------------------

int CManageOvdItm::LoadBytes(const unsigned char* bytes, size_t size, unsigned long modeArg,
                             CRegistryData* initialValues) {
    const unsigned mode = modeArg & 0xFF;
    const int countBefore = OvdItemList.GetCount();
    // In type 3, mode 2 remembers the last object already there, so that just the new ones are
    // shifted below; the other modes take the whole list.
    const POSITION anchor = m_ovdType == 3 && mode == 2 ? OvdItemList.GetTailPosition() : nullptr;
    size_t bodyLength = size >= 234 ? Get32(bytes + 230) : 0;
    // The declared body length is limited to the data size, so a false value cannot demand a huge
    // block: 1000 bytes give at most 384 + 1000 + 64 = 1448.
    std::vector<unsigned char> image(std::max(size, kBody + std::min(bodyLength, size)) + kSlack, 0);
    SetQov5Flg(0);
    SetQov2Flg(0);
    OvdWalk walk;
    WalkScope scope(m_walk, &walk);
    const int checked = ReadVdiBytes(bytes, size, image.data());
    if (checked != 0) {
        frMessageBox(checked == -3 ? 171 : checked == -2 ? 175 : 170);
        return -1;
    }
    // Answering 2 ends the load with 6 before an object is made, which LoadFile passes on as
    // neither success nor -1.
    if (m_ovdType == 0 && (GetQov5Flg() || GetQov2Flg()) && mode == 1 && frMessageBox(111) == 2) return 6;
    if (OvdSetVdidata(image.data(), mode, initialValues) != 0) return -1;
    if (m_ovdType == 0 && (GetQov5Flg() || GetQov2Flg())) SortConvertItem(countBefore);
    m_loadItemCount = OvdItemList.GetCount() - countBefore;
    for (POSITION pos = OvdItemList.GetHeadPosition(); pos != nullptr;) OvdItemList.GetNext(pos)->SetOvdType(m_ovdType);
    if (m_ovdType == 3) {
        if (mode == 1 || mode == 3) m_ovdOffsetFlag = 0;
        OvdList moved;
        POSITION pos = anchor;
        if (pos != nullptr)
            OvdItemList.GetNext(pos);
        else
            pos = OvdItemList.GetHeadPosition();
        while (pos != nullptr) moved.AddTail(OvdItemList.GetNext(pos));
        // Objects below zero cause the whole new group to be moved by the offset, which keeps
        // their places relative to each other. Modes 1 and 3 record it as 1, or as 1 | 16 = 17
        // when the message was shown.
        if (ChkUnder0data(&moved)) {
            int note = 0;
            if (mode == 2 || !GetQov5Flg()) {
                frMessageBox(198);
                note = 16;
            }
            OffsetOvdPosition(GetOvdOffset(), &moved);
            if (mode == 1 || mode == 3) m_ovdOffsetFlag = 1 | note;
        }
    }
    return 0;
}

int CManageOvdItm::LoadFile(const char* path, unsigned long mode, CRegistryData* initialValues) {
    CFile file;
    if (path == nullptr || !file.Open(path, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary)) return 2;
    std::vector<unsigned char> bytes(static_cast<size_t>(file.GetLength()));
    size_t got = 0;
    while (got < bytes.size()) {
        const UINT n = file.Read(bytes.data() + got, static_cast<UINT>(std::min<size_t>(bytes.size() - got, 1u << 30)));
        if (n == 0) break;
        got += n;
    }
    file.Abort();
    bytes.resize(got);
    // Must be asked before LoadBytes, which fills the list.
    const bool wasEmpty = OvdItemList.IsEmpty();
    const int r = LoadBytes(bytes.data(), bytes.size(), mode, initialValues);
    if (r != 0) return r;
    // Identities are renumbered only in a manager this load filled alone:
    // objects that were there before keep theirs, and the ones read last
    // own an identity both have.
    ReadSideData(path, wasEmpty);
    SetLoadFileName(CString(path));
    return r;
}

// Regroups the objects from index firstNew on: shaded rectangles, then the rest, then texts, with
// file order kept inside a group. Text A, line B, shaded rectangle C and line D are added back as
// C, B, D, A. The pointers are collected first because taking objects out changes the list being
// walked.
void CManageOvdItm::SortConvertItem(int firstNew) {
    std::vector<COvdItem*> moved;
    POSITION pos = OvdItemList.FindIndex(firstNew);
    while (pos != nullptr) moved.push_back(OvdItemList.GetNext(pos));
    for (COvdItem* item : moved) DelOvdItem(item);
    auto pass = [&](auto take) {
        for (COvdItem* item : moved)
            if (take(item)) AddOvdItem(item);
    };
    auto shadedRect = [](COvdItem* item) { return IsRectangle(item) && item->GetHatchON(); };
    auto text = [](COvdItem* item) { return item->GetCelKind() == OVD_CEL_TEXT; };
    pass(shadedRect);
    pass([&](COvdItem* item) { return !shadedRect(item) && !text(item); });
    pass(text);
}

// Returns 1 when the file could be read and 0 otherwise, with a message number for the caller to
// show. QOV5 gives type 1, QOV2 gives 3 for the two codes compared below and 2 for others, and a
// plain file gives 0. *type is left alone on failure.
int CManageOvdItm::ReadOvdType(const char* path, int* type, int* message) {
    CFile file;
    if (path == nullptr || !file.Open(path, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary)) {
        if (message != nullptr) *message = 107;
        return 0;
    }
    // ReadVdi reports through these flags, so the values of the overlay already loaded are put
    // aside and restored at the end.
    const int qov5 = GetQov5Flg(), qov2 = GetQov2Flg();
    SetQov5Flg(0);
    SetQov2Flg(0);
    std::vector<unsigned char> image(static_cast<size_t>(file.GetLength()) + kBody + kSlack, 0);
    const int r = ReadVdi(&file, image.data());
    file.Abort();
    if (message != nullptr) *message = r == 0 ? 0 : r == -3 ? 171 : r == -2 ? 175 : 170;
    if (r == 0 && type != nullptr) {
        const unsigned char* code = image.data() + kBody + 3;
        const bool mern = std::memcmp(code, "\xD5\xD6\xD2", 3) == 0 || std::memcmp(code, "\xC2\xC9\xE8", 3) == 0;
        *type = GetQov5Flg() ? 1 : GetQov2Flg() ? (mern ? 3 : 2) : 0;
    }
    SetQov5Flg(qov5);
    SetQov2Flg(qov2);
    return r == 0 ? 1 : 0;
}

// --- default updates -------------------------------------------------------------------------

namespace {

// Copies a user dash pattern into the state. Nonzero types store four lengths for lines and edges
// alike, a plain type 0 stores up to six in the first target alone, and type 0 with a QOV body
// leaves the state unchanged.
void StyleInto(CManageOvdItm& m, COvdItemGraph* item, uint16_t* count, uint16_t* lengths, uint16_t* count2,
               uint16_t* lengths2) {
    if (m.GetOvdType() != 0) {
        unsigned short l[4];
        item->GetStyleLeng(&l[0], &l[1], &l[2], &l[3]);
        *count = item->GetStyleCount();
        std::copy(l, l + 4, lengths);
        if (count2 != nullptr) {
            *count2 = *count;
            std::copy(l, l + 4, lengths2);
        }
    } else if (!m.GetQov5Flg() && !m.GetQov2Flg()) {
        *count = static_cast<uint16_t>(item->GetLineStyle(lengths, 6));
    }
}

}  // namespace

void CManageOvdItm::LineDefaultUpdate(COvdItemGraph* item, OvdAttrState* s, int /*lattice*/) {
    s->LineKind = item->GetLineKind();
    s->LineWidth = item->GetLineWidth();
    s->LineEndCap = item->GetEndCap();
    s->LineColor = item->GetForColor();
    if (item->GetLineKind() == OVD_LINEKIND_WAVE) s->LineWaveWidth = item->GetWaveWidth();
    if (item->GetLineKind() == OVD_LINEKIND_USER)
        StyleInto(*this, item, &s->LineStyleCount, s->LineStyleLeng, &s->EdgeStyleCount, s->EdgeStyleLeng);
}

// Rectangles feed the edge and fill attributes, while lines and patterns feed the line attributes;
// the two sets run side by side in the state.
void CManageOvdItm::RectDefaultUpdate(COvdItemGraph* item, OvdAttrState* s) {
    s->EdgeKind = item->GetLineKind();
    s->EdgeWidth = item->GetLineWidth();
    s->EdgeColor = item->GetForColor();
    if (item->GetLineKind() == OVD_LINEKIND_WAVE) s->EdgeWaveWidth = item->GetWaveWidth();
    if (item->GetLineKind() == OVD_LINEKIND_USER)
        StyleInto(*this, item, &s->EdgeStyleCount, s->EdgeStyleLeng, &s->LineStyleCount, s->LineStyleLeng);
    s->FillColor = item->GetBkColor();
    auto* hatch = dynamic_cast<CItemHatch*>(item);
    const int shade = hatch != nullptr ? hatch->GetHatchshade() : 0;
    if (IsShaded(m_ovdType, shade)) {
        s->HatchShade = shade;
        s->FillStyle = 1;
    } else {
        // HatchShade keeps its last value when the object is unshaded; just the fill style is
        // switched.
        s->FillStyle = 0;
    }
    s->LineDsp = item->GetLineDsp();
    s->EdgeEndCap = item->GetEndCap();
}

void CManageOvdItm::EllipseDefaultUpdate(COvdItemGraph* item, OvdAttrState* s) { RectDefaultUpdate(item, s); }

// A pattern is made of lines and arcs, so its values go to the line attributes although the object
// is a rectangle.
void CManageOvdItm::OvdPatDefaultUpdate(COvdItemGraph* item, OvdAttrState* s) {
    s->LineKind = item->GetLineKind();
    s->LineWidth = item->GetLineWidth();
    s->LineEndCap = item->GetEndCap();
    s->LineColor = item->GetForColor();
    if (item->GetLineKind() == OVD_LINEKIND_USER)
        StyleInto(*this, item, &s->LineStyleCount, s->LineStyleLeng, &s->EdgeStyleCount, s->EdgeStyleLeng);
}

void CManageOvdItm::OvdStrDefaultUpdate(COvdItem* item, OvdAttrState* s) {
    auto* text = dynamic_cast<COvdItemStr*>(item);
    if (text == nullptr) return;
    s->TextStyle = text->GetStyle();
    s->CharHeight = text->GetFontSize();
    s->TextColor = text->GetForColor();
    s->CharSpace = text->GetSpace();
    s->CharScale = text->GetStrScal();
    s->Alignment = text->GetAlignment();
    s->Vertical = static_cast<uint16_t>(text->IsVertical());
    s->Margin[0] = static_cast<uint16_t>(text->GetMargin(0));
    // The state orders the margins differently from the text object: places 1 and 3 are exchanged.
    s->Margin[1] = static_cast<uint16_t>(text->GetMargin(3));
    s->Margin[2] = static_cast<uint16_t>(text->GetMargin(2));
    s->Margin[3] = static_cast<uint16_t>(text->GetMargin(1));
    // The state holds the distance from line to line, so the font size is added to the gap: 120 +
    // 240 = 360. Text outside a box leaves the last pitch standing.
    if (text->IsTextBox()) s->LinePitch = static_cast<uint16_t>(text->GetLineSpace() + text->GetFontSize());
    s->LineArrange = text->GetLineArrangement();
    s->OutOption = text->GetOutoptionFlag();
}

void CManageOvdItm::OvdImageDefaultUpdate(COvdItem* item, OvdAttrState* s) { s->ImageColor = item->GetForColor(); }

// Writing an overlay file: the header blocks, the element stream with its
// descriptor section and one writer per object, segments, trailer and
// padding, all built in one growable block and stored atomically.
#include <algorithm>
#include <cstring>
#include <vector>

#include "cmnmessage.h"
#include "cmnpath.h"
#include "manageovditm.h"
#include "ovdellipse.h"
#include "ovdfile.h"
#include "ovdimage.h"
#include "ovdline.h"
#include "ovdrect.h"
#include "ovdtext.h"
#include "ovdwalk.h"
#include "plat/atomicfile.h"
#include "plat/kernel.h"
#include "plat/msg.h"
#include "plat/winapp.h"
#include "plat/wnd.h"

using namespace ovdfile;

namespace {

// WriteVdiinf and WriteSetdata find the stream at this offset from the start of the block, and
// SaveFile clears this many bytes before it writes the header blocks. The callers and these
// methods must agree on it.
constexpr size_t kStream = 1224;  // header, second block and prologue
// Room kept free behind every object beside its own size: the longest run
// of attribute elements and the pieces of a rounded pattern with its fill.
constexpr size_t kObjectRoom = 1024;

// The memset comes first, so fields not named below stay 0. That includes ColorRemap, where
// ColourOf reads 0 as "not moved". -1 marks a value as not written yet.
void InitWriteState(OvdAttrState* s) {
    std::memset(s, 0, sizeof(*s));
    s->LineKind = s->LineWidth = s->EdgeKind = s->EdgeWidth = s->FillStyle = s->HatchShade = s->LineDsp = -1;
    s->JpnFontNo = s->AnkFontNo = s->TextStyle = s->TextDirection = s->TextPath = s->CharHeight = -1;
    s->SpaceInt = s->SpaceFrac = s->Alignment = s->TextColor = s->ImageColor = s->CharScale = -1;
    s->Escape29 = -1;
    s->LineColor = s->EdgeColor = s->FillColor = 1;
}

// The faces the texts use, each once, in order of first use; a face longer
// than the list's 40-byte field cannot be named in the file.
void CollectFaces(CManageOvdItm& m, CManageOvdItm::OvdFontList& fonts) {
    // The list holds pointers to strings allocated here, so whoever owns the list has to delete
    // them; WriteVdiinf does so on its success path and on its failure path.
    auto add = [&](const CString& face) {
        if (face.IsEmpty() || face.GetLength() > 40) return;
        for (POSITION pos = fonts.GetHeadPosition(); pos != nullptr;)
            if (*fonts.GetNext(pos) == face) return;
        fonts.AddTail(new CString(face));
    };
    for (POSITION pos = m.OvdItemList.GetHeadPosition(); pos != nullptr;)
        if (auto* text = dynamic_cast<COvdItemStr*>(m.OvdItemList.GetNext(pos))) {
            add(text->GetFontName());
            add(text->GetFontName2());
        }
}

// Digits must be 0-9 or upper-case A-F, in pairs: "1F" gives 1 * 16 + 15 = 31. An odd digit at the
// end is ignored.
void Hex(Out& o, const char* hex) {
    auto nib = [](char c) { return c <= '9' ? c - '0' : c - 'A' + 10; };
    for (size_t i = 0; hex[i] != '\0' && hex[i + 1] != '\0'; i += 2) o.B(static_cast<unsigned>(nib(hex[i]) * 16 + nib(hex[i + 1])));
}

// Colour table entries 0 to 17 in file-code order.
constexpr unsigned char kTableRgb[18][3] = {
    {255, 255, 255}, {0, 0, 0},     {255, 0, 0},   {255, 255, 0}, {0, 0, 255},   {255, 0, 255},
    {0, 255, 255},   {0, 0, 0},     {255, 255, 255}, {0, 255, 0},  {192, 192, 192}, {128, 0, 0},
    {128, 128, 0},   {0, 0, 128},   {128, 0, 128}, {0, 128, 128}, {0, 128, 0},   {128, 128, 128}};

}  // namespace

// The answer is 1 as soon as one item needs it: a figure of kind 1 to 3 with an extended line
// kind, or a text that is a text box. For file types other than 0 IsExtLineKind answers 0, so
// there a text box alone can raise it. WriteVdiinf passes the stored value on when it numbers the
// items, so this has to run before it.
int CManageOvdItm::CheckEdition() {
    m_edhition = 0;
    for (POSITION pos = OvdItemList.GetHeadPosition(); pos != nullptr;) {
        COvdItem* item = OvdItemList.GetNext(pos);
        const int kind = item->GetKind();
        auto* graph = dynamic_cast<COvdItemGraph*>(item);
        auto* text = dynamic_cast<COvdItemStr*>(item);
        if ((kind >= 1 && kind <= 3 && graph != nullptr && IsExtLineKind(graph->GetLineKind())) ||
            (kind == OVD_KIND_TEXT && text != nullptr && text->IsTextBox())) {
            m_edhition = 1;
            break;
        }
    }
    return m_edhition;
}

// Kinds 6 and 8 to 12 count as extended, 7 does not, and none does unless the file type is 0.
int CManageOvdItm::IsExtLineKind(unsigned char kind) {
    if (m_ovdType != 0) return 0;
    return kind == 6 || (kind >= 8 && kind <= 12) ? 1 : 0;
}

// Bit 1 stands for an image and bit 2 for a text. WriteDescriptors tests them to leave out
// elements that the drawing has no use for, so a list of plain figures gives 0.
int CManageOvdItm::OvdGraphType() {
    int flags = 0;
    for (POSITION pos = OvdItemList.GetHeadPosition(); pos != nullptr;) {
        const unsigned char cel = OvdItemList.GetNext(pos)->GetCelKind();
        if (cel == OVD_CEL_IMAGE) flags |= 1;
        if (cel == OVD_CEL_TEXT) flags |= 2;
    }
    return flags;
}

namespace {

void WriteDescriptors(CManageOvdItm& m, Out& o, CManageOvdItm::OvdFontList& fonts, int content) {
    const int type = m.GetOvdType();
    const bool windowsOrUnix = type <= 1;
    const bool lorvMern = type >= 2;
    o.W16(0x0020);
    if (type == 0) {
        o.W16(0x11BF);
        // One face takes 42 bytes, a 2-byte length and a 40-byte field, so two faces give 84.
        o.W16(static_cast<unsigned>(42 * fonts.GetCount()));
        for (POSITION pos = fonts.GetHeadPosition(); pos != nullptr;) {
            const CString& name = *fonts.GetNext(pos);
            o.W16(0x0028);
            // The field is zero-filled first, so a shorter name is padded with zeros; a name of
            // exactly 40 bytes fills it without a terminator.
            unsigned char field[40] = {};
            std::memcpy(field, static_cast<const char*>(name), std::min<size_t>(40, static_cast<size_t>(name.GetLength())));
            for (unsigned char b : field) o.B(b);
        }
    } else if (type == 1) {
        Hex(o, "11BF0028");
        const char* sets[4] = {"E9D8C1C1C1C1C1C1", "E9D8C1C1C1C1C9C1", "E9D8C1C1C1C1C4C1", "E9D8C1C1C1C1E2C1"};
        for (const char* set : sets) {
            o.W16(0x0008);
            Hex(o, set);
        }
    }
    Hex(o, "1022000111020008");
    if (windowsOrUnix) Hex(o, "602C00070008FFFF000000000000");
    Hex(o, "006020620000" "20A20000");
    Hex(o, lorvMern ? "20C8FF739FFD6003FFFD" : "20C8FF70A00060000000");
    Hex(o, "20E400000000");
    Hex(o, type == 0 ? "60280012000400010000" : "60280012000400060000");
    Hex(o, "0080" "30220010" "30820001" "30A8800080007FFF7FFF");
    Hex(o, "6026000200020003");
    const unsigned black = static_cast<unsigned>(OvdCodeFromColor(0));
    o.W16(0x5082);
    o.B(black);
    o.B(0);
    // Types 2 and 3 get the text defaults whatever the drawing holds; types 0 and 1 get them when
    // it holds a text.
    if (lorvMern || (content & 2) != 0) {
        if (lorvMern) Hex(o, "51420001");
        Hex(o, "51620001");
        o.W16(0x51C2);
        o.B(black);
        o.B(0);
        Hex(o, "524400010005");
    }
    o.W16(0x52E2);
    o.B(black);
    o.B(0);
    o.W16(0x53A2);
    o.B(black);
    o.B(0);
    const int entries = type == 0 ? 34 : 18;
    o.W16(0x545F);
    // The 2 covers the zero word that follows, and an entry takes 4 bytes: 34 entries give 138, 18
    // entries give 74.
    o.W16(static_cast<unsigned>(2 + 4 * entries));
    o.W16(0);
    for (int i = 0; i < entries; ++i) {
        if (i < 18) {
            o.B(kTableRgb[i][0]), o.B(kTableRgb[i][1]), o.B(kTableRgb[i][2]);
        } else {
            // Entries 18 to 33 come from elements 16 to 31 of the colour array, so the array must
            // have at least 32. The low byte of a COLORREF is red, which gives the same byte order
            // as the fixed table.
            const COLORREF c = m.GetOvdColorHead()[16 + i - 18];
            o.B(c & 0xFF), o.B((c >> 8) & 0xFF), o.B((c >> 16) & 0xFF);
        }
        o.B(0);
    }
    // Line and gap lengths alternate in these arrays. Types 0 and 1 write these defaults; types 2
    // and 3 replace a pattern when its own setting is nonzero.
    int broken[2] = {120, 30}, dotted[2] = {30, 48}, chain[4] = {180, 30, 30, 30};
    if (lorvMern) {
        if (m.GetBreakKind() != 0) broken[0] = m.GetBreakLine(), broken[1] = m.GetBreakSpace();
        if (m.GetDotKind() != 0) dotted[0] = m.GetDotline(), dotted[1] = m.GetDotSpace();
        if (m.GetChainKind() != 0)
            chain[0] = m.GetChainLine1(), chain[1] = m.GetChainSpace1(), chain[2] = m.GetChainLine2(),
            chain[3] = m.GetChainSpace2();
    }
    Hex(o, "6030003F000CBFFF000000000002");
    o.W16(static_cast<uint16_t>(broken[0]));
    o.W16(static_cast<uint16_t>(broken[1]));
    Hex(o, "6030003F000CBFFE000000000002");
    o.W16(static_cast<uint16_t>(dotted[0]));
    o.W16(static_cast<uint16_t>(dotted[1]));
    Hex(o, "6034003F0010BFFD000000000004");
    for (int v : chain) o.W16(static_cast<uint16_t>(v));
    Hex(o, "6026001E00020000" "6026001F00020000");
    if (windowsOrUnix) Hex(o, "6026000B000200006026001400020000");
    if (windowsOrUnix || (content & 2) != 0) {
        Hex(o, type == 0 ? "6026004400020005" : "6026004400020002");
        Hex(o, "6026001700020001");
        Hex(o, type == 0 ? "60300045000C000433313030000000000000" : "60300045000C0004F1F0F0F20004F1F1F4F0");
        Hex(o, "6026004600020001");
    }
    if (windowsOrUnix && (content & 1) != 0) Hex(o, "6026000800020000");
    o.W16(0x0000);
}

}  // namespace

// --- the element stream ------------------------------------------------------------------------

namespace {

// An item that has no hatch answers 0, the same as a hatch whose shade is 0.
char ShadeOf(COvdItem* item) {
    auto* h = dynamic_cast<CItemHatch*>(item);
    return h != nullptr ? h->GetHatchshade() : 0;
}

}  // namespace

// On entry *position must point kStream bytes into the block that m_memoryHandle and m_memorySize
// describe. The block can move while it grows, so *position is set again on success and on
// failure, and the caller must drop its old pointer. *written is set on success alone.
int CManageOvdItm::WriteVdiinf(unsigned char** position, unsigned long* written) {
    auto* handle = static_cast<HGLOBAL>(m_memoryHandle);
    unsigned char* block = *position - kStream;
    // This also picks the width of the segment length field: 2 bytes for types other than 0, 4
    // bytes for type 0.
    const bool ebcdic = m_ovdType != 0;
    OvdAttrState state;
    InitWriteState(&state);
    OvdFontList fonts;
    if (m_ovdType == 0) {
        CollectFaces(*this, fonts);
        if (fonts.IsEmpty()) fonts.AddTail(new CString(MyLoadString(397)));
    }
    const int content = OvdGraphType();
    // Kept as an offset, not a pointer, so that it stays valid when the block moves.
    size_t at = 0;  // from *position
    // Grows the block (zero-filled) so that `need` more bytes fit.
    auto room = [&](size_t need) -> bool {
        if (m_memorySize >= kStream + at + need) return true;
        // The spare 10000 bytes keep small objects from causing a reallocation each time. With
        // 999000 bytes used of 1000000 and 2000 needed, the new size is 1012000 rather than the
        // bare 1001000.
        const size_t size = std::max<size_t>(kStream + at + need, static_cast<size_t>(m_memorySize) + need + 10000);
        // A movable block has to be unlocked before it can be moved. Pointers taken from the block
        // before a call to room() may therefore be stale after it.
        if (handle != nullptr) GlobalUnlock(handle);
        HGLOBAL grown = handle != nullptr ? GlobalReAlloc(handle, size, GMEM_MOVEABLE | GMEM_ZEROINIT) : nullptr;
        if (grown == nullptr) {
            // A failed GlobalReAlloc leaves the old block intact, so it is locked again and
            // failed() can still hand back a valid position.
            if (handle != nullptr) block = static_cast<unsigned char*>(GlobalLock(handle));
            return false;
        }
        handle = grown;
        block = static_cast<unsigned char*>(GlobalLock(handle));
        m_memoryHandle = handle;
        m_memorySize = static_cast<uint32_t>(size);
        return true;
    };
    auto failed = [&] {
        while (!fonts.IsEmpty()) delete fonts.RemoveHead();
        *position = block + kStream;
        frMessageBox(2);
        return -1;
    };
    // The face list is the part of the descriptor section that grows with the drawing, hence the
    // 42 bytes per face on top of a fixed allowance.
    if (!room(kObjectRoom + 42 * static_cast<size_t>(fonts.GetCount()) + 512)) return failed();
    Out head{block + kStream};
    Hex(head, "F5018000F004");
    head.Zero(ebcdic ? 2 : 4);
    size_t segmentLength = 0;  // bytes of the open segment
    size_t segmentField = 6;   // where its length goes
    int segments = 1;
    Out desc{block + kStream, head.n};
    WriteDescriptors(*this, desc, fonts, content);
    at = static_cast<size_t>(desc.n);
    // A segment's length leaves out the 6 bytes before its length field and the field itself. With
    // a 2-byte field and at = 500, the length is 492.
    segmentLength = at - segmentField - (ebcdic ? 2 : 4);
    auto closeSegment = [&](bool force) {
        // Type 0 keeps one segment of any length. For the other types a segment is closed while
        // 768 bytes are still free below 0x7FF0 (32752): a length of 31984 stays open, 31985
        // closes.
        if (!ebcdic || (!force && segmentLength + 768 <= 0x7FF0)) return;
        Put16(block + kStream + segmentField, static_cast<unsigned>(segmentLength));
        Put16(block + kStream + at, kSegmentWord);
        Put16(block + kStream + at + 2, 0);
        // The new segment's length is not known yet, so its field holds 0 until the next close or
        // the end of the stream fills it in.
        segmentField = at + 2;
        at += 4;
        segmentLength = 0;
        ++segments;
    };
    int number = 0;
    m_droppedCount = 0;
    for (POSITION pos = OvdItemList.GetHeadPosition(); pos != nullptr;) {
        COvdItem* item = OvdItemList.GetNext(pos);
        size_t own = 0;
        auto* text = dynamic_cast<COvdItemStr*>(item);
        auto* image = dynamic_cast<COvdItemImage*>(item);
        // A WKC text may be longer than its Shift-JIS source (shift bytes):
        // room for twice the bytes.
        if (text != nullptr) own = static_cast<size_t>(text->GetString().GetLength()) * (ebcdic ? 2 : 1) + 16;
        if (image != nullptr) {
            const unsigned long size = image->CalcImageSize();
            // Two extra bytes are allowed for every 256 bytes begun: 1000 bytes give 1000 + 2 * 4
            // = 1008. A size of 0xFFFFFFFF counts as no size, which leaves just the general room.
            own = size == 0xFFFFFFFFul ? 0 : size + 2 * ((size + 255) / 256);
        }
        if (!room(own + kObjectRoom)) return failed();
        // Taken after room(), because growing may have moved the block.
        unsigned char* out = block + kStream + at;
        size_t wrote = 0;
        auto* graph = dynamic_cast<COvdItemGraph*>(item);
        const unsigned char cel = item->GetCelKind();
        if (cel == OVD_CEL_FIGURE && graph != nullptr) {
            int n = 0;
            const CPoint a = graph->GetItmStrPos(), b = graph->GetItmEndPos();
            if (graph->GetGraphKind() == OVD_GRAPH_RECT) {
                auto* rect = dynamic_cast<COvdItemRect*>(graph);
                if (rect == nullptr || rect->GetSubKind() == 0) {
                    WriteOvdRect(*graph, out, &n, &state);
                    wrote = static_cast<size_t>(n);
                } else {
                    // A patterned rectangle is written in two parts, a plain rectangle and then
                    // the pattern behind it. An item without a hatch has shade 0, so type 0 skips
                    // the plain part for it and the other types write it.
                    if ((m_ovdType == 0 ? ShadeOf(item) != 0 : ShadeOf(item) != -25)) {
                        const int dsp = graph->GetLineDsp();
                        // The writer reads the setting from the item itself, so it is set to 0 for
                        // this one call and put back, leaving the drawing unchanged.
                        graph->SetLineDsp(0);
                        WriteOvdRect(*graph, out, &n, &state);
                        graph->SetLineDsp(dsp);
                        wrote = static_cast<size_t>(n);
                    }
                    n = 0;
                    if (m_ovdType == 3) WriteOvdPattern_Mern(*graph, out + wrote, &n, &state);
                    else if (m_ovdType == 2) WriteOvdPattern2(*graph, out + wrote, &n, &state);
                    else WriteOvdPattern(*graph, out + wrote, &n, &state);
                    wrote += static_cast<size_t>(n);
                }
            } else if (graph->GetGraphKind() == OVD_GRAPH_ELLIPSE) {
                WriteOvdEllipse(*graph, out, &n, &state);
                wrote = static_cast<size_t>(n);
            } else if (graph->GetGraphKind() == OVD_GRAPH_LINE) {
                const bool slanted = a.x != b.x && a.y != b.y;
                // File coordinates are twice the item's, which ReadX undoes by halving: 100 goes
                // out as 200 and comes back as 100.
                const CPoint p(2 * a.x, 2 * a.y), q(2 * b.x, 2 * b.y);
                if (m_ovdType == 0 || (m_ovdType == 1 && !slanted))
                    WriteOvdLine(*graph, p, q, out, &n, &state);
                else if (m_ovdType <= 2)
                    WriteOvdLattice(*graph, p, q, out, &n, &state);
                else {
                    // Type 3 also turns y round, matching ReadY: 50 becomes -100, stored in 16
                    // bits as 0xFF9C, which negates to 100 and halves to 50.
                    CPoint f(2 * a.x, -2 * a.y), g(2 * b.x, -2 * b.y);
                    WriteOvdLattice_Mern(*graph, out, &n, &f, &g, &state, 1);
                }
                wrote = static_cast<size_t>(n);
            }
        } else if (cel == OVD_CEL_TEXT) {
            int n = 0;
            if (m_ovdType == 0) WriteOvdString(*item, out, &n, &state, fonts);
            else WriteOvdString25(*item, out, &n, &state, fonts, nullptr);
            // A negative count from a text writer becomes 0, so the text is treated as dropped
            // below instead of moving the write position back.
            wrote = static_cast<size_t>(std::max(n, 0));
        } else if (cel == OVD_CEL_IMAGE && m_ovdType <= 1) {
            unsigned long n = 0;
            if (m_ovdType == 0) {
                WriteOvdImage(*item, out, &n, &state);
                wrote = n;
            } else {
                long remaining = 0;
                WriteOvdImage5(*item, out, &n, &state, &remaining);
                wrote = n;
                while (remaining > 0) {
                    // The finished piece is added to the totals first, because closeSegment works
                    // from them. Clearing wrote then keeps the lines after the loop from counting
                    // that piece twice; they add the last piece.
                    at += wrote;
                    segmentLength += wrote;
                    wrote = 0;
                    closeSegment(false);
                    if (!room(kObjectRoom)) return failed();
                    n = 0;
                    // The address is worked out again from block, since both closeSegment and
                    // room() may have changed where the next piece goes.
                    WriteOvdImage5_2(*item, block + kStream + at, &n, &state, &remaining);
                    wrote = n;
                }
            }
        }
        at += wrote;
        segmentLength += wrote;
        // Only what reads back is counted and numbered; the rest is reported.
        if (wrote == 0) {
            // An object ends up here when its writer produced nothing, and also when no branch
            // above took it, such as an image in a type 2 or 3 file.
            ++m_droppedCount;
            item->SetItemUID(CString());
        } else {
            // Numbers run from 1 without gaps, because a dropped object does not use one up.
            SetItemUniqueID(m_edhition, item, ++number);
        }
        closeSegment(false);
    }
    // Enough for the 4-byte end element and the longest trailer, 16 bytes.
    if (!room(64)) return failed();
    Out tail{block + kStream, static_cast<int>(at)};
    Hex(tail, "00A00040");
    at = static_cast<size_t>(tail.n);
    segmentLength += 4;
    if (ebcdic)
        Put16(block + kStream + segmentField, static_cast<unsigned>(segmentLength));
    else
        Put32(block + kStream + segmentField, static_cast<uint32_t>(segmentLength));
    unsigned char* stream = block + kStream;
    // A stream of one segment uses a shorter start: the 6 bytes before the length field shrink to
    // 2. The rest moves down by 4 bytes, length field included, and the length stays right because
    // it never counted those bytes. The ranges overlap, so memmove is needed.
    if (segments == 1) {
        Put16(stream, 0xF401);
        std::memmove(stream + 2, stream + 6, at - 6);
        at -= 4;
        std::memset(stream + at, 0, 4);
        for (int i = 0; i < 3; ++i) Put32(stream + at + 4 * i, 0xF0000000u);
        at += 12;
    } else {
        for (int i = 0; i < 4; ++i) Put32(stream + at + 4 * i, 0xF0000000u);
        at += 16;
    }
    while (!fonts.IsEmpty()) delete fonts.RemoveHead();
    m_writtenCount = number;
    *position = stream;
    *written = static_cast<unsigned long>(at);
    return 0;
}

int CManageOvdItm::WriteSetdata(unsigned char* image, unsigned long* total) {
    // This is the body length without padding, so SaveFile has to call here before it rounds the
    // total up. A total of 5000 stores 4616.
    Put32(image + 230, static_cast<uint32_t>(*total - 256 - 128));
    if (m_ovdType != 0) {
        // The version element of the descriptor section says 1.
        unsigned char* p = image + kStream + (Get16(image + kStream) == 0xF501 ? 8 : 4);
        // The search starts behind the first length field, at 8 for the long stream start and at 4
        // for the short one that WriteVdiinf makes for a single segment.
        unsigned char* end = image + *total;
        while (p + 4 <= end) {
            uint16_t code = 0;
            size_t length = 0;
            const int r = DecodeElement(p, static_cast<size_t>(end - p), &code, &length);
            // Segment headers are stepped over like elements; any other decoding result ends the
            // search and leaves the image as it is.
            if (r != 0 && r != kSegmentHeader) break;
            if (r == 0 && code == kVersion) {
                Put16(p + 2, 1);
                break;
            }
            if (r == 0 && code == kNoop) break;
            p += length;
        }
    }
    return 0;
}

int CManageOvdItm::WriteOvddtata(unsigned char* image, unsigned long length, const char* path) {
    // Written beside the old file and renamed over it: a failure leaves the
    // old file as it was.
    try {
        plat::AtomicFile file = plat::AtomicFile::FromSystemPath(path);
        // The chain stops at the first step that fails, so Commit runs only after the whole image
        // has been written.
        if (!file.Open() || !file.Write(image, length) || !file.Commit()) {
            file.Abort();
            return -1;
        }
    } catch (...) {
        return -1;
    }
    return 1;
}

// Answers 1 when the file was written, 0 when the disk has too little space, and -1 for other
// failures.
int CManageOvdItm::SaveFile(unsigned char* image, const char* path) {
    if (path == nullptr) return -1;
    // Without a block of the caller's the writer uses one of its own.
    HGLOBAL own = nullptr;
    if (m_memoryHandle == nullptr || image == nullptr) {
        own = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 1000000);
        if (own == nullptr) {
            frMessageBox(2);
            return -1;
        }
        m_memoryHandle = own;
        m_memorySize = 1000000;
        image = static_cast<unsigned char*>(GlobalLock(own));
    }
    auto release = [&](int result) {
        if (own != nullptr) {
            // The member is freed rather than own, because WriteVdiinf may have replaced the
            // handle while growing the block. A block supplied by the caller is left alone. Once
            // the block exists, every return has to pass through here.
            GlobalUnlock(static_cast<HGLOBAL>(m_memoryHandle));
            GlobalFree(static_cast<HGLOBAL>(m_memoryHandle));
            m_memoryHandle = nullptr;
            m_memorySize = 0;
        }
        return result;
    };
    // A caller's block may still hold an earlier image, and header bytes that the writers below do
    // not set must not carry over from it.
    std::memset(image, 0, kStream);
    CheckEdition();
    int n = 0;
    WriteManage(image, &n, path);
    WriteVector(image + 256, &n);
    WriteText(image + 384, &n);
    const bool offset = (m_ovdOffsetFlag & 1) != 0;
    if (offset) {
        if (m_ovdOffsetFlag & 0x10) frMessageBox(199);
        // The items themselves are moved for the write and moved back below. The move back comes
        // before the result is checked, so a failed write does not leave the drawing shifted.
        OffsetOvdPosition(-GetOvdOffset(), &OvdItemList);
    }
    unsigned char* position = image + kStream;
    unsigned long written = 0;
    const int r = WriteVdiinf(&position, &written);
    if (offset) OffsetOvdPosition(GetOvdOffset(), &OvdItemList);
    if (r != 0) return release(-1);
    // The block may have moved, so the start is worked out from the returned position.
    image = position - kStream;
    unsigned long total = kStream + written;
    WriteSetdata(image, &total);
    const unsigned long body = total - 384;
    // The body is rounded up to a multiple of 256: 4616 bytes become 19 * 256 = 4864. A body of 0
    // or 1 byte takes one full unit.
    const unsigned long padded = body <= 1 ? 256 : (body + 255) / 256 * 256;
    total += padded - body;
    // The padding was not in the room WriteVdiinf asked for, so the rounded size is checked
    // against the block before that many bytes are read from it.
    if (total > m_memorySize) return release(-1);
    if (frCheckDiskFreeSpace(path, static_cast<unsigned>(total))) {
        frMessageBox(214);
        // Posted, not sent, so the command is handled after this save has returned and released
        // its block.
        PostMessage(AfxGetMainWnd() != nullptr ? AfxGetMainWnd()->GetSafeHwnd() : nullptr, WM_COMMAND, 0xE104, 0);
        return release(0);
    }
    // Dropped objects do not stop the save; the user is told how many there are and the rest is
    // written.
    if (m_droppedCount > 0) frMessageBox(kMsgObjectsNotSaved, m_droppedCount);
    if (WriteOvddtata(image, total, path) != 1) return release(-1);
    // The side data follows the overlay; its result does not change the save's.
    WriteSideData(path);
    return release(1);
}

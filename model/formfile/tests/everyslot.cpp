#include "everyslot.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "blockinfo.h"
#include "medbarcode.h"
#include "medrecords.h"
#include "medtext.h"
#include "ovdrecords.h"

namespace formfiletest {

namespace {

using smd::Ref;

WORD R(Ref kind, size_t offset) {
    WORD ref = 0;
    smd::MakeRef(kind, offset, ref);
    return ref;
}

void Code(char (&field)[6], const char* text) {
    std::memset(field, ' ', sizeof field);
    std::memcpy(field, text, std::min(std::strlen(text), sizeof field));
}

// Reserve of every slot this form fills: its records plus the two bytes of
// the end mark where a save adds them.
struct Reserve {
    int slot;
    WORD length;
};
const Reserve kReserves[] = {
    {0, 1024}, {6, 18},  {7, 26},  {8, 10},  {9, 50},  {10, 86}, {11, 18}, {12, 74}, {13, 26},
    {14, 106}, {22, 12}, {28, 48}, {29, 10}, {33, 70}, {34, 28}, {35, 18}, {36, 14}, {37, 18},
    {38, 12},  {39, 14}, {40, 34}, {42, 98}, {46, 30}, {49, 10}, {53, 10}, {54, 10}, {56, 6},
    {59, 80},  {61, 74}, {64, 8},
};

}  // namespace

bool FillEverySlot(CSmdConverter& cnv) {
    DWORD total = 0;
    for (const Reserve& r : kReserves) total += r.length;
    BYTE* block = cnv.AllocWriteBlock(total + 256);
    if (block == nullptr) return false;
    tagICNVWK* table = cnv.GetWriteTable();
    BYTE* at = block;
    for (const Reserve& r : kReserves) {
        table[r.slot] = {at, r.length, 1};
        at += r.length;
    }
    cnv.GetOutMedPB().bLevel = 136;

    CSmdSlotWriter grpIdx(table, 6), itemIdx(table, 7), mediaIdx(table, 8), basic(table, 9), letter(table, 10),
        ext(table, 11), grpRec(table, 12), media(table, 13), layout(table, 14), graph(table, 28),
        graphIdx(table, 29), color(table, 33), body(table, 35), brk(table, 36), extIdx(table, 37),
        printGrp(table, 38), date(table, 39), blocks(table, 40), inAttr(table, 42), radio(table, 46),
        caption(table, 49), select(table, 53), noSelect(table, 54), names(table, 59), recTbl(table, 61);

    // Strings and texts first: the extension index points at them.
    const size_t pgAt = printGrp.GetPos();
    smd::PutExtStr(printGrp, "PG1", 0);
    const size_t dateAt = date.GetPos();
    smd::PutExtStr(date, "YYMMDD", smd::DateStrFlags(0x8100));
    const size_t capAt = caption.GetPos(), selAt = select.GetPos(), noSelAt = noSelect.GetPos();
    for (auto* w : {&caption, &select, &noSelect}) {
        BYTE rec[8] = {};
        const int n = qivitems::medrec::WriteTextRecord(rec, sizeof rec, w == &caption ? "Cap" : "On");
        w->Put(rec, static_cast<size_t>(n));
    }
    const size_t extAt = extIdx.GetPos();

    // Input attributes, one per layout record; the literal's names the
    // extension index.
    size_t attrAt[3];
    for (size_t& a : attrAt) {
        a = inAttr.GetPos();
        tagEdInAttr attr{};
        attr.bSize = sizeof attr;
        attr.wTabOrder = static_cast<WORD>(&a - attrAt + 1);
        if (&a == attrAt) {
            const WORD ref = R(Ref::FlaggedHalf, extAt);
            attr.abRes20[0] = static_cast<BYTE>(ref & 0xFF);
            attr.abRes20[1] = static_cast<BYTE>(ref >> 8);
        }
        inAttr.Put(attr);
    }
    // Layout records: the literal's and the media item's tagmedfix12, the
    // number's text box.
    const size_t litLayout = layout.GetPos();
    tagmedfix12 fix{};
    fix.bSize = sizeof fix;
    WORD ref = R(Ref::FlaggedHalf, attrAt[0]);
    std::memcpy(fix.abRest + 19, &ref, 2);
    layout.Put(fix);
    const size_t numLayout = layout.GetPos();
    tagmedfixRect box{};
    box.bSize = sizeof box;
    box.bType = 0x20;
    ref = R(Ref::FlaggedHalf, attrAt[1]);
    std::memcpy(box.abRes34, &ref, 2);
    layout.Put(box);
    const size_t mediaLayout = layout.GetPos();
    ref = R(Ref::FlaggedHalf, attrAt[2]);
    std::memcpy(fix.abRest + 19, &ref, 2);
    layout.Put(fix);

    // Letter records: the literal's long form, the number's, the record item's.
    const size_t litLetter = letter.GetPos();
    medoutMixlet mix{};
    mix.bSize = sizeof mix;
    mix.bType = 0x42;
    mix.wTopFlag = R(Ref::FlaggedHalf, litLayout);
    letter.Put(mix);
    const size_t numLetter = letter.GetPos();
    medoutLetinf num{};
    num.bSize = sizeof num;
    num.bType = 0x01;
    num.bUnder0 = 2;
    letter.Put(num);
    const size_t recLetter = letter.GetPos();
    medoutLetinf rec{};
    rec.bSize = 24;
    rec.bType = 2;
    letter.Put(rec);

    // Literal text and a bar-code extension.
    const size_t litText = ext.GetPos();
    ext.Put("ABCD", 4);
    tagMEDAREABAREXT bar{};
    bar.bSize = sizeof bar;
    bar.wAddon = 24;
    ext.Put(bar);

    // Basic records of the literal, the number and the record item.
    const size_t basicAt[3] = {basic.GetPos(), basic.GetPos() + 16, basic.GetPos() + 32};
    const tagmedBasic basics[3] = {
        {static_cast<WORD>(litLetter), R(Ref::Half, litText), 100, 200, 80, 4, 0, 1},
        {static_cast<WORD>(numLetter), R(Ref::FlaggedHalf, numLayout), 300, 200, 80, 6, 0, 2},
        {static_cast<WORD>(recLetter), 0, 0, 0, 0, 3, 1, 3},
    };
    for (const tagmedBasic& b : basics) basic.Put(b);

    // Item index: literal, number, then the record item.
    const char* codes[3] = {"]LIT01", "NUM001", "REC001"};
    size_t itemAt[3];
    for (int i = 0; i < 3; ++i) {
        itemAt[i] = itemIdx.GetPos();
        medItemIdx e{};
        Code(e.szCode, codes[i]);
        e.wRecord = R(Ref::FlaggedHalf, basicAt[i]);
        itemIdx.Put(e);
    }
    itemIdx.PutEndMark();
    // Media item: its record and its index entry.
    const size_t mediaAt = media.GetPos();
    medIdEx mid{};
    mid.id.bSize = sizeof mid;
    mid.id.bBlank = 0x20;
    mid.abRest[0] = static_cast<BYTE>(mediaLayout);
    media.Put(mid);
    const size_t mediaIdxAt = mediaIdx.GetPos();
    medItemIdx me{};
    Code(me.szCode, "MED001");
    me.wRecord = R(Ref::Half, mediaAt);
    mediaIdx.Put(me);
    mediaIdx.PutEndMark();

    // Partition records: the header partition with three items, the detail
    // partition with none.
    const size_t grpA = grpRec.GetPos();
    BYTE head[smd::kGrpRecHead] = {};
    head[0] = 30 + 3 * 4;
    head[3] = 0x20;
    head[25] = 1;
    grpRec.Put(head, sizeof head);
    grpRec.Put(medGrpItem{static_cast<WORD>(itemAt[0]), R(Ref::Half, basicAt[0])});
    grpRec.Put(medGrpItem{static_cast<WORD>(itemAt[1]), R(Ref::Half, basicAt[1])});
    grpRec.Put(medGrpItem{static_cast<WORD>(mediaIdxAt), R(Ref::FlaggedHalf, mediaAt)});
    grpRec.PutEndMark();
    const size_t grpB = grpRec.GetPos();
    head[0] = 30;
    head[25] = 0;
    grpRec.Put(head, sizeof head);
    grpRec.PutEndMark();
    const size_t grpIdxAt = grpIdx.GetPos();
    smd::PutGrpIdx(grpIdx, "HEADER1", grpA);
    smd::PutGrpIdx(grpIdx, "DETAIL", grpB);

    // Graphics of the header partition.
    tagmedDiagonal line{};
    line.code = 0x10;
    line.type = 0x34;
    tagmedRect rect{};
    rect.code = 0x1E;
    graph.Put(line);
    graph.Put(rect);
    graphIdx.Put(medGraphIdx{8, 0, 2, static_cast<WORD>(grpA), 0});

    // Extension index of the literal.
    extIdx.Put(medExtIdx{16, 0, static_cast<WORD>(basicAt[0]), static_cast<WORD>(pgAt), static_cast<WORD>(dateAt),
                         R(Ref::FlaggedHalf, selAt), R(Ref::FlaggedHalf, noSelAt), R(Ref::FlaggedHalf, capAt), 0});

    // Output name, colours, fonts.
    smd::WriteOutName(table[smd::kSlotOutName], 2, "outname1");
    COLORREF colors[16];
    for (int k = 0; k < 16; ++k) colors[k] = RGB(k * 16, 0x80, 255 - k);
    smd::PutColorTable(color, colors);
    const smd::FontName fonts[] = {{0, "Mincho"}, {1, "Gothic"}};
    smd::WriteFontTable(table[smd::kSlotFont], fonts, 2);

    // A body with the literal and the media item.
    body.Put(medBodyHead{16, 0, 2, 0, 1});
    body.Put(medBodyMember{0, 0, static_cast<WORD>(itemAt[0])});
    body.Put(medBodyMember{1, 0, static_cast<WORD>(mediaIdxAt)});

    // Record table: the literal is left out, so three entries of the others.
    for (const char* c : {"NUM001", "MED001", "REC001"}) {
        medRecTbl r{};
        r.bSize = sizeof r;
        std::memcpy(r.abZero, c, 6);
        recTbl.Put(r);
    }
    brk.Put(medBreakRec{12, 0x80, 48, static_cast<WORD>(grpIdxAt), 0, {}});

    // Block layout with two widths.
    tagDangInf dang{};
    dang.len = 16 + 2 * 8;
    dang.count = 2;
    blocks.Put(dang);
    blocks.Put(medBlockWidth{4000, {}});
    blocks.Put(medBlockWidth{6000, {}});

    // Radio groups and the name pool.
    medRadioHead rh{};
    rh.wLength = 30;
    radio.Put(rh);
    smd::PutRadioEntry(radio, 0x8001, "RG1", true);
    medNameHead nh{};
    nh.wFirst = smd::kNamePoolHead;
    nh.wTotal = 0;
    BYTE* pool = names.Put(&nh, sizeof nh);
    for (auto [c, n] : {std::pair{"]LIT01", "Title"}, std::pair{"NUM001", "Amount"}, std::pair{"REC001", "Row"}}) {
        const size_t before = names.GetPos();
        smd::PutNameEntry(names, c, n);
        nh.wTotal = static_cast<WORD>(nh.wTotal + names.GetPos() - before);
    }
    std::memcpy(pool, &nh, sizeof nh);

    // Constants with the directory, fills, and no padding slots.
    tagmedConst constants{};
    constants.SetByte(MEDCONST_LEVEL, 136);
    smd::WriteDirectory(constants, table);
    std::memcpy(table[0].pData, &constants, sizeof constants);
    for (CSmdSlotWriter* w : {&grpIdx, &itemIdx, &mediaIdx, &basic, &letter, &ext, &grpRec, &media, &layout, &graph, &graphIdx, &color, &body, &brk, &extIdx, &printGrp, &date,
                              &blocks, &inAttr, &radio, &caption, &select, &noSelect, &names, &recTbl})
        w->FillRest();
    smd::ClearPaddingSlots(table);
    return true;
}

}  // namespace formfiletest

// Radio buttons, check boxes, command and attachment buttons, text and
// number entry fields: their form records and clipboard records byte for
// byte, the caption clamp of a button read from a record, the message and
// limit records with their padded lengths, the zoned initial-value block of
// the number entry field, and that drawing leaves the DC as it found it.
#include <gtest/gtest.h>

#include <QImage>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "cmnsettings.h"
#include "fontmng.h"
#include "itemtesthelp.h"
#include "medbutton.h"
#include "medchoice.h"
#include "medentry.h"
#include "plat/dc.h"

using itemtest::Bytes;
using itemtest::Expected;
using itemtest::FitsExactly;
using itemtest::SameBytes;

namespace {

// Filler for output buffers. A byte that still holds it was not touched by the writer, which is
// how the tests tell unwritten padding from padding that was cleared.
constexpr BYTE kUnwritten = 0xEE;

// Only the length differs from test to test; fields not named here stay zero.
tagmedBasic Basic(WORD length) {
    tagmedBasic b{};
    b.wPosY = 2000;
    b.wPosX = 400;
    b.wWidth = 1440;
    b.wLength = length;
    return b;
}

// Reading by offset ties the tests to the byte layout itself, so a member that moves is noticed
// even though code using its name would still compile and agree with itself.
BYTE At(const tagEdInAttr& r, size_t offset) { return reinterpret_cast<const BYTE*>(&r)[offset]; }
BYTE At(const tagMEDITMCBDATA& r, size_t offset) { return reinterpret_cast<const BYTE*>(&r)[offset]; }

// A form item of a mixed-text kind written out, read back into a new item
// of the same kind from those records, must write the same bytes again.
// 'loadRest' gives the new item what the loader takes from other records.
template <class Item>
void ExpectMixStable(Item& item, const std::function<void(Item&)>& loadRest = nullptr) {
    // The records of both passes start out zeroed, so bytes that GetContent leaves alone compare
    // equal and a difference comes from the item.
    tagmedBasic basic{};
    medoutMixlet letinf{};
    tagEdInAttr entry{};
    item.GetContent(basic);
    item.GetContent(letinf);
    item.GetContent(entry);
    Item back(&basic, "B1", &letinf, nullptr, nullptr, 120);
    back.SetContent(&entry);
    // This has to run after the records are applied and before the second writing. A radio button,
    // for example, works out its length again from its two values when it writes; without them the
    // new item would write length 0 and the comparison would fail.
    if (loadRest) loadRest(back);
    tagmedBasic basic2{};
    medoutMixlet letinf2{};
    tagEdInAttr entry2{};
    back.GetContent(basic2);
    back.GetContent(letinf2);
    back.GetContent(entry2);
    EXPECT_TRUE(SameBytes(Bytes(basic2), Bytes(basic)));
    EXPECT_TRUE(SameBytes(Bytes(letinf2), Bytes(letinf)));
    EXPECT_TRUE(SameBytes(Bytes(entry2), Bytes(entry)));
}

// The clipboard record of an item, pasted into a new item of the same kind
// and written again, must come out byte for byte.
template <class Item>
void ExpectClipboardStable(Item& item, tagMEDITMCBDATA& cb) {
    // The record is handed back through cb so that callers can look at single bytes. It is cleared
    // first, because callers reuse one cb for several items and old values would otherwise linger.
    // A failed ASSERT leaves only this helper; the calling test goes on.
    cb = tagMEDITMCBDATA{};
    ASSERT_EQ(item.ConvertCB(&cb, 0), 1);
    Item pasted;
    ASSERT_EQ(pasted.ConvertCB(&cb, 1), 1);
    tagMEDITMCBDATA again{};
    ASSERT_EQ(pasted.ConvertCB(&again, 0), 1);
    // This proves that what the record carries survives. A field that does not travel is missing
    // on both sides and passes unnoticed, so the tests check such losses separately.
    EXPECT_TRUE(SameBytes(Bytes(again), Bytes(cb)));
}

// The count is explicit, so zero bytes do not end the text early. The range from + n must lie
// inside the buffer.
std::string Text(const std::vector<BYTE>& buf, size_t from, size_t n) {
    return std::string(reinterpret_cast<const char*>(buf.data()) + from, n);
}

}  // namespace

// --- radio buttons and check boxes ------------------------------------------------------------

TEST(MedKindsChoice, LengthFollowsTheLongerValue) {
    const struct {
        const char* sel;
        const char* nosel;
        short length;
    } rows[] = {{"Y", "", 3}, {"AB", "ABCDE", 15}, {"", "", 0}};
    for (const auto& r : rows) {
        CMedItemRadio radio;
        radio.SetSelectInfo(r.sel);
        radio.SetNoSelectInfo(r.nosel);
        tagmedBasic basic{};
        radio.GetContent(basic);  // writing the record recomputes the length
        EXPECT_EQ(basic.wLength, static_cast<WORD>(r.length)) << r.sel << "/" << r.nosel;
        CMedItemCheck check;
        check.SetSelectInfo(r.sel);
        check.SetNoSelectInfo(r.nosel);
        check.CalcItemLen();
        EXPECT_EQ(check.GetLength(), r.length);
    }
}

TEST(MedKindsChoice, FormRecordsRoundTrip) {
    CMedItemRadio radio;
    radio.SetSelectInfo("1");
    radio.SetNoSelectInfo("0");
    radio.SetInitSelectFlag(1);
    radio.SetRGrpID(3);
    radio.SetTabOrder(9);
    tagEdInAttr entry{};
    radio.GetContent(entry);
    // Byte 4 tells the kinds apart: 4 for a radio button, 5 for a check box and, further down, 7
    // for an attachment button.
    EXPECT_EQ(At(entry, 4), 4);
    EXPECT_EQ(At(entry, 14), 0x40);
    // For a radio button this field holds the group number set above, and loading the record gives
    // the number back as GetRGrpID.
    EXPECT_EQ(entry.wInitSelect, 3);
    // The values come from their own records; the length follows them.
    ExpectMixStable<CMedItemRadio>(radio, [](CMedItemRadio& r) {
        r.SetSelectInfo("1");
        r.SetNoSelectInfo("0");
    });

    tagmedBasic basic{};
    medoutMixlet letinf{};
    radio.GetContent(basic);
    radio.GetContent(letinf);
    CMedItemRadio loaded(&basic, "R", &letinf, nullptr, nullptr, 120);
    EXPECT_EQ(loaded.GetInitSelectFlag(), 0);  // until the entry record is applied
    loaded.SetContent(&entry);
    EXPECT_EQ(loaded.GetInitSelectFlag(), 1);
    EXPECT_EQ(loaded.GetRGrpID(), 3u);
    EXPECT_EQ(loaded.GetFontisspace(), 0);

    CMedItemCheck check;
    check.SetSelectInfo("X");
    check.SetInitSelectFlag(1);
    // The entry still holds the radio button's bytes. Byte 14 must therefore be reset from 0x40 to
    // 0 by the check box, whose preselection shows up as 0x80 in byte 15 instead.
    check.GetContent(entry);
    EXPECT_EQ(At(entry, 4), 5);
    EXPECT_EQ(At(entry, 15), 0x80);
    EXPECT_EQ(At(entry, 14), 0);
    ExpectMixStable<CMedItemCheck>(check, [](CMedItemCheck& c) { c.SetSelectInfo("X"); });
}

TEST(MedKindsChoice, ClipboardCarriesWhatEachKindKeeps) {
    CMedItemCheck check;
    check.SetInitSelectFlag(1);
    tagMEDITMCBDATA cb;
    // A check box takes its preselection along to the clipboard, whereas the radio button below
    // drops it together with the group name and number and keeps its input check.
    ExpectClipboardStable(check, cb);
    EXPECT_EQ(cb.bInitSelectFlag, 1);
    CMedItemCheck pastedCheck;
    pastedCheck.ConvertCB(&cb, 1);
    EXPECT_EQ(pastedCheck.GetInitSelectFlag(), 1);

    CMedItemRadio radio;
    radio.SetInitSelectFlag(1);
    radio.SetRadioGroup("G");
    radio.SetRGrpID(4);
    radio.SetRdoInputChk(1);
    ExpectClipboardStable(radio, cb);
    EXPECT_EQ(cb.bRdoInputChk, 1);
    // The flag was set on the radio button and cb held a 1 from the check box before. The 0 shows
    // both that the helper cleared the record and that this kind does not write the flag.
    EXPECT_EQ(cb.bInitSelectFlag, 0);
    CMedItemRadio pasted;
    pasted.ConvertCB(&cb, 1);
    EXPECT_EQ(pasted.GetRdoInputChk(), 1);
    EXPECT_EQ(pasted.GetInitSelectFlag(), 0);
    EXPECT_TRUE(pasted.GetRadioGroup().IsEmpty());
    EXPECT_EQ(pasted.GetRGrpID(), 0u);
    // Without a record to fill, the conversion reports 0 instead of 1.
    EXPECT_EQ(radio.ConvertCB(nullptr, 0), 0);

    CMedItemRadio copy;
    // A radio button is also a choice bundle: the item's copy takes a CMedItem*.
    copy.CopyItem(static_cast<CMedItem*>(&radio), RDOCOPY_UNSELECT);
    // Copying with RDOCOPY_UNSELECT clears the preselection. The group name goes along, unlike on
    // the clipboard, but the group number starts again at 0.
    EXPECT_EQ(copy.GetInitSelectFlag(), 0);
    EXPECT_EQ(std::string(copy.GetRadioGroup()), "G");
    EXPECT_EQ(copy.GetRGrpID(), 0u);
}

// --- command and attachment buttons ------------------------------------------------------------

TEST(MedKindsButton, EntryRecordCommandCodesBothWays) {
    const struct {
        BYTE kind;
        int code;
        BYTE readBack;
    } rows[] = {{0, 1, 0}, {1, 2, 1}, {2, 3, 2}, {3, 4, 3}, {4, 5, 4}, {5, -1, 6}, {6, 0, 6}, {7, 6, 7}};
    for (const auto& r : rows) {
        CMedItemCButton btn;
        btn.SetCmdKind(r.kind);
        btn.SetDefaultBtn(1);
        tagEdInAttr entry{};
        btn.GetContent(entry);
        EXPECT_EQ(entry.bEntryKind, 3);
        EXPECT_EQ(entry.bShow & 0x40, 0x40);
        EXPECT_EQ(At(entry, 12), r.code < 0 ? 0 : r.code) << int(r.kind);
        EXPECT_EQ(At(entry, 13), 0x30);
        CMedItemCButton back;
        // The print flag is switched on beforehand so that the 0 below proves SetContent clears
        // it, rather than showing a default.
        back.SetPrintFlag(1);
        back.SetContent(&entry);
        EXPECT_EQ(back.GetCmdKind(), r.readBack) << int(r.kind);  // kind 5 writes no code: code 0 reads as 6
        EXPECT_EQ(back.GetDefaultBtn(), 1);
        EXPECT_EQ(back.GetMessageFlag(), 1);
        EXPECT_EQ(back.GetPrintFlag(), 0);
    }
    tagEdInAttr entry{};
    // Code 0 has a meaning and reads as kind 6, but 7 stands for nothing. The kind set before must
    // then survive, while the message flag still follows the record and becomes 0.
    reinterpret_cast<BYTE*>(&entry)[12] = 7;  // no command: the kind stays
    CMedItemCButton btn;
    btn.SetCmdKind(3);
    btn.SetContent(&entry);
    EXPECT_EQ(btn.GetCmdKind(), 3);
    EXPECT_EQ(btn.GetMessageFlag(), 0);
}

TEST(MedKindsButton, FormRecordsRoundTripWithTheCaption) {
    CMedItemCButton btn;
    // Literal data and caption are the same text for a button: setting one is seen through the
    // other, and the length becomes its 4 bytes.
    btn.SetPltdata("Send");
    EXPECT_EQ(std::string(btn.GetBCaption()), "Send");
    EXPECT_EQ(btn.GetLength(), 4);  // the caption sets the length like a literal's text
    btn.SetCmdKind(2);
    btn.SetMessageFlag(0);
    tagmedBasic basic{};
    medoutMixlet letinf{};
    tagEdInAttr entry{};
    btn.GetContent(basic);
    btn.GetContent(letinf);
    btn.GetContent(entry);
    // A copy of the caption keeps both the pointer and the size given to the constructor valid
    // while the new button is built.
    const std::string caption(btn.GetBCaption());
    // The last argument is the number of caption bytes present, which the constructor needs
    // because the data may lack a terminator.
    CMedItemCButton back(&basic, "C1", &letinf, caption.c_str(), nullptr, nullptr, 120,
                         static_cast<int>(caption.size()));
    back.SetContent(&entry);
    EXPECT_EQ(std::string(back.GetBCaption()), "Send");
    tagmedBasic basic2{};
    medoutMixlet letinf2{};
    tagEdInAttr entry2{};
    back.GetContent(basic2);
    back.GetContent(letinf2);
    back.GetContent(entry2);
    EXPECT_TRUE(SameBytes(Bytes(basic2), Bytes(basic)));
    EXPECT_TRUE(SameBytes(Bytes(letinf2), Bytes(letinf)));
    EXPECT_TRUE(SameBytes(Bytes(entry2), Bytes(entry)));
}

TEST(MedKindsButton, CaptionIsClampedToTheDataPresent) {
    medoutLetinf letinf{};
    letinf.bSize = 24;
    letinf.bType = 0x44;
    const char data[] = {'O', 'K', 'A', 'Y', 'G', 'O'};  // no terminator
    const struct {
        WORD claimed;
        int dataSize;
        const char* expect;
    } rows[] = {{2, 6, "OK"}, {500, 4, "OKAY"}, {500, 6, "OKAYGO"}, {0, 6, ""}};
    for (const auto& r : rows) {
        tagmedBasic basic = Basic(r.claimed);
        CMedItemCButton btn(&basic, "C1", &letinf, data, nullptr, nullptr, 120, r.dataSize);
        EXPECT_EQ(std::string(btn.GetBCaption()), r.expect) << r.claimed << "/" << r.dataSize;
        // The item's length is brought into line with the clamped text, so a claimed 500 ends up
        // as 4 or 6 and later writing does not repeat the wrong number.
        EXPECT_EQ(btn.GetLength(), static_cast<short>(std::strlen(r.expect)));
        EXPECT_EQ(btn.GetPrintFlag(), 0);
        EXPECT_EQ(std::string(btn.GetSendUrl()), "http://");
    }
    // A zero byte ends the caption; a length that would cut a double-byte
    // character drops its lead byte.
    tagmedBasic basic = Basic(40);
    // Five bytes are present and 40 claimed, but the zero at index 2 ends the text before either
    // limit is reached.
    CMedItemCButton zero(&basic, "C1", &letinf, "AB\0CD", nullptr, nullptr, 120, 5);
    EXPECT_EQ(std::string(zero.GetBCaption()), "AB");
    // The data is 'A' followed by one Shift-JIS character of two bytes. A length of 2 would keep
    // its lead byte 0x82 alone, so the cut moves back to leave "A".
    basic = Basic(2);
    CMedItemCButton cut(&basic, "C1", &letinf, "A\x82\xA0", nullptr, nullptr, 120, 3);
    EXPECT_EQ(std::string(cut.GetBCaption()), "A");
    EXPECT_EQ(std::string(cut.GetBCaption()), std::string(cut.GetPltdata()));
}

TEST(MedKindsButton, ClipboardCarriesKindFlagAndLiteralOnly) {
    CMedItemCButton btn;
    btn.SetCmdKind(4);
    btn.SetMessageFlag(0);
    btn.SetItemLiteral("LIT");
    btn.SetDefaultBtn(1);
    btn.SetSendUrl("http://x");
    btn.SetBCaption("Go");
    btn.SetMessageData("msg");
    tagMEDITMCBDATA cb;
    ExpectClipboardStable(btn, cb);
    // Command kind and message flag are checked by offset as well as through the pasted item, so
    // two errors that cancel each other out would still be found.
    EXPECT_EQ(At(cb, 201), 4);
    EXPECT_EQ(At(cb, 202), 0);
    EXPECT_EQ(std::string(cb.szItemLiteral), "LIT");
    CMedItemCButton pasted;
    pasted.ConvertCB(&cb, 1);
    EXPECT_EQ(pasted.GetCmdKind(), 4);
    EXPECT_EQ(pasted.GetMessageFlag(), 0);
    EXPECT_EQ(std::string(pasted.GetItemLiteral()), "LIT");
    EXPECT_EQ(pasted.GetDefaultBtn(), 0);
    EXPECT_EQ(std::string(pasted.GetSendUrl()), "http://");
    EXPECT_TRUE(pasted.GetBCaption().IsEmpty());

    // A literal longer than its field stays inside it: the entry fields after it are kept.
    btn.SetItemLiteral("ABCDEFGHIJKLMNOP");
    tagMEDITMCBDATA full{};
    // The marker sits in a field the button does not write. If the 16 character literal ran over
    // its own field, this byte could be overwritten; the text comes back cut to 11 characters.
    full.bInputKind = 0x5A;
    ASSERT_EQ(btn.ConvertCB(&full, 0), 1);
    EXPECT_EQ(full.bInputKind, 0x5A);
    pasted.ConvertCB(&full, 1);
    EXPECT_EQ(std::string(pasted.GetItemLiteral()), "ABCDEFGHIJK");
}

TEST(MedKindsButton, MessageAndUrlRecordsArePadded) {
    const struct {
        const char* text;
        int n;
    } rows[] = {{"", 2}, {"abcdefg", 10}, {"ab", 6}, {"abcdef", 10}};
    for (const auto& r : rows) {
        CMedItemCButton btn;
        btn.SetMessageData(r.text);
        std::vector<BYTE> buf(40, kUnwritten);
        const size_t len = std::strlen(r.text);
        // The name is longer than its field on purpose: six characters are taken, and bytes 6 and
        // 7 must keep the filler instead of receiving the "XX".
        EXPECT_EQ(btn.GetContentCBMsg(reinterpret_cast<tagEdCBMessageS*>(buf.data()), "HEAD01XX", buf.size()),
                  10 + r.n);
        EXPECT_EQ(Text(buf, 0, 6), "HEAD01");
        EXPECT_EQ(buf[6], kUnwritten);
        EXPECT_EQ(buf[7], kUnwritten);
        // Bytes 8 and 9 hold the padded size, low byte first, and not the text's own length: 6 for
        // "ab".
        EXPECT_EQ(buf[8] | (buf[9] << 8), r.n) << r.text;
        EXPECT_EQ(Text(buf, 10, len), r.text);
        // Not even a terminator is written after the text. Whoever builds the record has to
        // prepare the buffer if the padding is to have a known content.
        EXPECT_EQ(buf[10 + len], kUnwritten);
        EXPECT_EQ((10 + r.n) % 4, 0);
        EXPECT_TRUE(FitsExactly(10 + r.n, [&](BYTE* p, size_t capacity) {
            return btn.GetContentCBMsg(reinterpret_cast<tagEdCBMessageS*>(p), "HEAD01", capacity);
        })) << r.text;
    }
    CMedItemCButton btn;
    EXPECT_EQ(btn.CheckSendUrl(), 1);
    std::vector<BYTE> url(16, 0);
    // The text begins at byte 4, so 4 + 7 characters make 11, and the record is 12 bytes long. Its
    // first two bytes hold that total, unlike the message record, which stores the size of the
    // text part.
    EXPECT_EQ(btn.GetContentURL(reinterpret_cast<tagEdUrl*>(url.data()), url.size()), 12);
    EXPECT_EQ(url[0] | (url[1] << 8), 12);
    EXPECT_EQ(Text(url, 4, 7), "http://");
    EXPECT_TRUE(FitsExactly(12, [&](BYTE* p, size_t capacity) {
        return btn.GetContentURL(reinterpret_cast<tagEdUrl*>(p), capacity);
    }));
    btn.SetSendUrl("");
    EXPECT_EQ(btn.CheckSendUrl(), 0);
}

TEST(MedKindsButton, CalcItemsAndCopying) {
    CMedItemCButton btn;
    CStringList withGap, plain;
    withGap.AddTail(CString("A"));
    withGap.AddTail(CString(""));
    withGap.AddTail(CString("B"));
    plain.AddTail(CString("A"));
    plain.AddTail(CString("B"));
    btn.SetCalcItem(&withGap);
    // One empty entry makes the button turn down the whole list; it does not merely skip the gap
    // and keep "A" and "B".
    EXPECT_TRUE(btn.GetCalcItem()->IsEmpty());
    btn.SetCalcItem(&plain);
    ASSERT_EQ(btn.GetCalcItem()->GetCount(), 2);
    btn.SetDefaultBtn(1);
    btn.SetBCaption("Go");

    CMedItemCButton keep;
    keep.CopyItem(&btn, BTNCOPY_KEEP_DEFAULT);
    // What is kept is the target's own state: the new button stays without a default mark and
    // without calculation items although the source has both, while the caption is copied.
    EXPECT_EQ(keep.GetDefaultBtn(), 0);
    EXPECT_TRUE(keep.GetCalcItem()->IsEmpty());
    EXPECT_EQ(std::string(keep.GetBCaption()), "Go");
    CMedItemCButton all;
    all.CopyItem(&btn, 0);
    // With no option given, the default mark and the list come along too.
    EXPECT_EQ(all.GetDefaultBtn(), 1);
    EXPECT_EQ(all.GetCalcItem()->GetCount(), 2);
}

TEST(MedKindsButton, AttachmentButtonRecords) {
    medoutLetinf letinf{};
    letinf.bSize = 24;
    letinf.bType = 0x44;
    tagmedBasic basic = Basic(3);
    CMedItemAttached att(&basic, "A1", &letinf, "XYZ", nullptr, nullptr, 120, 3);
    const CString dflt = att.GetbtnCaption();
    // The "XYZ" from the record is ignored. Comparing with a new attachment button avoids spelling
    // out the default caption here.
    EXPECT_EQ(std::string(dflt), std::string(CMedItemAttached().GetbtnCaption()));
    EXPECT_NE(std::string(dflt), "XYZ");
    EXPECT_EQ(att.GetPrintFlag(), 0);

    att.SetEditStyle(1);
    tagEdInAttr entry{};
    att.GetContent(entry);
    // The expected record is spelled out in full because the round trip below would also pass if
    // writing and reading shared the same mistake.
    EXPECT_TRUE(SameBytes(Bytes(entry), Expected(32, {{0, 1, 32}, {4, 1, 7}, {5, 1, 0x40}, {9, 1, 0x02}})));
    CMedItemAttached back;
    back.SetPrintFlag(1);
    back.SetContent(&entry);
    EXPECT_EQ(back.GetEditStyle(), 1);
    EXPECT_EQ(back.GetPrintFlag(), 0);
    tagEdInAttr again{};
    back.GetContent(again);
    EXPECT_TRUE(SameBytes(Bytes(again), Bytes(entry)));
}

// --- entry fields ------------------------------------------------------------------------------

TEST(MedKindsEntry, TextFieldRecordsRoundTrip) {
    const struct {
        BYTE bits;
        BYTE edType;
    } rows[] = {{0x00, 0}, {0x10, 1}, {0x20, 2}, {0x30, 2}};
    for (const auto& r : rows) {
        tagEdInAttr entry{};
        entry.bSize = 32;
        entry.bEntryKind = 1;
        // Bit 0x02 is added in each row, so the edit style has to be recognised whatever the type
        // bits say.
        entry.bCheckFlags = static_cast<BYTE>(r.bits | 0x02);
        CMedItemMixED ed;
        ed.SetContent(&entry);
        EXPECT_EQ(ed.GetEDType(), r.edType) << int(r.bits);
        EXPECT_EQ(ed.GetEditStyle(), 1);
    }
    CMedItemMixED ed;
    ed.SetEDType(2);
    ed.SetReadOnly(1);
    ed.SetInputChk(1);
    ed.SetEditStyle(1);
    ed.SetLength(12);
    // The three records hold everything this field needs to write itself again, so nothing extra
    // has to be loaded.
    ExpectMixStable(ed);
    tagEdInAttr entry{};
    ed.GetContent(entry);
    EXPECT_EQ(entry.bEntryKind, 1);
    EXPECT_EQ(entry.bEntryFlags, 0xC0);
    // Type 2 contributes 0x20 and the edit style 0x02.
    EXPECT_EQ(entry.bCheckFlags, 0x22);

    EXPECT_EQ(ed.GetKindEx(), 30);
    ed.SetInputKind(EDINPUT_SELECT);
    EXPECT_EQ(ed.GetKindEx(), 31);
    ed.SetInputKind(2);
    // The extended kind depends on the input kind: 30 at first, 31 for selection, and -1 for a
    // value it does not know.
    EXPECT_EQ(ed.GetKindEx(), -1);

    // The record-table entry keeps the item's length.
    medRecTbl tbl{};
    tbl.bSize = 24;
    // The 99 is there to be ignored: a table entry must not replace the length of 12 that the
    // field already has.
    tbl.wLength = 99;
    ed.SetContent(&tbl);
    EXPECT_EQ(ed.GetLength(), 12);
}

TEST(MedKindsEntry, NumberFieldRecordsRoundTrip) {
    CMedItemNumED num;
    num.SetUpLimChk(1);
    num.SetIneffecChk(1);
    num.SetEditStyle(1);
    num.SetMinChk(1);
    num.SetMinNumber(7);
    num.SetLength(8);
    tagmedBasic basic{};
    medoutLetinf letinf{};
    tagEdInAttr entry{};
    num.GetContent(basic);
    num.GetContent(letinf);
    num.GetContent(entry);
    EXPECT_EQ(entry.bEntryFlags & 0x08, 0x08);
    EXPECT_EQ(entry.bCheckFlags, 0x40 | 0x08 | 0x02);
    EXPECT_EQ(entry.bMinNumber, 7);
    // A number field is built from a medoutLetinf, while ExpectMixStable works with a
    // medoutMixlet, so the same round trip is written out by hand here.
    CMedItemNumED back(&basic, "N1", &letinf, nullptr, nullptr, 120);
    back.SetContent(&entry);
    EXPECT_EQ(back.GetUpLimChk(), 1);
    // The lower limit check was not set and must stay off, although the upper one is on in the
    // same record.
    EXPECT_EQ(back.GetLowLimChk(), 0);
    EXPECT_EQ(back.GetIneffecChk(), 1);
    tagmedBasic basic2{};
    medoutLetinf letinf2{};
    tagEdInAttr entry2{};
    back.GetContent(basic2);
    back.GetContent(letinf2);
    back.GetContent(entry2);
    EXPECT_TRUE(SameBytes(Bytes(basic2), Bytes(basic)));
    EXPECT_TRUE(SameBytes(Bytes(letinf2), Bytes(letinf)));
    EXPECT_TRUE(SameBytes(Bytes(entry2), Bytes(entry)));
}

// Entry fields show the sample of the kind they are built on: the mixed
// item's for a text field, the number item's for a number field.
TEST(MedKindsEntry, SampleIsTheBaseKinds) {
    const struct {
        short length;
        BYTE edType;
        int addByte;
        int password;
        const char* sample;
    } texts[] = {
        {10, 0, 0, 0, "MMM"},         // not entry type 1: a third of the length
        {3, 2, 0, 0, "M"},            // ... and one character below four
        {10, 1, 0, 0, "MMMMMMMMMM"},  // entry type 1: the whole length
        {10, 1, 1, 0, "MMMMMMMM"},    // the added bytes are not shown
        {10, 0, 0, 1, "**********"},  // a password: one '*' per byte of the length
    };
    for (const auto& r : texts) {
        CMedItemMixED ed;
        ed.SetLength(r.length);
        ed.SetEDType(r.edType);
        ed.SetAddByte(r.addByte);
        ed.SetPassword(r.password);
        EXPECT_EQ(std::string(ed.GetDspStr()), r.sample) << r.length << "/" << int(r.edType);
    }

    const struct {
        short length;
        BYTE decimals;
        int password;
        const char* sample;
    } numbers[] = {
        {7, 2, 0, "99,999.99"}, {7, 2, 1, "**,***.**"},  // a password: every '9' becomes '*'
    };
    for (const auto& r : numbers) {
        CMedItemNumED num;
        num.SetLength(r.length);
        num.SetUnder0(r.decimals);
        // Naming the class calls the setter of CItemFormat itself, whatever a derived class
        // declares or overrides under that name.
        num.CItemFormat::SetEdatr(0x4000);
        num.SetPassword(r.password);
        EXPECT_EQ(std::string(num.GetDspStr()), r.sample) << r.password;
        EXPECT_EQ(num.GetDsplength(), 9);
    }
}

TEST(MedKindsEntry, ClipboardRoundTrips) {
    CMedItemMixED ed;
    ed.SetEDType(2);
    ed.SetPassword(1);
    ed.SetInitSelect(5);
    tagMEDITMCBDATA cb;
    ExpectClipboardStable(ed, cb);
    EXPECT_EQ(At(cb, 212), 2);
    EXPECT_EQ(cb.bPassword, 1);

    CMedItemNumED num;
    num.SetUpLimChk(1);
    num.SetIneffecChk(1);
    num.SetUpLimNumber("99");
    ExpectClipboardStable(num, cb);
    // These neighbouring bytes follow the checks: the upper limit and the ineffective values are
    // on, the lower limit in between is off.
    EXPECT_EQ(At(cb, 213), 1);
    EXPECT_EQ(At(cb, 214), 0);
    EXPECT_EQ(At(cb, 215), 1);
    CMedItemNumED pasted;
    pasted.ConvertCB(&cb, 1);
    // The check arrives switched on while its limit stays behind, so a pasted field has an upper
    // limit check with no number to compare against.
    EXPECT_EQ(pasted.GetUpLimChk(), 1);
    EXPECT_TRUE(pasted.GetUpLimNumber().IsEmpty());  // limits do not travel
}

TEST(MedKindsEntry, ZonedInitialValueBlock) {
    const struct {
        short length;
        BYTE under0;
        const char* init;
        const char* block;  // the bytes written, 'length' of them
        int result;
        const char* readBack;
    } rows[] = {
        {10, 2, "-123.45", "000001234\x55", 10, "-00000123.45"},
        {10, 2, "7.5", "0000000750", 10, "00000007.50"},
        {7, 0, "", "0000000", 8, "0000000"},
        {5, 0, "-42", "0004\x52", 6, "-00042"},
        {6, 3, "1.23456", "001234", 6, "001.234"},
        // More integer digits than the block holds: the excess is cut at the
        // end, and the sign still reaches the block's last byte.
        {6, 2, "-12345.6", "12345\x56", 6, "-1234.56"},
    };
    for (const auto& r : rows) {
        CMedItemNumED num;
        num.SetLength(r.length);
        num.SetUnder0(r.under0);
        num.SetInitText(r.init);
        std::vector<BYTE> block(16, kUnwritten);
        EXPECT_EQ(num.GetContentInit(block.data(), block.size()), r.result) << r.init;
        EXPECT_TRUE(FitsExactly(r.result, [&](BYTE* p, size_t capacity) {
            return num.GetContentInit(p, capacity);
        })) << r.init;
        EXPECT_EQ(Text(block, 0, static_cast<size_t>(r.length)), std::string(r.block)) << r.init;
        // For an odd length this is the padding byte, for an even one the byte behind the block;
        // neither may be written.
        EXPECT_EQ(block[static_cast<size_t>(r.length)], kUnwritten) << r.init;

        CMedItemNumED back;
        // Length and decimals must be known before the block is read, since it holds no point. The
        // text read back keeps its leading zeros: "0000000750" becomes "00000007.50".
        back.SetLength(r.length);
        back.SetUnder0(r.under0);
        back.SetContentInit(Text(block, 0, static_cast<size_t>(r.length)).c_str());
        EXPECT_EQ(std::string(back.GetInitText()), r.readBack) << r.init;
    }
    CMedItemNumED empty;
    // Text is put in first so that reading an empty block has something to clear.
    empty.SetInitText("x");
    empty.SetContentInit("");
    EXPECT_TRUE(empty.GetInitText().IsEmpty());

    // The text field copies at most its length and rounds the size up to even.
    CMedItemMixED ed;
    ed.SetLength(5);
    ed.SetInitText("abcdefg");
    std::vector<BYTE> block(8, kUnwritten);
    EXPECT_EQ(ed.GetContentInit(block.data(), block.size()), 6);
    EXPECT_EQ(Text(block, 0, 5), "abcde");
    EXPECT_EQ(block[5], kUnwritten);
    EXPECT_TRUE(FitsExactly(6, [&](BYTE* p, size_t capacity) { return ed.GetContentInit(p, capacity); }));
    ed.SetPassword(1);  // a password field saves no initial value
    block.assign(8, kUnwritten);
    // The size is still reported for a password field although not one byte is written. A caller
    // that goes by the size alone would pass on whatever its buffer held.
    EXPECT_EQ(ed.GetContentInit(block.data(), block.size()), 6);
    EXPECT_EQ(block[0], kUnwritten);
}

TEST(MedKindsEntry, LimitRecordsArePadded) {
    CMedItemNumED num;
    num.SetUpLimNumber("12345");
    num.SetLowLimNumber("-1");
    num.SetIneffcList("0,13");
    const struct {
        BYTE which;
        const char* text;
        int n;
    } rows[] = {
        {0x20, "", 2}, {EDLIMIT_UPPER, "12345", 6}, {EDLIMIT_LOWER, "-1", 6}, {EDLIMIT_LOWER + 1, "", 2}};
    for (const auto& r : rows) {
        std::vector<BYTE> buf(32, kUnwritten);
        const size_t len = std::strlen(r.text);
        EXPECT_EQ(num.GetContentEdInputMax(reinterpret_cast<tagEdInputMaxS*>(buf.data()), r.which, "LIMIT1",
                                           buf.size()),
                  10 + r.n);
        EXPECT_EQ(Text(buf, 0, 6), "LIMIT1");
        // The selector is stored as given, even when it names no limit.
        EXPECT_EQ(buf[6], r.which);
        EXPECT_EQ(buf[7], kUnwritten);
        EXPECT_EQ(buf[8] | (buf[9] << 8), r.n) << int(r.which);
        EXPECT_EQ(Text(buf, 10, len), r.text);
        EXPECT_EQ(buf[10 + len], kUnwritten);
        EXPECT_TRUE(FitsExactly(10 + r.n, [&](BYTE* p, size_t capacity) {
            return num.GetContentEdInputMax(reinterpret_cast<tagEdInputMaxS*>(p), r.which, "LIMIT1",
                                            capacity);
        })) << int(r.which);
    }
    std::vector<BYTE> buf(32, kUnwritten);
    // The list of ineffective values has the same layout: "0,13" takes 4 bytes and grows to 6,
    // which with the head of 10 makes 16.
    EXPECT_EQ(num.GetContentInEffe(reinterpret_cast<tagInEffeS*>(buf.data()), "INEF01", buf.size()), 16);
    EXPECT_TRUE(FitsExactly(16, [&](BYTE* p, size_t capacity) {
        return num.GetContentInEffe(reinterpret_cast<tagInEffeS*>(p), "INEF01", capacity);
    }));
    EXPECT_EQ(Text(buf, 0, 6), "INEF01");
    // This record has no selector, so byte 6 stays untouched here, unlike in the limit records.
    EXPECT_EQ(buf[6], kUnwritten);
    EXPECT_EQ(buf[7], kUnwritten);
    EXPECT_EQ(buf[8] | (buf[9] << 8), 6);
    EXPECT_EQ(Text(buf, 10, 4), "0,13");
    EXPECT_EQ(buf[14], kUnwritten);
}

// --- drawing -----------------------------------------------------------------------------------

class MedKindsTextDraw : public ::testing::Test {
protected:
    void SetUp() override {
        // The font manager handed over is a member of the fixture and lives no longer than one
        // test. TearDown takes it back before the member is destroyed, so later tests do not draw
        // with a dead object.
        SetFontMng(&m_fonts);
        SetBackColor(RGB(255, 255, 255));
        SetColorPrint(1);
    }
    void TearDown() override { SetFontMng(nullptr); }

    // Draws the item on a DC with its own font, pen, brush and colours set,
    // and checks that every one of them is current again afterwards.
    void ExpectRestored(CMedItemText& item, const char* what) {
        QImage image(200, 100, QImage::Format_RGB32);
        CDC dc(&image);
        CFont font;
        font.CreatePointFont(100, "IPAMincho");
        CFont* oldFont = dc.SelectObject(&font);
        // Pen, brush and text colour get unusual values, so anything the item leaves behind is
        // unlikely to match them by chance.
        CPen pen(PS_SOLID, 1, RGB(9, 8, 7));
        CPen* oldPen = dc.SelectObject(&pen);
        CBrush brush(RGB(1, 1, 1));
        CBrush* oldBrush = dc.SelectObject(&brush);
        dc.SetTextColor(RGB(1, 2, 3));
        // An item that draws its text transparently has to put OPAQUE back.
        dc.SetBkMode(OPAQUE);
        CPoint pos(20, 20);
        // The calls name CItemBase so that its own setters run, not ones that a text item may
        // declare under the same names.
        item.CItemBase::SetItmPos(pos);
        CSize frame(1200, 200);
        item.CItemBase::SetItmFrame(frame);
        item.SetColortbl(m_colors);
        // The layout is worked out before drawing and on the reference DC. The DC under test is
        // therefore touched by Draw alone, and a changed object can be blamed on it.
        item.CalcArrage(CDC::FromHandle(plat::gdi::ReferenceDC()), nullptr);
        item.Draw(&dc, CPoint(0, 0), 1, 1, 0);
        EXPECT_EQ(plat::SafeHandle(dc.GetCurrentFont()), font.GetSafeHandle()) << what;
        EXPECT_EQ(plat::SafeHandle(dc.GetCurrentPen()), pen.GetSafeHandle()) << what;
        EXPECT_EQ(plat::SafeHandle(dc.GetCurrentBrush()), brush.GetSafeHandle()) << what;
        EXPECT_EQ(dc.GetTextColor(), RGB(1, 2, 3)) << what;
        EXPECT_EQ(dc.GetBkMode(), OPAQUE) << what;
        // The first objects go back in before the local font, pen and brush are destroyed, because
        // a GDI object must not be deleted while a DC still has it selected.
        dc.SelectObject(oldFont);
        dc.SelectObject(oldPen);
        dc.SelectObject(oldBrush);
    }

    CFontMng m_fonts;
    // The entries not listed are zero, which is black, so the table is complete for any index from
    // 0 to 31.
    DWORD m_colors[32] = {0x000000, 0x0000FF};
};

TEST_F(MedKindsTextDraw, DrawingRestoresTheDcObjects) {
    CMedItemRadio radio;
    radio.SetCaption("Yes");
    // Underlining here, and erase lines or password display further down, bring more of the
    // drawing into the check than plain text would.
    radio.SetFontUnderline(1);
    ExpectRestored(radio, "radio");
    CMedItemCheck check;
    check.SetCaption("Tick");
    ExpectRestored(check, "check");
    CMedItemCButton btn;
    btn.SetBCaption("Send");
    btn.SetFontUnderline(1);
    ExpectRestored(btn, "button");
    // No caption is set, as the attachment button brings its own default text to draw.
    CMedItemAttached att;
    ExpectRestored(att, "attachment");
    CMedItemMixED ed;
    ed.SetLength(10);
    ed.SetFontEraseline(1);
    ExpectRestored(ed, "text entry");
    CMedItemNumED num;
    num.SetLength(6);
    num.SetPassword(1);
    ExpectRestored(num, "number entry");
}

// Form constants: the header record's defaults byte for byte, the checks of
// a loaded header, the definition level over the item kinds that raise it,
// the part flags and the print lines of format type 5.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "medbarcode.h"
#include "medchoice.h"
#include "medconst.h"
#include "medgroup.h"
#include "medrecord.h"
#include "medtextkinds.h"
#include "ovdline.h"
#include "plat/msgseam.h"

namespace {

// The form item manager and its page layout as the constants see them.
class FakeHost : public CMedConstHost {
public:
    // The typed pointer lists hold bare pointers and delete nothing, so the host owns what a test
    // adds and frees it here. GetNext moves pos on before the element is deleted, which keeps the
    // walk valid.
    ~FakeHost() override {
        for (POSITION pos = items.GetHeadPosition(); pos;) delete items.GetNext(pos);
        for (POSITION pos = groups.GetHeadPosition(); pos;) delete groups.GetNext(pos);
    }
    // The list itself is handed out by reference, so an item added after the constants were built
    // is still seen at their next call.
    CTypedPtrList<CPtrList, CMedItem*>& GetItemList() override { return items; }
    CTypedPtrList<CPtrList, CMedGroup*>& GetGroupList() override { return groups; }
    int GetFormatType() override { return formatType; }
    int IsBlock() override { return block; }
    int GetBarChkBarcode() override { return barChk; }
    int IsDummyListEmpty() override { return dummyEmpty; }
    // Without form data the host answers 0 and leaves the caller's structure as it was. A caller
    // must therefore go by the result, not by the contents.
    int GetFormData(CMedFormData& data) override {
        if (!hasFormData) return 0;
        data = formData;
        return 1;
    }
    // Each question is logged by its number and answered with whatever the test has put in answer.
    // A test can thus check both that a question came up and what the code does with the reply.
    int MngMessageBox(unsigned int message, int) override {
        messages.push_back(message);
        return answer;
    }
    // The comma expression logs the call before giving the result, so a creation that fails
    // through posOk = 0 still shows up in calls.
    int PosCreateInfo(int type) override { return calls.push_back("create " + std::to_string(type)), posOk; }
    int PosSetDesInfo(tagmedConst*) override { return calls.push_back("desinfo"), 1; }
    void PosSetGroupList() override { calls.push_back("groups"); }
    void PosShowGroup(const CString& name) override {
        calls.push_back("show " + std::string(static_cast<const char*>(name)));
    }
    int PosUpdateOutInfo() override { return calls.push_back("update"), 1; }

    // Groups go in at the tail, and that order matters to the callers: the layout steps show
    // groups in list order, and the last page head decides the print start. The returned pointer
    // stays owned by the host.
    CMedGroup* AddGroup(unsigned char partKind, unsigned short pos = 0, unsigned height = 1440) {
        auto* g = new CMedGroup;
        g->SetPartKind(partKind);
        g->SetPosInPage(pos);
        g->SetHeight(height);
        groups.AddTail(g);
        return g;
    }

    CTypedPtrList<CPtrList, CMedItem*> items;
    CTypedPtrList<CPtrList, CMedGroup*> groups;
    // These defaults describe a form that raises nothing: no blocks, no check digit property, no
    // placeholders, no form data, and questions answered with OK. A test changes just the value it
    // is about.
    int formatType = 1, block = 0, barChk = 0, dummyEmpty = 1, hasFormData = 0, answer = IDOK, posOk = 1;
    CMedFormData formData;
    std::vector<unsigned> messages;
    std::vector<std::string> calls;
};

// All 1024 bytes start at zero and only the named ones differ. The comparison covers the whole
// record, so a default written to an unlisted offset fails the test as surely as a wrong value at
// a listed one.
std::vector<uint8_t> DefaultBytes() {
    std::vector<uint8_t> b(1024, 0);
    std::memset(b.data(), ' ', 8);
    b[8] = 12;
    b[12] = 10;
    b[14] = 61;
    b[15] = 30;
    b[28] = 0x8A;
    b[29] = 0x28;
    b[30] = '.';
    b[31] = ',';
    b[32] = 4;
    b[33] = 0x44;
    b[60] = 4;
    b[71] = 1;
    b[96] = 100;
    b[256] = 120;
    return b;
}

// The length is taken from the whole structure while the copy starts at its byte array, so this
// holds as long as the record is nothing but that array.
std::vector<uint8_t> Bytes(const tagmedConst& c) { return std::vector<uint8_t>(c.bytes, c.bytes + sizeof c); }

TEST(MedConstRecord, NewFormDefaultsByteForByte) {
    FakeHost host;
    CMedConst constants(&host);
    EXPECT_EQ(Bytes(constants.GetMedConst()), DefaultBytes());

    // Stored and read back: the same 1024 bytes.
    std::vector<uint8_t> file(sizeof(tagmedConst));
    std::memcpy(file.data(), &constants.GetMedConst(), file.size());
    tagmedConst back;
    std::memcpy(&back, file.data(), file.size());
    EXPECT_EQ(Bytes(back), DefaultBytes());
    EXPECT_EQ(back.Word(MEDCONST_LINEPITCH), 120);
}

TEST(MedConstRecord, DefaultsKeepWhatTheyDoNotName) {
    FakeHost host;
    CMedConst constants(&host);
    tagmedConst& c = constants.GetMedConst();
    // With every byte at 0xFF the three kinds of treatment can be told apart afterwards: an
    // untouched byte still reads 0xFF, a cleared one 0, and a masked one something in between.
    std::memset(c.bytes, 0xFF, sizeof c.bytes);
    // Known values replace the filler in these three fields, so the test can see that they survive
    // and that height and width turn up again as words 108 and 110.
    c.SetByte(MEDCONST_PAPERSIZE, 7);
    c.SetWord(MEDCONST_MEDHEIGHT, 8000);
    c.SetWord(MEDCONST_MEDWIDTH, 6000);
    constants.InitMedConst();
    // The mask 0xAF clears bits 0x50, then 0x8A is set: 0xFF becomes 0xAF. The bits outside both
    // masks belong to the form and are kept.
    EXPECT_EQ(c.Byte(28), (0xFF & 0xAF) | 0x8A);
    // From 0xFF only 0x47 is left, so bits 0xB8 are cleared. Byte 56 loses its top and bottom bit,
    // byte 59 its low nibble, and byte 61 is cut to 1.
    EXPECT_EQ(c.Byte(33), 0x47);
    EXPECT_EQ(c.Byte(56), 0x7E);
    EXPECT_EQ(c.Byte(59), 0xF0);
    EXPECT_EQ(c.Byte(61), 1);
    EXPECT_EQ(c.Byte(MEDCONST_PAPERSIZE), 7);
    EXPECT_EQ(c.Word(108), 8000);
    EXPECT_EQ(c.Word(110), 6000);
    EXPECT_EQ(c.Word(MEDCONST_LINEPITCH), 90);  // byte 63 set
    EXPECT_EQ(c.Byte(30), 0xFF);                // separators given: kept
    for (int off : {13, 24, 36, 54, 63, 74, 156, 384, 388, 396, 419, 908, 1023})
        EXPECT_EQ(c.Byte(off), 0xFF) << "byte " << off;
    // These offsets are samples of what the defaults clear, the counterpart of the untouched bytes
    // in the loop before. Moving a default's range by one byte is likely to show up in one of the
    // two lists.
    for (int off : {9, 27, 35, 46, 53, 55, 70, 97, 155, 223, 255, 299, 355, 371, 383})
        EXPECT_EQ(c.Byte(off), 0) << "byte " << off;
}

// level and pb18 go into the parameter block handed to the check, byte28 and byte36 into the
// header it examines. The remaining members are the expected outcome.
struct HeaderCase {
    uint8_t level, pb18, byte28, byte36;
    int result;
    unsigned message;  // 0: none
    bool defaults;     // the loaded header was replaced by the defaults
};

TEST(MedConstHeader, ChecksOfALoadedHeader) {
    // The rows differ in few values at a time. Byte 28 without 0x80 gives message 116, with 0x20
    // added 117. Byte 36 with 0x80 but without 0x20 is refused at level 13, while 0xA0 at the same
    // level is accepted and replaced by the defaults.
    const HeaderCase cases[] = {
        {0x88, 0, 0x80, 0x20, 1, 0, false},    // 136 of the current family
        {0x89, 0, 0x80, 0x20, 0, 102, false},  // above 136
        {15, 0, 0x80, 0x00, 1, 0, true},       // an older level gets the defaults
        {16, 0, 0x80, 0x00, 0, 102, false},
        {14, 0, 0x80, 0x20, 1, 0, false},  // fine units: kept
        {13, 0, 0x80, 0x00, 1, 0, true},
        {0x81, 1, 0x80, 0x20, 0, 116, false},  // refused by the converter
        {0x81, 0, 0x00, 0x20, 0, 116, false},
        {0x81, 0, 0xA0, 0x20, 0, 117, false},
        {0x81, 0, 0x80, 0x00, 0, 102, false},  // fine level without fine header
        {13, 0, 0x80, 0x80, 0, 102, false},    // newer header at an older level
        {13, 0, 0x80, 0xA0, 1, 0, true},
    };
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << int(c.level) << " byte 28 " << int(c.byte28));
        FakeHost host;
        CMedConst constants(&host);
        tagmedConst& h = constants.GetMedConst();
        // The constructor has already written the defaults, with 12 in byte 8. Wiping them first
        // is what lets byte 8 tell a kept header (0) from a replaced one (12) below.
        std::memset(h.bytes, 0, sizeof h.bytes);
        h.SetByte(MEDCONST_FLAG28, c.byte28);
        h.SetByte(MEDCONST_FLAG36, c.byte36);
        uint8_t pb[32] = {};
        pb[INMEDPB_REFUSE] = c.pb18;
        pb[INMEDPB_LEVEL] = c.level;
        EXPECT_EQ(constants.checkInMed(pb), c.result);
        EXPECT_EQ(host.messages, c.message ? std::vector<unsigned>{c.message} : std::vector<unsigned>{});
        // The contents are checked for accepted headers only; for a refused one the result and the
        // message are the whole expectation.
        if (c.result) {
            // The separators were zeroed above, so even a kept header gets '.' and ',' filled in
            // when it has none.
            EXPECT_EQ(h.Byte(30), '.');
            EXPECT_EQ(h.Byte(31), ',');
            EXPECT_EQ(h.Byte(8), c.defaults ? 12 : 0);
            // The defaults write byte 29 anew, a kept header is marked.
            EXPECT_EQ(h.Byte(MEDCONST_FLAG29), c.defaults ? 0x28 : MEDC29_CHECKED);
        }
    }
    EXPECT_EQ(CMedConst::IsFineUnitLevel(14), 1);
    EXPECT_EQ(CMedConst::IsFineUnitLevel(13), 0);
    EXPECT_EQ(CMedConst::IsFineUnitLevel(0x81), 1);
}

// An item that raises the level, or nothing.
using Setup = std::function<void(FakeHost&)>;

template <class T>
T* Add(FakeHost& host) {
    // The item belongs to the host as soon as it is in the list. The typed pointer is returned so
    // that a case can go on to set properties of that one class.
    T* item = new T;
    host.items.AddTail(item);
    return item;
}

// A negative arg is a marker and never reaches GetSia: it means that the class IF flag is set in
// the header and the level is asked for with 0.
struct SiaCase {
    const char* what;
    Setup setup;
    int arg;
    int level;
};

TEST(MedConstLevel, ItemKindsThatRaiseTheLevel) {
    // The highest demand wins, whatever else the form contains. In "FIM before blocks" the barcode
    // asks for 134 and the blocks for 133, and the result is 134. Near misses sit beside the cases
    // that raise the level.
    const SiaCase cases[] = {
        {"plain form", [](FakeHost& h) { Add<CMedItemAnk>(h); }, 0, 129},
        {"plain form asked for 131", [](FakeHost& h) { Add<CMedItemAnk>(h); }, 1, 131},
        {"record with decimals",
         [](FakeHost& h) {
             // Both settings are needed: a record type of 1 and decimals give 136, while the next
             // case with the same two decimals but no record type stays at 129.
             auto* r = Add<CMedItemRec>(h);
             r->SetRectype(1);
             r->SetDecimal(2);
         },
         0, 136},
        {"record type 0 with decimals",
         [](FakeHost& h) {
             auto* r = Add<CMedItemRec>(h);
             r->SetDecimal(2);
         },
         0, 129},
        {"QR code", [](FakeHost& h) { Add<CMedItemBar>(h)->SetBc(217); }, 0, 136},
        {"check digit property", [](FakeHost& h) { h.barChk = 1; }, 0, 135},
        {"radio button", [](FakeHost& h) { Add<CMedItemRadio>(h); }, 0, 135},
        {"length 1000", [](FakeHost& h) { Add<CMedItemAnk>(h)->SetLength(1000); }, 0, 135},
        {"strike-through", [](FakeHost& h) { Add<CMedItemAnk>(h)->SetFontEraseline(1); }, 0, 135},
        {"FIM barcode", [](FakeHost& h) { Add<CMedItemBarFIM>(h); }, 0, 134},
        {"FIM before blocks",
         [](FakeHost& h) {
             Add<CMedItemBarFIM>(h);
             h.block = 1;
         },
         0, 134},
        {"barcode type 194", [](FakeHost& h) { Add<CMedItemBar>(h)->SetBc(194); }, 0, 134},
        {"barcode type 196", [](FakeHost& h) { Add<CMedItemBar>(h)->SetBc(196); }, 0, 129},
        {"blocks", [](FakeHost& h) { h.block = 1; }, 0, 133},
        {"word wrap", [](FakeHost& h) { Add<CMedItemAnk>(h)->SetWordWrap(1); }, 0, 133},
        {"break control bit 0",
         [](FakeHost& h) {
             auto* a = Add<CMedItemAnk>(h);
             a->SetBreak(1);
             a->SetBreakCtrl(1);
         },
         0, 133},
        {"break without bit 0",
         [](FakeHost& h) {
             auto* a = Add<CMedItemAnk>(h);
             a->SetBreak(1);
             // The value 2 leaves bit 0 clear, so the break counts for 131 only and not for the
             // 133 of the case before.
             a->SetBreakCtrl(2);
         },
         0, 131},
        {"literal with a line feed",
         [](FakeHost& h) {
             // The box alone asks for 132; the line feed in its text lifts that to 133, as the
             // next case shows with the same box and "AB".
             auto* l = Add<CMedItemLtr>(h);
             l->SetTextBox(1);
             l->SetPltdata("A\nB");
         },
         0, 133},
        {"literal box without a line feed",
         [](FakeHost& h) {
             auto* l = Add<CMedItemLtr>(h);
             l->SetTextBox(1);
             l->SetPltdata("AB");
         },
         0, 132},
        {"text box", [](FakeHost& h) { Add<CMedItemAnk>(h)->SetTextBox(1); }, 0, 132},
        {"partition line of kind 9",
         [](FakeHost& h) {
             // This line hangs in a partition and not in the host's item list, so the level has to
             // be worked out from the groups' items as well.
             auto* line = new COvdItemLine;
             line->SetLineKind(9);
             h.AddGroup(0)->AddItem(line);
         },
         0, 132},
        {"partition line of kind 7",
         [](FakeHost& h) {
             auto* line = new COvdItemLine;
             line->SetLineKind(7);
             h.AddGroup(0)->AddItem(line);
         },
         0, 129},
        {"class IF with placeholders", [](FakeHost& h) { h.dummyEmpty = 0; }, -1, 132},
        {"class IF without placeholders", [](FakeHost&) {}, -1, 131},
        {"type low nibble 15", [](FakeHost& h) { Add<CMedItemAnk>(h)->SetType(0x0F); }, 0, 131},
    };
    for (const SiaCase& c : cases) {
        SCOPED_TRACE(c.what);
        FakeHost host;
        CMedConst constants(&host);
        c.setup(host);
        // The setup functions see the host only, so a header flag has to be set here, once the
        // constants exist and before the level is asked for.
        if (c.arg < 0) constants.GetMedConst().SetByte(MEDCONST_FLAG36, MEDC36_CLASSIF);
        EXPECT_EQ(constants.GetSia(c.arg < 0 ? 0 : c.arg), c.level);
    }
}

TEST(MedConstLevel, HeaderFlagsAskFor131) {
    for (auto [off, bit] :
         {std::pair{MEDCONST_FLAG28, MEDC28_PACKED}, std::pair{MEDCONST_FLAG36, MEDC36_LEVEL131}}) {
        FakeHost host;
        CMedConst constants(&host);
        tagmedConst& c = constants.GetMedConst();
        // The bit is added to the default byte and the others stay, so the rise to 131 comes from
        // this one flag.
        c.SetByte(off, static_cast<uint8_t>(c.Byte(off) | bit));
        EXPECT_EQ(constants.GetSia(0), 131) << "byte " << off;
    }
}

TEST(MedConstPartFlag, FormatFivePartitionsAndFormData) {
    FakeHost host;
    host.formatType = 5;
    CMedConst constants(&host);
    for (unsigned char kind : {1, 3, 3, 6}) host.AddGroup(kind);
    tagmedConst& c = constants.GetMedConst();
    // A leftover 9 is planted so that the 0 expected below proves that the byte is written, not
    // merely found empty.
    c.SetByte(399, 9);
    constants.SetPartFlag();
    EXPECT_EQ(c.Byte(MEDCONST_PARTFLAG), 0xA0);
    // The 2 matches the two partitions of kind 3 in the list 1, 3, 3, 6.
    EXPECT_EQ(c.Byte(397), 2);
    EXPECT_EQ(c.Byte(398), 0);
    EXPECT_EQ(c.Byte(399), 0);

    host.formatType = 2;
    host.hasFormData = 1;
    // The seven values are distinct, so a pair of swapped fields would be noticed. They land in
    // words 388 to 394, words 400 and 402, and byte 404.
    host.formData = {10, 20, 30, 40, 50, 60, 1};
    constants.SetPartFlag();
    EXPECT_EQ(c.Word(388), 10);
    EXPECT_EQ(c.Word(390), 20);
    EXPECT_EQ(c.Word(392), 30);
    EXPECT_EQ(c.Word(394), 40);
    EXPECT_EQ(c.Word(400), 50);
    EXPECT_EQ(c.Word(402), 60);
    EXPECT_EQ(c.Byte(404), 1);
    EXPECT_EQ(c.Byte(MEDCONST_PARTFLAG), 0xA0);  // crossing-list bits stay with form data
    host.hasFormData = 0;
    constants.SetPartFlag();
    EXPECT_EQ(c.Word(388), 0);
    EXPECT_EQ(c.Byte(404), 0);
    // The four partitions are still in the host's list; under format type 2 without form data they
    // no longer set any flag.
    EXPECT_EQ(c.Byte(MEDCONST_PARTFLAG), 0);
}

TEST(MedConstPrintLine, DefaultsAndConflicts) {
    FakeHost host;
    host.formatType = 5;
    CMedConst constants(&host);
    tagmedConst& c = constants.GetMedConst();
    c.SetByte(MEDCONST_FLAG36, MEDC36_CLASSIF);
    c.SetWord(MEDCONST_MEDHEIGHT, 8000);
    host.AddGroup(PARTKIND_PAGEHEAD, 0, 600);
    host.AddGroup(PARTKIND_PAGEHEAD, 100, 600);  // the last head counts
    constants.SetDefaultPrintLine();
    // The second head starts at 100 and is 600 high, so printing starts at 700. The first head
    // would have given 600.
    EXPECT_EQ(c.Word(388), 700);
    EXPECT_EQ(c.Word(394), 8000);  // no foot: the medium height
    EXPECT_EQ(c.Word(390), 8000);
    EXPECT_EQ(c.Word(392), 8000);
    host.AddGroup(PARTKIND_PAGEFOOT, 7000, 600);
    constants.SetDefaultPrintLine();
    // The end is the foot's start, 7000, and not its lower edge at 7600.
    EXPECT_EQ(c.Word(394), 7000);

    // Computed start 100 + 600 - 120 = 580; end 7000.
    EXPECT_EQ(constants.CheckPrintLine(4), 1);
    EXPECT_TRUE(host.messages.empty());
    // 500 lies above the computed start of 580, so the question 4513 comes up, and cancelling it
    // makes the check fail.
    c.SetWord(388, 500);
    host.answer = IDCANCEL;
    EXPECT_EQ(constants.CheckPrintLine(4), 0);
    EXPECT_EQ(host.messages, std::vector<unsigned>{4513});
    // 580 is exactly the limit and passes. Only the end is now out of range, 7100 against the foot
    // at 7000, which isolates message 4514.
    c.SetWord(388, 580);
    c.SetWord(394, 7100);
    host.messages.clear();
    EXPECT_EQ(constants.CheckPrintLine(4), 0);
    EXPECT_EQ(host.messages, std::vector<unsigned>{4514});
    // The conflict is still there; an OK to the question is enough to let the check pass.
    host.answer = IDOK;
    EXPECT_EQ(constants.CheckPrintLine(4), 1);

    c.SetByte(MEDCONST_FLAG36, 0);  // only class IF forms have print lines
    // The answer goes back to cancel on purpose: the end of 7100 still conflicts, so a question
    // raised here would turn the result into 0.
    host.answer = IDCANCEL;
    EXPECT_EQ(constants.CheckPrintLine(4), 1);
}

TEST(MedConstPosMng, LayoutStepsInOrder) {
    FakeHost host;
    host.formatType = 5;
    host.AddGroup(1)->SetName("Head");
    host.AddGroup(4)->SetName("Body");
    CMedConst constants(&host);
    EXPECT_EQ(constants.InitPosMng(), 1);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"create 5", "desinfo", "groups", "show Head", "show Body",
                                                    "update"}));
    host.calls.clear();
    // If creating the layout fails, none of the later steps may run, since they all build on it.
    // The log then ends with the create call.
    host.posOk = 0;
    EXPECT_EQ(constants.InitPosMng(), 0);
    EXPECT_EQ(host.calls, std::vector<std::string>{"create 5"});
}

}  // namespace

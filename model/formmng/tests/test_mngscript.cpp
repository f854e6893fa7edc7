// The print-script settings of a form: defaults, writing and reading through
// qivscript, renaming the item-named keys and resetting the data part.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "mngscript.h"
#include "scriptfixture.h"

using scripttest::FormConsts;
using scripttest::Key;
using scripttest::MakeScript;
using scripttest::Reader;

namespace {

// The keys the settings live in (section, key number or name).
const Key kOrient{0, 46}, kFormSize{0, 47}, kFormName{0, 48}, kOvl{0, 49};
const Key kOldOrient{1, 7}, kPaperKind{1, 9}, kBin{1, 11}, kOldSize{1, 13}, kPaperName{1, 14};
const Key kX10{1, 17}, kY10{1, 18}, kX100{1, 19}, kY100{1, 20}, kUserPaper{1, 21}, kDuplex{1, 22};
const Key kLineMode{1, 23}, kCompact{1, 38}, kLogical{1, 0, "LOGICALSIZE"};

const char* const kPostcard = "\x82\xcd\x82\xaa\x82\xab";  // "hagaki", Shift-JIS

// Settings of one form, as the property sheet leaves them.
struct Settings {
    int psize = 1, orient = 0, hopper = 0, side = 0, pkind = 1;
    std::string prtname;
    int preprt = 0, cmpct = 0, cmpctType = 0;

    void Apply(CMngScript& s) const {
        s.SetScriptPsize(psize);
        s.SetScriptOrient(orient);
        s.SetScriptHopper(hopper);
        s.SetScriptPrintside(side);
        s.SetScriptPkind(pkind);
        s.SetScriptPrtname(prtname.c_str());
        s.SetScriptPreprt(preprt);
        s.SetScriptCmpctPrt(cmpct);
        s.SetScriptCmpctType(cmpctType);
    }
};

std::string Text(const CString& s) { return static_cast<const char*>(s); }

// Writes the settings into the script at path, opening and closing it here.
int Write(const std::string& path, const Settings& settings) {
    CMngScript script;
    script.SetScriptFileName(path.c_str());
    settings.Apply(script);
    return script.SetScriptData(1);
}

}  // namespace

TEST(MngScript, Defaults) {
    CMngScript s;
    EXPECT_TRUE(s.GetScriptFileName().IsEmpty());
    EXPECT_TRUE(s.GetScriptPrtname().IsEmpty());
    for (int v : {s.GetScriptPsize(), s.GetScriptOrient(), s.GetScriptHopper(), s.GetScriptPrintside(),
                  s.GetScriptPkind(), s.GetScriptCmpctType()})
        EXPECT_EQ(-1, v);
    for (int v : {s.GetScriptPreprt(), s.GetScriptCmpctPrt(), s.GetCrtbyRec()}) EXPECT_EQ(0, v);
    EXPECT_EQ(1, s.CloseScriptFile(0));  // nothing open
}

// What SetScriptData leaves in the script, key by key, over a script that
// already holds the older keys and a paper bin.
TEST(MngScript, WritesTheSettingsKeys) {
    struct Case {
        const char* what;
        Settings settings;
        std::vector<std::pair<Key, std::string>> expected;
    };
    Settings freeNoName;
    freeNoName.psize = 9;
    freeNoName.pkind = 0;
    Settings freeNamed = freeNoName;
    freeNamed.prtname = "Wide roll";
    Settings postcard;
    postcard.psize = 6;
    postcard.orient = 1;
    postcard.preprt = 1;
    Settings others;
    others.psize = 4;
    others.hopper = 5;
    others.side = 3;
    others.cmpct = 1;
    others.cmpctType = 2;
    Settings badCodes;
    badCodes.psize = 42;
    badCodes.hopper = 9;
    badCodes.cmpct = 1;
    badCodes.cmpctType = 7;
    const std::vector<Case> cases = {
        {"free size without a name",
         freeNoName,
         {{kFormSize, "NO"},
          {kLogical, "U"},
          {kFormName, "<absent>"},
          {kPaperName, "<absent>"},
          {kUserPaper, "<absent>"},
          {kPaperKind, "F"},
          {kBin, "H2"},
          {kDuplex, "N"},
          {kCompact, "NO"},
          {kOrient, "PO"},
          {kOvl, "Y"}}},
        {"free size with a printer paper",
         freeNamed,
         {{kFormSize, "OT"},
          {kFormName, "Wide roll"},
          {kPaperName, "OT|Wide roll"},
          {kUserPaper, "Y"},
          {kLogical, "<absent>"}}},
        {"postcard",
         postcard,
         {{kFormSize, "PS"},
          {kPaperName, std::string("OT|") + kPostcard},
          {kFormName, "<absent>"},
          {kUserPaper, "<absent>"},
          {kPaperKind, "C"},
          {kOrient, "LA"},
          {kOvl, "N"}}},
        {"B4, manual feed, both sides, four down",
         others,
         {{kFormSize, "B4"}, {kBin, "MA"}, {kDuplex, "Y"}, {kCompact, "4V"}, {kPaperName, "<absent>"}}},
        {"codes out of range", badCodes, {{kFormSize, "A4"}, {kBin, "NO"}, {kCompact, "NO"}}},
    };
    for (const auto& c : cases) {
        std::string path = MakeScript("w.qiv", {{kBin, "H2"},
                                                {kDuplex, "Y"},
                                                {kOldSize, "A3"},
                                                {kOldOrient, "LA"},
                                                {kUserPaper, "Y"},
                                                {kLineMode, "L"},
                                                {kX100, "100"},
                                                {kY100, "100"},
                                                {kX10, "1"},
                                                {kY10, "1"}});
        ASSERT_EQ(1, Write(path, c.settings)) << c.what;
        Reader read(path);
        for (const auto& [key, value] : c.expected)
            EXPECT_EQ(value, key.section == 1 && key.key == 14 ? read.Map(key) : read.Value(key))
                << c.what << ": " << key.section << "," << key.key;
        // The older and form-owned keys go on every write.
        for (Key gone : {kOldSize, kOldOrient, kLineMode, kX100, kY100, kX10, kY10})
            EXPECT_EQ("<absent>", read.Value(gone)) << c.what << ": " << gone.section << "," << gone.key;
    }
}

// Settings written and read back by a fresh object come out as they went in.
TEST(MngScript, ReadsBackWhatItWrites) {
    Settings a;
    a.psize = 7;
    a.orient = 1;
    a.pkind = 0;
    a.preprt = 1;
    a.cmpct = 1;
    a.cmpctType = 1;
    Settings b;
    b.psize = 9;
    b.prtname = "Roll 210";
    b.cmpct = 1;
    b.cmpctType = 0;
    Settings c;
    c.psize = 6;
    for (const Settings& s : {a, b, c}) {
        std::string path = scripttest::PathOf("rt.qiv");
        std::filesystem::remove(path);
        ASSERT_EQ(1, Write(path, s));
        // The form constants give the paper code the script's size overrides.
        FormConsts consts;
        consts.bytes[60] = s.psize == 7 ? 7 : 9;
        consts.bytes[61] = static_cast<unsigned char>(s.orient);
        CMngScript back;
        int lineMode = -1;
        CPoint position(-1, -1);
        ASSERT_EQ(1, back.GetScriptData(path.c_str(), 0, consts.get(), lineMode, position));
        EXPECT_EQ(s.psize, back.GetScriptPsize());
        EXPECT_EQ(s.orient, back.GetScriptOrient());
        EXPECT_EQ(s.pkind, back.GetScriptPkind());
        EXPECT_EQ(s.prtname, Text(back.GetScriptPrtname()));
        EXPECT_EQ(s.preprt, back.GetScriptPreprt());
        EXPECT_EQ(s.cmpct, back.GetScriptCmpctPrt());
        EXPECT_EQ(s.cmpctType, back.GetScriptCmpctType());
        EXPECT_EQ(-1, lineMode);  // the write removed the key
        EXPECT_EQ(CPoint(-1, -1), position);
    }
}

// Reading: the form constants' paper, source and side; the current and the
// older paper keys; the line mode and the print position.
TEST(MngScript, ReadsFormValuesAndKeys) {
    struct Case {
        const char* what;
        int fromOldKeys;
        unsigned char byte59, byte60, byte71, byte97;
        std::vector<std::pair<Key, std::string>> keys;
        int psize, orient, hopper, side, lineMode;
        CPoint position;
        std::string prtname;
    };
    const std::vector<Case> cases = {
        {"B4 of the form, no keys", 0, 0x00, 20, 0, 0, {}, 4, 0, 0, 0, -1, {-1, -1}, ""},
        {"code 9 of the form", 0, 0x40, 9 | 0x20, 0, 0, {}, 9, 0, 1, 1, -1, {-1, -1}, ""},
        {"automatic bin, both sides", 0, 0xC0, 4 | 0xA0, 0, 0, {}, 1, 0, 4, 3, -1, {-1, -1}, ""},
        {"manual bin, back side", 0, 0x80, 3 | 0xE0, 0, 0, {}, 0, 0, 5, 2, -1, {-1, -1}, ""},
        {"postcard without a name",
         0,
         0,
         4,
         0,
         0,
         {{kFormSize, "PS"}, {kPaperName, "OT"}},
         6,
         0,
         0,
         0,
         -1,
         {-1, -1},
         ""},
        {"printer paper",
         0,
         0,
         4,
         0,
         0,
         {{kFormSize, "OT"}, {kFormName, "Roll"}},
         9,
         0,
         0,
         0,
         -1,
         {-1, -1},
         "Roll"},
        {"older keys", 1, 0, 4, 0, 0, {{kOldSize, "B5"}, {kOldOrient, "LP"}}, 5, 1, 0, 0, -1, {-1, -1}, ""},
        {"older keys, none there: A4", 1, 0, 3, 0, 0, {}, 1, -1, 0, 0, -1, {-1, -1}, ""},
        {"older unknown size", 1, 0, 3, 0, 0, {{kOldSize, "ZZ"}}, 1, -1, 0, 0, -1, {-1, -1}, ""},
        {"line mode U", 0, 0, 4, 0, 0, {{kLineMode, "U"}}, 1, 0, 0, 0, 1, {-1, -1}, ""},
        {"line mode not read", 0, 0, 4, 0, 1, {{kLineMode, "U"}}, 1, 0, 0, 0, -1, {-1, -1}, ""},
        {"hundredths win",
         0,
         0,
         4,
         0,
         0,
         {{kX100, "2540"}, {kX10, "5"}, {kY10, "5"}},
         1,
         0,
         0,
         0,
         -1,
         {720, -1},
         ""},
        {"tenths", 0, 0, 4, 0, 0, {{kX10, "10"}, {kY10, "5"}}, 1, 0, 0, 0, -1, {720, 360}, ""},
        {"position not taken", 0, 0, 4, 4, 0, {{kX10, "10"}}, 1, 0, 0, 0, -1, {-1, -1}, ""},
    };
    for (const auto& c : cases) {
        std::string path = MakeScript("r.qiv", c.keys);
        FormConsts consts;
        consts.bytes[59] = c.byte59;
        consts.bytes[60] = c.byte60;
        consts.bytes[71] = c.byte71;
        consts.bytes[97] = c.byte97;
        CMngScript s;
        int lineMode = -1;
        CPoint position(-1, -1);
        ASSERT_EQ(1, s.GetScriptData(path.c_str(), c.fromOldKeys, consts.get(), lineMode, position))
            << c.what;
        EXPECT_EQ(c.psize, s.GetScriptPsize()) << c.what;
        EXPECT_EQ(c.orient, s.GetScriptOrient()) << c.what;
        EXPECT_EQ(c.hopper, s.GetScriptHopper()) << c.what;
        EXPECT_EQ(c.side, s.GetScriptPrintside()) << c.what;
        EXPECT_EQ(c.lineMode, lineMode) << c.what;
        EXPECT_EQ(c.position, position) << c.what;
        EXPECT_EQ(c.prtname, Text(s.GetScriptPrtname())) << c.what;
        EXPECT_EQ(1, s.CloseScriptFile(0)) << c.what;  // the read closed it already
    }
}

// A script that cannot be opened: the form's values and the path are taken,
// nothing else.
TEST(MngScript, UnopenableScript) {
    const std::string path = scripttest::PathOf("folder.qiv");
    std::filesystem::create_directories(path);  // a folder does not open as a script
    FormConsts consts;
    consts.bytes[60] = 21 | 0x40;
    CMngScript s;
    int lineMode = -1;
    CPoint position(-1, -1);
    EXPECT_EQ(0, s.GetScriptData(path.c_str(), 0, consts.get(), lineMode, position));
    EXPECT_EQ(5, s.GetScriptPsize());
    EXPECT_EQ(2, s.GetScriptHopper());
    EXPECT_EQ(path, Text(s.GetScriptFileName()));
    EXPECT_EQ(-1, s.GetScriptPkind());
    EXPECT_EQ(0, s.SetScriptData(1));
    EXPECT_EQ(0, s.SetScriptData(0));  // not open
    EXPECT_EQ(0, s.RenameScriptData("B", "A", 1));
    EXPECT_EQ(0, s.ResetScriptData());
}

// Fields exchanged between two items keep their script entries: the form
// manager renames through temporary names, inside one open script.
TEST(MngScript, RenamesItemNamedKeys) {
    const Key aRh{2, 0, "A"}, bRh{2, 0, "B"}, a{3, 0, "A"}, b{3, 0, "B"}, c{3, 0, "C"};
    std::string path = MakeScript("n.qiv", {{aRh, "RH-A"}, {a, "DATA-A"}, {b, "DATA-B"}, {c, "DATA-C"}});
    CMngScript s;
    s.SetScriptFileName(path.c_str());
    ASSERT_EQ(1, s.OpenScriptFile());
    EXPECT_EQ(1, s.RenameScriptData("B*", "A", 0));
    EXPECT_EQ(1, s.RenameScriptData("A*", "B", 0));
    EXPECT_EQ(1, s.RenameScriptData("B", "B*", 0));
    EXPECT_EQ(1, s.RenameScriptData("A", "A*", 0));
    EXPECT_EQ(1, s.CloseScriptFile(0));
    {
        Reader read(path);
        EXPECT_EQ("DATA-B", read.Value(a));
        EXPECT_EQ("DATA-A", read.Value(b));
        EXPECT_EQ("<absent>", read.Value(aRh));
        EXPECT_EQ("RH-A", read.Value(bRh));
        EXPECT_EQ("DATA-C", read.Value(c));
    }
    // Renaming onto an existing name replaces that key.
    EXPECT_EQ(1, s.RenameScriptData("C", "A", 1));
    Reader read(path);
    EXPECT_EQ("DATA-B", read.Value(c));
    EXPECT_EQ("<absent>", read.Value(a));
}

// A reset removes the input settings and the data part; a form created from
// records keeps its field sections; a script with nothing to remove is not
// written at all.
TEST(MngScript, ResetsTheDataPart) {
    const Key keep{0, 1}, paging{0, 9}, round{0, 8}, field{3, 0, "F1"}, rhField{2, 0, "H1"};
    for (int crtbyRec : {0, 1}) {
        std::string path = MakeScript("z.qiv", {{keep, "FORM1"},
                                                {paging, "PF"},
                                                {round, "UP"},
                                                {field, "X"},
                                                {rhField, "Y"},
                                                {{4, 0, "DETAIL"}, ""},
                                                {{7, 0, "SELECT"}, "a"}});
        CMngScript s;
        s.SetScriptFileName(path.c_str());
        s.SetCrtbyRec(crtbyRec);
        ASSERT_EQ(1, s.ResetScriptData());
        Reader read(path);
        EXPECT_EQ("FORM1", read.Value(keep));
        EXPECT_EQ("<absent>", read.Value(paging));
        EXPECT_EQ("<absent>", read.Value(round));
        EXPECT_EQ(crtbyRec == 1, read.HasSection(2));
        EXPECT_EQ(crtbyRec == 1, read.HasSection(3));
        EXPECT_FALSE(read.HasSection(4));
        EXPECT_FALSE(read.HasSection(7));
    }
    // Nothing to remove: a script that did not exist is not created.
    std::string missing = scripttest::PathOf("fresh.qiv");
    std::filesystem::remove(missing);
    CMngScript s;
    s.SetScriptFileName(missing.c_str());
    EXPECT_EQ(1, s.ResetScriptData());
    EXPECT_FALSE(std::filesystem::exists(missing));
}

// The undo copy carries the file, the handle and the settings, not the
// created-from-records flag.
TEST(MngScript, CopyScript) {
    std::string path = MakeScript("c.qiv", {});
    CMngScript source;
    source.SetScriptFileName(path.c_str());
    Settings s;
    s.psize = 9;
    s.orient = 1;
    s.hopper = 2;
    s.side = 1;
    s.pkind = 0;
    s.prtname = "P";
    s.preprt = 1;
    s.cmpct = 1;
    s.cmpctType = 2;
    s.Apply(source);
    source.SetCrtbyRec(1);
    ASSERT_EQ(1, source.OpenScriptFile());
    CMngScript copy;
    copy.CopyScript(&source);
    EXPECT_EQ(path, Text(copy.GetScriptFileName()));
    EXPECT_EQ(9, copy.GetScriptPsize());
    EXPECT_EQ(1, copy.GetScriptOrient());
    EXPECT_EQ(2, copy.GetScriptHopper());
    EXPECT_EQ(1, copy.GetScriptPrintside());
    EXPECT_EQ(0, copy.GetScriptPkind());
    EXPECT_EQ("P", Text(copy.GetScriptPrtname()));
    EXPECT_EQ(1, copy.GetScriptPreprt());
    EXPECT_EQ(1, copy.GetScriptCmpctPrt());
    EXPECT_EQ(2, copy.GetScriptCmpctType());
    EXPECT_EQ(0, copy.GetCrtbyRec());
    // The copy holds the same open script: writing through it works, and
    // closing it releases the one handle.
    EXPECT_EQ(1, copy.SetScriptData(0));
    EXPECT_EQ(1, copy.CloseScriptFile(0));
    EXPECT_EQ("OT", Reader(path).Value(kFormSize));
}

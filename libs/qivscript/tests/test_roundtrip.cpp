// A script written through the library reads back with the same keys, both
// through the library and by the engine's grammar (a small reader of that
// grammar below, written apart from the library on purpose).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "qivscript.h"
#include "scriptfiles.h"

using scripttest::PathOf;
using scripttest::ReadFile;
using scripttest::Value;
using scripttest::WriteFile;

namespace {

// The engine's reading of a script: comments from '#' outside quotes,
// sections matched as prefixes (the longer names first), environment
// keywords matched as prefixes of the line, other lines whole.
struct EngineView {
    std::map<std::string, std::string> environment;         // keyword -> value
    std::map<std::string, std::vector<std::string>> lines;  // section -> lines
    std::vector<std::string> ignored;                       // names of ignored sections
    std::string error;
};

// Takes the text line by line: cuts the comment, trims blanks, then either switches the current
// section or files the line under it. Reading goes on after an error, and a later error replaces
// an earlier one in the result.
EngineView ReadLikeEngine(const std::string& text) {
    // The first match wins, so "DATA FORMAT RH" has to stand before "DATA FORMAT". The other way
    // round, "[DATA FORMAT RH]" would match the short name, leave "RH]" over and be reported as a
    // bad section line.
    static const char* const kSections[] = {"ENVIRONMENT", "DATA FORMAT RH", "DATA FORMAT", "CONTROL",
                                            "PRINTER",     "DB CONNECT",     "SQL RH",      "SQL"};
    // No keyword here begins with another one, so unlike the sections their order does not matter.
    static const char* const kKeys[] = {"MEDDIR",    "MEDNAME",   "MEDSUF",   "ITEMTYPE", "DATAFILE",
                                        "FIELDTYPE", "DELIMITER", "ROUND",    "OVL",      "PAGING",
                                        "FORMTYPE",  "ZERODIV",   "SKIPBCD",  "BEFEXEC",  "AFTEXEC",
                                        "PAGEDIV",   "ERRMSG",    "CURRENCY", "WARNMSG",  "CONDITION"};
    EngineView view;
    std::string section;
    size_t start = 0;
    int number = 0;
    while (start < text.size()) {
        size_t nl = text.find('\n', start);
        // Without a final line end nl is npos; the huge count is then cut to the rest of the text,
        // so the last line is still read.
        std::string line = text.substr(start, nl - start);
        start = nl == std::string::npos ? text.size() : nl + 1;
        ++number;
        bool quoted = false;
        for (size_t i = 0; i < line.size(); ++i) {
            // Unsigned, because with a signed char the bytes from 0x80 up are negative and the
            // lead byte ranges below would not match.
            unsigned char b = line[i];
            // A Shift-JIS lead byte takes its trail byte along: 0x82 0xCD passes as one step, and
            // the second byte is not tested as a quote or '#'.
            if ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC)) {
                ++i;
            } else if (b == '"') {
                // The quote state starts afresh on each line. In "/forms/a#1" with its quotes the
                // '#' is kept; the one after the closing quote cuts the line.
                quoted = !quoted;
            } else if (b == '#' && !quoted) {
                line.resize(i);
                break;
            }
        }
        size_t first = line.find_first_not_of(" \t");
        // Blank and comment-only lines end here, which guarantees the code below a non-blank
        // character for line[0] and the trailing trim.
        if (first == std::string::npos) continue;
        line = line.substr(first);
        line.erase(line.find_last_not_of(" \t") + 1);
        if (line[0] == '[') {
            std::string rest = line.substr(line.find_first_not_of(' ', 1));
            // "?" stands for a section the engine does not know. Lines that follow it are dropped
            // until the next section line.
            section = "?";
            for (const char* name : kSections) {
                if (rest.compare(0, strlen(name), name) == 0) {
                    std::string tail = rest.substr(strlen(name));
                    tail.erase(0, tail.find_first_not_of(' '));
                    // After the name just blanks and the closing bracket may follow. The section
                    // is entered even after an error, so its lines are still collected.
                    if (tail != "]") view.error = "line " + std::to_string(number) + ": bad section line";
                    section = name;
                    break;
                }
            }
            if (section == "?") view.ignored.push_back(rest);
            continue;
        }
        // An empty name means no section line has been seen yet. The line is reported, and also
        // stored under the empty name further down.
        if (section.empty()) view.error = "line " + std::to_string(number) + ": text before a section";
        if (section == "ENVIRONMENT") {
            for (const char* key : kKeys) {
                // No blank is needed after the keyword: "MEDNAMEFORM9" gives FORM9 just as
                // "MEDNAME  FORM1" gives FORM1. Quotes stay part of the value, and a repeated
                // keyword overwrites the earlier value.
                if (line.compare(0, strlen(key), key) == 0) {
                    std::string value = line.substr(strlen(key));
                    value.erase(0, value.find_first_not_of(" \t"));
                    view.environment[key] = value;
                    break;
                }
            }
        } else if (section != "?") {
            view.lines[section].push_back(line);
        }
    }
    return view;
}

// What the designer does when it saves a form on a new script.
void SaveLikeDesigner(int h) {
    // A failed ASSERT leaves this helper but not the test that called it. Calls for sections 0 and
    // 1 alternate on purpose of the check: within each section the keys must come out in call
    // order.
    ASSERT_EQ(PrScriptSetKeyValue(h, 1, 9, nullptr, "F", 0), 0);    // paper kind
    ASSERT_EQ(PrScriptSetKeyValue(h, 1, 38, nullptr, "2E", 0), 0);  // compact printing
    ASSERT_EQ(PrScriptSetKeyValue(h, 0, 47, nullptr, "OT", 0), 0);  // paper size
    // Both texts land on one line, each in its own quotes, even though the flags are 0.
    ASSERT_EQ(PrScriptSetMAPINFO(h, 1, 14, nullptr, "OT", "\x82\xCD\x82\xAA\x82\xAB", 0), 0);
    // With 0x10000 the value is written in quotes; the paper size above, set with 0, is written
    // bare.
    ASSERT_EQ(PrScriptSetKeyValue(h, 0, 48, nullptr, "\x82\xCD\x82\xAA\x82\xAB", 0x10000), 0);
    // Here the key is given by its name, with 0 in place of a key number.
    ASSERT_EQ(PrScriptSetKeyValue(h, 1, 0, "LOGICALSIZE", "U", 0), 0);
    ASSERT_EQ(PrScriptSetKeyValue(h, 1, 21, nullptr, "Y", 0), 0);
    ASSERT_EQ(PrScriptSetKeyValue(h, 0, 46, nullptr, "LA", 0), 0);  // orientation
    ASSERT_EQ(PrScriptSetKeyValue(h, 0, 49, nullptr, "N", 0), 0);   // pre-print
}

TEST(ScriptRoundTrip, DesignerKeysReadBackThroughLibraryAndEngineGrammar) {
    std::string path = WriteFile("form.qiv",
                                 "# print script of the form\n"
                                 "[ENVIRONMENT]\n"
                                 "MEDNAME  FORM1\n"
                                 "MEDDIR \"/forms/a#1\"   # the form folder\n"
                                 "\n"
                                 "[DATA FORMAT]\n"
                                 "CODE 6\n"
                                 "TOTAL 10 SUM(CODE)\n"
                                 "\n"
                                 "[CONTROL]\n"
                                 "DETAIL\n");
    int h = PrScriptOpen(path.c_str(), 9);
    ASSERT_GT(h, 0);
    SaveLikeDesigner(h);
    ASSERT_EQ(PrScriptClose(h, 0x6000000), 0);

    // The old lines must survive byte for byte, including the double blank after MEDNAME and the
    // trailing comment. New keys go in before the blank line that ends their section, and the new
    // [PRINTER] section goes between [ENVIRONMENT] and [DATA FORMAT].
    EXPECT_EQ(ReadFile(path),
              "# print script of the form\n"
              "[ENVIRONMENT]\n"
              "MEDNAME  FORM1\n"
              "MEDDIR \"/forms/a#1\"   # the form folder\n"
              "FORMSIZE OT\n"
              "FORMNAME \"\x82\xCD\x82\xAA\x82\xAB\"\n"
              "ORIENT LA\n"
              "OVL N\n"
              "\n"
              "[PRINTER]\n"
              "PAPERKIND F\n"
              "COMPACT 2E\n"
              "PAPERNAME \"OT\" \"\x82\xCD\x82\xAA\x82\xAB\"\n"
              "LOGICALSIZE U\n"
              "USERPAPER Y\n"
              "\n"
              "[DATA FORMAT]\n"
              "CODE 6\n"
              "TOTAL 10 SUM(CODE)\n"
              "\n"
              "[CONTROL]\n"
              "DETAIL\n");

    // The engine opens it read-only and finds its own keys and sections.
    h = PrScriptOpen(path.c_str(), 0x108);
    ASSERT_GT(h, 0);
    EXPECT_EQ(Value(h, 0, 1), "FORM1");
    EXPECT_EQ(Value(h, 0, 2), "/forms/a#1");
    // Flags of 0 return the value as it stands in the file; the helper's default flags, used one
    // line above, take the quotes off.
    EXPECT_EQ(Value(h, 0, 2, nullptr, 0), "\"/forms/a#1\"");
    EXPECT_EQ(Value(h, 0, 48), "\x82\xCD\x82\xAA\x82\xAB");
    EXPECT_EQ(Value(h, 0, 46, nullptr, 10), "LA");
    EXPECT_EQ(Value(h, 1, 0, "LOGICALSIZE"), "U");
    char part1[4] = {}, part2[257] = {};
    EXPECT_EQ(PrScriptGetMAPINFO(h, 1, 14, nullptr, part1, 4, part2, 257, 11), 0);
    EXPECT_STREQ(part1, "OT");
    EXPECT_STREQ(part2, "\x82\xCD\x82\xAA\x82\xAB");
    // Setting a key on a script opened with 0x108 must fail with -1, and the reason is then read
    // from the same handle.
    EXPECT_EQ(PrScriptSetKeyValue(h, 0, 1, nullptr, "X", 0), -1);
    EXPECT_EQ(PrScriptGetLastError(h, 0, 0), QIVSCR_ERR_READONLY);
    EXPECT_EQ(PrScriptClose(h, 0x1000000), 0);

    EngineView view = ReadLikeEngine(ReadFile(path));
    EXPECT_EQ(view.error, "");
    EXPECT_EQ(view.environment["MEDNAME"], "FORM1");
    EXPECT_EQ(view.environment["MEDDIR"], "\"/forms/a#1\"");
    EXPECT_EQ(view.environment["OVL"], "N");
    // Looking up an absent key with [] would add it, so this count proves something only together
    // with the three matching values above.
    EXPECT_EQ(view.environment.size(), 3u);  // ORIENT, FORMSIZE and FORMNAME are none of the engine's
    EXPECT_EQ(view.lines["PRINTER"],
              (std::vector<std::string>{"PAPERKIND F", "COMPACT 2E",
                                        "PAPERNAME \"OT\" \"\x82\xCD\x82\xAA\x82\xAB\"", "LOGICALSIZE U",
                                        "USERPAPER Y"}));
    EXPECT_EQ(view.lines["DATA FORMAT"], (std::vector<std::string>{"CODE 6", "TOTAL 10 SUM(CODE)"}));
}

TEST(ScriptRoundTrip, NewSectionsTakeTheirPlaceAndPrintManagerSectionsAreIgnoredByTheEngine) {
    std::string path = PathOf("new.qiv");
    int h = PrScriptOpen(path.c_str(), 9);
    ASSERT_GT(h, 0);
    // Sections are created in the order 9, 3, 8, 0 but must be written as 0, 3, 8, 9. Keys behave
    // differently: key 11 is set before key 4 and stays before it.
    ASSERT_EQ(PrScriptSetKeyValue(h, 9, 2, nullptr, "@HOLD", 0), 0);
    ASSERT_EQ(PrScriptAddLastLine(h, 3, "ITEM1", 0), 0);
    // Key 0 without a name is a key of its own in this section and is written as PRTHOLD.
    ASSERT_EQ(PrScriptSetKeyValue(h, 8, 0, nullptr, "1", 0), 0);
    ASSERT_EQ(PrScriptSetKeyValue(h, 0, 11, nullptr, "1", 0), 0);
    ASSERT_EQ(PrScriptSetKeyValue(h, 0, 4, nullptr, "in put.dat", 0x10000), 0);
    ASSERT_EQ(PrScriptClose(h, 0x6000000), 0);

    EXPECT_EQ(ReadFile(path),
              "[ENVIRONMENT]\n"
              "OUTPRINT 1\n"
              "DATAFILE \"in put.dat\"\n"
              "\n"
              "[DATA FORMAT]\n"
              "ITEM1\n"
              "\n"
              "[JOB SWITCHES]\n"
              "PRTHOLD 1\n"
              "\n"
              "[JOB PRINT]\n"
              "SPOOL @HOLD\n");
    EngineView view = ReadLikeEngine(ReadFile(path));
    EXPECT_EQ(view.error, "");
    EXPECT_EQ(view.environment["DATAFILE"], "\"in put.dat\"");
    // The reader keeps the text after the opening bracket, so the closing bracket is part of each
    // ignored name.
    EXPECT_EQ(view.ignored, (std::vector<std::string>{"JOB SWITCHES]", "JOB PRINT]"}));
}

TEST(ScriptRoundTrip, DiscardedAndReadOnlyClosesLeaveTheFileAsItWas) {
    const std::string text = "[ENVIRONMENT]\r\nMEDNAME A\r\n";
    std::string path = WriteFile("keep.qiv", text);
    // None of these close flags may store the change. Each round opens the same file again, so the
    // text is compared after every kind of close.
    for (DWORD flags : {0u, 0x1000000u, 0x5000000u}) {
        int h = PrScriptOpen(path.c_str(), 8);
        ASSERT_GT(h, 0);
        ASSERT_EQ(PrScriptSetKeyValue(h, 0, 1, nullptr, "B", 0), 0);
        EXPECT_EQ(PrScriptClose(h, flags), 0);
        EXPECT_EQ(ReadFile(path), text) << flags;
    }
    // A written file keeps its line ends.
    int h = PrScriptOpen(path.c_str(), 8);
    // The existing key is changed in its place, while key 3 is new and is appended with the file's
    // own "\r\n".
    ASSERT_EQ(PrScriptSetKeyValue(h, 0, 1, nullptr, "B", 0), 0);
    ASSERT_EQ(PrScriptSetKeyValue(h, 0, 3, nullptr, "pmd", 0), 0);
    ASSERT_EQ(PrScriptClose(h, 0x6000000), 0);
    EXPECT_EQ(ReadFile(path), "[ENVIRONMENT]\r\nMEDNAME B\r\nMEDSUF pmd\r\n");
}

TEST(ScriptRoundTrip, WizardAndRenamesWorkOnItemNamedKeys) {
    std::string path = WriteFile("wiz.qiv",
                                 "[ENVIRONMENT]\nMEDNAME W\n\n"
                                 "[DATA FORMAT RH]\nHEAD 4\n\n"
                                 "[DATA FORMAT]\nOLD1 4\nOLD2\n\n"
                                 "[CONTROL]\nDETAIL\n");
    // The wizard replaces both item sections by its record items.
    int h = PrScriptOpen(path.c_str(), 8);
    ASSERT_EQ(PrScriptDeleteSection(h, 2), 0);
    ASSERT_EQ(PrScriptDeleteSection(h, 3), 0);
    ASSERT_EQ(PrScriptDeleteSection(h, 3), 0);  // absent is no error
    // The section is gone by now, so the first added line has to create it again, in its old place
    // before [CONTROL].
    for (const char* name : {"A", "B", "C"}) ASSERT_EQ(PrScriptAddLastLine(h, 3, name, 0), 0);
    ASSERT_EQ(PrScriptClose(h, 0x6000000), 0);
    EXPECT_EQ(ReadFile(path), "[ENVIRONMENT]\nMEDNAME W\n\n[DATA FORMAT]\nA\nB\nC\n\n[CONTROL]\nDETAIL\n");

    // The designer exchanges A and B in two rounds through temporary names.
    h = PrScriptOpen(path.c_str(), 9);
    // The lines go from A, B, C to B*, B, C, then B*, A*, C, then B, A*, C and last B, A, C.
    // Renaming A straight to B would be refused, as B still exists. The first pair is spelled out
    // to give the list its element type.
    for (auto [from, to] : {std::pair{"A", "B*"}, {"B", "A*"}, {"B*", "B"}, {"A*", "A"}}) {
        // The target name is cleared before each rename so that a leftover cannot block it. A
        // result of 1 means there was no such key.
        EXPECT_EQ(PrScriptDeleteKey(h, 2, 0, to), 1);
        EXPECT_EQ(PrScriptRenameKey(h, 2, from, to, 0), 1);  // nothing in section 2
        EXPECT_GE(PrScriptDeleteKey(h, 3, 0, to), 0);
        EXPECT_EQ(PrScriptRenameKey(h, 3, from, to, 0), 0);
    }
    // C is still there, so the rename must be refused and leave both lines as they were, which the
    // file text below confirms.
    EXPECT_EQ(PrScriptRenameKey(h, 3, "A", "C", 0), -1);
    EXPECT_EQ(PrScriptGetLastError(h, 0, 0), QIVSCR_ERR_EXISTS);
    ASSERT_EQ(PrScriptClose(h, 0x6000000), 0);
    EXPECT_EQ(ReadFile(path), "[ENVIRONMENT]\nMEDNAME W\n\n[DATA FORMAT]\nB\nA\nC\n\n[CONTROL]\nDETAIL\n");
}

TEST(ScriptRoundTrip, EngineKeywordsGluedToTheirValuesAreFound) {
    std::string path = WriteFile("glued.qiv", "[ENVIRONMENT]\nMEDNAMEFORM9\nOUTPRINT1\nOUTFAX 1\n");
    int h = PrScriptOpen(path.c_str(), 0x108);
    EXPECT_EQ(Value(h, 0, 1), "FORM9");
    // The glued form is accepted for MEDNAME but not here, so "OUTPRINT1" does not count as key
    // 11. "OUTFAX 1" is found because a blank ends its name.
    EXPECT_EQ(Value(h, 0, 11), "<absent>");  // OUTPRINT is not an engine keyword
    EXPECT_EQ(Value(h, 0, 13), "1");
    PrScriptClose(h, 0);
}

}  // namespace

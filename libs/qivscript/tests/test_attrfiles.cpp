// The files of a run besides the script: the flat printer information and
// stream files, attribute files built by copying sections, receiver lists,
// the installation settings, and writes that fail.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <string>

#include "plat/kernel.h"
#include "plat/registry.h"
#include "qivscript.h"
#include "scriptfiles.h"

using scripttest::PathOf;
using scripttest::ReadFile;
using scripttest::Value;
using scripttest::WriteFile;

namespace {

// Runs the library through its public calls on real files and then compares the bytes on disk. A
// typical test writes its inputs, opens them, edits or copies entries in memory and closes the
// target with 0x6000000, which is the step that writes and that reports a failed write. Errors of
// a failed open or such a close are asked for under handle -1, other errors under the handle of
// the call. Flat files opened with 0x408 are addressed as section 1, files opened with 8 by their
// section numbers. The settings test also changes the registry and the environment, so the order
// of its steps matters.
TEST(AttributeFiles, PrinterFileIsFlatAndNumberedLikeThePrinterSection) {
    // As the engine writes it: the script's printer lines, then its own.
    std::string printer = WriteFile("QIV1.tmp",
                                    "PRTDRV \"Office Printer\"\n"
                                    "PAPERKIND C\n"
                                    "COMPACT 4H\n"
                                    "MAPFONT \"A\" \"B\"\n"
                                    "MAPFONT \"C\" \"D\"\n"
                                    "CONTSPOOL LV1\n"
                                    "MEDDIR  /tmp/work\n"
                                    "OVLPDIR  /forms\n");
    std::string caller =
        WriteFile("caller.env", "COPIES 3\nPAPERKIND F\nMAPFONT \"C\" \"E\"\nPRTDRV \"Other\"\n");
    // The target must exist before it is opened, even if empty, because these flags do not create
    // a missing file.
    std::string stream = WriteFile("QIV1.tmp0", "");

    int hp = PrScriptOpen(printer.c_str(), 0x408);
    int hc = PrScriptOpen(caller.c_str(), 0x408);
    int hs = PrScriptOpen(stream.c_str(), 0x408);
    ASSERT_GT(hp, 0);
    ASSERT_GT(hc, 0);
    ASSERT_GT(hs, 0);
    // The quotes around the stored value are not part of what is read back.
    EXPECT_EQ(Value(hp, 1, 1), "Office Printer");
    EXPECT_EQ(Value(hp, 1, 38, nullptr, 3), "4H");
    EXPECT_EQ(PrScriptIsSectionExist(hp, 1), 1);

    // Printer section, then the caller's stream file: the caller's keys win,
    // map entries of other names stay.
    ASSERT_EQ(PrScriptAddSectionData(hs, 1, 0, hp, 1, 0), 0);
    // Order decides the result: what is added last wins. PAPERKIND C becomes F and the MAPFONT
    // entry for "C" goes from "D" to "E", each on its old line, while COPIES, new to the target,
    // goes to the end.
    ASSERT_EQ(PrScriptAddSectionData(hs, 1, 0, hc, 1, 0), 0);
    // The folders come from the printer file again.
    ASSERT_GE(PrScriptDeleteKey(hs, 1, 24, nullptr), 0);
    // With the old line deleted first, the copy lands at the end, behind COPIES. It is written
    // anew, so the bare /tmp/work comes out in quotes, as does the other value passed with 0x10000
    // in the next test.
    ASSERT_EQ(PrScriptCopyKeyValue(hs, 1, 24, nullptr, 0x10000, hp, 1, 24, nullptr, 11), 0);
    // The printer file has no key 28. The copy fails without adding a line, and the error is kept
    // on the target handle, not on the source.
    EXPECT_EQ(PrScriptCopyKeyValue(hs, 1, 28, nullptr, 0x10000, hp, 1, 28, nullptr, 11), -1);
    EXPECT_EQ(PrScriptGetLastError(hs, 0, 0), QIVSCR_ERR_ABSENT);
    ASSERT_EQ(PrScriptSetKeyValue(hs, 1, 42, nullptr, "1", 0), 0);
    EXPECT_EQ(PrScriptClose(hp, 0x1000000), 0);
    EXPECT_EQ(PrScriptClose(hc, 0x1000000), 0);
    ASSERT_EQ(PrScriptClose(hs, 0x6000000), 0);
    // Lines copied as section data keep their spacing, as the two blanks after OVLPDIR show; only
    // MEDDIR was rebuilt.
    EXPECT_EQ(ReadFile(stream),
              "PRTDRV \"Other\"\n"
              "PAPERKIND F\n"
              "COMPACT 4H\n"
              "MAPFONT \"A\" \"B\"\n"
              "MAPFONT \"C\" \"E\"\n"
              "CONTSPOOL LV1\n"
              "OVLPDIR  /forms\n"
              "COPIES 3\n"
              "MEDDIR \"/tmp/work\"\n"
              "ATTRFILE 1\n");
}

TEST(AttributeFiles, JobAndFaxSectionsFromTheScript) {
    std::string script = WriteFile("run.qiv",
                                   "[ENVIRONMENT]\nMEDNAME R\nJOBUSER owner1\n"
                                   "[JOB SWITCHES]\nPRTHOLD 1\nPRTHOLDMODE @HOLD_SV\n"
                                   "[JOB PRINT]\nTITLE old\nJOBOPT9 a\nJOBOPT10 b\n"
                                   "[STORAGE FAX]\nRECEIVER0007 0311\nSENDER me\nRECEIVER0002 0322\n");
    std::string job = WriteFile("QIV1.tmp1", "");
    int hs = PrScriptOpen(script.c_str(), 8);
    int hj = PrScriptOpen(job.c_str(), 8);
    ASSERT_EQ(PrScriptIsSectionExist(hj, 9), 0);
    // Empty data is enough to create the section: the existence check goes from 0 to 1.
    ASSERT_EQ(PrScriptSetSectionData(hj, 9, "", 0), 0);
    ASSERT_EQ(PrScriptIsSectionExist(hj, 9), 1);
    ASSERT_EQ(PrScriptAddSectionData(hj, 9, 0, hs, 9, 0), 0);
    // Section 13 of the script, [STORAGE FAX], becomes section 15 of the job file, [FAX]; source
    // and target numbers need not match.
    ASSERT_EQ(PrScriptAddSectionData(hj, 15, 0, hs, 13, 0), 0);
    // The call still succeeds, and the expected text has an empty [STORAGE]. It stands before
    // [FAX] although it was added later, in the order of the numbers 9, 10, 15.
    ASSERT_EQ(PrScriptAddSectionData(hj, 10, 0, hs, 10, 0), 0);  // absent source: nothing to add
    ASSERT_EQ(PrScriptSetKeyValue(hj, 9, 0, nullptr, "Monthly report", 0x10000), 0);
    // The target number picks the name and the source only gives the value, so JOBUSER owner1
    // arrives as OWNER owner1.
    ASSERT_EQ(PrScriptCopyKeyValue(hj, 9, 1, nullptr, 0, hs, 0, 0, nullptr, 11), 0);
    // The job option 9 goes after option 10.
    char value[64];
    // The value has to be read before the delete; setting it again then appends the line, since
    // the key no longer has a place.
    ASSERT_EQ(PrScriptGetKeyValue(hj, 9, 9, nullptr, value, sizeof value, 0), 1);
    ASSERT_EQ(PrScriptDeleteKey(hj, 9, 9, nullptr), 0);
    ASSERT_EQ(PrScriptSetKeyValue(hj, 9, 9, nullptr, value, 0), 0);
    // Receivers are renumbered in line order, not by their old numbers: 0007 becomes 0001 and 0002
    // stays 0002, with SENDER left between them. RCVCOUNT 2 is the count at this moment;
    // RECEIVER0003, set afterwards, does not raise it.
    ASSERT_EQ(PrScriptResetRECEIVERCount(hj, 15), 0);
    ASSERT_EQ(PrScriptSetKeyValue(hj, 15, 0, "RECEIVER0003", "0333", 0x10000000), 0);
    // 23 + 11 + 13 + 10 bytes for the lines with their line ends, plus 1 for the blank line; the
    // header is not counted.
    EXPECT_EQ(PrScriptGetSectionDataSize(hj, 9), 58);  // four lines and the blank line after them
    EXPECT_EQ(PrScriptGetSectionDataSize(hj, 16), -1);
    EXPECT_EQ(PrScriptClose(hs, 0x1000000), 0);
    ASSERT_EQ(PrScriptClose(hj, 0x6000000), 0);
    EXPECT_EQ(ReadFile(job),
              "[JOB PRINT]\n"
              "TITLE \"Monthly report\"\n"
              "JOBOPT10 b\n"
              "OWNER owner1\n"
              "JOBOPT9 a\n"
              "\n"
              "[STORAGE]\n"
              "\n"
              "[FAX]\n"
              "RECEIVER0001 0311\n"
              "SENDER me\n"
              "RECEIVER0002 0322\n"
              "RCVCOUNT 2\n"
              "RECEIVER0003 0333\n");
}

TEST(AttributeFiles, ReceiverListsAreWalkedLineByLine) {
    std::string list = WriteFile("fax.lst", "# receivers\n0311\n\n  0322  \n0333 # last\n");
    int h = PrScriptOpen(list.c_str(), 0x800);
    ASSERT_GT(h, 0);
    std::vector<std::string> lines;
    int end = 0;
    // The fourth line loses its outer blanks and the last its trailing comment, while the comment
    // line and the blank line are passed over. Each line is copied into a string before the next
    // call.
    for (const char* line = PrScriptGetLineAddr(h, 7, 0, 0, &end); !end;
         line = PrScriptGetLineAddr(h, 7, 1, 0, &end)) {
        lines.push_back(line);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"0311", "0322", "0333"}));
    EXPECT_STREQ(PrScriptGetLineAddr(h, 7, 1, 0, &end), "");  // stays at the end
    EXPECT_EQ(end, 1);
    EXPECT_EQ(PrScriptIsKeyExist(h, 7, 1, nullptr), -1);  // a list has no key numbers
    PrScriptClose(h, 0);

    std::string empty = WriteFile("empty.lst", "");
    h = PrScriptOpen(empty.c_str(), 0x800);
    // With nothing to walk, the very first call sets end and gives an empty string, not null, so a
    // loop like the one above runs zero times.
    EXPECT_STREQ(PrScriptGetLineAddr(h, 7, 0, 0, &end), "");
    EXPECT_EQ(end, 1);
    PrScriptClose(h, 0);
}

TEST(AttributeFiles, InstallationSettingsComeFromTheInstallFolder) {
    // Has to run before the registry value is created below, or the open would find a folder.
    EXPECT_EQ(PrScriptOpen(nullptr, 0x208), -1);  // no installation folder registered yet
    EXPECT_EQ(PrScriptGetLastError(-1, 0, 0), QIVSCR_ERR_NOTFOUND);

    std::string folder = PathOf("install");
    mkdir(folder.c_str(), 0755);
    WriteFile("install/config.qiv",
              "# installation settings\n"
              "RESOURCEDIR \"/srv/forms/\"\n"
              "ERRMSG N\n"
              "MEDSUF pmd\n");
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvex\\QIV2000", 0, nullptr, 0, KEY_WRITE,
                              nullptr, &key, nullptr),
              ERROR_SUCCESS);
    // The size includes the terminating zero. The folder is stored without a separator at its end,
    // so SettingsFilePath has to add one.
    ASSERT_EQ(RegSetValueExA(key, "InstallPath", 0, REG_SZ, reinterpret_cast<const BYTE*>(folder.c_str()),
                             static_cast<DWORD>(folder.size() + 1)),
              ERROR_SUCCESS);
    RegCloseKey(key);

    // 520 is 0x208, the same flags as in the failed open above.
    int h = PrScriptOpen(nullptr, 520);
    ASSERT_GT(h, 0);
    // The control asks in section 0, the designer in section 30: one section.
    EXPECT_EQ(PrScriptIsKeyExist(h, 0, 30, nullptr), 1);
    EXPECT_EQ(Value(h, 0, 30), "/srv/forms/");
    EXPECT_EQ(Value(h, 30, 0, "RESOURCEDIR"), "/srv/forms/");
    EXPECT_EQ(Value(h, 0, 27), "N");
    EXPECT_EQ(Value(h, 0, 1), "<absent>");
    // A settings line keeps within the settings reader's limit.
    EXPECT_EQ(PrScriptSetKeyValue(h, 0, 33, nullptr, std::string(250, 'x').c_str(), 0), -1);
    EXPECT_EQ(PrScriptGetLastError(h, 0, 0), QIVSCR_ERR_TOOLONG);
    EXPECT_EQ(PrScriptClose(h, 0), 0);

    // The default installation's resource folder (QIV_RESOURCEDIR) answers
    // where the settings name none, and is never written into them.
    setenv("QIV_RESOURCEDIR", "/home/u/forms/", 1);
    h = PrScriptOpen(nullptr, 520);
    // The variable is set, yet the line in the file wins.
    EXPECT_EQ(Value(h, 0, 30), "/srv/forms/");
    PrScriptClose(h, 0);
    const std::string without = "ERRMSG N\n";
    WriteFile("install/config.qiv", without);
    h = PrScriptOpen(nullptr, 520);
    // The key counts as present although the file now holds only ERRMSG; the answer comes from the
    // variable.
    EXPECT_EQ(PrScriptIsKeyExist(h, 30, 0, "RESOURCEDIR"), 1);
    EXPECT_EQ(Value(h, 30, 0, "RESOURCEDIR"), "/home/u/forms/");
    EXPECT_EQ(Value(h, 0, 30), "/home/u/forms/");
    // A real change goes in first, so that the close has something to write and a leaked
    // RESOURCEDIR would show in the file.
    EXPECT_EQ(PrScriptSetKeyValue(h, 0, 1, nullptr, "X", 0), 0);
    EXPECT_EQ(PrScriptClose(h, 0x6000000), 0);
    EXPECT_EQ(ReadFile(PathOf("install/config.qiv")).find("RESOURCEDIR"), std::string::npos);
    unsetenv("QIV_RESOURCEDIR");
    h = PrScriptOpen(nullptr, 520);
    // With the variable gone the key is absent again, so the write above did not store it.
    EXPECT_EQ(PrScriptIsKeyExist(h, 30, 0, "RESOURCEDIR"), 0);
    PrScriptClose(h, 0);
}

TEST(AttributeFiles, AFailedWriteLeavesTheOldFile) {
    const std::string text = "[ENVIRONMENT]\nMEDNAME OLD\n";
    std::string path = WriteFile("locked.qiv", text);
    int h = PrScriptOpen(path.c_str(), 8);
    ASSERT_EQ(PrScriptSetKeyValue(h, 0, 1, nullptr, "NEW", 0), 0);
    // Done after the open and the edit, so that only the write at the close can fail.
    chmod(path.c_str(), 0444);  // a read-only file is not replaced
    EXPECT_EQ(PrScriptClose(h, 0x6000000), -1);
    EXPECT_EQ(PrScriptGetLastError(-1, 0, 0), QIVSCR_ERR_ACCESS);
    EXPECT_EQ(ReadFile(path), text);
    chmod(path.c_str(), 0644);

    std::string gone = PathOf("no-such-folder/new.qiv");
    // With flag 9 a missing file still gives a handle, even in a missing folder; the path is not
    // needed until the close writes.
    h = PrScriptOpen(gone.c_str(), 9);
    ASSERT_GT(h, 0);
    ASSERT_EQ(PrScriptSetKeyValue(h, 0, 1, nullptr, "X", 0), 0);
    EXPECT_EQ(PrScriptClose(h, 0x6000000), -1);
    EXPECT_EQ(PrScriptGetLastError(-1, 0, 0), QIVSCR_ERR_NOTFOUND);
}

TEST(AttributeFiles, AFileHeldWithoutSharingIsNeitherReadNorReplaced) {
    const std::string text = "[ENVIRONMENT]\nMEDNAME HELD\n";
    std::string path = WriteFile("held.qiv", text);
    int h = PrScriptOpen(path.c_str(), 8);
    ASSERT_GT(h, 0);
    ASSERT_EQ(PrScriptSetKeyValue(h, 0, 1, nullptr, "NEW", 0), 0);

    // Succeeds with a share mode of 0 while h is open, because the library reads the file whole
    // and keeps no system handle on it.
    HANDLE other = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(other, INVALID_HANDLE_VALUE);
    EXPECT_EQ(PrScriptOpen(path.c_str(), 0x108), -1);
    EXPECT_EQ(PrScriptGetLastError(-1, 0, 0), QIVSCR_ERR_SHARING);
    // The edit was made before the file was held, so this failure comes from the replacing alone.
    EXPECT_EQ(PrScriptClose(h, 0x6000000), -1);
    EXPECT_EQ(PrScriptGetLastError(-1, 0, 0), QIVSCR_ERR_SHARING);
    CloseHandle(other);
    EXPECT_EQ(ReadFile(path), text);
}

TEST(AttributeFiles, HandlesRunOutAndComeBack) {
    std::string path = WriteFile("many.qiv", "[ENVIRONMENT]\n");
    std::vector<int> handles;
    for (int h; (h = PrScriptOpen(path.c_str(), 0x108)) > 0;) handles.push_back(h);
    // When the tests share a process, this count also needs every earlier test to have given its
    // handles back, including those whose write failed.
    EXPECT_EQ(handles.size(), 512u);
    EXPECT_EQ(PrScriptGetLastError(-1, 0, 0), QIVSCR_ERR_HANDLES);
    for (int h : handles) ASSERT_EQ(PrScriptClose(h, 0), 0);
    EXPECT_EQ(PrScriptCleanup(), 0);
    int h = PrScriptOpen(path.c_str(), 0x108);
    // After the cleanup numbering starts again at 1.
    EXPECT_EQ(h, 1);
    PrScriptClose(h, 0);
}

}  // namespace

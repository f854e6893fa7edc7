// The control's properties: defaults, access by name and id, the property bag.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "plat/kernel.h"
#include "propbag.h"
#include "qivctrlx.h"
#include "testenv.h"

namespace {

// Checks the eight listed exceptions by name, then walks the whole table to show that every other
// property starts empty or zero. A property added with another default must join the list.
TEST(CtrlProps, NewControlDefaults)
{
    CQivCtrlProps p;
    struct Case {
        const char* name;
        const char* value;
    };
    const Case nonZero[] = {
        {"GrpDelimit", "|"}, {"DataCode", "1"}, {"NotesPort", "80"}, {"CrewlanePort", "80"},
        {"Cache", "1"}, {"Message", "1"}, {"DspBtnSelectPrinter", "1"}, {"DspSelectPrinter", "1"},
    };
    for (const Case& c : nonZero) {
        CString v;
        ASSERT_TRUE(p.Get(c.name, v)) << c.name;
        EXPECT_EQ(v.str(), c.value) << c.name;
    }
    const QivPropDef* t = qivprop::Table();
    int others = 0;
    for (int i = 0; i < qivprop::kCount; ++i) {
        bool listed = false;
        // This compares the exact spelling, so a listed name that differs from the table in case
        // would leave its row among the others and make the count below too large.
        for (const Case& c : nonZero)
            listed = listed || std::string(c.name) == t[i].name;
        if (listed)
            continue;
        ++others;
        EXPECT_TRUE(t[i].type == QivPropType::Text ? p.Text(i).GetLength() == 0 : p.Number(i) == 0)
            << t[i].name;
    }
    EXPECT_EQ(others, qivprop::kCount - 8);
    // Reading a property, by name or by index, must not mark the set as changed.
    EXPECT_FALSE(p.IsModified());
}

// Each row must be found at its own address. If two rows shared an id or a name, the lookup could
// return just one of them and the other row would fail.
TEST(CtrlProps, TableIdsAndNamesAreUnique)
{
    const QivPropDef* t = qivprop::Table();
    for (int i = 0; i < qivprop::kCount; ++i) {
        EXPECT_EQ(qivprop::Find(t[i].dispid), &t[i]) << t[i].name;
        EXPECT_EQ(qivprop::Find(t[i].name), &t[i]) << t[i].name;
    }
    // A property can be stored in the bag under another spelling than its own name. The next line
    // shows that the lookup by name ignores case.
    EXPECT_STREQ(qivprop::Find("CtrlMode")->bagName, "ctrlmode");
    EXPECT_EQ(qivprop::Find("printername")->dispid, 1);
}

TEST(CtrlProps, SetByNameAndIdWithTypes)
{
    struct Case {
        const char* name;
        long dispid;
        const char* in;
        bool ok;
        const char* out;
    };
    // The last column is the value read back afterwards, which for a refused input is the default:
    // 0 for most, 1 for DataCode. 40000 is more than the 32767 a short holds, "12x" has a
    // character left over, and any non-zero number given to Collate is stored as 1.
    const Case cases[] = {
        {"ScriptFile", 4, "sample.psf", true, "sample.psf"},
        {"CopyNumber", 5, "3", true, "3"},
        {"CopyNumber", 5, "40000", false, "0"},   // beyond a short
        {"StartPage", 6, "-2", true, "-2"},
        {"EndPage", 7, "12x", false, "0"},
        {"Collate", 30, "TRUE", true, "1"},
        {"Collate", 30, "7", true, "1"},
        {"DataCode", 141, "", false, "1"},
    };
    for (const Case& c : cases) {
        for (bool byId : {false, true}) {
            // A new object for each try, so a refused input can be seen to leave both the default
            // value and the modified flag untouched.
            CQivCtrlProps p;
            bool ok = byId ? p.Set(c.dispid, c.in) : p.Set(c.name, c.in);
            EXPECT_EQ(ok, c.ok) << c.name << " " << c.in;
            EXPECT_EQ(p.IsModified(), c.ok) << c.name;
            CString v;
            ASSERT_TRUE(byId ? p.Get(c.dispid, v) : p.Get(c.name, v));
            EXPECT_EQ(v.str(), c.out) << c.name << " " << c.in;
        }
    }
    CQivCtrlProps p;
    EXPECT_FALSE(p.Set("NoSuchProperty", "1"));
    p.SetCopyNumber(2);
    p.SetPrinterName("PDF");
    EXPECT_EQ(p.GetCopyNumber(), 2);
    EXPECT_EQ(p.GetPrinterName().str(), "PDF");
}

// Properties that put the bag to the test: a text that needs escapes, a negative number, values
// inside and after the 1.1 block, and four passwords. Each password contains "secret", so one
// search of the bag finds whether any of them was written.
CQivCtrlProps Filled()
{
    CQivCtrlProps p;
    p.SetPrinterName("PDF");
    p.SetReplaceString(CString("a%b\r\nc\x95\x5C", 9));  // escapes and a Shift-JIS trail '\'
    p.SetCopyNumber(-3);
    p.SetKeepDir("/keep");
    p.SetCtrlMode(7);
    p.SetPdfEmbedFont(TRUE);
    p.SetDataCode(2);
    p.SetDBPassword("db-secret");
    p.SetCrewlanePassword("send-secret");
    p.SetPdfPwd("open-secret");
    p.SetPdfSecupwd("perm-secret");
    return p;
}

TEST(CtrlBag, RoundTripAndPasswordsOnlyWhenAsked)
{
    CQivCtrlProps src = Filled();
    for (bool withPasswords : {false, true}) {
        std::string bag = qivbag::Write(src, withPasswords);
        EXPECT_EQ(bag.find("secret") != std::string::npos, withPasswords);
        // The line breaks on both sides make sure that the whole line matches and not the end of a
        // longer name or value.
        EXPECT_NE(bag.find("\nctrlmode=7\n"), std::string::npos);
        CQivCtrlProps back;
        ASSERT_TRUE(qivbag::Read(bag, back));
        for (int i = 0; i < qivprop::kCount; ++i) {
            // A password left out of the bag must read back as the default of a new object.
            // Everything else must equal the source in both its text and its number.
            bool lost = qivprop::IsPassword(i) && !withPasswords;
            CQivCtrlProps fresh;
            const CQivCtrlProps& want = lost ? fresh : src;
            EXPECT_EQ(back.Text(i), want.Text(i)) << qivprop::Table()[i].name;
            EXPECT_EQ(back.Number(i), want.Number(i)) << qivprop::Table()[i].name;
        }
        // Writing what was read must give the same bytes, which covers the order of the lines and
        // the escapes as well.
        EXPECT_EQ(qivbag::Write(back, withPasswords), bag);
    }
}

// A saved bag that holds a password is its owner's alone; one without keeps
// the usual mode.
TEST(CtrlBag, ASavedBagWithPasswordsIsPrivate) {
    const std::string native = qivtest::PrivateRoot() + "/ctrl.bag";
    const std::string path = plat::FromNativePath(native);
    struct Case {
        bool withPasswords;
        bool filled;
        mode_t mode;
    };
    // The process's mask can be read only by setting it, so it is set and put straight back. With
    // a mask of 022 the usual mode is 0666 & ~022 = 0644.
    const mode_t mask = umask(022);
    umask(mask);
    const mode_t plain = 0666 & ~mask;
    // The third case asks for passwords when none is set: the mode follows what the bag holds, not
    // the flag alone.
    for (const Case& c : {Case{true, true, 0600}, Case{false, true, plain}, Case{true, false, plain}}) {
        // Removes the file of the round before, so the mode checked is that of a newly made one.
        std::remove(native.c_str());
        ASSERT_TRUE(qivbag::WriteFile(path.c_str(), c.filled ? Filled() : CQivCtrlProps(), c.withPasswords));
        struct stat st {};
        ASSERT_EQ(stat(native.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, c.mode) << c.withPasswords << c.filled;
    }
    // A bag with passwords saved over a readable one is private too.
    chmod(native.c_str(), 0644);
    ASSERT_TRUE(qivbag::WriteFile(path.c_str(), Filled(), true));
    struct stat st {};
    ASSERT_EQ(stat(native.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// A connection string keeps its password only in a bag with passwords,
// which is then private; without them the password's value is left out.
TEST(CtrlBag, AConnectionStringsPasswordIsASecret) {
    const std::string native = qivtest::PrivateRoot() + "/dsn.bag";
    const std::string path = plat::FromNativePath(native);
    CQivCtrlProps p;
    // The blanks around the equals sign and the entry after the password are deliberate input: the
    // key must be recognised with them, and the rest of the string must come through unchanged.
    p.SetDBName("DSN=x; PWD = SecretK1;UID=ann");
    // Fixes the mask so that the usual mode is 0644 whatever the tests were started with. The old
    // mask is put back at the end.
    const mode_t mask = umask(022);
    for (bool withPasswords : {false, true}) {
        std::remove(native.c_str());
        ASSERT_TRUE(qivbag::WriteFile(path.c_str(), p, withPasswords));
        std::ifstream in(native, std::ios::binary);
        const std::string bag((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bag.find("SecretK1") != std::string::npos, withPasswords) << bag;
        if (!withPasswords) {
            // Just the value is gone. The key, the blanks and the user's entry behind it stay, so
            // the string keeps its form.
            EXPECT_NE(bag.find("\nDBName=DSN=x; PWD = ;UID=ann\n"), std::string::npos) << bag;
        }
        struct stat st {};
        ASSERT_EQ(stat(native.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, withPasswords ? 0600u : 0644u) << withPasswords;
    }
    umask(mask);
}

// A symbolic link planted at the bag's path is replaced by the bag; the
// file it pointed to stays as it was.
TEST(CtrlBag, ALinkAtTheBagsPathIsReplacedNotFollowed) {
    const std::string root = qivtest::PrivateRoot();
    const std::string victim = root + "/victim.txt", native = root + "/linked.bag";
    std::ofstream(victim, std::ios::binary) << "keep\n";
    chmod(victim.c_str(), 0644);
    // symlink fails if anything exists at the path, so a file from an earlier run is removed
    // first.
    std::remove(native.c_str());
    ASSERT_EQ(symlink(victim.c_str(), native.c_str()), 0);
    ASSERT_TRUE(qivbag::WriteFile(plat::FromNativePath(native).c_str(), Filled(), true));
    std::ifstream in(victim, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), "keep\n");
    struct stat st {};
    // lstat looks at the path itself. stat would follow a link and report the target, so it could
    // not tell whether the link had been replaced.
    ASSERT_EQ(lstat(native.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(stat(victim.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

// A bag of an older version keeps the 1.1 block at its defaults but still
// reads the properties before and after it.
TEST(CtrlBag, OlderVersionLeavesItsBlockAtDefaults)
{
    std::string bag = qivbag::Write(Filled(), false);
    // The first "1.1\n" is the one in the header, as that is the first line. Just the version
    // changes; the lines of the newer block stay in the bag, and the reader has to pass over them.
    bag.replace(bag.find("1.1\n"), 4, "1.0\n");
    CQivCtrlProps p;
    // Turned off beforehand so that TRUE afterwards proves that Read resets the block to its
    // defaults and does not merely leave it alone.
    p.SetCache(FALSE);
    ASSERT_TRUE(qivbag::Read(bag, p));
    EXPECT_EQ(p.GetPrinterName().str(), "PDF");
    EXPECT_EQ(p.GetCopyNumber(), -3);
    EXPECT_EQ(p.GetKeepDir().GetLength(), 0);
    EXPECT_EQ(p.GetCtrlMode(), 0);
    EXPECT_EQ(p.GetCache(), TRUE);
    EXPECT_EQ(p.GetPdfEmbedFont(), TRUE);
    EXPECT_EQ(p.GetDataCode(), 2);
}

// Reading is all or nothing. In the bag with the repeated name the first line is good by itself,
// yet its "a" must not replace "kept", so values may be taken over only after the whole bag has
// passed.
TEST(CtrlBag, DamagedBagsLeaveThePropertiesAlone)
{
    const std::string head = "QIVCTRLX-BAG 1.1\n";
    // The damage covers the header, the line form, numbers (70000 is beyond a short), escapes with
    // too few or wrong digits, a bare control character, a repeated name and a value one byte over
    // the limit.
    const std::string bad[] = {
        "",
        "QIVCTRLX-BAG 2.0\n",
        "OTHER 1.1\n",
        head + "PrinterName=x",          // no final newline
        head + "PrinterName\n",
        head + "CopyNumber=abc\n",
        head + "CopyNumber=70000\n",
        head + "PrinterName=a%4\n",
        head + "PrinterName=a%zz\n",
        head + "PrinterName=a\tb\n",
        head + "PrinterName=a\nPrinterName=b\n",
        head + "PrinterName=" + std::string(qivbag::kMaxValueBytes + 1, 'x') + "\n",
    };
    for (const std::string& b : bad) {
        CQivCtrlProps p;
        p.SetPrinterName("kept");
        EXPECT_FALSE(qivbag::Read(b, p)) << b.substr(0, 60);
        EXPECT_EQ(p.GetPrinterName().str(), "kept");
    }
    CQivCtrlProps p;
    // A well-formed line with an unknown name is skipped, not refused, and lines may end in CR LF.
    EXPECT_TRUE(qivbag::Read(head + "FutureProperty=1\r\nPrinterName=x\r\n", p));
    EXPECT_EQ(p.GetPrinterName().str(), "x");
}

// Invoke's own result tells whether the method was found and its arguments fit. The value the
// method returns goes to r, which is not checked here. The control has no window, and the lookup
// must work without one.
TEST(CtrlMethods, ByNameAndId)
{
    CLumadriveCtrl ctrl;
    long r = 0;
    EXPECT_TRUE(ctrl.Invoke("pagecount", {}, &r));
    EXPECT_TRUE(ctrl.Invoke(127, {}, &r));
    EXPECT_TRUE(ctrl.Invoke(-552, {}, &r));
    EXPECT_FALSE(ctrl.Invoke("DataWrite", {}, &r));  // one argument
    EXPECT_FALSE(ctrl.Invoke("NoSuchMethod", {}, &r));
    EXPECT_FALSE(ctrl.Invoke(126, {}, &r));
}

} // namespace

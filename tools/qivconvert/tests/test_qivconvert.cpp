// The converter on forms saved by the form model's saver: its options, the
// entries it writes for card, summary, fixed and CSV forms, what it keeps,
// its checks and its failures.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "managemeditm.h"
#include "meditem.h"
#include "plat/kernel.h"
#include "plat/msgseam.h"
#include "plat/registry.h"
#include "plat/sjis.h"
#include "qivconvert.h"
#include "savedforms.h"
#include "testenv.h"

namespace fs = std::filesystem;
using namespace qivconvert;

namespace {

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The lines of one section of a script text, without the section line.
std::vector<std::string> Section(const std::string& text, const std::string& name) {
    std::vector<std::string> lines;
    bool in = false;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line[0] == '[')
            in = line == "[" + name + "]";
        else if (in && !line.empty())
            lines.push_back(line);
    }
    return lines;
}

using Lines = std::vector<std::string>;

class Convert : public ::testing::Test {
protected:
    void SetUp() override {
        plat::msgseam::SetMode(plat::msgseam::Mode::Record);
        plat::msgseam::Clear();
        m_dir = qivtest::PrivateRoot() + "/convert_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        InstallFolder();
    }

    // The engine's parser completes a script from the installation's
    // configuration: an installation folder with an empty one.
    void InstallFolder() {
        const std::string folder = qivtest::PrivateRoot() + "/install";
        fs::create_directories(folder);
        Write(folder + "/config.qiv", "");
        const std::string path = plat::FromNativePath(folder);
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvex\\QIV2000", 0, nullptr, 0,
                                 KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        RegSetValueEx(key, "InstallPath", 0, REG_SZ, reinterpret_cast<const BYTE*>(path.c_str()),
                      static_cast<DWORD>(path.size() + 1));
        RegCloseKey(key);
    }
    void TearDown() override { plat::msgseam::Clear(); }

    // The card: NAME repeated three times down the page.
    std::string Card() {
        auto form = savedforms::BuildCard();
        CMedItemList& items = form->GetItemList();
        for (POSITION p = items.GetHeadPosition(); p;) {
            CMedItem* item = items.GetNext(p);
            if (item->GetItemName() != "NAME") continue;
            item->SetRepflag(1);
            item->SetRepcnt(3);
            item->SetRepdir(0);
            item->SetReph(240);
        }
        return savedforms::Save(*form, m_dir, "CARD");
    }
    std::string Summary() { return savedforms::Save(*savedforms::BuildShared(), m_dir, "TABLE"); }
    // The table with two break levels; `sumName` renames the department's total.
    std::string Breaks(const char* sumName = nullptr) {
        auto form = savedforms::BuildSummary();
        CMedItemList& items = form->GetItemList();
        for (POSITION p = items.GetHeadPosition(); p;) {
            CMedItem* item = items.GetNext(p);
            if (sumName != nullptr && item->GetItemName() == "DEPTSUM") item->SetItemName(sumName);
        }
        return savedforms::Save(*form, m_dir, "BREAKS");
    }

    int Main(std::vector<std::string> words) {
        words.insert(words.begin(), "qivconvert");
        std::vector<const char*> argv;
        for (const std::string& w : words) argv.push_back(w.c_str());
        m_out.clear();
        return qivconvert::Main(static_cast<int>(argv.size()), argv.data(), &m_out);
    }
    std::vector<UINT> Numbers() const {
        std::vector<UINT> n;
        for (const auto& m : plat::msgseam::Recorded()) n.push_back(m.number);
        return n;
    }

    std::string m_dir;
    std::string m_out;
};

}  // namespace

TEST(ConvertOptions, CommandLines) {
    struct Case {
        std::vector<const char*> args;
        int rc;
        bool n = false, i = false, e = false;
        const char* script = "";
    };
    const Case cases[] = {
        {{"W.pmd"}, kExitDone, false, false, false, "W.qiv"},
        {{"-e", "-f", "/d/S.qiv", "/d/W.pmd"}, kExitDone, false, false, true, "/d/S.qiv"},
        {{"-ni", "/d/a.b/W"}, kExitDone, true, true, false, "/d/a.b/W.qiv"},
        {{"-f/x/S.qiv", "-e", "W.pmd"}, kExitDone, false, false, true, "/x/S.qiv"},
        {{}, kExitUsage},
        {{""}, kExitUsage},
        {{"-f", "", "W.pmd"}, kExitUsage},
        {{"W.pmd", "-f"}, kExitUsage},
        {{"-x", "W.pmd"}, kExitUsage},
        {{"A.pmd", "B.pmd"}, kExitUsage},
        {{"-f", "a", "-f", "b", "W.pmd"}, kExitUsage},
    };
    for (const Case& c : cases) {
        std::vector<const char*> argv{"qivconvert"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        Options o;
        const int rc = ParseOptions(static_cast<int>(argv.size()), argv.data(), &o);
        SCOPED_TRACE(::testing::PrintToString(c.args));
        ASSERT_EQ(rc, c.rc);
        if (rc != kExitDone) continue;
        EXPECT_EQ(o.noWrite, c.n);
        EXPECT_EQ(o.rebuild, c.i);
        EXPECT_EQ(o.check, c.e);
        EXPECT_EQ(o.script, c.script);
    }
}

TEST(ConvertOptions, EntryLinesKeepOperators) {
    const struct {
        const char* line;
        const char* name;
        const char* op;
    } cases[] = {
        {"AMT", "AMT", ""},
        {"AMT 8", "AMT", ""},
        {"AMT 8 REP 3 SUM(X)", "AMT", "SUM(X)"},
        {"AMT\tREP 2", "AMT", ""},
        {"AMT CAL(A + B * 2)  ", "AMT", "CAL(A + B * 2)"},
        {"REP REP 2 PAGE", "REP", "PAGE"},
        {"AMT REPX", "AMT", "REPX"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NameOf(c.line), c.name) << c.line;
        EXPECT_EQ(OperatorOf(c.line), c.op) << c.line;
    }
}

// A usage error shows message 101 with the converter's caption and ends 1.
TEST_F(Convert, UsageIsMessage101) {
    EXPECT_EQ(Main({"-q", "W.pmd"}), kExitUsage);
    const auto boxes = plat::msgseam::Recorded();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].number, 1101u);
    EXPECT_EQ(plat::sjis::ToUtf8Lossy(boxes[0].caption), "帳票様式定義(qivconvert)");
}

// A card under FIXED: lengths, and REP for its repeating item; the script
// is created beside the definition. The same card under CSV: no lengths.
TEST_F(Convert, CardFixedAndCsv) {
    const std::string pmd = Card();
    ASSERT_FALSE(pmd.empty());
    const std::string qiv = m_dir + "/CARD.qiv";
    ASSERT_EQ(Main({pmd}), kExitDone) << ::testing::PrintToString(Numbers());
    EXPECT_EQ(Section(Read(qiv), "DATA FORMAT"),
              (Lines{"NAME REP 3", "CODE", "PRICE", "PG", "DAY", "ZIP", "JAN", "ADDON"}));
    EXPECT_TRUE(Section(Read(qiv), "DATA FORMAT RH").empty());

    // A script that names its input is the user's: nothing is added.
    Write(qiv, "[ENVIRONMENT]\nFIELDTYPE FIXED\n");
    ASSERT_EQ(Main({pmd}), kExitDone);
    EXPECT_EQ(Read(qiv),
              "[ENVIRONMENT]\nFIELDTYPE FIXED\n\n[DATA FORMAT]\nNAME 12 REP 3\nCODE 6\nPRICE 9\nPG 4\n"
              "DAY 8\nZIP 7\nJAN 13\nADDON 2\n");
}

// A summary table: the report head's items in [DATA FORMAT RH], the shared
// item once (where its origin stands).
TEST_F(Convert, SummaryReportHeadAndShare) {
    const std::string pmd = Summary();
    ASSERT_FALSE(pmd.empty());
    const std::string qiv = m_dir + "/TABLE.qiv";
    ASSERT_EQ(Main({"-f", qiv, pmd}), kExitDone);
    EXPECT_EQ(Section(Read(qiv), "DATA FORMAT RH"), (Lines{"TITLE", "CUST"}));
    EXPECT_EQ(Section(Read(qiv), "DATA FORMAT"), (Lines{"AMT"}));
}

// A new form's script: the input and output a user would pick, and a control
// section that prints the partitions in their order, each head and foot on
// the break key of its level, the feet of the end last; the engine's check
// passes it. Breaks and sums given before the control section exists make
// their keys and the details' COMPUTE; a foot item named SUM_<detail item>
// sums that item.
TEST_F(Convert, NewScriptPrintsTheFormAsDesigned) {
    const struct {
        const char* sumName;
        const char* entries;  // [DATA FORMAT] before the conversion
        Lines control;
        Lines data;
    } cases[] = {
        {nullptr,
         nullptr,
         {"PAGE-HEAD", "CNTL-HEAD $EOD CH1", "CNTL-HEAD $EOD CH2", "DETAIL", "CNTL-FOOT $EOD CF2",
          "CNTL-FOOT $EOD CF1", "PAGE-FOOT"},
         {"PTITLE", "BRANCH", "DEPT", "NAME", "AMT", "DEPTSUM", "BRSUM", "PAGESUM"}},
        {nullptr,
         "BRANCH BREAK\nDEPT BREAK-2\nDEPTSUM SUM(AMT)\nBRSUM SUM( AMT )\nPAGESUM SUM(NAME)\n",
         {"PAGE-HEAD", "CNTL-HEAD BRANCH CH1", "CNTL-HEAD DEPT CH2", "DETAIL", "COMPUTE DEPTSUM BRSUM",
          "CNTL-FOOT DEPT CF2", "CNTL-FOOT BRANCH CF1", "PAGE-FOOT"},
         {"PTITLE", "BRANCH BREAK", "DEPT BREAK-2", "NAME", "AMT", "DEPTSUM SUM(AMT)", "BRSUM SUM( AMT )",
          "PAGESUM SUM(NAME)"}},
        {"SUM_AMT",
         "BRANCH BREAK\n",
         {"PAGE-HEAD", "CNTL-HEAD BRANCH CH1", "CNTL-HEAD $EOD CH2", "DETAIL", "COMPUTE SUM_AMT",
          "CNTL-FOOT BRANCH CF1", "CNTL-FOOT $EOD CF2", "PAGE-FOOT"},
         {"PTITLE", "BRANCH BREAK", "DEPT", "NAME", "AMT", "SUM_AMT SUM(AMT)", "BRSUM", "PAGESUM"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control.back() + " " + (c.entries ? c.entries : "new"));
        const std::string pmd = Breaks(c.sumName);
        const std::string qiv = m_dir + "/BREAKS.qiv";
        fs::remove(qiv);
        if (c.entries != nullptr) Write(qiv, std::string("[DATA FORMAT]\n") + c.entries);
        plat::msgseam::Clear();
        ASSERT_EQ(Main({"-e", pmd}), kExitDone) << ::testing::PrintToString(Numbers());
        const std::string text = Read(qiv);
        EXPECT_EQ(Section(text, "ENVIRONMENT"),
                  (Lines{"FIELDTYPE CSV", "DELIMITER ,", "INDATACODE utf8", "OUTPRINT 1"}));
        EXPECT_EQ(Section(text, "PRINTER"), (Lines{"PRTDRV PDF"}));
        EXPECT_EQ(Section(text, "DATA FORMAT"), c.data);
        EXPECT_EQ(Section(text, "CONTROL"), c.control);
        // A second conversion changes nothing.
        ASSERT_EQ(Main({"-e", pmd}), kExitDone);
        EXPECT_EQ(Read(qiv), text);
    }
}

// Existing entries keep their operators (an entry that moved to the report
// head takes its operator along); entries the form lacks stay and are
// listed; other sections and the environment are not touched. -i rebuilds
// from the form alone.
TEST_F(Convert, KeepsOperatorsAndLacking) {
    const std::string pmd = Summary();
    const std::string qiv = m_dir + "/TABLE.qiv";
    const std::string before =
        "# hand-made\n[ENVIRONMENT]\nFIELDTYPE CSV\nDELIMITER ,\n\n[DATA FORMAT]\nAMT 4 SUM(AMT)\nOLD "
        "HEADSTR(\"x\")\n"
        "CUST CONNECTSTR(TITLE)\n\n[CONTROL]\nDETAIL\n";
    Write(qiv, before);
    ASSERT_EQ(Main({pmd}), kExitDone);
    const std::string after = Read(qiv);
    EXPECT_EQ(Section(after, "DATA FORMAT RH"), (Lines{"TITLE", "CUST CONNECTSTR(TITLE)"}));
    EXPECT_EQ(Section(after, "DATA FORMAT"), (Lines{"AMT SUM(AMT)", "OLD HEADSTR(\"x\")"}));
    EXPECT_EQ(Section(after, "CONTROL"), (Lines{"DETAIL"}));
    EXPECT_EQ(after.substr(0, 48), before.substr(0, 48));
    EXPECT_EQ(m_out, "not in the form: [DATA FORMAT] OLD\n");

    // Run again: nothing changes, byte for byte.
    ASSERT_EQ(Main({pmd}), kExitDone);
    EXPECT_EQ(Read(qiv), after);

    ASSERT_EQ(Main({"-i", pmd}), kExitDone);
    EXPECT_EQ(Section(Read(qiv), "DATA FORMAT RH"), (Lines{"TITLE", "CUST"}));
    EXPECT_EQ(Section(Read(qiv), "DATA FORMAT"), (Lines{"AMT"}));
    EXPECT_EQ(m_out, "");
}

// -n lists what it would keep but writes nothing, and creates no script.
TEST_F(Convert, NoWrite) {
    const std::string pmd = Summary();
    const std::string qiv = m_dir + "/TABLE.qiv";
    ASSERT_EQ(Main({"-n", pmd}), kExitDone);
    EXPECT_FALSE(fs::exists(qiv));
    const std::string before = "[DATA FORMAT]\nGONE\n";
    Write(qiv, before);
    ASSERT_EQ(Main({"-n", "-i", pmd}), kExitDone);
    EXPECT_EQ(Read(qiv), before);
    ASSERT_EQ(Main({"-n", pmd}), kExitDone);
    EXPECT_EQ(m_out, "not in the form: [DATA FORMAT] GONE\n");
    EXPECT_EQ(Read(qiv), before);
}

// -e checks the result with the engine: a good script passes; an operand
// naming no item of the form fails with the engine's message and code 4,
// written or (with -n) not.
TEST_F(Convert, CheckWithEngine) {
    const std::string pmd = Card();
    const std::string qiv = m_dir + "/CARD.qiv";
    Write(qiv, "[ENVIRONMENT]\nFIELDTYPE CSV\nDELIMITER ,\n\n[DATA FORMAT]\nCODE SUM(CODE)\n");
    ASSERT_EQ(Main({"-e", pmd}), kExitDone) << ::testing::PrintToString(Numbers());
    EXPECT_TRUE(Numbers().empty());

    // A form saved for the first time: the script is made and passes.
    fs::remove(qiv);
    ASSERT_EQ(Main({"-e", "-f", qiv, pmd}), kExitDone) << ::testing::PrintToString(Numbers());

    const std::string bad =
        "[ENVIRONMENT]\nFIELDTYPE CSV\nDELIMITER ,\n\n[DATA FORMAT]\nNAME HEADSTR(NOSUCH)\n";
    Write(qiv, bad);
    EXPECT_EQ(Main({"-n", "-e", pmd}), kExitCheck);
    EXPECT_FALSE(Numbers().empty());
    EXPECT_EQ(Read(qiv), bad);
    plat::msgseam::Clear();
    EXPECT_EQ(Main({"-e", pmd}), kExitCheck);
    EXPECT_FALSE(Numbers().empty());
    EXPECT_EQ(Section(Read(qiv), "DATA FORMAT").front(), "NAME REP 3 HEADSTR(NOSUCH)");
}

// A damaged or missing definition: exit 2 with the reader's message, and no
// script written.
TEST_F(Convert, DamagedDefinition) {
    const std::string pmd = m_dir + "/BAD.pmd";
    Write(pmd, std::string(300, '\x7f'));
    EXPECT_EQ(Main({pmd}), kExitDefinition);
    EXPECT_FALSE(Numbers().empty());
    EXPECT_FALSE(fs::exists(m_dir + "/BAD.qiv"));
    plat::msgseam::Clear();
    EXPECT_EQ(Main({m_dir + "/NONE.pmd"}), kExitDefinition);
    EXPECT_EQ(Numbers(), std::vector<UINT>{1013});
}

// A script that cannot be written (read-only) or read (damaged): exit 3,
// the file as it was.
TEST_F(Convert, UnwritableScript) {
    const std::string pmd = Summary();
    const std::string qiv = m_dir + "/TABLE.qiv";
    const std::string before = "[DATA FORMAT]\nAMT\n";
    Write(qiv, before);
    fs::permissions(qiv, fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(Main({pmd}), kExitScript);
    EXPECT_EQ(Numbers(), std::vector<UINT>{1003});
    EXPECT_EQ(Read(qiv), before);
    fs::permissions(qiv, fs::perms::owner_read | fs::perms::owner_write);

    const std::string damaged = std::string("[DATA FORMAT]\nAMT\0\n", 20);
    Write(qiv, damaged);
    EXPECT_EQ(Main({pmd}), kExitScript);
    EXPECT_EQ(Read(qiv), damaged);
}

// The program itself: exit codes as the designer reads them.
TEST_F(Convert, Program) {
    const std::string pmd = Summary();
    const auto run = [](const std::string& args) {
        const int status =
            std::system((std::string(QIVCONVERT_PROGRAM) + " " + args + " >/dev/null 2>&1").c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    EXPECT_EQ(run("'" + pmd + "'"), kExitDone);
    EXPECT_EQ(run(""), kExitUsage);
    EXPECT_EQ(run("'" + m_dir + "/NONE.pmd'"), kExitDefinition);
}

// The option vector the control sends the engine, word for word.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "plat/kernel.h"
#include "qivctrl.h"
#include "testenv.h"

namespace {

using Words = std::vector<std::string>;

struct RunArgs {
    int mode = CQivCtrl::ModePrint;
    const char* printer = "PDF";
    long start = 2, end = 3;
    short copies = 0;
};

Words Build(CQivCtrl& d, const RunArgs& r = {})
{
    d.m_strScriptFile = "sample.psf";
    d.m_strDataFile = "data.txt";
    d.Init(0);
    Words out;
    for (const CString& e : d.BuildVector(r.mode, d.m_resPath[CQivCtrl::ResData], r.printer,
                                          d.m_strScriptFile, d.m_resPath[CQivCtrl::ResForm], r.start,
                                          r.end, r.copies))
        out.push_back(e.str());
    return out;
}

// The words between "qiv" -l... and the script: everything but the fixed head
// and the script name, the default "-indatacode" "sjis" dropped.
Words Middle(Words w)
{
    w.erase(w.begin());  // "qiv"
    if (!w.empty() && w.back() == "\"sample.psf\"")
        w.pop_back();
    for (size_t i = 0; i + 1 < w.size(); ++i)
        if (w[i] == "-indatacode" && w[i + 1] == "sjis")
            w.erase(w.begin() + i, w.begin() + i + 2);
    for (size_t i = 0; i + 1 < w.size(); ++i)
        if (w[i] == "-f" && w[i + 1] == "data.txt")
            w.erase(w.begin() + i, w.begin() + i + 2);
    return w;
}

TEST(CtrlOptions, DefaultsGiveThePlainVector)
{
    CQivCtrl d;
    EXPECT_EQ(Build(d), (Words{"qiv", "-n", "PDF", "-f", "data.txt", "-r", "2", "-e", "3", "-indatacode",
                               "sjis", "\"sample.psf\""}));
    EXPECT_EQ(Build(d, {CQivCtrl::ModePageCount, "PDF", 2, 3, 4}),
              (Words{"qiv", "-f", "data.txt", "-indatacode", "sjis", "\"sample.psf\""}));
}

// Each case sets a few properties and names the options they add.
TEST(CtrlOptions, EveryOptionAndItsCondition)
{
    struct Case {
        std::vector<std::pair<const char*, const char*>> props;
        Words words;
    };
    const Case cases[] = {
        {{{"MessageMode", "1"}}, {"-l", "e"}},
        {{{"MessageMode", "2"}}, {"-l", "m"}},
        {{{"MessageMode", "3"}}, {}},
        {{{"FormatFile", "f.pmd"}}, {"-m", "f.pmd"}},
        {{{"OutputName", "T"}}, {"-title", "T"}},
        {{{"ReplaceString", "a=b"}}, {"-s", "\"a=b\""}},
        {{{"AssetsDir", "C:\\res\\"}}, {"-assetsdir", "C:\\res"}},
        {{{"AssetsDir", "HTTP://host/res"}}, {}},
        {{{"AssetsDir", "\x95\x5C"}}, {"-assetsdir", "\x95\x5C"}},  // a double-byte character
        {{{"VisualDir", "v\\"}}, {"-visualdir", "v"}},
        {{{"GenerateDay", "20260101"}, {"JobHResume", "h"}}, {"-generateday", "20260101", "-jobhresume", "h"}},
        {{{"NotesServer", "srv"}, {"NotesUser", "usr"}}, {"-joinnotes", "usr,srv"}},
        {{{"NotesServer", "srv"}, {"NotesPort", "0"}}, {"-joinnotes", ",srv:0"}},
        {{{"CrewlaneUser", "u"}, {"CrewlanePassword", "p"}, {"CrewlanePort", "8080"}},
         {"-joincrewl", "p,u,:8080"}},
        {{{"JobWait", "1"}}, {"-jobwait", "mode1"}},
        {{{"JobWait", "1"}, {"JobWaitMode", "1"}}, {"-jobwait", "mode2"}},
        {{{"JobWaitMode", "1"}}, {}},
        {{{"InForm", "i"}}, {"-inform", "i"}},
        {{{"DBType", "1"}, {"DBName", "n"}, {"DBUser", "u"}, {"DBPassword", "w"}, {"DBTimeOut", "5"},
          {"DBReplaceString", "r"}},
         {"-y", "DATAFILE", "-b", "n", "-u", "u", "-w", "w", "-o", "5", "-q", "\"r\""}},
        {{{"DBType", "2"}}, {}},
        {{{"JobEnvFile", "1"}, {"StreamEnvFile", "2"}, {"FaxEnvFile", "3"}, {"PdfEnvFile", "4"}},
         {"-in1", "1", "-in2", "2", "-in3", "3", "-in4", "4"}},
        {{{"KeepDir", "k"}, {"KeepPdf", "p"}}, {"-keepdir", "k", "-keeppdf", "p"}},
        {{{"OutputMode", "1"}, {"OutputPrint", "1"}, {"OutputFax", "1"}}, {"-atmethod", "print,fax,"}},
        {{{"OutputMode", "1"}, {"OutputFile", "1"}, {"OutputEmail", "1"}, {"OutputApl", "1"}},
         {"-atmethod", "file,email,apl,"}},
        {{{"OutputMode", "1"}}, {"-atmethod", ""}},
        {{{"OutputPrint", "1"}}, {}},
        {{{"PrtMode", "3"}}, {"-atprtmode", "holdsv"}},
        {{{"FaxRcvFile", "a"}, {"EmailRcvFile", "b"}}, {"-infaxrcvfile", "a", "-inemailrcvfile", "b"}},
        {{{"StreamDrvName", "s"}, {"FaxDrvName", "f"}, {"TitleInfoFile", "t"}, {"PrintEnvFile", "p"}},
         {"-astream", "s", "-afax", "f", "-ttlinfo", "t", "-p", "p"}},
        {{{"NotesDrvName", "n"}, {"CrewLDrvName", "c"}, {"EmailDrvName", "e"}, {"FileDrvName", "f"},
          {"AplDrvName", "a"}},
         {"-anotes", "n", "-acrewl", "c", "-aemail", "e", "-afile", "f", "-aapl", "a"}},
        {{{"OvdName", "o.ovd"}, {"in0", "z"}}, {"-inovdfile", "o.ovd", "-in0", "z"}},
        {{{"TbqFaxRcvFile", "a"}, {"TbqMailRcv", "b"}, {"TbqKeepDir", "c"}, {"TtlComment", "d"}},
         {"-tbqfaxrcvfile", "a", "-tbqmailrcv", "b", "-tbqkeepdir", "c", "-ttlcomment", "d"}},
        {{{"PdfMethod", "2"}, {"PdfSubtitle", "s"}, {"PdfAuthor", "a"}, {"PdfPrint", "1"}, {"PdfModify", "2"},
          {"PdfSelect", "1"}, {"PdfArcMode", "2"}},
         {"-gpdfmethod", "spwd", "-gpdfsubtitle", "s", "-gpdfauthor", "a", "-gpdfprint", "N", "-gpdfmodify",
          "Y", "-gpdfselect", "N", "-gpdfarcmode", "Y"}},
        {{{"PdfEmbed", "1"}}, {"-gpdfembed", "NONE"}},
        {{{"PdfEmbed", "2"}}, {"-gpdfembed", "ALL"}},
        {{{"PdfEmbed", "3"}}, {"-gpdfembed", "NONE"}},
        {{{"PdfEmbed", "3"}, {"PdfEmbedWkc", "1"}, {"PdfEmbedUser", "1"}}, {"-gpdfembed", "WKC+USER"}},
        {{{"PdfEmbed", "3"}, {"PdfEmbedFont", "1"}, {"PdfEmbedWkc", "1"}, {"PdfEmbedUser", "1"}},
         {"-gpdfembed", "ALL"}},
        {{{"PdfPwd", "o"}, {"PdfSecupwd", "s"}, {"PdfDocEnvFile", "d"}},
         {"-gpdfpwd", "o", "-gpdfsecupwd", "s", "-in5", "d"}},
        {{{"PrintBin", "8"}, {"PrintBinName", "n"}}, {"-atprintbin", "AT", "-atprintbinname", "n"}},
        {{{"PrintBin", "9"}}, {}},
        {{{"TbqMaker", "m"}, {"GenerateTime", "t"}, {"TbqNote1", "1"}, {"TbqNote4", "4"}},
         {"-tbqmaker", "m", "-generatetime", "t", "-tbqnote1", "1", "-tbqnote4", "4"}},
        {{{"TbqTermFlag", "1"}, {"TbqTerm", "7"}}, {"-tbqterm", "7"}},
        {{{"TbqTerm", "7"}}, {}},
        {{{"TbqDelType", "2"}, {"TbqSearch", "3"}, {"TbqMail", "4"}},
         {"-tbqdeltype", "yes", "-tbqsearch", "folder", "-tbqmail", "folder"}},
        {{{"TbqFaxSend", "a"}, {"TbqFaxRcv", "b"}, {"TbqFaxSubject", "c"}, {"TbqFaxComment", "d"}},
         {"-tbqfaxsend", "a", "-tbqfaxrcv", "b", "-tbqfaxsubject", "c", "-tbqfaxcomment", "d"}},
        {{{"FaxSend", "a"}, {"FaxRcv", "b"}, {"FaxSubject", "c"}, {"FaxComment", "d"}, {"EmailRcv", "e"}},
         {"-atfaxsend", "a", "-atfaxrcv", "b", "-atfaxsubject", "c", "-atfaxcomment", "d", "-atemailrcv", "e"}},
        {{{"DataCode", "5"}}, {"-indatacode", "euc"}},
        {{{"DataCode", "0"}}, {}},
        {{{"JobPriority", "3"}, {"PdfAnnotate", "2"}}, {"-jobpriority", "3", "-gpdfannotate", "y"}},
        {{{"ItemPrintBin", "a"}, {"ItemPrintBinName", "b"}, {"ItemCopyNumber", "c"}, {"ItemPrintSide", "d"}},
         {"-itemprintbin", "a", "-itemprintbinname", "b", "-itemcopy", "c", "-itemprintside", "d"}},
        {{{"JobStart", "1"}, {"JobBanner", "1"}}, {"-jobstart", "n", "-jobbanner", "n"}},
        {{{"JobStart", "2"}}, {}},
        {{{"OutputScale", "9"}}, {"-atoutputscale", "LG"}},
        {{{"PrintSide", "2"}}, {"-atprintside", "BOTHFOLLOW"}},
        {{{"PrintSide", "1"}, {"GrpNewPaper", "1"}}, {"-atprintside", "SINGLE"}},
    };
    for (const Case& c : cases) {
        CQivCtrl d;
        std::string what;
        for (auto [name, value] : c.props) {
            ASSERT_TRUE(d.Props().Set(name, value)) << name;
            what += std::string(name) + "=" + value + " ";
        }
        Words w = Middle(Build(d, {CQivCtrl::ModePageCount, "", 0, 0, 0}));
        EXPECT_EQ(w, c.words) << what;
    }
}

TEST(CtrlOptions, PageArgumentsAndCopies)
{
    struct Case {
        RunArgs run;
        bool collate;
        Words words;
    };
    const Case cases[] = {
        {{CQivCtrl::ModePrint, "P", 1, 0, 3}, true, {"-n", "P", "-r", "1", "-c", "!3"}},
        {{CQivCtrl::ModePrint, "", 0, 5, 3}, false, {"-e", "5", "-c", "3"}},
        {{CQivCtrl::ModePreview, "P", 4, 4, 0}, true, {"-n", "P", "-r", "4", "-e", "4"}},
        {{CQivCtrl::ModePageCount, "P", 4, 4, 2}, true, {}},
    };
    for (const Case& c : cases) {
        CQivCtrl d;
        d.m_bCollate = c.collate;
        EXPECT_EQ(Middle(Build(d, c.run)), c.words) << c.run.mode;
    }
}

TEST(CtrlOptions, MultiFormOutput)
{
    CQivCtrl d;
    d.Props().SetGrpOut(1);
    d.Props().SetGrpDelimitMode(3);
    d.Props().SetGrpBytes(10);
    d.Props().SetFormatFile("f.pmd");
    d.Props().SetOvdName("o.ovd");
    d.Props().SetDBName("n");
    d.Props().SetDBPassword("w");
    Words w = Build(d, {CQivCtrl::ModePageCount, "", 0, 0, 0});
    EXPECT_EQ(w, (Words{"qiv", "-f", "data.txt", "-y", "DATAFILE", "-indatacode", "sjis", "-grpdelimit",
                        "FIXED", "-grpbytes", "10"}));
    d.Props().SetGrpDelimitMode(0);
    w = Build(d, {CQivCtrl::ModePageCount, "", 0, 0, 0});
    EXPECT_EQ(Words(w.end() - 2, w.end()), (Words{"-grpdelimit", "\"|\""}));
}

TEST(CtrlOptions, EngineModesAndMissingScript)
{
    CQivCtrl d;
    EXPECT_EQ(d.EngineMode(0), 15);
    EXPECT_EQ(d.EngineMode(1), 14);
    EXPECT_EQ(d.EngineMode(2), 13);
    EXPECT_EQ(d.EngineMode(7), 15);
    d.m_bJobDeterrent = TRUE;
    EXPECT_EQ(d.EngineMode(0), 12);
    EXPECT_EQ(d.EngineMode(1), 11);
    EXPECT_EQ(d.EngineMode(2), 10);
    EXPECT_TRUE(d.BuildVector(0, "d", "", "", "", 0, 0, 0).empty());
}

} // namespace

namespace {

// The resource folder, form definition and data file that Init works out.
TEST(CtrlResources, FormAndDataCompletedFromTheScript)
{
    const std::string native = qivtest::PrivateRoot() + "/res";
    std::filesystem::create_directories(native);
    std::ofstream(native + "/NAMED.qiv") << "[ENVIRONMENT]\nMEDNAME CARD\nMEDSUF xyz\nDATAFILE d.csv\n";
    const std::string folder = plat::FromNativePath(native);
    struct Case {
        std::string assets;
        const char* script;
        const char* form;     // FormatFile
        std::string wantDir;
        std::string wantForm;
        std::string wantData;
        int formGiven;
    };
    const Case cases[] = {
        {folder + "\\", "PLAIN", "", folder, folder + "\\PLAIN.pmd", folder + "\\PLAIN.dat", 0},
        {folder, "NAMED", "", folder, folder + "\\CARD.xyz", "d.csv", 0},
        {folder, "NAMED", "own.pmd", folder, "own.pmd", "d.csv", 1},
        {"http://host/res/", "NAMED", "", "http://host/res", "http://host/res/NAMED.pmd",
         "http://host/res/NAMED.dat", 0},
    };
    for (const Case& c : cases) {
        CQivCtrl d;
        d.Props().SetAssetsDir(c.assets.c_str());
        d.Props().SetFormatFile(c.form);
        d.m_strScriptFile = c.script;
        ASSERT_EQ(d.Init(1), 0);
        EXPECT_EQ(d.m_strAssetsDir.str(), c.wantDir) << c.assets;
        EXPECT_EQ(d.m_resPath[CQivCtrl::ResScript].str(), std::string(c.script) + ".qiv");
        EXPECT_EQ(d.m_resPath[CQivCtrl::ResForm].str(), c.wantForm) << c.assets << " " << c.script;
        EXPECT_EQ(d.m_resPath[CQivCtrl::ResData].str(), c.wantData) << c.assets << " " << c.script;
        EXPECT_EQ(d.m_nFormGiven, c.formGiven);
    }
}

} // namespace

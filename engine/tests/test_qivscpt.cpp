// The print-script parser: its messages with their line numbers, the run
// settings and their completion from the installation configuration, the
// data definitions, the paragraphs, the printer information file, and the
// text that qivscript writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "enginetest.h"
#include "qivcasestr.h"
#include "qivdb.h"
#include "qivgetcf.h"
#include "qivscpt.h"
#include "qivscript.h"
#include "qivscriptmap.h"
#include "scripttest.h"

using enginetest::Sjis;
using scripttest::FirstMessage;

namespace {

// Fixture that runs each test script through ScriptInfo and lets the test inspect the results.
// These land in three places: m_env, the tables owned here (m_db, m_proc, m_if), and globals such
// as pUsrTbl, pExtTbl and stScptRun. Because the globals outlive a test, SetUp and TearDown both
// reset stScptRun. Parse is for scripts whose results are examined, Refusal for scripts that must
// fail.
class ScriptParse : public ::testing::Test {
protected:
    void SetUp() override {
        enginetest::SetInstallFolder("install");
        WriteConfig("");
        m_env = ENVTBL{};
        m_db = InitDbTbl();
        ASSERT_NE(nullptr, m_db);
        m_env.pDbTbl = m_db;
        stScptRun = SCPTRUN{};
        // A script that uses TPAGE leaves this global at 1, so it is cleared before each test.
        iTpage = 0;
    }
    void TearDown() override {
        ScriptTblFree(m_proc, m_if);
        KeDbTblFree(m_db);
        qivgetcfg0(nullptr, nullptr);
        // A test that stops between opening the printer information file and clearing the pointer
        // leaves it to be closed here. The check must come before the next line, which wipes the
        // pointer.
        if (stScptRun.pPrtInf) Qiv1Win32_fclose(stScptRun.pPrtInf);
        stScptRun = SCPTRUN{};
    }
    // Replaces the installation configuration. The qivgetcfg0 call with null arguments goes with
    // each change of the file, since one test writes several configurations in turn and expects
    // each to take effect.
    void WriteConfig(const std::string& text) {
        qivgetcfg0(nullptr, nullptr);
        enginetest::WriteFile("install/config.qiv", text);
    }
    // Parses the script (UTF-8 here, Shift-JIS in the file) from fresh tables.
    int Parse(const std::string& utf8, int formOnly = 0) {
        // Frees the statements and conditions of the previous parse, so pointers a test took from
        // them must not be used after the next Parse. m_env is not reset here: a test that wants
        // no settings carried over must assign a fresh ENVTBL first.
        ScriptTblFree(m_proc, m_if);
        std::string path = enginetest::WriteFile("s.qiv", Sjis(utf8));
        return ScriptInfo(path.c_str(), &m_env, m_proc, m_if, formOnly);
    }
    // The first message of a parse that must fail: "30@4" is message 30 with
    // line 4.
    std::string Refusal(const std::string& utf8) {
        // A refused script may already have stored part of its settings, so each call starts with
        // a new database table and an empty ENVTBL. m_db and m_env.pDbTbl must be replaced
        // together, or one would point to the freed table. The checks use EXPECT because ASSERT
        // macros need a function that returns void.
        KeDbTblFree(m_db);
        m_env = ENVTBL{};
        m_db = m_env.pDbTbl = InitDbTbl();
        enginetest::EventCapture events;
        int rc = Parse(utf8);
        EXPECT_EQ(-1, rc) << utf8;
        return FirstMessage(events);
    }

    ENVTBL m_env{};
    // Owns the database table; m_env.pDbTbl is only a second pointer to it and is never freed
    // through m_env.
    KEDBTBL* m_db = nullptr;
    PROCTBL* m_proc[SCPT_PROC_MAX] = {};
    IFTBL* m_if[SCPT_IF_MAX] = {};
};

const std::string kDf = "[DATA FORMAT]\n";
// With fixed fields an item needs a length: "A" after this header gives message 49. Without a
// field type set, it is the reverse case "A 5" that is refused, with message 29.
const std::string kEnvFixed = "[ENVIRONMENT]\nFIELDTYPE FIXED\n";

}  // namespace

// Every syntax error stops the parse with its message and the line number
// (counted from 1, comment and empty lines included).
TEST_F(ScriptParse, MessagesWithLineNumbers) {
    // The part after "@" is the message's first argument, which is not always a line. For message
    // 51 it is the longest length allowed: ABCDEFGHI has 9 characters and gives "51@8", a DATAFILE
    // of 261 gives "51@260". Messages 304, 307 and 175 name the key or function instead, and 29,
    // 42 and 49 are expected without an argument.
    struct Case {
        std::string script;
        const char* expected;
    } cases[] = {
        // file and sections
        {"MEDNAME X\n", "15@1"},
        {"# comment\n\n[ENVIRONMENT\n", "15@3"},
        {"[ENVIRONMENT] x\n", "16@1"},
        {"[ENVIRONMENT]\n" + std::string(2300, 'A') + "\n", "34@2"},
        // [ENVIRONMENT]
        {"[ENVIRONMENT]\nMEDDIR\n", "18@2"},
        {"[ENVIRONMENT]\nMEDDIR \"/a\";/b\n", "16@2"},
        {"[ENVIRONMENT]\nMEDNAME\n", "19@2"},
        {"[ENVIRONMENT]\nMEDNAME ABCDEFGHI\n", "51@8"},
        {"[ENVIRONMENT]\nMEDNAME A B\n", "16@2"},
        {"[ENVIRONMENT]\nMEDSUF ABCD\n", "51@3"},
        {"[ENVIRONMENT]\nITEMTYPE\n", "21@2"},
        {"[ENVIRONMENT]\nITEMTYPE XX\n", "22@2"},
        {"[ENVIRONMENT]\nDATAFILE\n", "23@2"},
        {"[ENVIRONMENT]\nDATAFILE \"open\n", "22@2"},
        {"[ENVIRONMENT]\nDATAFILE " + std::string(261, 'f') + "\n", "51@260"},
        {"[ENVIRONMENT]\nFIELDTYPE\n", "24@2"},
        {"[ENVIRONMENT]\nFIELDTYPE BINARY\n", "22@2"},
        {"[ENVIRONMENT]\nDELIMITER\n", "25@2"},
        {"[ENVIRONMENT]\nROUND\n", "64@2"},
        {"[ENVIRONMENT]\nROUND UPWARD\n", "22@2"},
        {"[ENVIRONMENT]\nOVL\n", "16@2"},
        {"[ENVIRONMENT]\nOVL X\n", "16@2"},
        {"[ENVIRONMENT]\nPAGING\n", "69@2"},
        {"[ENVIRONMENT]\nFORMTYPE CARD\n", "22@2"},
        {"[ENVIRONMENT]\nZERODIV\n", "69@2"},
        {"[ENVIRONMENT]\nBEFEXEC\n", "34@2"},
        {"[ENVIRONMENT]\nPAGEDIV 12a\n", "16@2"},
        {"[ENVIRONMENT]\nERRMSG\n", "64@2"},
        {"[ENVIRONMENT]\nERRMSG X\n", "16@2"},
        {"[ENVIRONMENT]\nCURRENCY ab\n", "16@2"},
        {"[ENVIRONMENT]\nWARNMSG\n", "16@2"},
        {"[ENVIRONMENT]\nCONDITION SOME\n", "22@2"},
        // [DATA FORMAT]
        {kDf + "A 5\n", "29"},
        {kEnvFixed + kDf + "A\n", "49"},
        {kDf + "A REP 0\n", "84@2"},
        {kDf + "A REP 1000\n", "84@2"},
        {kDf + "A BREAK-17\n", "42"},
        {kDf + "A ADD(B)\n", "30@2"},
        {kDf + "A ADD(B, \"x\")\n", "30@2"},
        {kDf + "A SUM(B, C)\n", "30@2"},
        {kDf + "A SUM\n", "30@2"},
        {kDf + "A SUM(\"" + std::string(33, 'x') + "\")\n", "30@2"},
        {kDf + "A SUM(1234567890123456789)\n", "30@2"},
        {kDf + "A SUM(" + std::string(33, 'N') + ")\n", "30@2"},
        {kDf + "A PAGE(B)\n", "30@2"},
        {kDf + "A PAGE X\n", "403@2"},
        {kDf + "A ADD(B, C) D\n", "403@2"},
        {kDf + "A CAL(B + 1\n", "30@2"},
        {kDf + "A CAL( )\n", "30@2"},
        {kDf + "A MEDIA-X\n", "30@2"},
        {kDf + "A XMEDIA(B)\n", "30@2"},
        {kDf + "A SQUARE(B)\n", "39@2"},
        {kDf + "A DEFAULT(1)\n", "304@DEFAULT"},
        {kDf + "A CASE(B = 1, 2)\n", "304@CASE"},
        {kDf + "A CASE(B ~ 1, 2) DEFAULT(3)\n", "307@CASE"},
        {kDf + "A CONNECTSTR(\"a\")\n", "304@CONNECTSTR"},
        {kDf + "A CONNECTSTR(\"" + std::string(33, 'x') + "\", B)\n", "175@MakeConnectStrTbl"},
        // [CONTROL]
        {"[CONTROL]\nCOMPUTE A\n", "34@2"},
        {"[CONTROL]\nREPORT-HEAD X\n", "404@2"},
        {"[CONTROL]\nCNTL-HEAD\n", "32@2"},
        {"[CONTROL]\nCNTL-HEAD A\n", "31@2"},
        {"[CONTROL]\nEXTRA-FOOT\n", "31@2"},
        {"[CONTROL]\nDETAIL (A = 1\n", "33@2"},
        {"[CONTROL]\nDETAIL (A=1)\n", "33@2"},
        {"[CONTROL]\nDETAIL (A = 1 && B = 2 && C = 3 && D = 4)\n", "404@2"},
        {"[CONTROL]\nDETAIL\nCOMPUTE\n", "35@3"},
        {"[CONTROL]\nDETAIL\nMOVE A B\n", "36@3"},
        {"[CONTROL]\nDETAIL\nMOVE A TO B C\n", "404@3"},
        {"[CONTROL]\nDETAIL\nSET A TO X\n", "37@3"},
        {"[CONTROL]\nDETAIL\nPRINT A\n", "38@3"},
        // [DB CONNECT]
        {"[DB CONNECT]\nDBTYPE ODBC\n", "405@2"},
        {"[DB CONNECT]\nDBDELIMIT 0x1F\n", "405@2"},
        {"[DB CONNECT]\nDBTMOUT 1000\n", "405@2"},
        {"[DB CONNECT]\nDBNAME a b\n", "405@2"},
        {"[DB CONNECT]\nDBPORT 1\n", "405@2"},
    };
    // EXPECT lets the remaining cases run after a mismatch, and the script is printed because the
    // expected text alone would not identify the case.
    for (const auto& c : cases) EXPECT_EQ(c.expected, Refusal(c.script)) << c.script;
}

// The run settings: glued keys, quoted values with "#", the keys of the
// form-only pass, and unknown sections and keys skipped.
TEST_F(ScriptParse, EnvironmentSettings) {
    enginetest::EventCapture events;
    KEENVTbl run{};
    // OVL is stored in the structure behind this pointer, not in m_env itself, so run must be
    // attached before the parse and stay alive during it.
    m_env.pKeEnv = &run;
    ASSERT_EQ(0, Parse("[ENVIRONMENT]\n"
                       "MEDNAMEFORM1\n"
                       "MEDDIR \"/srv/a#1\"   # the folder\n"
                       "MEDSUF NONE\n"
                       "DATAFILE \"in put.csv\"\n"
                       "FIELDTYPE CSV\n"
                       "DELIMITER TAB\n"
                       "ROUND HALF\n"
                       "OVL n\n"
                       "PAGING PF\n"
                       "FORMTYPE LABEL\n"
                       "ZERODIV ZERO\n"
                       "SKIPBCD y\n"
                       "BEFEXEC \"run before.sh\"\n"
                       "PAGEDIV 20\n"
                       "ERRMSG Y\n"
                       "CURRENCY $\n"
                       "WARNMSG N\n"
                       "CONDITION ALL\n"
                       "OUTPRINT 1\n"
                       "[JOB PRINT]\n"
                       "SPOOL @SPOOL\n"
                       "anything [ goes\n"));
    EXPECT_TRUE(events.events.empty());
    EXPECT_STREQ("FORM1", m_env.caMedName);
    EXPECT_STREQ("/srv/a#1", m_env.caMedDir);
    // NONE is accepted although it has four characters, while the four-character suffix ABCD is
    // refused with "51@3" in the table of messages.
    EXPECT_STREQ("NONE", m_env.caMedSuf);
    EXPECT_STREQ("in put.csv", m_env.caDataFile);
    EXPECT_EQ(SCPT_FIELD_CSV, m_env.cFieldType);
    EXPECT_EQ('\t', m_env.cDelimiter);
    EXPECT_EQ('H', m_env.cRound);
    EXPECT_EQ('N', run.kecOverlay);
    EXPECT_EQ('P', m_env.cPaging);
    // The form type, zero division, page division, message and condition settings go to globals,
    // so assigning a fresh ENVTBL does not clear them.
    EXPECT_EQ(1, iSheelf);
    EXPECT_EQ(1, iZeroDiv);
    EXPECT_EQ(1, iNotPrBar);
    EXPECT_STREQ("run before.sh", m_env.caBefExec);
    EXPECT_EQ(20, iPrintDiv);
    // This switch is stored inverted: ERRMSG Y gives 0. WARNMSG, checked below, keeps its letter
    // instead.
    EXPECT_EQ(0, cErrMsg);
    EXPECT_EQ('$', m_env.cCurrency);
    EXPECT_EQ('N', cWarn);
    EXPECT_EQ(1, iConditionf);

    // The form-only pass reads only the form-related keys.
    m_env = ENVTBL{};
    // FIELDTYPE BINARY and a bare ROUND are refused in a full parse with messages 22 and 64.
    // Passing here proves that the form-only pass does not look at them, and the empty pUsrTbl
    // that it stores no data definitions.
    ASSERT_EQ(0, Parse("[ENVIRONMENT]\nMEDNAME F2\nFIELDTYPE BINARY\nROUND\n[DATA FORMAT]\nA ADD(\n", 1));
    EXPECT_STREQ("F2", m_env.caMedName);
    EXPECT_EQ(nullptr, pUsrTbl[0]);
    // Multi-form data chose the form: its keys are skipped.
    m_env = ENVTBL{};
    // A bare MEDNAME would give message 19 without this flag. ROUND is not a form key, so it must
    // still take effect.
    stScptRun.iFormFromData = 1;
    ASSERT_EQ(0, Parse("[ENVIRONMENT]\nMEDNAME\nROUND UP\n"));
    EXPECT_EQ('U', m_env.cRound);
}

// Opening [DATA FORMAT] completes what the script left unset from the
// installation configuration; [DATA FORMAT RH] does not.
TEST_F(ScriptParse, CompletionFromConfiguration) {
    WriteConfig(
        "ROUND HALF\nFIELDTYPE FIXED\nDELIMITER ;\nCURRENCY $\nZERODIV ZERO\nPAGEDIV 7\nWARNMSG Y\n"
        "MEDSUF smd\nAFTEXEC \"after.sh\"\n");
    // ROUND is set by both sides and the script's UP must survive. The other values checked come
    // from the configuration or, where that is silent too, from the defaults. Completion happens
    // when the section opens, so the script needs the [DATA FORMAT] line.
    ASSERT_EQ(0, Parse("[ENVIRONMENT]\nROUND UP\n[DATA FORMAT]\nA 4\n"));
    EXPECT_EQ('U', m_env.cRound);  // the script wins
    EXPECT_EQ(SCPT_FIELD_FIXED, m_env.cFieldType);
    EXPECT_EQ(' ', m_env.cDelimiter);  // fixed length: one blank
    EXPECT_EQ('$', m_env.cCurrency);
    EXPECT_EQ(1, iZeroDiv);
    EXPECT_EQ(7, iPrintDiv);
    EXPECT_EQ('Y', cWarn);
    EXPECT_STREQ("smd", m_env.caMedSuf);
    EXPECT_STREQ("after.sh", m_env.caAftExec);
    EXPECT_EQ('C', m_env.cPaging);  // default
    EXPECT_EQ(SCPT_ITEMTYPE_DD, m_env.cItemType);

    struct Case {
        const char* config;
        const char* script;
        // The delimiter depends on the field type as well as on its own key. With nothing set it
        // is '|', and CSV alone changes that to a comma. FIXED turns a given ';' into one blank,
        // but NONE still gives 0 with FIXED.
        BYTE delimiter;
    } cases[] = {
        {"", "", '|'},
        {"FIELDTYPE CSV\n", "", ','},
        {"FIELDTYPE FIXED\nDELIMITER NONE\n", "", 0},
        {"", "[ENVIRONMENT]\nFIELDTYPE FIXED\nDELIMITER NONE\n", 0},
        {"", "[ENVIRONMENT]\nDELIMITER SPACES\n", SCPT_DELIM_SPACES},
        {"", "[ENVIRONMENT]\nFIELDTYPE FIXED\nDELIMITER ;\n", ' '},
    };
    for (const auto& c : cases) {
        WriteConfig(c.config);
        // Completion fills only what is unset, so a delimiter or field type left from the previous
        // case would hide the configuration of this one.
        m_env = ENVTBL{};
        ASSERT_EQ(0, Parse(std::string(c.script) + "[DATA FORMAT]\n")) << c.config << c.script;
        EXPECT_EQ(c.delimiter, m_env.cDelimiter) << c.config << c.script;
    }

    // Without a configuration only [DATA FORMAT] fails (message 91).
    enginetest::WriteFile("install/config.qiv", "");
    qivgetcfg0(nullptr, nullptr);
    std::filesystem::remove(enginetest::NativePath("install/config.qiv"));
    m_env = ENVTBL{};
    // The header section parses without the configuration file because it asks for no completion.
    // Its two items are counted in iRhCount and stand in pUsrTbl with cRhFlag set.
    ASSERT_EQ(0, Parse("[DATA FORMAT RH]\nTITLE\nDATE\n"));
    EXPECT_EQ(2, m_env.iRhCount);
    EXPECT_EQ(1, pUsrTbl[0]->cRhFlag);
    enginetest::EventCapture events;
    EXPECT_EQ(-1, Parse("[DATA FORMAT]\nA\n"));
    EXPECT_EQ("91", FirstMessage(events));
}

// DATA FORMAT lines: names, lengths, repeats, operators and operands.
TEST_F(ScriptParse, DataDefinitions) {
    // The outer quotes enclose the whole list, whose values are separated by ';'. Each SET(%)
    // takes the next one in script order: S1 gets "ab" with its quotes, S2 gets -12.5. The list
    // must be set before the parse that uses it.
    ParamSetRep(m_db, "\"\"ab\";-12.5\"");
    ASSERT_EQ(0, Parse("[ENVIRONMENT]\nITEMTYPE AN\nFIELDTYPE PRO\n"
                       "[DATA FORMAT]\n"
                       "CODE\n"
                       "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345 12\n"
                       "AMOUNT 8 REP 3\n"
                       "TOTAL SUM(AMOUNT)\n"
                       "NET ADD(AMOUNT, -1.5)\n"
                       "PRICE CAL( AMOUNT * (RATE - 2) )\n"
                       "P TPAGE\n"
                       "B BREAK-3\n"
                       "M MEDIA\n"
                       "K XMEDIA-T(\"f.png\")\n"
                       "S1 SET(%)\n"
                       "S2 SET(%)\n"
                       "F -\n"
                       "H HEADSTR(\"No.\")\n"
                       "C CASE(CODE = \"A\" && AMOUNT > 0, \"yes\") DEFAULT(_NULL_)\n"
                       "J CONNECTSTR(CODE, _SPACE_, \"x\")\n"));
    // Entries follow the order of the script lines, so the index is the line's position below
    // [DATA FORMAT]: CODE is 0 and the CONNECTSTR item is 15. Inserting a line into the script
    // shifts all the later indexes.
    auto* e = pUsrTbl;
    EXPECT_STREQ("CODE", e[0]->caName);
    EXPECT_EQ(OPE_NONE, e[0]->cOpe);
    EXPECT_STREQ("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", e[1]->caName);  // 32 characters after the header
    EXPECT_EQ(12, e[1]->sLength);
    EXPECT_EQ(3, e[2]->sRep);
    EXPECT_EQ(OPE_SUM, e[3]->cOpe);
    EXPECT_STREQ("AMOUNT", e[3]->caOpe1);
    EXPECT_STREQ("-1.5", e[4]->caOpe2);
    // The expression runs to the parenthesis that matches the opening one, not to the first ")".
    // The blank after "CAL(" is dropped, while the one before the last ")" stays.
    EXPECT_STREQ("AMOUNT * (RATE - 2) ", e[5]->pExpr);
    EXPECT_EQ(OPE_TPAGE, e[6]->cOpe);
    EXPECT_EQ(1, iTpage);
    EXPECT_EQ(3, e[7]->sBreakLevel);
    EXPECT_EQ('B', e[8]->cMediaKind);
    EXPECT_EQ('V', e[9]->cMediaKind);
    // Literals keep their quotes in the operand fields, so the text "f.png" cannot be confused
    // with an item of that name. Numbers such as -1.5 are stored bare.
    EXPECT_STREQ("\"f.png\"", e[9]->caOpe1);
    EXPECT_STREQ("\"ab\"", e[10]->caOpe1);
    EXPECT_STREQ("-12.5", e[11]->caOpe1);
    EXPECT_EQ(OPE_DASH, e[12]->cOpe);
    EXPECT_EQ(OPE_HEADSTR, e[13]->cOpe);
    ASSERT_NE(nullptr, e[14]->pCase);
    // The conditions joined by && form a chain: CODE = "A" comes first and AMOUNT > 0 is its
    // pNext. The alternatives form a second chain through pCase->pNext, which ends here with
    // DEFAULT, the one without a condition.
    EXPECT_NE(nullptr, e[14]->pCase->pCond->pNext);
    EXPECT_STREQ("\"yes\"", e[14]->pCase->caValue);
    ASSERT_NE(nullptr, e[14]->pCase->pNext);
    EXPECT_EQ(nullptr, e[14]->pCase->pNext->pCond);  // DEFAULT
    ASSERT_NE(nullptr, e[15]->pConnect);
    EXPECT_EQ(nullptr, e[16]);

    // A third SET % finds the list used up (message 137).
    enginetest::EventCapture events;
    ParamSetRep(m_db, "\"1\"");
    EXPECT_EQ(-1, Parse("[DATA FORMAT]\nA SET(%)\nB SET(%)\n"));
    EXPECT_EQ("137", FirstMessage(events));
}

// [CONTROL]: paragraphs with their default partition names, conditions, and
// statement runs each ended by an empty slot.
TEST_F(ScriptParse, Paragraphs) {
    ASSERT_EQ(0, Parse("[DATA FORMAT]\nA\n"
                       "[CONTROL]\n"
                       "REPORT-HEAD\n"
                       "PAGE-HEAD\n"
                       "COMPUTE A B\n"
                       "CNTL-HEAD KEY CH1\n"
                       "DETAIL (A = \"x y\" && B >= -2.5) DE2\n"
                       "MOVE A TO B\n"
                       "SET C TO \"text\"\n"
                       "DETAIL (ELSE)\n"
                       "PAGE-FOOT\n"));
    ASSERT_NE(nullptr, pExtTbl[5]);
    EXPECT_EQ(nullptr, pExtTbl[6]);
    EXPECT_STREQ("RH", pExtTbl[0]->caPartName);
    EXPECT_STREQ("PH", pExtTbl[1]->caPartName);
    // The page head and page foot in m_env are pointers to the entries of pExtTbl, not copies.
    EXPECT_EQ(pExtTbl[1], m_env.pPageHead);
    // A control paragraph names its break item first and its partition second. A single name is
    // not enough: "CNTL-HEAD A" is refused with message 31.
    EXPECT_STREQ("KEY", pExtTbl[2]->caBreakItem);
    EXPECT_STREQ("CH1", pExtTbl[2]->caPartName);
    EXPECT_STREQ("DE2", pExtTbl[3]->caPartName);
    EXPECT_STREQ("DE", pExtTbl[4]->caPartName);
    EXPECT_EQ(pExtTbl[5], m_env.pPageFoot);

    IFTBL* cond = pExtTbl[3]->pIf;
    ASSERT_NE(nullptr, cond);
    EXPECT_STREQ("\"x y\"", cond->clause[0].caValue);
    // Takes exactly two characters, so the comparison does not depend on a terminator after the
    // operator.
    EXPECT_EQ(std::string(">="), std::string(cond->clause[1].caOpe, 2));
    EXPECT_STREQ("-2.5", cond->clause[1].caValue);
    // (ELSE) is stored as an ordinary condition whose first clause has 'E' in place of an
    // operator.
    EXPECT_EQ('E', pExtTbl[4]->pIf->clause[0].caOpe[0]);

    // The statement runs: slot 0 empty, each run ended by a null slot.
    EXPECT_EQ(nullptr, m_proc[0]);
    PROCTBL** ph = pExtTbl[1]->ppProc;
    ASSERT_NE(nullptr, ph[0]);
    EXPECT_STREQ("A", ph[0]->caName);
    EXPECT_STREQ("B", ph[1]->caName);
    EXPECT_EQ(nullptr, ph[2]);
    PROCTBL** de = pExtTbl[3]->ppProc;
    EXPECT_EQ(STMT_MOVE, de[0]->cKind);
    EXPECT_STREQ("B", de[0]->caValue);
    EXPECT_EQ(STMT_SET, de[1]->cKind);
    EXPECT_STREQ("\"text\"", de[1]->caValue);
    EXPECT_EQ(nullptr, de[2]);
    // A paragraph without statements still has a run; it starts with the ending null slot, so
    // ppProc can be read without a separate check.
    EXPECT_EQ(nullptr, pExtTbl[0]->ppProc[0]);

    // Item names of kind IT give the Japanese default names.
    ASSERT_EQ(0, Parse("[ENVIRONMENT]\nITEMTYPE IT\n[CONTROL]\nDETAIL\nPAGE-HEAD\n"));
    EXPECT_EQ(Sjis("明細"), pExtTbl[0]->caPartName);
    EXPECT_EQ(Sjis("ページ頭書き"), pExtTbl[1]->caPartName);
}

// The tables are never overrun: one line too many is refused.
TEST_F(ScriptParse, TableLimits) {
    std::string many = "[CONTROL]\n";
    for (int i = 0; i < SCPT_EXT_MAX + 1; ++i) many += "DETAIL\n";
    EXPECT_EQ("404@137", Refusal(many));
    std::string statements = "[CONTROL]\nDETAIL\n";
    for (int i = 0; i < SCPT_PROC_MAX; ++i) statements += "COMPUTE A\n";
    EXPECT_EQ("404@1025", Refusal(statements));
    std::string conditions = "[CONTROL]\n";
    for (int i = 0; i < SCPT_IF_MAX + 1; ++i) conditions += "DETAIL (A = 1)\n";
    EXPECT_EQ("404@130", Refusal(conditions));
    std::string items = kDf;
    for (int i = 0; i < SCPT_USR_MAX + 1; ++i) items += "A\n";
    EXPECT_EQ("403@2002", Refusal(items));
}

// The printer information file receives the form lines and the [PRINTER]
// lines, except what the run's options replace.
TEST_F(ScriptParse, PrinterInformationFile) {
    const std::string file = enginetest::SysPath("prtinf.txt");
    // Runs the same script with the given options and returns what the parser wrote. The file is
    // opened with "w", so nothing remains from the previous run, and it must be closed before it
    // is read so that buffered lines are in it. Clearing the pointer keeps TearDown from closing
    // it again.
    auto run = [&](SCPTRUN flags) {
        stScptRun = flags;
        stScptRun.pPrtInf = Qiv1Win32_fopen(file.c_str(), "w");
        EXPECT_EQ(0, Parse("[ENVIRONMENT]\nMEDDIR \"/f\";\"/g\"\nMEDSUF pmd\n"
                           "[PRINTER]\nPRTDRV \"Office\"\nPRTDIALG Y\nCOPIES 2 # two\n"));
        Qiv1Win32_fclose(stScptRun.pPrtInf);
        stScptRun.pPrtInf = nullptr;
        return enginetest::ReadFile("prtinf.txt");
    };
    // MEDDIR appears twice, the second time under the key OVLPDIR. The comment after COPIES is cut
    // off, but the blank before it stays.
    EXPECT_EQ(
        "MEDDIR \"/f\";\"/g\"\r\nOVLPDIR \"/f\";\"/g\"\r\nMEDSUF pmd\r\n"
        "PRTDRV \"Office\"\r\nPRTDIALG Y\r\nCOPIES 2 \r\n",
        run(SCPTRUN{}));
    EXPECT_STREQ("\"/f\";\"/g\"", m_env.caMedDir);  // a list keeps its quotes
    SCPTRUN options{};
    options.iPrtOption = 1;
    options.iPreview = 1;
    // With both options on, the form lines, PRTDRV and PRTDIALG are all left out; only the copy
    // count still comes from the script.
    EXPECT_EQ("COPIES 2 \r\n", run(options));
    SCPTRUN second{};
    second.iSecondPass = 1;
    EXPECT_EQ("", run(second));
}

// A copy count the print stream cannot take is refused at its line with the
// message of an operand out of range; the counts it takes pass.
TEST_F(ScriptParse, PrinterCopiesOutOfRange) {
    for (const char* value : {"0", "-1", "1000", "", "2x"})
        EXPECT_EQ("22@3", Refusal(std::string("[PRINTER]\nPRTDRV PDF\nCOPIES ") + value + "\n")) << value;
    for (const char* value : {"1", "999", "!12  # collated"})
        EXPECT_EQ(0, Parse(std::string("[PRINTER]\nCOPIES ") + value + "\n")) << value;
    // The zero would be refused if this were read as COPIES with a glued value, the way
    // MEDNAMEFORM1 is read as MEDNAME.
    EXPECT_EQ(0, Parse("[PRINTER]\nCOPIESX 0\n"));  // another key
}

// The database sections: keys, the first [SQL] only, lines kept only for the
// server kind, and the database sections of a multi-form run skipped.
TEST_F(ScriptParse, DatabaseSections) {
    ASSERT_EQ(0, Parse("[DB CONNECT]\nDBTYPE ORACLE\nDBNAME sales.db\nDBNAME other.db\nDBDELIMIT 0x1f\n"
                       "DBTMOUT 0\nDBLINE 10\nDBLINE 20\n"
                       "[SQL RH]\nSELECT COUNT(*)\nFROM t;\n"
                       "[SQL]\nSELECT a\nFROM t\n"
                       "[SQL]\nSELECT b\n"));
    EXPECT_EQ(QIVDB_KIND_SERVER, m_db->pConnect->kind);
    EXPECT_EQ(0x1f, m_db->pStatement->delimiter);
    EXPECT_EQ(0, m_db->sTmout);
    EXPECT_EQ(20, m_db->pStatement->lines);
    // Each line is added with a blank after it, and the closing semicolon also becomes a blank.
    // "FROM t;" therefore ends in two blanks, while "FROM t" in the next check ends in one.
    EXPECT_STREQ("SELECT COUNT(*) FROM t  ", m_db->pStatement->headSql);
    EXPECT_STREQ("SELECT a FROM t ", m_db->pStatement->detailSql);
    // An option set before the script wins over its key.
    KeDbTblFree(m_db);
    m_env.pDbTbl = m_db = InitDbTbl();
    // The option goes into the new table before the script is parsed, since it is the earlier
    // value that must win over DBNAME.
    ParamDbName(m_db, "\"opt.db\"");
    ASSERT_EQ(0, Parse("[DB CONNECT]\nDBNAME script.db\n[SQL]\nSELECT 1\n"));
    EXPECT_EQ(0, m_db->pConnect->kind);
    EXPECT_EQ(nullptr, m_db->pStatement->detailSql);  // not the server kind: no statement
    KEENVTbl run{};
    run.kecMultiForm = 1;
    m_env.pKeEnv = &run;
    // An invalid DBTYPE normally gives message 405, so success shows that the section was skipped
    // rather than read.
    ASSERT_EQ(0, Parse("[DB CONNECT]\nDBTYPE bad\n"));
}

// What qivscript writes, the parser reads: the names come from one map.
TEST_F(ScriptParse, ReadsWhatTheScriptLibraryWrites) {
    const std::string path = enginetest::SysPath("lib.qiv");
    int h = PrScriptOpen(path.c_str(), 0x1 | 0x8);
    ASSERT_GE(h, 0);
    // Looks up the key number by section and name in the library's own map, so the test contains
    // no key numbers. Rows with a negative key are passed over. A failed ASSERT leaves only this
    // lambda, and the test goes on.
    auto key = [&](int section, const char* name, const char* value, DWORD flags = 0) {
        int number = -1;
        for (const auto& row : qivscript::MapTable())
            if (row.section == section && row.key >= 0 && std::string(row.name) == name) number = row.key;
        ASSERT_GE(number, 0) << name;
        EXPECT_EQ(0, PrScriptSetKeyValue(h, section, number, nullptr, value, flags)) << name;
    };
    key(0, "MEDNAME", "FORM1");
    // The value contains a blank and a "#", which starts a comment in an unquoted value. It must
    // come back whole in caMedDir.
    key(0, "MEDDIR", "/srv/forms #1", 0x10000);
    key(0, "FIELDTYPE", "CSV");
    key(0, "ROUND", "HALF");
    key(0, "OUTPRINT", "1");
    key(0, "FORMSIZE", "A4");
    key(1, "PAPERKIND", "C");
    EXPECT_EQ(0, PrScriptSetSectionData(h, 3, "CODE\nAMOUNT\nTOTAL SUM(AMOUNT)\n", 0));
    EXPECT_EQ(0, PrScriptSetSectionData(h, 4, "DETAIL\nCOMPUTE TOTAL\n", 0));
    key(9, "SPOOL", "@SPOOL");
    ASSERT_EQ(0, PrScriptClose(h, 0x6000000));

    enginetest::EventCapture events;
    // Calls ScriptInfo directly because Parse would write and read its own s.qiv. The tables are
    // still empty from the fixture, so nothing has to be freed first.
    ASSERT_EQ(0, ScriptInfo(path.c_str(), &m_env, m_proc, m_if, 0));
    EXPECT_TRUE(events.events.empty());
    EXPECT_STREQ("FORM1", m_env.caMedName);
    EXPECT_STREQ("/srv/forms #1", m_env.caMedDir);
    EXPECT_EQ(SCPT_FIELD_CSV, m_env.cFieldType);
    EXPECT_EQ('H', m_env.cRound);
    ASSERT_NE(nullptr, pUsrTbl[2]);
    EXPECT_EQ(OPE_SUM, pUsrTbl[2]->cOpe);
    ASSERT_NE(nullptr, pExtTbl[0]);
    EXPECT_STREQ("TOTAL", pExtTbl[0]->ppProc[0]->caName);
}

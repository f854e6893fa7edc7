// Registry, path and run-environment helpers, the allocator, the option
// parser and the message pump of the engine's loops.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "enginetest.h"
#include "keenv.h"
#include "ketext.h"
#include "plat/kernel.h"
#include "plat/msgseam.h"
#include "plat/registry.h"
#include "prmaparam.h"
#include "prrattr.h"
#include "qivalloc.h"
#include "qivengine.h"
#include "qiverr.h"
#include "qivgetopt.h"
#include "qivlib.h"

TEST(EngineHelpers, ConnectPath) {
    const struct {
        const char* folder;
        const char* name;
        int size;
        const char* result;
    } cases[] = {
        {"C:\\forms", "a.qiv", 64, "C:\\forms\\a.qiv"},
        {"C:\\forms\\", "a.qiv", 64, "C:\\forms\\a.qiv"},  // no second separator
        {"", "a.qiv", 64, "a.qiv"},
        {"\x95\x5C", "a", 64, "\x95\x5C\\a"},  // 表: its 0x5C is no separator
        {"abcde", "fghij", 10, "unchanged"},   // 5 + 5 + 1 is not less than 10
        {"abcd", "fghi", 10, "abcd\\fghi"},
    };
    for (const auto& c : cases) {
        char out[64] = "unchanged";
        KeConnectPath(c.folder, c.name, out, c.size);
        EXPECT_STREQ(c.result, out) << c.folder << " + " << c.name;
    }
    char same[64] = "C:\\a";
    KeConnectPath(same, "b", same, sizeof same);
    EXPECT_STREQ("C:\\a\\b", same);
}

TEST(EngineHelpers, DividePathAndSuffixCut) {
    char folder[64], name[64], ext[64];
    KeDividePath("C:\\dir.x\\form.ab.qiv", folder, name, ext);
    EXPECT_STREQ("C:\\dir.x\\", folder);
    EXPECT_STREQ("form.ab", name);
    EXPECT_STREQ("qiv", ext);
    KeDividePath("noext", folder, name, ext);
    EXPECT_STREQ("", folder);
    EXPECT_STREQ("noext", name);
    EXPECT_STREQ("", ext);

    char path[] = "C:\\dir.x\\form.qiv";
    QivSuffixCut(path);
    EXPECT_STREQ("C:\\dir.x\\form", path);
    char bare[] = "C:\\dir.x\\form";
    QivSuffixCut(bare);
    EXPECT_STREQ("C:\\dir.x\\form", bare);
}

// The bounded copies keep the terminator inside the field, the character cut
// never leaves half a double-byte character, and an empty text (an empty
// view has no data) copies nothing.
TEST(EngineHelpers, TextHelpers) {
    char field[5];
    struct Case {
        std::string_view text;
        const char* field;  // CopyField into 5 bytes
        const char* cut;    // CopyCut into 5 bytes
    } cases[] = {
        {"abcdef", "abcd", "abcd"},
        {"abc\x88\x9f", "abc\x88", "abc"},
        {std::string_view(), "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(std::strlen(c.field), ke::CopyField(field, sizeof field, c.text));
        EXPECT_STREQ(c.field, field);
        EXPECT_EQ(std::strlen(c.cut), ke::CopyCut(field, sizeof field, c.text));
        EXPECT_STREQ(c.cut, field);
    }
    ke::CopyBytes(nullptr, nullptr, 0);
    EXPECT_EQ("a b", ke::Unquoted("\"a b\""));
    EXPECT_EQ("\"", ke::Unquoted("\""));
    EXPECT_EQ("\"a", ke::Unquoted("\"a"));
    EXPECT_TRUE(ke::OnlyBlanks(" \t"));
    EXPECT_FALSE(ke::OnlyBlanks(" x"));
}

TEST(EngineHelpers, RegistryStringsAndEnvironment) {
    char buf[16];
    KeGetRegString(KE_REG_WORKDIR, buf, sizeof buf, "", KE_REGKEY_NETWORK);
    EXPECT_STREQ("", buf);  // no key: the fallback
    KeGetRegString(KE_REG_INSTALLPATH, buf, sizeof buf, "fb", 1);
    EXPECT_STREQ("fb", buf);  // not a key number of the engine

    HKEY key = nullptr;
    ASSERT_EQ(ERROR_SUCCESS,
              RegCreateKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvex\\QIV2000\\EnvironSet\\Network", 0, nullptr,
                             0, KEY_ALL_ACCESS, nullptr, &key, nullptr));
    const char work[] = "D:\\work";
    RegSetValueEx(key, "WorkDir", 0, REG_SZ, reinterpret_cast<const BYTE*>(work), sizeof work);
    RegCloseKey(key);
    KeGetRegString(KE_REG_WORKDIR, buf, sizeof buf, "", KE_REGKEY_NETWORK);
    EXPECT_STREQ("D:\\work", buf);
    char tiny[4];
    KeGetRegString(KE_REG_WORKDIR, tiny, sizeof tiny, "x", KE_REGKEY_NETWORK);
    EXPECT_STREQ("x", tiny);  // does not fit: the fallback

    EXPECT_FALSE(KeSetEnvTemp(""));
    EXPECT_TRUE(KeSetEnvTemp("/tmp/qivwork"));
    EXPECT_STREQ("/tmp/qivwork", Wgetenv("TMP"));
    EXPECT_STREQ("/tmp/qivwork", Wgetenv("TEMP"));
    setenv("QIVEMPTY", "", 1);
    EXPECT_EQ(nullptr, Wgetenv("QIVEMPTY"));
    EXPECT_EQ(nullptr, Wgetenv("QIV_NOT_SET_ANYWHERE"));
    unsetenv("TMP");
    unsetenv("TEMP");
}

// The run's converters by input code, and their release with the run.
TEST(EngineHelpers, ConversionHandlesAndRelease) {
    KEENVTbl env{};
    env.kecInDataCode = KE_CODE_UCS2BE;
    env.kecCnvCode = KE_CODE_UTF8;
    ASSERT_EQ(0, KeOpenCnvHandle(&env));
    for (PRCVHANDLE h : env.kecCnvHandle) EXPECT_NE(nullptr, h);

    char out[16];
    char* dst = out;
    int room = sizeof out;
    ASSERT_EQ(3, PrCvCharConv(env.kecCnvHandle[KE_CNV_UCS2], "\x6F\x22", 2, &dst, &room));
    EXPECT_EQ("\xE6\xBC\xA2", std::string(out, 3));

    env.kecTitle = KeStrDup("title");
    env.kecRepAttr[2] = KeStrDup("CF");
    env.kecMFWork = static_cast<KeMFNode*>(Kefralloc(sizeof(KeMFNode)));
    env.kecMFWork->name = KeStrDup("FORM1");
    env.kecMFWork->next = static_cast<KeMFNode*>(Kefralloc(sizeof(KeMFNode)));
    ASSERT_EQ(0, PrRAMakeRepAttr(&env));
    enginetest::TraceCapture traces;
    KeFree(&env);
    EXPECT_EQ(0u, traces.records.size());  // every block was the allocator's own
    EXPECT_EQ(nullptr, env.kecTitle);
    EXPECT_EQ(nullptr, env.kecRepAttr[2]);
    EXPECT_EQ(nullptr, env.kecMFWork);
    EXPECT_EQ(nullptr, env.kecRepAttrTbl);
    for (PRCVHANDLE h : env.kecCnvHandle) EXPECT_EQ(nullptr, h);
    KeFree(&env);  // a second release finds nothing to free

    KEENVTbl sjis{};
    EXPECT_EQ(0, KeOpenCnvHandle(&sjis));
    for (PRCVHANDLE h : sjis.kecCnvHandle) EXPECT_EQ(nullptr, h);
}

namespace {
int g_attempts = 0;
DWORD g_failWith = 0;
void* FailingAlloc(size_t, DWORD* error) {
    ++g_attempts;
    *error = g_failWith;
    return nullptr;
}
}  // namespace

// A shortage outside the transient list is not retried.
TEST(EngineHelpers, AllocatorRetriesOnlyTransientShortages) {
    void* block = Kefralloc(100);
    ASSERT_NE(nullptr, block);
    EXPECT_EQ(0, static_cast<unsigned char*>(block)[99]);
    EXPECT_EQ(0, Kefrfree(block));
    EXPECT_EQ(0, Kefrfree(nullptr));

    enginetest::TraceCapture traces;
    ke::SetSysAllocForTest(FailingAlloc);
    g_failWith = ERROR_INVALID_PARAMETER;
    g_attempts = 0;
    EXPECT_EQ(nullptr, Kefralloc(10));
    EXPECT_EQ(1, g_attempts);
    g_failWith = ERROR_SHARING_VIOLATION;  // no memory retry for a sharing violation
    g_attempts = 0;
    EXPECT_EQ(nullptr, Kefralloc(10));
    EXPECT_EQ(1, g_attempts);
    ke::SetSysAllocForTest(nullptr);
    EXPECT_EQ(2, traces.Count(KE_EV_MEMERR));

    int local = 0;
    EXPECT_EQ(-1, Kefrfree(&local));  // not a block of the allocator
}

// The option parser: short options glued or with the next word, long
// options with their remembered value, operands, and the end position.
TEST(EngineHelpers, OptionParser) {
    std::vector<std::string> words = {"qiv", "-title", "ABC", "-nPRN", "-c", "2", "SCRIPT", "-X", "-w"};
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    const int argc = static_cast<int>(argv.size());
    const char* letters = "t:n:c:w:";
    QIVoptind = 0;

    EXPECT_EQ('t', QIVgetopt(argc, argv.data(), letters));
    EXPECT_STREQ("itle", QIVoptarg);
    EXPECT_STREQ("ABC", pcQivOptLongVal);
    iQivOptSkip = 1;  // the caller used the long value

    EXPECT_EQ('n', QIVgetopt(argc, argv.data(), letters));
    EXPECT_STREQ("PRN", QIVoptarg);
    EXPECT_STREQ("-c", pcQivOptLongVal);  // remembered, but not consumed

    EXPECT_EQ('c', QIVgetopt(argc, argv.data(), letters));
    EXPECT_STREQ("2", QIVoptarg);
    EXPECT_EQ(nullptr, pcQivOptLongVal);

    EXPECT_EQ('?', QIVgetopt(argc, argv.data(), letters));  // -X: not a letter of the string
    EXPECT_STREQ("-w", pcQivOptLongVal);
    EXPECT_EQ('?', QIVgetopt(argc, argv.data(), letters));  // -w without its value
    EXPECT_EQ(-1, QIVgetopt(argc, argv.data(), letters));
    EXPECT_EQ(6, QIVoptind);  // the script name
    EXPECT_STREQ("SCRIPT", argv[QIVoptind]);

    // A new pass starts over; without an operand the end is argc.
    QIVoptind = 0;
    char* two[] = {words[0].data(), words[4].data(), words[5].data()};
    EXPECT_EQ('c', QIVgetopt(3, two, letters));
    EXPECT_EQ(-1, QIVgetopt(3, two, letters));
    EXPECT_EQ(3, QIVoptind);

    EXPECT_EQ(0, QivExecCheck());
    EXPECT_EQ(-1, QivExecCheck());
    QivExecOff();
    EXPECT_EQ(0, QivExecCheck());
    QivExecOff();
}

// The print manager's libraries are not installed: the gateway check gives
// 0 and the log says once, as information, that they are absent.
TEST(EngineHelpers, PrintManagerChecksWithoutLibraries) {
    enginetest::TraceCapture traces;
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(0, KeCheckSwGw());
        EXPECT_EQ(0, KeCheckSwFax());
    }
    auto lines = traces.Texts(KE_EV_LOG);
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ(0u, lines[0].find("spoolwardgw.dll is not installed"));
    EXPECT_EQ(0u, lines[1].find("spoolwardfax.dll is not installed"));
    for (const qivlog::Record& r : traces.records) EXPECT_NE(r.level, 1u);
}

// The loops call the pump for every line, and it takes window events at
// most every few milliseconds: a waiting event still gets through within
// them, each call answering 0.
TEST(EngineHelpers, WaitingEventsGetThroughTheLoopsPump) {
    int argc = 1;
    char name[] = "engine_test";
    char* argv[] = {name, nullptr};
    std::unique_ptr<QCoreApplication> own;
    if (QCoreApplication::instance() == nullptr) own = std::make_unique<QCoreApplication>(argc, argv);
    for (int round = 0; round < 3; ++round) {
        QObject receiver;
        int delivered = 0;
        QMetaObject::invokeMethod(
            &receiver, [&] { ++delivered; }, Qt::QueuedConnection);
        const auto start = std::chrono::steady_clock::now();
        int calls = 0;
        while (delivered == 0 && std::chrono::steady_clock::now() - start < std::chrono::seconds(1)) {
            ASSERT_EQ(0, QivWinGetmsg());
            ++calls;
        }
        EXPECT_EQ(1, delivered) << "round " << round << " after " << calls << " calls";
    }
}

// Traces cite source files relative to the tree.
TEST(EngineHelpers, SourceNamesAreRelativeToTheTree) {
    EXPECT_STREQ(KeSourceName(__FILE__), "engine/tests/test_qivlib.cpp");
    EXPECT_STREQ(KeSourceName("elsewhere.cpp"), "elsewhere.cpp");
}

// The message-box print: a box captioned "printf" with the information icon
// under test; in a process without a desktop its text goes to the log.
TEST(EngineHelpers, PrintfBox) {
    plat::msgseam::SetMode(plat::msgseam::Mode::Record);
    plat::msgseam::Clear();
    QivSetHWND(reinterpret_cast<HWND>(0x42));
    EXPECT_EQ(0, QivPrintf("%s=%d", "pages", 3));
    auto boxes = plat::msgseam::Recorded();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("pages=3", boxes[0].text);
    EXPECT_EQ("printf", boxes[0].caption);
    EXPECT_EQ(static_cast<UINT>(MB_ICONINFORMATION), boxes[0].style);

    plat::msgseam::SetMode(plat::msgseam::Mode::Show);
    enginetest::TraceCapture traces;
    QivPrintf("%s", "no desktop");
    plat::msgseam::SetMode(plat::msgseam::Mode::Record);
    auto lines = traces.Texts(KE_EV_LOG);
    ASSERT_EQ(1u, lines.size());
    EXPECT_NE(std::string::npos, lines[0].find("no desktop"));
    EXPECT_EQ(1u, plat::msgseam::Recorded().size());
}

// The attribute files of a print run: the request is filled from the run
// environment, and a failed build (here: no script) ends with the builder's
// message.
TEST(EngineHelpers, AttributeFilesOfPrintRun) {
    KEENVTbl env{};
    char title[] = "FORM1";
    env.kecScriptTitle = title;
    env.kecOutMethod = 129;
    env.kecPrinterName = KeStrDup("PDF");
    env.kecAssetsDir = KeStrDup("C:\\assets");
    env.kecOptFlags = KE_OPT_META | KE_OPT_META_NOPRN;
    PrMAParam job{};
    enginetest::EventCapture events;
    EXPECT_EQ(PRMA_ERR_NOTFOUND, KeAttrFile(&env, &job, "C:\\assets\\FORM1.qiv", "C:\\tmp\\prt"));
    EXPECT_EQ(1, job.type);
    EXPECT_EQ(static_cast<uint32_t>(PRMA_FILE_STREAM), job.fileFlags);
    EXPECT_EQ(static_cast<uint32_t>(PRMA_RUN_PREVIEW | PRMA_RUN_NODEVICE), job.runFlags);
    EXPECT_STREQ("PDF", job.deviceName);
    EXPECT_STREQ("FORM1", job.defaultTitle);
    EXPECT_STREQ("C:\\tmp\\prt", job.printerInfoPath);
    for (char* out : job.outputFiles) EXPECT_EQ(nullptr, out);
    ASSERT_EQ(1u, events.events.size());
    EXPECT_EQ(0xC4020000u + 1210, events.events[0].id);
    EXPECT_EQ("PrMACreateFile", events.events[0].texts[2]);
    KeFree(&env);

    // PrMADeleteFile removes the files a record names and frees their paths.
    std::string made = enginetest::WriteFile("attr0", "x");
    job.outputFiles[0] = KeStrDup(made.c_str());
    PrMADeleteFile(&job);
    EXPECT_EQ(nullptr, job.outputFiles[0]);
    EXPECT_FALSE(std::filesystem::exists(enginetest::NativePath("attr0")));
}

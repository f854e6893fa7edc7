// The file-backed registry: typing, the query protocol, keys and their
// enumeration, the text form, persistence and concurrent writers across
// processes, damaged files and roots that cannot be written.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "plat/inifile.h"
#include "plat/registry.h"
#include "testenv.h"

namespace {

// Restores an environment variable when the test ends.
class EnvOverride {
public:
    // Keeps only the pointer to the name, so the name must outlive the object; the callers pass
    // literals.
    EnvOverride(const char* name, const std::string& value) : m_name(name) {
        // The old value is copied before setenv runs, because setenv may invalidate the pointer
        // that getenv returned.
        if (const char* old = std::getenv(name)) m_old = old, m_had = true;
        setenv(name, value.c_str(), 1);
    }
    // A variable that did not exist is removed again and not left empty, as code that reads it can
    // tell the two apart.
    ~EnvOverride() {
        if (m_had)
            setenv(m_name, m_old.c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    const char* m_name;
    std::string m_old;
    bool m_had = false;
};

// Returns the bytes unchanged, CR included. A missing file reads as an empty string, which
// RaceReader counts as not written yet.
std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Replaces the old content. The stream closes on return, so the data is in the file before the
// caller's next statement.
void WriteWhole(const std::string& path, const std::string& data) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << data;
}

// Each test works in a key of its own under HKCU.
class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Creates the intermediate keys along with the last one. The key carries the test's name,
        // so tests of this fixture do not see each other's values.
        std::string name =
            std::string("Software\\Test\\") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        DWORD disposition = 0;
        ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, name.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                 KEY_ALL_ACCESS, nullptr, &m_key, &disposition),
                  ERROR_SUCCESS);
    }
    void TearDown() override {
        // The handle is null when SetUp could not create the key, and TearDown runs in that case
        // as well.
        if (m_key != nullptr) RegCloseKey(m_key);
    }

    LONG SetString(HKEY key, const char* name, const std::string& text) {
        // The size counts the terminating NUL, as the registry expects for text: "12" is stored as
        // three bytes.
        return RegSetValueEx(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                             static_cast<DWORD>(text.size() + 1));
    }
    LONG SetDword(HKEY key, const char* name, DWORD v) {
        return RegSetValueEx(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&v), 4);
    }
    // Type and bytes of a value, read with the size query first.
    LONG Query(HKEY key, const char* name, DWORD& type, std::string& data) {
        // The first call passes no buffer and only learns the size; the second fills a string of
        // that length. When the first call fails, data keeps its old content, so callers have to
        // look at the return code first.
        DWORD size = 0;
        LONG rc = RegQueryValueEx(key, name, nullptr, &type, nullptr, &size);
        if (rc != ERROR_SUCCESS) return rc;
        data.assign(size, '\0');
        rc = RegQueryValueEx(key, name, nullptr, &type, reinterpret_cast<LPBYTE>(data.data()), &size);
        data.resize(size);
        return rc;
    }

    HKEY m_key = nullptr;
};

TEST_F(RegistryTest, OneNameHoldsOneTypedValueFoundWithoutRegardToCase) {
    ASSERT_EQ(SetDword(m_key, "Size", 12), ERROR_SUCCESS);
    DWORD type = 0;
    std::string data;
    ASSERT_EQ(Query(m_key, "SIZE", type, data), ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
    // 12 is stored little-endian as 0C 00 00 00. The explicit length is needed because the string
    // would otherwise end at the first zero byte.
    EXPECT_EQ(data, std::string("\x0C\0\0\0", 4));

    // Setting the same name as a string replaces the DWORD: type and bytes change.
    ASSERT_EQ(SetString(m_key, "size", "12"), ERROR_SUCCESS);
    ASSERT_EQ(Query(m_key, "Size", type, data), ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(data, std::string("12\0", 3));

    // One value, still under the name as first written.
    DWORD values = 0;
    ASSERT_EQ(RegQueryInfoKey(m_key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr,
                              nullptr, nullptr, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(values, 1u);
    char name[16];
    DWORD cch = sizeof(name);
    ASSERT_EQ(RegEnumValue(m_key, 0, name, &cch, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
    EXPECT_STREQ(name, "Size");
    // The count goes in as the buffer size, 16, and comes out as the length without the NUL.
    EXPECT_EQ(cch, 4u);
}

TEST_F(RegistryTest, QueryProtocolSizesSmallBuffersAndMissingValues) {
    ASSERT_EQ(SetString(m_key, "Path", "C:\\qiv\\"), ERROR_SUCCESS);
    DWORD type = 0, size = 0;
    ASSERT_EQ(RegQueryValueEx(m_key, "Path", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    // Seven characters, since each doubled backslash is one, and the NUL.
    EXPECT_EQ(size, 8u);

    // The filler shows whether a call with too small a buffer writes part of the data. It must
    // write nothing and still report the type and the size needed.
    char small[4] = {'x', 'x', 'x', 'x'};
    size = sizeof(small);
    type = 0;
    EXPECT_EQ(RegQueryValueEx(m_key, "Path", nullptr, &type, reinterpret_cast<LPBYTE>(small), &size),
              ERROR_MORE_DATA);
    EXPECT_EQ(size, 8u);
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(std::string(small, 4), "xxxx");

    // Exactly as large as the value: 8 bytes must be enough, with no spare byte asked for.
    char exact[8];
    size = sizeof(exact);
    ASSERT_EQ(RegQueryValueEx(m_key, "Path", nullptr, nullptr, reinterpret_cast<LPBYTE>(exact), &size),
              ERROR_SUCCESS);
    EXPECT_STREQ(exact, "C:\\qiv\\");

    EXPECT_EQ(RegQueryValueEx(m_key, "Missing", nullptr, &type, nullptr, &size), ERROR_FILE_NOT_FOUND);
    // A buffer without a size is refused, because the call could not know how much it may write.
    // The line above does the opposite, a size without a buffer, which is allowed.
    EXPECT_EQ(RegQueryValueEx(m_key, "Path", nullptr, &type, reinterpret_cast<LPBYTE>(exact), nullptr),
              ERROR_INVALID_PARAMETER);
    // A text set without its NUL is stored with one.
    ASSERT_EQ(RegSetValueEx(m_key, "Bare", 0, REG_SZ, reinterpret_cast<const BYTE*>("abc"), 3),
              ERROR_SUCCESS);
    std::string data;
    ASSERT_EQ(Query(m_key, "Bare", type, data), ERROR_SUCCESS);
    EXPECT_EQ(data, std::string("abc\0", 4));
}

TEST_F(RegistryTest, KeysCreateOpenEnumerateAndDelete) {
    HKEY sub = nullptr;
    DWORD disposition = 0;
    ASSERT_EQ(
        RegCreateKeyEx(m_key, "Options\\General", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &sub, &disposition),
        ERROR_SUCCESS);
    EXPECT_EQ(disposition, static_cast<DWORD>(REG_CREATED_NEW_KEY));
    RegCloseKey(sub);
    // Other capitals name the same key, so the call opens it and creates no second one.
    ASSERT_EQ(
        RegCreateKeyEx(m_key, "OPTIONS\\general", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &sub, &disposition),
        ERROR_SUCCESS);
    EXPECT_EQ(disposition, static_cast<DWORD>(REG_OPENED_EXISTING_KEY));
    RegCloseKey(sub);
    // Created out of order and with one lower-case name. In plain byte order "apple" would come
    // after all the capitals; the list below expects it first.
    for (const char* name : {"Window", "apple", "Tool Bar"}) {
        ASSERT_EQ(RegCreateKeyEx(m_key, name, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &sub, nullptr),
                  ERROR_SUCCESS);
        RegCloseKey(sub);
    }
    EXPECT_EQ(RegOpenKeyEx(m_key, "Nothing", 0, KEY_READ, &sub), ERROR_FILE_NOT_FOUND);
    // The variable still held the last closed handle, so the null shows that a failed open clears
    // its output.
    EXPECT_EQ(sub, nullptr);

    // Subkeys come by name without regard to case.
    std::vector<std::string> names;
    char name[32];
    for (DWORD i = 0;; ++i) {
        // Has to be set again in each round, because the call overwrites it with the length of the
        // name it returned.
        DWORD cch = sizeof(name);
        LONG rc = RegEnumKeyEx(m_key, i, name, &cch, nullptr, nullptr, nullptr, nullptr);
        if (rc == ERROR_NO_MORE_ITEMS) break;
        ASSERT_EQ(rc, ERROR_SUCCESS);
        names.push_back(name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"apple", "Options", "Tool Bar", "Window"}));
    // Index 1 is "Options", which needs eight characters with its NUL.
    DWORD cch = 3;
    EXPECT_EQ(RegEnumKeyEx(m_key, 1, name, &cch, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA);

    // A key with subkeys is not deleted by RegDeleteKey; RegDeleteTree takes it all.
    EXPECT_EQ(RegDeleteKey(m_key, "Options"), ERROR_ACCESS_DENIED);
    HKEY general = nullptr;
    // Opened before the tree is deleted, so that a handle to a key that no longer exists is at
    // hand for the checks below.
    ASSERT_EQ(RegOpenKeyEx(m_key, "Options\\General", 0, KEY_READ, &general), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteTree(m_key, "Options"), ERROR_SUCCESS);
    EXPECT_EQ(RegOpenKeyEx(m_key, "Options", 0, KEY_READ, &sub), ERROR_FILE_NOT_FOUND);
    // A handle to a deleted key reports it instead of reaching stale data.
    EXPECT_EQ(SetDword(general, "X", 1), ERROR_KEY_DELETED);
    // A handle to a deleted key still has to be closed, and that works once; the second close
    // finds no such handle.
    EXPECT_EQ(RegCloseKey(general), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(general), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegDeleteKey(m_key, "Window"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKey(m_key, "Window"), ERROR_FILE_NOT_FOUND);
    // An empty name means the key itself, and a root cannot be deleted.
    EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, ""), ERROR_ACCESS_DENIED);

    ASSERT_EQ(SetDword(m_key, "V", 1), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteValue(m_key, "v"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteValue(m_key, "v"), ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryTest, ClassesRootIsTheMachinesSoftwareClasses) {
    HKEY ext = nullptr;
    // Created through one root and opened through the other. The user's own Software\Classes is
    // not searched, so the same name there stays unknown.
    ASSERT_EQ(
        RegCreateKeyEx(HKEY_CLASSES_ROOT, ".pmd", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &ext, nullptr),
        ERROR_SUCCESS);
    RegCloseKey(ext);
    ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Classes\\.pmd", 0, KEY_READ, &ext), ERROR_SUCCESS);
    RegCloseKey(ext);
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Classes\\.pmd", 0, KEY_READ, &ext),
              ERROR_FILE_NOT_FOUND);
}

// Values that test every rule of the text form: Shift-JIS with 0x5C and 0x5D
// second bytes, a character code page 932 spells twice (0x8790), half-width
// katakana, the escape characters themselves, line ends, every byte value,
// lists, and a type without a tag of its own.
TEST_F(RegistryTest, TextFormKeepsEveryValueExactly) {
    // The 0x5C and 0x5D inside these characters equal a backslash and a closing bracket. Splitting
    // the path or the section header byte by byte would cut the name in two.
    const std::string sjisName = "\x95\x5C\x8E\xA6 \x83\x5D";  // 表示 ゾ
    // Holds everything the text form has to escape or keep: percent signs, quotes, a CR LF pair
    // and a backslash as the last character before the closing quote.
    const std::string text = "\x83\x5C\x83\x74\x83\x67 %TEMP% \"q\" \x87\x90 \xB1\xB2 a\r\nb\\";
    std::string allBytes;
    for (int i = 0; i < 256; ++i) allBytes += static_cast<char>(i);
    // Nine bytes, given explicitly because of the zeros inside; the count takes in the literal's
    // own terminator. The call that stores it passes the same 9.
    const std::string multi("one\0\x95\x5C\0\0", 9);
    const std::string qword("\x01\x02\x03\x04\x05\x06\x07\x08", 8);
    const std::string oddText("a\0b\0", 4);  // a NUL inside: kept as raw bytes

    HKEY sub = nullptr;
    // The brackets are part of the key name and must not be mistaken for those around a section
    // header.
    ASSERT_EQ(RegCreateKeyEx(m_key, (sjisName + "\\[x]").c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                             &sub, nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(SetString(sub, sjisName.c_str(), text), ERROR_SUCCESS);
    // The empty name is the default value of the key; it is read back further down with a null
    // name.
    ASSERT_EQ(RegSetValueEx(sub, "", 0, REG_BINARY, reinterpret_cast<const BYTE*>(allBytes.data()), 256),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueEx(sub, "multi", 0, REG_MULTI_SZ, reinterpret_cast<const BYTE*>(multi.data()), 9),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueEx(sub, "q=\"%", 0, REG_QWORD, reinterpret_cast<const BYTE*>(qword.data()), 8),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueEx(sub, "odd", 0, REG_SZ, reinterpret_cast<const BYTE*>(oddText.data()), 4),
              ERROR_SUCCESS);
    RegCloseKey(sub);

    // The file is readable text: Japanese as UTF-8, the rest escaped.
    std::string file = ReadWhole(plat::RegistryFile(HKEY_CURRENT_USER));
    // Searching backwards from position 0 can only match at the very start, so this tests for the
    // header.
    EXPECT_EQ(file.rfind("QIVREG 1\n", 0), 0u);
    EXPECT_NE(file.find("表示 ゾ"), std::string::npos);
    // A round trip through Unicode could bring back the other spelling of this character. Its two
    // bytes are therefore written as percent escapes and not as UTF-8.
    EXPECT_NE(file.find("%87%90"), std::string::npos);  // the twice-spelt character stays exact

    // Read the file afresh through another path, as a new process would.
    std::string copy = qivtest::PrivateRoot() + "/copy.reg";
    WriteWhole(copy, file);
    // From here to the end of the test the user root is the copy, so each value read below has
    // come through the text form.
    EnvOverride env("QIV_USER_REGISTRY", copy);
    ASSERT_EQ(
        RegOpenKeyEx(
            HKEY_CURRENT_USER,
            (std::string("Software\\Test\\TextFormKeepsEveryValueExactly\\") + sjisName + "\\[X]").c_str(), 0,
            KEY_READ, &sub),
        ERROR_SUCCESS);
    DWORD type = 0;
    std::string data;
    ASSERT_EQ(Query(sub, sjisName.c_str(), type, data), ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    // SetString stored the terminator too, so it is part of the expected data.
    EXPECT_EQ(data, text + '\0');
    ASSERT_EQ(Query(sub, nullptr, type, data), ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_BINARY));
    EXPECT_EQ(data, allBytes);
    ASSERT_EQ(Query(sub, "MULTI", type, data), ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_MULTI_SZ));
    EXPECT_EQ(data, multi);
    ASSERT_EQ(Query(sub, "q=\"%", type, data), ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_QWORD));
    EXPECT_EQ(data, qword);
    ASSERT_EQ(Query(sub, "odd", type, data), ERROR_SUCCESS);
    EXPECT_EQ(data, oddText);
    RegCloseKey(sub);
}

// --- other processes ------------------------------------------------------------

// The other process of the cross-process tests: this same program started
// again with QIV_TEST_CHILD set. It does its step before any test runs and
// exits with 0 when the step worked.
int ChildStep(const char* step, const char* file) {
    // Points this process at the parent's registry file; it has to happen before the first
    // registry call. The exit codes name the step that failed: 1 for the key, 2 for the write, 3
    // for the read, 4 for a wrong type or text.
    setenv("QIV_USER_REGISTRY", file, 1);
    HKEY key = nullptr;
    if (RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\Shared", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                       nullptr) != ERROR_SUCCESS)
        return 1;
    if (std::strcmp(step, "write") == 0) {
        DWORD v = 4711;
        return RegSetValueEx(key, "FromChild", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&v), 4) ==
                       ERROR_SUCCESS
                   ? 0
                   : 2;
    }
    char buf[32];
    DWORD size = sizeof(buf), type = 0;
    if (RegQueryValueEx(key, "FromParent", nullptr, &type, reinterpret_cast<LPBYTE>(buf), &size) !=
        ERROR_SUCCESS)
        return 3;
    // The type is checked first: only a REG_SZ is stored with its NUL, which strcmp needs.
    return type == REG_SZ && std::strcmp(buf, "hello") == 0 ? 0 : 4;
}

[[maybe_unused]] const bool g_childDone = [] {
    // Runs while the globals are initialised, before main, so a child never reaches the test
    // runner. Both variables must be set. _exit ends the process at once, without destructors or
    // exit handlers; in a normal run the lambda just returns false.
    const char* step = std::getenv("QIV_TEST_CHILD");
    const char* file = std::getenv("QIV_TEST_CHILD_REGISTRY");
    if (step != nullptr && file != nullptr) _exit(ChildStep(step, file));
    return false;
}();

int RunChild(const char* step) {
    // Passes the path of the file explicitly, so that the child works on the parent's registry.
    // The result is the child's exit code, or -1 when a signal ended it.
    const int status = qivtest::RunSelf(
        {{"QIV_TEST_CHILD", step}, {"QIV_TEST_CHILD_REGISTRY", plat::RegistryFile(HKEY_CURRENT_USER)}});
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(RegistryProcesses, ValuesPersistAcrossProcesses) {
    // The steps build on each other: the child writes first, the parent reads that and adds
    // FromParent, and the second child expects to find it.
    ASSERT_EQ(RunChild("write"), 0);
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Shared", 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
    DWORD v = 0, size = 4, type = 0;
    ASSERT_EQ(RegQueryValueEx(key, "FromChild", nullptr, &type, reinterpret_cast<LPBYTE>(&v), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
    EXPECT_EQ(v, 4711u);
    // Six bytes are "hello" and its NUL.
    ASSERT_EQ(RegSetValueEx(key, "FromParent", 0, REG_SZ, reinterpret_cast<const BYTE*>("hello"), 6),
              ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_EQ(RunChild("read"), 0);
}

// A writer killed before its rename leaves its temporary beside the file;
// the next write removes it.
TEST(RegistryProcesses, TheNextWriteRemovesAKilledWritersTemporary) {
    const std::string file = plat::RegistryFile(HKEY_CURRENT_USER);
    const std::string folder = file.substr(0, file.rfind('/'));
    const std::string base = file.substr(file.rfind('/') + 1);
    // Provides the id of a process that has certainly ended. The waitpid is part of this: until it
    // is collected, a finished child still occupies its id.
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
    // Follows the naming scheme of the writer's temporaries: a dot, the file name, the process id
    // and six characters. For a file user.reg and process 4321 that is .user.reg.4321.abcdef. If
    // the scheme changes, this name has to change with it.
    const std::string left = folder + "/." + base + "." + std::to_string(gone) + ".abcdef";
    // The unnamed stream is closed at the end of the statement, so the file is complete before the
    // registry is used.
    std::ofstream(left) << "half a registry";
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\Killed", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                             &key, nullptr),
              ERROR_SUCCESS);
    DWORD v = 1;
    EXPECT_EQ(RegSetValueEx(key, "After", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&v), 4), ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_FALSE(std::filesystem::exists(left));
}

TEST(RegistryProcesses, ConcurrentWritersLoseNothing) {
    constexpr int kWriters = 3;
    constexpr int kValues = 30;
    // Serves as a starting gate. Nobody writes to the pipe; the writers wait in read until the
    // last write end is closed.
    int gate[2];
    ASSERT_EQ(pipe(gate), 0);
    std::vector<pid_t> children;
    for (int w = 0; w < kWriters; ++w) {
        pid_t pid = fork();
        if (pid == 0) {
            // Each child inherits a copy of the write end. Were it kept open, the end of file
            // would never come and the children would wait for ever.
            close(gate[1]);
            char c;
            // The end of file gives 0, which is the signal to start; only a negative result is an
            // error.
            if (read(gate[0], &c, 1) < 0) _exit(3);  // all start together
            HKEY key = nullptr;
            if (RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\Race", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                               &key, nullptr) != ERROR_SUCCESS)
                _exit(1);
            for (int i = 0; i < kValues; ++i) {
                // Names and values differ between writers: writer 2 stores 2005 under w2_5. A
                // value that is lost or mixed up can thus be traced to its writer.
                std::string name = "w" + std::to_string(w) + "_" + std::to_string(i);
                DWORD v = static_cast<DWORD>(w * 1000 + i);
                if (RegSetValueEx(key, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&v), 4) !=
                    ERROR_SUCCESS)
                    _exit(2);
            }
            // The child must not return from here, or it would go on running the remaining tests
            // as a second copy of the program.
            _exit(0);
        }
        children.push_back(pid);
    }
    close(gate[0]);
    close(gate[1]);  // EOF releases every writer at once
    for (pid_t pid : children) {
        int status = 0;
        // All writers must have ended before the values are checked.
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Race", 0, KEY_READ, &key), ERROR_SUCCESS);
    for (int w = 0; w < kWriters; ++w) {
        for (int i = 0; i < kValues; ++i) {
            std::string name = "w" + std::to_string(w) + "_" + std::to_string(i);
            DWORD v = 0, size = 4;
            ASSERT_EQ(
                RegQueryValueEx(key, name.c_str(), nullptr, nullptr, reinterpret_cast<LPBYTE>(&v), &size),
                ERROR_SUCCESS)
                << name;
            EXPECT_EQ(v, static_cast<DWORD>(w * 1000 + i));
        }
    }
    RegCloseKey(key);
}

namespace {

// A folder for files that many processes write at once, removed at the end:
// on the memory file system when there is one, so that thousands of fsyncs
// cost nothing.
struct ScratchFolder {
    std::string path;
    ScratchFolder() {
        // mkdtemp writes the final name into the template, so it needs a string of its own that
        // can be changed. When it fails, path stays empty and the test stops at its first
        // assertion.
        std::string templ = access("/dev/shm", W_OK) == 0 ? "/dev/shm/qivrace.XXXXXX"
                                                          : qivtest::PrivateRoot() + "/race.XXXXXX";
        if (mkdtemp(templ.data()) != nullptr) path = templ;
    }
    // Only the parent may run this: the children leave through _exit, otherwise the first one to
    // finish would delete the folder under the others. The error code keeps remove_all from
    // throwing in a destructor.
    ~ScratchFolder() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
};

// One writer of the test below: sets its own registry value and profile entry
// to 1, 2, 3, ... and checks before every write that its previous write is
// still there (a lost update brings back an older version). Exits with 0, or
// a code that tells what went wrong.
int RaceWriter(int writer, int rounds, const std::string& ini) {
    // The exit codes separate the causes: 10 for the key, 11 and 12 for an earlier write missing
    // from the registry or the profile, 13 and 14 for a write that failed.
    HKEY key = nullptr;
    if (RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\Race", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                       nullptr) != ERROR_SUCCESS)
        return 10;
    const std::string name = "w" + std::to_string(writer);
    for (int i = 1; i <= rounds; ++i) {
        // The size is set anew in each round because the query changes it.
        DWORD v = 0, size = 4;
        LONG q = RegQueryValueEx(key, name.c_str(), nullptr, nullptr, reinterpret_cast<LPBYTE>(&v), &size);
        // In the first round the value does not exist yet, so the result of the query counts only
        // from the second on. In round 3 both stores must hold 2 before 3 is written.
        if (i > 1 && (q != ERROR_SUCCESS || v != static_cast<DWORD>(i - 1))) return 11;
        // Needs no exception for the first round: the default 0 is just i - 1.
        if (GetPrivateProfileInt("race", name.c_str(), 0, ini.c_str()) != static_cast<UINT>(i - 1)) return 12;
        v = static_cast<DWORD>(i);
        if (RegSetValueEx(key, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&v), 4) !=
            ERROR_SUCCESS)
            return 13;
        if (!WritePrivateProfileString("race", name.c_str(), std::to_string(i).c_str(), ini.c_str()))
            return 14;
    }
    RegCloseKey(key);
    return 0;
}

// The reader beside them: a file it reads is always a whole version, never
// one half written. Exits with 0, or 20 (registry) or 21 (profile).
int RaceReader(int reads, const std::string& reg, const std::string& ini) {
    // Accepts one digit after the w, which covers ten writers at most. More of them would need
    // wider patterns here and for the profile.
    const std::regex regLine(R"(QIVREG 1|\[Software\\Race\]|"w[0-9]"=dword:[0-9a-f]{8})");
    // getline removes only the LF, so the CR of the profile's line ends is still there and belongs
    // to the pattern.
    const std::regex iniLine("\\[race\\]\r|w[0-9]=[0-9]+\r");
    auto whole = [](const std::string& text, const std::regex& line) {
        if (text.empty()) return true;  // not written yet
        // A cut inside the last line can leave text that looks valid, such as w3=1 out of w3=12.
        // The missing line end gives it away.
        if (text.back() != '\n') return false;
        std::istringstream lines(text);
        for (std::string l; std::getline(lines, l);)
            if (!std::regex_match(l, line)) return false;
        return true;
    };
    for (int i = 0; i < reads; ++i) {
        if (!whole(ReadWhole(reg), regLine)) return 20;
        if (!whole(ReadWhole(ini), iniLine)) return 21;
    }
    return 0;
}

}  // namespace

// Many processes write the same registry file and the same profile file at
// once, thousands of writes in all, while another reads them: every write
// succeeds, none is lost, the reader only ever sees whole versions, and only
// the files and their lock files are left in the folder.
TEST(RegistryProcesses, ManyWritersNeitherFailNorLoseWrites) {
    constexpr int kWriters = 8;
    constexpr int kRounds = 300;
    // Declared before the override, so it is destroyed after it: the variable is restored first
    // and the folder goes last.
    const ScratchFolder scratch;
    const std::string& folder = scratch.path;
    ASSERT_FALSE(folder.empty());
    // Set before the first fork, so that the children inherit it and all work on the same file.
    EnvOverride registry("QIV_USER_REGISTRY", folder + "/user.reg");
    const std::string ini = folder + "/race.ini";
    int gate[2];
    ASSERT_EQ(pipe(gate), 0);
    std::vector<pid_t> children;
    // Runs one past the writers: with 8 writers, w = 8 is the reader, which makes nine processes.
    for (int w = 0; w <= kWriters; ++w) {  // the writers and one reader
        pid_t pid = fork();
        if (pid == 0) {
            close(gate[1]);
            char c;
            if (read(gate[0], &c, 1) < 0) _exit(3);  // all start together
            // The child ends here with the code of its role, which the parent compares with 0
            // below.
            _exit(w < kWriters ? RaceWriter(w, kRounds, ini) : RaceReader(2000, folder + "/user.reg", ini));
        }
        children.push_back(pid);
    }
    close(gate[0]);
    close(gate[1]);
    for (pid_t pid : children) {
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status)) << status;
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Race", 0, KEY_READ, &key), ERROR_SUCCESS);
    for (int w = 0; w < kWriters; ++w) {
        std::string name = "w" + std::to_string(w);
        DWORD v = 0, size = 4;
        EXPECT_EQ(RegQueryValueEx(key, name.c_str(), nullptr, nullptr, reinterpret_cast<LPBYTE>(&v), &size),
                  ERROR_SUCCESS);
        // Each writer counted up to kRounds, so a smaller number would mean that its last write
        // was overwritten with an older version.
        EXPECT_EQ(v, static_cast<DWORD>(kRounds)) << name;
        EXPECT_EQ(GetPrivateProfileInt("race", name.c_str(), 0, ini.c_str()), static_cast<UINT>(kRounds))
            << name;
    }
    RegCloseKey(key);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        left.push_back(entry.path().filename().string());
    // A directory is listed in no fixed order, so the names are sorted before the comparison. A
    // temporary left behind by a writer would show up as an extra name.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{".race.ini.lock", ".user.reg.lock", "race.ini", "user.reg"}));
}

// --- damaged files and roots that cannot be written --------------------------------

TEST(RegistryFiles, DamagedLinesAreSkippedReportedOnceAndKeptAside) {
    std::string file = qivtest::PrivateRoot() + "/damaged.reg";
    // Six lines are unreadable: BadHex, NoQuote, the garbage, Unknown, the header with the broken
    // escape and Orphan, which has no valid section to go to. The # comment is not counted, and
    // neither are the blanks around the equals sign of AlsoKept.
    WriteWhole(file,
               "QIVREG 1\r\n"
               "[Software\\Good]\r\n"
               "\"Kept\"=dword:0000002a\r\n"
               "\"BadHex\"=binary:0g\r\n"
               "\"NoQuote=sz:\"x\"\r\n"
               "garbage \xFF\xFE\x01\r\n"
               "\"Unknown\"=float:1.5\r\n"
               "  # a comment\r\n"
               "\"AlsoKept\" = sz:\"yes\"\r\n"
               "[Software\\Bad%G1]\r\n"
               "\"Orphan\"=sz:\"must not land in Good\"\r\n"
               "[Software\\Good]\r\n"
               "\"Last\"=sz:\"no newline at the end\"");
    EnvOverride env("QIV_USER_REGISTRY", file);
    HKEY key = nullptr;
    ::testing::internal::CaptureStderr();
    // The file is first read here, which is why stderr is captured from just before this call.
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Good", 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
    DWORD v = 0, size = 4;
    EXPECT_EQ(RegQueryValueEx(key, "Kept", nullptr, nullptr, reinterpret_cast<LPBYTE>(&v), &size),
              ERROR_SUCCESS);
    // 0000002a is hexadecimal.
    EXPECT_EQ(v, 42u);
    char buf[64];
    size = sizeof(buf);
    EXPECT_EQ(RegQueryValueEx(key, "AlsoKept", nullptr, nullptr, reinterpret_cast<LPBYTE>(buf), &size),
              ERROR_SUCCESS);
    size = sizeof(buf);
    // The second header of the same name continues the first section, and the last line counts
    // although no line end follows it.
    EXPECT_EQ(RegQueryValueEx(key, "Last", nullptr, nullptr, reinterpret_cast<LPBYTE>(buf), &size),
              ERROR_SUCCESS);
    size = sizeof(buf);
    // After a header that cannot be read, the entries below it are dropped and not added to the
    // section before.
    EXPECT_EQ(RegQueryValueEx(key, "Orphan", nullptr, nullptr, reinterpret_cast<LPBYTE>(buf), &size),
              ERROR_FILE_NOT_FOUND);
    size = sizeof(buf);
    EXPECT_EQ(RegQueryValueEx(key, "BadHex", nullptr, nullptr, reinterpret_cast<LPBYTE>(buf), &size),
              ERROR_FILE_NOT_FOUND);
    std::string report = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(report.find("6 unreadable line(s)"), std::string::npos) << report;
    EXPECT_NE(report.find("line 4"), std::string::npos) << report;
    // Searches again from just after the first hit. The queries above all used the same damaged
    // file, yet the report may appear only once.
    EXPECT_EQ(report.find("unreadable", report.find("unreadable") + 1), std::string::npos)
        << "reported twice";

    // The next change keeps the damaged version aside and writes a clean file.
    std::string before = ReadWhole(file);
    DWORD one = 1;
    ASSERT_EQ(RegSetValueEx(key, "New", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), 4), ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_EQ(ReadWhole(file + ".bad"), before);
    std::string after = ReadWhole(file);
    // The new file is written from what was understood: both parts of the section become one, line
    // ends are plain LF, the blanks around the equals sign are gone, and so are the comment and
    // the damaged lines.
    EXPECT_EQ(after,
              "QIVREG 1\n"
              "[Software\\Good]\n"
              "\"Kept\"=dword:0000002a\n"
              "\"AlsoKept\"=sz:\"yes\"\n"
              "\"Last\"=sz:\"no newline at the end\"\n"
              "\"New\"=dword:00000001\n")
        << after;
}

TEST(RegistryFiles, GarbageAndEmptyFilesReadAsEmptyRegistries) {
    std::string file = qivtest::PrivateRoot() + "/garbage.reg";
    std::string garbage;
    // Gives the same bytes on each run. As 7919 is odd, every 256 steps produce each byte value
    // once, so the 4096 bytes hold each value 16 times, zeros and line ends among them.
    for (int i = 0; i < 4096; ++i) garbage += static_cast<char>((i * 7919) & 0xFF);
    // Besides the empty file and the garbage, this tries a header without a line end and a section
    // header that is cut off after its bracket.
    for (const std::string& content : {std::string(), garbage, std::string("QIVREG 1"), std::string("[")}) {
        WriteWhole(file, content);
        EnvOverride env("QIV_USER_REGISTRY", file);
        ::testing::internal::CaptureStderr();
        HKEY key = nullptr;
        // Content that cannot be read must not make the call fail in another way: the key is
        // simply not there.
        EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
        DWORD subkeys = 99;
        EXPECT_EQ(RegQueryInfoKey(HKEY_CURRENT_USER, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr,
                                  nullptr, nullptr, nullptr, nullptr, nullptr),
                  ERROR_SUCCESS);
        ::testing::internal::GetCapturedStderr();
    }
}

TEST(RegistryFiles, RootThatCannotBeWrittenGivesAccessDenied) {
    // No one may create a folder in /proc, not even root.
    EnvOverride env("QIV_MACHINE_REGISTRY", "/proc/qiv-no-such-folder/machine.reg");
    HKEY key = nullptr;
    // Reading needs no folder; a file that does not exist is an empty registry, so the key is only
    // missing. The error about access comes with the first attempt to change something.
    EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvex\\QIV2000", 0, KEY_READ, &key),
              ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvex", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                             &key, nullptr),
              ERROR_ACCESS_DENIED);
    DWORD v = 1;
    // Sets a value in the root itself, so the refusal does not depend on a key being created
    // first.
    EXPECT_EQ(RegSetValueEx(HKEY_LOCAL_MACHINE, "X", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&v), 4),
              ERROR_ACCESS_DENIED);
}

TEST(RegistryFiles, ChangesReplaceTheFileAndKeepItsMode) {
    std::string file = plat::RegistryFile(HKEY_CURRENT_USER);
    DWORD v = 1;
    // Makes sure that the file exists before its mode and inode are read.
    ASSERT_EQ(
        RegSetValueEx(HKEY_CURRENT_USER, "ModeProbe", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&v), 4),
        ERROR_SUCCESS);
    struct stat before, after;
    ASSERT_EQ(stat(file.c_str(), &before), 0);
    EXPECT_EQ(before.st_mode & 0777, 0600u);
    // Differs from the 0600 that a new file gets, so the last check can tell a mode that was taken
    // over from the usual one.
    ASSERT_EQ(chmod(file.c_str(), 0640), 0);
    v = 2;
    ASSERT_EQ(
        RegSetValueEx(HKEY_CURRENT_USER, "ModeProbe", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&v), 4),
        ERROR_SUCCESS);
    ASSERT_EQ(stat(file.c_str(), &after), 0);
    // Another inode means that a new file took the place of the old one and that nothing was
    // written into it directly. The chmod in between does not change the inode.
    EXPECT_NE(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode & 0777, 0640u);
}

}  // namespace

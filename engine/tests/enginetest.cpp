/*
 * Turns what the engine logs into data a test can assert on, and supplies files, converted text
 * and an install folder. A capture's constructor registers itself as the hook's context, the
 * callbacks append copies to its vector, and its destructor passes null rather than an earlier
 * hook, so captures of one kind must not overlap. File helpers take names relative to the private
 * root.
 */
#include "enginetest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "plat/kernel.h"
#include "plat/registry.h"
#include "plat/sjis.h"
#include "qivcmnutil.h"
#include "testenv.h"

namespace enginetest {

namespace {

// The trace file and the event reports of every engine test lie in the
// test's private folder.
class TraceFileEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // The final 1 overwrites a value inherited from the caller's environment.
        setenv("QIV_TRACE_FILE", (qivtest::PrivateRoot() + "/trace.log").c_str(), 1);
        setenv("QIV_EVENT_LOG", (qivtest::PrivateRoot() + "/events.log").c_str(), 1);
    }
};
// Registered during static initialization, so SetUp runs before the first test; googletest owns
// and deletes the object.
const auto* const g_traceEnvironment = ::testing::AddGlobalTestEnvironment(new TraceFileEnvironment);

void OnRecord(const qivlog::Record& record, void* context) {
    static_cast<TraceCapture*>(context)->records.push_back(record);
}

void OnEvent(DWORD id, const std::vector<std::string>& texts, void* context) {
    static_cast<EventCapture*>(context)->events.push_back(Event{id, texts});
}

}  // namespace

TraceCapture::TraceCapture() { qivlog::SetHook(OnRecord, this); }
TraceCapture::~TraceCapture() { qivlog::SetHook(nullptr, nullptr); }

int TraceCapture::Count(DWORD event) const {
    int n = 0;
    for (const auto& r : records) n += r.event == event;
    return n;
}

std::vector<std::string> TraceCapture::Texts(DWORD event) const {
    std::vector<std::string> out;
    for (const auto& r : records) {
        if (r.event != event) continue;
        // Fields join without a separator: "A", a number, "B" give "AB". A record without string
        // fields still adds an empty text, so the result's size equals Count(event).
        std::string joined;
        for (const auto& f : r.fields)
            if (f.type == QIVLOG_STRI) joined += f.text;
        out.push_back(joined);
    }
    return out;
}

EventCapture::EventCapture() { qivcmnutil::SetEventHook(OnEvent, this); }
EventCapture::~EventCapture() { qivcmnutil::SetEventHook(nullptr, nullptr); }

std::string NativePath(const std::string& name) { return qivtest::PrivateRoot() + "/" + name; }

std::string SysPath(const std::string& name) { return plat::FromNativePath(NativePath(name)); }

std::string WriteFile(const std::string& name, const std::string& bytes) {
    std::filesystem::path p(NativePath(name));
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The stream's destructor closes the file before the caller gets the path, so the bytes can be
    // read at once.
    return SysPath(name);
}

// A missing file gives the same empty string as an empty one.
std::string ReadFile(const std::string& name) {
    std::ifstream in(NativePath(name), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string Sjis(const std::string& utf8) {
    std::string out;
    EXPECT_TRUE(plat::sjis::FromUtf8(utf8, out)) << utf8;
    return out;
}

std::string Utf8(const std::string& sjis) {
    std::string out;
    EXPECT_TRUE(plat::sjis::ToUtf8(sjis, out));
    return out;
}

std::string SetInstallFolder(const std::string& name) {
    std::filesystem::create_directories(NativePath(name));
    std::string folder = SysPath(name);
    HKEY key = nullptr;
    EXPECT_EQ(ERROR_SUCCESS, RegCreateKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvex\\QIV2000", 0, nullptr, 0,
                                            KEY_ALL_ACCESS, nullptr, &key, nullptr));
    // REG_SZ data counts its terminating null, hence size + 1: a 6-character folder is stored as 7
    // bytes.
    EXPECT_EQ(ERROR_SUCCESS,
              RegSetValueEx(key, "InstallPath", 0, REG_SZ, reinterpret_cast<const BYTE*>(folder.c_str()),
                            static_cast<DWORD>(folder.size() + 1)));
    RegCloseKey(key);
    return folder;
}

}  // namespace enginetest

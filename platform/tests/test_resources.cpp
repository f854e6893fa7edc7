// Resource modules: the chain, the current module, handles, compiled tables
// registered and taken back, and LoadString's cutting rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "plat/resource.h"

namespace {

using plat::res::ModuleHandle;

// Each test runs against tables that outlive it, so the fixture takes back what AddStringEntry put
// in. Tables given to RegisterModule and the current resource handle are not handled here; tests
// that set those undo them in their own bodies.
class Resources : public ::testing::Test {
protected:
    void TearDown() override { plat::res::ResetAddedEntries(); }

    static std::string Load(UINT id) {
        std::string s;
        return plat::res::LoadStringEntry(id, s) ? s : std::string("<none>");
    }
};

// The platform's own texts come from platform/res/platform.rsc, compiled in.
TEST_F(Resources, PlatformTextsAreCompiledIn) {
    plat::res::Bytes b = plat::res::FindResource("qivplatform", plat::res::Type::String, 0xF800);
    ASSERT_TRUE(b);
    EXPECT_EQ(b.view(), "\x83\x47\x83\x89\x81\x5b");  // エラー
    std::vector<std::string> chain = plat::res::ChainModules();
    EXPECT_NE(std::find(chain.begin(), chain.end(), "qivplatform"), chain.end());
}

TEST_F(Resources, CurrentModuleFirstThenChainInLoadOrder) {
    // Id 1 exists in both modules and id 2 only in resB. With no current module set, resA answers
    // for id 1 because it entered the chain first.
    plat::res::AddStringEntry("resA", 1, "a1");
    plat::res::AddStringEntry("resB", 1, "b1");
    plat::res::AddStringEntry("resB", 2, "b2");
    EXPECT_EQ(Load(1), "a1");
    EXPECT_EQ(Load(2), "b2");

    AfxSetResourceHandle(ModuleHandle("resB"));
    EXPECT_EQ(AfxGetResourceHandle(), ModuleHandle("resB"));
    EXPECT_EQ(Load(1), "b1");
    AfxSetResourceHandle(ModuleHandle("resA"));
    EXPECT_EQ(Load(2), "b2");  // not in the current module: the chain still answers

    plat::res::AddStringEntry("resA", 1, "a1 again");  // replaces, keeps the place in the chain
    // With no current module the answer depends on chain order alone. Had the replacement moved
    // resA behind resB, id 1 would now give "b1". Clearing the handle also keeps it from reaching
    // later tests, since TearDown does not do so.
    AfxSetResourceHandle(nullptr);
    EXPECT_EQ(Load(1), "a1 again");
}

TEST_F(Resources, HandlesStandForModules) {
    plat::res::AddStringEntry("resC", 7, "c7");
    HINSTANCE h = ModuleHandle("resC");
    EXPECT_EQ(h, ModuleHandle("resC"));
    EXPECT_EQ(plat::res::ModuleName(h), "resC");
    std::string s;
    EXPECT_TRUE(plat::res::LoadStringEntry(h, 7, s));
    plat::res::AddStringEntry("resD", 8, "d8");
    EXPECT_FALSE(plat::res::LoadStringEntry(h, 8, s));  // one module only

    // The handle of a loaded library may be bound to its module.
    static int fakeLibrary;
    // The address of a static variable serves as a distinct, non-null handle value that no module
    // has yet.
    HINSTANCE lib = reinterpret_cast<HINSTANCE>(&fakeLibrary);
    EXPECT_TRUE(plat::res::BindModuleHandle(lib, "resD"));
    // Repeating the same binding succeeds, but a bound handle cannot move to another module, and a
    // handle that ModuleHandle gave out for resC cannot be bound to resD.
    EXPECT_TRUE(plat::res::BindModuleHandle(lib, "resD"));
    EXPECT_FALSE(plat::res::BindModuleHandle(lib, "resC"));
    EXPECT_FALSE(plat::res::BindModuleHandle(h, "resD"));
    EXPECT_EQ(plat::res::ModuleName(lib), "resD");
    // Id 7 is only in resC and id 8 only in resD, so this pair shows that the refused rebinding
    // left lib on resD.
    EXPECT_FALSE(plat::res::LoadStringEntry(lib, 7, s));
    EXPECT_TRUE(plat::res::LoadStringEntry(lib, 8, s));
    EXPECT_EQ(s, "d8");

    // A handle that stands for no module (the program's own) searches the chain.
    static int program;
    EXPECT_TRUE(plat::res::LoadStringEntry(reinterpret_cast<HINSTANCE>(&program), 7, s));
    EXPECT_EQ(s, "c7");
    // The fallback to the chain belongs to string loading. FindResource with the same unbound
    // handle comes back empty.
    EXPECT_FALSE(plat::res::FindResource(reinterpret_cast<HINSTANCE>(&program), plat::res::Type::String, 7));
}

// Tables as qivrc writes them: sorted arrays, registered and taken back.
const plat::res::StringEntry kStringsOne[] = {{10, "ten", 3}, {20, "twenty", 6}, {30, "nul\0in", 6}};
// Id 20 is also in kStringsOne with another text, so registration order decides it; id 40 is only
// here. Lengths are given explicitly, which lets entry 30 above carry a NUL inside its 6 bytes.
const plat::res::StringEntry kStringsTwo[] = {{20, "other", 5}, {40, "forty", 5}};
// The fields are id, text, text length, style, caption, caption length and help id.
const plat::res::MessageEntry kMessages[] = {{5, "five", 4, 0x24, "cap", 3, 9}};
const BYTE kBlob[] = {1, 2, 3};
// The fields are type, id, data and size. Both entries have id 7 and differ only in type: type 2
// (bitmap) covers all three bytes, type 10 (raw data) the last two. The order is by type, then id.
const plat::res::BinaryEntry kBinaries[] = {{2, 7, kBlob, 3}, {10, 7, kBlob + 1, 2}};

// Every module built here shares the same messages and binaries, so the counts 1 and 2 must follow
// any change to those arrays. The result is a local object in each test, and a test that registers
// it successfully unregisters the same address before returning.
plat::res::ModuleTables Tables(const char* module, const plat::res::StringEntry* s, size_t n) {
    return plat::res::ModuleTables{
        plat::res::kTablesLayout, module, "test", s, n, kMessages, 1, kBinaries, 2};
}

TEST_F(Resources, CompiledTablesRegisterAndUnregister) {
    plat::res::ModuleTables one = Tables("resE", kStringsOne, 3);
    plat::res::ModuleTables two = Tables("resE", kStringsTwo, 2);
    plat::res::RegisterModule(&one);
    plat::res::RegisterModule(&two);
    plat::res::RegisterModule(&one);  // twice is once
    HINSTANCE h = ModuleHandle("resE");
    std::string s;
    ASSERT_TRUE(plat::res::LoadStringEntry(h, 20, s));
    EXPECT_EQ(s, "twenty");  // the first table that has the id wins
    ASSERT_TRUE(plat::res::LoadStringEntry(h, 40, s));
    ASSERT_TRUE(plat::res::LoadStringEntry(h, 30, s));
    // The length is needed on the expected side too: built from the bare literal, the string would
    // end after "nul".
    EXPECT_EQ(s, std::string("nul\0in", 6));
    // Id 15 falls between the existing ids 10 and 20, so a search that settles for a neighbour
    // would fail here.
    EXPECT_FALSE(plat::res::LoadStringEntry(h, 15, s));

    plat::res::MessageText m;
    ASSERT_TRUE(plat::res::LoadMessageEntry(h, 5, m));
    EXPECT_EQ(m.text, "five");
    EXPECT_EQ(m.style, 0x24u);
    EXPECT_EQ(m.caption, "cap");
    EXPECT_EQ(m.helpId, 9u);
    // Id 7 exists as two types with sizes 3 and 2; getting 2 proves that the type takes part in
    // the search.
    EXPECT_EQ(plat::res::FindResource("resE", plat::res::Type::Data, 7).size, 2u);
    EXPECT_EQ(plat::res::FindResource("resE", plat::res::Type::Message, 5).view(), "five");

    // An added entry hides the compiled one of the same id.
    plat::res::AddStringEntry("resE", 10, "added");
    ASSERT_TRUE(plat::res::LoadStringEntry(h, 10, s));
    EXPECT_EQ(s, "added");
    // Waiting for TearDown would be too late: the added string would still belong to resE when the
    // chain is checked below.
    plat::res::ResetAddedEntries();

    // Table one was registered twice but is taken back once, and resE must still leave the chain.
    plat::res::UnregisterModule(&one);
    plat::res::UnregisterModule(&two);
    EXPECT_FALSE(plat::res::LoadStringEntry(h, 40, s));
    EXPECT_FALSE(plat::res::FindResource(h, plat::res::Type::Bitmap, 7));
    EXPECT_EQ(plat::res::ModuleName(h), "resE");  // the handle outlives the tables
    std::vector<std::string> chain = plat::res::ChainModules();
    EXPECT_EQ(std::find(chain.begin(), chain.end(), "resE"), chain.end());
}

TEST_F(Resources, TablesOfAnotherLayoutAreRefused) {
    plat::res::ModuleTables t = Tables("resF", kStringsOne, 3);
    t.layout = plat::res::kTablesLayout + 1;
    ::testing::internal::CaptureStderr();
    plat::res::RegisterModule(&t);
    // Refusal shows up as a message on stderr that names the module. RegisterModule's result is
    // not looked at.
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("resF"), std::string::npos);
    std::string s;
    // Id 10 is in kStringsOne, so missing it shows that none of the refused table's strings are
    // served.
    EXPECT_FALSE(plat::res::LoadStringEntry(ModuleHandle("resF"), 10, s));
}

TEST_F(Resources, WindowSystemFindResource) {
    plat::res::ModuleTables t = Tables("resG", kStringsOne, 3);
    plat::res::RegisterModule(&t);
    HMODULE h = ModuleHandle("resG");
    // Of the two binaries with id 7, RT_BITMAP selects the three-byte one, hence size 3 and the
    // whole of kBlob below.
    HRSRC r = ::FindResource(h, MAKEINTRESOURCE(7), RT_BITMAP);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(SizeofResource(h, r), 3u);
    EXPECT_EQ(std::memcmp(LockResource(LoadResource(h, r)), kBlob, 3), 0);
    EXPECT_EQ(::FindResource(h, MAKEINTRESOURCE(8), RT_BITMAP), nullptr);
    // The error code is read straight after the failing call, before another call can change it.
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
    EXPECT_EQ(::FindResource(h, "NAMED", RT_BITMAP), nullptr);
    // String 10 is in the registered table, yet asking for it by RT_STRING gives null. Strings are
    // read through LoadString instead.
    EXPECT_EQ(::FindResource(h, MAKEINTRESOURCE(10), RT_STRING), nullptr);
    plat::res::UnregisterModule(&t);
}

// LoadString copies at most size - 1 bytes, never half a double-byte
// character, always with a terminating NUL, and touches nothing beyond it.
TEST_F(Resources, LoadStringCutsOnCharacterBoundaries) {
    plat::res::AddStringEntry("resH", 1, "\x82\xa0\x82\xa2\x82\xa4");  // あいう
    plat::res::AddStringEntry("resH", 2, "a\x82\xa0");                 // aあ
    plat::res::AddStringEntry("resH", 3, "abcdef");
    plat::res::AddStringEntry("resH", 4, "");
    struct Case {
        UINT id;
        int size;
        int result;
        const char* text;
    };
    // Size counts the terminating NUL; result does not. Id 1 with size 6 leaves room for 5 bytes:
    // two characters take 4 and the fifth would be half of the third, so the result is 4. Id 2
    // with size 3 has room for 2 bytes, but only "a" fits whole.
    const Case cases[] = {
        {1, 1, 0, ""},
        {1, 2, 0, ""},
        {1, 3, 2, "\x82\xa0"},
        {1, 4, 2, "\x82\xa0"},
        {1, 6, 4, "\x82\xa0\x82\xa2"},
        {1, 7, 6, "\x82\xa0\x82\xa2\x82\xa4"},
        {1, 100, 6, "\x82\xa0\x82\xa2\x82\xa4"},
        {2, 3, 1, "a"},
        {2, 4, 3, "a\x82\xa0"},
        {3, 4, 3, "abc"},
        {3, 7, 6, "abcdef"},
        {4, 10, 0, ""},
    };
    HINSTANCE h = ModuleHandle("resH");
    for (const Case& c : cases) {
        char buf[128];
        // The filler makes stray writes visible. For id 1 with size 2 the NUL goes to buf[0] and
        // buf[1] must still be 'X', although it lies within the given size, so the rest of the
        // buffer must not be padded either.
        std::memset(buf, 'X', sizeof buf);
        EXPECT_EQ(LoadString(h, c.id, buf, c.size), c.result) << c.id << "/" << c.size;
        EXPECT_STREQ(buf, c.text) << c.id << "/" << c.size;
        EXPECT_EQ(buf[c.result + 1], 'X') << c.id << "/" << c.size;
    }

    char buf[8];
    std::memset(buf, 'X', sizeof buf);
    // A missing id still leaves an empty, terminated string in the buffer.
    EXPECT_EQ(LoadString(h, 99, buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
    EXPECT_EQ(LoadString(h, 1, nullptr, 10), 0);
    EXPECT_EQ(LoadString(h, 1, buf, 0), 0);
    // This NUL is left over from the missing-id call; with size 0 not even a terminator may be
    // written.
    EXPECT_EQ(buf[0], '\0');
    EXPECT_EQ(LoadString(nullptr, 3, buf, sizeof buf), 6);  // null handle: the chain
}

}  // namespace

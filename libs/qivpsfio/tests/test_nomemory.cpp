// The side-file store when memory runs out: each allocation of an operation
// fails in turn, and every time the operation answers with the store's
// failure (result 0, a failed check, ERROR_NOT_ENOUGH_MEMORY) and leaves the
// tree, the current key and the caller's list exactly as they were.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <new>
#include <string>

#include "plat/kernel.h"
#include "qivpsfio.h"
#include "testenv.h"
#include "failingnew.h"

using qivtest::g_failAt;

namespace {

std::string Image(const CPsfio& psf) {
    LPBYTE data = nullptr;
    DWORD size = 0;
    if (!psf.MemSave(&data, &size)) return "<no image>";
    std::string bytes(reinterpret_cast<const char*>(data), size);
    CPsfio::MemFree(data);
    return bytes;
}

std::string Listed(const CStringList& list) {
    std::string out;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) out += list.GetNext(pos).str() + "|";
    return out;
}

void Fill(CPsfio& psf) {
    psf.ChgKey("/Ovd/Common");
    psf.SetData("PSF", "2");
    CStringList groups;
    groups.AddTail("G0001");
    groups.AddTail("G0002");
    psf.SetData("Groups", &groups);
    psf.ChgKey("/Item/Lock");
    psf.SetData("B0001", 1);
}

}  // namespace

TEST(PsfioNoMemory, EveryFailedAllocationLeavesTheStore) {
    CPsfio source;
    Fill(source);
    source.ChgKey("/Item");
    source.SetData("Extra", "x");
    const std::string file = qivtest::PrivateRoot() + "/nomemory.psf";
    ASSERT_TRUE(source.FileSave(file.c_str()));
    const std::string sourceImage = Image(source);
    const CString longer("a longer text than the one before it");

    struct Case {
        const char* name;
        const char* key;  // the current key when the operation runs
        std::function<int(CPsfio&, CStringList&)> run;
    } cases[] = {
        {"text under new keys", "/New/Deep/Key",
         [](CPsfio& p, CStringList&) { return p.SetData("Name", "value"); }},
        {"list", "/Ovd", [](CPsfio& p, CStringList& l) { return p.SetData("More", &l); }},
        {"replaced text", "/Ovd/Common",
         [&longer](CPsfio& p, CStringList&) { return p.SetData("PSF", longer); }},
        {"relative key", "/Ovd", [](CPsfio& p, CStringList&) { return p.ChgKey("Common/Inner"); }},
        {"child list", "/Ovd", [](CPsfio& p, CStringList& l) { return p.GetChildList("/Item", &l); }},
        {"list value", "/Ovd/Common", [](CPsfio& p, CStringList& l) { return p.GetData("Groups", &l); }},
        {"copy to new keys", "/Ovd", [&source](CPsfio& p, CStringList&) { return p.Copy(source, "/Item"); }},
        {"file load", "/Ovd", [&file](CPsfio& p, CStringList&) { return p.FileLoad(file.c_str()); }},
        {"memory load", "/Ovd",
         [&sourceImage](CPsfio& p, CStringList&) {
             return p.MemLoad(reinterpret_cast<const BYTE*>(sourceImage.data()),
                              static_cast<DWORD>(sourceImage.size()));
         }},
        {"key removal", "/Ovd", [](CPsfio& p, CStringList&) { return p.DelKey("/Item/Lock"); }},
        {"memory save", "/Ovd",
         [](CPsfio& p, CStringList&) {
             LPBYTE image = nullptr;
             DWORD bytes = 0;
             const int saved = p.MemSave(&image, &bytes);
             if (!saved && (image || bytes)) return -1;  // nothing handed out
             CPsfio::MemFree(image);
             return saved;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int failures = 0;
        for (long turn = 0;; ++turn) {
            ASSERT_LT(turn, 10000);
            CPsfio psf;
            Fill(psf);
            psf.ChgKey(c.key);
            CStringList list;
            list.AddTail("kept");
            const std::string before = Image(psf), key = psf.GetKey().str();
            psf.CheckStart();
            SetLastError(0);
            g_failAt = turn;
            int result = -1;
            try {
                result = c.run(psf, list);
            } catch (const std::bad_alloc&) {
                g_failAt = -1;
                ADD_FAILURE() << "the failure escaped at turn " << turn;
                break;
            }
            const bool failed = g_failAt == -1;  // the failing turn was reached
            g_failAt = -1;
            if (!failed) {
                EXPECT_EQ(1, result);
                break;
            }
            ++failures;
            EXPECT_EQ(0, result) << turn;
            EXPECT_EQ(PSFIO_CHECK_FAILED, psf.CheckEnd()) << turn;
            EXPECT_EQ(static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY), GetLastError()) << turn;
            EXPECT_EQ(before, Image(psf)) << turn;
            EXPECT_EQ(key, psf.GetKey().str()) << turn;
            EXPECT_EQ("kept|", Listed(list)) << turn;
        }
        EXPECT_GT(failures, 0);
    }
}

// A page the form-definition sheet cannot make: message 2, no page added,
// and the initial-value command does not run a sheet without its pages.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "initvalue.h"
#include "meddesinfo.h"
#include "plat/msg.h"
#include "plat/msgseam.h"
#include "ppsmeddes.h"

// This program's allocator: armed, it fails an allocation of a page's size
// after letting g_skip of them pass (the pages are all of one size).
namespace {
std::size_t g_failSize = 0;
int g_skip = 0;
}  // namespace

void* operator new(std::size_t size) {
    if (g_failSize != 0 && size == g_failSize && g_skip-- == 0) {
        g_failSize = 0;
        throw std::bad_alloc();
    }
    if (void* block = std::malloc(size ? size : 1)) return block;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }

namespace {

namespace seam = plat::msgseam;

TEST(PpsMedDesNoMemory, APageThatCannotBeMadeAddsNoPage) {
    plat::wnd::EnsureApplication();
    seam::SetMode(seam::Mode::Record);
    seam::Clear();
    CMedDesInfo info;
    info.GetMedConst()->SetByte(36, 0x04);
    CPpsMedDes sheet("");
    g_failSize = sizeof(CPpgClassIn);
    g_skip = 4;  // paper, zoom, binding and fonts are made
    EXPECT_FALSE(sheet.SetMedPages(&info, nullptr));
    g_failSize = 0;
    EXPECT_EQ(sheet.GetPageCount(), 0);
    EXPECT_NE(sheet.m_pPpgDscFont, nullptr);  // made before: freed with the sheet
    EXPECT_EQ(sheet.m_pPpgClassIn, nullptr);
    ASSERT_EQ(seam::Recorded().size(), 1u);
    EXPECT_EQ(seam::Recorded()[0].number, 2u);
}

TEST(PpsMedDesNoMemory, TheCommandEndsWithoutRunningTheSheet) {
    plat::wnd::EnsureApplication();
    seam::SetMode(seam::Mode::Record);
    seam::Clear();
    CInitValue init;
    init.SetDefault();
    CRegistryData before;
    before.CopyAll(&init.m_regInit);
    g_failSize = sizeof(CPpgBarcode);
    g_skip = 3;
    EXPECT_EQ(init.OnInitMedDes(), 0);
    g_failSize = 0;
    EXPECT_TRUE(seam::RecordedDialogs().empty());
    EXPECT_TRUE(init.m_regInit.SameContents(before));
}

}  // namespace

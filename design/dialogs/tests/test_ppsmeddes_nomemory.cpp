// A page the form-definition sheet cannot make: message 2, no page added,
// and the initial-value command does not run a sheet without its pages.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "failingnew.h"
#include "initvalue.h"
#include "meddesinfo.h"
#include "plat/msg.h"
#include "plat/msgseam.h"
#include "ppsmeddes.h"

namespace {

namespace seam = plat::msgseam;

// How many of the pages made before one of size 'size' share that size: the
// failing allocator lets that many through.
template <typename... Before>
int SameSizeBefore(size_t size) {
    return ((sizeof(Before) == size ? 1 : 0) + ... + 0);
}

TEST(PpsMedDesNoMemory, APageThatCannotBeMadeAddsNoPage) {
    plat::wnd::EnsureApplication();
    seam::SetMode(seam::Mode::Record);
    seam::Clear();
    CMedDesInfo info;
    info.GetMedConst()->SetByte(36, 0x04);
    CPpsMedDes sheet("");
    // Paper, zoom, binding and fonts are made.
    qivtest::FailAllocationOfSize(
        sizeof(CPpgClassIn),
        SameSizeBefore<CPpgMedDes, CPpgZoom, CPpgBind, CPpgDscFont>(sizeof(CPpgClassIn)));
    EXPECT_FALSE(sheet.SetMedPages(&info, nullptr));
    qivtest::DisarmAllocationFailure();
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
    qivtest::FailAllocationOfSize(sizeof(CPpgBarcode),
                                  SameSizeBefore<CPpgMedDes, CPpgZoom, CPpgBind>(sizeof(CPpgBarcode)));
    EXPECT_EQ(init.OnInitMedDes(), 0);
    qivtest::DisarmAllocationFailure();
    EXPECT_TRUE(seam::RecordedDialogs().empty());
    EXPECT_TRUE(init.m_regInit.SameContents(before));
}

}  // namespace

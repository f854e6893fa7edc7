// A page a property sheet cannot make: message 2, SetPropertyData (and the
// overlay objects' sheet runner) answers 0 and the sheet keeps no page in
// that slot.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "failingnew.h"
#include "ovditem.h"
#include "pageformat.h"
#include "pageovdround.h"
#include "plat/msgseam.h"
#include "propertydata.h"
#include "propertydataovd.h"
#include "sheetitemfld.h"
#include "sheetovdfld.h"

namespace {

namespace seam = plat::msgseam;

TEST(SheetItemFldNoMemory, APageThatCannotBeMadeStopsTheSheet) {
    seam::SetMode(seam::Mode::Record);
    seam::Clear();
    CPropertyData data;
    data.SetMode(PROPMODE_ONE);
    data.SetKind(2);
    CSheetItemFld sheet("", nullptr, 0);
    qivtest::FailAllocationOfSize(sizeof(CPageFormat));
    EXPECT_EQ(sheet.SetPropertyData(&data, nullptr), 0);
    qivtest::DisarmAllocationFailure();
    // The pages made before it stay in the sheet (and die with it).
    int before = 0;
    for (auto slot : {CSheetItemFld::SLOT_FIRST, CSheetItemFld::SLOT_FONT})
        if (sheet.GetSlotPage(slot)) ++before;
    EXPECT_EQ(sheet.GetPageCount(), before);
    EXPECT_EQ(sheet.GetSlotPage(CSheetItemFld::SLOT_FORMAT), nullptr);
    const std::vector<seam::RecordedMessage> shown = seam::Recorded();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].number, 2u);
}

TEST(SheetOvdFldNoMemory, APageThatCannotBeMadeStopsTheSheetAndTheRunner) {
    seam::SetMode(seam::Mode::Record);
    for (bool throughRunner : {false, true}) {
        SCOPED_TRACE(throughRunner);
        seam::Clear();
        CPropertyDataOvd data;
        data.SetMode(OVD_MODE_SINGLE);
        data.SetKind(OVD_KIND_RECT);
        if (throughRunner) {
            qivtest::FailAllocationOfSize(sizeof(CPageOvdRound));
            EXPECT_EQ(qivitems::RunOvdSheet(&data, nullptr), 0);
        } else {
            CSheetOvdFld sheet("", nullptr, 0);
            qivtest::FailAllocationOfSize(sizeof(CPageOvdRound));
            EXPECT_EQ(sheet.SetPropertyData(&data, nullptr), 0);
            // The ruled-line and shading pages made before it stay (and die with the sheet).
            EXPECT_EQ(sheet.GetPageCount(), 2);
            EXPECT_EQ(sheet.GetSlotPage(CSheetOvdFld::SLOT_ROUND), nullptr);
        }
        qivtest::DisarmAllocationFailure();
        const std::vector<seam::RecordedMessage> shown = seam::Recorded();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].number, 2u);
        EXPECT_TRUE(seam::RecordedDialogs().empty());
    }
}

}  // namespace

// A page the sheet cannot make: message 2, SetPropertyData answers 0 and the
// sheet keeps no page in that slot.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "pageformat.h"
#include "plat/msgseam.h"
#include "propertydata.h"
#include "sheetitemfld.h"

// This program's allocator: armed, it fails the next allocation of a page's size.
namespace {
std::size_t g_failSize = 0;
}  // namespace

void* operator new(std::size_t size) {
    if (g_failSize != 0 && size == g_failSize) {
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

TEST(SheetItemFldNoMemory, APageThatCannotBeMadeStopsTheSheet) {
    seam::SetMode(seam::Mode::Record);
    seam::Clear();
    CPropertyData data;
    data.SetMode(PROPMODE_ONE);
    data.SetKind(2);
    CSheetItemFld sheet("", nullptr, 0);
    g_failSize = sizeof(CPageFormat);
    EXPECT_EQ(sheet.SetPropertyData(&data, nullptr), 0);
    g_failSize = 0;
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

}  // namespace

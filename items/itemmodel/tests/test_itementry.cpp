// Item catalogue entries and categories, with a copy that runs out of memory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <new>

#include "itementry.h"
#include "plat/msgseam.h"

// Allocations of this program fail on request: the n-th allocation through
// operator new after g_failIn is set throws, once. Every replaceable form of
// the plain and array operators is replaced, so that each block is freed by
// the allocator that made it (the aligned forms stay the library's, in
// pairs of their own).
namespace {
// Allocations left until the forced failure. Zero and negative values arm nothing, and the value
// falls back to -1 once the failure has been thrown, which is how a test can tell that it
// happened.
int g_failIn = -1;

// Counts down only while armed: with g_failIn at 2 the first call lowers it to 1 and succeeds, the
// second reaches 0 and throws.
void* Allocate(std::size_t size) {
    if (g_failIn > 0 && --g_failIn == 0) {
        // Disarmed before the throw, so that allocations made while the exception is handled
        // succeed.
        g_failIn = -1;
        throw std::bad_alloc();
    }
    // malloc(0) may return null, which would look like exhausted memory, while operator new must
    // return a real pointer for size 0.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

// Goes through Allocate, so a nothrow request uses up the countdown too and reports the forced
// failure as null.
void* AllocateNoThrow(std::size_t size) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return AllocateNoThrow(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return AllocateNoThrow(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

// Derives the numeric fields from kind so that entries differ: kind 3 gives length 6, text box 1
// and frame 30 x 60. The caller owns the entry.
CItemEntry* Entry(const char* name, int kind) {
    auto* e = new CItemEntry;
    e->SetItemName(name);
    e->SetKind(kind);
    e->SetLength(static_cast<short>(kind * 2));
    e->SetUnder0(static_cast<BYTE>(kind));
    e->SetTextBox(kind & 1);
    e->SetSelectInfo("sel");
    CSize frame(kind * 10, kind * 20);
    e->SetItmFrame(frame);
    e->SetCategory("cat");
    e->SetDefined(1);
    return e;
}

void ExpectSame(const CItemEntry& a, const CItemEntry& b) {
    EXPECT_EQ(a.GetItemName(), b.GetItemName());
    EXPECT_EQ(a.GetKind(), b.GetKind());
    EXPECT_EQ(a.GetLength(), b.GetLength());
    EXPECT_EQ(a.GetUnder0(), b.GetUnder0());
    EXPECT_EQ(a.IsTextBox(), b.IsTextBox());
    EXPECT_EQ(a.GetSelectInfo(), b.GetSelectInfo());
    EXPECT_EQ(a.GetItmFrame(), b.GetItmFrame());
    EXPECT_EQ(a.GetCategory(), b.GetCategory());
    EXPECT_EQ(a.IsDefined(), b.IsDefined());
}

CCategory* ThreeEntries() {
    auto* c = new CCategory;
    c->SetName("Numbers");
    c->SetExpanded(1);
    c->GetEntryList().AddTail(Entry("A", 1));
    c->GetEntryList().AddTail(Entry("B", 2));
    c->GetEntryList().AddTail(Entry("C", 3));
    return c;
}

}  // namespace

TEST(ItemEntry, DefaultsAndCopies) {
    CItemEntry e;
    EXPECT_EQ(e.GetKind(), 0);
    EXPECT_EQ(e.GetItmFrame(), CSize(0, 0));
    EXPECT_EQ(e.IsDefined(), 0);
    std::unique_ptr<CItemEntry> src(Entry("X", 5));
    CItemEntry fromPointer(src.get());
    ExpectSame(fromPointer, *src);
    CItemEntry copy(*src);
    ExpectSame(copy, *src);
    e = *src;
    ExpectSame(e, *src);
    e.SetDefault();
    EXPECT_EQ(e.GetItemName(), "");
    EXPECT_EQ(e.GetKind(), 0);
}

TEST(Category, CopyMakesNewEqualEntries) {
    std::unique_ptr<CCategory> source(ThreeEntries());
    CCategory copy(source.get());
    EXPECT_EQ(copy.GetName(), "Numbers");
    EXPECT_EQ(copy.IsExpanded(), 1);
    // Stops here on a wrong count, because the loop below ends with the shorter list and would
    // pass over missing entries.
    ASSERT_EQ(copy.GetEntryList().GetCount(), 3);
    POSITION a = source->GetEntryList().GetHeadPosition();
    POSITION b = copy.GetEntryList().GetHeadPosition();
    while (a && b) {
        CItemEntry* from = source->GetEntryList().GetNext(a);
        CItemEntry* to = copy.GetEntryList().GetNext(b);
        // Equal content in different objects: the copy must not share entry pointers with its
        // source.
        EXPECT_NE(from, to);
        ExpectSame(*from, *to);
    }
    copy.GetEntryList().GetHead()->SetItemName("changed");
    EXPECT_EQ(source->GetEntryList().GetHead()->GetItemName(), "A");
}

TEST(Category, CopyThatRunsOutOfMemoryKeepsNoEntry) {
    // Built before the countdown is armed, so that only allocations made from the copy onwards can
    // fail.
    std::unique_ptr<CCategory> source(ThreeEntries());
    // Fail at each allocation of the copy in turn; every failure leaves an
    // empty list, frees what was copied and shows message 2 once.
    int failures = 0;
    for (int n = 1; n <= 40; ++n) {
        plat::msgseam::Clear();
        g_failIn = n;
        CCategory copy(source.get());
        // Must be read before the reset below. If the copy needs 5 allocations, n = 6 leaves 1
        // here, so the copy succeeded and the loop can end.
        const bool failed = g_failIn == -1;
        g_failIn = -1;
        if (!failed) {
            EXPECT_EQ(copy.GetEntryList().GetCount(), 3);
            break;
        }
        ++failures;
        EXPECT_EQ(copy.GetEntryList().GetCount(), 0) << n;
        EXPECT_EQ(copy.GetName(), "Numbers");
        const auto boxes = plat::msgseam::Recorded();
        ASSERT_EQ(boxes.size(), 1u) << n;
        EXPECT_EQ(boxes[0].number, 2u);
    }
    // Copying three entries takes at least three allocations, so fewer failures would mean that
    // the countdown did not reach them.
    EXPECT_GE(failures, 3);
}

TEST(Category, DefaultEmptiesWithoutFreeing) {
    CCategory c;
    CItemEntry kept;
    // The entry lives on the stack, so deleting it in SetDefault would be an invalid free.
    // Emptying the list also matters because kept is destroyed before c.
    c.GetEntryList().AddTail(&kept);
    c.SetName("n");
    c.SetDefault();
    EXPECT_EQ(c.GetName(), "");
    EXPECT_TRUE(c.GetEntryList().IsEmpty());
}

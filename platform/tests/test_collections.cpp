// Lists, arrays and maps: position stability, growth, iteration order, and
// misuse that must not reach outside a collection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plat/collections.h"

namespace {

// The list's elements from head to tail, as a string of one letter each.
std::string Letters(const CPtrList& list) {
    std::string out;
    // GetNext returns the element at pos and then moves pos on, to null after the tail, which is
    // why the loop header has no step of its own.
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        out += *static_cast<const char*>(list.GetNext(pos));
    }
    return out;
}

// Walks by the backward links, so comparing it with Letters catches a node that is linked
// correctly in one direction alone.
std::string Backwards(const CPtrList& list) {
    std::string out;
    for (POSITION pos = list.GetTailPosition(); pos != nullptr;) {
        out += *static_cast<const char*>(list.GetPrev(pos));
    }
    return out;
}

// Works for maps with text keys and pointer values. GetNextAssoc fills key and value and moves pos
// to the next entry.
template <class MAP>
std::vector<std::string> Keys(const MAP& map) {
    std::vector<std::string> keys;
    CString key;
    void* value;
    for (POSITION pos = map.GetStartPosition(); pos != nullptr;) {
        map.GetNextAssoc(pos, key, value);
        keys.emplace_back(key.c_str());
    }
    return keys;
}

// Derives from CObject because CObList and CObArray hold CObject pointers.
class CItem : public CObject {
public:
    explicit CItem(int n) : number(n) {}
    int number;
};

// The collections store addresses, so the tests compare &A and the like; the letter at each
// address is there to make a whole list readable. Not const, as the lists take void pointers.
char A = 'A', B = 'B', C = 'C', D = 'D', E = 'E', F = 'F', X = 'X';

}  // namespace

// --- lists ----------------------------------------------------------------------

class PtrListTest : public ::testing::Test {
protected:
    // Each test starts with A B C D and the position of each element.
    void SetUp() override {
        posA = list.AddTail(&A);
        posB = list.AddTail(&B);
        posC = list.AddTail(&C);
        posD = list.AddTail(&D);
    }
    CPtrList list;
    POSITION posA, posB, posC, posD;
};

TEST_F(PtrListTest, PositionsSurviveChangesElsewhere) {
    list.RemoveAt(posA);
    list.InsertAfter(posB, &E);   // B E C D
    list.InsertBefore(posB, &F);  // F B E C D
    list.RemoveAt(posC);          // F B E D
    list.AddHead(&X);             // X F B E D
    // Frees the node that posD named, so posD must not be used until the next line gives it the
    // new node.
    EXPECT_EQ(list.RemoveTail(), &D);
    posD = list.AddTail(&D);  // X F B E D
    EXPECT_EQ(list.RemoveHead(), &X);

    EXPECT_EQ(list.GetAt(posB), &B);
    EXPECT_EQ(list.GetAt(posD), &D);
    // Two steps from B pass over B and E, which leaves walk on D, the position handed out when D
    // was added again.
    POSITION walk = posB;
    EXPECT_EQ(list.GetNext(walk), &B);
    EXPECT_EQ(list.GetNext(walk), &E);
    EXPECT_EQ(walk, posD);
    EXPECT_EQ(Letters(list), "FBED");
    EXPECT_EQ(Backwards(list), "DEBF");
    EXPECT_EQ(list.GetCount(), 4);
    EXPECT_EQ(list.GetHead(), &F);
    EXPECT_EQ(list.GetTail(), &D);
}

TEST_F(PtrListTest, InsertAtEndsFindAndIndex) {
    list.InsertBefore(nullptr, &E);  // null: at the head
    list.InsertAfter(nullptr, &F);   // null: at the tail
    EXPECT_EQ(Letters(list), "EABCDF");
    // Replaces the element and keeps the node, so posC stays valid and now leads to X.
    list.SetAt(posC, &X);
    EXPECT_EQ(Letters(list), "EABXDF");

    list.AddTail(&A);
    POSITION first = list.Find(&A);
    EXPECT_EQ(first, posA);
    // The search begins after the given position. Starting from the first A therefore finds the
    // one at the tail, and starting from that one finds nothing.
    POSITION second = list.Find(&A, first);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second, list.GetTailPosition());
    EXPECT_EQ(list.Find(&A, second), nullptr);
    EXPECT_EQ(list.Find(&C), nullptr);

    EXPECT_EQ(list.FindIndex(0), list.GetHeadPosition());
    // The list is now E A B X D F A, so index 2 is B. The valid indexes run from 0 to 6, which
    // makes 7 the first one past the end.
    EXPECT_EQ(list.FindIndex(2), posB);
    EXPECT_EQ(list.FindIndex(7), nullptr);
    EXPECT_EQ(list.FindIndex(-1), nullptr);
}

TEST_F(PtrListTest, WholeListsAddedAtEitherEnd) {
    CPtrList other;
    other.AddTail(&E);
    other.AddTail(&F);
    // The added list keeps its own order at the head: E F and not F E, as adding its elements one
    // by one would give.
    list.AddHead(&other);
    list.AddTail(&other);
    EXPECT_EQ(Letters(list), "EFABCDEF");
    EXPECT_EQ(other.GetCount(), 2);

    CPtrList self;
    self.AddTail(&A);
    self.AddTail(&B);
    // The number of elements to copy has to be settled before the first is added, or the walk
    // would chase its own tail. The list grows from 2 to 4 here and to 8 on the next line.
    self.AddTail(&self);  // a list added to itself doubles once
    self.AddHead(&self);
    EXPECT_EQ(Letters(self), "ABABABAB");

    list.RemoveAll();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.GetHeadPosition(), nullptr);
}

TEST_F(PtrListTest, MisuseThrowsInsteadOfTouchingMemory) {
    // Runs one call that must throw a CInvalidArgException. The exception comes as a pointer, so
    // the handler frees it with Delete. A call that returns normally fails the test.
    auto expectInvalid = [](auto&& call) {
        try {
            call();
            ADD_FAILURE() << "no exception";
        } catch (CInvalidArgException* e) {
            e->Delete();
        }
    };
    CPtrList empty;
    expectInvalid([&] { empty.RemoveHead(); });
    expectInvalid([&] { empty.RemoveTail(); });
    expectInvalid([&] { empty.GetHead(); });
    expectInvalid([&] { list.GetAt(nullptr); });
    expectInvalid([&] { list.RemoveAt(nullptr); });
    // GetNext changes its argument, so the null position has to be a variable.
    POSITION none = nullptr;
    expectInvalid([&] { list.GetNext(none); });
    // The refused calls must leave the list as it was.
    EXPECT_EQ(Letters(list), "ABCD");
}

TEST(StringList, FindsTextsAndKeepsCopies) {
    CStringList list;
    char buffer[8] = "alpha";
    list.AddTail(buffer);
    list.AddTail(CString("beta"));
    list.AddHead("zero");
    buffer[0] = 'X';  // the list holds its own copy
    EXPECT_EQ(list.GetCount(), 3);
    // Find compares the text and not the address, so a literal finds the entry that was added from
    // the buffer.
    EXPECT_EQ(list.GetAt(list.Find("alpha")), CString("alpha"));
    EXPECT_NE(list.Find(CString("beta")), nullptr);
    EXPECT_EQ(list.Find("Xlpha"), nullptr);
    EXPECT_EQ(list.GetHead(), CString("zero"));
    EXPECT_EQ(list.RemoveTail(), CString("beta"));
}

TEST(TypedPtrList, HandsOutTypedElements) {
    CTypedPtrList<CObList, CItem*> list;
    CItem one(1), two(2), three(3);
    list.AddTail(&one);
    list.AddTail(&two);
    POSITION pos3 = list.AddTail(&three);
    int sum = 0;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) sum += list.GetNext(pos)->number;
    EXPECT_EQ(sum, 6);
    EXPECT_EQ(list.Find(&three), pos3);
    // The list becomes one, two, one. Removing the head leaves two, one, which is what the base
    // list is asked about below.
    list.GetAt(pos3) = &one;  // references write through to the base list
    EXPECT_EQ(list.GetTail()->number, 1);
    EXPECT_EQ(list.RemoveHead()->number, 1);

    // The base list sees the same elements.
    CObList& base = list;
    EXPECT_EQ(base.GetCount(), 2);
    EXPECT_EQ(base.GetHead(), &two);

    CTypedPtrList<CPtrList, int*> ints;
    int value = 7;
    ints.AddHead(&value);
    EXPECT_EQ(*ints.GetHead(), 7);
}

// --- arrays ---------------------------------------------------------------------

TEST(Array, GrowsByTheGivenStepAndKeepsStorageWithinIt) {
    CDWordArray array;
    // Sets a step of 10 while the array is still empty. The first Add then makes room for 10, and
    // the eleventh raises it to 20.
    array.SetSize(0, 10);
    array.Add(1);
    EXPECT_EQ(array.GetAllocatedSize(), 10);
    const DWORD* data = array.GetData();
    for (DWORD i = 2; i <= 10; ++i) array.Add(i);
    EXPECT_EQ(array.GetData(), data);  // no move while the room lasts
    array.Add(11);
    EXPECT_EQ(array.GetAllocatedSize(), 20);
    EXPECT_EQ(array.GetSize(), 11);
    EXPECT_EQ(array.GetUpperBound(), 10);
    for (int i = 0; i < 11; ++i) EXPECT_EQ(array[i], static_cast<DWORD>(i + 1));

    // Default step: an eighth of the size, at least 4.
    CPtrArray pointers;
    // An empty array gets just the room it needs, 1. The next Add grows by the minimum step of 4,
    // to 5.
    pointers.Add(nullptr);
    EXPECT_EQ(pointers.GetAllocatedSize(), 1);
    pointers.Add(nullptr);
    EXPECT_EQ(pointers.GetAllocatedSize(), 5);
    // At size 100 an eighth is 12, more than the minimum, so one more element takes the room to
    // 112.
    pointers.SetSize(100);
    pointers.Add(nullptr);
    EXPECT_EQ(pointers.GetAllocatedSize(), 112);

    array.SetSize(0);  // size 0 frees the room
    EXPECT_EQ(array.GetAllocatedSize(), 0);
    EXPECT_EQ(array.GetData(), nullptr);
}

TEST(Array, InsertRemoveAppendCopy) {
    CByteArray bytes;
    bytes.SetSize(3);
    EXPECT_EQ(bytes[0] | bytes[1] | bytes[2], 0);  // new elements are zero
    bytes.InsertAt(5, 9, 2);                       // beyond the end: grows, zero-filled
    ASSERT_EQ(bytes.GetSize(), 7);
    EXPECT_EQ(bytes[3], 0);
    EXPECT_EQ(bytes[5], 9);
    EXPECT_EQ(bytes[6], 9);
    // Gives 0 7 0 0 0 0 9 9; removing two elements from index 4 then leaves 0 7 0 0 9 9.
    bytes.InsertAt(1, 7);
    bytes.RemoveAt(4, 2);
    const BYTE expected[] = {0, 7, 0, 0, 9, 9};
    ASSERT_EQ(bytes.GetSize(), 6);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(bytes[i], expected[i]) << i;

    CByteArray more;
    more.Add(1);
    more.Add(2);
    // Append returns the index of the first element it added, which is the old size.
    EXPECT_EQ(bytes.Append(more), 6);
    EXPECT_EQ(bytes.GetSize(), 8);
    EXPECT_EQ(bytes[7], 2);
    // Inserts the whole of the other array, in order, and brings the size to 10.
    bytes.InsertAt(0, &more);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[1], 2);
    EXPECT_EQ(bytes[2], 0);
    more.Copy(bytes);
    EXPECT_EQ(more.GetSize(), 10);
    EXPECT_EQ(more[9], 2);
    // Index 12 is past the end of a 10-element array, so the size becomes 13.
    bytes.SetAtGrow(12, 5);
    EXPECT_EQ(bytes.GetSize(), 13);
    EXPECT_EQ(bytes[12], 5);
}

TEST(Array, AddingItsOwnElementSurvivesReallocation) {
    CStringArray texts;
    texts.Add("first");
    // The argument is a reference into the array's own storage. When Add has to move that storage,
    // the value must be copied before the old room is freed, or the new element would be read from
    // freed memory.
    for (int i = 0; i < 50; ++i) texts.Add(texts[0]);
    // The same hazard with shifting: the source element moves while room is made at the front. The
    // size goes from 51 to 54.
    texts.InsertAt(0, texts[texts.GetUpperBound()], 3);
    EXPECT_EQ(texts.GetSize(), 54);
    for (int i = 0; i < texts.GetSize(); ++i) ASSERT_EQ(texts[i], CString("first")) << i;
    texts.SetAt(1, "second");
    EXPECT_EQ(texts.GetAt(1), CString("second"));
}

TEST(Array, OutOfRangeIsRefused) {
    CUIntArray array;
    array.SetSize(2);
    int refused = 0;
    // Counts the calls that throw, so a call that wrongly succeeds shows up as a total below 6.
    auto attempt = [&](auto&& call) {
        try {
            call();
        } catch (CInvalidArgException* e) {
            e->Delete();
            ++refused;
        }
    };
    attempt([&] { array.ElementAt(2); });
    attempt([&] { array.GetAt(-1); });
    attempt([&] { array.SetAt(5, 1); });
    // Index 1 is valid but a count of 2 reaches past the end, so the range as a whole is refused
    // and nothing is removed.
    attempt([&] { array.RemoveAt(1, 2); });
    attempt([&] { array.RemoveAt(-1); });
    attempt([&] { array.SetSize(-1); });
    EXPECT_EQ(refused, 6);
    EXPECT_EQ(array.GetSize(), 2);
}

TEST(Array, AllocationFailureIsAMemoryException) {
    // The address sanitizer's operator new ends the process on a failed
    // allocation instead of throwing, whatever its options say.
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer ends the process instead of failing the allocation";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the address sanitizer ends the process instead of failing the allocation";
#endif
#endif
    // One mebibyte, 2^20 bytes. Times nearly 2^31 elements this comes to about 2^51 bytes.
    struct Big {
        char bytes[1 << 20];
    };
    CArray<Big, const Big&> huge;
    bool caught = false;
    try {
        huge.SetSize(0x7FFFFFFF);  // 2 PiB: no machine has the address space
    } catch (CMemoryException* e) {
        e->Delete();
        caught = true;
    }
    EXPECT_TRUE(caught);
    // The failed call must not leave the new size behind, since there is no storage to match it.
    EXPECT_EQ(huge.GetSize(), 0);
}

TEST(TypedPtrArray, HandsOutTypedElements) {
    CTypedPtrArray<CObArray, CItem*> items;
    CItem one(1), two(2);
    items.Add(&one);
    items.Add(&two);
    EXPECT_EQ(items[1]->number, 2);
    // The typed operator[] returns a reference, so the assignment replaces the pointer in the
    // array and leaves the item alone.
    items[0] = &two;
    EXPECT_EQ(items.GetAt(0), &two);
}

// --- maps -----------------------------------------------------------------------

TEST(Map, IteratesInInsertionOrder) {
    CMapStringToPtr map;
    const char* names[] = {"kilo", "alpha", "zulu", "mike", "bravo", "echo"};
    for (const char* name : names) map.SetAt(name, nullptr);
    std::vector<std::string> expected(std::begin(names), std::end(names));
    EXPECT_EQ(Keys(map), expected);

    map.SetAt("zulu", &A);  // an existing key keeps its place
    EXPECT_EQ(Keys(map), expected);
    EXPECT_TRUE(map.RemoveKey("alpha"));
    EXPECT_FALSE(map.RemoveKey("alpha"));
    map["alpha"] = &B;  // added again: now last
    // Index 1 is where "alpha" stood in the original order.
    expected.erase(expected.begin() + 1);
    expected.push_back("alpha");
    EXPECT_EQ(Keys(map), expected);
    EXPECT_EQ(map.GetCount(), 6);
}

TEST(Map, OrderDoesNotDependOnTableSizeOrGrowth) {
    CMapStringToPtr small, large;
    // The table sizes are set while both maps are empty: 3 forces long chains and growth, 1009
    // leaves far more room.
    small.InitHashTable(3);
    large.InitHashTable(1009);
    std::vector<std::string> expected;
    for (int i = 0; i < 2000; ++i) {
        // Scrambles the numbers without repeating one, because 2003 is prime and i stays below it:
        // key0, key1910, key1817 and so on. A repeated key would keep its first place and make the
        // expected list too long.
        std::string key = "key" + std::to_string((i * 7919) % 2003);
        expected.push_back(key);
        small[key.c_str()] = &A;
        large[key.c_str()] = &A;
    }
    EXPECT_EQ(Keys(small), expected);
    EXPECT_EQ(Keys(large), expected);
    EXPECT_GT(small.GetHashTableSize(), 3u);  // grew as it filled

    void* value = nullptr;
    EXPECT_TRUE(small.Lookup(expected[1234].c_str(), value));
    EXPECT_FALSE(small.Lookup("missing", value));
}

TEST(Map, RemovingWhileIteratingAndEmptyKeys) {
    CMapWordToPtr map;
    for (WORD k = 1; k <= 5; ++k) map.SetAt(static_cast<WORD>(k * 100), &A);
    std::vector<WORD> seen;
    WORD key;
    void* value;
    for (POSITION pos = map.GetStartPosition(); pos != nullptr;) {
        map.GetNextAssoc(pos, key, value);
        seen.push_back(key);
        // Works because GetNextAssoc has already moved pos to the next entry before this one is
        // removed.
        map.RemoveKey(key);  // the entry just returned may go
    }
    EXPECT_EQ(seen, (std::vector<WORD>{100, 200, 300, 400, 500}));
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_EQ(map.GetStartPosition(), nullptr);

    CMapStringToString texts;
    texts.SetAt("", "empty");
    CString found;
    EXPECT_TRUE(texts.Lookup(nullptr, found));  // a null key is the empty text
    EXPECT_EQ(found, CString("empty"));
    texts["name"] = "value";
    // LookupKey hands out the map's own copy of the key, so the pointer stays good after the
    // temporary CString is gone.
    const char* stored = nullptr;
    EXPECT_TRUE(texts.LookupKey(CString("name"), stored));
    EXPECT_STREQ(stored, "name");
}

TEST(Map, PointerKeysAndTypedValues) {
    CMapPtrToPtr map;
    // Looking up this way inserts the missing key, which is why &A comes first in the keys
    // collected below. Lookup is the way to ask without adding.
    EXPECT_EQ(map[&A], nullptr);  // operator[] adds a null value
    map[&B] = &C;
    map.SetAt(&C, &D);
    void* value = nullptr;
    EXPECT_TRUE(map.Lookup(&B, value));
    EXPECT_EQ(value, &C);
    std::vector<void*> keys;
    void* key;
    for (POSITION pos = map.GetStartPosition(); pos != nullptr;) {
        map.GetNextAssoc(pos, key, value);
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<void*>{&A, &B, &C}));

    CTypedPtrMap<CMapStringToPtr, CString, CItem*> items;
    CItem one(1), two(2);
    items.SetAt("one", &one);
    items["two"] = &two;
    CItem* got = nullptr;
    EXPECT_TRUE(items.Lookup("two", got));
    EXPECT_EQ(got->number, 2);
    CString name;
    POSITION pos = items.GetStartPosition();
    items.GetNextAssoc(pos, name, got);
    EXPECT_EQ(name, CString("one"));
    EXPECT_EQ(got, &one);
    // Drops the entries and does not delete the items, which live on the stack here.
    items.RemoveAll();
    EXPECT_EQ(items.GetCount(), 0);
}

// The item catalogue: every line form of the catalogue file, the problems it
// records (repeated and unusable names, empty values, empty categories, no
// file), copies for a document and the search by category and name.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cmnmessage.h"
#include "manageentryitm.h"

namespace {

std::string Data(const char* name) { return std::string(QIV_MODEL_TESTDATA) + "/" + name; }

// The entry as one text: kind, length, decimals, text box, choice text and
// frame (width × height).
std::string Describe(const CItemEntry* e) {
    if (e == nullptr) return "<none>";
    char buf[128];
    const CSize frame = e->GetItmFrame();
    std::snprintf(buf, sizeof buf, "%d len %d.%d box %d sel '%s' %dx%d", e->GetKind(), e->GetLength(),
                  e->GetUnder0(), e->IsTextBox(), e->GetSelectInfo().c_str(), static_cast<int>(frame.cx),
                  static_cast<int>(frame.cy));
    return buf;
}

std::vector<std::string> ItemNames(CCategory* c) {
    std::vector<std::string> out;
    for (POSITION pos = c->GetEntryList().GetHeadPosition(); pos != nullptr;)
        out.push_back(c->GetEntryList().GetNext(pos)->GetItemName().str());
    return out;
}

TEST(ManageEntryItm, EveryLineFormOfTheCatalogue) {
    CManageEntryItm catalogue;
    ASSERT_EQ(catalogue.LoadFile(Data("catalogue.ini").c_str()), 1) << catalogue.GetErrorText().str();
    EXPECT_TRUE(catalogue.GetErrorText().IsEmpty());
    ASSERT_EQ(catalogue.GetCategoryList().GetCount(), 4);

    // A frame is 720 units to the inch: 6 lines and 10 characters to the inch.
    const struct {
        const char* category;
        const char* item;
        std::string entry;
    } cases[] = {
        {"Numbers", "Amount", "2 len 18.5 box 0 sel '' 0x0"},
        {"Numbers", "Count", "2 len 4.4 box 0 sel '' 0x0"},
        {"Numbers", "Plain", "2 len 1.0 box 0 sel '' 0x0"},
        {"Numbers", "Lower", "2 len 7.0 box 0 sel '' 0x0"},
        {"Numbers", "Negative", "2 len 1.0 box 0 sel '' 0x0"},
        {"Texts", "Code", "10 len 256.0 box 0 sel '' 0x0"},
        {"Texts", "Memo", "4 len 40.0 box 0 sel '' 0x0"},
        {"Texts", "Box", "4 len 1.0 box 1 sel '' 0x0"},
        {"Texts", "Skipped", "<none>"},
        {"Texts", "Blank", "<none>"},
        {"Pictures", "Logo", "8 len 12.0 box 0 sel '' 288x360"},
        {"Pictures", "NoSize", "8 len 12.0 box 0 sel '' 72x120"},
        {"Pictures", "Code", "9 len 0.0 box 0 sel '' 1440x120"},
        {"Pictures", "Small", "9 len 0.0 box 0 sel '' 72x120"},
        {"Pictures", "Half", "9 len 0.0 box 0 sel '' 180x180"},
        {"Choices", "Kind", "21 len 0.0 box 0 sel 'Company' 0x0"},
        {"Choices", "Any", "21 len 0.0 box 0 sel 'Select' 0x0"},
        {"Choices", "Agree", "22 len 0.0 box 0 sel 'Check' 0x0"},
        {"Choices", "Long", "21 len 0.0 box 0 sel 'Select' 0x0"},
    };
    for (const auto& c : cases) {
        CItemEntry* entry = catalogue.SearchItem(c.item, c.category);
        EXPECT_EQ(Describe(entry), c.entry) << c.category << "/" << c.item;
        if (entry != nullptr) {
            EXPECT_EQ(entry->GetCategory(), c.category);
        }
    }
    // Categories are found by their exact name.
    EXPECT_EQ(catalogue.SearchItem("Memo", "texts"), nullptr);
    EXPECT_EQ(catalogue.SearchItem("Memo", "Numbers"), nullptr);
}

TEST(ManageEntryItm, ProblemsLeaveTheRestLoadedAndRecordTheFirstOne) {
    CString repeated;
    repeated.Format(MyLoadString(693), "Main", "Name");
    const struct {
        const char* file;
        CString error;
        std::vector<std::vector<std::string>> items;  // per category
    } cases[] = {
        // A name given twice is refused, its first value kept.
        {"catalogue_repeated_only.ini", repeated, {{"Name", "Code", "Last"}}},
        // The repeated name is the first problem: neither the name too long
        // to use nor the empty value after it replaces it.
        {"catalogue_repeated.ini", repeated, {{"Name", "Last"}}},
        // An empty value is the first problem: the name too long to use
        // after it records nothing.
        {"catalogue_blank.ini", MyLoadCString(697), {{"Name"}}},
        // An empty category stays in the catalogue, empty.
        {"catalogue_empty.ini", MyLoadCString(697), {{"Name"}, {}, {"Code"}}},
        // No file: no categories.
        {"no_such_catalogue.ini", MyLoadCString(694), {}},
    };
    for (const auto& c : cases) {
        CManageEntryItm catalogue;
        EXPECT_EQ(catalogue.LoadFile(Data(c.file).c_str()), 0) << c.file;
        EXPECT_FALSE(c.error.IsEmpty()) << c.file;
        EXPECT_EQ(catalogue.GetErrorText(), c.error) << c.file;
        std::vector<std::vector<std::string>> items;
        for (POSITION pos = catalogue.GetCategoryList().GetHeadPosition(); pos != nullptr;)
            items.push_back(ItemNames(catalogue.GetCategoryList().GetNext(pos)));
        EXPECT_EQ(items, c.items) << c.file;
    }
    CManageEntryItm catalogue;
    catalogue.LoadFile(Data("catalogue_repeated.ini").c_str());
    EXPECT_EQ(Describe(catalogue.SearchItem("Name", "Main")), "4 len 10.0 box 0 sel '' 0x0");
}

TEST(ManageEntryItm, EveryDocumentGetsItsOwnCopy) {
    CManageEntryItm catalogue;
    ASSERT_EQ(catalogue.LoadFile(Data("catalogue.ini").c_str()), 1);
    CManageEntryItm::CategoryList copy;
    ASSERT_EQ(catalogue.CopyCategoryList(&catalogue.GetCategoryList(), &copy), 1);
    ASSERT_EQ(copy.GetCount(), catalogue.GetCategoryList().GetCount());
    for (POSITION a = catalogue.GetCategoryList().GetHeadPosition(), b = copy.GetHeadPosition();
         a != nullptr;) {
        CCategory* original = catalogue.GetCategoryList().GetNext(a);
        CCategory* copied = copy.GetNext(b);
        EXPECT_NE(original, copied);
        EXPECT_EQ(copied->GetName(), original->GetName());
        EXPECT_EQ(ItemNames(copied), ItemNames(original));
    }
    // Changing the copy leaves the catalogue as it was.
    copy.GetHead()->GetEntryList().GetHead()->SetLength(3);
    EXPECT_EQ(catalogue.SearchItem("Amount", "Numbers")->GetLength(), 18);
    catalogue.DelCategoryList(&copy);
    EXPECT_TRUE(copy.IsEmpty());
    // Nothing to copy is no failure.
    EXPECT_EQ(catalogue.CopyCategoryList(nullptr, &copy), 1);
    EXPECT_TRUE(copy.IsEmpty());
}

}  // namespace

// The item catalogue file: reading with its ranges, corrections and one
// message per category, writing in the writer's forms (read back by the form
// model's catalogue), and the searches and lists the pages use.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "manageentryitm.h"
#include "mngwizitem.h"
#include "plat/msgseam.h"
#include "plat/registry.h"
#include "wizfixture.h"

namespace {

using wiztest::CountTexts;
using wiztest::Numbers;
using wiztest::WriteFile;

// Text by which the tests count the 403 boxes, the ones for values that were corrected while
// reading.
const char kBadValue[] = "設定値に誤りがあります";
// Text of the 402 box, shown for a refused name or an empty value; it is counted apart from the
// 403 text so a test can tell which kind of box appeared.
const char kBadName[] = "命名規約に違反";

// An item as one text: class, kind, type, length and its class's values.
std::string Describe(CWizItem* item) {
    if (item == nullptr) return "<none>";
    char buf[256];
    std::string extra;
    // DYNAMIC_DOWNCAST gives null for an item of another class, so the casts that do not fit leave
    // the suffix alone and a plain CWizItem ends after its box flag.
    if (auto* num = DYNAMIC_DOWNCAST(CWizItemNum, item)) extra = " dec " + std::to_string(num->GetUnder0());
    if (auto* rc = DYNAMIC_DOWNCAST(CWizItemRC, item)) extra = " sel '" + rc->GetSelectInfo().str() + "'";
    if (auto* m = DYNAMIC_DOWNCAST(CWizItemMedia, item))
        extra = " frame " + std::to_string(m->GetFrame().cx) + "x" + std::to_string(m->GetFrame().cy);
    if (auto* b = DYNAMIC_DOWNCAST(CWizItemBar, item))
        extra = " frame " + std::to_string(b->GetFrame().cx) + "x" + std::to_string(b->GetFrame().cy);
    // snprintf cuts the result at 255 characters, so expectations on a very long select list would
    // have to use GetSelectInfo directly.
    std::snprintf(buf, sizeof buf, "%s kind %d type %d len %d box %d%s",
                  item->GetRuntimeClass()->m_lpszClassName, item->GetKind(), item->GetType(),
                  item->GetLength(), item->IsTextBox(), extra.c_str());
    return buf;
}

class Catalogue : public testing::Test {
protected:
    // The recorded messages outlive a test, so they are cleared first and the counts below start
    // from zero.
    void SetUp() override { plat::msgseam::Clear(); }
};

TEST_F(Catalogue, OneCategoryGivesCorrectedItemsAndOneMessage) {
    // Four of the five items need a correction, which is what makes the single message below
    // meaningful. E is valid and shows that a keyword in small letters is accepted.
    const std::string path = WriteFile("one.ini",
                                       "[GROUP]\nCat=1\n[Cat]\nA=JText,255\nB=JText,7\nC=Numeric,20,5\n"
                                       "D=Radio\nE=text,10\n");
    CMngWizItem mng;
    ASSERT_TRUE(mng.LoadIniFile(path.c_str()));
    EXPECT_EQ(mng.m_strIniFile.str(), path);
    // An odd JText length goes up to the next even number: 255 becomes 256 here and 7 becomes 8
    // for B.
    EXPECT_EQ(Describe(mng.SearchItem("A", 0)), "CWizItem kind 3 type 3 len 256 box 0");
    EXPECT_EQ(Describe(mng.SearchItem("B", 0)), "CWizItem kind 3 type 3 len 8 box 0");
    // The length is cut from 20 to 18, while the 5 decimals still fit and stay.
    EXPECT_EQ(Describe(mng.SearchItem("C", 0)), "CWizItemNum kind 2 type 1 len 18 box 0 dec 5");
    // A Radio without any choices gets the single choice "Select".
    EXPECT_EQ(Describe(mng.SearchItem("D", 0)), "CWizItemRC kind 21 type 4 len 0 box 0 sel 'Select'");
    EXPECT_EQ(Describe(mng.SearchItem("E", 0)), "CWizItem kind 1 type 2 len 10 box 0");
    EXPECT_EQ(CountTexts(kBadValue), 1);
    // The total is checked as well, so no box with some other text can have slipped in beside the
    // 403.
    EXPECT_EQ(plat::msgseam::Recorded().size(), 1u);
}

TEST_F(Catalogue, EveryKeywordWithItsCorrections) {
    const std::string path =
        WriteFile("kinds.ini",
                  "[GROUP]\n"
                  "K1=1\nK2=2\nK3=3\nK4=4\nK5=5\nK6=6\nK7=7\nK8=8\nK9=9\nK10=10\nK11=11\nK12=12\nK13=13\n"
                  "[K1]\nA=RectText,300\n[K2]\nA=RectJText,1\n[K3]\nA=RectMText,40\n[K4]\nA=Numeric,4,6\n"
                  "[K5]\nA=Numeric\n[K6]\nA=OCRB,12,9\n[K7]\nA=Bitmap,x,3,25\n[K8]\nA=Bitmap\n"
                  "[K9]\nA=Barcode,2,10\n[K10]\nA=Radio,   \n[K11]\nA=Check,a,b\n[K12]\nA=Numeric,-3,2\n"
                  "[K13]\nA=Unknown,5\nB=MText,300\n");
    CMngWizItem mng;
    // The barcode line in K9 holds two frame numbers and no length; the item's expected length of
    // 7 is this value, so it is set before the load.
    mng.m_nBcLength = 7;
    ASSERT_TRUE(mng.LoadIniFile(path.c_str()));
    // The rows show the order of the corrections. K12 reads Numeric,-3,2: the length is raised to
    // 1 first, then the decimals are cut to that length, giving 1. In K4 the 6 decimals are cut to
    // the length 4. For bitmaps and barcodes the file gives the height before the width, so K7's
    // 3,25 becomes a frame of 20x3 with the width limited to 20. The message column adds up to the
    // nine boxes counted after the loop.
    const struct {
        int category;
        const char* item;
        const char* described;
        int messages;  // the category's 403 boxes
    } cases[] = {
        {0, "A", "CWizItem kind 1 type 2 len 256 box 1", 1},
        {1, "A", "CWizItem kind 3 type 3 len 2 box 1", 1},
        {2, "A", "CWizItem kind 4 type 4 len 40 box 1", 0},
        {3, "A", "CWizItemNum kind 2 type 1 len 4 box 0 dec 4", 1},
        {4, "A", "CWizItemNum kind 2 type 1 len 1 box 0 dec 0", 1},
        {5, "A", "CWizItem kind 10 type 2 len 12 box 0", 0},
        {6, "A", "CWizItemMedia kind 8 type 15 len 12 box 0 frame 20x3", 1},
        {7, "A", "CWizItemMedia kind 8 type 15 len 12 box 0 frame 1x1", 1},
        {8, "A", "CWizItemBar kind 9 type 14 len 7 box 0 frame 10x2", 0},
        {9, "A", "CWizItemRC kind 21 type 4 len 0 box 0 sel 'Select'", 1},
        {10, "A", "CWizItemRC kind 22 type 4 len 0 box 0 sel 'a,b'", 0},
        {11, "A", "CWizItemNum kind 2 type 1 len 1 box 0 dec 1", 1},
        {12, "A", "<none>", 0},
        {12, "B", "CWizItem kind 4 type 4 len 256 box 0", 1},
    };
    for (const auto& c : cases) {
        // Categories are searched by an index from 0 while the sections are named from K1, hence
        // the added 1.
        SCOPED_TRACE(testing::Message() << "K" << c.category + 1 << " " << c.item);
        EXPECT_EQ(Describe(mng.SearchItem(c.item, c.category)), c.described);
    }
    // One 403 per category with a correction: nine categories.
    EXPECT_EQ(CountTexts(kBadValue), 9);
}

TEST_F(Catalogue, NamesRefusedRepeatedOrCaseTwinsShowOneMessagePerCategory) {
    // One holds an empty value and a name that differs from an earlier one only in case, Two a
    // name with a double quote, and the category Empty has no section at all.
    const std::string path = WriteFile("names.ini",
                                       "[GROUP]\nOne=1\nTwo=2\nEmpty=3\n"
                                       "[One]\nName=Text,5\nName2=\nname=Text,6\nOk=JText,3\n"
                                       "[Two]\nName=Text,7\nBad\"Name=Text,1\n");
    CMngWizItem mng;
    ASSERT_TRUE(mng.LoadIniFile(path.c_str()));
    // The same name in two categories is fine; its case twin in one is a duplicate.
    EXPECT_EQ(Describe(mng.SearchItem("Name", 0)), "CWizItem kind 1 type 2 len 5 box 0");
    EXPECT_EQ(Describe(mng.SearchItem("Name", 1)), "CWizItem kind 1 type 2 len 7 box 0");
    // The duplicate check ignores case but the search does not: "name" was dropped as a twin of
    // "Name", and looking for it does not find "Name" instead.
    EXPECT_EQ(mng.SearchItem("name", 0), nullptr);
    EXPECT_EQ(mng.SearchItem("Name2", 0), nullptr);
    EXPECT_EQ(Describe(mng.SearchItem("Ok", 0)), "CWizItem kind 3 type 3 len 4 box 0");
    // One: the empty value shows 402, the rest is silent; Two: its bad name.
    // Empty: no items at all (401).
    EXPECT_EQ(CountTexts(kBadName), 2);
    // Ok was corrected from 3 to 4, which alone would give a 403, but its category had already
    // shown its one message.
    EXPECT_EQ(CountTexts(kBadValue), 0);
    EXPECT_EQ(CountTexts("には項目が存在しません"), 1);
    CStringList names;
    mng.MakeItemNameList(names, 0);
    // Name and Ok are what remains of the four lines in One.
    EXPECT_EQ(names.GetCount(), 2);
}

TEST_F(Catalogue, MissingFileOrCategoriesGive464) {
    // Without a path the catalogue is the one beside the program (none in the test's folder).
    CMngWizItem beside;
    // The load fails, yet the path it tried stays in m_strIniFile, where the next lines read it.
    EXPECT_FALSE(beside.LoadIniFile(""));
    const std::string file = beside.m_strIniFile.str();
    // The last 12 characters are the backslash and the 11 of the file name; the size test keeps
    // substr from starting before a shorter path.
    EXPECT_EQ(file.substr(file.size() > 12 ? file.size() - 12 : 0), "\\Rvlnwiz.ini");
    // Drops what the first load recorded, so the two numbers below belong to the missing file and
    // to the file without a [GROUP] section.
    plat::msgseam::Clear();
    CMngWizItem mng;
    EXPECT_FALSE(mng.LoadIniFile((qivtest::PrivateRoot() + "/none.ini").c_str()));
    const std::string empty = WriteFile("nogroup.ini", "[Cat]\nA=Text,1\n");
    CMngWizItem other;
    EXPECT_FALSE(other.LoadIniFile(empty.c_str()));
    EXPECT_EQ(Numbers(), (std::vector<unsigned>{464, 464}));
}

// Without a catalogue beside the program, the wizard and the designer's
// catalogue take the user's own copy, else the installation folder's.
TEST_F(Catalogue, WithoutOneBesideTheProgramTheUsersOwnOrTheInstallations) {
    std::filesystem::create_directories(qivtest::PrivateRoot() + "/install");
    std::filesystem::create_directories(qivtest::PrivateRoot() + "/data/qiv");
    WriteFile("install/Rvlnwiz.ini", "[GROUP]\nInstalled=1\n[Installed]\nA=Text,1\n");
    const std::string folder = qivtest::PrivateRoot() + "/install/";
    HKEY key = nullptr;
    // The installation folder is looked up in the registry, so the test enters its own folder
    // there.
    ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvex\\QIV2000", 0, nullptr, 0, KEY_ALL_ACCESS,
                             nullptr, &key, nullptr),
              ERROR_SUCCESS);
    // The size of a REG_SZ value counts the terminating null, hence the added 1.
    RegSetValueEx(key, "InstallPath", 0, REG_SZ, reinterpret_cast<const BYTE*>(folder.c_str()),
                  static_cast<DWORD>(folder.size() + 1));
    RegCloseKey(key);
    // Both catalogues are created anew on each call, so nothing from an earlier lookup remains.
    // The name is returned when the two agree on the first category; if the wizard's load fails,
    // the || stops and the designer's is not asked.
    const auto category = [] {
        CMngWizItem wizard;
        CManageEntryItm designer;
        if (!wizard.LoadIniFile("") || !designer.LoadFile() || designer.GetCategoryList().IsEmpty())
            return std::string("<none>");
        const std::string name = wizard.m_CategoryList.GetHead().str();
        return designer.GetCategoryList().GetHead()->GetName().str() == name ? name : "<differ>";
    };
    EXPECT_EQ(category(), "Installed");
    const std::string own = qivtest::PrivateRoot() + "/data/qiv/Rvlnwiz.ini";
    WriteFile("data/qiv/Rvlnwiz.ini", "[GROUP]\nOwn=1\n[Own]\nB=Text,1\n");
    // The installation's file is still there, so this shows that the user's own copy comes first.
    EXPECT_EQ(category(), "Own");
    std::filesystem::remove(own);
    std::filesystem::remove(folder + "Rvlnwiz.ini");
    plat::msgseam::Clear();
    EXPECT_EQ(category(), "<none>");
    EXPECT_EQ(Numbers(), (std::vector<unsigned>{464}));
}

TEST_F(Catalogue, SaveWritesTheWriterFormsThatTheModelReads) {
    // Lines that the reader corrects or that the writer spells differently: the category number 7
    // comes back as 1, F's second field as Bitmap, and H gains a third field of 0.
    const std::string path = WriteFile("save.ini",
                                       "[GROUP]\nCat=7\n[Cat]\nA=JText,255\nB=JText,7\nC=Numeric,20,5\n"
                                       "D=Radio\nE=text,10\nF=Bitmap,Other,3,4\nG=Barcode,2,9\nH=OCRB,5\n");
    CMngWizItem mng;
    ASSERT_TRUE(mng.LoadIniFile(path.c_str()));
    const std::string saved = qivtest::PrivateRoot() + "/saved.ini";
    ASSERT_TRUE(mng.SaveIniFile(saved.c_str()));
    const std::string text = wiztest::ReadFile(saved);
    // The lines are looked for anywhere in the text, so their order in the saved file is not
    // tested.
    for (const char* line : {"Cat=1", "A=JText,256", "B=JText,8", "C=Numeric,18,5", "D=Radio,Select",
                             "E=Text,10", "F=Bitmap,Bitmap,3,4", "G=Barcode,2,9", "H=OCRB,5,0"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;

    CManageEntryItm model;
    ASSERT_EQ(model.LoadFile(saved.c_str()), 1) << model.GetErrorText().str();
    EXPECT_NE(model.SearchItem("C", "Cat"), nullptr);
    // The model reads the corrected length 18, not the 20 of the first file, which proves that
    // corrections reach the disk.
    EXPECT_EQ(model.SearchItem("C", "Cat")->GetLength(), 18);
    EXPECT_EQ(model.SearchItem("C", "Cat")->GetUnder0(), 5);
    EXPECT_EQ(model.SearchItem("D", "Cat")->GetSelectInfo().str(), "Select");
    EXPECT_EQ(model.SearchItem("G", "Cat")->GetKind(), 9);
    // The wizard's own text keywords are not the model's.
    EXPECT_EQ(model.SearchItem("E", "Cat"), nullptr);
}

TEST_F(Catalogue, AFolderThatCannotBeWrittenGives465AndTheFileStays) {
    const std::string path = WriteFile("kept.ini", "[GROUP]\nCat=5\n[Cat]\nA=Text,4\n");
    CMngWizItem mng;
    ASSERT_TRUE(mng.LoadIniFile(path.c_str()));
    // The content is kept to compare after the failed save, since a save that emptied the file
    // first would also report 465.
    const std::string before = wiztest::ReadFile(path);
    plat::msgseam::Clear();
    // A folder that cannot take the file (tests may run as root, whom
    // permission bits do not stop): its name is a plain file's.
    EXPECT_FALSE(mng.SaveIniFile((path + "/Rvlnwiz.ini").c_str()));
    EXPECT_EQ(Numbers(), (std::vector<unsigned>{465}));
    EXPECT_EQ(wiztest::ReadFile(path), before);
}

TEST(CatalogueValues, LongKeysAndValuesAreReadWhole) {
    std::string text = "[GROUP]\nCat=1\n[Cat]\n";
    // 600 names of 32 bytes are more than the key list's first buffer holds.
    for (int i = 0; i < 600; ++i) {
        const std::string number = std::to_string(i);
        // The K padding brings the names to exactly 32 bytes and the number keeps them distinct,
        // so none is dropped as a duplicate.
        text += std::string(32 - number.size(), 'K') + number + "=Check,x\n";
    }
    text += "Long=Radio," + std::string(200, ' ') + std::string(250, 'y') + "\n";
    const std::string path = WriteFile("long.ini", text);
    plat::msgseam::Clear();
    CMngWizItem mng;
    ASSERT_TRUE(mng.LoadIniFile(path.c_str()));
    // The 600 generated items and Long; a key list cut at the first buffer would give fewer.
    EXPECT_EQ(mng.m_ItemList.GetCount(), 601);
    // The text after the comma counts whole: 450 bytes is too long.
    auto* rc = DYNAMIC_DOWNCAST(CWizItemRC, mng.SearchItem("Long", 0));
    ASSERT_NE(rc, nullptr);
    // The overlong list is not shortened but replaced by the same "Select" that an empty one gets.
    EXPECT_EQ(rc->GetSelectInfo().str(), "Select");
}

TEST(BarcodeLength, ByKind) {
    // Pairs of barcode kind and expected length; the function is static, so no catalogue is
    // loaded.
    const int cases[][2] = {{3, 7},   {194, 11}, {195, 6}, {209, 20}, {210, 11},
                            {211, 9}, {212, 5},  {0, 12},  {2, 12}};
    for (const auto& c : cases) EXPECT_EQ(CMngWizItem::GetBcLength(c[0]), c[1]) << c[0];
}

TEST(Groups, DisablingAndDeletingGiveItemsBack) {
    CMngWizItem mng;
    auto* a = new CWizItem;
    a->SetName("A");
    auto* b = new CWizItem;
    b->SetName("B");
    // The item list and the groups hold the same pointers, so a change through a group shows on
    // the item in the list.
    mng.m_ItemList.AddTail(a);
    mng.m_ItemList.AddTail(b);
    auto* head = new CWizGroup("Head", 0);
    auto* body = new CWizGroup("Body", 1);
    mng.m_GroupList.AddTail(head);
    mng.m_GroupList.AddTail(body);
    head->m_ItemList.AddTail(a);
    body->m_ItemList.AddTail(b);
    // The test fills the groups' lists directly, so it also sets the select mark by hand.
    a->SetSelect(1);
    b->SetSelect(1);
    EXPECT_EQ(mng.SearchGroup(b), body);
    EXPECT_EQ(mng.SearchGroup(CString("Body")), body);
    EXPECT_EQ(mng.SearchTreeItem("B"), b);
    EXPECT_EQ(mng.GetGrpItemCount(), 2);
    body->SetEnable(0);
    // Disabling the group takes the mark off its item, but the next check shows that the item
    // stays in the group's list, ready for enabling again.
    EXPECT_EQ(b->GetSelect(), 0);
    EXPECT_EQ(body->m_ItemList.GetCount(), 1);
    mng.m_nFormType = 1;
    // For form type 1 the answer follows the body group: false while it is disabled, true once it
    // is enabled. For type 3 it is false even with the body enabled.
    EXPECT_FALSE(mng.IsTailPart());
    body->SetEnable(1);
    EXPECT_TRUE(mng.IsTailPart());
    mng.m_nFormType = 3;
    EXPECT_FALSE(mng.IsTailPart());
    mng.ClearGrpItemList();
    EXPECT_EQ(mng.GetGrpItemCount(), 0);
    // Clearing empties the groups and also takes the marks off, so the items can be assigned
    // again.
    EXPECT_EQ(a->GetSelect(), 0);
}

}  // namespace

// The wizard state: the catalogue file, searches and unit conversions.
#include "mngwizitem.h"

#include <string>
#include <vector>

#include "cmnmessage.h"
#include "cmnname.h"
#include "cmnpath.h"
#include "cmnunit.h"
#include "plat/inifile.h"
#include "plat/kernel.h"
#include "plat/profile.h"
#include "wizres.h"
#include "wizstrings.h"

using qivwizard::FieldNumber;
using qivwizard::ReadKeyNames;
using qivwizard::ReadValue;
using qivwizard::ShowWizText;

// Reads the item catalogue from a profile file into a list of categories and a list of items,
// writes both back, and searches those items and the groups that hold them. LoadIniFile takes the
// category names from the GROUP section and hands each section to LoadIniFileItem, where
// MakeCatalogueItem turns a value such as "Numeric,8,2" into an item; SaveIniFile goes the other
// way through CatalogueValue. An item knows its category as a position in m_CategoryList, so the
// order of that list must hold still while items exist. Measurements convert through m_nUnit.
IMPLEMENT_DYNAMIC(CMngWizItem, CObject)

namespace {

const char kCatalogueFile[] = "Rvlnwiz.ini";
const char kGroupSection[] = "GROUP";
// The longest path of the default catalogue file; a longer one is refused, never cut.
constexpr int kMaxPath = 256;
constexpr int kMaxSelectInfo = 255;
constexpr UINT kMsgNoCatalogue = 464;
constexpr UINT kMsgNotSaved = 465;

// Reading one category: the first problem shows its text, later ones are silent.
struct CategoryMessages {
    // Held by reference, so the category string has to outlive this object, as LoadIniFileItem's
    // own parameter does.
    const CString& category;
    bool armed = true;
    void Show(UINT id, const CString& item) {
        if (!armed) return;
        armed = false;
        ShowWizText(id, category, item);
    }
};

// Clamps a value into low..high; true when it had to change.
bool Correct(int& value, int low, int high) {
    // The starting value is kept to report a change: 25 in 1..20 becomes 20 and gives true, while
    // 20 stays and gives false.
    const int before = value;
    if (value < low) value = low;
    if (value > high) value = high;
    return value != before;
}

// The selection information of a radio button or check box: everything after
// the first comma, trimmed; false (and the default) when there is none.
bool SelectInfo(const CString& value, const char* fallback, CString& info) {
    // Just the first comma separates: "Radio,a,b" gives "a,b". A value without a comma leaves the
    // information empty and so ends with the fallback, as "Radio," does.
    const int comma = value.Find(',');
    info = comma < 0 ? CString() : value.Mid(comma + 1);
    MyTrim(MYTRIM_RIGHT, info);
    // Text of 255 characters is kept; a longer one is replaced whole by the fallback, not
    // shortened.
    if (info.IsEmpty() || info.GetLength() > kMaxSelectInfo) {
        info = fallback;
        return false;
    }
    return true;
}

// A catalogue keyword and what it gives its item. The kind picks the class and the fields to read
// and write; the type cannot stand in for it, since Text and OCRB share one. textBox is 1 for the
// Rect forms.
struct Keyword {
    const char* name;
    int kind;
    unsigned char type;
    int textBox;
};

// A new keyword needs a case in MakeCatalogueItem unless its value is a single length, and one in
// CatalogueValue, whose default gives an empty value.
constexpr Keyword kKeywords[] = {
    {"Text", WIZKIND_TEXT, WIZTYPE_ALNUM, 0},         {"RectText", WIZKIND_TEXT, WIZTYPE_ALNUM, 1},
    {"JText", WIZKIND_JTEXT, WIZTYPE_JAPANESE, 0},    {"RectJText", WIZKIND_JTEXT, WIZTYPE_JAPANESE, 1},
    {"MText", WIZKIND_MTEXT, WIZTYPE_MIXED, 0},       {"RectMText", WIZKIND_MTEXT, WIZTYPE_MIXED, 1},
    {"Numeric", WIZKIND_NUMERIC, WIZTYPE_NUMERIC, 0}, {"OCRB", WIZKIND_OCRB, WIZTYPE_ALNUM, 0},
    {"Bitmap", WIZKIND_MEDIA, WIZTYPE_MEDIA, 0},      {"Barcode", WIZKIND_BARCODE, WIZTYPE_BARCODE, 0},
    {"Radio", WIZKIND_RADIO, WIZTYPE_MIXED, 0},       {"Check", WIZKIND_CHECK, WIZTYPE_MIXED, 0},
};

// The whole keyword has to match, in either case of its letters: "text" finds Text, "Texts" finds
// nothing. The result points into the static table and is not to be freed.
const Keyword* FindKeyword(const CString& keyword) {
    for (const Keyword& k : kKeywords)
        if (keyword.CompareNoCase(k.name) == 0) return &k;
    return nullptr;
}

// Makes the catalogue item of a keyword with its fields read and corrected;
// `corrected` tells whether a value had to change.
CWizItem* MakeCatalogueItem(const Keyword& k, const CString& value, int bcLength, bool& corrected) {
    corrected = false;
    CWizItem* item = nullptr;
    switch (k.kind) {
    case WIZKIND_NUMERIC: {
        auto* num = new CWizItemNum;
        // "Numeric,5,7" reads length 5 and decimals 7; the decimals are then held to the length
        // and become 5, which counts as a correction.
        int length = FieldNumber(value, 1);
        int decimals = FieldNumber(value, 2);
        corrected = Correct(length, 1, 18);
        // Correct must stand before the ||: the other way round, an earlier correction would skip
        // this clamp.
        corrected = Correct(decimals, 0, 18) || corrected;
        corrected = Correct(decimals, 0, length) || corrected;
        num->SetLength(static_cast<short>(length));
        num->SetUnder0(static_cast<unsigned char>(decimals));
        item = num;
        break;
    }
    case WIZKIND_MEDIA:
    case WIZKIND_BARCODE: {
        // Bitmap: field 1 is not read; height 2, width 3. Barcode: height 1, width 2.
        const int first = k.kind == WIZKIND_MEDIA ? 2 : 1;
        int height = FieldNumber(value, first);
        int width = FieldNumber(value, first + 1);
        // "Bitmap,Bitmap,3,25" reads height 3 and width 25; the width becomes 20 and the item is
        // reported as corrected.
        corrected = Correct(width, 1, 20);
        corrected = Correct(height, 1, 12) || corrected;
        if (k.kind == WIZKIND_MEDIA) {
            auto* media = new CWizItemMedia;
            media->SetFrame(CSize(width, height));
            media->SetLength(12);
            item = media;
        } else {
            auto* bar = new CWizItemBar;
            bar->SetFrame(CSize(width, height));
            // A barcode's length is not part of its value; LoadIniFileItem passes m_nBcLength for
            // it.
            bar->SetLength(static_cast<short>(bcLength));
            item = bar;
        }
        break;
    }
    case WIZKIND_RADIO:
    case WIZKIND_CHECK: {
        auto* rc = new CWizItemRC;
        CString info;
        corrected = !SelectInfo(value, k.kind == WIZKIND_RADIO ? "Select" : "Check", info);
        rc->SetSelectInfo(info);
        item = rc;
        break;
    }
    default: {
        item = new CWizItem;
        int length = FieldNumber(value, 1);
        if (k.kind == WIZKIND_JTEXT) {
            // Japanese text needs an even length, so 5 becomes 6. The upper limit is even itself,
            // so rounding 255 up to 256 stays within it.
            corrected = Correct(length, 2, 256);
            if (length % 2 != 0) {
                ++length;
                corrected = true;
            }
        } else {
            corrected = Correct(length, 1, 256);
        }
        item->SetLength(static_cast<short>(length));
        break;
    }
    }
    item->SetKind(k.kind);
    item->SetType(k.type);
    if (k.textBox) item->SetTextBox(1);
    return item;
}

// The value the writer gives an item.
CString CatalogueValue(CWizItem* item) {
    CString value;
    const bool box = item->IsTextBox() != 0;
    switch (item->GetKind()) {
    case WIZKIND_TEXT: value.Format("%s,%d", box ? "RectText" : "Text", item->GetLength()); break;
    case WIZKIND_NUMERIC: {
        // DYNAMIC_DOWNCAST gives null when the object is not of that class, so an item whose kind
        // and class disagree is still written, here with 0 decimals.
        auto* num = DYNAMIC_DOWNCAST(CWizItemNum, item);
        value.Format("%s,%d,%d", "Numeric", item->GetLength(), num != nullptr ? num->GetUnder0() : 0);
        break;
    }
    case WIZKIND_JTEXT: value.Format("%s,%d", box ? "RectJText" : "JText", item->GetLength()); break;
    case WIZKIND_MTEXT: value.Format("%s,%d", box ? "RectMText" : "MText", item->GetLength()); break;
    case WIZKIND_MEDIA: {
        auto* media = DYNAMIC_DOWNCAST(CWizItemMedia, item);
        const CSize frame = media != nullptr ? media->GetFrame() : CSize(1, 1);
        // The second "Bitmap" fills the field the reader passes over; without it height and width
        // would be read one field off.
        value.Format("%s,%s,%d,%d", "Bitmap", "Bitmap", frame.cy, frame.cx);
        break;
    }
    case WIZKIND_BARCODE: {
        auto* bar = DYNAMIC_DOWNCAST(CWizItemBar, item);
        const CSize frame = bar != nullptr ? bar->GetFrame() : CSize(1, 1);
        value.Format("%s,%d,%d", "Barcode", frame.cy, frame.cx);
        break;
    }
    // OCR-B items carry no decimals; the second number is written as 0.
    case WIZKIND_OCRB: value.Format("%s,%d,%d", "OCRB", item->GetLength(), 0); break;
    case WIZKIND_RADIO:
    case WIZKIND_CHECK: {
        auto* rc = DYNAMIC_DOWNCAST(CWizItemRC, item);
        value.Format("%s,%s", item->GetKind() == WIZKIND_RADIO ? "Radio" : "Check",
                     rc != nullptr ? rc->GetSelectInfo().c_str() : "");
        break;
    }
    default: break;
    }
    return value;
}

}  // namespace

CMngWizItem::~CMngWizItem() {
    DeleteGroups();
    while (!m_ItemList.IsEmpty()) delete m_ItemList.RemoveHead();
    ClearWizRecItemList();
}

// A group leaves the list before it is deleted, so the list is empty and usable afterwards.
void CMngWizItem::DeleteGroups() {
    while (!m_GroupList.IsEmpty()) delete m_GroupList.RemoveHead();
}

// --- the catalogue file ------------------------------------------------------------------

BOOL CMngWizItem::LoadIniFile(CString path) {
    CString folder;
    if (!GetAppFolder(folder, kMaxPath)) return FALSE;
    // sizeof counts the terminating zero, hence the - 1. The file name has 11 characters, so a
    // folder of 245 passes and one of 246 is refused, even when the caller gave a path of its own.
    if (folder.GetLength() + static_cast<int>(sizeof kCatalogueFile) - 1 > kMaxPath) return FALSE;
    m_strIniFile = path.IsEmpty() ? FindCatalogueFile(folder + kCatalogueFile) : path;

    const std::vector<CString> categories = ReadKeyNames(kGroupSection, m_strIniFile);
    if (categories.empty()) {
        frMessageBox(kMsgNoCatalogue, 0);
        return FALSE;
    }
    // A category named twice (or in another case of its letters) names one
    // section: it is read once.
    for (const CString& category : categories)
        if (!FindSameName(category, &m_CategoryList)) m_CategoryList.AddTail(category);
    // LoadIniFileItem takes a char*, so the path is copied to writable storage; the + 1 brings its
    // terminating zero along.
    std::vector<char> file(m_strIniFile.c_str(), m_strIniFile.c_str() + m_strIniFile.GetLength() + 1);
    // Numbers the categories in list order. A section without items still uses up its number,
    // which keeps index and list position equal.
    int index = 0;
    for (POSITION pos = m_CategoryList.GetHeadPosition(); pos != nullptr;) {
        CStringList names;
        LoadIniFileItem(m_CategoryList.GetNext(pos), index++, file.data(), names);
    }
    return TRUE;
}

// The names list holds the names already taken. LoadIniFile passes a fresh one for each category,
// so two categories may use the same item name.
BOOL CMngWizItem::LoadIniFileItem(CString category, int index, char* path, CStringList& names) {
    const std::vector<CString> keys = ReadKeyNames(category, path);
    if (keys.empty()) {
        ShowWizText(IDS_WIZ_NOITEMS, category);
        return FALSE;
    }
    CategoryMessages messages{category};
    for (const CString& key : keys) {
        // Profile keys ignore the case of single-byte letters: such names read one value.
        if (ItemNameChk2(key) != 0 || FindSameName(key, &names)) {
            messages.Show(IDS_WIZ_BADNAME, key);
            continue;
        }
        // Taken before the value is read, so a repeat of the name is turned away even if this
        // value proves empty or its keyword unknown.
        names.AddTail(key);
        const CString value = ReadValue(category, key, path);
        if (value.IsEmpty()) {
            messages.Show(IDS_WIZ_BADNAME, key);
            continue;
        }
        const int comma = value.Find(',');
        const Keyword* keyword = FindKeyword(comma < 0 ? value : value.Left(comma));
        // An unknown keyword is passed over silently, which leaves the category's one message for
        // a later problem.
        if (keyword == nullptr) continue;
        bool corrected = false;
        CWizItem* item = MakeCatalogueItem(*keyword, value, m_nBcLength, corrected);
        // A corrected item is still added, with its changed values.
        if (corrected) messages.Show(IDS_WIZ_BADVALUE, key);
        item->SetCategory(index);
        item->SetName(key);
        m_ItemList.AddTail(item);
    }
    return TRUE;
}

// An empty path means the file last named in m_strIniFile. The numbers written under GROUP start
// at 1 and are not read by LoadIniFile, which uses the key names; the index for SaveIniFileItem
// starts at 0, to match the one given on loading.
BOOL CMngWizItem::SaveIniFile(CString path) {
    const CString file = path.IsEmpty() ? m_strIniFile : path;
    std::vector<char> buffer(file.c_str(), file.c_str() + file.GetLength() + 1);
    int number = 1;
    for (POSITION pos = m_CategoryList.GetHeadPosition(); pos != nullptr;) {
        const CString& category = m_CategoryList.GetNext(pos);
        CString text;
        text.Format("%d", number++);
        if (!WritePrivateProfileString(kGroupSection, category, text, file)) {
            frMessageBox(kMsgNotSaved, 0);
            return FALSE;
        }
    }
    int index = 0;
    for (POSITION pos = m_CategoryList.GetHeadPosition(); pos != nullptr;)
        SaveIniFileItem(m_CategoryList.GetNext(pos), index++, buffer.data());
    return TRUE;
}

BOOL CMngWizItem::SaveIniFileItem(CString category, int index, char* path) {
    // An item that cannot be written does not keep the category's later items from the file.
    BOOL written = TRUE;
    for (POSITION pos = m_ItemList.GetHeadPosition(); pos != nullptr;) {
        CWizItem* item = m_ItemList.GetNext(pos);
        if (item->GetCategory() != index) continue;
        if (!WritePrivateProfileString(category, item->GetName(), CatalogueValue(item), path))
            written = FALSE;
    }
    return written;
}

// --- searches and lists ----------------------------------------------------------------------

CWizGroup* CMngWizItem::SearchGroup(CWizItem* item) {
    // Compares pointers, so another item of the same name does not count.
    for (POSITION pos = m_GroupList.GetHeadPosition(); pos != nullptr;) {
        CWizGroup* group = m_GroupList.GetNext(pos);
        if (group->m_ItemList.Find(item) != nullptr) return group;
    }
    return nullptr;
}

CWizGroup* CMngWizItem::SearchGroup(CString name) {
    for (POSITION pos = m_GroupList.GetHeadPosition(); pos != nullptr;) {
        CWizGroup* group = m_GroupList.GetNext(pos);
        if (group->m_strName == name) return group;
    }
    return nullptr;
}

// The category is needed because a name may occur in several. Letter case counts here, though it
// does not when the file is read.
CWizItem* CMngWizItem::SearchItem(CString name, int category) {
    for (POSITION pos = m_ItemList.GetHeadPosition(); pos != nullptr;) {
        CWizItem* item = m_ItemList.GetNext(pos);
        if (item->GetCategory() == category && item->GetName() == name) return item;
    }
    return nullptr;
}

// Looks at group members, not at m_ItemList, so an item in no group is not found. Of equal names
// the one in the earliest group wins.
CWizItem* CMngWizItem::SearchTreeItem(CString name) {
    for (POSITION pos = m_GroupList.GetHeadPosition(); pos != nullptr;) {
        CWizGroup* group = m_GroupList.GetNext(pos);
        for (POSITION at = group->m_ItemList.GetHeadPosition(); at != nullptr;) {
            CWizItem* item = group->m_ItemList.GetNext(at);
            if (item->GetName() == name) return item;
        }
    }
    return nullptr;
}

// Adds to the end of the caller's list without emptying it first.
void CMngWizItem::MakeItemNameList(CStringList& list, int category) {
    for (POSITION pos = m_ItemList.GetHeadPosition(); pos != nullptr;) {
        CWizItem* item = m_ItemList.GetNext(pos);
        if (item->GetCategory() == category) list.AddTail(item->GetName());
    }
}

// An item held by two groups counts twice.
int CMngWizItem::GetGrpItemCount() {
    int count = 0;
    for (POSITION pos = m_GroupList.GetHeadPosition(); pos != nullptr;)
        count += static_cast<int>(m_GroupList.GetNext(pos)->m_ItemList.GetCount());
    return count;
}

// The emptied groups themselves stay in m_GroupList.
void CMngWizItem::ClearGrpItemList() {
    for (POSITION pos = m_GroupList.GetHeadPosition(); pos != nullptr;) {
        CWizGroup* group = m_GroupList.GetNext(pos);
        group->RemoveAllItem();
        group->m_ItemList.RemoveAll();
    }
}

// True when a slip or label form has groups and the last of them is enabled.
BOOL CMngWizItem::IsTailPart() {
    if (m_nFormType != WIZFORM_SLIP && m_nFormType != WIZFORM_LABEL) return FALSE;
    if (m_GroupList.IsEmpty()) return FALSE;
    CWizGroup* tail = m_GroupList.GetTail();
    return tail != nullptr && tail->GetEnable() ? TRUE : FALSE;
}

// The lengths leave out the check digit: JAN short has 8 digits on the label and gives 7, JAN
// standard has 13 and gives 12.
int CMngWizItem::GetBcLength(int barcodeKind) {
    switch (barcodeKind) {
    case 3: return 7;     // JAN short (EAN-8)
    case 194: return 11;  // UPC-A
    case 195: return 6;   // UPC-E
    case 209: return 20;  // customer barcode
    case 210: return 11;  // POSTNET delivery point
    case 211: return 9;   // POSTNET ZIP+4
    case 212: return 5;   // POSTNET 5-digit ZIP
    default: return 12;   // JAN standard and the rest
    }
}

// --- units ---------------------------------------------------------------------------------------

CString CMngWizItem::SetDtoU(int value) { return UNITftostr(m_nUnit, LPtoUNIT(m_nUnit, value)); }
// The reverse of SetDtoU. Both use the current m_nUnit, so text made under another unit would be
// misread.
int CMngWizItem::SetUtoD(CString text) { return UNITtoLP(m_nUnit, UNITstrtof(text)); }
CString CMngWizItem::GetUnitStr() { return GetUNITStr(m_nUnit); }
int CMngWizItem::GetUnitDec() { return GetUNITDec(m_nUnit); }
float CMngWizItem::wizLPtoUNIT(int value) { return LPtoUNIT(m_nUnit, value); }
int CMngWizItem::wizUNITtoLP(float value) { return UNITtoLP(m_nUnit, value); }

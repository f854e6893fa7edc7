// The item catalogue and its file.
#include "manageentryitm.h"

#include <climits>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "cmnmessage.h"
#include "cmnname.h"
#include "cmnpath.h"
#include "cmnunit.h"
#include "plat/inifile.h"
#include "plat/kernel.h"
#include "plat/profile.h"

IMPLEMENT_DYNAMIC(CManageEntryItm, CObject)

namespace {

// Texts of the error text.
constexpr UINT kMsgItemUnreadable = 693;  // category and item name
constexpr UINT kMsgNoCatalogue = 694;
constexpr UINT kMsgNoMemory = 695;
constexpr UINT kMsgEmpty = 697;

const char kCatalogueFile[] = "Rvlnwiz.ini";
const char kGroupSection[] = "GROUP";
// Buffer sizes in bytes, closing NULs included. GetPrivateProfileString cuts what does not fit, so
// a longer list loses its last names.
constexpr DWORD kGroupKeysSize = 1024;
constexpr DWORD kItemKeysSize = 32768;
constexpr DWORD kValueSize = 1024;
// The longest path of the catalogue file.
constexpr int kMaxPath = 264;
// The longest choice text of a radio button or check box.
constexpr int kMaxSelectText = 255;

// Entry kinds the catalogue places.
constexpr int kKindNumeric = 2;
constexpr int kKindMText = 4;
constexpr int kKindBitmap = 8;
constexpr int kKindBarcode = 9;
constexpr int kKindOcrb = 10;
constexpr int kKindRadio = 21;
constexpr int kKindCheck = 22;

// The names of a key list: each ended by NUL, the list by one more.
std::vector<CString> ReadNames(LPCSTR section, DWORD size, LPCSTR path) {
    std::vector<char> buffer(size, '\0');
    // A null key asks for the names of all keys in the section instead of one value.
    const DWORD got = GetPrivateProfileStringA(section, nullptr, "", buffer.data(), size, path);
    std::vector<CString> names;
    // For "A", NUL, "BC", NUL the names start at 0 and 2, and the loop ends at 5, the length
    // received. A missing section gives an empty list.
    for (DWORD at = 0; at < got && buffer[at] != '\0';) {
        CString name(buffer.data() + at);
        at += static_cast<DWORD>(name.GetLength()) + 1;
        names.push_back(name);
    }
    return names;
}

// A whole number as the catalogue writes it: leading decimal digits, clamped
// to int (the file may hold anything).
int ToInt(const CString& field) {
    // Text without a number gives 0, which callers then raise to their lower limit. Where long is
    // wider than int, the tests below keep the cast from wrapping.
    const long value = std::strtol(field.c_str(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

double ToDouble(const CString& field) { return std::strtod(field.c_str(), nullptr); }

template <class T>
T Clamp(T value, T low, T high) {
    return value < low ? low : (value > high ? high : value);
}

// The keyword and the fields of a value; a field is the text up to the next comma.
struct Value {
    CString keyword;
    std::vector<CString> fields;
};

// "Numeric,8,2" gives the keyword Numeric and the fields 8 and 2. A trailing comma makes one more,
// empty field, whereas "Radio" alone has none.
Value SplitValue(const CString& text) {
    Value v;
    int comma = text.Find(',');
    v.keyword = comma < 0 ? text : text.Left(comma);
    while (comma >= 0) {
        const int next = text.Find(',', comma + 1);
        v.fields.push_back(next < 0 ? text.Mid(comma + 1) : text.Mid(comma + 1, next - comma - 1));
        comma = next;
    }
    return v;
}

const CString* Field(const Value& v, size_t index) {
    return index < v.fields.size() ? &v.fields[index] : nullptr;
}

// A text length from a field, 1 when absent.
short Length(const Value& v, int high) {
    // An empty or unreadable field counts as 0 and so becomes 1; 300 with a high of 18 becomes 18.
    const CString* f = Field(v, 0);
    return static_cast<short>(f != nullptr ? Clamp(ToInt(*f), 1, high) : 1);
}

// A barcode's or picture's frame: a height in lines (6 to the inch) and a
// width in characters (10 to the inch), from the fields at `first`.
CSize LineFrame(const Value& v, size_t first) {
    // The fields come height first, but CSize takes the width first. Fields 3 and 20 make a frame
    // 2 inches wide and 0.5 inch high. Missing fields count as 1.
    const CString* h = Field(v, first);
    const CString* w = Field(v, first + 1);
    const double lines = h != nullptr ? Clamp(ToDouble(*h), 1.0, 12.0) : 1.0;
    const double chars = w != nullptr ? Clamp(ToDouble(*w), 1.0, 20.0) : 1.0;
    return CSize(UNITtoLP(UNIT_INCH, static_cast<float>(chars / 10)),
                 UNITtoLP(UNIT_INCH, static_cast<float>(lines / 6)));
}

// The choice text of a radio button or check box.
CString SelectText(const Value& v, const char* fallback) {
    CString text = Field(v, 0) != nullptr ? *Field(v, 0) : CString();
    MyTrim(MYTRIM_BOTH, text);
    // A text that is too long is dropped and not cut, so the fallback takes its place.
    if (text.GetLength() > kMaxSelectText) text.Empty();
    return text.IsEmpty() ? CString(fallback) : text;
}

// Fills the entry by its keyword; false for a keyword the catalogue does not place.
bool FillEntry(CItemEntry& entry, Value v) {
    // Refers into v, so v.keyword must stay unchanged until the last comparison; the Bitmap branch
    // clears only the fields.
    const CString& k = v.keyword;
    if (k.CompareNoCase("Numeric") == 0) {
        entry.SetKind(kKindNumeric);
        const short length = Length(v, 18);
        entry.SetLength(length);
        const CString* d = Field(v, 1);
        // The second field cannot exceed the length: "Numeric,4,9" gives 4 for both.
        entry.SetUnder0(static_cast<BYTE>(d != nullptr ? Clamp(ToInt(*d), 0, static_cast<int>(length)) : 0));
    } else if (k.CompareNoCase("OCRB") == 0) {
        entry.SetKind(kKindOcrb);
        entry.SetLength(Length(v, 256));
    } else if (k.CompareNoCase("MText") == 0 || k.CompareNoCase("RectMText") == 0) {
        entry.SetKind(kKindMText);
        entry.SetLength(Length(v, 256));
        if (k.CompareNoCase("RectMText") == 0) entry.SetTextBox(1);
    } else if (k.CompareNoCase("Bitmap") == 0) {
        entry.SetKind(kKindBitmap);
        entry.SetLength(12);
        // The field after the keyword is not used; when it is empty the
        // wizard wrote no size either.
        if (v.fields.empty() || v.fields[0].IsEmpty()) v.fields.clear();
        // Starts at field 1, so "Bitmap,x,3,10" is 0.5 inch high and 1 inch wide. Once the fields
        // are cleared, the frame is one line by one character.
        CSize frame = LineFrame(v, 1);
        entry.SetItmFrame(frame);
    } else if (k.CompareNoCase("Barcode") == 0) {
        entry.SetKind(kKindBarcode);
        CSize frame = LineFrame(v, 0);
        entry.SetItmFrame(frame);
    } else if (k.CompareNoCase("Radio") == 0) {
        entry.SetKind(kKindRadio);
        entry.SetSelectInfo(SelectText(v, "Select"));
    } else if (k.CompareNoCase("Check") == 0) {
        entry.SetKind(kKindCheck);
        entry.SetSelectInfo(SelectText(v, "Check"));
    } else {
        // CreateFileItem then drops the entry without an error, and loading goes on.
        return false;
    }
    return true;
}

}  // namespace

// The list holds plain pointers, so its categories have to be deleted explicitly.
CManageEntryItm::~CManageEntryItm() { DelCategoryList(&m_categories); }

int CManageEntryItm::LoadFile() {
    CString folder;
    // sizeof counts the closing NUL, hence the - 1. The file name has 11 characters, so a folder
    // of up to 253 fits.
    if (!GetAppFolder(folder, kMaxPath) ||
        folder.GetLength() + static_cast<int>(sizeof kCatalogueFile) - 1 > kMaxPath) {
        DelCategoryList(&m_categories);
        m_errorText = MyLoadCString(kMsgNoCatalogue);
        return 0;
    }
    return LoadFile(FindCatalogueFile(folder + kCatalogueFile));
}

// Replaces the current catalogue, so pointers obtained from SearchItem before this call are no
// longer valid. The result is 1 only without an error text. Running out of memory empties the
// list, but a faulty item merely gives 0, and the categories that could be read stay available.
int CManageEntryItm::LoadFile(LPCSTR path) {
    DelCategoryList(&m_categories);
    m_errorText.Empty();
    const std::vector<CString> names = ReadNames(kGroupSection, kGroupKeysSize, path);
    if (names.empty()) {
        m_errorText = MyLoadCString(kMsgNoCatalogue);
        return 0;
    }
    // Shared by all categories of this load, so only the first faulty item writes its message.
    int first = 1;
    for (const CString& name : names) {
        std::unique_ptr<CCategory> category;
        int read = 0;
        TRY {
            category.reset(plat::NewOrThrow<CCategory>());
            category->SetName(name);
            read = LoadFileItem(name, category.get(), path, first);
            if (read) {
                m_categories.AddTail(category.get());
                // Released only once the list holds the pointer. If AddTail throws, the unique_ptr
                // still owns the category and deletes it.
                category.release();
            }
        }
        CATCH(CMemoryException, e) {
            m_errorText = MyLoadCString(kMsgNoMemory);
            // AddTail can throw after read has become 1, so it has to be set back for the cleanup
            // below.
            read = 0;
        }
        END_CATCH
        if (!read) {
            DelCategoryList(&m_categories);
            return 0;
        }
    }
    return m_errorText.IsEmpty() ? 1 : 0;
}

// Returns 0 only when memory runs out. A category without items returns 1 and stays in the list,
// but its error text makes LoadFile return 0.
int CManageEntryItm::LoadFileItem(const char* category, CCategory* target, const char* path, int& first) {
    const std::vector<CString> items = ReadNames(category, kItemKeysSize, path);
    if (items.empty()) {
        m_errorText = MyLoadCString(kMsgEmpty);
        return 1;
    }
    std::vector<CString> seen;
    for (const CString& item : items) {
        bool repeated = false;
        for (const CString& s : seen) repeated = repeated || s == item;
        // Faulty and repeated names are skipped, so of two equal names the first one counts.
        if (ItemNameChk2(item) != 0 || repeated) {
            if (first) {
                m_errorText.Format(MyLoadString(kMsgItemUnreadable), category, item.c_str());
                first = 0;
            }
            continue;
        }
        if (!CreateFileItem(category, item, target, path, first)) return 0;
        seen.push_back(item);
    }
    return 1;
}

int CManageEntryItm::CreateFileItem(const char* category, const char* item, CCategory* target,
                                    const char* path, int& first) {
    char value[kValueSize] = {};
    GetPrivateProfileStringA(category, item, "", value, kValueSize, path);
    // Once an error has been reported, an empty value goes on to FillEntry, where its empty
    // keyword matches nothing and the entry is dropped.
    if (value[0] == '\0' && first) {
        m_errorText = MyLoadCString(kMsgEmpty);
        first = 0;
        return 1;
    }
    TRY {
        std::unique_ptr<CItemEntry> entry(plat::NewOrThrow<CItemEntry>());
        entry->SetCategory(category);
        entry->SetItemName(item);
        if (FillEntry(*entry, SplitValue(CString(value)))) {
            // The list takes the pointer first and release follows, so a throwing AddTail does not
            // leak the entry.
            target->GetEntryList().AddTail(entry.get());
            entry.release();
        }
    }
    CATCH(CMemoryException, e) {
        m_errorText = MyLoadCString(kMsgNoMemory);
        return 0;
    }
    END_CATCH
    return 1;
}

// Appends copies to whatever the target already holds. If memory runs out, the target is emptied
// completely, including what it held before. A null list on either side counts as success with
// nothing copied.
int CManageEntryItm::CopyCategoryList(CategoryList* from, CategoryList* to) {
    if (from == nullptr || to == nullptr) return 1;
    TRY {
        for (POSITION pos = from->GetHeadPosition(); pos != nullptr;) {
            std::unique_ptr<CCategory> copy(plat::NewOrThrow<CCategory>(from->GetNext(pos)));
            to->AddTail(copy.get());
            copy.release();
        }
    }
    CATCH(CMemoryException, e) {
        m_errorText = MyLoadCString(kMsgNoMemory);
        DelCategoryList(to);
        return 0;
    }
    END_CATCH
    return 1;
}

// Deletes the categories and leaves the list itself empty and usable.
void CManageEntryItm::DelCategoryList(CategoryList* list) {
    if (list == nullptr) return;
    while (!list->IsEmpty()) delete list->RemoveHead();
}

// Both names must match exactly. The entry returned still belongs to the catalogue, so callers
// must not delete it or keep it beyond the next load.
CItemEntry* CManageEntryItm::SearchItem(CString item, CString category) {
    for (POSITION pos = m_categories.GetHeadPosition(); pos != nullptr;) {
        CCategory* c = m_categories.GetNext(pos);
        if (c->GetName() != category) continue;
        CTypedPtrList<CPtrList, CItemEntry*>& entries = c->GetEntryList();
        for (POSITION e = entries.GetHeadPosition(); e != nullptr;) {
            CItemEntry* entry = entries.GetNext(e);
            if (entry->GetItemName() == item) return entry;
        }
        // Only the first category with this name is searched.
        return nullptr;
    }
    return nullptr;
}

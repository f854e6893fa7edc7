// The item-information file: record items read from a profile file that
// lists the input data's items in record order, and what Finish does with
// them (the first group, the print script's record item names).
#include <new>
#include <string>
#include <vector>

#include "cmnmessage.h"
#include "cmnname.h"
#include "mngwizitem.h"
#include "plat/inifile.h"
#include "plat/kernel.h"
#include "qivscript.h"
#include "wizstrings.h"

using qivwizard::FieldNumber;
using qivwizard::ReadKeyNames;
using qivwizard::ReadValue;

namespace {

const char kInfoSection[] = "INFOMNG";
const char kItemSection[] = "ITEMINFO";
// More items than this are refused; exactly this many load.
constexpr int kMaxRecItems = 2000;
// In bytes; SetItemRCInfo replaces a longer text by the default instead of cutting it.
constexpr int kMaxSelectInfo = 255;

enum : UINT {
    kMsgNoMemory = 2,
    kMsgNoFile = 7021,
    kMsgNotFound = 7022,
    kMsgNoBasic = 7023,
    kMsgBadBasic = 7024,
    kMsgBadName = 7025,
    kMsgSameName = 7026,
    kMsgTooMany = 7027,
    kMsgScript = 7028,
};

// A plain file that can be opened for reading while nobody writes it.
bool ReadableFile(const CString& path) {
    const DWORD attributes = GetFileAttributesA(path);
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return false;
    // FILE_ATTRIBUTE_NORMAL is reported only when no other attribute is set. A file that is merely
    // hidden is refused here, while one that is hidden and archived passes.
    if (attributes != FILE_ATTRIBUTE_NORMAL &&
        (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE)) == 0)
        return false;
    // Without FILE_SHARE_WRITE the open fails while another handle has write access.
    HANDLE h = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                           nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    CloseHandle(h);
    return true;
}

// The length rule of every kind but numeric: empty values give 12, then 1..high.
short LengthRule(const CString& values, int high) {
    if (values.IsEmpty()) return 12;
    int length = FieldNumber(values, 0);
    if (length < 1) length = 1;
    if (length > high) length = high;
    return static_cast<short>(length);
}

}  // namespace

// Returns what follows the separator numbered `count`, or the last one when there are fewer. With
// a comma and count 2, "Numeric,x,10,2" gives "10,2" and "Numeric,5" gives "5".
CString CMngWizItem::GetSepStrCnt(CString text, char* separators, int count) {
    const int length = text.GetLength();
    bool any = false;
    for (int i = 0; i < length && !any; ++i)
        for (const char* s = separators; *s != '\0'; ++s)
            if (text[i] == *s) any = true;
    // Needs its own exit: the loop below would leave `at` at 0 and return the whole text.
    if (!any) return CString();
    int at = 0;
    for (int n = 0; n < count; ++n) {
        int next = -1;
        for (int i = at; i < length && next < 0; ++i)
            for (const char* s = separators; *s != '\0'; ++s)
                if (text[i] == *s) next = i;
        if (next < 0) break;
        at = next + 1;
    }
    return text.Mid(at);
}

// The values are length, then decimals: "10,2" gives 10 and 2, ",2" keeps the default length 12,
// and an empty text gives 12 and 0. The cast relies on the caller passing a CWizItemRec.
void CMngWizItem::SetItemNumInfo(CWizItem* item, CString values, int) {
    auto* rec = static_cast<CWizItemRec*>(item);
    int length = 12;
    int decimals = 0;
    if (!values.IsEmpty()) {
        if (values[0] != ',') {
            length = FieldNumber(values, 0);
            if (length < 1) length = 1;
            if (length > 18) length = 18;
        }
        decimals = FieldNumber(values, 1);
        // Compared with the length after its own clamping, so "30,20" ends as 18 and 18.
        if (decimals > length) decimals = length;
    }
    rec->SetLength(static_cast<short>(length));
    rec->SetUnder0(static_cast<unsigned char>(decimals));
}

// The upper limit depends on the kind and the text box flag, so both must be set on the item
// before this call.
void CMngWizItem::SetItemComInfo(CWizItem* item, CString values, int) {
    int high = 2997;
    switch (item->GetKind()) {
    case WIZKIND_MEDIA: high = 240; break;
    case WIZKIND_BARCODE: high = 9999; break;
    case WIZKIND_OCRB: high = 999; break;
    case WIZKIND_MTEXT: high = item->IsTextBox() ? 9999 : 2997; break;
    default: break;
    }
    item->SetLength(LengthRule(values, high));
}

// The rest of the value is taken whole, commas included: with BASIC 1, "Radio,A,B" gives "A,B". A
// text that is too long or blank falls back to the default word.
void CMngWizItem::SetItemRCInfo(CWizItem* item, CString values, int) {
    auto* rec = static_cast<CWizItemRec*>(item);
    CString info = values;
    if (info.GetLength() > kMaxSelectInfo) info.Empty();
    MyTrim(MYTRIM_RIGHT, info);
    if (info.IsEmpty()) info = item->GetKind() == WIZKIND_RADIO ? "Select" : "Check";
    rec->SetSelectInfo(info);
}

// Builds one record item from its key. A key without a value becomes a text item of length 12;
// otherwise the first field picks the kind and the fields after `basic` separators define it.
BOOL CMngWizItem::LoadItemInfoFileItem(CString name, int index, char* path, int basic) {
    const CString value = ReadValue(kItemSection, name, path);
    auto* item = new (std::nothrow) CWizItemRec;
    if (item == nullptr) {
        frMessageBox(kMsgNoMemory, 0);
        return FALSE;
    }
    item->SetName(name);
    if (value.IsEmpty()) {
        item->SetKind(WIZKIND_MTEXT);
        item->SetLength(12);
    } else {
        const int comma = value.Find(',');
        const CString keyword = comma < 0 ? value : value.Left(comma);
        char separators[] = ",";
        // BASIC tells how many separators to skip, so other fields may stand between keyword and
        // definition: with BASIC 3, "Barcode,a,b,50" yields "50".
        const CString values = GetSepStrCnt(value, separators, basic);
        struct Rule {
            const char* keyword;
            int kind;
        };
        static constexpr Rule kRules[] = {{"Numeric", WIZKIND_NUMERIC}, {"Bitmap", WIZKIND_MEDIA},
                                          {"Barcode", WIZKIND_BARCODE}, {"OCRB", WIZKIND_OCRB},
                                          {"Radio", WIZKIND_RADIO},     {"Check", WIZKIND_CHECK}};
        // An unknown keyword is no error: the item stays a text item.
        int kind = WIZKIND_MTEXT;
        for (const Rule& rule : kRules)
            if (keyword.CompareNoCase(rule.keyword) == 0) {
                kind = rule.kind;
                break;
            }
        item->SetKind(kind);
        // Set before SetItemComInfo, which then allows a length of 9999 instead of 2997.
        if (kind == WIZKIND_MTEXT && keyword.CompareNoCase("RectMText") == 0) item->SetTextBox(1);
        if (kind == WIZKIND_NUMERIC)
            SetItemNumInfo(item, values, basic);
        else if (kind == WIZKIND_RADIO || kind == WIZKIND_CHECK)
            SetItemRCInfo(item, values, basic);
        else
            SetItemComInfo(item, values, basic);
    }
    item->SetrecNumber(index);
    // From here the list owns the item, and ClearWizRecItemList deletes it.
    m_RecItemList.AddTail(item);
    return TRUE;
}

// Checks the file, BASIC, the keys, their names and their number before it creates an item, so a
// refusal leaves both record lists empty. It compares m_strItemInfoFile but does not set it.
BOOL CMngWizItem::LoadItemInfoFile(CString path) {
    // The same path with items present is not read again, which keeps definitions corrected by the
    // user and the group assignments.
    if (path == m_strItemInfoFile && !m_RecItemList.IsEmpty()) return TRUE;
    // Comes before the checks, so even a refused path drops the earlier items and takes them out
    // of the groups.
    ClearWizRecItemList();
    m_RecNameList.RemoveAll();
    if (path.IsEmpty()) {
        frMessageBox(kMsgNoFile, 0);
        return FALSE;
    }
    if (!ReadableFile(path)) {
        frMessageBox(kMsgNotFound, 0);
        return FALSE;
    }
    const CString basicText = ReadValue(kInfoSection, "BASIC", path);
    if (basicText.IsEmpty()) {
        frMessageBox(kMsgNoBasic, 0);
        return FALSE;
    }
    const int basic = FieldNumber(basicText, 0);
    // At least one separator has to be skipped, or the keyword itself would be read as part of the
    // values.
    if (basic < 1) {
        frMessageBox(kMsgBadBasic, 0);
        return FALSE;
    }
    const std::vector<CString> keys = ReadKeyNames(kItemSection, path);
    if (keys.empty()) {
        // A file without item keys gets the same message as one without BASIC.
        frMessageBox(kMsgNoBasic, 0);
        return FALSE;
    }
    for (const CString& key : keys) {
        UINT refusal = 0;
        if (ItemNameChk2(key) != 0) refusal = kMsgBadName;
        // Keys that differ only in the case of single-byte letters read one value.
        else if (FindSameName(key, &m_RecNameList))
            refusal = kMsgSameName;
        if (refusal != 0) {
            m_RecNameList.RemoveAll();
            frMessageBox(refusal, 0);
            return FALSE;
        }
        // Added only after its check, so a key is compared with those before it and not with
        // itself.
        m_RecNameList.AddTail(key);
    }
    // More items than the limit: refused before any is read.
    if (m_RecNameList.GetCount() > kMaxRecItems) {
        m_RecNameList.RemoveAll();
        frMessageBox(kMsgTooMany, 0);
        return FALSE;
    }
    // The item loader takes a non-const path, so it gets a writable copy with the terminating
    // null.
    std::vector<char> file(path.c_str(), path.c_str() + path.GetLength() + 1);
    int index = 0;
    for (POSITION pos = m_RecNameList.GetHeadPosition(); pos != nullptr; ++index) {
        if (!LoadItemInfoFileItem(m_RecNameList.GetNext(pos), index, file.data(), basic)) {
            // A failure part way drops names and items alike, so no half-read file remains.
            m_RecNameList.RemoveAll();
            ClearWizRecItemList();
            return FALSE;
        }
    }
    return TRUE;
}

void CMngWizItem::ClearWizRecItemList() {
    // Groups may still point at the record items: they lose them first.
    for (POSITION pos = m_GroupList.GetHeadPosition(); pos != nullptr;) {
        CWizGroup* group = m_GroupList.GetNext(pos);
        for (POSITION at = group->m_ItemList.GetHeadPosition(); at != nullptr;) {
            // GetNext moves `at` on before RemoveAt frees the node, so the walk can continue.
            const POSITION here = at;
            CWizItem* item = group->m_ItemList.GetNext(at);
            // Compares pointers: items that are not in the record list stay in their groups.
            if (m_RecItemList.Find(item) != nullptr) group->m_ItemList.RemoveAt(here);
        }
    }
    while (!m_RecItemList.IsEmpty()) delete m_RecItemList.RemoveHead();
}

// Appends to the caller's list without emptying it first.
void CMngWizItem::MakeRecItemNameList(CStringList& names) {
    for (POSITION pos = m_RecItemList.GetHeadPosition(); pos != nullptr;) {
        const CString name = m_RecItemList.GetNext(pos)->GetName();
        if (!name.IsEmpty()) names.AddTail(name);
    }
}

// The name must match in case too; the first match is returned and still belongs to the list, and
// null means there is none.
CWizItem* CMngWizItem::SearchRecItem(CString name) {
    for (POSITION pos = m_RecItemList.GetHeadPosition(); pos != nullptr;) {
        CWizItem* item = m_RecItemList.GetNext(pos);
        if (item->GetName() == name) return item;
    }
    return nullptr;
}

void CMngWizItem::SetGroupList() {
    if (!m_bItemInfo || m_RecItemList.IsEmpty() || m_GroupList.IsEmpty()) return;
    CWizGroup* first = m_GroupList.GetHead();
    // Fills the first group only while the groups hold no items, so an assignment already made is
    // kept. The group then shares its pointers with m_RecItemList, which still owns the items.
    if (first == nullptr || GetGrpItemCount() != 0) return;
    for (POSITION pos = m_RecItemList.GetHeadPosition(); pos != nullptr;)
        first->m_ItemList.AddTail(m_RecItemList.GetNext(pos));
}

// Rewrites the script's record item names: sections 2 and 3 are emptied, then section 3 gets one
// line per record item in file order, whether or not a group holds it. Without item information
// there is nothing to write, which counts as success.
BOOL CMngWizItem::WriteRecItemList() {
    if (!m_bItemInfo) return TRUE;
    const int script = PrScriptOpen(m_strScriptFile, QIVSCR_OPEN_SCRIPT);
    if (script == -1) {
        PrScriptGetLastError();
        frMessageBox(kMsgScript, 0);
        return FALSE;
    }
    if (PrScriptDeleteSection(script, 2) == -1 || PrScriptDeleteSection(script, 3) == -1) {
        PrScriptGetLastError();
        // Closed with discard, so a deletion that succeeded for section 2 alone is not written
        // back.
        PrScriptClose(script, QIVSCR_CLOSE_DISCARD | QIVSCR_CLOSE_RELEASE);
        frMessageBox(kMsgScript, 0);
        return FALSE;
    }
    for (POSITION pos = m_RecItemList.GetHeadPosition(); pos != nullptr;) {
        if (PrScriptAddLastLine(script, 3, m_RecItemList.GetNext(pos)->GetName(), 0) == -1) {
            PrScriptGetLastError();
            frMessageBox(kMsgScript, 0);
            PrScriptClose(script, QIVSCR_CLOSE_DISCARD);
            return FALSE;
        }
    }
    // A script that cannot be written back is a failure too, not a success.
    if (PrScriptClose(script, QIVSCR_CLOSE_WRITE | QIVSCR_CLOSE_RELEASE) == -1) {
        PrScriptGetLastError();
        frMessageBox(kMsgScript, 0);
        return FALSE;
    }
    return TRUE;
}

// The control list of a view and its side-data lines.
#include "posctrllist.h"

#include <memory>

#include "cmnmessage.h"
#include "qivpsfio.h"

IMPLEMENT_DYNAMIC(CPosCtrlList, CObject)

namespace {

// Digits of the kind and of the count at the start of a stored line.
constexpr int kKindDigits = 2;
constexpr int kCountDigits = 4;

const char kCtrlListValue[] = "CtrlList";
const char kPageValue[] = "Page";

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The number written in `digits` hex digits from `first`; -1 when one of
// them is not a hex digit. Signs, blanks and "0x" are refused: the writer
// never puts them there.
long HexField(const CString& line, int first, int digits) {
    long value = 0;
    for (int i = first; i < first + digits; ++i) {
        const int d = HexDigit(line.GetAt(i));
        if (d < 0) return -1;
        value = value * 16 + d;
    }
    return value;
}

}  // namespace

CPosCtrlList::~CPosCtrlList() { RemoveAll(); }

void CPosCtrlList::AddItem(unsigned char kind, const CString& name, unsigned short count) {
    std::unique_ptr<CPosCtrlItem> item(plat::NewOrThrow<CPosCtrlItem>());
    item->SetKind(kind);
    if (kind == POSCTRL_GROUP) item->SetName(name);
    item->SetCount(count);
    m_items.AddTail(item.get());
    item.release();
}

void CPosCtrlList::RemoveAll() {
    while (!m_items.IsEmpty()) delete m_items.RemoveHead();
}

CString CPosCtrlList::FormatLine(const CPosCtrlItem& item) {
    CString line;
    line.Format("%.2x%.4x%s", static_cast<unsigned>(item.GetKind()), static_cast<unsigned>(item.GetCount()),
                item.GetKind() == POSCTRL_GROUP ? item.GetName().c_str() : "");
    return line;
}

int CPosCtrlList::ParseLine(const CString& line, CPosCtrlItem& item) {
    if (line.GetLength() < kKindDigits + kCountDigits) return 0;
    const long kind = HexField(line, 0, kKindDigits);
    const long count = HexField(line, kKindDigits, kCountDigits);
    if (kind < 0 || count < 0) return 0;
    item.SetKind(static_cast<unsigned char>(kind));
    item.SetCount(static_cast<unsigned short>(count));
    if (kind == POSCTRL_GROUP) item.SetName(line.Mid(kKindDigits + kCountDigits));
    return 1;
}

int CPosCtrlList::Save(CPsfio* store, const CString& key) const {
    if (store == nullptr) return 0;
    CStringList lines;
    TRY {
        for (POSITION pos = m_items.GetHeadPosition(); pos != nullptr;)
            lines.AddTail(FormatLine(*m_items.GetNext(pos)));
    }
    CATCH(CMemoryException, e) {
        frMessageBox(2, 0);
        return 0;
    }
    END_CATCH
    store->CheckStart();
    store->ChgKey(key);
    store->SetData(kCtrlListValue, &lines);
    store->SetData(kPageValue, m_currentPage);
    return store->CheckEnd() == PSFIO_CHECK_OK ? 1 : 0;
}

int CPosCtrlList::Load(CPsfio* store, const CString& key) {
    RemoveAll();
    m_currentIndex = -1;
    m_currentPage = 0;
    m_currentBlock = 0;
    if (store == nullptr) return 0;
    CStringList lines;
    store->CheckStart();
    store->ChgKey(key);
    if (!store->GetData(kCtrlListValue, &lines)) return 0;
    TRY {
        for (POSITION pos = lines.GetHeadPosition(); pos != nullptr;) {
            CPosCtrlItem item;
            // A damaged line refuses the whole list: a view laid out from part
            // of it would not be the one that was saved.
            if (!ParseLine(lines.GetNext(pos), item)) {
                RemoveAll();
                return 0;
            }
            AddItem(item.GetKind(), item.GetName(), item.GetCount());
        }
    }
    CATCH(CMemoryException, e) {
        RemoveAll();
        frMessageBox(2, 0);
        return 0;
    }
    END_CATCH
    store->GetData(kPageValue, m_currentPage);
    const long check = store->CheckEnd();
    return check == PSFIO_CHECK_OK || check == PSFIO_CHECK_MISSING ? 1 : 0;
}

/*
 * Loads a form together with its attribute information and steps through its items or partitions.
 * Load clears the previous form, makes sure a font manager is installed, reads the form into
 * m_data and opens the attribute information for the same path. SetHeadData then copies the
 * pointers of the wanted elements into a list and puts m_cursor on the first; each SetNextData
 * makes one of them current in m_item or m_group. Lists and current pointers refer to objects
 * reached through m_data, so Clear drops them along with it.
 */
#include "pdocac.h"

#include <new>

#include "fontmng.h"
#include "meditem.h"
#include "medgroup.h"
#include "plat/dc.h"
#include "plat/wnd.h"
#include "plat/kernel.h"
#include "plat/print.h"
#include "plat/profile.h"
#include "plat/msgseam.h"
#include "qivattrinfo.h"

namespace {
// Some of the form model's messages are shown whatever its display flag; a
// host that reads forms has no one to answer them, so they go to the log.
const bool g_logMessages = [] {
    plat::msgseam::SetMode(plat::msgseam::Mode::Log);
    return true;
}();
}  // namespace

// --- CPDocAc: forwards to its state ---------------------------------------------------

CPDocAc::CPDocAc() : m_impl(new CPDocAcImpl) {}
CPDocAc::~CPDocAc() { delete m_impl; }
int CPDocAc::DocLoad(const char* path) { return m_impl->Load(path); }
int CPDocAc::GetFormatType() { return m_impl->GetFormatType(); }
int CPDocAc::GetData(CString name, CString& value, CBaseInfo* catalogue) {
    return m_impl->GetData(name, value, catalogue);
}
int CPDocAc::SetHeadData(int mode) { return m_impl->SetHeadData(mode); }
int CPDocAc::SetNextData() { return m_impl->SetNextData(); }
int CPDocAc::GetGroupList(CStringList* list) { return m_impl->GetGroupList(list); }
int CPDocAc::GetItemAtr(CString name, int& numeric, int& length, CString& partition) {
    return m_impl->GetItemAtr(name, numeric, length, partition);
}

// --- the attribute information, bound by ordinal ---------------------------------------

namespace {

struct AttrInfoEntries {
    QivAttrInfoCreate create = nullptr;
    QivAttrInfoOpen open = nullptr;
    QivAttrInfoClose close = nullptr;
    QivAttrInfoLookup lookup = nullptr;
};

// The library is loaded once per process and stays loaded: the objects
// made by it live in the callers' storage.
const AttrInfoEntries* AttrInfo() {
    static const AttrInfoEntries entries = [] {
        AttrInfoEntries e;
        HMODULE module = LoadLibraryA("qivattrinfo");
        if (module == nullptr)
            return e;
        e.create = reinterpret_cast<QivAttrInfoCreate>(GetProcAddress(module, MAKEINTRESOURCE(1)));
        e.open = reinterpret_cast<QivAttrInfoOpen>(GetProcAddress(module, MAKEINTRESOURCE(3)));
        e.close = reinterpret_cast<QivAttrInfoClose>(GetProcAddress(module, MAKEINTRESOURCE(4)));
        e.lookup = reinterpret_cast<QivAttrInfoLookup>(GetProcAddress(module, MAKEINTRESOURCE(21)));
        return e;
    }();
    // A single absent entry point counts as no library at all: this function gives null,
    // OpenAttrInfo gives -1 and Load ends with 3. The static result is kept, so a failed attempt
    // is not repeated within the process.
    bool complete = entries.create && entries.open && entries.close && entries.lookup;
    return complete ? &entries : nullptr;
}

}  // namespace

// Gives 0 without a lookup when the library or the object is absent; otherwise the library's own
// result is passed on.
int QivAttrInfoOperand(CQivAttrInfo* info, const char* itemName, CString& operand) {
    const AttrInfoEntries* entries = AttrInfo();
    if (entries == nullptr || info == nullptr)
        return 0;
    return entries->lookup(info, QIVATTRINFO_OPERAND, itemName, &operand);
}

void CPDocAcImpl::FreeAttrInfo() {
    if (m_attrInfo == nullptr)
        return;
    if (const AttrInfoEntries* entries = AttrInfo())
        entries->close(m_attrInfo);
    // The object was created in raw storage from ::operator new, so it is taken down in two steps,
    // destructor and then ::operator delete. The close call comes earlier because it needs the
    // object alive.
    m_attrInfo->~CQivAttrInfo();
    ::operator delete(static_cast<void*>(m_attrInfo));
    m_attrInfo = nullptr;
}

int CPDocAcImpl::OpenAttrInfo() {
    const AttrInfoEntries* entries = AttrInfo();
    if (entries == nullptr || m_attrInfo == nullptr)
        return -1;
    CString folder, base;
    SplitFormPath(m_path, folder, base);
    return entries->open(m_attrInfo, folder, base, QIVATTRINFO_OPEN_FORM);
}

// For "forms/a.b.x" the cut is 5, which gives the folder "forms" and the base "a.b". Without a
// separator the cut is -1: the folder is empty and Mid(0) keeps the whole path as the name.
void CPDocAcImpl::SplitFormPath(const CString& path, CString& folder, CString& base) {
    int slash = path.ReverseFind('/');
    int backslash = path.ReverseFind('\\');
    int cut = slash > backslash ? slash : backslash;
    folder = cut >= 0 ? path.Left(cut) : CString();
    CString name = path.Mid(cut + 1);
    int dot = name.ReverseFind('.');
    base = dot >= 0 ? name.Left(dot) : CString();
}

// --- loading ----------------------------------------------------------------------------

CPDocAcImpl::~CPDocAcImpl() {
    Clear();
    // QivPrepareFontMng sets m_fontMng only when it makes a manager for this object, so one
    // installed by the host is left in place.
    if (m_fontMng != nullptr) {
        delete m_fontMng;
        m_fontMng = nullptr;
        SetFontMng(nullptr);
    }
}

void CPDocAcImpl::Clear() {
    m_unit = 1;
    delete m_data;
    m_data = nullptr;
    FreeAttrInfo();
    m_item = nullptr;
    m_group = nullptr;
    m_cursor = nullptr;
    m_items.RemoveAll();
    m_groups.RemoveAll();
}

// Makes sure the process has a font manager: one of the host's, or one of
// the caller's own (own) filled from the default printer, else from the main
// window. 0 when none can be filled: no application object, or neither a
// printer nor a main window; the manager made for the call is then gone.
int QivPrepareFontMng(CFontMng*& own) {
    // A repeated load through the same object also stops here and goes on with the fonts already
    // listed.
    if (own != nullptr || IsFontMngInstalled())
        return 1;
    own = new CFontMng;
    SetFontMng(own);
    auto giveUp = [&own] {
        delete own;
        own = nullptr;
        SetFontMng(nullptr);
        return 0;
    };
    CWinApp* app = AfxGetApp();
    if (app == nullptr)
        return giveUp();
    CWnd* mainWnd = app->m_pMainWnd;
    CPrintDialog printer(FALSE);
    HDC hdc = nullptr;
    // Printer defaults may exist and still yield no device context. hdc is then null and the main
    // window is tried next.
    if (app->GetPrinterDeviceDefaults(&printer.m_pd))
        hdc = printer.CreatePrinterDC();
    if (hdc != nullptr) {
        CDC dc;
        dc.Attach(hdc);
        own->AddAllFonts(&dc, 1);
        // Detach takes the handle back before the CDC object goes out of scope, which leaves its
        // one deletion to DeleteDC.
        dc.Detach();
        ::DeleteDC(hdc);
        return 1;
    }
    if (mainWnd == nullptr)
        return giveUp();
    CDC* dc = mainWnd->GetDC();
    own->AddAllFonts(dc, 0);
    mainWnd->ReleaseDC(dc);
    return 1;
}

int CPDocAcImpl::PrepareFontMng() { return QivPrepareFontMng(m_fontMng); }

int CPDocAcImpl::Load(const char* path) {
    // The previous form is gone before anything new is tried, so a failed load does not bring it
    // back. The font manager is not part of Clear and serves the next load.
    Clear();
    try {
        if (PrepareFontMng() == 0)
            return 0;
        m_data = new CPDocData;
        if (AttrInfo() != nullptr)
            m_attrInfo = AttrInfo()->create(::operator new(QIVATTRINFO_SIZE));
        if (m_data->Load(path) != 1) {
            Clear();
            return 3;
        }
        // OpenAttrInfo derives the folder and base name from m_path, so the path has to be stored
        // before that call.
        m_path = path;
        if (OpenAttrInfo() != 0) {
            Clear();
            return 3;
        }
        switch (m_data->m_grid.GetUnit()) {
        case 0: m_unit = 1; break;
        case 3: m_unit = 4; break;
        default: m_unit = 2; break;
        }
    } catch (const std::bad_alloc&) {
        return 2;
    } catch (CMemoryException* e) {
        e->Delete();
        return 2;
    }
    return 1;
}

// The result 0 also stands for no loaded form and for a type outside 0 to 5, so a caller cannot
// tell these from a real type 0.
int CPDocAcImpl::GetFormatType() {
    if (m_data == nullptr)
        return 0;
    int type = m_data->m_mng.GetFormatType();
    return (type >= 0 && type <= 5) ? type : 0;
}

// --- walks ------------------------------------------------------------------------------

int CPDocAcImpl::SetHeadData(int mode) {
    // An unknown mode is stored as 0, which makes SetNextData refuse to move as well.
    if (mode < 1 || mode > 4)
        mode = 0;
    m_mode = mode;
    m_items.RemoveAll();
    m_groups.RemoveAll();
    m_cursor = nullptr;
    // The header view has nothing to walk and succeeds at once, even when no form is loaded.
    if (mode == 1)
        return 1;
    if (mode == 0 || m_data == nullptr)
        return 0;
    if (mode == 4) {
        CMedGroupList& groups = m_data->m_mng.GetGroupList();
        for (POSITION pos = groups.GetHeadPosition(); pos != nullptr;)
            m_groups.AddTail(groups.GetNext(pos));
        m_cursor = m_groups.GetHeadPosition();
    } else {
        CMedItemList& items = m_data->m_mng.GetItemList();
        for (POSITION pos = items.GetHeadPosition(); pos != nullptr;) {
            CMedItem* item = items.GetNext(pos);
            int kind = item->GetKind();
            if (mode == 2 || (kind != MEDKIND_LTR && kind != MEDKIND_DATE && kind != MEDKIND_TIME))
                m_items.AddTail(item);
        }
        m_cursor = m_items.GetHeadPosition();
    }
    // Only the cursor is placed here; the first element becomes current with the first
    // SetNextData. A result of 0 at this point means that the view is empty.
    return m_cursor != nullptr ? 1 : 0;
}

int CPDocAcImpl::SetNextData() {
    // Past the end of a walk nothing moves.
    if (m_mode < 2 || m_cursor == nullptr)
        return 0;
    if (m_mode == 4) {
        m_group = m_groups.GetNext(m_cursor);
    } else {
        m_item = m_items.GetNext(m_cursor);
        m_group = nullptr;
    }
    // GetNext returns the element at the cursor and moves the cursor on, so this result tells
    // whether another element follows, not whether the call moved. With two elements the calls
    // give 1 and then 0, and both have made an element current.
    return m_cursor != nullptr ? 1 : 0;
}

// Names are appended in the form's own order; what the caller's list already holds stays in it.
int CPDocAcImpl::GetGroupList(CStringList* list) {
    if (m_data == nullptr || list == nullptr)
        return 0;
    CMedGroupList& groups = m_data->m_mng.GetGroupList();
    for (POSITION pos = groups.GetHeadPosition(); pos != nullptr;)
        list->AddTail(groups.GetNext(pos)->GetName());
    return 1;
}

// On 0 the three outputs are left untouched. An item that belongs to no partition still succeeds,
// with an empty partition name.
int CPDocAcImpl::GetItemAtr(CString name, int& numeric, int& length, CString& partition) {
    if (m_data == nullptr)
        return 0;
    CMedItem* item = m_data->m_mng.SearchItem(name, 0);
    if (item == nullptr)
        return 0;
    numeric = item->GetKind() == MEDKIND_NUM ? 1 : 0;
    length = item->GetLength();
    CMedGroup* group = m_data->m_mng.SearchGroup(item);
    partition = group != nullptr ? group->GetName() : CString();
    return 1;
}

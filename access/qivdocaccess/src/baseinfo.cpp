/*
 * Builds the attribute catalogue from the constant table, lets a text file adjust it and answers
 * lookups by built-in name. Create has to run first, since a file only changes entries that
 * already exist. Two containers hold the same names: m_map owns the entries and finds them, while
 * m_names keeps the creation order in which GetBaseList reports them. LoadBaseInfo passes a file
 * line by line through ApplyLine, which carries the selected entry from one line to the next.
 */
#include "baseinfo.h"

#include <new>

#include "basetable.h"
#include "cmnname.h"
#include "plat/file.h"
#include "plat/sjis.h"

CBaseInfo::CBaseInfo() : m_map(10), m_names(10) {}

CBaseInfo::~CBaseInfo() { RemoveAll(); }

int CBaseInfo::Create() {
    RemoveAll();
    try {
        for (int n = 0; n < kBaseRowCount; ++n) {
            const BaseRow& row = kBaseRows[n];
            CreateBase(row.id, CString(plat::sjis::FromUtf8Lossy(row.name).c_str()), row.category, row.mask, 0);
        }
    } catch (const std::bad_alloc&) {
        return 0;
    } catch (CMemoryException* e) {
        e->Delete();
        return 0;
    }
    return 1;
}

void CBaseInfo::CreateBase(int id, CString name, unsigned char category, unsigned long mask,
                           unsigned long reserved) {
    // The display name starts out as the attribute's own name. A later "/NAME=" changes only the
    // display name, so lookups go on using the built-in one.
    CBaseEntry* entry = new CBaseEntry(id, category, mask, reserved, name);
    m_map.SetAt(name, entry);
    m_names.AddTail(name);
}

// The map holds untyped pointers, so the entries are deleted one by one before it is emptied.
// Pointers obtained from Lookup are invalid afterwards.
void CBaseInfo::RemoveAll() {
    POSITION pos = m_map.GetStartPosition();
    while (pos != nullptr) {
        CString key;
        void* value = nullptr;
        m_map.GetNextAssoc(pos, key, value);
        delete static_cast<CBaseEntry*>(value);
    }
    m_map.RemoveAll();
    m_names.RemoveAll();
}

CBaseEntry* CBaseInfo::Find(const CString& name) {
    void* value = nullptr;
    return m_map.Lookup(name, value) ? static_cast<CBaseEntry*>(value) : nullptr;
}

CBaseEntry* CBaseInfo::ApplyLine(CString line, CBaseEntry* selected) {
    MyTrim(3, line);
    // A "[" line first ends the current selection and then goes through the selecting step below.
    // An unknown name gives null, so the settings under it are ignored until a known name follows.
    if (selected != nullptr && line.Left(1) == "[")
        selected = nullptr;
    if (line.IsEmpty() || line.Left(1) == ";")
        return selected;
    if (selected == nullptr) {
        // "[name]": the name is the line without its first and last byte; a
        // lone "[" names nothing.
        if (line.Left(1) != "[" || line.GetLength() < 2)
            return nullptr;
        return Find(line.Mid(1, line.GetLength() - 2));
    }
    static const char kName[] = "/NAME=";
    static const char kFormat[] = "/FORMAT=";
    // sizeof counts the terminating zero, so 7 - 1 = 6 bytes are compared and "/NAME=Total" stores
    // "Total". With nothing after the "=" the stored text becomes empty.
    if (line.Left(sizeof kName - 1) == kName)
        selected->m_dispName = line.Mid(sizeof kName - 1);
    else if (line.Left(sizeof kFormat - 1) == kFormat)
        selected->m_format = line.Mid(sizeof kFormat - 1);
    else if (line == "/CHAR-RET")
        selected->m_charRet = 1;
    return selected;
}

int CBaseInfo::LoadBaseInfo(const char* path) {
    CStdioFile file;
    if (path == nullptr || !file.Open(path, CFile::modeRead | CFile::typeText))
        return 0;
    CBaseEntry* selected = nullptr;
    try {
        CString line;
        while (file.ReadString(line))
            selected = ApplyLine(line, selected);
    } catch (CException* e) {
        // Lines applied before a read error keep their effect, although the result is 0.
        e->Delete();
        file.Abort();
        return 0;
    }
    file.Close();
    return 1;
}

// The catalogue keeps ownership of the entry. For an unknown name the caller's pointer is left as
// it was.
int CBaseInfo::Lookup(CString name, CObject*& entry) {
    CBaseEntry* found = Find(name);
    if (found == nullptr)
        return 0;
    entry = found;
    return 1;
}

int CBaseInfo::IsBaseItem(CString name) { return Find(name) != nullptr ? 1 : 0; }

int CBaseInfo::IsCharRet(CString name) {
    CBaseEntry* entry = Find(name);
    return entry != nullptr ? entry->m_charRet : 0;
}

int CBaseInfo::GetBaseName(CString name, CString& display) {
    CBaseEntry* entry = Find(name);
    if (entry == nullptr)
        return 0;
    display = entry->m_dispName;
    return 1;
}

unsigned char CBaseInfo::GetCategory(CString name) {
    CBaseEntry* entry = Find(name);
    return entry != nullptr ? entry->m_category : 0xFF;
}

void CBaseInfo::GetBaseList(CStringList* list, unsigned char category) {
    if (list == nullptr)
        return;
    list->RemoveAll();
    POSITION pos = m_names.GetHeadPosition();
    while (pos != nullptr) {
        const CString& name = m_names.GetNext(pos);
        CBaseEntry* entry = Find(name);
        if (entry != nullptr && entry->m_category == category)
            list->AddTail(name);
    }
}

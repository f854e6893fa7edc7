/*
 * Reads item operands from a form's print script through qivscript. The ordinals check their
 * pointers and forward to the object, which holds one script handle, -1 while closed. A lookup
 * therefore needs a successful open first, and closing or destroying the object gives the handle
 * back.
 */
#include "qivattrinfo.h"

#include <new>
#include <vector>

#include "qivscript.h"

// The section number of [DATA FORMAT] in qivscript's map.
static const int kDataFormatSection = 3;

CQivAttrInfoImpl::~CQivAttrInfoImpl() { Close(); }

int CQivAttrInfoImpl::Open(const char* folder, const char* baseName, int code) {
    // Closing first means that even a refused open drops the earlier script, so later lookups
    // return 0 instead of answering from the previous form.
    Close();
    if (code != QIVATTRINFO_OPEN_FORM || baseName == nullptr || *baseName == '\0')
        return -1;
    CString path = (folder != nullptr && *folder != '\0') ? CString(folder) + "/" : CString();
    path += baseName;
    path += ".qiv";
    m_script = PrScriptOpen(path, QIVSCR_OPEN_SCRIPT | QIVSCR_OPEN_READONLY);
    return m_script >= 0 ? 0 : -1;
}

void CQivAttrInfoImpl::Close() {
    if (m_script >= 0)
        PrScriptClose(m_script, QIVSCR_CLOSE_DISCARD);
    m_script = -1;
}

int CQivAttrInfoImpl::Lookup(int code, const char* itemName, CString& result) const {
    if (m_script < 0 || code != QIVATTRINFO_OPERAND || itemName == nullptr || *itemName == '\0')
        return 0;
    std::vector<char> buffer(4096);
    int length = PrScriptGetKeyValue(m_script, kDataFormatSection, 0, itemName, buffer.data(),
                                     static_cast<int>(buffer.size()), QIVSCR_READ_RAW);
    // Only a negative length means not found, and result then keeps its old text; an item without
    // an operand still returns 1, with an empty result.
    if (length < 0)
        return 0;
    result = CString(buffer.data());
    result.TrimLeft();
    result.TrimRight();
    return 1;
}

extern "C" {

CQivAttrInfo* qivattrinfo_ordinal_1(void* storage) {
    return storage != nullptr ? new (storage) CQivAttrInfoImpl : nullptr;
}

int qivattrinfo_ordinal_3(CQivAttrInfo* info, const char* folder, const char* baseName, int code) {
    return info != nullptr ? info->Open(folder, baseName, code) : -1;
}

int qivattrinfo_ordinal_4(CQivAttrInfo* info) {
    if (info != nullptr)
        info->Close();
    return 0;
}

int qivattrinfo_ordinal_21(CQivAttrInfo* info, int code, const char* itemName, CString* result) {
    if (info == nullptr || result == nullptr)
        return 0;
    return info->Lookup(code, itemName, *result);
}
}

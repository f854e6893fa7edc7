// qivattrinfo: the attribute information of one form. A caller allocates
// QIVATTRINFO_SIZE bytes, constructs the object in them with ordinal 1,
// opens a form's information with ordinal 3, asks for item operands with
// ordinal 21, closes with ordinal 4 and finally destroys the object through
// its virtual destructor before freeing the storage.
//
// The information lives in the form's print script ("<folder>/<base>.qiv"):
// an item's operand is what follows its name on its line of the
// [DATA FORMAT] section (the operator and its operands, for example
// "X(10)" or "9(5)V9(2)").
#pragma once

#include <cstddef>

#include "plat/cstring.h"

#define QIVATTRINFO_SIZE 296
// The only open code and lookup code the access library uses.
#define QIVATTRINFO_OPEN_FORM 38
#define QIVATTRINFO_OPERAND 0x102

// The object as its callers see it: they only destroy it; everything else
// goes through the ordinals. Every member is inline or pure, so a caller
// that binds the library at run time needs nothing of it at link time.
class CQivAttrInfo {
public:
    CQivAttrInfo() = default;
    virtual ~CQivAttrInfo() = default;
    CQivAttrInfo(const CQivAttrInfo&) = delete;
    CQivAttrInfo& operator=(const CQivAttrInfo&) = delete;

    virtual int Open(const char* folder, const char* baseName, int code) = 0;
    virtual void Close() = 0;
    virtual int Lookup(int code, const char* itemName, CString& result) const = 0;
};

// The library's object: the open print script.
class CQivAttrInfoImpl : public CQivAttrInfo {
public:
    CQivAttrInfoImpl() = default;
    ~CQivAttrInfoImpl() override;

    int Open(const char* folder, const char* baseName, int code) override;
    void Close() override;
    int Lookup(int code, const char* itemName, CString& result) const override;

private:
    int m_script = -1;  // qivscript handle of the open print script
};

static_assert(sizeof(CQivAttrInfoImpl) <= QIVATTRINFO_SIZE, "the caller's storage holds the object");

extern "C" {
// 1: constructs the object in storage (QIVATTRINFO_SIZE bytes); returns it.
CQivAttrInfo* qivattrinfo_ordinal_1(void* storage);
// 3: opens the information of the form <folder>/<baseName>; 0 on success.
int qivattrinfo_ordinal_3(CQivAttrInfo* info, const char* folder, const char* baseName, int code);
// 4: closes it.
int qivattrinfo_ordinal_4(CQivAttrInfo* info);
// 21: the operand of an item into result; 1 when found.
int qivattrinfo_ordinal_21(CQivAttrInfo* info, int code, const char* itemName, CString* result);
}

using QivAttrInfoCreate = CQivAttrInfo* (*)(void*);
using QivAttrInfoOpen = int (*)(CQivAttrInfo*, const char*, const char*, int);
using QivAttrInfoClose = int (*)(CQivAttrInfo*);
using QivAttrInfoLookup = int (*)(CQivAttrInfo*, int, const char*, CString*);

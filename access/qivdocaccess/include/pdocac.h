// CPDocAc: read-only access to a saved form definition. A program loads a
// form with DocLoad, walks one of four views of it (the header, all items,
// the items other than literals, dates and times, or the partitions) with
// SetHeadData and SetNextData, and asks GetData for the value of a catalogue
// attribute (CBaseInfo) at each position as Shift-JIS text.
#pragma once

#include "baseinfo.h"
#include "grid.h"
#include "managemeditm.h"
#include "manageovditm.h"
#include "plat/collections.h"
#include "plat/ctime.h"

class CFontMng;
class CMedGroup;
class CMedItem;
class CQivAttrInfo;

// One loaded form.
class CPDocData : public CObject {
public:
    CPDocData() = default;
    ~CPDocData() override = default;
    CPDocData(const CPDocData&) = delete;
    CPDocData& operator=(const CPDocData&) = delete;

    // Loads the form, its side file and its print script; 1 on success.
    int Load(const char* path);
    // Counts the items after a load.
    void CountItems();

    // The reader Load uses for the definition itself: the form model's
    // LoadFile by default. Tests put one of their own here that fills the
    // manager in memory (null: the default again); everything around it
    // (file times, older-level names, the print script) runs as usual.
    using Loader = int (*)(CPDocData& data, const char* path);
    static void SetLoader(Loader loader);

    CManageMedItm m_mng;
    CManageOvdItm m_ovd;
    CGrid m_grid;
    CTime m_created;
    CTime m_modified;
    int m_itemCount = 0;
    int m_nonLiteralCount = 0;

private:
    int LoadFromFile(const char* path);
};

// The state behind CPDocAc.
class CPDocAcImpl : public CObject {
public:
    CPDocAcImpl() = default;
    ~CPDocAcImpl() override;
    CPDocAcImpl(const CPDocAcImpl&) = delete;
    CPDocAcImpl& operator=(const CPDocAcImpl&) = delete;

    int Load(const char* path);
    void Clear();
    int GetFormatType();
    int GetData(CString name, CString& value, CBaseInfo* catalogue);
    int SetHeadData(int mode);
    int SetNextData();
    int GetGroupList(CStringList* list);
    int GetItemAtr(CString name, int& numeric, int& length, CString& partition);

    // The kind bit of an item in the catalogue's masks; 0 for kinds without one.
    static unsigned long GetItemKindBit(CMedItem* item);

    // The folder and base name handed to the attribute information: the path
    // split at its last "/" or "\", the name cut before its last ".".
    static void SplitFormPath(const CString& path, CString& folder, CString& base);

    int m_unit = 1;
    CPDocData* m_data = nullptr;
    CMedItem* m_item = nullptr;
    CMedGroup* m_group = nullptr;
    CQivAttrInfo* m_attrInfo = nullptr;
    CFontMng* m_fontMng = nullptr;
    int m_mode = 0;
    CString m_path;
    POSITION m_cursor = nullptr;
    CTypedPtrList<CPtrList, CMedItem*> m_items;
    CTypedPtrList<CPtrList, CMedGroup*> m_groups;

private:
    int PrepareFontMng();
    int OpenAttrInfo();
    void FreeAttrInfo();
    int IsValidAttr(CBaseEntry* entry);
    int GetValue(CBaseEntry* entry, CString& value);

    // The value rules, one function per category family (values.cpp).
    CString Length(int lp) const;
    int GetCommonData(int id, CString& value);
    int GetHeadData(int id, CString& value);
    int GetItemData(int id, CString& value);
    int GetFontData(int id, CString& value);
    int GetRecordData(int id, CString& value);
    int GetRepeatData(int id, CString& value);
    int GetEditData(int id, CString& value);
    int GetTextData(int id, CString& value);
    int GetMediaData(int id, CString& value);
    int GetPartsData(int id, CString& value);
    int GetOperandData(int id, CString& value);
    int GetPartitionData(int id, CString& value);
};

class CPDocAc : public CObject {
public:
    CPDocAc();
    ~CPDocAc() override;
    CPDocAc(const CPDocAc&) = delete;
    CPDocAc& operator=(const CPDocAc&) = delete;

    // 1 loaded, 2 out of memory, 3 form or its script or information not
    // loadable, 0 no font list could be built for the process.
    int DocLoad(const char* path);
    int GetFormatType();
    int GetData(CString name, CString& value, CBaseInfo* catalogue);
    int SetHeadData(int mode);
    int SetNextData();
    int GetGroupList(CStringList* list);
    int GetItemAtr(CString name, int& numeric, int& length, CString& partition);

    CPDocAcImpl* GetImpl() { return m_impl; }

private:
    CPDocAcImpl* m_impl;
};

// Makes sure the process has a font manager: the host's, or one made into
// own and installed (filled from the default printer, else the application's
// main window). 0 without an application object, or with neither printer nor
// main window; own is then null again and no manager is installed.
int QivPrepareFontMng(CFontMng*& own);

// Applies a base-info output format: one "%s" takes the value and "%%" gives
// "%"; a format with any other conversion, or more than one "%s", leaves the
// value as it is. Returns the formatted text.
CString ApplyOutputFormat(const CString& format, const CString& value);

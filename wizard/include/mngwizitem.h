// The wizard state: the answers that the wizard's pages collect, the item
// catalogue (file "Rvlnwiz.ini"), the groups of the form being created and
// the record items of an item-information file. The designer's form
// document reads the public members after the wizard finished, by their
// layout: their order and types are an interface of this library.
#pragma once

#include "plat/collections.h"
#include "plat/cstring.h"
#include "plat/geometry.h"
#include "plat/object.h"
#include "plat/types.h"
#include "wizitem.h"

class CPpgWiz3;
class CPpgWiz4Crd;
class CPpgWiz4Den;
class CPpgWiz4Den2;
class CPpgWiz4Lab;
class CPpgWiz4Tac;
class CPpgWiz4Tac2;
class CPpgWiz4Mlt;
class CPpgWiz4Mlt2;
class CPpgWiz4Mlt3;
class CPpgWiz5;
class CPpgWiz51A;
class CPpgWiz51B;
class CPpgWiz6;
class CPpgWizOvdtype;

using CWizGroupList = CTypedPtrList<CPtrList, CWizGroup*>;

// Form types.
#define WIZFORM_NONE (-1)
#define WIZFORM_CARD 0
#define WIZFORM_SLIP 1
#define WIZFORM_LABEL 2
#define WIZFORM_TACK 3
#define WIZFORM_SUMMARY 4

class CMngWizItem : public CObject {
    DECLARE_DYNAMIC(CMngWizItem)
public:
    CMngWizItem() = default;
    // Deletes the groups first (they give their items back), then the
    // catalogue items, then the record items.
    ~CMngWizItem() override;
    CMngWizItem(const CMngWizItem&) = delete;
    CMngWizItem& operator=(const CMngWizItem&) = delete;

    int m_nIFMode = 0;
    CString m_strIniFile;
    int m_nFormType = WIZFORM_NONE;
    int m_nUnit = 2;
    int m_bClassIF = 0;
    int m_bGroupChanged = 0;
    int m_bHeading = 1;
    int m_bFixedFormat = 1;
    CPpgWiz3* m_pPgWiz3 = nullptr;
    CPpgWiz4Crd* m_pPg4Crd = nullptr;
    CPpgWiz4Den* m_pPg4Den = nullptr;
    CPpgWiz4Den2* m_pPg4Den2 = nullptr;
    CPpgWiz4Lab* m_pPg4Lab = nullptr;
    CPpgWiz4Tac* m_pPg4Tac = nullptr;
    CPpgWiz4Tac2* m_pPg4Tac2 = nullptr;
    CPpgWiz4Mlt* m_pPg4Mlt = nullptr;
    CPpgWiz4Mlt2* m_pPg4Mlt2 = nullptr;
    CPpgWiz4Mlt3* m_pPg4Mlt3 = nullptr;
    CPpgWiz5* m_pPgWiz5 = nullptr;
    CPpgWiz51A* m_pPgWiz51A = nullptr;
    CPpgWiz51B* m_pPgWiz51B = nullptr;
    CPpgWiz6* m_pPgWiz6 = nullptr;
    CPpgWizOvdtype* m_pPgOvdtype = nullptr;
    CSize m_FormSize{0, 0};
    CSize m_UserSize{0, 0};
    CSize m_OrgSize{0, 0};
    CPoint m_TacMargin{0, 0};
    CString m_Title;
    CStringList m_CategoryList;
    CWizItemPtrList m_ItemList;  // owned
    CWizGroupList m_GroupList;   // owned
    int m_DenMulti = 0;
    int m_DenRepeat = 0;
    int m_DenFold = 0;
    int m_BodyStart = 0;
    int m_BodyHeight = 0;
    int m_DenChanged = 1;
    int m_TacAcross = 1;
    int m_TacDown = 1;
    int m_TacChanged = 1;
    int m_TacWidth = 0;
    int m_TacHeight = 0;
    int m_TacSpaceX = 0;
    int m_TacSpaceY = 0;
    int m_MltCodes[3] = {0, 0, 0};
    CString m_MltTitle;
    int m_RHMode = -1;
    int m_RHRange = 0;
    int m_RFMode = -1;
    int m_RFRange = 0;
    int m_MltMulti = 0;
    int m_MltColumns = 0;
    int m_LabDirection = 0;
    int m_LabWidth = 0;
    int m_LabHeight = 0;
    int m_LabCountH = 0;
    int m_LabCountV = 0;
    int m_bQov5 = 0;
    int m_bOvdTypePage = 1;
    CString m_strScriptFile;
    int m_bItemInfo = 0;
    CString m_strItemInfoFile;
    CStringList m_RecNameList;
    CWizItemPtrList m_RecItemList;  // owned
    int m_nBcLength = 12;

    int GetIFMode() const { return m_nIFMode; }
    void SetIFMode(int mode) { m_nIFMode = mode; }

    // --- the catalogue file ---
    // Reads the catalogue (the file beside the program, or `path` when it is
    // not empty); TRUE when it names at least one category.
    BOOL LoadIniFile(CString path);
    // Writes the catalogue back; FALSE only when a [GROUP] key failed.
    BOOL SaveIniFile(CString path);

    // --- searches and lists ---
    CWizGroup* SearchGroup(CWizItem* item);
    CWizGroup* SearchGroup(CString name);
    CWizItem* SearchItem(CString name, int category);
    CWizItem* SearchTreeItem(CString name);
    void MakeItemNameList(CStringList& list, int category);
    int GetGrpItemCount();
    void ClearGrpItemList();
    BOOL IsTailPart();
    // The default length of a barcode item of a barcode kind.
    static int GetBcLength(int barcodeKind);

    // --- the item-information file ---
    BOOL LoadItemInfoFile(CString path);
    void MakeRecItemNameList(CStringList& names);
    CWizItem* SearchRecItem(CString name);
    // On Finish: the record items into the first group when nothing was assigned.
    void SetGroupList();
    // On Finish: the record item names into the print script.
    BOOL WriteRecItemList();

    // --- units (m_nUnit) ---
    CString SetDtoU(int value);
    int SetUtoD(CString text);
    CString GetUnitStr();
    int GetUnitDec();
    float wizLPtoUNIT(int value);
    int wizUNITtoLP(float value);

protected:
    BOOL LoadIniFileItem(CString category, int index, char* path, CStringList& names);
    BOOL SaveIniFileItem(CString category, int index, char* path);
    BOOL LoadItemInfoFileItem(CString name, int index, char* path, int basic);
    void SetItemNumInfo(CWizItem* item, CString values, int basic);
    void SetItemComInfo(CWizItem* item, CString values, int basic);
    void SetItemRCInfo(CWizItem* item, CString values, int basic);
    CString GetSepStrCnt(CString text, char* separators, int count);
    // Takes the record items out of every group, then deletes them.
    void ClearWizRecItemList();

private:
    void DeleteGroups();
};

// CManageMedItm: the in-memory model of one form. It owns the form's
// partitions and form items, keeps the selection of items and of the
// partitions' overlay graphics, makes new items and partitions, names them,
// orders the tab stops, draws the form, answers hit tests and searches,
// computes where items and partitions lie and tells what the form's type
// allows. It embeds the grouping, the page layout, the page blocks, the form
// constants, the document properties and the print-script settings.
//
// Sources by family: managemeditm.cpp (construction, lists, selection),
// managemeditm_create.cpp, managemeditm_names.cpp, managemeditm_draw.cpp,
// managemeditm_hittest.cpp, managemeditm_geometry.cpp,
// managemeditm_permit.cpp, managemeditm_saveprep.cpp (expanding the model into
// the shape the definition file stores, and undoing it),
// managemeditm_scriptmerge.cpp (keeping the print script in step with the
// form), managemeditm_align.cpp (aligning, grouping and locking the
// selection), managemeditm_psf.cpp (the form's side file),
// managemeditm_attrdlg.cpp (the attribute dialogs over a selection),
// managemeditm_readstate.cpp (the state a load gives a form). All
// coordinates are in 1/720 inch.
#pragma once

#include <memory>

#include "blockinfo.h"
#include "medconst.h"
#include "medgroup.h"
#include "mnggroupitem.h"
#include "mngscript.h"
#include "mngsub.h"
#include "plat/collections.h"
#include "plat/cstring.h"
#include "plat/geometry.h"
#include "posmng.h"

class CDC;
struct tagICNVWK;
class CLtrRepData;
class CMedItem;
class CMedItemDummy;
class CMedItemGrp;
class COvdItem;
class COvdItemGraph;
class CPsfio;
class CPSFMedList;
class CPSFOvdList;
class CPropertyData;
class CRegistryData;
class CWinApp;

// Results of inserting an item into the item list. An item whose record
// level had to be brought into 1..48 is in the list all the same: only a
// refused item may be deleted by the caller.
enum MedInsertResult {
    MEDINSERT_REFUSED = 0,
    MEDINSERT_DONE = 1,
    MEDINSERT_LEVELFIXED = 2,
};

// Auto-name counters by item family.
enum MedNameCounter {
    MEDNAME_ANK = 0,
    MEDNAME_OCRB,
    MEDNAME_NUM,
    MEDNAME_JPN,
    MEDNAME_MIX,
    MEDNAME_LTR,
    MEDNAME_DATE,
    MEDNAME_TIME,
    MEDNAME_MEDIA,
    MEDNAME_BAR,
    MEDNAME_FILLER,
    MEDNAME_RGROUP,
    MEDNAME_PARTITION,
    MEDNAME_RADIO,
    MEDNAME_CHECK,
    MEDNAME_COUNT
};

#define MEDITEM_MAX 2000
#define MEDGROUP_MAX 999
#define MEDLEVEL_MAX 48
// Mode of the layout calls that means the current view.
#define POSMODE_CURRENT 0x80

using CMedItemList = CTypedPtrList<CPtrList, CMedItem*>;
using CMedGroupList = CTypedPtrList<CPtrList, CMedGroup*>;
using CGraphItemList = CTypedPtrList<CPtrList, COvdItemGraph*>;
using CLtrRepList = CTypedPtrList<CPtrList, CLtrRepData*>;
// Radio-group name to its number (0x8000 added when the group's first button
// has the input check).
using CRadioGrpMap = CMap<CString, const char*, int, int>;

class CManageMedItm : public CObject, public CMedConstHost {
public:
    CManageMedItm();
    ~CManageMedItm() override;
    CManageMedItm(const CManageMedItm&) = delete;
    CManageMedItm& operator=(const CManageMedItm&) = delete;

    // --- messages -------------------------------------------------------------------------
    int MngMessageBox(unsigned int message, int flag) override;
    int MngMessageBox3(unsigned int message, const char* text);

    // --- accessors ------------------------------------------------------------------------
    int GetEditMode() const { return m_editMode; }
    DWORD* GetMedColorHead() { return m_medColor; }
    DWORD* GetBackColorHead() { return m_backColor; }
    // Entry n of the 32-entry tables; black for an index beyond them.
    DWORD GetMngDrawColor(int n) const { return (n >= 0 && n < 32) ? m_medColor[n] : 0; }
    DWORD GetMngBkDrawColor(int n) const { return (n >= 0 && n < 32) ? m_backColor[n] : 0; }
    DWORD GetDspBackDrawColor(int n) const { return GetMngBkDrawColor(n); }
    void SetDspMessageFlag(int flag) { m_dspMessage = m_dspSaveMessage = flag; }
    int GetDspMessageFlag() const { return m_dspMessage; }
    void SetDspSaveMessageFlag(int flag) { m_dspSaveMessage = flag; }
    int GetDspSaveMessageFlag() const { return m_dspSaveMessage; }
    void SetSpecialGrp(CMedGroup* group) { m_specialGrp = group; }
    CMedGroup* GetSpecialGrp() const { return m_specialGrp; }
    void SetIdGrp(CMedGroup* group) { m_idGrp = group; }
    CMedGroup* GetIdGrp() const { return m_idGrp; }
    void SetZipGrp(CMedGroup* group) { m_zipGrp = group; }
    CMedGroup* GetZipGrp() const { return m_zipGrp; }
    int GetErrDetail() const { return m_errDetail; }
    void SetErrDetail(int detail) { m_errDetail = detail; }
    // Set by loading a definition of a level that is not a fine-unit level.
    int GetOldLevelFlag() const { return m_oldLevel; }
    void SetOldLevelFlag(int flag) { m_oldLevel = flag; }
    CTypedPtrList<CPtrList, CLtrRepData*>& GetLtrRepList() { return m_ltrRepList; }

    // --- loading a form definition (model/formfile, formload*.cpp) ------------------------
    int LoadFile(const char* path, CGrid& grid, unsigned char& textFlag, CString& text,
                 CTypedPtrList<CPtrList, COvdItemGraph*>& formLines, int readSideFile);
    void ErrMsgReadMain(int code, const char* path);
    // --- the state a read of the definition gives (managemeditm_readstate.cpp) ---------------
    // The item the loader makes of `item` read from a definition: an
    // alphanumeric item without OCR-B and a Japanese item come back as mixed
    // items with every attribute (the one freed), an OCR-B item in the one
    // size it prints in; any other as it is.
    static std::unique_ptr<CMedItem> AsReadItem(std::unique_ptr<CMedItem> item);
    // Puts a form made in memory (a new form, the wizard's) into the state a
    // load of its saved definition gives: the header's checked mark, and each
    // item in its partition and the item list as AsReadItem makes it. Its
    // first save then writes the bytes every later save writes.
    void HoldAsRead();
    // --- saving a form definition (model/formfile, formsave*.cpp) -------------------------
    int SaveFile(const char* path, CGrid& grid, int outKind, CString& outName, int writeSideFile);
    int MakeFontMap(CMapStringToPtr& fonts, unsigned short* numbers);
    int saveCalcCNVWK(tagICNVWK* table, int outKind, CString& outName, CGrid& grid, CMapStringToPtr& fonts,
                      CRadioGrpMap& radios);
    int saveCalcCNVWK2(tagICNVWK* table, int outKind, CString& outName, CGrid& grid, CMapStringToPtr& fonts);
    int saveInputCNVWK(tagICNVWK* table, int outKind, CMapStringToString& codes, CMapStringToPtr& fonts,
                       CString& outName, CRadioGrpMap& radios);
    int saveInputCNVWK2(tagICNVWK* table, int outKind, CMapStringToString& codes, CMapStringToPtr& fonts,
                        CString& outName);
    void ErrMsgWriteMain(int code);
    int SortMultiMedGroup();
    CMngScript* GetMngScript() { return &m_mngScript; }
    CMngSub* GetMngSub() { return &m_mngSub; }
    CPosMng* GetPosMng() { return &m_posMng; }
    CBlockInfo* GetBlockInfo() { return &m_blockInfo; }
    CMngGroupItem* GetMngGroupItem() { return &m_mngGroup; }
    CMedConst* GetMedConstMng() { return &m_medConst; }
    tagmedConst* GetMedConst() { return &m_medConst.GetMedConst(); }
    void SetColorFlg(int flag) { m_colorFlag = flag; }
    void SetDrawcolor(DWORD color) { m_drawColor = color; }
    int GetFormatType() override { return m_formatType; }
    void SetFormatType(int type);
    int GetDenType() const { return m_denType; }
    void SetDenType(int type) { m_denType = type; }
    int GetFloatLineMode() const { return m_floatLineMode; }
    void SetFloatLineMode(int mode) { m_floatLineMode = mode; }
    int GetAttached() const { return m_attached; }
    void SetAttached(int flag) { m_attached = flag; }
    int* GetAutonameRadio() { return &m_autoName[MEDNAME_RADIO]; }
    int* GetAutonameCheck() { return &m_autoName[MEDNAME_CHECK]; }
    int* GetAutonameAtcd() { return &m_autoNameAtcd; }
    CString GetUserScriptStr() const { return m_userScript; }
    void SetUserScriptStr(CString text) { m_userScript = text; }
    int GetAddTabIndexCnt() const { return m_addTabIndexCnt; }
    void SetAddTabIndexCnt(int count) { m_addTabIndexCnt = count; }
    int GetCursorSet() const { return m_cursorSet; }
    void SetCursorSet(int option) { m_cursorSet = option; }
    // The form data (body grid) of format types 2 and 4; the manager owns it.
    CDenData* GetDenData() const { return m_denData; }
    void SetDenData(CDenData* data);

    // --- document-property forwarders ---------------------------------------------------------
    void SetDefName(CString v) { m_mngSub.SetDefName(v); }
    CString GetDefName() const { return m_mngSub.GetDefName(); }
    void SetTitle(CString v) { m_mngSub.SetTitle(v); }
    CString GetTitle() const { return m_mngSub.GetTitle(); }
    void SetComment(CString v) { m_mngSub.SetComment(v); }
    CString GetComment() const { return m_mngSub.GetComment(); }
    void SetMediaDir(CString v) { m_mngSub.SetMediaDir(v); }
    CString GetMediaDir() const { return m_mngSub.GetMediaDir(); }
    void SetDRootName(CString v) { m_mngSub.SetDRootName(v); }
    CString GetDRootName() const { return m_mngSub.GetDRootName(); }
    void SetBarElementProportion(CString v) { m_mngSub.SetBarElementProportion(v); }
    CString GetBarElementProportion() const { return m_mngSub.GetBarElementProportion(); }
    void SetBarFuncCharFnc1(CString v) { m_mngSub.SetBarFuncCharFnc1(v); }
    CString GetBarFuncCharFnc1() const { return m_mngSub.GetBarFuncCharFnc1(); }
    void SetAccent(int v) { m_mngSub.SetAccent(v); }
    int GetAccent() const { return m_mngSub.GetAccent(); }
    void SetDataOpenSave(int v) { m_mngSub.SetDataOpenSave(v); }
    int GetDataOpenSave() const { return m_mngSub.GetDataOpenSave(); }
    void SetPopupZoom(int v) { m_mngSub.SetPopupZoom(v); }
    int GetPopupZoom() const { return m_mngSub.GetPopupZoom(); }
    void SetBarChkBarcode(int v) { m_mngSub.SetBarChkBarcode(v); }
    int GetBarChkBarcode() override { return m_mngSub.GetBarChkBarcode(); }
    void SetBarCharGap(int v) { m_mngSub.SetBarCharGap(v); }
    int GetBarCharGap() const { return m_mngSub.GetBarCharGap(); }
    void SetBarQuietZone(int v) { m_mngSub.SetBarQuietZone(v); }
    int GetBarQuietZone() const { return m_mngSub.GetBarQuietZone(); }
    void SetPrtOvd(int v) { m_mngSub.SetPrtOvd(v); }
    int GetPrtOvd() const { return m_mngSub.GetPrtOvd(); }
    void SetPaperColor(int v) { m_mngSub.SetPaperColor(v); }
    int GetPaperColor() const { return m_mngSub.GetPaperColor(); }
    void SetAllBackColorFlag(int v) { m_mngSub.SetAllBackColorFlag(v); }
    int GetAllBackColorFlag() const { return m_mngSub.GetAllBackColorFlag(); }
    void SetAccentFontColor(BYTE v) { m_mngSub.SetAccentFontColor(v); }
    BYTE GetAccentFontColor() const { return m_mngSub.GetAccentFontColor(); }
    void SetAccentBackColor(BYTE v) { m_mngSub.SetAccentBackColor(v); }
    BYTE GetAccentBackColor() const { return m_mngSub.GetAccentBackColor(); }
    void SetTransData(BYTE v) { m_mngSub.SetTransData(v); }
    BYTE GetTransData() const { return m_mngSub.GetTransData(); }
    void SetBarDrawQuietZone(BYTE v) { m_mngSub.SetBarDrawQuietZone(v); }
    BYTE GetBarDrawQuietZone() const { return m_mngSub.GetBarDrawQuietZone(); }
    CStringList& GetReserveTag() { return m_mngSub.GetReserveTag(); }

    // --- form-constant readers ----------------------------------------------------------------
    BYTE GetDspBackColor() { return m_medConst.GetDspBackColor(); }
    BYTE GetDspBackColor2() { return m_medConst.GetDspBackColor2(); }
    int IsChkULine() { return m_medConst.GetMedConst().Byte(MEDCONST_ULINE) == 0x80 ? 1 : 0; }

    // --- partition list ------------------------------------------------------------------------
    CMedGroupList& GetGroupList() override { return m_groupList; }
    int InsertMedGroupAfter(CMedGroup* group, CMedGroup* after, int toTail);
    void DelMedGroup(CMedGroup* group);
    CMedGroup* GetPrevMedGroup(CMedGroup* group);
    int GetGroupCount() const { return static_cast<int>(m_groupList.GetCount()); }

    // --- item list (results of the inserts: MedInsertResult) -------------------------------------
    CMedItemList& GetItemList() override { return m_itemList; }
    int AddMedItem(CMedItem* item, CMedGroup* group, CMedItem* after);
    int InsertMedItemListAfter(CMedItem* item, CMedItem* after, int append);
    int InsertMedItemList(CMedItem* item, CMedItem* after, int append, int unused, int setCrossing);
    void DelMedItemList(CMedItem* item);
    void DelMedItem(CMedItem* item);
    CMedItem* GetPrevMedItem(CMedItem* item);
    int GetItemCount(int mode);
    int GetRepItemCount(CMedItem* item);

    // --- selection -------------------------------------------------------------------------------
    CMedItemList& GetSelectList() { return m_selectItems; }
    CMedItemList& GetSelectRootList() { return m_selectRoots; }
    CGraphItemList& GetSelectGraphList() { return m_selectGraphs; }
    CGraphItemList& GetSelectGraphRootList() { return m_selectGraphRoots; }
    void AddMedItemSelect(CMedItem* item);
    void DelMedItemSelect(CMedItem* item);
    void AddGraphItemSelect(COvdItemGraph* graph);
    void DelGraphItemSelect(COvdItemGraph* graph);
    void ClearSelect();
    void ClearGraphSelect();
    void UpdateStateSelect();
    int GetStateMedSelect(int what);
    int GetStateGraphSelect(int what);
    void GetSortGraphSelect(CGraphItemList& list);

    // --- creation, copy, exchange ---------------------------------------------------------------------
    CMedItem* CreateItem(int kind, int recType, int textBox);
    CMedItem* CreateNewItem(int kind, int recType, CRegistryData* store, int addon, int textBox);
    CMedItem* CreateCopyItem(CMedItem* item, int mask);
    void dataExchangeMedItem(CMedItem* a, CMedItem* b);
    CMedGroup* CreateGroup();
    CMedGroup* CreateNewGroup(CRegistryData* store);
    CMedGroup* CreateCopyGroup(CMedGroup* group);
    void dataExchangeMedGroup(CMedGroup* a, CMedGroup* b);
    int GetChildMedItemList(CMedItemList& list, CMedItem* group, int expandShares);

    // --- names and tab order ----------------------------------------------------------------------------
    void SetAutoName(CMedItem* item, CRegistryData* store, int keepName);
    void SetAutoName(CMedGroup* group, CRegistryData* store, int special, int partKind);
    CString GetGrpAutoName(int partKind);
    void SetAutoNameRGroup(CMedItem* radio, CRegistryData* store, int keepName);
    void SetDefaultTabOrder();
    void SetReturnDefaultTabOrder();
    void GetItemPosList(CMedItemList& list, int orderMode);
    void CalcUserSetTabOrder();
    int GetAutoNameCounter(int family) const { return m_autoName[family]; }
    void SetAutoNameCounter(int family, int value) { m_autoName[family] = value; }
    int GetAutoNameRGroupCounter() const { return m_autoNameRGroup; }
    void SetAutoNameRGroupCounter(int value) { m_autoNameRGroup = value; }

    // --- drawing ------------------------------------------------------------------------------------------
    void SetMedColorItem();
    void SetGraphColorItem();
    void Draw(CDC* dc, CRect clip);
    void DrawGraph(CDC* dc, CRect clip);
    void DrawDisableItem(CDC* dc, CRect clip);
    void DrawSelect(CDC* dc, CRect clip);
    void DrawSelectGraph(CDC* dc, CRect clip);
    void DrawBody(CDC* dc, CRect clip);
    void DrawGroupBorder(CDC* dc, CRect clip);

    // --- hit tests and search
    // ----------------------------------------------------------------------------------
    CMedItem* HitTest(CPoint point, CMedItem* from);
    COvdItemGraph* HitTestGraphItem(CPoint point, COvdItemGraph* from);
    int HitTest(CMedItem* item, CPoint point);
    int HitTest(COvdItemGraph* graph, CPoint point);
    void HitTest(CRect rect);
    void HitTestGraphItem(CRect rect);
    CMedGroup* SearchGroup(CString name);
    CMedGroup* SearchGroup(CPoint point);
    POSITION SearchGroupEdge(CPoint point, int zoom);
    CMedGroup* SearchGroup(CMedItem* item);
    CMedGroup* SearchGroup(COvdItemGraph* graph);
    CMedItem* SearchItem(CString name, int any);
    CMedItem* SearchItem(CMedItem* except, CString name);
    CMedItem* SearchShareItem(CString name, CMedItemList& list);
    CMedItem* SearchBarcode(CMedItem* record);
    CMedItem* SearchRGroupItem(CString name);
    void GetItemNameList(CStringList& list, CMedItem* except);
    void GetGroupNameList(CStringList& list, CMedGroup* except);
    CMedItem* SearchNextSelectMedItem(int forward);

    // --- geometry
    // ------------------------------------------------------------------------------------------------
    int GetItmRect(CMedItem* item, CRect& rect, int drawing);
    int GetItmRectSub(CMedItem* item, CRect& rect);
    int GetRepeatRect(CMedItem* item, CRect& rect);
    CSize GetRepeatFrame(CMedItem* item);
    int GetPartRect(CMedGroup* group, CRect& rect);
    CRect CalcDocSize();
    CMedGroup* SetItemPos(CMedItem* item, CPoint point);
    unsigned int CalcGroupHeight();
    unsigned int GetMaxGroupHeight(CMedGroup* group, unsigned int wanted);
    int GetMinGroupHeight(CMedGroup* group);
    void SetEditMode(int mode);
    void ChangeEditMode();
    int SetGroupDisp(int show, CMedGroup* group, POSITION pos);
    void HideAllGroup();
    void ResetGrpID(int all);

    // --- permissions
    // ---------------------------------------------------------------------------------------------
    int EnableInsertPart();
    int EnableResizePart();
    int EnableDspPart();
    int EnableDspPartName();
    int EnableInsertFloatLine();
    int EnableFixMode();
    int EnableMovePartTree();
    int EnableChgPartName();
    int EnableInsertZip();
    int EnableInsertId();
    int EnableChgRecLevel();
    int EnableChgPartPrintCtrl(CMedGroup* group);
    int EnableFloatLineOverPart();
    int IsViewGrpcrass();
    int IsClassIF();
    int EnableDeletePart(CMedGroup* group);
    int EnableChgPartKind(CMedGroup* group);
    int EnableChgPartStrPos(CMedGroup* group);
    int EnableSetPrintChgPage(CMedGroup* group);
    int IsDispGroupRepNumDialog(CMedGroup* group);
    int IsBodyRgrp(CMedItem* item);
    int IsRepeatExpand(CMedItem* item);
    int EnableInsertRgrp(CMedItem* item);
    int EnableDeleteItem(CMedItem* item);
    int EnableChgItemName(CMedItem* item);
    int EnableCreateDefItem(CMedItem* item);
    int EnableDefItemToRec(CMedItem* item);
    int EnableMoveRec(CMedItem* item, CMedItem* target);
    int EnableShare(CMedItem* item);
    int EnablePrintGrp(CMedItem* item, CMedGroup* group);
    int EnableSetBreak(CMedItem* item);
    int EnableRepRec(CMedItem* item);
    int EnableOccers(CMedItem* item, int adding);
    int EnableAddGroupItem(CMedItem* item, CMedGroup* group, int countItself);

    // --- save preparation
    // ------------------------------------------------------------------------------
    // Before a save the model is expanded into the records the file stores:
    // every item and placeholder gets an identifier in nameMap (item name to
    // identifier), every repetition a placeholder or literal copy, every
    // record item its record position and field number; DeleteItemDummy
    // removes all that was made. Each gives 1 when done, 0 after a failure
    // (then the caller calls DeleteItemDummy).
    int MakeItemDummy(CMapStringToString& nameMap);
    // Prepares one record group and its members (appended to members);
    // returns the last item of the item list it consumed, none on failure.
    CMedItem* MakeItemDummyGroup(CMedItem* group, CMapStringToString& nameMap, CMedItemList& members,
                                 CStringList& partNames, int& recordPos, int& fieldNum, int& idCounter,
                                 int& dummyCounter);
    void SetRecordInf(CMedItem* item, int& recordPos, int& fieldNum);
    int MakeGrpCRSList();
    int MakeRadioGrpMap(CRadioGrpMap& map);
    int IsItemInMedSize();
    int IsLineInMedSize();
    void DeleteItemDummy();
    // What a preparation made, for the writer of the records.
    CPtrList& GetGrpCrsList() { return m_grpCrsList; }  // CDenBody*
    CMedItemList& GetDummyItemList() { return m_dummyList; }
    CLtrRepList& GetRepStaticList() { return m_ltrRepList; }

    // --- print-script merge
    // -----------------------------------------------------------------------------
    // On open: the script's paper data into the form constants (changed is 1
    // when they were altered), and every item remembers its name.
    int MargeScriptData(CString script, int& changed);
    // On save: the settings written, and the entries of renamed fields moved
    // to their present names.
    int WriteScriptData();

    // --- alignment, grouping and locking of the selection
    // ------------------------------------------------------------
    // Moves the item so that its extent lines up with the reference
    // rectangle as the mode asks (low four bits: 1 left, 2 right, 4 centre;
    // next four: 0x10 top, 0x20 bottom, 0x40 middle) without leaving the
    // bounding rectangle or its partition. Returns the partition, or none
    // with error set to message 1601 or 1602 (the item then keeps its place).
    CMedGroup* SetAutoAlignment(CMedItem* item, CDC* dc, CRect reference, CRect bounding, int mode,
                                int unused, int& error);
    // Groups the selected, unlocked objects partition by partition of the
    // current view; the grouped roots are appended to the lists given.
    void CreateGroupSelect(CMedItemList* groupedItems, CGraphItemList* groupedGraphs);
    // One new linked pair of groups over the roots of the objects; none when
    // there are fewer than two roots, they already form one group, or memory
    // runs out (message 2).
    CMedItemGrp* CreateGroupItem(CMedItemList* items, CGraphItemList* graphs, CMedItemList* groupedItems,
                                 CGraphItemList* groupedGraphs);
    // Dissolves the groups of the selection (every level with all set); the
    // members of the dissolved groups are appended to the lists given.
    void ReleaseGroupItem(int all, CMedItemList* releasedItems, CGraphItemList* releasedGraphs);
    // The items whose user lock is to change (lock: those not locked yet,
    // else those locked), widened by the items sharing their names.
    void GetShareItemEx(int lock, CMedItemList* items, CMedItemList* result);
    // The selection's objects whose user lock is to change, closed under
    // grouping and sharing.
    void GetLockList(int lock, CMedItemList* items, CGraphItemList* graphs);
    void LockSelect(CMedItemList* items, CGraphItemList* graphs);
    void UnlockSelect(CMedItemList* items, CGraphItemList* graphs);
    int CheckLockItem(CMedGroup* group);
    int ResetAddByte(int value);

    // --- the form's side file
    // ------------------------------------------------------------------------------------------
    // Load reads the ".psf" beside the definition path into the store and
    // checks that it belongs to the form just loaded (unless skipCheck);
    // Save writes the store there, keeping the overlay's side data of the
    // file on disk. Each part below reads (write 0) or writes its keys; a
    // read that fails leaves the model as it was before it. 1 on success.
    int LoadPSFile(CPsfio* psf, CString path, int skipCheck);
    int SavePSFile(CPsfio* psf, CString path);
    int PSFComInfo(CPsfio* psf);
    void SetPSFList(CPSFMedList* items, CPSFOvdList* graphs);
    int PSFStaticRep(CPsfio* psf, int write);
    int PSFGroup(CPsfio* psf, CPSFMedList* items, CPSFOvdList* graphs, int write);
    int PSFLock(CPsfio* psf, CPSFMedList* items, CPSFOvdList* graphs, int write);
    int PSFView(CPsfio* psf, int write);
    // Identities "1", "2", ... in list order.
    void SetUID(CMedItemList& items);
    void SetUID(CGraphItemList& graphs);
    // The check identifier of the form constants, and the side-file path of
    // a definition path.
    CString GetPSFCheckID();
    static CString GetPSFPath(const CString& path);
    // Reads a side file into the store. A file that is there but damaged
    // is dropped (the store stays empty), named on the error output with
    // what it held, and its path kept in `dropped` so that the program can
    // tell its user before a save replaces it. 0 when nothing was read.
    static int ReadSideFile(CPsfio* store, const CString& file, CString& dropped);
    // The side file the last load dropped as damaged; empty when none.
    const CString& GetDroppedSideFile() const { return m_droppedSideFile; }
    // --- attribute dialogs over the selection (managemeditm_attrdlg.cpp)
    // ---------------------------------------------------------------------------
    // The sheets change many selected objects at once. A selected object in a
    // group takes part through the group's base item, with every member of
    // the group, and a group changes only when every member can take the
    // change; locked objects never take part. Nothing is changed before every
    // object was checked. The changed objects go to changed, and a copy of
    // each as it was to before (the caller's from then on, for its undo).
    // 1 when applied; 0 when the sheet was cancelled or the user stopped at
    // a message (nothing changed then).
    //
    // The font of the selected text items (OCR-B items keep theirs); with
    // baseBottom 1 a one-line item keeps its text bottom, qov25 is the
    // overlay-format flag the sheet offers its fonts by.
    int FieldFontDlg(CMedItemList* changed, CMedItemList* before, int unit, int baseBottom, int qov25);
    // The line, shading and rounding of the selected partition graphics, the
    // sheet starting from the stored dash pattern of floating lines.
    int DrawObjectDlg(CGraphItemList* changed, CGraphItemList* before, int unit, CRegistryData* store);
    // A record group through the record sheet (other records through their
    // own dialog); for the form's body record group the form data follows.
    // 1 when the record was changed.
    int RecPropertyDlg(CPropertyData* data, CMedItem* record);
    // The 16 custom colours (drawing colours 16 to 31); 1 after OK.
    int CustomColorDlg();
    // write set: the custom colours into the profile section (entries "00"
    // to "15"), 0 at the first failing write; else read from it, white
    // where an entry is missing.
    int SetRegistryColor(CWinApp* app, const char* section, int write);
    // Appends each distinct font face the text items use; the number added.
    int CollectFontFace(CStringList& names);

    // --- what the form constants need (CMedConstHost)
    // ----------------------------------------------------------
    int IsBlock() override { return m_blockInfo.IsBlock(); }
    int IsDummyListEmpty() override { return m_dummyList.IsEmpty() ? 1 : 0; }
    int GetFormData(CMedFormData& data) override;
    int PosCreateInfo(int formatType) override;
    int PosSetDesInfo(tagmedConst* constants) override;
    void PosSetGroupList() override;
    void PosShowGroup(const CString& name) override;
    int PosUpdateOutInfo() override;

private:
    // Lists
    POSITION SharePlacement(CMedItem* item, CMedItem* after);
    void PlaceAtEnd(CMedItem* item);
    int FixLevel(CMedItem* item);
    int DecideCrossing(CMedItem* item, int& crossing);
    CMedItem* SelectRoot(CMedItem* item);
    COvdItemGraph* SelectRoot(COvdItemGraph* graph);
    int IsShareCopy(CMedItem* item);

    // Names
    CString NamePrefix(CRegistryData* store, const char* keyWord);
    int* NameCounter(CMedItem* item, const char** keyWord);
    CString NumberedName(const CString& prefix, int& counter, int limit, const char* format);

    // Drawing and hit tests
    int Culling(CDC* dc);
    int EntryOrigin(CMedGroup* group, CPoint& origin);
    int ItemMeetsClip(CMedItem* item, CRect& clip, CPoint origin);
    int HitMember(CMedItem* root, CPoint point, CPoint origin);
    CMedItem* FirstOrLastItem(int forward);

    // Geometry
    void GetRepRectSub(CMedItem* item, CRect& rect);
    void GetRepRectRec(CMedItem* group, CRect& rect);
    static CSize RepeatSize(CMedItem* item, CSize frame);

    // Permissions
    int RepeatsAbove(CMedItem* item);
    int HasBodyAbove(CMedItem* item);

    // Save preparation
    struct SavePrep;
    int SaveMessage(unsigned int message, int flag);
    int SaveMessage3(unsigned int message, const char* text);
    int NextIdentifier(SavePrep& prep, const char* format, int replaceAt, char with, CString& id);
    int GiveIdentifier(SavePrep& prep, CMedItem* item);
    int PrepareItem(SavePrep& prep, CMedItem* item, CMedGroup* group, CMedItemList* members);
    CMedItemDummy* MakeDummy(SavePrep& prep, CMedItem* base, CPoint at, CMedGroup* group);
    int MakeRepeatDummies(SavePrep& prep, CMedItem* item, CMedGroup* group, CMedItemList* members);
    int MakeGroupRepeats(SavePrep& prep, CMedItem* group, CMedItemList& members, POSITION first);
    int MakeLtrCopies(SavePrep& prep, CMedItem* item, CMedGroup* group, CStringList& used);
    CString LtrCopyName(const CString& base, CStringList& used, int& number);
    int MakeCrsEntries(const CDenData& den);
    CDenBody* AddCrsEntry(int kind, int number, CRect rect);
    CDenBody* FindCrsEntry(CMedItem* item);
    int AssignCrsEntries(CMedGroup* group);
    void DropMadeItem(CMedItem* item);

    // Print-script merge
    void MergePaperSize(tagmedConst& constants, int& changed);

    // Alignment, grouping and locking
    static int AlignShift(int how, int corner, int extent, int repeat, int refLow, int refHigh, int boundLow,
                          int boundHigh);
    void LockObjects(int lock, CMedItemList& items, CGraphItemList& graphs);

    // Side file
    int ReadStaticRep(CPsfio* psf, CLtrRepList& read);
    int WriteStaticRep(CPsfio* psf);
    int ReadLock(CPsfio* psf, CPSFMedList* items, CPSFOvdList* graphs, CMedItemList& locked,
                 CTypedPtrList<CPtrList, COvdItem*>& lockedGraphs);
    int WriteLock(CPsfio* psf, CPSFMedList* items, CPSFOvdList* graphs);

    CMedGroupList m_groupList;
    CMedItemList m_itemList;
    CMedItemList m_selectItems;
    CMedItemList m_selectRoots;
    CGraphItemList m_selectGraphs;
    CGraphItemList m_selectGraphRoots;
    CMngGroupItem m_mngGroup;
    CLtrRepList m_ltrRepList;
    CPosMng m_posMng;
    CBlockInfo m_blockInfo;
    CDenData* m_denData = nullptr;
    CPtrList m_grpCrsList;
    CMedItemList m_dummyList;
    DWORD m_medColor[32];
    DWORD m_backColor[32] = {};
    int m_autoName[MEDNAME_COUNT];
    int m_autoNameRGroup = 1;
    int m_autoNameAtcd = 0;
    CMedGroup* m_specialGrp = nullptr;
    CMedGroup* m_idGrp = nullptr;
    CMedGroup* m_zipGrp = nullptr;
    int m_editMode = 0;
    int m_formatType = 0;
    int m_denType = 1;
    int m_errDetail = 0;
    CString m_droppedSideFile;
    int m_oldLevel = 0;
    int m_floatLineMode = 0;
    int m_colorFlag = 0;
    DWORD m_drawColor = 0;
    CMngSub m_mngSub;
    int m_lockSelect = 0;
    int m_lockGraphSelect = 0;
    int m_dspMessage = 1;
    int m_dspSaveMessage = 1;
    int m_attached = 0;
    CString m_userScript;
    int m_addTabIndexCnt = 0;
    int m_cursorSet = 0;
    CMapStringToString m_tabOrderMap;
    CMedConst m_medConst;
    CMngScript m_mngScript;
};

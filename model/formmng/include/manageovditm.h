// CManageOvdItm, the in-memory model of one overlay: the fixed graphics
// (lines, rectangles, ellipses, texts, images) printed under a form's data.
// It owns the overlay objects (head of OvdItemList = drawn first), keeps the
// selection (the selected roots and their leaves), groups objects through
// its group manager, and carries every file-level setting of the overlay
// that the overlay reader fills and the writer puts back.
//
// Overlay types: 0 the native type (ASCII header, 32 colours), 1 to 3 the
// printer overlay family (EBCDIC header, 16 colours). Positions are in
// 1/720 inch.
//
// The object list, the selection lists, HoldOvdItemList and GroupMng are
// public: the designer walks and fills them directly.
#pragma once

#include <cstddef>
#include <cstdint>

#include "mnggroupitem.h"
#include "ovditem.h"
#include "plat/collections.h"
#include "plat/cstring.h"
#include "plat/geometry.h"

class CDC;
class CFile;
class COvdItemGraph;
class COvdItemGrp;
class CRegistryData;
struct OvdAttrState;

// Entries of the image-length table of a joined image body.
#define OVD_QOV5_IMGLEN_MAX 100
// What GetQov5ImgLen answers for an index outside the table.
#define OVD_QOV5_IMGLEN_NONE 0xFFFFFFFFul

// Hit categories of HitTestSub.
#define OVD_HIT_ANY 0
#define OVD_HIT_TEXT 1
#define OVD_HIT_FIGURE 2
#define OVD_HIT_SHADE 3

// Draw mode of the selection marks (the marks, not the object).
#define OVD_DRAW_MARKS (OVD_DRAW_SELECT | OVD_DRAW_NOITEM)

class CManageOvdItm : public CObject {
public:
    using OvdList = CTypedPtrList<CPtrList, COvdItem*>;

    CManageOvdItm();
    ~CManageOvdItm() override;
    CManageOvdItm(const CManageOvdItm&) = delete;
    CManageOvdItm& operator=(const CManageOvdItm&) = delete;

    // --- the objects and the selection (public: the designer uses them) --------
    OvdList OvdItemList;      // owned, in drawing order
    OvdList SelectItemList;   // the selected leaves; borrowed
    OvdList SelectRootList;   // the selected roots; borrowed
    OvdList HoldOvdItemList;  // the designer's holding list; borrowed
    // The overlay's groups (mode 2: overlay objects only), with undo.
    CMngGroupItem GroupMng;

    // --- object list -----------------------------------------------------------------
    // Appends at the tail (drawn last); the manager owns the object from then.
    void AddOvdItem(COvdItem* item);
    // At the tail when toTail is set; else behind after when after is in the
    // list, at the tail when after is given but not there, at the head when
    // after is null. Always 1.
    int InsertOvdItemListAfter(COvdItem* item, COvdItem* after, int toTail);
    // Takes the first occurrence out of the list without deleting it; the
    // selection and the groups are left as they are.
    void DelOvdItem(COvdItem* item);
    // The 32-entry colour table (basic colours, then the custom ones).
    COLORREF* GetOvdColorHead() { return m_colorTable; }

    // --- drawing -----------------------------------------------------------------------
    void Draw(CDC* dc, CRect clip);
    void DrawSelect(CDC* dc, CRect clip);
    // Hands the colour-drawing flag and colour to every object.
    void SetOvdColorItem();

    // --- selection ---------------------------------------------------------------------
    void AddOvdItemSelect(COvdItem* item);
    void DelOvdItemSelect(COvdItem* item);
    void ClearSelect();
    void UpdateStateOvdSelect();
    // Mode 0: the number of selected roots. Mode 1: 0 when none is locked, the
    // number of roots when all are, else minus the number of unlocked roots.
    int GetStateOvdSelect(unsigned int mode);
    // Appends the selected leaves in drawing order.
    void GetSortSelect(OvdList* out);

    // --- hit tests ---------------------------------------------------------------------
    // The object under the point; clicking again with the last hit as start
    // steps to the next one below in the same category, then to the others.
    COvdItem* HitTest(CPoint point, COvdItem* start);
    COvdItem* HitTestSub(CPoint point, COvdItem* start, int category);
    // Selects every object (or whole group) lying inside the rectangle, with a
    // tolerance of 2 units on every side.
    void HitTest(CRect rect);

    // --- creation and copies (the caller adds the result to the list) ------------------
    COvdItem* CreateItem(int kind, int floatValue, int textBox);
    COvdItem* CreateNewItem(int kind, int floatValue, CRegistryData* initial, COLORREF* colours,
                            int textBox, unsigned char subKind);
    // A copy of every attribute; an image gets its own copy of the bitmap.
    COvdItem* CreateCopyItem(COvdItem* source);
    // Exchanges the attributes of the two objects (images their bitmaps).
    void dataExchangeOvdItem(COvdItem* first, COvdItem* second);

    // --- groups and locks ----------------------------------------------------------------
    void CreateGroupSelect(OvdList* out);
    COvdItemGrp* CreateGroupItem(OvdList* objects, OvdList* out);
    void ReleaseGroupItem(int all, OvdList* out);
    void LockSelect(OvdList* out);
    void UnlockSelect(OvdList* out);

    // --- identities and positions ----------------------------------------------------------
    // When two objects share an identity, or one has none (pasted objects all
    // come back as "0"), every object is numbered again "OV%x" of its
    // position. Call before building an identity list. 1 when it renumbered.
    int RenumberSharedIDs();
    // 1 when a start or end point of an object of the list lies left of 0.
    int ChkUnder0data(OvdList* objects);
    // Moves every object of the list by offset along x.
    void OffsetOvdPosition(int offset, OvdList* objects);
    // The x below which the readers count a coordinate as negative.
    short GetOvdChkPosUnder0();

    // --- dialogs over the selection, colours and fonts (manageovditm_dlg.cpp) ---------
    // The font of the selected texts, and the line, shading and rounding of
    // the selected graphics. A selected object in a group takes part through
    // the group's base object, with every leaf of the group's root, and the
    // group changes only when every leaf can take the change; locked objects
    // never take part. Nothing is changed before every object was checked.
    // The changed objects go to changed (COvdItem*), a copy of each as it was
    // to before (the caller's from then on, for its undo). 1 when applied; 0
    // when the sheet was cancelled or the user stopped at a message (nothing
    // changed then).
    int OverlayFontDlg(CPtrList* changed, CPtrList* before, int unit);
    // The sheet starts from the stored dash pattern of overlay graphics.
    int DrawObjectDlg(CPtrList* changed, CPtrList* before, int unit, CRegistryData* initial);
    // The 16 custom colours (entries 16 to 31 of the colour table); 1 after OK.
    int CustomColorDlg();
    // Adds at the head of names each distinct font face the texts use (an
    // empty face counts); names is not emptied first. The number added.
    int CollectFontFace(CStringList& names);

    // --- accessors ---------------------------------------------------------------------------
    short GetHightSize() const { return m_hightSize; }
    void SetHightSize(short v) { m_hightSize = v; }
    short GetWidthSize() const { return m_widthSize; }
    void SetWidthSize(short v) { m_widthSize = v; }
    unsigned char GetPrtPaper() const { return m_prtPaper; }
    void SetPrtPaper(unsigned char v) { m_prtPaper = v; }
    unsigned char GetPrtMode() const { return m_prtMode; }
    void SetPrtMode(unsigned char v) { m_prtMode = v; }
    unsigned char GetUlineMode() const { return m_ulineMode; }
    void SetUlineMode(unsigned char v) { m_ulineMode = v; }
    void* GetMemoryHandle() const { return m_memoryHandle; }
    void SetMemoryHandle(void* v) { m_memoryHandle = v; }
    unsigned long GetMemorySize() const { return m_memorySize; }
    void SetMemorySize(unsigned long v) { m_memorySize = static_cast<uint32_t>(v); }
    int GetChgOvdFlg() const { return m_chgOvdFlg; }
    void SetChgOvdFlg(int v) { m_chgOvdFlg = v; }
    int GetChgOvd1() const { return m_chgOvd1; }
    void SetChgOvd1(int v) { m_chgOvd1 = v; }
    int GetChgOvd2() const { return m_chgOvd2; }
    void SetChgOvd2(int v) { m_chgOvd2 = v; }
    int GetChgOvd3() const { return m_chgOvd3; }
    void SetChgOvd3(int v) { m_chgOvd3 = v; }
    CString GetChgFileName() const { return m_chgFileName; }
    void SetChgFileName(CString v) { m_chgFileName = v; }
    CString GetChgOvdPath() const { return m_chgOvdPath; }
    void SetChgOvdPath(CString v) { m_chgOvdPath = v; }
    CString GetFileNameBk() const { return m_fileNameBk; }
    void SetFileNameBk(CString v) { m_fileNameBk = v; }
    int GetUpdFlg() const { return m_updFlg; }
    void SetUpdFlg(int v) { m_updFlg = v; }
    CString GetOvdFileName() const { return m_ovdFileName; }
    void SetOvdFileName(CString v) { m_ovdFileName = v; }
    int IsZqOvd() const { return m_zqOvd; }
    void SetZqOvd(int v) { m_zqOvd = v; }
    int IsChgZqOvd() const { return m_chgZqOvd; }
    void SetChgZqOvd(int v) { m_chgZqOvd = v; }
    int GetChgCreateFlg() const { return m_chgCreateFlg; }
    void SetChgCreateFlg(int v) { m_chgCreateFlg = v; }
    unsigned long GetQov5ImgNum() const { return m_qov5ImgNum; }
    void SetQov5ImgNum(int v) { m_qov5ImgNum = static_cast<uint32_t>(v); }
    // OVD_QOV5_IMGLEN_NONE for an index outside 0 to 99.
    unsigned long GetQov5ImgLen(int index) const;
    // FALSE (nothing stored) for an index outside 0 to 99.
    BOOL SetQov5ImgLen(int index, unsigned long length);
    int GetQov5Flg() const { return m_qov5Flg; }
    void SetQov5Flg(int v) { m_qov5Flg = v; }
    int GetQov2Flg() const { return m_qov2Flg; }
    void SetQov2Flg(int v) { m_qov2Flg = v; }
    int GetIconvMode() const { return m_iconvMode; }
    void SetIconvMode(int v) { m_iconvMode = v; }
    unsigned char GetOvdType() const { return m_ovdType; }
    void SetOvdType(unsigned char v) { m_ovdType = v; }
    int GetChkTypeFlag() const { return m_chkTypeFlag; }
    void SetChkTypeFlag(int v) { m_chkTypeFlag = v; }
    void SetColorFlg(int v) { m_colorFlg = v; }
    void SetDrawcolor(unsigned long v) { m_drawcolor = static_cast<COLORREF>(v); }
    // Exactly 12 bytes out; in, 12 bytes and the terminating zero.
    void GetCreateDateString(char* out) const;
    void SetCreateDateString(char* in);
    CString GetLoadFileName() const { return m_loadFileName; }
    void SetLoadFileName(CString v) { m_loadFileName = v; }
    unsigned short GetEdhition() const { return m_edhition; }
    short GetBreakKind() const { return m_breakKind; }
    void SetBreakKind(short v) { m_breakKind = v; }
    short GetBreakLine() const { return m_breakLine; }
    void SetBreakLine(short v) { m_breakLine = v; }
    short GetBreakSpace() const { return m_breakSpace; }
    void SetBreakSpace(short v) { m_breakSpace = v; }
    short GetDotKind() const { return m_dotKind; }
    void SetDotKind(short v) { m_dotKind = v; }
    short GetDotline() const { return m_dotLine; }
    void SetDotLine(short v) { m_dotLine = v; }
    short GetDotSpace() const { return m_dotSpace; }
    void SetDotSpace(short v) { m_dotSpace = v; }
    short GetChainKind() const { return m_chainKind; }
    void SetChainKind(short v) { m_chainKind = v; }
    short GetChainLine1() const { return m_chainLine1; }
    void SetChainLine1(short v) { m_chainLine1 = v; }
    short GetChainSpace1() const { return m_chainSpace1; }
    void SetChainSpace1(short v) { m_chainSpace1 = v; }
    short GetChainLine2() const { return m_chainLine2; }
    void SetChainLine2(short v) { m_chainLine2 = v; }
    short GetChainSpace2() const { return m_chainSpace2; }
    void SetChainSpace2(short v) { m_chainSpace2 = v; }
    short GetDpi() const { return m_dpi; }
    void SetDpi(short v) { m_dpi = v; }
    short GetSyukutai() const { return m_syukutai; }
    void SetSyukutai(short v) { m_syukutai = v; }
    short GetAnkString() const { return m_ankString; }
    void SetAnkString(short v) { m_ankString = v; }
    int GetConvStrFlag() const { return m_convStrFlag; }
    void SetConvStrFlag(int v) { m_convStrFlag = v; }
    int GetConvStrFlag2() const { return m_convStrFlag2; }
    void SetConvStrFlag2(int v) { m_convStrFlag2 = v; }
    int GetSkipStrFlag() const { return m_skipStrFlag; }
    void SetSkipStrFlag(int v) { m_skipStrFlag = v; }
    int GetOvdOffsetFlag() const { return m_ovdOffsetFlag; }
    void SetOvdOffsetFlag(int v) { m_ovdOffsetFlag = v; }
    int GetOvdOffset() const { return m_ovdOffset; }
    void SetOvdOffset(int v) { m_ovdOffset = v; }

    // --- the overlay file (defined in model/ovdfile/src) --------------------------------
    using OvdFontList = CTypedPtrList<CPtrList, CString*>;

    // Reading. LoadFile: 0 read, 2 cannot open, 6 conversion declined, -1
    // refused (after its message). LoadBytes does the same on a file image
    // already in memory (as LoadFile after opening; no side data).
    int LoadFile(const char* path, unsigned long mode, CRegistryData* initialValues);
    int LoadBytes(const unsigned char* bytes, size_t size, unsigned long mode, CRegistryData* initialValues);
    int ReadOvdType(const char* path, int* type, int* message);
    int ReadVdi(CFile* file, unsigned char* image);
    int OvdSetVdidata(unsigned char* image, unsigned long mode, CRegistryData* initialValues);
    void SortConvertItem(int firstNew);
    int Readclassid(unsigned char* element, unsigned short* code, unsigned long* length);
    int Readkindget(unsigned char* position);

    // Writing. SaveFile: 1 written, 0 too little disk space, -1 not written.
    int SaveFile(unsigned char* image, const char* path);
    int CheckEdition();
    int IsExtLineKind(unsigned char lineKind);
    int OvdGraphType();
    int WriteManage(unsigned char* image, int* written, const char* path);
    int WriteVector(unsigned char* position, int* written);
    int WriteText(unsigned char* position, int* written);
    static int GetDateString(char* text, SYSTEMTIME time);
    int WriteVdiinf(unsigned char** position, unsigned long* written);
    int WriteSetdata(unsigned char* image, unsigned long* total);
    int WriteOvddtata(unsigned char* image, unsigned long length, const char* path);

    // Default updates: the object's attributes back into the drawing state.
    void LineDefaultUpdate(COvdItemGraph* item, OvdAttrState* state, int lattice);
    void EllipseDefaultUpdate(COvdItemGraph* item, OvdAttrState* state);
    void RectDefaultUpdate(COvdItemGraph* item, OvdAttrState* state);
    void OvdStrDefaultUpdate(COvdItem* item, OvdAttrState* state);
    void OvdImageDefaultUpdate(COvdItem* item, OvdAttrState* state);
    void OvdPatDefaultUpdate(COvdItemGraph* item, OvdAttrState* state);

    // Element readers: from the first element not yet consumed up to and
    // including the drawing element; they add what they went through to
    // *consumed. 0, -1 refused, -2 (ReadSegLine) a rectangle, or the
    // element decoder's code.
    int ReadSegLine(unsigned char* element, int* consumed, COvdItemGraph* item, OvdAttrState* state);
    int ReadLatticeLine(unsigned char* element, int* consumed, COvdItemGraph* item, OvdAttrState* state);
    int ReadLatticeLine_Mern(unsigned char* element, int* consumed, COvdItemGraph* item, OvdAttrState* state);
    void ReadEscLinedef(COvdItemGraph* item, unsigned char* element, int* consumed, OvdAttrState* state);
    void SetLineStyleLen2Aspect(COvdItemGraph* item);
    int ReadRect(unsigned char* element, int* consumed, COvdItemGraph* item, OvdAttrState* state);
    int ReadEllipse(unsigned char* element, int* consumed, COvdItemGraph* item, OvdAttrState* state);
    int ReadArcHatch(unsigned char* element, int* consumed, COvdItemGraph* item, OvdAttrState* state);
    int ReadPattrn(unsigned char* element, int* consumed, COvdItemGraph* item, OvdAttrState* state);
    int ReadPattrn2(unsigned char* element, int* consumed, COvdItemGraph* item, OvdAttrState* state);
    int ReadPattrn_Mern(unsigned char* element, int* consumed, COvdItemGraph* item, OvdAttrState* state);
    int ReadString(unsigned char* element, int* consumed, COvdItem* item, OvdFontList& fonts, OvdAttrState* state,
                   void* converter);
    int ReadString2(unsigned char* element, int* consumed, COvdItem* item, OvdFontList& fonts, OvdAttrState* state,
                    void* converter);
    int ReadString_Mern(unsigned char* element, int* consumed, COvdItem* item, OvdFontList& fonts,
                        OvdAttrState* state, void* converter);
    int ReadImage(unsigned char* element, unsigned long* consumed, COvdItem* item, OvdAttrState* state);
    int ReadImage5(unsigned char* element, unsigned long* consumed, COvdItem* item, OvdAttrState* state);

    // Element writers: each writes at out and sets *written to its bytes.
    int WriteOvdLineatr(COvdItemGraph& item, unsigned char* out, int* written, OvdAttrState* state);
    int WriteOvdLineatr25(COvdItemGraph& item, unsigned char* out, int* written, OvdAttrState* state);
    int WriteEscLinedef(COvdItemGraph& item, unsigned char** out, int* written, OvdAttrState* state);
    int WriteOvdLine(COvdItemGraph& item, CPoint start, CPoint end, unsigned char* out, int* written,
                     OvdAttrState* state);
    int WriteOvdLattice(COvdItemGraph& item, CPoint first, CPoint second, unsigned char* out, int* written,
                        OvdAttrState* state);
    int WriteOvdLattice_Mern(COvdItemGraph& item, unsigned char* out, int* written, CPoint* first, CPoint* second,
                             OvdAttrState* state, char mode);
    int WriteOvdturned(unsigned char* out, int* written, CPoint first, CPoint second);
    int WriteOvdRect(COvdItemGraph& item, unsigned char* out, int* written, OvdAttrState* state);
    int WriteOvdEllipse(COvdItemGraph& item, unsigned char* out, int* written, OvdAttrState* state);
    int WriteOvdoutlineatr(COvdItemGraph& item, unsigned char* out, int* written, OvdAttrState* state);
    int WriteOvdhatchatr(COvdItemGraph& item, unsigned char* out, int* written, OvdAttrState* state);
    int OvdWriteArc3point(COvdItemGraph& item, unsigned char* out, int* written, int corner);
    int WriteOvdPattern(COvdItemGraph& item, unsigned char* out, int* written, OvdAttrState* state);
    int WriteOvdPattern2(COvdItemGraph& item, unsigned char* out, int* written, OvdAttrState* state);
    int WriteOvdPattern_Mern(COvdItemGraph& item, unsigned char* out, int* written, OvdAttrState* state);
    int WriteOvdArcaxis(COvdItemGraph& item, unsigned char* out, int* written, char corner, OvdAttrState* state);
    int WriteOvdArcaxis25(COvdItemGraph& item, unsigned char* out, int* written, char corner, OvdAttrState* state);
    int WriteOvdArcaxis_Mern(COvdItemGraph& item, unsigned char* out, int* written, short cx, short cy,
                             short radius, char corner, char pie, OvdAttrState* state);
    int WriteOvdString(COvdItem& item, unsigned char* out, int* written, OvdAttrState* state, OvdFontList& fonts);
    int WriteOvdString25(COvdItem& item, unsigned char* out, int* written, OvdAttrState* state, OvdFontList& fonts,
                         void* converter);
    int WriteOvdImage(COvdItem& item, unsigned char* out, unsigned long* written, OvdAttrState* state);
    int WriteOvdImage5(COvdItem& item, unsigned char* out, unsigned long* written, OvdAttrState* state,
                       long* remaining);
    int WriteOvdImage5_2(COvdItem& item, unsigned char* out, unsigned long* written, OvdAttrState* state,
                         long* remaining);
    // How many objects the last save wrote (what a reload gives back).
    int GetWrittenCount() const { return m_writtenCount; }

    // Side data: the groups and locks of the overlay in the ".psf" file
    // beside it, its objects named by their identities. LoadFile and
    // SaveFile call these; the designer also uses them on their own.
    static CString GetPSFPath(const char* path);
    // Reads the side file as the form's manager does (a damaged one is
    // dropped and named); GetDroppedSideFile names the one the last load
    // dropped, empty when none.
    int LoadPSFile(CPsfio* store, const char* path, int skipCheck);
    const CString& GetDroppedSideFile() const { return m_droppedSideFile; }
    int SavePSFile(CPsfio* store, const char* path);
    int PSFComInfo(CPsfio* store);
    int PSFGroup(CPsfio* store, CPSFOvdList* list, int save);
    int PSFLock(CPsfio* store, CPSFOvdList* list, int save);
    void SetPSFList(CPSFOvdList* list);
    void SetUID(CTypedPtrList<CPtrList, COvdItem*>* objects);

private:
    CString m_droppedSideFile;
    // The body being walked: its bounds and the joined lengths of its
    // image elements (model/ovdfile/src).
    struct OvdWalk* m_walk = nullptr;
    int ReadVdiBytes(const unsigned char* bytes, size_t size, unsigned char* image);
    int FileWalk(unsigned char* elements, unsigned long mode, CRegistryData* initialValues, OvdFontList& fonts,
                 unsigned short edition);
    int ReadObject(int kind, unsigned char* at, int* consumed, COvdItem** made, OvdFontList& fonts,
                   OvdAttrState* state);
    void RemoveAfter(POSITION last);
    void ReadSideData(const char* path, bool renumber);
    void WriteSideData(const char* path);
    int m_droppedCount = 0;  // objects the last save could not write
    int m_writtenCount = 0;  // objects the last save wrote
    // --- end of the overlay file layer ----------------------------------------------------

protected:
    // Numbers the objects 1, 2, ... in list order (the reader and the writer
    // pass the overlay's identity edition).
    void SetUniqueIDAllItem(unsigned short edition);
    // Editions 0 and 1: the identity "OV%x" of number; others leave it.
    void SetItemUniqueID(unsigned short edition, COvdItem* object, int number);

    // Read by the file layer and the writer beside the accessors.
    uint16_t m_edhition = 0;
    int16_t m_fileEdition = 5;
    int m_loadItemCount = 0;

private:
    COvdItem* RootOf(COvdItem* item) const;
    bool PassesCategory(COvdItem* item, int category) const;
    COvdItem* TestObject(COvdItem* item, CPoint point, int category) const;
    void DrawPass(CDC* dc, const CRect& clip, int underline, int category);
    COvdItem* NewOfKind(int kind, int floatValue, int textBox);
    COvdItem* CopyOf(COvdItem* source);

    int m_lockedSelectCount = 0;
    // The basic colours and, directly behind them, the custom colours: one
    // 32-entry table whose address every object keeps.
    COLORREF m_colorTable[32];
    int16_t m_hightSize = 0;
    int16_t m_widthSize = 0;
    uint8_t m_prtPaper = 0;
    uint8_t m_prtMode = 0;
    uint8_t m_ulineMode = 0;
    int16_t m_breakKind = 0, m_breakLine = 0, m_breakSpace = 0;
    int16_t m_dotKind = 0, m_dotLine = 0, m_dotSpace = 0;
    int16_t m_chainKind = 0, m_chainLine1 = 0, m_chainSpace1 = 0, m_chainLine2 = 0, m_chainSpace2 = 0;
    int16_t m_dpi = 0;
    int16_t m_syukutai = 0;
    int16_t m_ankString = 0;
    char m_createDate[13] = {};
    CString m_loadFileName;
    void* m_memoryHandle = nullptr;
    uint32_t m_memorySize = 0;
    CString m_ovdFileName;
    int m_zqOvd = 1;
    CString m_chgFileName;
    int m_chgZqOvd = 1;
    CString m_fileNameBk;
    CString m_chgOvdPath;
    int m_chgOvdFlg = 0;
    int m_chgOvd1 = 0, m_chgOvd2 = 0, m_chgOvd3 = 0;
    int m_updFlg = 0;
    int m_chgCreateFlg = 0;
    uint32_t m_qov5ImgNum = 0;
    uint32_t m_qov5ImgLen[OVD_QOV5_IMGLEN_MAX] = {};
    int m_qov5Flg = 0;
    int m_qov2Flg = 0;
    int m_convStrFlag = 0;
    int m_convStrFlag2 = 0;
    int m_skipStrFlag = 0;
    int m_colorFlg = 0;
    COLORREF m_drawcolor = 0xFF0000;
    uint8_t m_ovdType = 0;
    int m_chkTypeFlag = 0;
    int m_iconvMode = 0;
    int m_ovdOffsetFlag = 0;
    int m_ovdOffset = 0;
};

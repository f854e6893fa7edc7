// CMedDesInfo: the properties of one form or overlay definition on their way
// to and from the definition property sheet and its pages, and the converter
// between a definition's constants block and the initial values of the
// sections "Initial Value\MedConst" and "Initial Value\OvdConst".
//
// Its users build it on the stack, fill it, use it and destroy it; the pages
// read and write m_nPaperIndex to m_nCmpctType and the constants block
// directly.
#pragma once

#include "blockinfo.h"
#include "medconst.h"
#include "mngsub.h"
#include "plat/collections.h"
#include "plat/cstring.h"

class CRegistryData;

// Byte offsets in the constants block of the fields the exchange moves that
// the form model's own list does not name.
#define MDI_PRTMETHOD 56  // bits 2-3 the printing method
#define MDI_PRTSIDE 59    // bits 6-7 the print side
#define MDI_ORIENT 61
#define MDI_ZOOM 96
#define MDI_GUTTER 97
#define MDI_GUTTERWIDTH 98
#define MDI_ZOOMHEIGHT 108
#define MDI_ZOOMWIDTH 110
#define MDI_ORIGINY 152
#define MDI_ORIGINX 154
#define MDI_CUSTOMHEIGHT 384
#define MDI_CUSTOMWIDTH 386
#define MDI_PAPER_CUSTOM 15  // the paper code of a size of the user's

// A partition of the form as the pages see it: for a fixed partition
// (fixed 1) its start in the page, else its height; page headers carry
// their end, page footers their start.
struct tagPartPos {
    CString name;
    int value = 0;
    int fixed = 0;
};

using CPartPosList = CTypedPtrList<CPtrList, tagPartPos*>;

class CMedDesInfo : public CMngSub {
public:
    CMedDesInfo();
    ~CMedDesInfo() override;
    CMedDesInfo(const CMedDesInfo&) = delete;
    CMedDesInfo& operator=(const CMedDesInfo&) = delete;

    // The paper page's list indexes of the paper code (low five bits of
    // byte 60), the hopper (its high three bits) and the print side (bits
    // 6-7 of byte 59).
    static int PaperIndexOf(unsigned char code);
    static int HopperIndexOf(unsigned char code);
    static int SideIndexOf(unsigned char side);

    // out TRUE: m_medConst to the block; FALSE: the block into m_medConst.
    void CopyMedConst(void* block, BOOL out);
    // out TRUE: m_blockInfo into info; FALSE: info into m_blockInfo.
    void CopyBlockInfo(CBlockInfo* info, BOOL out);

    // save FALSE reads the store into the object, TRUE writes the object
    // into the store. ExchangeRegistry runs the six groups in the order
    // paper, bind, zoom, block, overlay paper, barcode; answers 1.
    int ExchangeRegistry(CRegistryData* store, BOOL save);
    void ExchangePaper(CRegistryData* store, BOOL save);
    void ExchangeBind(CRegistryData* store, BOOL save);
    void ExchangeZoom(CRegistryData* store, BOOL save);
    void ExchangeBlock(CRegistryData* store, BOOL save);
    void ExchangeOvdPaper(CRegistryData* store, BOOL save);
    void ExchangeBarcode(CRegistryData* store, BOOL save);

    void AddDetailPart(CString name, int value, int fixed) { Add(m_lstDE, name, value, fixed); }
    void AddCtrlFooterPart(CString name, int value, int fixed) { Add(m_lstCF, name, value, fixed); }
    void AddPageHeaderPart(CString name, int value, int fixed) { Add(m_lstPH, name, value, fixed); }
    void AddPageFooterPart(CString name, int value, int fixed) { Add(m_lstPF, name, value, fixed); }
    CPartPosList* GetPageHeaderPartList() { return &m_lstPH; }
    CPartPosList* GetPageFooterPartList() { return &m_lstPF; }
    CPartPosList* GetDetailPartList() { return &m_lstDE; }
    CPartPosList* GetCtrlFooterPartList() { return &m_lstCF; }

    void SetMode(int mode) { m_nMode = mode; }
    int GetMode() const { return m_nMode; }
    void SetUnit(int unit) { m_nUnit = unit; }
    int GetUnit() const { return m_nUnit; }
    void SetOvdType(BYTE type) { m_byOvdType = type; }
    BYTE GetOvdType() const { return m_byOvdType; }
    void SetReset(BOOL reset) { m_bReset = reset; }
    BOOL IsReset() const { return m_bReset; }
    void SetHorzMargin(int margin) { m_nHorzMargin = margin; }
    int GetHorzMargin() const { return m_nHorzMargin; }
    void SetVertMargin(int margin) { m_nVertMargin = margin; }
    int GetVertMargin() const { return m_nVertMargin; }
    void SetFormatType(int type) { m_nFormatType = type; }
    int GetFormatType() const { return m_nFormatType; }
    void SetDenType(int type) { m_nDenType = type; }
    int GetDenType() const { return m_nDenType; }
    void SetEnableResizePart(BOOL enable) { m_bEnableResizePart = enable; }
    BOOL GetEnableResizePart() const { return m_bEnableResizePart; }
    void SetMinPartHeight(int height) { m_nMinPartHeight = height; }
    int GetMinPartHeight() const { return m_nMinPartHeight; }
    void SetShortCodeFlag(BOOL flag) { m_bShortCode = flag; }
    BOOL GetShortCodeFlag() const { return m_bShortCode; }
    void SetFmtKind8Flag(BOOL flag) { m_bFmtKind8 = flag; }
    BOOL GetFmtKind8Flag() const { return m_bFmtKind8; }
    void SetOvdFileName(CString name) { m_strOvdFileName = name; }
    CString GetOvdFileName() const { return m_strOvdFileName; }
    void SetChgFileName(CString name) { m_strChgFileName = name; }
    void SetOvdPathName(CString name) { m_strOvdPathName = name; }
    void SetZqOvd(BOOL flag) { m_bZqOvd = flag; }
    BOOL IsZqOvd() const { return m_bZqOvd; }
    void SetChgZqOvd(BOOL flag) { m_bChgZqOvd = flag; }
    BOOL IsChgZqOvd() const { return m_bChgZqOvd; }
    void SetHightSize(short height) { m_nHightSize = height; }
    short GetHightSize() const { return m_nHightSize; }
    void SetWidthSize(short width) { m_nWidthSize = width; }
    short GetWidthSize() const { return m_nWidthSize; }
    void SetPrtPaper(BYTE paper) { m_byPrtPaper = paper; }
    BYTE GetPrtPaper() const { return m_byPrtPaper; }
    void SetPrtMode(BYTE mode) { m_byPrtMode = mode; }
    BYTE GetPrtMode() const { return m_byPrtMode; }
    void SetUlineMode(BYTE mode) { m_byUlineMode = mode; }
    BYTE GetUlineMode() const { return m_byUlineMode; }
    void SetFontList(CStringList* list) { m_pFontList = list; }
    CStringList* GetFontList() const { return m_pFontList; }
    void SetOvdFontList(CStringList* list) { m_pOvdFontList = list; }
    CStringList* GetOvdFontList() const { return m_pOvdFontList; }
    CBlockInfo* GetBlockInfo() { return &m_blockInfo; }
    tagmedConst* GetMedConst() { return &m_medConst; }

    int m_nPaperIndex = -1;
    int m_nOrientIndex = -1;
    int m_nHopperIndex = -1;
    int m_nSideIndex = -1;
    int m_nPaperKind = -1;
    CString m_strPrtPaperName;
    int m_nPreprint = 0;
    int m_nCmpctPrint = 0;
    int m_nCmpctType = -1;
    int m_nMode = 1;
    int m_nUnit = 0;
    BYTE m_byOvdType = 0;
    BOOL m_bReset = FALSE;
    int m_nHorzMargin = 0;
    int m_nVertMargin = 0;
    int m_nFormatType = 0;
    int m_nDenType = 1;
    BOOL m_bEnableResizePart = FALSE;
    int m_nMinPartHeight = 0;
    BOOL m_bShortCode = FALSE;
    BOOL m_bFmtKind8 = FALSE;
    CString m_strOvdFileName;
    CString m_strChgFileName;
    CString m_strOvdPathName;
    BOOL m_bZqOvd = FALSE;
    BOOL m_bChgZqOvd = FALSE;
    short m_nHightSize = 0;
    short m_nWidthSize = 0;
    BYTE m_byPrtPaper = 0;
    BYTE m_byPrtMode = 0;
    BYTE m_byUlineMode = 0;
    CStringList* m_pFontList = nullptr;
    CStringList* m_pOvdFontList = nullptr;
    CPartPosList m_lstPH{10};
    CPartPosList m_lstPF{10};
    CPartPosList m_lstDE{10};
    CPartPosList m_lstCF{10};
    CBlockInfo m_blockInfo;
    // Undefined until a caller copies a block in; zeroed here so that a
    // page never reads indeterminate bytes.
    tagmedConst m_medConst{};

private:
    static void Add(CPartPosList& list, const CString& name, int value, int fixed);
    static void FreeList(CPartPosList& list);
    void ReadPaperSize(BYTE code);
};

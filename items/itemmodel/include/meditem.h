// CMedItem: the base of every form item. It joins the attribute bundles to a
// CObject, keeps the item's place in the record tree (its parent record item,
// not owned), and defines the operations through which the form item manager
// and the designer treat all kinds alike. The implementations here are those
// of an item without text or figure; the kinds override them.
//
// In memory every position and size is in 1/720 inch; the form-definition
// records carry them doubled (1/1440 inch), repeat pitches and lengths as they
// are.
#pragma once

#include "itembase.h"
#include "medrecords.h"
#include "plat/cstring.h"
#include "plat/geometry.h"
#include "plat/object.h"
#include "plat/types.h"

class CDC;
class CPropertyData;
class CRepeatInfo;
class CStringList;
// The text-attribute record of the text kinds (declared with the text items).
struct medoutLetinf;

// Kind codes of form items (GetKind).
#define MEDKIND_NONE (-1)
#define MEDKIND_ANK 1
#define MEDKIND_NUM 2
#define MEDKIND_JPN 3
#define MEDKIND_MIX 4
#define MEDKIND_LTR 5
#define MEDKIND_DATE 6
#define MEDKIND_TIME 7
#define MEDKIND_MEDIA 8
#define MEDKIND_BAR 9
#define MEDKIND_OCRB 10
#define MEDKIND_REC 11
#define MEDKIND_SP26 12
#define MEDKIND_SP28 13
#define MEDKIND_SP29 14
#define MEDKIND_DUMMY 15
#define MEDKIND_GRP 16
#define MEDKIND_BARFIM 17
#define MEDKIND_CBUTTON 20
#define MEDKIND_RADIO 21
#define MEDKIND_CHECK 22
#define MEDKIND_MIXED 23
#define MEDKIND_NUMED 24
#define MEDKIND_ATTACHED 25

// Lock bits.
#define MEDLOCK_USER 0x01

class CMedItem : public CObject, public CItemBase, public CItemRecord, public CItemSave, public CItemIF {
public:
    CMedItem();
    ~CMedItem() override;
    CMedItem(const CMedItem&) = default;
    CMedItem& operator=(const CMedItem&) = default;

    // --- kind queries ----------------------------------------------------------------------
    virtual int IsText() { return 0; }
    virtual int IsTextBox() { return 0; }
    virtual int IsLtr() { return 0; }
    virtual int IsRect() { return 0; }
    virtual int IsSpecial() { return 0; }
    virtual int GetKind() { return MEDKIND_NONE; }
    virtual int GetKindEx() { return MEDKIND_NONE; }
    // The parent's answer; 0 at the top level.
    virtual int IsRootBody();
    virtual int IsShare24() { return 0; }

    // --- form-definition records --------------------------------------------------------------
    virtual void GetContent(tagEdInAttr& record);
    virtual void GetContent(medIdEx& record);
    virtual void GetContent(medId& record);
    virtual void GetContent(medRecTbl& record);
    virtual void GetContent(tagmedBasic& record);
    virtual void GetContent(medoutLetinf& record);
    // Places the item on the rectangle of two dragged corners; 0 (and the
    // item unchanged) when the rectangle has no width or no height.
    virtual int SetItem(CDC* dc, CPoint a, CPoint b);
    virtual void SetContent(tagEdInAttr* record);
    virtual void SetContent(medRecTbl* record);
    virtual void SetResizeRect(CDC* dc, CRect& rect, int handle, CPoint offset);
    virtual void SetResizeRect2(CDC* dc, CRect& rect, CPoint offset);
    virtual void CopyItem(CMedItem* source, int mask);
    // The attribute bundles' own copies stay callable beside the item's.
    using CItemBase::CopyItem;
    using CItemIF::CopyItem;
    using CItemRecord::CopyItem;
    // 0 for a null record, else 1; direction 0 writes the record from the item.
    virtual int ConvertCB(tagMEDITMCBDATA* record, int direction);
    virtual void Draw(CDC* dc, CPoint offset, DWORD mode, int, int);
    virtual int StandUpCheck(int, CRect& rect);
    // Edits the item through the item property sheet; 1 when ended with OK.
    virtual int PropertyDlg(CPropertyData* data);
    virtual int PropertyDlg(CRect& rect, CStringList* names, int);
    virtual void Lock(BYTE bits) { m_lockMode |= bits; }
    virtual void Unlock(BYTE bits) { m_lockMode &= static_cast<BYTE>(~bits); }
    virtual BYTE GetLockMode() { return m_lockMode; }

    void SetDefault() override;
    void GetContent(tagmedfix12& record);

    // --- geometry ------------------------------------------------------------------------------
    CRect GetItmRect() const;
    // Left and top edges inside, right and bottom outside; no tolerance.
    int HitTest(CPoint& point, CPoint offset);
    int HitTest(CRect& rect, CPoint offset);
    // Position of the n-th repetition (from 1) when the first lies at origin.
    CPoint GetRepPoint(int n, CPoint origin);
    // Adds the repetitions of every record above the item, innermost first.
    void GetParentRepInfo(CRepeatInfo& info);

    // --- state ----------------------------------------------------------------------------------
    int IsDefItem();
    void SetGrpCRSS(WORD code, WORD number);
    WORD GetGrpcrssID() const { return m_grpcrssID; }
    WORD GetGrpcrssNum() const { return m_grpcrssNum; }
    void SetDummy(int flag) { m_dummy = flag; }
    int IsDummy() const { return m_dummy; }
    void SetAllItemCnt(WORD count) { m_allItemCnt = count; }
    WORD GetAllItemCnt() const { return m_allItemCnt; }
    void SetParent(CMedItem* parent) { m_parent = parent; }
    CMedItem* GetParent() const { return m_parent; }
    void SetMedColorFlg(int flag) { m_medColorFlg = flag; }
    int GetMedColorFlg() const { return m_medColorFlg; }
    void SetMedDrawColor(COLORREF color) { m_medDrawColor = color; }
    COLORREF GetMedDrawColor() const { return m_medDrawColor; }

protected:
    // Copies the three bundles from the item into the data (and back).
    void PutBundles(CPropertyData* data);
    void TakeBundles(CPropertyData* data);

private:
    int m_dummy;
    WORD m_allItemCnt;
    CMedItem* m_parent;
    WORD m_grpcrssID;
    WORD m_grpcrssNum;
    int m_medColorFlg;
    COLORREF m_medDrawColor;
    BYTE m_lockMode;
};

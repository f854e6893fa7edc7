// Attributes of input fields: CItemED for entry fields (free text entry or
// choice list), CItemRC for radio and check items, and CItmRadioList, one
// radio item of a radio group as the property data's radio list holds it.
#pragma once

#include "medrecords.h"
#include "plat/collections.h"
#include "plat/cstring.h"
#include "plat/geometry.h"
#include "plat/types.h"

class CPropertyData;

// Entry input kinds.
#define EDINPUT_TEXT 0
#define EDINPUT_SELECT 1

class CItemED {
public:
    CItemED();
    CItemED(const CItemED& other);
    CItemED& operator=(const CItemED& other);
    virtual ~CItemED() = default;

    // Numbers and flags to their defaults; the texts stay.
    virtual void SetDefault();
    // Copies every field but the choice strings; the mask is not used.
    virtual void CopyItem(CItemED* source, int mask);
    // 0 for a null record, else 1; direction 0 writes the record.
    virtual int ConvertCB(tagMEDITMCBDATA* record, int direction);

    void SetInputKind(BYTE v) { m_inputKind = v; }
    BYTE GetInputKind() const { return m_inputKind; }
    void SetInitText(CString v) { m_initText = v; }
    CString GetInitText() const { return m_initText; }
    void SetReadOnly(int v) { m_readOnly = v; }
    int GetReadOnly() const { return m_readOnly; }
    void SetPassword(int v) { m_password = v; }
    int GetPassword() const { return m_password; }
    void SetSelectList(CString v) { m_selectList = v; }
    CString GetSelectList() const { return m_selectList; }
    void SetInitSelect(unsigned v) { m_initSelect = v; }
    unsigned GetInitSelect() const { return m_initSelect; }
    void SetMaxChk(int v) { m_maxChk = v; }
    int GetMaxChk() const { return m_maxChk; }
    void SetInputChk(int v) { m_inputChk = v; }
    int GetInputChk() const { return m_inputChk; }
    void SetMinChk(int v) { m_minChk = v; }
    int GetMinChk() const { return m_minChk; }
    void SetMinNumber(unsigned v) { m_minNumber = v; }
    unsigned GetMinNumber() const { return m_minNumber; }
    // The bundle's own choice strings (not copied, not carried by records).
    CStringList& GetSelectStrings() { return m_selectStrings; }

    // Adds the entry attributes to a record the item base has prepared.
    void GetContentED(tagEdInAttr& record);
    // Reads them back; flags are only ever set here, never cleared.
    void SetContentED(tagEdInAttr* record);
    // The initial value written into the form definition.
    CString GetSaveInit();
    // Stores the initial value read from the form definition.
    void SetLoadInit(CString text);
    // Writes the select list as a text record into 'capacity' zeroed bytes;
    // returns the record size, 0 when it does not fit.
    int GetContentCap2(tagEdCaption* record, size_t capacity);

    void SetItemEDData(CPropertyData* data);
    void SetPropertyData(CPropertyData* data);

private:
    void CopyFields(const CItemED& other);

    BYTE m_inputKind;
    CString m_initText;
    int m_readOnly;
    int m_password;
    CString m_selectList;
    CStringList m_selectStrings{10};
    unsigned m_initSelect;
    int m_maxChk;
    int m_inputChk;
    int m_minChk;
    unsigned m_minNumber;
};

class CItemRC {
public:
    CItemRC();
    CItemRC(const CItemRC&) = default;
    CItemRC& operator=(const CItemRC&) = default;
    virtual ~CItemRC() = default;

    // Clears the initial selection flag only.
    virtual void SetDefault();
    virtual void CopyItem(CItemRC* source, int mask);
    virtual int ConvertCB(tagMEDITMCBDATA* record, int direction);

    void SetInitSelectFlag(int v) { m_initSelectFlag = v; }
    int GetInitSelectFlag() const { return m_initSelectFlag; }
    void SetSelectInfo(CString v) { m_selectInfo = v; }
    CString GetSelectInfo() const { return m_selectInfo; }
    void SetNoSelectInfo(CString v) { m_noSelectInfo = v; }
    CString GetNoSelectInfo() const { return m_noSelectInfo; }
    void SetCaption(CString v) { m_caption = v; }
    CString GetCaption() const { return m_caption; }
    CString GetDspStr() const { return m_caption; }
    // The field width the item's data needs: the longer of the two values.
    int GetCompareSelectInfo() const;

    void SetItemRCData(CPropertyData* data);
    void SetPropertyData(CPropertyData* data);

    // Text records of the caption, the select info and the no-select info,
    // written into 'capacity' zeroed bytes; each returns the record size,
    // 0 when it does not fit.
    int GetContentCap(tagEdCaption* record, size_t capacity);
    int GetContentSInfo(tagNoticeInf* record, size_t capacity);
    int GetContentNSInfo(tagNoticeInf* record, size_t capacity);

private:
    int m_initSelectFlag;
    CString m_selectInfo;
    CString m_noSelectInfo;
    CString m_caption;
};

class CItmRadioList {
public:
    CItmRadioList() = default;

    void SetItemName(CString v) { m_itemName = v; }
    CString GetItemName() const { return m_itemName; }
    void SetRadioGroup(CString v) { m_radioGroup = v; }
    CString GetRadioGroup() const { return m_radioGroup; }
    void SetSelectInfo(CString v) { m_selectInfo = v; }
    CString GetSelectInfo() const { return m_selectInfo; }
    void SetNoSelectInfo(CString v) { m_noSelectInfo = v; }
    CString GetNoSelectInfo() const { return m_noSelectInfo; }
    void SetInitSelectFlag(int v) { m_initSelectFlag = v; }
    int GetInitSelectFlag() const { return m_initSelectFlag; }
    void SetItmPos(CPoint& v) { m_pos = v; }
    CPoint GetItmPos() const { return m_pos; }
    void SetItmFrame(CSize& v) { m_frame = v; }
    CSize GetItmFrame() const { return m_frame; }
    void SetRdoInputChk(int v) { m_rdoInputChk = v; }
    int GetRdoInputChk() const { return m_rdoInputChk; }
    void SetMsgItemName(CString v) { m_msgItemName = v; }
    CString GetMsgItemName() const { return m_msgItemName; }
    CMapStringToString* GetCustomMsgMap() { return &m_customMsgMap; }
    // Copies the given map into the embedded one (nothing for none).
    void SetCustomMsgMap(CMapStringToString* map);
    void SetFlag(int v) { m_flag = v; }
    int GetFlag() const { return m_flag; }
    void SetSelectFlag(int v) { m_selectFlag = v; }
    int GetSelectFlag() const { return m_selectFlag; }
    void SetLockMode(BYTE v) { m_lockMode = v; }
    BYTE GetLockMode() const { return m_lockMode; }

private:
    CString m_itemName;
    CString m_radioGroup;
    CString m_selectInfo;
    CString m_noSelectInfo;
    int m_initSelectFlag = 0;
    CPoint m_pos;
    CSize m_frame;
    int m_rdoInputChk = 0;
    CString m_msgItemName;
    CMapStringToString m_customMsgMap;
    int m_flag = 0;
    int m_selectFlag = 0;
    BYTE m_lockMode = 0;
};

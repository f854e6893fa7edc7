// CPropertyData: the transfer object between form items and the item
// property sheet. It carries every attribute any kind of form item can have,
// plus what the sheet needs to check and present them: the kind, the display
// unit, the names in use, the edit area, the colour tables, the default names
// of new items and the item's repetition context.
//
// For several items at once the sheet edits one object whose change-marking
// setters remember which properties the user changed; DataMix then applies
// only those changes to each item's own object.
//
// Lists, maps, colour tables and the radio list are borrowed: the object frees
// only its own strings, its calculation-item list and its layout checker.
#pragma once

#include "itembase.h"
#include "itemed.h"
#include "laycheck.h"
#include "plat/collections.h"
#include "plat/cstring.h"
#include "plat/geometry.h"
#include "plat/types.h"

// Modes of the property sheet.
#define PROPMODE_ONE 1
// The modes are consecutive numbers, not bits: PROPMODE_ONE | PROPMODE_MULTI gives 3, which is
// PROPMODE_INIT. They cannot be combined in one value.
#define PROPMODE_MULTI 2
#define PROPMODE_INIT 3

// The five bases are separate subobjects, so a pointer to this object may change its address when
// it is converted to CItemFont* or CItemIF*. Let the compiler do that conversion; a trip through
// void* must come back as the same type that went in.
class CPropertyData : public CItemBase,
                      public CItemFont,
                      public CItemRecord,
                      public CItemFormat,
                      public CItemIF {
public:
    // Change flags, one per marking setter.
    enum ChangeFlag {
        // The enumerators are indexes into m_chg, counted from 0 for this one up to 20 for
        // CHG_EDITSTYLE. Their order carries no priority, but two properties must not share a
        // value, or a change to one would also be reported for the other.
        CHG_FONTISSPACE,
        CHG_CHARSPACE,
        CHG_FONTISSPACE2,
        CHG_CHARSPACE2,
        CHG_UNDERLINE,
        CHG_BOLD,
        CHG_ITALIC,
        // The horizontal scale has two flags, this one and CHG_XSCAL, and they are separate slots
        // (7 and 13). Testing one tells nothing about the other.
        CHG_XSCAL_PLAIN,
        CHG_YSCAL,
        CHG_ALIGNMENT,
        CHG_FONTSIZE,
        CHG_FONTNAME,
        CHG_FONTNAME2,
        CHG_XSCAL,
        CHG_ITEMCOLOR,
        CHG_ERASELINE,
        CHG_VIEWFLAG,
        CHG_PRINTFLAG,
        CHG_BACKCOLORFLAG,
        CHG_BACKCOLOR,
        CHG_EDITSTYLE,
        // Has to stay last: its value, 21, is the length of m_chg. A new flag goes in above it,
        // and the array then grows by itself.
        CHG_COUNT
    };

    CPropertyData();
    ~CPropertyData() override;
    // A member-wise copy would share the borrowed lists and tables and also take over the change
    // flags, so copying is ruled out. Pass the object by pointer or reference, and use DataMix to
    // carry changes to another object.
    CPropertyData(const CPropertyData&) = delete;
    CPropertyData& operator=(const CPropertyData&) = delete;

    // --- marking setters of the CItemBase chain ---------------------------------------
    virtual void SetItemColor(int color);
    // These setters are virtual but not marked override, so the compiler does not check them
    // against a base. If a parameter type is changed here alone, the function becomes a new one,
    // and calls through a base pointer no longer reach it.
    virtual void SetViewFlag(int flag);
    virtual void SetPrintFlag(int flag);
    virtual void SetBackColorFlag(int flag);
    virtual void SetBackColor(BYTE color);
    virtual void SetEditStyle(BYTE style);

    // --- marking setters of the CItemFont part -------------------------------------------
    // With the text box flag 0 the frame's height follows the size.
    void SetFontSize(unsigned short size) override;
    // The override makes a call through a CItemFont pointer or reference arrive here as well, so
    // code that knows only the font part still goes through this class's version.
    void SetFontName(CString name) override;
    void SetFontName2(CString name) override;
    void SetXScal(BYTE scale) override;
    void SetFontisspace(int v);
    void SetCharSpace(unsigned short v);
    void SetFontisspace2(int v);
    void SetCharSpace2(unsigned short v);
    void SetFontUnderline(int v);
    void SetFontBold(int v);
    void SetFontItalic(int v);
    void SetFontEraseline(int v);
    // Not the same function as SetXScal above: the names differ only in the case of one letter.
    // That one overrides a CItemFont function, this one does not, so check the spelling when
    // adding a call.
    void SetXscal(BYTE v);
    void SetYscal(BYTE v);
    void SetAlignment(BYTE v);

    // The flag is used as an index without a range check, so it must be below CHG_COUNT. The
    // answer is 0 or 1, however many times the property was set.
    int IsChanged(ChangeFlag flag) const { return m_chg[flag]; }
    // Loading values through the marking setters can raise flags just as a user's edit does. Clear
    // them after loading and before editing starts, or DataMix would take the loaded values for
    // changes.
    void FlgClear();

    // --- setters that compare at the display precision ------------------------------------
    // A coordinate replaces the stored one only when the two show differently
    // in the sheet's unit.
    void SetItmPos(CPoint& pos);
    // The parameter is a non-const reference, so standard C++ needs a named CSize here; a
    // temporary does not bind to it.
    void SetItmFrame(CSize& frame);
    void SetRepw(WORD v);
    void SetReph(WORD v);
    // The matching getter stands further down, among the kinds' own values, because only this
    // setter compares before it stores.
    void SetBodyStart(WORD v);
    void SetUpMargin(unsigned v);
    void SetDownMargin(unsigned v);
    void SetLeftMargin(unsigned v);
    void SetRightMargin(unsigned v);
    // The point's y is the text bottom; the font size is taken off it (the
    // caller's point changes) when it moves the stored top.
    void SetBaseBottomItmPos(CPoint& point);

    // --- checks --------------------------------------------------------------------------------
    void SetCheckInfo(CRepeatInfo* info, unsigned short count);
    int CheckItemCnt(int count);
    int CheckArea(CDC* dc);
    int CheckRectItem();

    // Applies the changes recorded here to 'target' through its own setters.
    void DataMix(CPropertyData* target);

    // --- context of the sheet ---------------------------------------------------------------
    void SetQov25(int v) { m_qov25 = v; }
    // The accessors from here on only store or return their member. They raise no change flag and
    // compare nothing, so DataMix cannot learn from the flags that one of these values was
    // altered.
    int GetQov25() const { return m_qov25; }
    void SetMode(int v) { m_mode = v; }
    int GetMode() const { return m_mode; }
    void SetFormatType(int v) { m_formatType = v; }
    int GetFormatType() const { return m_formatType; }
    void SetDenType(int v) { m_denType = v; }
    int GetDenType() const { return m_denType; }
    void SetOkPrintGrp(int v) { m_okPrintGrp = v; }
    int GetOkPrintGrp() const { return m_okPrintGrp; }
    void SetOkBreak(int v) { m_okBreak = v; }
    int GetOkBreak() const { return m_okBreak; }
    void SetOkRepRec(int v) { m_okRepRec = v; }
    int GetOkRepRec() const { return m_okRepRec; }
    void SetOkAddData(int v) { m_okAddData = v; }
    int GetOkAddData() const { return m_okAddData; }
    void SetOkDelAddData(int v) { m_okDelAddData = v; }
    int GetOkDelAddData() const { return m_okDelAddData; }
    void SetAddProperty(int v) { m_addProperty = v; }
    int GetAddProperty() const { return m_addProperty; }
    void SetItemBaseBottom(int v) { m_itemBaseBottom = v; }
    int GetItemBaseBottom() const { return m_itemBaseBottom; }
    void SetRecCnt(WORD v) { m_recCnt = v; }
    WORD GetRecCnt() const { return m_recCnt; }
    // Items of the form outside this item and its repetitions.
    WORD GetOtherItemCnt() const { return m_otherItems; }
    // Set the kind before calling SetBc or GetBc, since it decides which of two members they use.
    // Changing it later moves nothing from one member to the other.
    void SetKind(int v) { m_kind = v; }
    int GetKind() const { return m_kind; }
    // Set the unit before using the comparing setters: they judge by the unit in force at the time
    // of the call. A later change does not go back over coordinates already stored.
    void SetUnit(int v) { m_unit = v; }
    int GetUnit() const { return m_unit; }
    // Only the pointer is kept, so the list must outlive its use through this object, and
    // replacing it does not free the old one. Until it is set, the getter returns null.
    void SetNameList(CStringList* v) { m_nameList = v; }
    CStringList* GetNameList() const { return m_nameList; }
    // The rectangle is copied. If the caller's edit area changes afterwards, it has to be set
    // again.
    void SetEditRect(CRect v) { m_editRect = v; }
    CRect GetEditRect() const { return m_editRect; }
    void SetGrpNameList(CStringList* v) { m_grpNameList = v; }
    CStringList* GetGrpNameList() const { return m_grpNameList; }
    void SetGrpName(CString v) { m_grpName = v; }
    CString GetGrpName() const { return m_grpName; }
    void SetDefName(CString v) { m_defName = v; }
    CString GetDefName() const { return m_defName; }
    void SetRadioGroupNameList(CStringList* v) { m_radioGroupNameList = v; }
    CStringList* GetRadioGroupNameList() const { return m_radioGroupNameList; }
    void SetReserveTag(CStringList* v) { m_reserveTag = v; }
    CStringList* GetReserveTag() const { return m_reserveTag; }
    void SetDRootName(CString v) { m_dRootName = v; }
    CString GetDRootName() const { return m_dRootName; }
    void SetChkULine(int v) { m_chkULine = v; }
    // Returns the stored number as it is, not reduced to 0 or 1: after SetChkULine(2) the answer
    // is 2. Test it for non-zero rather than comparing it with 1. The other Is... getters for int
    // members behave the same way.
    int IsChkULine() const { return m_chkULine; }
    void SetOpNameList(CStringList* v) { m_opNameList = v; }
    CStringList* GetOpNameList() const { return m_opNameList; }
    void SetLeftOpNameList(CStringList* v) { m_leftOpNameList = v; }
    CStringList* GetLeftOpNameList() const { return m_leftOpNameList; }
    void SetOpNumMap(CMapStringToString* v) { m_opNumMap = v; }
    // Hands out the caller's own map, not a copy, so entries added or removed through this pointer
    // change it for everyone who holds it.
    CMapStringToString* GetOpNumMap() const { return m_opNumMap; }
    void SetOpCmdMap(CMapStringToString* v) { m_opCmdMap = v; }
    CMapStringToString* GetOpCmdMap() const { return m_opCmdMap; }
    void SetPrintGrp(int v) { m_printGrp = v; }
    int IsPrintGrp() const { return m_printGrp; }
    void SetPrintGrpStr(CString v) { m_printGrpStr = v; }
    CString GetPrintGrpStr() const { return m_printGrpStr; }
    void SetAutoUnderLine(int v) { m_autoUnderLine = v; }
    int IsAutoUnderLine() const { return m_autoUnderLine; }
    void SetMaxColor(int v) { m_maxColor = v; }
    int GetMaxColor() const { return m_maxColor; }
    // The pointer carries no length, and setting it does not touch m_maxColor. Give both values
    // together, and check an index before reading the table, because no accessor here does.
    void SetColortbl(COLORREF* v) { m_colortbl = v; }
    COLORREF* GetColortbl() const { return m_colortbl; }

    // --- text box -------------------------------------------------------------------------------
    void SetTextBox(int v) { m_textBox = v; }
    // Choose the text box flag before setting the font size, because that setter goes by the flag.
    // Turning the flag on afterwards only stores it and does not bring back an earlier frame
    // height.
    int IsTextBox() const { return m_textBox; }
    void SetLineHeight(unsigned v) { m_lineHeight = v; }
    unsigned GetLineHeight() const { return m_lineHeight; }
    // The margins have only their getters here. Their setters are in the display-precision group
    // above, while the line height is stored exactly as given.
    unsigned GetUpMargin() const { return m_upMargin; }
    unsigned GetDownMargin() const { return m_downMargin; }
    unsigned GetLeftMargin() const { return m_leftMargin; }
    unsigned GetRightMargin() const { return m_rightMargin; }
    void SetRevBaseline(int v) { m_revBaseline = v; }
    int IsRevBaseline() const { return m_revBaseline; }
    void SetWordWrap(int v) { m_wordWrap = v; }
    int IsWordWrap() const { return m_wordWrap; }
    void SetMaxBackColor(int v) { m_maxBackColor = v; }
    int GetMaxBackColor() const { return m_maxBackColor; }
    void SetBackColortbl(COLORREF* v) { m_backColortbl = v; }
    COLORREF* GetBackColortbl() const { return m_backColortbl; }

    // --- kinds' own values ----------------------------------------------------------------------
    void SetOcrb(BYTE v) { m_ocrb = v; }
    // The BYTE setters in this group do no range check. A larger int is cut to its low eight bits
    // on the way in, so 256 arrives as 0 and 257 as 1.
    BYTE GetOcrb() const { return m_ocrb; }
    void SetAddByte(int v) { m_addByte = v; }
    int GetAddByte() const { return m_addByte; }
    void SetVsctrl(BYTE v) { m_vsctrl = v; }
    BYTE GetVsctrl() const { return m_vsctrl; }
    void SetInitFileName(CString v) { m_initFileName = v; }
    CString GetInitFileName() const { return m_initFileName; }
    // The FIM barcode kind for kind 17, the barcode kind otherwise.
    void SetBc(BYTE v);
    // Follows the same choice as SetBc. If a value was set under kind 17 and the kind is then
    // changed, this returns m_bc, which is still 0 unless it was set separately.
    BYTE GetBc() const;
    // Writes m_bcFim whatever the kind is, so both barcode values can be filled in one object
    // without switching the kind in between.
    void SetBcFim(BYTE v) { m_bcFim = v; }
    BYTE GetBcFim() const { return m_bcFim; }
    void SetBcinf(BYTE v) { m_bcinf = v; }
    BYTE GetBcinf() const { return m_bcinf; }
    void SetBcdir(BYTE v) { m_bcdir = v; }
    BYTE GetBcdir() const { return m_bcdir; }
    void SetAddName(CString v) { m_addName = v; }
    CString GetAddName() const { return m_addName; }
    void SetAddRecType(BYTE v) { m_addRecType = v; }
    BYTE GetAddRecType() const { return m_addRecType; }
    void SetAddLen(short v) { m_addLen = v; }
    // The length is a signed short, so it holds at most 32767. A longer count has to be caught
    // before the call.
    short GetAddLen() const { return m_addLen; }
    void SetInitBcData(CString v) { m_initBcData = v; }
    CString GetInitBcData() const { return m_initBcData; }
    void SetQRErrRevRat(BYTE v) { m_qrErrRevRat = v; }
    BYTE GetQRErrRevRat() const { return m_qrErrRevRat; }
    void SetQRDivision(BYTE v) { m_qrDivision = v; }
    BYTE GetQRDivision() const { return m_qrDivision; }
    void SetQRDirection(BYTE v) { m_qrDirection = v; }
    BYTE GetQRDirection() const { return m_qrDirection; }
    void SetSpAction(int v) { m_spAction = v; }
    int GetSpAction() const { return m_spAction; }
    void SetZipinf(BYTE v) { m_zipinf = v; }
    BYTE GetZipinf() const { return m_zipinf; }
    void SetUsage(BYTE v) { m_usage = v; }
    BYTE GetUsage() const { return m_usage; }
    void SetZippos(short v) { m_zippos = v; }
    short GetZippos() const { return m_zippos; }
    void SetReverse(int v) { m_reverse = v; }
    int GetReverse() const { return m_reverse; }
    void SetAddon(int v) { m_addon = v; }
    int IsAddon() const { return m_addon; }
    void SetDecimal(BYTE v) { m_decimal = v; }
    BYTE GetDecimal() const { return m_decimal; }
    WORD GetBodyStart() const { return m_bodyStart; }

    // --- default names of new items -------------------------------------------------------------
    enum DefaultName {
        // The enumerators index m_names, from 0 here to 19 for NAME_ATTACHED. A new one must go
        // before NAME_COUNT, which sizes the array.
        NAME_STATIC,
        NAME_NUM,
        NAME_ANK,
        NAME_OCRB,
        NAME_JAP,
        NAME_MIX,
        NAME_BAR,
        NAME_BUILT,
        NAME_DATE,
        NAME_TIME,
        NAME_FILLER,
        NAME_GRP,
        NAME_SPC,
        NAME_PAT,
        NAME_SGP,
        NAME_RADIO,
        NAME_CHECK,
        NAME_CMD,
        NAME_RGRP,
        NAME_ATTACHED,
        NAME_COUNT
    };
    // The index is not checked, so NAME_COUNT itself must not be passed: it is one past the last
    // slot.
    void SetDefaultName(DefaultName which, CString v) { m_names[which] = v; }
    CString GetDefaultName(DefaultName which) const { return m_names[which]; }
// Generates a named pair of accessors over the same array that SetDefaultName uses. For example,
// QIV_PD_NAME(Ocrb, NAME_OCRB) yields SetNameOcrb and GetNameOcrb, both working on m_names[3], so
// a name set either way is seen both ways.
#define QIV_PD_NAME(Fn, Id)                          \
    void SetName##Fn(CString v) { m_names[Id] = v; } \
    CString GetName##Fn() const { return m_names[Id]; }
    // Each line states its slot, so the order of these lines need not follow the enum. An
    // enumerator without a line here can still be reached through SetDefaultName and
    // GetDefaultName.
    QIV_PD_NAME(Static, NAME_STATIC)
    QIV_PD_NAME(Num, NAME_NUM)
    QIV_PD_NAME(Ank, NAME_ANK)
    QIV_PD_NAME(Ocrb, NAME_OCRB)
    QIV_PD_NAME(Jap, NAME_JAP)
    QIV_PD_NAME(Mix, NAME_MIX)
    QIV_PD_NAME(Bar, NAME_BAR)
    QIV_PD_NAME(Built, NAME_BUILT)
    QIV_PD_NAME(Date, NAME_DATE)
    QIV_PD_NAME(Time, NAME_TIME)
    QIV_PD_NAME(Filler, NAME_FILLER)
    QIV_PD_NAME(Grp, NAME_GRP)
    QIV_PD_NAME(Spc, NAME_SPC)
    QIV_PD_NAME(Pat, NAME_PAT)
    QIV_PD_NAME(Sgp, NAME_SGP)
    QIV_PD_NAME(Radio, NAME_RADIO)
    QIV_PD_NAME(Check, NAME_CHECK)
    QIV_PD_NAME(Cmd, NAME_CMD)
    QIV_PD_NAME(Rgrp, NAME_RGRP)
    QIV_PD_NAME(Attached, NAME_ATTACHED)
#undef QIV_PD_NAME

    // --- hyperlink and entry fields ---------------------------------------------------------------
    void SetHyperLinkFlag(int v) { m_hyperLink = v; }
    int GetHyperLinkFlag() const { return m_hyperLink; }
    // Independent of the hyperlink flag: turning the flag off leaves the text in place, so a
    // reader has to look at the flag as well as the text.
    void SetUrl(CString v) { m_url = v; }
    CString GetUrl() const { return m_url; }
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
    // The switch and its number are stored apart. SetMinChk(0) keeps m_minNumber, and setting a
    // number does not turn the check on.
    void SetMinChk(int v) { m_minChk = v; }
    int GetMinChk() const { return m_minChk; }
    void SetMinNumber(unsigned v) { m_minNumber = v; }
    unsigned GetMinNumber() const { return m_minNumber; }
    void SetEDType(BYTE v) { m_edType = v; }
    BYTE GetEDType() const { return m_edType; }
    void SetOperationSelect(int v) { m_operationSelect = v; }
    int GetOperationSelect() const { return m_operationSelect; }
    void SetOperationData(CString v) { m_operationData = v; }
    CString GetOperationData() const { return m_operationData; }
    void SetUpLimChk(int v) { m_upLimChk = v; }
    int GetUpLimChk() const { return m_upLimChk; }
    // The limit is kept as text and not converted, so "0.10" comes back with its last zero, and an
    // empty limit stays different from "0". Whoever compares with it has to convert it first.
    void SetUpLimNumber(CString v) { m_upLimNumber = v; }
    CString GetUpLimNumber() const { return m_upLimNumber; }
    void SetLowLimChk(int v) { m_lowLimChk = v; }
    int GetLowLimChk() const { return m_lowLimChk; }
    void SetLowLimNumber(CString v) { m_lowLimNumber = v; }
    CString GetLowLimNumber() const { return m_lowLimNumber; }
    void SetIneffecChk(int v) { m_ineffecChk = v; }
    int GetIneffecChk() const { return m_ineffecChk; }
    void SetIneffcList(CString v) { m_ineffcList = v; }
    CString GetIneffcList() const { return m_ineffcList; }

    // --- radio, check and button items -----------------------------------------------------------
    void SetRCaption(CString v) { m_rCaption = v; }
    // Radio and check items have separate caption and selection texts, so one object can hold both
    // sets at once and setting one leaves the other alone.
    CString GetRCaption() const { return m_rCaption; }
    void SetCCaption(CString v) { m_cCaption = v; }
    CString GetCCaption() const { return m_cCaption; }
    void SetInitSelectFlag(int v) { m_initSelectFlag = v; }
    int GetInitSelectFlag() const { return m_initSelectFlag; }
    void SetRSelectInfo(CString v) { m_rSelectInfo = v; }
    CString GetRSelectInfo() const { return m_rSelectInfo; }
    void SetCSelectInfo(CString v) { m_cSelectInfo = v; }
    CString GetCSelectInfo() const { return m_cSelectInfo; }
    void SetNoSelectInfo(CString v) { m_noSelectInfo = v; }
    CString GetNoSelectInfo() const { return m_noSelectInfo; }
    void SetRadioGroup(CString v) { m_radioGroup = v; }
    CString GetRadioGroup() const { return m_radioGroup; }
    // Replaces the pointer only; neither the previous list nor the CItmRadioList objects it points
    // to are released here.
    void SetRdoItemList(CTypedPtrList<CPtrList, CItmRadioList*>* v) { m_rdoItemList = v; }
    CTypedPtrList<CPtrList, CItmRadioList*>* GetRdoItemList() const { return m_rdoItemList; }
    void SetRdoInputChk(int v) { m_rdoInputChk = v; }
    int GetRdoInputChk() const { return m_rdoInputChk; }
    void SetCmdKind(BYTE v) { m_cmdKind = v; }
    BYTE GetCmdKind() const { return m_cmdKind; }
    // Not linked to SetDefBtn further down: m_defaultBtn and m_defBtn are two members, and setting
    // one does not change the other.
    void SetDefaultBtn(int v) { m_defaultBtn = v; }
    int GetDefaultBtn() const { return m_defaultBtn; }
    void SetMessageFlag(int v) { m_messageFlag = v; }
    int GetMessageFlag() const { return m_messageFlag; }
    void SetMessageData(CString v) { m_messageData = v; }
    CString GetMessageData() const { return m_messageData; }
    void SetItemLiteral(CString v) { m_itemLiteral = v; }
    CString GetItemLiteral() const { return m_itemLiteral; }
    void SetSendUrl(CString v) { m_sendUrl = v; }
    CString GetSendUrl() const { return m_sendUrl; }
    // Replaces the own list by the strings of 'list'; an empty string in it
    // empties the own list and ends the copy.
    void SetCalcItem(CStringList* list);
    // Returns the address of the object's own list, so it is never null and edits take effect at
    // once. The caller must not delete it or use it after this object is gone.
    CStringList* GetCalcItem() { return &m_calcItem; }
    void SetBCaption(CString v) { m_bCaption = v; }
    CString GetBCaption() const { return m_bCaption; }
    void SetDefBtn(int v) { m_defBtn = v; }
    int GetDefBtn() const { return m_defBtn; }
    void SetDefBtnName(CString v) { m_defBtnName = v; }
    CString GetDefBtnName() const { return m_defBtnName; }

    // The layout checker (for callers that set more of it than CheckArea does).
    CStrLayChk* GetLayChk() { return &m_layChk; }

private:
    // Can only raise a flag. Setting a property back to its former value therefore does not lower
    // it again.
    void Mark(ChangeFlag flag) { m_chg[flag] = 1; }
    // The value to store: 'value' when it shows differently from 'old' in the unit.
    int Compared(int value, int old) const;
    void ApplyFonts(CPropertyData* target);

    int m_qov25 = 0;
    // An object that was never given a mode counts as being for one item, so sheets for several
    // items or for initial values must set it explicitly.
    int m_mode = PROPMODE_ONE;
    int m_formatType = 0;
    int m_denType = 1;
    int m_okPrintGrp = 0;
    int m_okBreak = 0;
    // This flag and the next two start at 1 and stay on unless a caller sets them to 0, whereas
    // m_okPrintGrp and m_okBreak start at 0 and have to be turned on.
    int m_okRepRec = 1;
    int m_okAddData = 1;
    int m_okDelAddData = 1;
    int m_addProperty = 0;
    int m_itemBaseBottom = 0;
    // Has a getter but no plain setter, so it changes only from within the class. Until then it
    // reads 0.
    WORD m_otherItems = 0;
    WORD m_recCnt = 0;
    // Held by value, so the pointer from GetLayChk stays valid exactly as long as this object, and
    // settings made through it remain for later checks.
    CStrLayChk m_layChk;
    int m_kind = 0;
    int m_unit = 0;
    CStringList* m_nameList = nullptr;
    // Has no initial value of its own here, so set the edit area before anything relies on it.
    CRect m_editRect;
    CStringList* m_grpNameList = nullptr;
    CString m_grpName;
    CString m_defName;
    CStringList* m_radioGroupNameList = nullptr;
    CStringList* m_reserveTag = nullptr;
    CString m_dRootName;
    int m_chkULine = 0;
    CStringList* m_opNameList = nullptr;
    CStringList* m_leftOpNameList = nullptr;
    CMapStringToString* m_opNumMap = nullptr;
    CMapStringToString* m_opCmdMap = nullptr;
    int m_printGrp = 0;
    CString m_printGrpStr;
    int m_autoUnderLine = 1;
    int m_maxColor = 0;
    COLORREF* m_colortbl = nullptr;
    int m_textBox = 0;
    unsigned m_lineHeight = 0;
    unsigned m_upMargin = 0;
    unsigned m_downMargin = 0;
    unsigned m_leftMargin = 0;
    unsigned m_rightMargin = 0;
    int m_revBaseline = 0;
    int m_wordWrap = 0;
    int m_maxBackColor = 0;
    COLORREF* m_backColortbl = nullptr;
    BYTE m_ocrb = 0;
    int m_addByte = 0;
    BYTE m_vsctrl = 0;
    CString m_initFileName;
    // Separate from m_bcFim so that the values for kind 17 and for other barcode kinds do not
    // overwrite each other.
    BYTE m_bc = 0;
    BYTE m_bcFim = 0;
    BYTE m_bcinf = 0;
    BYTE m_bcdir = 0;
    CString m_addName;
    BYTE m_addRecType = 0;
    short m_addLen = 0;
    CString m_initBcData;
    // This value and the division start at 1, the direction at 0, so an item whose QR values were
    // never set reports 1, 1 and 0.
    BYTE m_qrErrRevRat = 1;
    BYTE m_qrDivision = 1;
    BYTE m_qrDirection = 0;
    int m_spAction = 0;
    BYTE m_zipinf = 0;
    BYTE m_usage = 0;
    short m_zippos = 0;
    int m_reverse = 1;
    int m_addon = 0;
    BYTE m_decimal = 0;
    WORD m_bodyStart = 0;
    CString m_names[NAME_COUNT];
    // The empty braces set all 21 flags to 0, so a new object begins with no property marked as
    // changed.
    int m_chg[CHG_COUNT] = {};
    int m_hyperLink = 0;
    CString m_url;
    BYTE m_inputKind = 0;
    CString m_initText;
    int m_readOnly = 0;
    int m_password = 0;
    CString m_selectList;
    // Starts at 1, not 0, so an object that was never given an initial selection reports 1.
    unsigned m_initSelect = 1;
    int m_maxChk = 0;
    int m_inputChk = 0;
    int m_minChk = 0;
    // Starts at 1 although m_minChk starts at 0, so the number alone does not mean that a minimum
    // is demanded.
    unsigned m_minNumber = 1;
    BYTE m_edType = 0;
    int m_operationSelect = 0;
    CString m_operationData;
    int m_upLimChk = 0;
    CString m_upLimNumber;
    int m_lowLimChk = 0;
    CString m_lowLimNumber;
    int m_ineffecChk = 0;
    CString m_ineffcList;
    CString m_rCaption;
    CString m_cCaption;
    int m_initSelectFlag = 0;
    CString m_rSelectInfo;
    CString m_cSelectInfo;
    CString m_noSelectInfo;
    CString m_radioGroup;
    CTypedPtrList<CPtrList, CItmRadioList*>* m_rdoItemList = nullptr;
    int m_rdoInputChk = 0;
    BYTE m_cmdKind = 0;
    int m_defaultBtn = 0;
    int m_messageFlag = 0;
    CString m_messageData;
    CString m_itemLiteral;
    CString m_sendUrl;
    // As in MFC, the 10 is the block size in which the list allocates its nodes, not a length or a
    // limit. The list starts empty and can grow beyond ten entries.
    CStringList m_calcItem{10};
    CString m_bCaption;
    int m_defBtn = 0;
    CString m_defBtnName;
};

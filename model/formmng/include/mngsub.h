// CMngSub: the document properties of one form that are neither layout nor
// print-script settings: names, comment, media folder, highlighting of entry
// fields, data and zoom options, the form-wide bar code settings, overlay
// printing, paper colour, reserved tags and the data root name.
//
// The form item manager holds one; the definition loaders and savers fill and
// read it, the designer's property sheet works on a class derived from it and
// its undo records keep copies made with CopyUndoMed. Accessors store and
// return their field unchanged: the parts that read an option decide what it
// means and which values it takes.
#pragma once

#include "plat/collections.h"
#include "plat/cstring.h"
#include "plat/object.h"
#include "plat/types.h"

class CMngSub : public CObject {
public:
    CMngSub();
    ~CMngSub() override = default;

    CString GetDefName() const { return m_defName; }
    void SetDefName(CString value) { m_defName = value; }
    CString GetTitle() const { return m_title; }
    void SetTitle(CString value) { m_title = value; }
    CString GetComment() const { return m_comment; }
    void SetComment(CString value) { m_comment = value; }
    CString GetMediaDir() const { return m_mediaDir; }
    void SetMediaDir(CString value) { m_mediaDir = value; }

    int GetAccent() const { return m_accent; }
    void SetAccent(int value) { m_accent = value; }
    unsigned char GetAccentFontColor() const { return m_accentFontColor; }
    void SetAccentFontColor(unsigned char value) { m_accentFontColor = value; }
    unsigned char GetAccentBackColor() const { return m_accentBackColor; }
    void SetAccentBackColor(unsigned char value) { m_accentBackColor = value; }
    int GetDataOpenSave() const { return m_dataOpenSave; }
    void SetDataOpenSave(int value) { m_dataOpenSave = value; }
    unsigned char GetTransData() const { return m_transData; }
    void SetTransData(unsigned char value) { m_transData = value; }
    int GetPopupZoom() const { return m_popupZoom; }
    void SetPopupZoom(int value) { m_popupZoom = value; }

    int GetBarChkBarcode() const { return m_barChkBarcode; }
    void SetBarChkBarcode(int value) { m_barChkBarcode = value; }
    int GetBarCharGap() const { return m_barCharGap; }
    void SetBarCharGap(int value) { m_barCharGap = value; }
    CString GetBarElementProportion() const { return m_barElementProportion; }
    void SetBarElementProportion(CString value) { m_barElementProportion = value; }
    int GetBarQuietZone() const { return m_barQuietZone; }
    void SetBarQuietZone(int value) { m_barQuietZone = value; }
    unsigned char GetBarDrawQuietZone() const { return m_barDrawQuietZone; }
    void SetBarDrawQuietZone(unsigned char value) { m_barDrawQuietZone = value; }
    CString GetBarFuncCharFnc1() const { return m_barFuncCharFnc1; }
    void SetBarFuncCharFnc1(CString value) { m_barFuncCharFnc1 = value; }

    int GetPrtOvd() const { return m_prtOvd; }
    void SetPrtOvd(int value) { m_prtOvd = value; }
    int GetPaperColor() const { return m_paperColor; }
    void SetPaperColor(int value) { m_paperColor = value; }
    int GetAllBackColorFlag() const { return m_allBackColorFlag; }
    void SetAllBackColorFlag(int value) { m_allBackColorFlag = value; }

    // The list itself: callers add and remove its entries directly.
    CStringList& GetReserveTag() { return m_reserveTag; }
    CString GetDRootName() const { return m_dRootName; }
    void SetDRootName(CString value) { m_dRootName = value; }

    // Copies every property an undo of the document properties restores.
    // The reserved tags and the data root name are not part of that undo and
    // stay as they are.
    void CopyUndoMed(CMngSub* source);

private:
    CString m_defName;
    CString m_title;
    CString m_comment;
    CString m_mediaDir;
    int m_accent = 1;
    unsigned char m_accentFontColor = 0;
    unsigned char m_accentBackColor = 0;
    int m_dataOpenSave = 0;
    unsigned char m_transData = 0;
    int m_popupZoom = 1;
    int m_barChkBarcode = 0;
    int m_barCharGap = 0;
    CString m_barElementProportion;
    int m_barQuietZone = 0;
    unsigned char m_barDrawQuietZone = 0;
    CString m_barFuncCharFnc1;
    int m_prtOvd = 1;
    int m_paperColor = 0;
    int m_allBackColorFlag = 0;
    CStringList m_reserveTag;
    CString m_dRootName;
};

// The wizard's picture of the form it is about to create: groups (the parts
// or partitions of the new form, each with the items assigned to it) and
// items (entries of the item catalogue, or record items of an
// item-information file). Groups point at items without owning them; the
// wizard state CMngWizItem owns both.
#pragma once

#include "plat/collections.h"
#include "plat/cstring.h"
#include "plat/geometry.h"
#include "plat/object.h"
#include "plat/types.h"

class CWizItem;
using CWizItemPtrList = CTypedPtrList<CPtrList, CWizItem*>;

// Item kinds of the form model that the wizard makes.
#define WIZKIND_TEXT 1
#define WIZKIND_NUMERIC 2
#define WIZKIND_JTEXT 3
#define WIZKIND_MTEXT 4
#define WIZKIND_MEDIA 8
#define WIZKIND_BARCODE 9
#define WIZKIND_OCRB 10
#define WIZKIND_RADIO 21
#define WIZKIND_CHECK 22

// Data types the catalogue reader gives its items.
#define WIZTYPE_NUMERIC 1
#define WIZTYPE_ALNUM 2
#define WIZTYPE_JAPANESE 3
#define WIZTYPE_MIXED 4
#define WIZTYPE_BARCODE 14
#define WIZTYPE_MEDIA 15

class CWizGroup : public CObject {
    DECLARE_DYNAMIC(CWizGroup)
public:
    // A null name leaves the name empty.
    explicit CWizGroup(const char* name = nullptr, int repeat = 0);
    // Gives the items back (their assigned flag cleared): they must still exist.
    ~CWizGroup() override;
    CWizGroup(const CWizGroup&) = delete;
    CWizGroup& operator=(const CWizGroup&) = delete;

    int GetEnable() const { return m_bEnable; }
    // Disabling gives the items back; they stay in the list until it is cleared.
    void SetEnable(int enable);
    // Clears the assigned flag of every item of the list; the list keeps them.
    void RemoveAllItem();

    int m_bEnable = 1;
    CString m_strName;
    int m_bRepeat = 0;           // 1 for the parts that repeat
    CWizItemPtrList m_ItemList;  // not owned
};

class CWizItem : public CObject {
    DECLARE_DYNAMIC(CWizItem)
public:
    CWizItem() = default;
    ~CWizItem() override;

    int GetCategory() const { return m_nCategory; }
    void SetCategory(int category) { m_nCategory = category; }
    int GetSelect() const { return m_bSelect; }
    void SetSelect(int select) { m_bSelect = select; }
    CString GetName() const { return m_strName; }
    void SetName(CString name) { m_strName = name; }
    short GetLength() const { return m_nLength; }
    void SetLength(short length) { m_nLength = length; }
    unsigned char GetType() const { return m_nType; }
    void SetType(unsigned char type) { m_nType = type; }
    int GetKind() const { return m_nKind; }
    void SetKind(int kind) { m_nKind = kind; }
    int IsTextBox() const { return m_bTextBox; }
    void SetTextBox(int textBox) { m_bTextBox = textBox; }

    // The length as "%d".
    virtual CString GetLengthStr();
    // The kind's display text (empty for kinds without one).
    virtual CString GetKindStr();
    // Takes the item's name out of both lists, runs its property dialog and
    // stores the values on OK (TRUE); FALSE after Cancel.
    virtual BOOL PropertyDlg(CStringList& names1, CStringList& names2);

    int m_nCategory = 0;
    int m_bSelect = 0;
    CString m_strName;
    short m_nLength = 0;
    unsigned char m_nType = 0;
    int m_nKind = 0;
    int m_bTextBox = 0;

protected:
    // Removes the first occurrence of the item's name from a list.
    void RemoveOwnName(CStringList& names) const;
};

class CWizItemNum : public CWizItem {
    DECLARE_DYNAMIC(CWizItemNum)
public:
    unsigned char GetUnder0() const { return m_nUnder0; }
    void SetUnder0(unsigned char under0) { m_nUnder0 = under0; }
    CString GetUnder0Str() const;
    BOOL PropertyDlg(CStringList& names1, CStringList& names2) override;

    unsigned char m_nUnder0 = 0;
};

class CWizItemRC : public CWizItem {
    DECLARE_DYNAMIC(CWizItemRC)
public:
    CString GetSelectInfo() const { return m_strSelectInfo; }
    void SetSelectInfo(CString info) { m_strSelectInfo = info; }
    BOOL PropertyDlg(CStringList& names1, CStringList& names2) override;

    CString m_strSelectInfo;
};

class CWizItemMedia : public CWizItem {
    DECLARE_DYNAMIC(CWizItemMedia)
public:
    CSize GetFrame() const { return m_Frame; }
    void SetFrame(SIZE frame) { m_Frame = frame; }
    BOOL PropertyDlg(CStringList& names1, CStringList& names2) override;

    CSize m_Frame{0, 0};  // cx columns at 10 per inch, cy lines at 6 per inch
};

class CWizItemBar : public CWizItem {
    DECLARE_DYNAMIC(CWizItemBar)
public:
    CSize GetFrame() const { return m_Frame; }
    void SetFrame(SIZE frame) { m_Frame = frame; }
    BOOL PropertyDlg(CStringList& names1, CStringList& names2) override;

    CSize m_Frame{0, 0};
};

// A record item read from an item-information file.
class CWizItemRec : public CWizItem {
    DECLARE_DYNAMIC(CWizItemRec)
public:
    unsigned char GetUnder0() const { return m_nUnder0; }
    void SetUnder0(unsigned char under0) { m_nUnder0 = under0; }
    CString GetSelectInfo() const { return m_strSelectInfo; }
    void SetSelectInfo(CString info) { m_strSelectInfo = info; }
    int GetrecNumber() const { return m_nRecNumber; }
    void SetrecNumber(int number) { m_nRecNumber = number; }
    CString GetUnder0Str() const;
    // Runs dialog 514 on the item; the item's own name is taken out of the list first.
    BOOL ItemInfoChgDlg(CStringList& names);

    unsigned char m_nUnder0 = 0;
    CString m_strSelectInfo;
    int m_nRecNumber = 0;  // position in the file's item list
};

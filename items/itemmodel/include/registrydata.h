// CRegistryData: the store of initial values. New form items, overlay
// objects, partitions, the edit grid and new form definitions take their
// attribute values from it; the initial-value commands edit it.
//
// Every value is keyed by the full text "<section>\<entry>", the sections
// lying under "Initial Value". Texts and integers live in two independent
// maps: the same key may hold a text and an integer at once, and each getter
// looks only in the map of its own type. All integer widths share the integer
// map (narrow types widened on storing, truncated on reading); points and
// sizes are stored as the text "%d,%d", byte arrays as two lower-case
// hexadecimal digits per byte.
//
// UpdateData moves the whole store to and from the application profile; the
// key's text before its last backslash is the profile section, so nested
// sections become nested registry keys below the application's profile key.
//
// The copy routines move values between the store and form items, overlay
// objects and property data: direction non-zero from the store into the
// object, 0 from the object into the store. A key that is absent from the
// store leaves the object's attribute as it was.
#pragma once

#include <map>
#include <set>
#include <string>

#include "plat/core.h"

class CItemBase;
class CItemFont;
class CItemFormat;
class CItemRC;
class CPropertyData;
class CItemFontOvd;
class CItemBorder;
class CItemHatch;
class CPropertyDataOvd;
class CWinApp;

// Section identifiers of GetSection.
#define REGSEC_GRID 1
#define REGSEC_PARTITION 2
#define REGSEC_MEDCONST 3
#define REGSEC_OVDCONST 4
#define REGSEC_FIELDNAME 11
#define REGSEC_STRING 12
#define REGSEC_FONT 13
#define REGSEC_NUMFORMAT 14
#define REGSEC_BARCODE 15
#define REGSEC_LAYOUT 16
#define REGSEC_BARFIM 17
#define REGSEC_FLOAT_ATTR 21
#define REGSEC_FLOAT_SHADE 22
#define REGSEC_FLOAT_ROUND 23
#define REGSEC_OVDSTR_ATTR 31
#define REGSEC_OVDSTR_FONT 32
#define REGSEC_OVDSTR_LAYOUT 33
#define REGSEC_OVD_ATTR 41
#define REGSEC_OVD_SHADE 42
#define REGSEC_OVD_ROUND 43
#define REGSEC_RADIOCHECK 53

// Format groups of CopyItemFormat.
#define REGFMT_NUMERIC 0x01
#define REGFMT_DATE 0x02
#define REGFMT_TIME 0x04
#define REGFMT_POSTAL 0x08
#define REGFMT_LITERAL 0x10
#define REGFMT_ALL 0xFF

class CRegistryData : public CObject {
public:
    CRegistryData();
    ~CRegistryData() override;
    CRegistryData(const CRegistryData&) = delete;
    CRegistryData& operator=(const CRegistryData&) = delete;

    // --- bulk operations ------------------------------------------------------------------
    // Empties both maps and the keys not saved; the overlay type stays.
    void RemoveAll();
    // A deep copy of every value, the keys not saved and the overlay type.
    void CopyAll(CRegistryData* src);
    // Replaces (or adds) every value of src whose key begins with
    // "<section>\"; an empty section is CopyAll.
    void CopySection(CRegistryData* src, CString section);
    void SetOvdType(unsigned char type) { m_ovdType = type; }
    unsigned char GetOvdType() const { return m_ovdType; }
    // Keys that UpdateData reads but never writes.
    void NoSaveKeyAdd(CString key);
    void NoSaveKeyDelete(CString key);

    // --- typed access: getters answer 1 when found and leave the output alone
    // --- otherwise; setters answer 1 --------------------------------------------------------
    int GetData(const CString& key, CString& value) const;
    int GetData(const CString& key, int& value) const;
    int GetData(const CString& key, char& value) const;
    int GetData(const CString& key, unsigned char& value) const;
    int GetData(const CString& key, short& value) const;
    int GetData(const CString& key, unsigned short& value) const;
    // "x,y": each field converted as atoi does; no comma gives x 0.
    int GetData(const CString& key, CPoint& point) const;
    int GetData(const CString& key, CSize& size) const;
    // Decodes length/2 bytes into the start of the buffer; 0 (buffer alone)
    // when they do not fit in 'size'. Non-hexadecimal characters count as 0,
    // an odd last character is ignored, bytes beyond the decoded ones stay.
    int GetData(const CString& key, unsigned char* buffer, int size) const;

    int SetData(const CString& key, const CString& value);
    int SetData(const CString& key, const char* value) { return SetData(key, CString(value)); }
    int SetData(const CString& key, int value);
    int SetData(const CString& key, char value);
    int SetData(const CString& key, unsigned char value);
    int SetData(const CString& key, short value);
    int SetData(const CString& key, unsigned short value);
    int SetData(const CString& key, CPoint point);
    int SetData(const CString& key, CSize size);
    // "%02x" per byte; a count of 0 or less stores the empty text.
    int SetData(const CString& key, const unsigned char* data, int count);

    // --- the application profile -----------------------------------------------------------
    // 1 when the profile holds the entry as a text (REG_SZ) value.
    int IsRegString(CWinApp* app, const char* section, const char* entry);
    // 1 when the profile holds the entry as a REG_DWORD value.
    int IsRegInt(CWinApp* app, const char* section, const char* entry);
    // direction non-zero: every key already in the store takes the profile's
    // value of its own type, when there is one. 0: every key except those not
    // saved is written. Answers 1; a failed write is reported in the log.
    int UpdateData(CWinApp* app, int direction);

    // --- form items and their property data --------------------------------------------------
    void CopyItemBase(CItemBase* base, int direction);
    void CopyItemFont(CItemFont* font, int direction);
    void CopyItemFormat(CItemFormat* format, int direction, unsigned short groups);
    // kind 21 the radio pair of texts, 22 the check pair.
    void CopyItemRC(CItemRC* choice, int direction, int kind);
    // The initial values of a new form item (a CMedItem of any kind).
    void CopyMedItem(CObject* item);
    // all non-zero: every group (the initial-value editor); 0: the groups of
    // the data's own kind.
    void CopyPpData(CPropertyData* data, int direction, int all);

    // --- overlay objects and their property data ------------------------------------------------
    void CopyItemFontOvd(CItemFontOvd* font, int direction);
    // floating 1: the partition ruled-line sections; 0 the overlay ones.
    void CopyItemBorder(CItemBorder* border, int floating, int direction);
    void CopyItemHatch(CItemHatch* hatch, int floating, int direction);
    // The initial values of a new overlay object (a COvdItem of any kind).
    void CopyOvdItem(CObject* object);
    void CopyPpDataOvdStr(CPropertyDataOvd* data, int direction);
    void CopyPpDataOvdGraph(CPropertyDataOvd* data, int floating, int direction, int all);

    // --- for tests and diagnostics ------------------------------------------------------------
    int GetTextCount() const { return static_cast<int>(m_texts.size()); }
    int GetIntCount() const { return static_cast<int>(m_ints.size()); }
    bool IsNoSaveKey(const CString& key) const;
    // Equal texts, integers, keys not saved and overlay type.
    bool SameContents(const CRegistryData& other) const;

    // One key's values in both maps, as they stand (absent ones marked), so
    // a copy routine can put a key back exactly as it found it.
    struct Snapshot {
        std::string key;
        bool hasText = false;
        bool hasInt = false;
        std::string text;
        int value = 0;
    };
    Snapshot Remember(const CString& key) const;
    void Restore(const Snapshot& snapshot);

private:
    std::map<std::string, std::string> m_texts;
    std::map<std::string, int> m_ints;
    std::set<std::string> m_noSave;
    unsigned char m_ovdType = 0;
};

// The section path of a section identifier; level non-zero puts "QOV2-5"
// in front of the overlay sections (31 to 33, 41 to 43). Unknown: empty.
CString GetSection(int id, int level = 0);
// Splits at the last backslash: the text before it and the text after it
// (no backslash: empty section, the whole key). 0 for an empty key.
int KeytoSection(CString key, CString& section, CString& entry);
// The key of an entry of a numbered section: "<section>\<entry>".
CString RegKey(int id, const char* entry, int level = 0);

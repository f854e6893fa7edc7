// CInitValue: the designer's process-wide store of initial values: the
// defaults that new items, overlay objects, partitions, partition ruled
// lines, the grid, the palettes and new form definitions take.
//
// The application creates it at start-up, loads it from the profile (Load),
// saves it when the main window closes (Save) and deletes it at the end.
// Every form document copies m_regInit whole and fills its two 32-colour
// tables from it. The Tools > Initial values commands edit it in memory on
// temporary data; nothing reaches the profile before Save.
#pragma once

#include "plat/cstring.h"
#include "plat/object.h"
#include "plat/types.h"
#include "registrydata.h"

class CWinApp;

// The two sections of the user colours (entries "1" to "16").
#define INITSEC_ITEMCOLOR "Initial Value\\Item Color"
#define INITSEC_OVDCOLOR "Initial Value\\OverLay Color"

// The least height of a partition, in the internal unit.
#define INIT_MIN_PARTHEIGHT 60

class CInitValue : public CObject {
public:
    // Leaves the store empty: Load follows at once.
    CInitValue();
    ~CInitValue() override = default;
    CInitValue(const CInitValue&) = delete;
    CInitValue& operator=(const CInitValue&) = delete;

    // Writes the built-in default of every entry into the store (null: the
    // own store), sets the fixed palette and sixteen white user colours in
    // both colour sections. Entries it does not name stay as they are.
    void SetDefault(CRegistryData* store = nullptr);
    // The defaults, then the profile's values over them, then the fix-ups
    // of the static text's line ends and of the partition's height. Answers
    // the profile read's result.
    int Load(CWinApp* app);
    // Every entry except the three no-save ones to the profile.
    int Save(CWinApp* app);

    // save non-zero: table entries 16..31 go to entries "1".."16" of the
    // section; 0: entries 0..15 take the fixed palette and 16..31 the stored
    // colours (black when missing). A null store is the own store.
    void ExchangeColor(CString section, COLORREF* table, BOOL save, CRegistryData* store = nullptr);
    void ExchangeItemColor(COLORREF* table, BOOL save, CRegistryData* store = nullptr);
    void ExchangeOvdColor(COLORREF* table, BOOL save, CRegistryData* store = nullptr);

    void SetOvdType(BYTE type);
    // The unit code of the initial grid unit: 1 inch, 2 millimetre, 4 dot;
    // a unit the grid dialog never stores gives inch.
    int GetGridUnit() const;

    // The Tools > Initial values commands: 1 after OK (the store holds the
    // result), 0 after Cancel (the store is as it was). None writes the
    // profile.
    int OnInitMedDes();
    int OnInitItem();
    int OnInitFloatLine();
    int OnInitGraph();
    int OnInitOvdString();
    int OnInitPartition();
    int OnInitGrid();
    int OnInitItemColor();
    int OnInitOvdColor();

    COLORREF m_crFixed[16];
    CRegistryData m_regInit;
    BYTE m_byOvdType;

private:
    CRegistryData* Store(CRegistryData* store) { return store != nullptr ? store : &m_regInit; }
    int RunColorSheet(UINT title, BOOL overlay);
    int RunOvdSheet(int mode);
};

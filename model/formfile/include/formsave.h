// Saving a form definition: CManageMedItm::SaveFile prepares the form, has
// CFormSave size every slot of the converter's write table and fill the one
// block cut into those slots, lets the converter write the ".pmd" file and
// writes the side file beside it.
//
// The work is done in two walks over the prepared form that must agree
// exactly: Calc sizes each slot (and writes the derived form constants),
// Fill writes each record in place at its slot's current end. Both walks
// serve the current level (every record kind in its own slot, input
// attributes, radio groups, captions and selection texts) and the older
// level, which leaves those out and uses shorter records for media items,
// text boxes and letters.
//
// Sources by family: formsave.cpp (SaveFile, the font map, the write
// messages), formsavecalc.cpp (sizes and form constants), formsavefill.cpp
// (the records).
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "managemeditm.h"
#include "smdconverter.h"

class CGrid;
class CMedGroup;
class CMedItem;

// A definition holds at most this many partitions, the identification and
// postal-code partitions appended for the save included; of them at most
// MEDGROUP_MAX list partitions, the most the loader opens.
#define FORMSAVE_PARTITION_MAX 1000
// A form holds at most this many items, placeholders and literal copies
// included.
#define FORMSAVE_ITEM_MAX 2001
// Distinct font face names a definition can number (one byte per number).
#define FORMSAVE_FONT_MAX 256
// Message of a form whose fonts cannot all be numbered.
#define FORMSAVE_MSG_FONTS 206

// The logging category of the save's traces (side-file failures).
#define FORMSAVE_LOG_CATEGORY "qiv.model.formsave"

class CFormSave {
public:
    // older: the layout of definitions below level 135.
    CFormSave(CManageMedItm& mng, tagICNVWK* table, bool older);

    // Sizes every slot of the table and writes the form constants the sizes
    // decide; the total length (a multiple of 256) or 0 when the form breaks
    // a limit of the format. radios is null at the older level.
    int Calc(int outKind, const CString& outName, CGrid& grid, CMapStringToPtr& fonts, CRadioGrpMap* radios);
    // Fills every slot that has its pointer; the slots were sized by Calc.
    void Fill(int outKind, CMapStringToString& codes, CMapStringToPtr& fonts, const CString& outName,
              CRadioGrpMap* radios);

private:
    // --- size calculation (formsavecalc.cpp) ---------------------------------------------
    struct Counts;
    bool Add(int slot, size_t size, bool wrapCheck = true);
    bool AddPool(int slot, size_t size);
    bool AddName(const CString& name);
    bool CalcPartition(CMedGroup* group, Counts& n);
    bool CalcItem(CMedItem* item, Counts& n, size_t& width, size_t& literals, int& japanese, int& mixed);
    bool CalcOther(CMedItem* item, Counts& n);
    bool CalcRecordItems(Counts& n);
    bool CalcTables(int outKind, const CString& outName, CMapStringToPtr& fonts, CRadioGrpMap* radios);
    bool CalcRecordTable(uint32_t& total);
    void WriteConstants(const Counts& n, CGrid& grid, int outKind, const CString& outName, uint32_t total);
    void WriteBarConstants(tagmedConst& c);
    void WriteGridConstants(tagmedConst& c, CGrid& grid);

    // --- filling (formsavefill.cpp) -----------------------------------------------------------
    struct Place;
    CSmdSlotWriter& W(int slot);
    WORD Ref(smd::Ref kind, size_t offset) const;
    void FillConstants();
    void FillPartition(CMedGroup* group, bool first);
    void FillGraphics(CMedGroup* group, size_t grpRecAt);
    // entry: the item's 4-byte entry in its partition record, filled here.
    void FillMedia(CMedItem* item, const CString& code, size_t entry);
    void FillOrdinary(CMedItem* item, const CString& code, size_t entry);
    void FillLetter(CMedItem* item, Place& place);
    void FillLayout(CMedItem* item);
    void FillData(CMedItem* item);
    void FillExtension(CMedItem* item, size_t basicAt);
    void FillRecordItems();
    void FillTables(int outKind, const CString& outName, CRadioGrpMap* radios);
    void FillFontTable();
    void FillBodyTable();
    void FillRecordTable();
    void FillEnd();
    void SetFontNumber(BYTE& field, const CString& name) const;
    CString CodeOf(CMedItem* item) const;

    static bool IsMediaItem(CMedItem* item);
    // Items of the record table: all but literals and shared copies.
    static bool InRecordTable(CMedItem* item);
    size_t LetterSize(CMedItem* item) const;
    bool HasExtension(CMedItem* item) const;
    bool IsRecordForm() const;
    bool CountsAsRecordItem(CMedItem* item) const;
    tagmedConst& Const() { return *m_mng.GetMedConst(); }

    CManageMedItm& m_mng;
    tagICNVWK* m_table;
    bool m_older;
    uint32_t m_len[CNVWK_WRITE_SLOTS] = {};

    // Fill state: one writer per slot, the maps the references need.
    CSmdSlotWriter* m_writer[CNVWK_WRITE_SLOTS] = {};
    CMapStringToString* m_codes = nullptr;
    CMapStringToPtr* m_fonts = nullptr;
    size_t m_namePoolTotal = 0;
    std::map<std::string, size_t> m_partIdx;      // partition name -> slot 6 entry
    std::map<const CMedItem*, size_t> m_itemIdx;  // item -> slot 7 or 8 entry
    std::map<const CMedItem*, size_t> m_recIdx;   // item -> slot 61 entry
    struct Refs {
        WORD letter = 0;        // basic bytes 0 and 1
        WORD data = 0;          // basic bytes 2 and 3 when set
        bool hasData = false;
        size_t printGrp = 0;    // slot 38 offset + 1, 0 for none
        size_t date = 0;        // slot 39 offset + 1, 0 for none
    };
    std::map<const CMedItem*, Refs> m_refs;
};

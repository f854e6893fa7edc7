// Loading a form definition: CManageMedItm::LoadFile has the converter read
// the ".pmd" file into its work area and hands the work area to CFormLoad,
// which builds the partitions, items, records and partition graphics of the
// form manager from it.
//
// Every offset, link and length the loader follows comes from the file: each
// one is checked against the slot it points into (CSmdSlot), and a bad one
// ends the load as a damaged definition (FORMLOAD_ERR_DAMAGED, message 101)
// instead of reading beyond the slot.
//
// Sources by family: formload.cpp (LoadFile, messages, partition order),
// formloadconst.cpp (units, format type, grid, fonts, lookups, settings),
// formloaditems.cpp (partitions and items), formloadrecords.cpp (records and
// the final passes), formloadold.cpp (the older levels).
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "fcdata.h"
#include "managemeditm.h"
#include "smdconverter.h"

class CLtrRepData;
class CMedItem;
class CMedItemText;
struct tagEdInAttr;
struct tagmedBasic;
struct medoutMixlet;

// Results of the loaders besides 0 (done).
#define FORMLOAD_ERR_NOMEMORY (-1)  // no memory for the body data
#define FORMLOAD_ERR_OLDPAGE (-2)   // older level: the page is too large
#define FORMLOAD_ERR_SORT (-3)      // format type 5 without its detail partition
#define FORMLOAD_ERR_PAGE (-253)    // current level: the page is too large
// A reference, offset or length of the work area that leads outside its
// slot. LoadFile reports it as a read failure (message 101) and keeps it as
// the error detail.
#define FORMLOAD_ERR_DAMAGED (-300)
// Error detail of a load that ran out of memory.
#define FORMLOAD_DETAIL_NOMEMORY (-401)
// Error detail of a format-type-5 form without its detail partition.
#define FORMLOAD_DETAIL_SORT (-252)
// Largest page width and height, 1/720 inch.
#define FORMLOAD_PAGE_MAX 16200

// The form's side file as loading uses it, in the load's order: the file and
// its repeated literals before the definition is read, the groups, locks and
// layout views once the model is complete. The default reads the ".psf"
// beside the definition; tests put another in with SetFormSideFile.
class CPsfio;

class CFormSideFile {
public:
    virtual ~CFormSideFile() = default;
    // Reads the side file beside `path` into `store`, checks that it belongs
    // to the form, and puts its repeated literals into the manager's repeat
    // list; 1 when the side file counts as read.
    virtual int LoadStatic(CManageMedItm& mng, CPsfio& store, const char* path);
    // After the model is complete: applies the groups and locks (inside one
    // grouping transaction that is cancelled when either fails) and the
    // layout views of the side file read by LoadStatic.
    virtual void ApplyAfterLoad(CManageMedItm& mng, CPsfio& store);
};

// Sets the side file LoadFile uses (null: the default) and returns the one
// set before (null for the default).
CFormSideFile* SetFormSideFile(CFormSideFile* sideFile);

// Thrown inside the loader for a reference that leads outside its slot.
struct CFormLoadDamage {};

// The work of one load: the slot table and the lookups built from it.
class CFormLoad {
public:
    CFormLoad(CManageMedItm& mng, const tagICNVWK* table, BYTE level);

    // The current-level loader; 0 or a FORMLOAD_ERR_ code. Throws
    // CFormLoadDamage and the memory exceptions.
    int LoadCurrent(CGrid& grid, unsigned char& textFlag, CString& text, CGraphItemList& formLines);
    // The older-level loader (lines and columns, one partition).
    int LoadOlder(unsigned char& textFlag, CString& text, CGraphItemList& formLines);

    // An item was refused because the form holds the most items it may.
    bool IsOverLimit() const { return m_overLimit; }
    // The font table, filled by the current-level loader.
    const CString& FontName(int number) const { return m_fonts[number & 0xFF]; }

private:
    // --- checked access to the work area (formloadconst.cpp) -------------------------
    // The slot a record kind lives in: its own with flag 33, else slot 0.
    int SlotOf(int slot) const { return m_ownSlots ? slot : smd::kSlotConst; }
    const CSmdSlot& Slot(int slot) const { return m_slot[slot]; }
    bool Has(int slot) const { return m_slot[slot].IsPresent(); }
    BYTE Byte(int slot, size_t offset) const;
    WORD Word(int slot, size_t offset) const;
    // A record of `size` bytes at offset; size bytes must lie in the slot.
    void Read(int slot, size_t offset, void* record, size_t size) const;
    template <class T>
    T Rec(int slot, size_t offset) const {
        T record{};
        Read(slot, offset, &record, sizeof record);
        return record;
    }
    // The byte offset a link with its low 15 bits counting 2-byte units
    // (flag 33) or bytes (slot 0) points at.
    size_t LinkOffset(WORD link) const;
    // The zero-ended text at offset, at most maxLen bytes.
    CString Text(int slot, size_t offset, size_t maxLen) const;
    // The six-character code at offset, trimmed.
    CString Code(int slot, size_t offset) const;
    static CString Trimmed(CString text);
    // The letter record at offset: 24 bytes, or 36 when its length byte says so.
    medoutMixlet Letter(int slot, size_t offset) const;

    // --- constants, lookups and settings (formloadconst.cpp) --------------------------
    int PageAndUnits();
    void FormatType();
    void Grid(CGrid& grid);
    void Fonts();
    void LongNames();
    void RepeatData();
    void GroupCrossings();
    void ExtensionIndex();
    void RadioGroups();
    void DecimalPlaces();
    void BlockLayout();
    void Colours();
    void TextRecord(unsigned char& textFlag, CString& text);
    void BarSettings();
    // The name of an item code: its long name, else "[" and the code.
    CString ItemName(const CString& code) const;
    bool HasLongName(const CString& code) const;

    // --- partitions and items (formloaditems.cpp) ----------------------------------------
    void Partitions();
    void PartitionGraphics(CMedGroup* group, size_t blockOffset);
    void PartitionItem(CMedGroup* group, WORD e0, WORD e1);
    void MediaItem(CMedGroup* group, WORD e0, WORD e1);
    void OrdinaryItem(CMedGroup* group, WORD e0, WORD e1);
    // The entry attributes a content link leads to (u16 with bit 15), or false.
    bool EntryAttributes(WORD contentLink, tagEdInAttr& attr) const;
    void PlaceText(CMedItem* item, const tagmedBasic& basic, WORD contentLink);
    void ItemFonts(CMedItem* item, const medoutMixlet& letter);
    void OlderLetterFields(CMedItem* item, const medoutMixlet& letter);
    void DateAndPrintGroup(CMedItem* item, WORD basicOffset);
    void RadioGroup(CMedItem* item);
    void ChoiceTexts(CMedItem* item, const tagEdInAttr& attr);
    void KeepItem(CMedGroup* group, std::unique_ptr<CMedItem> item);
    // Puts the item into its partition and the manager's item list; an item
    // the list refuses (the item limit) is freed and noted.
    void Attach(CMedGroup* group, std::unique_ptr<CMedItem> item);
    void SpecialPartitions();

    // --- records and the final passes (formloadrecords.cpp) ------------------------------
    void Records();
    void ParentOf(CMedItem* object, CMedItemList& list) const;
    void FormLines(CGraphItemList& formLines);
    void BodyStart();
    int BodyData();
    void Addons();
    void Level14();
    int PartitionNames();

    // --- older levels (formloadold.cpp) -----------------------------------------------------
    void OldItems(CMedGroup* group);
    void OldMedia(CMedGroup* group);
    void OldRecords();
    void OldFormLines(CGraphItemList& formLines);
    int OldBody(CMedGroup* group);

    bool IsFine() const;
    int LinePitch() const { return m_pitch; }
    tagmedConst& Const() { return *m_mng.GetMedConst(); }
    const tagmedConst& Const() const { return *m_mng.GetMedConst(); }

    CManageMedItm& m_mng;
    CSmdSlot m_slot[CNVWK_READ_SLOTS];
    BYTE m_level;
    bool m_ownSlots;     // flag 33: every record kind in its own slot
    bool m_convertPos;   // positions are lines and columns
    int m_pitch = 240;   // line pitch P, 1/1440 inch
    bool m_addons = false;
    bool m_older = false;      // the older-level loader runs
    bool m_overLimit = false;  // an item was refused: the item limit is exceeded
    CFcdata m_fcd;

    CString m_fonts[256];
    std::unordered_map<std::string, CString> m_longNames;
    std::unordered_map<std::string, CLtrRepData*> m_repeat;
    std::unordered_set<std::string> m_copyCodes;
    std::unordered_map<WORD, BYTE> m_crossings;
    std::unordered_map<WORD, size_t> m_extensions;   // basic offset -> slot-37 offset
    std::unordered_map<WORD, size_t> m_graphIndex;   // block offset -> slot-29 offset
    std::unordered_map<std::string, BYTE> m_decimals;
    std::vector<CString> m_radioNames;
    std::vector<BYTE> m_radioFlags;
};

// A work area built by hand for the loader's tests: slots as byte vectors,
// records appended at even offsets (half offsets need them), written to a
// file through the converter and loaded back with LoadFile.
#pragma once

#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "managemeditm.h"
#include "medrecords.h"
#include "medtext.h"
#include "smdconverter.h"

namespace formloadtest {

class Area {
public:
    // A current-level form (level 136, every record kind in its own slot,
    // positions in 1/1440 inch) of the given page size in 1/1440 inch.
    explicit Area(BYTE level = 136, int width = 11000, int height = 15000);

    tagmedConst& Const();
    std::vector<BYTE>& Slot(int n) { return m_slots[n]; }
    void Drop(int n) { m_slots.erase(n); }
    BYTE m_level;

    // Appends bytes to a slot at an even offset; returns that offset.
    size_t Put(int slot, const void* bytes, size_t size);
    template <class T>
    size_t Put(int slot, const T& record) {
        return Put(slot, &record, sizeof record);
    }
    void SetWord(int slot, size_t at, WORD value);

    // --- records of the form -------------------------------------------------------
    // An item index entry for code with the flagged half offset of a basic
    // record; the offset of the entry (the partition entry's e0).
    size_t Code(const char* code, size_t basicAt);
    // A partition: its index entry, its block with the given item entries
    // (e0, e1) and its end mark. Returns the block's offset.
    size_t Partition(const char* name, const std::vector<std::pair<WORD, WORD>>& items, BYTE content = 0,
                     BYTE partKind = 0);
    // A text-kind item: basic record at (x, y) with width (1/1440 inch),
    // letter record of the type, index entry; the entry for its partition.
    std::pair<WORD, WORD> Item(const char* code, BYTE type, WORD x, WORD y, WORD width = 400, WORD length = 4,
                               WORD extLink = 0, BYTE font = 0);
    // A literal with its text in slot 11.
    std::pair<WORD, WORD> Literal(const char* code, const char* text, WORD x, WORD y);
    // A mixed item whose entry attributes give the input kind (4 radio, 5 check).
    std::pair<WORD, WORD> Choice(const char* code, BYTE inputKind, WORD group, WORD x, WORD y);
    // A bar code of the kind, options byte bcinf and add-on link.
    std::pair<WORD, WORD> Bar(const char* code, BYTE kind, WORD x, WORD y, BYTE bcinf = 0, WORD addon = 0);
    // A record-table entry.
    void Record(const char* code, BYTE rectype, BYTE level, WORD repcnt = 0, BYTE extype = 0);
    // A long name in the variable format of the name pool.
    void LongName(const char* code, const char* name);
    void Font(BYTE number, const char* name);
    void RadioGroup(WORD group, const char* name, BYTE flags);

    // Writes the definition; false when the converter refuses.
    bool Write(const std::string& path);

private:
    std::map<int, std::vector<BYTE>> m_slots;
    std::vector<std::pair<BYTE, std::string>> m_fonts;
};

// A half offset as the records keep it, flagged or not.
WORD Half(size_t offset, bool flagged = false);

// Loads path into mng; the lines the loader hands back are freed.
int Load(CManageMedItm& mng, const std::string& path, int readSideFile = 1);

// Item kinds of the manager's item list, in order.
std::vector<int> Kinds(CManageMedItm& mng);
CMedItem* Find(CManageMedItm& mng, const char* name);

}  // namespace formloadtest

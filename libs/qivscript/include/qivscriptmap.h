// The one map from the section and key numbers that callers of qivscript use
// to the names written in the files. A row with key -1 names a section; every
// other row names one key of a section. docs/formats/print-script.md shows
// the same table; a test keeps the two in step.
#pragma once

#include <span>
#include <string_view>

namespace qivscript {

// Who reads a name in the text.
enum class Role {
    Engine,    // a section or keyword that the engine's script parser reads
    Passed,    // a printer-section line that the engine copies into the
               // printer information file, where the print stream reads it
    Settings,  // a keyword of the installation settings ("config.qiv")
    Library,   // a print-manager setting: the engine's script parser skips it
               // (unknown section or unknown keyword), the attribute-file
               // builder and the designer read it through this library
};

struct MapRow {
    int section;
    int key;           // -1: the row names the section itself
    const char* name;  // the text written in the file
    Role role;
    const char* meaning;
};

// Every row, sections first in number order, then keys by section and number.
std::span<const MapRow> MapTable();

// Name of a section or key; null when the number is not mapped.
const char* SectionName(int section);
const char* KeyName(int section, int key);
const MapRow* FindKey(int section, int key);
// Number of the section of that name, -1 when none.
int SectionNumber(std::string_view name);
// True when the engine's parser matches this keyword of the environment
// section as a prefix of the line (a value may follow it without a blank).
bool IsEngineKeyword(int section, std::string_view name);

}  // namespace qivscript

// The output methods, numbered once for both sides of the engine's entry.
//
// Two numberings meet at the entry. The engine's own method number (the
// method byte of a run, the attribute builder's record type, the bits of the
// script's output keys and of -atmethod) puts file output before e-mail. The
// caller's page counts and the division library put e-mail before file
// output. Every conversion between them goes through this one table, which
// the print control includes as well, so that neither side can drift.
#pragma once

#include <cstddef>
#include <cstdint>

struct KeMethodRow {
    int method;         // engine method number, 1 to 8
    uint32_t bit;       // bit of the output-method mask (-atmethod, script keys)
    const char* word;   // the -atmethod word
    int outsideNumber;  // caller's numbering: page-count slot + 1, division method code
    int scriptKey;      // key number of the script's output-method switch (section 0)
};

// Rows in engine method order: print, electronic storage, fax, Notes,
// groupware, file, e-mail, application.
inline constexpr KeMethodRow kKeMethods[8] = {
    {1, 0x01, "print", 1, 11},  {2, 0x02, "stream", 2, 12}, {3, 0x04, "fax", 3, 13},
    {4, 0x08, "notes", 4, 14},  {5, 0x10, "crewl", 5, 15},  {6, 0x20, "file", 7, 16},
    {7, 0x40, "email", 6, 17},  {8, 0x80, "apl", 8, 18},
};

// The row of an engine method number, or null.
inline const KeMethodRow* KeMethodByNumber(int method) {
    for (const KeMethodRow& row : kKeMethods)
        if (row.method == method) return &row;
    return nullptr;
}

// The caller's page-count slot (0 to 7) of an engine method, or -1.
inline int KeMethodPageSlot(int method) {
    const KeMethodRow* row = KeMethodByNumber(method);
    return row ? row->outsideNumber - 1 : -1;
}

// The division library's method code of an engine method, or 0.
inline int KeMethodDivisionCode(int method) {
    const KeMethodRow* row = KeMethodByNumber(method);
    return row ? row->outsideNumber : 0;
}

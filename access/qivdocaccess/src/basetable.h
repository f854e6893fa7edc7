/*
 * Declares the constant attribute table from which CBaseInfo::Create builds its entries.
 */
#pragma once

struct BaseRow {
    int id;
    const char* name;
    unsigned char category;
    unsigned long mask;
};

extern const BaseRow kBaseRows[];
extern const int kBaseRowCount;

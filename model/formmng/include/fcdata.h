// CFcdata: the forms-control table of an older form definition, one code per
// print line giving its line and column pitch (1/1440 inch), and the free
// disk-space check made before a form or an overlay is written.
#pragma once

#include "plat/object.h"
#include "plat/types.h"

#define FCD_LINES 257  // lines 0 to 256

class CFcdata : public CObject {
public:
    CFcdata() = default;
    ~CFcdata() override = default;

    // Lines 0..255 get code 1 (8 lines per inch) for non-zero, else 0.
    void SetPitch(unsigned char code);
    // Copies n codes into the table; n beyond the table is cut to its size.
    void SetFcd(const unsigned char* codes, unsigned short n);
    unsigned short GetXpitch(unsigned short line) const;
    unsigned short GetYpitch(unsigned short line) const;
    // Sets the line count to n; the height of lines 0..n-1.
    unsigned short GetYSize(unsigned short n);
    // The y of line n: the height of lines 0..n-1.
    unsigned short GetYfld(unsigned short n) const;
    // The height of lines first..first+n-1, at most up to line 256.
    unsigned short GetHeight(unsigned short first, unsigned short n) const;
    // The line among 0..255 that holds y; 1 when none does.
    unsigned short GetGyo(unsigned short y) const;
    unsigned short GetLineCount() const { return m_lines; }
    unsigned char GetCode(unsigned short line) const { return line < FCD_LINES ? m_code[line] : 0; }

private:
    unsigned char m_code[FCD_LINES] = {};
    unsigned short m_lines = 256;
};

// 1 when the drive of path has fewer than bytes free, else 0. When the free
// space cannot be read the answer is 0 (enough) and a log line says why.
int frCheckDiskFreeSpace(const char* path, unsigned int bytes);

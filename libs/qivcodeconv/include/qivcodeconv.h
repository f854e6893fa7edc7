// qivcodeconv: the definition converter. It writes a form definition's work
// area (a table of slots, each a run of bytes) to a ".pmd" file and reads a
// ".pmd" file back into a work area. The bytes of the file are defined in
// docs/formats/pmd.md.
//
// The form model fills the records below and calls the three entries:
//
//     fcwmain(&outRecord, &common, &status, 1);   // write the write table
//     fcmfree(&common, &status, 2);               // free the write block
//
//     fcrmain(&inRecord, &common, &status, 1);    // read into the read table
//     ...                                         // copy out what is needed
//     fcmfree(&common, &status, 1);               // free the read's memory
//
// The common record points at the slot tables and at the memory record. The
// write table is CNVWK_WRITE_SLOTS slots long and the read table follows it
// directly, in the same array: the caller's array holds CNVWK_WRITE_SLOTS +
// CNVWK_READ_SLOTS slots, and a read fills the first CNVWK_FILE_SLOTS slots
// of the read table.
//
// Memory: the slot data of a read are the library's, in one block recorded
// in the memory record, until fcmfree kind 1. The slot data of a write are
// the caller's, in one block allocated with std::malloc or std::calloc and
// recorded in the memory record; fcmfree kind 2 releases it with std::free.
//
// The entries never throw; every failure is a negative result.
#pragma once

#include <cstddef>

#include "plat/types.h"

// The records below once held 32-bit pointers. They pass only between the
// form model and this library inside one process, so they keep their field
// order with native pointers; the byte offsets in the comments are those of
// the 32-bit layout (44 bytes for the parameter and common records), in which
// every record is zeroed before use. Nothing of them reaches a file as a
// pointer: the file stores slot numbers and lengths.

// One work-area slot (8 bytes with a 32-bit pointer; here a native one).
struct tagICNVWK {
    BYTE* pData;   // 0: start of the slot's bytes; null when the slot is empty
    WORD wLength;  // 4: number of bytes at pData
    WORD wCount;   // 6: 1 for every filled slot of a write table; a read restores the written value
};

#define CNVWK_WRITE_SLOTS 100  // slots of the write table
#define CNVWK_READ_SLOTS 104   // room of the read table behind it
#define CNVWK_FILE_SLOTS 100   // slot numbers a file can hold: 0 to 99

// Status record (100 bytes) handed to every call. Byte 0 is 1; the library
// keeps in bytes 4 to 7 the result of its last call.
struct tagCNVSTATUS {
    BYTE abStatus[100];
};
static_assert(sizeof(tagCNVSTATUS) == 100, "tagCNVSTATUS is a 100-byte record");

// Memory record (320 bytes in the 32-bit layout; native pointers here).
struct tagCNVMEMAREA {
    BYTE* pReadBlock;     // 0: the library's block of the last read, until fcmfree kind 1
    DWORD dwReadLength;   // 4: its length
    DWORD dwRes8;         // 8
    void* pWriteBlock;    // 16: the caller's block with every slot of a write
    void* pWriteBlock2;   // 20: the same address
    DWORD dwWriteLength;  // 24: the block's total length
    DWORD dwWriteLength2; // 28: the same length
    BYTE abRes32[288];    // 32
};

// Read parameter record (44 bytes in the 32-bit layout; native pointers here).
struct tagINMEDPB {
    const char* pszPath;  // 0: path of the definition to read (Shift-JIS)
    BYTE* pCodeA;         // 4: code field A
    BYTE* pCodeB;         // 8: code field B
    BYTE abRes12[3];      // 12
    BYTE bRes15;          // 15
    BYTE bRes16;          // 16
    BYTE bRes17;          // 17
    BYTE bOption;         // 18: filled by a read: the stored definition's option byte
    BYTE bLevel;          // 19: filled by a read: the stored definition's level byte
    BYTE bRes20;          // 20
    BYTE b21;             // 21: 4
    BYTE b22;             // 22: 0
    BYTE b23;             // 23: 1
    BYTE bRes24;          // 24
    BYTE b25;             // 25: 0
    BYTE bReadKind;       // 26: 1, 2, or 0 for any other request; accepted and not used
    BYTE bRes27;          // 27
    DWORD dw28;           // 28: 0
    BYTE abRes32[12];     // 32
};

// Write parameter record (44 bytes in the 32-bit layout; native pointers here).
struct tagOUTMEDPB {
    const char* pszPath;  // 0: path of the definition to write (Shift-JIS)
    BYTE* pCodeA;         // 4: code field A
    BYTE* pCodeB;         // 8: code field B
    BYTE abRes12[3];      // 12
    BYTE b15;             // 15: 1
    BYTE b16;             // 16: 0
    BYTE b17;             // 17: 0xC0
    BYTE bOption;         // 18: option byte stored with the definition (0)
    BYTE bLevel;          // 19: level byte stored with the definition
    BYTE b20;             // 20: 4
    BYTE b21;             // 21: 4
    BYTE bRes22;          // 22
    BYTE b23;             // 23: 0
    BYTE b24;             // 24: 2
    BYTE b25;             // 25: 2
    BYTE abRes26[2];      // 26
    DWORD dw28;           // 28: 0
    BYTE abRes32[12];     // 32
};

// Common record (44 bytes in the 32-bit layout; native pointers here).
struct tagCNVCOMMON {
    BYTE b0;                   // 0: 1
    BYTE b1;                   // 1: 1
    BYTE b2;                   // 2: 0
    BYTE bDirection;           // 3: 0 read, 3 write
    BYTE abRes4[20];           // 4
    WORD wWrite;               // 24: 1 write, 0 read
    BYTE abRes26[2];           // 26
    tagICNVWK* pWKTop;         // 28: start of the write table (the read table follows it)
    tagCNVMEMAREA* pMemArea;   // 32: the memory record
    BYTE abRes36[8];           // 36
};

// The scalar bytes of the 32-bit layout, with native pointers in place of
// the 32-bit ones (and the alignment the compiler gives them).
static_assert(sizeof(tagINMEDPB) == 44 - 3 * 4 + 3 * sizeof(void*));
static_assert(sizeof(tagOUTMEDPB) == 44 - 3 * 4 + 3 * sizeof(void*));

// --- results -------------------------------------------------------------------------
#define FCCNV_OK 0
#define FCCNV_ERR_MEMORY (-401)     // memory ran out (read and write)
#define FCCNV_ERR_ARGUMENT (-353)   // a record is missing, or the write table holds a slot with bytes but no data
// fcrmain
#define FCR_ERR_OPEN (-202)       // the file is missing, a folder, or cannot be read
#define FCR_ERR_PATH (-208)       // the path is not a valid Shift-JIS path
#define FCR_ERR_MAGIC (-209)      // not a definition file
#define FCR_ERR_SIZE (-211)       // shorter or longer than its header says, or too large
#define FCR_ERR_DIRECTORY (-212)  // header or slot directory damaged
#define FCR_ERR_CHECKSUM (-216)   // check sum differs: the bytes are damaged
#define FCR_ERR_VERSION (-224)    // written by a newer converter
// fcwmain
#define FCW_ERR_ACCESS (-301)    // the target is read-only, a folder, or held open
#define FCW_ERR_CREATE (-302)    // the file cannot be created (missing folder, bad path)
#define FCW_ERR_WRITE (-309)     // writing or replacing the file failed
#define FCW_ERR_DISKFULL (-315)  // no space left

// fcmfree kinds.
#define FCMFREE_READ 1
#define FCMFREE_WRITE 2

extern "C" {

// Reads the file named in the read record into the read table (slots 0 to
// 99; every slot the file does not hold is left empty) and sets bytes 18 and
// 19 of the read record. On success (0) the memory of an earlier read of the
// same work area is released first. On failure nothing changes.
int fcrmain(tagINMEDPB* in, tagCNVCOMMON* common, tagCNVSTATUS* status, int mode);

// Writes the write table's slots 0 to 99 to the file named in the write
// record, atomically: on failure the old file stays as it was. 0 on success.
int fcwmain(tagOUTMEDPB* out, tagCNVCOMMON* common, tagCNVSTATUS* status, int mode);

// Kind 1: frees the memory of a read and empties the read table. Kind 2:
// frees the write block named in the memory record and clears that record's
// write fields. 0, or FCCNV_ERR_ARGUMENT for a missing record or another kind.
int fcmfree(tagCNVCOMMON* common, tagCNVSTATUS* status, int kind);

}  // extern "C"

// --- the WKC text conversion -----------------------------------------------------------
// Texts of the printer overlay family are in the WKC code: single-byte
// characters are those of the host's Katakana code page (IBM930), double-byte
// characters are the JIS X 0208 code with 0x80 added to each byte (the two-byte
// codes of EUC-JP-MS). The byte 0x28 shifts into double-byte characters and
// 0x29 out of them; a text starts in double-byte characters, since the overlay
// element that holds it already begins with 0x28. docs/formats/ovd.md has the
// details.
//
// A context is a caller's block of WKC_CONTEXT_SIZE bytes, zeroed before its
// first conversion and handed to every conversion of one overlay; it holds the
// open converters until miconv_relase.
#define WKC_CONTEXT_SIZE 504

// Conversion modes (the overlay's IconvMode).
#define WKC_MODE_ADJUST 0  // the Windows code page: its extension characters convert where EUC-JP-MS holds them
#define WKC_MODE_STRICT 2  // plain Shift-JIS: JIS X 0201 and JIS X 0208 characters only

// Bits of a conversion's non-negative result.
#define WKC_SUBSTITUTED 1  // characters without a counterpart became the substitutes
#define WKC_TRUNCATED 2    // the destination was full: the rest of the source is not converted
// Negative results.
#define WKC_ERR_ARGUMENT (-1)   // a pointer is missing, a length negative, a substitute length not 1 and 2, or an unknown mode
#define WKC_ERR_CONVERTER (-2)  // iconv cannot open one of the conversions

extern "C" {

// WKC to Shift-JIS. Converts srcLen bytes of src into dst, writing at most
// dstSize bytes and only whole characters, and stores the bytes written in
// *converted. sbLen and dbLen are the lengths of the substitutes (1 and 2);
// sbSub stands for a single-byte character and dbSub for a double-byte one
// that has no counterpart (the overlay readers pass "?" and 0x81 0x48).
int ebwkctosjis(const unsigned char* src, int srcLen, unsigned char* dst, int dstSize, int* converted, int sbLen,
                int dbLen, const char* sbSub, const char* dbSub, int mode, void* context);

// Shift-JIS to WKC, with the same arguments (the overlay writer passes the
// substitutes 0x6F and 0xA1 0xA9). The shift bytes make the result longer
// than its source: the caller gives the room it really has.
int sjistoebwkc(const unsigned char* src, int srcLen, unsigned char* dst, int dstSize, int* converted, int sbLen,
                int dbLen, const char* sbSub, const char* dbSub, int mode, void* context);

// Closes the converters that a context holds and zeroes it. 0, or
// WKC_ERR_ARGUMENT for a missing context.
int miconv_relase(void* context);

}  // extern "C"

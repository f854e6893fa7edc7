// The control's block coder: one block of at most 32768 plain bytes coded
// with adaptive splay-tree prefix codes over literals (128 contexts taken from
// the previous byte) and match lengths against the last position that followed
// the same three bytes. A block that would not shrink is stored, its bytes
// passed through a substitution table.
//
// The caller allocates the work area and passes it to every call; the coder
// keeps no other state, so blocks can be coded in parallel with one work area
// each. The record passes only between our own code in one process, so its
// cursors are native pointers.
#pragma once

#include <cstdint>

constexpr int TRNZ4_MAXBLOCK = 32768;   // plain bytes per block
constexpr int TRNZ4_CONTEXTS = 128;     // literal trees, by previous byte & 0x7F
constexpr int TRNZ4_HASHSIZE = 8192;    // entries of the three-byte context table

// Results.
constexpr short TRNZ4_FAIL = 0;      // damaged body, or a length above one block
constexpr short TRNZ4_OK = 1;
constexpr short TRNZ4_CODELONG = 5;  // a code word longer than the encoder collects

struct TRNZ4_ELEM {
    uint8_t litUp[TRNZ4_CONTEXTS][513];
    uint16_t litLeft[TRNZ4_CONTEXTS][256];
    uint16_t litRight[TRNZ4_CONTEXTS][256];
    uint8_t lenUp[64];
    uint16_t lenLeft[32];
    uint16_t lenRight[32];
    uint16_t context[TRNZ4_HASHSIZE];   // 0 empty, 1 disabled, else an offset
    uint8_t scramble[256];
    uint8_t unscramble[256];
    int16_t outBits;
    int16_t inBits;
    uint8_t* plainCur;
    uint8_t* plainStart;
    uint8_t* plainEnd;
    uint8_t* codeCur;
    uint8_t* codeEnd;
};

extern "C" {
// Builds the substitution table and its inverse; once per work area.
void trnz4_init(TRNZ4_ELEM* elem);
// Writes the 2-byte big-endian header (bit 15: stored; bits 14..0: body
// length, 0 for a stored block of 32768) and the body into dst, which needs
// room for len + 2 bytes. *outLen is header + body.
short trnz4_encode(const uint8_t* src, uint8_t* dst, uint16_t len, uint16_t* outLen,
                   TRNZ4_ELEM* elem);
// Decodes a body without its header into dst (room for 32768 bytes).
short trnz4_decode(const uint8_t* body, uint8_t* dst, uint16_t bodyLen, uint16_t* plainLen,
                   int16_t stored, TRNZ4_ELEM* elem);
}

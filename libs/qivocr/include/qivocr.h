// The recognition library: finds the ruled lines and boxes of a scanned
// one-bit picture, recognises its printed text, and writes an overlay file
// of lines, rectangles and texts from them.
//
// Callers load the library by name and look the entry points up by name; the
// order of the calls is: SEL_ocr_init, SEL_ocr_table (counts), SEL_ocr_result
// (the lists into blocks of the caller), optionally SEL_ocr_textrst, then
// SEL_cvt_qov5 or SEL_cvt_qov5ex, SEL_ocr_textend and SEL_ocr_end. The
// library holds the state of one conversion at a time.
//
// The records below keep the field order they had when they held 32-bit
// pointers; their pointers are native here, so they pass only between
// modules of one process and are never stored. The entries of the three
// result lists are described in docs/formats/qivocr.md.
#pragma once

#include <cstdint>

#define QIVOCR_LIBRARY_NAME "qivocr.dll"

// The recognition screen as the modal seam of the window layer knows it: a
// test's script presses IDOK (take what was found) or IDCANCEL. Without a
// script and without a person at a display it ends with IDCANCEL.
#define QIVOCR_IDD_SCREEN 0xFF40

// Codes of the entry points (the low 16 bits of their results).
#define QIVOCR_OK 0
#define QIVOCR_NOMEMORY 1         // a block could not be had
#define QIVOCR_ORDER 2            // called out of order (no init, no table yet)
#define QIVOCR_NOTEXT 3           // text recognition found no text (a success)
#define QIVOCR_NOTABLE 8          // no ruled line or box was found
#define QIVOCR_BADIMAGE 9         // the image record is empty or inconsistent
#define QIVOCR_NOENGINE 16        // text recognition is not available
#define QIVOCR_WRITEFAIL 17       // the overlay file could not be written
#define QIVOCR_CANCELLED 159      // the user cancelled the recognition box

extern "C" {

// The picture: rows top to bottom, leftmost pixel in the high bit, a set
// bit is ink. Sizes in pixels.
struct tagOCRIMAGE {
    uint16_t xOrigin;      // 0
    uint16_t yOrigin;      // 0
    uint16_t width;
    uint16_t height;
    uint16_t bytesPerRow;
    uint16_t resolution;   // dots per inch
    uint16_t rows;
    uint16_t zero;
    const uint8_t* bits;   // the first row
};

// Counts of the three lists, filled by SEL_ocr_table.
struct tagOCRCOUNT {
    uint16_t lines;
    uint16_t boxes;
    uint16_t tables;
    uint16_t zero;
};
static_assert(sizeof(tagOCRCOUNT) == 8);

// The three lists, in blocks of the caller (count x entry size bytes).
struct tagOCRLIST {
    void* entries;
    uint16_t count;
    uint16_t zero;
};
struct tagOCRRESULT {
    tagOCRLIST lines;   // 20-byte entries
    tagOCRLIST boxes;   // 12-byte entries
    tagOCRLIST tables;  // 50-byte entries
};

#define QIVOCR_LINE_SIZE 20
#define QIVOCR_BOX_SIZE 12
#define QIVOCR_TABLE_SIZE 50

// The recognised texts of one SEL_ocr_textrst, freed by SEL_ocr_textend.
typedef void* QIVOCRTEXT;

int SEL_ocr_init(void);
int SEL_ocr_end(void);
int SEL_ocr_table(tagOCRIMAGE image, tagOCRCOUNT* count);
int SEL_ocr_result(tagOCRRESULT* result);
// showScreen: 1 shows a box with the progress and a Cancel button while
// the text is recognised, then the recognition screen: the picture with the
// lines, boxes and texts found marked on it, whose OK takes them and whose
// Cancel ends the conversion (QIVOCR_CANCELLED). Both are made on the
// user-interface thread, whose event loop must run meanwhile.
int SEL_ocr_textrst(tagOCRIMAGE image, QIVOCRTEXT* text, int showScreen);
int SEL_ocr_textend(QIVOCRTEXT text);
// shade: the overlay's shade code for every box (0 none); radius: 0 the
// recognised corner radius, 1 square corners, any other value the radius in
// 1/720 inch. path: the overlay file to write (Shift-JIS).
int SEL_cvt_qov5(const tagOCRIMAGE* image, const tagOCRCOUNT* count, const tagOCRRESULT* result,
                 const char* path, unsigned short shade, unsigned short radius);
int SEL_cvt_qov5ex(const tagOCRIMAGE* image, const tagOCRCOUNT* count, const tagOCRRESULT* result,
                   const char* path, unsigned short shade, unsigned short radius, QIVOCRTEXT text,
                   unsigned char reserved);

typedef int (*PFN_SEL_cvt_qov5)(const tagOCRIMAGE*, const tagOCRCOUNT*, const tagOCRRESULT*, const char*,
                                unsigned short, unsigned short);
typedef int (*PFN_SEL_ocr_result)(tagOCRRESULT*);
typedef int (*PFN_SEL_ocr_end)(void);
typedef int (*PFN_SEL_ocr_table)(tagOCRIMAGE, tagOCRCOUNT*);
typedef int (*PFN_SEL_ocr_init)(void);
typedef int (*PFN_SEL_cvt_qov5ex)(const tagOCRIMAGE*, const tagOCRCOUNT*, const tagOCRRESULT*, const char*,
                                  unsigned short, unsigned short, QIVOCRTEXT, unsigned char);
typedef int (*PFN_SEL_ocr_textrst)(tagOCRIMAGE, QIVOCRTEXT*, int);
typedef int (*PFN_SEL_ocr_textend)(QIVOCRTEXT);

}  // extern "C"

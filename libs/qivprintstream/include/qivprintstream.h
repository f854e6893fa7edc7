// The print stream's calls, exported with C linkage under the names the
// engine looks up. Every call returns 0 on success; after a failure
// ps_get_return_code gives two characters, the first in the high byte.
//
// A stream opens on its attribute file, loads the form named by its format
// size from the form folder and the overlay from the overlay folder, draws
// each page from its records and writes the job when it closes: a PDF file
// named by the title in the output folder for the built-in "PDF" printer, a
// print job for any other printer.
#pragma once

#include <cstdint>

// The overlay descriptor the engine passes (its layout is the engine's:
// an 8-character name, a reserved word and a page count).
struct PSOVERLAY;

extern "C" {
void* ps_open(const char* attrFile, int mode, uint16_t* rc, int flag);
int ps_set_codetype(int codeType, int flag);
int ps_set_formatsize(void* stream, const char* formName, int pageLength);
int ps_set_overlay(void* stream, int mode, const PSOVERLAY* overlay);
int ps_control_printer(void* stream, int command, int value, const void* data);
int ps_write(void* stream, const void* reserved, const char* recordName, const char* page, const void* reserved2);
int ps_write_partition(void* stream, const char* shortName, int mode, int position, const char* page);
uint16_t ps_get_return_code(void* stream);
// What the code of the last failure stands for, where the code says too
// little: how a page worker ended that failed the job ("page worker 2 of 4
// was killed by signal 9 (Killed)"). For the stream, or for the process's
// last failure when the stream is closed or null; null when there is none.
const char* ps_get_return_detail(void* stream);
int ps_close(void* stream, uint16_t* rc);
// The PDF files this process's streams have written, in their order: the
// path (in the file system's own UTF-8) of the index-th one, or null past
// the last. A front end names what was written by it rather than guessing.
const char* ps_written_file(int index);
}

// Return codes (two characters, high byte first), each one the engine's
// return-code table turns into its message.
#define QIVPS_RC_BADATTR 0x3039  // "09": a value of the attribute file the stream cannot use
#define QIVPS_RC_PRINTER 0x3130  // "10": the printer cannot be opened (unknown printer)
#define QIVPS_RC_FILE 0x3138     // "18": the attribute file or the output folder cannot be accessed
#define QIVPS_RC_DISKFULL 0x3230 // "20": no space left for the output
#define QIVPS_RC_NOFORM 0x3232   // "22": the form cannot be opened
#define QIVPS_RC_BADFORM 0x3236  // "26": the form or its overlay is damaged
#define QIVPS_RC_ORDER 0x3332    // "32": a call out of order or an unsupported value
#define QIVPS_RC_MEDIA 0x3432    // "42": a media image is missing or outside the media folder
#define QIVPS_RC_BARCODE 0x3437  // "47": a bar code cannot be made
#define QIVPS_RC_PARTITION 0x3632  // "62": a partition does not fit the page
#define QIVPS_RC_DRIVER 0x4334   // "C4": the output could not be written
#define QIVPS_RC_HANDLE 0x4358   // "CX": not a stream of this library

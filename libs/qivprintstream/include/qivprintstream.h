// The print stream's calls, exported with C linkage under the names the
// engine looks up. Every call returns 0 on success; after a failure
// ps_get_return_code gives two characters, the first in the high byte.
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
int ps_close(void* stream, uint16_t* rc);
}

// Return codes of this stand-in.
#define QIVPS_RC_FILE 0x3138   // "18": the attribute file cannot be accessed
#define QIVPS_RC_ORDER 0x3332  // "32": a call out of order (no format size yet)
#define QIVPS_RC_HANDLE 0x4358 // "CX": not a stream of this library

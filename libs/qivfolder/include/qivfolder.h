// qivfolder: the installation's folder and input-code settings.
//
// The input code of the engine's data files is the DWORD value "InDataCode"
// under HKLM "SOFTWARE\Tarvex\QIV2000\EnvironSet": 0 Shift-JIS, 1 UCS-2
// little-endian, 2 UCS-2 big-endian, 3 UTF-8, 4 EUC.
#pragma once

#include "plat/types.h"

#define QIVFOLDER_ENVIRON_KEY "SOFTWARE\\Tarvex\\QIV2000\\EnvironSet"
#define QIVFOLDER_INDATACODE "InDataCode"

extern "C" {

// Reads the configured input code into *code (counting from 0). Returns 0, or
// -1 when the setting is missing or not a number; *code is then left as it was.
int CodeReadRegist(int* code);

}  // extern "C"

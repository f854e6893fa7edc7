// Registry, path and run-environment helpers shared by the entry, the run
// driver and the modules below them.
#pragma once

#include "keenv.h"
#include "plat/types.h"

struct PrMAParam;

// Registry keys of KeGetRegString (under HKEY_LOCAL_MACHINE).
#define KE_REGKEY_PRODUCT 0  // "SOFTWARE\Tarvex\QIV2000"
#define KE_REGKEY_NETWORK 2  // "SOFTWARE\Tarvex\QIV2000\EnvironSet\Network"
#define KE_REG_INSTALLPATH "InstallPath"
#define KE_REG_WORKDIR "WorkDir"

// Reads the text value `value` of the key selected by `key` into `buffer` (at
// most `size` bytes with the terminator). When the key or value cannot be read,
// does not fit, or `key` is another number, the fallback is copied instead.
void KeGetRegString(const char* value, char* buffer, int size, const char* fallback, int key);

// Joins folder and name with "\" (none when the folder is empty or already
// ends in "\") into `out` when folder + name + 1 is less than `size`;
// otherwise `out` is left unchanged. `folder` and `out` may be one buffer.
void KeConnectPath(const char* folder, const char* name, char* out, int size);

// Splits a path into drive and folder (with the last separator), file name,
// and extension without its dot. Any output may be null; each output must
// hold the whole path.
void KeDividePath(const char* path, char* folder, char* name, char* extension);

// Sets TMP and then TEMP to the folder; true only when the folder is not
// empty and both were set.
bool KeSetEnvTemp(const char* folder);

// Opens the character-conversion handles of the run: 0, or -1 after message
// 10 or 400.
int KeOpenCnvHandle(KEENVTbl* env);

// Releases the run environment: its texts, the title information file, the
// report attributes, the multi-form list and the conversion handles. The
// record itself stays; every released field is cleared.
void KeFree(KEENVTbl* env);

// Fills the job's request record for the attribute-file builder from the run
// environment and builds the files. 0, or the builder's failing result after
// its message.
int KeAttrFile(KEENVTbl* env, PrMAParam* job, const char* script, const char* printerInfo);

// Availability of the print manager's gateway and fax functions (the
// libraries are loaded by name for the call and freed again).
int KeCheckSwGw();
int KeCheckSwFax();

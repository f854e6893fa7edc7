// Database input of the engine (module qivdb): the [DB CONNECT] keys, the
// SQL lines of [SQL RH] and [SQL], the replacement lists of the options, the
// query on a worker thread with its time-out, and the result lines handed to
// the record reader. The database itself is reached only through
// qivdatabase.
#pragma once

#include <cstdint>
#include <memory>

#include "plat/types.h"
#include "qivdatabase.h"
#include "qivengine.h"

// Keys of [DB CONNECT] already set (by an option or an earlier line).
#define KEDB_SET_KIND 0x01
#define KEDB_SET_NAME 0x02
#define KEDB_SET_USER 0x04
#define KEDB_SET_PASSWD 0x08
#define KEDB_SET_TMOUT 0x10
#define KEDB_SET_TRACE 0x20
#define KEDB_SET_DELIMIT 0x40

#define KEDB_TMOUT_UNSET 0xFFFF
#define KEDB_TMOUT_DEFAULT 15  // minutes when DBTMOUT is not given
#define KEDB_TABLE_STEP 50     // growth of the SQL line tables
#define KEDB_LINE_MAX 32768

struct KeDbShared;

// The database record of one run (made by InitDbTbl before the options are
// parsed, freed by KeDbTblFree). The blocks handed to qivdatabase live in a
// shared object that the query's worker thread keeps alive as long as it
// runs, even when the run has given the record up.
struct KEDBTBL {
    QivDbConnect* pConnect;        // connection block
    QivDbStatement* pStatement;    // statement block
    QivDbView* pView;              // view block
    QivDbFetch* pFetch;            // fetch block
    char* pSqlRep;                 // SQL replacement list (-q)
    char* pSetRep;                 // SET replacement list (-s)
    char** ppRhSql;                // report-head SQL lines, each with one blank appended
    char** ppSql;                  // detail SQL lines
    int32_t iRhCap, iSqlCap;       // capacities (start at 50)
    int32_t iRhCount, iSqlCount;   // lines stored
    uint16_t sTmout;               // DBTMOUT minutes; KEDB_TMOUT_UNSET until set
    BYTE cStarted;                 // the worker was started
    BYTE cInCode;                  // input code of the run (3 UTF-8)
    char* pHeld;                   // a line read ahead for the next read
    DWORD dwSetKeys;               // KEDB_SET_
    int32_t iRhSqlSeen, iSqlSeen;  // an [SQL RH] / [SQL] section was already read
    const char* pSetCursor;        // next value of the SET replacement list
    std::shared_ptr<KeDbShared> shared;
};

// The record, or null when memory is short.
KEDBTBL* InitDbTbl();
// Frees the record (the worker, when still running, keeps its own share).
void KeDbTblFree(KEDBTBL* record);

// Options of the run driver.
int ParamDbType(const char* value, QivDbConnect* connection);  // 0, or 135
int ParamDbTmout(const char* value, KEDBTBL* record);          // 0, or -1 (message 144 by the caller)
char* ParamBUWQS(const char* value);                           // an allocated copy
// -b, -u, -w: the database name, user and password (copies kept by the record).
int ParamDbName(KEDBTBL* record, const char* value);
int ParamDbUser(KEDBTBL* record, const char* value);
int ParamDbPasswd(KEDBTBL* record, const char* value);
// -q and -s: the replacement lists (copies kept by the record).
int ParamSqlRep(KEDBTBL* record, const char* value);
int ParamSetRep(KEDBTBL* record, const char* value);

// One [DB CONNECT] line: 0, -1 syntax error (message 405 by the caller), -2
// no memory.
int ScptDbConnect(const char* line, KEDBTBL* record);
// Grows the report-head (1) or detail (2) line table by 50 lines; 0 or -1.
int SqlTblAlloc(KEDBTBL* record, int which);
// Stores one SQL line (with one blank appended) at `index` of the table; 0 or -1.
int ScptSql(const char* line, char** table, int index);
// Builds both statements at the end of the script and frees the line
// tables; 0, or -1 after its message (136, 138, 10).
int SetSqlToDbExeTbl(KEDBTBL* record);
// Checks the SET replacement list when the first DATA FORMAT section opens:
// it must stand in double quotes, which are removed. 0 or -1 after message 138.
int ScptCheckSetRep(KEDBTBL* record);
// The next SET replacement value into `operand` (99 bytes); 0, or -1 after
// message 137 or 138.
int ScptSetRep(KEDBTBL* record, char* operand);

// Runs the query with the time-out; 0, or -1 after its message.
int QivDbExec(KEDBTBL* record);
// The next result line into `buffer` (32,768 bytes and a terminator): 0 a
// line, 1 no more lines, -1 an error already reported. Mode 1 keeps the line
// to be read again; mode 0 drops a kept line.
int DbDataRead(char* buffer, KEDBTBL* record, int mode);
// Ends the database session.
void DbClean(KEDBTBL* record);

extern "C" {
// Sets the caller-mode word that the message writer uses for its captions.
QIV_ENGINE_API int CnvtComFlagChange(int mode);
}

// Process-wide: the start tick of the query and the time-out (-1 none).
extern DWORD iKeTmout;
extern int iTmout;

namespace ke {

// The calls of qivdatabase the engine makes; tests replace them to make a
// call fail or hang.
struct DbCalls {
    int (*startup)(QivDbConnect*);
    int (*viewChange)(QivDbView*);
    int (*sqlExecute)(QivDbStatement*);
    char* (*getNextLine)(QivDbFetch*);
    int (*breakOff)(QivDbStatement*);
    int (*getLastError)(int, QivDbError**);
    void (*freeLastError)(QivDbError*);
    int (*cleanup)(int);
};
// The calls in use; SetDbCallsForTest(nullptr) restores the library's.
const DbCalls& GetDbCalls();
void SetDbCallsForTest(const DbCalls* calls);
// Milliseconds of one time-out minute (60,000; tests shorten it).
void SetDbMinuteForTest(DWORD milliseconds);

}  // namespace ke

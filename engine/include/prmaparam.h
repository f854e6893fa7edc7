// The parameter record of the print-manager attribute-file builder and the
// builder's exported calls.
//
// The record passes only between modules of one process (the engine and the
// outside programs that load it), so it keeps the field order of its 340-byte
// form with native pointers in place of the 32-bit ones. Every text is a
// null-terminated Shift-JIS string owned by the caller unless said otherwise;
// a null pointer means the value is not given.
#pragma once

#include <cstdint>

#include "plat/types.h"
#include "qivengine.h"

// fileFlags: the attribute files to make.
#define PRMA_FILE_STREAM 0x100
#define PRMA_FILE_JOB 0x1
#define PRMA_FILE_STORAGE 0x2
#define PRMA_FILE_FAX 0x4
#define PRMA_FILE_DELIVERY 0x8
#define PRMA_FILE_PDF 0x10

// runFlags.
#define PRMA_RUN_PRINT 1
#define PRMA_RUN_PREVIEW 2
#define PRMA_RUN_NOCOPIES 0x20
#define PRMA_RUN_NODEVICE 0x200

// Result codes of the builder and its helpers.
#define PRMA_OK 0
#define PRMA_ERR_MEMORY (-1)
#define PRMA_ERR_PARAM (-2)
#define PRMA_ERR_NODEVICE (-3)
#define PRMA_ERR_FILE (-4)
#define PRMA_ERR_SHARING (-5)
#define PRMA_ERR_NOTFOUND (-6)
#define PRMA_ERR_DISKFULL (-7)
#define PRMA_ERR_RESOURCES (-8)
#define PRMA_ERR_ACCESS (-9)
#define PRMA_ERR_ATTRIBUTE (-11)

struct PrMAParam {
    int32_t type;        // output method 1 to 8
    uint32_t fileFlags;  // PRMA_FILE_
    uint32_t runFlags;   // PRMA_RUN_
    int32_t reserved0;
    char* scriptPath;       // required
    char* printerInfoPath;  // required; also the stem of the new files' names
    char* defaultTitle;     // required
    char* assetsDir;        // required
    char* inputFiles[6];    // stream, job, electronic storage, fax, delivery, PDF
    int32_t reserved1[2];
    char* title;  // replaces defaultTitle when given
    char* deviceName;
    char* copies;  // 1 to 999, optionally preceded by "!"
    char* visualFolder;
    char* jobValue4;
    char* resumeTime;
    char* storageDate;
    char* notesServer;
    char* groupwareServer;
    int32_t spoolMode;  // 0 not given, 1 spool, 2 hold, 3 hold and keep
    char* faxReceiverFile;
    char* mailReceiverFile;
    char* storageFaxReceiverFile;
    char* storageMailReceiver;
    char* storageMaker;
    char* pdfFileName;
    int32_t reserved2;
    int32_t pdfState;  // 0 not determined, 1 document generator present, 2 absent
    char* pdfSubtitle;
    char* pdfAuthor;
    uint8_t pdfSwitches[5];  // print, modify, select, annotate, compression: 1 ON, 2 OFF
    uint8_t padding[3];
    char* pdfEmbed;
    char* pdfOpenPassword;
    char* pdfSecurityPassword;
    char* folderLast;
    char* folderFirst;
    char* jobValue1;
    char* printBin;
    char* printBinName;
    char* storageValues[9];
    char* storageFax[4];  // sender, receiver, subject, comment
    char* fax[4];
    char* mailReceiver;
    char* storageValue26;
    char* jobValue6;
    int32_t jobKey17Flag;
    char* printSide;
    char* sideChange;
    int32_t outputScale[2];  // not read by the builder
    uint32_t reportFlags;    // bit 0: report attributes from the script
    int32_t reportCount;
    void* reportTable;
    char* outputFiles[6];  // out: the new files (owned by the record until PrMADeleteFile)
    int32_t reserved3;
    uint32_t jobState;        // out
    int32_t layoutCount;      // out
    int32_t sideCount;        // out
    int32_t sideChangeValue;  // out
};

extern "C" {
// Builds the attribute files named by the record: 0, or a PRMA_ERR_ code
// with every new file deleted and outputFiles cleared.
QIV_ENGINE_API int PrMACreateFile(PrMAParam* param);
// Deletes the files named in outputFiles and frees their paths.
QIV_ENGINE_API void PrMADeleteFile(PrMAParam* param);
}

// CSmdConverter: the records the converter's entries take, and the calls.
#include "smdconverter.h"

#include <cstdlib>
#include <cstring>

// Everything is zeroed before the pointers and option bytes are set, so the mode's Init method
// must run after the memsets. A nonzero mode prepares reading, zero prepares writing.
CSmdConverter::CSmdConverter(int mode) : m_mode(mode) {
    std::memset(&m_status, 0, sizeof m_status);
    std::memset(&m_memArea, 0, sizeof m_memArea);
    std::memset(m_codeA, 0, sizeof m_codeA);
    std::memset(m_codeB, 0, sizeof m_codeB);
    std::memset(&m_inPB, 0, sizeof m_inPB);
    std::memset(&m_outPB, 0, sizeof m_outPB);
    std::memset(&m_common, 0, sizeof m_common);
    std::memset(m_table, 0, sizeof m_table);
    m_codeA[0] = '?';
    m_codeB[0] = m_codeB[1] = '?';
    // The common block points into this object's own members, so these pointers are valid only
    // while the object lives.
    m_common.pWKTop = m_table;
    m_common.pMemArea = &m_memArea;
    if (mode != 0)
        InitRead();
    else
        InitWrite();
    m_common.b0 = 1;
    m_common.b1 = 1;
    m_status.abStatus[0] = 1;
}

CSmdConverter::~CSmdConverter() {
    // Only a reading converter is released here; after writing, the caller has to call ExitWrite.
    if (m_mode != 0) fcmfree(&m_common, &m_status, FCMFREE_READ);
}

void CSmdConverter::InitRead() {
    m_inPB.pCodeA = m_codeA;
    m_inPB.pCodeB = m_codeB;
    m_inPB.b21 = 4;
    m_inPB.b22 = 0;
    m_inPB.b23 = 1;
    m_inPB.b25 = 0;
    m_common.b2 = 0;
    m_common.bDirection = 0;
}

void CSmdConverter::InitWrite() {
    m_outPB.pCodeA = m_codeA;
    m_outPB.pCodeB = m_codeB;
    m_outPB.b15 = 1;
    m_outPB.b16 = 0;
    m_outPB.b17 = 0xC0;
    m_outPB.bOption = 0;
    m_outPB.b20 = 4;
    m_outPB.b21 = 4;
    m_outPB.b23 = 0;
    m_outPB.b24 = 2;
    m_outPB.b25 = 2;
    m_common.bDirection = 3;
    m_common.wWrite = 1;
}

int CSmdConverter::ReadMain(const char* path, int kind) {
    if (path == nullptr || *path == '\0') return SMDCNV_ERR_NOPATH;
    m_inPB.pszPath = path;
    // Kinds other than 1 and 2 are passed on as 0.
    m_inPB.bReadKind = static_cast<BYTE>(kind == 1 || kind == 2 ? kind : 0);
    return fcrmain(&m_inPB, &m_common, &m_status, 1);
}

int CSmdConverter::WriteMain(const char* path) {
    if (path == nullptr || *path == '\0') return SMDCNV_ERR_NOPATH;
    m_outPB.pszPath = path;
    return fcwmain(&m_outPB, &m_common, &m_status, 1);
}

int CSmdConverter::ExitWrite() { return fcmfree(&m_common, &m_status, FCMFREE_WRITE); }

// Hands out one zeroed block at a time: while one is registered, a further call returns nullptr. A
// length of 0 still allocates one byte, so that a null result from calloc means failure, but the
// recorded length stays 0.
BYTE* CSmdConverter::AllocWriteBlock(DWORD length) {
    if (m_memArea.pWriteBlock != nullptr) return nullptr;
    // The converter releases the block with std::free (qivcodeconv.h).
    auto* block = static_cast<BYTE*>(std::calloc(length != 0 ? length : 1, 1));
    if (block == nullptr) return nullptr;
    m_memArea.pWriteBlock = m_memArea.pWriteBlock2 = block;
    m_memArea.dwWriteLength = m_memArea.dwWriteLength2 = length;
    return block;
}

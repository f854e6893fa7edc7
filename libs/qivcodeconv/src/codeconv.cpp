// The converter's entries: the file side of the ".pmd" container and the
// ownership of the slot memory.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "plat/atomicfile.h"
#include "plat/kernel.h"
#include "pmdformat.h"
#include "qivcodeconv.h"

using namespace qivcodeconv;

namespace {

// The status record keeps the last result in bytes 4 to 7.
int Report(tagCNVSTATUS* status, int result) {
    // The status record is optional. The callers return the same result, so a null record loses
    // nothing.
    if (status != nullptr) {
        const auto bits = static_cast<DWORD>(result);
        // The bytes go out lowest first whatever the host's byte order: a result of 0x0102 is
        // stored as 02 01 00 00. Bytes 0 to 3 stay as they were.
        for (int i = 0; i < 4; ++i) status->abStatus[4 + i] = static_cast<BYTE>((bits >> (8 * i)) & 0xFF);
    }
    return result;
}

// Reads a whole regular file of at most the container's largest size.
int ReadWholeFile(const char* systemPath, std::vector<BYTE>& out) {
    std::string native;
    if (systemPath == nullptr || *systemPath == '\0' || !plat::ToNativePath(systemPath, native))
        return FCR_ERR_PATH;
    // Non-blocking, so that a FIFO in place of the file cannot stall the read.
    const int fd = open(native.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return FCR_ERR_OPEN;
    int result = FCCNV_OK;
    struct stat st;
    // The check is made on the open descriptor, so type and size belong to the very file that is
    // read next. A folder can be opened read-only and is turned away here.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        result = FCR_ERR_OPEN;
    } else if (static_cast<unsigned long long>(st.st_size) > kPmdMaxSize) {
        // The size is tested before the buffer is sized, so an oversized file costs no memory.
        result = FCR_ERR_SIZE;
    } else {
        out.resize(static_cast<size_t>(st.st_size));
        size_t done = 0;
        // A read may deliver less than was asked for, so the loop goes on from `done`. An
        // interrupted call is repeated; a return of 0 is the end of the file and has to leave the
        // loop, or it would spin forever.
        while (done < out.size()) {
            const ssize_t n = read(fd, out.data() + done, out.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
        if (done != out.size()) result = FCR_ERR_OPEN;  // a read fault, or the file shrank
    }
    close(fd);
    return result;
}

// Turns the system error into a write code. `otherwise` names the step that failed and is used for
// errors without a code of their own.
int WriteCode(DWORD error, int otherwise) {
    switch (error) {
    case ERROR_DISK_FULL: return FCW_ERR_DISKFULL;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_WRITE_PROTECT: return FCW_ERR_ACCESS;
    case ERROR_NOT_ENOUGH_MEMORY: return FCCNV_ERR_MEMORY;
    default: return otherwise;
    }
}

int WriteFile(const char* systemPath, const std::vector<BYTE>& bytes) {
    if (systemPath == nullptr || *systemPath == '\0') return FCW_ERR_CREATE;
    plat::AtomicFile file = plat::AtomicFile::FromSystemPath(systemPath);
    if (!file.Open()) return WriteCode(GetLastError(), FCW_ERR_CREATE);
    // A failed Write skips Commit, and the error is fetched before `file` is destroyed on return.
    if (!file.Write(bytes.data(), bytes.size()) || !file.Commit()) return WriteCode(GetLastError(), FCW_ERR_WRITE);
    return FCCNV_OK;
}

// The read table lies in the same array as the write table, directly behind its CNVWK_WRITE_SLOTS
// entries.
void ClearReadTable(tagCNVCOMMON* common) {
    tagICNVWK* readTable = common->pWKTop + CNVWK_WRITE_SLOTS;
    std::memset(readTable, 0, sizeof(tagICNVWK) * CNVWK_FILE_SLOTS);
}

// The slots point into the read block, so block and table are always emptied together. With
// nothing read, free gets a null pointer and does nothing.
void FreeRead(tagCNVCOMMON* common) {
    tagCNVMEMAREA* mem = common->pMemArea;
    std::free(mem->pReadBlock);
    mem->pReadBlock = nullptr;
    mem->dwReadLength = 0;
    ClearReadTable(common);
}

// Every step that can fail comes before FreeRead, so a refused file leaves the earlier block,
// table, option and level in place.
int Read(tagINMEDPB* in, tagCNVCOMMON* common) {
    std::vector<BYTE> bytes;
    int result = ReadWholeFile(in->pszPath, bytes);
    if (result != FCCNV_OK) return result;
    PmdImage image;
    result = DecodePmd(bytes.data(), bytes.size(), image);
    if (result != FCCNV_OK) return result;

    // One block for every slot, in file order; at least one byte, so that an
    // empty slot's pointer still points into it.
    auto* block = static_cast<BYTE*>(std::malloc(image.dataLength + 1));
    if (block == nullptr) return FCCNV_ERR_MEMORY;
    // The image only points into `bytes`, which is gone on return, so the slots need this copy.
    if (image.dataLength != 0) std::memcpy(block, image.data, image.dataLength);

    FreeRead(common);
    tagICNVWK* readTable = common->pWKTop + CNVWK_WRITE_SLOTS;
    for (const PmdSlot& slot : image.slotList) {
        // Slots without a directory entry stay null from the clearing above. The block belongs to
        // pReadBlock as a whole; no slot may be freed by itself.
        readTable[slot.number].pData = block + slot.dataOffset;
        readTable[slot.number].wLength = slot.length;
        readTable[slot.number].wCount = slot.count;
    }
    common->pMemArea->pReadBlock = block;
    common->pMemArea->dwReadLength = static_cast<DWORD>(image.dataLength);
    in->bOption = image.option;
    in->bLevel = image.level;
    return FCCNV_OK;
}

int Write(const tagOUTMEDPB* out, const tagCNVCOMMON* common) {
    std::vector<BYTE> bytes;
    // The file is encoded completely in memory first, so a faulty table is reported before the
    // target is touched.
    const int result = EncodePmd(out->bOption, out->bLevel, common->pWKTop, bytes);
    if (result != FCCNV_OK) return result;
    return WriteFile(out->pszPath, bytes);
}

bool Usable(const tagCNVCOMMON* common) {
    return common != nullptr && common->pWKTop != nullptr && common->pMemArea != nullptr;
}

}  // namespace

extern "C" int fcrmain(tagINMEDPB* in, tagCNVCOMMON* common, tagCNVSTATUS* status, int /*mode*/) {
    if (in == nullptr || !Usable(common)) return Report(status, FCCNV_ERR_ARGUMENT);
    try {
        return Report(status, Read(in, common));
    } catch (const std::bad_alloc&) {
        return Report(status, FCCNV_ERR_MEMORY);
    }
}

extern "C" int fcwmain(tagOUTMEDPB* out, tagCNVCOMMON* common, tagCNVSTATUS* status, int /*mode*/) {
    if (out == nullptr || !Usable(common)) return Report(status, FCCNV_ERR_ARGUMENT);
    try {
        return Report(status, Write(out, common));
    } catch (const std::bad_alloc&) {
        return Report(status, FCCNV_ERR_MEMORY);
    }
}

extern "C" int fcmfree(tagCNVCOMMON* common, tagCNVSTATUS* status, int kind) {
    if (!Usable(common)) return Report(status, FCCNV_ERR_ARGUMENT);
    tagCNVMEMAREA* mem = common->pMemArea;
    switch (kind) {
    case FCMFREE_READ:
        FreeRead(common);
        return Report(status, FCCNV_OK);
    case FCMFREE_WRITE:
        std::free(mem->pWriteBlock);
        // One free serves both pointers, so pWriteBlock2 must never own a block of its own. The
        // write table is not cleared here: slots that lay in the block need new pointers before
        // the next write.
        mem->pWriteBlock = mem->pWriteBlock2 = nullptr;
        mem->dwWriteLength = mem->dwWriteLength2 = 0;
        return Report(status, FCCNV_OK);
    default: return Report(status, FCCNV_ERR_ARGUMENT);
    }
}

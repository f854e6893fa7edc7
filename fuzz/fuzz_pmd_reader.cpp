// The ".pmd" reader: any bytes go through the converter's read entry as a
// file, and what it accepts through the work area's slot readers. A file the
// reader accepts must encode back to the same bytes. Each input is also tried
// with a right check sum put on it, so that mutations reach the directory and
// the slots behind the sum. An accepted file is also loaded into a form
// manager, with messages recorded rather than shown.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <boost/crc.hpp>

#include "formload.h"
#include "grid.h"
#include "managemeditm.h"
#include "ovditem.h"
#include "ovdline.h"
#include "plat/msgseam.h"
#include "pmdformat.h"
#include "smdconverter.h"

namespace {

// One memory file for every input, read through its /proc path.
struct MemFile {
    int fd = memfd_create("pmd", MFD_CLOEXEC);
    char path[64] = {};
    MemFile() { std::snprintf(path, sizeof path, "/proc/self/fd/%d", fd); }
    bool Put(const uint8_t* data, size_t size) {
        if (fd < 0 || ftruncate(fd, 0) != 0) return false;
        size_t done = 0;
        while (done < size) {
            const ssize_t n = pwrite(fd, data + done, size - done, static_cast<off_t>(done));
            if (n <= 0) return false;
            done += static_cast<size_t>(n);
        }
        return true;
    }
};

// Every generic access of every slot, with offsets taken from the slot itself.
void WalkSlots(const tagICNVWK* table) {
    for (int n = 0; n < CNVWK_FILE_SLOTS; ++n) {
        const CSmdSlot s(table[n]);
        if (!s.IsPresent()) continue;
        size_t visited = 0;
        auto visit = [&](size_t, size_t size) {
            visited += size;
            return true;
        };
        s.Walk(0, false, 1, visit);
        s.Walk(0, true, 2, visit);
        if (visited > 2 * s.GetLength()) std::abort();
        for (size_t at = 0; at + 2 <= s.GetLength(); at += 2) {
            WORD ref;
            size_t offset;
            s.GetWord(at, ref);
            for (smd::Ref kind : {smd::Ref::Offset, smd::Ref::Half, smd::Ref::FlaggedHalf}) {
                const int target = (n + ref) % CNVWK_FILE_SLOTS;
                BYTE b;
                if (CSmdSlot(table[target]).Resolve(kind, ref, 4, offset) &&
                    !CSmdSlot(table[target]).GetByte(offset + 3, b))
                    std::abort();
            }
        }
        CString text;
        s.GetText(0, 1024, text);
    }
    smd::CheckWorkArea(table);
}

void ReadBack(const uint8_t* data, size_t size) {
    static MemFile file;
    if (!file.Put(data, size)) return;
    CSmdConverter reader(1);
    if (reader.ReadMain(file.path, 0) < 0) return;

    const tagICNVWK* table = reader.GetWKTOP();
    WalkSlots(table);

    // Accepted bytes are the one encoding of what was read.
    std::vector<BYTE> again;
    if (qivcodeconv::EncodePmd(reader.GetInMedPB().bOption, reader.GetInMedPB().bLevel, table, again) != FCCNV_OK ||
        again.size() != size || std::memcmp(again.data(), data, size) != 0)
        std::abort();

    // The loader follows the file's references through its own checks.
    plat::msgseam::SetMode(plat::msgseam::Mode::Record);
    plat::msgseam::Clear();
    CManageMedItm mng;
    mng.SetDspMessageFlag(0);
    CGrid grid;
    unsigned char textFlag = 0;
    CString text;
    CTypedPtrList<CPtrList, COvdItemGraph*> lines;
    const int loaded = mng.LoadFile(file.path, grid, textFlag, text, lines, 0);
    while (!lines.IsEmpty()) delete lines.RemoveHead();
    if (loaded != 0 && loaded != 1) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadBack(data, size);
    if (size < qivcodeconv::kPmdHeaderSize + qivcodeconv::kPmdCheckSize) return 0;
    std::vector<uint8_t> sealed(data, data + size);
    boost::crc_32_type crc;
    crc.process_bytes(sealed.data(), size - 4);
    const uint32_t sum = crc.checksum();
    for (int i = 0; i < 4; ++i) sealed[size - 4 + i] = static_cast<uint8_t>(sum >> (8 * i));
    if (std::memcmp(sealed.data(), data, size) != 0) ReadBack(sealed.data(), size);
    return 0;
}

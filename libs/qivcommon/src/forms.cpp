// The forms of a printer, through the printer capabilities.
#include <cstring>
#include <string_view>
#include <vector>

#include "cmnpaper.h"
#include "plat/kernel.h"
#include "plat/print.h"
#include "plat/sjis.h"

// Copies the paper names and sizes a printer driver reports into two parallel LocalAlloc blocks,
// where entry i of one belongs to entry i of the other. It asks DeviceCapabilities for the counts,
// then for the data, and sets the outputs only once nothing more can fail. On success the caller
// owns both blocks; on failure the outputs that were given stay null and zero.
BOOL KEEnumForms(LPCSTR printer, LPSTR* names, SIZE** sizes, int* count) {
    if (names != nullptr) *names = nullptr;
    if (sizes != nullptr) *sizes = nullptr;
    if (count != nullptr) *count = 0;
    if (printer == nullptr || names == nullptr || sizes == nullptr || count == nullptr) return FALSE;
    int n = DeviceCapabilities(printer, nullptr, DC_PAPERNAMES, nullptr, nullptr);
    int m = DeviceCapabilities(printer, nullptr, DC_PAPERSIZE, nullptr, nullptr);
    // Unequal counts are refused because the loop below pairs name i with size i.
    if (n <= 0 || n != m || n > 4096) return FALSE;
    std::vector<char> nameBlock(static_cast<size_t>(n) * 64, '\0');
    std::vector<POINT> sizeBlock(static_cast<size_t>(n));
    if (DeviceCapabilities(printer, nullptr, DC_PAPERNAMES, nameBlock.data(), nullptr) != n ||
        DeviceCapabilities(printer, nullptr, DC_PAPERSIZE, reinterpret_cast<LPSTR>(sizeBlock.data()),
                           nullptr) != n)
        return FALSE;
    auto* outNames = static_cast<LPSTR>(LocalAlloc(LMEM_FIXED | LMEM_ZEROINIT, nameBlock.size()));
    auto* outSizes = static_cast<SIZE*>(LocalAlloc(LMEM_FIXED | LMEM_ZEROINIT, sizeof(SIZE) * n));
    // One allocation can succeed without the other, so each is released on its own.
    if (outNames == nullptr || outSizes == nullptr) {
        if (outNames != nullptr) LocalFree(outNames);
        if (outSizes != nullptr) LocalFree(outSizes);
        return FALSE;
    }
    for (int i = 0; i < n; ++i) {
        // At most 63 bytes and the NUL, cut where no character is split.
        const char* name = nameBlock.data() + 64 * i;
        // A name that fills all 64 bytes has no NUL, hence strnlen; the zeroed output block
        // supplies the terminator.
        const size_t length = plat::sjis::CutLength(std::string_view(name, strnlen(name, 64)), 63);
        std::memcpy(outNames + 64 * i, name, length);
        outSizes[i].cx = sizeBlock[i].x;
        outSizes[i].cy = sizeBlock[i].y;
    }
    *names = outNames;
    *sizes = outSizes;
    *count = n;
    return TRUE;
}

// Fuzz target: the point, size and byte-string readers of the initial-value
// store. The bytes are stored as a profile text and read back as a point, a
// size and byte buffers of several sizes. Each buffer is allocated at its
// exact size, so a decode past its end is caught; a read that fails must
// leave the buffer alone, one that succeeds must touch only text/2 bytes.
// Values the store writes itself must read back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

#include "registrydata.h"

namespace {

const CString kKey("Initial Value\\Fuzz\\Entry");
constexpr unsigned char kFill = 0xA5;

void ReadBytes(const CRegistryData& store, size_t textSize, int size) {
    // new[0] still gives a distinct allocation that ASan guards.
    std::unique_ptr<unsigned char[]> buffer(new unsigned char[size > 0 ? size : 0]);
    if (size > 0) std::memset(buffer.get(), kFill, static_cast<size_t>(size));
    const int got = store.GetData(kKey, buffer.get(), size);
    const size_t decoded = textSize / 2;
    const bool fits = size >= 0 && decoded <= static_cast<size_t>(size);
    if (got != (fits ? 1 : 0)) std::abort();
    const size_t untouchedFrom = got ? decoded : 0;
    for (size_t i = untouchedFrom; i < static_cast<size_t>(size > 0 ? size : 0); ++i)
        if (buffer[i] != kFill) std::abort();
}

// Values written by the store come back exactly.
void RoundTrip(CRegistryData& store, const uint8_t* data, size_t size) {
    int a = 0, b = 0;
    if (size >= 8) {
        std::memcpy(&a, data, 4);
        std::memcpy(&b, data + 4, 4);
    }
    store.SetData(kKey, CPoint(a, b));
    CPoint point;
    if (!store.GetData(kKey, point) || point.x != a || point.y != b) std::abort();
    store.SetData(kKey, CSize(b, a));
    CSize extent;
    if (!store.GetData(kKey, extent) || extent.cx != b || extent.cy != a) std::abort();

    const int count = static_cast<int>(size < 64 ? size : 64);
    store.SetData(kKey, data, count);
    unsigned char back[64];
    if (!store.GetData(kKey, back, count) || (count > 0 && std::memcmp(back, data, count) != 0)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CRegistryData store;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    store.SetData(kKey, CString(text));

    CPoint point(7, 7);
    CSize extent(7, 7);
    if (!store.GetData(kKey, point) || !store.GetData(kKey, extent)) std::abort();

    // The byte reader's limits follow the text as the store holds it.
    CString held;
    store.GetData(kKey, held);
    const size_t heldSize = static_cast<size_t>(held.GetLength());
    const int half = static_cast<int>(heldSize / 2);
    for (int bufferSize : {-1, 0, 1, 2, 3, 4, 8, 16, half - 1, half, half + 1})
        ReadBytes(store, heldSize, bufferSize);
    // A missing buffer is refused, never written.
    if (store.GetData(kKey, nullptr, 16) != 0) std::abort();

    RoundTrip(store, data, size);
    return 0;
}

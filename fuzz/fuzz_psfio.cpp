// Fuzz target of the side-file reader: any bytes must either be refused or
// give a tree that, written and read again, is the same tree. Each input is
// also tried with its length and check-sum fields made right, so that the
// structure behind the check sum is reached too.
#include <boost/crc.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "psftree.h"

namespace {

void Check(std::string_view bytes) {
    std::unique_ptr<psf::Key> tree;
    if (!psf::Decode(bytes, tree)) return;
    std::string image = psf::Encode(*tree);
    std::unique_ptr<psf::Key> again;
    if (!psf::Decode(image, again) || !(*again == *tree) || psf::Encode(*again) != image) std::abort();
}

std::string Resealed(std::string_view bytes) {
    std::string image(bytes);
    if (image.size() < 16) return image;
    uint32_t len = static_cast<uint32_t>(image.size() - 16);
    boost::crc_32_type crc;
    crc.process_bytes(image.data() + 16, len);
    uint32_t sum = crc.checksum();
    for (int i = 0; i < 4; ++i) {
        image[8 + i] = static_cast<char>(len >> (8 * i));
        image[12 + i] = static_cast<char>(sum >> (8 * i));
    }
    return image;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Check(bytes);
    Check(Resealed(bytes));
    return 0;
}

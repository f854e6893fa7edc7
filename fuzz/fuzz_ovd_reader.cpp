// The overlay file reader over any bytes, for every overlay type and load
// mode (chosen by the first byte). Whatever it reads must save again, and
// the saved file must read back without fault.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzzsupport.h"
#include "manageovditm.h"
#include "plat/msgseam.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string folder = [] {
        plat::msgseam::SetMode(plat::msgseam::Mode::Record);
        return qivfuzz::ScratchFolder("fuzz_ovd_reader");
    }();
    if (size < 1) return 0;
    const unsigned char type = data[0] & 3;
    const unsigned long mode = 1 + ((data[0] >> 2) & 3);
    CManageOvdItm m;
    m.SetOvdType(type);
    plat::msgseam::Clear();
    const int r = m.LoadBytes(data + 1, size - 1, mode, nullptr);
    if (r != 0 && m.OvdItemList.GetCount() != 0) std::abort();  // a refused load keeps nothing
    if (r == 0 && m.OvdItemList.GetCount() < 64) {
        const std::string path = folder + "/saved.ovd";
        if (m.SaveFile(nullptr, path.c_str()) != 1) std::abort();
        CManageOvdItm again;
        again.SetOvdType(type);
        if (again.LoadFile(path.c_str(), 1, nullptr) != 0) std::abort();
    }
    plat::msgseam::Clear();
    return 0;
}

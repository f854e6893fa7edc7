// Fuzz target: a damaged "Initial Value" profile. The input is the user
// registry file; the designer's initial-value store loads it over its
// defaults (with the fix-ups of the static text and the partition height),
// the form-definition property data exchanges with the store both ways, and
// the colour tables and the grid unit are read.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "fuzzsupport.h"
#include "initvalue.h"
#include "meddesinfo.h"
#include "plat/profile.h"

namespace {
std::string g_folder;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_folder = qivfuzz::ScratchFolder("qivfuzz-init");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = g_folder + "/user.reg";
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    setenv("QIV_USER_REGISTRY", path.c_str(), 1);
    CWinApp app("qivdesign");
    app.SetRegistryKey("Tarvex\\QIV2000");

    CInitValue init;
    init.Load(&app);
    CMedDesInfo info;
    info.ExchangeRegistry(&init.m_regInit, FALSE);
    CRegistryData saved;
    info.ExchangeRegistry(&saved, TRUE);
    CMedDesInfo again;
    again.ExchangeRegistry(&saved, FALSE);
    COLORREF table[32];
    init.ExchangeItemColor(table, FALSE);
    init.ExchangeOvdColor(table, FALSE);
    int height = 0, start = 0;
    init.m_regInit.GetData("Initial Value\\Partition\\Height", height);
    init.m_regInit.GetData("Initial Value\\Partition\\Start Position", start);
    if (height < INIT_MIN_PARTHEIGHT || start < 0) std::abort();  // the fix-up never leaves these
    return init.GetGridUnit() == 1 || init.GetGridUnit() == 2 || init.GetGridUnit() == 4 ? 0 : 1;
}

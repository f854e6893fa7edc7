// Base-info files: any bytes, read as a file into a fresh catalogue, which
// must then still answer for every one of its names.
#include <cstdint>
#include <cstdio>
#include <string>

#include "baseinfo.h"
#include "plat/kernel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = plat::PrivateTempFolder() + "/baseinfo.txt";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    CBaseInfo info;
    if (!info.Create())
        return 0;
    info.LoadBaseInfo(path.c_str());
    for (unsigned char category = 1; category <= 15; ++category) {
        CStringList names;
        info.GetBaseList(&names, category);
        for (POSITION pos = names.GetHeadPosition(); pos != nullptr;) {
            CString name = names.GetNext(pos), display;
            info.GetBaseName(name, display);
            info.IsCharRet(name);
        }
    }
    return 0;
}

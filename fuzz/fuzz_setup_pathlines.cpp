// The drop-in line editor on any text. The input's first line is the folder,
// the rest the file. For a folder that the library accepts, an added folder
// is found again (adding twice changes nothing) and a removed one is gone.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "qivstartup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string input(reinterpret_cast<const char*>(data), size);
    size_t nl = input.find('\n');
    std::string folder = nl == std::string::npos ? input : input.substr(0, nl);
    std::string text = nl == std::string::npos ? std::string() : input.substr(nl + 1);

    std::string added = qivstartup::AddPathEntry(text, folder);
    std::string removed = qivstartup::RemovePathEntry(text, folder);
    if (!qivstartup::IsValidFolder(folder)) return 0;
    if (qivstartup::AddPathEntry(added, folder) != added) std::abort();
    if (qivstartup::RemovePathEntry(removed, folder) != removed) std::abort();
    return 0;
}

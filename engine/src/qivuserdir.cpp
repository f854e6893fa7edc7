// The user's own folder of the default installation, made and seeded on the
// first start.
#include "qivuserdir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "plat/inifile.h"

namespace {

namespace fs = std::filesystem;

// A copy made beside the target under a name of this process, then put in
// place without replacing: two programs starting at once leave one whole
// copy, and a copy the user already has is never touched.
void SeedOnce(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    if (fs::exists(to, ec) || !fs::exists(from, ec)) return;
    fs::create_directories(to.parent_path(), ec);
    const fs::path beside =
        to.parent_path() / ("." + to.filename().string() + "." + std::to_string(getpid()));
    fs::remove_all(beside, ec);
    if (fs::is_directory(from, ec)) {
        if (mkdir(beside.c_str(), 0777) != 0) return;
        fs::copy(from, beside, fs::copy_options::recursive, ec);
    } else {
        fs::copy_file(from, beside, ec);
    }
    // link() refuses an existing file, a folder's rename() a folder that is
    // not empty; what is left beside then goes.
    if (!ec) {
        if (fs::is_directory(beside, ec))
            std::rename(beside.c_str(), to.c_str());
        else if (link(beside.c_str(), to.c_str()) != 0) {
            // Another start's copy or the user's own file is there: it stays.
        }
    }
    fs::remove_all(beside, ec);
}

}  // namespace

void QivUseUserFolder(const std::string& installation) {
    const fs::path user = plat::DataFolder();
    const fs::path from = installation;
    SeedOnce(from / "forms", user / "forms");
    SeedOnce(from / "Rvlnwiz.ini", user / "Rvlnwiz.ini");
    setenv("QIV_RESOURCEDIR", ((user / "forms").string() + "/").c_str(), 1);
}

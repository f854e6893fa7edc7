// The print system's calls of cupsqueue.h, made through the module that
// holds them (libqivcupsqueue.so beside this library), opened on the first
// call.
#include <dlfcn.h>

#include <mutex>

#include "cupsqueue.h"

namespace plat::gdi::cups {

namespace {

// After Loaded() has run, either functions is set and failure is empty, or functions is null and
// failure holds the text that Unusable puts into its message.
struct Module {
    const Functions* functions = nullptr;
    std::string failure;  // why it could not be opened
};

// Thread-safe through call_once, and a failed opening is not tried again: later calls get the same
// failure back.
const Module& Loaded() {
    static Module module;
    static std::once_flag once;
    std::call_once(once, [] {
        // A name without a slash is looked up in the dynamic linker's search path. Once this
        // library's directory is known, that exact file is opened instead: /opt/x/liba.so gives
        // /opt/x/libqivcupsqueue.so.
        std::string path = "libqivcupsqueue.so";
        Dl_info self;
        if (dladdr(reinterpret_cast<void*>(&Loaded), &self) != 0 && self.dli_fname != nullptr) {
            const std::string me = self.dli_fname;
            if (const size_t slash = me.rfind('/'); slash != std::string::npos)
                path = me.substr(0, slash + 1) + path;
        }
        // Never closed: the module lives as long as the process.
        void* dl = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        using Entry = const Functions* (*)();
        auto entry = dl != nullptr ? reinterpret_cast<Entry>(dlsym(dl, "qiv_cups_queue_functions")) : nullptr;
        if (entry != nullptr) module.functions = entry();
        if (module.functions == nullptr) {
            // dlerror() has a text when dlopen or dlsym failed. It is null when the entry was
            // found but returned null, and then the path stands in.
            const char* why = dlerror();
            module.failure = why != nullptr ? why : path;
        }
    });
    return module;
}

Outcome Unusable(const std::string& queue) {
    return Outcome{"printer \"" + queue + "\": the print system cannot be used (" + Loaded().failure + ")",
                   true};
}

}  // namespace

std::vector<Queue> ListQueues() {
    const Functions* f = Loaded().functions;
    // Without the module there are simply no queues; the reason comes out through CheckQueue or
    // SubmitPdf.
    return f != nullptr ? f->listQueues() : std::vector<Queue>{};
}

Outcome CheckQueue(const std::string& queue) {
    const Functions* f = Loaded().functions;
    return f != nullptr ? f->checkQueue(queue) : Unusable(queue);
}

Outcome SubmitPdf(const std::string& queue, const std::string& pdfPath, const std::string& title,
                  const JobOptions& options) {
    const Functions* f = Loaded().functions;
    return f != nullptr ? f->submitPdf(queue, pdfPath, title, options) : Unusable(queue);
}

std::string MediaName(int width, int height) {
    const Functions* f = Loaded().functions;
    return f != nullptr ? f->mediaName(width, height) : std::string();
}

}  // namespace plat::gdi::cups

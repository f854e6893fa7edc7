// The C interface: a class factory and objects with function tables, the
// library's lock count, and the bus activation file.
#include <dlfcn.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <system_error>

#include "qivfontcollect.h"
#include "qvmedacs.h"

namespace {

// The base member must stay first: callers hold a pointer to it, and the table functions cast that
// pointer back to Object. The count starts at 1 for the creator. The acs member takes a library
// lock when built and gives it back when destroyed.
struct Object {
    QvMedAcsObject base;
    std::atomic<unsigned long> refs{1};
    CQvMedAcs acs;
};

// Allocates with malloc to match the free in QvMedAcsFreeText. The size includes the end mark, so
// an empty text still takes one byte and null can only mean that memory ran out.
char* CopyText(const CString& text) {
    size_t size = static_cast<size_t>(text.GetLength()) + 1;
    char* copy = static_cast<char*>(std::malloc(size));
    if (copy != nullptr)
        std::memcpy(copy, static_cast<const char*>(text), size);
    return copy;
}

unsigned long ObjectAddRef(QvMedAcsObject* self) { return ++reinterpret_cast<Object*>(self)->refs; }

unsigned long ObjectRelease(QvMedAcsObject* self) {
    Object* object = reinterpret_cast<Object*>(self);
    // The new count is kept from the decrement itself, so just one caller sees zero, and nothing
    // reads the object after the delete.
    unsigned long left = --object->refs;
    if (left == 0)
        delete object;
    return left;
}

// The result is cleared before the member is chosen, so an error after that point leaves kind 0
// and a null text. A text left in it from an earlier call is not freed here.
int32_t ObjectInvoke(QvMedAcsObject* self, int dispid, const QvMedAcsValue* args, int argc, QvMedAcsValue* result) {
    if (self == nullptr || result == nullptr)
        return QVMEDACS_E_INVALIDARG;
    CQvMedAcs& acs = reinterpret_cast<Object*>(self)->acs;
    *result = QvMedAcsValue{0, 0, nullptr};
    // Gives null for an argument that is absent or not a text. With argc 1, text(1) is null, which
    // LoadFile takes as no overlay.
    auto text = [&](int n) -> const char* { return (n < argc && args[n].kind == 2) ? args[n].text : nullptr; };
    switch (dispid) {
    case QVMEDACS_DISPID_GETMEDFONT: {
        if (argc != 1 || args[0].kind != 1)
            return QVMEDACS_E_INVALIDARG;
        char* face = CopyText(acs.GetMedFont(static_cast<short>(args[0].integer)));
        if (face == nullptr)
            return QVMEDACS_E_OUTOFMEMORY;
        *result = QvMedAcsValue{2, 0, face};
        // The end of the list is a success too: kind 2 with an empty text, not an error code.
        return QVMEDACS_S_OK;
    }
    case QVMEDACS_DISPID_GETMEDFONTCOUNT:
        *result = QvMedAcsValue{1, acs.GetMedFontCount(), nullptr};
        return QVMEDACS_S_OK;
    // A form that cannot be loaded still returns S_OK; the failure is the integer 0 in the result.
    case QVMEDACS_DISPID_LOADFILE:
        if (argc < 1 || argc > 2)
            return QVMEDACS_E_INVALIDARG;
        *result = QvMedAcsValue{1, acs.LoadFile(text(0), text(1)) ? 1 : 0, nullptr};
        return QVMEDACS_S_OK;
    default: return QVMEDACS_E_MEMBERNOTFOUND;
    }
}

// The entries must keep the order of the members in QvMedAcsObjectVtbl.
const QvMedAcsObjectVtbl kObjectVtbl = {ObjectAddRef, ObjectRelease, ObjectInvoke};

// One factory for the process, not multi-instance; its references count as
// locks while held by callers.
struct Factory {
    QvMedAcsFactory base{nullptr};
};
Factory g_factory;

// The number returned is the whole library's lock count, not the factory's own: with one object
// alive and one factory reference held, it is 3 after this call.
unsigned long FactoryAddRef(QvMedAcsFactory*) {
    QvMedAcsLock();
    return static_cast<unsigned long>(QvMedAcsLockCount());
}
// Nothing is deleted at zero, as the factory is a static object.
unsigned long FactoryRelease(QvMedAcsFactory*) {
    QvMedAcsUnlock();
    return static_cast<unsigned long>(QvMedAcsLockCount());
}

int32_t FactoryCreate(QvMedAcsFactory*, QvMedAcsObject** object) {
    if (object == nullptr)
        return QVMEDACS_E_INVALIDARG;
    Object* made = new (std::nothrow) Object;
    if (made == nullptr)
        return QVMEDACS_E_OUTOFMEMORY;
    // The table is set before the pointer is handed out, since callers reach every function
    // through it.
    made->base.vtbl = &kObjectVtbl;
    *object = &made->base;
    return QVMEDACS_S_OK;
}

int32_t FactoryLock(QvMedAcsFactory*, int lock) {
    if (lock)
        QvMedAcsLock();
    else
        QvMedAcsUnlock();
    return QVMEDACS_S_OK;
}

const QvMedAcsFactoryVtbl kFactoryVtbl = {FactoryAddRef, FactoryRelease, FactoryCreate, FactoryLock};

// A relative XDG_DATA_HOME is ignored in favour of HOME. With HOME=/home/u the folder is
// /home/u/.local/share/dbus-1/services. When neither serves, the path is empty, which both callers
// test for.
std::filesystem::path ServiceFile() {
    const char* data = std::getenv("XDG_DATA_HOME");
    std::filesystem::path root;
    if (data != nullptr && *data == '/')
        root = data;
    else if (const char* home = std::getenv("HOME"))
        root = std::filesystem::path(home) / ".local/share";
    else
        return {};
    return root / "dbus-1/services" / (std::string(QVMEDACS_PROGID) + ".service");
}

// The front end that serves the bus lies beside this library.
std::filesystem::path FrontEnd() {
    // dladdr names the file that holds this function's address. canonical then makes the path
    // absolute and follows links, so the front end is looked for beside the real library file, not
    // beside a link to it.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&DllRegisterServer), &info) == 0 || info.dli_fname == nullptr)
        return {};
    std::error_code ec;
    std::filesystem::path library = std::filesystem::canonical(info.dli_fname, ec);
    return ec ? std::filesystem::path() : library.parent_path() / "qivfontcollect";
}

}  // namespace

extern "C" {

int32_t DllGetClassObject(const char* clsid, const char* iid, void** factory) {
    if (factory == nullptr)
        return QVMEDACS_E_INVALIDARG;
    *factory = nullptr;
    // The ids are compared as exact text, braces and letter case included; the class is checked
    // before the interface.
    if (clsid == nullptr || std::strcmp(clsid, QVMEDACS_CLSID) != 0)
        return QVMEDACS_CLASS_E_CLASSNOTAVAILABLE;
    if (iid == nullptr || std::strcmp(iid, QVMEDACS_IID) != 0)
        return QVMEDACS_E_NOINTERFACE;
    g_factory.base.vtbl = &kFactoryVtbl;
    // This is the caller's reference, to be given back through Release.
    FactoryAddRef(&g_factory.base);
    *factory = &g_factory.base;
    return QVMEDACS_S_OK;
}

int32_t DllCanUnloadNow(void) { return QvMedAcsLockCount() == 0 ? QVMEDACS_S_OK : QVMEDACS_S_FALSE; }

int32_t DllRegisterServer(void) {
    std::filesystem::path file = ServiceFile();
    std::filesystem::path exec = FrontEnd();
    if (file.empty() || exec.empty())
        return QVMEDACS_SELFREG_E_CLASS;
    std::error_code ec;
    // The error is not examined here: without the folder the stream below cannot open, and its
    // flush reports the failure.
    std::filesystem::create_directories(file.parent_path(), ec);
    // The text goes to a neighbour file that is renamed over the real one, so a reader never meets
    // a half-written file. The inner block closes the stream before the rename.
    std::filesystem::path temp = file;
    temp += ".new";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << "[D-BUS Service]\nName=" << QVMEDACS_PROGID << "\nExec=" << exec.string() << " --dbus\n";
        if (!out.flush())
            return QVMEDACS_SELFREG_E_CLASS;
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        // This call overwrites ec, so the result below is a fixed code.
        std::filesystem::remove(temp, ec);
        return QVMEDACS_SELFREG_E_CLASS;
    }
    return QVMEDACS_S_OK;
}

int32_t DllUnregisterServer(void) {
    std::filesystem::path file = ServiceFile();
    std::error_code ec;
    if (file.empty())
        return QVMEDACS_SELFREG_E_CLASS;
    // Removing a file that is not there is no error, so unregistering twice succeeds.
    std::filesystem::remove(file, ec);
    return ec ? QVMEDACS_SELFREG_E_CLASS : QVMEDACS_S_OK;
}

void QvMedAcsFreeText(char* text) { std::free(text); }
}

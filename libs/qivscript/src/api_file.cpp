// Opening, closing and the last errors.
#include <memory>
#include <new>

#include "handles.h"
#include "qivscript.h"
#include "sysio.h"

using namespace qivscript;

namespace {

// Which kind of file the open flags ask for.
void ChooseShape(DWORD flags, Shape& shape, int& tableSection, size_t& limit) {
    shape = Shape::Sections;
    tableSection = -1;
    limit = kMaxLineBytes;
    if (flags & QIVSCR_OPEN_SETTINGS) {
        shape = Shape::Flat;
        tableSection = 0;
        limit = kMaxSettingsLineBytes;
    } else if (flags & QIVSCR_OPEN_LIST) {
        shape = Shape::Flat;
    } else if (flags & QIVSCR_OPEN_PRINTER) {
        shape = Shape::Flat;
        tableSection = 1;
    }
}

int OpenLocked(const char* pszPath, DWORD dwFlags) {
    Shape shape;
    int tableSection;
    size_t limit;
    ChooseShape(dwFlags, shape, tableSection, limit);

    std::string path;
    if (dwFlags & QIVSCR_OPEN_SETTINGS) {
        if (int err = SettingsFilePath(path)) return Fail(nullptr, err);
    } else if (pszPath == nullptr || *pszPath == '\0') {
        return Fail(nullptr, QIVSCR_ERR_PARAM);
    } else {
        path = pszPath;
    }

    std::string bytes;
    bool existed = true;
    int err = ReadWholeFile(path, kMaxFileBytes, bytes);
    if (err == QIVSCR_ERR_NOTFOUND && (dwFlags & QIVSCR_OPEN_CREATE) && !(dwFlags & QIVSCR_OPEN_READONLY)) {
        existed = false;
    } else if (err != QIVSCR_ERR_NONE) {
        return Fail(nullptr, err);
    }

    auto h = std::make_unique<Handle>();
    h->doc = Document(shape);
    h->doc.setLineLimit(limit);
    ParseError perr;
    if (!h->doc.Parse(bytes, perr)) return Fail(nullptr, QIVSCR_ERR_DAMAGED);
    h->path = std::move(path);
    h->openFlags = dwFlags;
    h->readOnly = (dwFlags & QIVSCR_OPEN_READONLY) != 0;
    h->existed = existed;
    h->tableSection = tableSection;

    int number = Insert(h.get());
    if (number < 0) return Fail(nullptr, QIVSCR_ERR_HANDLES);
    h.release();
    Succeed(nullptr);
    return number;
}

}  // namespace

extern "C" int PrScriptOpen(const char* pszPath, DWORD dwFlags) {
    std::lock_guard<std::mutex> lock(TableLock());
    try {
        return OpenLocked(pszPath, dwFlags);
    } catch (const std::bad_alloc&) {
        return Fail(nullptr, QIVSCR_ERR_MEMORY);
    }
}

extern "C" int PrScriptClose(int hScript, DWORD dwFlags) {
    std::lock_guard<std::mutex> lock(TableLock());
    std::unique_ptr<Handle> h(Remove(hScript));
    if (!h) return -1;
    bool write = (dwFlags & QIVSCR_CLOSE_WRITE) && !(dwFlags & QIVSCR_CLOSE_DISCARD) && !h->readOnly &&
                 (h->modified || !h->existed);
    if (write) {
        int err;
        try {
            err = ReplaceWholeFile(h->path, h->doc.Serialize());
        } catch (const std::bad_alloc&) {
            err = QIVSCR_ERR_MEMORY;
        }
        if (err != QIVSCR_ERR_NONE) return Fail(nullptr, err);
    }
    Succeed(nullptr);
    return 0;
}

extern "C" int PrScriptGetLastError(int hScript, int, int) {
    std::lock_guard<std::mutex> lock(TableLock());
    if (hScript == -1) return ThreadLastError();
    Handle* h = Lookup(hScript);
    return h ? h->lastError : QIVSCR_ERR_HANDLE;
}

extern "C" int PrScriptCleanup() {
    std::lock_guard<std::mutex> lock(TableLock());
    Compact();
    return 0;
}

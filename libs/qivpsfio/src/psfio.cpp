// CPsfio: the side-file store over the key tree of psftree.h.
#include "qivpsfio.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <type_traits>

#include "plat/atomicfile.h"
#include "plat/kernel.h"
#include "psftree.h"

// Keeps a tree of keys and typed values in memory, addresses it through a current key, and moves
// it to and from a single byte image in a file or buffer. Public calls work on the shared Impl:
// Guarded turns memory exhaustion into an ordinary failure result, ResolveKey turns text into a
// path, and Lookup and Store reach one value under the current key. Loads decode into a separate
// tree and swap it in only on success, which also puts the current key back at the root. Problems
// gather in one check, which callers clear with CheckStart and collect with CheckEnd after a run
// of calls.
struct CPsfio::Impl {
    // Never null: a replacement is built first and then moved in, so the code here dereferences it
    // without a test.
    std::unique_ptr<psf::Key> root = std::make_unique<psf::Key>();
    // Held as names rather than a pointer, so it may name a key that does not exist. Reads then
    // count as missing, Store makes the key, and deleting or replacing parts of the tree cannot
    // leave it dangling.
    psf::Path current;
    // The check in progress: a failure outweighs a missing value.
    mutable long check = PSFIO_CHECK_OK;

    void Fail() const { check = PSFIO_CHECK_FAILED; }
    void Missing() const {
        if (check == PSFIO_CHECK_OK) check = PSFIO_CHECK_MISSING;
    }

    // The value to read under the current key; null (and the check told)
    // when the name is malformed or nothing of that name is there.
    const psf::Value* Lookup(LPCSTR name) const {
        // The null test must come first, because ValidValueName takes a string_view, which cannot
        // be built from a null pointer.
        if (name == nullptr || !psf::ValidValueName(name)) {
            Fail();
            return nullptr;
        }
        psf::Key* key = psf::FindKey(*root, current);
        // A current key that was never made and a name absent from an existing key end the same
        // way, as a missing value. The pointer leads into the key's value vector, so it holds only
        // until that vector changes.
        psf::Value* value = key != nullptr ? key->Find(name) : nullptr;
        if (value == nullptr) Missing();
        return value;
    }

    // The value goes into the keys it needs before they join the tree, so
    // that running out of memory midway leaves the tree as it was.
    int Store(LPCSTR name, psf::Data data) {
        if (name == nullptr || !psf::ValidValueName(name)) {
            Fail();
            return 0;
        }
        // With current key /a/b and only /a in the tree, Set fills a detached b that Attach then
        // hangs under a. When /a/b exists already, leaf() is the live key, Set changes it directly
        // and Attach has nothing to do.
        psf::NewKeys keys(*root, current);
        keys.leaf()->Set(name, std::move(data));
        keys.Attach();
        return 1;
    }

    // Runs one operation of the store. Running out of memory, as the C++
    // runtime or the class library reports it, becomes the store's failure:
    // the check fails, the last error says so and the result is `failed`.
    // Every operation makes its change in full before the store sees it, so
    // nothing is half-written.
    template <class F, class R = std::invoke_result_t<F>>
    R Guarded(F&& operation, R failed = R()) const {
        try {
            return operation();
        } catch (const std::bad_alloc&) {
        } catch (CMemoryException* e) {
            // The class library throws its exceptions by pointer, so the handler has to release
            // the object itself.
            e->Delete();
        }
        // Both handlers fall through to here; other exception types pass on to the caller.
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        Fail();
        return failed;
    }

    // Relative text is resolved against the current key. The key need not exist, and out is
    // written only on success.
    bool ResolveKey(LPCSTR key, psf::Path& out) const {
        if (key == nullptr || !psf::ParsePath(key, current, out)) {
            Fail();
            return false;
        }
        return true;
    }
};

namespace {

// Reads a whole regular file of at most the image limit.
bool ReadWholeFile(const std::string& nativePath, std::string& out) {
    int fd = open(nativePath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        plat::SetLastErrorFromErrno();
        return false;
    }
    struct stat st;
    bool ok = fstat(fd, &st) == 0;
    // The size is checked before the buffer is made, so the limit also bounds the allocation.
    // Things that are not regular files are refused because their st_size does not tell how much
    // there is to read.
    if (ok && (!S_ISREG(st.st_mode) || st.st_size > PSFIO_MAX_IMAGE)) {
        SetLastError(S_ISDIR(st.st_mode) ? ERROR_ACCESS_DENIED : ERROR_INVALID_DATA);
        ok = false;
    }
    std::string bytes;
    if (ok) {
        bytes.resize(static_cast<size_t>(st.st_size));
        size_t done = 0;
        while (done < bytes.size()) {
            // read may deliver less than asked, so the loop goes on from done; a call interrupted
            // by a signal is simply repeated.
            ssize_t n = read(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;  // the file shrank: the check below refuses it
            done += static_cast<size_t>(n);
        }
        // If a file measured at 100 bytes ends after 60, done stays 60 and the load is refused
        // instead of passing on 40 zero bytes left by resize.
        if (done != bytes.size()) {
            SetLastError(ERROR_READ_FAULT);
            ok = false;
        }
    }
    close(fd);
    if (ok) out = std::move(bytes);
    return ok;
}

}  // namespace

CPsfio::CPsfio() : m_impl(std::make_unique<Impl>()) {}
CPsfio::~CPsfio() = default;

// --- files and memory images --------------------------------------------------------------

int CPsfio::FileLoad(LPCSTR path, int /*mode*/) {
    return m_impl->Guarded([&] {
        std::string native, bytes;
        if (path == nullptr || *path == '\0' || !plat::ToNativePath(path, native)) {
            SetLastError(ERROR_INVALID_NAME);
            m_impl->Fail();
            return 0;
        }
        std::unique_ptr<psf::Key> root;
        if (!ReadWholeFile(native, bytes)) {
            m_impl->Fail();
            return 0;
        }
        if (!psf::Decode(bytes, root)) {
            SetLastError(ERROR_INVALID_DATA);
            m_impl->Fail();
            return 0;
        }
        // The old current key belonged to the old tree, so it goes back to the root together with
        // the swap.
        m_impl->root = std::move(root);
        m_impl->current.clear();
        return 1;
    });
}

// Writes the whole tree, whatever the current key is. The steps that can refuse the save come
// before the file is replaced.
int CPsfio::FileSave(LPCSTR path, int mode) {
    return m_impl->Guarded([&] {
        std::string native;
        if (path == nullptr || *path == '\0' || !plat::ToNativePath(path, native)) {
            SetLastError(ERROR_INVALID_NAME);
            m_impl->Fail();
            return 0;
        }
        // Without the create flag only an existing file may be overwritten, so a mistyped path
        // does not leave a new file behind.
        if (!(mode & PSFIO_MODE_CREATE)) {
            struct stat st;
            if (stat(native.c_str(), &st) != 0) {
                SetLastError(ERROR_FILE_NOT_FOUND);
                m_impl->Fail();
                return 0;
            }
        }
        std::string bytes = psf::Encode(*m_impl->root);
        // Decode refuses images above the same limit, so a larger file could be written but never
        // loaded again.
        if (bytes.size() > PSFIO_MAX_IMAGE) {
            SetLastError(ERROR_FILENAME_EXCED_RANGE);
            m_impl->Fail();
            return 0;
        }
        if (!plat::ReplaceNativeFileAtomically(native, bytes)) {
            m_impl->Fail();
            return 0;
        }
        return 1;
    });
}

// On success the caller owns the buffer and hands it back through MemFree. Both outputs are
// cleared first, so after a failure they read as null and 0.
int CPsfio::MemSave(LPBYTE* data, DWORD* size) const {
    if (data == nullptr || size == nullptr) return 0;
    *data = nullptr;
    *size = 0;
    return m_impl->Guarded([&] {
        std::string bytes = psf::Encode(*m_impl->root);
        if (bytes.size() > PSFIO_MAX_IMAGE) return 0;
        auto* buffer = static_cast<LPBYTE>(std::malloc(bytes.size() ? bytes.size() : 1));
        // Thrown so that a failed malloc takes the same way out through Guarded as a failed C++
        // allocation.
        if (buffer == nullptr) throw std::bad_alloc();
        std::memcpy(buffer, bytes.data(), bytes.size());
        *data = buffer;
        *size = static_cast<DWORD>(bytes.size());
        return 1;
    });
}

// Must stay paired with the malloc in MemSave; a null pointer is accepted and does nothing.
void CPsfio::MemFree(LPBYTE data) { std::free(data); }

// Follows the same decode-then-swap order as FileLoad, but a refusal sets only the check and not
// the last error. The bytes are copied into the tree, so the caller may release them afterwards.
int CPsfio::MemLoad(const BYTE* data, DWORD size) {
    return m_impl->Guarded([&] {
        std::unique_ptr<psf::Key> root;
        if (data == nullptr || !psf::Decode({reinterpret_cast<const char*>(data), size}, root)) {
            m_impl->Fail();
            return 0;
        }
        m_impl->root = std::move(root);
        m_impl->current.clear();
        return 1;
    });
}

void CPsfio::Empty() {
    m_impl->Guarded([&] {
        m_impl->root = std::make_unique<psf::Key>();
        m_impl->current.clear();
        // Guarded needs a result type with a default value, so the lambda returns a number that
        // nobody reads.
        return 1;
    });
}

// --- keys ------------------------------------------------------------------------------------

int CPsfio::ChgKey(LPCSTR key) {
    return m_impl->Guarded([&] {
        psf::Path path;
        if (!m_impl->ResolveKey(key, path)) return 0;
        m_impl->current = std::move(path);
        return 1;
    });
}

// Gives the absolute path, "/" at the root, or an empty string when memory runs out.
CString CPsfio::GetKey() const {
    return m_impl->Guarded([&] { return CString(psf::JoinPath(m_impl->current).c_str()); });
}

// Returns 1 only if something was removed; an absent key gives 0 and leaves the check alone. The
// current key keeps its path even when the key it names is deleted, so a later Store makes it
// anew.
int CPsfio::DelKey(LPCSTR key) {
    return m_impl->Guarded([&] {
        psf::Path path;
        if (!m_impl->ResolveKey(key, path)) return 0;
        if (path.empty()) {  // the root: everything goes
            bool had = !m_impl->root->values.empty() || !m_impl->root->children.empty();
            m_impl->root = std::make_unique<psf::Key>();
            return had ? 1 : 0;
        }
        // For /a/b the parent path is /a, and b is removed from it along with everything below,
        // since a key owns its children.
        psf::Path parentPath(path.begin(), path.end() - 1);
        psf::Key* parent = psf::FindKey(*m_impl->root, parentPath);
        return parent != nullptr && parent->RemoveChild(path.back()) ? 1 : 0;
    });
}

// The path is resolved against this store's current key, not the other's, and names the same place
// in both trees. An existing target is replaced, not merged: its old values and children go.
int CPsfio::Copy(const CPsfio* other, LPCSTR key) {
    return m_impl->Guarded([&] {
        psf::Path path;
        if (other == nullptr || !m_impl->ResolveKey(key, path)) return 0;
        const psf::Key* source = psf::FindKey(*other->m_impl->root, path);
        if (source == nullptr) return 0;
        // With other equal to this, source points into the tree about to change, so the clone has
        // to be complete by now.
        std::unique_ptr<psf::Key> copy = source->Clone();  // before anything here changes: other may be this
        if (path.empty()) {
            m_impl->root = std::move(copy);
            return 1;
        }
        psf::NewKeys keys(*m_impl->root, path);
        // Only the contents move over; the leaf already has its name from the path. Moving vectors
        // allocates nothing, so an existing target cannot end up half replaced.
        keys.leaf()->values = std::move(copy->values);
        keys.leaf()->children = std::move(copy->children);
        keys.Attach();
        return 1;
    });
}

namespace {
// Appends texts to a caller's list, all or none: when memory runs out the
// entries already appended are taken off again.
template <class Texts, class ToText>
void AppendAll(CStringList* list, const Texts& texts, ToText toText) {
    // Entries the caller had before the call stay, because the rollback stops at this count.
    const int before = list->GetCount();
    try {
        for (const auto& entry : texts) list->AddTail(toText(entry));
    } catch (...) {
        while (list->GetCount() > before) list->RemoveTail();
        // Rethrown unchanged so that the enclosing Guarded still recognises it and reports the
        // failure.
        throw;
    }
}

CString ChildName(const std::unique_ptr<psf::Key>& child) { return CString(child->name.c_str()); }
}  // namespace

// Appends the names of the direct children, in the order they were made, without clearing the
// list. An existing key with no children returns 1 and adds nothing.
int CPsfio::GetChildList(CStringList* list) const {
    if (list == nullptr) {
        m_impl->Fail();
        return 0;
    }
    const psf::Key* key = psf::FindKey(*m_impl->root, m_impl->current);
    if (key == nullptr) {
        m_impl->Missing();
        return 0;
    }
    return m_impl->Guarded([&] {
        AppendAll(list, key->children, ChildName);
        return 1;
    });
}

int CPsfio::GetChildList(LPCSTR key, CStringList* list) const {
    return m_impl->Guarded([&] {
        psf::Path path;
        // A refused path has already failed the check; failing it again changes nothing, and this
        // covers the null list too.
        if (!m_impl->ResolveKey(key, path) || list == nullptr) {
            m_impl->Fail();
            return 0;
        }
        const psf::Key* found = psf::FindKey(*m_impl->root, path);
        if (found == nullptr) {
            m_impl->Missing();
            return 0;
        }
        AppendAll(list, found->children, ChildName);
        return 1;
    });
}

// Counts values in the whole tree, not just under the current key, and caps the result at the
// largest int instead of letting it wrap.
int CPsfio::GetCount() const {
    size_t n = m_impl->root->CountValues();
    return n > static_cast<size_t>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                    : static_cast<int>(n);
}

// --- checks ----------------------------------------------------------------------------------

void CPsfio::CheckStart() { m_impl->check = PSFIO_CHECK_OK; }

// Reading the check also resets it, so a second call straight after returns PSFIO_CHECK_OK.
long CPsfio::CheckEnd() {
    long result = m_impl->check;
    m_impl->check = PSFIO_CHECK_OK;
    return result;
}

// --- values ----------------------------------------------------------------------------------

int CPsfio::SetData(LPCSTR name, const CString& value) {
    return m_impl->Guarded([&] { return m_impl->Store(name, value.str()); });
}

// The text ends at its first NUL, as a C string does.
int CPsfio::SetData(LPCSTR name, LPCSTR value) {
    if (value == nullptr) {
        m_impl->Fail();
        return 0;
    }
    return m_impl->Guarded([&] { return m_impl->Store(name, std::string(value)); });
}

// The casts here and in the next two overloads pick the exact alternative of psf::Data, and with
// it the kind written to the image.
int CPsfio::SetData(LPCSTR name, int value) {
    return m_impl->Guarded([&] { return m_impl->Store(name, static_cast<int32_t>(value)); });
}
int CPsfio::SetData(LPCSTR name, WORD value) {
    return m_impl->Guarded([&] { return m_impl->Store(name, static_cast<uint16_t>(value)); });
}
int CPsfio::SetData(LPCSTR name, BYTE value) {
    return m_impl->Guarded([&] { return m_impl->Store(name, static_cast<uint8_t>(value)); });
}

int CPsfio::SetData(LPCSTR name, const CStringList* value) {
    if (value == nullptr) {
        m_impl->Fail();
        return 0;
    }
    return m_impl->Guarded([&] {
        psf::TextList list;
        // GetNext returns the entry and advances pos, which becomes null after the last one; an
        // empty list is stored as a list with no entries.
        for (POSITION pos = value->GetHeadPosition(); pos != nullptr;)
            list.push_back(value->GetNext(pos).str());
        return m_impl->Store(name, std::move(list));
    });
}

int CPsfio::GetData(LPCSTR name, CString& value) {
    return m_impl->Guarded([&] {
        const psf::Value* found = m_impl->Lookup(name);
        if (found == nullptr) return 0;
        const auto* text = std::get_if<std::string>(&found->data);
        // A value of another kind is a failure rather than a missing value, and the caller's
        // variable keeps its content. Numbers are not turned into text.
        if (text == nullptr) {
            m_impl->Fail();
            return 0;
        }
        value = CString(text->data(), static_cast<int>(text->size()));
        return 1;
    });
}

namespace {
// The number a value holds, for the integer readers.
bool NumberOf(const psf::Data& data, long long& out) {
    // Text and lists give false, and out is then left unset, so callers must test the result
    // before using the number.
    if (const auto* i = std::get_if<int32_t>(&data))
        out = *i;
    else if (const auto* w = std::get_if<uint16_t>(&data))
        out = *w;
    else if (const auto* b = std::get_if<uint8_t>(&data))
        out = *b;
    else
        return false;
    return true;
}
}  // namespace

// Accepts the three number kinds, since they all fit an int: a stored BYTE 200 reads as 200. No
// Guarded is needed, as nothing on this path allocates.
int CPsfio::GetData(LPCSTR name, int& value) {
    const psf::Value* found = m_impl->Lookup(name);
    long long n;
    if (found == nullptr) return 0;
    if (!NumberOf(found->data, n)) {
        m_impl->Fail();
        return 0;
    }
    value = static_cast<int>(n);
    return 1;
}

int CPsfio::GetData(LPCSTR name, WORD& value) {
    const psf::Value* found = m_impl->Lookup(name);
    long long n;
    if (found == nullptr) return 0;
    // The value decides, not the stored kind: an int 500 can be read as a WORD, while 70000 or -1
    // fails the check instead of being cut to 16 bits.
    if (!NumberOf(found->data, n) || n < 0 || n > 0xFFFF) {
        m_impl->Fail();
        return 0;
    }
    value = static_cast<WORD>(n);
    return 1;
}

int CPsfio::GetData(LPCSTR name, BYTE& value) {
    const psf::Value* found = m_impl->Lookup(name);
    long long n;
    if (found == nullptr) return 0;
    // A stored WORD 255 still fits, 256 does not.
    if (!NumberOf(found->data, n) || n < 0 || n > 0xFF) {
        m_impl->Fail();
        return 0;
    }
    value = static_cast<BYTE>(n);
    return 1;
}

int CPsfio::GetData(LPCSTR name, CStringList* value) {
    if (value == nullptr) {
        m_impl->Fail();
        return 0;
    }
    const psf::Value* found = m_impl->Lookup(name);
    if (found == nullptr) return 0;
    const auto* list = std::get_if<psf::TextList>(&found->data);
    if (list == nullptr) {
        m_impl->Fail();
        return 0;
    }
    return m_impl->Guarded([&] {
        // Entries are built with their length, so the whole stored string is passed on, and they
        // go behind what the caller's list already holds.
        AppendAll(value, *list, [](const std::string& entry) {
            return CString(entry.data(), static_cast<int>(entry.size()));
        });
        return 1;
    });
}

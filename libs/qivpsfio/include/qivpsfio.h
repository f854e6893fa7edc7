// qivpsfio: the side-file store CPsfio.
//
// A store is a tree of keys addressed by paths such as "/Item/Static/Repeat";
// every key holds named values of five kinds: a text, a 32-bit int, an
// unsigned 16-bit word, a byte and a list of texts. The designer keeps in it
// what the form definition and the overlay file cannot hold (groups, locks,
// page layouts, repeated literals) and writes it to the ".psf" file beside
// them; the clipboard carries a store's memory image. The bytes of the file
// and of the image are one format, written down in docs/formats/psf.md.
//
// Usage, as every caller does it:
//
//     CPsfio psf;
//     psf.CheckStart();
//     psf.ChgKey("/Ovd/Common");
//     psf.SetData("PSF", "2");
//     if (psf.CheckEnd() != 1) ...   // a write failed
//
// ChgKey selects the key that later values belong to: a path that begins
// with "/" is absolute, any other is taken below the current key. Keys come
// into being when a value is set under them.
//
// CheckStart begins a check of the operations that follow; CheckEnd answers
// PSFIO_CHECK_OK when all of them succeeded, PSFIO_CHECK_MISSING when some
// GetData or GetChildList found nothing but nothing else went wrong, and
// PSFIO_CHECK_FAILED when an operation failed (a malformed key or value
// name, a value of another kind than asked for, a file that could not be
// read or written). Writers accept only 1; readers accept 1 and 4.
//
// An operation that runs out of memory fails as a whole: it answers 0, the
// check fails, the last error is ERROR_NOT_ENOUGH_MEMORY, and the store (its
// keys, values and current key) and the caller's list are as they were.
//
// Texts, key paths and value names are Shift-JIS bytes. Names are compared
// byte for byte (case counts).
#pragma once

#include <memory>

#include "plat/collections.h"
#include "plat/cstring.h"
#include "plat/types.h"

// CheckEnd results.
#define PSFIO_CHECK_FAILED 0L
#define PSFIO_CHECK_OK 1L
#define PSFIO_CHECK_MISSING 4L

// FileSave modes: write the file, and create it when it does not exist.
#define PSFIO_MODE_WRITE 0x0001
#define PSFIO_MODE_CREATE 0x1000

// Bounds of the store; longer names or deeper keys are refused.
#define PSFIO_MAX_NAME 255         // bytes of a value name or of one key name
#define PSFIO_MAX_PATH 4095        // bytes of a whole key path
#define PSFIO_MAX_DEPTH 64         // key names in one path
#define PSFIO_MAX_IMAGE 0x4000000  // bytes of a file or memory image (64 MiB)

class CPsfio {
public:
    CPsfio();
    ~CPsfio();
    CPsfio(const CPsfio&) = delete;
    CPsfio& operator=(const CPsfio&) = delete;

    // --- files and memory images --------------------------------------------------
    // Reads the file into the store, replacing the whole tree. 0 (the store
    // unchanged, last error set) when the file is missing, unreadable or not a
    // whole, undamaged side file. The mode is not used (callers pass 0).
    int FileLoad(LPCSTR path, int mode = 0);
    // Writes the whole tree to the file atomically: a failure leaves the old
    // file as it was. Without PSFIO_MODE_CREATE in the mode a missing file is
    // not created (0). Callers pass PSFIO_MODE_CREATE | PSFIO_MODE_WRITE.
    int FileSave(LPCSTR path, int mode = PSFIO_MODE_CREATE | PSFIO_MODE_WRITE);
    // The store as bytes: *data receives a buffer of *size bytes that the
    // caller releases with CPsfio::MemFree. 0 when out of memory or when the
    // tree is too large for an image.
    int MemSave(LPBYTE* data, DWORD* size) const;
    static void MemFree(LPBYTE data);
    // Replaces the tree with an image that MemSave made; 0 (the store
    // unchanged) for anything else.
    int MemLoad(const BYTE* data, DWORD size);
    // Forgets every key and value; the current key becomes "/".
    void Empty();

    // --- keys ---------------------------------------------------------------------------
    // 0 (a check failure) for an empty or malformed path.
    int ChgKey(LPCSTR key);
    // The current key as an absolute path.
    CString GetKey() const;
    // Removes the key (absolute or relative) with everything below it. 1 when
    // it was there, 0 when there was nothing to remove.
    int DelKey(LPCSTR key);
    // Places the subtree of 'key' of the other store into this store at the
    // same path, replacing what this store held there. When the other store
    // has no such key nothing changes and the result is 0.
    int Copy(const CPsfio* other, LPCSTR key);
    int Copy(const CPsfio& other, LPCSTR key) { return Copy(&other, key); }
    // Appends the names of the keys directly below the current key (or below
    // 'key'), in the order they were made. 0 when the key does not exist.
    int GetChildList(CStringList* list) const;
    int GetChildList(LPCSTR key, CStringList* list) const;
    // The number of values in the whole tree.
    int GetCount() const;

    // --- checks -------------------------------------------------------------------------
    void CheckStart();
    long CheckEnd();

    // --- values under the current key ----------------------------------------------
    // Each replaces any value of that name. 0 for a malformed name or a null
    // text or list.
    int SetData(LPCSTR name, const CString& value);
    int SetData(LPCSTR name, LPCSTR value);
    int SetData(LPCSTR name, int value);
    int SetData(LPCSTR name, WORD value);
    int SetData(LPCSTR name, BYTE value);
    int SetData(LPCSTR name, const CStringList* value);

    // Non-zero when the value exists and is of a kind the reference can take:
    // a text for CString; an int, word or byte for int; a word or a byte (or an
    // int in range) for WORD and BYTE; a list for CStringList (its entries are
    // appended in stored order). Otherwise the reference is unchanged.
    int GetData(LPCSTR name, CString& value);
    int GetData(LPCSTR name, int& value);
    int GetData(LPCSTR name, WORD& value);
    int GetData(LPCSTR name, BYTE& value);
    int GetData(LPCSTR name, CStringList* value);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

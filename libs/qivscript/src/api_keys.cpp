// Keys: existence, reading, writing, deleting, renaming, copying and map
// entries.
#include <cstdlib>
#include <cstring>
#include <new>

#include "handles.h"
#include "plat/sjis.h"
#include "qivscript.h"

using namespace qivscript;

namespace {

// Copies text, zero-terminated, into a buffer of size bytes, cut on a
// character boundary. False when it had to be cut.
bool CopyOut(std::string_view text, char* buffer, int size) {
    // The size must be at least 1, since the subtraction is unsigned and 0 would give a huge room;
    // both callers refuse smaller sizes first. One byte is held back for the terminator: three
    // double-byte characters and a size of 6 leave a room of 5, so 4 bytes are copied and the
    // result is false.
    size_t room = static_cast<size_t>(size) - 1;
    size_t n = text.size() <= room ? text.size() : plat::sjis::CutLength(text, room);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return n == text.size();
}

// The default installation's resource folder (its settings name none: the
// installed tree is read-only, the forms go to the user's own folder, which
// the start of a program of the default installation puts here).
bool DefaultValue(const Handle* h, const Target& t, std::string& value) {
    // Applies to one key, and only on a handle opened with QIVSCR_OPEN_SETTINGS; any other key
    // without a line stays absent.
    if (!(h->openFlags & QIVSCR_OPEN_SETTINGS) || t.key != "RESOURCEDIR") return false;
    const char* folder = std::getenv("QIV_RESOURCEDIR");
    // An unset variable and an empty one both mean that there is no default, so the key then reads
    // as absent.
    if (folder == nullptr || folder[0] == '\0') return false;
    value = folder;
    return true;
}

// Has to agree with ReadValue: a key without a line still exists when DefaultValue supplies it.
// Deleting such a key finds no line to remove, and the key goes on existing afterwards.
bool HasKey(const Handle* h, const Target& t) {
    std::string unused;
    return h->doc.FindKey(t.section, t.key, t.prefix) != Document::npos || DefaultValue(h, t, unused);
}

// The value of the key as a read mode gives it; false when absent.
bool ReadValue(Handle* h, const Target& t, int mode, std::string& value) {
    size_t index = h->doc.FindKey(t.section, t.key, t.prefix);
    // A line in the document wins over the default, even one that holds the key alone and so reads
    // as an empty value. The default is handed out as it is, whatever the read mode.
    if (index == Document::npos) return DefaultValue(h, t, value);
    // The value starts after the length of the key asked for, not of the name found: when AB
    // matches the line "AB12 x" as a prefix, the value is "12 x".
    value = h->doc.ValueAt(index, t.key);
    // Unquoted returns a view into value itself, so a separate string is built from it before
    // value is overwritten.
    if (mode != QIVSCR_READ_RAW) value = std::string(Unquoted(value));
    return true;
}

// Shared by setting and copying a value. ComposeEntry builds and checks the whole line before the
// document is touched, so a refused value changes neither the lines nor the modified flag.
int WriteValue(Handle* h, const Target& t, const char* value, DWORD flags) {
    if (value == nullptr) return Fail(h, QIVSCR_ERR_PARAM);
    std::string text;
    int err = ComposeEntry(t.key, value, (flags & QIVSCR_WRITE_QUOTED) != 0, h->doc.shape(),
                           h->doc.lineLimit(), text);
    if (err != QIVSCR_ERR_NONE) return Fail(h, err);
    // Without QIVSCR_WRITE_APPEND the key's first line is replaced where it stands; with it the
    // old lines go and the new one follows the section's last entry. The order matters only when
    // the section has to be created.
    h->doc.PutLine(t.section, t.key, t.prefix, std::move(text), (flags & QIVSCR_WRITE_APPEND) != 0, t.order,
                   SectionOrder);
    h->modified = true;
    Succeed(h);
    return 0;
}

// Offset of the keyword in a line's text (after its leading blanks).
size_t KeywordOffset(const std::string& text) {
    size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    return pos;
}

}  // namespace

extern "C" int PrScriptIsKeyExist(int hScript, int nSection, int nKey, const char* pszKeyName) {
    return WithHandle(hScript, [&](Handle* h) {
        Target t;
        if (!ResolveKey(h, nSection, nKey, pszKeyName, t)) return -1;
        Succeed(h);
        // Existence is the return value here, so an absent key is a success that returns 0; -1 is
        // left for a target that does not resolve.
        return HasKey(h, t) ? 1 : 0;
    });
}

extern "C" int PrScriptGetKeyValue(int hScript, int nSection, int nKey, const char* pszKeyName, char* pszBuf,
                                   int nBufSize, int nMode) {
    return WithHandle(hScript, [&](Handle* h) {
        if (pszBuf == nullptr || nBufSize < 1) return Fail(h, QIVSCR_ERR_PARAM);
        // Emptied before anything else can fail, so that a missing key or a bad target leaves a
        // valid empty string and not the caller's old bytes.
        pszBuf[0] = '\0';
        Target t;
        if (!ResolveKey(h, nSection, nKey, pszKeyName, t)) return -1;
        std::string value;
        if (!ReadValue(h, t, nMode, value)) return Fail(h, QIVSCR_ERR_ABSENT);
        // A value that does not fit is still delivered in part: the buffer holds the cut text
        // while the call reports QIVSCR_ERR_BUFFER. On success the result is the length in bytes
        // without the terminator.
        if (!CopyOut(value, pszBuf, nBufSize)) return Fail(h, QIVSCR_ERR_BUFFER);
        Succeed(h);
        return static_cast<int>(value.size());
    });
}

extern "C" int PrScriptSetKeyValue(int hScript, int nSection, int nKey, const char* pszKeyName,
                                   const char* pszValue, DWORD dwFlags) {
    return WithHandle(hScript, [&](Handle* h) {
        Target t;
        if (!Writable(h) || !ResolveKey(h, nSection, nKey, pszKeyName, t)) return -1;
        return WriteValue(h, t, pszValue, dwFlags);
    });
}

extern "C" int PrScriptDeleteKey(int hScript, int nSection, int nKey, const char* pszKeyName) {
    return WithHandle(hScript, [&](Handle* h) {
        Target t;
        if (!Writable(h) || !ResolveKey(h, nSection, nKey, pszKeyName, t)) return -1;
        size_t removed = h->doc.DeleteKey(t.section, t.key, t.prefix);
        if (removed > 0) h->modified = true;
        Succeed(h);
        // Deleting a key that has no line is not an error: the call succeeds with 1, and the
        // document is not marked as modified.
        return removed > 0 ? 0 : 1;
    });
}

extern "C" int PrScriptRenameKey(int hScript, int nSection, const char* pszOldName, const char* pszNewName,
                                 DWORD) {
    return WithHandle(hScript, [&](Handle* h) {
        Target t;
        if (!Writable(h) || !ResolveSection(h, nSection, t)) return -1;
        if (pszOldName == nullptr || pszNewName == nullptr || !IsValidKeyName(pszOldName) ||
            !IsValidKeyName(pszNewName)) {
            return Fail(h, QIVSCR_ERR_PARAM);
        }
        std::string_view oldName = pszOldName, newName = pszNewName;
        std::vector<size_t> lines;
        // A key may have several lines, and all of them are renamed. The match is on the exact
        // name, never on a prefix.
        for (size_t i : h->doc.EntryLines(t.section)) {
            if (h->doc.lines()[i].name == oldName) lines.push_back(i);
        }
        if (lines.empty()) {
            Succeed(h);
            return 1;
        }
        // Has to come before the clash test below, which would otherwise find the key's own lines
        // and report QIVSCR_ERR_EXISTS.
        if (oldName == newName) {
            Succeed(h);
            return 0;
        }
        if (h->doc.FindKey(t.section, newName, false) != Document::npos) return Fail(h, QIVSCR_ERR_EXISTS);
        for (size_t i : lines) {
            const std::string& text = h->doc.lines()[i].text;
            // Only the name is exchanged; indentation, value and comment stay. Renaming OLD to
            // NEWER in "  OLD 5 # n" gives an offset of 2 and the line "  NEWER 5 # n".
            size_t at = KeywordOffset(text);
            std::string renamed =
                text.substr(0, at) + std::string(newName) + text.substr(at + oldName.size());
            if (renamed.size() > h->doc.lineLimit()) return Fail(h, QIVSCR_ERR_TOOLONG);
            // Replacing keeps the number of lines, so the indexes still waiting in the list remain
            // valid.
            h->doc.ReplaceLine(i, std::move(renamed));
        }
        h->modified = true;
        Succeed(h);
        return 0;
    });
}

extern "C" int PrScriptCopyKeyValue(int hTarget, int nTargetSection, int nTargetKey,
                                    const char* pszTargetName, DWORD dwWriteFlags, int hSource,
                                    int nSourceSection, int nSourceKey, const char* pszSourceName,
                                    int nReadMode) {
    return WithHandle(hTarget, [&](Handle* h) {
        Handle* src = Lookup(hSource);
        if (src == nullptr) return Fail(h, QIVSCR_ERR_HANDLE);
        Target from, to;
        // ResolveKey leaves its error on the source handle, while the caller asked through the
        // target; the code is carried over so that it can be read there.
        if (!ResolveKey(src, nSourceSection, nSourceKey, pszSourceName, from)) return Fail(h, src->lastError);
        if (!Writable(h) || !ResolveKey(h, nTargetSection, nTargetKey, pszTargetName, to)) return -1;
        std::string value;
        // The value is copied out before anything is written, so source and target may be the same
        // handle. Quotes stripped by the read mode come back where they are needed: a # b is
        // stored as "a # b" again.
        if (!ReadValue(src, from, nReadMode, value)) return Fail(h, QIVSCR_ERR_ABSENT);
        return WriteValue(h, to, value.c_str(), dwWriteFlags);
    });
}

extern "C" int PrScriptGetMAPINFO(int hScript, int nSection, int nKey, const char* pszKeyName,
                                  char* pszMapName, int nMapNameSize, char* pszMapValue, int nMapValueSize,
                                  int) {
    return WithHandle(hScript, [&](Handle* h) {
        if (pszMapName == nullptr || pszMapValue == nullptr || nMapNameSize < 1 || nMapValueSize < 1) {
            return Fail(h, QIVSCR_ERR_PARAM);
        }
        pszMapName[0] = pszMapValue[0] = '\0';
        Target t;
        if (!ResolveKey(h, nSection, nKey, pszKeyName, t)) return -1;
        std::string value, name, mapped;
        // Read raw because the quotes separate name from value. Stripping the outer pair of "A"
        // "x" would leave A" "x, which no longer splits correctly.
        if (!ReadValue(h, t, QIVSCR_READ_RAW, value)) return Fail(h, QIVSCR_ERR_ABSENT);
        if (!SplitMapValue(value, name, mapped)) return Fail(h, QIVSCR_ERR_ABSENT);
        bool whole = CopyOut(name, pszMapName, nMapNameSize);
        // CopyOut stands first in the condition so that the second buffer is filled even when the
        // name was already cut.
        whole = CopyOut(mapped, pszMapValue, nMapValueSize) && whole;
        if (!whole) return Fail(h, QIVSCR_ERR_BUFFER);
        Succeed(h);
        return 0;
    });
}

extern "C" int PrScriptSetMAPINFO(int hScript, int nSection, int nKey, const char* pszKeyName,
                                  const char* pszMapName, const char* pszMapValue, DWORD) {
    return WithHandle(hScript, [&](Handle* h) {
        Target t;
        if (!Writable(h) || !ResolveKey(h, nSection, nKey, pszKeyName, t)) return -1;
        if (pszMapName == nullptr || pszMapValue == nullptr) return Fail(h, QIVSCR_ERR_PARAM);
        std::string text;
        int err = ComposeMapEntry(t.key, pszMapName, pszMapValue, h->doc.shape(), h->doc.lineLimit(), text);
        if (err != QIVSCR_ERR_NONE) return Fail(h, err);
        // The entry of the same name is replaced; a new one follows the key's
        // last line, or ends the section.
        size_t last = Document::npos;
        for (size_t i : h->doc.EntryLines(t.section)) {
            const Line& line = h->doc.lines()[i];
            if (line.name != t.key) continue;
            std::string name, mapped;
            // SplitMapValue also takes an unquoted name, so the line K A x is found for the name A
            // and rewritten in the quoted form.
            if (SplitMapValue(ValueOf(line, t.key.size()), name, mapped) && name == pszMapName) {
                h->doc.ReplaceLine(i, std::move(text));
                h->modified = true;
                Succeed(h);
                return 0;
            }
            last = i;
        }
        if (last != Document::npos) {
            // The index was taken before any edit and is still valid; last + 1 may equal the
            // number of lines, which is a plain append.
            h->doc.InsertLine(last + 1, std::move(text));
        } else {
            h->doc.AppendLine(t.section, std::move(text), t.order, SectionOrder);
        }
        h->modified = true;
        Succeed(h);
        return 0;
    });
}

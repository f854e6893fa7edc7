// The file access layer (Qiv1Win32_ family).
#include "qivwin32.h"

#include <cstring>
#include <limits>
#include <string>

#include "plat/kernel.h"
#include "qivcmnutil.h"
#include "qiverr.h"
#include "qivlog.h"

namespace {

// The retry count includes the first attempt. The allocation unit is the size of each read buffer,
// and Refill asks ReadFile for that many bytes at once.
const DWORD dwQivRetryTimes = QIV_RETRY_TIMES;
const DWORD dwQivRetryInterval = QIV_RETRY_INTERVAL;
const DWORD dwQivAllocUnit = QIV_ALLOC_UNIT;

// The failure trace of the layer; afterwards the last error is the code.
void LayerTrace(DWORD code, int function, int line) {
    PalgObsWriteA(nullptr, KE_TRACE_LAYER_SOURCE, 1, KE_EV_LAYERERR, 3, QIVLOG_4BYT, static_cast<int>(code),
                  QIVLOG_4BYT, function, QIVLOG_4BYT, line);
    // Set after the trace, since the trace itself may change the last error. Callers rely on it:
    // the open functions return with it, and Qiv1Win32_fputs reads it back after a failed write.
    SetLastError(code);
}

// A macro rather than a function, so that __LINE__ names the place of the failure.
#define LAYER_FAIL(code, function) LayerTrace((code), (function), __LINE__)

// The memory retries leave out the sharing violation.
bool IsMemoryTransient(DWORD code) { return code != ERROR_SHARING_VIOLATION && QivIsTransientError(code); }

// Opens with the layer's retries. On failure: the invalid handle, with every
// failure traced and the last error set.
HANDLE OpenWithRetry(const char* path, DWORD access, DWORD share, DWORD disposition, DWORD flags,
                     int function) {
    for (DWORD attempt = 0; attempt < dwQivRetryTimes; ++attempt) {
        HANDLE h = CreateFileA(path, access, share, nullptr, disposition, flags, nullptr);
        if (h != INVALID_HANDLE_VALUE) return h;
        DWORD err = GetLastError();
        LAYER_FAIL(err, function);
        if (!QivIsTransientError(err)) break;
        // The wait falls between attempts and not after the last one: 3 attempts sleep twice. A
        // code that is not transient ends the loop at once.
        if (attempt + 1 < dwQivRetryTimes) Sleep(dwQivRetryInterval);
    }
    return INVALID_HANDLE_VALUE;
}

// Wraps an open handle in a file object; a failing allocation closes the
// handle.
QIVFILE* MakeFile(HANDLE h, bool withBuffer, int function) {
    // Qiv1Win32_malloc hands out zeroed memory, so bufPos, bufFill and fileOffset start at 0 and
    // buffer stays null without withBuffer. That null is how CheckReadable later tells a file that
    // has no read side.
    auto* f = static_cast<QIVFILE*>(Qiv1Win32_malloc(sizeof(QIVFILE)));
    if (f && withBuffer) {
        f->buffer = static_cast<char*>(Qiv1Win32_malloc(dwQivAllocUnit));
        if (!f->buffer) {
            Qiv1Win32_free(f);
            f = nullptr;
        }
    }
    if (!f) {
        // Taken before CloseHandle, which may change the last error. If no code is left, the
        // failure is reported as lack of memory.
        DWORD err = GetLastError();
        CloseHandle(h);
        LAYER_FAIL(err ? err : ERROR_NOT_ENOUGH_MEMORY, function);
        return nullptr;
    }
    f->handle = h;
    return f;
}

// Refills the read buffer from the handle's position. Returns the bytes read
// (0 at the end of the file) or -1 after a traced failure.
long Refill(QIVFILE* f, int function) {
    // Overwrites the buffer from its start, so bytes not yet consumed are lost: call it only when
    // bufPos has reached bufFill, or after a seek has emptied the buffer.
    DWORD got = 0;
    if (!ReadFile(f->handle, f->buffer, dwQivAllocUnit, &got, nullptr)) {
        f->bufPos = f->bufFill = 0;
        LAYER_FAIL(GetLastError(), function);
        return -1;
    }
    f->bufPos = 0;
    f->bufFill = got;
    return static_cast<long>(got);
}

// The end-of-file mark: the handle goes to the end and the buffer is emptied,
// so that every later read sees the end of the file.
void SkipToEnd(QIVFILE* f) {
    SetFilePointer(f->handle, 0, nullptr, FILE_END);
    f->bufPos = f->bufFill = 0;
}

// Whether nothing of the file follows the buffer's position: 1 the end,
// 0 more bytes, -1 after a traced failure. The old end-of-file mark 0x1A
// ends the data only as the file's last byte (or unit); elsewhere it is data.
int AtEndOfFile(QIVFILE* f, int function) {
    // May refill the buffer to look ahead, which replaces its contents. The callers have already
    // copied the mark out, and when 0 is returned the next byte waits at bufPos for their next
    // read.
    if (f->bufPos < f->bufFill) return 0;
    const long got = Refill(f, function);
    return got < 0 ? -1 : got == 0 ? 1 : 0;
}

bool CheckReadable(QIVFILE* f, const void* buffer, int function) {
    if (!f) {
        LAYER_FAIL(ERROR_INVALID_HANDLE, function);
        return false;
    }
    // Files opened with "w" or "a+" have no buffer and are refused here, before a line reader
    // touches it.
    if (!f->buffer) {
        LAYER_FAIL(ERROR_INVALID_HANDLE, function);
        return false;
    }
    if (!buffer) {
        LAYER_FAIL(ERROR_INVALID_PARAMETER, function);
        return false;
    }
    return true;
}

// Reads 16-bit units from the buffer; the one family behind both byte orders.
class UnitReader {
public:
    UnitReader(QIVFILE* f, bool bigEndian) : m_f(f), m_bigEndian(bigEndian) {}

    // 1 a unit was read, 0 the end of the file, -1 a failure. A lone byte at
    // the end of the file is a malformed character: it reads as "?".
    int Next(unsigned& unit, DWORD& consumed) {
        // The names fit the little-endian order: lo is the first byte read, hi the second. The
        // bytes 00 41 give 0x0041 in big-endian and 0x4100 in little-endian. Each byte passes
        // through Byte, so a unit may straddle two buffer fills.
        int lo = 0;
        int hi = 0;
        int r = Byte(lo);
        if (r <= 0) return r;
        // Counts the bytes taken from the file one at a time, so that a lone last byte adds 1 and
        // not 2 to the caller's file offset.
        ++consumed;
        r = Byte(hi);
        if (r < 0) return r;
        if (r == 0) {
            unit = '?';
            return 1;
        }
        ++consumed;
        unit = m_bigEndian ? (static_cast<unsigned>(lo) << 8) | static_cast<unsigned>(hi)
                           : (static_cast<unsigned>(hi) << 8) | static_cast<unsigned>(lo);
        return 1;
    }

    // Looks at the next unit without taking it: 1, 0 at the end, -1 failure.
    // A unit split between two buffer fills is joined first.
    int Peek(unsigned& unit) {
        DWORD left = m_f->bufFill - m_f->bufPos;
        if (left < 2) {
            // The one byte left moves to the front and the read continues behind it. Refill would
            // not do here, as it would overwrite that byte.
            if (left == 1) m_f->buffer[0] = m_f->buffer[m_f->bufPos];
            DWORD more = 0;
            if (!ReadFile(m_f->handle, m_f->buffer + left, dwQivAllocUnit - left, &more, nullptr)) {
                LAYER_FAIL(GetLastError(), QIVFN_FGETSW);
                return -1;
            }
            m_f->bufPos = 0;
            m_f->bufFill = left + more;
            // A lone last byte is not taken; it stays in the buffer, and the next call of Next
            // turns it into "?".
            if (m_f->bufFill < 2) return 0;
        }
        unsigned a = static_cast<unsigned char>(m_f->buffer[m_f->bufPos]);
        unsigned b = static_cast<unsigned char>(m_f->buffer[m_f->bufPos + 1]);
        unit = m_bigEndian ? (a << 8) | b : (b << 8) | a;
        return 1;
    }

    // Valid only right after Peek returned 1, which guarantees two bytes at bufPos. The caller
    // adds these 2 bytes to its own count.
    void Take() { m_f->bufPos += 2; }

private:
    int Byte(int& out) {
        if (m_f->bufPos >= m_f->bufFill) {
            long got = Refill(m_f, QIVFN_FGETSW);
            if (got < 0) return -1;
            if (got == 0) return 0;
        }
        out = static_cast<unsigned char>(m_f->buffer[m_f->bufPos++]);
        return 1;
    }

    QIVFILE* m_f;
    bool m_bigEndian;
};

void PutUnit(char* p, unsigned unit, bool bigEndian) {
    if (bigEndian) {
        p[0] = static_cast<char>(unit >> 8);
        p[1] = static_cast<char>(unit & 0xff);
    } else {
        p[0] = static_cast<char>(unit & 0xff);
        p[1] = static_cast<char>(unit >> 8);
    }
}

// Returns null on a failure and at the end of the file when nothing was read; a last line without
// LF is returned as it is. The line is stored in the file's byte order, with CR LF shortened to
// LF.
char* ReadWideLine(char* buffer, int bytes, QIVFILE* f, bool bigEndian) {
    if (!CheckReadable(f, buffer, QIVFN_FGETSW)) return nullptr;
    if (bytes < 2) {
        LAYER_FAIL(ERROR_INVALID_PARAMETER, QIVFN_FGETSW);
        return nullptr;
    }
    const unsigned kCR = 0x000D, kLF = 0x000A, kEOF = 0x001A;
    // Keeps two bytes for the terminator and drops an odd byte: a buffer of 10 bytes holds 4
    // units, one of 9 holds 3. With 2 or 3 bytes no unit fits, and the result is an empty line
    // with nothing consumed.
    const size_t usable = static_cast<size_t>(bytes) - ((bytes % 2) ? 3 : 2);
    const size_t maxUnits = usable / 2;
    UnitReader reader(f, bigEndian);
    size_t units = 0;
    DWORD consumed = 0;
    unsigned prev = 0;
    bool ended = false;
    while (units < maxUnits) {
        unsigned u = 0;
        int r = reader.Next(u, consumed);
        if (r < 0) return nullptr;
        if (r == 0) {
            if (units == 0) {
                f->bufPos = f->bufFill = 0;
                return nullptr;
            }
            break;
        }
        if (u == kEOF) {
            // The mark is data unless the file ends behind it. When it does end, the mark is not
            // stored, and units read before it still come back as the last line.
            const int end = AtEndOfFile(f, QIVFN_FGETSW);
            if (end < 0) return nullptr;
            if (end) {
                SkipToEnd(f);
                if (units == 0) return nullptr;
                break;
            }
        }
        if (u == kLF) {
            // The LF replaces the CR already stored: "A" CR LF becomes two units in the buffer,
            // though 6 bytes were consumed.
            if (units > 0 && prev == kCR) {
                PutUnit(buffer + (units - 1) * 2, kLF, bigEndian);
            } else {
                PutUnit(buffer + units * 2, kLF, bigEndian);
                ++units;
            }
            ended = true;
            break;
        }
        PutUnit(buffer + units * 2, u, bigEndian);
        ++units;
        prev = u;
    }
    // Without this step the LF would come back as an empty line of its own at the next call.
    if (!ended && units == maxUnits && units > 0 && prev == kCR) {
        // Cut right after a CR: a LF that follows belongs to this line.
        unsigned next = 0;
        int r = reader.Peek(next);
        if (r < 0) return nullptr;
        if (r == 1 && next == kLF) {
            reader.Take();
            consumed += 2;
            PutUnit(buffer + (units - 1) * 2, kLF, bigEndian);
        }
    }
    buffer[units * 2] = 0;
    buffer[units * 2 + 1] = 0;
    // Two different lengths: lastLineLen counts the bytes stored without the terminator, lineBytes
    // the bytes taken from the file. Only the second may advance fileOffset, because CR LF shrinks
    // in the buffer.
    f->lastLineLen = static_cast<DWORD>(units * 2);
    f->lineBytes = consumed;
    f->fileOffset += consumed;
    return buffer;
}

}  // namespace

// Decides whether the retry loops wait and try again. OpenWithRetry and Qiv1Win32_unlink use this
// list as it stands, Qiv1Win32_malloc without the sharing violation, so a code added here can
// delay all three.
bool QivIsTransientError(DWORD code) {
    switch (code) {
    case 4:
    case 8:
    case 14:
    case 32:
    case 36:
    case 84:
    case 100:
    case 147:
    case 155:
    case 164:
    case 170:
    case 1130:
    case 1450:
    case 1721: return true;
    default: return false;
    }
}

QIVFILE* Qiv1Win32_fopen(const char* path, const char* mode) {
    DWORD access = 0, share = 0, disposition = 0;
    bool withBuffer = false;
    bool toEnd = false;
    if (!path || !mode) {
        LAYER_FAIL(ERROR_INVALID_PARAMETER, QIVFN_FOPEN);
        return nullptr;
    }
    // The mode must match exactly; "rb" or "r+" is refused as an invalid parameter. Reading lets
    // other readers in, while the two writing modes share the file with nobody.
    if (std::strcmp(mode, "r") == 0) {
        access = GENERIC_READ;
        share = FILE_SHARE_READ;
        disposition = OPEN_EXISTING;
        withBuffer = true;
    } else if (std::strcmp(mode, "w") == 0) {
        access = GENERIC_WRITE;
        disposition = CREATE_ALWAYS;
    } else if (std::strcmp(mode, "a+") == 0) {
        access = GENERIC_WRITE;
        disposition = OPEN_ALWAYS;
        toEnd = true;
    } else {
        LAYER_FAIL(ERROR_INVALID_PARAMETER, QIVFN_FOPEN);
        return nullptr;
    }
    HANDLE h = OpenWithRetry(path, access, share, disposition, FILE_ATTRIBUTE_NORMAL, QIVFN_FOPEN);
    if (h == INVALID_HANDLE_VALUE) return nullptr;
    QIVFILE* f = MakeFile(h, withBuffer, QIVFN_FOPEN);
    // INVALID_SET_FILE_POINTER can also be the low half of a valid position, so only the last
    // error tells a failure.
    if (f && toEnd && SetFilePointer(h, 0, nullptr, FILE_END) == INVALID_SET_FILE_POINTER &&
        GetLastError() != NO_ERROR) {
        // Saved because closing the file may change the last error.
        DWORD err = GetLastError();
        Qiv1Win32_fclose(f);
        LAYER_FAIL(err, QIVFN_FOPEN);
        return nullptr;
    }
    // An open that succeeded on a later attempt would otherwise leave the code of the earlier
    // failure, and Qiv1Win32_ferror would report it.
    if (f) SetLastError(NO_ERROR);
    return f;
}

int Qiv1Win32_fclose(QIVFILE* file) {
    if (!file) {
        LAYER_FAIL(ERROR_INVALID_HANDLE, QIVFN_FCLOSE);
        return -1;
    }
    BOOL closed = CloseHandle(file->handle);
    // Saved before the two frees. The object is released even when closing fails, so the caller
    // must not use or close it again after -1.
    DWORD err = closed ? NO_ERROR : GetLastError();
    if (file->buffer) Qiv1Win32_free(file->buffer);
    Qiv1Win32_free(file);
    if (!closed) {
        LAYER_FAIL(err, QIVFN_FCLOSE);
        return -1;
    }
    return 0;
}

int Qiv1Win32_fseek(QIVFILE* file, long offset, int origin) {
    if (!file) {
        LAYER_FAIL(ERROR_INVALID_HANDLE, QIVFN_FSEEK);
        return -1;
    }
    long long target = 0;
    // Only the start (0) and the current position (1) are known; seeking from the end is refused.
    if (origin == 0) {
        target = offset;
    } else if (origin == 1) {
        // Counts from fileOffset, the end of the last line handed out, because the handle itself
        // has already run ahead by the buffered bytes. After a first line of 30 bytes, an offset
        // of -30 leads back to 0.
        target = static_cast<long long>(file->fileOffset) + offset;
    } else {
        LAYER_FAIL(ERROR_INVALID_PARAMETER, QIVFN_FSEEK);
        return -1;
    }
    // The sum is made in 64 bits, so it can be checked before it is narrowed to the LONG that
    // SetFilePointer takes.
    if (target < 0 || target > std::numeric_limits<LONG>::max()) {
        LAYER_FAIL(ERROR_INVALID_PARAMETER, QIVFN_FSEEK);
        return -1;
    }
    if (SetFilePointer(file->handle, static_cast<LONG>(target), nullptr, FILE_BEGIN) ==
        INVALID_SET_FILE_POINTER) {
        LAYER_FAIL(GetLastError(), QIVFN_FSEEK);
        return -1;
    }
    // The buffered bytes belong to the old position and must go, together with the lengths of the
    // last line.
    file->bufPos = file->bufFill = 0;
    file->lineBytes = 0;
    file->lastLineLen = 0;
    file->fileOffset = static_cast<DWORD>(target);
    // A readable file is refilled at once, so a read error already shows here. A target at or past
    // the end reads 0 bytes and still succeeds.
    if (file->buffer && Refill(file, QIVFN_FSEEK) < 0) return -1;
    return 0;
}

size_t Qiv1Win32_fread(void* buffer, size_t size, size_t count, QIVFILE* file) {
    if (!file || !buffer) {
        LAYER_FAIL(file ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE, QIVFN_FREAD);
        return 0;
    }
    if (size == 0 || count == 0) return 0;
    // Divides instead of multiplying, so that size * count cannot overflow before the test.
    if (count > std::numeric_limits<DWORD>::max() / size) {
        LAYER_FAIL(ERROR_INVALID_PARAMETER, QIVFN_FREAD);
        return 0;
    }
    DWORD want = static_cast<DWORD>(size * count);
    DWORD got = 0;
    if (!ReadFile(file->handle, buffer, want, &got, nullptr)) {
        LAYER_FAIL(GetLastError(), QIVFN_FREAD);
        return 0;
    }
    if (got == 0) return 0;
    char* p = static_cast<char*>(buffer);
    DWORD out = 0;
    // Closes up CR LF to LF in place; out never passes i, so no unread byte is overwritten. A CR
    // without a LF behind it in this block is kept.
    for (DWORD i = 0; i < got; ++i) {
        if (p[i] == '\r' && i + 1 < got && p[i + 1] == '\n') continue;
        p[out++] = p[i];
    }
    // Clears the bytes freed by the shortening. Reading "ab" CR LF with size 1 gives "ab" LF and a
    // zero, and returns 3: a result below count need not mean the end of the file.
    std::memset(p + out, 0, got - out);
    return out / size;
}

size_t Qiv1Win32_fwrite(const void* buffer, size_t size, size_t count, QIVFILE* file) {
    if (!file || !buffer) {
        LAYER_FAIL(file ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE, QIVFN_FWRITE);
        return 0;
    }
    if (size == 0 || count == 0) return 0;
    // The extra division by 2 allows for text made up of LFs alone, which doubles when each gets
    // its CR. It also keeps the cast to DWORD below from cutting the length.
    if (count > std::numeric_limits<DWORD>::max() / 2 / size) {
        LAYER_FAIL(ERROR_INVALID_PARAMETER, QIVFN_FWRITE);
        return 0;
    }
    const size_t total = size * count;
    const char* data = static_cast<const char*>(buffer);
    std::string withCr;
    if (std::memchr(data, '\n', total)) {
        withCr.reserve(total + total / 8 + 1);
        for (size_t i = 0; i < total; ++i) {
            if (data[i] == '\n') withCr += '\r';
            withCr += data[i];
        }
        data = withCr.data();
    }
    // An empty withCr means that there was no LF, since total is at least 1 here.
    const size_t toWrite = withCr.empty() ? total : withCr.size();
    size_t done = 0;
    DWORD stalls = 0;
    while (done < toWrite) {
        DWORD wrote = 0;
        if (!WriteFile(file->handle, data + done, static_cast<DWORD>(toWrite - done), &wrote, nullptr)) {
            LAYER_FAIL(GetLastError(), QIVFN_FWRITE);
            return 0;
        }
        // Goes on behind the bytes already taken. Any progress resets the stall count, so a slow
        // device is not given up on as long as it accepts something each time.
        done += wrote;
        if (done < toWrite) {
            // A partial write goes on after the interval; a device that takes
            // nothing for the whole retry budget is given up on.
            stalls = wrote ? 0 : stalls + 1;
            LAYER_FAIL(1450, QIVFN_FWRITE);
            if (stalls >= dwQivRetryTimes) return 0;
            Sleep(dwQivRetryInterval);
        }
    }
    SetLastError(NO_ERROR);
    // Reports the caller's count and not the bytes written: "a" LF "b" puts 4 bytes into the file
    // and returns 3 for size 1. A failure returns 0 even if part of the data has reached the file.
    return count;
}

char* Qiv1Win32_fgets(char* buffer, int n, QIVFILE* file) {
    if (!CheckReadable(file, buffer, QIVFN_FGETS)) return nullptr;
    if (n < 1) {
        LAYER_FAIL(ERROR_INVALID_PARAMETER, QIVFN_FGETS);
        return nullptr;
    }
    // One byte is kept for the terminator. With n = 1 the loop does not run, and an empty string
    // comes back with nothing consumed.
    const size_t limit = static_cast<size_t>(n) - 1;
    size_t stored = 0;
    DWORD consumed = 0;
    bool ended = false;
    while (stored < limit) {
        if (file->bufPos >= file->bufFill) {
            long got = Refill(file, QIVFN_FGETS);
            if (got < 0) return nullptr;
            if (got == 0) {
                if (stored == 0) {
                    file->bufPos = file->bufFill = 0;
                    return nullptr;
                }
                break;
            }
        }
        // Copied out first, because AtEndOfFile may refill the buffer this byte came from.
        char c = file->buffer[file->bufPos];
        ++file->bufPos;
        ++consumed;
        if (c == '\x1A') {
            const int end = AtEndOfFile(file, QIVFN_FGETS);
            if (end < 0) return nullptr;
            if (end) {
                SkipToEnd(file);
                if (stored == 0) return nullptr;
                break;
            }
        }
        if (c == '\n') {
            // "AB" CR LF is stored as "AB" LF: lastLineLen becomes 3 and lineBytes 4. A CR that no
            // LF follows stays in the line.
            if (stored > 0 && buffer[stored - 1] == '\r')
                buffer[stored - 1] = '\n';
            else
                buffer[stored++] = '\n';
            ended = true;
            break;
        }
        buffer[stored++] = c;
    }
    // With n = 4, "AB" CR fills the buffer; the LF behind it is taken too and replaces the CR, so
    // the next call starts on the next line.
    if (!ended && stored == limit && stored > 0 && buffer[stored - 1] == '\r') {
        // Cut right after a CR: a LF that follows belongs to this line.
        if (file->bufPos >= file->bufFill && Refill(file, QIVFN_FGETS) < 0) return nullptr;
        if (file->bufPos < file->bufFill && file->buffer[file->bufPos] == '\n') {
            ++file->bufPos;
            ++consumed;
            buffer[stored - 1] = '\n';
        }
    }
    buffer[stored] = '\0';
    file->lastLineLen = static_cast<DWORD>(stored);
    file->lineBytes = consumed;
    file->fileOffset += consumed;
    return buffer;
}

// The size is given in bytes and not in units, here and in the big-endian variant.
char* Qiv1Win32_fgetsW(char* buffer, int bytes, QIVFILE* file) {
    return ReadWideLine(buffer, bytes, file, false);
}

char* Qiv1Win32_fgetsW_BE(char* buffer, int bytes, QIVFILE* file) {
    return ReadWideLine(buffer, bytes, file, true);
}

int Qiv1Win32_fputs(const char* text, QIVFILE* file) {
    if (!text) {
        LAYER_FAIL(ERROR_INVALID_PARAMETER, QIVFN_FPUTS);
        return -1;
    }
    size_t len = std::strlen(text);
    // Empty text is a success with nothing written; this also keeps the 0 of a failed write
    // unambiguous below.
    if (len == 0) return 0;
    size_t n = Qiv1Win32_fwrite(text, 1, len, file);
    if (n == 0) {
        LAYER_FAIL(GetLastError(), QIVFN_FPUTS);
        return -1;
    }
    // The length of the text, without the CRs that Qiv1Win32_fwrite added.
    return static_cast<int>(n);
}

int Qiv1Win32_fflush(QIVFILE* file) {
    if (!file) {
        LAYER_FAIL(ERROR_INVALID_HANDLE, QIVFN_FFLUSH);
        return -1;
    }
    // The layer holds back no written data of its own, so only the system's buffers need flushing.
    if (!FlushFileBuffers(file->handle)) {
        LAYER_FAIL(GetLastError(), QIVFN_FFLUSH);
        return -1;
    }
    return 0;
}

// Looks at the calling thread's last error and not at the file, so ask right after the call in
// question, before anything else can change that code.
int Qiv1Win32_ferror(QIVFILE* /*file*/) { return GetLastError() != NO_ERROR ? -1 : 0; }

namespace {
// Shared by the whole process and not locked. While it is empty, KeTempFolder uses the general
// temporary folder.
std::string g_workFolder;
}  // namespace

void KeSetWorkFolder(const char* folder) { g_workFolder = folder ? folder : ""; }

DWORD KeTempFolder(DWORD size, char* buffer) {
    if (g_workFolder.empty()) return PrCmnGetTempPath(size, buffer);
    std::string f = g_workFolder;
    if (f.back() != '\\' && f.back() != '/') f += '\\';
    // Follows GetTempPath: a buffer too small is left untouched and the size needed, terminator
    // included, is returned; otherwise the length without it. "C:\w" becomes "C:\w\" and returns
    // 5, but with a size of 5 it returns 6.
    if (f.size() + 1 > size) return static_cast<DWORD>(f.size() + 1);
    std::memcpy(buffer, f.c_str(), f.size() + 1);
    return static_cast<DWORD>(f.size());
}

QIVFILE* Qiv1Win32_tmpfile() {
    char folder[MAX_PATH + 1];
    DWORD len = KeTempFolder(sizeof folder, folder);
    if (len == 0 || len >= sizeof folder) {
        LAYER_FAIL(len == 0 ? GetLastError() : ERROR_INSUFFICIENT_BUFFER, QIVFN_TMPFILE);
        return nullptr;
    }
    char name[MAX_PATH + 16];
    // With 0 as its number GetTempFileNameA also creates the file, which is why the open below
    // uses CREATE_ALWAYS and a failed open deletes the name again.
    if (GetTempFileNameA(folder, "KET", 0, name) == 0) {
        LAYER_FAIL(GetLastError(), QIVFN_TMPFILE);
        return nullptr;
    }
    HANDLE h = OpenWithRetry(name, GENERIC_READ | GENERIC_WRITE, 0, CREATE_ALWAYS,
                             FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, QIVFN_TMPFILE);
    if (h == INVALID_HANDLE_VALUE) {
        DWORD err = GetLastError();
        DeleteFileA(name);
        SetLastError(err);
        return nullptr;
    }
    // From here the handle owns the file: closing it, also when MakeFile fails, deletes it.
    QIVFILE* f = MakeFile(h, true, QIVFN_TMPFILE);
    if (f) SetLastError(NO_ERROR);
    return f;
}

void* Qiv1Win32_malloc(size_t bytes) {
    for (DWORD attempt = 0; attempt < dwQivRetryTimes; ++attempt) {
        // GPTR gives fixed, zeroed memory, so the handle is the pointer itself. A request for 0
        // bytes takes 1, so that null always means failure.
        HGLOBAL block = GlobalAlloc(GPTR, bytes ? bytes : 1);
        if (block) return block;
        DWORD err = GetLastError();
        if (err == NO_ERROR) err = ERROR_NOT_ENOUGH_MEMORY;
        LAYER_FAIL(err, QIVFN_MALLOC);
        if (!IsMemoryTransient(err)) break;
        if (attempt + 1 < dwQivRetryTimes) Sleep(dwQivRetryInterval);
    }
    return nullptr;
}

int Qiv1Win32_free(void* block) {
    if (!block) return 0;
    // GlobalFree returns null on success and the block itself on failure.
    if (GlobalFree(block) != nullptr) {
        LAYER_FAIL(GetLastError(), QIVFN_FREE);
        return -1;
    }
    return 0;
}

int Qiv1Win32_unlink(const char* path) {
    for (DWORD attempt = 0; attempt < dwQivRetryTimes; ++attempt) {
        if (path && DeleteFileA(path)) return 0;
        // A null path gets a code that is not transient, so it is traced once and the loop ends
        // without waiting.
        DWORD err = path ? GetLastError() : static_cast<DWORD>(ERROR_INVALID_PARAMETER);
        LAYER_FAIL(err, QIVFN_UNLINK);
        if (!QivIsTransientError(err)) break;
        if (attempt + 1 < dwQivRetryTimes) Sleep(dwQivRetryInterval);
    }
    return -1;
}

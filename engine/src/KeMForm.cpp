// Multi-form output: KeMFStart, KeMFDataChek, KeChangeForm, KeMFReset.
#include "kemform.h"

#include <cstring>
#include <string>
#include <string_view>

#include "plat/sjis.h"
#include "qivalloc.h"
#include "qivdatain.h"
#include "qiverr.h"
#include "qivlib.h"
#include "qivrecin.h"
#include "qivwin32.h"

namespace {

bool IsDataCoded(const KEENVTbl* env) {
    return env->kecInDataCode >= KE_CODE_UCS2LE && env->kecInDataCode <= KE_CODE_EUC;
}
bool IsUcs2(const KEENVTbl* env) {
    return env->kecInDataCode == KE_CODE_UCS2LE || env->kecInDataCode == KE_CODE_UCS2BE;
}
bool IsFixedMode(const KEENVTbl* env) {
    return env->kecGrpDelimit == KE_MF_FIXED || env->kecGrpDelimit == KE_MF_FIXED_DELIMIT;
}
bool IsLineEnd(char c) { return c == '\0' || c == '\n' || c == '\r'; }

// The bytes of the record before its line end.
size_t RecordBytes(const char* record) {
    size_t n = 0;
    while (!IsLineEnd(record[n])) ++n;
    return n;
}

// The byte length of one UTF-8 character (UCS-2 lines reach the engine as
// UTF-8), at least 1.
size_t Utf8CharLen(unsigned char b) {
    return b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 1;
}

// Where the name field of a fixed mode ends: 0 and the end, or a code.
int FixedEnd(const KEENVTbl* env, const char* record, size_t* end) {
    const size_t have = RecordBytes(record);
    if (env->kecGrpBytes <= 0) return KE_MF_ERR_SHORT;
    if (!IsUcs2(env)) {
        if (have < static_cast<size_t>(env->kecGrpBytes)) return KE_MF_ERR_SHORT;
        *end = static_cast<size_t>(env->kecGrpBytes);
        return 0;
    }
    // UCS-2 input: the field is a number of characters, half its bytes.
    size_t at = 0;
    for (int c = 0; c < env->kecGrpBytes / 2; ++c) {
        if (at >= have) return KE_MF_ERR_SHORT;
        const size_t n = Utf8CharLen(static_cast<unsigned char>(record[at]));
        if (at + n > have) {
            KeLogFile(nullptr, 0, ("PrCvSkipChar1() can't skip [" + std::string(record, have) + "-" +
                                   std::to_string(at) + "-" + std::to_string(n) + "]")
                                      .c_str());
            break;
        }
        at += n;
    }
    *end = at;
    return 0;
}

// Where the delimiter stands: 0 and its position, or KE_MF_ERR_NODELIM.
int DelimiterAt(const KEENVTbl* env, const char* record, size_t* at) {
    const char delim = static_cast<char>(env->kecGrpDelimit);
    const std::string_view r(record, RecordBytes(record));
    for (size_t i = 0; i < r.size();) {
        if (r[i] == delim) {
            *at = i;
            return 0;
        }
        // Shift-JIS data is searched by character, so a trail byte never
        // passes for the delimiter; the other codes have no such bytes.
        i = IsDataCoded(env) ? i + 1 : plat::sjis::NextChar(r, i);
    }
    return KE_MF_ERR_NODELIM;
}

// The name text without blanks and double quotes at either end.
std::string_view Trimmed(std::string_view name) {
    while (!name.empty() && (name.front() == ' ' || name.front() == '"')) name.remove_prefix(1);
    while (!name.empty() && (name.back() == ' ' || name.back() == '"')) name.remove_suffix(1);
    return name;
}

// Finds the name field of a record: its text as the data writes it and the
// start of the record's data. 0, or a code.
int FindName(const KEENVTbl* env, const char* record, std::string* name, const char** data) {
    size_t end = 0;
    int rc = IsFixedMode(env) ? FixedEnd(env, record, &end) : DelimiterAt(env, record, &end);
    if (rc != 0) return rc;
    name->assign(Trimmed(std::string_view(record, end)));
    *data = record + end + (env->kecGrpDelimit == KE_MF_FIXED ? 0 : 1);
    if (env->kecGrpDelimit == KE_MF_FIXED_DELIMIT && IsLineEnd(record[end])) *data = record + end;
    return 0;
}

// Converts a name between the data's code and the engine's through a
// converter of the run: 0, or KE_MF_ERR_NOCNV, KE_MF_ERR_CNV.
int Convert(PRCVHANDLE handle, const std::string& from, char* out, size_t size) {
    if (!handle) return KE_MF_ERR_NOCNV;
    char* dst = out;
    int room = static_cast<int>(size) - 1;
    if (from.empty()) {
        out[0] = '\0';
        return 0;
    }
    if (PrCvCharConv(handle, from.data(), static_cast<int>(from.size()), &dst, &room) < 0) return KE_MF_ERR_CNV;
    *dst = '\0';
    return 0;
}

// The engine's form of a name read from the data.
int ToEngine(const KEENVTbl* env, const std::string& name, char* out, size_t size) {
    if (!IsDataCoded(env)) {
        ke::CopyField(out, size, name);
        return 0;
    }
    return Convert(env->kecCnvHandle[KE_CNV_FROM_INPUT], name, out, size);
}

// Names compare without regard to case; a Shift-JIS trail byte is no letter.
bool SameName(std::string_view a, std::string_view b, bool sjis) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (sjis && plat::sjis::IsLeadByte(static_cast<unsigned char>(a[i])) && i + 1 < a.size()) {
            if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
            ++i;
            continue;
        }
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Reads the first record that is not empty: 0, or a code.
int FirstRecord(KEENVTbl* env, QIVFILE* file, char* line) {
    for (;;) {
        char* got = KeDataFgets(line, IsUcs2(env) ? KE_DATA_READ_WIDE : KE_DATA_READ_BYTES, file,
                                env->kecInDataCode, env->kecCnvHandle[KE_CNV_UCS2]);
        if (got == KE_FGETS_CNVERR) return KE_MF_ERR_CNV;
        if (got == KE_FGETS_EOF || got == KE_FGETS_TOOLONG || got == KE_FGETS_NOCNV) return KE_MF_ERR_OTHER;
        if (!IsLineEnd(line[0]) || (line[0] == '\r' && !IsLineEnd(line[1]))) return 0;
    }
}

// The first section's node (the run's multi-form work area).
KeMFNode* Head(KEENVTbl* env) {
    if (!env->kecMFWork) env->kecMFWork = static_cast<KeMFNode*>(Kefralloc(sizeof(KeMFNode)));
    return env->kecMFWork;
}

int StoreFirst(KEENVTbl* env, const std::string& name) {
    int rc = ToEngine(env, name, env->kecMFName, sizeof env->kecMFName);
    if (rc != 0) return rc;
    if (std::strlen(env->kecMFName) > KE_MF_NAME_MAX) return KE_MF_ERR_LONG;
    if (!env->kecMFName[0]) return KE_MF_ERR_EMPTY;
    KeMFNode* head = Head(env);
    if (!head) return KE_MF_ERR_MEMORY;
    Kefrfree(head->name);
    head->name = KeStrDup(env->kecMFName);
    if (!head->name) return KE_MF_ERR_MEMORY;
    head->pages = 0;
    if (IsDataCoded(env)) {
        ke::CopyField(env->kecMFNameData, sizeof env->kecMFNameData, name);
        ke::CopyField(env->kecMFFirstData, sizeof env->kecMFFirstData, name);
    }
    env->kecMFCurrent = head;
    env->kecMFReplayStart = head;
    env->kecMFSectionPages = 1;
    env->kecMFEarlierPages = 0;
    env->kecMFStartPage = env->kecStartPageIdx;
    env->kecMFEndPage = env->kecEndPage;
    return 0;
}

// Sets the form path and the script path of the current form name.
void SetPaths(KEENVTbl* env, char* scriptPath, size_t size) {
    env->kecMFFormPath[0] = '\0';
    KeConnectPath(env->kecAssetsDir ? env->kecAssetsDir : "", env->kecMFName, env->kecMFFormPath,
                  static_cast<int>(sizeof env->kecMFFormPath));
    if (scriptPath && size > 0) ke::CopyField(scriptPath, size, std::string(env->kecMFFormPath) + ".qiv");
}

// A working copy of the page range moved down by the pages of a finished
// section. A page that lay inside that section is reached: the start then
// begins at once and the end has nothing left to write.
int32_t MoveDown(int32_t value, int32_t pages) {
    if (value < 1) return value;
    return value > pages ? value - pages : 0;
}

}  // namespace

int KeMFMessage(int code) {
    switch (code) {
    case 0: return 0;
    case KE_MF_ERR_MEMORY: return 10;
    case KE_MF_ERR_LONG: return 358;
    case KE_MF_ERR_EMPTY: return 359;
    case KE_MF_ERR_SHORT: return 360;
    case KE_MF_ERR_NODATA: return 361;
    case KE_MF_ERR_OPEN: return 355;
    case KE_MF_ERR_NODELIM: return 354;
    case KE_MF_ERR_NOCNV: return 400;
    case KE_MF_ERR_CNV: return 419;
    default: return 357;
    }
}

int KeMFStart(KEENVTbl* env) {
    if (!env) return KE_MF_ERR_OTHER;
    QIVFILE* file = Qiv1Win32_fopen(env->kecDataFile, "r");
    if (!file) return KE_MF_ERR_OPEN;
    char* line = static_cast<char*>(Kefralloc(KE_MF_LINE_BUF + 2));
    int rc = line ? FirstRecord(env, file, line) : KE_MF_ERR_MEMORY;
    if (rc == 0) {
        std::string name;
        const char* data = nullptr;
        rc = FindName(env, line, &name, &data);
        if (rc == 0) rc = StoreFirst(env, name);
    }
    Kefrfree(line);
    Qiv1Win32_fclose(file);
    if (rc == 0) SetPaths(env, nullptr, 0);
    return rc;
}

const char* KeMFDataChek(KEENVTbl* env, const char* record, int peek, int* code) {
    *code = 0;
    std::string name;
    const char* data = nullptr;
    if (int rc = FindName(env, record, &name, &data); rc != 0) {
        *code = rc;
        return nullptr;
    }
    if (IsLineEnd(*data)) {
        *code = KE_MF_ERR_NODATA;
        return nullptr;
    }
    if (peek == 1 || name.empty()) return data;  // an empty name continues the form
    const bool coded = IsDataCoded(env);
    if (SameName(name, coded ? env->kecMFNameData : env->kecMFName, !coded)) return data;
    char engine[sizeof env->kecMFName];
    if (int rc = ToEngine(env, name, engine, sizeof engine); rc != 0) {
        *code = rc;
        return nullptr;
    }
    if (name.size() > KE_MF_NAME_MAX || std::strlen(engine) > KE_MF_NAME_MAX) {
        *code = KE_MF_ERR_LONG;
        return nullptr;
    }
    std::memcpy(env->kecMFName, engine, sizeof engine);
    if (coded) ke::CopyField(env->kecMFNameData, sizeof env->kecMFNameData, name);
    env->kecMFChanged = 1;
    return nullptr;
}

int KeChangeForm(ENVTBL* envTbl, KeMFNode** section, char* scriptPath, size_t size) {
    KEENVTbl* env = envTbl && envTbl->pKeEnv ? envTbl->pKeEnv : pKeEnv;
    if (!env || !env->kecMFWork) return 0;
    KeMFNode* cur = env->kecMFCurrent ? env->kecMFCurrent : env->kecMFWork;
    const int32_t finished = env->kecMFSectionPages > 0 ? env->kecMFSectionPages - 1 : 0;
    if (!env->kecMFReplay) {
        if (cur->pages > 0) {
            if (cur->next) cur = cur->next;
        } else {
            cur->pages = finished;
            env->kecMFEarlierPages += finished;
            auto* node = static_cast<KeMFNode*>(Kefralloc(sizeof(KeMFNode)));
            if (!node) return KE_MF_ERR_MEMORY;
            node->name = KeStrDup(env->kecMFName);
            if (!node->name) {
                Kefrfree(node);
                return KE_MF_ERR_MEMORY;
            }
            node->prev = cur;
            cur->next = node;
            if (iTpage == 3) iTpgeNo = 0;
            if (iTpage != 1) cur = node;
        }
        if (env->kecMFEndOfInput) {
            if (iTpage == 3 && env->kecMFReplayStart) {
                cur = env->kecMFReplayStart;
                env->kecMFReplay = 1;
                iTpgeNo = cur->pages;
            } else if (iTpage == 2) {
                return 0;
            }
        }
    } else {
        if (!cur->next) return 0;
        cur = cur->next;
        iTpgeNo = cur->pages;
    }
    if (iTpage == 0) {
        env->kecMFStartPage = MoveDown(env->kecMFStartPage, finished);
        env->kecMFEndPage = MoveDown(env->kecMFEndPage, finished);
    }
    env->kecMFSectionPages = 1;
    env->kecMFCurrent = cur;
    env->kecMFChanged = 0;
    ke::CopyField(env->kecMFName, sizeof env->kecMFName, cur->name ? cur->name : "");
    SetPaths(env, scriptPath, size);
    if (IsDataCoded(env)) {
        int rc = Convert(env->kecCnvHandle[KE_CNV_TO_INPUT], env->kecMFName, env->kecMFNameData,
                         sizeof env->kecMFNameData);
        if (rc != 0) return rc;
    }
    *section = cur;
    return 1;
}

void KeMFPageRange(const KEENVTbl* env, int* pageRet, int* endPage) {
    const int32_t start = env->kecMFStartPage;
    const int32_t end = env->kecMFEndPage;
    *pageRet = start >= 0 ? start : -1;
    // With both set the end counts the pages after the skipped ones.
    *endPage = end >= 0 && start >= 0 ? (end > start ? end - start : 0) : end;
}

void KeMFReset(KEENVTbl* env) {
    if (!env || !env->kecMultiForm || !env->kecMFWork) return;
    KeMFNode* head = env->kecMFWork;
    ke::CopyField(env->kecMFName, sizeof env->kecMFName, head->name ? head->name : "");
    std::memcpy(env->kecMFNameData, env->kecMFFirstData, sizeof env->kecMFNameData);
    SetPaths(env, nullptr, 0);
    env->kecMFChanged = 0;
    env->kecMFEndOfInput = 0;
    env->kecMFReplay = 0;
    env->kecMFEarlierPages = 0;
    env->kecMFSectionPages = 1;
    env->kecMFStartPage = env->kecStartPageIdx;
    env->kecMFEndPage = env->kecEndPage;
    for (KeMFNode* node = head->next; node;) {
        KeMFNode* next = node->next;
        Kefrfree(node->name);
        Kefrfree(node);
        node = next;
    }
    head->next = nullptr;
    head->pages = 0;
    env->kecMFCurrent = head;
    env->kecMFReplayStart = head;
}

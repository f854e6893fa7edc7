// The print-manager attribute-file builder (PrMACreateFile family): merges
// the print script, the printer information file, the caller's attribute
// files and the record's values into new attribute files for one output
// method. Every edit is made in memory on the opened files; only the new
// files are written, so the caller's files never change.
#include <strings.h>
#include <sys/stat.h>

#include <cctype>
#include <ctime>
#include <cstring>
#include <string>
#include <vector>

#include "plat/kernel.h"
#include "prmacheck.h"
#include "prmaparam.h"
#include "prmkwin32.h"
#include "prrattr.h"
#include "qivalloc.h"
#include "qiverr.h"
#include "qivscript.h"
#include "qivscriptmap.h"

namespace {

constexpr DWORD kQuoted = QIVSCR_WRITE_QUOTED;
constexpr int kNone = -1;

// Per method: job section, delivery section, device-name key of section 0,
// PDF section, first of the nine section-8 switches.
struct AttrRow {
    int job, delivery, device, pdf, k0;
};
const AttrRow AttrNo[8] = {
    {9, kNone, 1, kNone, 0},   {11, kNone, 19, kNone, 12}, {16, kNone, 20, kNone, 39}, {18, 17, 21, kNone, 49},
    {20, 19, 22, kNone, 59},   {22, 21, 23, 30, 68},       {24, 23, 24, kNone, 78},    {26, 25, 25, kNone, 87},
};

const int DelPrtKey[] = {2, 3, 30, 31, 32, 33, 34, 35, 36};
const int KeepPrtKey[] = {24, 25, 26, 28};

// One possible new file.
struct Entry {
    bool make = false;
    int handle = -1;
    std::string input;  // the caller's file, quotes removed
    std::string path;   // the new file
    int target[2] = {kNone, kNone};
    int source[2] = {kNone, kNone};
};

enum { kStream, kJob, kStorage, kFax, kDelivery, kPdf, kEntries };

// The first failure of a call.
struct Failure {
    int code;
};

[[noreturn]] void Throw(int code, int line) {
    char text[96];
    std::snprintf(text, sizeof text, "PrMACreateFile: failure %d at line %d", code, line);
    KeLogFileLevel1(nullptr, 0, text);
    throw Failure{code};
}
#define FAIL(code) Throw((code), __LINE__)

int ScriptError(int handle) {
    switch (PrScriptGetLastError(handle, 0, 0)) {
    case 1: return PRMA_ERR_FILE;
    case 2: return PRMA_ERR_SHARING;
    case 4: return PRMA_ERR_NOTFOUND;
    case 7: return PRMA_ERR_MEMORY;
    case 8: return PRMA_ERR_RESOURCES;
    case 17: return PRMA_ERR_DISKFULL;
    case 18: return PRMA_ERR_ACCESS;
    default: return PRMA_ERR_PARAM;
    }
}

// The key editors tell only memory apart.
[[noreturn]] void EditFailure(int handle, int line) {
    Throw(PrScriptGetLastError(handle, 0, 0) == QIVSCR_ERR_MEMORY ? PRMA_ERR_MEMORY : PRMA_ERR_PARAM, line);
}

// The calls of the editors: a failure ends the build.
struct File {
    int h;
    bool HasSection(int s) const {
        int rc = PrScriptIsSectionExist(h, s);
        if (rc < 0) EditFailure(h, __LINE__);
        return rc == 1;
    }
    bool Has(int s, int k, const char* name = nullptr) const {
        int rc = PrScriptIsKeyExist(h, s, k, name);
        if (rc < 0) EditFailure(h, __LINE__);
        return rc == 1;
    }
    // The value, or false when the key is absent.
    bool Get(int s, int k, std::string* out, int mode = 3) const {
        char buffer[2050] = "";
        if (PrScriptGetKeyValue(h, s, k, nullptr, buffer, sizeof buffer, mode) == -1) {
            if (PrScriptGetLastError(h, 0, 0) == QIVSCR_ERR_ABSENT) return false;
            EditFailure(h, __LINE__);
        }
        if (out) *out = buffer;
        return true;
    }
    // The value of the key's last line in the section, without one pair of
    // enclosing quotes; false when no line names the key. The printer
    // information file gets the form and overlay lines twice, the form
    // folder's from the script or the command line first and the form copy's
    // appended after them: the later line is the one that holds.
    bool GetLast(int s, int k, std::string* out) const {
        const char* name = qivscript::KeyName(s, k);
        if (!name) return false;
        const std::string_view key(name);
        bool found = false;
        int end = 0;
        for (const char* line = PrScriptGetLineAddr(h, s, 0, 0, &end); !end;
             line = PrScriptGetLineAddr(h, s, 1, 0, &end)) {
            std::string_view text(line);
            while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
            if (text.substr(0, key.size()) != key) continue;
            text.remove_prefix(key.size());
            if (!text.empty() && text.front() != ' ' && text.front() != '\t') continue;
            const size_t b = text.find_first_not_of(" \t");
            const size_t e = text.find_last_not_of(" \t\r\n");
            std::string value = b == std::string_view::npos ? std::string() : std::string(text.substr(b, e - b + 1));
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
            *out = value;
            found = true;
        }
        return found;
    }
    void Set(int s, int k, const std::string& value, DWORD flags = 0) const {
        if (PrScriptSetKeyValue(h, s, k, nullptr, value.c_str(), flags) != 0) EditFailure(h, __LINE__);
    }
    void Del(int s, int k) const { PrScriptDeleteKey(h, s, k, nullptr); }
    void EnsureSection(int s) const {
        if (!HasSection(s) && PrScriptSetSectionData(h, s, "", 0) != 0) EditFailure(h, __LINE__);
    }
    void Empty(int s) const {
        if (PrScriptDeleteSection(h, s) != 0 || PrScriptSetSectionData(h, s, "", 0) != 0) EditFailure(h, __LINE__);
    }
};

// A switch key is 1 when it exists, is all digits and reads as 1.
bool Switch(const File& script, int key) {
    std::string v;
    if (!script.Get(8, key, &v, 2)) return false;
    unsigned long n = 0;
    if (!prma::StrToNumber(v, 0, 0xFFFFFFF, &n)) {
        KeLogFileLevel1(nullptr, 0, "PrMACreateFile: a switch is not a number");
        return false;
    }
    return n == 1;
}

// Deletes the key unless the switch is 1.
void KeepIf(const File& target, int s, int key, const File& script, int sw) {
    if (!Switch(script, sw)) target.Del(s, key);
}

std::string Copied(const char* text) { return prma::CopyAndDelDblQ(text); }

// "%.2d%.2d" of a 4-character time, or with days the local time that many
// days from now as "%.2d%.2d%.2d%.2d%.4d"; false when the form is wrong.
bool ResumeTime(const std::string& v, std::string* out) {
    unsigned long h = 0, m = 0, days = 0;
    if ((v.size() != 4 && v.size() != 7) || !prma::StrToNumber(v.substr(0, 2), 0, 23, &h) ||
        !prma::StrToNumber(v.substr(2, 2), 0, 59, &m) ||
        (v.size() == 7 && !prma::StrToNumber(v.substr(4), 0, 999, &days)))
        return false;
    char text[32];
    if (days == 0) {
        std::snprintf(text, sizeof text, "%.2lu%.2lu", h, m);
    } else {
        time_t t = time(nullptr) + static_cast<time_t>(days) * 86400;
        struct tm local {};
        localtime_r(&t, &local);
        std::snprintf(text, sizeof text, "%.2lu%.2lu%.2d%.2d%.4d", h, m, local.tm_mday, local.tm_mon + 1,
                      local.tm_year + 1900);
    }
    *out = text;
    return true;
}

class Builder {
public:
    explicit Builder(PrMAParam* p) : m_p(p), m_row(AttrNo[p->type - 1]) {}

    void Run() {
        Prepare();
        CreateFiles();
        m_script = PrScriptOpen(m_p->scriptPath, 8);
        if (m_script == -1) FAIL(ScriptError(-1));
        m_printer = PrScriptOpen(m_p->printerInfoPath, 0x408);
        if (m_printer == -1) FAIL(ScriptError(-1));
        EditPrinterSection();
        CopySections();
        if (m_p->reportFlags & 1) {
            int rc = PrRAGetScriptAttr(nullptr, m_script, m_p->reportCount,
                                       static_cast<PrRAttrEntry*>(m_p->reportTable));
            if (rc != 0) FAIL(rc);
        }
        FollowParam();
        GetAttribute();
        PrScriptClose(m_script, QIVSCR_CLOSE_DISCARD);
        PrScriptClose(m_printer, QIVSCR_CLOSE_DISCARD);
        m_script = m_printer = -1;
        for (int i = 0; i < kEntries; ++i) {
            Entry& e = m_e[i];
            if (e.handle == -1) continue;
            int h = e.handle;
            e.handle = -1;
            if (PrScriptClose(h, QIVSCR_CLOSE_WRITE) != 0) FAIL(ScriptError(h));
            Protect(e.path);
            m_p->outputFiles[i] = KeStrDup(e.path.c_str());
            if (!m_p->outputFiles[i]) FAIL(PRMA_ERR_MEMORY);
        }
    }

    // On a failure: every handle closed without writing, every new file gone.
    void Undo() {
        if (m_script != -1) PrScriptClose(m_script, QIVSCR_CLOSE_DISCARD);
        if (m_printer != -1) PrScriptClose(m_printer, QIVSCR_CLOSE_DISCARD);
        for (int i = 0; i < kEntries; ++i) {
            Entry& e = m_e[i];
            if (e.handle != -1) PrScriptClose(e.handle, QIVSCR_CLOSE_DISCARD);
            e.handle = -1;
            if (!e.path.empty() && GetFileAttributesA(e.path.c_str()) != INVALID_FILE_ATTRIBUTES)
                SubPrmkCallWin32API_DeleteFile(e.path.c_str());
            Kefrfree(m_p->outputFiles[i]);
            m_p->outputFiles[i] = nullptr;
        }
    }

private:
    File F(int i) const { return File{m_e[i].handle}; }
    File Script() const { return File{m_script}; }
    File Printer() const { return File{m_printer}; }
    bool Made(int i) const { return m_e[i].handle != -1; }
    int T() const { return m_p->type; }
    bool PdfRun() const { return T() == 6 && m_p->pdfState != 2; }

    // The new files hold a run's settings, the PDF passwords among them:
    // only their owner may read them.
    static void Protect(const std::string& path) {
        std::string native;
        if (plat::ToNativePath(path, native)) chmod(native.c_str(), S_IRUSR | S_IWUSR);
    }

    void Prepare() {
        static const uint32_t kFlags[kEntries] = {PRMA_FILE_STREAM, PRMA_FILE_JOB, PRMA_FILE_STORAGE,
                                                  PRMA_FILE_FAX,    PRMA_FILE_DELIVERY, PRMA_FILE_PDF};
        for (int i = 0; i < kEntries; ++i) {
            m_e[i].make = (m_p->fileFlags & kFlags[i]) != 0;
            if (m_p->inputFiles[i]) m_e[i].input = Copied(m_p->inputFiles[i]);
        }
        m_e[kStream].target[0] = m_e[kStream].source[0] = 1;
        m_e[kJob].target[0] = 9;
        m_e[kJob].source[0] = m_row.job;
        m_e[kStorage].target[0] = 10;
        m_e[kStorage].target[1] = 15;
        m_e[kStorage].source[0] = 10;
        m_e[kStorage].source[1] = 13;
        m_e[kFax].target[0] = m_e[kFax].source[0] = 15;
        m_e[kDelivery].target[0] = m_e[kDelivery].source[0] = m_row.delivery;
        m_e[kPdf].target[0] = 30;
        m_e[kPdf].source[0] = m_row.pdf;
    }

    void CreateFiles() {
        int counter = 0;
        for (int i = 0; i < kEntries; ++i) {
            Entry& e = m_e[i];
            if (!e.make) continue;
            for (;; ++counter) {
                if (counter > 9999) FAIL(PRMA_ERR_PARAM);
                std::string name = std::string(m_p->printerInfoPath) + std::to_string(counter);
                if (GetFileAttributesA(name.c_str()) != INVALID_FILE_ATTRIBUTES) continue;
                HANDLE h = SubPrmkCallWin32API_CreateFile(name.c_str(), GENERIC_WRITE, 0, CREATE_NEW,
                                                          FILE_ATTRIBUTE_NORMAL);
                if (h == INVALID_HANDLE_VALUE) {
                    if (GetLastError() == ERROR_FILE_EXISTS) continue;
                    FAIL(prma::MapSystemError(GetLastError()));
                }
                CloseHandle(h);
                e.path = name;
                ++counter;
                break;
            }
            Protect(e.path);
            if (i >= kJob && i <= kDelivery && !e.input.empty() &&
                !SubPrmkCallWin32API_CopyFile(e.input.c_str(), e.path.c_str(), FALSE))
                FAIL(prma::MapSystemError(GetLastError()));
            e.handle = PrScriptOpen(e.path.c_str(), i == kStream ? 0x408 : 8);
            if (e.handle == -1) FAIL(ScriptError(-1));
            if (i == kStream) continue;
            for (int s : e.target) {
                if (s == kNone) continue;
                if (i == kDelivery && F(i).HasSection(s)) F(i).Empty(s);
                else F(i).EnsureSection(s);
            }
        }
    }

    // --- edits from the script ------------------------------------------------------
    void EditPrinterSection() {
        const File sc = Script(), pr = Printer();
        const bool sec0 = sc.HasSection(0);
        m_sec8 = sc.HasSection(8);
        m_keyZeroCopy = !m_p->jobValue1 && sec0 && sc.Has(0, 0);
        if (!m_p->title) pr.Set(1, 0, m_p->defaultTitle, kQuoted);
        if (T() != 1) {
            if (!(T() == 6 && m_p->pdfState != 2)) {
                std::string dev;
                if (sc.Get(0, m_row.device, &dev, 11)) pr.Set(1, 1, dev, kQuoted);
                else pr.Del(1, 1);
            }
            for (int k : {8, 30, 31}) pr.Del(1, k);
        }
        if (T() == 2) {
            pr.Set(1, 4, "TBQ");
            if (m_e[kStorage].make) pr.Set(1, 5, m_e[kStorage].path, kQuoted);
            else pr.Del(1, 5);
            pr.Del(1, 40);
        } else if (PdfRun()) {
            pr.Set(1, 4, "PDF");
            if (m_e[kPdf].make) pr.Set(1, 5, m_e[kPdf].path, kQuoted);
            else pr.Del(1, 5);
            std::string file;
            if (!m_p->pdfFileName) {
                if (sc.Get(21, 0, &file, 2)) pr.Set(1, 40, file, kQuoted);
                else pr.Del(1, 40);
            }
        } else {
            for (int k : {4, 5, 40}) pr.Del(1, k);
        }
        if (!m_p->folderFirst && !m_p->visualFolder && !m_p->folderLast) pr.Set(1, 29, m_p->assetsDir, kQuoted);
        if (!pr.Has(1, 39)) pr.Set(1, 39, "N");
        for (int k : DelPrtKey) pr.Del(1, k);
        if (m_e[kJob].make) EditJob();
        if (m_e[kStorage].make) {
            EditStorage();
            FaxDefaults(sc, 13);
        }
        if (m_e[kFax].make) FaxDefaults(sc, 15);
        if (m_e[kDelivery].make && m_row.delivery != kNone) EditDelivery();
        if (m_e[kPdf].make) EditPdf();
    }

    int K(int n) const { return m_row.k0 + n; }

    void EditJob() {
        const File sc = Script();
        const int s = m_row.job;
        if (s == 11) {
            PrScriptDeleteSection(m_script, s);
            sc.Set(s, 2, "@SPOOL");
            sc.Set(s, 11, "@NO");
        } else if (!m_sec8) {
            sc.Set(s, 2, "@SPOOL");
            sc.Set(s, 11, "@NO");
            for (int k : {4, 7, 8, 9, 10, 12, 14, 15}) sc.Del(s, k);
        } else {
            const bool exists = sc.HasSection(s);
            bool held = false;
            if (Switch(sc, K(0))) {
                std::string mode;
                if (sc.Get(8, K(2), &mode, 2) && mode == "@HOLD_SV") {
                    sc.Set(s, 2, mode);
                } else {
                    sc.Set(s, 2, "@HOLD");
                    held = true;
                }
            } else {
                sc.Set(s, 2, "@SPOOL");
            }
            if (exists) {
                KeepIf(sc, s, 4, sc, K(3));
                if (Switch(sc, K(4))) {
                    KeepIf(sc, s, 9, sc, K(5));
                    if (!Switch(sc, K(5))) sc.Del(s, 10);
                } else {
                    for (int k : {7, 8, 10, 9}) sc.Del(s, k);
                }
                if (held) {
                    std::string release, resume;
                    if (!sc.Get(s, 11, &release, 2)) {
                        sc.Set(s, 11, "@NO");
                    } else if (!m_p->resumeTime && release == "@YES" && sc.Get(8, K(6), &resume, 2) &&
                               ResumeTime(resume, &resume)) {
                        sc.Set(s, 12, resume);
                    } else {
                        sc.Del(s, 12);
                    }
                } else {
                    sc.Set(s, 11, "@NO");
                }
                KeepIf(sc, s, 14, sc, K(7));
                KeepIf(sc, s, 15, sc, K(8));
            } else {
                sc.Set(s, 11, "@NO");
            }
        }
        if (s == 16 || s == 18 || s == 20 || s == 22 || s == 24 || s == 26) sc.Set(s, 13, "@NO");
        if (!sc.Has(s, 3)) sc.Set(s, 3, "@YES");
        if (!m_p->title) sc.Set(s, 0, m_p->defaultTitle, kQuoted);
        std::string v;
        if (m_keyZeroCopy && sc.Get(0, 0, &v, 11)) sc.Set(s, 1, v, kQuoted);
        else sc.Del(s, 1);
        if (T() != 1) sc.Del(s, 5);
    }

    void EditStorage() {
        const File sc = Script();
        if (!m_sec8) {
            for (int k : {11, 12, 16, 17, 18}) sc.Del(10, k);
        } else {
            if (sc.HasSection(10) && !Switch(sc, 9)) {
                sc.Del(10, 11);
                sc.Del(10, 12);
            }
            std::string mail;
            if (sc.Get(8, 10, &mail, 2)) {
                if (mail != "1") {
                    sc.Set(10, 16, "0");
                    sc.Del(10, 17);
                } else {
                    std::string kind;
                    sc.Set(10, 16, sc.Get(8, 11, &kind, 2) ? kind : std::string("1"));
                }
                if (!sc.Has(10, 18)) sc.Set(10, 18, "2");
            } else {
                for (int k : {16, 17, 18}) sc.Del(10, k);
            }
        }
        if (!m_p->title) sc.Set(10, 2, m_p->defaultTitle, kQuoted);
        std::string v;
        if (m_keyZeroCopy && sc.Get(0, 0, &v, 11)) sc.Set(10, 3, v, kQuoted);
        else sc.Del(10, 3);
    }

    static void FaxDefaults(const File& f, int s) {
        if (!f.Has(s, 5)) f.Set(s, 5, "@YES");
        if (!f.Has(s, 6)) f.Set(s, 6, "@OUTSIDE");
    }

    void EditDelivery() {
        const File sc = Script();
        const int s = m_row.delivery;
        if (T() == 4) {
            if (!m_sec8) {
                sc.Del(17, 5);
                sc.Del(17, 4);
            } else if (sc.HasSection(17)) {
                KeepIf(sc, 17, 5, sc, 48);
                sc.Del(17, 4);
            }
        } else if (T() == 5) {
            if (!m_sec8) sc.Del(19, 5);
            else if (sc.HasSection(19)) KeepIf(sc, 19, 5, sc, 58);
        } else if (T() == 7) {
            if (!m_sec8) sc.Del(23, 12);
            else if (sc.HasSection(23)) KeepIf(sc, 23, 12, sc, 77);
        }
        sc.EnsureSection(s);
    }

    void EditPdf() {
        const File f = T() == 6 ? Script() : F(kPdf);
        if (!m_p->title) f.Set(30, 1, m_p->defaultTitle, kQuoted);
        if (!m_p->pdfSwitches[1] && !f.Has(30, 7)) f.Set(30, 7, "ON");
        if (!m_p->pdfEmbed && !f.Has(30, 11)) f.Set(30, 11, "WKC+USER");
        if (!f.Has(30, 14)) f.Set(30, 14, "ON");
        std::string compact;
        if (!f.Has(30, 13) && Printer().Get(1, 38, &compact, 3)) {
            if (compact == "2E") f.Set(30, 13, "2");
            else if (compact == "4H") f.Set(30, 13, "4");
        }
    }

    // --- copying the sections into the new files -------------------------------------
    void Append(int target, int ts, int source, int ss) {
        if (PrScriptAddSectionData(target, ts, 0, source, ss, 0) != 0) FAIL(ScriptError(target));
    }

    void CopySections() {
        std::string ovl;
        const bool overlaySwitch = !(m_p->runFlags & PRMA_RUN_PREVIEW) && Script().Get(0, 49, &ovl, 10) &&
                                   ovl == "N" && m_e[kStorage].make;
        for (int i = 0; i < kEntries; ++i) {
            Entry& e = m_e[i];
            if (!Made(i) || e.target[0] == kNone || e.source[0] == kNone) continue;
            const int source = i == kStream ? m_printer : m_script;
            for (int j = 0; j < 2; ++j)
                if (e.target[j] != kNone && e.source[j] != kNone) Append(e.handle, e.target[j], source, e.source[j]);
            if ((i == kStream || i == kDelivery || i == kPdf) && !e.input.empty()) {
                int in = PrScriptOpen(e.input.c_str(), i == kStream ? 0x408 : 8);
                if (in == -1) FAIL(ScriptError(-1));
                int rc = PrScriptAddSectionData(e.handle, e.target[0], 0, in, e.target[0], 0);
                PrScriptClose(in, QIVSCR_CLOSE_DISCARD);
                if (rc != 0) FAIL(ScriptError(e.handle));
            }
            if (i == kStream) {
                const File st = F(kStream);
                for (int k : KeepPrtKey) {
                    st.Del(1, k);
                    std::string v;
                    if (Printer().GetLast(1, k, &v)) st.Set(1, k, v, kQuoted);
                }
                st.Del(1, 27);
            }
        }
        if (Made(kStream)) {
            if (m_p->runFlags & PRMA_RUN_NOCOPIES) F(kStream).Del(1, 8);
            F(kStream).Set(1, 42, "1");
        }
        if (Made(kJob)) {
            const File j = F(kJob);
            std::string v;
            if (j.Has(9, 10) && j.Get(9, 9, &v, 0)) {
                j.Del(9, 9);
                j.Set(9, 9, v);
            }
            if (m_p->runFlags & PRMA_RUN_NOCOPIES) j.Del(9, 5);
        }
        if (Made(kStorage)) {
            const File st = F(kStorage), pr = Printer();
            st.Del(10, 22);
            std::string dir, name, suf;
            if (overlaySwitch && pr.Get(1, 26, &dir, 3) && pr.Get(1, 27, &name, 3) && pr.Get(1, 28, &suf, 3)) {
                if (dir.empty() || dir.back() != '\\') dir += '\\';
                st.Set(10, 22, dir + name + "." + suf, kQuoted);
            }
            if (!m_p->storageFaxReceiverFile) PrScriptResetRECEIVERCount(m_e[kStorage].handle, 15);
        }
        if (Made(kFax) && !m_p->faxReceiverFile && !m_p->fax[1]) PrScriptResetRECEIVERCount(m_e[kFax].handle, 15);
    }

    // --- values of the record --------------------------------------------------------
    const PrRAttrEntry* Report(int row) const {
        auto* table = static_cast<const PrRAttrEntry*>(m_p->reportTable);
        if (!table || row >= m_p->reportCount) return nullptr;
        const PrRAttrEntry& e = table[row];
        return e.option ? &e : nullptr;
    }

    void FollowParam() {
        const std::string title = m_p->title ? Copied(m_p->title) : std::string();
        std::string resume;
        if (m_p->resumeTime && T() != 2 && !ResumeTime(Copied(m_p->resumeTime), &resume)) FAIL(PRMA_ERR_PARAM);
        if (Made(kStream)) StreamParams(title);
        if (Made(kJob)) JobParams(title, resume);
        if (Made(kStorage)) StorageParams(title);
        if (Made(kFax)) FaxParams(F(kFax), m_p->fax, m_p->faxReceiverFile);
        if (Made(kDelivery)) DeliveryParams();
        if (Made(kPdf)) PdfParams(title);
    }

    static bool IsWord(const char* v, const char* word) { return prma::StrCmpNoCaseEx(v, word); }

    void StorageParams(const std::string& title) {
        const File st = F(kStorage);
        char* const* v = m_p->storageValues;
        if (m_p->title) st.Set(10, 2, title, kQuoted);
        if (m_p->jobValue1) st.Set(10, 3, Copied(m_p->jobValue1), kQuoted);
        static const int kKeys[5] = {8, 4, 5, 6, 7};
        for (int i = 0; i < 5; ++i)
            if (v[i]) st.Set(10, kKeys[i], Copied(v[i]), kQuoted);
        if (m_p->storageMaker) st.Set(10, 0, Copied(m_p->storageMaker), kQuoted);
        // Retention term and deletion kind.
        if (v[5] && Copied(v[5]) == "0") {
            st.Del(10, 11);
            st.Del(10, 12);
        } else {
            if (v[5]) st.Set(10, 11, Copied(v[5]));
            if (v[6] && (v[5] || st.Has(10, 11))) st.Set(10, 12, IsWord(v[6], "NO") ? "0" : "1");
        }
        if (v[7]) {
            if (IsWord(v[7], "FOLDER")) st.Del(10, 19);
            else st.Set(10, 19, IsWord(v[7], "NO") ? "0" : "1");
        }
        std::string kind;
        if (v[8]) {
            if (IsWord(v[8], "SERVER")) {
                for (int k : {16, 17, 18}) st.Del(10, k);
            } else if (IsWord(v[8], "NO")) {
                st.Set(10, 16, "0");
                st.Del(10, 17);
                st.Del(10, 18);
            } else {
                st.Set(10, 16, IsWord(v[8], "ENTRY") ? "1" : "2");
                if (m_p->storageMailReceiver) st.Set(10, 17, Copied(m_p->storageMailReceiver), kQuoted);
                if (!st.Has(10, 18)) st.Set(10, 18, "2");
            }
        } else if (m_p->storageMailReceiver && st.Get(10, 16, &kind) && (kind == "1" || kind == "2")) {
            st.Set(10, 17, Copied(m_p->storageMailReceiver), kQuoted);
        }
        if (m_p->storageDate) {
            const std::string d = Copied(m_p->storageDate);
            unsigned long n = 0;
            if (d.size() != 8 || !prma::StrToNumber(d, 0, 99999999, &n)) FAIL(PRMA_ERR_PARAM);
            // "%.4s年%.2s月%.2s日" in Shift-JIS.
            st.Set(10, 10, d.substr(0, 4) + "\x94\x4e" + d.substr(4, 2) + "\x8c\x8e" + d.substr(6, 2) + "\x93\xfa", kQuoted);
            st.Set(10, 9, "4");
        }
        if (m_p->storageValue26) {
            st.Set(10, 26, Copied(m_p->storageValue26), kQuoted);
            st.Set(10, 25, "0");
        }
        FaxParams(st, m_p->storageFax, m_p->storageFaxReceiverFile);
    }

    // Sender, subject and comment, then the receivers of a list file or the
    // one receiver, numbered, with their count.
    void FaxParams(const File& f, char* const* fax, const char* receiverFile) {
        if (fax[0]) f.Set(15, 2, Copied(fax[0]), kQuoted);
        if (fax[2]) f.Set(15, 3, Copied(fax[2]), kQuoted);
        if (fax[3]) f.Set(15, 4, Copied(fax[3]), kQuoted);
        std::vector<std::string> receivers;
        if (receiverFile) {
            receivers = ListLines(Copied(receiverFile), 4095);
        } else if (fax[1]) {
            receivers.push_back(Copied(fax[1]));
        } else {
            return;
        }
        f.Del(15, 1);
        for (size_t i = 0; i < receivers.size(); ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "RECEIVER%.04d", static_cast<int>(i + 1));
            if (PrScriptSetKeyValue(f.h, 15, 0, name, receivers[i].c_str(), QIVSCR_WRITE_APPEND) != 0)
                EditFailure(f.h, __LINE__);
        }
        if (PrScriptSetKeyValue(f.h, 15, 0, nullptr, std::to_string(receivers.size()).c_str(), 0) != 0)
            EditFailure(f.h, __LINE__);
    }

    // The lines of a receiver list (section 7 of a list file), at most `limit`.
    std::vector<std::string> ListLines(const std::string& path, size_t limit) {
        std::vector<std::string> lines;
        int h = PrScriptOpen(path.c_str(), 0x800);
        if (h == -1) FAIL(ScriptError(-1));
        int end = 0;
        for (const char* line = PrScriptGetLineAddr(h, 7, 0, 0, &end); !end && lines.size() < limit;
             line = PrScriptGetLineAddr(h, 7, 1, 0, &end))
            lines.emplace_back(line);
        PrScriptClose(h, QIVSCR_CLOSE_DISCARD);
        return lines;
    }

    void DeliveryParams() {
        const File d = F(kDelivery);
        std::vector<std::string> fields;
        auto split = [&](const char* text, size_t n) {
            fields.clear();
            std::string t = Copied(text), field;
            for (size_t i = 0; i <= t.size(); ++i) {
                if (i == t.size() || t[i] == ',') {
                    fields.push_back(prma::CopyAndDelDblQ(field.c_str()));
                    field.clear();
                } else {
                    field += t[i];
                }
            }
            if (fields.size() > n) FAIL(PRMA_ERR_PARAM);
        };
        if (T() == 4 && m_p->notesServer) {
            split(m_p->notesServer, 2);
            static const int kKeys[2] = {3, 0};
            for (size_t i = 0; i < fields.size(); ++i)
                if (!fields[i].empty()) d.Set(17, kKeys[i], fields[i], kQuoted);
            if (m_p->title) d.Del(17, 4);
        } else if (T() == 5 && m_p->groupwareServer) {
            split(m_p->groupwareServer, 3);
            static const int kKeys[3] = {2, 1, 0};
            for (size_t i = 0; i < fields.size(); ++i)
                if (!fields[i].empty()) d.Set(19, kKeys[i], fields[i], kQuoted);
        } else if (T() == 6 && m_p->pdfFileName) {
            d.Set(21, 0, Copied(m_p->pdfFileName), kQuoted);
        } else if (T() == 7) {
            if (m_p->mailReceiverFile) {
                const std::string file = Copied(m_p->mailReceiverFile);
                long size = SubPrmkCallWin32API_GetFileSize(file.c_str());
                if (size < 0) FAIL(prma::MapSystemError(GetLastError()));
                if (size == 0) {
                    d.Del(23, 0);
                    return;
                }
                std::string joined;
                for (const std::string& line : ListLines(file, 0xFFFFFFF)) joined += (joined.empty() ? "" : ",") + line;
                if (!joined.empty()) d.Set(23, 0, joined, kQuoted);
            } else if (m_p->mailReceiver) {
                d.Set(23, 0, m_p->mailReceiver, kQuoted);
            }
        }
    }

    void StreamParams(const std::string& title) {
        const File st = F(kStream);
        if (m_p->title) st.Set(1, 0, title, kQuoted);
        if (!PdfRun() && m_p->deviceName) st.Set(1, 1, Copied(m_p->deviceName), kQuoted);
        if (T() == 2 && !st.Has(1, 1)) FAIL(PRMA_ERR_NODEVICE);
        if (m_p->runFlags & PRMA_RUN_NODEVICE) st.Del(1, 1);
        if (T() == 1) Copies();
        if (PdfRun() && m_p->pdfFileName) st.Set(1, 40, Copied(m_p->pdfFileName), kQuoted);
        const char* folder = m_p->folderFirst ? m_p->folderFirst : m_p->visualFolder ? m_p->visualFolder : m_p->folderLast;
        if (folder) st.Set(1, 29, Copied(folder), kQuoted);
        PaperBin();
        const PrRAttrEntry* side = Report(5);
        if (side) {
            st.Del(1, 22);
            if (side->current) st.Set(1, 22, side->current);
        } else if (m_p->printSide) {
            st.Set(1, 22, Copied(m_p->printSide));
        }
    }

    void Copies() {
        const File st = F(kStream);
        const PrRAttrEntry* report = Report(4);
        std::string value;
        bool given = false;
        if (report) {
            st.Del(1, 8);
            if (Made(kJob)) F(kJob).Del(9, 5);
            if (report->current) value = report->current, given = true;
        } else if (m_p->copies) {
            value = Copied(m_p->copies);
            given = true;
        }
        if (!given || (m_p->runFlags & PRMA_RUN_NOCOPIES)) return;
        std::string number;
        bool collate = false;
        if (!prma::SetCopyG(value, &number, &collate)) FAIL(PRMA_ERR_PARAM);
        if (collate) {
            if (Made(kJob)) F(kJob).Set(9, 5, number);
            st.Del(1, 8);
        } else {
            st.Set(1, 8, number);
            if (Made(kJob)) F(kJob).Del(9, 5);
        }
    }

    void PaperBin() {
        const File st = F(kStream);
        const PrRAttrEntry* bin = Report(2);
        const PrRAttrEntry* binName = Report(3);
        std::string code;
        bool haveCode = false;
        if (bin) {
            for (int k : {11, 10, 12}) st.Del(1, k);
            if (bin->current) code = bin->current, haveCode = true;
        } else if (binName) {
            st.Del(1, 11);
        } else if (m_p->printBin) {
            code = Copied(m_p->printBin);
            haveCode = true;
        }
        std::string kind;
        const bool cut = st.Get(1, 9, &kind, 10) && kind == "C";
        if (cut && haveCode) {
            for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            st.Set(1, 11, code);
            st.Del(1, 10);
            st.Del(1, 12);
        } else if (!cut) {
            st.Set(1, 11, "CF");
        }
        std::string name;
        bool haveName = false;
        if (binName) {
            st.Del(1, 10);
            st.Del(1, 12);
            if (binName->current) name = binName->current, haveName = true;
        } else if (!bin && m_p->printBinName) {
            name = Copied(m_p->printBinName);
            haveName = true;
        }
        if (!haveName) return;
        st.Del(1, 10);
        st.Del(1, 12);
        std::string from = "F";
        if (cut && !st.Get(1, 11, &from, 3)) from = "CF";
        if (PrScriptSetMAPINFO(m_e[kStream].handle, 1, cut ? 12 : 10, nullptr, from.c_str(), name.c_str(), 0) != 0)
            EditFailure(m_e[kStream].handle, __LINE__);
    }

    void JobParams(const std::string& title, const std::string& resume) {
        const File j = F(kJob);
        if (m_p->title) j.Set(9, 0, title, kQuoted);
        if (m_p->jobValue4) j.Set(9, 4, Copied(m_p->jobValue4));
        if (!resume.empty()) j.Set(9, 12, resume);
        if (T() != 2 && m_p->spoolMode >= 1 && m_p->spoolMode <= 3) {
            static const char* const kModes[] = {"@SPOOL", "@HOLD", "@HOLD_SV"};
            j.Set(9, 2, kModes[m_p->spoolMode - 1]);
            if (m_p->spoolMode != 2) j.Set(9, 11, "@NO");
        }
        if (m_p->jobValue1) j.Set(9, 1, Copied(m_p->jobValue1), kQuoted);
        if (m_p->jobValue6) j.Set(9, 6, Copied(m_p->jobValue6));
        if (T() == 1 && m_p->jobKey17Flag == 1) j.Set(9, 17, "@NO");
        m_p->jobState &= ~7u;
        std::string mode;
        if (j.Get(9, 2, &mode, 3)) {
            if (mode == "@HOLD") m_p->jobState |= 3;
            else if (mode == "@HOLD_SV") m_p->jobState |= 5;
        }
        if ((m_p->jobState & 3) == 3 && m_p->resumeTime && T() != 2) j.Set(9, 11, "@YES");
        // Bin names of the printer driver cannot be asked for here: key 19
        // is kept only where the script asks for it.
        std::string kind;
        if (j.Has(9, 19) && !(F(kStream).Get(1, 9, &kind, 10) && kind == "C")) j.Del(9, 19);
    }

    void PdfParams(const std::string& title) {
        const File p = F(kPdf);
        if (m_p->title) p.Set(30, 1, title, kQuoted);
        if (m_p->pdfSubtitle) p.Set(30, 2, m_p->pdfSubtitle, kQuoted);
        if (m_p->pdfAuthor) p.Set(30, 3, Copied(m_p->pdfAuthor), kQuoted);
        static const int kKeys[5] = {6, 7, 8, 9, 10};  // print, modify, select, annotate, compression
        for (int i = 0; i < 5; ++i)
            if (m_p->pdfSwitches[i] == 1 || m_p->pdfSwitches[i] == 2)
                p.Set(30, kKeys[i], m_p->pdfSwitches[i] == 1 ? "ON" : "OFF");
        if (m_p->pdfEmbed) {
            std::string embed = std::string(m_p->pdfEmbed).substr(0, 11);
            for (char& c : embed) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            p.Set(30, 11, embed);
        }
        if (m_p->pdfOpenPassword) p.Set(30, 4, Copied(m_p->pdfOpenPassword));
        if (m_p->pdfSecurityPassword) p.Set(30, 5, Copied(m_p->pdfSecurityPassword));
    }

    // --- the values read back ---------------------------------------------------------
    int Lookup(const PrAssocStr* table, int count, const std::string* value) const {
        const PrAssocStr* row = PrAssocStrGetData(table, count, value ? value->c_str() : nullptr, 0);
        if (!row) FAIL(PRMA_ERR_PARAM);
        return static_cast<int>(row->value);
    }

    void GetAttribute() {
        static const PrAssocStr kCompact[] = {{"NO", 1}, {"2E", 2}, {"4H", 4}, {"4V", 4}, {nullptr, 1}};
        static const PrAssocStr kSide[] = {{"N", 1}, {"Y", 2}, {nullptr, 1}};
        static const PrAssocStr kChange[] = {{"0", 0}, {"1", 1}, {nullptr, 0}};
        if (!Made(kStream)) return;
        const File st = F(kStream);
        std::string v;
        m_p->layoutCount = Lookup(kCompact, 5, st.Get(1, 38, &v) ? &v : nullptr);
        m_p->sideCount = Lookup(kSide, 3, st.Get(1, 22, &v) ? &v : nullptr);
        const PrRAttrEntry* change = Report(6);
        if (change) {
            std::string c = change->current ? change->current : "";
            m_p->sideChangeValue = Lookup(kChange, 3, change->current ? &c : nullptr);
        } else if (m_p->sideChange) {
            std::string c = m_p->sideChange;
            m_p->sideChangeValue = Lookup(kChange, 3, &c);
        } else {
            m_p->sideChangeValue = Lookup(kChange, 3, Script().Get(8, 101, &v) ? &v : nullptr);
        }
    }

    PrMAParam* m_p;
    AttrRow m_row;
    Entry m_e[kEntries];
    int m_script = -1, m_printer = -1;
    bool m_sec8 = false, m_keyZeroCopy = false;
};

}  // namespace

extern "C" QIV_ENGINE_API int PrMACreateFile(PrMAParam* param) {
    if (!param || param->type < 1 || param->type > 8 || !(param->fileFlags & PRMA_FILE_STREAM) ||
        !param->scriptPath || !param->printerInfoPath || !param->defaultTitle || !param->assetsDir ||
        param->pdfState > 2 || param->pdfState < 0) {
        KeLogFileLevel1(nullptr, 0, "PrMACreateFile: bad parameter record");
        return PRMA_ERR_PARAM;
    }
    for (char*& out : param->outputFiles) out = nullptr;
    Builder builder(param);
    try {
        builder.Run();
    } catch (const Failure& f) {
        builder.Undo();
        return f.code;
    }
    return PRMA_OK;
}

extern "C" QIV_ENGINE_API void PrMADeleteFile(PrMAParam* param) {
    if (!param) {
        KeLogFileLevel1(nullptr, 0, "PrMADeleteFile: no parameter record");
        return;
    }
    for (char*& slot : param->outputFiles) {
        char* path = slot;
        if (!path) continue;
        slot = nullptr;
        DWORD attributes = SubPrmkCallWin32API_GetFileAttributes(path);
        if (attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY) &&
            !SubPrmkCallWin32API_DeleteFile(path)) {
            std::string line = std::string("PrMADeleteFile: cannot delete ") + path;
            KeLogFileLevel1(nullptr, 0, line.c_str());
        }
        Kefrfree(path);
    }
}

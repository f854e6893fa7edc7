// The engine driver: the option vector and the engine call.
#include "qivctrl.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "plat/kernel.h"
#include "dspmessage.h"
#include "plat/inifile.h"
#include "plat/sjis.h"
#include "qivengine.h"
#include "qivscript.h"
#include "qivmethod.h"

namespace {

using namespace qivprop;

const char* const kModule = "QIVCtrl";
const char* const kQivCmd = "CQivCtrl::QivCmd";

void TraceCmd(short type, long line, const std::string& utf8)
{
    CDspMessage::DspTraceLog(type, kModule, kQivCmd, line, CDspMessage::Sjis(utf8.c_str()).c_str());
}

bool Empty(const CString& s) { return s.GetLength() == 0; }

CString Quoted(const CString& s) { return CString("\"") + s + "\""; }

CString Decimal(long v) { return CString(std::to_string(v).c_str()); }

// One trailing backslash removed; a backslash that is the second byte of a
// double-byte character is part of that character and stays.
CString WithoutTrailingBackslash(const CString& s)
{
    if (plat::sjis::EndsWithChar(s.str(), '\\'))
        return s.Left(s.GetLength() - 1);
    return s;
}

// The word for values 1..n of a choice property, or null.
const char* Choice(long v, std::initializer_list<const char*> words)
{
    if (v < 1 || v > static_cast<long>(words.size()))
        return nullptr;
    return *(words.begin() + (v - 1));
}

// The "user,server[:port]" value of the groupware joins: the port follows
// unless its text is empty or "80".
CString WithPort(CString value, const CString& port)
{
    if (!Empty(port) && port.CompareNoCase("80") != 0)
        value += CString(":") + port;
    return value;
}

CString EmbedValue(const CQivCtrlProps& p)
{
    bool font = p.GetPdfEmbedFont(), wkc = p.GetPdfEmbedWkc(), user = p.GetPdfEmbedUser();
    if (!font && !wkc && !user)
        return "NONE";
    if (font && wkc && user)
        return "ALL";
    CString v;
    for (auto [on, word] : {std::pair{font, "FONT"}, {wkc, "WKC"}, {user, "USER"}}) {
        if (!on)
            continue;
        if (!Empty(v))
            v += "+";
        v += word;
    }
    return v;
}

class VectorBuilder {
public:
    explicit VectorBuilder(std::vector<CString>& out) : m_out(out) { m_out.push_back("qiv"); }

    void Add(const char* opt, const CString& value)
    {
        m_out.push_back(opt);
        m_out.push_back(value);
    }
    void AddText(const char* opt, const CString& value)
    {
        if (!Empty(value))
            Add(opt, value);
    }
    void AddChoice(const char* opt, long v, std::initializer_list<const char*> words)
    {
        if (const char* w = Choice(v, words))
            Add(opt, w);
    }

private:
    std::vector<CString>& m_out;
};

} // namespace

CQivCtrl::CQivCtrl(HWND owner) : m_hOwner(owner) {}

namespace {
CQivCtrl::EntryFn g_entryOverride = nullptr;
}

void CQivCtrl::SetEntryOverride(EntryFn entry) { g_entryOverride = entry; }

// The engine stays loaded once bound: it keeps its run state in globals that
// point into the heap, and unloading it would lose that memory with every
// control that is destroyed.
CQivCtrl::~CQivCtrl() { DeleteMetafile(); }

namespace {

bool IsWebAddress(const CString& s) { return s.Left(4).CompareNoCase("http") == 0; }

// A folder and a name: with "/" for a web address, else as a file path.
CString JoinPath(const CString& folder, const CString& name)
{
    if (Empty(folder))
        return name;
    const char sep = IsWebAddress(folder) ? '/' : '\\';
    if (plat::sjis::EndsWithChar(folder.str(), sep))
        return folder + name;
    return folder + CString(std::string(1, sep).c_str()) + name;
}

// One value of section 0, empty when the key or the file is missing.
CString KeyValue(int h, int key)
{
    char buf[260] = "";
    if (h == -1 || PrScriptIsKeyExist(h, 0, key, nullptr) != 1)
        return CString();
    if (PrScriptGetKeyValue(h, 0, key, nullptr, buf, sizeof buf, 1) < 0)
        return CString();
    return buf;
}

constexpr int kKeyMedName = 1, kKeyMedDir = 2, kKeyMedSuf = 3, kKeyDataFile = 4, kKeyResourceDir = 30;
constexpr DWORD kOpenScript = QIVSCR_OPEN_READONLY;
constexpr DWORD kOpenSettings = QIVSCR_OPEN_SETTINGS | QIVSCR_OPEN_SCRIPT;

} // namespace

void CQivCtrl::ClearQIVFile()
{
    for (CString& r : m_resPath)
        r = "";
}

int CQivCtrl::Init(short skipMetafile)
{
    ClearQIVFile();
    m_strAssetsDir = m_props.GetAssetsDir();
    if (Empty(m_strAssetsDir)) {
        int h = PrScriptOpen(nullptr, kOpenSettings);
        m_strAssetsDir = KeyValue(h, kKeyResourceDir);
        if (h != -1)
            PrScriptClose(h, 0);
    }
    if (IsWebAddress(m_strAssetsDir)) {
        if (m_strAssetsDir.GetLength() > 0 && m_strAssetsDir.str().back() == '/')
            m_strAssetsDir = m_strAssetsDir.Left(m_strAssetsDir.GetLength() - 1);
    } else {
        m_strAssetsDir = WithoutTrailingBackslash(m_strAssetsDir);
    }
    const bool grp = m_props.GetGrpOut() == 1;
    if (!grp) {
        m_resPath[ResScript] = m_strScriptFile + ".qiv";
        FormatFileMng();
    }
    const CQivCtrlProps& p = m_props;
    m_resPath[ResData] = m_strDataFile;
    if (!grp) {
        m_resPath[ResForm] = m_strFormatFile;
        m_resPath[ResOverlay] = p.GetOvdName();
    }
    m_resPath[ResFaxRcv] = p.GetFaxRcvFile();
    m_resPath[ResEmailRcv] = p.GetEmailRcvFile();
    m_resPath[ResPrintEnv] = p.GetPrintEnvFile();
    m_resPath[ResJobEnv] = p.GetJobEnvFile();
    m_resPath[ResStreamEnv] = p.GetStreamEnvFile();
    m_resPath[ResFaxEnv] = p.GetFaxEnvFile();
    m_resPath[ResPdfEnv] = p.GetPdfEnvFile();
    m_resPath[ResIn0] = p.Getin0();
    m_resPath[ResTbqFaxRcv] = p.GetTbqFaxRcvFile();
    m_resPath[ResPdfDocEnv] = p.GetPdfDocEnvFile();
    // An overlay named by the host is passed to the engine, as a named form is.
    m_nOverlayGiven = Empty(m_resPath[ResOverlay]) ? 0 : 1;
    if (skipMetafile == 0)
        ScriptFileMng();
    return 0;
}

void CQivCtrl::DeleteMetafile()
{
    if (!m_nativeMetafile.empty())
        ::unlink(m_nativeMetafile.c_str());
    m_nativeMetafile.clear();
    m_strMetafile = "";
}

void CQivCtrl::ScriptFileMng()
{
    DeleteMetafile();
    const std::string& folder = plat::PrivateTempFolder();
    if (folder.empty())
        return;
    char hex[24];
    std::snprintf(hex, sizeof hex, "%08x",
                  static_cast<unsigned>(reinterpret_cast<uintptr_t>(m_hOwner) & 0xFFFFFFFFu));
    std::string native = folder + "/PRM" + std::to_string(::getpid()) + "_" + hex + ".emf";
    // The name belongs to this control alone: a file left under it by an
    // earlier page of the same control goes before the name is reserved.
    int fd = ::open(native.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EEXIST && ::unlink(native.c_str()) == 0)
        fd = ::open(native.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    ::close(fd);
    m_nativeMetafile = native;
    m_strMetafile = plat::FromNativePath(native).c_str();
}

bool CQivCtrl::PreviewPageToMetafile()
{
    // The renderer records the page into the reserved name, replacing the
    // empty file that held it.
    struct stat st {};
    return !m_nativeMetafile.empty() && ::stat(m_nativeMetafile.c_str(), &st) == 0 && st.st_size > 0;
}

void CQivCtrl::FormatFileMng()
{
    // A folder given as a web address is never fetched: its script counts as
    // one that cannot be opened.
    CString medName, medSuf, medDir, dataFile;
    if (!IsWebAddress(m_strAssetsDir)) {
        CString script = JoinPath(m_strAssetsDir, m_strScriptFile) + ".qiv";
        int h = PrScriptOpen(script.c_str(), kOpenScript);
        medName = KeyValue(h, kKeyMedName);
        medSuf = KeyValue(h, kKeyMedSuf);
        medDir = KeyValue(h, kKeyMedDir);
        dataFile = KeyValue(h, kKeyDataFile);
        if (h != -1)
            PrScriptClose(h, 0);
    }
    int s = PrScriptOpen(nullptr, kOpenSettings);
    CString setName = KeyValue(s, kKeyMedName), setSuf = KeyValue(s, kKeyMedSuf), setDir = KeyValue(s, kKeyMedDir);
    if (s != -1)
        PrScriptClose(s, 0);

    m_strFormatFile = m_props.GetFormatFile();
    if (!Empty(m_strFormatFile)) {
        m_nFormGiven = 1;
    } else {
        m_nFormGiven = 0;
        CString folder = !Empty(medDir) ? medDir : !Empty(setDir) ? setDir : m_strAssetsDir;
        CString name = !Empty(medName) ? medName : !Empty(setName) ? setName : m_strScriptFile;
        CString suf = !Empty(medSuf) ? medSuf : !Empty(setSuf) ? setSuf : CString("pmd");
        m_strFormatFile = JoinPath(folder, name) + "." + suf;
    }
    if (Empty(m_strDataFile))
        m_strDataFile = !Empty(dataFile) ? dataFile : JoinPath(m_strAssetsDir, m_strScriptFile) + ".dat";
}

int CQivCtrl::EngineMode(int mode) const
{
    static const int kPlain[] = {15, 14, 13};
    static const int kDeterred[] = {12, 11, 10};
    if (mode < 0 || mode > 2)
        mode = 0;
    return m_bJobDeterrent ? kDeterred[mode] : kPlain[mode];
}

std::vector<CString> CQivCtrl::BuildVector(int mode, const CString& dataFile, const CString& printer,
                                           const CString& script, const CString& form, long startPage,
                                           long endPage, short copies) const
{
    const CQivCtrlProps& p = m_props;
    const bool grp = p.GetGrpOut() == 1;
    const bool counting = mode == ModePageCount;
    std::vector<CString> v;
    if (!grp && Empty(script))
        return v;
    VectorBuilder b(v);
    b.AddChoice("-l", p.GetMessageMode(), {"e", "m"});
    if (!counting)
        b.AddText("-n", printer);
    if (!Empty(form) && !grp && m_nFormGiven == 1)
        b.Add("-m", form);
    b.AddText("-f", dataFile);
    if (!counting && startPage != 0)
        b.Add("-r", Decimal(startPage));
    if (!counting && endPage != 0)
        b.Add("-e", Decimal(endPage));
    if (!counting && copies != 0)
        b.Add("-c", (m_bCollate ? CString("!") : CString()) + Decimal(copies));
    b.AddText("-title", p.GetOutputName());
    if (!Empty(p.GetReplaceString()))
        b.Add("-s", Quoted(p.GetReplaceString()));
    const CString& assets = m_strAssetsDir;
    if (!Empty(assets) && assets.Left(4).CompareNoCase("http") != 0)
        b.Add("-assetsdir", WithoutTrailingBackslash(assets));
    if (!Empty(p.GetVisualDir()))
        b.Add("-visualdir", WithoutTrailingBackslash(p.GetVisualDir()));
    b.AddText("-generateday", p.GetGenerateDay());
    b.AddText("-jobhresume", p.GetJobHResume());
    if (!Empty(p.GetNotesServer()) || !Empty(p.GetNotesUser()))
        b.Add("-joinnotes", WithPort(p.GetNotesUser() + "," + p.GetNotesServer(),
                                     Decimal(p.GetNotesPort())));
    if (!Empty(p.GetCrewlanePassword()) || !Empty(p.GetCrewlaneUser()) || !Empty(p.GetCrewlaneServer()))
        b.Add("-joincrewl",
              WithPort(p.GetCrewlanePassword() + "," + p.GetCrewlaneUser() + "," + p.GetCrewlaneServer(),
                       Decimal(p.GetCrewlanePort())));
    if (p.GetJobWait())
        b.Add("-jobwait", p.GetJobWaitMode() == 1 ? "mode2" : "mode1");
    b.AddText("-inform", p.GetInForm());
    // Multi-form output reads its database fields from the data file.
    if (grp || p.GetDBType() == 1)
        b.Add("-y", "DATAFILE");
    if (!grp) {
        b.AddText("-b", p.GetDBName());
        b.AddText("-u", p.GetDBUser());
        b.AddText("-w", p.GetDBPassword());
        if (p.GetDBTimeOut() != 0)
            b.Add("-o", Decimal(p.GetDBTimeOut()));
        if (!Empty(p.GetDBReplaceString()))
            b.Add("-q", Quoted(p.GetDBReplaceString()));
    }
    b.AddText("-in1", m_resPath[ResJobEnv]);
    b.AddText("-in2", m_resPath[ResStreamEnv]);
    b.AddText("-in3", m_resPath[ResFaxEnv]);
    b.AddText("-in4", m_resPath[ResPdfEnv]);
    b.AddText("-keepdir", p.GetKeepDir());
    b.AddText("-keeppdf", p.GetKeepPdf());
    if (p.GetOutputMode()) {
        const BOOL flags[8] = {p.GetOutputPrint(), p.GetOutputStream(), p.GetOutputFax(),
                               p.GetOutputNotes(), p.GetOutputCrewL(), p.GetOutputFile(),
                               p.GetOutputEmail(), p.GetOutputApl()};
        CString words;
        // The flags follow the engine's method order, whose words it shares.
        for (int i = 0; i < 8; ++i)
            if (flags[i])
                words += CString(kKeMethods[i].word) + ",";
        b.Add("-atmethod", words);
    }
    b.AddChoice("-atprtmode", p.GetPrtMode(), {"output", "holdcl", "holdsv"});
    b.AddText("-infaxrcvfile", m_resPath[ResFaxRcv]);
    b.AddText("-inemailrcvfile", m_resPath[ResEmailRcv]);
    b.AddText("-astream", p.GetStreamDrvName());
    b.AddText("-afax", p.GetFaxDrvName());
    b.AddText("-ttlinfo", p.GetTitleInfoFile());
    b.AddText("-p", m_resPath[ResPrintEnv]);
    b.AddText("-anotes", p.GetNotesDrvName());
    b.AddText("-acrewl", p.GetCrewLDrvName());
    b.AddText("-aemail", p.GetEmailDrvName());
    b.AddText("-afile", p.GetFileDrvName());
    b.AddText("-aapl", p.GetAplDrvName());
    if (!grp && m_nOverlayGiven == 1)
        b.AddText("-inovdfile", m_resPath[ResOverlay]);
    b.AddText("-in0", m_resPath[ResIn0]);
    b.AddText("-tbqfaxrcvfile", m_resPath[ResTbqFaxRcv]);
    b.AddText("-tbqmailrcv", p.GetTbqMailRcv());
    b.AddText("-tbqkeepdir", p.GetTbqKeepDir());
    b.AddText("-ttlcomment", p.GetTtlComment());
    b.AddChoice("-gpdfmethod", p.GetPdfMethod(), {"edoc", "spwd"});
    b.AddText("-gpdfsubtitle", p.GetPdfSubtitle());
    b.AddText("-gpdfauthor", p.GetPdfAuthor());
    b.AddChoice("-gpdfprint", p.GetPdfPrint(), {"N", "Y"});
    b.AddChoice("-gpdfmodify", p.GetPdfModify(), {"N", "Y"});
    b.AddChoice("-gpdfselect", p.GetPdfSelect(), {"N", "Y"});
    b.AddChoice("-gpdfarcmode", p.GetPdfArcMode(), {"N", "Y"});
    if (p.GetPdfEmbed() == 3)
        b.Add("-gpdfembed", EmbedValue(p));
    else
        b.AddChoice("-gpdfembed", p.GetPdfEmbed(), {"NONE", "ALL"});
    b.AddText("-gpdfpwd", p.GetPdfPwd());
    b.AddText("-gpdfsecupwd", p.GetPdfSecupwd());
    b.AddText("-in5", m_resPath[ResPdfDocEnv]);
    b.AddChoice("-atprintbin", p.GetPrintBin(), {"CF", "H1", "H2", "H3", "H4", "MA", "NO", "AT"});
    b.AddText("-atprintbinname", p.GetPrintBinName());
    b.AddText("-tbqmaker", p.GetTbqMaker());
    b.AddText("-generatetime", p.GetGenerateTime());
    b.AddText("-tbqnote1", p.GetTbqNote1());
    b.AddText("-tbqnote2", p.GetTbqNote2());
    b.AddText("-tbqnote3", p.GetTbqNote3());
    b.AddText("-tbqnote4", p.GetTbqNote4());
    if (p.GetTbqTermFlag())
        b.Add("-tbqterm", Decimal(p.GetTbqTerm()));
    b.AddChoice("-tbqdeltype", p.GetTbqDelType(), {"no", "yes"});
    b.AddChoice("-tbqsearch", p.GetTbqSearch(), {"no", "yes", "folder"});
    b.AddChoice("-tbqmail", p.GetTbqMail(), {"no", "entry", "file", "folder"});
    b.AddText("-tbqfaxsend", p.GetTbqFaxSend());
    b.AddText("-tbqfaxrcv", p.GetTbqFaxRcv());
    b.AddText("-tbqfaxsubject", p.GetTbqFaxSubject());
    b.AddText("-tbqfaxcomment", p.GetTbqFaxComment());
    b.AddText("-atfaxsend", p.GetFaxSend());
    b.AddText("-atfaxrcv", p.GetFaxRcv());
    b.AddText("-atfaxsubject", p.GetFaxSubject());
    b.AddText("-atfaxcomment", p.GetFaxComment());
    b.AddText("-atemailrcv", p.GetEmailRcv());
    b.AddChoice("-indatacode", p.GetDataCode(), {"sjis", "ucs2le", "ucs2be", "utf8", "euc"});
    if (p.GetJobPriority() != 0)
        b.Add("-jobpriority", Decimal(p.GetJobPriority()));
    b.AddChoice("-gpdfannotate", p.GetPdfAnnotate(), {"n", "y"});
    b.AddText("-itemprintbin", p.GetItemPrintBin());
    b.AddText("-itemprintbinname", p.GetItemPrintBinName());
    b.AddText("-itemcopy", p.GetItemCopyNumber());
    b.AddText("-itemprintside", p.GetItemPrintSide());
    if (p.GetJobStart() == 1)
        b.Add("-jobstart", "n");
    b.AddChoice("-atoutputscale", p.GetOutputScale(),
                {"A3", "A4", "A5", "A6", "B4", "B5", "PS", "LT", "LG"});
    if (p.GetGrpNewPaper())
        b.AddChoice("-atprintside", p.GetPrintSide(), {"SINGLE", "BOTH"});
    else
        b.AddChoice("-atprintside", p.GetPrintSide(), {"SINGLEFOLLOW", "BOTHFOLLOW"});
    if (p.GetJobBanner() == 1)
        b.Add("-jobbanner", "n");
    if (!grp) {
        v.push_back(Quoted(script));
        return v;
    }
    const short dm = p.GetGrpDelimitMode();
    if (dm == 0 && !Empty(p.GetGrpDelimit()))
        b.Add("-grpdelimit", Quoted(p.GetGrpDelimit()));
    else if (dm >= 1 && dm <= 4)
        b.AddChoice("-grpdelimit", dm, {"SPACE", "TAB", "FIXED", "FIXED_DELIMIT"});
    if (dm == 3 || dm == 4)
        b.Add("-grpbytes", Decimal(p.GetGrpBytes()));
    return v;
}

bool CQivCtrl::BindEngine()
{
    if (g_entryOverride != nullptr) {
        m_pEntry = g_entryOverride;
        return true;
    }
    static HMODULE s_engine = nullptr;
    if (s_engine == nullptr)
        s_engine = LoadLibrary("qivengine.dll");
    m_hEngine = s_engine;
    if (m_hEngine == nullptr)
        return false;
    if (m_pEntry == nullptr)
        m_pEntry = reinterpret_cast<EntryFn>(GetProcAddress(m_hEngine, "qivmain5020"));
    return m_pEntry != nullptr;
}

int CQivCtrl::QivCmd(int mode, const CString& dataFile, const CString& printer, const char* /*extra*/,
                     const CString& script, const CString& form, long startPage, long endPage,
                     short copies)
{
    if (!BindEngine()) {
        DWORD error = GetLastError();
        CDspMessage::DspMessage(m_hOwner, static_cast<short>(m_nMsgBox), 10, m_bJobDeterrent ? 1 : 0);
        TraceCmd(1, __LINE__, "モジュールのロード失敗：" + std::to_string(error));
        return -1;
    }
    // A preview's page goes into the metafile of the private folder; its
    // title and output folder are the metafile's too, so that nothing of a
    // preview run lands in the host's output folder.
    const bool previewPage = mode == ModePreview && !m_nativeMetafile.empty();
    const CString keepTitle = m_props.GetOutputName(), keepFolder = m_props.GetVisualDir();
    if (previewPage) {
        const std::string base = m_nativeMetafile.substr(m_nativeMetafile.rfind('/') + 1);
        m_props.SetOutputName(base.substr(0, base.size() - 4).c_str());
        m_props.SetVisualDir(plat::FromNativePath(plat::PrivateTempFolder()).c_str());
    }
    std::vector<CString> entries =
        BuildVector(mode, dataFile, printer, script, form, startPage, endPage, copies);
    m_props.SetOutputName(keepTitle);
    m_props.SetVisualDir(keepFolder);
    if (entries.empty()) {
        TraceCmd(1, __LINE__, "QIVの呼び出し：スクリプトファイルが指定されていません。\n");
        return -1;
    }
    std::vector<std::string> store;
    store.reserve(entries.size());
    std::vector<char*> argv;
    for (const CString& e : entries) {
        store.push_back(e.str());
        argv.push_back(store.back().data());
    }
    argv.push_back(nullptr);

    QivCallRecord record;
    std::memset(&record, 0, sizeof record);
    record.owner = m_hOwner;
    if (mode == ModePreview) {
        char device[20] = "";
        GetProfileString("windows", "device", "", device, sizeof device);
        record.prtDialog = 0;
        record.metaDc = device[0] != '\0' ? 0 : 1;
        record.metaOut = 1;
        record.editPat = 1;
        record.metafile = m_strMetafile.c_str();
    }
    TraceCmd(0, __LINE__, "qivmainの呼び出し(モード：" + std::to_string(EngineMode(mode)) + ")");
    m_pages.fill(0);
    int result = m_pEntry(static_cast<int>(entries.size()), argv.data(), EngineMode(mode), &record);
    TraceCmd(0, __LINE__, "qivmainの復帰値(" + std::to_string(result) + ")");
    for (int i = 0; i < 8; ++i)
        m_pages[i] = record.pages[i];
    if (previewPage && result >= 0 && !PreviewPageToMetafile())
        TraceCmd(1, __LINE__, "プレビューのページがありません。");
    if (mode == ModePageCount && result < 1)
        return -1;
    return result;
}

int CQivCtrl::PageCount()
{
    m_pages.fill(0);
    int r = QivCmd(ModePageCount, m_resPath[ResData], m_strPrinterName, nullptr, m_strScriptFile,
                   m_resPath[ResForm], 0, 0, 0);
    if (r != -1)
        m_nLastPageCount = r;
    return r;
}

long CQivCtrl::Preview()
{
    m_pages.fill(0);
    return CallQIV(1);
}

long CQivCtrl::PrintOut()
{
    m_pages.fill(0);
    return QivCmd(ModePrint, m_resPath[ResData], m_strPrinterName, nullptr, m_strScriptFile,
                  m_resPath[ResForm], m_lStartPage, m_lEndPage, m_nCopies);
}

int CQivCtrl::CallQIV(int kind)
{
    if (kind == 1)
        return QivCmd(ModePreview, m_resPath[ResData], m_strPrinterName, nullptr, m_strScriptFile,
                      m_resPath[ResForm], m_lStartPage, m_lStartPage, 0);
    return QivCmd(ModePrint, m_resPath[ResData], m_strPrinterName, nullptr, m_strScriptFile,
                  m_resPath[ResForm], m_lStartPage, m_lEndPage, m_nCopies);
}

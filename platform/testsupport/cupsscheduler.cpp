/*
 * Runs a cupsd for the test process and drives it through the command-line clients of CUPS.
 * Creating the single instance records the machine's queue files, writes the configuration, sets
 * the environment and only then starts the daemon, because the clients forked by Run inherit that
 * environment. Queues print PDF through a pass-through filter into one file per queue, and job
 * results come back by parsing the text of lpstat and ipptool. m_pid is the shared state: Start
 * returns at once while it holds a daemon's pid, and Stop while it does not, so tests can pair
 * them freely.
 */
#include "cupsscheduler.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "testenv.h"

namespace qivtest {
namespace fs = std::filesystem;
namespace {

// The scheduler, its clients and the folder they come from.
const char* const kCupsd[] = {"/usr/sbin/cupsd", "/usr/local/sbin/cupsd"};

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The stream is a temporary, so it is flushed and closed before chmod runs. The explicit chmod
// makes the mode exact whatever the umask; the filter script depends on that for its execute bits.
void WriteFile(const std::string& path, const std::string& text, mode_t mode = 0644) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    chmod(path.c_str(), mode);
}

// Only the IPP operations of tests: every client of the socket may print
// and administer the queues, without a password.
const char kCupsdConf[] = R"(LogLevel info
Browsing No
WebInterface No
DefaultAuthType None
MaxJobs 0
PreserveJobHistory Yes
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
)";

// A printer that takes PDF as it is: the pass-through filter copies the
// spooled document to the device, a file.
const char kPpd[] = R"PPD(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "QIVTEST.PPD"
*Manufacturer: "QIV"
*Product: "(QIV Test File Printer)"
*ModelName: "QIV Test File Printer"
*ShortNickName: "QIV Test File Printer"
*NickName: "QIV Test File Printer"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsVersion: 2.4
*cupsFilter2: "application/pdf application/vnd.cups-pdf 0 @FILTER@"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageSize A5/A5: "<</PageSize[420 595]>>setpagedevice"
*PageSize Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageRegion A5/A5: "<</PageSize[420 595]>>setpagedevice"
*PageRegion Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4/A4: "0 0 595 842"
*ImageableArea A5/A5: "0 0 420 595"
*ImageableArea Letter/US Letter: "0 0 612 792"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
*PaperDimension A5/A5: "420 595"
*PaperDimension Letter/US Letter: "612 792"
*OpenUI *InputSlot/Paper Source: PickOne
*OrderDependency: 20 AnySetup *InputSlot
*DefaultInputSlot: Auto
*InputSlot Auto/Automatic: ""
*InputSlot Tray1/Tray 1: ""
*InputSlot Tray2/Tray 2: ""
*InputSlot Manual/Manual Feed: ""
*CloseUI: *InputSlot
*OpenUI *Duplex/2-Sided Printing: PickOne
*OrderDependency: 30 AnySetup *Duplex
*DefaultDuplex: None
*Duplex None/Off: ""
*Duplex DuplexNoTumble/Long Edge: ""
*Duplex DuplexTumble/Short Edge: ""
*CloseUI: *Duplex
*DefaultFont: Courier
*Font Courier: Standard "(001.004)" Standard ROM
)PPD";

// ipptool fills in $uri from the URI on its command line and $job_id from the "-d job_id=..."
// option, both given by JobAttributes.
const char kGetJob[] = R"({
  OPERATION Get-Job-Attributes
  GROUP operation-attributes-tag
  ATTR charset attributes-charset utf-8
  ATTR naturalLanguage attributes-natural-language en
  ATTR uri printer-uri $uri
  ATTR integer job-id $job_id
  ATTR keyword requested-attributes all
}
)";

// The machine's own queues, classes and default printer, as files.
std::string MachineState() {
    // Each path goes in front of its content, so text that moves from one file to another still
    // changes the result.
    std::string out;
    for (const char* f : {"/etc/cups/printers.conf", "/etc/cups/classes.conf", "/etc/cups/lpoptions"})
        out += std::string(f) + "\n" + ReadFile(f) + "\n";
    return out;
}

// The search goes on behind the inserted text, so a replacement that contains the pattern is not
// replaced again. The pattern must not be empty. "/a/b" with "/" to "%2F" becomes "%2Fa%2Fb".
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The socket's path as the host of an ipp: URI.
std::string UriHost(const std::string& path) { return Replace(path, "/", "%2F"); }

}  // namespace

// Attributes of the job that are not expected are ignored. A missing one compares as "(none)", so
// expecting that text asserts that the attribute is absent. The checks are not fatal, and one call
// reports all mismatches.
void ExpectJob(const JobAttributeMap& job, const JobAttributeMap& expected) {
    for (const auto& [name, value] : expected) {
        const auto found = job.find(name);
        EXPECT_EQ(found == job.end() ? std::string("(none)") : found->second, value) << name;
    }
}

CupsScheduler& CupsScheduler::Get() {
    // The instance is never deleted, so no destructor stops the daemon at exit; the listener added
    // in the constructor does that.
    static CupsScheduler* s = new CupsScheduler;
    return *s;
}

CupsScheduler::CupsScheduler() {
    // Taken before anything else happens, as this is the state MachineUntouched compares with
    // later.
    m_machineBefore = MachineState();
    m_root = PrivateRoot() + "/cups";
    m_socket = m_root + "/cups.sock";
    // A local socket's path has room for about a hundred bytes.
    if (m_socket.size() > 100) {
        // With a root path of 95 characters, "/cups.sock" makes 105, over the limit, while the
        // path under /tmp has 29. mkdtemp writes the final name into the string itself. If it
        // fails, the long path stays in use.
        std::string dir = "/tmp/qivcups.XXXXXX";
        if (mkdtemp(dir.data()) != nullptr) m_socketDir = dir, m_socket = dir + "/cups.sock";
    }
    WriteConfiguration();
    setenv("CUPS_SERVER", m_socket.c_str(), 1);
    setenv("CUPS_SERVERROOT", (m_root + "/client").c_str(), 1);
    setenv("HOME", (m_root + "/home").c_str(), 1);
    // Jobs and JobAttributes parse the tools' output, so this asks for untranslated text. LPDEST
    // and PRINTER, removed below, would name a default destination ahead of the scheduler's own.
    setenv("LANG", "C.UTF-8", 1);
    unsetenv("LPDEST");
    unsetenv("PRINTER");
    unsetenv("QIV_PRINTERS");
    Start();
    // Stopped when the tests end, before the test main removes the folder.
    struct Stopper : ::testing::EmptyTestEventListener {
        void OnTestProgramEnd(const ::testing::UnitTest&) override {
            // Stop must come first: it removes the socket, and rmdir takes only an empty folder.
            Get().Stop();
            if (!Get().m_socketDir.empty()) rmdir(Get().m_socketDir.c_str());
        }
    };
    ::testing::UnitTest::GetInstance()->listeners().Append(new Stopper);
}

CupsScheduler::~CupsScheduler() { Stop(); }

void CupsScheduler::WriteConfiguration() {
    bool found = false;
    for (const char* c : kCupsd) found = found || access(c, X_OK) == 0;
    // One of the cupsd paths is enough, but each of these tools has to be there.
    for (const char* tool : {"/usr/sbin/lpadmin", "/usr/bin/lpstat", "/usr/bin/ipptool"})
        found = found && access(tool, X_OK) == 0;
    if (!found) {
        std::fprintf(stderr,
                     "the print scheduler or its clients are not installed (scripts/install-deps.sh installs "
                     "cups-daemon, cups-client and cups-ipp-utils): skipped\n");
        // Ends the whole program, not just the current test. Nothing has been written or forked
        // for the scheduler by now.
        std::exit(77);
    }
    // The folders must exist before the files below are written, since an output stream does not
    // create them.
    for (const char* d : {"conf/ppd", "spool/tmp", "log", "cache", "state", "out", "client", "home"})
        fs::create_directories(m_root + "/" + d);
    // Under root the scheduler runs its filters as the print system's user,
    // who must reach the filter and the folders above it.
    if (geteuid() == 0) {
        // 0711 lets other users pass through the folder without listing it.
        chmod(PrivateRoot().c_str(), 0711);
        chmod(m_root.c_str(), 0755);
    }
    WriteFile(m_root + "/conf/cupsd.conf", "Listen " + m_socket + "\n" + kCupsdConf);
    // FileDevice Yes permits the file: device URIs that AddQueue gives its queues.
    WriteFile(m_root + "/conf/cups-files.conf",
              "ServerRoot " + m_root + "/conf\nRequestRoot " + m_root + "/spool\nTempDir " + m_root +
                  "/spool/tmp\nCacheDir " + m_root + "/cache\nStateDir " + m_root + "/state\nAccessLog " +
                  m_root + "/log/access_log\nErrorLog " + m_root + "/log/error_log\nPageLog " + m_root +
                  "/log/page_log\nPrintcap " + m_root + "/state/printcap\nFileDevice Yes\n");
    // CUPS passes a filter the document's name as sixth argument, or leaves it out and sends the
    // document on standard input. The expansion then yields "-", which cat reads as standard
    // input.
    WriteFile(m_root + "/passthrough", "#!/bin/sh\nexec cat \"${6:--}\"\n", 0755);
    WriteFile(m_root + "/queue.ppd", Replace(kPpd, "@FILTER@", m_root + "/passthrough"));
    WriteFile(m_root + "/get-job.test", kGetJob);
}

// Forks the daemon, then polls up to 200 times with 50 ms between tries, about 10 seconds plus the
// time of the lpstat runs. A failed start is recorded as a test failure and leaves m_pid at -1, so
// a later Start can try again.
void CupsScheduler::Start() {
    if (m_pid > 0) return;
    const std::string conf = m_root + "/conf/cupsd.conf", files = m_root + "/conf/cups-files.conf";
    const std::string log = m_root + "/log/cupsd.out";
    const pid_t parent = getpid();
    m_pid = fork();
    if (m_pid == 0) {
        // The scheduler ends with the test process, however that ends.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the parent died before prctl took effect, no signal would come; a changed parent pid
        // reveals that case.
        if (getppid() != parent) _exit(1);
        // Opened for appending, so the output of an earlier run survives a Stop and Start.
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (out >= 0) {
            dup2(out, 1);
            dup2(out, 2);
        }
        // execl returns only when it fails, so the loop falls through to the second path. "-f"
        // keeps cupsd in the foreground; without it m_pid would not be the daemon that Stop
        // signals and waits for.
        for (const char* c : kCupsd)
            execl(c, "cupsd", "-f", "-c", conf.c_str(), "-s", files.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    // Ready once it answers on its socket.
    bool exited = false;
    for (int i = 0; i < 200 && !exited; ++i) {
        int rc = 1;
        // While the socket file is absent rc stays 1 and no client is started.
        if (access(m_socket.c_str(), F_OK) == 0) Run({"lpstat", "-r"}, &rc);
        if (rc == 0) return;
        int status = 0;
        exited = waitpid(m_pid, &status, WNOHANG) == m_pid;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ADD_FAILURE() << "the private scheduler did not start; its log:\n"
                  << ReadFile(log) << ReadFile(m_root + "/log/error_log");
    // An exited child has already been reaped by the waitpid above, so its pid must not be
    // signalled or waited for again; only a running one goes through Stop.
    if (exited)
        m_pid = -1;
    else
        Stop();
}

void CupsScheduler::Stop() {
    if (m_pid <= 0) return;
    kill(m_pid, SIGTERM);
    int status = 0;
    // Blocks until the daemon is gone, so that a following Start does not meet the old one on the
    // same socket.
    waitpid(m_pid, &status, 0);
    m_pid = -1;
    // A socket file left behind would make Start's existence check succeed before the new daemon
    // listens.
    unlink(m_socket.c_str());
}

// Returns standard output and drops standard error. argv must hold at least the program's name.
// *rc is the exit status, 127 when the program could not be executed, and -1 when a signal ended
// it.
std::string CupsScheduler::Run(const std::vector<std::string>& argv, int* rc) const {
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], 1);
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) dup2(null, 2);
        close(fds[0]);
        close(fds[1]);
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        // The administration programs live in sbin, which a user's PATH may lack.
        if (argv[0].find('/') == std::string::npos)
            for (const char* dir : {"/usr/sbin/", "/usr/bin/"}) execv((dir + argv[0]).c_str(), args.data());
        // Reached for names with a slash, and for plain names found in neither folder, which are
        // then looked up in PATH.
        execvp(args[0], args.data());
        _exit(127);
    }
    // The parent must give up its write end, or the read loop would never see the end of the
    // output.
    close(fds[1]);
    std::string out;
    char buf[4096];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    // Waiting comes after reading to the end: a child with more output than the pipe holds would
    // otherwise block forever.
    waitpid(pid, &status, 0);
    if (rc != nullptr) *rc = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

// A failing command is recorded without ending the test, so the caller carries on.
void CupsScheduler::Admin(const std::vector<std::string>& argv) {
    int rc = 0;
    Run(argv, &rc);
    if (rc != 0) ADD_FAILURE() << argv[0] << " " << (argv.size() > 1 ? argv[1] : "") << " failed with " << rc;
}

void CupsScheduler::AddQueue(const std::string& name, bool makeDefault) {
    // The place of -E matters: behind -p it enables the queue and makes it accept jobs, while in
    // front it would ask for encryption.
    Admin({"lpadmin", "-p", name, "-E", "-v", "file://" + Output(name), "-P", m_root + "/queue.ppd"});
    if (makeDefault) Admin({"lpadmin", "-d", name});
}

void CupsScheduler::DeleteQueue(const std::string& name) { Admin({"lpadmin", "-x", name}); }
void CupsScheduler::StopQueue(const std::string& name) { Admin({"cupsdisable", name}); }
void CupsScheduler::StartQueue(const std::string& name) { Admin({"cupsenable", name}); }
void CupsScheduler::RejectJobs(const std::string& name) { Admin({"cupsreject", name}); }
void CupsScheduler::AcceptJobs(const std::string& name) { Admin({"cupsaccept", name}); }

std::string CupsScheduler::Output(const std::string& name) const { return m_root + "/out/" + name + ".pdf"; }

// The id starts right behind the queue's name and a dash, and atoi stops at the following blank.
// For queue "lab-2" the line "lab-2-17 ann ..." gives 17. Other lines are passed over.
std::vector<int> CupsScheduler::Jobs(const std::string& name, const std::string& which) const {
    std::vector<int> ids;
    std::istringstream lines(Run({"lpstat", "-W", which, "-o", name}));
    std::string line;
    // "NAME-ID  user  size  date"
    while (std::getline(lines, line))
        if (line.rfind(name + "-", 0) == 0) ids.push_back(std::atoi(line.c_str() + name.size() + 1));
    return ids;
}

// 300 polls with 100 ms between them make up the 30 seconds; the lpstat runs add to that. A
// stopped queue with waiting jobs uses up the whole time and gives false.
bool CupsScheduler::WaitIdle(const std::string& name) const {
    for (int i = 0; i < 300; ++i) {
        if (Jobs(name, "not-completed").empty()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

std::map<std::string, std::string> CupsScheduler::NewJob(const std::string& name) {
    if (!WaitIdle(name)) ADD_FAILURE() << "the jobs of " << name << " do not end";
    std::vector<int> fresh;
    // A queue not seen before starts at 0, below any job id. With 4 seen and 5, 4 and 3 completed,
    // only 5 is fresh.
    for (int id : Jobs(name, "completed"))
        if (id > m_seenJobs[name]) fresh.push_back(id);
    // m_seenJobs is left as it was here, so the same jobs count again at the next call.
    if (fresh.size() != 1) {
        ADD_FAILURE() << name << " completed " << fresh.size() << " jobs, not one";
        return {};
    }
    m_seenJobs[name] = fresh[0];
    return JobAttributes(name, fresh[0]);
}

std::map<std::string, std::string> CupsScheduler::JobAttributes(const std::string& name, int job) const {
    const std::string uri = "ipp://" + UriHost(m_socket) + "/printers/" + name;
    std::istringstream lines(
        Run({"ipptool", "-tv", "-d", "job_id=" + std::to_string(job), uri, m_root + "/get-job.test"}));
    std::map<std::string, std::string> out;
    std::string line;
    // "        name (type) = value"
    while (std::getline(lines, line)) {
        const size_t open = line.find(" ("), eq = line.find(") = ");
        const size_t start = line.find_first_not_of(' ');
        if (open == std::string::npos || eq == std::string::npos || start == std::string::npos ||
            start >= open)
            continue;
        // "        copies (integer) = 2" has start 8, open 14 and eq 23, which gives "copies" and,
        // from position 27, "2". A name that occurs twice keeps its later value.
        out[line.substr(start, open - start)] = line.substr(eq + 4);
    }
    return out;
}

bool CupsScheduler::MachineUntouched() const { return MachineState() == m_machineBefore; }

}  // namespace qivtest

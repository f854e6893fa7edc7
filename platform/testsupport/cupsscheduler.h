// A private CUPS scheduler for one test process: its own configuration,
// spool, log, cache and state folders under the test's private folder, a
// local socket there, and queues whose device writes each job into a file.
// The machine's own scheduler and queues are never reached: the process's
// CUPS_SERVER, CUPS_SERVERROOT and HOME point at the private ones, and
// QIV_PRINTERS is taken away so that the printer list is the scheduler's.
//
// Where cupsd is not installed the test program ends with code 77 (a
// skipped test); scripts/install-deps.sh installs it.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace qivtest {

using JobAttributeMap = std::map<std::string, std::string>;

// Expects each attribute of `expected` to hold its value in the job.
void ExpectJob(const JobAttributeMap& job, const JobAttributeMap& expected);

class CupsScheduler {
public:
    // The process's scheduler, started on the first call; it is stopped when
    // the process ends (and when the test process dies, by the kernel's
    // parent-death signal).
    static CupsScheduler& Get();

    CupsScheduler(const CupsScheduler&) = delete;
    CupsScheduler& operator=(const CupsScheduler&) = delete;
    ~CupsScheduler();

    // Adds a queue (papers A4, A5 and Letter, trays "Automatic", "Tray 1",
    // "Tray 2" and "Manual Feed", both sides) writing each job into
    // Output(name); the scheduler's default printer when makeDefault.
    void AddQueue(const std::string& name, bool makeDefault = false);
    void DeleteQueue(const std::string& name);
    // Stops the queue (jobs wait) / lets it print again.
    void StopQueue(const std::string& name);
    void StartQueue(const std::string& name);
    // The queue refuses new jobs / takes them again.
    void RejectJobs(const std::string& name);
    void AcceptJobs(const std::string& name);
    // The scheduler itself: stopped (clients find no server) and started again
    // with the same configuration and queues.
    void Stop();
    void Start();

    // The file the queue's device writes each job into.
    std::string Output(const std::string& name) const;
    // The queue's job ids: which is "completed", "not-completed" or "all".
    std::vector<int> Jobs(const std::string& name, const std::string& which) const;
    // Waits until no job of the queue is pending or printing (at most 30 s).
    bool WaitIdle(const std::string& name) const;
    // Waits until the queue is idle; the attributes of the one job it
    // completed since the last call for that queue (a test failure, and
    // none, when it completed none or several).
    std::map<std::string, std::string> NewJob(const std::string& name);
    // The job's attributes as the scheduler reports them over IPP
    // (Get-Job-Attributes through ipptool): name to value, several values
    // joined with ",".
    std::map<std::string, std::string> JobAttributes(const std::string& name, int job) const;

    // Runs a program of the print system's clients against this scheduler:
    // its standard output; *rc its exit status.
    std::string Run(const std::vector<std::string>& argv, int* rc = nullptr) const;

    // True while the machine's own print system configuration is as it was
    // when the scheduler started (no queue added, no default changed).
    bool MachineUntouched() const;

    const std::string& Socket() const { return m_socket; }

private:
    CupsScheduler();
    void WriteConfiguration();
    void Admin(const std::vector<std::string>& argv);

    std::string m_root, m_socket;
    std::string m_socketDir;  // the socket's own folder when the root's path is too long for it
    int m_pid = -1;
    std::string m_machineBefore;
    std::map<std::string, int> m_seenJobs;
};

}  // namespace qivtest

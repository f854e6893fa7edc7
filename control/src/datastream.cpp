// Data handed over by the host: StartData, DataWrite, EndData, StopData.
//
// The records go into a file of the process's private temporary folder
// (mode 0700), created exclusively with mode 0600; its name carries the
// process id and a number unique in the process, so neither another user nor
// another process can guess, pre-create or truncate it.
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

#include "dspmessage.h"
#include "plat/kernel.h"
#include "plat/sjis.h"
#include "qivctrlx.h"
#include "qivfolder.h"

namespace {

std::atomic<int> g_dataFileNumber{0};

bool WriteAll(int fd, const char* p, size_t n)
{
    while (n > 0) {
        ssize_t w = ::write(fd, p, n);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            return false;
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

} // namespace

void CLumadriveCtrl::FileError(const char* function, long line, int error)
{
    std::string text = CDspMessage::Sjis("ファイル(") + m_strStartDataFile.str() +
                       CDspMessage::Sjis(")の入出力でエラー：") + std::to_string(error);
    CDspMessage::DspTraceLog(1, "LumadriveCtl", function, line, text.c_str());
    std::string reason = plat::sjis::FromUtf8Lossy(std::strerror(error));
    CDspMessage::DspMessage(MessageOwner(), m_nMsgBox, 9, 0, reason.c_str(), Title());
}

void CLumadriveCtrl::RemoveDataFile()
{
    if (m_fdData >= 0)
        ::close(m_fdData);
    m_fdData = -1;
    if (!m_nativeDataFile.empty())
        ::unlink(m_nativeDataFile.c_str());
    m_nativeDataFile.clear();
    m_strStartDataFile = "";
}

short CLumadriveCtrl::StartData()
{
    static const char* const kFn = "CLumadriveCtrl::StartData";
    GetErrMsg();
    if (RunBusy() != 0) {
        Trace(1, kFn, __LINE__, "");
        return -2;
    }
    if (m_nStartData == 1) {
        Message(4);
        Trace(1, kFn, __LINE__, "");
        return -1;
    }
    // The records are written as they come, so only Shift-JIS data reads
    // back right; any other declared code is refused before a file exists.
    // DataCode 0 takes the installation's input code (counted from 0 there);
    // without that setting it counts as Shift-JIS.
    long code = m_props.GetDataCode();
    if (code == 0) {
        int installed = 0;
        code = CodeReadRegist(&installed) == 0 ? installed + 1 : 1;
    }
    if (code != 1) {
        Message(27);
        Trace(1, kFn, __LINE__, "");
        return -1;
    }
    RemoveDataFile();
    const std::string& folder = plat::PrivateTempFolder();
    std::string native = folder + "/PR" + std::to_string(::getpid()) + "_" +
                         std::to_string(++g_dataFileNumber) + ".dat";
    int fd = folder.empty() ? -1 : ::open(native.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        int error = folder.empty() ? ENOENT : errno;
        m_strStartDataFile = plat::FromNativePath(native).c_str();
        FileError(kFn, __LINE__, error);
        m_strStartDataFile = "";
        return -1;
    }
    m_fdData = fd;
    m_nativeDataFile = native;
    m_strStartDataFile = plat::FromNativePath(native).c_str();
    m_nStartData = 1;
    return 0;
}

short CLumadriveCtrl::DataWrite(const char* record)
{
    static const char* const kFn = "CLumadriveCtrl::DataWrite";
    GetErrMsg();
    if (RunBusy() != 0) {
        Trace(1, kFn, __LINE__, "");
        return -2;
    }
    if (m_nStartData != 1) {
        Message(2);
        Trace(1, kFn, __LINE__, "");
        return -1;
    }
    const char* r = record != nullptr ? record : "";
    if (!WriteAll(m_fdData, r, std::strlen(r)) || !WriteAll(m_fdData, "\n", 1)) {
        FileError(kFn, __LINE__, errno);
        return -1;
    }
    return 0;
}

short CLumadriveCtrl::EndData()
{
    static const char* const kFn = "CLumadriveCtrl::EndData";
    GetErrMsg();
    if (RunBusy() != 0)
        return -2;
    if (m_nStartData != 1) {
        Message(3);
        Trace(1, kFn, __LINE__, "");
        return -1;
    }
    m_nStartData = 0;
    int rc = ::close(m_fdData);
    m_fdData = -1;
    if (rc != 0) {
        FileError(kFn, __LINE__, errno);
        return -1;
    }
    return 0;
}

short CLumadriveCtrl::StopData()
{
    static const char* const kFn = "CLumadriveCtrl::StopData";
    GetErrMsg();
    if (RunBusy() != 0)
        return -2;
    if (m_nStartData != 1) {
        Message(8);
        Trace(1, kFn, __LINE__, "");
        return -1;
    }
    m_nStartData = 0;
    RemoveDataFile();
    return 0;
}

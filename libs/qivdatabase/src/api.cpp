// The C calls of qivdatabase: one session per database kind, shared with any
// call that is still running on another thread.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

#include "qivdatabase.h"
#include "session.h"
#include "textconv.h"

using qivdatabase::ErrorList;
using qivdatabase::Session;

namespace {

std::mutex g_mutex;
std::map<int, std::shared_ptr<Session>> g_sessions;
std::map<int, ErrorList> g_errors;
// A break asked for while the session was still connecting: the statement
// that follows is refused instead of run.
std::map<int, bool> g_breaks;

std::shared_ptr<Session> Find(int kind) {
    std::lock_guard<std::mutex> lock(g_mutex);
    auto it = g_sessions.find(kind);
    return it == g_sessions.end() ? nullptr : it->second;
}

// Keeps the errors of a call as the kind's last errors (an empty list for a
// call that succeeded).
int Finish(int kind, bool ok, ErrorList errors) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_errors[kind] = ok ? ErrorList{} : std::move(errors);
    return ok ? 0 : -1;
}

int NoSession(int kind) {
    return Finish(kind, false, {qivdatabase::ErrorEntry{QIVDB_ERR_SEQUENCE, "no database session"}});
}

}  // namespace

extern "C" {

int QivDbStartup(QivDbConnect* connect) {
    if (!connect) return -1;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        g_breaks[connect->kind] = false;
    }
    auto session = std::make_shared<Session>();
    ErrorList errors;
    bool ok = session->Connect(*connect, &errors);
    if (ok) {
        connect->flags |= QIVDB_FLAG_UTF8;
        std::lock_guard<std::mutex> lock(g_mutex);
        g_sessions[connect->kind] = session;
    }
    return Finish(connect->kind, ok, std::move(errors));
}

int QivDbViewChange(QivDbView* view) {
    if (!view) return -1;
    auto session = Find(view->kind);
    if (!session) return NoSession(view->kind);
    if (!view->view || !*view->view) return Finish(view->kind, true, {});
    ErrorList errors;
    bool ok = session->SetCatalog(view->view, &errors);
    return Finish(view->kind, ok, std::move(errors));
}

int QivDbSqlExecute(QivDbStatement* statement) {
    if (!statement) return -1;
    auto session = Find(statement->kind);
    if (!session) return NoSession(statement->kind);
    bool broken;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        broken = g_breaks[statement->kind];
    }
    if (broken)
        return Finish(statement->kind, false,
                      {qivdatabase::ErrorEntry{QIVDB_ERR_CANCELLED, "the statement was broken off"}});
    ErrorList errors;
    bool ok = session->Execute(*statement, &errors);
    return Finish(statement->kind, ok, std::move(errors));
}

char* QivDbSqlGetNextLine(QivDbFetch* fetch) {
    static thread_local std::string line;
    char* const failed = reinterpret_cast<char*>(static_cast<intptr_t>(-1));
    if (!fetch) return failed;
    auto session = Find(fetch->kind);
    if (!session) {
        NoSession(fetch->kind);
        return failed;
    }
    ErrorList errors;
    int rc = session->NextLine(&line, &errors);
    Finish(fetch->kind, rc >= 0, std::move(errors));
    if (rc < 0) return failed;
    return rc == 0 ? nullptr : line.data();
}

int QivDbBreak(QivDbStatement* statement) {
    if (!statement) return -1;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        g_breaks[statement->kind] = true;
    }
    auto session = Find(statement->kind);
    if (!session) return 0;  // nothing is running yet: the next statement is refused
    ErrorList errors;
    bool ok = session->Break(&errors);
    return Finish(statement->kind, ok, std::move(errors));
}

int QivDbGetLastError(int kind, QivDbError** errors) {
    if (!errors) return -1;
    *errors = nullptr;
    std::lock_guard<std::mutex> lock(g_mutex);
    const ErrorList& list = g_errors[kind];
    if (list.empty()) return 0;
    auto* out = static_cast<QivDbError*>(std::calloc(list.size(), sizeof(QivDbError)));
    if (!out) return QIVDB_GETERR_NOMEMORY;
    for (size_t i = 0; i < list.size(); ++i) {
        out[i].code = list[i].code;
        // At most 511 bytes, cut on a character boundary of the Shift-JIS text.
        size_t n = qivdatabase::SjisCutLength(list[i].text, sizeof out[i].text - 1);
        std::memcpy(out[i].text, list[i].text.data(), n);
    }
    *errors = out;
    return static_cast<int>(list.size());
}

void QivDbFreeLastError(QivDbError* errors) { std::free(errors); }

int QivDbCleanup(int kind) {
    std::shared_ptr<Session> session;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        auto it = g_sessions.find(kind);
        if (it != g_sessions.end()) {
            session = std::move(it->second);
            g_sessions.erase(it);
        }
    }
    // The session is released here unless a call on another thread still
    // holds it; that call releases it when it returns.
    return 0;
}

}  // extern "C"

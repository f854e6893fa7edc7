// The collector on the user's session bus: the program identifier as bus
// name, one interface of three members at "/", one collector per client
// (the caller's unique name), dropped when the client leaves the bus.
#include "busserver.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QDBusVirtualObject>
#include <QTimer>

#include <map>
#include <memory>

#include "plat/sjis.h"
#include "qivfontcollect.h"
#include "qvmedacs.h"

namespace {

// The interface name is the same text as the bus name, so a client passes QVMEDACS_PROGID for
// both.
const char kInterface[] = QVMEDACS_PROGID;

// The type letters must agree with what handleMessage sends: "n" is a 16-bit integer, "x" a 64-bit
// one (hence the widening to qlonglong), "s" a text and "b" a boolean.
const char kIntrospection[] =
    "  <interface name=\"" QVMEDACS_PROGID "\">\n"
    "    <method name=\"GetMedFont\"><arg name=\"index\" type=\"n\" direction=\"in\"/>"
    "<arg type=\"s\" direction=\"out\"/></method>\n"
    "    <method name=\"GetMedFontCount\"><arg type=\"x\" direction=\"out\"/></method>\n"
    "    <method name=\"LoadFile\"><arg name=\"form\" type=\"s\" direction=\"in\"/>"
    "<arg name=\"overlay\" type=\"s\" direction=\"in\"/><arg type=\"b\" direction=\"out\"/></method>\n"
    "  </interface>\n";

// Texts cross the bus in UTF-8; the collector works in Shift-JIS.
std::string Sjis(const QString& text) { return plat::sjis::FromUtf8Lossy(text.toStdString()); }
QString Utf8(const CString& text) {
    return QString::fromStdString(plat::sjis::ToUtf8Lossy(static_cast<const char*>(text)));
}

// Maps each caller's unique bus name to its own collector, so one client's cursor and list never
// disturb another's. A first call adds the entry and the watch together, and the client's
// departure removes both.
class Collectors : public QDBusVirtualObject {
public:
    explicit Collectors(QDBusConnection bus) : m_bus(bus), m_watcher(QString(), bus) {
        m_watcher.setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
        // The quit test runs only after a departure, so a server that nobody has called yet keeps
        // running although its map is empty.
        QObject::connect(&m_watcher, &QDBusServiceWatcher::serviceUnregistered, this,
                         [this](const QString& client) {
                             m_objects.erase(client);
                             m_watcher.removeWatchedService(client);
                             // Started on demand: gone when its last client is.
                             if (m_objects.empty())
                                 QCoreApplication::quit();
                         });
    }

    QString introspect(const QString& path) const override { return path == "/" ? QString(kIntrospection) : QString(); }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        // False leaves the message to Qt. The test comes before ObjectOf, so a call to another
        // interface, such as introspection, creates no collector.
        if (message.interface() != kInterface)
            return false;
        // On a received message service() is the sender's unique name. The collector is made
        // before the member is checked, so even an unknown member starts a watch on the client.
        CQvMedAcs& acs = ObjectOf(message.service());
        const QList<QVariant> args = message.arguments();
        QDBusMessage reply;
        const QString member = message.member();
        if (member == "GetMedFont" && args.size() == 1)
            reply = message.createReply(Utf8(acs.GetMedFont(static_cast<short>(args[0].toInt()))));
        else if (member == "GetMedFontCount" && args.isEmpty())
            reply = message.createReply(QVariant::fromValue(static_cast<qlonglong>(acs.GetMedFontCount())));
        else if (member == "LoadFile" && args.size() == 2)
            reply = message.createReply(
                acs.LoadFile(Sjis(args[0].toString()).c_str(), Sjis(args[1].toString()).c_str()) != 0);
        else
            reply = message.createErrorReply(QDBusError::UnknownMethod, "no such member or wrong arguments");
        connection.send(reply);
        // True tells Qt that the answer has gone out, an error reply included.
        return true;
    }

private:
    CQvMedAcs& ObjectOf(const QString& client) {
        auto found = m_objects.find(client);
        if (found == m_objects.end()) {
            found = m_objects.emplace(client, std::make_unique<CQvMedAcs>()).first;
            m_watcher.addWatchedService(client);
        }
        return *found->second;
    }

    QDBusConnection m_bus;
    QDBusServiceWatcher m_watcher;
    std::map<QString, std::unique_ptr<CQvMedAcs>> m_objects;
};

}  // namespace

int RunBusServer(const QDBusConnection& given) {
    // Registering needs a non-const connection; the copy still refers to the same one.
    QDBusConnection bus = given;
    if (!bus.isConnected()) {
        std::fprintf(stderr, "qivfontcollect: no session bus\n");
        return 1;
    }
    Collectors collectors(bus);
    // The object is offered before the name is taken, because a waiting client may call as soon as
    // the name has an owner.
    if (!bus.registerVirtualObject("/", &collectors, QDBusConnection::SingleNode)) {
        std::fprintf(stderr, "qivfontcollect: cannot offer the object\n");
        return 1;
    }
    if (!bus.registerService(QVMEDACS_PROGID)) {
        std::fprintf(stderr, "qivfontcollect: the bus name is taken\n");
        return 1;
    }
    // A bus that goes away takes its clients with it.
    QTimer alive;
    // A lost connection can no longer report clients leaving, so it is polled once a second
    // instead.
    QObject::connect(&alive, &QTimer::timeout, [&bus] {
        if (!bus.isConnected())
            QCoreApplication::quit();
    });
    alive.start(1000);
    return QCoreApplication::exec();
}

#pragma once

class QDBusConnection;

// Serves the collector on the bus until the application quits; 1 when the
// name or object cannot be had.
int RunBusServer(const QDBusConnection& bus);

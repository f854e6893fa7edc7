// The signals that end a desktop program from outside (a session's logout,
// kill, Ctrl+C in a terminal) turned into the designer's own way out.
#pragma once

#include <functional>

namespace quitsignal {

// From now on SIGTERM, SIGHUP and SIGINT no longer end the process where it
// stands: the handler only notes the signal, and `tryEnd` runs on the
// application's thread from its event loop. While `tryEnd` answers false
// (the program cannot end at this moment) it is tried again a little later.
// Installed once per process; false when it could not be.
bool Watch(std::function<bool()> tryEnd);

}  // namespace quitsignal

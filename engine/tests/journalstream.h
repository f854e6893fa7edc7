// A print stream for tests: every call is kept in order with its arguments
// and, for page writes, the page bytes (as long as the format size said), so
// a test reads exactly what the engine sent. A call can be made to fail with
// a two-character code and a detail.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "qivpstream.h"

namespace journalstream {

struct Call {
    std::string name;               // "ps_write", "ps_control_printer", ...
    std::vector<std::string> args;  // the arguments as text
    std::string page;               // the page bytes of a write
};

class Journal {
public:
    // Binds the journal's calls to the engine; the destructor unbinds them.
    Journal();
    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    std::vector<Call> calls;
    int pageLength = 0;  // bytes copied from a page buffer
    std::string openedContent;  // the content of the file the stream was opened on
    // The call that fails next (by name), its ordinal among calls of that
    // name (0 the first) and the code it leaves.
    std::string failCall;
    int failAt = 0;
    uint16_t failCode = 0;
    std::string failDetail;  // the detail of the failure's code, "" none

    // The calls of one name.
    std::vector<Call> Of(const std::string& name) const;
    // The stream handle to give the engine.
    PSHANDLE Handle() { return this; }
};

}  // namespace journalstream

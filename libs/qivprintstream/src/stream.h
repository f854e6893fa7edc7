// One print stream: its settings, the state of its calls and the pages it
// has been given.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "streamattr.h"

namespace qivps {

// One record of a page as the writers sent it.
struct PageRecord {
    std::string name;   // record name or partition short name
    bool partition = false;
    int mode = 0;       // partitions: 0 relative to the previous, 2 at a start line
    int position = 0;
    std::string bytes;  // the page buffer (the format size's length)
};

struct Page {
    std::vector<PageRecord> records;
};

class Stream {
public:
    StreamAttr attr;
    std::string formName;
    int pageLength = 0;
    std::string overlayName;  // empty: no overlay
    int codeType = 0;
    uint16_t code = 0;
    std::vector<Page> pages;  // completed pages and the one being filled
    bool cancelled = false;

    bool FormatSet() const { return pageLength > 0; }
    Page& Current();
    // Command 0: the page being filled is complete; an eject with no
    // record since the last one gives a blank page.
    void Eject();
    // The form file and overlay file in the attribute file's folders
    // (system paths).
    std::string FormPath() const;
    std::string OverlayPath() const;

private:
    bool m_open = false;  // the last page has not been ejected
};

// Joins a folder and a file name (system paths).
std::string JoinPath(const std::string& dir, const std::string& name);

}  // namespace qivps

// One print stream: its settings, the state of its calls and the page it
// is being given. Pages are drawn one at a time as they complete, so a job
// of any length holds one page's records.
#pragma once

#include <cstdint>
#include <memory>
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

class Job;

class Stream {
public:
    Stream();
    ~Stream();
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    StreamAttr attr;
    std::string formName;
    int pageLength = 0;
    std::string overlayName;  // empty: no overlay
    int codeType = 0;
    uint16_t code = 0;
    bool cancelled = false;

    bool FormatSet() const { return pageLength > 0; }
    // A new form (ps_set_formatsize): the page waiting is drawn with the
    // form it was written for, then the new form is loaded. 0 or a code.
    uint16_t SetFormat(const std::string& name, int length);
    // The overlay of the following pages; empty for none. The page waiting
    // is drawn first, under the overlay it was written for. 0 or a code.
    uint16_t SetOverlay(const std::string& name);
    // One record of the page being filled; a page ejected before it is
    // drawn first. 0 or a code.
    uint16_t Add(PageRecord record);
    // Command 0: the page being filled is complete; an eject with no
    // record since the last page gives a blank page (a whole-page record is
    // a page of its own: an eject after it is a blank page, as the white
    // pages that complete a sheet are). The page is drawn when the next one
    // begins or the stream closes, so a run that is cancelled right after
    // its last eject writes nothing. 0 or a code.
    uint16_t Eject();
    // The close: the last page drawn and the job written, or, for a
    // cancelled run, dropped. 0 or a code.
    uint16_t Finish();
    // Pages drawn so far.
    int PagesDrawn() const;
    // What the stream's code stands for, where the code says too little
    // (the page worker that ended and failed the job); else empty.
    const std::string& FailureDetail() const;

    // The form file and overlay file in the attribute file's folders
    // (system paths).
    std::string FormPath() const;
    std::string OverlayPath() const;

private:
    uint16_t DrawWaiting();

    Page m_page;
    bool m_waiting = false;  // m_page is complete and not drawn yet
    bool m_filling = false;  // m_page has records and was not ejected
    int m_blanks = 0;        // blank pages ejected after the waiting page
    std::unique_ptr<Job> m_job;
};

// A record that is a whole page ("SCREEN", "ALLF", "PAGE", "COLUMN",
// "LABEL", "TAC"), as the list and card writers send them.
bool IsWholePage(const PageRecord& record);

// Joins a folder and a file name (system paths).
std::string JoinPath(const std::string& dir, const std::string& name);

}  // namespace qivps

// Drawing a stream's pages and writing them out.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "stream.h"

class CDC;

namespace qivps {

class FormView;
class PageWorkers;

// Compact printing: where each page of a sheet stands. A cell's place is
// in 1/720 inch on the sheet, its scale the page's size on it.
struct CompactCell {
    int x = 0, y = 0;
    double scale = 1.0;
};
struct CompactSheet {
    int width = 0, height = 0;  // the sheet, 1/720 inch
    std::vector<CompactCell> cells;
};
// The sheet for pages of width by height (1/720 inch) by the attribute
// file's compact key: "2E" two pages side by side on the sheet turned
// across; "4H" four, a quarter each, along the rows first; "4V" four down
// the columns first; "NO", none or any other value one page a sheet.
CompactSheet CompactLayout(const std::string& compact, int width, int height);

// The output of one stream: the form its pages are drawn on and one device
// context for the whole job, opened at the first page. A preview run (the
// attribute file's METAOUT with a METAFILE) records its first page into
// that metafile instead: the print control asks for one page a run. A failure is kept:
// the job is dropped (no partial file under the target's name) and every
// later call gives the same code, after one numbered message in the log.
class Job {
public:
    Job();
    ~Job();
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    // Loads the stream's form (and forgets its overlay): 0 or a code.
    uint16_t LoadForm(const Stream& s);
    // Loads the stream's overlay onto the form: 0 or a code.
    uint16_t LoadOverlay(const Stream& s);
    // Draws one page: 0 or a code.
    uint16_t DrawPage(const Stream& s, const Page& page);
    // Ends the job and writes it: 0 or a code.
    uint16_t Finish(const Stream& s);
    // Drops the job: nothing is written.
    void Abort();
    // The code of the first failure, 0 while there was none.
    uint16_t Failed() const { return m_code; }
    // What the failure's code stands for where the code says too little
    // (a page worker that ended), else empty.
    const std::string& FailureDetail() const { return m_detail; }
    int PagesDrawn() const { return m_pages; }

private:
    void LoadFormAt(const std::string& path, size_t pageLength, int codeType, const Stream& s);
    void LoadOverlayAt(const std::string& path);
    uint16_t Open(const Stream& s);
    uint16_t DrawPreview(const Stream& s, const Page& page);
    uint16_t Fail(uint16_t code, const std::string& what);
    // A worker's failure, which the worker has reported already.
    uint16_t FailQuietly(uint16_t code);
    // Decides at the first page whether the pages go to workers.
    uint16_t StartWorkers(const Stream& s);
    uint16_t FinishWithWorkers(const Stream& s);
    // A worker's job, in the forked process.
    int RunWorker(int fd, const Stream& s);
    CompactSheet JobSheet(const Stream& s) const;

    std::unique_ptr<FormView> m_form;
    uint16_t m_formCode = 0;  // the form or its overlay could not be loaded
    std::string m_formWhat;
    std::unique_ptr<CDC> m_dc;
    CompactSheet m_sheet;
    bool m_preview = false;  // the pages go into the preview's metafile
    uint16_t m_code = 0;
    std::string m_detail;
    int m_pages = 0;
    // A PDF job on several cores: its workers (see workers.h), null while
    // the job draws its pages itself.
    std::unique_ptr<PageWorkers> m_workers;
    bool m_workersChecked = false;
    std::string m_partPath;  // in a worker: the part it draws, native
};

// The PDF file of the built-in printer: the title (the form name when there
// is none) in the output folder, as a UTF-8 path.
std::string PdfPath(const Stream& stream);

// The PDF files the jobs of this process have written, in their order.
void NoteWrittenFile(const std::string& nativePath);
// The index-th one, or null past the last; the text stays for the process.
const char* WrittenFile(size_t index);

}  // namespace qivps

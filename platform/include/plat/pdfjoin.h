// Joining PDF files that printer contexts of CreatePdfDC wrote (the parts of
// one print run drawn by several processes) into one PDF file.
//
// Each part's objects are copied with their numbers moved into one
// numbering, stream data byte for byte (never decoded again); only the parts'
// catalogues, page trees and document information are left out, and a
// picture that an earlier part has too (the same bytes, its length and mask
// alike) is copied once, the references of every part going to it. The objects
// without stream data (page and resource dictionaries, font descriptions)
// are packed into compressed object streams and the cross-reference table is
// a compressed stream (PDF 1.5), which makes the joined file about a quarter
// smaller than its parts. The joined file has one page tree whose pages
// follow the runs in order, and the first part's document information.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace plat::gdi {

// `pages` consecutive pages of one part, the next ones of that part.
struct PdfPageRun {
    size_t part = 0;
    size_t pages = 0;
};

// Writes the pages of the parts (native paths), in the order of the runs,
// to the file at targetNative, replacing it atomically (the old file stays
// when anything fails). The runs of a part must take each of its pages
// once, in its order. False with the last error set: ERROR_INVALID_DATA
// when a part is not such a file or the runs do not match its pages, else
// the error of the file system.
bool JoinPdfFiles(const std::vector<std::string>& partsNative, const std::vector<PdfPageRun>& runs,
                  const std::string& targetNative);

// The same join made part by part, as the parts are ready: Add copies the
// next part at once (its file may go then), Finish writes the page tree in
// the runs' order and replaces the target. False with the last error set as
// above; after a failure every later call fails too. A join dropped before
// its Finish leaves the target as it was.
class PdfJoin {
public:
    explicit PdfJoin(const std::string& targetNative);
    ~PdfJoin();
    PdfJoin(const PdfJoin&) = delete;
    PdfJoin& operator=(const PdfJoin&) = delete;
    bool Add(const std::string& partNative);
    bool Finish(const std::vector<PdfPageRun>& runs);

private:
    struct State;
    std::unique_ptr<State> m;
};

}  // namespace plat::gdi

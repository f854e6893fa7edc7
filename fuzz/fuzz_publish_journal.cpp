// Fuzz target of the publishing journal reader: any bytes are refused or give
// a journal whose text, written and read again, is the same, and whose names
// stay in the journal's own folder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "qivpublish.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    qivpublish::Journal journal;
    if (!qivpublish::ParseJournal(bytes, "FORM", journal)) return 0;
    for (const auto& e : journal.entries)
        if (!qivpublish::IsKnownExtension(e.ext) || e.backup.find('/') != std::string::npos) std::abort();
    const std::string text = qivpublish::FormatJournal(journal, "FORM");
    qivpublish::Journal again;
    if (!qivpublish::ParseJournal(text, "FORM", again) || qivpublish::FormatJournal(again, "FORM") != text)
        std::abort();
    return 0;
}

// The bundled samples: three forms built through the form item manager, one
// overlay built through the overlay manager, their print scripts and their
// CSV data. The maker program writes them all into one folder at build time
// and the tests build the same models again to compare with what was saved.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "managemeditm.h"
#include "manageovditm.h"

namespace samples {

// Names of the sample forms (file names without the suffix).
inline constexpr const char* kListForm = "LIST";
inline constexpr const char* kSummaryForm = "SUMMARY";
inline constexpr const char* kOverlayForm = "OVERLAY";
inline constexpr const char* kOverlayFile = "OVERLAY";

// Not among the bundled samples: the print-run benchmark's A4 card of 50
// text fields at 10 pt (F01 to F50, one record a page), printed from UTF-8
// data with CardScript's script.
inline constexpr const char* kCardForm = "CARD";
inline constexpr int kCardFields = 50;

// One form, built in memory and ready for SaveFile.
struct FormSample {
    std::string name;
    std::unique_ptr<CManageMedItm> (*build)();
};
const std::vector<FormSample>& Forms();

std::unique_ptr<CManageMedItm> BuildListForm();
std::unique_ptr<CManageMedItm> BuildSummaryForm();
std::unique_ptr<CManageMedItm> BuildOverlayForm();
std::unique_ptr<CManageOvdItm> BuildOverlay();
std::unique_ptr<CManageMedItm> BuildCardForm();

// A text file of the samples: its name and its bytes.
struct TextFile {
    std::string name;
    std::string bytes;
};
// The print scripts (Shift-JIS text) and the CSV data: the list's in
// Shift-JIS, the summary's and the overlay form's in UTF-8.
std::vector<TextFile> Scripts();
std::vector<TextFile> DataFiles();
// The card's script (CARD.qiv), reading the named UTF-8 CSV file.
TextFile CardScript();

// Japanese text written in UTF-8 here, as Shift-JIS for the models.
std::string Sjis(const char* utf8);

// Writes every sample into `dir` (created when missing); false with a
// line on stderr naming what failed.
bool WriteAll(const std::string& dir);

}  // namespace samples

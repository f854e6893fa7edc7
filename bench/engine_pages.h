// The pages of the print-run benchmark, shared with the test that compares
// them: the list sample (twenty lines a page from Shift-JIS CSV data) and an
// A4 card of 50 fields (one UTF-8 CSV record a page), each printed by the
// engine through qivprint and drawn by a baseline with plain QPainter on
// QPdfWriter that draws what the engine draws: the same texts, faces, sizes,
// alignment, number separators, pens and lines.
#pragma once

#include <string>

namespace enginebench {

enum class Page { kList, kCard };

// "list" or "card".
const char* PageName(Page page);

// A private installation in a new folder under /tmp: registry roots, an
// empty configuration, the trace and message logs (set in the environment)
// and the forms and scripts of both pages in <root>/samples. The folder, or
// an empty string when it could not be made.
std::string Install();

// The page's CSV data of `pages` pages in <root>/<page>_<pages>.csv, made on
// the first call; its path.
std::string DataFile(const std::string& root, Page page, int pages);

// Prints the data through qivprint (beside the running program) in a process
// of its own started in <root>/samples, into <root>/out/engine_<page>.pdf,
// on `workers` workers (0: as many as the engine takes by itself). False when
// the run failed; *peakMb the process's peak memory in MB and, when given,
// *cpuSeconds the processor time it took (user and system).
bool EngineRun(const std::string& root, Page page, const std::string& data, double* peakMb,
               double* cpuSeconds = nullptr, int workers = 0);
std::string EnginePdf(const std::string& root, Page page);

// The baseline: the same pages from the same file with QPainter alone, into
// `pdf` (written beside it and renamed over it, as the engine's file is).
void PlainRun(Page page, const std::string& data, const std::string& pdf);

// The baseline measured as the engine is: this program started again, in a
// process of its own, with the switch below; as EngineRun.
constexpr const char* kPlainRunSwitch = "--plain-run";
bool PlainProcessRun(Page page, const std::string& data, const std::string& pdf, double* peakMb,
                     double* cpuSeconds = nullptr);
// The start of such a process: runs the baseline and returns 0 when the
// arguments are the switch's, else -1.
int PlainMain(int argc, char** argv);

}  // namespace enginebench

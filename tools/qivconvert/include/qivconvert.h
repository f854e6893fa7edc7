// qivconvert: the converter the designer starts after it has saved a form.
//
//   qivconvert [-n] [-i] [-e] [-f script] definition
//
// It brings the data-definition sections of the form's print script
// ([DATA FORMAT RH] and [DATA FORMAT]) in line with the data items of the
// form definition: one entry per data item, in item order, keyed by its
// data name; existing entries keep their operators, entries the form lacks
// stay and are listed on standard output. docs/formats/print-script.md says
// what it writes. Messages go through the engine's qiverr in caller mode 1.
//
// Paths are system paths (Shift-JIS); main() converts its UTF-8 arguments.
#pragma once

#include <string>
#include <vector>

namespace qivconvert {

// Exit codes.
enum Exit {
    kExitDone = 0,
    kExitUsage = 1,       // message 101
    kExitDefinition = 2,  // the definition cannot be read
    kExitScript = 3,      // the script cannot be read or written
    kExitCheck = 4,       // the engine's parser refused the result (-e)
};

struct Options {
    bool noWrite = false;  // -n: write nothing
    bool rebuild = false;  // -i: both sections from the form alone
    bool check = false;    // -e: check the result with the engine's parser
    std::string script;    // -f; the definition's path with ".qiv" when not given
    std::string definition;
};

// kExitDone with *options filled, or kExitUsage (nothing reported yet).
int ParseOptions(int argc, const char* const* argv, Options* options);

// One data item of the form as its entry needs it.
struct DataItem {
    std::string name;   // data name (Shift-JIS)
    int length = 0;     // data length in bytes
    int repeat = 0;     // REP count of a repeating item of a card form, else 0
    bool head = false;  // an item of a summary form's report head
    bool numeric = false;
    std::string part;  // the name of the partition that holds it
};

// The partitions of a summary form in their order (the order it prints
// them in); a form of another kind has none here.
struct FormParts {
    bool summary = false;
    std::vector<std::string> names;
};

// The data items of a form in item order; 0, or the reader's negative code.
int ReadFormItems(const std::string& definition, std::vector<DataItem>* items, FormParts* parts = nullptr);

// The two sections before and after the synchronisation: their entry lines
// as the script holds them (no line ends).
struct Sections {
    std::vector<std::string> head;  // [DATA FORMAT RH]
    std::vector<std::string> body;  // [DATA FORMAT]
};

// The entries a synchronisation leaves: the form's items in item order
// (keeping the operators of existing entries), then the entries the form
// lacks; `lacking` lists those ("[DATA FORMAT] NAME").
Sections Synchronize(const std::vector<DataItem>& items, const Sections& old, bool fixed, bool rebuild,
                     std::vector<std::string>* lacking);

// One entry line of an item with an operator text (may be empty).
std::string EntryLine(const DataItem& item, bool fixed, const std::string& op);
// The operator part of an entry line: what follows the name, the length and
// the REP count.
std::string OperatorOf(const std::string& line);
// The name of an entry line (up to the first blank or tab).
std::string NameOf(const std::string& line);

// The control section that prints a summary form as designed: its
// partitions in their order, a control head or foot on the break item of
// its level (BREAK-n of the data definitions; "$EOD" when the level has
// none, where a foot prints once at the end of the data), the feet of the
// end after the others, the report foot as a foot of the end, and in the
// details a COMPUTE of every numeric foot item that sums a detail item.
std::vector<std::string> DefaultControl(const FormParts& parts, const std::vector<DataItem>& items,
                                        const Sections& entries);
// The detail item whose sum a foot item's name asks for ("SUM_X" or
// "X_SUM" with X a numeric detail item), or empty.
std::string SummedByName(const DataItem& item, const std::vector<DataItem>& items);

// A new entry of a foot item whose name asks for a sum gets that sum.
void AddNamedSums(const std::vector<DataItem>& items, const Sections& old, bool fixed, Sections* result);

// Checks a script against its definition as a print run reads them: the
// engine's script parser, MedInfo and the items' operator set-up. True when
// both pass; false after the engine's message.
bool CheckWithEngine(const std::string& script, const std::string& definition);

// The whole program on parsed arguments; `out` receives what goes to
// standard output. Returns the exit code.
int Run(const Options& options, std::string* out);

// main() on Shift-JIS arguments.
int Main(int argc, const char* const* argv, std::string* out);

}  // namespace qivconvert

// The settings a stream takes from its attribute file: the printer section's
// lines (title, device, copies, paper bin, print side, output folder, compact
// printing) and the lines the engine copied into it from the printer
// information file (form and overlay folders and suffixes, font pairs, the
// code and spool switches).
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace qivps {

struct StreamAttr {
    std::string title;
    std::string device;      // printer name; empty: the built-in PDF printer
    int copies = 1;
    std::string bin;         // CF H1 H2 H3 H4 MA NO AT, empty when not given
    std::string binName;     // the printer's bin of that name, before the code
    bool duplex = false;
    std::string outDir;      // folder of the PDF output
    std::string compact;     // NO 2E 4H 4V
    std::string medDir;   // the last form folder given
    std::vector<std::string> medDirs;  // every form folder given, in order
    std::string medSuf = "pmd";
    std::string ovlDir;
    std::vector<std::string> ovlDirs;
    std::string ovlSuf = "ovd";
    std::vector<std::pair<std::string, std::string>> mapFonts;  // face -> face
    bool eucInput = false;
    std::string spool;
    // A preview run: the page goes into a metafile instead of the device.
    std::string metaOut;     // RP MP FP; empty: no preview
    std::string metaDc;      // DSP: recorded for the display, else the printer
    std::string metaFile;    // the metafile's path
};

// Takes one "KEY value" line into attr; lines of keys the stream does not
// use are skipped. False for a value the stream cannot use (a copy count
// outside 1..999, a print side other than Y or N).
bool TakeAttrLine(const std::string& line, StreamAttr& attr);

// Reads the attribute file at path (Shift-JIS path): 0, or the stream's
// two-character code for a file that cannot be read or a bad value.
int ReadStreamAttr(const char* path, StreamAttr& attr);

}  // namespace qivps

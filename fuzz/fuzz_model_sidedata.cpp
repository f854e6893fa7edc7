// The group side-data reader of the form model. The input is a side-data
// image (as the clipboard carries it) or, when it is not one, lines that
// build the store: "<group name>:<id>,<id>,…" for the form list and
// "<group name>=<id>,…" for the overlay list. The groups are read into a
// grouping of each mode over a small form; a refused read is cancelled and
// must leave no group behind, an accepted one is written again, undone and
// redone.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "medrect.h"
#include "mnggroupitem.h"
#include "ovdline.h"
#include "psflist.h"
#include "qivpsfio.h"

namespace {

constexpr const char* kKey = "/Item/Group";

std::vector<std::string> Split(const std::string& text, char at) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == at) {
            parts.push_back(text.substr(from, i - from));
            from = i + 1;
        }
    }
    return parts;
}

void BuildFromLines(CPsfio& psf, const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const std::string& line : Split(text, '\n')) {
        size_t mark = line.find_first_of(":=");
        if (mark == std::string::npos || mark == 0) continue;
        const std::string key = std::string(kKey) + "/" + line.substr(0, mark);
        if (psf.ChgKey(key.c_str()) == 0) continue;
        CStringList ids;
        for (const std::string& id : Split(line.substr(mark + 1), ',')) ids.AddTail(CString(id.c_str()));
        psf.SetData(line[mark] == ':' ? "MedList" : "OvdList", &ids);
    }
}

// Four form items B0001…B0004, two partition lines O0001 and O0002 and two
// overlay objects OV1 and OV2.
struct Objects {
    CMedItemRect items[4];
    COvdItemLine lines[4];
    Objects() {
        for (int i = 0; i < 4; ++i) {
            items[i].SetBasicTbl(static_cast<unsigned short>(i + 1));
            CPoint at(100 * i, 50 * i);
            CSize size(40, 40);
            items[i].SetItmPos(at);
            items[i].SetItmFrame(size);
            CPoint s(0, 200 * i), e(300, 200 * i + 10);
            lines[i].SetItmStrPos(s);
            lines[i].SetItmEndPos(e);
        }
        lines[0].SetPrtlnOffset(1);
        lines[1].SetPrtlnOffset(2);
        lines[2].SetItemUID("OV1");
        lines[3].SetItemUID("OV2");
    }
};

void ReadInMode(CPsfio& psf, Objects& objects, int mode) {
    CMngGroupItem groups;
    groups.Initialize(mode);
    CPSFMedList medList;
    CPSFOvdList ovdList;
    for (CMedItem& item : objects.items) medList.Add(&item);
    for (COvdItem& line : objects.lines) ovdList.Add(&line);
    groups.RecStart();
    const int read = groups.PSFInGrp(&psf, kKey, mode == 2 ? nullptr : &medList, mode == 1 ? nullptr : &ovdList);
    if (read == 0) {
        if (groups.RecCancel() != 1) std::abort();
        for (CMedItem& item : objects.items) {
            if (groups.IsGroupElement(&item) != 0) std::abort();
        }
        for (COvdItem& line : objects.lines) {
            if (groups.IsGroupElement(&line) != 0) std::abort();
        }
        return;
    }
    if (groups.RecStop() != 1) std::abort();
    CPSFMedList outMed;
    CPSFOvdList outOvd;
    for (CMedItem& item : objects.items) outMed.Add(&item);
    for (COvdItem& line : objects.lines) outOvd.Add(&line);
    groups.SetPSFInfo(&outMed, &outOvd);
    CPsfio out;
    groups.PSFOutGrp(&out, kKey);
    if (groups.Undo() != 1 || groups.Redo() != 1) std::abort();
    groups.RecStart();
    groups.ReleaseGroupAll();
    groups.RecCancel();
    groups.ResetGroupInfo();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 16) return 0;
    CPsfio psf;
    if (psf.MemLoad(data, static_cast<DWORD>(size)) == 0) BuildFromLines(psf, data, size);
    Objects objects;
    for (int mode = 1; mode <= 3; ++mode) ReadInMode(psf, objects, mode);
    return 0;
}

// qivdocaccess FORM [--mode N] [NAME...]: prints attributes of a saved form.
// Mode 1 (the default) prints the form's common and header attributes once;
// modes 2 and 3 print item attributes for each item (3 leaves out literals,
// dates and times), mode 4 partition attributes for each partition. Without
// names every attribute of the mode's categories that applies is printed,
// one "display name<TAB>value" line each; a blank line ends each element.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "baseinfo.h"
#include "pdocac.h"
#include "plat/profile.h"
#include "plat/sjis.h"
#include "qivprogopts.h"

namespace {

const char kUsage[] =
    "usage: qivdocaccess FORM [--mode 1|2|3|4] [NAME...]\n"
    "  NAME: attribute names (UTF-8); all of the mode's when none\n"
    "Prints attributes of the saved form FORM, one \"display name<TAB>value\" line\n"
    "each; a blank line ends each element. Mode 1 (the default): the form's\n"
    "common and header attributes; 2: every item's; 3: every item's but\n"
    "literals, dates and times; 4: every partition's.\n";

int Usage() {
    std::fputs(kUsage, stderr);
    return 2;
}

// Names come out category by category and, within one, in creation order. For modes 2 and 3 the
// range also takes in the partition category, 15.
std::vector<CString> NamesOfMode(CBaseInfo& catalogue, int mode) {
    std::vector<int> categories;
    if (mode == 1)
        categories = {1, 2};
    else if (mode == 4)
        categories = {15};
    else
        for (int c = 3; c <= 15; ++c)
            categories.push_back(c);
    std::vector<CString> names;
    for (int category : categories) {
        CStringList list;
        catalogue.GetBaseList(&list, static_cast<unsigned char>(category));
        for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
            names.push_back(list.GetNext(pos));
    }
    return names;
}

// GetData decides for the current element: on 0 the attribute's line is left out, so elements can
// differ in their number of lines, down to the blank one alone.
void PrintElement(CPDocAc& access, CBaseInfo& catalogue, const std::vector<CString>& names) {
    for (const CString& name : names) {
        CString value, display;
        if (!access.GetData(name, value, &catalogue))
            continue;
        catalogue.GetBaseName(name, display);
        std::printf("%s\t%s\n", plat::sjis::ToUtf8Lossy(static_cast<const char*>(display)).c_str(),
                    plat::sjis::ToUtf8Lossy(static_cast<const char*>(value)).c_str());
    }
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (QivAnswerCommonOption(argc, argv, "qivdocaccess", kUsage)) return 0;
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0)
        return Usage();
    int mode = 1;
    std::vector<CString> names;
    for (int i = 2; i < argc; ++i) {
        // As the last argument, "--mode" has no number after it; it is then taken as a name and
        // refused below as unknown. Text that is not a number makes atoi give 0, which is outside
        // 1 to 4.
        if (std::strcmp(argv[i], "--mode") == 0 && i + 1 < argc) {
            mode = std::atoi(argv[++i]);
            if (mode < 1 || mode > 4)
                return Usage();
        } else {
            // The catalogue's keys went through the same conversion from UTF-8, so a name typed as
            // in the table matches byte for byte.
            names.emplace_back(plat::sjis::FromUtf8Lossy(argv[i]).c_str());
        }
    }
    // The application object has to exist before DocLoad, because QivPrepareFontMng gives up
    // without one.
    CWinApp app("qivdocaccess");
    CBaseInfo catalogue;
    if (!catalogue.Create()) {
        std::fprintf(stderr, "qivdocaccess: out of memory\n");
        return 1;
    }
    if (names.empty())
        names = NamesOfMode(catalogue, mode);
    // Names are checked before the form is loaded, so an unknown one ends the run without partial
    // output.
    for (const CString& name : names)
        if (!catalogue.IsBaseItem(name)) {
            std::fprintf(stderr, "qivdocaccess: unknown attribute %s\n",
                         plat::sjis::ToUtf8Lossy(static_cast<const char*>(name)).c_str());
            return 2;
        }
    CPDocAc access;
    CString path(plat::sjis::FromUtf8Lossy(argv[1]).c_str());
    int loaded = access.DocLoad(path);
    if (loaded != 1) {
        static const char* const kReasons[] = {"no font list for the process", "", "out of memory",
                                               "the form, its print script or its attribute information cannot be read"};
        // DocLoad's result is the index. The text for 1 is empty because success does not get
        // here, and a result outside 0 to 3 uses the last text.
        std::fprintf(stderr, "qivdocaccess: %s: %s\n", argv[1], kReasons[loaded >= 0 && loaded <= 3 ? loaded : 3]);
        return 1;
    }
    // A view without elements is no error: nothing is printed and the exit code is 0.
    if (access.SetHeadData(mode) == 0)
        return 0;
    if (mode == 1) {
        PrintElement(access, catalogue, names);
        return 0;
    }
    // SetNextData first makes an element current and then tells whether another follows, so the
    // print comes after the call even when it gave 0. With three elements the results are 1, 1, 0
    // and three elements are printed. Starting at 1 is right because the check above has ruled out
    // an empty view.
    int more = 1;
    while (more) {
        more = access.SetNextData();
        PrintElement(access, catalogue, names);
    }
    return 0;
}

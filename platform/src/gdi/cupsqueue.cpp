// The module libqivcupsqueue.so: the calls on libcups (see cupsqueue.h).
#include "cupsqueue.h"

#include <cups/cups.h>
#include <cups/ppd.h>
#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

namespace plat::gdi::cups {
namespace {

// Null when the option is absent. The text belongs to d, so copy it or finish with it before
// cupsFreeDests.
const char* Option(const cups_dest_t* d, const char* name) {
    return cupsGetOption(name, d->num_options, d->options);
}

// A connection of its own for the calls of one job, so that the document
// goes to the scheduler that created the job.
struct Connection {
    // Blocking, with 30000 ms allowed for connecting. The pointer is null when that fails, so test
    // it before passing it on: libcups takes a null connection for the default one.
    http_t* http =
        httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 30000, nullptr);
    ~Connection() {
        if (http != nullptr) httpClose(http);
    }
};

std::string Quoted(const std::string& queue) { return "printer \"" + queue + "\""; }

// The scheduler's own reason for the last call that failed.
std::string LastError() {
    // libcups keeps the last status per thread and later calls replace it, so this has to run
    // before any other libcups call. An empty text falls back to the general name of the status.
    const char* text = cupsLastErrorString();
    return text != nullptr && *text != '\0' ? text : ippErrorString(cupsLastError());
}

Outcome Unreachable(const std::string& queue) {
    return Outcome{Quoted(queue) + ": the print server cannot be reached (" + LastError() + ")", true};
}

// The status of a call that failed, as a printer fault or a refused document.
Outcome Failed(const std::string& queue, const char* step) {
    const ipp_status_t st = cupsLastError();
    // These statuses concern the queue, the server or access to it. The rest, such as a document
    // format that is not supported, leave the flag false and so count against the document.
    const bool printer = st == IPP_STATUS_ERROR_NOT_FOUND || st == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS ||
                         st == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE || st == IPP_STATUS_ERROR_GONE ||
                         st == IPP_STATUS_ERROR_NOT_AUTHORIZED || st == IPP_STATUS_ERROR_FORBIDDEN ||
                         st == IPP_STATUS_ERROR_INTERNAL || st == IPP_STATUS_ERROR_DEVICE;
    return Outcome{Quoted(queue) + ": " + step + " failed (" + LastError() + ")", printer};
}

// The standard paper of the size the queue gives (its names carry margin
// variants such as "_borderless").
const pwg_media_t* MediaOf(const cups_size_t& size) { return pwgMediaForSize(size.width, size.length); }

// libcups counts in hundredths of a millimetre and QueuePaper in tenths, hence the +5 and /10,
// which round to nearest: A4 at 21000 x 29700 becomes 2100 x 2970, and a width of 18415 becomes
// 1842.
void ReadPapers(cups_dest_t* d, cups_dinfo_t* info, Queue& q) {
    ipp_attribute_t* deflt = cupsFindDestDefault(CUPS_HTTP_DEFAULT, d, info, CUPS_MEDIA);
    const pwg_media_t* def = deflt != nullptr ? pwgMediaForPWG(ippGetString(deflt, 0, nullptr)) : nullptr;
    const int n = cupsGetDestMediaCount(CUPS_HTTP_DEFAULT, d, info, 0);
    for (int i = 0; i < n && q.papers.size() < 64; ++i) {
        cups_size_t size{};
        if (!cupsGetDestMediaByIndex(CUPS_HTTP_DEFAULT, d, info, i, 0, &size) || size.width <= 0 ||
            size.length <= 0)
            continue;
        const pwg_media_t* pwg = MediaOf(size);
        QueuePaper p;
        // The PPD name ("A4") is shared by the margin variants of one size, which is what lets the
        // duplicate test below fold them together. A size without one keeps the queue's own media
        // name.
        p.name = pwg != nullptr && pwg->ppd != nullptr ? pwg->ppd : size.media;
        p.width = ((pwg != nullptr ? pwg->width : size.width) + 5) / 10;
        p.height = ((pwg != nullptr ? pwg->length : size.length) + 5) / 10;
        if (std::any_of(q.papers.begin(), q.papers.end(),
                        [&](const QueuePaper& o) { return o.name == p.name; }))
            continue;  // the same paper with other margins
        // The default paper goes to the front, so a caller can take the first entry as the default
        // if the queue names one. The others keep the order libcups gives.
        if (def != nullptr && pwg != nullptr && std::strcmp(def->pwg, pwg->pwg) == 0)
            q.papers.insert(q.papers.begin(), p);
        else
            q.papers.push_back(p);
    }
}

// The media-source keyword the scheduler gives an input slot of a queue's
// driver (PPD): a few names of their own, else the name in lower case with
// dashes where words and numbers meet ("Tray1" tray-1, "ManualFeed"
// manual-feed).
std::string SlotKeyword(const std::string& choice, const std::string& text) {
    // Both tests ignore case; this one looks at the beginning, the next at the whole word.
    auto starts = [](const std::string& s, const char* with) {
        return strncasecmp(s.c_str(), with, std::strlen(with)) == 0;
    };
    auto is = [](const std::string& s, const char* word) { return strcasecmp(s.c_str(), word) == 0; };
    // The fixed names come before the general rule, which would turn "Cassette" into "cassette"
    // and miss the scheduler's "main". The visible text counts in this test alone; the later ones
    // go by the choice name.
    if (starts(choice, "Auto") || starts(text, "Auto") || is(choice, "Default") || is(text, "Default"))
        return "auto";
    if (is(choice, "Cassette")) return "main";
    if (is(choice, "PhotoTray")) return "photo";
    if (is(choice, "CDTray")) return "disc";
    if (starts(choice, "Multipurpose") || is(choice, "MP") || is(choice, "MPTray")) return "by-pass-tray";
    if (is(choice, "LargeCapacity")) return "large-capacity";
    if (starts(choice, "Lower")) return "bottom";
    if (starts(choice, "Middle")) return "middle";
    if (starts(choice, "Upper")) return "top";
    if (starts(choice, "Side")) return "side";
    if (is(choice, "Roll")) return "main-roll";
    std::string out;
    for (size_t i = 0; i < choice.size(); ++i) {
        // Unsigned because the ctype calls are undefined for negative char values. The last
        // character sees 0 as its successor, which is neither upper case nor a digit, so no dash
        // follows it.
        const unsigned char c = static_cast<unsigned char>(choice[i]),
                            next = i + 1 < choice.size() ? choice[i + 1] : 0;
        if (std::isalnum(c))
            out += static_cast<char>(std::tolower(c));
        else if ((c == '-' || c == '_') && !out.empty() && out.back() != '-')
            out += '-';
        // Looks one character ahead. "Tray12" gives tray-12, as no dash goes between two digits;
        // "Tray_2" gives tray-2, its dash coming from the underscore; "LCT" stays one word, lct.
        if (std::isalnum(c) &&
            ((!std::isupper(c) && std::isupper(next)) || (!std::isdigit(c) && std::isdigit(next))))
            out += '-';
    }
    while (!out.empty() && out.back() == '-') out.pop_back();
    return out;
}

// The names of the queue's input slots by their keywords, from its driver
// (PPD) as the scheduler serves it; none for a queue without one.
std::map<std::string, std::string> SlotNames(const cups_dest_t* d) {
    std::map<std::string, std::string> out;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    // libcups reads the driver files of queues through these calls only.
    char path[1024] = "";
    time_t modified = 0;  // any copy is older: the scheduler's is fetched
    // Given an empty path, cupsGetPPD3 writes a temporary file and puts its name there, so
    // removing that file falls to this function.
    if (cupsGetPPD3(CUPS_HTTP_DEFAULT, d->name, &modified, path, sizeof path) != HTTP_STATUS_OK) return out;
    ppd_file_t* ppd = ppdOpenFile(path);
    // ppdOpenFile has read the whole file into memory by now, so it can go at once, even if
    // parsing failed.
    unlink(path);
    ppd_option_t* inputSlots = ppd != nullptr ? ppdFindOption(ppd, "InputSlot") : nullptr;
    for (int i = 0; inputSlots != nullptr && i < inputSlots->num_choices; ++i) {
        const ppd_choice_t& c = inputSlots->choices[i];
        // emplace keeps the first slot when two give the same keyword. The strings are copies and
        // outlive ppdClose; a slot without a text goes by its choice name.
        out.emplace(SlotKeyword(c.choice, c.text), *c.text != '\0' ? c.text : c.choice);
    }
    if (ppd != nullptr) ppdClose(ppd);
#pragma GCC diagnostic pop
    return out;
}

// A keyword as a name: "tray-2" "Tray 2".
std::string Readable(std::string keyword) {
    // Every dash becomes a space but just the first letter is raised: "by-pass-tray" gives "By
    // pass tray".
    for (char& c : keyword)
        if (c == '-') c = ' ';
    if (!keyword.empty())
        keyword[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(keyword[0])));
    return keyword;
}

// Leaves q.sources empty when the queue reports no media sources. The keywords come from the
// scheduler; the driver supplies names for them, so a slot it has but the scheduler does not
// report is left out.
void ReadSources(cups_dest_t* d, cups_dinfo_t* info, Queue& q) {
    ipp_attribute_t* supported = cupsFindDestSupported(CUPS_HTTP_DEFAULT, d, info, CUPS_MEDIA_SOURCE);
    if (supported == nullptr) return;
    ipp_attribute_t* deflt = cupsFindDestDefault(CUPS_HTTP_DEFAULT, d, info, CUPS_MEDIA_SOURCE);
    const char* def = deflt != nullptr ? ippGetString(deflt, 0, nullptr) : nullptr;
    // Fetched once before the loop, since it may mean a transfer from the scheduler and a parse of
    // the driver file.
    const std::map<std::string, std::string> names = SlotNames(d);
    for (int i = 0; i < ippGetCount(supported) && q.sources.size() < 64; ++i) {
        const char* keyword = ippGetString(supported, i, nullptr);
        if (keyword == nullptr) continue;
        // The driver's name, else the print system's own, else the keyword.
        auto named = names.find(keyword);
        // A local name equal to the keyword means there is no translation. For "tray-2", a driver
        // slot Tray2 with the text "Lower tray" gives "Lower tray"; with neither name it becomes
        // "Tray 2".
        const char* local = cupsLocalizeDestValue(CUPS_HTTP_DEFAULT, d, info, CUPS_MEDIA_SOURCE, keyword);
        QueueSource s{keyword, named != names.end()                                   ? named->second
                               : local != nullptr && std::strcmp(local, keyword) != 0 ? std::string(local)
                                                                                      : Readable(keyword)};
        // As with papers, the default source is put first.
        if (def != nullptr && std::strcmp(def, keyword) == 0)
            q.sources.insert(q.sources.begin(), s);
        else
            q.sources.push_back(s);
    }
}

bool Supports(cups_dest_t* d, cups_dinfo_t* info, const char* option, const char* value) {
    return cupsCheckDestSupported(CUPS_HTTP_DEFAULT, d, info, option, value) != 0;
}

// Works in two stages: name, model, address and default flag come from the options already held in
// d, the rest from the destination info that libcups has to obtain.
Queue QueueOf(cups_dest_t* d) {
    Queue q;
    q.name = d->name;
    if (const char* v = Option(d, "printer-make-and-model")) q.makeModel = v;
    if (const char* v = Option(d, "device-uri"))
        q.uri = v;
    else if (const char* u = Option(d, "printer-uri-supported"))
        q.uri = u;
    q.isDefault = d->is_default != 0;
    std::unique_ptr<cups_dinfo_t, void (*)(cups_dinfo_t*)> info(cupsCopyDestInfo(CUPS_HTTP_DEFAULT, d),
                                                                cupsFreeDestInfo);
    // A printer whose details cannot be had is still listed, with colour, duplex, resolution,
    // papers and sources left at the defaults of Queue.
    if (!info) return q;
    q.color = Supports(d, info.get(), CUPS_PRINT_COLOR_MODE, CUPS_PRINT_COLOR_MODE_COLOR);
    q.duplex = Supports(d, info.get(), CUPS_SIDES, CUPS_SIDES_TWO_SIDED_PORTRAIT);
    if (ipp_attribute_t* res = cupsFindDestDefault(CUPS_HTTP_DEFAULT, d, info.get(), "printer-resolution")) {
        ipp_res_t units{};
        int y = 0;
        const int x = ippGetResolution(res, 0, &y, &units);
        // Dots per centimetre become dots per inch by 2.54 in whole numbers: 118 gives 299, the
        // fraction being cut. The result is held within 72 to 2400, and without a positive value
        // dpi keeps its default.
        if (x > 0) q.dpi = std::clamp(units == IPP_RES_PER_CM ? x * 254 / 100 : x, 72, 2400);
    }
    ReadPapers(d, info.get(), q);
    ReadSources(d, info.get(), q);
    return q;
}

}  // namespace

std::vector<Queue> ListQueuesNow() {
    std::vector<Queue> out;
    cups_dest_t* dests = nullptr;
    const int n = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    // An instance is a saved set of options for a queue that is listed anyway; taking it too would
    // show the same printer twice.
    for (int i = 0; i < n; ++i)
        if (dests[i].instance == nullptr) out.push_back(QueueOf(&dests[i]));
    // Safe after the loop because QueueOf copies the texts it takes from the destination.
    cupsFreeDests(n, dests);
    return out;
}

// A default Outcome means the queue can be used. Every other one returned here carries the printer
// flag.
Outcome CheckQueueNow(const std::string& queue) {
    Connection c;
    if (c.http == nullptr) return Unreachable(queue);
    cups_dest_t* d = cupsGetNamedDest(c.http, queue.c_str(), nullptr);
    if (d == nullptr) {
        // A null destination can mean a missing queue or a server that went away; the last status
        // tells them apart and has to be read before another libcups call.
        if (cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE) return Unreachable(queue);
        return Outcome{Quoted(queue) + ": the print server has no such printer", true};
    }
    const char* state = Option(d, "printer-state");
    const char* accepting = Option(d, "printer-is-accepting-jobs");
    Outcome out;
    // The option holds the state as a decimal text. Idle and processing pass, and so does a queue
    // that reports no state; a stopped printer is named before one that refuses jobs.
    if (state != nullptr && std::atoi(state) == IPP_PSTATE_STOPPED)
        out = Outcome{Quoted(queue) + ": the printer is stopped", true};
    else if (accepting != nullptr && std::strcmp(accepting, "false") == 0)
        out = Outcome{Quoted(queue) + ": the printer does not accept jobs", true};
    // state and accepting point into d, so it is freed after their last use.
    cupsFreeDests(1, d);
    return out;
}

// The order matters: the file is opened before the job exists, so an unreadable document leaves
// nothing on the scheduler; then come creating the job, starting the document, sending the data
// and finishing it, all on one connection.
Outcome SubmitPdfNow(const std::string& queue, const std::string& pdfPath, const std::string& title,
                     const JobOptions& options) {
    std::unique_ptr<FILE, int (*)(FILE*)> in(std::fopen(pdfPath.c_str(), "rb"), std::fclose);
    if (!in) return Outcome{Quoted(queue) + ": the document cannot be read back", false};
    Connection c;
    if (c.http == nullptr) return Unreachable(queue);
    int count = 0;
    cups_option_t* opts = nullptr;
    // cupsAddOption may move the array and returns the new count, so both are carried from call to
    // call. A name given twice keeps its last value.
    for (const auto& [name, value] : options)
        count = cupsAddOption(name.c_str(), value.c_str(), count, &opts);
    const int job = cupsCreateJob(c.http, queue.c_str(), title.c_str(), count, opts);
    cupsFreeOptions(count, opts);
    // Job number 0 means none was created, so there is nothing to cancel on this way out.
    if (job == 0) return Failed(queue, "creating the job");
    Outcome out;
    // The final 1 marks this as the job's last document, so the scheduler need not wait for more.
    // The data may be sent only after the CONTINUE answer.
    if (cupsStartDocument(c.http, queue.c_str(), job, title.c_str(), CUPS_FORMAT_PDF, 1) !=
        HTTP_STATUS_CONTINUE) {
        out = Failed(queue, "sending the document");
    } else {
        char buf[65536];
        size_t n = 0;
        bool sent = true;
        // A file of 100000 bytes goes out as 65536 and 34464. A count of 0 ends the loop both at
        // the end of the file and on a read error, which ferror then tells apart.
        while (sent && (n = std::fread(buf, 1, sizeof buf, in.get())) > 0)
            sent = cupsWriteRequestData(c.http, buf, n) == HTTP_STATUS_CONTINUE;
        const bool read = std::ferror(in.get()) == 0;
        // The request is ended either way; its status says whether the
        // scheduler took the document.
        const ipp_status_t st = cupsFinishDocument(c.http, queue.c_str());
        // A read error is tested first, because the scheduler may well accept the shortened
        // document and report success. Statuses up to OK_CONFLICTING are successes, including
        // those where some options were ignored or in conflict.
        if (!read)
            out = Outcome{Quoted(queue) + ": the document cannot be read back", false};
        else if (!sent || st > IPP_STATUS_OK_CONFLICTING)
            out = Failed(queue, "sending the document");
    }
    // Nothing of a failed job stays queued.
    if (!out) cupsCancelJob2(c.http, queue.c_str(), job, 1);
    // The outcome was built before the cancel, whose own result is dropped, so the caller sees the
    // failure that came first.
    return out;
}

// Takes tenths of a millimetre, as in QueuePaper, and multiplies by 10 for libcups: 2100 x 2970
// gives iso_a4_210x297mm.
std::string MediaNameNow(int width, int height) {
    const pwg_media_t* pwg = pwgMediaForSize(width * 10, height * 10);
    if (pwg != nullptr && pwg->pwg != nullptr) return pwg->pwg;
    char name[128];
    // No standard paper fits, so the name is made from the size itself; the null units leave the
    // choice between inches and millimetres to libcups.
    pwgFormatSizeName(name, sizeof name, "custom", nullptr, width * 10, height * 10, nullptr);
    return name;
}

}  // namespace plat::gdi::cups

// C linkage keeps the name unmangled and default visibility exports it, as cupsmodule.cpp finds it
// through dlsym by this exact text. A change of name has to be made in both places.
extern "C" __attribute__((visibility("default"))) const plat::gdi::cups::Functions*
qiv_cups_queue_functions() {
    using namespace plat::gdi::cups;
    // Filled by position, so the order here has to follow the members of Functions. Being static,
    // the table stays valid for the caller, which keeps the pointer.
    static const Functions functions{ListQueuesNow, CheckQueueNow, SubmitPdfNow, MediaNameNow};
    return &functions;
}

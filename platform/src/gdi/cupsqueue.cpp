#include "cupsqueue.h"

#include "cupsstrings.h"

#include <cups/cups.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

namespace plat::gdi::cups {
namespace {

const char* Option(const cups_dest_t* d, const char* name) {
    return cupsGetOption(name, d->num_options, d->options);
}

// A connection of its own for the calls of one job, so that the document
// goes to the scheduler that created the job.
struct Connection {
    http_t* http =
        httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 30000, nullptr);
    ~Connection() {
        if (http != nullptr) httpClose(http);
    }
};

std::string Quoted(const std::string& queue) { return "printer \"" + queue + "\""; }

// The scheduler's own reason for the last call that failed.
std::string LastError() {
    const char* text = cupsLastErrorString();
    return text != nullptr && *text != '\0' ? text : ippErrorString(cupsLastError());
}

Outcome Unreachable(const std::string& queue) {
    return Outcome{Quoted(queue) + ": the print server cannot be reached (" + LastError() + ")", true};
}

// The status of a call that failed, as a printer fault or a refused document.
Outcome Failed(const std::string& queue, const char* step) {
    const ipp_status_t st = cupsLastError();
    const bool printer = st == IPP_STATUS_ERROR_NOT_FOUND || st == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS ||
                         st == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE || st == IPP_STATUS_ERROR_GONE ||
                         st == IPP_STATUS_ERROR_NOT_AUTHORIZED || st == IPP_STATUS_ERROR_FORBIDDEN ||
                         st == IPP_STATUS_ERROR_INTERNAL || st == IPP_STATUS_ERROR_DEVICE;
    return Outcome{Quoted(queue) + ": " + step + " failed (" + LastError() + ")", printer};
}

// The standard paper of the size the queue gives (its names carry margin
// variants such as "_borderless").
const pwg_media_t* MediaOf(const cups_size_t& size) { return pwgMediaForSize(size.width, size.length); }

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
        p.name = pwg != nullptr && pwg->ppd != nullptr ? pwg->ppd : size.media;
        p.width = ((pwg != nullptr ? pwg->width : size.width) + 5) / 10;
        p.height = ((pwg != nullptr ? pwg->length : size.length) + 5) / 10;
        if (std::any_of(q.papers.begin(), q.papers.end(),
                        [&](const QueuePaper& o) { return o.name == p.name; }))
            continue;  // the same paper with other margins
        if (def != nullptr && pwg != nullptr && std::strcmp(def->pwg, pwg->pwg) == 0)
            q.papers.insert(q.papers.begin(), p);
        else
            q.papers.push_back(p);
    }
}

// The names the queue gives the values of its options ("media-source.tray-1"
// = "Tray 1"), from the strings file the scheduler serves for it. It is
// fetched over the connection of the other requests: its URI names the
// scheduler's network port, which a client on the local socket may not
// reach.
std::map<std::string, std::string> QueueStrings(const cups_dest_t* d) {
    const char* printerUri = Option(d, "printer-uri-supported");
    if (printerUri == nullptr) return {};
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printerUri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-strings-uri");
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    ipp_attribute_t* attr = ippFindAttribute(response, "printer-strings-uri", IPP_TAG_URI);
    char scheme[32], user[256], host[256], resource[1024];
    int port = 0;
    const bool found =
        attr != nullptr && httpSeparateURI(HTTP_URI_CODING_ALL, ippGetString(attr, 0, nullptr), scheme,
                                           sizeof scheme, user, sizeof user, host, sizeof host, &port,
                                           resource, sizeof resource) >= HTTP_URI_STATUS_OK;
    ippDelete(response);
    std::unique_ptr<FILE, int (*)(FILE*)> file(found ? std::tmpfile() : nullptr, std::fclose);
    if (!file || cupsGetFd(CUPS_HTTP_DEFAULT, resource, fileno(file.get())) != HTTP_STATUS_OK) return {};
    std::rewind(file.get());
    std::string text;
    char buf[16384];
    size_t n = 0;
    while (text.size() < (4u << 20) && (n = std::fread(buf, 1, sizeof buf, file.get())) > 0)
        text.append(buf, n);
    return ParseQueueStrings(text);
}

void ReadSources(cups_dest_t* d, cups_dinfo_t* info, Queue& q) {
    ipp_attribute_t* supported = cupsFindDestSupported(CUPS_HTTP_DEFAULT, d, info, CUPS_MEDIA_SOURCE);
    if (supported == nullptr) return;
    ipp_attribute_t* deflt = cupsFindDestDefault(CUPS_HTTP_DEFAULT, d, info, CUPS_MEDIA_SOURCE);
    const char* def = deflt != nullptr ? ippGetString(deflt, 0, nullptr) : nullptr;
    const std::map<std::string, std::string> names = QueueStrings(d);
    for (int i = 0; i < ippGetCount(supported) && q.sources.size() < 64; ++i) {
        const char* keyword = ippGetString(supported, i, nullptr);
        if (keyword == nullptr) continue;
        auto named = names.find(std::string(CUPS_MEDIA_SOURCE) + "." + keyword);
        const char* name = named != names.end() ? named->second.c_str()
                                                : cupsLocalizeDestValue(CUPS_HTTP_DEFAULT, d, info,
                                                                        CUPS_MEDIA_SOURCE, keyword);
        QueueSource s{keyword, name != nullptr && *name != '\0' ? name : keyword};
        if (def != nullptr && std::strcmp(def, keyword) == 0)
            q.sources.insert(q.sources.begin(), s);
        else
            q.sources.push_back(s);
    }
}

bool Supports(cups_dest_t* d, cups_dinfo_t* info, const char* option, const char* value) {
    return cupsCheckDestSupported(CUPS_HTTP_DEFAULT, d, info, option, value) != 0;
}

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
    if (!info) return q;
    q.color = Supports(d, info.get(), CUPS_PRINT_COLOR_MODE, CUPS_PRINT_COLOR_MODE_COLOR);
    q.duplex = Supports(d, info.get(), CUPS_SIDES, CUPS_SIDES_TWO_SIDED_PORTRAIT);
    if (ipp_attribute_t* res = cupsFindDestDefault(CUPS_HTTP_DEFAULT, d, info.get(), "printer-resolution")) {
        ipp_res_t units{};
        int y = 0;
        const int x = ippGetResolution(res, 0, &y, &units);
        if (x > 0) q.dpi = std::clamp(units == IPP_RES_PER_CM ? x * 254 / 100 : x, 72, 2400);
    }
    ReadPapers(d, info.get(), q);
    ReadSources(d, info.get(), q);
    return q;
}

}  // namespace

std::vector<Queue> ListQueues() {
    std::vector<Queue> out;
    cups_dest_t* dests = nullptr;
    const int n = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    for (int i = 0; i < n; ++i)
        if (dests[i].instance == nullptr) out.push_back(QueueOf(&dests[i]));
    cupsFreeDests(n, dests);
    return out;
}

Outcome CheckQueue(const std::string& queue) {
    Connection c;
    if (c.http == nullptr) return Unreachable(queue);
    cups_dest_t* d = cupsGetNamedDest(c.http, queue.c_str(), nullptr);
    if (d == nullptr) {
        if (cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE) return Unreachable(queue);
        return Outcome{Quoted(queue) + ": the print server has no such printer", true};
    }
    const char* state = Option(d, "printer-state");
    const char* accepting = Option(d, "printer-is-accepting-jobs");
    Outcome out;
    if (state != nullptr && std::atoi(state) == IPP_PSTATE_STOPPED)
        out = Outcome{Quoted(queue) + ": the printer is stopped", true};
    else if (accepting != nullptr && std::strcmp(accepting, "false") == 0)
        out = Outcome{Quoted(queue) + ": the printer does not accept jobs", true};
    cupsFreeDests(1, d);
    return out;
}

Outcome SubmitPdf(const std::string& queue, const std::string& pdfPath, const std::string& title,
                  const JobOptions& options) {
    std::unique_ptr<FILE, int (*)(FILE*)> in(std::fopen(pdfPath.c_str(), "rb"), std::fclose);
    if (!in) return Outcome{Quoted(queue) + ": the document cannot be read back", false};
    Connection c;
    if (c.http == nullptr) return Unreachable(queue);
    int count = 0;
    cups_option_t* opts = nullptr;
    for (const auto& [name, value] : options)
        count = cupsAddOption(name.c_str(), value.c_str(), count, &opts);
    const int job = cupsCreateJob(c.http, queue.c_str(), title.c_str(), count, opts);
    cupsFreeOptions(count, opts);
    if (job == 0) return Failed(queue, "creating the job");
    Outcome out;
    if (cupsStartDocument(c.http, queue.c_str(), job, title.c_str(), CUPS_FORMAT_PDF, 1) !=
        HTTP_STATUS_CONTINUE) {
        out = Failed(queue, "sending the document");
    } else {
        char buf[65536];
        size_t n = 0;
        bool sent = true;
        while (sent && (n = std::fread(buf, 1, sizeof buf, in.get())) > 0)
            sent = cupsWriteRequestData(c.http, buf, n) == HTTP_STATUS_CONTINUE;
        const bool read = std::ferror(in.get()) == 0;
        // The request is ended either way; its status says whether the
        // scheduler took the document.
        const ipp_status_t st = cupsFinishDocument(c.http, queue.c_str());
        if (!read)
            out = Outcome{Quoted(queue) + ": the document cannot be read back", false};
        else if (!sent || st > IPP_STATUS_OK_CONFLICTING)
            out = Failed(queue, "sending the document");
    }
    // Nothing of a failed job stays queued.
    if (!out) cupsCancelJob2(c.http, queue.c_str(), job, 1);
    return out;
}

std::string MediaName(int width, int height) {
    const pwg_media_t* pwg = pwgMediaForSize(width * 10, height * 10);
    if (pwg != nullptr && pwg->pwg != nullptr) return pwg->pwg;
    char name[128];
    pwgFormatSizeName(name, sizeof name, "custom", nullptr, width * 10, height * 10, nullptr);
    return name;
}

}  // namespace plat::gdi::cups

// The entry points of the recognition library.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>

#include "detect.h"
#include "ovdwriter.h"
#include "page.h"
#include "qivocr.h"
#include "recogscreen.h"
#include "textrecog.h"

namespace {

// The state of the one conversion the library holds: begun by
// SEL_ocr_init, filled by SEL_ocr_table, ended by SEL_ocr_end.
struct Session {
    std::mutex mutex;
    bool begun = false;
    bool tabled = false;
    qivocr::Detection found;
};

// An object of the library, not of the heap: the library is loaded and
// unloaded with each conversion, and its state goes with it.
Session& session() {
    static Session s;
    return s;
}

// The lines and boxes of the conversion's table step, for the screen.
qivocr::Detection FoundSoFar() {
    Session& s = session();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.tabled ? s.found : qivocr::Detection();
}

int Resolution(const tagOCRIMAGE& image) { return image.resolution == 0 ? 400 : image.resolution; }

// Pixels of the picture to 1/720 inch, rounded.
int ToLp(int pixels, int resolution) {
    return static_cast<int>((static_cast<int64_t>(pixels) * 720 + resolution / 2) / resolution);
}

uint16_t Clamp16(size_t n) { return static_cast<uint16_t>(std::min<size_t>(n, 0xFFFF)); }

bool ListUsable(const tagOCRLIST& list, uint16_t wanted) {
    return list.count >= wanted && (wanted == 0 || list.entries != nullptr);
}

qivocr::OvlObject LineObject(const qivocr::Line& l, int res) {
    qivocr::OvlObject o;
    o.kind = qivocr::kOvlLine;
    o.width = std::max(1, ToLp(l.thickness, res));
    if (l.vertical) {
        o.x0 = o.x1 = ToLp(l.x0 + l.x1 + 1, res) / 2;
        o.y0 = ToLp(l.y0, res), o.y1 = ToLp(l.y1 + 1, res);
    } else {
        o.y0 = o.y1 = ToLp(l.y0 + l.y1 + 1, res) / 2;
        o.x0 = ToLp(l.x0, res), o.x1 = ToLp(l.x1 + 1, res);
    }
    return o;
}

qivocr::OvlObject BoxObject(const qivocr::Box& b, int res, unsigned short shade, unsigned short radius) {
    qivocr::OvlObject o;
    o.kind = qivocr::kOvlRect;
    o.x0 = ToLp(b.x0, res), o.y0 = ToLp(b.y0, res), o.x1 = ToLp(b.x1, res), o.y1 = ToLp(b.y1, res);
    o.width = std::max(1, ToLp(b.thickness, res));
    o.shade = shade;
    o.radius = radius == 0 ? ToLp(b.radius, res) : radius == 1 ? 0 : radius;
    return o;
}

// How far a line's ink reaches above and below its baseline, in ems of the
// face the texts are written in: full-width characters from 0.83 above to
// 0.08 below; Latin capitals, digits and tall letters 0.77 above, small
// letters 0.53; letters with a descender 0.10 below.
struct InkReach {
    double above, below;
};

InkReach ReachOf(const std::string& sjis) {
    bool wide = false, tall = false, descends = false;
    for (size_t i = 0; i < sjis.size(); ++i) {
        const auto c = static_cast<unsigned char>(sjis[i]);
        if ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) {
            wide = true;
            ++i;
        } else if (c >= 0x80) {
            tall = true;  // half-width kana stand as high as capitals
        } else if (std::strchr("gjpqy,;()[]{}|_", c) != nullptr && c != 0) {
            descends = true;
            if (c != 'g' && c != 'p' && c != 'q' && c != 'y' && c != ',' && c != ';') tall = true;
        } else if (std::isupper(c) || std::isdigit(c) || std::strchr("bdfhiklt/\\'\"!?#$%&@", c) != nullptr) {
            tall = true;
        }
    }
    if (wide) return {0.83, descends ? 0.10 : 0.08};
    return {tall ? 0.77 : 0.53, descends ? 0.10 : 0.0};
}

// A recognised line as an overlay text of the size its ink shows: the
// character height is the em whose ink is as high as the line's box, and
// the text's baseline lies where the line's does.
qivocr::OvlObject TextObject(const qivocr::TextLine& t, int res) {
    qivocr::OvlObject o;
    o.kind = qivocr::kOvlText;
    o.x0 = ToLp(t.x0, res), o.y0 = ToLp(t.y0, res), o.x1 = ToLp(t.x1 + 1, res), o.y1 = ToLp(t.y1 + 1, res);
    const InkReach reach = ReachOf(t.text);
    const double inkHeight = o.y1 - o.y0;
    const double em = inkHeight / (reach.above + reach.below);
    o.fontSize = std::clamp(static_cast<int>(em + 0.5), 40, 2880);
    const int baseline = o.y1 - static_cast<int>(reach.below * o.fontSize + 0.5);
    o.y0 = baseline - o.fontSize;
    o.text = t.text;
    return o;
}

int Convert(const tagOCRIMAGE* image, const tagOCRCOUNT* count, const tagOCRRESULT* result, const char* path,
            unsigned short shade, unsigned short radius, const qivocr::TextResult* texts) {
    if (image == nullptr || count == nullptr || result == nullptr || path == nullptr) return QIVOCR_BADIMAGE;
    if (!qivocr::ImageUsable(*image)) return QIVOCR_BADIMAGE;
    if (!ListUsable(result->lines, count->lines) || !ListUsable(result->boxes, count->boxes))
        return QIVOCR_BADIMAGE;
    const int res = Resolution(*image);
    std::vector<qivocr::OvlObject> objects;
    const auto* lines = static_cast<const unsigned char*>(result->lines.entries);
    for (uint16_t i = 0; i < count->lines; ++i)
        objects.push_back(LineObject(qivocr::DecodeLine(lines + size_t{i} * QIVOCR_LINE_SIZE), res));
    const auto* boxes = static_cast<const unsigned char*>(result->boxes.entries);
    for (uint16_t i = 0; i < count->boxes; ++i)
        objects.push_back(
            BoxObject(qivocr::DecodeBox(boxes + size_t{i} * QIVOCR_BOX_SIZE), res, shade, radius));
    if (texts != nullptr)
        for (const qivocr::TextLine& t : texts->lines) objects.push_back(TextObject(t, res));
    return qivocr::OvdWriteObjects(path, objects) ? QIVOCR_OK : QIVOCR_WRITEFAIL;
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) int SEL_ocr_init(void) {
    Session& s = session();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.begun = true;
    s.tabled = false;
    s.found = qivocr::Detection();
    return QIVOCR_OK;
}

__attribute__((visibility("default"))) int SEL_ocr_end(void) {
    Session& s = session();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.begun = s.tabled = false;
    s.found = qivocr::Detection();
    return QIVOCR_OK;
}

__attribute__((visibility("default"))) int SEL_ocr_table(tagOCRIMAGE image, tagOCRCOUNT* count) {
    Session& s = session();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.begun) return QIVOCR_ORDER;
    if (count == nullptr || !qivocr::ImageUsable(image)) return QIVOCR_BADIMAGE;
    // Found on the straightened page, and placed there.
    const qivocr::Page page = qivocr::PreparePage(image);
    if (!qivocr::Detect(page.image, s.found)) return QIVOCR_BADIMAGE;
    std::memset(count, 0, sizeof *count);
    count->lines = Clamp16(s.found.lines.size());
    count->boxes = Clamp16(s.found.boxes.size());
    count->tables = Clamp16(s.found.tables.size());
    s.tabled = true;
    return count->lines == 0 && count->boxes == 0 ? QIVOCR_NOTABLE : QIVOCR_OK;
}

__attribute__((visibility("default"))) int SEL_ocr_result(tagOCRRESULT* result) {
    Session& s = session();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.tabled) return QIVOCR_ORDER;
    if (result == nullptr) return QIVOCR_BADIMAGE;
    const qivocr::Detection& d = s.found;
    if (!ListUsable(result->lines, Clamp16(d.lines.size())) ||
        !ListUsable(result->boxes, Clamp16(d.boxes.size())) ||
        !ListUsable(result->tables, Clamp16(d.tables.size())))
        return QIVOCR_BADIMAGE;
    auto* lines = static_cast<unsigned char*>(result->lines.entries);
    for (size_t i = 0; i < Clamp16(d.lines.size()); ++i)
        qivocr::EncodeLine(d.lines[i], lines + i * QIVOCR_LINE_SIZE);
    auto* boxes = static_cast<unsigned char*>(result->boxes.entries);
    for (size_t i = 0; i < Clamp16(d.boxes.size()); ++i)
        qivocr::EncodeBox(d.boxes[i], boxes + i * QIVOCR_BOX_SIZE);
    auto* tables = static_cast<unsigned char*>(result->tables.entries);
    for (size_t i = 0; i < Clamp16(d.tables.size()); ++i)
        qivocr::EncodeTable(d.tables[i], tables + i * QIVOCR_TABLE_SIZE);
    return QIVOCR_OK;
}

__attribute__((visibility("default"))) int SEL_ocr_textrst(tagOCRIMAGE image, QIVOCRTEXT* text,
                                                           int showScreen) {
    if (text == nullptr) return QIVOCR_BADIMAGE;
    *text = nullptr;
    if (!qivocr::ImageUsable(image)) return QIVOCR_BADIMAGE;
    auto* result = new (std::nothrow) qivocr::TextResult;
    if (result == nullptr) return QIVOCR_NOMEMORY;
    int rc;
    // The straightened page, on which the texts are read and the lines and
    // boxes were found: the screen shows them on it.
    qivocr::Page page;
    {
        std::unique_ptr<qivocr::ProgressBox> box;
        std::atomic<bool> never{false};
        if (showScreen) box = std::make_unique<qivocr::ProgressBox>();
        page = qivocr::PreparePage(image);
        rc = qivocr::RecogniseText(page.image, box ? box->Cancelled() : never, *result);
    }
    if (rc == QIVOCR_NOENGINE) {
        // Lines and boxes are still converted; only the text is missing.
        std::fprintf(stderr, "qivocr: text recognition is not available; no text is converted\n");
        rc = QIVOCR_NOTEXT;
    }
    if (rc == QIVOCR_OK || rc == QIVOCR_NOTEXT) {
        // The recognition screen: what was found, before it is taken.
        if (showScreen && qivocr::AskRecognitionScreen(page.image, FoundSoFar(), *result) == QIVOCR_CANCELLED)
            rc = QIVOCR_CANCELLED;
    }
    if (rc != QIVOCR_OK && rc != QIVOCR_NOTEXT) {
        delete result;
        return rc;
    }
    *text = result;
    return rc;
}

__attribute__((visibility("default"))) int SEL_ocr_textend(QIVOCRTEXT text) {
    delete static_cast<qivocr::TextResult*>(text);
    return QIVOCR_OK;
}

__attribute__((visibility("default"))) int SEL_cvt_qov5(const tagOCRIMAGE* image, const tagOCRCOUNT* count,
                                                        const tagOCRRESULT* result, const char* path,
                                                        unsigned short shade, unsigned short radius) {
    return Convert(image, count, result, path, shade, radius, nullptr);
}

__attribute__((visibility("default"))) int SEL_cvt_qov5ex(const tagOCRIMAGE* image, const tagOCRCOUNT* count,
                                                          const tagOCRRESULT* result, const char* path,
                                                          unsigned short shade, unsigned short radius,
                                                          QIVOCRTEXT text, unsigned char reserved) {
    (void)reserved;
    return Convert(image, count, result, path, shade, radius, static_cast<const qivocr::TextResult*>(text));
}

}  // extern "C"

// Text recognition over the engine, and the progress box.
#include "textrecog.h"

#include <QApplication>
#include <QMetaObject>
#include <QPointer>
#include <QProgressDialog>
#include <QThread>
#include <algorithm>
#include <memory>

#include "plat/sjis.h"
#include "textregions.h"

#ifdef QIVOCR_HAVE_TESSERACT
#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>
#include <tesseract/resultiterator.h>
#endif

namespace qivocr {

namespace {

// One region of text as 8-bit grey (255 paper, 0 ink) with a margin of
// paper around it, from the picture's text ink only: no ruled line that
// passes near the text reaches the engine.
struct Crop {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<unsigned char> grey;
};

Crop CropOf(const tagOCRIMAGE& image, const std::vector<uint8_t>& ink, const TextRegion& r, int margin) {
    Crop c;
    c.left = r.x0 - margin, c.top = r.y0 - margin;
    c.width = r.x1 - r.x0 + 1 + 2 * margin, c.height = r.y1 - r.y0 + 1 + 2 * margin;
    c.grey.assign(static_cast<size_t>(c.width) * static_cast<size_t>(c.height), 255);
    for (int y = std::max(0, r.y0); y <= std::min(r.y1, image.height - 1); ++y)
        for (int x = std::max(0, r.x0); x <= std::min(r.x1, image.width - 1); ++x) {
            const uint8_t byte = ink[static_cast<size_t>(y) * image.bytesPerRow + static_cast<size_t>(x >> 3)];
            if (((byte >> (7 - (x & 7))) & 1) != 0)
                c.grey[static_cast<size_t>(y - c.top) * static_cast<size_t>(c.width) + static_cast<size_t>(x - c.left)] = 0;
        }
    return c;
}

#ifdef QIVOCR_HAVE_TESSERACT
constexpr const char* kLanguages = "jpn+eng";

bool CancelCheck(void* cancel, int) { return static_cast<const std::atomic<bool>*>(cancel)->load(); }

// A line's text less its line end, and less the blanks the engine puts
// between two Japanese characters (it spaces every character of a Japanese
// line apart); blanks between Latin words stay.
std::string Trimmed(const char* text) {
    std::string s = text ? text : "";
    while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == ' ' && !out.empty() && (static_cast<unsigned char>(out.back()) & 0x80) != 0 && i + 1 < s.size() &&
            (static_cast<unsigned char>(s[i + 1]) & 0x80) != 0)
            continue;
        out += s[i];
    }
    return out;
}
#endif

}  // namespace

bool TextEngineAvailable() {
#ifdef QIVOCR_HAVE_TESSERACT
    tesseract::TessBaseAPI api;
    bool ok = api.Init(nullptr, kLanguages) == 0;
    api.End();
    return ok;
#else
    return false;
#endif
}

#ifdef QIVOCR_HAVE_TESSERACT
namespace {

// The lines of text of one region, in the picture's pixels.
void RecogniseRegion(tesseract::TessBaseAPI& api, const Crop& c, int resolution, tesseract::ETEXT_DESC& monitor,
                     TextResult& out) {
    api.SetImage(c.grey.data(), c.width, c.height, 1, c.width);
    api.SetSourceResolution(resolution);
    if (api.Recognize(&monitor) != 0) return;
    std::unique_ptr<tesseract::ResultIterator> it(api.GetIterator());
    if (!it) return;
    do {
        int l, t, r, b;
        if (!it->BoundingBox(tesseract::RIL_TEXTLINE, &l, &t, &r, &b)) continue;
        std::unique_ptr<char[]> text(it->GetUTF8Text(tesseract::RIL_TEXTLINE));
        std::string utf8 = Trimmed(text.get());
        if (utf8.empty()) continue;
        out.lines.push_back({c.left + l, c.top + t, c.left + r - 1, c.top + b - 1, plat::sjis::FromUtf8Lossy(utf8)});
    } while (it->Next(tesseract::RIL_TEXTLINE));
}

}  // namespace
#endif

int RecogniseText(const tagOCRIMAGE& image, const std::atomic<bool>& cancel, TextResult& out) {
    out.lines.clear();
#ifdef QIVOCR_HAVE_TESSERACT
    tesseract::TessBaseAPI api;
    if (api.Init(nullptr, kLanguages) != 0) return QIVOCR_NOENGINE;
    const int resolution = image.resolution == 0 ? 400 : image.resolution;
    const TextLayout layout = FindTextLayout(image);
    // Each region is a block of one or more lines of text.
    tesseract::ETEXT_DESC monitor;
    monitor.cancel = &CancelCheck;
    monitor.cancel_this = const_cast<std::atomic<bool>*>(&cancel);
    for (const TextRegion& r : layout.regions) {
        if (cancel.load()) break;
        const Crop crop = CropOf(image, layout.textInk, r, std::max(4, resolution / 10));
        const size_t before = out.lines.size();
        api.SetPageSegMode(tesseract::PSM_SINGLE_BLOCK);
        RecogniseRegion(api, crop, resolution, monitor, out);
        // A short word alone is sometimes no block to the engine, nor a
        // line that its layout analysis finds; taken as a raw line, it is read.
        for (tesseract::PageSegMode mode : {tesseract::PSM_SINGLE_LINE, tesseract::PSM_RAW_LINE}) {
            if (out.lines.size() != before || cancel.load()) break;
            api.SetPageSegMode(mode);
            RecogniseRegion(api, crop, resolution, monitor, out);
        }
    }
    api.End();
    if (cancel.load()) {
        out.lines.clear();
        return QIVOCR_CANCELLED;
    }
    return out.lines.empty() ? QIVOCR_NOTEXT : QIVOCR_OK;
#else
    (void)image;
    (void)cancel;
    (void)&CropOf;
    return QIVOCR_NOENGINE;
#endif
}

// What the box and the recognition share: the dialog lives on the
// application's thread only; the flag is read by the recognition.
struct ProgressBox::State {
    std::atomic<bool> cancelled{false};
    QPointer<QProgressDialog> box;
};

namespace {

// Runs f on the application's thread: at once when called there, else
// queued to it.
template <class F>
void OnUiThread(F f) {
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) return;
    if (QThread::currentThread() == app->thread())
        f();
    else
        QMetaObject::invokeMethod(app, f, Qt::QueuedConnection);
}

}  // namespace

ProgressBox::ProgressBox() : m_state(std::make_shared<State>()) {
    std::shared_ptr<State> state = m_state;
    OnUiThread([state] {
        if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return;
        auto* box = new QProgressDialog(QString::fromUtf8("文字を認識しています..."),
                                        QString::fromUtf8("キャンセル"), 0, 0);
        box->setWindowTitle(QString::fromUtf8("OCR 認識"));
        box->setObjectName(QStringLiteral("qivocrProgress"));
        box->setMinimumDuration(0);
        QObject::connect(box, &QProgressDialog::canceled, [state] { state->cancelled = true; });
        box->show();
        state->box = box;
    });
}

ProgressBox::~ProgressBox() {
    std::shared_ptr<State> state = m_state;
    OnUiThread([state] { delete state->box.data(); });
}

const std::atomic<bool>& ProgressBox::Cancelled() const { return m_state->cancelled; }

}  // namespace qivocr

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

#ifdef QIVOCR_HAVE_TESSERACT
#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>
#include <tesseract/resultiterator.h>
#endif

namespace qivocr {

namespace {

// The picture as 8-bit grey (255 paper, 0 ink) with every run of ink of at
// least 0.2 inch, across or down, turned to paper: those are ruled lines.
std::vector<unsigned char> GreyWithoutLines(const tagOCRIMAGE& image) {
    const int w = image.width, h = image.height;
    const int minLength = std::max(8, (image.resolution == 0 ? 400 : image.resolution) / 5);
    std::vector<unsigned char> ink(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t byte = image.bits[static_cast<size_t>(y) * image.bytesPerRow + static_cast<size_t>(x >> 3)];
            ink[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] = (byte >> (7 - (x & 7))) & 1;
        }
    std::vector<unsigned char> grey(ink.size());
    for (size_t i = 0; i < ink.size(); ++i) grey[i] = ink[i] ? 0 : 255;
    auto at = [&](int x, int y) { return static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x); };
    for (int y = 0; y < h; ++y)
        for (int x = 0, start = -1; x <= w; ++x) {
            bool on = x < w && ink[at(x, y)];
            if (on && start < 0) start = x;
            if (!on && start >= 0) {
                if (x - start >= minLength)
                    for (int i = start; i < x; ++i) grey[at(i, y)] = 255;
                start = -1;
            }
        }
    for (int x = 0; x < w; ++x)
        for (int y = 0, start = -1; y <= h; ++y) {
            bool on = y < h && ink[at(x, y)];
            if (on && start < 0) start = y;
            if (!on && start >= 0) {
                if (y - start >= minLength)
                    for (int i = start; i < y; ++i) grey[at(x, i)] = 255;
                start = -1;
            }
        }
    return grey;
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

int RecogniseText(const tagOCRIMAGE& image, const std::atomic<bool>& cancel, TextResult& out) {
    out.lines.clear();
#ifdef QIVOCR_HAVE_TESSERACT
    tesseract::TessBaseAPI api;
    if (api.Init(nullptr, kLanguages) != 0) return QIVOCR_NOENGINE;
    std::vector<unsigned char> grey = GreyWithoutLines(image);
    // Text on a form stands scattered in its cells and beside its rules: as
    // much text as can be found, in no particular order.
    api.SetPageSegMode(tesseract::PSM_SPARSE_TEXT);
    api.SetImage(grey.data(), image.width, image.height, 1, image.width);
    api.SetSourceResolution(image.resolution == 0 ? 400 : image.resolution);
    tesseract::ETEXT_DESC monitor;
    monitor.cancel = &CancelCheck;
    monitor.cancel_this = const_cast<std::atomic<bool>*>(&cancel);
    int rc = api.Recognize(&monitor);
    if (cancel.load()) return QIVOCR_CANCELLED;
    if (rc != 0) return QIVOCR_NOTEXT;
    std::unique_ptr<tesseract::ResultIterator> it(api.GetIterator());
    if (it) {
        do {
            int l, t, r, b;
            if (!it->BoundingBox(tesseract::RIL_TEXTLINE, &l, &t, &r, &b)) continue;
            std::unique_ptr<char[]> text(it->GetUTF8Text(tesseract::RIL_TEXTLINE));
            std::string utf8 = Trimmed(text.get());
            if (utf8.empty()) continue;
            out.lines.push_back({l, t, r - 1, b - 1, plat::sjis::FromUtf8Lossy(utf8)});
        } while (it->Next(tesseract::RIL_TEXTLINE));
    }
    api.End();
    return out.lines.empty() ? QIVOCR_NOTEXT : QIVOCR_OK;
#else
    (void)image;
    (void)cancel;
    (void)&GreyWithoutLines;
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

// The recognition screen.
#include "recogscreen.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMetaObject>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>

#include "plat/msgseam.h"
#include "plat/sjis.h"
#include "plat/wnd.h"

namespace qivocr {

namespace {

// The largest picture the screen shows, in screen pixels.
constexpr int kFitWidth = 900, kFitHeight = 640;

// Format_Mono takes the leftmost pixel from the highest bit, so the record's rows go in unchanged;
// the result is 32-bit because the coloured marks need more than the two colours of the table.
QImage Picture(const tagOCRIMAGE& image) {
    QImage mono(image.width, image.height, QImage::Format_Mono);
    mono.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});  // a set bit is ink
    // QImage pads its rows to whole 32-bit words, while the record has its own row length, so only
    // the shorter of the two is copied. At 100 pixels wide QImage holds 16 bytes a row; of a
    // 13-byte record row 13 are copied, of a 20-byte one 16.
    const size_t bytes = std::min<size_t>(image.bytesPerRow, static_cast<size_t>(mono.bytesPerLine()));
    for (int y = 0; y < image.height; ++y)
        std::memcpy(mono.scanLine(y), image.bits + static_cast<size_t>(y) * image.bytesPerRow, bytes);
    return mono.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

namespace {

// Labels may touch edge to edge: intersects() asks for at least one shared pixel.
bool Free(const QRect& label, const std::vector<QRect>& placed) {
    for (const QRect& p : placed)
        if (p.intersects(label)) return false;
    return true;
}

// The first free place for a label of 'size' on the row at y: at the box's
// left, else just right or left of a label already on that row.
bool FreeOnRow(const QRect& box, const QSize& size, int y, const QSize& picture,
               const std::vector<QRect>& placed, QRect& at) {
    // std::clamp needs a range that is not reversed, so 'size' must already be no wider than the
    // picture; PlaceLabels cuts it before calling.
    auto clampX = [&](int x) { return std::clamp(x, 0, picture.width() - size.width()); };
    std::vector<int> xs = {clampX(box.left())};
    for (const QRect& p : placed)
        xs.push_back(clampX(p.right() + 2)), xs.push_back(clampX(p.left() - size.width() - 1));
    // Nearest to the box's left edge first, with ties kept in the order pushed. With the box at x
    // 30, a label over 20..59 and a new one 20 wide, the candidates are 30, 61 and -1, which is
    // clamped to 0. They are tried as 30, 0, 61: 30 overlaps, and 0..19 is free.
    std::stable_sort(xs.begin(), xs.end(),
                     [&](int a, int b) { return std::abs(a - box.left()) < std::abs(b - box.left()); });
    for (int x : xs) {
        const QRect label(QPoint(x, y), size);
        if (Free(label, placed)) {
            at = label;
            return true;
        }
    }
    return false;
}

}  // namespace

// Greedy and in order: a label once placed is not moved for a later one, so earlier boxes get the
// better places. Entry i of the result belongs to boxes[i].
std::vector<QRect> PlaceLabels(const std::vector<QRect>& boxes, const std::vector<QSize>& sizes,
                               const QSize& picture) {
    std::vector<QRect> placed;
    for (size_t i = 0; i < boxes.size() && i < sizes.size(); ++i) {
        const QRect& box = boxes[i];
        // Cutting the label to the picture keeps the upper bound of each clamp below from falling
        // under zero.
        const QSize size(std::min(sizes[i].width(), picture.width()),
                         std::min(sizes[i].height(), picture.height()));
        const int top = 0, bottom = picture.height() - size.height();
        // Rows above the box, then below it, then farther and farther away.
        const int above = box.top() - size.height() - 1, below = box.bottom() + 2;
        std::vector<int> rows;
        // Each step moves one label height farther out, so heights must be at least 1 for the loop
        // to end. For a box on rows 100..119 and a label 14 high the rows tried are 85, 121, 71,
        // 135 and so on. Near the picture's edge clamping repeats a row, which costs only another
        // try.
        for (int step = 0; step * size.height() <= picture.height(); ++step) {
            rows.push_back(std::clamp(above - step * size.height(), top, bottom));
            rows.push_back(std::clamp(below + step * size.height(), top, bottom));
        }
        QRect at(
            QPoint(std::clamp(box.left(), 0, picture.width() - size.width()), std::clamp(above, top, bottom)),
            size);  // where no place is free: over the others
        // FreeOnRow writes 'at' only when it succeeds, so the fallback above survives if every row
        // fails.
        for (int y : rows)
            if (FreeOnRow(box, size, y, picture, placed, at)) break;
        placed.push_back(at);
    }
    return placed;
}

QImage MarkedPicture(const tagOCRIMAGE& image, const Detection& found, const TextResult& texts) {
    if (!ImageUsable(image)) return QImage();
    // The tighter side decides and nothing is enlarged: 1800 by 2560 gives min(1, 0.5, 0.25), a
    // picture of 450 by 640.
    const double scale = std::min(
        {1.0, static_cast<double>(kFitWidth) / image.width, static_cast<double>(kFitHeight) / image.height});
    // A very narrow picture could round down to no width at all, and a QImage of size zero is null
    // and cannot be painted on; hence at least 1 either way.
    QImage picture = Picture(image).scaled(std::max(1, static_cast<int>(image.width * scale)),
                                           std::max(1, static_cast<int>(image.height * scale)),
                                           Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter p(&picture);
    auto at = [scale](int v) { return static_cast<int>(v * scale); };
    // Both corners are inclusive, in the record's pixels, and are scaled to the shown picture.
    auto rect = [&](int x0, int y0, int x1, int y1) {
        return QRect(QPoint(at(x0), at(y0)), QPoint(at(x1), at(y1)));
    };
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 90, 255), 2));
    for (const Line& l : found.lines) p.drawLine(at(l.x0), at(l.y0), at(l.x1), at(l.y1));
    p.setPen(QPen(QColor(0, 170, 0), 2));
    for (const Box& b : found.boxes) p.drawRect(rect(b.x0, b.y0, b.x1, b.y1));
    QFont font(QStringLiteral("IPAGothic"));
    font.setPixelSize(12);
    p.setFont(font);
    // The boxes first, then the labels over them, each where it covers no
    // other label and stays inside the picture.
    std::vector<QRect> boxes;
    std::vector<QSize> sizes;
    std::vector<QString> reads;
    const QFontMetrics metrics(font);
    p.setPen(QPen(QColor(220, 0, 0), 1));
    for (const TextLine& t : texts.lines) {
        boxes.push_back(rect(t.x0, t.y0, t.x1, t.y1));
        p.drawRect(boxes.back());
        reads.push_back(QString::fromStdString(plat::sjis::ToUtf8Lossy(t.text)));
        // Measured in the font the label is drawn with, plus 2 pixels of room on each side.
        sizes.emplace_back(metrics.horizontalAdvance(reads.back()) + 4, 14);
    }
    const std::vector<QRect> labels = PlaceLabels(boxes, sizes, picture.size());
    // 'boxes', 'sizes' and 'reads' grow together, so one index serves the label and its text.
    for (size_t i = 0; i < labels.size(); ++i) {
        p.fillRect(labels[i], QColor(255, 255, 255, 200));
        p.drawText(labels[i].adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, reads[i]);
    }
    // The painter must let go of the image before it is handed to the caller.
    p.end();
    return picture;
}

namespace {

// The one-time answer passed from the screen to the asker. It is held by shared_ptr on both sides,
// so it outlives whichever finishes first; 'result' counts only once 'done' is set, and the mutex
// guards both.
struct Answer {
    std::mutex mutex;
    std::condition_variable given;
    bool done = false;
    int result = QIVOCR_OK;

    void Give(int r) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            // The first answer stands; later ones are ignored.
            if (done) return;
            done = true;
            result = r;
        }
        // Notified after the lock is released, so the woken thread need not wait for it again.
        given.notify_all();
    }
    bool Done() {
        std::lock_guard<std::mutex> lock(mutex);
        return done;
    }
};

// The screen as a test's script sees it: OK and Cancel.
class ScriptedScreen : public plat::msgseam::ModalDialog {
public:
    UINT TemplateId() const override { return QIVOCR_IDD_SCREEN; }
    bool HasControl(int id) const override { return id == IDOK || id == IDCANCEL; }
    std::string GetText(int) const override { return std::string(); }
    bool SetText(int, std::string_view) override { return false; }
    int GetCheck(int) const override { return 0; }
    bool SetCheck(int, int) override { return false; }
    int GetSelection(int) const override { return -1; }
    bool SetSelection(int, int) override { return false; }
    bool IsEnabled(int id) const override { return HasControl(id); }
    // Only the first press of a known button counts; after that the screen has ended and further
    // presses are refused.
    bool PressButton(int id) override {
        if (!HasControl(id) || m_ended) return false;
        m_ended = true;
        m_result = id;
        return true;
    }
    bool IsEnded() const override { return m_ended; }
    int Result() const override { return m_ended ? m_result : IDCANCEL; }

private:
    bool m_ended = false;
    int m_result = IDCANCEL;
};

// Whether a person sees the screen: a display, and dialogs shown.
bool PersonAtDisplay() {
    // A QDialog needs a full QApplication, not just a core one, and on the offscreen platform
    // nobody could press a button.
    return plat::msgseam::DialogsShown() &&
           qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr &&
           QGuiApplication::platformName() != QLatin1String("offscreen");
}

// Made and shown on the application's thread; answers when it closes. A
// test's script answers in place of the user; with neither a script nor a
// person, what was found is not taken, as an unanswered dialog is cancelled.
void Show(const std::shared_ptr<Answer>& answer, const QImage& picture) {
    ScriptedScreen scripted;
    // The script is tried before the display is looked at, so a scripted run needs no display.
    if (plat::msgseam::RunDialogScript(scripted)) {
        answer->Give(scripted.Result() == IDOK ? QIVOCR_OK : QIVOCR_CANCELLED);
        return;
    }
    if (!PersonAtDisplay()) {
        answer->Give(QIVOCR_CANCELLED);
        return;
    }
    auto* box = new QDialog;
    box->setObjectName(QStringLiteral("qivocrScreen"));
    box->setWindowTitle(QString::fromUtf8("OCR認識"));
    // The dialog has no parent to delete it, so it deletes itself on closing, and its child
    // widgets go with it.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(new QLabel(
        QString::fromUtf8("認識した罫線(青)、枠(緑)と文字(赤)です。これをオーバーレイに変換しますか？"),
        box));
    auto* view = new QLabel(box);
    view->setObjectName(QStringLiteral("qivocrScreenPicture"));
    view->setPixmap(QPixmap::fromImage(picture));
    auto* scroll = new QScrollArea(box);
    scroll->setWidget(view);
    scroll->setMinimumSize(std::min(picture.width() + 4, kFitWidth + 4),
                           std::min(picture.height() + 4, kFitHeight + 4));
    layout->addWidget(scroll);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, box);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QString::fromUtf8("ｷｬﾝｾﾙ"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, box, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, box, &QDialog::reject);
    layout->addWidget(buttons);
    // finished() comes for OK, for Cancel and for closing the window, so the asker gets an answer
    // each way. The lambda's copy of the pointer keeps the answer alive while the dialog is open.
    QObject::connect(box, &QDialog::finished, [answer](int r) {
        answer->Give(r == QDialog::Accepted ? QIVOCR_OK : QIVOCR_CANCELLED);
    });
    // open() returns at once; the waiting is done in AskRecognitionScreen.
    box->open();
}

}  // namespace

int AskRecognitionScreen(const tagOCRIMAGE& image, const Detection& found, const TextResult& texts) {
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr || !ImageUsable(image)) return QIVOCR_OK;
    auto answer = std::make_shared<Answer>();
    // Drawn before the hand-over, so the application's thread gets a picture of its own and never
    // touches the caller's image, detection or texts.
    const QImage picture = MarkedPicture(image, found, texts);
    // On the application's own thread a blocking wait would stop the dialog from getting its
    // events, so events are processed until the answer is there.
    if (QThread::currentThread() == app->thread()) {
        Show(answer, picture);
        while (!answer->Done()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    } else {
        // The queued call runs only when the application's thread processes events; until then the
        // caller stays blocked.
        QMetaObject::invokeMethod(
            app, [answer, picture] { Show(answer, picture); }, Qt::QueuedConnection);
        std::unique_lock<std::mutex> lock(answer->mutex);
        // The predicate covers an answer given before the wait began as well as spurious wake-ups.
        answer->given.wait(lock, [&] { return answer->done; });
    }
    // The waiting branch's lock ended with its block, so taking the mutex again here cannot
    // deadlock.
    std::lock_guard<std::mutex> lock(answer->mutex);
    return answer->result;
}

}  // namespace qivocr

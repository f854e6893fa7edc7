#include "engine_pages.h"

#include <QFont>
#include <QGuiApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "grid.h"
#include "plat/sjis.h"
#include "samplemaker.h"

extern char** environ;

namespace enginebench {

namespace {

constexpr int kDpi = 600;
constexpr double kScale = kDpi / 720.0;  // device pixels per internal unit (1/720 inch)
constexpr int kListLines = 20;

std::string Folder(const std::string& root, const std::string& name) { return root + "/" + name; }

// --- data ------------------------------------------------------------------------------------------

// The list's data: one record a line, as the sample's own data has them.
std::string ListData(int pages) {
    static const char* const names[] = {"りんご", "みかん", "ぶどう", "もも", "なし"};
    std::ostringstream s;
    for (int i = 1; i <= pages * kListLines; ++i) {
        const int qty = i * 3 % 17 + 1;
        s << "A" << 10000 + i % 90000 << "," << names[i % 5] << "（" << i % 1000 << "号）," << qty << ","
          << qty * 120 + i % 1000 << "," << (i % 10 == 0 ? "*" : "") << "\n";
    }
    return samples::Sjis(s.str().c_str());
}

// The card's field i of page p, as the data holds it: every fifth a Japanese
// name, address or item name, then a code, a date, a phone number and an
// amount (digits only: the form adds the separators).
std::string CardValue(int p, int i) {
    static const char* const names[] = {"山田太郎", "佐藤花子", "鈴木一郎", "高橋美咲"};
    static const char* const addresses[] = {"東京都千代田区丸の内1-1-1", "大阪府大阪市北区梅田2-4-9",
                                            "愛知県名古屋市中区栄3-15-33"};
    static const char* const goods[] = {"特選りんご詰合せ", "静岡県産緑茶", "北海道産じゃがいも"};
    const int n = p * samples::kCardFields + i;
    char b[32];
    switch (i % 5) {
    case 0: {
        const int which = i / 5 % 3;
        if (which == 0) return names[n % 4];
        return which == 1 ? addresses[n % 3] : goods[n % 3];
    }
    case 1: std::snprintf(b, sizeof b, "C%07d", n % 10000000); break;
    case 2: std::snprintf(b, sizeof b, "20%02d/%02d/%02d", 20 + p % 10, 1 + n % 12, 1 + n % 28); break;
    case 3: std::snprintf(b, sizeof b, "0%d-%04d-%04d", 3 + n % 6, n % 10000, (n * 7) % 10000); break;
    default: std::snprintf(b, sizeof b, "%d", 1000000 + (n * 7919) % 9000000); break;
    }
    return b;
}

std::string CardData(int pages) {
    std::ostringstream s;
    for (int p = 0; p < pages; ++p) {
        for (int i = 0; i < samples::kCardFields; ++i) s << (i > 0 ? "," : "") << CardValue(p, i);
        s << "\n";
    }
    return s.str();
}

// --- the baselines -----------------------------------------------------------------------------------

std::vector<std::string> Split(const std::string& line, char sep) {
    std::vector<std::string> out;
    std::string part;
    std::istringstream in(line);
    while (std::getline(in, part, sep)) out.push_back(part);
    if (!line.empty() && line.back() == sep) out.emplace_back();
    return out;
}

// Digits with a comma every three, as the forms' amounts print.
QString Separated(const std::string& digits) {
    QString out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += QChar(',');
        out += QChar(digits[static_cast<size_t>(i)]);
    }
    return out;
}

// A painter on an A4 writer at the engine's resolution, with the engine's
// unhinted face at its exact size: a font takes whole pixels, so a size
// between them (10 pt is 83.33 pixels at 600 dpi) is the nearest whole size
// scaled by the painter for all texts of that size.
class Sheet {
public:
    // size in 1/10 point
    Sheet(const std::string& path, const char* face, int size)
        : m_writer(QString::fromStdString(path)), m_face(face) {
        m_writer.setResolution(kDpi);
        m_writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        m_painter.begin(&m_writer);
        Size(size);
    }
    QPainter& p() { return m_painter; }
    void NewPage() { m_writer.newPage(); }
    // The size of the texts that follow, in 1/10 point.
    void Size(int size) {
        const double pixels = size * kScale;
        QFont font(m_face);
        font.setPixelSize(static_cast<int>(std::lround(pixels)));
        font.setHintingPreference(QFont::PreferNoHinting);
        m_painter.setFont(font);
        m_fontScale = pixels / font.pixelSize();
        m_descent = QFontMetricsF(font, &m_writer).descent() * m_fontScale;
        if (m_texts) Texts();
    }
    // Lines first, then the texts of a page.
    void Lines() {
        m_texts = false;
        m_painter.resetTransform();
    }
    void Texts() {
        m_texts = true;
        m_painter.setPen(Qt::black);
        m_painter.setTransform(QTransform::fromScale(m_fontScale, m_fontScale));
    }
    // A text whose cell's bottom is at `bottom` (internal units), starting at
    // x or, right-aligned, ending there.
    void Text(int x, int bottom, const QString& text, bool right = false) {
        const double base = bottom * kScale - m_descent;
        double at = x * kScale;
        if (right) at -= m_painter.fontMetrics().horizontalAdvance(text) * m_fontScale;
        m_painter.drawText(QPointF(at / m_fontScale, base / m_fontScale), text);
    }
    // A text centred between left and right, as a centred item draws it.
    void TextCentred(int left, int right, int bottom, const QString& text) {
        const double base = bottom * kScale - m_descent;
        const double advance = m_painter.fontMetrics().horizontalAdvance(text) * m_fontScale;
        const double at = (left + right) / 2.0 * kScale - advance / 2;
        m_painter.drawText(QPointF(at / m_fontScale, base / m_fontScale), text);
    }
    // A rule of the forms' line items: width in internal units.
    void Pen(int width) { m_painter.setPen(QPen(Qt::black, width * kScale, Qt::SolidLine, Qt::RoundCap)); }
    void Line(int x1, int y1, int x2, int y2) {
        m_painter.drawLine(QPointF(x1 * kScale, y1 * kScale), QPointF(x2 * kScale, y2 * kScale));
    }

private:
    QPdfWriter m_writer;
    QPainter m_painter;
    QString m_face;
    double m_fontScale = 1, m_descent = 0;
    bool m_texts = false;
};

// The list: the sample's positions, a 24 pt title with "page x of y", then
// 12 pt IPAMincho, quantities and amounts right-aligned in their frames.
void PlainList(const std::string& data, const std::string& path) {
    std::vector<std::string> lines;
    {
        std::ifstream in(data, std::ios::binary);
        std::string line;
        while (std::getline(in, line)) lines.push_back(line);
    }
    const int pages = std::max<int>(1, (static_cast<int>(lines.size()) + kListLines - 1) / kListLines);
    Sheet sheet(path, "IPAMincho", 120);
    constexpr int kTop = 900, kPitch = 150;
    const int left[] = {400, 1000, 3000, 3700, 5150}, right[] = {900, 2900, 3600, 5000, 5300};
    const char* const captions[] = {"コード", "商品名", "数量", "金額"};
    auto head = [&](int page) {
        sheet.Lines();
        sheet.Pen(4);
        sheet.Line(400, 850, 5500, 850);
        sheet.Texts();
        sheet.Size(240);
        sheet.Text(400, 590, QString::fromUtf8("商品一覧表"));
        sheet.Size(120);
        sheet.Text(4800, 540, QString::number(page), true);
        sheet.Text(4850, 540, QString::fromUtf8("／"));
        sheet.TextCentred(5000, 5450, 540, QString::number(pages));
        for (int i = 0; i < 4; ++i) sheet.Text(left[i], 820, QString::fromUtf8(captions[i]));
    };
    int row = 0, page = 1;
    head(page);
    for (const std::string& line : lines) {
        if (row == kListLines) {
            sheet.NewPage();
            head(++page);
            row = 0;
        }
        const std::vector<std::string> f = Split(plat::sjis::ToUtf8Lossy(line), ',');
        const int bottom = kTop + row * kPitch + 140;
        for (size_t i = 0; i < f.size() && i < 5; ++i) {
            if (f[i].empty()) continue;
            const bool number = i == 2 || i == 3;
            const QString text = number ? Separated(f[i]) : QString::fromStdString(f[i]);
            sheet.Text(number ? right[i] : left[i], bottom, text, number);
        }
        ++row;
    }
}

// The card: the form's frame and rules, then 25 rows of two fields in 10 pt
// IPAGothic, the amounts right-aligned.
void PlainCard(const std::string& data, const std::string& path) {
    Sheet sheet(path, "IPAGothic", 100);
    std::ifstream in(data, std::ios::binary);
    std::string line;
    bool first = true;
    while (std::getline(in, line)) {
        if (!first) sheet.NewPage();
        first = false;
        sheet.Lines();
        sheet.Pen(6);
        sheet.p().setBrush(Qt::NoBrush);
        sheet.p().drawRect(QRectF(400 * kScale, 500 * kScale, 5153 * kScale, 7700 * kScale));
        for (int i = 1; i <= 20; ++i) sheet.Line(400, 620 + i * 300, 5553, 620 + i * 300);
        sheet.Texts();
        const std::vector<std::string> f = Split(line, ',');
        for (size_t i = 0; i < f.size() && i < static_cast<size_t>(samples::kCardFields); ++i) {
            const int x = 600 + static_cast<int>(i % 2) * 2650,
                      bottom = 700 + static_cast<int>(i / 2) * 300 + 100;
            if (i % 5 == 4)
                sheet.Text(x + 2250, bottom, Separated(f[i]), true);
            else
                sheet.Text(x, bottom, QString::fromStdString(f[i]));
        }
    }
}

// The high-water mark of a process's memory in MB (VmHWM), 0 when gone.
double OwnHighWater(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

// The peak memory of the process or of the largest of its children (a
// print run's workers), in MB: what one process of the run needs.
double HighWater(pid_t pid) {
    double peak = OwnHighWater(pid);
    std::ifstream children("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
    for (pid_t child; children >> child;) peak = std::max(peak, OwnHighWater(child));
    return peak;
}

}  // namespace

const char* PageName(Page page) { return page == Page::kList ? "list" : "card"; }

std::string Install() {
    char pattern[] = "/tmp/qiv-bench-XXXXXX";
    const char* tmp = mkdtemp(pattern);
    if (tmp == nullptr) return {};
    const std::string root = tmp;
    std::filesystem::create_directories(Folder(root, "install"));
    std::filesystem::create_directories(Folder(root, "out"));
    std::ofstream(Folder(root, "install/config.qiv"));
    std::ofstream(Folder(root, "machine.reg"))
        << "QIVREG 1\n[Software\\Tarvex\\QIV2000]\n\"InstallPath\"=sz:\"" << Folder(root, "install")
        << "/\"\n";
    setenv("QIV_MACHINE_REGISTRY", Folder(root, "machine.reg").c_str(), 1);
    setenv("QIV_USER_REGISTRY", Folder(root, "user.reg").c_str(), 1);
    setenv("QIV_TRACE_FILE", Folder(root, "trace.log").c_str(), 1);
    setenv("QIV_EVENT_LOG", Folder(root, "events.log").c_str(), 1);
    setenv("QIV_MESSAGE_MODE", "log", 1);
    setenv("QIV_MESSAGE_LOG", Folder(root, "messages.log").c_str(), 1);
    const std::string dir = Folder(root, "samples");
    if (!samples::WriteAll(dir)) return {};
    CGrid grid;
    CString saved;
    const std::string card = dir + "/" + samples::kCardForm + ".pmd";
    if (samples::BuildCardForm()->SaveFile(card.c_str(), grid, 0, saved, 1) != 1) return {};
    const samples::TextFile script = samples::CardScript();
    std::ofstream(dir + "/" + script.name, std::ios::binary) << script.bytes;
    return root;
}

std::string DataFile(const std::string& root, Page page, int pages) {
    const std::string path = Folder(root, std::string(PageName(page)) + "_" + std::to_string(pages) + ".csv");
    if (!std::filesystem::exists(path))
        std::ofstream(path, std::ios::binary) << (page == Page::kList ? ListData(pages) : CardData(pages));
    return path;
}

std::string EnginePdf(const std::string& root, Page page) {
    return Folder(root, std::string("out/engine_") + PageName(page) + ".pdf");
}

namespace {

// Runs a program with the given words in a process of its own started in
// dir, with the environment of this one and `extra` ("NAME=value") over it.
// False when it did not end with 0; *peakMb its peak memory in MB and, when
// given, *cpuSeconds the processor time it took (user and system).
bool RunProcess(const std::string& program, std::vector<std::string> words, const std::string& dir,
                const std::vector<std::string>& extra, double* peakMb, double* cpuSeconds) {
    std::vector<char*> args{const_cast<char*>(program.c_str())};
    for (std::string& w : words) args.push_back(w.data());
    args.push_back(nullptr);
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        const bool replaced = std::any_of(extra.begin(), extra.end(), [&](const std::string& x) {
            return entry.compare(0, x.find('=') + 1, x, 0, x.find('=') + 1) == 0;
        });
        if (!replaced) env.push_back(entry);
    }
    env.insert(env.end(), extra.begin(), extra.end());
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return false;
    // The peak is read from the running process every 20 ms: the resource
    // usage of a child reports the larger parent's memory at the spawn. The
    // wait between readings ends as the process does (its descriptor becomes
    // readable), so that the run's time holds no part of a sleep.
    const int exited = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
    int status = 0;
    *peakMb = 0;
    for (;;) {
        *peakMb = std::max(*peakMb, HighWater(child));
        rusage usage{};
        const pid_t done = wait4(child, &status, WNOHANG, &usage);
        if (done == child) {
            if (cpuSeconds != nullptr)
                *cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                              static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
            break;
        }
        if (done < 0) {
            if (exited >= 0) close(exited);
            return false;
        }
        if (exited >= 0) {
            pollfd end{exited, POLLIN, 0};
            poll(&end, 1, 20);
        } else {
            usleep(20000);
        }
    }
    if (exited >= 0) close(exited);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}


}  // namespace

bool EngineRun(const std::string& root, Page page, const std::string& data, double* peakMb,
               double* cpuSeconds, int workers) {
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    std::vector<std::string> words = {"-assetsdir", Folder(root, "samples"),
                                      "-visualdir", Folder(root, "out"),
                                      "-title",     std::string("engine_") + PageName(page),
                                      "-n",         "PDF",
                                      "-l",         "e",
                                      "-f",         data};
    if (page == Page::kCard) words.insert(words.end(), {"-indatacode", "utf8"});
    words.push_back(page == Page::kList ? samples::kListForm : samples::kCardForm);
    std::vector<std::string> extra;
    if (workers > 0) extra.push_back("QIV_PRINT_WORKERS=" + std::to_string(workers));
    // The scripts name their forms without a folder: the run starts in the
    // samples' folder, as a user's run starts beside its forms.
    return RunProcess((self.parent_path() / "qivprint").string(), words, Folder(root, "samples"), extra, peakMb,
                      cpuSeconds);
}

bool PlainProcessRun(Page page, const std::string& data, const std::string& pdf, double* peakMb,
                     double* cpuSeconds) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    return RunProcess(self, {kPlainRunSwitch, PageName(page), data, pdf}, ".", {}, peakMb, cpuSeconds);
}

int PlainMain(int argc, char** argv) {
    if (argc != 5 || std::string(argv[1]) != kPlainRunSwitch) return -1;
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    PlainRun(std::string(argv[2]) == "list" ? Page::kList : Page::kCard, argv[3], argv[4]);
    return 0;
}

void PlainRun(Page page, const std::string& data, const std::string& pdf) {
    const std::string part = pdf + ".part";
    if (page == Page::kList)
        PlainList(data, part);
    else
        PlainCard(data, part);
    std::filesystem::rename(part, pdf);
}

}  // namespace enginebench

// The print and print setup dialogs: the printer (the print system's
// destinations and the built-in PDF printer), its paper sizes and sources,
// the orientation and, for printing, the copies; in the application's
// language.
#include "windows/printdlg.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <cstring>
#include <string>
#include <vector>

#include "plat/dc.h"
#include "plat/kernel.h"
#include "plat/sjis.h"
#include "plat/trace.h"
#include "windows/wnd_internal.h"

namespace plat::wnd::detail {
namespace {

QString Jp(const char* utf8) { return QString::fromUtf8(utf8); }

// Names of a capability (papers 64 bytes each, bins 24) with their codes.
struct Entries {
    // The two lists run in parallel. Their order is also the order of the combo box rows, so a row
    // index chosen by the user leads straight to its code.
    std::vector<WORD> codes;
    std::vector<std::string> names;
};

// Asks for the counts with null buffers, then fetches the data into buffers of that size. If the
// counts differ, codes and names cannot be paired and the result is empty.
Entries Capability(const std::string& device, const std::string& port, WORD codesCap, WORD namesCap,
                   size_t nameSize) {
    Entries e;
    int n = DeviceCapabilities(device.c_str(), port.c_str(), codesCap, nullptr, nullptr);
    int m = DeviceCapabilities(device.c_str(), port.c_str(), namesCap, nullptr, nullptr);
    if (n <= 0 || m != n) return e;
    e.codes.resize(static_cast<size_t>(n));
    std::vector<char> names(static_cast<size_t>(n) * nameSize + 1, '\0');
    DeviceCapabilities(device.c_str(), port.c_str(), codesCap, reinterpret_cast<LPSTR>(e.codes.data()),
                       nullptr);
    DeviceCapabilities(device.c_str(), port.c_str(), namesCap, names.data(), nullptr);
    // A name that fills its whole field has no terminator, so its length is bounded by the field
    // size and not left to run into the next name.
    for (size_t i = 0; i < e.codes.size(); ++i)
        e.names.emplace_back(names.data() + i * nameSize, strnlen(names.data() + i * nameSize, nameSize));
    return e;
}

// The contents of a fresh block moved into the dialog's block (grown as
// needed), so that whoever owns that block keeps it; else the fresh one.
HGLOBAL Replace(HGLOBAL block, HGLOBAL fresh) {
    // With one of the two missing there is nothing to copy: the other is returned as it is.
    if (!block || !fresh) return fresh ? fresh : block;
    SIZE_T size = GlobalSize(fresh);
    // The block is enlarged only when it is too small, and the handle may change then, so callers
    // must store the result. If enlarging fails, the old block stays valid and is returned with
    // its old contents.
    HGLOBAL grown = GlobalSize(block) >= size ? block : GlobalReAlloc(block, size, GMEM_MOVEABLE);
    void* to = grown ? GlobalLock(grown) : nullptr;
    const void* from = GlobalLock(fresh);
    if (to && from) std::memcpy(to, from, size);
    if (to) GlobalUnlock(grown);
    GlobalUnlock(fresh);
    // The contents now live in the other block, so the fresh one is released here and must not be
    // used by the caller.
    GlobalFree(fresh);
    return grown ? grown : block;
}

// A code that is not in the list leaves the selection alone, which after filling an empty box is
// its first row.
void Select(QComboBox* box, const std::vector<WORD>& codes, WORD code) {
    for (size_t i = 0; i < codes.size(); ++i)
        if (codes[i] == code) box->setCurrentIndex(static_cast<int>(i));
}

}  // namespace

bool ShowPrinterDialog(CPrintDialog& dlg, bool setup, QWidget* owner) {
    std::vector<plat::gdi::PrinterDescription> printers = plat::gdi::Printers();
    // Without printers no dialog appears, and the caller gets the same false as for a cancel.
    if (printers.empty()) return false;
    std::string current = dlg.m_pd.hDevNames ? std::string(dlg.GetDeviceName().str()) : std::string();
    // When the dialog carries no device name yet, the system's default printer is the one
    // preselected.
    if (current.empty()) {
        char name[256] = {};
        DWORD size = sizeof name;
        if (GetDefaultPrinter(name, &size)) current = name;
    }
    // A copy of the caller's settings, so the block need not stay locked while the dialog is open.
    // A dmSize of zero later means that there were none.
    DEVMODE start{};
    if (LPDEVMODE dm = dlg.GetDevMode()) {
        start = *dm;
        GlobalUnlock(dlg.m_pd.hDevMode);
    }

    QDialog box(owner);
    box.setWindowTitle(setup ? Jp("プリンタの設定") : Jp("印刷"));
    auto* layout = new QVBoxLayout(&box);
    auto* printerGroup = new QGroupBox(Jp("プリンタ"), &box);
    auto* printerForm = new QFormLayout(printerGroup);
    auto* printerBox = new QComboBox(printerGroup);
    printerBox->setObjectName("printer");
    auto* driverLabel = new QLabel(printerGroup);
    auto* portLabel = new QLabel(printerGroup);
    printerForm->addRow(Jp("プリンタ名(&N):"), printerBox);
    printerForm->addRow(Jp("種類:"), driverLabel);
    printerForm->addRow(Jp("場所:"), portLabel);
    layout->addWidget(printerGroup);

    auto* row = new QHBoxLayout;
    auto* paperGroup = new QGroupBox(Jp("用紙"), &box);
    auto* paperForm = new QFormLayout(paperGroup);
    auto* paperBox = new QComboBox(paperGroup);
    auto* binBox = new QComboBox(paperGroup);
    paperForm->addRow(Jp("サイズ(&Z):"), paperBox);
    paperForm->addRow(Jp("給紙方法(&S):"), binBox);
    row->addWidget(paperGroup, 2);
    auto* orientGroup = new QGroupBox(Jp("印刷の向き"), &box);
    auto* orientLayout = new QVBoxLayout(orientGroup);
    auto* portrait = new QRadioButton(Jp("縦(&O)"), orientGroup);
    auto* landscape = new QRadioButton(Jp("横(&A)"), orientGroup);
    orientLayout->addWidget(portrait);
    orientLayout->addWidget(landscape);
    row->addWidget(orientGroup, 1);
    layout->addLayout(row);

    // Stays null for the setup dialog, and that is what tells the code after OK to leave the
    // copies alone.
    QSpinBox* copies = nullptr;
    if (!setup) {
        auto* copyForm = new QFormLayout;
        copies = new QSpinBox(&box);
        copies->setRange(1, 9999);
        // An unset count of zero is shown as 1, the lowest value the box allows.
        copies->setValue(dlg.m_pd.nCopies ? dlg.m_pd.nCopies : 1);
        copyForm->addRow(Jp("部数(&C):"), copies);
        layout->addLayout(copyForm);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &box);
    buttons->button(QDialogButtonBox::Ok)->setText(Jp("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(Jp("ｷｬﾝｾﾙ"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
    layout->addWidget(buttons);

    // Declared outside fill because the code after OK reads the lists of the printer shown last.
    Entries papers, bins;
    // The first printer is taken when the current name matches none in the list.
    int chosen = 0;
    for (size_t i = 0; i < printers.size(); ++i) {
        const auto& p = printers[i];
        printerBox->addItem(p.builtInPdf ? QString::fromStdString(p.name) + Jp(" (PDF ファイル)")
                                         : QString::fromStdString(p.name));
        // The list holds UTF-8 names and the dialog Shift-JIS ones, so the name is converted
        // before comparing.
        if (plat::sjis::FromUtf8Lossy(p.name) == current) chosen = static_cast<int>(i);
    }
    // The printer's own papers and sources; the settings shown stay where the printer has them.
    auto fill = [&](int index) {
        if (index < 0 || static_cast<size_t>(index) >= printers.size()) return;
        const auto& p = printers[static_cast<size_t>(index)];
        std::string device = plat::sjis::FromUtf8Lossy(p.name);
        std::string port = plat::sjis::FromUtf8Lossy(p.port);
        driverLabel->setText(QString::fromStdString(p.driver));
        portLabel->setText(QString::fromStdString(p.port));
        DEVMODE dm{};
        // The caller's settings are merged in only for the printer they came from; another printer
        // starts from its driver's defaults. Going to another printer and back brings the original
        // settings again, not what was picked in between.
        bool same = device == current && start.dmSize != 0;
        DocumentProperties(nullptr, nullptr, device.data(), &dm, same ? &start : nullptr,
                           same ? (DM_IN_BUFFER | DM_OUT_BUFFER) : DM_OUT_BUFFER);
        papers = Capability(device, port, DC_PAPERS, DC_PAPERNAMES, 64);
        bins = Capability(device, port, DC_BINS, DC_BINNAMES, 24);
        paperBox->clear();
        for (const std::string& n : papers.names) paperBox->addItem(ToQt(n));
        binBox->clear();
        for (const std::string& n : bins.names) binBox->addItem(ToQt(n));
        // The rows were just rebuilt, so the paper and source are selected again from the settings
        // the driver returned.
        Select(paperBox, papers.codes, dm.dmPaperSize);
        Select(binBox, bins.codes, dm.dmDefaultSource);
        binBox->setEnabled(!bins.codes.empty());
        (dm.dmOrientation == DMORIENT_LANDSCAPE ? landscape : portrait)->setChecked(true);
    };
    printerBox->setCurrentIndex(chosen);
    fill(chosen);
    // Connected only after the first fill. Setting index 0 on a box already at 0 sends no signal,
    // so the first fill is called directly, and connecting earlier would run it twice for other
    // indexes.
    QObject::connect(printerBox, QOverload<int>::of(&QComboBox::currentIndexChanged), &box, fill);
    // The orientation a person chose (a mnemonic clicks its button a moment
    // after the key), for the real-window tests.
    if (plat::trace::On())
        QObject::connect(landscape, &QRadioButton::toggled, &box, [](bool on) {
            plat::trace::Line(std::string("printer orientation landscape=") + (on ? "1" : "0"));
        });

    if (plat::trace::On())
        QTimer::singleShot(300, &box, [&] {
            // Runs inside the dialog's own event loop. With the box as the timer's context object,
            // the call is dropped if the box is destroyed first.
            plat::trace::Line("printer dialog title=\"" + box.windowTitle().toStdString() +
                              "\" printers=" + std::to_string(printerBox->count()) +
                              " papers=" + std::to_string(paperBox->count()) +
                              " sources=" + std::to_string(binBox->count()) + " printer=\"" +
                              printerBox->currentText().toStdString() + "\" paper=\"" +
                              paperBox->currentText().toStdString() +
                              "\" landscape=" + (landscape->isChecked() ? "1" : "0"));
        });
    NestedQtLoop nested;
    // Up to here the caller's dialog has only been read, so a cancel leaves its blocks as they
    // were.
    if (box.exec() != QDialog::Accepted) return false;
    int index = printerBox->currentIndex();
    if (index < 0 || static_cast<size_t>(index) >= printers.size()) return false;
    const auto& p = printers[static_cast<size_t>(index)];
    std::string device = plat::sjis::FromUtf8Lossy(p.name);
    // Built again from the driver, so that settings the dialog does not show keep the caller's
    // values or the driver's defaults.
    DEVMODE dm{};
    bool same = device == current && start.dmSize != 0;
    DocumentProperties(nullptr, nullptr, device.data(), &dm, same ? &start : nullptr,
                       same ? (DM_IN_BUFFER | DM_OUT_BUFFER) : DM_OUT_BUFFER);
    int paper = paperBox->currentIndex();
    int bin = binBox->currentIndex();
    // An empty list has the index -1; the driver's own value then stays in place.
    if (paper >= 0 && static_cast<size_t>(paper) < papers.codes.size())
        dm.dmPaperSize = static_cast<short>(papers.codes[static_cast<size_t>(paper)]);
    if (bin >= 0 && static_cast<size_t>(bin) < bins.codes.size())
        dm.dmDefaultSource = static_cast<short>(bins.codes[static_cast<size_t>(bin)]);
    dm.dmOrientation = landscape->isChecked() ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    // A driver takes over only the members flagged in dmFields, so each value set above needs its
    // flag.
    dm.dmFields |= DM_PAPERSIZE | DM_ORIENTATION | DM_DEFAULTSOURCE;
    if (copies) {
        // The spin box ends at 9999, so the value fits the short here and the WORD below.
        dm.dmCopies = static_cast<short>(copies->value());
        dm.dmFields |= DM_COPIES;
        dlg.m_pd.nCopies = static_cast<WORD>(copies->value());
    }
    // The driver checks the combined settings and may adjust them. Its answer goes into a separate
    // structure, so dm keeps the user's choices if the call fails.
    DEVMODE checked{};
    if (DocumentProperties(nullptr, nullptr, device.data(), &checked, &dm, DM_IN_BUFFER | DM_OUT_BUFFER) ==
        IDOK)
        dm = checked;
    // Both blocks are written through Replace, so the handles the caller already holds are reused
    // where possible.
    dlg.m_pd.hDevMode = Replace(dlg.m_pd.hDevMode, plat::gdi::NewDevModeBlock(dm));
    dlg.m_pd.hDevNames =
        Replace(dlg.m_pd.hDevNames, plat::gdi::NewDevNamesBlock(plat::sjis::FromUtf8Lossy(p.driver), device,
                                                                plat::sjis::FromUtf8Lossy(p.port)));
    // A context made before the choice belongs to the old settings.
    if (dlg.m_pd.hDC) {
        DeleteDC(dlg.m_pd.hDC);
        dlg.m_pd.hDC = nullptr;
    }
    return true;
}

}  // namespace plat::wnd::detail

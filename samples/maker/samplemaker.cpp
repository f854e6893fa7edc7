#include "samplemaker.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <cstdio>
#include <cstring>

#include "grid.h"
#include "medbarcode.h"
#include "medrecord.h"
#include "medtextkinds.h"
#include "ovdimage.h"
#include "ovdline.h"
#include "ovdrect.h"
#include "ovdtext.h"
#include "plat/sjis.h"

namespace samples {

std::string Sjis(const char* utf8) { return plat::sjis::FromUtf8Lossy(utf8); }

namespace {

// Height of a text item in the default face, 1/1440 inch.
constexpr int kTextHeight = 120;
// Digits of the page numbers and counts.
constexpr int kPageDigits = 6;
// Size of a title's face.
constexpr unsigned short kTitleSize = 240;

// Builds a form through the manager's own calls, one item after another in
// the order the record is laid out. Positions are in 1/720 inch on an A4
// portrait page (5953 by 8419).
class FormBuilder {
public:
    // With `prefix` every data item's slot in the record is preceded by the
    // five-byte control prefix; without it the form is packed, its slots
    // following one another directly. The format type says what the form
    // is: 0 a card or a summary table (told by its partitions), 1 a list.
    FormBuilder(bool prefix, int formatType) : m_mng(std::make_unique<CManageMedItm>()) {
        m_mng->SetFormatType(formatType);
        m_mng->SetDspMessageFlag(0);
        tagmedConst* c = m_mng->GetMedConst();
        const uint8_t flags = c->Byte(MEDCONST_FLAG28);
        c->SetByte(MEDCONST_FLAG28, static_cast<uint8_t>(prefix ? flags & ~MEDC28_PACKED : flags | MEDC28_PACKED));
    }

    // A partition that follows the one before it on the next line (one
    // line before it, none after), `free` lines below the one before it.
    CMedGroup* Partition(const char* name, unsigned height, unsigned free = 0) {
        CMedGroup* group = m_mng->CreateGroup();
        group->SetName(name);
        group->SetHeight(height);
        group->SetBeforPrint(1 + free);
        group->SetAfterPrint(0);
        m_mng->InsertMedGroupAfter(group, nullptr, 1);
        return group;
    }

    CMedItem* Item(int kind, CMedGroup* group, const char* name, CRect at, int length, int recType = 0) {
        CMedItem* item = m_mng->CreateItem(kind, recType, 0);
        item->SetItemName(name);
        CPoint pos = at.TopLeft();
        // A text item is as high as its face: the file keeps the line the
        // text stands on, and a taller frame would come back moved down.
        const bool text = dynamic_cast<CMedItemText*>(item) != nullptr;
        CSize frame(at.Width(), text ? kTextHeight : at.Height());
        item->SetItmPos(pos);
        item->SetItmFrame(frame);
        if (auto* text = dynamic_cast<CMedItemText*>(item)) text->SetColortbl(m_mng->GetMedColorHead());
        if (length > 0) item->SetLength(static_cast<short>(length));
        // Numbers print with their leading zeros suppressed, a minus sign
        // in front of a negative one and, when long enough to need them,
        // thousands separators.
        if (kind == MEDKIND_NUM)
            if (auto* number = dynamic_cast<CItemFormat*>(item))
                number->SetEdatr(length > 5 ? 0xD000 : 0x9000);
        if (m_mng->AddMedItem(item, group, m_last) == MEDINSERT_REFUSED) {
            std::fprintf(stderr, "qivsamplemaker: item %s refused\n", name);
        }
        m_last = item;
        return item;
    }

    // A page number or a page count: room for the runs of a million pages
    // less one, its leading zeros suppressed, no thousands separators.
    CMedItem* PageNumber(CMedGroup* group, const char* name, CRect at) {
        CMedItem* item = Item(MEDKIND_NUM, group, name, at, kPageDigits);
        if (auto* number = dynamic_cast<CItemFormat*>(item)) number->SetEdatr(0x9000);
        return item;
    }

    // A fixed caption; its text is Shift-JIS.
    CMedItem* Literal(CMedGroup* group, const char* name, CRect at, const char* utf8) {
        auto* ltr = static_cast<CMedItemLtr*>(Item(MEDKIND_LTR, group, name, at, 0));
        ltr->SetPltdata(CString(Sjis(utf8).c_str()));
        return ltr;
    }

    // A title: a caption in a face of twice the body's size.
    CMedItem* Title(CMedGroup* group, CRect at, const char* utf8) {
        CMedItem* title = Literal(group, "TITLE", at, utf8);
        if (auto* text = dynamic_cast<CMedItemText*>(title)) {
            text->SetFontSize(kTitleSize);
            CSize frame(at.Width(), kTitleSize);
            title->SetItmFrame(frame);
        }
        return title;
    }

    // A record group repeated `lines` times down the page, `pitch` apart.
    CMedItemRec* Lines(const char* name, int lines, int pitch) {
        auto* rec = static_cast<CMedItemRec*>(Item(MEDKIND_REC, nullptr, name, CRect(), 0, RECTYPE_GROUP));
        rec->SetBody(1);
        rec->SetRepflag(1);
        rec->SetRepcnt(static_cast<WORD>(lines));
        rec->SetRepdir(0);
        rec->SetRepw(0);
        rec->SetReph(static_cast<WORD>(pitch));
        return rec;
    }

    static void Member(CMedItem* item, CMedItemRec* rec) {
        item->SetParent(rec);
        item->SetLevel(2);
    }

    std::unique_ptr<CManageMedItm> Done() {
        m_mng->GetMedConstMng()->InitPosMng();
        return std::move(m_mng);
    }

private:
    std::unique_ptr<CManageMedItm> m_mng;
    CMedItem* m_last = nullptr;
};

// A rule or a frame among a partition's graphics.
template <class T>
T* Graph(CMedGroup* group, CRect r) {
    auto* graph = new T;
    CPoint s = r.TopLeft(), e = r.BottomRight();
    graph->SetItmStrPos(s);
    graph->SetItmEndPos(e);
    graph->SetLineKind(1);
    graph->SetLineWidth(4);
    graph->SetLineColor(0);
    group->AddItem(graph);
    return graph;
}

constexpr int kLineHeight = 150;
// The model's format types of the samples.
constexpr int kCardOrSummaryFormat = 0;
constexpr int kListFormat = 1;
constexpr int kListLines = 20;
constexpr unsigned short kPageFootTop = 7700;

}  // namespace

// Every sample keeps 10 mm (284 units) clear of the paper's edges: its
// items stand between these columns.
constexpr int kLeft = 400;
constexpr int kRight = 5500;

// The list: a title with "page x of y", column captions and twenty detail
// lines of code, name, quantity, amount and a one-character mark column.
// Its slots carry the control prefix, so the print stream's skip marks
// reach every field. A list form's first partition is its page ("PAGE"):
// that name is what makes the engine print it page by page rather than as
// a summary table.
std::unique_ptr<CManageMedItm> BuildListForm() {
    FormBuilder f(true, kListFormat);
    CMedGroup* head = f.Partition("PAGE", 900);
    CMedGroup* body = f.Partition("DE", kListLines * kLineHeight);
    f.Title(head, CRect(kLeft, 350, 3400, 590), "商品一覧表");
    f.PageNumber(head, "PAGENO", CRect(4200, 420, 4800, 520));
    f.Literal(head, "CAPOF", CRect(4850, 420, 5000, 520), "／");
    // The count stands centred after the slash, whatever its digits.
    if (auto* pages = dynamic_cast<CMedItemText*>(f.PageNumber(head, "PAGES", CRect(5000, 420, 5450, 520))))
        pages->SetAlignment(TEXTALIGN_CENTER);
    f.Literal(head, "CAPCODE", CRect(kLeft, 700, 900, 800), "コード");
    f.Literal(head, "CAPNAME", CRect(1000, 700, 2900, 800), "商品名");
    f.Literal(head, "CAPQTY", CRect(3000, 700, 3600, 800), "数量");
    f.Literal(head, "CAPAMT", CRect(3700, 700, 5000, 800), "金額");
    Graph<COvdItemLine>(head, CRect(kLeft, 850, kRight, 850));
    CMedItemRec* line = f.Lines("LINE", kListLines, kLineHeight);
    const struct {
        int kind;
        const char* name;
        CRect at;
        int length;
    } columns[] = {
        {MEDKIND_ANK, "CODE", CRect(kLeft, 20, 900, 120), 6},
        {MEDKIND_MIX, "NAME", CRect(1000, 20, 2900, 120), 30},
        {MEDKIND_NUM, "QTY", CRect(3000, 20, 3600, 120), 5},
        {MEDKIND_NUM, "AMOUNT", CRect(3700, 20, 5000, 120), 9},
        {MEDKIND_ANK, "MARK", CRect(5150, 20, 5300, 120), 1},
    };
    for (const auto& c : columns) FormBuilder::Member(f.Item(c.kind, body, c.name, c.at, c.length), line);
    return f.Done();
}

// The summary: branches and their departments. The branch head and foot
// frame each branch (break level 2), the department foot closes each
// department (break level 1), the grand total ends the report; the page
// foot carries the page's total.
std::unique_ptr<CManageMedItm> BuildSummaryForm() {
    FormBuilder f(false, kCardOrSummaryFormat);
    CMedGroup* ph = f.Partition("PH", 750);
    CMedGroup* ch = f.Partition("CH", kLineHeight, 1);
    CMedGroup* de = f.Partition("DE", kLineHeight);
    CMedGroup* cf1 = f.Partition("CF1", kLineHeight);
    CMedGroup* cf2 = f.Partition("CF2", 2 * kLineHeight);
    CMedGroup* cf3 = f.Partition("CF3", 2 * kLineHeight, 1);
    CMedGroup* pf = f.Partition("PF", 300);
    f.Title(ph, CRect(kLeft, 350, 3400, 590), "支店別売上集計表");
    f.PageNumber(ph, "PAGENO", CRect(4900, 420, 5500, 520));
    f.Literal(ph, "CAPSTAFF", CRect(2300, 630, 3500, 730), "担当者");
    f.Literal(ph, "CAPAMOUNT", CRect(4400, 630, 5000, 730), "売上");
    f.Item(MEDKIND_MIX, ch, "BRANCH", CRect(kLeft, 20, 2200, 120), 20);
    f.Item(MEDKIND_MIX, de, "DEPT", CRect(700, 20, 2200, 120), 20);
    f.Item(MEDKIND_MIX, de, "STAFF", CRect(2300, 20, 3500, 120), 16);
    f.Item(MEDKIND_NUM, de, "AMOUNT", CRect(3600, 20, 5000, 120), 9);
    f.Literal(cf1, "CAPDEPT", CRect(2300, 20, 3500, 120), "部門計");
    f.Item(MEDKIND_NUM, cf1, "DEPTTOTAL", CRect(3600, 20, 5000, 120), 11);
    f.Literal(cf2, "CAPBRANCH", CRect(2300, 80, 3500, 180), "支店計");
    f.Item(MEDKIND_NUM, cf2, "BRTOTAL", CRect(3600, 80, 5000, 180), 11);
    Graph<COvdItemLine>(cf2, CRect(kLeft, 30, kRight, 30));
    f.Literal(cf3, "CAPGRAND", CRect(2300, 80, 3500, 180), "総合計");
    f.Item(MEDKIND_NUM, cf3, "GRANDTOTAL", CRect(3600, 80, 5000, 180), 13);
    Graph<COvdItemLine>(cf3, CRect(kLeft, 30, kRight, 30));
    Graph<COvdItemLine>(cf3, CRect(kLeft, 45, kRight, 45));
    f.Literal(pf, "CAPPAGE", CRect(2300, 50, 3500, 150), "頁計");
    f.Item(MEDKIND_NUM, pf, "PAGETOTAL", CRect(3600, 50, 5000, 150), 11);
    std::unique_ptr<CManageMedItm> form = f.Done();
    // The page foot is fixed at the foot of the page: its start line is the
    // bottom that the body partitions of a page must not pass.
    pf->SetKind(0);
    pf->SetPosInPage(kPageFootTop);
    return form;
}

// A delivery slip printed on its overlay: customer name, a JAN code of the
// product, a QR code of the slip and its number in OCR-B. One slip is one
// page: the form's only partition is its page ("PAGE"), one record each.
std::unique_ptr<CManageMedItm> BuildOverlayForm() {
    FormBuilder f(false, kCardOrSummaryFormat);
    CMedGroup* body = f.Partition("PAGE", 4000);
    f.Item(MEDKIND_MIX, body, "CUSTOMER", CRect(1600, 1030, 4400, 1130), 30);
    auto* jan =
        static_cast<CMedItemBar*>(f.Item(MEDKIND_BAR, body, "JAN", CRect(1600, 1420, 3800, 1820), 13));
    jan->SetBc(2);
    auto* qr = static_cast<CMedItemBar*>(f.Item(MEDKIND_BAR, body, "QR", CRect(4300, 1400, 4740, 1840), 40));
    qr->SetBc(BCKIND_QR_FIRST);
    auto* ocr =
        static_cast<CMedItemAnk*>(f.Item(MEDKIND_ANK, body, "SLIPNO", CRect(1600, 2090, 3200, 2210), 10));
    ocr->SetOcrb(1);
    return f.Done();
}

// The card: a frame, 20 ruled lines at 0.2 mm (6/720 inch) and 25 rows of
// two fields in IPAGothic at 10 pt. Every fifth field is Japanese (a name,
// an address or an item name), the others a code, a date, a phone number
// and an amount with thousands separators.
std::unique_ptr<CManageMedItm> BuildCardForm() {
    FormBuilder f(false, kCardOrSummaryFormat);
    CMedGroup* page = f.Partition("PAGE", 8300);
    constexpr int kRows = kCardFields / 2, kPitch = 300, kTop = 700, kLeft = 400, kRight = 5553;
    constexpr int kWidth = 2250, kHeight = 100;  // a field's frame: 10 pt high
    Graph<COvdItemRect>(page, CRect(kLeft, 500, kRight, kTop + kRows * kPitch))->SetLineWidth(6);
    for (int i = 1; i <= 20; ++i) {
        const int y = kTop + i * kPitch - 80;
        Graph<COvdItemLine>(page, CRect(kLeft, y, kRight, y))->SetLineWidth(6);
    }
    static const int kinds[] = {MEDKIND_MIX, MEDKIND_ANK, MEDKIND_ANK, MEDKIND_ANK, MEDKIND_NUM};
    static const int lengths[] = {40, 10, 10, 13, 9};
    for (int i = 0; i < kCardFields; ++i) {
        char name[8];
        std::snprintf(name, sizeof name, "F%02d", i + 1);
        const int x = 600 + (i % 2) * 2650, y = kTop + (i / 2) * kPitch;
        CMedItem* item = f.Item(kinds[i % 5], page, name, CRect(x, y, x + kWidth, y + kHeight), lengths[i % 5]);
        auto* text = dynamic_cast<CMedItemText*>(item);
        if (text == nullptr) continue;
        text->CItemFont::SetFontSize(100);
        text->CItemFont::SetFontName(CString("IPAGothic"));
        text->CItemFont::SetFontName2(CString("IPAGothic"));
        CSize frame(kWidth, kHeight);
        text->SetItmFrame(frame);
    }
    return f.Done();
}

namespace {

// A small bottom-up 24-bit bitmap: a blue-to-green gradient logo.
std::vector<BYTE> LogoBitmap() {
    constexpr int kSide = 16;
    constexpr size_t kRow = (kSide * 3 + 3) / 4 * 4;
    std::vector<BYTE> dib(sizeof(BITMAPINFOHEADER) + kRow * kSide, 0);
    BITMAPINFOHEADER info{};
    info.biSize = sizeof(BITMAPINFOHEADER);
    info.biWidth = kSide;
    info.biHeight = kSide;
    info.biPlanes = 1;
    info.biBitCount = 24;
    std::memcpy(dib.data(), &info, sizeof info);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            BYTE* px = dib.data() + sizeof info + static_cast<size_t>(y) * kRow + static_cast<size_t>(x) * 3;
            px[0] = static_cast<BYTE>(255 - x * 16);  // blue
            px[1] = static_cast<BYTE>(y * 16);        // green
            px[2] = 0;
        }
    }
    return dib;
}

template <class T>
T* OvdObject(CManageOvdItm& m, CPoint a, CPoint b) {
    auto* item = new T;
    item->SetDefault();
    item->SetColortbl(m.GetOvdColorHead());
    item->SetOvdType(m.GetOvdType());
    item->SetItmStrPos(a);
    item->SetItmEndPos(b);
    m.AddOvdItem(item);
    return item;
}

COvdItemStr* OvdText(CManageOvdItm& m, CPoint at, const char* utf8, int size) {
    auto* text = OvdObject<COvdItemStr>(m, at, at);
    text->SetString(CString(Sjis(utf8).c_str()));
    text->SetFontSize(static_cast<unsigned short>(size));
    text->SetStrScal(100);
    return text;
}

}  // namespace

// The slip's pre-printed part, in 1/720 inch on an A4 portrait page: a
// rounded frame, ruled lines for the fields, Japanese captions and a logo.
std::unique_ptr<CManageOvdItm> BuildOverlay() {
    auto m = std::make_unique<CManageOvdItm>();
    m->SetOvdType(0);
    m->SetPrtPaper(4);
    m->SetPrtMode(0);
    m->SetWidthSize(5760);
    m->SetHightSize(7920);
    // The rows: the customer (900 to 1250), the product's bar codes (1250
    // to 1950), the slip's number (1950 to 2350); each caption stands in
    // its row, the logo above the first rule.
    auto* frame = OvdObject<COvdItemRect>(*m, {400, 400}, {5500, 2700});
    frame->SetLineWidth(4);
    frame->SetLupRound(60), frame->SetRupRound(60), frame->SetRdownRound(60), frame->SetLdownRound(60);
    for (int y : {900, 1250, 1950, 2350}) {
        auto* rule = OvdObject<COvdItemLine>(*m, {600, y}, {5300, y});
        rule->SetLineWidth(2);
    }
    OvdText(*m, {1600, 520}, "納品書", 240);
    OvdText(*m, {650, 1030}, "お客様名", 100);
    OvdText(*m, {650, 1560}, "商品コード", 100);
    OvdText(*m, {650, 2090}, "伝票番号", 100);
    auto* logo = OvdObject<COvdItemImage>(*m, {4750, 470}, {5150, 870});
    logo->SetImgType(OVD_IMG_DIB);
    const std::vector<BYTE> dib = LogoBitmap();
    logo->SetPackedBitmap(dib.data(), dib.size());
    return m;
}

const std::vector<FormSample>& Forms() {
    static const std::vector<FormSample> forms = {
        {kListForm, BuildListForm}, {kSummaryForm, BuildSummaryForm}, {kOverlayForm, BuildOverlayForm}};
    return forms;
}

namespace {

bool WriteFile(const QString& path, const std::string& bytes) {
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes.data(), static_cast<qint64>(bytes.size())) < 0 ||
        !out.commit()) {
        std::fprintf(stderr, "qivsamplemaker: cannot write %s\n", path.toLocal8Bit().constData());
        return false;
    }
    return true;
}

}  // namespace

bool WriteAll(const std::string& dir) {
    const QString folder = QString::fromStdString(dir);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "qivsamplemaker: cannot create %s\n", dir.c_str());
        return false;
    }
    for (const FormSample& form : Forms()) {
        std::unique_ptr<CManageMedItm> mng = form.build();
        CGrid grid;
        CString outName;
        const std::string path = dir + "/" + form.name + ".pmd";
        if (mng->SaveFile(path.c_str(), grid, 0, outName, 1) != 1) {
            std::fprintf(stderr, "qivsamplemaker: form %s not saved\n", form.name.c_str());
            return false;
        }
    }
    const std::string ovd = dir + "/" + kOverlayFile + ".ovd";
    if (BuildOverlay()->SaveFile(nullptr, ovd.c_str()) != 1) {
        std::fprintf(stderr, "qivsamplemaker: overlay not saved\n");
        return false;
    }
    std::vector<TextFile> files = Scripts();
    for (TextFile& data : DataFiles()) files.push_back(std::move(data));
    for (const TextFile& file : files) {
        if (!WriteFile(folder + "/" + QString::fromStdString(file.name), file.bytes)) return false;
    }
    return true;
}

}  // namespace samples

// Loading the form and its overlay, and drawing page records through the
// item model.
#include "formview.h"

#include <sys/stat.h>
#include <QImage>
#include <QString>
#include <algorithm>
#include <cstdio>

#include "datepicture.h"
#include "fontmng.h"
#include "managemeditm.h"
#include "manageovditm.h"
#include "medbarcode.h"
#include "medconst.h"
#include "medgroup.h"
#include "medrect.h"
#include "medtext.h"
#include "medtextkinds.h"
#include "ovdline.h"
#include "plat/dc.h"
#include "plat/font.h"
#include "plat/kernel.h"
#include "plat/sjis.h"
#include "posmng.h"
#include "qivprintstream.h"
#include "sampletext.h"
#include "slotlayout.h"

namespace qivps {
namespace {

// The form model's format types whose partitions keep their own kind.
constexpr int kFreeFormat = 0;
constexpr int kSummaryFormat = 5;

// The face an OCR-B item draws in (the font table resolves it).
constexpr const char* kOcrbFace = "OCR-B";

// Bytes of the length word before a mixed value.
constexpr size_t kMixedLengthWord = 2;

// path is a system path (Shift-JIS, either separator).
bool IsFile(const std::string& path) {
    struct stat st {};
    return !path.empty() && stat(plat::ToNativePath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The slot kind of an item kind: how its value is decoded. Kinds with a
// slot that are not named here (postal, identification, placeholder
// repetitions) are plain texts.
SlotKind KindOfItem(int kind) {
    switch (kind) {
    case MEDKIND_NUM:
    case MEDKIND_NUMED: return SlotKind::Number;
    case MEDKIND_JPN: return SlotKind::Japanese;
    case MEDKIND_MIX:
    case MEDKIND_MIXED: return SlotKind::Mixed;
    default: return SlotKind::Text;
    }
}

// A media file name taken from the data must name a plain file of the
// media folder itself: no folder part, no "..", no link.
bool MediaInFolder(const std::string& dir, const std::string& name) {
    // Either separator counts, but a backslash that is the second byte of a
    // double-byte character does not: the native form tells them apart.
    const std::string native = plat::ToNativePath(name);
    if (native.empty() || native.find('/') != std::string::npos || native == "." || native == "..")
        return false;
    struct stat st {};
    const std::string path = plat::ToNativePath(JoinPath(dir, name));
    return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Measures the text for its frame, on the printer when it renders the
// faces, else on the reference context, as drawing expects.
void Arrange(CMedItemText* text, CDC* dc) {
    CDC* reference = CDC::FromHandle(plat::gdi::ReferenceDC());
    text->CalcArrage(reference, dc);
}

}  // namespace

CPoint OccurrenceOffset(const CMedItem* repeater, size_t k) {
    if (!repeater || k == 0) return CPoint(0, 0);
    const size_t limit = repeater->GetReplim();
    const size_t along = limit ? k % limit : k, across = limit ? k / limit : 0;
    const bool columnsFirst = repeater->GetRepdir() == 1;
    const size_t row = columnsFirst ? across : along, column = columnsFirst ? along : across;
    return CPoint(static_cast<int>(column) * repeater->GetRepw(),
                  static_cast<int>(row) * repeater->GetReph());
}

// A number as its item's numeric edit prints it. The picture is edited
// with its own '$' and ':' places; an edit character the item gives stands
// in for them afterwards (a currency sign such as the yen, or a separator
// of a time, a date or digit groups), where the item's picture has it.
std::string EditedNumber(CItemFormat& fmt, size_t length, const SlotValue& v) {
    const auto n = static_cast<short>(length);
    const std::string plain =
        static_cast<const char*>(GetNumDspStr(n, fmt.GetEdatr(), fmt.GetUnder0(), fmt.GetExtsepa(), 0, 0));
    std::string shown = ApplyEditMask(v.text, v.negative, plain);
    const char edit = static_cast<char>(fmt.GetEdchar());
    if (edit == 0) return shown;
    const std::string own = static_cast<const char*>(
        GetNumDspStr(n, fmt.GetEdatr(), fmt.GetUnder0(), fmt.GetExtsepa(), fmt.GetEdchar(), 0));
    for (char place : {'$', ':'})
        if (plain.find(place) != std::string::npos && own.find(place) == std::string::npos)
            std::replace(shown.begin(), shown.end(), place, edit);
    return shown;
}

FormView::FormView() : m_mng(std::make_unique<CManageMedItm>()), m_ovd(std::make_unique<CManageOvdItm>()) {
    const std::time_t now = std::time(nullptr);
    localtime_r(&now, &m_printDate);
}
FormView::~FormView() = default;

uint16_t FormView::Load(const std::string& path, size_t pageLength) {
    if (!IsFile(path)) return QIVPS_RC_NOFORM;
    // A job sees the faces installed when it starts.
    GetFontMng()->NewJob();
    CGrid grid;
    unsigned char textFlag = 0;
    CString text;
    CTypedPtrList<CPtrList, COvdItemGraph*> lines;
    const int loaded = m_mng->LoadFile(path.c_str(), grid, textFlag, text, lines, 0);
    while (!lines.IsEmpty()) delete lines.RemoveHead();
    if (loaded != 1) return QIVPS_RC_BADFORM;
    const int pitch = m_mng->GetMedConst()->Word(MEDCONST_LINEPITCH);
    if (pitch > 0) m_linePitch = pitch;

    // The data items in the form's order, each with the partition it is in;
    // the slots are laid out where the page records' writer put them.
    CMedItemList& items = m_mng->GetItemList();
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        CMedItem* item = items.GetNext(pos);
        if (!item->IsLtr()) continue;
        m_literals.emplace_back(item, nullptr);
        // A date item shows its picture in the designer and prints the date
        // of the job written by it.
        if (auto* date = dynamic_cast<CMedItemLtr*>(item); date && date->GetKind() == MEDKIND_DATE)
            date->SetPltdata(FormatDatePicture(static_cast<const char*>(date->GetPltdata()), m_printDate,
                                               (date->GetEdatr() & kDateZeroSuppress) != 0)
                                 .c_str());
    }
    std::vector<slotlayout::FormSlot> placed;
    if (!slotlayout::FormSlots(*m_mng, pageLength, placed)) return QIVPS_RC_BADFORM;
    // In a form without partitions the engine writes every text value but a
    // Japanese one behind a length word, as for the mixed values it takes
    // them for (a value of two bytes or less has none).
    const bool grouped = !m_mng->GetGroupList().IsEmpty();
    for (const slotlayout::FormSlot& s : placed) {
        // An OCR-B item prints in the OCR-B face, whatever face it keeps.
        if (auto* ank = dynamic_cast<CMedItemAnk*>(s.item); ank && ank->GetOcrb())
            ank->SetFontName(kOcrbFace);
        Field f;
        f.item = s.item;
        f.bar = dynamic_cast<CMedItemBar*>(s.item);
        f.text = dynamic_cast<CMedItemText*>(s.item);
        f.slot.kind = KindOfItem(s.item->GetKind());
        f.slot.offset = s.place.offset;
        f.slot.prefix = s.place.prefix;
        f.slot.length = s.place.length;
        f.slot.codeType = m_codeType;
        f.slot.lengthPrefix = !grouped && f.slot.length > kMixedLengthWord &&
                              (f.slot.kind == SlotKind::Text || f.slot.kind == SlotKind::Mixed);
        if (auto* fmt = dynamic_cast<CItemFormat*>(s.item)) f.slot.places = fmt->GetUnder0();
        f.count = s.place.count;
        f.stride = s.place.stride;
        CMedItem* record = s.item->GetParent();
        f.repeater = record && record->GetRepflag() && record->GetRepcnt() > 1 ? record : s.item;
        m_fields.push_back(f);
    }
    CMedGroupList& groups = m_mng->GetGroupList();
    CPosMng* layout = m_mng->GetPosMng();
    for (POSITION gp = groups.GetHeadPosition(); gp;) {
        CMedGroup* g = groups.GetNext(gp);
        CPoint origin(0, 0);
        CPosOutInfo entry;
        const POSITION at = layout->Find(g->GetName(), static_cast<POSITION>(nullptr), POSMODE_CURRENT);
        if (at && layout->GetOutInfo(at, entry, POSMODE_CURRENT)) origin = entry.GetBlockRect().TopLeft();
        m_origins.emplace_back(g, origin);
        CMedItemList& members = g->GetItemList();
        for (POSITION pos = members.GetHeadPosition(); pos;) {
            CMedItem* item = members.GetNext(pos);
            for (Field& f : m_fields)
                if (f.item == item) f.group = g;
            for (auto& l : m_literals)
                if (l.first == item) l.second = g;
        }
    }
    return 0;
}

uint16_t FormView::LoadOverlay(const std::string& path) {
    if (!IsFile(path)) return QIVPS_RC_NOFORM;
    return m_ovd->LoadFile(path.c_str(), 1, nullptr) == 0 ? 0 : QIVPS_RC_BADFORM;
}

void FormView::DropOverlay() { m_ovd = std::make_unique<CManageOvdItm>(); }

void FormView::MapFonts(const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::vector<CMedItem*> items;
    for (const Field& f : m_fields) items.push_back(f.item);
    for (const auto& l : m_literals) items.push_back(l.first);
    std::vector<std::string> logged;
    // A face that is not installed draws in the face the substitution table
    // gives it; the run's log says so once per face.
    auto check = [&](const CString& face) {
        const std::string name = static_cast<const char*>(face);
        if (name.empty() || plat::gdi::ResolveFace(name.c_str()).installed) return;
        for (const std::string& n : logged)
            if (n == name) return;
        logged.push_back(name);
        std::fprintf(stderr, "qivprintstream: message 10 the font %s is not installed; %s is used\n",
                     plat::ToNativePath(name).c_str(), plat::gdi::ResolveFace(name.c_str()).family.c_str());
    };
    for (CMedItem* item : items) {
        auto* text = dynamic_cast<CMedItemText*>(item);
        if (!text) continue;
        for (const auto& p : pairs) {
            if (text->GetFontName() == p.first.c_str()) text->SetFontName(p.second.c_str());
            if (text->GetFontName2() == p.first.c_str()) text->SetFontName2(p.second.c_str());
        }
        check(text->GetFontName());
        check(text->GetFontName2());
    }
}

int FormView::Width() const { return m_mng->GetMedConst()->Word(MEDCONST_MEDWIDTH); }
int FormView::Height() const { return m_mng->GetMedConst()->Word(MEDCONST_MEDHEIGHT); }

CMedGroup* FormView::GroupNamed(const std::string& shortName) const {
    CMedGroupList& groups = m_mng->GetGroupList();
    for (POSITION gp = groups.GetHeadPosition(); gp;) {
        CMedGroup* g = groups.GetNext(gp);
        std::string name = static_cast<const char*>(g->GetName());
        if (name.substr(0, 6) == shortName || name.substr(0, name.find(' ')) == shortName) return g;
    }
    return nullptr;
}

uint16_t FormView::DrawField(CDC* dc, const Field& f, const SlotValue& v, CPoint origin) {
    if (CMedItemBar* bar = f.bar) {
        if (v.text.empty()) return 0;
        CRect rect = bar->GetItmRect();
        rect.OffsetRect(origin);
        return bar->DrawSymbol(dc, rect, v.text.c_str()) ? 0 : QIVPS_RC_BARCODE;
    }
    if (f.item->GetKind() == MEDKIND_MEDIA) {
        if (v.text.empty()) return 0;
        if (!MediaInFolder(m_mediaDir, v.text)) return QIVPS_RC_MEDIA;
        const std::string path = JoinPath(m_mediaDir, v.text);
        QImage image;
        if (!IsFile(path) || !image.load(QString::fromStdString(plat::ToNativePath(path))))
            return QIVPS_RC_MEDIA;
        image = image.convertToFormat(QImage::Format_RGB32).mirrored();
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = image.width();
        info.bmiHeader.biHeight = image.height();
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        CRect rect = f.item->GetItmRect();
        rect.OffsetRect(origin);
        StretchDIBits(dc->GetSafeHdc(), rect.left, rect.top, rect.Width(), rect.Height(), 0, 0, image.width(),
                      image.height(), image.constBits(), &info, DIB_RGB_COLORS, SRCCOPY);
        return 0;
    }
    CMedItemText* text = f.text;
    if (!text) return 0;
    std::string shown = v.text;
    if (f.slot.kind == SlotKind::Number && shown.empty()) return 0;  // a blank number prints nothing
    if (f.slot.kind == SlotKind::Number) {
        shown = EditedNumber(*static_cast<CItemFormat*>(text), f.slot.length, v);
    }
    text->SetDspString(shown.c_str());
    Arrange(text, dc);
    text->Draw(dc, origin, 0, 0, 2);
    text->NoDspString();
    return 0;
}

CPoint FormView::Origin(const CMedGroup* group) const {
    for (const auto& [g, origin] : m_origins)
        if (g == group) return origin;
    return CPoint(0, 0);
}

void FormView::DrawFixed(CDC* dc, CMedGroup* group, int top) {
    for (const auto& [item, owner] : m_literals)
        if (!group || owner == group) {
            // A literal's text, face and frame stay for the job: measured once.
            if (auto* text = dynamic_cast<CMedItemText*>(item); text && m_arranged.insert(item).second)
                Arrange(text, dc);
            item->Draw(dc, group ? CPoint(0, top) : Origin(owner), 0, 0, 2);
        }
    if (!group) {
        m_mng->DrawGraph(dc, CRect(0, 0, 0x7FFF, 0x7FFF));
        return;
    }
    CGraphItemList& graphs = group->GetGraphItemList();
    for (POSITION pos = graphs.GetHeadPosition(); pos;) graphs.GetNext(pos)->Draw(dc, 0, 0, CPoint(0, top));
}

uint16_t FormView::DrawRecord(CDC* dc, const PageRecord& r, CMedGroup* group, int top) {
    for (const Field& f : m_fields) {
        if (group && f.group != group) continue;
        const CPoint place = group ? CPoint(0, top) : Origin(f.group);
        SlotField slot = f.slot;
        for (size_t k = 0; k < f.count; ++k, slot.offset += f.stride) {
            SlotValue v;
            if (!DecodeSlot(r.bytes.data(), r.bytes.size(), slot, v)) return QIVPS_RC_BADFORM;
            if (v.skip) continue;
            const CPoint step = OccurrenceOffset(f.repeater, k);
            if (uint16_t code = DrawField(dc, f, v, CPoint(place.x + step.x, place.y + step.y))) return code;
        }
    }
    return 0;
}

uint16_t FormView::DrawPage(CDC* dc, const Page& page) {
    m_ovd->Draw(dc, CRect(0, 0, 0x7FFF, 0x7FFF));
    // The line below the last partition; the page begins as if a line
    // above its top had been taken.
    int nextTop = m_linePitch;
    bool fixed = false;
    for (const PageRecord& r : page.records) {
        if (!r.partition) {
            // Item records and "ZIP" carry the page's data again for the
            // printer's controls; the page record itself draws it.
            if (!IsWholePage(r)) continue;
            if (!fixed) DrawFixed(dc, nullptr, 0);
            fixed = true;
            if (uint16_t code = DrawRecord(dc, r, nullptr, -1)) return code;
            continue;
        }
        CMedGroup* g = GroupNamed(r.name);
        if (!g) return QIVPS_RC_BADFORM;
        // A partition fixed on a form whose partitions the user places
        // (format types 0 and 5; the others fix every partition) stands at
        // its own place on the page, a summary's page foot say. Otherwise
        // mode 0 places it position lines after the last line of the
        // previous one (1: right below it, each more a free line), and mode
        // 2 at the start line the writer gives, counted in the unit of the
        // line pitch as the form's places are. A partition lower than a
        // line takes a line, as the writer counts it.
        const int type = m_mng->GetFormatType();
        const bool placed = (type == kFreeFormat || type == kSummaryFormat) && g->GetKind() == 0;
        const int top = placed        ? static_cast<int>(g->GetPosInPage())
                        : r.mode == 2 ? r.position
                                      : std::max(0, nextTop + (r.position - 1) * m_linePitch);
        const int height = static_cast<int>(g->GetHeight());
        if (top + height > Height() && Height() > 0) return QIVPS_RC_PARTITION;
        DrawFixed(dc, g, top);
        if (uint16_t code = DrawRecord(dc, r, g, top)) return code;
        nextTop = top + std::max(height, m_linePitch);
    }
    return 0;
}

}  // namespace qivps

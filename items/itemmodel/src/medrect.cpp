// Rectangle and media items: resizing, the placement check, the tiled
// placeholder drawing, the media records and the media item's attributes.
#include "medrect.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "cmndraw.h"
#include "cmnmessage.h"
#include "cmnsettings.h"
#include "laycheck.h"
#include "plat/dc.h"
#include "propertydata.h"

namespace {

// Places and paints rectangle items with all their repeated copies, and moves the media item's
// data in and out of records. Draw collects the copies that repeating ancestors cause through
// RepeatPositions, DrawItem adds the item's own repeats, and DrawTiledBitmap paints one copy. Both
// repeat loops use the column/row pair before StepRepeat advances it, so copy 0 has no offset.
// Records hold twice the item's units, so values are halved on reading. The media item adds its
// control byte and initial file name to what CMedItem already handles.
constexpr int kTileWidth = 240;  // one third of an inch
constexpr int kFarEdge = 32767;  // copies reaching this are off the form

// Steps a column/row pair through a repeat pattern: direction 1 runs across
// (columns first), any other down (rows first); limit 0 is no limit.
void StepRepeat(int& column, int& row, int direction, int limit) {
    if (direction == 1) {
        // The increment runs even when limit is 0, so an unlimited pattern keeps moving along its
        // first axis. With direction 1 and limit 3 the pairs run (0,0), (1,0), (2,0), (0,1).
        if (++column >= limit && limit != 0) {
            column = 0;
            ++row;
        }
    } else {
        if (++row >= limit && limit != 0) {
            row = 0;
            ++column;
        }
    }
}

// Each channel is halved with truncation, so black over a white background becomes 127, 127, 127.
COLORREF Average(COLORREF a, COLORREF b) {
    return RGB((GetRValue(a) + GetRValue(b)) / 2, (GetGValue(a) + GetGValue(b)) / 2,
               (GetBValue(a) + GetBValue(b)) / 2);
}

}  // namespace

// --- CMedItemRect ----------------------------------------------------------------------------

CMedItemRect::CMedItemRect() = default;
CMedItemRect::~CMedItemRect() = default;

void CMedItemRect::GetContent(tagmedBasic& record) { CMedItem::GetContent(record); }

// A rectangle item has no text attributes.
void CMedItemRect::GetContent(medoutLetinf&) {}

void CMedItemRect::SetResizeRect(CDC* dc, CRect& rect, int, CPoint origin) {
    SetResizeRect2(dc, rect, origin);
}

void CMedItemRect::SetResizeRect2(CDC*, CRect& rect, CPoint origin) {
    // Normalizing first keeps the frame's width and height from going negative when the rectangle
    // was dragged past its opposite corner. The caller's rectangle is changed too.
    rect.NormalizeRect();
    rect.OffsetRect(-origin.x, -origin.y);
    CPoint pos = rect.TopLeft();
    CSize frame(rect.Width(), rect.Height());
    SetItmPos(pos);
    SetItmFrame(frame);
}

int CMedItemRect::StandUpCheck(int correct, CRect& area) {
    CRect r = GetItmRect();
    r.OffsetRect(0, area.top);
    CRectCheck check;
    check.SetAttributes(&r, 0, 0, area);
    int status = check.Check();
    // Only the low four status bits lead to a correction. If a correction fails, the first check's
    // status is returned before the setters run, so the item stays as it was.
    if (correct == 1 && (status & 0x0F)) {
        if ((status & 0x01) && !check.CorrectWidth()) return status;
        if ((status & 0x02) && !check.CorrectHeight()) return status;
        CPoint pos = r.TopLeft();
        CSize frame(r.Width(), r.Height());
        SetItmPos(pos);
        SetItmFrame(frame);
        status = check.Check();
    }
    return status;
}

// Walks up the ancestors and, for each one that repeats, adds shifted copies of all positions
// found so far. A parent repeating 3 times inside a grandparent repeating twice gives 1, then 3,
// then 6 positions. The item's own repeat is left to DrawItem.
std::vector<CPoint> CMedItemRect::RepeatPositions(CPoint first) {
    std::vector<CPoint> list{first};
    for (CMedItem* p = GetParent(); p != nullptr; p = p->GetParent()) {
        const int count = p->GetRepcnt();
        if (count < 2 || !p->GetRepflag()) continue;
        // The size is fixed before the level starts, so copies added for this ancestor are not
        // copied again by the same ancestor.
        const size_t before = list.size();
        int column = 0, row = 0;
        bool taken = false;
        for (int n = 0; n < count; ++n) {
            const int dx = p->GetRepw() * column, dy = p->GetReph() * row;
            StepRepeat(column, row, p->GetRepdir(), p->GetReplim());
            // Copy 0 is already in the list. The skip comes after StepRepeat, so that the pair
            // still advances.
            if (n == 0) continue;
            for (size_t i = 0; i < before; ++i) {
                const CPoint c(list[i].x + dx, list[i].y + dy);
                if (c.x >= kFarEdge || c.y >= kFarEdge) continue;
                if (c.x == 0 && c.y == 0 && taken) continue;
                list.push_back(c);
                taken = true;
            }
        }
        if (list.size() > 0x10000) break;  // a damaged tree cannot grow without end
    }
    return list;
}

void CMedItemRect::Draw(CDC* dc, CPoint origin, DWORD mode, int thick, int repeat) {
    if (dc == nullptr) return;
    const CPoint pos = GetItmPos();
    const CSize frame = GetItmFrame();
    CRect rect(pos.x, pos.y, pos.x + frame.cx - 1, pos.y + frame.cy - 1);
    rect.OffsetRect(origin);
    // Mode 2 draws just the selection marks, mode 1 the item and the marks, other modes just the
    // item.
    if (mode != 2) {
        if (repeat != 0) {
            // With a nonzero repeat the ancestors are ignored: 1 draws the item with its own
            // repeats, other values a single copy.
            DrawItem(dc, rect, 0, thick, repeat == 1 ? 1 : 0);
        } else {
            std::vector<CPoint> list;
            try {
                list = RepeatPositions(rect.TopLeft());
            } catch (const std::bad_alloc&) {
                frMessageBox(2, 0);
                return;
            }
            bool taken = false;
            for (size_t i = 0; i < list.size(); ++i) {
                if (list[i].x == 0 && list[i].y == 0 && taken) continue;
                taken = true;
                CRect r(list[i], CSize(rect.Width(), rect.Height()));
                // Entry 0 is the original position and keeps full colours; the later ones are
                // marked as copies, which DrawTiledBitmap pales on screen.
                DrawItem(dc, r, i == 0 ? 0 : 1, thick, 1);
            }
        }
    }
    if (mode == 1 || mode == 2)
        DrawSelect(dc, rect, SELMASK_ALL, GetLockMode() != 0 ? SELSTYLE_LOCKED : SELSTYLE_OBJECT);
}

void CMedItemRect::DrawItem(CDC* dc, CRect rect, int copy, int, int allRepeats) {
    const int count = (GetRepcnt() != 0 && GetRepflag()) ? GetRepcnt() : 1;
    int column = 0, row = 0;
    for (int n = 0; n < count; ++n) {
        CRect r = rect;
        r.OffsetRect(GetRepw() * column, GetReph() * row);
        StepRepeat(column, row, GetRepdir(), GetReplim());
        DrawTiledBitmap(dc, r, (copy != 0 || n != 0) ? 1 : 0);
        if (allRepeats == 0) break;
    }
}

void CMedItemRect::DrawTiledBitmap(CDC* dc, CRect& r, int pale) {
    COLORREF outline = RGB(0, 0, 0);
    CBitmap bitmap;
    bool loaded;
    // Printing never pales: copies on paper use the printing picture and a black outline.
    if (!dc->IsPrinting() && pale) {
        const COLORREF back = GetBackColor();
        const COLORREF paleBlack = Average(RGB(0, 0, 0), back);
        const COLORREF paleWhite = Average(RGB(255, 255, 255), back);
        COLORMAP map[2] = {{RGB(0, 0, 0), paleBlack}, {RGB(255, 255, 255), paleWhite}};
        loaded = qivitems::placeholder::LoadPicture(bitmap, GetDspBitmap(0), map, 2);
        outline = paleBlack;
    } else {
        loaded = qivitems::placeholder::LoadPicture(bitmap, GetDspBitmap(dc->IsPrinting() ? 1 : 0));
    }
    if (!loaded) return;

    BITMAP info{};
    bitmap.GetBitmap(&info);
    if (info.bmWidth <= 0 || info.bmHeight <= 0) return;
    // The height follows the picture's proportions: 32 x 29 pixels at width 240 give 29 * 240 / 32
    // = 217. A very flat picture could give 0, and the loop below tests for that because y would
    // otherwise stand still.
    const int tileH = info.bmHeight * kTileWidth / info.bmWidth;

    CDC memory;
    if (!memory.CreateCompatibleDC(dc)) return;
    CBitmap* oldBitmap = memory.SelectObject(&bitmap);
    const int oldStretch = dc->SetStretchBltMode(COLORONCOLOR);
    bool failed = false;
    for (int y = r.top, rowIndex = 0; y < r.bottom && !failed && tileH > 0; y += tileH, ++rowIndex) {
        int h = tileH, srcH = info.bmHeight;
        // The last row is cut rather than squeezed, by taking an equal share of the source. For a
        // height of 300 the second row is 300 - 217 = 83 high and uses 29 * 83 / 217 = 11 source
        // rows. The minimum of 1 keeps a thin strip from asking for an empty source.
        if (y + tileH > r.bottom) {
            h = r.Height() - tileH * rowIndex;
            srcH = std::max(1, info.bmHeight * h / tileH);
        }
        for (int x = r.left, col = 0; x < r.right; x += kTileWidth, ++col) {
            int w = kTileWidth, srcW = info.bmWidth;
            if (x + kTileWidth > r.right) {
                w = r.Width() - kTileWidth * col;
                srcW = std::max(1, info.bmWidth * w / kTileWidth);
            }
            if (!dc->StretchBlt(x, y, w, h, &memory, 0, 0, srcW, srcH, SRCCOPY)) {
                failed = true;
                break;
            }
        }
    }
    dc->SetStretchBltMode(oldStretch);
    // The bitmap must be out of the memory DC before either object is destroyed.
    memory.SelectObject(oldBitmap);
    memory.DeleteDC();

    CPen pen;
    pen.CreatePen(PS_SOLID, 0, outline);
    CPen* oldPen = dc->SelectObject(&pen);
    // The null brush keeps Rectangle from filling over the tiles just painted.
    CGdiObject* oldBrush = dc->SelectStockObject(NULL_BRUSH);
    dc->Rectangle(&r);
    dc->SelectObject(oldPen);
    if (oldBrush != nullptr) dc->SelectObject(oldBrush);
    pen.DeleteObject();
}

// --- CMedItemMedia --------------------------------------------------------------------------------

CMedItemMedia::CMedItemMedia() { CMedItemMedia::SetDefault(); }

CMedItemMedia::CMedItemMedia(medId* record, const char* name) {
    CMedItemMedia::SetDefault();
    if (record == nullptr) return;
    CPoint pos(record->wPosX / 2, record->wPosY / 2);
    CSize frame(record->wWidth / 2, record->wHeight / 2);
    SetItmPos(pos);
    SetItmFrame(frame);
    SetLength(static_cast<short>(record->wLength));
    SetType(0x2F);
    SetItemName(name != nullptr ? CString(name) : CString());
    SetItemColor(0);
    // Bit 0x02 is dropped on reading, while GetContent sets 0x81 on writing: a record byte of 0x83
    // is kept as 0x81 and written as 0x81.
    m_vsctrl = record->bZero3 & static_cast<BYTE>(~0x02);
    SetRectype(0);
}

CMedItemMedia::~CMedItemMedia() = default;

void CMedItemMedia::SetDefault() {
    CMedItemRect::SetDefault();
    SetType(0x2F);
    SetLength(12);
    SetItemColor(0);
    SetRectype(0);
    SetLevel(1);
    SetExtype(0);
    SetCtlflag(0x40);
    SetRepdir(0);
    m_vsctrl = 0;
    m_initFileName.Empty();
}

void CMedItemMedia::GetContent(medId& record) {
    CMedItem::GetContent(record);
    record.bZero3 = m_vsctrl | 0x81;
}

void CMedItemMedia::GetContent(medIdEx& record) {
    record = medIdEx{};
    GetContent(record.id);
    // Set after the short form is filled in, so that the size of the extended record is the one
    // that stays.
    record.id.bSize = sizeof(medIdEx);
    record.id.wZero16 = 0;  // the words at 20 and 22 lie in abRest, already zero
}

int CMedItemMedia::GetContentInitM(BYTE* block, size_t capacity) {
    return qivitems::initblock::Write(block, capacity, m_initFileName, GetLength());
}

int CMedItemMedia::ConvertCB(tagMEDITMCBDATA* record, int direction) {
    // Direction 0 writes the item into the record, any other value reads it back. If the base part
    // fails, the control byte is not transferred.
    if (!CMedItem::ConvertCB(record, direction)) return 0;
    if (direction == 0)
        record->bVsctrl = m_vsctrl;
    else
        m_vsctrl = record->bVsctrl;
    return 1;
}

void CMedItemMedia::CopyItem(CMedItem* source, int mask) {
    CMedItem::CopyItem(source, mask);
    auto* media = dynamic_cast<CMedItemMedia*>(source);
    if (media == nullptr || media == this) return;
    m_vsctrl = media->m_vsctrl;
    m_initFileName = media->m_initFileName;
}

int CMedItemMedia::PropertyDlg(CPropertyData* data) {
    if (data == nullptr) return 0;
    data->SetVsctrl(m_vsctrl);
    data->SetInitFileName(m_initFileName);
    // The members are read back only after the base call succeeds, so a result of 0 leaves both
    // unchanged.
    if (!CMedItem::PropertyDlg(data)) return 0;
    m_vsctrl = data->GetVsctrl();
    m_initFileName = data->GetInitFileName();
    return 1;
}

// --- initial-value blocks ------------------------------------------------------------------------

namespace qivitems::initblock {

// Rounds up to an even size: 12 stays 12, 13 becomes 14, and a negative length counts as 0.
int Size(int length) { return length < 0 ? 0 : length + (length & 1); }

int Write(BYTE* block, size_t capacity, const CString& text, int length) {
    const int size = Size(length);
    if (block == nullptr || static_cast<size_t>(size) > capacity) return 0;
    // Text is cut at the length, not at the rounded size: length 5 copies at most 5 bytes but
    // returns 6. A result of 0 means either an empty block or one that was refused.
    const int n = std::min(text.GetLength(), std::max(length, 0));
    if (n > 0) std::memcpy(block, static_cast<LPCSTR>(text), static_cast<size_t>(n));
    return size;
}

}  // namespace qivitems::initblock

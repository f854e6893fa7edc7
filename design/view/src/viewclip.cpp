// The form view's exchange with other programs through the clipboard: the
// names of the selected form items as text, a picture of the selected
// objects as a bitmap, and a picture from the clipboard as an overlay
// image. None of them empties the clipboard: the copy commands let the
// document write its own formats first, and these are added to them.
#include <cstring>
#include <iterator>
#include <memory>

#include "dibitmap.h"
#include "kladedoc.h"
#include "kladeview.h"
#include "meditem.h"
#include "ovdimage.h"
#include "ovdline.h"
#include "plat/clipboard.h"
#include "qivcommon.h"
#include "undomng.h"
#include "viewres.h"

namespace {

// The resolutions a mainframe overlay's image takes, by the horizontal
// pixels a metre of the picture: the smallest bound passed picks the row.
struct ImageResolution {
    LONG above;  // chosen when the picture's pixels a metre exceed this
    int dpi;
    LONG pelsPerMeter;
    unsigned char code;
};
// The order matters: bounds must fall from row to row, because ResolutionFor takes the first one
// exceeded. A picture of 11811 pixels a metre fails 17160 and 13650, passes 10530 and gets 300
// dpi. A picture that states 0 still passes the last bound of -1 and gets 200 dpi.
constexpr ImageResolution kResolutions[] = {
    {17160, 480, 18720, 0xB1}, {13650, 400, 15600, 0xB3}, {10530, 300, 11700, 0xC4},
    {8580, 240, 9360, 0xC1},   {-1, 200, 7800, 0xC3},
};

const ImageResolution& ResolutionFor(LONG pelsPerMeter) {
    for (const ImageResolution& r : kResolutions)
        if (pelsPerMeter > r.above) return r;
    // Reached only for a negative resolution of -1 or less, which gets the lowest row too.
    return kResolutions[std::size(kResolutions) - 1];
}

}  // namespace

// Makes two passes over the selection, one to size the block and one to fill it, so both must
// count a name the same way. Returns 1 once the text has been offered to the clipboard, else 0.
int CKladeView::CopyNamesAsText() {
    CManageMedItm* mng = GetDocument()->GetMedMng();
    CMedItemList& selected = mng->GetSelectList();
    if (selected.IsEmpty()) return 0;
    // Each name takes its length plus 2 bytes for the line end: "AB" and "C" give 4 + 3 = 7, and
    // the block gets one more byte for the terminating zero.
    size_t n = 0;
    for (POSITION pos = selected.GetHeadPosition(); pos;)
        n += static_cast<size_t>(selected.GetNext(pos)->GetItemName().GetLength()) + 2;
    // A single item without a name gives exactly 2, a bare line end that is not worth copying.
    if (n <= 2) return 0;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, n + 1);
    char* text = block ? static_cast<char*>(GlobalLock(block)) : nullptr;
    if (!text) {
        if (block) GlobalFree(block);
        frMessageBox(2, 0);
        return 0;
    }
    std::memset(text, 0, n + 1);
    size_t at = 0;
    for (POSITION pos = selected.GetHeadPosition(); pos;) {
        const CString name = selected.GetNext(pos)->GetItemName();
        std::memcpy(text + at, static_cast<LPCSTR>(name), static_cast<size_t>(name.GetLength()));
        at += static_cast<size_t>(name.GetLength());
        text[at++] = '\r';
        text[at++] = '\n';
    }
    GlobalUnlock(block);
    // Until SetClipboardData takes the block it belongs to this function, so it is freed here when
    // the clipboard cannot be opened. After the hand-over the system owns it and it must not be
    // freed.
    if (!OpenClipboard()) {
        GlobalFree(block);
        return 0;
    }
    ::SetClipboardData(CF_TEXT, block);
    ::CloseClipboard();
    return 1;
}

int CKladeView::CopyAsBitmap() {
    CKladeDoc* doc = GetDocument();
    CManageMedItm* mng = doc->GetMedMng();
    CManageOvdItm* ovd = doc->GetManageOvdItm();
    if (mng->GetSelectList().IsEmpty() && mng->GetSelectGraphList().IsEmpty() &&
        ovd->SelectItemList.IsEmpty())
        return 0;
    const CPoint origin = m_tracker.m_rectLP.TopLeft();
    // One pixel is added so that the right and bottom edges fall inside the bitmap: a width of 100
    // gives 101. A straight line has an extent of 0 in one direction and gets 2.
    const int width = m_tracker.m_rect.Width() + (m_tracker.m_rect.Width() == 0 ? 2 : 1);
    const int height = m_tracker.m_rect.Height() + (m_tracker.m_rect.Height() == 0 ? 2 : 1);
    const int zoom = GetZoom();

    CDC memory;
    CBitmap bitmap;
    {
        CDC* window = GetDC();
        if (!window) return 0;
        // The bitmap is made compatible with the window, not with the new memory context, which
        // starts with a monochrome bitmap and would lose the colours.
        const BOOL made =
            memory.CreateCompatibleDC(window) && bitmap.CreateCompatibleBitmap(window, width, height);
        ReleaseDC(window);
        if (!made) return 0;
    }
    CBitmap* old = memory.SelectObject(&bitmap);
    memory.SetMapMode(MM_TEXT);
    // The white fill runs in MM_TEXT, where width and height are pixels; SetDrawDC must come after
    // it.
    if (!memory.PatBlt(0, 0, width, height, WHITENESS)) {
        memory.SelectObject(old);
        return 0;
    }
    SetDrawDC(memory.GetSafeHdc(), zoom, zoom, 720);
    DrawSelectionAt(&memory, origin);
    // A bitmap still selected into a context must not go to the clipboard, so the old one is put
    // back first. Detach then gives up the handle; otherwise the CBitmap destructor would delete
    // the clipboard's picture.
    memory.SelectObject(old);
    memory.DeleteDC();
    if (!OpenClipboard()) return 0;
    ::SetClipboardData(CF_BITMAP, bitmap.Detach());
    ::CloseClipboard();
    return 1;
}

// Draws overlay objects first, then partition lines, then form items, so later kinds cover earlier
// ones. Each object is really moved by minus the origin, drawn and moved back; leaving a loop
// between the two moves would leave the document changed.
void CKladeView::DrawSelectionAt(CDC* pDC, CPoint origin) {
    CKladeDoc* doc = GetDocument();
    CManageMedItm* mng = doc->GetMedMng();
    CManageOvdItm* ovd = doc->GetManageOvdItm();
    const CPoint back(-origin.x, -origin.y);
    const int overlayLine = ovd->GetUlineMode() ? 1 : 0;
    for (POSITION pos = ovd->SelectItemList.GetTailPosition(); pos;) {
        COvdItem* object = ovd->SelectItemList.GetPrev(pos);
        MoveOvdPoints(object, back);
        object->Draw(pDC, 0, overlayLine, CPoint(0, 0));
        MoveOvdPoints(object, origin);
    }
    const int formLine = mng->IsChkULine() ? 1 : 0;
    CGraphItemList& graphs = mng->GetSelectGraphList();
    for (POSITION pos = graphs.GetTailPosition(); pos;) {
        COvdItemGraph* graph = graphs.GetPrev(pos);
        CRect part(0, 0, 0, 0);
        if (CMedGroup* group = mng->SearchGroup(graph)) mng->GetPartRect(group, part);
        MoveOvdPoints(graph, back);
        // Graph positions count from their partition, so its corner is passed as offset. With
        // origin y 300, partition top 200 and a line at y 150, the line moves to -150 and is drawn
        // at 50.
        graph->Draw(pDC, 0, formLine, part.TopLeft());
        MoveOvdPoints(graph, origin);
    }
    CMedItemList& items = mng->GetSelectList();
    for (POSITION pos = items.GetTailPosition(); pos;) {
        CMedItem* item = items.GetPrev(pos);
        CRect part(0, 0, 0, 0);
        if (CMedGroup* group = mng->SearchGroup(item)) mng->GetPartRect(group, part);
        // The position is saved and written back as it was, not recomputed from the origin.
        const CPoint at = item->GetItmPos();
        CPoint moved = at + back;
        item->SetItmPos(moved);
        item->Draw(pDC, part.TopLeft(), 0, formLine, 0);
        CPoint put = at;
        item->SetItmPos(put);
    }
}

// The new item is in no list yet: the caller must add it to the document or delete it. An item of
// another class is deleted and the answer is null.
COvdItemImage* CKladeView::NewImageItem() {
    CKladeDoc* doc = GetDocument();
    CManageOvdItm* ovd = doc->GetManageOvdItm();
    COvdItem* made = ovd->CreateNewItem(OVD_KIND_IMAGE, 0, doc->GetRegData(), ovd->GetOvdColorHead(), 0, 0);
    auto* image = dynamic_cast<COvdItemImage*>(made);
    if (!image) delete made;
    return image;
}

// Puts the picture with its top-left corner at the given logical point, selects it and records one
// undo step. The item joins the document only after StandUpCheck accepts it, so earlier failures
// just delete the item and the record.
int CKladeView::PasteImage(CPoint at) {
    if (!::IsClipboardFormatAvailable(CF_BITMAP) && !::IsClipboardFormatAvailable(CF_DIB)) return 0;
    CKladeDoc* doc = GetDocument();
    CManageOvdItm* ovd = doc->GetManageOvdItm();
    CDIBitmap picture;
    {
        CClientDC dc(this);
        const int read = picture.GetClipboardData(&dc, 0);
        if (read == CDIBitmap::kNoMemory) frMessageBox(2, 0);
        if (read != CDIBitmap::kLoaded) return 0;
    }
    CUndoMng* undo = doc->GetUndoMng();
    CUndoRecord* record = undo->NewRecord();
    if (!record) {
        picture.Free();
        return 0;
    }
    record->SetKind(3, doc->GetMedMng()->GetEditMode());
    COvdItemImage* image = NewImageItem();
    if (!image) {
        picture.Free();
        delete record;
        frMessageBox(2, 0);
        return 0;
    }
    image->SetImgType(0xF0);
    image->SetForColor(0);
    // The header is copied so that the size can be read after the picture's data has gone to
    // SetBitmap. Its height may be negative, which marks a bitmap stored from the top row down,
    // hence the absolute value below.
    const BITMAPINFOHEADER header = picture.GetBitHeader()->bmiHeader;
    image->SetBitmap(picture.GetBitHeader(), picture.GetBitData());
    // The image keeps the size it has on the screen now.
    CSize size(header.biWidth, std::abs(header.biHeight));
    {
        CClientDC dc(this);
        const int zoom = GetZoom();
        SetDrawDC(dc.GetSafeHdc(), zoom, zoom, 720);
        dc.DPtoLP(&size);
    }
    CPoint start = at;
    CPoint end = at + size;
    image->SetItmStrPos(start);
    image->SetItmEndPos(end);
    // Any answer but 0 refuses the image at this place and size.
    if (image->StandUpCheck(0, CPoint(0, 0)) != 0) {
        delete image;
        delete record;
        frMessageBox(1511, 0);
        return 0;
    }
    ovd->AddOvdItem(image);
    ovd->AddOvdItemSelect(image);
    record->AddToList18(image);
    undo->AddUndo(record, TRUE);
    if (std::unique_ptr<CClientDC> dc = CreateDrawDC()) InvalidateOvdItem(dc.get(), image);
    return 1;
}

// Rewrites the caller's header as well as the item, so it must run before SetBitmap receives that
// header.
void CKladeView::PrepareMainframeImage(COvdItemImage* image, BITMAPINFOHEADER* header) {
    const ImageResolution& r = ResolutionFor(header->biXPelsPerMeter);
    header->biXPelsPerMeter = r.pelsPerMeter;
    header->biYPelsPerMeter = r.pelsPerMeter;
    // 64-bit values keep the products below from overflowing: width times 7200 passes the 32-bit
    // range above 298261 pixels. The formula gives 720 units an inch, rounded to the nearest: 100
    // pixels at 300 dpi make 2400 tenths, so 240 units, and 101 pixels at 480 dpi make 1515
    // tenths, so 152.
    const long long width = header->biWidth;
    const long long height =
        header->biHeight < 0 ? -static_cast<long long>(header->biHeight) : header->biHeight;
    image->SetImgDsp(r.code);
    image->SetPixel(CSize(static_cast<int>(width), static_cast<int>(height)));
    // The natural size in the internal unit at the chosen resolution.
    CPoint end = image->GetItmStrPos() + CSize(static_cast<int>((width * 7200 / r.dpi + 5) / 10),
                                               static_cast<int>((height * 7200 / r.dpi + 5) / 10));
    image->SetItmEndPos(end);
}

// Returns an item with a picture but no place in the document, which the caller then owns. Null
// means that no item was made or that even the built-in picture could not be loaded.
COvdItemImage* CKladeView::CreateImageItem(CDC* pDC) {
    COvdItemImage* image = NewImageItem();
    if (!image) return nullptr;
    const int mainframe = image->GetOvdType() != 0 ? 1 : 0;
    CDIBitmap picture;
    const int read = picture.GetClipboardData(pDC, mainframe);
    // A damaged picture on the clipboard counts as none: the built-in one
    // takes its place.
    if (read != CDIBitmap::kLoaded) {
        CBitmap builtIn;
        if (!builtIn.LoadBitmap(mainframe ? IDB_IMAGE_MAINFRAME : IDB_IMAGE_DEFAULT) ||
            picture.DDBtoDIB(pDC, &builtIn) != CDIBitmap::kLoaded) {
            SetRulerSelect(CRect(0, 0, 0, 0), FALSE);
            delete image;
            return nullptr;
        }
    }
    image->SetImgType(0xF0);
    image->SetForColor(0);
    // This is a pointer into the picture, unlike the copy in PasteImage, so the resolution
    // PrepareMainframeImage writes reaches SetBitmap.
    BITMAPINFOHEADER* header = &picture.GetBitHeader()->bmiHeader;
    if (mainframe) PrepareMainframeImage(image, header);
    image->SetBitmap(picture.GetBitHeader(), picture.GetBitData());
    return image;
}

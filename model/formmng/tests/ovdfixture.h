// A small overlay for the overlay manager's tests: builders of each object
// kind placed in 1/720 inch, an 8 x 8 bitmap, and a manager that opens the
// protected identity numbering to the tests.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "manageovditm.h"
#include "ovdellipse.h"
#include "ovdimage.h"
#include "ovdline.h"
#include "ovdrect.h"
#include "ovdtext.h"

namespace ovdfix {

// The manager with the reader's and writer's numbering and the file-level
// members the tests read.
class TestOvdMng : public CManageOvdItm {
public:
    using CManageOvdItm::SetItemUniqueID;
    using CManageOvdItm::SetUniqueIDAllItem;
    int FileEdition() const { return m_fileEdition; }
    int LoadItemCount() const { return m_loadItemCount; }
};

inline void Place(COvdItem* item, CRect r) {
    CPoint s = r.TopLeft(), e = r.BottomRight();
    item->SetItmStrPos(s);
    item->SetItmEndPos(e);
}

// Each builder makes the object through the manager (so it carries the
// manager's type and colour table), places it and appends it to the list.
inline COvdItemRect* AddRect(CManageOvdItm& m, CRect r, bool shaded, int color = 0) {
    auto* rect = static_cast<COvdItemRect*>(m.CreateItem(OVD_KIND_RECT, 0, 0));
    rect->SetColortbl(m.GetOvdColorHead());
    Place(rect, r);
    rect->SetLineWidth(10);
    rect->SetLineColor(color);
    // No hatch is 0 in the native type, 0xE7 in the printer overlay family.
    const char none = m.GetOvdType() == 0 ? 0 : static_cast<char>(OVD_QOV_NOHATCH);
    const char shade = m.GetOvdType() == 0 ? -13 : static_cast<char>(0xE4);
    rect->SetHatchshade(shaded ? shade : none);
    rect->SetHatchColor(color);
    m.AddOvdItem(rect);
    return rect;
}

inline COvdItemLine* AddLine(CManageOvdItm& m, CPoint a, CPoint b, int color = 0) {
    auto* line = static_cast<COvdItemLine*>(m.CreateItem(OVD_KIND_LINE, 0, 0));
    line->SetColortbl(m.GetOvdColorHead());
    line->SetItmStrPos(a);
    line->SetItmEndPos(b);
    line->SetLineWidth(10);
    line->SetLineColor(color);
    m.AddOvdItem(line);
    return line;
}

inline COvdItemEllipse* AddEllipse(CManageOvdItm& m, CRect r, int color = 0) {
    auto* e = static_cast<COvdItemEllipse*>(m.CreateItem(OVD_KIND_ELLIPSE, 0, 0));
    e->SetColortbl(m.GetOvdColorHead());
    Place(e, r);
    e->SetLineWidth(10);
    e->SetLineColor(color);
    e->SetHatchshade(m.GetOvdType() == 0 ? 0 : static_cast<char>(OVD_QOV_NOHATCH));
    m.AddOvdItem(e);
    return e;
}

// A text box: its rectangle is its own, whatever fonts are installed.
inline COvdItemStr* AddText(CManageOvdItm& m, CRect r, const char* text, int color = 0) {
    auto* t = static_cast<COvdItemStr*>(m.CreateItem(OVD_KIND_TEXT, 0, 1));
    t->SetColortbl(m.GetOvdColorHead());
    Place(t, r);
    t->SetFontSize(110);
    t->SetFontColor(color);
    t->SetString(CString(text));
    m.AddOvdItem(t);
    return t;
}

// An 8 x 8 eight-bit bitmap of four colour bands (header, colours, bits).
inline std::vector<BYTE> BandBitmap() {
    BITMAPINFOHEADER h{};
    h.biSize = 40;
    h.biWidth = 8;
    h.biHeight = 8;
    h.biPlanes = 1;
    h.biBitCount = 8;
    std::vector<BYTE> out(40 + 4 * 256 + 8 * 8, 0);
    std::memcpy(out.data(), &h, 40);
    auto* table = reinterpret_cast<RGBQUAD*>(out.data() + 40);
    table[0] = RGBQUAD{0, 0, 255, 0};
    table[1] = RGBQUAD{0, 255, 0, 0};
    table[2] = RGBQUAD{255, 0, 0, 0};
    table[3] = RGBQUAD{0, 0, 0, 0};
    BYTE* bits = out.data() + 40 + 4 * 256;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) bits[y * 8 + x] = static_cast<BYTE>(x / 2);
    return out;
}

inline COvdItemImage* AddImage(CManageOvdItm& m, CRect r) {
    auto* img = static_cast<COvdItemImage*>(m.CreateItem(OVD_KIND_IMAGE, 0, 0));
    img->SetColortbl(m.GetOvdColorHead());
    Place(img, r);
    img->SetImgType(OVD_IMG_DIB);
    const std::vector<BYTE> dib = BandBitmap();
    img->SetPackedBitmap(dib.data(), dib.size());
    m.AddOvdItem(img);
    return img;
}

// The identities of the list, in order.
inline std::vector<std::string> Ids(CManageOvdItm& m) {
    std::vector<std::string> ids;
    POSITION pos = m.OvdItemList.GetHeadPosition();
    while (pos != nullptr) ids.emplace_back(static_cast<const char*>(m.OvdItemList.GetNext(pos)->GetItemUID()));
    return ids;
}

inline std::vector<COvdItem*> Items(const CManageOvdItm::OvdList& list) {
    std::vector<COvdItem*> out;
    POSITION pos = list.GetHeadPosition();
    while (pos != nullptr) out.push_back(list.GetNext(pos));
    return out;
}

}  // namespace ovdfix

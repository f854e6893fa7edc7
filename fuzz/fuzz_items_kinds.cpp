// Fuzz target of the record readers of the rectangle, bar-code, media,
// record and special items: each record is read out of the input through
// the bounded readers, an item is built from it, and written back.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "medbarcode.h"
#include "medrecord.h"
#include "medrect.h"
#include "medspecial.h"
#include "medtext.h"

namespace {

// Takes the next 'size' bytes of the input; false when they are not there.
template <class T>
bool Take(const uint8_t*& data, size_t& size, T& out) {
    return plat::medrec::ReadFixed(data, size, out) && (data += sizeof(T), size -= sizeof(T), true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tagmedBasic basic{};
    if (!Take(data, size, basic)) return 0;

    tagMEDQRCODE area;
    if (plat::barrec::ReadArea(data, size, area)) {
        CMedItemBar bar(&basic, "B", nullptr, &area.area, nullptr);
        tagMEDQRCODE qr;
        bar.GetContent(qr);
        tagMEDAREABAREXT back;
        bar.GetContent(back);
        BYTE block[0x10000 + 2];
        bar.GetContentInitBr(block);
        CMedItemBarFIM fim(&basic, "F", nullptr, &area.area, nullptr);
        fim.GetContent(back);
    }

    medId id{};
    if (plat::medrec::ReadFixed(data, size, id)) {
        CMedItemMedia media(&id, "M");
        medIdEx ex;
        media.GetContent(ex);
        CMedItemDummy dummy(CPoint(id.wPosX, id.wPosY), &media);
        dummy.SetParent(&media);
        dummy.GetContent(ex);
        dummy.GetContent(basic);
    }

    medZipExt zip{};
    medoutLetinf letinf{};
    if (plat::medrec::ReadFixed(data, size, zip) && plat::medrec::ReadFixed(data, size, letinf)) {
        CMedItemSp sp(&basic, "Z", &letinf, &zip, nullptr, 0);
        sp.GetContent(zip);
        sp.GetContent(letinf);
    }

    medRecTbl entry{};
    if (plat::medrec::ReadFixed(data, size, entry)) {
        CMedItemRec rec(entry.bRectype);
        rec.SetContent(&entry);
        rec.GetContent(entry);
    }

    tagMEDITMCBDATA cb{};
    if (plat::medrec::ReadFixed(data, size, cb)) {
        CMedItemBar bar;
        bar.ConvertCB(&cb, 1);
        bar.ConvertCB(&cb, 0);
        CMedItemMedia media;
        media.ConvertCB(&cb, 1);
        media.ConvertCB(&cb, 0);
    }
    return 0;
}

// Fuzz target of the record readers of the rectangle, bar-code, media,
// record and special items, and of the buttons, choice items and entry
// fields: each record is read out of the input through the bounded readers,
// an item is built from it, and written back.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "medbarcode.h"
#include "medbutton.h"
#include "medchoice.h"
#include "medentry.h"
#include "medrecord.h"
#include "medrect.h"
#include "medspecial.h"
#include "medtext.h"

namespace {

// Takes the next 'size' bytes of the input; false when they are not there.
template <class T>
bool Take(const uint8_t*& data, size_t& size, T& out) {
    return qivitems::medrec::ReadFixed(data, size, out) && (data += sizeof(T), size -= sizeof(T), true);
}

// Writes the records of a button with a head and a padded text into a
// buffer of exactly the size the record takes, and into one a byte short.
template <class Rec, class Write>
void WriteSized(const CString& text, Write write) {
    std::vector<BYTE> buf(10 + qivitems::medrec::PaddedTextLen(static_cast<size_t>(text.GetLength())));
    write(reinterpret_cast<Rec*>(buf.data()), buf.size());
    write(reinterpret_cast<Rec*>(buf.data()), buf.size() - 1);
}

// The button, choice and entry kinds: a text record, an entry record and a
// clipboard record from the input; the rest of the input is the literal
// data (not terminated) and the texts of the initial value and limits.
void ButtonsAndEntries(tagmedBasic& basic, const uint8_t* data, size_t size) {
    medoutMixlet letinf{};
    tagEdInAttr entry{};
    tagMEDITMCBDATA cb{};
    if (!Take(data, size, letinf) || !Take(data, size, entry) || !Take(data, size, cb)) return;
    const char* rest = reinterpret_cast<const char*>(data);
    const CString text(rest, static_cast<int>(size));
    static BYTE block[0x10000 + 2];

    CMedItemCButton btn(&basic, "C", &letinf, rest, nullptr, nullptr, 120, static_cast<int>(size));
    btn.SetContent(&entry);
    btn.GetContent(entry);
    tagMEDITMCBDATA out = cb;
    btn.ConvertCB(&out, 1);
    btn.ConvertCB(&out, 0);
    btn.SetMessageData(text);
    WriteSized<tagEdCBMessageS>(text,
                                [&](tagEdCBMessageS* r, size_t n) { btn.GetContentCBMsg(r, "MSG001", n); });
    btn.SetSendUrl(text);
    std::vector<BYTE> url(qivitems::medrec::TextRecordSize(static_cast<size_t>(text.GetLength())));
    btn.GetContentURL(reinterpret_cast<tagEdUrl*>(url.data()), url.size());
    CMedItemAttached att(&basic, "A", &letinf, rest, nullptr, nullptr, 120, static_cast<int>(size));
    att.SetContent(&entry);
    att.GetContent(entry);

    CMedItemRadio radio(&basic, "R", &letinf, nullptr, nullptr, 120);
    radio.SetContent(&entry);
    out = cb;
    radio.ConvertCB(&out, 1);
    radio.ConvertCB(&out, 0);
    radio.GetContent(basic);
    CMedItemCheck check(&basic, "K", &letinf, nullptr, nullptr, 120);
    check.SetContent(&entry);
    out = cb;
    check.ConvertCB(&out, 1);
    check.ConvertCB(&out, 0);

    CMedItemMixED ed(&basic, "E", &letinf, nullptr, nullptr, 120);
    ed.SetContent(&entry);
    out = cb;
    ed.ConvertCB(&out, 1);
    ed.ConvertCB(&out, 0);
    ed.SetInitText(text);
    ed.GetContentInit(block, sizeof(block));
    ed.GetDspStr();

    CMedItemNumED num(&basic, "N", &letinf, nullptr, nullptr, 120);
    num.SetContent(&entry);
    out = cb;
    num.ConvertCB(&out, 1);
    num.ConvertCB(&out, 0);
    const std::string zoned(rest, size);  // a block ends at its first zero byte
    num.SetContentInit(zoned.c_str());
    num.GetContentInit(block, sizeof(block));
    num.SetInitText(text);
    num.GetContentInit(block, sizeof(block));
    num.SetUpLimNumber(text);
    num.SetIneffcList(text);
    WriteSized<tagEdInputMaxS>(
        text, [&](tagEdInputMaxS* r, size_t n) { num.GetContentEdInputMax(r, EDLIMIT_UPPER, "LIM001", n); });
    WriteSized<tagInEffeS>(text, [&](tagInEffeS* r, size_t n) { num.GetContentInEffe(r, "INE001", n); });
    num.GetDspStr();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tagmedBasic basic{};
    if (!Take(data, size, basic)) return 0;

    tagMEDQRCODE area;
    if (qivitems::barrec::ReadArea(data, size, area)) {
        CMedItemBar bar(&basic, "B", nullptr, &area.area, nullptr);
        tagMEDQRCODE qr;
        bar.GetContent(qr);
        tagMEDAREABAREXT back;
        bar.GetContent(back);
        BYTE block[0x10000 + 2];
        bar.GetContentInitBr(block, sizeof(block));
        CMedItemBarFIM fim(&basic, "F", nullptr, &area.area, nullptr);
        fim.GetContent(back);
    }

    medId id{};
    if (qivitems::medrec::ReadFixed(data, size, id)) {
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
    if (qivitems::medrec::ReadFixed(data, size, zip) && qivitems::medrec::ReadFixed(data, size, letinf)) {
        CMedItemSp sp(&basic, "Z", &letinf, &zip, nullptr, 0);
        sp.GetContent(zip);
        sp.GetContent(letinf);
    }

    medRecTbl entry{};
    if (qivitems::medrec::ReadFixed(data, size, entry)) {
        CMedItemRec rec(entry.bRectype);
        rec.SetContent(&entry);
        rec.GetContent(entry);
    }

    tagMEDITMCBDATA cb{};
    if (qivitems::medrec::ReadFixed(data, size, cb)) {
        CMedItemBar bar;
        bar.ConvertCB(&cb, 1);
        bar.ConvertCB(&cb, 0);
        CMedItemMedia media;
        media.ConvertCB(&cb, 1);
        media.ConvertCB(&cb, 0);
    }

    ButtonsAndEntries(basic, data, size);
    return 0;
}

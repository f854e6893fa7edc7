// Fuzz target of the text items' record readers: a basic record, a text
// output record in any of its forms (24, 32 or 36 bytes), literal data of
// the rest of the input, the hyperlink record and the clipboard record, read
// into every text kind and written back.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "medtextkinds.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tagmedBasic basic{};
    qivitems::medrec::ReadFixed(data, size, basic);
    const uint8_t* rest = size > sizeof(basic) ? data + sizeof(basic) : data;
    const size_t restSize = size > sizeof(basic) ? size - sizeof(basic) : 0;

    medoutMixlet letinf{};
    if (qivitems::medtext::ReadLetinf(rest, restSize, letinf)) {
        const size_t used = letinf.bSize == MEDOUTMIXLET_SIZE       ? 36
                            : letinf.bSize == MEDOUTLETINFSIGN_SIZE ? 32
                                                                    : 24;
        const char* text = reinterpret_cast<const char*>(rest + used);
        const int textSize = static_cast<int>(restSize - used);

        CMedItemAnk ank(&basic, "B1", &letinf, nullptr, nullptr, 120);
        CMedItemNum num(&basic, "B1", &letinf, nullptr, nullptr, 120);
        CMedItemJpn jpn(&basic, "B1", &letinf, nullptr, nullptr, 120);
        CMedItemMix mix(&basic, "B1", &letinf, nullptr, nullptr, 120);
        CMedItemLtr ltr(&basic, "B1", &letinf, text, nullptr, nullptr, 120, textSize);
        medoutLetinf out{};
        medoutMixlet outMix{};
        medoutLetinfSign outSign{};
        tagmedBasic outBasic{};
        ank.GetContent(out);
        jpn.GetContent(out);
        num.GetContent(outSign);
        mix.GetContent(outMix);
        ltr.GetContent(outMix);
        ltr.GetContent(outBasic);
        (void)ltr.GetDspStr();
        (void)num.GetDspStr();
        (void)mix.GetDspStr();
    }

    CString url;
    qivitems::medtext::ReadUrl(rest, restSize, url);

    tagMEDITMCBDATA cb{};
    if (qivitems::medrec::ReadFixed(data, size, cb)) {
        CMedItemNum num;
        num.ConvertCB(&cb, 1);
        tagMEDITMCBDATA back{};
        num.ConvertCB(&back, 0);
        CMedItemLtr ltr;
        ltr.ConvertCB(&cb, 1);
        (void)ltr.GetPltdata();
    }
    return 0;
}

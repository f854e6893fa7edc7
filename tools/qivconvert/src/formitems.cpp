// The form's data items through the engine's form-definition reader.
#include <cstring>
#include <set>

#include "qivconvert.h"
#include "qivmedia.h"

namespace qivconvert {

namespace {

// Closes the reader's control block whatever happens.
struct OpenForm {
    FRCTL ctl{};
    bool open = false;
    ~OpenForm() {
        if (open) fcrcancel(&ctl);
    }
};

bool IsSummaryGroup(const char* name) {
    for (const char* n : {"RH", "PH", "CH", "DE"})
        if (std::strcmp(name, n) == 0) return true;
    return false;
}

// Whether the item carries data of its own: records pass their members on,
// a share copy writes into its origin's field.
bool IsDataItem(const FRITEM& f) {
    return f.cType != FR_TYPE_RECORD && f.cType != FR_TYPE_NONE && f.caName[0] != '\0' &&
           f.cShare != FR_SHARE_COPY;
}

}  // namespace

int ReadFormItems(const std::string& definition, std::vector<DataItem>* items) {
    OpenForm form;
    int rc = fcrmain(&form.ctl, definition.c_str(), 0, 0);
    if (rc < 0) return rc;
    form.open = true;
    FRHEADER header{};
    if ((rc = frmedchk(&form.ctl)) != FR_DELIVERED || (rc = frmdinit(&form.ctl)) != FR_OK ||
        (rc = frflvchk(&form.ctl, 1, 1)) != FR_DELIVERED ||
        (rc = frmdcst(&form.ctl, &header)) != FR_DELIVERED ||
        (rc = frflvchk(&form.ctl, 2, 1)) != FR_DELIVERED)
        return rc < 0 ? rc : FR_ERR_FORMAT;
    std::vector<FRITEM> walked;
    FRITEM item{};
    while ((rc = frmditm(&form.ctl, &item)) == FR_DELIVERED) walked.push_back(item);
    if (rc != FR_NOMORE) return rc < 0 ? rc : FR_ERR_FORMAT;

    // The form's kind as the engine tells it: a grouped form is a card when
    // its first partition is the page, a summary table when it is one of
    // the table's partitions; the report head's members are the "RH" items.
    bool card = header.cFormat == 0, summary = false;
    std::set<std::string> headMembers;
    if ((rc = frflvchk(&form.ctl, 3, 1)) != FR_DELIVERED) return rc < 0 ? rc : FR_ERR_FORMAT;
    FRGROUP group{};
    for (bool first = true; (rc = frmdgrp(&form.ctl, 1, &group, nullptr)) == FR_DELIVERED; first = false) {
        if (first && header.cFormat >= 0x20 && header.cFormat <= 0x2F) {
            card = std::strcmp(group.caName, "PAGE") == 0;
            summary = IsSummaryGroup(group.caName);
        }
        char member[FR_SHORT] = "";
        int m;
        while ((m = frmdgrp(&form.ctl, 2, nullptr, member)) == FR_DELIVERED)
            if (std::strcmp(group.caName, "RH") == 0) headMembers.emplace(member, strnlen(member, FR_SHORT));
        if (m != FR_NOMORE) return m < 0 ? m : FR_ERR_FORMAT;
    }
    if (rc != FR_NOMORE) return rc < 0 ? rc : FR_ERR_FORMAT;

    std::set<std::string> named;
    items->clear();
    for (const FRITEM& f : walked) {
        if (!IsDataItem(f)) continue;
        DataItem d;
        d.name.assign(f.caName, strnlen(f.caName, FR_NAME));
        if (!named.insert(d.name).second) continue;
        d.length = f.sDataLength;
        d.repeat = card && f.sRepeat > 1 ? f.sRepeat : 0;
        d.head = summary && headMembers.count(std::string(f.caShort, strnlen(f.caShort, FR_SHORT))) > 0;
        items->push_back(d);
    }
    return 0;
}

}  // namespace qivconvert

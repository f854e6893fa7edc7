// The form's data items through the engine's form-definition reader.
#include <cstring>
#include <map>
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

bool IsNumeric(const FRITEM& f) {
    return f.cType == FR_TYPE_NUMERIC || f.cType == FR_TYPE_IDNUMERIC ||
           (f.cType == FR_TYPE_SECONDARY && f.cSubType == 1);
}

}  // namespace

int ReadFormItems(const std::string& definition, std::vector<DataItem>* items, FormParts* parts) {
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
    std::map<std::string, std::string> partOf;  // an item's short name to its partition
    std::vector<std::string> order;
    if ((rc = frflvchk(&form.ctl, 3, 1)) != FR_DELIVERED) return rc < 0 ? rc : FR_ERR_FORMAT;
    FRGROUP group{};
    for (bool first = true; (rc = frmdgrp(&form.ctl, 1, &group, nullptr)) == FR_DELIVERED; first = false) {
        if (first && header.cFormat >= 0x20 && header.cFormat <= 0x2F) {
            card = std::strcmp(group.caName, "PAGE") == 0;
            summary = IsSummaryGroup(group.caName);
        }
        const std::string part(group.caName, strnlen(group.caName, sizeof group.caName));
        order.push_back(part);
        char member[FR_SHORT] = "";
        int m;
        while ((m = frmdgrp(&form.ctl, 2, nullptr, member)) == FR_DELIVERED) {
            const std::string shortName(member, strnlen(member, FR_SHORT));
            partOf.emplace(shortName, part);
            if (part == "RH") headMembers.insert(shortName);
        }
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
        const std::string shortName(f.caShort, strnlen(f.caShort, FR_SHORT));
        d.head = summary && headMembers.count(shortName) > 0;
        d.numeric = IsNumeric(f);
        if (const auto at = partOf.find(shortName); at != partOf.end()) d.part = at->second;
        items->push_back(d);
    }
    if (parts != nullptr) {
        parts->summary = summary;
        parts->names = summary ? order : std::vector<std::string>();
    }
    return 0;
}

}  // namespace qivconvert

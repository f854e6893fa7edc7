// The one table between the item library's kinds and the reader's type codes.
#include <iterator>

#include "meditem.h"
#include "qivmedia.h"

namespace qivmedia {

namespace {

// Text kinds keep the low half of their stored type byte (numeric 0x21 is
// type 1, postal 0x26 type 6, ...). Kinds that only draw (literals, date and
// time stamps, groups, buttons) carry no data and never reach the engine.
// Embedded media carry their media letter as the control byte; a
// placeholder repetition takes the kind of the item it repeats through the
// secondary type, alphanumeric unless the form says otherwise.
constexpr KindType kTable[] = {
    {MEDKIND_ANK, FR_TYPE_ALNUM, 0},
    {MEDKIND_NUM, FR_TYPE_NUMERIC, 0},
    {MEDKIND_JPN, FR_TYPE_JAPANESE, 0},
    {MEDKIND_MIX, FR_TYPE_MIXED, 0},
    {MEDKIND_LTR, FR_TYPE_NONE, 0},
    {MEDKIND_DATE, FR_TYPE_NONE, 0},
    {MEDKIND_TIME, FR_TYPE_NONE, 0},
    {MEDKIND_MEDIA, FR_TYPE_CONTROL, 0},
    {MEDKIND_BAR, FR_TYPE_BARCODE, 0},
    {MEDKIND_OCRB, FR_TYPE_ALNUM, 0},
    {MEDKIND_REC, FR_TYPE_RECORD, 0},
    {MEDKIND_SP26, FR_TYPE_POSTAL, 0},
    {MEDKIND_SP28, FR_TYPE_IDNUMERIC, 0},
    {MEDKIND_SP29, FR_TYPE_IDALNUM, 0},
    {MEDKIND_DUMMY, FR_TYPE_SECONDARY, FR_SUB_ALNUM},
    {MEDKIND_GRP, FR_TYPE_NONE, 0},
    {MEDKIND_BARFIM, FR_TYPE_BARCODE, 0},
    {MEDKIND_CBUTTON, FR_TYPE_NONE, 0},
    {MEDKIND_RADIO, FR_TYPE_NONE, 0},
    {MEDKIND_CHECK, FR_TYPE_NONE, 0},
    {MEDKIND_MIXED, FR_TYPE_MIXED, 0},
    {MEDKIND_NUMED, FR_TYPE_NUMERIC, 0},
    {MEDKIND_ATTACHED, FR_TYPE_NONE, 0},
};

}  // namespace

const KindType* KindTypeTable(size_t* count) {
    if (count) *count = std::size(kTable);
    return kTable;
}

bool TypeOfKind(int itemKind, BYTE* type, BYTE* subType) {
    for (const KindType& k : kTable) {
        if (k.itemKind != itemKind) continue;
        if (type) *type = k.type;
        if (subType) *subType = k.subType;
        return true;
    }
    return false;
}

}  // namespace qivmedia

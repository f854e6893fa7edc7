// Form information: MedInfo, ItemInfo, checkPmdSize, OperatorSet.
#include "qivmedinf.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "plat/kernel.h"
#include "qivalloc.h"
#include "qivbill.h"
#include "qivcasestr.h"
#include "qiverr.h"
#include "qivlib2.h"
#include "qivwin32.h"

GRPTBL** pGrpTbl = nullptr;
char caWriteName[8] = "";
int cRhInfo = 0;
char cPost = 0;
char cDenBody = 0;
int iMukouPos = 0;
int iBodyWork = 0;
char cMedCurrent = 0;
KETPGNODE* pTpgChain = nullptr;

namespace {

size_t g_medCapacity = 0;  // entries of pMedTbl (the null terminator included)
size_t g_grpCapacity = 0;

// The reader's call and its result go to the run's error log as well.
void LogReaderCall(const char* call, int rc) {
    KeErrLogOutput(pKeEnv, call, rc, 0);
}

// Maps an open failure of the reader to the engine's message.
void ReportOpenFailure(const char* path, int rc) {
    LogReaderCall("fcrmain", rc);
    switch (rc) {
    case -901: qiverr(418, 0); break;
    case -401: case -223: case -214: case -213: qiverr(10, 0); break;
    case -254: case -253: case -251: case -208: qiverr(127, 0, path, rc); break;
    case -252: qiverr(128, 0, path, rc); break;
    case -209: qiverr(126, 0); break;
    case -204: qiverr(130, 0, path, rc); break;
    case -202: qiverr(129, 0, path, rc); break;
    default: qiverr(4, 0, path, rc); break;
    }
}

// Copies a name of at most `width` bytes up to a blank or its end.
void CopyShort(char* out, const char* in, size_t width) {
    size_t n = 0;
    while (n < width && in[n] && in[n] != ' ') ++n;
    std::memcpy(out, in, n);
    out[n] = '\0';
}

size_t TableCount() {
    size_t n = 0;
    while (pMedTbl && pMedTbl[n]) ++n;
    return n;
}

// Appends an item record; false when the table is full.
bool Append(MEDTBL* item) {
    size_t n = TableCount();
    if (n + 1 >= g_medCapacity) return false;
    pMedTbl[n] = item;
    return true;
}

void FreeItem(MEDTBL* item) {
    if (!item) return;
    Kefrfree(item->pGroupInd);
    if (!item->pShareArea) Kefrfree(item->pInput);  // a shared placement's is its partner's
    Kefrfree(item->pWork);
    Kefrfree(item->pWork2);
    Kefrfree(item->ppParts);
    Kefrfree(item->pRepText);
    Kefrfree(item->pBarOption);
    Kefrfree(item);
}

// The data kind of a form item (bit 0x80 aside).
BYTE KindOf(const FRITEM* f, MEDTBL* rec) {
    const int type = f->cType & 0x0F;
    BYTE kind = MED_KIND_ALNUM;
    switch (type) {
    case FR_TYPE_SECONDARY:
        kind = f->cSubType == FR_SUB_NUMERIC    ? MED_KIND_NUMERIC
               : f->cSubType == FR_SUB_JAPANESE ? MED_KIND_JAPANESE
                                                : MED_KIND_ALNUM;
        break;
    case FR_TYPE_NUMERIC:
    case FR_TYPE_IDNUMERIC: kind = MED_KIND_NUMERIC; break;
    case FR_TYPE_POSTAL:
        cPost = 1;
        kind = MED_KIND_POSTAL;
        break;
    case FR_TYPE_BARCODE:
        rec->cBarKind = f->cBarKind;
        kind = MED_KIND_ALNUM;
        break;
    case FR_TYPE_IDALNUM: kind = MED_KIND_ALNUM; break;
    case FR_TYPE_CONTROL:
        rec->cControl = f->cControl;
        kind = MED_KIND_ALNUM;
        break;
    default: kind = static_cast<BYTE>(type); break;
    }
    if (cMedCurrent && kind == MED_KIND_ALNUM) kind = MED_KIND_MIXED;
    return kind;
}

// The bytes of the page image one item's slots reach, from the first
// prefix byte to the end of the last slot (every repeat, body line and
// label). False when they leave the page.
bool InPage(const MEDTBL* item, const ENVTBL* envTbl) {
    const long prefix = envTbl->cPrefixLen;
    const long page = envTbl->iPageLength;
    if (item->sLength == 0 && (item->cFlags & MED_FLAG_RECORD)) return true;
    long start = static_cast<long>(item->sOffset) - prefix;
    // A record item's value is its members one after the other, each with
    // its prefix.
    long end = static_cast<long>(item->sOffset) + (item->ppParts ? item->sSlotLength : item->sLength);
    if (item->sRep > 1) end += static_cast<long>(item->sRep - 1) * item->sSlotLength;
    long extraLines = 0;
    if (item->cFlags & MED_FLAG_BODY) extraLines += (envTbl->iBodyLines > 0 ? envTbl->iBodyLines : 1) - 1;
    if (iSheelf == 1 && iRepeat > 1) extraLines += iRepeat - 1;
    end += extraLines * static_cast<long>(envTbl->iBodyLineLen);
    return start >= 0 && end <= page;
}

// The body lines as whole lines of the page image: the writers copy and
// mark a body line from the first body item's prefix over one body line
// length, so every line must end inside the page.
bool BodyLinesInPage(const ENVTBL* envTbl) {
    const MEDTBL* first = nullptr;
    for (MEDTBL** p = pMedTbl; *p && !first; ++p)
        if ((*p)->cFlags & MED_FLAG_BODY) first = *p;
    if (!first) return true;
    const long lines = envTbl->iBodyLines > 0 ? envTbl->iBodyLines : 1;
    const long start = static_cast<long>(first->sOffset) - envTbl->cPrefixLen;
    return start >= 0 && start + lines * static_cast<long>(envTbl->iBodyLineLen) <= envTbl->iPageLength;
}

// The form reader's control block and the clean-up of a failed read.
struct Reading {
    FRCTL ctl{};
    bool open = false;
    ~Reading() {
        if (open) {
            int rc = fcrcancel(&ctl);
            if (rc < 0) LogReaderCall("fcrcancel", rc);
        }
    }
};

int ReadRecordItem(FRCTL* ctl, const FRITEM& f, MEDTBL* rec, ENVTBL* envTbl);

// Reads the items of the form (level 2).
int ReadItems(FRCTL* ctl, ENVTBL* envTbl, std::vector<std::pair<MEDTBL*, std::string>>* barSources,
              const FRHEADER& h) {
    FRITEM f;
    for (;;) {
        int rc = frmditm(ctl, &f);
        if (rc == FR_NOMORE) return 0;
        if (rc != FR_DELIVERED) {
            LogReaderCall("frmditm", rc);
            qiverr(6, 0, rc);
            return -1;
        }
        if (f.cBodyEnd) cDenBody = 0;
        MEDTBL* rec = nullptr;
        if (f.cType == FR_TYPE_RECORD) {
            if (iSheelf == 1) iRepeat = f.sRepeat > 1 ? f.sRepeat : 1;
            const bool body = f.cBody || ((h.cFormat & 0xF0) == MED_FORMAT_GROUPED && f.sRepeat > 1);
            if (body) {
                cDenBody = 1;
                continue;
            }
            if (ItemInfo(&f, &rec, envTbl, f.caName, 1) < 0) return -1;
            if (!Append(rec)) {
                FreeItem(rec);
                qiverr(116, 0, static_cast<long>(g_medCapacity - 1));
                return -1;
            }
            if (ReadRecordItem(ctl, f, rec, envTbl) < 0) return -1;
        } else {
            if (ItemInfo(&f, &rec, envTbl, f.caName, 0) < 0) return -1;
            if (!Append(rec)) {
                FreeItem(rec);
                qiverr(116, 0, static_cast<long>(g_medCapacity - 1));
                return -1;
            }
        }
        if (h.sVersion >= FR_VERSION_EXT && f.cHasExt) {
            if (f.caRepText[0]) {
                rec->pRepText = KeStrDup(f.caRepText);
                if (!rec->pRepText) return qiverr(10, 0), -1;
            }
            if (MedIsNumeric(rec) && (rec->cFlags & MED_FLAG_BODY)) rec->sPlaces = f.sExtPlaces;
            if (f.cExtBarKind) rec->cBarKind = f.cExtBarKind;
            if (f.cHasBarOption) {
                rec->pBarOption = static_cast<BYTE*>(Kefralloc(FR_BAROPTION));
                if (!rec->pBarOption) return qiverr(10, 0), -1;
                std::memcpy(rec->pBarOption, f.baBarOption, FR_BAROPTION);
                rec->cRecFlags |= MED_REC_BAROPTION;
                if (f.caBarSource[0]) barSources->emplace_back(rec, f.caBarSource);
            }
        }
    }
}

// The members of a record item follow it; they are items of their own and
// parts of the record.
int ReadRecordItem(FRCTL* ctl, const FRITEM& f, MEDTBL* rec, ENVTBL* envTbl) {
    rec->cDataKind = cMedCurrent ? MED_KIND_MIXED : MED_KIND_ALNUM;
    rec->cFlags = MED_FLAG_MEMBER | MED_FLAG_RECORD;
    const bool parts = iSheelf != 1;
    if (parts) {
        rec->ppParts = static_cast<MEDTBL**>(Kefralloc(sizeof(MEDTBL*) * (MED_PART_MAX + 1)));
        if (!rec->ppParts) return qiverr(10, 0), -1;
    }
    const int prefix = envTbl->cPrefixLen;
    for (int i = 0; i < f.sMembers; ++i) {
        FRITEM m;
        int rc = frmditm(ctl, &m);
        if (rc != FR_DELIVERED) {
            LogReaderCall("frmditm", rc);
            qiverr(6, 0, rc);
            return -1;
        }
        const int runningBody = iMukouPos;
        MEDTBL* member = nullptr;
        if (ItemInfo(&m, &member, envTbl, m.caName, 0) < 0) return -1;
        member->cFlags |= MED_FLAG_MEMBER;
        if ((parts && i >= MED_PART_MAX) || !Append(member)) {
            FreeItem(member);
            qiverr(116, 0, static_cast<long>(parts ? MED_PART_MAX : g_medCapacity - 1));
            return -1;
        }
        if (parts) rec->ppParts[i] = member;
        if (i == 0) rec->sOffset = static_cast<uint16_t>(m.sDataLength ? m.sOffset : runningBody + prefix);
        int length = member->sLength;
        if (!cMedCurrent && MedKind(member) == MED_KIND_MIXED) length -= MED_MIXED_LENPREFIX;
        const long total = static_cast<long>(rec->sLength) + (length > 0 ? length : 0);
        const long slotTotal = static_cast<long>(rec->sSlotLength) + member->sSlotLength;
        if (slotTotal > 0xFFFF) {
            qiverr(418, 0);  // longer than any page
            return -1;
        }
        rec->sLength = static_cast<uint16_t>(total);
        rec->sSlotLength = static_cast<uint16_t>(slotTotal);
    }
    return 0;
}

// Classifies a grouped form by its first group.
void ClassifyByGroup(const FRGROUP& g, ENVTBL* envTbl) {
    auto is = [&](const char* name) { return std::strcmp(g.caName, name) == 0; };
    if (is("PAGE")) {
        envTbl->cFormFormat = MED_FORMAT_CARD;
        std::strcpy(caWriteName, "PAGE");
    } else if (is("COLUMN") || is("LABEL") || is("TAC")) {
        envTbl->cFormFormat = MED_FORMAT_COLUMN;
        ke::CopyField(caWriteName, sizeof caWriteName, g.caName, g.caName + std::strlen(g.caName));
    } else if (is("RH") || is("PH") || is("CH") || is("DE")) {
        envTbl->cFormFormat = MED_FORMAT_SUMMARY;
        if (is("RH")) cRhInfo = g.sHeight == envTbl->iPageDepth ? 1 : 2;
    }
}

// Builds the group records and their members of a summary table. `first`
// is the group already delivered.
int ReadGroups(FRCTL* ctl, const FRGROUP& first, ENVTBL* envTbl) {
    FRGROUP g = first;
    size_t n = 0;
    for (;;) {
        // A partition must lie inside the page: its start line and height
        // are lines of the page.
        if (g.sHeight > envTbl->iPageDepth || g.sStart > envTbl->iPageDepth - g.sHeight) {
            qiverr(418, 0);
            return -1;
        }
        if (n + 1 >= g_grpCapacity) {
            qiverr(418, 0);
            return -1;
        }
        auto* grp = static_cast<GRPTBL*>(Kefralloc(sizeof(GRPTBL)));
        if (!grp) return qiverr(10, 0), -1;
        pGrpTbl[n++] = grp;
        CopyShort(grp->caShort, g.caShort, 6);
        ke::CopyField(grp->caName, sizeof grp->caName, g.caName, g.caName + std::strlen(g.caName));
        grp->cBefore = g.cBefore;
        grp->cAfter = g.cAfter;
        grp->sStart = g.sStart;
        grp->sHeight = g.sHeight;
        grp->cFlag = g.cFlag;
        if (cMedCurrent)
            for (MEDTBL** p = pMedTbl; *p; ++p) (*p)->cTaken = 0;
        int count = 0;
        char member[FR_SHORT];
        for (;;) {
            int rc = frmdgrp(ctl, 2, nullptr, member);
            if (rc == FR_NOMORE) break;
            if (rc != FR_DELIVERED) {
                LogReaderCall("frmdgrp", rc);
                qiverr(6, 0, rc);
                return -1;
            }
            char name[7];
            CopyShort(name, member, 6);
            MEDTBL* item = nullptr;
            for (MEDTBL** p = pMedTbl; *p && !item; ++p)
                if (std::strcmp((*p)->caShort, name) == 0) item = *p;
            if (!item || item->cTaken) continue;
            if (count == GRP_ITEM_MAX) {
                qiverr(83, 0, static_cast<long>(GRP_ITEM_MAX));
                return -1;
            }
            grp->pItems[count++] = item;
            item->cTaken = 1;
        }
        int rc = frmdgrp(ctl, 1, &g, nullptr);
        if (rc == FR_NOMORE) return 0;
        if (rc != FR_DELIVERED) {
            LogReaderCall("frmdgrp", rc);
            qiverr(6, 0, rc);
            return -1;
        }
    }
}

// Fills the geometry fields of envTbl from the header.
void SetGeometry(const FRHEADER& h, ENVTBL* envTbl) {
    envTbl->cItemType = SCPT_ITEMTYPE_DD;
    envTbl->iLinePitch = h.sLinePitch;
    envTbl->cFormFormat = h.cFormat;
    int lines = h.sVersion >= FR_VERSION_EXT ? h.sBodyLinesExt : h.sBodyLines;
    envTbl->iBodyLines = lines > 0 ? lines : 1;
    envTbl->iPageLength = h.sPageLength;
    envTbl->iPageDepth = h.sPageDepth;
    envTbl->cPartNameStyle = h.cPartNameStyle;
    envTbl->cPaperSize = static_cast<BYTE>(h.cPaperCode & 0x1F);
    const bool custom = envTbl->cPaperSize == 15;
    envTbl->iPaperWidth = custom ? h.sPaperWidth : 0;
    envTbl->iPaperHeight = custom ? h.sPaperHeight : 0;
    envTbl->cPrefixLen = static_cast<BYTE>(h.cPrefix ? (h.cLongPrefix ? 5 : 3) : 0);
    envTbl->cCurrentForm = h.cCurrent;
    iKePrefixLen = envTbl->cPrefixLen;
    iMukouPos = 0;
    iBodyWork = 0;
}

int ReadForm(const char* path, ENVTBL* envTbl) {
    Reading r;
    int rc = fcrmain(&r.ctl, path, 0, 0);
    if (rc < 0) {
        ReportOpenFailure(path, rc);
        return -1;
    }
    r.open = true;
    const FRHEADER& hdr = r.ctl.stHeader;
    if (checkPmdSize(path, static_cast<long>(hdr.lFileSize)) < 0) return -1;
    if ((rc = frmedchk(&r.ctl)) != FR_DELIVERED) {
        LogReaderCall("frmedchk", rc);
        qiverr(5, 0, rc);
        return -1;
    }
    if ((rc = frmdinit(&r.ctl)) < 0) LogReaderCall("frmdinit", rc);
    // The areas lie inside the file; a smaller size than their own count
    // word leaves them empty.
    if (hdr.lItemArea > hdr.lFileSize || hdr.lGroupArea > hdr.lFileSize) return qiverr(418, 0), -1;
    auto areaBytes = [](uint32_t area) { return area > 2 ? area - 2 : 0u; };
    g_medCapacity = areaBytes(hdr.lItemArea) / MED_ITEM_AREA_BYTES + MED_TBL_SPARE;
    g_grpCapacity = areaBytes(hdr.lGroupArea) / MED_GROUP_AREA_BYTES + 1;
    pMedTbl = static_cast<MEDTBL**>(Kefralloc(sizeof(MEDTBL*) * g_medCapacity));
    pGrpTbl = static_cast<GRPTBL**>(Kefralloc(sizeof(GRPTBL*) * g_grpCapacity));
    if (!pMedTbl || !pGrpTbl) return qiverr(10, 0), -1;
    FRHEADER h;
    if ((rc = frflvchk(&r.ctl, 1, 1)) != FR_DELIVERED || (rc = frmdcst(&r.ctl, &h)) != FR_DELIVERED) {
        LogReaderCall("frmdcst", rc);
        qiverr(6, 0, rc);
        return -1;
    }
    if (!h.cCurrent || h.cKind == FR_KIND_UNSUPPORTED) {
        qiverr(128, 0, path, -252);
        return -1;
    }
    cMedCurrent = 1;
    SetGeometry(h, envTbl);

    std::vector<std::pair<MEDTBL*, std::string>> barSources;
    if ((rc = frflvchk(&r.ctl, 2, 1)) != FR_DELIVERED) {
        LogReaderCall("frflvchk", rc);
        qiverr(6, 0, rc);
        return -1;
    }
    if (ReadItems(&r.ctl, envTbl, &barSources, h) < 0) return -1;
    for (const auto& [item, source] : barSources)
        for (MEDTBL** p = pMedTbl; *p; ++p)
            if (*p != item && source == (*p)->caShort) (*p)->cRecFlags |= MED_REC_BARSOURCE;
    envTbl->iBodyLineLen = iBodyWork;

    if (h.cFormat < 16) {
        std::strcpy(caWriteName, "SCREEN");
    } else if (h.cFormat == MED_FORMAT_COLUMN) {
        std::strcpy(caWriteName, "ALLF");
    } else if (h.cFormat >= 32 && h.cFormat <= 47) {
        FRGROUP g;
        if ((rc = frflvchk(&r.ctl, 3, 1)) != FR_DELIVERED) {
            LogReaderCall("frflvchk", rc);
            qiverr(6, 0, rc);
            return -1;
        }
        rc = frmdgrp(&r.ctl, 1, &g, nullptr);
        if (rc == FR_DELIVERED) {
            iFreep = 1000;
            ClassifyByGroup(g, envTbl);
            if (envTbl->cFormFormat == MED_FORMAT_SUMMARY && ReadGroups(&r.ctl, g, envTbl) < 0) return -1;
        } else if (rc != FR_NOMORE) {
            LogReaderCall("frmdgrp", rc);
            qiverr(6, 0, rc);
            return -1;
        }
    }
    // Nothing is written before every slot is known to lie inside the page.
    if (envTbl->iPageLength <= 0) return qiverr(418, 0), -1;
    if (!BodyLinesInPage(envTbl)) return qiverr(418, 0), -1;
    for (MEDTBL** p = pMedTbl; *p; ++p)
        if (!InPage(*p, envTbl)) {
            KeLogFile(nullptr, 0, (std::string("item outside the page: ") + (*p)->caName).c_str());
            qiverr(418, 0);
            return -1;
        }
    return 0;
}

}  // namespace

int MedInfo(const char* path, ENVTBL* envTbl) {
    MedInfoFree();
    cPost = 0;
    cRhInfo = 0;
    cDenBody = 0;
    cMedCurrent = 0;
    iRepeat = 1;
    iFreep = 0;
    caWriteName[0] = '\0';
    // The break items of a previous form are gone with its table.
    std::memset(envTbl->pBreakItem, 0, sizeof envTbl->pBreakItem);
    int rc = ReadForm(path, envTbl);
    if (rc < 0) {
        MedInfoFree();
        return -1;
    }
    QivWinGetmsg();
    return 0;
}

int ItemInfo(const FRITEM* f, MEDTBL** slot, ENVTBL* envTbl, const char* name, int record) {
    auto* rec = static_cast<MEDTBL*>(Kefralloc(sizeof(MEDTBL)));
    if (!rec) {
        qiverr(10, 0);
        return -1;
    }
    *slot = rec;
    CopyShort(rec->caShort, f->caShort, 6);
    ke::CopyField(rec->caName, sizeof rec->caName, name, name + strnlen(name, SCPT_NAME - 1));
    if (record == 1) return 0;

    rec->cShare = f->cShare;
    CopyShort(rec->caSharePartner, f->caSharePartner, 6);
    rec->cDataKind = KindOf(f, rec);
    if (f->cEdit || (f->cAttr & FR_ATTR_DATE)) rec->cDataKind |= MED_KIND_UNSIGNED;
    if (f->cAttr & FR_ATTR_DATE) rec->cDateFlag = 1;

    const int prefix = envTbl->cPrefixLen;
    if (f->sDataLength) {
        rec->sLength = f->sDataLength;
        rec->sOffset = f->sOffset;
    } else {
        rec->sLength = f->sLayoutLength;
        rec->cRecFlags |= MED_REC_LAYOUT;
        long offset = cDenBody ? prefix + iMukouPos
                               : iMukouPos + static_cast<long>(envTbl->iBodyLines - 1) * iBodyWork + prefix;
        rec->sOffset = static_cast<uint16_t>(offset > 0xFFFF ? 0xFFFF : offset);
    }
    rec->sPlaces = f->sPlaces;
    rec->sLineOffset = f->sLineOffset;
    rec->sSlotLength = static_cast<uint16_t>(rec->sLength + prefix);
    rec->sRep = f->sRepeat;
    iMukouPos += rec->sSlotLength * (rec->sRep > 1 ? rec->sRep : 1);
    if (cDenBody) iBodyWork += rec->sSlotLength;

    if (f->cGroupInd) {
        rec->cInFlags |= MED_IN_GROUPIND;
        rec->pGroupInd = static_cast<char*>(Kefralloc(rec->sLength + 1u));
        if (!rec->pGroupInd) {
            qiverr(10, 0);
            return -1;
        }
    }
    if (cDenBody) rec->cFlags |= MED_FLAG_BODY;
    return 0;
}

int checkPmdSize(const char* path, long size) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExA(path, GetFileExInfoStandard, &data)) {
        const DWORD e = GetLastError();
        switch (e) {
        case 4: case 8: case 14: case 36: case 84: case 100: case 147: case 155: case 164: case 170:
        case 1130: case 1450: case 1721: qiverr(10, 0); break;
        case 2: case 3: qiverr(126, 0); break;
        case 32: qiverr(129, 0, path, 32L); break;
        default: qiverr(4, 0, path, static_cast<long>(e)); break;
        }
        return -1;
    }
    const unsigned long long actual =
        (static_cast<unsigned long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    if (size < 0 || actual != static_cast<unsigned long long>(size)) {
        qiverr(418, 0);
        return -1;
    }
    return 0;
}

namespace {

bool IsArithmetic(BYTE ope) {
    switch (ope) {
    case OPE_ADD: case OPE_SUB: case OPE_MUL: case OPE_DIV: case OPE_CAL: case OPE_SUM: case OPE_ALL:
    case OPE_MEAN: case OPE_MAX: case OPE_MIN: case OPE_CNT: return true;
    default: return false;
    }
}

// Operators that read the item's own input field.
bool KeepsInput(BYTE ope) {
    switch (ope) {
    case OPE_NONE: case OPE_DASH: case OPE_SHARED: case OPE_BREAK: case OPE_MEDIA: case OPE_CASE:
    case OPE_HEADSTR: case OPE_TAILSTR: case OPE_XMEDIA: case OPE_CONNECTSTR: return true;
    default: return false;
    }
}

bool HasDivisionOf(const ENVTBL* envTbl) {
    if (envTbl->iPagesPerDiv > 0) return true;
    for (MEDTBL** p = pMedTbl; p && *p; ++p)
        if ((*p)->cDivKey) return true;
    return false;
}

// The set-up of the string operators and its messages.
int StringOperatorSet(ENVTBL* envTbl, USRTBL* entry, MEDTBL* item) {
    const char* bad = nullptr;
    const char* keyword = "";
    const char* function = "";
    int rc = CS_OK;
    switch (entry->cOpe) {
    case OPE_CASE:
        keyword = "CASE", function = "CaseOperatorSet";
        rc = CaseOperatorSet(envTbl, entry, item, &bad);
        break;
    case OPE_HEADSTR:
    case OPE_TAILSTR:
        keyword = entry->cOpe == OPE_HEADSTR ? "HEADSTR" : "TAILSTR";
        function = "HeadStrAndTailStrOperatorSet";
        rc = HeadStrAndTailStrOperatorSet(envTbl, entry, item);
        break;
    case OPE_XMEDIA:
        keyword = "XMEDIA", function = "XMediaOperatorSet";
        rc = XMediaOperatorSet(envTbl, entry, item);
        break;
    default:
        keyword = "CONNECTSTR", function = "ConnectStrOperatorSet";
        rc = ConnectStrOperatorSet(envTbl, entry, item, &bad);
        break;
    }
    switch (rc) {
    case CS_OK: return 0;
    case CS_NOMEMORY: qiverr(10, 0); break;
    case CS_UNKNOWN_ITEM: qiverr(53, 0, bad ? bad : entry->caOpe1, keyword); break;
    case CS_FORMAT: case CS_COND_TYPES: case CS_COMPARE:
        if (entry->cOpe == OPE_CASE) qiverr(rc, 0, keyword);
        else qiverr(175, 0, function);
        break;
    case CS_ITEM_TYPE: qiverr(305, 0, keyword); break;
    default: qiverr(175, 0, function); break;
    }
    return -1;
}

}  // namespace

int OperatorSet(ENVTBL* envTbl, USRTBL* entry, MEDTBL* item) {
    const BYTE ope = entry->cOpe;
    item->cOpe = ope;
    item->cMediaKind = entry->cMediaKind;
    item->pUsr = entry;
    item->pExpr = entry->pExpr;
    std::memcpy(item->caOpe1, entry->caOpe1, SCPT_OPERAND);
    std::memcpy(item->caOpe2, entry->caOpe2, SCPT_OPERAND);

    const bool recordCal = pKeEnv && pKeEnv->kecRecordCal;
    if (IsArithmetic(ope) && (item->cRecFlags & MED_REC_LAYOUT) && item->sLength > 18 && !recordCal) {
        qiverr(423, 0, item->caName);
        return -1;
    }
    if (!KeepsInput(ope)) item->cInFlags &= static_cast<BYTE>(~MED_IN_INPUT);
    if (ope == OPE_ALL && envTbl->cFormFormat > 3) {
        qiverr(96, 0, item->caName);
        return -1;
    }
    if (ope == OPE_BPAGE && envTbl->cFormFormat == MED_FORMAT_SUMMARY) {
        qiverr(132, 0);
        return -1;
    }
    switch (ope) {
    case OPE_ADD: case OPE_SUB: case OPE_MUL: case OPE_DIV: case OPE_SUM: case OPE_ALL: case OPE_MAX:
    case OPE_MIN: case OPE_MEAN: case OPE_SET: case OPE_CNT:
        if (!ope::Work(item)) return qiverr(10, 0), -1;
        break;
    case OPE_BREAK: {
        const int level = entry->sBreakLevel;
        if (level < 1 || level > 16) break;
        if (envTbl->pBreakItem[level] && envTbl->pBreakItem[level] != item) {
            qiverr(98, 0, item->caName);
            return -1;
        }
        envTbl->pBreakItem[level] = item;
        Kefrfree(item->pWork2);
        item->pWork2 = Kefralloc(item->sLength + 1u);
        if (!item->pWork2) return qiverr(10, 0), -1;
        break;
    }
    case OPE_PAGE:
        if (!MedRunDivides(envTbl)) item->cOpe = OPE_SPAGE;
        break;
    case OPE_TPAGE:
        if (!MedRunDivides(envTbl)) {
            item->cOpe = OPE_STPAGE;
        } else if (!pTpgChain) {
            pTpgChain = static_cast<KETPGNODE*>(QivAlloc(sizeof(KETPGNODE)));
            if (!pTpgChain) return qiverr(10, 0), -1;
        }
        break;
    case OPE_CASE: case OPE_HEADSTR: case OPE_TAILSTR: case OPE_XMEDIA: case OPE_CONNECTSTR:
        return StringOperatorSet(envTbl, entry, item);
    default: break;
    }
    return 0;
}

bool MedRunDivides(const ENVTBL* envTbl) { return HasDivisionOf(envTbl); }

void MedInfoFree() {
    if (pMedTbl) {
        for (MEDTBL** p = pMedTbl; *p; ++p) FreeItem(*p);
        Kefrfree(pMedTbl);
        pMedTbl = nullptr;
    }
    if (pGrpTbl) {
        for (GRPTBL** g = pGrpTbl; *g; ++g) Kefrfree(*g);
        Kefrfree(pGrpTbl);
        pGrpTbl = nullptr;
    }
    pTpgChain = nullptr;  // lives in the run's block store (QivFree)
    g_medCapacity = g_grpCapacity = 0;
}

// The reader's calls over the registered provider.
#include "qivmedia.h"

#include <cstdlib>
#include <cstring>

namespace {

// Borrowed, not owned: nothing here deletes it, so a registered provider must outlive its use.
// While it is null, fcrmain answers FR_ERR_FORMAT.
qivmedia::FormProvider* g_provider = nullptr;

bool IsOpen(const FRCTL* ctl) { return ctl && ctl->pSource && ctl->iState >= 1; }

}  // namespace

namespace qivmedia {
void SetFormProvider(FormProvider* provider) { g_provider = provider; }
FormProvider* GetFormProvider() { return g_provider; }
}  // namespace qivmedia

extern "C" {

int fcrmain(FRCTL* ctl, const char* path, int /*options*/, int /*mode*/) {
    if (!ctl || !path) return FR_ERR_ORDER;
    // Clears the block unread, so an uninitialised one may be passed; one that still holds a
    // source must go through fcrcancel first, or that source leaks. A failure below leaves the
    // state at 0, and the later calls then answer FR_ERR_ORDER.
    std::memset(ctl, 0, sizeof *ctl);
    if (!g_provider) return FR_ERR_FORMAT;
    std::unique_ptr<qivmedia::FormSource> source;
    int rc = g_provider->Open(path, &source);
    if (rc < 0) return rc;
    if (!source) return FR_ERR_FORMAT;
    // The control block owns the source from here until fcrcancel deletes it.
    ctl->pSource = source.release();
    ctl->pSource->Header(&ctl->stHeader);
    ctl->iState = 1;
    return FR_OK;
}

// With the model's provider, three items give an item area of 2 + 64 * 3 = 194 bytes, so a file of
// 150 bytes is refused as damaged.
int frmedchk(FRCTL* ctl) {
    if (!IsOpen(ctl)) return FR_ERR_ORDER;
    const FRHEADER& h = ctl->stHeader;
    // The header's own areas must hold at least their two count bytes, and
    // the page must have room: a form without them is damaged.
    if (h.lItemArea < 2 || h.lGroupArea < 2 || h.lItemArea > h.lFileSize || h.lGroupArea > h.lFileSize)
        return FR_ERR_DAMAGED;
    ctl->iState = 2;
    return FR_DELIVERED;
}

int frmdinit(FRCTL* ctl) {
    if (!IsOpen(ctl)) return FR_ERR_ORDER;
    ctl->iState = 3;
    ctl->iLevel = 0;
    return FR_OK;
}

int frflvchk(FRCTL* ctl, int level, int /*flag*/) {
    // Levels may repeat or skip ahead but not go back: after 2, 3 passes and 1 fails until
    // frmdinit resets the level. That reset does not rewind the source's items or groups.
    if (!IsOpen(ctl) || level < 1 || level > 3 || level < ctl->iLevel) return FR_ERR_ORDER;
    ctl->iLevel = level;
    return FR_DELIVERED;
}

int frmdcst(FRCTL* ctl, FRHEADER* header) {
    if (!IsOpen(ctl) || ctl->iLevel != 1 || !header) return FR_ERR_ORDER;
    *header = ctl->stHeader;
    return FR_DELIVERED;
}

int frmditm(FRCTL* ctl, FRITEM* item) {
    if (!IsOpen(ctl) || ctl->iLevel != 2 || !item) return FR_ERR_ORDER;
    std::memset(item, 0, sizeof *item);
    int rc = ctl->pSource->NextItem(item);
    // Names always end inside their fields, whatever the provider gave.
    item->caShort[FR_SHORT - 1] = '\0';
    item->caName[FR_NAME - 1] = '\0';
    item->caRepText[FR_REPTEXT - 1] = '\0';
    item->caBarSource[FR_SHORT - 1] = '\0';
    return rc;
}

int frmdgrp(FRCTL* ctl, int mode, FRGROUP* group, char* member) {
    if (!IsOpen(ctl) || ctl->iLevel != 3) return FR_ERR_ORDER;
    if (mode == 1) {
        if (!group) return FR_ERR_ORDER;
        std::memset(group, 0, sizeof *group);
        int rc = ctl->pSource->NextGroup(group);
        group->caName[FR_NAME - 1] = '\0';
        group->caShort[FR_SHORT - 1] = '\0';
        // Cleared once the groups run out, so a member call after FR_NOMORE fails instead of
        // reading on in the last group.
        ctl->iGroupOpen = rc == FR_DELIVERED;
        return rc;
    }
    if (mode == 2) {
        if (!member || !ctl->iGroupOpen) return FR_ERR_ORDER;
        std::memset(member, 0, FR_SHORT);
        int rc = ctl->pSource->NextMember(member);
        member[FR_SHORT - 1] = '\0';
        return rc;
    }
    return FR_ERR_ORDER;
}

int fcrcancel(FRCTL* ctl) {
    if (!ctl) return FR_ERR_ORDER;
    // Deleting null does nothing, so a second cancel is harmless.
    delete ctl->pSource;
    ctl->pSource = nullptr;
    ctl->iState = 0;
    return FR_OK;
}

// A size of 0 still gets one zeroed byte, so null means only that the allocation failed. Release
// the block with frfree.
void* fralloc(size_t size) { return std::calloc(size ? size : 1, 1); }

void frfree(void* block) { std::free(block); }

}  // extern "C"

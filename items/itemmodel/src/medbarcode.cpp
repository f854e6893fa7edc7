// Bar-code items: kind rules, the area and QR records, the common records,
// the clipboard, copying, the property sheet and the placeholder numbers.
#include "medbarcode.h"

#include <cstring>

#include "laycheck.h"
#include "medtext.h"
#include "propertydata.h"

namespace {

bool IsQrKind(BYTE kind) { return kind >= BCKIND_QR_FIRST && kind <= BCKIND_QR_LAST; }

BYTE PercentOfLevel(BYTE level) {
    switch (level) {
    case 0: return 7;
    case 2: return 25;
    case 3: return 30;
    default: return 15;
    }
}

BYTE LevelOfPercent(BYTE percent) {
    switch (percent) {
    case 7: return 0;
    case 25: return 2;
    case 30: return 3;
    default: return 1;
    }
}

WORD Twice(int v) { return static_cast<WORD>((v * 2) & 0xFFFF); }

}  // namespace

// --- construction -------------------------------------------------------------------------------

CMedItemBar::CMedItemBar() { CMedItemBar::SetDefault(); }

CMedItemBar::CMedItemBar(tagmedBasic* basic, const char* name, medoutLetinf*, tagMEDAREABAREXT* area,
                         DWORD*) {
    CMedItemBar::SetDefault();
    if (basic != nullptr) {
        CPoint pos(basic->wPosX / 2, basic->wPosY / 2);
        SetItmPos(pos);
        SetLength(static_cast<short>(basic->wLength));
    }
    SetItemName(name != nullptr ? CString(name) : CString());
    if (area == nullptr) return;
    CSize frame(area->wWidth / 2, area->wHeight / 2);
    SetItmFrame(frame);
    m_bc = area->bBc;
    m_bcinf = area->bBcinf & static_cast<BYTE>(~BCINF_READCLEAR);
    m_bcdir = area->bBcdir;
    if (IsAddon()) m_addonNumber = area->wAddon;
    if (area->bSize == sizeof(tagMEDQRCODE)) {
        const auto* qr = reinterpret_cast<const tagMEDQRCODE*>(area);
        m_qrErrRevRat = LevelOfPercent(qr->bErrRevRat);
        m_qrDivision = qr->bDivision;
        m_qrDirection = (qr->bDirection & 0x01) ? 1 : 0;
    }
}

CMedItemBar::~CMedItemBar() = default;

void CMedItemBar::SetDefault() {
    CMedItemRect::SetDefault();
    SetType(0x2E);
    SetLength(12);
    SetItemColor(0);
    SetRectype(0);
    SetLevel(1);
    SetExtype(0);
    SetCtlflag(0x40);
    SetRepdir(0);
    m_bc = 2;
    m_bcinf = 0;
    m_bcdir = 0;
    m_addonItem = nullptr;
    m_addonNumber = 0;
    m_fim = 0;
    m_initBcData.Empty();
    m_qrErrRevRat = 1;
    m_qrDivision = 1;
    m_qrDirection = 0;
}

// --- kind rules -----------------------------------------------------------------------------------

int CMedItemBar::IsFixLen() const {
    switch (m_bc) {
    case 2:
    case 3:
    case 7:
    case 8:
    case 194:
    case 195:
    case 197:
    case 209:
    case 210:
    case 211:
    case 212: return 1;
    default: return 0;
    }
}

int CMedItemBar::IsAddon() const {
    switch (m_bc) {
    case 7:
    case 8:
    case 194:
    case 195:
    case 197: return (m_bcinf & BCINF_ADDON) ? 1 : 0;
    default: return 0;
    }
}

int CMedItemBar::GetDspBitmap(int printing) {
    if (IsQrKind(m_bc)) return printing ? IDB_QR_PRINT : IDB_QR_SCREEN;
    return printing ? IDB_BAR_PRINT : IDB_BAR_SCREEN;
}

// --- records -------------------------------------------------------------------------------------

void CMedItemBar::GetContent(medoutLetinf& record) {
    record = medoutLetinf{};
    record.bSize = sizeof(medoutLetinf);
    record.bType = GetType();
}

void CMedItemBar::GetContent(tagMEDAREABAREXT& record) {
    const CSize frame = GetItmFrame();
    record = tagMEDAREABAREXT{};
    record.bSize = sizeof(tagMEDAREABAREXT);
    record.bBc = m_bc;
    record.wHeight = Twice(frame.cy);
    record.wWidth = Twice(frame.cx);
    record.bBcinf = m_bcinf;
    record.bBcdir = m_bcdir;
    // The form writer puts the add-on item's record-table place here.
    record.wAddon = 0;
}

void CMedItemBar::GetContent(tagMEDQRCODE& record) {
    record = tagMEDQRCODE{};
    GetContent(record.area);
    record.area.bSize = sizeof(tagMEDQRCODE);
    record.area.bBcinf = 0;
    record.bErrRevRat = PercentOfLevel(m_qrErrRevRat);
    record.bDivision = m_qrDivision;
    if (m_qrDirection == 1) record.bDirection = 0x01;
}

int CMedItemBar::GetContentInitBr(BYTE* block, size_t capacity) {
    return qivitems::initblock::Write(block, capacity, m_initBcData, GetLength());
}

// --- clipboard and copying -------------------------------------------------------------------------

int CMedItemBar::ConvertCB(tagMEDITMCBDATA* record, int direction) {
    if (!CMedItem::ConvertCB(record, direction)) return 0;
    if (direction == 0) {
        record->bBc = m_bc;
        record->bBcdir = m_bcdir;
        record->bBcinf = m_bcinf;
        if (IsAddon() && m_addonItem != nullptr) {
            record->bAddRectype = m_addonItem->GetRectype();
            record->wAddLen = static_cast<WORD>(m_addonItem->GetLength());
        }
        record->bQRDivision = m_qrDivision;
        record->bQRErrRevRat = m_qrErrRevRat;
        record->bQRDirection = m_qrDirection;
    } else {
        m_bc = record->bBc;
        m_bcdir = record->bBcdir;
        m_bcinf = record->bBcinf;
        m_qrDivision = record->bQRDivision;
        m_qrErrRevRat = record->bQRErrRevRat;
        m_qrDirection = record->bQRDirection;
    }
    return 1;
}

void CMedItemBar::CopyItem(CMedItem* source, int mask) {
    CMedItem::CopyItem(source, mask);
    auto* bar = dynamic_cast<CMedItemBar*>(source);
    if (bar == nullptr || bar == this) return;
    m_bc = bar->m_bc;
    m_bcinf = bar->m_bcinf;
    m_bcdir = bar->m_bcdir;
    m_initBcData = bar->m_initBcData;
    if (mask & BARCOPY_NO_ADDON)
        UncheckAddon();
    else
        m_addonItem = bar->m_addonItem;
    m_qrErrRevRat = bar->m_qrErrRevRat;
    m_qrDivision = bar->m_qrDivision;
    m_qrDirection = bar->m_qrDirection;
}

// --- property sheet ------------------------------------------------------------------------------

int CMedItemBar::PropertyDlg(CPropertyData* data) {
    if (data == nullptr) return 0;
    data->SetBc(m_bc);
    data->SetBcinf(m_bcinf);
    data->SetBcdir(m_bcdir);
    if (m_addonItem != nullptr) {
        data->SetAddName(m_addonItem->GetItemName());
        data->SetAddRecType(m_addonItem->GetRectype());
        data->SetAddLen(m_addonItem->GetLength());
    }
    CRepeatInfo info;
    GetParentRepInfo(info);
    data->SetOkAddData((info.IsRepRec() || data->GetRecCnt() > 1999) ? 0 : 1);
    data->SetInitBcData(m_initBcData);
    data->SetQRErrRevRat(m_qrErrRevRat);
    data->SetQRDivision(m_qrDivision);
    data->SetQRDirection(m_qrDirection);
    if (!CMedItem::PropertyDlg(data)) return 0;

    m_bc = data->GetBc();
    m_bcinf = data->GetBcinf();
    m_bcdir = data->GetBcdir();
    if (!(m_bcinf & BCINF_ADDON)) {
        // The record item stays in the form; its disposal is the caller's.
        m_addonItem = nullptr;
    } else {
        if (m_addonItem == nullptr) {
            m_addonItem = new CMedItemRec();
            m_addonItem->SetAddon(1);
        }
        m_addonItem->SetItemName(data->GetAddName());
        m_addonItem->SetRectype(data->GetAddRecType());
        m_addonItem->SetLength(data->GetAddLen());
    }
    m_initBcData = data->GetInitBcData();
    m_qrErrRevRat = data->GetQRErrRevRat();
    m_qrDivision = data->GetQRDivision();
    m_qrDirection = data->GetQRDirection();
    return 1;
}

// --- CMedItemBarFIM --------------------------------------------------------------------------------

CMedItemBarFIM::CMedItemBarFIM() { MakeFIM(); }

CMedItemBarFIM::CMedItemBarFIM(tagmedBasic* basic, const char* name, medoutLetinf* letinf,
                               tagMEDAREABAREXT* area, DWORD* colors)
    : CMedItemBar(basic, name, letinf, area, colors) {
    MakeFIM();
}

CMedItemBarFIM::~CMedItemBarFIM() = default;

void CMedItemBarFIM::MakeFIM() {
    SetLength(1);
    SetFIM(1);
    SetType(0x4E);
    m_fimType = 0;
}

void CMedItemBarFIM::GetContent(tagmedBasic& record) {
    CMedItemBar::GetContent(record);
    record.wLength = 0;
}

void CMedItemBarFIM::GetContent(tagMEDAREABAREXT& record) {
    CMedItemBar::GetContent(record);
    const BYTE kind = GetBc();
    record.bBc = (kind >= BCKIND_FIM_A && kind <= BCKIND_FIM_C) ? kind : BCKIND_FIM_A;
    record.bBcinf = 0;
    record.bBcdir = 0;
}

int CMedItemBarFIM::PropertyDlg(CPropertyData* data) {
    if (data == nullptr) return 0;
    data->SetBcFim(GetBc());
    data->SetBcinf(GetBcinf());
    data->SetBcdir(GetBcdir());
    if (data->GetRecCnt() >= 2000) data->SetOkAddData(0);
    if (!CMedItem::PropertyDlg(data)) return 0;
    SetBc(data->GetBcFim());
    SetBcinf(data->GetBcinf());
    SetBcdir(data->GetBcdir());
    return 1;
}

// --- bounded reading -------------------------------------------------------------------------------

namespace qivitems::barrec {

bool ReadArea(const void* src, size_t avail, tagMEDQRCODE& out) {
    out = tagMEDQRCODE{};
    if (src == nullptr || avail < sizeof(tagMEDAREABAREXT)) return false;
    const BYTE size = *static_cast<const BYTE*>(src);
    if (size != sizeof(tagMEDAREABAREXT) && size != sizeof(tagMEDQRCODE)) return false;
    if (size == sizeof(tagMEDQRCODE) && avail >= sizeof(tagMEDQRCODE)) {
        std::memcpy(&out, src, sizeof(tagMEDQRCODE));
    } else {
        std::memcpy(&out.area, src, sizeof(tagMEDAREABAREXT));
        out.area.bSize = sizeof(tagMEDAREABAREXT);
    }
    return true;
}

}  // namespace qivitems::barrec

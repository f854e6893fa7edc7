// The document properties of a form and their copy for undo.
#include "mngsub.h"

CMngSub::CMngSub() = default;

void CMngSub::CopyUndoMed(CMngSub* source) {
    if (source == nullptr || source == this) return;
    m_defName = source->m_defName;
    m_title = source->m_title;
    m_comment = source->m_comment;
    m_mediaDir = source->m_mediaDir;
    m_accent = source->m_accent;
    m_accentFontColor = source->m_accentFontColor;
    m_accentBackColor = source->m_accentBackColor;
    m_dataOpenSave = source->m_dataOpenSave;
    m_popupZoom = source->m_popupZoom;
    m_transData = source->m_transData;
    m_barChkBarcode = source->m_barChkBarcode;
    m_barCharGap = source->m_barCharGap;
    m_barElementProportion = source->m_barElementProportion;
    m_barQuietZone = source->m_barQuietZone;
    m_barDrawQuietZone = source->m_barDrawQuietZone;
    m_barFuncCharFnc1 = source->m_barFuncCharFnc1;
    m_prtOvd = source->m_prtOvd;
    m_paperColor = source->m_paperColor;
    m_allBackColorFlag = source->m_allBackColorFlag;
}

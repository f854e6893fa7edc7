/*
 * Reads one form into a CPDocData and counts its items. LoadFromFile takes the file times, has
 * m_mng filled by the set loader or the form model, hands the drawn lines to m_ovd, adjusts item
 * names of older levels and merges the print script. CountItems runs last, on the finished item
 * list. The loader pointer is shared by all CPDocData objects of the process.
 */
#include <new>

#include "medconst.h"
#include "meditem.h"
#include "ovditem.h"
#include "ovdline.h"
#include "pdocac.h"
#include "plat/file.h"

namespace {
CPDocData::Loader g_loader = nullptr;
}

void CPDocData::SetLoader(Loader loader) { g_loader = loader; }

int CPDocData::Load(const char* path) {
    if (path == nullptr)
        return 0;
    if (LoadFromFile(path) != 1)
        return 0;
    CountItems();
    return 1;
}

void CPDocData::CountItems() {
    // Starting from zero lets the count be repeated after the item list has changed.
    m_itemCount = 0;
    m_nonLiteralCount = 0;
    CMedItemList& items = m_mng.GetItemList();
    for (POSITION pos = items.GetHeadPosition(); pos != nullptr;) {
        int kind = items.GetNext(pos)->GetKind();
        ++m_itemCount;
        if (kind != MEDKIND_LTR && kind != MEDKIND_DATE && kind != MEDKIND_TIME)
            ++m_nonLiteralCount;
    }
}

int CPDocData::LoadFromFile(const char* path) {
    CString script(path);
    // The last three bytes of the path are replaced, so "x/form.abc" gives "x/form.qiv"; a shorter
    // path has too little to replace.
    if (script.GetLength() < 3)
        return 0;
    // The print script lies beside the form: its extension is "qiv".
    script = script.Left(script.GetLength() - 3) + "qiv";
    {
        // The file has to open even when a loader is set, because the times come from it. The
        // block closes it again before the loader runs.
        CFile file;
        if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite))
            return 0;
        CFileStatus status;
        if (!file.GetStatus(status))
            return 0;
        m_created = status.m_ctime;
        m_modified = status.m_mtime;
        file.Close();
    }
    m_mng.SetDspMessageFlag(0);
    unsigned char flag = 0;
    CString overlayName;
    CGraphItemList lines;
    int loaded = g_loader != nullptr ? g_loader(*this, path)
                                     : m_mng.LoadFile(path, m_grid, flag, overlayName, lines, 1);
    // The form's own ruled lines and frames belong to the overlay manager,
    // whatever the load's result, so that none is lost.
    while (!lines.IsEmpty())
        m_ovd.AddOvdItem(lines.RemoveHead());
    if (loaded != 1)
        return 0;

    tagmedConst* consts = m_mng.GetMedConst();
    const BYTE* bytes = reinterpret_cast<const BYTE*>(consts);
    BYTE level = bytes[13];
    if ((level & 0x80) == 0 && level != 14) {
        // Forms of an older level kept a "[" in front of some item names.
        CMedItemList& items = m_mng.GetItemList();
        for (POSITION pos = items.GetHeadPosition(); pos != nullptr;) {
            CMedItem* item = items.GetNext(pos);
            CString name = item->GetItemName();
            // One bracket at most is removed: "[A" becomes "A".
            if (name.Left(1) == "[")
                item->SetItemName(name.Mid(1));
        }
    }
    m_mng.ResetAddByte((bytes[29] & 0x08) == 0 ? 1 : 0);
    int merged = 0;
    // A script that cannot be merged fails the whole load, although the form itself has been read
    // by then.
    if (m_mng.MargeScriptData(script, merged) == 0)
        return 0;
    return 1;
}

// Creating, copying and exchanging overlay objects. None of these puts the
// object into the list: the caller adds it or deletes it.
#include "manageovditm.h"

#include <memory>
#include <vector>

#include "cmnmessage.h"
#include "ovdellipse.h"
#include "ovdimage.h"
#include "ovdline.h"
#include "ovdrect.h"
#include "ovdtext.h"
#include "registrydata.h"

namespace {

// Message number of an exhausted memory.
constexpr UINT kMsgNoMemory = 2;

COvdItem* NewObject(int kind, int textBox) {
    switch (kind) {
    case OVD_KIND_LINE: return new COvdItemLine;
    case OVD_KIND_RECT: return new COvdItemRect;
    case OVD_KIND_ELLIPSE: return new COvdItemEllipse;
    case OVD_KIND_TEXT: {
        auto* text = new COvdItemStr;
        if (textBox != 0) text->SetTextBox(1);
        return text;
    }
    case OVD_KIND_IMAGE: return new COvdItemImage;
    default: return nullptr;
    }
}

// Gives the copy a bitmap of its own: the item library shares one bitmap
// between an image and its copies, and a copy must outlive its source
// without depending on it. FALSE when the bitmap could not be copied.
BOOL CloneBitmap(COvdItemImage* copy, const COvdItemImage* source) {
    if (source->GetBitinfohed() == nullptr || source->GetBitinfo() == nullptr) {
        copy->SetBitmap(nullptr, nullptr);
        return TRUE;
    }
    std::vector<BYTE> packed;
    if (!source->GetPackedBitmap(packed) || !copy->SetPackedBitmap(packed.data(), packed.size())) {
        copy->SetBitmap(nullptr, nullptr);
        return FALSE;
    }
    return TRUE;
}

}  // namespace

COvdItem* CManageOvdItm::NewOfKind(int kind, int floatValue, int textBox) {
    COvdItem* item = nullptr;
    TRY { item = NewObject(kind, textBox); }
    CATCH(CMemoryException, e) {
        frMessageBox(kMsgNoMemory, 0);
        return nullptr;
    }
    END_CATCH
    if (item == nullptr) return nullptr;
    // A floating line or frame belongs to a form partition, which always
    // draws as the native type.
    if (floatValue != 0) {
        item->SetOvdType(0);
        item->SetFloat(floatValue);
    } else {
        item->SetOvdType(m_ovdType);
    }
    return item;
}

COvdItem* CManageOvdItm::CreateItem(int kind, int floatValue, int textBox) {
    return NewOfKind(kind, floatValue, textBox);
}

COvdItem* CManageOvdItm::CreateNewItem(int kind, int floatValue, CRegistryData* initial, COLORREF* colours,
                                       int textBox, unsigned char subKind) {
    COvdItem* item = CreateItem(kind, floatValue, textBox);
    if (item == nullptr) return nullptr;
    if (kind == OVD_KIND_RECT) static_cast<COvdItemRect*>(item)->SetSubKind(subKind);
    if (initial != nullptr) initial->CopyOvdItem(item);
    item->SetColortbl(colours);
    return item;
}

// A copy of every attribute; an image keeps sharing its source's bitmap.
COvdItem* CManageOvdItm::CopyOf(COvdItem* source) {
    if (source == nullptr) return nullptr;
    COvdItem* copy = NewOfKind(source->GetKind(), source->GetFloat(), 0);
    if (copy == nullptr) return nullptr;
    copy->CopyItem(source, 0);
    return copy;
}

COvdItem* CManageOvdItm::CreateCopyItem(COvdItem* source) {
    std::unique_ptr<COvdItem> copy(CopyOf(source));
    if (!copy) return nullptr;
    if (source->GetCelKind() == OVD_CEL_IMAGE) {
        auto* image = dynamic_cast<COvdItemImage*>(copy.get());
        auto* original = dynamic_cast<COvdItemImage*>(source);
        if (image != nullptr && original != nullptr) {
            BOOL cloned = FALSE;
            TRY { cloned = CloneBitmap(image, original); }
            CATCH(CMemoryException, e) { cloned = FALSE; }
            END_CATCH
            if (!cloned) {
                frMessageBox(kMsgNoMemory, 0);
                return nullptr;
            }
        }
    }
    return copy.release();
}

void CManageOvdItm::dataExchangeOvdItem(COvdItem* first, COvdItem* second) {
    if (first == nullptr || second == nullptr || first == second) return;
    // The holding copy shares the first's bitmap rather than cloning it, so
    // that each image ends with the very bitmap the other had.
    std::unique_ptr<COvdItem> held(CopyOf(first));
    if (!held) return;
    first->CopyItem(second, 0);
    second->CopyItem(held.get(), 0);
}

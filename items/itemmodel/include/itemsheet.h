// How form items reach their property sheet.
//
// An item's PropertyDlg builds the item property sheet, hands it the property
// data and runs it modally. The sheets live in the property-sheet part of this
// library, which installs the factory below once at load; a test installs its
// own sheet in its place. Without a factory no sheet can be built and
// PropertyDlg answers 0 (the item stays as it was).
#pragma once

#include <functional>
#include <memory>

#include "plat/types.h"

class CObject;
class CPropertyData;
class CWnd;

namespace qivitems {

// The item property sheet as the items drive it.
class ItemSheet {
public:
    virtual ~ItemSheet() = default;
    // Keeps the data, adds the pages its mode and kind ask for; 0 when a
    // page cannot be made (the sheet must then not be shown).
    virtual int SetPropertyData(CPropertyData* data, CObject* store) = 0;
    // Runs the sheet modally: IDOK when the user ends it with OK. On OK the
    // pages have written the edited values into the data through its setters.
    virtual int DoModal() = 0;
};

using ItemSheetFactory =
    std::function<std::unique_ptr<ItemSheet>(const char* title, CWnd* parent, UINT firstPage)>;

// Installs the factory of item sheets; returns the one it replaces.
ItemSheetFactory SetItemSheetFactory(ItemSheetFactory factory);
// A new sheet from the installed factory; null when there is none or it
// could not make one.
std::unique_ptr<ItemSheet> CreateItemSheet(const char* title, CWnd* parent, UINT firstPage);

}  // namespace qivitems

// The compiled forms of dialog templates, menus and accelerator tables (as
// qivrc writes them, see docs/formats/resources.md), read back with every
// length checked: damaged bytes give false, never a read out of bounds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "plat/types.h"

namespace plat::wnd::detail {

struct ControlTemplate {
    int32_t id = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    short x = 0, y = 0, cx = 0, cy = 0;  // dialog units
    std::string className;
    std::string text;  // Shift-JIS
    UINT image = 0;    // bitmap or icon of a picture control
    UINT help = 0;
    std::vector<std::string> items;  // initial strings of a list or combo box
};

struct DialogTemplate {
    DWORD style = 0;
    DWORD exStyle = 0;
    short x = 0, y = 0, cx = 0, cy = 0;
    UINT fontPoints = 0;  // 0: the default dialog font
    UINT fontWeight = 400;
    bool fontItalic = false;
    BYTE fontCharset = 128;
    std::string face;
    std::string caption;
    std::string className;
    UINT menu = 0;
    UINT help = 0;
    std::vector<ControlTemplate> controls;
};

struct MenuTemplateItem {
    int kind = 0;  // 0 command, 1 popup, 2 separator
    UINT flags = 0;
    UINT id = 0;
    std::string text;
    std::vector<MenuTemplateItem> children;
};

bool ParseDialogTemplate(const BYTE* data, size_t size, DialogTemplate& out);
bool ParseMenuTemplate(const BYTE* data, size_t size, std::vector<MenuTemplateItem>& out);
struct AccelTemplateEntry {
    BYTE fVirt = 0;
    WORD key = 0;
    WORD cmd = 0;
};
bool ParseAcceleratorTemplate(const BYTE* data, size_t size, std::vector<AccelTemplateEntry>& out);

// The compiled bytes of a resource: the module a handle stands for, else the
// current module and the resource chain. Null when none has it.
const BYTE* FindTemplate(HINSTANCE module, UINT type, UINT id, size_t* size);

}  // namespace plat::wnd::detail

// Process-wide settings of the common library: what the designer tells it at
// start-up and the other parts read back.
#pragma once

#include "plat/cstring.h"
#include "plat/geometry.h"
#include "plat/types.h"

// The size of the designer's edit area in LP (default 45 × 45 inches).
void SetEditSize(CSize size);
CSize GetEditSize();

// The colour behind the form on screen (default white).
void SetBackColor(COLORREF color);
COLORREF GetBackColor();

// The side of a resize handle in pixels (default 6; the designer offers 4, 6, 8).
void SetResizeHandle(int pixels);
int GetResizeHandle();

// Colour printing: 0 prints every colour but white in black (default 1).
void SetColorPrint(int flag);
int GetColorPrint();

// The folder the designer keeps its work files in.
void SetResourceDir(LPCSTR folder);
CString GetResourceDir();

// The overlay option (default on).
void SetOvdOption(int flag);
int GetOvdOption();

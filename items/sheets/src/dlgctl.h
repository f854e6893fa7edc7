// A dialog's control seen as the control class it is used as (never a
// cast of a plain window object to a class it was not made as).
#pragma once

#include "plat/wnd.h"

template <class T>
T* DlgCtl(const CWnd* parent, int id) {
    if (!parent || !parent->m_hWnd) return nullptr;
    HWND control = ::GetDlgItem(parent->m_hWnd, id);
    return control ? plat::FromHandleAs<T>(control) : nullptr;
}

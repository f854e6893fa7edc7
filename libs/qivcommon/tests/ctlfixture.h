// The fixture of the control tests: a parent window that keeps what its
// controls tell it, and input as a user gives it, through the window layer's
// message seam (offscreen).
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "plat/clipboard.h"
#include "plat/controls.h"
#include "plat/kernel.h"
#include "plat/msg.h"
#include "plat/sjis.h"
#include "plat/winapp.h"
#include "plat/wnd.h"

namespace ctltest {

inline std::string J(const char* utf8) { return plat::sjis::FromUtf8Lossy(utf8); }
inline CString JS(const char* utf8) { return CString(J(utf8).c_str()); }

// A top-level window that records the WM_COMMAND notifications of its children.
class Parent : public CWnd {
public:
    struct Note {
        UINT code;
        UINT id;
    };
    std::vector<Note> commands;

    BOOL Make() {
        return CreateEx(0, AfxRegisterWndClass(0), "parent", WS_POPUP | WS_VISIBLE, 0, 0, 480, 360, nullptr,
                        nullptr);
    }
    int Count(UINT code, UINT id) const {
        int n = 0;
        for (const Note& c : commands) n += c.code == code && c.id == id;
        return n;
    }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        commands.push_back({HIWORD(wParam), LOWORD(wParam)});
        return CWnd::OnCommand(wParam, lParam);
    }
};

class ControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::wnd::EnsureApplication();
        ASSERT_TRUE(parent.Make());
        plat::wnd::TakeBeeps();
    }
    void TearDown() override {
        if (parent.m_hWnd) parent.DestroyWindow();
        plat::wnd::PumpMessages();
    }
    Parent parent;
};

// A control as a dialog template makes it (its own window procedure), for
// the object under test to subclass.
inline HWND MakeControl(CWnd& parent, const char* cls, DWORD style, const CRect& r, UINT id) {
    return CreateWindowEx(0, cls, "", WS_CHILD | WS_VISIBLE | style, r.left, r.top, r.Width(), r.Height(),
                          parent.m_hWnd, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, nullptr);
}

// Text typed into a window with the caret at byte 'caret' (-1: the end).
inline void TypeAt(CEdit& edit, const char* sjis, int caret = -1) {
    edit.SetFocus();
    int at = caret < 0 ? edit.GetWindowTextLength() : caret;
    edit.SetSel(at, at);
    plat::wnd::InjectText(sjis, edit.m_hWnd);
    plat::wnd::PumpMessages();
}

inline CString TextOf(const CWnd& wnd) {
    CString s;
    wnd.GetWindowText(s);
    return s;
}

// Puts a Shift-JIS text on the clipboard.
inline void PutClipboardText(HWND owner, const std::string& sjis) {
    ASSERT_TRUE(OpenClipboard(owner));
    EmptyClipboard();
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, sjis.size() + 1);
    std::memcpy(GlobalLock(h), sjis.c_str(), sjis.size() + 1);
    GlobalUnlock(h);
    SetClipboardData(CF_TEXT, h);
    CloseClipboard();
}

}  // namespace ctltest

// Numbered messages and the string table of the common library.
#include "cmnmessage.h"

#include <array>
#include <string>

#include "plat/resource.h"

namespace {

HINSTANCE OwnModule() {
    static HINSTANCE module = plat::res::ModuleHandle("qivcommon");
    return module;
}

bool LoadOwnString(UINT id, std::string& out) { return plat::res::LoadStringEntry(OwnModule(), id, out); }

bool LoadOwnMessage(UINT id, plat::res::MessageText& out) {
    if (plat::res::LoadMessageEntry(OwnModule(), id, out)) return true;
    // A string shown as a message: a plain notice.
    std::string text;
    if (!LoadOwnString(id, text)) return false;
    out = plat::res::MessageText{std::move(text), MB_OK | MB_ICONEXCLAMATION, {}, 0};
    return true;
}

int Show(UINT id, std::string text, UINT style, std::string caption,
         const std::vector<plat::msgseam::Arg>& args, HWND owner) {
    plat::msgseam::Request request;
    request.number = id;
    request.text = std::move(text);
    request.caption = caption.empty() ? plat::msgseam::AppTitle() : std::move(caption);
    request.style = style;
    request.owner = owner;
    for (const auto& arg : args) request.args.push_back(arg.AsText());
    return plat::msgseam::Message(request);
}

}  // namespace

int frMessageBoxV(UINT id, const std::vector<plat::msgseam::Arg>& args, HWND owner) {
    plat::res::MessageText message;
    if (!LoadOwnMessage(id, message)) {
        // A number this library has no text for: the platform's own notice
        // names it, so the fault is visible and nothing is read past a table.
        return plat::msgseam::ShowNumbered(id, args, owner);
    }
    std::string text = plat::msgseam::FormatText(message.text, args);
    return Show(id, std::move(text), message.style, message.caption, args, owner);
}

int frMessageBox2(LPCSTR text, UINT style) {
    return Show(0, text != nullptr ? text : "", style, {}, {}, nullptr);
}

int frMessageBox3(UINT id, LPCSTR text) { return frMessageBoxV(id, {plat::msgseam::Arg(text)}); }

LPCSTR MyLoadString(UINT id) {
    // A small ring per thread, so that a few texts can be used in one
    // expression (a Format with two of them) before they are copied.
    thread_local std::array<std::string, 16> ring;
    thread_local size_t next = 0;
    std::string& slot = ring[next];
    next = (next + 1) % ring.size();
    slot.clear();
    if (!LoadOwnString(id, slot)) {
        plat::res::MessageText message;
        if (plat::res::LoadMessageEntry(OwnModule(), id, message)) slot = std::move(message.text);
    }
    return slot.c_str();
}

CString MyLoadCString(UINT id) { return CString(MyLoadString(id)); }

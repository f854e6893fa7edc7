// MessageBox, AfxMessageBox and numbered messages: each builds a request for
// the message seam.
#include <cerrno>

#include "messages/platformtexts.h"
#include "messages/seamstate.h"
#include "plat/resource.h"

namespace plat::msgseam {
namespace {

// A text of the platform layer's own resources (never one of another module).
std::string PlatformText(UINT id, const char* fallback) {
    // Naming the module keeps the lookup to this layer's own strings, so another module's string
    // with the same id cannot be picked up.
    plat::res::Bytes b = plat::res::FindResource("qivplatform", plat::res::Type::String, id);
    return b ? std::string(b.view()) : std::string(fallback);
}

}  // namespace

// An empty title counts as set: AppTitle() then returns the empty text and not the program's name.
void SetAppTitle(std::string sjisTitle) {
    detail::State& s = detail::Get();
    std::lock_guard<std::mutex> guard(s.lock);
    s.appTitle = std::move(sjisTitle);
    s.titleSet = true;
}

std::string AppTitle() {
    detail::State& s = detail::Get();
    std::lock_guard<std::mutex> guard(s.lock);
    if (s.titleSet) return s.appTitle;
    return program_invocation_short_name ? program_invocation_short_name : "";
}

// Builds the request from the message entry of that number. An entry without a caption takes
// AppTitle(), which locks the shared state, as Message() does later, so this must not be called
// with that lock held.
int ShowNumbered(UINT number, const std::vector<Arg>& args, HWND owner, std::optional<UINT> style) {
    Request r;
    r.number = number;
    r.owner = owner;
    r.applicationBox = true;
    // The arguments travel as text beside the finished message, so Record mode can keep them even
    // when the message has no entry.
    for (const Arg& a : args) r.args.push_back(a.AsText());
    plat::res::MessageText entry;
    if (plat::res::LoadMessageEntry(number, entry)) {
        r.text = FormatText(entry.text, args);
        r.caption = entry.caption.empty() ? AppTitle() : entry.caption;
        r.style = entry.style;
        r.helpId = entry.helpId;
    } else {
        // The number becomes the only argument here: with the fallback text, 7 gives "Message 7
        // has no text."
        r.text = FormatText(PlatformText(IDS_PLAT_MISSING_MESSAGE, "Message %u has no text."), {Arg(number)});
        r.caption = AppTitle();
        r.style = MB_OK | MB_ICONSTOP;
    }
    // The caller's style replaces the whole value, buttons, icon and default button alike, and
    // also overrides the stop icon of a missing message.
    if (style) r.style = *style;
    return Message(r);
}

}  // namespace plat::msgseam

int MessageBox(HWND hWnd, LPCSTR lpText, LPCSTR lpCaption, UINT uType) {
    plat::msgseam::Request r;
    r.text = lpText ? lpText : "";
    // Only a null caption takes the default; an empty one stays empty.
    r.caption =
        lpCaption ? std::string(lpCaption) : plat::msgseam::PlatformText(IDS_PLAT_DEFAULT_CAPTION, "Error");
    r.style = uType;
    r.owner = hWnd;
    return plat::msgseam::Message(r);
}

int AfxMessageBox(LPCSTR lpszText, UINT nType, UINT nIDHelp) {
    plat::msgseam::Request r;
    r.text = lpszText ? lpszText : "";
    r.caption = plat::msgseam::AppTitle();
    r.style = nType;
    r.applicationBox = true;
    r.helpId = nIDHelp;
    return plat::msgseam::Message(r);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp) {
    plat::msgseam::Request r;
    r.number = nIDPrompt;
    plat::res::LoadStringEntry(nIDPrompt, r.text);  // an unknown id shows an empty text
    r.caption = plat::msgseam::AppTitle();
    r.style = nType;
    r.applicationBox = true;
    // The value -1, 0xFFFFFFFF as a UINT, stands for "use the prompt's own id as help id"; any
    // other value, 0 included, goes through unchanged.
    r.helpId = nIDHelp == static_cast<UINT>(-1) ? nIDPrompt : nIDHelp;
    return plat::msgseam::Message(r);
}

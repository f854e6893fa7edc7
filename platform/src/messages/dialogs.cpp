// The modal-dialog side of the seam: scripts that tests install per dialog
// template, run by the window layer in place of the user.
#include "messages/seamstate.h"

namespace plat::msgseam {

void SetDialogScript(UINT templateId, DialogScript script) {
    detail::State& s = detail::Get();
    std::lock_guard<std::mutex> guard(s.lock);
    if (script)
        s.scripts[templateId] = std::move(script);
    else
        s.scripts.erase(templateId);
}

void RemoveDialogScript(UINT templateId) { SetDialogScript(templateId, nullptr); }

void ClearDialogScripts() {
    detail::State& s = detail::Get();
    std::lock_guard<std::mutex> guard(s.lock);
    s.scripts.clear();
}

bool RunDialogScript(ModalDialog& dialog) {
    detail::State& s = detail::Get();
    DialogScript script;
    {
        std::lock_guard<std::mutex> guard(s.lock);
        UINT id = dialog.TemplateId();
        s.dialogs.push_back(id);
        auto it = s.scripts.find(id);
        if (it == s.scripts.end()) return false;
        script = it->second;
    }
    // Without the lock: the script presses buttons whose handlers show boxes.
    script(dialog);
    return true;
}

std::vector<UINT> RecordedDialogs() {
    detail::State& s = detail::Get();
    std::lock_guard<std::mutex> guard(s.lock);
    return s.dialogs;
}

}  // namespace plat::msgseam

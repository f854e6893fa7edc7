// Publishing a form's work files under the form's own name as one step.
//
// A form is edited in work files (one base path, one file per extension)
// and published as the files of the target base path in the same folder.
// The set is replaced as a whole: a journal beside the target names every
// file of the step, and whoever finds it next (the designer at start, open
// or save, the engine before a print run) completes or rolls back the step,
// so that the published set is always wholly the old or wholly the new one.
// The scheme is written down in docs/formats/publish-journal.md.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qivpublish {

// The extensions a journal may name, in publishing order.
bool IsKnownExtension(std::string_view ext);

// One file of a step: its extension, and the file name of the backup of the
// target it replaces (empty when there was no target).
struct JournalEntry {
    std::string ext;
    std::string backup;
};

// The journal as read from its file.
struct Journal {
    bool committed = false;
    std::vector<JournalEntry> entries;
};

// Reads a journal's text; false for anything but a well-formed journal whose
// names stay in its own folder.
bool ParseJournal(std::string_view text, std::string_view targetName, Journal& out);
std::string FormatJournal(const Journal& journal, std::string_view targetName);

// The outcome of Recover.
enum class Recovery { None, RolledBack, Completed, Failed };

// Publishes workBase + ext over targetBase + ext for every ext, in order
// (system paths: Shift-JIS, "\" or "/"; both in one folder). Finishes any
// step left by an earlier run first. A read-only target is not replaced.
// Each published file keeps the stricter of its work file's mode and its
// target's; no staged copy, backup or journal of the step is wider.
// True when every file was published; false when the targets are as they
// were before the call.
bool PublishSet(const std::string& workBase, const std::string& targetBase,
                const std::vector<std::string>& exts);

// A hook called once a step is committed, before its targets are replaced,
// with the form's folder (native); tests look at the step's files there.
// Pass nullptr to remove it.
using StepHook = void (*)(const std::string& folder, void* context);
void SetStepHook(StepHook hook, void* context);

// Completes or rolls back a step left at targetBase by a killed run, and
// removes its temporaries. None when there was none.
Recovery Recover(const std::string& targetBase);

}  // namespace qivpublish

// Sections and lines: existence, deleting, replacing and appending section
// data, walking lines, appending a line and numbering receivers.
#include <cstdio>
#include <string>
#include <vector>

#include "handles.h"
#include "qivscript.h"
#include "qivscriptmap.h"

using namespace qivscript;

namespace {

// The lines of a text handed in whole, split at line ends.
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t pos = 0;
    // A line end closes a line and does not open another: "a\r\nb\n" gives a and b, while "a\n\nb"
    // gives a, an empty line and b. Empty text gives no lines.
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        std::string_view line =
            text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        if (nl == std::string_view::npos) break;
        pos = nl + 1;
    }
    return lines;
}

bool IsReceiverName(std::string_view name) {
    constexpr std::string_view prefix = "RECEIVER";
    // At least four digits must follow the prefix, so RECEIVER0001 is accepted, while RECEIVER1
    // and RECEIVERCOUNT are not.
    if (name.size() < prefix.size() + 4 || name.substr(0, prefix.size()) != prefix) return false;
    for (char c : name.substr(prefix.size())) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// Puts one source line into the target section: a map entry replaces the
// entry of the same name, any other line the lines of its key.
void MergeLine(Handle* h, const Target& t, const Line& src) {
    std::string name, mapped;
    std::string_view value = ValueOf(src, src.name.size());
    // Only a quoted name followed by a further part counts as a map entry. A plain line goes
    // through PutLine, so when the source holds several plain lines of one key, each replaces the
    // one before and the last remains.
    if (!IsMapEntry(value) || !SplitMapValue(value, name, mapped)) {
        h->doc.PutLine(t.section, src.name, false, src.text, false, t.order, SectionOrder);
        return;
    }
    size_t last = Document::npos;
    for (size_t i : h->doc.EntryLines(t.section)) {
        const Line& line = h->doc.lines()[i];
        // Lines of other keys are passed over, since the same map name may occur under different
        // keys.
        if (line.name != src.name) continue;
        std::string otherName, otherValue;
        std::string_view other = ValueOf(line, line.name.size());
        if (IsMapEntry(other) && SplitMapValue(other, otherName, otherValue) && otherName == name) {
            h->doc.ReplaceLine(i, src.text);
            return;
        }
        last = i;
    }
    if (last != Document::npos) {
        // The new map entry joins the others of its key. Nothing was edited since the indexes were
        // collected, so last still points at the right line.
        h->doc.InsertLine(last + 1, src.text);
    } else {
        h->doc.AppendLine(t.section, src.text, t.order, SectionOrder);
    }
}

}  // namespace

extern "C" int PrScriptIsSectionExist(int hScript, int nSection) {
    return WithHandle(hScript, [&](Handle* h) {
        Target t;
        if (!ResolveSection(h, nSection, t)) return -1;
        Succeed(h);
        // A flat document counts as one section that is always there, even without lines, so the
        // result is then 1.
        return h->doc.HasSection(t.section) ? 1 : 0;
    });
}

extern "C" int PrScriptDeleteSection(int hScript, int nSection) {
    return WithHandle(hScript, [&](Handle* h) {
        Target t;
        if (!Writable(h) || !ResolveSection(h, nSection, t)) return -1;
        // HasSection is always true for a flat document, so the lines are tested instead; this
        // keeps an already empty document from being marked as modified. A missing section is no
        // error, and the call still returns 0.
        if (h->doc.shape() == Shape::Flat ? !h->doc.lines().empty() : h->doc.HasSection(t.section)) {
            h->doc.DeleteSection(t.section);
            h->modified = true;
        }
        Succeed(h);
        return 0;
    });
}

extern "C" int PrScriptSetSectionData(int hScript, int nSection, const char* pszText, DWORD) {
    return WithHandle(hScript, [&](Handle* h) {
        Target t;
        if (!Writable(h) || !ResolveSection(h, nSection, t)) return -1;
        // A null text is treated as an empty one and leaves the section without lines.
        std::vector<std::string> lines = SplitLines(pszText ? pszText : "");
        for (const std::string& line : lines) {
            // Blank and comment lines are welcome; anything else must be an entry.
            Line probe;
            const char* what = "";
            // All lines are checked before the old data is deleted, so one bad line leaves the
            // document as it was. A header is refused because it would open another section in the
            // middle of this one.
            if (!IsWellFormedText(line) || line.size() > h->doc.lineLimit() ||
                !ClassifyLine(line, h->doc.shape(), probe, &what) || probe.kind == Line::Header) {
                return Fail(h, line.size() > h->doc.lineLimit() ? QIVSCR_ERR_TOOLONG : QIVSCR_ERR_PARAM);
            }
        }
        h->doc.DeleteSection(t.section);
        // Creates the header even when no line follows, so that a section set to empty text still
        // exists.
        if (h->doc.shape() == Shape::Sections) h->doc.EnsureSection(t.section, t.order, SectionOrder);
        for (std::string& line : lines) h->doc.AppendLine(t.section, std::move(line), t.order, SectionOrder);
        h->modified = true;
        Succeed(h);
        return 0;
    });
}

extern "C" int PrScriptAddSectionData(int hTarget, int nTargetSection, DWORD, int hSource, int nSourceSection,
                                      DWORD) {
    return WithHandle(hTarget, [&](Handle* h) {
        // The target is the handle that WithHandle supplies; the source is looked up separately,
        // and its failures are reported on the target.
        Handle* src = Lookup(hSource);
        if (src == nullptr) return Fail(h, QIVSCR_ERR_HANDLE);
        Target from, to;
        if (!ResolveSection(src, nSourceSection, from)) return Fail(h, QIVSCR_ERR_PARAM);
        if (!Writable(h) || !ResolveSection(h, nTargetSection, to)) return -1;
        // Copies first: the source may be the target itself.
        std::vector<Line> lines;
        for (size_t i : src->doc.EntryLines(from.section)) lines.push_back(src->doc.lines()[i]);
        // Every line is tested against the target's shape and limit, which may differ from the
        // source's, before the first one is merged. A refused line therefore leaves the target
        // unchanged.
        for (Line& line : lines) {
            int err = CheckLine(line.text, h->doc.shape(), h->doc.lineLimit());
            if (err != QIVSCR_ERR_NONE) return Fail(h, err);
            if (!IsValidKeyName(line.name)) return Fail(h, QIVSCR_ERR_PARAM);
        }
        // An empty source section still creates the target section.
        if (h->doc.shape() == Shape::Sections) h->doc.EnsureSection(to.section, to.order, SectionOrder);
        for (const Line& line : lines) MergeLine(h, to, line);
        h->modified = true;
        Succeed(h);
        return 0;
    });
}

extern "C" int PrScriptGetSectionDataSize(int hScript, int nSection) {
    return WithHandle(hScript, [&](Handle* h) {
        Target t;
        if (!ResolveSection(h, nSection, t)) return -1;
        if (!h->doc.HasSection(t.section)) return Fail(h, QIVSCR_ERR_ABSENT);
        Succeed(h);
        // Counts the lines below the header with their line ends, comments and blank lines
        // included.
        return static_cast<int>(h->doc.SectionBytes(t.section));
    });
}

extern "C" const char* PrScriptGetLineAddr(int hScript, int nSection, int nWhich, DWORD, int* pnEnd) {
    static const char kNone[] = "";
    // Set before the handle is even looked up, so every failure reads as the end of the walk and
    // returns an empty string, never null.
    if (pnEnd != nullptr) *pnEnd = 1;
    const char* result = kNone;
    WithHandle(hScript, [&](Handle* h) {
        Target t;
        if (!ResolveSection(h, nSection, t)) return -1;
        std::vector<size_t> lines = h->doc.EntryLines(t.section);
        // A walk starts with nWhich 0, and any other value steps on by one entry. The cursor
        // belongs to the handle and not to a section, so two sections cannot be walked in turns.
        h->lineCursor = nWhich == 0 ? 0 : h->lineCursor + 1;
        if (h->lineCursor >= lines.size()) {
            // Parks the cursor at the end so that further calls keep reporting the end and the
            // count does not run on.
            h->lineCursor = lines.size();
            return Fail(h, QIVSCR_ERR_ABSENT);
        }
        // The text is kept in the handle because the caller gets a bare pointer. It holds good
        // until the next successful step on the same handle overwrites it. Indentation and comment
        // are not part of it.
        h->lineText = h->doc.lines()[lines[h->lineCursor]].content;
        result = h->lineText.c_str();
        if (pnEnd != nullptr) *pnEnd = 0;
        Succeed(h);
        return 0;
    });
    return result;
}

extern "C" int PrScriptAddLastLine(int hScript, int nSection, const char* pszLine, DWORD) {
    return WithHandle(hScript, [&](Handle* h) {
        Target t;
        if (!Writable(h) || !ResolveSection(h, nSection, t)) return -1;
        if (pszLine == nullptr) return Fail(h, QIVSCR_ERR_PARAM);
        // The line must be a complete entry; blank lines, comments and headers are refused.
        // Existing lines of the same key stay, as nothing is replaced here.
        int err = CheckLine(pszLine, h->doc.shape(), h->doc.lineLimit());
        if (err != QIVSCR_ERR_NONE) return Fail(h, err);
        h->doc.AppendLine(t.section, pszLine, t.order, SectionOrder);
        h->modified = true;
        Succeed(h);
        return 0;
    });
}

extern "C" int PrScriptResetRECEIVERCount(int hScript, int nSection) {
    return WithHandle(hScript, [&](Handle* h) {
        Target t;
        // Key 0 of the section receives the count at the end, so it has to resolve before any line
        // is renumbered.
        if (!Writable(h) || !ResolveKey(h, nSection, 0, nullptr, t)) return -1;
        std::vector<size_t> receivers;
        for (size_t i : h->doc.EntryLines(t.section)) {
            if (IsReceiverName(h->doc.lines()[i].name)) receivers.push_back(i);
        }
        for (size_t n = 0; n < receivers.size(); ++n) {
            const Line& line = h->doc.lines()[receivers[n]];
            char name[32];
            // Numbers follow the order of the lines, from 1 and with at least four digits:
            // RECEIVER0003 and RECEIVER0007 become RECEIVER0001 and RECEIVER0002, and the count is
            // 2. The prefix, up to 20 digits and the terminator fit in 32 bytes.
            std::snprintf(name, sizeof name, "RECEIVER%.04zu", n + 1);
            // The name is the first text after the indentation, so its first occurrence is the
            // keyword itself and not a repetition in the value or comment.
            size_t at = line.text.find(line.name);
            h->doc.ReplaceLine(receivers[n],
                               line.text.substr(0, at) + name + line.text.substr(at + line.name.size()));
        }
        std::string text;
        int err = ComposeEntry(t.key, std::to_string(receivers.size()), false, h->doc.shape(),
                               h->doc.lineLimit(), text);
        if (err != QIVSCR_ERR_NONE) return Fail(h, err);
        // Comes after the renumbering because it may insert or remove lines, which would shift the
        // collected indexes.
        h->doc.PutLine(t.section, t.key, false, std::move(text), false, t.order, SectionOrder);
        h->modified = true;
        Succeed(h);
        return 0;
    });
}

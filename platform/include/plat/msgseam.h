// The message seam: every message box of the system goes through one
// function, plat::msgseam::Message, which acts by the run's mode:
//
//   show    (desktop)  a real box, drawn by the shower the window layer
//                      installs; without one the text goes to stderr and the
//                      box's default answer is returned.
//   record  (tests)    the box is recorded (number, text, arguments, style) and
//                      the next scripted answer is returned; without one the
//                      box's default answer.
//   log     (servers)  a line with the time, the message number and the text is
//                      appended to the log and the default answer returned.
//
// Log writes such a line in every mode, for notes that are never boxes.
//
// The mode starts from the environment variable QIV_MESSAGE_MODE ("show",
// "record" or "log"; anything else is show) and can be changed at any time.
// The log goes to the file named by QIV_MESSAGE_LOG, else to stderr, unless a
// sink or file is set.
//
// Modal dialogs get the same seam: a test installs a script for a dialog
// template id, and the window layer runs it in place of the user when that
// dialog runs modally.
//
// Texts are Shift-JIS; the log and stderr receive UTF-8.
#pragma once

#include <ctime>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plat/types.h"

class CString;

// --- message box styles ----------------------------------------------------------
#define MB_OK 0x00000000u
#define MB_OKCANCEL 0x00000001u
#define MB_ABORTRETRYIGNORE 0x00000002u
#define MB_YESNOCANCEL 0x00000003u
#define MB_YESNO 0x00000004u
#define MB_RETRYCANCEL 0x00000005u
#define MB_CANCELTRYCONTINUE 0x00000006u
#define MB_ICONHAND 0x00000010u
#define MB_ICONQUESTION 0x00000020u
#define MB_ICONEXCLAMATION 0x00000030u
#define MB_ICONASTERISK 0x00000040u
#define MB_ICONSTOP MB_ICONHAND
#define MB_ICONERROR MB_ICONHAND
#define MB_ICONWARNING MB_ICONEXCLAMATION
#define MB_ICONINFORMATION MB_ICONASTERISK
#define MB_DEFBUTTON1 0x00000000u
#define MB_DEFBUTTON2 0x00000100u
#define MB_DEFBUTTON3 0x00000200u
#define MB_DEFBUTTON4 0x00000300u
#define MB_APPLMODAL 0x00000000u
#define MB_SYSTEMMODAL 0x00001000u
#define MB_TASKMODAL 0x00002000u
#define MB_HELP 0x00004000u
#define MB_NOFOCUS 0x00008000u
#define MB_SETFOREGROUND 0x00010000u
#define MB_DEFAULT_DESKTOP_ONLY 0x00020000u
#define MB_TOPMOST 0x00040000u
#define MB_RIGHT 0x00080000u
#define MB_RTLREADING 0x00100000u
#define MB_SERVICE_NOTIFICATION 0x00200000u
#define MB_TYPEMASK 0x0000000Fu
#define MB_ICONMASK 0x000000F0u
#define MB_DEFMASK 0x00000F00u
#define MB_MODEMASK 0x00003000u
#define MB_MISCMASK 0x0000C000u

// --- answers (also the ids of the standard dialog buttons) ---------------------------
#ifndef IDOK
#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7
#define IDCLOSE 8
#define IDHELP 9
#define IDTRYAGAIN 10
#define IDCONTINUE 11
#endif

namespace plat::msgseam {

enum class Mode { Show, Record, Log };

Mode GetMode();
void SetMode(Mode mode);
// "show", "record", "log" (any case); nullopt for anything else.
std::optional<Mode> ParseMode(std::string_view text);
// The mode QIV_MESSAGE_MODE asks for (show when unset or unknown).
Mode ModeFromEnvironment();
// Whether modal dialogs, popup menus and common dialogs are put to a person:
// by default while the mode is Show. A front end that logs its messages can
// still show its dialogs on a display.
bool DialogsShown();
void SetDialogsShown(bool shown);

// One message box as the code asked for it.
struct Request {
    UINT number = 0;                // message number; 0 = a text without a number
    std::string text;               // Shift-JIS, complete (arguments inserted)
    std::string caption;            // Shift-JIS
    UINT style = MB_OK;             // MB_* buttons, icon, default button, flags
    std::vector<std::string> args;  // the arguments, as texts (for tests)
    UINT helpId = 0;
    HWND owner = nullptr;
    // Without an owner, the box of the application (AfxMessageBox, numbered
    // messages) belongs to its active window, as dialogs do; a plain
    // MessageBox without an owner belongs to nobody.
    bool applicationBox = false;
};

// THE function every message box goes through. Returns the answer (IDOK ...).
int Message(const Request& request);

// The buttons of a style, in their order on the box (a help button is no answer
// and not listed), and the answer of its default button.
std::vector<int> Buttons(UINT style);
int DefaultAnswer(UINT style);

// --- show mode ------------------------------------------------------------------------
// Draws a box and returns the answer. The window layer installs one; it is
// called without any lock held, so it may run a modal loop that shows more boxes.
using Shower = std::function<int(const Request&)>;
// Installs a shower (an empty one restores the stderr fallback); returns the previous.
Shower SetShower(Shower shower);

// --- record mode ------------------------------------------------------------------------
struct RecordedMessage {
    UINT number = 0;
    std::string text;
    std::string caption;
    UINT style = 0;
    std::vector<std::string> args;
    UINT helpId = 0;
    int answer = 0;  // what the seam returned
};
// The boxes recorded since the last Clear, oldest first.
std::vector<RecordedMessage> Recorded();
// Queues the answer of a coming box (answers are used in order).
void PushAnswer(int answer);
// Forgets the recorded boxes and the queued answers.
void Clear();

// --- log mode -----------------------------------------------------------------------------
// Receives each log line (UTF-8, without the line end).
using LogSink = std::function<void(std::string_view line)>;
// Sends the log to a sink (an empty one restores the default target).
void SetLogSink(LogSink sink);
// Appends the log to a file (empty: QIV_MESSAGE_LOG, else stderr). Each line is
// written with one call, so lines of several processes do not mix. A line the
// file refuses (a symbolic link at its path is not followed) goes to stderr.
void SetLogFile(std::string path);
// The line written for a request: "YYYY-MM-DD HH:MM:SS [number] text", the number
// "-" for a text without one, line breaks of the text as blanks.
std::string LogLine(const Request& request, std::time_t when);
// Writes one line to the log as log mode would, whatever the current mode: for
// diagnostics that belong in the log and must not become a box (a failed save
// in the background, say). The text is Shift-JIS; number 0 is a text without one.
void Log(std::string_view sjisText, UINT number = 0);

// --- numbered messages -------------------------------------------------------------------
// One argument of a message text: a number, a text (Shift-JIS) or a real.
class Arg {
public:
    enum class Kind { Int, Text, Real };
    Arg(int v) : m_kind(Kind::Int), m_int(v) {}
    Arg(long v) : m_kind(Kind::Int), m_int(v) {}
    Arg(long long v) : m_kind(Kind::Int), m_int(v) {}
    Arg(unsigned v) : m_kind(Kind::Int), m_int(v) {}
    Arg(unsigned long v) : m_kind(Kind::Int), m_int(static_cast<long long>(v)) {}
    Arg(unsigned long long v) : m_kind(Kind::Int), m_int(static_cast<long long>(v)) {}
    Arg(char v) : m_kind(Kind::Int), m_int(static_cast<unsigned char>(v)) {}
    Arg(double v) : m_kind(Kind::Real), m_real(v) {}
    Arg(const char* v) : m_kind(Kind::Text), m_text(v ? v : "") {}
    Arg(std::string v) : m_kind(Kind::Text), m_text(std::move(v)) {}
    Arg(std::string_view v) : m_kind(Kind::Text), m_text(v) {}
    Arg(const CString& v);

    Kind kind() const { return m_kind; }
    long long AsInt() const;
    double AsReal() const;
    std::string AsText() const;  // numbers in decimal

private:
    Kind m_kind;
    long long m_int = 0;
    double m_real = 0;
    std::string m_text;
};

// printf formatting with arguments whose types are known: a conversion takes
// the next argument and converts it to what it asks for (%s of a number gives
// its decimal text, %d of a text gives 0), a missing argument counts as 0 or
// "", and nothing is ever read beyond the arguments. Integer conversions without
// a size are 32 bits wide, as the system's texts expect (%x of -1 is
// "ffffffff"); %s precisions cut on a character boundary; %n writes nothing.
std::string FormatText(std::string_view format, const std::vector<Arg>& args);

// Shows message 'number' of the message tables of the resource chain, its text
// formatted with the arguments, its caption the entry's or the application's,
// its style the entry's unless 'style' is given. A number no table holds is
// shown with a fallback text that names it, style MB_OK | MB_ICONSTOP.
int ShowNumbered(UINT number, const std::vector<Arg>& args = {}, HWND owner = nullptr,
                 std::optional<UINT> style = std::nullopt);

// The caption of boxes that do not name one (AfxMessageBox, numbered messages):
// the application's name, by default the program's file name.
void SetAppTitle(std::string sjisTitle);
std::string AppTitle();

// --- modal dialogs ------------------------------------------------------------------------
// A dialog about to run modally, as the window layer lets a test operate it.
// Control ids are those of the dialog template; texts are Shift-JIS.
class ModalDialog {
public:
    virtual ~ModalDialog() = default;
    virtual UINT TemplateId() const = 0;
    virtual bool HasControl(int id) const = 0;
    virtual std::string GetText(int id) const = 0;
    virtual bool SetText(int id, std::string_view text) = 0;
    virtual int GetCheck(int id) const = 0;  // BST_* state of a check or radio button
    virtual bool SetCheck(int id, int state) = 0;
    virtual int GetSelection(int id) const = 0;  // index in a list or combo box, -1 none
    virtual bool SetSelection(int id, int index) = 0;
    virtual bool IsEnabled(int id) const = 0;
    // Presses a button as the user would: its handlers run, and the dialog may
    // end (OK runs the dialog's own checks, which may show messages).
    virtual bool PressButton(int id) = 0;
    virtual bool IsEnded() const = 0;
    virtual int Result() const = 0;  // the value DoModal returns once ended
};

// Operates a dialog in place of the user. When it returns without having
// ended the dialog, the window layer ends it with IDCANCEL.
using DialogScript = std::function<void(ModalDialog&)>;

// Installs the script for a dialog template id; it stays until removed or
// cleared, and runs each time the dialog runs modally.
void SetDialogScript(UINT templateId, DialogScript script);
void RemoveDialogScript(UINT templateId);
void ClearDialogScripts();
// Called by the window layer once the modal dialog is initialised: runs the
// script for its template and returns true, or returns false when there is none
// (in record and log modes the window layer then ends the dialog with IDCANCEL,
// so that no test or server run waits for a user).
bool RunDialogScript(ModalDialog& dialog);
// The template ids of the dialogs that ran modally since the last Clear.
std::vector<UINT> RecordedDialogs();

}  // namespace plat::msgseam

// --- the system's names -------------------------------------------------------------------
int MessageBox(HWND hWnd, LPCSTR lpText, LPCSTR lpCaption, UINT uType);
#define MessageBoxA MessageBox
// A box with the application's name as caption; nIDHelp is the help context.
int AfxMessageBox(LPCSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
// The text of string nIDPrompt; its help context is nIDPrompt unless nIDHelp
// names another. The string id is the message number the seam records.
int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = static_cast<UINT>(-1));

// Edit controls, single-line (QLineEdit) and multi-line (QPlainTextEdit):
// text limits in Shift-JIS bytes, selections and lines in byte positions
// (a line break of a multi-line edit counts "\r\n"), digits-only and case
// styles, undo, the clipboard, and the EN_* notifications.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include "plat/sjis.h"
#include "windows/controls_internal.h"
#include "windows/host.h"

namespace plat::wnd::detail {
namespace {

// Implements the "Edit" class on one of two Qt widgets, chosen by ES_MULTILINE when the behavior
// is constructed. Window messages enter through Handle and the user's edits through the widget's
// change signal; both lead to UserChanged, which enforces the byte limit, stores the text and
// notifies the parent. Positions pass through three forms: widget index with "\n", index in the
// "\r\n" text, and Shift-JIS byte offset. While m_setting is true the widget's signals are
// ignored, so changes made by the code itself aren't taken for typing. Build must run before the
// other methods, which rely on one of the widgets being there.
constexpr UINT kNoLimit = 0x7FFFFFFE;

class EditBehavior : public Behavior {
public:
    explicit EditBehavior(DWORD style) : m_multi((style & ES_MULTILINE) != 0) {}

    void Build(Window& w) override {
        m_win = &w;
        // A QPointer turns null when the host is deleted, so the signal handlers can tell that the
        // window is gone.
        QPointer<HostWidget> host(w.host);
        if (m_multi) {
            m_text = new QPlainTextEdit;
            m_text->setTabChangesFocus(false);
            AdoptWidget(w, m_text);
            // textChanged also fires for changes made by code, which is why the handler has to
            // look at m_setting.
            QObject::connect(m_text, &QPlainTextEdit::textChanged, m_text, [this, host]() {
                if (!host || !host->win || m_setting) return;
                QtCallback cb;
                UserChanged(*host->win);
            });
        } else {
            m_line = new QLineEdit;
            AdoptWidget(w, m_line);
            QObject::connect(m_line, &QLineEdit::textEdited, m_line, [this, host](const QString&) {
                if (!host || !host->win || m_setting) return;
                QtCallback cb;
                UserChanged(*host->win);
            });
        }
        ApplyStyle(w);
        SetContent(ToQt(m_multi ? Crlf(w.text, false) : w.text));
        // Read back from the widget rather than from w.text, so that UserChanged compares like
        // with like.
        m_last = Content();
    }

    // Derives the widget's look from the current style and m_password, so it can run again after
    // either changes, as EM_SETREADONLY and EM_SETPASSWORDCHAR do.
    void ApplyStyle(Window& w) override {
        bool frame = (w.style & WS_BORDER) || (w.exStyle & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE));
        Qt::Alignment align = (w.style & ES_CENTER)  ? Qt::AlignHCenter
                              : (w.style & ES_RIGHT) ? Qt::AlignRight
                                                     : Qt::AlignLeft;
        bool readOnly = (w.style & ES_READONLY) != 0;
        if (m_line) {
            m_line->setFrame(frame);
            m_line->setAlignment(align | Qt::AlignVCenter);
            m_line->setReadOnly(readOnly);
            m_line->setEchoMode((w.style & ES_PASSWORD) || m_password ? QLineEdit::Password
                                                                      : QLineEdit::Normal);
        }
        if (m_text) {
            m_text->setFrameShape(frame ? QFrame::StyledPanel : QFrame::NoFrame);
            m_text->setReadOnly(readOnly);
            // Lines wrap at the widget's width unless the style asks for horizontal scrolling.
            bool wrap = !(w.style & (WS_HSCROLL | ES_AUTOHSCROLL));
            m_text->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
            m_text->setVerticalScrollBarPolicy((w.style & WS_VSCROLL) ? Qt::ScrollBarAlwaysOn
                                                                      : Qt::ScrollBarAlwaysOff);
            m_text->setHorizontalScrollBarPolicy((w.style & WS_HSCROLL) ? Qt::ScrollBarAlwaysOn
                                                                        : Qt::ScrollBarAlwaysOff);
        }
    }

    UINT DlgCode(const Window& w) const override {
        UINT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
        // Without ES_WANTRETURN a dialog keeps Return for its default button.
        if (m_multi && (w.style & ES_WANTRETURN)) code |= DLGC_WANTALLKEYS;
        return code;
    }

    // Messages count as handled unless the default case or Char clears the flag.
    LRESULT Handle(Window& w, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled) override {
        handled = true;
        switch (msg) {
        case WM_SETTEXT: {
            const char* t = reinterpret_cast<const char*>(lParam);
            w.text = t ? t : "";
            SetContent(ToQt(m_multi ? Crlf(w.text, false) : w.text));
            m_modified = false;
            // Makes the program's text the new baseline; otherwise the next UserChanged would
            // compare with, or restore, the text from before.
            m_last = Content();
            // A single-line edit tells its parent of every change, this one too.
            if (!m_multi) {
                NotifyParent(w, EN_UPDATE);
                if (Find(w.handle())) NotifyParent(w, EN_CHANGE);
            }
            return TRUE;
        }
        case WM_GETTEXT:
            return static_cast<LRESULT>(CopyOut(Sjis(), reinterpret_cast<char*>(lParam), wParam));
        // Counts bytes with "\r\n" line breaks: "a\nb" in the widget gives 4.
        case WM_GETTEXTLENGTH: return static_cast<LRESULT>(Sjis().size());
        case EM_GETSEL: {
            auto [a, b] = Selection();
            if (wParam) *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(a);
            if (lParam) *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(b);
            // The result has 16 bits for each end, so larger values stop at 0xFFFF: an end at
            // 70000 returns 65535, while the DWORD behind lParam gets 70000.
            return MAKELRESULT(a > 0xFFFF ? 0xFFFF : a, b > 0xFFFF ? 0xFFFF : b);
        }
        case EM_SETSEL: SetSelection(static_cast<int>(wParam), static_cast<int>(lParam)); return 0;
        case EM_REPLACESEL: ReplaceSelection(w, reinterpret_cast<const char*>(lParam), true); return 0;
        // Zero stands for no limit. Text already longer than a new limit stays as it is.
        case EM_LIMITTEXT: m_limit = wParam ? static_cast<UINT>(wParam) : kNoLimit; return 0;
        case EM_GETLIMITTEXT: return m_limit;
        case EM_GETMODIFY: return m_modified ? TRUE : FALSE;
        case EM_SETMODIFY: m_modified = wParam != 0; return 0;
        case EM_CANUNDO: return m_line ? m_line->isUndoAvailable() : m_text->document()->isUndoAvailable();
        case EM_UNDO:
        case WM_UNDO: {
            bool can = m_line ? m_line->isUndoAvailable() : m_text->document()->isUndoAvailable();
            if (!can) return FALSE;
            if (m_line)
                m_line->undo();
            else
                m_text->undo();
            if (m_line) UserChanged(w);  // a plain-text edit reports through its own signal
            return TRUE;
        }
        case EM_EMPTYUNDOBUFFER:
            if (m_line) {
                // QLineEdit::setText clears the undo history but also moves the cursor to the end,
                // so the same text is set again and the cursor put back.
                Guard g(m_setting);
                QString t = m_line->text();
                int c = m_line->cursorPosition();
                m_line->setText(t);
                m_line->setCursorPosition(c);
            } else {
                m_text->document()->clearUndoRedoStacks();
            }
            return 0;
        // Counts the lines that line breaks make; a long line wrapped on screen counts once.
        case EM_GETLINECOUNT: return m_multi ? m_text->document()->blockCount() : 1;
        case EM_LINEINDEX: return LineIndex(static_cast<int>(wParam));
        case EM_LINELENGTH: return LineLength(static_cast<int>(wParam));
        case EM_LINEFROMCHAR: return LineFromByte(static_cast<int>(wParam));
        case EM_GETLINE: {
            std::string l = LineText(static_cast<int>(wParam));
            char* buf = reinterpret_cast<char*>(lParam);
            if (!buf) return 0;
            WORD cap = 0;
            // The caller passes the buffer's size in its first WORD, so it must be read before the
            // text overwrites it. memcpy avoids relying on the buffer's alignment. No terminator
            // is written; the caller goes by the returned length.
            std::memcpy(&cap, buf, sizeof cap);
            size_t n = plat::sjis::CutLength(l, cap);
            std::memcpy(buf, l.data(), n);
            return static_cast<LRESULT>(n);
        }
        case EM_SETREADONLY:
            // The flag is kept in w.style because the clipboard messages and Char test it there.
            if (wParam)
                w.style |= ES_READONLY;
            else
                w.style &= ~static_cast<DWORD>(ES_READONLY);
            ApplyStyle(w);
            return TRUE;
        case EM_SETPASSWORDCHAR:
            m_password = wParam != 0;
            // Kept just for EM_GETPASSWORDCHAR; what is shown in place of the text is up to Qt's
            // password mode.
            m_passwordChar = static_cast<char>(wParam);
            ApplyStyle(w);
            return 0;
        case EM_GETPASSWORDCHAR: return static_cast<unsigned char>(m_passwordChar);
        case EM_SCROLLCARET:
            if (m_text) m_text->ensureCursorVisible();
            return TRUE;
        case EM_SETMARGINS:
            if (m_line) {
                QMargins m = m_line->textMargins();
                if (wParam & EC_LEFTMARGIN) m.setLeft(LOWORD(lParam));
                if (wParam & EC_RIGHTMARGIN) m.setRight(HIWORD(lParam));
                m_line->setTextMargins(m);
            }
            return 0;
        case EM_GETMARGINS:
            if (m_line) return MAKELRESULT(m_line->textMargins().left(), m_line->textMargins().right());
            return 0;
        case EM_GETFIRSTVISIBLELINE:
            return m_text ? m_text->cursorForPosition(QPoint(0, 0)).blockNumber() : 0;
        case EM_LINESCROLL:
            if (m_text)
                m_text->verticalScrollBar()->setValue(m_text->verticalScrollBar()->value() +
                                                      static_cast<int>(lParam));
            return TRUE;
        case EM_POSFROMCHAR: {
            QRect r;
            int ch = CharIndexOfByte(Content(), static_cast<size_t>(wParam));
            if (m_line) {
                int save = m_line->cursorPosition();
                m_line->setCursorPosition(ch);
                r = m_line->inputMethodQuery(Qt::ImCursorRectangle).toRect();
                m_line->setCursorPosition(save);
            } else {
                QTextCursor c(m_text->document());
                // characterCount includes the closing paragraph separator, so the last valid
                // position is one less: an empty document has count 1 and position 0.
                c.setPosition(std::min(ch, static_cast<int>(m_text->document()->characterCount()) - 1));
                r = m_text->cursorRect(c);
            }
            return MAKELRESULT(r.left(), r.top());
        }
        case EM_CHARFROMPOS: {
            QPoint p(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
            int ch = m_line ? m_line->cursorPositionAt(p) : m_text->cursorForPosition(p).position();
            return static_cast<LRESULT>(ByteOfCharIndex(Content(), ch));
        }
        case WM_CUT:
            if (w.style & ES_READONLY) return 0;
            // Copying comes first, since the replacement removes the selection.
            Copy();
            ReplaceSelection(w, "", true);
            return 0;
        case WM_COPY: Copy(); return 0;
        case WM_PASTE:
            if (w.style & ES_READONLY) return 0;
            Paste(w);
            return 0;
        case WM_CLEAR:
            if (w.style & ES_READONLY) return 0;
            ReplaceSelection(w, "", true);
            return 0;
        case WM_SETFOCUS: NotifyParent(w, EN_SETFOCUS); return 0;
        case WM_KILLFOCUS: NotifyParent(w, EN_KILLFOCUS); return 0;
        case WM_CHAR: return Char(w, wParam, handled);
        default: handled = false; return 0;
        }
    }

private:
    // Sets a flag for a scope and puts the old value back, so an inner guard that ends doesn't
    // clear the flag of an outer one.
    struct Guard {
        explicit Guard(bool& b) : flag(b), old(b) { flag = true; }
        ~Guard() { flag = old; }
        bool& flag;
        bool old;
    };

    // "\n" of the widget and "\r\n" of the window system.
    static std::string Crlf(const std::string& s, bool toCrlf) {
        std::string out;
        out.reserve(s.size() + 8);
        for (size_t i = 0; i < s.size(); ++i) {
            // Adding puts '\r' before every '\n', so the input must not hold "\r\n" already.
            // Removing drops '\r' just where '\n' follows and keeps a lone one. Going byte by byte
            // is fine in Shift-JIS, whose trail bytes start at 0x40.
            if (toCrlf) {
                if (s[i] == '\n') out += '\r';
                out += s[i];
            } else {
                if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') continue;
                out += s[i];
            }
        }
        return out;
    }

    QString Content() const { return m_line ? m_line->text() : m_text->toPlainText(); }
    // The text as the window system holds it.
    QString CrlfText() const {
        QString t = Content();
        if (m_multi) t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        return t;
    }
    std::string Sjis() const { return FromQt(CrlfText()); }

    void SetContent(const QString& t) {
        // Needed because setPlainText emits textChanged.
        Guard g(m_setting);
        if (m_line)
            m_line->setText(t);
        else
            m_text->setPlainText(t);
    }

    // Widget positions (with "\n") and window system positions (with "\r\n").
    int WidgetToWin(int pos) const {
        if (!m_multi) return pos;
        QString t = Content();
        // Each "\n" before the position adds one for its '\r': in "ab\ncd" position 3, the 'c',
        // becomes 4.
        return pos + static_cast<int>(t.left(pos).count(QLatin1Char('\n')));
    }
    int WinToWidget(int pos) const {
        if (!m_multi) return pos;
        QString t = Content();
        int win = 0;
        // Walks the text with a line break counting 2: in "ab\ncd" position 4 gives 3. Position 3,
        // between '\r' and '\n', gives 2, the line break itself. Positions past the end give the
        // text's length.
        for (int i = 0; i < t.size(); ++i) {
            int step = t[i] == QLatin1Char('\n') ? 2 : 1;
            if (win + step > pos) return i;
            win += step;
        }
        return static_cast<int>(t.size());
    }

    // Returns the selection in Shift-JIS bytes of the "\r\n" text, start first. Without a
    // selection both values are the caret.
    std::pair<long, long> Selection() const {
        int a = 0, b = 0;
        if (m_line) {
            if (m_line->hasSelectedText()) {
                a = m_line->selectionStart();
                b = a + static_cast<int>(m_line->selectedText().size());
            } else {
                a = b = m_line->cursorPosition();
            }
        } else {
            QTextCursor c = m_text->textCursor();
            a = c.selectionStart();
            b = c.selectionEnd();
        }
        QString win = CrlfText();
        return {static_cast<long>(ByteOfCharIndex(win, WidgetToWin(a))),
                static_cast<long>(ByteOfCharIndex(win, WidgetToWin(b)))};
    }

    // Takes byte positions. A negative end means the end of the text, so 0 and -1 select
    // everything.
    void SetSelection(int start, int end) {
        QString win = CrlfText();
        int n = static_cast<int>(win.size());
        int a = start < 0 ? -1 : CharIndexOfByte(win, static_cast<size_t>(start));
        int b = end < 0 ? n : CharIndexOfByte(win, static_cast<size_t>(end));
        if (a < 0) {
            // -1 takes the selection away, the caret stays.
            if (m_line)
                m_line->deselect();
            else {
                // textCursor returns a copy, so changes to it take effect only through
                // setTextCursor.
                QTextCursor c = m_text->textCursor();
                c.clearSelection();
                m_text->setTextCursor(c);
            }
            return;
        }
        a = WinToWidget(a);
        b = WinToWidget(b);
        if (m_line) {
            m_line->setSelection(std::min(a, b), std::abs(b - a));
            if (b < a) m_line->setCursorPosition(b);
        } else {
            QTextCursor c(m_text->document());
            // The first call sets the anchor and the second moves the caret, so the caret lands at
            // b even when b lies before a.
            c.setPosition(a);
            c.setPosition(b, QTextCursor::KeepAnchor);
            m_text->setTextCursor(c);
        }
    }

    size_t SelectedBytes() const {
        auto [a, b] = Selection();
        return static_cast<size_t>(b - a);
    }

    // Inserts text at the selection, as much as the limit leaves room for.
    void ReplaceSelection(Window& w, const char* sjis, bool notify) {
        std::string t = sjis ? sjis : "";
        if (m_multi) t = Crlf(t, false);
        // The selected bytes are about to be replaced and don't count: with 8 bytes of text, 3 of
        // them selected, and a limit of 10, now is 5 and room is 5.
        size_t now = Sjis().size() - SelectedBytes();
        // The text can already exceed the limit, as WM_SETTEXT doesn't check it; the unsigned
        // subtraction would then wrap around.
        size_t room = now >= m_limit ? 0 : m_limit - now;
        if (t.size() > room) {
            t = std::string(plat::sjis::Cut(t, room));
            NotifyParent(w, EN_MAXTEXT);
        }
        {
            // Holds back the widget's own signal, so the change is reported once, by the
            // UserChanged call below.
            Guard g(m_setting);
            if (m_line)
                m_line->insert(ToQt(t));
            else
                m_text->insertPlainText(ToQt(t));
        }
        if (notify) UserChanged(w);
    }

    void Copy() {
        // QTextCursor separates paragraphs with U+2029, which is turned into "\n" for other
        // programs. With nothing selected the clipboard keeps its content.
        QString sel;
        if (m_line)
            sel = m_line->selectedText();
        else
            sel = m_text->textCursor().selectedText().replace(QChar(0x2029), QLatin1Char('\n'));
        if (!sel.isEmpty() && HaveGui()) QApplication::clipboard()->setText(sel);
    }

    void Paste(Window& w) {
        if (!HaveGui()) return;
        QString t = QApplication::clipboard()->text();
        if (t.isEmpty()) return;
        if (!m_multi) {
            // A single-line edit takes the text up to the first line break: "12\r\n34" becomes
            // "12".
            int nl = static_cast<int>(t.indexOf(QLatin1Char('\n')));
            if (nl >= 0) t = t.left(nl);
            t.remove(QLatin1Char('\r'));
        }
        std::string s = FromQt(t);
        // A paste with a character that isn't a digit is refused whole, not filtered: "12a"
        // inserts nothing.
        if ((w.style & ES_NUMBER) && s.find_first_not_of("0123456789") != std::string::npos) {
            MessageBeep(0);
            return;
        }
        ReplaceSelection(w, s.c_str(), true);
    }

    // A typed character: refused when it breaks the edit's rules.
    LRESULT Char(Window& w, WPARAM wParam, bool& handled) {
        // Left false, the character isn't consumed here and goes on to normal processing; the
        // branches that refuse or replace it set it to true.
        handled = false;
        unsigned char ch = static_cast<unsigned char>(wParam & 0xFF);
        if (w.style & ES_READONLY) return 0;
        if (ch == 22) {  // Ctrl+V: through the limit check
            handled = true;
            Paste(w);
            return 0;
        }
        if (ch == 24) {  // Ctrl+X
            handled = true;
            Copy();
            ReplaceSelection(w, "", true);
            return 0;
        }
        if (ch == 3) {  // Ctrl+C
            handled = true;
            Copy();
            return 0;
        }
        if (ch == 26) {  // Ctrl+Z
            handled = true;
            bool handledUndo = false;
            Handle(w, EM_UNDO, 0, 0, handledUndo);
            return 0;
        }
        // Other control characters, such as backspace, pass without a limit check, so a full edit
        // can still be shortened.
        if (ch < 0x20 && ch != 13 && ch != 10 && ch != 9) return 0;
        if ((ch == 13 || ch == 10 || ch == 9) && !m_multi) {
            handled = true;
            return 0;
        }
        // Must come before the digit, limit and case checks, because a trail byte can look like a
        // letter: in 0x83 0x41 the second byte equals 'A', and ES_LOWERCASE would change it. The
        // control codes tested above can't be trail bytes.
        if (m_pendingLead) {
            m_pendingLead = false;
            return 0;  // the trail byte: its lead was let through
        }
        if ((w.style & ES_NUMBER) && ch >= 0x20 && (ch < '0' || ch > '9')) {
            handled = true;
            MessageBeep(0);
            return 0;
        }
        // A lead byte is charged for its trail byte too, and Return in a multi-line edit for
        // "\r\n". With 9 bytes present and a limit of 10, a lead byte makes 11 and is refused.
        size_t add = plat::sjis::IsLeadByte(ch) ? 2 : ((ch == 13 || ch == 10) && m_multi ? 2 : 1);
        size_t now = Sjis().size() - SelectedBytes();
        if (now + add > m_limit) {
            handled = true;
            MessageBeep(0);
            NotifyParent(w, EN_MAXTEXT);
            return 0;
        }
        if (plat::sjis::IsLeadByte(ch)) m_pendingLead = true;
        if (ch >= 'a' && ch <= 'z' && (w.style & ES_UPPERCASE)) {
            // The typed letter is dropped and its capital sent instead: 'a' is 97, and 97 - 97 +
            // 65 gives 'A'.
            handled = true;
            Reinject(w, WM_CHAR, ch - 'a' + 'A', 1);
            return 0;
        }
        if (ch >= 'A' && ch <= 'Z' && (w.style & ES_LOWERCASE)) {
            handled = true;
            Reinject(w, WM_CHAR, ch - 'A' + 'a', 1);
            return 0;
        }
        return 0;
    }

    void UserChanged(Window& w) {
        // Taken before the notifications, because the parent may destroy the window while handling
        // EN_UPDATE; Find(h) then stops EN_CHANGE.
        HWND h = w.handle();
        QString now = Content();
        // A change can be reported more than once, by the widget's signal and by a direct call;
        // the repeat ends here without a second notification.
        if (now == m_last) return;
        // Typing beyond the limit (a paste of Qt's own, an IME) is taken back.
        if (FromQt(m_multi ? QString(now).replace(QLatin1Char('\n'), QLatin1String("\r\n")) : now).size() >
            m_limit) {
            // Takes back the whole change, not just the excess. m_last stays valid as the text now
            // shown, and SetContent keeps the signal from leading back here.
            SetContent(m_last);
            MessageBeep(0);
            NotifyParent(w, EN_MAXTEXT);
            return;
        }
        // The state is updated before the parent hears of it, so a handler that asks for the text
        // or the modified flag gets the new values.
        m_last = now;
        m_modified = true;
        w.text = Sjis();
        NotifyParent(w, EN_UPDATE);
        if (Find(h)) NotifyParent(w, EN_CHANGE);
    }

    int LineIndex(int line) const {
        if (!m_multi) return line <= 0 ? 0 : -1;
        if (line < 0) line = m_text->textCursor().blockNumber();
        QTextBlock b = m_text->document()->findBlockByNumber(line);
        if (!b.isValid()) return -1;
        return static_cast<int>(ByteOfCharIndex(CrlfText(), WidgetToWin(b.position())));
    }

    int LineFromByte(int byte) const {
        if (!m_multi) return 0;
        // A negative position stands for the caret. One past the end is clamped by the conversions
        // and gives the last line.
        int pos = byte < 0 ? m_text->textCursor().position()
                           : WinToWidget(CharIndexOfByte(CrlfText(), static_cast<size_t>(byte)));
        return m_text->document()->findBlock(pos).blockNumber();
    }

    // The text comes without its line break, and a line that doesn't exist gives an empty string.
    std::string LineText(int line) const {
        if (!m_multi) return line <= 0 ? FromQt(m_line->text()) : std::string();
        QTextBlock b = m_text->document()->findBlockByNumber(line);
        return b.isValid() ? FromQt(b.text()) : std::string();
    }

    int LineLength(int byte) const {
        if (!m_multi) return static_cast<int>(Sjis().size());
        return static_cast<int>(LineText(LineFromByte(byte)).size());
    }

    Window* m_win = nullptr;
    bool m_multi;
    // Build sets either m_line or m_text; the other stays null, and the methods choose their path
    // by that.
    QLineEdit* m_line = nullptr;
    QPlainTextEdit* m_text = nullptr;
    // In Shift-JIS bytes, with a line break of a multi-line edit counting two.
    UINT m_limit = kNoLimit;
    bool m_modified = false;
    bool m_setting = false;
    bool m_password = false;
    // True between a lead byte that Char let through and the trail byte that follows it.
    bool m_pendingLead = false;
    char m_passwordChar = 0;
    // The last accepted content in the widget's form: the baseline for detecting a change and the
    // text restored when one goes over the limit.
    QString m_last;
};

}  // namespace

// StartLabelEdit creates its editor under this class name, so the two must stay the same.
void RegisterEditClass() { AddControlClass<EditBehavior>("Edit"); }

}  // namespace plat::wnd::detail

// Trimming, naming rules and small text helpers.
#include "cmnname.h"

#include <string>
#include <string_view>

#include "plat/sjis.h"
#include "plat/wnd.h"

namespace sj = plat::sjis;

namespace {

// Reports the character's length through len, also when it is not blank, so callers can step on.
// Besides space and tab, the double-byte space 0x8140 counts.
bool IsBlankAt(std::string_view s, size_t pos, size_t& len) {
    len = sj::CharLength(s, pos);
    if (len == 1) return s[pos] == ' ' || s[pos] == '\t';
    return len == 2 && static_cast<unsigned char>(s[pos]) == 0x81 &&
           static_cast<unsigned char>(s[pos + 1]) == 0x40;
}

// A character that cannot stand in a name: a control character, one of the
// characters that structure script and profile lines, or a byte that is not a
// whole Shift-JIS character.
bool IsRefusedChar(std::string_view s, size_t pos) {
    size_t len = sj::CharLength(s, pos);
    // A whole double-byte character is accepted without looking at its trail byte, which may equal
    // a refused one: 0x815B ends in the code of '['.
    if (len == 2) return false;
    unsigned char b = static_cast<unsigned char>(s[pos]);
    if (b < 0x20 || b == 0x7F) return true;
    if (b == '[' || b == ']' || b == '=' || b == ';' || b == '"') return true;
    // A lead byte without its trail byte, and the bytes CP932 leaves unused.
    return sj::IsLeadByte(b) || b == 0x80 || b == 0xA0 || b >= 0xFD;
}

bool HasRefusedChar(std::string_view s) {
    for (size_t pos = 0; pos < s.size(); pos = sj::NextChar(s, pos))
        if (IsRefusedChar(s, pos)) return true;
    return false;
}

// Returns 0 for a good name, else the number of the message to show. A bad character is reported
// before excess length. The limit counts bytes, so a double-byte character uses two.
int CheckName(const CString& name, size_t maxBytes, int msgEmpty, int msgLong, int msgChar) {
    std::string_view s = name.str();
    if (s.empty()) return msgEmpty;
    if (HasRefusedChar(s)) return msgChar;
    if (s.size() > maxBytes) return msgLong;
    return 0;
}

bool IsDigitAt(std::string_view s, size_t pos, size_t len) {
    if (len == 1) return s[pos] >= '0' && s[pos] <= '9';
    // Double-byte digits 0x824F .. 0x8258.
    return len == 2 && static_cast<unsigned char>(s[pos]) == 0x82 &&
           static_cast<unsigned char>(s[pos + 1]) >= 0x4F && static_cast<unsigned char>(s[pos + 1]) <= 0x58;
}

// Expects the narrow form of the character; a nonzero result means its kind was asked for. Symbols
// are the printable ASCII characters left after digits and letters.
bool InKinds(char16_t c, int kinds) {
    if (c == u' ') return kinds & CONVSTR_BLANK;
    if (c >= u'0' && c <= u'9') return kinds & CONVSTR_DIGITS;
    if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) return kinds & CONVSTR_LETTERS;
    return (c >= 0x21 && c <= 0x7E) && (kinds & CONVSTR_SYMBOLS);
}

}  // namespace

// Text made up of blanks alone becomes empty in either mode. Only whole characters are removed,
// and text with nothing to trim is not assigned again.
void MyTrim(unsigned char mode, CString& text) {
    std::string_view s = text.str();
    size_t begin = 0, end = s.size();
    if (mode & MYTRIM_LEFT) {
        size_t len;
        while (begin < end && IsBlankAt(s, begin, len)) begin += len;
    }
    if (mode & MYTRIM_RIGHT) {
        // Walk forwards: the last non-blank character decides the end, and a
        // trail byte that looks like a blank is never cut.
        size_t lastEnd = begin;
        for (size_t pos = begin; pos < end;) {
            size_t len;
            bool blank = IsBlankAt(s, pos, len);
            pos += len;
            if (!blank) lastEnd = pos;
        }
        end = lastEnd;
    }
    if (begin != 0 || end != s.size()) text = CString(s.data() + begin, static_cast<int>(end - begin));
}

int ItemNameChk2(const CString& name) {
    return CheckName(name, CMN_ITEMNAME_MAX, CMN_MSG_ITEMNAME_EMPTY, CMN_MSG_ITEMNAME_LONG,
                     CMN_MSG_ITEMNAME_CHAR);
}

int ItemAutoNameChk(const CString& prefix) {
    return CheckName(prefix, CMN_AUTONAME_PREFIX_MAX, CMN_MSG_PREFIX_EMPTY, CMN_MSG_PREFIX_LONG,
                     CMN_MSG_PREFIX_CHAR);
}

int GroupNameChk(const CString& name) {
    return CheckName(name, CMN_GROUPNAME_MAX, CMN_MSG_GROUPNAME_EMPTY, CMN_MSG_GROUPNAME_LONG,
                     CMN_MSG_GROUPNAME_CHAR);
}

// Case is ignored, and without a list nothing counts as a duplicate.
BOOL FindSameName(const CString& name, const CStringList* names) {
    if (names == nullptr) return FALSE;
    for (POSITION pos = names->GetHeadPosition(); pos != nullptr;)
        if (sj::CompareNoCase(names->GetNext(pos).str(), name.str()) == 0) return TRUE;
    return FALSE;
}

BOOL SameNameChk(const CString& name, const CStringList* names) { return FindSameName(name, names); }

BOOL SameNameChk(const CWnd* window, const CStringList* names) {
    if (window == nullptr || window->GetSafeHwnd() == nullptr) return FALSE;
    CString text;
    window->GetWindowText(text);
    // Only the copy is trimmed; the window keeps its text as typed.
    MyTrim(MYTRIM_BOTH, text);
    return FindSameName(text, names);
}

CString AutoAddName(const CString& name, const CStringList* names) {
    std::string base = name.str();
    // Refused characters are replaced first, so that the result can pass ItemNameChk2.
    if (HasRefusedChar(base)) {
        CString clean = name;
        OldPrgNameChange2(clean);
        base = clean.str();
    }
    // "Box" is tried as "Box_ADD", then "Box_ADD2", "Box_ADD3" and so on. If all are taken, the
    // result is empty, and callers must be ready for that.
    for (int n = 1; n <= 99999; ++n) {
        std::string suffix = n > 1 ? "_ADD" + std::to_string(n) : std::string("_ADD");
        // A long base gives up bytes to the suffix, not the reverse; otherwise the candidates
        // could end up alike.
        CString candidate(base.substr(0, sj::CutLength(base, CMN_ITEMNAME_MAX - suffix.size())) + suffix);
        if (!FindSameName(candidate, names)) return candidate;
    }
    return CString();
}

// Removes the digits at the end, single-byte or double-byte: "Item12" gives "Item", "A1B2" gives
// "A1B", and "123" gives an empty string. Walking forwards keeps trail bytes from being taken for
// digits.
CString getsuccesionname(const CString& name) {
    std::string_view s = name.str();
    size_t end = 0;  // end of the last character that is not a digit
    for (size_t pos = 0; pos < s.size();) {
        size_t len = sj::CharLength(s, pos);
        bool digit = IsDigitAt(s, pos, len);
        pos += len;
        if (!digit) end = pos;
    }
    return CString(s.data(), static_cast<int>(end));
}

// Direction 1 widens the chosen kinds and direction 2 narrows them; other values change no
// character. If either conversion fails, the text comes back as it was.
CString ConvStr(const CString& text, int direction, int kinds) {
    std::u16string wide;
    if (!sj::ToUtf16(text.str(), wide)) return text;  // not Shift-JIS: left alone
    for (char16_t& c : wide) {
        if (direction == 1 && InKinds(c, kinds)) {
            // Wide forms lie 0xFEE0 above ASCII: 'A' 0x41 becomes 0xFF21. The space doesn't fit
            // this rule and is mapped to 0x3000 by itself.
            c = c == u' ' ? char16_t(0x3000) : char16_t(c + 0xFEE0);
        } else if (direction == 2) {
            // The narrow form is worked out first because InKinds judges ASCII only. Characters
            // without one stay equal to c and are left alone.
            char16_t narrow = c == 0x3000 ? u' ' : (c >= 0xFF01 && c <= 0xFF5E ? char16_t(c - 0xFEE0) : c);
            if (narrow != c && InKinds(narrow, kinds)) c = narrow;
        }
    }
    std::string out;
    if (!sj::FromUtf16(wide, out)) return text;  // a character with no Shift-JIS form
    return CString(out);
}

// index counts from 1. Neighbouring separators act as one, so empty fields don't count: item 2 of
// ",,a,b" with "," is "b". A missing item gives an empty string.
CString GetStrTokCode(const CString& text, int index, LPCSTR separators) {
    if (index < 1 || separators == nullptr) return CString();
    std::string_view s = text.str();
    std::string_view seps = separators;
    int n = 0;
    size_t pos = 0;
    while (pos < s.size()) {
        while (pos < s.size() && sj::CharInSet(s, pos, seps)) pos = sj::NextChar(s, pos);
        if (pos >= s.size()) break;
        size_t start = pos;
        while (pos < s.size() && !sj::CharInSet(s, pos, seps)) pos = sj::NextChar(s, pos);
        if (++n == index) return CString(s.data() + start, static_cast<int>(pos - start));
    }
    return CString();
}

// Turns any text into one the name check accepts: each refused byte becomes '_', so "a=b" gives
// "a_b".
void OldPrgNameChange2(CString& name) {
    std::string_view s = name.str();
    std::string out;
    for (size_t pos = 0; pos < s.size();) {
        size_t len = sj::CharLength(s, pos);
        if (IsRefusedChar(s, pos))
            out += '_';
        else
            out.append(s.substr(pos, len));
        pos += len;
    }
    out.resize(sj::CutLength(out, CMN_ITEMNAME_MAX));
    // An empty name would be refused, so at least one character is left.
    if (out.empty()) out = "_";
    name = CString(out);
}

// Sample display texts and the numeric edit pictures behind them.
#include "sampletext.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace qivitems::sample {

namespace {

// Searched in this order; the first row whose key matches is used.
const NumRow kRows[] = {
    {0x4000, 23, 1, "999,999,999,999,999,999"},
    {0xC000, 23, 1, "ZZZ,ZZZ,ZZZ,ZZZ,ZZZ,ZZ9"},
    {0x0000, 18, 1, "999999999999999999"},
    {0x8000, 18, 1, "ZZZZZZZZZZZZZZZZZ9"},
    {0xC080, 23, 1, "***,***,***,***,***,**9"},
    {0xE000, 24, 2, "$$$$,$$$,$$$,$$$,$$$,$$9"},
    {0x5040, 25, 3, "999,999,999,999,999,999CR"},
    {0xD040, 25, 3, "ZZZ,ZZZ,ZZZ,ZZZ,ZZZ,ZZ9CR"},
    {0x1040, 20, 3, "999999999999999999CR"},
    {0x9040, 20, 3, "ZZZZZZZZZZZZZZZZZ9CR"},
    {0xD0C0, 25, 3, "***,***,***,***,***,**9CR"},
    {0xF040, 26, 4, "$$$$,$$$,$$$,$$$,$$$,$$9CR"},
    {0x5020, 24, 2, "999,999,999,999,999,999-"},
    {0xD020, 24, 2, "ZZZ,ZZZ,ZZZ,ZZZ,ZZZ,ZZ9-"},
    {0x1020, 19, 2, "999999999999999999-"},
    {0x9020, 19, 2, "ZZZZZZZZZZZZZZZZZ9-"},
    {0xD0A0, 24, 2, "***,***,***,***,***,**9-"},
    {0xF020, 25, 3, "$$$$,$$$,$$$,$$$,$$$,$$9-"},
    {0x5200, 24, 2, "-999,999,999,999,999,999"},
    {0xD200, 24, 2, "-ZZZ,ZZZ,ZZZ,ZZZ,ZZZ,ZZ9"},
    {0x1200, 19, 2, "-999999999999999999"},
    {0x9200, 19, 2, "-ZZZZZZZZZZZZZZZZZ9"},
    {0xD280, 24, 2, "-***,***,***,***,***,**9"},
    {0xF200, 25, 3, "-$$$$,$$$,$$$,$$$,$$$,$$9"},
    {0xD000, 24, 2, "----,---,---,---,---,--9"},
    {0x9000, 19, 2, "------------------9"},
    {0xF000, 25, 3, "-----,---,---,---,---,-$9"},
    {0x8010, 18, 1, "ZZZZZZZZZZZZZZZZZZ"},
    {0x8400, 8, 8, "Z9:Z9:Z9"},
    {0x0400, 8, 8, "99:99:99"},
    {0x8004, 10, 10, "ZZZ9:Z9:Z9"},
    {0x0004, 10, 10, "9999:99:99"},
    {0x8002, 10, 10, "Z9:Z9:ZZZ9"},
    {0x0002, 10, 10, "99:99:9999"},
    {0x9030, 19, 2, "ZZZZZZZZZZZZZZZZZZ-"},
    {0x9210, 19, 2, "-ZZZZZZZZZZZZZZZZZZ"},
    {0x8001, 35, 1, "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ9"},
    {0x0001, 35, 1, "99999999999999999999999999999999999"},
    {0x5008, 25, 3, "999,999,999,999,999,999DB"},
    {0xD008, 25, 3, "ZZZ,ZZZ,ZZZ,ZZZ,ZZZ,ZZ9DB"},
    {0x1008, 20, 3, "999999999999999999DB"},
    {0x9008, 20, 3, "ZZZZZZZZZZZZZZZZZ9DB"},
    {0xD088, 25, 3, "***,***,***,***,***,**9DB"},
    {0xF008, 26, 4, "$$$$,$$$,$$$,$$$,$$$,$$9DB"},
    {0x5820, 24, 2, "999,999,999,999,999,999+"},
    {0xD820, 24, 2, "ZZZ,ZZZ,ZZZ,ZZZ,ZZZ,ZZ9+"},
    {0x1820, 19, 2, "999999999999999999+"},
    {0x9820, 19, 2, "ZZZZZZZZZZZZZZZZZ9+"},
    {0xD8A0, 24, 2, "***,***,***,***,***,**9+"},
    {0xF820, 25, 3, "$$$$,$$$,$$$,$$$,$$$,$$9+"},
    {0x5A00, 24, 2, "+999,999,999,999,999,999"},
    {0xDA00, 24, 2, "+ZZZ,ZZZ,ZZZ,ZZZ,ZZZ,ZZ9"},
    {0x1A00, 19, 2, "+999999999999999999"},
    {0x9A00, 19, 2, "+ZZZZZZZZZZZZZZZZZ9"},
    {0xDA80, 24, 2, "+***,***,***,***,***,**9"},
    {0xFA00, 25, 3, "+$$$$,$$$,$$$,$$$,$$$,$$9"},
    {0xD800, 24, 2, "++++,+++,+++,+++,+++,++9"},
    {0x9800, 19, 2, "++++++++++++++++++9"},
    {0x9830, 19, 2, "ZZZZZZZZZZZZZZZZZZ+"},
    {0x9A10, 19, 2, "+ZZZZZZZZZZZZZZZZZZ"},
};

// Compares whole keys, not single bits, so a new row in kRows takes part in a step below only when
// its key is also added to that step's list.
bool In(WORD key, std::initializer_list<WORD> keys) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Keys of the digit groups, dates and times, which take no decimals.
bool IsSeparatedDigits(WORD key) {
    return In(key, {0x0001, 0x0002, 0x0004, 0x0400, 0x8001, 0x8002, 0x8004, 0x8400});
}

// The group size of the digit-group attributes.
int GroupSize(BYTE separator) { return (separator & 0x07) != 0 ? (separator & 0x07) : 3; }

// Extra characters beyond the digits (step 3 of the picture); -1 when the
// combination is not allowed.
int ExtraChars(WORD key, int n, int decimals, BYTE separator) {
    // Example with key 0xC000, n = 8 and 2 decimals: 1 for the point and (6 - 1) / 3 = 1 comma
    // make 2 extra characters, so the picture is 10 long.
    int e = 0;
    // A sign of one character counts 1; the two-letter marks CR and DB count 2.
    if (key & 0x1000) e += (key & 0x0040) || (key & 0x0008) ? 2 : 1;
    // The rows with this bit hold a $, which takes one place beyond the digits.
    if (key & 0x2000) e += 1;
    // Times, dates and digit groups skip this part because their own branches below refuse
    // decimals.
    if (!(key & (0x0400 | 0x0004 | 0x0002 | 0x0001))) {
        if (decimals > n) return -1;
        // The point is counted even when the caller wants it left out; the finished text is then
        // one character shorter than the total.
        if (decimals != 0) e += 1;
    }
    if (key & 0x4000) {
        const int m = n - decimals;
        // Only digits before the point are grouped, and m - 1 keeps a full leading group from
        // getting a comma: 6 digits give 1, 7 give 2.
        if (m > 3) e += (m - 1) / 3;
    }
    if (key & 0x0400) {
        // The picture is three fixed pairs of digits, so another length has no sample text.
        if (decimals != 0 || n != 6) return -1;
        e += 2;
    }
    for (WORD dateBit : {WORD(0x0004), WORD(0x0002)}) {
        if (key & dateBit) {
            // Both layouts, 9999:99:99 and 99:99:9999, need exactly eight digits.
            if (decimals != 0 || n != 8) return -1;
            e += 2;
        }
    }
    if (key & 0x0001) {
        if (decimals != 0) return -1;
        const int g = GroupSize(separator);
        // Bit 0x08 asks for at most one separator instead of one between all groups: 7 digits in
        // groups of 3 take 2, or 1 with the bit, while 3 digits take none either way.
        e += (separator & 0x08) ? (n > g ? 1 : 0) : (n - 1) / g;
    }
    return e;
}

// The sign or credit mark that ends the picture of a key ("" for none).
const char* Suffix(WORD key) {
    if (In(key, {0x1040, 0x5040, 0x9040, 0xD040, 0xD0C0, 0xF040})) return "CR";
    if (In(key, {0x1020, 0x5020, 0x9020, 0x9030, 0xD020, 0xD0A0, 0xF020})) return "-";
    if (In(key, {0x1008, 0x5008, 0x9008, 0xD008, 0xD088, 0xF008})) return "DB";
    if (In(key, {0x1820, 0x5820, 0x9820, 0x9830, 0xD820, 0xD8A0, 0xF820})) return "+";
    return "";
}

// Decimal places after the point, with the suffix moved behind them.
bool AddDecimals(std::string& s, WORD key, int places, int noPoint) {
    if (IsSeparatedDigits(key)) return false;
    const std::string suffix = Suffix(key);
    // The mark was cut out of the picture together with the digits, so it comes off first and goes
    // back last: 99CR becomes 99, then 99.99, then 99.99CR.
    if (!suffix.empty() && s.size() >= suffix.size() &&
        s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0)
        s.erase(s.size() - suffix.size());
    if (noPoint == 0) s += '.';
    // These pictures have Z in their last digit place too, so their decimals are also Z.
    const char digit = In(key, {0x8010, 0x9030, 0x9210, 0x9830, 0x9A10}) ? 'Z' : '9';
    s.append(static_cast<size_t>(places), digit);
    s += suffix;
    return true;
}

// A position past the end is ignored, so callers need not check the length of a short slice.
void SetChar(std::string& s, size_t at, char c) {
    if (at < s.size()) s[at] = c;
}

// A separator left in front of the digits takes the character after it.
void FrontSeparator(std::string& s, WORD key) {
    if (In(key, {0x4000, 0x5008, 0x5020, 0x5040, 0x5820, 0xC000, 0xC080, 0xD008, 0xD020, 0xD040, 0xD088,
                 0xD0A0, 0xD0C0, 0xD820, 0xD8A0})) {
        if (s.size() > 1 && s[0] == ',') s[0] = s[1];
    } else if (In(key, {0x5200, 0x5A00, 0xD200, 0xD280, 0xDA00, 0xDA80})) {
        // Index 0 holds the sign here, so a leading separator would stand at index 1.
        if (s.size() > 2 && s[1] == ',') s[1] = s[2];
    } else if (In(key,
                  {0x8010, 0xD000, 0xD800, 0xE000, 0xF000, 0xF008, 0xF020, 0xF040, 0xF200, 0xF820, 0xFA00})) {
        // The floating character takes a place of its own, so the cut can fall on a comma: 0xE000
        // with 3 digits gives ",$$9", which becomes "$$$9". With a sign in front, as in 0xF200,
        // the comma is at index 1: "-,$$9" becomes "-$$$9".
        for (size_t i = 0; i < 2 && i + 1 < s.size(); ++i) {
            if (s[i] == ',') {
                s[i] = s[i + 1];
                break;
            }
        }
    }
}

void DigitGroups(std::string& s, BYTE separator) {
    const int len = static_cast<int>(s.size());
    const int step = GroupSize(separator) + 1;
    const int count = (separator & 0x08) ? 1 : (len - 1) / step;
    // Counts from the right, so a short group ends up in front: 9 characters in groups of 3 get
    // separators at 5 and 1, 9:999:999. The test on at covers a single separator asked for in a
    // text no longer than one group.
    for (int i = 0, at = len - step; i < count && at >= 0; ++i, at -= step) s[static_cast<size_t>(at)] = ':';
}

// Used when no digit stands before the point. With 0xE000 and 2 digits, both decimals, the slice
// gives 9.99 and the $ replaces the 9, leaving $.99. 0xF200 and 0xFA00 have their sign at index 0,
// so the $ goes to index 1.
void AllDecimals(std::string& s, WORD key) {
    if (In(key, {0xD000, 0x9000}))
        SetChar(s, 0, '-');
    else if (In(key, {0xD800, 0x9800}))
        SetChar(s, 0, '+');
    else if (In(key, {0xE000, 0xF008, 0xF020, 0xF040, 0xF820}))
        SetChar(s, 0, '$');
    else if (In(key, {0xF200, 0xFA00}))
        SetChar(s, 1, '$');
}

void EditChar(std::string& s, WORD key, size_t total, char edit) {
    char from = 0;
    if (IsSeparatedDigits(key))
        from = ':';
    else if (In(key, {0xE000, 0xF008, 0xF020, 0xF040, 0xF200, 0xF820, 0xFA00}))
        from = '$';
    // Keys in neither list have nothing to replace and ignore the edit character.
    if (from == 0) return;
    for (size_t i = 0; i < total && i < s.size(); ++i)
        if (s[i] == from) s[i] = edit;
}

}  // namespace

const NumRow* NumRows(int* count) {
    if (count != nullptr) *count = static_cast<int>(sizeof(kRows) / sizeof(kRows[0]));
    return kRows;
}

const NumRow* FindNumRow(WORD attribute) {
    // Bit 0x0100 has no part in choosing the picture: 0x8100 finds the row of 0x8000.
    const WORD key = attribute & static_cast<WORD>(~0x0100);
    for (const NumRow& row : kRows)
        if (row.key == key) return &row;
    return nullptr;
}

}  // namespace qivitems::sample

using qivitems::sample::NumRow;

CString GetNumDspStr(short length, unsigned short attribute, unsigned char decimals, unsigned char separator,
                     unsigned char editChar, int noPoint) {
    using namespace qivitems::sample;
    // The pictures hold at most 18 digits, so longer numbers show the sample for 18.
    const int n = length > 18 ? 18 : length;
    const NumRow* row = FindNumRow(attribute);
    if (row == nullptr) return CString();
    const WORD key = row->key;
    const int e = ExtraChars(key, n, decimals, separator);
    if (e < 0) return CString();
    const int total = n + e;
    // The row's limits leave out decimals, so these are added to both ends. A length of 0 with key
    // 0x8000 gives a total of 0, below the smallest of 1, and so an empty text.
    if (total < row->smallest + decimals || total > row->greatest + decimals) return CString();

    // The point and the decimals are not in the picture; they are appended after the cut.
    const int d = decimals == 0 ? 0 : decimals + 1;
    const std::string picture = row->picture;
    // Cut from the right, where the final 9 and any mark stand. With key 0xC000, n = 8 and 2
    // decimals, total is 10 and d is 3, so 7 characters are taken: ZZZ,ZZ9, later ZZZ,ZZ9.99.
    const size_t take = std::min(picture.size(), static_cast<size_t>(std::max(total - d, 0)));
    std::string s = picture.substr(picture.size() - take);
    if (d > 0 && !AddDecimals(s, key, d - 1, noPoint)) return CString();

    // The cut drops the leading sign of the picture, so it is written over the first place: 0x5200
    // with 4 digits gives 99,999 and then -9,999.
    if (In(key, {0x1200, 0x5200, 0x9200, 0x9210, 0xD200, 0xD280, 0xF200}))
        SetChar(s, 0, '-');
    else if (In(key, {0x1A00, 0x5A00, 0x9A00, 0x9A10, 0xDA00, 0xDA80, 0xFA00}))
        SetChar(s, 0, '+');
    FrontSeparator(s, key);
    if (key == 0x0001 || key == 0x8001) DigitGroups(s, separator);
    if (decimals == n) AllDecimals(s, key);
    // Has to come last, because DigitGroups and AllDecimals write the ':' and '$' that are
    // replaced here. With '/' as edit character, 99:99:9999 becomes 99/99/9999.
    if (editChar != 0) EditChar(s, key, static_cast<size_t>(total), static_cast<char>(editChar));
    return CString(s.c_str(), static_cast<int>(s.size()));
}

CString GetDspString(unsigned char kind, short length, unsigned short attribute, unsigned char decimals,
                     unsigned char separator, unsigned char editChar, int noPoint) {
    const int count = length > 0 ? length : 0;
    switch (kind) {
    case 1: return CString('X', count);
    case 2: return GetNumDspStr(length, attribute, decimals, separator, editChar, noPoint);
    case 3: {
        // The full-width letter N (Shift-JIS 0x82 0x6D) once per two bytes.
        CString text;
        // The length is in bytes and an odd one is rounded up: 5 gives three letters, six bytes.
        for (int i = 0; i < (count + 1) / 2; ++i) text += "\x82\x6D";
        return text;
    }
    case 4: return CString('M', count);
    case 10: return CString('O', count);
    default: return CString();
    }
}

// Changes the caller's values to fit the key, in line with what ExtraChars accepts: 8 digits for
// dates, 6 for times and no decimals for either. The result is 1 in all cases.
int SetNumLength(short& length, unsigned char& decimals, unsigned short attribute) {
    const WORD key = attribute & static_cast<WORD>(~0x0100);
    if (key == 0x0001 || key == 0x8001) {
        decimals = 0;
    } else if (key == 0x0002 || key == 0x0004 || key == 0x8002 || key == 0x8004) {
        length = 8;
        decimals = 0;
    } else if (key == 0x0400 || key == 0x8400) {
        length = 6;
        decimals = 0;
    } else if (decimals > length) {
        // Length is below decimals here, so it fits the byte; a negative length counts as 0.
        decimals = static_cast<unsigned char>(length > 0 ? length : 0);
    }
    return 1;
}

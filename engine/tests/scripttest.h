// Support for the tests of the script parser, the operators and the
// database input: the messages a run reported, a form's items built in
// memory, and zoned values written and shown readably.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "enginetest.h"
#include "itemtable.h"
#include "qivalloc.h"
#include "qivdecimal.h"
#include "qivmedtbl.h"

namespace scripttest {

// One reported message: its number and the values of its conversions.
struct Msg {
    int number = 0;
    std::vector<std::string> values;
};

// The messages sent to the event report (the tests run without message
// boxes and without a run environment).
inline std::vector<Msg> Messages(const enginetest::EventCapture& capture) {
    std::vector<Msg> out;
    for (const auto& e : capture.events) {
        Msg m;
        m.number = static_cast<int>(e.id & 0xFFFF) - 1000;
        for (size_t i = 2; i < e.texts.size(); ++i) m.values.push_back(e.texts[i]);
        out.push_back(m);
    }
    return out;
}

// "none", or "<number>" and its first value: "30@4" is message 30 naming
// line 4.
inline std::string FirstMessage(const enginetest::EventCapture& capture) {
    auto m = Messages(capture);
    if (m.empty()) return "none";
    std::string s = std::to_string(m[0].number);
    if (!m[0].values.empty() && !m[0].values[0].empty()) s += "@" + m[0].values[0];
    return s;
}

// Zoned digits of a value in a field of `length` with `places` decimals.
inline std::string Zoned(const std::string& value, int length, int places = 0) {
    qivdecimal::Decimal d;
    EXPECT_TRUE(qivdecimal::Decimal::FromText(value, &d)) << value;
    std::string out(static_cast<size_t>(length), '\0');
    d.ToZoned(out.data(), length, places, qivdecimal::Round::Down, false);
    return out;
}

// A zoned field shown with its sign: "0012-" for the digits 0012 with the
// minus zone, "0012+" plus, "0012" without sign; other bytes as they are.
inline std::string Show(const std::string& zoned) {
    if (zoned.empty()) return "";
    std::string out = zoned.substr(0, zoned.size() - 1);
    unsigned char last = static_cast<unsigned char>(zoned.back());
    unsigned zone = last >> 4, digit = last & 0x0F;
    if ((zone == 4 || zone == 5) && digit <= 9) {
        out += static_cast<char>('0' + digit);
        out += zone == 4 ? '+' : '-';
    } else {
        out += static_cast<char>(last);
    }
    return out;
}

// The items of a form, with a value buffer each (length x occurrences), and
// their values set and read as the tests write them.
class Items : public enginetest::ItemTable {
public:
    // Sets occurrence `i` of the item's value.
    void Set(MEDTBL* item, const std::string& bytes, int i = 0) {
        ASSERT_EQ(bytes.size(), item->sLength);
        std::memcpy(item->pValue + i * item->sSlotLength, bytes.data(), bytes.size());
    }
    void SetNumber(MEDTBL* item, const std::string& value, int i = 0) {
        Set(item, Zoned(value, item->sLength, item->sPlaces), i);
    }
    std::string Value(const MEDTBL* item, int i = 0) const {
        return std::string(item->pValue + i * item->sSlotLength, item->sLength);
    }
};

}  // namespace scripttest

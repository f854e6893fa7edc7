// The bounded reader of recordings: checks the QPicture data of a metafile
// read from outside before Qt's own reader sees it. Qt's player trusts every
// count and value inside a recording (a dash list's length is reserved as
// given, an out-of-range composition mode indexes a function table), and a
// file's check sums prove nothing about who made it. The layout it accepts is
// described in docs/formats/metafile.md.
#pragma once

#include <QByteArray>

#include <cstddef>

namespace plat::gdi {

// The QPicture format version of every recording the layer makes
// (QDataStream::Qt_6_0; Qt 6.0 to 6.4 write it by default).
constexpr int kRecordingFormat = 20;

// Why a recording was refused; Ok when it may be played.
enum class RecordingFault {
    Ok,
    Header,     // tag, check sum, version or the opening record
    Truncated,  // a record or a value runs past its end
    Kind,       // a record kind that recordings never hold
    Length,     // a record's length differs from what its values take
    Value,      // a value outside what a recording can hold (enumeration, coordinate, size)
    Limit,      // a list, text or image over its fixed limit
    Work,       // more drawing than any page holds
    Count,      // the number of records differs from the header
};

// Checks the whole recording (QPicture bytes). Reads nothing outside
// data[0, size) and allocates nothing in proportion to what the data claims.
RecordingFault CheckRecording(const unsigned char* data, size_t size);

// A checked recording made ready to play at the given scale (device pixels
// per unit of the recording): a pen that would draw thinner than one pixel
// draws one pixel wide, its dashes keeping their length, as the window
// system never lets a line vanish. The check sum is made anew.
QByteArray RecordingForPlay(const QByteArray& recording, double scale);

}  // namespace plat::gdi

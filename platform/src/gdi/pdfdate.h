// The device a PDF printer context writes its file through. Where
// SOURCE_DATE_EPOCH is set (a build or a test that compares two runs byte
// for byte), the creation date of the document information is that time,
// in UTC, instead of the clock's.
#pragma once

#include <QIODevice>

#include <optional>

namespace plat::gdi {

// SOURCE_DATE_EPOCH as seconds since 1970, when it is set to a number.
std::optional<qint64> SourceDateEpoch();

// Passes every write on to `file` (open for writing, owned by the caller).
// The PDF writer has no setting for the creation date: it writes the date's
// fourteen digits in one write and its zone in the next, and counts the
// offsets of its cross-reference table from its own writes. So the digits
// become those of the epoch in UTC and a zone "+HH'mm'" becomes "+00'00'",
// each of the same length; "Z" stays. Nothing else is touched.
class PdfDateDevice : public QIODevice {
public:
    explicit PdfDateDevice(QIODevice* file);

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    QIODevice* m_file;
    std::optional<qint64> m_epoch;
    enum class State { Date, Zone, Done } m_state = State::Date;
};

}  // namespace plat::gdi

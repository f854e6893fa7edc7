/*
 * Replaces the creation date in a stream of writes without changing its length. Writes are
 * searched until the date turns up, its zone is handled in that write or the next, and from then
 * on data passes straight through.
 */
#include "pdfdate.h"

#include <QByteArray>
#include <QDateTime>

#include <cstdlib>
#include <cstring>

namespace plat::gdi {

std::optional<qint64> SourceDateEpoch() {
    const char* set = std::getenv("SOURCE_DATE_EPOCH");
    // At most fifteen digits are accepted, so strtoll below cannot overflow.
    if (set == nullptr || *set == '\0' || std::strlen(set) > 15) return std::nullopt;
    for (const char* p = set; *p; ++p)
        if (*p < '0' || *p > '9') return std::nullopt;
    return std::strtoll(set, nullptr, 10);
}

PdfDateDevice::PdfDateDevice(QIODevice* file) : m_file(file), m_epoch(SourceDateEpoch()) {
    // Starting in Done also keeps writeData from dereferencing an empty m_epoch.
    if (!m_epoch) m_state = State::Done;
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 PdfDateDevice::readData(char*, qint64) { return -1; }

qint64 PdfDateDevice::writeData(const char* data, qint64 size) {
    if (m_state == State::Done) return m_file->write(data, size);
    QByteArray bytes(data, size);
    if (m_state == State::Date) {
        static const QByteArray kKey = "/CreationDate (D:";
        const qsizetype at = bytes.indexOf(kKey);
        // Key and digits must arrive in one write; otherwise the state stays Date and the next
        // write is searched.
        if (at >= 0 && bytes.size() - (at + kKey.size()) >= 14) {
            const QByteArray digits =
                QDateTime::fromSecsSinceEpoch(*m_epoch, Qt::UTC).toString("yyyyMMddHHmmss").toLatin1();
            if (digits.size() == 14) bytes.replace(at + kKey.size(), 14, digits);
            m_state = State::Zone;
            // The zone may come with the digits.
            const QByteArray rest = bytes.mid(at + kKey.size() + 14);
            // A write ending in "D:20240102030405" leaves rest empty, so the zone is expected at
            // the start of the next write.
            if (!rest.isEmpty()) {
                if ((rest[0] == '+' || rest[0] == '-') && rest.size() >= 7)
                    bytes.replace(at + kKey.size() + 14, 7, "+00'00'");
                m_state = State::Done;
            }
        }
    } else if (m_state == State::Zone) {
        if ((bytes.startsWith('+') || bytes.startsWith('-')) && bytes.size() >= 7)
            bytes.replace(0, 7, "+00'00'");
        m_state = State::Done;
    }
    const qint64 written = m_file->write(bytes);
    // A short write counts as failure.
    return written == bytes.size() ? size : -1;
}

}  // namespace plat::gdi

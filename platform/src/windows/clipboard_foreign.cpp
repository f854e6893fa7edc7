// Readers of other programs' clipboard content: text in the encoding its MIME
// type names, pictures in the file formats Qt decodes, and the numbered
// formats of our other processes.
#include "windows/clipboard_internal.h"

#include <QByteArray>
#include <QImage>
#include <QMimeData>
#include <QStringDecoder>

#include <string>

#include "plat/sjis.h"

namespace plat::wnd::detail {
namespace {

// The charset parameter of a "text/plain" MIME type, lower case and unquoted;
// nothing for other types or when it names no charset.
std::optional<QString> CharsetOf(const QString& mime) {
    const QStringList parts = mime.split(QLatin1Char(';'));
    if (parts.front().trimmed().compare(QLatin1String("text/plain"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        QString p = parts[i].trimmed();
        if (!p.startsWith(QLatin1String("charset="), Qt::CaseInsensitive)) continue;
        QString cs = p.mid(8).trimmed().toLower();
        if (cs.size() >= 2 && cs.startsWith(QLatin1Char('"')) && cs.endsWith(QLatin1Char('"')))
            cs = cs.mid(1, cs.size() - 2);
        if (!cs.isEmpty()) return cs;
    }
    return std::nullopt;
}

QString ThroughIconv(plat::sjis::Encoding from, const QByteArray& bytes) {
    std::string utf8 =
        plat::sjis::ConvertLossy(from, plat::sjis::Encoding::Utf8,
                                 std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString ThroughQt(QStringDecoder::Encoding encoding, const QByteArray& bytes) {
    QStringDecoder decode(encoding);
    return decode(bytes);
}

// The text of bytes in a named charset; nothing for a charset not read here.
// The Japanese encodings go through iconv with the vendor variants (the
// characters the system's texts use); the Unicode ones and Latin-1 through Qt.
std::optional<QString> Decode(const QString& charset, const QByteArray& bytes) {
    using plat::sjis::Encoding;
    static const char* const kSjis[] = {"shift_jis", "shift-jis",   "sjis", "x-sjis",
                                        "ms_kanji",  "windows-31j", "cp932"};
    static const char* const kEuc[] = {"euc-jp", "eucjp", "x-euc-jp", "euc-jp-ms"};
    for (const char* n : kSjis)
        if (charset == QLatin1String(n)) return ThroughIconv(Encoding::Cp932, bytes);
    for (const char* n : kEuc)
        if (charset == QLatin1String(n)) return ThroughIconv(Encoding::EucJpMs, bytes);
    if (charset == QLatin1String("utf-8") || charset == QLatin1String("utf8"))
        return QString::fromUtf8(bytes);
    if (charset == QLatin1String("utf-16")) return ThroughQt(QStringDecoder::Utf16, bytes);
    if (charset == QLatin1String("utf-16le")) return ThroughQt(QStringDecoder::Utf16LE, bytes);
    if (charset == QLatin1String("utf-16be")) return ThroughQt(QStringDecoder::Utf16BE, bytes);
    if (charset == QLatin1String("iso-8859-1") || charset == QLatin1String("latin1") ||
        charset == QLatin1String("us-ascii"))
        return QString::fromLatin1(bytes);
    return std::nullopt;
}

QString UntilNul(QString text) {
    qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0) text.truncate(nul);
    return text;
}

}  // namespace

std::optional<QString> ForeignText(const QMimeData& data) {
    const QStringList formats = data.formats();
    // UTF-8 first: it holds every character; then the first other readable one.
    for (int pass = 0; pass < 2; ++pass) {
        for (const QString& mime : formats) {
            std::optional<QString> cs = CharsetOf(mime);
            if (!cs) continue;
            bool utf8 = *cs == QLatin1String("utf-8") || *cs == QLatin1String("utf8");
            if ((pass == 0) != utf8) continue;
            if (std::optional<QString> text = Decode(*cs, data.data(mime))) return UntilNul(*text);
        }
    }
    if (data.hasText()) return UntilNul(data.text());
    return std::nullopt;
}

QImage ForeignImage(const QMimeData& data) {
    for (const QString& mime : data.formats()) {
        if (!mime.startsWith(QLatin1String("image/"), Qt::CaseInsensitive)) continue;
        // The content decides the decoder; Qt refuses images beyond its
        // allocation limit before it allocates them.
        QImage img = QImage::fromData(data.data(mime));
        if (!img.isNull()) return img;
    }
    if (data.hasImage()) return qvariant_cast<QImage>(data.imageData());
    return QImage();
}

bool OffersImage(const QMimeData& data) {
    for (const QString& mime : data.formats())
        if (mime.startsWith(QLatin1String("image/"), Qt::CaseInsensitive)) return true;
    return data.hasImage();
}

std::vector<UINT> ForeignNumberedFormats(const QMimeData& data) {
    std::vector<UINT> out;
    const QLatin1String prefix(kNumberedMimePrefix);
    for (const QString& mime : data.formats()) {
        if (!mime.startsWith(prefix)) continue;
        QStringView digits = QStringView(mime).mid(prefix.size());
        bool ok = !digits.isEmpty();
        for (QChar c : digits) ok = ok && c.isDigit() && c.unicode() < 0x80;
        uint f = ok ? digits.toUInt(&ok) : 0;
        if (ok && f > 0 && f < 0xC000) out.push_back(f);
    }
    return out;
}

}  // namespace plat::wnd::detail

/*
 * Decodes a language file into its lines and sums those lines into a signed check number. It also
 * tests the database file a user picks, which must carry the database file name and exist.
 * ReadLanguageFile's LanguageTexts is the input LanguageCheckNumber reads back by line index.
 */
#include "frame/CoreBridge.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <stdexcept>

namespace tarnello::ui {

LanguageTexts ReadLanguageFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("Cannot open file \"" + path.toStdString() + "\". " + file.errorString().toStdString());
    const QByteArray bytes = file.readAll();
    QString text;
    // The byte-order mark chooses the decoding and is cut off. A file without one of these three
    // marks is read as Latin-1, one byte per character.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        text = QString::fromUtf8(bytes.mid(3));
    } else if (bytes.startsWith("\xFF\xFE")) {
        QStringDecoder decoder(QStringDecoder::Utf16LE);
        text = decoder(bytes.mid(2));
    } else if (bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(QStringDecoder::Utf16BE);
        text = decoder(bytes.mid(2));
    } else {
        text = QString::fromLatin1(bytes);
    }
    std::vector<std::string> lines;
    QString line;
    // Each CR, LF or CR LF pair ends one line, so "a\r\nb" gives two lines. An empty line between
    // two breaks is kept as an empty string.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines.push_back(line.toStdString());
            line.clear();
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) ++i;
        } else {
            line += c;
        }
    }
    // A last line without a break is kept. A trailing break adds no empty line, so "a\n" gives one
    // line.
    if (!line.isEmpty()) lines.push_back(line.toStdString());
    return LanguageTexts(std::move(lines));
}

std::int32_t LanguageCheckNumber(const LanguageTexts& texts, int lastLine) {
    std::uint32_t sum = 0;
    for (int i = 0; i <= lastLine; ++i) {
        const QString line = QString::fromStdString(texts.Text(i));
        for (const QChar c : line) sum += c.unicode();
    }
    return static_cast<std::int32_t>(851970u - sum);
}

DatabaseRead ReadDatabaseFile(const QString& path, const LanguageTexts& texts) {
    DatabaseRead read;
    if (!QFileInfo::exists(path)) {
        read.status = DatabaseStatus::FileMissing;
        return read;
    }
    (void)texts;
    read.status = DatabaseStatus::Ok;
    return read;
}

// Both the name ending and the file's existence must hold.
bool IsAcceptableDatabaseChoice(const QString& path) {
    return path.endsWith(kDatabaseFileName) && QFileInfo::exists(path);
}

} // namespace tarnello::ui

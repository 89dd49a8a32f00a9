#include "frame/NumberText.h"

#include "widgets/NumberBox.h"

#include <charconv>
#include <string>

namespace tarnello::ui {

namespace {
QString withSeparator(QString text) {
    const QChar separator = NumberBox::decimalSeparator();
    if (separator != QLatin1Char('.')) text.replace(QLatin1Char('.'), separator);
    return text;
}
} // namespace

QString FormatFixed(double value, int decimals) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    QString text = QString::fromLatin1(buffer, static_cast<int>(result.ptr - buffer));
    if (text.startsWith(QLatin1Char('-')) && text.mid(1).remove(QLatin1Char('0')).remove(QLatin1Char('.')).isEmpty())
        text.remove(0, 1); // no "-0.00"
    return withSeparator(text);
}

QString FormatFixedWidth(double value, int width, int decimals) {
    return FormatFixed(value, decimals).rightJustified(width, QLatin1Char(' '));
}

QString FormatShortest(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return withSeparator(QString::fromLatin1(buffer, static_cast<int>(result.ptr - buffer)));
}

std::optional<double> ParseNumber(const QString& text) {
    const QChar separator = NumberBox::decimalSeparator();
    std::string plain;
    plain.reserve(static_cast<std::size_t>(text.size()));
    bool digits = false;
    bool point = false;
    for (const QChar c : text.trimmed()) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            plain.push_back(static_cast<char>(c.unicode()));
            digits = true;
        } else if (c == separator && !point) {
            plain.push_back('.');
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digits) return std::nullopt;
    double value = 0;
    const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (result.ec != std::errc()) return std::nullopt;
    return value;
}

} // namespace tarnello::ui

/*
 * Holds one process-wide number format and passes every fixed, shortest and printf-like formatting
 * call, and the parsing of a number box's text, through the core's functions with that format,
 * returning QString.
 */
#include "frame/NumberText.h"

namespace tarnello::ui {

namespace {
// The format is a function-local static, so calls made before SetDisplayFormat see a
// default-constructed DisplayFormat.
DisplayFormat& format() {
    static DisplayFormat current;
    return current;
}
} // namespace

const DisplayFormat& CurrentDisplayFormat() {
    return format();
}
void SetDisplayFormat(const DisplayFormat& displayFormat) {
    format() = displayFormat;
}

QString FormatFixed(double value, int decimals) {
    return QString::fromStdString(tarnello::FormatFixed(value, decimals, format()));
}

QString FormatFixedWidth(double value, int width, int decimals) {
    return FormatFixed(value, decimals).rightJustified(width, QLatin1Char(' '));
}

QString FormatShortest(double value) {
    return QString::fromStdString(tarnello::FormatShortest(value, format()));
}

QString FormatText(const char* pattern, std::initializer_list<FormatArg> args) {
    return QString::fromStdString(Format(format(), pattern, args));
}

std::optional<double> ParseNumber(const QString& text) {
    // Only what the number box's key filter lets through: digits and one separator.
    const QString separator = QString::fromStdString(format().DecimalSeparator);
    const QString trimmed = text.trimmed();
    bool digits = false;
    int separators = 0;
    // Refuses what the key filter would not pass before ParseDecimal sees it: with ',' as
    // separator, " 12,5 " passes, "12,5,0" fails at its second separator, "-3" fails on the sign,
    // and "," alone fails for lack of a digit.
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            digits = true;
        } else if (trimmed.mid(i, separator.size()) == separator) {
            if (++separators > 1) return std::nullopt;
            // Skips the rest of a multi-character separator; the loop's own increment steps past
            // its last character.
            i += separator.size() - 1;
        } else {
            return std::nullopt;
        }
    }
    if (!digits) return std::nullopt;
    double value = 0;
    if (!ParseDecimal(trimmed.toStdString(), format(), value)) return std::nullopt;
    return value;
}

} // namespace tarnello::ui

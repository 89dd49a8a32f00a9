#pragma once
// Captions made from language texts: each "%s" of a format takes the next argument, in one pass, so that
// a text holding "%s" itself stays as it is.

#include <QString>
#include <QStringList>

namespace tarnello::ui {

inline QString FillFormat(const QString& format, const QStringList& arguments) {
    QString result;
    int next = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format.at(i) == QLatin1Char('%') && i + 1 < format.size() &&
            format.at(i + 1) == QLatin1Char('s')) {
            result += arguments.value(next++);
            ++i;
        } else {
            result += format.at(i);
        }
    }
    return result;
}

inline QString FillFormat(const QString& format, const QString& argument) {
    return FillFormat(format, QStringList{argument});
}

} // namespace tarnello::ui

/*
 * Reads a style file into its sheet text, an optional text colour and a palette, and finds a style
 * file by name in a folder. ReadStyleFile keeps the whole file as the sheet and scans it line by
 * line for the "text:" and "palette" declarations; FindStyleFile supplies the path it reads.
 */
#include "frame/StyleSheetFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaEnum>
#include <QRegularExpression>

namespace tarnello::ui {

std::optional<StyleSheetFile> ReadStyleFile(const QString& path, const QPalette& base) {
    QFile file(path);
    // An empty path or a file that cannot be opened gives nothing; so does a file holding only
    // white space, which is tested on the trimmed bytes.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (bytes.trimmed().isEmpty()) return std::nullopt;
    StyleSheetFile style;
    style.sheet = QString::fromUtf8(bytes);
    // Starts from the caller's palette, so roles that the file does not name keep the base
    // colours.
    style.palette = base;
    // With the multiline option, ^ and $ match at each line, so a declaration must fill its own
    // line; only the first text: line counts.
    static const QRegularExpression text(QStringLiteral("^\\s*text:\\s*(#[0-9A-Fa-f]{6})\\s*$"),
                                         QRegularExpression::MultilineOption);
    static const QRegularExpression palette(
        QStringLiteral("^\\s*palette\\s+(\\w+)\\s+(#[0-9A-Fa-f]{6})\\s*$"),
        QRegularExpression::MultilineOption);
    if (const auto match = text.match(style.sheet); match.hasMatch())
        style.textColour = QColor(match.captured(1));
    const QMetaEnum roles = QMetaEnum::fromType<QPalette::ColorRole>();
    for (auto it = palette.globalMatch(style.sheet); it.hasNext();) {
        const auto match = it.next();
        bool ok = false;
        const int role = roles.keyToValue(match.captured(1).toLatin1().constData(), &ok);
        // A name that is no QPalette::ColorRole key, such as "palette Windw #202020", is skipped;
        // a later line for the same role overwrites an earlier one.
        if (ok) style.palette.setColor(static_cast<QPalette::ColorRole>(role), QColor(match.captured(2)));
    }
    return style;
}

QString FindStyleFile(const QString& folder, const QString& name) {
    const QDir dir(folder);
    // The two spellings are tried in this order; the first path that exists is returned, and an
    // empty string when neither does.
    for (const QString& extension : {QStringLiteral(".Style"), QStringLiteral(".style")}) {
        const QString path = dir.filePath(name + extension);
        if (QFileInfo::exists(path)) return path;
    }
    return QString();
}

} // namespace tarnello::ui

#pragma once
// A style file of the program: a Qt style sheet whose leading comment may declare the text colour
// ("text: #rrggbb") and palette colours ("palette Window #rrggbb"), applied on the Fusion style.

#include <QColor>
#include <QPalette>
#include <QString>

#include <optional>

namespace tarnello::ui {

struct StyleSheetFile {
    QString sheet;
    std::optional<QColor> textColour;
    QPalette palette;
};

// Reads a style file; nothing when it is missing, unreadable or empty.
std::optional<StyleSheetFile> ReadStyleFile(const QString& path, const QPalette& base);

// The file in `folder` named `name` with the extension ".style" or ".Style" (either spelling), or empty.
QString FindStyleFile(const QString& folder, const QString& name);

} // namespace tarnello::ui

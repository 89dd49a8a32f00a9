#pragma once
// The program's look: the platform's own style ("Default") or one of our style files, applied to the
// whole application. Each style offers a text colour, which the grids and divider lines follow.

#include <QColor>
#include <QObject>
#include <QPalette>
#include <QString>

#include <optional>

namespace tarnello::ui {

class StyleManager : public QObject {
    Q_OBJECT
public:
    explicit StyleManager(QObject* parent = nullptr);

    // The platform's look, remembered before any style file is applied.
    void applyPlatformStyle();
    // Applies the style file at `path`; false (and nothing changed) when it cannot be read.
    bool applyStyleFile(const QString& path);

    // The text colour of the style in force (nothing for the platform style).
    std::optional<QColor> styleTextColour() const { return m_textColour; }
    bool fromFile() const { return m_fromFile; }

private:
    QString m_platformStyleName;
    QPalette m_platformPalette;
    std::optional<QColor> m_textColour;
    bool m_fromFile = false;
};

} // namespace tarnello::ui

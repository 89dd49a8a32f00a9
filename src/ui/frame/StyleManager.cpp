#include "frame/StyleManager.h"

#include "frame/StyleSheetFile.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace tarnello::ui {

namespace {
// The platform's look as the process found it, before any style file changed it (a later manager of the
// same process, started after a style file was applied, still goes back to the platform's own look).
struct PlatformLook {
    QString styleName;
    QPalette palette;
};
const PlatformLook& ProcessPlatformLook() {
    static const PlatformLook look{QApplication::style() ? QApplication::style()->name() : QString(),
                                   QApplication::palette()};
    return look;
}
} // namespace

StyleManager::StyleManager(QObject* parent) : QObject(parent) {
    m_platformStyleName = ProcessPlatformLook().styleName;
    m_platformPalette = ProcessPlatformLook().palette;
}

void StyleManager::applyPlatformStyle() {
    qApp->setStyleSheet(QString());
    if (QStyle* style = QStyleFactory::create(m_platformStyleName)) QApplication::setStyle(style);
    QApplication::setPalette(m_platformPalette);
    m_textColour.reset();
    m_fromFile = false;
}

bool StyleManager::applyStyleFile(const QString& path) {
    QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    const QPalette base = fusion ? fusion->standardPalette() : m_platformPalette;
    delete fusion;
    const auto style = ReadStyleFile(path, base);
    if (!style) return false;
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(style->palette);
    qApp->setStyleSheet(style->sheet);
    m_textColour = style->textColour;
    m_fromFile = true;
    return true;
}

} // namespace tarnello::ui

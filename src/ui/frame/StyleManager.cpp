#include "frame/StyleManager.h"

#include "frame/StyleSheetFile.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace tarnello::ui {

namespace {
// The platform's look as the process found it, before any style file changed it (a later manager of the
// same process, started after a style file was applied, still goes back to the platform's own look).
struct PlatformLook {
    QString styleName;
    QPalette palette;
};
// Fusion with a frame in the text colour around check boxes and radio buttons: on a dark ground Fusion's
// own frame (a darker shade of the window) and the field's ground vanish, and with them an unchecked or a
// disabled box.
class IndicatorFrameStyle : public QProxyStyle {
public:
    IndicatorFrameStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element != PE_IndicatorCheckBox && element != PE_IndicatorRadioButton) return;
        QColor frame = option->palette.color(QPalette::WindowText);
        frame.setAlphaF(option->state & State_Enabled ? 0.6 : 0.35);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(QPen(frame, 1));
        painter->setBrush(Qt::NoBrush);
        const QRectF box = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
        if (element == PE_IndicatorRadioButton)
            painter->drawEllipse(box);
        else
            painter->drawRoundedRect(box, 1.5, 1.5);
        painter->restore();
    }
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
    QApplication::setStyle(new IndicatorFrameStyle);
    QApplication::setPalette(style->palette);
    qApp->setStyleSheet(style->sheet);
    m_textColour = style->textColour;
    m_fromFile = true;
    return true;
}

} // namespace tarnello::ui

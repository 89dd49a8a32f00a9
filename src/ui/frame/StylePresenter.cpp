#include "frame/StylePresenter.h"
#include "widgets/Mnemonics.h"

#include "frame/AppController.h"
#include "frame/StyleManager.h"
#include "frame/StyleSheetFile.h"
#include "frame/UserDialogs.h"
#include "windows/MainWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>

namespace tarnello::ui {

StylePresenter::StylePresenter(AppController& controller, MainWindow& window)
    : m_controller(controller), m_window(window) {
    connect(window.styleGroup(), &QActionGroup::triggered, this,
            [this](QAction* item) { applyStyle(WithoutMnemonic(item->text())); });
}

void StylePresenter::applyStoredStyle() {
    for (QAction* item : m_window.styleGroup()->actions()) {
        if (WithoutMnemonic(item->text()) == m_controller.state().styleName()) {
            item->setChecked(true);
            applyStyle(WithoutMnemonic(item->text()));
            return;
        }
    }
}

void StylePresenter::applyStyle(const QString& name) {
    FrameState& state = m_controller.state();
    StyleManager& styles = m_controller.styles();
    if (name == QStringLiteral("Default")) {
        styles.applyPlatformStyle();
        state.app.Display.StyleName = name.toStdString();
        state.app.Display.DarkStyle = false;
        // The text colour of the platform's palette for a label like Lbl_MEd_1: the label's own palette may
        // still hold the colour of the style in force before (the light text of the first look).
        auto* reference = m_window.findChild<QLabel*>(QStringLiteral("Lbl_MEd_1"));
        applyTextColour(QApplication::palette(reference).color(QPalette::WindowText));
        emit m_controller.styleApplied();
        return;
    }
    const QString folder = state.programFolder + QStringLiteral("styles");
    if (!styles.applyStyleFile(FindStyleFile(folder, name))) {
        // The file cannot be loaded: the user may pick another style file; cancelling keeps the look.
        const QString chosen = m_controller.dialogs().openFile(&m_window, folder, QString(),
                                                               QStringLiteral("Style Files|*.style"));
        if (chosen.isEmpty() || !styles.applyStyleFile(chosen)) {
            for (QAction* item : m_window.styleGroup()->actions())
                item->setChecked(WithoutMnemonic(item->text()) == state.styleName());
            return;
        }
    }
    state.app.Display.StyleName = name.toStdString();
    state.app.Display.DarkStyle = true;
    if (styles.styleTextColour()) applyTextColour(*styles.styleTextColour());
    QCoreApplication::processEvents();
    emit m_controller.styleApplied();
}

void StylePresenter::applyTextColour(const QColor& colour) {
    // Through the palette, so that the grids keep following the window's font and scale.
    m_textColour = colour;
    for (const char* grid : {"StGr_RedProp", "SFList"}) {
        if (auto* table = m_window.findChild<QTableWidget*>(QLatin1String(grid))) {
            QPalette palette = table->palette();
            palette.setColor(QPalette::Text, colour);
            table->setPalette(palette);
        }
    }
    for (const char* line : {"LineHor_1", "LineHor_2", "LineHor_3"}) {
        if (auto* frame = m_window.findChild<QFrame*>(QLatin1String(line))) {
            QPalette palette = frame->palette();
            palette.setColor(QPalette::WindowText, colour);
            frame->setPalette(palette);
        }
    }
}

} // namespace tarnello::ui

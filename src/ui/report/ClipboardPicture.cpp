/*
 * Takes a picture of the main window's current tab. TakeTabPicture sets up two scoped guards.
 * InputPageTidy, used only when the data-input tab is current, shows and hides controls, retitles
 * the grade group and expands the actions expander. WholeTab enlarges the window until no visible
 * scroll area hides content. The tab widget is then grabbed, cut free of its tab bar and frame,
 * and given a rounded black border. The guards undo their changes on return in reverse order,
 * WholeTab first.
 */
#include "report/ClipboardPicture.h"

#include "base/TextIds.h"
#include "frame/AccordionPresenter.h"
#include "frame/AppController.h"
#include "frame/DesignController.h"
#include "pages/InputPage.h"
#include "verification/VerificationSession.h"
#include "widgets/Expander.h"
#include "windows/MainWindow.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

#include <cmath>
#include <utility>
#include <vector>

namespace tarnello::ui {
namespace {

// The tidy-up of the data-input tab and its undoing, whatever happens in between.
class InputPageTidy {
public:
    InputPageTidy(AppController& controller, MainWindow& window,
                  const std::function<void(const QString&)>& sketchMissing)
        : m_controller(controller), m_window(window) {
        InputPage* page = window.inputPage();
        const bool ec3 = controller.state().app.Disclaimer.DesignMethodEC3;
        // A value being typed is taken over first: its field's exit runs on losing the focus.
        if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget())) edit->clearFocus();

        hide("CB_SSPType");
        hide("GB_SSP");
        show("GB_SketchSsp");
        const CorrosionState& corrosion = controller.design().inputs().corrosion.state;
        auto* a690 = window.findChild<QWidget*>(QStringLiteral("GB_A690"));
        // The A690 group is hidden when it is disabled or the service life is 0.
        if (a690 && (!a690->isEnabled() || corrosion.ServiceLife == 0)) hide("GB_A690");
        if (controller.design().result().lossTotal == 0) hide("GB_Loss_Summary");
        auto* session = window.findChild<VerificationSession*>();
        if (session && session->totalMass() == 0) hide("GB_SteelQuantity_a");
        hide("Lbl_SteelGrades");
        hide("ChB_SteelGradesAll");

        // The section's sketch, shown in the sketch group.
        if (session && session->currentSection() >= 0) {
            const QString path = session->sketchFile();
            // The sketch is checked only when a section is selected (index >= 0). A file that
            // QPixmap cannot load is reported through sketchMissing, and the picture is still
            // taken.
            if (QPixmap(path).isNull()) sketchMissing(path);
        }

        if (auto* grades = page->controls().gradeGroup) {
            m_gradeGroup = grades;
            m_gradeCaption = grades->title();
            // The old title is kept for the destructor. The new title is the steel-grade text plus
            // the last 11 characters of the old one; a shorter old title is used whole.
            grades->setTitle(controller.text(kTextSteelGrade) + QStringLiteral(" | ") +
                             m_gradeCaption.right(11));
        }
        // The accordion is disarmed for the picture, and the destructor restores its saved armed
        // state.
        m_accordionArmed = controller.accordion() && controller.accordion()->armed();
        if (controller.accordion()) controller.accordion()->arm(false);
        m_actions = page->expander(ec3 ? "E_Actions" : "E_Actions_ASD");
        if (m_actions) m_actions->setExpanded(true);
        // Paints at once, so the hidden and expanded parts are up to date before the grab.
        window.repaint();
    }

    ~InputPageTidy() {
        // Reverse order restores a widget that was changed twice to its first saved state, because
        // its earliest entry is applied last.
        for (auto it = m_changed.rbegin(); it != m_changed.rend(); ++it)
            if (it->first) it->first->setVisible(it->second);
        if (m_gradeGroup) m_gradeGroup->setTitle(m_gradeCaption);
        if (m_controller.accordion()) m_controller.accordion()->arm(m_accordionArmed);
        if (m_actions) m_actions->setExpanded(true);
    }

    InputPageTidy(const InputPageTidy&) = delete;
    InputPageTidy& operator=(const InputPageTidy&) = delete;

private:
    void setVisible(const char* name, bool visible) {
        auto* widget = m_window.findChild<QWidget*>(QLatin1String(name));
        if (!widget) return;
        // The visibility of its own, not the window's: a hidden window shows nothing either way.
        m_changed.emplace_back(widget, !widget->isHidden());
        widget->setVisible(visible);
    }
    void hide(const char* name) { setVisible(name, false); }
    void show(const char* name) { setVisible(name, true); }

    AppController& m_controller;
    MainWindow& m_window;
    std::vector<std::pair<QWidget*, bool>> m_changed;
    QGroupBox* m_gradeGroup = nullptr;
    QString m_gradeCaption;
    bool m_accordionArmed = false;
    Expander* m_actions = nullptr;
};

// The whole tab, not the part its scroll areas show: the window grows until no scroll area of the current
// page hides any of its content (a few steps, since a layout may share the growth), and is put back to its
// size afterwards, whatever happens in between.
class WholeTab {
public:
    explicit WholeTab(MainWindow& window) : m_window(window), m_size(window.size()) {
        QWidget* page = window.tabs()->currentWidget();
        if (!page) return;
        // At most four rounds. Each round grows the window by the largest overflow found, then
        // flushes pending layout requests so the next round measures the new sizes.
        for (int step = 0; step < 4; ++step) {
            int wider = 0, taller = 0;
            for (QScrollArea* area : page->findChildren<QScrollArea*>()) {
                if (!area->isVisible() || !area->widget()) continue;
                // The overflow uses the content's actual size, or its minimum size hint if that is
                // larger. For example, content 900 wide in a 700-wide viewport gives wider = 200.
                const QSize content = area->widget()->size().expandedTo(area->widget()->minimumSizeHint());
                wider = std::max(wider, content.width() - area->viewport()->width());
                taller = std::max(taller, content.height() - area->viewport()->height());
            }
            if (wider <= 0 && taller <= 0) break;
            m_grown = true;
            // Negative overflows are clamped to 0, so the window grows only in the overflowing
            // direction.
            window.resize(window.width() + std::max(0, wider), window.height() + std::max(0, taller));
            QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        }
    }
    ~WholeTab() {
        if (!m_grown) return;
        m_window.resize(m_size);
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    WholeTab(const WholeTab&) = delete;
    WholeTab& operator=(const WholeTab&) = delete;

private:
    MainWindow& m_window;
    QSize m_size;
    bool m_grown = false;
};

} // namespace

QImage TakeTabPicture(AppController& controller, MainWindow& window,
                      const std::function<void(const QString&)>& sketchMissing,
                      const std::function<void()>& beforeGrab) {
    std::unique_ptr<InputPageTidy> tidy;
    if (window.tabs()->currentWidget() == window.inputPage())
        tidy = std::make_unique<InputPageTidy>(controller, window, sketchMissing);
    const WholeTab whole(window);
    if (beforeGrab) beforeGrab();

    QTabWidget* tabs = window.tabs();
    const QImage grabbed = tabs->grab().toImage();
    const qreal ratio = grabbed.devicePixelRatio();
    const int width = grabbed.width(), height = grabbed.height();
    // The cut is measured in physical pixels. At ratio 2 with a 30-pixel tab bar, top = (30 + 2) *
    // 2 = 64 and border = 4.
    const int top = int(std::lround((tabs->tabBar()->height() + 2) * ratio));
    const int border = int(std::lround(2 * ratio));
    QImage picture =
        grabbed.copy(QRect(border, top, std::max(1, width - 2 * border), std::max(1, height - border - top)));
    picture.setDevicePixelRatio(1);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black));
        painter.setBrush(Qt::NoBrush);
        // The corner radius is a twentieth of the width, so an 800-pixel-wide picture gets a
        // radius of 40. The half-pixel inset centres the line on the outermost pixels.
        const double radius = picture.width() / 20.0;
        painter.drawRoundedRect(QRectF(0.5, 0.5, picture.width() - 1.0, picture.height() - 1.0), radius,
                                radius);
    }
    return picture;
}

} // namespace tarnello::ui

/*
 * Switches the main window between the EN 1993-5 view and the ASD view, and does the frame's share
 * of each tab change. applyDesignMethodView reads the design-method flag from the controller's
 * state, then shows, hides or expands the widgets of each method. tabChanged is connected to the
 * tab widget; it enables the unit items, swaps the "Show all" check box and fills the chart page's
 * grade and section lists, then emits tabShown for the page's owner. The "tag" properties keep a
 * check state across these switches.
 */
#include "frame/TabPresenter.h"

#include "frame/AppController.h"
#include "frame/DesignController.h"
#include "pages/FramePages.h"
#include "pages/InputPage.h"
#include "widgets/Expander.h"
#include "widgets/StatusLine.h"
#include "windows/MainWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>

namespace tarnello::ui {

TabPresenter::TabPresenter(AppController& controller, MainWindow& window)
    : m_controller(controller), m_window(window) {
    connect(window.tabs(), &QTabWidget::currentChanged, this, &TabPresenter::tabChanged);
}

void TabPresenter::applyDesignMethodView() {
    const bool ec3 = m_controller.state().app.Disclaimer.DesignMethodEC3;
    InputPage* input = m_window.inputPage();
    // Looks a widget up by its object name; a name with no widget is passed over.
    const auto show = [this](const char* name, bool visible) {
        if (auto* widget = m_window.findChild<QWidget*>(QLatin1String(name))) widget->setVisible(visible);
    };
    m_window.setTabVisible("TabSheetResults", ec3);
    for (const char* name : {"E_Actions", "E_RedBeta", "E_SafetyFactors", "CB_ZInterlocks", "GB_Class4",
                             "GB_WelWpl", "Lbl_f_ymaxClass3", "Lbl_f_ymaxClass3_1", "Lbl_f_ymaxClass3_2",
                             "Lbl_Epsilon_c", "Lbl_Epsilon_c_1", "Lbl_Epsilon_c_2"})
        show(name, ec3);
    for (const char* name : {"E_Actions_ASD", "E_SafetyFactors_Asd", "CB_ExcludeClass4"})
        show(name, !ec3);
    auto* chartTabs = m_window.chartsPage()->controls().chartTabs;
    chartTabs->setTabVisible(3, ec3);
    chartTabs->setTabVisible(4, ec3);
    chartTabs->setTabVisible(5, !ec3);
    input->expander("E_Actions")->setExpanded(ec3);
    input->expander("E_Actions_ASD")->setExpanded(!ec3);
    m_window.chartsPage()->controls().plasticModulus->setChecked(ec3);
    auto* class4 = input->controls().reduceClass4Fy;
    // The class 4 option is stored in its "tag" and unchecked while ASD is in force, and restored
    // on the way back. For example, checked under EC3, then ASD gives tag "True" and unchecked,
    // and EC3 again gives checked.
    if (ec3) {
        class4->setChecked(class4->property("tag").toString() == QStringLiteral("True"));
    } else {
        class4->setProperty("tag", class4->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
        class4->setChecked(false);
    }
    // The ASD safety factors of the summary line exist only with ASD.
    for (const char* name : {"Lbl_Result_SF_Ini", "Lbl_Result_SF_Ini_1", "Lbl_Result_SF_Ini_2",
                             "Lbl_Result_SF_Red", "Lbl_Result_SF_Red_1", "Lbl_Result_SF_Red_2"})
        show(name, !ec3);
}

void TabPresenter::tabChanged() {
    QWidget* page = m_window.tabs()->currentWidget();
    if (page == m_window.inputPage()) m_window.statusLine()->setMessage(QString());
    const bool summary = page == m_window.summaryPage();
    for (const char* name : {"MenuBarMetricMPa", "MenuBarMetricNmm2", "MenuBarImperial"})
        m_window.action(name)->setEnabled(!summary);
    // The report is of the design, not of a tab: Print follows the design's results, whatever tab is shown.

    auto* showAll = m_window.inputPage()->controls().showAllGrades;
    auto* gradesGraph = m_window.chartsPage()->controls().chartGrades;
    // Leaving the chart page restores "Show all" from the grades chart's tag; an empty tag, before
    // the chart page has been shown, leaves the box as it is.
    if (page != m_window.chartsPage()) {
        const QString stored = gradesGraph->property("tag").toString();
        if (!stored.isEmpty()) showAll->setChecked(stored == QStringLiteral("True"));
    } else {
        // Entering the chart page stores "Show all" in the tag and unchecks it, so the chart works
        // with single entries.
        gradesGraph->setProperty("tag",
                                 showAll->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
        showAll->setChecked(false);
        auto* grades = m_window.inputPage()->controls().grades;
        {
            // Signals are blocked so that clearing and refilling the chart list fires none of its
            // change handlers.
            const QSignalBlocker block(gradesGraph);
            gradesGraph->clear();
            for (int i = 0; i < grades->count(); ++i) {
                // A chart entry is the first 18 characters of the grade text, with trailing spaces
                // cut.
                QString entry = grades->itemText(i).left(18);
                while (entry.endsWith(QLatin1Char(' ')))
                    entry.chop(1);
                gradesGraph->addItem(entry);
            }
            gradesGraph->setCurrentIndex(grades->currentIndex());
        }
        auto* sections = m_window.inputPage()->controls().sections;
        auto* sectionsGraph = m_window.chartsPage()->controls().chartSections;
        const QSignalBlocker block(sectionsGraph);
        sectionsGraph->clear();
        for (int i = 0; i < sections->count(); ++i) {
            // A section entry is up to 18 characters from position 5, with leading spaces cut, so
            // the first 5 characters of each row are dropped.
            QString entry = sections->item(i)->text().mid(5, 18);
            while (entry.startsWith(QLatin1Char(' ')))
                entry.remove(0, 1);
            sectionsGraph->addItem(entry);
        }
        // Each list is filled in the source's order, so the source's index selects the same entry.
        sectionsGraph->setCurrentIndex(sections->currentRow());
    }
    emit tabShown(page);
}

} // namespace tarnello::ui

/*
 * Builds the main window's widgets and gives each one a fixed object name, so other code can reach
 * menu items, menus and tabs by name instead of holding pointers. The constructor builds the menu
 * bar first. It then lays out the six tab pages with the status line beneath them. action(),
 * menu() and tabIndex() find widgets by those names at any later time. closeEvent consults an
 * optional guard before the first accepted close and emits closing() only once.
 */
#include "windows/MainWindow.h"

#include "pages/FramePages.h"
#include "pages/InputPage.h"
#include "wall/WallPage.h"
#include "widgets/StatusLine.h"
#include "windows/DisclaimerTexts.h"
#include "windows/WindowTitles.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tarnello::ui {

namespace {

// Creates a menu item owned by the menu and names it so that MainWindow::action can find it with
// findChild.
QAction* addItem(QMenu* menu, const char* name, const QString& text, bool checkable = false) {
    auto* action = menu->addAction(text);
    action->setObjectName(QLatin1String(name));
    action->setCheckable(checkable);
    return action;
}

// The menu's own action gets the name plus "Action", so only the QMenu carries the plain name and
// the lookups never meet two objects with one name.
QMenu* addMenu(QMenuBar* bar, const char* name, const QString& text) {
    auto* menu = bar->addMenu(text);
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name) + QStringLiteral("Action"));
    return menu;
}

} // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("TForm1"));
    // With delete-on-close off, closing does not delete the window, so the pages it owns stay
    // alive after a close.
    setAttribute(Qt::WA_DeleteOnClose, false);
    menuBar()->setObjectName(QStringLiteral("MenuBar"));
    buildMenus();

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("Lo_TabSheet"));
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(2, 2, 2, 0);
    layout->setSpacing(2);

    m_tabs = new QTabWidget(central);
    m_tabs->setObjectName(QStringLiteral("TabControl1"));
    m_charts = new ChartsPage(m_tabs);
    m_input = new InputPage(m_tabs);
    m_rates = new RatesPage(m_tabs);
    m_results = new ResultsPage(m_tabs);
    m_summary = new SummaryPage(m_tabs);
    m_wall = new WallPage(m_tabs);
    // Pages and captions are paired by index, and the loop bound of 6 must match both arrays when
    // a tab is added or removed.
    const std::pair<QWidget*, const char*> pages[] = {
        {m_charts, "TabSheetChart"},    {m_input, "TabSheetInput"},     {m_rates, "TabSheetRates"},
        {m_results, "TabSheetResults"}, {m_summary, "TabSheetSFTable"}, {m_wall, "TabSheetWall"}};
    const QString captions[] = {QStringLiteral("Charts "),          QStringLiteral("Data input "),
                                QStringLiteral("Corrosion rates "), QStringLiteral("Results "),
                                QStringLiteral("Uf summary "),      QStringLiteral("Wall ")};
    for (int i = 0; i < 6; ++i) {
        // tabIndex compares this object name, so setTabVisible("TabSheetResults", ...) finds the
        // page whatever its position or caption.
        pages[i].first->setObjectName(QLatin1String(pages[i].second));
        m_tabs->addTab(pages[i].first, captions[i]);
    }
    // The data input tab is shown first, not the charts tab at the head of the row.
    m_tabs->setCurrentWidget(m_input);
    // Stretch 1 gives all spare height to the tabs, while the status holder keeps its natural
    // height.
    layout->addWidget(m_tabs, 1);

    m_status = new StatusLine(central);
    auto* statusHolder = new QWidget(central);
    statusHolder->setObjectName(QStringLiteral("Lo_SB1"));
    auto* statusLayout = new QVBoxLayout(statusHolder);
    statusLayout->setContentsMargins(0, 0, 0, 0);
    statusLayout->addWidget(m_status);
    layout->addWidget(statusHolder);
    setCentralWidget(central);
}

void MainWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    QMenu* file = addMenu(bar, "MenuBarFile", QStringLiteral("File"));
    addItem(file, "MenuBarCopy", QStringLiteral("Copy to Clipboard"))
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    QAction* print = addItem(file, "MenuBarPrint", QStringLiteral("Print ..."));
    print->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    print->setEnabled(false);
    addItem(file, "MenuBarPrintHints", QStringLiteral("Print formulas "), true)->setChecked(true);
    file->addSeparator();
    addItem(file, "MenuBarClose", QStringLiteral("Close"));

    QMenu* units = addMenu(bar, "MenuBarUnits", QStringLiteral("Units"));
    // The three unit items are checkable but join no QActionGroup here, so nothing in this method
    // makes them mutually exclusive.
    addItem(units, "MenuBarMetricMPa", QStringLiteral(" Metric - MPa"), true)
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+M")));
    addItem(units, "MenuBarMetricNmm2", QStringLiteral("Metric - Nmm2"), true);
    addItem(units, "MenuBarImperial", QStringLiteral("Imperial"), true)
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+I")));

    QMenu* languages = addMenu(bar, "MenuBarLanguage", QStringLiteral("Language"));
    m_languageGroup = new QActionGroup(this);
    m_languageGroup->setExclusive(true);
    // Creates one hidden checkable item per entry of Languages(), in that order. The exclusive
    // group lets only one be checked, and the item's data carries the language code for a handler
    // to read back.
    for (const LanguageEntry& language : Languages()) {
        QAction* item = addItem(languages, language.menuName, language.menuText, true);
        item->setData(QLatin1String(language.code));
        item->setVisible(false); // shown once the disclaimer is accepted, if its file is present
        m_languageGroup->addAction(item);
    }

    QMenu* styles = addMenu(bar, "MenuBarStyles", QStringLiteral("Styles"));
    m_styleGroup = new QActionGroup(this);
    m_styleGroup->setExclusive(true);
    const std::pair<const char*, const char*> styleItems[] = {{"MenuBarStyles_Def", "Default"},
                                                              {"MenuBarStyles_1", "Blend"},
                                                              {"MenuBarStyles_2", "Transparent"},
                                                              {"MenuBarStyles_3", "Dark"}};
    for (const auto& [name, text] : styleItems)
        m_styleGroup->addAction(addItem(styles, name, QLatin1String(text), true));
    // The lookup by name works only because the style items already exist as children at this
    // point, and Default is the style checked at start.
    action("MenuBarStyles_Def")->setChecked(true);

    QMenu* help = addMenu(bar, "MenuBarHelp", QStringLiteral("Help"));
    addItem(help, "MenuBarAbout", QStringLiteral("About ..."));

    auto* scaleCorner = new QWidget(bar);
    auto* scaleLayout = new QHBoxLayout(scaleCorner);
    scaleLayout->setContentsMargins(4, 0, 6, 0);
    auto* caption = new QLabel(QStringLiteral("Scale"), scaleCorner);
    caption->setObjectName(QStringLiteral("Lbl_TB_Scale"));
    m_scale = new QSlider(Qt::Horizontal, scaleCorner);
    m_scale->setObjectName(QStringLiteral("TB_Scale"));
    m_scale->setRange(100, 100);
    m_scale->setTickInterval(10);
    m_scale->setSingleStep(10);
    m_scale->setPageStep(10);
    // With tracking off, the slider emits valueChanged only on release, not at every step of a
    // drag.
    m_scale->setTracking(false);
    m_scale->setFixedWidth(110);
    m_note = new QLineEdit(kNoteLineText, scaleCorner);
    m_note->setObjectName(QStringLiteral("Edit_BetaVersion"));
    // Typing is refused once the text is longer than 70 characters: 71 at most.
    m_note->setMaxLength(71);
    m_note->setFixedWidth(300);
    scaleLayout->addWidget(m_note);
    scaleLayout->addSpacing(8);
    scaleLayout->addWidget(caption);
    scaleLayout->addWidget(m_scale);
    // Places the note line, the Scale caption and the slider at the right end of the menu bar, in
    // that order from left to right.
    bar->setCornerWidget(scaleCorner, Qt::TopRightCorner);
}

QAction* MainWindow::action(const char* name) const {
    // findChild searches all descendants, so items inside the menus are found. It returns nullptr
    // for an unknown name and one of the matches if names repeat.
    return findChild<QAction*>(QLatin1String(name));
}
QMenu* MainWindow::menu(const char* name) const {
    return findChild<QMenu*>(QLatin1String(name));
}

// Searches the pages linearly by object name and returns -1 for an unknown name; the two setters
// below pass that result to QTabWidget unchanged.
int MainWindow::tabIndex(const char* name) const {
    for (int i = 0; i < m_tabs->count(); ++i)
        if (m_tabs->widget(i)->objectName() == QLatin1String(name)) return i;
    return -1;
}

void MainWindow::setTabVisible(const char* name, bool visible) {
    m_tabs->setTabVisible(tabIndex(name), visible);
}
void MainWindow::setTabEnabled(const char* name, bool enabled) {
    m_tabs->setTabEnabled(tabIndex(name), enabled);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The guard is asked only while no close has been accepted yet, and a false answer keeps the
    // window open.
    if (!m_closing && m_closeGuard && !m_closeGuard()) {
        event->ignore();
        return;
    }
    // closing() fires only on the first accepted close, even if the window is shown and closed
    // again.
    if (!m_closing) {
        m_closing = true;
        emit closing();
    }
    event->accept();
}

} // namespace tarnello::ui

// The main window's own controls: the accordion, the note line, the hover hints, the tabs and the scale.

#include "GuiHelpers.h"
#include "base/ProgramVersion.h"

#include "frame/StyleManager.h"
#include "frame/WindowScale.h"
#include "pages/InputPage.h"
#include "widgets/Expander.h"
#include "widgets/StatusLine.h"
#include "windows/AboutBox.h"
#include "windows/DisclaimerWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace tarnello::ui::test {

namespace {
// Names of the expanded expanders, in the order expanders() gives them, so equality with a
// one-item list proves exactly one is open.
QStringList openExpanders(InputPage* page) {
    QStringList open;
    for (Expander* expander : page->expanders())
        if (expander->isExpanded()) open << expander->objectName();
    return open;
}
} // namespace

TEST(MainWindow, TheAccordionLeavesExactlyOneExpanderOpen) {
    ProgramFolder folder;
    folder.writeSettings(SettingsText({{"AideDesignEC3_5", "1"}}));
    AppController& app = folder.start();
    ASSERT_TRUE(app.acceptDisclaimer());
    InputPage* page = app.mainWindow()->inputPage();
    // Only E_Actions is open at the start.
    EXPECT_EQ(openExpanders(page), QStringList({"E_Actions"}));
    // Clicking a header opens its expander and closes the rest. E_SteelQuantity is clicked twice
    // to show that clicking an open header keeps it open rather than leaving none.
    for (const char* name : {"E_SSP", "E_SteelQuantity", "E_SteelQuantity", "E_Actions"}) {
        page->expander(name)->header()->click();
        EXPECT_EQ(openExpanders(page), QStringList({QLatin1String(name)}));
    }
}

// At the smallest scale and with a long moment name, each label of the ASD rows must stay whole
// and inside the viewport.
TEST(MainWindow, TheDataPanelWidensToShowTheUnitsOfLongInputNames) {
    ProgramFolder folder;
    folder.writeSettings(SettingsText({{"AideDesignEC3_5", "0"}}));
    AppController& app = folder.start();
    ASSERT_TRUE(app.acceptDisclaimer());
    MainWindow* window = app.mainWindow();
    window->scaleSlider()->setValue(100); // the smallest window
    window->tabs()->setCurrentIndex(window->tabIndex("TabSheetInput"));
    InputPage* page = window->inputPage();
    page->expander("E_Actions_ASD")->setExpanded(true);
    // A language with a long name for the moment, as several have.
    Find<QLabel>(window, "Lbl_M_asd_2")->setText(QStringLiteral("= Bending moment about the strong axis"));
    for (int i = 0; i < 10; ++i) // the new size travels up one layout per round
        QApplication::processEvents();
    QWidget* viewport = page->dataPanel()->viewport();
    // Every label of the rows whole and inside the visible part of the panel.
    for (const char* name : {"Lbl_M_asd_2", "Lbl_M_asdUnit", "Lbl_N_asdUnit", "Lbl_e_asdUnit"}) {
        auto* label = Find<QLabel>(window, name);
        ASSERT_FALSE(label->text().isEmpty()) << name;
        // Maps the label's origin into viewport coordinates to get the rectangle it covers there.
        // Its right edge must not pass the viewport's, and its width must reach the size hint so
        // the text is not cut.
        const QRect shown(label->mapTo(viewport, QPoint(0, 0)), label->size());
        EXPECT_LE(shown.right(), viewport->rect().right()) << name;
        EXPECT_GE(label->width(), label->sizeHint().width()) << name;
    }
}

// The note line holds at most 71 characters.
TEST(MainWindow, TheNoteLineStopsAt71Characters) {
    ProgramFolder folder;
    AppController& app = folder.start();
    ASSERT_TRUE(app.acceptDisclaimer());
    auto* note = Find<QLineEdit>(app.mainWindow(), "Edit_BetaVersion");
    EXPECT_EQ(note->text(), QStringLiteral(" Beta version " TARNELLO_VERSION ". Double check the results "));
    note->setText(QString(70, QLatin1Char('a')));
    // end(false) moves the cursor to the end without selecting, so typed keys append instead of
    // replacing the text.
    note->end(false);
    // 70 letters plus 'b' reach the limit of 71, so the 'c' that follows is refused.
    QTest::keyClick(note, 'b');
    EXPECT_EQ(note->text().size(), 71);
    QTest::keyClick(note, 'c');
    EXPECT_EQ(note->text().size(), 71);
    EXPECT_FALSE(note->text().contains(QLatin1Char('c')));
    // Deleting one character frees room again; 'd' is accepted and the length is back at 71.
    QTest::keyClick(note, Qt::Key_Backspace);
    QTest::keyClick(note, 'd');
    EXPECT_TRUE(note->text().endsWith(QLatin1Char('d')));
    EXPECT_EQ(note->text().size(), 71);
}

TEST(MainWindow, HoveringShowsTheHintAndLeavingClearsIt) {
    ProgramFolder folder;
    folder.writeSettings(SettingsText({{"AideDesignEC3_5", "1"}}));
    AppController& app = folder.start();
    ASSERT_TRUE(app.acceptDisclaimer());
    auto* label = Find<QLabel>(app.mainWindow(), "Lbl_MEd_1");
    // Enter and leave events are sent directly, so no mouse or window position is needed.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(label, &enter);
    EXPECT_EQ(app.mainWindow()->statusLine()->hintText(), TestText("EN", 193));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(label, &leave);
    EXPECT_EQ(app.mainWindow()->statusLine()->hintText(), QString());
}

TEST(MainWindow, TabsFollowTheDesignMethodAndTheSummaryTabLocksTheUnits) {
    // Runs the whole check for both design methods, each in a fresh folder.
    for (const bool ec3 : {true, false}) {
        ProgramFolder folder;
        folder.writeSettings(SettingsText({{"AideDesignEC3_5", ec3 ? "1" : "0"}}));
        AppController& app = folder.start();
        ASSERT_TRUE(app.acceptDisclaimer());
        MainWindow* window = app.mainWindow();
        // The results tab shows only with EC3; chart tab 3 belongs to EC3 and chart tab 5 to the
        // other method.
        EXPECT_EQ(window->tabs()->isTabVisible(window->tabIndex("TabSheetResults")), ec3);
        EXPECT_FALSE(window->tabs()->isTabEnabled(window->tabIndex("TabSheetSFTable")));
        auto* chartTabs = Find<QTabWidget>(window, "TC_Chart");
        EXPECT_EQ(chartTabs->isTabVisible(3), ec3);
        EXPECT_EQ(chartTabs->isTabVisible(5), !ec3);

        // The summary tab starts disabled, so it is enabled by hand before being selected.
        window->tabs()->setTabEnabled(window->tabIndex("TabSheetSFTable"), true);
        window->tabs()->setCurrentIndex(window->tabIndex("TabSheetSFTable"));
        // While the summary tab is current, the Imperial units action is disabled; leaving the tab
        // enables it again.
        EXPECT_FALSE(window->action("MenuBarImperial")->isEnabled());
        window->tabs()->setCurrentIndex(window->tabIndex("TabSheetInput"));
        EXPECT_TRUE(window->action("MenuBarImperial")->isEnabled());

        // "Show all" is off on the chart tab and comes back when leaving it.
        auto* showAll = Find<QCheckBox>(window, "ChB_SteelGradesAll");
        // Checked before the chart tab opens; the chart tab turns it off, and leaving the tab
        // restores the checked state.
        showAll->setChecked(true);
        window->tabs()->setCurrentIndex(window->tabIndex("TabSheetChart"));
        EXPECT_FALSE(showAll->isChecked());
        window->tabs()->setCurrentIndex(window->tabIndex("TabSheetInput"));
        EXPECT_TRUE(showAll->isChecked());
    }
}

TEST(MainWindow, TheScaleSliderSizesTheWindowAndTheAboutBox) {
    ProgramFolder folder;
    AppController& app = folder.start();
    ASSERT_TRUE(app.acceptDisclaimer());
    MainWindow* window = app.mainWindow();
    QSlider* slider = window->scaleSlider();
    EXPECT_EQ(slider->minimum(), 100);
    // At 150 the window takes a fixed size, and the font is the base pixel size times 1.5, rounded
    // half to even.
    slider->setValue(150);
    EXPECT_EQ(window->size(), QSize(1266, 900));
    EXPECT_EQ(window->font().pixelSize(), RoundHalfEvenInt(kBaseFontPixels * 1.5));
    AboutBox* about = app.showAbout();
    // The about box scales the same way: 1.5 × 337 = 505.5 rounds half to even to 506, and 1.5 ×
    // 254 = 381.
    EXPECT_EQ(about->size(), QSize(RoundHalfEvenInt(1.5 * 337), RoundHalfEvenInt(1.5 * 254)));
    EXPECT_EQ(about->windowTitle(), window->windowTitle());
    EXPECT_TRUE(Find<QLabel>(about, "Lbl_AboutText")->text().contains(TestText("EN", 121)));
    EXPECT_EQ(Find<QLabel>(about, "Version")->text(),
              QStringLiteral("Beta-version " TARNELLO_VERSION " - " TARNELLO_RELEASE_MONTH));
    about->close();
}

} // namespace tarnello::ui::test

namespace tarnello::ui::test {

TEST(MainWindow, StylesLoadFromTheProgramFolder) {
    ProgramFolder folder;
    AppController& app = folder.start();
    ASSERT_TRUE(app.acceptDisclaimer());
    MainWindow* window = app.mainWindow();
    // The third style entry loads Dark: its name and dark flag are stored, and the application
    // palette changes.
    window->action("MenuBarStyles_3")->trigger();
    EXPECT_EQ(app.state().app.Display.StyleName, "Dark");
    EXPECT_TRUE(app.state().app.Display.DarkStyle);
    EXPECT_EQ(qApp->palette().color(QPalette::Window), QColor(0x2b, 0x2e, 0x33));
    // Def returns to Default and clears the dark flag.
    window->action("MenuBarStyles_Def")->trigger();
    EXPECT_EQ(app.state().app.Display.StyleName, "Default");
    EXPECT_FALSE(app.state().app.Display.DarkStyle);
}

} // namespace tarnello::ui::test

namespace tarnello::ui::test {

TEST(Start, AMissingStartStyleFallsBackToTheProgramFolderThenThePlatformStyle) {
    QTemporaryDir elsewhere; // a current directory without "styles"
    ProgramFolder folder;
    AppController& app = folder.controller();
    // With no styles in the given directory, loadStartStyle takes the style from the program
    // folder.
    app.loadStartStyle(elsewhere.path());
    EXPECT_TRUE(app.styles().fromFile()); // the program folder's "Dark.style"
    EXPECT_EQ(qApp->palette().color(QPalette::Window), QColor(0x2b, 0x2e, 0x33));

    QDir(folder.file(QStringLiteral("styles"))).removeRecursively();
    // Once the program folder's styles are gone, a fresh controller is built on the same folder.
    AppController& bare = folder.controller();
    // Resets the process-wide palette the first controller left dark, so the checks below see only
    // the bare controller's own load.
    bare.styles().applyPlatformStyle();
    bare.loadStartStyle(elsewhere.path());
    // No style file is found, yet the disclaimer still opens on the platform style.
    EXPECT_FALSE(bare.styles().fromFile());
    bare.startDisclaimer();
    EXPECT_TRUE(bare.disclaimer()->isVisible());
    // The application palette is shared by every later test in the process, so the platform style
    // is put back.
    bare.styles().applyPlatformStyle();
}

} // namespace tarnello::ui::test

// Start-up, the disclaimer's choices, accepting or declining it, and the settings read and written.

#include "GuiHelpers.h"
#include "base/ProgramVersion.h"

#include "frame/LanguagePresenter.h"
#include "frame/WindowScale.h"
#include "support/Files.h"
#include "support/FixtureDatabase.h"
#include "windows/DisclaimerWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSlider>

namespace tarnello::ui::test {

// Each expected factor is the smallest of the stored one and two screen candidates: the width over
// 844 and the height over 600, each times 100, less 4.5, over 100, rounded to thousandths. For
// 1920 x 1080 that is 2.230 and 1.755; for 1024 x 768 the width gives 1.168 and the height 1.235,
// so the width wins.
TEST(WindowScale, FitsTheStoredFactorToTheScreen) {
    struct Case {
        double stored, width, height, expected;
    };
    const Case cases[] = {
        {3.0, 1920, 1080, 1.755}, // min(3.0, 2.230, 1.755)
        {1.5, 1920, 1080, 1.5},   // a stored factor below both candidates stays
        {1.5, 1024, 768, 1.168},  // (1024 / 844 * 100 - 4.5) / 100 = 1.16825... -> 1.168
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(FitScaleToScreen(c.stored, c.width, c.height), c.expected);
    // The disclaimer's base size scaled by the fitted 1.755; the start test below expects the same
    // size on the real disclaimer.
    EXPECT_EQ(ScaledClientSize(1.755, DisclaimerWindow::kBaseWidth, DisclaimerWindow::kBaseHeight),
              QSize(1193, 781));
    // Both slider maxima are rounded up to the next ten, so 175 becomes 180 and 116.3 becomes 120.
    EXPECT_EQ(ScaleSliderMaximum(1920, 1080), 180); // 100 * 1.8 - 5 = 175, to the even ten
    EXPECT_EQ(ScaleSliderMaximum(1024, 768), 120);  // 100 * 1.2133 - 5 = 116.3
}

// With no settings file every choice takes its default, and the scale is fitted to the screen, so
// the expectations hold only on the screen size asserted below.
TEST(Start, WithoutSettingsFileOpensMetricMPaAsdFirstLanguageFittedScale) {
    ProgramFolder folder;
    AppController& app = folder.start();
    DisclaimerWindow* disclaimer = app.disclaimer();
    EXPECT_EQ(Find<QComboBox>(disclaimer, "CB_DesignMethod")->currentIndex(), 1); // ASD
    EXPECT_EQ(Find<QComboBox>(disclaimer, "CB_Language")->currentText(), QStringLiteral("English"));
    // On the test screen of 1920 x 1080 pixels: min(3.0, 2.230, 1.755).
    ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1920, 1080));
    // The stored factor is compared as a float, so 1.755f and not the double 1.755.
    EXPECT_FLOAT_EQ(app.state().app.Scale.ScaleFactor, 1.755f);
    EXPECT_EQ(disclaimer->size(), QSize(1193, 781));
    EXPECT_EQ(disclaimer->windowTitle(), QStringLiteral(" Tarnello " TARNELLO_VERSION "  | Disclaimer "));

    // Asserted because every later line reads the main window, which exists only after acceptance.
    ASSERT_TRUE(app.acceptDisclaimer());
    MainWindow* window = app.mainWindow();
    EXPECT_TRUE(app.state().app.Units.MetricUnits);
    EXPECT_TRUE(window->action("MenuBarMetricMPa")->isChecked());
    EXPECT_FALSE(window->action("MenuBarImperial")->isChecked());
    EXPECT_EQ(Find<QLineEdit>(window, "NB_gamma_M0")->text(), QStringLiteral("1.00"));
    EXPECT_EQ(Find<QLineEdit>(window, "NB_gamma_M1")->text(), QStringLiteral("1.15"));
    EXPECT_EQ(app.state().app.Display.StyleName, "Default");
    EXPECT_EQ(app.state().app.Disclaimer.LanguageCode, "EN");
    // 1.755 x 100 to the even ten is 180, but 1.8 x 600 = 1080 pixels of client leave no room for the
    // frame: the window, not yet shown, reckons with a title bar and borders (40 + 8 pixels), so 1032
    // pixels give 1.72 and the largest scale that fits is 1.7.
    EXPECT_EQ(window->scaleSlider()->maximum(), 170);
    // The value sits at the maximum, below the 175.5 that the fitted 1.755 would give.
    EXPECT_EQ(window->scaleSlider()->value(), 170);
    EXPECT_EQ(window->size(), QSize(1435, 1020)); // round(1.7 x 844) x round(1.7 x 600)
}

// Declining must leave the folder as it found it, both when no settings file exists and when one
// holds a language and a scale.
TEST(Start, DeclineEndsWithoutWritingSettings) {
    for (const bool withFile : {false, true}) {
        ProgramFolder folder;
        const QString stored = SettingsText({{"Idioma", "DE"}, {"AideScreenSize", "1.2"}});
        if (withFile) folder.writeSettings(stored);
        AppController& app = folder.start();
        Find<QPushButton>(app.disclaimer(), "B_No")->click();
        EXPECT_TRUE(app.ended());
        EXPECT_EQ(app.mainWindow(), nullptr);
        // No file is created when there was none, and an existing one is not removed.
        EXPECT_EQ(QFile::exists(folder.settingsPath()), withFile);
        if (withFile) {
            // The stored text comes back unchanged, so declining writes nothing over it.
            EXPECT_EQ(folder.readSettings(), stored);
        }
    }
}

// The method setting decides the caption: "1" gives EC3-5, "0" gives ASD.
TEST(Start, YesOpensTheMainWindowWithTheMethodsCaption) {
    const std::pair<const char*, QString> cases[] = {
        {"1", QStringLiteral(" Tarnello " TARNELLO_VERSION " | EC3-5 ")},
        {"0", QStringLiteral(" Tarnello " TARNELLO_VERSION " | ASD ")}};
    for (const auto& [ec3, caption] : cases) {
        ProgramFolder folder;
        folder.writeSettings(SettingsText({{"AideDesignEC3_5", ec3}}));
        AppController& app = folder.start();
        Find<QPushButton>(app.disclaimer(), "B_Yes")->click();
        ASSERT_NE(app.mainWindow(), nullptr);
        // The title carries the place of the unsaved-changes mark, shown only once the design changes.
        EXPECT_EQ(app.mainWindow()->windowTitle().remove(QStringLiteral("[*]")), caption);
        EXPECT_FALSE(app.mainWindow()->isWindowModified());
        EXPECT_TRUE(app.mainWindow()->isVisible());
        EXPECT_FALSE(app.disclaimer()->isVisible());
        // The main window opens on the data-input tab.
        EXPECT_EQ(app.mainWindow()->tabs()->currentWidget()->objectName(), QStringLiteral("TabSheetInput"));
    }
}

// German and method entry 0 (EC3-5, since entry 1 is ASD) are chosen on the disclaimer before it
// is accepted, so the written Idioma and AideDesignEC3_5 show that those choices reach the
// settings.
TEST(Start, ClosingWritesTheTenKeysInOrder) {
    ProgramFolder folder;
    AppController& app = folder.start();
    Find<QComboBox>(app.disclaimer(), "CB_Language")->setCurrentText(QStringLiteral("Deutsch"));
    Find<QComboBox>(app.disclaimer(), "CB_DesignMethod")->setCurrentIndex(0);
    ASSERT_TRUE(app.acceptDisclaimer());
    Find<QLineEdit>(app.mainWindow(), "NB_gamma_M1")->setText(QString()); // an empty box writes 1.15
    app.mainWindow()->close();
    EXPECT_TRUE(app.ended());
    const QString written = folder.readSettings();
    QStringList keys;
    // A key is the text before the first '=' and may hold no '[', so header lines in brackets
    // never match; MultilineOption makes ^ and $ match at each line.
    const QRegularExpression line(QStringLiteral("^([^\\[=]+)=(.*)$"), QRegularExpression::MultilineOption);
    QHash<QString, QString> values;
    // The key list keeps the file's order and any repeats, which the order check below relies on;
    // the hash keeps the last value of a repeated key.
    for (auto it = line.globalMatch(written); it.hasNext();) {
        const auto match = it.next();
        keys << match.captured(1).trimmed();
        values.insert(match.captured(1).trimmed(), match.captured(2).trimmed());
    }
    EXPECT_EQ(keys, QStringList({"Metric", "MPa", "gamma_M0Sel", "gamma_M1Sel", "Style", "Idioma",
                                 "AideScreenSize", "AideDesignEC3_5", "SfMin", "SfMax"}));
    EXPECT_EQ(values["Metric"], QStringLiteral("1"));
    EXPECT_EQ(values["gamma_M0Sel"], QStringLiteral("1.00"));
    EXPECT_EQ(values["gamma_M1Sel"], QStringLiteral("1.15"));
    EXPECT_EQ(values["Idioma"], QStringLiteral("DE"));
    EXPECT_EQ(values["AideDesignEC3_5"], QStringLiteral("1"));
    // The scale is stored as the slider value over 100, so 170 is written as 1.7.
    EXPECT_EQ(values["AideScreenSize"], QString::number(app.mainWindow()->scaleSlider()->value() / 100.0));
}

// One unreadable gamma makes every main-window setting fall back, not only that gamma: metric
// though the file says 0, Default though it says Dark, 1.15 though it says 1.10, and the safety
// factors 1 and 1.1 though it gives 1.5 and 3.
TEST(Start, GammaWithLettersMakesEveryMainWindowSettingFallBack) {
    ProgramFolder folder;
    folder.writeSettings(SettingsText({{"Metric", "0"},
                                       {"MPa", "0"},
                                       {"gamma_M0Sel", "abc"},
                                       {"gamma_M1Sel", "1.10"},
                                       {"Style", "Dark"},
                                       {"SfMin", "1.5"},
                                       {"SfMax", "3"}}));
    AppController& app = folder.start();
    ASSERT_TRUE(app.acceptDisclaimer());
    MainWindow* window = app.mainWindow();
    EXPECT_TRUE(app.state().app.Units.MetricUnits);
    EXPECT_TRUE(window->action("MenuBarMetricMPa")->isChecked());
    EXPECT_EQ(Find<QLineEdit>(window, "NB_gamma_M0")->text(), QStringLiteral("1.00"));
    EXPECT_EQ(Find<QLineEdit>(window, "NB_gamma_M1")->text(), QStringLiteral("1.15"));
    EXPECT_EQ(app.state().app.Display.StyleName, "Default");
    EXPECT_TRUE(window->action("MenuBarStyles_Def")->isChecked());
    // The safety-factor boxes show their defaults without trailing zeros.
    EXPECT_EQ(Find<QLineEdit>(window, "NB_SFMin")->text(), QStringLiteral("1"));
    EXPECT_EQ(Find<QLineEdit>(window, "NB_SFMax")->text(), QStringLiteral("1.1"));
}

// Portuguese captions on the disclaimer's boxes and buttons, while its long text stays in English.
TEST(Disclaimer, PortugueseCaptionsWithTheEnglishText) {
    ProgramFolder folder;
    folder.writeSettings(SettingsText({{"Idioma", "PT"}}));
    AppController& app = folder.start();
    DisclaimerWindow* disclaimer = app.disclaimer();
    EXPECT_EQ(Find<QComboBox>(disclaimer, "CB_Language")->currentText(), QStringLiteral("Português"));
    EXPECT_EQ(Find<QGroupBox>(disclaimer, "GB_Language")->title(), QStringLiteral(" Língua "));
    EXPECT_EQ(Find<QGroupBox>(disclaimer, "GB_Disclaimer")->title(),
              QStringLiteral(" Aceita as cláusulas de responsabilidade? "));
    EXPECT_EQ(Find<QPushButton>(disclaimer, "B_Yes")->text(), QStringLiteral("Sim"));
    EXPECT_EQ(Find<QPushButton>(disclaimer, "B_No")->text(), QStringLiteral("Não"));
    EXPECT_EQ(Find<QComboBox>(disclaimer, "CB_DesignMethod")->itemText(0),
              QStringLiteral(" Eurocódigo 3 - Parte 5"));
    EXPECT_EQ(Find<QGroupBox>(disclaimer, "GB_Image")->title(), QStringLiteral(" Versão Junho 2017 "));
    const QString text = Find<QPlainTextEdit>(disclaimer, "M_Disclaimer")->toPlainText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("This software simplifies"))) << text.left(40).toStdString();

    // Choosing German in the list switches to the German texts and disclaimer.
    Find<QComboBox>(disclaimer, "CB_Language")->setCurrentText(QStringLiteral("Deutsch"));
    // Picking a language in the list changes the stored code at once, before acceptance, and with
    // it the captions and the disclaimer text.
    EXPECT_EQ(app.state().app.Disclaimer.LanguageCode, "DE");
    EXPECT_EQ(Find<QPushButton>(disclaimer, "B_Yes")->text(), QStringLiteral("Ja"));
    EXPECT_TRUE(Find<QPlainTextEdit>(disclaimer, "M_Disclaimer")
                    ->toPlainText()
                    .startsWith(QStringLiteral("Dieses EDV-Programm")));
}

// Only EN and DE are present, so PT from the settings cannot be offered and the first present
// language is taken instead.
TEST(Disclaimer, OnlyThePresentLanguagesAreOffered) {
    ProgramFolder folder({"EN", "DE"});
    folder.writeSettings(SettingsText({{"Idioma", "PT"}})); // removed since: the first language offered
    AppController& app = folder.start();
    auto* list = Find<QComboBox>(app.disclaimer(), "CB_Language");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->itemText(0), QStringLiteral("English"));
    EXPECT_EQ(list->itemText(1), QStringLiteral("Deutsch"));
    EXPECT_EQ(app.state().app.Disclaimer.LanguageCode, "EN");
    ASSERT_TRUE(app.acceptDisclaimer());
    QStringList visible;
    // The main window's language menu keeps an action for each language but shows only the present
    // ones; English appears under the name MenuBarLangGB.
    for (QAction* item : app.mainWindow()->languageGroup()->actions())
        if (item->isVisible()) visible << item->objectName();
    EXPECT_EQ(visible, QStringList({"MenuBarLangGB", "MenuBarLangDE"}));
    EXPECT_TRUE(app.mainWindow()->action("MenuBarLangGB")->isChecked());
}

// No database and no answers queued: the one question (text 0) is asked, the start ends, and no
// settings file is written.
TEST(Start, MissingDatabaseAsksForItAndEndsOnNo) {
    ProgramFolder folder({"EN"}, false);
    AppController& app = folder.start();
    EXPECT_FALSE(app.acceptDisclaimer());
    EXPECT_TRUE(app.ended());
    EXPECT_EQ(folder.dialogs().questions, QStringList({TestText("EN", 0)}));
    EXPECT_FALSE(QFile::exists(folder.settingsPath()));
}

// The first chosen file has the wrong name and leads back to the question; the second has the
// right name and is read.
TEST(Start, MissingDatabaseIsTakenFromTheChosenFileOfItsName) {
    ProgramFolder folder({"EN"}, false);
    ProgramFolder elsewhere({}, true);
    const QString wrongName = elsewhere.file(QStringLiteral("other.daa"));
    // The copy has the same contents under another name, so only its name can make it be refused.
    QFile::copy(elsewhere.file(QStringLiteral("SSP Tarnello.daa")), wrongName);
    // A file of another name leads back to the question; the right name is taken.
    folder.dialogs().answers = {true, true};
    folder.dialogs().files = {wrongName, elsewhere.file(QStringLiteral("SSP Tarnello.daa"))};
    AppController& app = folder.start();
    ASSERT_TRUE(app.acceptDisclaimer());
    // One question for each file offered.
    EXPECT_EQ(folder.dialogs().questions.size(), 2);
    EXPECT_EQ(folder.dialogs().fileFilters.value(0), TestText("EN", 1));
    // A section count above zero shows that the chosen database was actually read.
    EXPECT_GT(app.state().app.Database.SectionCount, 0);
}

} // namespace tarnello::ui::test

namespace tarnello::ui::test {

// A database whose values would make the engine lie ends the start with the unreadable-database message
// (text 8) and the reason.
TEST(Start, ADatabaseWithAbsurdValuesIsRefusedWithItsReason) {
    // Started without a database, so the one written below is the only file found under the
    // expected name.
    ProgramFolder folder({"EN"}, false);
    SectionDatabase db = tarnello::test::MakeFixtureDatabase();
    // Partial factor gamma_M0 of the first set set to zero, a value the loader must refuse.
    db.GammaM0[0] = 0;
    tarnello::test::WriteDatabaseFile(
        std::filesystem::path(folder.file(QStringLiteral("SSP Tarnello.daa")).toStdString()), db);
    AppController& app = folder.start();
    // Acceptance fails, and the start ends instead of opening the main window.
    EXPECT_FALSE(app.acceptDisclaimer());
    EXPECT_TRUE(app.ended());
    ASSERT_EQ(folder.dialogs().messages.size(), 1);
    // Exactly one message: text 8 first, then the reason naming the field and its set.
    EXPECT_TRUE(folder.dialogs().messages[0].startsWith(TestText("EN", 8)))
        << folder.dialogs().messages[0].toStdString();
    EXPECT_TRUE(folder.dialogs().messages[0].contains(QStringLiteral("gamma_M0 of partial-factor set")));
}

} // namespace tarnello::ui::test

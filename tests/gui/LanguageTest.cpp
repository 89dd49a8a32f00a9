// Loading a language: every fixed caption relabelled from the file, the menu, and the integrity check.

#include "GuiHelpers.h"
#include "SectionFixture.h"

#include "base/TextIds.h"
#include "frame/CaptionTable.h"
#include "frame/LanguagePresenter.h"
#include "frame/TextFormat.h"
#include "pages/InputPage.h"
#include "sections/LanguageCheck.h"
#include "support/LanguageTextsFixture.h"
#include "widgets/Expander.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QEnterEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>

#include "widgets/Mnemonics.h"

namespace tarnello::ui::test {

namespace {

// Reads the caption an entry names from the window. A tab caption is read by the entry's control
// name, and a Prompt entry by its line edit's placeholder. Otherwise it takes the title or text of
// the object, tried as group box, button, label, action and then menu. An object of none of these
// classes yields a marker that no expected caption equals.
QString captionOf(MainWindow* window, const CaptionEntry& entry) {
    if (entry.kind == CaptionKind::TabCaption)
        return window->tabs()->tabText(window->tabIndex(entry.control));
    QObject* object = window->findChild<QObject*>(QLatin1String(entry.control));
    if (entry.kind == CaptionKind::Prompt) return qobject_cast<QLineEdit*>(object)->placeholderText();
    if (auto* group = qobject_cast<QGroupBox*>(object)) return group->title();
    // Menus and buttons carry the language's mnemonics besides the text.
    if (auto* button = qobject_cast<QAbstractButton*>(object)) return WithoutMnemonic(button->text());
    if (auto* label = qobject_cast<QLabel*>(object)) return label->text();
    if (auto* action = qobject_cast<QAction*>(object)) return WithoutMnemonic(action->text());
    if (auto* menu = qobject_cast<QMenu*>(object)) return WithoutMnemonic(menu->title());
    return QStringLiteral("<no caption>");
}

// Checks every FixedCaptions() entry against language `code`, then the captions the table leaves
// out: the wall-length label, each sort choice, the class-4 check box and the moment summary
// label.
void expectCaptionsOf(MainWindow* window, const QString& code) {
    for (const CaptionEntry& entry : FixedCaptions()) {
        // Stops the test when the control is neither a child object nor a tab, so a renamed
        // control is reported by its name instead of showing up as a wrong caption.
        ASSERT_NE(window->findChild<QObject*>(QLatin1String(entry.control)) != nullptr ||
                      window->tabIndex(entry.control) >= 0,
                  false)
            << entry.control;
        // The expected caption is the entry's format string filled with TestText(code,
        // entry.text), the same numbering the generated language file uses.
        EXPECT_EQ(captionOf(window, entry),
                  FillFormat(QString::fromUtf8(entry.format), TestText(code, entry.text)))
            << entry.control;
    }
    EXPECT_EQ(Find<QLabel>(window, "Lbl_WallLength_a")->text(), TestText(code, 258));
    auto* sort = Find<QComboBox>(window, "CB_SSPSort");
    // Sort choice i carries text 309 + i: the first item 309, the second 310, and so on for every
    // item in the box.
    for (int i = 0; i < sort->count(); ++i)
        EXPECT_EQ(sort->itemText(i), TestText(code, 309 + i));
    EXPECT_EQ(Find<QAbstractButton>(window, "CB_ExcludeClass4")->text(), TestText(code, 332));
    // The summary label shows its text after an equals sign and a space.
    EXPECT_EQ(Find<QLabel>(window, "Lbl_M_asd_2")->text(), QStringLiteral("= ") + TestText(code, 329));
}

} // namespace

// With EC3 design on, checks the English captions, then switches to German through the menu and
// checks that the code is stored and every caption follows.
TEST(Language, EveryFixedCaptionComesFromTheLanguageFile) {
    ProgramFolder folder;
    folder.writeSettings(SettingsText({{"AideDesignEC3_5", "1"}}));
    AppController& app = folder.start();
    ASSERT_TRUE(app.acceptDisclaimer());
    MainWindow* window = app.mainWindow();
    expectCaptionsOf(window, QStringLiteral("EN"));
    EXPECT_EQ(Find<QGroupBox>(window, "GB_SafetyMargin")->title(), QStringLiteral(" EN text 39 "));
    EXPECT_EQ(window->tabs()->tabText(window->tabIndex("TabSheetSFTable")), QStringLiteral(" EN text 291 "));
    EXPECT_EQ(Find<QGroupBox>(window, "GB_ClassGraph")->title(), QStringLiteral(" EN text 243 "));

    // The menu action both loads the file and records its code in the application state.
    window->action("MenuBarLangDE")->trigger();
    EXPECT_EQ(app.state().app.Disclaimer.LanguageCode, "DE");
    expectCaptionsOf(window, QStringLiteral("DE"));
}

// With EC3 design off, the summary tab caption and the class graph suffix read the same after
// switching to GB and to RU.
TEST(Language, AsdKeepsItsSummaryTabCaptionInEveryLanguage) {
    ProgramFolder folder;
    folder.writeSettings(SettingsText({{"AideDesignEC3_5", "0"}}));
    AppController& app = folder.start();
    ASSERT_TRUE(app.acceptDisclaimer());
    MainWindow* window = app.mainWindow();
    for (const char* item : {"MenuBarLangGB", "MenuBarLangRU"}) {
        window->action(item)->trigger();
        EXPECT_EQ(window->tabs()->tabText(window->tabIndex("TabSheetSFTable")),
                  QStringLiteral(" Sf summary "));
        EXPECT_TRUE(Find<QGroupBox>(window, "GB_ClassGraph")->title().endsWith(QStringLiteral(" | EC3-5")));
    }
}

TEST(Language, TheLanguageInUseIsNotReloaded) {
    ProgramFolder folder;
    AppController& app = folder.start();
    ASSERT_TRUE(app.acceptDisclaimer());
    MainWindow* window = app.mainWindow();
    LanguagePresenter* languages = app.languages();
    // loadCount counts file loads, so it shows whether a menu choice read a file again.
    const int loads = languages->loadCount();
    // Choosing the language already in use loads nothing and leaves its action checked.
    window->action("MenuBarLangGB")->trigger();
    EXPECT_EQ(languages->loadCount(), loads);
    EXPECT_TRUE(window->action("MenuBarLangGB")->isChecked());
    // A different language loads once; choosing it a second time adds no load.
    window->action("MenuBarLangFR")->trigger();
    EXPECT_EQ(languages->loadCount(), loads + 1);
    window->action("MenuBarLangFR")->trigger();
    EXPECT_EQ(languages->loadCount(), loads + 1);
    EXPECT_TRUE(window->action("MenuBarLangFR")->isChecked());
}

TEST(Language, AShortFileLeavesTheExposureCaptionsPastItsEndAsTheyWere) {
    // Two annexes: each one's captions take texts from 315 on.
    SectionWindow w([](SectionDatabase& db) {
        // Copies the only annex under a second name, so both annexes hold the same tables and
        // captions.
        db.Annexes.push_back(db.Annexes.front());
        db.Annexes.back().AnnexName = "Annex B";
    });
    const auto& annexes = w.db().Annexes;
    ASSERT_EQ(annexes.size(), 2u);
    // Records every caption of each annex, tables in order, for comparison after the load.
    std::vector<std::vector<std::string>> before;
    for (const auto& annex : annexes) {
        before.emplace_back();
        for (const auto& table : annex.tables)
            before.back().insert(before.back().end(), table.captions.begin(), table.captions.end());
    }
    // More than two captions are needed so that some fall past the file's end.
    ASSERT_GT(before.front().size(), 2u);
    // The German file ends after text 316: later captions keep what they showed.
    WriteLanguageFile(w.folder.file(QStringLiteral("idioma/TarnelloLangDE.txt")), QStringLiteral("DE"), 317);
    // Counts the messages so far, so the check below sees exactly the one the load adds.
    const qsizetype messages = w.folder.dialogs().messages.size();
    w.window->action("MenuBarLangDE")->trigger();
    ASSERT_EQ(w.folder.dialogs().messages.size(), messages + 1);
    EXPECT_TRUE(w.folder.dialogs().messages.last().contains(QStringLiteral("329"))); // the first text missing
    // Caption index k restarts at zero for each annex. In both annexes caption 0 becomes "DE text
    // 315" and caption 1 "DE text 316", and caption 2 onward must equal what was recorded before
    // the load.
    for (std::size_t a = 0; a < annexes.size(); ++a) {
        std::size_t k = 0;
        for (const auto& table : annexes[a].tables)
            for (const std::string& caption : table.captions) {
                const QString expected = k < 2 ? TestText(QStringLiteral("DE"), 315 + int(k))
                                               : QString::fromStdString(before[a][k]);
                EXPECT_EQ(QString::fromStdString(caption), expected) << "annex " << a << " caption " << k;
                ++k;
            }
    }
}

TEST(Language, AFileThatPassesItsCheckButLacksTextsShowsWhichTextIsMissing) {
    // The fixture database's annex has five environment captions, so the check covers texts 0 to 326 and
    // the check number stands on line 327: a file can end there and still lack the ASD names 329 to 333.
    SectionWindow w({}, /*ec3=*/false);
    // LanguageCheckLastLine gives the line the check number goes on for this database, and the
    // file holds exactly texts 0 to that line.
    const int lastLine = LanguageCheckLastLine(w.db());
    // The ASD texts must lie beyond the written lines; the rest of the test depends on it.
    ASSERT_LT(lastLine + 1, kTextAsdBendingMoment);
    std::vector<std::string> lines;
    for (int i = 0; i <= lastLine; ++i)
        lines.push_back(TestText(QStringLiteral("DE"), i).toStdString());
    // Placing the check number on the last line lets the file pass its integrity check although it
    // ends early.
    tarnello::test::PutCheckNumber(lines, lastLine);
    // Confirms the shortened set passes the check before writing it, so what follows comes from
    // absent numbers and not from a failed check.
    ASSERT_TRUE(CheckLanguageIntegrity(LanguageTexts(lines), lastLine).passed());
    const std::string bytes = tarnello::test::LanguageFileBytes(lines);
    QFile file(w.folder.file(QStringLiteral("idioma/TarnelloLangDE.txt")));
    // Truncate replaces the full German file that the folder was created with.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes.data(), qint64(bytes.size()));
    file.close();

    const qsizetype messages = w.folder.dialogs().messages.size();
    w.window->action("MenuBarLangDE")->trigger();

    // Every caption is relabelled: what the file has in German, what it lacks as a visible placeholder.
    EXPECT_EQ(w.label("Lbl_BucklingLength"), TestText(QStringLiteral("DE"), kTextBucklingLength));
    EXPECT_EQ(w.label("Lbl_M_asd_2"), QStringLiteral("= ") + MissingTextPlaceholder(kTextAsdBendingMoment));
    EXPECT_EQ(w.label("Lbl_e_asd_2"), QStringLiteral("= ") + MissingTextPlaceholder(kTextAsdEccentricity));
    EXPECT_EQ(w.find<QAbstractButton>("CB_ExcludeClass4")->text(),
              MissingTextPlaceholder(kTextExcludeClass4));
    EXPECT_TRUE(w.window->inputPage()
                    ->expander("E_SafetyFactors_Asd")
                    ->headerText()
                    .startsWith(MissingTextPlaceholder(kTextMinimumSafetyFactor)));
    // The hover hint of the moment field comes from the same missing text.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    // Sending an enter event directly triggers the moment field's hover hint without moving a
    // mouse.
    QCoreApplication::sendEvent(w.find<QLabel>("Lbl_M_asd_1"), &enter);
    EXPECT_EQ(w.window->statusLine()->hintText(), MissingTextPlaceholder(kTextAsdBendingMoment));

    // The load tells which text the file lacks first, and which file it is.
    ASSERT_EQ(w.folder.dialogs().messages.size(), messages + 1);
    const QString message = w.folder.dialogs().messages.last();
    EXPECT_TRUE(message.contains(QStringLiteral("text 329 is missing"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("TarnelloLangDE.txt"))) << message.toStdString();
    // missingTexts lists the numbers the load found absent; the first is the moment text.
    EXPECT_EQ(w.app->missingTexts().front(), kTextAsdBendingMoment);

    // A text missing after the load: placeholder, and the status line says so once for each number.
    EXPECT_EQ(w.app->text(400), MissingTextPlaceholder(400));
    EXPECT_TRUE(w.message().contains(QStringLiteral("text 400 is missing"))) << w.message().toStdString();
    // A later message replaces the note. Asking for text 400 again must not bring the note back,
    // because each number is announced once.
    w.window->statusLine()->setMessage(QStringLiteral("later message"));
    EXPECT_EQ(w.app->text(400), MissingTextPlaceholder(400));
    EXPECT_EQ(w.message(), QStringLiteral("later message"));

    // The next file starts afresh: a full file has no placeholder left.
    w.window->action("MenuBarLangFR")->trigger();
    // Loading French empties the missing list, so placeholders from the German file do not carry
    // over.
    EXPECT_TRUE(w.app->missingTexts().empty());
    EXPECT_EQ(w.label("Lbl_M_asd_2"),
              QStringLiteral("= ") + TestText(QStringLiteral("FR"), kTextAsdBendingMoment));
}

TEST(Language, ATamperedFileShowsTheMessageAndClosesTheWindow) {
    ProgramFolder folder;
    const QString path = folder.file(QStringLiteral("idioma/TarnelloLangEN.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString content = QString::fromUtf8(file.readAll());
    file.close();
    // After this change the file's check number no longer matches its contents.
    content.replace(QStringLiteral("EN text 200"), QStringLiteral("EN text 201")); // one character changed
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content.toUtf8());
    file.close();

    AppController& app = folder.start();
    // The failed check refuses the disclaimer and ends the program instead of opening the main
    // window.
    EXPECT_FALSE(app.acceptDisclaimer());
    EXPECT_TRUE(app.ended());
    ASSERT_EQ(folder.dialogs().messages.size(), 1);
    const QString message = folder.dialogs().messages.first();
    // The message starts with texts 155 and 156, each followed by a carriage return, and also
    // names the file.
    EXPECT_TRUE(message.startsWith(QStringLiteral(" EN text 155 \r EN text 156 \r ")))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("TarnelloLangEN.txt")));
    EXPECT_FALSE(app.mainWindow()->isVisible());
    // Closing the window wrote the settings.
    EXPECT_TRUE(folder.readSettings().contains(QStringLiteral("Idioma=EN")));
}

} // namespace tarnello::ui::test

// The window's keyboard and Qt's own texts follow the language: mnemonics of menus and buttons without
// clashes in every language, and the buttons of message boxes in the language in force.

#include "GuiHelpers.h"
#include "frame/QtTranslations.h"
#include "widgets/Mnemonics.h"
#include "windows/MainWindow.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace tarnello::ui::test {

namespace {

// The letter after the single "&" of a text, lower case; none when the text has no mnemonic.
QChar MnemonicOf(const QString& text) {
    // The loop stops one short of the end because a lone "&" at the end has no letter after it and
    // yields none. For example, "&File" gives 'f', and "Save && close" gives none.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        // "&&" is an escaped literal ampersand, so both characters are skipped and the scan goes
        // on after them.
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        // Lower case makes "&F" and "&f" count as the same letter, so they show up as a clash.
        return text[i + 1].toLower();
    }
    return QChar();
}

// Each text must carry a mnemonic, and no letter may appear twice. A text without one is reported
// as missing but never as a clash, because the clash check skips the null letter.
void ExpectDistinct(const QStringList& texts, const QString& where) {
    QString seen;
    for (const QString& text : texts) {
        const QChar letter = MnemonicOf(text);
        EXPECT_FALSE(letter.isNull()) << where.toStdString() << ": no mnemonic in " << text.toStdString();
        EXPECT_FALSE(!letter.isNull() && seen.contains(letter))
            << where.toStdString() << ": " << text.toStdString() << " clashes";
        seen += letter;
    }
}

} // namespace

TEST(Mnemonics, EachTextGetsALetterOfItsOwnWordStartsFirst) {
    QString taken;
    EXPECT_EQ(WithMnemonics({"File", "Format", "Fenêtre", "Save && close"}, taken),
              (QStringList{"&File", "F&ormat", "F&enêtre", "&Save && close"}));
    // The taken string builds up the letters in the order they were given out.
    EXPECT_EQ(taken, QStringLiteral("foes"));
    QString few = QStringLiteral("ab");
    // With a and b already taken, "ab" has no letter left and stays unmarked. "&Cab" already has
    // its own marker and is kept unchanged.
    EXPECT_EQ(WithMnemonics({"ab", "&Cab"}, few), (QStringList{"ab", "&Cab"})) << "no letter left: unmarked";
    // Only the single marker is removed. The "&&" escape stays.
    EXPECT_EQ(WithoutMnemonic(QStringLiteral("&Print && close")), QStringLiteral("Print && close"));
}

TEST(Mnemonics, MenusAndButtonsHaveDistinctOnesInEveryLanguage) {
    ProgramFolder folder;
    AppController& app = folder.start();
    ASSERT_TRUE(app.acceptDisclaimer());
    MainWindow* window = app.mainWindow();
    // The list ends on GB again, so the English texts are also checked after switching away and
    // back.
    for (const char* item : {"MenuBarLangGB", "MenuBarLangFR", "MenuBarLangRU", "MenuBarLangGB"}) {
        window->action(item)->trigger();
        QStringList titles;
        for (QAction* action : window->menuBar()->actions()) {
            // Hidden menus are skipped, and the menu titles are gathered for the menu bar check.
            if (!action->menu() || !action->isVisible()) continue;
            titles << action->menu()->title();
            QStringList items;
            for (QAction* entry : action->menu()->actions())
                if (!entry->isSeparator() && !entry->text().isEmpty()) items << entry->text();
            ExpectDistinct(items, QStringLiteral("%1, menu %2").arg(QLatin1String(item), action->text()));
        }
        // The menu bar titles must be distinct among themselves, separately from the items inside
        // each menu.
        ExpectDistinct(titles, QStringLiteral("%1, menu bar").arg(QLatin1String(item)));
        for (int i = 0; i < window->tabs()->count(); ++i) {
            // A tab's buttons are checked together with the menu bar titles, so a button letter
            // cannot clash with a menu title.
            QStringList buttons = titles;
            for (QPushButton* button : window->tabs()->widget(i)->findChildren<QPushButton*>())
                if (!button->text().trimmed().isEmpty()) buttons << button->text();
            ExpectDistinct(buttons, QStringLiteral("%1, tab %2").arg(QLatin1String(item)).arg(i));
        }
    }
}

// Qt's catalogues come from Debian's qt6-translations-l10n (scripts/install-dependencies).
TEST(QtTranslations, MessageBoxButtonsSpeakTheLanguageInForce) {
    ASSERT_TRUE(InstallQtTranslation(QStringLiteral("DE"), QString()));
    {
        QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("q"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // Comparing without the marker means the test holds wherever the catalogue places the "&".
        EXPECT_EQ(WithoutMnemonic(box.button(QMessageBox::Yes)->text()), QStringLiteral("Ja"));
        EXPECT_EQ(WithoutMnemonic(box.button(QMessageBox::No)->text()), QStringLiteral("Nein"));
        EXPECT_EQ(WithoutMnemonic(box.button(QMessageBox::Cancel)->text()), QStringLiteral("Abbrechen"));
    }
    ASSERT_TRUE(InstallQtTranslation(QStringLiteral("PT"), QString())); // European Portuguese, not Brazilian
    {
        QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("q"),
                        QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(WithoutMnemonic(box.button(QMessageBox::Yes)->text()), QStringLiteral("Sim"));
    }
    // English is installed again at the end, so the message boxes created by later tests do not
    // show the German or Portuguese texts.
    EXPECT_TRUE(InstallQtTranslation(QStringLiteral("EN"), QString()));
    QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("q"), QMessageBox::Yes);
    EXPECT_EQ(WithoutMnemonic(box.button(QMessageBox::Yes)->text()), QStringLiteral("Yes"));
    // An unknown language code maps to no Qt locale name.
    EXPECT_TRUE(QtLocaleName(QStringLiteral("XX")).isEmpty());
}

} // namespace tarnello::ui::test

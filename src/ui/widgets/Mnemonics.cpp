/*
 * Chooses Alt-key mnemonics for a main window from its present captions. WithoutMnemonic strips
 * old marks, and WithMnemonics picks one free letter per text while growing a set of taken
 * letters. Mnemonics::refresh runs WithMnemonics over the menu bar, each menu's items and each
 * group of push buttons, and writes back only texts that differ. The constructor reruns refresh
 * whenever a watched action's caption is rewritten without a mark.
 */
#include "widgets/Mnemonics.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>

namespace tarnello::ui {

// A lone '&' is dropped, a trailing one too; a doubled "&&" is copied as it stands, so a literal
// ampersand survives.
QString WithoutMnemonic(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) {
                out += QStringLiteral("&&");
                ++i;
            }
            continue;
        }
        out += text[i];
    }
    return out;
}

QStringList WithMnemonics(const QStringList& texts, QString& taken) {
    QStringList out;
    for (const QString& original : texts) {
        const QString text = WithoutMnemonic(original);
        qsizetype chosen = -1;
        // First a letter that starts a word, then any letter or digit.
        for (int pass = 0; pass < 2 && chosen < 0; ++pass) {
            for (qsizetype i = 0; i < text.size() && chosen < 0; ++i) {
                const QChar c = text[i];
                if (!c.isLetterOrNumber() || taken.contains(c.toLower())) continue;
                const bool wordStart = i == 0 || !text[i - 1].isLetterOrNumber();
                // Never the character after "&&" written as a literal ampersand.
                const bool literal = i > 0 && text[i - 1] == QLatin1Char('&');
                if (literal || (pass == 0 && !wordStart)) continue;
                chosen = i;
            }
        }
        if (chosen < 0) {
            out << text;
            continue;
        }
        // Letters are compared in lower case, so the upper and lower forms of one letter clash.
        taken += text[chosen].toLower();
        out << text.left(chosen) + QLatin1Char('&') + text.mid(chosen);
    }
    return out;
}

Mnemonics::Mnemonics(QMainWindow* window) : QObject(window), m_window(window) {
    // A caption written later (a switch that renames its menu item) gets its mark again.
    for (QAction* action : window->findChildren<QAction*>())
        connect(action, &QAction::changed, this, [this, action] {
            // The guard skips the changes that refresh itself causes by setting texts, and a
            // caption that still holds a '&' needs no new mark.
            if (!m_refreshing && !action->text().isEmpty() && !action->text().contains(QLatin1Char('&')))
                refresh();
        });
}

void Mnemonics::refresh() {
    if (m_refreshing) return;
    m_refreshing = true;
    QString barLetters;
    if (QMenuBar* bar = m_window->menuBar()) {
        QList<QMenu*> menus;
        QStringList titles;
        for (QAction* action : bar->actions())
            if (QMenu* menu = action->menu(); menu && action->isVisible()) {
                menus << menu;
                titles << menu->title();
            }
        const QStringList marked = WithMnemonics(titles, barLetters);
        for (qsizetype i = 0; i < menus.size(); ++i) {
            if (menus[i]->title() != marked[i]) menus[i]->setTitle(marked[i]);
            QList<QAction*> items;
            QStringList texts;
            for (QAction* item : menus[i]->actions())
                if (!item->isSeparator() && !item->text().isEmpty()) {
                    items << item;
                    texts << item->text();
                }
            QString itemLetters;
            // Each menu's items start from an empty letter set, so they clash only among
            // themselves and not with the bar titles.
            const QStringList itemTexts = WithMnemonics(texts, itemLetters);
            for (qsizetype k = 0; k < items.size(); ++k)
                if (items[k]->text() != itemTexts[k]) items[k]->setText(itemTexts[k]);
        }
    }
    // Push buttons: those of each tab page together, and those outside the tabs, after the menu bar.
    QList<QList<QPushButton*>> scopes;
    QList<QPushButton*> outside;
    QList<QWidget*> pages;
    for (QTabWidget* tabs : m_window->findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i)
            pages << tabs->widget(i);
    for (QWidget* page : pages)
        scopes << page->findChildren<QPushButton*>();
    for (QPushButton* button : m_window->findChildren<QPushButton*>()) {
        bool inPage = false;
        for (QWidget* page : pages)
            inPage = inPage || page->isAncestorOf(button);
        if (!inPage) outside << button;
    }
    scopes << outside;
    for (const QList<QPushButton*>& buttons : scopes) {
        QList<QPushButton*> named;
        QStringList texts;
        for (QPushButton* button : buttons)
            if (!button->text().trimmed().isEmpty()) {
                named << button;
                texts << button->text();
            }
        // Each scope starts from a copy of the bar's letters, so its buttons avoid the menu
        // titles' letters but not those of other scopes.
        QString letters = barLetters;
        const QStringList marked = WithMnemonics(texts, letters);
        for (qsizetype k = 0; k < named.size(); ++k)
            if (named[k]->text() != marked[k]) named[k]->setText(marked[k]);
    }
    m_refreshing = false;
}

} // namespace tarnello::ui

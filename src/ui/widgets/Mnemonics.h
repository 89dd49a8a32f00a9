#pragma once
// Keyboard mnemonics (Alt + letter) for the menus and push buttons of a window, chosen afresh from the
// texts in force, so that every language has its own and none clashes: the menu bar's titles among
// themselves, the items of each menu among themselves, and the push buttons of each tab page among
// themselves and with the menu bar. A letter that starts a word is preferred.

#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

class QMainWindow;

namespace tarnello::ui {

// The text without its mnemonic marks ("&File" -> "File"; "A && B" stays).
QString WithoutMnemonic(const QString& text);

// Marks one letter of each text that no other text of the list (nor `taken`) has marked. A text without a
// letter left is returned unmarked. `taken` receives the letters used (lower case).
QStringList WithMnemonics(const QStringList& texts, QString& taken);

class Mnemonics : public QObject {
    Q_OBJECT
public:
    explicit Mnemonics(QMainWindow* window);
    // Assigns the mnemonics of the window's menus and buttons from their present texts.
    void refresh();

private:
    QMainWindow* m_window;
    bool m_refreshing = false;
};

} // namespace tarnello::ui

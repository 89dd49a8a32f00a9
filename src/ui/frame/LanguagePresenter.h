#pragma once
// Loading a language: the texts of the file, the relabelling of every fixed caption, the sort list, the
// exposure descriptions, the ASD names, and the integrity check of the file. Also the language menu.

#include <QObject>
#include <QString>

class QAction;

namespace tarnello::ui {

class AppController;
class MainWindow;

class LanguagePresenter : public QObject {
    Q_OBJECT
public:
    LanguagePresenter(AppController& controller, MainWindow& window);

    // Loads the language `code` (an unknown code reloads the previous file). False when the file could not
    // be read, lacks a text that the window shows (the captions show placeholders), or its check failed
    // (the window is then closed).
    bool load(const QString& code);
    // A click on a language menu item: loads the language only if it changed.
    void menuClicked(QAction* item);

    // Number of completed loads (each read of a language file).
    int loadCount() const { return m_loadCount; }
    // The text number after the last exposure description filled by the last load.
    int lastExposureText() const { return m_afterExposure; }

private:
    void relabel();
    void relabelStateCaptions();
    void relabelStatusBounds();
    void fillSortList();
    void fillExposureDescriptions();
    bool checkIntegrity();
    void reportFailure(const QString& message);
    void setCaption(const char* control, const QString& text, int kind);

    AppController& m_controller;
    MainWindow& m_window;
    int m_loadCount = 0;
    int m_afterExposure = 0;
    QString m_betaNote; // the note line's text as the last language load wrote it
};

} // namespace tarnello::ui

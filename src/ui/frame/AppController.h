#pragma once
// The program's controller: owns the frame state, the settings file and the windows, runs the start
// sequence, the acceptance of the disclaimer with the main window's creation, and the closing. The
// presenters of the frame (languages, units, styles, scale, accordion, hints, input fields) hang off it;
// the presenters of the tabs connect to its signals.

#include "base/SettingsFile.h"
#include "frame/FrameState.h"
#include "frame/UserDialogs.h"
#include "windows/DisclaimerWindow.h"
#include "windows/MainWindow.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

namespace tarnello::ui {

class AboutBox;
class DesignController;
class AccordionPresenter;
class DisclaimerWindow;
class HintPresenter;
class InputFieldsPresenter;
class LanguagePresenter;
class MainWindow;
class ProjectPresenter;
class ScalePresenter;
class StyleManager;
class StylePresenter;
class TabPresenter;
class UnitPresenter;
class UserDialogs;

class AppController : public QObject {
    Q_OBJECT
public:
    // `programFolder` ends with a separator. `dialogs` answers the modal questions (the real dialogs when
    // null).
    explicit AppController(const QString& programFolder, std::unique_ptr<UserDialogs> dialogs = nullptr,
                           QObject* parent = nullptr);
    ~AppController() override;

    FrameState& state() { return m_state; }
    const FrameState& state() const { return m_state; }
    const SettingsPaths& settingsPaths() const { return m_settingsPaths; }
    UserDialogs& dialogs() { return *m_dialogs; }
    // The design on screen: its inputs and the results of their last evaluation.
    DesignController& design() { return *m_design; }
    const DesignController& design() const { return *m_design; }
    StyleManager& styles() { return *m_styles; }

    // Language text `number` of the loaded language. A number the file lacks gives MissingTextPlaceholder
    // instead; the first fetch of each such number says so in the status line of the main window.
    QString text(int number) const;
    // The numbers that text() found missing since the language file was loaded, first found first.
    const std::vector<int>& missingTexts() const { return m_missingTexts; }
    // What a missing `number` means, in English (the file cannot say it): the number and the file.
    QString missingTextMessage(int number) const;
    // A language file was loaded: the numbers it lacks are reported afresh.
    void forgetMissingTexts() { m_missingTexts.clear(); }

    // Start sequence: the start style, the disclaimer (created, sized, centred, shown).
    void loadStartStyle(const QString& currentDirectory);
    DisclaimerWindow* startDisclaimer();
    DisclaimerWindow* disclaimer() const { return m_disclaimer; }

    // "Yes": creates and shows the main window. False when the program ended instead.
    bool acceptDisclaimer();
    // "No": ends the program; nothing is written.
    void declineDisclaimer();

    MainWindow* mainWindow() const { return m_main; }
    LanguagePresenter* languages() const { return m_languages.get(); }
    UnitPresenter* units() const { return m_units.get(); }
    StylePresenter* stylePresenter() const { return m_stylePresenter.get(); }
    ScalePresenter* scale() const { return m_scale.get(); }
    AccordionPresenter* accordion() const { return m_accordion.get(); }
    HintPresenter* hints() const { return m_hints.get(); }
    InputFieldsPresenter* inputFields() const { return m_inputFields.get(); }
    // Project files: the File menu's New, Open, Save, the title and the unsaved-changes question.
    ProjectPresenter* project() const { return m_project; }
    // A project file to open once the disclaimer is accepted; its design method is preselected there.
    void setStartProject(const QString& path) { m_startProject = path; }

    // Shows the about box (MenuBarAboutClick).
    AboutBox* showAbout();

    // The program has ended (the user declined, a failure ended it, or the main window closed).
    bool ended() const { return m_ended; }
    int exitCode() const { return m_exitCode; }
    // Ends the program at once with `code`, writing nothing.
    void endProgram(int code);

signals:
    // Extension points for the tabs' presenters, in the order of the main window's creation.
    void databaseLoaded();
    void fillLists();    // grade list, section list, first verification, service-life and exposure lists
    void listsLaidOut(); // summary table and reduced-properties grid columns, rate switch
    void languageLoaded(bool withDatabase); // after the frame relabelled its captions
    void unitsApplied(bool metric, bool previousMetric);
    void styleApplied();
    void recomputeRequested();
    void steelQuantitiesRequested();
    void programEnded(int code);

private:
    bool createMainWindow();
    void fillMainWindow();
    bool loadDatabase();
    void closeMainWindow();
    void writeSettings();

    FrameState m_state;
    SettingsPaths m_settingsPaths;
    std::unique_ptr<UserDialogs> m_dialogs;
    std::unique_ptr<DesignController> m_design;
    StyleManager* m_styles;
    QPointer<DisclaimerWindow> m_disclaimer;
    QPointer<MainWindow> m_main;
    std::unique_ptr<LanguagePresenter> m_languages;
    std::unique_ptr<UnitPresenter> m_units;
    std::unique_ptr<StylePresenter> m_stylePresenter;
    std::unique_ptr<ScalePresenter> m_scale;
    std::unique_ptr<AccordionPresenter> m_accordion;
    std::unique_ptr<HintPresenter> m_hints;
    std::unique_ptr<InputFieldsPresenter> m_inputFields;
    std::unique_ptr<TabPresenter> m_tabsPresenter;
    ProjectPresenter* m_project = nullptr; // owned by the main window
    QString m_startProject;
    bool m_ended = false;
    int m_exitCode = 0;
    mutable std::vector<int> m_missingTexts;
};

// What a control shows in place of language text `number` when the loaded file lacks it.
QString MissingTextPlaceholder(int number);

// Thrown inside the main window's creation when the program must end (a refused database question).
struct ProgramEnd {
    int code = 0;
};

} // namespace tarnello::ui

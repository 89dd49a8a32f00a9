/*
 * Runs the window's project files: the File menu's New, Open, Save and Save as items, a
 * recent-files list kept on disk, the reading and writing of project files, and the question asked
 * before unsaved changes are dropped. current() gathers a ProjectData from the design controller
 * and the input page's controls. Its ProjectText, compared with the text markSaved stored, decides
 * modified() and the title's unsaved mark. apply() puts a loaded project back through menu items,
 * controls and controller setters in a fixed order. started() must run once the window is up,
 * since it records the blank design that New restores and the first saved baseline.
 */
#include "frame/ProjectPresenter.h"
#include "corrosion/CorrosionPresenter.h"

#include "base/TextIds.h"
#include "frame/AppController.h"
#include "frame/DesignController.h"
#include "frame/InputFieldsPresenter.h"
#include "frame/SafeSave.h"
#include "frame/UserDialogs.h"
#include "pages/InputPage.h"
#include "verification/VerificationSession.h"
#include "widgets/FieldProtocol.h"
#include "widgets/NumberBox.h"
#include "windows/MainWindow.h"
#include "windows/WindowTitles.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTextStream>

#include <charconv>

namespace tarnello::ui {

namespace {

// The exact decimal of a value (the shortest that reads back to the same double) with the window's
// separator, so that a value put into a field is stored as the file holds it.
QString ExactText(double value) {
    // std::to_chars without a precision writes the shortest text that reads back to the same
    // double, and chars_format::fixed keeps out an exponent, which ParseNumber would refuse.
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed).ptr;
    // Only '.' is replaced, as the fixed form has no grouping: 2.5 becomes "2,5" when the box's
    // separator is a comma.
    return QString::fromLatin1(buffer, int(end - buffer))
        .replace(QLatin1Char('.'), NumberBox::decimalSeparator());
}

std::filesystem::path FilePath(const QString& path) {
    // Built from UTF-16 text, which std::filesystem converts to the native path encoding.
    return std::filesystem::path(path.toStdU16String());
}

// Three choices from two flags: imperial whenever metric is off, whatever the stress flag says;
// otherwise MPa or N/mm² by MetricStressMPa.
UnitChoice UnitsOf(const FrameState& state) {
    if (!state.app.Units.MetricUnits) return UnitChoice::Imperial;
    return state.app.Units.MetricStressMPa ? UnitChoice::Metric : UnitChoice::MetricNmm2;
}

} // namespace

ProjectPresenter::ProjectPresenter(AppController& controller, MainWindow& window)
    : QObject(&window), m_controller(controller), m_window(window) {
    // Starts a detached new instance of this program with the file as its only argument and
    // returns whether it started; openFile uses it for a file of the other design method.
    m_restart = [](const QString& file) {
        return QProcess::startDetached(QCoreApplication::applicationFilePath(), {file});
    };
    QMenu* file = window.menu("MenuBarFile");
    // With an empty menu, value(0) is null, and insertAction then appends, so the items go at the
    // end.
    QAction* first = file->actions().value(0);
    // English until the language file relabels them.
    auto item = [&](const char* name, const char* text, const QKeySequence& keys,
                    void (ProjectPresenter::*slot)()) {
        auto* action = new QAction(QLatin1String(text), file);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(keys);
        file->insertAction(first, action);
        connect(action, &QAction::triggered, this, slot);
    };
    item("MenuBarNew", "New", QKeySequence::New, &ProjectPresenter::newProject);
    item("MenuBarOpen", "Open ...", QKeySequence::Open, &ProjectPresenter::open);
    // save and saveAs return bool, so they are wrapped in lambdas instead of going through item,
    // whose slot type returns void.
    auto saveSlot = [this] { save(); };
    auto saveAsSlot = [this] { saveAs(); };
    auto* saveItem = new QAction(QStringLiteral("Save"), file);
    saveItem->setObjectName(QStringLiteral("MenuBarSave"));
    saveItem->setShortcut(QKeySequence::Save);
    file->insertAction(first, saveItem);
    connect(saveItem, &QAction::triggered, this, saveSlot);
    auto* saveAsItem = new QAction(QStringLiteral("Save as ..."), file);
    saveAsItem->setObjectName(QStringLiteral("MenuBarSaveAs"));
    saveAsItem->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    file->insertAction(first, saveAsItem);
    connect(saveAsItem, &QAction::triggered, this, saveAsSlot);
    // The recent files between two separators (which collapse into one while the list is empty).
    file->insertSeparator(first);
    // Two adjacent separators; rebuildRecentMenu inserts the recent items before
    // m_recentSeparator, that is between the two.
    m_recentSeparator = file->insertSeparator(first);

    // The menu texts follow the language.
    connect(&controller, &AppController::languageLoaded, this, [this] {
        // Each object name here must match one given when the items were created above, since the
        // actions are found by name.
        const std::pair<const char*, int> items[] = {{"MenuBarNew", kTextProjectNew},
                                                     {"MenuBarOpen", kTextProjectOpen},
                                                     {"MenuBarSave", kTextProjectSave},
                                                     {"MenuBarSaveAs", kTextProjectSaveAs}};
        for (const auto& [name, text] : items)
            m_window.action(name)->setText(m_controller.text(text));
    });
    // Each evaluation refreshes the title, so the unsaved mark follows every edit that reaches the
    // design controller.
    connect(&controller.design(), &DesignController::evaluated, this, &ProjectPresenter::refreshTitle);

    QFile list(recentListPath());
    if (list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream in(&list);
        in.setEncoding(QStringConverter::Utf8);
        // At most kRecentCount non-blank lines are taken; a missing or unreadable file leaves the
        // list empty.
        while (!in.atEnd() && m_recent.size() < kRecentCount)
            if (const QString line = in.readLine().trimmed(); !line.isEmpty()) m_recent << line;
    }
    rebuildRecentMenu();

    // Closing the window asks first.
    window.setCloseGuard([this] { return maySetAside(); });
}

void ProjectPresenter::started(const QString& startFile) {
    // The blank design is captured before any start file opens, so New later restores the window's
    // state at start.
    m_newDesign = current();
    markSaved();
    if (!startFile.isEmpty()) openFile(startFile);
}

ProjectData ProjectPresenter::current() const {
    const FrameState& state = m_controller.state();
    ProjectData project;
    project.inputs = m_controller.design().inputs();
    project.units = UnitsOf(state);
    const InputControls& c = m_window.inputPage()->controls();
    // The list choices and the memo are held by their controls.
    project.inputs.choice.family = std::max(0, c.family->currentIndex());
    project.inputs.choice.sort = std::max(0, c.sort->currentIndex());
    project.inputs.choice.filterByResults = c.filterSwitch->isChecked();
    project.inputs.choice.showAllGrades = c.showAllGrades->isChecked();
    project.inputs.comments = c.comments->toPlainText().toStdString();
    const int set = c.gammaAnnex->currentIndex();
    // A set is stored only under EC3, only for an index below the last list entry and only if the
    // database has a GammaM0 for it; otherwise partialFactorSet stays empty and apply selects the
    // last entry.
    if (state.designMethodEC3() && set >= 0 && set < c.gammaAnnex->count() - 1 &&
        set < int(state.app.Database.GammaM0.size()))
        project.partialFactorSet = set;
    project.wall = m_controller.design().wall();
    return project;
}

bool ProjectPresenter::modified() const {
    // Before the window was shown (a start that failed) there is no design to lose.
    return !m_savedText.empty() && ProjectText(current(), m_controller.state().app.Database) != m_savedText;
}

void ProjectPresenter::markSaved() {
    m_savedText = ProjectText(current(), m_controller.state().app.Database);
    refreshTitle();
}

void ProjectPresenter::refreshTitle() {
    const QString caption = m_controller.state().designMethodEC3() ? kCaptionEC3 : kCaptionASD;
    const QString name = m_file.isEmpty() ? QString() : QFileInfo(m_file).fileName();
    // "[*]" shows the mark of unsaved changes while the window is modified: " design.tarnello* | Tarnello
    // VERSION | EC3-5 ", or " Tarnello VERSION | EC3-5* " for a design not saved yet.
    const QString marked = caption.left(caption.size() - 1) + QStringLiteral("[*] ");
    m_window.setWindowTitle(name.isEmpty() ? marked : QStringLiteral(" %1[*] |").arg(name) + caption);
    // Set after the title, so Qt finds the "[*]" it shows as '*' or hides.
    m_window.setWindowModified(modified());
}

// True when the caller may drop the current design: nothing unsaved, Discard, or a Save that wrote
// the file; a cancelled dialog, a closed box or a failed or cancelled save give false.
bool ProjectPresenter::maySetAside() {
    if (!modified()) return true;
    const QString name =
        m_file.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(QFileInfo(m_file).fileName());
    // The title goes in without "[*]", so the placeholder does not show literally in the dialog's
    // caption.
    switch (m_controller.dialogs().askSaveChanges(&m_window,
                                                  m_window.windowTitle().remove(QStringLiteral("[*]")),
                                                  m_controller.text(kTextProjectSaveChanges) + name)) {
    case QMessageBox::Save:
        return save();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void ProjectPresenter::newProject() {
    // m_newDesign stays empty until started has run, and New then does nothing.
    if (!maySetAside() || !m_newDesign) return;
    apply(*m_newDesign);
    m_file.clear();
    markSaved();
}

void ProjectPresenter::open() {
    if (!maySetAside()) return;
    // The dialog opens in the current file's folder, or in the home folder for a design never
    // saved.
    const QString folder = m_file.isEmpty() ? QDir::homePath() : QFileInfo(m_file).absolutePath();
    const QString path =
        m_controller.dialogs().openFile(&m_window, folder, QString(),
                                        m_controller.text(kTextProjectFiles) + QStringLiteral(" (*") +
                                            QLatin1String(kProjectFileExtension) + ')');
    if (!path.isEmpty()) openFile(path);
}

bool ProjectPresenter::openFile(const QString& path) {
    const FrameState& state = m_controller.state();
    ProjectLoad load;
    try {
        // The file is read against the loaded database; only ProjectFileError is caught here.
        load = ReadProjectFile(FilePath(path), state.app.Database);
    } catch (const ProjectFileError& error) {
        m_controller.dialogs().inform(&m_window, m_window.windowTitle().remove(QStringLiteral("[*]")),
                                      m_controller.text(kTextProjectOpenFailed) + QStringLiteral("\n\n") +
                                          QString::fromStdString(error.what()));
        return false;
    }
    const bool fileEc3 = load.project.inputs.method == DesignMethod::Ec3;
    // If the user declines or the restart fails, the code goes on and applies the file in this
    // window, and apply then puts the window's method on its inputs.
    if (fileEc3 != state.designMethodEC3()) {
        // The window's method is chosen at start: the other method means starting again with the file.
        if (m_controller.dialogs().askYesNo(&m_window, m_window.windowTitle().remove(QStringLiteral("[*]")),
                                            m_controller.text(kTextProjectOtherMethod)) &&
            m_restart(QFileInfo(path).absoluteFilePath())) {
            remember(path);
            m_savedText = ProjectText(current(), state.app.Database); // nothing to ask on this close
            m_window.close();
            return true;
        }
    }
    // markSaved runs after apply, so the baseline is the text current() rebuilds from the window,
    // not the file's own text.
    apply(load.project);
    m_file = QFileInfo(path).absoluteFilePath();
    remember(m_file);
    markSaved();
    // Reader notices do not stop the open; they are shown after it, each on its own line starting
    // "- ".
    if (!load.notices.empty()) {
        QString message = m_controller.text(kTextProjectNotFound);
        for (const std::string& notice : load.notices)
            message += QStringLiteral("\n- ") + QString::fromStdString(notice);
        m_controller.dialogs().inform(&m_window, m_window.windowTitle().remove(QStringLiteral("[*]")),
                                      message);
    }
    return true;
}

bool ProjectPresenter::save() {
    // A design never saved goes through Save as; false means the dialog was cancelled or the write
    // failed.
    return m_file.isEmpty() ? saveAs() : saveFile(m_file);
}

bool ProjectPresenter::saveAs() {
    // Proposes "design" with the project extension for a design never saved, else the current
    // file's name.
    QString proposed = m_file.isEmpty() ? QStringLiteral("design") + QLatin1String(kProjectFileExtension)
                                        : QFileInfo(m_file).fileName();
    const QString folder = m_file.isEmpty() ? QDir::homePath() : QFileInfo(m_file).absolutePath();
    QString path =
        m_controller.dialogs().saveFile(&m_window, folder, proposed,
                                        m_controller.text(kTextProjectFiles) + QStringLiteral(" (*") +
                                            QLatin1String(kProjectFileExtension) + ')');
    if (path.isEmpty()) return false;
    // An extension is added only when the chosen name has none: "wall" gets kProjectFileExtension,
    // while "wall.txt" is written as typed.
    if (QFileInfo(path).suffix().isEmpty()) path += QLatin1String(kProjectFileExtension);
    return saveFile(path);
}

bool ProjectPresenter::saveFile(const QString& path) {
    try {
        // Only FileWriteError is caught; after a failure m_file and the baseline stay as they
        // were, so the window still counts as modified.
        WriteProjectFile(FilePath(path), current(), m_controller.state().app.Database);
    } catch (const FileWriteError& error) {
        m_controller.dialogs().inform(&m_window, m_window.windowTitle().remove(QStringLiteral("[*]")),
                                      m_controller.text(kTextProjectSaveFailed) + QStringLiteral("\n\n") +
                                          QString::fromStdString(error.what()));
        return false;
    }
    m_file = QFileInfo(path).absoluteFilePath();
    remember(m_file);
    markSaved();
    return true;
}

void ProjectPresenter::apply(const ProjectData& project) {
    FrameState& state = m_controller.state();
    DesignController& design = m_controller.design();
    MainWindow& w = m_window;
    const InputControls& c = w.inputPage()->controls();
    auto* session = w.findChild<VerificationSession*>();
    // One file open evaluates the design once, when everything below has been put in.
    const VerificationSession::Batch batch(*session);
    DesignInputs in = project.inputs;
    // The window's method overrides the file's, so the inputs are always applied under the method
    // the window runs.
    in.method = state.designMethodEC3() ? DesignMethod::Ec3 : DesignMethod::Asd;

    // The unit system, as its menu item sets it.
    const char* unitItem = project.units == UnitChoice::Imperial     ? "MenuBarImperial"
                           : project.units == UnitChoice::MetricNmm2 ? "MenuBarMetricNmm2"
                                                                     : "MenuBarMetricMPa";
    // Triggered only when the choice differs, and before any value is typed, so the fields below
    // are written in the unit system whose formats they use.
    if (UnitsOf(state) != project.units) w.action(unitItem)->trigger();

    // The corrosion inputs and the inputs without a control of their own go through the controller.
    design.setCorrosion(in.corrosion);
    design.setSummaryTable(in.summaryTable);
    design.setChartLoss(in.chart.lossMm);

    // The lists: family, order, grade, section, as a user picks them.
    c.showAllGrades->setChecked(in.choice.showAllGrades);
    // The results filter is off while grade and section are chosen, so it cannot hide the file's
    // section; the file's setting is restored near the end.
    c.filterSwitch->setChecked(false);
    // An index past a list's end is ignored and that list keeps its current entry.
    if (in.choice.family < c.family->count()) c.family->setCurrentIndex(in.choice.family);
    if (in.choice.sort < c.sort->count()) c.sort->setCurrentIndex(in.choice.sort);
    // The file's grade and section; a grade the list leaves out shows with all grades, a section outside the
    // file's family with all families, so that the window verifies what the file names.
    auto chooseGrade = [&] {
        // GradeListMap maps a grade-list row to a grade number; only the first GradeListCount rows
        // are searched.
        const auto& gradeMap = session->grades().GradeListMap;
        for (int entry = 0; entry < session->grades().GradeListCount && entry < int(gradeMap.size()); ++entry)
            if (gradeMap[std::size_t(entry)] == in.choice.grade) {
                c.grades->setCurrentIndex(entry);
                return true;
            }
        return false;
    };
    auto chooseSection = [&] {
        const auto& listed = session->sectionList().ListedSections;
        for (int row = 0; row < int(listed.size()) && row < c.sections->count(); ++row)
            if (listed[std::size_t(row)] == in.choice.section) {
                c.sections->setCurrentRow(row);
                return true;
            }
        return false;
    };
    // When the grade is missing from the current list, all grades are shown and the search runs
    // once more; a second miss leaves the selection as it was.
    if (in.choice.grade >= 0 && !chooseGrade() && !c.showAllGrades->isChecked()) {
        c.showAllGrades->setChecked(true);
        chooseGrade();
    }
    // A section missing from the list is searched again with family 0 selected; the grade is
    // chosen again after that change, with all grades shown if it is missing, before the section
    // search repeats.
    if (in.choice.section >= 0 && !chooseSection() && c.family->currentIndex() != 0) {
        c.family->setCurrentIndex(0);
        if (!chooseGrade() && !c.showAllGrades->isChecked()) c.showAllGrades->setChecked(true);
        chooseGrade();
        chooseSection();
    }

    // The parameters, as typed or ticked.
    auto type = [](NumberBox* box, double value) {
        // A disabled or absent box keeps its text; values go in as exact decimal text, as if
        // typed.
        if (box && box->isEnabled()) box->setText(ExactText(value));
    };
    if (state.designMethodEC3()) {
        // A file without a stored set selects the last entry of the list, and a stored index past
        // the end is clamped to it.
        const int set = project.partialFactorSet.value_or(c.gammaAnnex->count() - 1);
        c.gammaAnnex->setCurrentIndex(std::min(set, c.gammaAnnex->count() - 1));
        type(c.gammaM0, in.ec3.GammaM0Used);
        type(c.gammaM1, in.ec3.GammaM1Used);
        type(c.betaB, in.ec3.BetaBInput);
        type(c.betaD, in.ec3.BetaDInput);
        c.verifyBuckling->setChecked(in.ec3.VerifyBuckling);
        c.reduceClass4Fy->setChecked(in.ec3.ReduceClass4Fy);
    } else {
        c.excludeClass4->setChecked(in.asd.options.ExcludeClass4);
        type(c.sfMin, in.asd.options.SfMin);
        type(c.sfMax, in.asd.sfMax);
    }
    // The action and length fields of the method in force, in the unit system in force.
    const bool metric = state.metricUnits();
    for (const InputFieldEntry& entry : m_controller.inputFields()->fields()) {
        // Fields of the other method are skipped; Common fields are written under either method.
        if ((entry.group == InputFieldEntry::EC3 && !state.designMethodEC3()) ||
            (entry.group == InputFieldEntry::ASD && state.designMethodEC3()))
            continue;
        // A field that matches none of the earlier cases reads PileLength.
        const double value = entry.field == InputField::MEd               ? in.ec3Actions.MEd
                             : entry.field == InputField::VEd             ? in.ec3Actions.VEd
                             : entry.field == InputField::NEd             ? in.ec3Actions.NEd
                             : entry.field == InputField::WaterPressure   ? in.ec3.WaterPressure
                             : entry.field == InputField::BucklingLength  ? in.ec3.BucklingLength
                             : entry.field == InputField::MAsd            ? in.asdActions.MAsd
                             : entry.field == InputField::NAsd            ? in.asdActions.NAsd
                             : entry.field == InputField::EccentricityAsd ? in.asdActions.EAsd
                             : entry.field == InputField::WallLength      ? in.quantities.WallLength
                                                                          : in.quantities.PileLength;
        const FieldFormat format = m_controller.inputFields()->format(entry, metric);
        if (FieldProtocol* protocol = m_controller.inputFields()->protocol(entry.box)) {
            // The stored metric value is divided by the field's factor for the unit system in
            // force: a value of 12 with a factor of 4 is written "3"; zero is written "0"
            // directly.
            protocol->box()->setText(value == 0 ? QStringLiteral("0") : ExactText(value / format.factor));
            // Shown in the field's own format, as after typing and leaving it; the design keeps the
            // exact value of the file.
            if (protocol->rule().leaveText) protocol->show(protocol->rule().leaveText(*protocol->box()));
        }
    }
    // Interlock welding is an EC3-only input.
    if (state.designMethodEC3()) c.interlocksWelded->setChecked(in.ec3.InterlocksWelded);
    // The corrosion controls once the grade is chosen: its divisor group depends on it.
    if (auto* corrosion = w.findChild<CorrosionPresenter*>()) corrosion->applyInputs(in.corrosion);
    c.filterSwitch->setChecked(in.choice.filterByResults);
    c.comments->setPlainText(QString::fromStdString(in.comments));
    // Shows the section the lists now select, once every list and parameter above is set.
    session->showCurrentSection();
    // The wall last: its tab evaluates it with the inputs set above.
    design.setWall(project.wall);
}

void ProjectPresenter::remember(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Duplicates are matched by absolute path, so a reopened file moves to the top instead of
    // showing twice; the list is then cut to kRecentCount.
    m_recent.removeAll(absolute);
    m_recent.prepend(absolute);
    while (m_recent.size() > kRecentCount)
        m_recent.removeLast();
    const QString listPath = recentListPath();
    if (!listPath.isEmpty()) QDir().mkpath(QFileInfo(listPath).absolutePath()); // a first run's config folder
    // A list that cannot be written only loses the menu's memory.
    SaveBytes(listPath, m_recent.join(QLatin1Char('\n')).toUtf8() + '\n', nullptr);
    rebuildRecentMenu();
}

void ProjectPresenter::rebuildRecentMenu() {
    QMenu* file = m_window.menu("MenuBarFile");
    // Deleting an action also takes it out of the menu and drops its connections, so the old
    // recent items vanish before the new ones are made.
    for (QAction* action : m_recentActions)
        delete action;
    m_recentActions.clear();
    for (int i = 0; i < m_recent.size(); ++i) {
        const QString path = m_recent[i];
        // Labels run "&1", "&2" and so on, making the digit the item's accelerator; the path shows
        // with the platform's separators, while the lambda keeps the path as the list stores it.
        auto* action =
            new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(path)), file);
        action->setObjectName(QStringLiteral("MenuBarRecent%1").arg(i + 1));
        file->insertAction(m_recentSeparator, action);
        connect(action, &QAction::triggered, this, [this, path] {
            // A click asks about unsaved changes first; a file removed since then is reported by
            // openFile.
            if (maySetAside()) openFile(path);
        });
        m_recentActions << action;
    }
}

QString ProjectPresenter::recentListPath() const {
    const auto& paths = m_controller.settingsPaths();
    // The list sits beside the settings file: the user config one when there is no path beside the
    // program or the user config file already exists, otherwise the one beside the program.
    const std::filesystem::path settings =
        paths.besideProgram.empty() || std::filesystem::exists(paths.userConfig) ? paths.userConfig
                                                                                 : paths.besideProgram;
    if (settings.empty()) return {}; // an installed program without a home folder keeps no list
    // Only the folder varies; the list's file name is fixed.
    return QString::fromStdU16String((settings.parent_path() / "tarnello-recent.txt").u16string());
}

} // namespace tarnello::ui

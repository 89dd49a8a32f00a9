// From a keystroke in a corrosion input to every tab refreshed, in the real main window offscreen with the
// shipped database: the service life typed in CE_ServiceLife (annex tables, front face in sea water, back
// face in soil) and the front rate typed in NB_Front (project rates), with the section list unfiltered
// and filtered by results for the family "all" (every section verified on every keystroke).

#include "frame/AppController.h"
#include "frame/DesignController.h"
#include "support/Files.h"
#include "windows/MainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

using tarnello::ui::AppController;
using tarnello::ui::DesignController;
using tarnello::ui::MainWindow;

// Picks the field that receives the keystrokes: the line edit inside the CE_ServiceLife combo, or
// NB_Front on the rates tab.
enum class Input { ServiceLife, FrontRate };

// Opens the main window on a copy of the program folder. If the disclaimer is not accepted, main
// and edit stay null, and Keystroke checks that before timing anything.
struct Window {
    // The folder is declared before the controller, so it is destroyed after the controller, which
    // was given the folder's path.
    QTemporaryDir folder;
    std::unique_ptr<AppController> controller;
    MainWindow* main = nullptr;
    QLineEdit* edit = nullptr;

    Window(Input input, bool filtered) {
        const std::filesystem::path path = folder.path().toStdString();
        tarnello::test::CopyProgramFolder(TARNELLO_PROGRAM_DIR, path);
        // The settings file is named after the application name and written before the controller
        // is created, so the controller finds it when it starts.
        tarnello::test::WriteFile(path / (QCoreApplication::applicationName().toStdString() + ".INI"),
                                  tarnello::test::SettingsText({{"Idioma", "EN"},
                                                                {"AideScreenSize", "1"},
                                                                {"AideDesignEC3_5", "1"},
                                                                {"Style", "Default"},
                                                                {"Metric", "1"},
                                                                {"MPa", "1"}}));
        // The folder path passed to the controller always ends in a slash.
        controller = std::make_unique<AppController>(folder.path() + QLatin1Char('/'));
        controller->startDisclaimer();
        // A refused disclaimer leaves main and edit null.
        if (!controller->acceptDisclaimer()) return;
        main = controller->mainWindow();
        const auto find = [this](const char* name) { return main->findChild<QWidget*>(QLatin1String(name)); };
        qobject_cast<QComboBox*>(find("CB_SSPType"))->setCurrentIndex(0);
        qobject_cast<QLineEdit*>(find("NB_MEd"))->setText(QStringLiteral("250"));
        qobject_cast<QLineEdit*>(find("NB_VEd"))->setText(QStringLiteral("150"));
        qobject_cast<QLineEdit*>(find("NB_NEd"))->setText(QStringLiteral("300"));
        qobject_cast<QLineEdit*>(find("NB_BucklingLength"))->setText(QStringLiteral("8"));
        qobject_cast<QAbstractButton*>(find("RB_Front_2"))->click();
        qobject_cast<QComboBox*>(find("CB_Front_Detail"))->setCurrentIndex(3);
        qobject_cast<QAbstractButton*>(find("RB_Back_1"))->click();
        auto* life = qobject_cast<QComboBox*>(find("CE_ServiceLife"));
        // The service life starts at "7". Typing 5 gives "75" and a backspace returns it to "7",
        // so the field only ever holds these two values.
        life->setEditText(QStringLiteral("7"));
        if (input == Input::ServiceLife) {
            edit = life->lineEdit();
        } else {
            // SW_EC3_5 is clicked and the rates tab made current before NB_Front is used. Its text
            // "0.01" becomes "0.012" with the digit 2.
            qobject_cast<QAbstractButton*>(find("SW_EC3_5"))->click();
            main->tabs()->setCurrentWidget(find("TabSheetRates"));
            edit = qobject_cast<QLineEdit*>(find("NB_Front"));
            edit->setText(QStringLiteral("0.01"));
        }
        // The filter switch is set after every input, so the list is filtered on the final design.
        qobject_cast<QAbstractButton*>(find("SW_SSP"))->setChecked(filtered);
        // Focus and a cursor at the end make each key click append or delete the last character.
        edit->setFocus();
        edit->setCursorPosition(edit->text().size());
        // Flushes the work queued by setup, so the first timed keystroke does not pay for it.
        QCoreApplication::processEvents();
    }
};

// One iteration types a digit, the next removes it ("7" <-> "75" years, "0.01" <-> "0.012" mm/year): each
// is one keystroke with its evaluation and the repaint of the visible tab.
void Keystroke(benchmark::State& state, Input input, bool filtered) {
    // Each repetition builds a fresh window outside the timed loop. Only the keystrokes are
    // measured.
    Window window(input, filtered);
    if (!window.main || !window.edit) {
        state.SkipWithError("the main window did not open");
        return;
    }
    // Counts the evaluations the controller signals during the loop. The counter is compared with
    // the keystrokes afterwards.
    long evaluations = 0;
    QObject::connect(&window.controller->design(), &DesignController::evaluated,
                     [&evaluations] { ++evaluations; });
    const Qt::Key digit = input == Input::ServiceLife ? Qt::Key_5 : Qt::Key_2;
    bool typeDigit = true;
    long keystrokes = 0;
    for (auto _ : state) {
        // Iterations alternate between typing and deleting. An even iteration count leaves the
        // field at its starting text.
        QTest::keyClick(window.edit, typeDigit ? digit : Qt::Key_Backspace);
        QCoreApplication::processEvents();
        typeDigit = !typeDigit;
        ++keystrokes;
    }
    // Every keystroke must give at least one evaluation. For example, 100 keystrokes with 99
    // evaluations marks the run as an error.
    if (evaluations < keystrokes) state.SkipWithError("a keystroke did not reach the evaluation");
    // A value above 1 means some keystrokes triggered more than one evaluation.
    state.counters["evaluations_per_keystroke"] = double(evaluations) / double(keystrokes);
    // Reports the total loss after the last keystroke, read from the controller's corrosion state.
    state.counters["loss_mm"] = window.controller->design().inputs().corrosion.state.LossTotal;
}

void BM_ServiceLifeFilterOff(benchmark::State& state) {
    Keystroke(state, Input::ServiceLife, false);
}
void BM_ServiceLifeFilterOnAllFamilies(benchmark::State& state) {
    Keystroke(state, Input::ServiceLife, true);
}
void BM_FrontRateFilterOff(benchmark::State& state) {
    Keystroke(state, Input::FrontRate, false);
}
void BM_FrontRateFilterOnAllFamilies(benchmark::State& state) {
    Keystroke(state, Input::FrontRate, true);
}

// Five repetitions, each with its own window. Only the mean, median and deviation are reported.
BENCHMARK(BM_ServiceLifeFilterOff)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ServiceLifeFilterOnAllFamilies)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_FrontRateFilterOff)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FrontRateFilterOnAllFamilies)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

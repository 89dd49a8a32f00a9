// From a keystroke in NB_MEd to the results tab and the data-input tab refreshed, in the real main window
// offscreen, with the shipped database: the section list unfiltered, and filtered by results for the
// family "all" (every section verified on every keystroke).

#include "frame/AppController.h"
#include "support/Files.h"
#include "verification/VerificationSession.h"
#include "windows/MainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

using tarnello::ui::AppController;
using tarnello::ui::MainWindow;
using tarnello::ui::VerificationSession;

// A program folder copied from the build, with settings for metric units and EN 1993-5, and the main
// window open on a Z section with actions that give every check something to do.
struct Window {
    QTemporaryDir folder;
    std::unique_ptr<AppController> controller;
    MainWindow* main = nullptr;
    QLineEdit* moment = nullptr;

    explicit Window(bool filtered) {
        const std::filesystem::path path = folder.path().toStdString();
        tarnello::test::CopyProgramFolder(TARNELLO_PROGRAM_DIR, path);
        tarnello::test::WriteFile(path / (QCoreApplication::applicationName().toStdString() + ".INI"),
                                  tarnello::test::SettingsText({{"Idioma", "EN"},
                                                                {"AideScreenSize", "1"},
                                                                {"AideDesignEC3_5", "1"},
                                                                {"Style", "Default"},
                                                                {"Metric", "1"},
                                                                {"MPa", "1"}}));
        controller = std::make_unique<AppController>(folder.path() + QLatin1Char('/'));
        controller->startDisclaimer();
        if (!controller->acceptDisclaimer()) return;
        main = controller->mainWindow();
        main->findChild<QComboBox*>(QStringLiteral("CB_SSPType"))->setCurrentIndex(0);
        main->findChild<QLineEdit*>(QStringLiteral("NB_VEd"))->setText(QStringLiteral("150"));
        main->findChild<QLineEdit*>(QStringLiteral("NB_NEd"))->setText(QStringLiteral("300"));
        main->findChild<QLineEdit*>(QStringLiteral("NB_BucklingLength"))->setText(QStringLiteral("8"));
        moment = main->findChild<QLineEdit*>(QStringLiteral("NB_MEd"));
        moment->setText(QStringLiteral("25"));
        main->findChild<QAbstractButton*>(QStringLiteral("SW_SSP"))->setChecked(filtered);
        moment->setFocus();
        moment->setCursorPosition(moment->text().size());
        QCoreApplication::processEvents();
    }
};

// One iteration types a digit, the next removes it: each is one keystroke with its full refresh, the
// repaint of the visible tab included.
void Keystroke(benchmark::State& state, bool filtered) {
    Window window(filtered);
    if (!window.main) {
        state.SkipWithError("the main window did not open");
        return;
    }
    // Every keystroke must reach the field and end in a verification with display.
    auto* session = window.main->findChild<VerificationSession*>();
    long runs = 0;
    QObject::connect(session, &VerificationSession::verified, [&runs] { ++runs; });
    bool typeDigit = true;
    long keystrokes = 0;
    for (auto _ : state) {
        QTest::keyClick(window.moment, typeDigit ? Qt::Key_0 : Qt::Key_Backspace);
        QCoreApplication::processEvents(); // the window repaints what changed
        typeDigit = !typeDigit;
        ++keystrokes;
    }
    if (runs < keystrokes) state.SkipWithError("a keystroke did not reach the verification");
    state.counters["runs_per_keystroke"] = double(runs) / double(keystrokes);
    state.counters["sections"] = double(window.controller->state().app.Database.SectionCount);
}

void BM_KeystrokeFilterOff(benchmark::State& state) {
    Keystroke(state, false);
}
void BM_KeystrokeFilterOnAllFamilies(benchmark::State& state) {
    Keystroke(state, true);
}

BENCHMARK(BM_KeystrokeFilterOff)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_KeystrokeFilterOnAllFamilies)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

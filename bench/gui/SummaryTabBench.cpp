// From the click on the summary tab to the tab painted, in the real main window offscreen with the
// shipped database: the family "all" (every section in every grade), EN 1993-5 and ASD, the initial
// section and the section reduced by 2 mm on the front and 1 mm on the back.

#include "frame/AppController.h"
#include "frame/DesignController.h"
#include "pages/InputPage.h"
#include "pages/SummaryPage.h"
#include "summary/SummaryPresenter.h"
#include "support/Files.h"
#include "verification/VerificationSession.h"
#include "windows/MainWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

using namespace tarnello;
using tarnello::ui::AppController;
using tarnello::ui::MainWindow;
using tarnello::ui::SummaryPresenter;
using tarnello::ui::VerificationSession;

// Opens a main window for one method and one corrosion mode. WindowFor keeps it for every
// repetition. main becomes null if the disclaimer is refused or the window is never exposed.
struct Window {
    QTemporaryDir folder;
    std::unique_ptr<AppController> controller;
    MainWindow* main = nullptr;

    Window(bool ec3, bool reduced) {
        const std::filesystem::path path = folder.path().toStdString();
        tarnello::test::CopyProgramFolder(TARNELLO_PROGRAM_DIR, path);
        // Named after the program file: the first window renames the application.
        const std::string program =
            QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString();
        tarnello::test::WriteFile(path / (program + ".INI"),
                                  tarnello::test::SettingsText({{"Idioma", "EN"},
                                                                {"AideScreenSize", "1"},
                                                                {"AideDesignEC3_5", ec3 ? "1" : "0"},
                                                                {"Style", "Default"},
                                                                {"Metric", "1"},
                                                                {"MPa", "1"}}));
        controller = std::make_unique<AppController>(folder.path() + QLatin1Char('/'));
        controller->startDisclaimer();
        if (!controller->acceptDisclaimer()) return;
        main = controller->mainWindow();
        main->findChild<QComboBox*>(QStringLiteral("CB_SSPType"))->setCurrentIndex(0);
        // Section type index 0 and list row 3 are selected before the actions are typed.
        main->findChild<QListWidget*>(QStringLiteral("LB_SSP"))->setCurrentRow(3);
        const auto type = [this](const char* field, const char* text) {
            main->findChild<QLineEdit*>(QLatin1String(field))->setText(QLatin1String(text));
        };
        // EN 1993-5 and ASD read different fields, so each method gets its own actions.
        if (ec3) {
            type("NB_MEd", "300");
            type("NB_VEd", "150");
            type("NB_NEd", "200");
            type("NB_BucklingLength", "8");
        } else {
            type("NB_M_asd", "300");
            type("NB_N_asd", "200");
            type("NB_e_asd", "50");
        }
        if (reduced) {
            CorrosionInputs corrosion;
            // Turning tables off and choosing losses makes the project values give the reduction
            // directly.
            corrosion.state.UseTables = false;
            corrosion.state.ProjectKind = ProjectValueKind::Losses;
            corrosion.state.ProjectLoss[kFront].mm = 2.0;
            corrosion.state.ProjectLoss[kBack].mm = 1.0;
            // The mils are derived from the millimetres. For example, 2.0 / 0.025399956 gives
            // about 78.74 mils on the front.
            corrosion.state.ProjectLoss[kFront].mils = 2.0 / 0.025399956;
            corrosion.state.ProjectLoss[kBack].mils = 1.0 / 0.025399956;
            controller->design().setCorrosion(corrosion);
            // After the corrosion changes, the current section is shown again so the window holds
            // results for the reduced section.
            main->findChild<VerificationSession*>()->showCurrentSection();
        }
        // Waits until the window is actually shown. On failure, main is null and every benchmark
        // on this window skips.
        if (!QTest::qWaitForWindowExposed(main)) main = nullptr;
        QCoreApplication::processEvents();
    }
};

// One window per configuration, opened at the first repetition and kept for the others.
Window& WindowFor(bool ec3, bool reduced) {
    // Indexed by the two flags (false is 0, true is 1). The windows live until the program exits.
    static std::unique_ptr<Window> windows[2][2];
    std::unique_ptr<Window>& window = windows[ec3][reduced];
    // Only the first call per configuration pays for opening the window.
    if (!window) window = std::make_unique<Window>(ec3, reduced);
    return *window;
}

void ShowTab(benchmark::State& state, bool ec3, bool reduced) {
    Window& window = WindowFor(ec3, reduced);
    if (!window.main) {
        state.SkipWithError("the main window did not open");
        return;
    }
    QTabWidget* tabs = window.main->tabs();
    auto* presenter = window.main->findChild<SummaryPresenter*>();
    // A disabled summary tab means the design has no results, so nothing can be timed.
    if (!tabs->isTabEnabled(window.main->tabIndex("TabSheetSFTable"))) {
        state.SkipWithError("the summary tab is closed: the design has no results");
        return;
    }
    // The window is shared across repetitions. The reduced mode is switched on once, by a click,
    // only if it is not already active.
    if (reduced && !presenter->summary().Reduced) {
        tabs->setCurrentWidget(window.main->summaryPage());
        window.main->summaryPage()->controls().reduced->click();
    }
    const int builds = presenter->buildCount();
    long shows = 0;
    for (auto _ : state) {
        // Leaving the summary tab is not timed. Processing events lets the input page settle, so
        // the timed switch starts from it.
        state.PauseTiming();
        tabs->setCurrentWidget(window.main->inputPage());
        QCoreApplication::processEvents();
        state.ResumeTiming();
        tabs->setCurrentWidget(window.main->summaryPage()); // the click: the table is built
        // repaint paints synchronously, so the paint falls inside the timed interval.
        window.main->repaint();                             // and painted, the grid with its cells
        ++shows;
    }
    // Each show must rebuild the table exactly once. For example, 30 iterations need buildCount to
    // rise by 30.
    if (presenter->buildCount() - builds != shows) state.SkipWithError("a show did not build the table");
    // Checks that the table ended in the mode this benchmark asked for.
    if (reduced != presenter->summary().Reduced) state.SkipWithError("the table is not in the mode asked");
    state.counters["cells"] = double(presenter->summary().Table.Values.size());
}

// The parts of a show: the build written into the grid (no paint), and the paint of the tab alone.
void Part(benchmark::State& state, bool paint) {
    // Reuses the EN 1993-5 window without reduction, the same one BM_SummaryTabAllFamiliesEC3
    // uses.
    Window& window = WindowFor(true, false);
    if (!window.main) {
        state.SkipWithError("the main window did not open");
        return;
    }
    // The summary page is made current once, so each iteration only rebuilds or only paints.
    window.main->tabs()->setCurrentWidget(window.main->summaryPage());
    auto* presenter = window.main->findChild<SummaryPresenter*>();
    for (auto _ : state) {
        if (paint)
            window.main->repaint();
        else
            presenter->rebuild();
    }
}

void BM_SummaryTabRebuildOnly(benchmark::State& state) {
    Part(state, false);
}
void BM_SummaryTabPaintOnly(benchmark::State& state) {
    Part(state, true);
}
// These two leave the iteration count to the library, with a single repetition.
BENCHMARK(BM_SummaryTabRebuildOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SummaryTabPaintOnly)->Unit(benchmark::kMillisecond);

void BM_SummaryTabAllFamiliesEC3(benchmark::State& state) {
    ShowTab(state, true, false);
}
void BM_SummaryTabAllFamiliesEC3Reduced(benchmark::State& state) {
    ShowTab(state, true, true);
}
void BM_SummaryTabAllFamiliesASD(benchmark::State& state) {
    ShowTab(state, false, false);
}
// Thirty shows per repetition and five repetitions: 150 tab switches on the same window.
BENCHMARK(BM_SummaryTabAllFamiliesEC3)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_SummaryTabAllFamiliesEC3Reduced)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_SummaryTabAllFamiliesASD)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

// The chart tab's speed in the real main window offscreen with the shipped database: a change of section
// in the chart's own list with the "M c,Rd" chart redrawn (all its points, marks and axes, repainted), the
// chart's part of that alone, and one handled pointer move over the chart with its read-out and
// cross-hair.

#include "charts/ChartPresenter.h"
#include "frame/AppController.h"
#include "pages/FramePages.h"
#include "support/Files.h"
#include "windows/MainWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

using tarnello::ChartTab;
using tarnello::ui::AppController;
using tarnello::ui::ChartPresenter;
using tarnello::ui::MainWindow;

struct Window {
    QTemporaryDir folder;
    std::unique_ptr<AppController> controller;
    MainWindow* main = nullptr;
    ChartPresenter* charts = nullptr;

    Window() {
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
        main->resize(1400, 900);
        main->findChild<QComboBox*>(QStringLiteral("CB_SSPType"))->setCurrentIndex(0);
        main->tabs()->setCurrentWidget(main->chartsPage());
        main->chartsPage()->controls().chartTabs->setCurrentIndex(int(ChartTab::McRd));
        charts = main->findChild<ChartPresenter*>();
        QCoreApplication::processEvents();
    }
};

void BM_McRdRedrawAfterSectionChange(benchmark::State& state) {
    Window window;
    if (!window.charts) {
        state.SkipWithError("the main window did not open");
        return;
    }
    QComboBox* sections = window.main->chartsPage()->controls().chartSections;
    int entry = 0;
    for (auto _ : state) {
        entry = (entry + 7) % sections->count();
        sections->setCurrentIndex(entry);
        QCoreApplication::processEvents(); // the chart repaints
    }
    state.counters["points"] = window.charts->chart().state.ChartPointCount;
    state.counters["sections"] = sections->count();
}

// The chart's own part of a section change: the section is changed untimed (the window's evaluation,
// properties grid, sketch and results), then the chart is prepared and drawn for it and repainted.
void BM_McRdChartRedrawOnly(benchmark::State& state) {
    Window window;
    if (!window.charts) {
        state.SkipWithError("the main window did not open");
        return;
    }
    QComboBox* sections = window.main->chartsPage()->controls().chartSections;
    int entry = 0;
    for (auto _ : state) {
        state.PauseTiming();
        entry = (entry + 7) % sections->count();
        sections->setCurrentIndex(entry);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        window.charts->showChartTab();
        QCoreApplication::processEvents(); // the chart repaints
    }
    state.counters["points"] = window.charts->chart().state.ChartPointCount;
}

void BM_PointerMoveWithReadOut(benchmark::State& state) {
    Window window;
    if (!window.charts) {
        state.SkipWithError("the main window did not open");
        return;
    }
    tarnello::ui::ChartView* view = window.charts->view();
    const QRectF plot = view->plotArea();
    const int y = int(plot.center().y());
    int x = int(plot.left()) + 5;
    for (auto _ : state) {
        x += 3;
        if (x > plot.right() - 5) x = int(plot.left()) + 5;
        QMouseEvent move(QEvent::MouseMove, QPointF(x, y), view->mapToGlobal(QPointF(x, y)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &move);
        QCoreApplication::processEvents(); // the cross-hair repaints
    }
}

BENCHMARK(BM_McRdRedrawAfterSectionChange)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_McRdChartRedrawOnly)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PointerMoveWithReadOut)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

// Screenshots of every chart tab for one section (run under Xvfb), each with the pointer over the curve,
// and the chart exported as PNG and PDF:
//   tarnello_chart_shots OUT PROGRAM_DIR STYLE m|imp SCALE ec3|asd SECTION [LOSS]
// The language is EN unless TARNELLO_SHOTS_LANGUAGE names another code (RU, DE, ...).
#include "ShotWindow.h"
#include "charts/ChartPresenter.h"
#include "frame/AppController.h"
#include "frame/StyleManager.h"
#include "pages/FramePages.h"
#include "widgets/NumberBox.h"
#include "windows/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QListWidget>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

using namespace tarnello::ui;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 8) return 2;
    const QString out = argv[1], source = argv[2], style = argv[3], scale = argv[5], section = argv[7];
    const bool metric = QString(argv[4]) == "m";
    const QString language = shots::ShotLanguage();
    const bool ec3 = QString(argv[6]) == "ec3";
    QDir().mkpath(out);
    shots::ShotProgram program(source, {style, metric, scale, ec3, language});
    if (!program.started()) return 1;
    MainWindow* w = program.window();
    shots::Settle();
    auto* list = w->findChild<QListWidget*>("LB_SSP");
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().contains(section)) {
            list->setCurrentRow(i);
            break;
        }
    w->tabs()->setCurrentWidget(w->chartsPage());
    shots::Settle();
    auto* charts = w->findChild<ChartPresenter*>();
    auto* tabs = w->chartsPage()->controls().chartTabs;
    const QString tag = QString("%1/%2-%3-%4-%5-%6")
                            .arg(out, style, metric ? "m" : "imp", scale, ec3 ? "ec3" : "asd",
                                 section.simplified().replace(' ', '_'));
    for (int t = 0; t < tabs->count(); ++t) {
        if (!tabs->isTabVisible(t)) continue;
        tabs->setCurrentIndex(t);
        if (t == 4 && argc > 8) w->chartsPage()->controls().lossBox->setText(argv[8]);
        shots::Settle();
        // The pointer over the curve, a third of the way along its points.
        ChartView* view = charts->view();
        const auto& points =
            view->picture().series1.empty() ? view->picture().series2 : view->picture().series1;
        if (!points.empty()) {
            const auto& p = points[points.size() / 3];
            const QPoint at = view->positionOf(QPointF(p.x, p.y)).toPoint();
            QMouseEvent move(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QCoreApplication::sendEvent(view->viewport(), &move);
        }
        shots::Settle();
        w->grab().save(QString("%1-chart%2.png").arg(tag).arg(t));
    }
    tabs->setCurrentIndex(ec3 ? 3 : 5);
    shots::Settle();
    charts->exportChart(tag + "-export.png");
    charts->exportChart(tag + "-export.pdf");
    charts->exportChart(tag + "-export.svg");
    std::printf("%s\n", qPrintable(tag));
    return 0;
}

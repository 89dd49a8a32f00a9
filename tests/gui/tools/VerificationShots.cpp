// Screenshots of the data-input, corrosion-rates and results tabs for one section and set of actions (run
// under Xvfb):
//   tarnello_verification_shots OUT PROGRAM_DIR STYLE m|imp SCALE ec3|asd SECTION M V N [L] [W] [LIFE]
// The language is EN unless TARNELLO_SHOTS_LANGUAGE names another code (RU, DE, ...); TARNELLO_SHOTS_PROJECT
// names a project file to open before the pictures are taken. Besides the tabs it
// writes the PDF report of the design (look at its pages with pdftoppm -png) and the clipboard picture of
// the data-input tab.
#include "ShotWindow.h"
#include "frame/AppController.h"
#include "frame/ProjectPresenter.h"
#include "frame/StyleManager.h"
#include "report/ReportPresenter.h"
#include "widgets/NumberBox.h"
#include "windows/MainWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

using namespace tarnello::ui;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 11) return 2;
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
    auto type = [&](const char* name, const QString& text) {
        if (auto* b = w->findChild<NumberBox*>(name)) b->setText(text);
    };
    if (ec3) {
        type("NB_MEd", argv[8]);
        type("NB_VEd", argv[9]);
        type("NB_NEd", argv[10]);
        if (argc > 11) type("NB_BucklingLength", argv[11]);
        if (argc > 12) type("NB_WaterPressure", argv[12]);
    } else {
        if (argc > 11) type("NB_e_asd", argv[11]);
        type("NB_M_asd", argv[8]);
        type("NB_N_asd", argv[10]);
    }
    if (argc > 13) {
        if (auto* life = w->findChild<QComboBox*>("CE_ServiceLife")) {
            const int entry = life->findText(QString::fromLocal8Bit(argv[13]).trimmed(), Qt::MatchContains);
            if (entry >= 0) life->setCurrentIndex(entry);
        }
        type("NB_WallLength", "100");
        type("NB_SSPLength", "15");
    }
    // TARNELLO_SHOTS_PROJECT: a project file opened on top, as File → Open does.
    if (qEnvironmentVariableIsSet("TARNELLO_SHOTS_PROJECT"))
        program.controller().project()->openFile(qEnvironmentVariable("TARNELLO_SHOTS_PROJECT"));
    shots::Settle();
    const QString tag = QString("%1/%2-%3-%4-%5-%6")
                            .arg(out, style, metric ? "m" : "imp", scale, ec3 ? "ec3" : "asd",
                                 section.simplified().replace(' ', '_'));
    w->tabs()->setCurrentIndex(w->tabIndex("TabSheetInput"));
    shots::Settle();
    w->grab().save(tag + "-input.png");
    w->tabs()->setCurrentIndex(w->tabIndex("TabSheetRates"));
    shots::Settle();
    w->grab().save(tag + "-rates.png");
    if (w->tabs()->isTabEnabled(w->tabIndex("TabSheetResults"))) {
        w->tabs()->setCurrentIndex(w->tabIndex("TabSheetResults"));
        shots::Settle();
        w->grab().save(tag + "-results.png");
        // The lower part of the tab: the input summary, the section properties and the units.
        for (QScrollArea* area : w->tabs()->currentWidget()->findChildren<QScrollArea*>())
            area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        shots::Settle();
        w->grab().save(tag + "-results-bottom.png");
    }
    if (auto* report = w->findChild<ReportPresenter*>()) {
        report->exportPdfTo(tag + "-report.pdf");
        w->tabs()->setCurrentIndex(w->tabIndex("TabSheetInput"));
        shots::Settle();
        w->action("MenuBarCopy")->trigger();
        QApplication::clipboard()->image().save(tag + "-clipboard.png");
    }
    std::printf("%s\n", qPrintable(tag));
    return 0;
}

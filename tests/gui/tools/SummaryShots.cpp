// Screenshots of the summary tab, initial and reduced, for family "all" (run under Xvfb):
//   tarnello_summary_shots OUT PROGRAM_DIR STYLE m|imp SCALE ec3|asd
// The language is EN unless TARNELLO_SHOTS_LANGUAGE names another code (RU, DE, ...). Beside the
// pictures: the copied table as text and the saved CSV file. Scale "max" takes the largest the screen
// allows.
#include "ShotWindow.h"
#include "frame/AppController.h"
#include "frame/DesignController.h"
#include "frame/StyleManager.h"
#include "pages/SummaryPage.h"
#include "summary/SummaryPresenter.h"
#include "verification/VerificationSession.h"
#include "widgets/NumberBox.h"
#include "windows/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include <cstdio>

using namespace tarnello;
using namespace tarnello::ui;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Fewer than six arguments exit with 2. A program that does not get past the disclaimer exits
    // with 1 below.
    if (argc < 7) return 2;
    const QString out = argv[1], source = argv[2], style = argv[3], scaleText = argv[5];
    // Any units argument other than "m" means imperial, and any method other than "ec3" means the
    // ASD inputs.
    const bool metric = QString(argv[4]) == "m";
    const bool ec3 = QString(argv[6]) == "ec3";
    const QString language = shots::ShotLanguage();
    QDir().mkpath(out);
    // "max" becomes slider position "10", and any other scale text is passed on unchanged as the
    // position.
    shots::ShotProgram program(source, {style, metric, scaleText == "max" ? "10" : scaleText, ec3, language});
    if (!program.started()) return 1;
    AppController& controller = program.controller();
    MainWindow* w = program.window();
    // Settles before touching widgets so the main window has finished building and laying out.
    shots::Settle();
    // Picks the first section type and then the fourth entry (row 3) of the section list.
    w->findChild<QComboBox*>("CB_SSPType")->setCurrentIndex(0);
    w->findChild<QListWidget*>("LB_SSP")->setCurrentRow(3);
    // A NumberBox that is absent under the chosen method is skipped silently, not treated as an
    // error.
    auto type = [&](const char* name, const QString& text) {
        if (auto* b = w->findChild<NumberBox*>(name)) b->setText(text);
    };
    // Each load has one metric and one imperial value. For example, metric EC3 gives MEd 300, VEd
    // 150, NEd 200 and buckling length 8.
    if (ec3) {
        type("NB_MEd", metric ? "300" : "70");
        type("NB_VEd", metric ? "150" : "10");
        type("NB_NEd", metric ? "200" : "14");
        type("NB_BucklingLength", metric ? "8" : "26");
    } else {
        type("NB_M_asd", metric ? "300" : "70");
        type("NB_N_asd", metric ? "200" : "14");
        type("NB_e_asd", metric ? "50" : "2");
        type("NB_SFMin", "1.2");
        type("NB_SFMax", "3");
    }
    // Tables are turned off and losses are given directly: 2 mm on the front face and 1 mm on the
    // back.
    CorrosionInputs corrosion;
    corrosion.state.UseTables = false;
    corrosion.state.ProjectKind = ProjectValueKind::Losses;
    corrosion.state.ProjectLoss[kFront].mm = 2.0;
    corrosion.state.ProjectLoss[kBack].mm = 1.0;
    // With the divisor shown, 2.0 mm gives about 78.74 mils and 1.0 mm about 39.37.
    corrosion.state.ProjectLoss[kFront].mils = 2.0 / 0.025399956; // imperial units read the mils
    corrosion.state.ProjectLoss[kBack].mils = 1.0 / 0.025399956;
    // The corrosion is set first and the section shown afterwards, so the verification view
    // reflects the given losses.
    controller.design().setCorrosion(corrosion);
    w->findChild<VerificationSession*>()->showCurrentSection();
    shots::Settle();
    const DesignEvaluation& r = controller.design().result();
    // Prints the section, total loss and initial and reduced W_el as a numeric check beside the
    // pictures.
    std::printf("section %d loss %.3f mm, W_el %.1f -> %.1f\n", r.section, r.lossTotal, r.record.WelIni,
                r.record.WelRed);
    // The tag carries all six choices, so runs with different arguments never overwrite each
    // other's files.
    const QString tag = QString("%1/summary-%2-%3-%4-%5-%6")
                            .arg(out, style, metric ? "m" : "imp", scaleText, ec3 ? "ec3" : "asd", language);
    w->tabs()->setCurrentWidget(w->summaryPage());
    shots::Settle();
    w->grab().save(tag + "-initial.png");
    const SummaryControls& c = w->summaryPage()->controls();
    // Switches the summary to the reduced view and selects cell (5, 3) so the picture shows a
    // selection.
    c.reduced->click();
    c.grid->setCurrentCell(5, 3);
    shots::Settle();
    w->grab().save(tag + "-reduced.png");
    // The copy action puts the table on the clipboard, and its text is read back and saved as
    // UTF-8.
    c.copyTable->trigger();
    QFile copied(tag + "-copy.txt");
    copied.open(QIODevice::WriteOnly);
    copied.write(QGuiApplication::clipboard()->text().toUtf8());
    copied.close();
    w->findChild<SummaryPresenter*>()->saveCsv(tag + ".csv");
    std::printf("%s\n", qPrintable(tag));
    return 0;
}

// Screenshots of the wall tab with a wall of six points, zones on both faces and one failing point (run
// under Xvfb):
//   tarnello_wall_shots OUT PROGRAM_DIR STYLE SCALE
// EN 1993-5, metric units; the language is EN unless TARNELLO_SHOTS_LANGUAGE names another code. Scale
// "max" takes the largest the screen allows.
#include "ShotWindow.h"
#include "frame/AppController.h"
#include "frame/DesignController.h"
#include "verification/VerificationSession.h"
#include "wall/WallPage.h"
#include "wall/WallPresenter.h"
#include "windows/MainWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <cstdio>

using namespace tarnello;
using namespace tarnello::ui;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Fewer than four arguments exit with 2. A program that does not start exits with 1.
    if (argc < 5) return 2;
    const QString out = argv[1], source = argv[2], style = argv[3], scaleText = argv[4];
    const QString language = shots::ShotLanguage();
    QDir().mkpath(out);
    // Units are always metric and the method always EC3 here, whatever the style and scale.
    shots::ShotProgram program(source, {style, true, scaleText == "max" ? "10" : scaleText, true, language});
    if (!program.started()) return 1;
    AppController& controller = program.controller();
    MainWindow* w = program.window();
    shots::Settle();
    w->findChild<QListWidget*>("LB_SSP")->setCurrentRow(3);
    // Starts from the current corrosion inputs and changes only the service life, so all other
    // corrosion choices stay as the program set them.
    CorrosionInputs corrosion = controller.design().inputs().corrosion;
    corrosion.state.ServiceLife = 50;
    controller.design().setCorrosion(corrosion);
    w->findChild<VerificationSession*>()->showCurrentSection();
    w->tabs()->setCurrentWidget(w->wallPage());
    const WallControls& c = w->wallPage()->controls();
    // Each front zone is an exposure and a number. The combo data key is the exposure's integer
    // value times 1000 plus that number, so {Water, 3} looks up int(Water)*1000+3.
    const std::pair<Exposure, int> front[] = {
        {Exposure::Water, 1}, {Exposure::Water, 3}, {Exposure::Soil, 1}};
    const char* tops[] = {"2", "0.5", "-4"};
    // Each click adds a zone row, and row z is then filled: exposure in column 1, top level in
    // column 0 (2, 0.5, -4).
    for (int z = 0; z < 3; ++z) {
        c.addZone[kFront]->click();
        auto* combo = qobject_cast<QComboBox*>(c.zones[kFront]->cellWidget(z, 1));
        combo->setCurrentIndex(combo->findData(int(front[z].first) * 1000 + front[z].second));
        c.zones[kFront]->item(z, 0)->setText(QLatin1String(tops[z]));
    }
    c.addZone[kBack]->click();
    c.zones[kBack]->item(0, 0)->setText(QStringLiteral("2"));
    // A header line and six tab-separated points from level 2 down to -7. Empty w fields are left
    // blank, and the large MEd at -5.5 is meant to fail.
    QGuiApplication::clipboard()->setText(QStringLiteral("level\tstage\tMEd\tVEd\tNEd\tw\n"
                                                         "2\texcavation\t0\t0\t0\t\n"
                                                         "0.5\texcavation\t-180\t95\t0\t3\n"
                                                         "-1.25\texcavation\t310.5\t-40\t0\t\n"
                                                         "-4\tfinal\t620\t120\t0\t6\n"
                                                         "-5.5\tfinal\t1900\t60\t0\t\n"
                                                         "-7\tfinal\t-90\t15\t0\t\n"));
    // Selects the top-left cell so the paste starts at the first point row.
    c.points->setCurrentCell(0, 0);
    c.paste->click();
    shots::Settle();
    auto* presenter = w->findChild<WallPresenter*>();
    // Prints the presenter's message and evaluation count to stdout as a check on what the paste
    // produced.
    std::printf("message '%s', evaluated %d\n", qPrintable(presenter->message()), presenter->evaluations());
    const QString tag = QString("%1/wall-%2-%3-%4").arg(out, style, scaleText, language);
    w->grab().save(tag + ".png");
    // A bad block: the message names the cell and nothing changes.
    c.points->setCurrentCell(2, 0);
    // A one-line block pasted at row 2, whose MEd is written with a comma as "1,5".
    QGuiApplication::clipboard()->setText(QStringLiteral("-1\tS\t1,5\t0\t0\n"));
    c.paste->click();
    shots::Settle();
    // The second picture shows the refused paste beside the unchanged wall.
    w->grab().save(tag + "-refused.png");
    std::printf("%s\n", qPrintable(tag));
    return 0;
}

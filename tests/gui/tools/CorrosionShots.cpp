// Screenshots of the corrosion inputs (run under Xvfb):
//   tarnello_corrosion_shots OUT PROGRAM_DIR STYLE m|imp SCALE
// A Tessivar grade with the front face in the intertidal zone and the back face in soil for 50 years: the
// data-input tab with the service life and with the divisor group, the rates tab in tables mode, the
// corrosion tables window, and the rates tab with project losses and descriptions. The language is EN
// unless TARNELLO_SHOTS_LANGUAGE names another code (RU, DE, ...).
#include "ShotWindow.h"
#include "corrosion/CorrosionPresenter.h"
#include "corrosion/CorrosionTablesWindow.h"
#include "frame/AccordionPresenter.h"
#include "frame/AppController.h"
#include "frame/StyleManager.h"
#include "pages/InputPage.h"
#include "widgets/Expander.h"
#include "widgets/NumberBox.h"
#include "windows/MainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <cstdio>

using namespace tarnello::ui;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 6) return 2;
    const QString out = argv[1], source = argv[2], style = argv[3], scale = argv[5];
    const bool metric = QString(argv[4]) == "m";
    const QString language = shots::ShotLanguage();
    QDir().mkpath(out);
    shots::ShotProgram program(source, {style, metric, scale, true, language});
    if (!program.started()) return 1;
    MainWindow* w = program.window();
    shots::Settle();
    const auto find = [w](const char* name) { return w->findChild<QWidget*>(QLatin1String(name)); };
    auto* grades = qobject_cast<QComboBox*>(find("CB_SteelGrades"));
    for (int i = 0; i < grades->count(); ++i)
        if (grades->itemText(i).contains("Tessivar Vela 355")) grades->setCurrentIndex(i);
    auto* list = qobject_cast<QListWidget*>(find("LB_SSP"));
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().contains("Z700-380-10.5")) list->setCurrentRow(i);
    qobject_cast<NumberBox*>(find("NB_MEd"))->setText(metric ? "300" : "70");
    qobject_cast<NumberBox*>(find("NB_VEd"))->setText(metric ? "100" : "7");
    qobject_cast<QAbstractButton*>(find("RB_Front_2"))->click();
    qobject_cast<QComboBox*>(find("CB_Front_Detail"))->setCurrentIndex(3);
    qobject_cast<QAbstractButton*>(find("RB_Back_1"))->click();
    auto* life = qobject_cast<QComboBox*>(find("CE_ServiceLife"));
    life->setCurrentIndex(life->findText(" 50"));
    qobject_cast<QComboBox*>(find("CE_ProtectionBack"))->setCurrentIndex(2);
    shots::Settle();

    const QString tag = QString("%1/%2-%3-%4-%5").arg(out, style, metric ? "m" : "imp", scale, language);
    w->tabs()->setCurrentIndex(w->tabIndex("TabSheetInput"));
    w->inputPage()->expander("E_ServiceLife")->header()->click();
    shots::Settle();
    w->grab().save(tag + "-input-life.png");
    w->inputPage()->expander("E_SteelGrades")->header()->click();
    shots::Settle();
    w->grab().save(tag + "-input-grades.png");

    w->tabs()->setCurrentIndex(w->tabIndex("TabSheetRates"));
    shots::Settle();
    w->grab().save(tag + "-rates-tables.png");
    if (auto* corrosion = w->findChild<CorrosionPresenter*>()) {
        CorrosionTablesWindow* tables = corrosion->showTables();
        shots::Settle();
        tables->grab().save(tag + "-tables-window.png");
        tables->close();
    }
    qobject_cast<QCheckBox*>(find("SW_EC3_5"))->setChecked(false);
    qobject_cast<QAbstractButton*>(find("RB_ProjectRates_1"))->click();
    qobject_cast<NumberBox*>(find("NB_Front"))->setText(metric ? "1.75" : "69");
    qobject_cast<NumberBox*>(find("NB_Back"))->setText(metric ? "0.6" : "24");
    qobject_cast<QLineEdit*>(find("Edit_Front_Descr"))->setText("Harbour quay, tidal water");
    qobject_cast<QLineEdit*>(find("Edit_Back_Descr"))->setText("Backfill of clean sand");
    shots::Settle();
    w->grab().save(tag + "-rates-project.png");
    w->tabs()->setCurrentIndex(w->tabIndex("TabSheetInput"));
    shots::Settle();
    w->grab().save(tag + "-input-project.png");
    std::printf("%s\n", qPrintable(tag));
    return 0;
}

// Screenshots of the corrosion inputs (run under Xvfb):
//   tarnello_corrosion_shots OUT PROGRAM_DIR STYLE m|imp SCALE
// A Tessivar grade with the front face in the intertidal zone and the back face in soil for 50 years: the
// data-input tab with the service life and with the divisor group, the rates tab in tables mode, the
// corrosion tables window, and the rates tab with project losses and descriptions. The language is EN
// unless TARNELLO_SHOTS_LANGUAGE names another code (RU, DE, ...).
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

static void settle() {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 700)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}
static void copyFolder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    for (const QFileInfo& e : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (e.isDir())
            copyFolder(e.filePath(), to + "/" + e.fileName());
        else if (e.suffix() != "INI")
            QFile::copy(e.filePath(), to + "/" + e.fileName());
    }
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 6) return 2;
    const QString out = argv[1], source = argv[2], style = argv[3], scale = argv[5];
    const bool metric = QString(argv[4]) == "m";
    const QString language = qEnvironmentVariableIsSet("TARNELLO_SHOTS_LANGUAGE")
                                 ? qEnvironmentVariable("TARNELLO_SHOTS_LANGUAGE")
                                 : QStringLiteral("EN");
    QDir().mkpath(out);
    QTemporaryDir folder;
    copyFolder(source, folder.path());
    QFile settings(folder.path() + "/" +
                   QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + ".INI");
    settings.open(QIODevice::WriteOnly);
    settings.write(
        QStringLiteral("[Idioma]\r\nIdioma=%4\r\n[AideScreenSize]\r\nAideScreenSize=%1\r\n"
                       "[AideDesignEC3_5]\r\nAideDesignEC3_5=1\r\n[gamma_M0Sel]\r\ngamma_M0Sel=1.00\r\n"
                       "[gamma_M1Sel]\r\ngamma_M1Sel=1.10\r\n[Style]\r\nStyle=%2\r\n[Units]\r\nMetric=%3\r\n"
                       "[Units_fy_Metric]\r\nMPa=1\r\n")
            .arg(scale, style, metric ? "1" : "0", language)
            .toUtf8());
    settings.close();
    AppController controller(folder.path() + "/");
    controller.loadStartStyle(folder.path());
    if (style == "Default") controller.styles().applyPlatformStyle();
    controller.startDisclaimer();
    if (!controller.acceptDisclaimer()) return 1;
    MainWindow* w = controller.mainWindow();
    settle();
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
    settle();

    const QString tag = QString("%1/%2-%3-%4-%5").arg(out, style, metric ? "m" : "imp", scale, language);
    w->tabs()->setCurrentIndex(w->tabIndex("TabSheetInput"));
    w->inputPage()->expander("E_ServiceLife")->header()->click();
    settle();
    w->grab().save(tag + "-input-life.png");
    w->inputPage()->expander("E_SteelGrades")->header()->click();
    settle();
    w->grab().save(tag + "-input-grades.png");

    w->tabs()->setCurrentIndex(w->tabIndex("TabSheetRates"));
    settle();
    w->grab().save(tag + "-rates-tables.png");
    if (auto* corrosion = w->findChild<CorrosionPresenter*>()) {
        CorrosionTablesWindow* tables = corrosion->showTables();
        settle();
        tables->grab().save(tag + "-tables-window.png");
        tables->close();
    }
    qobject_cast<QCheckBox*>(find("SW_EC3_5"))->setChecked(false);
    qobject_cast<QAbstractButton*>(find("RB_ProjectRates_1"))->click();
    qobject_cast<NumberBox*>(find("NB_Front"))->setText(metric ? "1.75" : "69");
    qobject_cast<NumberBox*>(find("NB_Back"))->setText(metric ? "0.6" : "24");
    qobject_cast<QLineEdit*>(find("Edit_Front_Descr"))->setText("Harbour quay, tidal water");
    qobject_cast<QLineEdit*>(find("Edit_Back_Descr"))->setText("Backfill of clean sand");
    settle();
    w->grab().save(tag + "-rates-project.png");
    w->tabs()->setCurrentIndex(w->tabIndex("TabSheetInput"));
    settle();
    w->grab().save(tag + "-input-project.png");
    std::printf("%s\n", qPrintable(tag));
    return 0;
}

// The printed report and its PDF, read back with pdftotext: the blocks of a full EN 1993-5 design with
// their values as the results tab shows them, the formulas with and without "Print formulas", the page
// frame and page breaks ("page n of N"), a Class 4 section reported whole, ASD, the menu items on every
// tab, the error box of a report that cannot be completed, the report of the shipped catalogue in
// Russian and in imperial units without a window, and the picture of the current tab on the clipboard.

#include "SectionFixture.h"
#include "widgets/Mnemonics.h"

#include "base/ProgramVersion.h"
#include "base/TextIds.h"
#include "design/Evaluation.h"
#include "frame/NumberText.h"
#include "pages/FramePages.h"
#include "pages/InputPage.h"
#include "report/ClipboardPicture.h"
#include "report/ReportOutput.h"
#include "report/ReportPresenter.h"
#include "sections/SectionDatabaseReader.h"
#include "support/LanguageTextsFixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include <deque>
#include <memory>
#include <stdexcept>

namespace tarnello::ui::test {
namespace {

// The text of a PDF as pdftotext reads it, pages separated by form feeds.
QString PdfText(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed on " << path.toStdString() << " (is poppler-utils installed?)";
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// `phrase` in `text`, not as the start of a longer number ("EN text 6" is not in "EN text 66").
bool Has(const QString& text, const QString& phrase) {
    return text.contains(QRegularExpression(QRegularExpression::escape(phrase) + QStringLiteral("(?!\\d)")));
}

int PageCount(const QString& text) {
    return int(text.count(QLatin1Char('\f')));
}

// Answers the report's dialogs from a script and records what was asked.
struct ReportScript {
    QString savePath;             // answer of the save dialog (empty: cancelled)
    QString printerFile;          // the printer dialog prints to this PDF (empty: cancelled)
    bool keep = false;            // answer of the error box: Yes (keep) or Abort
    QStringList errors, messages; // the error boxes and information boxes shown
    QString proposed;             // what the save dialog proposed
};

class ScriptedReportDialogs : public ReportDialogs {
public:
    explicit ScriptedReportDialogs(std::shared_ptr<ReportScript> script) : m(std::move(script)) {}
    bool choosePrinter(QWidget*, QPrinter& printer) override {
        if (m->printerFile.isEmpty()) return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m->printerFile);
        return true;
    }
    QString savePdfPath(QWidget*, const QString&, const QString& proposed) override {
        m->proposed = proposed;
        return m->savePath;
    }
    bool keepAfterFailure(QWidget*, const QString&, const QString& message) override {
        m->errors << message;
        return m->keep;
    }
    void inform(QWidget*, const QString&, const QString& message) override { m->messages << message; }

private:
    std::shared_ptr<ReportScript> m;
};

// A print sketch for each fixture section (metric and imperial), so that the report finds its picture.
void WriteSketches(const ProgramFolder& folder) {
    QDir().mkpath(folder.file(QStringLiteral("data/300")));
    QImage sketch(300, 240, QImage::Format_RGB32);
    sketch.fill(Qt::white);
    QPainter painter(&sketch);
    painter.drawLine(20, 200, 280, 40);
    painter.end();
    for (const char* name : {"Z 10", "Z 20", "U 10"})
        for (const char* suffix : {".png", "-imp.png"})
            sketch.save(
                folder.file(QStringLiteral("data/300/%1%2").arg(QLatin1String(name), QLatin1String(suffix))));
}

struct ReportWindow : SectionWindow {
    std::shared_ptr<ReportScript> script = std::make_shared<ReportScript>();
    ReportPresenter* report = nullptr;
    QTemporaryDir out;

    explicit ReportWindow(const std::function<void(SectionDatabase&)>& change = {}, bool ec3 = true)
        : SectionWindow(change, ec3) {
        WriteSketches(folder);
        report = window->findChild<ReportPresenter*>(QStringLiteral("ReportPresenter"));
        EXPECT_NE(report, nullptr);
        report->setDialogs(std::make_unique<ScriptedReportDialogs>(script));
    }
    void showResults() const {
        window->tabs()->setCurrentWidget(window->tabs()->widget(window->tabIndex("TabSheetResults")));
    }
    // Exports through the menu item; the text of the PDF, or empty when nothing was written.
    QString exportText(const QString& name) {
        script->savePath = out.filePath(name);
        QAction* item = window->action("MenuBarExportPdf");
        EXPECT_TRUE(item->isEnabled());
        item->trigger();
        return QFile::exists(script->savePath) ? PdfText(script->savePath) : QString();
    }
    QString t(int number) const { return text(number); }
};

SectionWindow& OnSection(SectionWindow& w, const char* name, int grade = 0) {
    w.family(0);
    w.grade(grade);
    EXPECT_TRUE(w.pick(QString::fromLatin1(name))) << name;
    return w;
}

QString ValueOf(const SectionWindow& w, const char* label) {
    return w.label(label).mid(2).trimmed();
}

} // namespace

// Z 10 in S355 with a 6 mm web: c / t_w / eps = 450 / 6 / 0.814 = 92 > 72, so the web buckles in shear,
// while (b / t_min) eps = 318 / 6 x 0.814 = 43 stays in the rho_p table. Bending, water pressure above 5 m,
// shear with shear buckling,
// axial force with flexural buckling and the interactions are all printed, each with the value the results
// tab shows, its comparison and its formula.
TEST(Report, AFullDesignPrintsEveryBlockWithTheValuesOfTheResultsTab) {
    ReportWindow w([](SectionDatabase& db) { db.WebThickness[0] = 6; });
    OnSection(w, "Z 10", 1);
    w.box("NB_MEd")->setText(QStringLiteral("150"));
    w.box("NB_VEd")->setText(QStringLiteral("500")); // above 0.5 V_pl,Rd: shear reduces the interaction
    w.box("NB_NEd")->setText(QStringLiteral("800"));
    w.box("NB_BucklingLength")->setText(QStringLiteral("20"));
    w.box("NB_WaterPressure")->setText(QStringLiteral("6"));
    w.showResults();
    ASSERT_NE(w.label("Lbl_MNRdRed"), QStringLiteral("= ..."))
        << "bending, shear and axial force must be checked";
    ASSERT_NE(w.label("Lbl_VbRd"), QStringLiteral("= ...")) << "the web must buckle in shear";
    ASSERT_NE(w.label("Lbl_lambda"), QStringLiteral("= ...")) << "flexural buckling must be checked";
    ASSERT_NE(w.label("Lbl_McRdRedWater"), QStringLiteral("= ..."));

    const QString text = w.exportText(QStringLiteral("full.pdf"));
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(text.contains(QStringLiteral("TARNELLO EC3-5")));
    EXPECT_TRUE(text.contains(QStringLiteral("Z 10")));
    EXPECT_TRUE(text.contains(QStringLiteral("S355")));
    // Headings of the blocks, in print order.
    int at = 0;
    for (int heading : {kTextReportClassification, kTextBending, kTextWaterPressureOnZPiles,
                        kTextBendingAndShear, kTextShearBucklingOfWeb, kTextAxialForceAndBuckling,
                        kTextBendingAndAxialForce, kTextBendingShearAndAxialForce}) {
        const int found = text.indexOf(
            QRegularExpression(QRegularExpression::escape(w.t(heading)) + QStringLiteral("(?!\\d)")), at);
        EXPECT_GE(found, at) << "heading " << heading << " missing or out of order";
        if (found >= 0) at = found;
    }
    // Each result value as the results tab shows it, followed by its unit and comparison.
    const Ec3Results& r = w.session->result().ec3;
    const Ec3Actions& a = w.session->inputs().ec3Actions;
    auto sign = [](double resistance, double action) {
        return RoundHalfEven(resistance) >= RoundHalfEven(action) ? QStringLiteral("\u2265")
                                                                  : QStringLiteral("<");
    };
    const struct {
        const char* label;
        QString comparison;
    } results[] = {
        {"Lbl_McRd", sign(r.McRd, a.MEd) + QStringLiteral(" M")},
        {"Lbl_McRdRedWater", sign(r.McRdWater, a.MEd) + QStringLiteral(" M")},
        {"Lbl_VplRd", sign(r.VplRd, a.VEd) + QStringLiteral(" V")},
        {"Lbl_VbRd", sign(r.VbRd, a.VEd) + QStringLiteral(" V")},
        {"Lbl_NplRd", sign(r.NplRd, a.NEd) + QStringLiteral(" N")},
    };
    const QString flat = text.simplified();
    for (const auto& result : results) {
        const QString line = ValueOf(w, result.label) + QStringLiteral(" kNm/m ") + result.comparison;
        const QString lineKN = ValueOf(w, result.label) + QStringLiteral(" kN/m ") + result.comparison;
        EXPECT_TRUE(flat.contains(line) || flat.contains(lineKN))
            << result.label << ": " << line.toStdString();
    }
    for (const char* value : {"Lbl_lambda_w", "Lbl_Ncr", "Lbl_lambda", "Lbl_khi", "LbL_Psi", "Lbl_rho_p"})
        EXPECT_TRUE(text.contains(ValueOf(w, value))) << value;
    // The interaction line carries the ratio of the results tab; the footer the page number.
    EXPECT_TRUE(text.contains(ValueOf(w, "Lbl_Buckling")));
    // This design does not fit one page: each page has its own frame, "page n of N".
    const int pages = PageCount(text);
    EXPECT_GE(pages, 2);
    for (int page = 1; page <= pages; ++page)
        EXPECT_TRUE(text.contains(w.t(kTextPage) + QStringLiteral(" - %1 / %2 -").arg(page).arg(pages)));
    EXPECT_EQ(text.count(w.t(kTextReportHeader).trimmed()), PageCount(text));
    // The version heads every page and is named once more with the program in the design inputs.
    EXPECT_EQ(text.count(QStringLiteral("Beta-version " TARNELLO_VERSION)), PageCount(text) + 1);
    EXPECT_TRUE(text.contains(QStringLiteral("Program: Tarnello, Beta-version " TARNELLO_VERSION)));
    // Formulas: M_c,Rd written out with the quantities the run used, here the yield strength reduced for
    // the water pressure, and its value as the bending line prints it.
    const QString formula = QStringLiteral("[M_c,Rd = beta_B * W_pl * f_y,red / gamma_M0 / 1000 = ");
    EXPECT_TRUE(flat.contains(formula)) << flat.toStdString();
    EXPECT_TRUE(flat.contains(QStringLiteral(" = %1 kNm/m]").arg(ValueOf(w, "Lbl_McRd"))));

    // Without "Print formulas" no bracketed formula is printed, and the values stay.
    w.window->action("MenuBarPrintHints")->trigger();
    EXPECT_EQ(WithoutMnemonic(w.window->action("MenuBarPrintHints")->text()), w.t(kTextPrintFormulasOff));
    const QString plain = w.exportText(QStringLiteral("plain.pdf"));
    EXPECT_FALSE(plain.contains(QLatin1Char('[')));
    EXPECT_FALSE(plain.simplified().contains(formula.left(20)));
    EXPECT_TRUE(plain.contains(ValueOf(w, "Lbl_McRd")));
    w.window->action("MenuBarPrintHints")->trigger();
    EXPECT_EQ(WithoutMnemonic(w.window->action("MenuBarPrintHints")->text()), w.t(kTextPrintFormulasOn));
}

TEST(Report, AShortDesignEndsWithTheUtilisationRatioAndTheGoverningCheck) {
    ReportWindow w;
    OnSection(w, "U 10");
    w.box("NB_MEd")->setText(QStringLiteral("100"));
    w.showResults();
    const QString text = w.exportText(QStringLiteral("u.pdf"));
    // Two pages at most with the design inputs; the verdict closes the last.
    EXPECT_LE(PageCount(text), 2);
    EXPECT_TRUE(text.contains(QStringLiteral("U 10")));
    const double ratio = w.session->result().ec3.UtilisationRatio;
    EXPECT_TRUE(text.simplified().contains(w.t(kTextReportUtilisationRatio) +
                                           QStringLiteral(" = %1 \u2264 1.0").arg(FormatFixed(ratio, 3))));
    EXPECT_TRUE(text.simplified().contains(QStringLiteral("Governing check: Bending (EN 1993-5, 5.2.2)")));
    EXPECT_TRUE(Has(text, w.t(kTextSectionVerified)));
    EXPECT_FALSE(Has(text, w.t(kTextWaterPressureOnZPiles))); // no water block on U sections
    EXPECT_FALSE(Has(text, w.t(kTextBendingAndShear)));
    // The save dialog proposed the section and grade as the name.
    EXPECT_TRUE(w.script->proposed.endsWith(QStringLiteral("/U 10_S235.pdf")))
        << w.script->proposed.toStdString();
}

// A Class 4 section is reported whole: every check with its action, and the verdict (a report that ended
// after the bending block left the failing checks and the verdict off the paper).
TEST(Report, AClass4SectionListsEveryCheckAndTheVerdict) {
    ReportWindow w([](SectionDatabase& db) { db.FlangeThickness[1] = 4; });
    OnSection(w, "Z 20");
    w.box("NB_MEd")->setText(QStringLiteral("100"));
    w.box("NB_VEd")->setText(QStringLiteral("100"));
    w.showResults();
    const QString text = w.exportText(QStringLiteral("class4.pdf"));
    ASSERT_EQ(w.label("Lbl_ClassIni"), QStringLiteral("4"));
    ASSERT_TRUE(Has(text, w.t(kTextBending)));
    EXPECT_TRUE(text.contains(ValueOf(w, "Lbl_McRd")));
    EXPECT_TRUE(Has(text, w.t(kTextBendingAndShear)));
    EXPECT_TRUE(Has(text, w.t(kTextShearBucklingOfWeb)));
    EXPECT_TRUE(text.contains(ValueOf(w, "Lbl_VplRd")));
    EXPECT_TRUE(Has(text, w.t(kTextReportUtilisationRatio)));
    // M_c,Rd is computed with the yield strength at which the section is Class 3, and says so.
    EXPECT_TRUE(text.simplified().contains(QStringLiteral("f_y(Class 3)")));

    // Without that reduction nothing can be computed beyond bending: each check says why.
    w.find<QAbstractButton>("ChB_Class4_Red_fy")->setChecked(false);
    const QString blocked = w.exportText(QStringLiteral("class4-blocked.pdf")).simplified();
    EXPECT_TRUE(blocked.contains(w.t(kTextBendingAndShear)));
    EXPECT_TRUE(blocked.contains(QStringLiteral("Shear: ") + w.t(kTextClass4NoResistance).simplified()));
    EXPECT_TRUE(blocked.contains(w.t(kTextSectionNotVerified)));
}

TEST(Report, AnAsdReportPrintsTheSafetyFactors) {
    ReportWindow w({}, false);
    OnSection(w, "Z 10");
    w.box("NB_M_asd")->setText(QStringLiteral("200"));
    const QString text = w.exportText(QStringLiteral("asd.pdf"));
    EXPECT_TRUE(text.contains(QStringLiteral("TARNELLO")));
    EXPECT_FALSE(text.contains(QStringLiteral("EC3-5")));
    EXPECT_TRUE(text.contains(w.label("Lbl_Result_SF_Ini").mid(2))); // "1.18 ≥ 1.00"
    EXPECT_TRUE(Has(text, w.t(kTextSectionVerified)));
    EXPECT_TRUE(Has(text, w.t(kTextAsdBendingMoment)));
    EXPECT_FALSE(Has(text, w.t(kTextBending)));
    EXPECT_FALSE(Has(text, w.t(kTextReportUtilisationRatio)));
}

// The report is made from every tab; Export follows Print; Print goes through the printer dialog.
TEST(ReportMenu, ExportFollowsPrintAndPrintsThroughThePrinterDialog) {
    ReportWindow w;
    QAction* print = w.window->action("MenuBarPrint");
    QAction* exportPdf = w.window->action("MenuBarExportPdf");
    ASSERT_NE(exportPdf, nullptr);
    EXPECT_EQ(WithoutMnemonic(exportPdf->text()), w.t(kTextExportReportPdf));
    EXPECT_EQ(exportPdf->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+P")));
    OnSection(w, "Z 10");
    w.box("NB_MEd")->setText(QStringLiteral("100"));
    // The report is of the design, not of a tab: it is made from every tab, and is the same report.
    QString first;
    for (int tab = 0; tab < w.window->tabs()->count(); ++tab) {
        if (!w.window->tabs()->isTabVisible(tab)) continue;
        w.window->tabs()->setCurrentIndex(tab);
        SCOPED_TRACE(w.window->tabs()->widget(tab)->objectName().toStdString());
        EXPECT_TRUE(print->isEnabled());
        EXPECT_TRUE(exportPdf->isEnabled());
        EXPECT_TRUE(w.window->action("MenuBarCopy")->isEnabled());
        QString text = w.exportText(QStringLiteral("tab%1.pdf").arg(tab));
        text.remove(QRegularExpression(QStringLiteral("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d")));
        EXPECT_TRUE(text.contains(QStringLiteral("TARNELLO EC3-5")));
        if (first.isEmpty()) first = text;
        EXPECT_EQ(text, first);
    }
    w.showResults();

    // Cancelling the printer dialog prints nothing; confirming it prints the report.
    const QString printed = w.out.filePath(QStringLiteral("printer.pdf"));
    print->trigger();
    EXPECT_FALSE(QFile::exists(printed));
    w.script->printerFile = printed;
    print->trigger();
    EXPECT_TRUE(PdfText(printed).contains(QStringLiteral("TARNELLO EC3-5")));
    // A cancelled save dialog writes nothing.
    w.script->savePath.clear();
    EXPECT_FALSE(w.report->exportPdf());
    EXPECT_TRUE(w.script->errors.isEmpty());
}

// A missing sketch stops the report with the error box: Abort leaves no file, Yes keeps the page drawn.
TEST(ReportMenu, AMissingSketchAsksWhetherToKeepThePagesDrawn) {
    ReportWindow w;
    OnSection(w, "Z 10");
    w.box("NB_MEd")->setText(QStringLiteral("100"));
    w.showResults();
    QFile::remove(w.folder.file(QStringLiteral("data/300/Z 10.png")));
    EXPECT_EQ(w.exportText(QStringLiteral("abort.pdf")), QString());
    ASSERT_EQ(w.script->errors.size(), 1);
    EXPECT_TRUE(w.script->errors[0].startsWith(w.t(kTextReportNotCompleted) + QLatin1Char('\n') +
                                               w.t(kTextReportErrorChoice)));
    EXPECT_TRUE(w.script->errors[0].contains(QStringLiteral("Z 10.png")));
    w.script->keep = true;
    const QString kept = w.exportText(QStringLiteral("kept.pdf"));
    EXPECT_TRUE(kept.contains(QStringLiteral("TARNELLO EC3-5")));
    EXPECT_FALSE(Has(kept, w.t(kTextBending)));
}

// Without a window: the shipped catalogue and language files, a Z section in Russian (metric) and in
// imperial units, written by the entry point that project files use.
TEST(ReportPdf, TheShippedCatalogueInRussianAndInImperialUnits) {
    const QString program = QStringLiteral(TARNELLO_PROGRAM_DIR "/");
    struct Case {
        const char* language;
        UnitChoice units;
        const char* momentUnit;
    };
    for (const Case& c :
         {Case{"RU", UnitChoice::Metric, "kNm/m"}, Case{"EN", UnitChoice::Imperial, "kips*ft/ft"}}) {
        SCOPED_TRACE(c.language);
        const LanguageTexts texts = LanguageTexts::LoadFile(
            (program + QStringLiteral("idioma/TarnelloLang%1.txt").arg(QLatin1String(c.language)))
                .toStdString());
        DatabaseLoadResult read =
            LoadSectionDatabase((program + QStringLiteral("SSP Tarnello.daa")).toStdString(), texts);
        ASSERT_TRUE(read.ok()) << read.message;
        const SectionDatabase& db = read.database;
        int section = 0;
        while (section < db.SectionCount && db.IsUType[std::size_t(section)])
            ++section;
        ASSERT_LT(section, db.SectionCount);
        const bool metric = c.units != UnitChoice::Imperial;
        ReportSource source;
        source.database = &db;
        source.texts = &texts;
        source.units = c.units;
        source.inputs.ec3Actions = {250, 120, 300};
        source.inputs.ec3.GammaM0Used = 1.0;
        source.inputs.ec3.GammaM1Used = 1.1;
        source.inputs.ec3.BucklingLength = 12;
        source.inputs.corrosion.state.ServiceLife = 0;
        source.printSketchFolder = program + QStringLiteral("data/300/");
        const DesignContext context{db, texts, metric, source.format};
        ComputeGradeLosses(context, source.inputs.corrosion, 0);
        Evaluate(context, source.inputs, section, 0, source.evaluation, true);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.pdf"));
        QString error;
        ASSERT_TRUE(WriteReportPdf(source, path, &error)) << error.toStdString();
        const QString text = PdfText(path);
        EXPECT_TRUE(text.contains(QString::fromStdString(texts.Text(kTextReportClassification))));
        EXPECT_TRUE(text.contains(QString::fromStdString(texts.Text(kTextPage)) + QStringLiteral(" - 1 / ")));
        EXPECT_TRUE(text.contains(QString::fromStdString(texts.Text(kTextBending))));
        EXPECT_TRUE(text.contains(QLatin1String(c.momentUnit)));
        EXPECT_TRUE(text.contains(QString::fromStdString(db.SectionNames[std::size_t(section)]).trimmed()));
        // The bending resistance as the results tab writes it in this unit system.
        const double shown =
            metric ? source.evaluation.ec3.McRd : source.evaluation.ec3.McRd / kKNmPerKipFtPerFt;
        EXPECT_TRUE(text.contains(QString::fromStdString(FormatFixed(shown, metric ? 0 : 1, source.format))));

        // A source without its sketch fails with the path and leaves the report written before as it was.
        QFile before(path);
        ASSERT_TRUE(before.open(QIODevice::ReadOnly));
        const QByteArray written = before.readAll();
        before.close();
        source.printSketchFolder = dir.filePath(QStringLiteral("none/"));
        EXPECT_FALSE(WriteReportPdf(source, path, &error));
        EXPECT_TRUE(error.contains(QStringLiteral("none/")));
        ASSERT_TRUE(before.open(QIODevice::ReadOnly));
        EXPECT_EQ(before.readAll(), written);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
}

// The comparison of a printed result uses the rounded values (100.4 and 100.5 both round to 100: "≥"), and a
// report without a listed section is one empty page with its frame.
TEST(ReportPdf, TheComparisonRoundsAndAnEmptyListPrintsAnEmptyPage) {
    const SectionDatabase db = tarnello::test::MakeFixtureDatabase();
    const LanguageTexts texts = tarnello::test::NumberedTexts(400);
    ReportSource source;
    source.database = &db;
    source.texts = &texts;
    source.inputs.ec3Actions.MEd = 100.5;
    const DesignContext context{db, texts, true, source.format};
    ComputeGradeLosses(context, source.inputs.corrosion, 0);
    Evaluate(context, source.inputs, 0, 0, source.evaluation, true);
    auto bendingComparison = [&](double mcRd) {
        source.evaluation.ec3.McRd = mcRd;
        for (const ReportBlock& block : BuildReportModel(source).blocks)
            for (const ReportLine& line : block.lines)
                if (line.symbol == QLatin1String("M") && line.subscript == QLatin1String("c,Rd"))
                    return line.comparison;
        return QStringLiteral("none");
    };
    EXPECT_EQ(bendingComparison(100.4), QStringLiteral(" \u2265 M"));
    EXPECT_EQ(bendingComparison(99.4), QStringLiteral(" < M"));

    source.sectionListed = false;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("empty.pdf"));
    QString error;
    ASSERT_TRUE(WriteReportPdf(source, path, &error)) << error.toStdString();
    const QString text = PdfText(path);
    EXPECT_EQ(PageCount(text), 1);
    EXPECT_TRUE(text.contains(QString::fromStdString(texts.Text(kTextPage)) + QStringLiteral(" - 1 / 1 -")));
    EXPECT_FALSE(text.contains(QStringLiteral("TARNELLO")));
}

// The clipboard picture of the data-input tab: tidied for the picture, put back afterwards, also when
// taking the picture fails; a missing sketch is said and the copy goes on.
TEST(Clipboard, TheDataInputPageIsTidiedForThePictureAndPutBack) {
    ReportWindow w;
    OnSection(w, "Z 10");
    w.window->resize(1000, 760);
    w.window->show();
    auto* grades = w.find<QGroupBox>("GB_SteelGrades");
    const QString caption = grades->title();
    const char* restored[] = {"CB_SSPType", "GB_SSP", "ChB_SteelGradesAll", "Lbl_SteelGrades"};
    auto allShown = [&] {
        for (const char* name : restored)
            if (w.find<QWidget>(name)->isHidden()) return false;
        return true;
    };
    ASSERT_TRUE(allShown());

    QApplication::clipboard()->clear();
    w.window->action("MenuBarCopy")->trigger();
    const QImage picture = QApplication::clipboard()->image();
    ASSERT_FALSE(picture.isNull());
    QTabWidget* tabs = w.window->tabs();
    const qreal ratio = tabs->devicePixelRatioF();
    // The whole tab: at least the tab as shown, without the tab headers and the border.
    EXPECT_GE(picture.width(), qRound(tabs->width() * ratio) - qRound(4 * ratio));
    EXPECT_GE(picture.height(), qRound(tabs->height() * ratio) -
                                    qRound((tabs->tabBar()->height() + 2) * ratio) - qRound(2 * ratio));
    EXPECT_EQ(w.window->size(), QSize(1000, 760));
    EXPECT_TRUE(allShown());
    EXPECT_EQ(grades->title(), caption);
    // The fixture has no screen sketches: the message names the file, the picture was still taken.
    ASSERT_EQ(w.script->messages.size(), 1);
    EXPECT_TRUE(w.script->messages[0].startsWith(w.t(kTextFileMissingOrChanged) + QStringLiteral(" \n") +
                                                 w.t(kTextRestoreOrReinstallFile)));

    // While the picture is taken the page is tidied; a failure then still puts everything back.
    bool tidied = false;
    EXPECT_THROW(TakeTabPicture(
                     *w.app, *w.window, [](const QString&) {},
                     [&] {
                         tidied = w.find<QWidget>("GB_SSP")->isHidden() &&
                                  w.find<QWidget>("CB_SSPType")->isHidden() &&
                                  grades->title().startsWith(w.t(kTextSteelGrade) + QStringLiteral(" | "));
                         throw std::runtime_error("clipboard failure");
                     }),
                 std::runtime_error);
    EXPECT_TRUE(tidied);
    EXPECT_TRUE(allShown());
    EXPECT_EQ(grades->title(), caption);
}

// The picture is of the whole tab, also where the window shows only part of it; the window keeps its size.
TEST(Clipboard, ACopyFromTheResultsTabChangesNothing) {
    ReportWindow w;
    OnSection(w, "Z 10");
    w.box("NB_MEd")->setText(QStringLiteral("100"));
    w.window->resize(700, 420);
    w.window->show();
    w.showResults();
    const QString summary = w.label("Lbl_Summary_0");
    const int shownHeight = w.window->tabs()->height();
    const QSize size = w.window->size();
    w.window->action("MenuBarCopy")->trigger();
    const QImage picture = QApplication::clipboard()->image();
    EXPECT_FALSE(picture.isNull());
    EXPECT_GT(picture.height() / picture.devicePixelRatio(), shownHeight);
    EXPECT_EQ(w.window->size(), size);
    EXPECT_TRUE(w.script->messages.isEmpty());
    EXPECT_EQ(w.label("Lbl_Summary_0"), summary);
    EXPECT_EQ(w.window->tabs()->currentWidget(), w.window->resultsPage());
}

} // namespace tarnello::ui::test

// Project files in the window: a file the command-line tool saved opens in the window with the results the
// tool printed for it, the window saves what it shows, a bad file changes nothing, and unsaved changes are
// asked about before the window closes.

#include "GuiHelpers.h"

#include "base/TextIds.h"
#include "design/ResultView.h"
#include "frame/DesignController.h"
#include "frame/ProjectPresenter.h"
#include "report/ReportPresenter.h"
#include "widgets/NumberBox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

#include <cmath>

namespace tarnello::ui::test {
namespace {

// Result of one run of the command-line tool. The status stays -1 unless a run sets it. Standard
// output is kept as raw bytes so two runs can be compared byte for byte and parsed as JSON.
// Standard error is decoded as UTF-8 only for failure messages.
struct Cli {
    int status = -1;
    QByteArray out;
    QString err;
};

// Runs tarnello-cli from the program folder with "--db <database> --lang EN" in front of the
// caller's arguments, so every run reads the given database and the English texts. Outputs
// compared byte for byte must both come through here so they share that prefix. A run that
// outlasts 30 s records a failure but still returns whatever status and output the process has.
Cli RunCli(const QString& database, const QStringList& arguments) {
    QProcess cli;
    cli.start(QStringLiteral(TARNELLO_PROGRAM_DIR "/tarnello-cli"),
              QStringList{QStringLiteral("--db"), database, QStringLiteral("--lang"), QStringLiteral("EN")} +
                  arguments);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
    // returning void.
    EXPECT_TRUE(cli.waitForFinished(30000));
    return {cli.exitCode(), cli.readAllStandardOutput(), QString::fromUtf8(cli.readAllStandardError())};
}

// The window on the shipped database and English texts, the files the CLI reads.
struct ProjectWindow {
    // The program folder the window starts from; its file() paths are where the language file, the
    // settings and the database are placed and read.
    ProgramFolder folder{QStringList{QStringLiteral("EN")}};
    AppController* app = nullptr;
    MainWindow* window = nullptr;

    // The order matters: the language file and the settings must be in the folder before the
    // controller is taken from it. The start file is set before the disclaimer, and the main
    // window is read only after the disclaimer has been accepted. `ec3` picks the design method
    // the settings start with.
    explicit ProjectWindow(bool ec3, const QString& startFile = QString()) {
        // QFile::copy does not overwrite an existing file, so any language file already in the
        // folder is removed first; otherwise the shipped copy would not replace it.
        QFile::remove(folder.file(QStringLiteral("idioma/TarnelloLangEN.txt")));
        QFile::copy(QStringLiteral(TARNELLO_PROGRAM_DIR "/idioma/TarnelloLangEN.txt"),
                    folder.file(QStringLiteral("idioma/TarnelloLangEN.txt")));
        // The first flag selects EN 1993-5 (true) or ASD (false) as the starting method, and must
        // match the method of the file a test opens.
        folder.writeSettings(StartSettings(ec3, true));
        app = &folder.controller();
        // An empty path, the default, means the window starts without a project file.
        app->setStartProject(startFile);
        app->startDisclaimer();
        EXPECT_TRUE(app->acceptDisclaimer());
        window = app->mainWindow();
    }
    // The database inside the window's own program folder, so the CLI and the window read the same
    // data.
    QString database() const { return folder.file(QStringLiteral("SSP Tarnello.daa")); }
    // Dereferenced without a check; the window must have been created by the constructor.
    ProjectPresenter& project() const { return *app->project(); }
    // Fails the test through Find if no QLabel has that object name.
    QString label(const char* name) const { return Find<QLabel>(window, name)->text(); }
    // The whole current project rendered as text against the loaded database; comparing two
    // snapshots shows whether anything in the design changed.
    std::string shownText() const { return ProjectText(project().current(), app->state().app.Database); }
};

// Makes layout-only differences vanish: newlines become spaces, then QString::simplified trims the
// ends and collapses each run of whitespace to one space, so "a\n  b " becomes "a b".
QString Simplified(QString text) {
    return text.replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified();
}

// Returns the "text" of the first entry in the JSON "checks" array whose "id" matches. A missing
// array means the loop never runs. A missing id records a failure and returns an empty string, so
// the caller's comparison fails too and shows both sides.
QString CheckText(const QJsonObject& cli, const char* id) {
    for (const QJsonValue& check : cli.value(QStringLiteral("checks")).toArray())
        if (check.toObject().value(QStringLiteral("id")).toString() == QLatin1String(id))
            return check.toObject().value(QStringLiteral("text")).toString();
    ADD_FAILURE() << "no check " << id;
    return {};
}

// Arguments of an EN 1993-5 verify run with water pressure, a buckling length, a partial factor, a
// service life and front/back corrosion exposures. It is shared by two tests, and a window opening
// its file must start with ec3 = true.
const QStringList kEc3Design = {QStringLiteral("verify"),
                                QStringLiteral("--section"),
                                QStringLiteral("Z700-420-12.0"),
                                QStringLiteral("--grade"),
                                QStringLiteral("S355GP"),
                                QStringLiteral("--med"),
                                QStringLiteral("352.5"),
                                QStringLiteral("--ved"),
                                QStringLiteral("160"),
                                QStringLiteral("--ned"),
                                QStringLiteral("150"),
                                QStringLiteral("--buckling-length"),
                                QStringLiteral("12.25"),
                                QStringLiteral("--water-pressure"),
                                QStringLiteral("6"),
                                QStringLiteral("--gamma-m1"),
                                QStringLiteral("1.1"),
                                QStringLiteral("--service-life"),
                                QStringLiteral("50"),
                                QStringLiteral("--front"),
                                QStringLiteral("water:3"),
                                QStringLiteral("--back"),
                                QStringLiteral("soil:1")};

// Each design is saved by the CLI and opened in a fresh window. Losses, verdict, summary and check
// sentences must equal the CLI's JSON. The window then saves the file again, and the CLI must
// print the same output for it.
TEST(Project, AFileSavedByTheCommandLineToolOpensWithItsResults) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("quay.tarnello"));
    // clang-format off
    const QStringList asdDesign = {
        "verify", "--method", "asd", "--section", "Z700-420-12.0", "--grade", "S355GP", "--m", "480", "--n", "90",
        "--e", "30", "--sf-min", "1.3", "--front-loss", "1.5", "--back-loss", "0.5"};
    // Imperial, a U-type section with its reduction factors, a partial-factor set and project rates.
    const QStringList imperialDesign = {
        "--units", "imperial", "verify", "--section", "U500-260-8.5", "--grade", "ASTM A 572 Gr 50", "--med", "61.5",
        "--ved", "12.3", "--ned", "20", "--buckling-length", "30.5", "--beta-b", "0.8", "--beta-d", "0.7",
        "--gamma-set", "0", "--service-life", "50", "--front-rate", "1.2", "--back-rate", "0.5"};
    // The annex tables: the front face in sea water, the back in soil, with a protection of the front.
    const QStringList tablesDesign = {
        "verify", "--section", "Z630-320-9.5", "--grade", "S355GP", "--med", "300", "--ved", "120",
        "--service-life", "50", "--front", "water:1", "--back", "soil:2", "--protection-front", "10"};
    // clang-format on
    const std::pair<bool, QStringList> designs[] = {
        {true, kEc3Design}, {false, asdDesign}, {true, imperialDesign}, {true, tablesDesign}};
    // A new ProjectWindow per design, so nothing from the previous design carries over. The same
    // quay.tarnello path is overwritten each round.
    for (const auto& [ec3, design] : designs) {
        // Prefixes each failure with the design's arguments, so it is clear which of the four runs
        // failed.
        SCOPED_TRACE(design.join(QLatin1Char(' ')).toStdString());
        ProjectWindow w(ec3);
        const Cli saved =
            RunCli(w.database(), QStringList{QStringLiteral("--format"), QStringLiteral("json")} + design +
                                     QStringList{QStringLiteral("--save-project"), file});
        // Status 0 and 1 are both accepted because a design need not pass; another test ties
        // status 0 to a passing verdict. Anything higher means the file may not have been written,
        // so the round stops.
        ASSERT_LE(saved.status, 1) << saved.err.toStdString();
        // Malformed output parses to an empty object. Every later lookup then returns 0, false or
        // an empty string, and the comparisons fail rather than crash.
        const QJsonObject cli = QJsonDocument::fromJson(saved.out).object();

        // Opening must succeed without raising any message box; the messages gathered by the fake
        // dialogs are printed if it does.
        ASSERT_TRUE(w.project().openFile(file));
        EXPECT_TRUE(w.folder.dialogs().messages.isEmpty())
            << w.folder.dialogs().messages.join('\n').toStdString();
        // Read after the file is opened, so it is the evaluation of the file's inputs.
        const DesignEvaluation& shown = w.app->design().result();
        // A 1e-12 tolerance allows only rounding-level differences: the window and the CLI must
        // compute the loss by the same arithmetic.
        EXPECT_NEAR(shown.lossTotal,
                    cli.value(QStringLiteral("loss")).toObject().value(QStringLiteral("total")).toDouble(),
                    1e-12);
        EXPECT_EQ(shown.passed(), cli.value(QStringLiteral("passed")).toBool());
        // Compared after Simplified because the label and the JSON may break the summary into
        // lines differently.
        EXPECT_EQ(Simplified(w.label("Lbl_Summary_0")),
                  Simplified(cli.value(QStringLiteral("summary")).toString()));
        if (ec3) {
            // Pairs each EN 1993-5 result label of the window with the id of the CLI check whose
            // sentence it must show word for word.
            const std::pair<const char*, const char*> sentences[] = {
                {"Lbl_Result_VbRd", "shear_buckling"},        {"Lbl_Result_VplRd", "shear"},
                {"Lbl_Result_MVRd_2", "bending_shear"},       {"Lbl_Result_NplRd", "axial"},
                {"Lbl_Result_buckling", "buckling"},          {"Lbl_Result_MNRd", "bending_axial"},
                {"Lbl_Result_MNRdRed", "bending_axial_shear"}};
            // The label name is streamed on failure to identify which pair differed.
            for (const auto& [label, id] : sentences)
                EXPECT_EQ(w.label(label), CheckText(cli, id)) << label;
            EXPECT_NEAR(shown.ec3.UtilisationRatio, cli.value(QStringLiteral("utilisation")).toDouble(),
                        1e-12);
        } else {
            // ASD shows two safety-factor sentences, the initial and the reduced one, instead of
            // the EN 1993-5 checks.
            EXPECT_EQ(w.label("Lbl_Result_SF_Ini"), CheckText(cli, "sf_initial"));
            EXPECT_EQ(w.label("Lbl_Result_SF_Red"), CheckText(cli, "sf_reduced"));
        }
        // The corrosion controls show the inputs the design was evaluated with.
        const CorrosionState& corrosion = w.app->design().inputs().corrosion.state;
        // The controls must show the inputs the evaluation used, not defaults. The switch state
        // must equal UseTables.
        EXPECT_EQ(w.window->findChild<QAbstractButton*>(QStringLiteral("SW_EC3_5"))->isChecked(),
                  corrosion.UseTables);
        // Combo indices are compared directly with the stored detail values, so the detail values
        // are taken as positions in the combo.
        EXPECT_EQ(w.window->findChild<QComboBox*>(QStringLiteral("CB_Front_Detail"))->currentIndex(),
                  corrosion.DetailFront);
        EXPECT_EQ(w.window->findChild<QComboBox*>(QStringLiteral("CB_Back_Detail"))->currentIndex(),
                  corrosion.DetailBack);
        // The radio button name is built from the enum's integer value; an ExposureFront of 2
        // gives "RB_Front_2", which must be the checked one.
        const QString frontExposure = QStringLiteral("RB_Front_%1").arg(int(corrosion.ExposureFront));
        EXPECT_TRUE(w.window->findChild<QAbstractButton*>(frontExposure)->isChecked());
        // The editable combo's text is trimmed before comparing, so a service life of 50 must read
        // "50".
        EXPECT_EQ(w.window->findChild<QComboBox*>(QStringLiteral("CE_ServiceLife"))->currentText().trimmed(),
                  QString::number(corrosion.ServiceLife));
        // Opening leaves no unsaved change; the title names the file.
        EXPECT_FALSE(w.window->isWindowModified());
        // The full title is printed on failure, because a title without the file name gives no
        // other clue.
        EXPECT_TRUE(w.window->windowTitle().contains(QStringLiteral("quay.tarnello")))
            << w.window->windowTitle().toStdString();

        // What the window saves, the tool verifies to the same results.
        const QString again = dir.filePath(QStringLiteral("again.tarnello"));
        // The window writes what it currently holds to a second file; the original stays as the
        // CLI wrote it.
        ASSERT_TRUE(w.project().saveFile(again));
        const QStringList json = {QStringLiteral("--format"), QStringLiteral("json"),
                                  QStringLiteral("verify"), QStringLiteral("--project")};
        // The original run also carried --save-project, so equal output also shows that saving
        // does not change what verify prints.
        EXPECT_EQ(RunCli(w.database(), json + QStringList{again}).out, saved.out);
    }
}

// The text of a PDF as pdftotext reads it, without the line that carries the time of printing.
QString PdfTextWithoutTime(const QString& path) {
    // Runs pdftotext with -layout and "-" as the output, which sends the text to standard output.
    // A failure or timeout is recorded, but whatever text was read is still returned.
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(30000) && process.exitCode() == 0)
        << "pdftotext on " << path.toStdString();
    QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
    // Drops every line that contains "Printed on" anywhere, so two reports printed at different
    // moments compare equal.
    lines.removeIf([](const QString& line) { return line.contains(QStringLiteral("Printed on")); });
    return lines.join(QLatin1Char('\n'));
}

// A failure box of the report answers Abort and keeps the message instead of waiting for a click.
struct FailureList : ReportDialogs {
    // Failure messages the report would have shown, kept so an assertion on an export can print
    // why it failed.
    QStringList errors;
    // Returning false is the answer the report treats as not keeping what failed; the message is
    // only recorded.
    bool keepAfterFailure(QWidget*, const QString&, const QString& message) override {
        errors << message;
        return false;
    }
};

// Missing "loss" or "total" keys give 0.0, which then fails the comparison with the window's
// value.
double LossTotal(const QJsonObject& cli) {
    return cli.value(QStringLiteral("loss")).toObject().value(QStringLiteral("total")).toDouble();
}

// The divisor of the front loss in every case that offers one, and none: a file the CLI writes opens in
// the window (in one evaluation) with the CLI's losses and results; the window saves the divisor it used,
// so the CLI reads its file to the same numbers; and a divisor picked in the window is the one the CLI
// and the report without a window compute with.
TEST(Project, EveryDivisorCaseGivesTheSameLossesInTheWindowTheCliAndThePdf) {
    // Three files: the CLI's save, the window's unchanged re-save, and the window's save after
    // another divisor is picked.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("divisor.tarnello"));
    const QString again = dir.filePath(QStringLiteral("again.tarnello"));
    const QString picked = dir.filePath(QStringLiteral("picked.tarnello"));
    // clang-format off
    const QStringList common = {"verify", "--section", "Z770-440-10.0", "--med", "400", "--ved", "100"};
    // Each entry is appended to `common`. Some give a --reduction-factor, some leave it out, and
    // some give losses or rates directly, so every way the window can arrive at a divisor is
    // opened at least once.
    const QStringList cases[] = {
        {"--grade", "ASTM A 690", "--front", "water:2", "--back", "soil:1", "--service-life", "50",
         "--reduction-factor", "2"},
        {"--grade", "ASTM A 690", "--front", "water:2", "--back", "soil:1", "--service-life", "50"},
        {"--grade", "ASTM A 690", "--front-loss", "3", "--back-loss", "0.5", "--reduction-factor", "1"},
        {"--grade", "Tessivar Vela 355", "--front", "water:3", "--back", "soil:1", "--service-life", "100",
         "--reduction-factor", "3"},
        {"--grade", "Tessivar Vela 355", "--front", "water:2", "--back", "soil:1", "--service-life", "100",
         "--reduction-factor", "1"},
        {"--grade", "Tessivar Vela 355", "--front-rate", "0.05", "--back-rate", "0.01", "--service-life", "50",
         "--reduction-factor", "3"},
        {"--grade", "Tessivar Vela 355", "--front-loss", "2", "--back-loss", "0.5"},
        {"--grade", "S355GP", "--front", "water:3", "--back", "soil:1", "--service-life", "100"},
    };
    // clang-format on
    const QStringList json = {QStringLiteral("--format"), QStringLiteral("json")};
    // One window serves every case, unlike the tests with a window per design. Each open must
    // therefore fully replace the previous case's design.
    ProjectWindow w(true);
    // The report draws the section's print sketch from the window's own folder, so that PNG is
    // copied there before any export.
    QDir().mkpath(w.folder.file(QStringLiteral("data/300")));
    QFile::copy(QStringLiteral(TARNELLO_PROGRAM_DIR "/data/300/Z770-440-10.0.png"),
                w.folder.file(QStringLiteral("data/300/Z770-440-10.0.png")));
    // The report presenter is looked up by object name; without it the rest of the test cannot
    // run.
    auto* report = w.window->findChild<ReportPresenter*>(QStringLiteral("ReportPresenter"));
    ASSERT_NE(report, nullptr);
    // Ownership of the dialogs moves into the report. The raw pointer stays valid while the report
    // lives and is used only to read the collected errors.
    auto dialogs = std::make_unique<FailureList>();
    const FailureList* failures = dialogs.get();
    report->setDialogs(std::move(dialogs));
    for (const QStringList& divisor : cases) {
        SCOPED_TRACE(divisor.join(QLatin1Char(' ')).toStdString());
        const Cli saved = RunCli(w.database(), json + common + divisor +
                                                   QStringList{QStringLiteral("--save-project"), file});
        ASSERT_LE(saved.status, 1) << saved.err.toStdString();
        const QJsonObject cli = QJsonDocument::fromJson(saved.out).object();
        const QJsonObject loss = cli.value(QStringLiteral("loss")).toObject();

        // The controller counts evaluations; opening one file must evaluate exactly once, not once
        // per field applied.
        const int before = w.app->design().evaluations();
        ASSERT_TRUE(w.project().openFile(file));
        EXPECT_EQ(w.app->design().evaluations() - before, 1) << "evaluations of one file open";
        const DesignEvaluation& shown = w.app->design().result();
        EXPECT_NEAR(shown.lossTotal, LossTotal(cli), 1e-12);
        // A reduction that is not active counts as a divisor of 1, which is what the CLI's JSON
        // reports when none applies. For example, ReductionActive false with ReductionFactor 3
        // gives 1.
        const int inForce = shown.losses.ReductionActive ? shown.losses.ReductionFactor : 1;
        EXPECT_EQ(inForce, loss.value(QStringLiteral("reduction_factor")).toInt());
        // A looser 1e-9 tolerance for McRd than for the losses and ratios.
        EXPECT_NEAR(shown.ec3.McRd, cli.value(QStringLiteral("values")).toObject().value("McRd").toDouble(),
                    1e-9);
        // JSON has no infinity: a check failed without resistance writes its ratio as null.
        const QJsonValue utilisation = cli.value(QStringLiteral("utilisation"));
        // A check that fails without resistance has an infinite ratio in the window; the JSON
        // carries that as null, and any other value must match within 1e-12.
        if (utilisation.isNull())
            EXPECT_TRUE(std::isinf(shown.ec3.UtilisationRatio)) << shown.ec3.UtilisationRatio;
        else
            EXPECT_NEAR(shown.ec3.UtilisationRatio, utilisation.toDouble(), 1e-12);
        EXPECT_EQ(shown.passed(), cli.value(QStringLiteral("passed")).toBool());
        EXPECT_EQ(Simplified(w.label("Lbl_Summary_0")),
                  Simplified(cli.value(QStringLiteral("summary")).toString()));

        // Saved by the window, the file verifies to the same output.
        ASSERT_TRUE(w.project().saveFile(again));
        EXPECT_EQ(RunCli(w.database(),
                         json + QStringList{QStringLiteral("verify"), QStringLiteral("--project"), again})
                      .out,
                  saved.out);

        // Another divisor picked beside the grade: the window, the CLI and the report of the file agree.
        QAbstractButton* other = nullptr;
        // Looks for a divisor button that is enabled, not hidden, with a positive "factor"
        // different from the one in force; the last such button in the list wins. With factors 1,
        // 2 and 3 all offered and 2 in force, the factor-3 button is taken.
        for (const char* name : {"RB_A690_0", "RB_A690_1", "RB_A690_2"}) {
            auto* button = Find<QAbstractButton>(w.window, name);
            const int factor = button->property("factor").toInt();
            // isHidden tests only the button's own flag, so the check works whether or not the
            // window is on screen, unlike isVisible, which also needs every ancestor shown.
            if (button->isEnabled() && !button->isHidden() && factor > 0 && factor != inForce) other = button;
        }
        // Without an active reduction no alternative divisor may be offered. Nothing is left to
        // pick, so the report part is skipped for this case.
        if (!shown.losses.ReductionActive) {
            EXPECT_EQ(other, nullptr);
            continue;
        }
        ASSERT_NE(other, nullptr);
        // Clicking re-evaluates the design, so the result is read again rather than reusing
        // `shown`.
        other->click();
        const DesignEvaluation& chosen = w.app->design().result();
        EXPECT_EQ(chosen.losses.ReductionFactor, other->property("factor").toInt());
        // The picked divisor must reach the file: the CLI's losses, divisor and verdict for it
        // must match what the window now shows.
        ASSERT_TRUE(w.project().saveFile(picked));
        const Cli verify = RunCli(
            w.database(), json + QStringList{QStringLiteral("verify"), QStringLiteral("--project"), picked});
        const QJsonObject fromFile = QJsonDocument::fromJson(verify.out).object();
        EXPECT_NEAR(LossTotal(fromFile), chosen.lossTotal, 1e-12);
        EXPECT_EQ(fromFile.value(QStringLiteral("loss")).toObject().value("reduction_factor").toInt(),
                  chosen.losses.ReductionFactor);
        EXPECT_EQ(fromFile.value(QStringLiteral("passed")).toBool(), chosen.passed());

        // The PDF from the program run without a window on the picked file must read like the
        // window's own export of the same design, apart from the printing time.
        const QString headless = dir.filePath(QStringLiteral("headless.pdf"));
        const QString windowPdf = dir.filePath(QStringLiteral("window.pdf"));
        QProcess program;
        program.start(QStringLiteral(TARNELLO_PROGRAM_DIR "/tarnello"),
                      {QStringLiteral("--export-pdf"), headless, picked});
        // 60 s for the program run, twice the CLI's wait, since it writes a whole PDF.
        ASSERT_TRUE(program.waitForFinished(60000));
        ASSERT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
        // On failure the collected report errors explain why the window's export did not succeed.
        ASSERT_TRUE(report->exportPdfTo(windowPdf)) << failures->errors.join('\n').toStdString();
        EXPECT_EQ(PdfTextWithoutTime(headless), PdfTextWithoutTime(windowPdf));
    }
}

// "tarnello --export-pdf": the report of a file written without a window is the report the window prints
// for the same file; a bad file writes nothing and says why.
TEST(Project, AFileIsWrittenToAPdfReportWithoutAWindow) {
    // One design with water, soil and a buckling length, exported by the program without a window
    // and by the window, plus a file that is not a project.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("wall.tarnello"));
    const QString headless = dir.filePath(QStringLiteral("headless.pdf"));
    const QString shown = dir.filePath(QStringLiteral("window.pdf"));
    // clang-format off
    const QStringList design = {
        "verify", "--section", "Z630-320-9.5", "--grade", "S355GP", "--med", "300", "--ved", "120", "--ned", "200",
        "--buckling-length", "10", "--service-life", "50", "--front", "water:1", "--back", "soil:2"};
    // clang-format on
    ProjectWindow w(true);
    // No JSON format is asked for here; only the status matters, and 0 or 1 means the project was
    // saved.
    ASSERT_LE(RunCli(w.database(), design + QStringList{QStringLiteral("--save-project"), file}).status, 1);

    QProcess program;
    // The arguments are the output PDF first, then the project file.
    program.start(QStringLiteral(TARNELLO_PROGRAM_DIR "/tarnello"),
                  {QStringLiteral("--export-pdf"), headless, file});
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();

    // The window's report, from a program folder with the section's print sketch; a failure box answers
    // Abort instead of waiting for a click.
    struct NoKeeping : ReportDialogs {
        // Collects failure messages so the window's export assertion can print them.
        QStringList errors;
        // Returns false so a failed export ends instead of waiting; the message is kept.
        bool keepAfterFailure(QWidget*, const QString&, const QString& message) override {
            errors << message;
            return false;
        }
    };
    // The sketch copy must happen before the export, or the window's report would lack the drawing
    // the program run finds in the program folder.
    QDir().mkpath(w.folder.file(QStringLiteral("data/300")));
    QFile::copy(QStringLiteral(TARNELLO_PROGRAM_DIR "/data/300/Z630-320-9.5.png"),
                w.folder.file(QStringLiteral("data/300/Z630-320-9.5.png")));
    // The window's report is of whatever design is open, so the same file is opened first.
    ASSERT_TRUE(w.project().openFile(file));
    auto* report = w.window->findChild<ReportPresenter*>(QStringLiteral("ReportPresenter"));
    ASSERT_NE(report, nullptr);
    auto dialogs = std::make_unique<NoKeeping>();
    const NoKeeping* failures = dialogs.get();
    report->setDialogs(std::move(dialogs));
    // The dialogs are replaced before exporting, so any failure lands in `errors` instead of a
    // box.
    ASSERT_TRUE(report->exportPdfTo(shown)) << failures->errors.join('\n').toStdString();
    const QString text = PdfTextWithoutTime(headless);
    // Checking for the section name makes sure the report has content; two empty texts would also
    // compare equal.
    EXPECT_TRUE(text.contains(QStringLiteral("Z630-320-9.5"))) << text.toStdString();
    EXPECT_EQ(text, PdfTextWithoutTime(shown));

    // A file that is not a project: exit 2, one line naming it, no PDF.
    const QString bad = dir.filePath(QStringLiteral("bad.tarnello"));
    // A truncated JSON object, so the file fails to parse.
    QFile badFile(bad);
    ASSERT_TRUE(badFile.open(QIODevice::WriteOnly));
    badFile.write("{ \"format\": ");
    badFile.close();
    const QString none = dir.filePath(QStringLiteral("none.pdf"));
    // The QProcess is reused; the earlier run has finished, so start launches a new one.
    program.start(QStringLiteral(TARNELLO_PROGRAM_DIR "/tarnello"),
                  {QStringLiteral("--export-pdf"), none, bad});
    ASSERT_TRUE(program.waitForFinished(60000));
    // Exit status 2 for an input the program refuses, as in the later table of refused cases.
    EXPECT_EQ(program.exitCode(), 2);
    EXPECT_TRUE(QString::fromUtf8(program.readAllStandardError()).contains(QStringLiteral("bad.tarnello")));
    // A refused input must not leave even an empty PDF at the output path.
    EXPECT_FALSE(QFile::exists(none));
}

// The block heading under which the report prints check `id`.
int HeadingOf(const std::string& id) {
    // Every id not listed falls through to the last heading, so "bending_axial_shear", or any id
    // not named here, maps to kTextBendingShearAndAxialForce.
    if (id == "bending") return kTextBending;
    if (id == "water_pressure") return kTextWaterPressureOnZPiles;
    if (id == "shear_buckling") return kTextShearBucklingOfWeb;
    if (id == "shear" || id == "bending_shear") return kTextBendingAndShear;
    if (id == "axial" || id == "buckling") return kTextAxialForceAndBuckling;
    if (id == "bending_axial") return kTextBendingAndAxialForce;
    return kTextBendingShearAndAxialForce;
}

// Every bracketed formula of the form "symbol = symbols = numbers = result unit" in a report's text: the
// printed numbers, worked through, give the printed result to its last digit. Returns how many there were.
int ExpectFormulasReproduce(const QString& text) {
    // Counts only formulas whose numbers could be evaluated and compared.
    int count = 0;
    // Matches each [...] that contains no nested brackets and captures its inside. The text is
    // simplified first, so a formula wrapped over lines reads as one.
    const QRegularExpression bracketed(QStringLiteral("\\[([^\\[\\]]*)\\]"));
    for (auto it = bracketed.globalMatch(Simplified(text)); it.hasNext();) {
        // Splits on " = " with its spaces, so an "=" inside a part without spaces does not split
        // it.
        const QStringList parts = it.next().captured(1).split(QStringLiteral(" = "));
        // Fewer than four parts is not the form symbol = symbols = numbers = result, so the
        // bracket is skipped.
        if (parts.size() < 4) continue;
        // The second-to-last part holds the substituted numbers, for example "2.0 * 3.5" in "[A =
        // b * c = 2.0 * 3.5 = 7.00 cm2]".
        const QString numbers = parts[parts.size() - 2];
        // The first word of the last part is the printed result without its unit: "7.00 cm2" gives
        // "7.00".
        const QString result = parts.last().section(QLatin1Char(' '), 0, 0);
        const auto value = EvaluateArithmetic(numbers.toStdString(), DisplayFormat{});
        if (!value) continue; // a formula of symbols only
        // The printed decimals set the precision of the comparison: "7.00" has its dot at index 1
        // in 4 characters, so 2 decimals; "150" has no dot and 0 decimals.
        const int dot = int(result.indexOf(QLatin1Char('.')));
        const int decimals = dot < 0 ? 0 : int(result.size()) - dot - 1;
        // The evaluated numbers, formatted to that many decimals, must give exactly the printed
        // text. A result that is off in its last digit fails and shows the whole formula.
        EXPECT_EQ(QString::fromStdString(FormatFixed(*value, decimals, DisplayFormat{})), result)
            << parts.join(QStringLiteral(" = ")).toStdString();
        ++count;
    }
    return count;
}

// The report is filed with the design and checked by hand: for a section that fails (EN 1993-5 and ASD), a
// Class 4 section, one without a reduced section, water pressure with rho_p and a U-type section with
// beta_B < 1 it lists every check the design runs, the verdict,
// the ratio and the governing check; the file written without a window gives the window's report; and
// every formula's printed numbers give its printed result.
TEST(Project, TheReportOfEveryOutcomeIsCompleteAndItsFormulasReproduceTheirValues) {
    // One report case: a label for the trace, the method flag for the window, and the CLI verify
    // arguments that write its file.
    struct Case {
        const char* name;
        bool ec3;
        QStringList design;
    };
    // clang-format off
    const Case cases[] = {
        {"failing in flexural buckling, water pressure and corrosion", true,
         {"verify", "--section", "Z700-420-12.0", "--grade", "S355GP", "--med", "350", "--ved", "160",
          "--ned", "150", "--buckling-length", "12", "--water-pressure", "6", "--service-life", "50",
          "--front", "water:2", "--back", "soil:1"}},
        {"ASD failing", false,
         {"verify", "--method", "asd", "--section", "Z700-420-12.0", "--grade", "S240GP", "--m", "900",
          "--service-life", "50", "--front", "water:2", "--back", "soil:1"}},
        {"Class 4 at the Class 3 yield strength", true,
         {"verify", "--section", "Z700-380-9.5", "--grade", "S390GP", "--med", "400", "--ved", "150",
          "--ned", "100", "--buckling-length", "8", "--service-life", "25", "--front", "water:2",
          "--back", "soil:1"}},
        {"water pressure with rho_p", true,
         {"verify", "--section", "Z700-420-12.0", "--grade", "S355GP", "--med", "350", "--ved", "160",
          "--ned", "150", "--buckling-length", "12", "--water-pressure", "6"}},
        {"U-type with beta_B < 1", true,
         {"verify", "--section", "U500-260-8.5", "--grade", "S355GP", "--med", "300", "--ved", "100",
          "--ned", "200", "--buckling-length", "10", "--beta-b", "0.7", "--beta-d", "0.7"}},
        {"no reduced section", true,
         {"verify", "--section", "Z700-420-12.0", "--grade", "S355GP", "--med", "350", "--ved", "160",
          "--ned", "150", "--buckling-length", "12", "--front-loss", "15", "--back-loss", "0"}},
    };
    // clang-format on
    int formulas = 0;
    // Every case's simplified text, kept so the named fragments after the loop may be found in any
    // case.
    QString all;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder and window per case, so each report comes only from its own file.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("wall.tarnello"));
        const QString headless = dir.filePath(QStringLiteral("headless.pdf"));
        const QString shown = dir.filePath(QStringLiteral("window.pdf"));
        ProjectWindow w(c.ec3);
        const Cli saved =
            RunCli(w.database(), c.design + QStringList{QStringLiteral("--save-project"), file});
        // Standard output is added to the message because a refused design may explain itself
        // there.
        ASSERT_LE(saved.status, 1) << saved.err.toStdString() << saved.out.toStdString();

        QProcess program;
        program.start(QStringLiteral(TARNELLO_PROGRAM_DIR "/tarnello"),
                      {QStringLiteral("--export-pdf"), headless, file});
        ASSERT_TRUE(program.waitForFinished(60000));
        EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();

        QDir().mkpath(w.folder.file(QStringLiteral("data/300")));
        // The sketch name is the argument after "--section", so "Z700-420-12.0" gives
        // "Z700-420-12.0.png". Every case passes --section; without it indexOf would give -1 and
        // the sketch name would come from the first argument.
        const QString sketch =
            c.design[int(c.design.indexOf(QStringLiteral("--section"))) + 1] + QStringLiteral(".png");
        QFile::copy(QStringLiteral(TARNELLO_PROGRAM_DIR "/data/300/") + sketch,
                    w.folder.file(QStringLiteral("data/300/") + sketch));
        ASSERT_TRUE(w.project().openFile(file));
        auto* report = w.window->findChild<ReportPresenter*>(QStringLiteral("ReportPresenter"));
        ASSERT_NE(report, nullptr);
        // No failure dialogs are replaced here, so the export must succeed on the first try.
        ASSERT_TRUE(report->exportPdfTo(shown));
        const QString text = PdfTextWithoutTime(shown);
        // The two routes to a report must agree before its content is checked.
        EXPECT_EQ(PdfTextWithoutTime(headless), text);

        const DesignEvaluation& e = w.app->design().result();
        const DesignInputs& in = w.app->design().inputs();
        const LanguageTexts& texts = w.app->state().app.Texts;
        // Both sides are simplified, so a phrase the PDF layout broke across lines is still found.
        auto has = [&text](const std::string& phrase) {
            return Simplified(text).contains(Simplified(QString::fromStdString(phrase)));
        };
        VerdictView verdict;
        if (c.ec3) {
            // Only checks marked as listed must appear. Each needs its block heading in the
            // report, and a check that does not apply must print its note saying why.
            for (const CheckView& check : Ec3CheckViews(e, in, texts)) {
                if (!check.listed) continue;
                EXPECT_TRUE(has(texts.Text(HeadingOf(check.id)))) << check.id;
                if (check.outcome == "not_applicable") {
                    EXPECT_TRUE(has(check.note)) << check.id;
                }
            }
            // The verdict is recomputed from the window's evaluation and inputs, with the default
            // display format, so its texts can be looked up in the PDF.
            verdict = Ec3Verdict(e, in, Ec3ResultSummary(texts, DisplayFormat{}, e, in.ec3Actions),
                                 DisplayFormat{});
        } else {
            verdict = AsdVerdict(e, in, AsdResultSummary(texts, e, in.asdActions), DisplayFormat{});
        }
        // Exit status 0 means a passing design, so the verdict and the CLI must agree on pass or
        // fail.
        EXPECT_EQ(verdict.passed, saved.status == 0);
        EXPECT_TRUE(has(verdict.head));
        EXPECT_TRUE(has(verdict.ratio)) << verdict.ratio;
        // Without a reduced section there is no ratio and no governing check; every other design names both.
        EXPECT_EQ(verdict.governing().empty(), e.record.WelRed < 0) << verdict.governing();
        if (!verdict.governing().empty()) {
            EXPECT_TRUE(has("Governing check: " + verdict.governing())) << verdict.governing();
        }
        // Every input on paper: the file and the program; "page n of N".
        EXPECT_TRUE(text.contains(QStringLiteral("Project file: wall.tarnello")));
        EXPECT_TRUE(text.contains(QStringLiteral("Program: Tarnello")));
        // The unfiltered text is read again, so no line is removed before the page marks are
        // looked for.
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), shown, QStringLiteral("-")});
        ASSERT_TRUE(pdftotext.waitForFinished(30000));
        const QString whole = QString::fromUtf8(pdftotext.readAllStandardOutput());
        // pdftotext ends each page with a form feed, so their count is the page count.
        const int pages = int(whole.count(QLatin1Char('\f')));
        // Each page must carry " - n / N -"; a three-page report needs " - 1 / 3 -", " - 2 / 3 -"
        // and " - 3 / 3 -".
        for (int page = 1; page <= pages; ++page)
            EXPECT_TRUE(whole.contains(QStringLiteral(" - %1 / %2 -").arg(page).arg(pages))) << page;
        formulas += ExpectFormulasReproduce(text);
        all += Simplified(text);
    }
    // At least ten formulas reproduced over all cases, so the formula check cannot pass by finding
    // none.
    EXPECT_GE(formulas, 10);
    // The formulas name what the run used: f_y reduced by rho_p, f_y of Class 3, beta_B, the reduced section.
    for (const char* named :
         {"[f_y,red = rho_p * f_y = ", "[M_c,Rd = beta_B * W_pl * f_y,red / gamma_M0 / 1000 = ",
          "* f_y(Class 3) /", "[M_c,Rd = beta_B * W_pl * f_y / gamma_M0 / 1000 = 0.70 * ", "W_el,red"})
        EXPECT_TRUE(all.contains(QLatin1String(named))) << named;
}

// The headless export refuses what verify refuses and never destroys or half-writes a PDF: a table of
// cases, each with the exit status, a part of its one line on standard error, and the old PDF left whole.
TEST(Project, TheHeadlessExportRefusesWhatVerifyRefusesAndKeepsTheOldPdf) {
    // The program is run without a window, straight on the shipped database. Every refused case
    // must exit with its status, print its one line, and leave both the old PDF and the project
    // untouched.
    QTemporaryDir dir;
    const QString database = QStringLiteral(TARNELLO_PROGRAM_DIR "/SSP Tarnello.daa");
    const QString file = dir.filePath(QStringLiteral("wall.tarnello"));
    // One project saved by the CLI is the base from which the broken files are derived.
    ASSERT_LE(RunCli(database, {"verify", "--section", "Z630-320-9.5", "--grade", "S355GP", "--med", "300",
                                "--save-project", file})
                  .status,
              1);
    QFile source(file);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    // The bytes are kept to build variants and to check later that no run changed the source.
    const QByteArray text = source.readAll();
    source.close();
    // Writes a variant next to the source and returns its path. The QFile closes when the lambda
    // returns, so the file is complete before any program reads it.
    auto writeProject = [&](const QString& name, QByteArray content) {
        QFile out(dir.filePath(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
        return dir.filePath(name);
    };
    // A section name the database does not hold.
    const QString missingSection = writeProject(QStringLiteral("missing.tarnello"),
                                                QByteArray(text).replace("\"Z630-320-9.5\"", "\"Z 99\""));
    // A design with a zero moment, which the export must refuse for having no action.
    const QString noAction = writeProject(QStringLiteral("idle.tarnello"),
                                          QByteArray(text).replace("\"MEd\": 300.0", "\"MEd\": 0.0"));
    // Without the expected "MEd": 300.0 text, the replace above would have changed nothing and the
    // no-action case would test nothing.
    ASSERT_NE(text.indexOf("\"MEd\": 300.0"), -1) << text.toStdString();

    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    // Bytes that stand in place of an earlier report; every refused run must leave them exactly as
    // written.
    const QByteArray old = "%PDF-1.4 an older report\n%%EOF\n";
    struct Case {
        QString name;
        QStringList arguments;
        int status;
        QString message;
        // Empty means the program is started directly.
        QString shell; // run through a shell with this prefix (a file size limit)
    };
    // Status 2 for refused input or usage, 3 when writing the PDF fails. The "full disk" case
    // limits the file size through the shell's ulimit, so writing fails while the input is fine.
    const std::vector<Case> cases = {
        {"missing section",
         {"--export-pdf", pdf, missingSection},
         2,
         "the section 'Z 99' is not in the database",
         {}},
        {"no action", {"--export-pdf", pdf, noAction}, 2, "no action given", {}},
        {"unknown language", {"--export-pdf", pdf, file, "--lang", "xx"}, 2, "is not a language", {}},
        {"bad usage", {"--export-pdf", pdf}, 2, "usage: tarnello --export-pdf", {}},
        {"same file", {"--export-pdf", file, file}, 2, "cannot save: it is the file read as input", {}},
        {"full disk",
         {"--export-pdf", pdf, file},
         3,
         "report.pdf: cannot save: writing failed: File too large",
         "ulimit -f 16; "},
    };
    // The old PDF is rewritten before every case, so each case starts from the same bytes.
    for (const Case& c : cases) {
        QFile target(pdf);
        ASSERT_TRUE(target.open(QIODevice::WriteOnly));
        target.write(old);
        target.close();
        QProcess program;
        // Direct start when no shell prefix is given.
        if (c.shell.isEmpty()) {
            program.start(QStringLiteral(TARNELLO_PROGRAM_DIR "/tarnello"), c.arguments);
        } else {
            // bash runs the prefix, then exec replaces the shell with the program: $0 is the
            // program path and $@ its arguments. The exit status is therefore the program's own,
            // under the limit the prefix set.
            program.start(QStringLiteral("/bin/bash"), QStringList{"-c", c.shell + "exec \"$0\" \"$@\"",
                                                                   TARNELLO_PROGRAM_DIR "/tarnello"} +
                                                           c.arguments);
        }
        ASSERT_TRUE(program.waitForFinished(60000));
        const QString err = QString::fromUtf8(program.readAllStandardError());
        EXPECT_EQ(program.exitCode(), c.status) << c.name.toStdString() << ": " << err.toStdString();
        EXPECT_TRUE(err.contains(c.message)) << c.name.toStdString() << ": " << err.toStdString();
        // No Qt painter warnings may leak to standard error for any case.
        EXPECT_FALSE(err.contains(QStringLiteral("QPainter"))) << err.toStdString();
        // One line on standard error per case; the missing-section case alone prints two.
        EXPECT_EQ(err.count(QLatin1Char('\n')), c.name == QStringLiteral("missing section") ? 2 : 1)
            << c.name.toStdString() << ": " << err.toStdString();
        // The old report must still be whole after the refusal.
        ASSERT_TRUE(target.open(QIODevice::ReadOnly));
        EXPECT_EQ(target.readAll(), old) << c.name.toStdString();
        target.close();
        // The source is checked too, since the "same file" case names the project as the output.
        source.open(QIODevice::ReadOnly);
        EXPECT_EQ(source.readAll(), text) << c.name.toStdString();
        source.close();
    }
    // Nothing but the files of the test in the folder: no temporary file was left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 4);

    // A write-protected report is the user's choice; a private one stays private when replaced.
    QFile::setPermissions(pdf, QFile::ReadOwner);
    QProcess program;
    program.start(QStringLiteral(TARNELLO_PROGRAM_DIR "/tarnello"), {"--export-pdf", pdf, file});
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitCode(), 2);
    // With write permission given back, the replace succeeds.
    QFile::setPermissions(pdf, QFile::ReadOwner | QFile::WriteOwner);
    program.start(QStringLiteral(TARNELLO_PROGRAM_DIR "/tarnello"), {"--export-pdf", pdf, file});
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    // The replaced report keeps the owner-only permissions; neither group nor others gain read
    // access.
    EXPECT_EQ(QFile::permissions(pdf) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    QFile written(pdf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // A complete PDF ends with %%EOF after trimming.
    EXPECT_TRUE(written.readAll().trimmed().endsWith("%%EOF"));
}

// A window holding an unsaved change opens four bad files in turn. Each open must fail with one
// message naming the file and the reason, and leave the design exactly as before. Saving into a
// missing folder must fail and keep the unsaved mark.
TEST(Project, ABadFileChangesNothingAndSaysWhy) {
    QTemporaryDir dir;
    ProjectWindow w(true);
    // The moment is set first, so an open that wrongly replaced part of the design would show in
    // the snapshot.
    auto* med = Find<NumberBox>(w.window, "NB_MEd");
    med->setText(QStringLiteral("250"));
    const std::string before = w.shownText();
    // Each bad content is paired with a phrase the message must contain: truncated JSON, a string
    // where a number belongs, a number too large to be finite, and a version above the one
    // supported.
    const std::pair<const char*, const char*> files[] = {
        {"{\"format\": \"tarnello-project\", \"version\": 1, \"ec3\": {\"MEd\": 100", "is not valid JSON"},
        {"{\"format\": \"tarnello-project\", \"version\": 1, \"ec3\": {\"MEd\": \"100\"}}",
         "ec3.MEd: must be a number"},
        {"{\"format\": \"tarnello-project\", \"version\": 1, \"ec3\": {\"MEd\": 1e999}}",
         "ec3.MEd: 1e999 is not a finite"},
        {"{\"format\": \"tarnello-project\", \"version\": 7}", "written by a newer version"},
    };
    for (const auto& [content, reason] : files) {
        SCOPED_TRACE(reason);
        const QString path = dir.filePath(QStringLiteral("bad.tarnello"));
        QFile out(path);
        // Truncate, so a shorter content does not leave the tail of the previous one.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(content);
        out.close();
        // Cleared before each open, so exactly one message can be counted for it.
        w.folder.dialogs().messages.clear();
        EXPECT_FALSE(w.project().openFile(path));
        ASSERT_EQ(w.folder.dialogs().messages.size(), 1);
        const QString message = w.folder.dialogs().messages.front();
        EXPECT_TRUE(message.startsWith(w.app->text(kTextProjectOpenFailed))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("bad.tarnello"))) << message.toStdString();
        EXPECT_TRUE(message.contains(QLatin1String(reason))) << message.toStdString();
        // Both the whole rendered project and the edited field must be unchanged.
        EXPECT_EQ(w.shownText(), before);
        EXPECT_EQ(med->text(), QStringLiteral("250"));
    }
    // A save into a folder that does not exist keeps the design's unsaved mark and says why.
    w.folder.dialogs().messages.clear();
    // The missing folder "missing" makes the save fail before the design's unsaved mark could be
    // cleared.
    EXPECT_FALSE(w.project().saveFile(dir.filePath(QStringLiteral("missing/x.tarnello"))));
    ASSERT_EQ(w.folder.dialogs().messages.size(), 1);
    EXPECT_TRUE(w.folder.dialogs().messages.front().startsWith(w.app->text(kTextProjectSaveFailed)));
    EXPECT_TRUE(w.window->isWindowModified());
}

// The notes of a project file come back whole through the window, also beyond the 200 characters that
// typing stops at: the memo refuses a keystroke past the limit but never cuts a text it was given.
TEST(Project, LongCommentsOfAFileAreKeptAndTypingStopsAtTheLimit) {
    // Typing stops at 200 characters, but a 300-character comment from a file is shown whole, can
    // only shrink by editing, and is saved at its edited length.
    QTemporaryDir dir;
    ProjectWindow w(true);
    auto* memo = Find<QPlainTextEdit>(w.window, "Memo_Comments");
    memo->setFocus();
    // 200 keystrokes reach the limit; the next one must be refused.
    QTest::keyClicks(memo, QString(200, QLatin1Char('a')));
    QTest::keyClick(memo, 'b');
    EXPECT_EQ(memo->toPlainText(), QString(200, QLatin1Char('a')));

    // The moment is changed so the file written below differs from the window's state, and opening
    // it must replace that state.
    Find<NumberBox>(w.window, "NB_MEd")->setText(QStringLiteral("250"));
    ProjectData project = w.project().current();
    project.inputs.comments = std::string(300, 'c');
    const QString file = dir.filePath(QStringLiteral("notes.tarnello"));
    // The file is written directly from the project data, since typing cannot produce a comment
    // this long.
    WriteProjectFile(file.toStdString(), project, w.app->state().app.Database);
    ASSERT_TRUE(w.project().openFile(file));
    EXPECT_EQ(memo->toPlainText(), QString(300, QLatin1Char('c')));
    memo->moveCursor(QTextCursor::End);
    // The cursor sits at the end, so the 'd' would append if accepted.
    QTest::keyClick(memo, 'd'); // refused: the text may not grow
    EXPECT_EQ(memo->toPlainText(), QString(300, QLatin1Char('c')));
    QTest::keyClick(memo, Qt::Key_Backspace); // shrinking is an edit like any other
    EXPECT_EQ(memo->toPlainText(), QString(299, QLatin1Char('c')));
    ASSERT_TRUE(w.project().saveFile(file));
    // Reading the file back shows the saved comment is exactly the 299 characters left after the
    // edit.
    EXPECT_EQ(ReadProjectFile(file.toStdString(), w.app->state().app.Database).project.inputs.comments,
              std::string(299, 'c'));
}

// The descriptions of the project values are saved with the design and come back with it; New clears them.
TEST(Project, TheDescriptionsOfTheProjectValuesAreSavedAndOpened) {
    // Descriptions are edited through the project-specific values, saved, cleared by New and
    // restored by opening.
    QTemporaryDir dir;
    ProjectWindow w(true);
    Find<QAbstractButton>(w.window, "SW_EC3_5")->click(); // project-specific values
    auto* front = Find<QLineEdit>(w.window, "Edit_Front_Descr");
    // The text includes a non-ASCII character, so the save and the open must keep it through
    // encoding.
    const QString described = QStringLiteral("Quay face, measured 2024 (\u00b1 0.1 mm)");
    front->setText(described);
    // Typing into the line edit must reach the design inputs at once, before any save.
    EXPECT_EQ(w.app->design().inputs().corrosion.descriptions[kFront], described.toStdString());
    const QString file = dir.filePath(QStringLiteral("wall.tarnello"));
    ASSERT_TRUE(w.project().saveFile(file));
    w.project().newProject();
    // New must empty the description field, not only the stored value.
    EXPECT_TRUE(front->text().isEmpty());
    ASSERT_TRUE(w.project().openFile(file));
    EXPECT_EQ(front->text(), described);
    EXPECT_EQ(w.app->design().inputs().corrosion.descriptions[kFront], described.toStdString());
}

// An unsaved change marks the window. Closing or New asks whether to save: Cancel keeps
// everything, Save writes through the file dialog, and Discard lets the window close.
TEST(Project, UnsavedChangesAreAskedAboutBeforeTheyAreLost) {
    QTemporaryDir dir;
    ProjectWindow w(true);
    EXPECT_FALSE(w.window->isWindowModified());
    auto* med = Find<NumberBox>(w.window, "NB_MEd");
    med->setText(QStringLiteral("300"));
    EXPECT_TRUE(w.window->isWindowModified());
    // "[*]" in the title is Qt's placeholder, replaced by the modified mark while isWindowModified
    // is true.
    EXPECT_TRUE(w.window->windowTitle().contains(QStringLiteral("[*]")));

    // Cancel keeps the window and the design.
    w.folder.dialogs().saveAnswers = {QMessageBox::Cancel};
    w.window->close();
    // Cancel must leave the application running.
    EXPECT_FALSE(w.app->ended());
    EXPECT_EQ(w.folder.dialogs().questions.back(), w.app->text(kTextProjectSaveChanges));
    // New with Save: the file dialog names the file, the design is written, then the new design shows.
    const QString file = dir.filePath(QStringLiteral("wall"));
    w.folder.dialogs().saveAnswers = {QMessageBox::Save};
    w.folder.dialogs().saveFiles = {file};
    w.project().newProject();
    EXPECT_TRUE(QFile::exists(file + QStringLiteral(".tarnello")));
    // After New the moment is back to 0 and nothing is unsaved.
    EXPECT_EQ(w.app->design().inputs().ec3Actions.MEd, 0);
    EXPECT_FALSE(w.window->isWindowModified());
    // The saved file is the most recent entry, stored as an absolute path.
    EXPECT_EQ(w.project().recentFiles().value(0),
              QFileInfo(file + QStringLiteral(".tarnello")).absoluteFilePath());
    // Open the saved file again from the list of recent files.
    Find<QAction>(w.window, "MenuBarRecent1")->trigger();
    EXPECT_EQ(w.app->design().inputs().ec3Actions.MEd, 300);
    EXPECT_EQ(med->text(), QStringLiteral("300"));
    // Discard closes.
    med->setText(QStringLiteral("310"));
    // Discard throws the edit to 310 away, and the close goes through.
    w.folder.dialogs().saveAnswers = {QMessageBox::Discard};
    w.window->close();
    EXPECT_TRUE(w.app->ended());
}

// A project given on the command line opens after the disclaimer in the file's own method, even
// when the settings name the other one. A later file of the other method either keeps the current
// method or restarts the program with that file.
TEST(Project, AFileOnTheCommandLineOpensAfterTheDisclaimerInItsMethod) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("asd.tarnello"));
    {
        ProgramFolder folder{QStringList{QStringLiteral("EN")}};
        const Cli saved = RunCli(folder.file(QStringLiteral("SSP Tarnello.daa")),
                                 {QStringLiteral("verify"), QStringLiteral("--method"), QStringLiteral("asd"),
                                  QStringLiteral("--section"), QStringLiteral("Z700-420-12.0"),
                                  QStringLiteral("--grade"), QStringLiteral("S355GP"), QStringLiteral("--m"),
                                  QStringLiteral("250"), QStringLiteral("--save-project"), file});
        ASSERT_LE(saved.status, 1) << saved.err.toStdString();
    }
    // The settings say EN 1993-5; the file's method is preselected in the disclaimer.
    ProjectWindow w(true, file);
    EXPECT_FALSE(w.app->state().designMethodEC3());
    EXPECT_EQ(w.app->design().inputs().asdActions.MAsd, 250);
    EXPECT_TRUE(w.window->windowTitle().contains(QStringLiteral("asd.tarnello")));

    // A file of the other method: declining applies the inputs this method uses; accepting starts again.
    const QString ec3File = dir.filePath(QStringLiteral("ec3.tarnello"));
    ASSERT_LE(
        RunCli(w.database(), kEc3Design + QStringList{QStringLiteral("--save-project"), ec3File}).status, 1);
    QString restartedWith;
    // A restart is only recorded here; returning true reports it as done.
    w.project().setRestart([&](const QString& f) {
        restartedWith = f;
        return true;
    });
    // Declining the question about the other method keeps ASD and applies only the inputs ASD
    // uses.
    w.folder.dialogs().answers = {false};
    ASSERT_TRUE(w.project().openFile(ec3File));
    EXPECT_EQ(w.folder.dialogs().questions.back(), w.app->text(kTextProjectOtherMethod));
    // No restart may happen when declined.
    EXPECT_TRUE(restartedWith.isEmpty());
    EXPECT_EQ(w.app->design().inputs().method, DesignMethod::Asd);
    w.folder.dialogs().answers = {true};
    // Accepting restarts with the file's absolute path and ends this application.
    ASSERT_TRUE(w.project().openFile(ec3File));
    EXPECT_EQ(restartedWith, QFileInfo(ec3File).absoluteFilePath());
    EXPECT_TRUE(w.app->ended());
}

} // namespace
} // namespace tarnello::ui::test

namespace tarnello::ui::test {
namespace {

// A file whose section family does not contain its section must still open with that section and
// grade, and the summary must equal the CLI's for the unedited file.
TEST(Project, TheFilesSectionAndGradeAreChosenEvenOutsideTheFilesFamily) {
    QTemporaryDir dir;
    ProjectWindow w(true);
    const QString file = dir.filePath(QStringLiteral("edited.tarnello"));
    // The file names family 5 (U-type 600 mm), which lacks the section.
    const Cli saved = RunCli(w.database(), {QStringLiteral("--format"), QStringLiteral("json"),
                                            QStringLiteral("verify"), QStringLiteral("--section"),
                                            QStringLiteral("Z630-320-10.5"), QStringLiteral("--grade"),
                                            QStringLiteral("ASTM A 690"), QStringLiteral("--med"),
                                            QStringLiteral("300"), QStringLiteral("--save-project"), file});
    ASSERT_LE(saved.status, 1) << saved.err.toStdString();
    QFile edit(file);
    ASSERT_TRUE(edit.open(QIODevice::ReadOnly));
    // Every occurrence of "family": 0 becomes 5; the section and grade fields are left alone.
    QByteArray text = edit.readAll().replace("\"family\": 0", "\"family\": 5");
    edit.close();
    // Reopened with Truncate so the edited bytes replace the file's old content.
    ASSERT_TRUE(edit.open(QIODevice::WriteOnly | QIODevice::Truncate));
    edit.write(text);
    edit.close();

    ASSERT_TRUE(w.project().openFile(file));
    const DesignEvaluation& shown = w.app->design().result();
    // find returning 0 means the stored name starts with the requested one, so a name with more
    // after it still matches.
    EXPECT_EQ(w.app->state().app.Database.SectionNames[std::size_t(shown.section)].find("Z630-320-10.5"), 0u);
    EXPECT_EQ(w.app->state().app.Database.GradeNames[std::size_t(shown.grade)].find("ASTM A 690"), 0u);
    const QJsonObject cli = QJsonDocument::fromJson(saved.out).object();
    EXPECT_EQ(Simplified(w.label("Lbl_Summary_0")),
              Simplified(cli.value(QStringLiteral("summary")).toString()));
}

} // namespace
} // namespace tarnello::ui::test

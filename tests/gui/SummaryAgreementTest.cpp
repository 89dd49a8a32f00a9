// The summary tab and the command-line tool's rank command agree. Each design is entered into the real
// window on the shipped database and English texts (family, grade and section from their lists, actions
// typed, the corrosion inputs through the design's corrosion setter, Initial/Reduced and the divisors
// clicked on the tab), and the same design is ranked by the built tarnello-cli. Every header, section
// name, cell text with its marks and legend line of the grid must be the CLI's.

#include "GuiHelpers.h"

#include "frame/DesignController.h"
#include "pages/SummaryPage.h"
#include "summary/SummaryPresenter.h"
#include "verification/VerificationSession.h"
#include "widgets/NumberBox.h"

#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <optional>
#include <vector>

namespace tarnello::ui::test {
namespace {

// The corrosion inputs are held twice: as enum and detail pairs for the design's corrosion setter
// and as "kind:detail" strings for the CLI. Nothing converts one form into the other, so each
// design must give both forms for the same exposure.
struct Corrosion {
    int years;
    Exposure front;
    int frontDetail;
    Exposure back;
    int backDetail;
    QString cliFront, cliBack; // "water:3"
};

// One case of the agreement check. expectAgreement enters it into the window, and rank turns the
// same fields into rank-command arguments. The reduced flag and both divisor indices have
// defaults, so an initial-section design can leave them out. The divisor indices are still passed
// to the CLI in that case.
struct RankDesign {
    const char* title;
    bool ec3;
    bool metric;
    int family;                                             // index of CB_SSPType, also the CLI's --family
    const char* grade;                                      // picked before the first section of the family
    std::vector<std::pair<const char*, const char*>> typed; // field, text; with the CLI option below
    std::optional<Corrosion> corrosion;
    bool reduced = false;
    // Used as an index into the a690 array in rank and into the summary controls' a690 buttons, so
    // it must be 0, 1 or 2.
    int a690Choice = 0;     // button of GB_ListA690: 0 " 3 ", 1 " 2 ", 2 " 1 "
    int tessivarChoice = 0; // button of GB_ListTessivar: 0 " 5 ", 1 " 3 ", 2 " 1 "
};

// Maps a NumberBox object name to its rank-command option. A field with no entry records a
// non-fatal failure and returns "", so the test run goes on.
const char* optionOf(const char* field) {
    static const std::pair<const char*, const char*> options[] = {
        {"NB_MEd", "--med"},      {"NB_VEd", "--ved"},
        {"NB_NEd", "--ned"},      {"NB_BucklingLength", "--buckling-length"},
        {"NB_M_asd", "--m"},      {"NB_N_asd", "--n"},
        {"NB_e_asd", "--e"},      {"NB_SFMin", "--sf-min"},
        {"NB_SFMax", "--sf-max"},
    };
    // qstrcmp compares the text of the C strings, not their pointers, so a name built elsewhere
    // still matches.
    for (const auto& [name, option] : options)
        if (qstrcmp(name, field) == 0) return option;
    ADD_FAILURE() << "no CLI option for " << field;
    return "";
}

// Global options (database, EN language, units, JSON output) go before the rank subcommand, and
// its own options follow. The run waits at most 30 s, and standard output is parsed as one JSON
// object. Output that does not parse gives an empty object, which the caller stops on.
QJsonObject rank(const RankDesign& d, const QString& database) {
    // Divisor values in button order. For example, a690Choice 1 sends "--a690-factor 2" and
    // tessivarChoice 1 sends "--tessivar-factor 3".
    static const int a690[] = {3, 2, 1};
    static const int tessivar[] = {5, 3, 1};
    QStringList args = {QStringLiteral("--db"),
                        database,
                        QStringLiteral("--lang"),
                        QStringLiteral("EN"),
                        QStringLiteral("--units"),
                        QLatin1String(d.metric ? "metric" : "imperial"),
                        QStringLiteral("--format"),
                        QStringLiteral("json"),
                        QStringLiteral("rank"),
                        QStringLiteral("--family"),
                        QString::number(d.family),
                        QStringLiteral("--method"),
                        QLatin1String(d.ec3 ? "ec3" : "asd")};
    for (const auto& [field, text] : d.typed)
        args << QLatin1String(optionOf(field)) << QLatin1String(text);
    if (d.corrosion)
        args << QStringLiteral("--service-life") << QString::number(d.corrosion->years)
             << QStringLiteral("--front") << d.corrosion->cliFront << QStringLiteral("--back")
             << d.corrosion->cliBack;
    if (d.reduced) args << QStringLiteral("--reduced");
    // Both divisors are always sent, even without --reduced. Initial designs send the default
    // choices, 3 and 5.
    args << QStringLiteral("--a690-factor") << QString::number(a690[d.a690Choice])
         << QStringLiteral("--tessivar-factor") << QString::number(tessivar[d.tessivarChoice]);
    QProcess cli;
    cli.start(QStringLiteral(TARNELLO_PROGRAM_DIR "/tarnello-cli"), args);
    // These are EXPECTs, so a timeout or a non-zero exit is reported with the CLI's standard
    // error, and the output is still parsed.
    EXPECT_TRUE(cli.waitForFinished(30000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(cli.readAllStandardOutput()).object();
}

// The window is set up in order: a fresh program folder with the shipped English texts, settings
// for method and units, start, and the disclaimer. Then the design is entered as family, grade,
// first section, typed values and corrosion. The summary tab is opened, Reduced and the divisors
// are clicked, and only then is the CLI run on the folder's own database file.
void expectAgreement(const RankDesign& d) {
    SCOPED_TRACE(d.title);
    ProgramFolder folder{QStringList{QStringLiteral("EN")}};
    // QFile::copy does not overwrite an existing file, so the folder's copy is removed first.
    QFile::remove(folder.file(QStringLiteral("idioma/TarnelloLangEN.txt")));
    QFile::copy(QStringLiteral(TARNELLO_PROGRAM_DIR "/idioma/TarnelloLangEN.txt"),
                folder.file(QStringLiteral("idioma/TarnelloLangEN.txt")));
    folder.writeSettings(StartSettings(d.ec3, d.metric));
    AppController& app = folder.start();
    ASSERT_TRUE(app.acceptDisclaimer());
    MainWindow* window = app.mainWindow();

    Find<QComboBox>(window, "CB_SSPType")->setCurrentIndex(d.family);
    auto* grades = Find<QComboBox>(window, "CB_SteelGrades");
    int grade = -1;
    // An entry matches when it is exactly the grade, or the grade followed by a space or tab. So
    // "S355GP" matches "S355GP  text" but not "S355GPX". The loop stops at the first match.
    for (int i = 0; i < grades->count() && grade < 0; ++i) {
        const QString entry = grades->itemText(i).trimmed();
        if (entry == QLatin1String(d.grade) || entry.startsWith(QLatin1String(d.grade) + QLatin1Char(' ')) ||
            entry.startsWith(QLatin1String(d.grade) + QLatin1Char('\t')))
            grade = i;
    }
    ASSERT_GE(grade, 0) << d.grade;
    grades->setCurrentIndex(grade);
    auto* sections = Find<QListWidget>(window, "LB_SSP");
    ASSERT_GT(sections->count(), 0);
    sections->setCurrentRow(0);
    // Each value is typed as a user would type it. Selecting all first makes the keystrokes
    // replace the old text rather than add to it.
    for (const auto& [field, text] : d.typed) {
        auto* box = Find<NumberBox>(window, field);
        Enter(box);
        box->selectAll();
        QTest::keyClicks(box, QLatin1String(text));
        Leave(box);
    }
    // Corrosion does not go through the GUI. It is set on the design, and then the verification
    // session shows the current section again, so the window takes up the new losses before the
    // tab is opened.
    if (d.corrosion) {
        CorrosionInputs corrosion;
        corrosion.state.ServiceLife = std::int16_t(d.corrosion->years);
        corrosion.state.ExposureFront = d.corrosion->front;
        corrosion.state.DetailFront = d.corrosion->frontDetail;
        corrosion.state.ExposureBack = d.corrosion->back;
        corrosion.state.DetailBack = d.corrosion->backDetail;
        app.design().setCorrosion(corrosion);
        window->findChild<VerificationSession*>()->showCurrentSection();
    }

    // The summary tab must be enabled for this design, or the grid would not reflect it.
    ASSERT_TRUE(window->tabs()->isTabEnabled(window->tabIndex("TabSheetSFTable")));
    window->tabs()->setCurrentWidget(window->summaryPage());
    const SummaryControls& c = window->summaryPage()->controls();
    // The divisor buttons are clicked only for reduced designs. An initial design keeps the tab's
    // defaults, which match the choices sent to the CLI.
    if (d.reduced) {
        ASSERT_TRUE(c.reduced->isEnabled());
        c.reduced->click();
        c.a690[d.a690Choice]->click();
        c.tessivar[d.tessivarChoice]->click();
    }

    const QJsonObject cli = rank(d, folder.file(QStringLiteral("SSP Tarnello.daa")));
    ASSERT_FALSE(cli.isEmpty());
    QTableWidget* grid = c.grid;
    const QJsonArray gradeNames = cli.value(QStringLiteral("grades")).toArray();
    // One column more than the CLI's grades, because column 0 holds the section names.
    ASSERT_EQ(grid->columnCount(), gradeNames.size() + 1);
    for (int g = 0; g < gradeNames.size(); ++g)
        EXPECT_EQ(grid->horizontalHeaderItem(g + 1)->text().trimmed(), gradeNames[g].toString());
    const QJsonArray rows = cli.value(QStringLiteral("rows")).toArray();
    ASSERT_EQ(grid->rowCount(), rows.size());
    int numbers = 0;
    for (int k = 0; k < rows.size(); ++k) {
        const QJsonObject row = rows[k].toObject();
        // Section names are trimmed because the grid pads them, as in " Z 20**". Cell texts below
        // are compared with their padding and marks.
        EXPECT_EQ(grid->item(k, 0)->text().trimmed(), row.value(QStringLiteral("section")).toString());
        const QJsonArray cells = row.value(QStringLiteral("cells")).toArray();
        ASSERT_EQ(cells.size(), gradeNames.size());
        for (int g = 0; g < cells.size(); ++g) {
            const QString text = cells[g].toObject().value(QStringLiteral("text")).toString();
            EXPECT_EQ(grid->item(k, g + 1)->text(), text) << "row " << k << " column " << g;
            // Counts cells that start with a digit, meaning a computed value rather than dashes or
            // marks alone.
            if (text.trimmed().front().isDigit()) ++numbers;
        }
    }
    EXPECT_GT(numbers, 0) << "no cell holds a value: the design checks nothing";
    QStringList legend;
    for (const QJsonValue& line : cli.value(QStringLiteral("legend")).toArray())
        legend << line.toString();
    // The legend label's lines are trimmed and blank lines are dropped before the comparison with
    // the CLI's legend array.
    QStringList shown = Find<QLabel>(window, "Lbl_SfTableGrades")->text().split(QLatin1Char('\n'));
    for (QString& line : shown)
        line = line.trimmed();
    shown.removeAll(QString());
    EXPECT_EQ(shown, legend);
    // The lightest passing section, shown on three lines.
    QString note = Find<QLabel>(window, "Lbl_LightestPassing")->text();
    // The first newline becomes a space and the second becomes " | ". For example, "EN text
    // 118:\nZ 10 | S355GP\n100.0 kg/m² | Sf = …" becomes "EN text 118: Z 10 | S355GP | 100.0 kg/m²
    // | Sf = …".
    if (const qsizetype first = note.indexOf(QLatin1Char('\n')); first >= 0)
        note.replace(first, 1, QLatin1Char(' '));
    if (const qsizetype second = note.indexOf(QLatin1Char('\n')); second >= 0)
        note.replace(second, 1, QStringLiteral(" | "));
    EXPECT_EQ(note, cli.value(QStringLiteral("note")).toString());
    // With a reduced section, the core's divided losses must equal the CLI's values to double
    // precision.
    if (d.reduced) {
        const QJsonObject loss = cli.value(QStringLiteral("loss")).toObject();
        const SummaryTable& table = window->findChild<SummaryPresenter*>()->summary().Table;
        EXPECT_DOUBLE_EQ(table.A690TableLoss, loss.value(QStringLiteral("a690")).toDouble());
        EXPECT_DOUBLE_EQ(table.TessivarTableLoss, loss.value(QStringLiteral("tessivar")).toDouble());
    }
}

// The four designs cover EN 1993-5 and ASD, metric and imperial units, one family and all
// families, initial and reduced sections, and a non-default divisor in each of the two groups.
TEST(Agreement, TheSummaryTabShowsWhatTheRankCommandComputes) {
    const RankDesign designs[] = {
        {"EN 1993-5, all families, initial section",
         true,
         true,
         0,
         "S355GP",
         {{"NB_MEd", "350"}, {"NB_VEd", "160"}, {"NB_NEd", "150"}, {"NB_BucklingLength", "12"}},
         std::nullopt},
        {"EN 1993-5, one family, reduced section after 50 years in water",
         true,
         true,
         1,
         "S355GP",
         {{"NB_MEd", "250"}, {"NB_VEd", "100"}},
         Corrosion{50, Exposure::Water, 3, Exposure::Soil, 0, QStringLiteral("water:3"),
                   QStringLiteral("soil:0")},
         true,
         1,
         0},
        {"ASD, all families, SfMin 1.5 and SfMax 3, initial section",
         false,
         true,
         0,
         "S240GP",
         {{"NB_M_asd", "200"},
          {"NB_N_asd", "300"},
          {"NB_e_asd", "50"},
          {"NB_SFMin", "1.5"},
          {"NB_SFMax", "3"}},
         std::nullopt},
        {"ASD imperial, all families, reduced section with Tessivar divided by 3",
         false,
         false,
         0,
         "S355GP",
         {{"NB_M_asd", "60"}, {"NB_N_asd", "20"}, {"NB_e_asd", "2"}},
         Corrosion{25, Exposure::Atmospheric, 1, Exposure::Soil, 1, QStringLiteral("atmospheric:1"),
                   QStringLiteral("soil:1")},
         true,
         0,
         1},
    };
    // Each design gets its own program folder and window, so no state carries over from one case
    // to the next.
    for (const RankDesign& d : designs)
        expectAgreement(d);
}

} // namespace
} // namespace tarnello::ui::test

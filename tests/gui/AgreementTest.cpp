// The window and the command-line tool agree. Each design below is entered into the real window as a user
// enters it (grade and section picked from their lists, the actions and parameters typed into their
// fields, the corrosion inputs through the design's corrosion setter that the corrosion inputs feed), and
// the same design is run by the built tarnello-cli on the same database and language file. Every number
// the results tab shows must be the CLI's value rounded as the label rounds it, every result sentence and
// the summary line must be the CLI's, and a check the CLI computed must show its resistance.

#include "GuiHelpers.h"

#include "base/DisplayUnits.h"
#include "frame/DesignController.h"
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
#include <QTest>

#include <cmath>
#include <optional>
#include <vector>

namespace tarnello::ui::test {
namespace {

// Corrosion by the annex tables: service life and the environment of each face ("water", 3).
struct Exposures {
    // Service life in years, sent to the CLI as --service-life and to the window as ServiceLife
    // after a cast to std::int16_t; every design that carries an Exposures gives it a value.
    int years = 0;
    // Read twice: group() turns it into the window's Exposure, and runCli joins it with the detail
    // as "group:detail", so {"water", 3} becomes "water:3" on the command line.
    const char* frontGroup = "atmospheric";
    int front = 0;
    const char* backGroup = "atmospheric";
    int back = 0;
};

// One design case, entered into the window and run by the CLI with the same numbers, then compared
// label by label.
struct Design {
    const char* title;
    // False selects ASD: the CLI gets --method asd, the window starts in ASD, and expectAgreement
    // then compares only the two safety-factor sentences besides the common totals.
    bool ec3 = true;
    // Chooses --units for the CLI, the window's start units, and which of a ValueLabel's two
    // decimal counts sets the tolerance.
    bool metric = true;
    const char* section;
    const char* grade;
    // Field and typed text, in typing order; the CLI gets the same numbers through the same options.
    std::vector<std::pair<const char*, const char*>> typed;
    // Without a value, no corrosion options reach the CLI and the design's corrosion setter is not
    // called.
    std::optional<Exposures> corrosion;
};

// Maps a NumberBox object name to the CLI option taking the same number, by a linear search of the
// pairs below.
const char* cliOption(const char* field) {
    static const std::pair<const char*, const char*> options[] = {
        {"NB_MEd", "--med"},
        {"NB_VEd", "--ved"},
        {"NB_NEd", "--ned"},
        {"NB_BucklingLength", "--buckling-length"},
        {"NB_WaterPressure", "--water-pressure"},
        {"NB_gamma_M0", "--gamma-m0"},
        {"NB_gamma_M1", "--gamma-m1"},
        {"NB_betaB", "--beta-b"},
        {"NB_betaD", "--beta-d"},
        {"NB_M_asd", "--m"},
        {"NB_N_asd", "--n"},
        {"NB_e_asd", "--e"},
        {"NB_SFMin", "--sf-min"},
    };
    for (const auto& [name, option] : options)
        if (qstrcmp(name, field) == 0) return option;
    // An unmapped field fails the test, but an empty option is still returned, so the argument
    // list is still built and the run goes on.
    ADD_FAILURE() << "no CLI option for " << field;
    return "";
}

// Any name other than "soil" or "water" maps to the atmospheric group.
Exposure group(const char* name) {
    if (qstrcmp(name, "soil") == 0) return Exposure::Soil;
    if (qstrcmp(name, "water") == 0) return Exposure::Water;
    return Exposure::Atmospheric;
}

// The design as tarnello-cli runs it, as JSON.
QJsonObject runCli(const Design& d, const QString& database) {
    // Global options come before the verify word and design options after it; the order of typed
    // pairs is kept, so the CLI sees the numbers in typing order.
    QStringList args = {QStringLiteral("--db"),
                        database,
                        QStringLiteral("--lang"),
                        QStringLiteral("EN"),
                        QStringLiteral("--units"),
                        QLatin1String(d.metric ? "metric" : "imperial"),
                        QStringLiteral("--format"),
                        QStringLiteral("json"),
                        QStringLiteral("verify"),
                        QStringLiteral("--method"),
                        QLatin1String(d.ec3 ? "ec3" : "asd"),
                        QStringLiteral("--section"),
                        QLatin1String(d.section),
                        QStringLiteral("--grade"),
                        QLatin1String(d.grade)};
    for (const auto& [field, text] : d.typed)
        args << QLatin1String(cliOption(field)) << QLatin1String(text);
    // For Exposures{50, "water", 3, "soil", 0} this appends --service-life 50 --front water:3
    // --back soil:0.
    if (d.corrosion)
        args << QStringLiteral("--service-life") << QString::number(d.corrosion->years)
             << QStringLiteral("--front")
             << QStringLiteral("%1:%2").arg(QLatin1String(d.corrosion->frontGroup)).arg(d.corrosion->front)
             << QStringLiteral("--back")
             << QStringLiteral("%1:%2").arg(QLatin1String(d.corrosion->backGroup)).arg(d.corrosion->back);
    QProcess cli;
    // The built CLI in the program folder given at build time, not a copy in the test's
    // ProgramFolder.
    cli.start(QStringLiteral(TARNELLO_PROGRAM_DIR "/tarnello-cli"), args);
    // A run over 30 seconds fails here, and the output read next may be incomplete.
    EXPECT_TRUE(cli.waitForFinished(30000));
    const QByteArray out = cli.readAllStandardOutput();
    // Exit codes 0 and 1 both pass; anything higher fails and prints the CLI's error output.
    EXPECT_LE(cli.exitCode(), 1) << cli.readAllStandardError().toStdString();
    // Output that is not a JSON object gives an empty object, which expectAgreement stops on
    // before comparing anything.
    return QJsonDocument::fromJson(out).object();
}

// The window on the shipped database and English texts, the same files the CLI reads.
struct ShippedWindow {
    ProgramFolder folder{QStringList{QStringLiteral("EN")}};
    AppController* app = nullptr;
    MainWindow* window = nullptr;

    ShippedWindow(bool ec3, bool metric) {
        // StartSettings sets the design method and units before the window starts, so the window
        // opens already in the mode the CLI is asked for.
        app = &StartOnShippedData(folder, StartSettings(ec3, metric));
        window = app->mainWindow();
    }

    // Entries are trimmed and may carry more text after the grade name; a match needs the exact
    // name or the name followed by a space or tab, so "S355GP" never picks an entry starting
    // "S355GPX".
    bool chooseGrade(const char* grade) const {
        auto* box = Find<QComboBox>(window, "CB_SteelGrades");
        for (int i = 0; i < box->count(); ++i) {
            const QString entry = box->itemText(i).trimmed();
            if (entry == QLatin1String(grade) || entry.startsWith(QLatin1String(grade) + QLatin1Char(' ')) ||
                entry.startsWith(QLatin1String(grade) + QLatin1Char('\t'))) {
                box->setCurrentIndex(i);
                return true;
            }
        }
        // Returning false lets the caller stop this design with the grade name in the message.
        return false;
    }
    bool pickSection(const char* name) const { return PickListedSection(window, name); }
    // Types as a user does: focus in, select all so the new text replaces the old, key clicks,
    // focus out. The ASSERTs only leave this helper, but their failures are still recorded.
    void type(const char* field, const char* text) const {
        auto* box = Find<NumberBox>(window, field);
        ASSERT_TRUE(box->isEnabled()) << field;
        Enter(box);
        box->selectAll();
        QTest::keyClicks(box, QLatin1String(text));
        Leave(box);
        // The box must hold the typed number after leaving it, so a box that rejected or changed
        // the input is caught here, not later as a mismatch with the CLI.
        ASSERT_EQ(box->text().toDouble(), QByteArray(text).toDouble()) << field;
    }
    QString label(const char* name) const { return Find<QLabel>(window, name)->text(); }
};

// The number a value label shows after "= " (none for "= ..." or an empty label).
std::optional<double> shownNumber(const QString& text) {
    // "= 1234 kNm" gives 1234 from the first word after "="; "= ..." and an empty label give no
    // number because the first word does not parse.
    QString t = text.trimmed();
    if (t.startsWith(QLatin1Char('='))) t = t.mid(1).trimmed();
    const QString first = t.section(QLatin1Char(' '), 0, 0);
    bool ok = false;
    const double value = first.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// A label may wrap its text over lines; newlines become spaces and runs of white space collapse,
// so it compares with the CLI's one-line text.
QString simplified(QString text) {
    return text.replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified();
}

// Returns the first check with this id; an absent id fails the test and gives an empty object,
// whose text and resistance read as empty.
QJsonObject checkOf(const QJsonObject& cli, const char* id) {
    for (const QJsonValue& check : cli.value(QStringLiteral("checks")).toArray())
        if (check.toObject().value(QStringLiteral("id")).toString() == QLatin1String(id))
            return check.toObject();
    ADD_FAILURE() << "the CLI has no check " << id;
    return {};
}

// Only "passed" and "failed" count as computed; any other outcome means the window may show no
// number for the check.
bool computed(const QJsonObject& check) {
    const QString outcome = check.value(QStringLiteral("outcome")).toString();
    return outcome == QLatin1String("passed") || outcome == QLatin1String("failed");
}

// One value label: where its number comes from in the CLI's output, how it is shown, and the check whose
// computation makes the label show a number.
struct ValueLabel {
    const char* label;
    // With both check and value set, as for Lbl_NplRd, the number comes from "values" while the
    // check's outcome still decides whether a number must show.
    const char* check;                // its resistance is the value; nullptr: `value` of "values"
    const char* value;                // key in "values" (when check is nullptr)
    std::optional<Quantity> quantity; // none: a plain number
    // Decimals the label rounds to, per unit system; the comparison allows half a unit in that
    // last place.
    int metricDecimals, imperialDecimals;
};

// Labels whose numbers are compared for EN 1993-5 designs; the bending label is not listed because
// its verdict is handled separately below.
const ValueLabel kEc3Labels[] = {
    {"Lbl_McRd", "bending", nullptr, Quantity::Moment, 0, 1},
    {"Lbl_McRdRedWater", "water_pressure", nullptr, Quantity::Moment, 1, 1},
    {"Lbl_VbRd", "shear_buckling", nullptr, Quantity::Axial, 0, 1},
    {"Lbl_VplRd", "shear", nullptr, Quantity::Axial, 0, 1},
    {"Lbl_MVRd", "bending_shear", nullptr, Quantity::Moment, 1, 1},
    {"Lbl_NplRd", "axial", "NplRd", Quantity::Axial, 0, 1},
    {"Lbl_MNRd", "bending_axial", nullptr, Quantity::Moment, 1, 1},
    {"Lbl_MNRdRed", "bending_axial_shear", nullptr, Quantity::Moment, 0, 1},
    {"Lbl_rho_p", nullptr, "RhoP", std::nullopt, 3, 3},
    {"Lbl_fyredWater", nullptr, "FyWater", Quantity::Stress, 1, 1},
    {"Lbl_lambda_w", nullptr, "LambdaW", std::nullopt, 3, 3},
    {"Lbl_fbv", nullptr, "Fbv", Quantity::Stress, 1, 1},
    {"Lbl_rho", nullptr, "RhoShear", std::nullopt, 3, 3},
    {"Lbl_Ncr", nullptr, "Ncr", Quantity::Axial, 0, 1},
    {"Lbl_lambda", nullptr, "LambdaBar", std::nullopt, 3, 3},
    {"Lbl_khi", nullptr, "Chi", std::nullopt, 3, 3},
    {"LbL_Psi", nullptr, "Phi", std::nullopt, 3, 3},
};

// Result sentence labels and the check whose "text" each must equal word for word.
const std::pair<const char*, const char*> kEc3Sentences[] = {
    {"Lbl_Result_VbRd", "shear_buckling"},         {"Lbl_Result_VplRd", "shear"},
    {"Lbl_Result_MVRd_2", "bending_shear"},        {"Lbl_Result_NplRd", "axial"},
    {"Lbl_Result_buckling", "buckling"},           {"Lbl_Result_MNRd", "bending_axial"},
    {"Lbl_Result_MNRdRed", "bending_axial_shear"},
};

void expectAgreement(const Design& d) {
    SCOPED_TRACE(d.title);
    ShippedWindow w(d.ec3, d.metric);
    ASSERT_NE(w.window, nullptr);
    // The section type is set to its first entry before the grade and section are picked from
    // their lists.
    Find<QComboBox>(w.window, "CB_SSPType")->setCurrentIndex(0);
    ASSERT_TRUE(w.chooseGrade(d.grade)) << d.grade;
    ASSERT_TRUE(w.pickSection(d.section)) << d.section;
    for (const auto& [field, text] : d.typed)
        w.type(field, text);
    if (d.corrosion) {
        CorrosionInputs corrosion;
        corrosion.state.ServiceLife = std::int16_t(d.corrosion->years);
        corrosion.state.ExposureFront = group(d.corrosion->frontGroup);
        corrosion.state.DetailFront = d.corrosion->front;
        corrosion.state.ExposureBack = group(d.corrosion->backGroup);
        corrosion.state.DetailBack = d.corrosion->back;
        // Corrosion goes through the design's setter rather than the corrosion widgets; the
        // current section is then shown again so the results reflect it.
        w.app->design().setCorrosion(corrosion);
        w.window->findChild<VerificationSession*>()->showCurrentSection();
    }

    // The CLI reads the same database file as the window, in this window's folder.
    const QJsonObject cli = runCli(d, w.folder.file(QStringLiteral("SSP Tarnello.daa")));
    ASSERT_FALSE(cli.isEmpty());
    const DesignEvaluation& shown = w.app->design().result();
    EXPECT_NEAR(shown.lossTotal,
                cli.value(QStringLiteral("loss")).toObject().value(QStringLiteral("total")).toDouble(),
                1e-12);
    EXPECT_EQ(shown.passed(), cli.value(QStringLiteral("passed")).toBool());
    EXPECT_EQ(simplified(w.label("Lbl_Summary_0")),
              simplified(cli.value(QStringLiteral("summary")).toString()));

    // ASD designs end here after comparing the two safety-factor sentences; none of the EN 1993-5
    // labels below apply.
    if (!d.ec3) {
        EXPECT_EQ(w.label("Lbl_Result_SF_Ini"),
                  checkOf(cli, "sf_initial").value(QStringLiteral("text")).toString());
        EXPECT_EQ(w.label("Lbl_Result_SF_Red"),
                  checkOf(cli, "sf_reduced").value(QStringLiteral("text")).toString());
        return;
    }

    const QJsonObject values = cli.value(QStringLiteral("values")).toObject();
    int numbersCompared = 0;
    QString notShown;
    for (const ValueLabel& v : kEc3Labels) {
        // Labels fed from "values" get an empty check object, so computed() is false for them and
        // no number is demanded.
        const QJsonObject check = v.check ? checkOf(cli, v.check) : QJsonObject();
        const QJsonValue source =
            v.value ? values.value(QLatin1String(v.value)) : check.value(QStringLiteral("resistance"));
        const std::optional<double> number = shownNumber(w.label(v.label));
        // A check the CLI computed must show a number; a label with no number is then skipped, and
        // only its name is collected.
        if (v.check && computed(check)) {
            EXPECT_TRUE(number.has_value())
                << v.label << " shows no number: " << w.label(v.label).toStdString();
        }
        if (!number) {
            notShown += QLatin1String(v.label) + QLatin1Char(' ');
            continue;
        }
        // A shown number with no CLI value stops this design, because there is nothing to compare
        // it to.
        ASSERT_TRUE(source.isDouble()) << v.label << " shows a number the CLI does not give";
        const int decimals = d.metric ? v.metricDecimals : v.imperialDecimals;
        const DisplayUnits units(d.metric ? UnitChoice::Metric : UnitChoice::Imperial);
        // units.shown converts the CLI's value into the display unit of its quantity; plain
        // numbers such as rho or chi are compared as given.
        const double expected = v.quantity ? units.shown(source.toDouble(), *v.quantity) : source.toDouble();
        // With 0 decimals the allowed gap is 0.5, with 3 it is 0.0005; the extra 1e-9 keeps a
        // value rounded at an exact half from failing on binary rounding.
        EXPECT_NEAR(*number, expected, 0.5 * std::pow(10.0, -decimals) + 1e-9)
            << v.label << " = " << w.label(v.label).toStdString();
        ++numbersCompared;
    }
    // At least four labels must have been compared, so a results tab that shows almost no numbers
    // fails and lists the silent labels.
    EXPECT_GE(numbersCompared, 4) << "without a number: " << notShown.toStdString();

    // The bending line carries the water-pressure verdict when the reduction was computed.
    const QJsonObject water = checkOf(cli, "water_pressure");
    // When the water-pressure reduction was computed its sentence takes the bending line;
    // otherwise the plain bending check's sentence is expected.
    const QJsonObject bending = computed(water) ? water : checkOf(cli, "bending");
    EXPECT_EQ(w.label("Lbl_Result_McRd"), bending.value(QStringLiteral("text")).toString());
    for (const auto& [label, id] : kEc3Sentences)
        EXPECT_EQ(w.label(label), checkOf(cli, id).value(QStringLiteral("text")).toString()) << label;
}

// Twelve designs: nine EN 1993-5 and three ASD, three of them imperial, five with corrosion by the
// annex tables.
TEST(Agreement, TheResultsTabShowsWhatTheCommandLineToolComputes) {
    const Design designs[] = {
        {"Z, water pressure 6 m and buckling",
         true,
         true,
         "Z700-420-12.0",
         "S355GP",
         {{"NB_MEd", "350"},
          {"NB_VEd", "160"},
          {"NB_NEd", "150"},
          {"NB_BucklingLength", "12"},
          {"NB_WaterPressure", "6"}},
         std::nullopt},
        {"Z, water pressure and 50 years of corrosion",
         true,
         true,
         "Z700-420-12.0",
         "S355GP",
         {{"NB_MEd", "350"},
          {"NB_VEd", "160"},
          {"NB_NEd", "150"},
          {"NB_BucklingLength", "12"},
          {"NB_WaterPressure", "6"}},
         Exposures{50, "water", 3, "soil", 0}},
        {"Z, heavy actions with shear and flexural buckling",
         true,
         true,
         "Z630-320-9.5",
         "S390GP",
         {{"NB_MEd", "300"}, {"NB_VEd", "450"}, {"NB_NEd", "900"}, {"NB_BucklingLength", "15"}},
         std::nullopt},
        {"Z, grade with a divisor of the front loss",
         true,
         true,
         "Z700-380-10.5",
         "Tessivar Vela 355",
         {{"NB_MEd", "300"}, {"NB_VEd", "100"}, {"NB_NEd", "200"}, {"NB_BucklingLength", "10"}},
         Exposures{50, "water", 3, "soil", 0}},
        {"Z, typed partial factors",
         true,
         true,
         "Z630-360-12.0",
         "S355GP",
         {{"NB_gamma_M0", "1.05"},
          {"NB_gamma_M1", "1.25"},
          {"NB_MEd", "500"},
          {"NB_VEd", "200"},
          {"NB_NEd", "400"},
          {"NB_BucklingLength", "8"}},
         std::nullopt},
        {"U, reduction factors and buckling",
         true,
         true,
         "U500-300-10.0",
         "S355GP",
         {{"NB_betaB", "0.8"},
          {"NB_betaD", "0.7"},
          {"NB_MEd", "250"},
          {"NB_VEd", "150"},
          {"NB_NEd", "600"},
          {"NB_BucklingLength", "10"}},
         std::nullopt},
        {"U, failing shear with corrosion",
         true,
         true,
         "U500-260-7.5",
         "S240GP",
         {{"NB_MEd", "120"}, {"NB_VEd", "700"}},
         Exposures{25, "atmospheric", 1, "soil", 1}},
        {"Imperial, Z with water pressure and buckling",
         true,
         false,
         "Z700-420-12.0",
         "S355GP",
         {{"NB_MEd", "80"},
          {"NB_VEd", "11"},
          {"NB_NEd", "10"},
          {"NB_BucklingLength", "40"},
          {"NB_WaterPressure", "18"}},
         std::nullopt},
        {"Imperial, Z with 75 years of corrosion",
         true,
         false,
         "Z770-480-12.5",
         "ASTM A 690",
         {{"NB_MEd", "90"}, {"NB_VEd", "20"}},
         Exposures{75, "water", 2, "soil", 4}},
        {"ASD, minimum safety factor 1.5",
         false,
         true,
         "Z630-320-9.5",
         "S240GP",
         {{"NB_M_asd", "200"}, {"NB_N_asd", "300"}, {"NB_e_asd", "50"}, {"NB_SFMin", "1.5"}},
         std::nullopt},
        {"ASD, U with corrosion",
         false,
         true,
         "U500-340-12.0",
         "S355GP",
         {{"NB_M_asd", "150"}, {"NB_N_asd", "200"}, {"NB_e_asd", "30"}},
         Exposures{25, "atmospheric", 1, "soil", 1}},
        {"ASD, imperial with a minimum safety factor",
         false,
         false,
         "Z630-360-11.0",
         "ASTM A 572 Gr 50",
         {{"NB_M_asd", "60"}, {"NB_N_asd", "20"}, {"NB_e_asd", "2"}, {"NB_SFMin", "1.2"}},
         std::nullopt},
    };
    // Each design builds its own ShippedWindow with its own ProgramFolder, so nothing typed for
    // one design carries into the next.
    for (const Design& d : designs)
        expectAgreement(d);
}

} // namespace
} // namespace tarnello::ui::test

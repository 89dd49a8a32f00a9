// The losses the window shows are the losses its evaluation used, and the same the command-line tool
// computes. Each corrosion set-up below is entered into the real window through the corrosion controls as
// a user enters it (service life and protections, exposure buttons and environment lists, the rate-source
// switch, project rates or losses, the divisor beside the grade), and the same design is run by the built
// tarnello-cli (`verify` and `losses`) on the same database and language file. The loss captions, the
// service-life caption, the loss line, the summary line and the result labels must say what the CLI says.

#include "GuiHelpers.h"

#include "base/DisplayUnits.h"
#include "base/TextIds.h"
#include "base/Units.h"
#include "frame/DesignController.h"
#include "widgets/Expander.h"
#include "widgets/IntegerComboBox.h"
#include "widgets/NumberBox.h"
#include "widgets/StatusLine.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <cmath>
#include <optional>
#include <vector>

namespace tarnello::ui::test {
namespace {

// One exposure of a face: group picks the radio button RB_<prefix>_<group> and, through kGroups,
// the CLI's group word; entry is the index in the face's detail list and the number after the
// colon, so {2, 3} is entered as RB_Front_2 with list index 3 and sent as "water:3".
struct Face {
    int group = 0; // 0 atmospheric, 1 soil, 2 water
    int entry = 0;
};

// One set-up entered into both the window and the CLI; cases fill title, metric, section, grade
// and actions by aggregate order and set the rest afterwards. With tables the faces are used and
// the project values are ignored; without them the reverse holds.
struct CorrosionCase {
    const char* title;
    bool metric = true;
    const char* section;
    const char* grade;
    // The same field names are mapped to CLI options in runCli, where any name other than the
    // buckling length, NB_MEd and NB_VEd becomes --ned.
    std::vector<std::pair<const char*, const char*>> actions; // NB_MEd, NB_VEd, NB_NEd, NB_BucklingLength
    bool tables = true;
    const char* serviceLife = nullptr; // typed years; none: 0
    Face front, back;                  // tables
    // A null protection, like a null service life, leaves the window's box untouched and omits the
    // matching CLI option.
    const char* protectionFront = nullptr;
    const char* protectionBack = nullptr;
    bool losses = false;              // project values are losses (else rates)
    const char* frontValue = nullptr; // project rate or loss, in the units of the set-up
    const char* backValue = nullptr;
    // A positive factor must be offered by a visible divisor button, or chooseFactor records a
    // failure.
    int reductionFactor = 0; // 0: the default of the grade's case
};

// Indexed by Face::group, so the order has to match the group numbers in the radio-button names.
const char* const kGroups[] = {"atmospheric", "soil", "water"};

// Builds the corrosion options to mirror what enter() types; optional options appear only when
// their field is set, and the table options and the project-value options are exclusive, just as
// the window shows one or the other.
QStringList cliCorrosion(const CorrosionCase& s) {
    QStringList args;
    if (s.serviceLife) args << QStringLiteral("--service-life") << QLatin1String(s.serviceLife);
    if (s.tables) {
        args << QStringLiteral("--front")
             << QStringLiteral("%1:%2").arg(QLatin1String(kGroups[s.front.group])).arg(s.front.entry)
             << QStringLiteral("--back")
             << QStringLiteral("%1:%2").arg(QLatin1String(kGroups[s.back.group])).arg(s.back.entry);
    } else {
        // "loss" or "rate" gives --front-loss/--back-loss or --front-rate/--back-rate, matching
        // the RB_ProjectRates_1/_0 choice in enter(); both project values must be set for these
        // cases.
        const char* kind = s.losses ? "loss" : "rate";
        args << QStringLiteral("--front-%1").arg(QLatin1String(kind)) << QLatin1String(s.frontValue)
             << QStringLiteral("--back-%1").arg(QLatin1String(kind)) << QLatin1String(s.backValue);
    }
    if (s.protectionFront) args << QStringLiteral("--protection-front") << QLatin1String(s.protectionFront);
    if (s.protectionBack) args << QStringLiteral("--protection-back") << QLatin1String(s.protectionBack);
    if (s.reductionFactor > 0)
        args << QStringLiteral("--reduction-factor") << QString::number(s.reductionFactor);
    return args;
}

// Runs the CLI once: with verify it runs "verify" with the section and actions, otherwise "losses"
// with only the grade and corrosion options; the global options come before the subcommand in
// either case.
QJsonObject runCli(const CorrosionCase& s, const QString& database, bool verify) {
    QStringList args = {QStringLiteral("--db"),     database,
                        QStringLiteral("--lang"),   QStringLiteral("EN"),
                        QStringLiteral("--units"),  QLatin1String(s.metric ? "metric" : "imperial"),
                        QStringLiteral("--format"), QStringLiteral("json")};
    args << QLatin1String(verify ? "verify" : "losses") << QStringLiteral("--grade")
         << QLatin1String(s.grade);
    if (verify) {
        args << QStringLiteral("--section") << QLatin1String(s.section);
        for (const auto& [field, text] : s.actions)
            args << (qstrcmp(field, "NB_BucklingLength") == 0 ? QStringLiteral("--buckling-length")
                     : qstrcmp(field, "NB_MEd") == 0          ? QStringLiteral("--med")
                     : qstrcmp(field, "NB_VEd") == 0          ? QStringLiteral("--ved")
                                                              : QStringLiteral("--ned"))
                 << QLatin1String(text);
    }
    args << cliCorrosion(s);
    QProcess cli;
    // TARNELLO_PROGRAM_DIR is joined to the literal at compile time, so it has to expand to a
    // string literal.
    cli.start(QStringLiteral(TARNELLO_PROGRAM_DIR "/tarnello-cli"), args);
    // A timeout is recorded as a failure, but the output read so far is still parsed and returned.
    EXPECT_TRUE(cli.waitForFinished(30000));
    // Exit codes 0 and 1 both pass; anything higher fails with the CLI's error output and the full
    // argument line in the message.
    EXPECT_LE(cli.exitCode(), 1) << cli.readAllStandardError().toStdString() << " "
                                 << args.join(QLatin1Char(' ')).toStdString();
    // Output that is not a JSON object yields an empty object, which expectAgreement asserts
    // against.
    return QJsonDocument::fromJson(cli.readAllStandardOutput()).object();
}

// The window started on the shipped data with the EN language file; its folder also supplies the
// database path handed to the CLI, so both sides read the same file.
struct ShippedWindow {
    ProgramFolder folder{QStringList{QStringLiteral("EN")}};
    AppController* app = nullptr;
    MainWindow* window = nullptr;

    explicit ShippedWindow(bool metric) {
        app = &StartOnShippedData(folder, StartSettings(true, metric));
        window = app->mainWindow();
    }
    template <typename T> T* find(const char* name) const { return Find<T>(window, name); }
    QString text(int number) const { return app->text(number); }

    // Matches the text before the first tab of each item, trimmed, so an item "S355GP\t..." is
    // chosen for "S355GP"; returns false and leaves the selection alone when no item matches.
    bool chooseGrade(const char* grade) const {
        auto* box = find<QComboBox>("CB_SteelGrades");
        for (int i = 0; i < box->count(); ++i)
            if (box->itemText(i).trimmed().section(QLatin1Char('\t'), 0, 0).trimmed() ==
                QLatin1String(grade)) {
                box->setCurrentIndex(i);
                return true;
            }
        return false;
    }
    bool pickSection(const char* name) const { return PickListedSection(window, name); }
    // Types as a user does: entering the box, selecting all so the keys replace the old text, then
    // leaving so the value is committed; the ASSERT only ends this helper, not the calling test.
    void typeNumber(const char* field, const char* keys) const {
        auto* box = find<NumberBox>(field);
        ASSERT_TRUE(box->isEnabled()) << field;
        Enter(box);
        box->selectAll();
        QTest::keyClicks(box, QLatin1String(keys));
        Leave(box);
    }
    // The same sequence on the editable line of a years list.
    void typeYears(const char* name, const char* keys) const {
        auto* box = find<IntegerComboBox>(name);
        ASSERT_TRUE(box->isEnabled()) << name;
        Enter(box->lineEdit());
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), QLatin1String(keys));
        Leave(box->lineEdit());
    }
    // The radio button of the group is clicked before the detail list's index is set.
    void chooseFace(const char* prefix, const Face& face) const {
        find<QRadioButton>(QStringLiteral("RB_%1_%2").arg(QLatin1String(prefix)).arg(face.group).toLatin1())
            ->click();
        auto* list = find<QComboBox>(QStringLiteral("CB_%1_Detail").arg(QLatin1String(prefix)).toLatin1());
        list->setCurrentIndex(face.entry);
    }
    // Takes the first space-separated word of each visible divisor button's text as its number,
    // skipping hidden buttons, and clicks the first whose number equals factor.
    void chooseFactor(int factor) const {
        for (const char* name : {"RB_A690_0", "RB_A690_1", "RB_A690_2"}) {
            auto* button = find<QRadioButton>(name);
            if (!button->isHidden() &&
                button->text().trimmed().section(QLatin1Char(' '), 0, 0).toInt() == factor) {
                button->click();
                return;
            }
        }
        // Records the failure without stopping, so the case goes on with the default divisor.
        ADD_FAILURE() << "no divisor " << factor << " offered";
    }
};

// The window as a user fills it for the set-up.
void enter(const ShippedWindow& w, const CorrosionCase& s) {
    // List index 0 is selected before the grade and section are chosen.
    w.find<QComboBox>("CB_SSPType")->setCurrentIndex(0);
    ASSERT_TRUE(w.chooseGrade(s.grade)) << s.grade;
    ASSERT_TRUE(w.pickSection(s.section)) << s.section;
    for (const auto& [field, text] : s.actions)
        w.typeNumber(field, text);
    // The corrosion sources are entered on the rates tab; the window then returns to tab 0 for
    // service life, protections and divisor.
    w.window->tabs()->setCurrentWidget(w.window->findChild<QWidget*>(QStringLiteral("TabSheetRates")));
    if (s.tables) {
        w.chooseFace("Front", s.front);
        w.chooseFace("Back", s.back);
    } else {
        // The rate-source switch is turned off before the project radio button and values, since
        // the project boxes are typed into only after it.
        w.find<QCheckBox>("SW_EC3_5")->setChecked(false);
        w.find<QRadioButton>(s.losses ? "RB_ProjectRates_1" : "RB_ProjectRates_0")->click();
        w.typeNumber("NB_Front", s.frontValue);
        w.typeNumber("NB_Back", s.backValue);
    }
    w.window->tabs()->setCurrentIndex(0);
    if (s.serviceLife) w.typeYears("CE_ServiceLife", s.serviceLife);
    if (s.protectionFront) w.typeYears("CE_ProtectionFront", s.protectionFront);
    if (s.protectionBack) w.typeYears("CE_ProtectionBack", s.protectionBack);
    if (s.reductionFactor > 0) w.chooseFactor(s.reductionFactor);
}

// A result label's number after "= ".
std::optional<double> shownNumber(const QString& text) {
    // Drops a leading "=" and parses the first space-separated word, so "= 712 kNm/m" gives 712
    // and a label that starts with text gives nullopt.
    QString t = text.trimmed();
    if (t.startsWith(QLatin1Char('='))) t = t.mid(1).trimmed();
    bool ok = false;
    const double value = t.section(QLatin1Char(' '), 0, 0).toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// Returns the first check with the id; when none has it, a failure is recorded and an empty object
// is returned, whose "text" reads as an empty string.
QJsonObject checkOf(const QJsonObject& cli, const char* id) {
    for (const QJsonValue& check : cli.value(QStringLiteral("checks")).toArray())
        if (check.toObject().value(QStringLiteral("id")).toString() == QLatin1String(id))
            return check.toObject();
    ADD_FAILURE() << "the CLI has no check " << id;
    return {};
}

// Newlines become spaces and runs of whitespace collapse, so a wrapped label compares equal to the
// CLI's one-line summary.
QString simplified(QString text) {
    return text.replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified();
}

// Each case gets a fresh window, so no state carries over from one set-up to the next.
void expectAgreement(const CorrosionCase& s) {
    SCOPED_TRACE(s.title);
    ShippedWindow w(s.metric);
    ASSERT_NE(w.window, nullptr);
    enter(w, s);
    const QString database = w.folder.file(QStringLiteral("SSP Tarnello.daa"));
    const QJsonObject verify = runCli(s, database, true);
    const QJsonObject losses = runCli(s, database, false);
    ASSERT_FALSE(verify.isEmpty());
    ASSERT_FALSE(losses.isEmpty());
    // A missing key reads as 0.
    const auto number = [&](const char* key) { return losses.value(QLatin1String(key)).toDouble(); };

    // The loss the evaluation used is the CLI's, and the inputs' losses are those of the evaluation.
    const DesignEvaluation& shown = w.app->design().result();
    // Exact equality: the window's evaluation and the CLI must produce the same double.
    EXPECT_DOUBLE_EQ(shown.lossTotal, number("total"));
    EXPECT_DOUBLE_EQ(w.app->design().inputs().corrosion.state.LossTotal, shown.lossTotal);
    EXPECT_EQ(w.app->design().inputs().corrosion.state.ReductionActive,
              losses.value(QStringLiteral("reduction_active")).toBool());

    // The loss texts, written from the CLI's numbers.
    const QString unit = s.metric ? QStringLiteral("mm") : QStringLiteral("mils");
    // Divides millimetres by k for display: 1 in metric, kMmPerMil in imperial, so captions show
    // mils.
    const double k = s.metric ? 1.0 : kMmPerMil;
    // Width-6 numbers with two decimals in metric and none in imperial; for example, 1.5 mm shows
    // as "  1.50 mm" and 2.4 mm as "    94 mils".
    const auto caption = [&](int text, double mm) {
        return QString::asprintf(s.metric ? " %s: %6.2f %s " : " %s: %6.0f %s ",
                                 w.text(text).toUtf8().constData(), mm / k, unit.toUtf8().constData());
    };
    // The front caption carries the reduced front loss, while the back caption carries the
    // unreduced back value.
    EXPECT_EQ(Find<QGroupBox>(w.window, "GB_Loss_Front")->title(),
              caption(kTextFrontFace, number("front_reduced")));
    EXPECT_EQ(Find<QGroupBox>(w.window, "GB_Loss_Back")->title(), caption(kTextBackFace, number("back")));
    // The imperial summary takes the CLI's total_mils directly rather than dividing total by k.
    EXPECT_EQ(Find<QGroupBox>(w.window, "GB_Loss_Summary")->title(),
              s.metric
                  ? caption(kTextLossOfThickness, number("total"))
                  : QString::asprintf(" %s: %6.0f mils ", w.text(kTextLossOfThickness).toUtf8().constData(),
                                      number("total_mils")));
    // The service-life header is compared only when a service life was typed and some loss
    // results.
    if (s.serviceLife && number("total") > 0) {
        const QString tail = s.metric ? QString::asprintf("%1.2f mm", number("total"))
                                      : QString::asprintf("%1.1f mils", number("total_mils"));
        EXPECT_EQ(Find<Expander>(w.window, "E_ServiceLife")->headerText(),
                  w.text(kTextServiceLife) + QStringLiteral(": ") + QLatin1String(s.serviceLife) +
                      QLatin1Char(' ') + w.text(kTextYears) + QStringLiteral(" | ") +
                      w.text(kTextLossOfThickness) + QStringLiteral(": ") + tail);
    }
    w.window->tabs()->setCurrentWidget(w.window->findChild<QWidget*>(QStringLiteral("TabSheetRates")));
    // The status line uses the unreduced front loss, and its total is computed here as front plus
    // back, not read from the CLI.
    const char* lineFormat = s.metric ? " %s: %s = %0.2f %s, %s = %0.2f %s. %s = %0.2f %s"
                                      : " %s: %s = %0.0f %s, %s = %0.0f %s. %s = %0.0f %s";
    const QByteArray u = unit.toUtf8();
    EXPECT_EQ(w.window->statusLine()->messageText(),
              QString::asprintf(lineFormat, w.text(kTextLossOfThicknessLine).toUtf8().constData(),
                                w.text(kTextFrontFace).toUtf8().constData(), number("front") / k,
                                u.constData(), w.text(kTextBackFace).toUtf8().constData(), number("back") / k,
                                u.constData(), w.text(kTextTotal).toUtf8().constData(),
                                (number("front") + number("back")) / k, u.constData()));

    // The agreement table, in the test report (--gtest_output=xml).
    ::testing::Test::RecordProperty(
        s.title, QStringLiteral("window %1 | %2 | %3 ; cli front %4 back %5 total %6 factor %7 passed %8")
                     .arg(Find<QGroupBox>(w.window, "GB_Loss_Front")->title().trimmed(),
                          Find<QGroupBox>(w.window, "GB_Loss_Back")->title().trimmed(),
                          Find<QGroupBox>(w.window, "GB_Loss_Summary")->title().trimmed())
                     .arg(number("front_reduced"))
                     .arg(number("back"))
                     .arg(s.metric ? number("total") : number("total_mils"))
                     .arg(losses.value(QStringLiteral("reduction_factor")).toInt())
                     .arg(verify.value(QStringLiteral("passed")).toBool() ? QStringLiteral("yes")
                                                                          : QStringLiteral("no"))
                     .toStdString());

    // The results of the reduced section.
    EXPECT_EQ(shown.passed(), verify.value(QStringLiteral("passed")).toBool());
    EXPECT_EQ(simplified(Find<QLabel>(w.window, "Lbl_Summary_0")->text()),
              simplified(verify.value(QStringLiteral("summary")).toString()));
    // The bending label holds the water-pressure check's text when that check actually passed or
    // failed; otherwise it holds the plain bending check's text.
    const QJsonObject water = checkOf(verify, "water_pressure");
    const bool waterComputed = water.value(QStringLiteral("outcome")).toString() == QLatin1String("passed") ||
                               water.value(QStringLiteral("outcome")).toString() == QLatin1String("failed");
    EXPECT_EQ(Find<QLabel>(w.window, "Lbl_Result_McRd")->text(),
              (waterComputed ? water : checkOf(verify, "bending")).value(QStringLiteral("text")).toString());
    for (const auto& [label, id] :
         {std::pair{"Lbl_Result_VplRd", "shear"}, std::pair{"Lbl_Result_VbRd", "shear_buckling"},
          std::pair{"Lbl_Result_MVRd_2", "bending_shear"}, std::pair{"Lbl_Result_NplRd", "axial"},
          std::pair{"Lbl_Result_MNRd", "bending_axial"},
          std::pair{"Lbl_Result_MNRdRed", "bending_axial_shear"}})
        EXPECT_EQ(Find<QLabel>(w.window, label)->text(),
                  checkOf(verify, id).value(QStringLiteral("text")).toString())
            << label;
    const DisplayUnits units(s.metric ? UnitChoice::Metric : UnitChoice::Imperial);
    const QJsonObject values = verify.value(QStringLiteral("values")).toObject();
    // Numbers are compared within half a unit of the last shown decimal: 0.5 in metric with no
    // decimals, 0.05 in imperial with one.
    for (const auto& [label, key, quantity, decimals] :
         {std::tuple{"Lbl_McRd", "McRd", Quantity::Moment, s.metric ? 0 : 1},
          std::tuple{"Lbl_VplRd", "VplRd", Quantity::Axial, s.metric ? 0 : 1},
          std::tuple{"Lbl_NplRd", "NplRd", Quantity::Axial, s.metric ? 0 : 1}}) {
        const std::optional<double> n = shownNumber(Find<QLabel>(w.window, label)->text());
        // Skipped when the label holds no leading number or the CLI gives no numeric value for the
        // key.
        if (!n || !values.value(QLatin1String(key)).isDouble()) continue;
        EXPECT_NEAR(*n, units.shown(values.value(QLatin1String(key)).toDouble(), quantity),
                    0.5 * std::pow(10.0, -decimals) + 1e-9)
            << label;
    }
}

// Runs twelve set-ups that cover tables, project rates and project losses, the divisors offered
// for two grades, and both unit systems.
TEST(CorrosionAgreement, TheLossesShownAreTheLossesTheCommandLineToolComputes) {
    // Shared by the metric cases; the imperial cases type only moment and shear.
    const std::vector<std::pair<const char*, const char*>> actions = {
        {"NB_MEd", "300"}, {"NB_VEd", "120"}, {"NB_NEd", "150"}, {"NB_BucklingLength", "10"}};
    std::vector<CorrosionCase> cases;
    {
        CorrosionCase s{"tables, water and soil with protections", true, "Z700-420-12.0", "S355GP", actions};
        s.serviceLife = "50";
        s.front = {2, 3};
        s.back = {1, 0};
        s.protectionFront = "10";
        s.protectionBack = "20";
        cases.push_back(s);
    }
    {
        CorrosionCase s{"project rates with a protected front", true, "Z630-360-12.0", "S355GP", actions};
        s.tables = false;
        s.serviceLife = "100";
        s.frontValue = "0.012";
        s.backValue = "0.008";
        s.protectionFront = "20";
        cases.push_back(s);
    }
    {
        CorrosionCase s{"project losses, U section", true, "U500-300-10.0", "S355GP", actions};
        s.tables = false;
        s.losses = true;
        s.frontValue = "2.4";
        s.backValue = "0.9";
        cases.push_back(s);
    }
    // The same losses under divisors 3, 2 and 1, so only the divisor differs among these cases.
    for (const int factor : {3, 2, 1}) {
        CorrosionCase s{factor == 3   ? "A690, project losses, divisor 3"
                        : factor == 2 ? "A690, project losses, divisor 2"
                                      : "A690, project losses, divisor 1",
                        true, "Z770-480-12.5", "ASTM A 690", actions};
        s.tables = false;
        s.losses = true;
        s.frontValue = "2.4";
        s.backValue = "0.9";
        s.reductionFactor = factor;
        cases.push_back(s);
    }
    {
        CorrosionCase s{"A690, tables, sea water splash zone", true, "Z770-480-12.5", "ASTM A 690", actions};
        s.serviceLife = "75";
        s.front = {2, 2};
        s.back = {1, 4};
        cases.push_back(s);
    }
    // The same splash-zone set-up under divisors 5 and 1.
    for (const int factor : {5, 1}) {
        CorrosionCase s{factor == 5 ? "Tessivar, splash zone, divisor 5" : "Tessivar, splash zone, divisor 1",
                        true, "Z700-380-10.5", "Tessivar Vela 355", actions};
        s.serviceLife = "75";
        s.front = {2, 2};
        s.back = {1, 0};
        s.reductionFactor = factor;
        cases.push_back(s);
    }
    {
        // No divisor is chosen, so this case runs with the grade's default.
        CorrosionCase s{"Tessivar, intertidal zone, divisor 3", true, "Z700-380-10.5", "Tessivar Vela 355",
                        actions};
        s.serviceLife = "50";
        s.front = {2, 3};
        s.back = {0, 1};
        s.protectionBack = "10";
        cases.push_back(s);
    }
    {
        // Imperial project rates are typed in the imperial units of the set-up, not in
        // millimetres.
        CorrosionCase s{
            "imperial project rates", false, "Z700-420-12.0", "S355GP", {{"NB_MEd", "80"}, {"NB_VEd", "11"}}};
        s.tables = false;
        s.serviceLife = "75";
        s.frontValue = "0.47";
        s.backValue = "0.3";
        cases.push_back(s);
    }
    {
        CorrosionCase s{"imperial tables, A690 in the splash zone",
                        false,
                        "Z770-480-12.5",
                        "ASTM A 690",
                        {{"NB_MEd", "90"}, {"NB_VEd", "20"}}};
        s.serviceLife = "100";
        s.front = {2, 2};
        s.back = {1, 1};
        s.reductionFactor = 2;
        cases.push_back(s);
    }
    for (const CorrosionCase& s : cases)
        expectAgreement(s);
}

} // namespace
} // namespace tarnello::ui::test

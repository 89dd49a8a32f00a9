// verify, losses and batch: the numbers the tool prints are the engine's, for the same inputs, in every
// format and unit system; bad input is refused before anything is computed.

#include "CliFixture.h"
#include "CliRunner.h"
#include "JsonValue.h"
#include "support/Files.h"

#include "base/LanguageTexts.h"
#include "base/TextIds.h"
#include "base/Units.h"
#include "corrosion/LossModel.h"
#include "design/WorkedFormula.h"
#include "sections/SectionProperties.h"
#include "verification/asd/VerifyASD.h"
#include "verification/ec3/VerifyEC3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace tarnello::test {
namespace {

// Runs the built command-line program on the fixture database and checks the verify, losses and
// batch commands from the outside: exit status, stdout in text, JSON or CSV, and stderr.
// RunOnFixture puts --db before the arguments. RunEngine replays the same inputs through
// ComputeLosses, ComputeSectionProperties and VerifyEC3, so printed numbers can be compared with
// the engine's bit for bit; other tests compare with hand-worked values or with a second run of
// the tool. Status 0 means passed, 1 failed, 2 input refused, and 3 a cases file that cannot be
// read.
CliRun RunOnFixture(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"--db", CliFixturePath().string()});
    return RunCli(arguments);
}

// Loads the English text table from the program's language folder. RunEngine hands it to VerifyEC3
// so the engine's result texts can be compared string for string with the tool's output, which
// these tests expect to be English whenever no --lang is given. The tiny-action test also reads
// its expected summary from it.
LanguageTexts EnglishTexts() {
    return LanguageTexts::LoadFile(std::filesystem::path(TARNELLO_PROGRAM_DIR) / "idioma" /
                                   "TarnelloLangEN.txt");
}

// The engine run the tool should have made: section 0 ("Z 10") in "Tessivar Vela 355", front face in the
// splash zone and back in soil for 50 years (divisor 5 by default), with water pressure, shear, axial
// force and a buckling length.
struct EngineRun {
    // Starts as the corrosion inputs the caller passes in. After ComputeLosses it also holds the
    // face losses, the divisor and LossTotal that the JSON loss block is compared with.
    CorrosionState corrosion;
    // Section properties after the total loss has been taken off, such as WelRed, AvRed and
    // ClassRed, filled by ComputeSectionProperties.
    CurrentSectionRecord record;
    // Classification output of the same call; FyInForce is read from it, and it is passed on to
    // VerifyEC3.
    ClassificationState strength;
    // Every resistance, ratio, verdict flag and check text of the EC3 verification.
    Ec3Results results;
};

// Replays in-process the chain the verify command is expected to run, so a test can demand
// bit-equal numbers. section and grade are indices into the database's parallel arrays and are
// cast to size_t without a check, so they must be in range.
EngineRun RunEngine(const SectionDatabase& db, int section, int grade, const Ec3Actions& actions,
                    const Ec3Parameters& parameters, const CorrosionState& corrosionInputs) {
    EngineRun run;
    run.corrosion = corrosionInputs;
    // Losses come first because their LossTotal is the thickness taken off the section in the next
    // step; swapping the two calls would give unreduced properties.
    ComputeLosses(run.corrosion, db, true, db.GradeNames[static_cast<std::size_t>(grade)]);
    ClassificationInputs classes;
    classes.IsUType = db.IsUType[static_cast<std::size_t>(section)];
    classes.GradeFy = db.GradeFyMPa[static_cast<std::size_t>(grade)];
    // ε = sqrt(235 / f_y): for f_y = 355 MPa that is sqrt(0.662) ≈ 0.814, and for 235 MPa it is
    // exactly 1.
    classes.GradeEpsilon = std::sqrt(235.0 / classes.GradeFy);
    // Class 4 sections get a reduced yield strength; the shipped-data test below expects M_c,Rd at
    // f_y(Class 3) for such a section.
    classes.ReduceClass4Fy = true;
    ComputeSectionProperties(db, section, run.corrosion.LossTotal, classes, run.record, run.strength);
    // The verification reads the reduced record, the grade's f_y, the partial factors and water
    // pressure, the actions, and the database's EC3 table.
    Ec3RunInputs in{run.record, classes.IsUType, classes.GradeFy, parameters, actions, db.Ec3Table};
    // A default DisplayFormat; the test expects the tool to format its check texts the same way,
    // since they are compared as strings.
    VerifyEC3(in, run.strength, run.results, EnglishTexts(), DisplayFormat{});
    return run;
}

// Runs verify once through the tool and once through RunEngine with the same section, grade,
// actions, factors and exposures. It then requires every printed number to equal the engine's
// double exactly, so the JSON writer must not round any of them.
TEST(CliVerify, JsonValuesEqualTheEngine) {
    SectionDatabase db = MakeCliFixture();
    CliRun run = RunOnFixture({"--format",
                               "json",
                               "verify",
                               "--section",
                               "Z 10",
                               "--grade",
                               "Tessivar Vela 355",
                               "--med",
                               "250",
                               "--ved",
                               "400",
                               "--ned",
                               "300",
                               "--buckling-length",
                               "8",
                               "--water-pressure",
                               "12.5",
                               "--gamma-set",
                               "EN 1993-5",
                               "--service-life",
                               "50",
                               "--front",
                               "water:2",
                               "--back",
                               "soil:0"});
    // A failed design exits 1 and is not an error, so both statuses are accepted here; the verdict
    // itself is checked against the engine further down.
    ASSERT_TRUE(run.status == 0 || run.status == 1) << run.err;
    JsonValue doc = JsonValue::Parse(run.out);

    // Same order and values as --med, --ved and --ned above.
    Ec3Actions actions{250, 400, 300};
    Ec3Parameters parameters;
    // The partial factors the tool is expected to take for the set named by --gamma-set; if that
    // set's factors change, these two lines must change with it.
    parameters.GammaM0Used = 1.0;
    parameters.GammaM1Used = 1.1;
    parameters.WaterPressure = 12.5;
    parameters.BucklingLength = 8;
    CorrosionState corrosion;
    corrosion.ServiceLife = 50;
    // --front water:2 is spelled out as the water exposure with detail 2, and --back soil:0 as the
    // soil exposure.
    corrosion.ExposureFront = Exposure::Water;
    corrosion.DetailFront = 2;
    corrosion.ExposureBack = Exposure::Soil;
    // Section index 0 and grade index 3 are taken to be the fixture entries named on the command
    // line above.
    EngineRun engine = RunEngine(db, 0, 3, actions, parameters, corrosion);
    const Ec3Results& r = engine.results;

    // Losses: 3.75 mm in the splash zone / 5 + 0.60 mm in soil.
    EXPECT_EQ(doc["loss"]["front"].number(), engine.corrosion.LossFront);
    // The reduced front loss is checked against a literal rather than the engine, which pins the
    // default divisor: 3.75 / 5 = 0.75 mm.
    EXPECT_EQ(doc["loss"]["front_reduced"].number(), 0.75);
    // The total is the reduced front plus the back, 0.75 + 0.60 = 1.35 mm, not 3.75 + 0.60.
    EXPECT_EQ(doc["loss"]["total"].number(), engine.corrosion.LossTotal);
    EXPECT_EQ(doc["loss"]["reduction_factor"].number(), 5.0);
    EXPECT_EQ(doc["properties"]["reduced"]["Wel"].number(), engine.record.WelRed);
    EXPECT_EQ(doc["properties"]["reduced"]["Av"].number(), engine.record.AvRed);
    EXPECT_EQ(doc["class_red"].number(), engine.record.ClassRed);
    EXPECT_EQ(doc["fy_in_force"].number(), engine.strength.FyInForce);

    // Pairs each key under "values" in the JSON with the engine field it must equal; a newly
    // printed value needs a row here before it is covered.
    const std::vector<std::pair<const char*, double>> values = {{"McRd", r.McRd},
                                                                {"McRdWater", r.McRdWater},
                                                                {"RhoP", r.RhoP},
                                                                {"FyWater", r.FyWater},
                                                                {"TMin", r.TMin},
                                                                {"BUsed", r.BUsed},
                                                                {"LambdaW", r.LambdaW},
                                                                {"Fbv", r.Fbv},
                                                                {"VbRd", r.VbRd},
                                                                {"VplRd", r.VplRd},
                                                                {"RhoShear", r.RhoShear},
                                                                {"MVRd", r.MVRd},
                                                                {"NplRd", r.NplRd},
                                                                {"Ncr", r.Ncr},
                                                                {"LambdaBar", r.LambdaBar},
                                                                {"Phi", r.Phi},
                                                                {"Chi", r.Chi},
                                                                {"BucklingRatio", r.BucklingRatio},
                                                                {"AxialLimitK", r.AxialLimitK},
                                                                {"AxialFactor", r.AxialFactor},
                                                                {"MNRd", r.MNRd},
                                                                {"FyShear", r.FyShear},
                                                                {"McRdShear", r.McRdShear},
                                                                {"NplRdShear", r.NplRdShear},
                                                                {"MNVRd", r.MNVRd}};
    // Streaming the key makes a failure name the value that differs.
    for (const auto& [name, expected] : values)
        EXPECT_EQ(doc["values"][name].number(), expected) << name;
    EXPECT_GT(r.RhoP, 0.0f); // the water-pressure reduction really ran
    // A positive N_cr shows that the buckling length was used, so the buckling values above are
    // not trivially equal zeros.
    EXPECT_GT(r.Ncr, 0.0);
    EXPECT_EQ(doc["utilisation"].number(), r.UtilisationRatio);
    EXPECT_EQ(doc["utilisation_unreduced"].number(), r.UtilisationUnreduced);
    // A run passes only when the engine both produced results and passed the verification, so a
    // run without results can never report passed.
    EXPECT_EQ(doc["passed"].boolean(), r.VerificationPassed && r.ResultsAvailable);
    // The exit status follows the printed verdict: 0 for passed, 1 for failed.
    EXPECT_EQ(run.status, doc["passed"].boolean() ? 0 : 1);

    // The checks array has a fixed order of nine entries, and this test pins four positions: 0
    // bending, 1 water pressure, 3 the shear text built from V_pl,Rd, and 6 buckling. Reordering
    // the checks breaks these indices and the one in the imperial test.
    const auto& checks = doc["checks"].array();
    ASSERT_EQ(checks.size(), 9u);
    EXPECT_EQ(checks[0]["id"].string(), "bending");
    EXPECT_EQ(checks[0]["text"].string(), r.McRdResultText);
    EXPECT_EQ(checks[1]["id"].string(), "water_pressure");
    EXPECT_EQ(checks[1]["resistance"].number(), r.McRdWater);
    EXPECT_EQ(checks[3]["text"].string(), r.VplRdResultText);
    EXPECT_EQ(checks[6]["id"].string(), "buckling");
    EXPECT_EQ(checks[6]["text"].string(), r.BucklingResultText);
}

// Pins the verdict on both sides of the bending resistance, the rule for actions too small to
// count, the language switch, and an ASD run in CSV.
TEST(CliVerify, ExitStatusAndTextFollowTheVerdict) {
    // Z 10 in S355GP: M_c,Rd = 1200 cm³/m * 355 MPa / 1.0 / 1000 = 426 kNm/m.
    CliRun pass = RunOnFixture(
        {"verify", "--section", "Z 10", "--grade", "S355GP", "--med", "426", "--gamma-m0", "1.0"});
    // M_Ed equal to M_c,Rd passes because the check is M_Ed <= M_c,Rd, so 426 against 426 exits 0
    // with η = 426 / 426 = 1.00.
    EXPECT_EQ(pass.status, 0) << pass.err;
    EXPECT_NE(pass.out.find("M_c,Rd = 426 kNm/m"), std::string::npos) << pass.out;
    EXPECT_NE(pass.out.find("M_Ed <= M_c,Rd. Ok!"), std::string::npos) << pass.out;
    EXPECT_NE(pass.out.find("\u03b7 = 1.00"), std::string::npos) << pass.out;

    CliRun fail = RunOnFixture(
        {"verify", "--section", "Z 10", "--grade", "S355GP", "--med", "427", "--gamma-m0", "1.0"});
    // One kNm/m more fails. 427 / 426 ≈ 1.0023 would still read 1.00 at two decimals, so the exit
    // status has to follow the comparison, not the rounded ratio.
    EXPECT_EQ(fail.status, 1) << fail.err;
    EXPECT_NE(fail.out.find("M_Ed > M_c,Rd."), std::string::npos) << fail.out;
    // A failed verification is a result, not an error, so nothing is written to stderr.
    EXPECT_EQ(fail.err, "");

    // Actions that round to nothing verify nothing: the run's flag and the exit status fail, the summary line
    // asks for the actions, and a batch case of the same action says the same.
    CliRun tiny = RunOnFixture(
        {"--format", "json", "verify", "--section", "Z 10", "--grade", "S355GP", "--med", "0.3"});
    EXPECT_EQ(tiny.status, 1) << tiny.err;
    JsonValue tinyJson = JsonValue::Parse(tiny.out);
    EXPECT_FALSE(tinyJson["passed"].boolean());
    // The summary is the localised prompt for actions, compared with the English text table rather
    // than with a literal.
    EXPECT_EQ(tinyJson["summary"].string(), EnglishTexts().Text(kTextEnterTheActions));
    std::filesystem::path cases = TestFolder() / "tiny.csv";
    // One row too small to count and one ordinary bending row; each row of the batch's CSV output
    // starts with the name and the passed flag.
    WriteFile(cases, "name,M,V,N\ntiny,0.3,0,0\nreal,100,0,0\n");
    CliRun batch = RunOnFixture(
        {"--format", "csv", "batch", "--section", "Z 10", "--grade", "S355GP", "--cases", cases.string()});
    // The leading newline anchors the match to the start of a row, so it cannot match inside
    // another field.
    EXPECT_NE(batch.out.find("\ntiny,false,"), std::string::npos) << batch.out;
    EXPECT_NE(batch.out.find("\nreal,true,"), std::string::npos) << batch.out;

    // The texts follow --lang: the summary line of a passed verification starts with the German text.
    CliRun german =
        RunOnFixture({"--lang", "DE", "verify", "--section", "Z 10", "--grade", "S355GP", "--med", "100"});
    EXPECT_EQ(german.status, 0) << german.err;
    LanguageTexts de = LanguageTexts::LoadFile(std::filesystem::path(TARNELLO_PROGRAM_DIR) / "idioma" /
                                               "TarnelloLangDE.txt");
    // The verified text must open a line and be followed by a space, so the match is the summary
    // line itself and not a fragment elsewhere.
    EXPECT_NE(german.out.find("\n" + de.Text(kTextSectionVerified) + " "), std::string::npos) << german.out;

    // ASD: M = 100 kNm/m on W_el 1000 cm³/m gives 100 MPa, Sf = 355 / 100 = 3.55.
    CliRun asd = RunOnFixture({"--format", "csv", "verify", "--method", "asd", "--section", "Z 10", "--grade",
                               "S355GP", "--m", "100"});
    // --m is the ASD moment option; without --method asd it is refused, as the bad-input test
    // shows. In the expected CSV row, the cell holding the formula text is wrapped in double
    // quotes and begins with an apostrophe before the "=".
    EXPECT_EQ(asd.status, 0) << asd.err;
    // A text starting with "=" is quoted so that a spreadsheet shows it as text, not as a formula.
    EXPECT_NE(asd.out.find("sf_initial,true,passed,1,3.55,true,\"'= 3.55 ≥ 1.00\""), std::string::npos)
        << asd.out;
}

TEST(CliVerify, ImperialInputsAreConvertedWithTheProgramsFactors) {
    // Prepends JSON output and tolerates either verdict, so each call only has to name the
    // imperial options.
    auto json = [](std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {"--format", "json"});
        CliRun run = RunOnFixture(arguments);
        EXPECT_TRUE(run.status == 0 || run.status == 1) << run.err;
        return JsonValue::Parse(run.out);
    };
    // 100 kips*ft/ft, 20 kips/ft, 30 ft of buckling length and 40 mils of project loss per face.
    JsonValue imperial = json({"--units", "imperial", "verify", "--section", "U 10", "--grade", "S240GP",
                               "--med", "100", "--ved", "20", "--ned", "20", "--buckling-length", "30",
                               "--front-loss", "40", "--back-loss", "40"});
    // Exact equality means the tool must convert with the same constants from base/Units.h; a
    // differently rounded factor would show here.
    EXPECT_EQ(imperial["checks"][0]["action"].number(), 100 * kKNmPerKipFtPerFt);
    // checks[3] is the shear check, so its action is V_Ed converted from kips/ft.
    EXPECT_EQ(imperial["checks"][3]["action"].number(), 20 * kKNPerKipPerFt);
    EXPECT_EQ(imperial["loss"]["front"].number(), 1.02); // 40 * 0.025399956 = 1.01599824 -> 1.02 mm
    // Imperial f_y is the grade's ksi value times 6.89714.
    EXPECT_EQ(imperial["fy"].number(), 34.8 * kMPaPerKsi);
    // A positive N_cr shows that the 30 ft buckling length went through the conversion into the
    // buckling check.
    EXPECT_GT(imperial["values"]["Ncr"].number(), 0.0);
}

// Every refusal must exit 2, write exactly one line to stderr that holds the expected fragment,
// and write nothing to stdout. The fragments are matched as substrings, so the full message may
// say more around them.
TEST(CliVerify, BadInputIsRefusedWithOneLine) {
    // Each entry holds the options added to a base verify command and the fragment its error must
    // contain. Together they cover the bounds of actions, water pressure and buckling length,
    // decimal commas, non-numbers, a missing action or buckling length, partial-factor ranges, an
    // unknown set, ASD-only options, service-life and environment rules, a protection longer than
    // the life, rate and loss bounds, mixing a loss with a rate, and a divisor with nothing to
    // divide.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--med", "1001"}, "--med 1001 is above its bound of 1000 kNm/m"},
        {{"--med", "-5"}, "negative values are refused"},
        {{"--med", "12,5"}, "use \".\" as decimal separator"},
        {{"--med", "abc"}, "'abc' is not a number"},
        {{"--ved", "10", "--water-pressure", "21"}, "--water-pressure 21 is above its bound of 20 m"},
        {{"--ned", "10", "--buckling-length", "51"}, "--buckling-length 51 is above its bound of 50 m"},
        {{"--ned", "10"}, "an axial force needs the buckling length"},
        {{}, "no action given"},
        {{"--med", "10", "--gamma-m0", "0.9"}, "--gamma-m0 0.9 is outside 1 to 2"},
        {{"--med", "10", "--beta-b", "1.2"}, "--beta-b 1.2 is outside 0.1 to 1"},
        {{"--med", "10", "--gamma-set", "Annex C"}, "no partial-factor set named 'Annex C'"},
        {{"--med", "10", "--m", "10"}, "option --m belongs to --method asd"},
        {{"--med", "10", "--service-life", "120", "--front", "soil:0", "--back", "soil:0"},
         "--service-life 120 is above the longest of 100 years"},
        {{"--med", "10", "--service-life", "50"}, "needs the environment of both faces"},
        {{"--med", "10", "--service-life", "50", "--front", "water:5", "--back", "soil:0"},
         "the water environments of annex 'EN 1993-5' are 0 to 4"},
        {{"--med", "10", "--service-life", "20", "--protection-front", "25", "--front", "soil:0", "--back",
          "soil:0"},
         "--protection-front 25 is longer than the service life of 20 years"},
        {{"--med", "10", "--front-rate", "0.2", "--service-life", "50"},
         "--front-rate 0.2 is above its bound of 0.100"},
        {{"--med", "10", "--front-loss", "5"}, "--front-loss 5 is above its bound of 4.00 mm"},
        {{"--med", "10", "--front-loss", "1", "--front-rate", "0.01"}, "not both"},
        {{"--med", "10", "--reduction-factor", "3"}, "no divisor of the front loss applies"},
    };
    for (const auto& [extra, message] : cases) {
        // The base command names a section and grade but no action, which is how the empty entry
        // reaches "no action given".
        std::vector<std::string> arguments = {"verify", "--section", "Z 10", "--grade", "S355GP"};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        CliRun run = RunOnFixture(arguments);
        EXPECT_EQ(run.status, 2) << message << "\n" << run.err;
        EXPECT_NE(run.err.find(message), std::string::npos)
            << "expected: " << message << "\nstderr: " << run.err;
        // A refusal is a single line, so no further lines may follow the message.
        EXPECT_EQ(LineCount(run.err), 1u) << run.err;
        // Input is refused before anything is computed, so no partial result reaches stdout.
        EXPECT_EQ(run.out, "") << message;
    }
    // Imperial bounds are the database's truncated imperial limits: 1000 kNm/m is 224.7 kips*ft/ft.
    CliRun imperial = RunOnFixture(
        {"--units", "imperial", "verify", "--section", "Z 10", "--grade", "S355GP", "--med", "224.8"});
    // 224.8 lies just above the imperial bound printed below, so the bound is applied in the typed
    // unit.
    EXPECT_EQ(imperial.status, 2);
    EXPECT_NE(imperial.err.find("above its bound of 224.7 kips*ft/ft"), std::string::npos) << imperial.err;
    // Missing options and unknown names.
    CliRun missing = RunOnFixture({"verify", "--grade", "S355GP", "--med", "10"});
    // A missing required option is also a refusal with status 2.
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("missing option --section"), std::string::npos) << missing.err;
}

// Z 10 in S240GP with a loss of 4 mm under 10 m of water: (b / t_min) * eps = (450 / sqrt 2) / 6 * 0.99 =
// 52.5, beyond the rho_p table, so M_c,Rd,red = 0. Bending alone (M_Ed / M_c,Rd about 0.05) would pass.
TEST(CliVerify, AFailedCheckWithoutResistanceGovernsTheRatio) {
    // Both faces get a project loss of 2 mm, and the design carries 10 m of water pressure with a
    // small moment.
    const std::vector<std::string> design = {
        "verify",           "--section", "Z 10",         "--grade", "S240GP",      "--med", "10",
        "--water-pressure", "10",        "--front-loss", "2",       "--back-loss", "2"};
    CliRun text = RunOnFixture(design);
    EXPECT_EQ(text.status, 1) << text.err;
    // The text report prints the ratio as infinity and names the check that has no resistance.
    EXPECT_NE(text.out.find("Utilisation ratio = \u221e (water_pressure)"), std::string::npos) << text.out;

    std::vector<std::string> json = {"--format", "json"};
    json.insert(json.end(), design.begin(), design.end());
    CliRun run = RunOnFixture(json);
    ASSERT_EQ(run.status, 1) << run.err;
    JsonValue doc = JsonValue::Parse(run.out);
    EXPECT_TRUE(doc["utilisation"].isNull()) << run.out; // no finite ratio; JSON has no infinity
    // The governing check is still named even though the ratio is null.
    EXPECT_EQ(doc["governing_check"].string(), "water_pressure");
}

// Checks the losses command on its own: table lookups with a grade divisor, project rates with a
// front protection period, the first rows of the annex table, and the text output with the divisor
// switched off.
TEST(CliLosses, FacesTotalAndGradeDivisor) {
    // A690 in the splash zone for 50 years: front 3.75 / 3 = 1.25 mm, back in soil 0.60 mm.
    CliRun run = RunOnFixture({"--format", "json", "losses", "--service-life", "50", "--front", "water:2",
                               "--back", "soil:0", "--grade", "ASTM A 690"});
    ASSERT_EQ(run.status, 0) << run.err;
    JsonValue doc = JsonValue::Parse(run.out);
    EXPECT_EQ(doc["front"].number(), 3.75);
    EXPECT_EQ(doc["front_reduced"].number(), 1.25);
    EXPECT_EQ(doc["back"].number(), 0.6);
    // The total uses the reduced front: 1.25 + 0.60 = 1.85 mm.
    EXPECT_EQ(doc["total"].number(), 1.85);
    EXPECT_EQ(doc["reduction_factor"].number(), 3.0);

    // Project rates: 0.012 and 0.0075 mm/year over 100 years, the front protected for 20 years.
    CliRun rates = RunOnFixture({"--format", "csv", "losses", "--front-rate", "0.012", "--back-rate",
                                 "0.0075", "--service-life", "100", "--protection-front", "20"});
    ASSERT_EQ(rates.status, 0) << rates.err;
    // Rates times exposed years: front 0.012 × (100 − 20) = 0.96 mm, back 0.0075 × 100 = 0.75 mm,
    // total 1.71 mm. With no grade given, the printed divisor is 1 and the reduced front equals
    // the front.
    EXPECT_EQ(rates.out, "front [mm],back [mm],front_reduced [mm],total [mm],reduction_factor\n"
                         "0.96,0.75,0.96,1.71,1\n");

    // The annex's row of 0 years: no loss at 0 years, and from zero up to the 5-year row (intertidal zone
    // 0.25 mm at 5 years, so 0.10 mm at 2 years).
    for (const auto& [years, front] : {std::pair{"0", "0.00"}, std::pair{"2", "0.10"}}) {
        // water:3 is the intertidal zone of the comment above; the back face does not enter the
        // first column that is checked.
        CliRun young = RunOnFixture(
            {"--format", "csv", "losses", "--service-life", years, "--front", "water:3", "--back", "soil:0"});
        ASSERT_EQ(young.status, 0) << young.err;
        // Takes the first field of the data row together with its comma, so "0.00" cannot match
        // the start of a longer number such as "0.005".
        EXPECT_EQ(young.out.substr(young.out.find('\n') + 1, std::string(front).size() + 1),
                  std::string(front) + ",")
            << years << " years: " << young.out;
    }

    CliRun text = RunOnFixture({"losses", "--service-life", "50", "--front", "water:2", "--back", "soil:0",
                                "--grade", "Tessivar Vela 355", "--reduction-factor", "1"});
    ASSERT_EQ(text.status, 0) << text.err;
    // With --reduction-factor 1 the front is not divided, so the total is 3.75 + 0.60 = 4.35 mm.
    EXPECT_NE(text.out.find("4.35 mm"), std::string::npos) << text.out;
}

// Three cases in a file with CRLF line ends: the first name holds doubled quotes, a backslash and
// a tab, the second a comma, and empty l and w cells mean no buckling length and no water
// pressure. Each case must equal a separate verify run with the same options.
TEST(CliBatch, EachCaseEqualsItsOwnVerification) {
    std::filesystem::path cases = TestFolder() / "cases.csv";
    // The first name holds a quote, a backslash and a tab, which JSON and CSV must escape.
    WriteFile(cases, "name,M,V,N,l,w\r\n"
                     "\"quay \"\"A\"\" \\\t1\",250,400,300,8,12.5\r\n"
                     "\"wall, upper\",500,100,0,,\r\n"
                     "light,10,0,0,,6\r\n");
    CliRun batch =
        RunOnFixture({"--format", "json", "batch", "--section", "Z 10", "--grade", "S355GP", "--cases",
                      cases.string(), "--service-life", "25", "--front", "water:0", "--back", "soil:1"});
    // Batch exits 0 here, where all three cases are expected to pass.
    ASSERT_EQ(batch.status, 0) << batch.err;
    JsonValue doc = JsonValue::Parse(batch.out);
    ASSERT_EQ(doc["cases"].array().size(), 3u);
    // The name is read with CSV quoting undone ("" becomes ") and is written to JSON with every
    // character kept.
    EXPECT_EQ(doc["cases"][0]["name"].string(), "quay \"A\" \\\t1");
    EXPECT_EQ(doc["cases"][1]["name"].string(), "wall, upper");

    // The verify options that match each row; an empty cell becomes an absent option.
    const std::vector<std::vector<std::string>> single = {{"--med", "250", "--ved", "400", "--ned", "300",
                                                           "--buckling-length", "8", "--water-pressure",
                                                           "12.5"},
                                                          {"--med", "500", "--ved", "100"},
                                                          {"--med", "10", "--water-pressure", "6"}};
    for (std::size_t i = 0; i < single.size(); ++i) {
        std::vector<std::string> arguments = {"--format", "json",   "verify",         "--section", "Z 10",
                                              "--grade",  "S355GP", "--service-life", "25",        "--front",
                                              "water:0",  "--back", "soil:1"};
        arguments.insert(arguments.end(), single[i].begin(), single[i].end());
        // This verify's status is not checked; its JSON is compared field by field with the batch
        // case.
        JsonValue verify = JsonValue::Parse(RunOnFixture(arguments).out);
        const JsonValue& c = doc["cases"][i];
        EXPECT_EQ(c["passed"].boolean(), verify["passed"].boolean()) << i;
        EXPECT_EQ(c["utilisation"].number(), verify["utilisation"].number()) << i;
        EXPECT_EQ(c["governing_check"].string(), verify["governing_check"].string()) << i;
        EXPECT_EQ(c["McRd"].number(), verify["values"]["McRd"].number()) << i;
        EXPECT_EQ(c["NplRd"].number(), verify["values"]["NplRd"].number()) << i;
    }

    CliRun csv = RunOnFixture(
        {"--format", "csv", "batch", "--section", "Z 10", "--grade", "S355GP", "--cases", cases.string()});
    ASSERT_EQ(csv.status, 0) << csv.err;
    // The CSV header is fixed, with units in brackets.
    EXPECT_EQ(csv.out.substr(0, csv.out.find('\n')),
              "name,passed,utilisation,governing,McRd [kNm/m],VplRd [kN/m],NplRd [kN/m]");
    // The header plus one line per case; the embedded tab and quotes do not split a row.
    EXPECT_EQ(LineCount(csv.out), 4u);
    // The name is written back with the same quoting it was read with.
    EXPECT_NE(csv.out.find("\n\"quay \"\"A\"\" \\\t1\",true,"), std::string::npos) << csv.out;

    // ASD cases: name, M, N, e.
    std::filesystem::path asdCases = TestFolder() / "asd.csv";
    WriteFile(asdCases, "name,M,N,e\nbending,100,0,0\n");
    CliRun asd = RunOnFixture({"--format", "csv", "batch", "--method", "asd", "--section", "Z 10", "--grade",
                               "S355GP", "--cases", asdCases.string()});
    ASSERT_EQ(asd.status, 0) << asd.err;
    // ASD batch output has its own columns. The initial factor is 3.55 = 355 / 100, as in the
    // single ASD run, and with no losses given the reduced factor prints 0.00.
    EXPECT_EQ(asd.out, "name,passed,SfIni,SfRed\nbending,true,3.55,0.00\n");
}

TEST(CliBatch, AMalformedRowNamesFileAndLineAndWritesNothing) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"name,M,V,N\nok,10,10,0\nbad,10,x,0\n", "line 3, column v: 'x' is not a number"},
        {"name,M,V,N\nok,10,10\n", "line 2: 3 fields where the header has 4"},
        {"name,M,V,N\nbig,5000,0,0\n", "line 2, column m: 5000 is above its bound of 1000 kNm/m"},
        {"name,M,V,N\nneg,-1,0,0\n", "line 2, column m: negative values are refused"},
        {"name,M,V,N\naxial,0,0,50\n", "line 2: an axial force needs the buckling length"},
        {"name,M,V\nx,1,1\n", "line 1: the header lacks the column 'n'"},
        {"name,M,V,N,e\nx,1,1,1,1\n", "line 1: unknown column 'e'"},
        {"", "the file is empty"},
    };
    // Gives each entry its own file name, so a message cannot come from an earlier file.
    int number = 0;
    for (const auto& [content, message] : cases) {
        std::filesystem::path path = TestFolder() / ("malformed" + std::to_string(number++) + ".csv");
        WriteFile(path, content);
        CliRun run =
            RunOnFixture({"batch", "--section", "Z 10", "--grade", "S355GP", "--cases", path.string()});
        EXPECT_EQ(run.status, 2) << message;
        EXPECT_NE(run.err.find(path.string()), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(message), std::string::npos)
            << "expected: " << message << "\nstderr: " << run.err;
        EXPECT_EQ(run.out, "");
    }
    CliRun missing = RunOnFixture({"batch", "--section", "Z 10", "--grade", "S355GP", "--cases",
                                   (TestFolder() / "absent.csv").string()});
    // A file that cannot be read exits 3, set apart from the 2 given for refused content.
    EXPECT_EQ(missing.status, 3);
    EXPECT_NE(missing.err.find("absent.csv"), std::string::npos);
}

// The text output of a failing design on the shipped data: each check's formulas written out with the
// numbers they used, and every one of them, worked through, gives its printed result to the last digit;
// the verdict names the ratio and the governing check with its clause.
TEST(CliVerify, TextFormulasReproduceTheirValuesAndTheVerdictNamesTheGoverningCheck) {
    // No --db is given, so the run uses the program's own data and the section and grade names
    // must exist there.
    const CliRun run = RunCli({"--lang",
                               "EN",
                               "verify",
                               "--section",
                               "Z700-420-12.0",
                               "--grade",
                               "S355GP",
                               "--med",
                               "350",
                               "--ved",
                               "160",
                               "--ned",
                               "150",
                               "--buckling-length",
                               "12",
                               "--water-pressure",
                               "6",
                               "--service-life",
                               "50",
                               "--front",
                               "water:2",
                               "--back",
                               "soil:1"});
    // The design fails, so the status is 1, and the output is still the full text report.
    ASSERT_EQ(run.status, 1) << run.err;
    int formulas = 0;
    std::istringstream lines(run.out);
    // For each indented line with at least two " = ", the part between the last two is evaluated
    // as arithmetic and printed with as many decimals as the printed result has. For example, "  M
    // = 1.0 * 1200 * 355 / 1.0 / 1000 = 426 kNm/m" evaluates to 426; the result field "426" has 0
    // decimals, so FormatFixed must give "426".
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("  ", 0) != 0 || line.find(" = ") == std::string::npos) continue;
        const std::size_t last = line.rfind(" = ");
        // Searching from last − 1 finds the " = " before the last one; a line with a single " = "
        // names a value without working it out and is skipped.
        const std::size_t before = line.rfind(" = ", last - 1);
        if (before == std::string::npos) continue;
        const auto value = EvaluateArithmetic(line.substr(before + 3, last - before - 3), DisplayFormat{});
        // A middle part that holds symbols, such as the formula written in names, does not
        // evaluate and is skipped.
        if (!value) continue;
        // The result runs up to the next space, which drops the unit; with no unit, find gives
        // npos and substr takes the rest of the line.
        const std::string result = line.substr(last + 3, line.find(' ', last + 3) - last - 3);
        const std::size_t dot = result.find('.');
        const int decimals = dot == std::string::npos ? 0 : int(result.size() - dot - 1);
        EXPECT_EQ(FormatFixed(*value, decimals, DisplayFormat{}), result) << line;
        ++formulas;
    }
    // At least ten worked lines are required, so the loop cannot pass by skipping every line.
    EXPECT_GE(formulas, 10) << run.out;
    // The bending resistance is computed at the Class 3 yield strength of the Class 4 reduced section.
    EXPECT_NE(run.out.find("M_c,Rd = beta_B * W_el,red * f_y(Class 3) / gamma_M0 / 1000 = "),
              std::string::npos);
    // The reduced section's (b/t_min)·ε is above the table's last column, so rho_p = 0: the water-pressure
    // check fails without any resistance and governs with no finite ratio, while flexural buckling (eq.
    // 5.13: 1.277 against 0.870, a ratio of 1.469) is printed in full beside it.
    EXPECT_NE(run.out.find("Flexural buckling (EN 1993-5, 5.2.3, eq. 5.13):\n"), std::string::npos)
        << run.out;
    // The text report writes infinity where the JSON writes null.
    EXPECT_NE(run.out.find("Utilisation ratio = \u221e (water_pressure)\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Governing check: Water pressure (EN 1993-5, 5.2.5, Table 5.2)\n"),
              std::string::npos);
    // The closing sentence repeats η = ∞ and names the governing check.
    EXPECT_NE(run.out.find(
                  "Section fails the verification. Utilisation ratio \u03b7 = \u221e > 1.0, Water pressure"),
              std::string::npos);
}

} // namespace
} // namespace tarnello::test

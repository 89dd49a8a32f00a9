// select and life: both only gather verifications, so each is checked against a loop of verify runs of
// the built program over the same pairs or years.

#include "CliFixture.h"
#include "CliRunner.h"
#include "JsonValue.h"
#include "support/Files.h"
#include "support/FixtureDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>

namespace tarnello::test {
namespace {

// The catalogue beside the built program; tests that use it skip when the file is absent.
const std::string kShipped = (std::filesystem::path(TARNELLO_PROGRAM_DIR) / "SSP Tarnello.daa").string();

// Takes `first` by value and appends `second`, so a braced list can be the head: Joined({"--db",
// db}, {"catalogue"}) gives {"--db", db, "catalogue"}.
std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The global --db option goes before the command and its options, the order every call in this
// file uses.
CliRun RunOn(const std::string& db, const std::vector<std::string>& arguments) {
    return RunCli(Joined({"--db", db}, arguments));
}

// A design counts as ASD when the token "asd" appears anywhere in its arguments, as after
// --method; any other design counts as EN 1993-5.
bool IsAsd(const std::vector<std::string>& design) {
    return std::find(design.begin(), design.end(), "asd") != design.end();
}

// The deciding check of a verify run: for ASD the safety factor of the section verify judges (reduced
// with a loss); for EN 1993-5 the first check that fails, else the one governing the utilisation ratio.
std::string DecidingCheck(const JsonValue& verify) {
    // Any positive total loss makes the reduced-section factor decide; a loss of exactly 0 picks
    // sf_initial.
    if (verify["method"].string() == "asd")
        return verify["loss"]["total"].number() > 0 ? "sf_reduced" : "sf_initial";
    // A check whose passed field is null is skipped rather than failed; the first explicit false
    // wins, in the order the checks are listed.
    for (const JsonValue& check : verify["checks"].array())
        if (!check["passed"].isNull() && !check["passed"].boolean()) return check["id"].string();
    return verify["governing_check"].string();
}

// One passing section/grade pair as verify reports it: value is the utilisation ratio for EN
// 1993-5 or the safety factor for ASD, and governing is DecidingCheck of that run.
struct Pair {
    std::string section, grade, family, governing;
    double mass, value;
    int availability;
};

// Every section in every grade it is rolled in (of `grades`, when not empty), verified one by one; the
// passing pairs ordered by mass, then utilisation (up) or safety factor (down), ties in catalogue order.
std::vector<Pair> PassingPairsByVerify(const std::string& db, const std::vector<std::string>& design,
                                       const std::set<std::string>& grades = {}) {
    const bool asd = IsAsd(design);
    // The catalogue lists sections in catalogue order, each with its grades, so pairs are gathered
    // in that order before the stable sort.
    CliRun catalogue = RunOn(db, {"--format", "json", "catalogue"});
    EXPECT_EQ(catalogue.status, 0) << catalogue.err;
    const JsonValue sections = JsonValue::Parse(catalogue.out);
    std::vector<Pair> pairs;
    for (const JsonValue& section : sections["sections"].array()) {
        for (const JsonValue& grade : section["grades"].array()) {
            // A non-empty set filters by the exact grade name the catalogue prints, e.g. S355GP
            // and not s355gp.
            if (!grades.empty() && grades.count(grade["grade"].string()) == 0) continue;
            CliRun verify = RunOn(db, Joined({"--format", "json", "verify", "--section",
                                              section["name"].string(), "--grade", grade["grade"].string()},
                                             design));
            // Status 0 is pass and 1 is fail; any other status fails the test, and that pair is
            // skipped like a failing one.
            EXPECT_TRUE(verify.status == 0 || verify.status == 1) << verify.err;
            if (verify.status != 0) continue;
            JsonValue single = JsonValue::Parse(verify.out);
            // Picks the same quantity the sort uses: utilisation for EN 1993-5, otherwise SfRed
            // when there is a loss and SfIni when there is none, the same split DecidingCheck
            // makes.
            const double value = !asd                                   ? single["utilisation"].number()
                                 : single["loss"]["total"].number() > 0 ? single["values"]["SfRed"].number()
                                                                        : single["values"]["SfIni"].number();
            pairs.push_back({section["name"].string(), grade["grade"].string(), section["family"].string(),
                             DecidingCheck(single), section["mass_per_area"].number(), value,
                             static_cast<int>(grade["availability"].number())});
        }
    }
    // stable_sort keeps catalogue order among equal mass and value. Masses 100, 100, 80 with
    // utilisations 0.7, 0.5, 0.9 sort to 80/0.9, 100/0.5, 100/0.7; for ASD the two at 100 would
    // come as 0.7 then 0.5, the larger safety factor first.
    std::stable_sort(pairs.begin(), pairs.end(), [asd](const Pair& a, const Pair& b) {
        if (a.mass != b.mass) return a.mass < b.mass;
        return asd ? a.value > b.value : a.value < b.value;
    });
    return pairs;
}

void ExpectSelectEqualsVerifyLoop(const std::string& db, const std::vector<std::string>& design,
                                  const std::vector<std::string>& gradeOptions = {},
                                  const std::set<std::string>& grades = {}) {
    // The expected list comes from separate verify runs; an empty list would make the comparison
    // prove nothing, so it stops the test.
    const std::vector<Pair> expected = PassingPairsByVerify(db, design, grades);
    ASSERT_FALSE(expected.empty());
    // --top 100000 is far above any catalogue used here, so select lists every passing pair;
    // gradeOptions are the command-line form of the `grades` filter and must name the same grades.
    CliRun run =
        RunOn(db, Joined(Joined({"--format", "json", "select", "--top", "100000"}, gradeOptions), design));
    ASSERT_EQ(run.status, 0) << run.err;
    JsonValue doc = JsonValue::Parse(run.out);
    const auto& pairs = doc["pairs"].array();
    // Sizes must match before the loop indexes both lists with the same i.
    ASSERT_EQ(pairs.size(), expected.size());
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        SCOPED_TRACE(expected[i].section + " " + expected[i].grade);
        EXPECT_EQ(pairs[i]["section"].string(), expected[i].section);
        EXPECT_EQ(pairs[i]["grade"].string(), expected[i].grade);
        EXPECT_EQ(pairs[i]["family"].string(), expected[i].family);
        // Mass and value are compared exactly, with no tolerance, so select and verify must print
        // identical numbers.
        EXPECT_EQ(pairs[i]["mass"].number(), expected[i].mass);
        EXPECT_EQ(pairs[i]["value"].number(), expected[i].value);
        EXPECT_EQ(pairs[i]["governing"].string(), expected[i].governing);
        EXPECT_EQ(pairs[i]["availability"].number(), expected[i].availability);
    }

    // --top keeps the head of the same list; the text and CSV list the same pairs.
    CliRun top =
        RunOn(db, Joined({"--format", "json", "select", "--top", "3"}, Joined(gradeOptions, design)));
    const JsonValue topDoc = JsonValue::Parse(top.out);
    const auto& head = topDoc["pairs"].array();
    // With fewer than three passing pairs, the head is the whole list.
    ASSERT_EQ(head.size(), std::min<std::size_t>(3, expected.size()));
    for (std::size_t i = 0; i < head.size(); ++i)
        EXPECT_EQ(head[i]["section"].string() + head[i]["grade"].string(),
                  expected[i].section + expected[i].grade);
    CliRun csv =
        RunOn(db, Joined({"--format", "csv", "select", "--top", "100000"}, Joined(gradeOptions, design)));
    EXPECT_EQ(csv.status, 0);
    // One line per pair and one more; LineCount counts newlines, so every row, the last included,
    // must end in one.
    EXPECT_EQ(LineCount(csv.out), expected.size() + 1);
    CliRun text = RunOn(db, Joined({"select"}, Joined(gradeOptions, design)));
    EXPECT_EQ(text.status, 0);
    // The text form is only checked to name the lightest passing section; its layout is not
    // compared.
    EXPECT_NE(text.out.find(expected[0].section), std::string::npos) << text.out;
}

// EN 1993-5 design with moment and shear, annex corrosion on both faces and a 50-year service
// life.
const std::vector<std::string> kCorrodedEc3 = {"--med", "250",     "--ved",   "80",     "--service-life",
                                               "50",    "--front", "water:2", "--back", "soil:1"};
// ASD design with project corrosion rates on each face, a 40-year life and a minimum safety factor
// of 1.5.
const std::vector<std::string> kAsdRates = {"--method",
                                            "asd",
                                            "--m",
                                            "150",
                                            "--n",
                                            "80",
                                            "--e",
                                            "40",
                                            "--front-rate",
                                            "0.02",
                                            "--back-rate",
                                            "0.01",
                                            "--service-life",
                                            "40",
                                            "--sf-min",
                                            "1.5"};

TEST(CliSelect, FixturePairsAreThoseVerifyPasses) {
    // Front face in the splash zone: the A690 and Tessivar grades divide the front loss, so the losses
    // differ by grade.
    ExpectSelectEqualsVerifyLoop(CliFixturePath().string(), kCorrodedEc3);
    // The same comparison for ASD, where equal masses put the higher safety factor first.
    ExpectSelectEqualsVerifyLoop(CliFixturePath().string(), kAsdRates);
    // The lowercase s355gp on the command line must select the same pairs as the set, which holds
    // the names as the catalogue prints them.
    ExpectSelectEqualsVerifyLoop(CliFixturePath().string(), kCorrodedEc3,
                                 {"--grade", "s355gp", "--grade", "Tessivar Vela 355"},
                                 {"S355GP", "Tessivar Vela 355"});
}

TEST(CliShippedData, SelectOnTheShippedCatalogueIsTheVerifyLoop) {
    if (!std::filesystem::exists(kShipped)) GTEST_SKIP() << "no shipped database";
    // EN 1993-5 bending and shear; the same with axial force, buckling length and water pressure;
    // and an ASD design with project rates.
    const std::vector<std::vector<std::string>> designs = {
        {"--med", "350", "--ved", "160", "--service-life", "50", "--front", "water:2", "--back", "soil:0"},
        {"--med", "350", "--ved", "160", "--ned", "150", "--buckling-length", "12", "--water-pressure", "6",
         "--service-life", "50", "--front", "water:3", "--back", "soil:0"},
        {"--method", "asd", "--m", "300", "--n", "100", "--e", "50", "--front-rate", "0.02", "--back-rate",
         "0.01", "--service-life", "40", "--sf-min", "1.5"}};
    for (const auto& design : designs) {
        SCOPED_TRACE(design[1]);
        ExpectSelectEqualsVerifyLoop(kShipped, design);
    }
}

TEST(CliSelect, EqualMassAndValueKeepCatalogueOrder) {
    // Z 10 and U 10 weigh 100 kg/m² each; S355GP and Tessivar Vela 355 have the same f_y, so without
    // corrosion Z 10 gives the same ratio in both. The grades named in the other order change nothing.
    const std::string db = CliFixturePath().string();
    for (const std::vector<std::string>& grades :
         {std::vector<std::string>{},
          {"--grade", "Tessivar Vela 355", "--grade", "S355GP", "--grade", "S240GP"}}) {
        CliRun run = RunOn(db, Joined({"--format", "json", "select", "--med", "200"}, grades));
        ASSERT_EQ(run.status, 0) << run.err;
        const JsonValue doc = JsonValue::Parse(run.out);
        std::vector<std::string> order;
        std::vector<double> values;
        for (const JsonValue& pair : doc["pairs"].array()) {
            // The exact compare with 100 keeps only the equal-mass block whose internal order is
            // under test.
            if (pair["mass"].number() != 100) continue;
            order.push_back(pair["section"].string() + "/" + pair["grade"].string());
            values.push_back(pair["value"].number());
        }
        // The counts come from the fixture: 6 pairs of mass 100 with every grade, 5 with the three
        // grades named.
        ASSERT_EQ(order.size(), grades.empty() ? 6u : 5u);
        // Within one mass, utilisation must not fall, as in the EN 1993-5 ordering.
        EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
        // With equal ratio and mass, the stable order leaves S355GP first, as in the catalogue,
        // although --grade names Tessivar Vela 355 first.
        const auto s355 = std::find(order.begin(), order.end(), "Z 10/S355GP");
        ASSERT_NE(s355, order.end());
        // Checked before dereferencing s355 + 1, so a missing successor fails the test instead of
        // reading past the end.
        ASSERT_NE(s355 + 1, order.end());
        EXPECT_EQ(*(s355 + 1), "Z 10/Tessivar Vela 355");
        // The values must be equal, or the two pairs would be adjacent because of their ratios and
        // not because of the tie rule.
        EXPECT_EQ(values[static_cast<std::size_t>(s355 - order.begin())],
                  values[static_cast<std::size_t>(s355 - order.begin()) + 1]);
    }
}

TEST(CliSelect, NoPassingPairIsExitOne) {
    const std::string db = CliFixturePath().string();
    // With --med 1000 no fixture pair passes, so select exits 1, the status of a failing verify.
    CliRun text = RunOn(db, {"select", "--med", "1000"});
    EXPECT_EQ(text.status, 1) << text.err;
    EXPECT_NE(text.out.find("No section passes"), std::string::npos) << text.out;
    CliRun json = RunOn(db, {"--format", "json", "select", "--med", "1000"});
    EXPECT_EQ(json.status, 1);
    // On exit 1 the JSON form still prints a document, with an empty pairs list.
    EXPECT_TRUE(JsonValue::Parse(json.out)["pairs"].array().empty());
    // Bad input is still a usage error.
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"select", "--med", "100", "--top", "0"},
          {"select", "--med", "100", "--grade", "S999"},
          {"select"}}) {
        // --top 0, an unknown grade and select with no design must each give status 2 and empty
        // standard output.
        CliRun refused = RunOn(db, bad);
        EXPECT_EQ(refused.status, 2) << bad.back();
        EXPECT_EQ(refused.out, "");
    }
}

// One life scenario and the outcome expected of it. Protection years go to life as given and to
// each verify capped at the year tried.
struct LifeCase {
    std::string db;
    std::vector<std::string> arguments; // section, grade, actions and corrosion, without --service-life
    int protectionFront = 0;
    int protectionBack = 0;
    // When set, it is passed to life as --service-life, and life's exit status must match verify
    // at that year; when unset, year 0 decides.
    std::optional<int> askedLife;
    // FailsMidway passes at year 0 and fails later; PassesToLimit passes every year up to the
    // limit; FailsAtZero already fails at year 0.
    enum { FailsMidway, PassesToLimit, FailsAtZero } shape;
};

// Runs life and, for every year from 0 to its limit, verify with the protections capped at that year.
void ExpectLifeEqualsVerifyLoop(const LifeCase& c) {
    std::vector<std::string> protections;
    if (c.protectionFront > 0) protections = {"--protection-front", std::to_string(c.protectionFront)};
    if (c.protectionBack > 0)
        protections.insert(protections.end(), {"--protection-back", std::to_string(c.protectionBack)});
    std::vector<std::string> life = Joined(Joined({"--format", "json", "life"}, c.arguments), protections);
    if (c.askedLife) life.insert(life.end(), {"--service-life", std::to_string(*c.askedLife)});
    CliRun run = RunOn(c.db, life);
    ASSERT_TRUE(run.status == 0 || run.status == 1) << run.err;
    JsonValue doc = JsonValue::Parse(run.out);
    // The limit is read from life's own output, so the loop covers exactly the years life
    // examined.
    const int limit = static_cast<int>(doc["limit"].number());
    ASSERT_GT(limit, 0);

    std::vector<bool> passes;
    std::vector<JsonValue> verifies;
    // One verify run per year from 0 to limit inclusive, e.g. 151 runs for a limit of 150.
    for (int year = 0; year <= limit; ++year) {
        std::vector<std::string> verify = Joined({"--format", "json", "verify"}, c.arguments);
        verify.insert(verify.end(), {"--service-life", std::to_string(year)});
        // A protection lasting longer than the year tried is cut to that year: protection 20 is
        // passed as 12 at year 12 and as 20 at year 30.
        if (c.protectionFront > 0)
            verify.insert(verify.end(),
                          {"--protection-front", std::to_string(std::min(c.protectionFront, year))});
        if (c.protectionBack > 0)
            verify.insert(verify.end(),
                          {"--protection-back", std::to_string(std::min(c.protectionBack, year))});
        CliRun single = RunOn(c.db, verify);
        ASSERT_TRUE(single.status == 0 || single.status == 1) << year << ": " << single.err;
        passes.push_back(single.status == 0);
        verifies.push_back(JsonValue::Parse(single.out));
    }
    const auto firstFailing = std::find(passes.begin(), passes.end(), false);
    // The last year before the first failure: passes true, true, false give 1; a failure at year 0
    // gives -1; no failure gives limit.
    const int years = static_cast<int>(firstFailing - passes.begin()) - 1;
    EXPECT_EQ(doc["years"].number(), years);
    // The expected status follows verify at the asked life, or at year 0 when none is asked;
    // askedLife 30 with failures from year 25 expects 1.
    EXPECT_EQ(run.status, passes[static_cast<std::size_t>(c.askedLife.value_or(0))] ? 0 : 1);
    auto expectLoss = [&](const JsonValue& loss, int year) {
        const JsonValue& verify = verifies[static_cast<std::size_t>(year)];
        EXPECT_EQ(loss["front"].number(), verify["loss"]["front"].number()) << year;
        EXPECT_EQ(loss["back"].number(), verify["loss"]["back"].number()) << year;
        EXPECT_EQ(loss["total"].number(), verify["loss"]["total"].number()) << year;
    };
    // at_years is the loss at the last passing year, and it must be null when year 0 already
    // fails.
    if (years >= 0)
        expectLoss(doc["at_years"], years);
    else
        EXPECT_TRUE(doc["at_years"].isNull());
    if (firstFailing == passes.end()) {
        EXPECT_TRUE(doc["first_failing_year"].isNull());
        EXPECT_TRUE(doc["governing"].isNull());
        EXPECT_EQ(c.shape, LifeCase::PassesToLimit);
    } else {
        // The first failing year is the one after `years`; governing must be the deciding check of
        // verify in that year.
        EXPECT_EQ(doc["first_failing_year"].number(), years + 1);
        EXPECT_EQ(doc["governing"].string(), DecidingCheck(verifies[static_cast<std::size_t>(years + 1)]));
        expectLoss(doc["at_first_failing_year"], years + 1);
        // The shape named in the case cross-checks the result: years of -1 means failing at year
        // 0.
        EXPECT_EQ(c.shape, years < 0 ? LifeCase::FailsAtZero : LifeCase::FailsMidway) << years;
    }
}

TEST(CliLife, YearsAreTheVerifyLoop) {
    const std::string fixture = CliFixturePath().string();
    const std::vector<LifeCase> cases = {
        // Annex rows with a protection longer than some years tried, the Tessivar divisor of the splash zone.
        {fixture,
         {"--section", "Z 10", "--grade", "Tessivar Vela 355", "--med", "380", "--front", "water:2", "--back",
          "soil:4"},
         20,
         0,
         30,
         LifeCase::FailsMidway},
        // Project rates up to 150 years, ASD on the reduced section.
        {fixture,
         {"--section", "U 10", "--grade", "S240GP", "--method", "asd", "--m", "120", "--front-rate", "0.03",
          "--back-rate", "0.02"},
         0,
         200,
         std::nullopt,
         LifeCase::FailsMidway},
        {fixture,
         {"--section", "Z 10", "--grade", "S355GP", "--med", "50", "--front-rate", "0.001", "--back-rate",
          "0.001"},
         0,
         0,
         150,
         LifeCase::PassesToLimit},
        {fixture,
         {"--section", "Z 10", "--grade", "S240GP", "--med", "400", "--front", "water:2", "--back", "soil:0"},
         0,
         0,
         std::nullopt,
         LifeCase::FailsAtZero},
    };
    for (const LifeCase& c : cases) {
        // arguments[3] is the grade, since every case starts with --section, a name, --grade, a
        // name.
        SCOPED_TRACE(c.arguments[3]);
        ExpectLifeEqualsVerifyLoop(c);
    }
}

TEST(CliShippedData, LifeOnTheShippedCatalogueIsTheVerifyLoop) {
    if (!std::filesystem::exists(kShipped)) GTEST_SKIP() << "no shipped database";
    // The water-pressure reduction drops to nothing once the reduced flange is slender enough.
    ExpectLifeEqualsVerifyLoop(
        {kShipped,
         {"--section", "Z700-420-12.0", "--grade", "S355GP", "--med", "350", "--ved", "160", "--ned", "150",
          "--buckling-length", "12", "--water-pressure", "6", "--front", "water:3", "--back", "soil:0"},
         10,
         0,
         50,
         LifeCase::FailsMidway});
}

TEST(CliLife, RefusesWhatHasNoServiceLife) {
    const std::string db = CliFixturePath().string();
    const std::vector<std::string> base = {"life", "--section", "Z 10", "--grade", "S355GP", "--med", "100"};
    // Project losses, an environment on the front face only, and a service life of 151 with rates
    // (150 is accepted above) must each be refused with status 2 and one line.
    for (const auto& [extra, message] : std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"--front-loss", "1", "--back-loss", "1"}, "project losses"},
             {{"--front", "water:2"}, "environment of both faces"},
             {{"--front-rate", "0.01", "--service-life", "151"}, "--service-life 151"}}) {
        CliRun run = RunOn(db, Joined(base, extra));
        EXPECT_EQ(run.status, 2) << message;
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
        EXPECT_EQ(LineCount(run.err), 1u);
        EXPECT_EQ(run.out, "");
    }
}

} // namespace
} // namespace tarnello::test

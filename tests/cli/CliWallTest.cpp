// wall, select --points and life --points: each point of a wall is a single design, so every point is
// checked against verify run with that point's actions and exposures, and the searches against loops of
// wall runs of the built program.

#include "CliFixture.h"
#include "CliRunner.h"
#include "JsonValue.h"
#include "support/Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <tuple>

namespace tarnello::test {
namespace {

// Checks the wall, life and select commands of the built program by rebuilding each answer from
// simpler runs of the same program on the fixture database. Every point of a wall is replayed as a
// verify with its own actions and the options of the zones it reports. life is compared with wall
// runs made year by year, and select with a wall run for every catalogue section and grade.
// ZoneOptions and SplitZones turn wall zone lists into verify options, Erase drops an option
// together with its value, and ExactText prints a JSON number so that it reads back unchanged.
std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// A number as an option that reads back to the same double.
std::string ExactText(double value) {
    // %.17g gives enough significant digits for any double to read back as the same value; 40
    // bytes hold the sign, 17 digits, the point and the exponent.
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return buffer;
}

CliRun RunFixture(const std::vector<std::string>& arguments) {
    // Every run made through here uses the fixture database.
    return RunCli(Joined({"--db", CliFixturePath().string()}, arguments));
}

std::string PointsFile(const std::string& name, const std::string& content) {
    const auto path = TestFolder() / name;
    // Writing under an existing name overwrites the file, as the error test does with bad.csv.
    WriteFile(path, content);
    return path.string();
}

// The options of a zone as verify takes them for one face: "+0.5=water:2/15" -> --front water:2
// --protection-front 15; "rate:0.05" -> --front-rate 0.05; "loss:1.2" -> --front-loss 1.2.
std::vector<std::string> ZoneOptions(const std::string& zone, const std::string& face) {
    // Drops the top level before '='; a zone without '=' gives npos + 1 = 0 and keeps the whole
    // text.
    std::string rest = zone.substr(zone.find('=') + 1);
    std::vector<std::string> options;
    // A protection period after '/' becomes the face's own --protection option and is cut off
    // before the head is read.
    if (auto slash = rest.find('/'); slash != std::string::npos) {
        options = {"--protection-" + face, rest.substr(slash + 1)};
        rest.resize(slash);
    }
    // With no ':' both head and value are the whole rest. Only "rate" and "loss" heads are
    // special; anything else, such as "water:2", is passed whole as the face's exposure.
    const std::string head = rest.substr(0, rest.find(':'));
    const std::string value = rest.substr(rest.find(':') + 1);
    if (head == "rate") return Joined({"--" + face + "-rate", value}, options);
    if (head == "loss") return Joined({"--" + face + "-loss", value}, options);
    // The exposure option comes first, then any protection: "-0.5=water:3/10" with face "front"
    // gives --front water:3 --protection-front 10.
    return Joined({"--" + face, rest}, options);
}

std::vector<std::string> SplitZones(const std::string& zonesText) {
    // Splits at commas in order, so index i holds the zone a point reports as zone i + 1. Empty
    // input gives no zones, two commas in a row give an empty zone, and a trailing comma adds
    // none.
    std::vector<std::string> zones;
    std::size_t start = 0;
    while (start < zonesText.size()) {
        std::size_t end = zonesText.find(',', start);
        if (end == std::string::npos) end = zonesText.size();
        zones.push_back(zonesText.substr(start, end - start));
        start = end + 1;
    }
    return zones;
}

// One wall design that is replayed point by point.
struct WallCase {
    std::string name;
    std::string section, grade;
    // Written to a file named after name: a header, an optional unit row and one row per point.
    std::string points; // CSV content
    // Zone lists in the wall's syntax: top level, '=', then an exposure, rate or loss, then an
    // optional '/' protection.
    std::string front, back;
    // Given to the wall and to every verify, after the point-specific removals below.
    std::vector<std::string> design;        // method, parameters, service life, divisor
    // Given to the wall only, since verify has no levels.
    std::vector<std::string> wallOnly = {}; // --top-level
};

// Removes the first occurrence of an option and the value after it; an absent option leaves the
// list unchanged.
void Erase(std::vector<std::string>& options, const std::string& name) {
    auto found = std::find(options.begin(), options.end(), name);
    if (found != options.end()) options.erase(found, found + 2);
}

// Every point with actions equals verify with that point's actions and the exposures of its zones.
void ExpectPointsEqualVerify(const WallCase& c) {
    // Runs the wall once in JSON. Then, for every point with actions, it builds a verify from the
    // point's actions, the options of the zones it reports and the design options, and compares
    // the losses, the ratio or safety factor, the governing check, the verdict and the summary.
    SCOPED_TRACE(c.name);
    const std::string file = PointsFile(c.name + ".csv", c.points);
    const std::vector<std::string> wallArguments =
        Joined({"--format", "json", "wall", "--section", c.section, "--grade", c.grade, "--points", file,
                "--front-zones", c.front, "--back-zones", c.back},
               Joined(c.design, c.wallOnly));
    const CliRun wall = RunFixture(wallArguments);
    ASSERT_TRUE(wall.status == 0 || wall.status == 1) << wall.err;
    const JsonValue result = JsonValue::Parse(wall.out);
    // The wall reports its method, which decides the action keys and the compared values.
    const bool ec3 = result["method"].string() == "ec3";
    const auto frontZones = SplitZones(c.front);
    const auto backZones = SplitZones(c.back);
    bool allPassed = true;
    int compared = 0;
    int divided = 0;
    for (const JsonValue& point : result["points"].array()) {
        SCOPED_TRACE("row " + std::to_string(static_cast<int>(point["row"].number())));
        // The wall's own verdict is checked against the AND of its points at the end.
        allPassed = allPassed && point["passed"].boolean();
        const JsonValue& loss = point["loss"];
        std::vector<std::string> verify = {"--format", "json",    "verify", "--section",
                                           c.section,  "--grade", c.grade};
        // Wall points may carry signed actions such as −40 kNm/m, while verify refuses negatives,
        // so the magnitude is passed, printed with ExactText so that it reads back unchanged.
        auto action = [&](const char* key) { return ExactText(std::abs(point[key].number())); };
        if (ec3) {
            verify = Joined(verify, {"--med", action("MEd"), "--ved", action("VEd"), "--ned", action("NEd"),
                                     "--water-pressure", action("w")});
        } else {
            verify = Joined(verify, {"--m", action("M"), "--n", action("N")});
        }
        // A point with no action at all must pass, with an EC3 ratio of 0, and is not replayed,
        // since verify refuses a run without actions.
        const bool noActions =
            ec3 ? point["MEd"].number() == 0 && point["VEd"].number() == 0 && point["NEd"].number() == 0
                : point["M"].number() == 0 && point["N"].number() == 0;
        if (noActions) {
            EXPECT_TRUE(point["passed"].boolean());
            if (ec3) {
                EXPECT_EQ(point["utilisation"].number(), 0);
            }
            continue;
        }
        // A copy per point, because the removals below depend on that point's zones.
        std::vector<std::string> design = c.design;
        Erase(design, "--water-pressure"); // the point's w in force is given
        for (auto [face, zones, key] : {std::tuple{std::string("front"), &frontZones, "front_zone"},
                                        std::tuple{std::string("back"), &backZones, "back_zone"}}) {
            // A null zone means no zone covers the point on that face, matched by a zero loss for
            // that face.
            if (loss[key].isNull()) {
                verify = Joined(verify, {"--" + face + "-loss", "0"});
                continue;
            }
            // Zone numbers in the JSON are 1-based, so the index is one less.
            const std::string& zone = (*zones)[static_cast<std::size_t>(loss[key].number()) - 1];
            // Dropping the design-wide protection keeps verify from receiving the option twice.
            if (zone.find('/') != std::string::npos) Erase(design, "--protection-" + face); // the zone's own
            verify = Joined(verify, ZoneOptions(zone, face));
        }
        // The wall's divisor where the point's front zone offers it, else that zone's own default.
        CliRun single = RunFixture(Joined(verify, design));
        // If verify refuses the wall's divisor for this point's front zone, the point is replayed
        // without it, which gives that zone's default divisor.
        if (single.status == 2 && std::count(design.begin(), design.end(), "--reduction-factor")) {
            Erase(design, "--reduction-factor");
            single = RunFixture(Joined(verify, design));
        }
        ASSERT_TRUE(single.status == 0 || single.status == 1) << single.err;
        const JsonValue expected = JsonValue::Parse(single.out);
        // Every loss figure, the divisor included, must equal verify's exactly.
        for (const char* key : {"front", "back", "front_reduced", "total", "reduction_factor"})
            EXPECT_EQ(loss[key].number(), expected["loss"][key].number()) << key;
        if (ec3) {
            EXPECT_EQ(point["utilisation"].number(), expected["utilisation"].number());
            // verify names no check with "" (no result at all), the wall with null.
            const std::string governing = expected["governing_check"].string();
            EXPECT_EQ(point["governing"].isNull(), governing.empty());
            if (!governing.empty()) {
                EXPECT_EQ(point["governing"].string(), governing);
            }
        } else {
            // ASD points report one safety factor: the reduced one when the point carries a loss,
            // else the initial one.
            const bool reduced = expected["loss"]["total"].number() > 0;
            EXPECT_EQ(point["sf"].number(), expected["values"][reduced ? "SfRed" : "SfIni"].number());
        }
        EXPECT_EQ(point["passed"].boolean(), expected["passed"].boolean());
        EXPECT_EQ(point["summary"].string(), expected["summary"].string());
        ++compared;
        // Counts the points where a divisor above 1 reduced the front loss.
        divided += loss["reduction_factor"].number() > 1 ? 1 : 0;
    }
    EXPECT_GT(compared, 0);
    // For the grades in these cases that offer a divisor, at least one point must use it;
    // otherwise the divisor path would go untested.
    if (c.grade == "ASTM A 690" || c.grade.rfind("Tessivar", 0) == 0) {
        EXPECT_GT(divided, 0) << "no point with a divisor";
    }
    // The wall passes only when every point passes, and its exit status follows that verdict.
    EXPECT_EQ(result["passed"].boolean(), allPassed);
    EXPECT_EQ(wall.status, allPassed ? 0 : 1);
}

TEST(CliWall, EveryPointIsTheVerifyOfItsActionsAndZones) {
    // A unit row follows the header. The first and last rows carry no action and take the
    // no-action branch, an empty w means no water pressure at that point, and the negative moments
    // and shears exercise the magnitudes passed to verify.
    const std::string ec3Points = "level,stage,MEd,VEd,NEd,w\n"
                                  "m,,kNm/m,kN/m,kN/m,m\n"
                                  "+1.5,excavation,0,0,0,\n"
                                  "+0.5,excavation,-40,25,0,\n"
                                  "-0.2,excavation,80,-30,0,6\n"
                                  "-1.0,anchor,120,60,0,\n"
                                  "-2.0,anchor,-150,10,0,7.5\n"
                                  "-4.0,final,60,40,0,\n"
                                  "-9.0,final,0,0,0,\n";
    // Zone tops descend from +2.0; the -0.5 zone carries its own 10-year protection, which
    // replaces any --protection-front for points in it.
    const std::string tables = "+2.0=atmospheric:1,+0.6=water:2,-0.5=water:3/10,-1.5=water:4,-3.0=soil:2";
    // Six designs: table zones with a front protection, an A 690 divisor, a second grade with
    // design-wide water pressure, rate zones, fixed losses with an axial row that needs
    // --buckling-length, and an ASD design on depths below a top level.
    const std::vector<WallCase> cases = {
        {"tables",
         "Z 10",
         "S355GP",
         ec3Points,
         tables,
         "+2.0=soil:1,-1.0=soil:4",
         {"--service-life", "25", "--protection-front", "5"}},
        {"a690 divisor",
         "Z 10",
         "ASTM A 690",
         ec3Points,
         tables,
         "+2.0=soil:1",
         {"--service-life", "50", "--reduction-factor", "2"}},
        {"tessivar",
         "Z 20**",
         "Tessivar Vela 355",
         ec3Points,
         tables,
         "+2.0=soil:0",
         {"--service-life", "75", "--water-pressure", "5.5"}},
        {"rates",
         "Z 10",
         "S240GP",
         ec3Points,
         "+2.0=rate:0.01,-0.5=rate:0.04/20",
         "+2.0=rate:0.015",
         {"--service-life", "60"}},
        {"losses",
         "U 10",
         "S355GP",
         ec3Points + "-5.0,axial,50,20,120,\n",
         "+2.0=loss:0.5,+0.0=loss:2.5",
         "+1.6=loss:1.0",
         {"--buckling-length", "6"}},
        {"asd",
         "Z 10",
         "S355GP",
         "depth,M,N,stage\n0.5,0,0,top\n1.5,40,0,top\n2.6,-90,30,mid\n4.0,110,10,low\n",
         "+2.0=water:1,+0.5=water:2,-1.0=soil:3",
         "+2.0=soil:0",
         {"--method", "asd", "--service-life", "50", "--e", "20"},
         {"--top-level", "2.0"}},
    };
    for (const WallCase& c : cases)
        ExpectPointsEqualVerify(c);
}

// In imperial units the levels, depths and actions are read in ft and kips; each point is still the verify
// of its typed actions and its zones.
TEST(CliWall, ImperialPointsAreVerifyInImperialUnits) {
    // Depths are measured down from the top level of 4 ft: depth 2 ft is level +2 ft = 0.6096 m,
    // and depth 6 ft is level −2 ft = −0.6096 m, the levels the JSON reports in metres.
    const std::string file = PointsFile("imperial.csv", "depth,MEd,VEd,NEd\nft,kips*ft/ft,kips/ft,kips/ft\n"
                                                        "2,20,5,0\n6,40.5,8,0\n");
    const CliRun wall =
        RunFixture({"--units", "imperial", "--format", "json", "wall", "--section", "Z 10", "--grade",
                    "S355GP", "--points", file, "--top-level", "4", "--front-zones", "+4=water:2,0=soil:1",
                    "--back-zones", "+4=soil:0", "--service-life", "50"});
    ASSERT_TRUE(wall.status == 0 || wall.status == 1) << wall.err;
    const JsonValue points = JsonValue::Parse(wall.out)["points"];
    // The first point lies above level 0 and so in the water:2 zone, the second lies below it in
    // soil:1; actions are typed in the same imperial units as the file.
    const std::vector<std::vector<std::string>> single = {
        {"--med", "20", "--ved", "5", "--front", "water:2"},
        {"--med", "40.5", "--ved", "8", "--front", "soil:1"}};
    for (std::size_t i = 0; i < single.size(); ++i) {
        EXPECT_NEAR(points[i]["level"].number(), i == 0 ? 2 * 0.3048 : -2 * 0.3048, 1e-4);
        // --back soil:0 and --ned 0 mirror the back zone and the file's NEd column.
        const CliRun verify =
            RunFixture(Joined({"--units", "imperial", "--format", "json", "verify", "--section", "Z 10",
                               "--grade", "S355GP", "--ned", "0", "--back", "soil:0", "--service-life", "50"},
                              single[i]));
        ASSERT_TRUE(verify.status == 0 || verify.status == 1) << verify.err;
        const JsonValue expected = JsonValue::Parse(verify.out);
        EXPECT_EQ(points[i]["loss"]["total"].number(), expected["loss"]["total"].number()) << i;
        EXPECT_EQ(points[i]["utilisation"].number(), expected["utilisation"].number()) << i;
        EXPECT_EQ(points[i]["passed"].boolean(), expected["passed"].boolean()) << i;
    }
}

// Reads the JSON of a wall run that must end with exit status 0 or 1.
JsonValue Wall(const std::vector<std::string>& arguments, int* status = nullptr) {
    // Section Z 10 in S355GP for every wall run made through this helper.
    const CliRun run =
        RunFixture(Joined({"--format", "json", "wall", "--section", "Z 10", "--grade", "S355GP"}, arguments));
    // EXPECT rather than ASSERT lets the caller still read the status and parse whatever was
    // written.
    EXPECT_TRUE(run.status == 0 || run.status == 1) << run.err;
    if (status) *status = run.status;
    return JsonValue::Parse(run.out);
}

TEST(CliWall, APointOnAZoneTopTakesTheLargerLoss) {
    // Depths from a top level of +2.0: 1.5 lands on the top +0.5 of the water zone 3 below water zone 2
    // (the larger loss), 2.5 on the top -0.5 of soil zone 0 below water zone 3 (the larger loss above).
    const std::string file =
        PointsFile("boundary.csv", "depth,MEd,VEd,NEd\n1.5,50,0,0\n2.5,50,0,0\n1.4,50,0,0\n1.6,50,0,0\n");
    // Depths 1.4 and 1.6 give levels 0.6 and 0.4, one on each side of the +0.5 top, to show that
    // the boundary rule does not apply away from the boundary.
    const JsonValue wall =
        Wall({"--points", file, "--top-level", "2", "--front-zones", "+2.0=water:0,+0.5=water:2,-0.5=soil:0",
              "--back-zones", "+2.0=soil:0", "--service-life", "50"});
    const auto& points = wall["points"].array();
    ASSERT_EQ(points.size(), 4u);
    // Level = top − depth: 2.0 − 1.5 = 0.5, exactly on the water:2 top.
    EXPECT_EQ(points[0]["level"].number(), 0.5);
    EXPECT_EQ(points[0]["loss"]["front_zone"].number(), 2); // water:2 (3.75 mm) over water:0
    EXPECT_EQ(points[1]["loss"]["front_zone"].number(), 2); // water:2 over soil:0
    EXPECT_EQ(points[2]["loss"]["front_zone"].number(), 1);
    EXPECT_EQ(points[3]["loss"]["front_zone"].number(), 2);
    // The boundary point has the same loss as the point inside zone 2 and a larger loss than the
    // point inside zone 1.
    EXPECT_EQ(points[0]["loss"]["total"].number(), points[3]["loss"]["total"].number());
    EXPECT_GT(points[0]["loss"]["total"].number(), points[2]["loss"]["total"].number());
}

TEST(CliWall, EnvelopeAndGoverningPointWithTies) {
    // Rows 1 and 3 are the same design at different levels: the higher governs; rows 2 and 4 share a
    // level and a design: the earlier governs the shear.
    const std::string file = PointsFile("ties.csv", "level,stage,MEd,VEd,NEd\n"
                                                    "-3.0,a,100,10,0\n"
                                                    "-1.0,b,20,50,0\n"
                                                    "-1.0,c,100,10,0\n"
                                                    "-1.0,d,20,50,0\n");
    // The same fixed loss on both faces at every level, so the designs differ only in their
    // actions.
    const JsonValue wall =
        Wall({"--points", file, "--front-zones", "+0.0=loss:1.0", "--back-zones", "+0.0=loss:1.0"});
    EXPECT_TRUE(wall["passed"].boolean());
    // Rows are numbered from 1: rows 1 and 3 carry the same bending, and the higher level of row 3
    // wins.
    EXPECT_EQ(wall["governing"]["row"].number(), 3);
    EXPECT_EQ(wall["governing"]["stage"].string(), "c");
    EXPECT_EQ(wall["governing"]["check"].string(), "bending");
    std::map<std::string, const JsonValue*> envelope;
    for (const JsonValue& line : wall["envelope"].array())
        envelope[line["check"].string()] = &line;
    ASSERT_TRUE(envelope.count("bending"));
    EXPECT_EQ((*envelope["bending"])["row"].number(), 3);
    EXPECT_EQ((*envelope["bending"])["value"].number(), wall["governing"]["value"].number());
    ASSERT_TRUE(envelope.count("shear"));
    // Rows 2 and 4 tie on shear at the same level; the earlier row keeps it.
    EXPECT_EQ((*envelope["shear"])["row"].number(), 2);
    // No row has an axial force, so no axial line appears.
    EXPECT_EQ(envelope.count("axial"), 0u); // never applicable
}

TEST(CliWall, AFailingPointFailsTheWallAndGoverns) {
    const std::string file =
        PointsFile("failing.csv", "level,MEd,VEd,NEd\n0,50,0,0\n-1,900,0,0\n-2,60,0,0\n");
    int status = -1;
    // 900 kNm/m at level −1 is far above the two other moments.
    const JsonValue wall = Wall(
        {"--points", file, "--front-zones", "+0=soil:0", "--back-zones", "+0=soil:0", "--service-life", "25"},
        &status);
    // One failing point is enough for exit status 1.
    EXPECT_EQ(status, 1);
    EXPECT_FALSE(wall["passed"].boolean());
    EXPECT_EQ(wall["governing"]["row"].number(), 2);
    EXPECT_FALSE(wall["points"][1]["passed"].boolean());
    EXPECT_TRUE(wall["points"][0]["passed"].boolean());
    // The verdict counts the failing points against all points.
    EXPECT_NE(wall["verdict"].string().find("fails at 1 of 3"), std::string::npos);
}

TEST(CliWall, LifeIsTheFirstFailingYearOfAYearByYearLoop) {
    const std::string file = PointsFile(
        "life.csv", "level,stage,MEd,VEd,NEd\n+1.0,s1,60,20,0\n-0.5,s2,95,30,0\n-2.0,s2,80,30,0\n");
    // A front zone with a 20-year protection and a back protection of 10 years, so the loop below
    // must shorten both.
    const std::vector<std::string> zones = {
        "--front-zones",     "+1.5=atmospheric:1,+0.0=water:2/20,-1.0=soil:4",
        "--back-zones",      "+1.5=soil:2",
        "--protection-back", "10"};
    const CliRun life = RunFixture(Joined(
        {"--format", "json", "life", "--section", "Z 10", "--grade", "S355GP", "--points", file}, zones));
    ASSERT_TRUE(life.status == 0 || life.status == 1) << life.err;
    const JsonValue result = JsonValue::Parse(life.out);
    // The loop runs only up to the limit that the life command reports.
    const int limit = static_cast<int>(result["limit"].number());
    std::optional<int> firstFailing;
    JsonValue atFailure;
    // Each year is a full wall run at that service life, and the loop stops at the first failure.
    for (int year = 0; year <= limit && !firstFailing; ++year) {
        // The protections shortened to the year tried, as life does.
        std::vector<std::string> options = {
            "--points",
            file,
            "--service-life",
            std::to_string(year),
            "--front-zones",
            "+1.5=atmospheric:1,+0.0=water:2/" + std::to_string(std::min(20, year)) + ",-1.0=soil:4",
            "--back-zones",
            "+1.5=soil:2",
            "--protection-back",
            std::to_string(std::min(10, year))};
        // Protections are capped at the year tried, since a protection longer than the service
        // life is refused, as the verify test shows.
        const JsonValue wall = Wall(options);
        if (!wall["passed"].boolean()) {
            firstFailing = year;
            atFailure = wall;
        }
    }
    // If the wall never fails within the limit, there is nothing to compare.
    ASSERT_TRUE(firstFailing.has_value()) << "the wall should fail within the annex's years";
    EXPECT_EQ(result["first_failing_year"].number(), *firstFailing);
    // years is the last year that still passes, one before the first failure.
    EXPECT_EQ(result["years"].number(), *firstFailing - 1);
    // The point that life reports at failure is the governing point of the wall run in the failing
    // year.
    EXPECT_EQ(result["first_failing"]["row"].number(), atFailure["governing"]["row"].number());
    EXPECT_EQ(result["first_failing"]["stage"].string(), atFailure["governing"]["stage"].string());
}

TEST(CliWall, SelectIsTheLoopOverPairs) {
    const std::string file =
        PointsFile("select.csv", "level,MEd,VEd,NEd\n0,60,20,0\n-1,110,40,0\n-3,70,10,0\n");
    const std::vector<std::string> wall = {
        "--points",     file,        "--front-zones",  "+0=water:1,-1=soil:1",
        "--back-zones", "+0=soil:0", "--service-life", "25"};
    // The sizes must match below, so --top 50 has to cover every passing pair of the fixture.
    const CliRun select = RunFixture(Joined({"--format", "json", "select", "--top", "50"}, wall));
    ASSERT_TRUE(select.status == 0 || select.status == 1) << select.err;
    const JsonValue pairs = JsonValue::Parse(select.out)["pairs"];

    // The catalogue lists every section with its grades and its mass per area, which is the set
    // select searches.
    const JsonValue catalogue = JsonValue::Parse(RunFixture({"--format", "json", "catalogue"}).out);
    struct Pair {
        std::string section, grade;
        double mass, value;
    };
    std::vector<Pair> expected;
    for (const JsonValue& section : catalogue["sections"].array())
        for (const JsonValue& grade : section["grades"].array()) {
            const CliRun run =
                RunFixture(Joined({"--format", "json", "wall", "--section", section["name"].string(),
                                   "--grade", grade["grade"].string()},
                                  wall));
            ASSERT_TRUE(run.status == 0 || run.status == 1) << run.err;
            // Pairs whose wall fails are left out, as select is expected to do.
            if (run.status != 0) continue;
            const JsonValue result = JsonValue::Parse(run.out);
            expected.push_back({section["name"].string(), grade["grade"].string(),
                                section["mass_per_area"].number(), result["governing"]["value"].number()});
        }
    // Lightest mass per area first, then the lower governing value at equal mass; a stable sort
    // keeps catalogue order among exact ties.
    std::stable_sort(expected.begin(), expected.end(), [](const Pair& a, const Pair& b) {
        return a.mass != b.mass ? a.mass < b.mass : a.value < b.value;
    });
    ASSERT_FALSE(expected.empty());
    ASSERT_EQ(pairs.array().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(pairs[i]["section"].string(), expected[i].section) << i;
        EXPECT_EQ(pairs[i]["grade"].string(), expected[i].grade) << i;
        // Each pair's value must equal the governing value of its own wall run.
        EXPECT_EQ(pairs[i]["value"].number(), expected[i].value) << i;
    }
}

TEST(CliWall, PointsFileErrorsNameRowAndColumn) {
    struct Bad {
        std::string content;
        std::string message;
    };
    // Row numbers here count data rows from 1, with the header and unit row named on their own,
    // unlike batch's cases file, which counts lines. A file separated by ';' is read too, since
    // the third entry reaches a value error in row 2.
    const std::vector<Bad> cases = {
        {"level,MEd,VEd,NEd,moment\n0,1,1,0,2\n", "header, column 5: unknown column 'moment'"},
        {"level,MEd,NEd\n0,1,0\n", "the column VEd is missing"},
        {"level;MEd;VEd;NEd\n0;10;5;0\n-1;10;5;-20\n", "row 2, column NEd: -20 is a tension"},
        {"level,MEd,VEd,NEd\nm,kN,kN/m,kN/m\n0,1,1,0\n", "unit row, column MEd: 'kN' is not kNm/m"},
        {"level,MEd,VEd,NEd\n0,1,1,0\n5.0,1,1,0\n",
         "row 2: the level +5.000 m is above the first front zone"},
        {"", "the file is empty"},
        {"level,MEd,VEd,NEd\n", "no points"},
        {"level,MEd,VEd,NEd\n0,1,1\n", "row 1: 3 fields where the header has 4"},
        {"level,MEd,VEd,NEd\n0,abc,1,0\n", "row 1, column MEd: 'abc' is not a number"},
        {"level,depth,MEd,VEd,NEd\n0,0,1,1,0\n", "not both"},
        {"level,MEd,VEd,NEd\n-1,100,0,50\n", "row 1: an axial force needs the buckling length"},
    };
    for (const Bad& bad : cases) {
        const std::string file = PointsFile("bad.csv", bad.content);
        // The front zone's top is +1.0, so a level of +5.0 lies above it.
        const CliRun run = RunFixture({"wall", "--section", "Z 10", "--grade", "S355GP", "--points", file,
                                       "--front-zones", "+1.0=soil:0", "--service-life", "10"});
        EXPECT_EQ(run.status, 2) << bad.content;
        EXPECT_NE(run.err.find(bad.message), std::string::npos) << run.err;
    }
    const std::string file = PointsFile("good.csv", "level,MEd,VEd,NEd\n0,10,1,0\n");
    // Zone lists refused on their own: two zones with the same top, a rate zone mixed with a table
    // zone, and a detail beyond 0 to 4.
    for (auto [zones, message] : {std::pair{"+1=soil:0,+1=soil:1", "is not below the top of the zone above"},
                                  std::pair{"+1=soil:0,0=rate:0.1", "one rate source for the whole wall"},
                                  std::pair{"+1=soil:9", "are 0 to 4"}}) {
        const CliRun run = RunFixture({"wall", "--section", "Z 10", "--grade", "S355GP", "--points", file,
                                       "--front-zones", zones, "--service-life", "10"});
        EXPECT_EQ(run.status, 2) << zones;
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    }
}

TEST(CliWall, ADivisorThatNoPointOffersIsRefused) {
    const std::string file = PointsFile("divisor.csv", "level,MEd,VEd,NEd\n0,10,1,0\n-2,10,1,0\n");
    const std::vector<std::string> wall = {
        "--points",       file, "--front-zones",      "+1=water:1,-1=soil:0",
        "--service-life", "25", "--reduction-factor", "2"};
    // Water zone 1 and soil zone 0 offer the A 690 grade no divisor at either point, so the
    // requested divisor is refused.
    const CliRun single = RunFixture(Joined({"wall", "--section", "Z 10", "--grade", "ASTM A 690"}, wall));
    EXPECT_EQ(single.status, 2);
    EXPECT_NE(single.err.find("is offered at no point of the wall"), std::string::npos) << single.err;
    // select refuses the divisor when none of the grades tried offers it.
    const CliRun select = RunFixture(Joined({"select", "--grade", "ASTM A 690", "--grade", "S355GP"}, wall));
    EXPECT_EQ(select.status, 2);
    EXPECT_NE(select.err.find("is offered by none of the grades tried"), std::string::npos) << select.err;
    // In water zone 2 the grade offers it: the wall takes it there and the zone's default elsewhere.
    const CliRun offered = RunFixture(
        Joined({"--format", "json", "wall", "--section", "Z 10", "--grade", "ASTM A 690", "--points", file,
                "--front-zones", "+1=water:2,-1=soil:0", "--service-life", "25", "--reduction-factor", "2"},
               {}));
    // With water zone 2, the first point at level 0 takes the divisor 2, and the second at level
    // −2 in soil falls back to 1.
    ASSERT_TRUE(offered.status == 0 || offered.status == 1) << offered.err;
    const JsonValue result = JsonValue::Parse(offered.out);
    EXPECT_EQ(result["points"][0]["loss"]["reduction_factor"].number(), 2);
    EXPECT_EQ(result["points"][1]["loss"]["reduction_factor"].number(), 1);
}

TEST(CliWall, ProjectFileRoundTrip) {
    // Depth rows with one empty w cell, saved and reopened with the same design.
    const std::string file =
        PointsFile("project.csv", "depth,stage,MEd,VEd,NEd,w\n0.2,a,-40,20,0,\n1.5,b,90,30,0,6\n");
    const std::string project = (TestFolder() / "wall.tarnello").string();
    const std::vector<std::string> first = {"--points",       file,
                                            "--top-level",    "1.0",
                                            "--front-zones",  "+1.0=water:1,-0.5=water:2/10",
                                            "--back-zones",   "+1.0=soil:1",
                                            "--service-life", "50",
                                            "--save-project", project};
    const CliRun saved =
        RunFixture(Joined({"--format", "json", "wall", "--section", "Z 10", "--grade", "S355GP"}, first));
    ASSERT_TRUE(saved.status == 0 || saved.status == 1) << saved.err;
    // Reopening the saved project must give the same status and byte-identical JSON.
    const CliRun reopened = RunFixture({"--format", "json", "wall", "--project", project});
    EXPECT_EQ(reopened.status, saved.status) << reopened.err;
    EXPECT_EQ(reopened.out, saved.out);
    // The project is JSON text holding a "wall" object; the edits below change copies of it.
    const std::string text = ReadFile(project);
    EXPECT_NE(text.find("\"wall\""), std::string::npos);
    // verify opens the same file as a single design.
    EXPECT_NE(RunFixture({"verify", "--project", project, "--med", "10"}).status, 2);

    // Inside the wall object an unknown key or a bad value is refused with its key path.
    std::string unknown = text;
    // Replaces the first "stage" key, 7 characters long, with an unknown one; the error must name
    // its full key path.
    unknown.replace(unknown.find("\"stage\""), 7, "\"phase\"");
    WriteFile(TestFolder() / "unknown.tarnello", unknown);
    const CliRun refused = RunFixture({"wall", "--project", (TestFolder() / "unknown.tarnello").string()});
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("wall.points[0].phase"), std::string::npos) << refused.err;
    std::string tension = text;
    // The first "N": 0 after "points", 6 characters long, becomes -5, a tension that is refused
    // with its path.
    tension.replace(tension.find("\"N\": 0", tension.find("\"points\"")), 6, "\"N\": -5");
    WriteFile(TestFolder() / "tension.tarnello", tension);
    const CliRun negative = RunFixture({"wall", "--project", (TestFolder() / "tension.tarnello").string()});
    EXPECT_EQ(negative.status, 2);
    EXPECT_NE(negative.err.find("wall.points[0].N"), std::string::npos) << negative.err;
}

} // namespace
} // namespace tarnello::test

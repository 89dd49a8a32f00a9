// analyse: the analysis of a wall file as the core computes it, at full precision in JSON; its exit
// statuses; and the points file of --points-out.

#include "CliFixture.h"
#include "CliRunner.h"
#include "JsonValue.h"
#include "analysis/AnalysisFile.h"
#include "analysis/WallAnalysis.h"
#include "support/Files.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tarnello::test {
namespace {

namespace fs = std::filesystem;

// A two-layer wall with an unanchored first stage and a final stage with water and surcharge.
// Several tests edit this text with find and replace, so the substrings they search for must stay
// as they are.
const std::string kWall = R"({"wall": {"top": 1, "anchor": {"level": 0, "inclination": 10}, "head_load": 5},
 "layers": [{"name": "fill", "top": 1, "gamma": 18, "gamma_sat": 20, "phi": 30},
            {"name": "clay", "top": -3, "gamma": 19, "gamma_sat": 20, "phi": 24, "c": 6}],
 "safety": {"format": "ec7-da1"},
 "stages": [{"name": "first", "excavation": -1.5, "anchored": false},
            {"name": "final", "excavation": -5, "water_retained": -1, "water_excavated": -5.5, "surcharge": 10}]})";

// Writes the text to wall.json in the folder FreshTestFolder returns and gives back that path for
// --wall.
fs::path WallFile(const std::string& text) {
    const fs::path file = FreshTestFolder() / "wall.json";
    WriteFile(file, text);
    return file;
}

// The JSON is compared with exact equality against a direct AnalyseWall call on the same parsed
// input and step, so any rounding on the way to output would fail.
TEST(CliAnalyse, JsonGivesTheCoreResultsAtFullPrecision) {
    const CliRun run =
        RunCli({"--format", "json", "analyse", "--wall", WallFile(kWall).string(), "--step", "0.25"});
    ASSERT_EQ(run.status, 0) << run.err;
    const JsonValue json = JsonValue::Parse(run.out);

    analysis::WallAnalysisInput input = analysis::ParseAnalysisFile(kWall);
    input.step = 0.25;
    const analysis::WallAnalysisResult expected = analysis::AnalyseWall(input);
    const auto& stages = json["stages"].array();
    ASSERT_EQ(stages.size(), expected.stages.size());
    for (std::size_t i = 0; i < stages.size(); ++i) {
        const JsonValue& s = stages[i];
        const analysis::CombinationResult& e = expected.stages[i];
        SCOPED_TRACE(e.label());
        EXPECT_EQ(s["stage"].string(), e.stage);
        EXPECT_EQ(s["combination"].string(), e.combination);
        // Each result carries a stage and a combination. The first two are expected to use the
        // full method and the rest free-earth.
        EXPECT_EQ(s["method"].string(), i < 2 ? "full" : "free-earth");
        EXPECT_EQ(s["toe_level"].number(), e.toeLevel);
        EXPECT_EQ(s["toe_level_design"].number(), e.toeLevelDesign);
        EXPECT_EQ(s["max_moment"]["value"].number(), e.maxMoment.value);
        EXPECT_EQ(s["max_shear"]["level"].number(), e.maxShear.level);
        EXPECT_EQ(s["effects_factor"].number(), e.effectsFactor);
        EXPECT_EQ(s["pivot_level"].isNull(), !e.pivotLevel.has_value());
        // No result of this wall reports a toe force.
        EXPECT_EQ(s["toe_force"].isNull(), true);
        if (e.anchorForce) {
            EXPECT_EQ(s["anchor_force"].number(), *e.anchorForce);
        } else {
            EXPECT_TRUE(s["anchor_force"].isNull());
        }
        const auto& points = s["points"].array();
        ASSERT_EQ(points.size(), e.points.size());
        for (std::size_t k = 0; k < points.size(); ++k) {
            EXPECT_EQ(points[k]["level"].number(), e.points[k].level);
            EXPECT_EQ(points[k]["stage"].string(), e.points[k].stage);
            EXPECT_EQ(points[k]["M"].number(), e.points[k].M);
            EXPECT_EQ(points[k]["VEd"].number(), e.points[k].VEd);
            EXPECT_EQ(points[k]["NEd"].number(), e.points[k].NEd);
        }
    }
    EXPECT_EQ(json["toe_level_required"].number(), expected.toeLevelRequired);
    // The wall file gives no toe, so toe_sufficient is null. ExitStatuses shows it becomes a
    // boolean once a toe is set.
    EXPECT_TRUE(json["toe_sufficient"].isNull());
}

// --points-out writes five columns in another order than the eight-column CSV on standard output.
// The loop maps written level, stage, MEd, VEd, NEd to shown columns 1, 0, 6, 5 and 7, and both
// files must hold the same number of rows.
TEST(CliAnalyse, PointsOutWritesTheDesignPointsForTheWallCheck) {
    const fs::path folder = FreshTestFolder();
    const fs::path points = folder / "points.csv";
    const CliRun run = RunCli(
        {"--format", "csv", "analyse", "--wall", WallFile(kWall).string(), "--points-out", points.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    // The same rows as the CSV on standard output, as level, stage, MEd, VEd, NEd under a unit row.
    std::istringstream written(ReadFile(points)), shown(run.out);
    std::string line, shownLine;
    std::getline(written, line);
    EXPECT_EQ(line, "level,stage,MEd,VEd,NEd");
    std::getline(written, line);
    EXPECT_EQ(line, "m,,kNm/m,kN/m,kN/m");
    std::getline(shown, shownLine);
    EXPECT_EQ(shownLine, "stage,level,V,M,N,VEd,MEd,NEd");
    std::size_t rows = 0;
    while (std::getline(written, line)) {
        ASSERT_TRUE(std::getline(shown, shownLine));
        auto fields = [](const std::string& text) {
            std::vector<std::string> out;
            std::istringstream in(text);
            for (std::string f; std::getline(in, f, ',');)
                out.push_back(f);
            return out;
        };
        const auto w = fields(line), s = fields(shownLine);
        ASSERT_EQ(w.size(), 5u);
        ASSERT_EQ(s.size(), 8u);
        EXPECT_EQ(w[0], s[1]);
        EXPECT_EQ(w[1], s[0]);
        EXPECT_EQ(w[2], s[6]);
        EXPECT_EQ(w[3], s[5]);
        EXPECT_EQ(w[4], s[7]);
        ++rows;
    }
    // More than 50 rows shows a real diagram was written, not just the headers. The final check
    // makes sure standard output has no extra row.
    EXPECT_GT(rows, 50u);
    EXPECT_FALSE(std::getline(shown, shownLine));

    // A classical format states its effects factor before its design values are handed over.
    std::string classical = kWall;
    // The 9 characters are "ec7-da1" with its quotes. The passive format here has no
    // effects_factor, so the run stops with status 2 before it creates the points file.
    classical.replace(classical.find("\"ec7-da1\""), 9, "\"passive\"");
    const CliRun refused = RunCli({"analyse", "--wall", WallFile(classical).string(), "--points-out",
                                   (folder / "refused.csv").string()});
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("safety.effects_factor"), std::string::npos) << refused.err;
    EXPECT_FALSE(fs::exists(folder / "refused.csv"));
}

// Status 1 means the analysis ran but the given toe is too short. Status 2 covers no equilibrium,
// malformed content and bad options. Status 3 is a wall file that does not exist.
TEST(CliAnalyse, ExitStatuses) {
    std::string shortToe = kWall;
    // Replaces the 14 characters of "head_load": 5 with the same text plus a toe at -6.
    shortToe.replace(shortToe.find("\"head_load\": 5"), 14, "\"head_load\": 5, \"toe\": -6");
    const CliRun tooShort = RunCli({"analyse", "--wall", WallFile(shortToe).string()});
    EXPECT_EQ(tooShort.status, 1);
    EXPECT_NE(tooShort.err.find("stage 'final/C2' needs the toe at"), std::string::npos) << tooShort.err;
    // A toe that is too short still prints the results with a too short note, while the error
    // stream names the stage and combination that need more.
    EXPECT_NE(tooShort.out.find("too short"), std::string::npos);

    std::string longToe = shortToe;
    // The 9 characters are "toe": -6. At -30 the toe is deep enough, so toe_sufficient is true and
    // the status is 0.
    longToe.replace(longToe.find("\"toe\": -6"), 9, "\"toe\": -30");
    const CliRun deepEnough = RunCli({"--format", "json", "analyse", "--wall", WallFile(longToe).string()});
    EXPECT_EQ(deepEnough.status, 0) << deepEnough.err;
    EXPECT_TRUE(JsonValue::Parse(deepEnough.out)["toe_sufficient"].boolean());

    std::string noEquilibrium = kWall;
    // Limiting the embedment to 0.2 m leaves the first stage without equilibrium. The run then
    // writes nothing to standard output and reports the stage and the limit.
    noEquilibrium.replace(noEquilibrium.find("\"safety\""), 8, "\"max_embedment\": 0.2, \"safety\"");
    const CliRun none = RunCli({"analyse", "--wall", WallFile(noEquilibrium).string()});
    EXPECT_EQ(none.status, 2);
    EXPECT_NE(none.err.find("stage 'first/C1': no equilibrium within 0.2 m below the excavation"),
              std::string::npos)
        << none.err;
    EXPECT_TRUE(none.out.empty());

    const CliRun bad = RunCli({"analyse", "--wall", WallFile("{\"wall\": 1}").string()});
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("wall: must be an object"), std::string::npos) << bad.err;

    // A step of 0.001 is refused as an input error (status 2), which is distinct from a missing
    // file (status 3).
    EXPECT_EQ(RunCli({"analyse", "--wall", WallFile(kWall).string(), "--step", "0.001"}).status, 2);
    EXPECT_EQ(RunCli({"analyse", "--wall", (FreshTestFolder() / "missing.json").string()}).status, 3);
    EXPECT_EQ(RunCli({"analyse"}).status, 2);
}

// The wall check of an analysis: --analysis gives exactly what --points gives with the points file that
// --points-out wrote; the diagram's own zero points pass with utilisation 0.
TEST(CliAnalyse, TheWallCheckTakesTheAnalysisPoints) {
    // One layer and a passive format with an explicit effects factor, so the analysed points can
    // feed the EN 1993-5 wall check.
    const std::string small = R"({"wall": {"top": 1, "anchor": {"level": 0.5}},
 "layers": [{"top": 1, "gamma": 18, "gamma_sat": 20, "phi": 32}],
 "safety": {"format": "passive", "effects_factor": 1.35}, "step": 0.25,
 "stages": [{"name": "first", "excavation": 0.2, "anchored": false},
            {"name": "final", "excavation": -0.5, "water_retained": 0, "water_excavated": -0.5}]})";
    const fs::path analysisFile = WallFile(small);
    const fs::path points = FreshTestFolder() / "points.csv";
    ASSERT_EQ(RunCli({"analyse", "--wall", analysisFile.string(), "--points-out", points.string()}).status,
              0);
    // These options are shared by the wall-check runs. The lambda below appends the source of the
    // points, so the two runs differ only in --analysis versus --points.
    const std::vector<std::string> wall = {"--db",        CliFixturePath().string(),
                                           "--format",    "json",
                                           "wall",        "--section",
                                           "Z 10",        "--grade",
                                           "S355GP",      "--front-zones",
                                           "+1.0=soil:0", "--service-life",
                                           "10"};
    auto with = [&](std::vector<std::string> more) {
        std::vector<std::string> all = wall;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    const CliRun fromAnalysis = RunCli(with({"--analysis", analysisFile.string()}));
    const CliRun fromPoints = RunCli(with({"--points", points.string()}));
    ASSERT_EQ(fromAnalysis.status, 0) << fromAnalysis.err;
    // Identical output and status show that --analysis yields exactly the points that --points-out
    // stored.
    EXPECT_EQ(fromAnalysis.out, fromPoints.out);
    EXPECT_EQ(fromAnalysis.status, fromPoints.status);

    const JsonValue json = JsonValue::Parse(fromAnalysis.out);
    int zeros = 0;
    for (const JsonValue& p : json["points"].array())
        if (p["MEd"].number() == 0 && p["VEd"].number() == 0 && p["NEd"].number() == 0) {
            ++zeros;
            EXPECT_TRUE(p["passed"].boolean());
            EXPECT_EQ(p["utilisation"].number(), 0);
        }
    EXPECT_EQ(zeros, 4); // the top and the toe of each stage
    EXPECT_TRUE(json["passed"].boolean());

    // ASD takes M and N as analysed; EN 1993-5 needs the classical format's effects factor.
    std::string classical = small;
    // The 24 characters are the comma, the key and its value 1.35, so the safety block keeps only
    // its format and EN 1993-5 refuses the file.
    classical.replace(classical.find(", \"effects_factor\": 1.35"), 24, "");
    const fs::path classicalFile = WallFile(classical);
    const CliRun refused = RunCli(with({"--analysis", classicalFile.string()}));
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("safety.effects_factor"), std::string::npos) << refused.err;
    const CliRun asd = RunCli({"--db", CliFixturePath().string(), "--format", "json", "wall", "--method",
                               "asd", "--section", "Z 10", "--grade", "S355GP", "--front-zones",
                               "+1.0=soil:0", "--service-life", "10", "--analysis", classicalFile.string()});
    // ASD accepts the classical file. Status 1 is allowed because only the handed-over M and N are
    // compared.
    ASSERT_LE(asd.status, 1) << asd.err;
    const JsonValue analysed =
        JsonValue::Parse(RunCli({"--format", "json", "analyse", "--wall", classicalFile.string()}).out);
    const JsonValue asdJson = JsonValue::Parse(asd.out);
    const auto& asdPoints = asdJson["points"].array();
    // The analysed points of all stages, taken in order and flattened, must match the ASD points
    // one for one, so k ends at the ASD count.
    std::size_t k = 0;
    for (const JsonValue& stage : analysed["stages"].array())
        for (const JsonValue& p : stage["points"].array()) {
            ASSERT_LT(k, asdPoints.size());
            EXPECT_EQ(asdPoints[k]["M"].number(), p["M"].number());
            EXPECT_EQ(asdPoints[k]["N"].number(), p["N"].number());
            ++k;
        }
    EXPECT_EQ(k, asdPoints.size());

    // The searches take the analysis too; --points and --analysis together are refused.
    EXPECT_LE(RunCli({"--db", CliFixturePath().string(), "select", "--front-zones", "+1.0=soil:0",
                      "--service-life", "10", "--analysis", analysisFile.string()})
                  .status,
              1);
    EXPECT_LE(RunCli({"--db", CliFixturePath().string(), "life", "--section", "Z 10", "--grade", "S355GP",
                      "--front-zones", "+1.0=soil:0", "--analysis", analysisFile.string()})
                  .status,
              1);
    // Giving --points and --analysis together is a usage error.
    EXPECT_EQ(RunCli(with({"--analysis", analysisFile.string(), "--points", points.string()})).status, 2);
}

// A project file keeps the analysis in place of the points, and reading it recomputes them.
TEST(CliAnalyse, AProjectFileKeepsTheAnalysisNotItsPoints) {
    // One stage and one layer are enough for a project to store an analysis.
    const fs::path analysisFile = WallFile(R"({"wall": {"top": 1},
 "layers": [{"top": 1, "gamma": 18, "phi": 32}],
 "safety": {"format": "passive", "effects_factor": 1.35}, "step": 0.25,
 "stages": [{"name": "dig", "excavation": 0.2}]})");
    const fs::path project = FreshTestFolder() / "wall.tarnello";
    const std::vector<std::string> wall = {"--db",
                                           CliFixturePath().string(),
                                           "--format",
                                           "json",
                                           "wall",
                                           "--section",
                                           "Z 10",
                                           "--grade",
                                           "S355GP",
                                           "--front-zones",
                                           "+1.0=soil:0",
                                           "--service-life",
                                           "10",
                                           "--analysis",
                                           analysisFile.string()};
    std::vector<std::string> save = wall;
    save.insert(save.end(), {"--save-project", project.string()});
    const CliRun direct = RunCli(save);
    ASSERT_EQ(direct.status, 0) << direct.err;
    const JsonValue stored = JsonValue::Parse(ReadFile(project));
    // The saved project keeps the analysis input under wall instead of the computed points.
    EXPECT_TRUE(stored["wall"].has("analysis"));
    EXPECT_FALSE(stored["wall"].has("points"));
    const CliRun reopened = RunCli(
        {"--db", CliFixturePath().string(), "--format", "json", "wall", "--project", project.string()});
    EXPECT_EQ(reopened.status, 0) << reopened.err;
    // Reopening recomputes the points from the stored analysis and must give output identical to
    // the direct run.
    EXPECT_EQ(reopened.out, direct.out);

    std::string text = ReadFile(project);
    // Setting phi to 99 makes the stored analysis invalid. Reading the project then fails with
    // status 2, and the error path starts with wall.analysis and names the layer.
    text.replace(text.find("\"phi\": 32"), 10, "\"phi\": 99");
    const fs::path bad = FreshTestFolder() / "bad.tarnello";
    WriteFile(bad, text);
    const CliRun refused = RunCli({"--db", CliFixturePath().string(), "wall", "--project", bad.string()});
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("wall.analysis: layers[0].phi"), std::string::npos) << refused.err;
}

} // namespace
} // namespace tarnello::test

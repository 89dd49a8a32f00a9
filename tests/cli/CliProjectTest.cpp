// --project and --save-project: a project file gives the command every input it would take from options,
// the options given beside it replace the file's values, and a bad file is refused with one line.

#include "CliFixture.h"
#include "CliRunner.h"
#include "support/Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace tarnello::test {
namespace {

namespace fs = std::filesystem;

// Puts --db and the fixture path before the caller's words. The first call writes the fixture
// file.
CliRun RunOnFixture(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"--db", CliFixturePath().string()});
    return RunCli(arguments);
}

// The corrosion, parameter and action options of a design of each method.
// clang-format off
const std::vector<std::string> kEc3Design = {
    "verify", "--section", "Z 10", "--grade", "Tessivar Vela 355", "--med", "150", "--ved", "30", "--ned", "100",
    "--buckling-length", "8", "--gamma-set", "Annex B", "--service-life", "50", "--front", "water:2", "--back",
    "soil:0", "--reduction-factor", "1", "--protection-front", "10"};
// clang-format on
const std::vector<std::string> kAsdDesign = {"verify",       "--method", "asd",         "--section",
                                             "Z 20**",       "--grade",  "S355GP",      "--m",
                                             "120",          "--n",      "40",          "--e",
                                             "15",           "--sf-min", "1.2",         "--exclude-class4",
                                             "--front-loss", "1.5",      "--back-loss", "0.75"};

// Takes arguments by value and appends more, so calls can nest, as in With(options, With(design,
// save)).
std::vector<std::string> With(std::vector<std::string> arguments, const std::vector<std::string>& more) {
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

// Runs both designs in both unit systems. The trace uses word 1 of the design, --section for EC3
// and --method for ASD, to tell the runs apart.
TEST(CliProject, AProjectSavedByVerifyGivesTheSameVerification) {
    const fs::path folder = FreshTestFolder();
    for (const auto* design : {&kEc3Design, &kAsdDesign}) {
        for (const char* units : {"metric", "imperial"}) {
            SCOPED_TRACE(std::string((*design)[1]) + " " + units);
            const fs::path file = folder / "design.tarnello";
            // The direct run both verifies and writes the project file. That file is overwritten
            // on each pass of the loops.
            const CliRun direct = RunOnFixture(With({"--units", units, "--format", "json"},
                                                    With(*design, {"--save-project", file.string()})));
            // Status 0 (passed) and 1 (failed) are both verdicts. Anything above is an error, and
            // the comparison would then mean nothing.
            ASSERT_LE(direct.status, 1) << direct.err;
            // The file carries the unit system: no --units here.
            const CliRun fromFile = RunOnFixture({"--format", "json", "verify", "--project", file.string()});
            EXPECT_EQ(fromFile.status, direct.status) << fromFile.err;
            EXPECT_EQ(fromFile.out, direct.out);
            EXPECT_EQ(fromFile.err, "");
            // Text output too, and saving again writes the same file.
            const fs::path again = folder / "again.tarnello";
            // Loads the file, verifies in text and saves again. The text must match a direct text
            // run in the same units, and the second file must be byte for byte the first, so
            // loading then saving loses nothing.
            const CliRun text =
                RunOnFixture({"verify", "--project", file.string(), "--save-project", again.string()});
            EXPECT_EQ(text.out, RunOnFixture(With({"--units", units}, *design)).out);
            EXPECT_EQ(ReadFile(again), ReadFile(file));
        }
    }
}

// The design's options with those of `extra` replacing the same options, less the options `dropped`.
std::vector<std::string> Replaced(const std::vector<std::string>& design,
                                  const std::vector<std::string>& extra,
                                  const std::vector<std::string>& dropped) {
    std::vector<std::string> result;
    for (std::size_t i = 0; i < design.size(); ++i) {
        const std::string& word = design[i];
        // A word is an option when it begins with "--". It takes a value when the next word does
        // not begin so. In kAsdDesign, "--exclude-class4" is followed by "--front-loss" and so
        // counts as a flag.
        const bool option = word.rfind("--", 0) == 0;
        const bool takesValue = option && i + 1 < design.size() && design[i + 1].rfind("--", 0) != 0;
        const bool replaced = option && (std::find(extra.begin(), extra.end(), word) != extra.end() ||
                                         std::find(dropped.begin(), dropped.end(), word) != dropped.end());
        // A replaced or dropped option is removed together with its value. For example, extra
        // {"--med", "90"} removes "--med 150", and the return line appends "--med 90".
        if (replaced) {
            i += takesValue ? 1 : 0;
            continue;
        }
        result.push_back(word);
    }
    // An extra option that is not in the design, such as --no-buckling-check, removes nothing and
    // is only appended.
    return With(result, extra);
}

TEST(CliProject, OptionsOverrideTheFilesValues) {
    const fs::path file = FreshTestFolder() / "design.tarnello";
    // The project saved here is the base of every override below. Each row then runs it with the
    // extra options.
    ASSERT_LE(RunOnFixture(With(kEc3Design, {"--save-project", file.string()})).status, 1);
    const struct {
        std::vector<std::string> extra;
        std::vector<std::string> dropped; // options of the file that the extra ones make unused
    } overrides[] = {
        {{"--med", "90"}, {}},
        {{"--grade", "S355GP", "--section", "U 10"}, {"--reduction-factor"}},
        {{"--no-buckling-check"}, {}},
        {{"--service-life", "25"}, {}},
        {{"--front", "atmospheric:1"}, {"--reduction-factor"}},
        {{"--front-rate", "0.02"}, {"--front", "--back", "--reduction-factor"}},
        {{"--method", "asd", "--m", "100"}, {"--med", "--ved", "--ned", "--buckling-length", "--gamma-set"}},
    };
    // Each override is run two ways: through the file with the options appended, and as a direct
    // command built by Replaced. The two JSON outputs must be identical.
    for (const auto& o : overrides) {
        SCOPED_TRACE(o.extra[0]);
        const CliRun fromFile =
            RunOnFixture(With({"--format", "json", "verify", "--project", file.string()}, o.extra));
        const CliRun direct =
            RunOnFixture(With({"--format", "json"}, Replaced(kEc3Design, o.extra, o.dropped)));
        // The direct command must itself be a valid verification, or the comparison tests nothing.
        ASSERT_LE(direct.status, 1) << direct.err;
        EXPECT_EQ(fromFile.status, direct.status) << fromFile.err;
        EXPECT_EQ(fromFile.out, direct.out);
    }
    // --units replaces the file's unit system.
    const CliRun imperial = RunOnFixture({"--units", "imperial", "verify", "--project", file.string()});
    // The unit system given on the command line beats the one stored in the file, shown by
    // imperial force units in the text.
    EXPECT_NE(imperial.out.find("kips"), std::string::npos) << imperial.out;
}

TEST(CliProject, BatchAndRankTakeTheFilesInputs) {
    const fs::path folder = FreshTestFolder();
    const fs::path file = folder / "design.tarnello";
    ASSERT_LE(RunOnFixture(With(kEc3Design, {"--save-project", file.string()})).status, 1);
    const fs::path cases = folder / "cases.csv";
    // CRLF line ends and empty l and w cells. Each row gives M, V and N, and the second row also
    // gives l = 6.
    WriteFile(cases, "name,M,V,N,l,w\r\nupper,250,100,0,,\r\nlower,400,50,200,6,\r\n");

    const CliRun batch =
        RunOnFixture({"--format", "json", "batch", "--project", file.string(), "--cases", cases.string()});
    // The design's options without verify and its actions (--med, --ved, --ned,
    // --buckling-length), because batch reads the actions from the cases file.
    const std::vector<std::string> batchOptions = {"--format",
                                                   "json",
                                                   "batch",
                                                   "--section",
                                                   "Z 10",
                                                   "--grade",
                                                   "Tessivar Vela 355",
                                                   "--cases",
                                                   cases.string(),
                                                   "--gamma-set",
                                                   "Annex B",
                                                   "--service-life",
                                                   "50",
                                                   "--front",
                                                   "water:2",
                                                   "--back",
                                                   "soil:0",
                                                   "--reduction-factor",
                                                   "1",
                                                   "--protection-front",
                                                   "10"};
    const CliRun direct = RunOnFixture(batchOptions);
    ASSERT_EQ(direct.status, 0) << direct.err;
    EXPECT_EQ(batch.status, 0) << batch.err;
    EXPECT_EQ(batch.out, direct.out);

    // Rank takes the section from --family, so the file's own section and grade must not matter.
    const CliRun rank =
        RunOnFixture({"--format", "json", "rank", "--project", file.string(), "--family", "1"});
    std::vector<std::string> rankOptions = {"--format", "json", "rank", "--family", "1"};
    // Index 5 is the first word after "verify --section Z 10 --grade Tessivar Vela 355".
    // --reduction-factor and its value are skipped, because rank refuses that option, so the
    // project's value must be left out too.
    for (std::size_t i = 5; i < kEc3Design.size(); ++i) // the design's options after section and grade
        if (kEc3Design[i] == "--reduction-factor")
            ++i;
        else
            rankOptions.push_back(kEc3Design[i]);
    const CliRun rankDirect = RunOnFixture(rankOptions);
    ASSERT_EQ(rankDirect.status, 0) << rankDirect.err;
    EXPECT_EQ(rank.status, 0) << rank.err;
    EXPECT_EQ(rank.out, rankDirect.out);
}

TEST(CliProject, ABadFileEndsTheCommandWithOneLine) {
    const fs::path folder = FreshTestFolder();
    // The cases are a truncated JSON text, a newer version, an MEd above its bound and a VEd that
    // overflows to infinity. Each message begins with the file name and the offending key.
    const struct {
        const char* content;
        const char* message;
    } cases[] = {
        {"{\"format\": \"tarnello-project\", \"version\": 1, \"ec3\": {\"MEd\": 100",
         "bad.tarnello: is not valid JSON"},
        {"{\"format\": \"tarnello-project\", \"version\": 9}",
         "bad.tarnello: version: the file was written by a newer"},
        {"{\"format\": \"tarnello-project\", \"version\": 1, \"ec3\": {\"MEd\": 5000}}",
         "bad.tarnello: ec3.MEd: 5000 is above its bound of 1000"},
        {"{\"format\": \"tarnello-project\", \"version\": 1, \"ec3\": {\"VEd\": -1e999}}",
         "bad.tarnello: ec3.VEd: -1e999 is not a finite number"},
    };
    const fs::path file = folder / "bad.tarnello";
    // Every bad file must stop each of verify, rank and batch with status 2, nothing on standard
    // output and exactly one line of error.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        WriteFile(file, c.content);
        for (const char* command : {"verify", "rank", "batch"}) {
            const CliRun run = RunOnFixture({command, "--project", file.string()});
            EXPECT_EQ(run.status, 2);
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(LineCount(run.err), 1u) << run.err;
            EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        }
    }
    // A file that does not exist is reported as cannot open, with the same status 2.
    const CliRun missing = RunOnFixture({"verify", "--project", (folder / "none.tarnello").string()});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("none.tarnello: cannot open"), std::string::npos) << missing.err;
}

TEST(CliProject, NamesTheDatabaseLacksAreReportedAndOptionsMayFillThem) {
    const fs::path file = FreshTestFolder() / "old.tarnello";
    WriteFile(
        file,
        R"({"format": "tarnello-project", "version": 1, "selection": {"section": "Z 99", "grade": "S355GP"},
                        "ec3": {"MEd": 100}})");
    // The refusal is one line that says why: the file's section is not in the database.
    const CliRun noSection = RunOnFixture({"verify", "--project", file.string()});
    EXPECT_EQ(noSection.status, 2);
    EXPECT_EQ(LineCount(noSection.err), 1u) << noSection.err;
    EXPECT_NE(noSection.err.find("the section 'Z 99' is not in the database"), std::string::npos)
        << noSection.err;
    EXPECT_NE(noSection.err.find("missing option --section"), std::string::npos) << noSection.err;

    // --section fills the gap. The warning about Z 99 still goes to standard error, but the
    // verdict succeeds with status 0.
    const CliRun given =
        RunOnFixture({"--format", "json", "verify", "--project", file.string(), "--section", "Z 10"});
    EXPECT_EQ(given.status, 0) << given.err;
    EXPECT_NE(given.err.find("the section 'Z 99' is not in the database"), std::string::npos) << given.err;
    // The equal direct run gives the file's grade and MEd and adds --gamma-m1 1.
    EXPECT_EQ(given.out, RunOnFixture({"--format", "json", "verify", "--section", "Z 10", "--grade", "S355GP",
                                       "--med", "100", "--gamma-m1", "1"})
                             .out);
}

TEST(CliProject, AProjectThatCannotBeSavedIsADataFileError) {
    // The folder "missing" is never created, so writing into it must fail.
    const fs::path target = FreshTestFolder() / "missing" / "design.tarnello";
    const CliRun run = RunOnFixture(With(kEc3Design, {"--save-project", target.string()}));
    // A save that fails is a data-file error, status 3, not a usage error. The message keeps the
    // file name and the reason.
    EXPECT_EQ(run.status, 3);
    EXPECT_NE(run.err.find("design.tarnello: cannot save: "), std::string::npos) << run.err;
    EXPECT_EQ(LineCount(run.err), 1u) << run.err;
}

} // namespace
} // namespace tarnello::test

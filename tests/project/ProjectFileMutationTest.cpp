// The project reader never crashes, hangs or lets a bad value through: over ten thousand deterministic
// corruptions of a valid file each either read into inputs that write and read back unchanged, or end in
// one line naming the file. Run under AddressSanitizer and UndefinedBehaviorSanitizer by scripts/test.

#include "project/ProjectFile.h"

#include "support/FixtureDatabase.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace tarnello {
namespace {

struct Outcomes {
    int read = 0;
    int refused = 0;
    int variants = 0;
};

void Check(const std::string& text, const SectionDatabase& db, Outcomes& outcomes) {
    ++outcomes.variants;
    ProjectLoad load;
    try {
        load = ParseProject(text, "m.tarnello", db);
    } catch (const ProjectFileError& error) {
        ++outcomes.refused;
        const std::string message = error.what();
        ASSERT_EQ(message.rfind("m.tarnello: ", 0), 0u) << message;
        ASSERT_EQ(message.find('\n'), std::string::npos) << message;
        return;
    }
    ++outcomes.read;
    // What was read is within every bound: the program's own file of it reads back to the same file.
    const std::string written = ProjectText(load.project, db);
    ProjectLoad again;
    ASSERT_NO_THROW(again = ParseProject(written, "again.tarnello", db)) << text;
    ASSERT_EQ(ProjectText(again.project, db), written) << text;
    const DesignInputs& in = load.project.inputs;
    ASSERT_GE(in.ec3Actions.MEd, 0);
    ASSERT_LE(in.ec3Actions.MEd, db.MaxMEd * 1.0000001 + 1);
    ASSERT_LE(in.corrosion.state.ServiceLife, 150);
    ASSERT_TRUE(in.choice.section >= -1 && in.choice.section < db.SectionCount);
}

// A design of the fixture database with every group of inputs filled.
std::string GoodFile(const SectionDatabase& db) {
    ProjectData p;
    p.partialFactorSet = 1;
    DesignInputs& in = p.inputs;
    in.choice = SectionChoice{1, 2, false, 1, 1, false};
    in.ec3.GammaM0Used = 1.05;
    in.ec3.GammaM1Used = 1.15;
    in.ec3.BetaBInput = 0.8;
    in.ec3.WaterPressure = 6;
    in.ec3.BucklingLength = 9.5;
    in.ec3Actions = {400, 120, 300};
    in.asdActions = {300, 50, 20};
    in.asd.options.SfMin = 1.3;
    in.asd.sfMax = 2.5;
    in.corrosion.state.ServiceLife = 50;
    in.corrosion.state.ProtectionFront = 10;
    in.corrosion.state.ExposureFront = Exposure::Water;
    in.corrosion.state.DetailFront = 1;
    in.corrosion.state.ProjectRate[kFront] = {0.05, 0.05 / kMmPerMil};
    in.corrosion.state.ProjectLoss[kBack] = {0.75, 0.75 / kMmPerMil};
    in.corrosion.reductionFactor = 3;
    in.chart.lossMm = 1;
    in.quantities = {200, 15};
    in.comments = "Berth \xC3\xA9\xE2\x80\x94 3";
    return ProjectText(p, db);
}

TEST(ProjectFileMutation, CorruptedFilesReadIntoBoundedInputsOrFailWithOneLine) {
    const SectionDatabase db = test::MakeFixtureDatabase();
    const std::string good = GoodFile(db);
    Outcomes outcomes;

    // Every byte replaced by characters that matter to JSON and to numbers.
    const std::string replacements = std::string("\"{}[],:-e9. \\") + '\0' + "\xFF\xC3";
    for (std::size_t at = 0; at < good.size(); ++at)
        for (char c : replacements) {
            if (good[at] == c) continue;
            std::string text = good;
            text[at] = c;
            Check(text, db, outcomes);
            if (HasFatalFailure()) return;
        }

    // Cut short at every length.
    for (std::size_t length = 0; length < good.size(); ++length) {
        Check(good.substr(0, length), db, outcomes);
        if (HasFatalFailure()) return;
    }

    // Every value replaced by values of other types and numbers at and beyond the bounds.
    const std::vector<std::string> values = {"null",
                                             "true",
                                             "\"x\"",
                                             "[]",
                                             "{}",
                                             "-1",
                                             "0",
                                             "1e999",
                                             "-0.0",
                                             "1e308",
                                             "1.0e-320",
                                             "2",
                                             "150",
                                             "151",
                                             "18446744073709551616",
                                             "-9223372036854775809",
                                             "0.01"};
    for (std::size_t at = good.find(": "); at != std::string::npos; at = good.find(": ", at + 1)) {
        const std::size_t start = at + 2;
        if (good[start] == '{') continue; // an object: its members are replaced one by one
        const std::size_t end = good.find_first_of(",\n", start);
        for (const std::string& value : values) {
            Check(good.substr(0, start) + value + good.substr(end), db, outcomes);
            if (HasFatalFailure()) return;
        }
    }

    // Several random bytes at once, from a fixed seed.
    std::mt19937 random(20261213);
    for (int i = 0; i < 2000; ++i) {
        std::string text = good;
        const int changes = 1 + static_cast<int>(random() % 6);
        for (int c = 0; c < changes; ++c)
            text[random() % text.size()] = static_cast<char>(random());
        Check(text, db, outcomes);
        if (HasFatalFailure()) return;
    }

    EXPECT_GE(outcomes.variants, 10000);
    // Both outcomes occur often: the corruptions reach the value checks, not only the parser.
    EXPECT_GT(outcomes.read, 2000);
    EXPECT_GT(outcomes.refused, 5000);
    std::printf("%d variants: %d read, %d refused\n", outcomes.variants, outcomes.read, outcomes.refused);
}

} // namespace
} // namespace tarnello

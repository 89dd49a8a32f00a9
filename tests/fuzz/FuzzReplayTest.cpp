// The fuzz harnesses over their seed corpora (fuzz/corpus/NAME) and every input that once made one crash
// (fuzz/crashes/NAME), so that a found fault stays fixed. A harness traps on a broken promise; here that
// ends the test program, which CTest reports as a failure naming the harness.

#include "FuzzTargets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace tarnello::fuzz {
namespace {

using Harness = int (*)(const std::uint8_t*, std::size_t);

int Replay(const char* name, Harness harness) {
    int inputs = 0;
    for (const char* kind : {"corpus", "crashes"}) {
        const std::filesystem::path folder = std::filesystem::path(TARNELLO_FUZZ_DIR) / kind / name;
        if (!std::filesystem::is_directory(folder)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream file(entry.path(), std::ios::binary);
            const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                                  std::istreambuf_iterator<char>());
            SCOPED_TRACE(entry.path().string());
            EXPECT_EQ(harness(bytes.data(), bytes.size()), 0);
            ++inputs;
        }
    }
    return inputs;
}

TEST(FuzzReplay, EveryHarnessOverItsSeedsAndKeptCrashes) {
    const struct {
        const char* name;
        Harness harness;
    } harnesses[] = {{"database", Database},
                     {"language", Language},
                     {"settings", Settings},
                     {"numbers", Numbers},
                     {"catalogue_source", CatalogueSourceText},
                     {"command_line", CommandLine},
                     {"cases_csv", CasesCsv},
                     {"project", Project},
                     {"points_csv", PointsCsv},
                     {"analysis", Analysis},
                     {"cli_project", CliProject}};
    for (const auto& h : harnesses) {
        SCOPED_TRACE(h.name);
        EXPECT_GT(Replay(h.name, h.harness), 0) << "no seed for " << h.name;
    }
    // The empty input, for every harness.
    for (const auto& h : harnesses)
        EXPECT_EQ(h.harness(nullptr, 0), 0) << h.name;
}

} // namespace
} // namespace tarnello::fuzz

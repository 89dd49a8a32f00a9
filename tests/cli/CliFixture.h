#pragma once
// The database of the command-line tests: the fixture database in the layout of the shipped one
// (test::UseShippedLayout: sections "Z 10", "Z 20**", "U 10"; grades S240GP, S355GP, ASTM A 690 and
// Tessivar Vela 355; one annex "EN 1993-5" with 2 atmospheric, 5 soil and 5 water environments).

#include "support/Files.h"
#include "support/FixtureDatabase.h"

#include <filesystem>

namespace tarnello::test {

inline SectionDatabase MakeCliFixture() {
    return MakeFixtureDatabase(UseShippedLayout);
}

// Writes the fixture database once and returns its path.
inline const std::filesystem::path& CliFixturePath() {
    static const std::filesystem::path path =
        WriteDatabaseFile(TestFolder() / "fixture.daa", MakeCliFixture());
    return path;
}

} // namespace tarnello::test

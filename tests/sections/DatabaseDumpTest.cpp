// The readable dump of a database: every kind of field appears, in a form a reviewer can diff.
#include "sections/DatabaseDump.h"

#include "support/FixtureDatabase.h"

#include <gtest/gtest.h>

namespace tarnello {
namespace {

TEST(DatabaseDump, PrintsEveryKindOfField) {
    const std::string text = DumpSectionDatabase(test::MakeFixtureDatabase());
    const char* const expectedLines[] = {
        "Families: 2\n",
        "  range 0 (all families): sections 0 to 2\n",
        "  range 2 \"UF\": sections 2 to 2\n",
        "Loss steps (mm): 0 1 2\n",
        "  section 2 \"U 10\" U-type\n",
        "    h 300 mm, b 250 mm, t_f 10 mm, t_w 8 mm, alpha 90 deg\n",
        "    pair width 1 m, pair mass 100 kg/m, r_0 20 mm, S_y 900 cm3/m, max pile length 20 m\n",
        "    0 | 200 | 40000 | 2000 | 2400\n", // section "Z 20" as rolled
        "  grade 1 \"S355\": f_y 355 MPa, 51.5 ksi\n",
        "  Z 20: 1 2\n",
        "  annex \"Annex A\", service-life rows (years): 25 50\n",
        "   table 3 (water): 2 environments, losses in mm\n",
        "    environment 1 \"Marine\": 0.5 1\n",
        "Service lives (years): 25 50\n",
        "Protection durations (years): 0 10\n",
        "  5 1 0.95 0.9 0.85\n",
        ("Limits: MaxMEd 1000 kNm/m, MaxVEd 500 kN/m, MaxNEd 2000 kN/m, MaxWallLength 1000 m, "
         "MaxProjectRate 0.1 mm/year\n"),
        "ASD limits: MaxMAsd 1000 kNm/m, MaxNAsd 2000 kN/m, MaxEccentricityAsd 500 mm\n",
        "  \"Annex B\": gamma_M0 1.05, gamma_M1 1.15\n",
    };
    for (const char* line : expectedLines)
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    // The per-step table of "U 10" shows the no-data marker of its last step as stored.
    EXPECT_NE(text.find(" | -1 | -1\n"), std::string::npos);
}

TEST(DatabaseDump, InconsistentDatabaseIsPrintedWithoutReadingPastItsArrays) {
    SectionDatabase db = test::MakeFixtureDatabase();
    db.PairMass.pop_back();
    db.TabWpl[1].clear();
    const std::string text = DumpSectionDatabase(db);
    EXPECT_NE(text.find("pair mass (missing) kg/m"), std::string::npos);
    EXPECT_NE(text.find("| (missing)\n"), std::string::npos);
}

} // namespace
} // namespace tarnello

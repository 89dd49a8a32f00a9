// A database whose sizes are consistent but whose values would make the engine lie is refused at load,
// with one message naming the field, its owner and the value. Each row spoils one field of the fixture
// database, writes it with the test-side writer and reads it back.

#include "sections/DatabaseValues.h"
#include "sections/SectionDatabaseReader.h"

#include "SectionDatabaseWriter.h"
#include "support/FixtureDatabase.h"
#include "support/LanguageTextsFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace tarnello {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::nan("");

struct Spoiled {
    const char* what;
    std::function<void(SectionDatabase&)> spoil;
    const char* message; // a part of the refusal
};

TEST(DatabaseValues, AbsurdValuesAreRefusedAtLoadWithTheirField) {
    const Spoiled cases[] = {
        {"pair width 0", [](SectionDatabase& db) { db.PairWidth[0] = 0; },
         "the pair width of section 'Z 10' is 0"},
        {"W_pl infinite", [](SectionDatabase& db) { db.TabWpl[0][1] = kInf; },
         "the plastic modulus W_pl at loss step 0"},
        {"W_el NaN at a step", [](SectionDatabase& db) { db.TabWel[1][0] = kNaN; }, "W_el at loss step 1"},
        {"property growing with the loss", [](SectionDatabase& db) { db.TabA[1][0] = db.TabA[0][0] * 2; },
         "no more than at the smaller loss"},
        {"data after a step without data",
         [](SectionDatabase& db) { db.TabWel[1][0] = db.TabWpl[1][0] = -1; },
         "without data like the step before it"},
        {"f_y NaN", [](SectionDatabase& db) { db.GradeFyMPa[1] = kNaN; }, "f_y (MPa) of grade 'S355'"},
        {"f_y negative", [](SectionDatabase& db) { db.GradeFyKsi[0] = -34; },
         "f_y (ksi) of grade 'S235' is -34"},
        {"web angle 0", [](SectionDatabase& db) { db.WebAngle[2] = 0; }, "the web angle of section 'U 10'"},
        {"flange thickness infinite", [](SectionDatabase& db) { db.FlangeThickness[1] = kInf; },
         "the flange thickness of section 'Z 20'"},
        {"partial factors 0 / 0", [](SectionDatabase& db) { db.GammaM0[0] = 0, db.GammaM1[0] = 0; },
         "gamma_M0 of partial-factor set 'EN 1993-5' is 0"},
        {"rho_p above 1", [](SectionDatabase& db) { db.Ec3Table[2][3] = 1.5; }, "rho_p table entry [2][3]"},
        {"rho_p nearly 0", [](SectionDatabase& db) { db.Ec3Table[2][3] = 3.6e-304; },
         "rho_p table entry [2][3]"},
        {"rho_p water grid not ascending", [](SectionDatabase& db) { db.Ec3Table[3][0] = 0; },
         "rho_p table grid value [3][0]"},
        {"annex loss negative", [](SectionDatabase& db) { db.Annexes[0].tables[1].values[0][0] = -0.1; },
         "a loss of thickness of annex"},
        {"loss steps not ascending", [](SectionDatabase& db) { db.LossSteps[2] = 1; }, "loss step 2 is 1 mm"},
        {"moduli at a loss that wears through the flange",
         [](SectionDatabase& db) { db.FlangeThickness[0] = 2; }, "wears through the 2 mm plate"},
        {"I without data where the moduli have data", [](SectionDatabase& db) { db.TabI[1][2] = -0.0004; },
         "where the moduli have data"},
        {"input maximum 0", [](SectionDatabase& db) { db.MaxVEd = 0; }, "the maximum of V_Ed"},
    };
    for (const Spoiled& c : cases) {
        SCOPED_TRACE(c.what);
        SectionDatabase db = test::MakeFixtureDatabase();
        c.spoil(db);
        const std::vector<std::uint8_t> bytes = WriteSectionDatabase(db);
        const DatabaseLoadResult result =
            LoadSectionDatabase(std::span<const std::uint8_t>(bytes), test::NumberedTexts());
        ASSERT_EQ(result.status, DatabaseLoadStatus::ReadFailure);
        EXPECT_NE(result.detail.find(c.message), std::string::npos) << result.detail;
        EXPECT_NE(result.message.find(result.detail), std::string::npos); // the reason follows text 8
    }
}

TEST(DatabaseValues, SoundDatabasesAndTheNoDataMarkerLoad) {
    SectionDatabase db = test::MakeFixtureDatabase(); // Z 10 has no data at the last step (-1)
    EXPECT_FALSE(FindUnsoundValue(db).has_value());
    // Positive but absurdly small or large values would make quotients overflow: refused like zero.
    db.GradeFyMPa[0] = 1e-300;
    ASSERT_TRUE(FindUnsoundValue(db).has_value());
    EXPECT_NE(FindUnsoundValue(db)->find("f_y (MPa) of grade 'S235' is 1e-300"), std::string::npos);
    db = test::MakeFixtureDatabase();
    db.FlangeThickness[0] = 1e300;
    ASSERT_TRUE(FindUnsoundValue(db).has_value());
    db = test::MakeFixtureDatabase();
    db.TabWel[1][1] = 4; // neither data (kept in steps of 5 cm3/m it reads as 0) nor the no-data marker
    ASSERT_TRUE(FindUnsoundValue(db).has_value());
    EXPECT_NE(FindUnsoundValue(db)->find("at least 10 where the moduli have data"), std::string::npos)
        << *FindUnsoundValue(db);
    db = test::MakeFixtureDatabase();
    db.LossSteps.resize(kMaxLossSteps + 1);
    ASSERT_TRUE(FindUnsoundValue(db).has_value());
    EXPECT_NE(FindUnsoundValue(db)->find("at most 100"), std::string::npos);
}

} // namespace
} // namespace tarnello

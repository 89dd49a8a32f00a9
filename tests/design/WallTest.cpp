// The wall's own rules that the command-line tests do not reach through verify: the tie of a point on
// zone tops of both faces, and what a wall refuses, from a list of points as another module passes them.

#include "design/Wall.h"
#include "support/FixtureDatabase.h"
#include "support/LanguageTextsFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace tarnello {
namespace {

struct Fixture {
    SectionDatabase db = test::MakeFixtureDatabase();
    LanguageTexts texts = test::NumberedTexts();
    DesignInputs inputs;
    WallInputs wall;

    Fixture() {
        inputs.corrosion.state.UseTables = false;
        inputs.corrosion.state.ProjectKind = ProjectValueKind::Losses;
        inputs.ec3.GammaM0Used = 1.0;
        inputs.ec3.GammaM1Used = 1.1;
    }
    DesignContext context() { return DesignContext{db, texts, true, DisplayFormat{}}; }
    static WallZone Zone(double top, double loss) {
        WallZone z;
        z.top = top;
        z.value = loss;
        return z;
    }
};

TEST(Wall, APointOnZoneTopsOfBothFacesTakesTheLargerTotalThenTheUpperZones) {
    Fixture f;
    f.wall.zones[kFront] = {Fixture::Zone(1.0, 0.5), Fixture::Zone(0.0, 1.0), Fixture::Zone(-1.0, 1.0)};
    f.wall.zones[kBack] = {Fixture::Zone(1.0, 0.8), Fixture::Zone(0.0, 0.2), Fixture::Zone(-1.0, 0.2)};
    // Level 0: front 0.5 | 1.0, back 0.8 | 0.2: the largest total is the lower front zone with the upper
    // back zone. Level -1: equal losses on both sides of both faces: the upper zones. A depth converted to
    // a level a fraction of a millimetre off the top is on it.
    f.wall.points = {
        {1, 0.0, "", 50, 0, 0, {}}, {2, -1.0, "", 50, 0, 0, {}}, {3, -0.9999996, "", 50, 0, 0, {}}};
    const WallResult r = EvaluateWall(f.context(), f.inputs, f.wall, 0, 0);
    ASSERT_EQ(r.points.size(), 3u);
    EXPECT_EQ(r.points[0].zone, (std::array<int, 2>{1, 0}));
    EXPECT_DOUBLE_EQ(r.points[0].loss.LossTotal, 1.8);
    EXPECT_EQ(r.points[1].zone, (std::array<int, 2>{1, 1}));
    EXPECT_EQ(r.points[2].zone, (std::array<int, 2>{1, 1}));
    EXPECT_TRUE(r.passed);
}

TEST(Wall, RefusesWhatNoWallCanBeCheckedWith) {
    struct Case {
        const char* name;
        void (*change)(Fixture&);
        const char* message;
    };
    const Case cases[] = {
        {"tension", [](Fixture& f) { f.wall.points[1].n = -10; }, "row 2: the axial force is a tension"},
        {"above", [](Fixture& f) { f.wall.points[0].level = 1.5; },
         "row 1: the level +1.500 m is above the first front zone"},
        {"buckling", [](Fixture& f) { f.wall.points[1].n = 50; },
         "row 2: an axial force needs the buckling length"},
        {"order", [](Fixture& f) { f.wall.zones[kBack].push_back(Fixture::Zone(1.0, 0.1)); },
         "back zone 2: its top +1.000 m is not below the top of the zone above"},
        {"asd water",
         [](Fixture& f) {
             f.inputs.method = DesignMethod::Asd;
             f.wall.points[0].waterPressure = 6;
         },
         "row 1: the water level difference belongs to EN 1993-5"},
        {"no points", [](Fixture& f) { f.wall.points.clear(); }, "the wall has no points"},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.wall.zones[kFront] = {Fixture::Zone(1.0, 0.5)};
        f.wall.zones[kBack] = {Fixture::Zone(0.5, 0.5)};
        f.wall.points = {{1, 0.2, "", 50, 10, 0, {}}, {2, -3.0, "", 80, 10, 0, {}}};
        c.change(f);
        try {
            CheckWall(f.context(), f.inputs, f.wall);
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const DesignInputError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << c.name << ": " << error.what();
        }
    }
}

} // namespace
} // namespace tarnello

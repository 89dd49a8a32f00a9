// The current-section record: interpolation and rounding of the reduced properties, the cases without a
// reduced section, the web length of both pile types, and the classification of the flange.

#include "sections/SectionProperties.h"
#include "support/FixtureDatabase.h"

#include "base/LanguageTexts.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarnello {
namespace {

constexpr int kZ10 = 0; // Z-type: b 300, t_f 10, t_w 10, h 400 mm, web angle 60 degrees
constexpr int kU10 = 2; // U-type, no data at the 2 mm step

ClassificationInputs Grade235(bool isUType = false) {
    ClassificationInputs in;
    in.IsUType = isUType;
    in.GradeFy = 235;
    in.GradeEpsilon = 1.0;
    return in;
}

struct Computed {
    CurrentSectionRecord record;
    ClassificationState state;
};

Computed Compute(const SectionDatabase& db, int s, double loss, const ClassificationInputs& in) {
    Computed c;
    ComputeSectionProperties(db, s, loss, in, c.record, c.state);
    return c;
}

TEST(ComputeSectionProperties, InterpolatesAndRoundsTheTabulatedProperties) {
    SectionDatabase db = test::MakeFixtureDatabase();
    // Section Z 10 over the steps 0, 1, 2 mm.
    struct Case {
        double wel1, i1, i2, loss;
        double wel, inertia, area;
        ReducedState state;
    } cases[] = {
        // W_el 1000 / 900 / 800 at L = 1.5: 850. I 20000 / 18000 / 16000: 17000. A 100 / 90 / 80: 85.
        {900, 18000, 16000, 1.5, 850, 17000, 85, ReducedState::Interpolated},
        // W_el 1000 / 903 / 800: 851.5 -> 852 -> multiple of 5: 850.
        {903, 18000, 16000, 1.5, 850, 17000, 85, ReducedState::Interpolated},
        // I 345 / 344 at L = 1.5: 344.5 -> 344 (half to even) -> 340.
        {900, 345, 344, 1.5, 850, 340, 85, ReducedState::Interpolated},
        // A loss equal to an interior step gives that step's values (end of the interval [0, 1]).
        {903, 18004, 16000, 1.0, 905, 18000, 90, ReducedState::Interpolated},
        // The largest step is interpolated in the last interval and gives its values.
        {900, 18000, 16000, 2.0, 800, 16000, 80, ReducedState::Interpolated},
        // Between 0 and the first step: interval [0, 1]. 1000 - 0.25 * 100 = 975, A 97.5 not rounded.
        {900, 18000, 16000, 0.25, 975, 19500, 97.5, ReducedState::Interpolated},
        // Beyond the largest step: no reduced section.
        {900, 18000, 16000, 2.01, -1, 0, 0, ReducedState::BeyondSteps},
    };
    for (const Case& c : cases) {
        db.TabWel[1][kZ10] = c.wel1;
        db.TabI[1][kZ10] = c.i1;
        db.TabI[2][kZ10] = c.i2;
        const Computed r = Compute(db, kZ10, c.loss, Grade235());
        EXPECT_EQ(r.record.Reduced, c.state) << "loss " << c.loss;
        EXPECT_DOUBLE_EQ(r.record.WelRed, c.wel) << "loss " << c.loss << ", W_el,1 " << c.wel1;
        EXPECT_DOUBLE_EQ(r.record.IRed, c.inertia) << "loss " << c.loss << ", I " << c.i1 << "/" << c.i2;
        EXPECT_DOUBLE_EQ(r.record.ARed, c.area) << "loss " << c.loss;
    }
}

TEST(ComputeSectionProperties, ReducedPlatesWebLengthAndShearArea) {
    const SectionDatabase db = test::MakeFixtureDatabase();
    const Computed z = Compute(db, kZ10, 1.5, Grade235());
    EXPECT_DOUBLE_EQ(z.record.TfRed, 8.5);
    EXPECT_DOUBLE_EQ(z.record.TwRed, 8.5);
    EXPECT_DOUBLE_EQ(z.record.HRed, 398.5);
    // c = (h - t_f) / sin 60 = 390 / 0.866025 = 450.333 initially, 390 / 0.866025 reduced as well.
    EXPECT_NEAR(z.record.CIni, 390 / std::sin(std::acos(-1.0) / 3), 1e-9);
    EXPECT_NEAR(z.record.CRed, 390 / std::sin(std::acos(-1.0) / 3), 1e-9);
    EXPECT_DOUBLE_EQ(z.record.AvIni, 3900); // (400 - 10) * 10
    EXPECT_DOUBLE_EQ(z.record.AvRed, 3315); // (398.5 - 8.5) * 8.5
    EXPECT_EQ(z.record.LastWelStep, 2);

    // The same plates read as a U pile: the web length is half.
    const Computed u = Compute(db, kZ10, 1.5, Grade235(true));
    EXPECT_NEAR(u.record.CRed, z.record.CRed / 2, 1e-12);
}

TEST(ComputeSectionProperties, NoLossCopiesTheInitialValues) {
    const SectionDatabase db = test::MakeFixtureDatabase();
    const Computed r = Compute(db, kZ10, 0, Grade235());
    EXPECT_EQ(r.record.Reduced, ReducedState::NoLoss);
    EXPECT_EQ(r.record.ClassIni, 2); // 300 / 10 / 1 = 30 < 45.5
    EXPECT_EQ(r.record.ClassRed, 2);
    for (auto [ini, red] : {std::pair{r.record.AIni, r.record.ARed},
                            {r.record.IIni, r.record.IRed},
                            {r.record.WelIni, r.record.WelRed},
                            {r.record.WplIni, r.record.WplRed},
                            {r.record.TfIni, r.record.TfRed},
                            {r.record.CIni, r.record.CRed},
                            {r.record.AvIni, r.record.AvRed}})
        EXPECT_EQ(ini, red);
}

TEST(ComputeSectionProperties, PlasticModulusOnlyForAReducedClass2Section) {
    const SectionDatabase db = test::MakeFixtureDatabase();
    ClassificationInputs in = Grade235();
    // epsilon 0.67: 300 / 10 / 0.67 = 44.78 (class 2) as rolled; 300 / 9.5 / 0.67 = 47.13 (class 3) at 0.5
    // mm.
    in.GradeEpsilon = 0.67;
    Computed r = Compute(db, kZ10, 0.5, in);
    EXPECT_EQ(r.record.ClassIni, 2);
    EXPECT_EQ(r.record.ClassRed, 3);
    EXPECT_EQ(r.record.WplRed, 0);
    EXPECT_EQ(r.state.ClassInfoRed, 3);

    // Class 3 as rolled and no loss: no plastic modulus either (300 / 10 / 0.6 = 50). Without a reduced
    // section to classify, the reduced information class has no value (not the 3 of the run before).
    in.GradeEpsilon = 0.6;
    ComputeSectionProperties(db, kZ10, 0, in, r.record, r.state);
    EXPECT_EQ(r.state.ClassInfoRed, 0);
    EXPECT_EQ(r.record.ClassRed, 3);
    EXPECT_EQ(r.record.WplIni, 1200);
    EXPECT_EQ(r.record.WplRed, 0);

    // Class 2 with a loss: W_pl interpolated and rounded to a multiple of 5 (1200 - 0.5 * 120 = 1140).
    r = Compute(db, kZ10, 0.5, Grade235());
    EXPECT_EQ(r.record.WplRed, 1140);
}

TEST(ComputeSectionProperties, WithoutAReducedSection) {
    const SectionDatabase db = test::MakeFixtureDatabase();
    // U 10 has no W_el at 2 mm: a loss of 1.5 mm finds no reduced section.
    Computed r = Compute(db, kU10, 1.5, Grade235(true));
    EXPECT_EQ(r.record.Reduced, ReducedState::NoDataAtStep);
    EXPECT_EQ(r.record.WelRed, -1);
    EXPECT_EQ(r.record.TfRed, 0);
    EXPECT_EQ(r.record.AvRed, 0);
    EXPECT_EQ(r.record.LastWelStep, 1);
    EXPECT_EQ(r.record.WelIni, 1500);

    // No section, or an index outside the database.
    for (int s : {-1, 3, 99}) {
        r = Compute(db, s, 0, Grade235());
        EXPECT_EQ(r.record.Reduced, ReducedState::NoSection) << s;
        EXPECT_EQ(r.record.WelRed, -1) << s;
        EXPECT_EQ(r.record.SectionIndex, -1) << s;
    }
}

// The chart's walk over ascending losses gives, at every loss, exactly the record of the search: uneven
// steps, a loss on a step, between steps and beyond the last, and a section whose data stop early.
TEST(AscendingLossWalk, AgreesWithTheSearchAtEveryLoss) {
    SectionDatabase db = test::MakeCatalogueDatabase(
        {{.name = "Z", .codes = {1}, .tf = 12, .b = 300}, {.name = "U", .codes = {1}, .tf = 12, .b = 300}},
        {{"S 235", 235, 34.1}}, {}, 8);
    db.LossSteps = {0, 1, 2, 4, 5, 7, 9, 12};
    for (std::size_t k = 5; k < db.LossSteps.size(); ++k)
        db.TabWel[k][1] = 0; // no data for the second section from 5 mm on
    for (const int s : {0, 1}) {
        AscendingLossWalk walk(db, s);
        for (int j = 0; j <= 650; ++j) { // 0 to 13 mm by 1/50 mm
            const double loss = j / 50.0;
            Computed walked;
            walk.computeAt(loss, Grade235(), walked.record, walked.state);
            const Computed searched = Compute(db, s, loss, Grade235());
            ASSERT_EQ(walked.record.Reduced, searched.record.Reduced) << s << " at " << loss;
            ASSERT_EQ(walked.record.LastWelStep, searched.record.LastWelStep) << s << " at " << loss;
            ASSERT_EQ(walked.record.WelRed, searched.record.WelRed) << s << " at " << loss;
            ASSERT_EQ(walked.record.WplRed, searched.record.WplRed) << s << " at " << loss;
            ASSERT_EQ(walked.record.IRed, searched.record.IRed) << s << " at " << loss;
            ASSERT_EQ(walked.record.ARed, searched.record.ARed) << s << " at " << loss;
        }
    }
}

TEST(PropertyGrid, ColumnsOfInitialAndReducedValues) {
    const SectionDatabase db = test::MakeFixtureDatabase();
    std::vector<std::string> lines(315, "t");
    lines[138] = "Mass";
    lines[313] = "iniz.";
    lines[314] = "rid.";
    const LanguageTexts texts(lines);
    const DisplayFormat comma{",", "."};
    ClassificationInputs in = Grade235();
    in.GradeEpsilon = 0.67; // class 3 after the loss: no plastic modulus in the "red." column

    Computed r = Compute(db, kZ10, 0.5, in);
    PropertyGridTexts grid = PropertyGrid(r.record, 0.5, true, comma, texts);
    EXPECT_TRUE(grid.ReducedColumnShown);
    EXPECT_EQ(grid.cells[0][1], " iniz."); // the column headers in the language of the texts
    EXPECT_EQ(grid.cells[0][2], " rid.");
    EXPECT_EQ(grid.cells[14][0], " Mass ");
    EXPECT_EQ(grid.cells[1][1], " 1000 ");
    EXPECT_EQ(grid.cells[1][2], " 950 ");
    EXPECT_EQ(grid.cells[2][1], " 1200 ");
    EXPECT_EQ(grid.cells[2][2], " ... ");
    EXPECT_EQ(grid.cells[4][2], " 95,0 ");
    EXPECT_EQ(grid.cells[5][2], " 9,50 ");
    EXPECT_EQ(grid.cells[8][1], " 60,0 ");
    EXPECT_EQ(grid.cells[8][2], " ... ");
    EXPECT_EQ(grid.cells[11][1], " 65,0 "); // 3900 mm2 per web / (1.2 m / 2 * 100)
    EXPECT_EQ(grid.cells[14][1], " 100,0 ");

    // Imperial: W_el 1000 / 53.763147 = 18.60 in3/ft, t_f 10 / 25.399956 = 0.394 in.
    grid = PropertyGrid(r.record, 0.5, false, DisplayFormat{}, texts);
    EXPECT_EQ(grid.cells[1][1], " 18.6 ");
    EXPECT_EQ(grid.cells[5][1], " 0.394 ");

    // Beyond the tabulated losses the "red." column holds no values; without a section neither column does.
    r = Compute(db, kZ10, 3, in);
    grid = PropertyGrid(r.record, 3, true, comma, texts);
    EXPECT_EQ(grid.cells[1][1], " 1000 ");
    EXPECT_EQ(grid.cells[1][2], " ... ");
    r = Compute(db, -1, 0, in);
    grid = PropertyGrid(r.record, 0, true, comma, texts);
    EXPECT_FALSE(grid.ReducedColumnShown);
    EXPECT_EQ(grid.cells[1][1], " ... ");
}

TEST(FlangeClass, LimitsOfBothPileTypes) {
    struct Case {
        double r;
        bool u;
        int cls;
    } cases[] = {
        {37.49, true, 2},  {37.5, true, 3},  {49.49, true, 3},     {49.5, true, 4},
        {45.49, false, 2}, {45.5, false, 3}, {66.49, false, 3},    {66.5, false, 4},
        {0, false, 4},     {-3, true, 4},    {INFINITY, false, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FlangeClass(c.r, c.u), c.cls) << c.r << (c.u ? " U" : " Z");
}

TEST(ClassifySection, Class4WithAndWithoutTheYieldReduction) {
    CurrentSectionRecord record;
    record.WelIni = 1000;
    record.RatioIni = 55;
    ClassificationInputs in;
    in.IsUType = true;
    in.GradeFy = 355;
    in.GradeEpsilon = std::sqrt(235.0 / 355);

    // 2450.151001 / 55^2 * 355 = 287.538 -> 287.5 MPa: class used 3, shown as 4.
    ClassificationState state;
    EXPECT_EQ(ClassifySection(55, in, record, 0, state), 3);
    EXPECT_DOUBLE_EQ(state.FyClass3, 287.5);
    EXPECT_DOUBLE_EQ(state.FyInForce, 287.5);
    EXPECT_DOUBLE_EQ(state.EpsInForce, std::sqrt(235 / 287.5));
    EXPECT_EQ(state.ClassInfoIni, 4);
    EXPECT_EQ(state.TrueClassIni, 4);
    EXPECT_FALSE(state.ResultsBlocked);

    in.ReduceClass4Fy = false;
    EXPECT_EQ(ClassifySection(55, in, record, 0, state), 4);
    EXPECT_EQ(state.FyClass3, 0);
    EXPECT_EQ(state.FyInForce, 0);
    EXPECT_EQ(state.EpsInForce, 0);
    EXPECT_TRUE(state.ResultsBlocked);

    // A class 2 section: the grade's f_y and epsilon are in force.
    EXPECT_EQ(ClassifySection(30, in, record, 0, state), 2);
    EXPECT_EQ(state.FyInForce, 355);
    EXPECT_EQ(state.EpsInForce, in.GradeEpsilon);

    // Reduced call (the ratio differs from the initial one) with a reduced section: the reduced info class.
    record.WelRed = 900;
    EXPECT_EQ(ClassifySection(40, in, record, 1.0, state), 3);
    EXPECT_EQ(state.ClassInfoRed, 3);
    EXPECT_TRUE(state.ReducedClassShown);

    // No section data: no information classes.
    record.WelIni = 0;
    ClassifySection(40, in, record, 1.0, state);
    EXPECT_EQ(state.ClassInfoIni, 0);
    EXPECT_EQ(state.ClassInfoRed, 0);
}

} // namespace
} // namespace tarnello

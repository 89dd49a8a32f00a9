/*
 * Tests the chart data builders and the texts around them. ComputeClassChangeLosses turns the
 * flange thickness, width and epsilon into the losses where class 2 and class 3 end. Those limits
 * feed the slider bounds and the M_c,Rd series, whose 1201 points step 0.02 mm through the OneZ
 * fixture database. Further tests cover water pressure, steps without data, an extreme limit, the
 * falling M_V,Rd series and its labels, property series in both unit systems, and the axes,
 * highlighted class row, titles, note and callout.
 */
#include "verification/ChartSeries.h"
#include "verification/ChartSeriesTexts.h"
#include "verification/SilentVerification.h"

#include "support/FixtureDatabase.h"
#include "support/LanguageTextsFixture.h"
#include "support/Numbers.h"

#include <gtest/gtest.h>

#include "base/Rounding.h"

#include <algorithm>
#include <cmath>

namespace tarnello {
namespace {

TEST(ChartSeries, ClassChangeLosses) {
    struct Case {
        double tf, b, fy;
        bool u;
        double class2, class3;
    };
    // Z: 12 - 500 / (0.8136 * 45.5) = -1.51, 12 - 500 / (0.8136 * 66.5) = 2.76.
    // U: 12 - 500 / 37.5 = -1.33, 12 - 500 / 49.5 = 1.90 with eps = 1.
    for (const Case& c : {Case{12, 500, 355, false, -1.51, 2.76}, Case{12, 500, 235, true, -1.33, 1.90},
                          Case{12, 300, 235, false, 5.41, 7.49}}) {
        // The expected limits are t_f minus b over epsilon times the class limit. For the third
        // case, 12 - 300 / 45.5 = 5.41 and 12 - 300 / 66.5 = 7.49. A negative class 2 value means
        // the rolled section is already past class 2.
        const auto l = ComputeClassChangeLosses(c.tf, c.b, std::sqrt(235 / c.fy), c.u);
        EXPECT_DOUBLE_EQ(l.LossClass2Limit, c.class2) << c.b;
        EXPECT_DOUBLE_EQ(l.LossClass3Limit, c.class3) << c.b;
    }
    // An epsilon of zero would divide by zero, so both limits are expected to come back as 0.
    const auto none = ComputeClassChangeLosses(12, 500, 0, false); // no grade: no limits, no infinity
    EXPECT_EQ(none.LossClass2Limit, 0);
    EXPECT_EQ(none.LossClass3Limit, 0);

    // A negative limit is printed as 0.00. In mils, 2.76 / 0.0254 = 108.66 is rounded to a whole
    // 109.
    EXPECT_EQ(ClassLossText(-1.51, true, "mm", test::kDot), "0.00 mm");
    EXPECT_EQ(ClassLossText(2.76, true, "mm", test::kComma), "2,76 mm");
    EXPECT_EQ(ClassLossText(2.76, false, "mils", test::kDot), "109 mils"); // 108.66 mils
}

TEST(ChartSeries, PointCountsAndLossBounds) {
    // The count is 50 points per millimetre plus one: 50 * 24 + 1 = 1201 for 25 steps, and 50 * 15
    // + 1 = 751 for 16. The other tabs give 12 points, or one per loss step.
    EXPECT_EQ(ChartPointCount(ChartTab::McRd, 25), 1201);
    EXPECT_EQ(ChartPointCount(ChartTab::McRd, 16), 751);
    EXPECT_EQ(ChartPointCount(ChartTab::MVRd, 25), 12);
    EXPECT_EQ(ChartPointCount(ChartTab::Wx, 25), 25);

    const ClassChangeLosses limits{-1.51, 2.76};
    // The slider counts hundredths of a millimetre, so the 2.76 mm class 3 limit gives 276. The
    // requested loss of 1.5 lies inside the limit and is kept.
    auto b = ComputeChartLossBounds(limits, 10, false, 1.5, true);
    EXPECT_DOUBLE_EQ(b.SliderMax, 276);
    EXPECT_DOUBLE_EQ(b.LossBoxMax, 2.76);
    EXPECT_DOUBLE_EQ(b.ChartLoss, 1.5);
    // With the class 4 option the slider reaches the last loss, 10 mm = 1000. The requested 12 mm
    // is clamped to 10, and SliderAtMax records that clamp.
    b = ComputeChartLossBounds(limits, 10, true, 12, true); // class 4 option: up to the last W_el step
    EXPECT_DOUBLE_EQ(b.SliderMax, 1000);
    EXPECT_DOUBLE_EQ(b.ChartLoss, 10);
    EXPECT_TRUE(b.SliderAtMax);
    // With the last argument false the bound is in imperial units: 276 / 0.025399956 = 10866.1,
    // truncated to 10866.
    b = ComputeChartLossBounds(limits, 10, false, 0, false);
    EXPECT_DOUBLE_EQ(b.SliderMax, 10866);                     // 276 / 0.025399956, truncated
    // Both limits below zero leave no usable range, so the slider maximum drops to 0.
    b = ComputeChartLossBounds({-3, -1}, 10, false, 0, true); // beyond class 3 from the start
    EXPECT_DOUBLE_EQ(b.SliderMax, 0);
}

// One Z section, 25 loss steps of 1 mm: W_el 1000 - 40 k, W_pl 1.15 W_el; b 300, t_f 12, f_y 235 (eps 1):
// class 2 up to 5.41 mm, class 3 up to 7.49 mm.
SectionDatabase OneZ() {
    // One section and one grade give a single column in every table, which is why the tests index
    // the tables with [0].
    return test::MakeCatalogueDatabase({{.name = "Z", .codes = {1}, .tf = 12, .b = 300}},
                                       {{"S 235", 235, 34.1}}, {}, 25);
}

TEST(ChartSeries, McRdFollowsTheClassRanges) {
    const auto db = OneZ();
    Ec3Parameters params;
    ChartInputs in{.Section = 0, .GradeFy = 235, .GradeEpsilon = 1, .Params = &params};
    const auto limits = ComputeClassChangeLosses(12, 300, 1, false);
    VerificationState scratch;
    std::vector<double> v;
    // Point j lies at j / 50 mm of loss. Below the class 2 limit the series uses W_pl, up to the
    // class 3 limit W_el, and beyond it the reduced class 4 f_y. Each value is rounded to a whole
    // kNm/m.
    McRdSeries(db, in, limits, scratch, v);
    ASSERT_EQ(v.size(), 1201U);
    struct Point {
        int j;
        double value;
    };
    for (const Point& p : {
             Point{0, 270},  // W_pl 1150 * 0.235 = 270.25
             Point{50, 260}, // 1 mm: W_pl 1104 -> 1105 (multiple of 5); 259.675
             Point{
                 270,
                 212}, // 5.40 mm, the last plastic point (50 * 5.41 = 270.5 -> 270): W_pl 901.6 -> 900; 211.5
             Point{271, 184}, // 5.42 mm, elastic: W_el 783.2 -> 785; 184.475
             Point{374, 164}, // 7.48 mm, the last elastic point (374.5 -> 374): W_el 700.8 -> 700; 164.5
             Point{375,
                   164}, // 7.50 mm, class 4: f = 235 (4.5 * 66.5 / 300)^2 = 233.83; 700 * 0.23383 = 163.68
         })
        EXPECT_EQ(v[static_cast<std::size_t>(p.j)], p.value) << p.j;

    // Without the class 4 option nothing is plotted beyond the class 3 limit.
    params.ReduceClass4Fy = false;
    // The same scratch state is passed again, so a second call must rebuild every point instead of
    // relying on the first run.
    McRdSeries(db, in, limits, scratch, v);
    EXPECT_EQ(v[374], 164);
    EXPECT_EQ(v[375], 0);
    EXPECT_EQ(v[1200], 0);

    // Imperial: kips*ft/ft to 0.1.
    params.ReduceClass4Fy = true;
    // The imperial series divides kNm/m by 4.449741 and keeps one decimal.
    in.MetricUnits = false;
    McRdSeries(db, in, limits, scratch, v);
    EXPECT_DOUBLE_EQ(v[0], 60.7); // 270 / 4.449741 = 60.68
}

// Under water pressure the chart draws the resistance the verification has in force, M_c,Rd,red, at every
// loss: at 0 and 2 mm it is the verification's value, below the plain M_c,Rd.
TEST(ChartSeries, McRdIsTheResistanceInForceUnderWaterPressure) {
    const auto db = OneZ();
    Ec3Parameters params;
    // A water pressure of 20 lets rho_p fall below 1, so the chart must follow the reduced
    // resistance.
    params.WaterPressure = 20;
    ChartInputs in{.Section = 0, .GradeFy = 235, .GradeEpsilon = 1, .Params = &params};
    VerificationState scratch;
    std::vector<double> v;
    McRdSeries(db, in, ComputeClassChangeLosses(12, 300, 1, false), scratch, v);
    const Ec3Actions actions{1, 0, 0};
    for (const int j : {0, 100}) {
        VerificationState run;
        // j / 50.0 turns the point index into the loss, 0 and 2 mm. The silent verification then
        // yields the M_c,Rd,red that the chart point must match after rounding.
        VerifyCandidateSilently(db, 0, {true, j / 50.0, 235, 1, &params, &actions, nullptr, nullptr}, run);
        ASSERT_GT(run.Ec3.RhoP, 0.0f) << j;
        ASSERT_LT(run.Ec3.RhoP, 1.0f) << j;
        EXPECT_EQ(v[static_cast<std::size_t>(j)], std::round(run.Ec3.McRdWater)) << j;
    }
    EXPECT_LT(v[0], 270); // W_pl 1150 * 0.235 without the reduction

    // The test expects welded interlocks to bring back the plain 270.
    params.InterlocksWelded = true; // rho_p = 1.0: the plain resistance
    McRdSeries(db, in, ComputeClassChangeLosses(12, 300, 1, false), scratch, v);
    EXPECT_EQ(v[0], 270);
}

TEST(ChartSeries, McRdSkipsStepsWithoutData) {
    auto db = OneZ();
    // Zeroing W_el from step 9 on marks those steps as having no data.
    for (int k = 9; k < 25; ++k)
        db.TabWel[k][0] = 0; // no W_el from 9 mm on
    Ec3Parameters params;
    ChartInputs in{.Section = 0, .GradeFy = 235, .GradeEpsilon = 1, .Params = &params};
    VerificationState scratch;
    std::vector<double> v;
    McRdSeries(db, in, ComputeClassChangeLosses(12, 300, 1, false), scratch, v);
    // Point 400 is exactly 8 mm, a step with data. Point 401 falls in the interval [8, 9], whose
    // upper step has no data, so it is plotted as 0.
    EXPECT_GT(v[400], 0);  // 8.0 mm
    EXPECT_EQ(v[401], 0);  // 8.02 mm: the step above has no data
    EXPECT_EQ(v[1200], 0); // and a flange worn through never counts
}

// A class limit far beyond the chart (an absurd but finite flange thickness) fills the plastic range to the
// last point; its conversion to a point index cannot overflow.
TEST(ChartSeries, McRdWithAClassLimitFarBeyondTheChart) {
    const auto db = OneZ();
    Ec3Parameters params;
    ChartInputs in{.Section = 0, .GradeFy = 235, .GradeEpsilon = 1, .Params = &params};
    VerificationState scratch;
    std::vector<double> v;
    // A flange of 1e300 mm pushes both limits far past 24 mm. Every point must then stay plastic
    // without the limit-to-index conversion overflowing.
    McRdSeries(db, in, ComputeClassChangeLosses(1e300, 300, 1, false), scratch, v);
    ASSERT_EQ(v.size(), 1201U);
    EXPECT_EQ(v[0], 270); // plastic: W_pl 1150 * 0.235
}

TEST(ChartSeries, MVRdFallsFromMcRdToTheFullShear) {
    const auto db = OneZ();
    Ec3Parameters params;
    ChartInputs in{.Section = 0, .GradeFy = 235, .GradeEpsilon = 1, .Params = &params};
    VerificationState scratch;
    std::vector<double> v;
    // The test expects twelve points: the first two equal M_c,Rd, and the rest never rise as V_Ed
    // grows toward V_pl,Rd.
    const auto r = MVRdSeries(db, in, 0, scratch, v);
    ASSERT_EQ(v.size(), 12U);
    EXPECT_GT(r.McRd, 0);
    EXPECT_GT(r.VplRd, 0);
    EXPECT_EQ(v[0], r.McRd);
    EXPECT_EQ(v[1], r.McRd);
    for (std::size_t i = 1; i < v.size(); ++i)
        EXPECT_LE(v[i], v[i - 1]) << i;
    // V = V_pl,Rd, rho = 1: (1150 * 1000 * 0.7 - 3492^2 / (sin 60 * 4 * 9)) * 235 / 1e6 / 0.7
    // = (805000 - 391124.0) * 235 / 1e6 / 0.7 = 138.944, with A_v = (400 - 12) * 9 = 3492 mm2.
    EXPECT_NEAR(v[11], 138.944, 1e-3);

    std::vector<double> labels;
    std::vector<std::string> texts;
    // The labels run from 0.5 to 1.0 times V_pl,Rd in steps of 0.05 over indices 1 to 11. Only
    // some of them get a text, and the text is rounded to whole numbers.
    MVRdAxisLabels(300.4, true, test::kDot, labels, texts);
    EXPECT_DOUBLE_EQ(labels[1], 150.2);
    EXPECT_DOUBLE_EQ(labels[2], 165.2); // 0.55 * 300.4 = 165.22
    EXPECT_DOUBLE_EQ(labels[11], 300.4);
    EXPECT_EQ(texts[1], "150");
    EXPECT_EQ(texts[2], "");
    EXPECT_EQ(texts[11], "300");
}

TEST(ChartSeries, PropertySeriesInDisplayUnits) {
    auto db = OneZ();
    // Zeroing W_pl at step 3 checks that a missing value comes through as 0 rather than being
    // interpolated.
    db.TabWpl[3][0] = 0;
    std::vector<double> v1, v2;
    PropertySeries(db, 0, ChartTab::Wx, 235, true, v1, v2);
    ASSERT_EQ(v1.size(), 25U);
    // W_el at 1 mm is 1000 - 40 = 960, and W_pl is 1.15 * 960 = 1104.
    EXPECT_EQ(v1[1], 960);
    EXPECT_DOUBLE_EQ(v2[1], 1104);
    EXPECT_EQ(v2[3], 0);
    PropertySeries(db, 0, ChartTab::Bmc, 355, true, v1, v2);
    EXPECT_DOUBLE_EQ(v1[0], 355); // 1000 cm3/m * 355 MPa
    // In imperial units the moment uses in3/ft (divide by 53.763147) times ksi (344.857 MPa gives
    // 50), divided by 12.
    PropertySeries(db, 0, ChartTab::Bmc, 344.857, false, v1, v2);
    EXPECT_NEAR(v1[0], 1000 / 53.763147 * 50 / 12, 1e-9); // in3/ft * ksi / 12
    PropertySeries(db, 0, ChartTab::Iy, 0, false, v1, v2);
    EXPECT_NEAR(v1[0], 20000 / 136.558158, 1e-9);
}

TEST(ChartSeriesTexts, BottomAxes) {
    ChartBottomAxis axis;
    // 1201 points span 0 to 1200 with a label every 50 points, one per millimetre. That makes 25
    // non-empty texts, from 0 through 24 mm.
    ChartBottomAxisOf(ChartTab::McRd, 1201, true, test::kDot, axis);
    EXPECT_EQ(axis.Maximum, 1200);
    EXPECT_EQ(axis.Increment, 50);
    EXPECT_EQ(axis.LabelTexts[50], "1");
    EXPECT_EQ(axis.LabelTexts[51], "");
    EXPECT_EQ(
        std::count_if(axis.LabelTexts.begin(), axis.LabelTexts.end(), [](auto& t) { return !t.empty(); }),
        25);
    ChartBottomAxisOf(ChartTab::McRd, 1201, false, test::kDot, axis);
    EXPECT_EQ(axis.Increment, 1969);       // one millimetre in mils
    EXPECT_EQ(axis.LabelValues[50], 1969); // Round(j / 0.025399956) for j = 50
    EXPECT_EQ(axis.LabelTexts[100], "79"); // 2 mm = 78.74 mils
    EXPECT_EQ(axis.Maximum, 47717);        // 1200 * 1.01 / 0.025399956
    // Here one point is one millimetre, so the increment is 40 mils, labelled 39 (39.37). The
    // maximum is 24 * 1.01 / 0.0254 = 954.3, shown as 954.
    ChartBottomAxisOf(ChartTab::Wx, 25, false, test::kDot, axis);
    EXPECT_EQ(axis.Increment, 40);
    EXPECT_EQ(axis.LabelTexts[1], "39");
    EXPECT_EQ(axis.Maximum, 954);
}

TEST(ChartSeriesTexts, MVRdAxesAndClassRows) {
    ChartState chart;
    chart.McRdZeroLoss = 300;
    chart.VplRdZeroLoss = 500;
    chart.McRdAtChartLoss = 200;
    chart.VplRdAtChartLoss = 400;
    // With the second argument true the zero-loss values are used: 1.1 * 300 = 330 on the left and
    // 1.01 * 500 = 505 at the bottom. With false the chart-loss values give 220 and 404.
    auto a = MVRdAxesOf(chart, true, true);
    EXPECT_DOUBLE_EQ(a.LeftMaximum, 330);
    EXPECT_DOUBLE_EQ(a.BottomIncrement, 50);
    EXPECT_DOUBLE_EQ(a.BottomMaximum, 505);
    EXPECT_STREQ(a.BottomValuesFormat, "#,##0");
    a = MVRdAxesOf(chart, false, true);
    EXPECT_DOUBLE_EQ(a.LeftMaximum, 220);
    EXPECT_FALSE(a.BottomIncrementSet);
    EXPECT_DOUBLE_EQ(a.BottomMaximum, 404);
    EXPECT_STREQ(a.BottomValuesFormat, "#,##0.0");
    a = MVRdAxesOf(chart, false, false);
    EXPECT_DOUBLE_EQ(a.BottomMaximum, 27.67); // 404 / 14.598915 = 27.673

    chart.LossClass2Limit = -1.51; // class 3 when rolled
    chart.LossClass3Limit = 2.76;
    struct Case {
        double loss;
        int row;
    };
    // A loss equal to the class 3 limit still gets row 3, while any loss beyond it gets row 0.
    for (const Case& c : {Case{0, 2}, Case{1.0, 3}, Case{2.76, 3}, Case{3.0, 0}}) {
        chart.ChartLoss = c.loss;
        EXPECT_EQ(HighlightedClassRow(chart), c.row) << c.loss;
    }
}

TEST(ChartSeriesTexts, TitlesNotesAndCallout) {
    const auto texts = test::NumberedTexts();
    const auto units = MetricUnitLabels(true);
    EXPECT_EQ(ChartTitlesOf(ChartTab::Wx, texts, units, true, true, test::kDot).Title, " T158 Wpl & Wel ");
    EXPECT_EQ(ChartTitlesOf(ChartTab::Wx, texts, units, false, true, test::kDot).Title, " T160 Wpl ");
    EXPECT_EQ(ChartTitlesOf(ChartTab::MVRd, texts, units, true, true, test::kDot).Bottom,
              " T166 VEd (kN/m) ");
    EXPECT_EQ(ChartTitlesOf(ChartTab::McRd, texts, units, true, true, test::kDot).Left, " Mc,Rd (kNm/m) ");
    // The padding around both names is trimmed before they are joined with " | ".
    EXPECT_EQ(ChartSubtitle(" AZ 18 ", " S355GP      "), " AZ 18 | S355GP ");

    EXPECT_EQ(BmcNoteText(false, 1000, 355, true, "kNm/m", test::kDot), "BMC = 355 kNm/m");
    // 1000 * 355 / 1000 = 355 kNm/m becomes 355 / 4.449741 = 79.78 kips*ft/ft, shown as 79.8.
    EXPECT_EQ(BmcNoteText(false, 1000, 355, false, "kips*ft/ft", test::kDot), "BMC = 79.8 kips*ft/ft");
    EXPECT_EQ(BmcNoteText(true, 1000, 355, true, "kNm/m", test::kDot), "");

    // The callout sits at the class 3 limit only when that limit lies between 0 and the maximum
    // loss. A negative limit moves it to the left end. A limit of exactly 0, one past the maximum,
    // a true second argument or any tab other than Bmc hides it.
    EXPECT_EQ(BmcCalloutPlace(ChartTab::Bmc, false, 2.76, 10), CalloutPlace::AtClass3Limit);
    EXPECT_EQ(BmcCalloutPlace(ChartTab::Bmc, false, -1.0, 10), CalloutPlace::LeftEnd);
    EXPECT_EQ(BmcCalloutPlace(ChartTab::Bmc, false, 0.0, 10), CalloutPlace::Hidden);
    EXPECT_EQ(BmcCalloutPlace(ChartTab::Bmc, false, 12.0, 10), CalloutPlace::Hidden);
    EXPECT_EQ(BmcCalloutPlace(ChartTab::Bmc, true, 2.76, 10), CalloutPlace::Hidden);
    EXPECT_EQ(BmcCalloutPlace(ChartTab::Wx, false, 2.76, 10), CalloutPlace::Hidden);
}

} // namespace
} // namespace tarnello

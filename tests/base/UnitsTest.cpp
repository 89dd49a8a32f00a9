/*
 * Checks the unit labels of the metric system (in its MPa and N/mm² variants) and of the imperial
 * system. It also checks the input-field formats built from a field, the unit system and a fixture
 * database, and the rounding of a pile length when switching to imperial. A FieldFormat carries
 * the printf pattern, the decimals, the conversion factor and a maximum; its Shown converts a
 * metric value for display and caps some fields at that maximum.
 */
#include "base/Units.h"
#include "design/InputBounds.h"

#include "base/NumberFormat.h"
#include "support/FixtureDatabase.h"

#include <gtest/gtest.h>

using namespace tarnello;

TEST(Units, TheTwelveLabelsOfEachSystem) {
    const UnitLabels mpa = MetricUnitLabels(true), nmm2 = MetricUnitLabels(false),
                     imperial = ImperialUnitLabels();
    // Gathers the twelve labels in a fixed order so that whole systems compare at once. Index 6 is
    // StressUnit, the label the N/mm² variant changes.
    auto all = [](const UnitLabels& l) {
        return std::vector<std::string>{l.ThicknessUnit, l.SmallLengthUnit, l.LengthUnit,      l.ModulusUnit,
                                        l.InertiaUnit,   l.AreaUnit,        l.StressUnit,      l.MomentUnit,
                                        l.ShearUnit,     l.AxialUnit,       l.MassPerAreaUnit, l.MassUnit};
    };
    EXPECT_EQ(all(mpa), (std::vector<std::string>{"mm", "mm", "m", "cm³/m", "cm4/m", "cm²/m", "MPa", "kNm/m",
                                                  "kN/m", "kN/m", "kg/m²", "t"}));
    EXPECT_EQ(all(nmm2)[6], "N/mm²");
    EXPECT_EQ(all(imperial),
              (std::vector<std::string>{"mils", "in", "ft", "in³/ft", "in4/ft", "in²/ft", "ksi", "kips*ft/ft",
                                        "kips/ft", "kips/ft", "lb/ft²", "net t"}));
    // Passing false for the first flag gives the imperial set even with the second flag true, so
    // the stress choice does not leak into imperial labels.
    EXPECT_EQ(all(UnitLabelsFor(false, true)), all(imperial));
}

TEST(Units, FieldFormatsFollowTheSystemAndTheDatabaseLimits) {
    const SectionDatabase db = test::MakeFixtureDatabase(); // MaxMEd 1000 -> 224.7 kips*ft/ft
    const FieldFormat metric = InputFieldFormat(InputField::MEd, true, db);
    EXPECT_STREQ(metric.objectName, "NB_MEd");
    EXPECT_STREQ(metric.format, "%1.0f");
    EXPECT_EQ(metric.maximum, 1000);
    EXPECT_EQ(metric.Shown(1500), 1500); // metric M_Ed is shown uncapped

    const FieldFormat imperial = InputFieldFormat(InputField::MEd, false, db);
    EXPECT_STREQ(imperial.format, "%1.1f");
    EXPECT_EQ(imperial.decimals, 1);
    EXPECT_DOUBLE_EQ(imperial.maximum, 224.7);
    EXPECT_DOUBLE_EQ(imperial.Shown(1000), 224.7);     // 224.73 capped at the truncated maximum
    EXPECT_DOUBLE_EQ(imperial.Shown(444.9741), 100.0); // metric / 4.449741
    // Format fills the field's printf pattern and uses the display's comma as the decimal mark,
    // giving 100,0 for one decimal.
    EXPECT_EQ(Format(DisplayFormat{",", "."}, imperial.format, {imperial.Shown(444.9741)}), "100,0");

    // For the pile length in imperial, the maximum and the shown value coincide: 60 m exceeds the
    // cap, so Shown returns the maximum.
    const FieldFormat pile = InputFieldFormat(InputField::SSPLength, false, db);
    EXPECT_DOUBLE_EQ(pile.maximum, 164.04253);
    EXPECT_DOUBLE_EQ(pile.Shown(60), 164.04253);
    EXPECT_DOUBLE_EQ(InputFieldFormat(InputField::WaterPressure, false, db).maximum, 65.61701);
    EXPECT_EQ(InputFieldFormat(InputField::EccentricityAsd, false, db).factor, 25.399956);
    EXPECT_STREQ(InputFieldFormat(InputField::NAsd, false, db).format, "%1.2f");

    const FieldFormat lossesImperial = ProjectRateFieldFormat(false, false, db);
    EXPECT_DOUBLE_EQ(lossesImperial.maximum, 78.7); // Trunc(10 * 2 / 0.025399956) / 10
    EXPECT_FALSE(lossesImperial.capped);
    EXPECT_STREQ(ProjectRateFieldFormat(true, true, db).format, "%1.3f");
}

TEST(Units, PileLengthMovesToTheNearestHundredthOfAFoot) {
    // 10 m = 32.8085... ft -> 32.81 ft = 10.00065... m
    EXPECT_DOUBLE_EQ(PileLengthOnImperialSwitch(10), 32.81 * 0.304799);
    // Zero stays exactly zero through the rounding.
    EXPECT_EQ(PileLengthOnImperialSwitch(0), 0);
}

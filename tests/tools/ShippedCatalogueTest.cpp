// The shipped catalogue (data/catalogue): it builds, the reader loads it, and its sections fall in the
// ranges of real hot-rolled sheet piles.
#include "CatalogueBuilder.h"
#include "SectionDatabaseWriter.h"

#include "corrosion/LossModel.h"
#include "sections/SectionDatabaseReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace tarnello::catalogue {
namespace {

// The catalogue is built on the first call, and every test in this file shares the result; a build
// error is thrown from that first call.
const SectionDatabase& Shipped() {
    static const SectionDatabase database = BuildSectionDatabase(ReadCatalogue(TARNELLO_CATALOGUE_SOURCE));
    return database;
}

// Class of a section as rolled in a grade: r = b / t_f / eps against the limits of the program.
int ClassOf(const SectionDatabase& db, std::size_t s, double fy) {
    // eps = sqrt(235 / f_y). Example: b 380, t_f 12 in a 355 MPa grade gives eps 0.8136 and r =
    // 31.67 / 0.8136 = 38.9. That is class 2 for a Z section (below 45.5) but class 3 for a U
    // section (37.5 to 49.5).
    const double r = db.FlangeWidth[s] / db.FlangeThickness[s] / std::sqrt(235.0 / fy);
    if (db.IsUType[s]) return r < 37.5 ? 2 : r < 49.5 ? 3 : 4;
    return r < 45.5 ? 2 : r < 66.5 ? 3 : 4;
}

TEST(ShippedCatalogue, TheReaderLoadsIt) {
    // Write-then-read of the whole shipped database; names and W_el tables are compared as a spot
    // check.
    const DatabaseLoadResult read = LoadSectionDatabase(WriteSectionDatabase(Shipped()), LanguageTexts());
    ASSERT_TRUE(read.ok()) << read.detail;
    EXPECT_EQ(read.database.SectionNames, Shipped().SectionNames);
    EXPECT_EQ(read.database.TabWel, Shipped().TabWel);
}

TEST(ShippedCatalogue, SectionsFallInTheRangesOfRealSheetPiles) {
    const SectionDatabase& db = Shipped();
    struct Range {
        double widthMin, widthMax, hMin, hMax, tMin, tMax, welMin, welMax, massMin, massMax;
    };
    // Bounds for each pile type: single-pile width and height in mm, plate thickness in mm, W_el
    // as rolled in cm3/m, and mass in kg per m2 of wall.
    const Range z{580, 800, 300, 510, 8.5, 20, 1000, 5200, 95, 245};
    const Range u{400, 750, 250, 460, 7.5, 16, 500, 3000, 70, 190};

    // At least 60 sections are required, so a catalogue that is cut short or only partly read
    // fails here.
    ASSERT_GE(db.SectionCount, 60);
    for (std::size_t s = 0; s < db.SectionNames.size(); ++s) {
        SCOPED_TRACE(db.SectionNames[s]);
        const Range& r = db.IsUType[s] ? u : z;
        // Single-pile width in mm from the pair width in m: a pair of 1.4 m gives 700 mm.
        const double width = db.PairWidth[s] / 2 * 1000;
        const double a = db.TabA[0][s], i = db.TabI[0][s], wel = db.TabWel[0][s], wpl = db.TabWpl[0][s];
        const double h = db.SectionHeight[s];
        const double massPerM2 = db.PairMass[s] / db.PairWidth[s];
        EXPECT_LE(db.SectionNames[s].size(), 18u);
        EXPECT_TRUE(width >= r.widthMin && width <= r.widthMax) << width;
        EXPECT_TRUE(h >= r.hMin && h <= r.hMax) << h;
        for (const double t : {db.FlangeThickness[s], db.WebThickness[s]})
            EXPECT_TRUE(t >= r.tMin && t <= r.tMax) << t;
        EXPECT_TRUE(wel >= r.welMin && wel <= r.welMax) << wel;
        EXPECT_TRUE(massPerM2 >= r.massMin && massPerM2 <= r.massMax) << massPerM2;
        // Mass per m2 must be 0.785 times A within 0.5 %: A 150 cm2/m gives 117.75 kg/m2.
        EXPECT_NEAR(massPerM2, 0.785 * a, 0.005 * massPerM2);
        // I 30000 cm4/m at h 400 mm (40 cm) gives W_el 1500 cm3/m; 1 % is allowed.
        EXPECT_NEAR(wel, 2 * i / (h / 10), 0.01 * wel); // W_el = 2 I / h, h in cm
        EXPECT_TRUE(wpl / wel >= 1.10 && wpl / wel <= 1.25) << wpl / wel;
        EXPECT_TRUE(db.MaxPileLength[s] >= 24 && db.MaxPileLength[s] <= 34) << db.MaxPileLength[s];
        const double alphaDeg = db.WebAngle[s] * 180 / 3.141592653589793;
        EXPECT_TRUE(alphaDeg >= 40 && alphaDeg <= 65) << alphaDeg;
        // S_y is expected to be half of W_pl, and r0 to be sqrt(I / A) taken from cm to mm: I
        // 30000, A 150 gives 14.14 cm, or 141.4 mm.
        EXPECT_NEAR(db.SectionSy[s], wpl / 2, 1e-9);
        EXPECT_NEAR(db.SectionR0[s], std::sqrt(i / a) * 10, 1e-9);
    }
}

TEST(ShippedCatalogue, PropertiesFallWithTheLossStep) {
    const SectionDatabase& db = Shipped();
    // Loss steps must run 0, 1, 2, ... mm without gaps, at least up to 12 mm.
    ASSERT_GE(db.LossSteps.size(), 13u);
    for (std::size_t k = 0; k < db.LossSteps.size(); ++k)
        EXPECT_EQ(db.LossSteps[k], static_cast<int>(k));
    for (std::size_t s = 0; s < db.SectionNames.size(); ++s) {
        SCOPED_TRACE(db.SectionNames[s]);
        EXPECT_GT(db.TabWel[1][s], 0); // every section has data at 1 mm at least
        for (std::size_t k = 1; k < db.LossSteps.size(); ++k) {
            EXPECT_LE(db.TabA[k][s], db.TabA[k - 1][s]) << "step " << k;
            EXPECT_LE(db.TabI[k][s], db.TabI[k - 1][s]) << "step " << k;
            EXPECT_LE(db.TabWel[k][s], db.TabWel[k - 1][s]) << "step " << k;
            EXPECT_LE(db.TabWpl[k][s], db.TabWpl[k - 1][s]) << "step " << k;
            // W_el and W_pl must drop to zero at the same step, never one without the other.
            EXPECT_EQ(db.TabWel[k][s] > 0, db.TabWpl[k][s] > 0) << "step " << k;
        }
    }
}

TEST(ShippedCatalogue, FamiliesGradesAndAvailabilityAreComplete) {
    const SectionDatabase& db = Shipped();
    const auto sections = static_cast<std::size_t>(db.SectionCount);
    // FamilyRanges has one entry more than FamilyNames: entry 0 spans every section, and entry f
    // belongs to name f - 1.
    ASSERT_EQ(db.FamilyRanges.size(), db.FamilyNames.size() + 1);
    EXPECT_EQ(db.FamilyRanges[0], (std::pair<std::int16_t, std::int16_t>{0, db.SectionCount - 1}));
    int zFamilies = 0, uFamilies = 0;
    std::size_t next = 0;
    for (std::size_t f = 1; f < db.FamilyRanges.size(); ++f) {
        const auto [first, last] = db.FamilyRanges[f];
        // Families must follow one another with no gap or overlap; `next` holds the first section
        // the next family must start at.
        EXPECT_EQ(static_cast<std::size_t>(first), next) << "families cover the sections in order";
        ASSERT_LE(first, last);
        next = static_cast<std::size_t>(last) + 1;
        (db.IsUType[first] ? uFamilies : zFamilies) += 1;
        for (int s = first; s <= last; ++s)
            EXPECT_EQ(db.IsUType[s], db.IsUType[first]) << db.SectionNames[s];
        // Some grade is rolled for part of the family only.
        bool partialGrade = false;
        for (std::size_t g = 0; g < static_cast<std::size_t>(db.GradeCount); ++g) {
            int rolled = 0;
            for (int s = first; s <= last; ++s)
                rolled += db.GradeAvailability[s][g] > 0;
            // rolled <= last - first means at least one section of the family lacks the grade.
            // Example: a family of sections 0 to 3 passes with 1 to 3 rolled, but not with all 4.
            partialGrade = partialGrade || (rolled > 0 && rolled <= last - first);
        }
        EXPECT_TRUE(partialGrade) << db.FamilyNames[f - 1];
    }
    EXPECT_EQ(next, sections);
    EXPECT_GE(zFamilies, 2);
    EXPECT_GE(uFamilies, 2);

    // Counts the section names that end in `mark`.
    const auto countMarked = [&](const std::string& mark) {
        return std::count_if(db.SectionNames.begin(), db.SectionNames.end(), [&](const std::string& n) {
            return n.size() >= mark.size() && n.compare(n.size() - mark.size(), mark.size(), mark) == 0;
        });
    };
    EXPECT_GE(countMarked("**"), 2);
    // Names ending in "**" also end in "*", so the difference counts the names with a single star.
    EXPECT_GE(countMarked("*") - countMarked("**"), 2);

    EXPECT_EQ(db.GradeNames,
              (std::vector<String18>{"S240GP", "S270GP", "S320GP", "S355GP", "S390GP", "S430GP", "ASTM A 328",
                                     "ASTM A 572 Gr 50", "ASTM A 572 Gr 60", "ASTM A 690",
                                     "Tessivar Vela 320", "Tessivar Vela 355", "Tessivar Vela 390"}));
    EXPECT_EQ(db.GradeFyMPa,
              (std::vector<double>{240, 270, 320, 355, 390, 430, 270, 345, 415, 345, 320, 355, 390}));
    // ASTM A 328 has 39 while S270GP, also at 270 MPa, has 39.1, so the ASTM values are not the
    // converted ones.
    EXPECT_EQ(db.GradeFyKsi,
              (std::vector<double>{34.8, 39.1, 46.4, 51.5, 56.5, 62.3, 39, 50, 60, 50, 46.4, 51.5, 56.5}));

    // Codes 2 and 3 occur; classes 2, 3 and 4 occur among the grades a section is rolled in.
    std::set<int> codes, classes;
    // Collects every availability code, and the rolled class of each section in each grade it is
    // rolled in (code above 0).
    for (std::size_t s = 0; s < sections; ++s)
        for (std::size_t g = 0; g < static_cast<std::size_t>(db.GradeCount); ++g) {
            codes.insert(db.GradeAvailability[s][g]);
            if (db.GradeAvailability[s][g] > 0) classes.insert(ClassOf(db, s, db.GradeFyMPa[g]));
        }
    EXPECT_EQ(codes, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(classes, (std::set<int>{2, 3, 4}));
}

TEST(ShippedCatalogue, CorrosionAnnexListsAndLimits) {
    const SectionDatabase& db = Shipped();
    ASSERT_EQ(db.Annexes.size(), 1u);
    const CorrosionAnnex& annex = db.Annexes[0];
    EXPECT_EQ(annex.AnnexName, "EN 1993-5");
    EXPECT_EQ(annex.AnnexYears, (std::vector<std::int16_t>{0, 5, 25, 50, 75, 100}));
    // Columns in order: 2 atmospheric, 5 soil, 5 water, so that the twelve captions map onto language
    // texts 315 to 326.
    using Rows = std::vector<std::vector<double>>;
    // Per table, one list per environment column, holding its losses at 5, 25, 50, 75 and 100
    // years. The stored values add a leading row of 0 years, which is why row r + 1 is compared
    // with entry r.
    const std::array<Rows, 3> columns = {Rows{{0.05, 0.25, 0.50, 0.75, 1.00}, {0.10, 0.50, 1.00, 1.50, 2.00}},
                                         Rows{{0.00, 0.30, 0.60, 0.90, 1.20},
                                              {0.15, 0.75, 1.50, 2.25, 3.00},
                                              {0.20, 1.00, 1.75, 2.50, 3.25},
                                              {0.18, 0.70, 1.20, 1.70, 2.20},
                                              {0.50, 2.00, 3.25, 4.50, 5.75}},
                                         Rows{{0.15, 0.55, 0.90, 1.15, 1.40},
                                              {0.30, 1.30, 2.30, 3.30, 4.30},
                                              {0.55, 1.90, 3.75, 5.60, 7.50},
                                              {0.25, 0.90, 1.75, 2.60, 3.50},
                                              {0.25, 0.90, 1.75, 2.60, 3.50}}};
    // The row of 0 years holds no loss, so that a service life below 5 years interpolates from zero.
    for (std::size_t t = 0; t < 3; ++t) {
        ASSERT_EQ(annex.tables[t].captions.size(), columns[t].size()) << "table " << t;
        for (std::size_t c = 0; c < columns[t].size(); ++c) {
            EXPECT_EQ(annex.tables[t].values[0][c], 0.0) << t << " " << c;
            for (std::size_t r = 0; r < 5; ++r)
                EXPECT_DOUBLE_EQ(annex.tables[t].values[r + 1][c], columns[t][c][r])
                    << t << " " << c << " " << r;
        }
    }
    // Sea water, intertidal zone: 0.25 mm at 5 years, so nothing at 0 years and 0.10 mm at 2 years.
    EXPECT_EQ(TableFaceLoss(annex, Exposure::Water, 3, 0), 0.0);
    // Water column 3 loses 0.25 mm at 5 years, so at 2 years it is 0.25 * 2 / 5 = 0.10. At 15
    // years it lies halfway between 0.25 (5 years) and 0.90 (25 years): 0.575.
    EXPECT_NEAR(TableFaceLoss(annex, Exposure::Water, 3, 2), 0.10, 1e-12);
    EXPECT_NEAR(TableFaceLoss(annex, Exposure::Water, 3, 15), 0.575, 1e-12);

    EXPECT_EQ(db.ServiceLifeYears,
              (std::vector<std::int16_t>{5, 10, 15, 20, 25, 30, 40, 50, 60, 70, 75, 80, 90, 100}));
    EXPECT_EQ(db.ProtectionYears, (std::vector<std::int16_t>{5, 10, 15, 20, 25, 30, 40, 50}));
    // The same layout as in the small catalogue: a header row with a 0 in the corner, then one row
    // per w of 5 to 20 m.
    const std::array<std::array<double, 5>, 5> rhoP = {{{0, 20, 30, 40, 50},
                                                        {5, 1.00, 1.00, 1.00, 1.00},
                                                        {10, 1.00, 0.99, 0.98, 0.96},
                                                        {15, 1.00, 0.98, 0.97, 0.94},
                                                        {20, 1.00, 0.98, 0.96, 0.92}}};
    EXPECT_EQ(db.Ec3Table, rhoP);
    // Limits in the order MaxMEd, MaxVEd, MaxNEd, MaxWallLength, MaxProjectRate, MaxMAsd, MaxNAsd,
    // MaxEccentricityAsd.
    EXPECT_EQ((std::vector<double>{db.MaxMEd, db.MaxVEd, db.MaxNEd, db.MaxWallLength, db.MaxProjectRate,
                                   db.MaxMAsd, db.MaxNAsd, db.MaxEccentricityAsd}),
              (std::vector<double>{3000, 3000, 5000, 5000, 0.5, 3000, 5000, 1000}));
    // The shipped catalogue holds a single set of partial factors, with gamma_M0 1.00 and gamma_M1
    // 1.10.
    EXPECT_EQ(db.GammaAnnexNames, (std::vector<String18>{"EN 1993-5"}));
    EXPECT_EQ(db.GammaM0, (std::vector<double>{1.00}));
    EXPECT_EQ(db.GammaM1, (std::vector<double>{1.10}));
}

} // namespace
} // namespace tarnello::catalogue

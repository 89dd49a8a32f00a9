/*
 * Builds in-memory SectionDatabase values for the tests: a small three-section fixture, a variant
 * with larger blocks, a catalogue of caller-given sections and grades, and a two-section worked
 * example, plus a helper that writes a database to disk with WriteSectionDatabase.
 * MakeFixtureDatabase fills every block with counts that match their vectors, computes the derived
 * limits and only then applies the caller's change; MakeCatalogueDatabase is built as such a
 * change. Code that alters counts or limits must keep the vectors consistent and recompute derived
 * values itself, as UseShippedLayout and MakeCatalogueDatabase do.
 */
#include "support/FixtureDatabase.h"

#include "SectionDatabaseWriter.h"
#include "sections/SectionDatabaseReader.h"

#include <array>
#include <fstream>
#include <numbers>
#include <stdexcept>

namespace tarnello::test {

namespace {

// A, I, W_el and W_pl of the fixture's sections at 0 mm loss.
constexpr double kA[3] = {100, 200, 150}, kI[3] = {20000, 40000, 30000}, kWel[3] = {1000, 2000, 1500},
                 kWpl[3] = {1200, 2400, 1800};

// rho_p of EN 1993-5 Table 5.2 over part of its range: (b / t_min) * eps 20 .. 50 in row 0, w 5 .. 20 m in
// column 0.
constexpr std::array<std::array<double, 5>, 5> kRhoPTable = {{{0, 20, 30, 40, 50},
                                                              {5, 1.00, 1.00, 1.00, 1.00},
                                                              {10, 1.00, 0.99, 0.98, 0.96},
                                                              {15, 1.00, 0.98, 0.97, 0.94},
                                                              {20, 1.00, 0.98, 0.96, 0.92}}};

} // namespace

SectionDatabase MakeFixtureDatabase(const DatabaseChange& change) {
    SectionDatabase db;
    db.FamilyNames = {"ZF", "UF"};
    db.FamilyCount = 2;
    // Entry 0 spans every section, 0 to 2; entries 1 and 2 give each family's first and last
    // section index.
    db.FamilyRanges = {{0, 2}, {0, 1}, {2, 2}};
    db.SectionNames = {"Z 10", "Z 20", "U 10"};
    db.SectionCount = 3;
    db.LossSteps = {0, 1, 2};
    db.LossStepCount = 3;
    for (int step = 0; step < 3; ++step) {
        // Properties shrink by 10 % per loss step: factors 1.0, 0.9 and 0.8.
        const double factor = 1.0 - 0.1 * step;
        db.TabA.push_back({kA[0] * factor, kA[1] * factor, kA[2] * factor});
        db.TabI.push_back({kI[0] * factor, kI[1] * factor, kI[2] * factor});
        // At the last step the third section's W_el and W_pl are -1 instead of a scaled value.
        db.TabWel.push_back({kWel[0] * factor, kWel[1] * factor, step == 2 ? -1.0 : kWel[2] * factor});
        db.TabWpl.push_back({kWpl[0] * factor, kWpl[1] * factor, step == 2 ? -1.0 : kWpl[2] * factor});
    }
    db.IsUType = {false, false, true};
    db.SectionHeight = {400, 500, 300};
    db.PairWidth = {1.2, 1.2, 1.0};
    db.PairMass = {120, 144, 100};
    db.FlangeThickness = {10, 12, 10};
    db.WebThickness = {10, 10, 8};
    db.FlangeWidth = {300, 300, 250};
    db.WebAngle = {std::numbers::pi / 3, std::numbers::pi / 3, std::numbers::pi / 2};
    db.SectionR0 = {20, 20, 20};
    db.SectionSy = {600, 1200, 900};
    db.MaxPileLength = {30, 30, 20};

    db.GradeNames = {"S235", "S355"};
    db.GradeCount = 2;
    db.GradeFyMPa = {235, 355};
    db.GradeFyKsi = {34, 51.5};
    // One row per section, one code per grade.
    db.GradeAvailability = {{1, 1}, {1, 2}, {1, 0}};

    CorrosionAnnex annex;
    annex.AnnexName = "Annex A";
    annex.AnnexYears = {25, 50};
    const std::vector<std::vector<std::string>> captions = {{"Rural", "Marine"}, {"Soil"}, {"Fresh", "Sea"}};
    for (std::size_t t = 0; t < 3; ++t) {
        // captions and fileCaptions start equal.
        annex.tables[t].captions = annex.tables[t].fileCaptions = captions[t];
        for (int row = 1; row <= 2; ++row) {
            std::vector<double> values;
            for (std::size_t c = 1; c <= captions[t].size(); ++c)
                values.push_back(0.25 * static_cast<double>(c) * row);
            annex.tables[t].values.push_back(values);
        }
    }
    db.Annexes = {annex};
    db.AnnexCount = 1;
    db.ServiceLifeYears = {25, 50};
    db.ServiceLifeCount = 2;
    db.ProtectionYears = {0, 10};
    db.ProtectionCount = 2;

    // rho_p: grid of (b / t_min) * eps in row 0, water-level difference w in column 0.
    db.Ec3Table = {{{0, 20, 40, 60, 80},
                    {0, 1.0, 1.0, 1.0, 1.0},
                    {5, 1.0, 0.95, 0.9, 0.85},
                    {10, 1.0, 0.9, 0.8, 0.7},
                    {20, 1.0, 0.8, 0.6, 0.5}}};
    db.MaxMEd = 1000;
    db.MaxVEd = 500;
    db.MaxNEd = 2000;
    db.MaxWallLength = 1000;
    db.MaxProjectRate = 0.1;
    db.GammaAnnexNames = {"EN 1993-5", "Annex B"};
    db.GammaAnnexCount = 2;
    db.GammaM0 = {1.0, 1.05};
    db.GammaM1 = {1.1, 1.15};
    db.MaxMAsd = 1000;
    db.MaxNAsd = 2000;
    db.MaxEccentricityAsd = 500;

    // Runs before the change, so a change that alters limits or loss steps leaves the derived
    // values stale unless it recomputes them.
    ComputeDerivedLimits(db);
    // Set after ComputeDerivedLimits; the loader supplies its own remark texts, so a loaded
    // database differs from the fixture here.
    db.GradeRemarkText = {" r0", " r1", " r2", " r3"};
    if (change) change(db);
    return db;
}

// Changes only some blocks; family ranges, annex count and the per-section columns stay from the
// fixture, and the counts are updated at the end before the limits are recomputed.
void UseShippedLayout(SectionDatabase& db) {
    db.SectionNames[1] = "Z 20**";
    db.LossSteps = {0, 1, 2, 3, 4};
    db.TabA.clear();
    db.TabI.clear();
    db.TabWel.clear();
    db.TabWpl.clear();
    for (int step = 0; step < 5; ++step) {
        // Properties shrink by 5 % per step over five steps.
        const double factor = 1.0 - 0.05 * step;
        db.TabA.push_back({kA[0] * factor, kA[1] * factor, kA[2] * factor});
        db.TabI.push_back({kI[0] * factor, kI[1] * factor, kI[2] * factor});
        db.TabWel.push_back({kWel[0] * factor, kWel[1] * factor, kWel[2] * factor});
        db.TabWpl.push_back({kWpl[0] * factor, kWpl[1] * factor, kWpl[2] * factor});
    }

    db.GradeNames = {"S240GP", "S355GP", "ASTM A 690", "Tessivar Vela 355"};
    db.GradeFyMPa = {240, 355, 345, 355};
    db.GradeFyKsi = {34.8, 51.5, 50.0, 51.5};
    // Still three rows, one per fixture section, now with four grade codes each.
    db.GradeAvailability = {{1, 1, 1, 1}, {1, 2, 0, 3}, {1, 0, 0, 1}};

    CorrosionAnnex annex;
    annex.AnnexName = "EN 1993-5";
    annex.AnnexYears = {0, 5, 25, 50, 75, 100};
    // Loss per row after the row of 0 years (no loss) for each environment: atmospheric 2, soil 5, water 5
    // columns.
    const std::vector<std::vector<std::vector<double>>> columns = {
        {{0.05, 0.25, 0.50, 0.75, 1.00}, {0.10, 0.50, 1.00, 1.50, 2.00}},
        {{0.00, 0.30, 0.60, 0.90, 1.20},
         {0.15, 0.75, 1.50, 2.25, 3.00},
         {0.20, 1.00, 1.75, 2.50, 3.25},
         {0.18, 0.70, 1.20, 1.70, 2.20},
         {0.50, 2.00, 3.25, 4.50, 5.75}},
        {{0.15, 0.55, 0.90, 1.15, 1.40},
         {0.30, 1.30, 2.30, 3.30, 4.30},
         {0.55, 1.90, 3.75, 5.60, 7.50},
         {0.25, 0.90, 1.75, 2.60, 3.50},
         {0.25, 0.90, 1.75, 2.60, 3.50}}};
    for (std::size_t t = 0; t < 3; ++t) {
        for (std::size_t c = 0; c < columns[t].size(); ++c)
            annex.tables[t].captions.push_back("environment " + std::to_string(t) + "." + std::to_string(c));
        // The first row, for 0 years, is all zeros; each following row takes the row-th entry of
        // every column vector, so each column vector becomes one table column.
        annex.tables[t].values.push_back(std::vector<double>(columns[t].size(), 0.0));
        for (std::size_t row = 0; row < 5; ++row) {
            std::vector<double> values;
            for (const auto& column : columns[t])
                values.push_back(column[row]);
            annex.tables[t].values.push_back(values);
        }
    }
    db.Annexes = {annex};
    db.ServiceLifeYears = {5, 25, 50, 75, 100};
    db.ProtectionYears = {5, 10, 20};
    db.Ec3Table = kRhoPTable;
    db.LossStepCount = 5;
    db.GradeCount = 4;
    db.ServiceLifeCount = 5;
    db.ProtectionCount = 3;
    ComputeDerivedLimits(db);
}

SectionDatabase MakeCatalogueDatabase(const std::vector<CatalogueSection>& sections,
                                      const std::vector<CatalogueGrade>& grades,
                                      const std::vector<std::pair<int, int>>& families, int lossSteps) {
    return MakeFixtureDatabase([&](SectionDatabase& db) {
        // Runs as the change passed to MakeFixtureDatabase, replacing sections, families, loss
        // steps and grades while every other block stays from the fixture.
        const int n = static_cast<int>(sections.size());
        db.SectionCount = static_cast<std::int16_t>(n);
        db.FamilyNames.clear();
        // Entry 0 spans all n sections; an empty catalogue gives the range 0 to -1.
        db.FamilyRanges = {{0, static_cast<std::int16_t>(n - 1)}};
        for (std::size_t f = 0; f < families.size(); ++f) {
            db.FamilyNames.push_back("F" + std::to_string(f + 1));
            db.FamilyRanges.push_back({static_cast<std::int16_t>(families[f].first),
                                       static_cast<std::int16_t>(families[f].second)});
        }
        db.FamilyCount = static_cast<std::int16_t>(families.size());

        db.LossStepCount = static_cast<std::int16_t>(lossSteps);
        db.LossSteps.clear();
        for (int k = 0; k < lossSteps; ++k)
            db.LossSteps.push_back(static_cast<std::int16_t>(k));
        db.TabA.assign(static_cast<std::size_t>(lossSteps), std::vector<double>(static_cast<std::size_t>(n)));
        db.TabI = db.TabWel = db.TabWpl = db.TabA;
        for (std::size_t k = 0; k < db.TabA.size(); ++k) {
            for (std::size_t s = 0; s < sections.size(); ++s) {
                const CatalogueSection& sec = sections[s];
                // Loss steps are 0..lossSteps-1, so the step index k is also its loss value.
                const double step = static_cast<double>(k);
                // W_el drops by welLossPerMm per step only when positive; zero or negative values
                // are kept at every step, and W_pl is then 0.
                const double wel = sec.wel > 0 ? sec.wel - step * sec.welLossPerMm : sec.wel;
                db.TabWel[k][s] = wel;
                db.TabWpl[k][s] = wel > 0 ? wel * 1.15 : 0;
                db.TabI[k][s] = sec.inertia - step * 500;
                db.TabA[k][s] = 150 - step * 10;
            }
        }

        db.SectionNames.clear();
        db.IsUType.clear();
        for (auto* column :
             {&db.SectionHeight, &db.PairWidth, &db.PairMass, &db.FlangeThickness, &db.WebThickness,
              &db.FlangeWidth, &db.WebAngle, &db.SectionR0, &db.SectionSy, &db.MaxPileLength})
            column->clear();
        db.GradeAvailability.clear();
        for (const CatalogueSection& sec : sections) {
            db.SectionNames.push_back(sec.name);
            db.IsUType.push_back(sec.uType);
            db.SectionHeight.push_back(sec.h);
            db.PairWidth.push_back(sec.pairWidth);
            db.PairMass.push_back(sec.pairMass);
            db.FlangeThickness.push_back(sec.tf);
            db.WebThickness.push_back(sec.tw);
            db.FlangeWidth.push_back(sec.b);
            db.WebAngle.push_back(sec.angleDeg * std::numbers::pi / 180);
            db.SectionR0.push_back(10);
            db.SectionSy.push_back(500);
            db.MaxPileLength.push_back(31);
            std::vector<std::int8_t> codes = sec.codes;
            // Grades beyond the section's listed codes get code 1.
            codes.resize(grades.size(), 1);
            db.GradeAvailability.push_back(codes);
        }

        db.GradeCount = static_cast<std::int8_t>(grades.size());
        db.GradeNames.clear();
        db.GradeFyMPa.clear();
        db.GradeFyKsi.clear();
        for (const CatalogueGrade& g : grades) {
            db.GradeNames.push_back(g.name);
            db.GradeFyMPa.push_back(g.fyMPa);
            db.GradeFyKsi.push_back(g.fyKsi);
        }
        // Recomputed here because the fixture computed its limits before this change ran.
        ComputeDerivedLimits(db);
        for (int c = 0; c < 4; ++c)
            db.GradeRemarkText[static_cast<std::size_t>(c)] = " R" + std::to_string(c);
    });
}

SectionDatabase MakeWorkedDatabase(const DatabaseChange& change) {
    // Sets only the section data, loss tables and Ec3Table; families, grades, annexes and limits
    // stay default, and ComputeDerivedLimits is not called.
    SectionDatabase db;
    db.SectionNames = {"Z WORKED", "U WORKED"};
    db.SectionCount = 2;
    db.LossSteps = {0, 1, 2};
    db.LossStepCount = 3;
    db.TabA = {{150, 160}, {135, 145}, {120, 130}};
    db.TabI = {{30000, 38000}, {27000, 34500}, {24000, 31000}};
    db.TabWel = {{1500, 2200}, {1350, 2000}, {1200, 1800}};
    db.TabWpl = {{1800, 2600}, {1620, 2360}, {1440, 2120}};
    db.IsUType = {false, true};
    db.SectionHeight = {400, 340};
    db.PairWidth = {1.4, 1.2};
    db.PairMass = {165, 150};
    db.FlangeThickness = {12, 10};
    db.WebThickness = {8, 9};
    db.FlangeWidth = {300, 250};
    // Angles are held in radians: 60 and 70 degrees.
    db.WebAngle = {std::numbers::pi / 3, 70 * std::numbers::pi / 180};
    db.SectionR0 = {20, 20};
    db.SectionSy = {900, 1300};
    db.MaxPileLength = {30, 30};
    db.Ec3Table = kRhoPTable;
    if (change) change(db);
    return db;
}

std::filesystem::path WriteDatabaseFile(const std::filesystem::path& path, const SectionDatabase& db) {
    const std::vector<std::uint8_t> bytes = WriteSectionDatabase(db);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Checked after close so failures while flushing are reported too.
    if (!out) throw std::runtime_error("cannot write the database file " + path.string());
    return path;
}

} // namespace tarnello::test

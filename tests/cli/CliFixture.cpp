/*
 * Builds the database that the command-line tests run on and writes it to disk. MakeCliFixture
 * starts from the core tests' fixture and replaces the second section's name, the loss steps and
 * their property tables, the grades, the corrosion annex and the service-life, protection and Ec3
 * tables. It then recomputes the derived limits. CliFixturePath writes that database once to
 * fixture.daa in the test folder and returns the same path on later calls.
 */
#include "CliFixture.h"

#include "CliRunner.h"
#include "SectionDatabaseWriter.h"
#include "sections/DatabaseFixture.h"
#include "sections/SectionDatabaseReader.h"

#include <fstream>

namespace tarnello::test {

SectionDatabase MakeCliFixture() {
    // The core tests' database, with other loss steps, grades and corrosion annex.
    SectionDatabase db = MakeFixtureDatabase();
    // The asterisks let the tests look the section up as z 20 and still expect Z 20** in the
    // output.
    db.SectionNames[1] = "Z 20**";
    db.LossSteps = {0, 1, 2, 3, 4};
    const double a[3] = {100, 200, 150}, inertia[3] = {20000, 40000, 30000}, wel[3] = {1000, 2000, 1500},
                 wpl[3] = {1200, 2400, 1800};
    db.TabA.clear();
    db.TabI.clear();
    db.TabWel.clear();
    db.TabWpl.clear();
    // Each row is a loss step and each column a section, in catalogue order Z 10, Z 20**, U 10.
    // The factor falls by 0.05 per step, so Z 10's W_el goes 1000, 950, 900, 850, 800.
    for (int step = 0; step < 5; ++step) {
        const double factor = 1.0 - 0.05 * step;
        db.TabA.push_back({a[0] * factor, a[1] * factor, a[2] * factor});
        db.TabI.push_back({inertia[0] * factor, inertia[1] * factor, inertia[2] * factor});
        db.TabWel.push_back({wel[0] * factor, wel[1] * factor, wel[2] * factor});
        db.TabWpl.push_back({wpl[0] * factor, wpl[1] * factor, wpl[2] * factor});
    }

    db.GradeNames = {"S240GP", "S355GP", "ASTM A 690", "Tessivar Vela 355"};
    db.GradeFyMPa = {240, 355, 345, 355};
    db.GradeFyKsi = {34.8, 51.5, 50.0, 51.5};
    // One row per section and one column per grade. The rank test shows code 0 as " (°)" and adds
    // °° for 2 and °°° for 3.
    db.GradeAvailability = {{1, 1, 1, 1}, {1, 2, 0, 3}, {1, 0, 0, 1}};

    CorrosionAnnex annex;
    annex.AnnexName = "EN 1993-5";
    annex.AnnexYears = {5, 25, 50, 75, 100};
    // Loss per row for each environment: atmospheric 2, soil 5, water 5 columns.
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
    // The columns are given per environment, and this loop turns them into one row per year,
    // values[row][environment]. Captions are named environment t.c, where tables 0, 1 and 2 are
    // the atmospheric, soil and water groups.
    for (std::size_t t = 0; t < 3; ++t) {
        for (std::size_t c = 0; c < columns[t].size(); ++c)
            annex.tables[t].captions.push_back("environment " + std::to_string(t) + "." + std::to_string(c));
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
    db.Ec3Table = {{{0, 20, 30, 40, 50},
                    {5, 1.00, 1.00, 1.00, 1.00},
                    {10, 1.00, 0.99, 0.98, 0.96},
                    {15, 1.00, 0.98, 0.97, 0.94},
                    {20, 1.00, 0.98, 0.96, 0.92}}};
    // These counts must match the vectors set above: 5 loss steps, 4 grades, 5 service lives and 3
    // protection years.
    db.LossStepCount = 5;
    db.GradeCount = 4;
    db.ServiceLifeCount = 5;
    db.ProtectionCount = 3;
    // Runs after every table is replaced, so the derived limits come from the final data.
    ComputeDerivedLimits(db);
    return db;
}

std::filesystem::path CliFixturePath() {
    static std::filesystem::path path;
    // An empty path means the file has not been written in this process yet.
    if (path.empty()) {
        path = TestFolder() / "fixture.daa";
        std::vector<std::uint8_t> bytes = WriteSectionDatabase(MakeCliFixture());
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    return path;
}

} // namespace tarnello::test

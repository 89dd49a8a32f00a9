/*
 * Builds small SectionDatabase values and language texts for the catalogue tests from short
 * per-section and per-grade descriptions. Make fills every per-section array in the order of the
 * sections argument and derives the per-step tables from each section's starting values, so a test
 * names only the fields it varies. Texts gives numbered strings, so expected captions can name
 * text indices.
 */
#pragma once
// Small in-memory databases and language texts for the catalogue, grade, summary-table and chart tests.

#include "base/LanguageTexts.h"
#include "base/NumberFormat.h"
#include "sections/SectionDatabase.h"

#include <cmath>
#include <string>
#include <vector>

namespace tarnello::testdb {

struct Grade {
    std::string name;
    double fyMPa;
    double fyKsi;
};

// The defaults give every field a usable value, so designated initialisers can name only what a
// test changes.
struct Section {
    std::string name;
    bool uType = false;
    double wel = 1000;              // cm3/m, initial; reduced by `welLossPerMm` per step
    double inertia = 20000;         // cm4/m
    double pairWidth = 1.4;         // m
    double pairMass = 140;          // kg/m
    std::vector<std::int8_t> codes; // availability per grade
    double welLossPerMm = 40;
    double tf = 10, tw = 9, h = 400, b = 400, angleDeg = 60;
};

// Families are given as (first, last) ranges; entry 0 of FamilyRanges covers every section.
inline SectionDatabase Make(const std::vector<Section>& sections, const std::vector<Grade>& grades,
                            const std::vector<std::pair<int, int>>& families = {}, int lossSteps = 4) {
    SectionDatabase db;
    const int n = static_cast<int>(sections.size());
    db.SectionCount = static_cast<std::int16_t>(n);
    // Range 0 spans all sections, so with no sections it becomes (0, -1). The given families
    // follow it as ranges 1 onwards, named F1, F2 and so on.
    db.FamilyRanges.push_back({0, static_cast<std::int16_t>(n - 1)});
    for (std::size_t f = 0; f < families.size(); ++f) {
        db.FamilyNames.push_back("F" + std::to_string(f + 1));
        db.FamilyRanges.push_back(
            {static_cast<std::int16_t>(families[f].first), static_cast<std::int16_t>(families[f].second)});
    }
    db.FamilyCount = static_cast<std::int16_t>(families.size());
    db.LossStepCount = static_cast<std::int16_t>(lossSteps);
    for (int k = 0; k < lossSteps; ++k)
        db.LossSteps.push_back(static_cast<std::int16_t>(k));
    // The tables are indexed [loss step][section]. TabI, TabWel and TabWpl copy TabA's shape
    // before any value is written.
    db.TabA.assign(lossSteps, std::vector<double>(n));
    db.TabI = db.TabWel = db.TabWpl = db.TabA;
    for (int k = 0; k < lossSteps; ++k) {
        for (int s = 0; s < n; ++s) {
            const auto& sec = sections[s];
            // A non-positive starting W_el is kept unchanged at every step rather than reduced.
            // For example, wel 1000 with loss 40 gives 1000, 960, 920 and 880 over four steps, and
            // W_pl is 1.15 times that, from 1150 down to 1012.
            const double wel = sec.wel > 0 ? sec.wel - k * sec.welLossPerMm : sec.wel;
            db.TabWel[k][s] = wel;
            db.TabWpl[k][s] = wel > 0 ? wel * 1.15 : 0;
            db.TabI[k][s] = sec.inertia - k * 500;
            db.TabA[k][s] = 150 - k * 10;
        }
    }
    for (const auto& sec : sections) {
        db.SectionNames.push_back(sec.name);
        db.IsUType.push_back(sec.uType);
        db.SectionHeight.push_back(sec.h);
        db.PairWidth.push_back(sec.pairWidth);
        db.PairMass.push_back(sec.pairMass);
        db.FlangeThickness.push_back(sec.tf);
        db.WebThickness.push_back(sec.tw);
        db.FlangeWidth.push_back(sec.b);
        // Degrees are converted to radians, so 60 becomes pi/3.
        db.WebAngle.push_back(sec.angleDeg * M_PI / 180);
        db.SectionR0.push_back(10);
        db.SectionSy.push_back(500);
        db.MaxPileLength.push_back(31);
        std::vector<std::int8_t> codes = sec.codes;
        // Padding with 1 marks each grade the test left out as available. A longer codes list is
        // cut to the grade count.
        codes.resize(grades.size(), 1);
        db.GradeAvailability.push_back(codes);
    }
    db.GradeCount = static_cast<std::int8_t>(grades.size());
    for (const auto& g : grades) {
        db.GradeNames.push_back(g.name);
        db.GradeFyMPa.push_back(g.fyMPa);
        db.GradeFyKsi.push_back(g.fyKsi);
    }
    // MaxLoss is the largest loss-step index, matching LossSteps holding 0 to lossSteps - 1.
    db.MaxLoss = lossSteps - 1;
    for (int c = 0; c < 4; ++c)
        db.GradeRemarkText[c] = " R" + std::to_string(c);
    return db;
}

inline const DisplayFormat kDot{".", ","};
inline const DisplayFormat kComma{",", "."};

// Language text i reads "T<i>".
inline LanguageTexts Texts() {
    std::vector<std::string> lines;
    for (int i = 0; i < 400; ++i)
        lines.push_back("T" + std::to_string(i));
    return LanguageTexts(std::move(lines));
}

} // namespace tarnello::testdb

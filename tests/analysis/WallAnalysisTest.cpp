// The wall analysis by its properties: equilibrium of the final loads, the shape of the diagrams, limits
// and invariances of the earth pressure, monotony in the safety factors, and hand values.

#include "analysis/WallAnalysis.h"
#include "analysis/AnalysisFile.h"
#include "analysis/SafetyFormats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tarnello::analysis {
namespace {

// A table of profiles: layers, c' with a tension crack, water on one or both sides, surcharge, Coulomb,
// each method.
struct Profile {
    const char* name;
    const char* json;
};

// clang-format off
const Profile kProfiles[] = {
    {"dry sand, full cantilever", R"({"wall": {"top": 0},
        "layers": [{"top": 0, "gamma": 18, "phi": 30}],
        "stages": [{"name": "dig", "excavation": -4}]})"},
    {"dry sand, simplified cantilever", R"({"wall": {"top": 0}, "cantilever": "simplified",
        "layers": [{"top": 0, "gamma": 18, "phi": 30}],
        "stages": [{"name": "dig", "excavation": -4, "surcharge": 10}]})"},
    {"clay over sand with a crack, water in front, full", R"({"wall": {"top": 1},
        "layers": [{"name": "clay", "top": 0.5, "gamma": 18, "gamma_sat": 19, "phi": 22, "c": 8},
                   {"name": "sand", "top": -4.5, "gamma": 19, "gamma_sat": 20.5, "phi": 34}],
        "safety": {"format": "strength"},
        "stages": [{"name": "dig", "excavation": -3.2, "water_excavated": -3.2, "water_retained": -2}]})"},
    {"layered, Coulomb, water both sides, surcharge, anchored", R"({"wall": {"top": 1, "anchor": {"level": 0, "inclination": 15}},
        "earth_pressure": "coulomb",
        "layers": [{"name": "fill", "top": 1, "gamma": 18, "gamma_sat": 20, "phi": 30, "delta_active": 0.66, "delta_passive": 0.33},
                   {"name": "clay", "top": -2.5, "gamma": 19, "gamma_sat": 20, "phi": 25, "c": 10, "delta_active": 0.5},
                   {"name": "gravel", "top": -7, "gamma": 20, "gamma_sat": 21, "phi": 38, "delta_active": 0.66, "delta_passive": 0.3}],
        "safety": {"format": "ec7-da1"},
        "stages": [{"name": "first", "excavation": -2, "anchored": false, "water_retained": -1.5, "surcharge": 15},
                   {"name": "final", "excavation": -5.5, "water_retained": -1.5, "water_excavated": -6, "surcharge": 15}]})"},
    {"own coefficients, anchored, ec7-da2", R"({"wall": {"top": 0, "anchor": {"level": -1.5}, "head_load": 20},
        "layers": [{"top": -0.5, "gamma": 17, "gamma_sat": 20, "phi": 28, "ka": 0.33, "kp": 4.2}],
        "safety": {"format": "ec7-da2"},
        "stages": [{"name": "final", "excavation": -7, "water_retained": -3, "water_excavated": -7.5}]})"},
    {"anchored, simplified cantilever stage, ec7-da3", R"({"wall": {"top": 0, "anchor": {"level": -1}}, "cantilever": "simplified",
        "layers": [{"top": 0, "gamma": 18, "gamma_sat": 20, "phi": 32, "c": 2}],
        "safety": {"format": "ec7-da3"},
        "stages": [{"name": "cant", "excavation": -2.5, "anchored": false},
                   {"name": "final", "excavation": -6, "water_retained": -2, "water_excavated": -6, "surcharge": 10}]})"},
    // A layer top where the pivot (8.4 m) or the toe (9.3 m) of the full method falls: the line starts or ends
    // within the jump of p.
    {"pivot on a layer top", R"({"wall": {"top": 0},
        "layers": [{"top": 0, "gamma": 18, "phi": 30}, {"top": -8.4, "gamma": 20, "phi": 42}],
        "stages": [{"name": "dig", "excavation": -4}]})"},
    {"toe on a layer top", R"({"wall": {"top": 0},
        "layers": [{"top": 0, "gamma": 18, "phi": 30}, {"top": -9.3, "gamma": 20, "phi": 42}],
        "stages": [{"name": "dig", "excavation": -4}]})"},
};
// clang-format on

std::vector<StageAnalysis> AnalyseAll(const WallAnalysisInput& input) {
    CheckAnalysisInput(input);
    std::vector<StageAnalysis> out;
    for (std::size_t s = 0; s < input.stages.size(); ++s)
        for (std::size_t c = 0; c < CombinationsOf(input.safety).size(); ++c)
            out.push_back(AnalyseStage(input, s, c));
    return out;
}

double Largest(const std::vector<double>& values) {
    double largest = 0;
    for (double v : values)
        largest = std::max(largest, std::abs(v));
    return largest;
}

TEST(WallAnalysis, FinalLoadsAreInEquilibriumAndDiagramsHaveTheirShape) {
    for (const Profile& profile : kProfiles) {
        const WallAnalysisInput input = ParseAnalysisFile(profile.json);
        for (const StageAnalysis& a : AnalyseAll(input)) {
            SCOPED_TRACE(std::string(profile.name) + ": " + a.result.label());
            const Solution& s = a.solution;
            const Diagram& d = s.diagram;
            // The sums of the final loads, computed here from the pieces and the point forces.
            std::vector<double> forces, moments;
            double sumH = 0, sumM = 0;
            const double t = s.toe;
            for (const LinearPiece& piece : d.pieces()) {
                sumH += ForceOf(piece.z0, piece.z1, piece.p0, piece.p1);
                sumM += MomentAbout(piece.z0, piece.z1, piece.p0, piece.p1, t);
                forces.push_back(ForceOf(piece.z0, piece.z1, piece.p0, piece.p1));
            }
            const double anchorZ = a.topLevel - input.wall.anchor.value_or(Anchor{}).level;
            if (s.anchorForce) {
                sumH -= *s.anchorForce;
                sumM -= *s.anchorForce * (t - anchorZ);
                forces.push_back(*s.anchorForce);
            }
            if (s.toeForce) {
                sumH += *s.toeForce;
                forces.push_back(*s.toeForce);
            }
            for (const DiagramPoint& p : a.result.points) {
                forces.push_back(p.V);
                moments.push_back(p.M);
            }
            EXPECT_LE(std::abs(sumH), 1e-9 * Largest(forces));
            EXPECT_LE(std::abs(sumM), 1e-9 * Largest(moments));
            EXPECT_LE(std::abs(a.result.residualForce), 1e-9 * Largest(forces));
            EXPECT_LE(std::abs(a.result.residualMoment), 1e-9 * Largest(moments));

            // Shape: zero at the top, and at the toe (just above it) or at z_0 for the moment.
            EXPECT_EQ(d.moment(0), 0);
            if (!(s.anchorForce && anchorZ == 0)) {
                EXPECT_EQ(d.shear(0, true), 0);
            }
            const double justAbove = t - 1e-7;
            EXPECT_NEAR(d.moment(justAbove), 0, 1e-6 * Largest(moments));
            if (s.toeForce)
                EXPECT_NEAR(d.shear(justAbove, false), -*s.toeForce, 1e-6 * Largest(forces));
            else
                EXPECT_NEAR(d.shear(justAbove, false), 0, 1e-6 * Largest(forces));

            // dM/dz = V and dV/dz = p by central differences inside each piece; M continuous at the pieces'
            // ends; V jumps only by the anchor force.
            for (const LinearPiece& piece : d.pieces()) {
                const double l = piece.z1 - piece.z0;
                if (l < 1e-3) continue;
                for (double share : {0.25, 0.5, 0.75}) {
                    const double z = piece.z0 + share * l, h = 1e-5 * l;
                    EXPECT_NEAR((d.moment(z + h) - d.moment(z - h)) / (2 * h), d.shear(z, false),
                                1e-5 * Largest(forces));
                    EXPECT_NEAR((d.shear(z + h, false) - d.shear(z - h, false)) / (2 * h), piece.at(z),
                                1e-5 * std::max(1.0, std::abs(piece.p0) + std::abs(piece.p1)));
                }
                const double e = 1e-9;
                if (piece.z1 < t) {
                    EXPECT_NEAR(d.moment(piece.z1 - e), d.moment(piece.z1 + e), 1e-6 * Largest(moments));
                    const double jump = d.shear(piece.z1, true) - d.shear(piece.z1, false);
                    EXPECT_NEAR(jump, s.anchorForce && piece.z1 == anchorZ ? -*s.anchorForce : 0,
                                1e-9 * Largest(forces));
                }
            }

            // At M_max the shear is zero or jumps through zero.
            const double zMax = a.topLevel - a.result.maxMoment.level;
            const double above = d.shear(zMax, false), below = d.shear(zMax, true);
            EXPECT_TRUE(std::abs(above) <= 1e-9 * Largest(forces) ||
                        std::abs(below) <= 1e-9 * Largest(forces) || (above > 0) != (below > 0))
                << above << " " << below;
            EXPECT_EQ(a.result.maxMoment.value, d.moment(zMax));
            // No reported point and no level of a fine scan exceeds the extremes.
            for (const DiagramPoint& p : a.result.points) {
                EXPECT_LE(std::abs(p.M), std::abs(a.result.maxMoment.value) * (1 + 1e-12));
                EXPECT_LE(std::abs(p.V), std::abs(a.result.maxShear.value) * (1 + 1e-12));
            }
            for (double z = 0; z < t; z += 1e-3) {
                EXPECT_LE(std::abs(d.moment(z)), std::abs(a.result.maxMoment.value) * (1 + 1e-12));
                EXPECT_LE(std::abs(d.shear(z, true)), std::abs(a.result.maxShear.value) * (1 + 1e-12));
            }
            // The largest shear is the diagram's own at its level, from above or from below.
            const double zShear = a.topLevel - a.result.maxShear.level, v = a.result.maxShear.value;
            EXPECT_TRUE(std::abs(d.shear(zShear, false) - v) <= 1e-9 * std::abs(v) ||
                        std::abs(d.shear(zShear, true) - v) <= 1e-9 * std::abs(v));
        }
    }
}

TEST(WallAnalysis, PointsDescendWithTheirMarksAndJumps) {
    const WallAnalysisInput input = ParseAnalysisFile(kProfiles[3].json);
    for (const StageAnalysis& a : AnalyseAll(input)) {
        SCOPED_TRACE(a.result.label());
        const auto& points = a.result.points;
        // Descending, never more than a step apart.
        for (std::size_t i = 1; i < points.size(); ++i) {
            EXPECT_LE(points[i].level, points[i - 1].level);
            EXPECT_LE(points[i - 1].level - points[i].level, input.step + 1e-9);
        }
        auto rows = [&](double level) {
            std::vector<const DiagramPoint*> found;
            for (const DiagramPoint& p : points)
                if (std::abs(p.level - level) <= 1e-9) found.push_back(&p);
            return found;
        };
        EXPECT_EQ(points.front().level, input.wall.top);
        EXPECT_NEAR(points.back().level, a.result.toeLevelDesign, 1e-12);
        EXPECT_EQ(rows(a.result.analysedExcavationLevel).size(), 1u);
        EXPECT_EQ(rows(a.result.maxMoment.level).size(), 1u);
        EXPECT_EQ(points.front().stage, a.result.label()); // ec7-da1: "stage/C1"
        if (a.result.anchorForce) {
            const auto anchorRows = rows(input.wall.anchor->level);
            ASSERT_EQ(anchorRows.size(), 2u);
            EXPECT_NEAR(anchorRows[1]->V - anchorRows[0]->V, -*a.result.anchorForce, 1e-9);
            const double alpha = input.wall.anchor->inclinationDeg * M_PI / 180;
            EXPECT_NEAR(anchorRows[1]->N - anchorRows[0]->N, *a.result.anchorForce * std::tan(alpha), 1e-9);
        }
        for (const DiagramPoint& p : points) {
            EXPECT_EQ(p.MEd, a.result.effectsFactor * p.M);
            EXPECT_EQ(p.VEd, a.result.effectsFactor * p.V);
        }
    }
    // The simplified cantilever reports z_0 twice: the toe force's jump, then zero.
    const WallAnalysisInput simplified = ParseAnalysisFile(kProfiles[1].json);
    const StageAnalysis a = AnalyseAll(simplified).front();
    std::vector<DiagramPoint> atToe;
    for (const DiagramPoint& p : a.result.points)
        if (p.level == a.result.toeLevel) atToe.push_back(p);
    ASSERT_EQ(atToe.size(), 2u);
    EXPECT_EQ(atToe[0].V, -*a.result.toeForce);
    EXPECT_EQ(atToe[1].V, 0);
    // f_d = 1.2 of the simplified method, from the excavation.
    EXPECT_NEAR(a.result.embedmentDesign, 1.2 * a.result.embedment, 1e-12);
}

// Every compared quantity of two analyses, relative to its size.
void ExpectSameResults(const WallAnalysisResult& a, const WallAnalysisResult& b, double forceScale,
                       double tolerance) {
    ASSERT_EQ(a.stages.size(), b.stages.size());
    for (std::size_t i = 0; i < a.stages.size(); ++i) {
        const CombinationResult &x = a.stages[i], &y = b.stages[i];
        SCOPED_TRACE(x.label());
        EXPECT_NEAR(x.toeLevel, y.toeLevel, tolerance);
        EXPECT_NEAR(x.toeLevelDesign, y.toeLevelDesign, tolerance);
        EXPECT_EQ(x.anchorForce.has_value(), y.anchorForce.has_value());
        if (x.anchorForce) {
            EXPECT_NEAR(*x.anchorForce * forceScale, *y.anchorForce, tolerance * std::abs(*y.anchorForce));
        }
        EXPECT_NEAR(x.maxMoment.value * forceScale, y.maxMoment.value,
                    tolerance * std::abs(y.maxMoment.value));
        EXPECT_NEAR(x.maxMoment.level, y.maxMoment.level, 1e-6);
        EXPECT_NEAR(x.maxShear.value * forceScale, y.maxShear.value, tolerance * std::abs(y.maxShear.value));
    }
}

TEST(WallAnalysis, CoulombWithoutWallFrictionIsRankine) {
    for (double phi : {0.0, 15.0, 30.0, 45.0, 59.0}) {
        const double r = phi * M_PI / 180;
        EXPECT_NEAR(ActiveCoefficient(r, 1e-300), ActiveCoefficient(r, 0), 1e-14);
        EXPECT_NEAR(PassiveCoefficient(r, 1e-300) / PassiveCoefficient(r, 0), 1, 1e-14);
    }
    // Whole analyses: the profiles without wall friction give the same results under both theories (a wall
    // friction ratio of 1e-300 takes Coulomb's formula).
    for (int i : {0, 2, 5}) {
        WallAnalysisInput rankine = ParseAnalysisFile(kProfiles[i].json);
        WallAnalysisInput coulomb = rankine;
        coulomb.earthPressure = EarthPressureTheory::Coulomb;
        for (SoilLayer& l : coulomb.layers)
            l.deltaActive = l.deltaPassive = 1e-300;
        ExpectSameResults(AnalyseWall(rankine), AnalyseWall(coulomb), 1, 1e-9);
    }
}

TEST(WallAnalysis, SplittingALayerChangesNothing) {
    for (const Profile& profile : kProfiles) {
        SCOPED_TRACE(profile.name);
        const WallAnalysisInput input = ParseAnalysisFile(profile.json);
        WallAnalysisInput split = input;
        // Each layer cut in two a metre below its top (the last one 3 m below).
        split.layers.clear();
        for (std::size_t i = 0; i < input.layers.size(); ++i) {
            split.layers.push_back(input.layers[i]);
            SoilLayer lower = input.layers[i];
            lower.top -=
                i + 1 < input.layers.size() ? (input.layers[i].top - input.layers[i + 1].top) / 2 : 3;
            split.layers.push_back(lower);
        }
        ExpectSameResults(AnalyseWall(input), AnalyseWall(split), 1, 1e-9);
    }
}

TEST(WallAnalysis, ScalingTheWeightsCohesionAndSurchargeScalesTheForcesAndKeepsTheLevels) {
    for (const Profile& profile : kProfiles) {
        SCOPED_TRACE(profile.name);
        const WallAnalysisInput input = ParseAnalysisFile(profile.json);
        for (double k : {0.5, 3.0}) {
            WallAnalysisInput scaled = input;
            scaled.gammaW *= k;
            scaled.wall.headLoad *= k;
            for (SoilLayer& l : scaled.layers) {
                l.gamma *= k;
                if (l.gammaSat) *l.gammaSat *= k;
                l.c *= k;
            }
            for (Stage& s : scaled.stages)
                s.surcharge *= k;
            ExpectSameResults(AnalyseWall(input), AnalyseWall(scaled), k, 1e-9);
        }
    }
}

TEST(WallAnalysis, LargerFactorsNeverGiveAShallowerToe) {
    struct Case {
        int profile;
        SafetyFormat format;
        double SafetyInputs::*factor;
    };
    const Case cases[] = {{0, SafetyFormat::Passive, &SafetyInputs::passiveFactor},
                          {3, SafetyFormat::Passive, &SafetyInputs::passiveFactor},
                          {2, SafetyFormat::Ec7Da3, &SafetyInputs::gammaPhi},
                          {3, SafetyFormat::Ec7Da1, &SafetyInputs::gammaPhi}};
    for (const Case& c : cases) {
        WallAnalysisInput input = ParseAnalysisFile(kProfiles[c.profile].json);
        input.safety = SafetyInputs{};
        input.safety.format = c.format;
        double previous = input.wall.top;
        for (double f = 1.0; f <= 2.0; f += 0.1) {
            input.safety.*c.factor = f;
            const double toe = AnalyseWall(input).toeLevelRequired;
            EXPECT_LE(toe, previous) << kProfiles[c.profile].name << " factor " << f;
            previous = toe;
        }
    }
}

TEST(WallAnalysis, HandValues) {
    // Dry sand, phi' = 30 (K_a = 1/3, K_p = 3), F_p = 1.5, 4 m retained:
    //   mode A p = 6 z above the excavation, 144 - 30 z below; mode B at the toe 30 t + 24.
    // Both equilibrium equations solved by Newton's method on a fine quadrature: pivot 8.187276,
    // toe 9.320930.
    const WallAnalysisResult r = AnalyseWall(ParseAnalysisFile(kProfiles[0].json));
    const CombinationResult& c = r.stages.front();
    EXPECT_NEAR(c.toeLevel, -9.320930, 2e-6);
    EXPECT_NEAR(*c.pivotLevel, -8.187276, 2e-6);
    EXPECT_NEAR(*c.zeroNetPressureLevel, -4.8, 1e-12);
    EXPECT_EQ(c.method, Method::Full);
    // The jumps: the pivot and the toe stay on the layer top, with the value within the jump that closes the
    // forces (pivot) or the moments (toe); the equilibrium test covers the closing.
    EXPECT_EQ(*AnalyseWall(ParseAnalysisFile(kProfiles[6].json)).stages[0].pivotLevel, -8.4);
    EXPECT_EQ(AnalyseWall(ParseAnalysisFile(kProfiles[7].json)).stages[0].toeLevel, -9.3);
    // M_max where V = 3 z^2 - 18 (z - 4)^2 = 0 below the excavation: z = 4 sqrt 6 / (sqrt 6 - 1), and there
    // M = z^3 - 6 (z - 4)^3.
    const double z = 4 * std::sqrt(6.0) / (std::sqrt(6.0) - 1);
    EXPECT_NEAR(c.maxMoment.level, -z, 1e-9);
    EXPECT_NEAR(c.maxMoment.value, z * z * z - 6 * (z - 4) * (z - 4) * (z - 4), 1e-9);

    // Clay with c' = 10, phi' = 20, gamma = 18 (20 below the water): the crack reaches 2 c' / (gamma sqrt
    // K_a); below the excavation at 3 m the passive c' term 2 c' sqrt(K_p) / F_p acts at once.
    const WallAnalysisInput clay = ParseAnalysisFile(R"({"wall": {"top": 0},
        "layers": [{"top": 0, "gamma": 18, "gamma_sat": 20, "phi": 20, "c": 10}],
        "safety": {"format": "passive", "passive_factor": 2},
        "stages": [{"name": "dig", "excavation": -3, "water_retained": -2, "water_excavated": -3.5}]})");
    const double ka = std::pow(std::tan(M_PI / 4 - 10 * M_PI / 180), 2), kp = 1 / ka, gw = 9.81,
                 buoyant = 20 - gw;
    const double crack = 2 * 10 / (18 * std::sqrt(ka));
    ASSERT_LT(crack + 0.1, 2.0); // above the water
    const PiecewiseLinear& p = AnalyseStage(clay, 0, 0).pressures.modeA;
    EXPECT_EQ(p.valueAbove(crack * 0.5), 0);
    EXPECT_NEAR(p.valueAbove(crack), 0, 1e-12);
    EXPECT_NEAR(p.valueBelow(crack + 0.1), ka * 18 * (crack + 0.1) - 20 * std::sqrt(ka), 1e-9);
    // At the excavation: behind sigma'_v = 18 * 2 + buoyant * 1 and 1 m of water; in front nothing yet.
    const double activeAt3 = ka * (36 + buoyant) - 20 * std::sqrt(ka);
    EXPECT_NEAR(p.valueAbove(3), activeAt3 + gw, 1e-9);
    EXPECT_NEAR(p.valueBelow(3), activeAt3 + gw - 2 * 10 * std::sqrt(kp) / 2, 1e-9);
    // Below both water levels the net water pressure stays gamma_w times the difference of the levels.
    const double behind5 = 36 + buoyant * 3, front5 = 18 * 0.5 + buoyant * 1.5;
    EXPECT_NEAR(p.valueAbove(5),
                ka * behind5 - 20 * std::sqrt(ka) + 1.5 * gw - (kp * front5 + 20 * std::sqrt(kp)) / 2, 1e-9);
}

TEST(WallAnalysis, AnchoredWallAgainstAnIndependentIntegration) {
    // Three layers (one with c'), water behind and in front, a surcharge, ec7-da1 C2 (tan phi' and c' / 1.25,
    // surcharge x 1.3, 0.5 m unplanned excavation). Reference: the net pressure evaluated point by point and
    // integrated numerically on a 0.8 mm grid, the toe where the moment about the anchor changes sign.
    const WallAnalysisResult r =
        AnalyseWall(ParseAnalysisFile(R"({"wall": {"top": 1.0, "anchor": {"level": -0.5}},
        "layers": [{"top": 0.5, "gamma": 18, "gamma_sat": 20, "phi": 30},
                   {"top": -3.0, "gamma": 19, "gamma_sat": 20, "phi": 25, "c": 10},
                   {"top": -8.0, "gamma": 19, "gamma_sat": 21, "phi": 35}],
        "safety": {"format": "ec7-da1"},
        "stages": [{"name": "final", "excavation": -6.0, "water_retained": -1.0, "water_excavated": -6.5, "surcharge": 10}]})"));
    const CombinationResult& c2 = r.stages[1];
    EXPECT_EQ(c2.combination, "C2");
    EXPECT_NEAR(c2.toeLevel, -13.10430, 1e-5);
    EXPECT_NEAR(*c2.anchorForce, 248.6815, 2e-4);
}

TEST(WallAnalysis, CoulombCoefficientsOfTheTables) {
    // Vertical wall, level ground, phi' = 30: K_a = 0.2973 with delta = 20, K_p = 4.14 with delta = 10 (the
    // published tables of Coulomb's coefficients); the analysis takes their horizontal components.
    const double deg = M_PI / 180;
    EXPECT_NEAR(ActiveCoefficient(30 * deg, 20 * deg) / std::cos(20 * deg), 0.2973, 5e-5);
    EXPECT_NEAR(PassiveCoefficient(30 * deg, 10 * deg) / std::cos(10 * deg), 4.14, 5e-3);
}

TEST(WallAnalysis, UnplannedExcavation) {
    WallAnalysisInput input = ParseAnalysisFile(R"({"wall": {"top": 1, "anchor": {"level": -1}},
        "layers": [{"top": 0, "gamma": 18, "phi": 30}], "safety": {"format": "ec7-da3"},
        "stages": [{"name": "a", "excavation": -2, "anchored": false}, {"name": "b", "excavation": -9}]})");
    struct Case {
        std::size_t stage;
        bool anchored;
        double expected;
    };
    // 10 % of the height above the excavation (from the top: 3 m), of the anchor-to-excavation distance
    // (8 m, capped at 0.5 m).
    for (const Case& c : {Case{0, false, 0.3}, Case{1, true, 0.5}})
        EXPECT_NEAR(UnplannedExcavation(input, input.stages[c.stage], c.anchored), c.expected, 1e-15);
    input.stages[1].excavation = -3;
    EXPECT_NEAR(UnplannedExcavation(input, input.stages[1], true), 0.2, 1e-15);
    const WallAnalysisResult r = AnalyseWall(input);
    EXPECT_NEAR(r.stages[0].analysedExcavationLevel, -2.3, 1e-15);
    EXPECT_NEAR(r.stages[1].analysedExcavationLevel, -3.2, 1e-15);
    input.safety.overdig = 0.25;
    EXPECT_EQ(UnplannedExcavation(input, input.stages[1], true), 0.25);
    // The classical formats analyse the excavation as it is.
    input.safety = SafetyInputs{};
    EXPECT_EQ(AnalyseWall(input).stages[1].analysedExcavationLevel, -3);
}

} // namespace
} // namespace tarnello::analysis

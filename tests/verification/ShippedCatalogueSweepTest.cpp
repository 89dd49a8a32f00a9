// Every section of the shipped catalogue in every grade, at several losses, through both methods: the
// verification gives finite numbers and consistent flags everywhere, whatever class the section falls in.

#include "sections/SectionDatabaseReader.h"
#include "verification/SilentVerification.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace tarnello {
namespace {

bool AllFinite(const Ec3Results& r) {
    // The utilisation ratios are checked apart: a check failed without resistance makes them infinite.
    const double values[] = {r.McRd,      r.McRdWater,  r.FyWater,  r.RhoP,          r.LambdaW, r.Fbv,
                             r.VbRd,      r.VplRd,      r.RhoShear, r.MVRd,          r.NplRd,   r.Ncr,
                             r.LambdaBar, r.Phi,        r.Chi,      r.BucklingRatio, r.MNRd,    r.FyShear,
                             r.McRdShear, r.NplRdShear, r.MNVRd};
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

TEST(ShippedCatalogueSweep, FiniteResultsAndConsistentFlags) {
    const std::filesystem::path file = std::filesystem::path(TARNELLO_PROGRAM_DIR) / kSectionDatabaseFileName;
    if (!std::filesystem::exists(file)) GTEST_SKIP() << "the shipped database is built with the program";
    const LanguageTexts texts(std::vector<std::string>(340, "t"));
    auto loaded = LoadSectionDatabase(file, texts);
    ASSERT_TRUE(loaded.ok()) << loaded.detail;
    const SectionDatabase& db = loaded.database;

    Ec3Parameters parameters;
    parameters.GammaM1Used = 1.1;
    parameters.WaterPressure = 12;
    parameters.BucklingLength = 9;
    const Ec3Actions actions{400, 300, 500};
    const AsdActions asdActions{300, 400, 80};
    const AsdOptions asdOptions{true, 1.2};
    VerificationState state;
    int passes = 0;
    int failures = 0;
    for (int s = 0; s < db.SectionCount; ++s)
        for (int g = 0; g < db.GradeCount; ++g)
            for (double loss : {0.0, 0.37, 1.5, 3.333, 1000.0})
                for (bool reduceClass4 : {true, false}) {
                    parameters.ReduceClass4Fy = reduceClass4;
                    const double fy = db.GradeFyMPa[static_cast<std::size_t>(g)];
                    CandidateInputs in{true,        loss,     fy,          std::sqrt(235 / fy),
                                       &parameters, &actions, &asdActions, &asdOptions};
                    const std::string where = db.SectionNames[static_cast<std::size_t>(s)] + " in " +
                                              db.GradeNames[static_cast<std::size_t>(g)] + " at " +
                                              std::to_string(loss) + " mm";
                    const bool passed = VerifyCandidateSilently(db, s, in, state);
                    ++(passed ? passes : failures);
                    ASSERT_TRUE(AllFinite(state.Ec3)) << where;
                    for (const double ratio : {state.Ec3.UtilisationRatio, state.Ec3.UtilisationUnreduced}) {
                        EXPECT_FALSE(std::isnan(ratio)) << where;
                        // Infinite only for a failed check that had no resistance left: never a pass.
                        if (std::isinf(ratio)) EXPECT_TRUE(ratio > 0 && !passed) << where;
                    }
                    if (state.Section.WelRed > 0) {
                        EXPECT_LE(state.Section.WelRed, state.Section.WelIni) << where;
                    }
                    if (passed) {
                        for (CheckOutcome o : state.Ec3.Outcome)
                            EXPECT_TRUE(o != CheckOutcome::Failed && o != CheckOutcome::MissingInput)
                                << where;
                        // Checks compare rounded values, so a pass may exceed 1 by the rounding of actions
                        // of several hundred: 400 / 399.5.
                        EXPECT_LE(state.Ec3.UtilisationRatio, 1.002) << where;
                    }

                    in.DesignMethodEC3 = false;
                    VerifyCandidateSilently(db, s, in, state);
                    EXPECT_TRUE(std::isfinite(state.Asd.SfIni) && std::isfinite(state.Asd.SfRed)) << where;
                    EXPECT_GE(state.Asd.SfIni, 0) << where;
                }
    // Both outcomes occur, so that the checks above are not vacuous.
    EXPECT_GT(passes, 0);
    EXPECT_GT(failures, 0);
}

} // namespace
} // namespace tarnello

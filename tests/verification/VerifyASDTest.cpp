// ASD safety factors: the extreme fibre stress, the rounding to two decimals, the pass rule and the
// exclusion of class 4 sections.

#include "verification/asd/VerifyASD.h"
#include "base/LanguageTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarnello {
namespace {

struct AsdCase {
    CurrentSectionRecord section;
    ClassificationState classes;
    double gradeFy = 355;
    double loss = 0;
    AsdActions actions;
    AsdOptions options;
    AsdResults results;

    AsdCase() {
        section.WelIni = 1000;
        section.AIni = 100;
        section.WelRed = 900;
        section.ARed = 90;
    }
    AsdRunInputs Inputs() const { return {section, classes, gradeFy, loss, actions, options}; }
};

TEST(VerifyASD, SafetyFactors) {
    struct Case {
        double m, n, e, loss;
        double sfIni, sfRed;
    } cases[] = {
        {100, 0, 0, 0, 3.55, 0},    // 355 / (100 / 1000 * 1000) = 3.55; no loss: no reduced factor
        {200, 0, 0, 0, 1.77, 0},    // 355 / 200 = 1.775, held as 1.77499999999999991: 1.77
        {0, 100, 0, 0, 35.5, 0},    // N alone: 100 / 100 * 10 = 10 MPa
        {0, 100, 100, 0, 17.75, 0}, // e = 100 mm adds 100 * 0.1 = 10 kNm/m: 10 + 10 MPa -> 17.75
        // Reduced: 100 / 900 * 1000 = 111.1111111111111 in double, 355 / that = 3.1950000000000002: 3.20.
        {100, 0, 0, 1.0, 3.55, 3.20},
        {0, 0, 50, 0, 0, 0}, // no action
    };
    for (const Case& c : cases) {
        AsdCase run;
        run.actions = {c.m, c.n, c.e};
        run.loss = c.loss;
        VerifyASD(run.Inputs(), run.results);
        EXPECT_DOUBLE_EQ(run.results.SfIni, c.sfIni) << c.m << " " << c.n << " " << c.e;
        EXPECT_DOUBLE_EQ(run.results.SfRed, c.sfRed) << c.m << " " << c.n << " " << c.e;
        EXPECT_EQ(run.results.ResultsAvailable, c.sfIni > 0);
    }
}

TEST(VerifyASD, PassRuleAndTexts) {
    std::vector<std::string> lines(18, "t");
    lines[17] = "Class 4";
    const LanguageTexts texts(lines);
    const DisplayFormat comma{",", "."};

    AsdCase exact; // 355 / 355 = 1.00 against SfMin 1.00
    exact.actions.MAsd = 355;
    VerifyASD(exact.Inputs(), exact.results, texts, comma);
    EXPECT_TRUE(exact.results.VerificationPassed);
    EXPECT_EQ(exact.results.SfIniText, "= 1,00 \u2265 1,00");
    EXPECT_EQ(exact.results.SfRedText, ": N/A");

    AsdCase high; // 355 / 14.2 = 25: "> 20", and it passes
    high.actions.MAsd = 14.2;
    high.options.SfMin = 1.5;
    VerifyASD(high.Inputs(), high.results, texts, comma);
    EXPECT_DOUBLE_EQ(high.results.SfIni, 25);
    EXPECT_EQ(high.results.SfIniText, "> 20");
    EXPECT_TRUE(high.results.VerificationPassed);

    AsdCase reduced; // with a loss the reduced factor decides: 3.55 would pass, 3.20 fails against 3.3
    reduced.actions.MAsd = 100;
    reduced.loss = 1.0;
    reduced.options.SfMin = 3.3;
    VerifyASD(reduced.Inputs(), reduced.results, texts, comma);
    EXPECT_FALSE(reduced.results.VerificationPassed);
    EXPECT_EQ(reduced.results.SfIniText, "= 3,55 \u2265 3,30");
    EXPECT_EQ(reduced.results.SfRedText, "= 3,20 < 3,30");

    AsdCase negative = reduced; // a negative loss never passes
    negative.loss = -0.5;
    negative.options.SfMin = 1.0;
    VerifyASD(negative.Inputs(), negative.results);
    EXPECT_FALSE(negative.results.VerificationPassed);

    AsdCase excluded; // class 4 by the information class: no factor, fails with no loss
    excluded.actions.MAsd = 100;
    excluded.options.ExcludeClass4 = true;
    excluded.classes.ClassInfoIni = 4;
    VerifyASD(excluded.Inputs(), excluded.results, texts, comma);
    EXPECT_EQ(excluded.results.SfIni, 0);
    EXPECT_EQ(excluded.results.SfIniText, ": Class 4");
    EXPECT_FALSE(excluded.results.VerificationPassed);
    // The results count as available: the factor existed before the exclusion.
    EXPECT_TRUE(excluded.results.ResultsAvailable);
}

} // namespace
} // namespace tarnello

/*
 * Tests the handlers of the two safety-factor limit fields. ChangeSfMin and ChangeSfMax parse the
 * typed text with the given decimal sign, refuse values outside their range with a status text
 * naming both bounds, and fall back to a default. A new SfMin also sets the least SfMax to 1.1
 * times it, so 1.5 gives 1.65, and resets SfMax to 10 when the old one lies below that bound.
 */
#include "design/SummaryTableLimits.h"

#include "support/LanguageTextsFixture.h"
#include "support/Numbers.h"

#include <gtest/gtest.h>

namespace tarnello {
namespace {

// The expected status and label texts put this sign between a bound and the field name.
const std::string kLe = "\xE2\x89\xA4";

TEST(SummaryTableLimits, LowerLimitField) {
    const auto texts = test::NumberedTexts();
    struct Case {
        const char* typed;
        double sfMax;
        double sfMin, sfMaxAfter;
        bool refused, reset;
    };
    for (const Case& c : {Case{"", 3.0, 1.0, 3.0, false, false}, Case{"1.5", 3.0, 1.5, 3.0, false, false},
                          Case{"0.5", 3.0, 1.0, 3.0, true, false}, Case{"2.5", 3.0, 1.0, 3.0, true, false},
                          Case{"x", 3.0, 1.0, 3.0, true, false},
                          Case{"1.5", 1.6, 1.5, 10.0, false, true}}) { // 1.65 >= 1.6: SfMax to 10
        // An empty, refused or unreadable entry leaves SfMin at 1.0. "2.5" is refused although
        // SfMax is 3.0, because the status below gives 2.00 as the upper end.
        const auto out = ChangeSfMin(c.typed, c.sfMax, texts, test::kDot);
        EXPECT_DOUBLE_EQ(out.SfMin, c.sfMin) << c.typed;
        EXPECT_DOUBLE_EQ(out.SfMax, c.sfMaxAfter) << c.typed;
        EXPECT_EQ(out.Refused, c.refused) << c.typed;
        EXPECT_EQ(out.SfMaxReset, c.reset) << c.typed;
    }
    const auto refused = ChangeSfMin("0.5", 3.0, texts, test::kDot);
    EXPECT_EQ(refused.FieldText, "1");
    EXPECT_EQ(refused.StatusText, " T169: 1.00 " + kLe + " SfMin " + kLe + " 2.00. T174");
    const auto ok = ChangeSfMin("1,5", 3.0, texts, test::kComma);
    EXPECT_DOUBLE_EQ(ok.SfMin, 1.5);
    EXPECT_EQ(ok.ExpanderCaption, "T333: 1,50");
    EXPECT_DOUBLE_EQ(ok.SfMaxLowerBound, 1.65);
    EXPECT_EQ(ok.SfMaxLowerBoundLabel, " 1,65 " + kLe + " ");
}

TEST(SummaryTableLimits, UpperLimitFieldAcceptsAValueOnItsWay) {
    const auto texts = test::NumberedTexts();
    struct Case {
        const char* typed;
        double sfMax;
        bool refused;
    };
    // Lower bound 1.1 with SfMin 1.0.
    for (const Case& c :
         {Case{"1", 1.0, false}, Case{"1.15", 1.15, false}, Case{"1.0", 10.0, true}, Case{"0", 10.0, true},
          Case{"11", 10.0, true}, Case{"", 10.0, false}, Case{"3", 3.0, false}}) {
        // With SfMin 1.0 the least SfMax is 1.1, yet "1" is kept as typed. "1.0", "0" and "11" are
        // refused and leave 10.
        const auto out = ChangeSfMax(c.typed, 1.0, texts, test::kDot);
        EXPECT_DOUBLE_EQ(out.SfMax, c.sfMax) << c.typed;
        EXPECT_EQ(out.Refused, c.refused) << c.typed;
    }
    EXPECT_EQ(ChangeSfMax("0", 1.0, texts, test::kDot).StatusText,
              " T169: 1.10 " + kLe + " SfMax " + kLe + " 10.00. T174");
    EXPECT_EQ(ChangeSfMax("0", 1.0, texts, test::kDot).FieldText, "10");
    EXPECT_EQ(SfMaxEnterText(1.5, texts, test::kDot), " 1.65 " + kLe + " SfMax " + kLe + " 10.00. T175 ");
    // An empty SfMax field resets it to 10, and a left SfMin field is rewritten with two decimals.
    EXPECT_EQ(LeaveSfMax("", test::kDot).StatusText, " SfMax reset to 10.00");
    EXPECT_EQ(LeaveSfMin("1.5", test::kDot).FieldText, "1.50");
}

} // namespace
} // namespace tarnello

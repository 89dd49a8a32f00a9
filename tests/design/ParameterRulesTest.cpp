// The parameter fields: values in force after an entry, the fallbacks and the refusals with their messages.

#include "design/ParameterRules.h"

#include "support/LanguageTextsFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarnello {
namespace {

// Each case gives a field, the typed text and the unit system. It then gives the value in force
// afterwards, whether the entry is refused, and the expected message. An empty or partial text
// falls back without refusal: 2.0 for gamma, 0.01 for beta and 0 for the buckling length.
TEST(ParameterRules, Entries) {
    const LanguageTexts texts = test::NumberedTexts();
    // The first member is the decimal separator, so "1,15" reads as 1.15.
    const DisplayFormat comma{",", "."};
    struct Case {
        const char* field;
        const char* text;
        bool metric;
        double value;
        bool refused;
        const char* message;
    } cases[] = {
        {"gM0", "1,15", true, 1.15, false, ""},
        {"gM0", "", true, 2.0, false, ""},
        {"gM0", ",", true, 2.0, false, ""},
        {"gM0", "0", true, 2.0, true, " T169: 1.0 \u2264 gamma_M0 \u2264 2,0."}, // a first keystroke "0"
        {"gM1", "2,5", true, 2.0, true, " T169: 1.0 \u2264 gamma_M1 \u2264 2,0."},
        {"bB", "0,7", true, 0.7, false, ""},
        {"bB", "", true, 0.01, false, ""},
        {"bB", "0", true, 0.01, false, ""},
        {"bB", "0,", true, 0.01, false, ""},
        {"bB", "0,05", true, 0.01, true, " T169: 0.1 \u2264 beta_B \u2264 1.0 ."},
        {"bD", "1,2", true, 0.01, true, " T169: 0.1 \u2264 beta_D \u2264 1.0 ."},
        {"w", "5", true, 5, false, ""},
        {"w", "20", true, 20, false, ""},
        {"w", "20,5", true, 0, true, "T129"},
        {"w", "10", false, 3.04799, false, ""},
        {"l", "", true, 0, false, ""},
        {"l", "50", true, 50, false, ""},
        {"l", "60", true, 0, true, " T172"},
        {"l", "164,1", false, 0, true, " T172"},
    };
    // The field name picks the entry function. The boolean selects gamma_M1 or beta_D, or the
    // metric units for the water pressure and buckling length.
    for (const Case& c : cases) {
        const std::string field = c.field;
        ParameterEntry e;
        if (field == "gM0" || field == "gM1")
            e = GammaEntry(c.text, field == "gM1", comma, texts);
        else if (field == "bB" || field == "bD")
            e = BetaEntry(c.text, field == "bD", comma, texts);
        else if (field == "w")
            e = WaterPressureEntry(c.text, c.metric, comma, texts);
        else
            e = BucklingLengthEntry(c.text, c.metric, comma, texts);
        // The field and the typed text are streamed so that a failure names its case.
        EXPECT_DOUBLE_EQ(e.Value, c.value) << field << " '" << c.text << "'";
        EXPECT_EQ(e.Refused, c.refused) << field << " '" << c.text << "'";
        EXPECT_EQ(e.Message, c.message) << field << " '" << c.text << "'";
    }
    // Values of 21 m and 70 ft each carry the expected note.
    EXPECT_EQ(WaterPressureEntry("21", true, comma, texts).Note, "T130> 20 m.");
    EXPECT_EQ(WaterPressureEntry("70", false, comma, texts).Note, "T130> 65.6 ft.");
}

// Of the two values checked, the option is enabled only at 5.01 and not at 5.0.
TEST(ParameterRules, InterlockOptionAndCaptions) {
    EXPECT_FALSE(ZInterlocksOptionEnabled(5.0));
    EXPECT_TRUE(ZInterlocksOptionEnabled(5.01));
    const LanguageTexts texts = test::NumberedTexts();
    // Both captions use two decimals in the separator of the format passed in.
    EXPECT_EQ(PartialFactorsCaption(1.0, 1.1, DisplayFormat{}, texts), "T173: 1.00 | 1.10");
    EXPECT_EQ(ReductionFactorsCaption(0.01, 1.0, DisplayFormat{",", "."}, texts), "T171: 0,01 | 1,00");
}

} // namespace
} // namespace tarnello

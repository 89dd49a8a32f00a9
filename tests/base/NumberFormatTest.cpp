/*
 * Covers formatting of printf-style patterns with the dot or comma decimal separator of a
 * DisplayFormat, and the reading back of numbers. Format fills a pattern from a list of FormatArg
 * and throws std::invalid_argument on misuse; FormatShortest and FormatFixed write one number;
 * ParseDecimal accepts only the separator of the given format, ParseInteger takes at most one
 * sign. Rounding of exact ties goes to the even digit, and infinity prints as the infinity sign.
 */
#include "base/NumberFormat.h"

#include "support/Numbers.h"

#include <gtest/gtest.h>

#include <limits>

using namespace tarnello;

using test::kComma;
using test::kDot;

TEST(NumberFormat, FormatsOfTheProgramWithBothSeparators) {
    struct Case {
        const char* pattern;
        std::vector<FormatArg> args;
        const char* dot;
        const char* comma;
    };
    // Each pattern runs with both separators; only %f output changes, so %d and %s cases expect
    // the same text twice.
    const std::vector<Case> cases = {
        {"%1.2f", {355.0 / 200.0}, "1.77", "1,77"}, // 1.775 is stored below the tie
        {"%1.2f", {0.125}, "0.12", "0,12"},         // exact tie: even
        {"%1.0f", {2.5}, "2", "2"},
        {"%1.0f", {3.5}, "4", "4"},
        {"%1.2f", {-0.001}, "0.00", "0,00"}, // no "-0.00"
        {"%1.3f",
         {std::numeric_limits<double>::infinity()},
         "\u221e",
         "\u221e"}, // a check without resistance
        {"%1.1f", {-2.25}, "-2.2", "-2,2"},
        {"%6.2f", {-3.14159}, " -3.14", " -3,14"},
        {"%2.2f", {1.1}, "1.10", "1,10"},
        {" %2.2f ≤ ", {10.0}, " 10.00 ≤ ", " 10,00 ≤ "},
        {"%1.3f", {7}, "7.000", "7,000"}, // an integer argument to %f
        {"%-11.1f|", {2.0}, "2.0        |", "2,0        |"},
        {"%08.2f", {-1.5}, "-0001.50", "-0001,50"},
        {"%5.0d", {42}, "   42", "   42"},
        {"%5.0d", {0}, "    0", "    0"},
        {"%1.0d", {-7}, "-7", "-7"},
        {"%2d", {5}, " 5", " 5"},
        {"%3.3d", {5}, "005", "005"},
        {"%-25s|", {"Größe"}, "Größe                    |", "Größe                    |"},
        {" %s ", {"x"}, " x ", " x "},
        {"%50.s",
         {"ABC"},
         "                                               ABC",
         "                                               ABC"},
        {"%.2s", {"ÄÖÜ"}, "ÄÖ", "ÄÖ"},
        {"%0s", {"ok"}, "ok", "ok"},
        {"  SSP: %5.0d        Wel,ini (%s)",
         {12, "cm³/m"},
         "  SSP:    12        Wel,ini (cm³/m)",
         "  SSP:    12        Wel,ini (cm³/m)"},
        {"100%% %s", {"done"}, "100% done", "100% done"},
    };
    for (const auto& c : cases) {
        // Format takes a braced list, so the case's arguments are spread into one of the right
        // length; cases with more than two arguments would get an empty list.
        const auto run = [&](const DisplayFormat& f) {
            switch (c.args.size()) {
            case 1:
                return Format(f, c.pattern, {c.args[0]});
            case 2:
                return Format(f, c.pattern, {c.args[0], c.args[1]});
            default:
                return Format(f, c.pattern, {});
            }
        };
        EXPECT_EQ(run(kDot), c.dot) << c.pattern;
        EXPECT_EQ(run(kComma), c.comma) << c.pattern;
    }
}

TEST(NumberFormat, MisusedFormatsAreErrors) {
    // Too few arguments, a double for %d, a string for %f, an unknown conversion and a trailing
    // lone percent sign all throw.
    EXPECT_THROW(Format(kDot, "%s %s", {"one"}), std::invalid_argument);
    EXPECT_THROW(Format(kDot, "%d", {1.5}), std::invalid_argument);
    EXPECT_THROW(Format(kDot, "%f", {"x"}), std::invalid_argument);
    EXPECT_THROW(Format(kDot, "%q", {1}), std::invalid_argument);
    EXPECT_THROW(Format(kDot, "50%", {1}), std::invalid_argument);
}

TEST(NumberFormat, ShortestDecimalForm) {
    const std::pair<double, const char*> cases[] = {
        {1.1, "1.1"}, {3, "3"}, {0.1 + 0.2, "0.3"}, {1.755, "1.755"}, {-2.5, "-2.5"}, {0, "0"}, {10, "10"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FormatShortest(value, kDot), text) << value;
    // The comma format changes only the separator, in both the shortest and the fixed form.
    EXPECT_EQ(FormatShortest(1.15, kComma), "1,15");
    EXPECT_EQ(FormatFixed(1.15, 2, kComma), "1,15");
}

TEST(NumberFormat, ParsingAcceptsOnlyTheLocalesSeparator) {
    struct Case {
        const char* text;
        const DisplayFormat* format;
        bool ok;
        double value;
    };
    // Separators other than the format's own, thousands groups, inner blanks, inf, nan and a value
    // too large for a double such as 1e999 fail; a leading sign, surrounding blanks, an exponent
    // and a bare leading or trailing separator are accepted.
    const Case cases[] = {
        {"1,5", &kComma, true, 1.5}, {"1.5", &kComma, false, 0},    {"1.5", &kDot, true, 1.5},
        {"1,5", &kDot, false, 0},    {" 2.25 ", &kDot, true, 2.25}, {"-3", &kDot, true, -3},
        {"+4", &kDot, true, 4},      {"1e3", &kDot, true, 1000},    {",5", &kComma, true, 0.5},
        {"5,", &kComma, true, 5},    {"", &kDot, false, 0},         {" ", &kDot, false, 0},
        {"abc", &kDot, false, 0},    {"inf", &kDot, false, 0},      {"nan", &kDot, false, 0},
        {"1.2.3", &kDot, false, 0},  {"1,000.5", &kDot, false, 0},  {".", &kDot, false, 0},
        {"1e", &kDot, false, 0},     {"1e999", &kDot, false, 0},    {"--1", &kDot, false, 0},
        {"1 000", &kDot, false, 0},
    };
    for (const auto& c : cases) {
        // The value starts at -99 so that a successful parse is seen to have written it.
        double value = -99;
        EXPECT_EQ(ParseDecimal(c.text, *c.format, value), c.ok) << '"' << c.text << '"';
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
    long long n = 0;
    // ParseInteger takes no DisplayFormat; blanks around the digits are allowed but a decimal
    // point is not.
    EXPECT_TRUE(ParseInteger(" -12 ", n));
    EXPECT_EQ(n, -12);
    EXPECT_FALSE(ParseInteger("12.0", n));
    EXPECT_FALSE(ParseInteger("++1", n));
    EXPECT_FALSE(ParseInteger("", n));
    // One sign at most (a check-number line "+-16939" or a settings boolean "+-1" is no number).
    for (const char* twoSigns : {"+-3", "-+3", "--3", "+", "-"})
        EXPECT_FALSE(ParseInteger(twoSigns, n)) << twoSigns;
    EXPECT_TRUE(ParseInteger("+7", n));
    EXPECT_EQ(n, 7);
}

TEST(NumberFormat, WrittenTextReadsBackToTheSameNumber) {
    for (const auto* format : {&kDot, &kComma})
        for (const double value : {0.1, 1.15, 123.456, -7.25, 1e-7, 12345678.9}) {
            double back = 0;
            // Writing with FormatShortest and reading back with the same separator must give the
            // identical double.
            ASSERT_TRUE(ParseDecimal(FormatShortest(value, *format), *format, back)) << value;
            EXPECT_EQ(back, value);
        }
}

namespace tarnello {
namespace {

// Any precision gives the digits of the value and nothing else: no unwritten buffer bytes, however large.
TEST(NumberFormat, LargePrecisionsWriteOnlyDigits) {
    const DisplayFormat dot;
    // 1.5e300 written in full has 301 integer digits starting with 150, followed by up to 5000
    // decimals, all of which must be digits or the point.
    for (const int decimals : {0, 2, 400, 1074, 5000}) {
        const std::string text = FormatFixed(1.5e300, decimals, dot);
        EXPECT_EQ(text.find_first_not_of("0123456789."), std::string::npos) << decimals;
        EXPECT_EQ(text.substr(0, 3), "150") << decimals;
    }
    // -0.125 is an exact tie between -0.12 and -0.13 and goes to the even digit.
    EXPECT_EQ(FormatFixed(-0.125, 2, dot), "-0.12"); // to even, as before
}

} // namespace
} // namespace tarnello

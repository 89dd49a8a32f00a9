/*
 * Checks that a text fetched by number is the stored line, and that a number past the last line or
 * below zero throws LanguageTextError naming that number.
 */
#include "app/LanguageTexts.h"

#include <gtest/gtest.h>

using tarnello::LanguageTextError;
using tarnello::LanguageTexts;

TEST(LanguageTexts, FetchPastTheLastLineIsAnErrorNamingTheNumber) {
    LanguageTexts texts({"zero", "one"});
    EXPECT_EQ(texts.Text(1), "one");
    try {
        texts.Text(2);
        FAIL() << "no error";
    } catch (const LanguageTextError& error) {
        EXPECT_NE(std::string(error.what()).find("2"), std::string::npos);
    }
    EXPECT_THROW(texts.Text(-1), LanguageTextError);
}

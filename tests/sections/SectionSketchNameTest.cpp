#include "sections/SectionSketchName.h"

#include <gtest/gtest.h>

namespace {

struct NameCase {
    const char* name;
    const char* caption;
    const char* baseName;
};

TEST(SectionSketchName, MarksAreSpeltAndCutTo18Characters) {
    const NameCase cases[] = {
        {"AZ 18-700", " AZ 18-700  ", "AZ 18-700"},
        // " - on request" makes 22 characters: cut to 18 before and after the "*" spelling.
        {"AZ 18-700**", " AZ 18-700 - on req  ", "AZ 18-700 - on req"},
        {"PU 12*", " PU 12 - old  ", "PU 12 - old"},
        {"ABCDEFGHIJKLMNOP*", " ABCDEFGHIJKLMNOP -  ", "ABCDEFGHIJKLMNOP -"},
        // "/" is kept in the caption and becomes "-" in the file name; blanks around are trimmed.
        {" Z 20/700 ", " Z 20/700  ", "Z 20-700"},
        {"GU 8/600**", " GU 8/600 - on requ  ", "GU 8-600 - on requ"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tarnello::SectionSketchCaption(c.name), c.caption);
        EXPECT_EQ(tarnello::SectionSketchBaseName(c.name), c.baseName);
    }
}

} // namespace

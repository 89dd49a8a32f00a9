/*
 * Checks how RefreshGradeList and SelectGradeEntry keep a GradeListState in step with the
 * database. They cover which grades are offered for a reference section or for all sections, which
 * entry stays selected when the offer changes, the derived f_y and epsilon, the remark and status
 * texts, and the refill and rebuild flags. Selection and change detection live in the state, so
 * each test passes the same state through successive calls.
 */
#include "sections/SteelGrades.h"

#include "support/FixtureDatabase.h"
#include "support/LanguageTextsFixture.h"

#include <gtest/gtest.h>

namespace tarnello {
namespace {

// Six grades; section 0 is rolled in grades 0, 2 and 5 (grade 5 with remark code 3), section 1 in grade 1
// only (code 2), section 2 in none.
SectionDatabase SixGrades() {
    std::vector<test::CatalogueGrade> grades = {{"S 240 GP", 240, 34.8}, {"S 270 GP", 270, 39.2},
                                                {"S 355 GP", 355, 50},   {"S 390 GP", 390, 56.6},
                                                {"S 430 GP", 430, 62.4}, {"S 460 AP", 460, 66.7}};
    return test::MakeCatalogueDatabase({{.name = "Z1", .codes = {1, 0, 1, 0, 0, 3}},
                                        {.name = "Z2", .codes = {0, 2, 0, 0, 0, 0}},
                                        {.name = "Z3", .codes = {0, 0, 0, 0, 0, 0}}},
                                       grades, {{0, 2}});
}

// The family range 0 to 2 takes in all three sections, so the family statistics see every
// availability row.
GradeListInputs Inputs(bool showAll, int reference) {
    GradeListInputs in;
    in.ShowAll = showAll;
    in.ReferenceSection = reference;
    in.FamilyFirst = 0;
    in.FamilyLast = 2;
    return in;
}

TEST(GradeList, ShowAllOffersEveryGradeInDatabaseOrder) {
    const auto db = SixGrades();
    GradeListState state;
    const auto out = RefreshGradeList(db, test::NumberedTexts(), Inputs(true, 0), state);
    EXPECT_EQ(state.GradeListCount, 6);
    // With ShowAll the map is the identity, and the first entry, grade 0 at 240 MPa, is selected
    // by default.
    EXPECT_EQ(state.GradeListMap, (std::vector<std::int8_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(state.SelectedEntry, 0);
    EXPECT_DOUBLE_EQ(state.GradeFy, 240);
    EXPECT_EQ(out.StatusText, ""); // every grade offered: no note
    EXPECT_EQ(state.Entries[2], " S 355 GP                 \t 355        ");
    EXPECT_EQ(state.SelectedGradeText, " S 240 GP         ");
    EXPECT_EQ(out.GroupCaption, " T11:  6  |      fy (MPa) ");
    EXPECT_EQ(out.ExpanderCaption, "T12: S 240 GP | fy = 240 MPa");
}

TEST(GradeList, KeepsTheSelectedGradeWhenTheOfferedSetShrinks) {
    const auto db = SixGrades();
    GradeListState state;
    RefreshGradeList(db, test::NumberedTexts(), Inputs(true, 0), state);
    SelectGradeEntry(db, true, 2, state); // grade 2
    const auto out = RefreshGradeList(db, test::NumberedTexts(), Inputs(false, 0), state);
    EXPECT_TRUE(out.SetChanged);
    EXPECT_TRUE(out.Refilled);
    EXPECT_TRUE(out.RebuildSectionList);
    EXPECT_EQ(state.GradeListCount, 3);
    // Section 0 offers grades 0, 2 and 5, so grade 2 moves from entry 2 to entry 1. The map keeps
    // its six slots, with the unused ones set to 0.
    EXPECT_EQ(state.GradeListMap, (std::vector<std::int8_t>{0, 2, 5, 0, 0, 0}));
    EXPECT_EQ(state.SelectedEntry, 1);
    EXPECT_EQ(SelectedGrade(state), 2);
    EXPECT_DOUBLE_EQ(state.GradeFy, 355);
    // Epsilon follows the 235 MPa reference: sqrt(235 / 355) is about 0.8136, shown to three
    // decimals.
    EXPECT_NEAR(state.GradeEpsilon, 0.8136, 5e-5);
    EXPECT_EQ(out.EpsilonText, "0.814");
    EXPECT_EQ(out.StatusText, " T10"); // fewer grades than the database holds

    // The same refresh again changes nothing and keeps the entries.
    const auto again = RefreshGradeList(db, test::NumberedTexts(), Inputs(false, 0), state);
    // Unchanged inputs and state report neither a changed set nor a refill.
    EXPECT_FALSE(again.SetChanged);
    EXPECT_FALSE(again.Refilled);
    EXPECT_EQ(state.SelectedEntry, 1);
}

TEST(GradeList, GradeNoLongerOfferedFallsBackToTheFirst) {
    const auto db = SixGrades();
    GradeListState state;
    RefreshGradeList(db, test::NumberedTexts(), Inputs(false, 0), state);
    // Section 0 offers grades 0, 2 and 5, so entry 1 is grade 2. Section 1 is rolled only in grade
    // 1 with code 2, so the next refresh must fall back to that grade.
    SelectGradeEntry(db, true, 1, state); // grade 2, not rolled for section 1
    const auto out = RefreshGradeList(db, test::NumberedTexts(), Inputs(false, 1), state);
    EXPECT_EQ(state.GradeListMap[0], 1);
    EXPECT_EQ(state.SelectedEntry, 0);
    EXPECT_DOUBLE_EQ(state.GradeFy, 270);
    EXPECT_EQ(out.RemarkCode, 2);
    EXPECT_EQ(out.StatusText, "T9 R2 | T10");
}

TEST(GradeList, RemarksOfCodesTwoAndThreeOnly) {
    const auto db = SixGrades();
    struct Case {
        int entry;
        int code;
        std::string status;
    };
    // Entry 0 is grade 0 with code 1, which adds no remark. Entry 2 is grade 5 with code 3, whose
    // remark joins the status.
    for (const Case& c : {Case{0, 0, " T10"}, Case{2, 3, "T9 R3 | T10"}}) {
        GradeListState state;
        RefreshGradeList(db, test::NumberedTexts(), Inputs(false, 0), state);
        SelectGradeEntry(db, true, c.entry, state);
        const auto out = RefreshGradeList(db, test::NumberedTexts(), Inputs(false, 0), state);
        EXPECT_EQ(out.RemarkCode, c.code) << c.entry;
        EXPECT_EQ(out.StatusText, c.status) << c.entry;
    }
}

TEST(GradeList, ImperialUsesTheKsiColumn) {
    const auto db = SixGrades();
    GradeListState state;
    auto in = Inputs(true, 0);
    in.MetricUnits = false;
    in.StressUnit = "ksi";
    RefreshGradeList(db, test::NumberedTexts(), in, state);
    SelectGradeEntry(db, false, 2, state);
    // The grade set is unchanged, so this refill comes only from ForceRefill. It rebuilds the
    // entries in ksi while RebuildSectionList stays false.
    in.ForceRefill = true;
    const auto out = RefreshGradeList(db, test::NumberedTexts(), in, state);
    EXPECT_TRUE(out.Refilled);
    EXPECT_FALSE(out.RebuildSectionList); // same grade set
    // GradeFy is not the 355 of the MPa column; it is derived from the 50 ksi entry of the
    // selected grade.
    EXPECT_NEAR(state.GradeFy, 344.857, 1e-9);
    EXPECT_EQ(state.Entries[2], " S 355 GP                 \t 50.0       ");
    EXPECT_EQ(out.GroupCaption, "T11 6  |      fy (ksi) ");
    EXPECT_EQ(out.ExpanderCaption, "T12: S 355 GP | fy = 50.0 ksi");

    // A changed grade set asks for the section list in imperial units too.
    const auto changed = RefreshGradeList(db, test::NumberedTexts(), Inputs(false, 1), state);
    // Section 1 offers only grade 1, so the set shrinks from six grades and the section list must
    // be rebuilt.
    EXPECT_TRUE(changed.RebuildSectionList);
}

TEST(GradeList, FamilyStatisticsAndAnEmptyOffer) {
    const auto db = SixGrades();
    GradeListState state;
    const auto out = RefreshGradeList(db, test::NumberedTexts(), Inputs(false, 2), state);
    // Sections 0 to 2 together use grades 0, 1, 2 and 5, so those grades are flagged even though
    // section 2 offers none.
    EXPECT_EQ(state.GradeUsedInFamily, (std::vector<bool>{true, true, true, false, false, true}));
    EXPECT_EQ(state.GradeColumnCount, 3);
    // Section 2 has only zero codes, so nothing is offered. The selection becomes -1 and f_y and
    // epsilon are cleared.
    EXPECT_EQ(state.GradeListCount, 0);
    EXPECT_EQ(state.SelectedEntry, -1);
    EXPECT_EQ(SelectedGrade(state), -1);
    EXPECT_EQ(state.GradeFy, 0);
    EXPECT_EQ(state.GradeEpsilon, 0); // no grade: no epsilon rather than an infinite one
    EXPECT_EQ(state.SelectedGradeText, "");
    EXPECT_EQ(out.StatusText, " T10");
}

} // namespace
} // namespace tarnello

/*
 * Checks how the section list is built from a catalogue range and a grade: FillSectionList keeps
 * the sections rolled in the grade, orders them with CountingOrder so equal keys keep catalogue
 * order, formats each entry as W_el and name in metric or imperial, and selects by a remembered
 * entry text or section index. Empty ranges, a missing grade, an out-of-range family end and an
 * optional candidate filter are covered as well. Further tests cover sketch file names, reduction
 * factors, pile-length checks, and the pair count, covered length and mass of the steel quantities
 * with their texts. Captions such as "T47" come from test::NumberedTexts.
 */
#include "sections/Catalogue.h"
#include "sections/SteelQuantities.h"

#include "support/FixtureDatabase.h"
#include "support/LanguageTextsFixture.h"
#include "support/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarnello {
namespace {

// Five sections rolled in grade 0 except "Z3" (code 0). Z2 and Z4 weigh the same per square metre
// (140 / 1.4 = 100 = 130 / 1.3 kg/m2), as do Z1 and Z5 by W_el.
SectionDatabase FiveSections() {
    // Weight per square metre is pairMass / pairWidth, so Z1 is 150 / 1.2 = 125 and Z5 112 / 1.25
    // = 89.6; Z5's W_el of 1200.004 shows as 1200 in its entry and ties Z1 at two decimals.
    return test::MakeCatalogueDatabase(
        {{.name = "Z1", .wel = 1200, .inertia = 30000, .pairWidth = 1.2, .pairMass = 150, .codes = {1}},
         {.name = "Z2", .wel = 900, .inertia = 25000, .pairWidth = 1.4, .pairMass = 140, .codes = {1}},
         {.name = "Z3", .wel = 800, .inertia = 10000, .pairWidth = 1.4, .pairMass = 100, .codes = {0}},
         {.name = "Z4", .wel = 700, .inertia = 26000, .pairWidth = 1.3, .pairMass = 130, .codes = {2}},
         {.name = "Z5", .wel = 1200.004, .inertia = 5000, .pairWidth = 1.25, .pairMass = 112, .codes = {1}}},
        {{"S 355 GP", 355, 50}}, {{0, 4}});
}

// First 0 to Last 4 spans all five sections, of which four are rolled in grade 0.
SectionListInputs Inputs(SortCriterion sort) {
    SectionListInputs in;
    in.First = 0;
    in.Last = 4;
    in.Grade = 0;
    in.Sort = sort;
    return in;
}

TEST(CatalogueList, OrdersByCountingAndKeepsCatalogueOrderOnEqualKeys) {
    const auto db = FiveSections();
    struct Case {
        SortCriterion sort;
        std::vector<std::int32_t> order;
    };
    // Weight: Z1 125, Z2 100, Z4 100, Z5 89.6 kg/m2. Modulus: Z4 700, Z2 900, Z1 1200 = Z5 1200.00 (2
    // decimals). Inertia: Z5 5000, Z2 25000, Z4 26000, Z1 30000.
    for (const Case& c :
         {Case{SortCriterion::Catalogue, {0, 1, 3, 4}}, Case{SortCriterion::Weight, {4, 1, 3, 0}},
          Case{SortCriterion::SectionModulus, {3, 1, 0, 4}},
          Case{SortCriterion::MomentInertia, {4, 1, 3, 0}}}) {
        // Z3, index 2, is never listed because it is not rolled in grade 0; equal keys keep
        // catalogue order, so Z2 (1) precedes Z4 (3) by weight and Z1 (0) precedes Z5 (4) by
        // modulus.
        const auto list = FillSectionList(db, test::NumberedTexts(), Inputs(c.sort));
        EXPECT_EQ(list.ListedSections, c.order) << static_cast<int>(c.sort);
    }
}

TEST(CatalogueList, CountingOrderPlacesEveryItemOnce) {
    struct Case {
        std::vector<double> keys;
        std::vector<int> positions;
    };
    const double nan = std::nan("");
    for (const Case& c :
         {Case{{3, 1, 2}, {2, 0, 1}}, Case{{5, 5, 5}, {0, 1, 2}}, Case{{2, 1, 2, 1}, {2, 0, 3, 1}},
          Case{{nan, 1, nan}, {0, 1, 2}}, Case{{2, nan, 1}, {1, 0, 2}}}) {
        std::vector<int> positions;
        // positions[i] is where item i goes: for {2, 1, 2, 1} the two 1s take places 0 and 1 and
        // the two 2s places 2 and 3, each pair in input order, giving {2, 0, 3, 1}; every case
        // places each item once.
        CountingOrder(c.keys, positions);
        EXPECT_EQ(positions, c.positions);
    }
}

TEST(CatalogueList, EntryTextsSelectionAndCaption) {
    const auto db = FiveSections();
    auto in = Inputs(SortCriterion::Catalogue);
    // This text matches the third entry, so SelectedEntry is 2 and CurrentSectionOf maps it back
    // to catalogue index 3, Z4.
    in.RememberedEntry = "700 \t Z4";
    const auto list = FillSectionList(db, test::NumberedTexts(), in);
    ASSERT_TRUE(list.Built);
    EXPECT_EQ(list.Entries, (std::vector<std::string>{"1200 \t Z1", "900 \t Z2", "700 \t Z4", "1200 \t Z5"}));
    EXPECT_EQ(list.SelectedEntry, 2);
    EXPECT_EQ(CurrentSectionOf(list), 3);
    // Z3 lies in the range but is not rolled in the grade, and the note is set.
    EXPECT_TRUE(list.NotRolledNote);
    EXPECT_EQ(list.SteelGradesLabel, "T47");
    EXPECT_EQ(list.GroupCaption, "  SSP:     4        Wel,ini (cm\xC2\xB3/m)");

    // In imperial units the remembered metric text is gone: the first entry is selected.
    in.MetricUnits = false;
    // Entries now show W_el in imperial units with a decimal comma, so the remembered metric text
    // matches no entry.
    in.Format = test::kComma;
    const auto imperial = FillSectionList(db, test::NumberedTexts(), in);
    EXPECT_EQ(imperial.Entries[2], "13,0 \t Z4"); // 700 / 53.763147 = 13.02
    EXPECT_EQ(imperial.SelectedEntry, 0);
    // The section remembered by its index keeps its selection across the switch.
    in.RememberedSection = 3;
    EXPECT_EQ(FillSectionList(db, test::NumberedTexts(), in).SelectedEntry, 2);
    // A remembered section that is no longer listed (not rolled in the grade) falls back to the first entry.
    in.RememberedSection = 2;
    EXPECT_EQ(FillSectionList(db, test::NumberedTexts(), in).SelectedEntry, 0);
}

TEST(CatalogueList, EmptyListAndNoGrade) {
    const auto db = FiveSections();
    auto in = Inputs(SortCriterion::Catalogue);
    // Only Z3 is in range and it is not rolled, so the list is built but empty: disabled, nothing
    // selected, and the entries hold placeholder texts.
    in.First = in.Last = 2; // Z3 is not rolled in the grade
    const auto empty = FillSectionList(db, test::NumberedTexts(), in);
    EXPECT_TRUE(empty.Built);
    EXPECT_FALSE(empty.Enabled);
    EXPECT_FALSE(empty.SectionListNotEmpty);
    EXPECT_EQ(empty.SelectedEntry, -1);
    EXPECT_EQ(CurrentSectionOf(empty), -1);
    EXPECT_EQ(empty.Entries, (std::vector<std::string>{" T34", " T49", " T50", " T51", " T52"}));
    EXPECT_EQ(empty.SteelGradesLabel, "T47");
    EXPECT_EQ(empty.EmptySketchCaption, " T48 ");
    EXPECT_EQ(empty.GroupCaption, "  SSP:     0        Wel,ini (cm\xC2\xB3/m)");

    // Without a grade nothing is built at all.
    in.Grade = -1;
    const auto none = FillSectionList(db, test::NumberedTexts(), in);
    EXPECT_FALSE(none.Built);
    EXPECT_TRUE(none.Entries.empty());

    // A family range past the end of the catalogue is clipped, not read.
    in = Inputs(SortCriterion::Catalogue);
    // Last 40 is clipped to the five sections, four of which are listed.
    in.Last = 40;
    EXPECT_EQ(FillSectionList(db, test::NumberedTexts(), in).ListedSections.size(), 4U);
}

TEST(CatalogueList, FilterListsOnlyPassingCandidates) {
    const auto db = FiveSections();
    std::vector<int> asked;
    // Records each section it is asked about and rejects section 1.
    auto passes = [&](int s) {
        asked.push_back(s);
        return s != 1;
    };
    const CandidateFilter filter(passes);
    const auto list = FillSectionList(db, test::NumberedTexts(), Inputs(SortCriterion::Catalogue), &filter);
    EXPECT_EQ(asked, (std::vector<int>{0, 1, 3, 4})); // candidates only, in catalogue order
    EXPECT_EQ(list.ListedSections, (std::vector<std::int32_t>{0, 3, 4}));
}

TEST(CatalogueList, SectionMarksAndSketchFiles) {
    struct Case {
        std::string name;
        int note;
        std::string sketch;
    };
    for (const Case& c :
         {Case{"AZ 18-700", 0, "AZ 18-700.png"}, Case{"AZ 46-700**", 189, "AZ 46-700 - on req.png"},
          Case{"PU 12*", 190, "PU 12 - old.png"}, Case{"GU 7N/S", 0, "GU 7N-S.png"}}) {
        // A trailing "**" or "*" gives text 189 or 190 and becomes " - on req" or " - old" in the
        // sketch name, and a "/" becomes "-".
        EXPECT_EQ(SectionMarkTextNumber(c.name), c.note) << c.name;
        EXPECT_EQ(SketchFile("data/72", false, c.name, true),
                  std::filesystem::path("data/72/Preto") / c.sketch);
    }
    // The folder, "Preto" or "Branco", and the "-imp" suffix follow the boolean arguments.
    EXPECT_EQ(SketchFile("d", true, "AZ 13", false), std::filesystem::path("d/Branco/AZ 13-imp.png"));
    EXPECT_EQ(FamilySketchFile("d", false, true), std::filesystem::path("d/Preto/U.png"));
    EXPECT_EQ(FamilySketchFile("d", true, false), std::filesystem::path("d/Branco/Z.png"));
}

TEST(CatalogueList, ReductionFactorsAndPileLength) {
    EXPECT_DOUBLE_EQ(ReductionFactorsInForce(true, 0.8, 0.7).BetaB, 0.8);
    EXPECT_DOUBLE_EQ(ReductionFactorsInForce(true, 0.8, 0.7).BetaD, 0.7);
    EXPECT_DOUBLE_EQ(ReductionFactorsInForce(false, 0.8, 0.7).BetaB, 1.0);
    EXPECT_DOUBLE_EQ(ReductionFactorsInForce(false, 0.8, 0.7).BetaD, 1.0);
    // 51 is reported as AboveLimit rather than AboveSectionMaximum although it also exceeds the
    // section's 31, so the general limit is checked first; 40 exceeds only the 31.
    EXPECT_EQ(CheckPileLength(40, 31), PileLengthCheck::AboveSectionMaximum);
    EXPECT_EQ(CheckPileLength(51, 31), PileLengthCheck::AboveLimit);
    EXPECT_EQ(CheckPileLength(30, 31), PileLengthCheck::Accepted);
    // 31 m in feet is 101.706, rounded to one decimal.
    EXPECT_DOUBLE_EQ(MaxPileLengthFeet(FiveSections(), 0), 101.7); // 31 / 0.304799 = 101.706
}

TEST(SteelQuantities, PairsCoveredLengthAndMass) {
    struct Case {
        bool selected;
        double wall, pile, width, mass;
        std::int32_t pairs;
        double covered, total;
    };
    for (const Case& c :
         {Case{true, 10, 12, 1.4, 150, 7, 9.8, 12600},                                   // 10 / 1.4 = 7.14
          Case{true, 0, 12, 1.4, 150, 0, 0, 0}, Case{true, 7, 10, 1.4, 100, 5, 7, 5000}, // exactly 5
          Case{true, 2.5, 10, 1.0, 100, 2, 2, 2000},                                     // 2.5 rounds to even
          Case{true, 10, 12, 0, 150, 0, 0, 0}, // no pair width: nothing, not infinity
          Case{false, 10, 12, 1.4, 150, 0, 0, 0}}) {
        // Pairs are the wall length over the pair width rounded half to even, covered length is
        // pairs times width, and total mass is pairs times pile length times pair mass, so 7 * 12
        // * 150 = 12600; with no wall, no width or no selection everything is 0.
        const auto q = ComputeSteelQuantities(c.selected, c.wall, c.pile, c.width, c.mass);
        EXPECT_EQ(q.PairCount, c.pairs) << c.wall << " / " << c.width;
        EXPECT_NEAR(q.CoveredLength, c.covered, 1e-9);
        EXPECT_NEAR(q.TotalMass, c.total, 1e-9);
    }
}

TEST(SteelQuantities, Texts) {
    const auto texts = test::NumberedTexts();
    const auto q = ComputeSteelQuantities(true, 10, 12, 1.4, 150);
    // A mass of 12600 shows as 12.6 in t, and the covered length 7 * 1.4 as 9.8 m.
    auto t = SteelQuantityTextsOf(texts, true, q, 12, true, "m", "t", test::kDot);
    EXPECT_EQ(t.Pairs, "7");
    EXPECT_EQ(t.Total, "12.6");
    EXPECT_EQ(t.WallLength, "9.8");
    EXPECT_EQ(t.ExpanderCaption, "T97: 7 pairs | 12.00 m | 12.6 t");

    // Imperial with a decimal comma: the 12 m pile length shows as 39.4 ft in the caption.
    t = SteelQuantityTextsOf(texts, true, q, 12, false, "ft", "net t", test::kComma);
    EXPECT_EQ(t.Total, "13,9");      // 12.6 t * 1.102311
    EXPECT_EQ(t.WallLength, "32,2"); // 9.8 / 0.304799
    EXPECT_EQ(t.ExpanderCaption, "T97: 7 pairs | 39,4 ft | 13,9 net t");

    const auto none = ComputeSteelQuantities(true, 0, 12, 1.4, 150);
    // With no pairs the caption is reduced to its text and " ...", and without a selection the
    // pair count reads " ...".
    EXPECT_EQ(SteelQuantityTextsOf(texts, true, none, 12, true, "m", "t", test::kDot).ExpanderCaption,
              "T97 ...");
    EXPECT_EQ(SteelQuantityTextsOf(texts, false, none, 12, true, "m", "t", test::kDot).Pairs, " ...");
}

} // namespace
} // namespace tarnello

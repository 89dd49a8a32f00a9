/*
 * Round-trips fixture databases through WriteSectionDatabase and LoadSectionDatabase, and corrupts
 * the written bytes at offsets worked out from the layout to check how names, captions and angles
 * are stored and which inputs are rejected. Each test builds a SectionDatabase with
 * MakeFixtureDatabase, may edit it, writes it to a byte vector and loads it back with the shared
 * language texts. The offsets all use the same arithmetic: a 4-byte header, a family-name block of
 * 36 bytes per family, 4 bytes per family range, the loss-step block and then the per-section
 * block. Failure cases check the status, the start of the message and that no partial database is
 * returned.
 */
#include "sections/SectionDatabaseReader.h"

#include "SectionDatabaseWriter.h"
#include "support/Files.h"
#include "support/FixtureDatabase.h"
#include "support/LanguageTextsFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>

using namespace tarnello;
using tarnello::test::MakeFixtureDatabase;

namespace {

// Built once on first use and shared by every test; these lines supply the remark texts and the
// read-failure message checked below.
const LanguageTexts& Texts() {
    static const LanguageTexts texts(test::MakeLanguageLines());
    return texts;
}

// Loads from memory rather than from a file, so these tests need no folder.
DatabaseLoadResult Load(const std::vector<std::uint8_t>& bytes) {
    return LoadSectionDatabase(std::span<const std::uint8_t>(bytes), Texts());
}

// Writes the value little-endian, low byte first: -1 becomes FF FF and -32768 becomes 00 80.
void PutInt16(std::vector<std::uint8_t>& bytes, std::size_t at, std::int16_t value) {
    bytes[at] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(value) & 0xFF);
    bytes[at + 1] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(value) >> 8);
}

// Byte offset of the grade count (int8) in a written database without annexes' influence:
// it follows the per-section block.
std::size_t GradeCountOffset(const SectionDatabase& db) {
    const std::size_t f = db.FamilyNames.size(), s = db.SectionNames.size(), l = db.LossSteps.size();
    // Sums the blocks before the grade count: 4 header bytes, 36 bytes per family name, two int16
    // bounds for each of the f + 1 family ranges, the int16 loss-step count and its steps, four
    // tables of l by s doubles, 36 bytes per section name, 2 more bytes per section and ten
    // doubles per section. For the fixture (f 2, s 3, l 3) this is 4 + 72 + 12 + 2 + 6 + 288 + 108
    // + 6 + 240 = 738.
    return 4 + 36 * f + 4 * (f + 1) + 2 + 2 * l + 4 * 8 * l * s + 36 * s + 2 * s + 10 * 8 * s;
}

} // namespace

// Every field is compared with the written value except WebAngle, which is held in degrees on disk
// and converted back, so it is compared within 1e-15.
TEST(SectionDatabaseReader, ReadsBackEveryFieldTheWriterWrote) {
    const SectionDatabase original = MakeFixtureDatabase();
    const auto result = Load(WriteSectionDatabase(original));
    ASSERT_TRUE(result.ok()) << result.detail;
    const SectionDatabase& db = result.database;

    EXPECT_EQ(db.FamilyCount, 2);
    EXPECT_EQ(db.SectionCount, 3);
    EXPECT_EQ(db.FamilyNames, original.FamilyNames);
    EXPECT_EQ(db.FamilyRanges, original.FamilyRanges);
    EXPECT_EQ(db.LossStepCount, 3);
    EXPECT_EQ(db.LossSteps, original.LossSteps);
    EXPECT_EQ(db.TabA, original.TabA);
    EXPECT_EQ(db.TabI, original.TabI);
    EXPECT_EQ(db.TabWel, original.TabWel);
    EXPECT_EQ(db.TabWpl, original.TabWpl);
    EXPECT_EQ(db.SectionNames, original.SectionNames);
    EXPECT_EQ(db.IsUType, original.IsUType);
    EXPECT_EQ(db.SectionHeight, original.SectionHeight);
    EXPECT_EQ(db.PairWidth, original.PairWidth);
    EXPECT_EQ(db.PairMass, original.PairMass);
    EXPECT_EQ(db.FlangeThickness, original.FlangeThickness);
    EXPECT_EQ(db.WebThickness, original.WebThickness);
    EXPECT_EQ(db.FlangeWidth, original.FlangeWidth);
    ASSERT_EQ(db.WebAngle.size(), 3u);
    for (std::size_t s = 0; s < 3; ++s)
        EXPECT_NEAR(db.WebAngle[s], original.WebAngle[s], 1e-15);
    EXPECT_EQ(db.SectionR0, original.SectionR0);
    EXPECT_EQ(db.SectionSy, original.SectionSy);
    EXPECT_EQ(db.MaxPileLength, original.MaxPileLength);
    EXPECT_EQ(db.GradeCount, 2);
    EXPECT_EQ(db.GradeNames, original.GradeNames);
    EXPECT_EQ(db.GradeFyMPa, original.GradeFyMPa);
    EXPECT_EQ(db.GradeFyKsi, original.GradeFyKsi);
    EXPECT_EQ(db.GradeAvailability, original.GradeAvailability);
    EXPECT_EQ(db.AnnexCount, 1);
    ASSERT_EQ(db.Annexes.size(), 1u);
    EXPECT_EQ(db.Annexes[0].AnnexName, "Annex A");
    EXPECT_EQ(db.Annexes[0].AnnexYears, original.Annexes[0].AnnexYears);
    for (std::size_t t = 0; t < 3; ++t) {
        EXPECT_EQ(db.Annexes[0].tables[t].captions, original.Annexes[0].tables[t].captions) << "table " << t;
        EXPECT_EQ(db.Annexes[0].tables[t].values, original.Annexes[0].tables[t].values) << "table " << t;
    }
    EXPECT_EQ(db.ServiceLifeYears, original.ServiceLifeYears);
    EXPECT_EQ(db.ProtectionYears, original.ProtectionYears);
    EXPECT_EQ(db.Ec3Table, original.Ec3Table);
    EXPECT_EQ(db.MaxMEd, 1000);
    EXPECT_EQ(db.MaxVEd, 500);
    EXPECT_EQ(db.MaxNEd, 2000);
    EXPECT_EQ(db.MaxWallLength, 1000);
    EXPECT_EQ(db.MaxProjectRate, 0.1);
    EXPECT_EQ(db.GammaAnnexNames, original.GammaAnnexNames);
    EXPECT_EQ(db.GammaM0, original.GammaM0);
    EXPECT_EQ(db.GammaM1, original.GammaM1);
    EXPECT_EQ(db.MaxMAsd, 1000);
    EXPECT_EQ(db.MaxNAsd, 2000);
    EXPECT_EQ(db.MaxEccentricityAsd, 500);

    // Derived while loading: MaxLoss from the last loss step, remark texts " " + texts 3..6.
    EXPECT_EQ(db.MaxLoss, 2.0);
    // Derived on load rather than read: 1000 gives 224.7 by the truncation shown in
    // ImperialLimitsAreTruncatedNotRounded.
    EXPECT_EQ(db.MaxMEdImperial, 224.7);
    const std::array<std::string, 4> remarks = {" Remark 3", " Remark 4", " Remark 5", " Remark 6"};
    // The fixture passed " r0" .. " r3" to the writer, so this equality shows the loaded remark
    // texts come from the language texts, not from the database that was written.
    EXPECT_EQ(db.GradeRemarkText, remarks);
}

TEST(SectionDatabaseReader, NamesAreStoredWithTheRunningOffsetOfTheirBlock) {
    // "abc" with k = 3 (the first family name) is stored as "dfc": a+3, b+1+3, c plain.
    SectionDatabase db = MakeFixtureDatabase();
    db.FamilyNames = {"abc", "ZF"};
    const auto bytes = WriteSectionDatabase(db);
    // The length byte sits at offset 4, right after the two int16 counts; the three stored
    // characters follow at 5..7.
    EXPECT_EQ(bytes[4], 3);
    EXPECT_EQ(std::string(bytes.begin() + 5, bytes.begin() + 8), "dfc");
    EXPECT_EQ(Load(bytes).database.FamilyNames[0], "abc");
}

TEST(SectionDatabaseReader, OffsetsRunThroughEachBlockAndWrapToMinus13) {
    // Two-letter names: the first letter is stored + k, so the stored byte shows the block's offset.
    SectionDatabase db = MakeFixtureDatabase();
    db.FamilyNames.assign(9, "MN");
    // Nine families need ten ranges, entry 0 plus one per family, so the written blocks stay
    // consistent.
    db.FamilyRanges.assign(10, {0, 2});
    db.SectionNames = {"MN", "MN", "MN"};
    const auto bytes = WriteSectionDatabase(db);
    const std::vector<int> familyOffsets = {3, 5, 7, 9, 11, 13, 15, -13, -11};
    for (std::size_t i = 0; i < familyOffsets.size(); ++i) {
        // Each family record is 19 bytes, a length byte and 18 character slots, so the first
        // character of record i is at 4 + 19 * i + 1.
        EXPECT_EQ(bytes[4 + 19 * i + 1], 'M' + familyOffsets[i]) << "family name " << i + 1;
        EXPECT_EQ(bytes[4 + 19 * i + 2], 'N') << "the last character is stored plain";
    }
    // Section names start at 2: 4, 6, 8, 10, 12, 14, -13 for the seventh.
    std::vector<int> sectionOffsets;
    // Calls NextNameOffset directly from 2: each call adds 2, and a step that would exceed 15
    // wraps to -13, so 14 goes to -13 just as 15 does for the families.
    for (int k = 2, i = 0; i < 8; ++i)
        sectionOffsets.push_back(k = NextNameOffset(k));
    EXPECT_EQ(sectionOffsets, (std::vector<int>{4, 6, 8, 10, 12, 14, -13, -11}));
    const auto result = Load(bytes);
    ASSERT_TRUE(result.ok()) << result.detail;
    // Only family names are read back; the section offsets are checked through NextNameOffset
    // alone.
    EXPECT_EQ(result.database.FamilyNames, db.FamilyNames);
}

TEST(SectionDatabaseReader, ShortNamesAreLeftAsStoredAndStillAdvanceTheOffset) {
    SectionDatabase db = MakeFixtureDatabase();
    db.FamilyNames = {"", "Q", "MN"};
    db.FamilyRanges.assign(4, {0, 2});
    const auto bytes = WriteSectionDatabase(db);
    // An empty name keeps length 0 and a one-letter name is stored unshifted, yet each still uses
    // up one offset, so the third name is shifted by 7 rather than 3.
    EXPECT_EQ(bytes[4], 0);
    EXPECT_EQ(bytes[4 + 19], 1);
    EXPECT_EQ(bytes[4 + 19 + 1], 'Q');
    EXPECT_EQ(bytes[4 + 38 + 1], 'M' + 7); // third name: offset 3, 5, then 7
    const auto result = Load(bytes);
    ASSERT_TRUE(result.ok()) << result.detail;
    EXPECT_EQ(result.database.FamilyNames, db.FamilyNames);
}

TEST(SectionDatabaseReader, NameBlockPaddingAndUnusedCharactersAreIgnored) {
    const SectionDatabase original = MakeFixtureDatabase();
    auto bytes = WriteSectionDatabase(original);
    // Family block: 2 records of 19 bytes, then 34 bytes of padding; fill padding and the unused
    // character bytes of the records with garbage.
    for (std::size_t i = 4 + 38; i < 4 + 72; ++i)
        bytes[i] = 0xA5;
    // Bytes 7..22 are the unused character slots of the first record, after its length byte and
    // the two characters of "ZF".
    for (std::size_t i = 4 + 1 + 2; i < 4 + 19; ++i)
        bytes[i] = 0x5A;
    // Success shows the reader takes only length characters from each record and skips the padding
    // to reach the ranges at offset 76.
    const auto result = Load(bytes);
    ASSERT_TRUE(result.ok()) << result.detail;
    EXPECT_EQ(result.database.FamilyNames, original.FamilyNames);
    EXPECT_EQ(result.database.FamilyRanges, original.FamilyRanges);
}

TEST(SectionDatabaseReader, CaptionsAreScrambledWithModulus4And5And6AndEmptyCaptionsTakeTwoBytes) {
    SectionDatabase db = MakeFixtureDatabase();
    auto& tables = db.Annexes[0].tables;
    // Empty captions are placed first and last, next to scrambled ones; an empty caption is only
    // its two-byte length.
    tables[0].captions = {"AAAAAA", ""};
    tables[1].captions = {"AAAAAA"};
    tables[2].captions = {"", "AAAAAA"};
    const auto bytes = WriteSectionDatabase(db);
    // Stored unit p (1-based) = plain + 50 + (p mod q). Find each scrambled caption by its pattern.
    for (int q = 4; q <= 6; ++q) {
        // A caption is a 16-bit length followed by 16-bit units, low byte first; 'A' + 50 + (p mod
        // q) fits in the low byte, so every high byte is 0. With q 4, p 1..6 gives 'A' + 51, 52,
        // 53, 50, 51, 52.
        std::vector<std::uint8_t> pattern = {6, 0};
        for (int p = 1; p <= 6; ++p) {
            pattern.push_back(static_cast<std::uint8_t>('A' + 50 + p % q));
            pattern.push_back(0);
        }
        EXPECT_NE(std::search(bytes.begin(), bytes.end(), pattern.begin(), pattern.end()), bytes.end())
            << "modulus " << q;
    }
    const auto result = Load(bytes);
    ASSERT_TRUE(result.ok()) << result.detail;
    for (std::size_t t = 0; t < 3; ++t)
        EXPECT_EQ(result.database.Annexes[0].tables[t].captions, tables[t].captions);
    // ServiceLifeYears comes after the annexes, so reading it correctly shows each empty caption
    // used exactly two bytes.
    EXPECT_EQ(result.database.ServiceLifeYears, db.ServiceLifeYears);
}

TEST(SectionDatabaseReader, WebAngleOf90DegreesIsHeldAsHalfPi) {
    SectionDatabase db = MakeFixtureDatabase();
    db.WebAngle = {std::numbers::pi / 2, std::numbers::pi / 2, std::numbers::pi / 2};
    const auto bytes = WriteSectionDatabase(db);
    const std::size_t s = 3, l = 3, f = 2;
    // WebAngle is the seventh of the ten per-section double columns, so six columns of 8 * s bytes
    // come before it.
    const std::size_t angleAt =
        4 + 36 * f + 4 * (f + 1) + 2 + 2 * l + 32 * l * s + 36 * s + 2 * s + 6 * 8 * s;
    double stored = 0;
    std::memcpy(&stored, &bytes[angleAt], 8);
    // The stored value is in degrees; the reader converts it to radians.
    EXPECT_EQ(stored, 90.0);
    EXPECT_DOUBLE_EQ(Load(bytes).database.WebAngle[0], std::numbers::pi / 2);
}

TEST(SectionDatabaseReader, ImperialLimitsAreTruncatedNotRounded) {
    // Starts from a default database and sets only the limits and loss steps; MaxLoss is taken
    // from the last loss step.
    SectionDatabase db;
    db.LossSteps = {0, 2};
    db.MaxMEd = 1000;            // 2247.32 / 10 -> 224.7
    db.MaxVEd = 500;             // 342.49 -> 34.2
    db.MaxNEd = 1999;            // 1369.28 -> 136.9
    db.MaxWallLength = 10;       // 3280.84 / 100 -> 32.80
    db.MaxProjectRate = 0.1;     // 39.37 -> 3.9
    db.MaxNAsd = 100;            // 68.49 -> 6.8
    db.MaxEccentricityAsd = 500; // 196.85 -> 19.6
    // Only some cases tell truncation from rounding: 196.85 / 10 = 19.685 would round to 19.7 and
    // 3280.84 / 100 = 32.8084 to 32.81, while truncation gives 19.6 and 32.80.
    ComputeDerivedLimits(db);
    EXPECT_EQ(db.MaxLoss, 2);
    EXPECT_DOUBLE_EQ(db.MaxLossMils, 78.7); // 787.40 -> 78.7
    EXPECT_DOUBLE_EQ(db.MaxMEdImperial, 224.7);
    EXPECT_DOUBLE_EQ(db.MaxVEdImperial, 34.2);
    EXPECT_DOUBLE_EQ(db.MaxNEdImperial, 136.9);
    EXPECT_DOUBLE_EQ(db.MaxWallLengthImperial, 32.80);
    EXPECT_DOUBLE_EQ(db.MaxProjectRateImperial, 3.9);
    EXPECT_DOUBLE_EQ(db.MaxNAsdImperial, 6.8);
    EXPECT_DOUBLE_EQ(db.MaxEccentricityAsdImperial, 19.6);
}

TEST(SectionDatabaseReader, EmptyBlocksAndNegativeCountsAreReadFailuresCarryingText8) {
    struct Case {
        const char* name;
        std::function<void(SectionDatabase&)> change;
    };
    // Each change empties one block together with the arrays sized by its count, so the writer
    // still produces a well-formed file whose count is zero; "no families" keeps one range because
    // entry 0 exists even without families.
    const std::vector<Case> cases = {
        {"no families", [](SectionDatabase& db) { db.FamilyNames.clear(), db.FamilyRanges.resize(1); }},
        {"no sections",
         [](SectionDatabase& db) {
             db.SectionNames.clear(), db.IsUType.clear(), db.GradeAvailability.clear();
             for (auto* v :
                  {&db.SectionHeight, &db.PairWidth, &db.PairMass, &db.FlangeThickness, &db.WebThickness,
                   &db.FlangeWidth, &db.WebAngle, &db.SectionR0, &db.SectionSy, &db.MaxPileLength})
                 v->clear();
             for (auto* t : {&db.TabA, &db.TabI, &db.TabWel, &db.TabWpl})
                 for (auto& row : *t)
                     row.clear();
         }},
        {"no loss steps",
         [](SectionDatabase& db) {
             db.LossSteps.clear();
             db.TabA.clear(), db.TabI.clear(), db.TabWel.clear(), db.TabWpl.clear();
         }},
        {"no grades",
         [](SectionDatabase& db) {
             db.GradeNames.clear(), db.GradeFyMPa.clear(), db.GradeFyKsi.clear();
             for (auto& row : db.GradeAvailability)
                 row.clear();
         }},
        {"no service lives", [](SectionDatabase& db) { db.ServiceLifeYears.clear(); }},
        {"no protection durations", [](SectionDatabase& db) { db.ProtectionYears.clear(); }},
        {"no partial-factor annexes",
         [](SectionDatabase& db) { db.GammaAnnexNames.clear(), db.GammaM0.clear(), db.GammaM1.clear(); }},
        {"an annex without rows",
         [](SectionDatabase& db) {
             db.Annexes[0].AnnexYears.clear();
             for (auto& t : db.Annexes[0].tables)
                 t.values.clear();
         }},
        {"an annex table without columns",
         [](SectionDatabase& db) {
             db.Annexes[0].tables[1].captions.clear();
             for (auto& row : db.Annexes[0].tables[1].values)
                 row.clear();
         }},
    };
    for (const auto& c : cases) {
        SectionDatabase db = MakeFixtureDatabase();
        c.change(db);
        const auto result = Load(WriteSectionDatabase(db));
        // A zero count fails with the same status as corrupt data.
        EXPECT_EQ(result.status, DatabaseLoadStatus::ReadFailure) << c.name;
        EXPECT_EQ(result.message.rfind("Cannot read the database", 0), 0u)
            << c.name << ": " << result.message;
        // SectionCount 0 shows the result holds a default database, not the fields read before the
        // failing block.
        EXPECT_EQ(result.database.SectionCount, 0) << c.name << ": no partial database is kept";
    }

    const SectionDatabase fixture = MakeFixtureDatabase();
    const auto good = WriteSectionDatabase(fixture);
    // The loss-step count follows the 4-byte header, the 72-byte family-name block and three
    // 4-byte ranges: offset 88.
    const std::size_t lossCountAt = 4 + 36 * 2 + 4 * 3;
    // Offsets 0 and 2 hold the two leading int16 counts; both -1 and the most negative value must
    // be rejected.
    for (const std::size_t at : {std::size_t{0}, std::size_t{2}, lossCountAt}) {
        for (const std::int16_t value : {std::int16_t{-1}, std::int16_t{-32768}}) {
            auto bytes = good;
            PutInt16(bytes, at, value);
            EXPECT_EQ(Load(bytes).status, DatabaseLoadStatus::ReadFailure)
                << "count at " << at << " = " << value;
        }
    }
    auto bytes = good;
    // The grade count is one signed byte, so 0xFF reads as -1.
    bytes[GradeCountOffset(fixture)] = 0xFF; // grade count -1
    EXPECT_EQ(Load(bytes).status, DatabaseLoadStatus::ReadFailure);
}

TEST(SectionDatabaseReader, NoAnnexesIsAValidDatabase) {
    SectionDatabase db = MakeFixtureDatabase();
    // Unlike the other blocks, a zero annex count is accepted and reading goes on to the service
    // lives.
    db.Annexes.clear();
    const auto result = Load(WriteSectionDatabase(db));
    ASSERT_TRUE(result.ok()) << result.detail;
    EXPECT_EQ(result.database.AnnexCount, 0);
    EXPECT_EQ(result.database.ServiceLifeYears, db.ServiceLifeYears);
}

TEST(SectionDatabaseReader, EveryTruncationIsAReadFailureAndTrailingBytesAreIgnored) {
    const auto bytes = WriteSectionDatabase(MakeFixtureDatabase());
    // Every length from 0 up to one byte short must fail, with a detail saying the data ends,
    // whichever field the cut falls in.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        const std::vector<std::uint8_t> shorter(bytes.begin(),
                                                bytes.begin() + static_cast<std::ptrdiff_t>(cut));
        const auto result = Load(shorter);
        ASSERT_EQ(result.status, DatabaseLoadStatus::ReadFailure) << "cut at " << cut;
        ASSERT_NE(result.detail.find("ends"), std::string::npos) << result.detail;
    }
    auto longer = bytes;
    // Seven extra bytes after the last field are not read; the last limit still loads as 500.
    longer.insert(longer.end(), {1, 2, 3, 4, 5, 6, 7});
    const auto result = Load(longer);
    ASSERT_TRUE(result.ok()) << result.detail;
    EXPECT_EQ(result.database.MaxEccentricityAsd, 500);
}

TEST(SectionDatabaseReader, NameLengthAbove18IsAReadFailure) {
    auto bytes = WriteSectionDatabase(MakeFixtureDatabase());
    // Byte 4 is the first family name's length; 19 is one more than the 18 character slots of a
    // record.
    bytes[4] = 19;
    EXPECT_EQ(Load(bytes).status, DatabaseLoadStatus::ReadFailure);
}

TEST(SectionDatabaseReader, FileOutcomes) {
    const auto folder = test::FreshTestFolder();
    const auto path = folder / kSectionDatabaseFileName;
    // The file does not exist yet, so loading reports FileMissing and the path is not acceptable.
    EXPECT_EQ(LoadSectionDatabase(path, Texts()).status, DatabaseLoadStatus::FileMissing);
    EXPECT_FALSE(IsAcceptableDatabasePath(path));

    const auto bytes = WriteSectionDatabase(MakeFixtureDatabase());
    test::WriteFile(path, std::string(bytes.begin(), bytes.end()));
    const auto result = LoadSectionDatabase(path, Texts());
    ASSERT_TRUE(result.ok()) << result.detail;
    EXPECT_EQ(result.database.SectionNames[2], "U 10");
    EXPECT_TRUE(IsAcceptableDatabasePath(path));

    // A valid database under another name is not accepted when the user picks it.
    const auto other = folder / "copy.daa";
    std::filesystem::copy_file(path, other);
    EXPECT_FALSE(IsAcceptableDatabasePath(other));

    // A folder where the file should be is a read failure, not a missing file.
    const auto folderPath = folder / "sub" / kSectionDatabaseFileName;
    std::filesystem::create_directories(folderPath);
    EXPECT_EQ(LoadSectionDatabase(folderPath, Texts()).status, DatabaseLoadStatus::ReadFailure);
    // Removes only this test's folder; TestFolder itself is removed when the program ends.
    std::filesystem::remove_all(folder);
}

TEST(SectionDatabaseReader, FailureMessageFallsBackWhenTheLanguageLacksText8) {
    const std::vector<std::uint8_t> empty;
    // Two language lines are too few to hold text 8, so the message must come from the fallback
    // text that names the section database.
    const auto result = LoadSectionDatabase(std::span<const std::uint8_t>(empty), LanguageTexts({"a", "b"}));
    EXPECT_EQ(result.status, DatabaseLoadStatus::ReadFailure);
    EXPECT_NE(result.message.find("section database"), std::string::npos) << result.message;
}

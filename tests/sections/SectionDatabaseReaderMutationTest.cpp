// The reader never crashes, hangs, reads out of bounds or allocates from a corrupt count: thousands of
// deterministic corruptions of a valid file either load into a consistent database or fail cleanly.
// Run under AddressSanitizer and UndefinedBehaviorSanitizer by scripts/test.

#include "sections/SectionDatabaseReader.h"

#include "SectionDatabaseWriter.h"
#include "base/TextEncoding.h"
#include "support/FixtureDatabase.h"

#include <gtest/gtest.h>

#include <random>

using namespace tarnello;

namespace {

std::size_t Characters(const std::string& utf8) {
    return Utf8ToUtf16(utf8).size();
}

// Every array has the size its count gives: what the rest of the program indexes by.
void ExpectConsistent(const SectionDatabase& db, int variant) {
    SCOPED_TRACE("variant " + std::to_string(variant));
    const auto f = static_cast<std::size_t>(db.FamilyCount), s = static_cast<std::size_t>(db.SectionCount),
               l = static_cast<std::size_t>(db.LossStepCount), g = static_cast<std::size_t>(db.GradeCount);
    ASSERT_GT(db.FamilyCount, 0);
    ASSERT_GT(db.SectionCount, 0);
    ASSERT_GT(db.LossStepCount, 0);
    ASSERT_GT(db.GradeCount, 0);
    ASSERT_EQ(db.FamilyNames.size(), f);
    ASSERT_EQ(db.FamilyRanges.size(), f + 1);
    ASSERT_EQ(db.LossSteps.size(), l);
    for (const auto* table : {&db.TabA, &db.TabI, &db.TabWel, &db.TabWpl}) {
        ASSERT_EQ(table->size(), l);
        for (const auto& row : *table)
            ASSERT_EQ(row.size(), s);
    }
    ASSERT_EQ(db.SectionNames.size(), s);
    ASSERT_EQ(db.IsUType.size(), s);
    for (const auto* v :
         {&db.SectionHeight, &db.PairWidth, &db.PairMass, &db.FlangeThickness, &db.WebThickness,
          &db.FlangeWidth, &db.WebAngle, &db.SectionR0, &db.SectionSy, &db.MaxPileLength})
        ASSERT_EQ(v->size(), s);
    ASSERT_EQ(db.GradeNames.size(), g);
    ASSERT_EQ(db.GradeFyMPa.size(), g);
    ASSERT_EQ(db.GradeFyKsi.size(), g);
    ASSERT_EQ(db.GradeAvailability.size(), s);
    for (const auto& row : db.GradeAvailability)
        ASSERT_EQ(row.size(), g);
    ASSERT_EQ(db.Annexes.size(), static_cast<std::size_t>(db.AnnexCount));
    for (const auto& annex : db.Annexes) {
        ASSERT_FALSE(annex.AnnexYears.empty());
        for (const auto& table : annex.tables) {
            ASSERT_FALSE(table.captions.empty());
            ASSERT_EQ(table.values.size(), annex.AnnexYears.size());
            for (const auto& row : table.values)
                ASSERT_EQ(row.size(), table.captions.size());
        }
    }
    ASSERT_EQ(db.ServiceLifeYears.size(), static_cast<std::size_t>(db.ServiceLifeCount));
    ASSERT_EQ(db.ProtectionYears.size(), static_cast<std::size_t>(db.ProtectionCount));
    ASSERT_GT(db.ServiceLifeCount, 0);
    ASSERT_GT(db.ProtectionCount, 0);
    ASSERT_GT(db.GammaAnnexCount, 0);
    ASSERT_EQ(db.GammaAnnexNames.size(), static_cast<std::size_t>(db.GammaAnnexCount));
    ASSERT_EQ(db.GammaM0.size(), db.GammaAnnexNames.size());
    ASSERT_EQ(db.GammaM1.size(), db.GammaAnnexNames.size());
    for (const auto* names : {&db.FamilyNames, &db.SectionNames, &db.GradeNames, &db.GammaAnnexNames})
        for (const auto& name : *names)
            ASSERT_LE(Characters(name), kString18MaxLength);
}

void LoadVariant(const std::vector<std::uint8_t>& bytes, const LanguageTexts& texts, int variant, int& loaded,
                 int& failed) {
    const auto result = LoadSectionDatabase(std::span<const std::uint8_t>(bytes), texts);
    if (result.ok()) {
        ++loaded;
        ExpectConsistent(result.database, variant);
    } else {
        ++failed;
        ASSERT_EQ(result.status, DatabaseLoadStatus::ReadFailure) << variant;
        ASSERT_FALSE(result.detail.empty()) << variant;
        ASSERT_EQ(result.database.SectionCount, 0) << variant;
    }
}

} // namespace

TEST(SectionDatabaseReaderMutation, CorruptedFilesLoadConsistentlyOrFailCleanly) {
    const LanguageTexts texts({"q", "o", "all", "r3", "r4", "r5", "r6", "free", "Cannot read the database"});
    const auto good = WriteSectionDatabase(test::MakeFixtureDatabase());
    int loaded = 0, failed = 0, variant = 0;

    // Every byte flipped in two ways.
    for (std::size_t at = 0; at < good.size(); ++at)
        for (const std::uint8_t mask : {0x80, 0xFF}) {
            auto bytes = good;
            bytes[at] ^= mask;
            LoadVariant(bytes, texts, variant++, loaded, failed);
        }

    // Every 16-bit field position set to the counts that break naive readers.
    for (std::size_t at = 0; at + 1 < good.size(); ++at)
        for (const std::uint16_t value : {0xFFFF, 0x7FFF}) {
            auto bytes = good;
            bytes[at] = static_cast<std::uint8_t>(value & 0xFF);
            bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
            LoadVariant(bytes, texts, variant++, loaded, failed);
        }

    // Random corruption of several bytes at once, also cut short, from a fixed seed.
    std::mt19937 random(20170701);
    for (int i = 0; i < 1000; ++i) {
        auto bytes = good;
        const int changes = 1 + static_cast<int>(random() % 8);
        for (int c = 0; c < changes; ++c)
            bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
        if (i % 4 == 0) bytes.resize(random() % bytes.size());
        LoadVariant(bytes, texts, variant++, loaded, failed);
    }

    // Both outcomes occur: the test exercises the loading paths, not only the first check.
    EXPECT_GT(loaded, 500);
    EXPECT_GT(failed, 500);
}

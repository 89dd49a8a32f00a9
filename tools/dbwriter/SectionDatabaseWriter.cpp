/*
 * Serialises a SectionDatabase into one byte vector through ByteWriter, least significant byte
 * first, in a single fixed order. The order is: the family and section counts and names, the
 * family ranges, the loss steps and four property tables, the per-section geometry, the grades and
 * their availability, the annexes, the service lives and protection durations, the EC3 table, the
 * limits and the partial factors. Names and captions are scrambled on the way out, and web angles
 * are turned from radians into degrees. Each size tied to another vector is checked first, and a
 * mismatch throws instead of returning a buffer.
 */
#include "SectionDatabaseWriter.h"

#include "base/TextEncoding.h"
#include "sections/SectionDatabaseReader.h"

#include <bit>
#include <numbers>
#include <stdexcept>

namespace tarnello {

namespace {

// Appends values to a growing buffer. Take hands the buffer over once the whole database is
// written.
class ByteWriter {
public:
    void Int8(std::int8_t value) { m_bytes.push_back(static_cast<std::uint8_t>(value)); }
    void Int16(std::int16_t value) {
        const auto bits = static_cast<std::uint16_t>(value);
        m_bytes.push_back(static_cast<std::uint8_t>(bits & 0xFF));
        m_bytes.push_back(static_cast<std::uint8_t>(bits >> 8));
    }
    // Counts are stored as signed 16-bit values, so 32767 is the largest that round-trips. For
    // example, 40000 entries throw instead of wrapping to a negative count.
    void Count(std::size_t count) {
        if (count > 32767) throw std::length_error("a count of the section database exceeds 32767");
        Int16(static_cast<std::int16_t>(count));
    }
    // Writes the double's bit pattern unchanged, low byte first. For example, 1.0 becomes 00 00 00
    // 00 00 00 F0 3F.
    void Double(double value) {
        auto bits = std::bit_cast<std::uint64_t>(value);
        for (int i = 0; i < 8; ++i, bits >>= 8)
            m_bytes.push_back(static_cast<std::uint8_t>(bits & 0xFF));
    }
    void Doubles(const std::vector<double>& values) {
        for (const double value : values)
            Double(value);
    }
    void Int16s(const std::vector<std::int16_t>& values) {
        for (const auto value : values)
            Int16(value);
    }
    void Byte(std::uint8_t value) { m_bytes.push_back(value); }
    std::vector<std::uint8_t> Take() { return std::move(m_bytes); }

private:
    std::vector<std::uint8_t> m_bytes;
};

enum class NameScramble { RunningOffset, Plain };

// Each name becomes one length byte plus exactly kString18MaxLength zero-padded bytes, after
// conversion to Windows-1252 and truncation. Another 17 zero bytes per name follow the whole
// block. With RunningOffset, NextNameOffset advances the offset once per name, so a name's
// scrambling depends on its position in the block. Every byte except the last is shifted by its
// index plus that offset, modulo 256.
void WriteNameBlock(ByteWriter& out, const std::vector<String18>& names, NameScramble scramble, int offset) {
    for (const auto& name : names) {
        std::string stored = Utf8ToWindows1252(name);
        if (stored.size() > kString18MaxLength) stored.resize(kString18MaxLength);
        if (scramble == NameScramble::RunningOffset) {
            offset = NextNameOffset(offset);
            for (std::size_t j = 0; j + 1 < stored.size(); ++j) {
                const int code = static_cast<unsigned char>(stored[j]) + static_cast<int>(j) + offset;
                stored[j] = static_cast<char>(static_cast<unsigned char>(code & 0xFF));
            }
        }
        out.Byte(static_cast<std::uint8_t>(stored.size()));
        for (std::size_t i = 0; i < kString18MaxLength; ++i)
            out.Byte(i < stored.size() ? static_cast<std::uint8_t>(stored[i]) : 0);
    }
    for (std::size_t i = 0; i < 17 * names.size(); ++i)
        out.Byte(0);
}

// A UTF-16 string is stored as a count of code units followed by each unit in 16 bits. Units above
// 0x7FFF keep their bits through the signed cast.
void WriteWide(ByteWriter& out, const std::u16string& units) {
    out.Count(units.size());
    for (const char16_t unit : units)
        out.Int16(static_cast<std::int16_t>(static_cast<std::uint16_t>(unit)));
}

// Rows are written back to back with no per-row count, so the reader relies on every row having
// exactly columns values. A wrong-length row throws rather than shifting all later data.
void WriteTable(ByteWriter& out, const std::vector<std::vector<double>>& table, std::size_t columns) {
    for (const auto& row : table) {
        if (row.size() != columns)
            throw std::invalid_argument("a table row of the section database has the wrong length");
        out.Doubles(row);
    }
}

void WriteAnnex(ByteWriter& out, const CorrosionAnnex& annex) {
    WriteWide(out, Utf8ToUtf16(annex.AnnexName));
    out.Count(annex.AnnexYears.size());
    out.Int16s(annex.AnnexYears);
    for (int t = 0; t < 3; ++t) {
        const ExposureTable& table = annex.tables[static_cast<std::size_t>(t)];
        // The caption count comes before the captions. It also fixes the column count of the
        // table's values.
        out.Count(table.captions.size());
        for (const auto& caption : table.captions) {
            std::u16string units = Utf8ToUtf16(caption);
            // Each code unit is shifted by 50 plus its 1-based position modulo a per-table value,
            // in char16_t arithmetic.
            for (std::size_t i = 0; i < units.size(); ++i) {
                const int p = static_cast<int>(i) + 1;
                units[i] = static_cast<char16_t>(units[i] + 50 + (p % CaptionScrambleModulus(t)));
            }
            WriteWide(out, units);
        }
        // A table needs exactly one row per entry of AnnexYears.
        if (table.values.size() != annex.AnnexYears.size())
            throw std::invalid_argument("an annex table needs one row per service life");
        WriteTable(out, table.values, table.captions.size());
    }
}

} // namespace

std::vector<std::uint8_t> WriteSectionDatabase(const SectionDatabase& db) {
    const std::size_t sections = db.SectionNames.size();
    ByteWriter out;
    // Both counts come first, because the name blocks and tables that follow are sized by them.
    out.Count(db.FamilyNames.size());
    out.Count(sections);
    WriteNameBlock(out, db.FamilyNames, NameScramble::RunningOffset, kFamilyNameOffsetStart);
    // The ranges hold one pair per family plus one more pair.
    if (db.FamilyRanges.size() != db.FamilyNames.size() + 1)
        throw std::invalid_argument("FamilyRanges needs one entry more than FamilyNames");
    for (const auto& [first, last] : db.FamilyRanges) {
        out.Int16(first);
        out.Int16(last);
    }
    out.Count(db.LossSteps.size());
    out.Int16s(db.LossSteps);
    // The four property tables are written in the order A, I, W_el, W_pl. Each has one row per
    // loss step and one column per section.
    for (const auto* table : {&db.TabA, &db.TabI, &db.TabWel, &db.TabWpl}) {
        if (table->size() != db.LossSteps.size())
            throw std::invalid_argument("a property table needs one row per loss step");
        WriteTable(out, *table, sections);
    }
    WriteNameBlock(out, db.SectionNames, NameScramble::RunningOffset, kSectionNameOffsetStart);
    // Each per-section array must hold exactly one value per section. The lambda checks the length
    // and writes the values in one step.
    auto perSection = [&](const std::vector<double>& values) {
        if (values.size() != sections)
            throw std::invalid_argument("a per-section array has the wrong length");
        out.Doubles(values);
    };
    if (db.IsUType.size() != sections) throw std::invalid_argument("IsUType has the wrong length");
    // Pile type is written as a 16-bit 1 for a U-type pile and 0 otherwise.
    for (const bool u : db.IsUType)
        out.Int16(u ? 1 : 0);
    perSection(db.SectionHeight);
    perSection(db.PairWidth);
    perSection(db.PairMass);
    perSection(db.FlangeThickness);
    perSection(db.WebThickness);
    perSection(db.FlangeWidth);
    // WebAngle is held in radians and written in degrees, for example 0.7854 becomes 45.0. The
    // copy leaves db unchanged.
    std::vector<double> degrees = db.WebAngle;
    for (auto& angle : degrees)
        angle = angle * 180.0 / std::numbers::pi;
    perSection(degrees);
    perSection(db.SectionR0);
    perSection(db.SectionSy);
    perSection(db.MaxPileLength);

    const std::size_t grades = db.GradeNames.size();
    // The grade count is a single signed byte, unlike the 16-bit counts elsewhere, which is why
    // its limit is 127.
    if (grades > 127) throw std::length_error("more than 127 steel grades");
    out.Int8(static_cast<std::int8_t>(grades));
    WriteNameBlock(out, db.GradeNames, NameScramble::RunningOffset, kGradeNameOffsetStart);
    if (db.GradeFyMPa.size() != grades || db.GradeFyKsi.size() != grades)
        throw std::invalid_argument("the yield strengths need one value per grade");
    out.Doubles(db.GradeFyMPa);
    out.Doubles(db.GradeFyKsi);
    if (db.GradeAvailability.size() != sections)
        throw std::invalid_argument("GradeAvailability needs one row per section");
    // Availability is written section by section, with one signed byte per grade.
    for (const auto& row : db.GradeAvailability) {
        if (row.size() != grades) throw std::invalid_argument("GradeAvailability needs one code per grade");
        for (const auto code : row)
            out.Int8(code);
    }

    out.Count(db.Annexes.size());
    for (const auto& annex : db.Annexes)
        WriteAnnex(out, annex);
    out.Count(db.ServiceLifeYears.size());
    out.Int16s(db.ServiceLifeYears);
    out.Count(db.ProtectionYears.size());
    out.Int16s(db.ProtectionYears);
    // The EC3 table is written row by row, with no count before it.
    for (const auto& row : db.Ec3Table)
        for (const double value : row)
            out.Double(value);
    out.Double(db.MaxMEd);
    out.Double(db.MaxVEd);
    out.Double(db.MaxNEd);
    out.Double(db.MaxWallLength);
    out.Double(db.MaxProjectRate);
    // The partial-factor names are preceded by their count and stored with Plain, so they are not
    // scrambled like the other name blocks.
    out.Count(db.GammaAnnexNames.size());
    WriteNameBlock(out, db.GammaAnnexNames, NameScramble::Plain, 0);
    if (db.GammaM0.size() != db.GammaAnnexNames.size() || db.GammaM1.size() != db.GammaAnnexNames.size())
        throw std::invalid_argument("the partial factors need one value per annex");
    out.Doubles(db.GammaM0);
    out.Doubles(db.GammaM1);
    out.Double(db.MaxMAsd);
    out.Double(db.MaxNAsd);
    out.Double(db.MaxEccentricityAsd);
    return out.Take();
}

} // namespace tarnello

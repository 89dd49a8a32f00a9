/*
 * Turns the bytes of the section database file into a SectionDatabase. The path overload checks
 * that the file exists and is not too large, reads the whole file and hands the bytes to the span
 * overload. ReadDatabase parses every block in the one order the file stores them, each count
 * before its block, through a ByteReader that checks the length before each read. FindUnsoundValue
 * then validates the values, and only then are the derived imperial limits and the grade remark
 * texts filled in. Every failure returns ReadFailure with a localized message, except a missing
 * file, which is FileMissing without a message.
 */
#include "sections/SectionDatabaseReader.h"

#include "sections/DatabaseValues.h"

#include "base/TextEncoding.h"
#include "base/TextIds.h"
#include "base/Units.h"

#include <bit>
#include <cmath>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <system_error>

namespace tarnello {

namespace {

// A sane database is a few hundred kilobytes; anything this large is not one.
constexpr std::uintmax_t kMaxDatabaseFileBytes = 256u * 1024u * 1024u;

// A length byte followed by 18 character bytes.
constexpr std::size_t kNameRecordBytes = 19;
// The bytes each name takes in total: its 19-byte record plus 17 bytes of the padding that follows
// all the records.
constexpr std::size_t kNameSlotBytes = 36;

// A type of its own, so that LoadSectionDatabase catches read failures and bad_alloc but lets
// other exceptions pass.
struct ReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Sequential little-endian reads that check the remaining length before every read and allocation.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    void Need(std::size_t count, const char* what) const {
        // m_pos never goes past the size, because every advance is checked first, so this
        // subtraction cannot wrap. With 10 bytes, position 8 and count 4, the 2 bytes left are too
        // few and it throws.
        if (m_bytes.size() - m_pos < count)
            throw ReadError(std::string("the file ends at byte ") + std::to_string(m_bytes.size()) +
                            " in the middle of " + what + " (at byte " + std::to_string(m_pos) + ", " +
                            std::to_string(count) + " bytes needed)");
    }
    // Need() for count * size bytes, without overflow.
    void NeedElements(std::size_t count, std::size_t size, const char* what) const {
        // Dividing instead of multiplying avoids overflow. When the elements do not fit, asking
        // for one byte more than remains raises the usual message; for example, with 20 bytes
        // left, a size of 8 and a count of 3, 3 > 2 throws.
        if (size != 0 && count > (m_bytes.size() - m_pos) / size) Need(m_bytes.size() - m_pos + 1, what);
    }

    std::int8_t Int8(const char* what) {
        Need(1, what);
        return static_cast<std::int8_t>(m_bytes[m_pos++]);
    }
    std::uint8_t Byte(const char* what) {
        Need(1, what);
        return m_bytes[m_pos++];
    }
    std::int16_t Int16(const char* what) {
        Need(2, what);
        // Little-endian: the bytes 0x34 0x12 give 0x1234.
        const auto value = static_cast<std::uint16_t>(m_bytes[m_pos] | (m_bytes[m_pos + 1] << 8));
        m_pos += 2;
        return static_cast<std::int16_t>(value);
    }
    char16_t Unit16(const char* what) {
        return static_cast<char16_t>(static_cast<std::uint16_t>(Int16(what)));
    }
    double Double(const char* what) {
        Need(8, what);
        std::uint64_t bits = 0;
        // Bytes are taken from the last to the first, so the first byte ends up lowest; bit_cast
        // then reads the 64 bits as a double.
        for (int i = 7; i >= 0; --i)
            bits = (bits << 8) | m_bytes[m_pos + static_cast<std::size_t>(i)];
        m_pos += 8;
        return std::bit_cast<double>(bits);
    }
    void Skip(std::size_t count, const char* what) {
        Need(count, what);
        m_pos += count;
    }
    std::size_t Position() const { return m_pos; }

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_pos = 0;
};

// A count field: negative is never valid; zero only where the block may be empty.
std::size_t ReadCount(ByteReader& in, std::int16_t& stored, const char* what, bool zeroAllowed) {
    // The position is taken before the read, so the error names the first byte of the count.
    const std::size_t at = in.Position();
    stored = in.Int16(what);
    // Within this file, only the annex count is read with zeroAllowed set.
    if (stored < 0 || (stored == 0 && !zeroAllowed))
        throw ReadError(std::string(what) + " is " + std::to_string(stored) + " (at byte " +
                        std::to_string(at) + ")");
    return static_cast<std::size_t>(stored);
}

std::vector<double> ReadDoubles(ByteReader& in, std::size_t count, const char* what) {
    // The whole block is checked before the vector is sized, so a huge count cannot allocate more
    // than the file holds.
    in.NeedElements(count, 8, what);
    std::vector<double> values(count);
    for (auto& value : values)
        value = in.Double(what);
    return values;
}

std::vector<std::int16_t> ReadInt16s(ByteReader& in, std::size_t count, const char* what) {
    in.NeedElements(count, 2, what);
    std::vector<std::int16_t> values(count);
    for (auto& value : values)
        value = in.Int16(what);
    return values;
}

// rows x columns doubles stored row after row.
std::vector<std::vector<double>> ReadTable(ByteReader& in, std::size_t rows, std::size_t columns,
                                           const char* what) {
    // rows * columns * 8 bytes checked at once; columns never exceeds 32767, so columns * 8 does
    // not overflow.
    in.NeedElements(rows, columns * 8, what);
    std::vector<std::vector<double>> table(rows);
    for (auto& row : table)
        row = ReadDoubles(in, columns, what);
    return table;
}

enum class NameScramble { RunningOffset, Plain };

// A name block of k names: k records of 19 bytes, then 17 * k bytes of padding.
std::vector<String18> ReadNameBlock(ByteReader& in, std::size_t count, NameScramble scramble, int offset,
                                    const char* what) {
    // Checks the 36 bytes per name, records and padding together, before anything is reserved.
    in.NeedElements(count, kNameSlotBytes, what);
    std::vector<String18> names;
    names.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = in.Position();
        const std::size_t length = in.Byte(what);
        if (length > kString18MaxLength)
            throw ReadError(std::string(what) + ": a name has the length " + std::to_string(length) +
                            ", more than 18 (at byte " + std::to_string(at) + ")");
        // All 18 character bytes are always read, so the next record starts at the right place;
        // only the first `length` are kept.
        std::string stored(kString18MaxLength, '\0');
        for (auto& c : stored)
            c = static_cast<char>(in.Byte(what));
        stored.resize(length);
        if (scramble == NameScramble::RunningOffset) {
            // The offset is carried from one name to the next within the block, so even the first
            // name is decoded with the advanced offset, not with the start value.
            offset = NextNameOffset(offset);
            // Every character but the last is stored shifted by its position and the block's offset.
            for (std::size_t j = 0; j + 1 < length; ++j) {
                // A hypothetical case: with offset 3, byte 72 at j = 1 gives 68. The mask wraps
                // negative results, so -2 becomes 254.
                const int plain = static_cast<unsigned char>(stored[j]) - static_cast<int>(j) - offset;
                stored[j] = static_cast<char>(static_cast<unsigned char>(plain & 0xFF));
            }
        }
        names.push_back(Windows1252ToUtf8(stored));
    }
    // The padding follows all the records of the block, not each name.
    in.Skip((kNameSlotBytes - kNameRecordBytes) * count, what);
    return names;
}

std::u16string ReadWideUnits(ByteReader& in, const char* what) {
    const std::size_t at = in.Position();
    // Zero is allowed and gives an empty text; only a negative length is refused.
    const std::int16_t length = in.Int16(what);
    if (length < 0)
        throw ReadError(std::string(what) + ": a text has the length " + std::to_string(length) +
                        " (at byte " + std::to_string(at) + ")");
    in.NeedElements(static_cast<std::size_t>(length), 2, what);
    std::u16string units(static_cast<std::size_t>(length), u'\0');
    for (auto& unit : units)
        unit = in.Unit16(what);
    return units;
}

// Caption p (1-based) of table t is stored as plain + 50 + (p mod q), q = 4, 5, 6.
std::string ReadScrambledCaption(ByteReader& in, int modulus, const char* what) {
    std::u16string units = ReadWideUnits(in, what);
    for (std::size_t i = 0; i < units.size(); ++i) {
        const int p = static_cast<int>(i) + 1;
        // The arithmetic is done in int and the result wraps modulo 65536 when cast back. For
        // example, unit 116 at p = 1 with q = 4 gives 116 - 50 - 1 = 65.
        units[i] = static_cast<char16_t>(units[i] - 50 - (p % modulus));
    }
    return Utf16ToUtf8(units);
}

CorrosionAnnex ReadAnnex(ByteReader& in) {
    CorrosionAnnex annex;
    annex.AnnexName = Utf16ToUtf8(ReadWideUnits(in, "an annex name"));
    std::int16_t rowCount = 0;
    // A single row count serves the service lives and all three tables of the annex.
    const std::size_t rows = ReadCount(in, rowCount, "the row count of an annex", false);
    annex.AnnexYears = ReadInt16s(in, rows, "the service lives of an annex");
    static constexpr const char* kCountNames[3] = {"the column count of annex table 1",
                                                   "the column count of annex table 2",
                                                   "the column count of annex table 3"};
    for (int t = 0; t < 3; ++t) {
        ExposureTable& table = annex.tables[static_cast<std::size_t>(t)];
        std::int16_t columnCount = 0;
        const std::size_t columns = ReadCount(in, columnCount, kCountNames[t], false);
        // Each caption takes at least its 2-byte length field, which bounds the reserve below.
        in.NeedElements(columns, 2, "the column captions of an annex table");
        table.captions.reserve(columns);
        for (std::size_t c = 0; c < columns; ++c)
            table.captions.push_back(
                ReadScrambledCaption(in, CaptionScrambleModulus(t), "the column captions of an annex table"));
        // The stored captions are kept before ApplyEnvironmentTexts overwrites `captions` with the
        // language's texts.
        table.fileCaptions = table.captions;
        table.values = ReadTable(in, rows, columns, "the values of an annex table");
    }
    return annex;
}

SectionDatabase ReadDatabase(std::span<const std::uint8_t> bytes) {
    ByteReader in(bytes);
    SectionDatabase db;
    // Both counts must be positive; the section count sizes every per-section block and each table
    // row below.
    const std::size_t families = ReadCount(in, db.FamilyCount, "the family count", false);
    const std::size_t sections = ReadCount(in, db.SectionCount, "the section count", false);
    db.FamilyNames =
        ReadNameBlock(in, families, NameScramble::RunningOffset, kFamilyNameOffsetStart, "the family names");
    in.NeedElements(families + 1, 4, "the family ranges");
    db.FamilyRanges.resize(families + 1);
    for (auto& range : db.FamilyRanges) {
        range.first = in.Int16("the family ranges");
        range.second = in.Int16("the family ranges");
    }

    // Steps are rows and sections are columns in each of the four tables.
    const std::size_t steps = ReadCount(in, db.LossStepCount, "the loss step count", false);
    db.LossSteps = ReadInt16s(in, steps, "the loss steps");
    db.TabA = ReadTable(in, steps, sections, "the area table");
    db.TabI = ReadTable(in, steps, sections, "the second moment of area table");
    db.TabWel = ReadTable(in, steps, sections, "the elastic modulus table");
    db.TabWpl = ReadTable(in, steps, sections, "the plastic modulus table");

    db.SectionNames = ReadNameBlock(in, sections, NameScramble::RunningOffset, kSectionNameOffsetStart,
                                    "the section names");
    const std::vector<std::int16_t> types = ReadInt16s(in, sections, "the section types");
    db.IsUType.assign(sections, false);
    // Any nonzero type code counts as a U section.
    for (std::size_t s = 0; s < sections; ++s)
        db.IsUType[s] = types[s] != 0;
    db.SectionHeight = ReadDoubles(in, sections, "the section heights");
    db.PairWidth = ReadDoubles(in, sections, "the pair widths");
    db.PairMass = ReadDoubles(in, sections, "the pair masses");
    db.FlangeThickness = ReadDoubles(in, sections, "the flange thicknesses");
    db.WebThickness = ReadDoubles(in, sections, "the web thicknesses");
    db.FlangeWidth = ReadDoubles(in, sections, "the flange widths");
    db.WebAngle = ReadDoubles(in, sections, "the web angles");
    for (auto& angle : db.WebAngle)
        angle = std::numbers::pi * angle / 180.0;
    db.SectionR0 = ReadDoubles(in, sections, "the r0 dimensions");
    db.SectionSy = ReadDoubles(in, sections, "the first moments of area");
    db.MaxPileLength = ReadDoubles(in, sections, "the maximum pile lengths");

    const std::size_t gradeCountAt = in.Position();
    // The grade count is one signed byte, so it is at most 127; zero and negative values are
    // refused.
    db.GradeCount = in.Int8("the grade count");
    if (db.GradeCount <= 0)
        throw ReadError("the grade count is " + std::to_string(db.GradeCount) + " (at byte " +
                        std::to_string(gradeCountAt) + ")");
    const auto grades = static_cast<std::size_t>(db.GradeCount);
    db.GradeNames =
        ReadNameBlock(in, grades, NameScramble::RunningOffset, kGradeNameOffsetStart, "the grade names");
    db.GradeFyMPa = ReadDoubles(in, grades, "the yield strengths in MPa");
    db.GradeFyKsi = ReadDoubles(in, grades, "the yield strengths in ksi");
    // One signed byte per section and grade, section by section.
    in.NeedElements(sections, grades, "the grade availability");
    db.GradeAvailability.assign(sections, std::vector<std::int8_t>(grades, 0));
    for (auto& row : db.GradeAvailability)
        for (auto& code : row)
            code = in.Int8("the grade availability");

    // Zero annexes is valid; the language check then ends with the sort-list texts instead of
    // annex captions.
    const std::size_t annexes = ReadCount(in, db.AnnexCount, "the annex count", true);
    // Each annex record takes at least 12 bytes: never reserve more than the file can hold.
    in.NeedElements(annexes, 12, "the corrosion annexes");
    db.Annexes.reserve(annexes);
    for (std::size_t a = 0; a < annexes; ++a)
        db.Annexes.push_back(ReadAnnex(in));

    const std::size_t lives = ReadCount(in, db.ServiceLifeCount, "the service life count", false);
    db.ServiceLifeYears = ReadInt16s(in, lives, "the service lives");
    const std::size_t protections = ReadCount(in, db.ProtectionCount, "the protection count", false);
    db.ProtectionYears = ReadInt16s(in, protections, "the protection durations");

    // 25 doubles, row by row, corner [0][0] included.
    for (auto& row : db.Ec3Table)
        for (auto& value : row)
            value = in.Double("the water-pressure reduction table");
    db.MaxMEd = in.Double("the limit of M_Ed");
    db.MaxVEd = in.Double("the limit of V_Ed");
    db.MaxNEd = in.Double("the limit of N_Ed");
    db.MaxWallLength = in.Double("the limit of the wall length");
    db.MaxProjectRate = in.Double("the limit of the project rate");

    const std::size_t gammaAnnexes =
        ReadCount(in, db.GammaAnnexCount, "the partial-factor annex count", false);
    db.GammaAnnexNames =
        ReadNameBlock(in, gammaAnnexes, NameScramble::Plain, 0, "the partial-factor annex names");
    db.GammaM0 = ReadDoubles(in, gammaAnnexes, "the gamma_M0 values");
    db.GammaM1 = ReadDoubles(in, gammaAnnexes, "the gamma_M1 values");
    db.MaxMAsd = in.Double("the limit of the ASD moment");
    db.MaxNAsd = in.Double("the limit of the ASD axial force");
    db.MaxEccentricityAsd = in.Double("the limit of the ASD eccentricity");
    // Bytes after the last ASD limit are not read.
    return db;
}

std::string TextOr(const LanguageTexts& texts, int number, const char* fallback) {
    // The fallback covers text numbers outside the file, so Text is only called for a line that
    // exists.
    if (number >= 0 && static_cast<std::size_t>(number) < texts.size()) return texts.Text(number);
    return fallback;
}

DatabaseLoadResult Failure(const LanguageTexts& texts, std::string detail) {
    DatabaseLoadResult result;
    result.status = DatabaseLoadStatus::ReadFailure;
    // The localized heading and the detail are joined for display, and the detail is also kept on
    // its own.
    result.message =
        TextOr(texts, kTextDatabaseUnreadable, "The section database cannot be read.") + "\n" + detail;
    result.detail = std::move(detail);
    return result;
}

double TruncTo(double value, double scale) {
    // Callers multiply by `scale` first, so the value is cut toward zero at 1/scale: 236.27 × 10 =
    // 2362.7, cut to 2362, gives 236.2.
    return std::trunc(value) / scale;
}

} // namespace

void ComputeDerivedLimits(SectionDatabase& db) {
    // The reader always requires at least one loss step; an empty list would still give 0.
    db.MaxLoss = db.LossSteps.empty() ? 0.0 : static_cast<double>(db.LossSteps.back());
    db.MaxLossMils = TruncTo(10 * db.MaxLoss / kMmPerMil, 10);
    db.MaxMEdImperial = TruncTo(10 * db.MaxMEd / kKNmPerKipFtPerFt, 10);
    db.MaxVEdImperial = TruncTo(10 * db.MaxVEd / kKNPerKipPerFt, 10);
    db.MaxNEdImperial = TruncTo(10 * db.MaxNEd / kKNPerKipPerFt, 10);
    // The wall length is kept to 0.01 instead of 0.1.
    db.MaxWallLengthImperial = TruncTo(100 * db.MaxWallLength / kMetresPerFoot, 100);
    db.MaxProjectRateImperial = TruncTo(10 * db.MaxProjectRate / kMmPerMil, 10);
    db.MaxMAsdImperial = TruncTo(10 * db.MaxMAsd / kKNmPerKipFtPerFt, 10);
    db.MaxNAsdImperial = TruncTo(10 * db.MaxNAsd / kKNPerKipPerFt, 10);
    db.MaxEccentricityAsdImperial = TruncTo(10 * db.MaxEccentricityAsd / kMmPerInch, 10);
}

void SetGradeRemarkTexts(SectionDatabase& db, const LanguageTexts& texts) {
    // Codes 0..3 each get a text; a missing text leaves just " ".
    for (int c = 0; c < 4; ++c)
        db.GradeRemarkText[static_cast<std::size_t>(c)] = " " + TextOr(texts, kTextFirstGradeRemark + c, "");
}

DatabaseLoadResult LoadSectionDatabase(std::span<const std::uint8_t> bytes, const LanguageTexts& texts) {
    DatabaseLoadResult result;
    try {
        result.database = ReadDatabase(bytes);
    } catch (const ReadError& error) {
        return Failure(texts, error.what());
    } catch (const std::bad_alloc&) {
        return Failure(texts, "not enough memory for the tables of the file");
    }
    // Validation runs before the derived limits, so those are only computed from values that
    // passed.
    if (const auto unsound = FindUnsoundValue(result.database)) return Failure(texts, *unsound);
    ComputeDerivedLimits(result.database);
    SetGradeRemarkTexts(result.database, texts);
    result.status = DatabaseLoadStatus::Ok;
    return result;
}

DatabaseLoadResult LoadSectionDatabase(const std::filesystem::path& path, const LanguageTexts& texts) {
    std::error_code ec;
    // The error_code overload does not throw; a missing file is checked first, so it is reported
    // as FileMissing and not as a read failure.
    const auto status = std::filesystem::status(path, ec);
    if (status.type() == std::filesystem::file_type::not_found) {
        DatabaseLoadResult result;
        result.status = DatabaseLoadStatus::FileMissing;
        return result;
    }
    // Any other status error, such as a denied permission, sets ec.
    if (ec || std::filesystem::is_directory(status))
        return Failure(texts, "\"" + path.string() + "\" is not a readable file");
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) return Failure(texts, "\"" + path.string() + "\" cannot be read: " + ec.message());
    // The size is checked before the buffer is allocated.
    if (size > kMaxDatabaseFileBytes)
        return Failure(texts, "\"" + path.string() + "\" is far too large for a section database");
    std::ifstream file(path, std::ios::binary);
    if (!file) return Failure(texts, "\"" + path.string() + "\" cannot be opened");
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A short read, for example from a file that shrank after its size was taken, is refused
    // instead of parsed.
    if (file.gcount() != static_cast<std::streamsize>(bytes.size()))
        return Failure(texts, "\"" + path.string() + "\" could not be read to its end");
    return LoadSectionDatabase(std::span<const std::uint8_t>(bytes), texts);
}

bool IsAcceptableDatabasePath(const std::filesystem::path& path) {
    const std::string text = path.string();
    const std::string name = kSectionDatabaseFileName;
    // A byte-wise, case-sensitive comparison of the end of the path's text with the expected file
    // name.
    if (text.size() < name.size() || text.compare(text.size() - name.size(), name.size(), name) != 0)
        return false;
    std::error_code ec;
    // With the error_code overload, a failed query gives false instead of throwing.
    return std::filesystem::is_regular_file(path, ec);
}

} // namespace tarnello

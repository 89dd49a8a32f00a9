#pragma once
// Reads the section database file into a SectionDatabase.
//
// File layout (little-endian, no header): counts are signed int16 (the grade count int8), values IEEE
// doubles. Name blocks of k names take 36 * k bytes: k records of one length byte (0..18) and 18
// character bytes, then 17 * k bytes of padding. Family, section and grade names are scrambled with a
// running offset per block; the captions of the corrosion tables with a modulus of 4, 5 and 6.
// WebAngle is stored in degrees and held in radians.

#include "base/LanguageTexts.h"
#include "sections/SectionDatabase.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace tarnello {

inline constexpr char kSectionDatabaseFileName[] = "SSP Tarnello.daa";

enum class DatabaseLoadStatus {
    Ok,
    FileMissing, // no file at the path: the program asks the user where it is
    ReadFailure, // the file exists but cannot be read or its content is cut short or inconsistent
};

struct DatabaseLoadResult {
    DatabaseLoadStatus status = DatabaseLoadStatus::ReadFailure;
    // ReadFailure: language text 8 followed by the technical detail on a new line. Empty otherwise.
    std::string message;
    // ReadFailure: what went wrong and at which byte offset (English, for logs and tests).
    std::string detail;
    // Complete when status is Ok; empty otherwise (no partial database is kept).
    SectionDatabase database;

    bool ok() const { return status == DatabaseLoadStatus::Ok; }
};

// Reads a database from a file. `texts` supplies language text 8 (the failure message) and texts 3 to 6
// (the grade remark texts); a text the file lacks is replaced by a built-in English text or left empty.
DatabaseLoadResult LoadSectionDatabase(const std::filesystem::path& path, const LanguageTexts& texts);

// Reads a database from bytes already in memory. Bytes after the last field are ignored.
DatabaseLoadResult LoadSectionDatabase(std::span<const std::uint8_t> bytes, const LanguageTexts& texts);

// The rule for a file chosen by the user when the database was missing: its name must be the database's
// file name and it must exist. Otherwise the program asks again.
bool IsAcceptableDatabasePath(const std::filesystem::path& path);

// Fills the derived imperial limits and MaxLoss from the stored fields (truncated, not rounded).
void ComputeDerivedLimits(SectionDatabase& database);

// GradeRemarkText[c] = " " + language text 3 + c. Also called again when another language is loaded.
void SetGradeRemarkTexts(SectionDatabase& database, const LanguageTexts& texts);

// Offsets of the running name scramble: the offset before the first name of a block is 1 for family
// names, 2 for section names, 3 for grade names; this returns the offset used for the next name.
inline int NextNameOffset(int offset) {
    return (offset >= -13 && offset <= 13) ? offset + 2 : -13;
}
inline constexpr int kFamilyNameOffsetStart = 1;
inline constexpr int kSectionNameOffsetStart = 2;
inline constexpr int kGradeNameOffsetStart = 3;

// Modulus of the caption scramble of annex table t (0 atmospheric, 1 soil, 2 water).
inline constexpr int CaptionScrambleModulus(int table) {
    return 4 + table;
}

} // namespace tarnello

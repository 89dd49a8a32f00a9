#pragma once
// The entry points of the fuzz harnesses: each feeds arbitrary bytes to one reader of untrusted input and
// to what the program does next with what was read, and returns 0. A harness traps (a crash the fuzzer
// keeps) when a promise of the reader is broken, for example when a database that loads makes the engine
// print an infinite or NaN resistance. The libFuzzer build (scripts/fuzz) gives each its own executable;
// the test command replays the corpora and every kept crash input through the same functions.

#include <cstddef>
#include <cstdint>

namespace tarnello {
struct SectionDatabase;
}

namespace tarnello::fuzz {

// The seed database of the harnesses (fuzz/corpus/database/small.daa), for the readers that check values
// against its bounds.
const SectionDatabase& FuzzDatabase();

int Database(const std::uint8_t* data, std::size_t size);
int Language(const std::uint8_t* data, std::size_t size);
int Settings(const std::uint8_t* data, std::size_t size);
int Numbers(const std::uint8_t* data, std::size_t size);
int CatalogueSourceText(const std::uint8_t* data, std::size_t size);
int CommandLine(const std::uint8_t* data, std::size_t size);
int CasesCsv(const std::uint8_t* data, std::size_t size);
int Project(const std::uint8_t* data, std::size_t size);
int PointsCsv(const std::uint8_t* data, std::size_t size);
int Analysis(const std::uint8_t* data, std::size_t size);
int CliProject(const std::uint8_t* data, std::size_t size);

} // namespace tarnello::fuzz

#pragma once
// Finding sections, grades, families and annexes of the database by the names a user types.
// Names are compared without regard to letter case and blanks; an exact match wins. An unknown name is
// a UsageError that offers the closest names.

#include "sections/SectionDatabase.h"

#include <string>
#include <string_view>
#include <vector>

namespace tarnello::cli {

int FindSection(const SectionDatabase& database, std::string_view name);
int FindGrade(const SectionDatabase& database, std::string_view name);
// A family by its name, or by its index in the family choice: 0 covers all families ("all" too),
// 1 to FamilyCount are the families in file order. Returns that index.
int FindFamily(const SectionDatabase& database, std::string_view nameOrIndex);
// A corrosion annex by its name or its 0-based index.
int FindAnnex(const SectionDatabase& database, std::string_view nameOrIndex);

// Up to `count` names of `candidates` closest to `name` (edit distance on the compared form).
std::vector<std::string> ClosestNames(const std::vector<std::string>& candidates, std::string_view name,
                                      std::size_t count = 3);

// The name as shown in lists: the stored name without trailing blanks.
std::string DisplayName(std::string_view stored);

} // namespace tarnello::cli

namespace tarnello::cli {

// The family (1 to FamilyCount) whose range holds section `section`; 0 when none does.
int FamilyOfSection(const SectionDatabase& database, int section);
// "(°°)" and "(°°°)" for the availability codes 2 and 3 that carry a remark; empty otherwise.
std::string AvailabilityMark(int code);

} // namespace tarnello::cli

namespace tarnello::cli {
// A partial-factor set of the database by its name or 0-based index.
int FindGammaSet(const SectionDatabase& database, std::string_view nameOrIndex);
} // namespace tarnello::cli

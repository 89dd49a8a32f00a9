/*
 * Resolves what a user types for a section, grade, family, annex or partial-factor set to an index
 * in the database, and builds the error when nothing fits. FindName tries the trimmed exact name,
 * then the folded form (lower case, no whitespace), then the folded form without trailing '*'
 * marks. A single hit at a stage wins, and several hits at one stage throw. When no stage matches,
 * ThrowUnknown ranks the shown names with ClosestNames, which scores by edit distance and counts
 * containment as distance 1. Digit-only input is read as an index: families count from 1 with 0
 * for all, while annexes and partial-factor sets are 0-based.
 */
#include "cli/DataLookup.h"

#include "cli/CliErrors.h"
#include "cli/NumberInput.h"

#include <algorithm>
#include <cctype>
#include <numeric>

namespace tarnello::cli {

namespace {

// The form in which names are compared: lower case, without blanks.
std::string Folded(std::string_view name) {
    std::string folded;
    for (char ch : name) {
        // Every whitespace character is dropped, not only the outer ones, so "AZ 18" and "az18"
        // fold alike; the unsigned char casts keep negative chars away from isspace and tolower.
        if (std::isspace(static_cast<unsigned char>(ch))) continue;
        folded += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    return folded;
}

std::string WithoutMarks(std::string folded) {
    // Strips any run of trailing '*', so "az18**" becomes "az18"; a '*' inside the name stays.
    while (!folded.empty() && folded.back() == '*')
        folded.pop_back();
    return folded;
}

// Levenshtein distance kept in a single row of b.size()+1 cells: row[j] holds the cost of the part
// of a done so far against the first j characters of b, and diagonal keeps the previous row's
// row[j-1] before it is overwritten. Example: "hea" against "heb" gives 1, one substitution.
std::size_t EditDistance(const std::string& a, const std::string& b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

std::string JoinQuoted(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names) {
        if (!out.empty()) out += ", ";
        out += "'" + name + "'";
    }
    return out;
}

// Index of `name` in `names`: the exact name, else the folded name, else the folded name without the
// "*" and "**" marks of old and on-request sections; -1 when none or more than one candidate matches.
int FindName(const std::vector<std::string>& names, std::string_view name, std::string_view kind) {
    // The first stage compares trimmed names exactly, so case and inner blanks must match; the
    // first equal name is taken even when a later one is equal too.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (DisplayName(names[i]) == DisplayName(name)) return static_cast<int>(i);
    // The folded pass runs before the unmarked pass, so typing "az18*" when both "AZ18" and
    // "AZ18*" exist resolves to the marked name instead of being ambiguous.
    for (bool ignoreMarks : {false, true}) {
        std::string wanted = ignoreMarks ? WithoutMarks(Folded(name)) : Folded(name);
        std::vector<int> matches;
        for (std::size_t i = 0; i < names.size(); ++i) {
            std::string candidate = ignoreMarks ? WithoutMarks(Folded(names[i])) : Folded(names[i]);
            // An input that folds to nothing (all blanks, or only '*' in the second pass) matches
            // no candidate and ends at -1.
            if (!wanted.empty() && candidate == wanted) matches.push_back(static_cast<int>(i));
        }
        if (matches.size() == 1) return matches.front();
        // Several equal candidates at one stage stop the search with every one of them named,
        // rather than picking one.
        if (matches.size() > 1) {
            std::vector<std::string> found;
            for (int index : matches)
                found.push_back(DisplayName(names[static_cast<std::size_t>(index)]));
            throw UsageError(std::string(kind) + " name '" + std::string(name) +
                             "' is ambiguous: " + JoinQuoted(found));
        }
    }
    return -1;
}

[[noreturn]] void ThrowUnknown(const std::vector<std::string>& names, std::string_view name,
                               std::string_view kind) {
    std::vector<std::string> shown;
    for (const std::string& n : names)
        shown.push_back(DisplayName(n));
    // Suggestions are ranked among the display names, so they come back trimmed.
    std::vector<std::string> closest = ClosestNames(shown, name);
    std::string message = "no " + std::string(kind) + " named '" + std::string(name) + "'";
    if (!closest.empty()) message += "; closest: " + JoinQuoted(closest);
    throw UsageError(message);
}

bool IsIndex(std::string_view text) {
    // Only plain digits count as an index; a sign or a blank makes the text a name.
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

} // namespace

std::string DisplayName(std::string_view stored) {
    // Only ' ' is trimmed, at both ends; an empty or all-blank name returns an empty string before
    // begin is used.
    std::size_t end = stored.find_last_not_of(' ');
    std::size_t begin = stored.find_first_not_of(' ');
    if (end == std::string_view::npos) return {};
    return std::string(stored.substr(begin, end - begin + 1));
}

std::vector<std::string> ClosestNames(const std::vector<std::string>& candidates, std::string_view name,
                                      std::size_t count) {
    std::string wanted = Folded(name);
    std::vector<std::pair<std::size_t, std::size_t>> ranked; // (distance, index)
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        std::string candidate = Folded(candidates[i]);
        // Example: typed "az" against "az18" has edit distance 2, but the containment rule below
        // lowers it to 1.
        std::size_t distance = EditDistance(wanted, candidate);
        // A name that contains what was typed (or is contained in it) is close whatever its length.
        if (!wanted.empty() && (candidate.find(wanted) != std::string::npos ||
                                wanted.find(WithoutMarks(candidate)) != std::string::npos))
            distance = std::min<std::size_t>(distance, 1);
        ranked.emplace_back(distance, i);
    }
    // The stable sort keeps the candidates' own order among equal distances, so ties come out in
    // database order.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> closest;
    // A name that occurs twice in the candidates is listed once, and at most count names are
    // returned.
    for (std::size_t i = 0; i < ranked.size() && closest.size() < count; ++i)
        if (std::find(closest.begin(), closest.end(), candidates[ranked[i].second]) == closest.end())
            closest.push_back(candidates[ranked[i].second]);
    return closest;
}

int FindSection(const SectionDatabase& database, std::string_view name) {
    int index = FindName(database.SectionNames, name, "section");
    if (index < 0) ThrowUnknown(database.SectionNames, name, "section");
    return index;
}

int FindGrade(const SectionDatabase& database, std::string_view name) {
    int index = FindName(database.GradeNames, name, "grade");
    if (index < 0) ThrowUnknown(database.GradeNames, name, "grade");
    return index;
}

int FindFamily(const SectionDatabase& database, std::string_view nameOrIndex) {
    // A digit string is a family index: 0 means all families, and anything above FamilyCount is
    // refused.
    if (IsIndex(nameOrIndex)) {
        int index = ParseWholeNumber(nameOrIndex, "--family");
        if (index > database.FamilyCount)
            throw UsageError("--family " + std::string(nameOrIndex) + ": there are families 1 to " +
                             std::to_string(database.FamilyCount) + " (0 for all)");
        return index;
    }
    // Compared folded, so "All" and " ALL " also choose every family.
    if (Folded(nameOrIndex) == "all") return 0;
    int index = FindName(database.FamilyNames, nameOrIndex, "family");
    if (index < 0) ThrowUnknown(database.FamilyNames, nameOrIndex, "family");
    // FamilyNames is 0-based while family indexes start at 1, hence the +1.
    return index + 1;
}

int FindAnnex(const SectionDatabase& database, std::string_view nameOrIndex) {
    // Checked first, so the range message below is never built from an empty annex list.
    if (database.Annexes.empty()) throw UsageError("the database holds no corrosion annex");
    if (IsIndex(nameOrIndex)) {
        int index = ParseWholeNumber(nameOrIndex, "--annex");
        // Annex indexes are 0-based, so an index equal to the count is already out of range.
        if (index >= static_cast<int>(database.Annexes.size()))
            throw UsageError("--annex " + std::string(nameOrIndex) + ": there are annexes 0 to " +
                             std::to_string(database.Annexes.size() - 1));
        return index;
    }
    std::vector<std::string> names;
    for (const CorrosionAnnex& annex : database.Annexes)
        names.push_back(annex.AnnexName);
    int index = FindName(names, nameOrIndex, "annex");
    if (index < 0) ThrowUnknown(names, nameOrIndex, "annex");
    return index;
}

} // namespace tarnello::cli

namespace tarnello::cli {

int FamilyOfSection(const SectionDatabase& database, int section) {
    // Index 0 stands for all families, so the search starts at 1; ranges include both ends and the
    // first range that holds the section wins.
    for (int family = 1; family < static_cast<int>(database.FamilyRanges.size()); ++family) {
        auto [first, last] = database.FamilyRanges[static_cast<std::size_t>(family)];
        if (section >= first && section <= last) return family;
    }
    return 0;
}

std::string AvailabilityMark(int code) {
    if (code == 2) return "(°°)";
    if (code == 3) return "(°°°)";
    // Every other code carries no mark.
    return {};
}

} // namespace tarnello::cli

namespace tarnello::cli {

int FindGammaSet(const SectionDatabase& database, std::string_view nameOrIndex) {
    // Same digit rule as for families, but sets are 0-based and have no "all" value.
    if (IsIndex(nameOrIndex)) {
        int index = ParseWholeNumber(nameOrIndex, "--gamma-set");
        if (index >= static_cast<int>(database.GammaAnnexNames.size()))
            throw UsageError("--gamma-set " + std::string(nameOrIndex) +
                             ": there are partial-factor sets 0 to " +
                             std::to_string(static_cast<int>(database.GammaAnnexNames.size()) - 1));
        return index;
    }
    int index = FindName(database.GammaAnnexNames, nameOrIndex, "partial-factor set");
    if (index < 0) ThrowUnknown(database.GammaAnnexNames, nameOrIndex, "partial-factor set");
    return index;
}

} // namespace tarnello::cli

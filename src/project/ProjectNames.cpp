/*
 * Looks up database names as a project file gives them: the blanks around both names are ignored,
 * and an exact match is preferred to one that ignores ASCII letter case.
 */
#include "project/ProjectNames.h"

#include "sections/CatalogueText.h"

#include <algorithm>

namespace tarnello::project {

namespace {

// Only A to Z are lowered, so the bytes of any other letter, UTF-8 included, must be equal as they
// stand.
bool EqualNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) {
                   return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
               };
               return lower(x) == lower(y);
           });
}

} // namespace

std::string ShownName(std::string_view stored) {
    return cattext::Trim(stored);
}

std::optional<int> FindName(const std::vector<std::string>& names, std::string_view name) {
    const std::string_view wanted = cattext::TrimView(name);
    if (wanted.empty()) return std::nullopt;
    // The exact pass runs first, so it wins: in {"Ab", "AB"}, "AB" finds index 1, not 0.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (cattext::TrimView(names[i]) == wanted) return static_cast<int>(i);
    for (std::size_t i = 0; i < names.size(); ++i)
        if (EqualNoCase(cattext::TrimView(names[i]), wanted)) return static_cast<int>(i);
    return std::nullopt;
}

} // namespace tarnello::project

/*
 * Implements the small string helpers over std::string_view: trimming, cutting, replacing and
 * substring tests.
 */
#include "sections/CatalogueText.h"

#include <algorithm>

namespace tarnello::cattext {

std::string_view TrimView(std::string_view text) {
    // Only spaces and tabs count as blanks; newlines and other whitespace are kept.
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && blank(text[first]))
        ++first;
    while (last > first && blank(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

std::string Trim(std::string_view text) {
    return std::string(TrimView(text));
}

std::string Cut(std::string_view text, std::size_t count) {
    // substr clamps the count, so a count past the end returns the whole text.
    return std::string(text.substr(0, count));
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    std::size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        // The search resumes after the inserted text, so a replacement that contains `from` is not
        // replaced again and the loop ends.
        pos += to.size();
    }
    return text;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool ContainsNoCase(std::string_view text, std::string_view part) {
    // Only ASCII A to Z are folded; every other byte, UTF-8 ones included, must match exactly.
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    auto it = std::search(text.begin(), text.end(), part.begin(), part.end(),
                          [&](char a, char b) { return lower(a) == lower(b); });
    // An empty part always counts as found.
    return part.empty() || it != text.end();
}

} // namespace tarnello::cattext

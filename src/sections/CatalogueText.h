#pragma once
// Small text helpers shared by the catalogue, grade, summary-table and chart code: trimming, cutting to a
// name's length and the substring tests that recognise grade families and section marks.

#include <string>
#include <string_view>

namespace tarnello::cattext {

// Leading and trailing blanks (spaces and tabs) removed.
std::string Trim(std::string_view text);
std::string_view TrimView(std::string_view text);

// The first `count` characters (bytes) of `text`.
std::string Cut(std::string_view text, std::size_t count);

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

bool Contains(std::string_view text, std::string_view part);
// ASCII case-insensitive substring test.
bool ContainsNoCase(std::string_view text, std::string_view part);

} // namespace tarnello::cattext

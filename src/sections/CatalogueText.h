#pragma once
// Small text helpers shared by the catalogue, grade, quantity, summary-table and chart code: fixed-point
// numbers with the display decimal separator (locale-free), printf-like padding, trimming and the
// substring tests that recognise grade families and section marks.

#include <string>
#include <string_view>

namespace tarnello::cattext {

// Fixed-point text of `value` with `decimals` digits after the separator, as printf's "%.Nf" writes it
// (exact decimal expansion, halves to even), but with `separator` and independent of the C locale.
std::string Fixed(double value, int decimals, std::string_view separator = ".");

// printf's field width: "%Ns" pads on the left, "%-Ns" on the right. Longer texts are kept whole.
std::string PadLeft(std::string text, std::size_t width);
std::string PadRight(std::string text, std::size_t width);

// Leading and trailing blanks (spaces and tabs) removed.
std::string Trim(std::string_view text);

// The first `count` characters (bytes) of `text`.
std::string Cut(std::string_view text, std::size_t count);

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

bool Contains(std::string_view text, std::string_view part);
// ASCII case-insensitive substring test.
bool ContainsNoCase(std::string_view text, std::string_view part);

} // namespace tarnello::cattext

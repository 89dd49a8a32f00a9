/*
 * Lays out rows of text cells as padded columns, each as wide as its widest cell counted in UTF-8
 * characters.
 */
#include "cli/TextTable.h"

#include <algorithm>

namespace tarnello::cli {

std::size_t TextTable::Width(const std::string& text) {
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx). For example, "cm³" is
    // four bytes and three characters.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void TextTable::print(std::ostream& out) const {
    std::vector<std::size_t> widths;
    for (const auto& cells : m_rows)
        for (std::size_t c = 0; c < cells.size(); ++c) {
            // Rows may differ in length, so the column count grows to the longest row.
            if (widths.size() <= c) widths.resize(c + 1, 0);
            widths[c] = std::max(widths[c], Width(cells[c]));
        }
    for (const auto& cells : m_rows) {
        std::string line;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            std::size_t padding = widths[c] - Width(cells[c]);
            // Columns beyond the alignment list are left-aligned.
            bool right = c < m_alignments.size() && m_alignments[c] == Align::Right;
            bool last = c + 1 == cells.size();
            if (c > 0) line += "  ";
            if (right) line.append(padding, ' ');
            line += cells[c];
            // The last cell of a row is never padded on the right, so lines carry no trailing
            // blanks.
            if (!right && !last) line.append(padding, ' ');
        }
        out << line << '\n';
    }
}

} // namespace tarnello::cli

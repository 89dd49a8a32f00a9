#pragma once
// Plain-text tables for the text output: columns padded to their widest cell (counted in characters,
// not bytes, so that "cm³/m" lines up), separated by two blanks.

#include <ostream>
#include <string>
#include <vector>

namespace tarnello::cli {

class TextTable {
public:
    enum class Align { Left, Right };

    explicit TextTable(std::vector<Align> alignments) : m_alignments(std::move(alignments)) {}
    void row(std::vector<std::string> cells) { m_rows.push_back(std::move(cells)); }
    void print(std::ostream& out) const;

    // Number of characters of a UTF-8 text.
    static std::size_t Width(const std::string& text);

private:
    std::vector<Align> m_alignments;
    std::vector<std::vector<std::string>> m_rows;
};

} // namespace tarnello::cli

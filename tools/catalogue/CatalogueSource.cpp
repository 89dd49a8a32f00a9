/*
 * Reads the line-based catalogue text, possibly spread over included files, into a
 * CatalogueSource. It collects every problem as "file:line: message" instead of stopping at the
 * first. Parser splits each line into tokens and dispatches on the first token to a handler that
 * checks the values and appends them to the shared output. Section, years, table and environment
 * lines attach to the most recent family, annex or table, so their order in the text matters.
 * Checks that need the whole catalogue are left to CheckWhole, which ReadCatalogue and
 * ParseCatalogue run only when no line produced a problem, throwing CatalogueError otherwise.
 */
#include "CatalogueSource.h"

#include "base/TextEncoding.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

namespace tarnello::catalogue {

namespace {

constexpr std::size_t kMaxNameLength = 18;
// An include at this depth is refused, so a chain of includes reaches at most eight files below
// the main file, and a file that includes itself stops there instead of recursing without end.
constexpr int kMaxIncludeDepth = 8;
// The position gives the table index used by Table, CheckWhole and the builder: atmospheric 0,
// soil 1, water 2.
constexpr std::array<std::string_view, 3> kTableKeywords = {"atmospheric", "soil", "water"};

// Each problem ends with a newline, so what() lists one problem per line.
std::string JoinProblems(const std::vector<std::string>& problems) {
    std::string text;
    for (const std::string& p : problems)
        text += p + "\n";
    return text;
}

struct Token {
    std::string text;
    bool quoted = false;
};

// One Parser fills one CatalogueSource across all included files. m_where holds the file and line
// being handled and prefixes every Problem message.
class Parser {
public:
    explicit Parser(CatalogueSource& out) : m_out(out) {}

    void ParseFile(const std::filesystem::path& path, const std::string& shownName, int depth) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            m_problems.push_back(shownName + ": cannot be opened");
            return;
        }
        std::ostringstream content;
        content << in.rdbuf();
        ParseText(content.str(), shownName, path.parent_path(), depth);
    }

    // Splits on '\n' and drops one trailing '\r', so CRLF files read the same. The condition pos
    // <= size also visits the text after the last newline; a text ending in '\n' gives one last
    // empty line, which yields no tokens.
    void ParseText(std::string_view text, const std::string& fileName, const std::filesystem::path& baseDir,
                   int depth) {
        // The first call is for the main file, so m_mainFile names it in CheckWhole's messages;
        // included files never change it.
        if (m_mainFile.empty()) m_mainFile = fileName;
        if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3); // a byte-order mark from an editor
        int lineNumber = 0;
        std::size_t pos = 0;
        while (pos <= text.size()) {
            std::size_t end = text.find('\n', pos);
            if (end == std::string_view::npos) end = text.size();
            std::string_view line = text.substr(pos, end - pos);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            ++lineNumber;
            m_where = {fileName, lineNumber};
            ParseLine(line, baseDir, depth);
            pos = end + 1;
        }
    }

    const std::vector<std::string>& problems() const { return m_problems; }

private:
    CatalogueSource& m_out;
    std::vector<std::string> m_problems;
    std::string m_mainFile;
    SourceLocation m_where;
    SourceLocation m_lossStepsWhere, m_serviceLivesWhere, m_protectionsWhere, m_rhoPGridWhere;
    bool m_haveRhoPGrid = false;
    int m_currentTable = -1; // table of the last annex that "environment" lines go to
    // Availability strings are checked against the grade count once every file is read.
    std::vector<std::pair<SourceLocation, std::size_t>> m_availabilityChecks;

    void Problem(const std::string& what) {
        m_problems.push_back(m_where.file + ":" + std::to_string(m_where.line) + ": " + what);
    }
    static void ProblemAt(std::vector<std::string>& problems, const SourceLocation& where,
                          const std::string& what) {
        problems.push_back(where.file + ":" + std::to_string(where.line) + ": " + what);
    }

    // Splits a line into tokens; false (with a problem) on an unterminated quote.
    bool Tokenize(std::string_view line, std::vector<Token>& tokens) {
        std::size_t i = 0;
        while (i < line.size()) {
            const char c = line[i];
            if (c == ' ' || c == '\t') {
                ++i;
            } else if (c == '#') {
                break;
            } else if (c == '"') {
                // Quotes have no escape: a quoted text ends at the next '"' and cannot hold one,
                // while a '#' inside quotes stays text.
                const std::size_t close = line.find('"', i + 1);
                if (close == std::string_view::npos) {
                    Problem("a quoted text is not closed");
                    return false;
                }
                tokens.push_back({std::string(line.substr(i + 1, close - i - 1)), true});
                i = close + 1;
            } else {
                std::size_t j = i;
                // An unquoted token also ends at '#' or '"', so abc"d e" gives the tokens abc and
                // the quoted text d e.
                while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '#' &&
                       line[j] != '"')
                    ++j;
                tokens.push_back({std::string(line.substr(i, j - i)), false});
                i = j;
            }
        }
        return true;
    }

    // Checks the number of values after the keyword; names lists what is expected for the message.
    bool Expect(const std::vector<Token>& t, std::size_t count, const std::string& usage) {
        // t always holds the keyword, because ParseLine returns on an empty token list, so have
        // cannot underflow.
        const std::size_t have = t.size() - 1;
        if (have < count) {
            Problem("missing value after '" + t[0].text + "' (" + std::to_string(have) + " of " +
                    std::to_string(count) + " given; expected: " + t[0].text + " " + usage + ")");
            return false;
        }
        if (have > count) {
            Problem("too many values after '" + t[0].text + "' (" + std::to_string(have) + " given, " +
                    std::to_string(count) + " expected: " + t[0].text + " " + usage + ")");
            return false;
        }
        return true;
    }

    std::optional<double> Number(const Token& token, const std::string& what) {
        double value = 0;
        const char* first = token.text.data();
        const char* last = first + token.text.size();
        const auto [ptr, ec] = std::from_chars(first, last, value);
        // from_chars refuses a leading '+' or space, and ptr != last refuses trailing text such as
        // 12mm. Quoted digits are refused as well, and isfinite refuses inf and nan.
        if (token.quoted || token.text.empty() || ec != std::errc() || ptr != last || !std::isfinite(value)) {
            Problem("'" + token.text + "' is not a number (" + what + ")");
            return std::nullopt;
        }
        return value;
    }

    std::optional<double> PositiveNumber(const Token& token, const std::string& what) {
        const auto value = Number(token, what);
        // A token that is not a number was already reported by Number, so only the sign adds a
        // problem here.
        if (value && *value <= 0) {
            Problem(what + " must be greater than 0, not " + token.text);
            return std::nullopt;
        }
        return value;
    }

    std::optional<std::int16_t> Whole(const Token& token, const std::string& what) {
        const auto value = Number(token, what);
        if (!value) return std::nullopt;
        // 3.0 passes as 3, while 2.5, -1 and 40000 fail, which keeps the value inside
        // std::int16_t.
        if (*value != std::floor(*value) || *value < 0 || *value > 32767) {
            Problem("'" + token.text + "' is not a whole number from 0 to 32767 (" + what + ")");
            return std::nullopt;
        }
        return static_cast<std::int16_t>(*value);
    }

    bool Name(const Token& token, const std::string& what) {
        if (token.text.empty()) {
            Problem(what + " is empty");
            return false;
        }
        if (token.text.size() > kMaxNameLength) {
            Problem(what + " '" + token.text + "' has " + std::to_string(token.text.size()) +
                    " characters; at most 18 fit");
            return false;
        }
        // Only printable ASCII from 0x20 to 0x7E; quoted names may contain spaces.
        if (!std::all_of(token.text.begin(), token.text.end(),
                         [](char c) { return c >= 0x20 && c < 0x7f; })) {
            Problem(what + " '" + token.text + "' must be plain ASCII");
            return false;
        }
        return true;
    }

    // Annex names and captions are stored as UTF-16: refuse text that is not valid UTF-8.
    // Valid UTF-8 of at most kMaxStoredText characters (UTF-16 units, as the database stores texts): the
    // window shows these texts on one line, and the file's counts could not hold much longer ones.
    static constexpr std::size_t kMaxStoredText = 200;
    bool Utf8Text(const Token& token, const std::string& what) {
        // Text that does not come back unchanged from UTF-16 is taken as invalid UTF-8. The length
        // is counted in UTF-16 units, so a character outside the basic plane counts twice.
        const std::u16string units = Utf8ToUtf16(token.text);
        if (Utf16ToUtf8(units) != token.text) {
            Problem(what + " is not valid UTF-8");
            return false;
        }
        if (units.size() > kMaxStoredText) {
            Problem(what + " has " + std::to_string(units.size()) + " characters; at most " +
                    std::to_string(kMaxStoredText) + " are stored");
            return false;
        }
        return true;
    }

    // A list of whole numbers that must ascend strictly.
    bool AscendingList(const std::vector<Token>& t, const std::string& what, std::vector<std::int16_t>& out) {
        // out is assigned only when every value passes, so a bad line leaves an earlier list in
        // place, and a later good line replaces it. For 5 10 10 the check stops at the second 10.
        if (t.size() < 2) {
            Problem("missing value after '" + t[0].text + "' (at least one " + what + " expected)");
            return false;
        }
        std::vector<std::int16_t> values;
        for (std::size_t i = 1; i < t.size(); ++i) {
            const auto v = Whole(t[i], what);
            if (!v) return false;
            if (!values.empty() && *v <= values.back()) {
                Problem("the " + what + " must ascend: " + std::to_string(*v) + " follows " +
                        std::to_string(values.back()));
                return false;
            }
            values.push_back(*v);
        }
        out = std::move(values);
        return true;
    }

    void ParseLine(std::string_view line, const std::filesystem::path& baseDir, int depth) {
        std::vector<Token> t;
        // Blank and comment-only lines give no tokens and are skipped; an unclosed quote was
        // already reported by Tokenize.
        if (!Tokenize(line, t) || t.empty()) return;
        if (t[0].quoted) {
            Problem("a line must start with a keyword, not a quoted text");
            return;
        }
        const std::string& key = t[0].text;
        if (key == "include")
            Include(t, baseDir, depth);
        else if (key == "loss-steps")
            LossSteps(t);
        else if (key == "service-lives") {
            if (AscendingList(t, "service lives", m_out.serviceLives)) m_serviceLivesWhere = m_where;
        } else if (key == "protection-durations") {
            if (AscendingList(t, "protection durations", m_out.protectionDurations))
                m_protectionsWhere = m_where;
        } else if (key == "limit")
            Limit(t);
        else if (key == "rho-p-grid")
            RhoPGrid(t);
        else if (key == "rho-p")
            RhoPRow(t);
        else if (key == "partial-factors")
            PartialFactors(t);
        else if (key == "grade")
            Grade(t);
        else if (key == "family")
            Family(t);
        else if (key == "section")
            Section(t);
        else if (key == "annex")
            Annex(t);
        else if (key == "years")
            Years(t);
        else if (key == "table")
            Table(t);
        else if (key == "environment")
            Environment(t);
        else
            Problem("unknown keyword '" + key + "'");
    }

    void Include(const std::vector<Token>& t, const std::filesystem::path& baseDir, int depth) {
        if (!Expect(t, 1, "\"file\"")) return;
        if (depth >= kMaxIncludeDepth) {
            Problem("includes nested too deeply (is a file including itself?)");
            return;
        }
        // The nested file is read relative to the including file's directory, and its shown name
        // is built the same way from this file's shown name. m_where is saved and restored because
        // the nested ParseText overwrites it line by line, and later problems must still point at
        // this line.
        const SourceLocation here = m_where;
        const std::filesystem::path path = baseDir / t[1].text;
        ParseFile(path, (std::filesystem::path(here.file).parent_path() / t[1].text).generic_string(),
                  depth + 1);
        m_where = here;
    }

    void LossSteps(const std::vector<Token>& t) {
        std::vector<std::int16_t> steps;
        if (!AscendingList(t, "loss steps", steps)) return;
        // Steps are strictly ascending whole millimetres starting at 0, for example 0 1 2 4.
        if (steps.front() != 0) {
            Problem("the first loss step must be 0 (the section as rolled), not " +
                    std::to_string(steps.front()));
            return;
        }
        // Tested after the first step, so a lone 0 gets this message.
        if (steps.size() < 2) {
            Problem("at least two loss steps are needed");
            return;
        }
        m_out.lossStepsMm = std::move(steps);
        m_lossStepsWhere = m_where;
    }

    void Limit(const std::vector<Token>& t) {
        if (!Expect(t, 2, "NAME value")) return;
        if (std::find(kLimitNames.begin(), kLimitNames.end(), t[1].text) == kLimitNames.end()) {
            Problem("unknown limit '" + t[1].text + "'");
            return;
        }
        // A repeated limit line overwrites the earlier value.
        if (const auto v = PositiveNumber(t[2], t[1].text)) m_out.limits[t[1].text] = *v;
    }

    void RhoPGrid(const std::vector<Token>& t) {
        // Four positive, strictly ascending values; a later valid line replaces the grid.
        if (!Expect(t, 4, "x1 x2 x3 x4")) return;
        std::array<double, 4> grid{};
        for (int i = 0; i < 4; ++i) {
            const auto v = PositiveNumber(t[i + 1], "rho-p grid value");
            if (!v) return;
            if (i > 0 && *v <= grid[i - 1]) {
                Problem("the rho-p grid must ascend");
                return;
            }
            grid[i] = *v;
        }
        m_out.rhoPSlenderness = grid;
        m_haveRhoPGrid = true;
        m_rhoPGridWhere = m_where;
    }

    void RhoPRow(const std::vector<Token>& t) {
        if (!Expect(t, 5, "w f1 f2 f3 f4")) return;
        SourceRhoPRow row;
        const auto w = PositiveNumber(t[1], "water-level difference");
        if (!w) return;
        row.waterLevelM = *w;
        for (int i = 0; i < 4; ++i) {
            const auto v = PositiveNumber(t[i + 2], "rho-p factor");
            if (!v) return;
            if (*v > 1) {
                Problem("a rho-p factor reduces f_y: it may not exceed 1, not " + t[i + 2].text);
                return;
            }
            row.factors[i] = *v;
        }
        // The ascending test runs before the count test, so a fifth row in order is refused here,
        // and CheckWhole later requires exactly four.
        if (!m_out.rhoPRows.empty() && row.waterLevelM <= m_out.rhoPRows.back().waterLevelM) {
            Problem("rho-p rows must ascend in water-level difference");
            return;
        }
        if (m_out.rhoPRows.size() == 4) {
            Problem("more than four rho-p rows");
            return;
        }
        m_out.rhoPRows.push_back(row);
    }

    void PartialFactors(const std::vector<Token>& t) {
        if (!Expect(t, 3, "\"NAME\" gamma_M0 gamma_M1") || !Name(t[1], "partial-factor set name")) return;
        const auto m0 = PositiveNumber(t[2], "gamma_M0");
        const auto m1 = PositiveNumber(t[3], "gamma_M1");
        if (!m0 || !m1) return;
        // Both factors were parsed first, so two non-numbers are both reported; of the range
        // checks, only the first failure is reported.
        for (const auto& [value, token] : {std::pair{*m0, &t[2]}, std::pair{*m1, &t[3]}})
            if (value < 1) {
                Problem("a partial factor must be at least 1, not " + token->text);
                return;
            }
        m_out.partialFactors.push_back({t[1].text, *m0, *m1});
    }

    void Grade(const std::vector<Token>& t) {
        // Accepts two or three values: with four tokens Expect is skipped, otherwise it demands
        // exactly two. Without a third value, 355 MPa gives 355 / 6.89714 = 51.47, which rounds to
        // 51.5 ksi.
        if (t.size() != 4 && !Expect(t, 2, "\"NAME\" fy_MPa [fy_ksi]")) return;
        if (!Name(t[1], "grade name")) return;
        const auto mpa = PositiveNumber(t[2], "f_y in MPa");
        if (!mpa) return;
        // Without an explicit value, ksi = MPa / 6.89714 rounded to 0.1.
        double ksi = std::round(*mpa / 6.89714 * 10.0) / 10.0;
        if (t.size() == 4) {
            const auto v = PositiveNumber(t[3], "f_y in ksi");
            if (!v) return;
            ksi = *v;
        }
        m_out.grades.push_back({t[1].text, *mpa, ksi});
    }

    // Sections that follow attach to this family until the next family line, and each takes the
    // family's pile type.
    void Family(const std::vector<Token>& t) {
        if (!Expect(t, 2, "\"NAME\" Z|U") || !Name(t[1], "family name")) return;
        SourceFamily family;
        family.name = t[1].text;
        family.where = m_where;
        if (t[2].text == "Z")
            family.type = PileType::Z;
        else if (t[2].text == "U")
            family.type = PileType::U;
        else {
            Problem("the pile type must be Z or U, not '" + t[2].text + "'");
            return;
        }
        m_out.families.push_back(std::move(family));
    }

    void Section(const std::vector<Token>& t) {
        if (!Expect(t, 8, "NAME B h b t_f t_w max-length availability")) return;
        if (m_out.families.empty()) {
            Problem("section before any family");
            return;
        }
        if (!Name(t[1], "section name")) return;
        SourceFamily& family = m_out.families.back();
        SourceSection s;
        s.name = t[1].text;
        s.where = m_where;
        static const std::array<const char*, 6> what = {"pile width B",      "height h",
                                                        "flange width b",    "flange thickness t_f",
                                                        "web thickness t_w", "maximum pile length"};
        std::array<double, 6> v{};
        for (std::size_t i = 0; i < v.size(); ++i) {
            const auto value = PositiveNumber(t[i + 2], what[i]);
            if (!value) return;
            v[i] = *value;
        }
        s.geometry.type = family.type;
        s.geometry.pileWidthMm = v[0];
        s.geometry.heightMm = v[1];
        s.geometry.flangeWidthMm = v[2];
        s.geometry.flangeThicknessMm = v[3];
        s.geometry.webThicknessMm = v[4];
        s.maxPileLengthM = v[5];
        const PlateGeometry& g = s.geometry;
        // The flange must be narrower than the pile, and the height must leave room for two flange
        // thicknesses; h 300 with t_f 150 is refused.
        if (g.flangeWidthMm >= g.pileWidthMm) {
            Problem("section '" + s.name + "': the flange width b must be smaller than the pile width B");
            return;
        }
        if (g.heightMm <= 2.0 * g.flangeThicknessMm) {
            Problem("section '" + s.name + "': the height h must exceed twice the flange thickness");
            return;
        }
        // One digit per grade, in grade-line order: 1203 gives codes 1, 2, 0 and 3. The length is
        // compared with the grade count only in CheckWhole, because grade lines may come later in
        // the text.
        for (const char c : t[8].text) {
            if (c < '0' || c > '3') {
                Problem("section '" + s.name + "': availability '" + t[8].text +
                        "' may hold only the codes 0, 1, 2 and 3");
                return;
            }
            s.availability.push_back(static_cast<std::int8_t>(c - '0'));
        }
        m_availabilityChecks.push_back({m_where, s.availability.size()});
        family.sections.push_back(std::move(s));
    }

    void Annex(const std::vector<Token>& t) {
        if (!Expect(t, 1, "\"NAME\"")) return;
        if (t[1].text.empty()) {
            Problem("the annex name is empty");
            return;
        }
        if (!Utf8Text(t[1], "the annex name")) return;
        SourceAnnex annex;
        annex.name = t[1].text;
        annex.where = m_where;
        m_out.annexes.push_back(std::move(annex));
        // Environment lines cannot fall into a table of the previous annex before this annex has
        // its own table line.
        m_currentTable = -1;
    }

    void Years(const std::vector<Token>& t) {
        if (m_out.annexes.empty()) {
            Problem("'years' before any annex");
            return;
        }
        std::vector<std::int16_t> years;
        // Stored on the latest annex; a repeated years line replaces the earlier rows.
        if (!AscendingList(t, "service-life rows", years)) return;
        if (years.size() < 2) {
            Problem("an annex needs at least two service-life rows");
            return;
        }
        // Without this row the first interval would be extended backwards and give a loss at 0 years.
        if (years.front() != 0) {
            Problem("an annex's service-life rows start at 0 years (the row of no loss), not at " +
                    std::to_string(years.front()));
            return;
        }
        m_out.annexes.back().years = std::move(years);
    }

    void Table(const std::vector<Token>& t) {
        if (!Expect(t, 2, "atmospheric|soil|water \"source of the values\"")) return;
        if (m_out.annexes.empty()) {
            Problem("'table' before any annex");
            return;
        }
        const auto it = std::find(kTableKeywords.begin(), kTableKeywords.end(), t[1].text);
        if (it == kTableKeywords.end()) {
            Problem("the table must be atmospheric, soil or water, not '" + t[1].text + "'");
            return;
        }
        if (t[2].text.empty()) {
            Problem("the source of the table's values is empty");
            return;
        }
        // The keyword's position picks the table, so soil is 1. A non-empty sourceNote marks a
        // table already given; after a duplicate, m_currentTable is cleared so that its
        // environment lines are reported instead of joining the first table.
        m_currentTable = static_cast<int>(it - kTableKeywords.begin());
        SourceTable& table = m_out.annexes.back().tables[m_currentTable];
        if (!table.sourceNote.empty()) {
            Problem("the " + t[1].text + " table of this annex is given twice");
            m_currentTable = -1;
            return;
        }
        table.sourceNote = t[2].text;
    }

    void Environment(const std::vector<Token>& t) {
        if (m_out.annexes.empty() || m_currentTable < 0) {
            Problem("'environment' before any table");
            return;
        }
        SourceAnnex& annex = m_out.annexes.back();
        if (annex.years.empty()) {
            Problem("'environment' before the annex's 'years'");
            return;
        }
        if (t.size() < 2) {
            Problem("missing value after 'environment' (expected: environment \"caption\" and one loss per "
                    "service-life row)");
            return;
        }
        // The years line must come first, because each environment needs exactly one loss per row:
        // with years 0 25 50 the line holds a caption and three losses, the first of them 0.
        if (t.size() - 2 != annex.years.size()) {
            Problem("environment '" + t[1].text + "' has " + std::to_string(t.size() - 2) +
                    " losses but the annex has " + std::to_string(annex.years.size()) + " service-life rows");
            return;
        }
        if (!Utf8Text(t[1], "the caption")) return;
        SourceEnvironment env;
        env.caption = t[1].text;
        for (std::size_t i = 2; i < t.size(); ++i) {
            const auto v = Number(t[i], "loss of thickness in mm");
            if (!v) return;
            if (*v < 0) {
                Problem("a loss of thickness cannot be negative");
                return;
            }
            if (i == 2 && *v != 0) {
                Problem("environment '" + t[1].text + "' loses " + t[i].text +
                        " mm at 0 years: the row of 0 years holds no loss");
                return;
            }
            env.lossesMm.push_back(*v);
        }
        annex.tables[m_currentTable].environments.push_back(std::move(env));
    }

public:
    // Reports what no single line can show, either against the main file or at the recorded
    // location of a family, section or annex.
    void CheckWhole() {
        const auto missing = [&](const std::string& what) { m_problems.push_back(m_mainFile + ": " + what); };
        if (m_out.lossStepsMm.empty()) missing("no 'loss-steps' line");
        if (m_out.serviceLives.empty()) missing("no 'service-lives' line");
        if (m_out.protectionDurations.empty()) missing("no 'protection-durations' line");
        if (!m_haveRhoPGrid) missing("no 'rho-p-grid' line");
        if (m_out.rhoPRows.size() != 4)
            missing("the rho-p table needs four 'rho-p' rows, " + std::to_string(m_out.rhoPRows.size()) +
                    " given");
        for (const std::string_view name : kLimitNames)
            if (!m_out.limits.count(std::string(name))) missing("no 'limit " + std::string(name) + "' line");
        if (m_out.partialFactors.empty()) missing("no 'partial-factors' line");
        if (m_out.grades.empty()) missing("no 'grade' line");
        // 127 keeps the grade count inside the builder's std::int8_t GradeCount; 32767 does the
        // same below for the std::int16_t section count.
        if (m_out.grades.size() > 127) missing("more than 127 grades");
        if (m_out.families.empty()) missing("no 'family' line");

        std::size_t sectionCount = 0;
        // Section names must be unique across all families, not only within one.
        std::set<std::string> names;
        for (const SourceFamily& family : m_out.families) {
            if (family.sections.empty())
                ProblemAt(m_problems, family.where, "family '" + family.name + "' has no section");
            for (const SourceSection& s : family.sections) {
                if (!names.insert(s.name).second)
                    ProblemAt(m_problems, s.where, "section name '" + s.name + "' is used twice");
                ++sectionCount;
            }
        }
        if (sectionCount > 32767) missing("more than 32767 sections");
        for (const auto& [where, count] : m_availabilityChecks)
            if (count != m_out.grades.size())
                ProblemAt(m_problems, where,
                          "the availability has " + std::to_string(count) + " codes but " +
                              std::to_string(m_out.grades.size()) +
                              " grades are defined (one code per grade)");

        for (const SourceAnnex& annex : m_out.annexes) {
            if (annex.years.empty())
                ProblemAt(m_problems, annex.where, "annex '" + annex.name + "' has no 'years' line");
            for (std::size_t i = 0; i < annex.tables.size(); ++i)
                if (annex.tables[i].environments.empty())
                    ProblemAt(m_problems, annex.where,
                              "annex '" + annex.name + "' has no " + std::string(kTableKeywords[i]) +
                                  " environment");
        }
    }
};

} // namespace

// what() carries all problems joined by newlines, while problems() keeps them separate for callers
// that print them one by one.
CatalogueError::CatalogueError(std::vector<std::string> problems)
    : std::runtime_error(JoinProblems(problems)), m_problems(std::move(problems)) {}

CatalogueSource ReadCatalogue(const std::filesystem::path& mainFile) {
    CatalogueSource source;
    Parser parser(source);
    parser.ParseFile(mainFile, mainFile.generic_string(), 0);
    // Whole-catalogue checks run only when every line parsed, so reports of missing lines do not
    // pile up on top of line errors.
    if (parser.problems().empty()) parser.CheckWhole();
    if (!parser.problems().empty()) throw CatalogueError(parser.problems());
    return source;
}

// Works like ReadCatalogue on text already in memory; baseDir resolves include lines, and fileName
// appears in messages.
CatalogueSource ParseCatalogue(std::string_view text, const std::string& fileName,
                               const std::filesystem::path& baseDir) {
    CatalogueSource source;
    Parser parser(source);
    parser.ParseText(text, fileName, baseDir, 0);
    if (parser.problems().empty()) parser.CheckWhole();
    if (!parser.problems().empty()) throw CatalogueError(parser.problems());
    return source;
}

} // namespace tarnello::catalogue

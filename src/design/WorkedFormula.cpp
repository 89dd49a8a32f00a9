/*
 * Evaluates the arithmetic a worked formula prints, and writes the formula out as one line.
 * Arithmetic is a recursive-descent evaluator whose rules share one cursor into the text: each
 * rule moves the cursor past what it consumed, and run refuses the whole text unless the cursor
 * ends at its end. Text fills the pattern's {i} placeholders once with the operand symbols and
 * again with their printed values. It evaluates the printed values through EvaluateArithmetic and
 * reprints them with more decimals until the value, formatted like the result, equals the shown
 * result, or until 8 extra decimals have been tried.
 */
#include "design/WorkedFormula.h"

#include <cctype>
#include <cmath>
#include <numbers>

namespace tarnello {

namespace {

// Recursive descent over: sum := product (("+"|"-") product)*; product := power (("*"|"/") power)*;
// power := unary ("^" unary)?; unary := "-" unary | primary; primary := number | pi | sqrt(sum) | (sum).
class Arithmetic {
public:
    Arithmetic(std::string_view text, const DisplayFormat& format) : m_text(text), m_format(format) {}

    // Trailing blanks are skipped, so "2 + 3 " reads. Anything else left over refuses the text: "2
    // 3" stops after the 2 and gives none.
    std::optional<double> run() {
        std::optional<double> value = sum();
        skip();
        if (!value || m_at != m_text.size()) return std::nullopt;
        return value;
    }

private:
    void skip() {
        while (m_at < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_at])))
            ++m_at;
    }
    // Blanks before a token are skipped even when the token does not match, and a mismatch leaves
    // the cursor after them. Matching is literal, so "pi" also matches the start of "pix", and run
    // then refuses the "x" that is left over.
    bool take(std::string_view token) {
        skip();
        if (m_text.substr(m_at, token.size()) != token) return false;
        m_at += token.size();
        return true;
    }
    // Left-associative: "8 - 3 - 2" is (8 - 3) - 2 = 3. An operator with nothing valid after it
    // refuses the whole sum.
    std::optional<double> sum() {
        std::optional<double> value = product();
        while (value) {
            if (take("+")) {
                const auto next = product();
                if (!next) return std::nullopt;
                *value += *next;
            } else if (take("-")) {
                const auto next = product();
                if (!next) return std::nullopt;
                *value -= *next;
            } else {
                break;
            }
        }
        return value;
    }
    std::optional<double> product() {
        std::optional<double> value = power();
        while (value) {
            if (take("*")) {
                const auto next = power();
                if (!next) return std::nullopt;
                *value *= *next;
            } else if (take("/")) {
                const auto next = power();
                if (!next) return std::nullopt;
                *value /= *next;
            } else {
                break;
            }
        }
        return value;
    }
    // At most one "^" per power: "2^3^2" reads 2^3 and leaves "^2", which run refuses. The base is
    // a unary, so "-2^2" is (-2)^2 = 4.
    std::optional<double> power() {
        std::optional<double> value = unary();
        if (value && take("^")) {
            const auto exponent = unary();
            if (!exponent) return std::nullopt;
            return std::pow(*value, *exponent);
        }
        return value;
    }
    std::optional<double> unary() {
        if (take("-")) {
            const auto value = unary();
            return value ? std::optional<double>(-*value) : std::nullopt;
        }
        return primary();
    }
    // The words are tried before numbers. "sqrt(" is one token, so "sqrt (4)" matches neither a
    // word nor a number and is refused.
    std::optional<double> primary() {
        if (take("pi")) return std::numbers::pi;
        if (take("sqrt(")) {
            const auto value = sum();
            if (!value || !take(")")) return std::nullopt;
            return std::sqrt(*value);
        }
        if (take("(")) {
            const auto value = sum();
            if (!value || !take(")")) return std::nullopt;
            return value;
        }
        // take was not called on this path, so the blanks before a number are skipped here. A
        // number is the longest run of digits and decimal separators, with no sign or exponent; a
        // minus comes from unary.
        skip();
        const std::size_t start = m_at;
        const std::string& separator = m_format.DecimalSeparator;
        while (m_at < m_text.size()) {
            if (std::isdigit(static_cast<unsigned char>(m_text[m_at])))
                ++m_at;
            else if (!separator.empty() && m_text.substr(m_at, separator.size()) == separator)
                m_at += separator.size();
            else
                break;
        }
        // An empty run (a letter, a closing bracket, the end of the text) is no number, and a run
        // that ParseDecimal refuses gives none too.
        double value = 0;
        if (m_at == start || !ParseDecimal(m_text.substr(start, m_at - start), m_format, value))
            return std::nullopt;
        return value;
    }

    // A view: the expression text must outlive the evaluator, as it does inside
    // EvaluateArithmetic.
    std::string_view m_text;
    const DisplayFormat& m_format;
    std::size_t m_at = 0;
};

// `pattern` with {i} replaced by `parts[i]`.
std::string Fill(const std::string& pattern, const std::vector<std::string>& parts) {
    // Each "{" with a "}" after it becomes the part of that index: with parts {"1.00", "1610"},
    // "{0} * {1}" gives "1.00 * 1610". An index beyond the parts prints nothing, and a "{" with no
    // "}" after it is copied. The text between the braces goes to std::stoul, which throws when it
    // holds no number.
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            const std::size_t close = pattern.find('}', i);
            if (close != std::string::npos) {
                const std::size_t index = std::stoul(pattern.substr(i + 1, close - i - 1));
                if (index < parts.size()) out += parts[index];
                i = close;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

} // namespace

// A new evaluator for each call, so no cursor carries over from one expression to the next.
std::optional<double> EvaluateArithmetic(std::string_view expression, const DisplayFormat& format) {
    return Arithmetic(expression, format).run();
}

std::string WorkedFormula::Text(const DisplayFormat& format) const {
    const std::string shownResult = FormatFixed(result, resultDecimals, format);
    std::vector<std::string> symbols;
    for (const FormulaOperand& operand : operands)
        symbols.push_back(operand.symbol);

    // extra is added only to an operand whose printed text reads back as another value. For
    // example, 353.44 with 1 decimal prints 353.4, which differs, so extra 1 prints 353.44; 1610
    // with 0 decimals reads back equal and stays as it is.
    auto printed = [&](int extra) {
        std::vector<std::string> numbers;
        for (const FormulaOperand& operand : operands) {
            std::string number = FormatFixed(operand.value, operand.decimals, format);
            double back = 0;
            // Only an operand that loses digits in print gets more of them.
            if (extra > 0 && ParseDecimal(number, format, back) && back != operand.value)
                number = FormatFixed(operand.value, operand.decimals + extra, format);
            // A negative operand in brackets, so that "a - -b" never appears.
            if (!number.empty() && number[0] == '-') number = "(" + number + ")";
            numbers.push_back(number);
        }
        return Fill(pattern, numbers);
    };
    std::string numbers = printed(0);
    // Each pass checks the text printed by the pass before it. The printing with 8 extra decimals
    // is kept without a further check.
    for (int extra = 1; extra <= 8; ++extra) {
        // Evaluated in the same format it was printed in, so the decimal separator is the one the
        // numbers carry.
        const std::optional<double> value = EvaluateArithmetic(numbers, format);
        if (value && FormatFixed(*value, resultDecimals, format) == shownResult) break;
        numbers = printed(extra);
    }
    // When the filled pattern is just the formula's own symbol, the symbolic step is left out: "A
    // = 5 = 5" rather than "A = A = 5 = 5".
    const std::string symbolic = Fill(pattern, symbols);
    std::string text =
        symbol + " = " + (symbolic == symbol ? "" : symbolic + " = ") + numbers + " = " + shownResult;
    if (!unit.empty()) text += " " + unit;
    return text;
}

} // namespace tarnello

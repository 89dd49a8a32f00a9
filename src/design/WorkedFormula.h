#pragma once
// A formula written out with the numbers it used: "M_c,Rd = beta_B * W_el * f_y,red / gamma_M0 / 1000 =
// 1.00 * 1610 * 353.4 / 1.00 / 1000 = 569 kNm/m". The operands are printed with as many decimals as it
// takes for the printed numbers, worked through by hand, to give the printed result to its last digit; a
// checker who multiplies what the paper says gets what the paper says.

#include "base/NumberFormat.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnello {

struct FormulaOperand {
    std::string symbol; // "W_el"
    double value = 0;   // as the run used it
    int decimals = 0;   // the fewest decimals printed
};

struct WorkedFormula {
    std::string symbol; // "M_c,Rd"
    // The arithmetic with {0}, {1}, ... for the operands: "{0} * {1} * {2} / {3} / 1000". Besides the
    // operands it may hold numbers, + - * / ^, parentheses, sqrt( ) and pi.
    std::string pattern;
    std::vector<FormulaOperand> operands;
    double result = 0; // as the run computed it
    int resultDecimals = 0;
    std::string unit; // of the result ("kNm/m"); empty for a plain number

    // "symbol = symbols = numbers = result unit", numbers in `format`. The decimals of the operands that
    // lose digits in print grow (up to 8 more) until the printed arithmetic gives the printed result.
    std::string Text(const DisplayFormat& format) const;
};

// The value of a printed arithmetic expression (numbers in `format`, + - * / ^, parentheses, sqrt, pi);
// none for anything else.
std::optional<double> EvaluateArithmetic(std::string_view expression, const DisplayFormat& format);

} // namespace tarnello

#pragma once
// The program's one way of rounding: to the nearest value, halves to the even neighbour. Every
// rounding goes through these functions unless a routine truncates on purpose.

namespace tarnello {

// Nearest integer, halves to even: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -2.5 -> -2. NaN and infinities are
// returned unchanged.
double RoundHalfEven(double x);

// Nearest multiple of `step`, halves to even, for decimal steps such as 0.01, 0.1, 1 or 10. The step
// is taken as the exact decimal power of ten it stands for, and the value as the exact binary number
// it is, in extended precision: 1.775 (stored as 1.77499999999999991...) rounds to 1.77 at step 0.01,
// 0.125 to 0.12. A step that is no power of ten is used as it is. A step <= 0 returns x.
double RoundToStep(double x, double step);

// RoundToStep(x, 10^-decimals).
double RoundToDecimals(double x, int decimals);

} // namespace tarnello

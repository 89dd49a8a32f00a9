#include "base/Rounding.h"

#include <cmath>

namespace tarnello {

namespace {

long double RoundHalfEvenExtended(long double x) {
    const long double floor = std::floor(x);
    const long double diff = x - floor;
    if (diff < 0.5L) return floor;
    if (diff > 0.5L) return floor + 1;
    return std::fmod(floor, 2.0L) == 0 ? floor : floor + 1;
}

long double PowerOfTen(int exponent) {
    long double result = 1;
    for (int i = 0; i < (exponent < 0 ? -exponent : exponent); ++i)
        result *= 10;
    return result; // exact up to 10^27
}

// The d with 10^-d == step as doubles, for the decimal steps in use.
bool DecimalsOfStep(double step, int& decimals) {
    for (int d = -9; d <= 15; ++d) {
        const double candidate =
            d >= 0 ? 1.0 / static_cast<double>(PowerOfTen(d)) : static_cast<double>(PowerOfTen(-d));
        if (candidate == step) {
            decimals = d;
            return true;
        }
    }
    return false;
}

} // namespace

double RoundHalfEven(double x) {
    if (!std::isfinite(x)) return x;
    return static_cast<double>(RoundHalfEvenExtended(x));
}

double RoundToDecimals(double x, int decimals) {
    if (!std::isfinite(x)) return x;
    if (decimals >= 0) {
        if (std::fabs(x) >= 4503599627370496.0) return x; // 2^52: already a whole number
        // x * 10^d is exact in extended precision for d <= 4 (53 + 11 bits) and nearly so beyond.
        const long double scale = PowerOfTen(decimals);
        const long double units = RoundHalfEvenExtended(static_cast<long double>(x) * scale);
        // Correctly rounded quotient of two exact doubles: the double nearest the decimal result.
        return static_cast<double>(units) / static_cast<double>(scale);
    }
    const long double scale = PowerOfTen(-decimals);
    return static_cast<double>(RoundHalfEvenExtended(static_cast<long double>(x) / scale) * scale);
}

double RoundToStep(double x, double step) {
    if (!(step > 0) || !std::isfinite(x)) return x;
    int decimals = 0;
    if (DecimalsOfStep(step, decimals)) return RoundToDecimals(x, decimals);
    const long double s = step;
    return static_cast<double>(RoundHalfEvenExtended(static_cast<long double>(x) / s) * s);
}

} // namespace tarnello

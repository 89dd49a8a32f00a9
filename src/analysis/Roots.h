#pragma once
// The root search of every solution: scan down from a start depth in steps of at most kScanStep for the
// first fall of f from > 0 to <= 0, then bisect. The bisection runs until the bracket cannot shrink (far
// below 1e-9 m), so that the equilibrium of the final loads closes to rounding.

#include <cmath>
#include <optional>

namespace tarnello::analysis {

inline constexpr double kScanStep = 0.05; // m

struct Bracket {
    double above = 0; // f > 0
    double below = 0; // f <= 0
};

// `f(z, index)` is called with the scan index k for z = from + k * kScanStep (the last scan depth `to` has
// its own index) and with -1 during the bisection, so that a caller can keep values per scan depth.
// Returns the bracket of the first fall, shrunk to adjacent doubles; none when f does not fall before `to`.
template <typename F> std::optional<Bracket> FirstFall(F&& f, double from, double to) {
    double previousZ = from;
    if (!(f(from, 0) > 0)) return std::nullopt;
    for (int k = 1;; ++k) {
        const double z = std::min(to, from + k * kScanStep);
        if (!(f(z, k) > 0)) {
            Bracket bracket{previousZ, z};
            for (;;) {
                const double mid = bracket.above + (bracket.below - bracket.above) / 2;
                if (!(mid > bracket.above && mid < bracket.below)) break;
                if (f(mid, -1) > 0)
                    bracket.above = mid;
                else
                    bracket.below = mid;
            }
            return bracket;
        }
        if (z >= to) return std::nullopt;
        previousZ = z;
    }
}

} // namespace tarnello::analysis

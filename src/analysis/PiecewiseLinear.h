#pragma once
// A pressure p(z) that is linear between breaks, with jumps allowed at the breaks, and the closed-form
// integrals of it: the resultant and the first moment down to any depth. No quadrature anywhere.

#include <cstddef>
#include <vector>

namespace tarnello::analysis {

struct LinearPiece {
    double z0 = 0, z1 = 0; // depths, z0 < z1
    double p0 = 0, p1 = 0; // values at z0 (from below) and at z1 (from above)

    double at(double z) const { return z1 == z0 ? p0 : p0 + (p1 - p0) * (z - z0) / (z1 - z0); }
};

// Integral of p over [a, b] for p linear with values pa, pb there.
inline double ForceOf(double a, double b, double pa, double pb) {
    return (b - a) * (pa + pb) / 2;
}
// First moment of p over [a, b] about the depth `about`: integral of p(z) (about - z) dz. About the lower
// end b it is (b - a)^2 (2 pa + pb) / 6.
inline double MomentAbout(double a, double b, double pa, double pb, double about) {
    const double l = b - a;
    return l * l * (2 * pa + pb) / 6 + (about - b) * ForceOf(a, b, pa, pb);
}

class PiecewiseLinear {
public:
    PiecewiseLinear() = default;
    explicit PiecewiseLinear(std::vector<LinearPiece> pieces);

    const std::vector<LinearPiece>& pieces() const { return m_pieces; }
    double start() const { return m_pieces.empty() ? 0 : m_pieces.front().z0; }
    double end() const { return m_pieces.empty() ? 0 : m_pieces.back().z1; }

    // The piece holding z: at a break, the one above (`below` false) or below (`below` true).
    std::size_t pieceAt(double z, bool below) const;
    // p just above z (the piece ending at a break) or just below it.
    double valueAbove(double z) const { return m_pieces[pieceAt(z, false)].at(z); }
    double valueBelow(double z) const { return m_pieces[pieceAt(z, true)].at(z); }

    // Integral of p from the start down to z.
    double force(double z) const;
    // Integral of p(zeta) (about - zeta) from the start down to z.
    double moment(double z, double about) const;

private:
    std::vector<LinearPiece> m_pieces;
    std::vector<double> m_force;  // integral of p from the start to each piece's z0
    std::vector<double> m_moment; // minus the integral of p(zeta) zeta from the start to each piece's z0
};

} // namespace tarnello::analysis

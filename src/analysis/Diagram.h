#pragma once
// The internal forces of the final loads of a solution: distributed net pressure down to the theoretical
// toe plus point forces (the anchor, -F; the simplified cantilever's toe force, +R).
//
//   V(z) = integral of p above z + the point forces above z
//   M(z) = integral of p(zeta) (z - zeta) + sum P_i (z - z_i)       (M > 0: the retained face in tension)
//
// Piece by piece V is quadratic and M cubic, so their extremes are found exactly: |V| where p crosses zero,
// |M| where V does. Below the theoretical toe V = M = 0.

#include "analysis/PiecewiseLinear.h"

#include <vector>

namespace tarnello::analysis {

struct PointForce {
    double z = 0;
    double force = 0; // positive toward the excavation
};

struct Extreme {
    double z = 0;
    double value = 0; // with its sign
};

class Diagram {
public:
    // Point forces lie at piece ends; the pieces run without gaps from depth 0.
    Diagram(std::vector<LinearPiece> pieces, std::vector<PointForce> forces);

    double toe() const { return m_pieces.empty() ? 0 : m_pieces.back().z1; }
    // V just above z, or just below it (past the point forces at z).
    double shear(double z, bool below) const;
    double moment(double z) const;

    Extreme maxMoment() const;
    Extreme maxShear() const;
    const std::vector<LinearPiece>& pieces() const { return m_pieces; }

    // The imbalance of the final loads as computed: V and M just below the toe. The diagram itself takes
    // them as zero there (the toe's definition); these show how closely the solution met it.
    double residualForce() const { return m_residualForce; }
    double residualMoment() const { return m_residualMoment; }

private:
    double toeForces() const;
    std::size_t pieceAt(double z, bool below) const;
    double shearIn(std::size_t k, double z) const;
    double momentIn(std::size_t k, double z) const;

    std::vector<LinearPiece> m_pieces;
    std::vector<PointForce> m_forces;
    std::vector<double> m_shearStart;  // V just below each piece's start
    std::vector<double> m_momentStart; // M at each piece's start
    double m_residualForce = 0, m_residualMoment = 0;
};

} // namespace tarnello::analysis

/*
 * Evaluates a piecewise-linear p and its integrals. The constructor stores prefix sums of the
 * resultant and of the moment about depth 0 at each piece start, so force and moment integrate
 * only the part of the piece that holds z.
 */
#include "analysis/PiecewiseLinear.h"

#include <algorithm>

namespace tarnello::analysis {

PiecewiseLinear::PiecewiseLinear(std::vector<LinearPiece> pieces) : m_pieces(std::move(pieces)) {
    m_force.reserve(m_pieces.size());
    m_moment.reserve(m_pieces.size());
    double force = 0, moment = 0;
    for (const LinearPiece& piece : m_pieces) {
        m_force.push_back(force);
        m_moment.push_back(moment);
        force += ForceOf(piece.z0, piece.z1, piece.p0, piece.p1);
        // MomentAbout taken about 0 accumulates minus the integral of p zeta; moment() adds about
        // * force to shift the axis.
        moment += MomentAbout(piece.z0, piece.z1, piece.p0, piece.p1, 0);
    }
}

// Example: for pieces [0, 1] and [1, 2] at z = 1, `below` false gives piece 0 and `below` true
// gives piece 1. A z past the end falls on the last piece.
std::size_t PiecewiseLinear::pieceAt(double z, bool below) const {
    // The first piece whose end lies below z (or at z, looking from below).
    auto it = below ? std::upper_bound(m_pieces.begin(), m_pieces.end(), z,
                                       [](double value, const LinearPiece& p) { return value < p.z1; })
                    : std::lower_bound(m_pieces.begin(), m_pieces.end(), z,
                                       [](const LinearPiece& p, double value) { return p.z1 < value; });
    if (it == m_pieces.end()) return m_pieces.size() - 1;
    return static_cast<std::size_t>(it - m_pieces.begin());
}

double PiecewiseLinear::force(double z) const {
    const std::size_t k = pieceAt(z, false);
    const LinearPiece& piece = m_pieces[k];
    return m_force[k] + ForceOf(piece.z0, z, piece.p0, piece.at(z));
}

double PiecewiseLinear::moment(double z, double about) const {
    const std::size_t k = pieceAt(z, false);
    const LinearPiece& piece = m_pieces[k];
    // integral p (about - zeta) = about * force - integral p zeta
    return about * m_force[k] + m_moment[k] + MomentAbout(piece.z0, z, piece.p0, piece.at(z), about);
}

} // namespace tarnello::analysis

/*
 * Builds the shear and bending moment along a wall from pieces of linearly varying pressure and
 * from point forces. The constructor sorts the forces by z and walks the pieces in order, storing
 * the shear and moment at each piece's start; what the pieces and forces leave at the end is kept
 * as residual force and moment. Queries find a piece by binary search on z1 and integrate within
 * it from the stored start values, so the pieces must be ordered by z. The extremes are searched
 * at piece ends and at the interior points where shear or moment is stationary.
 */
#include "analysis/Diagram.h"

#include <algorithm>
#include <cmath>

namespace tarnello::analysis {

namespace {

// The roots of c + b s + a s^2 in [0, length], computed without cancellation.
int QuadraticRoots(double a, double b, double c, double length, double roots[2]) {
    int n = 0;
    auto keep = [&](double s) {
        if (s >= 0 && s <= length) roots[n++] = s;
    };
    if (a == 0) {
        if (b != 0) keep(-c / b);
        return n;
    }
    const double discriminant = b * b - 4 * a * c;
    if (discriminant < 0) return 0;
    // The stable form q = -(b + sign(b)·√D)/2 with roots q/a and c/q avoids subtracting nearly
    // equal numbers when b² is much larger than 4ac. q is 0 only when b and D are both 0, which
    // with a nonzero a makes c 0, so the only root is 0.
    const double q = -(b + std::copysign(std::sqrt(discriminant), b)) / 2;
    if (q != 0) {
        keep(q / a);
        keep(c / q);
    } else {
        keep(0);
    }
    return n;
}

void Consider(Extreme& best, double z, double value) {
    if (std::abs(value) > std::abs(best.value)) best = {z, value};
}

} // namespace

Diagram::Diagram(std::vector<LinearPiece> pieces, std::vector<PointForce> forces)
    : m_pieces(std::move(pieces)), m_forces(std::move(forces)) {
    std::sort(m_forces.begin(), m_forces.end(),
              [](const PointForce& a, const PointForce& b) { return a.z < b.z; });
    double shear = 0, moment = 0;
    std::size_t next = 0;
    m_shearStart.reserve(m_pieces.size());
    m_momentStart.reserve(m_pieces.size());
    for (const LinearPiece& piece : m_pieces) {
        // Forces with z at or above this piece's start are added before its start values are
        // stored.
        while (next < m_forces.size() && m_forces[next].z <= piece.z0)
            shear += m_forces[next++].force;
        m_shearStart.push_back(shear);
        m_momentStart.push_back(moment);
        const double l = piece.z1 - piece.z0;
        // The pressure term is ∫(l−s)(p0 + (p1−p0)s/l) ds over the piece, which gives
        // l²(2p0+p1)/6: for p0 = 0, p1 = 6, l = 2 it adds 4.
        moment += shear * l + l * l * (2 * piece.p0 + piece.p1) / 6;
        shear += ForceOf(piece.z0, piece.z1, piece.p0, piece.p1);
    }
    m_residualForce = shear;
    // Forces below the last piece's start have not been added yet, so they are added to the
    // residual here.
    for (; next < m_forces.size(); ++next)
        m_residualForce += m_forces[next].force;
    m_residualMoment = moment;
}

// With below, the piece whose z1 lies strictly below z is skipped, so a boundary belongs to the
// lower piece; otherwise the first piece with z1 ≥ z is taken. For pieces [0,2] and [2,5] at z = 2
// that is index 1 and index 0. A z past the last piece clamps to the last one.
std::size_t Diagram::pieceAt(double z, bool below) const {
    auto it = below ? std::upper_bound(m_pieces.begin(), m_pieces.end(), z,
                                       [](double value, const LinearPiece& p) { return value < p.z1; })
                    : std::lower_bound(m_pieces.begin(), m_pieces.end(), z,
                                       [](const LinearPiece& p, double value) { return p.z1 < value; });
    return it == m_pieces.end() ? m_pieces.size() - 1 : static_cast<std::size_t>(it - m_pieces.begin());
}

double Diagram::shearIn(std::size_t k, double z) const {
    const LinearPiece& piece = m_pieces[k];
    return m_shearStart[k] + ForceOf(piece.z0, z, piece.p0, piece.at(z));
}

double Diagram::momentIn(std::size_t k, double z) const {
    const LinearPiece& piece = m_pieces[k];
    const double s = z - piece.z0;
    return m_momentStart[k] + m_shearStart[k] * s + s * s * (2 * piece.p0 + piece.at(z)) / 6;
}

double Diagram::toeForces() const {
    double sum = 0;
    for (const PointForce& f : m_forces)
        if (f.z >= toe()) sum += f.force;
    return sum;
}

double Diagram::shear(double z, bool below) const {
    if (m_pieces.empty() || z > toe() || (z == toe() && below)) return 0;
    // Above the top nothing acts yet (an anchor at the top acts below it).
    if (z < m_pieces.front().z0 || (z == m_pieces.front().z0 && !below)) return 0;
    // Just above the toe the loads balance the toe's own point forces.
    if (z == toe()) return 0.0 - toeForces();
    return shearIn(pieceAt(z, below), z);
}

double Diagram::moment(double z) const {
    if (m_pieces.empty() || z >= toe()) return 0;
    return momentIn(pieceAt(z, false), z);
}

Extreme Diagram::maxShear() const {
    Extreme best;
    for (std::size_t k = 0; k < m_pieces.size(); ++k) {
        const LinearPiece& piece = m_pieces[k];
        Consider(best, piece.z0, m_shearStart[k]);
        if ((piece.p0 < 0 && piece.p1 > 0) || (piece.p0 > 0 && piece.p1 < 0)) {
            // Where the pressure changes sign the shear is stationary: with p0 = -2, p1 = 6 and a
            // piece 4 long, this is 1 below z0.
            const double z = piece.z0 + (piece.z1 - piece.z0) * piece.p0 / (piece.p0 - piece.p1);
            Consider(best, z, shearIn(k, z));
        }
        Consider(best, piece.z1, piece.z1 == toe() ? 0.0 - toeForces() : shearIn(k, piece.z1));
    }
    return best;
}

Extreme Diagram::maxMoment() const {
    Extreme best;
    for (std::size_t k = 0; k < m_pieces.size(); ++k) {
        const LinearPiece& piece = m_pieces[k];
        const double l = piece.z1 - piece.z0;
        Consider(best, piece.z0, m_momentStart[k]);
        double roots[2];
        // The moment's slope within the piece is m_shearStart[k] + p0·s + (p1−p0)s²/(2l), so these
        // roots are where the moment is stationary; the piece's own length bounds them.
        const int n = QuadraticRoots((piece.p1 - piece.p0) / l / 2, piece.p0, m_shearStart[k], l, roots);
        for (int i = 0; i < n; ++i)
            Consider(best, piece.z0 + roots[i], momentIn(k, piece.z0 + roots[i]));
        // At the toe moment() returns 0, so that end is not weighed as an extreme.
        if (piece.z1 < toe()) Consider(best, piece.z1, momentIn(k, piece.z1));
    }
    return best;
}

} // namespace tarnello::analysis

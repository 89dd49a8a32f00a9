#include "analysis/Solutions.h"

#include "analysis/AnalysisError.h"
#include "analysis/Roots.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tarnello::analysis {

namespace {

// A root closer than this to a break of p is taken to lie on it (the jump rules of the full method).
constexpr double kOnBreak = 1e-9;

[[noreturn]] void Fail(const SolveRange& range, const std::string& why) {
    throw AnalysisError(range.label + ": " + why);
}

[[noreturn]] void FailNoEquilibrium(const SolveRange& range) {
    char metres[32];
    std::snprintf(metres, sizeof metres, "%g", range.maxEmbedment);
    Fail(range, std::string("no equilibrium within ") + metres + " m below the excavation");
}

// The pieces of p from the top down to z (the last one cut at z).
std::vector<LinearPiece> PiecesDownTo(const PiecewiseLinear& p, double z) {
    std::vector<LinearPiece> out;
    for (const LinearPiece& piece : p.pieces()) {
        if (piece.z0 >= z) break;
        out.push_back(piece);
        if (piece.z1 >= z) {
            out.back().z1 = z;
            out.back().p1 = piece.at(z);
            break;
        }
    }
    return out;
}

bool RetainsSomething(const PiecewiseLinear& p, double excavation) {
    for (const LinearPiece& piece : p.pieces())
        if (piece.z0 < excavation && (piece.p0 > 0 || piece.p1 > 0)) return true;
    return false;
}

// A break of p within kOnBreak of z, if any.
std::optional<double> BreakNear(const PiecewiseLinear& p, double z) {
    const LinearPiece& below = p.pieces()[p.pieceAt(z, true)];
    const LinearPiece& above = p.pieces()[p.pieceAt(z, false)];
    for (double b : {below.z0, above.z1})
        if (std::abs(b - z) <= kOnBreak) return b;
    return std::nullopt;
}

// Bisection of a function that falls from > 0 at 0 to <= 0 at 1; returns the point where it does.
template <typename F> double FallWithin(F&& f) {
    double above = 0, below = 1;
    for (;;) {
        const double mid = above + (below - above) / 2;
        if (!(mid > above && mid < below)) return below;
        (f(mid) > 0 ? above : below) = mid;
    }
}

// The full method's pivot for a toe at t with the value vt at the toe: the first depth below zE where
// the sum of the horizontal forces falls to zero, and the value the line starts from there.
class PivotSearch {
public:
    PivotSearch(const PiecewiseLinear& modeA, double excavation, double end) : m_p(modeA), m_zE(excavation) {
        // The scan depths of FirstFall from zE, with the values they need, computed once for every toe.
        for (int k = 0;; ++k) {
            const double z = std::min(end, excavation + k * kScanStep);
            m_z.push_back(z);
            m_force.push_back(modeA.force(z));
            m_value.push_back(modeA.valueAbove(z));
            if (z >= end) break;
        }
    }

    struct Pivot {
        double z, value;
    };

    std::optional<Pivot> find(double t, double vt) const {
        auto sum = [&](double z, double force, double value) { return force + (t - z) * (value + vt) / 2; };
        auto f = [&](double z, int k) {
            if (k >= 0 && static_cast<std::size_t>(k) < m_z.size() && m_z[std::size_t(k)] == z)
                return sum(z, m_force[std::size_t(k)], m_value[std::size_t(k)]);
            return sum(z, m_p.force(z), m_p.valueAbove(z));
        };
        const auto bracket = FirstFall(f, m_zE, t);
        if (!bracket) return std::nullopt;
        const double z = bracket->below;
        if (auto b = BreakNear(m_p, z)) {
            const double force = m_p.force(*b);
            // On a jump of p the line starts from the value within the jump that closes the forces.
            if (*b < t && sum(*b, force, m_p.valueAbove(*b)) > 0 && !(sum(*b, force, m_p.valueBelow(*b)) > 0))
                return Pivot{*b, -2 * force / (t - *b) - vt};
        }
        return Pivot{z, m_p.valueAbove(z)};
    }

private:
    const PiecewiseLinear& m_p;
    double m_zE;
    std::vector<double> m_z, m_force, m_value;
};

} // namespace

const char* MethodName(Method method) {
    switch (method) {
    case Method::FreeEarth:
        return "free-earth";
    case Method::Full:
        return "full";
    case Method::Simplified:
        return "simplified";
    }
    return "";
}

Solution SolveFreeEarth(const NetPressures& pressures, double anchor, const SolveRange& range) {
    const PiecewiseLinear& p = pressures.modeA;
    // The moment of p about the anchor, positive where it turns the toe toward the excavation.
    auto turning = [&](double t, int) { return -p.moment(t, anchor); };
    if (!(turning(range.excavation, 0) > 0)) {
        if (!RetainsSomething(p, range.excavation)) Fail(range, "nothing to retain");
        Fail(range, "the net pressure turns the wall about the anchor toward the retained side: free earth "
                    "support does not apply");
    }
    const auto bracket = FirstFall(turning, range.excavation, range.end);
    if (!bracket) FailNoEquilibrium(range);
    const double toe = bracket->below;
    const double force = p.force(toe);
    if (force < 0) Fail(range, "the anchor would be in compression");
    return {Method::FreeEarth, toe,
            std::nullopt,      force,
            std::nullopt,      Diagram(PiecesDownTo(p, toe), {{anchor, -force}})};
}

Solution SolveSimplifiedCantilever(const NetPressures& pressures, const SolveRange& range) {
    const PiecewiseLinear& p = pressures.modeA;
    auto moment = [&](double z, int) { return p.moment(z, z); };
    if (!(moment(range.excavation, 0) > 0)) Fail(range, "nothing to retain");
    const auto bracket = FirstFall(moment, range.excavation, range.end);
    if (!bracket) FailNoEquilibrium(range);
    const double z0 = bracket->below;
    const double toeForce = -p.force(z0);
    if (!(toeForce > 0)) Fail(range, "no pressure reversal balances the wall");
    return {Method::Simplified, z0,       std::nullopt,
            std::nullopt,       toeForce, Diagram(PiecesDownTo(p, z0), {{z0, toeForce}})};
}

Solution SolveFullCantilever(const NetPressures& pressures, const SolveRange& range) {
    const PiecewiseLinear& a = pressures.modeA;
    const PiecewiseLinear& b = pressures.modeB;
    const double zE = range.excavation;
    if (!(a.moment(zE, zE) > 0)) Fail(range, "nothing to retain");
    const PivotSearch pivots(a, zE, range.end);

    // The moment about the toe t of the loads that balance the forces; positive (not yet balanced) where
    // no pivot closes the forces.
    auto momentAboutToe = [&](double t, double vt) {
        const auto pivot = pivots.find(t, vt);
        if (!pivot) return 1.0;
        return a.moment(pivot->z, t) + MomentAbout(pivot->z, t, pivot->value, vt, t);
    };
    const auto bracket =
        FirstFall([&](double t, int) { return momentAboutToe(t, b.valueAbove(t)); }, zE, range.end);
    if (!bracket) FailNoEquilibrium(range);
    double toe = bracket->below;
    double toeValue = b.valueAbove(toe);
    if (auto onBreak = BreakNear(b, toe)) {
        const double above = b.valueAbove(*onBreak), below = b.valueBelow(*onBreak);
        // On a jump of p_B the line ends at the value within the jump that closes the moments.
        if (momentAboutToe(*onBreak, above) > 0 && !(momentAboutToe(*onBreak, below) > 0)) {
            toe = *onBreak;
            const double share =
                FallWithin([&](double s) { return momentAboutToe(toe, above + s * (below - above)); });
            toeValue = above + share * (below - above);
        }
    }
    const auto pivot = pivots.find(toe, toeValue);
    if (!pivot) Fail(range, "no pressure reversal balances the wall");
    std::vector<LinearPiece> pieces = PiecesDownTo(a, pivot->z);
    if (pivot->z < toe) pieces.push_back({pivot->z, toe, pivot->value, toeValue});
    return {Method::Full, toe, pivot->z, std::nullopt, std::nullopt, Diagram(std::move(pieces), {})};
}

std::optional<double> ZeroNetPressure(const PiecewiseLinear& p, double excavation) {
    for (std::size_t k = p.pieceAt(excavation, true); k < p.pieces().size(); ++k) {
        const LinearPiece& piece = p.pieces()[k];
        const double z0 = std::max(piece.z0, excavation);
        const double p0 = piece.at(z0);
        if (!(p0 > 0)) return z0;
        if (!(piece.p1 > 0)) return z0 + (piece.z1 - z0) * p0 / (p0 - piece.p1);
    }
    return std::nullopt;
}

} // namespace tarnello::analysis

/*
 * Verifies a whole sheet-pile wall, given as points with their actions and as corrosion zones down
 * each face. CheckWall validates the input. WallEvaluator maps each point to the zone or zones it
 * lies in, caches the loss per zone pair and the reduced properties per total loss, and evaluates
 * every point. It then picks a governing point and an envelope per check. EvaluateWall, WallLife
 * (the years a wall keeps passing) and SelectForWall (passing sections and grades, lightest first)
 * each drive one evaluator, whose caches reset when section, grade or service life change.
 */
#include "design/Wall.h"

#include "base/Units.h"
#include "corrosion/LossModel.h"
#include "design/ResultRows.h"
#include "sections/SectionDatabase.h"
#include "verification/RunVerdict.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tarnello {

namespace {

const char* FaceName(int face) {
    return face == kFront ? "front" : "back";
}

// The sign is always printed, and a level held in metres is shown in feet when units are not
// metric; for example, -2.5 m in metric prints as "-2.500 m".
std::string LevelText(double levelM, bool metric) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%+.3f %s", metric ? levelM : levelM / kMetresPerFoot,
                  metric ? "m" : "ft");
    return buffer;
}

std::string RowText(const WallPoint& point) {
    return "row " + std::to_string(point.row);
}

// A point whose EN 1993-5 actions all round to 0 (a diagram's own zeros at the top and the toe, or the
// round-off an analysis leaves there) is not a design without actions: it passes with utilisation 0.
bool HasActions(DesignMethod method, const WallPoint& p) {
    // ASD counts only moment and axial force, compared with exact zero, so a shear alone is no ASD
    // action.
    return method == DesignMethod::Ec3 ? Ec3AnyAction({std::abs(p.m), std::abs(p.v), p.n})
                                       : p.m != 0 || p.n != 0;
}

} // namespace

long long WallLevelKey(double levelM, bool metricUnits) {
    // Levels are compared as whole thousandths of the display unit, so 2.0004 m and 1.9996 m both
    // give 2000 and count as the same level.
    return std::llround((metricUnits ? levelM : levelM / kMetresPerFoot) * 1000.0);
}

void CheckWall(const DesignContext& context, const DesignInputs& inputs, const WallInputs& wall) {
    const bool metric = context.metricUnits;
    const bool ec3 = inputs.method == DesignMethod::Ec3;
    const CorrosionState& state = inputs.corrosion.state;
    if (wall.points.empty()) throw DesignInputError("the wall has no points");
    for (int face : {kFront, kBack}) {
        const auto& zones = wall.zones[static_cast<std::size_t>(face)];
        for (std::size_t i = 0; i < zones.size(); ++i) {
            const WallZone& z = zones[i];
            const std::string name = std::string(FaceName(face)) + " zone " + std::to_string(i + 1);
            if (!std::isfinite(z.top) || !std::isfinite(z.value) || z.value < 0)
                throw DesignInputError(name + ": not a usable value");
            // Zone tops must strictly descend. Tops 0.000 then -5.000 are valid, while two zones
            // with the same rounded top are refused.
            if (i > 0 && WallLevelKey(z.top, metric) >= WallLevelKey(zones[i - 1].top, metric))
                throw DesignInputError(name + ": its top " + LevelText(z.top, metric) +
                                       " is not below the top of the zone above");
            // A zone's own protection may range from 0 to the service life; zones without one use
            // the wall's default.
            if (z.protection && (*z.protection < 0 || *z.protection > state.ServiceLife))
                throw DesignInputError(name + ": the protection of " + std::to_string(*z.protection) +
                                       " years is longer than the service life of " +
                                       std::to_string(state.ServiceLife) + " years");
            if (state.UseTables) {
                const auto& annexes = context.database.Annexes;
                // With tables in use, the zone's environment must be a caption index of the annex
                // table for the zone's exposure.
                const bool known = state.AnnexIndex >= 0 &&
                                   static_cast<std::size_t>(state.AnnexIndex) < annexes.size() &&
                                   z.environment >= 0 &&
                                   static_cast<std::size_t>(z.environment) <
                                       annexes[static_cast<std::size_t>(state.AnnexIndex)]
                                           .tables[static_cast<std::size_t>(z.exposure)]
                                           .captions.size();
                if (!known) throw DesignInputError(name + ": the environment is not in the annex");
            }
        }
    }
    for (const WallPoint& p : wall.points) {
        const std::string row = RowText(p);
        if (!std::isfinite(p.level) || !std::isfinite(p.m) || !std::isfinite(p.v) || !std::isfinite(p.n) ||
            (p.waterPressure && !std::isfinite(*p.waterPressure)))
            throw DesignInputError(row + ": not a usable number");
        if (p.n < 0)
            throw DesignInputError(row + ": the axial force is a tension; N is compression positive and a "
                                         "tension is not verified");
        if (p.waterPressure && (!ec3 || *p.waterPressure < 0))
            throw DesignInputError(row + (ec3 ? ": the water level difference is negative"
                                              : ": the water level difference belongs to EN 1993-5"));
        for (int face : {kFront, kBack}) {
            const auto& zones = wall.zones[static_cast<std::size_t>(face)];
            // A point above a face's first zone top would lie in no zone of that face; points
            // below the last top fall in the last zone.
            if (!zones.empty() && WallLevelKey(p.level, metric) > WallLevelKey(zones.front().top, metric))
                throw DesignInputError(row + ": the level " + LevelText(p.level, metric) +
                                       " is above the first " + FaceName(face) + " zone (top " +
                                       LevelText(zones.front().top, metric) + ")");
        }
        if (ec3 && p.n > 0 && inputs.ec3.VerifyBuckling && inputs.ec3.BucklingLength <= 0)
            throw DesignInputError(row +
                                   ": an axial force needs the buckling length (or --no-buckling-check)");
    }
}

WallEvaluator::WallEvaluator(const DesignContext& context, const DesignInputs& inputs, const WallInputs& wall)
    : m_context(context), m_inputs(inputs), m_wall(wall) {
    // Every point starts from the corrosion inputs as a fresh single design does: no divisor case yet.
    CorrosionState& state = m_inputs.corrosion.state;
    // m_inputs is the evaluator's own copy, so clearing the case and factor here, and the
    // per-point changes below, never reach the caller's inputs.
    state.Case = ReductionCase::None;
    state.ReductionFactor = 1;
    m_protection = {state.ProtectionFront, state.ProtectionBack};
    m_wallWater = inputs.ec3.WaterPressure;
    const bool metric = context.metricUnits;
    m_candidates.resize(wall.points.size());
    for (std::size_t i = 0; i < wall.points.size(); ++i) {
        const long long level = WallLevelKey(wall.points[i].level, metric);
        for (int face : {kFront, kBack}) {
            const auto& zones = wall.zones[static_cast<std::size_t>(face)];
            auto& candidates = m_candidates[i][static_cast<std::size_t>(face)];
            if (zones.empty()) {
                // -1 stands for a face without zones, which lossOf gives no loss.
                candidates = {-1};
                continue;
            }
            int zone = 0; // the last zone whose top is at or above the level
            // Tops descend, so the last zone whose top is at or above the level is the one the
            // point lies in. With tops 0 and -5, a point at -3 gets zone 0 and one at -7 gets zone
            // 1.
            for (std::size_t z = 0; z < zones.size(); ++z)
                if (WallLevelKey(zones[z].top, metric) >= level) zone = static_cast<int>(z);
            // On a zone top the point belongs to both zones: the larger loss is taken.
            if (zone > 0 && WallLevelKey(zones[static_cast<std::size_t>(zone)].top, metric) == level)
                candidates = {zone - 1, zone};
            else
                candidates = {zone};
        }
    }
    // One loss slot per pair of zone indices shifted by one, so that -1 for a face without zones
    // maps to slot 0.
    m_losses.resize((wall.zones[kFront].size() + 1) * (wall.zones[kBack].size() + 1));
}

void WallEvaluator::setServiceLife(int years, int protectionFront, int protectionBack) {
    CorrosionState& state = m_inputs.corrosion.state;
    state.ServiceLife = static_cast<std::int16_t>(years);
    state.MaxProtectionFront = state.MaxProtectionBack = state.ServiceLife;
    m_protection = {std::min(protectionFront, years), std::min(protectionBack, years)};
    state.ProtectionFront = static_cast<std::int16_t>(m_protection[kFront]);
    state.ProtectionBack = static_cast<std::int16_t>(m_protection[kBack]);
    // Protection is capped at the service life. Grade -2 and section -2 match no real grade or
    // section, so every cached loss and the property cache are rebuilt at the next evaluation.
    for (LossEntry& entry : m_losses)
        entry.grade = -2;
    m_propertiesSection = -2;
}

const CorrosionState& WallEvaluator::lossOf(int grade, int front, int back, bool& factorApplied) {
    const std::size_t backCount = m_wall.zones[kBack].size() + 1;
    // A slot is reused until a different grade asks for it; setServiceLife forces a rebuild by
    // marking every slot with grade -2.
    LossEntry& entry =
        m_losses[static_cast<std::size_t>(front + 1) * backCount + static_cast<std::size_t>(back + 1)];
    if (entry.grade != grade) {
        CorrosionInputs corrosion = m_inputs.corrosion;
        CorrosionState& s = corrosion.state;
        for (int face : {kFront, kBack}) {
            const int zone = face == kFront ? front : back;
            const auto f = static_cast<std::size_t>(face);
            int& detail = face == kFront ? s.DetailFront : s.DetailBack;
            std::int16_t& protection = face == kFront ? s.ProtectionFront : s.ProtectionBack;
            if (zone < 0) { // a face without zones has no loss
                detail = -1;
                s.ProjectRate[f] = {};
                s.ProjectLoss[f] = {};
                continue;
            }
            const WallZone& z = m_wall.zones[f][static_cast<std::size_t>(zone)];
            (face == kFront ? s.ExposureFront : s.ExposureBack) = z.exposure;
            detail = z.environment;
            // The zone's value serves as both rate and loss, in millimetres and in mils.
            const ProjectValue value{z.value, z.value / kMmPerMil};
            s.ProjectRate[f] = value;
            s.ProjectLoss[f] = value;
            // A zone's own protection overrides the wall's default, and either one is capped at
            // the service life.
            protection = static_cast<std::int16_t>(
                std::min<int>(z.protection.value_or(m_protection[f]), s.ServiceLife));
        }
        // The chosen divisor where the front zone offers it, else the zone's own default.
        ComputeGradeLosses(m_context, corrosion, grade);
        entry.grade = grade;
        entry.state = corrosion.state;
        // The chosen divisor applies where the front zone's case offers it (the input itself is never
        // rewritten by the loss computation).
        const std::vector<int> offered = ChoiceList(corrosion.state.Case);
        // The flag records only whether the chosen divisor is among those offered for the
        // resulting case; with no chosen divisor it is false.
        entry.factorApplied =
            m_inputs.corrosion.reductionFactor &&
            std::find(offered.begin(), offered.end(), *m_inputs.corrosion.reductionFactor) != offered.end();
    }
    factorApplied = entry.factorApplied;
    return entry.state;
}

bool WallEvaluator::factorApplies(int grade) {
    // Returns true as soon as any point's candidate zone pair applies the chosen divisor. Filling
    // the loss cache for this grade happens along the way.
    for (const auto& candidates : m_candidates)
        for (int front : candidates[kFront])
            for (int back : candidates[kBack]) {
                bool applied = false;
                lossOf(grade, front, back, applied);
                if (applied) return true;
            }
    return false;
}

// The single-design evaluation of one point. The reduced properties of a section depend on its loss only:
// they are kept per distinct total loss and the method is run again for the point's actions.
void WallEvaluator::evaluatePoint(const WallPoint& point, int section, int grade, WallPointResult& out,
                                  const WallOptions& options) {
    // The point's index is its offset in m_wall.points, so point must be an element of that
    // vector.
    const auto& candidates = m_candidates[static_cast<std::size_t>(&point - m_wall.points.data())];
    const CorrosionState* best = nullptr;
    for (int front : candidates[kFront])
        for (int back : candidates[kBack]) {
            bool applied = false;
            const CorrosionState& loss = lossOf(grade, front, back, applied);
            // On a zone top, the pair with the larger total loss wins; on equal losses, the first
            // pair tried is kept.
            if (!best || loss.LossTotal > best->LossTotal) {
                best = &loss;
                out.zone = {front, back};
                out.factorApplied = applied;
            }
        }
    out.loss = *best;
    // The results are reset first so that a point without actions, which returns early, carries
    // only these defaults.
    out.checkRatio.fill(-1);
    out.governing = Ec3Check::None;
    out.sfInitial = out.sfReduced = 0;
    out.summary.clear();
    const DesignMethod method = m_inputs.method;
    out.noActions = !HasActions(method, point);
    if (out.noActions) {
        out.passed = true;
        out.utilisation = 0;
        out.value = 0;
        return;
    }

    // The point's loss, actions and water difference go into the evaluator's inputs. Moment and
    // shear are taken by magnitude, while the axial force keeps its sign.
    m_inputs.corrosion.state = *best;
    m_inputs.ec3Actions = {std::abs(point.m), std::abs(point.v), point.n};
    m_inputs.asdActions.MAsd = std::abs(point.m);
    m_inputs.asdActions.NAsd = point.n;
    m_inputs.ec3.WaterPressure = point.waterPressure.value_or(m_wallWater);

    // The property cache holds one entry per distinct total loss of the current section and grade,
    // and is emptied when either changes.
    if (section != m_propertiesSection || grade != m_propertiesGrade) {
        m_properties.clear();
        m_propertiesSection = section;
        m_propertiesGrade = grade;
    }
    auto cached = std::find_if(m_properties.begin(), m_properties.end(),
                               [&](const auto& entry) { return entry.first == best->LossTotal; });
    DesignEvaluation* e = nullptr;
    // For a cached loss the method is only run again for the new actions; a new loss has its
    // properties computed as well.
    if (cached != m_properties.end()) {
        e = &cached->second;
        Reverify(m_context, m_inputs, *e);
    } else {
        e = &m_properties.emplace_back(best->LossTotal, DesignEvaluation{}).second;
        Evaluate(m_context, m_inputs, section, grade, *e, false);
    }

    out.passed = e->passed(); // the verdict of the single design, as verify gives it
    if (method == DesignMethod::Ec3) {
        out.utilisation = e->ec3.UtilisationRatio;
        out.value = out.utilisation;
        out.governing = e->ec3.GoverningCheck;
        // A check that does not apply to this design contributes nothing, even where it computed a ratio.
        for (int c = 0; c < kEc3CheckCount; ++c) {
            const auto i = static_cast<std::size_t>(c);
            out.checkRatio[i] = e->ec3.Outcome[i] == CheckOutcome::NotApplicable ? -1 : e->ec3.CheckRatio[i];
        }
        if (options.summaries)
            out.summary =
                Ec3ResultSummary(m_context.texts, m_context.format, *e, m_inputs.ec3Actions).Joined(" ");
    } else {
        out.sfInitial = e->asd.SfIni;
        out.sfReduced = e->asd.SfRed;
        // The ASD value is the reduced safety factor when there is any loss, else the initial one.
        out.value = best->LossTotal > 0 ? out.sfReduced : out.sfInitial;
        if (options.summaries)
            out.summary = AsdResultSummary(m_context.texts, *e, m_inputs.asdActions).Joined(" ");
    }
}

WallResult WallEvaluator::evaluate(int section, int grade, const WallOptions& options) {
    const std::vector<WallPoint>& points = m_wall.points;
    const bool ec3 = m_inputs.method == DesignMethod::Ec3;
    const bool metric = m_context.metricUnits;
    WallResult result;
    result.points.resize(points.size());
    result.passed = true;
    for (std::size_t i = 0; i < points.size(); ++i) {
        evaluatePoint(points[i], section, grade, result.points[i], options);
        result.factorApplied = result.factorApplied || result.points[i].factorApplied;
        if (!result.points[i].passed) {
            result.passed = false;
            if (options.stopAtFailure) {
                // In verdict-only runs, the points after the first failure are dropped and that
                // failing point governs.
                result.points.resize(i + 1);
                result.governing = static_cast<int>(i);
                return result;
            }
        }
    }

    // Ties go to the higher level, then to the earlier point.
    auto higherFirst = [&](std::size_t a, std::size_t b) {
        const long long la = WallLevelKey(points[a].level, metric);
        const long long lb = WallLevelKey(points[b].level, metric);
        return la != lb ? la > lb : a < b;
    };
    // The governing point: a failing point before any passing one, then the largest utilisation (the
    // smallest safety factor). ASD points without actions have no safety factor and govern nothing.
    for (std::size_t i = 0; i < points.size(); ++i) {
        const WallPointResult& p = result.points[i];
        if (!ec3 && p.noActions) continue;
        if (result.governing < 0) {
            result.governing = static_cast<int>(i);
            continue;
        }
        const std::size_t g = static_cast<std::size_t>(result.governing);
        const WallPointResult& q = result.points[g];
        bool better;
        // In EC3, a failing point at 1.05 beats a passing one at 0.98, and between two passing
        // points at 0.80 the higher level governs.
        if (p.passed != q.passed)
            better = !p.passed;
        else if (p.value != q.value)
            better = ec3 ? p.value > q.value : p.value < q.value;
        else
            better = higherFirst(i, g);
        if (better) result.governing = static_cast<int>(i);
    }

    // The envelope: each check's largest ratio (ASD: each smallest safety factor) over the points.
    auto envelopeLine = [&](const std::string& check, bool largest, auto valueOf) {
        // point -1 marks a line with no value yet, so the first value found is taken; a check with
        // no value at any point gives no line.
        WallEnvelopeLine line{check, 0, -1};
        for (std::size_t i = 0; i < points.size(); ++i) {
            const std::optional<double> v = valueOf(result.points[i]);
            if (!v) continue;
            const bool better = line.point < 0 || (largest ? *v > line.value : *v < line.value) ||
                                (*v == line.value && higherFirst(i, static_cast<std::size_t>(line.point)));
            if (better) line = {check, *v, static_cast<int>(i)};
        }
        if (line.point >= 0) result.envelope.push_back(line);
    };
    if (ec3) {
        for (int c = 0; c < kEc3CheckCount; ++c)
            envelopeLine(Ec3CheckId(static_cast<Ec3Check>(c)), true,
                         [c](const WallPointResult& p) -> std::optional<double> {
                             const double r = p.checkRatio[static_cast<std::size_t>(c)];
                             // Checks that do not apply carry -1 and are left out.
                             if (p.noActions || r < 0) return std::nullopt;
                             return r;
                         });
    } else {
        envelopeLine("sf_initial", false, [](const WallPointResult& p) -> std::optional<double> {
            if (p.noActions || p.sfInitial <= 0) return std::nullopt;
            return p.sfInitial;
        });
        envelopeLine("sf_reduced", false, [](const WallPointResult& p) -> std::optional<double> {
            // sf_reduced counts only at points with a positive loss, matching the value chosen for
            // those points.
            if (p.noActions || p.sfReduced <= 0 || p.loss.LossTotal <= 0) return std::nullopt;
            return p.sfReduced;
        });
    }
    return result;
}

WallResult EvaluateWall(const DesignContext& context, const DesignInputs& inputs, const WallInputs& wall,
                        int section, int grade, const WallOptions& options) {
    // The wall is validated before the evaluator is built, so bad input throws before any point is
    // evaluated.
    CheckWall(context, inputs, wall);
    WallEvaluator evaluator(context, inputs, wall);
    return evaluator.evaluate(section, grade, options);
}

WallLifeResult WallLife(const DesignContext& context, const DesignInputs& inputs, const WallInputs& wall,
                        int section, int grade, int limit, int protectionFront, int protectionBack) {
    WallEvaluator evaluator(context, inputs, wall);
    WallLifeResult life;
    life.limit = limit;
    // One flag per year from 0 to limit; a negative limit leaves one flag and runs no year.
    life.passedByYear.assign(static_cast<std::size_t>(std::max(limit, 0)) + 1, false);
    WallOptions verdictOnly;
    verdictOnly.stopAtFailure = true;
    for (int year = 0; year <= limit; ++year) {
        // Each year resets the service life, which clears the evaluator's caches, and the run
        // stops at the first failing point.
        evaluator.setServiceLife(year, protectionFront, protectionBack);
        const bool passed = evaluator.evaluate(section, grade, verdictOnly).passed;
        life.passedByYear[static_cast<std::size_t>(year)] = passed;
        if (!passed && !life.firstFailingYear) {
            life.firstFailingYear = year;
            // Only the first failing year is evaluated again in full, so its result lists every
            // point and the governing one.
            life.atFirstFailure = evaluator.evaluate(section, grade);
        }
    }
    // A first failure in year 12 gives 11 years, a failure already in year 0 gives -1, and no
    // failure gives limit.
    life.years = life.firstFailingYear ? *life.firstFailingYear - 1 : limit;
    return life;
}

std::vector<WallPassingPair> SelectForWall(const DesignContext& context, const DesignInputs& inputs,
                                           const WallInputs& wall, int firstSection, int lastSection,
                                           const std::vector<int>& grades) {
    const SectionDatabase& db = context.database;
    const bool ec3 = inputs.method == DesignMethod::Ec3;
    WallEvaluator evaluator(context, inputs, wall);
    WallOptions verdictOnly;
    verdictOnly.stopAtFailure = true;
    std::vector<WallPassingPair> pairs;
    for (int g : grades)
        for (int s = firstSection; s <= lastSection; ++s) {
            const auto index = static_cast<std::size_t>(s);
            const int code = db.GradeAvailability[index][static_cast<std::size_t>(g)];
            if (code <= 0) continue; // not rolled in this grade
            const WallResult r = evaluator.evaluate(s, g, verdictOnly);
            if (!r.passed) continue;
            // The mass per square metre of wall is pair mass over pair width, or 0 when the width
            // is not positive.
            const double mass = db.PairWidth[index] > 0 ? db.PairMass[index] / db.PairWidth[index] : 0.0;
            WallPassingPair pair{s, g, code, mass, 0, 0, Ec3Check::None, r.governing};
            // When no point governs, value and loss stay 0.
            if (r.governing >= 0) {
                const WallPointResult& p = r.points[static_cast<std::size_t>(r.governing)];
                pair.value = p.value;
                pair.lossTotal = p.loss.LossTotal;
                pair.governing = p.governing;
            }
            pairs.push_back(pair);
        }
    // The first sort fixes a section-then-grade order, which the stable sort below keeps among
    // pairs of equal mass and value.
    std::sort(pairs.begin(), pairs.end(), [](const WallPassingPair& a, const WallPassingPair& b) {
        return a.section != b.section ? a.section < b.section : a.grade < b.grade;
    });
    std::stable_sort(pairs.begin(), pairs.end(), [ec3](const WallPassingPair& a, const WallPassingPair& b) {
        if (a.mass != b.mass) return a.mass < b.mass;
        // Among equal masses, the lowest utilisation (EC3) or the highest safety factor (ASD)
        // comes first.
        return ec3 ? a.value < b.value : a.value > b.value;
    });
    return pairs;
}

std::string WallVerdict(const WallResult& r) {
    std::size_t failing = 0;
    for (const WallPointResult& p : r.points)
        failing += p.passed ? 0 : 1;
    // For example, 2 failing points out of 5 give "The wall fails at 2 of 5 points."
    if (failing == 0)
        return "The wall passes at every point (" + std::to_string(r.points.size()) +
               (r.points.size() == 1 ? " point)." : " points).");
    return "The wall fails at " + std::to_string(failing) + " of " + std::to_string(r.points.size()) +
           (r.points.size() == 1 ? " point." : " points.");
}

} // namespace tarnello

// select: the lightest sections that carry the actions. Every section of a family in every grade it is
// rolled in (or in the grades named) is verified silently with the losses of its grade; the passing pairs
// are listed by mass per square metre of wall, then by utilisation ratio (lowest first) or safety factor
// (highest first), equal pairs in catalogue order. Exit status 1 when no pair passes.

#include "cli/Commands.h"
#include "cli/DataLookup.h"
#include "cli/DesignSetup.h"
#include "cli/NumberInput.h"
#include "cli/OutputWriters.h"
#include "cli/TextFormat.h"
#include "cli/TextTable.h"
#include "cli/WallInput.h"
#include "sections/Catalogue.h"
#include "verification/SilentVerification.h"

#include <algorithm>

namespace tarnello::cli {

namespace {

struct PassingPair {
    int section;
    int grade;
    int availability; // 1 rolled, 2 on request, 3 minimum order
    double mass;      // kg/m² of wall
    double lossTotal; // mm, with the grade's divisor
    RunVerdict verdict;
};

// The grades to try, in catalogue order: those named by --grade (each once), or all of them.
std::vector<int> GradesToTry(const SectionDatabase& db, const CommandOptions& options) {
    std::vector<bool> named(static_cast<std::size_t>(db.GradeCount), false);
    const std::vector<std::string> names = options.values("grade");
    for (const std::string& name : names)
        named[static_cast<std::size_t>(FindGrade(db, name))] = true;
    std::vector<int> grades;
    for (int g = 0; g < db.GradeCount; ++g)
        if (names.empty() || named[static_cast<std::size_t>(g)]) grades.push_back(g);
    return grades;
}

std::string FamilyNameOf(const SectionDatabase& db, int section) {
    const int family = FamilyOfSection(db, section);
    return family > 0 ? DisplayName(db.FamilyNames[static_cast<std::size_t>(family - 1)]) : std::string();
}

} // namespace

int RunSelect(const CliContext& context, const CommandOptions& options) {
    const SectionDatabase& db = context.database();
    const DisplayUnits units(context.global.units);
    const int family = options.value("family") ? FindFamily(db, *options.value("family")) : 0;
    const std::vector<int> grades = GradesToTry(db, options);
    int top = 10;
    if (auto text = options.value("top")) {
        top = ParseWholeNumber(*text, "--top");
        if (top < 1) throw UsageError("--top: list at least 1 pair");
    }
    // With --points the wall is searched: a pair passes at every point of the wall.
    const bool onWall = options.has("points");
    std::optional<WallSetup> wall;
    if (onWall) {
        wall = ReadWallSetup(context, options, false);
        CheckWallSetup(context, *wall);
    }
    DesignInputs inputs = onWall ? wall->inputs : ReadDesignInputs(context, options, true);
    if (!onWall) CheckActionsComplete(inputs, "");
    const bool ec3 = inputs.method == DesignMethod::Ec3;
    const DesignContext design = DesignContextOf(context);
    if (inputs.corrosion.reductionFactor) {
        // A divisor of the front loss must apply to one grade tried at least (on a wall: at one point at
        // least); to the others it does not.
        bool offered = false;
        std::optional<WallEvaluator> wallLosses;
        if (onWall) wallLosses.emplace(design, inputs, wall->wall);
        for (int g : grades) {
            if (onWall) {
                offered = offered || wallLosses->factorApplies(g);
                continue;
            }
            CorrosionInputs corrosion = inputs.corrosion;
            try {
                ComputeDesignLosses(design, corrosion, db.GradeNames[static_cast<std::size_t>(g)]);
                offered = true;
            } catch (const DesignInputError&) {
            }
        }
        if (!offered)
            throw UsageError("--reduction-factor " + std::to_string(*inputs.corrosion.reductionFactor) +
                             " is offered by none of the grades tried with this exposure");
    }

    // Every pair in catalogue order (sections, then grades); only the passing ones are kept.
    const auto [first, last] = FamilyRange(db, family);
    std::vector<PassingPair> pairs;
    VerificationState state;
    if (onWall)
        for (const WallPassingPair& pair : SelectForWall(design, inputs, wall->wall, first, last, grades)) {
            RunVerdict verdict;
            verdict.passed = true;
            verdict.method = inputs.method;
            verdict.value = pair.value;
            verdict.governing = pair.governing;
            verdict.asdReduced = pair.lossTotal > 0;
            pairs.push_back(
                {pair.section, pair.grade, pair.availability, pair.mass, pair.lossTotal, verdict});
        }
    for (int g : onWall ? std::vector<int>{} : grades) {
        // The losses of this grade, with its divisor of the front loss (a --reduction-factor the grade
        // does not offer gives way to the grade's own default, as in the window's section list).
        const CandidateInputs candidate = CandidateInputsFor(design, inputs, g);
        for (int s = first; s <= last; ++s) {
            const auto index = static_cast<std::size_t>(s);
            const int code = db.GradeAvailability[index][static_cast<std::size_t>(g)];
            if (code <= 0) continue; // not rolled in this grade
            VerifyCandidateSilently(db, s, candidate, state);
            const RunVerdict verdict = VerdictOf(inputs.method, state.Ec3, state.Asd, candidate.LossTotal);
            if (!verdict.passed) continue;
            const double mass = db.PairWidth[index] > 0 ? db.PairMass[index] / db.PairWidth[index] : 0.0;
            pairs.push_back({s, g, code, mass, candidate.LossTotal, verdict});
        }
    }
    auto catalogueOrder = [](const PassingPair& a, const PassingPair& b) {
        return a.section != b.section ? a.section < b.section : a.grade < b.grade;
    };
    std::sort(pairs.begin(), pairs.end(), catalogueOrder);
    std::stable_sort(pairs.begin(), pairs.end(), [ec3](const PassingPair& a, const PassingPair& b) {
        if (a.mass != b.mass) return a.mass < b.mass;
        return ec3 ? a.verdict.value < b.verdict.value : a.verdict.value > b.verdict.value;
    });
    const std::size_t passing = pairs.size();
    if (pairs.size() > static_cast<std::size_t>(top)) pairs.resize(static_cast<std::size_t>(top));

    auto nameOf = [](const std::vector<std::string>& names, int i) {
        return DisplayName(names[static_cast<std::size_t>(i)]);
    };
    const std::string valueName = ec3 ? "utilisation" : "Sf";
    switch (context.global.format) {
    case OutputFormat::Json: {
        JsonWriter json(context.out);
        json.beginObject().member("method", ec3 ? "ec3" : "asd").member("passing", static_cast<int>(passing));
        json.key("pairs").beginArray();
        for (const PassingPair& pair : pairs)
            json.beginObject(true)
                .member("family", FamilyNameOf(db, pair.section))
                .member("section", nameOf(db.SectionNames, pair.section))
                .member("grade", nameOf(db.GradeNames, pair.grade))
                .member("mass", pair.mass)
                .member("value", pair.verdict.value)
                .member("governing", VerdictCheckId(pair.verdict))
                .member("availability", pair.availability)
                .member("loss_total", pair.lossTotal)
                .endObject();
        json.endArray().endObject().finish();
        break;
    }
    case OutputFormat::Csv: {
        CsvWriter csv(context.out);
        csv.row({"family", "section", "grade", "mass [" + units.label(Quantity::MassPerArea) + "]", valueName,
                 "governing", "availability", "loss_total [" + units.label(Quantity::Thickness) + "]"});
        for (const PassingPair& pair : pairs)
            csv.row({FamilyNameOf(db, pair.section), nameOf(db.SectionNames, pair.section),
                     nameOf(db.GradeNames, pair.grade),
                     ExactNumber(units.shown(pair.mass, Quantity::MassPerArea)),
                     ExactNumber(pair.verdict.value), VerdictCheckId(pair.verdict),
                     std::to_string(pair.availability),
                     ExactNumber(units.shown(pair.lossTotal, Quantity::Thickness))});
        break;
    }
    case OutputFormat::Text: {
        std::ostream& out = context.out;
        out << (ec3 ? "EN 1993-5, lowest mass, then lowest utilisation ratio"
                    : "ASD, lowest mass, then highest safety factor (SfMin = " +
                          Fixed(inputs.asd.options.SfMin, 2) + ")")
            << "\n";
        if (pairs.empty()) {
            out << "No section passes in the grades tried.\n";
            break;
        }
        using A = TextTable::Align;
        TextTable table({A::Left, A::Left, A::Left, A::Right, A::Right, A::Left});
        table.row({"Family", "Section", "Grade", "Mass (" + units.label(Quantity::MassPerArea) + ")",
                   ec3 ? "Uf" : "Sf", "Governing"});
        bool marks[4] = {false, false, false, false};
        for (const PassingPair& pair : pairs) {
            if (pair.availability == 2 || pair.availability == 3) marks[pair.availability] = true;
            table.row({FamilyNameOf(db, pair.section), nameOf(db.SectionNames, pair.section),
                       nameOf(db.GradeNames, pair.grade) + AvailabilityMark(pair.availability),
                       Fixed(units.shown(pair.mass, Quantity::MassPerArea), units.imperial() ? 2 : 1),
                       Fixed(pair.verdict.value, ec3 ? 3 : 2), VerdictCheckId(pair.verdict)});
        }
        table.print(out);
        out << pairs.size() << " of " << passing << (passing == 1 ? " passing pair\n" : " passing pairs\n");
        for (int code : {2, 3})
            if (marks[code]) {
                std::string remark = DisplayName(db.GradeRemarkText[static_cast<std::size_t>(code)]);
                remark.erase(0, remark.find_first_not_of(' '));
                out << AvailabilityMark(code) << " " << remark << "\n";
            }
        break;
    }
    }
    return passing > 0 ? kExitOk : kExitFailed;
}

} // namespace tarnello::cli

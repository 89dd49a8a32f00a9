// life: the longest service life a section in a grade carries the actions. Every whole year from 0 to the
// last year of the annex's service-life rows (annex exposures) or to 150 years (project rates) is
// verified, each protection shortened to the year tried; the answer is the last year before the first
// failure, since the losses need not grow with every year (protections, interpolated annex rows, the
// rounding of the losses). Exit status 1 when the section fails at --service-life (or at 0 years).

#include "cli/Commands.h"
#include "cli/DataLookup.h"
#include "cli/DesignSetup.h"
#include "cli/NumberInput.h"
#include "cli/OutputWriters.h"
#include "cli/TextFormat.h"
#include "cli/TextTable.h"
#include "cli/WallInput.h"
#include "corrosion/LossModel.h"

#include <algorithm>
#include <optional>

namespace tarnello::cli {

namespace {

// One year's outcome: the corrosion state computed for that year and the verdict of the check. The
// results are indexed by year.
struct YearResult {
    CorrosionState loss;
    RunVerdict verdict;
};

// A year that is absent writes the key with null. Otherwise the losses of that year are written.
// front_reduced falls back to the unreduced front loss when no reduction is active, so the field
// is always a usable number.
void WriteLoss(JsonWriter& json, const std::string& name, const std::vector<YearResult>& results,
               std::optional<int> year) {
    json.key(name);
    if (!year) {
        json.null();
        return;
    }
    const YearResult& r = results[static_cast<std::size_t>(*year)];
    json.beginObject(true)
        .member("front", r.loss.LossFront)
        .member("front_reduced", r.loss.ReductionActive ? r.loss.LossFrontReduced : r.loss.LossFront)
        .member("back", r.loss.LossBack)
        .member("total", r.loss.LossTotal)
        .member("value", r.verdict.value)
        .endObject();
}

} // namespace

int RunLife(const CliContext& context, const CommandOptions& options) {
    // A wall given by --points takes its own path, and none of the section checks below apply.
    if (options.has("points")) return RunWallLife(context, options);
    const SectionDatabase& db = context.database();
    const DisplayUnits units(context.global.units);
    const int section = FindSection(db, options.required("section"));
    const int grade = FindGrade(db, options.required("grade"));
    // Losses are fixed amounts and do not grow with the year, so a search over years would give
    // the same verdict every time.
    if (options.has("front-loss") || options.has("back-loss"))
        throw UsageError("life: project losses (--front-loss, --back-loss) do not change with the service "
                         "life; give annex exposures (--front, --back) or project rates (--front-rate, "
                         "--back-rate)");
    const bool rates = options.has("front-rate") || options.has("back-rate");
    if (!rates && (!options.has("front") || !options.has("back")))
        throw UsageError("life needs the environment of both faces (--front GROUP:INDEX and --back "
                         "GROUP:INDEX) or project rates (--front-rate, --back-rate)");

    // The corrosion options are read without the service life and the protections, which change with
    // the year tried; the reading gives the longest service life of the set-up.
    CommandOptions corrosionOptions = options;
    // The service life and protections are dropped before reading because each year tried sets its
    // own values, and the reading would otherwise check them against a single life.
    for (const char* name : {"service-life", "protection-front", "protection-back"})
        corrosionOptions.remove(name);
    // A life of "0" gives project rates the --service-life the reading demands without a project
    // file, and 0 is within any limit.
    if (rates) corrosionOptions.setValue("service-life", "0");
    DesignInputs inputs = ReadDesignInputs(context, corrosionOptions, true);
    CheckActionsComplete(inputs, "");
    const CorrosionInputs base = inputs.corrosion;
    // The reading leaves the cap in MaxServiceLife: the last annex year, or the project-rate
    // limit.
    const int limit = base.state.MaxServiceLife;

    const LifeOptions lifeOptions = ReadLifeOptions(options, limit);
    const int askedLife = lifeOptions.askedLife;
    // askedLife is later used as an index into `results`, so it must lie in 0 to limit.
    const int(&protection)[2] = lifeOptions.protection;

    const DesignContext design = DesignContextOf(context);
    const std::string& gradeName = db.GradeNames[static_cast<std::size_t>(grade)];
    // Holds limit + 1 entries, one for each year from 0 to limit.
    std::vector<YearResult> results(static_cast<std::size_t>(limit) + 1);
    DesignEvaluation evaluation;
    std::optional<int> firstFailing;
    for (int year = 0; year <= limit; ++year) {
        // Each year restarts from the base state, so nothing computed for one year carries into
        // the next. A protection of 20 years is shortened to 12 at year 12.
        inputs.corrosion = base;
        CorrosionState& state = inputs.corrosion.state;
        state.ServiceLife = static_cast<std::int16_t>(year);
        state.ProtectionFront = static_cast<std::int16_t>(std::min(protection[kFront], year));
        state.ProtectionBack = static_cast<std::int16_t>(std::min(protection[kBack], year));
        state.MaxProtectionFront = state.MaxProtectionBack = state.ServiceLife;
        ComputeCorrosion(context, inputs.corrosion, gradeName);
        Evaluate(design, inputs, section, grade, evaluation, false);
        YearResult& result = results[static_cast<std::size_t>(year)];
        result.loss = state;
        result.verdict = VerdictOf(inputs.method, evaluation.ec3, evaluation.asd, state.LossTotal);
        // Only the first failure is kept. Later years are still computed and stored, but a later
        // pass does not raise the answer.
        if (!result.verdict.passed && !firstFailing) firstFailing = year;
    }
    // A first failure at 18 gives 17 years. A failure at 0 gives -1, which leaves lastPassing
    // empty. With no failure, the answer is the limit.
    const int years = firstFailing ? *firstFailing - 1 : limit;
    const std::optional<int> lastPassing = years >= 0 ? std::optional<int>(years) : std::nullopt;
    // This reads the stored verdict of the asked year itself, which may pass even after an earlier
    // failing year.
    const bool passedAtAsked = results[static_cast<std::size_t>(askedLife)].verdict.passed;
    std::string governing;
    if (firstFailing) {
        const RunVerdict& failing = results[static_cast<std::size_t>(*firstFailing)].verdict;
        governing = VerdictCheckId(failing);
        // VerdictCheckId returned an empty id for the failing year, so "no_result" stands in for
        // it.
        if (governing.empty()) governing = "no_result"; // no resistance at all (the loss exceeds the data)
    }
    const bool ec3 = inputs.method == DesignMethod::Ec3;

    switch (context.global.format) {
    case OutputFormat::Json: {
        JsonWriter json(context.out);
        json.beginObject()
            .member("section", DisplayName(db.SectionNames[static_cast<std::size_t>(section)]))
            .member("grade", DisplayName(gradeName))
            .member("method", ec3 ? "ec3" : "asd")
            .member("source", rates ? "rates" : "tables")
            .member("limit", limit)
            .member("years", years);
        json.key("first_failing_year");
        // The conditional is used only to write either the year or null after the key.
        firstFailing ? json.value(*firstFailing) : json.null();
        json.key("governing");
        firstFailing ? json.value(governing) : json.null();
        json.member("service_life", askedLife).member("passed", passedAtAsked);
        WriteLoss(json, "at_years", results, lastPassing);
        WriteLoss(json, "at_first_failing_year", results, firstFailing);
        json.endObject().finish();
        break;
    }
    case OutputFormat::Csv: {
        CsvWriter csv(context.out);
        const std::string mm = " [" + units.label(Quantity::Thickness) + "]";
        csv.row({"year", "passed", ec3 ? "utilisation" : "Sf", "governing", "loss_front" + mm,
                 "loss_back" + mm, "loss_total" + mm});
        // At most two rows are written: the last passing year and the first failing year, each
        // skipped when absent.
        for (std::optional<int> year : {lastPassing, firstFailing}) {
            if (!year) continue;
            const YearResult& r = results[static_cast<std::size_t>(*year)];
            csv.row({std::to_string(*year), r.verdict.passed ? "true" : "false", ExactNumber(r.verdict.value),
                     VerdictCheckId(r.verdict),
                     ExactNumber(units.shown(r.loss.LossFront, Quantity::Thickness)),
                     ExactNumber(units.shown(r.loss.LossBack, Quantity::Thickness)),
                     ExactNumber(units.shown(r.loss.LossTotal, Quantity::Thickness))});
        }
        break;
    }
    case OutputFormat::Text: {
        std::ostream& out = context.out;
        // Losses show 2 decimals in metric and none in imperial.
        const int lossDecimals = units.imperial() ? 0 : 2;
        auto shown = [&](double mm) { return Fixed(units.shown(mm, Quantity::Thickness), lossDecimals); };
        out << "Section: " << DisplayName(db.SectionNames[static_cast<std::size_t>(section)])
            << ", grade: " << DisplayName(gradeName) << ", " << (ec3 ? "EN 1993-5" : "ASD") << "\n";
        out << "Years 0 to " << limit << " tried ("
            << (rates ? "project rates"
                      : "annex " + DisplayName(
                                       db.Annexes[static_cast<std::size_t>(base.state.AnnexIndex)].AnnexName))
            << "), protections shortened to the year tried\n";
        if (!lastPassing)
            out << "The section fails already without corrosion time (0 years).\n";
        else if (!firstFailing)
            out << "The section passes at every year up to the limit of " << limit << " years.\n";
        else
            out << "The section passes up to " << years << (years == 1 ? " year" : " years")
                << "; it fails first at " << *firstFailing << " years (" << governing << ").\n";
        using A = TextTable::Align;
        TextTable table({A::Left, A::Right, A::Right, A::Right, A::Right, A::Left});
        table.row({"Year", ec3 ? "Uf" : "Sf", "Front", "Back",
                   "Total (" + units.label(Quantity::Thickness) + ")", "Verdict"});
        for (std::optional<int> year : {lastPassing, firstFailing}) {
            if (!year) continue;
            const YearResult& r = results[static_cast<std::size_t>(*year)];
            std::string front = shown(r.loss.LossFront);
            // With a reduction active, the front cell shows the loss, the factor and the reduced
            // loss, as in "1.20 / 2 = 0.60".
            if (r.loss.ReductionActive)
                front +=
                    " / " + std::to_string(r.loss.ReductionFactor) + " = " + shown(r.loss.LossFrontReduced);
            table.row({std::to_string(*year), Fixed(r.verdict.value, ec3 ? 3 : 2), front,
                       shown(r.loss.LossBack),
                       units.imperial() ? Fixed(TotalLossMils(r.loss), 0) : shown(r.loss.LossTotal),
                       r.verdict.passed ? "passes" : "fails (" + VerdictCheckId(r.verdict) + ")"});
        }
        table.print(out);
        out << "At the service life of " << askedLife << (askedLife == 1 ? " year" : " years") << ": "
            << (passedAtAsked ? "passes" : "fails") << ".\n";
        break;
    }
    }
    // The exit status follows the asked service life, not the longest life found. A section can
    // report some passing years and still exit with failure.
    return passedAtAsked ? kExitOk : kExitFailed;
}

} // namespace tarnello::cli

// losses: the loss of thickness of each face and the total, as the loss model computes them from the
// corrosion options (and, with --grade, the divisor of the front loss that the grade earns).

#include "base/TextIds.h"
#include "cli/Commands.h"
#include "cli/DataLookup.h"
#include "cli/DesignSetup.h"
#include "cli/OutputWriters.h"
#include "cli/TextFormat.h"
#include "corrosion/LossModel.h"

namespace tarnello::cli {

namespace {

// Returns the caption of the exposure detail chosen for one face, or an empty string when the
// losses come from direct values instead of the tables, or when the database has no annexes. The
// annex, exposure and detail indices are taken from the state as they are. Only the detail index
// is checked against the captions, so a detail beyond them also yields an empty caption, which the
// text output then leaves out.
std::string EnvironmentOf(const SectionDatabase& db, const CorrosionState& state, bool front) {
    if (!state.UseTables || db.Annexes.empty()) return {};
    const CorrosionAnnex& annex = db.Annexes[static_cast<std::size_t>(state.AnnexIndex)];
    const ExposureTable& table =
        annex.tables[static_cast<std::size_t>(front ? state.ExposureFront : state.ExposureBack)];
    auto detail = static_cast<std::size_t>(front ? state.DetailFront : state.DetailBack);
    return detail < table.captions.size() ? table.captions[detail] : std::string();
}

} // namespace

// Reads the corrosion options, lets ComputeCorrosion fill the state, then writes one record in the
// chosen format. The grade is passed to that computation by name and is otherwise used only for
// the JSON member that names it.
int RunLosses(const CliContext& context, const CommandOptions& options) {
    const SectionDatabase& db = context.database();
    const DisplayUnits units(context.global.units);
    // Without --grade the index stays -1, so an empty grade name goes to ComputeCorrosion and no
    // grade member is written.
    const int grade = options.value("grade") ? FindGrade(db, *options.value("grade")) : -1;
    CorrosionInputs corrosion = ReadCorrosionInputs(options, db, units);
    const std::string gradeName = grade >= 0 ? db.GradeNames[static_cast<std::size_t>(grade)] : std::string();
    ComputeCorrosion(context, options, corrosion, gradeName);
    const CorrosionState& s = corrosion.state;
    // The front loss in force is the reduced front loss when a reduction is active and the plain
    // front loss otherwise. So front_reduced equals front when no reduction applies.
    const double frontInForce = s.ReductionActive ? s.LossFrontReduced : s.LossFront;

    switch (context.global.format) {
    case OutputFormat::Json: {
        JsonWriter json(context.out);
        json.beginObject();
        if (grade >= 0) json.member("grade", DisplayName(gradeName));
        // The source tells where the losses came from: the exposure tables, or the project values,
        // read either as rates or as losses.
        json.member("source",
                    s.UseTables ? "tables" : (s.ProjectKind == ProjectValueKind::Rates ? "rates" : "losses"));
        // Without an active reduction the reduction_factor member is reported as 1, whatever
        // factor the state holds.
        json.member("service_life", static_cast<int>(s.ServiceLife))
            .member("front", s.LossFront)
            .member("back", s.LossBack)
            .member("front_reduced", frontInForce)
            .member("total", s.LossTotal)
            .member("reduction_active", s.ReductionActive)
            .member("reduction_factor", s.ReductionActive ? s.ReductionFactor : 1)
            .member("total_mils", TotalLossMils(s))
            .member("front_environment", EnvironmentOf(db, s, true))
            .member("back_environment", EnvironmentOf(db, s, false))
            .endObject()
            .finish();
        break;
    }
    case OutputFormat::Csv: {
        const std::string unit = units.label(Quantity::Thickness);
        CsvWriter csv(context.out);
        csv.row({"front [" + unit + "]", "back [" + unit + "]", "front_reduced [" + unit + "]",
                 "total [" + unit + "]", "reduction_factor"});
        // Imperial thickness is shown in whole units and metric with two decimals. The total
        // column takes TotalLossMils in imperial and the raw LossTotal otherwise.
        const int decimals = units.imperial() ? 0 : 2;
        csv.row({Fixed(units.shown(s.LossFront, Quantity::Thickness), decimals),
                 Fixed(units.shown(s.LossBack, Quantity::Thickness), decimals),
                 Fixed(units.shown(frontInForce, Quantity::Thickness), decimals),
                 units.imperial() ? Fixed(TotalLossMils(s), 0) : Fixed(s.LossTotal, 2),
                 std::to_string(s.ReductionActive ? s.ReductionFactor : 1)});
        break;
    }
    case OutputFormat::Text: {
        // The captions of the loss summary: " %s: %6.2f %s " (imperial " %s: %6.0f %s ").
        const LanguageTexts& t = context.texts();
        const std::string unit = units.label(Quantity::Thickness);
        const int decimals = units.imperial() ? 0 : 2;
        // Writes one summary line: label, number, unit, then an optional note, such as the
        // environment caption in parentheses.
        auto line = [&](const std::string& label, const std::string& number, const std::string& note) {
            context.out << label << ": " << number << " " << unit << note << "\n";
        };
        const std::string frontEnvironment = EnvironmentOf(db, s, true);
        const std::string backEnvironment = EnvironmentOf(db, s, false);
        line(t.Text(kTextFrontFace), Fixed(units.shown(s.LossFront, Quantity::Thickness), decimals),
             frontEnvironment.empty() ? "" : "  (" + frontEnvironment + ")");
        // The reduced front line appears only when a reduction is active, labelled with the front
        // face text followed by " / " and the factor.
        if (s.ReductionActive)
            line(t.Text(kTextFrontFace) + " / " + std::to_string(s.ReductionFactor),
                 Fixed(units.shown(s.LossFrontReduced, Quantity::Thickness), decimals), "");
        line(t.Text(kTextBackFace), Fixed(units.shown(s.LossBack, Quantity::Thickness), decimals),
             backEnvironment.empty() ? "" : "  (" + backEnvironment + ")");
        // The total is flagged with " > max !!" when LossTotal exceeds the database's MaxLoss. The
        // comparison uses LossTotal itself, not the displayed number.
        line(t.Text(kTextLossOfThickness),
             units.imperial() ? Fixed(TotalLossMils(s), 0) : Fixed(s.LossTotal, 2),
             s.LossTotal > db.MaxLoss ? " > max !!" : "");
        break;
    }
    }
    return kExitOk;
}

} // namespace tarnello::cli

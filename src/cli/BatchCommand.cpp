// batch: one verification per load case of a CSV file, for one section in one grade. The section's
// properties and classes depend only on the section, the grade and the loss, so they are computed once;
// each case reruns only the verification.

#include "cli/CasesFile.h"
#include "cli/Commands.h"
#include "cli/DataLookup.h"
#include "cli/DesignSetup.h"
#include "cli/OutputWriters.h"
#include "cli/TextFormat.h"
#include "cli/TextTable.h"
#include "design/ResultRows.h"

namespace tarnello::cli {

namespace {

struct CaseResult {
    bool passed = false;
    bool available = false;
    double utilisation = 0;
    Ec3Check governing = Ec3Check::None;
    double McRd = 0, VplRd = 0, NplRd = 0; // EN 1993-5
    double SfIni = 0, SfRed = 0;           // ASD
};

} // namespace

int RunBatch(const CliContext& context, const CommandOptions& options) {
    const SectionDatabase& db = context.database();
    const DisplayUnits units(context.global.units);
    const std::string casesPath = options.required("cases");
    DesignInputs inputs = ReadDesignInputs(context, options, false);
    inputs.choice.section = ChosenSection(context, options);
    inputs.choice.grade = ChosenGrade(context, options);
    const int section = inputs.choice.section;
    const int grade = inputs.choice.grade;
    const bool ec3 = inputs.method == DesignMethod::Ec3;
    const std::vector<LoadCase> cases = ReadCasesFile(casesPath, inputs.method, db, units);

    // Every case is checked before anything is computed or written.
    const double bucklingLength = inputs.ec3.BucklingLength;
    const double waterPressure = inputs.ec3.WaterPressure;
    for (const LoadCase& c : cases) {
        DesignInputs caseInputs = inputs;
        caseInputs.ec3Actions = {c.m, c.v, c.n};
        caseInputs.asdActions = {c.m, c.n, c.e};
        caseInputs.ec3.BucklingLength = c.bucklingLength.value_or(bucklingLength);
        CheckActionsComplete(caseInputs, casesPath + " line " + std::to_string(c.line) + ": ");
    }

    DesignEvaluation evaluation;
    EvaluateCommand(context, options, inputs, evaluation, false);

    std::vector<CaseResult> results(cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const LoadCase& c = cases[i];
        CaseResult& r = results[i];
        if (ec3) {
            inputs.ec3Actions = {c.m, c.v, c.n};
            inputs.ec3.BucklingLength = c.bucklingLength.value_or(bucklingLength);
            inputs.ec3.WaterPressure = c.waterPressure.value_or(waterPressure);
            Reverify(DesignContextOf(context), inputs, evaluation);
            const Ec3Results& e = evaluation.ec3;
            r.passed = evaluation.passed();
            r.available = e.ResultsAvailable;
            r.utilisation = e.UtilisationRatio;
            r.governing = e.GoverningCheck;
            r.McRd = e.McRd;
            r.VplRd = e.VplRd;
            r.NplRd = e.NplRd;
        } else {
            inputs.asdActions = {c.m, c.n, c.e};
            Reverify(DesignContextOf(context), inputs, evaluation);
            r.passed = evaluation.passed();
            r.available = evaluation.asd.ResultsAvailable;
            r.SfIni = evaluation.asd.SfIni;
            r.SfRed = evaluation.asd.SfRed;
        }
    }

    const std::string sectionName = DisplayName(db.SectionNames[static_cast<std::size_t>(section)]);
    const std::string gradeName = DisplayName(db.GradeNames[static_cast<std::size_t>(grade)]);
    switch (context.global.format) {
    case OutputFormat::Json: {
        JsonWriter json(context.out);
        json.beginObject()
            .member("section", sectionName)
            .member("grade", gradeName)
            .member("method", ec3 ? "ec3" : "asd")
            .member("loss_total", inputs.corrosion.state.LossTotal);
        json.key("cases").beginArray();
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const CaseResult& r = results[i];
            json.beginObject(true).member("name", cases[i].name).member("passed", r.passed);
            json.member("results_available", r.available);
            if (ec3)
                json.member("utilisation", r.utilisation)
                    .member("governing_check", Ec3CheckId(r.governing))
                    .member("McRd", r.McRd)
                    .member("VplRd", r.VplRd)
                    .member("NplRd", r.NplRd);
            else
                json.member("SfIni", r.SfIni).member("SfRed", r.SfRed);
            json.endObject();
        }
        json.endArray().endObject().finish();
        break;
    }
    case OutputFormat::Csv:
    case OutputFormat::Text: {
        // CSV and text show the resistances in the unit system of --units.
        const bool csv = context.global.format == OutputFormat::Csv;
        const int decimals = units.imperial() ? 1 : 0;
        auto moment = [&](double v) { return Fixed(units.shown(v, Quantity::Moment), decimals); };
        auto force = [&](double v) { return Fixed(units.shown(v, Quantity::Shear), decimals); };
        std::vector<std::string> header =
            ec3 ? std::vector<std::string>{"name",
                                           "passed",
                                           "utilisation",
                                           "governing",
                                           "McRd [" + units.label(Quantity::Moment) + "]",
                                           "VplRd [" + units.label(Quantity::Shear) + "]",
                                           "NplRd [" + units.label(Quantity::Axial) + "]"}
                : std::vector<std::string>{"name", "passed", "SfIni", "SfRed"};
        auto row = [&](std::size_t i) {
            const CaseResult& r = results[i];
            std::string passed = r.passed ? "yes" : (r.available ? "no" : "no result");
            if (csv) passed = r.passed ? "true" : "false";
            if (ec3)
                return std::vector<std::string>{cases[i].name,
                                                passed,
                                                r.utilisation >= 0 ? Fixed(r.utilisation, 3) : "",
                                                Ec3CheckId(r.governing),
                                                moment(r.McRd),
                                                force(r.VplRd),
                                                force(r.NplRd)};
            return std::vector<std::string>{cases[i].name, passed, Fixed(r.SfIni, 2), Fixed(r.SfRed, 2)};
        };
        if (csv) {
            CsvWriter writer(context.out);
            writer.row(header);
            for (std::size_t i = 0; i < cases.size(); ++i)
                writer.row(row(i));
        } else {
            context.out << "Section " << sectionName << ", grade " << gradeName << ", " << cases.size()
                        << (cases.size() == 1 ? " load case\n" : " load cases\n");
            using A = TextTable::Align;
            TextTable table(
                ec3 ? std::vector<A>{A::Left, A::Left, A::Right, A::Left, A::Right, A::Right, A::Right}
                    : std::vector<A>{A::Left, A::Left, A::Right, A::Right});
            table.row(header);
            for (std::size_t i = 0; i < cases.size(); ++i)
                table.row(row(i));
            table.print(context.out);
            std::size_t passedCount = 0;
            for (const CaseResult& r : results)
                passedCount += r.passed;
            context.out << passedCount << " of " << cases.size() << " passed\n";
        }
        break;
    }
    }
    return kExitOk;
}

} // namespace tarnello::cli

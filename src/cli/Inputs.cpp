/*
 * Turns command options into design inputs: actions, EC3 and ASD parameters, and the corrosion
 * set-up. Each reader starts from a base or the defaults, and only the options given replace
 * values. Number and Ratio parse and bound plain numbers, and CheckedField and CheckedProjectValue
 * check a typed value in the unit system in force before converting it to metric.
 * ReadCorrosionInputs works in a fixed order: source of rates, annex and environments, service
 * life cap, service life, protections, project values, then reduction factor. Each later check
 * depends on a value an earlier step settled. Any refusal is thrown as a UsageError naming the
 * option.
 */
#include "cli/Inputs.h"

#include "base/SettingsFile.h"

#include "base/Rounding.h"
#include "cli/CliErrors.h"
#include "cli/DataLookup.h"
#include "cli/NumberInput.h"
#include "cli/TextFormat.h"
#include "corrosion/LossModel.h"

#include <algorithm>
#include <tuple>

namespace tarnello::cli {

namespace {

// An absent option gives nullopt, so callers keep their current value. A given text must parse as
// a non-negative number, and "--NAME" is used in the parser's message.
std::optional<double> Number(const CommandOptions& options, const std::string& name) {
    auto text = options.value(name);
    if (!text) return std::nullopt;
    return ParseNonNegative(*text, "--" + name);
}

double Ratio(const CommandOptions& options, const std::string& name, double low, double high,
             double fallback) {
    auto value = Number(options, name);
    if (!value) return fallback;
    if (*value < low || *value > high)
        throw UsageError("--" + name + " " + ShortNumber(*value) + " is outside " + ShortNumber(low) +
                         " to " + ShortNumber(high));
    return *value;
}

// --NAME into `target` when it is given, within the bounds of its input field.
void ReadField(const CommandOptions& options, const std::string& name, InputField field,
               const SectionDatabase& db, const DisplayUnits& units, double& target) {
    // When the option is absent, `target` is left untouched, so the base's value stays.
    if (auto value = Number(options, name)) target = CheckedField(field, *value, db, units, "--" + name);
}

// "GROUP:INDEX" of --front and --back.
void ReadExposure(const CommandOptions& options, const std::string& name, const CorrosionAnnex& annex,
                  Exposure& group, int& detail) {
    auto text = options.value(name);
    if (!text) return;
    // The text splits at the first colon. The group name before it is matched case-insensitively,
    // so "Water:2" gives Exposure::Water with index 2.
    auto colon = text->find(':');
    if (colon == std::string::npos)
        throw UsageError("--" + name + " '" + *text + "': write GROUP:INDEX, for example water:2");
    std::string groupName = Lowercase(text->substr(0, colon));
    if (groupName == "atmospheric")
        group = Exposure::Atmospheric;
    else if (groupName == "soil")
        group = Exposure::Soil;
    else if (groupName == "water")
        group = Exposure::Water;
    else
        throw UsageError("--" + name + " '" + *text + "': the group is atmospheric, soil or water");
    detail = ParseWholeNumber(text->substr(colon + 1), "--" + name + " index");
    const auto& captions = annex.tables[static_cast<std::size_t>(group)].captions;
    // The index must be below the number of captions of that group in this annex. With 4 water
    // captions the allowed indices are 0 to 3, so "water:4" throws.
    if (detail >= static_cast<int>(captions.size()))
        throw UsageError("--" + name + " '" + *text + "': the " + groupName + " environments of annex '" +
                         annex.AnnexName + "' are 0 to " +
                         std::to_string(static_cast<int>(captions.size()) - 1));
}

} // namespace

// The bound is tested on the number as typed, in the unit system in force, not on the converted
// value. The result is the typed number times the field format's factor. The message shows the
// maximum with 1 decimal in imperial and 0 decimals in metric.
double CheckedField(InputField field, double typed, const SectionDatabase& db, const DisplayUnits& units,
                    const std::string& what) {
    const FieldFormat shown = InputFieldFormat(field, !units.imperial(), db);
    const double value = typed * shown.factor;
    if (AboveFieldBound(field, typed, !units.imperial(), db))
        throw UsageError(what + " " + ShortNumber(typed) + " is above its bound of " +
                         Fixed(shown.maximum, units.imperial() ? 1 : 0) + " " +
                         units.label(QuantityOfField(field)));
    return value;
}

double CheckedProjectValue(bool losses, double typed, const SectionDatabase& db, const DisplayUnits& units,
                           const std::string& what) {
    // The bound is always in mm: the database's MaxLoss for losses, or MaxProjectRate for rates.
    // The field format is used only to print the maximum in the message.
    const double bound = losses ? db.MaxLoss : db.MaxProjectRate;
    const FieldFormat field = ProjectRateFieldFormat(!losses, !units.imperial(), db);
    const std::string unit = units.label(losses ? Quantity::Thickness : Quantity::ThicknessRate);
    // An imperial entry is compared in mm, rounded to 0.001 mm, as the window does; it is kept unrounded.
    const double mm = units.metric(typed, Quantity::Thickness);
    // With imperial units, a typed value that converts to 1.0004 mm is compared as 1.000 and so
    // passes a 1.000 mm bound. The returned 1.0004 mm is not rounded. A rate is converted with the
    // thickness factor because a per-year rate scales the same way.
    if ((units.imperial() ? RoundToStep(mm, 0.001) : mm) > bound)
        throw UsageError(what + " " + ShortNumber(typed) + " is above its bound of " +
                         Fixed(field.maximum, field.decimals) + " " + unit);
    return mm;
}

// Matched case-insensitively, so "EC3" and "ec3" both select DesignMethod::Ec3. Without --method,
// the base method is kept.
DesignMethod ReadMethod(const CommandOptions& options, DesignMethod base) {
    auto method = options.value("method");
    if (!method) return base;
    if (Lowercase(*method) == "ec3") return DesignMethod::Ec3;
    if (Lowercase(*method) == "asd") return DesignMethod::Asd;
    throw UsageError("--method '" + *method + "' is not a design method: use ec3 or asd");
}

// The options of the method not chosen are refused: under EC3 the ASD list, under ASD the EC3
// list. The first one present throws and names the method it belongs to. Options in neither list,
// such as no-class4-reduction, pass under both.
void CheckMethodOptions(const CommandOptions& options, DesignMethod method) {
    static const std::vector<std::string> ec3Only = {"med",
                                                     "ved",
                                                     "ned",
                                                     "buckling-length",
                                                     "no-buckling-check",
                                                     "water-pressure",
                                                     "welded-interlocks",
                                                     "gamma-set",
                                                     "gamma-m0",
                                                     "gamma-m1",
                                                     "beta-b",
                                                     "beta-d"};
    static const std::vector<std::string> asdOnly = {"m", "n", "e", "exclude-class4", "sf-min", "sf-max"};
    const auto& refused = method == DesignMethod::Ec3 ? asdOnly : ec3Only;
    for (const std::string& name : refused)
        if (options.has(name))
            throw UsageError("option --" + name + " belongs to --method " +
                             (method == DesignMethod::Ec3 ? "asd" : "ec3"));
}

// Each action is replaced only when given, and it is checked and converted to metric by
// CheckedField.
Ec3Actions ReadEc3Actions(const CommandOptions& options, const SectionDatabase& db, const DisplayUnits& units,
                          const Ec3Actions& base) {
    Ec3Actions actions = base;
    ReadField(options, "med", InputField::MEd, db, units, actions.MEd);
    ReadField(options, "ved", InputField::VEd, db, units, actions.VEd);
    ReadField(options, "ned", InputField::NEd, db, units, actions.NEd);
    return actions;
}

Ec3Parameters ReadEc3Parameters(const CommandOptions& options, const SectionDatabase& db,
                                const DisplayUnits& units, const Ec3Parameters* base) {
    // Without a base, the default-constructed parameters are kept except the two partial factors,
    // which take the first-start values.
    Ec3Parameters parameters;
    if (base) {
        parameters = *base;
    } else {
        // The partial factors of a first start of the program, without settings.
        parameters.GammaM0Used = kFirstStartGammaM0;
        parameters.GammaM1Used = kFirstStartGammaM1;
    }
    ReadField(options, "buckling-length", InputField::BucklingLength, db, units, parameters.BucklingLength);
    // These flags can only switch a setting one way. A project file that has turned the buckling
    // check off cannot have it turned back on by an option.
    if (options.flag("no-buckling-check")) parameters.VerifyBuckling = false;
    ReadField(options, "water-pressure", InputField::WaterPressure, db, units, parameters.WaterPressure);
    if (options.flag("welded-interlocks")) parameters.InterlocksWelded = true;
    if (options.flag("no-class4-reduction")) parameters.ReduceClass4Fy = false;

    // A named set supplies both γM0 and γM1 from the same database index, so giving a single
    // factor alongside it is refused rather than mixed in.
    if (auto set = options.value("gamma-set")) {
        if (options.has("gamma-m0") || options.has("gamma-m1"))
            throw UsageError("--gamma-set gives both partial factors: leave out --gamma-m0 and --gamma-m1");
        int index = FindGammaSet(db, *set);
        parameters.GammaM0Used = db.GammaM0[static_cast<std::size_t>(index)];
        parameters.GammaM1Used = db.GammaM1[static_cast<std::size_t>(index)];
    } else {
        // Each factor falls back to its current value, which comes from the base or the
        // first-start value, and is bounded only when typed.
        parameters.GammaM0Used = Ratio(options, "gamma-m0", kGammaMin, kGammaMax, parameters.GammaM0Used);
        parameters.GammaM1Used = Ratio(options, "gamma-m1", kGammaMin, kGammaMax, parameters.GammaM1Used);
    }
    // Without a base, both β factors default to 1.0.
    parameters.BetaBInput = Ratio(options, "beta-b", kBetaMin, kBetaMax, base ? base->BetaBInput : 1.0);
    parameters.BetaDInput = Ratio(options, "beta-d", kBetaMin, kBetaMax, base ? base->BetaDInput : 1.0);
    return parameters;
}

AsdActions ReadAsdActions(const CommandOptions& options, const SectionDatabase& db, const DisplayUnits& units,
                          const AsdActions& base) {
    AsdActions actions = base;
    ReadField(options, "m", InputField::MAsd, db, units, actions.MAsd);
    ReadField(options, "n", InputField::NAsd, db, units, actions.NAsd);
    ReadField(options, "e", InputField::EccentricityAsd, db, units, actions.EAsd);
    return actions;
}

// SfMin is read first because the lowest allowed sf-max is derived from it.
AsdParameters ReadAsdParameters(const CommandOptions& options, const AsdParameters* base) {
    AsdParameters parameters = base ? *base : AsdParameters{};
    if (options.flag("exclude-class4")) parameters.options.ExcludeClass4 = true;
    parameters.options.SfMin =
        Ratio(options, "sf-min", kSfMinLowest, kSfMinHighest, base ? base->options.SfMin : kSfMinLowest);
    const double lowestMax = SfMaxLowerBound(parameters.options.SfMin);
    // The fallback is raised to at least lowestMax. A base maximum below the bound derived from a
    // new --sf-min is then lifted rather than kept below it.
    parameters.sfMax = Ratio(options, "sf-max", lowestMax, kSfMaxHighest,
                             std::max(base ? base->sfMax : kSfMaxDefault, lowestMax));
    return parameters;
}

// Returns the corrosion inputs with the source of rates, annex environments, service life,
// protections, project values and reduction factor set. Contradictory or out-of-range options
// throw before the result is built.
CorrosionInputs ReadCorrosionInputs(const CommandOptions& options, const SectionDatabase& db,
                                    const DisplayUnits& units, const CorrosionInputs* base) {
    CorrosionInputs inputs = base ? *base : CorrosionInputs{};
    CorrosionState& state = inputs.state;
    const bool rates = options.has("front-rate") || options.has("back-rate");
    const bool losses = options.has("front-loss") || options.has("back-loss");
    const bool tables = options.has("annex") || options.has("front") || options.has("back");
    if (rates && losses)
        throw UsageError(
            "give project rates (--front-rate, --back-rate) or losses (--front-loss, --back-loss), "
            "not both");
    // The options choose the rate source when they name one; a project file's stays otherwise.
    if (rates || losses || tables || !base) state.UseTables = !rates && !losses;
    // The kind is set only when rates or losses are typed, so a project file's kind survives
    // otherwise.
    if (rates || losses) state.ProjectKind = losses ? ProjectValueKind::Losses : ProjectValueKind::Rates;

    if (!state.UseTables)
        for (const char* name : {"annex", "front", "back"})
            if (options.has(name))
                throw UsageError(std::string("--") + name +
                                 " chooses from the annex tables, which project rates or losses replace");
    if (losses)
        for (const char* name : {"service-life", "protection-front", "protection-back"})
            if (options.has(name))
                throw UsageError(std::string("--") + name +
                                 " plays no part with project losses (--front-loss, --back-loss)");

    // Starts at the project-rate limit, which stands whenever the tables are not used.
    int maxServiceLife = kMaxServiceLifeProjectRates;
    if (state.UseTables) {
        // With no annex, the cap becomes 0, so any service life above 0 is refused further down.
        if (db.Annexes.empty()) {
            for (const char* name : {"service-life", "annex", "front", "back"})
                if (options.has(name))
                    throw UsageError("the database holds no corrosion annex: give project rates or losses");
            maxServiceLife = 0;
        } else {
            // --annex replaces the stored annex index. Otherwise the base's index, or the default
            // one, selects the annex.
            if (auto annex = options.value("annex"))
                state.AnnexIndex = static_cast<std::int16_t>(FindAnnex(db, *annex));
            const CorrosionAnnex& annex = db.Annexes[static_cast<std::size_t>(state.AnnexIndex)];
            // The cap is the last entry of the annex's year list, or 0 when the list is empty.
            maxServiceLife = annex.AnnexYears.empty() ? 0 : annex.AnnexYears.back();
            ReadExposure(options, "front", annex, state.ExposureFront, state.DetailFront);
            ReadExposure(options, "back", annex, state.ExposureBack, state.DetailBack);
            // A project file's environments under another annex chosen by --annex.
            for (auto [name, group, detail] : {std::tuple{"front", state.ExposureFront, state.DetailFront},
                                               std::tuple{"back", state.ExposureBack, state.DetailBack}}) {
                const auto count = annex.tables[static_cast<std::size_t>(group)].captions.size();
                if (detail >= static_cast<int>(count))
                    throw UsageError(std::string("the ") + name +
                                     " environment of the project file is not in annex '" + annex.AnnexName +
                                     "': give --" + name + " GROUP:INDEX");
            }
        }
    }
    // The cap is stored in the state so that later steps can read the longest service life of this
    // set-up.
    state.MaxServiceLife = static_cast<std::int16_t>(maxServiceLife);

    // Without a base the service life starts at 0. The base's value is checked against the cap
    // even when --service-life is absent, which is why the message names the project's value in
    // that case.
    int serviceLife = base ? state.ServiceLife : 0;
    if (auto text = options.value("service-life")) serviceLife = ParseWholeNumber(*text, "--service-life");
    if (serviceLife > maxServiceLife)
        throw UsageError(
            (options.has("service-life") ? "--service-life " : "the project's service life of ") +
            std::to_string(serviceLife) + " is above the longest of " + std::to_string(maxServiceLife) +
            " years");
    state.ServiceLife = static_cast<std::int16_t>(serviceLife);
    // The base's protections are clamped before the typed ones are read. Typed protections are not
    // clamped; they are checked and refused when too long. With a service life of 25, a stored
    // protection of 30 becomes 25, but --protection-front 30 throws.
    state.MaxProtectionFront = state.MaxProtectionBack = state.ServiceLife;
    // A project file's protection outlasting a shorter --service-life is cut to it, as the window does.
    state.ProtectionFront = std::min(state.ProtectionFront, state.ServiceLife);
    state.ProtectionBack = std::min(state.ProtectionBack, state.ServiceLife);
    for (auto [name, target] : {std::pair{"protection-front", &state.ProtectionFront},
                                std::pair{"protection-back", &state.ProtectionBack}}) {
        if (auto text = options.value(name)) {
            int years = ParseWholeNumber(*text, std::string("--") + name);
            if (years > serviceLife)
                throw UsageError(std::string("--") + name + " " + std::to_string(years) +
                                 " is longer than the service life of " + std::to_string(serviceLife) +
                                 " years");
            *target = static_cast<std::int16_t>(years);
        }
    }
    // Without a project file the environments and the service life of the rates must be given.
    if (!base && state.UseTables && serviceLife > 0 && (!options.has("front") || !options.has("back")))
        throw UsageError("--service-life needs the environment of both faces: --front GROUP:INDEX and "
                         "--back GROUP:INDEX");
    // --service-life must be present here, even as "0", for project rates without a project file.
    if (!base && rates && !options.has("service-life")) throw UsageError("project rates need --service-life");

    if (!state.UseTables) {
        const std::string front = losses ? "front-loss" : "front-rate";
        const std::string back = losses ? "back-loss" : "back-rate";
        // Rates and losses fill separate arrays, chosen by the kind in force. A face not typed
        // keeps its base value in both mm and mils.
        auto& values = losses ? state.ProjectLoss : state.ProjectRate;
        for (auto [name, face] : {std::pair{front, kFront}, std::pair{back, kBack}}) {
            auto typed = Number(options, name);
            if (!typed) continue;
            const double mm = CheckedProjectValue(losses, *typed, db, units, "--" + name);
            values[static_cast<std::size_t>(face)].mm = mm;
            // The mils are derived from the checked mm value, so both units describe the same
            // number.
            values[static_cast<std::size_t>(face)].mils = mm / kMmPerMil;
        }
    }

    if (auto text = options.value("reduction-factor")) {
        int factor = ParseWholeNumber(*text, "--reduction-factor");
        const std::vector<int> all = AllDivisorChoices();
        // The factor must be one of the listed choices. The message joins them with commas and a
        // final "or": three choices a, b and c print as "a, b or c".
        if (std::find(all.begin(), all.end(), factor) == all.end()) {
            std::string list;
            for (std::size_t i = 0; i < all.size(); ++i)
                list += (i == 0 ? "" : i + 1 == all.size() ? " or " : ", ") + std::to_string(all[i]);
            throw UsageError("--reduction-factor " + *text + " is not one of " + list);
        }
        inputs.reductionFactor = factor;
    }
    return inputs;
}

} // namespace tarnello::cli

#include "cli/Inputs.h"

#include "app/Rounding.h"
#include "cli/CliErrors.h"
#include "cli/DataLookup.h"
#include "cli/NumberInput.h"

#include <cctype>
#include <cstdio>

namespace tarnello::cli {

namespace {

// The fixed bounds of the window's fields.
constexpr double kMaxBucklingLengthM = 50.0;
constexpr double kMaxBucklingLengthFt = 164.0425329479427;
constexpr double kMaxWaterPressureM = 20.0;
constexpr int kMaxServiceLifeProject = 150;

std::string Shown(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

[[noreturn]] void AboveBound(const std::string& what, double typed, double bound, int decimals,
                             const std::string& unit) {
    throw UsageError(what + " " + ShortNumber(typed) + " is above its bound of " + Shown(bound, decimals) +
                     " " + unit);
}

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

std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// "GROUP:INDEX" of --front and --back.
void ReadExposure(const CommandOptions& options, const std::string& name, const CorrosionAnnex& annex,
                  ExposureGroup& group, int& detail) {
    auto text = options.value(name);
    if (!text) return;
    auto colon = text->find(':');
    if (colon == std::string::npos)
        throw UsageError("--" + name + " '" + *text + "': write GROUP:INDEX, for example water:2");
    std::string groupName = Lower(text->substr(0, colon));
    if (groupName == "atmospheric")
        group = ExposureGroup::Atmospheric;
    else if (groupName == "soil")
        group = ExposureGroup::Soil;
    else if (groupName == "water")
        group = ExposureGroup::Water;
    else
        throw UsageError("--" + name + " '" + *text + "': the group is atmospheric, soil or water");
    detail = ParseWholeNumber(text->substr(colon + 1), "--" + name + " index");
    const auto& captions = annex.tables[static_cast<std::size_t>(group)].captions;
    if (detail >= static_cast<int>(captions.size()))
        throw UsageError("--" + name + " '" + *text + "': the " + groupName + " environments of annex '" +
                         annex.AnnexName + "' are 0 to " +
                         std::to_string(static_cast<int>(captions.size()) - 1));
}

} // namespace

double CheckedAction(double typed, double maxMetric, double maxImperial, Quantity quantity,
                     const DisplayUnits& units, const std::string& what, bool metricBoundInImperial) {
    double metric = units.metric(typed, quantity);
    if (units.imperial()) {
        if (typed > maxImperial || (metricBoundInImperial && metric > maxMetric))
            AboveBound(what, typed, maxImperial, 1, units.label(quantity));
    } else if (metric > maxMetric) {
        AboveBound(what, typed, maxMetric, 0, units.label(quantity));
    }
    return metric;
}

double CheckedBucklingLength(double typed, const DisplayUnits& units, const std::string& what) {
    double metric = units.metric(typed, Quantity::Length);
    if (metric > kMaxBucklingLengthM || (units.imperial() && typed > kMaxBucklingLengthFt))
        AboveBound(what, typed, units.imperial() ? kMaxBucklingLengthFt : kMaxBucklingLengthM,
                   units.imperial() ? 1 : 0, units.label(Quantity::Length));
    return metric;
}

double CheckedWaterPressure(double typed, const DisplayUnits& units, const std::string& what) {
    double metric = units.metric(typed, Quantity::Length);
    if (metric > kMaxWaterPressureM)
        AboveBound(what, typed, units.shown(kMaxWaterPressureM, Quantity::Length), units.imperial() ? 1 : 0,
                   units.label(Quantity::Length));
    return metric;
}

double CheckedEccentricity(double typed, const SectionDatabase& db, const DisplayUnits& units,
                           const std::string& what) {
    if (units.imperial()) {
        if (typed > db.MaxEccentricityAsdImperial)
            AboveBound(what, typed, db.MaxEccentricityAsdImperial, 1, units.label(Quantity::SmallLength));
    } else if (typed > db.MaxEccentricityAsd) {
        AboveBound(what, typed, db.MaxEccentricityAsd, 0, units.label(Quantity::SmallLength));
    }
    return units.metric(typed, Quantity::SmallLength);
}

DesignMethod ReadMethod(const CommandOptions& options) {
    auto method = options.value("method");
    if (!method || Lower(*method) == "ec3") return DesignMethod::Ec3;
    if (Lower(*method) == "asd") return DesignMethod::Asd;
    throw UsageError("--method '" + *method + "' is not a design method: use ec3 or asd");
}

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
                                                     "beta-d",
                                                     "no-class4-reduction"};
    static const std::vector<std::string> asdOnly = {"m", "n", "e", "exclude-class4", "sf-min", "sf-max"};
    const auto& refused = method == DesignMethod::Ec3 ? asdOnly : ec3Only;
    for (const std::string& name : refused)
        if (options.has(name))
            throw UsageError("option --" + name + " belongs to --method " +
                             (method == DesignMethod::Ec3 ? "asd" : "ec3"));
}

Ec3Actions ReadEc3Actions(const CommandOptions& options, const SectionDatabase& db,
                          const DisplayUnits& units) {
    Ec3Actions actions;
    if (auto value = Number(options, "med"))
        actions.MEd =
            CheckedAction(*value, db.MaxMEd, db.MaxMEdImperial, Quantity::Moment, units, "--med", false);
    if (auto value = Number(options, "ved"))
        actions.VEd =
            CheckedAction(*value, db.MaxVEd, db.MaxVEdImperial, Quantity::Shear, units, "--ved", true);
    if (auto value = Number(options, "ned"))
        actions.NEd =
            CheckedAction(*value, db.MaxNEd, db.MaxNEdImperial, Quantity::Axial, units, "--ned", true);
    return actions;
}

Ec3Parameters ReadEc3Parameters(const CommandOptions& options, const SectionDatabase& db,
                                const DisplayUnits& units) {
    Ec3Parameters parameters;
    if (auto value = Number(options, "buckling-length"))
        parameters.bucklingLengthM = CheckedBucklingLength(*value, units, "--buckling-length");
    parameters.verifyBuckling = !options.flag("no-buckling-check");
    if (auto value = Number(options, "water-pressure"))
        parameters.waterPressureM = CheckedWaterPressure(*value, units, "--water-pressure");
    parameters.interlocksWelded = options.flag("welded-interlocks");
    parameters.class4Reduction = !options.flag("no-class4-reduction");

    if (auto set = options.value("gamma-set")) {
        if (options.has("gamma-m0") || options.has("gamma-m1"))
            throw UsageError("--gamma-set gives both partial factors: leave out --gamma-m0 and --gamma-m1");
        int index = FindGammaSet(db, *set);
        parameters.gammaM0 = db.GammaM0[static_cast<std::size_t>(index)];
        parameters.gammaM1 = db.GammaM1[static_cast<std::size_t>(index)];
    } else {
        parameters.gammaM0 = Ratio(options, "gamma-m0", 1.0, 2.0, parameters.gammaM0);
        parameters.gammaM1 = Ratio(options, "gamma-m1", 1.0, 2.0, parameters.gammaM1);
    }
    parameters.betaB = Ratio(options, "beta-b", 0.1, 1.0, 1.0);
    parameters.betaD = Ratio(options, "beta-d", 0.1, 1.0, 1.0);
    return parameters;
}

AsdActions ReadAsdActions(const CommandOptions& options, const SectionDatabase& db,
                          const DisplayUnits& units) {
    AsdActions actions;
    if (auto value = Number(options, "m"))
        actions.M =
            CheckedAction(*value, db.MaxMAsd, db.MaxMAsdImperial, Quantity::Moment, units, "--m", false);
    if (auto value = Number(options, "n"))
        actions.N =
            CheckedAction(*value, db.MaxNAsd, db.MaxNAsdImperial, Quantity::Axial, units, "--n", false);
    if (auto value = Number(options, "e")) actions.eMm = CheckedEccentricity(*value, db, units, "--e");
    return actions;
}

AsdParameters ReadAsdParameters(const CommandOptions& options) {
    AsdParameters parameters;
    parameters.excludeClass4 = options.flag("exclude-class4");
    parameters.sfMin = Ratio(options, "sf-min", 1.0, 2.0, 1.0);
    double lowestMax = RoundToStep(parameters.sfMin * 1.1, 0.01);
    parameters.sfMax = Ratio(options, "sf-max", lowestMax, 10.0, std::max(1.1, lowestMax));
    return parameters;
}

CorrosionInputs ReadCorrosionInputs(const CommandOptions& options, const SectionDatabase& db,
                                    const DisplayUnits& units) {
    CorrosionInputs inputs;
    bool rates = options.has("front-rate") || options.has("back-rate");
    bool losses = options.has("front-loss") || options.has("back-loss");
    if (rates && losses)
        throw UsageError(
            "give project rates (--front-rate, --back-rate) or losses (--front-loss, --back-loss), "
            "not both");
    inputs.useTables = !rates && !losses;
    inputs.projectLosses = losses;

    if (!inputs.useTables) {
        for (const char* name : {"annex", "front", "back"})
            if (options.has(name))
                throw UsageError(std::string("--") + name +
                                 " chooses from the annex tables, which project rates or losses replace");
    }
    if (losses) {
        for (const char* name : {"service-life", "protection-front", "protection-back"})
            if (options.has(name))
                throw UsageError(std::string("--") + name +
                                 " plays no part with project losses (--front-loss, --back-loss)");
    }

    int maxServiceLife = kMaxServiceLifeProject;
    if (inputs.useTables) {
        if (db.Annexes.empty()) {
            if (options.has("service-life") || options.has("annex") || options.has("front") ||
                options.has("back"))
                throw UsageError("the database holds no corrosion annex: give project rates or losses");
            maxServiceLife = 0;
        } else {
            if (auto annex = options.value("annex")) inputs.annexIndex = FindAnnex(db, *annex);
            const CorrosionAnnex& annex = db.Annexes[static_cast<std::size_t>(inputs.annexIndex)];
            maxServiceLife = annex.AnnexYears.empty() ? 0 : annex.AnnexYears.back();
            ReadExposure(options, "front", annex, inputs.exposureFront, inputs.detailFront);
            ReadExposure(options, "back", annex, inputs.exposureBack, inputs.detailBack);
        }
    }

    if (auto text = options.value("service-life")) {
        inputs.serviceLife = ParseWholeNumber(*text, "--service-life");
        if (inputs.serviceLife > maxServiceLife)
            throw UsageError("--service-life " + std::to_string(inputs.serviceLife) +
                             " is above the longest of " + std::to_string(maxServiceLife) + " years");
    }
    for (auto [name, target] : {std::pair{"protection-front", &inputs.protectionFront},
                                std::pair{"protection-back", &inputs.protectionBack}}) {
        if (auto text = options.value(name)) {
            *target = ParseWholeNumber(*text, std::string("--") + name);
            if (*target > inputs.serviceLife)
                throw UsageError(std::string("--") + name + " " + std::to_string(*target) +
                                 " is longer than the service life of " + std::to_string(inputs.serviceLife) +
                                 " years");
        }
    }
    if (inputs.useTables && inputs.serviceLife > 0 && (!options.has("front") || !options.has("back")))
        throw UsageError("--service-life needs the environment of both faces: --front GROUP:INDEX and "
                         "--back GROUP:INDEX");
    if (rates && !options.has("service-life")) throw UsageError("project rates need --service-life");

    if (!inputs.useTables) {
        std::string front = losses ? "front-loss" : "front-rate";
        std::string back = losses ? "back-loss" : "back-rate";
        double bound = losses ? db.MaxLoss : db.MaxProjectRate;
        double boundShown = losses ? (units.imperial() ? db.MaxLossMils : db.MaxLoss)
                                   : (units.imperial() ? db.MaxProjectRateImperial : db.MaxProjectRate);
        std::string unit = units.label(losses ? Quantity::Thickness : Quantity::ThicknessRate);
        for (auto [name, target] :
             {std::pair{front, &inputs.projectFrontTyped}, std::pair{back, &inputs.projectBackTyped}}) {
            auto value = Number(options, name);
            if (!value) continue;
            // An imperial entry is compared in mm, rounded to 0.001 mm, as the window does.
            double mm =
                units.imperial() ? RoundToStep(units.metric(*value, Quantity::Thickness), 0.001) : *value;
            if (mm > bound) AboveBound("--" + name, *value, boundShown, losses ? 2 : 3, unit);
            *target = *value;
        }
    }

    if (auto text = options.value("reduction-factor")) {
        int factor = ParseWholeNumber(*text, "--reduction-factor");
        if (factor != 1 && factor != 2 && factor != 3 && factor != 5)
            throw UsageError("--reduction-factor " + *text + " is not one of 1, 2, 3 or 5");
        inputs.reductionFactor = factor;
    }
    return inputs;
}

} // namespace tarnello::cli

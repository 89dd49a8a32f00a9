/*
 * Gives each design input field its format, decimals, maximum, capping and unit factor in the
 * metric or the imperial system, checks typed values against those maxima, and names each field's
 * quantity for its unit label. AboveFieldBound and the displayed values both go through
 * InputFieldFormat, so a single table of bounds serves both.
 */
#include "design/InputBounds.h"

namespace tarnello {

FieldFormat InputFieldFormat(InputField field, bool metric, const SectionDatabase& db) {
    // {name, metric format, decimals, maximum, capped}, then the imperial ones and the factor.
    auto make = [metric](const char* name, const char* mf, int md, double mmax, bool mcap, const char* imf,
                         int imd, double imax, bool icap, double factor) {
        // The metric variant always has factor 1, so Shown leaves metric values as they are. The
        // imperial factor converts a shown unit to metric.
        return metric ? FieldFormat{name, mf, md, mmax, mcap, 1.0}
                      : FieldFormat{name, imf, imd, imax, icap, factor};
    };
    switch (field) {
    case InputField::SSPLength:
        return make("NB_SSPLength", "%1.2f", 2, kMaxPileLengthM, true, "%1.2f", 2, kMaxPileLengthFt, true,
                    kMetresPerFoot);
    case InputField::WallLength:
        return make("NB_WallLength", "%1.1f", 1, db.MaxWallLength, true, "%1.1f", 1, db.MaxWallLengthImperial,
                    true, kMetresPerFoot);
    case InputField::MEd:
        // The metric maxima of the EN 1993-5 actions are not capped while the imperial ones are. A
        // large value therefore shows as it is in metric but is lowered to the maximum in
        // imperial.
        return make("NB_MEd", "%1.0f", 0, db.MaxMEd, false, "%1.1f", 1, db.MaxMEdImperial, true,
                    kKNmPerKipFtPerFt);
    case InputField::VEd:
        return make("NB_VEd", "%1.0f", 0, db.MaxVEd, false, "%1.1f", 1, db.MaxVEdImperial, true,
                    kKNPerKipPerFt);
    case InputField::NEd:
        return make("NB_NEd", "%1.0f", 0, db.MaxNEd, false, "%1.1f", 1, db.MaxNEdImperial, true,
                    kKNPerKipPerFt);
    case InputField::WaterPressure:
        return make("NB_WaterPressure", "%1.2f", 2, kMaxWaterPressureM, false, "%1.1f", 1,
                    kMaxWaterPressureFt, true, kMetresPerFoot);
    case InputField::BucklingLength:
        return make("NB_BucklingLength", "%1.2f", 2, kMaxBucklingLengthM, false, "%1.1f", 1,
                    kMaxBucklingLengthFt, true, kMetresPerFoot);
    case InputField::MAsd:
        return make("NB_M_asd", "%1.0f", 0, db.MaxMAsd, true, "%1.1f", 1, db.MaxMAsdImperial, true,
                    kKNmPerKipFtPerFt);
    case InputField::NAsd:
        return make("NB_N_asd", "%1.0f", 0, db.MaxNAsd, true, "%1.2f", 2, db.MaxNAsdImperial, true,
                    kKNPerKipPerFt);
    case InputField::EccentricityAsd:
        return make("NB_e_asd", "%1.0f", 0, db.MaxEccentricityAsd, true, "%1.2f", 2,
                    db.MaxEccentricityAsdImperial, true, kMmPerInch);
    }
    // An InputField value outside the listed enumerators gives an empty FieldFormat with maximum
    // 0.
    return {};
}

FieldFormat ProjectRateFieldFormat(bool rates, bool metric, const SectionDatabase& db) {
    // In each unit system, rates show one more decimal than losses.
    if (rates)
        return metric ? FieldFormat{"", "%1.3f", 3, db.MaxProjectRate, true, 1.0}
                      : FieldFormat{"", "%1.2f", 2, db.MaxProjectRateImperial, false, kMmPerMil};
    return metric ? FieldFormat{"", "%1.2f", 2, db.MaxLoss, true, 1.0}
                  : FieldFormat{"", "%1.1f", 1, db.MaxLossMils, false, kMmPerMil};
}

bool AboveFieldBound(InputField field, double typed, bool metric, const SectionDatabase& database) {
    const FieldFormat shown = InputFieldFormat(field, metric, database);
    // For these four fields a typed value passes only if it is within the shown maximum and, after
    // multiplying by factor, within the metric maximum too. In metric the factor is 1, so the
    // second test repeats the first.
    const bool metricBoundToo = field == InputField::VEd || field == InputField::NEd ||
                                field == InputField::WaterPressure || field == InputField::BucklingLength;
    return typed > shown.maximum ||
           (metricBoundToo && typed * shown.factor > InputFieldFormat(field, true, database).maximum);
}

Quantity QuantityOfField(InputField field) {
    switch (field) {
    case InputField::MEd:
    case InputField::MAsd:
        return Quantity::Moment;
    case InputField::VEd:
        return Quantity::Shear;
    case InputField::NEd:
    case InputField::NAsd:
        return Quantity::Axial;
    case InputField::EccentricityAsd:
        return Quantity::SmallLength;
    // SSPLength, WallLength, WaterPressure and BucklingLength all land here as plain lengths.
    default:
        return Quantity::Length;
    }
}

} // namespace tarnello

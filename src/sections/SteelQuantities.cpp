#include "sections/SteelQuantities.h"

#include "base/Rounding.h"
#include "base/TextIds.h"
#include "base/Units.h"
#include "sections/CatalogueText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarnello {

SteelQuantities ComputeSteelQuantities(bool sectionSelected, double wallLengthM, double pileLengthM,
                                       double pairWidthM, double pairMassKgPerM) {
    SteelQuantities q;
    if (!sectionSelected || !(pairWidthM > 0) || !std::isfinite(wallLengthM)) return q;
    const double pairs = RoundHalfEven(wallLengthM / pairWidthM);
    constexpr double maxPairs = std::numeric_limits<std::int32_t>::max();
    q.PairCount = static_cast<std::int32_t>(std::clamp(pairs, 0.0, maxPairs));
    q.TotalMass = q.PairCount * pairMassKgPerM * pileLengthM;
    q.CoveredLength = q.PairCount * pairWidthM;
    return q;
}

SteelQuantityTexts SteelQuantityTextsOf(const LanguageTexts& texts, bool sectionSelected,
                                        const SteelQuantities& q, double pileLengthM, bool metricUnits,
                                        const std::string& lengthUnit, const std::string& massUnit,
                                        const DisplayFormat& format) {
    SteelQuantityTexts t;
    if (!sectionSelected) {
        t.Pairs = t.Total = t.WallLength = " ...";
    } else {
        t.Pairs = std::to_string(q.PairCount);
        const double total = metricUnits ? q.TotalMass / 1000 : q.TotalMass / 1000 * kNetTonsPerTonne;
        const double covered = metricUnits ? q.CoveredLength : q.CoveredLength / kMetresPerFoot;
        t.Total = FormatFixed(total, 1, format);
        t.WallLength = FormatFixed(covered, 1, format);
    }
    if (!(RoundHalfEven(q.TotalMass) > 0)) {
        t.ExpanderCaption = texts.Text(kTextSteelQuantities) + " ...";
    } else {
        const std::string pile = metricUnits ? FormatFixed(pileLengthM, 2, format)
                                             : FormatFixed(pileLengthM / kMetresPerFoot, 1, format);
        t.ExpanderCaption = texts.Text(kTextSteelQuantities) + ": " + t.Pairs + " pairs | " + pile + " " +
                            lengthUnit + " | " + t.Total + " " + massUnit;
    }
    return t;
}

} // namespace tarnello

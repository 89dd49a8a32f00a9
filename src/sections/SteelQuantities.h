#pragma once
// Steel quantities of a wall: the number of double piles (pairs) that cover a wall length, the length they
// cover and their total mass for a pile length, and the texts the window shows for them.

#include "base/LanguageTexts.h"
#include "base/NumberFormat.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tarnello {

struct SteelQuantities {
    std::int32_t PairCount = 0;
    double CoveredLength = 0; // m
    double TotalMass = 0;     // kg
};

// Quantities for the selected section (pair width in m, pair mass in kg per m of pile). With no section
// selected, or a pair width that is not positive, everything is 0.
SteelQuantities ComputeSteelQuantities(bool sectionSelected, double wallLengthM, double pileLengthM,
                                       double pairWidthM, double pairMassKgPerM);

struct SteelQuantityTexts {
    std::string Pairs;           // Lbl_SSPResult
    std::string Total;           // Lbl_TotalResult: t (metric) or net t (imperial), "%1.1f"
    std::string WallLength;      // Lbl_WallLengthResult: m or ft, "%1.1f"
    std::string ExpanderCaption; // E_SteelQuantity
};

// lengthUnit and massUnit are the unit labels in force.
SteelQuantityTexts SteelQuantityTextsOf(const LanguageTexts& texts, bool sectionSelected,
                                        const SteelQuantities& q, double pileLengthM, bool metricUnits,
                                        const std::string& lengthUnit, const std::string& massUnit,
                                        const DisplayFormat& format);

} // namespace tarnello

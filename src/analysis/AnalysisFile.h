#pragma once
// The input file of a wall analysis: JSON, SI units (m, kN/m3, kPa, degrees, kN/m).
//
//   {"wall": {"top", "toe", "anchor": {"level", "inclination"}, "head_load"},
//    "layers": [{"name", "top", "gamma", "gamma_sat", "phi", "c", "delta_active", "delta_passive",
//                "ka", "kp"}],
//    "earth_pressure": "rankine" | "coulomb", "cantilever": "full" | "simplified", "gamma_w",
//    "safety": {"format": "passive" | "strength" | "ec7-da1" | "ec7-da2" | "ec7-da3", factors...},
//    "step", "max_embedment",
//    "stages": [{"name", "excavation", "water_retained", "water_excavated", "surcharge", "anchored"}]}
//
// Read strictly: bytes that are not JSON, an unknown or repeated key, a factor of another safety format,
// a value of the wrong type or out of its range, a number too large for a double: an AnalysisError whose
// one-line message starts with the key path ("layers[1].phi: ..."). null stands for an absent value.

#include "analysis/WallModel.h"

#include <cstddef>
#include <string_view>

namespace tarnello::analysis {

// Larger files are refused before they are parsed.
inline constexpr std::size_t kAnalysisFileMaxBytes = 4 * 1024 * 1024;

WallAnalysisInput ParseAnalysisFile(std::string_view text);

} // namespace tarnello::analysis

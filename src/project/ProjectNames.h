#pragma once
// The words of the project file for the enumerations of the design inputs, and the lookup of database
// names, shared by the reader and the writer.

#include "base/DisplayUnits.h"
#include "corrosion/CorrosionState.h"
#include "design/DesignInputs.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnello::project {

inline constexpr std::array<const char*, 2> kMethodWords = {"ec3", "asd"};
inline constexpr std::array<const char*, 3> kUnitWords = {"metric", "metric-nmm2", "imperial"};
inline constexpr std::array<const char*, 3> kExposureWords = {"atmospheric", "soil", "water"};
inline constexpr std::array<const char*, 2> kProjectKindWords = {"rates", "losses"};

// The index of `name` in `names`, compared without the blanks around the stored names; when no name is
// equal, without regard to ASCII letter case. None when the list does not hold it.
std::optional<int> FindName(const std::vector<std::string>& names, std::string_view name);

// A stored name without its trailing and leading blanks.
std::string ShownName(std::string_view stored);

} // namespace tarnello::project

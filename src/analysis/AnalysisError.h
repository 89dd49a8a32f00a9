#pragma once
// An analysis that cannot be run: bad input, or a stage without equilibrium. The message is one line
// naming the stage, the layer or the key.

#include "analysis/WallModel.h"

#include <cstddef>
#include <stdexcept>
#include <string>

namespace tarnello::analysis {

class AnalysisError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How a layer is named in messages: its name, else its place in the file ("layers[2]").
std::string LayerLabel(const SoilLayer& layer, std::size_t index);

} // namespace tarnello::analysis

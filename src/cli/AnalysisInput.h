#pragma once
// The analysis file of a wall (analyse, and wall, select and life with --analysis): read whole, then by the
// strict reader of the analysis. DataFileError when it cannot be read; UsageError, naming the file and the
// key, for its content.

#include "analysis/WallModel.h"

#include <string>

namespace tarnello::cli {

analysis::WallAnalysisInput ReadAnalysisFile(const std::string& path);
// The two halves: the file's text, and the analysis of a text read from `path`.
std::string ReadAnalysisText(const std::string& path);
analysis::WallAnalysisInput ParseAnalysisText(const std::string& text, const std::string& path);

} // namespace tarnello::cli

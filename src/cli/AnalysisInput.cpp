#include "cli/AnalysisInput.h"

#include "analysis/AnalysisError.h"
#include "analysis/AnalysisFile.h"
#include "cli/CliErrors.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tarnello::cli {

namespace {

std::string ReadBytes(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) throw DataFileError(path + ": cannot open: " + error.message());
    if (size > analysis::kAnalysisFileMaxBytes)
        throw UsageError(path + ": is not an analysis file (larger than " +
                         std::to_string(analysis::kAnalysisFileMaxBytes / (1024 * 1024)) + " MB)");
    std::ifstream file(path, std::ios::binary);
    if (!file) throw DataFileError(path + ": cannot open");
    std::ostringstream bytes;
    bytes << file.rdbuf();
    if (file.bad()) throw DataFileError(path + ": cannot be read");
    return bytes.str();
}

} // namespace

analysis::WallAnalysisInput ReadAnalysisFile(const std::string& path) {
    const std::string bytes = ReadBytes(path);
    try {
        return analysis::ParseAnalysisFile(bytes);
    } catch (const analysis::AnalysisError& error) {
        throw UsageError(path + ": " + error.what());
    }
}

} // namespace tarnello::cli

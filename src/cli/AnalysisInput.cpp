/*
 * Reads an analysis file whole into memory and passes the text to the analysis reader. That
 * reader's AnalysisError is turned into a UsageError prefixed with the path. ReadAnalysisFile is
 * the two halves, the text and its parsing, called in that order.
 */
#include "cli/AnalysisInput.h"

#include "analysis/AnalysisError.h"
#include "analysis/AnalysisFile.h"
#include "cli/CliErrors.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tarnello::cli {

namespace {

std::string ReadBytesOf(const std::string& path) {
    std::error_code error;
    // The size is checked before the file is opened, so an oversized file is refused without being
    // read; a failing file_size, as for a missing path, gives DataFileError.
    const auto size = std::filesystem::file_size(path, error);
    if (error) throw DataFileError(path + ": cannot open: " + error.message());
    if (size > analysis::kAnalysisFileMaxBytes)
        throw UsageError(path + ": is not an analysis file (larger than " +
                         std::to_string(analysis::kAnalysisFileMaxBytes / (1024 * 1024)) + " MB)");
    std::ifstream file(path, std::ios::binary);
    if (!file) throw DataFileError(path + ": cannot open");
    std::ostringstream bytes;
    bytes << file.rdbuf();
    // Only bad() counts as a read failure, so an empty file comes back as an empty text and is
    // left to the parser.
    if (file.bad()) throw DataFileError(path + ": cannot be read");
    return bytes.str();
}

} // namespace

std::string ReadAnalysisText(const std::string& path) {
    return ReadBytesOf(path);
}

analysis::WallAnalysisInput ParseAnalysisText(const std::string& text, const std::string& path) {
    try {
        return analysis::ParseAnalysisFile(text);
    } catch (const analysis::AnalysisError& error) {
        throw UsageError(path + ": " + error.what());
    }
}

analysis::WallAnalysisInput ReadAnalysisFile(const std::string& path) {
    return ParseAnalysisText(ReadAnalysisText(path), path);
}

} // namespace tarnello::cli

#pragma once
// Language texts for tests: "Text 0", "Text 1", ... with the check number put where the integrity
// check looks for it. Texts 3 to 6 and 8 read "Remark 3" ... "Remark 6" and "Cannot read the database".

#include "base/LanguageTexts.h"
#include "sections/LanguageCheck.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tarnello::test {

inline std::vector<std::string> MakeLanguageLines(std::size_t count = 340) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < count; ++i)
        lines.push_back("Text " + std::to_string(i));
    for (int i = 3; i <= 6; ++i)
        lines[static_cast<std::size_t>(i)] = "Remark " + std::to_string(i);
    lines[8] = "Cannot read the database";
    return lines;
}

// Writes C for the lines 0..lastLine on line lastLine + 1.
inline void PutCheckNumber(std::vector<std::string>& lines, int lastLine) {
    if (lines.size() < static_cast<std::size_t>(lastLine) + 2)
        lines.resize(static_cast<std::size_t>(lastLine) + 2);
    lines[static_cast<std::size_t>(lastLine) + 1] = std::to_string(LanguageCheckNumber(lines, lastLine));
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A fresh, empty folder below the system's temporary folder, named after the running test and process.
inline std::filesystem::path TestFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("tarnello_") + info->test_suite_name() + "_" + info->name() + "_" +
                       std::to_string(::getpid());
    for (auto& c : name)
        if (c == '/') c = '_';
    const auto folder = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace tarnello::test

#pragma once
// Files and folders of the tests and benchmarks: a scratch folder removed when the program ends, whole
// files read and written, and the program folder of the build.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace tarnello::test {

// One empty folder below the system's temporary folder for the whole test or benchmark program, made on
// the first call and removed with its contents when the program ends. Throws std::runtime_error when it
// cannot be made.
std::filesystem::path TestFolder();

// A new empty folder inside TestFolder() on each call.
std::filesystem::path FreshTestFolder();

// The whole content of a file; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

// Replaces the file's content by `bytes`. Throws std::runtime_error when it cannot be written.
void WriteFile(const std::filesystem::path& path, const std::string& bytes);

// The folder of the running executable: in the build, the program folder.
std::filesystem::path ExecutableFolder();

// Copies the program folder `from` with its subfolders to `to`, leaving out settings files (*.INI).
void CopyProgramFolder(const std::filesystem::path& from, const std::filesystem::path& to);

// The settings file text for the given keys, one section per key as the program writes them (the key
// "Metric" in section "Units", "MPa" in "Units_fy_Metric", every other key in a section of its own name).
std::string SettingsText(const std::vector<std::pair<std::string, std::string>>& keys);

} // namespace tarnello::test

// A settings file from arbitrary bytes: parsing, reading every setting with both decimal separators, and
// writing the profile back; then the same bytes as the file on disk (size cap, encodings, a file that is
// no profile), with the program's settings written over it and read back: the settings written are the
// ones read, and a file that could not be read is kept aside byte for byte.

#include "FuzzTargets.h"

#include "base/SettingsFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <unistd.h>

namespace tarnello::fuzz {

namespace {

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void RoundTripThroughFile(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    const fs::path folder =
        fs::temp_directory_path() / ("tarnello-fuzz-settings-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    SettingsPaths paths;
    paths.besideProgram = folder / "tarnello.INI";
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(paths.besideProgram, std::ios::binary) << bytes;

    const ProfileFile::Reading reading = ProfileFile::Read(paths.besideProgram);
    DisplayFormat format;
    SettingsToWrite settings;
    settings.StyleName = "Fuzz";
    settings.GammaM0Text = "1.05";
    settings.SfMax = 1.25;
    std::string notice;
    if (WriteSettingsFile(paths, settings, format, &notice) != paths.besideProgram) __builtin_trap();
    if (reading.status == ProfileFile::Reading::Status::Unusable) {
        // Kept aside whole, and said so.
        if (notice.empty() || ReadAll(folder / "tarnello.INI.unreadable") != bytes) __builtin_trap();
    } else if (!notice.empty()) {
        __builtin_trap();
    }
    const ProfileFile back = ProfileFile::Load(paths.besideProgram);
    const MainWindowSettings read = ReadMainWindowSettings(back, format);
    if (read.StyleName != "Fuzz" || read.GammaM0 != 1.05 || read.SfMax != 1.25) __builtin_trap();
    // What was written reads back as a profile and writes back the same.
    if (ProfileFile::Read(paths.besideProgram).status != ProfileFile::Reading::Status::Read) __builtin_trap();
    fs::remove_all(folder);
}

} // namespace

int Settings(const std::uint8_t* data, std::size_t size) {
    ProfileFile file = ProfileFile::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const char* separator : {".", ","}) {
        DisplayFormat format;
        format.DecimalSeparator = separator;
        (void)ReadDisclaimerSettings(file, format);
        (void)ReadMainWindowSettings(file, format);
    }
    file.Set("Units", "Metric", "1");
    const std::string written = file.Serialize();
    (void)ProfileFile::Parse(written);
    RoundTripThroughFile(data, size);
    return 0;
}

} // namespace tarnello::fuzz

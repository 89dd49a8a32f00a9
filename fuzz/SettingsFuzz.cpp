// A settings file from arbitrary bytes: parsing, reading every setting with both decimal separators, and
// writing the profile back.

#include "FuzzTargets.h"

#include "base/SettingsFile.h"

#include <string_view>

namespace tarnello::fuzz {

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
    return 0;
}

} // namespace tarnello::fuzz

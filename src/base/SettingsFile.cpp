#include "base/SettingsFile.h"

#include "base/TextEncoding.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace tarnello {

namespace {

constexpr std::uintmax_t kMaxSettingsFileBytes = 1024 * 1024;

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

std::string_view Trim(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// The file's text as UTF-8: by byte-order mark, else UTF-8 when it is valid, else Windows-1252.
std::string DecodeSettingsText(const std::string& bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) return SanitizeUtf8(std::string_view(bytes).substr(3));
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
        return Utf16ToUtf8(Utf16Units(std::string_view(bytes).substr(2), bytes[0] == '\xFE'));
    if (SanitizeUtf8(bytes) == bytes) return bytes;
    return Windows1252ToUtf8(bytes);
}

bool WriteWhole(const std::filesystem::path& path, const std::string& text) {
    std::error_code ec;
    if (path.empty()) return false;
    std::filesystem::create_directories(path.parent_path(), ec);
    // Write a neighbour first and rename it over the file, so that a failed write never leaves half a file.
    std::filesystem::path temporary = path;
    temporary += ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.close();
        if (!out) {
            std::filesystem::remove(temporary, ec);
            return false;
        }
    }
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

} // namespace

ProfileFile ProfileFile::Parse(std::string_view text) {
    ProfileFile file;
    Section* current = nullptr;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = Trim(text.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            const auto close = line.find(']');
            const std::string_view name =
                Trim(line.substr(1, close == std::string_view::npos ? line.size() - 1 : close - 1));
            current = nullptr;
            for (auto& section : file.m_sections)
                if (SameName(section.name, name)) current = &section;
            if (!current) {
                file.m_sections.push_back({std::string(name), {}});
                current = &file.m_sections.back();
            }
            continue;
        }
        const auto equals = line.find('=');
        if (!current || equals == std::string_view::npos) continue;
        const std::string_view key = Trim(line.substr(0, equals));
        const std::string_view value = Trim(line.substr(equals + 1));
        bool known = false;
        for (const auto& entry : current->entries)
            known = known || SameName(entry.key, key);
        if (!known)
            current->entries.push_back({std::string(key), std::string(value)}); // the first one counts
    }
    return file;
}

ProfileFile ProfileFile::Load(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return {};
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > kMaxSettingsFileBytes) return {};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return Parse(DecodeSettingsText(bytes));
}

std::optional<std::string> ProfileFile::Get(std::string_view section, std::string_view key) const {
    for (const auto& s : m_sections)
        if (SameName(s.name, section))
            for (const auto& entry : s.entries)
                if (SameName(entry.key, key)) return entry.value;
    return std::nullopt;
}

void ProfileFile::Set(std::string_view section, std::string_view key, std::string_view value) {
    Section* target = nullptr;
    for (auto& s : m_sections)
        if (SameName(s.name, section)) target = &s;
    if (!target) {
        m_sections.push_back({std::string(section), {}});
        target = &m_sections.back();
    }
    for (auto& entry : target->entries)
        if (SameName(entry.key, key)) {
            entry.value = value;
            return;
        }
    target->entries.push_back({std::string(key), std::string(value)});
}

std::string ProfileFile::Serialize() const {
    std::string text;
    for (const auto& section : m_sections) {
        if (!text.empty()) text += "\n";
        text += "[" + section.name + "]\n";
        for (const auto& entry : section.entries)
            text += entry.key + "=" + entry.value + "\n";
    }
    return text;
}

std::optional<bool> ProfileFile::GetBool(std::string_view section, std::string_view key) const {
    const auto value = Get(section, key);
    long long number = 0;
    if (!value || !ParseInteger(*value, number)) return std::nullopt;
    return number != 0;
}

std::optional<double> ProfileFile::GetDecimal(std::string_view section, std::string_view key,
                                              const DisplayFormat& format) const {
    const auto value = Get(section, key);
    double number = 0;
    if (!value || !ParseDecimal(*value, format, number)) return std::nullopt;
    return number;
}

SettingsPaths SettingsPathsFor(const std::filesystem::path& programFile, bool installed) {
    SettingsPaths paths;
    paths.besideProgram = programFile;
    paths.besideProgram.replace_extension(".INI");
    std::filesystem::path folder;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
        folder = std::filesystem::path(xdg);
    else if (const char* home = std::getenv("HOME"); home && *home)
        folder = std::filesystem::path(home) / ".config";
    if (!folder.empty()) paths.userConfig = folder / "tarnello" / paths.besideProgram.filename();
    if (installed) paths.besideProgram.clear();
    return paths;
}

std::filesystem::path SettingsFileToRead(const SettingsPaths& paths) {
    std::error_code ec;
    if (!paths.userConfig.empty() && std::filesystem::is_regular_file(paths.userConfig, ec))
        return paths.userConfig;
    return paths.besideProgram;
}

DisclaimerSettings ReadDisclaimerSettings(const ProfileFile& file, const DisplayFormat& format) {
    DisclaimerSettings settings;
    if (auto code = file.Get("Idioma", "Idioma")) settings.LanguageCode = *code;
    // A scale of zero or below would make the window vanish: it counts as missing.
    if (auto scale = file.GetDecimal("AideScreenSize", "AideScreenSize", format); scale && *scale > 0)
        settings.ScaleFactor = *scale;
    if (auto ec3 = file.GetBool("AideDesignEC3_5", "AideDesignEC3_5")) settings.DesignMethodEC3 = *ec3;
    return settings;
}

MainWindowSettings ReadMainWindowSettings(const ProfileFile& file, const DisplayFormat& format,
                                          const MainWindowSettings& current) {
    MainWindowSettings settings = current;
    settings.FellBack = false;
    if (auto metric = file.GetBool("Units", "Metric")) settings.MetricUnits = *metric;
    if (auto mpa = file.GetBool("Units_fy_Metric", "MPa")) settings.MetricStressMPa = *mpa;
    const auto gammaM0 = file.GetDecimal("gamma_M0Sel", "gamma_M0Sel", format);
    const auto gammaM1 = file.GetDecimal("gamma_M1Sel", "gamma_M1Sel", format);
    // A partial factor below 1 is never written; one read from an edited file counts as unreadable.
    if (!gammaM0 || !gammaM1 || *gammaM0 < 1 || *gammaM1 < 1) {
        MainWindowSettings fallback;
        fallback.MetricUnits = true;
        fallback.MetricStressMPa = true;
        fallback.GammaM0 = 1.0;
        fallback.GammaM1 = 1.15;
        fallback.StyleName = "Default";
        fallback.SfMin = 1.0;
        fallback.SfMax = 1.1;
        fallback.FellBack = true;
        return fallback;
    }
    settings.GammaM0 = *gammaM0;
    settings.GammaM1 = *gammaM1;
    if (auto style = file.Get("Style", "Style")) settings.StyleName = *style;
    if (auto sfMin = file.GetDecimal("SfMin", "SfMin", format)) settings.SfMin = *sfMin;
    if (auto sfMax = file.GetDecimal("SfMax", "SfMax", format)) settings.SfMax = *sfMax;
    return settings;
}

std::string GammaTextToWrite(const std::string& boxText, double fallback, const DisplayFormat& format) {
    double value = 0;
    if (!boxText.empty() && ParseDecimal(boxText, format, value) && value >= 1)
        return FormatFixed(value, 2, format);
    return FormatFixed(fallback, 2, format);
}

void StoreSettings(ProfileFile& file, const SettingsToWrite& s, const DisplayFormat& format) {
    file.Set("Units", "Metric", s.MetricUnits ? "1" : "0");
    file.Set("Units_fy_Metric", "MPa", s.MetricStressMPa ? "1" : "0");
    file.Set("gamma_M0Sel", "gamma_M0Sel", GammaTextToWrite(s.GammaM0Text, 1.0, format));
    file.Set("gamma_M1Sel", "gamma_M1Sel", GammaTextToWrite(s.GammaM1Text, 1.15, format));
    file.Set("Style", "Style", s.StyleName);
    file.Set("Idioma", "Idioma", s.LanguageCode);
    file.Set("AideScreenSize", "AideScreenSize", FormatShortest(s.ScaleFactor, format));
    file.Set("AideDesignEC3_5", "AideDesignEC3_5", s.DesignMethodEC3 ? "1" : "0");
    file.Set("SfMin", "SfMin", FormatShortest(s.SfMin, format));
    file.Set("SfMax", "SfMax", FormatShortest(s.SfMax, format));
}

std::optional<std::filesystem::path>
WriteSettingsFile(const SettingsPaths& paths, const SettingsToWrite& settings, const DisplayFormat& format) {
    ProfileFile file = ProfileFile::Load(SettingsFileToRead(paths));
    StoreSettings(file, settings, format);
    const std::string text = file.Serialize();
    std::error_code ec;
    if (WriteWhole(paths.besideProgram, text)) {
        if (!paths.userConfig.empty()) std::filesystem::remove(paths.userConfig, ec);
        return paths.besideProgram;
    }
    if (WriteWhole(paths.userConfig, text)) return paths.userConfig;
    return std::nullopt;
}

} // namespace tarnello

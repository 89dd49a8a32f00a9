/*
 * Reads, edits and writes the program's settings profile on disk. Read checks the file's type and
 * size, decodes its bytes to UTF-8, rejects it if any line is not a profile line, and hands the
 * text to Parse, which builds sections that keep their raw text. The Read*Settings functions pull
 * typed values through Get, GetBool and GetDecimal. StoreSettings changes values with Set, and
 * Serialize writes unchanged sections byte for byte and rebuilds only edited ones.
 * WriteSettingsFile chains these steps, starting from the path SettingsFileToRead picks out of
 * SettingsPathsFor's two places.
 */
#include "base/SettingsFile.h"

#include "base/SafeFile.h"
#include "base/TextEncoding.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

namespace tarnello {

namespace {

// Compares names of equal length byte by byte, folding only ASCII A–Z to lower case. "Units"
// matches "UNITS", while the bytes of non-ASCII letters must match exactly.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Strips only spaces and tabs at both ends. CR, LF and other whitespace stay, which is why callers
// split lines on "\r\n" before trimming.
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
    // A UTF-8 byte-order mark is dropped, and invalid bytes in the rest become U+FFFD.
    if (bytes.starts_with("\xEF\xBB\xBF")) return SanitizeUtf8(std::string_view(bytes).substr(3));
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
        return Utf16ToUtf8(Utf16Units(std::string_view(bytes).substr(2), bytes[0] == '\xFE'));
    // SanitizeUtf8 returns its input unchanged exactly when it is valid UTF-8, so this comparison
    // is the validity test.
    if (SanitizeUtf8(bytes) == bytes) return bytes;
    return Windows1252ToUtf8(bytes);
}

// An empty path gives false, so an installed program, whose besideProgram is empty, falls through
// to the user's folder. Errors from creating parent folders are left in ec; only a FileWriteError
// thrown by WriteFileSafely turns into false.
bool WriteWhole(const std::filesystem::path& path, const std::string& text) {
    std::error_code ec;
    if (path.empty()) return false;
    std::filesystem::create_directories(path.parent_path(), ec);
    try {
        WriteFileSafely(path, text);
        return true;
    } catch (const FileWriteError&) {
        return false;
    }
}

// Accepts blank lines, ';' comments, '[' lines with a ']' anywhere, and any line holding '='.
// Example: "[Units" and "Metric" fail, while "Metric=1" passes even before any header.
bool IsProfileLine(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.front() == ';') return true;
    if (line.front() == '[') return line.find(']') != std::string_view::npos;
    return line.find('=') != std::string_view::npos;
}

// A free name beside `path` for a file that is kept aside.
std::filesystem::path AsideName(const std::filesystem::path& path) {
    std::error_code ec;
    // Tries "NAME.unreadable", then "NAME.unreadable-2", "-3" and so on until no entry exists.
    // symlink_status makes a dangling symbolic link count as taken.
    for (int n = 1;; ++n) {
        std::filesystem::path aside = path;
        aside += n == 1 ? std::string(".unreadable") : ".unreadable-" + std::to_string(n);
        if (!std::filesystem::exists(std::filesystem::symlink_status(aside, ec))) return aside;
    }
}

} // namespace

// Walks the text line by line, tracking the section being filled. Each section's raw text runs
// from its header's line start to the next header's line start, and everything before the first
// header becomes the preamble.
ProfileFile ProfileFile::Parse(std::string_view text) {
    ProfileFile file;
    Section* current = nullptr;
    std::size_t start = 0;
    std::size_t currentStart = 0; // where the text of the current section began
    // Closes the span ending at `end`. It is appended to the current section's text, so a repeated
    // section collects both spans; before any header, the whole prefix becomes the preamble.
    auto keepText = [&](std::size_t end) {
        if (current)
            current->text.append(text.substr(currentStart, end - currentStart));
        else
            file.m_preamble.assign(text.substr(0, end));
    };
    // The `<=` gives a final pass at start == size, so the last line is read even without a
    // trailing break. After a final "\n", that pass sees an empty line and leaves start past the
    // end.
    while (start <= text.size()) {
        const std::size_t lineStart = start;
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = Trim(text.substr(start, end - start));
        start = end + 1;
        // CR LF counts as one break, and a lone CR or LF also ends a line. Example: "a\r\nb" gives
        // the lines "a" and "b", with no empty line between them.
        if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ++start;
        // Blank and comment lines carry no entry but stay in the raw section text or preamble.
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            keepText(lineStart);
            currentStart = lineStart;
            const auto close = line.find(']');
            // A header without ']' takes the rest of the line as its name: "[Units" and "[ Units
            // ]" both name "Units".
            const std::string_view name =
                Trim(line.substr(1, close == std::string_view::npos ? line.size() - 1 : close - 1));
            current = nullptr;
            // Repeated names are merged below, so m_sections holds one entry per name and at most
            // one matches.
            for (auto& section : file.m_sections)
                if (SameName(section.name, name)) current = &section;
            if (current) {
                current->edited = true; // a section given twice is written back as one
            } else {
                file.m_sections.push_back({std::string(name), {}, {}, false});
                current = &file.m_sections.back();
            }
            continue;
        }
        const auto equals = line.find('=');
        // Lines before the first header and lines without '=' carry no entry; they survive only in
        // the preamble or a section's text.
        if (!current || equals == std::string_view::npos) continue;
        const std::string_view key = Trim(line.substr(0, equals));
        const std::string_view value = Trim(line.substr(equals + 1));
        bool known = false;
        // A later repeat of a key is ignored here, though it stays in the raw text until the
        // section is edited.
        for (const auto& entry : current->entries)
            known = known || SameName(entry.key, key);
        if (!known)
            current->entries.push_back({std::string(key), std::string(value)}); // the first one counts
    }
    // Closes the last span so that its text, up to the end, is kept.
    keepText(text.size());
    return file;
}

ProfileFile ProfileFile::Load(const std::filesystem::path& path) {
    return Read(path).file;
}

// Classifies the file as Missing, Unusable (with a reason) or Read; only Read carries a parsed
// file. The checks run from cheapest (status, size) to the full decode and line scan.
ProfileFile::Reading ProfileFile::Read(const std::filesystem::path& path) {
    using Status = Reading::Status;
    Reading reading;
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    // A status error leaves a status that exists() rejects, so such a path counts as Missing
    // rather than Unusable.
    if (!std::filesystem::exists(status)) return reading;
    reading.status = Status::Unusable;
    if (!std::filesystem::is_regular_file(status)) {
        reading.reason = "it is not a regular file";
        return reading;
    }
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        reading.reason = ec.message();
        return reading;
    }
    // The limit is 1 MiB, so the reason reads "larger than 1024 KiB".
    if (size > kSettingsFileMaxBytes) {
        reading.reason = "it is larger than " + std::to_string(kSettingsFileMaxBytes / 1024) + " KiB";
        return reading;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        reading.reason = std::strerror(errno);
        return reading;
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A short read, such as a file that shrank after file_size, counts as unreadable.
    if (static_cast<std::uintmax_t>(in.gcount()) != size || in.bad()) {
        reading.reason = "it could not be read whole";
        return reading;
    }
    // Validation runs on the decoded text, so line numbers in the reason count lines of the UTF-8
    // text, after any UTF-16 conversion.
    const std::string text = DecodeSettingsText(bytes);
    std::size_t start = 0;
    for (int line = 1; start <= text.size(); ++line) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        const std::string_view content(text.data() + start, end - start);
        if (content.find('\0') != std::string_view::npos || !IsProfileLine(content)) {
            reading.reason = "line " + std::to_string(line) + " is not a setting";
            return reading;
        }
        start = end + 1;
        if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ++start;
    }
    reading.status = Status::Read;
    reading.file = Parse(text);
    return reading;
}

// Returns the value from the section's first entry for the key; a section that exists but lacks
// the key gives nothing.
std::optional<std::string> ProfileFile::Get(std::string_view section, std::string_view key) const {
    for (const auto& s : m_sections)
        if (SameName(s.name, section))
            for (const auto& entry : s.entries)
                if (SameName(entry.key, key)) return entry.value;
    return std::nullopt;
}

// Only a real change marks the section edited. Setting a key to its current value leaves the raw
// text to be written back unchanged.
void ProfileFile::Set(std::string_view section, std::string_view key, std::string_view value) {
    Section* target = nullptr;
    for (auto& s : m_sections)
        if (SameName(s.name, section)) target = &s;
    if (!target) {
        // A new section is edited and has no raw text, so Serialize generates it.
        m_sections.push_back({std::string(section), {}, {}, true});
        target = &m_sections.back();
    }
    for (auto& entry : target->entries)
        if (SameName(entry.key, key)) {
            if (entry.value != value) target->edited = true;
            entry.value = value;
            return;
        }
    target->edited = true;
    target->entries.push_back({std::string(key), std::string(value)});
}

// Writes the preamble, then each section: unedited ones as their raw text, the others rebuilt as a
// header plus "key=value" lines. Rebuilding drops the section's comments, spacing and repeated
// keys.
std::string ProfileFile::Serialize() const {
    std::string text = m_preamble;
    if (!text.empty() && text.back() != '\n') text += '\n';
    for (const auto& section : m_sections) {
        if (!section.edited && !section.text.empty()) {
            text += section.text;
            // Raw text ends with the break before the next header, except for the file's last
            // section, which may lack one.
            if (text.back() != '\n') text += '\n';
            continue;
        }
        // Separates a rebuilt section from what precedes it by one blank line unless one is
        // already there. Example: after "a=1\n", it adds "\n" before "[Units]".
        if (!text.empty() && !text.ends_with("\n\n") && !text.ends_with("\r\n\r\n")) text += "\n";
        text += "[" + section.name + "]\n";
        for (const auto& entry : section.entries)
            text += entry.key + "=" + entry.value + "\n";
    }
    return text;
}

std::optional<bool> ProfileFile::GetBool(std::string_view section, std::string_view key) const {
    const auto value = Get(section, key);
    long long number = 0;
    // Only integers count: "0" gives false, "2" gives true, and "yes" gives nothing.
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

// Example: "/opt/t/prog" gives "/opt/t/prog.INI" and, with HOME=/home/u and no XDG_CONFIG_HOME,
// "/home/u/.config/tarnello/prog.INI".
SettingsPaths SettingsPathsFor(const std::filesystem::path& programFile, bool installed) {
    SettingsPaths paths;
    paths.besideProgram = programFile;
    paths.besideProgram.replace_extension(".INI");
    std::filesystem::path folder;
    // XDG_CONFIG_HOME counts only when it is an absolute path; otherwise HOME/.config is used.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
        folder = std::filesystem::path(xdg);
    else if (const char* home = std::getenv("HOME"); home && *home)
        folder = std::filesystem::path(home) / ".config";
    if (!folder.empty()) paths.userConfig = folder / "tarnello" / paths.besideProgram.filename();
    // Cleared only after its file name has been used for userConfig.
    if (installed) paths.besideProgram.clear();
    return paths;
}

std::filesystem::path SettingsFileToRead(const SettingsPaths& paths) {
    std::error_code ec;
    // For an installed program without a user copy, this returns the empty besideProgram.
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
    // Reset so that a flag carried in `current` does not survive a successful read.
    settings.FellBack = false;
    if (auto metric = file.GetBool("Units", "Metric")) settings.MetricUnits = *metric;
    if (auto mpa = file.GetBool("Units_fy_Metric", "MPa")) settings.MetricStressMPa = *mpa;
    const auto gammaM0 = file.GetDecimal("gamma_M0Sel", "gamma_M0Sel", format);
    const auto gammaM1 = file.GetDecimal("gamma_M1Sel", "gamma_M1Sel", format);
    // A partial factor below 1 is never written; one read from an edited file counts as unreadable.
    if (!gammaM0 || !gammaM1 || *gammaM0 < 1 || *gammaM1 < 1) {
        // The units read above are discarded, because the fallback replaces every value, not just
        // the gammas. Example: gamma_M0Sel=0.95 gives metric, MPa, 1.0 and 1.15.
        MainWindowSettings fallback;
        fallback.MetricUnits = true;
        fallback.MetricStressMPa = true;
        fallback.GammaM0 = kFirstStartGammaM0;
        fallback.GammaM1 = kFirstStartGammaM1;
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
    // Example: "1.05" gives "1.05" when the format's separator is a period, while "0.9", "" or "x"
    // give the fallback, such as "1.15" for gamma_M1.
    if (!boxText.empty() && ParseDecimal(boxText, format, value) && value >= 1)
        return FormatFixed(value, 2, format);
    return FormatFixed(fallback, 2, format);
}

// The call order fixes the order of sections and keys created in a new or emptied file; existing
// sections keep their place.
void StoreSettings(ProfileFile& file, const SettingsToWrite& s, const DisplayFormat& format) {
    file.Set("Units", "Metric", s.MetricUnits ? "1" : "0");
    file.Set("Units_fy_Metric", "MPa", s.MetricStressMPa ? "1" : "0");
    file.Set("gamma_M0Sel", "gamma_M0Sel", GammaTextToWrite(s.GammaM0Text, kFirstStartGammaM0, format));
    file.Set("gamma_M1Sel", "gamma_M1Sel", GammaTextToWrite(s.GammaM1Text, kFirstStartGammaM1, format));
    file.Set("Style", "Style", s.StyleName);
    file.Set("Idioma", "Idioma", s.LanguageCode);
    file.Set("AideScreenSize", "AideScreenSize", FormatShortest(s.ScaleFactor, format));
    file.Set("AideDesignEC3_5", "AideDesignEC3_5", s.DesignMethodEC3 ? "1" : "0");
    file.Set("SfMin", "SfMin", FormatShortest(s.SfMin, format));
    file.Set("SfMax", "SfMax", FormatShortest(s.SfMax, format));
}

std::optional<std::filesystem::path> WriteSettingsFile(const SettingsPaths& paths,
                                                       const SettingsToWrite& settings,
                                                       const DisplayFormat& format, std::string* notice) {
    // Edits start from the file the program would read, so its other sections are kept even when
    // the result is written elsewhere.
    const std::filesystem::path read = SettingsFileToRead(paths);
    ProfileFile::Reading reading = ProfileFile::Read(read);
    if (reading.status == ProfileFile::Reading::Status::Unusable) {
        // The user's file is kept whole under another name rather than replaced by the defaults.
        const std::filesystem::path aside = AsideName(read);
        std::error_code renameError;
        // Renaming keeps the unreadable file whole; afterwards reading.file is empty, so only the
        // settings below are written.
        std::filesystem::rename(read, aside, renameError);
        if (renameError) {
            if (notice)
                *notice = read.string() + ": the settings were not saved: the file cannot be read (" +
                          reading.reason + ") and cannot be kept aside (" + renameError.message() + ")";
            return std::nullopt;
        }
        if (notice)
            *notice = read.string() + ": the file could not be read (" + reading.reason +
                      "); it was kept as " + aside.string() + " and new settings were written";
    }
    // For a Missing or Unusable file, this is an empty profile.
    ProfileFile& file = reading.file;
    StoreSettings(file, settings, format);
    const std::string text = file.Serialize();
    std::error_code ec;
    if (WriteWhole(paths.besideProgram, text)) {
        // Removing the user copy makes SettingsFileToRead pick the file beside the program on the
        // next start; a failed removal is ignored.
        if (!paths.userConfig.empty()) std::filesystem::remove(paths.userConfig, ec);
        return paths.besideProgram;
    }
    // WriteWhole gives false for an empty userConfig, so when neither place exists the result is
    // nothing.
    if (WriteWhole(paths.userConfig, text)) return paths.userConfig;
    return std::nullopt;
}

} // namespace tarnello

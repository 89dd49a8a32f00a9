/*
 * Provides scratch folders, whole-file reads and writes, and program-folder copies for the tests.
 * TestFolder makes one temporary folder on its first call and keeps it in a function-local static
 * whose destructor deletes it at program exit; FreshTestFolder hands out numbered subfolders of
 * it. SettingsText builds settings-file text in the section layout the tests expect.
 */
#include "support/Files.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <stdlib.h>

namespace tarnello::test {

namespace fs = std::filesystem;

namespace {

// Its destructor runs at program exit and removes the folder, passing an error_code so a failed
// removal cannot throw during shutdown.
struct ScratchFolder {
    fs::path folder;
    ~ScratchFolder() {
        std::error_code ignored;
        if (!folder.empty()) fs::remove_all(folder, ignored);
    }
};

} // namespace

fs::path TestFolder() {
    static ScratchFolder scratch;
    if (scratch.folder.empty()) {
        std::string pattern = (fs::temp_directory_path() / "tarnello-test-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so pattern holds the created folder's path
        // afterwards.
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder");
        scratch.folder = pattern;
    }
    return scratch.folder;
}

fs::path FreshTestFolder() {
    static int made = 0;
    // The counter gives each call a new name within a run; remove_all first clears any folder
    // already under that name.
    const fs::path folder = TestFolder() / ("folder" + std::to_string(++made));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    // A file that cannot be opened gives the stream no content, so the result is empty.
    content << in.rdbuf();
    return content.str();
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Checking after close also catches errors raised when the buffered bytes are flushed.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

fs::path ExecutableFolder() {
    // Relies on the /proc/self/exe link, which exists on Linux.
    return fs::read_symlink("/proc/self/exe").parent_path();
}

void CopyProgramFolder(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        const fs::path target = to / entry.path().filename();
        if (entry.is_directory())
            CopyProgramFolder(entry.path(), target);
        else if (entry.path().extension() != ".INI")
            fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing);
    }
}

std::string SettingsText(const std::vector<std::pair<std::string, std::string>>& keys) {
    std::string text;
    for (const auto& [key, value] : keys) {
        std::string section = key;
        if (key == "Metric") section = "Units";
        if (key == "MPa") section = "Units_fy_Metric";
        // Sections use CRLF line ends; a key given twice produces its section twice.
        text += "[" + section + "]\r\n" + key + "=" + value + "\r\n";
    }
    return text;
}

} // namespace tarnello::test

/*
 * Covers where the program looks for its data and where an installed program saves its settings.
 * ProgramLayoutFor takes the program's folder and reports a data folder and whether the program
 * counts as installed; SettingsPathsFor then gives the places to write, and WriteSettingsFile and
 * SettingsFileToRead use them. Each case builds its folders below a fresh test folder and removes
 * them at the end.
 */
#include "base/ProgramLayout.h"
#include "base/SettingsFile.h"

#include "support/Files.h"
#include "support/Numbers.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace tarnello;

namespace {

void MakeFolder(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
}

} // namespace

// A program folder with an idioma folder keeps its data beside it; a folder named bin whose parent
// holds share/tarnello counts as installed and uses that share folder; every other folder,
// existing or not, uses itself.
TEST(ProgramLayout, DataBesideTheProgramOrInTheSharedFolderOfAnInstallation) {
    const auto root = test::FreshTestFolder();
    // A build folder: the language folder beside the program wins even where a share folder exists.
    MakeFolder(root / "build" / "bin" / "idioma");
    MakeFolder(root / "build" / "share" / "tarnello");
    // An installation: PREFIX/bin and PREFIX/share/tarnello.
    MakeFolder(root / "usr" / "bin");
    MakeFolder(root / "usr" / "share" / "tarnello");
    // A folder of another name, or a bin without the share folder: the data are looked for beside it.
    MakeFolder(root / "opt" / "tools");
    MakeFolder(root / "opt" / "share" / "tarnello");
    MakeFolder(root / "lone" / "bin");

    struct Case {
        std::filesystem::path programFolder, dataFolder;
        bool installed;
    };
    const Case cases[] = {
        {root / "build" / "bin", root / "build" / "bin", false},
        {root / "usr" / "bin", root / "usr" / "share" / "tarnello", true},
        {root / "usr" / "bin" / "", root / "usr" / "share" / "tarnello", true},
        {root / "opt" / "tools", root / "opt" / "tools", false},
        {root / "lone" / "bin", root / "lone" / "bin", false},
        {root / "missing" / "bin", root / "missing" / "bin", false},
    };
    for (const Case& c : cases) {
        const ProgramLayout layout = ProgramLayoutFor(c.programFolder);
        EXPECT_EQ(layout.programFolder, c.programFolder) << c.programFolder;
        // Comparing normalised paths lets the case with a trailing separator match the plain share
        // folder.
        EXPECT_EQ(layout.dataFolder.lexically_normal(), c.dataFolder.lexically_normal()) << c.programFolder;
        EXPECT_EQ(layout.installed, c.installed) << c.programFolder;
    }
    std::filesystem::remove_all(root);
}

TEST(ProgramLayout, AnInstalledProgramWritesItsSettingsOnlyIntoTheUsersFolder) {
    // Even where the installation can be written (a program run by root), nothing goes beside it.
    const auto root = test::FreshTestFolder();
    MakeFolder(root / "usr" / "bin");
    MakeFolder(root / "usr" / "share" / "tarnello");
    ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    const ProgramLayout layout = ProgramLayoutFor(root / "usr" / "bin");
    const SettingsPaths paths = SettingsPathsFor(layout.programFolder / "tarnello", layout.installed);
    // An installed program gets no settings path beside it, even where that folder can be written.
    EXPECT_TRUE(paths.besideProgram.empty());
    EXPECT_EQ(paths.userConfig, root / "config" / "tarnello" / "tarnello.INI");

    SettingsToWrite settings;
    settings.StyleName = "Dark";
    // WriteSettingsFile returns the path it wrote, which must be the user's file, and reading back
    // must pick that same file and yield the style written.
    ASSERT_EQ(WriteSettingsFile(paths, settings, test::kDot), paths.userConfig);
    EXPECT_EQ(SettingsFileToRead(paths), paths.userConfig);
    EXPECT_EQ(ReadMainWindowSettings(ProfileFile::Load(SettingsFileToRead(paths)), test::kDot).StyleName,
              "Dark");
    // Only folders may remain below usr: any file there would mean something was written into the
    // installation.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "usr"))
        EXPECT_TRUE(entry.is_directory()) << "written into the installation: " << entry.path();
    std::filesystem::remove_all(root);
}

// Exit statuses and messages for bad usage, bad input and unreadable data files: every refusal is one
// line on standard error and nothing on standard output.

#include "CliFixture.h"
#include "CliRunner.h"
#include "support/Files.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <sys/wait.h>

namespace tarnello::test {
namespace {

// Arguments that follow --db and the fixture, the exit status expected, and a fragment the single
// error line must contain.
struct RefusalCase {
    std::vector<std::string> arguments;
    int status;
    std::string message; // part of the line on standard error
};

void ExpectRefusal(const RefusalCase& c) {
    // Every case runs against the fixture, with --db placed before the case's own arguments.
    std::vector<std::string> arguments = {"--db", CliFixturePath().string()};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    CliRun run = RunCli(arguments);
    // Rebuilds the case's arguments for failure messages, without the --db prefix.
    std::string shown;
    for (const auto& a : c.arguments)
        shown += a + " ";
    EXPECT_EQ(run.status, c.status) << shown << "\n" << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << shown << "\nstderr: " << run.err;
    // Exactly one newline on standard error: a message over two lines or without a final newline
    // fails.
    EXPECT_EQ(LineCount(run.err), 1u) << shown << "\nstderr: " << run.err;
    EXPECT_EQ(run.out, "") << shown;
}

TEST(CliUsage, BadUsageIsRefusedWithStatus2) {
    // Every case exits 2. Unknown names get the closest names in the fixture, e.g. S999 gives
    // S240GP and S355GP and Z 11 gives Z 10; family 9 is refused because the fixture has families
    // 1 and 2.
    const std::vector<RefusalCase> cases = {
        {{}, 2, "no command given"},
        {{"verfy"}, 2, "unknown command 'verfy'"},
        {{"catalogue", "--bogus", "1"}, 2, "unknown option '--bogus'"},
        {{"catalogue", "--family"}, 2, "--family needs a value"},
        {{"catalogue", "--family", "1", "--family", "2"}, 2, "given twice"},
        {{"catalogue", "extra"}, 2, "unexpected argument 'extra'"},
        {{"--units", "furlongs", "catalogue"}, 2, "--units 'furlongs'"},
        {{"--lang", "XX", "catalogue"}, 2, "--lang 'XX'"},
        {{"--format", "yaml", "catalogue"}, 2, "--format 'yaml'"},
        {{"dump", "--format", "json"}, 2, "dump writes text only"},
        {{"catalogue", "--family", "9"}, 2, "there are families 1 to 2"},
        {{"catalogue", "--family", "XF"}, 2, "no family named 'XF'"},
        {{"catalogue", "--grade", "S999"}, 2, "no grade named 'S999'; closest: 'S240GP', 'S355GP'"},
        {{"grades", "--section", "Z 11"}, 2, "no section named 'Z 11'; closest: 'Z 10'"},
    };
    for (const RefusalCase& c : cases)
        ExpectRefusal(c);
}

TEST(CliUsage, UnreadableDataFilesGiveStatus3) {
    std::filesystem::path truncated = TestFolder() / "truncated.daa";
    WriteFile(truncated, std::string("\x02\x00\x03\x00", 4));
    std::filesystem::path missing = TestFolder() / "no such.daa";
    // A file that exists but cannot be read and a path with no file behind it must both give
    // status 3 and name the file.
    for (const auto& path : {truncated, missing}) {
        CliRun run = RunCli({"--db", path.string(), "catalogue"});
        EXPECT_EQ(run.status, 3) << path;
        // The message must carry the file name, spaces included, as for "no such.daa".
        EXPECT_NE(run.err.find(path.filename().string()), std::string::npos) << run.err;
        EXPECT_EQ(LineCount(run.err), 1u) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

// The tool finds its database and language files beside its own executable, wherever it is started
// from; a language file that is missing or fails its integrity check stops it with status 3.
TEST(CliUsage, DataFilesAreFoundBesideTheProgram) {
    namespace fs = std::filesystem;
    // The folder holding the built program, whose idioma folder holds the language files copied
    // below.
    const fs::path source = fs::path(TARNELLO_CLI_PATH).parent_path();
    const fs::path folder = TestFolder() / "program";
    fs::create_directories(folder / "idioma");
    // The copy's folder holds the fixture under the catalogue's file name and only the English
    // language file.
    fs::copy_file(TARNELLO_CLI_PATH, folder / "tarnello-cli");
    fs::copy_file(CliFixturePath(), folder / "SSP Tarnello.daa");
    fs::copy_file(source / "idioma" / "TarnelloLangEN.txt", folder / "idioma" / "TarnelloLangEN.txt");
    const std::string program = (folder / "tarnello-cli").string();

    // No --db here: the catalogue must come from the fixture copied beside the program.
    CliRun run = RunProgram(program, {"catalogue"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Z 20**"), std::string::npos);

    // No French file was copied, so the run must stop with status 3 and name the missing file.
    CliRun missing = RunProgram(program, {"--lang", "FR", "catalogue"});
    EXPECT_EQ(missing.status, 3);
    EXPECT_NE(missing.err.find("TarnelloLangFR.txt"), std::string::npos) << missing.err;

    // One changed character of a text breaks the check number.
    std::string english = ReadFile(folder / "idioma" / "TarnelloLangEN.txt");
    // The English file must contain "Section", or find returns npos; the single changed character
    // is enough to fail the check.
    english[english.find("Section")] = 's';
    WriteFile(folder / "idioma" / "TarnelloLangEN.txt", english);
    CliRun tampered = RunProgram(program, {"catalogue"});
    EXPECT_EQ(tampered.status, 3);
    EXPECT_NE(tampered.err.find("integrity check"), std::string::npos) << tampered.err;
    EXPECT_EQ(tampered.out, "");
}

TEST(CliUsage, HelpPrintsTheUsage) {
    CliRun run = RunCli({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("Usage: tarnello-cli"), std::string::npos);
    EXPECT_EQ(run.err, "");
}

// Output that cannot be written (a full disk) is a failure, not a completed run.
TEST(CliUsage, OutputThatCannotBeWrittenIsAFailure) {
    // std::system lets the shell send standard output to /dev/full, where writes fail; single
    // quotes keep paths with spaces as one word.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this system";
    const std::string command = std::string("'") + TARNELLO_CLI_PATH + "' --db '" +
                                CliFixturePath().string() + "' grades > /dev/full 2> '" +
                                (TestFolder() / "full.err").string() + "'";
    const int status = std::system(command.c_str());
    // Checked first, because WEXITSTATUS holds only after a normal exit.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);
    // Standard error went to a file, so the message is read after the shell returns.
    const std::string message = ReadFile(TestFolder() / "full.err");
    EXPECT_NE(message.find("could not be written"), std::string::npos) << message;
}

} // namespace
} // namespace tarnello::test

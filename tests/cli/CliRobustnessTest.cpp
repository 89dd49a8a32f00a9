// What the tool does with hostile or unusual input and output: cases files in other encodings or of no
// bounded size, names that would break JSON, a terminal or a spreadsheet, numbers at the edges of the
// grammar, outputs that cannot or may not be written, and a reader that stops reading.

#include "CliFixture.h"
#include "CliRunner.h"
#include "JsonValue.h"
#include "support/Files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

namespace tarnello::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> BatchArguments(const fs::path& cases, const std::string& format = "text") {
    return {"--db",        CliFixturePath().string(),
            "--format",    format,
            "batch",       "--section",
            "Z 10",        "--grade",
            "S355GP",      "--cases",
            cases.string()};
}

// The UTF-16 form (little-endian, with byte-order mark) of an ASCII or Latin-1 text.
std::string Utf16Little(const std::string& latin1) {
    std::string bytes = "\xFF\xFE";
    for (char c : latin1) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

TEST(CliRobustness, CasesFilesInOtherEncodingsAndLineEndsGiveTheSameResults) {
    const fs::path folder = FreshTestFolder();
    const std::string utf8 = "name,M,V,N\nquai sud \xC3\xA9tape 1,250,100,0\nlight,10,0,0\n";
    struct Case {
        std::string file, content;
    };
    const std::vector<Case> cases = {
        {"bom.csv", "\xEF\xBB\xBF" + utf8},
        {"windows1252.csv", "name,M,V,N\r\nquai sud \xE9tape 1,250,100,0\r\nlight,10,0,0\r\n"},
        {"cr-only.csv", "name,M,V,N\rquai sud \xC3\xA9tape 1,250,100,0\rlight,10,0,0\r"},
        {"utf16.csv", Utf16Little("name,M,V,N\r\nquai sud \xE9tape 1,250,100,0\r\nlight,10,0,0\r\n")},
    };
    WriteFile(folder / "plain.csv", utf8);
    const CliRun reference = RunCli(BatchArguments(folder / "plain.csv", "json"));
    ASSERT_EQ(reference.status, 0) << reference.err;
    EXPECT_EQ(JsonValue::Parse(reference.out)["cases"][0]["name"].string(), "quai sud \xC3\xA9tape 1");
    for (const Case& c : cases) {
        WriteFile(folder / c.file, c.content);
        const CliRun run = RunCli(BatchArguments(folder / c.file, "json"));
        EXPECT_EQ(run.status, 0) << c.file << ": " << run.err;
        EXPECT_EQ(run.out, reference.out) << c.file;
        EXPECT_EQ(run.err, "") << c.file;
    }

    // UTF-16 without a byte-order mark shows as NUL bytes: refused with the line named, the message whole.
    WriteFile(folder / "utf16-nobom.csv", Utf16Little("name,M,V,N\nx,1,1,0\n").substr(2));
    const CliRun nul = RunCli(BatchArguments(folder / "utf16-nobom.csv"));
    EXPECT_EQ(nul.status, 2);
    EXPECT_NE(nul.err.find("utf16-nobom.csv line 1: the line holds a NUL byte"), std::string::npos)
        << nul.err;
    EXPECT_EQ(nul.out, "");
    fs::remove_all(folder);
}

TEST(CliRobustness, CasesFilesOfNoBoundedSizeAreRefused) {
    const fs::path folder = FreshTestFolder();
    // A device never ends; a folder is no file; a file above the limit (sparse, so cheap) is not read.
    const fs::path huge = folder / "huge.csv";
    WriteFile(huge, "name,M,V,N\n");
    fs::resize_file(huge, 600ull * 1024 * 1024);
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/dev/zero", "/dev/zero: not a regular file or a pipe"},
        {folder.string(), "not a regular file or a pipe"},
        {huge.string(), "huge.csv: the file is larger than the limit of 512 MiB"},
    };
    for (const auto& [path, message] : cases) {
        const CliRun run = RunCli(BatchArguments(path));
        EXPECT_EQ(run.status, 2) << path << ": " << run.err;
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
    // A pipe is read as it comes and bounded by the same limit; its rows are reported as they are read.
    const CliRun piped =
        RunProgram("/bin/sh", {"-c", "printf 'name,M,V,N\\na,10,0,0\\nb,20,0,0\\n' | \"$0\" \"$@\"",
                               TARNELLO_CLI_PATH, "--db", CliFixturePath().string(), "--format", "csv",
                               "batch", "--section", "Z 10", "--grade", "S355GP", "--cases", "/dev/stdin"});
    EXPECT_EQ(piped.status, 0) << piped.err;
    EXPECT_EQ(LineCount(piped.out), 3u) << piped.out;
    fs::remove_all(folder);
}

TEST(CliRobustness, NamesCannotBreakJsonATerminalOrASpreadsheet) {
    const fs::path folder = FreshTestFolder();
    // A name with an escape sequence and a bell, a formula, a minus sign that is no number, an at sign.
    WriteFile(folder / "names.csv", "name,M,V,N\n"
                                    "\x1B[31mred\x1B[0m\x07,10,0,0\n"
                                    "=HYPERLINK(\"http://x\"),10,0,0\n"
                                    "-cmd,10,0,0\n"
                                    "@SUM(A1),10,0,0\n"
                                    "+1,10,0,0\n");
    const CliRun text = RunCli(BatchArguments(folder / "names.csv"));
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out.find('\x1B'), std::string::npos) << text.out;
    EXPECT_EQ(text.out.find('\x07'), std::string::npos);
    EXPECT_NE(text.out.find("[31mred[0m"), std::string::npos) << text.out;

    const CliRun csv = RunCli(BatchArguments(folder / "names.csv", "csv"));
    ASSERT_EQ(csv.status, 0) << csv.err;
    EXPECT_NE(csv.out.find("\n\"'=HYPERLINK(\"\"http://x\"\")\",true,"), std::string::npos) << csv.out;
    EXPECT_NE(csv.out.find("\n\"'-cmd\",true,"), std::string::npos) << csv.out;
    EXPECT_NE(csv.out.find("\n\"'@SUM(A1)\",true,"), std::string::npos) << csv.out;
    EXPECT_NE(csv.out.find("\n+1,true,"), std::string::npos) << csv.out; // a number stays a number

    // JSON escapes the control characters and stays valid.
    const CliRun json = RunCli(BatchArguments(folder / "names.csv", "json"));
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(JsonValue::Parse(json.out)["cases"][0]["name"].string(), "\x1B[31mred\x1B[0m\x07");
    fs::remove_all(folder);
}

TEST(CliRobustness, OneNumberGrammarForEveryOptionAndCell) {
    const fs::path folder = FreshTestFolder();
    const std::vector<std::string> verify = {"--db",     CliFixturePath().string(),
                                             "--format", "json",
                                             "verify",   "--section",
                                             "Z 10",     "--grade",
                                             "S355GP",   "--ved",
                                             "0",        "--front",
                                             "water:0",  "--back",
                                             "soil:1"};
    auto run = [&](std::vector<std::string> more) {
        std::vector<std::string> arguments = verify;
        arguments.insert(arguments.end(), more.begin(), more.end());
        return RunCli(arguments);
    };
    // "+3", " 3" and "3" are the same number for a decimal and for a whole-number option.
    const CliRun plain = run({"--med", "3", "--service-life", "3"});
    ASSERT_LE(plain.status, 1) << plain.err;
    for (const char* three : {"+3", " 3", "3 ", "3e0", "3.0"}) {
        const CliRun same = run({"--med", three, "--service-life", three});
        EXPECT_EQ(same.status, plain.status) << three << ": " << same.err;
        EXPECT_EQ(same.out, plain.out) << three;
    }
    // One message per kind of refusal, whichever option or cell.
    const std::vector<std::pair<std::vector<std::string>, std::string>> refusals = {
        {{"--med", "1e-400"}, "--med: '1e-400' is too small"},
        {{"--med",
          "0.00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
          "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
          "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
          "000000000000000000000000000000000000000000000001"},
         "is too small"},
        {{"--med", "1e400"}, "--med: '1e400' is too large"},
        {{"--service-life", "1e400"}, "--service-life: '1e400' is too large"},
        {{"--service-life", "99999999999"}, "--service-life: '99999999999' is too large"},
        {{"--service-life", "2.5"}, "--service-life: '2.5' is not a whole number"},
        {{"--service-life", "-1"}, "--service-life: negative values are refused (-1)"},
        {{"--med", "-1"}, "--med: negative values are refused (-1)"},
        {{"--med", "3,5"}, "--med: '3,5' is not a number (use \".\" as decimal separator)"},
        {{"--med", "\x1B[2J"}, "--med: '\\x1B[2J' is not a number"},
        {{"--med", " "}, "--med: a number is missing"},
    };
    for (const auto& [more, message] : refusals) {
        const CliRun refused = run(more);
        EXPECT_EQ(refused.status, 2) << message;
        EXPECT_NE(refused.err.find(message), std::string::npos) << "expected: " << message << "\n"
                                                                << refused.err;
        EXPECT_EQ(refused.err.find('\x1B'), std::string::npos);
        EXPECT_EQ(refused.out, "");
    }
    // The same grammar and messages in a cases file.
    WriteFile(folder / "cells.csv", "name,M,V,N\na,+3,0,0\nb, 3 ,0,0\nc,1e-400,0,0\n");
    const CliRun cells = RunCli(BatchArguments(folder / "cells.csv"));
    EXPECT_EQ(cells.status, 2);
    EXPECT_NE(cells.err.find("cells.csv line 4, column m: '1e-400' is too small"), std::string::npos)
        << cells.err;
    fs::remove_all(folder);
}

TEST(CliRobustness, ASavedProjectNeverReplacesAnInputOrAProtectedFileAndAFailedSaveKeepsTheOld) {
    const fs::path folder = FreshTestFolder();
    const std::vector<std::string> verify = {
        "--db", CliFixturePath().string(), "verify", "--section", "Z 10", "--grade", "S355GP", "--med",
        "100"};
    auto save = [&](const fs::path& path, std::vector<std::string> more = {}) {
        std::vector<std::string> arguments = verify;
        arguments.insert(arguments.end(), more.begin(), more.end());
        arguments.insert(arguments.end(), {"--save-project", path.string()});
        return RunCli(arguments);
    };
    const fs::path project = folder / "design.tarnello";
    ASSERT_EQ(save(project).status, 0);
    const std::string saved = ReadFile(project);

    // An empty name is bad usage; the project read is not replaced by the one written; nor the database.
    const CliRun empty = save("");
    EXPECT_EQ(empty.status, 2);
    EXPECT_NE(empty.err.find("option --save-project needs a file name"), std::string::npos) << empty.err;
    const CliRun same = save(project, {"--project", project.string()});
    EXPECT_EQ(same.status, 2);
    EXPECT_NE(same.err.find("design.tarnello: cannot save: it is the file read as input"), std::string::npos)
        << same.err;
    const CliRun database = save(CliFixturePath());
    EXPECT_EQ(database.status, 2);
    EXPECT_NE(database.err.find("cannot save: it is the file read as input"), std::string::npos)
        << database.err;

    // A write-protected file is the user's choice.
    const fs::path locked = folder / "locked.tarnello";
    WriteFile(locked, "keep me");
    ::chmod(locked.c_str(), 0444);
    const CliRun refused = save(locked);
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("locked.tarnello: cannot save: the file is write-protected"),
              std::string::npos)
        << refused.err;
    EXPECT_EQ(ReadFile(locked), "keep me");

    // A full disk (here: a file size limit of 1 KiB): exit 3 with the reason, the old file whole.
    WriteFile(folder / "old.tarnello", "old");
    const CliRun full = RunProgram("/bin/bash", {"-c", "ulimit -f 1; exec \"$0\" \"$@\"", TARNELLO_CLI_PATH,
                                                 "--db", CliFixturePath().string(), "verify", "--section",
                                                 "Z 10", "--grade", "S355GP", "--med", "100",
                                                 "--save-project", (folder / "old.tarnello").string()});
    EXPECT_EQ(full.status, 3) << full.err;
    EXPECT_NE(full.err.find("old.tarnello: cannot save: writing failed: File too large"), std::string::npos)
        << full.err;
    EXPECT_EQ(ReadFile(folder / "old.tarnello"), "old");
    EXPECT_EQ(ReadFile(project), saved);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder))
        ++files;
    EXPECT_EQ(files, 3u); // no temporary file left beside them
    ::chmod(locked.c_str(), 0644);
    fs::remove_all(folder);
}

TEST(CliRobustness, AReaderThatStopsReadingEndsTheRunQuietly) {
    const fs::path folder = FreshTestFolder();
    std::string rows = "name,M,V,N\n";
    for (int i = 0; i < 200000; ++i)
        rows += "case " + std::to_string(i) + ",100,10,0\n";
    WriteFile(folder / "many.csv", rows);
    std::string command = "\"$0\" \"$@\" | head -c 100 >/dev/null; echo \"status ${PIPESTATUS[0]}\"";
    std::vector<std::string> arguments = {"-c", command, TARNELLO_CLI_PATH};
    for (const std::string& argument : BatchArguments(folder / "many.csv"))
        arguments.push_back(argument);
    const CliRun run = RunProgram("/bin/bash", arguments);
    EXPECT_EQ(run.out, "status 0\n");
    EXPECT_EQ(run.err, "");
    fs::remove_all(folder);
}

} // namespace
} // namespace tarnello::test

// The one file writer: what happens to the target, its link, its permissions and the folder, when the write
// succeeds, is refused, fails half-way or is interrupted.

#include "base/SafeFile.h"

#include "support/Files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tarnello {
namespace {

namespace fs = std::filesystem;

// The names in a folder, sorted.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

mode_t Mode(const fs::path& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

std::string MessageOf(const std::function<void()>& write) {
    try {
        write();
    } catch (const FileWriteError& error) {
        return error.what();
    }
    return "";
}

TEST(SafeFile, ReplacesTheFileKeepingItsPermissionsAndItsLink) {
    const fs::path folder = test::FreshTestFolder();
    const mode_t mask = ::umask(022);

    // A new file gets the umask's default.
    WriteFileSafely(folder / "new.txt", "one");
    EXPECT_EQ(test::ReadFile(folder / "new.txt"), "one");
    EXPECT_EQ(Mode(folder / "new.txt"), 0644u);

    // A private file stays private.
    test::WriteFile(folder / "private.txt", "old");
    ::chmod((folder / "private.txt").c_str(), 0600);
    WriteFileSafely(folder / "private.txt", "new");
    EXPECT_EQ(test::ReadFile(folder / "private.txt"), "new");
    EXPECT_EQ(Mode(folder / "private.txt"), 0600u);

    // A link is followed: the file it names gets the content and the link stays a link.
    fs::create_directory(folder / "elsewhere");
    test::WriteFile(folder / "elsewhere" / "real.txt", "old");
    fs::create_symlink("elsewhere/real.txt", folder / "link.txt");
    WriteFileSafely(folder / "link.txt", "through the link");
    EXPECT_TRUE(fs::is_symlink(folder / "link.txt"));
    EXPECT_EQ(test::ReadFile(folder / "elsewhere" / "real.txt"), "through the link");
    // A link to a file not yet there creates that file.
    fs::create_symlink("elsewhere/later.txt", folder / "dangling.txt");
    WriteFileSafely(folder / "dangling.txt", "made");
    EXPECT_TRUE(fs::is_symlink(folder / "dangling.txt"));
    EXPECT_EQ(test::ReadFile(folder / "elsewhere" / "later.txt"), "made");

    // Nothing else is left in the folders.
    EXPECT_EQ(Names(folder),
              (std::vector<std::string>{"dangling.txt", "elsewhere", "link.txt", "new.txt", "private.txt"}));
    EXPECT_EQ(Names(folder / "elsewhere"), (std::vector<std::string>{"later.txt", "real.txt"}));
    ::umask(mask);
    fs::remove_all(folder);
}

TEST(SafeFile, RefusalsAndFailuresLeaveTheOldFileAndNoTemporary) {
    const fs::path folder = test::FreshTestFolder();
    const fs::path target = folder / "target.txt";
    const fs::path input = folder / "input.txt";
    test::WriteFile(target, "old content");
    test::WriteFile(input, "input");
    fs::create_symlink("input.txt", folder / "input-link.txt");
    fs::create_directory(folder / "sub");
    test::WriteFile(folder / "readonly.txt", "protected");
    ::chmod((folder / "readonly.txt").c_str(), 0444);

    struct Case {
        fs::path path;
        std::vector<fs::path> inputs;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {folder / "readonly.txt", {}, "the file is write-protected"},
        {folder / "sub", {}, "a folder has that name"},
        {input, {input}, "it is the file read as input"},
        {folder / "input-link.txt", {input}, "it is the file read as input"}, // the same file through a link
        {folder / "absent" / "x.txt", {}, "cannot create a file in"},
        {"/dev/null", {}, "it is not a regular file"},
    };
    for (const Case& c : cases) {
        const std::string message = MessageOf([&] { WriteFileSafely(c.path, "new content", c.inputs); });
        EXPECT_EQ(message.rfind(c.path.string() + ": cannot save: ", 0), 0u) << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
    EXPECT_EQ(test::ReadFile(folder / "readonly.txt"), "protected");
    EXPECT_EQ(test::ReadFile(input), "input");

    // A file system that takes no more than 4 KiB (here: a file size limit): the write fails, the old file
    // stays as it was, nothing else is left, and the message says why.
    const std::string big(64 * 1024, 'x');
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const std::string message = MessageOf([&] { WriteFileSafely(target, big); });
        ::_exit(message.find("target.txt: cannot save: writing failed: File too large") != std::string::npos
                    ? 0
                    : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(test::ReadFile(target), "old content");
    EXPECT_EQ(Names(folder),
              (std::vector<std::string>{"input-link.txt", "input.txt", "readonly.txt", "sub", "target.txt"}));

    // A writer dropped before commit() leaves the target as it was.
    {
        SafeFileWriter writer(target);
        writer.write("half");
    }
    EXPECT_EQ(test::ReadFile(target), "old content");
    EXPECT_EQ(Names(folder).size(), 5u);
    ::chmod((folder / "readonly.txt").c_str(), 0644);
    fs::remove_all(folder);
}

// Writers killed at random points: the target is always wholly the old or wholly the new content, and a
// polite interruption (SIGTERM) leaves no temporary file.
TEST(SafeFile, AnInterruptedSaveLeavesTheOldOrTheNewFileWhole) {
    const fs::path folder = test::FreshTestFolder();
    const fs::path target = folder / "project.txt";
    const std::string oldContent(1 << 20, 'o');
    const std::string newContent(1 << 20, 'n');
    std::mt19937 random(12345);
    int sawOld = 0, sawNew = 0;
    for (int round = 0; round < 40; ++round) {
        // A writer killed outright (SIGKILL, which no program can hold back) between naming its finished
        // file and the rename leaves that file beside the target: start each round without it, so that a
        // polite interruption is judged on what it leaves itself.
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            if (entry.path() != target) fs::remove(entry.path());
        test::WriteFile(target, oldContent);
        const pid_t child = ::fork();
        if (child == 0) {
            SafeFileWriter writer(target);
            for (std::size_t at = 0; at < newContent.size(); at += 4096)
                writer.write(std::string_view(newContent).substr(at, 4096));
            writer.commit();
            ::_exit(0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        const int signal = round % 2 == 0 ? SIGTERM : SIGKILL;
        ::kill(child, signal);
        int status = 0;
        ::waitpid(child, &status, 0);
        const std::string content = test::ReadFile(target);
        ASSERT_TRUE(content == oldContent || content == newContent)
            << "round " << round << ": " << content.size();
        (content == oldContent ? sawOld : sawNew)++;
        if (signal == SIGTERM) {
            ASSERT_EQ(Names(folder), std::vector<std::string>{"project.txt"}) << round;
        }
    }
    // Interruptions at every stage happened (else the test would not test anything).
    EXPECT_GT(sawOld, 0);
    EXPECT_GT(sawNew, 0);
    fs::remove_all(folder);
}

} // namespace
} // namespace tarnello

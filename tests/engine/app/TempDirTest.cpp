#include "TempDir.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The id of a process that has ended (a child made for it and waited for).
pid_t endedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

// A process killed in its test leaves its folder; the next process's first folder takes it away,
// and nothing of a running process or of another name.
TEST(TempDir, TheFoldersOfEndedProcessesAreRemovedAndNoOtherOnes) {
    const TempDir under;
    const std::string ended = std::to_string(endedProcess());
    const std::string own = std::to_string(::getpid());
    const std::string parent = std::to_string(::getppid());
    struct Case {
        std::string name;
        bool folder;
        bool stays;
    };
    const std::vector<Case> cases = {
        {"tolvane-test-" + ended + "-Ab12Cd", true, false},  // its process ended: removed, files and all
        {"tolvane-test-" + own + "-Ef34Gh", true, true},     // this process's
        {"tolvane-test-" + parent + "-Ij56Kl", true, true},  // a running process's
        {"tolvane-test-Mn78Op", true, true},                 // no process id in the name
        {"tolvane-test-" + ended + "x-Qr90St", true, true},  // not a process id
        {"tolvane-test-" + ended, true, true},               // nothing after the id
        {"tolvane-zip-" + ended + "-Uv12Wx", true, true},    // another test's folder
        {"tolvane-test-" + ended + "-file", false, true},    // a file, not a folder
    };
    for (const Case& c : cases) {
        if (c.folder) {
            fs::create_directories(under / c.name / "app" / "andResources");
            std::ofstream(under / c.name / "app" / "andResources" / "table.json") << "{}";
        } else {
            std::ofstream(under / c.name) << "kept";
        }
    }

    EXPECT_EQ(TempDir::removeLeftovers(under.path()), 1);
    for (const Case& c : cases) EXPECT_EQ(fs::exists(under / c.name), c.stays) << c.name;
    EXPECT_EQ(TempDir::removeLeftovers(under.path()), 0) << "nothing is left to remove";
}

TEST(TempDir, ItsNameCarriesItsProcessAndItGoesWithIt) {
    fs::path made;
    {
        const TempDir dir;
        made = dir.path();
        ASSERT_TRUE(fs::is_directory(made));
        EXPECT_EQ(made.filename().string().rfind("tolvane-test-" + std::to_string(::getpid()) + "-", 0), 0u) << made;
        std::ofstream(dir / "file") << "x";
    }
    EXPECT_FALSE(fs::exists(made));
}

}  // namespace

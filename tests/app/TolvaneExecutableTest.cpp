// Runs the real executable, as a script or a player would.
#include <spawn.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/app/TempDir.h"

// The child gets this process's own environment, passed to posix_spawn below.
extern char** environ;

namespace {

// Starts the built executable with the given arguments and waits for it to end. Gives its exit
// code, or -1 when it could not be started, could not be waited for or was ended by a signal, so a
// crash cannot pass for an expected 0, 1 or 2.
int runTolvane(std::vector<std::string> args) {
    args.insert(args.begin(), TOLVANE_EXECUTABLE);
    std::vector<char*> argv;
    // These pointers lead into the strings of args, so args must stay unchanged until the spawn
    // returns.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Reads four bytes, highest first: 00 00 02 80 gives 2 * 256 + 128 = 640. The cast keeps a byte of
// 0x80 or more from being sign-extended over the higher bits. The caller checks the length first.
std::uint32_t bigEndian32(const std::string& bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

TEST(TolvaneExecutable, HeadlessRunForExitsZeroAndWritesAPortraitPng) {
    TempDir dir;
    const std::string shot = (dir / "frame.png").string();
    ASSERT_EQ(runTolvane({"--headless", "--run-for", "0.5", "--screenshot", shot, "--storage-dir",
                          (dir / "storage").string(), "--app-dir", (dir / "app").string()}),
              0);
    std::ifstream in(shot, std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // 24 bytes reach to the end of the height: signature, header chunk length and type, width at
    // 16, height at 20.
    ASSERT_GE(png.size(), 24u);
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(bigEndian32(png, 16), 640u);
    EXPECT_EQ(bigEndian32(png, 20), 960u);
}

TEST(TolvaneExecutable, UnknownOptionExitsTwo) {
    EXPECT_EQ(runTolvane({"--no-such-option"}), 2);
    // A known option that lacks its value ends with the same code as an unknown one.
    EXPECT_EQ(runTolvane({"--headless", "--run-for"}), 2);
}

TEST(TolvaneExecutable, UnwritableScreenshotIsAFailure) {
    TempDir dir;
    EXPECT_EQ(runTolvane({"--headless", "--run-for", "0", "--storage-dir", (dir / "storage").string(), "--screenshot",
                          (dir / "missing-folder" / "frame.png").string()}),
              1);
}

}  // namespace

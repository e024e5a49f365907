#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Trace.h"

namespace engine::audio {
namespace {

// What the process writes to its standard error while `run` runs.
template <class Run>
std::string standardErrorOf(Run&& run) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("tolvane-stderr-" + std::to_string(getpid()));
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    const int into = open(file.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0600);
    dup2(into, STDERR_FILENO);
    close(into);
    run();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(file);
    return text;
}

// SDL reaching for a sound card through ALSA: where there is none, ALSA's report of its search
// stays off standard error, and the device says in its own trace that it plays silently.
TEST(AudioDeviceTest, ACardSearchThroughAlsaPrintsNoneOfAlsasOwnLines) {
    std::vector<std::string> traces;
    auto previous = core::Trace::setSink([&traces](const std::string& line) { traces.push_back(line); });
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    bool open = false;
    const std::string printed = standardErrorOf([&open] {
        AudioDevice device;
        open = device.isOpen();
    });
    core::Trace::setSink(std::move(previous));
    EXPECT_TRUE(open);
    EXPECT_THAT(printed, ::testing::Not(::testing::HasSubstr("ALSA lib"))) << printed;
}

}  // namespace
}  // namespace engine::audio

#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/ManualClock.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Trace.h"

namespace engine::audio::testing {

// Bytes of a valid MPEG-1 Layer III stream of silence: `frames` frames of 1152 samples
// at 44.1 kHz mono, 128 kbit/s (26.1 ms each), whose side information says "no data".
std::vector<std::uint8_t> silentMp3(int frames);
// Frames that make one second of audio, near enough.
constexpr int FRAMES_PER_SECOND = 38;

// A device on the test's dummy driver, a manual clock and a temp folder.
class AudioFixture : public ::testing::Test {
protected:
    AudioFixture();
    ~AudioFixture() override;

    std::string writeFile(const std::string& name, const std::vector<std::uint8_t>& bytes);
    engine::app::ManualClock clock{1000};
    std::unique_ptr<AudioDevice> device;
    std::filesystem::path dir;
    std::vector<std::string> traces;

private:
    engine::core::Trace::Sink previousSink_;
};

}  // namespace engine::audio::testing

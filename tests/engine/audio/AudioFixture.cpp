/*
 * Sets up what the audio tests share: MP3 bytes built in memory, a temp folder and a trace sink
 * that collects lines. The constructor installs the sink before it opens the device, and the
 * destructor closes the device before it puts the old sink back, so lines traced while the device
 * opens or closes land in traces.
 */
#include "AudioFixture.h"

#include <fstream>
#include <random>

#include "engine/core/Trace.h"

namespace engine::audio::testing {

std::vector<std::uint8_t> silentMp3(int frames) {
    // The division gives 417.96, and a frame without padding rounds it down.
    constexpr std::size_t FRAME_BYTES = 417;  // 144 * 128000 / 44100, no padding
    std::vector<std::uint8_t> bytes;
    bytes.reserve(FRAME_BYTES * static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        std::vector<std::uint8_t> frame(FRAME_BYTES, 0);
        frame[0] = 0xFF;  // sync, MPEG-1, Layer III, no CRC
        frame[1] = 0xFB;
        frame[2] = 0x90;  // 128 kbit/s, 44.1 kHz
        frame[3] = 0xC0;  // mono
        bytes.insert(bytes.end(), frame.begin(), frame.end());
    }
    return bytes;
}

AudioFixture::AudioFixture() {
    previousSink_ = engine::core::Trace::setSink([this](const std::string& line) { traces.push_back(line); });
    device = std::make_unique<AudioDevice>();
    std::random_device rd;
    dir = std::filesystem::temp_directory_path() / ("tolvane-audio-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
}

AudioFixture::~AudioFixture() {
    device.reset();
    // The sink captures this, so it must be replaced before traces is destroyed.
    engine::core::Trace::setSink(std::move(previousSink_));
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

std::string AudioFixture::writeFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const auto path = dir / name;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path.string();
}

}  // namespace engine::audio::testing

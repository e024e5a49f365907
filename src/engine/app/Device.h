#pragma once

#include <string>

namespace engine::app {

// Facts about the device the client runs on. Detected once the stage is open; tests set them.
struct DeviceFacts {
    double dpi = FALLBACK_DPI;
    std::string osName;           // "Linux 6.1.0-13-amd64"
    std::string cpuArchitecture;  // "x86_64", "aarch64"
    std::string manufacturer;     // "Desktop Linux"; a phone runtime reports its maker and OS here

    static constexpr double FALLBACK_DPI = 96.0;
};

class Device {
public:
    // Reads the facts from the system; the DPI needs SDL's video to be initialised, else it
    // is the fallback.
    static DeviceFacts detect();

    const DeviceFacts& facts() const { return facts_; }
    void setFacts(DeviceFacts facts) { facts_ = std::move(facts); }
    double dpi() const { return facts_.dpi; }
    const std::string& osName() const { return facts_.osName; }
    const std::string& cpuArchitecture() const { return facts_.cpuArchitecture; }
    const std::string& manufacturer() const { return facts_.manufacturer; }

    // Keeps the screen on (no screen saver, no dimming) while true.
    void setKeepAwake(bool on);
    bool keepAwake() const { return keepAwake_; }

private:
    DeviceFacts facts_;
    bool keepAwake_ = false;
};

}  // namespace engine::app

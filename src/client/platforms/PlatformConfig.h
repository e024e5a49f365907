#pragma once

#include <memory>

namespace engine::sdk {
class Analytics;
class ChannelSdk;
}  // namespace engine::sdk

namespace client::platforms {

class IPlatform;

// Picks the single channel platform of the build: the UC platform for channel 10, the
// default platform for every other channel.
class PlatformConfig {
public:
    PlatformConfig() = delete;

    // Made on the first read from the build's channel id, then the same object for the run.
    static IPlatform& platform();
    // The channel SDK and analytics the UC platform drives; set by the UC build before the
    // first read. Without them it uses the engine's local stand-ins.
    static void setChannelServices(std::shared_ptr<engine::sdk::ChannelSdk> sdk,
                                   std::shared_ptr<engine::sdk::Analytics> analytics);
    // Forgets the platform and the services (tests).
    static void reset();
};

}  // namespace client::platforms

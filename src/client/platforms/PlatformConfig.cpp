#include "client/platforms/PlatformConfig.h"

#include "client/common/TimerManager.h"
#include "client/platforms/PlatformBase.h"
#include "client/platforms/PlatformConstants.h"
#include "client/platforms/Platform_UC.h"
#include "engine/sdk/LocalAnalytics.h"
#include "engine/sdk/LocalChannelSdk.h"

namespace client::platforms {

namespace {

struct Services {
    std::shared_ptr<engine::sdk::ChannelSdk> sdk;
    std::shared_ptr<engine::sdk::Analytics> analytics;
};

Services& services() {
    static Services s;
    return s;
}

std::unique_ptr<IPlatform>& slot() {
    // A platform leaves the shared ticker when it goes, so the ticker must outlive it.
    common::TimerManager::getInstance();
    static std::unique_ptr<IPlatform> platform;
    return platform;
}

std::unique_ptr<IPlatform> make() {
    if (PlatformConstants::platformFlag != PlatformConstants::PLATFORM_UC) return std::make_unique<PlatformBase>();
    Services& s = services();
    if (!s.sdk) s.sdk = std::make_shared<engine::sdk::LocalChannelSdk>();
    if (!s.analytics) s.analytics = std::make_shared<engine::sdk::LocalAnalytics>();
    return std::make_unique<Platform_UC>(s.sdk, s.analytics);
}

}  // namespace

IPlatform& PlatformConfig::platform() {
    if (!slot()) slot() = make();
    return *slot();
}

void PlatformConfig::setChannelServices(std::shared_ptr<engine::sdk::ChannelSdk> sdk,
                                        std::shared_ptr<engine::sdk::Analytics> analytics) {
    services() = Services{std::move(sdk), std::move(analytics)};
}

void PlatformConfig::reset() {
    slot().reset();
    services() = Services{};
}

}  // namespace client::platforms

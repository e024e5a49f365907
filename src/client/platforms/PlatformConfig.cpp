/*
 * Builds the single platform object on demand and keeps it, with the channel services, in the
 * current session's instances, so this code holds no state of its own. The channel flag and the
 * services have to be in place before the first platform() call: a platform already made keeps the
 * services it was given. reset() empties the same slots, and the next read builds a new object.
 */
#include "client/platforms/PlatformConfig.h"

#include "client/Session.h"
#include "client/platforms/PlatformBase.h"
#include "client/platforms/PlatformConstants.h"
#include "client/platforms/Platform_UC.h"
#include "engine/sdk/LocalAnalytics.h"
#include "engine/sdk/LocalChannelSdk.h"

namespace client::platforms {

namespace {

std::unique_ptr<IPlatform>& slot() {
    // A platform leaves the shared ticker when it goes; the session destroys the ticker after it.
    return Session::current().instances().platform;
}

std::unique_ptr<IPlatform> make() {
    if (PlatformConstants::platformFlag != PlatformConstants::PLATFORM_UC) return std::make_unique<PlatformBase>();
    Session::Instances& s = Session::current().instances();
    // Each service is filled in separately, so supplying just the SDK still gives a local
    // analytics object.
    if (!s.channelSdk) s.channelSdk = std::make_shared<engine::sdk::LocalChannelSdk>();
    if (!s.analytics) s.analytics = std::make_shared<engine::sdk::LocalAnalytics>();
    return std::make_unique<Platform_UC>(s.channelSdk, s.analytics);
}

}  // namespace

IPlatform& PlatformConfig::platform() {
    if (!slot()) slot() = make();
    return *slot();
}

void PlatformConfig::setChannelServices(std::shared_ptr<engine::sdk::ChannelSdk> sdk,
                                        std::shared_ptr<engine::sdk::Analytics> analytics) {
    Session::Instances& s = Session::current().instances();
    s.channelSdk = std::move(sdk);
    s.analytics = std::move(analytics);
}

void PlatformConfig::reset() {
    Session::Instances& s = Session::current().instances();
    s.platform.reset();
    s.channelSdk.reset();
    s.analytics.reset();
}

}  // namespace client::platforms

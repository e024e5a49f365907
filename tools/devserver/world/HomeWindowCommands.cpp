// The home's common windows: the stamina and energy recovery times of the player information
// window, and the invitation code a new player enters once.
#include <algorithm>
#include <cctype>

#include "devserver/world/GameWorld.h"
#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

namespace {

constexpr int POINT_SECONDS = 1800;
constexpr std::size_t MAX_CODE = 64;

// Whole seconds until the next point and until full, for an amount below its cap.
std::pair<int, int> recovery(int amount, int cap) {
    const int missing = std::max(0, cap - amount);
    return {missing > 0 ? POINT_SECONDS : 0, missing * POINT_SECONDS};
}

Json tiliRecover(GameWorld& world, Command& command) {
    const Json& record = command.player->record;
    const Json caps = world.seed().value("recovery", Json::object());
    const auto [nextTili, fullTili] = recovery(record.value("tili", 0), caps.value("tili", 100));
    const auto [nextYizhi, fullYizhi] = recovery(record.value("yuanqi", 0), caps.value("yuanqi", 20));
    return Json::array({GameWorld::packet(3, 14,
                                          {{"nextTiliInc", nextTili},
                                           {"tiliFullSec", fullTili},
                                           {"nextYizhiInc", nextYizhi},
                                           {"YizhiFullSec", fullYizhi}})});
}

// The client has no handler for the reply: a refusal reaches the player as a hint.
Json setInvitationCode(GameWorld&, Command& command) {
    const std::string code = command.payload.is_object() ? command.payload.value("invid", "") : "";
    const bool wellFormed = !code.empty() && code.size() <= MAX_CODE &&
                            std::all_of(code.begin(), code.end(), [](unsigned char c) { return std::isalnum(c); });
    if (!wellFormed) return Json::array({GameWorld::hint("邀请码无效")});
    Json& features = command.player->features;
    if (features.contains("invitation")) return Json::array({GameWorld::hint("已经填写过邀请码")});
    features["invitation"] = code;
    return Json::array();
}

}  // namespace

void registerHomeWindowCommands(GameWorld& world) {
    world.on(3, 14, tiliRecover);
    world.on(28, 33, setInvitationCode);
}

}  // namespace devserver::world

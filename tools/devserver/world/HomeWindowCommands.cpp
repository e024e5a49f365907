// The home's common windows: the invitation code a new player enters once (the recovery
// times of the player information window are the home commands').
#include <algorithm>
#include <cctype>

#include "client/net/client/handlers/CzHuodongProcessor.h"
#include "devserver/world/ClientActions.h"
#include "devserver/world/GameWorld.h"
#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

namespace {

constexpr std::size_t MAX_CODE = 64;

// The client has no handler for the reply: a refusal reaches the player as a hint.
Json setInvitationCode(GameWorld&, Command& command) {
    const std::string code = command.payload.text("invid");
    const bool wellFormed = !code.empty() && code.size() <= MAX_CODE &&
                            std::all_of(code.begin(), code.end(), [](unsigned char c) { return std::isalnum(c); });
    if (!wellFormed) return Json::array({GameWorld::hint("邀请码无效")});
    auto& features = command.player->features;
    if (features.contains("invitation")) return Json::array({GameWorld::hint("已经填写过邀请码")});
    features["invitation"] = code;
    return Json::array();
}

}  // namespace

void registerHomeWindowCommands(GameWorld& world) {
    world.on(ModuleCodes::MOD_CZHUODONG, actions::CzHuodongProcessor::ACT_INV_SET_INVID, setInvitationCode);
}

}  // namespace devserver::world

// What the home page and its bars ask of the game server: the stamina and energy recovery
// times behind a tap on the top bar (the refill itself runs before every command), and the count
// of timed-activity prizes ready to be taken.
#include "client/net/client/handlers/LTHuodongProcessor.h"
#include "client/net/client/handlers/PlayerProcessor.h"
#include "devserver/world/ClientActions.h"
#include "devserver/world/GameWorld.h"
#include "devserver/world/PlayerGrowth.h"
#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

namespace {

constexpr int MOD_PLAYER = ModuleCodes::MOD_PLAYER;
constexpr int ACT_TILI_RECOVER = actions::PlayerProcessor::ACT_TILI_RECOVER_QUERY;
constexpr int MOD_LTHUODONG = ModuleCodes::MOD_LTHUODONG;
constexpr int ACT_GAIN_NUM = actions::LTHuodongProcessor::ACT_LT_GAINNUM;

// The countdowns of the player information window: what the world's refill rule says is left.
Json recoveryTimes(GameWorld& world, Command& command) {
    const RefillTimes times = refillTimes(world, *command.player);
    return Json::array({GameWorld::packet(MOD_PLAYER, ACT_TILI_RECOVER,
                                          {{"nextTiliInc", times.nextTili},
                                           {"tiliFullSec", times.tiliFull},
                                           {"nextYizhiInc", times.nextYuanqi},
                                           {"YizhiFullSec", times.yuanqiFull}})});
}

// The timed activities count what is ready to take.
Json prizeCount(GameWorld& world, Command& command) {
    return Json::array(
        {GameWorld::packet(MOD_LTHUODONG, ACT_GAIN_NUM, {{"num", rewardsReady(world, *command.player)}, {"open", 1}})});
}

}  // namespace

void registerHomeCommands(GameWorld& world) {
    world.beforeCommands(refill);
    world.on(MOD_PLAYER, ACT_TILI_RECOVER, recoveryTimes);
    world.on(MOD_LTHUODONG, ACT_GAIN_NUM, prizeCount);
}

}  // namespace devserver::world

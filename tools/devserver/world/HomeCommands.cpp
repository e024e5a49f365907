// What the home page and its bars ask of the game server: the stamina and energy recovery
// times behind a tap on the top bar, and the count of timed-activity prizes ready to be taken.
#include <algorithm>

#include "devserver/world/GameWorld.h"
#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

namespace {

constexpr int MOD_PLAYER = 3;
constexpr int ACT_TILI_RECOVER = 14;
constexpr int MOD_LTHUODONG = 37;
constexpr int ACT_GAIN_NUM = 4;

// Stamina and energy refill a point at a time up to their caps; a value at its cap waits for
// nothing.
struct Refill {
    const char* field;
    int cap;
    int secondsPerPoint;
};
constexpr Refill STAMINA{"tili", 60, 360};
constexpr Refill ENERGY{"yuanqi", 12, 1800};

std::pair<int, int> nextAndFull(const Player& player, const Refill& refill) {
    const int missing = std::max(0, refill.cap - player.record.value(refill.field, 0));
    return {missing > 0 ? refill.secondsPerPoint : 0, missing * refill.secondsPerPoint};
}

Json recoveryTimes(GameWorld&, Command& command) {
    const auto [nextTili, tiliFull] = nextAndFull(*command.player, STAMINA);
    const auto [nextYizhi, yizhiFull] = nextAndFull(*command.player, ENERGY);
    return Json::array({GameWorld::packet(MOD_PLAYER, ACT_TILI_RECOVER,
                                          {{"nextTiliInc", nextTili},
                                           {"tiliFullSec", tiliFull},
                                           {"nextYizhiInc", nextYizhi},
                                           {"YizhiFullSec", yizhiFull}})});
}

// The timed activities count what is ready to take.
Json prizeCount(GameWorld& world, Command& command) {
    return Json::array(
        {GameWorld::packet(MOD_LTHUODONG, ACT_GAIN_NUM, {{"num", rewardsReady(world, *command.player)}, {"open", 1}})});
}

}  // namespace

void registerHomeCommands(GameWorld& world) {
    world.on(MOD_PLAYER, ACT_TILI_RECOVER, recoveryTimes);
    world.on(MOD_LTHUODONG, ACT_GAIN_NUM, prizeCount);
}

}  // namespace devserver::world

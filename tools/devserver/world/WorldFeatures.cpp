/*
 * Reads defaults out of the world's seed and gathers the start-up wiring of the features. The two
 * seed readers work as a pair: one finds a feature's object, the other takes a whole number from
 * it, and neither fails on a missing or wrongly typed entry. The level check yields a ready hint
 * or nothing. Registration passes one shared world to the features in turn.
 */
#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

const Json& seedObject(const GameWorld& world, const char* feature) {
    // The empty object is static because a reference to it is returned; a found object is referred
    // to inside the world's seed.
    static const Json none = Json::object();
    const auto it = world.seed().find(feature);
    return it != world.seed().end() && it->is_object() ? *it : none;
}

int seedNumber(const Json& seed, const char* key, int fallback) {
    const auto it = seed.find(key);
    // A fractional number also counts and loses its fraction: 2.7 gives 2.
    return it != seed.end() && it->is_number() ? it->get<int>() : fallback;
}

std::optional<std::string> belowLevelNotice(const Player& player, int level) {
    // A record without a level counts as level 1. With an opening level of 10, level 9 gets the
    // hint and level 10 gets none.
    if (player.record.value("level", 1) >= level) return std::nullopt;
    return "船员等级达到" + std::to_string(level) + "级开放";
}

void registerWorldFeatures(GameWorld& world) {
    registerAccountCommands(world);
    registerPlayerCommands(world);
    registerChatCommands(world);
    registerMailCommands(world);
    registerHomeWindowCommands(world);
    registerHomeCommands(world);
    registerCrewNameCommands(world);
    registerStoryCommands(world);
    registerDungeonCommands(world);
    registerEquipCommands(world);
    registerCrewCommands(world);
    registerHandbookCommands(world);
    registerArenaCommands(world);
    registerRechargeCommands(world);
    registerBagCommands(world);
    registerSubTeamCommands(world);
    registerCrewGrowthCommands(world);
    registerFuseCommands(world);
    registerJueCommands(world);
    registerSkillCommands(world);
    registerRewardCommands(world);
    registerSignCommands(world);
    registerShopCommands(world);
    registerSecretShopCommands(world);
    registerRebateCommands(world);
    registerCanjuanHolderCommands(world);
    registerHubCommands(world);
    registerShellCommands(world);
    registerDiceBoardCommands(world);
    registerFortuneSlotCommands(world);
    registerStakesCommands(world);
    registerTreasureLandCommands(world);
    registerCultivationCommands(world);
    registerPrayerCommands(world);
    registerFishingCommands(world);
    registerFriendCommands(world);
    registerWorldBossCommands(world);
    registerGuildCommands(world);
    registerBloodBattleCommands(world);
    registerGuildAffairsCommands(world);
    registerGuildWarCommands(world);
}

}  // namespace devserver::world

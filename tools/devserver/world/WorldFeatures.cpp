#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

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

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
<<<<<<< HEAD
    registerShopCommands(world);
    registerSecretShopCommands(world);
    registerRebateCommands(world);
=======
    registerCanjuanHolderCommands(world);
>>>>>>> 2bd0b7b (Crew fusion: the recipe pages built from the fusion table against the crew, skills, equipment, items and engravings held, the crew fusion panel with its target strip and material rings, the fusion confirm window with its inheritor choice and last confirmation, and the skill bag's fusion tab on the same window; the fusion reply closes the window, plays its effect and reloads the bags; the robbery's fragment and failure windows; the game world fuses by recipe, inheriting the chosen member's growth, and names the holders of a skill's fragments, with the fusion table and placeholder art)
}

}  // namespace devserver::world

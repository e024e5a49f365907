#pragma once

#include "devserver/world/GameWorld.h"

namespace devserver::world {

// The commands each feature of the game world answers, one file per feature. A new feature
// adds its file and one line to registerWorldFeatures.
void registerAccountCommands(GameWorld& world);
void registerPlayerCommands(GameWorld& world);
void registerChatCommands(GameWorld& world);
void registerMailCommands(GameWorld& world);
void registerHomeWindowCommands(GameWorld& world);
void registerHomeCommands(GameWorld& world);
void registerCrewNameCommands(GameWorld& world);
void registerStoryCommands(GameWorld& world);
void registerDungeonCommands(GameWorld& world);
void registerEquipCommands(GameWorld& world);
void registerCrewCommands(GameWorld& world);
void registerHandbookCommands(GameWorld& world);
void registerArenaCommands(GameWorld& world);
void registerRechargeCommands(GameWorld& world);
void registerBagCommands(GameWorld& world);
void registerSubTeamCommands(GameWorld& world);
// Crew growth: training, soul recruit, experience transfer and breakthrough (role module).
void registerCrewGrowthCommands(GameWorld& world);
// The aura: its four attributes raised by consuming crew and souls (module 14).
void registerJueCommands(GameWorld& world);
void registerSkillCommands(GameWorld& world);

// The line-up of a development player of the arena ladders as the team module shows another
// player's (module 9, action 5); null for anyone else.
Json arenaTeamOf(const GameWorld& world, int serverId, int playerId);

// Registers every feature's commands.
void registerWorldFeatures(GameWorld& world);

}  // namespace devserver::world

#pragma once

namespace devserver::world {

class GameWorld;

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

// Registers every feature's commands.
void registerWorldFeatures(GameWorld& world);

}  // namespace devserver::world

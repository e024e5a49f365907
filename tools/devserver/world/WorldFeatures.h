#pragma once

#include <optional>
#include <string>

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
void registerFuseCommands(GameWorld& world);
// The aura: its four attributes raised by consuming crew and souls (module 14).
void registerJueCommands(GameWorld& world);
void registerSkillCommands(GameWorld& world);
void registerRewardCommands(GameWorld& world);
void registerSignCommands(GameWorld& world);
// The cash shop: recruiting, its cool-downs, buying articles and the VIP gift boxes.
void registerShopCommands(GameWorld& world);
// The secret shop: its offer, refreshes and exchanges.
void registerSecretShopCommands(GameWorld& world);
// The recharge rebate: its tiers and claims (module 28, acts 1 and 2).
void registerRebateCommands(GameWorld& world);
void registerCanjuanHolderCommands(GameWorld& world);
// The activity hub's welfare: meals, level prizes, login streaks and the ship maintenance.
void registerHubCommands(GameWorld& world);
// The shells: owned shells, traders, soul points, levelling and the members' shell slots.
void registerShellCommands(GameWorld& world);
// The hub's dice board: the board, its rolls, free rolls per day and the tally of gains.
void registerDiceBoardCommands(GameWorld& world);
// The hub's fortune slot: chances, prices, an end time, seeded payouts and message lines.
void registerFortuneSlotCommands(GameWorld& world);
// The hub's stakes game (module 29): offers per player, outcomes drawn by the world.
void registerStakesCommands(GameWorld& world);
// The hub's treasure land (module 20, 1 and 2): a run of three tiers, daily digs, drawn prizes.
void registerTreasureLandCommands(GameWorld& world);
// Closed-door cultivation (module 3, 20 to 22): one member's retreat at a time.
void registerCultivationCommands(GameWorld& world);
// The prayer for souls (module 25): daily prayers, the member prayed with, souls gained.
void registerPrayerCommands(GameWorld& world);
// Fishing for potential (module 33): baits, trips, coupons and their exchange.
void registerFishingCommands(GameWorld& world);
// The friends: friend lists, followed players, enemies, search, invitations and their answers.
void registerFriendCommands(GameWorld& world);
// The world boss: the daily battle all players fight together, its rankings and prizes.
void registerWorldBossCommands(GameWorld& world);
// The guilds: founding, lists, applications, members and posts, the notice and the guild chat.
void registerGuildCommands(GameWorld& world);
// The blood battle: daily runs of gates, anchors, buffs, node prizes and the boards by line-up size.
void registerBloodBattleCommands(GameWorld& world);
// The guild's affairs: applications and admission, the daily construction, the guild's
// rock-paper-scissors contest and its record.
void registerGuildAffairsCommands(GameWorld& world);
// The guild war: daily sign-up, tokens, the leader's formation, the stages fought at the hour,
// the replay, the team prizes, the standings and the guild's chests handed out by the leader.
void registerGuildWarCommands(GameWorld& world);

// The line-up of a development player of the arena ladders as the team module shows another
// player's (module 9, action 5); null for anyone else.
Json arenaTeamOf(const GameWorld& world, int serverId, int playerId);

// How many entries of the timed activities the player could take now (the home badge).
int rewardsReady(GameWorld& world, Player& player);

// The seven-day sign-in's statuses for the enter-game batch of a player with a day to claim
// (from his first day on); null otherwise.
Json weekSignOnEnter(GameWorld& world, Player& player);
// The titles the player holds (the line-up's title list): the seed's "titles" until he gains one.
Json titlesOf(const GameWorld& world, const Player& player);

// A new player's mailbox: the seed's mails, sent as long ago as their times say.
Json newMailbox(const GameWorld& world);
// A mail of a mailbox as the client is sent it (its prize stays on the server).
Json shownMail(const GameWorld& world, const Json& mail);
// The development players of the seed's arena list, and one of them by server and id (null
// for any other player).
const Json& arenaPlayers(const GameWorld& world);
const Json* developmentPlayer(const GameWorld& world, int sid, int pid);
// The mails of the player's box he has not seen in a mailbox reply yet.
int unreadMails(const Player& player);

// A feature's object of the world's seed (an empty object where the seed has none), and a
// number of such an object as a whole number (the fallback where the key holds no number).
const Json& seedObject(const GameWorld& world, const char* feature);
int seedNumber(const Json& seed, const char* key, int fallback);

// The hint a feature gives a player below its opening level; none from that level on.
std::optional<std::string> belowLevelNotice(const Player& player, int level);

// What the enter-game batch tells of the player's guild: its id (0 for none) and its latest
// chat lines.
Json guildOnEnter(GameWorld& world, const Player& player);

// Registers every feature's commands.
void registerWorldFeatures(GameWorld& world);

}  // namespace devserver::world

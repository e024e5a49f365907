#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "devserver/world/GameWorld.h"

namespace devserver::world {

// One fighter as a line-up brings it into a fight: face is the crew member's role id.
struct Fighter {
    int face = 0;
    std::string name;
    int hp = 0;
    int atk = 0;
    int def = 0;
    int mp = 0;
};

// One side of a fight. A side that belongs to no player has server and player 0.
struct LineUp {
    std::string name;
    int serverId = 0;
    int playerId = 0;
    std::vector<Fighter> members;
};

// What a fight came to: the report the client plays (module 11, action 0's data, without the
// feature's reward and extra, which the caller adds) and its outcome.
struct FightOutcome {
    Json report;
    bool won = false;
    // Rounds fought, 1 to 3.
    int rounds = 0;
    // 3 for a win in one round, 2 in two, 1 in three; 0 for a loss.
    int stars = 0;
};

// The world's one fight rule, shared by every feature that fights. It is ours and simple: a
// fight has up to three rounds; in a round the two sides take turns, each living fighter in
// position order strikes the first living foe for its attack less half the foe's defence,
// give or take a fifth, now and then a critical hit, a block or a dodge. A round ends when a
// side falls or after every fighter has struck four times; hit points carry over to the next
// round. The player's side wins when the other side has fallen by the end of the third round.
// The same line-ups and seed always give the same fight.
FightOutcome makeFight(const LineUp& ours, const LineUp& theirs, std::uint64_t seed, int type);

// A seed from what identifies a fight (player, feature, mission, how often it was fought).
std::uint64_t fightSeed(std::initializer_list<std::int64_t> parts);

// The player's side as the world holds it: the line-up the player module shows, or else his lead
// character with the new player's attributes. Names come from the seed's "roles".
LineUp playerLineUp(GameWorld& world, Player& player);

// An opponent's side from seed entries {face, name, hp, atk, def, mp}.
LineUp lineUpOf(const std::string& name, const Json& fighters);

// Stars by the rounds a won fight took; 0 for a loss.
int starsByRounds(bool won, int rounds);

}  // namespace devserver::world

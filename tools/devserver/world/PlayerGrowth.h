#pragma once

#include <optional>

#include "devserver/world/GameWorld.h"

namespace devserver::world {

// The captain's growth by the client's own level table ("Exp", sheet "Player"), so the bar,
// the caps and the level-up window the client shows are the world's rules:
// - prestige (weiwang) fills the bar of the level; a full bar lifts the level, pays the level's
//   gold and silver and starts the next bar with what was left over; the top level keeps a full bar;
// - stamina and energy come back one point every REFILL_SECONDS up to the level's caps, on the
//   world's clock; nothing builds up while a value is at its cap (a meal may lift it above).
struct LevelRow {
    int weiwang = 0;
    int maxTili = 0;
    int maxYuanqi = 0;
    int gainYuanbao = 0;
    int gainYinbi = 0;
};

// The row of a level; none for a level the table does not have.
std::optional<LevelRow> levelRow(int level);

// Adds prestige and lifts the level as far as it reaches; the level is pushed once, however
// many levels it rose, with the gold and silver of every level passed.
void gainWeiwang(GameWorld& world, Player& player, int weiwang);

inline constexpr int REFILL_SECONDS = 1800;

// Adds the stamina and energy points that came back since the last look, and pushes them.
void refill(GameWorld& world, Player& player);

// The seconds to the next point and to the cap of stamina and energy (0 for a value at its cap).
struct RefillTimes {
    int nextTili = 0;
    int tiliFull = 0;
    int nextYuanqi = 0;
    int yuanqiFull = 0;
};
RefillTimes refillTimes(GameWorld& world, Player& player);

}  // namespace devserver::world

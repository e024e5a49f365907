/*
 * Keeps a player's titles as a JSON array in his features and reads from the title table which
 * level a rank earns. The two functions share no state: a caller can pass the level from
 * rankTitleLevel to raiseTitle, where a 0 changes nothing.
 */
#include "devserver/world/Titles.h"

#include <algorithm>
#include <string>

#include "client/net/client/handlers/ChengJiuProcessor.h"
#include "devserver/world/ClientActions.h"
#include "devserver/world/DatTables.h"
#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

namespace {

constexpr int MOD_TITLE = ModuleCodes::MOD_CHENGJIU;
constexpr int ACT_TITLE = actions::ChengJiuProcessor::ACTION_UPDATE;

}  // namespace

void raiseTitle(GameWorld& world, Player& player, int id, int level) {
    Json& titles = player.features["titles"];
    if (!titles.is_array()) titles = titlesOf(world, player);
    Json* held = nullptr;
    for (Json& title : titles)
        if (title.value("id", 0) == id) held = &title;
    if (held && held->value("level", 0) >= level) return;
    if (!held) {
        titles.push_back({{"id", id}, {"level", 0}, {"available", true}, {"lastLevel", 0}, {"left", 0}});
        // Taken after push_back, which may move the array's elements. The new entry's level 0 then
        // becomes its lastLevel.
        held = &titles.back();
    }
    (*held)["lastLevel"] = held->value("level", 0);
    (*held)["level"] = level;
    (*held)["lastUpdateTime"] = world.nowMs();
    world.push(player, GameWorld::packet(MOD_TITLE, ACT_TITLE, *held));
}

int rankTitleLevel(int id, int rank) {
    const Json* row = rowOf(datTable("ChengJiu"), id);
    const Json* needs = row ? rowOf(*row, "levelNeed") : nullptr;
    int reached = 0;
    if (!needs) return reached;
    // With needs {"1": 100, "2": 50, "3": 10}, rank 30 meets the first two and yields 2. Taking
    // the maximum makes the order of keys irrelevant.
    for (const auto& need : needs->items())
        if (rank >= 1 && rank <= rowInt(*needs, need.key())) reached = std::max(reached, std::stoi(need.key()));
    return reached;
}

}  // namespace devserver::world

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
        held = &titles.back();
    }
    (*held)["lastLevel"] = held->value("level", 0);
    (*held)["level"] = level;
    (*held)["lastUpdateTime"] = world.nowMs();
    world.push(player, GameWorld::packet(MOD_TITLE, ACT_TITLE, *held));
}

int rankTitleLevel(int id, int rank) {
    const Json row = datTable("ChengJiu").value(std::to_string(id), Json::object());
    const Json needs = row.is_object() ? row.value("levelNeed", Json::object()) : Json::object();
    int reached = 0;
    for (const auto& [level, need] : needs.items())
        if (need.is_number() && rank >= 1 && rank <= need.get<int>()) reached = std::max(reached, std::stoi(level));
    return reached;
}

}  // namespace devserver::world

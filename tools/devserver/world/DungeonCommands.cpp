// The dungeons (module 99): six dungeons in their order, each opened by clearing the one before
// it; their missions are fought for stars by the world's fight rule within a daily challenge
// limit, and a dungeon's challenges can be reset for gold up to ten times a day. The
// dungeons, their missions, enemies and rewards are the seed's "dungeons".
#include <algorithm>

#include "devserver/world/DatTables.h"
#include "devserver/world/FightMaker.h"
#include "client/idea/fb/protocol/FBProcessor.h"
#include "client/net/client/handlers/FightProcessor.h"
#include "devserver/world/ClientActions.h"
#include "devserver/world/GameWorld.h"
#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

namespace {

constexpr int MOD = ModuleCodes::MOD_FB;
using Act = client::idea::fb::protocol::FBProcessor;
constexpr int MOD_FIGHT = ModuleCodes::MOD_FIGHT;
constexpr int ACT_FIGHT_RESULT = actions::FightProcessor::ACT_FIGHT_RESULT;
constexpr int TYPE_FBSUB = 92;
constexpr int STAT_TILI = 1;
constexpr int STAT_YUANBAO = 4;
constexpr int STAT_YINBI = 5;
constexpr int RESET_BASE = 20;
constexpr int RESET_STEP = 5;

const Json& dungeons(const GameWorld& world) {
    static const Json none = Json::array();
    const Json& seed = seedObject(world, "dungeons");
    const auto list = seed.find("list");
    return list != seed.end() && list->is_array() ? *list : none;
}

const Json* dungeonSeed(const GameWorld& world, int id) {
    for (const Json& d : dungeons(world))
        if (d.is_object() && d.value("id", 0) == id) return &d;
    return nullptr;
}

const Json* missionSeed(const GameWorld& world, int id, int mission) {
    const Json* d = dungeonSeed(world, id);
    const auto missions = d ? d->find("missions") : Json::const_iterator();
    if (!d || missions == d->end() || !missions->is_array()) return nullptr;
    if (mission < 0 || std::size_t(mission) >= missions->size()) return nullptr;
    return &(*missions)[std::size_t(mission)];
}

int missionCount(const GameWorld& world, int id) {
    const Json* d = dungeonSeed(world, id);
    return d ? int(d->value("missions", Json::array()).size()) : 0;
}

// The player's state of a dungeon: {reTimes, missions: [{chapter, mission, star, challenge}]}.
Json& stateOf(Player& player, int id) {
    Json& all = player.features["dungeons"];
    if (!all.is_object()) all = Json::object();
    Json& d = all[std::to_string(id)];
    if (!d.is_object()) d = {{"reTimes", 0}, {"fights", 0}, {"missions", Json::array()}};
    return d;
}

Json& missionOf(Player& player, int id, int mission) {
    Json& missions = stateOf(player, id)["missions"];
    while (int(missions.size()) <= mission)
        missions.push_back(
            {{"chapter", id}, {"mission", int(missions.size())}, {"star", 0}, {"refreshCount", 0}, {"challenge", 0}});
    return missions[std::size_t(mission)];
}

int starOf(Player& player, int id, int mission) {
    const Json& missions = stateOf(player, id)["missions"];
    return mission >= 0 && std::size_t(mission) < missions.size() ? missions[std::size_t(mission)].value("star", 0) : 0;
}

bool cleared(Player& player, const GameWorld& world, int id) {
    const int count = missionCount(world, id);
    if (count == 0) return false;
    for (int m = 0; m < count; ++m)
        if (starOf(player, id, m) == 0) return false;
    return true;
}

int stat(const Player& player, const char* field) { return rowInt(player.record, field); }

Json refuse(const char* text) { return Json::array({GameWorld::hint(text)}); }

Json list(GameWorld& world, Command& command) {
    Player& player = *command.player;
    Json fbs = Json::array();
    for (const Json& d : dungeons(world)) {
        const int id = d.value("id", 0);
        fbs.push_back({{"id", id},
                       {"free", true},
                       {"reTimes", stateOf(player, id).value("reTimes", 0)},
                       {"a", cleared(player, world, id)},
                       {"re", false}});
    }
    return Json::array({GameWorld::packet(MOD, Act::ACT_OPEN, {{"count", fbs.size()}, {"fbs", fbs}})});
}

// A dungeon is open when it is the first or the one before it is cleared.
bool isOpen(Player& player, const GameWorld& world, int id) {
    const Json& all = dungeons(world);
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].value("id", 0) == id) return i == 0 || cleared(player, world, all[i - 1].value("id", 0));
    return false;
}

Json query(GameWorld& world, Command& command) {
    Player& player = *command.player;
    const int id = command.payload.intOr("id", 0);
    if (!dungeonSeed(world, id) || !isOpen(player, world, id)) return refuse("副本尚未开启");
    // Every mission is listed, the ones not fought yet with no stars, so that a mission's
    // update always finds its place in the client's list.
    for (int m = 0; m < missionCount(world, id); ++m) missionOf(player, id, m);
    return Json::array({GameWorld::packet(
        MOD, Act::ACT_QUERY,
        {{"cd", 0},
         {"id", id},
         {"chapters", Json::array({{{"chapter", id}, {"missions", stateOf(player, id)["missions"]}}})}})});
}

Json fight(GameWorld& world, Command& command) {
    Player& player = *command.player;
    const int id = command.payload.intOr("chapter", 0);
    const int mission = command.payload.intOr("mission", 0);
    const Json* seed = missionSeed(world, id, mission);
    if (!seed || !isOpen(player, world, id) || (mission > 0 && starOf(player, id, mission - 1) == 0))
        return refuse("关卡尚未开启");
    const int tili = seed->value("tili", 0);
    if (stat(player, "tili") < tili) return refuse("体力不足");
    // The line-up first, and the state's members are all there before a reference into it is
    // taken: adding a member (reading the line-up may add the equipment feature) moves the others.
    const LineUp ours = playerLineUp(world, player);
    Json& state = stateOf(player, id);
    Json& mine = missionOf(player, id, mission);
    if (mine.value("challenge", 0) >= seed->value("challenge", 0)) return refuse("今日挑战次数已用完，需要重置副本!");
    const LineUp theirs = lineUpOf(seed->value("crewName", std::string()), seed->value("enemies", Json::array()));
    const int fights = state.value("fights", 0) + 1;
    state["fights"] = fights;
    FightOutcome outcome =
        makeFight(ours, theirs, fightSeed({player.playerId, TYPE_FBSUB, id, mission, fights}), TYPE_FBSUB);
    world.setStat(player, "tili", STAT_TILI, stat(player, "tili") - tili);
    mine["challenge"] = mine.value("challenge", 0) + 1;
    int yinbi = 0;
    if (outcome.won) {
        mine["star"] = std::max(mine.value("star", 0), outcome.stars);
        yinbi = seed->value("reward", Json::object()).value("yinbi", 0);
        world.setStat(player, "yinbi", STAT_YINBI, stat(player, "yinbi") + yinbi);
    }
    // Dungeon fights give the crew no experience.
    outcome.report["reward"] = {{"weiwang", 0}, {"exp", 0}, {"meso", yinbi}, {"itemid", 0}, {"quantity", 0}};
    outcome.report["expGains"] = Json::array();
    return Json::array({GameWorld::packet(MOD_FIGHT, ACT_FIGHT_RESULT, outcome.report),
                        GameWorld::packet(MOD, Act::ACT_UPDATE_MISSION, mine)});
}

Json reset(GameWorld& world, Command& command) {
    Player& player = *command.player;
    const int id = command.payload.intOr("id", 0);
    if (!dungeonSeed(world, id)) return refuse("副本不存在");
    Json& state = stateOf(player, id);
    const int times = state.value("reTimes", 0);
    const int limit = world.seed().value("dungeons", Json::object()).value("resetLimit", 10);
    if (times >= limit) return refuse("您今天的重置次数已达上限!");
    const int price = RESET_BASE + RESET_STEP * times;
    if (stat(player, "yuanbao") < price) return refuse("元宝不足");
    world.setStat(player, "yuanbao", STAT_YUANBAO, stat(player, "yuanbao") - price);
    state["reTimes"] = times + 1;
    for (Json& m : state["missions"]) m["challenge"] = 0;
    return Json::array({GameWorld::packet(MOD, Act::ACT_RESET, Json::object())});
}

}  // namespace

void registerDungeonCommands(GameWorld& world) {
    world.on(MOD, Act::ACT_OPEN, list);
    world.on(MOD, Act::ACT_QUERY, query);
    world.on(MOD, Act::ACT_FIGHT, fight);
    world.on(MOD, Act::ACT_RESET, reset);
}

}  // namespace devserver::world

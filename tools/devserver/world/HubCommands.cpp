// The welfare of the activity hub, on the world's clock in local time. Per player, in
// features["hub"]:
// - the meals (module 18): {mealDay, eaten: [noon, evening]}, started afresh each local day;
//   a meal is served from 12 to 13 and from 18 to 19 o'clock, once, and gives 10 stamina;
// - the level prizes (module 19): {levels: [claimed levels]}; each prize level, once reached,
//   gives its gold once;
// - the login streaks (module 20, actions 11 and 12): {streakFirst, streakClaimed: {activity:
//   [days]}}; the seed's "hub" / "loginStreaks" activities, day d of one claimable from the
//   player's d-th local day on, once, with the day's rewards;
// - the ship maintenance (module 22): {plan, done, lastDay}: one maintenance a local day, a
//   missed day starts the plan again, the plan's last day gives the seed's prize and the next
//   day starts the next plan (the table "Huodong" / "canbai" gives each plan's days).
// The hub's opening asks for the masters' guidance and the treasure land too: the first has no
// entries, the second is not running.
#include <algorithm>
#include <array>
#include <string>

#include "client/net/client/handlers/CanBaiProcessor.h"
#include "client/net/client/handlers/ChijiProcessor.h"
#include "client/net/client/handlers/FudiProcessor.h"
#include "client/net/client/handlers/LevelPrizeProcessor.h"
#include "client/net/client/handlers/ZhidianProcessor.h"
#include "devserver/world/ClientActions.h"
#include "devserver/world/DatTables.h"
#include "devserver/world/GameWorld.h"
#include "devserver/world/ItemBag.h"
#include "devserver/world/LocalTime.h"
#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

namespace {

constexpr int MOD_MEAL = ModuleCodes::MOD_CHIJI;
constexpr int MOD_LEVEL_PRIZE = ModuleCodes::MOD_LEVELPRIZE;
constexpr int MOD_STREAK = ModuleCodes::MOD_FUDI;
constexpr int MOD_MAINTENANCE = ModuleCodes::MOD_CANBAI;
constexpr int MOD_GUIDANCE = ModuleCodes::MOD_ZHIDIAN;
constexpr int STAT_TILI = 1;
constexpr int STAT_YUANBAO = 4;
constexpr int MEAL_STAMINA = 10;
// The meals' serving hours, [start, end), noon then evening.
constexpr std::array<std::pair<int, int>, 2> MEAL_HOURS{{{12, 13}, {18, 19}}};
// The level prizes: a level and its gold.
constexpr std::array<std::pair<int, int>, 9> LEVEL_PRIZES{
    {{3, 50}, {5, 60}, {10, 100}, {15, 300}, {21, 300}, {26, 500}, {30, 600}, {33, 800}, {35, 1000}}};

Json& hubOf(Player& player) {
    Json& hub = player.features["hub"];
    if (!hub.is_object()) hub = Json::object();
    return hub;
}

Json refuse(const char* text) { return Json::array({GameWorld::hint(text)}); }

// --- meals ---

Json& mealsOf(GameWorld& world, Player& player) {
    Json& hub = hubOf(player);
    const long long today = localDay(world);
    if (hub.value("mealDay", -1LL) != today || !hub["eaten"].is_array()) {
        hub["mealDay"] = today;
        hub["eaten"] = Json::array({0, 0});
    }
    return hub;
}

Json mealRecord(GameWorld& world, Player& player) {
    return {{"nowTime", world.nowMs() / 1000}, {"eatUp", mealsOf(world, player)["eaten"]}};
}

Json mealQuery(GameWorld& world, Command& command) {
    return Json::array(
        {GameWorld::packet(MOD_MEAL, actions::ChijiProcessor::ACT_QUERY, mealRecord(world, *command.player))});
}

Json eat(GameWorld& world, Command& command) {
    Player& player = *command.player;
    const int hour = localNow(world).tm_hour;
    Json& eaten = mealsOf(world, player)["eaten"];
    int meal = -1;
    for (std::size_t i = 0; i < MEAL_HOURS.size(); ++i)
        if (hour >= MEAL_HOURS[i].first && hour < MEAL_HOURS[i].second) meal = static_cast<int>(i);
    if (meal < 0) return refuse("现在不是开饭时间");
    if (eaten[std::size_t(meal)] != 0) return refuse("这顿已经吃过了");
    eaten[std::size_t(meal)] = 1;
    world.setStat(player, "tili", STAT_TILI, player.record.value("tili", 0) + MEAL_STAMINA);
    return Json::array({GameWorld::packet(MOD_MEAL, actions::ChijiProcessor::ACT_EAT, mealRecord(world, player))});
}

// --- level prizes ---

Json& claimedLevels(Player& player) {
    Json& levels = hubOf(player)["levels"];
    if (!levels.is_array()) levels = Json::array();
    return levels;
}

Json levelPrizeQuery(GameWorld&, Command& command) {
    return Json::array({GameWorld::packet(MOD_LEVEL_PRIZE, actions::LevelPrizeProcessor::ACT_QUERY,
                                          {{"levels", claimedLevels(*command.player)}})});
}

Json levelPrizeGain(GameWorld& world, Command& command) {
    Player& player = *command.player;
    const int level = command.payload.intOr("level", 0);
    const auto prize = std::find_if(LEVEL_PRIZES.begin(), LEVEL_PRIZES.end(),
                                    [level](const auto& entry) { return entry.first == level; });
    Json& claimed = claimedLevels(player);
    const bool taken = std::find(claimed.begin(), claimed.end(), Json(level)) != claimed.end();
    const bool ok = prize != LEVEL_PRIZES.end() && !taken && player.record.value("level", 0) >= level;
    if (ok) {
        claimed.push_back(level);
        world.setStat(player, "yuanbao", STAT_YUANBAO, player.record.value("yuanbao", 0) + prize->second);
    }
    return Json::array({GameWorld::packet(MOD_LEVEL_PRIZE, actions::LevelPrizeProcessor::ACT_GAIN_PRIZE,
                                          {{"level", level}, {"suc", ok}})});
}

// --- login streaks ---

const Json& streakSeeds(const GameWorld& world) {
    static const Json none = Json::object();
    const Json& hub = world.seed().contains("hub") ? world.seed()["hub"] : none;
    const auto found = hub.find("loginStreaks");
    return found != hub.end() && found->is_object() ? *found : none;
}

Json& streakOf(GameWorld& world, Player& player) {
    Json& hub = hubOf(player);
    if (!hub.contains("streakFirst")) hub["streakFirst"] = localDay(world);
    if (!hub["streakClaimed"].is_object()) hub["streakClaimed"] = Json::object();
    return hub;
}

// The activity's days as the client reads them: {"1": {"1": reward, ...}, ...}.
Json streakActions(const Json& days) {
    Json actions = Json::object();
    for (std::size_t day = 0; day < days.size(); ++day) {
        Json rewards = Json::object();
        for (std::size_t i = 0; i < days[day].size(); ++i) rewards[std::to_string(i + 1)] = days[day][i];
        actions[std::to_string(day + 1)] = rewards;
    }
    return actions;
}

Json streakGains(GameWorld& world, Player& player, const std::string& id, const Json& days) {
    Json& state = streakOf(world, player);
    const long long loginDay = localDay(world) - state["streakFirst"].get<long long>() + 1;
    const Json& claimed = state["streakClaimed"].value(id, Json::array());
    Json gains = Json::object();
    for (int day = 1; day <= static_cast<int>(days.size()); ++day) {
        if (std::find(claimed.begin(), claimed.end(), Json(day)) != claimed.end())
            gains[std::to_string(day)] = 2;
        else if (day <= loginDay)
            gains[std::to_string(day)] = 1;
    }
    return gains;
}

Json streakQuery(GameWorld& world, Command& command) {
    Player& player = *command.player;
    const long long loginDay = localDay(world) - streakOf(world, player)["streakFirst"].get<long long>() + 1;
    Json data = Json::object();
    for (const auto& [id, activity] : streakSeeds(world).items()) {
        const Json days = activity.value("days", Json::array());
        data[id] = {{"loginDay", loginDay},
                    {"info", {{"desc", activity.value("desc", "")}}},
                    {"actions", streakActions(days)},
                    {"gainInfo", streakGains(world, player, id, days)}};
    }
    return Json::array({GameWorld::packet(MOD_STREAK, actions::FudiProcessor::LANDING_ACT_QUERY, data)});
}

void giveReward(GameWorld& world, Player& player, const Json& reward) {
    const std::string type = reward.value("type", "");
    const long long id = type == "yuanBao" ? -1 : type == "yinBi" ? -2 : reward.value("id", 0LL);
    const int count = reward.value("count", 0);
    if (id != 0 && count > 0) changeItem(world, player, id, count);
}

Json streakGain(GameWorld& world, Command& command) {
    Player& player = *command.player;
    const std::string id = command.payload.text("huoDongId");
    const int day = command.payload.intOr("pos", 0);
    const Json& seeds = streakSeeds(world);
    const auto activity = seeds.find(id);
    if (activity == seeds.end()) return refuse("活动已结束");
    const Json days = activity->value("days", Json::array());
    if (streakGains(world, player, id, days).value(std::to_string(day), 0) != 1) return refuse("暂时不能领取");
    streakOf(world, player)["streakClaimed"][id].push_back(day);
    for (const Json& reward : days[std::size_t(day - 1)]) giveReward(world, player, reward);
    return Json::array({GameWorld::packet(
        MOD_STREAK, actions::FudiProcessor::LANDING_ACT_GAIN,
        {{"success", 1}, {id, {{"days", day}, {"gainInfo", streakGains(world, player, id, days)}}}})});
}

// --- ship maintenance ---

int planDays(int plan) {
    const Json& plans = datTable("Huodong").value("canbai", Json::object());
    return plans.value(std::to_string(plan), Json::object()).value("days", 0);
}

Json& maintenanceOf(GameWorld& world, Player& player) {
    Json& hub = hubOf(player);
    Json& state = hub["maintenance"];
    if (!state.is_object()) state = {{"plan", 1}, {"done", 0}, {"lastDay", -1}};
    const long long today = localDay(world);
    const long long last = state["lastDay"].get<long long>();
    const int plan = state["plan"].get<int>();
    // A finished plan gives way to the next one the day after; a missed day starts it again.
    if (last >= 0 && last < today && state["done"].get<int>() >= planDays(plan)) {
        state["plan"] = planDays(plan + 1) > 0 ? plan + 1 : plan;
        state["done"] = 0;
    }
    return state;
}

bool canMaintain(GameWorld& world, const Json& state) {
    return state["lastDay"].get<long long>() < localDay(world) &&
           state["done"].get<int>() < planDays(state["plan"].get<int>());
}

Json maintenanceQuery(GameWorld& world, Command& command) {
    const Json& state = maintenanceOf(world, *command.player);
    return Json::array(
        {GameWorld::packet(MOD_MAINTENANCE, actions::CanBaiProcessor::ACT_QUERY,
                           {{"id", state["plan"]}, {"days", state["done"]}, {"can", canMaintain(world, state)}})});
}

Json maintain(GameWorld& world, Command& command) {
    Player& player = *command.player;
    Json& state = maintenanceOf(world, player);
    if (!canMaintain(world, state)) return refuse("今天已经养护过了");
    const long long today = localDay(world);
    const long long last = state["lastDay"].get<long long>();
    const bool broken = state["done"].get<int>() > 0 && last < today - 1;
    state["done"] = broken ? 1 : state["done"].get<int>() + 1;
    state["lastDay"] = today;
    Json item = {{"itemid", 0}, {"quantity", 0}};
    const int plan = state["plan"].get<int>();
    if (state["done"].get<int>() >= planDays(plan)) {
        const Json prizes = world.seed().value("hub", Json::object()).value("maintenancePrizes", Json::object());
        item = prizes.value(std::to_string(plan), item);
        if (item.value("itemid", 0LL) != 0) changeItem(world, player, item["itemid"], item.value("quantity", 0));
    }
    const Json reply = {
        {"id", plan}, {"days", state["done"]}, {"can", false}, {"again", broken ? 1 : 0}, {"item", item}};
    return Json::array({GameWorld::packet(MOD_MAINTENANCE, actions::CanBaiProcessor::ACT_SIGN, reply)});
}

// --- what the hub asks of activities the world does not run ---

// The masters' guidance: no entries (none is seeded yet).
Json guidanceQuery(GameWorld& world, Command&) {
    return Json::array({GameWorld::packet(MOD_GUIDANCE, actions::ZhidianProcessor::ACT_QUERY,
                                          {{"now", world.nowMs() / 1000}, {"zhidians", Json::array()}})});
}

// The treasure land: not running (no time left).
Json treasureLandQuery(GameWorld& world, Command&) {
    return Json::array({GameWorld::packet(MOD_STREAK, actions::FudiProcessor::ACT_QUERY,
                                          {{"now", world.nowMs() / 1000},
                                           {"left", 0},
                                           {"huodongId", ""},
                                           {"gains", Json::array()},
                                           {"fudis", Json::array()}})});
}

}  // namespace

void registerHubCommands(GameWorld& world) {
    world.on(MOD_MEAL, actions::ChijiProcessor::ACT_QUERY, mealQuery);
    world.on(MOD_MEAL, actions::ChijiProcessor::ACT_EAT, eat);
    world.on(MOD_LEVEL_PRIZE, actions::LevelPrizeProcessor::ACT_QUERY, levelPrizeQuery);
    world.on(MOD_LEVEL_PRIZE, actions::LevelPrizeProcessor::ACT_GAIN_PRIZE, levelPrizeGain);
    world.on(MOD_STREAK, actions::FudiProcessor::LANDING_ACT_QUERY, streakQuery);
    world.on(MOD_STREAK, actions::FudiProcessor::LANDING_ACT_GAIN, streakGain);
    world.on(MOD_MAINTENANCE, actions::CanBaiProcessor::ACT_QUERY, maintenanceQuery);
    world.on(MOD_MAINTENANCE, actions::CanBaiProcessor::ACT_SIGN, maintain);
    world.on(MOD_GUIDANCE, actions::ZhidianProcessor::ACT_QUERY, guidanceQuery);
    world.on(MOD_STREAK, actions::FudiProcessor::ACT_QUERY, treasureLandQuery);
}

}  // namespace devserver::world

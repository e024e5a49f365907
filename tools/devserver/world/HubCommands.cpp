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
// - the masters' guidance (module 23): {guidance: [{id, exp, endMs}]}, the seed's entries,
//   each thanked once its time is over, which gives the line-up its experience (twice for a
//   double thanks, which presents gift boxes).
// - the month cards (module 28, 21 to 23): {monthCard: {type, endMs, claimedDay}}, bought with
//   the month's recharge (Recharge.h), its gold claimed once a local day for 30 days;
// - the spending rebate (module 28, 11 and 12): {consumeRebate: {startMs, consume, fetched}},
//   the seed's window and tiers, the gold spent in the window (every feature's, through the
//   world's spending observer);
// - the invitation (module 28, 31 and 32): {invitationFetched}, the player's code and the
//   seed's invitees and tiers.
// The treasure land the hub opening asks for is a feature of its own (TreasureLandCommands.cpp).
#include <algorithm>
#include <array>
#include <ctime>
#include <string>
#include <vector>

#include "client/net/client/handlers/CanBaiProcessor.h"
#include "client/net/client/handlers/ChijiProcessor.h"
#include "client/net/client/handlers/CzHuodongProcessor.h"
#include "client/net/client/handlers/FudiProcessor.h"
#include "client/net/client/handlers/LevelPrizeProcessor.h"
#include "client/net/client/handlers/ZhidianProcessor.h"
#include "devserver/world/ClientActions.h"
#include "devserver/world/CrewGrowth.h"
#include "devserver/world/CrewRoster.h"
#include "devserver/world/DatTables.h"
#include "devserver/world/GameWorld.h"
#include "devserver/world/ItemBag.h"
#include "devserver/world/LocalTime.h"
#include "devserver/world/Recharge.h"
#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

namespace {

constexpr int MOD_MEAL = ModuleCodes::MOD_CHIJI;
constexpr int MOD_LEVEL_PRIZE = ModuleCodes::MOD_LEVELPRIZE;
constexpr int MOD_STREAK = ModuleCodes::MOD_FUDI;
constexpr int MOD_MAINTENANCE = ModuleCodes::MOD_CANBAI;
constexpr int MOD_GUIDANCE = ModuleCodes::MOD_ZHIDIAN;
constexpr int MOD_CZ = ModuleCodes::MOD_CZHUODONG;
using CzAct = actions::CzHuodongProcessor;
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

// The seed's "hub" member, and one object of it (empty when it has none).
const Json& hubSeed(const GameWorld& world) { return seedObject(world, "hub"); }

const Json& hubSeedObject(const GameWorld& world, const char* name) {
    static const Json none = Json::object();
    const Json& hub = hubSeed(world);
    const auto found = hub.find(name);
    return found != hub.end() && found->is_object() ? *found : none;
}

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

const Json& streakSeeds(const GameWorld& world) { return hubSeedObject(world, "loginStreaks"); }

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
    const Json* row = rowOf(datSheet("Huodong", "canbai"), plan);
    return row ? rowInt(*row, "days") : 0;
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
        const Json& prizes = hubSeedObject(world, "maintenancePrizes");
        item = prizes.value(std::to_string(plan), item);
        if (item.value("itemid", 0LL) != 0) changeItem(world, player, item["itemid"], item.value("quantity", 0));
    }
    const Json reply = {
        {"id", plan}, {"days", state["done"]}, {"can", false}, {"again", broken ? 1 : 0}, {"item", item}};
    return Json::array({GameWorld::packet(MOD_MAINTENANCE, actions::CanBaiProcessor::ACT_SIGN, reply)});
}

// --- the masters' guidance ---

const Json& guidanceSeed(const GameWorld& world) { return hubSeedObject(world, "guidance"); }

// The player's guidance entries, {id, exp, endMs} in the server's order, made from the seed's
// entries on first use (each ends its seconds after that).
Json& guidanceOf(GameWorld& world, Player& player) {
    Json& hub = hubOf(player);
    Json& entries = hub["guidance"];
    if (!entries.is_array()) {
        entries = Json::array();
        const Json& rows = datSheet("Huodong", "zhidian");
        for (const Json& seeded : guidanceSeed(world).value("entries", Json::array())) {
            const int id = seeded.value("id", 0);
            const Json* row = rowOf(rows, id);
            const int rowExp = row ? rowInt(*row, "exp") : 0;
            entries.push_back({{"id", id},
                               {"exp", seeded.value("exp", rowExp)},
                               {"endMs", world.nowMs() + seeded.value("seconds", 0LL) * 1000}});
        }
    }
    return entries;
}

// The whole seconds an entry's guidance still runs (0 once it is over).
long long secondsLeft(const GameWorld& world, const Json& entry) {
    const long long left = entry.value("endMs", 0LL) - world.nowMs();
    return left > 0 ? (left + 999) / 1000 : 0;
}

Json guidanceQuery(GameWorld& world, Command& command) {
    Json zhidians = Json::array();
    for (const Json& entry : guidanceOf(world, *command.player))
        zhidians.push_back({{"id", entry["id"]}, {"exp", entry["exp"]}, {"time", secondsLeft(world, entry)}});
    return Json::array({GameWorld::packet(MOD_GUIDANCE, actions::ZhidianProcessor::ACT_QUERY,
                                          {{"now", world.nowMs() / 1000}, {"zhidians", zhidians}})});
}

// A thanks of the entry at `index` once its guidance is over: every line-up member gains the
// entry's experience, twice as much for a double thanks, which presents the row's `quantity`
// of the seed's gift boxes. The entry goes and the later ones move up (the list is numbered
// afresh).
Json thank(GameWorld& world, Command& command) {
    Player& player = *command.player;
    const int index = command.payload.intOr("index", -1);
    const bool doubled = command.payload.intOr("doubling", 0) == 1;
    Json& entries = guidanceOf(world, player);
    if (index < 0 || index >= static_cast<int>(entries.size())) return refuse("这位老师已经离开了");
    const Json entry = entries[std::size_t(index)];
    if (secondsLeft(world, entry) > 0) return refuse("指点还没有结束");
    if (doubled) {
        const long long box = guidanceSeed(world).value("giftBox", 0LL);
        const Json* row = rowOf(datSheet("Huodong", "zhidian"), entry.value("id", 0));
        const int quantity = row ? rowInt(*row, "quantity") : 0;
        if (box == 0 || quantity <= 0 || itemCount(world, player, box) < quantity) return refuse("礼盒不足");
        changeItem(world, player, box, -quantity);
    }
    const int exp = entry.value("exp", 0) * (doubled ? 2 : 1);
    Json gains = Json::array();
    std::vector<int> roles;
    for (const Json& member : crewOf(world, player)["members"]) roles.push_back(member.value("role_id", 0));
    for (const int role : roles) {
        if (role == 0) continue;
        const LevelChange levels = gainCrewExp(world, player, role, exp);
        gains.push_back({{"role", role}, {"exp", exp}, {"level_before", levels.before}, {"level_after", levels.after}});
    }
    entries.erase(entries.begin() + index);
    return Json::array(
        {GameWorld::packet(MOD_GUIDANCE, actions::ZhidianProcessor::ACT_GAIN,
                           {{"index", index}, {"npc", entry["id"]}, {"succ", true}, {"expGains", gains}})});
}

// --- the month cards ---

// A card: its type (the client's 30 or 50), the month's recharge it needs and its daily gold.
struct MonthCard {
    int type;
    int recharge;
    int daily;
};
constexpr std::array<MonthCard, 2> MONTH_CARDS{{{30, 300, 100}, {50, 500, 170}}};
constexpr int MONTH_CARD_DAYS = 30;
constexpr std::int64_t DAY_MS = 24LL * 3600 * 1000;

const MonthCard* monthCard(int type) {
    for (const MonthCard& card : MONTH_CARDS)
        if (card.type == type) return &card;
    return nullptr;
}

// The player's card, {type, endMs, claimedDay}; an ended card is dropped.
Json& cardOf(GameWorld& world, Player& player) {
    Json& card = hubOf(player)["monthCard"];
    if (!card.is_object() || card.value("endMs", 0LL) <= world.nowMs()) card = Json::object();
    return card;
}

Json cardRecord(GameWorld& world, Player& player) {
    const Json& card = cardOf(world, player);
    const long long left = card.value("endMs", 0LL) - world.nowMs();
    return {{"remain", left > 0 ? left / 1000 : 0},
            {"consume", monthRecharged(world, player)},
            {"amount", card.value("type", 0)},
            {"value", card.value("claimedDay", -1LL) == localDay(world)}};
}

Json monthCardQuery(GameWorld& world, Command& command) {
    return Json::array(
        {GameWorld::packet(MOD_CZ, CzAct::ACT_QUERY_MONTH_CARD_HUODONG, cardRecord(world, *command.player))});
}

// A card is bought with the month's recharge reached (it costs no gold of its own), one at a time.
Json buyMonthCard(GameWorld& world, Command& command) {
    Player& player = *command.player;
    const MonthCard* card = monthCard(command.payload.intOr("amount", 0));
    if (!card) return refuse("没有这种月卡");
    if (!cardOf(world, player).empty()) return refuse("每次只能购买其中一种");
    if (monthRecharged(world, player) < card->recharge) return refuse("当月累计充值不足");
    cardOf(world, player) = {{"type", card->type}, {"endMs", world.nowMs() + MONTH_CARD_DAYS * DAY_MS}};
    return Json::array({GameWorld::packet(MOD_CZ, CzAct::ACT_QUERY_MONTH_CARD_BUY, cardRecord(world, player))});
}

// The day's gold of the owned card, once a local day.
Json claimMonthCard(GameWorld& world, Command& command) {
    Player& player = *command.player;
    Json& owned = cardOf(world, player);
    const MonthCard* card = monthCard(owned.value("type", 0));
    if (!card) return refuse("尚未购买月卡");
    if (owned.value("claimedDay", -1LL) == localDay(world)) return refuse("今天已经领取过了");
    owned["claimedDay"] = localDay(world);
    world.setStat(player, "yuanbao", STAT_YUANBAO, player.record.value("yuanbao", 0) + card->daily);
    return Json::array({GameWorld::packet(MOD_CZ, CzAct::ACT_GAIN_MONTH_CARD_PRIZE, {{"amount", card->type}})});
}

// --- the spending rebate ---

// The seed's window: {days, claimDays, tiers: [{amount, prizes}]}. Each player's window opens
// on the local day the world first counts for him (a query or gold spent), runs `days` days
// and takes claims `claimDays` more; the gold spent in it counts. Kept: {startMs, consume, fetched}.
const Json& rebateSeed(const GameWorld& world) { return hubSeedObject(world, "consumeRebate"); }

Json& rebateOf(GameWorld& world, Player& player) {
    Json& rebate = hubOf(player)["consumeRebate"];
    if (!rebate.is_object()) {
        std::tm midnight = localNow(world);
        midnight.tm_hour = midnight.tm_min = midnight.tm_sec = 0;
        midnight.tm_isdst = -1;
        rebate = {{"startMs", static_cast<long long>(std::mktime(&midnight)) * 1000},
                  {"consume", 0},
                  {"fetched", Json::array()}};
    }
    return rebate;
}

// Seconds until the window ends (above 0), the claim time left after it (below 0), or 0 once
// it is closed.
long long rebateRemain(GameWorld& world, Player& player) {
    const long long start = rebateOf(world, player)["startMs"].get<long long>();
    const long long end = start + rebateSeed(world).value("days", 0LL) * DAY_MS;
    const long long close = end + rebateSeed(world).value("claimDays", 0LL) * DAY_MS;
    const long long now = world.nowMs();
    if (now < end) return (end - now + 999) / 1000;
    if (now < close) return -((close - now + 999) / 1000);
    return 0;
}

bool fetched(const Json& list, const Json& key) { return std::find(list.begin(), list.end(), key) != list.end(); }

Json rebateQuery(GameWorld& world, Command& command) {
    Player& player = *command.player;
    const Json& rebate = rebateOf(world, player);
    Json nodes = Json::array();
    for (const Json& tier : rebateSeed(world).value("tiers", Json::array()))
        nodes.push_back({{"amount", tier.value("amount", 0)},
                         {"fetched", fetched(rebate["fetched"], tier.value("amount", 0)) ? 1 : 0},
                         {"prizes", tier.value("prizes", Json::array())}});
    return Json::array({GameWorld::packet(
        MOD_CZ, CzAct::ACT_QUERY_CONSUME_HUODONG,
        {{"remain", rebateRemain(world, player)}, {"consume", rebate["consume"]}, {"nodes", nodes}})});
}

void giveItems(GameWorld& world, Player& player, const Json& prizes) {
    for (const Json& prize : prizes)
        if (prize.value("itemid", 0LL) != 0 && prize.value("quantity", 0) > 0)
            changeItem(world, player, prize["itemid"].get<long long>(), prize["quantity"].get<int>());
}

Json rebateGain(GameWorld& world, Command& command) {
    Player& player = *command.player;
    const int amount = command.payload.intOr("amount", 0);
    Json& rebate = rebateOf(world, player);
    const Json tiers = rebateSeed(world).value("tiers", Json::array());
    const auto tier =
        std::find_if(tiers.begin(), tiers.end(), [amount](const Json& t) { return t.value("amount", 0) == amount; });
    if (tier == tiers.end() || rebateRemain(world, player) == 0) return refuse("活动已结束");
    if (rebate["consume"].get<int>() < amount) return refuse("消费还不够");
    if (fetched(rebate["fetched"], amount)) return refuse("已经领取过了");
    rebate["fetched"].push_back(amount);
    giveItems(world, player, tier->value("prizes", Json::array()));
    return Json::array({GameWorld::packet(MOD_CZ, CzAct::ACT_GAIN_CONSUME_AMOUNT_PRIZE, {{"amount", amount}})});
}

// Gold spent while the window runs counts toward its tiers.
void countSpending(GameWorld& world, Player& player, int gold) {
    if (rebateSeed(world).empty() || rebateRemain(world, player) <= 0) return;
    Json& rebate = rebateOf(world, player);
    rebate["consume"] = rebate["consume"].get<int>() + gold;
}

// --- the invitation ---

// The seed's {invitees: [their levels], tiers: [{tasknum, tasklevel, prizes}]}: a tier's count
// is the invitees at its level or above. The player's code is made from his id. Kept: {fetched}.
const Json& invitationSeed(const GameWorld& world) { return hubSeedObject(world, "invitation"); }

std::string invitationCode(const Player& player) { return "TV" + std::to_string(100000 + player.playerId); }

int inviteesAt(const GameWorld& world, int level) {
    int count = 0;
    for (const Json& invitee : invitationSeed(world).value("invitees", Json::array()))
        if (invitee.is_number_integer() && invitee.get<int>() >= level) ++count;
    return count;
}

Json& invitationFetched(Player& player) {
    Json& list = hubOf(player)["invitationFetched"];
    if (!list.is_array()) list = Json::array();
    return list;
}

Json invitationQuery(GameWorld& world, Command& command) {
    Player& player = *command.player;
    Json nodes = Json::array();
    const Json tiers = invitationSeed(world).value("tiers", Json::array());
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        const int level = tiers[i].value("tasklevel", 0);
        nodes.push_back({{"tasknum", tiers[i].value("tasknum", 0)},
                         {"tasklevel", level},
                         {"complete", inviteesAt(world, level)},
                         {"fetched", fetched(invitationFetched(player), static_cast<int>(i)) ? 1 : 0},
                         {"prizes", tiers[i].value("prizes", Json::array())}});
    }
    return Json::array(
        {GameWorld::packet(MOD_CZ, CzAct::ACT_INV_PRIZE_QUERY, {{"invid", invitationCode(player)}, {"nodes", nodes}})});
}

// A tier's prizes once enough invitees reached its level, once; the reply names the tier's
// count, as the client matches it.
Json invitationGain(GameWorld& world, Command& command) {
    Player& player = *command.player;
    const int index = command.payload.intOr("index", -1);
    const Json tiers = invitationSeed(world).value("tiers", Json::array());
    if (index < 0 || index >= static_cast<int>(tiers.size())) return refuse("没有这个奖励");
    const Json& tier = tiers[std::size_t(index)];
    const int complete = inviteesAt(world, tier.value("tasklevel", 0));
    if (complete < tier.value("tasknum", 0)) return refuse("邀请的好友还不够");
    if (fetched(invitationFetched(player), index)) return refuse("已经领取过了");
    invitationFetched(player).push_back(index);
    giveItems(world, player, tier.value("prizes", Json::array()));
    return Json::array({GameWorld::packet(MOD_CZ, CzAct::ACT_INV_PRIZE_GAIN, {{"amount", complete}})});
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
    world.on(MOD_GUIDANCE, actions::ZhidianProcessor::ACT_GAIN, thank);
    world.on(MOD_CZ, CzAct::ACT_QUERY_MONTH_CARD_HUODONG, monthCardQuery);
    world.on(MOD_CZ, CzAct::ACT_QUERY_MONTH_CARD_BUY, buyMonthCard);
    world.on(MOD_CZ, CzAct::ACT_GAIN_MONTH_CARD_PRIZE, claimMonthCard);
    world.on(MOD_CZ, CzAct::ACT_QUERY_CONSUME_HUODONG, rebateQuery);
    world.on(MOD_CZ, CzAct::ACT_GAIN_CONSUME_AMOUNT_PRIZE, rebateGain);
    world.on(MOD_CZ, CzAct::ACT_INV_PRIZE_QUERY, invitationQuery);
    world.on(MOD_CZ, CzAct::ACT_INV_PRIZE_GAIN, invitationGain);
    world.onGoldSpent(countSpending);
}

}  // namespace devserver::world

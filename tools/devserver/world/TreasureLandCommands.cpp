// The treasure land of the activity hub (module 20, actions 1 and 2), on the world's clock. The
// seed's "treasureLand" names the run ({huodongId, days, tiers: [{id, name, limit, reqYinbi,
// reqYuanbao, items: [{itemid, quantity, type, weight}]}]}). Per player, in
// features["treasureLand"]: {run, endMs, day, gains: [tier 1, 2, 3], digs}: a new huodongId in
// the seed starts a new run (its end the seed's days after the player's first query there),
// and a new local day starts the day's digs again. A dig pays the tier's price (silver for tier
// 1, gold after), draws a prize by weight (seededDraw by player and dig) and gives it: gold
// (type 2), silver (3), a skill (4: the prize's itemid is the skill, its "level" the skill's
// level, which the reply names in itemId and the skill in select), else items of the bag.
#include <algorithm>
#include <string>

#include "client/net/client/handlers/FudiProcessor.h"
#include "client/net/client/handlers/SkillProcessor.h"
#include "devserver/world/ClientActions.h"
#include "devserver/world/GameWorld.h"
#include "devserver/world/ItemBag.h"
#include "devserver/world/LocalTime.h"
#include "devserver/world/SeededDraw.h"
#include "devserver/world/Skills.h"
#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

namespace {

constexpr int MOD = ModuleCodes::MOD_FUDI;
using Act = actions::FudiProcessor;
constexpr std::uint64_t DIG_SEED = 0xF0D1D16ULL;
constexpr std::int64_t DAY_MS = 24LL * 3600 * 1000;
constexpr int TIERS = 3;
constexpr int TYPE_GOLD = 2;
constexpr int TYPE_SILVER = 3;
constexpr int TYPE_SKILL = 4;

const Json& landSeed(const GameWorld& world) { return seedObject(world, "treasureLand"); }

const Json& tiers(const GameWorld& world) {
    static const Json none = Json::array();
    const Json& seed = landSeed(world);
    const auto found = seed.find("tiers");
    return found != seed.end() && found->is_array() ? *found : none;
}

Json& landOf(GameWorld& world, Player& player) {
    const Json& seed = landSeed(world);
    const std::string run = seed.value("huodongId", "");
    Json& state = player.features["treasureLand"];
    if (!state.is_object() || state.value("run", "") != run)
        state = {{"run", run}, {"endMs", world.nowMs() + seed.value("days", 7) * DAY_MS}, {"digs", 0}};
    const long long today = localDay(world);
    if (state.value("day", 0LL) != today) {
        state["day"] = today;
        state["gains"] = Json::array({0, 0, 0});
    }
    return state;
}

int secondsLeft(const GameWorld& world, const Json& state) {
    return int(std::max<std::int64_t>(0, (state["endMs"].get<std::int64_t>() - world.nowMs()) / 1000));
}

Json gainList(const Json& state) {
    Json gains = Json::array();
    for (int tier = 1; tier <= TIERS; ++tier)
        gains.push_back({{"fudiId", tier}, {"gained", state["gains"][std::size_t(tier - 1)]}});
    return gains;
}

Json hint(const char* text) { return Json::array({GameWorld::hint(text)}); }

Json query(GameWorld& world, Command& command) {
    const Json& state = landOf(world, *command.player);
    const bool withTiers = command.payload.flag("isRequestFudis", false);
    return Json::array({GameWorld::packet(MOD, Act::ACT_QUERY,
                                          {{"now", world.nowMs() / 1000},
                                           {"left", secondsLeft(world, state)},
                                           {"huodongId", state["run"]},
                                           {"gains", gainList(state)},
                                           {"fudis", withTiers ? tiers(world) : Json::array()}})});
}

// The prize position a draw falls on, by the prizes' weights (each at least 1).
std::size_t drawn(const Json& items, std::uint64_t draw) {
    long long total = 0;
    for (const Json& item : items) total += std::max(1, item.value("weight", 1));
    long long at = static_cast<long long>(draw % std::uint64_t(total));
    for (std::size_t i = 0; i < items.size(); ++i) {
        at -= std::max(1, items[i].value("weight", 1));
        if (at < 0) return i;
    }
    return items.size() - 1;
}

void givePrize(GameWorld& world, Player& player, const Json& prize) {
    const int type = prize.value("type", 0);
    const int quantity = prize.value("quantity", 0);
    if (type == TYPE_GOLD) return changeItem(world, player, -1, quantity);
    if (type == TYPE_SILVER) return changeItem(world, player, -2, quantity);
    if (type == TYPE_SKILL) {
        Json& skills = skillState(world, player);
        Json skill = newSkill(skills, prize.value("itemid", 0), std::max(1, prize.value("level", 1)));
        skills["skills"].push_back(skill);
        world.push(player,
                   GameWorld::packet(ModuleCodes::MOD_SKILL, actions::SkillProcessor::ACTION_UPDATE_SKILL_INFO, skill));
        return;
    }
    changeItem(world, player, prize.value("itemid", 0LL), quantity);
}

Json dig(GameWorld& world, Command& command) {
    Player& player = *command.player;
    Json& state = landOf(world, player);
    const int tier = command.payload.intOr("fudiId", 0);
    const Json& all = tiers(world);
    if (tier < 1 || tier > TIERS || std::size_t(tier) > all.size()) return hint("没有这个宝地");
    if (secondsLeft(world, state) <= 0) return hint("活动已经结束");
    const Json& row = all[std::size_t(tier - 1)];
    const Json items = row.value("items", Json::array());
    if (items.empty()) return hint("没有这个宝地");
    const int gained = state["gains"][std::size_t(tier - 1)].get<int>();
    if (gained >= row.value("limit", 0)) return hint("考古次数已用完！");
    const bool silver = tier == 1;
    const int price = row.value(silver ? "reqYinbi" : "reqYuanbao", 0);
    if (itemCount(world, player, silver ? -2 : -1) < price) return hint(silver ? "银币不足！" : "元宝不足");
    changeItem(world, player, silver ? -2 : -1, -price);
    const int digs = state.value("digs", 0);
    const std::size_t position = drawn(items, seededDraw(DIG_SEED, player.playerId, std::uint64_t(digs)));
    const Json& prize = items[position];
    givePrize(world, player, prize);
    state["digs"] = digs + 1;
    state["gains"][std::size_t(tier - 1)] = gained + 1;
    const int type = prize.value("type", 0);
    // A skill prize names the skill in select and its level in itemId.
    const bool skill = type == TYPE_SKILL;
    return Json::array(
        {GameWorld::packet(MOD, Act::ACT_GAIN,
                           {{"now", world.nowMs() / 1000},
                            {"left", secondsLeft(world, state)},
                            {"type", type},
                            {"itemId", skill ? std::max(1, prize.value("level", 1)) : prize.value("itemid", 0)},
                            {"select", skill ? prize.value("itemid", 0) : 0},
                            {"gained", gained + 1},
                            {"position", int(position)}})});
}

}  // namespace

void registerTreasureLandCommands(GameWorld& world) {
    world.on(MOD, Act::ACT_QUERY, &query);
    world.on(MOD, Act::ACT_GAIN, &dig);
}

}  // namespace devserver::world

// Fishing for potential (module 33), on the world's clock. Per player, in features["fishing"]:
// {day, chooseCount, drinkCount, pos, teaBagCount, teaBagCountToday, draws}: on each local day
// the seed's "fishing" / "trips" fishing trips and four free bait choices; a further choice
// costs the seed's "price" gold more each time, the top bait (4) 100 gold. Each choice draws
// a bait 0 to 3 (seededDraw by player and choice) and earns a coupon. A trip raises the
// member's potential by the bait's gain, up to twice his level, and puts bait 0 on the hook;
// coupons buy the crew training item (5 for 10, 50 for 100).
#include <algorithm>
#include <string>

#include "client/net/client/handlers/TeaProcessor.h"
#include "devserver/world/ClientActions.h"
#include "devserver/world/CrewRoster.h"
#include "devserver/world/GameWorld.h"
#include "devserver/world/ItemBag.h"
#include "devserver/world/LocalTime.h"
#include "devserver/world/SeededDraw.h"
#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

namespace {

constexpr int MOD = ModuleCodes::MOD_TEA;
using Act = actions::TeaProcessor;
constexpr std::uint64_t BAIT_SEED = 0xF15B1ULL;
constexpr int FREE_CHOICES = 4;
constexpr int TOP_BAIT = 4;
constexpr int TOP_BAIT_PRICE = 100;
constexpr int GAINS[] = {1, 2, 4, 6, 8};
constexpr int TRAINING_ITEM = 25070001;

const Json& fishingSeed(const GameWorld& world) { return seedObject(world, "fishing"); }

Json& fishingOf(GameWorld& world, Player& player) {
    Json& state = player.features["fishing"];
    if (!state.is_object()) state = {{"teaBagCount", 0}, {"draws", 0}};
    const long long today = localDay(world);
    if (state.value("day", 0LL) != today) {
        state["day"] = today;
        state["chooseCount"] = 0;
        state["drinkCount"] = fishingSeed(world).value("trips", 3);
        state["teaBagCountToday"] = 0;
        state["pos"] = 0;
    }
    return state;
}

// The gold the next bait choice costs: nothing while free choices are left.
int choicePrice(const GameWorld& world, const Json& state) {
    const int paid = state["chooseCount"].get<int>() - FREE_CHOICES;
    return paid < 0 ? 0 : fishingSeed(world).value("price", 10) * (paid + 1);
}

Json reply(GameWorld& world, int action, const Json& state) {
    return Json::array({GameWorld::packet(MOD, action,
                                          {{"teaBagCount", state["teaBagCount"]},
                                           {"teaBagCountToday", state["teaBagCountToday"]},
                                           {"chooseCount", state["chooseCount"]},
                                           {"drinkCount", state["drinkCount"]},
                                           {"yuanbaoCost", choicePrice(world, state)},
                                           {"pos", state["pos"]}})});
}

Json hint(const char* text) { return Json::array({GameWorld::hint(text)}); }

Json query(GameWorld& world, Command& command) {
    return reply(world, Act::QUERY_TEA, fishingOf(world, *command.player));
}

Json chooseBait(GameWorld& world, Command& command) {
    Player& player = *command.player;
    Json& state = fishingOf(world, player);
    if (state["pos"].get<int>() >= TOP_BAIT) return hint("已经是最好的鱼饵了");
    const bool top = command.payload.intOr("isAverage", 0) == 1;
    const int price = top ? TOP_BAIT_PRICE : choicePrice(world, state);
    if (itemCount(world, player, -1) < price) return hint("元宝不足");
    if (price > 0) changeItem(world, player, -1, -price);
    if (top) {
        state["pos"] = TOP_BAIT;
    } else {
        const int draws = state.value("draws", 0);
        state["draws"] = draws + 1;
        state["pos"] = int(seededDraw(BAIT_SEED, player.playerId, std::uint64_t(draws)) % TOP_BAIT);
        state["chooseCount"] = state["chooseCount"].get<int>() + 1;
    }
    state["teaBagCount"] = state["teaBagCount"].get<int>() + 1;
    state["teaBagCountToday"] = state["teaBagCountToday"].get<int>() + 1;
    return reply(world, Act::REQUEST_CHOOSE_TEA_BAG, state);
}

Json fish(GameWorld& world, Command& command) {
    Player& player = *command.player;
    Json& state = fishingOf(world, player);
    if (state["drinkCount"].get<int>() <= 0) return hint("今日垂钓次数已用完");
    Json* role = ownedRole(crewOf(world, player), command.payload.intOr("roleId", 0));
    if (!role) return hint("没有这个船员");
    const int cap = role->value("level", 0) * 2;
    const int potential = role->value("potentialOfTea", 0);
    const int gain = GAINS[std::clamp(state["pos"].get<int>(), 0, TOP_BAIT)];
    if (potential >= cap || potential + gain > cap) return hint("该船员太累，需要休息！请更换其他船员哦~");
    (*role)["potentialOfTea"] = potential + gain;
    state["drinkCount"] = state["drinkCount"].get<int>() - 1;
    state["pos"] = 0;
    // The member's record goes ahead of the reply: the bait page reads the crew bag's
    // potential when the reply comes.
    Json packets = Json::array({rolePacket(world, player, *role)});
    for (Json& packet : reply(world, Act::REQUEST_DRINK, state)) packets.push_back(std::move(packet));
    return packets;
}

Json exchange(GameWorld& world, Command& command) {
    Player& player = *command.player;
    Json& state = fishingOf(world, player);
    const int type = command.payload.intOr("type", -1);
    if (type != 0 && type != 1) return hint("没有这个兑换");
    const int coupons = type == 0 ? 5 : 50;
    if (state["teaBagCount"].get<int>() < coupons) return hint(type == 0 ? "优惠券不足5个！" : "优惠券不足50个！");
    state["teaBagCount"] = state["teaBagCount"].get<int>() - coupons;
    changeItem(world, player, TRAINING_ITEM, type == 0 ? 10 : 100);
    return reply(world, Act::REQUEST_EXCHANGE, state);
}

}  // namespace

void registerFishingCommands(GameWorld& world) {
    world.on(MOD, Act::QUERY_TEA, &query);
    world.on(MOD, Act::REQUEST_CHOOSE_TEA_BAG, &chooseBait);
    world.on(MOD, Act::REQUEST_DRINK, &fish);
    world.on(MOD, Act::REQUEST_EXCHANGE, &exchange);
}

}  // namespace devserver::world

// The fortune slot of the activity hub (module 26), on the world's clock. Per player, in
// features["fortune"]: {endMs, left, spins}: the activity ends the seed's "fortune" / "days"
// after the player's first query; he has the seed's "chances" spins, the n-th (from 0) costing
// the seed's prices[n] gold (the last price for later ones) and paying a gold amount drawn
// from the price (seededDraw of the world's draw seed, by player and spin). Each spin pushes a
// message line naming a development player (the seed's arena players and the fortune's own
// "names", one of which holds markup characters); the query carries the seed's opening lines.
#include <algorithm>
#include <string>
#include <vector>

#include "client/net/client/handlers/ZhaoCaiProcessor.h"
#include "devserver/world/ClientActions.h"
#include "devserver/world/GameWorld.h"
#include "devserver/world/ItemBag.h"
#include "devserver/world/SeededDraw.h"
#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

namespace {

constexpr int MOD_ZHAOCAI = ModuleCodes::MOD_ZHAOCAI;
using ZhaoCaiAct = actions::ZhaoCaiProcessor;
constexpr std::uint64_t PAYOUT_SEED = 0x20CA1F0E7ULL;
constexpr std::int64_t DAY_MS = 24LL * 60 * 60 * 1000;

Json refuse(const char* text) { return Json::array({GameWorld::hint(text)}); }

const Json& fortuneSeed(const GameWorld& world) { return seedObject(world, "fortune"); }

int priceOf(const GameWorld& world, int spin) {
    const Json& seed = fortuneSeed(world);
    const auto prices = seed.find("prices");
    if (prices == seed.end() || !prices->is_array() || prices->empty()) return 10;
    return (*prices)[std::min<std::size_t>(std::size_t(spin), prices->size() - 1)].get<int>();
}

// The names the message lines take: the arena's development players, then the fortune's own.
std::vector<std::string> namesOf(const GameWorld& world) {
    std::vector<std::string> names;
    const Json& seed = world.seed();
    if (const auto arena = seed.find("arena"); arena != seed.end() && arena->is_object())
        if (const auto players = arena->find("players"); players != arena->end() && players->is_array())
            for (const Json& player : *players)
                if (player.is_object() && player.contains("name")) names.push_back(player.value("name", std::string()));
    const Json& fortune = fortuneSeed(world);
    if (const auto own = fortune.find("names"); own != fortune.end() && own->is_array())
        for (const Json& name : *own)
            if (name.is_string()) names.push_back(name.get<std::string>());
    if (names.empty()) names.emplace_back("船长");
    return names;
}

Json& fortuneOf(GameWorld& world, Player& player) {
    Json& fortune = player.features["fortune"];
    if (!fortune.is_object()) fortune = Json::object();
    if (!fortune.contains("endMs")) {
        const Json& seed = fortuneSeed(world);
        fortune["endMs"] = world.nowMs() + seed.value("days", 3) * DAY_MS;
        fortune["left"] = seed.value("chances", 5);
        fortune["spins"] = 0;
    }
    return fortune;
}

int secondsLeft(const GameWorld& world, const Json& fortune) {
    return int(std::max<std::int64_t>(0, (fortune["endMs"].get<std::int64_t>() - world.nowMs()) / 1000));
}

Json query(GameWorld& world, Command& command) {
    const Json& fortune = fortuneOf(world, *command.player);
    const Json& seed = fortuneSeed(world);
    Json lines = seed.contains("lines") && seed["lines"].is_array() ? seed["lines"] : Json::array();
    return Json::array({GameWorld::packet(MOD_ZHAOCAI, ZhaoCaiAct::ACT_REQUEST_QUERY,
                                          {{"left", fortune["left"]},
                                           {"cost", priceOf(world, fortune["spins"].get<int>())},
                                           {"endTime", secondsLeft(world, fortune)},
                                           {"msg", lines}})});
}

Json spin(GameWorld& world, Command& command) {
    Player& player = *command.player;
    Json& fortune = fortuneOf(world, player);
    const int left = fortune["left"].get<int>();
    if (left <= 0) return refuse("报告船长，您的次数已经用完！");
    if (secondsLeft(world, fortune) <= 0) return refuse("活动已经结束");
    const int spins = fortune["spins"].get<int>();
    const int cost = priceOf(world, spins);
    if (itemCount(world, player, -1) < cost) return refuse("元宝不足");
    const std::uint64_t draw = seededDraw(PAYOUT_SEED ^ world.drawSeed(), player.playerId, std::uint64_t(spins));
    // From the price to three times the price.
    const int payout = cost + int(draw % std::uint64_t(2 * cost + 1));
    changeItem(world, player, -1, payout - cost);
    fortune["left"] = left - 1;
    fortune["spins"] = spins + 1;
    const std::vector<std::string> names = namesOf(world);
    const std::string& name = names[std::size_t((draw >> 16) % names.size())];
    world.push(player, GameWorld::packet(MOD_ZHAOCAI, ZhaoCaiAct::ACT_NOTICE_ROLLMESSAGE,
                                         {{"msg", name + "花费" + std::to_string(cost) + "元宝，获得了" +
                                                      std::to_string(payout) + "元宝！"}}));
    return Json::array({GameWorld::packet(MOD_ZHAOCAI, ZhaoCaiAct::ACT_REQUEST_YBRESULT,
                                          {{"left", left - 1},
                                           {"ybCount", payout},
                                           {"nextCost", priceOf(world, spins + 1)},
                                           {"endTime", secondsLeft(world, fortune)},
                                           {"cost", cost}})});
}

}  // namespace

void registerFortuneSlotCommands(GameWorld& world) {
    world.on(MOD_ZHAOCAI, ZhaoCaiAct::ACT_REQUEST_QUERY, &query);
    world.on(MOD_ZHAOCAI, ZhaoCaiAct::ACT_REQUEST_YBRESULT, &spin);
}

}  // namespace devserver::world

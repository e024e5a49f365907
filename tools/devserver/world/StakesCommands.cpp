// The stakes game of the activity hub (module 29), on the world's clock. Per player, in
// features["stakes"]: {refreshMs, round, games, pairs}: the offer of up to three stake pairs
// ({fromId, fromCount, toId, toCount}; 1 silver, 5 gold, else an item of the bag) stands until
// refreshMs, then the next one of the seed's "stakes" / "offers" is drawn (seededDraw by player
// and round) for the seed's "hours". A game takes the row and the stake's uid (never the
// throw): the world draws the outcome (seededDraw by player and game: 0 lost, 1 even, 2 won),
// takes the stake for a loss and gives the prize once or twice otherwise. The third row is
// for VIP 4 and above. A refused game answers success false. Both draws start from the world's
// draw seed (GameWorld::drawSeed).
#include <algorithm>
#include <string>

#include "client/net/client/handlers/CaiQuanProcessor.h"
#include "devserver/world/ClientActions.h"
#include "devserver/world/GameWorld.h"
#include "devserver/world/ItemBag.h"
#include "devserver/world/SeededDraw.h"
#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

namespace {

constexpr int MOD = ModuleCodes::MOD_CAIQUAN;
using Act = actions::CaiQuanProcessor;
constexpr std::uint64_t OFFER_SEED = 0x5AC3F0A1ULL;
constexpr std::uint64_t OUTCOME_SEED = 0xCA1C0A2ULL;
constexpr std::int64_t HOUR_MS = 3600LL * 1000;
constexpr int SILVER = 1;
constexpr int GOLD = 5;
constexpr int VIP_ROW_LEVEL = 4;

const Json& stakesSeed(const GameWorld& world) { return seedObject(world, "stakes"); }

// The bag's id of a stake or prize: silver and gold are the bag's -2 and -1.
long long bagId(int id) {
    if (id == SILVER) return -2;
    if (id == GOLD) return -1;
    return id;
}

Json emptyPair() { return {{"fromId", 0}, {"fromCount", 0}, {"toId", 0}, {"toCount", 0}}; }

Json drawOffer(GameWorld& world, Player& player, int round) {
    const Json& seed = stakesSeed(world);
    const auto offers = seed.find("offers");
    Json pairs = Json::array({emptyPair(), emptyPair(), emptyPair()});
    if (offers == seed.end() || !offers->is_array() || offers->empty()) return pairs;
    const std::size_t pick =
        seededDraw(OFFER_SEED ^ world.drawSeed(), player.playerId, std::uint64_t(round)) % offers->size();
    const Json& offer = (*offers)[pick];
    for (std::size_t i = 0; i < 3 && offer.is_array() && i < offer.size(); ++i)
        if (offer[i].is_object()) pairs[i] = offer[i];
    return pairs;
}

Json& stakesOf(GameWorld& world, Player& player) {
    Json& state = player.features["stakes"];
    if (!state.is_object()) state = {{"round", 0}, {"games", 0}};
    if (!state.contains("refreshMs") || world.nowMs() >= state["refreshMs"].get<std::int64_t>()) {
        const int round = state.value("round", 0);
        state["pairs"] = drawOffer(world, player, round);
        state["round"] = round + 1;
        state["refreshMs"] = world.nowMs() + stakesSeed(world).value("hours", 6) * HOUR_MS;
    }
    return state;
}

Json offerPacket(GameWorld& world, const Json& state) {
    const std::int64_t leftMs = std::max<std::int64_t>(0, state["refreshMs"].get<std::int64_t>() - world.nowMs());
    return GameWorld::packet(MOD, Act::ACT_QUERY,
                             {{"lastRefreshTime", int(leftMs / 1000)},
                              {"pair0", state["pairs"][0]},
                              {"pair1", state["pairs"][1]},
                              {"pair2", state["pairs"][2]}});
}

Json refused() { return Json::array({GameWorld::packet(MOD, Act::ACT_DO, {{"rand", 0}, {"success", false}})}); }

Json query(GameWorld& world, Command& command) {
    return Json::array({offerPacket(world, stakesOf(world, *command.player))});
}

Json play(GameWorld& world, Command& command) {
    Player& player = *command.player;
    Json& state = stakesOf(world, player);
    const int row = command.payload.intOr("itemPos", -1);
    if (row < 0 || row > 2) return refused();
    if (row == 2 && player.record.value("vip", 0) < VIP_ROW_LEVEL) return refused();
    const Json pair = state["pairs"][std::size_t(row)];
    const int fromId = pair.value("fromId", 0);
    const int fromCount = pair.value("fromCount", 0);
    if (fromId == 0 || itemCount(world, player, bagId(fromId)) < std::max(1, fromCount)) return refused();
    const int games = state.value("games", 0);
    const int outcome = int(seededDraw(OUTCOME_SEED ^ world.drawSeed(), player.playerId, std::uint64_t(games)) % 3);
    state["games"] = games + 1;
    if (outcome == 0)
        changeItem(world, player, bagId(fromId), -fromCount);
    else
        changeItem(world, player, bagId(pair.value("toId", 0)), outcome * pair.value("toCount", 0));
    // The offer rides along again, as the server sends it after every game.
    world.push(player, offerPacket(world, state));
    return Json::array({GameWorld::packet(MOD, Act::ACT_DO, {{"rand", outcome}, {"success", true}})});
}

}  // namespace

void registerStakesCommands(GameWorld& world) {
    world.on(MOD, Act::ACT_QUERY, &query);
    world.on(MOD, Act::ACT_DO, &play);
}

}  // namespace devserver::world

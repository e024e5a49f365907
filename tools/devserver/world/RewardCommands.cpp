// The timed activities with rewards (module 37): the activities of the seed's "rewards" run
// from the player's first look at them for their "days", each entry taken up to its "times".
// A claim entry is open from its "level"; an exchange is open while the player has its cost;
// the lottery draws one of its eight prizes by a generator seeded per player and draw, so a
// run can be replayed. What a take gives and costs goes through the player's bag. Per player
// under features["rewards"]: when the activities started for him ("since"), the takes per
// activity and entry ("taken") and the count of entries ready to take ("ready"), which the
// home badge reads.
#include <algorithm>
#include <random>
#include <string>

#include "client/net/client/handlers/LTHuodongProcessor.h"
#include "devserver/world/ClientActions.h"
#include "devserver/world/GameWorld.h"
#include "devserver/world/ItemBag.h"
#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

namespace {

constexpr int MOD = ModuleCodes::MOD_LTHUODONG;
constexpr int ACT_QUERY = actions::LTHuodongProcessor::ACT_LT_QUERY;
constexpr int ACT_GAIN = actions::LTHuodongProcessor::ACT_LT_GAIN;
constexpr int ACT_UPDATE = actions::LTHuodongProcessor::ACT_LT_UPDATE;
// The LL keeps day products in 64 bits: 30 days make 2,592,000,000 ms, more than a 32-bit int
// holds.
constexpr std::int64_t DAY_MS = 24LL * 3600 * 1000;
constexpr const char* REFUSED = "暂时无法领取";

// Returns a reference, with a static empty array as the fallback, because `gain` takes begin and
// end from separate calls and its iterators must belong to one and the same array.
const Json& activities(const GameWorld& world) {
    static const Json none = Json::array();
    const Json& seed = seedObject(world, "rewards");
    const auto list = seed.find("activities");
    return list != seed.end() && list->is_array() ? *list : none;
}

// Fills in whatever part of the state is missing, so the first call for a player fixes "since" and
// later calls leave it alone. `taken` reads "taken" through a const reference, which may not name
// an absent key, so its state has to come from here.
Json& stateOf(GameWorld& world, Player& player) {
    Json& state = player.features["rewards"];
    if (!state.is_object()) state = Json::object();
    if (!state.contains("since")) state["since"] = world.nowMs();
    if (!state["taken"].is_object()) state["taken"] = Json::object();
    return state;
}

// JSON object keys are text, so both numbers are turned into strings: entry 0 of activity 3 is
// counted under ["3"]["0"]. An activity or entry with no take yet gives 0.
int taken(const Json& state, int activity, int index) {
    const Json& byActivity = state["taken"].value(std::to_string(activity), Json::object());
    return byActivity.is_object() ? byActivity.value(std::to_string(index), 0) : 0;
}

// An empty cost is affordable, so an exchange that lists none is ready while it has takes left.
bool affords(GameWorld& world, Player& player, const Json& cost) {
    for (const Json& item : cost)
        if (itemCount(world, player, item.value("itemId", 0)) < item.value("num", 0)) return false;
    return true;
}

// 0 not yet, 1 ready, 2 taken as often as it may be.
int entryState(GameWorld& world, Player& player, const Json& state, int activity, const Json& entry) {
    // With "times" 3 and two takes made, one is left. The count can fall below zero when the
    // seed's "times" is lowered after the takes, and that also reads as state 2.
    const int left = entry.value("times", 1) - taken(state, activity, entry.value("index", 0));
    if (left <= 0) return 2;
    const std::string type = entry.value("prizeType", "prize");
    if (type == "random") return 1;
    if (type == "exchange") return affords(world, player, entry.value("cost", Json::array())) ? 1 : 0;
    return player.record.value("level", 1) >= entry.value("level", 0) ? 1 : 0;
}

// Builds the client's view of one activity from the seed and the player's state. The end is
// counted from the player's own "since", so two players can see different times left for the same
// activity.
Json activityOf(GameWorld& world, Player& player, const Json& seed) {
    const Json& state = stateOf(world, player);
    const int id = seed.value("id", 0);
    const std::int64_t end = state.value("since", std::int64_t{0}) + seed.value("days", 7) * DAY_MS;
    Json prizes = Json::array();
    int ready = 0;
    for (const Json& entry : seed.value("prizes", Json::array())) {
        const int status = entryState(world, player, state, id, entry);
        // Counts entries, not takes: an entry with three takes left adds one to "prizeNum".
        if (status == 1) ++ready;
        prizes.push_back(
            {{"index", entry.value("index", 0)},
             {"prizeType", entry.value("prizeType", "prize")},
             {"state", status},
             {"canGainNum", std::max(0, entry.value("times", 1) - taken(state, id, entry.value("index", 0)))},
             {"desc", entry.value("desc", "")},
             {"prize", entry.value("prize", Json::array())},
             {"cost", entry.value("cost", Json::array())}});
    }
    return {{"id", id},
            {"title", seed.value("title", "")},
            {"desc", seed.value("desc", "")},
            {"priority", seed.value("priority", 0)},
            {"remainTime", std::max<std::int64_t>(0, end - world.nowMs())},
            {"prizeNum", ready},
            {"msg", seed.value("msg", Json::array())},
            {"prizes", std::move(prizes)}};
}

// Besides building the list, this stores the sum of the ready entries in the player's state;
// `gain` and `rewardsReady` call it for that alone and drop the list.
Json allActivities(GameWorld& world, Player& player) {
    Json list = Json::array();
    int ready = 0;
    for (const Json& seed : activities(world)) {
        list.push_back(activityOf(world, player, seed));
        ready += list.back()["prizeNum"].get<int>();
    }
    stateOf(world, player)["ready"] = ready;
    return list;
}

Json query(GameWorld& world, Command& command) {
    return Json::array({GameWorld::packet(MOD, ACT_QUERY, {{"huodongs", allActivities(world, *command.player)}})});
}

void give(GameWorld& world, Player& player, int itemId, int amount) { changeItem(world, player, itemId, amount); }

// The lottery's pick among its ring: weighted by each prize's "weight" (1 when missing).
std::size_t draw(const GameWorld& world, const Player& player, const Json& ring, int drawsMade) {
    // The seed sum differs by player and by draw: with lottery seed 7, player 12 and two draws
    // made it is 7 + 12000 + 2 = 12009. The arithmetic is unsigned, so a large id wraps around
    // instead of overflowing.
    const unsigned seed = world.seed()["rewards"].value("lotterySeed", 7u);
    std::mt19937 random(seed + static_cast<unsigned>(player.playerId) * 1000u + static_cast<unsigned>(drawsMade));
    std::vector<int> weights;
    // A weight below 1 is raised to 1, so no prize in the ring is impossible. Weights 1, 1 and 2
    // give chances of a quarter, a quarter and a half.
    for (const Json& prize : ring) weights.push_back(std::max(1, prize.value("weight", 1)));
    std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
    return pick(random);
}

// Keeps the ring's order, so the winning position that `gain` sends points at the same prize in
// the stripped list.
Json strip(const Json& ring) {
    Json items = Json::array();
    for (const Json& prize : ring)
        items.push_back({{"itemId", prize.value("itemId", 0)},
                         {"num", prize.value("num", 0)},
                         {"extra", prize.value("extra", Json::object())}});
    return items;
}

Json gain(GameWorld& world, Command& command) {
    Player& player = *command.player;
    // The -1 defaults keep a request without these fields from matching a seed row that lacks its
    // own "id" or "index", since such a row counts as 0.
    const int id = command.payload.intOr("huodongId", -1);
    const int index = command.payload.intOr("index", -1);
    const auto seed = std::find_if(activities(world).begin(), activities(world).end(),
                                   [id](const Json& a) { return a.value("id", 0) == id; });
    if (seed == activities(world).end()) return Json::array({GameWorld::hint(REFUSED)});
    // A local copy, because `value` returns a temporary and `entry` must point into an array that
    // lives until the end of the function.
    const Json entries = seed->value("prizes", Json::array());
    const auto entry =
        std::find_if(entries.begin(), entries.end(), [index](const Json& e) { return e.value("index", 0) == index; });
    Json& state = stateOf(world, player);
    if (entry == entries.end() || entryState(world, player, state, id, *entry) != 1)
        return Json::array({GameWorld::hint(REFUSED)});

    // The count before this take serves as the draw number, so an entry's first draw uses 0. The
    // take is recorded before any item moves.
    const int made = taken(state, id, index);
    state["taken"][std::to_string(id)][std::to_string(index)] = made + 1;
    Json answer{{"id", id}, {"ret", true}, {"result", true}, {"index", index}};
    if (entry->value("prizeType", "prize") == "random") {
        const Json ring = entry->value("prize", Json::array());
        const std::size_t won = draw(world, player, ring, made);
        give(world, player, ring[won].value("itemId", 0), ring[won].value("num", 0));
        // For a lottery the answer's "index" becomes the winning place in the ring instead of the
        // entry's index, and "prizes" carries the whole ring, not just what was won.
        answer["index"] = static_cast<int>(won);
        answer["prizes"] = strip(ring);
    } else {
        // The cost goes out as negative amounts before the prizes come in; `entryState` has
        // already found the player able to pay it.
        for (const Json& item : entry->value("cost", Json::array()))
            give(world, player, item.value("itemId", 0), -item.value("num", 0));
        for (const Json& item : entry->value("prize", Json::array()))
            give(world, player, item.value("itemId", 0), item.value("num", 0));
        answer["prizes"] = strip(entry->value("prize", Json::array()));
    }
    // Built after the items have moved, so the update shows the new takes and what the player can
    // still afford. All activities are then counted again, as the same items may open or close
    // exchanges elsewhere, though only this activity is sent.
    Json changed = activityOf(world, player, *seed);
    allActivities(world, player);
    return Json::array({GameWorld::packet(MOD, ACT_GAIN, std::move(answer)),
                        GameWorld::packet(MOD, ACT_UPDATE, {{"huodongs", Json::array({std::move(changed)})}})});
}

}  // namespace

// Counts afresh instead of trusting the stored number, because the player's level and bag can
// change between looks. It goes through `stateOf`, so calling it for a new player also starts his
// activities' time.
int rewardsReady(GameWorld& world, Player& player) {
    allActivities(world, player);
    return featureObject(player, "rewards").value("ready", 0);
}

void registerRewardCommands(GameWorld& world) {
    world.on(MOD, ACT_QUERY, query);
    world.on(MOD, ACT_GAIN, gain);
}

}  // namespace devserver::world

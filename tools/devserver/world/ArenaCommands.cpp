// The arena (module 13) and the cross-server arena. Each player has his own ladder of the
// seed's development players ("arena.players", rank 1 first) and enters it last; a won
// challenge of a higher rank swaps the two. Holding a rank earns the "Arena"/"RankPoint" points
// every 10 minutes, a fight earns score, a challenge takes one of the day's challenges and one
// energy, and score is exchanged for the "Arena"/"prize" rows. The cross-server ladder holds a
// hundred players made from the seed's names on several servers; an unranked player may
// challenge ranks 96 to 100, a ranked one the five ranks above his own. Its reports are the
// fights among its top ten and the player's own, replayed from their seeds by the fight rule.
// After each challenge the arena title rises to the level the player's rank has reached.
#include <algorithm>

#include "devserver/world/Bag.h"
#include "devserver/world/DatTables.h"
#include "devserver/world/FightMaker.h"
#include "client/net/client/handlers/ArenaProcessor.h"
#include "client/net/client/handlers/FightProcessor.h"
#include "client/net/client/handlers/TeamProcessor.h"
#include "devserver/world/ClientActions.h"
#include "devserver/world/GameWorld.h"
#include "devserver/world/ItemBag.h"
#include "devserver/world/LocalTime.h"
#include "devserver/world/Titles.h"
#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

namespace {

constexpr int MOD = ModuleCodes::MOD_ARENA;
using Act = actions::ArenaProcessor;
constexpr int MOD_FIGHT = ModuleCodes::MOD_FIGHT;
constexpr int ACT_FIGHT_RESULT = actions::FightProcessor::ACT_FIGHT_RESULT;
constexpr int MOD_TEAM = ModuleCodes::MOD_TEAM;
// The type goes both to makeFight and into the fight seed, so an arena fight and a cross-server
// fight do not share a seed input even when the other numbers agree.
constexpr int TYPE_ARENA = 2;
constexpr int TYPE_KUAFU = 6;
// Each of these three numbers goes with one record field in the setStat calls: "yuanbao", "yinbi"
// and "yuanqi". The number and the field name must be changed together.
constexpr int STAT_YUANBAO = 4;
constexpr int STAT_YINBI = 5;
constexpr int STAT_YUANQI = 6;
// The one item id useToken accepts. How many are left is kept in the arena state's "tokens", not
// read from the bag.
constexpr int TOKEN_ITEM = 25040001;
// In seconds. accruePoints pays whole periods only.
constexpr int POINT_PERIOD_S = 600;
constexpr int KUAFU_SIZE = 100;
// One past the last place, so an unranked player can use the same window arithmetic as a ranked
// one: 101 - 5 = 96, which opens ranks 96 to 100.
constexpr int KUAFU_UNRANKED = 101;
constexpr int KUAFU_SPAN = 5;
// Used twice: the seeded reports pair places below this number, and kuafuFight keeps this many of
// the player's own reports.
constexpr int REPORT_TOP = 10;
// Used when the price sheet has no row for the meal being bought.
constexpr int MEAL_PRICE = 20;
// The title of the arena rank ("超人气新星").
constexpr int PK_TITLE = 103;

// Whole seconds, the unit of "pointsAt" and POINT_PERIOD_S.
std::int64_t now(const GameWorld& world) { return world.nowMs() / 1000; }

const Json& arenaSeed(const GameWorld& world) { return seedObject(world, "arena"); }

int seedInt(const GameWorld& world, const char* key, int fallback) { return arenaSeed(world).value(key, fallback); }

Json refuse(const char* text) { return Json::array({GameWorld::hint(text)}); }

// The cross-server arena is open on the seed's weekday ("kuafu.weekday", 0 Sunday to 6
// Saturday, the day its tab names) of the timed activities' clock, every day without one, and
// never with "kuafu.open" 0.
bool kuafuIsOpen(const GameWorld& world) {
    const Json kuafu = arenaSeed(world).value("kuafu", Json::object());
    if (kuafu.value("open", 1) == 0) return false;
    const auto weekday = kuafu.find("weekday");
    // A weekday that is not an integer counts as absent, which leaves the arena open every day.
    return weekday == kuafu.end() || !weekday->is_number_integer() || weekday->get<int>() == activityNow(world).tm_wday;
}

int stat(const Player& player, const char* field) { return rowInt(player.record, field); }

// A development player of the arena: {serverid, playerid, name, level, fighters}.
const Json* arenaPlayer(const GameWorld& world, int playerId) {
    // Held by reference because the result points into the seed itself; searching a local copy
    // would return a dangling pointer.
    const Json& seed = arenaSeed(world);
    const auto players = seed.find("players");
    if (players == seed.end() || !players->is_array()) return nullptr;
    for (const Json& p : *players)
        if (p.is_object() && p.value("playerid", 0) == playerId) return &p;
    return nullptr;
}

// The cross-server player at a ladder place (0 the first), made from the seed's names, servers
// and line-ups: the higher the place, the stronger the crew.
Json kuafuPlayer(const GameWorld& world, int place) {
    const Json kuafu = arenaSeed(world).value("kuafu", Json::object());
    const Json names = kuafu.value("names", Json::array({"海客"}));
    const Json servers = kuafu.value("servers", Json::array({1002}));
    const Json faces = kuafu.value("faces", Json::array({10000101}));
    // These counts are divisors below, so a seed that gives one of the lists must put at least one
    // entry in it. The defaults stand in only for a missing list.
    const int n = int(names.size()), s = int(servers.size()), f = int(faces.size());
    // Place 0 has strength 100 and place 99 has strength 1. A fighter of the first place therefore
    // has 300 + 12 * 100 = 1500 hp and 140 atk, one of the last 312 hp and 41 atk.
    const int strength = KUAFU_SIZE - place;
    Json fighters = Json::array();
    // The three fighters take neighbouring entries of the lists, each list wrapping at its own
    // length. Nothing is random, so a place yields the same crew on each call and need not be
    // stored.
    for (int i = 0; i < 3; ++i)
        fighters.push_back({{"face", faces[std::size_t((place + i) % f)]},
                            {"name", names[std::size_t((place + i) % n)]},
                            {"hp", 300 + 12 * strength},
                            {"atk", 40 + strength},
                            {"def", 20 + strength / 2},
                            {"mp", 30}});
    // The place number is added to tell players apart once the list of names starts again.
    const std::string name = names[std::size_t(place % n)].get<std::string>() + std::to_string(place + 1);
    // The ids run from 700001 to 700100, and arenaTeamOf subtracts 700001 to get the place back,
    // so the two must agree. The level is 25 + 100 / 2 = 75 at place 0 and 25 at place 99.
    return {{"serverid", servers[std::size_t(place % s)]},
            {"playerid", 700001 + place},
            {"name", name},
            {"level", std::clamp(25 + strength / 2, 25, 80)},
            {"fighters", fighters}};
}

// The player's arena: {ladder: [player ids, 0 for him], score, challenge, day, gained, enemies,
// pointsAt, tokens, meals, kuafu: {ladder, score, challenge, levels, reports, nextReport}}. A
// new player starts with the seed's "startScore" and cross-server "kuafu.startScore" (0 when it
// gives none).
Json freshState(const GameWorld& world) {
    // The order of the array is the ranking. With four seeded players the player's 0 is the fifth
    // entry, so he starts at rank 5.
    Json ladder = Json::array();
    for (const Json& p : arenaSeed(world).value("players", Json::array())) ladder.push_back(p.value("playerid", 0));
    ladder.push_back(0);
    // This ladder holds places for kuafuPlayer, not player ids. Place 0 is a real opponent here,
    // so the player's own mark is -1, and he has none until his first win.
    Json kuafuLadder = Json::array();
    for (int place = 0; place < KUAFU_SIZE; ++place) kuafuLadder.push_back(place);
    // A key added here must also be listed in stateOf's MEMBERS, or states already kept will not
    // receive it. "pointsAt" starts at the present, so no points are owed for earlier time.
    return {{"ladder", ladder},
            {"score", seedInt(world, "startScore", 0)},
            {"challenge", seedInt(world, "challenges", 10)},
            {"gained", Json::array()},
            {"enemies", Json::array()},
            {"pointsAt", now(world)},
            {"tokens", seedInt(world, "tokens", 1)},
            {"meals", 0},
            {"fights", 0},
            {"kuafu",
             {{"ladder", kuafuLadder},
              {"score", arenaSeed(world).value("kuafu", Json::object()).value("startScore", 0)},
              {"challenge", seedInt(world, "challenges", 10)},
              {"levels", {{"hp", 0}, {"atk", 0}, {"def", 0}, {"mp", 0}}},
              {"reports", Json::array()},
              {"nextReport", 1}}}};
}

// Adds what a kept state lacks (an older file's): the handlers' lookups then add no member
// while they hold others.
void complete(Json& state, const Json& fresh) {
    // A state that is not an object, such as the null of a newly made feature, is replaced; from
    // there on existing values are kept.
    if (!state.is_object()) state = Json::object();
    // Goes down only where both sides are objects. A kept "kuafu" without "levels" gains just that
    // member, while a kept array is left as it is, whatever its length.
    for (const auto& [key, value] : fresh.items()) {
        if (!state.contains(key))
            state[key] = value;
        else if (value.is_object() && state[key].is_object())
            complete(state[key], value);
    }
}

// Returns a reference into the player's features, so handlers change the kept state directly. Call
// whatever may add features, such as playerLineUp or prepareBag, before taking it.
Json& stateOf(GameWorld& world, Player& player) {
    // The same top-level keys that freshState makes.
    static constexpr const char* MEMBERS[] = {"ladder",   "score",  "challenge", "gained", "enemies",
                                              "pointsAt", "tokens", "meals",     "fights", "kuafu"};
    Json& state = player.features["arena"];
    // A cheap test that spares most calls from building a whole fresh state with its hundred-place
    // ladder. The 6 is the number of members freshState gives "kuafu" and has to grow with them.
    const bool whole =
        state.is_object() &&
        std::all_of(std::begin(MEMBERS), std::end(MEMBERS), [&](const char* m) { return state.contains(m); }) &&
        state["kuafu"].is_object() && state["kuafu"].size() >= 6;
    if (!whole) complete(state, freshState(world));
    return state;
}

// The rank of a ladder entry (1 the first); 0 when it is not on the ladder.
int rankIn(const Json& ladder, const Json& entry) {
    // Callers look up the player himself with 0 on the arena ladder and with -1 on the
    // cross-server one.
    for (std::size_t i = 0; i < ladder.size(); ++i)
        if (ladder[i] == entry) return int(i) + 1;
    return 0;
}

// Each key of the sheet is the last rank of a band. With keys 1, 10 and 50, rank 7 falls into the
// band that ends at 10.
int rankPoints(const char* table, int rank) {
    const Json& sheet = datSheet(table, "RankPoint");
    std::vector<std::pair<int, int>> bands;
    for (const auto& entry : sheet.items()) bands.emplace_back(std::stoi(entry.key()), rowInt(sheet, entry.key()));
    if (bands.empty()) return 0;
    // The keys are text, and as text "10" comes before "2", so the bands are sorted as numbers
    // before the first one that reaches the rank is taken.
    std::sort(bands.begin(), bands.end());
    for (const auto& [last, points] : bands)
        if (last >= rank) return points;
    // A rank beyond the last band still earns that band's points.
    return bands.back().second;
}

// The points earned by holding the rank since they were last counted.
void accruePoints(const GameWorld& world, Json& state) {
    // The division drops the unfinished period: 1500 seconds count as 2 periods. A state without
    // "pointsAt" counts none.
    const std::int64_t periods = (now(world) - state.value("pointsAt", now(world))) / POINT_PERIOD_S;
    // Also covers a clock that has gone back: the result is then zero or negative and nothing is
    // taken away.
    if (periods <= 0) return;
    // All the elapsed periods are paid at the rank held now, so this has to run before the ladder
    // changes; fight does so before its swap.
    state["score"] = state.value("score", 0) + int(periods) * rankPoints("Arena", rankIn(state["ladder"], 0));
    // Moves on by the counted periods rather than to the present. After 1500 seconds it advances
    // 1200, and the other 300 count towards the next period.
    state["pointsAt"] = state.value("pointsAt", now(world)) + periods * POINT_PERIOD_S;
}

// Takes seeded players and those made by kuafuPlayer alike, since both have the same members. The
// attributes are sums over the fighters in the order hp, atk, def, mp.
Json recordOf(const Json& p, int rank, bool enemy) {
    Json faces = Json::array();
    Json attrs = Json::array({0, 0, 0, 0});
    for (const Json& f : p.value("fighters", Json::array())) {
        faces.push_back(f.value("face", 0));
        attrs[0] = attrs[0].get<int>() + f.value("hp", 0);
        attrs[1] = attrs[1].get<int>() + f.value("atk", 0);
        attrs[2] = attrs[2].get<int>() + f.value("def", 0);
        attrs[3] = attrs[3].get<int>() + f.value("mp", 0);
    }
    return {{"serverid", p.value("serverid", 0)},
            {"playerid", p.value("playerid", 0)},
            {"name", p.value("name", "")},
            {"level", p.value("level", 1)},
            {"rank", rank},
            {"enemy", enemy},
            {"faces", faces},
            {"attrs", attrs}};
}

// A player becomes an enemy by beating this one in a challenge and stops being one when he is
// beaten. Until then fight allows challenging him even from a higher rank.
bool isEnemy(const Json& state, int playerId) {
    for (const Json& id : state["enemies"])
        if (id == playerId) return true;
    return false;
}

// The panel around the player's rank: the top three, the five above him, the two below, and
// the enemies listed nowhere else.
Json panel(GameWorld& world, Player& player) {
    Json& state = stateOf(world, player);
    // Counted first, so that the score sent below includes the points earned up to now.
    accruePoints(world, state);
    const Json& ladder = state["ladder"];
    const int own = rankIn(ladder, 0);
    Json show = Json::array(), attack = Json::array(), weak = Json::array(), enemies = Json::array();
    // The ids already put in one of the three lists, so that an enemy among them is not sent a
    // second time.
    std::vector<int> listed;
    for (int rank = 1; rank <= int(ladder.size()); ++rank) {
        const int id = ladder[std::size_t(rank - 1)].get<int>();
        // The player's own 0 is skipped, and so is an id the seed no longer has. A skipped entry
        // still takes up its rank, so the others keep their numbers.
        const Json* p = id != 0 ? arenaPlayer(world, id) : nullptr;
        if (!p) continue;
        // At rank 12 this gives 1 to 3 to show, 7 to 11 to attack and 13 to 14 as weaker. At rank
        // 8 the attack range starts at 3, so only 1 and 2 are shown; the ranges never overlap.
        Json* list = rank <= 3 && rank < own - 5     ? &show
                     : rank >= own - 5 && rank < own ? &attack
                     : rank > own && rank <= own + 2 ? &weak
                                                     : nullptr;
        if (!list) continue;
        list->push_back(recordOf(*p, rank, isEnemy(state, id)));
        listed.push_back(id);
    }
    // An enemy the seed no longer has is left out, and one who is not on the ladder gets rank 0.
    for (const Json& id : state["enemies"]) {
        const Json* p = arenaPlayer(world, id.get<int>());
        if (p && std::find(listed.begin(), listed.end(), id.get<int>()) == listed.end())
            enemies.push_back(recordOf(*p, rankIn(ladder, id), true));
    }
    return {{"rank", own},
            {"score", state["score"]},
            {"challenge", state["challenge"]},
            {"level", stat(player, "level")},
            {"open", 1},
            {"showPlayers", show},
            {"enemyPlayers", enemies},
            {"challengePlayers", attack},
            {"weakPlayers", weak}};
}

// The common body of the score, prize list and prize replies. Like the panel it counts the rank
// points first, so reading the score can also change the kept state.
Json scoreOf(GameWorld& world, Player& player) {
    Json& state = stateOf(world, player);
    accruePoints(world, state);
    return {{"challenge", state["challenge"]},
            {"score", state["score"]},
            {"kuafuScore", state["kuafu"]["score"]},
            {"rank", rankIn(state["ladder"], 0)},
            {"remain", 0},
            {"gainedPrize", state["gained"]}};
}

// lineUpOf is given only the name and the fighters, so the ids are set afterwards.
LineUp lineUpOfPlayer(const Json& p) {
    LineUp side = lineUpOf(p.value("name", std::string()), p.value("fighters", Json::array()));
    side.serverId = p.value("serverid", 0);
    side.playerId = p.value("playerid", 0);
    return side;
}

// A challenge needs one of the day's challenges and one energy; the refusal names what is short.
const char* shortOf(const Json& counter, const Player& player) {
    // The counter is either the arena state or its "kuafu" object. Each has its own "challenge"
    // count, while the energy is one stat that both arenas draw on. Null means nothing is short.
    if (counter.value("challenge", 0) <= 0) return "今日挑战次数已用完";
    if (stat(player, "yuanqi") < 1) return "精力不足";
    return nullptr;
}

Json open(GameWorld& world, Command& command) {
    return Json::array({GameWorld::packet(MOD, Act::ACT_OPEN_ARENA, panel(world, *command.player))});
}

Json updateScore(GameWorld& world, Command& command) {
    return Json::array({GameWorld::packet(MOD, Act::ACT_UPDATE_SCORE, scoreOf(world, *command.player))});
}

Json openPrize(GameWorld& world, Command& command) {
    return Json::array({GameWorld::packet(MOD, Act::ACT_OPEN_PRIZE, scoreOf(world, *command.player))});
}

Json fight(GameWorld& world, Command& command) {
    Player& player = *command.player;
    // Reading the line-up can add features to the player: read it before holding any of them.
    const LineUp ours = playerLineUp(world, player);
    Json& state = stateOf(world, player);
    const int id = command.payload.intOr("playerid", 0);
    const Json* opponent = arenaPlayer(world, id);
    Json& ladder = state["ladder"];
    // Both ranks are taken before the fight, and the swap below relies on them. The player's own
    // is at least 1, as his 0 is on the ladder from the start.
    const int own = rankIn(ladder, 0), theirs = rankIn(ladder, id);
    // Any higher rank may be challenged, not only the five the panel lists. A lower one is
    // accepted only as an enemy. Refusals come before anything is counted or spent.
    if (!opponent || theirs == 0 || (theirs > own && !isEnemy(state, id))) return refuse("不能挑战该玩家");
    if (const char* shortage = shortOf(state, player)) return refuse(shortage);
    // Must come before the swap, so that the time already passed is paid at the old rank.
    accruePoints(world, state);
    // The running number goes into the seed, so a second fight with the same opponent is seeded
    // from different numbers.
    const int fights = state.value("fights", 0) + 1;
    state["fights"] = fights;
    FightOutcome outcome =
        makeFight(ours, lineUpOfPlayer(*opponent), fightSeed({player.playerId, TYPE_ARENA, id, fights}), TYPE_ARENA);
    // The challenge and the energy are spent whether the fight is won or lost.
    state["challenge"] = state.value("challenge", 0) - 1;
    world.setStat(player, "yuanqi", STAT_YUANQI, stat(player, "yuanqi") - 1);
    const int gain = outcome.won ? seedInt(world, "winScore", 20) : seedInt(world, "loseScore", 5);
    state["score"] = state.value("score", 0) + gain;
    Json& enemies = state["enemies"];
    if (outcome.won) {
        // Only the two entries change places: a win from rank 8 over rank 5 leaves ranks 6 and 7
        // as they were. Beating an enemy ranked below changes no rank.
        if (theirs < own) std::swap(ladder[std::size_t(theirs - 1)], ladder[std::size_t(own - 1)]);
        enemies.erase(std::remove(enemies.begin(), enemies.end(), Json(id)), enemies.end());
    } else if (!isEnemy(state, id)) {
        // Reached only when he is not listed yet, so an id is added once however often the player
        // loses to him.
        enemies.push_back(id);
    }
    // Looks the rank up again, after the swap. A level of 0 means the rank has reached no title
    // level, and the title is left alone.
    if (const int level = rankTitleLevel(PK_TITLE, rankIn(ladder, 0)); level > 0)
        raiseTitle(world, player, PK_TITLE, level);
    // The score is the only reward of an arena fight; the other members are sent as zero.
    outcome.report["reward"] = {{"weiwang", 0}, {"exp", 0},      {"meso", 0},
                                {"itemid", 0},  {"quantity", 0}, {"score", gain}};
    outcome.report["expGains"] = Json::array();
    return Json::array(
        {GameWorld::packet(MOD_FIGHT, ACT_FIGHT_RESULT, outcome.report),
         GameWorld::packet(MOD, Act::ACT_FIGHT,
                           {{"win", outcome.won}, {"challenge", state["challenge"]}, {"rank", rankIn(ladder, 0)}})});
}

// One list records the one-time prizes of both arenas: worldPrize looks up and adds its ids here
// too.
bool gained(const Json& state, int id) {
    for (const Json& g : state["gained"])
        if (g == id) return true;
    return false;
}

Json gainPrize(GameWorld& world, Command& command) {
    Player& player = *command.player;
    // The prize goes into the bag, which is made before the arena's state is held.
    prepareBag(world, player);
    Json& state = stateOf(world, player);
    // Points that became due since the last count can already pay for this prize.
    accruePoints(world, state);
    const int id = command.payload.intOr("prizeId", 0);
    const Json* found = rowOf(datSheet("Arena", "prize"), id);
    if (!found) return refuse("奖励不存在");
    const Json& row = *found;
    const int need = rowInt(row, "needScore"), reqRank = rowInt(row, "reqRank");
    // A "repeat" of 0 marks a one-time prize; any other value makes it an exchange that can be
    // made again.
    const bool once = rowInt(row, "repeat") == 0;
    if (once && gained(state, id)) return refuse("已经领取过了");
    if (state.value("score", 0) < need) return refuse("竞技积分不足");
    // Rank numbers grow downwards: a required rank of 10 admits rank 10 and refuses 11. A required
    // rank of 0 asks for none.
    if (reqRank != 0 && rankIn(state["ladder"], 0) > reqRank) return refuse("排名不足");
    // A one-time prize only asks for the score; an exchange spends it.
    if (once)
        state["gained"].push_back(id);
    else
        state["score"] = state.value("score", 0) - need;
    // A row without an item count gives one item.
    const int itemId = rowInt(row, "itemId"), itemCount = rowInt(row, "itemCount", 1);
    changeItem(world, player, itemId, itemCount);
    // The second packet carries the score after the exchange and the updated list of prizes taken.
    return Json::array(
        {GameWorld::packet(MOD, Act::ACT_GAIN_PRIZE, {{"prizeId", id}, {"itemId", itemId}, {"itemCount", itemCount}}),
         GameWorld::packet(MOD, Act::ACT_UPDATE_SCORE, scoreOf(world, player))});
}

Json useToken(GameWorld& world, Command& command) {
    Player& player = *command.player;
    Json& state = stateOf(world, player);
    // The payload only names the item; whether one is left is decided by the kept count.
    if (command.payload.intOr("itemid", 0) != TOKEN_ITEM || state.value("tokens", 0) <= 0) return refuse("道具不足");
    state["tokens"] = state.value("tokens", 0) - 1;
    // Adds to what is left without a ceiling: 3 challenges left and the default 5 make 8.
    state["challenge"] = state.value("challenge", 0) + seedInt(world, "tokenChallenges", 5);
    return Json::array({GameWorld::packet(MOD, Act::ACT_GAIN_TZF, {{"remainCount", state["challenge"]}})});
}

// Energy meals a day by VIP level: the seed's [[vip, meals], ...], the last reached counts.
int mealsAllowed(const GameWorld& world, const Player& player) {
    // Applies when the seed gives no steps or the VIP level reaches none of them.
    int allowed = 3;
    // The last step reached wins, not the largest, so the seed must list them by rising VIP level.
    // With [[0, 3], [5, 6], [8, 9]], VIP 6 gets 6 meals.
    for (const Json& step : arenaSeed(world).value("meals", Json::array()))
        if (step.is_array() && step.size() == 2 && stat(player, "vip") >= step[0].get<int>())
            allowed = step[1].get<int>();
    return allowed;
}

Json mealState(GameWorld& world, Command& command) {
    Player& player = *command.player;
    return Json::array(
        {GameWorld::packet(MOD, Act::ACT_QUERY_BUY_YIZHI,
                           {{"total", mealsAllowed(world, player)}, {"used", stateOf(world, player)["meals"]}})});
}

Json buyMeal(GameWorld& world, Command& command) {
    Player& player = *command.player;
    Json& state = stateOf(world, player);
    const int used = state.value("meals", 0);
    if (used >= mealsAllowed(world, player)) return refuse("本日补充精力次数已用完~");
    // The sheet is keyed by the number of the meal being bought, counted from 1: with two used,
    // the price is that of row "3".
    const int cost = rowInt(datSheet("Vip", "tili"), std::to_string(used + 1), MEAL_PRICE);
    if (stat(player, "yuanbao") < cost) return refuse("元宝不足");
    state["meals"] = used + 1;
    world.setStat(player, "yuanbao", STAT_YUANBAO, stat(player, "yuanbao") - cost);
    // The energy is added to whatever the player has; no upper limit is applied here.
    world.setStat(player, "yuanqi", STAT_YUANQI, stat(player, "yuanqi") + seedInt(world, "mealEnergy", 8));
    return Json::array();
}

// The cross-server rank of the player: 0 unranked.
int kuafuRank(Json& kuafu) { return rankIn(kuafu["ladder"], -1); }

// The order matters: encourage uses the client's attribute number less one as index, and
// kuafuPanel adds up the fighters' values in the same order. The names are also the keys of
// "levels" in freshState.
const char* ATTRS[] = {"hp", "atk", "def", "mp"};

int percentPerLevel(const GameWorld& world) {
    return arenaSeed(world).value("kuafu", Json::object()).value("percentPerLevel", 5);
}

Json kuafuPanel(GameWorld& world, Player& player) {
    // Read before the state is taken, because reading the line-up can add features to the player.
    const LineUp ours = playerLineUp(world, player);
    Json& kuafu = stateOf(world, player)["kuafu"];
    const Json& ladder = kuafu["ladder"];
    const int own = kuafuRank(kuafu);
    // The rank the windows are measured from. Unranked counts as 101, so the attack list is 96 to
    // 100.
    const int limit = own > 0 ? own : KUAFU_UNRANKED;
    Json show = Json::array(), attack = Json::array(), weak = Json::array();
    for (int rank = 1; rank <= int(ladder.size()); ++rank) {
        const int place = ladder[std::size_t(rank - 1)].get<int>();
        // The player's own -1, which kuafuPlayer could not turn into an opponent.
        if (place < 0) continue;
        // At rank 40 this gives 1 to 3, 35 to 39 and 41 to 42. An unranked player has nobody below
        // him, so his weak list stays empty.
        Json* list = rank <= 3 && rank < limit - KUAFU_SPAN       ? &show
                     : rank >= limit - KUAFU_SPAN && rank < limit ? &attack
                     : own > 0 && rank > own && rank <= own + 2   ? &weak
                                                                  : nullptr;
        if (list) list->push_back(recordOf(kuafuPlayer(world, place), rank, false));
    }
    Json attrs = Json::array();
    for (int i = 0; i < 4; ++i) {
        int total = 0;
        // The index follows ATTRS: 0 hp, 1 atk, 2 def, and mp for the last.
        for (const Fighter& f : ours.members) total += i == 0 ? f.hp : i == 1 ? f.atk : i == 2 ? f.def : f.mp;
        const int level = kuafu["levels"].value(ATTRS[i], 0);
        // Multiplies before dividing, so small values keep their bonus: 1001 at level 3 with 5
        // percent a level gives 15015 / 100 = 150, in all 1151. kuafuFight applies the percentage
        // to each fighter separately.
        attrs.push_back(total + total * level * percentPerLevel(world) / 100);
    }
    // The enemy list is sent empty, since cross-server losses record no enemies.
    return {{"rank", own},
            {"score", kuafu["score"]},
            {"challenge", kuafu["challenge"]},
            {"level", stat(player, "level")},
            {"open", kuafuIsOpen(world) ? 1 : 0},
            {"attrs", attrs},
            {"showPlayers", show},
            {"enemyPlayers", Json::array()},
            {"challengePlayers", attack},
            {"weakPlayers", weak}};
}

// A report's view of a made player. Unlike recordOf, which sends an array, it joins the faces into
// one text with commas.
Json sideInfo(const Json& p) {
    Json faces = Json::array();
    for (const Json& f : p.value("fighters", Json::array())) faces.push_back(std::to_string(f.value("face", 0)));
    std::string joined;
    for (const Json& f : faces) joined += (joined.empty() ? "" : ",") + f.get<std::string>();
    return {{"sid", p.value("serverid", 0)},
            {"pid", p.value("playerid", 0)},
            {"name", p.value("name", "")},
            {"level", p.value("level", 1)},
            {"faces", joined}};
}

// The same shape as sideInfo, for the player himself. His own role comes first and is skipped when
// the team lists it again; entries with role id 0 are left out.
Json playerSide(const Player& player) {
    std::string faces = std::to_string(player.roleId);
    for (const Json& m : featureObject(player, "crew").value("team", Json::array()))
        if (m.is_object() && m.value("role_id", 0) != 0 && m.value("role_id", 0) != player.roleId)
            faces += "," + std::to_string(m.value("role_id", 0));
    return {{"sid", player.serverId},
            {"pid", player.playerId},
            {"name", player.record.value("name", "")},
            {"level", player.record.value("level", 1)},
            {"faces", faces}};
}

// The fights among the ladder's top ten, the same for every player, then his own, newest first.
Json reportList(GameWorld& world, Player& player) {
    Json list = Json::array();
    // Already newest first, because kuafuFight inserts each new report at the front.
    for (const Json& r : stateOf(world, player)["kuafu"]["reports"]) list.push_back(r["row"]);
    const int seeded = arenaSeed(world).value("kuafu", Json::object()).value("reports", 5);
    for (int i = 0; i < seeded; ++i) {
        // Pairs neighbouring places: i = 0 is rank 2 against rank 1, i = 1 rank 4 against 3. From
        // i = 5 the pairs repeat. These are the places as made, not the player's own ladder, which
        // is why the fights are the same for everyone.
        const int challenger = (2 * i + 1) % REPORT_TOP, defender = (2 * i) % REPORT_TOP;
        // Seeded ids count from 1, while the player's own start at 1001; kuafuReport tells the two
        // kinds apart by the id.
        list.push_back({{"rank1", challenger + 1},
                        {"rank2", defender + 1},
                        {"reportId", i + 1},
                        {"challenger", sideInfo(kuafuPlayer(world, challenger))},
                        {"defender", sideInfo(kuafuPlayer(world, defender))}});
    }
    return list;
}

Json kuafuOpen(GameWorld& world, Command& command) {
    return Json::array({GameWorld::packet(MOD, Act::ACT_OPEN_WORLD_PLAYERS, kuafuPanel(world, *command.player))});
}

Json kuafuReports(GameWorld& world, Command& command) {
    return Json::array(
        {GameWorld::packet(MOD, Act::ACT_OPEN_WORLD_REPORTS, {{"reports", reportList(world, *command.player)}})});
}

// Seeded reports are fights between two ladder places; the player's own keep their line-ups.
Json kuafuReport(GameWorld& world, Command& command) {
    Player& player = *command.player;
    const int id = command.payload.intOr("reportId", 0);
    // Has to be the same count, with the same default, as in reportList, since it decides which
    // ids are seeded reports.
    const int seeded = arenaSeed(world).value("kuafu", Json::object()).value("reports", 5);
    FightOutcome outcome;
    if (id >= 1 && id <= seeded) {
        // The pairing of reportList with i = id - 1, so the two must change together. Report 3 is
        // place 5 against place 4, listed there as rank 6 against rank 5.
        const int challenger = (2 * (id - 1) + 1) % REPORT_TOP, defender = (2 * (id - 1)) % REPORT_TOP;
        // The seed is made from the type and the report id alone, so opening the report again
        // starts the same fight from the same numbers.
        outcome = makeFight(lineUpOfPlayer(kuafuPlayer(world, challenger)),
                            lineUpOfPlayer(kuafuPlayer(world, defender)), fightSeed({TYPE_KUAFU, id}), TYPE_KUAFU);
    } else {
        const LineUp ours = playerLineUp(world, player);
        const Json* found = nullptr;
        // The loop runs over the kept state itself, not a copy, so the pointer still holds after
        // it.
        for (const Json& r : stateOf(world, player)["kuafu"]["reports"])
            if (r["row"].value("reportId", 0) == id) found = &r;
        // Covers an unknown id as well as a report pushed out by ten newer ones.
        if (!found) return refuse("战报已过期");
        outcome = makeFight(ours, lineUpOfPlayer(kuafuPlayer(world, (*found)["place"].get<int>())),
                            (*found)["seed"].get<std::uint64_t>(), TYPE_KUAFU);
    }
    // The same report goes out twice, once as a fight result and once as the reply to the report
    // request.
    return Json::array({GameWorld::packet(MOD_FIGHT, ACT_FIGHT_RESULT, outcome.report),
                        GameWorld::packet(MOD, Act::ACT_OPEN_WORLD_REPORT, outcome.report)});
}

// The level and its total percentage as one text: level 3 at 5 percent a level gives "3:15".
std::string bonusText(int level, int percentPer) {
    return std::to_string(level) + ":" + std::to_string(level * percentPer);
}

Json status(GameWorld& world, Player& player) {
    const Json& levels = stateOf(world, player)["kuafu"]["levels"];
    Json out = Json::object();
    for (const char* attr : ATTRS) out[attr] = bonusText(levels.value(attr, 0), percentPerLevel(world));
    // The encouragement lasts until the day's end.
    out["left"] = int(86400 - now(world) % 86400);
    return out;
}

Json kuafuStatus(GameWorld& world, Command& command) {
    return Json::array({GameWorld::packet(MOD, Act::ACT_OPEN_WORLD_STATUS, status(world, *command.player))});
}

Json kuafuFight(GameWorld& world, Command& command) {
    Player& player = *command.player;
    // Not const, because the encouragement is worked into these fighters below. It changes this
    // line-up only; the levels themselves stay in the state.
    LineUp ours = playerLineUp(world, player);
    Json& kuafu = stateOf(world, player)["kuafu"];
    if (!kuafuIsOpen(world)) return refuse("跨服竞技尚未开放");
    const int rank = command.payload.intOr("rank", 0);
    const int own = kuafuRank(kuafu);
    const int limit = own > 0 ? own : KUAFU_UNRANKED;
    Json& ladder = kuafu["ladder"];
    // Rank 1 has to be checked by itself: at rank 3 the window would start at 3 - 5 = -2, and only
    // 1 and 2 can be challenged. An unranked player may name 96 to 100.
    if (rank < limit - KUAFU_SPAN || rank >= limit || rank < 1 || rank > int(ladder.size()))
        return refuse("不能挑战该排名");
    // Spends from the cross-server count of challenges, not the arena's.
    if (const char* shortage = shortOf(kuafu, player)) return refuse(shortage);
    // Never the player's own -1: the rank is above his own, or he is not on the ladder at all. It
    // is read now because a win overwrites the entry.
    const int place = ladder[std::size_t(rank - 1)].get<int>();
    // Numbers the player's cross-server fights. It goes into both the seed and the report id, so
    // it must move on with each fight.
    const int number = kuafu.value("nextReport", 1);
    kuafu["nextReport"] = number + 1;
    const std::uint64_t seed = fightSeed({player.playerId, TYPE_KUAFU, rank, number});
    // Each bonus is worked out from the fighter's unraised value: 300 hp at level 2 with 5 percent
    // a level gains 300 * 2 * 5 / 100 = 30.
    for (Fighter& f : ours.members) {
        const int per = percentPerLevel(world);
        const Json& levels = kuafu["levels"];
        f.hp += f.hp * levels.value("hp", 0) * per / 100;
        f.atk += f.atk * levels.value("atk", 0) * per / 100;
        f.def += f.def * levels.value("def", 0) * per / 100;
        f.mp += f.mp * levels.value("mp", 0) * per / 100;
    }
    FightOutcome outcome = makeFight(ours, lineUpOfPlayer(kuafuPlayer(world, place)), seed, TYPE_KUAFU);
    kuafu["challenge"] = kuafu.value("challenge", 0) - 1;
    world.setStat(player, "yuanqi", STAT_YUANQI, stat(player, "yuanqi") - 1);
    // The win and loss scores are the arena's own settings, but they are added to the separate
    // cross-server score.
    kuafu["score"] =
        kuafu.value("score", 0) + (outcome.won ? seedInt(world, "winScore", 20) : seedInt(world, "loseScore", 5));
    // The rank from before the fight, for the ladder change and the report; 0 if the player was
    // unranked.
    const int before = own;
    if (outcome.won) {
        // The beaten player takes the winner's old place, or leaves the ladder for an unranked one.
        ladder[std::size_t(rank - 1)] = -1;
        // A win from rank 20 over rank 17 puts -1 at 17 and the beaten place at 20. Each case
        // overwrites entries and adds none, so the ladder keeps its length.
        if (before > 0) ladder[std::size_t(before - 1)] = place;
    }
    // Both ranks are those before the fight, so the row reads as a challenge from the old rank.
    Json row = {{"rank1", before},
                {"rank2", rank},
                {"reportId", 1000 + number},
                {"challenger", playerSide(player)},
                {"defender", sideInfo(kuafuPlayer(world, place))}};
    Json& reports = kuafu["reports"];
    // Inserted at the front, which gives reportList its order. The place and seed are kept beside
    // the row because the replay needs them, while only the row is sent in the list.
    reports.insert(reports.begin(), Json{{"row", row}, {"place", place}, {"seed", seed}});
    // The oldest reports are at the end, so cutting there keeps the newest ten.
    if (reports.size() > REPORT_TOP) reports.erase(reports.begin() + REPORT_TOP, reports.end());
    return Json::array({GameWorld::packet(MOD_FIGHT, ACT_FIGHT_RESULT, outcome.report)});
}

// Puts a plain fighter into the nested form of a team view. The total is simply his hp, and the
// level, skills and equipment are fixed.
Json member(const Json& fighter, int index) {
    return {{"teamMember", index},
            {"total_shenjia", fighter.value("hp", 0)},
            {"role",
             {{"role_id", fighter.value("face", 0)},
              {"level", 1},
              {"total_attr",
               {{"hp", fighter.value("hp", 0)},
                {"atk", fighter.value("atk", 0)},
                {"def", fighter.value("def", 0)},
                {"mp", fighter.value("mp", 0)}}}}},
            {"skills", Json::array()},
            {"equips", Json::array()}};
}

}  // namespace

// Stands outside the unnamed namespaces so that code in other source files can call it. The result
// is null when the id is unknown or belongs to another server.
Json arenaTeamOf(const GameWorld& world, int serverId, int playerId) {
    const Json* seeded = arenaPlayer(world, playerId);
    Json p = seeded ? *seeded : Json();
    // Ids 700001 to 700100 stand for places 0 to 99. A seeded player is looked for first, so he
    // takes precedence if he has such an id.
    if (!seeded && playerId > 700000 && playerId <= 700000 + KUAFU_SIZE) p = kuafuPlayer(world, playerId - 700001);
    // An id found nowhere leaves a null here, which is not an object. The server must match too,
    // so an id alone is not enough.
    if (!p.is_object() || p.value("serverid", 0) != serverId) return Json();
    Json members = Json::array();
    int index = 0;
    for (const Json& f : p.value("fighters", Json::array())) members.push_back(member(f, index++));
    return {{"teamid", playerId}, {"serverId", serverId}, {"playerId", playerId}, {"members", members}};
}

namespace {

Json viewTeam(GameWorld& world, Command& command) {
    const Json team = arenaTeamOf(world, command.payload.intOr("serverId", 0), command.payload.intOr("playerId", 0));
    if (team.is_null()) return refuse("该队伍无法查看阵容");
    return Json::array({GameWorld::packet(MOD_TEAM, actions::TeamProcessor::ACT_SHOW_TEAM, team)});
}

Json encourage(GameWorld& world, Command& command) {
    Player& player = *command.player;
    const int attr = command.payload.intOr("attr", 0), type = command.payload.intOr("type", 0);
    // The attribute counts from 1 and is used as an index into ATTRS below, so it has to be within
    // 1 to 4. The type picks the currency: 0 pays "yinbi", 1 pays "yuanbao".
    if (attr < 1 || attr > 4 || (type != 0 && type != 1)) return refuse("参数错误");
    // The highest key of the sheet is the top level. An empty sheet leaves 0, and then each
    // request is refused as already at the top.
    int maxLevel = 0;
    for (const auto& entry : datSheet("WorldArena", "Encourage").items())
        maxLevel = std::max(maxLevel, std::stoi(entry.key()));
    Json& levels = stateOf(world, player)["kuafu"]["levels"];
    const char* field = ATTRS[attr - 1];
    if (levels.value(field, 0) >= maxLevel) return refuse("已达到最高激励效果了！");
    const Json kuafu = arenaSeed(world).value("kuafu", Json::object());
    if (type == 0) {
        const int price = kuafu.value("silverPrice", 1000000);
        if (stat(player, "yinbi") < price) return refuse("银币不足");
        world.setStat(player, "yinbi", STAT_YINBI, stat(player, "yinbi") - price);
    } else {
        const int price = kuafu.value("goldPrice", 100);
        if (stat(player, "yuanbao") < price) return refuse("元宝不足");
        world.setStat(player, "yuanbao", STAT_YUANBAO, stat(player, "yuanbao") - price);
    }
    // Raised only once the price has been paid; a refusal above leaves both the levels and the
    // money as they were.
    levels[field] = levels.value(field, 0) + 1;
    // Sends all four attributes again, so the client sees the new level.
    return Json::array({GameWorld::packet(MOD, Act::ACT_OPEN_WORLD_STATUS, status(world, player))});
}

Json worldPrize(GameWorld& world, Command& command) {
    Player& player = *command.player;
    // As in gainPrize, the bag is made before the arena's state is held.
    prepareBag(world, player);
    Json& state = stateOf(world, player);
    const int id = command.payload.intOr("prizeId", 0);
    const Json* found = rowOf(datSheet("WorldArena", "prize"), id);
    if (!found) return refuse("奖励不存在");
    const Json& row = *found;
    // The score comes from the cross-server part, while the list of prizes taken is the one in the
    // outer state.
    Json& kuafu = state["kuafu"];
    const int need = rowInt(row, "needScore");
    const bool once = rowInt(row, "repeat") == 0;
    if (once && gained(state, id)) return refuse("已经领取过了");
    // A one-time prize needs the score but does not spend it; only a repeatable one is deducted.
    // There is no rank condition here, unlike in gainPrize.
    if (kuafu.value("score", 0) < need) return refuse("跨服积分不足");
    if (once)
        state["gained"].push_back(id);
    else
        kuafu["score"] = kuafu.value("score", 0) - need;
    const int itemId = rowInt(row, "itemId"), itemCount = rowInt(row, "itemCount", 1);
    changeItem(world, player, itemId, itemCount);
    return Json::array({GameWorld::packet(MOD, Act::ACT_WORLD_GAIN_PRIZE,
                                          {{"itemid", itemId}, {"count", itemCount}, {"kuafuScore", kuafu["score"]}})});
}

}  // namespace

// Ties each arena action to its handler. An action not registered here does not reach this code.
void registerArenaCommands(GameWorld& world) {
    world.on(MOD, Act::ACT_OPEN_ARENA, open);
    world.on(MOD, Act::ACT_UPDATE_SCORE, updateScore);
    world.on(MOD, Act::ACT_FIGHT, fight);
    world.on(MOD, Act::ACT_OPEN_PRIZE, openPrize);
    world.on(MOD, Act::ACT_GAIN_PRIZE, gainPrize);
    world.on(MOD, Act::ACT_GAIN_TZF, useToken);
    world.on(MOD, Act::ACT_BUY_YIZHI, buyMeal);
    world.on(MOD, Act::ACT_QUERY_BUY_YIZHI, mealState);
    world.on(MOD, Act::ACT_OPEN_WORLD_PLAYERS, kuafuOpen);
    world.on(MOD, Act::ACT_OPEN_WORLD_REPORTS, kuafuReports);
    world.on(MOD, Act::ACT_OPEN_WORLD_REPORT, kuafuReport);
    world.on(MOD, Act::ACT_OPEN_WORLD_STATUS, kuafuStatus);
    world.on(MOD, Act::ACT_WORLD_FIGHT, kuafuFight);
    // Asked for under the arena module, but the reply goes out under the team module.
    world.on(MOD, Act::ACT_VIEW_TEAM, viewTeam);
    world.on(MOD, Act::ACT_WORLD_ENCOURAGE, encourage);
    world.on(MOD, Act::ACT_WORLD_GAIN_PRIZE, worldPrize);
}

}  // namespace devserver::world

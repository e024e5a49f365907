// The story missions (quest module 4): the chapters a player has reached with his stars, mission
// fights made by the world's fight rule, quick battles with their cool-down, challenge resets,
// chapter meals, stamina meals, and now and then a random find after a won fight. The chapters,
// missions, enemies, costs, limits and rewards are the seed's "story".
#include <algorithm>

#include "devserver/world/CrewGrowth.h"
#include "devserver/world/CrewRoster.h"
#include "devserver/world/DatTables.h"
#include "devserver/world/FightMaker.h"
#include "client/net/client/handlers/FightProcessor.h"
#include "client/net/client/handlers/QuestProcessor.h"
#include "devserver/world/ClientActions.h"
#include "devserver/world/GameWorld.h"
#include "devserver/world/PlayerGrowth.h"
#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

namespace {

constexpr int MOD = ModuleCodes::MOD_QUEST;
using Act = actions::QuestProcessor;
constexpr int MOD_FIGHT = ModuleCodes::MOD_FIGHT;
constexpr int ACT_FIGHT_RESULT = actions::FightProcessor::ACT_FIGHT_RESULT;
constexpr int TYPE_QUEST = 4;
// setStat takes the record's field name and this number together, so the two are kept as a pair in
// the calls below: "tili" with 1, "yuanbao" with 4, "yinbi" with 5.
constexpr int STAT_TILI = 1;
constexpr int STAT_YUANBAO = 4;
constexpr int STAT_YINBI = 5;
constexpr int SWEEP_LEVEL = 6;
constexpr int MAX_SWEEPS = 10;
// The refusal texts spell the limits out (VIP3 in refresh, VIP6 in clearCd, 6级 in sweep), so a
// changed limit needs its text changed too.
constexpr int RESET_VIP = 3;
constexpr int CLEAR_CD_VIP = 6;
constexpr std::int64_t SECONDS_A_DAY = 86400;

// Whole seconds of the world's clock; the day's number and the end of the cool-down are both
// reckoned from it.
std::int64_t now(const GameWorld& world) { return world.nowMs() / 1000; }

// chapterSeed compares iterators taken from two calls of this, so it has to give a reference to
// the same object each time, not a copy.
const Json& story(const GameWorld& world) { return seedObject(world, "story"); }

// The seed's chapter (from 1), or null.
const Json* chapterSeed(const GameWorld& world, int chapter) {
    const auto chapters = story(world).find("chapters");
    if (chapters == story(world).end() || !chapters->is_array()) return nullptr;
    if (chapter < 1 || std::size_t(chapter) > chapters->size()) return nullptr;
    const Json& found = (*chapters)[std::size_t(chapter - 1)];
    return found.is_object() ? &found : nullptr;
}

// The default iterator stands in when there is no chapter; `seed` is tested first in the return,
// so that iterator is not compared with anything.
const Json* missionsOf(const GameWorld& world, int chapter) {
    const Json* seed = chapterSeed(world, chapter);
    const auto missions = seed ? seed->find("missions") : Json::const_iterator();
    return seed && missions != seed->end() && missions->is_array() ? &*missions : nullptr;
}

// The seed's mission, or null.
const Json* missionSeed(const GameWorld& world, int chapter, int mission) {
    // Missions count from 0 while chapters count from 1, so chapter 1, mission 0 is the very first
    // one.
    const Json* missions = missionsOf(world, chapter);
    if (!missions || mission < 0 || std::size_t(mission) >= missions->size()) return nullptr;
    const Json& found = (*missions)[std::size_t(mission)];
    return found.is_object() ? &found : nullptr;
}

int missionTotal(const GameWorld& world, int chapter) {
    const Json* missions = missionsOf(world, chapter);
    return missions ? int(missions->size()) : 0;
}

// The player's story record, made on first use. The handlers reach their counters through here, so
// the day's reset is done before a limit or a price is worked out. The reference points into the
// player's features and holds only until another feature is added.
Json& progress(const GameWorld& world, Player& player) {
    Json& state = player.features["story"];
    // No "day" is set here: the check below then reads 0, finds another day and fills it in.
    if (!state.is_object()) state = {{"chapters", Json::array()}, {"cdUntil", 0}, {"meals", 0}, {"fights", 0}};
    // A new day gives every mission its challenges and its resets again, and the day's meals.
    const std::int64_t today = now(world) / SECONDS_A_DAY;
    // The reset is made by the first call of a new day, not by a timer: second 172799 is day 1 and
    // 172800 is day 2. Stars, eaten chapter meals, the count of fights and the cool-down carry
    // over.
    if (state.value("day", std::int64_t(0)) != today) {
        state["day"] = today;
        state["meals"] = 0;
        for (Json& chapter : state["chapters"])
            for (Json& mission : chapter["missions"]) {
                mission["challenge"] = 0;
                mission["refreshCount"] = 0;
            }
    }
    return state;
}

// The player's record of a chapter, made when he first reaches it.
Json& chapterOf(const GameWorld& world, Player& player, int chapter) {
    // Gaps are filled up to the chapter asked for: with one chapter recorded, asking for 3 adds 2
    // and 3. The chapter must be at least 1, which callers make sure of by finding it in the seed
    // first.
    Json& chapters = progress(world, player)["chapters"];
    while (int(chapters.size()) < chapter)
        chapters.push_back({{"chapter", int(chapters.size()) + 1}, {"eated", false}, {"missions", Json::array()}});
    return chapters[std::size_t(chapter - 1)];
}

// A new record has star 0, which means not yet won. Adding records can move the earlier ones, so a
// reference from here should not be kept across a call for another mission of the chapter.
Json& missionOf(const GameWorld& world, Player& player, int chapter, int mission) {
    Json& missions = chapterOf(world, player, chapter)["missions"];
    while (int(missions.size()) <= mission)
        missions.push_back({{"chapter", chapter},
                            {"mission", int(missions.size())},
                            {"star", 0},
                            {"refreshCount", 0},
                            {"challenge", 0}});
    return missions[std::size_t(mission)];
}

// Reads without making records, so it works on a const player: whatever is not recorded, or is out
// of range, counts as 0 stars. It passes over the day's reset, which leaves stars alone.
int starOf(const Player& player, int chapter, int mission) {
    const Json chapters = featureObject(player, "story").value("chapters", Json::array());
    if (chapter < 1 || std::size_t(chapter) > chapters.size()) return 0;
    const Json missions = chapters[std::size_t(chapter - 1)].value("missions", Json::array());
    if (mission < 0 || std::size_t(mission) >= missions.size()) return 0;
    return missions[std::size_t(mission)].value("star", 0);
}

// A mission is open when the one before it is won; the first of a chapter when the chapter
// before it is complete.
bool isOpen(const GameWorld& world, const Player& player, int chapter, int mission) {
    if (!missionSeed(world, chapter, mission)) return false;
    if (mission > 0) return starOf(player, chapter, mission - 1) > 0;
    // The last mission stands for the whole chapter, as each one opens only after the one before
    // it. If chapter 2 has 8 missions, chapter 3 opens with a star on mission 7. A chapter before
    // it without missions gives index -1, so 0 stars, and this one stays closed.
    return chapter == 1 || starOf(player, chapter - 1, missionTotal(world, chapter - 1) - 1) > 0;
}

int stat(const Player& player, const char* field) { return player.record.value(field, 0); }

// What one won fight brings; crewExp goes in full to every member of the line-up and is not shared
// out among them.
struct Gain {
    int weiwang = 0;
    int yinbi = 0;
    int crewExp = 0;
};

// Pays out yinbi and weiwang only. The crew's experience is returned for the caller to hand out,
// because the fight report needs each member's level before and after.
Gain grant(GameWorld& world, Player& player, const Json& mission) {
    const Json reward = mission.value("reward", Json::object());
    Gain gain{reward.value("weiwang", 0), reward.value("yinbi", 0), reward.value("exp", 0)};
    world.setStat(player, "yinbi", STAT_YINBI, stat(player, "yinbi") + gain.yinbi);
    gainWeiwang(world, player, gain.weiwang);
    return gain;
}

// Takes the cost of one fight without checking it: the caller has already compared stamina and
// challenges with the seed. `mine` must be the stored record itself, or the challenge would not be
// counted.
void spend(GameWorld& world, Player& player, Json& mine, int tili) {
    world.setStat(player, "tili", STAT_TILI, stat(player, "tili") - tili);
    mine["challenge"] = mine.value("challenge", 0) + 1;
}

// After a won fight, now and then (never on the first), a seeded find of the seed's events.
void maybeRandomEvent(GameWorld& world, Player& player, int chapter, int mission, int fights) {
    const Json events = story(world).value("events", Json::array());
    const int every = story(world).value("eventEvery", 0);
    if (events.empty() || every <= 0 || fights < 2) return;
    // The roll depends only on the player, the mission and his count of fights, so the same
    // history gives the same finds.
    const std::uint64_t roll = fightSeed({player.playerId, chapter, mission, fights, 6});
    if (roll % std::uint64_t(every) != 0) return;
    // Rolls that come this far are multiples of `every`, so with 4 and two events a plain roll % 2
    // would pick the first every time. Divided by 7, roll 28 gives 4 % 2 = 0 and roll 36 gives 5 %
    // 2 = 1.
    world.push(player, GameWorld::packet(MOD, Act::ACT_RAND_EVENT, events[std::size_t((roll / 7) % events.size())]));
}

// A refusal is an ordinary reply holding one hint. The handlers return it before they take any
// cost.
Json refuse(const char* text) { return Json::array({GameWorld::hint(text)}); }

Json open(GameWorld& world, Command& command) {
    Json& state = progress(world, *command.player);
    // The record keeps the second at which the cool-down ends; the client gets the seconds left, 0
    // once it has passed.
    const std::int64_t left = std::max<std::int64_t>(0, state.value("cdUntil", std::int64_t(0)) - now(world));
    return Json::array({GameWorld::packet(MOD, Act::ACT_OPEN, {{"cd", left}, {"chapters", state["chapters"]}})});
}

Json fight(GameWorld& world, Command& command) {
    Player& player = *command.player;
    const int chapter = command.payload.intOr("chapter", 0);
    const int mission = command.payload.intOr("mission", 0);
    const Json* seed = missionSeed(world, chapter, mission);
    // A field absent from the payload reads as 0, and chapter 0 has no seed, so such a command
    // ends here too.
    if (!seed || !isOpen(world, player, chapter, mission)) return refuse("关卡尚未开启");
    const int tili = seed->value("tili", 0);
    if (stat(player, "tili") < tili) return refuse("体力不足");
    // The line-up and the crew first: reading them may add the equipment and crew features,
    // which would move the references into the features taken below.
    const LineUp ours = playerLineUp(world, player);
    crewOf(world, player);
    Json& mine = missionOf(world, player, chapter, mission);
    // A seed mission without a "challenge" limit counts as limit 0 and cannot be fought.
    if (mine.value("challenge", 0) >= seed->value("challenge", 0)) return refuse("今日挑战次数已用完");
    Json& state = progress(world, player);
    // Lost fights count as well. The number goes into the fight's seed, so another try at the same
    // mission is a new fight and not a replay of the last.
    const int fights = state.value("fights", 0) + 1;
    state["fights"] = fights;

    const LineUp theirs = lineUpOf(seed->value("crewName", std::string("海盗")), seed->value("enemies", Json::array()));
    FightOutcome outcome =
        makeFight(ours, theirs, fightSeed({player.playerId, TYPE_QUEST, chapter, mission, fights}), TYPE_QUEST);
    // Stamina and the challenge are spent whether the fight is won or lost.
    spend(world, player, mine, tili);
    // Stays all zero after a loss, so the report below still has its full shape, with nothing
    // gained.
    Gain gain;
    if (outcome.won) {
        gain = grant(world, player, *seed);
        // The best result is kept: a win with 1 star after one with 3 leaves 3.
        mine["star"] = std::max(mine.value("star", 0), outcome.stars);
    }
    Json expGains = Json::array();
    for (const Fighter& f : ours.members) {
        const LevelChange level = gainCrewExp(world, player, f.face, gain.crewExp);
        expGains.push_back(
            {{"role", f.face}, {"exp", gain.crewExp}, {"level_before", level.before}, {"level_after", level.after}});
    }
    // The report's "meso" is the yinbi gained.
    outcome.report["reward"] = {
        {"weiwang", gain.weiwang}, {"exp", gain.crewExp}, {"meso", gain.yinbi}, {"itemid", 0}, {"quantity", 0}};
    outcome.report["expGains"] = std::move(expGains);
    outcome.report["extra"] = {{"chapter", chapter}};

    // Built after the stars and the challenge are set, so the update shows the mission as this
    // fight left it.
    Json packets = Json::array({GameWorld::packet(MOD_FIGHT, ACT_FIGHT_RESULT, outcome.report),
                                GameWorld::packet(MOD, Act::ACT_UPDATE_MISSION, mine)});
    if (outcome.won) maybeRandomEvent(world, player, chapter, mission, fights);
    return packets;
}

Json eat(GameWorld& world, Command& command) {
    Player& player = *command.player;
    const int chapter = command.payload.intOr("chapter", 0);
    const int total = missionTotal(world, chapter);
    if (total == 0) return refuse("章节不存在");
    // One mission below 3 stars is enough to refuse, and one not yet fought counts as 0.
    for (int m = 0; m < total; ++m)
        if (starOf(player, chapter, m) < 3) return refuse("三星通关本章所有关卡后才能享用");
    Json& mine = chapterOf(world, player, chapter);
    // The day's reset does not touch "eated", so this meal is given once a chapter and not once a
    // day.
    if (mine.value("eated", false)) return refuse("本章大餐已经吃过了");
    mine["eated"] = true;
    world.setStat(player, "tili", STAT_TILI, stat(player, "tili") + story(world).value("mealTili", 10));
    return Json::array({GameWorld::packet(MOD, Act::ACT_EAT, {{"chapter", chapter}, {"eated", true}})});
}

Json refresh(GameWorld& world, Command& command) {
    Player& player = *command.player;
    const int chapter = command.payload.intOr("chapter", 0);
    const int mission = command.payload.intOr("mission", 0);
    const Json* seed = missionSeed(world, chapter, mission);
    if (!seed || starOf(player, chapter, mission) == 0) return refuse("关卡尚未通关");
    if (stat(player, "vip") < RESET_VIP) return refuse("VIP3才能重置挑战次数");
    Json& mine = missionOf(world, player, chapter, mission);
    // A mission with a bossLevel of 1 or more can be reset once a day; for the others the rising
    // price is the only brake.
    if (seed->value("bossLevel", 0) >= 1 && mine.value("refreshCount", 0) >= 1) return refuse("今日重置次数已达上限");
    // The day's first reset costs 10, the second 20, the third 30. missionOf has already applied
    // the day's reset, so a new day starts at 10 again.
    const int price = (mine.value("refreshCount", 0) + 1) * 10;
    if (stat(player, "yuanbao") < price) return refuse("元宝不足");
    world.setStat(player, "yuanbao", STAT_YUANBAO, stat(player, "yuanbao") - price);
    mine["challenge"] = 0;
    mine["refreshCount"] = mine.value("refreshCount", 0) + 1;
    return Json::array({GameWorld::packet(MOD, Act::ACT_REFRESH_MISSION, {{"chapter", chapter}, {"mission", mission}}),
                        GameWorld::packet(MOD, Act::ACT_UPDATE_MISSION, mine)});
}

// Meals a day by VIP level, as the stamina window tells the player.
int mealsAllowed(int vip) { return vip < 5 ? 3 : vip < 7 ? 6 : vip < 9 ? 21 : 46; }

Json buyTili(GameWorld& world, Command& command) {
    Player& player = *command.player;
    // Taken first so that a new day has set the meals back to 0 before the price and the limit are
    // worked out.
    Json& state = progress(world, player);
    const int used = state.value("meals", 0);
    const Json meal = story(world).value("tiliMeal", Json::object());
    // The price of the day's next meal, as the stamina window shows it: the "Vip" sheet "tili"
    // by the meal's number, the seed's price for a meal the sheet does not name.
    const int price = rowInt(datSheet("Vip", "tili"), std::to_string(used + 1), meal.value("price", 20));
    if (used >= mealsAllowed(stat(player, "vip"))) return refuse("本日补充体力次数已用完~");
    if (stat(player, "yuanbao") < price) return refuse("元宝不足");
    state["meals"] = used + 1;
    world.setStat(player, "yuanbao", STAT_YUANBAO, stat(player, "yuanbao") - price);
    world.setStat(player, "tili", STAT_TILI, stat(player, "tili") + meal.value("restore", 8));
    // The reply has no packet of its own; both changed stats have gone through setStat.
    return Json::array();
}

// Uses the same count and limit as buyTili, so the window and the purchase agree.
Json queryTili(GameWorld& world, Command& command) {
    Player& player = *command.player;
    return Json::array({GameWorld::packet(
        MOD, Act::ACT_QUERY_BUY_TILI,
        {{"used", progress(world, player).value("meals", 0)}, {"total", mealsAllowed(stat(player, "vip"))}})});
}

Json sweep(GameWorld& world, Command& command) {
    Player& player = *command.player;
    const int chapter = command.payload.intOr("chapter", 0);
    const int mission = command.payload.intOr("mission", 0);
    const Json* seed = missionSeed(world, chapter, mission);
    if (!seed || starOf(player, chapter, mission) == 0) return refuse("关卡尚未通关");
    if (stat(player, "level") < SWEEP_LEVEL) return refuse("6级开启速战");
    const LineUp ours = playerLineUp(world, player);  // before any reference into the features
    crewOf(world, player);
    Json& state = progress(world, player);
    if (state.value("cdUntil", std::int64_t(0)) > now(world)) return refuse("速战冷却中");
    Json& mine = missionOf(world, player, chapter, mission);
    // At least 1, even where the seed asks for 0, because the stamina is divided by it below.
    const int tili = std::max(1, seed->value("tili", 1));
    const int left = std::min(MAX_SWEEPS, seed->value("challenge", 0) - mine.value("challenge", 0));
    // The smallest of three limits. With 10 challenges, 4 of them used, and a cost of 5, 33
    // stamina gives min(6, 6) = 6 fights and 23 stamina gives min(6, 4) = 4. Used-up challenges or
    // too little stamina give 0 or less, which is refused.
    const int count = std::min(left, stat(player, "tili") / tili);
    if (count <= 0) return refuse("挑战次数已满或体力不足");
    // Every quick fight's reward is its own entry; the player and the crew take them at once, so
    // a level rises once however many fights it took.
    const Json reward = seed->value("reward", Json::object());
    // The reward is read here and not through grant, which would pay it out on the spot for a
    // single fight.
    const Gain gain{reward.value("weiwang", 0), reward.value("yinbi", 0), reward.value("exp", 0)};
    Json gains = Json::array();
    for (int i = 0; i < count; ++i) {
        // Cannot overdraw: `count` was limited so that count times tili fits the player's stamina.
        spend(world, player, mine, tili);
        Json crew = Json::array();
        for (const Fighter& f : ours.members) crew.push_back({{"role", f.face}, {"exp", gain.crewExp}});
        gains.push_back(
            {{"weiwang", gain.weiwang}, {"yinbi", gain.yinbi}, {"itemid", 0}, {"quantity", 0}, {"expGains", crew}});
    }
    world.setStat(player, "yinbi", STAT_YINBI, stat(player, "yinbi") + gain.yinbi * count);
    gainWeiwang(world, player, gain.weiwang * count);
    for (const Fighter& f : ours.members) gainCrewExp(world, player, f.face, gain.crewExp * count);
    const int cd = story(world).value("sweepCd", 0);
    // Stored as an end time, while the reply carries the length in seconds. A seed without
    // "sweepCd" gives 0, so the next quick battle may follow at once.
    state["cdUntil"] = now(world) + cd;
    return Json::array({GameWorld::packet(MOD, Act::ACT_SWEEP_MISSION,
                                          {{"chapter", chapter},
                                           {"mission", mission},
                                           {"cd", cd},
                                           {"challenge", mine["challenge"]},
                                           {"gains", std::move(gains)}})});
}

Json clearCd(GameWorld& world, Command& command) {
    Player& player = *command.player;
    Json& state = progress(world, player);
    const std::int64_t left = std::max<std::int64_t>(0, state.value("cdUntil", std::int64_t(0)) - now(world));
    if (stat(player, "vip") < CLEAR_CD_VIP) return refuse("VIP6可以花费元宝消除冷却时间");
    // One yuanbao for each minute begun: 60 seconds cost 1, 61 cost 2, and with no cool-down left
    // the price is 0 and nothing is taken.
    const int price = int((left + 59) / 60);
    if (stat(player, "yuanbao") < price) return refuse("元宝不足");
    if (price > 0) world.setStat(player, "yuanbao", STAT_YUANBAO, stat(player, "yuanbao") - price);
    state["cdUntil"] = 0;
    return Json::array({GameWorld::packet(MOD, Act::ACT_SWEEP_CD, {{"cd", 0}})});
}

}  // namespace

// Ties each action of the quest module to its handler, which gets the player and payload in the
// command and returns the packets of the reply.
void registerStoryCommands(GameWorld& world) {
    world.on(MOD, Act::ACT_OPEN, open);
    world.on(MOD, Act::ACT_FIGHT, fight);
    world.on(MOD, Act::ACT_EAT, eat);
    world.on(MOD, Act::ACT_REFRESH_MISSION, refresh);
    world.on(MOD, Act::ACT_BUY_TILI, buyTili);
    world.on(MOD, Act::ACT_QUERY_BUY_TILI, queryTili);
    world.on(MOD, Act::ACT_SWEEP_MISSION, sweep);
    world.on(MOD, Act::ACT_SWEEP_CD, clearCd);
}

}  // namespace devserver::world

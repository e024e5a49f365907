// The world boss (module 27): one battle a day from the seed's hour ("worldBoss.hour", 20 by
// default, on the timed activities' clock) that every player of a server fights together, until
// the boss falls or the battle's minutes run out (then the development players' last attack
// fells it). An attack is a fight of the player's line-up against the boss's fighters, made by
// the one fight rule as a world-boss report, whose damage comes off the boss's health; after it
// the fleet waits its revive time, or pays to attack at once. The development players of the
// arena ("arena.players") attack on their own once a period, their damage following from the
// battle's day and the time alone. A player who fought keeps his damage, attacks and revives in
// his feature state; the boss's health is what is left after everyone's damage. Once the battle
// is over, a fleet among the first ten gets its ranking prize, any other the
// summary, on its next command. The last battle's ranking and the VIP auto-battle opt-in (kept,
// not fought for the player) are read from the same state.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/net/client/handlers/FightProcessor.h"
#include "client/net/client/handlers/WorldBossProcessor.h"
#include "devserver/world/Bag.h"
#include "devserver/world/ClientActions.h"
#include "devserver/world/DatTables.h"
#include "devserver/world/FightMaker.h"
#include "devserver/world/GameWorld.h"
#include "devserver/world/LocalTime.h"
#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

namespace {

constexpr int MOD = ModuleCodes::MOD_WORLDBOSS;
using Act = actions::WorldBossProcessor;
constexpr int MOD_FIGHT = ModuleCodes::MOD_FIGHT;
constexpr int ACT_FIGHT_RESULT = actions::FightProcessor::ACT_FIGHT_RESULT;
constexpr const char* FEATURE = "worldBoss";
constexpr int TYPE_WORLD_BOSS = 5;
constexpr std::int64_t DAY_MS = 24LL * 3600 * 1000;
constexpr int TRAINING_ITEM = 25070001;
constexpr int GOLD = -1;
constexpr int SILVER = -2;
constexpr int REVIVE_GOLD = 8;
constexpr int PRIZE_PLACES = 10;
constexpr int LOG_LINES = 10;

const Json& bossSeed(const GameWorld& world) { return seedObject(world, FEATURE); }

int seedInt(const GameWorld& world, const char* key, int fallback) {
    return seedNumber(bossSeed(world), key, fallback);
}

Json refuse(const std::string& text) { return Json::array({GameWorld::hint(text)}); }

// One day's battle: when it starts and when its minutes run out, in the world's milliseconds.
struct Battle {
    long long day = 0;
    std::int64_t startMs = 0;
    std::int64_t plannedEndMs = 0;
};

Battle battleOn(const GameWorld& world, long long day) {
    const std::tm local = activityNow(world);
    const std::int64_t now = world.activityNowMs();
    const std::int64_t midnight =
        now - (now % 1000) - (local.tm_hour * 3600LL + local.tm_min * 60LL + local.tm_sec) * 1000;
    Battle battle;
    battle.day = day;
    battle.startMs = midnight + (day - activityDay(world)) * DAY_MS + seedInt(world, "hour", 20) * 3600LL * 1000;
    battle.plannedEndMs = battle.startMs + seedInt(world, "minutes", 30) * 60LL * 1000;
    return battle;
}

// The battle of today once it has started, else yesterday's.
Battle currentBattle(const GameWorld& world) {
    const long long today = activityDay(world);
    const Battle battle = battleOn(world, today);
    return world.activityNowMs() >= battle.startMs ? battle : battleOn(world, today - 1);
}

// A player's record of one battle, as his feature state keeps it.
const Json* recordOf(const Player& player, long long day) {
    const Json& state = featureObject(player, FEATURE);
    for (const char* key : {"battle", "last"}) {
        const auto it = state.find(key);
        if (it != state.end() && it->is_object() && it->value("day", -1LL) == day) return &*it;
    }
    return nullptr;
}

struct Fleet {
    int serverId = 0;
    int playerId = 0;
    int level = 0;
    long long damage = 0;
    std::string name;
};

Json damageRecord(const Fleet& fleet) {
    return {{"serverid", fleet.serverId},
            {"playerid", fleet.playerId},
            {"level", fleet.level},
            {"damage", std::min<long long>(fleet.damage, 2147483647)},
            {"name", fleet.name}};
}

// A development player's attacks on a battle: the k-th at the battle's start plus a stagger
// of his own plus k periods, each of a damage that follows from his level, the day and k.
struct DevAttack {
    std::int64_t atMs = 0;
    int count = 0;
    int damage = 0;
};

std::vector<DevAttack> devAttacks(const GameWorld& world, const Json& dev, std::size_t index, const Battle& battle,
                                  std::int64_t fromMs, std::int64_t untilMs) {
    std::vector<DevAttack> attacks;
    const std::int64_t period = std::max(5, seedInt(world, "devPeriodSeconds", 60)) * 1000LL;
    const std::int64_t first = battle.startMs + std::int64_t(index * 7 % 60) * 1000;
    const int perLevel = seedInt(world, "devDamagePerLevel", 20);
    if (perLevel <= 0) return attacks;
    const int level = dev.value("level", 1);
    const int playerId = dev.value("playerid", 0);
    for (int k = 0; first + k * period <= untilMs; ++k) {
        const std::int64_t at = first + k * period;
        if (at <= fromMs) continue;
        const auto roll = int(fightSeed({playerId, battle.day, k}) % 41);
        attacks.push_back({at, k + 1, std::max(1, level * perLevel * (80 + roll) / 100)});
    }
    return attacks;
}

// Everything known of a battle at the world's present time.
struct BattleState {
    Battle battle;
    std::vector<Fleet> fleets;  // by damage, largest first
    long long maxHp = 0;
    long long hp = 0;
    std::optional<Fleet> lastHit;
    std::int64_t killedAtMs = 0;
    bool over = false;
    std::int64_t endMs() const { return killedAtMs != 0 ? killedAtMs : battle.plannedEndMs; }
};

BattleState battleState(const GameWorld& world, int serverId, const Battle& battle) {
    BattleState s;
    s.battle = battle;
    s.maxHp = std::max(1, seedInt(world, "bossHp", 1000000));
    long long playersDamage = 0;
    for (const Player* player : world.playersOn(serverId)) {
        const Json* record = recordOf(*player, battle.day);
        if (!record || record->value("count", 0) == 0) continue;
        Fleet fleet{.serverId = player->serverId,
                    .playerId = player->playerId,
                    .level = player->record.value("level", 1),
                    .damage = record->value("damage", 0LL),
                    .name = player->record.value("name", std::string())};
        playersDamage += fleet.damage;
        const std::int64_t killed = record->value("killedAt", std::int64_t(0));
        if (killed != 0 && (s.killedAtMs == 0 || killed < s.killedAtMs)) {
            s.killedAtMs = killed;
            s.lastHit = fleet;
        }
        s.fleets.push_back(std::move(fleet));
    }
    const std::int64_t until = std::min(world.activityNowMs(), s.endMs());
    long long devDamage = 0;
    const Json& devs = arenaPlayers(world);
    std::optional<std::pair<std::int64_t, std::size_t>> lastDevAttack;  // when, and whose fleet
    for (std::size_t i = 0; i < devs.size(); ++i) {
        if (!devs[i].is_object()) continue;
        long long damage = 0;
        for (const DevAttack& attack : devAttacks(world, devs[i], i, battle, battle.startMs - 1, until)) {
            damage += attack.damage;
            if (!lastDevAttack || attack.atMs > lastDevAttack->first) lastDevAttack = {{attack.atMs, s.fleets.size()}};
        }
        if (damage == 0) continue;
        devDamage += damage;
        s.fleets.push_back({devs[i].value("serverid", 0), devs[i].value("playerid", 0), devs[i].value("level", 1),
                            damage, devs[i].value("name", std::string())});
    }
    // The development players wear the boss down but leave the last hit to a player while the
    // battle runs; a boss still standing when the minutes run out falls to their last attack,
    // as it falls on a server full of fleets: a battle that was fought ends with its killer.
    s.hp = std::max(0LL, s.maxHp - playersDamage - std::min(devDamage, s.maxHp - 1));
    if (!s.lastHit && lastDevAttack && world.activityNowMs() >= battle.plannedEndMs) {
        s.lastHit = s.fleets[lastDevAttack->second];
        s.killedAtMs = battle.plannedEndMs;
        s.hp = 0;
    }
    s.over = world.activityNowMs() >= s.endMs();
    std::stable_sort(s.fleets.begin(), s.fleets.end(),
                     [](const Fleet& a, const Fleet& b) { return a.damage > b.damage; });
    return s;
}

bool running(const GameWorld& world, const BattleState& s) {
    return world.activityNowMs() >= s.battle.startMs && !s.over;
}

Json rankingJson(const BattleState& s) {
    Json list = Json::array();
    for (std::size_t i = 0; i < s.fleets.size() && i < PRIZE_PLACES; ++i) list.push_back(damageRecord(s.fleets[i]));
    return list;
}

Json lastHitJson(const BattleState& s) { return damageRecord(s.lastHit.value_or(Fleet{})); }

Json livePaiHang(const BattleState& s) {
    return GameWorld::packet(MOD, Act::ACT_ACTIVE_PAIHANG, {{"ranks", rankingJson(s)}});
}

// The player's state, with his record of the current battle under "battle" (an older record
// moves to "last").
Json& stateOf(Player& player, const Battle& battle) {
    Json& state = player.features[FEATURE];
    if (!state.is_object()) state = Json::object();
    Json& record = state["battle"];
    if (!record.is_object() || record.value("day", -1LL) != battle.day) {
        if (record.is_object() && record.value("count", 0) > 0) state["last"] = record;
        record = {{"day", battle.day}, {"damage", 0}, {"count", 0}, {"buyCount", 0}, {"cdUntil", 0}};
        state["inFight"] = false;
    }
    return state;
}

int placeOf(const BattleState& s, const Player& player) {
    for (std::size_t i = 0; i < s.fleets.size(); ++i)
        if (s.fleets[i].playerId == player.playerId && s.fleets[i].serverId == player.serverId) return int(i) + 1;
    return 0;
}

// The end of a battle the player fought: the ranking prize for the first ten (given to him),
// else the summary.
Json endPacket(GameWorld& world, Player& player, const BattleState& s, const Json& record) {
    const int rank = placeOf(s, player);
    if (rank >= 1 && rank <= PRIZE_PLACES) {
        const int yinbi = (PRIZE_PLACES + 1 - rank) * 10000;
        const int yuanbao = rank <= 3 ? (4 - rank) * 50 : 0;
        const int quantity = PRIZE_PLACES + 1 - rank;
        const int soul = rank == 1 ? seedInt(world, "firstSoul", 0) : 0;
        const int souls = soul != 0 ? 2 : 0;
        changeBagItem(world, player, SILVER, yinbi);
        if (yuanbao > 0) changeBagItem(world, player, GOLD, yuanbao);
        changeBagItem(world, player, TRAINING_ITEM, quantity);
        if (souls > 0) changeBagItem(world, player, soul, souls);
        return GameWorld::packet(MOD, Act::ACT_PAIHANG_PRIZE,
                                 {{"yinbi", yinbi},
                                  {"yuanbao", yuanbao},
                                  {"quantity", quantity},
                                  {"rank", rank},
                                  {"hunPoId", soul},
                                  {"hunPoCount", souls}});
    }
    constexpr int SUMMARY_SILVER = 5000;
    changeBagItem(world, player, SILVER, SUMMARY_SILVER);
    changeBagItem(world, player, TRAINING_ITEM, 1);
    const bool killer = s.lastHit && s.lastHit->playerId == player.playerId;
    return GameWorld::packet(MOD, Act::ACT_SHOW_SUMMARY,
                             {{"rank", rank},
                              {"lastHit", lastHitJson(s)},
                              {"paihang", rankingJson(s)},
                              {"last", killer ? 1 : 0},
                              {"count", record.value("count", 0)},
                              {"damage", record.value("damage", 0)},
                              {"yinbi", SUMMARY_SILVER},
                              {"quantity", 1}});
}

// Before every command of a player who fought a battle: its end once it is over, and while he
// stands in the battle the development players' attacks since his last command.
void tick(GameWorld& world, Player& player) {
    if (!findFeature(player, FEATURE)) return;
    const Json& known = featureObject(player, FEATURE);
    const Json* battleRecord = known.contains("battle") && known["battle"].is_object() ? &known["battle"] : nullptr;
    if (!battleRecord) return;
    const long long day = battleRecord->value("day", -1LL);
    const BattleState s = battleState(world, player.serverId, battleOn(world, day));
    if (s.over) {
        if (battleRecord->value("count", 0) == 0 || battleRecord->value("ended", false)) return;
        prepareBag(world, player);
        Json& state = player.features[FEATURE];
        state["battle"]["ended"] = true;
        state["inFight"] = false;
        world.push(player, endPacket(world, player, s, state["battle"]));
        return;
    }
    Json& state = player.features[FEATURE];
    if (!state.value("inFight", false)) return;
    const std::int64_t from = state.value("seenMs", s.battle.startMs);
    const std::int64_t now = world.activityNowMs();
    std::vector<std::pair<DevAttack, const Json*>> lines;
    const Json& devs = arenaPlayers(world);
    for (std::size_t i = 0; i < devs.size(); ++i)
        if (devs[i].is_object())
            for (const DevAttack& attack : devAttacks(world, devs[i], i, s.battle, from, now))
                lines.emplace_back(attack, &devs[i]);
    state["seenMs"] = now;
    if (lines.empty()) return;
    std::stable_sort(lines.begin(), lines.end(),
                     [](const auto& a, const auto& b) { return a.first.atMs < b.first.atMs; });
    const std::size_t first = lines.size() > LOG_LINES ? lines.size() - LOG_LINES : 0;
    for (std::size_t i = first; i < lines.size(); ++i)
        world.push(player, GameWorld::packet(MOD, Act::ACT_SHOW_DAMAGE,
                                             {{"name", lines[i].second->value("name", std::string())},
                                              {"count", lines[i].first.count},
                                              {"hp", s.hp},
                                              {"damage", lines[i].first.damage}}));
    world.push(player, livePaiHang(s));
}

// The battle the state request speaks of: the running one, else the next one.
Battle shownBattle(const GameWorld& world, const BattleState& current) {
    if (running(world, current)) return current.battle;
    const long long today = activityDay(world);
    const Battle battle = battleOn(world, today);
    return world.activityNowMs() < battle.startMs ? battle : battleOn(world, today + 1);
}

// The last battle that is over: the current one once it ended, else the one before it.
BattleState lastBattle(const GameWorld& world, int serverId, const BattleState& current) {
    if (current.over) return current;
    return battleState(world, serverId, battleOn(world, current.battle.day - 1));
}

std::optional<std::string> levelNotice(const GameWorld& world, const Player& player) {
    return belowLevelNotice(player, seedInt(world, "level", 13));
}

Json open(GameWorld& world, Command& command) {
    Player& player = *command.player;
    if (const auto notice = levelNotice(world, player)) return refuse(*notice);
    const BattleState current = battleState(world, player.serverId, currentBattle(world));
    const Battle shown = shownBattle(world, current);
    const std::int64_t now = world.activityNowMs();
    const long long sec =
        running(world, current) ? -((now - shown.startMs) / 1000) : (shown.startMs - now + 999) / 1000;
    const BattleState last = lastBattle(world, player.serverId, current);
    std::string top3;
    for (std::size_t i = 0; i < last.fleets.size() && i < 3; ++i) top3 += (i ? "、" : "") + last.fleets[i].name;
    const Json& state = featureObject(player, FEATURE);
    const int tuoguan = state.value("tuoguanDay", -1LL) == shown.day ? state.value("tuoguan", 0) : 0;
    return Json::array(
        {GameWorld::packet(MOD, Act::ACT_OPEN_PANEL,
                           {{"sec", sec},
                            {"top3Name", top3},
                            {"totalSec", last.fleets.empty() ? 0 : int((last.endMs() - last.battle.startMs) / 1000)},
                            {"lastHitName", last.lastHit ? last.lastHit->name : std::string()},
                            {"bossLevel", seedInt(world, "bossLevel", 30)},
                            {"tuoguan", tuoguan}})});
}

Json playerInfo(const GameWorld& world, const BattleState& s, const Json& record) {
    const std::int64_t cdMs = record.value("cdUntil", std::int64_t(0)) - world.activityNowMs();
    return GameWorld::packet(MOD, Act::ACT_ENTER_FIGHT,
                             {{"cd", cdMs > 0 ? int((cdMs + 999) / 1000) : 0},
                              {"count", record.value("count", 0)},
                              {"buyCount", record.value("buyCount", 0)},
                              {"totalDamage", record.value("damage", 0)},
                              {"bossMaxHp", s.maxHp},
                              {"bossCurHp", s.hp}});
}

Json enterFight(GameWorld& world, Command& command) {
    Player& player = *command.player;
    if (const auto notice = levelNotice(world, player)) return refuse(*notice);
    const BattleState s = battleState(world, player.serverId, currentBattle(world));
    if (!running(world, s)) return refuse("海怪尚未来袭，每天20:00开战");
    Json& state = stateOf(player, s.battle);
    if (state["battle"].value("ended", false)) return refuse("本次海怪来袭已经结束");
    state["inFight"] = true;
    // The last minute's attacks come with the entry, as the log's first lines.
    if (!state.contains("seenMs")) state["seenMs"] = std::max(s.battle.startMs, world.activityNowMs() - 60 * 1000);
    return Json::array({playerInfo(world, s, state["battle"]), livePaiHang(s)});
}

// The damage the player's side dealt in a fight report.
long long damageDealt(const Json& report) {
    long long damage = 0;
    for (const Json& round : report.value("rounds", Json::array()))
        for (const Json& action : round.value("fight", Json::array()))
            if (action.value("fromTeam", 0) == 1)
                for (const Json& hit : action.value("toList", Json::array())) damage += hit.value("damage", 0);
    return damage;
}

Json fight(GameWorld& world, Command& command) {
    Player& player = *command.player;
    if (const auto notice = levelNotice(world, player)) return refuse(*notice);
    const std::string type = command.payload.text("type", "0");
    if (type != "0" && type != "1" && type != "2") return refuse("攻击方式不存在");
    // The line-up and the bag add features: made before the boss's state is held.
    LineUp ours = playerLineUp(world, player);
    prepareBag(world, player);
    const BattleState s = battleState(world, player.serverId, currentBattle(world));
    if (!running(world, s) || s.hp <= 0) return refuse("本次海怪来袭已经结束");
    Json& state = stateOf(player, s.battle);
    Json& record = state["battle"];
    if (record.value("ended", false)) return refuse("本次海怪来袭已经结束");
    const bool waiting = record.value("cdUntil", std::int64_t(0)) > world.activityNowMs();
    const int buyCount = record.value("buyCount", 0);
    const int price = type == "1" ? REVIVE_GOLD : type == "2" ? buyCount * 5 + 10 : 0;
    if (type == "0" && waiting) return refuse("船队正在修复，请稍候");
    if (type != "0" && !waiting) return refuse("船队无需复活");
    if (price > player.record.value("yuanbao", 0)) return refuse("元宝不足");
    if (price > 0) changeBagItem(world, player, GOLD, -price);
    if (type == "2") {
        record["buyCount"] = buyCount + 1;
        for (Fighter& fighter : ours.members) fighter.atk = fighter.atk * 6 / 5;
    }
    const int count = record.value("count", 0) + 1;
    const LineUp boss = lineUpOf(bossSeed(world).value("name", std::string("深海巨妖")),
                                 bossSeed(world).value("fighters", Json::array()));
    FightOutcome outcome = makeFight(ours, boss, fightSeed({player.playerId, s.battle.day, count}), TYPE_WORLD_BOSS);
    const long long damage = std::min(damageDealt(outcome.report), s.hp);
    record["count"] = count;
    record["damage"] = record.value("damage", 0LL) + damage;
    record["cdUntil"] = world.activityNowMs() + seedInt(world, "reviveSeconds", 30) * 1000LL;
    if (damage >= s.hp) record["killedAt"] = world.activityNowMs();
    state["inFight"] = true;
    const int yinbi = int(std::min<long long>(damage / 2, 50000)) + 1000;
    changeBagItem(world, player, SILVER, yinbi);
    changeBagItem(world, player, TRAINING_ITEM, 1);
    outcome.report["reward"] = {
        {"weiwang", 0}, {"exp", 0}, {"meso", yinbi}, {"itemid", TRAINING_ITEM}, {"quantity", 1}};
    outcome.report["expGains"] = Json::array();
    const BattleState after = battleState(world, player.serverId, s.battle);
    return Json::array({GameWorld::packet(MOD_FIGHT, ACT_FIGHT_RESULT, outcome.report),
                        GameWorld::packet(MOD, Act::ACT_FIGHT_PRIZE, {{"quantity", 1}, {"yinbi", yinbi}}),
                        GameWorld::packet(MOD, Act::ACT_SHOW_DAMAGE,
                                          {{"name", player.record.value("name", std::string())},
                                           {"count", count},
                                           {"hp", after.hp},
                                           {"damage", damage}}),
                        livePaiHang(after)});
}

Json showPaihang(GameWorld& world, Command& command) {
    Player& player = *command.player;
    const BattleState current = battleState(world, player.serverId, currentBattle(world));
    const BattleState last = lastBattle(world, player.serverId, current);
    return Json::array({GameWorld::packet(MOD, Act::ACT_SHOW_PAIHANG,
                                          {{"lastHit", lastHitJson(last)}, {"paihang", rankingJson(last)}})});
}

Json leave(GameWorld& /*world*/, Command& command) {
    Json& state = command.player->features[FEATURE];
    if (state.is_object()) state["inFight"] = false;
    return Json::array();
}

// The auto-battle opt-in, for the battle running now or else the next one.
Json tuoguan(GameWorld& world, Command& command) {
    Player& player = *command.player;
    const std::string type = command.payload.text("type");
    const Json& row = datSheet("WorldBoss", "tuoguan");
    const int vipLevel = rowInt(row, "vipLevel", 5);
    const BattleState current = battleState(world, player.serverId, currentBattle(world));
    const Battle shown = shownBattle(world, current);
    Json& state = stateOf(player, current.battle);
    if (type == "cancel") {
        state["tuoguan"] = 0;
        return Json::array();
    }
    if (type != "apply" && type != "apply_yuanbao") return refuse("托管方式不存在");
    if (player.record.value("vip", 0) < vipLevel) return refuse("VIP" + std::to_string(vipLevel) + "才能托管哦");
    if (type == "apply_yuanbao" && player.record.value("yuanbao", 0) < rowInt(row, "cost", 0))
        return refuse("元宝不足");
    state["tuoguan"] = type == "apply" ? 1 : 2;
    state["tuoguanDay"] = shown.day;
    return Json::array();
}

}  // namespace

void registerWorldBossCommands(GameWorld& world) {
    world.beforeCommands(&tick);
    world.on(MOD, Act::ACT_OPEN_PANEL, &open);
    world.on(MOD, Act::ACT_ENTER_FIGHT, &enterFight);
    world.on(MOD, Act::ACT_FIGHT, &fight);
    world.on(MOD, Act::ACT_SHOW_PAIHANG, &showPaihang);
    world.on(MOD, Act::ACT_LEAVE, &leave);
    world.on(MOD, Act::ACT_TUOGUAN, &tuoguan);
}

}  // namespace devserver::world

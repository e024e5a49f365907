// The guild's daily war on the timed activities' clock (local time, GameWorld::activityNowMs),
// at the hours the war page names (sign-up before 18:30, formation until 19:00, the fight at
// 20:00): members sign up until the formation hour, spend war tokens on percentage bonuses
// while they wait, the leader orders the signed-up teams until the formation closes, and at the
// fight hour the world fights the day's stages for every guild at once, one team after
// another, each stage by the shared fight maker. Then the guilds are ranked and each gains the
// chests of its rank. Members watch the replay, claim their team's prize, read today's and
// yesterday's standings; the leader hands the chests out.
// A day of a guild's war is kept with the guild (its "war" entry), so every member sees it; the
// seed's members of a seeded guild fight every day.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/net/client/handlers/BanghuiProcessor.h"
#include "devserver/world/Bag.h"
#include "devserver/world/ClientActions.h"
#include "devserver/world/DatTables.h"
#include "devserver/world/FightMaker.h"
#include "devserver/world/GuildWorld.h"
#include "devserver/world/LocalTime.h"
#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

namespace {

using namespace guild;
constexpr int MOD = ModuleCodes::MOD_BANGHUI;
using Act = actions::BanghuiProcessor;

constexpr const char* SEED = "guildWar";
constexpr int REPORT_TYPE = 3;
constexpr int EVENT_SIGN_UP = 3;
constexpr int EVENT_TOKENS = 4;
constexpr int EVENT_HANDOUT = 8;
constexpr long long SILVER = -2;
constexpr std::size_t KEPT_HANDOUTS = 100;
constexpr const char* ATTRS[] = {"hp", "atk", "def", "mp"};

enum Phase { SIGN_UP = 0, SIGNED_UP = 1, FORMATION = 2, WAITING = 3, FIGHTING = 4 };

const Json& warSeed(GameWorld& world) { return seedObject(world, SEED); }
int seedInt(GameWorld& world, const char* key, int fallback) { return warSeed(world).value(key, fallback); }

const Json& warSheet() { return datSheet(TABLE, "war"); }
const Json& warInfo() {
    static const Json none = Json::object();
    const Json* info = rowOf(warSheet(), "info");
    return info ? *info : none;
}
int tokenItem() { return rowInt(warInfo(), "buffItemId", 24000074); }
int tokenLimit() { return rowInt(warInfo(), "buffItemLimit", 20); }
int chestsOfRank(int rank) {
    const Json* prizes = rowOf(warSheet(), "rankPrize");
    return prizes ? rowInt(*prizes, std::to_string(rank), 0) : 0;
}

// Seconds since local midnight, and the hours of the day's war in seconds.
int secondOfDay(GameWorld& world) {
    const std::tm local = activityNow(world);
    return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}
int formationAt(GameWorld& world) { return seedInt(world, "formationAt", 18 * 60 + 30) * 60; }
int closeAt(GameWorld& world) { return seedInt(world, "closeAt", 19 * 60) * 60; }
int fightAt(GameWorld& world) { return seedInt(world, "fightAt", 20 * 60) * 60; }
bool fightBegun(GameWorld& world) { return secondOfDay(world) >= fightAt(world); }

std::string guidOf(int serverId, int playerId) { return std::to_string(serverId) + ":" + std::to_string(playerId); }
std::string guidOf(const Player& player) { return guidOf(player.serverId, player.playerId); }
// A guid the world wrote: "server:player".
std::pair<int, int> idsOf(const std::string& guid) {
    const auto colon = guid.find(':');
    if (colon == std::string::npos) return {0, 0};
    return {std::atoi(guid.substr(0, colon).c_str()), std::atoi(guid.substr(colon + 1).c_str())};
}

// A member of a stored object, or null when the object lacks it (never inserted).
const Json& field(const Json& object, const char* key) {
    static const Json none;
    if (!object.is_object()) return none;
    const auto it = object.find(key);
    return it == object.end() ? none : *it;
}

bool contains(const Json& list, const Json& value) {
    return list.is_array() && std::find(list.begin(), list.end(), value) != list.end();
}
bool joined(const Json& war, const std::string& guid) { return contains(field(war, "joined"), Json(guid)); }

Json zeroTokens() { return {{"hp", 0}, {"atk", 0}, {"def", 0}, {"mp", 0}}; }
Json tokensOf(const Json& war, const std::string& guid) {
    const Json& all = field(war, "tokens");
    return all.is_object() ? all.value(guid, zeroTokens()) : zeroTokens();
}
int tokenSum(const Json& tokens) {
    int sum = 0;
    for (const char* key : ATTRS) sum += tokens.value(key, 0);
    return sum;
}
Json attrsOf(const Json& tokens) {
    Json out = Json::array();
    for (const char* key : ATTRS) out.push_back(tokens.value(key, 0));
    return out;
}

// The last day the war was fought (for every guild at once). Objects keep their members in
// order, so a new member moves the others: every handler makes this one (warGuildOf) before it
// holds a guild.
Json& settledDay(GameWorld& world) {
    Json& state = world.shared(FEATURE);
    if (!state["warSettled"].is_number_integer()) state["warSettled"] = -1;
    return state["warSettled"];
}

Json* warGuildOf(GameWorld& world, const Player& player) {
    guilds(world);
    settledDay(world);
    return guildOf(world, player);
}

// The teams in fighting order: the leader's order, then whoever signed up and is not in it.
std::vector<std::string> teamOrder(const Json& war) {
    std::vector<std::string> order;
    const Json& leaders = field(war, "order");
    for (const Json& guid : leaders.is_array() ? leaders : Json::array())
        if (guid.is_string() && joined(war, guid.get<std::string>()) &&
            std::find(order.begin(), order.end(), guid.get<std::string>()) == order.end())
            order.push_back(guid.get<std::string>());
    const Json& joiners = field(war, "joined");
    for (const Json& guid : joiners.is_array() ? joiners : Json::array())
        if (guid.is_string() && std::find(order.begin(), order.end(), guid.get<std::string>()) == order.end())
            order.push_back(guid.get<std::string>());
    return order;
}

// A member's team: a player's own line-up, or for a development member one fighter of his level.
LineUp teamOf(GameWorld& world, const Json& guild, const std::string& guid) {
    const auto [serverId, playerId] = idsOf(guid);
    if (Player* player = world.findPlayer(serverId, playerId)) return playerLineUp(world, *player);
    const Json* member = memberOf(guild, serverId, playerId);
    const int level = member ? member->value("level", 1) : 1;
    LineUp side;
    side.name = member ? member->value("name", std::string()) : std::string();
    side.serverId = serverId;
    side.playerId = playerId;
    side.members.push_back(
        {10000001 + playerId % 9, side.name, 600 + 60 * level, 80 + 8 * level, 30 + 3 * level, 30 + level});
    return side;
}

void boost(LineUp& team, const Json& tokens) {
    for (Fighter& f : team.members) {
        f.hp += f.hp * tokens.value("hp", 0) / 100;
        f.atk += f.atk * tokens.value("atk", 0) / 100;
        f.def += f.def * tokens.value("def", 0) / 100;
        f.mp += f.mp * tokens.value("mp", 0) / 100;
    }
}

// A round of the maker's fight as the replay holds it.
Json replayRound(const Json& round, int gate, bool showBuff, bool special, const Json& tokens) {
    Json shown = {{"isSpecial", special},
                  {"showBuff", showBuff},
                  {"gate", gate},
                  {"team1", round.value("team1", Json::object())},
                  {"team2", round.value("team2", Json::object())},
                  {"fight", round.value("fight", Json::array())},
                  {"attrs", attrsOf(tokens)}};
    shown["team2"]["teamid"] = 2;
    return shown;
}

// A team entering the war opens with a volley that shows its strength and harms nobody: its
// members' strikes of the first round, played without reaching the defenders' HP.
Json openingVolley(const Json& firstRound, int gate, const Json& tokens) {
    Json volley = replayRound(firstRound, gate, true, true, tokens);
    const std::size_t members = volley["team1"].value("members", Json::array()).size();
    Json strikes = Json::array();
    for (const Json& action : firstRound.value("fight", Json::array()))
        if (action.value("fromTeam", 0) == 1 && strikes.size() < members) strikes.push_back(action);
    volley["fight"] = std::move(strikes);
    return volley;
}

// The seed's members of a seeded guild: they sign up every day.
Json seededJoiners(GameWorld& world, const Json& guild) {
    Json out = Json::array();
    if (!guild.value("seeded", false)) return out;
    for (const Json& seeded : world.seed().value(FEATURE, Json::object()).value("guilds", Json::array())) {
        if (!seeded.is_object() || seeded.value("id", 0) != guild.value("id", -1)) continue;
        for (const Json& member : seeded.value("members", Json::array())) {
            const int serverId = member.value("server_id", 0), playerId = member.value("player_id", 0);
            if (memberOf(guild, serverId, playerId)) out.push_back(guidOf(serverId, playerId));
        }
    }
    return out;
}

// The day's fight of a guild: each team in order takes on the stage the guild has reached until
// it loses; every stage fight is the shared fight maker's, seeded by guild, day, stage and team.
void fight(GameWorld& world, Json& guild, Json& war) {
    const Json stages = warSeed(world).value("stages", Json::array());
    const long long day = war.value("day", 0LL);
    Json rounds = Json::array();
    Json teams = Json::object();
    int stage = 0;
    int teamIndex = 0;
    for (const std::string& guid : teamOrder(war)) {
        LineUp team = teamOf(world, guild, guid);
        const Json tokens = tokensOf(war, guid);
        boost(team, tokens);
        const int from = stage;
        bool entering = true;
        while (stage < int(stages.size())) {
            const Json& gate = stages[std::size_t(stage)];
            const LineUp theirs = lineUpOf(gate.value("name", std::string()), gate.value("defenders", Json::array()));
            const FightOutcome outcome =
                makeFight(team, theirs, fightSeed({guild.value("id", 0), day, stage, teamIndex}), REPORT_TYPE);
            for (const Json& round : outcome.report.value("rounds", Json::array())) {
                if (entering) rounds.push_back(openingVolley(round, stage + 1, tokens));
                rounds.push_back(replayRound(round, stage + 1, false, false, tokens));
                entering = false;
            }
            if (!outcome.won) break;
            ++stage;
        }
        teams[guid] = stage - from;
        ++teamIndex;
    }
    int used = 0;
    if (war["tokens"].is_object())
        for (const auto& [guid, tokens] : war["tokens"].items()) used += tokenSum(tokens);
    war["result"] = {{"round", stage},
                     {"ling", used},
                     {"rank", 0},
                     {"total", 0},
                     {"teams", std::move(teams)},
                     {"tokens", war["tokens"]},
                     {"joined", war["joined"]},
                     {"report", {{"type", REPORT_TYPE}, {"rounds", std::move(rounds)}}}};
    war["best"] = std::max(war.value("best", 0), stage);
}

void settle(GameWorld& world, long long day);

// The guild's war entry of today. A new day starts with nobody signed up (but a seeded guild's
// members); the day before is fought first when nobody asked after its fight hour, and its result
// stays as yesterday's.
Json& rollOver(GameWorld& world, Json& guild) {
    if (!guild["events"].is_array()) guild["events"] = Json::array();
    if (!guild["war"].is_object()) guild["war"] = {{"best", 0}};
    Json& war = guild["war"];
    const long long today = activityDay(world);
    const long long old = war.value("day", -1LL);
    if (old == today) return war;
    if (old >= 0 && old < today && settledDay(world).get<long long>() < old) settle(world, old);
    if (old == today - 1 && field(war, "result").is_object()) {
        war["yesterday"] = war["result"];
        war["yesterday"].erase("report");
    } else {
        war.erase("yesterday");
    }
    war.erase("result");
    war["day"] = today;
    war["joined"] = seededJoiners(world, guild);
    war["tokens"] = Json::object();
    war["order"] = Json::array();
    war["claimed"] = Json::array();
    if (!war["chests"].is_number_integer()) war["chests"] = 0;
    if (!war["handouts"].is_array()) war["handouts"] = Json::array();
    return war;
}

// Fights the day of every guild still to fight it, then ranks the guilds of that day by stages
// passed (then tokens used) and gives each its rank's chests.
void settle(GameWorld& world, long long day) {
    std::vector<Json*> ranked;
    for (Json& guild : guilds(world)) {
        if (day == activityDay(world)) rollOver(world, guild);
        Json& war = guild["war"];
        if (!war.is_object() || war.value("day", -1LL) != day) continue;
        if (!field(war, "result").is_object()) fight(world, guild, war);
        ranked.push_back(&guild);
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const Json* a, const Json* b) {
        const Json& x = field(field(*a, "war"), "result");
        const Json& y = field(field(*b, "war"), "result");
        if (x.value("round", 0) != y.value("round", 0)) return x.value("round", 0) > y.value("round", 0);
        return x.value("ling", 0) > y.value("ling", 0);
    });
    int rank = 0;
    for (Json* guild : ranked) {
        Json& war = (*guild)["war"];
        Json& result = war["result"];
        if (result.value("round", 0) <= 0) continue;
        result["rank"] = ++rank;
        result["total"] = chestsOfRank(rank);
        war["chests"] = war.value("chests", 0) + chestsOfRank(rank);
    }
    settledDay(world) = std::max(settledDay(world).get<long long>(), day);
}

// The guild's war of today, fought once its hour has come.
Json& warOf(GameWorld& world, Json& guild) {
    Json& war = rollOver(world, guild);
    if (fightBegun(world) && settledDay(world).get<long long>() < activityDay(world)) settle(world, activityDay(world));
    return war;
}

Phase phaseOf(GameWorld& world, const Json& war, const Player& player) {
    const int now = secondOfDay(world);
    if (now >= fightAt(world)) return FIGHTING;
    if (now >= closeAt(world)) return WAITING;
    if (now >= formationAt(world)) return FORMATION;
    return joined(war, guidOf(player)) ? SIGNED_UP : SIGN_UP;
}

// The war events of the guild's log: sign-ups and tokens.
Json warEvents(GameWorld& world, const Json& guild) {
    Json out = Json::array();
    for (const Json& event : shownEvents(world, guild)) {
        const int type = event.value("type", 0);
        if (type == EVENT_SIGN_UP || type == EVENT_TOKENS) out.push_back(event);
    }
    return out;
}

Json joinStatus(GameWorld& world, const Json& guild, const Json& war, const Player& player) {
    const Phase phase = phaseOf(world, war, player);
    Json status = {{"status", int(phase)},
                   {"time", 0},
                   {"events", warEvents(world, guild)},
                   {"attrs", attrsOf(tokensOf(war, guidOf(player)))}};
    if (phase == WAITING) status["time"] = std::max(0, fightAt(world) - secondOfDay(world));
    return GameWorld::packet(MOD, Act::ACT_WAR_JOIN_STATUS, status);
}

Json lingStatus(const Json& war, const Player& player) {
    Json status = tokensOf(war, guidOf(player));
    status["events"] = Json::array();
    return GameWorld::packet(MOD, Act::ACT_WAR_LING_STATUS, status);
}

Json prizeStatus(GameWorld& world, const Json& war, const Player& player) {
    const Json& result = field(war, "result");
    return GameWorld::packet(MOD, Act::ACT_WAR_PRIZE_STATUS,
                             {{"round", result.is_object() ? result.value("round", 0) : 0},
                              {"prizeGained", contains(field(war, "claimed"), Json(guidOf(player))) ? 1 : 0},
                              {"time", std::max(0, secondOfDay(world) - fightAt(world)) / 60},
                              {"events", Json::array()}});
}

bool isLeader(const Json& guild, const Player& player) {
    const Json* me = memberOf(guild, player.serverId, player.playerId);
    return me && me->value("rank", 0) == POST_LEADER;
}

// The war a member is shown: the phase, his tokens while he may spend them, and once the fight
// has begun the prize status of a member who fought.
Json openWar(GameWorld& world, Command& command) {
    Player& player = *command.player;
    Json* guild = warGuildOf(world, player);
    if (!guild) return refuse("你还没有联盟");
    const Json& war = warOf(world, *guild);
    Json out = Json::array({joinStatus(world, *guild, war, player)});
    const Phase phase = phaseOf(world, war, player);
    if (phase == SIGNED_UP) out.push_back(lingStatus(war, player));
    if (phase == FIGHTING && joined(war, guidOf(player))) out.push_back(prizeStatus(world, war, player));
    return out;
}

Json joinWar(GameWorld& world, Command& command) {
    Player& player = *command.player;
    Json* guild = warGuildOf(world, player);
    if (!guild) return refuse("你还没有联盟");
    Json& war = warOf(world, *guild);
    const Phase phase = phaseOf(world, war, player);
    if (phase == SIGN_UP) {
        war["joined"].push_back(guidOf(player));
        addEvent(world, *guild, EVENT_SIGN_UP, player.record.value("name", ""));
    } else if (phase != SIGNED_UP) {
        return refuse("报名已结束");
    }
    return Json::array({joinStatus(world, *guild, war, player), lingStatus(war, player)});
}

// New token totals: no attribute goes down, the sum stays within the limit, and the tokens
// added come out of the bag.
Json useLing(GameWorld& world, Command& command) {
    Player& player = *command.player;
    prepareBag(world, player);
    Json* guild = warGuildOf(world, player);
    if (!guild) return refuse("你还没有联盟");
    Json& war = warOf(world, *guild);
    if (phaseOf(world, war, player) != SIGNED_UP) return refuse("现在不能使用参战令");
    const Json old = tokensOf(war, guidOf(player));
    Json wanted = Json::object();
    int added = 0;
    for (const char* key : ATTRS) {
        const std::optional<int> given = command.payload.has(key) ? command.payload.intAt(key) : old.value(key, 0);
        if (!given || *given < old.value(key, 0)) return refuse("参战令数量不对");
        const int value = *given;
        wanted[key] = value;
        added += value - old.value(key, 0);
    }
    if (tokenSum(wanted) > tokenLimit()) return refuse("已达上限，不能在使用参战令了!");
    if (bagCount(world, player, tokenItem()) < added) return refuse("参战令用完了，去冒险获得吧");
    if (added > 0) {
        changeBagItem(world, player, tokenItem(), -added);
        addEvent(world, *guild, EVENT_TOKENS, player.record.value("name", ""), "", added);
    }
    war["tokens"][guidOf(player)] = wanted;
    return Json::array({lingStatus(war, player)});
}

Json watchReplay(GameWorld& world, Command& command) {
    Player& player = *command.player;
    Json* guild = warGuildOf(world, player);
    if (!guild) return refuse("你还没有联盟");
    const Json& war = warOf(world, *guild);
    const Json& result = field(war, "result");
    if (!result.is_object()) return refuse("还没有开战");
    return Json::array({GameWorld::packet(MOD, Act::ACT_WATCH_WAR_REPLAY, field(result, "report"))});
}

// A team's prize, once a day for a member who fought: silver and the stage prize item by the
// stages his team passed; the guild's chests came with its rank.
Json gainPrize(GameWorld& world, Command& command) {
    Player& player = *command.player;
    prepareBag(world, player);
    Json* guild = warGuildOf(world, player);
    if (!guild) return refuse("你还没有联盟");
    Json& war = warOf(world, *guild);
    if (!field(war, "result").is_object() || !joined(war, guidOf(player))) return refuse("没有可以领取的奖励");
    if (contains(field(war, "claimed"), Json(guidOf(player)))) return refuse("奖励已经领取");
    war["claimed"].push_back(guidOf(player));
    const Json& result = field(war, "result");
    const Json& teams = field(result, "teams");
    const int passed = teams.is_object() ? teams.value(guidOf(player), 0) : 0;
    const int silver = seedInt(world, "silverBase", 500) + passed * seedInt(world, "silverPerStage", 1000);
    const int items = passed * seedInt(world, "itemsPerStage", 1);
    const int prizeItem = rowInt(warInfo(), "gatePrizeItemId", 0);
    if (silver > 0) changeBagItem(world, player, SILVER, silver);
    if (items > 0 && prizeItem > 0) changeBagItem(world, player, prizeItem, items);
    return Json::array({GameWorld::packet(
        MOD, Act::ACT_GAIN_WAR_PRIZE,
        {{"total", result.value("total", 0)}, {"gain", 1}, {"yinbi", silver}, {"itemCount", items}})});
}

// Today's or yesterday's standings of the world's guilds, ranked when the day was fought.
Json warRank(GameWorld& world, Command& command) {
    Player& player = *command.player;
    Json* mine = warGuildOf(world, player);
    if (!mine) return refuse("你还没有联盟");
    warOf(world, *mine);
    const char* which = command.payload.intOr("history", 0) == 1 ? "yesterday" : "result";
    struct Entry {
        const Json* guild;
        Json result;
    };
    std::vector<Entry> entries;
    for (Json& guild : guilds(world)) {
        const Json& war = rollOver(world, guild);
        const Json result = war.value(which, Json());
        if (result.is_object() && result.value("rank", 0) > 0) entries.push_back({&guild, result});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.result.value("rank", 0) < b.result.value("rank", 0);
    });
    Json top = Json::array();
    for (const Entry& e : entries)
        top.push_back({{"bangName", e.guild->value("name", "")},
                       {"level", e.guild->value("level", 1)},
                       {"rank", e.result.value("rank", 0)},
                       {"round", e.result.value("round", 0)},
                       {"ling", e.result.value("ling", 0)}});
    Json result = (*mine)["war"].value(which, Json::object());
    if (!result.is_object()) result = Json::object();
    Json mybang = zeroTokens();
    Json joiners = Json::array();
    const Json tokens = result.value("tokens", Json::object());
    for (const Json& guid : result.value("joined", Json::array())) {
        if (!guid.is_string()) continue;
        const Json spent = tokens.is_object() ? tokens.value(guid.get<std::string>(), zeroTokens()) : zeroTokens();
        for (const char* key : ATTRS) mybang[key] = mybang[key].get<int>() + spent.value(key, 0);
        const auto [serverId, playerId] = idsOf(guid.get<std::string>());
        const Json* member = memberOf(*mine, serverId, playerId);
        joiners.push_back({{"name", member ? member->value("name", "") : ""},
                           {"level", member ? member->value("level", 1) : 1},
                           {"ling", tokenSum(spent)}});
    }
    mybang["historyRound"] = (*mine)["war"].value("best", 0);
    mybang["joiners"] = std::move(joiners);
    return Json::array({GameWorld::packet(MOD, Act::ACT_WAR_RANK,
                                          {{"myrank", result.value("rank", 0)},
                                           {"myround", result.value("round", 0)},
                                           {"top", std::move(top)},
                                           {"mybang", std::move(mybang)}})});
}

// The signed-up teams in their order, for the leader's formation.
Json joinerList(GameWorld& world, Command& command) {
    Json* guild = warGuildOf(world, *command.player);
    if (!guild) return refuse("你还没有联盟");
    const Json& war = warOf(world, *guild);
    Json members = Json::array();
    for (const std::string& guid : teamOrder(war)) {
        const auto [serverId, playerId] = idsOf(guid);
        const Json* member = memberOf(*guild, serverId, playerId);
        const LineUp team = teamOf(world, *guild, guid);
        members.push_back({{"server_id", serverId},
                           {"player_id", playerId},
                           {"face", team.members.empty() ? 0 : team.members.front().face},
                           {"name", member ? member->value("name", "") : team.name},
                           {"arena_rank", member ? member->value("arena_rank", 0) : 0},
                           {"level", member ? member->value("level", 1) : 1},
                           {"ling", tokenSum(tokensOf(war, guid))}});
    }
    return Json::array({GameWorld::packet(MOD, Act::ACT_WAR_JOINER_LIST, {{"members", std::move(members)}})});
}

// The leader's order while the formation is open: signed-up teams only, each once; whoever the
// list leaves out fights after them.
Json rearrange(GameWorld& world, Command& command) {
    Player& player = *command.player;
    Json* guild = warGuildOf(world, player);
    if (!guild) return refuse("你还没有联盟");
    if (!isLeader(*guild, player)) return refuse("你没有权限");
    Json& war = warOf(world, *guild);
    if (phaseOf(world, war, player) != FORMATION) return refuse("现在不能布阵");
    const Json& list = command.payload.member("guid_list");
    if (!list.is_array()) return refuse("布阵数据不对");
    Json order = Json::array();
    for (const Json& guid : list)
        if (guid.is_string() && joined(war, guid.get<std::string>()) && !contains(order, guid)) order.push_back(guid);
    war["order"] = std::move(order);
    return Json::array();
}

Json prizeList(GameWorld& world, Command& command) {
    Json* guild = warGuildOf(world, *command.player);
    if (!guild) return refuse("你还没有联盟");
    return Json::array(
        {GameWorld::packet(MOD, Act::ACT_PRIZE_LIST, {{"warPrizeCount", warOf(world, *guild).value("chests", 0)}})});
}

Json handoutLog(GameWorld& world, Command& command) {
    Json* guild = warGuildOf(world, *command.player);
    if (!guild) return refuse("你还没有联盟");
    Json events = Json::array();
    for (const Json& handout : warOf(world, *guild)["handouts"]) {
        Json shown = handout;
        shown.erase("atMs");
        shown["seconds"] = std::max<std::int64_t>(0, (world.nowMs() - handout.value("atMs", world.nowMs())) / 1000);
        events.push_back(std::move(shown));
    }
    return Json::array({GameWorld::packet(MOD, Act::ACT_DISTRIBUTE_LIST, {{"events", std::move(events)}})});
}

// The leader hands chests from the guild's stock to one member; a player of the world finds
// them in his bag.
Json distribute(GameWorld& world, Command& command) {
    Player& player = *command.player;
    Json* guild = warGuildOf(world, player);
    if (!guild) return refuse("你还没有联盟");
    if (!isLeader(*guild, player)) return refuse("你没有权限");
    const int serverId = command.payload.intOr("serverId", 0);
    const int playerId = command.payload.intOr("playerId", 0);
    const int num = command.payload.intOr("num", 0);
    const Json* member = memberOf(*guild, serverId, playerId);
    if (!member) return refuse("该成员不在联盟中");
    const std::string name = member->value("name", "");
    Json& war = warOf(world, *guild);
    if (num <= 0 || num > war.value("chests", 0)) return refuse("宝箱数量不足");
    war["chests"] = war.value("chests", 0) - num;
    const int chest = rowInt(warInfo(), "rankPrizeItemId", 0);
    if (Player* other = world.findPlayer(serverId, playerId); other && chest > 0) {
        prepareBag(world, *other);
        changeBagItem(world, *other, chest, num);
    }
    Json& handouts = war["handouts"];
    handouts.insert(
        handouts.begin(),
        Json{
            {"memberName", name}, {"otherName", ""}, {"type", EVENT_HANDOUT}, {"value", num}, {"atMs", world.nowMs()}});
    if (handouts.size() > KEPT_HANDOUTS)
        handouts.erase(handouts.begin() + static_cast<std::ptrdiff_t>(KEPT_HANDOUTS), handouts.end());
    return Json::array();
}

}  // namespace

void registerGuildWarCommands(GameWorld& world) {
    world.on(MOD, Act::ACT_OPEN_WAR, openWar);
    world.on(MOD, Act::ACT_JOIN_WAR, joinWar);
    world.on(MOD, Act::ACT_USEE_LING, useLing);
    world.on(MOD, Act::ACT_WATCH_WAR_REPLAY, watchReplay);
    world.on(MOD, Act::ACT_GAIN_WAR_PRIZE, gainPrize);
    world.on(MOD, Act::ACT_WAR_RANK, warRank);
    world.on(MOD, Act::ACT_WAR_JOINER_LIST, joinerList);
    world.on(MOD, Act::ACT_REARRANGE_MEMBERS, rearrange);
    world.on(MOD, Act::ACT_PRIZE_LIST, prizeList);
    world.on(MOD, Act::ACT_DISTRIBUTE_LIST, handoutLog);
    world.on(MOD, Act::ACT_DISTRIBUTE_PRIZE, distribute);
}

}  // namespace devserver::world

// The blood battle (module 24): a daily run of gates for players of the seed's level
// ("bloodBattle.level", 11 by default), three runs a day. A run starts with the head-start
// choice when yesterday's best run gained anchors, then goes gate by gate: each gate offers three
// opponents (development players of the arena, "arena.players", drawn by the player, day, run and
// gate, their fighters as strong as a share of the player's own line-up that grows with the gate
// and the opponent's anchor multiplier), and each fight is made by the one fight rule as a
// blood-battle report. A win earns (4 - rounds) x the multiplier anchors; after every fifth gate
// the anchors of those five gates are weighed against the day's best run for a node prize, and
// then the unspent anchors buy a node buff from the "Battle" table's "Buffs" sheet. The first loss
// ends the run. The day's best run puts the player on the board of his line-up size (the "Exp"
// table's team limit, 5 to 8); the boards hold the players and the development players, and a
// place among the first twenty gives a prize the next day, offered with the index until claimed.
// All of it is kept in the player's feature state, on the world's clock. The seed's
// "bloodBattle.newPlayer" starts a new player as one who has played before (his skip allowance
// and yesterday's best run).
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "client/net/client/handlers/BattleProcessor.h"
#include "client/net/client/handlers/FightProcessor.h"
#include "devserver/world/Bag.h"
#include "devserver/world/ClientActions.h"
#include "devserver/world/DatTables.h"
#include "devserver/world/FightMaker.h"
#include "devserver/world/GameWorld.h"
#include "devserver/world/LocalTime.h"
#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

namespace {

constexpr int MOD = ModuleCodes::MOD_BATTLE;
using Act = actions::BattleProcessor;
constexpr int MOD_FIGHT = ModuleCodes::MOD_FIGHT;
constexpr int ACT_FIGHT_RESULT = actions::FightProcessor::ACT_FIGHT_RESULT;
constexpr const char* FEATURE = "bloodBattle";
constexpr int TYPE_BLOOD_BATTLE = 3;
constexpr int RUNS_A_DAY = 3;
constexpr int NODE_GATES = 5;
constexpr int BOARD_PLACES = 20;
constexpr int FIRST_BOARD = 5;
constexpr int LAST_BOARD = 8;
constexpr int OFFER_COSTS[3] = {3, 15, 30};
constexpr int GOLD = -1;
constexpr int SILVER = -2;
// The crew training item of the node prize.
constexpr int TRAINING_ITEM = 25070001;

// The steps of a run.
constexpr const char* HEAD_START = "headStart";
constexpr const char* GATE = "gate";
constexpr const char* NODE_PRIZE = "prize";
constexpr const char* NODE_BUFF = "buff";
constexpr const char* OVER = "over";

Json refuse(const std::string& text) { return Json::array({GameWorld::hint(text)}); }

int seedInt(const GameWorld& world, const char* key, int fallback) {
    return seedNumber(seedObject(world, FEATURE), key, fallback);
}

// The board of a player: his level's team limit, within the boards there are.
int boardOf(const Player& player) {
    const Json* row = rowOf(datSheet("Exp", "Player"), player.record.value("level", 1));
    return std::clamp(row ? rowInt(*row, "team_limit", FIRST_BOARD) : FIRST_BOARD, FIRST_BOARD, LAST_BOARD);
}

// A day's best run as the state keeps it: {"day", "gates", "stars", "size"}.
Json bestOf(long long day, int size) { return {{"day", day}, {"gates", 0}, {"stars", 0}, {"size", size}}; }

// A player's first state: as the seed's "newPlayer" has it, a player who has played before: the
// anchors his skip allowance rests on ("historyStars") and his best run of the day before his
// first ("yesterday": {"gates", "stars"}), which the roll-over below makes yesterday's.
Json firstState(const GameWorld& world, long long today, int size) {
    Json state = Json::object();
    const Json start = seedObject(world, FEATURE).value("newPlayer", Json::object());
    if (!start.is_object()) return state;
    if (const auto stars = start.find("historyStars"); stars != start.end() && stars->is_number_integer())
        state["historyStars"] = *stars;
    if (const auto run = start.find("yesterday"); run != start.end() && run->is_object()) {
        Json best = bestOf(today - 1, size);
        best["gates"] = run->value("gates", 0);
        best["stars"] = run->value("stars", 0);
        state["best"] = best;
    }
    return state;
}

// The player's state, rolled over to today: yesterday's best kept, the runs counted afresh, and
// a run of an earlier day ended into that day's best.
Json& stateOf(GameWorld& world, Player& player) {
    const long long today = localDay(world);
    const int size = boardOf(player);
    Json& state = player.features[FEATURE];
    if (!state.is_object()) state = firstState(world, today, size);
    // Every key read below or by the handlers is there before one is held by reference: a key
    // added to the ordered object moves the others.
    if (!state.contains("enter")) state["enter"] = 0;
    for (const char* key : {"best", "run", "yesterday"})
        if (!state.contains(key)) state[key] = nullptr;
    Json& best = state["best"];
    if (!best.is_object()) best = bestOf(today, size);
    if (best.value("day", -1LL) != today) {
        Json& run = state["run"];
        if (run.is_object() && run.value("stars", 0) > best.value("stars", 0)) {
            best["gates"] = run.value("gates", 0);
            best["stars"] = run.value("stars", 0);
        }
        run = nullptr;
        state["yesterday"] = best.value("day", -1LL) == today - 1 ? best : Json(nullptr);
        best = bestOf(today, size);
        state["enter"] = 0;
    }
    return state;
}

int yesterdayStars(const Json& state) {
    const Json& yesterday = state["yesterday"];
    return yesterday.is_object() ? yesterday.value("stars", 0) : 0;
}

int headStartValue(int stars) { return std::min(20, 1 + stars / 5); }

// One entry of a board.
struct Entry {
    int serverId = 0;
    int playerId = 0;
    int level = 0;
    int gates = 0;
    int stars = 0;
    int streak = 1;
    std::string name;
};

// A development player's best run of a day and the board it is on.
Entry devEntry(const Json& dev, std::size_t index, long long day, int& size) {
    const int playerId = dev.value("playerid", 0);
    const auto roll = fightSeed({playerId, day, TYPE_BLOOD_BATTLE});
    size = FIRST_BOARD + int(index % (LAST_BOARD - FIRST_BOARD + 1));
    const int gates = 2 + int(roll % 14);
    return {dev.value("serverid", 0),
            playerId,
            dev.value("level", 1),
            gates,
            gates * (2 + int(roll / 14 % 4)),
            1 + int(roll / 56 % 5),
            dev.value("name", std::string())};
}

// The board of a size on a day: everyone's best run of that day, most anchors first.
std::vector<Entry> boardOn(const GameWorld& world, int serverId, long long day, int size) {
    std::vector<Entry> board;
    for (const Player* player : world.playersOn(serverId)) {
        const Json& state = featureObject(*player, FEATURE);
        for (const char* key : {"best", "yesterday"}) {
            const auto it = state.find(key);
            if (it == state.end() || !it->is_object() || it->value("day", -1LL) != day) continue;
            if (it->value("size", 0) != size || it->value("stars", 0) <= 0) continue;
            board.push_back({player->serverId, player->playerId, player->record.value("level", 1),
                             it->value("gates", 0), it->value("stars", 0), 1,
                             player->record.value("name", std::string())});
        }
    }
    const Json& devs = arenaPlayers(world);
    for (std::size_t i = 0; i < devs.size(); ++i) {
        if (!devs[i].is_object()) continue;
        int devSize = 0;
        Entry entry = devEntry(devs[i], i, day, devSize);
        if (devSize == size) board.push_back(std::move(entry));
    }
    std::stable_sort(board.begin(), board.end(), [](const Entry& a, const Entry& b) {
        return a.stars != b.stars ? a.stars > b.stars : a.gates > b.gates;
    });
    return board;
}

// The player's place on a board, from 1; past the board's end when he is not on it.
int placeOn(const std::vector<Entry>& board, const Player& player) {
    for (std::size_t i = 0; i < board.size(); ++i)
        if (board[i].playerId == player.playerId && board[i].serverId == player.serverId) return int(i) + 1;
    return std::max(int(board.size()), BOARD_PLACES) + 1;
}

// Yesterday's place of the player on his board then; 0 without a run.
int yesterdayPlace(const GameWorld& world, const Player& player, const Json& state) {
    const Json& yesterday = state["yesterday"];
    if (!yesterday.is_object() || yesterday.value("stars", 0) <= 0) return 0;
    return placeOn(boardOn(world, player.serverId, yesterday.value("day", 0LL), yesterday.value("size", 0)), player);
}

Json rankPrize(int rank, int size) {
    return {{"rank", rank},
            {"yinbi", (BOARD_PLACES + 1 - rank) * 1000},
            {"yuanbao", rank <= 3 ? (4 - rank) * 20 : 0},
            {"memberSize", size}};
}

// Yesterday's ranking prize while it waits to be claimed; null otherwise.
Json pendingRankPrize(const GameWorld& world, const Player& player, const Json& state) {
    const int place = yesterdayPlace(world, player, state);
    if (place < 1 || place > BOARD_PLACES || state.value("prizeDay", -1LL) == state["best"].value("day", 0LL))
        return nullptr;
    return rankPrize(place, state["yesterday"].value("size", FIRST_BOARD));
}

int power(const LineUp& side) {
    int sum = 0;
    for (const Fighter& f : side.members) sum += f.hp / 10 + f.atk + f.def;
    return sum;
}

// The player's line-up with the run's buffs in force.
LineUp buffed(LineUp side, const Json& run) {
    auto raise = [](int value, int percent) { return value + value * percent / 100; };
    for (Fighter& f : side.members) {
        f.hp = raise(f.hp, run.value("hp", 0));
        f.mp = raise(f.mp, run.value("mp", 0));
        f.atk = raise(f.atk, run.value("atk", 0));
        f.def = raise(f.def, run.value("def", 0));
    }
    return side;
}

// The opponent of a gate: a development player's faces and name, as strong as a share of the
// player's own line-up: the seed's share ("opponentPercent", 55 by default), more by the gate and
// the multiplier.
LineUp opponent(const GameWorld& world, const Json& dev, const LineUp& ours, int gate, int star) {
    LineUp side;
    side.name = dev.value("name", std::string());
    side.serverId = dev.value("serverid", 0);
    side.playerId = dev.value("playerid", 0);
    const int percent = seedInt(world, "opponentPercent", 55) + 6 * gate + 20 * (star - 1);
    const Json fighters = dev.value("fighters", Json::array());
    for (std::size_t i = 0; i < ours.members.size(); ++i) {
        const Fighter& mine = ours.members[i];
        const Json face = fighters.empty() ? Json::object() : fighters[i % fighters.size()];
        side.members.push_back({face.value("face", mine.face), face.value("name", side.name),
                                std::max(1, mine.hp * percent / 100), mine.atk * percent / 100,
                                mine.def * percent / 100, mine.mp * percent / 100});
    }
    return side;
}

// The three opponents of the run's next gate, drawn once per gate: dev player index and
// multiplier each.
void drawGate(const GameWorld& world, const Player& player, Json& run, long long day, int enter) {
    const Json& devs = arenaPlayers(world);
    Json npcs = Json::array();
    const int gate = run.value("gates", 0) + 1;
    for (int star = 1; star <= 3 && !devs.empty(); ++star) {
        const auto roll = fightSeed({player.playerId, day, enter, gate, star});
        npcs.push_back({{"dev", int(roll % devs.size())}, {"star", star}});
    }
    run["npcs"] = npcs;
    run["step"] = GATE;
}

Json gatePacket(GameWorld& world, Player& player, const Json& state) {
    const Json& run = state["run"];
    const LineUp ours = buffed(playerLineUp(world, player), run);
    const Json& devs = arenaPlayers(world);
    Json list = Json::array();
    for (const Json& npc : run.value("npcs", Json::array())) {
        const std::size_t dev = npc.value("dev", 0);
        if (dev >= devs.size()) continue;
        const LineUp theirs = opponent(world, devs[dev], ours, run.value("gates", 0) + 1, npc.value("star", 1));
        list.push_back({{"role_id", theirs.members.empty() ? 0 : theirs.members.front().face},
                        {"vs0", power(ours)},
                        {"vs1", power(theirs)},
                        {"star", npc.value("star", 1)}});
    }
    const Json& best = state["best"];
    return GameWorld::packet(MOD, Act::ACT_SHOW_GATE,
                             {{"enter", state.value("enter", 0)},
                              {"maxGates", best.value("gates", 0)},
                              {"maxStars", best.value("stars", 0)},
                              {"currGates", run.value("gates", 0)},
                              {"currStars", run.value("stars", 0)},
                              {"starsRemain", run.value("remain", 0)},
                              {"historyStars", state.value("historyStars", 0)},
                              {"hp", run.value("hp", 0)},
                              {"mp", run.value("mp", 0)},
                              {"atk", run.value("atk", 0)},
                              {"def", run.value("def", 0)},
                              {"npclist", list}});
}

// The offer set of a node buff: a row of the "Buffs" sheet by the stretch.
std::string offerSet(const Json& run) {
    const Json& sheet = datSheet("Battle", "Buffs");
    if (sheet.empty()) return "1";
    const int pick = (run.value("gates", 0) / NODE_GATES - 1) % int(sheet.size());
    auto it = sheet.begin();
    std::advance(it, std::max(0, pick));
    return it.key();
}

Json nodeBuffPacket(const Json& run) {
    return GameWorld::packet(MOD, Act::ACT_SELECT_NODE_BUFF,
                             {{"gates", run.value("gates", 0)},
                              {"currStars", run.value("stars", 0)},
                              {"starsRemain", run.value("remain", 0)},
                              {"hp", run.value("hp", 0)},
                              {"mp", run.value("mp", 0)},
                              {"atk", run.value("atk", 0)},
                              {"def", run.value("def", 0)},
                              {"buff", std::atoi(run.value("buff", std::string("1")).c_str())}});
}

// The node prize of a stretch that beat the day's best.
Json nodePrizeOf(int gate) {
    const int stretch = gate / NODE_GATES;
    return {{"yinbi", 1000 * stretch},
            {"yuanbao", stretch % 2 == 0 ? 10 : 0},
            {"items", Json::array({{{"itemid", TRAINING_ITEM}, {"quantity", stretch}}})}};
}

Json nodePrizePacket(const Json& run, const Json& best) {
    const int gate = run.value("gates", 0);
    const int maxStars = best.value("stars", 0);
    const int nodeStars = run.value("nodeStars", 0);
    Json packet = {{"gate", gate}, {"nodeStars", nodeStars}, {"maxStars", maxStars},
                   {"yinbi", 0},   {"yuanbao", 0},           {"items", Json::array()}};
    if (nodeStars > maxStars) packet.update(nodePrizeOf(gate));
    return GameWorld::packet(MOD, Act::ACT_SHOW_NODE_PRIZE, packet);
}

Json indexPacket(const GameWorld& world, const Player& player, const Json& state) {
    const Json& best = state["best"];
    const auto board = boardOn(world, player.serverId, best.value("day", 0LL), best.value("size", FIRST_BOARD));
    return GameWorld::packet(MOD, Act::ACT_OPEN_BATTLE,
                             {{"enter", state.value("enter", 0)},
                              {"gates", best.value("gates", 0)},
                              {"stars", best.value("stars", 0)},
                              {"paihang", placeOn(board, player)}});
}

void moveOnFromNode(Json& run) {
    if (run.value("remain", 0) >= OFFER_COSTS[0]) {
        run["step"] = NODE_BUFF;
        run["buff"] = offerSet(run);
    } else {
        run["step"] = GATE;
    }
}

// The run's current step, moving on where the step is done: a node prize shown (and claimed,
// when it offered one), a node buff nothing is affordable for, a run that is over.
Json currentStep(GameWorld& world, Player& player, Json& state) {
    Json& run = state["run"];
    const long long day = state["best"].value("day", 0LL);
    const int enter = state.value("enter", 0);
    if (!run.is_object()) {
        Json packets = Json::array({indexPacket(world, player, state)});
        if (Json prize = pendingRankPrize(world, player, state); !prize.is_null())
            packets.push_back(GameWorld::packet(MOD, Act::ACT_PAIHANG_PRIZE, prize));
        return packets;
    }
    const std::string step = run.value("step", std::string(GATE));
    if (step == OVER) {
        const Json result =
            GameWorld::packet(MOD, Act::ACT_FIGHT, {{"gate", run.value("gates", 0)}, {"star", run.value("stars", 0)}});
        run = nullptr;
        return Json::array({result, indexPacket(world, player, state)});
    }
    if (step == HEAD_START)
        return Json::array({GameWorld::packet(
            MOD, Act::ACT_SELECT_YESTADAY_BUFF,
            {{"yestodayStars", yesterdayStars(state)}, {"buffValue", headStartValue(yesterdayStars(state))}})});
    if (step == NODE_PRIZE) {
        const bool offered = run.value("nodeStars", 0) > state["best"].value("stars", 0);
        if (!run.value("prizeShown", false) || (offered && !run.value("prizeClaimed", false))) {
            run["prizeShown"] = true;
            return Json::array({nodePrizePacket(run, state["best"])});
        }
        run["nodeStars"] = 0;
        moveOnFromNode(run);
        if (run["step"] == GATE) drawGate(world, player, run, day, enter);
    }
    if (run.value("step", std::string()) == NODE_BUFF) {
        if (run.value("remain", 0) >= OFFER_COSTS[0]) return Json::array({nodeBuffPacket(run)});
        drawGate(world, player, run, day, enter);
    }
    return Json::array({gatePacket(world, player, state)});
}

std::optional<std::string> levelNotice(const GameWorld& world, const Player& player) {
    return belowLevelNotice(player, seedInt(world, "level", 11));
}

Json open(GameWorld& world, Command& command) {
    Player& player = *command.player;
    if (const auto notice = levelNotice(world, player)) return refuse(*notice);
    playerLineUp(world, player);
    return currentStep(world, player, stateOf(world, player));
}

Json showGate(GameWorld& world, Command& command) {
    Player& player = *command.player;
    if (const auto notice = levelNotice(world, player)) return refuse(*notice);
    playerLineUp(world, player);
    Json& state = stateOf(world, player);
    if (state["run"].is_object()) return currentStep(world, player, state);
    const int enter = state.value("enter", 0);
    if (enter >= RUNS_A_DAY) return refuse("报告船长，挑战次数已用完");
    state["enter"] = enter + 1;
    Json run = {{"gates", 0}, {"stars", 0}, {"remain", 0}, {"nodeStars", 0},
                {"hp", 0},    {"mp", 0},    {"atk", 0},    {"def", 0}};
    if (yesterdayStars(state) > 0) {
        run["step"] = HEAD_START;
    } else {
        drawGate(world, player, run, state["best"].value("day", 0LL), enter + 1);
    }
    state["run"] = run;
    return currentStep(world, player, state);
}

bool isAttribute(const std::string& word) { return word == "hp" || word == "mp" || word == "atk" || word == "def"; }

Json selectYesterdayBuff(GameWorld& world, Command& command) {
    Player& player = *command.player;
    playerLineUp(world, player);
    Json& state = stateOf(world, player);
    Json& run = state["run"];
    if (!run.is_object() || run.value("step", std::string()) != HEAD_START) return currentStep(world, player, state);
    const std::string type = command.payload.text("type");
    if (!isAttribute(type)) return refuse("加成属性不存在");
    run[type] = run.value(type, 0) + headStartValue(yesterdayStars(state));
    drawGate(world, player, run, state["best"].value("day", 0LL), state.value("enter", 0));
    return currentStep(world, player, state);
}

Json selectNodeBuff(GameWorld& world, Command& command) {
    Player& player = *command.player;
    playerLineUp(world, player);
    Json& state = stateOf(world, player);
    Json& run = state["run"];
    if (!run.is_object() || run.value("step", std::string()) != NODE_BUFF) return currentStep(world, player, state);
    const int select = command.payload.intOr("select", -1);
    if (select < 0 || select > 2) return refuse("加成不存在");
    const int cost = OFFER_COSTS[select];
    if (run.value("remain", 0) < cost) return refuse("船锚不足");
    // An offer set is a list of three attribute words, not an object row.
    const Json& sets = datSheet("Battle", "Buffs");
    const auto set = sets.find(run.value("buff", std::string("1")));
    const bool offered = set != sets.end() && set->is_array() && set->size() > std::size_t(select) &&
                         (*set)[std::size_t(select)].is_string();
    const std::string word = offered ? (*set)[std::size_t(select)].get<std::string>() : std::string("hp");
    if (isAttribute(word)) run[word] = run.value(word, 0) + cost;
    run["remain"] = run.value("remain", 0) - cost;
    drawGate(world, player, run, state["best"].value("day", 0LL), state.value("enter", 0));
    return currentStep(world, player, state);
}

Json fight(GameWorld& world, Command& command) {
    Player& player = *command.player;
    if (const auto notice = levelNotice(world, player)) return refuse(*notice);
    const LineUp mine = playerLineUp(world, player);
    Json& state = stateOf(world, player);
    Json& run = state["run"];
    if (!run.is_object() || run.value("step", std::string()) != GATE) return refuse("当前不能作战");
    const int mobIndex = command.payload.intOr("mobIndex", -1);
    const Json npcs = run.value("npcs", Json::array());
    const Json& devs = arenaPlayers(world);
    if (mobIndex < 0 || mobIndex >= int(npcs.size()) || mobIndex > 2) return refuse("对手不存在");
    const std::size_t dev = npcs[std::size_t(mobIndex)].value("dev", 0);
    if (dev >= devs.size()) return refuse("对手不存在");
    const int star = npcs[std::size_t(mobIndex)].value("star", 1);
    const int gate = run.value("gates", 0) + 1;
    const long long day = state["best"].value("day", 0LL);
    const LineUp ours = buffed(mine, run);
    FightOutcome outcome =
        makeFight(ours, opponent(world, devs[dev], ours, gate, star),
                  fightSeed({player.playerId, day, state.value("enter", 0), gate}), TYPE_BLOOD_BATTLE);
    outcome.report["star"] = star;
    outcome.report["reward"] = {{"weiwang", 0}, {"exp", 0}, {"meso", 0}, {"itemid", 0}, {"quantity", 0}};
    outcome.report["expGains"] = Json::array();
    if (outcome.won) {
        const int gained = outcome.stars * star;
        run["gates"] = gate;
        run["stars"] = run.value("stars", 0) + gained;
        run["remain"] = run.value("remain", 0) + gained;
        run["nodeStars"] = run.value("nodeStars", 0) + gained;
        if (gate % NODE_GATES == 0) {
            run["step"] = NODE_PRIZE;
            run["prizeShown"] = false;
            run["prizeClaimed"] = false;
        } else {
            drawGate(world, player, run, day, state.value("enter", 0));
        }
    } else {
        run["step"] = OVER;
        Json& best = state["best"];
        if (run.value("stars", 0) > best.value("stars", 0) ||
            (run.value("stars", 0) == best.value("stars", 0) && run.value("gates", 0) > best.value("gates", 0))) {
            best["gates"] = run.value("gates", 0);
            best["stars"] = run.value("stars", 0);
            best["size"] = boardOf(player);
        }
        state["historyStars"] = std::max(state.value("historyStars", 0), run.value("stars", 0));
    }
    return Json::array({GameWorld::packet(MOD_FIGHT, ACT_FIGHT_RESULT, outcome.report)});
}

Json showPaihang(GameWorld& world, Command& command) {
    Player& player = *command.player;
    Json& state = stateOf(world, player);
    const int size = std::clamp(command.payload.intOr("players", FIRST_BOARD), FIRST_BOARD, LAST_BOARD);
    const long long today = state["best"].value("day", 0LL);
    const auto board = boardOn(world, player.serverId, today, size);
    const auto yesterday = boardOn(world, player.serverId, today - 1, size);
    Json list = Json::array();
    for (std::size_t i = 0; i < board.size() && i < BOARD_PLACES; ++i)
        list.push_back({{"serverid", board[i].serverId},
                        {"playerid", board[i].playerId},
                        {"level", board[i].level},
                        {"gates", board[i].gates},
                        {"stars", board[i].stars},
                        {"paihangCount", board[i].streak},
                        {"name", board[i].name}});
    return Json::array({GameWorld::packet(MOD, Act::ACT_SHOW_PAIHANG,
                                          {{"players", size},
                                           {"oldPaihang", placeOn(yesterday, player)},
                                           {"newPaihang", placeOn(board, player)},
                                           {"paihang", list}})});
}

Json gainNodePrize(GameWorld& world, Command& command) {
    Player& player = *command.player;
    playerLineUp(world, player);
    prepareBag(world, player);
    Json& state = stateOf(world, player);
    Json& run = state["run"];
    if (!run.is_object() || run.value("step", std::string()) != NODE_PRIZE || run.value("prizeClaimed", false))
        return Json::array();
    if (run.value("nodeStars", 0) <= state["best"].value("stars", 0)) return Json::array();
    run["prizeClaimed"] = true;
    const Json prize = nodePrizeOf(run.value("gates", 0));
    changeBagItem(world, player, SILVER, prize.value("yinbi", 0));
    if (prize.value("yuanbao", 0) > 0) changeBagItem(world, player, GOLD, prize.value("yuanbao", 0));
    for (const Json& item : prize["items"])
        changeBagItem(world, player, item.value("itemid", 0), item.value("quantity", 0));
    return Json::array();
}

Json gainPaihangPrize(GameWorld& world, Command& command) {
    Player& player = *command.player;
    playerLineUp(world, player);
    prepareBag(world, player);
    Json& state = stateOf(world, player);
    const Json prize = pendingRankPrize(world, player, state);
    if (prize.is_null()) return refuse("没有可领取的排行奖励");
    state["prizeDay"] = state["best"].value("day", 0LL);
    changeBagItem(world, player, SILVER, prize.value("yinbi", 0));
    if (prize.value("yuanbao", 0) > 0) changeBagItem(world, player, GOLD, prize.value("yuanbao", 0));
    return Json::array({GameWorld::packet(MOD, Act::ACT_PAIHANG_PRIZE, prize)});
}

}  // namespace

void registerBloodBattleCommands(GameWorld& world) {
    world.on(MOD, Act::ACT_OPEN_BATTLE, &open);
    world.on(MOD, Act::ACT_SHOW_GATE, &showGate);
    world.on(MOD, Act::ACT_SELECT_YESTADAY_BUFF, &selectYesterdayBuff);
    world.on(MOD, Act::ACT_SELECT_NODE_BUFF, &selectNodeBuff);
    world.on(MOD, Act::ACT_FIGHT, &fight);
    world.on(MOD, Act::ACT_SHOW_PAIHANG, &showPaihang);
    world.on(MOD, Act::ACT_GAIN_NODE_PRIZE, &gainNodePrize);
    world.on(MOD, Act::ACT_PAIHANG_PRIZE, &gainPaihangPrize);
}

}  // namespace devserver::world

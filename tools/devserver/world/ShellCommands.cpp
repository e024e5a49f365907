// The shells (module 32) and putting a shell into a member's slot (team module, action 8). The
// world keeps per player, in Player::features["shells"], the shells owned ({uid, itemid, level,
// exp}), the current trader, the free buys of the day and the soul points; which member holds a
// shell is the line-up's: each member's "spirits" names its shells by uid and slot, so a shell
// moves with its member when the line-up is rearranged. A buy draws its shell and the trader
// that follows from the seed's "shells" member with seededDraw; a shell without attribute is
// sold at once for silver and never kept. Levels come from the "LevelUp" sheet of table "Spirit":
// a shell reaches the next level when its experience reaches the level's total of its aptitude.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "client/net/client/handlers/SpiritProcessor.h"
#include "client/net/client/handlers/TeamProcessor.h"
#include "devserver/world/ClientActions.h"
#include "devserver/world/CrewRoster.h"
#include "devserver/world/DatTables.h"
#include "devserver/world/Equipment.h"
#include "devserver/world/GameWorld.h"
#include "devserver/world/ItemBag.h"
#include "devserver/world/SeededDraw.h"
#include "devserver/world/Shells.h"
#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

namespace {

constexpr int MOD = ModuleCodes::MOD_SPIRIT;
constexpr int MOD_TEAM = ModuleCodes::MOD_TEAM;
using Act = actions::SpiritProcessor;
using TeamAct = actions::TeamProcessor;
constexpr long long GOLD = -1;
constexpr long long SILVER = -2;
constexpr int TRADERS = 5;
constexpr int GOLD_TRADERS = 3;
constexpr int TEN = 10;
constexpr int CARRY_LIMIT = 100;
constexpr std::int64_t MS_A_DAY = 86400000;
constexpr const char* FULL_NOTICE = "船长！我们无法携带更多的贝壳了！";

const Json& seedOf(const GameWorld& world) { return seedObject(world, "shells"); }

Json refuse(const char* text) { return Json::array({GameWorld::hint(text)}); }

const Json& items() { return datSheet("Spirit", "items"); }
const Json& common(std::string_view member) {
    static const Json none = Json::object();
    const Json& sheet = datSheet("Spirit", "common");
    const auto it = sheet.find(member);
    return it != sheet.end() && it->is_object() ? *it : none;
}

std::string aptitudeOf(long long itemId) {
    const Json* row = rowOf(items(), itemId);
    return row ? rowText(*row, "aptitude") : std::string();
}
bool hasAttribute(long long itemId) {
    const Json* row = rowOf(items(), itemId);
    return row && !rowText(*row, "attrType").empty();
}

// The parts of a table text joined by ";" ("ATK;HP"), one part for a text without one.
std::vector<std::string> splitList(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t end = text.find(';'); end != std::string::npos; end = text.find(';', start)) {
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// The highest level of the sheet, and the total experience that leaves a level.
int maxLevel() {
    int highest = 1;
    for (const auto& entry : datSheet("Spirit", "LevelUp").items())
        highest = std::max(highest, checkedInt(Json(entry.key())).value_or(0));
    return highest;
}
int threshold(int level, const std::string& aptitude) {
    const Json* row = rowOf(datSheet("Spirit", "LevelUp"), std::clamp(level, 1, maxLevel()));
    const std::string column = "exp" + (aptitude == "A" || aptitude == "B" || aptitude == "C" ? aptitude : "D");
    return row ? rowInt(*row, column) : 0;
}

// The player's shells, made on first use: the seed's shells and soul points, and the shells the
// seeded line-up holds, which the feature keeps from then on.
Json& shellsOf(GameWorld& world, Player& player) {
    Json& state = player.features["shells"];
    if (state.is_object()) return state;
    state = {{"owned", seedOf(world).value("owned", Json::array())},
             {"pos", 0},
             {"freeUsed", 0},
             {"day", 0},
             {"soul", seedOf(world).value("soul", 0)},
             {"draws", 0},
             {"nextUid", 1}};
    for (const Json& member : crewOf(world, player)["members"])
        for (const Json& slot : member.value("spirits", Json::array()))
            state["owned"].push_back({{"uid", slot.value("uid", "")},
                                      {"itemid", slot.value("itemid", 0LL)},
                                      {"level", slot.value("level", 1)},
                                      {"exp", slot.value("exp", 0)}});
    return state;
}

// Free buys are counted per day of the world's clock.
void newDay(GameWorld& world, Json& state) {
    const std::int64_t day = world.nowMs() / MS_A_DAY;
    if (state.value("day", 0LL) != day) {
        state["day"] = day;
        state["freeUsed"] = 0;
    }
}

Json* ownedByUid(Json& state, const std::string& uid) {
    for (Json& shell : state["owned"])
        if (shell.value("uid", "") == uid) return &shell;
    return nullptr;
}

// Where a shell is held: the member's index and the slot, or -1.
struct Holder {
    int member = -1;
    int slot = 0;
};
Holder holderOf(GameWorld& world, Player& player, const std::string& uid) {
    const Json& members = crewOf(world, player)["members"];
    for (std::size_t i = 0; i < members.size(); ++i)
        for (const Json& slot : members[i].value("spirits", Json::array()))
            if (slot.value("uid", "") == uid) return {static_cast<int>(i), slot.value("memberPos", 0)};
    return {};
}

// A shell as the client's records list it.
Json record(const Json& shell, Holder holder, int quantity = 1) {
    return {{"uid", shell.value("uid", "")},    {"itemid", shell.value("itemid", 0LL)}, {"quantity", quantity},
            {"level", shell.value("level", 1)}, {"exp", shell.value("exp", 0)},         {"teamMember", holder.member},
            {"memberPos", holder.slot}};
}

int unheldCount(GameWorld& world, Player& player, Json& state) {
    int count = 0;
    for (const Json& shell : state["owned"])
        if (holderOf(world, player, shell.value("uid", "")).member < 0) ++count;
    return count;
}

int freeCount() { return rowInt(common("info"), "freeCount"); }
int goldPrice() { return rowInt(common("info"), "yuanbao"); }
int silverPrice(int trader) {
    const auto& npc = common("npc");
    const Json* row = rowOf(npc, trader);
    return row ? rowInt(*row, "yinbi") : 0;
}

// One buy at the current trader: the shell it gives (kept, or sold for silver when it has no
// attribute), the soul points, and the trader who follows.
struct Bought {
    Json shell;  // null when the buy was sold at once
    Json sold;   // the shell sold at once, as its record
    int soul = 0;
};
Bought drawAt(GameWorld& world, Player& player, Json& state) {
    const Json& traders = seedOf(world).value("traders", Json::array());
    const int trader = std::clamp(state.value("pos", 0), 0, TRADERS - 1);
    const Json none = Json::object();
    const Json& at =
        static_cast<std::size_t>(trader) < traders.size() ? traders[static_cast<std::size_t>(trader)] : none;
    const std::uint64_t seed = seedOf(world).value("seed", 0ULL);
    std::uint64_t draws = state.value("draws", 0ULL);
    const Json pool = at.value("pool", Json::array());
    Bought out;
    Json shell = {
        {"uid", "r" + std::to_string(player.playerId) + "-" + std::to_string(state.value("nextUid", 1))},
        {"itemid",
         pool.empty() ? 0LL : pool[seededDraw(seed, player.playerId, draws++) % pool.size()].get<long long>()},
        {"level", 1},
        {"exp", 0}};
    state["nextUid"] = state.value("nextUid", 1) + 1;
    if (seededDraw(seed, player.playerId, draws++) % 1000 < at.value("soulChance", 0ULL))
        out.soul = at.value("soul", 1);
    const bool advance = seededDraw(seed, player.playerId, draws++) % 1000 < at.value("advance", 0ULL);
    state["pos"] = advance ? std::min(trader + 1, TRADERS - 1) : 0;
    state["draws"] = draws;
    if (hasAttribute(shell.value("itemid", 0LL))) {
        state["owned"].push_back(shell);
        out.shell = std::move(shell);
    } else {
        changeItem(world, player, SILVER, seedOf(world).value("sellPrice", 0));
        out.sold = record(shell, {});
    }
    state["soul"] = state.value("soul", 0) + out.soul;
    return out;
}

Json panel(GameWorld& world, Player& player) {
    Json& state = shellsOf(world, player);
    newDay(world, state);
    Json spirits = Json::array();
    for (const Json& shell : state["owned"])
        spirits.push_back(record(shell, holderOf(world, player, shell.value("uid", ""))));
    return {{"pos", state["pos"]}, {"freeUsed", state["freeUsed"]}, {"spirits", spirits}};
}

Json open(GameWorld& world, Command& command) {
    return Json::array({GameWorld::packet(MOD, Act::ACTION_OPEN, panel(world, *command.player))});
}

Json querySoul(GameWorld& world, Command& command) {
    return Json::array({GameWorld::packet(MOD, Act::ACTION_QUERY_SOUL,
                                          {{"soul", shellsOf(world, *command.player).value("soul", 0)}})});
}

Json exchange(GameWorld& world, Command& command) {
    Player& player = *command.player;
    Json& state = shellsOf(world, player);
    const long long itemId = command.payload.longOr("itemid", 0);
    const Json* row = rowOf(items(), itemId);
    if (!row || rowInt(*row, "souleCount") <= 0 || rowInt(*row, "invisible") == 1) return refuse("该贝壳不能兑换");
    const int cost = rowInt(*row, "souleCount");
    if (state.value("soul", 0) < cost) return refuse("彩钻不足");
    if (unheldCount(world, player, state) >= CARRY_LIMIT) return refuse(FULL_NOTICE);
    state["soul"] = state.value("soul", 0) - cost;
    Json shell = {{"uid", "r" + std::to_string(player.playerId) + "-" + std::to_string(state.value("nextUid", 1))},
                  {"itemid", itemId},
                  {"level", 1},
                  {"exp", 0}};
    state["nextUid"] = state.value("nextUid", 1) + 1;
    state["owned"].push_back(shell);
    return Json::array(
        {GameWorld::packet(MOD, Act::ACTION_EXCHANGE, {{"soul", state["soul"]}, {"spirit", record(shell, {})}})});
}

// Ten buys in one request (its reply is action 7).
Json learnTen(GameWorld& world, Player& player, Json& state) {
    // The whole price is known before anything is drawn only as far as the free buys go: each
    // paid buy is checked against the trader of its turn, and the request is refused whole when
    // the silver would run out on the way.
    Json trial = state;
    Player scratch = player;
    const int silver = itemCount(world, player, SILVER);
    int cost = 0;
    for (int n = 0; n < TEN; ++n) {
        if (trial.value("freeUsed", 0) < freeCount()) {
            trial["freeUsed"] = trial.value("freeUsed", 0) + 1;
        } else {
            cost += silverPrice(trial.value("pos", 0));
            if (cost > silver) return refuse("银币不足");
        }
        drawAt(world, scratch, trial);
    }
    Json spirits = Json::array();
    int soul = 0;
    for (int n = 0; n < TEN; ++n) {
        if (state.value("freeUsed", 0) < freeCount())
            state["freeUsed"] = state.value("freeUsed", 0) + 1;
        else
            changeItem(world, player, SILVER, -silverPrice(state.value("pos", 0)));
        Bought bought = drawAt(world, player, state);
        soul += bought.soul;
        spirits.push_back(bought.shell.is_null() ? bought.sold : record(bought.shell, {}));
    }
    return Json::array({GameWorld::packet(
        MOD, Act::ACTION_MULTI_LEARN,
        {{"pos", state["pos"]}, {"freeUsed", state["freeUsed"]}, {"gainSoul", soul}, {"spirit", spirits}})});
}

// The buys of a request cost nothing while free buys are left, then the current trader's
// silver price each; a gold buy costs the gold price and leads to the fourth trader.
Json learn(GameWorld& world, Command& command) {
    Player& player = *command.player;
    Json& state = shellsOf(world, player);
    newDay(world, state);
    const int type = command.payload.intOr("type", -1);
    if (type != 0 && type != 1 && type != TEN) return refuse("购买类型错误");
    if (unheldCount(world, player, state) >= CARRY_LIMIT) return refuse(FULL_NOTICE);
    if (type == TEN) return learnTen(world, player, state);
    if (type == 1) {
        if (state.value("pos", 0) >= GOLD_TRADERS) return refuse("当前商人不能用元宝购买");
        if (itemCount(world, player, GOLD) < goldPrice()) return refuse("元宝不足");
        changeItem(world, player, GOLD, -goldPrice());
    } else if (state.value("freeUsed", 0) < freeCount()) {
        state["freeUsed"] = state.value("freeUsed", 0) + 1;
    } else {
        const int price = silverPrice(state.value("pos", 0));
        if (itemCount(world, player, SILVER) < price) return refuse("银币不足");
        changeItem(world, player, SILVER, -price);
    }
    Bought bought = drawAt(world, player, state);
    if (type == 1) state["pos"] = GOLD_TRADERS;
    const Json spirit = bought.shell.is_null() ? bought.sold : record(bought.shell, {});
    return Json::array({GameWorld::packet(
        MOD, Act::ACTION_LEARN,
        {{"pos", state["pos"]}, {"freeUsed", state["freeUsed"]}, {"gainSoul", bought.soul}, {"spirit", spirit}})});
}

// A shell consumes other unheld shells: each gives its experience and its aptitude's "sell".
Json levelUp(GameWorld& world, Command& command) {
    Player& player = *command.player;
    Json& state = shellsOf(world, player);
    const std::string uid = command.payload.text("uid");
    Json* target = ownedByUid(state, uid);
    if (!target) return refuse("没有这个贝壳");
    const Json& consumes = command.payload.member("consumes");
    if (!consumes.is_array() || consumes.empty()) return refuse("请选择要消耗的贝壳");
    const int top = maxLevel();
    if (target->value("level", 1) >= top) return refuse("贝壳已达到最高等级");
    std::set<std::string> eaten;
    int gain = 0;
    for (const Json& entry : consumes) {
        const std::string other = entry.is_string() ? entry.get<std::string>() : std::string();
        Json* shell = ownedByUid(state, other);
        if (!shell || other == uid || !eaten.insert(other).second || holderOf(world, player, other).member >= 0)
            return refuse("消耗的贝壳不可用");
        gain += shell->value("exp", 0) + rowInt(common("sell"), aptitudeOf(shell->value("itemid", 0LL)));
    }
    Json packets = Json::array();
    Json& owned = state["owned"];
    for (auto it = owned.begin(); it != owned.end();) {
        if (eaten.count(it->value("uid", ""))) {
            packets.push_back(GameWorld::packet(MOD, Act::ACTION_UPDATE_SPIRIT_INFO, record(*it, {}, -1)));
            it = owned.erase(it);
        } else {
            ++it;
        }
    }
    target = ownedByUid(state, uid);
    const std::string aptitude = aptitudeOf(target->value("itemid", 0LL));
    int level = target->value("level", 1);
    const int exp = target->value("exp", 0) + gain;
    while (level < top && exp >= threshold(level, aptitude)) ++level;
    (*target)["level"] = level;
    (*target)["exp"] = exp;
    const Holder holder = holderOf(world, player, uid);
    packets.push_back(GameWorld::packet(MOD, Act::ACTION_LEVELUP, record(*target, holder)));
    if (holder.member >= 0)
        for (Json& packet : wearChanged(world, player, holder.member)) packets.push_back(std::move(packet));
    return packets;
}

// The slots of a member open by its level: 50, 65, 80 and so on; six, or eight with the
// eight-slot switch.
int slotCount(const GameWorld& world) {
    const Json setting = world.seed().value("newPlayer", Json::object()).value("setting", Json::object());
    return setting.value("openRD8", false) ? 8 : 6;
}

Json changeSpirit(GameWorld& world, Command& command) {
    Player& player = *command.player;
    Json& state = shellsOf(world, player);
    const int member = command.payload.intOr("teamMember", -1);
    const int slot = command.payload.intOr("spiritPos", -1);
    const std::string uid = command.payload.text("uid");
    Json& members = crewOf(world, player)["members"];
    if (member < 0 || static_cast<std::size_t>(member) >= members.size()) return refuse("阵容位置不存在");
    if (slot < 0 || slot >= slotCount(world)) return refuse("贝壳位置不存在");
    const Json lineUp = lineUpMember(world, player, member);
    if (lineUp["role"].value("level", 0) < 50 + 15 * slot) return refuse("船员等级不足");
    Json* shell = ownedByUid(state, uid);
    if (!shell) return refuse("没有这个贝壳");
    const Holder before = holderOf(world, player, uid);
    if (before.member == member && before.slot == slot) return refuse("该贝壳已装备在此位置");
    // The shell leaves its former slot; the one in the chosen slot is taken off.
    if (before.member >= 0) {
        Json& slots = members[static_cast<std::size_t>(before.member)]["spirits"];
        slots.erase(
            std::remove_if(slots.begin(), slots.end(), [&](const Json& s) { return s.value("uid", "") == uid; }),
            slots.end());
    }
    Json& slots = members[static_cast<std::size_t>(member)]["spirits"];
    if (!slots.is_array()) slots = Json::array();
    Json packets = Json::array();
    for (auto it = slots.begin(); it != slots.end();) {
        if (it->value("memberPos", -1) == slot) {
            if (Json* off = ownedByUid(state, it->value("uid", "")))
                packets.push_back(GameWorld::packet(MOD, Act::ACTION_UPDATE_SPIRIT_INFO, record(*off, {})));
            it = slots.erase(it);
        } else {
            ++it;
        }
    }
    slots.push_back({{"uid", uid}, {"memberPos", slot}});
    packets.push_back(GameWorld::packet(MOD, Act::ACTION_UPDATE_SPIRIT_INFO, record(*shell, {member, slot})));
    for (Json& packet : wearChanged(world, player, member)) packets.push_back(std::move(packet));
    if (before.member >= 0 && before.member != member)
        for (Json& packet : wearChanged(world, player, before.member)) packets.push_back(std::move(packet));
    return packets;
}

}  // namespace

Json heldShells(GameWorld& /*world*/, Player& player, const Json& slots, int teamMember) {
    Json held = Json::array();
    const Json& state = featureObject(player, "shells");
    for (const Json& slot : slots) {
        Json shell = slot;
        for (const Json& owned : state.value("owned", Json::array()))
            if (owned.value("uid", "") == slot.value("uid", ""))
                shell = record(owned, {teamMember, slot.value("memberPos", 0)});
        shell["teamMember"] = teamMember;
        if (!shell.contains("quantity")) shell["quantity"] = 1;
        held.push_back(std::move(shell));
    }
    return held;
}

Json heldShellAttributes(const Json& held) {
    Json attrs = {{"hp", 0}, {"atk", 0}, {"def", 0}, {"mp", 0}};
    for (const Json& shell : held) {
        const Json* row = rowOf(items(), shell.value("itemid", 0LL));
        if (!row) continue;
        const int level = std::max(1, shell.value("level", 1));
        // A two-kind shell lists its codes, gains and bases joined by ";", in the same order.
        const std::vector<std::string> codes = splitList(rowText(*row, "attrType"));
        const std::vector<std::string> adds = splitList(rowText(*row, "add"));
        const std::vector<std::string> bases = splitList(rowText(*row, "base"));
        for (std::size_t i = 0; i < codes.size(); ++i) {
            const int add = i < adds.size() ? checkedInt(Json(adds[i])).value_or(0) : 0;
            const int base = i < bases.size() ? checkedInt(Json(bases[i])).value_or(0) : 0;
            addAttribute(attrs, codes[i], (level - 1) * add + base);
        }
    }
    return attrs;
}

void registerShellCommands(GameWorld& world) {
    world.on(MOD, Act::ACTION_OPEN, open);
    world.on(MOD, Act::ACTION_LEVELUP, levelUp);
    world.on(MOD, Act::ACTION_QUERY_SOUL, querySoul);
    world.on(MOD, Act::ACTION_EXCHANGE, exchange);
    world.on(MOD, Act::ACTION_LEARN, learn);
    world.on(MOD_TEAM, TeamAct::ACT_CHANGE_SPIRIT, changeSpirit);
}

}  // namespace devserver::world

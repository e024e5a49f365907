// The dice board of the activity hub (module 30), on the world's clock in local time. Per
// player, in features["dice"]: {pos, lap, choices, rolls, freeDay, free, gains, triple}:
// - a ring of 20 squares; square 0 always holds the prize of key 19 of the client's table
//   "Huodong" / "die" / "prize", squares 1 to 19 the keys 0 to 18 in an order drawn per lap;
//   a taken square holds -1;
// - each local day starts with the seed's "dice" / "freePerDay" free rolls; a roll without one
//   costs the seed's "price" in gold;
// - a roll of 1 to 6 (seededDraw by player and roll count) moves the piece on to the next square
//   that still holds a prize; passing square 19 closes the lap on square 0, which gives key 19's
//   prize, and a new board is drawn;
// - gold, silver, dice (free rolls) and the prayer and cultivation items are given (a tripled
//   reward triples the next one); the mystery skills and materials are only counted;
// - the tally counts per prize key how often it was won.
// The rolls and the boards are drawn from the world's draw seed (GameWorld::drawSeed).
#include <algorithm>
#include <array>
#include <string>

#include "client/net/client/handlers/DieProcessor.h"
#include "devserver/world/ClientActions.h"
#include "devserver/world/DatTables.h"
#include "devserver/world/GameWorld.h"
#include "devserver/world/ItemBag.h"
#include "devserver/world/LocalTime.h"
#include "devserver/world/SeededDraw.h"
#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

namespace {

constexpr int MOD_DIE = ModuleCodes::MOD_DIE;
using DieAct = actions::DieProcessor;
constexpr int SQUARES = 20;
// The prize square 0 always holds.
constexpr int START_PRIZE = 19;
constexpr std::uint64_t ROLL_SEED = 0xD1CEB0A2DULL;
constexpr std::uint64_t BOARD_SEED = 0xB0A2D5EEDULL;
constexpr int PRAYER_ITEM = 24000043;
constexpr int CULTIVATION_ITEM = 24000053;

Json refuse(const char* text) { return Json::array({GameWorld::hint(text)}); }

const Json& diceSeed(const GameWorld& world) { return seedObject(world, "dice"); }

int freePerDay(const GameWorld& world) { return diceSeed(world).value("freePerDay", 3); }
int rollPrice(const GameWorld& world) { return diceSeed(world).value("price", 20); }

// The prize of a key from the client's table: its kind word and quantity.
struct Prize {
    std::string kind;
    int quantity = 0;
};

Prize prizeOf(int key) {
    const Json* prizes = rowOf(datSheet("Huodong", "die"), "prize");
    const Json* entry = prizes ? rowOf(*prizes, key) : nullptr;
    if (!entry) return {};
    return {rowText(*entry, "type"), rowInt(*entry, "quantity")};
}

// Square 0 holds key 19; squares 1 to 19 the keys 0 to 18, shuffled by the player and the lap.
Json drawBoard(const GameWorld& world, int playerId, int lap) {
    std::array<int, SQUARES - 1> keys{};
    for (int i = 0; i < SQUARES - 1; ++i) keys[std::size_t(i)] = i;
    for (int i = SQUARES - 2; i > 0; --i) {
        const auto pick = seededDraw((BOARD_SEED ^ world.drawSeed()) + std::uint64_t(lap), playerId, std::uint64_t(i)) %
                          std::uint64_t(i + 1);
        std::swap(keys[std::size_t(i)], keys[std::size_t(pick)]);
    }
    Json choices = Json::array({START_PRIZE});
    for (int key : keys) choices.push_back(key);
    return choices;
}

Json& diceOf(GameWorld& world, Player& player) {
    Json& dice = player.features["dice"];
    if (!dice.is_object()) dice = Json::object();
    if (!dice["choices"].is_array() || dice["choices"].size() != SQUARES) {
        dice["lap"] = 0;
        dice["pos"] = 0;
        dice["choices"] = drawBoard(world, player.playerId, 0);
    }
    if (!dice["gains"].is_array() || dice["gains"].size() != SQUARES)
        dice["gains"] = Json(std::vector<int>(SQUARES, 0));
    const long long today = localDay(world);
    if (dice.value("freeDay", -1LL) != today) {
        dice["freeDay"] = today;
        dice["free"] = freePerDay(world);
    }
    return dice;
}

Json boardState(const Json& dice) {
    return {{"free", dice["free"]}, {"pos", dice["pos"]}, {"choices", dice["choices"]}};
}

// The prize's name as the roll's message shows it.
std::string prizeText(const Prize& prize, int amount) {
    if (prize.kind == "yuanbao") return "元宝x" + std::to_string(amount);
    if (prize.kind == "yinbi") return "银币x" + std::to_string(amount);
    if (prize.kind == "skill") return "神秘技能x" + std::to_string(amount);
    if (prize.kind == "jinlian") return "神秘材料x" + std::to_string(amount);
    if (prize.kind == "prize") return "下次三倍奖励";
    if (prize.kind == "die") return "骰子x" + std::to_string(amount);
    if (prize.kind == "xuyuan") return "船精灵x" + std::to_string(amount);
    if (prize.kind == "biguan") return "闭关令x" + std::to_string(amount);
    return "";
}

// Gives the prize of a key and counts it; the message of what was given.
std::string give(GameWorld& world, Player& player, Json& dice, int key) {
    const Prize prize = prizeOf(key);
    dice["gains"][std::size_t(key)] = dice["gains"][std::size_t(key)].get<int>() + 1;
    if (prize.kind == "prize") {
        dice["triple"] = true;
        return prizeText(prize, prize.quantity);
    }
    const int amount = prize.quantity * (dice.value("triple", false) ? 3 : 1);
    dice["triple"] = false;
    if (prize.kind == "yuanbao") changeItem(world, player, -1, amount);
    if (prize.kind == "yinbi") changeItem(world, player, -2, amount);
    if (prize.kind == "die") dice["free"] = dice["free"].get<int>() + amount;
    if (prize.kind == "xuyuan") changeItem(world, player, PRAYER_ITEM, amount);
    if (prize.kind == "biguan") changeItem(world, player, CULTIVATION_ITEM, amount);
    return prizeText(prize, amount);
}

Json open(GameWorld& world, Command& command) {
    const Json& dice = diceOf(world, *command.player);
    return Json::array({GameWorld::packet(MOD_DIE, DieAct::ACT_OPEN, {{"free", dice["free"]}})});
}

Json query(GameWorld& world, Command& command) {
    return Json::array({GameWorld::packet(MOD_DIE, DieAct::ACT_QUERY, boardState(diceOf(world, *command.player)))});
}

Json roll(GameWorld& world, Command& command) {
    Player& player = *command.player;
    Json& dice = diceOf(world, player);
    const int free = dice["free"].get<int>();
    if (free > 0) {
        dice["free"] = free - 1;
    } else {
        const int price = rollPrice(world);
        if (itemCount(world, player, -1) < price) return refuse("元宝不足");
        changeItem(world, player, -1, -price);
    }
    const int rolls = dice.value("rolls", 0);
    dice["rolls"] = rolls + 1;
    const int step = 1 + int(seededDraw(ROLL_SEED ^ world.drawSeed(), player.playerId, std::uint64_t(rolls)) % 6);
    const int oldPos = dice["pos"].get<int>();
    Json& choices = dice["choices"];
    int pos = oldPos + step;
    while (pos < SQUARES && choices[std::size_t(pos)].get<int>() < 0) ++pos;
    const bool lapClosed = pos >= SQUARES;
    if (lapClosed) pos = 0;
    const int key = lapClosed ? START_PRIZE : choices[std::size_t(pos)].get<int>();
    const std::string msg = give(world, player, dice, key);
    if (lapClosed) {
        const int lap = dice.value("lap", 0) + 1;
        dice["lap"] = lap;
        choices = drawBoard(world, player.playerId, lap);
    } else {
        choices[std::size_t(pos)] = -1;
    }
    dice["pos"] = pos;
    Json result = boardState(dice);
    result["oldPos"] = oldPos;
    result["msg"] = msg;
    return Json::array({GameWorld::packet(MOD_DIE, DieAct::ACT_DIE, result)});
}

Json gains(GameWorld& world, Command& command) {
    const Json& dice = diceOf(world, *command.player);
    return Json::array({GameWorld::packet(MOD_DIE, DieAct::ACT_GAIN, {{"gains", dice["gains"]}})});
}

}  // namespace

void registerDiceBoardCommands(GameWorld& world) {
    world.on(MOD_DIE, DieAct::ACT_OPEN, &open);
    world.on(MOD_DIE, DieAct::ACT_QUERY, &query);
    world.on(MOD_DIE, DieAct::ACT_DIE, &roll);
    world.on(MOD_DIE, DieAct::ACT_GAIN, &gains);
}

}  // namespace devserver::world

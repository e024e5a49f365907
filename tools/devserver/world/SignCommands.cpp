// The two sign-ins of the game world, on the world's clock in local time. The seven-day streak
// (Player module, actions 15 and 16): day k of the streak (from 0) can be claimed from the k-th
// local day after the player's first one, once; the prizes are the rows of the client's table
// "Huodong" / "LoginPrize". A player with a day to claim, from his very first day on, finds the
// statuses in his enter-game batch. The month calendar (module 98): today's sign, re-signs of earlier days
// of the month (seven free, then 40 gold times the re-signs beyond), and the prizes for 7, 14,
// 21 and the month's days signed, each claimed once with the seed's "monthSign" items and a
// title push. Per player: features["weekSign"] {first, claimed} and features["monthSign"]
// {month, signed, pdaynum, reward}, started afresh each month; the titles gained live in
// features["titles"], which the line-up's title list shows.
#include <algorithm>
#include <ctime>
#include <string>

#include "devserver/world/DatTables.h"
#include "client/idea/activity/ActivityProcessor.h"
#include "client/net/client/handlers/PlayerProcessor.h"
#include "devserver/world/ClientActions.h"
#include "devserver/world/GameWorld.h"
#include "devserver/world/ItemBag.h"
#include "devserver/world/LocalTime.h"
#include "devserver/world/Titles.h"
#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

namespace {

constexpr int MOD_PLAYER = ModuleCodes::MOD_PLAYER;
constexpr int ACT_WEEK_LIST = actions::PlayerProcessor::ACT_DAILY_LOGIN;
constexpr int ACT_WEEK_GAIN = actions::PlayerProcessor::ACT_GAIN_LOGIN;
// The client's ModuleCodes::MOD_ACTIVITY, which it keeps as a variable.
constexpr int MOD_MONTH = 98;
constexpr int ACT_OPEN = client::idea::activity::ActivityProcessor::ACT_QUERY;
constexpr int ACT_SIGN = client::idea::activity::ActivityProcessor::ACT_SIGN;
constexpr int ACT_GAIN = client::idea::activity::ActivityProcessor::ACT_GAIN;
constexpr int STAT_YUANBAO = 4;
constexpr int FREE_RESIGNS = 7;
constexpr int RESIGN_GOLD = 40;
constexpr int STREAK_TITLE = 107;

int daysInMonth(int year, int month) {
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : DAYS[month - 1];
}

int stat(const Player& player, const char* field) { return player.record.value(field, 0); }

// Gold (-1 or the table's -1), silver (-2, and the table's 3) or an item, with its push.
void give(GameWorld& world, Player& player, int itemId, int amount) {
    changeItem(world, player, itemId == 3 ? -2 : itemId, amount);
}

Json refuse(const char* text) { return Json::array({GameWorld::hint(text)}); }

// --- the seven-day streak ---

const Json& weekPrizes() {
    static const Json none = Json::array();
    const Json& table = datTable("Huodong");
    const auto sheet = table.find("LoginPrize");
    return sheet != table.end() && sheet->is_array() ? *sheet : none;
}

Json& weekOf(GameWorld& world, Player& player) {
    Json& week = player.features["weekSign"];
    if (!week.is_object()) week = Json::object();
    if (!week.contains("first")) week["first"] = localDay(world);
    if (!week["claimed"].is_array()) week["claimed"] = Json::array();
    return week;
}

bool claimed(const Json& week, int day) {
    const Json& list = week["claimed"];
    return std::find(list.begin(), list.end(), Json(day)) != list.end();
}

Json weekStatus(GameWorld& world, Player& player) {
    const Json& week = weekOf(world, player);
    const long long reached = localDay(world) - week["first"].get<long long>();
    Json list = Json::array();
    for (int day = 0; day < static_cast<int>(weekPrizes().size()); ++day)
        list.push_back(claimed(week, day) ? 2 : day <= reached ? 1 : 0);
    return {{"loginStat", list}};
}

Json weekGain(GameWorld& world, Command& command) {
    Player& player = *command.player;
    const int day = command.payload.intOr("day", 0);
    const Json status = weekStatus(world, player)["loginStat"];
    if (day < 1 || day > static_cast<int>(status.size()) || status[std::size_t(day - 1)] != 1)
        return refuse("今天的奖励已经领过了");
    weekOf(world, player)["claimed"].push_back(day - 1);
    for (const Json& prize : weekPrizes()[std::size_t(day - 1)])
        give(world, player, rowInt(prize, "itemid"), rowInt(prize, "quantity"));
    return Json::array({GameWorld::packet(MOD_PLAYER, ACT_WEEK_GAIN, {{"day", day}, {"status", 2}})});
}

// --- the month calendar ---

Json& monthOf(GameWorld& world, Player& player) {
    const std::tm now = localNow(world);
    const std::string month = std::to_string(now.tm_year + 1900) + "-" + std::to_string(now.tm_mon + 1);
    Json& state = player.features["monthSign"];
    if (!state.is_object() || state.value("month", "") != month)
        state = {{"month", month}, {"signed", Json::object()}, {"pdaynum", 0}, {"reward", Json::object()}};
    return state;
}

Json monthData(GameWorld& world, Player& player) {
    const Json& state = monthOf(world, player);
    const std::tm now = localNow(world);
    const int days = daysInMonth(now.tm_year + 1900, now.tm_mon + 1);
    Json info = Json::object();
    int num = 0;
    for (int day = 1; day <= days; ++day) {
        const int mark = state["signed"].value(std::to_string(day), 0);
        info[std::to_string(day)] = mark;
        num += mark;
    }
    return {{"month", now.tm_mon + 1},
            {"info", info.dump()},
            {"num", num},
            {"reward", state["reward"].dump()},
            {"pday", 0},
            {"pdaynum", state["pdaynum"]},
            {"today", now.tm_mday},
            {"days", days}};
}

Json open(GameWorld& world, Command& command) {
    return Json::array({GameWorld::packet(MOD_MONTH, ACT_OPEN, monthData(world, *command.player))});
}

Json sign(GameWorld& world, Command& command) {
    Player& player = *command.player;
    if (!command.payload.isObject()) return refuse("数据格式错误");
    Json& state = monthOf(world, player);
    const Json before = monthData(world, player);
    const std::string kind = command.payload.text("sign");
    const int today = before["today"];
    Json packets = Json::array();
    if (kind == "normal") {
        if (state["signed"].value(std::to_string(today), 0) == 1) return refuse("今天已经签到过了");
        state["signed"][std::to_string(today)] = 1;
    } else if (kind == "past") {
        const int day = command.payload.intOr("pday", 0);
        if (day < 1 || day >= today || state["signed"].value(std::to_string(day), 0) == 1)
            return refuse("这一天不能补签");
        const int made = state["pdaynum"];
        const int cost = made < FREE_RESIGNS ? 0 : (made - FREE_RESIGNS + 1) * RESIGN_GOLD;
        if (stat(player, "yuanbao") < cost) return refuse("元宝不足！");
        if (cost > 0) world.setStat(player, "yuanbao", STAT_YUANBAO, stat(player, "yuanbao") - cost);
        state["signed"][std::to_string(day)] = 1;
        state["pdaynum"] = made + 1;
    } else if (kind == "reward") {
        const int tier = command.payload.intOr("rtype", 0);
        const bool known = tier == 7 || tier == 14 || tier == 21 || tier == before["days"].get<int>();
        if (!known || before["num"].get<int>() < tier || state["reward"].value(std::to_string(tier), 0) != 0)
            return refuse("暂时不能领取");
        state["reward"][std::to_string(tier)] = 1;
        // Giving can add the player's bag to his features, which moves this month's record.
        const int claimedTiers = static_cast<int>(state["reward"].size());
        const Json seed = world.seed().value("monthSign", Json::object());
        const Json items =
            seed.value(tier == before["days"].get<int>() ? "month" : std::to_string(tier), Json::array());
        for (const Json& item : items) give(world, player, item.value("itemid", 0), item.value("quantity", 0));
        packets.push_back(GameWorld::packet(MOD_MONTH, ACT_GAIN, {{"itemid", 0}, {"items", items}}));
        // The streak title rises one level per prize claimed this month.
        raiseTitle(world, player, STREAK_TITLE, std::min(claimedTiers, 6));
    } else {
        return refuse("数据格式错误");
    }
    packets.push_back(GameWorld::packet(MOD_MONTH, ACT_SIGN, monthData(world, player)));
    return packets;
}

}  // namespace

Json weekSignOnEnter(GameWorld& world, Player& player) {
    const Json status = weekStatus(world, player);
    const Json& list = status["loginStat"];
    if (std::find(list.begin(), list.end(), Json(1)) == list.end()) return nullptr;
    return GameWorld::packet(MOD_PLAYER, ACT_WEEK_LIST, status);
}

Json titlesOf(const GameWorld& world, const Player& player) {
    const Json* held = findFeature(player, "titles");
    if (held && held->is_array()) return *held;
    const Json seeded = world.seed().value("titles", Json::array());
    return seeded.is_array() ? seeded : Json::array();
}

void registerSignCommands(GameWorld& world) {
    world.on(MOD_PLAYER, ACT_WEEK_LIST, weekGain);
    world.on(MOD_MONTH, ACT_OPEN, open);
    world.on(MOD_MONTH, ACT_SIGN, sign);
}

}  // namespace devserver::world

// Every command the game world answers, played in the world itself (no HTTP between): as a
// fresh player's first command, and in the orders that once broke a player's state.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "devserver/world/DatTables.h"

#include "devserver/LoginSigner.h"
#include "devserver/Services.h"
#include "devserver/world/GameWorld.h"
#include "devserver/world/WorldFeatures.h"
#include "LocalWorld.h"

namespace {

using worldtest::LocalWorld;
using Json = nlohmann::ordered_json;

// The first command of a player who has only just been created, for every command: answered
// with a batch, never a failure, and the world still answers the player afterwards.
TEST(WorldCommandsTest, EveryCommandIsAnsweredAsAPlayersFirst) {
    LocalWorld local;
    int n = 0;
    for (const auto& [module, action] : local.world.commands()) {
        SCOPED_TRACE(std::to_string(module) + "/" + std::to_string(action));
        for (const Json& payload : {Json::object(), Json(), Json::array()}) {
            const std::string token = local.newPlayer("first" + std::to_string(n++));
            const LocalWorld::Answer answer = local.send(module, action, token, payload);
            EXPECT_TRUE(answer.ok()) << payload.dump() << ": " << answer.failure;
            EXPECT_TRUE(local.send(3, 6, token).ok()) << "the player's state after " << payload.dump();
        }
    }
}

// The keys every command's handler reads, found by playing it with what it asked for so far
// set to 1, until it asks for nothing new.
std::map<std::pair<int, int>, std::vector<std::string>> probeKeys(LocalWorld& local) {
    std::map<std::pair<int, int>, std::vector<std::string>> keys;
    int n = 0;
    for (const auto& command : local.world.commands()) {
        for (std::size_t known = 0, round = 0; round < 4; ++round) {
            Json payload = Json::object();
            for (const std::string& key : local.world.keysRead(command.first, command.second)) payload[key] = 1;
            local.send(command.first, command.second, local.newPlayer("probe" + std::to_string(n++)), payload);
            const std::size_t now = local.world.keysRead(command.first, command.second).size();
            if (now == known) break;
            known = now;
        }
        keys[command] = local.world.keysRead(command.first, command.second);
    }
    return keys;
}

// Every number a payload gives goes through the one checked reader: values that fit no int,
// fractions, texts that only look like numbers and values of other types are refused like
// missing ones, in every command, with the command's other keys at a plausible 1. (The
// sanitizer build checks that no conversion or sum on the way overflows.)
TEST(WorldCommandsTest, HostileNumbersInEveryCommandAreRefusedLikeMissingOnes) {
    LocalWorld local;
    const auto keys = probeKeys(local);
    const Json hostile[] = {1e300,
                            -1e300,
                            2147483648LL,
                            -2147483649LL,
                            std::numeric_limits<long long>::max(),
                            std::numeric_limits<long long>::min(),
                            std::numeric_limits<std::uint64_t>::max(),
                            1.5,
                            -1,
                            0,
                            2147483647,
                            -2147483647 - 1,
                            "2147483648",
                            " 1",
                            "+1",
                            "0x10",
                            "1e3",
                            "abc",
                            "",
                            nullptr,
                            true,
                            Json::array({1e300}),
                            Json::object({{"1", 1e300}})};
    int n = 0, cases = 0;
    for (const auto& [command, names] : keys) {
        for (const std::string& name : names) {
            const std::string token = local.newPlayer("hostile" + std::to_string(n++));
            for (const Json& value : hostile) {
                SCOPED_TRACE(std::to_string(command.first) + "/" + std::to_string(command.second) + " " + name + "=" +
                             value.dump());
                Json payload = Json::object();
                for (const std::string& other : names) payload[other] = 1;
                payload[name] = value;
                const LocalWorld::Answer answer = local.send(command.first, command.second, token, payload);
                EXPECT_TRUE(answer.ok()) << answer.failure;
                EXPECT_TRUE(local.send(3, 6, token).ok());
                ++cases;
            }
        }
    }
    EXPECT_GT(cases, 1000) << "the probe found the commands' keys";
}

// The world's tables replaced for one test, put back when it ends.
class ReplacedTables {
public:
    ReplacedTables() = default;
    ReplacedTables(const ReplacedTables&) = delete;
    ReplacedTables& operator=(const ReplacedTables&) = delete;
    ~ReplacedTables() {
        for (auto it = kept_.rbegin(); it != kept_.rend(); ++it)
            devserver::world::replaceTable(it->first, std::move(it->second));
    }
    void replace(const std::string& name, Json rows) {
        kept_.emplace_back(name, devserver::world::replaceTable(name, std::move(rows)));
    }

private:
    std::vector<std::pair<std::string, Json>> kept_;
};

// The shipped table of a name, as its file holds it.
Json shippedTable(const std::string& name) {
    std::ifstream in(std::filesystem::path(TOLVANE_ASSETS_DIR) / "dat" / (name + ".json"));
    return Json::parse(in, nullptr, false);
}

// Every number a row member holds, at any depth, written as its text, as a sheet exported
// from a spreadsheet may write them ("12", "1.5"). List entries stay as they are.
Json numbersAsTexts(const Json& value) {
    if (value.is_object()) {
        Json out = Json::object();
        for (const auto& entry : value.items())
            out[entry.key()] = entry.value().is_number() ? Json(entry.value().dump()) : numbersAsTexts(entry.value());
        return out;
    }
    if (!value.is_array()) return value;
    Json out = Json::array();
    for (const Json& entry : value) out.push_back(entry.is_number() ? entry : numbersAsTexts(entry));
    return out;
}

// Every table with its numbers written as texts: the world reads its rows by the client's row
// rule, so every command (with what it asks for at 1) is still answered, for a fresh player and
// for one the command has been played for before.
TEST(WorldCommandsTest, TablesWritingTheirNumbersAsTextsAnswerEveryCommand) {
    ReplacedTables tables;
    int replaced = 0;
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(TOLVANE_ASSETS_DIR) / "dat")) {
        if (file.path().extension() != ".json") continue;
        tables.replace(file.path().stem().string(), numbersAsTexts(shippedTable(file.path().stem().string())));
        ++replaced;
    }
    ASSERT_GT(replaced, 20);
    LocalWorld local;
    const auto keys = probeKeys(local);
    int n = 0;
    for (const auto& [command, names] : keys) {
        SCOPED_TRACE(std::to_string(command.first) + "/" + std::to_string(command.second));
        Json payload = Json::object();
        for (const std::string& name : names) payload[name] = 1;
        const std::string token = local.newPlayer("texts" + std::to_string(n++));
        ASSERT_FALSE(token.empty()) << "a player is made from the tables";
        for (int round = 0; round < 2; ++round) {
            const LocalWorld::Answer answer = local.send(command.first, command.second, token, payload);
            EXPECT_TRUE(answer.ok()) << payload.dump() << ": " << answer.failure;
        }
        EXPECT_TRUE(local.send(3, 6, token).ok());
    }
}

// Cells of a row written as texts, as some shipped sheets write them, are read as the numbers
// they hold: each command is answered as the texts say, where the shipped numbers would answer
// otherwise (or the text would once have failed the command).
TEST(WorldCommandsTest, RowCellsWrittenAsTextsAreReadAsTheirNumbers) {
    struct Case {
        const char* table;
        const char* row;  // the row's place in its table (made when the shipped table lacks it)
        Json cells;       // the row's cells written as texts
        int module, action;
        Json payload;
        int replyModule, replyAction;  // the packet of the answer to look at
        const char* field;
        Json expected;
    };
    const Json opening = {{"itemid", 23000002}, {"data", nullptr}};
    const Json packed = {{{"itemid", 25080001}, {"quantity", 5}},
                         {{"itemid", 24000081}, {"quantity", 1}},
                         {{"itemid", -1}, {"quantity", 50}}};
    const Case cases[] = {
        {"Arena", "/prize/1", {{"needScore", "0"}, {"itemCount", "2"}}, 13, 5, {{"prizeId", 1}}, 13, 5, "itemCount", 2},
        {"WorldArena",
         "/prize/1",
         {{"needScore", " 0"}, {"itemCount", "3"}, {"itemId", "25070001"}},
         13,
         28,
         {{"prizeId", 1}},
         13,
         28,
         "count",
         3},
        // A plan of one day is done by its first maintenance, and gives the seed's prize.
        {"Huodong",
         "/canbai/1",
         {{"days", "1"}},
         22,
         2,
         Json::object(),
         22,
         2,
         "item",
         {{"itemid", -2}, {"quantity", 20000}}},
        // A new player's first challenge, at rank 13, reaches the arena title's rank-50 level.
        {"ChengJiu",
         "/103/levelNeed",
         {{"1", "500"}, {"2", "200"}, {"3", "100"}, {"4", "50"}, {"5", "10"}, {"6", "1"}},
         13,
         3,
         {{"serverid", 1001}, {"playerid", 800012}},
         31,
         2,
         "level",
         4},
        // The day's first meal at the price the VIP sheet names, paid from a new player's 100.
        {"Vip", "/tili", {{"1", "7"}}, 13, 7, Json::object(), 3, 4, "4", 93},
        {"Vip", "/tili", {{"1", "7"}}, 4, 8, Json::object(), 3, 4, "4", 93},
        // A pack from a new player's bag: its money and its list's entries, then an exp card.
        {"LiBao",
         "/23000002/spec/params/money",
         {{"point", "0"}, {"cash", "50"}},
         7,
         2,
         opening,
         7,
         4,
         "items",
         packed},
        {"LiBao",
         "/23000002/spec/params/items/0",
         {{"id", "25080001"}, {"count", "5"}},
         7,
         2,
         opening,
         7,
         4,
         "items",
         packed},
        {"FuZhu",
         "/24000082/spec/params",
         {{"exp", "1000"}},
         7,
         5,
         {{"itemid", 24000082}, {"roleid", 10000001}},
         7,
         5,
         "expAdd",
         1000},
    };
    LocalWorld local;
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + c.row);
        ReplacedTables tables;
        Json table = shippedTable(c.table);
        const Json::json_pointer row(c.row);
        for (const auto& cell : c.cells.items()) table[row][cell.key()] = cell.value();
        tables.replace(c.table, table);
        const LocalWorld::Answer answer =
            local.send(c.module, c.action, local.newPlayer("cells" + std::to_string(n++)), c.payload);
        const Json* reply = answer.ok() ? LocalWorld::find(answer.batch, c.replyModule, c.replyAction) : nullptr;
        if (!reply) {
            ADD_FAILURE() << (answer.ok() ? answer.batch.dump() : answer.failure);
            continue;
        }
        EXPECT_EQ((*reply)[c.field], c.expected) << reply->dump();
    }
}

// A seed writing its server ids and first player id as texts is read by the same rule: the
// login finds its server and the first player takes the first id.
TEST(WorldCommandsTest, SeedNumbersWrittenAsTextsAreReadAsTheirNumbers) {
    LocalWorld local([](Json& seed) {
        for (auto& [key, entry] : seed["servers"].items()) entry["server_id"] = entry["server_id"].dump();
        seed["firstPlayerId"] = "20001";
    });
    const LocalWorld::Answer entered = local.send(
        2, 2, "", {{"account", "a"}, {"server_id", 1001}, {"signature", local.signer->signedReply("a").dump()}});
    ASSERT_TRUE(entered.ok()) << entered.failure;
    ASSERT_EQ(entered.batch.size(), 1u);
    EXPECT_EQ(entered.batch[0]["data"]["result"], 1003) << entered.batch.dump();
    EXPECT_EQ(entered.batch[0]["data"]["player_id"], 20001);
}

// A command is named by its token, module, action and the client's ts: a resend (a try whose
// reply came too late) gets the first try's reply and buys nothing more, however many commands
// came between.
TEST(WorldCommandsTest, AResendIsAnsweredWithTheFirstReplyAndAppliesNothing) {
    LocalWorld local;
    const std::string token = local.newPlayer("buyer");
    const Json buy = {{"sn", 104}, {"count", 1}};
    const LocalWorld::Answer first = local.send(17, 3, token, buy, "1700000000500");
    ASSERT_TRUE(first.ok()) << first.failure;
    ASSERT_NE(LocalWorld::find(first.batch, 17, 3), nullptr) << first.batch.dump();
    const Json* paid = LocalWorld::find(first.batch, 3, 4);
    ASSERT_NE(paid, nullptr) << "the gold push rides on the first reply";
    // Other commands between the tries, as a player who goes on tapping while it is on its way.
    for (int i = 0; i < 40; ++i) ASSERT_TRUE(local.send(i % 2 ? 7 : 3, i % 2 ? 1 : 3, token).ok());

    const LocalWorld::Answer resend = local.send(17, 3, token, buy, "1700000000500");
    EXPECT_EQ(resend.batch, first.batch) << "the first reply, pushes and all";
    const LocalWorld::Answer again = local.send(17, 3, token, buy, "1700000000501");
    const Json* paidAgain = LocalWorld::find(again.batch, 3, 4);
    ASSERT_NE(paidAgain, nullptr) << "a new ts is a new purchase";
    EXPECT_LT((*paidAgain)["4"].get<int>(), (*paid)["4"].get<int>());
    const int before = (*paidAgain)["4"];
    // The same ts with other data is no resend either: the client never changes a try's form.
    const LocalWorld::Answer other = local.send(17, 3, token, {{"sn", 104}, {"count", 2}}, "1700000000501");
    ASSERT_NE(LocalWorld::find(other.batch, 3, 4), nullptr) << other.batch.dump();
    EXPECT_LT((*LocalWorld::find(other.batch, 3, 4))["4"].get<int>(), before);

    // A login is never answered again: the same request once more (its ts and form) is refused
    // and hands over no token, and the session the first one started goes on.
    const Json login = {
        {"account", "x"}, {"server_id", 1001}, {"signature", local.signer->signedReply("twice").dump()}};
    const LocalWorld::Answer entered = local.send(2, 2, "", login, "1700000000900");
    const std::string session = LocalWorld::find(entered.batch, 2, 2)->value("token", "");
    ASSERT_FALSE(session.empty()) << entered.batch.dump();
    const LocalWorld::Answer replay = local.send(2, 2, "", login, "1700000000900");
    const Json* replayed = LocalWorld::find(replay.batch, 2, 2);
    ASSERT_NE(replayed, nullptr);
    EXPECT_EQ((*replayed)["result"], 1002);
    EXPECT_FALSE(replayed->contains("token")) << replayed->dump();
    const LocalWorld::Answer named = local.send(2, 3, session);
    EXPECT_NE(LocalWorld::find(named.batch, 2, 3), nullptr) << "the first session goes on";
    // The token of a later login makes the old one's resends stale, and they apply nothing.
    local.send(2, 2, "",
               {{"account", "x"}, {"server_id", 1001}, {"signature", local.signer->signedReply("buyer").dump()}});
    const LocalWorld::Answer stale = local.send(17, 3, token, buy, "1700000000500");
    EXPECT_EQ(LocalWorld::find(stale.batch, 3, 4), nullptr) << stale.batch.dump();
}

// The dice board, the stakes and the fortune slot draw from a seed the world takes from the
// system's random source as it starts: two worlds played alike draw apart, so no player can
// work out his next draw; a test's seed gives the same draws every time.
TEST(WorldCommandsTest, TwoWorldsDrawTheirChancesApartUnlessATestSeedIsGiven) {
    const auto rich = [](Json& seed) {
        seed["newPlayer"]["player"]["level"] = 30;
        seed["newPlayer"]["player"]["yuanbao"] = 100000;
        seed["newPlayer"]["player"]["yinbi"] = 1000000;
    };
    // What one player draws in each game, played the same way in every world.
    const auto draws = [](LocalWorld& local) {
        const std::string token = local.newPlayer("chancer");
        std::map<std::string, Json> drawn;
        const auto play = [&](int module, int action, const Json& payload, const char* field, const char* game) {
            const LocalWorld::Answer answer = local.send(module, action, token, payload);
            const Json* reply = answer.ok() ? LocalWorld::find(answer.batch, module, action) : nullptr;
            drawn[game].push_back(reply ? reply->value(field, Json()) : Json(answer.failure));
        };
        play(30, 2, Json::object(), "choices", "dice");
        for (int i = 0; i < 12; ++i) play(30, 3, {{"count", 1}}, "pos", "dice");
        play(26, 1, Json::object(), "left", "fortune");
        for (int i = 0; i < 5; ++i) play(26, 2, Json::object(), "ybCount", "fortune");
        play(29, 1, Json::object(), "pair0", "stakes");
        for (int i = 0; i < 24; ++i) play(29, 2, {{"itemPos", 0}, {"uid", ""}}, "rand", "stakes");
        return drawn;
    };
    LocalWorld first(rich), second(rich);
    const auto one = draws(first), other = draws(second);
    ASSERT_EQ(one.size(), 3u);
    for (const auto& [game, values] : one) EXPECT_NE(values, other.at(game)) << game << ": " << values.dump();

    const auto seeded = [&rich](Json& seed) {
        rich(seed);
        seed["drawSeed"] = 7;
    };
    LocalWorld third(seeded), fourth(seeded);
    EXPECT_EQ(draws(third), draws(fourth));
}

// The secret shop's exchange gives to the bag, which a fresh player does not have yet: the
// offer in hand stays whole while the bag is made, and a good is exchanged (and paid) once.
TEST(WorldCommandsTest, TheSecretShopHoldsItsOfferWhileTheBagIsMade) {
    LocalWorld local;
    const std::string shopper = local.newPlayer("shopper");
    EXPECT_TRUE(local.send(17, 5, shopper).ok());
    EXPECT_TRUE(local.send(17, 6, shopper).ok()) << "a refresh right after the first look";

    int exchanged = 0;
    for (int id = 1; id <= 6; ++id) {
        SCOPED_TRACE("good " + std::to_string(id));
        const std::string token = local.newPlayer("exchanger" + std::to_string(id));
        const LocalWorld::Answer first = local.send(17, 7, token, {{"id", id}});
        ASSERT_TRUE(first.ok()) << first.failure;
        const Json* offer = LocalWorld::find(first.batch, 17, 8);
        if (!offer) continue;  // not affordable for a new player
        ++exchanged;
        for (const Json& good : (*offer)["goods"]) {
            if (good["id"] == id) {
                EXPECT_EQ(good["state"], 1);
            }
        }
        const LocalWorld::Answer again = local.send(17, 7, token, {{"id", id}});
        ASSERT_TRUE(again.ok()) << again.failure;
        EXPECT_EQ(LocalWorld::find(again.batch, 17, 8), nullptr) << "exchanged twice: " << again.batch.dump();
        EXPECT_EQ(LocalWorld::find(again.batch, 3, 4), nullptr) << "paid twice: " << again.batch.dump();
    }
    EXPECT_GT(exchanged, 0);
}

}  // namespace

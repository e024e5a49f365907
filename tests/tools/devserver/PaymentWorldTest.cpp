// The development payment service over real HTTP: orders of the account's player, the signed
// direct recharge from the platform coins, the prepaid card and the bank web payment, the
// channel's charge result, and the first-recharge claims, each crediting the game world.
#include <algorithm>
#include <chrono>
#include <fstream>
#include <vector>

#include "WorldFixture.h"
#include "devserver/Secrets.h"

namespace {

using namespace worldtest;

// SetUp hands this key to the service and the tests sign with the same one, so charge() and the
// channel's notice are accepted only while both sides share it.
constexpr const char* KEY = "00112233445566778899aabbccddeeff";

// Each test starts with a logged-in player who already has a role. Payments are posted as plain
// forms, and their effects are read from the packets of the player's next command, so a test must
// fetch that reply before it can judge a payment.
class PaymentWorldTest : public GameWorldTest {
protected:
    void SetUp() override {
        // Set before the base SetUp runs, so that whatever it builds from the options already has
        // the key.
        options.chargeSignKey = KEY;
        GameWorldTest::SetUp();
        const std::string signed_ = signature("payer");
        openId = Json::parse(signed_)["openid"];
        const Json entered = login(signed_);
        token = entered["token"];
        // The name given here is the one an order later returns as roleName.
        command(2, 4, token, {{"role_id", 10000001}, {"name", "付款人"}, {"invid", ""}});
    }
    // Returns the parsed reply whether or not an order was opened; a refusal shows only by the
    // absence of CooOrderSerial. The price is an int here, so malformed prices have to be posted
    // directly.
    Json order(int value) {
        return Json::parse(post("/account/get_money.php",
                                {{"account", openId}, {"server_id", "0"}, {"value", std::to_string(value)}}));
    }
    // Builds the form from an order that was really opened, since its fields are read unchecked.
    // The amount is in hundredths, so a price of 30 becomes "3000", while face stays in whole
    // yuan. Keep the order of the pairs: tests change the user name at index 1 and the amount at
    // index 2, and cut the four card fields off the end.
    engine::net::Fields card(const Json& o, const std::string& number, const std::string& password, int face = 30) {
        return {{"appid", "7"},
                {"username", "payer"},
                {"amount", std::to_string(o["productPrice"].get<int>() * 100)},
                {"serverid", "1001"},
                {"roleid", std::to_string(o["roleId"].get<int>())},
                {"extrainfo", o["CooOrderSerial"]},
                {"productname", o["productName"]},
                {"productdesc", o["payDescription"]},
                {"cardamount", std::to_string(face)},
                {"cardno", number},
                {"cardpwd", password},
                {"cardtype", "SZX"}};
    }
    // The signature covers account, server id, amount, time and key joined without separators, so
    // "payer0" must stay in step with the account and server_id fields posted below. Passing
    // another key gives a well-formed but wrong signature.
    std::string charge(const std::string& amount, const std::string& time, const std::string& key = KEY) {
        const std::string md5 = devserver::Secrets::md5Hex("payer0" + amount + time + key);
        return post("/account/charge.php",
                    {{"account", "payer"}, {"server_id", "0"}, {"amount", amount}, {"time", time}, {"md5", md5}});
    }
    // Seconds since the epoch with a fixed fraction of .25. The offset, cut to whole seconds,
    // gives charges made within the same second different times and so different signatures, or
    // makes a time stale.
    static std::string now(double offset = 0) {
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        return std::to_string(ms / 1000 + static_cast<long long>(offset)) + ".25";
    }
    // Takes the last pushed value when a batch carries several for the same id. -1 means the stat
    // was not pushed at all, which is how the tests show that nothing was credited.
    static int stat(const Json& batch, int id) {
        int value = -1;
        for (const Json& p : batch)
            if (p["mod"] == 3 && p["act"] == 4 && p["data"].contains(std::to_string(id)))
                value = p["data"][std::to_string(id)];
        return value;
    }
    // What rides on the player's next reply.
    Json next() { return command(3, 6, token); }

    // Orders name the account by openId, whereas charge() uses the plain account name; token goes
    // with the commands.
    std::string openId, token;
};

TEST_F(PaymentWorldTest, AnOrderIsATierOfTheAccountsPlayer) {
    const Json o = order(30);
    EXPECT_FALSE(o.value("CooOrderSerial", std::string()).empty());
    EXPECT_EQ(o["productPrice"], 30);
    EXPECT_EQ(o["roleName"], "付款人");
    EXPECT_FALSE(order(31).contains("CooOrderSerial")) << "not a tier";
    EXPECT_FALSE(Json::parse(post("/account/get_money.php", {{"account", "nobody"}, {"value", "30"}}))
                     .contains("CooOrderSerial"));
}

TEST_F(PaymentWorldTest, CardsSettleTheOrderWithTheirResultOnTheNextReply) {
    struct Case {
        const char* what;
        std::string number, password;
        int suc;
    };
    // The order matters: the second case is refused as used only because the first has just spent
    // the same card number.
    const Case cases[] = {
        {"good card", "CARD12345678", "PASS1234", 1},
        {"used card", "CARD12345678", "PASS1234", 3},
        {"wrong password", "CARD99999999", "111111", 6},
        {"invalid card", "0000CARD1234", "PASS1234", 2},
    };
    // Running total, raised only by the good card, from the 100 gold a new player holds.
    int gold = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Json o = order(30);
        const Json taken = Json::parse(post("/pay/yeepay/cardPayRequest.php", card(o, c.number, c.password)));
        // Code 0 says only that the form was taken; even a bad card gets it. The verdict on the
        // card comes as suc in the pushed result.
        EXPECT_EQ(taken["code"], 0);
        const Json batch = next();
        const Json* result = find(batch, 3, 10);
        ASSERT_NE(result, nullptr) << batch.dump();
        EXPECT_EQ((*result)["suc"], c.suc);
        EXPECT_EQ((*result)["order_id"], o["CooOrderSerial"]);
        if (c.suc == 1) {
            // 30 yuan buy 300 gold and 15 more on top, so 100 becomes 415. Stat 10 below counts
            // the 300 without the extra 15.
            gold += 300 + 15;
            EXPECT_EQ(stat(batch, 4), gold);
            EXPECT_EQ(stat(batch, 10), 300);
            EXPECT_EQ(stat(batch, 8), 1) << "300 recharged passes VIP1's 100";
            ASSERT_NE(find(batch, 3, 11), nullptr);
            EXPECT_EQ((*find(batch, 3, 11))["charge"], 300);
        } else {
            EXPECT_EQ(stat(batch, 4), -1) << "no gold for a refused card";
        }
    }
    // The client asks for a taken card's result at once: the pushed result answers it, once.
    const Json o30 = order(30);
    // No other command may come between this post and the query below, or it would carry the
    // pushed result away first.
    ASSERT_EQ(Json::parse(post("/pay/yeepay/cardPayRequest.php", card(o30, "CARD24681357", "PASS1234")))["code"], 0);
    const Json asked = command(3, 10, token, {{"cooOrderSerial", o30["CooOrderSerial"]}});
    int results = 0;
    // Counts every result packet, because finding one would not reveal a second, with the push and
    // the query's own answer both in the batch.
    for (const Json& packet : asked) results += packet["mod"] == 3 && packet["act"] == 10 ? 1 : 0;
    EXPECT_EQ(results, 1) << asked.dump();
    EXPECT_EQ((*find(asked, 3, 10))["suc"], 1);
    EXPECT_EQ((*find(command(3, 10, token, {{"cooOrderSerial", o30["CooOrderSerial"]}}), 3, 10))["suc"], 1)
        << "asked again, the order's result as the world knows it";

    // Forms that do not match their order are refused at once, and nothing is settled.
    const Json o = order(30);
    auto wrongAmount = card(o, "CARD55555555", "PASS1234");
    // Index 2 is the amount: "100" stands against the 3000 of a 30-yuan order.
    wrongAmount[2].second = "100";
    auto wrongFace = card(o, "CARD55555555", "PASS1234", 25);
    auto wrongUser = card(o, "CARD55555555", "PASS1234");
    wrongUser[1].second = "someone";
    for (const auto& form : {wrongAmount, wrongFace, wrongUser})
        EXPECT_EQ(Json::parse(post("/pay/yeepay/cardPayRequest.php", form))["code"], 1);
    EXPECT_EQ(find(next(), 3, 10), nullptr);
}

TEST_F(PaymentWorldTest, TheDirectRechargeIsSignedFreshAndCoveredByThePlatformCoins) {
    const std::string time = now();
    EXPECT_EQ(charge("30", time), "OK");
    const Json batch = next();
    EXPECT_EQ(stat(batch, 4), 100 + 300 + 15);
    // The same amount and time give the same md5 as the first charge. The charges below each shift
    // the time so that they are refused for their own reason and not as used.
    EXPECT_EQ(charge("30", time), "used") << "a signature is taken once";
    EXPECT_EQ(charge("30", now(1), "ffffffffffffffffffffffffffffffff"), "sign error");
    EXPECT_EQ(charge("30", now(-3600)), "time error");
    EXPECT_EQ(charge("98", now(2)), "balance") << "70 platform coins are left";
    // Also shows that the refused charge of 98 took no coins.
    EXPECT_EQ(order(98)["lehuibi"], 70) << "an order names the coins the account has now";
    EXPECT_EQ(charge("31", now(3)), "no such tier or account");
    EXPECT_EQ(stat(next(), 4), -1);
}

TEST_F(PaymentWorldTest, TheWebPaymentPageAndTheChannelsNoticePayTheirOrderOnce) {
    const Json o = order(6);
    auto form = card(o, "", "");
    // Keeps the first eight pairs, appid to productdesc, and drops the four card fields.
    form.resize(8);
    const Json reply = Json::parse(post("/pay/yeepay/toMobilepay.php", form));
    const std::string url = reply["data"]["url"];
    // rfind with position 0 matches only at the start, so this is a prefix check.
    ASSERT_EQ(url.rfind(base + "/pay/yeepay/mobilepay.html?order=", 0), 0u) << url;
    std::optional<HttpResult> page;
    auto request = client.get(url, [&](const HttpResult& r) { page = r; });
    ASSERT_TRUE(testsupport::pumpUntil(client, [&] { return page.has_value(); }));
    EXPECT_NE(page->body.find("订单已支付"), std::string::npos);
    // Loading the page was enough to settle the order: its result is already waiting for the next
    // command.
    EXPECT_EQ((*find(next(), 3, 10))["suc"], 1);

    // A channel's order: asking for its result pays nothing; the channel's signed notice pays
    // it, once, and the result then says so.
    const Json channel = order(6);
    const std::string serial = channel["CooOrderSerial"];
    const Json asked = command(3, 10, token, {{"cooOrderSerial", serial}});
    EXPECT_EQ((*find(asked, 3, 10))["suc"], 5) << "not paid yet";
    EXPECT_EQ(stat(asked, 4), -1);
    // Signs serial, amount and key joined together, with the amount in hundredths: "600" is the
    // price of the 6-yuan order.
    const auto notice = [&](const std::string& amount, const std::string& key) {
        return post(
            "/pay/notify.php",
            {{"order", serial}, {"amount", amount}, {"sign", devserver::Secrets::md5Hex(serial + amount + key)}});
    };
    // Both refused notices come before the good one, which shows that a refusal does not use the
    // order up.
    EXPECT_EQ(notice("600", "ffffffffffffffffffffffffffffffff"), "sign error");
    EXPECT_EQ(notice("32800", KEY), "amount error");
    EXPECT_EQ(notice("600", KEY), "OK");
    EXPECT_EQ(notice("600", KEY), "paid");
    const Json paid = command(3, 10, token, {{"cooOrderSerial", serial}});
    // The first 60 came from the web payment above and the second from the notice; a 6-yuan order
    // brings no extra gold here.
    EXPECT_EQ(stat(paid, 4), 100 + 60 + 60) << "credited by the notice, riding on this reply";
    const Json again = command(3, 10, token, {{"cooOrderSerial", serial}});
    EXPECT_EQ((*find(again, 3, 10))["suc"], 1);
    EXPECT_EQ(stat(again, 4), -1);
    // An unknown serial answers 0, distinct from the 5 of an order that exists but is unpaid.
    EXPECT_EQ((*find(command(3, 10, token, {{"cooOrderSerial", "NOPE"}}), 3, 10))["suc"], 0);
}

// Orders asked for and never paid credit nothing, however often their results are asked.
TEST_F(PaymentWorldTest, OrdersNobodyPaidCreditNothing) {
    for (int i = 0; i < 5; ++i) {
        const Json o = order(328);
        const Json batch = command(3, 10, token, {{"cooOrderSerial", o["CooOrderSerial"]}});
        EXPECT_EQ((*find(batch, 3, 10))["suc"], 5);
        EXPECT_EQ(stat(batch, 4), -1);
        EXPECT_EQ(stat(batch, 8), -1);
    }
}

// A price is a whole number of yuan of a tier: nothing else opens an order.
TEST_F(PaymentWorldTest, OnlyATierPriceOpensAnOrder) {
    // 4294967302 is 2^32 + 6, which would pass for the tier of 6 if cut to 32 bits. "30.0", " 30",
    // "+30" and "0x1e" would all pass for 30 under a lenient parser.
    for (const char* value : {"0", "0.00", "-0", "-30", "4294967302", "30.0", " 30", "30 ", "+30", "0x1e", ""}) {
        const Json o = Json::parse(post("/account/get_money.php", {{"account", openId}, {"value", value}}));
        EXPECT_FALSE(o.contains("CooOrderSerial")) << value << ": " << o.dump();
    }
}

// A card pays what it is worth, and of twelve cards posted at once for one order one pays it:
// the others are refused at once and stay unused, so each pays an order of its own later.
TEST_F(PaymentWorldTest, CardsPayTheirWorthAndOnlyOneCardPaysAnOrder) {
    const Json big = order(328);
    auto ten = card(big, "MOBILE10CARD", "PASS1234", 10);
    EXPECT_EQ(Json::parse(post("/pay/yeepay/cardPayRequest.php", ten))["code"], 0);
    const Json batch = next();
    EXPECT_EQ((*find(batch, 3, 10))["gain"], 100) << "a 10-yuan card pays 100 gold, not the order's 3,280";
    EXPECT_EQ(stat(batch, 4), 100 + 100);

    const Json o = order(30);
    constexpr int CARDS = 12;
    // Holds the twelve requests while they are in flight together. Codes arrive in the order of
    // the replies, so they tell how many cards were taken but not which one.
    std::vector<engine::net::HttpRequest> posts;
    std::vector<int> codes;
    for (int i = 0; i < CARDS; ++i)
        posts.push_back(client.postForm(base + "/pay/yeepay/cardPayRequest.php",
                                        card(o, "RACE" + std::to_string(1000 + i), "PASS1234"),
                                        [&](const HttpResult& r) { codes.push_back(Json::parse(r.body)["code"]); }));
    ASSERT_TRUE(testsupport::pumpUntil(client, [&] { return codes.size() == CARDS; }));
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 0), 1) << "one card takes the order";
    EXPECT_EQ((*find(next(), 3, 10))["gain"], 300 + 15);
    int reused = 0;
    // Since the winner is unknown, all twelve cards are tried again, each on a fresh order. The
    // card already spent fails either at once or by its result, and so is not counted, leaving
    // eleven.
    for (int i = 0; i < CARDS; ++i) {
        const Json fresh = order(30);
        if (Json::parse(post("/pay/yeepay/cardPayRequest.php",
                             card(fresh, "RACE" + std::to_string(1000 + i), "PASS1234")))["code"] != 0)
            continue;
        if ((*find(next(), 3, 10))["suc"] == 1) ++reused;
    }
    EXPECT_EQ(reused, CARDS - 1) << "the cards that lost the race were not taken";
}

TEST_F(PaymentWorldTest, TheFirstRechargeClaimsFollowInTurn) {
    EXPECT_EQ(find(command(3, 12, token), 3, 12), nullptr) << "nothing to claim before a recharge";
    EXPECT_EQ(charge("6", now()), "OK");
    // Takes the recharge's own pushes off the queue, so the packets checked next belong to the
    // claim.
    next();
    const Json gold = command(3, 12, token);
    EXPECT_EQ((*find(gold, 3, 12))["charge"], 60);
    // 100 at the start, 60 from the recharge and 60 more from the claim make 220.
    EXPECT_EQ(stat(gold, 4), 100 + 60 + 60);
    EXPECT_EQ((*find(gold, 3, 11))["yuanbaoFetched"], 1);
    const Json gifts = command(3, 13, token);
    EXPECT_EQ((*find(gifts, 3, 11))["libaoFetched"], 1);
    EXPECT_EQ(stat(gifts, 5), 5000 + 1000000);
    // A second claim of the gold brings no packet, just as before the recharge.
    EXPECT_EQ(find(command(3, 12, token), 3, 12), nullptr);
}

// What the server keeps of its requests holds none of a recharge's or a payment's secrets: not
// the card number or password, the charge signature, the order serial, the session token and
// open id, nor the signed login reply.
TEST_F(PaymentWorldTest, TheRequestRecordsHoldNoSecretOfAPayment) {
    const Json o = order(30);
    const std::string serial = o["CooOrderSerial"];
    post("/pay/yeepay/cardPayRequest.php", card(o, "SECRETCARD9876", "SECRETPASS5432"));
    const std::string time = now();
    // Rebuilds the signature charge() makes but does not return; the recipe and the time must
    // match it, or the search below would look for a value that was never sent.
    const std::string md5 = devserver::Secrets::md5Hex("payer0" + std::string("30") + time + KEY);
    charge("30", time);
    command(3, 10, token, {{"cooOrderSerial", serial}});
    // Posted by hand to put the token and open id in the query string, which is recorded
    // separately from the form.
    post("/cmd.php?moduleId=3&actId=6&token=" + token + "&ts=1&_session=" + openId, {{"data", "{}"}});
    const std::string loginReply = signature("payer");
    login(loginReply);
    const std::string sign = Json::parse(loginReply)["sign"];
    std::string kept;
    // Joins path, body, query and form of each record, so a secret left in any one of them is
    // found.
    for (const auto& r : server.requests()) {
        kept += r.path + "\n" + r.body + "\n";
        for (const devserver::Pairs* pairs : {&r.query, &r.form})
            for (const auto& [name, value] : *pairs) kept += name + "=" + value + "\n";
    }
    for (const std::string& secret :
         {std::string("SECRETCARD9876"), std::string("SECRETPASS5432"), serial, md5, token, sign})
        EXPECT_EQ(kept.find(secret), std::string::npos) << secret << " in " << kept;
    EXPECT_NE(kept.find("_session=***"), std::string::npos) << "the open id of a command's session";
    // Keeps the search above from passing merely because nothing was recorded.
    EXPECT_NE(kept.find("cardPayRequest.php"), std::string::npos) << "the requests themselves are kept";
}

}  // namespace

// The recharge manager: the recharge list from the tables and the first-recharge state, the VIP
// rows, the signed direct recharge, the order query and the card payment against a local
// server, and what never reaches a trace.
#include "RechargeFixture.h"
#include "client/common/dat/rows/VipRow.h"
#include "client/net/data/player/ChargeResult.h"

namespace {

using namespace rechargetest;
using RechargeManagerTest = RechargeFixture;

// Keeps the order of the gifts, so the comparison also fails when the right gifts come in the
// wrong order. The entry must not be null.
std::vector<std::string> giftNames(const VipDataManager::Entry& entry) {
    std::vector<std::string> names;
    for (const auto& gift : entry->items) names.push_back(gift.name);
    return names;
}

// Each case sets the first-recharge state, rebuilds the list and expects at most one
// first-recharge entry, followed by the three tiers.
TEST_F(RechargeManagerTest, TheListFollowsTheFirstRechargeStateAndSortsTiersByGold) {
    struct Case {
        const char* what;
        // With state false no first-recharge answer has arrived at all, which is not the same as
        // an answer with charge 0. The frc switch chooses between the fixed gift names and those
        // of the table's frc rows.
        bool state, frc;
        int charge, yuanbaoFetched, libaoFetched;
        const char* type;  // "" for no first-recharge entry
        std::vector<std::string> gifts;
    };
    const std::vector<std::string> fixed = {"元宝翻倍", "百万银币", "墨镜", "100"};
    // The rows follow a player's path. With charge 0 the entry is "first" and shows all the gifts.
    // After a recharge the gold is claimed first ("getyuanbao", the first gift alone), then the
    // rest ("getlibao", the other three). Once both are fetched the entry is gone.
    const Case cases[] = {
        {"no state yet", false, false, 0, 0, 0, "", {}},
        {"never recharged, fixed gifts", true, false, 0, 0, 0, "first", {"元宝翻倍", "百万银币", "墨镜", "100"}},
        {"never recharged, table gifts", true, true, 0, 0, 0, "first", {"元宝翻三倍", "喇叭", "银币", "金"}},
        {"gold to claim", true, false, 60, 0, 0, "getyuanbao", {"元宝翻倍"}},
        {"gifts to claim", true, false, 60, 1, 0, "getlibao", {"百万银币", "墨镜", "100"}},
        {"all claimed", true, false, 60, 1, 1, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Building the list with frc on overwrites this shared caption with the table's 元宝翻三倍.
        // Without the default put back, the fixed-gift cases after it would show the table's text.
        client::GlobalVars::sFirstCashMultiple() = VipDataManager::DEFAULT_FIRST_CASH;
        switchFRC(c.frc);
        // Forgets the state of the case before, so "no state yet" holds wherever that row stands
        // in the table.
        vip().firstChargeRes.reset();
        if (c.state) firstCharge(c.charge, c.yuanbaoFetched, c.libaoFetched);
        const auto list = vip().getChonZhiList();
        // Despite its name this counts the first-recharge entry, 0 or 1, and so is also the offset
        // of the first tier: with "first" the list has 4 entries and the tiers start at list[1].
        const std::size_t tiers = std::string(c.type).empty() ? 0 : 1;
        ASSERT_EQ(list.size(), tiers + 3);
        if (tiers) {
            EXPECT_EQ(list[0]->type, c.type);
            EXPECT_EQ(giftNames(list[0]), c.gifts);
        }
        // The tiers, numerically by gold: 980 before 300 before 60.
        ASSERT_EQ(vip().chongzhiObjectArr.size(), 3u);
        // The price is a tenth of the gold in the table key and the bonus is the key's value:
        // "300": 15 gives price 30, gold 300 and bonus 15.
        const int prices[] = {98, 30, 6}, bonuses[] = {50, 15, 0};
        for (int i = 0; i < 3; ++i) {
            // Compares the entries themselves, not their contents: the list and chongzhiObjectArr
            // must share the same objects, since isFirstTier() is asked about entries taken from
            // the list.
            EXPECT_EQ(list[tiers + i], vip().chongzhiObjectArr[i]);
            EXPECT_EQ(list[tiers + i]->value, prices[i]);
            EXPECT_EQ(list[tiers + i]->yuanbao, prices[i] * 10);
            EXPECT_EQ(list[tiers + i]->zengsong, bonuses[i]);
            // The index counts among the tiers, not in the list: with a first-recharge entry in
            // front, list[1] has index 0.
            EXPECT_EQ(list[tiers + i]->index, i);
        }
        EXPECT_TRUE(vip().isFirstTier(list[tiers]));
    }
    // A rebuilt list makes new entries: a row of the old list is no longer the richest tier.
    const auto old = vip().chongzhiObjectArr.front();
    // The tables are unchanged, so the new richest tier has the same values as the old one, and a
    // comparison by value would still say yes. The old entry is held meanwhile, so a new one
    // cannot get its address.
    vip().getChonZhiList();
    EXPECT_FALSE(vip().isFirstTier(old));
}

TEST_F(RechargeManagerTest, WithoutTheFirstPackRowOnlyTiersAreListed) {
    // The state with charge 0 would give a "first" entry in the test above. Here the pack's row is
    // missing from LiBao, and that alone keeps the entry out.
    writeTables(Json{{"cz", {{"60", 0}}}}, false);
    firstCharge(0, 0, 0);
    const auto list = vip().getChonZhiList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_TRUE(list[0]->isTier());
}

TEST_F(RechargeManagerTest, VipRowsStopAtTheFirstGapAndAfterNineteen) {
    // Writes a Vip sheet with just these keys, reloads the tables and returns how many rows the
    // manager reads. Each row's gift id is 23010000 plus its key, which the isVipLiBao() checks
    // below rely on.
    const auto rows = [&](std::vector<int> keys) {
        Json sheet = Json::object();
        for (int key : keys) sheet[std::to_string(key)] = {{"libao", 23010000 + key}};
        writeTable("Vip", Json{{"vip", sheet}});
        reloadTables();
        return vip().getVipContent().size();
    };
    EXPECT_EQ(rows({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}), 12u);
    // Keys 1 to 25 have no gap, so nothing but the limit can end the reading at 19.
    std::vector<int> many(25);
    for (int i = 0; i < 25; ++i) many[i] = i + 1;
    EXPECT_EQ(rows(many), 19u);
    // Key 5 is missing, so reading stops after 4 and the rows 6 to 9 are not counted although they
    // exist.
    EXPECT_EQ(rows({1, 2, 3, 4, 6, 7, 8, 9}), 4u);
    // Answers from the sheet written last: 23010004 belongs to row 4, while 23010005 would belong
    // to the missing row 5.
    EXPECT_TRUE(vip().isVipLiBao(23010004));
    EXPECT_FALSE(vip().isVipLiBao(23010005));
}

TEST_F(RechargeManagerTest, TimeTextSignatureAndFen) {
    // Milliseconds become seconds with the trailing zeros dropped and the leading ones kept: 500
    // gives .5, 120 gives .12, 5 gives .005, and a whole second has no point at all. The text is
    // part of what is signed, so its exact form matters.
    const std::pair<std::int64_t, const char*> times[] = {{1700000000000, "1700000000"},
                                                          {1700000000500, "1700000000.5"},
                                                          {1700000000120, "1700000000.12"},
                                                          {1700000000005, "1700000000.005"}};
    for (const auto& [ms, text] : times) EXPECT_EQ(VipDataManager::timeText(ms), text);

    // The signature of the exact texts sent, followed by the key.
    const auto form = VipDataManager::chargeForm("alice", "12", "10", "1700000000.5");
    // Must hold before the form is dereferenced below.
    ASSERT_TRUE(form);
    EXPECT_EQ(*form, (engine::net::Fields{{"account", "alice"},
                                          {"server_id", "12"},
                                          {"amount", "10"},
                                          {"time", "1700000000.5"},
                                          {"md5", "8b06fd07ad16f1a7947a613888b4b858"}}));
    // No key, or one that is not 32 hex digits: nothing can be signed.
    for (const char* bad : {"", "0123", "0123456789abcdef0123456789abcdeg"}) {
        // The three keys are empty, too short, and of the right length but ending in g, so both
        // the length and the digits are checked.
        PaySettings::configure({server.url("/pay/"), bad, true});
        EXPECT_FALSE(VipDataManager::chargeForm("alice", "12", "10", "1").has_value()) << bad;
    }

    // Prices become hundredths, rounded on the decimal value. As doubles, 0.29 * 100 lies just
    // under 29, so cutting off would give 28, and 1.005 * 100 lies just under 100.5, so
    // multiplying and rounding would give 100 instead of 101. Text must be a plain decimal: "6.50"
    // passes, "1e3" and "6." do not. Zero converts to 0, while negative or unreadable prices give
    // no value.
    const std::pair<Json, std::optional<long long>> prices[] = {{Json(6), 600},
                                                                {Json(0), 0},
                                                                {Json(0.29), 29},
                                                                {Json(19.99), 1999},
                                                                {Json(1.005), 101},
                                                                {Json("6.50"), 650},
                                                                {Json("10"), 1000},
                                                                {Json(-1), std::nullopt},
                                                                {Json("-3"), std::nullopt},
                                                                {Json("abc"), std::nullopt},
                                                                {Json("1e3"), std::nullopt},
                                                                {Json(nullptr), std::nullopt},
                                                                {Json("6."), std::nullopt}};
    for (const auto& [price, fen] : prices) EXPECT_EQ(VipDataManager::fenOf(price), fen) << price.dump();
}

TEST_F(RechargeManagerTest, ChargeResultsShowTheirTextAndHideTheBusyOverlay) {
    // The codes 7 and 0 share one text, the general failure. Code 1 is the success, and -1 has a
    // text of its own.
    const std::pair<int, const char*> results[] = {{1, "充值成功，若到账延迟，您多体谅噢~"},
                                                   {-1, "签名错误"},
                                                   {2, "卡未激活或无效"},
                                                   {3, "卡已经使用过"},
                                                   {4, "卡已过期"},
                                                   {5, "系统忙,稍后再试"},
                                                   {6, "密码错误"},
                                                   {7, "充值失败"},
                                                   {0, "充值失败"}};
    std::vector<bool> closed;
    // Stands in for closing the payment pages and records the flag of each call, so the check
    // after the loop sees both how often it ran and with what.
    vip().windows.closePaymentPages = [&](bool success) { closed.push_back(success); };
    for (const auto& [suc, text] : results) {
        notices.clear();
        // Raised by hand, so that finding it gone below proves that the result handler took it
        // down.
        Loading::showLoading();
        auto result = std::make_shared<client::net::data::player::ChargeResult>();
        result->suc = suc;
        vip().onUserChargeResult(result);
        EXPECT_EQ(notices, std::vector<std::string>{text}) << suc;
        EXPECT_FALSE(Loading::isLoading());
    }
    // One call for each of the nine results, in order: the pages are told of success for code 1
    // and of failure for the other eight.
    EXPECT_EQ(closed, (std::vector<bool>{true, false, false, false, false, false, false, false, false}));
}

TEST_F(RechargeManagerTest, AnOrderIsKeptOnlyWhenItCanBePaid) {
    struct Case {
        const char* reply;
        bool usable;
    };
    // An order can be paid when its serial is there and not empty and its price is above zero, as
    // a number or as decimal text. Zero is refused in each spelling, 0, "0", "0.00" and -0.0,
    // although fenOf() itself accepts zero.
    const Case cases[] = {
        {R"({"CooOrderSerial":"S-1","productPrice":30,"productName":"300元宝","payDescription":"d","roleId":5,"roleName":"r"})",
         true},
        {R"({"CooOrderSerial":"S-2","productPrice":"6.00"})", true},
        {R"({"productPrice":30})", false},
        {R"({"CooOrderSerial":"","productPrice":30})", false},
        {R"({"CooOrderSerial":"S-3","productPrice":-30})", false},
        {R"({"CooOrderSerial":"S-6","productPrice":0})", false},
        {R"({"CooOrderSerial":"S-7","productPrice":"0.00"})", false},
        {R"({"CooOrderSerial":"S-8","productPrice":"0"})", false},
        {R"({"CooOrderSerial":"S-9","productPrice":-0.0})", false},
        {R"({"CooOrderSerial":"S-4","productPrice":"thirty"})", false},
        {R"({"CooOrderSerial":"S-5"})", false},
        {"not json", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        server.clearRequests();
        server.setText("/account/get_money.php", c.reply);
        // A marker that no reply contains: it must be replaced by a usable order and left alone by
        // a refused one.
        client::GlobalVars::cooOrderSerial() = "before";
        // Drops the order of the case before, which would otherwise hide that this reply stored
        // nothing.
        vip().chongzhiData.reset();
        std::vector<int> called;
        // The returned handle has to be kept until the answer is in: once it is destroyed the
        // callback is not called, as the next test shows.
        const auto waiting = vip().requestQueryPlatformBi([&](int value) { called.push_back(value); }, 30);
        EXPECT_TRUE(Loading::isLoading());
        settle();
        const auto sent = server.requestsTo("/account/get_money.php");
        ASSERT_EQ(sent.size(), 1u);
        // The query names the player by the open id, not by the account name alice that the
        // payment posts carry, and its server_id is the channel.
        EXPECT_EQ(sent[0].form, (devserver::Pairs{{"account", "open-77"}, {"server_id", "7"}, {"value", "30"}}));
        EXPECT_FALSE(Loading::isLoading());
        if (c.usable) {
            // The callback gets the amount that was asked for, not the order's price: the reply
            // with "6.00" also calls it with 30.
            EXPECT_EQ(called, std::vector<int>{30});
            ASSERT_TRUE(vip().chongzhiData);
            // The replies have no such field: the amount asked for is added to the kept order.
            EXPECT_EQ((*vip().chongzhiData)["amount"], 30);
            EXPECT_NE(client::GlobalVars::cooOrderSerial(), "before");
            EXPECT_EQ(shownMessage(), "");
        } else {
            EXPECT_TRUE(called.empty());
            EXPECT_FALSE(vip().chongzhiData);
            EXPECT_EQ(client::GlobalVars::cooOrderSerial(), "before");
            EXPECT_EQ(shownMessage(), VipDataManager::QUERY_FAILED);
        }
        // A notice left open would be found by shownMessage() in the next case.
        KLPopUpManager::removePopUps([](const engine::display::DisplayObject&) { return true; });
    }
}

TEST_F(RechargeManagerTest, AQueryWhoseCallerLeftKeepsTheOrderAndCallsNothing) {
    server.setText("/account/get_money.php", R"({"CooOrderSerial":"S-9","productPrice":30})");
    bool called = false;
    {
        // The handle is destroyed at the closing brace, before the answer has been pumped, as when
        // a page closes while its query is still on the way.
        const auto waiting = vip().requestQueryPlatformBi([&](int) { called = true; }, 30);
    }
    settle();
    EXPECT_FALSE(called);
    // The answer is still worked through without a caller: the order is stored and just the
    // callback is left out.
    ASSERT_TRUE(vip().chongzhiData);
}

TEST_F(RechargeManagerTest, DirectRechargeOutcomes) {
    struct Case {
        const char* what;
        // Run after the faults and records of the case before are cleared, so each script starts
        // from a server that answers normally.
        std::function<void()> script;
        const char* message;
    };
    // The success text counts price * 10 plus the bonus: 10 * 10 + 5 = 105. A dropped connection
    // has its own message, while a timeout reads like an answer other than OK.
    const Case cases[] = {
        {"OK", [&] { server.setText("/account/charge.php", "OK"); }, "成功充值105元宝"},
        {"refused", [&] { server.setText("/account/charge.php", "FAIL"); }, "充值异常"},
        {"dropped", [&] { server.setFault("/account/charge.php", {devserver::Fault::Kind::Drop}); },
         "很抱歉，充值失败！"},
        {"timed out",
         [&] {
             server.setFault("/account/charge.php", {devserver::Fault::Kind::None, 2000});
             // The answer takes 2000 ms, ten times the limit. The short limit stays until
             // TearDown, so a case added after this one would run with it too.
             VipDataManager::setPayTimeout(std::chrono::milliseconds(200));
         },
         "充值异常"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.clearFault("/account/charge.php");
        server.clearRequests();
        c.script();
        vip().requestChongZhi(10, 5);
        EXPECT_TRUE(Loading::isLoading());
        settle();
        EXPECT_EQ(shownMessage(), c.message);
        EXPECT_FALSE(Loading::isLoading());
        // One post, never sent again, signed over the texts it carries.
        const auto sent = server.requestsTo("/account/charge.php");
        // Holds after a drop and a timeout as well: the server may already have booked the
        // payment, and sending again could charge the player twice.
        ASSERT_EQ(sent.size(), 1u);
        // The bonus of 5 is not in the post, which carries the price alone. The md5 differs from
        // the one in the signature test because server_id is 7 here and 12 there.
        EXPECT_EQ(sent[0].form, (devserver::Pairs{{"account", "alice"},
                                                  {"server_id", "7"},
                                                  {"amount", "10"},
                                                  {"time", "1700000000.5"},
                                                  {"md5", "954a05cbd41a75aa215cf2b587aa7c8e"}}));
        // The md5 is the last field of the form, so back() picks it. The time and the account are
        // part of the signed text and must stay out of the traces too.
        expectNoSecretTraced({KEY, sent[0].form.back().second, "1700000000.5", "alice"});
        KLPopUpManager::removePopUps([](const engine::display::DisplayObject&) { return true; });
    }
}

TEST_F(RechargeManagerTest, PaymentPostsGoOnlyToPaymentAddressesAndNeedAKey) {
    // Without the development setting, plain http is no payment address, not even locally.
    PaySettings::configure({server.url("/pay/"), KEY, false});
    // Refused before anything is posted, so one turn is enough to see the message and settle() is
    // not needed.
    vip().requestChongZhi(10, 5);
    turn();
    EXPECT_EQ(shownMessage(), VipDataManager::CHARGE_FAILED);
    // Closed so that the next shownMessage() reads the query's notice and not this one.
    KLPopUpManager::removePopUps([](const engine::display::DisplayObject&) { return true; });
    // The order query is held to the same address rule as the payments, but reports its refusal
    // with its own text.
    const auto waiting = vip().requestQueryPlatformBi([](int) {}, 6);
    turn();
    EXPECT_EQ(shownMessage(), VipDataManager::QUERY_FAILED);
    KLPopUpManager::removePopUps([](const engine::display::DisplayObject&) { return true; });
    // With it but without a key, the direct recharge cannot be signed and is not sent.
    PaySettings::configure({server.url("/pay/"), "", true});
    vip().requestChongZhi(10, 5);
    turn();
    EXPECT_EQ(shownMessage(), VipDataManager::CHARGE_FAILED);
    // Covers all three calls above, since the records are not cleared in between.
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_FALSE(Loading::isLoading());
    // The first host merely begins like the loopback address, the second has it in the user part
    // before the @, the third has the wrong scheme, and the last uses the name instead of the
    // number.
    for (const char* url : {"http://127.0.0.1.example.org/", "http://127.0.0.1:80@example.org/", "ftp://127.0.0.1/",
                            "http://localhost/"}) {
        // The development setting is on and the address is the configured one, so the refusal can
        // come from nothing but the address itself.
        PaySettings::configure({url, KEY, true});
        EXPECT_FALSE(PaySettings::isPaymentAddress(url)) << url;
    }
    // Accepted over https although the address configured last is a different one.
    EXPECT_TRUE(PaySettings::isPaymentAddress("https://pay.example.org/"));
}

TEST_F(RechargeManagerTest, CardPaymentSendsTheKeptOrderAndTracesNoCardData) {
    // The order's price of 19.99 differs from the 20 asked for, so the post below shows which of
    // its two amounts comes from where.
    server.setText(
        "/account/get_money.php",
        R"({"CooOrderSerial":"ORDER-SECRET-1","productPrice":19.99,"productName":"200元宝","payDescription":"充值","roleId":42,"roleName":"船长"})");
    // An empty callback is allowed: the query still stores the order, which the card payment reads
    // later.
    const auto waiting = vip().requestQueryPlatformBi({}, 20);
    settle();
    // An answer that makes no sense came after the server had the card: its result is not known.
    const std::pair<const char*, const char*> replies[] = {{R"({"msg":"已提交"})", "已提交"},
                                                           {"garbage", VipDataManager::CHARGE_ABNORMAL}};
    for (const auto& [reply, notice] : replies) {
        notices.clear();
        server.clearRequests();
        server.setText("/pay/yeepay/cardPayRequest.php", reply);
        vip().requestYiBaoChongZhi(20, "CARDNO123456", "PASSWORD987", "SZX");
        EXPECT_TRUE(Loading::isLoading());
        settle();
        EXPECT_FALSE(Loading::isLoading());
        EXPECT_EQ(notices, std::vector<std::string>{notice});
        const auto sent = server.requestsTo("/pay/yeepay/cardPayRequest.php");
        ASSERT_EQ(sent.size(), 1u);
        // The amount is the kept order's price in hundredths, 1999, while cardamount is the face
        // value passed in, 20. Role, serial and product texts also come from the order. The
        // password reads *** because the server masks passwords in its records.
        EXPECT_EQ(sent[0].form, (devserver::Pairs{{"appid", "7"},
                                                  {"username", "alice"},
                                                  {"amount", "1999"},
                                                  {"serverid", "1007"},
                                                  {"roleid", "42"},
                                                  {"extrainfo", "ORDER-SECRET-1"},
                                                  {"productname", "200元宝"},
                                                  {"productdesc", "充值"},
                                                  {"cardamount", "20"},
                                                  {"cardno", "CARDNO123456"},
                                                  {"cardpwd", "***"},
                                                  {"cardtype", "SZX"}}));
    }
    // A failed post hides the overlay with its notice at once; one whose answer never came may
    // have taken the card, and says that the result is not known.
    notices.clear();
    server.setFault("/pay/yeepay/cardPayRequest.php", {devserver::Fault::Kind::Drop});
    vip().requestYiBaoChongZhi(20, "CARDNO123456", "PASSWORD987", "SZX");
    settle();
    EXPECT_FALSE(Loading::isLoading());
    EXPECT_EQ(notices, std::vector<std::string>{VipDataManager::QUERY_FAILED});
    notices.clear();
    // The limit of 200 ms passes well before the answer, which is held back for 1000 ms.
    VipDataManager::setPayTimeout(std::chrono::milliseconds(200));
    server.setFault("/pay/yeepay/cardPayRequest.php", {devserver::Fault::Kind::None, 1000});
    vip().requestYiBaoChongZhi(20, "CARDNO123456", "PASSWORD987", "SZX");
    settle();
    EXPECT_EQ(notices, std::vector<std::string>{VipDataManager::CHARGE_ABNORMAL});
    VipDataManager::setPayTimeout({});
    server.clearFault("/pay/yeepay/cardPayRequest.php");
    // Card data the entries would not take is not sent.
    server.clearRequests();
    // The space makes the card number invalid, so the call ends before a post is made.
    vip().requestYiBaoChongZhi(20, "CARD 12345", "PASSWORD987", "SZX");
    turn();
    EXPECT_EQ(server.requestCount(), 0u);
    // Spans the whole test: the query, the answered posts, the dropped one, the one that timed out
    // and the refused one.
    expectNoSecretTraced({"CARDNO123456", "PASSWORD987", "ORDER-SECRET-1", "alice"});
    EXPECT_TRUE(server.requestsTo("/errlog.php").empty());
}

// A payment post follows no redirect: a 307 from the payment address to another host takes the
// card data nowhere, and the player learns that the result is not known.
TEST_F(RechargeManagerTest, APaymentPostFollowsNoRedirect) {
    devserver::DevServer elsewhere;
    elsewhere.recordRequests();
    ASSERT_TRUE(elsewhere.start());
    // Answers just like a successful payment, so a followed redirect would show in the notice as
    // well as in this server's request count.
    elsewhere.setText("/steal", R"({"msg":"已提交"})");
    // A 307 tells the client to repeat the same method and body at the new address, so following
    // it would send the card fields along.
    server.setHandler("/pay/yeepay/cardPayRequest.php", [&](const devserver::RecordedRequest&) {
        devserver::Reply reply{307, "", "text/plain", {}};
        reply.headers = {{"Location", elsewhere.url("/steal")}};
        return reply;
    });
    // Puts the order in place directly, without a query, with the fields the card payment reads
    // from it.
    vip().chongzhiData = std::make_shared<Json>(Json{{"CooOrderSerial", "ORDER-SECRET-1"},
                                                     {"productPrice", 20},
                                                     {"productName", "200元宝"},
                                                     {"payDescription", "充值"},
                                                     {"roleId", 42}});
    vip().requestYiBaoChongZhi(20, "CARDNO123456", "PASSWORD987", "SZX");
    settle();
    // The payment server saw the post once, so the redirect was really answered and the empty
    // count below is not due to a post that never left.
    EXPECT_EQ(server.requestsTo("/pay/yeepay/cardPayRequest.php").size(), 1u);
    EXPECT_EQ(elsewhere.requestCount(), 0u);
    EXPECT_EQ(notices, std::vector<std::string>{VipDataManager::CHARGE_ABNORMAL});
}

}  // namespace

// The recharge screens: the gold-short prompts, the recharge window's header and tier taps,
// the payment centre's card limit, the card page's face values and entry checks, the confirm
// page's single request, the first-recharge and month-card prompts and the VIP privileges.
#include "RechargeFixture.h"
#include "client/common/dat/rows/VipRow.h"
#include "client/net/data/huodong/cz/MonthCardHuodongQueryRes.h"
#include "client/ui/common/ReturnPanelHandler.h"
#include "client/ui/displays/chongzhi/ChongZhiCenterPage.h"
#include "client/ui/displays/chongzhi/ChongZhiKaPage.h"
#include "client/ui/displays/chongzhi/ChongZhiPage.h"
#include "client/ui/displays/pop/ChongZhiConfirmWindow.h"
#include "client/ui/displays/pop/ChongZhiPopElementRender.h"
#include "client/ui/displays/pop/ChongZhiPopWindow.h"
#include "client/ui/displays/pop/FirstChongZhiMoreWindow.h"
#include "client/ui/displays/pop/MonthCardPopWindow.h"
#include "client/ui/displays/pop/VipContentElementRender.h"
#include "client/ui/displays/pop/VipContentPop.h"
#include "client/ui/displays/pop/YuanBaoNoticeWindow.h"
#include "engine/testing/TouchHelpers.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiEventType.h"

namespace {

using namespace rechargetest;
using namespace client::ui::displays;
using chongzhi::ChongZhiCenterPage;
using chongzhi::ChongZhiKaPage;
using chongzhi::ChongZhiPage;

// Adds the atlases the windows load, an open payment switch and a usable default order, so that a
// test starts where taps can lead to a payment page.
class RechargeScreensTest : public RechargeFixture {
protected:
    void SetUp() override {
        RechargeFixture::SetUp();
        for (const char* atlas : {"ui_chongzhi", "ui_title", "ui_charge_center", "ui_chongzhi_sure"}) writeAtlas(atlas);
        // The card page's face values are buttons a tap can reach.
        writeAtlas(ChongZhiKaPage::ATLAS, {"bg", "btn1_upSkin", "btn1_downSkin", ChongZhiKaPage::SELECTED_SKIN});
        auto setting = std::make_shared<client::net::data::SwitchSetting>();
        // With this switch off, the pay buttons show a notice instead of opening the recharge
        // window.
        setting->openPay = true;
        client::GlobalVars::setting() = setting;
        server.setText("/account/get_money.php", R"({"CooOrderSerial":"S-1","productPrice":30,"roleId":5})");
    }
    static client::game::dataCenter::DataCenter& data() { return client::croe::GameHandle::getInstance().data(); }
    // Scripts the reply, asks for an order of 30 without a callback and waits for it, so a usable
    // reply is then the order the payment pages read. The reply also stays scripted for later
    // queries in the same test.
    void order(const std::string& reply) {
        server.setText("/account/get_money.php", reply);
        const auto waiting = vip().requestQueryPlatformBi({}, 30);
        settle();
    }
};

TEST_F(RechargeScreensTest, GoldShortPromptsByRechargeHistoryAndTheirPayButton) {
    player(10, 0, 0);
    // The check has a side effect: 20 needed against 10 held returns false and also opens a
    // prompt. Which prompt depends on whether the player has ever recharged.
    EXPECT_FALSE(data().checkYuanBaoEnough(20));
    turns(3);
    ASSERT_NE(shown<pop::ChongZhiConfirmWindow>(), nullptr);
    EXPECT_FALSE(Loading::isLoading());
    // The pay button closes its own prompt and opens the recharge window in its place.
    shown<pop::ChongZhiConfirmWindow>()->onPay();
    turns(3);
    EXPECT_EQ(shown<pop::ChongZhiConfirmWindow>(), nullptr);
    EXPECT_NE(shown<pop::ChongZhiPopWindow>(), nullptr);
    closeAll();

    // With 60 recharged before, the same shortage leads to the plain notice instead of the
    // first-recharge offer.
    player(10, 60, 0);
    // Gold equal to the need is enough, and no prompt opens.
    EXPECT_TRUE(data().checkYuanBaoEnough(10));
    EXPECT_FALSE(data().checkYuanBaoEnough(20));
    turns(3);
    ASSERT_NE(shown<pop::YuanBaoNoticeWindow>(), nullptr);
    client::GlobalVars::setting()->openPay = false;
    shown<pop::YuanBaoNoticeWindow>()->onPay();
    turns(3);
    EXPECT_EQ(notices, std::vector<std::string>{"暂未开放敬请期待"});
    // The prompt closes even though payment is not open, so no window is left behind.
    EXPECT_EQ(openCount(), 0u);
    // Runs long enough that an overlay raised late, by something still queued, would be noticed.
    ticks(600);
    EXPECT_FALSE(Loading::isLoading());
}

TEST_F(RechargeScreensTest, TheOfferShowsTheTableCaptionAndTheFirstRow) {
    player(10, 0, 0);
    switchFRC(true);
    firstCharge(0, 0, 0);
    // Must be built after the switch and the state are set, since it takes its entry from the
    // recharge list they shape.
    auto& offer = open(std::make_unique<pop::ChongZhiConfirmWindow>());
    turns(3);
    ASSERT_TRUE(offer.entry());
    EXPECT_EQ(offer.entry()->type, "first");
    // The caption comes from the name in row r0 and is stored while the list is built, so it is a
    // shared value and not the window's own.
    EXPECT_EQ(client::GlobalVars::sFirstCashMultiple(), "元宝翻三倍");
    closeAll();
    // No tiers and no pack row make the recharge list empty. The window must then do without an
    // entry and still build its pay button.
    writeTables(Json{{"cz", Json::object()}}, false);
    auto& empty = open(std::make_unique<pop::ChongZhiConfirmWindow>());
    turns(3);
    EXPECT_FALSE(empty.entry());
    EXPECT_NE(empty.payButton(), nullptr);
}

TEST_F(RechargeScreensTest, TheNeedLineAndTheGoldPiles) {
    // The line names the level after the current one: level 0 with 100 missing points to VIP1. It
    // is empty for level 13 and also when nothing is missing.
    EXPECT_EQ(pop::ChongZhiPopWindow::needLine(0, 100),
              "(再充<font color='#ff0000'>100元宝</font>可升到<font color='#ff0000'>VIP1</font>)");
    EXPECT_EQ(pop::ChongZhiPopWindow::needLine(13, 100), "");
    EXPECT_EQ(pop::ChongZhiPopWindow::needLine(3, 0), "");
    // Pairs on both sides of a limit fix the steps: 98 still has the smallest pile and 100 the
    // next, 499 and 500 differ likewise, and 1000 has the biggest.
    const std::pair<int, const char*> piles[] = {{6, "yuanbao_b"},    {98, "yuanbao_b"}, {100, "yuanbao_la"},
                                                 {499, "yuanbao_la"}, {500, "yuanbao"},  {1000, "yuanbao_big"}};
    for (const auto& [price, picture] : piles) EXPECT_STREQ(pop::ChongZhiPopElementRender::goldPicture(price), picture);

    player(10, 0, 0, 0, 100);
    auto& window = open(std::make_unique<pop::ChongZhiPopWindow>());
    turns(3);
    ASSERT_NE(window.needField(), nullptr);
    EXPECT_NE(window.needField()->text().find("VIP1"), std::string::npos);
    // The shared record is changed in place, so the window has to be told to read it again.
    data().player->vip_levelup_need = 40;
    window.refreshData();
    EXPECT_NE(window.needField()->text().find("40元宝"), std::string::npos);
    // A new first-recharge state rebuilds the rows at once.
    EXPECT_EQ(window.entries().size(), 3u);
    firstCharge(0, 0, 0);
    EXPECT_EQ(window.entries().size(), 4u);
}

TEST_F(RechargeScreensTest, TierTapsLeadToTheDoublingPromptTheCentreOrTheConfirmPage) {
    struct Case {
        const char* what;
        int charged, coins;
        bool richest;
        const char* opens;
    };
    // A player who never recharged and taps less than the richest tier is first offered the
    // doubling prompt. In the other cases the coins decide: fewer than the price leads to the
    // centre, and as many as the price, 30 for 30, is enough for the confirm page.
    const Case cases[] = {
        {"never recharged, lesser tier", 0, 0, false, "doubling"},
        {"never recharged, richest tier, no coins", 0, 0, true, "centre"},
        {"recharged, lesser tier, no coins", 60, 0, false, "centre"},
        {"recharged, coins equal to the price", 60, 30, false, "confirm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player(10, c.charged, c.coins);
        server.clearRequests();
        auto& window = open(std::make_unique<pop::ChongZhiPopWindow>());
        turns(3);
        const auto& tiers = vip().chongzhiObjectArr;
        ASSERT_EQ(tiers.size(), 3u);
        // The tiers are sorted by gold, so tiers[0] is the one for 98 and tiers[1] the one for 30.
        window.road().onTier(c.richest ? tiers[0] : tiers[1]);
        // Returns at once in the doubling case, where no order has been asked for.
        settle();
        turns(3);
        const bool doubling = shown<pop::FirstChongZhiMoreWindow>() != nullptr;
        const bool centre = shown<ChongZhiCenterPage>() != nullptr;
        const bool confirm = shown<ChongZhiPage>() != nullptr;
        EXPECT_EQ(doubling, std::string(c.opens) == "doubling");
        EXPECT_EQ(centre, std::string(c.opens) == "centre");
        EXPECT_EQ(confirm, std::string(c.opens) == "confirm");
        // The doubling prompt comes before the order query, so the player can still change the
        // tier without an order having been made.
        EXPECT_EQ(server.requestsTo("/account/get_money.php").size(), doubling ? 0u : 1u);
        EXPECT_NE(shown<pop::ChongZhiPopWindow>(), nullptr) << "the recharge window stays open";
        EXPECT_FALSE(Loading::isLoading());
        closeAll();
    }
}

TEST_F(RechargeScreensTest, TheDoublingPromptOffersTheRichestTierAndPaysTheChosenOne) {
    player(10, 0, 0);
    vip().getChonZhiList();
    // A copy, because a window that builds the list again replaces the manager's entries while the
    // test still needs these.
    const auto tiers = vip().chongzhiObjectArr;
    // The gold counts twice and the bonus once: 980 * 2 + 50 = 2010.
    EXPECT_EQ(pop::FirstChongZhiMoreWindow::offerLine(tiers[0]), "充98，您将获得2010元宝");
    // Built for the tier the player tapped, here the one for 6, while the richest tier is offered
    // beside it.
    auto& prompt = open(std::make_unique<pop::FirstChongZhiMoreWindow>(tiers[2]));
    turns(3);
    // False turns the offer down and keeps the tapped tier, so the query below asks for 6 and not
    // for 98.
    prompt.choose(false);
    settle();
    turns(3);
    const auto sent = server.requestsTo("/account/get_money.php");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].formValue("value"), "6");
    EXPECT_EQ(shown<pop::FirstChongZhiMoreWindow>(), nullptr);
    EXPECT_NE(shown<ChongZhiCenterPage>(), nullptr);
}

TEST_F(RechargeScreensTest, TheCentreTakesCardsForOrdersOfAtMost500) {
    // Both sides of the limit: an order of exactly 500 can be paid by card, one of 501 cannot.
    for (const auto& [price, opens] : {std::pair{500, true}, std::pair{501, false}}) {
        SCOPED_TRACE(price);
        notices.clear();
        order(R"({"CooOrderSerial":"S-7","productPrice":)" + std::to_string(price) + "}");
        // Opened with 30 in both cases, so the different outcomes show that the limit is taken
        // from the kept order's price and not from this argument.
        auto& centre = open(std::make_unique<ChongZhiCenterPage>(30, 0));
        // Becomes empty when the page is destroyed, so it can be asked afterwards, unlike the
        // plain reference.
        engine::core::NodeRef<ChongZhiCenterPage> ref(&centre);
        turns(3);
        // Each open page holds an entry in the return handler. An unchanged size after the change
        // of pages means that the centre gave up its entry and the card page took one.
        const std::size_t backKeys = client::ui::common::ReturnPanelHandler::inst().size();
        centre.onTile(2);  // the mobile card
        turns(3);
        if (opens) {
            EXPECT_FALSE(ref);
            ASSERT_NE(shown<ChongZhiKaPage>(), nullptr);
            EXPECT_EQ(client::ui::common::ReturnPanelHandler::inst().size(), backKeys)
                << "the card page took its place";
        } else {
            EXPECT_TRUE(ref);
            EXPECT_EQ(notices, std::vector<std::string>{ChongZhiCenterPage::CARD_LIMIT_NOTICE});
        }
        closeAll();
        turn();
    }
    // After closing everything no page may leave an entry behind, or the back key would act on a
    // page that is gone.
    EXPECT_EQ(client::ui::common::ReturnPanelHandler::inst().size(), 0u);
}

TEST_F(RechargeScreensTest, CardFaceValuesArePreselectedFromThePrice) {
    // The smallest face value that covers the price is chosen: 25 gives 30, 6 gives 10, and an
    // exact 20 stays 20. A price that no value covers falls back to a lower one, as TELECOM's 200
    // gives 100.
    const std::tuple<const char*, int, int> cases[] = {
        {"SZX", 25, 30}, {"SZX", 6, 10}, {"UNICOM", 20, 20}, {"TELECOM", 200, 100}, {"SNDACARD", 350, 350}};
    for (const auto& [kind, price, chosen] : cases) {
        const auto* card = ChongZhiKaPage::cardKind(kind);
        ASSERT_NE(card, nullptr) << kind;
        EXPECT_EQ(ChongZhiKaPage::preselect(card->values, price), chosen) << kind << " " << price;
    }
    EXPECT_EQ(ChongZhiKaPage::cardKinds().size(), 10u);
    auto& page = open(std::make_unique<ChongZhiKaPage>("SZX", 25));
    turns(3);
    // The value is chosen as soon as the page is built, while its skin follows later, so a submit
    // must go by selected() and not by what is shown.
    EXPECT_EQ(page.selected(), 30);
    EXPECT_EQ(page.shownSelection(), nullptr) << "the selected skin shows 50 ms later";
    ticks(1);
    turns(3);
    EXPECT_EQ(page.shownSelection(), page.valueButton(30));
    // The chosen value shows its selected skin; a tap on another moves it, a tap on the chosen
    // one keeps it.
    const auto chosen = [&page] {
        // Collects the value of each button that looks selected. A result of exactly one value
        // also proves that the button chosen before was released.
        std::vector<int> shown;
        for (int value : {10, 20, 30, 50, 100, 300, 500})
            if (page.valueButton(value)->isSelected()) shown.push_back(value);
        return shown;
    };
    EXPECT_EQ(chosen(), std::vector<int>{30});
    ASSERT_TRUE(engine::testing::tap(*stage, *page.valueButton(100)));
    EXPECT_EQ(page.selected(), 100);
    EXPECT_EQ(page.shownSelection(), page.valueButton(100));
    EXPECT_EQ(chosen(), std::vector<int>{100});
    // A button that toggles would switch itself off here and leave the page without a marked
    // value.
    ASSERT_TRUE(engine::testing::tap(*stage, *page.valueButton(100)));
    EXPECT_EQ(chosen(), std::vector<int>{100});
}

TEST_F(RechargeScreensTest, CardEntriesAreCheckedInOrderAndTheSubmitPaysOnce) {
    order(R"({"CooOrderSerial":"S-8","productPrice":30,"roleId":5})");
    server.setText("/pay/yeepay/cardPayRequest.php", R"({"msg":"已提交"})");
    struct Case {
        const char* number;
        const char* password;
        const char* notice;
    };
    // The checks run in a fixed order and stop at the first that fails: a missing number, then a
    // missing password, then the lengths. Five characters are too short in either entry, six are
    // enough.
    const Case cases[] = {{"", "", "请输入您的充值卡序列号"},
                          {"", "abcdef", "请输入您的充值卡序列号"},
                          {"abcdef", "", "请输入您的密码"},
                          {"abcde", "abcdef", "序列号或密码长度错误"},
                          {"abcdef", "abcde", "序列号或密码长度错误"}};
    auto& page = open(std::make_unique<ChongZhiKaPage>("SZX", 30));
    engine::core::NodeRef<ChongZhiKaPage> ref(&page);
    turns(3);
    for (const Case& c : cases) {
        notices.clear();
        page.numberInput()->setText(c.number);
        page.passwordInput()->setText(c.password);
        // A refused entry gives one notice and leaves the page open, so the same page serves all
        // the cases.
        page.submit();
        EXPECT_EQ(notices, std::vector<std::string>{c.notice}) << c.number << "/" << c.password;
    }
    EXPECT_TRUE(ref);
    // Only letters and digits reach the entries; the password is masked.
    page.numberInput()->setText("");
    page.numberInput()->setFocus();
    // Typed instead of set, because the filter on keyboard input is what is tested: the hyphen,
    // the space and the Chinese character are dropped, and the rest keeps its order.
    page.numberInput()->typeText("AB-12 中cd34");
    EXPECT_EQ(page.numberInput()->text(), "AB12cd34");
    EXPECT_TRUE(page.passwordInput()->displayAsPassword());
    page.passwordInput()->setText("abcdef");
    page.submit();
    turn();
    // The page is already gone before the answer has come, so it cannot be submitted a second
    // time, and the payment goes on without it.
    EXPECT_FALSE(ref);
    settle();
    const auto sent = server.requestsTo("/pay/yeepay/cardPayRequest.php");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].formValue("cardno"), "AB12cd34");
    // The face value preselected for 30. The amount below is the order's price in hundredths, 30 *
    // 100 = 3000.
    EXPECT_EQ(sent[0].formValue("cardamount"), "30");
    EXPECT_EQ(sent[0].formValue("cardtype"), "SZX");
    EXPECT_EQ(sent[0].formValue("amount"), "3000");
    expectNoSecretTraced({"AB12cd34", "abcdef", "S-8"});
}

TEST_F(RechargeScreensTest, TheConfirmPageSendsOneRequestAndNeverShowsTheBonus) {
    player(10, 60, 100);
    server.setText("/account/charge.php", "OK");
    auto& page = open(std::make_unique<ChongZhiPage>(10, 5));
    turns(3);
    // The product line names the gold the price buys; the bonus stays out of every line.
    const std::vector<std::string> lines = page.lineValues();
    // Must hold before the lines are read by index.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], "100") << "the platform coins";
    EXPECT_EQ(lines[2], "100元宝");
    EXPECT_EQ(lines[3], "10");
    // 105 is the gold with the bonus, 10 * 10 + 5, and would give the bonus away if it stood in a
    // line.
    for (const std::string& line : lines) EXPECT_EQ(line.find("105"), std::string::npos) << line;
    page.onOk();
    // A second tap before the answer to the first must not post again, since each post is a
    // payment of its own.
    page.onOk();
    settle();
    EXPECT_EQ(server.requestsTo("/account/charge.php").size(), 1u);
    // Once the payment has succeeded, the message does count the bonus.
    EXPECT_EQ(shownMessage(), "成功充值105元宝");
    closeAll();
    auto& cancelled = open(std::make_unique<ChongZhiPage>(10, 5));
    turns(3);
    cancelled.onCancel();
    turns(3);
    // Still the one request from the page before: cancelling adds none.
    EXPECT_EQ(server.requestsTo("/account/charge.php").size(), 1u);
}

// The prompt names no atlas of its own: opened as the month card cell opens it, it must still
// build its buttons, and its pay button leads to the recharge window.
TEST_F(RechargeScreensTest, TheMonthCardPromptBuildsItsButtonsWhenOpenedAndItsPayButtonOpensTheRechargeWindow) {
    player(10, 0, 0);
    auto month = std::make_shared<client::net::data::huodong::cz::MonthCardHuodongQueryRes>();
    // The amount already recharged comes with the query result, while the card's price and the
    // amount still missing are passed to the window.
    month->consume = 120;
    auto& prompt = open(std::make_unique<pop::MonthCardPopWindow>(month, 30, 180));
    turns(3);
    // The buttons are built when the atlas loading is reported complete, which must also happen
    // for a window that has no atlas to wait for.
    ASSERT_TRUE(prompt.atlasLoadComplete());
    ASSERT_NE(prompt.payButton(), nullptr);
    ASSERT_NE(prompt.closeBtn(), nullptr);
    EXPECT_EQ(prompt.titleField()->text(), pop::MonthCardPopWindow::TITLE);
    // Sends the event a tap would cause, so the listener on the button is tested along with what
    // it does.
    prompt.payButton()->dispatchEventWith(engine::ui::UiEventType::TRIGGERED);
    turns(3);
    EXPECT_EQ(shown<pop::MonthCardPopWindow>(), nullptr);
    EXPECT_NE(shown<pop::ChongZhiPopWindow>(), nullptr);
}

TEST_F(RechargeScreensTest, MonthCardAndVipTexts) {
    // The arguments are the amount recharged, the amount still missing and the card's price, in
    // the order in which the text names them.
    EXPECT_EQ(pop::MonthCardPopWindow::text(120, 180, 30), "已充值 120元宝，再充值180元宝\n可购买30元月卡.");
    EXPECT_EQ(pop::VipContentPop::headline(0, 100, true),
              "您是<font color='#ff0000'>VIP0</font>再充值100元宝可享<font color='#ff0000'>VIP1</font>特权");
    EXPECT_EQ(pop::VipContentPop::headline(11, 50, true),
              "您是<font color='#ff0000'>VIP11</font>再充值50元宝可享<font color='#ff0000'>VIP12</font>特权");
    // Level 12 is the last one this headline counts towards: the 50 still passed in is ignored and
    // no next level is named.
    EXPECT_EQ(pop::VipContentPop::headline(12, 50, true), "您享受<font color='#ff0000'>VIP12</font>特权");
    client::common::dat::VipRow row;
    row.fromObject(Json{{"strength", 4},
                        {"arenaEnter", 5},
                        {"buyTili", 2},
                        {"followsLimit", 9},
                        {"questReset", 1},
                        {"friendsLimit", 50},
                        {"zhidianExtra", 1},
                        {"xuyuanLimit", 0}});
    // The index counts from zero, so 2 stands for VIP3. The numbers belong to the privileges and
    // are not a running count: one that does not apply leaves a gap, as 3, 5, 7 and 9 do here. The
    // 4 of strength ends the range 2-4, and buyTili and zhidianExtra fill in their own lines.
    EXPECT_EQ(pop::VipContentElementRender::lines(row, 2),
              (std::vector<std::string>{"1.可以购买VIP3礼包", "2.强化可出现暴击，随机提高装备等级2-4级",
                                        "4.每日体力可以使用回复次数2次", "6.精英、BOSS关卡可用元宝清除战斗次数",
                                        "8.船员受到指点后，最多有1个船员获得额外经验",
                                        "10.可以消除速战CD（速战无法获得高人指点）"}));
    // The same row one level higher gives five lines instead of six, so the index alone can add or
    // remove a line.
    EXPECT_EQ(pop::VipContentElementRender::lines(row, 3).size(), 5u) << "line 10 is VIP3's alone";
    // The height grows by 100 for each of the first three levels and then stays: VIP3 and VIP12
    // both take 400.
    for (const auto& [index, height] : {std::pair{0, 200.f}, {1, 300.f}, {2, 400.f}, {11, 400.f}})
        EXPECT_EQ(pop::VipContentElementRender::renderHeight(index), height) << "VIP" << index + 1;
}

}  // namespace

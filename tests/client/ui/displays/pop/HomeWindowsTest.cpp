/*
 * Drives the gift-code, invitation-code, list-filter and player-information windows headless, with
 * a DevServer owned by the fixture answering their requests. A test fills in a window and calls
 * onOk; where that sends something, it then pumps the HTTP client until the reply is handled or
 * the command has arrived. What counts afterwards is the notices, the windows still open, the
 * recorded requests and the settings in GameHandle's shared data. Requests go to the addresses set
 * up from the running server, so the server has to start before any window sends.
 */
#include <gmock/gmock.h>

#include "../GameRootFixture.h"
#include "client/croe/GameHandle.h"
#include "client/game/GameClient.h"
#include "client/croe/loading/URLLoaderManage.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/client/KLClient.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/components/LeafCheckBox.h"
#include "client/ui/components/PointRadioBox.h"
#include "client/ui/data/InfoPopDataManager.h"
#include "client/ui/data/VipDataManager.h"
#include "client/ui/displays/pop/CDKeyResult.h"
#include "client/ui/displays/pop/CDKeyWindow.h"
#include "client/ui/displays/pop/InfoPopWindow.h"
#include "engine/display/Scale9Image.h"
#include "engine/display/TextField.h"
#include "client/ui/displays/pop/InvitationCodeWindow.h"
#include "client/ui/displays/pop/RankPopWindow.h"
#include "client/ui/kit/TakesKey.h"
#include "client/utils/Constants.h"
#include "client/utils/RequestConfig.h"
#include "devserver/CmdService.h"
#include "devserver/AccountService.h"
#include "devserver/DevServer.h"
#include "devserver/GiftCodeService.h"
#include "engine/display/Sprite.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/TextInput.h"
#include "support/HttpPump.h"

namespace {

using client::croe::GameHandle;
using client::ui::components::KLPopUpManager;
using client::ui::components::Loading;
using namespace client::ui::displays::pop;
using Json = engine::codec::Json;

// A screen that receives the list data a filter change re-sends.
constexpr client::ui::kit::UiKey<Json> EQUIP_BAG{"EquipBagData"};
// Stands in for a list page: it notes the key of each delivery and ignores the contents, so a test
// can tell how often the list was redrawn.
struct ListScreen : client::ui::components::VJBaseControl, client::ui::kit::TakesKey<EQUIP_BAG> {
    std::vector<std::string> received;
    void setData(client::ui::kit::From<EQUIP_BAG>, const std::shared_ptr<Json>&) override {
        received.push_back(EQUIP_BAG.text);
    }
};

class HomeWindowsTest : public uitest::GameRootFixture {
protected:
    // Recording is switched on before the server starts, and its addresses are handed to the
    // client only once it runs.
    void SetUp() override {
        GameRootFixture::SetUp();
        server.recordRequests();
        ASSERT_TRUE(server.start());
        client::utils::RequestConfig::instance().channel = server.url("/");
        client::utils::Constants::setServer(Json{{"server_id", 1}, {"base", server.url("/")}});
        // The gift request's server_id field carries this 12, not the server_id of 1 given to
        // setServer just above.
        client::utils::Constants::Config_Channel = 12;
        // Sent as the account field of a gift request.
        GameHandle::getInstance().data().playerId = 4711;
        client::game::GameClient::inst().init("unused", 0);
    }
    void TearDown() override {
        // The countdown test installs a clock that refers to a local variable of its body. That
        // variable no longer exists here, so the clock is cleared first.
        InfoPopWindow::setClock({});
        server.stop();
        UiFixture::TearDown();
    }
    // The very client the game's loaders send with; pumping another one would leave their requests
    // waiting.
    engine::net::HttpClient& http() { return client::croe::loading::URLLoaderManage::instance().httpClient(); }
    // Goes by focus and typed text, so the input's character filter applies as it does for a
    // player.
    void type(CodeInputWindow& w, const std::string& text) {
        w.input()->setFocus();
        w.input()->typeText(text);
    }

    devserver::DevServer server;
    // Must stay declared after server: members are built in this order, and this one is built from
    // the server.
    devserver::CmdService cmd{server};
};

TEST_F(HomeWindowsTest, GiftCodeRepliesOfTheAccountService) {
    struct Case {
        std::string reply;
        std::string notice;  // empty: the result window opens
    };
    // One digit is an error code with its own text. The longer replies are item ids: 2300001 is a
    // digit short and 22000015 lies in another range, so both are reported as unknown, while
    // 23000015 opens the result window.
    const std::vector<Case> cases = {
        {"1", "兑换码错误"},
        {"2", "兑换码已经被使用过"},
        {"3", "已经领取过此类型的礼包，第二次领取"},
        {"4", "系统错误，请稍后再兑换"},
        {"2300001", "领取物品未知:2300001"},
        {"22000015", "领取物品未知:22000015"},
        {"23000015", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        notices.clear();
        // Without this the check for exactly one request would also count those of the earlier
        // cases.
        server.clearRequests();
        server.setText("/activate.php", c.reply);
        CDKeyWindow& window = open(std::make_unique<CDKeyWindow>());
        // Turns false once the window is gone, at which point the plain reference may no longer be
        // used.
        engine::core::NodeRef<CDKeyWindow> ref(&window);
        type(window, "Ab12");
        window.onOk();
        auto& vip = *GameHandle::getInstance().data().vipData;
        // The count drops to zero only when the reply has been dealt with, so the notices can be
        // read right after it.
        ASSERT_TRUE(testsupport::pumpUntil(http(), [&] { return vip.pendingCDKeys() == 0; }));
        const auto sent = server.requestsTo("/activate.php");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].form, (devserver::Pairs{{"account", "4711"}, {"server_id", "12"}, {"code", "Ab12"}}));
        if (c.notice.empty()) {
            turn();
            EXPECT_TRUE(notices.empty());
            EXPECT_FALSE(ref);  // the code window left with every other window
            ASSERT_EQ(openCount(), 1u);
            EXPECT_NE(KLPopUpManager::getPopUpByClassName<CDKeyResult>(), nullptr);
            EXPECT_FALSE(Loading::isLoading());
            // Ten ticks make a second. The long wait would bring out a loading time-out left armed
            // by the reply.
            ticks(600);  // a minute later: no busy overlay, no time-out notice
            EXPECT_FALSE(Loading::isLoading());
            EXPECT_TRUE(notices.empty());
        } else {
            EXPECT_EQ(notices, std::vector<std::string>{c.notice});
            EXPECT_TRUE(ref);  // stays open for another try
        }
        // The next case expects to count a single open window, so whatever this one left must go.
        KLPopUpManager::removePopUps([](const engine::display::DisplayObject&) { return true; });
    }
}

TEST_F(HomeWindowsTest, GiftCodesOfTheDevelopmentAccountServiceAreRedeemedOnce) {
    devserver::registerGiftCodeService(server);
    // Overrides the address from SetUp, because the registered gift service answers under the
    // account base path.
    client::utils::RequestConfig::instance().channel = server.url(devserver::ACCOUNT_BASE);
    auto& vip = *GameHandle::getInstance().data().vipData;
    // Redeems without a code window and boils the outcome down to one string: "opened" for the
    // result window, otherwise the first notice, or an empty string if there was neither.
    const auto redeem = [&](const std::string& code) {
        notices.clear();
        vip.requestCDKey(code);
        EXPECT_TRUE(testsupport::pumpUntil(http(), [&] { return vip.pendingCDKeys() == 0; }));
        turn();
        const bool opened = KLPopUpManager::getPopUpByClassName<CDKeyResult>() != nullptr;
        KLPopUpManager::removePopUps([](const engine::display::DisplayObject&) { return true; });
        return opened ? std::string("opened") : notices.empty() ? std::string() : notices.front();
    };
    // The order matters, as the service remembers what was redeemed. The second TOLVANE2026 is
    // refused as a used code; VOYAGE02 is itself unused but belongs to the same kind of gift as
    // VOYAGE01, already taken.
    EXPECT_EQ(redeem("TOLVANE2026"), "opened");
    EXPECT_EQ(redeem("TOLVANE2026"), "兑换码已经被使用过");
    EXPECT_EQ(redeem("VOYAGE01"), "opened");
    EXPECT_EQ(redeem("VOYAGE02"), "已经领取过此类型的礼包，第二次领取");
    EXPECT_EQ(redeem("BROKEN"), "系统错误，请稍后再兑换");
    EXPECT_EQ(redeem("NOSUCHCODE"), "兑换码错误");
}

TEST_F(HomeWindowsTest, GiftCodeTransportFailureAndTwoRedemptionsInFlight) {
    server.setFault("/activate.php", {devserver::Fault::Kind::Drop});
    CDKeyWindow& window = open(std::make_unique<CDKeyWindow>());
    type(window, "CODE");
    window.onOk();
    // The window stays open while a request is under way, so a second OK sends the code again.
    // Both are counted on their own and each reports its own failure.
    window.onOk();
    auto& vip = *GameHandle::getInstance().data().vipData;
    EXPECT_EQ(vip.pendingCDKeys(), 2u);
    ASSERT_TRUE(testsupport::pumpUntil(http(), [&] { return vip.pendingCDKeys() == 0; }));
    EXPECT_EQ(notices, (std::vector<std::string>{"兑换失败", "兑换失败"}));
}

TEST_F(HomeWindowsTest, CodeInputsAreCheckedBeforeAnythingIsSent) {
    CDKeyWindow& gift = open(std::make_unique<CDKeyWindow>());
    gift.onOk();
    type(gift, "a-b c中9");  // only letters and digits reach the input
    EXPECT_EQ(gift.input()->text(), "abc9");
    // The longest code taken is 64 characters: 65 is refused here, and exactly 64 is sent below.
    gift.input()->setText(std::string(65, 'x'));
    gift.onOk();
    EXPECT_EQ(notices, (std::vector<std::string>{"输入兑换码不能为空!", "兑换码长度过长!"}));
    gift.input()->setText(std::string(64, 'x'));
    gift.onOk();
    // A count of one shows that the empty and the overlong code sent nothing.
    EXPECT_EQ(GameHandle::getInstance().data().vipData->pendingCDKeys(), 1u);
    gift.closeWindow();

    notices.clear();
    InvitationCodeWindow& inv = open(std::make_unique<InvitationCodeWindow>());
    engine::core::NodeRef<InvitationCodeWindow> ref(&inv);
    inv.onOk();
    inv.input()->setText(std::string(65, 'x'));
    inv.onOk();
    EXPECT_EQ(notices, (std::vector<std::string>{"输入邀请码不能为空!", "邀请码长度过长!"}));
    // A refused code must not use up the window; only a code that is sent closes it.
    EXPECT_TRUE(ref);
    inv.input()->setText("INV42x");
    inv.onOk();
    turn();
    EXPECT_FALSE(ref);  // single-shot
    // Waits for the server's side, since the window is already gone and a successful code gives no
    // notice to wait for.
    ASSERT_TRUE(testsupport::pumpUntil(http(), [&] { return cmd.commands().size() == 1; }));
    EXPECT_EQ(cmd.commands()[0].queryValue("moduleId"), "28");
    EXPECT_EQ(cmd.commands()[0].queryValue("actId"), "33");
    EXPECT_EQ(cmd.commands()[0].formValue("data"), R"({"invid":"INV42x"})");
}

TEST_F(HomeWindowsTest, FilterWindowWritesItsSettingOnlyOnOkAndRedrawsTheList) {
    // Held by reference, so the checks below see the stored settings themselves, one entry for
    // each kind of list.
    auto& config = GameHandle::getInstance().data().listRankConfig;
    // Ties the data key to the screen's class; the re-sent list reaches the screen on the stage by
    // this entry.
    GameHandle::getInstance().registerUiWithData(
        "EquipBagData", client::ui::data::PageClass::of<ListScreen>(typeid(ListScreen).name()));
    auto& screen = client::ui::GameUI::current()->stageView().addChild(std::make_unique<ListScreen>());
    // There must be stored data for the filter to send again. Storing it does not reach the screen
    // by itself, as received holds a single entry after OK.
    GameHandle::getInstance().data().saveClintData("EquipBagData", std::make_shared<Json>(Json::array()));

    // The window is opened for kind 2, so that category is fixed and the others cannot be chosen.
    RankPopWindow& window = open(std::make_unique<RankPopWindow>(2));
    EXPECT_TRUE(window.categoryBox(2)->selected());
    for (int kind : {0, 1, 3, 4}) EXPECT_TRUE(window.categoryBox(kind)->disabeld());
    EXPECT_FALSE(window.categoryBox(2)->disabeld());
    for (int q = 0; q < 4; ++q) EXPECT_TRUE(window.qualityBox(q)->selected());
    EXPECT_TRUE(window.orderBox(false)->selected());
    // Each quality is one character of apts, 1 for shown. Switching off 0 and 2 turns "1111" into
    // "0101", but only in the window until OK.
    window.toggleQuality(0);
    window.toggleQuality(2);
    window.chooseOrder(true);
    window.chooseOrder(true);  // twice stays chosen
    EXPECT_TRUE(window.orderBox(true)->selected());
    EXPECT_FALSE(window.orderBox(false)->selected());
    EXPECT_EQ(config[2].apts, "1111");  // nothing changes before OK
    window.onOk();
    EXPECT_EQ(config[2].apts, "0101");
    EXPECT_TRUE(config[2].up_down);
    // Neighbouring kinds keep their own setting.
    EXPECT_EQ(config[1].apts, "1111");
    EXPECT_EQ(screen.received, std::vector<std::string>{"EquipBagData"});

    // Every quality off, then closed by the corner button: the stored setting is kept.
    RankPopWindow& again = open(std::make_unique<RankPopWindow>(2));
    // The new window starts from the stored setting, not from the defaults.
    EXPECT_FALSE(again.qualityBox(0)->selected());
    EXPECT_TRUE(again.orderBox(true)->selected());
    for (int q = 0; q < 4; ++q) again.qualityBox(q)->setSelected(false);
    again.closeWindow();
    EXPECT_EQ(config[2].apts, "0101");
    // Switching off every quality is a valid choice and is stored as "0000"; the untouched order
    // stays false.
    RankPopWindow& none = open(std::make_unique<RankPopWindow>(4));
    for (int q = 0; q < 4; ++q) none.toggleQuality(q);
    none.onOk();
    EXPECT_EQ(config[4].apts, "0000");
    EXPECT_FALSE(config[4].up_down);
}

TEST_F(HomeWindowsTest, PlayerInformationCountsDownOnItsOwn) {
    // The countdown measures time by this clock and is only woken by ticks, so both have to be
    // moved on: 1000 ms and ten ticks for a second.
    std::int64_t nowMs = 0;
    InfoPopWindow::setClock([&] { return nowMs; });
    auto player = std::make_shared<client::net::data::player::PlayerData>();
    player->name = "船长甲";
    player->level = 12;
    player->yuanbao = 50;
    player->yinbi = 7000;
    player->tili = 30;
    player->yuanqi = 8;
    GameHandle::getInstance().data().player = player;
    auto& manager = *GameHandle::getInstance().data().infoPopData;

    auto res = std::make_shared<client::net::data::player::TiliRecoverRes>();
    // One point is due in 5 seconds and the rest fill up in 1805, which is those 5 plus a full
    // half hour of 1800. The remaining times keep their defaults, so countdowns 2 and 3 have
    // nothing to count.
    res->nextTiliInc = 5;
    res->tiliFullSec = 1805;
    manager.onTiliRecoverRes(res);
    ASSERT_NE(manager.pop(), nullptr);
    ASSERT_NE(dynamic_cast<InfoPopWindow*>(manager.pop()), nullptr);
    InfoPopWindow& window = dynamic_cast<InfoPopWindow&>(*manager.pop());
    manager.onTiliRecoverRes(res);  // a second reply while one shows is dropped
    EXPECT_EQ(openCount(), 1u);
    EXPECT_EQ(window.lines()[0], "船长名：船长甲");
    // Every line stands in the inner panel, above the OK on the panel's bottom edge.
    turns(1);
    ASSERT_NE(window.huaWen(), nullptr);
    ASSERT_NE(window.okButton(), nullptr);
    // Panel, button and lines are all measured against the same null target, which makes their y
    // values comparable.
    const auto panel = window.huaWen()->boundsIn(nullptr);
    const auto ok = window.okButton()->boundsIn(nullptr);
    int placed = 0;
    for (int i = 0; i < window.numChildren(); ++i) {
        const auto* field = dynamic_cast<const engine::display::TextField*>(window.getChildAt(i));
        // The title is left out, as the rule covers the lines of the panel only.
        if (!field || field == window.titleField()) continue;
        const auto box = field->boundsIn(nullptr);
        EXPECT_TRUE(box.y >= panel.y && box.bottom() <= ok.y)
            << field->text() << " at " << box.y << ".." << box.bottom() << ", panel from " << panel.y << ", OK from "
            << ok.y;
        ++placed;
    }
    // Guards the loop above: with no text fields found it would pass without checking a thing.
    EXPECT_EQ(placed, 12);
    EXPECT_EQ(window.vipBadge(), nullptr);  // VIP 0
    for (int i = 0; i < 4; ++i) EXPECT_THAT(window.countdownText(i), ::testing::EndsWith("00:00:00"));
    EXPECT_FALSE(window.countdownRunning(2));  // energy full: never starts
    EXPECT_FALSE(window.countdownRunning(3));

    std::vector<std::string> shown;
    // The text trails by one update, so the first second still reads 5. After 1 the point is
    // gained and the countdown starts again at 30:00, not at 0.
    for (int second = 1; second <= 7; ++second) {
        nowMs += 1000;
        ticks(10);
        shown.push_back(window.countdownText(0));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"·下一点体力恢复：00:00:05", "·下一点体力恢复：00:00:04",
                                               "·下一点体力恢复：00:00:03", "·下一点体力恢复：00:00:02",
                                               "·下一点体力恢复：00:00:01", "·下一点体力恢复：00:30:00",
                                               "·下一点体力恢复：00:29:59"}));
    // A long pause jumps by the whole elapsed seconds and never shows a negative time.
    nowMs += 4000500;
    // The pause of 4000 s is longer than all that remained. This update still shows the next value
    // after 29:59; the jump itself is seen in the following ones, where both countdowns have ended
    // at zero and stopped.
    ticks(10);
    EXPECT_EQ(window.countdownText(0), "·下一点体力恢复：00:29:58");
    for (int second = 0; second < 3; ++second) {
        nowMs += 1000;
        ticks(10);
    }
    EXPECT_EQ(window.countdownText(0), "·下一点体力恢复：00:00:00");
    EXPECT_EQ(window.countdownText(1), "·全部体力恢复：00:00:00");
    EXPECT_FALSE(window.countdownRunning(1));
    EXPECT_FALSE(window.countdownRunning(0));

    window.closeWindow();
    // Closing has to clear the manager's window, since a reply is dropped for as long as one is
    // set.
    EXPECT_EQ(manager.pop(), nullptr);  // the next tap opens a new window
    // Even a reply with nothing but default values opens the window.
    manager.onTiliRecoverRes(std::make_shared<client::net::data::player::TiliRecoverRes>());
    EXPECT_NE(manager.pop(), nullptr);
}

}  // namespace

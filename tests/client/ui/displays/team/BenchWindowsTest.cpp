// The bench's activation windows and the arena's challenge pop-ups on a headless stage with the
// development pack's tables: the confirm's texts for every slot and its owned count, the quick
// buy that replaces it when the bench items are short, a new line-up closing an open confirm;
// the quick buys of the bench and the token that buy without the shop's result window;
// the challenge token window that stays single and follows the bag, the energy window's meals,
// and the exchange result's owned scrolls.
#include <gtest/gtest.h>

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/arena/ArenaPrize.h"
#include "client/net/data/arena/BuyYiZhiRes.h"
#include "client/net/data/cashshop/BuyItemRes.h"
#include "client/net/data/item/ItemBagData.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/team/FormationData.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/data/BagDataManager.h"
#include "client/ui/data/CashShopDataManager.h"
#include "client/ui/data/TeamDataManager.h"
#include "client/ui/displays/pk/HuiFuYiZhiWindow.h"
#include "client/ui/displays/pk/PkPrizeGetResultPop.h"
#include "client/ui/displays/pk/UseItemWindow.h"
#include "client/ui/displays/pop/BuyItemPop.h"
#include "client/ui/displays/store/CashShopBuyResult.h"
#include "client/ui/displays/subTeam/BuyItemPopWindow.h"
#include "client/ui/displays/subTeam/NoticePopWindow2.h"
#include "client/ui/displays/team/SubTeamCellRender.h"
#include "support/RoadFixture.h"
#include "support/UnsentRequests.h"

namespace {

using client::game::dataCenter::ClientDataType;
using client::ui::components::KLPopUpManager;
using client::ui::data::TeamDataManager;
using client::ui::displays::pk::HuiFuYiZhiWindow;
using client::ui::displays::pk::UseItemWindow;
using client::ui::displays::subTeam::BuyItemPopWindow;
using client::ui::displays::subTeam::NoticePopWindow2;
using Json = engine::codec::Json;

TEST(BenchTexts, EachSlotsConfirmNamesItsCountAndChance) {
    const char* expected[] = {
        "激活第1位需要消耗守护之泪1个，100%可以激活。是否确认激活？",
        "激活第2位需要消耗守护之泪1个，有较高几率可以激活。是否确认激活？",
        "激活第3位需要消耗守护之泪2个，有较高几率可以激活。是否确认激活？",
        "激活第4位需要消耗守护之泪3个，有一定几率可以激活。是否确认激活？",
        "激活第5位需要消耗守护之泪4个，有一定几率可以激活。是否确认激活？",
        "激活第6位需要消耗守护之泪4个，有一定几率可以激活。是否确认激活？",
        "激活第7位需要消耗守护之泪5个，有一定几率可以激活。是否确认激活？",
        "激活第8位需要消耗守护之泪8个，有一定几率可以激活。是否确认激活？",
    };
    for (int slot = 0; slot < 8; ++slot) EXPECT_EQ(TeamDataManager::activationText(slot), expected[slot]) << slot;
    EXPECT_EQ(TeamDataManager::activationText(8), "");
    struct Case {
        int count;
        const char* shown;
    } counts[] = {{0, "0"}, {9999, "9999"}, {10000, "1万"}, {12000, "1.2万"}, {20000, "2万"}, {12345, "1.2345万"}};
    for (const Case& c : counts) EXPECT_EQ(NoticePopWindow2::countText(c.count), c.shown) << c.count;
}

TEST(ArenaPopUps, TheEnergyWindowsVipHint) {
    struct Case {
        int vip;
        const char* hint;
    } cases[] = {{0, "成为VIP5,每天可以喝6份海鲜饭哦~"},
                 {4, "成为VIP5,每天可以喝6份海鲜饭哦~"},
                 {5, "成为VIP7,每天可以喝21份海鲜饭哦~"},
                 {6, "成为VIP7,每天可以喝21份海鲜饭哦~"},
                 {8, "成为VIP9,每天可以喝46份海鲜饭哦~"},
                 {9, ""},
                 {12, ""}};
    for (const Case& c : cases) EXPECT_EQ(HuiFuYiZhiWindow::vipHint(c.vip), c.hint) << c.vip;
}

class BenchWindowsTest : public testsupport::RoadFixture {
protected:
    BenchWindowsTest() { packArt = true; }
    void SetUp() override {
        RoadFixture::SetUp();
        auto player = std::make_shared<client::net::data::player::PlayerData>();
        player->level = 20;
        player->yuanbao = 100;
        data().player = player;
        startGame();
    }
    static client::game::dataCenter::DataCenter& data() { return client::croe::GameHandle::getInstance().data(); }
    void holdItems(const Json& items) {
        auto bag = std::make_shared<client::net::data::item::ItemBagData>();
        EXPECT_TRUE(bag->fromObject({{"items", items}}));
        data().bagData->onOpenBag(bag);
    }
};

TEST_F(BenchWindowsTest, ShortOfBenchItemsTheQuickBuyReplacesTheConfirm) {
    auto& team = *data().teamData;
    // Two items: slot 3 (two needed) confirms, slot 4 (three needed) does not.
    holdItems({{{"itemid", TeamDataManager::BENCH_ITEM}, {"quantity", 2}}});
    ASSERT_TRUE(team.canJiHuo(2, -1));
    team.showSubTeamPop(2, -1);
    waitMs(300);
    auto* confirm = KLPopUpManager::getPopUpByClassName<NoticePopWindow2>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->countShown(), "2");
    EXPECT_EQ(team.exitPopUpPnl2_.get(), confirm);
    // A failed try leaves it open with the count the bag holds now.
    holdItems({{{"itemid", TeamDataManager::BENCH_ITEM}, {"quantity", 1}}});
    team.onActivityFormationSucc(0);
    EXPECT_EQ(confirm->countShown(), "1");

    EXPECT_FALSE(team.canJiHuo(3, -1));
    waitMs(300);
    EXPECT_EQ(KLPopUpManager::getPopUpByClassName<NoticePopWindow2>(), nullptr);
    EXPECT_EQ(team.exitPopUpPnl2_.get(), nullptr);
    auto* quickBuy = KLPopUpManager::getPopUpByClassName<BuyItemPopWindow>();
    ASSERT_NE(quickBuy, nullptr);
    ASSERT_GE(quickBuy->lines().size(), 3u);
    EXPECT_EQ(quickBuy->lines()[0], "拥有数量：1个");
    EXPECT_EQ(quickBuy->lines()[1], "开启位置需：3个");
    EXPECT_EQ(quickBuy->lines()[2], "价格：");
    // Gold below the regular price: the notice, and the window stays.
    data().player->yuanbao = 5;
    ASSERT_TRUE(tapOn(quickBuy->buyButton()));
    EXPECT_TRUE(noticed(BuyItemPopWindow::NO_GOLD));
    EXPECT_NE(KLPopUpManager::getPopUpByClassName<BuyItemPopWindow>(), nullptr);
}

TEST_F(BenchWindowsTest, TheBenchAndTokenQuickBuysBuyWithoutTheShopsResultWhichTheShopsOwnPurchaseShows) {
    using client::ui::data::CashShopDataManager;
    using client::ui::displays::pop::BuyItemPop;
    const auto shopsResultFor = [](int sn, int itemid) {
        auto res = std::make_shared<client::net::data::cashshop::BuyItemRes>();
        res->sn = sn;
        res->itemid = itemid;
        res->count = 1;
        data().cashShopData->onBuyItem(res);
        return KLPopUpManager::getPopUpByClassName<client::ui::displays::store::CashShopBuyResult>() != nullptr;
    };
    const auto closeAll = [this] {
        KLPopUpManager::removePopUps([](const engine::display::DisplayObject&) { return true; });
        waitMs(300);
    };
    const int sn = CashShopDataManager::getCashItem(TeamDataManager::BENCH_ITEM)->row.sn;
    holdItems(Json::array());
    testsupport::UnsentRequests sent;

    // The bench's quick buy: the purchase is asked for, and its reply opens no result window.
    EXPECT_FALSE(data().teamData->canJiHuo(3, -1));
    waitMs(300);
    auto* quickBuy = KLPopUpManager::getPopUpByClassName<BuyItemPopWindow>();
    ASSERT_NE(quickBuy, nullptr);
    ASSERT_TRUE(tapOn(quickBuy->buyButton()));
    waitMs(300);
    auto* purchase = KLPopUpManager::getPopUpByClassName<BuyItemPop>();
    ASSERT_NE(purchase, nullptr);
    EXPECT_FALSE(purchase->showsResult());
    ASSERT_TRUE(tapOn(purchase->okButton()));
    EXPECT_EQ(sent.count("buy item"), 1);
    EXPECT_FALSE(shopsResultFor(sn, TeamDataManager::BENCH_ITEM));
    closeAll();

    // The token window with no token opens the purchase the same way.
    KLPopUpManager::addPopUp(UseItemWindow::showWindow());
    waitMs(300);
    ASSERT_NE(UseItemWindow::open(), nullptr);
    UseItemWindow::open()->onUse();
    waitMs(300);
    purchase = KLPopUpManager::getPopUpByClassName<BuyItemPop>();
    ASSERT_NE(purchase, nullptr);
    EXPECT_FALSE(purchase->showsResult());
    closeAll();

    // The shop's own purchase of the same article shows its result, whichever window closed when.
    KLPopUpManager::addPopUp(
        std::make_unique<BuyItemPop>(*CashShopDataManager::getCashItem(TeamDataManager::BENCH_ITEM)));
    waitMs(300);
    purchase = KLPopUpManager::getPopUpByClassName<BuyItemPop>();
    ASSERT_NE(purchase, nullptr);
    EXPECT_TRUE(purchase->showsResult());
    ASSERT_TRUE(tapOn(purchase->okButton()));
    EXPECT_EQ(sent.count("buy item"), 2);
    EXPECT_TRUE(shopsResultFor(sn, TeamDataManager::BENCH_ITEM));
}

TEST_F(BenchWindowsTest, ANewLineUpClosesAnOpenConfirm) {
    client::net::data::team::FormationData bench;
    bench.fromObject({{"open", 1}, {"formStates", {1}}});
    auto panel = std::make_unique<client::ui::displays::team::SubTeamCellRender>(nullptr, nullptr, bench);
    auto& shown = stage->addChild(std::move(panel));
    shown.createUIWidthData();
    holdItems({{{"itemid", TeamDataManager::BENCH_ITEM}, {"quantity", 5}}});
    data().teamData->showSubTeamPop(1, -1);
    waitMs(300);
    ASSERT_NE(KLPopUpManager::getPopUpByClassName<NoticePopWindow2>(), nullptr);
    bench.fromObject({{"open", 1}, {"formStates", {1, 1}}});
    shown.updateView(bench);
    waitMs(100);
    EXPECT_EQ(KLPopUpManager::getPopUpByClassName<NoticePopWindow2>(), nullptr);
    EXPECT_EQ(shown.captions().size(), 8u);
}

TEST_F(BenchWindowsTest, TheTokenWindowStaysSingleAndFollowsTheBag) {
    KLPopUpManager::addPopUp(UseItemWindow::showWindow());
    KLPopUpManager::addPopUp(UseItemWindow::showWindow());
    waitMs(300);
    ASSERT_NE(UseItemWindow::open(), nullptr);
    int open = 0;
    for (auto* layer = UseItemWindow::open()->parent(); layer; layer = nullptr)
        for (int i = 0; i < layer->numChildren(); ++i)
            if (auto* w = dynamic_cast<UseItemWindow*>(layer->getChildAt(i)); w && !w->disposed()) ++open;
    EXPECT_EQ(open, 1);
    EXPECT_EQ(UseItemWindow::open()->badgeText(), "");
    // Tokens bought arrive as an item push: the badge shows them.
    auto token = std::make_shared<client::net::data::item::ItemData>();
    token->itemid = UseItemWindow::TOKEN;
    token->quantity = 3;
    data().bagData->onItemUpdate(token);
    EXPECT_EQ(UseItemWindow::open()->badgeText(), "3");
}

TEST_F(BenchWindowsTest, NoMealsLeftTheRestoreButtonOnlySaysSoAndCloses) {
    client::net::data::arena::BuyYiZhiRes meals;
    meals.used = 3;
    meals.total = 3;
    KLPopUpManager::addPopUp(std::make_unique<HuiFuYiZhiWindow>(meals));
    waitMs(400);
    auto* window = KLPopUpManager::getPopUpByClassName<HuiFuYiZhiWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_NE(window->countText().find("成为VIP5"), std::string::npos);
    ASSERT_TRUE(tapOn(window->restoreButton()));
    waitMs(200);
    EXPECT_TRUE(noticed(HuiFuYiZhiWindow::NO_MEAL_NOTICE));
    EXPECT_EQ(KLPopUpManager::getPopUpByClassName<HuiFuYiZhiWindow>(), nullptr);
    EXPECT_TRUE(commands(13, 7).empty());
}

TEST_F(BenchWindowsTest, TheExchangeResultCountsTrainingScrollsWhateverItGave) {
    holdItems({{{"itemid", client::ui::data::BagDataManager::XIU_LIAN_JUAN_ZHOU}, {"quantity", 4}}});
    client::net::data::arena::ArenaPrize prize;
    prize.prizeId = 7;
    prize.itemId = 24000001;
    prize.itemCount = 2;
    KLPopUpManager::addPopUp(std::make_unique<client::ui::displays::pk::PkPrizeGetResultPop>(prize));
    waitMs(300);
    auto* window = KLPopUpManager::getPopUpByClassName<client::ui::displays::pk::PkPrizeGetResultPop>();
    ASSERT_NE(window, nullptr);
    EXPECT_NE(window->headline().find("2"), std::string::npos);
    EXPECT_EQ(window->ownedLine(), "拥有数量:4");
}

}  // namespace

// The secret shop: the goods' name and cost lines by kind, the cost test against what the
// player holds, the refresh countdown on the manual clock, the refresh labels with and without
// tokens, and a refresh without the gold for it.
#include "StoreFixture.h"
#include "client/net/data/item/ItemBagData.h"
#include "client/net/data/item/ItemData.h"
#include "client/net/data/mystery/MysteryData.h"
#include "client/ui/data/BagDataManager.h"
#include "client/ui/data/CorvasseDataManager.h"
#include "client/ui/displays/secretshop/CorvassePage.h"
#include "client/ui/displays/secretshop/CorvasseRender.h"
#include "client/ui/kit/List.h"

namespace {

using client::ui::data::CorvasseDataManager;
using client::ui::displays::secretshop::CorvassePage;
using client::ui::displays::secretshop::CorvasseRender;
using Good = client::net::data::mystery::MysteryGoodItem;

Good good(int itemId, int num, int costId, int costNum, int state = 0) {
    Good g;
    g.id = 7;
    g.itemId = itemId;
    g.num = num;
    g.costId = costId;
    g.costNum = costNum;
    g.state = state;
    return g;
}

class SecretShopTest : public storetest::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        data().bagData->onOpenBag(std::make_shared<client::net::data::item::ItemBagData>());
    }
    static void hold(int itemId, int quantity) {
        auto item = std::make_shared<client::net::data::item::ItemData>();
        item->itemid = itemId;
        item->quantity = quantity;
        data().bagData->onItemUpdate(item);
    }
    static std::shared_ptr<client::net::data::mystery::MysteryData> offer(double nextFreeTime) {
        auto record = std::make_shared<client::net::data::mystery::MysteryData>();
        record->nextFreeTime = nextFreeTime;
        record->constYuanbao = 50;
        record->yuanBaoNum = 4;
        record->goods.value().push_back(good(24000001, 2, -2, 800));
        record->goods.value().push_back(good(28000001, 1, 24000090, 10, 1));
        return record;
    }
    CorvassePage* openShop(std::shared_ptr<client::net::data::mystery::MysteryData> record) {
        data().manager<client::ui::data::CorvasseDataManager>().onOpenMystery(std::move(record));
        waitFor([] { return CorvassePage::onStage() && CorvassePage::onStage()->atlasLoadComplete(); });
        waitMs(300);
        return CorvassePage::onStage();
    }
};

TEST_F(SecretShopTest, RowsNameTheGoodAndItsCostByKind) {
    struct Case {
        Good good;
        std::string name, cost;
    };
    const Case cases[] = {
        {good(-1, 20, -2, 500), "元宝 X20", "需500银币"},
        {good(-2, 5000, -1, 20), "银币 X5000", "需20元宝"},
        {good(24000001, 2, 24000090, 3), "杰克烤肉 X2", "需要刻印图纸：3"},
        {good(28000001, 1, 25070001, 3), "猛击刻印 X1", "需要刻印图纸：3"},
        {good(14000001, 2, -1, 5), "猛击刻印 碎片 X2", "需5元宝"},
        {good(11000006, 5, -1, 5), "黑鳍灵魂 X5", "需5元宝"},
        {good(14999999, 1, -1, 5), " X1", "需5元宝"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CorvasseRender::nameLine(c.good), c.name);
        EXPECT_EQ(CorvasseRender::costLine(c.good), c.cost);
    }
}

TEST_F(SecretShopTest, ACostIsShortOnlyWhenTheHoldingIsBelowIt) {
    player(0, 30);
    EXPECT_EQ(CorvasseRender::shortage(good(-2, 1, -1, 30)), "") << "gold exactly the cost";
    EXPECT_EQ(CorvasseRender::shortage(good(-2, 1, -1, 31)), CorvasseRender::NO_GOLD);
    EXPECT_EQ(CorvasseRender::shortage(good(-1, 1, 25070001, 2)), CorvasseRender::NO_DRAWINGS)
        << "another cost item is counted by its own id and still named as the drawing";
    hold(25070001, 2);
    EXPECT_EQ(CorvasseRender::shortage(good(-1, 1, 25070001, 2)), "");
}

TEST_F(SecretShopTest, TheCountdownStartsAtOnceAndStopsAtZero) {
    CorvassePage* shop = openShop(offer(3 * 3600 * 1000 - 500));
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->stripShown(), CorvassePage::stripText(3 * 3600 - 1));
    EXPECT_EQ(shop->stripShown(), "下次刷新时间：<font color='#FF0000'>02:59:59</font>");
    ticks(10);
    EXPECT_EQ(shop->stripShown(), CorvassePage::stripText(3 * 3600 - 2));
    ticks(3 * 3600 * 10);
    EXPECT_EQ(shop->stripShown(), CorvassePage::stripText(0));
    EXPECT_FALSE(shop->counting());
    ASSERT_NE(shop->list(), nullptr);
    EXPECT_EQ(shop->list()->size(), 2u);
}

TEST_F(SecretShopTest, TheRefreshLabelsFollowTheTokensAndShortGoldSendsNothing) {
    hold(CorvasseDataManager::lingpaiId, 2);
    CorvassePage* shop = openShop(offer(60000));
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->showsToken());
    EXPECT_EQ(shop->costShown(), "1个");
    EXPECT_EQ(shop->tokensShown(), "2");

    hold(CorvasseDataManager::lingpaiId, 0);
    data().manager<client::ui::data::CorvasseDataManager>().onOpenMystery(offer(60000));
    waitMs(100);
    EXPECT_FALSE(shop->showsToken());
    EXPECT_EQ(shop->costShown(), "50");
    EXPECT_EQ(shop->tokensShown(), "可刷新4次");

    player(0, 49);
    shop->onRefresh();
    flush();
    EXPECT_TRUE(commands(17, 6).empty());
    EXPECT_TRUE(noticed(CorvassePage::NO_GOLD));
    player(0, 50);
    shop->onRefresh();
    flush();
    EXPECT_EQ(commands(17, 6).size(), 1u);
}

TEST_F(SecretShopTest, OpenedWithoutAnOfferTheShopShowsNothingYet) {
    ui()->swapPage("0902");
    waitFor([] { return CorvassePage::onStage() && CorvassePage::onStage()->atlasLoadComplete(); });
    waitMs(300);
    CorvassePage* shop = CorvassePage::onStage();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->stripShown(), CorvassePage::STRIP_START);
    EXPECT_EQ(shop->list()->size(), 0u);
}

}  // namespace

// The cash shop's screens: the recruit cells' states, countdowns and their two-second guard,
// the article rows by kind with their prices and VIP gate, the pay button's first-recharge
// look, and the gift-box tab's query.
#include "StoreFixture.h"
#include "client/croe/PopNoticeWindow.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/net/data/cashshop/RecruitInfoRes.h"
#include "client/net/data/huodong/LevelPrizeQueryRes.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/CashShopDataManager.h"
#include "client/ui/displays/pop/BuyItemPop.h"
#include "client/ui/displays/store/GetPartnerCell.h"
#include "client/ui/displays/store/GetPartnerView.h"
#include "client/ui/displays/store/StoreItemView.h"
#include "client/ui/displays/store/StorePage.h"
#include "client/ui/kit/Cell.h"
#include "client/ui/kit/List.h"

namespace {

using client::game::dataCenter::ClientDataType;
using client::net::data::cashshop::RecruitInfo;
using client::ui::displays::store::GetPartnerCell;
using client::ui::displays::store::StoreItemView;
using client::ui::displays::store::StorePage;
using State = GetPartnerCell::State;
using storetest::Json;

RecruitInfo info(int freeCount, int freeLimit, int cooldown, int firstCash = 0, int price = 280) {
    RecruitInfo r;
    r.free_count = freeCount;
    r.free_limit = freeLimit;
    r.cooldown_sec = cooldown;
    r.first_cash = firstCash;
    r.yuanbao = price;
    return r;
}

class StoreScreensTest : public storetest::StoreFixture {
protected:
    GetPartnerCell& cell(int tier) {
        auto& made = stage->addChild(std::make_unique<GetPartnerCell>(tier, atlas()));
        // The shop's busy overlay waits for a cool-down reply that a refused command never brings.
        client::ui::components::Loading::hideLoading();
        turn();
        return made;
    }
    // The shop's atlas, as the open shop page holds it.
    std::shared_ptr<const engine::display::TextureAtlas> atlas() {
        StorePage* shop = StorePage::onStage() ? StorePage::onStage() : openShop();
        return shop ? shop->getAtlas(StorePage::ATLAS) : nullptr;
    }
    StorePage* openShop() {
        ui()->swapPage("06");
        waitFor([] { return StorePage::onStage() && StorePage::onStage()->atlasLoadComplete(); });
        waitMs(300);
        return StorePage::onStage();
    }
};

TEST_F(StoreScreensTest, ARecordPutsTheCellInTheStateItsFieldsGive) {
    struct Case {
        RecruitInfo info;
        State state;
        std::string text;
        bool price, firstRefresh, tenRecruit;
    };
    const Case cases[] = {
        {info(0, 5, 300), State::UsedUp, "今日免费次数已用完", true, false, false},
        {info(0, 1, 0), State::Free, "今日0/1次免费机会", false, false, true},
        {info(3, 5, 0), State::Free, "今日3/5次免费机会", false, false, true},
        {info(0, 1, 3700, 1), State::Countdown, "01:01:40后免费", true, true, false},
        {info(1, 1, 3700, 0), State::Countdown, "01:01:40后免费", true, false, true},
    };
    for (const Case& c : cases) {
        GetPartnerCell& tier3 = cell(3);
        tier3.setData(&c.info);
        EXPECT_EQ(tier3.state(), c.state) << c.text;
        EXPECT_EQ(tier3.text(), c.text);
        EXPECT_EQ(tier3.priceShown(), c.price) << c.text;
        EXPECT_EQ(tier3.firstRefreshShown(), c.firstRefresh) << c.text;
        EXPECT_EQ(tier3.tenRecruitShown(), c.tenRecruit) << c.text;
        tier3.removeFromParent(true);
    }
}

TEST_F(StoreScreensTest, ACountdownTicksEachSecondAndEndsInTheFreeOrUsedUpText) {
    GetPartnerCell& tier3 = cell(3);
    const RecruitInfo running = info(1, 1, 3, 1);
    tier3.setData(&running);
    EXPECT_EQ(tier3.text(), "00:00:03后免费");
    ticks(10);
    EXPECT_EQ(tier3.text(), "00:00:02后免费");
    ticks(10);
    EXPECT_EQ(tier3.text(), "今日1/1次免费机会") << "the last second shown is 00:00:01, then the free text at once";
    EXPECT_FALSE(tier3.priceShown());
    EXPECT_FALSE(tier3.firstRefreshShown());
    EXPECT_FALSE(tier3.tenRecruitShown()) << "the ten-recruit badge keeps its look";

    const RecruitInfo usedUp = info(0, 1, 1);
    tier3.setData(&usedUp);
    EXPECT_EQ(tier3.text(), GetPartnerCell::USED_UP);
    EXPECT_TRUE(tier3.priceShown());
    ticks(30);
    EXPECT_EQ(tier3.text(), GetPartnerCell::USED_UP);
}

TEST_F(StoreScreensTest, ARecruitTapSendsOneRecruitAndTheButtonRestsTwoSeconds) {
    GetPartnerCell& tier1 = cell(1);
    ASSERT_TRUE(tapOn(tier1.recruitButton()));
    flush();
    EXPECT_TRUE(commands(17, 1).empty()) << "before any record a tap does nothing";

    const RecruitInfo free = info(5, 5, 0, 0, 50);
    tier1.setData(&free);
    player(0, 0);
    ASSERT_TRUE(tapOn(tier1.recruitButton()));
    EXPECT_FALSE(tier1.recruitButton()->isEnabled());
    tapOn(tier1.recruitButton());
    flush();
    EXPECT_EQ(commands(17, 1).size(), 1u) << "a free recruit tests no gold; the second tap meets a resting button";
    EXPECT_EQ(commands(17, 1)[0], (Json{{"type", 1}}));
    waitMs(2100);
    EXPECT_TRUE(tier1.recruitButton()->isEnabled());

    // A paid recruit with too little gold opens the gold-short prompt and sends nothing; the
    // record decides, not the countdown on screen.
    const RecruitInfo paid = info(0, 1, 2, 0, 280);
    tier1.setData(&paid);
    ticks(30);
    ASSERT_TRUE(tapOn(tier1.recruitButton()));
    flush();
    EXPECT_EQ(commands(17, 1).size(), 1u);
    client::ui::components::KLPopUpManager::removePopUps([](const engine::display::DisplayObject&) { return true; });
    waitMs(100);
    player(0, 300);
    ASSERT_TRUE(tapOn(tier1.recruitButton()));
    EXPECT_TRUE(waitFor([this] { return commands(17, 1).size() == 2u; }));
}

TEST_F(StoreScreensTest, TheShopOpensOnTheRecruitTabAndAsksTheCooldownsOnce) {
    StorePage* shop = openShop();
    ASSERT_NE(shop, nullptr);
    flush();
    EXPECT_EQ(shop->selectedTab(), StorePage::TAB_RECRUIT);
    ASSERT_NE(shop->recruitView(), nullptr);
    EXPECT_EQ(commands(17, 4).size(), 1u);
    EXPECT_TRUE(shop->payShowsFirstRecharge()) << "a player who never recharged";

    auto res = std::make_shared<client::net::data::cashshop::RecruitInfoRes>();
    res->t1 = info(4, 5, 0);
    res->t3 = info(0, 5, 0);
    client::croe::GameHandle::getInstance().sendDataToUI(ClientDataType::RECRUIT_INFO, res);
    waitMs(100);
    EXPECT_EQ(shop->recruitView()->cell(1)->text(), "今日4/5次免费机会");
    EXPECT_EQ(shop->recruitView()->cell(3)->text(), GetPartnerCell::USED_UP);

    shop->refreshFirstPay();
    EXPECT_FALSE(shop->payShowsFirstRecharge());
}

TEST_F(StoreScreensTest, ArticleRowsShowTheirPricesAndTheGiftBoxTabGatesByVip) {
    player(1, 1000);
    StorePage* shop = openShop();
    ASSERT_NE(shop, nullptr);
    shop->selectTab(StorePage::TAB_ITEMS);
    waitMs(300);
    StoreItemView* items = shop->itemView();
    ASSERT_NE(items, nullptr);
    ASSERT_GE(items->rows().size(), 3u);
    engine::testing::validateAll(*stage);
    // The first article has no discount, the third (the challenge token) has one.
    auto* plain = items->list()->cellAt(0);
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(showsText(*plain, "价格："));
    EXPECT_TRUE(showsText(*plain, "守护之泪"));
    auto* special = items->list()->cellAt(2);
    ASSERT_NE(special, nullptr);
    EXPECT_TRUE(showsText(*special, "原价："));

    shop->selectTab(StorePage::TAB_LIBAO);
    waitMs(300);
    EXPECT_TRUE(waitFor([this] { return commands(19, 3).size() == 1u; })) << "nothing stored: the gift-box query";
    auto bought = std::make_shared<client::net::data::huodong::LevelPrizeQueryRes>();
    bought->add(1);
    client::croe::GameHandle::getInstance().sendDataToUI(ClientDataType::LIBAO_LIST_DATA, bought);
    waitMs(100);
    StoreItemView* boxes = shop->libaoView();
    ASSERT_NE(boxes, nullptr);
    std::vector<long long> ids;
    for (const auto& row : boxes->rows()) ids.push_back(row.itemId());
    EXPECT_EQ(ids, (std::vector<long long>{23000002, 23020002, 23020003, 23020004})) << "VIP 1 with VIP1's box bought";

    // A box of a level above the player's is refused; one of his own level opens the purchase.
    StoreItemView::buy(boxes->rows()[2]);
    waitMs(100);
    auto* refusal = find<client::croe::PopNoticeWindow>(*stage);
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->title(), "购买失败");
    EXPECT_EQ(refusal->text(), "船长，只有达到VIP3才能购买此礼包，快去充值吧");
    player(2, 1000);
    StoreItemView::buy(boxes->rows()[1]);
    waitMs(200);
    EXPECT_NE(shown<client::ui::displays::pop::BuyItemPop>(), nullptr) << "VIP2's box at VIP 2";
}

}  // namespace

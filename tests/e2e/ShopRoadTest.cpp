// The shops end to end on a headless stage against the local game world, by taps: from the
// bottom bar to the cash shop, a free recruit that ends in the crew-obtained view and back, an
// article bought with its result window; the secret shop from the home page with an exchange
// and a refresh; and, after a development recharge, a rebate tier claimed from the home page.
#include <gtest/gtest.h>

#include <iostream>

#include "support/NewPlayerRoad.h"
#include "client/net/data/mystery/MysteryData.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/croe/PopNoticeWindow.h"
#include "client/ui/data/BagDataManager.h"
#include "client/ui/data/CorvasseDataManager.h"
#include "client/ui/data/CzylDataManager.h"
#include "client/ui/data/VipDataManager.h"
#include "client/ui/displays/bag/LiBaoInfoWindow.h"
#include "client/ui/displays/chongzhiyouli/ChongZhiYouLiPopWindow.h"
#include "client/ui/displays/index/ActivityPanel.h"
#include "client/ui/displays/index/FirstPage.h"
#include "client/ui/displays/pop/BuyItemPop.h"
#include "client/ui/displays/pop/NoticePopWindow.h"
#include "client/ui/displays/secretshop/CorvassePage.h"
#include "client/ui/displays/store/CashShopBuyResult.h"
#include "client/ui/displays/store/GetPartnerCell.h"
#include "client/ui/displays/store/GetPartnerView.h"
#include "client/ui/displays/store/StoreItemView.h"
#include "client/ui/displays/store/StorePage.h"
#include "client/ui/displays/team/RoleGetView.h"
#include "client/ui/kit/Cell.h"
#include "client/ui/kit/List.h"
#include "client/utils/PaySettings.h"
#include "engine/core/Trace.h"

namespace {

using client::ui::components::KLPopUpManager;
using client::ui::displays::store::StorePage;
using Json = engine::codec::Json;
namespace store = client::ui::displays::store;

constexpr const char* KEY = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";

class ShopRoadTest : public e2e::NewPlayerRoad {
protected:
    ShopRoadTest() {
        packArt = true;
        // Captains of level 20 with gold to spend, so the secret shop and the rebate are open.
        seedPlayer({{"level", 20}, {"yuanbao", 1000}});
    }
    void SetUp() override {
        services.chargeSignKey = KEY;
        NewPlayerRoad::SetUp();
        client::utils::PaySettings::configure({server.url("/pay/"), KEY, true});
        previousSink = engine::core::Trace::setSink([this](const std::string& line) { traces += line + "\n"; });
    }
    void TearDown() override {
        engine::core::Trace::setSink(previousSink);
        if (HasFailure()) std::cerr << traces;
        client::utils::PaySettings::reset();
        NewPlayerRoad::TearDown();
    }
    int gold() { return data().player ? data().player->yuanbao : -1; }
    // Buys one meal on the open cash shop: the articles tab, the meal's buy button, OK in the
    // quantity window, and the result window.
    void buyOneMeal() {
        StorePage::onStage()->selectTab(StorePage::TAB_ITEMS);
        waitMs(500);
        store::StoreItemView* items = StorePage::onStage()->itemView();
        ASSERT_NE(items, nullptr);
        auto* meal =
            rowWhere(*items->list(), [](const client::ui::data::CashArticle& row) { return row.itemId() == 24000001; });
        ASSERT_NE(meal, nullptr);
        ASSERT_TRUE(tapOn(testsupport::findOn<client::ui::components::KLButton>(*meal)));
        ASSERT_TRUE(tapWhenUp([]() -> engine::display::DisplayObject* {
            auto* pop = popUp<client::ui::displays::pop::BuyItemPop>();
            return pop ? pop->okButton() : nullptr;
        }));
        ASSERT_TRUE(waitFor([] { return popUp<store::CashShopBuyResult>() != nullptr; }));
        ASSERT_TRUE(settle());
        EXPECT_EQ(popUp<store::CashShopBuyResult>()->text(),
                  "船长，您购买的杰克烤肉已经放入包裹，可在【首页-背包】中查看");
    }

    std::string traces;
    engine::core::Trace::Sink previousSink;
};

TEST_F(ShopRoadTest, ARecruitEndsInTheCrewObtainedViewAndAnArticleIsBought) {
    reachHomePastTutorial("shopper01");
    ASSERT_TRUE(openFromBottomBar("06"));
    ASSERT_TRUE(waitFor([] { return StorePage::onStage() && StorePage::onStage()->recruitView(); }));
    ASSERT_TRUE(settle());
    waitMs(300);
    store::GetPartnerCell* tavern = StorePage::onStage()->recruitView()->cell(1);
    ASSERT_NE(tavern, nullptr);
    ASSERT_TRUE(waitFor([tavern] { return tavern->text() == "今日5/5次免费机会"; })) << tavern->text();

    // A free recruit: the recruit effect, then the crew-obtained view, whose continue button
    // leads back to the shop, where the cool-downs come again.
    ASSERT_TRUE(tapOn(tavern->recruitButton()));
    ASSERT_TRUE(waitFor([] { return ui()->nowPageIndex() == "06010105"; }));
    ASSERT_EQ(commands(17, 1).size(), 1u);
    auto* view = client::ui::displays::team::RoleGetView::onStage();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->fromPage, "06");
    ASSERT_TRUE(waitFor(
        [] {
            auto* v = client::ui::displays::team::RoleGetView::onStage();
            return v && v->visible() && v->continueButton();
        },
        15000));
    waitMs(3000);
    ASSERT_TRUE(tapOn(client::ui::displays::team::RoleGetView::onStage()->continueButton()));
    ASSERT_TRUE(waitFor([] { return ui()->nowPageIndex() == "06" && StorePage::onStage(); }));
    ASSERT_TRUE(waitFor([] { return StorePage::onStage()->recruitView()->cell(1)->text().starts_with("00:"); }))
        << "the free recruit started the tier's cool-down";
    EXPECT_TRUE(StorePage::onStage()->recruitView()->cell(1)->text().ends_with("后免费"));

    // An article: its buy button, the quantity window, OK, and the result window.
    const int before = gold();
    const int meals = data().bagData->getItemCount(24000001);
    buyOneMeal();
    EXPECT_EQ(commands(17, 3).back(), (Json{{"sn", 104}, {"count", 1}}));
    EXPECT_EQ(gold(), before - 5);
    EXPECT_EQ(data().bagData->getItemCount(24000001), meals + 1);
}

// The world acts on a purchase at once, but its reply comes after the client's time-out: the
// client sends the command again, as it does after any failed try, and the world answers the
// resend with its first reply. The article is bought and paid once.
TEST_F(ShopRoadTest, APurchaseWhoseReplyComesLateIsPaidOnce) {
    reachHomePastTutorial("shopper03");
    int purchases = 0;
    devserver::Handler world = server.handler("/cmd.php");
    server.setHandler("/cmd.php", [world, &purchases](const devserver::RecordedRequest& r) {
        devserver::Reply reply = world(r);
        if (r.queryValue("moduleId") == "17" && r.queryValue("actId") == "3" && purchases++ == 0)
            reply.fault = {devserver::Fault::Kind::None, 2500};
        return reply;
    });
    client::croe::loading::URLLoaderManage::instance().httpClient().setDefaultTimeout(std::chrono::milliseconds(1000));
    ASSERT_TRUE(openFromBottomBar("06"));
    ASSERT_TRUE(waitFor([] { return StorePage::onStage() && StorePage::onStage()->recruitView(); }));
    ASSERT_TRUE(settle());
    const int before = gold();
    const int meals = data().bagData->getItemCount(24000001);
    buyOneMeal();
    std::vector<devserver::RecordedRequest> tries;
    for (const auto& r : server.requestsTo("/cmd.php"))
        if (r.queryValue("moduleId") == "17" && r.queryValue("actId") == "3") tries.push_back(r);
    ASSERT_EQ(tries.size(), 2u) << "the late first try and its resend";
    EXPECT_EQ(tries[1].query, tries[0].query);
    EXPECT_EQ(tries[1].form, tries[0].form);
    EXPECT_EQ(gold(), before - 5);
    EXPECT_EQ(data().bagData->getItemCount(24000001), meals + 1);
}

TEST_F(ShopRoadTest, TheSecretShopExchangesAndRefreshesAndARechargeOpensARebateClaim) {
    reachHomePastTutorial("shopper02");
    ASSERT_TRUE(tapHomeTool("btnCorvasse"));
    using client::ui::displays::secretshop::CorvassePage;
    ASSERT_TRUE(waitFor([] { return CorvassePage::onStage() && CorvassePage::onStage()->list(); }));
    ASSERT_TRUE(settle());
    waitMs(500);
    CorvassePage* shop = CorvassePage::onStage();
    ASSERT_GT(shop->list()->size(), 0u);
    EXPECT_TRUE(shop->counting());

    // A good paid in silver or gold: the confirm, then the pushed offer marks it exchanged.
    using Good = client::net::data::mystery::MysteryGoodItem;
    const auto goods = shop->list()->rows();
    const auto wanted = std::find_if(goods.begin(), goods.end(), [](const Good& g) { return g.costId < 0; });
    ASSERT_NE(wanted, goods.end());
    const int id = wanted->id;
    auto* row = rowWhere(*shop->list(), [id](const Good& g) { return g.id == id; });
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(tapOn(testsupport::findOn<client::ui::components::KLButton>(*row)));
    waitMs(300);
    auto* confirm = testsupport::findOn<client::croe::PopNoticeWindow>(*stage);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->text(), "您确定需要兑换吗？");
    ASSERT_TRUE(tapOn(confirm->okButton()));
    const auto stateOf = [id]() {
        const auto& rows = CorvassePage::onStage()->list()->rows();
        const auto good = std::find_if(rows.begin(), rows.end(), [id](const Good& g) { return g.id == id; });
        return good == rows.end() ? -1 : good->state;
    };
    ASSERT_TRUE(waitFor([&] { return stateOf() == 1; })) << "the pushed offer marks the good exchanged";
    ASSERT_TRUE(settle());
    EXPECT_EQ(commands(17, 7).back(), (Json{{"id", id}}));

    // A refresh, for a token when the exchange brought one, else for gold: a new offer.
    const int before = gold();
    const bool token = data().bagData->getItemCount(client::ui::data::CorvasseDataManager::lingpaiId) > 0;
    ASSERT_TRUE(tapOn(CorvassePage::onStage()->refreshButton()));
    const int lastId = goods.back().id;
    ASSERT_TRUE(waitFor([lastId] {
        const auto& rows = CorvassePage::onStage()->list()->rows();
        return !rows.empty() && rows.front().id > lastId;
    })) << "goods of a new offer";
    ASSERT_TRUE(settle());
    EXPECT_EQ(commands(17, 6).size(), 1u);
    EXPECT_EQ(gold(), token ? before : before - 50);

    // A development recharge of 30 yuan, then the home page's rebate button.
    data().vipData->requestChongZhi(30, 15);
    ASSERT_TRUE(waitFor([] { return popUp<client::ui::displays::pop::NoticePopWindow>() != nullptr; }));
    KLPopUpManager::removePopUps([](const engine::display::DisplayObject&) { return true; });
    ui()->swapPage("01");
    ASSERT_TRUE(data().manager<client::ui::data::CzylDataManager>().czylOpen);
    ASSERT_TRUE(tapHomeTool("btnBusiness"));
    waitMs(800);
    auto* home = page<client::ui::displays::index::FirstPage>();
    ASSERT_NE(home->activityPanel(), nullptr);
    ASSERT_TRUE(tapOn(home->activityPanel()->prizeButton()));
    using client::ui::displays::chongzhiyouli::ChongZhiYouLiPopWindow;
    ASSERT_TRUE(waitFor([] { return popUp<ChongZhiYouLiPopWindow>() && popUp<ChongZhiYouLiPopWindow>()->list(); }));
    ASSERT_TRUE(settle());
    waitMs(600);
    auto* rebate = popUp<ChongZhiYouLiPopWindow>();
    EXPECT_EQ(rebate->sumShown(), "300");
    auto* first = rebate->list()->cellAt(0);
    ASSERT_NE(first, nullptr);
    const int beforeClaim = gold();
    ASSERT_TRUE(tapOn(testsupport::findOn<client::ui::components::KLButton>(*first)));
    waitMs(300);
    tapOn(testsupport::findOn<client::ui::components::KLButton>(*first));
    ASSERT_TRUE(waitFor([] { return popUp<client::ui::displays::bag::LiBaoInfoWindow>() != nullptr; }));
    ASSERT_TRUE(settle());
    waitMs(1200);
    EXPECT_EQ(commands(28, 2).size(), 1u) << "two taps, one claim";
    EXPECT_EQ(data().manager<client::ui::data::CzylDataManager>().claimValue("total", 1), 2);
    EXPECT_EQ(gold(), beforeClaim + 100);
}

}  // namespace

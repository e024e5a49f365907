// The recharge road end to end on a headless stage, against the local game world and its
// development payment service over real HTTP, driven by taps: a new player with little gold
// tries a stamina meal and gets the first-recharge offer, opens the recharge window, pays the
// richest tier from the platform coins on the confirm page, and sees the gold on the top bar;
// the coins left then pay no tier, whose tap leads to the payment centre; then he pays a tier by
// a prepaid card whose password the service refuses, and by one it takes.
#include <gtest/gtest.h>

#include <iostream>

#include "support/NewPlayerRoad.h"
#include "support/PayingRoad.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/data/VipDataManager.h"
#include "client/ui/displays/chongzhi/ChongZhiCenterPage.h"
#include "client/ui/displays/chongzhi/ChongZhiKaPage.h"
#include "client/ui/displays/pop/ChongZhiConfirmWindow.h"
#include "client/ui/displays/pop/ChongZhiPopWindow.h"
#include "client/ui/displays/pop/NoticePopWindow.h"
#include "client/ui/displays/pop/TiLiAddPopWindow.h"
#include "client/ui/displays/title/TitleInfoUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/kit/Cell.h"
#include "engine/core/Trace.h"
#include "engine/testing/TouchHelpers.h"
#include "engine/ui/TextInput.h"

namespace {

using namespace e2e;
using client::ui::components::KLPopUpManager;
namespace pop = client::ui::displays::pop;
namespace chongzhi = client::ui::displays::chongzhi;
using Json = engine::codec::Json;
using client::ui::data::VipDataManager;

class RechargeRoadTest : public PayingRoad<NewPlayerRoad> {
protected:
    RechargeRoadTest() {
        packArt = true;
        // A new player of this world has 10 gold and 100 platform coins.
        seedPlayer({{"yuanbao", 10}});
    }
    void SetUp() override {
        PayingRoad::SetUp();
        previousSink = engine::core::Trace::setSink([this](const std::string& line) { traces += line + "\n"; });
    }
    void TearDown() override {
        engine::core::Trace::setSink(previousSink);
        if (HasFailure()) std::cerr << traces;
        PayingRoad::TearDown();
    }
    std::string topBarGold() {
        auto* bar = testsupport::findOn<client::ui::displays::title::TitleInfoUI>(*stage);
        return bar && bar->goldLabel() ? bar->goldLabel()->text() : std::string();
    }
    // Taps the top bar: its query's reply brings what the world has for the player.
    void tapTopBar() {
        KLPopUpManager::removePopUps([](const engine::display::DisplayObject&) { return true; });
        waitMs(300);
        ASSERT_TRUE(tapOn(testsupport::findOn<client::ui::displays::title::TitleInfoUI>(*stage)));
        ASSERT_TRUE(settle());
        KLPopUpManager::removePopUps([](const engine::display::DisplayObject&) { return true; });
        waitMs(1200);
    }
    // Taps a tier's recharge button, swiping the rows up until it can be hit.
    bool tapTier(int index) {
        auto* window = popUp<pop::ChongZhiPopWindow>();
        auto* list = window ? window->tierList() : nullptr;
        for (int swipe = 0; list && swipe < 6; ++swipe) {
            engine::testing::validateAll(*stage);
            auto* cell = list->cellAt(index);
            if (auto* button = cell ? testsupport::findOn<client::ui::components::KLButton>(*cell) : nullptr;
                button && tapOn(button))
                return true;
            const engine::display::Point from = engine::testing::stageCentre(*list);
            engine::testing::drag(*stage, from, {from.x, from.y - 150});
            waitMs(1500);
        }
        return false;
    }

    // From a new recharge window: a tier above the coins, the payment centre's mobile card, the
    // card typed in and submitted.
    void payTierByMobileCard(int tier, const std::string& number, const std::string& password) {
        data().openChongZhiWindow();
        ASSERT_TRUE(waitFor([] { return popUp<pop::ChongZhiPopWindow>() != nullptr; }));
        waitMs(600);
        ASSERT_TRUE(tapTier(tier));
        ASSERT_TRUE(waitFor([] { return popUp<chongzhi::ChongZhiCenterPage>() != nullptr; }));
        waitMs(600);
        popUp<chongzhi::ChongZhiCenterPage>()->onTile(2);
        ASSERT_TRUE(waitFor(
            [] { return popUp<chongzhi::ChongZhiKaPage>() && popUp<chongzhi::ChongZhiKaPage>()->submitButton(); }));
        waitMs(600);
        auto* card = popUp<chongzhi::ChongZhiKaPage>();
        ASSERT_TRUE(typeInto(card->numberInput(), number));
        ASSERT_TRUE(typeInto(card->passwordInput(), password));
        ASSERT_TRUE(tapOn(card->submitButton()));
    }

    std::string traces;
    engine::core::Trace::Sink previousSink;
};

TEST_F(RechargeRoadTest, AGoldShortMealLeadsToARechargeThatCreditsTheTopBarThenARefusedCardAndATakenOne) {
    reachHomePastTutorial("payroad", "secret1");
    ASSERT_EQ(data().player->yuanbao, 10);
    ASSERT_EQ(data().player->lehuibi, 100);

    // A stamina meal costs more gold than the player has: the first-recharge offer.
    KLPopUpManager::addPopUp(std::make_unique<pop::TiLiAddPopWindow>());
    ASSERT_TRUE(settle());
    ASSERT_TRUE(tapWhenUp([]() -> engine::display::DisplayObject* {
        auto* meal = popUp<pop::TiLiAddPopWindow>();
        return meal ? meal->restoreButton() : nullptr;
    }));
    ASSERT_TRUE(tapWhenUp([]() -> engine::display::DisplayObject* {
        auto* offer = popUp<pop::ChongZhiConfirmWindow>();
        return offer ? offer->payButton() : nullptr;
    }));
    ASSERT_TRUE(waitFor([] { return popUp<pop::ChongZhiPopWindow>() != nullptr; }));
    waitMs(600);

    // The 98-yuan tier is not the richest: the doubling prompt offers the richest beside it.
    // Its own button pays it, within the 100 platform coins: the confirm page, then OK.
    ASSERT_TRUE(tapTier(4));
    EXPECT_EQ(payTappedTierThroughTheDoublingPrompt(), "成功充值1030元宝");
    tapTopBar();
    EXPECT_EQ(topBarGold(), "1040") << "10 + 980 + 50 bonus";
    EXPECT_EQ(data().player->vip, 2) << "980 recharged: past VIP2's 500";

    // The 98 yuan came from the 100 platform coins: the 2 left pay no tier, and the cheapest
    // (6 yuan) opens the payment centre, not a confirm page the service would refuse.
    data().openChongZhiWindow();
    ASSERT_TRUE(waitFor([] { return popUp<pop::ChongZhiPopWindow>() != nullptr; }));
    waitMs(600);
    ASSERT_TRUE(tapTier(6));
    ASSERT_TRUE(waitFor(
        [] { return popUp<chongzhi::ChongZhiCenterPage>() != nullptr || popUp<chongzhi::ChongZhiPage>() != nullptr; }));
    EXPECT_NE(popUp<chongzhi::ChongZhiCenterPage>(), nullptr);
    EXPECT_EQ(popUp<chongzhi::ChongZhiPage>(), nullptr);
    EXPECT_EQ(data().player->lehuibi, 2);
    KLPopUpManager::removePopUps([](const engine::display::DisplayObject&) { return true; });
    waitMs(300);

    // A tier above the platform coins: the payment centre, a mobile card, and the
    // service's refusal of its password on the next reply.
    payTierByMobileCard(2, "CARD20261228", "111111");  // 328 yuan: above the coins, a card pays it
    ASSERT_TRUE(settle());
    EXPECT_TRUE(noticed("充值卡已提交，请稍候查看充值结果"));
    tapTopBar();
    EXPECT_TRUE(noticed("密码错误"));
    EXPECT_EQ(topBarGold(), "1040");
    EXPECT_EQ(traces.find("CARD20261228"), std::string::npos);
    EXPECT_EQ(traces.find(PAY_KEY), std::string::npos);

    // A card the service takes: its message, then at once the game server's result, and the
    // recharge window beneath and the top bar show the new VIP level and gold.
    notices.clear();
    payTierByMobileCard(2, "CARD20261229", "222222");
    ASSERT_TRUE(waitFor([&] { return noticed(VipDataManager::CHARGE_SUCCESS_NOTICE); }));
    EXPECT_EQ(notices,
              (std::vector<std::string>{"充值卡已提交，请稍候查看充值结果", VipDataManager::CHARGE_SUCCESS_NOTICE}));
    EXPECT_EQ(popUp<chongzhi::ChongZhiCenterPage>(), nullptr) << "a paid order closes the payment centre";
    ASSERT_NE(popUp<pop::ChongZhiPopWindow>(), nullptr);
    // A 500-yuan card (the first face value the 328-yuan order reaches) pays 5,000 gold.
    ASSERT_TRUE(framesUntil([&] { return topBarGold() == "6040"; }, 3000)) << topBarGold();
    EXPECT_EQ(data().player->vip, 5) << "5,980 recharged: past VIP5's 5,000";
    ASSERT_NE(popUp<pop::ChongZhiPopWindow>()->needField(), nullptr);
    EXPECT_EQ(popUp<pop::ChongZhiPopWindow>()->needField()->text(), pop::ChongZhiPopWindow::needLine(5, 10000 - 5980));
}

}  // namespace

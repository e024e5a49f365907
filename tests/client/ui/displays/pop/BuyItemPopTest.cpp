// The buy-quantity window: the quantity steps against the player's gold, the total shown, the
// gift pack without quantity buttons, and the gold check before a purchase.
#include "../GameRootFixture.h"
#include "client/common/dat/DatTool.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/displays/pop/BuyItemPop.h"
#include "client/ui/displays/pop/ChongZhiConfirmWindow.h"
#include "engine/codec/TableFile.h"
#include "engine/testing/TouchHelpers.h"
#include "engine/ui/UiEventType.h"

namespace {

using client::ui::displays::pop::BuyItemPop;
using Json = engine::codec::Json;

class BuyItemPopTest : public uitest::GameRootFixture {
protected:
    void SetUp() override {
        GameRootFixture::SetUp();
        writeAtlas(BuyItemPop::ATLAS, {"btn_cut_max", "btn_cut", "btn_add", "btn_add_max"});
        // The shop's row of the item.
        std::filesystem::create_directories(dir / "dat");
        const auto bytes = engine::codec::encodeTableFile(
            Json{{"daoju", {{"0", {{"sn", 7}, {"itemid", 24000001}, {"origPrice", 10}}}}}});
        std::ofstream(dir / "dat" / "CashItems.dat", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        client::common::dat::DatTool::reset();
        client::common::dat::DatTool::setFileResolver(
            [this](const std::string& relative) -> std::optional<std::filesystem::path> { return dir / relative; });
    }
    void TearDown() override {
        client::common::dat::DatTool::reset();
        GameRootFixture::TearDown();
    }
    static client::game::dataCenter::DataCenter& data() { return client::croe::GameHandle::getInstance().data(); }
    static void gold(int yuanbao) {
        auto player = std::make_shared<client::net::data::player::PlayerData>();
        player->yuanbao = yuanbao;
        data().initPlayerData(player);
    }
    BuyItemPop& window(int origPrice, int discountPrice = 0, const std::string& type = "") {
        client::ui::data::CashArticle article;
        article.row.fromObject(
            Json{{"sn", 7}, {"itemid", 24000001}, {"origPrice", origPrice}, {"discountPrice", discountPrice}});
        article.name = "喇叭";
        auto& w = open(std::make_unique<BuyItemPop>(article, type));
        turns(5);
        return w;
    }
    // A button's press as its trigger reports it (the stand-in skins are too small to hit).
    void press(engine::display::DisplayObject* button) {
        ASSERT_NE(button, nullptr);
        button->dispatchEventWith(engine::ui::UiEventType::TRIGGERED);
        turn();
    }
};

TEST_F(BuyItemPopTest, StepsGoAsFarAsTheGoldPaysAndNeverBelowOne) {
    struct Case {
        int quantity, delta, price;
        long long gold;
        int after;
    };
    const Case cases[] = {
        {1, 10, 10, 50, 5},                        // +10 beyond the gold: as many as it pays
        {5, 1, 10, 50, 5},                         // +1 beyond the gold: unchanged
        {5, -10, 10, 50, 1},                       // -10 from 10 or less: 1
        {15, -10, 10, 500, 5},                     // -10 above 10
        {1, -1, 10, 50, 1},                        // -1 stays at 1
        {3, -1, 10, 50, 2},    {1, 10, 10, 5, 0},  // not even one unit: 0
        {1, 10, 0, 0, 11},                         // a free item steps without dividing by its price
        {1, 1, 0, -5, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuyItemPop::step(c.quantity, c.delta, c.price, c.gold), c.after)
            << c.quantity << " " << c.delta << " at " << c.price << " with " << c.gold;
}

// The total is what the purchase costs, the special price times the count, after every step
// (the steps themselves check the gold at the list price).
TEST_F(BuyItemPopTest, TheTotalIsTheSpecialPriceTimesTheCountAfterEveryStep) {
    gold(50);
    BuyItemPop& w = window(10, 8);
    EXPECT_EQ(w.total(), 8);
    ASSERT_NE(w.stepButton(10), nullptr);
    press(w.stepButton(10));
    EXPECT_EQ(w.quantity(), 5);
    EXPECT_EQ(w.total(), 40);
    press(w.stepButton(1));
    EXPECT_EQ(w.quantity(), 5);
    press(w.stepButton(-1));
    EXPECT_EQ(w.total(), 32);
    press(w.stepButton(-10));
    EXPECT_EQ(w.quantity(), 1);
    EXPECT_EQ(w.total(), 8);
    BuyItemPop& plain = window(10);
    press(plain.stepButton(1));
    EXPECT_EQ(plain.total(), 20);
}

TEST_F(BuyItemPopTest, AGiftPackHasNoQuantityButtonsAndShortGoldOpensTheTopUpOffer) {
    gold(50);
    BuyItemPop& pack = window(30, 0, BuyItemPop::LIBAO);
    for (int delta : {-10, -1, 1, 10}) EXPECT_EQ(pack.stepButton(delta), nullptr) << delta;
    EXPECT_EQ(pack.quantity(), 1);

    gold(5);
    BuyItemPop& w = window(10);
    press(w.stepButton(10));
    EXPECT_EQ(w.quantity(), 0);
    EXPECT_EQ(w.total(), 0);
    press(w.stepButton(1));
    EXPECT_EQ(w.quantity(), 0);
    press(w.okButton());
    EXPECT_NE(
        client::ui::components::KLPopUpManager::getPopUpByClassName<client::ui::displays::pop::ChongZhiConfirmWindow>(),
        nullptr)
        << "one unit at the list price is more than the gold";
}

}  // namespace

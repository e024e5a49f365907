// The cash shop's data: the article lists of the "CashItems" table (key order, sale, the gem
// switch, the item rows attached), the gift boxes a VIP level sees, and the replies of the
// purchases with the result window they open.
#include "StoreFixture.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/net/data/cashshop/BuyItemRes.h"
#include "client/net/data/huodong/LevelPrizeGainRes.h"
#include "client/net/data/huodong/LevelPrizeQueryRes.h"
#include "client/ui/data/CashShopDataManager.h"
#include "client/ui/displays/store/CashShopBuyResult.h"

namespace {

using client::game::dataCenter::ClientDataType;
using client::ui::data::CashShopDataManager;
using client::ui::displays::store::CashShopBuyResult;
using storetest::Json;
namespace huodong = client::net::data::huodong;

// Keeps order and duplicates, so a comparison checks the sequence of the rows and not just which
// articles occur.
std::vector<long long> ids(const std::vector<client::ui::data::CashArticle>& rows) {
    std::vector<long long> out;
    for (const auto& row : rows) out.push_back(row.itemId());
    return out;
}

// Works on the fixture's data store: bought fills the list of bought boxes, gain builds a purchase
// reply, and the tests hand that reply to the shop manager directly instead of going through the
// server.
class CashShopDataTest : public storetest::StoreFixture {
protected:
    static CashShopDataManager& shop() { return *data().cashShopData; }
    // Stores a fresh list in place of the last one. An empty argument stores an empty list, which
    // differs from having nothing stored; both states are tested.
    static void bought(std::vector<int> levels) {
        auto res = std::make_shared<huodong::LevelPrizeQueryRes>();
        for (int level : levels) res->add(level);
        data().save(ClientDataType::LIBAO_LIST_DATA, res);
    }
    static std::shared_ptr<huodong::LevelPrizeGainRes> gain(int level, bool suc) {
        auto res = std::make_shared<huodong::LevelPrizeGainRes>();
        res->level = level;
        res->suc = suc;
        return res;
    }
};

// Keys are counted up from "0" and reading stops at the first one missing. Since "3" is absent,
// row "4" is never reached, even though it is on sale.
TEST_F(CashShopDataTest, SheetsAreReadInKeyOrderToTheFirstGapAndTheFirstMatchingRowIsFound) {
    table("CashItems", {{"daoju",
                         {{"0", {{"sn", 1}, {"itemid", 24000001}, {"onsale", 1}}},
                          {"1", {{"sn", 2}, {"itemid", 24000002}, {"onsale", 0}}},
                          {"2", {{"sn", 3}, {"itemid", 24000001}, {"onsale", 1}}},
                          {"4", {{"sn", 4}, {"itemid", 24000081}, {"onsale", 1}}}}}});
    EXPECT_EQ(ids(CashShopDataManager::getCashItems("daoju")), (std::vector<long long>{24000001, 24000001}))
        << "off sale left out; key 4 lies past the gap";
    EXPECT_EQ(CashShopDataManager::getCashItem(24000001)->row.sn, 1) << "the first of two rows";
    // The list leaves out off-sale rows but the single lookup does not, so an article can be found
    // by its id after its sale has ended.
    EXPECT_EQ(CashShopDataManager::getCashItem(24000002)->row.sn, 2) << "an off-sale row is still found";
    EXPECT_FALSE(CashShopDataManager::getCashItem(24000081)) << "past the gap";
    EXPECT_FALSE(CashShopDataManager::getCashItem(24000003));
    EXPECT_FALSE(CashShopDataManager::getCashItem(24000001, "libao")) << "a missing sheet";
    EXPECT_TRUE(CashShopDataManager::getCashItems("libao").empty());
    // The sheet above holds no names; this one comes from the item row attached to the article.
    EXPECT_EQ(CashShopDataManager::getCashItems("daoju")[0].name, "杰克烤肉");
}

TEST_F(CashShopDataTest, GemsAreSoldOnlyWhileTheGemSwitchIsOnWithTheirStoneRow) {
    // Reads the list again on each call, so the same lambda shows the state before and after the
    // switch. Whole division picks the gems by id: 27000001 / 1000000 = 27.
    const auto gems = [] {
        std::vector<client::ui::data::CashArticle> out;
        for (const auto& row : CashShopDataManager::getCashItems("daoju"))
            if (row.itemId() / 1000000 == 27) out.push_back(row);
        return out;
    };
    EXPECT_TRUE(gems().empty());
    client::GlobalVars::setting()->openBaoShi = true;
    ASSERT_EQ(gems().size(), 1u);
    EXPECT_FALSE(gems()[0].name.empty()) << "the Stone table's items row";
}

// Box 230200NN belongs to level NN and is offered while NN is below the VIP level plus 4. VIP 0
// sees 1 to 3; VIP 2 sees 1 to 5, less the bought 1. At VIP 12 the bought 12 and 13 drop out and
// 11 is the last shown. 23000002 is listed in each case.
TEST_F(CashShopDataTest, TheGiftBoxTabOffersTheUnboughtBoxesBelowTheVipLevelPlusFour) {
    struct Case {
        int vip;
        std::vector<int> bought;
        std::vector<long long> shown;
    };
    const Case cases[] = {
        {0, {}, {23000002, 23020001, 23020002, 23020003}},
        {2, {1}, {23000002, 23020002, 23020003, 23020004, 23020005}},
        {12,
         {12, 13},
         {23000002, 23020001, 23020002, 23020003, 23020004, 23020005, 23020006, 23020007, 23020008, 23020009, 23020010,
          23020011}},
    };
    for (const Case& c : cases) {
        player(c.vip, 0);
        bought(c.bought);
        EXPECT_EQ(ids(CashShopDataManager::getLiBaoItems()), c.shown) << "VIP " << c.vip;
    }
    data().clearClintData();
    player(0, 0);
    // The four are 23000002 and the boxes of levels 1 to 3, the same as with an empty list.
    EXPECT_EQ(CashShopDataManager::getLiBaoItems().size(), 4u) << "nothing stored: nothing counts as bought";
}

TEST_F(CashShopDataTest, ARefusedBoxSaysSoAndStaysUnboughtWhileABoughtOneJoinsTheListOnce) {
    bought({1});
    // A refusal must do three things: show the notice, open no window and leave level 2 out of the
    // stored list.
    shop().onBuyVipLibaoResult(gain(2, false));
    waitMs(200);
    EXPECT_TRUE(noticed(CashShopDataManager::LIBAO_FAILED_NOTICE));
    EXPECT_EQ(shown<CashShopBuyResult>(), nullptr);
    EXPECT_FALSE(data().get(ClientDataType::LIBAO_LIST_DATA)->has(2));

    shop().onBuyVipLibaoResult(gain(2, true));
    // The same success arrives twice, yet the list ends with two levels, 1 and 2, so adding a
    // level already present must change nothing.
    shop().onBuyVipLibaoResult(gain(2, true));
    waitMs(200);
    EXPECT_EQ(data().get(ClientDataType::LIBAO_LIST_DATA)->levels.size(), 2u);
    ASSERT_NE(shown<CashShopBuyResult>(), nullptr);
    EXPECT_EQ(shown<CashShopBuyResult>()->text(), "船长，您购买的VIP2礼包已经放入包裹，可在【首页-背包】中查看");

    // Clears the window of the last reply; otherwise the check after the next one would pass on
    // the old window.
    client::ui::components::KLPopUpManager::removePopUps([](const engine::display::DisplayObject&) { return true; });
    data().clearClintData();
    shop().onBuyVipLibaoResult(gain(3, true));
    waitMs(200);
    EXPECT_NE(shown<CashShopBuyResult>(), nullptr) << "nothing stored to patch: the window opens all the same";
    // The reply must not create a list holding just this box, as it would look like a complete
    // answer about what was bought.
    EXPECT_EQ(data().get(ClientDataType::LIBAO_LIST_DATA), nullptr);
}

// The shop remembers showResult by the article's sn, and a later request overwrites an earlier
// one. The reply looks that up, and an sn never requested counts as wanting the window.
TEST_F(CashShopDataTest, AnArticleResultOpensUnlessTheLastPurchaseOfItsArticleWasQuiet) {
    struct Case {
        const char* name;
        std::vector<bool> purchases;  // showResult of each purchase of the article, in order
        bool opens;
    };
    const Case cases[] = {
        {"no purchase of this run", {}, true},
        {"shown", {true}, true},
        {"quiet", {false}, false},
        {"a quiet one, then a shown one (the quiet one was refused)", {false, true}, true},
        {"a shown one, then a quiet one", {true, false}, false},
    };
    int sn = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new sn for each case, 1 to 5, keeps what was remembered for one case out of the next.
        // The 100 used below lies outside that range.
        ++sn;
        for (const bool showResult : c.purchases) shop().requestBuyItem(sn, 1, showResult);
        shop().requestBuyItem(100, 1, false);  // another article's quiet purchase changes nothing here
        auto res = std::make_shared<client::net::data::cashshop::BuyItemRes>();
        res->sn = sn;
        res->itemid = 24000001;
        shop().onBuyItem(res);
        waitMs(200);
        EXPECT_EQ(shown<CashShopBuyResult>() != nullptr, c.opens);
        // Pop-ups outlive the loop body, so a window left open would make the next quiet case
        // fail.
        client::ui::components::KLPopUpManager::removePopUps(
            [](const engine::display::DisplayObject&) { return true; });
    }
}

// An unknown item, or a gift box level without a box, falls back to a general word for the
// article. Gems are told apart from the rest because they are used on another page.
TEST_F(CashShopDataTest, TheResultNamesTheArticleAndLeadsToWhereItIsUsed) {
    struct Case {
        long long itemid;
        int level;
        std::string kind, text, page;
    };
    const std::string bag = "已经放入包裹，可在【首页-背包】中查看";
    const Case cases[] = {
        {24000001, 0, "", "船长，您购买的杰克烤肉" + bag, "0105"},
        {27000001, 0, "", "", "0102"},
        {24999999, 0, "", "船长，您购买的物品" + bag, "0105"},
        {0, 40, "libao", "船长，您购买的物品" + bag, "0105"},
    };
    for (const Case& c : cases) {
        CashShopBuyResult window(c.itemid, c.level, c.kind);
        if (!c.text.empty()) {
            EXPECT_EQ(window.text(), c.text);
        }
        if (c.page == "0102") {
            EXPECT_TRUE(window.text().ends_with("已经放入包裹，可在【装备-镶嵌-宝石升级】中查看"));
        }
        EXPECT_EQ(window.isGem(), c.page == "0102") << c.itemid;
    }
    // Two on-sale boxes of one level: the later row names it.
    table("LiBao", {{"23020001", {{"info", {{"name", "甲"}, {"reqVip", 1}}}}},
                    {"23020002", {{"info", {{"name", "乙"}, {"reqVip", 1}}}}},
                    {"23020003", {{"info", {{"name", "丙"}, {"reqVip", 1}}}}}});
    // This sheet is an array, while the earlier one is an object with number keys; both forms are
    // read. The third box is the last of level 1 but is off sale, so the second one gives the
    // name.
    table("CashItems", {{"libao", Json::array({{{"sn", 1}, {"itemid", 23020001}, {"onsale", 1}},
                                               {{"sn", 2}, {"itemid", 23020002}, {"onsale", 1}},
                                               {{"sn", 3}, {"itemid", 23020003}, {"onsale", 0}}})}});
    EXPECT_EQ(CashShopBuyResult(0, 1, "libao").articleName(), "乙") << "the later on-sale row";

    auto& gem = open(std::make_unique<CashShopBuyResult>(27000001, 0));
    // Follows the button for real: tapping it must change the page, not just close the window.
    ASSERT_TRUE(tapOn(gem.viewButton()));
    waitMs(300);
    EXPECT_EQ(ui()->nowPageIndex(), "0102");
}

}  // namespace

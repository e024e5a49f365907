// The recharge rebate: which reply the manager keeps and when it asks again, whether the player
// qualifies, the rows it builds with their dates and claim values, the claim button's states,
// the one-second guard against a double tap, and a successful claim's prizes.
#include "StoreFixture.h"
#include "client/net/data/huodong/cz/CzHuodongGainRes.h"
#include "client/net/data/huodong/cz/CzHuodongQueryRes.h"
#include "client/ui/data/CzylDataManager.h"
#include "client/ui/displays/bag/LiBaoInfoWindow.h"
#include "client/ui/displays/chongzhiyouli/ChongZhiYouLiListRender.h"
#include "client/ui/displays/chongzhiyouli/ChongZhiYouLiPopWindow.h"
#include "client/ui/kit/List.h"
#include "engine/ui/PopUpManager.h"

namespace {

using client::ui::data::CzylDataManager;
using client::ui::displays::chongzhiyouli::ChongZhiYouLiListRender;
using client::ui::displays::chongzhiyouli::ChongZhiYouLiPopWindow;
using Button = ChongZhiYouLiListRender::Button;
using storetest::Json;
namespace cz = client::net::data::huodong::cz;

// Builds a server reply. An empty gains argument does not mean no gains: it selects the default
// claim values, 1 for total tier 1 and 2 for tier 3 of both kinds. Without described, resource
// stays null, as in the reply at login.
std::shared_ptr<cz::CzHuodongQueryRes> reply(int huoDongId, int charge, bool described, Json gains = Json::object()) {
    auto r = std::make_shared<cz::CzHuodongQueryRes>();
    r->huoDongId = huoDongId;
    r->chargeTotal = charge;
    r->resultGainInfo = gains.empty() ? Json{{"total", {{{"index", 1}, {"value", 1}}, {{"index", 3}, {"value", 2}}}},
                                             {"every", {{{"index", 3}, {"value", 2}}}}}
                                      : gains;
    // Tier 3 of the total kind is written before tier 1, while the rows are expected in ascending
    // order.
    if (described)
        r->resource = {
            {"info", {{"beginTime", "2014-05-01 10:00:00"}, {"endTime", "2014-05-07 23:59:59"}, {"desc", "说明"}}},
            {"actions",
             {{"total",
               {{"3", {{"cash", 1000}, {"items", {{{"id", 0}, {"count", 500}, {"type", "yuanBao"}}}}}},
                {"1", {{"cash", 100}, {"items", {{{"id", 0}, {"count", 100}, {"type", "yuanBao"}}}}}}}},
              {"every", {{"3", {{"cash", 300}, {"items", {{{"id", 24000001}, {"count", 2}, {"type", "item"}}}}}}}}}}};
    return r;
}

// Fills just the fields the claim button depends on. The value goes to isLingJiang, the sum
// charged to totalCharge and the sum the tier asks for to ybCount; isTotal follows from the type.
CzylDataManager::PrizeDataInfo tier(const std::string& type, int value, int charge, int cash) {
    CzylDataManager::PrizeDataInfo row;
    row.type = type;
    row.isTotal = type == "total";
    row.isLingJiang = value;
    row.totalCharge = charge;
    row.ybCount = cash;
    return row;
}

class RebateTest : public storetest::StoreFixture {
protected:
    static CzylDataManager& rebate() { return data().manager<CzylDataManager>(); }
    // Turns the rows into short words so a whole list can be compared at once: a heading becomes
    // "total-title", a tier takes its index as in "total1", and the time and description rows keep
    // their bare type.
    std::vector<std::string> rowKinds() {
        std::vector<std::string> out;
        for (const auto& row : rebate().getCZYLRenderListData())
            out.push_back(row.type + (row.isShowTitle ? "-title" : row.isTier() ? std::to_string(row.index) : ""));
        return out;
    }
};

// Feeds the manager a series of replies and checks which parts it keeps. A described reply
// replaces the kept one, an undescribed one for the same activity updates it, and an undescribed
// one for another activity only triggers a question.
TEST_F(RebateTest, TheDescriptionIsAskedOncePerActivityAndTheSumIsTakenOver) {
    rebate().receiveCZYLResult(reply(3, 0, false));
    EXPECT_TRUE(rebate().getCZYLRenderListData().empty()) << "the login's reply has no description";
    rebate().receiveCZYLResult(reply(3, 0, true));
    EXPECT_EQ(rowKinds(),
              (std::vector<std::string>{"total-title", "time", "total1", "total3", "every-title", "every3", "desc"}))
        << "the described reply replaces the kept one; tiers by ascending key";

    // Same activity, new sum, no description: the sum and the claim values are taken over, and
    // tier 3 goes from 2 to 1, while the description already held must survive.
    rebate().receiveCZYLResult(reply(3, 500, false, Json{{"total", {{{"index", 3}, {"value", 1}}}}}));
    EXPECT_EQ(rebate().res->chargeTotal, 500);
    EXPECT_EQ(rebate().claimValue("total", 3), 1) << "a new sum brings the new claim states";
    EXPECT_FALSE(rebate().res->resource.is_null());

    rebate().receiveCZYLResult(reply(4, 0, false));
    // Pushes out the waiting commands; the check on what was sent comes after it.
    flush();
    ASSERT_EQ(commands(28, 1).size(), 1u) << "a new activity: its description is asked at once";
    EXPECT_EQ(commands(28, 1)[0], (Json{{"isQueryResource", true}}));
    EXPECT_EQ(rebate().res->huoDongId, 3) << "and nothing else changes";
    // The described answer is what finally switches the kept reply from activity 3 to 4.
    rebate().receiveCZYLResult(reply(4, 0, true));
    EXPECT_EQ(rebate().res->huoDongId, 4);
}

TEST_F(RebateTest, OnlyARunningActivityAtLevelFiveOpensTheRebate) {
    struct Case {
        int huoDongId, level;
        bool open;
    };
    // Each closed case fails one condition: activity 0 at a high level, then a real activity at
    // level 4. Level 5 is the lowest that opens.
    for (const Case& c : {Case{0, 30, false}, Case{3, 4, false}, Case{3, 5, true}}) {
        player(0, 0, c.level);
        // Drops the reply kept from the previous case so that it cannot influence this one.
        rebate().res.reset();
        // The pending tap is set for the closed cases, where the reply must clear it, and left
        // unset for the open case, so that the reply there opens no window.
        rebate().gameUIClickbtn = !c.open;
        rebate().receiveCZYLResult(reply(c.huoDongId, 0, false));
        EXPECT_EQ(rebate().czylOpen, c.open) << c.huoDongId << " at level " << c.level;
        if (!c.open) {
            EXPECT_FALSE(rebate().gameUIClickbtn);
        }
    }
    EXPECT_EQ(rebate().pop(), nullptr);
    // Now a tap is pending. The first reply uses it up by opening the window, and the second,
    // identical one must not open another, hence a count of exactly 1.
    rebate().openFromHome();
    rebate().receiveCZYLResult(reply(3, 0, true));
    rebate().receiveCZYLResult(reply(3, 0, true));
    waitMs(300);
    EXPECT_NE(rebate().pop(), nullptr) << "the tap's reply opens the window once";
    EXPECT_EQ(client::ui::components::KLPopUpManager::popUpLayer()->popUpCount(), 1u);
}

// The seven rows are total heading, time, total tiers 1 and 3, every heading, every tier 3 and
// description. That is why index 1 is the time row, 3 a total tier and 5 an every tier.
TEST_F(RebateTest, RowsCarryTheDatesTheirKeysAndTheirClaimValues) {
    rebate().receiveCZYLResult(reply(3, 400, true));
    const auto rows = rebate().getCZYLRenderListData();
    ASSERT_EQ(rows.size(), 7u);
    // The clock times are dropped and the dashes of the dates become dots.
    EXPECT_EQ(ChongZhiYouLiPopWindow::timeLine(rows[1]), "在2014.05.01-2014.05.07期间，累计充值");
    EXPECT_EQ(rows[3].index, 3);
    EXPECT_EQ(rows[3].isLingJiang, 2);
    EXPECT_EQ(rows[5].index, 3);
    EXPECT_EQ(rows[5].isLingJiang, 2) << "each kind's value comes from its own list";
    // For the every kind the claim value is a count of claims left and is shown; for the total
    // kind it is a state, so the same 2 gives no text.
    EXPECT_EQ(ChongZhiYouLiListRender::claimsText(rows[5]), "可领：2次");
    EXPECT_EQ(ChongZhiYouLiListRender::claimsText(rows[3]), "");
    // Headings, time and description are filtered out, which leaves three of the seven rows.
    EXPECT_EQ(ChongZhiYouLiPopWindow::tierRows(rows).size(), 3u);
}

// The description and an item type arrive as JSON numbers instead of strings. Both must be turned
// into text, and the list must still come out complete.
TEST_F(RebateTest, TextsWrittenAsNumbersReadAsTheirTexts) {
    auto described = reply(3, 400, true);
    described->resource["info"]["desc"] = 2014;
    described->resource["actions"]["every"]["3"]["items"][0]["type"] = 7;
    rebate().receiveCZYLResult(described);
    const auto rows = rebate().getCZYLRenderListData();
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[5].items.at(0).type, "7");
    EXPECT_EQ(rows[6].desc, "2014");
}

// A total tier goes by its value: 0 is disabled, 1 can be claimed, 2 is claimed. An every tier
// first needs the sum, so 299 of 300 is disabled even with 3 claims left; once the sum is reached,
// a value above zero enables it and zero or less reads as claimed.
TEST_F(RebateTest, TheClaimButtonFollowsTheClaimValueAndTheSum) {
    struct Case {
        CzylDataManager::PrizeDataInfo row;
        Button button;
    };
    const Case cases[] = {
        {tier("total", 0, 0, 100), Button::Disabled},   {tier("total", 1, 100, 100), Button::Enabled},
        {tier("total", 2, 100, 100), Button::Claimed},  {tier("every", 3, 300, 300), Button::Enabled},
        {tier("every", 0, 300, 300), Button::Claimed},  {tier("every", 3, 299, 300), Button::Disabled},
        {tier("every", -1, 600, 300), Button::Claimed},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChongZhiYouLiListRender::buttonOf(c.row), c.button) << c.row.type << " " << c.row.isLingJiang;
}

// Follows one claim from the tap to its prizes: the guard against a double tap, the command sent,
// the success reply with its window, and last a refusal.
TEST_F(RebateTest, TwoTapsWithinASecondSendOneClaimAndASuccessShowsThePrizes) {
    player(0, 0, 10);
    rebate().receiveCZYLResult(reply(3, 400, true));
    rebate().openCZYLWindow();
    waitMs(300);
    ASSERT_NE(rebate().pop(), nullptr);
    // The first tier row is total tier 1, with a claim value of 1 and a sum of 400 against the 100
    // it asks for, so it can be claimed.
    const auto rows = ChongZhiYouLiPopWindow::tierRows(rebate().getCZYLRenderListData());
    ASSERT_TRUE(ChongZhiYouLiListRender::claim(rows[0]));
    waitMs(300);
    // Only 300 ms have passed, so the second tap is turned down and, as the count below shows,
    // sends nothing.
    EXPECT_FALSE(ChongZhiYouLiListRender::claim(rows[0]));
    flush();
    ASSERT_EQ(commands(28, 2).size(), 1u);
    // The activity id travels as a string although it is a number in the reply, while the index
    // stays a number.
    EXPECT_EQ(commands(28, 2)[0], (Json{{"index", 1}, {"type", "total"}, {"huoDongId", "3"}}));
    // Together with the 300 ms before it this makes 1100 ms, just over the one-second guard.
    waitMs(800);
    EXPECT_TRUE(ChongZhiYouLiListRender::claim(rows[0])) << "a second later the tier takes a tap again";

    auto gained = std::make_shared<cz::CzHuodongGainRes>();
    gained->success = true;
    // The reply carries the tier's new claim value, 2 for claimed, and the manager has to put it
    // in place of the 1 it held.
    gained->resultGainInfo = {{"total", {{{"index", 1}, {"value", 2}}}}};
    rebate().receiveCZYLGainResult(gained);
    waitMs(300);
    auto* prizes = shown<client::ui::displays::bag::LiBaoInfoWindow>();
    ASSERT_NE(prizes, nullptr);
    EXPECT_EQ(rebate().claimValue("total", 1), 2);
    // Read from the open window's own list rather than from the manager, to show that the window
    // rebuilt its rows after the claim.
    const auto rebuilt =
        dynamic_cast<client::ui::displays::chongzhiyouli::ChongZhiYouLiPopWindow*>(rebate().pop())->list()->rows();
    ASSERT_FALSE(rebuilt.empty());
    EXPECT_EQ(ChongZhiYouLiListRender::buttonOf(rebuilt[0]), Button::Claimed);

    auto refused = std::make_shared<cz::CzHuodongGainRes>();
    // Set by hand as if a claim were waiting. The reply is left at its defaults, with no success,
    // and must still empty the items, so they cannot show up with a later claim.
    rebate().currItems = rows[0].items;
    rebate().receiveCZYLGainResult(refused);
    EXPECT_TRUE(rebate().currItems.empty());
}

}  // namespace

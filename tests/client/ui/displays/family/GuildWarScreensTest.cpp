// The guild war page and its windows headless on the manual clock: the panel of each phase, the
// log that only grows, the counters from a join status, the token taps within the bag and the
// limit with their totals sent, cancel, the countdown to the fight, the leader's formation
// button, the standings asked for today or yesterday; the prize window's rows and the standings
// window's rows, badges and cut names.
#include "GuildScreensFixture.h"
#include "client/common/dat/DatTool.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/ArrivalClock.h"
#include "client/net/data/banghui/BangWarJoinStatus.h"
#include "client/net/data/banghui/BangWarLingStatus.h"
#include "client/net/data/banghui/BangWarPrize.h"
#include "client/net/data/banghui/BangWarPrizeStatus.h"
#include "client/net/data/banghui/BangWarRankList.h"
#include "client/net/data/item/ItemBagData.h"
#include "client/net/data/item/ItemData.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/data/BagDataManager.h"
#include "client/ui/data/FamilyDataManager.h"
#include "client/ui/displays/family/chuangguan/FamilyChuangGuanPage.h"
#include "client/ui/displays/family/chuangguan/FamilyGuanZhanAndLingJiangPopWindow.h"
#include "client/ui/displays/family/chuangguan/FamilyZhanKuangCell.h"
#include "client/ui/displays/family/chuangguan/FamilyZhanKuangPopWindow.h"
#include "client/ui/kit/List.h"
#include "engine/codec/TableFile.h"
#include "engine/core/Trace.h"
#include "engine/display/TextField.h"
#include "support/StageSearch.h"

namespace {

using namespace client::ui::displays::family::chuangguan;
using client::ui::kit::From;
using Keys = client::game::dataCenter::ClientDataType;
using Json = engine::codec::Json;
namespace banghui = client::net::data::banghui;
constexpr int TOKEN = 24000074;

template <class Record>
std::shared_ptr<Record> record(const Json& value) {
    auto out = std::make_shared<Record>();
    out->fromObject(value);
    return out;
}

class GuildWarScreensTest : public familytest::GuildScreensFixture {
protected:
    void SetUp() override {
        GuildScreensFixture::SetUp();
        writeAtlas(FamilyChuangGuanPage::ATLAS,
                   {"bg", "jieshu_bg", "chuangguan", "ling", "btn_baoming_click", "btn_guanzhan_click",
                    "btn_lingjiang_click", "btn_xue_click", "btn_gong_click", "btn_fang_click", "btn_cha_click",
                    "btn_zhankuang_click", "btn_buzhen_click", "btn_chongbo_click", "btn_jinri_click"});
        writeAtlas(FamilyZhanKuangPopWindow::ATLAS, {"zk_cellbg", "zk_rankbg", "zk_rankbg1", "zk_1", "zk_2", "zk_3"});
        writeTable(Json{{"war",
                         {{"info",
                           {{"buffItemId", TOKEN},
                            {"buffItemLimit", 20},
                            {"rankPrizeItemId", 23010002},
                            {"gatePrizeItemId", 24000082}}},
                          {"rankPrize", {{"1", 10}, {"2", 8}, {"3", 6}}}}}});
        data().bagData->onOpenBag(std::make_shared<client::net::data::item::ItemBagData>());
    }
    static void holdTokens(int quantity) {
        auto item = std::make_shared<client::net::data::item::ItemData>();
        item->itemid = TOKEN;
        item->quantity = quantity;
        data().bagData->onItemUpdate(item);
    }
    static void join(FamilyChuangGuanPage& page, const Json& status) {
        page.setData(From<Keys::FAMILY_CHUANGGUAN_OPEN>{}, record<banghui::BangWarJoinStatus>(status));
    }
    static void tokens(FamilyChuangGuanPage& page, const Json& status) {
        page.setData(From<Keys::FAMILY_ADDBUFF_VIEW>{}, record<banghui::BangWarLingStatus>(status));
    }
    static std::vector<std::string> counters(const FamilyChuangGuanPage& page) {
        std::vector<std::string> out;
        for (int i = 0; i < 4; ++i) out.push_back(page.counter(i) ? page.counter(i)->text() : "-");
        return out;
    }
};

TEST_F(GuildWarScreensTest, EachPhaseShowsItsPanelAndEveryRecordAddsItsEventsToTheLog) {
    auto& page = show<FamilyChuangGuanPage>();
    EXPECT_EQ(sent(), std::vector<std::string>{"guild war"});
    struct Case {
        int status, mode;
        bool attributes, signUp;
    };
    for (const Case& c : {Case{0, FamilyChuangGuanPage::TYPE_BAOMING, false, true},
                          Case{1, FamilyChuangGuanPage::TYPE_ADDBUFF_VIEW, true, false},
                          Case{2, FamilyChuangGuanPage::TYPE_BUZHEN_VIEW, true, false},
                          Case{3, FamilyChuangGuanPage::TYPE_ZHUNBEIFIGHT_VIEW, true, false},
                          // The sign-up panel leaves the attribute panel of the phase before.
                          Case{4, FamilyChuangGuanPage::TYPE_GUANZHAN, true, true},
                          Case{5, FamilyChuangGuanPage::TYPE_GUANZHAN, true, true}}) {
        join(page, {{"status", c.status},
                    {"events", Json::array({{{"memberName", "黑胡子"}, {"type", 3}, {"seconds", 90}}})}});
        EXPECT_EQ(page.mode(), c.mode) << c.status;
        EXPECT_EQ(page.attributePanelShown(), c.attributes) << c.status;
        EXPECT_EQ(page.signUpPanelShown(), c.signUp) << c.status;
    }
    ASSERT_EQ(page.log().size(), 6u) << "the same events twice show twice, a status 5 still adds its own";
    EXPECT_EQ(page.log()[5].text, "黑胡子 报名了闯关");
    EXPECT_EQ(page.log()[5].age, "1分钟前");
    EXPECT_EQ(page.timeTip()->text(), "已开战") << "watching before any prize status";

    page.setData(From<Keys::FAMILY_GUANZHAN_LINGJIANG_VIEW>{},
                 record<banghui::BangWarPrizeStatus>({{"round", 3}, {"prizeGained", 0}, {"time", 12}}));
    EXPECT_EQ(page.mode(), FamilyChuangGuanPage::TYPE_LINGJIAG);
    EXPECT_EQ(page.timeTip()->text(), "本联盟今日闯过3关");
    page.mainButton();
    EXPECT_EQ(sent(), std::vector<std::string>{"guild war prize"});
    page.setData(From<Keys::FAMILY_GUANZHAN_LINGJIANG_VIEW>{},
                 record<banghui::BangWarPrizeStatus>({{"round", 3}, {"prizeGained", 1}}));
    EXPECT_TRUE(page.overPanelShown());
    EXPECT_FALSE(page.signUpPanelShown());
    ASSERT_TRUE(page.replayButton() && page.todayButton());
    page.replay();
    page.standings(0);
    EXPECT_EQ(sent(), (std::vector<std::string>{"guild war replay", "guild war standings"}));
    EXPECT_EQ(page.standingsType(), 0);
    ASSERT_TRUE(page.standingsButton());
    page.standings(1);
    EXPECT_EQ(page.standingsType(), 1);
}

TEST_F(GuildWarScreensTest, CountersShowTheJoinStatusAsPercentages) {
    auto& page = show<FamilyChuangGuanPage>();
    struct Case {
        Json attrs;
        std::vector<std::string> shown;
    };
    const Case cases[] = {{nullptr, {"0%", "0%", "0%", "0%"}},
                          {Json::array({3, 1, 0, 2}), {"3%", "1%", "0%", "2%"}},
                          {Json::array({7}), {"7%", "0%", "0%", "0%"}}};
    for (const Case& c : cases)
        for (int status : {2, 3}) {
            Json value = {{"status", status}};
            if (!c.attrs.is_null()) value["attrs"] = c.attrs;
            join(page, value);
            EXPECT_EQ(counters(page), c.shown) << status << " " << c.attrs.dump();
        }
}

TEST_F(GuildWarScreensTest, TokenTapsStayWithinTheBagAndTheLimitAndOkSendsTheNewTotals) {
    auto& page = show<FamilyChuangGuanPage>();
    sent();
    struct Case {
        Json status;
        int held;
        int taps;
        std::vector<std::string> expected;
        std::vector<std::string> counters;
        int shownTokens;
    };
    const Case cases[] = {
        {{{"hp", 3}}, 5, 2, {}, {"5%", "0%", "0%", "0%"}, 3},
        {{{"hp", 10}, {"atk", 9}}, 5, 2, {FamilyChuangGuanPage::AT_LIMIT}, {"11%", "9%", "0%", "0%"}, 4},
        {{{"hp", 20}}, 0, 1, {FamilyChuangGuanPage::NO_TOKENS}, {"20%", "0%", "0%", "0%"}, 0},
        {{{"mp", 1}}, 1, 2, {FamilyChuangGuanPage::NO_TOKENS}, {"1%", "0%", "0%", "1%"}, 0},
    };
    for (const Case& c : cases) {
        holdTokens(c.held);
        tokens(page, c.status);
        EXPECT_FALSE(page.okButton()->visible());
        notices.clear();
        for (int i = 0; i < c.taps; ++i) page.addToken(FamilyChuangGuanPage::HP);
        EXPECT_EQ(notices, c.expected) << c.status.dump();
        EXPECT_EQ(counters(page), c.counters) << c.status.dump();
        EXPECT_EQ(page.shownTokens(), c.shownTokens) << c.status.dump();
    }
    // OK sends the totals of the working status, not the taps.
    holdTokens(5);
    tokens(page, {{"hp", 3}, {"atk", 1}});
    page.addToken(FamilyChuangGuanPage::HP);
    page.addToken(FamilyChuangGuanPage::HP);
    EXPECT_TRUE(page.okButton()->visible());
    sent();
    page.confirmTokens();
    EXPECT_EQ(sent(), std::vector<std::string>{"guild war tokens"});
    EXPECT_EQ(page.working().hp, 5);
    EXPECT_EQ(page.working().atk, 1);
    EXPECT_FALSE(page.okButton()->visible());
    // Cancel goes back to the last token status and reads the bag again.
    page.addToken(FamilyChuangGuanPage::DEF);
    holdTokens(9);
    page.cancelTokens();
    EXPECT_EQ(counters(page), (std::vector<std::string>{"3%", "1%", "0%", "0%"}));
    EXPECT_EQ(page.shownTokens(), 9);
    EXPECT_EQ(page.working().def, 0);
}

TEST_F(GuildWarScreensTest, TheWaitCountsDownToTheFightAndStops) {
    auto& page = show<FamilyChuangGuanPage>();
    join(page, {{"status", 3}, {"time", 0}});
    EXPECT_EQ(page.countdownText()->text(), "已开战");
    EXPECT_FALSE(page.countdownRunning());
    join(page, {{"status", 3}, {"time", 62}});
    turns(1);
    EXPECT_EQ(page.countdownText()->text(), "00:01:02");
    ticks(10);
    EXPECT_EQ(page.countdownText()->text(), "00:01:01");
    ticks(700);
    EXPECT_EQ(page.countdownText()->text(), "已开战");
    EXPECT_FALSE(page.countdownRunning());
    join(page, {{"status", 3}, {"time", 30}});
    EXPECT_TRUE(page.countdownRunning());
    join(page, {{"status", 4}});
    EXPECT_TRUE(page.countdownRunning()) << "the sign-up panel leaves the attribute panel";
    join(page, {{"status", 2}});
    EXPECT_FALSE(page.countdownRunning()) << "a new attribute panel stops it";
}

TEST_F(GuildWarScreensTest, OnlyTheLeaderGoesToTheFormation) {
    auto& page = show<FamilyChuangGuanPage>();
    for (int post : {4, 1}) {
        data().familyData->myRank = post;
        join(page, {{"status", 2}});
        EXPECT_EQ(page.description()->text(),
                  post == 1 ? FamilyChuangGuanPage::LEADER_ARRANGES : FamilyChuangGuanPage::MEMBER_WAITS);
        ASSERT_TRUE(page.formationButton());
        notices.clear();
        page.formation();
        EXPECT_EQ(notices.size(), post == 1 ? 0u : 1u) << post;
    }
}

TEST_F(GuildWarScreensTest, ThePrizeWindowListsTheChestsSilverAndTheStagePrize) {
    banghui::BangWarPrize prize;
    prize.fromObject(Json{{"total", 0}, {"yinbi", 0}, {"itemCount", 123456}});
    const auto lines = FamilyGuanZhanAndLingJiangPopWindow::linesOf(prize);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].itemId, 23010002);
    EXPECT_EQ(lines[0].count, "数量：0");
    EXPECT_EQ(lines[1].itemId, -2);
    EXPECT_EQ(lines[1].name, "银币");
    EXPECT_EQ(lines[1].count, "数量：0");
    EXPECT_EQ(lines[2].itemId, 24000082);
    EXPECT_EQ(lines[2].count, "数量：123456");
}

TEST_F(GuildWarScreensTest, TheStandingsListRankedGuildsThenTheGuildsOwnBlock) {
    banghui::BangWarRankList ranks;
    ranks.fromObject(Json{{"myrank", 2},
                          {"myround", 4},
                          {"top", Json::array({{{"bangName", "黑胡子联盟"}, {"rank", 1}, {"round", 5}},
                                               {{"bangName", "零关联盟"}, {"rank", 2}, {"round", 0}},
                                               {{"bangName", "无名联盟"}, {"rank", 0}, {"round", 3}},
                                               {{"bangName", "七海风暴远航联盟"}, {"rank", 4}, {"round", 2}}})}});
    const auto rows = FamilyZhanKuangPopWindow::rowsOf(ranks);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].guild.rank, 1);
    EXPECT_EQ(rows[1].guild.rank, 4);
    EXPECT_TRUE(rows[2].own);
    EXPECT_STREQ(FamilyZhanKuangCell::badgeOf(3), "zk_rankbg");
    EXPECT_STREQ(FamilyZhanKuangCell::badgeOf(4), "zk_rankbg1");
    EXPECT_EQ(FamilyZhanKuangCell::chestsOf(2), 8);
    EXPECT_EQ(FamilyZhanKuangCell::chestsOf(4), 0);
    EXPECT_EQ(FamilyZhanKuangPopWindow::titleOf(1), "昨日战况");
    EXPECT_EQ(FamilyZhanKuangPopWindow::passedOf(1, 4), "联盟昨日闯过：4关");
    EXPECT_EQ(FamilyZhanKuangPopWindow::titleOf(0), "今日战况");
    EXPECT_EQ(FamilyZhanKuangPopWindow::passedOf(0, 4), "本联盟今日闯过4关");

    client::ui::components::KLPopUpManager::addPopUp(std::make_unique<FamilyZhanKuangPopWindow>(0, ranks));
    turns(10);
    auto* window = popUp<FamilyZhanKuangPopWindow>();
    ASSERT_TRUE(window && window->rows());
    EXPECT_EQ(window->rankText()->text(), "排名：2");
    EXPECT_EQ(window->passedText()->text(), "本联盟今日闯过4关");
    EXPECT_EQ(window->rows()->rows().size(), 3u);
}

}  // namespace

// The guild war page and its windows headless on the manual clock: the panel of each phase, the
// log that only grows, the counters from a join status, the token taps within the bag and the
// limit with their totals sent, cancel, the countdown to the fight, the leader's formation
// button, the standings asked for today or yesterday; the prize window's rows and the standings
// window's rows, badges and cut names.
#include <algorithm>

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
#include "client/ui/components/Loading.h"
#include "client/ui/data/BagDataManager.h"
#include "client/ui/data/FamilyDataManager.h"
#include "client/net/data/banghui/BangEvents.h"
#include "client/net/data/banghui/BangPrizes.h"
#include "client/net/data/banghui/BangWarMemberList.h"
#include "client/net/data/banghui/BanghuiMemberList.h"
#include "client/ui/components/RoleHeadCell.h"
#include "client/ui/displays/family/chuangguan/FamilyBuZhenPage.h"
#include "client/ui/displays/family/chuangguan/FamilyChuangGuanPage.h"
#include "client/ui/displays/family/chuangguan/FamilyFenPeiPop.h"
#include "client/ui/displays/family/chuangguan/FamilySelectMemberPopWindow.h"
#include "client/ui/displays/family/chuangguan/FamilyZhanLiPinJILuPopWindow.h"
#include "client/ui/displays/family/chuangguan/FamilyZhanLiPinPage.h"
#include "client/ui/displays/family/chuangguan/FamilyGuanZhanAndLingJiangPopWindow.h"
#include "client/ui/displays/family/chuangguan/FamilyZhanKuangCell.h"
#include "client/ui/displays/family/chuangguan/FamilyZhanKuangPopWindow.h"
#include "client/ui/kit/List.h"
#include "engine/codec/TableFile.h"
#include "engine/core/Trace.h"
#include "engine/display/TextField.h"
#include "engine/testing/TouchHelpers.h"
#include "support/StageSearch.h"

namespace {

using namespace client::ui::displays::family::chuangguan;
using client::ui::kit::From;
using Keys = client::game::dataCenter::ClientDataType;
using Json = engine::codec::Json;
using client::ui::data::FamilyDataManager;
namespace banghui = client::net::data::banghui;
// SetUp writes this id into the war table as buffItemId and holdTokens puts the same id in the
// bag, so the page counts the held items as its tokens.
constexpr int TOKEN = 24000074;

// Fills a new record from JSON through its own fromObject, so a test supplies just the fields it
// cares about and the record's parsing is exercised along with the page. The shared pointer is the
// form in which these tests hand records to setData.
template <class Record>
std::shared_ptr<Record> record(const Json& value) {
    auto out = std::make_shared<Record>();
    out->fromObject(value);
    return out;
}

// Prepares the art and the war table before a test builds a page. The helpers then play the
// server: each wraps a JSON status in a record and delivers it under its data key, while sent()
// hands back the requests posted since its last call and empties that list.
class GuildWarScreensTest : public familytest::GuildScreensFixture {
protected:
    void SetUp() override {
        GuildScreensFixture::SetUp();
        writeAtlas(FamilyChuangGuanPage::ATLAS,
                   {"bg", "jieshu_bg", "chuangguan", "ling", "btn_baoming_click", "btn_guanzhan_click",
                    "btn_lingjiang_click", "btn_xue_click", "btn_gong_click", "btn_fang_click", "btn_cha_click",
                    "btn_zhankuang_click", "btn_buzhen_click", "btn_chongbo_click", "btn_jinri_click"});
        writeAtlas(FamilyBuZhenPage::ATLAS, {"win_bg", "list_common", "list_commoned", "btn_ok_click", "btn_ok_clicked",
                                             "btn_change", "btn_change_down"});
        writeAtlas(FamilyZhanLiPinPage::ATLAS,
                   {"pagebg", "title_info_bg", "celllistbg", "title", "celltitle_1", "cellbg", "btn_upSkin1",
                    "btn_upSkin2", "btn_fenpei_click", "btn_fenpei_clicked"});
        writeAtlas(FamilySelectMemberPopWindow::ATLAS, {"diwen"});
        writeAtlas(FamilyFenPeiPop::ATLAS, {"btn_cut_max", "btn_cut", "btn_add", "btn_add_max"});
        writeAtlas(FamilyZhanKuangPopWindow::ATLAS, {"zk_cellbg", "zk_rankbg", "zk_rankbg1", "zk_1", "zk_2", "zk_3"});
        // The numbers here are the ones the tests calculate with. The limit of 20 covers all four
        // attributes together, rankPrize gives 8 chests for rank 2 and has no entry past rank 3,
        // and the two prize item ids return as the first and last lines of the prize window.
        writeTable(Json{{"war",
                         {{"info",
                           {{"buffItemId", TOKEN},
                            {"buffItemLimit", 20},
                            {"rankPrizeItemId", 23010001},
                            {"gatePrizeItemId", 24000082}}},
                          {"rankPrize", {{"1", 10}, {"2", 8}, {"3", 6}}}}}});
        // An empty bag is opened first, so a test starts without tokens and holdTokens needs to
        // send just an item update.
        data().bagData->onOpenBag(std::make_shared<client::net::data::item::ItemBagData>());
    }
    // Sets the quantity rather than adding to it: after holdTokens(5) a call with 9 leaves 9
    // tokens, and 0 leaves none.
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
    // Reads the four counters in the order hp, atk, def, mp. A counter that has not been built
    // gives "-", so a comparison reports it as a readable difference instead of following a null
    // pointer.
    static std::vector<std::string> counters(const FamilyChuangGuanPage& page) {
        std::vector<std::string> out;
        for (int i = 0; i < 4; ++i) out.push_back(page.counter(i) ? page.counter(i)->text() : "-");
        return out;
    }
};

// One page goes through all the statuses in turn, so the order of the cases is part of the test:
// statuses 4 and 5 still show the attribute panel because status 3 built it just before.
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
        // Every status carries the same single event, so six statuses must leave six log lines.
        // Its 90 seconds are shown in whole minutes: 90 / 60 gives 1.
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

    // An ungained prize turns the watching page into the prize page, with the stages passed in its
    // tip, and the main button now asks for the prize instead of a sign-up.
    page.setData(From<Keys::FAMILY_GUANZHAN_LINGJIANG_VIEW>{},
                 record<banghui::BangWarPrizeStatus>({{"round", 3}, {"prizeGained", 0}, {"time", 12}}));
    EXPECT_EQ(page.mode(), FamilyChuangGuanPage::TYPE_LINGJIAG);
    EXPECT_EQ(page.timeTip()->text(), "本联盟今日闯过3关");
    page.mainButton();
    EXPECT_EQ(sent(), std::vector<std::string>{"guild war prize"});
    // Once the prize is gained the closing panel replaces the sign-up panel and brings the replay
    // and standings buttons with it.
    page.setData(From<Keys::FAMILY_GUANZHAN_LINGJIANG_VIEW>{},
                 record<banghui::BangWarPrizeStatus>({{"round", 3}, {"prizeGained", 1}}));
    EXPECT_TRUE(page.overPanelShown());
    EXPECT_FALSE(page.signUpPanelShown());
    ASSERT_TRUE(page.replayButton() && page.todayButton());
    page.replay();
    // The request's label is the same for both days, so the day asked for is checked through
    // standingsType: 0 is today and 1 is yesterday, as in the standings window's titles.
    page.standings(0);
    EXPECT_EQ(sent(), (std::vector<std::string>{"guild war replay", "guild war standings"}));
    EXPECT_EQ(page.standingsType(), 0);
    ASSERT_TRUE(page.standingsButton());
    page.standings(1);
    EXPECT_EQ(page.standingsType(), 1);
}

TEST_F(GuildWarScreensTest, ASignUpShownBeforeItsAnswerComesBackWhenItsPostIsGivenUp) {
    auto& page = show<FamilyChuangGuanPage>();
    join(page, {{"status", 0}});
    // Drops the request made by opening the page, so that the next check sees the sign-up alone.
    sent();
    page.mainButton();
    EXPECT_EQ(sent(), std::vector<std::string>{"guild war sign-up"});
    // The page moves on to the token view as soon as the sign-up is posted; no reply has been
    // delivered at this point.
    EXPECT_EQ(page.mode(), FamilyChuangGuanPage::TYPE_ADDBUFF_VIEW);
    // Giving up the post has to undo that early move completely: the mode goes back, the sign-up
    // panel returns and the attribute panel goes.
    page.signUpGivenUp();
    EXPECT_EQ(page.mode(), FamilyChuangGuanPage::TYPE_BAOMING);
    EXPECT_TRUE(page.signUpPanelShown());
    EXPECT_FALSE(page.attributePanelShown());
}

TEST_F(GuildWarScreensTest, CountersShowTheJoinStatusAsPercentages) {
    auto& page = show<FamilyChuangGuanPage>();
    struct Case {
        Json attrs;
        std::vector<std::string> shown;
    };
    // Missing attributes read as 0%. The one-entry array comes after the full one on the same
    // page, so its zeros also show that the 1% and 2% of the case before do not linger.
    const Case cases[] = {{nullptr, {"0%", "0%", "0%", "0%"}},
                          {Json::array({3, 1, 0, 2}), {"3%", "1%", "0%", "2%"}},
                          {Json::array({7}), {"7%", "0%", "0%", "0%"}}};
    for (const Case& c : cases)
        for (int status : {2, 3}) {
            Json value = {{"status", status}};
            // A null case leaves the key out altogether, which tests a status without attrs and
            // not one whose attrs are null.
            if (!c.attrs.is_null()) value["attrs"] = c.attrs;
            join(page, value);
            EXPECT_EQ(counters(page), c.shown) << status << " " << c.attrs.dump();
        }
}

TEST_F(GuildWarScreensTest, TokenTapsStayWithinTheBagAndTheLimitAndOkSendsTheNewTotals) {
    auto& page = show<FamilyChuangGuanPage>();
    sent();
    // held is the bag's stock when the status arrives and taps is the number of taps on HP. The
    // other three are what those taps must leave behind: the notices, the counters and the tokens
    // still shown.
    struct Case {
        Json status;
        int held;
        int taps;
        std::vector<std::string> expected;
        std::vector<std::string> counters;
        int shownTokens;
    };
    // Second row: 10 + 9 = 19, so the first tap reaches 20 and uses one of five tokens; the next
    // is refused with AT_LIMIT and 4 remain. Third row: the total is already 20 and the bag is
    // empty, and NO_TOKENS is the notice expected, so the bag is checked before the limit. Fourth
    // row: the only token goes on the first tap and the second finds none.
    const Case cases[] = {
        {{{"hp", 3}}, 5, 2, {}, {"5%", "0%", "0%", "0%"}, 3},
        {{{"hp", 10}, {"atk", 9}}, 5, 2, {FamilyChuangGuanPage::AT_LIMIT}, {"11%", "9%", "0%", "0%"}, 4},
        {{{"hp", 20}}, 0, 1, {FamilyChuangGuanPage::NO_TOKENS}, {"20%", "0%", "0%", "0%"}, 0},
        {{{"mp", 1}}, 1, 2, {FamilyChuangGuanPage::NO_TOKENS}, {"1%", "0%", "0%", "1%"}, 0},
    };
    for (const Case& c : cases) {
        // The bag is filled before the token status arrives, so the page takes up each case with
        // that case's stock.
        holdTokens(c.held);
        tokens(page, c.status);
        // A new token status hides OK again, although the taps of the previous case on this same
        // page had been left unconfirmed.
        EXPECT_FALSE(page.okButton()->visible());
        notices.clear();
        for (int i = 0; i < c.taps; ++i) page.addToken(FamilyChuangGuanPage::HP);
        EXPECT_EQ(notices, c.expected) << c.status.dump();
        EXPECT_EQ(counters(page), c.counters) << c.status.dump();
        EXPECT_EQ(page.shownTokens(), c.shownTokens) << c.status.dump();
    }
    // OK sends the totals of the working status, not the taps.
    holdTokens(5);
    // Two taps on hp 3 make the working total 5 while atk stays at 1. Those totals are what the
    // page keeps after confirming.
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
    // No new token status has followed the confirmed 5, so cancel returns to the hp 3 and atk 1
    // last received. The stock was changed to 9 just before, which shows that cancel takes the
    // count from the bag and does not merely give back the tapped token.
    page.cancelTokens();
    EXPECT_EQ(counters(page), (std::vector<std::string>{"3%", "1%", "0%", "0%"}));
    EXPECT_EQ(page.shownTokens(), 9);
    EXPECT_EQ(page.working().def, 0);
}

TEST_F(GuildWarScreensTest, TheWaitCountsDownToTheFightAndStops) {
    auto& page = show<FamilyChuangGuanPage>();
    // With no time left the fight counts as begun: the text says so at once and no countdown is
    // started.
    join(page, {{"status", 3}, {"time", 0}});
    EXPECT_EQ(page.countdownText()->text(), "已开战");
    EXPECT_FALSE(page.countdownRunning());
    join(page, {{"status", 3}, {"time", 62}});
    turns(1);
    EXPECT_EQ(page.countdownText()->text(), "00:01:02");
    // The ticker runs every 100 ms, so ten ticks make one second and 62 seconds become 61.
    ticks(10);
    EXPECT_EQ(page.countdownText()->text(), "00:01:01");
    // 700 ticks are 70 seconds, more than the 61 left. The count must end in the text for the
    // started fight and stop, not run below zero.
    ticks(700);
    EXPECT_EQ(page.countdownText()->text(), "已开战");
    EXPECT_FALSE(page.countdownRunning());
    // A countdown that has ended can be started again by a later status. This one is kept running
    // to see which panel changes stop it.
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
        // The post is set before the status is delivered because the panel's description is chosen
        // by it; post 1 is the leader.
        data().manager<FamilyDataManager>().myRank = post;
        join(page, {{"status", 2}});
        EXPECT_EQ(page.description()->text(),
                  post == 1 ? FamilyChuangGuanPage::LEADER_ARRANGES : FamilyChuangGuanPage::MEMBER_WAITS);
        // The button exists for members as well. What differs is the tap: a member gets one
        // notice, the leader gets none.
        ASSERT_TRUE(page.formationButton());
        notices.clear();
        page.formation();
        EXPECT_EQ(notices.size(), post == 1 ? 0u : 1u) << post;
    }
}

TEST_F(GuildWarScreensTest, ThePrizeWindowListsTheChestsSilverAndTheStagePrize) {
    banghui::BangWarPrize prize;
    // Zero amounts still get their lines, so the window has three rows whatever was won.
    prize.fromObject(Json{{"total", 0}, {"yinbi", 0}, {"itemCount", 123456}});
    // linesOf works from the record alone, so the rows can be checked without opening the window.
    const auto lines = FamilyGuanZhanAndLingJiangPopWindow::linesOf(prize);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].itemId, 23010001);
    EXPECT_EQ(lines[0].count, "数量：0");
    // Silver is not an item of the war table; its row carries the fixed id -2 and its own name.
    EXPECT_EQ(lines[1].itemId, -2);
    EXPECT_EQ(lines[1].name, "银币");
    EXPECT_EQ(lines[1].count, "数量：0");
    EXPECT_EQ(lines[2].itemId, 24000082);
    // A large count is written out in full, with no shortening or separators.
    EXPECT_EQ(lines[2].count, "数量：123456");
}

TEST_F(GuildWarScreensTest, TheStandingsListRankedGuildsThenTheGuildsOwnBlock) {
    banghui::BangWarRankList ranks;
    // Two of the four guilds must drop out, the one with round 0 and the one with rank 0. The two
    // that remain plus the guild's own block make three rows, and the last guild keeps rank 4
    // instead of being renumbered to 2.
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
    // Rank 3 is the last with the first badge background; from 3 to 4 the picture changes.
    EXPECT_STREQ(FamilyZhanKuangCell::badgeOf(3), "zk_rankbg");
    EXPECT_STREQ(FamilyZhanKuangCell::badgeOf(4), "zk_rankbg1");
    EXPECT_EQ(FamilyZhanKuangCell::chestsOf(2), 8);
    // Rank 4 has no entry in the rankPrize table, and a missing entry means 0 chests.
    EXPECT_EQ(FamilyZhanKuangCell::chestsOf(4), 0);
    EXPECT_EQ(FamilyZhanKuangPopWindow::titleOf(1), "昨日战况");
    // The two days differ in more than one word of this line, so both are compared whole.
    EXPECT_EQ(FamilyZhanKuangPopWindow::passedOf(1, 4), "联盟昨日闯过：4关");
    EXPECT_EQ(FamilyZhanKuangPopWindow::titleOf(0), "今日战况");
    EXPECT_EQ(FamilyZhanKuangPopWindow::passedOf(0, 4), "本联盟今日闯过4关");

    // The same ranks go through the real window for today, which ties the static helpers above to
    // what is shown: rank 2, 4 stages and the same three rows.
    client::ui::components::KLPopUpManager::addPopUp(std::make_unique<FamilyZhanKuangPopWindow>(0, ranks));
    turns(10);
    auto* window = popUp<FamilyZhanKuangPopWindow>();
    ASSERT_TRUE(window && window->rows());
    EXPECT_EQ(window->rankText()->text(), "排名：2");
    EXPECT_EQ(window->passedText()->text(), "本联盟今日闯过4关");
    EXPECT_EQ(window->rows()->rows().size(), 3u);
}

// Teams 1:100 to 1:(100 + n - 1); team i's face is i millions and 5, so every head is role 10000005.
Json teams(int n) {
    Json members = Json::array();
    // Every field depends on the index, so a team can be recognised after a swap. With n at 0 the
    // members array is empty, which the formation's case without teams relies on.
    for (int i = 0; i < n; ++i)
        members.push_back({{"server_id", 1},
                           {"player_id", 100 + i},
                           {"face", i * 1000000 + 5},
                           {"name", "船长" + std::to_string(i)},
                           {"arena_rank", 10 + i},
                           {"level", 30 - i},
                           {"ling", i}});
    return {{"members", members}};
}

// Builds ids as server:player with server 1, the server that teams() gives to all its members.
std::vector<std::string> guidsOf(std::initializer_list<int> players) {
    std::vector<std::string> out;
    for (int player : players) out.push_back("1:" + std::to_string(player));
    return out;
}

TEST_F(GuildWarScreensTest, TheFormationSwapsAPickedTeamOnlyByAnotherRowsExchangeButton) {
    auto& page = show<FamilyBuZhenPage>();
    // Its request has no server to answer: the busy cover goes, as after a reply.
    client::ui::components::Loading::hideLoading();
    EXPECT_EQ(sent(), std::vector<std::string>{"guild war formation"});
    const auto list = record<banghui::BangWarMemberList>(teams(8));
    page.setData(From<Keys::FAMILY_BUZHEN_OPEN>{}, list);
    engine::testing::validateAll(*stage);
    // Gives false for a row without a cell as well as for a hidden button. The cells must have
    // been laid out first.
    auto buttonShown = [&](int row) {
        auto* cell = page.list()->cellAt(row);
        auto* button = cell ? testsupport::findOn<client::ui::components::KLButton>(*cell) : nullptr;
        return button && button->visible();
    };
    // Taps through the stage, so hit testing and the cell's own handlers take part, unlike a
    // direct call of selectFun. The layout afterwards brings the buttons up to date. A failed
    // ASSERT in here leaves just the lambda, not the test.
    auto tapRow = [&](int row) {
        auto* cell = page.list()->cellAt(row);
        ASSERT_TRUE(cell);
        ASSERT_TRUE(engine::testing::tap(*stage, *cell));
        engine::testing::validateAll(*stage);
    };
    ASSERT_EQ(page.guids(), guidsOf({100, 101, 102, 103, 104, 105, 106, 107}));
    // Row 3 has face 3 * 1000000 + 5 = 3000005; the millions are dropped and 5 becomes role
    // 10000005.
    auto* head = testsupport::findOn<client::ui::components::RoleHeadCell>(*page.list()->cellAt(3));
    ASSERT_TRUE(head);
    EXPECT_EQ(head->roleId(), 10000005) << "faces a whole number of millions apart show one head";

    // A tap on the token label is no tap on the row.
    auto* tokens = testsupport::findOn<client::ui::components::KLIconLabel>(*page.list()->cellAt(1));
    ASSERT_TRUE(tokens);
    engine::testing::tap(*stage, *tokens);
    EXPECT_EQ(page.picked(), -1);

    tapRow(1);
    EXPECT_EQ(page.picked(), 1);
    // While a team is picked, the other rows offer the exchange button and the picked row does
    // not.
    for (int row = 0; row < 4; ++row) EXPECT_EQ(buttonShown(row), row != 1) << row;
    tapRow(3);
    EXPECT_EQ(page.picked(), 1) << "another row's background exchanges nothing";
    // A second tap on the picked row takes the pick back, hides the buttons and leaves the order
    // alone.
    tapRow(1);
    EXPECT_EQ(page.picked(), -1);
    for (int row = 0; row < 4; ++row) EXPECT_FALSE(buttonShown(row)) << row;
    EXPECT_EQ(page.guids(), guidsOf({100, 101, 102, 103, 104, 105, 106, 107}));

    // Row 2 with row 7, then row 1 with row 4 by its button: only those teams move.
    page.selectFun(1);
    // Rows count from 0 here, so this exchanges 101 and 106 and gives 100, 106, 102, 103, 104,
    // 105, 101, 107. The exchange also ends the pick.
    page.changeFun(6);
    EXPECT_EQ(page.picked(), -1);
    engine::testing::validateAll(*stage);
    tapRow(0);
    auto* change = testsupport::findOn<client::ui::components::KLButton>(*page.list()->cellAt(3));
    ASSERT_TRUE(change);
    // With row 0 picked, row 3's button exchanges 100 and 103, on top of the order left by the
    // first swap.
    ASSERT_TRUE(engine::testing::tap(*stage, *change));
    engine::testing::validateAll(*stage);
    EXPECT_EQ(page.guids(), guidsOf({103, 106, 102, 100, 104, 105, 101, 107}));
    for (int row = 0; row < 4; ++row) EXPECT_FALSE(buttonShown(row)) << row;

    // This is the very record already on show. Taking it up again would put 100 back in front and
    // lose the player's unsent swaps.
    page.setData(From<Keys::FAMILY_BUZHEN_OPEN>{}, list);
    EXPECT_EQ(page.guids(), guidsOf({103, 106, 102, 100, 104, 105, 101, 107})) << "the list shown already";
    sent();
    page.onOk();
    EXPECT_EQ(sent(), std::vector<std::string>{"guild war order"});
    // What goes out is the order on screen, as ids, and not the order received.
    EXPECT_EQ(page.lastSent(), guidsOf({103, 106, 102, 100, 104, 105, 101, 107}));
}

TEST_F(GuildWarScreensTest, TheFormationsOkSendsAnyOrderOfTeamsAndNothingWithoutTeams) {
    struct Case {
        const char* what;
        int teams;
        std::vector<std::string> sent;
    };
    for (const Case& c : {Case{"as received", 3, {"guild war order"}}, Case{"no teams", 0, {}}}) {
        auto& page = show<FamilyBuZhenPage>();
        page.setData(From<Keys::FAMILY_BUZHEN_OPEN>{}, record<banghui::BangWarMemberList>(teams(c.teams)));
        sent();
        // An order that nobody has changed is sent too; an empty list posts nothing and leaves
        // lastSent empty.
        page.onOk();
        EXPECT_EQ(sent(), c.sent) << c.what;
        EXPECT_EQ(page.lastSent().size(), std::size_t(c.teams)) << c.what;
        page.removeFromParent(true);
    }
    // A second list shows exactly its own teams.
    auto& page = show<FamilyBuZhenPage>();
    page.setData(From<Keys::FAMILY_BUZHEN_OPEN>{}, record<banghui::BangWarMemberList>(teams(5)));
    // The shorter list is a different record, so it replaces the first one, and none of the three
    // extra teams may stay behind.
    page.setData(From<Keys::FAMILY_BUZHEN_OPEN>{}, record<banghui::BangWarMemberList>(teams(2)));
    EXPECT_EQ(page.guids(), guidsOf({100, 101}));
}

// Adds to the war fixture what the spoils pages need: the chest's name and description, a stock
// reply and a member list.
class GuildSpoilsScreensTest : public GuildWarScreensTest {
protected:
    void SetUp() override {
        GuildWarScreensTest::SetUp();
        writeTable(Json{{std::to_string(CHEST), {{"info", {{"name", "闯关宝箱"}, {"desc", "联盟闯关赢得的宝箱"}}}}}},
                   "LiBao");
    }
    // The same id as rankPrizeItemId in the war table, so the stock's entry finds its name and
    // description in the table written above.
    static constexpr int CHEST = 23010001;
    static void stock(FamilyZhanLiPinPage& page, int count) {
        page.setData(From<Keys::FAMILY_ZHANLI_PIN_OPEN>{}, record<banghui::BangPrizes>({{"warPrizeCount", count}}));
    }
    // Ann comes first here but logged in earlier, 100 against 300, so the picker has to reorder
    // the list to show Bob first.
    static std::shared_ptr<banghui::BanghuiMemberList> members() {
        return record<banghui::BanghuiMemberList>(
            {{"members", Json::array({{{"server_id", 1}, {"player_id", 7}, {"name", "Ann"}, {"last_login", 100}},
                                      {{"server_id", 2}, {"player_id", 9}, {"name", "Bob"}, {"last_login", 300}}})}});
    }
    std::vector<std::string> entryTexts(FamilyZhanLiPinPage& page) {
        engine::testing::validateAll(*stage);
        auto* cell = page.entries()->cellAt(0);
        return cell ? testsupport::textsOn(*cell) : std::vector<std::string>{};
    }
    // Does no layout itself, unlike entryTexts, so it has to follow entryTexts or validateAll.
    bool distributeShown(FamilyZhanLiPinPage& page) {
        auto* cell = page.entries()->cellAt(0);
        auto* button = cell ? testsupport::findOn<client::ui::components::KLButton>(*cell) : nullptr;
        return button && button->visible();
    }
};

TEST_F(GuildSpoilsScreensTest, TheStockShowsOneEntryWhoseButtonOnlyTheLeaderSees) {
    for (int post : {1, 4}) {
        data().manager<FamilyDataManager>().myRank = post;
        auto& page = show<FamilyZhanLiPinPage>();
        EXPECT_EQ(sent(), std::vector<std::string>{"guild spoils"});
        stock(page, 0);
        EXPECT_EQ(page.entries()->size(), 0u) << post;
        // Twelve chests are one entry with a count of 12, not twelve entries; a count of 0 removes
        // the entry.
        stock(page, 12);
        ASSERT_EQ(page.entries()->size(), 1u) << post;
        const auto texts = entryTexts(page);
        for (const char* text : {"闯关宝箱", "联盟闯关赢得的宝箱", "数量：12"})
            EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << post << " " << text;
        EXPECT_EQ(distributeShown(page), post == 1) << post;
        // A change of post later leaves the entry as it was made.
        data().manager<FamilyDataManager>().myRank = 5 - post;
        page.entries()->refill();
        engine::testing::validateAll(*stage);
        EXPECT_EQ(distributeShown(page), post == 1) << post;
        page.showLog();
        EXPECT_EQ(sent(), std::vector<std::string>{"guild spoils log"});
        page.removeFromParent(true);
        turns(1);
    }
}

TEST_F(GuildSpoilsScreensTest, DistributeOpensThePickerWithTheStoredMembersOrAsksForThem) {
    data().manager<FamilyDataManager>().myRank = 1;
    auto& page = show<FamilyZhanLiPinPage>();
    stock(page, 12);
    sent();
    // No member list is stored yet, so this call just remembers the stock and asks for the
    // members; the picker has to wait for the reply.
    page.distribute(page.entries()->rows()[0]);
    EXPECT_EQ(data().manager<FamilyDataManager>().baoxiangNum, 12);
    EXPECT_EQ(sent(), std::vector<std::string>{"guild members"});
    EXPECT_EQ(popUp<FamilySelectMemberPopWindow>(), nullptr);
    // The reply reaches the page itself, which then opens the picker.
    page.setData(From<Keys::FAMILY_MEMBER>{}, members());
    turns(10);
    auto* picker = popUp<FamilySelectMemberPopWindow>();
    ASSERT_TRUE(picker && picker->list());
    ASSERT_EQ(picker->list()->size(), 2u);
    EXPECT_EQ(picker->list()->rows()[0].name, "Bob") << "the latest login first";
    // The first picker is closed so that the one found at the end can only come from the second
    // distribute.
    picker->closeWindow();
    turns(2);

    data().save(Keys::FAMILY_MEMBER, members());
    page.distribute(page.entries()->rows()[0]);
    EXPECT_TRUE(sent().empty()) << "a stored list is used as it is";
    turns(10);
    EXPECT_NE(popUp<FamilySelectMemberPopWindow>(), nullptr);
}

TEST_F(GuildSpoilsScreensTest, EachLogReplyOpensItsOwnWindowOfHandOuts) {
    auto& page = show<FamilyZhanLiPinPage>();
    // A reply without events still opens the window, with an empty list.
    page.setData(From<Keys::FAMILY_ZHANLI_PIN__FENPEI_JILU>{}, record<banghui::BangEvents>(Json::object()));
    turns(10);
    auto* first = popUp<FamilyZhanLiPinJILuPopWindow>();
    ASSERT_TRUE(first && first->list());
    EXPECT_EQ(first->list()->size(), 0u);
    first->closeWindow();
    turns(2);
    // 3700 seconds count as one whole hour, 3700 / 3600. The row's text holds the sentence and the
    // age in one string, joined by "&&".
    page.setData(
        From<Keys::FAMILY_ZHANLI_PIN__FENPEI_JILU>{},
        record<banghui::BangEvents>(
            {{"events", Json::array({{{"memberName", "Ann"}, {"type", 8}, {"value", 5}, {"seconds", 3700}}})}}));
    turns(10);
    auto* second = popUp<FamilyZhanLiPinJILuPopWindow>();
    ASSERT_TRUE(second && second->list());
    ASSERT_EQ(second->list()->size(), 1u);
    EXPECT_EQ(second->list()->rows()[0].text, "盟主给 Ann 分配了5个参战宝箱&&1小时前");
    EXPECT_EQ(openCount(), 1u);
}

TEST_F(GuildSpoilsScreensTest, TheCountStepsStayBetweenOneAndTheStock) {
    struct Case {
        int bound;
        std::vector<int> steps, counts;
    };
    // Sums are cut at both ends: with 25 in stock, 20 + 10 gives 25, and 5 - 10 gives 1. The last
    // row starts from the untouched 0, where -1 leaves 0 and -10 gives 1.
    const Case cases[] = {
        {3, {10, 1, -1, -10, -1}, {3, 3, 2, 1, 1}},
        {25, {10, 10, 10, -10, -10, -10}, {10, 20, 25, 15, 5, 1}},
        {1, {1, 10}, {1, 1}},
        {9, {-1, -10}, {0, 1}},
    };
    for (const Case& c : cases) {
        int n = 0;
        std::vector<int> counts;
        // Each result feeds the next step, as repeated taps in the window would.
        for (int delta : c.steps) counts.push_back(n = FamilyFenPeiPop::step(n, delta, c.bound));
        EXPECT_EQ(counts, c.counts) << c.bound;
    }
}

TEST_F(GuildSpoilsScreensTest, ThePickerHandsOutOnlyTheNumberItsCountWindowConfirmed) {
    // The windows share their numbers through this manager: baoxiangNum is the stock that bounds
    // the count window, and fenpeiNum is the confirmed number the picker hands out.
    auto& guilds = data().manager<FamilyDataManager>();
    guilds.baoxiangNum = 12;
    guilds.fenpeiNum = 7;  // confirmed for an earlier hand-out
    auto pick = [&] {
        open(std::make_unique<FamilySelectMemberPopWindow>(members()));
        turns(10);
        return popUp<FamilySelectMemberPopWindow>();
    };
    auto* picker = pick();
    ASSERT_TRUE(picker);
    sent();
    // Marking a member selects the row and opens the count window in the same tap.
    picker->tapMark(0);
    turns(10);
    auto* count = popUp<FamilyFenPeiPop>();
    ASSERT_TRUE(count);
    EXPECT_EQ(count->bound(), 12);
    EXPECT_EQ(guilds.fenpeiNum, 0) << "a new count window drops the number of the hand-out before";
    // The window starts at 0, so one step gives 1; the manager receives it only when OK is tapped.
    count->onStep(1);
    count->onOk();
    turns(2);
    EXPECT_EQ(guilds.fenpeiNum, 1);
    // The selected mark clears the choice and opens nothing; OK then sends nothing.
    picker->tapMark(0);
    turns(10);
    EXPECT_EQ(picker->selectedIndex(), -1);
    EXPECT_EQ(popUp<FamilyFenPeiPop>(), nullptr);
    // fenpeiNum is still 1 here, but with nobody selected OK closes the picker without a request.
    picker->onOk();
    turns(2);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(popUp<FamilySelectMemberPopWindow>(), nullptr);

    // A count window closed without OK leaves nothing to send.
    picker = pick();
    picker->tapMark(1);
    turns(10);
    ASSERT_TRUE(popUp<FamilyFenPeiPop>());
    // The 1 confirmed earlier was dropped when this window opened, so closing it leaves 0 and the
    // picker's OK is refused with a notice.
    popUp<FamilyFenPeiPop>()->closeWindow();
    turns(2);
    notices.clear();
    picker->onOk();
    turns(2);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(notices, std::vector<std::string>{"分配宝箱的数量要大于0！"});

    // A count of 0 confirmed is refused too; a count of 4 goes to the picked member.
    picker = pick();
    picker->tapMark(1);
    turns(10);
    notices.clear();
    // Here the count window itself refuses the 0: the notice comes before the picker's OK has been
    // touched.
    popUp<FamilyFenPeiPop>()->onOk();
    turns(2);
    EXPECT_EQ(notices, std::vector<std::string>{"分配宝箱的数量要大于0！"});
    // Marking another member moves the choice from row 1 to row 0 and opens a count window for
    // that member, again from 0.
    picker->tapMark(0);
    turns(10);
    for (int i = 0; i < 4; ++i) popUp<FamilyFenPeiPop>()->onStep(1);
    popUp<FamilyFenPeiPop>()->onOk();
    turns(2);
    picker->onOk();
    turns(2);
    // One request stands for the whole last part, so the refused 0 sent nothing.
    EXPECT_EQ(sent(), std::vector<std::string>{"guild spoils hand-out"});
    EXPECT_EQ(guilds.fenpeiNum, 4);
}

}  // namespace

// The guild hub's affair pages headless on the manual clock: the applicants' two orders over a
// kept list and the buttons by post; the construction's states by status and its price from
// the table; the ranking's strip and opened rows; the join page's rows through a scroll; the
// rock-paper-scissors play button by state, the round's countdown to its end, the prize rows
// and result labels, the hand window running out, and a draw asking for another hand.
#include "GuildScreensFixture.h"
#include "client/common/dat/DatTool.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/ArrivalClock.h"
#include "client/net/data/banghui/BangCaiquanResult.h"
#include "client/net/data/banghui/BangCaiquanStatus.h"
#include "client/net/data/banghui/BangContribRes.h"
#include "client/net/data/banghui/BangContribStatus.h"
#include "client/net/data/banghui/BanghuiList.h"
#include "client/net/data/banghui/BanghuiMemberList.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/FamilyDataManager.h"
#include "client/ui/displays/family/FamilyCaiQuanPage.h"
#include "client/ui/displays/family/FamilyCaiQuanPopWindow.h"
#include "client/ui/displays/family/FamilyCaiQuanResultPopWindow.h"
#include "client/ui/displays/family/FamilyJianShePage.h"
#include "client/ui/displays/family/FamilyJoinPage.h"
#include "client/ui/displays/family/FamilyRankPage.h"
#include "client/ui/displays/family/FamilyShenQingPage.h"
#include "engine/codec/TableFile.h"
#include "engine/core/Trace.h"
#include "engine/display/TextField.h"
#include "engine/testing/TouchHelpers.h"

namespace {

using namespace client::ui::displays::family;
using client::ui::kit::From;
using Keys = client::game::dataCenter::ClientDataType;
using Json = engine::codec::Json;
namespace banghui = client::net::data::banghui;

// Fills a record through its own fromObject, so a partial value such as {"win": 0} goes through
// the same parsing as a full reply. setData takes the shared pointer. A test that holds on to it
// can check afterwards whether the page changed the record.
template <class Record>
std::shared_ptr<Record> record(const Json& value) {
    auto out = std::make_shared<Record>();
    out->fromObject(value);
    return out;
}

class GuildAffairsScreensTest : public familytest::GuildScreensFixture {
protected:
    void SetUp() override {
        GuildScreensFixture::SetUp();
        writeAtlas("ui_bg_1", {"bg"});
        writeAtlas("ui_tab", {"txt_familyshenqing", "txt_familyrank"});
        writeAtlas(FamilyShenQingPage::ATLAS,
                   {"txt_all_jujue_up", "txt_level_up", "txt_jingji_up", "txt_pizhun_up", "txt_jujue_up"});
        writeAtlas(FamilyJianShePage::ATLAS,
                   {"bg", "desc", "btn_jianshe_click", "btn_jianshe_disable", "btn_csjs_click", "btn_csjs_disable"});
        writeAtlas(FamilyRankPage::ATLAS, {"btn_icon_duixing_up", "btn_icon_xiangqing_up"});
        writeAtlas(FamilyJoinPage::ATLAS, {"txt_joinfamily", "btn_find_click", "btn_icon_jiaru_up"});
        writeAtlas(FamilyCaiQuanPage::ATLAS, {"bg", "caipan", "nameBg", "btn_caiquan_click", "btn_caiquan_disable"});
        writeAtlas(FamilyCaiQuanPage::TITLE_ATLAS, {"icon_vip2"});
        writeAtlas(FamilyCaiQuanPopWindow::ATLAS, {"btn_rock_up", "btn_scissors_up", "btn_paper_up"});
        // The numbers that later tests count on: a gold construction costs 50 and the game allows
        // 5 plays. Prize rows exist for 0 and 4 only, the two ends of the clamped range, so a
        // prize type between them, such as 2, finds no row.
        writeTable(Json{
            {"levelup", {{"1", {{"exp", 1000}}}}},
            {"contrib", {{"0", {{"yuanbao", 0}}}, {"1", {{"yuanbao", 50}}}}},
            {"caiquan",
             {{"info", {{"caiquanCount", 5}, {"prizeItemId", 24000081}}},
              {"prize", {{"0", {{"yinbi", 1000}, {"itemCount", 1}}}, {"4", {{"yinbi", 8000}, {"itemCount", 3}}}}}}}});
        // The seat cases compare the defender with this id: a defender 7 is the player, a defender
        // 9 is someone else.
        data().playerId = 7;
    }
};

// The level doubles as the player id, so applicants in one list need different levels to stay
// distinct.
Json applicant(const char* name, int level, int arena) {
    return {{"server_id", 1}, {"player_id", level}, {"name", name}, {"level", level}, {"arena_rank", arena}};
}

TEST_F(GuildAffairsScreensTest, ApplicantsShowByLevelOrArenaRankAndEachReplyStartsInLevelOrder) {
    auto& page = show<FamilyShenQingPage>();
    // sent() hands over the commands since its last call and forgets them. A bare call elsewhere
    // in these tests therefore only discards what came before. Here it takes the request the page
    // makes on opening, which lets the check at the end expect nothing.
    EXPECT_EQ(sent(), std::vector<std::string>{"guild applicants"});
    const auto names = [&] {
        std::vector<std::string> out;
        for (const auto& row : page.list()->rows()) out.push_back(row.sname);
        return out;
    };
    // Levels 30, 12 and 21 against arena ranks 80, 40 and 5. Both orders are ascending: by level
    // 12, 21, 30 gives 乙, 丙, 甲, and by rank 5, 40, 80 gives 丙, 乙, 甲. No order equals the one
    // received, so an unsorted list would fail.
    const auto list = record<banghui::BanghuiMemberList>(
        {{"members", Json::array({applicant("甲", 30, 80), applicant("乙", 12, 40), applicant("丙", 21, 5)})}});
    page.setData(From<Keys::FAMILY_SHENGQING>{}, list);
    EXPECT_EQ(names(), (std::vector<std::string>{"乙", "丙", "甲"}));
    page.sortBy(FamilyShenQingPage::BY_RANK);
    EXPECT_EQ(names(), (std::vector<std::string>{"丙", "乙", "甲"}));
    EXPECT_EQ(list->members.value()[0].name, "甲") << "a sort never changes the kept list";
    page.sortBy(FamilyShenQingPage::BY_LEVEL);
    EXPECT_EQ(names(), (std::vector<std::string>{"乙", "丙", "甲"}));
    // Switches to the rank order first. Otherwise the level order expected after the reply could
    // simply be left over from before.
    page.sortBy(FamilyShenQingPage::BY_RANK);
    page.setData(From<Keys::FAMILY_SHENGQING>{}, list);
    EXPECT_EQ(names(), (std::vector<std::string>{"乙", "丙", "甲"})) << "a new reply shows the level order";
    // A reply with no members field at all must empty the rows, and sorting must then cope with a
    // list that is not there.
    page.setData(From<Keys::FAMILY_SHENGQING>{}, record<banghui::BanghuiMemberList>(Json::object()));
    EXPECT_TRUE(page.list()->rows().empty());
    page.sortBy(FamilyShenQingPage::BY_RANK);
    EXPECT_TRUE(page.list()->rows().empty());
    EXPECT_TRUE(sent().empty()) << "sorting sends nothing";
}

TEST_F(GuildAffairsScreensTest, OnlyTheLeaderAndTheViceLeaderDecide) {
    // Posts 1 and 2 are the ones that decide. 0, 3 and 4 border them on both sides, so a check
    // such as "at most 2" would fail on 0.
    const struct {
        int post;
        bool decides;
    } cases[] = {{0, false}, {1, true}, {2, true}, {3, false}, {4, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.post);
        // decides() is static and knows the post only through this manager, so the post is set
        // before the page is built.
        data().manager<client::ui::data::FamilyDataManager>().myRank = c.post;
        auto& page = show<FamilyShenQingPage>();
        page.setData(From<Keys::FAMILY_SHENGQING>{},
                     record<banghui::BanghuiMemberList>({{"members", Json::array({applicant("甲", 30, 8)})}}));
        turns(3);
        EXPECT_EQ(FamilyShenQingPage::decides(), c.decides);
        notices.clear();
        sent();
        page.rejectAll();
        if (c.decides) {
            EXPECT_EQ(sent(), std::vector<std::string>{"guild refusals"});
            EXPECT_TRUE(notices.empty());
        } else {
            EXPECT_TRUE(sent().empty());
            EXPECT_EQ(notices, std::vector<std::string>{FamilyShenQingPage::NO_RIGHT});
        }
        // Of the three calls, only rejectAll checks the post itself. approve and reject send their
        // command for each post in the table, also where decides() is false. The row is still in
        // the list after approve, which is why rows()[0] can be used again.
        page.approve(page.list()->rows()[0]);
        page.reject(page.list()->rows()[0]);
        EXPECT_EQ(sent(), (std::vector<std::string>{"guild acceptance", "guild refusal"}));
        // Takes this round's page off the stage and lets two turns pass, so that the next post
        // starts with a page of its own.
        page.removeFromParent(true);
        turns(2);
    }
}

TEST_F(GuildAffairsScreensTest, ConstructionIsRefusedOnThePageOnceTheStatusSaysBuilt) {
    // Only a contribution above zero counts as built. The negative value is there to catch a test
    // for "not zero".
    const struct {
        int contrib;
        bool built;
    } cases[] = {{0, false}, {1, true}, {-3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.contrib);
        auto& page = show<FamilyJianShePage>();
        EXPECT_EQ(sent(), std::vector<std::string>{"guild construction state"});
        page.setData(From<Keys::FAMILY_JIANSHE>{}, record<banghui::BangContribStatus>({{"contrib", c.contrib}}));
        EXPECT_EQ(page.showsBuilt(), c.built);
        EXPECT_TRUE(page.events()->rows().empty()) << "a status without events";
        notices.clear();
        // Tries both kinds of construction in a row. When built, each gives its own notice, hence
        // two. When not built, both are sent, because sending alone does not mark the page as
        // built; that waits for a reply.
        for (int type : {FamilyJianShePage::PLAIN, FamilyJianShePage::GOLD}) page.build(type);
        if (c.built) {
            EXPECT_TRUE(sent().empty());
            EXPECT_EQ(notices, (std::vector<std::string>(2, FamilyJianShePage::BUILT)));
        } else {
            EXPECT_EQ(sent(), (std::vector<std::string>(2, "guild construction")));
        }
        page.removeFromParent(true);
        turns(2);
    }
}

TEST_F(GuildAffairsScreensTest, ASuccessfulConstructionAsksForTheStatusAndTheEventsShow) {
    auto& page = show<FamilyJianShePage>();
    EXPECT_EQ(FamilyJianShePage::goldPrice(), "50");
    sent();
    // A result with contribution 0 is no success: the page neither asks for the status nor changes
    // its state.
    page.setData(From<Keys::FAMILY_JIANSHE_RES>{}, record<banghui::BangContribRes>({{"contrib", 0}}));
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(page.showsBuilt());
    page.setData(From<Keys::FAMILY_JIANSHE_RES>{}, record<banghui::BangContribRes>({{"contrib", 100}}));
    EXPECT_EQ(notices.back(), FamilyJianShePage::DONE);
    // The success alone switches the page to built, while contrib() still reads 0 because it is
    // filled by the status, which has only just been asked for.
    EXPECT_TRUE(page.showsBuilt()) << "before the status comes";
    EXPECT_EQ(page.contrib(), 0);
    EXPECT_EQ(sent(), std::vector<std::string>{"guild construction state"});
    page.setData(
        From<Keys::FAMILY_JIANSHE>{},
        record<banghui::BangContribStatus>(
            {{"contrib", 100},
             {"events", Json::array({{{"memberName", "阿福"}, {"type", 1}, {"value", 100}, {"seconds", 5}}})}}));
    ASSERT_EQ(page.events()->rows().size(), 1u);
    // A row joins the event's line and its age with "&&" in one string. An age of 5 seconds reads
    // 刚刚.
    EXPECT_EQ(page.events()->rows()[0].text, "阿福 建设了联盟，联盟经验增加100&&刚刚");
}

TEST_F(GuildAffairsScreensTest, AGuildTableWithoutTheGoldRowLeavesThePriceEmpty) {
    // Replaces the table from SetUp, so the construction prices and the whole game section are
    // gone, not only the gold row. The play limit then falls back to its default.
    writeTable(Json{{"levelup", Json::object()}});
    EXPECT_EQ(FamilyJianShePage::goldPrice(), "");
    auto& page = show<FamilyJianShePage>();
    // The label is created even when there is no price to put in it.
    ASSERT_NE(page.priceLabel(), nullptr);
    EXPECT_EQ(FamilyCaiQuanPage::playLimit(), FamilyCaiQuanPage::DEFAULT_LIMIT);
    banghui::BangCaiquanResult win;
    win.prizeType = 3;
    const auto prizes = FamilyCaiQuanPage::prizesOf(win);
    // A win keeps its two entries, item first and silver second, even without a table. The item id
    // falls to 0 and both quantities to 0, so code that reads the entries by position still works.
    ASSERT_EQ(prizes.size(), 2u);
    EXPECT_EQ(prizes[0].itemid, 0);
    EXPECT_EQ(prizes[0].quantity, 0);
    EXPECT_EQ(prizes[1].itemid, -2);
    EXPECT_EQ(prizes[1].quantity, 0);
}

TEST_F(GuildAffairsScreensTest, TheRankingPutsTheOwnGuildOnItsStripAndOpensOneRowAtATime) {
    auto& page = show<FamilyRankPage>();
    const auto guild = [](int rank, const char* name, int server) {
        return Json{{"banghui_id", rank},          {"rank", rank},         {"name", name},
                    {"leader_name", "黑胡子船长"}, {"level", 3},           {"memberCount", 5},
                    {"leader_server_id", server},  {"leader_player_id", 9}};
    };
    // The first entry of the reply is the player's own guild and goes to the strip. The other
    // three fill the list, where the same guild appears again at its rank. The strip shortens the
    // leader 黑胡子船长 to 黑胡子.
    page.setData(From<Keys::FAMILY_RANK_LIST>{},
                 record<banghui::BanghuiList>({{"banghuis", Json::array({guild(2, "我盟", 1), guild(1, "甲盟", 1),
                                                                         guild(2, "我盟", 1), guild(3, "乙盟", 0)})}}));
    EXPECT_EQ(page.stripTexts(), (std::vector<std::string>{"2", "我盟", "黑胡子", "3", "5"}));
    ASSERT_EQ(page.list()->size(), 3u);
    page.openRow(0);
    // Opening row 2 has to shut row 0, which the call before opened.
    page.openRow(2);
    EXPECT_FALSE(page.list()->rows()[0].open);
    EXPECT_TRUE(page.list()->rows()[2].open);
    sent();
    notices.clear();
    // Lining up answers with a notice alone and sends no command, while the details of the same
    // guild do send one.
    page.lineUp(*page.list()->rows()[2].guild);
    EXPECT_EQ(notices, std::vector<std::string>{FamilyRankPage::NO_LINE_UP});
    EXPECT_TRUE(sent().empty());
    page.details(*page.list()->rows()[2].guild);
    EXPECT_EQ(sent(), std::vector<std::string>{"guild detail"});

    page.setData(From<Keys::FAMILY_RANK_LIST>{},
                 record<banghui::BanghuiList>({{"banghuis", Json::array({guild(4, "独盟", 1)})}}));
    EXPECT_EQ(page.stripTexts()[1], "独盟");
    EXPECT_EQ(page.list()->size(), 0u) << "one entry fills the strip alone";
}

// Twenty guilds of a guild list reply.
Json twentyGuilds() {
    auto guilds = Json::array();
    // Ids and ranks run from 1 to 20 and are what tells the rows apart, since the names are all
    // alike. On the ranking page the first guild goes to the strip, which leaves 19 rows.
    for (int rank = 1; rank <= 20; ++rank)
        guilds.push_back(Json{{"banghui_id", rank},
                              {"rank", rank},
                              {"name", "盟"},
                              {"leader_name", "船长"},
                              {"level", 1},
                              {"memberCount", 1},
                              {"leader_server_id", 1},
                              {"leader_player_id", 9}});
    return guilds;
}

// A row's tap survives the list's scroll: only a move of more than ten pixels sideways cancels it.
TEST_F(GuildAffairsScreensTest, ARankingRowOpensOnAVerticalDragAndStaysShutOnElevenPixelsSideways) {
    auto& page = show<FamilyRankPage>();
    page.setData(From<Keys::FAMILY_RANK_LIST>{}, record<banghui::BanghuiList>({{"banghuis", twentyGuilds()}}));
    client::ui::components::Loading::hideLoading();  // as the reply's arrival does
    turns(2);
    // The helper is shared with the join page's test. It gets the stage, the list and a way to let
    // two turns pass.
    familytest::expectTapsSurviveScroll(*stage, *page.list(), [this] { turns(2); });
}

// The join page's rows take their taps the same way.
TEST_F(GuildAffairsScreensTest, AJoinRowOpensOnAVerticalDragAndStaysShutOnElevenPixelsSideways) {
    auto& page = show<FamilyJoinPage>();
    page.setData(From<Keys::FAMILY_JOIN_SEARCH_RES>{}, record<banghui::BanghuiList>({{"banghuis", twentyGuilds()}}));
    client::ui::components::Loading::hideLoading();  // as the reply's arrival does
    turns(2);
    familytest::expectTapsSurviveScroll(*stage, *page.list(), [this] { turns(2); });
}

// delay is the seconds the round still runs, with 0 for no round, and count is the plays already
// used. A defender of 0 stands for a seat whose holder is not known.
Json status(int delay, int defender, int count, const char* name = "守方") {
    return {{"delay", delay},
            {"caiquan_count", count},
            {"defender", {{"player_id", defender}, {"name", name}, {"level", 20}, {"vip", 2}}},
            {"attacker", Json::object()}};
}

TEST_F(GuildAffairsScreensTest, ThePlayButtonFollowsTheSeatThePlayerAndThePlaysLeft) {
    // Used-up plays come first: 5 or 6 of 5 disable the button and show the notice in place of the
    // countdown, round or no round. With plays left, the button is enabled when there is no round
    // or when another known player holds the seat. The countdown runs whenever there is a round
    // and a play left.
    const struct {
        Json status;
        bool enabled, counting;
        const char* time;  // null: the countdown's own text
    } cases[] = {
        {status(600, 7, 1), false, true, nullptr},  // the player holds the seat
        {status(600, 0, 1), false, true, nullptr},  // a seat of nobody known
        {status(600, 9, 1), true, true, nullptr},   // another holds it: challenge
        {status(0, 0, 1), true, false, ""},         // no round
        {status(600, 9, 5), false, false, FamilyCaiQuanPage::NO_PLAYS},
        {status(0, 0, 6), false, false, FamilyCaiQuanPage::NO_PLAYS},
    };
    auto& page = show<FamilyCaiQuanPage>();
    EXPECT_EQ(sent(), std::vector<std::string>{"guild game state"});
    EXPECT_EQ(page.limit(), 5);
    // Before any status the count reads 0 against the limit from the table.
    EXPECT_EQ(page.countText()->text(), "0/5");
    // One page takes all the cases in turn, so a case without a round also checks that the name,
    // badges and time of an earlier round are cleared.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status.dump());
        page.setData(From<Keys::FAMILY_CAIQUAN_OPEN>{}, record<banghui::BangCaiquanStatus>(c.status));
        EXPECT_EQ(page.playButton()->isEnabled(), c.enabled);
        EXPECT_EQ(page.countdownRunning(), c.counting);
        if (c.time) {
            EXPECT_EQ(page.timeText()->text(), c.time);
        }
        EXPECT_EQ(page.countText()->text(), std::to_string(c.status["caiquan_count"].get<int>()) + "/5");
        // The seat depends on the delay alone. With 600 seconds left and no plays left, the
        // countdown is gone but the defender's name and badges still show.
        const bool seated = c.status["delay"].get<int>() > 0;
        EXPECT_EQ(page.seatName(true)->text(), seated ? "守方" : "");
        EXPECT_EQ(page.showsBadges(true), seated);
    }
}

TEST_F(GuildAffairsScreensTest, TheRoundCountdownShowsEachSecondBeforeTakingItOff) {
    auto& page = show<FamilyCaiQuanPage>();
    page.setData(From<Keys::FAMILY_CAIQUAN_OPEN>{}, record<banghui::BangCaiquanStatus>(status(3, 9, 1)));
    // The first entry is taken before any tick, as the status has just set it.
    std::vector<std::string> shown{page.timeText()->text()};
    // Ten ticks make one second. From 3, the first step writes 3 and leaves 2, the second writes 2
    // and leaves 1, and the third writes 1, reaches 0 and clears the text. The fourth step shows
    // that it stays cleared.
    for (int second = 0; second < 4; ++second) {
        ticks(10);
        shown.push_back(page.timeText()->text());
    }
    // The first two steps show the whole 3 s; the last writes 00:00:01 and clears it at once.
    EXPECT_EQ(shown, (std::vector<std::string>{"00:00:03", "00:00:03", "00:00:02", "", ""}))
        << "it never shows 00:00:00";
    EXPECT_FALSE(page.countdownRunning());
    EXPECT_TRUE(page.playButton()->isEnabled());
    // Starts a long round again, so that the status after it has a running countdown to stop.
    page.setData(From<Keys::FAMILY_CAIQUAN_OPEN>{}, record<banghui::BangCaiquanStatus>(status(600, 9, 1)));
    page.setData(From<Keys::FAMILY_CAIQUAN_OPEN>{}, record<banghui::BangCaiquanStatus>(status(0, 0, 1)));
    EXPECT_FALSE(page.countdownRunning()) << "a status without a round stops it";
    EXPECT_EQ(page.timeText()->text(), "");
}

TEST_F(GuildAffairsScreensTest, TheResultLinesCutTheNamesAndAWinGivesTheClampedPrizeRow) {
    const struct {
        const char* member;
        int value;
        const char* line;
    } lines[] = {
        {"一二三四五六七", 0, "一二三四 和 对手 平局 \n刚刚"},
        {"一二三四五六七", 1, "一二三四五 赢了 对手 获得奖励 \n刚刚"},
        {"一二三四五六七", -1, ""},
    };
    // The seven-character name is cut to four characters in a draw and to five in a win, whose
    // line also mentions the prize. A value of -1 gives an empty line, so a defeat is not reported
    // here.
    for (const auto& l : lines) {
        banghui::BangEvent event;
        event.fromObject({{"memberName", l.member}, {"otherName", "对手"}, {"value", l.value}, {"seconds", 3}});
        EXPECT_EQ(FamilyCaiQuanPage::resultLine(event), l.line) << l.value;
    }
    // Types outside the table are clamped to its ends: 9 takes row 4 with 3 items and 8000 silver,
    // and -1 takes row 0 with 1 and 1000. Type 2 lies inside the range but has no row, so both
    // quantities are 0 while the item id still comes from the general section.
    const struct { int prizeType, item, silver; } prizes[] = {{9, 3, 8000}, {-1, 1, 1000}, {0, 1, 1000}, {2, 0, 0}};
    for (const auto& p : prizes) {
        banghui::BangCaiquanResult win;
        win.prizeType = p.prizeType;
        const auto items = FamilyCaiQuanPage::prizesOf(win);
        ASSERT_EQ(items.size(), 2u);
        EXPECT_EQ(items[0].itemid, 24000081);
        EXPECT_EQ(items[0].quantity, p.item) << p.prizeType;
        EXPECT_EQ(items[1].itemid, -2);
        EXPECT_EQ(items[1].quantity, p.silver) << p.prizeType;
    }
    using Window = FamilyCaiQuanResultPopWindow;
    // A win without a losing hand reads as unchallenged, whether or not an opponent is named. The
    // winning hand is passed first in either case, but the label starts with the player's own:
    // 布>石头 for a win, 剪刀<石头 for a loss. A type that is neither leaves title and label empty.
    const struct {
        int type;
        const char *win, *lost, *opponent, *title, *label;
    } results[] = {
        {Window::WIN, "布", "石头", "海蛇", "恭喜你", "你赢了  海蛇(布>石头),获得以下物品"},
        {Window::WIN, "布", "", "", "恭喜你", Window::UNCHALLENGED},
        {Window::WIN, "布", "", "海蛇", "恭喜你", Window::UNCHALLENGED},
        {Window::LOST, "石头", "剪刀", "海蛇", "很遗憾", "你输给了  海蛇(剪刀<石头)"},
        {2, "石头", "剪刀", "海蛇", "", ""},
    };
    for (const auto& r : results) {
        EXPECT_EQ(Window::titleOf(r.type), r.title) << r.label;
        EXPECT_EQ(Window::labelOf(r.type, r.win, r.lost, r.opponent), r.label);
    }
}

TEST_F(GuildAffairsScreensTest, AWinOrALossOpensItsResultAndAsksAgainWhileADrawAsksForAnotherHand) {
    auto& page = show<FamilyCaiQuanPage>();
    page.setData(From<Keys::FAMILY_CAIQUAN_OPEN>{}, record<banghui::BangCaiquanStatus>(status(600, 9, 1)));
    sent();
    // A result of 0 is a draw. It opens the hand window again instead of a result, and the round's
    // state is not asked for.
    page.setData(From<Keys::FAMILY_CAIQUAN_PRIZE>{}, record<banghui::BangCaiquanResult>({{"win", 0}}));
    turns(4);
    auto* hand = popUp<FamilyCaiQuanPopWindow>();
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(hand->attacker());
    EXPECT_TRUE(hand->again());
    EXPECT_TRUE(sent().empty()) << "no new state after a draw";
    // again() is what turns this choice into a rematch command. Choosing also closes the window,
    // with the same notice as its other ways of closing.
    hand->choose(3);
    turns(2);
    EXPECT_EQ(sent(), std::vector<std::string>{"guild game rematch"});
    EXPECT_EQ(notices.back(), FamilyCaiQuanPopWindow::CLOSING);

    page.setData(From<Keys::FAMILY_CAIQUAN_PRIZE>{},
                 record<banghui::BangCaiquanResult>(
                     {{"win", 1}, {"attacker", "海蛇"}, {"prizeType", 4}, {"my_chuquan", 3}, {"other_chuquan", 1}}));
    turns(4);
    auto* result = popUp<FamilyCaiQuanResultPopWindow>();
    ASSERT_NE(result, nullptr);
    // Hand 3 is 布 and hand 1 is 石头, so 3 against 1 reads 布>石头. In the loss further down, 2 against
    // 1 reads 剪刀<石头.
    EXPECT_EQ(result->label()->text(), "你赢了  海蛇(布>石头),获得以下物品");
    EXPECT_EQ(result->items()->size(), 2u);
    EXPECT_FALSE(page.holdsStatus()) << "a win forgets the kept status";
    EXPECT_EQ(sent(), std::vector<std::string>{"guild game state"});
    // The first result has to go before the next one comes, or the lookup below could find the old
    // window.
    result->closeWindow();
    turns(2);
    page.setData(From<Keys::FAMILY_CAIQUAN_PRIZE>{},
                 record<banghui::BangCaiquanResult>(
                     {{"win", -1}, {"attacker", "海蛇"}, {"my_chuquan", 2}, {"other_chuquan", 1}}));
    turns(4);
    result = popUp<FamilyCaiQuanResultPopWindow>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->label()->text(), "你输给了  海蛇(剪刀<石头)");
    // A loss opens the same window with an empty list, and like the win it asks for the state
    // again.
    EXPECT_EQ(result->items()->size(), 0u);
    EXPECT_EQ(sent(), std::vector<std::string>{"guild game state"});
}

TEST_F(GuildAffairsScreensTest, TheHandWindowRunsOutClosesAndAsksForTheStateAnew) {
    auto& window = open(std::make_unique<FamilyCaiQuanPopWindow>(false));
    turns(4);
    ASSERT_NE(window.countdown(), nullptr);
    EXPECT_EQ(window.countdown()->text(), FamilyCaiQuanPopWindow::countdownLine(30)) << "the first tick at once";
    sent();
    // 290 ticks are 29 seconds, which takes the line from 30 to 1. The window is still open and
    // has sent nothing. The next ten ticks end it.
    ticks(290);
    EXPECT_EQ(window.countdown()->text(), FamilyCaiQuanPopWindow::countdownLine(1));
    EXPECT_EQ(popUp<FamilyCaiQuanPopWindow>(), &window);
    EXPECT_TRUE(sent().empty());
    ticks(10);
    turns(2);
    EXPECT_EQ(popUp<FamilyCaiQuanPopWindow>(), nullptr);
    EXPECT_EQ(sent(), std::vector<std::string>{"guild game state"});
    EXPECT_EQ(notices.back(), FamilyCaiQuanPopWindow::CLOSING);
    // Two more seconds after the end would bring a second request if the countdown were still
    // running.
    ticks(20);
    EXPECT_TRUE(sent().empty()) << "once";
}

TEST_F(GuildAffairsScreensTest, TheHandWindowsCloseButtonSendsNothing) {
    auto& window = open(std::make_unique<FamilyCaiQuanPopWindow>(true));
    turns(4);
    sent();
    window.closeWindow();
    turns(2);
    EXPECT_EQ(notices.back(), FamilyCaiQuanPopWindow::CLOSING);
    // 400 ticks are 40 seconds, well past the 30 of the countdown. Silence until then shows that
    // closing the window also stopped its countdown, whose end would have asked for the state.
    ticks(400);
    EXPECT_TRUE(sent().empty());
}

}  // namespace

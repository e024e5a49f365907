// The activity hub's model: the entries of "04" from the player's level, the server's switches
// and the stored replies; the level prizes; a login streak's day rows in the numeric order of
// their keys; the maintenance answer's notices; and the treasure-land cache's rule of when to
// ask for the tiers.
#include "client/ui/data/QiYuDataManager.h"

#include "../UiFixture.h"
#include "client/GlobalVars.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/SwitchSetting.h"
#include "client/net/data/huodong/CanBaiQueryResult.h"
#include "client/net/data/huodong/CanBaiSignResult.h"
#include "client/net/data/huodong/ContinuousLoginQueryResult.h"
#include "client/net/data/huodong/FudiQueryResult.h"
#include "client/net/data/huodong/LevelPrizeQueryRes.h"
#include "client/net/data/huodong/ZhidianGainResult.h"
#include "client/net/data/huodong/ZhidianQueryResult.h"
#include "client/net/data/huodong/cz/ConsumeHuodongQueryRes.h"
#include "client/net/data/huodong/cz/InvPrizeQueryRes.h"
#include "client/net/data/huodong/cz/MonthCardHuodongQueryRes.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/data/FudiManager.h"

namespace {

using client::game::dataCenter::ClientDataType;
using client::ui::data::FudiManager;
using client::ui::data::QiYuDataManager;
using Json = engine::codec::Json;
namespace huodong = client::net::data::huodong;

// Members missing from the object are left to the record's own fromObject. Several tests below
// depend on this, as they send replies that lack a member and look at what the model makes of it.
template <class Record>
std::shared_ptr<Record> record(const Json& object) {
    auto made = std::make_shared<Record>();
    made->fromObject(object);
    return made;
}

class QiYuDataManagerTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Notices are caught as text instead of being shown. The hook still has to return a
        // display object, so it hands back an empty sprite.
        client::croe::GameHandle::Hooks hooks;
        hooks.createSystemNotice = [this](const std::string& text) {
            notices.push_back(text);
            return std::make_unique<engine::display::Sprite>();
        };
        hub().setHooks(std::move(hooks));
    }
    static client::croe::GameHandle& hub() { return client::croe::GameHandle::getInstance(); }
    static QiYuDataManager& model() { return client::ui::data::qiyuData(); }
    static void level(int value) {
        // A whole new player record is put in each time, so nothing but the level carries meaning
        // in the hub's choice of entries.
        auto player = std::make_shared<client::net::data::player::PlayerData>();
        player->level = value;
        hub().data().initPlayerData(player);
    }
    static void switches(bool inv, bool monthCard) {
        // The setting is global and is replaced whole, so one call fixes both switches; it stays
        // in force until another round replaces or clears it.
        client::GlobalVars::setting() =
            record<client::net::data::SwitchSetting>({{"openInv", inv}, {"openMonthCard", monthCard}});
    }
    std::vector<std::string> notices;
    static std::vector<std::string> types() {
        std::vector<std::string> out;
        for (const auto& entry : model().getQiYuAcitivities())
            out.push_back(entry.type + (entry.index >= 0 ? "#" + std::to_string(entry.index) : ""));
        return out;
    }
};

TEST_F(QiYuDataManagerTest, TheHubListsItsActivitiesByLevelSwitchesAndStoredReplies) {
    struct Case {
        const char* what;
        int level;
        std::function<void()> stored;
        std::vector<std::string> expected;
    };
    // Every reply is stored in a state that earns it an entry: time remains for the rebate, two
    // digs are left, and only the prizes of levels 3 and 5 are taken. The two streaks and the two
    // masters give two entries each.
    const auto everything = [] {
        hub().data().save(ClientDataType::CONTINUOUS_LANDING_RESULT,
                          std::make_shared<std::vector<huodong::ContinuousLoginQueryResult>>(2));
        hub().data().save(ClientDataType::CONSUME_REBATE_QUERY,
                          record<huodong::cz::ConsumeHuodongQueryRes>({{"remain", 3600}}));
        hub().data().save(ClientDataType::INVITATION_CODE_QUERY, record<huodong::cz::InvPrizeQueryRes>({}));
        hub().data().save(ClientDataType::MONTH_CARD_QUERY, record<huodong::cz::MonthCardHuodongQueryRes>({}));
        hub().data().save(ClientDataType::LANGHUANFUDI_QUERY, record<huodong::FudiQueryResult>({{"left", 2}}));
        hub().data().save(ClientDataType::LEVEL_PRIZE_DATA,
                          record<huodong::LevelPrizeQueryRes>({{"levels", Json::array({3, 5})}}));
        hub().data().save(
            ClientDataType::ZHIDIAN_DATA,
            record<huodong::ZhidianQueryResult>({{"zhidians", Json::array({Json::object(), Json::object()})}}));
    };
    // A higher level does not just add entries at the end. The dice board takes the second place
    // at 15, the stakes come right behind it, and fishing slips in before the cultivation entry,
    // so the whole order is compared.
    const Case cases[] = {
        {"nothing stored at 13", 13, [] {}, {"laMian", "CanBaiQueryResult"}},
        {"cultivation from 14", 14, [] {}, {"laMian", "CanBaiQueryResult", "xiulianOpen"}},
        {"dice board from 15", 15, [] {}, {"laMian", "tanBaoOpen", "CanBaiQueryResult", "xiulianOpen"}},
        {"stakes from 16", 16, [] {}, {"laMian", "tanBaoOpen", "caiQuan", "CanBaiQueryResult", "xiulianOpen"}},
        {"fishing from 20",
         20,
         [] {},
         {"laMian", "tanBaoOpen", "caiQuan", "CanBaiQueryResult", "kaorouFirstPage", "xiulianOpen"}},
        {"every stored reply, switches on",
         10,
         [&] {
             everything();
             switches(true, true);
         },
         {"laMian", "continuousLoginResult#0", "continuousLoginResult#1", "consumeRebateQuery", "InvitationCodeQuery",
          "monthCardQuery", "langhuanfudiQuery", "LevelPrizeData", "CanBaiQueryResult", "ZhiDianData#0",
          "ZhiDianData#1"}},
        {"the switches off hide the invitation and the month card",
         10,
         [&] {
             // Both replies are stored just as in the case before, which shows that the stored
             // reply is not enough for these two entries: the switch has to be on as well.
             everything();
             switches(false, false);
         },
         {"laMian", "continuousLoginResult#0", "continuousLoginResult#1", "consumeRebateQuery", "langhuanfudiQuery",
          "LevelPrizeData", "CanBaiQueryResult", "ZhiDianData#0", "ZhiDianData#1"}},
        {"spent rebate, dug-out land and every level prize taken",
         10,
         [] {
             // A stored reply with nothing left in it hides its entry just as a missing one does.
             // The nine levels are all the prizes there are; leaving out a single one would keep
             // the entry.
             hub().data().save(ClientDataType::CONSUME_REBATE_QUERY,
                               record<huodong::cz::ConsumeHuodongQueryRes>({{"remain", 0}}));
             hub().data().save(ClientDataType::LANGHUANFUDI_QUERY, record<huodong::FudiQueryResult>({{"left", 0}}));
             hub().data().save(
                 ClientDataType::LEVEL_PRIZE_DATA,
                 record<huodong::LevelPrizeQueryRes>({{"levels", Json::array({3, 5, 10, 15, 21, 26, 30, 33, 35})}}));
         },
         {"laMian", "CanBaiQueryResult"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing comes first, as the level and the replies are stored into the same data center
        // afterwards. Otherwise the cases with an empty setup would list what earlier ones left.
        hub().data().clearClintData();
        // Cases that set no switches run with no setting at all, so the list must be built without
        // one.
        client::GlobalVars::setting() = nullptr;
        level(c.level);
        c.stored();
        EXPECT_EQ(types(), c.expected);
    }
}

TEST_F(QiYuDataManagerTest, LevelPrizesGiveTheirGoldAndAreTakenByTheStoredLevels) {
    EXPECT_EQ(QiYuDataManager::prizeGold(10), 100);
    EXPECT_EQ(QiYuDataManager::prizeGold(21), 300);
    EXPECT_EQ(QiYuDataManager::prizeGold(15), 300);
    // A level between two prizes earns nothing; the lookup wants the exact level and does not take
    // the nearest one below.
    EXPECT_EQ(QiYuDataManager::prizeGold(11), 0);
    auto rows = model().getLevelPrizeList();
    // The checks further down read up to index 8, so a shorter list has to end the test here.
    ASSERT_EQ(rows.size(), 9u);
    for (const auto& row : rows) EXPECT_FALSE(row.geted) << "nothing stored: nothing taken";
    hub().data().save(ClientDataType::LEVEL_PRIZE_DATA,
                      record<huodong::LevelPrizeQueryRes>({{"levels", Json::array({5, 35})}}));
    // The rows are asked for again because the list is made at the call; rows already handed out
    // do not learn of a newly stored reply.
    rows = model().getLevelPrizeList();
    std::vector<int> taken;
    for (const auto& row : rows)
        if (row.geted) taken.push_back(row.id);
    // The reply names levels while the rows are numbered from 1. Levels 5 and 35 are the second
    // and the ninth prize, hence ids 2 and 9.
    EXPECT_EQ(taken, (std::vector<int>{2, 9}));
    EXPECT_EQ(rows[0].level, 3);
    EXPECT_EQ(rows[8].prize, 1000);
}

TEST_F(QiYuDataManagerTest, LoginStreakDaysFollowTheNumericOrderOfTheirKeys) {
    // Days and items are keyed by number written as text, and the keys are given out of order.
    // Read as text the days would run 1, 10, 2, which would put the two-item day second. The
    // states cover the first two days only.
    const auto streak = record<huodong::ContinuousLoginQueryResult>(
        {{"huoDongId", "new"},
         {"actions",
          {{"10", {{"2", {{"type", "yinBi"}, {"count", 500}}}, {"1", {{"type", "yuanBao"}, {"count", 20}}}}},
           {"2", {{"1", {{"type", "item"}, {"id", 24000001}, {"count", 1}}}}},
           {"1", {{"1", {{"type", "yuanBao"}, {"count", 10}}}}}}},
         {"gainInfo", {{"1", 2}, {"2", 1}}}});
    // The last argument comes back on each row as its pool id, along with the activity's own id,
    // so a row can be used without the streak it came from.
    const auto rows = QiYuDataManager::getContinuousLandingList(*streak, nullptr, 3);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].day, 1);
    EXPECT_EQ(rows[0].gainState, 2);
    EXPECT_EQ(rows[1].gainState, 1);
    EXPECT_EQ(rows[2].gainState, 0) << "no state sent for the third day";
    // The bounds-checked access turns an empty day into a failed test instead of an invalid read.
    EXPECT_EQ(rows[1].items.at(0).itemId(), 24000001);
    ASSERT_EQ(rows[2].items.size(), 2u) << "the day keyed 10 comes third";
    // Currencies have no item id of their own and get negative ones: -1 for "yuanBao" and -2 for
    // "yinBi". The items follow the order of their keys too, although key 2 is written before key
    // 1.
    EXPECT_EQ(rows[2].items[0].itemId(), -1) << "gold first, by its key";
    EXPECT_EQ(rows[2].items[1].itemId(), -2);
    EXPECT_EQ(rows[2].huoDongId, "new");
    EXPECT_EQ(rows[2].poolId, 3);
}

TEST_F(QiYuDataManagerTest, AMaintenanceAnswerNoticesByItsOutcomeAndUpdatesTheStoredState) {
    struct Case {
        Json answer;
        const char* notice;
    };
    // The three answers take one branch each. A set "again" brings the reminder not to break off;
    // without it, an item id of 0 means no prize and brings the promise of one; a real item brings
    // the notice that counts the days, 3 in this case.
    const Case cases[] = {
        {{{"id", 2}, {"days", 1}, {"can", false}, {"again", 1}}, "每日养护，不可中断。"},
        {{{"id", 2}, {"days", 4}, {"can", false}, {"item", {{"itemid", 0}}}},
         "连续养护可获得宝物、神秘饰品、高级技能等你拿。"},
        {{{"id", 3}, {"days", 3}, {"can", false}, {"item", {{"itemid", 99}, {"quantity", 1}}}}, "连续3天，定有收获。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notice);
        // The state before differs from each answer in all three members: the id is 1, the days
        // are 2 and "can" is true. A member that was not carried over is therefore noticed in
        // every round.
        hub().data().save(ClientDataType::CANBAI_QUERY_RESULT,
                          record<huodong::CanBaiQueryResult>({{"id", 1}, {"days", 2}, {"can", true}}));
        model().onCanBaiSignResult(record<huodong::CanBaiSignResult>(c.answer));
        // Taking the last element of an empty list is undefined, so a missing notice has to stop
        // the test first. Notices pile up over the rounds, and the last one is this round's.
        ASSERT_FALSE(notices.empty());
        EXPECT_EQ(notices.back(), c.notice);
        const auto stored = hub().data().get(ClientDataType::CANBAI_QUERY_RESULT);
        EXPECT_EQ(stored->id, c.answer["id"].get<int>());
        EXPECT_EQ(stored->days, c.answer["days"].get<int>());
        EXPECT_FALSE(stored->can);
    }
}

TEST_F(QiYuDataManagerTest, AGuidanceEntryKeepsItsOwnRecordWhenAnotherIsThanked) {
    hub().data().save(ClientDataType::ZHIDIAN_DATA,
                      record<huodong::ZhidianQueryResult>(
                          {{"zhidians", Json::array({{{"id", 1}, {"exp", 600}}, {{"id", 2}, {"exp", 1200}}})}}));
    // The entries' own pointers are kept past the reply, as an open screen would keep them, so the
    // test can see whether removing one master disturbs what another entry reads.
    std::vector<std::shared_ptr<const huodong::Zhidian>> masters;
    for (const auto& entry : model().getQiYuAcitivities())
        if (entry.zhiDian) masters.push_back(entry.zhiDian);
    ASSERT_EQ(masters.size(), 2u);
    // The answer points at the master by index as well as by id; index 0 is the first one, whose
    // id is 1.
    model().onGainResult(record<huodong::ZhidianGainResult>({{"index", 0}, {"npc", 1}, {"succ", true}}));
    // The entries handed out before the thanks still read their own masters.
    EXPECT_EQ(masters[0]->id, 1);
    EXPECT_EQ(masters[1]->id, 2);
    EXPECT_EQ(masters[1]->exp, 1200);
    std::vector<std::string> left;
    for (const auto& entry : model().getQiYuAcitivities())
        if (entry.zhiDian) left.push_back(std::to_string(entry.index) + ":" + std::to_string(entry.zhiDian->id));
    // The second master moves up to index 0 once the first has gone. An index is a place in the
    // current list, so after a thanks it has to be read from a fresh list and not from an old
    // entry.
    EXPECT_EQ(left, std::vector<std::string>{"0:2"});
}

// Only an answer that says the thanks was taken ends the guidance: one that says it was not, or
// says nothing of it, leaves the entry as the server still holds it.
TEST_F(QiYuDataManagerTest, AThanksNotTakenKeepsItsEntryAndSaysSo) {
    // The second answer leaves "succ" out altogether and must be treated just like an outright
    // false.
    for (const Json& answer : {Json{{"index", 0}, {"npc", 1}, {"succ", false}}, Json{{"index", 0}, {"npc", 1}}}) {
        SCOPED_TRACE(answer.dump());
        hub().data().save(ClientDataType::ZHIDIAN_DATA, record<huodong::ZhidianQueryResult>(
                                                            {{"zhidians", Json::array({{{"id", 1}, {"exp", 600}}})}}));
        // Emptied each round so that the comparison also proves that exactly one notice was given.
        notices.clear();
        model().onGainResult(record<huodong::ZhidianGainResult>(answer));
        EXPECT_EQ(notices, std::vector<std::string>{QiYuDataManager::ZHIDIAN_FAILED_NOTICE});
        EXPECT_EQ(hub().data().get(ClientDataType::ZHIDIAN_DATA)->zhidians.size(), 1u);
    }
}

TEST_F(QiYuDataManagerTest, TheTreasureLandIsAskedForItsTiersOnlyWhenItHasNoneOrTheRunChanged) {
    // A cache of the test's own, so no other test's replies are in it.
    FudiManager cache;
    EXPECT_TRUE(cache.isRequestFudis()) << "nothing cached";
    cache.takeReply(*record<huodong::FudiQueryResult>({{"huodongId", "a"}, {"fudis", Json::array({Json::object()})}}));
    // The question itself notes which run it was asked for, which is why the same call gives
    // another answer on the next line with no reply in between. Asking twice for one opening would
    // lose the request.
    EXPECT_TRUE(cache.isRequestFudis()) << "a new run since the last opening";
    EXPECT_FALSE(cache.isRequestFudis()) << "same run, tiers cached";
    // A reply that lacks the tiers must not wipe them, or the next opening would have to ask for
    // them again.
    cache.takeReply(*record<huodong::FudiQueryResult>({{"huodongId", "a"}}));
    EXPECT_FALSE(cache.isRequestFudis()) << "a reply without tiers keeps the cached ones";
    cache.takeReply(*record<huodong::FudiQueryResult>({{"huodongId", "b"}}));
    // Tiers are still cached from run "a", yet the changed run alone is reason enough to ask.
    EXPECT_TRUE(cache.isRequestFudis());
    // The run just asked for is now the remembered one, so it no longer counts as new.
    EXPECT_EQ(cache.preHuoDongID, "b");
}

}  // namespace

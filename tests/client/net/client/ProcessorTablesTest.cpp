/*
 * Drives a KLClient against a development server and checks both directions of its command
 * traffic: what a processor method posts, and which listener callback a reply packet reaches.
 * Requests are read back from the server's record; callbacks, decoding errors and trace lines are
 * collected as text and compared with expected lists. One shared log takes the lines of the
 * general recorders and of the two listeners written here, so order across modules counts. Replies
 * travel as a batch that answers a chat-item request, and a request counts as finished once the
 * feedback object is told to hide its loading display. Server settings, clock and trace sink are
 * process-wide, so they are put in place before the client is built.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ProcessorTables.h"
#include "RecordingListeners.h"
#include "ReplyFixture.h"
#include "client/Eventer.h"
#include "client/idea/activity/ActivityProcessor.h"
#include "client/idea/activity/IActivityListener.h"
#include "client/idea/activity/monthsign/MonthSignData.h"
#include "client/idea/fb/protocol/FBData.h"
#include "client/idea/fb/protocol/FBProcessor.h"
#include "client/idea/fb/protocol/FBSubData.h"
#include "client/idea/fb/protocol/FBSubMission.h"
#include "client/idea/fb/protocol/FBTimesRes.h"
#include "client/idea/fb/protocol/GainEventRes.h"
#include "client/idea/fb/protocol/IFBListener.h"
#include "client/net/data/item/LibaoData.h"
#include "client/GlobalVars.h"
#include "client/croe/loading/URLLoaderManage.h"
#include "client/net/client/AbstractProcessor.h"
#include "client/net/client/ICommandFeedback.h"
#include "client/net/client/IJumpRound.h"
#include "client/net/client/IKLClientListener.h"
#include "client/net/client/KLClient.h"
#include "client/net/data/SwitchSetting.h"
#include "client/net/data/player/PlayerData.h"
#include "client/utils/Constants.h"
#include "support/ScopedSession.h"
#include "devserver/CmdService.h"
#include "devserver/DevServerFixture.h"
#include "engine/core/Trace.h"
#include "engine/core/Trackable.h"
#include "support/HttpPump.h"

using client::GlobalVars;
using client::croe::loading::URLLoaderManage;
using client::net::client::AbstractProcessor;
using client::net::client::KLClient;
using devserver::CmdService;
using Json = engine::codec::Json;
using processortables::ReplyCase;
using processortables::RequestCase;
using testsupport::pumpUntil;
using Calls = std::vector<std::string>;

namespace {

// The hidden count only grows, because sendAndWait compares it with an earlier reading instead of
// resetting it. The notices are not emptied by the helpers either, so a test reading them sees
// what its whole run produced. GoogleTest builds a new fixture object for each test, which starts
// both afresh.
struct Feedback : client::net::client::ICommandFeedback {
    int hidden = 0;
    std::vector<std::string> notices;
    void showLoading() override {}
    void hideLoading() override { ++hidden; }
    void addSystemNotice(const std::string& text) override { notices.push_back(text); }
};

// Writes decoding errors into the same log as the module callbacks, so a test can check that an
// error came before a particular callback. The two connection callbacks leave no line, which keeps
// connection changes out of the expected lists.
struct BaseListener : engine::core::Trackable, client::net::client::IKLClientListener {
    Calls& log;
    explicit BaseListener(Calls& l) : log(l) {}
    void onConnection() override {}
    void onConnectionLost(bool) override {}
    void onDecodingError(const std::string& error) override { log.push_back("decodingError '" + error + "'"); }
};

// Keeps the values in arrival order. The fixture gives one object to both the arena and the battle
// processor, so a single vector shows the calls of the two interleaved.
struct JumpRound : engine::core::Trackable, client::net::client::IJumpRound {
    std::vector<int> set;
    void setJumpRound(int v) override { set.push_back(v); }
};

// The helpers build on each other: checkRequests and replyWith both go through sendAndWait, and
// checkReplies goes through replyWith. The ASSERT macros used in them return from the helper they
// stand in, not from the test body, so after a fatal failure the caller carries on with its next
// statement.
class ProcessorTablesTest : public devserver::DevServerFixture {
protected:
    testsupport::ScopedSession session;
    void SetUp() override {
        // The base fixture comes first because the following lines already use its server, for the
        // masking mode and for the base address given to the client settings.
        DevServerFixture::SetUp();
        // The tests check the very payloads the processors send, order serials too.
        server.setRecordMasking(devserver::DevServer::Masking::PasswordsOnly);
        client::utils::Constants::setServer(Json{{"server_id", 1}, {"base", server.url("/")}});
        // A constant clock makes whatever the processors derive from the time the same in each
        // run, which comparing payloads as exact text depends on.
        AbstractProcessor::setEpochClock([] { return 1700000000123; });
        feedbackRegistration = URLLoaderManage::instance().setFeedback(feedback);
        // setSink hands back the sink it replaces, which is kept for TearDown. The new one
        // captures this, so it must not stay installed once the fixture is gone.
        previousSink = engine::core::Trace::setSink([this](const std::string& line) { traces.push_back(line); });
        klClient = std::make_unique<KLClient>("unused", 0);
        // The base listener, the recorders and the jump-round holder are hooked up before the
        // first request, so no callback of a test can run ahead of its recorder.
        klClient->setClientListener(&base);
        listeners.install(*klClient);
        klClient->modArena().jumpRound = &jumpRound;
        klClient->modBattle().jumpRound = &jumpRound;
    }
    void TearDown() override {
        // The client goes first, while the listeners it points to and the sink that captures this
        // still exist. The traces vector is declared after klClient and so would be destroyed
        // before it; dropping the client here keeps a line traced during its destruction from
        // reaching a dead vector.
        klClient.reset();
        engine::core::Trace::setSink(previousSink);
        DevServerFixture::TearDown();
    }

    // The count is read before sending, so a reply that completes inside send() is noticed as
    // well. With hidden at 4 beforehand, the wait ends at 5 or more; earlier requests cannot
    // satisfy it. If the pump gives up at its limit of 5000, the failure is recorded and this
    // helper returns.
    void sendAndWait(const std::function<void()>& send) {
        const int before = feedback.hidden;
        send();
        ASSERT_TRUE(pumpUntil(
            URLLoaderManage::instance().httpClient(), [&] { return feedback.hidden > before; }, 5000));
    }
    // Looks for a substring within a line, so a short text such as "skipped" matches wherever it
    // occurs. Callers that expect absence therefore exclude more than one exact message.
    bool traced(const std::string& text) const {
        for (const auto& l : traces)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }

    // Every request posts its module, its action and exactly its payload.
    void checkRequests(const std::vector<RequestCase>& cases) {
        // The server's record is cleared before each case so that exactly one command can be
        // demanded afterwards; a method that posts twice or not at all fails the size check and
        // ends the loop. Module and action are read from the query, the payload from the form
        // field. The payload is compared as text, so the order of the keys matters as well as
        // their values.
        for (const auto& c : cases) {
            server.clearRequests();
            sendAndWait([&] { c.send(*klClient); });
            const auto sent = cmd.commands();
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].queryValue("moduleId"), std::to_string(c.module)) << c.payload;
            EXPECT_EQ(sent[0].queryValue("actId"), std::to_string(c.action)) << c.payload;
            EXPECT_EQ(sent[0].formValue("data"), c.payload) << c.module << "/" << c.action;
        }
    }

    Json fixtureData(const std::string& fixture) {
        // An empty name stands for an empty object as packet data. Otherwise the text before the
        // first slash picks the fixture family and the rest picks the entry: "a/b/c" gives family
        // "a" and entry "b/c". A name without a slash serves as both, because npos + 1 wraps round
        // to 0.
        if (fixture.empty()) return Json::object();
        const auto slash = fixture.find('/');
        testing_fixtures::ReplyFixture family(fixture.substr(0, slash));
        return family.data(fixture.substr(slash + 1));
    }

    // All packets of the cases ride in one batch; each reaches its one callback with its record type, in order.
    void checkReplies(const std::vector<ReplyCase>& cases) {
        Json batch = Json::array();
        Calls expected;
        for (const auto& c : cases) {
            batch.push_back(CmdService::packet(c.module, c.action, fixtureData(c.fixture)));
            // A case with an empty call expects no line in the log. Its packet still rides in the
            // batch and must not be traced as unknown or skipped.
            if (!c.call.empty()) expected.push_back(c.call);
        }
        // Log and traces may hold lines from requests sent earlier in the same test, so they are
        // emptied just before the batch goes out.
        log.clear();
        traces.clear();
        replyWith(batch);
        EXPECT_EQ(log, expected);
        EXPECT_FALSE(traced("Unknown action"));
        EXPECT_FALSE(traced("skipped"));
    }

    // Answers a chat-item request with the batch and waits for it.
    void replyWith(const Json& batch) {
        // The answer has to be registered before the request is sent. The request is just a
        // carrier: the packets in the batch may belong to other modules and are still routed by
        // their own module and action.
        cmd.answer(10, 1, batch);
        sendAndWait([&] { klClient->modMessage().requestChatItem(); });
    }

    // Declaration order matters here. The log precedes the base listener and the recorders, which
    // hold references to it, and all the listeners precede klClient, so they are destroyed after
    // it.
    CmdService cmd{server};
    Feedback feedback;
    engine::core::Connection feedbackRegistration;
    Calls log;
    BaseListener base{log};
    testsupport::RecordingListeners listeners{log};
    JumpRound jumpRound;
    std::unique_ptr<KLClient> klClient;
    std::vector<std::string> traces;
    engine::core::Trace::Sink previousSink;
};

using namespace processortables;

// The prefix is pasted onto both table names: PLAYER becomes PLAYER_REQUESTS and PLAYER_REPLIES,
// so a new group needs both tables. Requests run first; checkReplies then clears what they left in
// the log.
#define TABLE_TEST(Name, PREFIX)          \
    TEST_F(ProcessorTablesTest, Name) {   \
        checkRequests(PREFIX##_REQUESTS); \
        checkReplies(PREFIX##_REPLIES);   \
    }

TABLE_TEST(PlayerModule, PLAYER)
TABLE_TEST(WorldBossModule, WORLD_BOSS)
TABLE_TEST(MessageMailAndFightModules, MESSAGE_MAIL_FIGHT)
TABLE_TEST(QuestModule, QUEST)
TABLE_TEST(CrewModules, CREW)
TABLE_TEST(ArenaAndCollectModules, ARENA_COLLECT)
TABLE_TEST(EquipmentModule, EQUIP)
TABLE_TEST(SkillAndItemModules, SKILL_ITEM)
TABLE_TEST(ShellAndBattleModules, SHELL_BATTLE)
TABLE_TEST(ShopAndChanceGameModules, SHOP_CHANCE)
TABLE_TEST(GuildModule, GUILD)
TABLE_TEST(FriendModule, FRIEND)
TABLE_TEST(RechargeLimitedTimeAndAchievementModules, RECHARGE_LIMITED_ACHIEVEMENT)
TABLE_TEST(WelfareModules, WELFARE)

TEST_F(ProcessorTablesTest, DefaultsSwitchesAndSkipModeShapeTheRequests) {
    // Several calls leave arguments out, so the payload shows the default: requestRoleTrain(7, 1)
    // posts cnt 1, requestRoleTransExp(1, 2) names item 25050001, and requestUseItem(5) posts null
    // data. Objects and lists given by the caller appear in the payload as they were passed.
    const std::vector<RequestCase> cases{
        {8, 2, [](KLClient& k) { k.modRole().requestRoleTrain(7, 1); }, R"({"role_id":7,"type":1,"cnt":1})"},
        {8, 6, [](KLClient& k) { k.modRole().requestRoleTransExp(1, 2); },
         R"({"from_id":1,"to_id":2,"item":25050001})"},
        {13, 6, [](KLClient& k) { k.modArena().requestUseItem(25040001); }, R"({"itemid":25040001,"data":null})"},
        {7, 2, [](KLClient& k) { k.modItem().requestUseItem(5); }, R"({"itemid":5,"data":null})"},
        {5, 4, [](KLClient& k) { k.modEquip().requestSellEquip(Json::array()); }, R"({"equips":[]})"},
        {5, 9,
         [](KLClient& k) {
             k.modEquip().requestEquipJingLian(
                 Json{{"materials", {{"21", 2}, {"22", 1}}}, {"teamMember", 0}, {"memberPos", 1}, {"uid", "e9"}});
         },
         R"({"materials":{"21":2,"22":1},"teamMember":0,"memberPos":1,"uid":"e9"})"},
        {6, 9, [](KLClient& k) { k.modSkill().requestLevelUpProb(1, 2, "s1", Json::array({"s2"})); },
         R"({"teamMember":1,"memberPos":2,"uid":"s1","consumes":["s2"]})"},
        {3, 7,
         [](KLClient& k) {
             k.modPlayer().requestUserDataSave(Json{{"guideInfo", "3"}});
         },
         R"({"guideInfo":"3"})"},
        {3, 10, [](KLClient& k) { k.modPlayer().requestUserChargeResult(); }, R"({"cooOrderSerial":"ord-7"})"},
        {3, 18, [](KLClient& k) { k.modPlayer().requestFuse(3, "-1", Json::array(), Json::array({"e1"})); },
         R"({"targetId":3,"chuanchengId":"-1","consumedSkills":[],"consumedEquips":["e1"]})"},
        {13, 3, [](KLClient& k) { k.modArena().requestFight(1, 9); }, R"({"serverid":1,"playerid":9})"},
        {13, 25, [](KLClient& k) { k.modArena().requestWorldFight(4); }, R"({"rank":4})"},
        {24, 5, [](KLClient& k) { k.modBattle().requestFight(2, true); }, R"({"mobIndex":2})"},
        {24, 5, [](KLClient& k) { k.modBattle().requestFight(0); }, R"({"mobIndex":0})"},
    };
    // The charge-result request takes its order serial from this global, so it must be set before
    // the cases run.
    GlobalVars::cooOrderSerial() = "ord-7";
    checkRequests(cases);
    // The four fight cases account for the four values, in table order: arena fight 1, world fight
    // 1, battle fight with true 0, battle fight with the flag left out 1. The flag itself does not
    // appear in the payload.
    EXPECT_EQ(jumpRound.set, (std::vector<int>{1, 1, 0, 1}));

    // A skip-mode holder that is gone is not called.
    {
        // The holder dies at the closing brace while the battle processor was last pointed at it.
        // The request that follows must still go out with its normal payload.
        JumpRound gone;
        klClient->modBattle().jumpRound = &gone;
    }
    checkRequests({{24, 5, [](KLClient& k) { k.modBattle().requestFight(1); }, R"({"mobIndex":1})"}});
    klClient->modBattle().jumpRound = &jumpRound;

    // With the engraving switch on, the fusion also names the engravings, an empty list when none are given.
    GlobalVars::setting() = std::make_shared<client::net::data::SwitchSetting>();
    // The fusion case in the first table ran before this switch was turned on and expects no
    // consumedTuoBens key. Moving this block ahead of that table would change its payload.
    GlobalVars::setting()->openSkillXL = true;
    checkRequests({
        {3, 18, [](KLClient& k) { k.modPlayer().requestFuse(3, "-1", Json::array(), Json::array()); },
         R"({"targetId":3,"chuanchengId":"-1","consumedSkills":[],"consumedEquips":[],"consumedTuoBens":[]})"},
        {3, 18,
         [](KLClient& k) { k.modPlayer().requestFuse(3, "5", Json::array(), Json::array(), Json::array({"t"})); },
         R"({"targetId":3,"chuanchengId":"5","consumedSkills":[],"consumedEquips":[],"consumedTuoBens":["t"]})"},
    });
}

TEST_F(ProcessorTablesTest, RoutingRulesChooseTheCallback) {
    // These ids travel in packets with the same module and action, 7/3. The item id inside the
    // data is what decides whether a SkillData, an EquipData or an ItemData arrives.
    const Json skillId = 21000001, equipId = 22000001, itemId = 25040001;
    Json batch = Json::array({
        CmdService::packet(10, 0, {{"position", 1}, {"message", "n"}}),
        CmdService::packet(10, 0, {{"position", 2}}),
        CmdService::packet(10, 0, {{"position", 3}}),
        CmdService::packet(10, 0, {{"position", 4}}),
        CmdService::packet(10, 0, {{"position", 5}}),
        CmdService::packet(10, 0, Json::object()),
        CmdService::packet(7, 3, nullptr),
        CmdService::packet(7, 3, {{"itemid", skillId}}),
        CmdService::packet(7, 3, {{"itemid", equipId}}),
        CmdService::packet(7, 3, {{"itemid", itemId}}),
        CmdService::packet(6, 2, nullptr),
        CmdService::packet(6, 2, Json::object()),
        CmdService::packet(6, 9, nullptr),
        CmdService::packet(9, 1, nullptr),
        CmdService::packet(9, 5, nullptr),
        CmdService::packet(9, 5, Json::object()),
        CmdService::packet(9, 9, {{"succ", 1}}),
        CmdService::packet(32, 2, false),
        CmdService::packet(32, 2, 0),
        CmdService::packet(32, 2, Json::object()),
        CmdService::packet(5, 6, {{"ret", 9000123}}),
        CmdService::packet(6, 11, {{"num", "4"}}),
        CmdService::packet(37, 4, {{"num", 2}, {"open", 1}}),
        CmdService::packet(28, 22, Json::object()),
        CmdService::packet(6, 10, Json::object()),
        CmdService::packet(3, 3, nullptr),
        CmdService::packet(3, 7, Json::object()),
        CmdService::packet(8, 3, Json::object()),
    });
    // The batch holds 28 packets and the list 23 lines. Two of the six message packets, the 7/3
    // packet with null data and two of the last three leave no line. Null data elsewhere can still
    // reach a callback, as 6/2 and 9/5 show with "null".
    replyWith(batch);
    EXPECT_EQ(log, (Calls{
                       "IMessageListener.onMessagePubNotice MessageChat",
                       "IMessageListener.onMessageChat MessageChat",
                       "IMessageListener.onMessageFamilyChat MessageChat",
                       "IMessageListener.onMessageHint MessageChat",
                       "IItemListener.onItemUpdate SkillData",
                       "IItemListener.onItemUpdate EquipData",
                       "IItemListener.onItemUpdate ItemData",
                       "ISkillListener.onLevelUp null",
                       "ISkillListener.onLevelUp SkillData",
                       "ISkillListener.onLevelUpProb null",
                       "ITeamListener.onUpdateMember null",
                       "ITeamListener.onShowTeam null",
                       "ITeamListener.onShowTeam TeamData",
                       "ITeamListener.onActivityFormationSucc 1",
                       "ISpiritListener.onLevelUp null",
                       "ISpiritListener.onLevelUp null",
                       "ISpiritListener.onLevelUp SpiritData",
                       "IEquipListener.onShowMerge 9000123",
                       "ISkillListener.onCanjuanNum 4",
                       "ILTHuodongListener.handleLTGainNum 2 1",
                       "ICzHuodongListener.onQueryMonthCardHuodongRes MonthCardHuodongQueryRes",
                       "ISkillListener.onCanjuanOwnerList CanjuanOwnerList",
                       "IPlayerListener.onEnterGame",
                   }));
    EXPECT_FALSE(traced("Unknown action"));  // empty handlers accept their packets silently
}

TEST_F(ProcessorTablesTest, LoginStreaksBecomeOrderedLists) {
    // The success key is a status and not a streak: the third packet has "7", "success" and "new"
    // but yields two entries. With success 0 no callback follows; the player gets a notice
    // instead, which is why seven packets give six lines.
    replyWith(Json::array({
        CmdService::packet(20, 11, {{"3", {{"loginDay", 1}}}, {"new", {{"loginDay", 2}}}}),
        CmdService::packet(20, 12, {{"success", 0}, {"7", {{"days", 2}}}}),
        CmdService::packet(20, 12, {{"7", {{"days", 2}}}, {"success", 1}, {"new", {{"days", 1}}}}),
        CmdService::packet(20, 11, {{"new", nullptr}}),
        CmdService::packet(20, 12, {{"success", true}, {"new", nullptr}, {"9", {{"days", 3}}}}),
        CmdService::packet(20, 13, {{"available", 1}}),
        CmdService::packet(20, 1, Json::object()),
    }));
    EXPECT_EQ(log,
              (Calls{
                  "IContinuousLoginListener.onQueryResult list ContinuousLoginQueryResult ContinuousLoginQueryResult",
                  "IContinuousLoginListener.onGainResult list ContinuousLoginPrizeResult ContinuousLoginPrizeResult",
                  // A null new-player streak takes no place in either list.
                  "IContinuousLoginListener.onQueryResult list",
                  "IContinuousLoginListener.onGainResult list ContinuousLoginPrizeResult",
                  "IContinuousLoginListener.onFirstPageQueryResult ContinuousLoginState",
                  "IFudiListener.onQueryResult FudiQueryResult",
              }));
    EXPECT_EQ(feedback.notices, (std::vector<std::string>{"领取奖励错误！"}));
}

TEST_F(ProcessorTablesTest, PlayerRecordIsStoredFirstAndATeamThatFailsToDecodeIsReported) {
    replyWith(Json::array({
        CmdService::packet(3, 1, {{"name", "船长"}}),
        CmdService::packet(3, 2, nullptr),
    }));
    // Two packets give three lines: the null team data first reports a decoding error, and the
    // team callback still follows with a TeamRes record instead of null.
    EXPECT_EQ(log, (Calls{"IPlayerListener.onLoadPlayerRes PlayerData", "decodingError ''",
                          "IPlayerListener.onLoadTeamRes TeamRes"}));
    ASSERT_TRUE(GlobalVars::playerData());
    EXPECT_EQ(GlobalVars::playerData()->name, "船长");
}

TEST_F(ProcessorTablesTest, UnknownActionsAndModulesReachNoListener) {
    // The fight packet comes last on purpose of order: its line shows that the four packets before
    // it, which reach no listener, do not stop the rest of the batch.
    replyWith(Json::array({
        CmdService::packet(4, 4, Json::object()),
        CmdService::packet(27, 3, Json::object()),
        CmdService::packet(16, 1, Json::object()),
        CmdService::packet(36, 1, Json::object()),
        CmdService::packet(11, 0, Json::object()),
    }));
    EXPECT_EQ(log, (Calls{"IFightListener.onFight FightReport"}));
    EXPECT_TRUE(traced("Unknown action mod = 4, act = 4"));
    EXPECT_TRUE(traced("Unknown action mod = 27, act = 3"));
    EXPECT_TRUE(feedback.notices.empty());
}

}  // namespace

namespace dungeonandsignin {

using client::idea::activity::monthsign::MonthSignData;
using client::idea::fb::protocol::FBData;
using client::idea::fb::protocol::FBSubData;
using client::idea::fb::protocol::FBSubMission;

// Writes lines without an interface prefix, unlike the general recorders, and includes a value
// from the record: the number of entries or the star. The sub-dungeon record is kept so the test
// can look into it after the callback has returned.
struct FBListener : engine::core::Trackable, client::idea::fb::protocol::IFBListener {
    Calls& log;
    std::shared_ptr<FBSubData> sub;
    explicit FBListener(Calls& l) : log(l) {}
    void onUpdateAll(std::shared_ptr<FBData> d) override {
        log.push_back("onUpdateAll " + std::to_string(d->fbs.size()));
    }
    void onQuerySubFBResult(std::shared_ptr<FBSubData> d) override {
        log.push_back("onQuerySubFBResult");
        sub = std::move(d);
    }
    void onRandomEvent(std::shared_ptr<client::idea::fb::protocol::GainEventRes>) override { log.push_back("random"); }
    void onBuyTimes(std::shared_ptr<client::idea::fb::protocol::FBTimesRes>) override { log.push_back("times"); }
    void onUpdateMission(std::shared_ptr<FBSubMission> d) override {
        log.push_back("onUpdateMission star " + std::to_string(d->star));
    }
};

// The info field is optional and is printed as "null" when absent, so a reply without it gives
// "onOpen 6 null". The sign callback has its own line, which makes a reply routed there visible in
// the comparison.
struct ActivityListener : engine::core::Trackable, client::idea::activity::IActivityListener {
    Calls& log;
    explicit ActivityListener(Calls& l) : log(l) {}
    void onOpen(std::shared_ptr<MonthSignData> d) override {
        log.push_back("onOpen " + std::to_string(d->today) + " " + d->info.value_or("null"));
    }
    void onSignResult(const Json&) override { log.push_back("sign"); }
    void onGainGoods(std::shared_ptr<client::net::data::item::LibaoData>) override { log.push_back("onGainGoods"); }
};

TEST_F(ProcessorTablesTest, DungeonAndMonthSignInModules) {
    // Both listeners live only in this body, while klClient lasts until TearDown. They write to
    // the fixture's log, which this test does not clear after checkRequests, so the request phase
    // must leave no lines in it.
    FBListener fb{log};
    ActivityListener activity{log};
    klClient->fbProcessor().listener = &fb;
    klClient->modActivity().listener = &activity;
    checkRequests({
        {99, 1, [](KLClient& k) { k.fbProcessor().requestOpen(); }, "{}"},
        {99, 2, [](KLClient& k) { k.fbProcessor().requestQuery(3); }, R"({"id":3})"},
        {99, 3, [](KLClient& k) { k.fbProcessor().requestFight(3, 4); }, R"({"chapter":3,"mission":4})"},
        {99, 5, [](KLClient& k) { k.fbProcessor().requestReset(3); }, R"({"id":3})"},
        {98, 1, [](KLClient& k) { k.modActivity().requestOpen(); }, "null"},
        {98, 2, [](KLClient& k) { k.modActivity().requestSign("normal"); }, R"({"sign":"normal"})"},
        {98, 2,
         [](KLClient& k) {
             // The extra object is merged into the payload after the sign key.
             k.modActivity().requestSign("past", Json{{"pday", 4}});
         },
         R"({"sign":"past","pday":4})"},
        {98, 2,
         [](KLClient& k) {
             // A sign key in the extra object wins over the argument: "reward" is replaced by "x",
             // and the key keeps its place at the front.
             k.modActivity().requestSign("reward", Json{{"rtype", 7}, {"sign", "x"}});
         },
         R"({"sign":"x","rtype":7})"},
    });
    replyWith(Json::array({
        CmdService::packet(99, 1, {{"count", 2}, {"fbs", {{{"id", 1}, {"a", true}}, {{"id", 2}}}}}),
        CmdService::packet(99, 2, {{"id", 3}, {"chapters", {{{"missions", {{{"mission", 0}, {"star", 2}}}}}}}}),
        CmdService::packet(99, 3, Json::object()),
        CmdService::packet(99, 4, {{"star", 3}}),
        CmdService::packet(99, 5, Json::object()),
        CmdService::packet(98, 1, {{"today", 5}, {"info", R"({"1":1})"}}),
        CmdService::packet(98, 2, {{"today", 6}}),
        CmdService::packet(98, 3, {{"items", Json::array()}}),
    }));
    // Eight packets give six lines. The 99/3 packet is traced as unknown and the 99/5 packet
    // leaves just a trace, while 98/2, the answer to signing, arrives through onOpen.
    EXPECT_EQ(log, (Calls{"onUpdateAll 2", "onQuerySubFBResult", "onUpdateMission star 3", R"(onOpen 5 {"1":1})",
                          "onOpen 6 null", "onGainGoods"}));
    // These are ASSERT checks because the lines after them go through the pointers and the
    // entries; carrying on after a failure would dereference null.
    ASSERT_TRUE(fb.sub);
    ASSERT_EQ(fb.sub->chapters.size(), 1u);
    ASSERT_TRUE(fb.sub->chapters.at(0)->missions.at(0));
    EXPECT_EQ(fb.sub->chapters.at(0)->missions.at(0)->star, 2);
    EXPECT_TRUE(traced("Unknown action mod = 99, act = 3"));
    EXPECT_TRUE(traced("重置返回"));
}

}  // namespace dungeonandsignin

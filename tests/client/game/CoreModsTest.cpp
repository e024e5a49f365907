// The game core's reply listeners, fed by real command replies of the development server:
// the login outcome, the new-player flow, mail, chat, fights, the server-kept user data, and
// logout then a login as another account.
#include "ModsFixture.h"
#include "client/game/IPlayerCreateFlow.h"
#include "client/net/data/SwitchSetting.h"
#include "client/net/data/account/ErrorCode.h"
#include "client/net/data/mail/MailItem.h"
#include "client/net/data/mail/MailList.h"
#include "client/net/data/message/MessageChat.h"
#include "client/platforms/IPlatform.h"
#include "client/platforms/PlatformConfig.h"
#include "client/game/mod/ModMessage.h"
#include "client/ui/common/DataPersistenceServer.h"
#include "client/ui/data/FightDataManager.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/fight/FightReport.h"

namespace {

using namespace sessiontest;
using client::ui::common::DataPersistenceServer;

// Each call appends one line to a vector the test owns, so a whole run reads as an ordered script
// such as "show", then "name 白帆". The vector is held by reference and has to outlive the flow
// object.
struct RecordingFlow : client::game::IPlayerCreateFlow {
    std::vector<std::string>& calls;
    explicit RecordingFlow(std::vector<std::string>& c) : calls(c) {}
    void showCreatePlayerView() override { calls.push_back("show"); }
    void onRandomName(const std::string& name) override { calls.push_back("name " + name); }
    void onCreatePlayerSuccess() override { calls.push_back("created"); }
    void onPlayerRename(const client::net::data::account::ErrorCode& r) override {
        calls.push_back("rename " + std::to_string(r.result));
    }
    void reset() override { calls.push_back("reset"); }
};

class CoreModsTest : public ModsFixture {
protected:
    // The flow goes in after the base set-up, and it writes into this fixture's own vector, so
    // calls made during a test can be read straight from the member.
    void SetUp() override {
        ModsFixture::SetUp();
        data().playerCreateData = std::make_unique<RecordingFlow>(flow);
    }

    // Tests mostly compare the whole vector rather than search it, so an extra or repeated call
    // fails them too.
    std::vector<std::string> flow;
};

// Result 1001 is the accepted login. The reply's token, player id and switches have to be in force
// by the time the two follow-up queries go out, which is why the queries' own token is checked as
// well as the stored one.
TEST_F(CoreModsTest, LoginAcceptedSetsTokenAndSwitchesThenEntersTheGame) {
    cmd().answer(
        2, 2,
        batch({CmdService::packet(
            2, 2, {{"result", 1001}, {"player_id", 10086}, {"token", "T-1"}, {"setting", {{"openPay", true}}}})}));
    enter();
    // Both queries the login sends must have reached the server before they are looked at.
    ASSERT_TRUE(waitFor([&] { return commands(3, 6).size() == 1 && !commands(3, 3).empty(); }));
    EXPECT_EQ(GlobalVars::token(), "T-1");
    ASSERT_TRUE(GlobalVars::setting());
    EXPECT_TRUE(GlobalVars::setting()->openPay);
    EXPECT_EQ(data().playerId, 10086);
    EXPECT_EQ(ui()->nowPageIndex(), "01");
    // The wait above is content with one or more 3/3 queries, so a query sent twice would pass it
    // and be caught here.
    ASSERT_EQ(commands(3, 3).size(), 1u);
    EXPECT_EQ(commands(3, 3)[0].queryValue("token"), "T-1");
    EXPECT_EQ(commands(3, 6)[0].queryValue("token"), "T-1");
    // The user data query has no arguments, yet it still carries an empty JSON object as its data
    // field.
    EXPECT_EQ(commands(3, 6)[0].formValue("data"), "{}");
    // An accepted login must not touch the creation flow at all, not even to reset it.
    EXPECT_TRUE(flow.empty());
    EXPECT_FALSE(traced("T-1"));
    // The login armed the channel's logout call-back.
    EXPECT_TRUE(static_cast<bool>(client::platforms::PlatformConfig::platform().logoutCallback()));
}

// Walks one new player through three replies. Result 1003 stores the id and shows the creation
// view, 2002 refuses the name with the server's text, and 2001 finishes the creation. Only the
// last one lets the 3/3 query out, and 3/6 is not sent.
TEST_F(CoreModsTest, NewPlayerFlowWaitsForTheCreationAndSkipsTheUserDataQuery) {
    cmd().answer(2, 2, batch({CmdService::packet(2, 2, {{"result", 1003}, {"player_id", 77}, {"token", "T-2"}})}));
    enter();
    EXPECT_EQ(flow, std::vector<std::string>{"show"});
    EXPECT_EQ(data().playerId, 77);
    EXPECT_TRUE(commands(3, 3).empty());

    // The suggested name arrives as a 2/3 packet and is handed to the flow as it stands.
    push({CmdService::packet(2, 3, {{"name", "白帆"}})});
    EXPECT_EQ(flow.back(), "name 白帆");
    cmd().answer(2, 4, batch({CmdService::packet(2, 4, {{"result", 2002}, {"err_msg", "名字已被使用"}})}));
    // The checks that follow read the reply's effects without a wait of their own, so they rely on
    // handled() coming back after the 2/4 reply was processed.
    handled([&] { klClient().modAccount().requestCreatePlayer(10000001, "白帆"); }, 2, 4);
    EXPECT_EQ(notices, std::vector<std::string>{"名字已被使用"});
    EXPECT_TRUE(commands(3, 3).empty());

    // The same request is sent again with another answer set for 2/4, so the reply's result alone
    // makes the difference between the two attempts.
    cmd().answer(2, 4, batch({CmdService::packet(2, 4, {{"result", 2001}})}));
    handled([&] { klClient().modAccount().requestCreatePlayer(10000001, "白帆"); }, 2, 4);
    ASSERT_TRUE(waitFor([&] { return commands(3, 3).size() == 1; }));
    EXPECT_EQ(flow.back(), "created");
    // The creation reply carries no token, so the query must use T-2, kept from the login reply
    // that began the flow.
    EXPECT_EQ(commands(3, 3)[0].queryValue("token"), "T-2");
    EXPECT_TRUE(commands(3, 6).empty());
}

// The three replies are a refusal with text, a refusal without text and an object with no result
// at all. Each one leaves the login page up, and a notice appears just when the server sent a
// text.
TEST_F(CoreModsTest, RefusedLoginShowsTheServersTextOnly) {
    for (const Json& reply :
         {Json{{"result", 1002}, {"err_msg", "服务器维护中"}}, Json{{"result", 1002}}, Json::object()}) {
        // Notices pile up across logins. Without the clearing, the second reply would still show
        // the first one's text.
        notices.clear();
        cmd().answer(2, 2, batch({CmdService::packet(2, 2, reply)}));
        enter();
        EXPECT_EQ(notices,
                  reply.contains("err_msg") ? std::vector<std::string>{"服务器维护中"} : std::vector<std::string>{});
        EXPECT_EQ(ui()->nowPageIndex(), "00");
    }
    // Checked once after the loop, which covers all three logins: none of them sent a player query
    // or opened the creation flow.
    EXPECT_TRUE(commands(3, 3).empty());
    EXPECT_TRUE(flow.empty());
}

// The rows build on each other, as each login starts from the switches the row before left. The
// null row expects openPay on because the first row set it, and the later rows with openPay true
// turn it on again so that the next row has something to turn off.
TEST_F(CoreModsTest, EachLoginReplysSettingDecidesTheSwitchesInForce) {
    // Refused logins, so the switches are all that changes. A null setting keeps the switches in
    // force; none, or one that is no object, turns every switch off.
    const client::net::data::SwitchSetting off;
    const struct {
        // An empty optional leaves the member out of the reply, while Json(nullptr) sends it with
        // the value null. The two have opposite results, so they must not be merged.
        std::optional<Json> setting;
        bool kept;
        bool openPay;
    } cases[] = {
        {Json{{"openPay", true}}, false, true},
        {Json(nullptr), true, true},
        {std::nullopt, false, false},
        {Json{{"openPay", true}}, false, true},
        {Json(5), false, false},
        {Json{{"openPay", true}}, false, true},
        {Json(false), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting ? c.setting->dump() : "no setting");
        Json reply = {{"result", 1002}};
        if (c.setting) reply["setting"] = *c.setting;
        // Taken before the login so the object in force can be compared with the one found
        // afterwards.
        const auto before = GlobalVars::setting();
        cmd().answer(2, 2, batch({CmdService::packet(2, 2, reply)}));
        enter();
        ASSERT_TRUE(GlobalVars::setting());
        // This compares which object is in force, not its values: a fresh object with equal
        // switches counts as replaced.
        EXPECT_EQ(GlobalVars::setting() == before, c.kept);
        EXPECT_EQ(GlobalVars::setting()->openPay, c.openPay);
        if (!c.openPay) {
            // Comparing the whole JSON with that of a default object also covers the switches
            // other than openPay.
            EXPECT_EQ(GlobalVars::setting()->toJson(), off.toJson());
        }
    }
}

// The unread count and the mailbox are separate values. The count packet sets 3 and each of the
// two pushed mails adds one, giving 5, while the box holds the one old mail plus two new ones,
// giving 3.
TEST_F(CoreModsTest, NewMailJoinsTheStoredMailboxAndCountsAsUnread) {
    enter();
    const Json mail = {{"type", 5}, {"serverid", 1}, {"playerid", 8}, {"name", "阿蓝"}, {"content", "你好"}};
    Json second = mail;
    second["content"] = "再见";
    // The order inside the push matters. A count packet replaces the number, so if it came after
    // the two mails the result would be 3 instead of 5.
    push({CmdService::packet(15, 1, {{"mails", Json::array({{{"content", "old"}}})}}),
          CmdService::packet(15, 4, {{"count", 3}}), CmdService::packet(15, 2, mail),
          CmdService::packet(15, 2, second)});
    EXPECT_EQ(*data().getDataByType<int>("mailNewMessege"), 5);
    const auto box = data().getDataByType<client::net::data::mail::MailList>("MailData");
    ASSERT_TRUE(box);
    ASSERT_EQ(box->mails.size(), 3u);
    // New mails go to the front, so the one pushed last is first and the stored one ends up at
    // index 2.
    EXPECT_EQ(box->mails.value()[0].content, "再见");
    EXPECT_EQ(box->mails.value()[1].content, "你好");
    // The server's count overwrites the 5 reached by counting, and 0 is taken like any other
    // number.
    push({CmdService::packet(15, 4, {{"count", 0}})});
    EXPECT_EQ(*data().getDataByType<int>("mailNewMessege"), 0);
}

// Runs each message callback under a raised busy overlay and looks at whether the overlay
// survived. Chat and family chat leave it up, a hint takes it down when err is 1 but not when it
// is 0, and a public notice takes it down.
TEST_F(CoreModsTest, OnlyHintsAndPublicNoticesEndTheWait) {
    std::vector<std::string> marquee;
    // Public notices come out through this hook and not as ordinary notices, which is why their
    // row expects an empty notice list.
    data().hooks.onMessagePubNotice = [&](std::shared_ptr<client::net::data::message::MessageChat> line) {
        marquee.push_back(line->message.value_or(""));
    };
    using Callback = void (client::game::mod::ModMessage::*)(std::shared_ptr<client::net::data::message::MessageChat>);
    const struct {
        Callback callback;
        // The chat rows use 1 to show that a nonzero err does not end the wait by itself. The two
        // hint rows differ in nothing but this value.
        int err;
        bool shown;
        std::vector<std::string> notices;
    } cases[] = {
        {&client::game::mod::ModMessage::onMessageChat, 1, true, {}},
        {&client::game::mod::ModMessage::onMessageFamilyChat, 1, true, {}},
        {&client::game::mod::ModMessage::onMessageHint, 0, true, {"背包已满"}},
        {&client::game::mod::ModMessage::onMessageHint, 1, false, {"背包已满"}},
        {&client::game::mod::ModMessage::onMessagePubNotice, 1, false, {}},
    };
    // The callbacks are called directly, so no login or server reply is involved and nothing else
    // can change the overlay between the steps.
    client::game::mod::ModMessage mod;
    for (const auto& c : cases) {
        notices.clear();
        auto line = std::make_shared<client::net::data::message::MessageChat>();
        line->fromObject({{"message", "背包已满"}, {"err", c.err}});
        // Raised anew for each row, so that an overlay found down can be put down to the callback
        // just run.
        Loading::showLoading();
        (mod.*c.callback)(line);
        EXPECT_EQ(Loading::isLoading(), c.shown);
        EXPECT_EQ(notices, c.notices);
        Loading::hideLoading();
    }
    // All five rows carry the same text, so a single entry proves that the four chat and hint
    // calls never reached the hook.
    EXPECT_EQ(marquee, std::vector<std::string>{"背包已满"});
}

// A hint's text loses its markup first and is then cut to 60 characters with an ellipsis behind.
// Characters are counted, not bytes, and the tags do not count towards the limit.
TEST_F(CoreModsTest, AReplysOwnTextIsNoticedPlainAndCapped) {
    std::string seventy;
    // Each of these characters takes three bytes in UTF-8, so the string is 210 bytes long and its
    // first 60 characters are the first 3 * 60 = 180 bytes.
    for (int i = 0; i < 70; ++i) seventy += "满";
    const struct {
        std::string message, shown;
    } cases[] = {
        {"背包已满", "背包已满"},
        {"<font color='#FF0000'>背包</font>已满<b>!</b>", "背包已满!"},
        {seventy, seventy.substr(0, 3 * 60) + "…"},
        {"<b>" + seventy + "</b>", seventy.substr(0, 3 * 60) + "…"},
    };
    client::game::mod::ModMessage mod;
    for (const auto& c : cases) {
        notices.clear();
        auto line = std::make_shared<client::net::data::message::MessageChat>();
        line->fromObject({{"message", c.message}, {"err", 0}});
        mod.onMessageHint(line);
        EXPECT_EQ(notices, std::vector<std::string>{c.shown}) << c.message;
    }
}

// Two reports arrive in one push and the later one, type 3, is the one kept.
TEST_F(CoreModsTest, EveryFightReportOpensTheFightPageAndIsKept) {
    enter();
    // Set beforehand so the test can see that a live report clears the flag.
    data().fightData->replay = true;
    push({CmdService::packet(11, 0, {{"type", 2}}), CmdService::packet(11, 0, {{"type", 3}})});
    ASSERT_TRUE(data().fightData->fightPeportData);
    EXPECT_EQ(data().fightData->fightPeportData->type, 3);
    EXPECT_FALSE(data().fightData->replay);
    EXPECT_EQ(ui()->nowPageIndex(), "07");
}

// The client uses guideInfo, while theme and counts stand for members it has no use for. Saving
// sends the whole config back with the one changed value, and the member v, which sits beside
// config in the reply, is not part of it.
TEST_F(CoreModsTest, UserDataRoundTripKeepsMembersTheClientDoesNotKnow) {
    std::vector<std::string> guide;
    // The hook reads the value at the moment it is called, so it also proves that the map is
    // filled before the hook runs. A call made too early would record an empty string.
    data().hooks.onGuideUserData = [&] {
        guide.push_back(DataPersistenceServer::getValueForKey("guideInfo").value_or(""));
    };
    cmd().answer(2, 2, batch({CmdService::packet(2, 2, {{"result", 1001}, {"token", "T-3"}})}));
    cmd().answer(3, 6,
                 batch({CmdService::packet(
                     3, 6, {{"config", {{"guideInfo", "1,1,0"}, {"theme", "dark"}, {"counts", {1, 2}}}}, {"v", 2}})}));
    enter();
    ASSERT_TRUE(waitFor([&] { return !guide.empty(); }));
    EXPECT_EQ(guide, std::vector<std::string>{"1,1,0"});
    EXPECT_EQ(DataPersistenceServer::getValueForKey("missing"), std::nullopt);

    DataPersistenceServer::setKeyValue("guideInfo", "1,1,1");
    DataPersistenceServer::sendToServer();
    ASSERT_TRUE(waitFor([&] { return commands(3, 7).size() == 1; }));
    EXPECT_EQ(Json::parse(commands(3, 7)[0].formValue("data")),
              (Json{{"guideInfo", "1,1,1"}, {"theme", "dark"}, {"counts", {1, 2}}}));
    // The stored reply and the map are one object.
    EXPECT_EQ((*data().getDataByType<Json>("UserData"))["config"]["guideInfo"], "1,1,1");

    // A reply without config leaves the map; a null reply is stored as null.
    cmd().answer(3, 6, batch({CmdService::packet(3, 6, {{"v", 3}})}));
    handled([&] { klClient().modPlayer().requestUserDataQuery(); }, 3, 6);
    EXPECT_EQ(DataPersistenceServer::getValueForKey("guideInfo"), "1,1,1");
    cmd().answer(3, 6, batch({CmdService::packet(3, 6, nullptr)}));
    handled([&] { klClient().modPlayer().requestUserDataQuery(); }, 3, 6);
    // Reading the typed value gives null both for a missing key and for a stored null, so
    // isStored() is needed to tell the two apart.
    EXPECT_TRUE(data().getDataByType("UserData").isStored());
    EXPECT_EQ(data().getDataByType<Json>("UserData"), nullptr);
    // Neither the reply without config nor the null reply may call the guide hook again.
    EXPECT_EQ(guide.size(), 1u);
}

// The first player leaves a token, a record, user data and a delayed delivery behind. Logout must
// clear them all, and the second account gets no player record of its own, so anything shown on
// its home page could only have come from the first.
TEST_F(CoreModsTest, LogoutThenAnotherAccountNeverSeesTheFirstPlayer) {
    const Json firstPlayer = {{"name", "海风"}, {"level", 23}};
    cmd().answer(2, 2, batch({CmdService::packet(2, 2, {{"result", 1001}, {"player_id", 1}, {"token", "T-FIRST"}})}));
    // The record travels as a 3/1 packet in the answer to the 3/3 query. The second account's
    // answer leaves that packet out.
    cmd().answer(3, 3, batch({CmdService::packet(3, 1, firstPlayer), CmdService::packet(3, 3, Json::object())}));
    cmd().answer(3, 6, batch({CmdService::packet(3, 6, {{"config", {{"guideInfo", "1"}}}})}));
    enter();
    ASSERT_TRUE(
        waitFor([&] { return data().player != nullptr && DataPersistenceServer::getValueForKey("guideInfo"); }));
    turns(3);
    HomeView* home = dynamic_cast<HomeView*>(ui()->getUiFromStage(client::ui::data::PageClass::of<HomeView>("")));
    ASSERT_NE(home, nullptr);
    // A stat push whose delayed player push is still pending at logout.
    push({CmdService::packet(3, 4, {{"7", 24}})});
    // Guards the test itself: with no delivery pending, the logout would not be tried against the
    // case it is meant for.
    ASSERT_TRUE(client::croe::GameHandle::getInstance().hasPendingDelivery("playerData"));

    // Logs out the way the platform does, through the call-back that the login armed.
    client::platforms::PlatformConfig::platform().logoutCallback()();
    turns(3);
    EXPECT_EQ(ui()->nowPageIndex(), "00");
    EXPECT_TRUE(GlobalVars::token().empty());
    EXPECT_TRUE(GlobalVars::openId().empty());
    EXPECT_EQ(GlobalVars::setting(), nullptr);
    EXPECT_EQ(data().player, nullptr);
    EXPECT_EQ(data().playerId, 0);
    EXPECT_EQ(DataPersistenceServer::getValueForKey("guideInfo"), std::nullopt);
    EXPECT_FALSE(data().getDataByType("playerData").isStored());
    EXPECT_EQ(flow, std::vector<std::string>{"reset"});
    after(2000);

    signIn("bob", "pw2");
    // Marks where the second account's commands begin. It is taken after the sign-in but before
    // entering, so the new command login is checked too.
    const std::size_t before = server.requestsTo("/cmd.php").size();
    cmd().answer(2, 2, batch({CmdService::packet(2, 2, {{"result", 1001}, {"player_id", 2}, {"token", "T-SECOND"}})}));
    cmd().answer(3, 3, batch({CmdService::packet(3, 3, Json::object())}));
    cmd().answer(3, 6, batch({CmdService::packet(3, 6, nullptr)}));
    enter();
    // The recorded commands cover both accounts, so the second account's query is number two.
    ASSERT_TRUE(waitFor([&] { return commands(3, 6).size() == 2; }));
    push({CmdService::packet(3, 4, {{"7", 30}})});  // no record yet: nothing to patch or show
    after(2000);
    turns(3);
    const auto sent = server.requestsTo("/cmd.php");
    for (std::size_t i = before; i < sent.size(); ++i) EXPECT_NE(sent[i].queryValue("token"), "T-FIRST");
    // The loop above would also pass with blank tokens, so this shows that the new token really is
    // in use.
    EXPECT_EQ(sent.back().queryValue("token"), "T-SECOND");
    // The home page is looked up again, since the pointer from before the logout need not be the
    // page now on the stage.
    home = dynamic_cast<HomeView*>(ui()->getUiFromStage(client::ui::data::PageClass::of<HomeView>("")));
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->players.empty());
}

}  // namespace

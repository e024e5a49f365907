/*
 * Sends game commands through the real client, loader queue and HTTP client to a local server, and
 * checks what travels each way. A processor's request builds a URL from global login values and
 * posts one form field; the scripted reply is a batch of packets, which are routed by module and
 * action to a processor and on to its listener. The fixture records listener calls, overlay and
 * notice calls, and trace lines. Nothing moves unless the HTTP client is pumped, so a test sends,
 * pumps until a condition holds and then compares. Later tests cover faults, resends, logout and
 * listeners that are gone before their reply.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "client/Eventer.h"
#include "client/GlobalVars.h"
#include "client/croe/loading/URLLoaderManage.h"
#include "client/net/client/AbstractProcessor.h"
#include "client/net/client/ICommandFeedback.h"
#include "client/net/client/IKLClientListener.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/AccountProcessor.h"
#include "client/net/client/handlers/MailProcessor.h"
#include "client/net/client/listeners/IAccountListener.h"
#include "client/net/data/account/ErrorCode.h"
#include "client/net/data/account/LoginRes.h"
#include "client/utils/Constants.h"
#include "support/ScopedSession.h"
#include "devserver/CmdService.h"
#include "devserver/DevServerFixture.h"
#include "engine/codec/Json.h"
#include "engine/codec/JsonElement.h"
#include "engine/display/Sprite.h"
#include "engine/core/Graveyard.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Trace.h"
#include "engine/core/Trackable.h"
#include "support/HttpPump.h"

using client::GlobalVars;
using client::croe::loading::URLLoaderManage;
using client::net::client::AbstractProcessor;
using client::net::client::KLClient;
using client::net::client::handlers::AccountProcessor;
using client::net::data::account::ErrorCode;
using client::net::data::account::LoginRes;
using devserver::CmdService;
using devserver::Fault;
using devserver::Pairs;
using Json = engine::codec::Json;
using testsupport::pumpUntil;

namespace {

// A fixed time for the command clock, so that whole URLs can be compared as text.
constexpr std::int64_t TS = 1700000000123;

// Stands in for the loading overlay and the notices. The `hidden` count also tells sendAndWait
// that a reply or a failure has been dealt with.
struct Feedback : client::net::client::ICommandFeedback {
    int shown = 0;
    int hidden = 0;
    std::vector<std::string> notices;
    void showLoading() override { ++shown; }
    void hideLoading() override { ++hidden; }
    void addSystemNotice(const std::string& text) override { notices.push_back(text); }
};

// Turns each callback into a short text such as "login 1001", so one vector shows both which
// callbacks ran and in what order. Being Trackable lets a processor notice that the listener was
// destroyed.
struct AccountListener : engine::core::Trackable, client::net::client::listeners::IAccountListener {
    std::vector<std::string> calls;
    std::shared_ptr<LoginRes> login;
    std::shared_ptr<ErrorCode> created;
    bool throwOnRandomName = false;
    void onVersion(int v) override { calls.push_back("version " + std::to_string(v)); }
    void onLoginResult(std::shared_ptr<LoginRes> r) override {
        // The result is read before the pointer is moved away on the next line.
        calls.push_back("login " + std::to_string(r->result));
        login = std::move(r);
    }
    void onRandomName(client::net::data::String name) override {
        calls.push_back("name " + name.value_or("(null)"));
        // Thrown after the call was recorded, so the expected lists contain the call that failed.
        if (throwOnRandomName) throw std::runtime_error("listener broke");
    }
    void onCreatePlayerResult(std::shared_ptr<ErrorCode> r) override {
        calls.push_back("create " + std::to_string(r->result));
        created = std::move(r);
    }
    void onCreateAccountResult(std::shared_ptr<ErrorCode>) override { calls.push_back("account"); }
    void onChangePassResult(std::shared_ptr<ErrorCode>) override { calls.push_back("pass"); }
};

struct ConnectionListener : engine::core::Trackable, client::net::client::IKLClientListener {
    std::vector<std::string> calls;
    void onConnection() override { calls.push_back("connection"); }
    void onConnectionLost(bool flag) override { calls.push_back(flag ? "lost true" : "lost false"); }
    void onDecodingError(const std::string&) override { calls.push_back("decoding"); }
};

// A screen that answers the account replies itself: a display object and a listener at once.
struct AccountPage : engine::display::Sprite, client::net::client::listeners::IAccountListener {
    // Refers to a vector owned by the test, which can still be read after the page is destroyed.
    std::vector<std::string>& calls;
    explicit AccountPage(std::vector<std::string>& c) : calls(c) {}
    void onVersion(int v) override { calls.push_back("version " + std::to_string(v)); }
    void onLoginResult(std::shared_ptr<LoginRes>) override { calls.push_back("login"); }
    void onRandomName(client::net::data::String) override { calls.push_back("name"); }
    void onCreatePlayerResult(std::shared_ptr<ErrorCode>) override { calls.push_back("create"); }
    void onCreateAccountResult(std::shared_ptr<ErrorCode>) override { calls.push_back("account"); }
    void onChangePassResult(std::shared_ptr<ErrorCode>) override { calls.push_back("pass"); }
};

class CommandChannelTest : public devserver::DevServerFixture {
protected:
    testsupport::ScopedSession session;
    // The base class comes first because the server address is needed below. The queue, the clock
    // and the trace sink are shared by the whole process, so all of them are set again for each
    // test.
    void SetUp() override {
        DevServerFixture::SetUp();
        // The tests check the very values the client sends, its token and session too.
        server.setRecordMasking(devserver::DevServer::Masking::PasswordsOnly);
        client::utils::Constants::setServer(Json{{"server_id", 1}, {"base", server.url("/")}});
        AbstractProcessor::setEpochClock([] { return TS; });
        feedbackRegistration = URLLoaderManage::instance().setFeedback(feedback);
        // The sink captures `this` and fills `traces`, so TearDown has to put the previous one
        // back before the fixture is destroyed.
        previousSink = engine::core::Trace::setSink([this](const std::string& line) { traces.push_back(line); });
        // The commands go to the base address set above; these two arguments play no part in the
        // URLs checked here.
        klClient = std::make_unique<KLClient>("unused", 0);
        klClient->modAccount().listener = &account;
    }
    void TearDown() override {
        // The client goes first: its processors then give up their posts while the server, the
        // feedback object and the trace sink still exist.
        klClient.reset();
        engine::core::Trace::setSink(previousSink);
        DevServerFixture::TearDown();
    }

    AccountProcessor& modAccount() { return klClient->modAccount(); }
    // Returns false if `done` has not come true within maxMs, which a test can also use to show
    // that something does not happen.
    bool pump(const std::function<bool()>& done, int maxMs = 5000) {
        return pumpUntil(URLLoaderManage::instance().httpClient(), done, maxMs);
    }
    // Sends a command and waits until its reply (or failure) has been handled.
    void sendAndWait(const std::function<void()>& send) {
        // Read before sending, so that no reply can be missed. The wait is for more than this
        // count and not for exactly one more, as a reply that fails hides the overlay twice. Posts
        // still open from earlier would count too, so nothing else should be in flight. The ASSERT
        // leaves only this helper; the calling test goes on.
        const int before = feedback.hidden;
        send();
        ASSERT_TRUE(pump([&] { return feedback.hidden > before; }));
    }
    bool traced(const std::string& text) const {
        for (const auto& l : traces)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }

    CmdService cmd{server};
    Feedback feedback;
    // Declared after `feedback` and therefore destroyed before it, so the registration never
    // outlives the object it names.
    engine::core::Connection feedbackRegistration;
    AccountListener account;
    std::unique_ptr<KLClient> klClient;
    std::vector<std::string> traces;
    engine::core::Trace::Sink previousSink;
};

TEST_F(CommandChannelTest, CommandUrlCarriesTheLoginValuesInOrder) {
    // An empty login value leaves its parameter out altogether, and `ts` stands before `_session`.
    // Values are percent-encoded: "t&k=1" becomes t%26k%3D1, where a bare & would start a new
    // parameter, and "o p" becomes o%20p. The characters - _ . ~ stay as they are.
    const std::string base = server.url("/cmd.php?moduleId=2&actId=4");
    struct Case {
        std::string token, openId, version, url;
    } cases[] = {
        {"", "", "", base + "&ts=1700000000123"},
        {"tk-9_Z.~", "", "", base + "&token=tk-9_Z.~&ts=1700000000123"},
        {"", "open42", "", base + "&ts=1700000000123&_session=open42"},
        {"t&k=1", "o p", "3", base + "&token=t%26k%3D1&version=3&ts=1700000000123&_session=o%20p"},
    };
    for (const auto& c : cases) {
        GlobalVars::token() = c.token;
        GlobalVars::openId() = c.openId;
        GlobalVars::verison() = c.version;
        EXPECT_EQ(AbstractProcessor::commandUrl(2, 4), c.url);
    }
    // What goes over the wire is the same, with the payload as the one form field.
    GlobalVars::token() = "tk-9";
    GlobalVars::openId() = "open42";
    GlobalVars::verison().clear();
    sendAndWait([&] { modAccount().requestCreatePlayer(3, "船长"); });
    const auto sent = cmd.commands();
    // Fatal, because the lines below index the first element.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(
        sent[0].query,
        (Pairs{{"moduleId", "2"}, {"actId", "4"}, {"token", "tk-9"}, {"ts", "1700000000123"}, {"_session", "open42"}}));
    EXPECT_EQ(sent[0].form, (Pairs{{"data", R"({"role_id":3,"name":"船长","invid":""})"}}));
    EXPECT_EQ(feedback.shown, 1);
}

TEST_F(CommandChannelTest, RequestsPostTheirPayloads) {
    // `data` is the exact text of the form field. A request without values posts the word null,
    // and the signature is a string within the JSON, so its own quotes arrive escaped.
    struct Case {
        std::function<void(AccountProcessor&)> send;
        std::string act, data;
    } cases[] = {
        {[](AccountProcessor& p) { p.requestVersion(); }, "1", "null"},
        {[](AccountProcessor& p) { p.requestRandomName(); }, "3", R"({"gender":"m"})"},
        {[](AccountProcessor& p) { p.requestLogin("bob", 12, R"({"ok":1})", "bob", Json::object()); }, "2",
         R"({"account":"bob","server_id":12,"signature":"{\"ok\":1}","promotion":"bob","extra":{}})"},
    };
    for (const auto& c : cases) {
        // Forgets the requests of the previous case, so that exactly one is left to compare.
        server.clearRequests();
        sendAndWait([&] { c.send(modAccount()); });
        const auto sent = cmd.commands();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].queryValue("actId"), c.act);
        EXPECT_EQ(sent[0].formValue("data"), c.data);
    }
    // The login's signature is a credential: it never reaches a trace.
    EXPECT_FALSE(traced("ok\\\":1"));
    // The same signature as a form body would carry it, %22 being an encoded quote; the line above
    // looks for its escaped JSON spelling.
    EXPECT_FALSE(traced("%22ok%22"));
}

TEST_F(CommandChannelTest, PacketsReachTheirProcessorsInOrder) {
    // Ten packets lead to six calls. Those for modules 16 and 99, the array [1, 2] and the unknown
    // action 7 are passed over without ending the batch. The texts "1" and "12" are read as
    // numbers, and the null data of action 4 still gives a result object, with 0 in it.
    cmd.answer(2, 2,
               Json::array({CmdService::packet(16, 1, Json::object()),
                            CmdService::packet(2, 2, {{"result", 1001}, {"player_id", 5}, {"token", "T1"}}),
                            Json::array({1, 2}),
                            CmdService::packet(2, 3, {{"name", "小明"}}),
                            CmdService::packet(2, 7, Json::object()),
                            CmdService::packet(99, 1, Json::object()),
                            {{"mod", 2}, {"act", "1"}, {"data", {{"v", "12"}}}},
                            CmdService::packet(2, 4, nullptr),
                            CmdService::packet(2, 5, {{"result", 7}}),
                            CmdService::packet(2, 6, {{"result", 8}})}));
    sendAndWait([&] { modAccount().requestLogin("a", 1, "s", "a", Json::object()); });
    EXPECT_EQ(account.calls,
              (std::vector<std::string>{"login 1001", "name 小明", "version 12", "create 0", "account", "pass"}));
    ASSERT_TRUE(account.login);
    EXPECT_EQ(account.login->player_id, 5);
    EXPECT_EQ(account.login->token, "T1");
    // A field the packet does not carry stays without a value, which differs from an empty text.
    EXPECT_FALSE(account.login->err_msg.has_value());
    EXPECT_TRUE(traced("Unknown action mod = 2, act = 7"));
    EXPECT_TRUE(feedback.notices.empty());
    // Once for the whole reply, not once per packet.
    EXPECT_EQ(feedback.hidden, 1);
}

TEST_F(CommandChannelTest, RepliesThatAreNotBatchesOnlyHideTheOverlay) {
    // All four are valid JSON without a packet in it. That is no failure, so no notice appears,
    // but the overlay still has to go or it would stay up for good.
    for (const char* body : {"[]", "{}", "5", "null"}) {
        cmd.answerText(2, 1, body);
        sendAndWait([&] { modAccount().requestVersion(); });
    }
    EXPECT_TRUE(account.calls.empty());
    EXPECT_TRUE(feedback.notices.empty());
    EXPECT_EQ(feedback.shown, 4);
    EXPECT_EQ(feedback.hidden, 4);
}

TEST_F(CommandChannelTest, FaultInAPacketEndsTheReplyAndKeepsEarlierEffects) {
    const Json login = CmdService::packet(2, 2, {{"result", 1003}});
    const Json create = CmdService::packet(2, 4, {{"result", 2001}});
    // The faulty packet stands between a login and a create. The login has taken effect and stays,
    // and the create is never routed. A null packet ends the reply, whereas the array [1, 2] in
    // the test above is merely passed over.
    struct Case {
        Json faulty;
        std::vector<std::string> calls;
    } cases[] = {
        {CmdService::packet(2, 3, {{"name", "x"}}), {"login 1003", "name x"}},  // the listener throws
        {nullptr, {"login 1003"}},                                              // a packet that is no object
    };
    account.throwOnRandomName = true;
    for (const auto& c : cases) {
        // Cleared per case, while `hidden` keeps counting: two cases with two hides each make the
        // 4 below.
        account.calls.clear();
        feedback.notices.clear();
        cmd.answer(2, 3, Json::array({login, c.faulty, create}));
        sendAndWait([&] { modAccount().requestRandomName(); });
        EXPECT_EQ(account.calls, c.calls);
        EXPECT_EQ(feedback.notices, (std::vector<std::string>{"网络连接失败！"}));
    }
    EXPECT_EQ(feedback.hidden, 4);  // the reply and its failure each hide it
}

// The fault that ends the routing comes back to the queue as the reply's outcome.
TEST_F(CommandChannelTest, RoutingFaultIsTheReplysOutcome) {
    account.throwOnRandomName = true;
    // Calls the processor directly, without server or queue. The text of the exception is the
    // outcome, and nullopt means that the batch went through. The fault leaves nothing behind: the
    // next batch is routed as usual.
    EXPECT_EQ(modAccount().onSuccess(Json::array({CmdService::packet(2, 3, {{"name", "x"}})})), "listener broke");
    EXPECT_EQ(modAccount().onSuccess(Json::array({CmdService::packet(2, 2, {{"result", 1003}})})), std::nullopt);
    EXPECT_EQ(account.calls, (std::vector<std::string>{"name x", "login 1003"}));
}

// A packet naming a key twice routes as its tree does, where the last value counts, whether the
// reply is routed from its tree or read in place.
TEST_F(CommandChannelTest, RepeatedKeysRouteAsTheReplysTreeDoes) {
    // Traced by the last value, packet one goes to module 2 and not 9, packet two is action 3 with
    // the name "b", and packet three has result 1002 and token "T2". Taking the first value would
    // send packet one to another module and packet two to the create callback.
    const std::string text = R"([{"mod":9,"act":3,"data":{"name":"first"},"mod":2},
        {"mod":2,"act":4,"act":3,"data":{"name":"a"},"data":{"name":"b"}},
        {"mod":2,"act":2,"data":{"result":1001,"token":"T1","token":"T2","result":1002}}])";
    const std::vector<std::string> expected{"name first", "name b", "login 1002"};
    EXPECT_EQ(modAccount().onSuccess(*engine::codec::parseJson(text).value), std::nullopt);
    EXPECT_EQ(account.calls, expected);
    ASSERT_TRUE(account.login);
    EXPECT_EQ(account.login->token, "T2");
    // Emptied so that the second route cannot pass on what the first one left behind.
    account.calls.clear();
    account.login.reset();
    // Has to stay alive while the processor reads from its root.
    engine::codec::JsonDocument document;
    ASSERT_TRUE(document.read(text));
    EXPECT_EQ(modAccount().onReadReply(document.root()), std::nullopt);
    EXPECT_EQ(account.calls, expected);
    ASSERT_TRUE(account.login);
    EXPECT_EQ(account.login->token, "T2");
}

TEST_F(CommandChannelTest, ProcessorWithoutListenerSkipsTheCallback) {
    modAccount().listener = nullptr;
    cmd.answer(2, 2, Json::array({CmdService::packet(2, 2, {{"result", 1001}})}));
    sendAndWait([&] { modAccount().requestLogin("a", 1, "s", "a", Json::object()); });
    // The trace shows that the packet did reach its processor and that only the callback was left
    // out; a missing listener is not a fault and raises no notice.
    EXPECT_TRUE(traced("onLoginResult skipped"));
    EXPECT_TRUE(feedback.notices.empty());
}

TEST_F(CommandChannelTest, ListenerGoneBeforeTheReplyIsSkipped) {
    auto gone = std::make_unique<AccountListener>();
    modAccount().listener = gone.get();
    // The processor was given a plain pointer and is not told about this. It has to find out
    // through the listener's tracking before it calls.
    gone.reset();
    cmd.answer(2, 2, Json::array({CmdService::packet(2, 2, {{"result", 1001}})}));
    sendAndWait([&] { modAccount().requestLogin("a", 1, "s", "a", Json::object()); });
    EXPECT_TRUE(traced("onLoginResult skipped"));
}

TEST_F(CommandChannelTest, PageListenerClosedWhileItsReplyIsInFlightIsSkipped) {
    std::vector<std::string> calls;
    engine::display::Sprite screen;
    // The screen owns the page; the reference only follows it and turns empty once the page is
    // destroyed.
    engine::core::NodeRef<AccountPage> page = &screen.addChild(std::make_unique<AccountPage>(calls));
    modAccount().listener = page.get();
    cmd.answer(2, 1, Json::array({CmdService::packet(2, 1, {{"v", 3}})}));
    sendAndWait([&] { modAccount().requestVersion(); });
    // The first round shows that the page does get its replies, so the silence in the second can
    // only come from its removal.
    EXPECT_EQ(calls, (std::vector<std::string>{"version 3"}));

    // Holds the answer back for 100 ms, which leaves time to remove the page in between.
    cmd.setFault(2, 1, {Fault::Kind::None, 100});
    modAccount().requestVersion();
    // Waits until the server has received the second command. Without this the page might be gone
    // before the request was even sent.
    ASSERT_TRUE(pump([&] { return cmd.commands().size() == 2; }));
    screen.removeChild(*page, true);
    // A disposed page is only set aside for later destruction. No application loop runs here to
    // finish that, so the test does it.
    engine::core::Graveyard::instance().flush();
    EXPECT_FALSE(page);
    // The trace looked for below must come from this reply.
    traces.clear();
    ASSERT_TRUE(pump([&] { return feedback.hidden == 2; }));
    EXPECT_EQ(calls, (std::vector<std::string>{"version 3"}));
    EXPECT_TRUE(traced("onVersion skipped"));
}

TEST_F(CommandChannelTest, FailedPostsShowTheNoticeOncePerAttempt) {
    // The body is no JSON, so the post fails although the server answered, and one notice is
    // shown.
    cmd.answerText(2, 1, "<html>busy</html>");
    sendAndWait([&] { modAccount().requestVersion(); });
    EXPECT_EQ(feedback.notices, (std::vector<std::string>{"网络连接失败！"}));

    // Started only to get an address and then stopped, so that connections to it are refused. Each
    // of the four tries shows a notice of its own.
    devserver::DevServer gone;
    gone.start();
    client::utils::Constants::setServer(Json{{"server_id", 1}, {"base", gone.url("/")}});
    gone.stop();
    feedback.notices.clear();
    modAccount().requestVersion();
    ASSERT_TRUE(pump([&] { return feedback.notices.size() == 4; }));
    EXPECT_TRUE(account.calls.empty());
}

// A change a screen shows before its answer (a prize claimed) is undone only when the post is
// given up: after its last try, once; a post that is answered never calls it.
TEST_F(CommandChannelTest, AGivenUpPostCallsItsGivenUpActionOnceAfterItsLastTry) {
    // Stores the number of notices at the moment of each call: the length tells how often the
    // action ran, the value after how many tries.
    std::vector<std::size_t> noticesAtGiveUp;
    sendAndWait([&] {
        klClient->modMail().requestQueryPrize(0, 2, [&] { noticesAtGiveUp.push_back(feedback.notices.size()); });
    });
    EXPECT_TRUE(noticesAtGiveUp.empty()) << "answered";

    devserver::DevServer gone;
    gone.start();
    client::utils::Constants::setServer(Json{{"server_id", 1}, {"base", gone.url("/")}});
    gone.stop();
    feedback.notices.clear();
    klClient->modMail().requestQueryPrize(0, 2, [&] { noticesAtGiveUp.push_back(feedback.notices.size()); });
    ASSERT_TRUE(pump([&] { return !noticesAtGiveUp.empty(); }));
    // The braces make a list with the single element 4, meaning one call after four notices;
    // parentheses would make four zeros.
    EXPECT_EQ(noticesAtGiveUp, std::vector<std::size_t>{4}) << "after the last of the four tries";
    // Expected to time out: 300 ms more of pumping must not bring a second call.
    EXPECT_FALSE(pump([&] { return noticesAtGiveUp.size() > 1; }, 300));
}

// A resend is the same command: whether the first try timed out after the server acted or its
// connection dropped, every later try posts the first try's URL (its ts too, however far the
// clock has moved) and form, so the server can answer it with the first reply.
TEST_F(CommandChannelTest, EveryResendRepeatsTheFirstTrysUrlAndForm) {
    std::int64_t clock = TS;
    // Every reading moves the clock on by a second. A resend that built its URL anew would carry a
    // later `ts`, while the expected one is the first reading, TS + 1000, in all tries.
    AbstractProcessor::setEpochClock([&clock] { return clock += 1000; });
    // Shorter than the 1500 ms the first answer is held back, so the first try times out after the
    // server has handled it.
    URLLoaderManage::instance().httpClient().setDefaultTimeout(std::chrono::milliseconds(300));
    GlobalVars::token() = "tk-9";
    GlobalVars::openId() = "open42";
    int attempts = 0;
    server.setHandler("/cmd.php", [&attempts](const devserver::RecordedRequest&) {
        ++attempts;
        devserver::Reply reply{200,
                               CmdService::Json::array({CmdService::packet(2, 3, {{"name", "船长"}})}).dump(),
                               "text/html; charset=utf-8",
                               {}};
        if (attempts == 1) reply.fault = {Fault::Kind::None, 1500};  // acted on, answered too late
        if (attempts == 2) reply.fault = {Fault::Kind::Drop, 0};
        return reply;
    });
    modAccount().requestRandomName();
    ASSERT_TRUE(pump([&] { return !account.calls.empty(); }, 10000));
    const auto sent = server.requestsTo("/cmd.php");
    // One try answered too late, one dropped and one answered.
    ASSERT_EQ(sent.size(), 3u);
    for (const auto& attempt : sent) {
        EXPECT_EQ(attempt.query, sent[0].query);
        EXPECT_EQ(attempt.form, sent[0].form);
    }
    EXPECT_EQ(sent[0].queryValue("ts"), std::to_string(TS + 1000));
    // Only one call, although the first try's reply was made with the same name: an answer to a
    // try that timed out must not be delivered as well.
    EXPECT_EQ(account.calls, (std::vector<std::string>{"name 船长"}));
}

TEST_F(CommandChannelTest, LogoutDropsQueuedCommandsAndTheNextLoginStartsClean) {
    ConnectionListener connection;
    klClient->setBaseListener(&connection);
    EXPECT_EQ(klClient->clientListener(), &connection);
    klClient->connect();
    EXPECT_TRUE(klClient->isConnected());
    cmd.answer(2, 3, Json::array({CmdService::packet(2, 3, {{"name", "old"}})}));
    // The delay keeps the old commands unanswered until after the logout.
    cmd.setFault(2, 3, {Fault::Kind::None, 300});
    GlobalVars::token() = "OLD-TOKEN";
    // More than the five that can be in flight together, so some are still waiting in the queue
    // when the logout comes.
    for (int i = 0; i < 7; ++i) modAccount().requestRandomName();
    klClient->disconnect(true);
    EXPECT_FALSE(klClient->isConnected());
    // The waiting commands are dropped at once, without any pumping.
    EXPECT_EQ(URLLoaderManage::instance().waitingCount(), 0u);

    GlobalVars::token() = "NEW-TOKEN";
    klClient->connect();
    cmd.answer(2, 1, Json::array({CmdService::packet(2, 1, {{"v", 3}})}));
    sendAndWait([&] { modAccount().requestVersion(); });
    // Longer than the 300 ms delay, so an old reply that was still wanted would have arrived by
    // now and put "name old" into the calls.
    URLLoaderManage::instance().httpClient().waitAndPump(400);
    EXPECT_EQ(account.calls, (std::vector<std::string>{"version 3"}));
    for (const auto& c : cmd.commands()) {
        if (c.queryValue("actId") == "3") {
            // The token belongs to the moment of the request: a command of the old session must
            // never go out under the new login.
            EXPECT_EQ(c.queryValue("token"), "OLD-TOKEN");
        }
    }
    EXPECT_LE(cmd.commands().size(), 6u);  // at most the five in flight before the logout, and the new one
    klClient->disconnect();
    // Two connects but one loss: disconnect(true) told the listener nothing, and the plain
    // disconnect() reported "lost true".
    EXPECT_EQ(connection.calls, (std::vector<std::string>{"connection", "connection", "lost true"}));
}

TEST_F(CommandChannelTest, ReplyAfterTheClientIsGoneCallsNothing) {
    cmd.answer(2, 1, Json::array({CmdService::packet(2, 1, {{"v", 3}})}));
    cmd.setFault(2, 1, {Fault::Kind::None, 100});
    modAccount().requestVersion();
    // The server has the command, so the client is destroyed with a post that is really under way.
    ASSERT_TRUE(pump([&] { return cmd.commands().size() == 1; }));
    klClient.reset();
    // The processors' handles went with them: the post in flight is closed at once.
    EXPECT_FALSE(URLLoaderManage::instance().loaders().at(0)->loading);
    // Pumps well past the 100 ms delay, so a late reply would have had its chance to reach the
    // listener.
    URLLoaderManage::instance().httpClient().waitAndPump(300);
    EXPECT_TRUE(account.calls.empty());
    // Closing a post this way is neither a reply nor a failure, so the overlay is not touched.
    EXPECT_EQ(feedback.hidden, 0);
}

}  // namespace

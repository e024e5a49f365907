#include "engine/sdk/LocalAnalytics.h"
#include "engine/sdk/LocalChannelSdk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::sdk {
namespace {

// The callback captures this, so a Listener must stay where it was built. The order of the members
// matters: the vector exists before the connection is made and is destroyed after the connection
// has ended.
struct Listener {
    explicit Listener(LocalChannelSdk& sdk)
        : connection(sdk.callbacks().connect([this](const SdkCallback& c) { seen.push_back(c); })) {}
    std::vector<SdkCallback> seen;
    core::Connection connection;
};

TEST(LocalChannelSdk, RecordsCallsAndAnswersLaterWithCallbackEvents) {
    LocalChannelSdk sdk;
    Listener listener(sdk);
    // Sets what a successful login will hand out.
    sdk.setSessionIdOnLogin("sid-42");

    ChannelSdk::InitParams init;
    init.gameId = 123;
    init.developerId = 456;
    init.serverName = "游戏服务器名";
    sdk.initSdk(init);
    sdk.login({});
    EXPECT_TRUE(listener.seen.empty());  // nothing arrives inside the call
    // The return value counts the events delivered, here one for the init and one for the login.
    EXPECT_EQ(sdk.deliver(), 2u);
    ASSERT_EQ(listener.seen.size(), 2u);
    EXPECT_EQ(listener.seen[0].kind, CALLBACK_INIT);
    EXPECT_EQ(listener.seen[0].code, 0);
    EXPECT_EQ(listener.seen[1].kind, CALLBACK_LOGIN);
    EXPECT_EQ(sdk.sessionId(), "sid-42");

    ChannelSdk::PayParams order;
    order.amount = 6;
    order.roleId = "r1";
    order.orderSerial = "S-1";
    sdk.pay(order);
    sdk.submitExtendData("loginGameRole", R"({"roleId":"r1"})");
    sdk.exitSdk();
    sdk.deliver();
    // Answers come in the order of the calls, so the exit's is the last even though the payment
    // was answered in the same delivery.
    EXPECT_EQ(listener.seen.back().kind, CALLBACK_EXIT);
    EXPECT_EQ(listener.seen.back().code, EXIT_CONFIRMED);
    EXPECT_EQ(sdk.callNames(), (std::vector<std::string>{"initSdk", "login", "pay", "submitExtendData", "exitSdk"}));
    EXPECT_EQ(sdk.calls()[0].args["gameId"], 123);
    EXPECT_EQ(sdk.calls()[0].args["serverName"], "游戏服务器名");
    EXPECT_EQ(sdk.calls()[2].args["orderSerial"], "S-1");
    EXPECT_EQ(sdk.calls()[3].args["kind"], "loginGameRole");
}

TEST(LocalChannelSdk, AnswersAreConfigurablePerKind) {
    LocalChannelSdk sdk;
    Listener listener(sdk);
    // An answer is a code with optional data, and it stays tied to its callback kind. It is set
    // before the call it is meant for.
    sdk.setAnswer(CALLBACK_LOGIN, {-10, {{"msg", "cancelled"}}});
    sdk.setAnswer(CALLBACK_PAY, {-500, nullptr});
    sdk.setAnswer(CALLBACK_EXIT, {EXIT_STAYED, nullptr});
    sdk.login({});
    sdk.pay({});
    sdk.exitSdk();
    // push() queues an event that no call asked for, such as a logout started from the channel's
    // side. It takes its place behind the answers already waiting.
    sdk.push({CALLBACK_LOGOUT, 0, nullptr});
    sdk.deliver();
    ASSERT_EQ(listener.seen.size(), 4u);
    EXPECT_EQ(listener.seen[0].code, -10);
    EXPECT_EQ(listener.seen[0].data["msg"], "cancelled");
    EXPECT_EQ(listener.seen[1].code, -500);
    EXPECT_EQ(listener.seen[2].code, EXIT_STAYED);
    EXPECT_EQ(listener.seen[3].kind, CALLBACK_LOGOUT);
    EXPECT_TRUE(sdk.sessionId().empty());  // a failed login hands out no session
}

TEST(LocalChannelSdk, EventsQueuedWhileDeliveringArriveInTheSameDelivery) {
    LocalChannelSdk sdk;
    std::vector<std::string> kinds;
    core::Connection c = sdk.callbacks().connect([&](const SdkCallback& cb) {
        kinds.push_back(cb.kind);
        if (cb.kind == CALLBACK_INIT) sdk.login({});  // as a game does on a successful init
    });
    sdk.initSdk({});
    // The login is queued while the init is being delivered and still counts, so deliver() works
    // on until the queue is empty and not just through the events it started with.
    EXPECT_EQ(sdk.deliver(), 2u);
    EXPECT_EQ(kinds, (std::vector<std::string>{CALLBACK_INIT, CALLBACK_LOGIN}));
}

TEST(LocalChannelSdk, FloatButtonShowsOnlyOnceCreated) {
    LocalChannelSdk sdk;
    sdk.showFloatButton(5, 5, true);
    // Showing a button that has not been created yet has no effect and is no error.
    EXPECT_FALSE(sdk.floatButtonVisible());
    sdk.createFloatButton();
    sdk.showFloatButton(5, 5, true);
    EXPECT_TRUE(sdk.floatButtonVisible());
    sdk.destroyFloatButton();
    EXPECT_FALSE(sdk.floatButtonVisible());
}

TEST(LocalAnalytics, RecordsPauseAndResume) {
    LocalAnalytics analytics;
    analytics.onPause();
    EXPECT_TRUE(analytics.paused());
    analytics.onResume();
    EXPECT_FALSE(analytics.paused());
    // Both calls are kept in order, apart from the paused flag, which holds only the latest state.
    EXPECT_EQ(analytics.calls(), (std::vector<std::string>{"onPause", "onResume"}));
}

}  // namespace
}  // namespace engine::sdk

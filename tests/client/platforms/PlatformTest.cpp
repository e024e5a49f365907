/*
 * Runs the platform layer against a local channel SDK, a manual clock and local analytics, so no
 * real channel or waiting is involved. A test picks a channel by flag, gets the platform from
 * PlatformConfig and calls it; the SDK records each call and holds its answers until deliver() is
 * called. Callbacks run only while the connection returned by their setter is held, which is why
 * the tests keep those handles in named variables. Time moves only through pass(), which also
 * drives the retry timers.
 */
#include <gtest/gtest.h>

#include "client/GlobalVars.h"
#include "client/common/TimerManager.h"
#include "client/net/data/player/PlayerData.h"
#include "client/platforms/IPlatform.h"
#include "client/platforms/PlatformBase.h"
#include "client/platforms/PlatformConfig.h"
#include "client/platforms/PlatformConstants.h"
#include "client/platforms/Platform_UC.h"
#include "engine/app/ManualClock.h"
#include "engine/app/Timers.h"
#include "engine/codec/Json.h"
#include "engine/sdk/LocalAnalytics.h"
#include "engine/sdk/LocalChannelSdk.h"
#include "support/ScopedSession.h"

namespace {

using client::GlobalVars;
using client::common::TimerManager;
using client::platforms::IPlatform;
using client::platforms::Platform_UC;
using client::platforms::PlatformBase;
using client::platforms::PlatformConfig;
using client::platforms::PlatformConstants;
using engine::codec::Json;
using engine::sdk::LocalChannelSdk;

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Routes TimerManager's ticks to this fixture's timers, so retries follow the manual
        // clock. It must be in place before a platform starts a timer.
        TimerManager::setTickSource(
            [this](int ms, std::function<void()> fn) { return timers.every(ms, std::move(fn)); });
    }
    void TearDown() override { PlatformConstants::platformFlag = 0; }
    // Selects the UC channel. Flag, settings and services are set before platform() is asked,
    // because the flag decides which implementation comes back.
    IPlatform& uc() {
        PlatformConstants::platformFlag = PlatformConstants::PLATFORM_UC;
        Platform_UC::settings = {1234, 5678, "http://pay.example/"};
        PlatformConfig::setChannelServices(sdk, analytics);
        return PlatformConfig::platform();
    }
    // Advances in steps of 100 ms, so a limit that is no multiple is rounded up: 250 runs three
    // steps, 300 ms. Each step fires the due timers and then delivers, so a retry started in a
    // step gets its answer in that same step.
    void pass(double ms) {
        for (double t = 0; t < ms; t += 100) {
            clock.advance(100);
            timers.fireDue();
            sdk->deliver();
        }
    }
    // Searches from the newest call backwards. The pointer leads into the SDK's own list, so read
    // it before causing more calls; it is null when no call has that name.
    const engine::sdk::RecordedCall* last(const std::string& name) {
        for (auto it = sdk->calls().rbegin(); it != sdk->calls().rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }
    std::size_t count(const std::string& name) {
        // Kept in a local so that begin and end belong to the same container.
        auto names = sdk->callNames();
        return static_cast<std::size_t>(std::count(names.begin(), names.end(), name));
    }

    engine::app::ManualClock clock;
    // Built from clock, so it has to be declared after it.
    engine::app::Timers timers{clock};
    std::shared_ptr<LocalChannelSdk> sdk = std::make_shared<LocalChannelSdk>();
    std::shared_ptr<engine::sdk::LocalAnalytics> analytics = std::make_shared<engine::sdk::LocalAnalytics>();
    // Members are destroyed in reverse order of declaration, so this one has to stay last.
    testsupport::ScopedSession session;  // goes first: its platform leaves the timers
};

TEST_F(PlatformTest, ChannelWithoutImplementationGetsTheDefault) {
    PlatformConstants::platformFlag = PlatformConstants::PLATFORM_MI;
    IPlatform& platform = PlatformConfig::platform();
    // Repeated calls return the same instance, so state and callbacks set through one reference
    // are seen through the next.
    EXPECT_EQ(&platform, &PlatformConfig::platform());
    EXPECT_NE(dynamic_cast<PlatformBase*>(&platform), nullptr);
    EXPECT_EQ(dynamic_cast<Platform_UC*>(&platform), nullptr);
    int inits = 0;
    auto initHold = platform.initCallback([&] { ++inits; });
    platform.platformInit();
    platform.login();
    EXPECT_FALSE(platform.initialized());
    EXPECT_EQ(inits, 0);
    EXPECT_FALSE(platform.needSwitchAccountMenu() || platform.needUserCenterMenu() || platform.needBBSMenu() ||
                 platform.needSwitchAccountBtn() || platform.hasPayCallback());
    int asked = 0;
    // Without a channel dialog the default platform calls the given function directly, exactly
    // once.
    platform.exit([&] { ++asked; });
    EXPECT_EQ(asked, 1);
}

TEST_F(PlatformTest, UcLoginEndToEnd) {
    IPlatform& platform = uc();
    EXPECT_NE(dynamic_cast<Platform_UC*>(&platform), nullptr);
    std::vector<std::pair<std::string, std::string>> logins;
    // Declared before it is assigned because the callback captures it: disconnecting itself makes
    // the callback run once, and login then starts from inside it.
    engine::core::Connection initHold;
    initHold = platform.initCallback([&] {
        initHold.disconnect();
        platform.login();
    });
    auto loginHold =
        platform.loginCallback([&](const std::string& a, const std::string& s) { logins.emplace_back(a, s); });
    sdk->setSessionIdOnLogin("uc-sid-42");
    platform.platformInit();
    EXPECT_TRUE(platform.needSwitchAccountMenu());
    EXPECT_TRUE(platform.needUserCenterMenu());
    EXPECT_FALSE(platform.needBBSMenu());
    const auto* init = last("initSdk");
    ASSERT_NE(init, nullptr);
    EXPECT_EQ(init->args, (Json{{"debugMode", false},
                                {"logLevel", 0},
                                {"gameId", 1234},
                                {"developerId", 5678},
                                {"serverId", 0},
                                {"serverName", "游戏服务器名"},
                                {"firstSwitch", true},
                                {"secondSwitch", false}}));
    EXPECT_FALSE(platform.initialized());
    // A single deliver() is enough for both answers: the init answer runs the callback, whose
    // login() queues an answer that is handled in the same call.
    sdk->deliver();
    EXPECT_TRUE(platform.initialized());
    ASSERT_EQ(logins.size(), 1u);
    // UC supplies only a session id, passed as the second argument; the first stays empty.
    EXPECT_EQ(logins[0], std::make_pair(std::string(), std::string("uc-sid-42")));
    EXPECT_TRUE(sdk->floatButtonVisible());
    EXPECT_EQ(last("showFloatButton")->args, (Json{{"x", 5.0}, {"y", 5.0}, {"visible", true}}));
}

TEST_F(PlatformTest, FailedUcLoginCallsNothingAndCanBeTriedAgain) {
    IPlatform& platform = uc();
    int logins = 0;
    auto loginHold = platform.loginCallback([&](const std::string&, const std::string&) { ++logins; });
    platform.platformInit();
    sdk->deliver();
    // An answer set here stays in force for later calls until it is replaced, so it has to be
    // changed before the second attempt.
    sdk->setAnswer(engine::sdk::CALLBACK_LOGIN, {-10, nullptr});
    platform.login();
    sdk->deliver();
    EXPECT_EQ(logins, 0);
    EXPECT_FALSE(sdk->floatButtonVisible());
    sdk->setAnswer(engine::sdk::CALLBACK_LOGIN, {0, nullptr});
    platform.login();
    sdk->deliver();
    EXPECT_EQ(logins, 1);
}

TEST_F(PlatformTest, FailedUcInitIsRetriedAboutOnceASecond) {
    IPlatform& platform = uc();
    sdk->setAnswer(engine::sdk::CALLBACK_INIT, {-1, nullptr});
    platform.platformInit();
    sdk->deliver();
    EXPECT_EQ(count("initSdk"), 1u);
    // Nine steps end at 900 ms, just short of the retry; the next 100 ms complete the second and
    // bring call two.
    pass(900);
    EXPECT_EQ(count("initSdk"), 1u) << "no tight loop";
    pass(100);
    EXPECT_EQ(count("initSdk"), 2u);
    EXPECT_EQ(last("initSdk")->args["serverName"], "") << "the current server id, unset before a pick";
    // Changed between attempts to show that each retry reads the server id afresh instead of
    // repeating the earlier arguments.
    GlobalVars::serverId() = "7";
    pass(1000);
    EXPECT_EQ(count("initSdk"), 3u);
    EXPECT_EQ(last("initSdk")->args["serverName"], "7");
    sdk->setAnswer(engine::sdk::CALLBACK_INIT, {0, nullptr});
    pass(1000);
    EXPECT_TRUE(platform.initialized());
    // The fourth call succeeded, so three more seconds must add none, and the retry timer has to
    // be gone from the manager.
    pass(3000);
    EXPECT_EQ(count("initSdk"), 4u);
    EXPECT_FALSE(TimerManager::getInstance().hasTimer());
}

TEST_F(PlatformTest, UcPayment) {
    IPlatform& platform = uc();
    int charged = 0;
    auto payHold = platform.payCallback([&] { ++charged; });
    platform.platformInit();
    GlobalVars::playerData() = std::make_shared<client::net::data::player::PlayerData>();
    // The level is sent to the channel as the text grade "23".
    GlobalVars::playerData()->level = 23;
    const Json order = {{"CooOrderSerial", "ORD-9"},
                        {"productPrice", "60.9"},
                        {"productName", "gems"},
                        {"payDescription", "d"},
                        {"roleId", 1001},
                        {"roleName", "Anne"},
                        {"amount", 60}};
    platform.pay(order);
    // The channel gets amount 60 although productPrice says 60.9. The numeric roleId becomes text,
    // the order serial goes out twice, as orderSerial and callbackInfo, and the notify address is
    // the base from uc() with a path appended, so that base must end in a slash.
    EXPECT_EQ(last("pay")->args, (Json{{"allowContinuousPay", false},
                                       {"amount", 60},
                                       {"serverId", 0},
                                       {"roleId", "1001"},
                                       {"roleName", "Anne"},
                                       {"grade", "23"},
                                       {"orderSerial", "ORD-9"},
                                       {"notifyUrl", "http://pay.example/uc/paysuccess.php"},
                                       {"callbackInfo", "ORD-9"}}));
    sdk->deliver();
    EXPECT_EQ(charged, 1);
    sdk->setAnswer(engine::sdk::CALLBACK_PAY, {-500, nullptr});
    platform.pay(order);
    sdk->deliver();
    EXPECT_EQ(charged, 1) << "a cancelled payment asks for no charge result";
}

TEST_F(PlatformTest, UcExitDialogAndLogout) {
    IPlatform& platform = uc();
    platform.platformInit();
    int exits = 0, asked = 0, logouts = 0;
    auto exitHold = platform.exitCallback([&] { ++exits; });
    // Staying in the game must leave everything as it was: no exit callback, and no float button
    // destroyed, as the count of one after both rounds shows.
    sdk->setAnswer(engine::sdk::CALLBACK_EXIT, {engine::sdk::EXIT_STAYED, nullptr});
    platform.exit([&] { ++asked; });
    sdk->deliver();
    EXPECT_EQ(exits, 0);
    sdk->setAnswer(engine::sdk::CALLBACK_EXIT, {engine::sdk::EXIT_CONFIRMED, nullptr});
    platform.exit([&] { ++asked; });
    sdk->deliver();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(asked, 0) << "the channel's dialog asks instead";
    EXPECT_EQ(count("destroyFloatButton"), 1u);
    // A logout with no callback set does nothing; with one, it is called.
    platform.switchAccount();
    // The logout is delivered while no callback is set, so it is used up here and does not reach
    // the one set below.
    sdk->deliver();
    engine::core::Connection logoutHold;
    logoutHold = platform.logoutCallback([&] {
        ++logouts;
        logoutHold.disconnect();
    });
    platform.switchAccount();
    sdk->deliver();
    // A logout pushed by the channel itself, not asked for by the game. The callback has already
    // disconnected itself, so the count stays at 1.
    sdk->push({engine::sdk::CALLBACK_LOGOUT, 0, nullptr});
    sdk->deliver();
    EXPECT_EQ(logouts, 1);
}

TEST_F(PlatformTest, UcRoleReportOnlyAtSessionStart) {
    IPlatform& platform = uc();
    // The report mixes two sources: role id and zone come from these globals, name and level from
    // the JSON passed in.
    GlobalVars::openId() = "oid-1";
    GlobalVars::serverId() = "3";
    GlobalVars::serverName() = "Tortuga";
    // Type "update" is dropped; only "init" below reaches the channel.
    platform.sendUserInfo(Json{{"name", "Anne"}, {"level", 24}, {"channel", 3}, {"type", "update"}});
    EXPECT_EQ(count("submitExtendData"), 0u);
    platform.sendUserInfo(Json{{"name", "Anne"}, {"level", 24}, {"channel", 3}, {"type", "init"}});
    const auto* submit = last("submitExtendData");
    ASSERT_NE(submit, nullptr);
    EXPECT_EQ(submit->args["kind"], "loginGameRole");
    // data is sent as a JSON text, not an object, so the order of the keys counts in this
    // comparison, and level 24 and the zone appear as texts.
    EXPECT_EQ(submit->args["data"],
              R"({"roleId":"oid-1","roleName":"Anne","roleLevel":"24","zoneId":"3","zoneName":"Tortuga"})");
    platform.onPause();
    platform.onResume();
    EXPECT_EQ(analytics->calls(), (std::vector<std::string>{"onPause", "onResume"}));
}

TEST_F(PlatformTest, DestroyedUcPlatformLeavesNoRetryBehind) {
    IPlatform& platform = uc();
    sdk->setAnswer(engine::sdk::CALLBACK_INIT, {-1, nullptr});
    platform.platformInit();
    sdk->deliver();
    // Destroys the platform while a retry is pending. The reference above must not be used from
    // here on; only the SDK's record is read.
    PlatformConfig::reset();
    // Long enough for two retries if the timer had survived.
    pass(2000);
    EXPECT_EQ(count("initSdk"), 1u);
}

// Each stored callback is called only while its setter holds the connection; setting it anew
// leaves the earlier connection holding nothing.
TEST_F(PlatformTest, DroppedCallbackHandleCallsNothing) {
    using Set = std::function<engine::core::Connection(IPlatform&, int&)>;
    // One row per callback: how to set a counting callback, and which platform call makes the
    // channel answer it.
    struct Case {
        const char* what;
        Set set;
        std::function<void(IPlatform&)> trigger;
    };
    // Adapts the setters whose callback takes no arguments. The login callback receives two texts,
    // so its row spells out its own lambda.
    const auto plain = [](engine::core::Connection (IPlatform::*setter)(IPlatform::Callback)) {
        return [setter](IPlatform& p, int& calls) { return (p.*setter)([&calls] { ++calls; }); };
    };
    const std::vector<Case> cases = {
        {"init", plain(&IPlatform::initCallback), [](IPlatform& p) { p.platformInit(); }},
        {"login",
         [](IPlatform& p, int& calls) {
             return p.loginCallback([&calls](const std::string&, const std::string&) { ++calls; });
         },
         [](IPlatform& p) { p.login(); }},
        {"pay", plain(&IPlatform::payCallback),
         [](IPlatform& p) {
             p.pay(Json{{"amount", 1}});
         }},
        {"logout", plain(&IPlatform::logoutCallback), [](IPlatform& p) { p.switchAccount(); }},
        {"exit", plain(&IPlatform::exitCallback),
         [this](IPlatform& p) {
             // The exit callback runs only on a confirmed dialog, so the answer is set before the
             // call.
             sdk->setAnswer(engine::sdk::CALLBACK_EXIT, {engine::sdk::EXIT_CONFIRMED, nullptr});
             p.exit({});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts with a new platform, so callbacks and init state of the row before can't
        // affect the counts. The SDK is shared by all rows.
        PlatformConfig::reset();
        IPlatform& platform = uc();
        if (std::string(c.what) != "init") {  // the others answer an initialised channel
            platform.platformInit();
            sdk->deliver();
        }
        int dropped = 0, replaced = 0, kept = 0;
        // Three callbacks are set in turn: the first is disconnected at once, the second is
        // displaced by the third. Disconnecting the displaced handle afterwards must not unhook
        // the one now stored, so only kept goes up.
        c.set(platform, dropped).disconnect();
        auto earlier = c.set(platform, replaced);
        auto latest = c.set(platform, kept);
        earlier.disconnect();
        c.trigger(platform);
        sdk->deliver();
        EXPECT_EQ(dropped + replaced, 0);
        EXPECT_EQ(kept, 1);
        // With the last handle gone the same trigger must call nothing, so kept stays at 1.
        latest.disconnect();
        c.trigger(platform);
        sdk->deliver();
        EXPECT_EQ(kept, 1);
    }
}

}  // namespace

/*
 * Checks how the channel configuration is fetched from a list of mirrors: which failures are tried
 * again, which move on to the next mirror, what error text is collected and who is called back.
 * The real HTTP client talks to a local server with set replies and faults, while timeouts run on
 * a manual clock, so 30 seconds pass without waiting. RequestConfig is a single shared instance,
 * which the fixture attaches to its own client, clock, timers and mirrors before each test. The
 * last test does the same for the version check that follows the configuration.
 */
#include "client/utils/RequestConfig.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "client/utils/Constants.h"
#include "client/utils/Version.h"
#include "client/utils/VersionEvent.h"
#include "devserver/DevServerFixture.h"
#include "devserver/Services.h"
#include "engine/app/ManualClock.h"
#include "engine/app/Timers.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/Trace.h"
#include "engine/net/HttpClient.h"
#include "support/ScopedSession.h"

namespace {

using client::utils::RequestConfig;
using devserver::Fault;

// Holds the two keys a reply must have, channel and version, and the optional static.
const std::string VALID = R"({"channel":"http://acc/","static":"http://st/","version":"http://v/version.json"})";

// A text that starts with a line break gives an empty first entry, so n causes make n + 1 lines. A
// line break at the very end adds no entry.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

class RequestConfigTest : public devserver::DevServerFixture {
protected:
    // The server must be up before services are registered on it and before its address goes into
    // the mirrors.
    void SetUp() override {
        DevServerFixture::SetUp();
        devserver::registerServices(server);
        attach();
    }
    // The configuration on this test's client, clock and mirrors.
    void attach() {
        // Timers go through the fixture, so a watchdog fires only when a test moves the clock and
        // lets the due timers run.
        config().attach(
            http, [this] { return static_cast<std::int64_t>(clock.nowMs()); },
            [this](int ms, std::function<void()> fire) { return timers.after(ms, std::move(fire)); });
        config().mirrors = {url("/m1/"), url("/m2/"), url("/m3/")};
    }
    void TearDown() override {
        session.reset();  // the fetch closes while the server still runs
        DevServerFixture::TearDown();
    }
    RequestConfig& config() { return RequestConfig::instance(); }

    // Starts the fetch for channel 10 and runs the loop until the callback; `onTurn` may move
    // the manual clock. Real time only passes for the network.
    void fetch(const std::function<void()>& onTurn = {}, bool fireTimers = true) {
        // The handle is kept in a member because dropping it would cancel the wait.
        fetching = config().getRequestConfig("10", [this](bool ok, const std::string& error) {
            ++calls;
            result = ok;
            errorText = error;
        });
        // A limit in real time: a fetch that never answers leaves calls at 0 and fails the test's
        // checks instead of hanging the run.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (calls == 0 && std::chrono::steady_clock::now() < deadline) {
            http.waitAndPump(5);
            if (onTurn) onTurn();
            if (fireTimers) timers.fireDue();
        }
    }
    std::size_t hits(const std::string& mirror) { return server.requestsTo(mirror + "10.html").size(); }

    engine::app::ManualClock clock{1000};
    engine::app::Timers timers{clock};
    engine::net::HttpClient http;
    engine::core::Connection fetching;
    std::optional<testsupport::ScopedSession> session{std::in_place};  // goes before the client
    int calls = 0;
    // Stays empty until the callback runs, so a missing answer equals neither true nor false.
    std::optional<bool> result;
    std::string errorText;
};

// A dropped connection is tried three times on the same mirror. With the one good answer of the
// second mirror that makes 4 requests, and the third mirror is not asked.
TEST_F(RequestConfigTest, IoErrorsUseUpAMirrorThenTheNextAnswers) {
    server.setText("/m1/10.html", VALID);
    server.setFault("/m1/10.html", Fault{Fault::Kind::Drop, 0});
    server.setText("/m2/10.html", VALID);
    fetch();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(result, true);
    EXPECT_EQ(hits("/m1/"), 3u);
    EXPECT_EQ(hits("/m2/"), 1u);
    EXPECT_EQ(server.requestCount(), 4u);
    EXPECT_EQ(config().channel, "http://acc/");
    EXPECT_EQ(config().version, "http://v/version.json");
}

// The first reply does not parse and the second parses but is no object. Asking again would bring
// the same reply, so each costs one request.
TEST_F(RequestConfigTest, ReplyThatIsNotJsonMovesToTheNextMirrorAtOnce) {
    server.setText("/m1/10.html", "<html>maintenance</html>");
    server.setText("/m2/10.html", "[1,2,3]");
    server.setText("/m3/10.html", VALID);
    fetch();
    EXPECT_EQ(result, true);
    EXPECT_EQ(hits("/m1/"), 1u);
    EXPECT_EQ(hits("/m2/"), 1u);
    EXPECT_EQ(hits("/m3/"), 1u);
}

// Connection and status errors take three tries each and the unreadable reply one, so 3 + 3 + 1 =
// 7 requests. The text has the empty first line, 7 causes and the closing line, 9 in all.
TEST_F(RequestConfigTest, AllMirrorsFailingCollectsEveryCause) {
    server.setText("/m1/10.html", VALID);
    server.setFault("/m1/10.html", Fault{Fault::Kind::Drop, 0});
    server.setStatus("/m2/10.html", 500, "oops");
    server.setText("/m3/10.html", VALID);
    server.setFault("/m3/10.html", Fault{Fault::Kind::Garbage, 0});
    fetch();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(result, false);
    EXPECT_EQ(hits("/m1/") + hits("/m2/") + hits("/m3/"), 7u);
    auto got = lines(errorText);
    ASSERT_EQ(got.size(), 9u) << errorText;
    EXPECT_EQ(got[0], "");  // every cause starts with a line break
    // Searching backwards from position 0 can match only at the start, so this is a test for the
    // prefix; the rest of the message is left open.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(got[i].rfind("onIOError:", 0), 0u) << got[i];
    for (int i = 4; i <= 6; ++i) EXPECT_EQ(got[i], "onIOError:HTTP status 500");
    EXPECT_EQ(got[7].rfind("onLoadComplete:", 0), 0u) << got[7];
    EXPECT_EQ(got[8], "无可用备用地址！");
    // Splitting into lines hides a line break at the end, so the tail of the raw text is compared
    // as well.
    EXPECT_EQ(errorText.substr(errorText.size() - std::string("\n无可用备用地址！").size()), "\n无可用备用地址！");
}

// An address without a scheme fails before anything is sent and is not tried again. The 6 lines
// are the empty one, 1 for this mirror, 3 for the second and the closing one.
TEST_F(RequestConfigTest, MirrorThatCannotBeRequestedIsSkippedAtOnce) {
    config().mirrors = {"mirror-without-scheme/", url("/m2/")};
    server.setStatus("/m2/10.html", 500, "oops");
    fetch();
    EXPECT_EQ(result, false);
    EXPECT_EQ(hits("/m2/"), 3u);
    auto got = lines(errorText);
    ASSERT_EQ(got.size(), 6u) << errorText;
    EXPECT_EQ(got[1], "Unable to load URL:mirror-without-scheme/10.html ermsg:not an http or https address");
    EXPECT_EQ(got[5], "无可用备用地址！");
}

// The server holds its reply for 1.5 s of real time, long enough for the manual clock to use up
// the try first. One millisecond before the limit nothing may happen; the last one makes the timer
// due, and the loop in fetch fires it. After three such tries the second mirror answers.
TEST_F(RequestConfigTest, StalledTriesAreAbandonedByTheWatchdogWithoutAnErrorLine) {
    server.setText("/m1/10.html", VALID);
    server.setFault("/m1/10.html", Fault{Fault::Kind::None, 1500});
    server.setText("/m2/10.html", VALID);
    std::size_t seen = 0;
    fetch([&] {
        // Each time the stalled mirror has the next try in hand, the try's 30 s run out.
        if (hits("/m1/") > seen) {
            seen = hits("/m1/");
            clock.advance(RequestConfig::REQUEST_TIMEOUT - 1);
            timers.fireDue();
            EXPECT_EQ(hits("/m1/"), seen);  // not yet
            clock.advance(1);
        }
    });
    EXPECT_EQ(result, true);
    EXPECT_EQ(hits("/m1/"), 3u);
    EXPECT_EQ(hits("/m2/"), 1u);
    EXPECT_EQ(errorText, "");
}

// Covers the other way a try times out: when data arrives, the time since its start is compared
// with the limit. The clock jumps during the 200 ms the reply is held, so its first progress
// already finds 30 s gone.
TEST_F(RequestConfigTest, ProgressArriving30sAfterTheTryStartedEndsIt) {
    server.setText("/m1/10.html", VALID);
    server.setFault("/m1/10.html", Fault{Fault::Kind::None, 200});
    server.setText("/m2/10.html", VALID);
    std::size_t seen = 0;
    fetch(
        [&] {
            // The reply is late on the app's clock; no watchdog runs, so only its progress can tell.
            if (hits("/m1/") > seen) {
                seen = hits("/m1/");
                clock.advance(RequestConfig::REQUEST_TIMEOUT);
            }
        },
        false);
    EXPECT_EQ(result, true);
    EXPECT_EQ(hits("/m1/"), 3u);
    EXPECT_EQ(hits("/m2/"), 1u);
    EXPECT_EQ(errorText, "");
}

TEST_F(RequestConfigTest, NothingIsCalledAfterTheConfigurationIsGone) {
    server.setText("/m1/10.html", VALID);
    server.setFault("/m1/10.html", Fault{Fault::Kind::None, 100});
    // The handle stays alive in the member, so the silence checked below comes from the instance
    // going away and not from a dropped handle.
    fetching = config().getRequestConfig("10", [this](bool, const std::string&) { ++calls; });
    RequestConfig::resetInstance();
    // Waits well past the 100 ms delay, and each turn moves the clock by a full timeout, so both a
    // late reply and a leftover watchdog would have had their chance to call.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(400);
    while (std::chrono::steady_clock::now() < until) {
        http.waitAndPump(10);
        clock.advance(RequestConfig::REQUEST_TIMEOUT);
        timers.fireDue();
    }
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(http.activeCount(), 0u);
}

TEST_F(RequestConfigTest, SecurityErrorSkipsTheMirror) {
    std::string plain = url("/m1/");
    // Swaps the leading "http" for "https" while the port still speaks plain HTTP, so the TLS
    // handshake fails.
    config().mirrors = {"https" + plain.substr(4), url("/m2/")};
    server.setText("/m1/10.html", VALID);
    server.setText("/m2/10.html", VALID);
    fetch();
    EXPECT_EQ(result, true);
    EXPECT_EQ(hits("/m2/"), 1u);
    EXPECT_EQ(lines(errorText).size(), 2u) << errorText;  // one try only on the failing mirror
    EXPECT_EQ(errorText.rfind("\nonSecurityError:", 0), 0u) << errorText;
}

// Each request waits on its own handle: a dropped one hears nothing, the others hear the one
// fetch; when the last one is dropped the fetch stops, and a later request starts it again.
TEST_F(RequestConfigTest, DroppedHandleCancelsItsWaitAndTheLastOneTheFetch) {
    server.setText("/m1/10.html", VALID);
    server.setFault("/m1/10.html", Fault{Fault::Kind::None, 150});
    int dropped = 0;
    auto gone = config().getRequestConfig("10", [&](bool, const std::string&) { ++dropped; });
    ASSERT_TRUE(gone.connected());
    gone.disconnect();
    // The only waiting handle is gone, so both the transfer and its watchdog must have ended at
    // once, before the loop turns.
    EXPECT_EQ(http.activeCount(), 0u);
    EXPECT_EQ(timers.pendingCount(), 0u);

    int first = 0;
    // A success adds 1 and a failure 100, so a total of exactly 1 proves one call and a good
    // outcome.
    auto kept = config().getRequestConfig("10", [&](bool ok, const std::string&) { first += ok ? 1 : 100; });
    auto alsoGone = config().getRequestConfig("10", [&](bool, const std::string&) { ++dropped; });
    // Assigning an empty handle drops the old one, with the same effect as disconnecting it.
    alsoGone = {};
    fetch();
    EXPECT_EQ(result, true);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(dropped, 0);
    // A wait ends with its answer, so the handle no longer counts as connected.
    EXPECT_FALSE(kept.connected());
}

TEST_F(RequestConfigTest, DevServerEntranceRouteAndUnknownKeys) {
    std::vector<std::string> traces;
    // The sink is process-wide and the lambda refers to a local vector, so the previous sink must
    // be put back before the test returns.
    auto previous = engine::core::Trace::setSink([&](const std::string& line) { traces.push_back(line); });
    config().mirrors = {url("/mirror1/")};
    server.setText("/mirror1/10.html", R"({"channel":"http://acc/","version":"http://v/","extra":"x"})");
    fetch();
    engine::core::Trace::setSink(previous);
    EXPECT_EQ(result, true);
    EXPECT_EQ(config().channel, "http://acc/");
    EXPECT_NE(std::find(traces.begin(), traces.end(), "本类没有属性:extra"), traces.end());
}

// However many unknown keys an entrance holds, they make one short trace line.
TEST_F(RequestConfigTest, ManyUnknownKeysMakeOneTraceLine) {
    engine::codec::Json entrance = engine::codec::Json::parse(VALID);
    for (int i = 0; i < 3000; ++i) entrance["k" + std::to_string(i)] = i;
    // With the 3000 numbered keys this makes 3001. A line quoting this 300-letter name and many
    // others in full would pass the 400-byte limit below.
    entrance[std::string(300, 'z')] = 1;
    std::vector<std::string> traces;
    auto previous = engine::core::Trace::setSink([&](const std::string& line) { traces.push_back(line); });
    EXPECT_TRUE(config().apply(entrance));
    engine::core::Trace::setSink(previous);
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_EQ(traces[0].rfind("本类没有属性:", 0), 0u);
    EXPECT_NE(traces[0].find("3001 keys"), std::string::npos);
    EXPECT_LT(traces[0].size(), 400u);
    EXPECT_EQ(config().version, "http://v/version.json");
}

// A mirror that answers JSON without the account service or the version file is a failed
// mirror: nothing of it is kept and the next one is asked.
TEST_F(RequestConfigTest, ReplyWithoutTheNeededKeysMovesToTheNextMirror) {
    // The rows cover a needed key that is absent, empty, null or not a text. In the last row the
    // refused reply also brings a static address, which must not show up in the final
    // configuration.
    const struct {
        const char* m1;
        const char* m2;
    } cases[] = {
        {"{}", "{\"version\":\"http://v/\"}"},
        {"{\"channel\":\"\",\"version\":\"http://v/\"}", "{\"channel\":\"http://x/\",\"version\":7}"},
        {"{\"channel\":null,\"static\":\"http://bad/\"}", "{\"channel\":\"http://x/\"}"},
    };
    for (const auto& c : cases) {
        // An instance that has its outcome would answer from it without asking a mirror, so each
        // row starts with a new one, attached again.
        RequestConfig::resetInstance();
        attach();
        server.clearRequests();
        server.setText("/m1/10.html", c.m1);
        server.setText("/m2/10.html", c.m2);
        server.setText("/m3/10.html", VALID);
        // The loop in fetch runs only while this is 0.
        calls = 0;
        fetch();
        EXPECT_EQ(result, true) << c.m1;
        EXPECT_EQ(hits("/m1/") + hits("/m2/") + hits("/m3/"), 3u) << c.m1;
        EXPECT_EQ(config().channel, "http://acc/") << c.m1;
        EXPECT_EQ(config().static_, "http://st/") << c.m1;
        EXPECT_EQ(config().version, "http://v/version.json") << c.m1;
    }
}

TEST_F(RequestConfigTest, DevServerServesTheChannelConfiguration) {
    config().mirrors = {url("/mirror1/")};
    fetch();
    EXPECT_EQ(result, true);
    EXPECT_EQ(config().channel, server.baseUrl() + "/account/");
    EXPECT_EQ(client::utils::Constants::config_authUrl(), server.baseUrl() + "/account/auth.php");
    // A second request in the same run reuses the outcome without fetching again.
    std::size_t before = server.requestCount();
    // The loop does not turn between the request and the check, so a known outcome is reported
    // before the call returns, and the handle comes back already finished.
    int again = 0;
    auto reused = config().getRequestConfig("10", [&](bool ok, const std::string&) { again += ok ? 1 : 100; });
    EXPECT_EQ(again, 1);
    EXPECT_FALSE(reused.connected());
    EXPECT_EQ(server.requestCount(), before);
}

// The version check is its own handle: dropping it ends its fetch, and its listeners go with it.
TEST_F(RequestConfigTest, DroppedVersionCheckCallsNothing) {
    using client::utils::Version;
    using client::utils::VersionEvent;
    server.setText("/v.json", R"({"flag":"1"})");
    server.setFault("/v.json", Fault{Fault::Kind::None, 150});
    config().version = url("/v.json");
    // The round that keeps the check proves that the reply does arrive and raise an event; without
    // it, silence in the other round would prove nothing.
    for (const bool dropped : {false, true}) {
        SCOPED_TRACE(dropped);
        int events = 0;
        auto check = std::make_unique<Version>(http, [] { return 0.5; });
        engine::core::Subscriptions listeners;
        for (const char* type : {VersionEvent::EVENT_CHECK_VERSION_COMPLETE, VersionEvent::EVENT_CHECK_VERSION_ERROR})
            listeners += check->addEventListener(type, [&](engine::core::Event&) { ++events; });
        if (dropped) {
            // The listener handles outlive the check here, so releasing them later must work with
            // their source already gone.
            check.reset();
            EXPECT_EQ(http.activeCount(), 0u);
        }
        // The dropped round waits its full 400 ms, past the 150 ms delay. The other round stops at
        // the first event and has 5 s at most.
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(dropped ? 400 : 5000);
        while (events == 0 && std::chrono::steady_clock::now() < until) http.waitAndPump(10);
        EXPECT_EQ(events, dropped ? 0 : 1);
    }
}

}  // namespace

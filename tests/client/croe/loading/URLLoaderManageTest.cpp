/*
 * Runs the post queue of URLLoaderManage against a local HTTP server and checks how posts are
 * shared among loaders, answered, retried, reported and cancelled. A test adds posts with addLoad,
 * keeps the returned handles, then pumps the queue's HTTP client until its callbacks or the
 * server's recorded requests show the expected state. The handles matter, because dropping one
 * cancels its post. The queue is reached through a static instance, so the fixture gives it a
 * clock and a report context before each test and ends the session before the server stops.
 */
#include <gtest/gtest.h>

#include <optional>
#include <algorithm>
#include <string>
#include <vector>

#include "client/croe/loading/URLLoaderExtend.h"
#include "client/croe/loading/URLLoaderManage.h"
#include "client/net/client/ICommandFeedback.h"
#include "devserver/DevServerFixture.h"
#include "engine/codec/Json.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/Trace.h"
#include "support/ConcurrencyGate.h"
#include "support/HttpPump.h"
#include "support/ScopedSession.h"

using client::croe::loading::LoaderVO;
using client::croe::loading::URLLoaderManage;
using devserver::Fault;
using devserver::Pairs;
using devserver::RecordedRequest;
using devserver::Reply;
using engine::codec::Json;
using testsupport::pumpUntil;
using namespace std::chrono_literals;

namespace {

class URLLoaderManageTest : public devserver::DevServerFixture {
protected:
    // Optional so that TearDown can end the session by hand; a plain member would live until the
    // fixture's destructor, after the server's own TearDown has run.
    std::optional<testsupport::ScopedSession> session{std::in_place};
    void SetUp() override {
        DevServerFixture::SetUp();
        // The queue reads nowMs through this lambda, so a test ages a post by changing the field
        // instead of sleeping.
        queue().setClock([this] { return nowMs; });
        // The base URL decides where reports are posted; 7, open-1 and s9 come back as the form
        // fields channel, openId and serverId.
        queue().setReportContextSource([this] {
            return URLLoaderManage::ReportContext{server.url("/"), 7, "open-1", "s9"};
        });
        // Failed attempts are reported to this path, so it needs an answer in every test that lets
        // a post fail.
        server.setText("/errlog.php", "1");
        // The sink captures this fixture, so the previous one is kept here and put back in
        // TearDown.
        previousSink = engine::core::Trace::setSink([this](const std::string& line) { traces.push_back(line); });
    }
    void TearDown() override {
        // The callbacks capture locals of the test body, which are gone by now, so the handles are
        // dropped before anything else is closed.
        held.clear();
        engine::core::Trace::setSink(previousSink);
        session.reset();  // the queue's posts close while the server still runs
        DevServerFixture::TearDown();
    }

    static URLLoaderManage& queue() { return URLLoaderManage::instance(); }
    // The result tells whether done became true within maxMs milliseconds; tests assert it so that
    // a timeout is not mistaken for success.
    bool pump(const std::function<bool()>& done, int maxMs = 5000) {
        return pumpUntil(queue().httpClient(), done, maxMs);
    }
    // A loader stays in the list after its post with loading set to false, so idle means nothing
    // waiting and nothing loading, not an empty list. Error reports pass through the same queue,
    // so waiting for idle waits for them too.
    bool idle() const {
        const auto& loaders = URLLoaderManage::instance().loaders();
        return URLLoaderManage::instance().waitingCount() == 0 &&
               std::none_of(loaders.begin(), loaders.end(), [](const auto& l) { return l->loading; });
    }
    // A URL on which every attempt fails at once: nothing listens there.
    std::string deadUrl(const std::string& path) {
        devserver::DevServer gone;
        gone.start();
        // The URL is built while the server still runs and holds its port; after stop the port has
        // no listener.
        const std::string url = gone.url(path);
        gone.stop();
        return url;
    }
    // Counts lines, not occurrences: a line that holds the text twice counts once.
    std::size_t tracesContaining(const std::string& text) const {
        return static_cast<std::size_t>(std::count_if(
            traces.begin(), traces.end(), [&](const auto& l) { return l.find(text) != std::string::npos; }));
    }

    engine::core::Subscriptions held;  // the handles of the test's posts
    // Milliseconds as the queue sees them; time stands still unless a test moves it.
    std::int64_t nowMs = 1000;
    std::vector<std::string> traces;
    engine::core::Trace::Sink previousSink;
};

TEST_F(URLLoaderManageTest, SixPostsRunFiveAtATime) {
    // The gate records how many handlers were inside at once. Comparing most() with exactly 5
    // below catches both a sixth parallel post and posts that run one after another.
    testsupport::ConcurrencyGate gate(5, 2s);
    server.setHandler("/cmd.php", [&](const RecordedRequest& r) {
        gate.pass();
        // The reply echoes n as a one-element array: n=3 returns [3], and the callback reads 3
        // from index 0.
        return Reply{200, "[" + r.formValue("n") + "]"};
    });
    std::vector<int> replies;
    for (int i = 0; i < 6; ++i)
        held += queue().addLoad(server.url("/cmd.php"), engine::net::Fields{{"n", std::to_string(i)}},
                                [&](const Json& reply) {
                                    replies.push_back(reply.at(0).get<int>());
                                    return std::nullopt;
                                });
    // Checked before any pumping: five posts get a loader inside addLoad, and the sixth has to
    // wait.
    EXPECT_EQ(queue().loaders().size(), 5u);
    EXPECT_EQ(queue().waitingCount(), 1u);
    ASSERT_TRUE(pump([&] { return replies.size() == 6; }));
    EXPECT_EQ(gate.most(), 5);
    // Still five, so the sixth post went to a loader that had become free instead of a new one.
    EXPECT_EQ(queue().loaders().size(), 5u);
    // A loader's tag is its index in the list, and reuse must not change that.
    for (std::size_t i = 0; i < queue().loaders().size(); ++i)
        EXPECT_EQ(queue().loaders()[i]->tag, static_cast<int>(i));
    // Parallel posts may finish in any order, so only the set of replies is compared.
    std::sort(replies.begin(), replies.end());
    EXPECT_EQ(replies, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(URLLoaderManageTest, ReplyThatIsNotJsonOrThatFaultsGoesToTheErrorCallback) {
    server.setText("/text", "not json");
    server.setText("/fault", R"([{"mod":2,"act":2,"data":{"token":"NEW-TOKEN"}}])");
    server.setText("/next", "{}");
    std::vector<std::string> errors;
    bool succeeded = false;
    held += queue().addLoad(
        server.url("/text"), std::nullopt,
        [&](const Json&) {
            succeeded = true;
            return std::nullopt;
        },
        [&](const std::string& e) { errors.push_back(e); });
    // The success callback decides the outcome: nullopt accepts the reply, while a ReplyFault
    // sends the post to the error callback with the given text.
    held += queue().addLoad(
        server.url("/fault"), std::nullopt, [](const Json&) { return LoaderVO::ReplyFault("handler broke"); },
        [&](const std::string& e) { errors.push_back(e); });
    ASSERT_TRUE(pump([&] { return errors.size() == 2; }));
    EXPECT_FALSE(succeeded);
    // Both texts begin with "url:" and the same server address, so sorting puts /fault at index 0
    // and /text at index 1, whichever reply came first.
    std::sort(errors.begin(), errors.end());
    // The reply is quoted, but not the session token a login reply carries.
    EXPECT_EQ(errors[0], "url:" + server.url("/fault") +
                             R"(
errorMessage:handler broke
serverResultData:[{"mod":2,"act":2,"data":{"token":"***"}}])");
    // The expected message is taken from the parser itself, so the test doesn't depend on the
    // parser's wording.
    EXPECT_EQ(errors[1], "url:" + server.url("/text") + "\nerrorMessage:" + engine::codec::parseJson("not json").error +
                             "\nserverResultData:not json");
    // Both loaders are free again and take new work.
    bool next = false;
    held += queue().addLoad(server.url("/next"), std::nullopt, [&](const Json&) {
        next = true;
        return std::nullopt;
    });
    ASSERT_TRUE(pump([&] { return next; }));
    // Three posts but two loaders: the third post reused one that had ended in an error.
    EXPECT_EQ(queue().loaders().size(), 2u);
    // A post without fields goes without a body.
    EXPECT_EQ(server.requestsTo("/text").at(0).body, "");
}

// A callback may drop its own handle: nothing more is called for that post, and the loader
// goes on with the next one.
TEST_F(URLLoaderManageTest, CallbackThatDropsItsOwnHandleStopsThere) {
    server.setText("/text", "not json");
    server.setText("/fault", "[]");
    server.setText("/next", "{}");
    // "not json" cannot be parsed, so /text reaches the error callback directly; "[]" parses, so
    // /fault reaches the success callback first.
    struct Case {
        const char* path;
        bool dropInSuccess;
    } cases[] = {{"/text", false}, {"/fault", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Declared before the post because both callbacks capture it by reference; they run during
        // the pump, after addLoad's result has been assigned.
        engine::core::Connection own;
        int successes = 0;
        int errors = 0;
        own = queue().addLoad(
            server.url(c.path), std::nullopt,
            [&](const Json&) {
                ++successes;
                if (c.dropInSuccess) own.disconnect();
                // With the handle still held, this fault would lead to the error callback. In the
                // /fault case the handle is already dropped, so errors must stay 0.
                return LoaderVO::ReplyFault("handler broke");
            },
            [&](const std::string&) {
                ++errors;
                own.disconnect();
            });
        // One callback alone is not enough: idle() also proves that the loader was released
        // although the callback cut its own post short.
        ASSERT_TRUE(pump([&] { return (successes > 0 || errors > 0) && idle(); }));
        EXPECT_FALSE(own.connected());
        EXPECT_EQ(errors, c.dropInSuccess ? 0 : 1);
        bool next = false;
        held += queue().addLoad(server.url("/next"), std::nullopt, [&](const Json&) {
            next = true;
            return std::nullopt;
        });
        EXPECT_TRUE(pump([&] { return next; }));
        // Four posts over both rounds, yet one loader, so each drop left it usable.
        EXPECT_EQ(queue().loaders().size(), 1u);
    }
}

// Dropping the handle of a waiting post takes it out of the queue; dropping that of a post in
// flight closes it and frees its loader at once. Neither calls anything afterwards.
TEST_F(URLLoaderManageTest, DroppedHandleCancelsItsPost) {
    server.setText("/slow", "[1]");
    // The 300 ms delay keeps the first five posts in flight while the handles are dropped.
    server.setFault("/slow", {Fault::Kind::None, 300});
    int calls = 0;
    std::vector<engine::core::Connection> handles;
    for (int i = 0; i < 6; ++i)
        handles.push_back(queue().addLoad(
            server.url(i < 5 ? "/slow" : "/waiting"), std::nullopt,
            [&](const Json&) {
                ++calls;
                return std::nullopt;
            },
            [&](const std::string&) { ++calls; }));
    EXPECT_EQ(queue().waitingCount(), 1u);
    for (const auto& h : handles) EXPECT_TRUE(h.connected());

    // Assigning an empty connection drops the old handle. Index 5 is the post that found no free
    // loader.
    handles[5] = {};
    EXPECT_EQ(queue().waitingCount(), 0u);
    handles[0].disconnect();
    // No pumping has happened since the disconnect, so the loader is freed within that call.
    EXPECT_FALSE(queue().loaders().at(0)->loading);

    // Of six posts one was dropped while waiting and one in flight, which leaves four calls.
    ASSERT_TRUE(pump([&] { return calls == 4 && idle(); }));
    // Pumping for 400 ms outlasts the 300 ms delay, so a late call for a dropped post would show
    // up in the count.
    queue().httpClient().waitAndPump(400);
    EXPECT_EQ(calls, 4);
    EXPECT_TRUE(server.requestsTo("/waiting").empty());
    // Delivered posts are done with: their handles read as disconnected.
    for (const auto& h : handles) EXPECT_FALSE(h.connected());
}

// The command feedback is a registration: the latest holder has it until it drops it.
TEST_F(URLLoaderManageTest, FeedbackBelongsToTheLatestRegistration) {
    struct Silent : client::net::client::ICommandFeedback {
        void showLoading() override {}
        void hideLoading() override {}
        void addSystemNotice(const std::string&) override {}
    } first, second;
    auto a = queue().setFeedback(first);
    EXPECT_EQ(queue().feedback(), &first);
    auto b = queue().setFeedback(second);
    // The first registration was already replaced, so ending it must not clear the second one.
    a.disconnect();
    EXPECT_EQ(queue().feedback(), &second);
    b.disconnect();
    EXPECT_EQ(queue().feedback(), nullptr);
    // A registration outliving the queue is harmless.
    auto late = queue().setFeedback(first);
    // The handle now belongs to a queue that is gone. Dropping it must neither fail nor touch the
    // new queue, which starts without feedback.
    URLLoaderManage::resetInstance();
    late.disconnect();
    EXPECT_EQ(queue().feedback(), nullptr);
}

TEST_F(URLLoaderManageTest, IoFailuresAreRetriedThriceAndReportedWithoutTheToken) {
    server.setText("/slow", "[]");
    // Four slow posts hold four of the five loaders for 800 ms, so the failing post, /extra and
    // the reports share the one left. That makes their order predictable.
    server.setFault("/slow", {Fault::Kind::None, 800});
    server.setText("/extra", "[]");
    const std::string failing = deadUrl("/cmd.php?moduleId=3&actId=1&token=SEKRET-7&ts=5&_session=OPEN-ID-9");
    const std::string shown = deadUrl("/cmd.php");  // same host and port as failing
    std::vector<std::string> errors;
    held += queue().addLoad(failing, engine::net::Fields{{"data", "{}"}}, {},
                            [&](const std::string& e) { errors.push_back(e); });
    for (int i = 0; i < 4; ++i) held += queue().addLoad(server.url("/slow"), std::nullopt);
    bool extra = false;
    held += queue().addLoad(server.url("/extra"), std::nullopt, [&](const Json&) {
        extra = true;
        return std::nullopt;
    });

    // Four attempts give four errors but three reports, since the last attempt is not reported.
    ASSERT_TRUE(
        pump([&] { return errors.size() == 4 && extra && server.requestsTo("/errlog.php").size() == 3 && idle(); }));
    EXPECT_EQ(tracesContaining("http POST " + failing.substr(0, failing.find('?'))), 4u);  // one try and three retries
    for (const auto& e : errors) {
        // rfind with position 0 tests for a prefix. The token parameter has vanished together with
        // its separator, while _session keeps its name and shows *** as its value.
        EXPECT_EQ(e.rfind("url:" + failing.substr(0, failing.find('?')) +
                              "?moduleId=3&actId=1&ts=5&_session=***errorMessage:",
                          0),
                  0u)
            << e;
        // Proves that a message follows the prefix. Removing "&token=SEKRET-7" and masking the
        // session saves 21 characters, and "url:" plus "errorMessage:" adds 17, so the prefix is 4
        // shorter than the URL and the message must be longer than 4.
        EXPECT_GT(e.size(), failing.size());
    }
    // The post after the failing one goes before the reports queued behind it.
    const auto all = server.requests();
    const auto extraAt = std::find_if(all.begin(), all.end(), [](const auto& r) { return r.path == "/extra"; });
    const auto reportAt = std::find_if(all.begin(), all.end(), [](const auto& r) { return r.path == "/errlog.php"; });
    // The requests are compared by their place in the server's record, so /extra must have arrived
    // before the first report.
    EXPECT_LT(extraAt - all.begin(), reportAt - all.begin());

    const auto reports = server.requestsTo("/errlog.php");
    // Fields are checked by position, so their order counts as well. Report i carries the text of
    // error i, which pairs the three reports with the first three errors.
    for (std::size_t i = 0; i < reports.size(); ++i) {
        ASSERT_EQ(reports[i].form.size(), 4u);
        EXPECT_EQ(reports[i].form[0], (std::pair<std::string, std::string>{"channel", "7"}));
        EXPECT_EQ(reports[i].form[1], (std::pair<std::string, std::string>{"openId", "open-1"}));
        EXPECT_EQ(reports[i].form[2], (std::pair<std::string, std::string>{"serverId", "s9"}));
        EXPECT_EQ(reports[i].form[3].first, "errinfo");
        EXPECT_EQ(reports[i].form[3].second, errors[i]);
    }
    for (const auto& line : traces) EXPECT_EQ(line.find("SEKRET-7"), std::string::npos) << line;
    for (const auto& r : reports) {
        EXPECT_EQ(r.body.find("SEKRET-7"), std::string::npos);
        EXPECT_EQ(r.body.find("OPEN-ID-9"), std::string::npos) << "the session's open id is masked";
    }
}

// A reply of megabytes is refused before anything decodes it: the post fails as an I/O error
// with the limit in its text, and no screen is built from it.
TEST_F(URLLoaderManageTest, HugeReplyFailsUndecoded) {
    std::string pushes = "[";
    // Each entry has 45 bytes. With the opening bracket, 23302 entries make 1048591 bytes, the
    // first size above the limit of 1048576.
    while (pushes.size() <= client::croe::loading::URLLoaderExtend::MAX_REPLY_BYTES)
        pushes += R"({"mod":3,"act":7,"data":{"id":1001,"num":1}},)";
    // Turns the trailing comma into the closing bracket, so the body is valid JSON and only its
    // size can make the post fail.
    pushes.back() = ']';
    server.setText("/huge", pushes);
    bool decoded = false;
    std::vector<std::string> errors;
    held += queue().addLoad(
        server.url("/huge"), engine::net::Fields{{"data", "{}"}},
        [&](const Json&) {
            decoded = true;
            return std::nullopt;
        },
        [&](const std::string& e) { errors.push_back(e); });
    // An I/O error is retried three times, hence four errors. Each attempt meets the huge reply
    // again, so the wait is longer than usual.
    ASSERT_TRUE(pump([&] { return errors.size() == 4 && idle(); }, 20000));
    EXPECT_FALSE(decoded);
    EXPECT_NE(errors.back().find("reply body larger than 1048576 bytes"), std::string::npos) << errors.back();
    EXPECT_EQ(errors.back().find("\"mod\""), std::string::npos) << "no part of the reply is quoted";
}

// The token parameter goes from the url wherever the url stands in a report; nothing else of
// the text is touched, however short the token is.
TEST(URLLoaderManageText, ReportsLeaveOutTheTokenParameter) {
    // In text and shown, {} marks where the URL is put in. A leading token leaves the question
    // mark to the next parameter, and a sole one takes it along. Names such as xtoken and tokens
    // stay, and with token=1 the other ones in the text survive.
    struct Case {
        const char* url;
        const char* text;
        const char* shown;
    } cases[] = {
        {"http://h/cmd.php?moduleId=3&token=SEKRET&ts=5", "url:{}errorMessage:x",
         "url:http://h/cmd.php?moduleId=3&ts=5errorMessage:x"},
        {"http://h/cmd.php?token=T&a=1", "{} and again {}", "http://h/cmd.php?a=1 and again http://h/cmd.php?a=1"},
        {"http://h/cmd.php?token=T", "url:{}", "url:http://h/cmd.php"},
        {"http://h/cmd.php?moduleId=1&actId=10&token=1", "url:{}errorMessage:code 1 at 10",
         "url:http://h/cmd.php?moduleId=1&actId=10errorMessage:code 1 at 10"},
        {"http://h/cmd.php?xtoken=a&tokens=b", "url:{}", "url:http://h/cmd.php?xtoken=a&tokens=b"},
        {"http://h/cmd.php", "url:{}", "url:http://h/cmd.php"},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        // Fills in every marker. The search restarts at the front each time, which ends because no
        // URL in the table contains {}.
        for (auto at = text.find("{}"); at != std::string::npos; at = text.find("{}")) text.replace(at, 2, c.url);
        EXPECT_EQ(URLLoaderManage::withoutToken(text, c.url), c.shown) << c.url;
    }
}

// Each attempt of a command reaches the server once, even where an earlier exchange or the
// reports between the attempts left kept-alive connections to it.
TEST_F(URLLoaderManageTest, FailingCommandReachesTheServerOncePerAttempt) {
    server.setFault("/cmd.php", {Fault::Kind::Drop});
    server.setText("/warm", "[]");
    bool warm = false;
    held += queue().addLoad(server.url("/warm"), std::nullopt, [&](const Json&) {
        warm = true;
        return std::nullopt;
    });
    // Waiting for idle means the warm-up exchange is over before the failing command starts.
    ASSERT_TRUE(pump([&] { return warm && idle(); }));
    int errors = 0;
    held += queue().addLoad(server.url("/cmd.php"), engine::net::Fields{{"data", "{}"}}, {},
                            [&](const std::string&) { ++errors; });
    ASSERT_TRUE(pump([&] { return errors == 4 && idle(); }));
    // A little more pumping gives a surplus request time to arrive before the exact counts are
    // taken.
    queue().httpClient().waitAndPump(50);
    EXPECT_EQ(server.requestsTo("/cmd.php").size(), 4u);
    EXPECT_EQ(server.requestsTo("/errlog.php").size(), 3u);
}

TEST_F(URLLoaderManageTest, FailingReportIsNeitherRetriedNorReported) {
    const std::string dead = deadUrl("/");
    // Reports now go to the same dead address, so each of them fails as well.
    queue().setReportContextSource([&] { return URLLoaderManage::ReportContext{dead, 7, "o", "s"}; });
    int errors = 0;
    held += queue().addLoad(dead + "cmd.php", std::nullopt, {}, [&](const std::string&) { ++errors; });
    ASSERT_TRUE(pump([&] { return errors == 4 && idle(); }));
    queue().httpClient().waitAndPump(20);
    EXPECT_EQ(tracesContaining("http POST " + dead + "cmd.php"), 4u);
    // Three reports for four attempts, each sent once. Retried reports would add further lines
    // here, and reported reports would add more posts to errlog.php.
    EXPECT_EQ(tracesContaining("http POST " + dead + "errlog.php"), 3u);
    EXPECT_EQ(errors, 4);
}

// The clock may stand anywhere: just after start-up, or past the 25 days that a 32-bit count
// of milliseconds holds.
TEST_F(URLLoaderManageTest, StalePostIsDroppedWithoutCallbacksWhenTheNextIsAdded) {
    server.setText("/slow", "[]");
    server.setFault("/slow", {Fault::Kind::None, 1500});
    server.setText("/fast", "[2]");
    // The second start is 1000 ms below 2^31, so adding 300000 crosses that limit; the third, 40
    // days or 3456000000 ms, begins beyond it.
    for (const std::int64_t start : {std::int64_t{1000}, (std::int64_t{1} << 31) - 1000, std::int64_t{40} * 86400000}) {
        SCOPED_TRACE(start);
        // Every round needs a queue without loaders from the round before; the new instance also
        // needs its clock set again.
        URLLoaderManage::resetInstance();
        nowMs = start;
        queue().setClock([this] { return nowMs; });
        // The wait below looks for exactly one /slow request, so those of earlier rounds must go.
        server.clearRequests();
        int staleCalls = 0;
        held += queue().addLoad(
            server.url("/slow"), std::nullopt,
            [&](const Json&) {
                ++staleCalls;
                return std::nullopt;
            },
            [&](const std::string&) { ++staleCalls; });
        // The clock moves only once the server has the request, so the post that ages is truly in
        // flight.
        ASSERT_TRUE(pump([&] { return server.requestsTo("/slow").size() == 1; }));
        nowMs += 300000;
        bool fresh = false;
        held += queue().addLoad(server.url("/fast"), std::nullopt, [&](const Json&) {
            fresh = true;
            return std::nullopt;
        });
        EXPECT_EQ(queue().loaders().size(), 2u);  // exactly 300 s is not yet stale
        // The age is now 300001 ms, one past the limit. It takes effect in the next addLoad, which
        // drops the old post and uses its loader.
        nowMs += 1;
        held += queue().addLoad(server.url("/fast"), std::nullopt);
        ASSERT_TRUE(pump([&] { return fresh && idle(); }));
        EXPECT_EQ(queue().loaders().size(), 2u);  // the stale loader took the third post
        // A stale post ends silently, so neither the success nor the error callback may have
        // counted.
        EXPECT_EQ(staleCalls, 0);
    }
}

TEST_F(URLLoaderManageTest, DestroyStopsEverythingAndDropsWaitingEntries) {
    server.setText("/slow", "[]");
    server.setFault("/slow", {Fault::Kind::None, 300});
    server.setText("/fresh", "[]");
    int oldCalls = 0;
    // Five posts occupy the loaders and two wait, so destroy meets both kinds.
    for (int i = 0; i < 7; ++i)
        held += queue().addLoad(
            server.url(i < 5 ? "/slow" : "/waiting"), std::nullopt,
            [&](const Json&) {
                ++oldCalls;
                return std::nullopt;
            },
            [&](const std::string&) { ++oldCalls; });
    queue().destroy();
    EXPECT_TRUE(queue().loaders().empty());
    EXPECT_EQ(queue().waitingCount(), 0u);
    bool fresh = false;
    held += queue().addLoad(server.url("/fresh"), std::nullopt, [&](const Json&) {
        fresh = true;
        return std::nullopt;
    });
    // The list was emptied, so the queue builds a loader anew and remains usable after destroy.
    EXPECT_EQ(queue().loaders().size(), 1u);
    ASSERT_TRUE(pump([&] { return fresh; }));
    // Runs past the 300 ms delay, so a callback from a destroyed post would still be noticed.
    queue().httpClient().waitAndPump(400);
    EXPECT_EQ(oldCalls, 0);
    EXPECT_TRUE(server.requestsTo("/waiting").empty());
}

}  // namespace

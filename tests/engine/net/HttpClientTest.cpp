/*
 * Runs HttpClient against a local development server and checks both what reaches that server and
 * what comes back to the callbacks. A test sets replies or faults by path, starts a request, keeps
 * the returned handle and pumps the client until a callback has filled a local variable. Results
 * are handed over inside pump calls on the test's own thread, while server handlers run beside it
 * and must guard what they share with the test. The handle carries the request's life: cancelling
 * or destroying it silences the callbacks, so each test holds on to it until the result is in.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "devserver/DevServerFixture.h"
#include "engine/core/Trace.h"
#include "engine/net/HttpClient.h"
#include "support/ConcurrencyGate.h"
#include "support/HttpPump.h"

using devserver::Fault;
using devserver::RecordedRequest;
using devserver::Reply;
using engine::net::HttpClient;
using engine::net::HttpOutcome;
using engine::net::HttpRequest;
using engine::net::HttpResult;
using testsupport::pumpUntil;
using namespace std::chrono_literals;

namespace {

class HttpClientTest : public devserver::DevServerFixture {
protected:
    // Starts a GET and pumps until its result arrives.
    std::optional<HttpResult> fetch(const std::string& path, std::chrono::milliseconds timeout = 0ms) {
        // Empty on return means that pumping gave up before a result came, so callers assert on
        // the optional before they read it. The handle is declared after the result it writes to
        // and is destroyed first, so no late callback can write to a dead local.
        std::optional<HttpResult> result;
        auto request = client.get(
            url(path), [&](const HttpResult& r) { result = r; }, {}, timeout);
        pumpUntil(client, [&] { return result.has_value(); });
        return result;
    }

    // A member of the derived class is destroyed before the base fixture, so the client is gone
    // before the server it talks to.
    HttpClient client;
};

TEST_F(HttpClientTest, FivePostsAreInFlightAtOnce) {
    // A client that sent its requests one after another would keep the first handler waiting here
    // until the 3 s ran out.
    testsupport::ConcurrencyGate gate(5, 3s);
    // Each request waits (server side) until all five are inside, or gives up after a while.
    server.setHandler("/cmd.php", [&](const RecordedRequest& r) {
        gate.pass();
        return Reply{200, "ok " + r.formValue("n")};
    });
    // The handles are stored because a request whose handle is destroyed is given up, and its body
    // would never arrive.
    std::vector<HttpRequest> requests;
    std::vector<std::string> bodies;
    for (int i = 0; i < 5; ++i)
        requests.push_back(client.postForm(url("/cmd.php"), {{"n", std::to_string(i)}},
                                           [&](const HttpResult& r) { bodies.push_back(r.body); }));
    // A request counts as active from the moment it is started, before the first pump.
    EXPECT_EQ(client.activeCount(), 5u);
    ASSERT_TRUE(pumpUntil(client, [&] { return bodies.size() == 5; }));
    // The bodies alone would not prove concurrency, since they would also come in if the handlers
    // had given up waiting. The gate's highest count does.
    EXPECT_EQ(gate.most(), 5);
    // The five replies may finish in any order, so they are sorted before they are compared.
    std::sort(bodies.begin(), bodies.end());
    EXPECT_EQ(bodies, (std::vector<std::string>{"ok 0", "ok 1", "ok 2", "ok 3", "ok 4"}));
    EXPECT_EQ(client.activeCount(), 0u);
}

// The client's own thread sends a request as soon as it is started and reads the reply as it
// comes, whatever the caller does meanwhile; the caller's thread only picks the result up.
TEST_F(HttpClientTest, TransfersRunWhileTheCallerDoesNotPump) {
    // The steps below must stay in this order: see the request at the server without pumping, wait
    // for the reply, check that nothing was delivered, then pump once.
    server.setText("/a", "done");
    std::optional<HttpResult> result;
    auto request = client.get(url("/a"), [&](const HttpResult& r) { result = r; });
    // The deadline makes a client that sends only while pumped fail at the next check, not hang
    // the test.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (server.requestCount() == 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
    EXPECT_EQ(server.requestCount(), 1u);
    // One wait until the reply is in: the next pump delivers it, with no further round trip.
    client.wait(5000);
    EXPECT_FALSE(result.has_value()) << "results are delivered by pump() only";
    // A single pump must do, as the whole reply was read during the wait.
    client.pump();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->body, "done");
}

// The name z appears twice and the names are not sorted, so storing the fields in a map anywhere
// on the way would lose one or move it.
TEST_F(HttpClientTest, FormFieldsArriveInTheOrderGiven) {
    server.setText("/form", "done");
    const engine::net::Fields fields = {
        {"z", "1"}, {"a", "two words"}, {"m", "&=+%"}, {"name", "船长"}, {"z", "again"}};
    std::optional<HttpResult> result;
    auto request = client.postForm(url("/form"), fields, [&](const HttpResult& r) { result = r; });
    ASSERT_TRUE(pumpUntil(client, [&] { return result.has_value(); }));
    EXPECT_EQ(result->outcome, HttpOutcome::Complete);
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(result->body, "done");
    const auto received = server.requestsTo("/form");
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    // A space becomes %20 and not a plus sign, while the literal plus becomes %2B. The four
    // characters &=+% turn into %26%3D%2B%25, and the two Chinese characters take three UTF-8
    // bytes each, hence six escapes.
    EXPECT_EQ(received[0].body, "z=1&a=two%20words&m=%26%3D%2B%25&name=%E8%88%B9%E9%95%BF&z=again");
    // The server's decoded form equals the input, so the escaping loses nothing on the round trip.
    EXPECT_EQ(received[0].form, fields);
    EXPECT_EQ(received[0].header("Content-Type"), "application/x-www-form-urlencoded");
}

TEST_F(HttpClientTest, FailuresAreReportedAsTheirOutcome) {
    server.setText("/slow", "late");
    // Kind::None leaves the reply itself alone and only delays it, here by far more than the 200
    // ms the request allows.
    server.setFault("/slow", {Fault::Kind::None, 3000});
    server.setFault("/drop", {Fault::Kind::Drop});
    server.setText("/broken", "fine");
    // The fault takes precedence over the text set for the same path, so the client sees status
    // 500 and not the body "fine".
    server.setFault("/broken", {Fault::Kind::Status500});
    server.setStatus("/missing", 404, "no such page");

    const auto slow = fetch("/slow", 200ms);
    ASSERT_TRUE(slow);
    EXPECT_EQ(slow->outcome, HttpOutcome::IoError);
    // A timeout has no outcome of its own: it is an IoError, and only the error text tells it from
    // a dropped connection.
    EXPECT_NE(slow->error.find("timed out"), std::string::npos) << slow->error;

    const auto dropped = fetch("/drop");
    ASSERT_TRUE(dropped);
    EXPECT_EQ(dropped->outcome, HttpOutcome::IoError);
    EXPECT_FALSE(dropped->error.empty());
    EXPECT_TRUE(dropped->body.empty());

    const auto broken = fetch("/broken");
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->outcome, HttpOutcome::HttpStatus);
    EXPECT_EQ(broken->status, 500);

    const auto missing = fetch("/missing");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->outcome, HttpOutcome::HttpStatus);
    EXPECT_EQ(missing->status, 404);
    // An error status still brings the server's body along, unlike a dropped connection, whose
    // body is empty.
    EXPECT_EQ(missing->body, "no such page");
}

// A server may close a kept-alive connection just as the next request goes out on it. A GET
// is then sent again on a new connection; a post never is, as the server may have acted on it.
TEST_F(HttpClientTest, PostIsNeverResentOnAKeptAliveConnectionThatWasDropped) {
    server.setText("/warm", "w");
    server.setText("/again", "g");
    server.setFault("/again", {Fault::Kind::DropKeptAlive});
    server.setText("/cmd.php", "ok");
    server.setFault("/cmd.php", {Fault::Kind::DropKeptAlive});

    // This first request leaves an idle kept-alive connection behind. Without it the next GET
    // would open a new one and the fault would have nothing to act on.
    ASSERT_TRUE(fetch("/warm"));
    const auto get = fetch("/again");
    ASSERT_TRUE(get);
    EXPECT_EQ(get->body, "g");
    EXPECT_EQ(server.requestsTo("/again").size(), 2u);  // the GET reused the connection and was resent

    // Another plain exchange, so that the post too starts with a used connection at hand.
    ASSERT_TRUE(fetch("/warm"));
    std::optional<HttpResult> posted;
    auto request = client.postForm(url("/cmd.php"), {{"n", "1"}}, [&](const HttpResult& r) { posted = r; });
    ASSERT_TRUE(pumpUntil(client, [&] { return posted.has_value(); }));
    EXPECT_EQ(posted->outcome, HttpOutcome::Complete);
    EXPECT_EQ(posted->body, "ok");
    // One arrival together with a Complete outcome shows that the post was neither lost nor sent
    // twice.
    EXPECT_EQ(server.requestsTo("/cmd.php").size(), 1u);
}

TEST_F(HttpClientTest, BodyPastItsLimitIsAnIoError) {
    // 1 << 20 is 1048576, the number the error text below must name. The limit is inclusive:
    // /exact has just that many bytes and passes, /declared has one more and fails. /endless never
    // finishes, so it can only be caught while its body is still coming in.
    constexpr std::uint64_t LIMIT = 1 << 20;
    server.setFault("/endless", {Fault::Kind::EndlessBody});
    server.setText("/declared", std::string(LIMIT + 1, 'd'));
    server.setText("/exact", std::string(LIMIT, 'e'));
    struct Case {
        const char* path;
        bool fits;
    } cases[] = {{"/endless", false}, {"/declared", false}, {"/exact", true}};
    // The request limit has to be tried first. setDefaultBodyLimit stays in force on the shared
    // client, so in the other order the default could hide a request limit that did nothing.
    for (bool byDefault : {false, true}) {
        if (byDefault) client.setDefaultBodyLimit(LIMIT);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.path) + (byDefault ? " (client default)" : " (request limit)"));
            std::optional<HttpResult> result;
            // A request limit of 0 means that the client's default applies, which is what the
            // second round relies on.
            auto request = client.get(
                url(c.path), [&](const HttpResult& r) { result = r; }, {}, 0ms, byDefault ? 0 : LIMIT);
            ASSERT_TRUE(pumpUntil(client, [&] { return result.has_value(); }));
            if (c.fits) {
                EXPECT_EQ(result->outcome, HttpOutcome::Complete);
                EXPECT_EQ(result->body.size(), LIMIT);
            } else {
                EXPECT_EQ(result->outcome, HttpOutcome::IoError);
                EXPECT_EQ(result->error, "reply body larger than 1048576 bytes");
                // What was read before the limit was hit is thrown away, so a caller can't mistake
                // a cut body for a whole one.
                EXPECT_TRUE(result->body.empty());
            }
        }
    }
}

// Checked on the transfer's options: the tests have no https server the client would trust.
TEST(HttpClientRedirects, HttpsRequestIsRedirectedToHttpsOnly) {
    EXPECT_STREQ(HttpClient::redirectProtocolsFor("https://mirror.test/a.html"), "https");
    // The scheme is compared without regard to case. Otherwise this URL would count as plain http
    // and could be redirected down to it.
    EXPECT_STREQ(HttpClient::redirectProtocolsFor("HTTPS://mirror.test/a.html"), "https");
    // A plain request may move up to https, but one that began on https may not move down.
    EXPECT_STREQ(HttpClient::redirectProtocolsFor("http://mirror.test/a.html"), "http,https");
}

TEST_F(HttpClientTest, RefusedConnectionIsAnIoError) {
    // The address is taken while the server is up, so it names a port that was really in use and
    // is closed by the time of the request.
    const std::string closed = server.baseUrl() + "/x";
    server.stop();
    std::optional<HttpResult> result;
    auto request = client.get(closed, [&](const HttpResult& r) { result = r; });
    ASSERT_TRUE(pumpUntil(client, [&] { return result.has_value(); }));
    EXPECT_EQ(result->outcome, HttpOutcome::IoError);
    EXPECT_FALSE(result->error.empty());
}

TEST_F(HttpClientTest, BodyThatIsNotUtf8IsDeliveredIntact) {
    server.setFault("/garbage", {Fault::Kind::Garbage});
    const auto result = fetch("/garbage");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->outcome, HttpOutcome::Complete);
    // The body is handed over as raw bytes, with no decoding or replacement of invalid sequences.
    EXPECT_EQ(result->body, devserver::DevServer::GARBAGE_BODY);
}

TEST_F(HttpClientTest, TlsToAPlainServerIsASecurityError) {
    std::optional<HttpResult> result;
    // The port accepts connections but answers in plain HTTP, so it is the TLS handshake that
    // fails. This has to be told apart from the IoError of a refused connection.
    const std::string httpsUrl = "https://127.0.0.1:" + std::to_string(server.port()) + "/";
    auto request = client.get(httpsUrl, [&](const HttpResult& r) { result = r; });
    ASSERT_TRUE(pumpUntil(client, [&] { return result.has_value(); }));
    EXPECT_EQ(result->outcome, HttpOutcome::SecurityError);
    EXPECT_FALSE(result->error.empty());
}

TEST_F(HttpClientTest, CancelledRequestsCallNothingEvenWhenTheReplyComes) {
    server.setText("/slow", "late");
    server.setFault("/slow", {Fault::Kind::None, 300});
    // Counts result and progress callbacks alike, as a cancelled request may make neither.
    int called = 0;
    // Three requests share one slow path: this one is cancelled by call, the next by destroying
    // its handle, and the last is left alone to show when the replies are due.
    auto cancelled = client.get(
        url("/slow"), [&](const HttpResult&) { ++called; }, [&](auto, auto) { ++called; });
    std::optional<HttpRequest> dropped = client.get(url("/slow"), [&](const HttpResult&) { ++called; });
    std::optional<HttpResult> witness;
    auto last = client.get(url("/slow"), [&](const HttpResult& r) { witness = r; });
    // All three are at the server, waiting on its delay, when two of them are given up.
    ASSERT_TRUE(pumpUntil(client, [&] { return server.requestCount() == 3; }));
    const int calledBefore = called;  // progress while connecting may come before the cancel
    cancelled.cancel();
    dropped.reset();
    EXPECT_FALSE(cancelled.pending());
    // The count falls as soon as the two are given up, without waiting for a pump.
    EXPECT_EQ(client.activeCount(), 1u);
    // Once the last one is answered, the replies to the others have come (or been cut) too.
    ASSERT_TRUE(pumpUntil(client, [&] { return witness.has_value(); }));
    // One more short pump gives a stray callback the chance to show itself before the count is
    // compared.
    client.waitAndPump(20);
    EXPECT_EQ(called, calledBefore);
    EXPECT_EQ(witness->body, "late");
    EXPECT_EQ(client.activeCount(), 0u);
}

TEST_F(HttpClientTest, CallbackMayDropItsOwnHandleAndStartAnother) {
    server.setText("/a", "first");
    server.setText("/b", "second");
    // The handles live outside the callbacks in optionals, so that a callback can destroy the very
    // handle it was called for.
    std::optional<HttpRequest> first;
    std::optional<HttpRequest> second;
    std::vector<std::string> bodies;
    first = client.get(url("/a"), [&](const HttpResult& r) {
        bodies.push_back(r.body);
        // The lambda goes on using its captures after this reset, so the client has to keep a
        // callback alive until it returns, even when its handle is gone.
        first.reset();
        // This starts a request from inside a pump, so the client's set of requests changes while
        // results are being delivered.
        second = client.get(url("/b"), [&](const HttpResult& r2) {
            bodies.push_back(r2.body);
            second.reset();
        });
    });
    ASSERT_TRUE(pumpUntil(client, [&] { return bodies.size() == 2; }));
    EXPECT_EQ(bodies, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(first.has_value());
    EXPECT_FALSE(second.has_value());
}

TEST_F(HttpClientTest, ProgressCallbackMayDropItsHandle) {
    server.setText("/big", std::string(200000, 'x'));
    int results = 0;
    int progress = 0;
    // Declared before the request starts, because the progress callback captures it by reference
    // in order to reset it.
    std::optional<HttpRequest> request;
    request = client.get(
        url("/big"), [&](const HttpResult&) { ++results; },
        [&](std::uint64_t loaded, std::uint64_t) {
            ++progress;
            // Progress may be reported before any of the body has come. Waiting for loaded to pass
            // zero makes sure the handle is dropped in the middle of the transfer.
            if (loaded > 0) request.reset();
        });
    ASSERT_TRUE(pumpUntil(client, [&] { return !request.has_value(); }));
    // The rest of the transfer gets time to deliver a result, which must not happen.
    client.waitAndPump(50);
    EXPECT_EQ(results, 0);
    EXPECT_EQ(client.activeCount(), 0u);
}

TEST_F(HttpClientTest, GetReportsProgressAndBypassesCaches) {
    // The port is part of the name, so that test runs going on at the same time do not write to
    // the same directory.
    const auto dir = std::filesystem::temp_directory_path() / ("tolvane-net-" + std::to_string(server.port()));
    std::filesystem::create_directories(dir);
    std::string data(300000, '\0');
    // As 7 and 256 share no factor, the low byte of i * 7 runs through all 256 values. Zero bytes
    // and line ends are among them, so treating the body as text would show up.
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i * 7);
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the server reads it.
    std::ofstream(dir / "pack.zip", std::ios::binary) << data;
    server.setStaticRoot(dir.string());

    std::vector<std::pair<std::uint64_t, std::uint64_t>> steps;
    std::optional<HttpResult> result;
    auto request = client.get(
        url("/pack.zip"), [&](const HttpResult& r) { result = r; },
        [&](std::uint64_t loaded, std::uint64_t total) { steps.emplace_back(loaded, total); });
    ASSERT_TRUE(pumpUntil(client, [&] { return result.has_value(); }));
    // The directory goes before the checks, so that a failing one does not leave it behind.
    std::filesystem::remove_all(dir);

    EXPECT_EQ(result->outcome, HttpOutcome::Complete);
    EXPECT_EQ(result->body, data);
    ASSERT_FALSE(steps.empty());
    // Pairs compare by their first part, so a sorted list means that the loaded count never went
    // back.
    EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));
    EXPECT_EQ(steps.back().first, data.size());
    EXPECT_EQ(steps.back().second, data.size());
    const auto received = server.requestsTo("/pack.zip");
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].header("Cache-Control"), "no-cache");
    EXPECT_EQ(received[0].header("Pragma"), "no-cache");
}

TEST_F(HttpClientTest, HandlesOutliveTheClient) {
    server.setText("/a", "x");
    // Still on its way when the client goes.
    server.setFault("/a", {Fault::Kind::None, 300});
    int called = 0;
    // A default-constructed handle belongs to no request. It is declared outside the block so that
    // it survives the client.
    HttpRequest request;
    {
        HttpClient shortLived;
        request = shortLived.get(url("/a"), [&](const HttpResult&) { ++called; });
        shortLived.waitAndPump(10);
    }
    // With its client destroyed the handle must report nothing pending, and cancel() must do
    // nothing, without touching the client that is gone.
    EXPECT_FALSE(request.pending());
    request.cancel();
    EXPECT_EQ(called, 0);
}

TEST_F(HttpClientTest, TracesNeverShowTheToken) {
    server.setText("/cmd.php", "ok");
    std::vector<std::string> lines;
    // What arrives, as the handler sees it (the server's own record masks passwords).
    std::mutex arrivedMutex;
    std::vector<devserver::RecordedRequest> arrived;
    server.setHandler("/cmd.php", [&](const devserver::RecordedRequest& r) {
        // The handler runs at the same time as the test's thread, which reads the list at the end
        // under the same lock.
        std::lock_guard lock(arrivedMutex);
        arrived.push_back(r);
        return devserver::Reply{200, "ok", "text/plain"};
    });
    auto previous = engine::core::Trace::setSink([&](const std::string& line) { lines.push_back(line); });
    std::optional<HttpResult> result;
    // The secret sits between two ordinary parameters, so masking has to find where its value ends
    // as well as where it starts.
    auto get = client.get(url("/cmd.php?moduleId=2&token=SECRET-42&x=1"), [&](const HttpResult& r) { result = r; });
    std::optional<HttpResult> posted;
    // The signature is nested in JSON inside a form field, so masking by form field name would not
    // be enough to hide it.
    auto post = client.postForm(url("/cmd.php"), {{"password", "hunter2"}, {"data", R"({"signature":"S1GN-REPLY"})"}},
                                [&](const HttpResult& r) { posted = r; });
    pumpUntil(client, [&] { return result.has_value() && posted.has_value(); });
    // The sink writes to a local vector, so the former one is put back before any check can leave
    // the test early.
    engine::core::Trace::setSink(previous);

    ASSERT_FALSE(lines.empty());
    bool sawMaskedToken = false;
    for (const auto& line : lines) {
        EXPECT_EQ(line.find("SECRET-42"), std::string::npos) << line;
        EXPECT_EQ(line.find("hunter2"), std::string::npos) << line;
        EXPECT_EQ(line.find("S1GN"), std::string::npos) << line;
        // At least one line must show the mask. Without this the test would also pass if the
        // request were not traced at all.
        sawMaskedToken = sawMaskedToken || line.find("token=***") != std::string::npos;
    }
    EXPECT_TRUE(sawMaskedToken);
    // The server itself still gets the real values.
    std::lock_guard lock(arrivedMutex);
    ASSERT_EQ(arrived.size(), 2u);
    for (const auto& r : arrived) {
        if (r.method == "GET") {
            // Masking applies to the traced text only and must not change what is sent.
            EXPECT_EQ(r.queryValue("token"), "SECRET-42");
        } else {
            EXPECT_EQ(r.formValue("password"), "hunter2");
        }
    }
    for (const auto& r : server.requestsTo("/cmd.php")) {
        if (r.method == "POST") {
            EXPECT_EQ(r.formValue("password"), "***");
            EXPECT_EQ(r.body.find("hunter2"), std::string::npos);
        }
    }
}

}  // namespace

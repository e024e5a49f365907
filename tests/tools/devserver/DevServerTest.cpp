#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "devserver/DevServerFixture.h"
#include "devserver/Services.h"
#include "engine/net/HttpClient.h"
#include "support/HttpPump.h"

using devserver::Pairs;
using devserver::RecordedRequest;
using devserver::Reply;
using engine::net::HttpClient;
using engine::net::HttpResult;
using testsupport::pumpUntil;

namespace {

std::optional<HttpResult> fetch(HttpClient& client, const std::string& url) {
    std::optional<HttpResult> result;
    auto request = client.get(url, [&](const HttpResult& r) { result = r; });
    pumpUntil(client, [&] { return result.has_value(); });
    return result;
}

class DevServerTest : public devserver::DevServerFixture {
protected:
    void SetUp() override {
        DevServerFixture::SetUp();
        root = std::filesystem::temp_directory_path() / ("tolvane-devserver-" + std::to_string(server.port()));
        std::filesystem::create_directories(root / "pack");
        std::ofstream(root / "pack" / "version.json") << R"({"v":3})";
        std::ofstream(root.parent_path() / "outside.txt") << "private";
        server.setStaticRoot(root.string());
    }
    void TearDown() override {
        DevServerFixture::TearDown();
        std::filesystem::remove_all(root);
        std::filesystem::remove(root.parent_path() / "outside.txt");
    }

    std::filesystem::path root;
    HttpClient client;
};

TEST_F(DevServerTest, ServesFilesBelowItsRootOnly) {
    struct Case {
        std::string path;
        int status;
        std::string body;
    } cases[] = {
        {"/pack/version.json", 200, R"({"v":3})"},
        {"/pack/none.json", 404, "not found"},
        {"/pack", 404, "not found"},
        {"/%2e%2e/outside.txt", 404, "not found"},
        {"/pack/%2e%2e/%2e%2e/outside.txt", 404, "not found"},
    };
    for (const auto& c : cases) {
        const auto r = fetch(client, url(c.path));
        ASSERT_TRUE(r) << c.path;
        EXPECT_EQ(r->status, c.status) << c.path;
        EXPECT_EQ(r->body, c.body) << c.path;
    }
}

TEST_F(DevServerTest, HandlerSeesMethodQueryAndFormInOrder) {
    std::optional<RecordedRequest> seen;
    server.setHandler("/cmd.php", [&](const RecordedRequest& r) {
        seen = r;
        return Reply{201, "made", "application/json"};
    });
    std::optional<HttpResult> result;
    auto request = client.postForm(url("/cmd.php?z=1&a=%E8%88%B9+x&z=2"), {{"b", "1"}, {"a", "2"}},
                                   [&](const HttpResult& r) { result = r; });
    ASSERT_TRUE(pumpUntil(client, [&] { return result.has_value(); }));
    EXPECT_EQ(result->status, 201);
    EXPECT_EQ(result->body, "made");
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->method, "POST");
    EXPECT_EQ(seen->path, "/cmd.php");
    EXPECT_EQ(seen->query, (Pairs{{"z", "1"}, {"a", "船 x"}, {"z", "2"}}));
    EXPECT_EQ(seen->form, (Pairs{{"b", "1"}, {"a", "2"}}));
    EXPECT_EQ(seen->body, "b=1&a=2");
    EXPECT_EQ(server.requests().size(), 1u);
}

// A connection of its own to the server (the client only posts forms, with their length);
// -1 when none is made.
int connectTo(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<std::uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0) return fd;
    ::close(fd);
    return -1;
}

bool sendAll(int fd, std::string_view data) {
    for (std::size_t at = 0; at < data.size();) {
        const ssize_t n = ::send(fd, data.data() + at, data.size() - at, MSG_NOSIGNAL);
        if (n <= 0) return false;
        at += static_cast<std::size_t>(n);
    }
    return true;
}

// The status line of the reply on the connection, which is then closed; empty when none came.
std::string statusLine(int fd) {
    std::string reply;
    char buffer[256];
    for (ssize_t n; reply.find('\r') == std::string::npos && (n = ::recv(fd, buffer, sizeof(buffer), 0)) > 0;)
        reply.append(buffer, static_cast<std::size_t>(n));
    ::close(fd);
    return reply.substr(0, reply.find('\r'));
}

// Posts one body of any type; the reply's status line.
std::string rawPost(int port, const std::string& path, const std::string& body) {
    const int fd = connectTo(port);
    if (fd < 0) return {};
    sendAll(fd, "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: text/plain\r\nContent-Length: " +
                    std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    return statusLine(fd);
}

// Posts a body of `size` bytes (its start, then filler) with its length declared or in chunks,
// sent piece by piece so the sender holds none of it; the reply's status line.
std::string streamPost(int port, const std::string& path, const std::string& type, const std::string& start,
                       std::size_t size, bool chunked) {
    static const std::string filler(std::size_t{64} << 10, 'x');
    const int fd = connectTo(port);
    if (fd < 0) return {};
    bool sent = sendAll(fd, "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: " + type + "\r\n" +
                                (chunked ? "Transfer-Encoding: chunked" : "Content-Length: " + std::to_string(size)) +
                                "\r\nConnection: close\r\n\r\n");
    for (std::size_t done = 0; sent && done < size;) {
        const std::string_view piece = done == 0 && !start.empty()
                                           ? std::string_view(start)
                                           : std::string_view(filler).substr(0, std::min(filler.size(), size - done));
        char length[32];
        std::snprintf(length, sizeof(length), "%zx\r\n", piece.size());
        sent = (!chunked || sendAll(fd, length)) && sendAll(fd, piece) && (!chunked || sendAll(fd, "\r\n"));
        done += piece.size();
    }
    if (sent && chunked) sendAll(fd, "0\r\n\r\n");
    return statusLine(fd);
}

// Large bodies are kept cut, and the records together stay within their bytes however many are
// asked for: a stream of big posts cannot grow the server without bound.
TEST_F(DevServerTest, RecordsAreBoundedByBytes) {
    server.setText("/big", "ok");
    // Each body of 1 MiB (the most a request may carry) is kept as 64 KiB: 300 of them would
    // still keep 19 MiB.
    const std::string body(devserver::DevServer::MAX_BODY_BYTES, 'x');
    for (int i = 0; i < 300; ++i) ASSERT_EQ(rawPost(server.port(), "/big", body), "HTTP/1.1 200 OK") << i;
    const auto kept = server.requestsTo("/big");
    ASSERT_FALSE(kept.empty());
    EXPECT_LT(kept.size(), 300u) << "the oldest went";
    std::size_t bytes = 0;
    for (const auto& r : kept) {
        EXPECT_EQ(r.body.size(), std::size_t{64} << 10);
        bytes += r.body.size();
    }
    EXPECT_LE(bytes, devserver::DevServer::MAX_RECORDED_BYTES);
}

TEST_F(DevServerTest, RoutesWinOverFilesAndFailingHandlersAnswer500) {
    server.setText("/pack/version.json", "scripted");
    server.setHandler("/fails", [](const RecordedRequest&) -> Reply { throw std::runtime_error("boom"); });
    EXPECT_EQ(fetch(client, url("/pack/version.json"))->body, "scripted");
    const auto failed = fetch(client, url("/fails"));
    EXPECT_EQ(failed->status, 500);
    EXPECT_NE(failed->body.find("boom"), std::string::npos);
    server.removeRoute("/pack/version.json");
    EXPECT_EQ(fetch(client, url("/pack/version.json"))->body, R"({"v":3})");
    EXPECT_EQ(server.requestsTo("/pack/version.json").size(), 2u);
}

std::optional<HttpResult> postForm(HttpClient& client, const std::string& url, const engine::net::Fields& form) {
    std::optional<HttpResult> result;
    auto request = client.postForm(url, form, [&](const HttpResult& r) { result = r; });
    pumpUntil(client, [&] { return result.has_value(); });
    return result;
}

// The most this process has held (resident) since the last reset, in KiB.
long peakKiB() {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// Freed blocks wait in the address sanitizer's quarantine before they are used again: what a
// process holds then says little of what it keeps.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool SANITIZED = true;
#elif defined(__has_feature)
constexpr bool SANITIZED = __has_feature(address_sanitizer);
#else
constexpr bool SANITIZED = false;
#endif

// Every route takes a body of at most MAX_BODY_BYTES, whatever its type and however it is sent
// (its length declared or in chunks): a longer one is answered 413 and read away without being
// held, so bodies far past the bound, eight at a time in each way, leave the server's memory
// where it was.
TEST(DevServerBodies, EveryRouteRefusesABodyPastTheBoundWithoutHoldingIt) {
    devserver::DevServer server;
    devserver::registerServices(server);
    ASSERT_TRUE(server.start());
    const struct {
        const char* type;
        const char* start;
    } kinds[] = {
        {"application/octet-stream", ""},
        {"application/x-www-form-urlencoded", "data="},
        {"application/json", "{\"data\":\""},
        {"multipart/form-data; boundary=b", "--b\r\nContent-Disposition: form-data; name=\"data\"\r\n\r\n"},
    };
    std::vector<std::string> paths = server.routePaths();
    ASSERT_GT(paths.size(), 10u);
    paths.emplace_back("/no/route/here");
    const std::size_t over = 2 * devserver::DevServer::MAX_BODY_BYTES;
    resetPeak();
    const long before = peakKiB();
    for (std::size_t i = 0; i < paths.size(); ++i) {
        for (const bool chunked : {false, true}) {
            const auto& kind = kinds[(i + (chunked ? 1 : 0)) % std::size(kinds)];
            EXPECT_EQ(streamPost(server.port(), paths[i], kind.type, kind.start, over, chunked).substr(0, 12),
                      "HTTP/1.1 413")
                << paths[i] << " " << kind.type << (chunked ? " in chunks" : "");
        }
    }
    // 192 MiB at once: each worker holds at most its bound (and its own memory pool).
    std::vector<std::thread> senders;
    for (int i = 0; i < 16; ++i)
        senders.emplace_back([&server, i] {
            streamPost(server.port(), "/ping", "application/octet-stream", "", std::size_t{12} << 20, i % 2 == 1);
        });
    for (std::thread& sender : senders) sender.join();
    const long grownKiB = peakKiB() - before;
    if (!SANITIZED) {
        EXPECT_LT(grownKiB, 64 * 1024);
    }
    // A body within the bound is served, in either way.
    for (const bool chunked : {false, true})
        EXPECT_EQ(streamPost(server.port(), "/ping", "text/plain", "", devserver::DevServer::MAX_BODY_BYTES, chunked),
                  "HTTP/1.1 200 OK");
}

// A taken port is refused, so two servers never split one port's requests.
TEST(DevServerPort, ASecondServerCannotTakeAPortInUse) {
    devserver::DevServer first;
    ASSERT_TRUE(first.start());
    const int port = first.port();
    devserver::DevServer second;
    EXPECT_FALSE(second.start(port));
    // Once the port is free again it can be taken at once.
    first.stop();
    EXPECT_TRUE(second.start(port));
}

// The executable, started on a folder with the given switches: its pid and the port it wrote
// to its port file (0 when it did not come up within 10 s).
struct Launched {
    pid_t pid = -1;
    int port = 0;
};

Launched launch(const std::filesystem::path& dir, const std::vector<std::string>& switches) {
    const auto portFile = dir / "port";
    std::filesystem::remove(portFile);
    std::vector<std::string> args = {DEVSERVER_EXE, "--root", dir.string(), "--port-file", portFile.string()};
    args.insert(args.end(), switches.begin(), switches.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    Launched out;
    out.pid = fork();
    if (out.pid == 0) {
        std::freopen("/dev/null", "w", stdout);
        execv(DEVSERVER_EXE, argv.data());
        _exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (out.pid > 0 && out.port == 0 && std::chrono::steady_clock::now() < deadline) {
        std::ifstream in(portFile);
        if (!(in >> out.port)) {
            out.port = 0;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    return out;
}

// The executable picks a free port, writes it to the port file and serves until told to stop;
// its account service keeps accounts in the state folder, and a --fail switch breaks its script.
TEST(DevServerExecutable, WritesItsPortAndStopsOnSigterm) {
    const auto dir = std::filesystem::temp_directory_path() / ("tolvane-devserver-exe-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "hello.txt") << "hello";

    const Launched server = launch(dir, {"--state", (dir / "state").string(), "--fail-auth"});
    ASSERT_GT(server.pid, 0);
    const int port = server.port;
    std::optional<HttpResult> hello;
    std::optional<HttpResult> ping;
    std::optional<HttpResult> reg;
    std::optional<HttpResult> auth;
    if (port > 0) {
        HttpClient client;
        const std::string base = "http://127.0.0.1:" + std::to_string(port);
        hello = fetch(client, base + "/hello.txt");
        ping = fetch(client, base + "/ping");
        reg = postForm(client, base + "/account/reg.php", {{"account_name", "alice"}, {"account_pass", "pw"}});
        auth = postForm(client, base + "/account/auth.php", {{"param1", "alice"}, {"param2", "pw"}});
    }
    const bool accountKept = std::filesystem::exists(dir / "state" / "accounts.json");
    kill(server.pid, SIGTERM);
    int status = 0;
    waitpid(server.pid, &status, 0);
    std::filesystem::remove_all(dir);

    ASSERT_GT(port, 0);
    ASSERT_TRUE(hello && ping);
    EXPECT_EQ(hello->body, "hello");
    EXPECT_EQ(ping->body, "pong");
    ASSERT_TRUE(reg && auth);
    EXPECT_EQ(reg->body, "0");
    EXPECT_TRUE(accountKept);
    EXPECT_EQ(auth->status, 500);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// Registrations keep coming while the server is killed at a different moment each round and
// started again on the same state folder: every registration it acknowledged is still there,
// the file always reads, and no temporary file outlives a restart.
TEST(DevServerExecutable, AcknowledgedAccountsSurviveKills) {
    const auto dir = std::filesystem::temp_directory_path() / ("tolvane-devserver-kill-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const auto state = dir / "state";
    constexpr int ROUNDS = 6;
    constexpr std::size_t IN_FLIGHT = 12;
    std::vector<std::string> acknowledged;
    HttpClient client;
    for (int round = 0; round < ROUNDS; ++round) {
        const Launched server = launch(dir, {"--state", state.string()});
        ASSERT_GT(server.port, 0) << round;
        EXPECT_FALSE(std::filesystem::exists(state / "accounts.json.tmp")) << round;
        const std::string url = "http://127.0.0.1:" + std::to_string(server.port) + "/account/reg.php";
        std::vector<engine::net::HttpRequest> requests;
        std::size_t answered = 0;
        int sent = 0;
        // The kill waits for the round's first acknowledged registration as well, so a slow
        // build (a sanitizer's) still kills between saves and not always before the first one.
        const auto started = std::chrono::steady_clock::now();
        const auto killAt = started + std::chrono::milliseconds(150 + 97 * round);
        const auto latest = started + std::chrono::seconds(30);
        const std::size_t before = acknowledged.size();
        bool killed = false;
        while (!killed || answered < requests.size()) {
            const auto now = std::chrono::steady_clock::now();
            if (!killed && ((now >= killAt && acknowledged.size() > before) || now >= latest)) {
                kill(server.pid, SIGKILL);
                killed = true;
            }
            while (!killed && requests.size() - answered < IN_FLIGHT) {
                const std::string name = "r" + std::to_string(round) + "n" + std::to_string(sent++);
                requests.push_back(client.postForm(
                    url, {{"account_name", name}, {"account_pass", "pw"}, {"channel", "0"}, {"mobile", ""}},
                    [&, name](const HttpResult& r) {
                        ++answered;
                        if (r.ok() && r.body == "0") acknowledged.push_back(name);
                    }));
            }
            client.waitAndPump(5);
        }
        int status = 0;
        waitpid(server.pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << round;
    }
    const Launched server = launch(dir, {"--state", state.string()});
    ASSERT_GT(server.port, 0);
    std::ifstream in(state / "accounts.json");
    const auto stored = nlohmann::json::parse(in, nullptr, false);
    const auto login = postForm(client, "http://127.0.0.1:" + std::to_string(server.port) + "/account/auth.php",
                                {{"param1", acknowledged.empty() ? "" : acknowledged.front()}, {"param2", "pw"}});
    kill(server.pid, SIGTERM);
    waitpid(server.pid, nullptr, 0);
    std::filesystem::remove_all(dir);

    ASSERT_FALSE(acknowledged.empty());
    ASSERT_TRUE(stored.is_object());
    for (const std::string& name : acknowledged) EXPECT_TRUE(stored["accounts"].contains(name)) << name;
    ASSERT_TRUE(login);
    EXPECT_EQ(nlohmann::json::parse(login->body, nullptr, false).value("err", -1), 0);
}

// Purchases keep coming while the server is killed at a different moment each round and
// started again on the same state folder: the world's store keeps every purchase it
// acknowledged (the gold they took is gone, and no more than the purchases sent took).
TEST(DevServerExecutable, AcknowledgedPurchasesSurviveKills) {
    using Json = nlohmann::ordered_json;
    const auto dir = std::filesystem::temp_directory_path() / ("tolvane-world-kill-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const auto state = dir / "state";
    constexpr int GOLD = 1000000, PRICE = 5;  // a meal of the cash shop (article 104)
    {
        std::ifstream in(std::string(TOLVANE_ASSETS_DIR) + "/devworld/world.json");
        Json seed = Json::parse(in);
        seed["newPlayer"]["player"]["yuanbao"] = GOLD;
        std::ofstream(dir / "seed.json") << seed.dump();
    }
    const std::vector<std::string> switches = {"--state", state.string(), "--world", (dir / "seed.json").string()};
    HttpClient client;
    // The command login of the one buyer (registered and created in the first round).
    const auto enter = [&](const std::string& base, bool first) {
        if (first) postForm(client, base + "/account/reg.php", {{"account_name", "buyer"}, {"account_pass", "pw"}});
        const auto signature = postForm(client, base + "/account/auth.php", {{"param1", "buyer"}, {"param2", "pw"}});
        const auto login =
            postForm(client, base + "/cmd.php?moduleId=2&actId=2",
                     {{"data", Json{{"server_id", 1001}, {"signature", signature ? signature->body : ""}}.dump()}});
        const Json batch = Json::parse(login ? login->body : "", nullptr, false);
        const std::string token = batch.is_array() && !batch.empty() ? batch[0]["data"].value("token", "") : "";
        if (first)
            postForm(client, base + "/cmd.php?moduleId=2&actId=4&token=" + token,
                     {{"data", R"({"role_id":10000001,"name":"采购员","invid":""})"}});
        return token;
    };
    constexpr int ROUNDS = 5;
    constexpr std::size_t IN_FLIGHT = 12;
    long acknowledged = 0, sent = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        const Launched server = launch(dir, switches);
        ASSERT_GT(server.port, 0) << round;
        const std::string base = "http://127.0.0.1:" + std::to_string(server.port);
        const std::string token = enter(base, round == 0);
        ASSERT_FALSE(token.empty()) << round;
        std::vector<engine::net::HttpRequest> requests;
        std::size_t answered = 0;
        const auto started = std::chrono::steady_clock::now();
        const auto killAt = started + std::chrono::milliseconds(150 + 97 * round);
        const auto latest = started + std::chrono::seconds(30);
        const long before = acknowledged;
        bool killed = false;
        while (!killed || answered < requests.size()) {
            const auto now = std::chrono::steady_clock::now();
            if (!killed && ((now >= killAt && acknowledged > before) || now >= latest)) {
                kill(server.pid, SIGKILL);
                killed = true;
            }
            while (!killed && requests.size() - answered < IN_FLIGHT) {
                ++sent;
                requests.push_back(client.postForm(
                    base + "/cmd.php?moduleId=17&actId=3&token=" + token + "&ts=" + std::to_string(sent),
                    {{"data", R"({"sn":104,"count":1})"}}, [&](const HttpResult& r) {
                        ++answered;
                        const Json batch = Json::parse(r.ok() ? r.body : "", nullptr, false);
                        if (!batch.is_array()) return;
                        for (const Json& p : batch)
                            if (p.value("mod", 0) == 17 && p.value("act", 0) == 3) ++acknowledged;
                    }));
            }
            client.waitAndPump(5);
        }
        int status = 0;
        waitpid(server.pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << round;
    }
    const Launched server = launch(dir, switches);
    ASSERT_GT(server.port, 0);
    const std::string base = "http://127.0.0.1:" + std::to_string(server.port);
    const auto home =
        postForm(client, base + "/cmd.php?moduleId=3&actId=3&token=" + enter(base, false), {{"data", "{}"}});
    kill(server.pid, SIGTERM);
    waitpid(server.pid, nullptr, 0);
    std::filesystem::remove_all(dir);

    ASSERT_TRUE(home);
    long gold = -1;
    for (const Json& p : Json::parse(home->body, nullptr, false))
        if (p.value("mod", 0) == 3 && p.value("act", 0) == 1) gold = p["data"].value("yuanbao", -1L);
    ASSERT_GT(acknowledged, 0);
    EXPECT_LE(gold, GOLD - PRICE * acknowledged) << "every acknowledged purchase was kept";
    EXPECT_GE(gold, GOLD - PRICE * sent);
}

}  // namespace

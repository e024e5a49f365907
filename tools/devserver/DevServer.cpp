#include "devserver/DevServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <memory>
#include <csignal>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "devserver/UrlEncoded.h"

namespace devserver {
namespace {

constexpr std::size_t WORKER_THREADS = 16;
constexpr int LISTEN_QUEUE = 1024;
constexpr int SOCKET_SCAN_LIMIT = 4096;

int localPortOf(int fd, bool peer) {
    sockaddr_storage addr{};
    socklen_t len = sizeof(addr);
    const int rc = peer ? getpeername(fd, reinterpret_cast<sockaddr*>(&addr), &len)
                        : getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    if (rc != 0) return -1;
    if (addr.ss_family == AF_INET) return ntohs(reinterpret_cast<sockaddr_in*>(&addr)->sin_port);
    if (addr.ss_family == AF_INET6) return ntohs(reinterpret_cast<sockaddr_in6*>(&addr)->sin6_port);
    return -1;
}

// httplib gives a handler no socket, so the connection is found by its two ports and shut down:
// the client then sees the connection close with no reply at all.
void dropConnection(const httplib::Request& req) {
    for (int fd = 0; fd < SOCKET_SCAN_LIMIT; ++fd) {
        if (localPortOf(fd, false) == req.local_port && localPortOf(fd, true) == req.remote_port) {
            ::shutdown(fd, SHUT_RDWR);
            return;
        }
    }
}

// Idle keep-alive connections would hold the workers until their time-out: end them at once.
void closeConnectionsTo(int port) {
    for (int fd = 0; fd < SOCKET_SCAN_LIMIT; ++fd) {
        if (localPortOf(fd, false) == port && localPortOf(fd, true) > 0) ::shutdown(fd, SHUT_RDWR);
    }
}

std::string contentTypeFor(const std::filesystem::path& file) {
    static const std::map<std::string, std::string> types = {
        {".json", "application/json"},
        {".txt", "text/plain; charset=utf-8"},
        {".html", "text/html; charset=utf-8"},
        {".xml", "application/xml"},
        {".png", "image/png"},
        {".jpg", "image/jpeg"},
        {".zip", "application/zip"},
        {".mp3", "audio/mpeg"},
        {".atf", "application/octet-stream"},
    };
    auto it = types.find(file.extension().string());
    return it == types.end() ? "application/octet-stream" : it->second;
}

RecordedRequest recordOf(const httplib::Request& req, std::string body) {
    RecordedRequest r;
    r.method = req.method;
    r.path = req.path;
    const auto q = req.target.find('?');
    if (q != std::string::npos) r.query = parseUrlEncoded(std::string_view(req.target).substr(q + 1));
    r.body = std::move(body);
    for (const auto& [name, value] : req.headers) r.headers.emplace_back(name, value);
    if (req.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) == 0)
        r.form = parseUrlEncoded(r.body);
    return r;
}

// A body that goes on past DevServer::MAX_BODY_BYTES is read on and thrown away up to this many
// bytes, so that its sender still reads the refusal; past them the connection is dropped.
constexpr std::size_t MAX_DRAINED_BYTES = std::size_t{16} << 20;

// The body of a request, read as it comes and kept only up to DevServer::MAX_BODY_BYTES,
// whatever its framing (a length, chunks, or none) and its type.
struct BoundedBody {
    std::string text;
    std::size_t seen = 0;
    bool tooLarge = false;

    bool take(const char* data, std::size_t size) {
        seen += size;
        if (seen > DevServer::MAX_BODY_BYTES) {
            if (!tooLarge) std::string().swap(text);
            tooLarge = true;
            return seen <= MAX_DRAINED_BYTES;
        }
        text.append(data, size);
        return true;
    }
};

// Reads the body through the reader; false when it is too large or cannot be read, with the
// reply to give then.
bool readBody(const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader,
              std::string& body) {
    BoundedBody bounded;
    const auto receiver = [&bounded](const char* data, std::size_t size) { return bounded.take(data, size); };
    // A multipart body comes through its parts: the server keeps their contents only.
    const bool read = req.is_multipart_form_data()
                          ? reader([](const httplib::MultipartFormData&) { return true; }, receiver)
                          : reader(receiver);
    // The library answers 413 itself for a declared length past the bound (and reads it away).
    if (bounded.tooLarge || res.status == 413) {
        res.status = 413;
        res.set_content("request body too large", "text/plain");
        return false;
    }
    if (!read) {
        res.status = 400;
        res.set_content("unreadable request body", "text/plain");
        return false;
    }
    body = std::move(bounded.text);
    return true;
}

bool containsIgnoringCase(std::string_view text, std::string_view part) {
    return std::search(text.begin(), text.end(), part.begin(), part.end(),
                       [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; }) != text.end();
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && containsIgnoringCase(a, b);
}

// The login's second value is its password (or a channel's session); other scripts name theirs.
bool isPasswordField(std::string_view path, std::string_view name) {
    if (name == "param2" && path.ends_with("auth.php")) return true;
    return containsIgnoringCase(name, "pass") || containsIgnoringCase(name, "pwd");
}

bool named(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::any_of(names.begin(), names.end(), [&](std::string_view n) { return sameIgnoringCase(name, n); });
}

// The other secrets a request can carry, by the name of their query parameter or form field:
// session tokens and open ids, the signed login reply, card numbers, charge signatures and
// order serials (the payment scripts' own names, on their paths only).
bool isSecretField(std::string_view path, std::string_view name) {
    if (isPasswordField(path, name) || named(name, {"token", "_session", "signature", "cardno", "cooorderserial"}))
        return true;
    const bool payment = path.find("/pay/") != std::string_view::npos || path.ends_with("charge.php");
    return payment && named(name, {"md5", "sign", "extrainfo", "order"});
}

// The secret members of a command's JSON data: the signed login reply, tokens and order serials.
bool isSecretMember(std::string_view name) {
    return named(name, {"token", "_session", "signature", "cooorderserial", "cardno"}) ||
           containsIgnoringCase(name, "pass") || containsIgnoringCase(name, "pwd");
}

std::string encodeComponent(std::string_view text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '-' || c == '_' || c == '.' || c == '*') {
            out += c;
        } else {
            out += '%';
            out += HEX[u >> 4];
            out += HEX[u & 15];
        }
    }
    return out;
}

// Masks the secret members of a JSON value, at any depth; false when there were none.
bool maskJson(nlohmann::ordered_json& value) {
    bool masked = false;
    if (value.is_object()) {
        for (auto& [name, member] : value.items()) {
            if (isSecretMember(name)) {
                member = "***";
                masked = true;
            } else {
                masked = maskJson(member) || masked;
            }
        }
    } else if (value.is_array()) {
        for (auto& element : value) masked = maskJson(element) || masked;
    }
    return masked;
}

// A kept value longer than this is cut, so the records stay bounded by bytes.
constexpr std::size_t MAX_KEPT_VALUE = std::size_t{64} << 10;

std::string cut(std::string text) {
    if (text.size() > MAX_KEPT_VALUE) text.resize(MAX_KEPT_VALUE);
    return text;
}

// The copy of a request a test may read: secrets masked ("***") in the query, the form (its
// JSON values too) and the body, and long values cut.
RecordedRequest keptCopy(const RecordedRequest& request, DevServer::Masking masking) {
    RecordedRequest kept = request;
    const bool all = masking == DevServer::Masking::Secrets;
    bool masked = false;
    for (auto& [name, value] : kept.query)
        if (all && isSecretField(kept.path, name)) value = "***";
    for (auto& [name, value] : kept.form) {
        if (all ? isSecretField(kept.path, name) : isPasswordField(kept.path, name)) {
            value = "***";
            masked = true;
            continue;
        }
        nlohmann::ordered_json parsed =
            all ? nlohmann::ordered_json::parse(value, nullptr, false) : nlohmann::ordered_json();
        if (all && !parsed.is_discarded() && maskJson(parsed)) {
            value = parsed.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
            masked = true;
        }
        value = cut(std::move(value));
    }
    if (masked) {
        kept.body.clear();
        for (const auto& [name, value] : kept.form)
            kept.body += (kept.body.empty() ? "" : "&") + encodeComponent(name) + "=" + encodeComponent(value);
    }
    kept.body = cut(std::move(kept.body));
    for (auto& [name, value] : kept.headers) value = cut(std::move(value));
    return kept;
}

std::size_t sizeOf(const RecordedRequest& r) {
    std::size_t size = r.method.size() + r.path.size() + r.body.size();
    for (const Pairs* pairs : {&r.query, &r.form, &r.headers})
        for (const auto& [name, value] : *pairs) size += name.size() + value.size();
    return size;
}

}  // namespace

namespace {
// A NUL, stray continuation bytes and a cut multi-byte sequence inside what starts like JSON.
constexpr char GARBAGE[] = "\xff\xfe\x00\x80{\"broken\": \xc3(\xe2\x28\xa1";
}  // namespace

const std::string DevServer::GARBAGE_BODY(GARBAGE, sizeof(GARBAGE) - 1);

class DevServerImpl {
public:
    std::string staticRoot;
    mutable std::mutex mutex;
    std::map<std::string, Handler> routes;
    std::map<std::string, Fault> faults;
    std::deque<RecordedRequest> recorded;
    std::size_t recordLimit = 0;    // 0: nothing is recorded
    std::size_t recordedBytes = 0;  // of the kept copies
    DevServer::Masking masking = DevServer::Masking::Secrets;
    std::set<int> seenClientPorts;  // the client ends of connections that carried a request

    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = 0;
    bool stopping = false;
    std::condition_variable stopSignal;

    void serve(const httplib::Request& req, std::string body, httplib::Response& res) {
        RecordedRequest record = recordOf(req, std::move(body));
        Handler handler;
        Fault fault;
        std::string root;
        bool keptAlive = false;
        {
            std::lock_guard lock(mutex);
            if (recordLimit > 0) {
                recorded.push_back(keptCopy(record, masking));
                recordedBytes += sizeOf(recorded.back());
                trimRecords();
            }
            keptAlive = !seenClientPorts.insert(req.remote_port).second;
            if (auto it = routes.find(req.path); it != routes.end()) handler = it->second;
            if (auto it = faults.find(req.path); it != faults.end()) fault = it->second;
            root = staticRoot;
        }
        if (applyFault(fault, keptAlive, req, res)) return;
        if (handler) {
            Reply reply = call(handler, record);
            if (applyFault(reply.fault, keptAlive, req, res)) return;
            res.status = reply.status;
            for (const auto& [name, value] : reply.headers) res.set_header(name, value);
            res.set_content(reply.body, reply.contentType);
            return;
        }
        if (req.method == "GET" && serveFile(root, req.path, res)) return;
        res.status = 404;
        res.set_content("not found", "text/plain");
    }

    // True when the fault answered (or dropped) the request; a bare delay only waits.
    bool applyFault(const Fault& fault, bool keptAlive, const httplib::Request& req, httplib::Response& res) {
        if (fault.delayMs > 0 && !sleepUnlessStopping(fault.delayMs)) {
            dropConnection(req);
            return true;
        }
        switch (fault.kind) {
            case Fault::Kind::Drop:
                dropConnection(req);
                return true;
            case Fault::Kind::Status500:
                res.status = 500;
                res.set_content("Internal Server Error", "text/plain");
                return true;
            case Fault::Kind::Garbage:
                res.status = 200;
                res.set_content(DevServer::GARBAGE_BODY, "application/json");
                return true;
            case Fault::Kind::DropKeptAlive:
                if (!keptAlive) return false;
                dropConnection(req);
                return true;
            case Fault::Kind::EndlessBody:
                res.status = 200;
                res.set_chunked_content_provider("application/octet-stream",
                                                 [this](std::size_t offset, httplib::DataSink& sink) {
                                                     static const std::string chunk(64 << 10, 'x');
                                                     if (offset >= ENDLESS_BODY_CAP || isStopping()) return false;
                                                     return sink.write(chunk.data(), chunk.size());
                                                 });
                return true;
            case Fault::Kind::None:
                return false;
        }
        return false;
    }

    // The latest requests within the count and DevServer::MAX_RECORDED_BYTES.
    void trimRecords() {
        while (recorded.size() > 1 &&
               (recorded.size() > recordLimit || recordedBytes > DevServer::MAX_RECORDED_BYTES)) {
            recordedBytes -= sizeOf(recorded.front());
            recorded.pop_front();
        }
    }

    bool isStopping() {
        std::lock_guard lock(mutex);
        return stopping;
    }

    // False when the server is stopping: a delayed reply must not hold up shutdown.
    bool sleepUnlessStopping(int ms) {
        std::unique_lock lock(mutex);
        return !stopSignal.wait_for(lock, std::chrono::milliseconds(ms), [&] { return stopping; });
    }

    static Reply call(const Handler& handler, const RecordedRequest& record) {
        try {
            return handler(record);
        } catch (const std::exception& e) {
            return {500, std::string("handler failed: ") + e.what(), "text/plain"};
        }
    }

    static bool serveFile(const std::string& root, const std::string& path, httplib::Response& res) {
        if (root.empty() || path.empty() || path[0] != '/') return false;
        const std::filesystem::path rel = std::filesystem::path(path.substr(1)).lexically_normal();
        if (rel.empty() || rel.is_absolute() || *rel.begin() == "..") return false;
        const auto file = std::filesystem::path(root) / rel;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) return false;
        std::ifstream in(file, std::ios::binary);
        if (!in) return false;
        std::ostringstream data;
        data << in.rdbuf();
        res.status = 200;
        res.set_content(data.str(), contentTypeFor(file));
        return true;
    }
};

DevServer::DevServer(std::string staticRoot) : impl_(std::make_unique<DevServerImpl>()) {
    // A client that hangs up mid-reply must not kill the process that serves it.
    std::signal(SIGPIPE, SIG_IGN);
    impl_->staticRoot = std::move(staticRoot);
}

DevServer::~DevServer() { stop(); }

bool DevServer::start(int port) {
    if (impl_->server) return true;
    auto server = std::make_unique<httplib::Server>();
    server->new_task_queue = [] { return new httplib::ThreadPool(WORKER_THREADS); };
    server->set_keep_alive_timeout(1);
    server->set_tcp_nodelay(true);
    // Address reuse only (a restart may bind over connections still closing), never port
    // reuse: a second server on a taken port must fail instead of sharing its requests.
    auto listening = std::make_shared<int>(-1);
    server->set_socket_options([listening](int sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        if (*listening < 0) *listening = sock;
    });
    // Every body is bounded, on every route: a declared length past the bound is refused by the
    // library, a body in chunks (or of no declared length) by the reading below.
    server->set_payload_max_length(MAX_BODY_BYTES);
    // A method the server does not serve would have its body read whole before the routes see it.
    server->set_pre_routing_handler([](const httplib::Request& req, httplib::Response& res) {
        static const std::set<std::string> served = {"GET", "HEAD", "OPTIONS", "POST", "PUT", "PATCH", "DELETE"};
        if (served.count(req.method) != 0) return httplib::Server::HandlerResponse::Unhandled;
        res.status = 405;
        res.set_content("method not allowed", "text/plain");
        return httplib::Server::HandlerResponse::Handled;
    });
    auto* impl = impl_.get();
    server->Get(".*", [impl](const httplib::Request& req, httplib::Response& res) { impl->serve(req, {}, res); });
    const auto withBody = [impl](const httplib::Request& req, httplib::Response& res,
                                 const httplib::ContentReader& reader) {
        std::string body;
        if (readBody(req, res, reader, body)) impl->serve(req, std::move(body), res);
    };
    server->Post(".*", withBody);
    server->Put(".*", withBody);
    server->Patch(".*", withBody);
    server->Delete(".*", withBody);
    const int bound =
        port == 0 ? server->bind_to_any_port("127.0.0.1") : (server->bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound <= 0) return false;
    // The library listens with a queue of 5: two hundred clients connecting at once would wait
    // for their connection attempts to be sent again, a second or more each. Listening again on
    // the bound socket sets a longer queue.
    if (*listening >= 0) ::listen(*listening, LISTEN_QUEUE);
    {
        std::lock_guard lock(impl_->mutex);
        impl_->stopping = false;
    }
    impl_->port = bound;
    impl_->server = std::move(server);
    impl_->thread = std::thread([s = impl_->server.get()] { s->listen_after_bind(); });
    while (!impl_->server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

void DevServer::stop() {
    if (!impl_->server) return;
    {
        std::lock_guard lock(impl_->mutex);
        impl_->stopping = true;
    }
    impl_->stopSignal.notify_all();
    impl_->server->stop();
    closeConnectionsTo(impl_->port);
    if (impl_->thread.joinable()) impl_->thread.join();
    impl_->server.reset();
    impl_->port = 0;
}

int DevServer::port() const { return impl_->port; }
std::string DevServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(impl_->port); }
std::string DevServer::url(const std::string& path) const { return baseUrl() + path; }

void DevServer::setStaticRoot(std::string dir) {
    std::lock_guard lock(impl_->mutex);
    impl_->staticRoot = std::move(dir);
}

void DevServer::setText(const std::string& path, std::string body, std::string contentType) {
    setHandler(path, [body = std::move(body), contentType = std::move(contentType)](const RecordedRequest&) {
        return Reply{200, body, contentType};
    });
}

void DevServer::setStatus(const std::string& path, int status, std::string body) {
    setHandler(path, [status, body = std::move(body)](const RecordedRequest&) {
        return Reply{status, body, "text/plain; charset=utf-8"};
    });
}

void DevServer::setHandler(const std::string& path, Handler handler) {
    std::lock_guard lock(impl_->mutex);
    impl_->routes[path] = std::move(handler);
}

Handler DevServer::handler(const std::string& path) const {
    std::lock_guard lock(impl_->mutex);
    auto it = impl_->routes.find(path);
    return it == impl_->routes.end() ? Handler{} : it->second;
}

std::vector<std::string> DevServer::routePaths() const {
    std::lock_guard lock(impl_->mutex);
    std::vector<std::string> paths;
    for (const auto& [path, handler] : impl_->routes) paths.push_back(path);
    return paths;
}

void DevServer::removeRoute(const std::string& path) {
    std::lock_guard lock(impl_->mutex);
    impl_->routes.erase(path);
}

void DevServer::setFault(const std::string& path, Fault fault) {
    std::lock_guard lock(impl_->mutex);
    impl_->faults[path] = fault;
}

void DevServer::clearFault(const std::string& path) {
    std::lock_guard lock(impl_->mutex);
    impl_->faults.erase(path);
}

void DevServer::recordRequests(std::size_t keep) {
    std::lock_guard lock(impl_->mutex);
    impl_->recordLimit = std::max<std::size_t>(keep, 1);
    impl_->trimRecords();
}

void DevServer::setRecordMasking(Masking masking) {
    std::lock_guard lock(impl_->mutex);
    impl_->masking = masking;
}

std::vector<RecordedRequest> DevServer::requests() const {
    std::lock_guard lock(impl_->mutex);
    return {impl_->recorded.begin(), impl_->recorded.end()};
}

std::vector<RecordedRequest> DevServer::requestsTo(const std::string& path) const {
    std::lock_guard lock(impl_->mutex);
    std::vector<RecordedRequest> out;
    for (const auto& r : impl_->recorded)
        if (r.path == path) out.push_back(r);
    return out;
}

std::size_t DevServer::requestCount() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->recorded.size();
}

void DevServer::clearRequests() {
    std::lock_guard lock(impl_->mutex);
    impl_->recorded.clear();
    impl_->recordedBytes = 0;
}

}  // namespace devserver

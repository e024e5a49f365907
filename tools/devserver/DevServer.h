#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "devserver/RecordedRequest.h"
#include "devserver/Route.h"

namespace devserver {

class DevServerImpl;

// A local stand-in for every server the client talks to. Binds 127.0.0.1 only. Serves a folder
// of static files, answers scripted routes (exact paths, any method, bodies up to
// MAX_BODY_BYTES), records requests when a test asks it to and injects faults per route.
// Thread-safe: tests script and read it while it serves.
class DevServer {
public:
    static const std::string GARBAGE_BODY;
    // The largest request body taken, on every route and of any type: a longer one is answered
    // 413 and never held whole (a command's form is some kilobytes).
    static constexpr std::size_t MAX_BODY_BYTES = std::size_t{1} << 20;

    explicit DevServer(std::string staticRoot = {});
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Port 0 picks a free port. False when the port cannot be bound.
    bool start(int port = 0);
    void stop();
    int port() const;
    // "http://127.0.0.1:PORT"
    std::string baseUrl() const;
    std::string url(const std::string& path) const;

    void setStaticRoot(std::string dir);
    void setText(const std::string& path, std::string body, std::string contentType = "text/plain; charset=utf-8");
    void setStatus(const std::string& path, int status, std::string body = {});
    void setHandler(const std::string& path, Handler handler);
    // The handler of a path; empty when none is set.
    Handler handler(const std::string& path) const;
    // The paths of every scripted route, in order.
    std::vector<std::string> routePaths() const;
    void removeRoute(const std::string& path);
    void setFault(const std::string& path, Fault fault);
    void clearFault(const std::string& path);

    static constexpr std::size_t DEFAULT_RECORDED = 4096;
    // However many are asked for, the kept copies take at most this many bytes (the oldest go);
    // a value past 64 KiB is kept cut.
    static constexpr std::size_t MAX_RECORDED_BYTES = std::size_t{16} << 20;
    // From now on keeps the latest `keep` requests for requests() (none are kept until a test
    // asks). Kept copies never hold a secret: passwords (the account service's, and any field
    // named like one), session tokens and open ids (token, _session), the signed login reply
    // (signature), card numbers (cardno), charge signatures (md5, sign) and order serials
    // (extrainfo, order, cooOrderSerial) read "***" in the query, the form, JSON form values at
    // any depth, and the body.
    void recordRequests(std::size_t keep = DEFAULT_RECORDED);
    // What the kept copies mask: every secret (the default, and what the running server keeps),
    // or passwords only, for a test that checks the very values a client sent.
    enum class Masking { Secrets, PasswordsOnly };
    void setRecordMasking(Masking masking);
    std::vector<RecordedRequest> requests() const;
    std::vector<RecordedRequest> requestsTo(const std::string& path) const;
    std::size_t requestCount() const;
    void clearRequests();

private:
    std::unique_ptr<DevServerImpl> impl_;
};

}  // namespace devserver

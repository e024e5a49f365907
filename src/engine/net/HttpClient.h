#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResult.h"

namespace engine::net {

class HttpClientCore;

// Ordered (name, value) pairs: form fields and query parameters keep the order given.
using Fields = std::vector<std::pair<std::string, std::string>>;

// HTTP and HTTPS over libcurl's multi interface. A thread of the client's own drives the
// transfers: a request goes out as soon as it is started and its reply is read as soon as it
// comes, whatever the caller's thread is doing. Progress and results are delivered on the
// caller's thread only, by pump(). TLS peers and host names are always verified.
class HttpClient {
public:
    using ResultCallback = std::function<void(const HttpResult&)>;
    // Bytes received so far and the expected total (0 while unknown).
    using ProgressCallback = std::function<void(std::uint64_t loaded, std::uint64_t total)>;

    static constexpr std::chrono::milliseconds DEFAULT_TIMEOUT{30000};
    // A reply body longer than its request's limit ends the request as an I/O error.
    static constexpr std::uint64_t DEFAULT_MAX_BODY_BYTES = std::uint64_t{64} << 20;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // A GET that bypasses every cache. A zero timeout or body limit means the client's default.
    [[nodiscard]] HttpRequest get(const std::string& url, ResultCallback onResult, ProgressCallback onProgress = {},
                                  std::chrono::milliseconds timeout = std::chrono::milliseconds{0},
                                  std::uint64_t maxBodyBytes = 0);
    // Whether a request follows the redirects its server answers with (within the schemes of
    // redirectProtocolsFor). A post of card data or signatures follows none: its reply is the
    // redirect itself, an HttpStatus outcome, and the fields go nowhere else.
    enum class Redirects { Follow, Refuse };

    // A url-encoded form POST, fields in the order given. It always goes out on a connection of
    // its own: a post sent on a kept-alive connection that the server has just closed would be
    // sent again by the transport, and the server would act on it twice.
    [[nodiscard]] HttpRequest postForm(const std::string& url, const Fields& fields, ResultCallback onResult,
                                       std::chrono::milliseconds timeout = std::chrono::milliseconds{0},
                                       std::uint64_t maxBodyBytes = 0, Redirects redirects = Redirects::Follow);

    void setDefaultTimeout(std::chrono::milliseconds timeout);
    std::chrono::milliseconds defaultTimeout() const;
    void setDefaultBodyLimit(std::uint64_t maxBodyBytes);
    std::uint64_t defaultBodyLimit() const;

    // The schemes a request to `url` may be redirected to: an https request stays on https.
    static const char* redirectProtocolsFor(const std::string& url);

    // Loads libcurl now, on the client's thread, so that the first request does not wait for
    // it (the first request does the same).
    void preload();
    // Delivers the progress and the results that are ready, without blocking. Called every
    // loop turn.
    void pump();
    // Waits up to maxMs until a result or progress is ready to deliver, without pumping; with
    // nothing in flight it sleeps the whole time.
    void wait(int maxMs);
    // Waits up to maxMs for a result or progress, then pumps. For tools and tests.
    void waitAndPump(int maxMs);

    // Transfers started and not yet delivered or cancelled.
    std::size_t activeCount() const;

private:
    std::shared_ptr<HttpClientCore> core_;
};

}  // namespace engine::net

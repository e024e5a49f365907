#pragma once

#include <cstdint>
#include <memory>

namespace engine::net {

class HttpClientCore;

// The caller's hold on one transfer. Move-only. Dropping it, or calling cancel(), ends the
// transfer and nothing is called for it afterwards; a result or progress is delivered only
// while the handle lives. Safe to drop inside its own callback and after the client is gone.
class HttpRequest {
public:
    HttpRequest() = default;
    ~HttpRequest() { cancel(); }

    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;
    HttpRequest(HttpRequest&& other) noexcept;
    HttpRequest& operator=(HttpRequest&& other) noexcept;

    void cancel();
    // True until the result has been delivered or the request was cancelled.
    bool pending() const;

private:
    friend class HttpClient;
    HttpRequest(std::weak_ptr<HttpClientCore> core, std::uint64_t id) : core_(std::move(core)), id_(id) {}

    std::weak_ptr<HttpClientCore> core_;
    std::uint64_t id_ = 0;
};

}  // namespace engine::net

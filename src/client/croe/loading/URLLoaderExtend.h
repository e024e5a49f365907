#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "client/croe/loading/LoaderVO.h"
#include "engine/core/Signal.h"
#include "engine/net/HttpClient.h"

namespace client::croe::loading {

// Posts one entry at a time and can post it again. It reports what happened through its
// signals and decides nothing: the queue does.
class URLLoaderExtend {
public:
    // Milliseconds of a steady clock; 64 bits, so an app that runs for months never wraps.
    using MsClock = std::function<std::int64_t()>;
    // The longest command reply taken; past it the post fails as an I/O error, traced and
    // reported like any other. A player's whole state is some tens of kilobytes: a reply of
    // megabytes would stall the frame that decodes it and builds its screens for seconds.
    static constexpr std::uint64_t MAX_REPLY_BYTES = std::uint64_t{1} << 20;

    URLLoaderExtend(engine::net::HttpClient& http, MsClock clock);
    URLLoaderExtend(const URLLoaderExtend&) = delete;
    URLLoaderExtend& operator=(const URLLoaderExtend&) = delete;

    // True from a start or retry until the queue frees the loader.
    bool loading = false;
    // The loader's index in the queue's pool.
    std::int32_t tag = -1;

    void startLoad(std::shared_ptr<LoaderVO> loaderVO);
    // Closes the load in progress and sends the same URL and body again.
    void retryLoad();
    // Ends the load in progress; nothing is reported for it afterwards.
    void close();

    const std::shared_ptr<LoaderVO>& loaderVO() const { return _loaderVO; }
    std::int64_t loadTime() const { return _loadTime; }
    // The text of the last reply.
    const std::string& data() const { return data_; }

    engine::core::Signal<URLLoaderExtend&> complete;
    engine::core::Signal<URLLoaderExtend&, const std::string&> ioError;
    engine::core::Signal<URLLoaderExtend&, int> httpStatus;
    // TLS failures: the peer could not be verified. Never retried.
    engine::core::Signal<URLLoaderExtend&, const std::string&> securityError;

private:
    struct UrlRequest {
        std::string url;
        engine::net::Fields body;
    };

    void send();
    void onResult(const engine::net::HttpResult& result);

    engine::net::HttpClient& http_;
    MsClock clock_;
    std::shared_ptr<LoaderVO> _loaderVO;
    std::int64_t _loadTime = 0;
    UrlRequest _urlRequest;
    std::string data_;
    engine::net::HttpRequest request_;
};

}  // namespace client::croe::loading

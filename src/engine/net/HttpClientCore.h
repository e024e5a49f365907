#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/HttpClient.h"

namespace engine::net {

struct CurlLibrary;
struct Transfer;

// The state behind an HttpClient, shared with its request handles through weak pointers so a
// handle dropped after the client is gone does nothing.
class HttpClientCore : public std::enable_shared_from_this<HttpClientCore> {
public:
    HttpClientCore();
    ~HttpClientCore();
    HttpClientCore(const HttpClientCore&) = delete;
    HttpClientCore& operator=(const HttpClientCore&) = delete;

    std::uint64_t start(std::unique_ptr<Transfer> transfer);
    void cancel(std::uint64_t id);
    bool pending(std::uint64_t id) const { return transfers_.count(id) != 0; }
    std::size_t activeCount() const { return transfers_.size(); }
    // Cancels everything; later pumps deliver nothing. The client calls it as it goes.
    void shutdown();

    void pump();
    void wait(int maxMs);

    std::chrono::milliseconds defaultTimeout = HttpClient::DEFAULT_TIMEOUT;
    std::uint64_t defaultMaxBodyBytes = HttpClient::DEFAULT_MAX_BODY_BYTES;

private:
    struct Done {
        std::uint64_t id;
        int code;
    };

    // Loads libcurl and makes the multi handle on the first transfer; false (the reason in
    // the transfer's error text) when it cannot.
    bool ready(Transfer& t);
    bool configure(Transfer& t, std::uint64_t id);
    void deliverProgress();
    std::vector<Done> collectDone();
    void finish(const Done& done);
    std::unique_ptr<Transfer> take(std::uint64_t id);

    const CurlLibrary* curl_ = nullptr;
    std::string loadError_;
    void* multi_ = nullptr;
    std::uint64_t nextId_ = 1;
    bool pumping_ = false;
    bool closed_ = false;
    std::map<std::uint64_t, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace engine::net

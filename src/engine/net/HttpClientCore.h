#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/HttpClient.h"

namespace engine::net {

struct CurlLibrary;
struct Transfer;

// The state behind an HttpClient, shared with its request handles through weak pointers so a
// handle dropped after the client is gone does nothing.
//
// Two threads share it. The caller's thread (the loop) starts, cancels and receives: the
// callbacks live and run there, and so does every trace. A thread of the core's own holds
// libcurl's multi handle and every transfer in flight: it loads the library, sends a request
// as soon as it is started, reads each reply as soon as its socket is ready, and hands what
// finished (and progress) over, waking the loop's wait. The two meet only under `mutex_`.
class HttpClientCore : public std::enable_shared_from_this<HttpClientCore> {
public:
    HttpClientCore();
    ~HttpClientCore();
    HttpClientCore(const HttpClientCore&) = delete;
    HttpClientCore& operator=(const HttpClientCore&) = delete;

    std::uint64_t start(std::unique_ptr<Transfer> transfer);
    void cancel(std::uint64_t id);
    bool pending(std::uint64_t id) const { return pending_.count(id) != 0; }
    std::size_t activeCount() const { return pending_.size(); }
    // Cancels everything and stops the thread; later pumps deliver nothing. The client calls
    // it as it goes.
    void shutdown();
    // Starts the thread, which loads libcurl, so the first request finds it loaded.
    void preload();

    void pump();
    void wait(int maxMs);

    std::chrono::milliseconds defaultTimeout = HttpClient::DEFAULT_TIMEOUT;
    std::uint64_t defaultMaxBodyBytes = HttpClient::DEFAULT_MAX_BODY_BYTES;

private:
    // What the loop keeps of a transfer: its callbacks and its address for the trace.
    struct Pending {
        std::string url;
        HttpClient::ResultCallback onResult;
        HttpClient::ProgressCallback onProgress;
        std::uint64_t loaded = 0;
        std::uint64_t total = 0;
    };
    struct Finished {
        std::uint64_t id;
        HttpResult result;
    };
    struct Progress {
        std::uint64_t id;
        std::uint64_t loaded;
        std::uint64_t total;
    };
    // Handed from the loop to the thread and back, under mutex_.
    struct Exchange {
        std::vector<std::unique_ptr<Transfer>> started;
        std::vector<std::uint64_t> cancelled;
        std::vector<Progress> progress;
        std::vector<Finished> finished;
        bool stop = false;
    };

    // ---- the thread's own
    void run();
    bool load();
    // A transfer that cannot start ends at once, in `finished`.
    void add(std::unique_ptr<Transfer> transfer, std::vector<Finished>& finished);
    bool configure(Transfer& t);
    void remove(std::uint64_t id);
    void collect(std::vector<Progress>& progress, std::vector<Finished>& finished);
    HttpResult resultOf(Transfer& t, int code) const;
    HttpResult failure(const std::string& why) const;
    // Wakes the thread where it waits on its sockets.
    void wake();

    const CurlLibrary* curl_ = nullptr;
    std::string loadError_;
    void* multi_ = nullptr;
    std::map<std::uint64_t, std::unique_ptr<Transfer>> active_;

    // ---- shared
    mutable std::mutex mutex_;
    std::condition_variable delivered_;
    Exchange exchange_;
    // Set by the thread once libcurl is loaded and its multi handle made, for wake().
    std::atomic<void*> wakeable_{nullptr};
    std::thread thread_;

    // ---- the loop's own
    std::map<std::uint64_t, Pending> pending_;
    std::uint64_t nextId_ = 1;
    bool pumping_ = false;
    bool closed_ = false;
};

}  // namespace engine::net

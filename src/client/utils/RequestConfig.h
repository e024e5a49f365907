#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/codec/JsonFwd.h"

#include "engine/core/ActionSlot.h"
#include "engine/core/Connection.h"
#include "engine/net/HttpRequest.h"

namespace engine::net {
class HttpClient;
struct HttpResult;
}  // namespace engine::net

namespace client::utils {

// The entrance configuration: fetched once per start from the first mirror that answers with
// a JSON object naming the account service ("channel") and the version file ("version").
// Each mirror gets up to three tries; a try that stalls is abandoned after 30 s, both when a
// late progress event shows it and, should none come, by a watchdog of its own.
class RequestConfig {
public:
    static constexpr int REQUEST_TIMEOUT = 30000;
    static constexpr int MAX_RETRIES = 3;
    // An entrance configuration is a few kilobytes: a longer reply is a failed try.
    static constexpr std::uint64_t MAX_REPLY_BYTES = std::uint64_t{1} << 20;

    // Called once per request: true after a successful fetch, or false with the collected error text.
    using Callback = std::function<void(bool ok, const std::string& error)>;
    // The app's millisecond clock, and a one-shot timer on it that runs while its connection is held.
    using NowMs = std::function<std::int64_t()>;
    using StartTimer = std::function<engine::core::Connection(int ms, std::function<void()> fire)>;

    static RequestConfig& instance();

    // What the fetch runs on; set by the launcher before the start-up screen fetches.
    void attach(engine::net::HttpClient& http, NowMs now, StartTimer startTimer);
    // The mirror base addresses, each ending in "/", tried in this order.
    std::vector<std::string> mirrors;

    // platformFalg: the channel id as decimal text. Once the outcome is known the callback is
    // called at once (and the connection is empty); until then it waits while the connection is
    // held. Every waiter hears the same fetch; when the last one lets go the fetch stops, and
    // the next request starts it afresh.
    [[nodiscard]] engine::core::Connection getRequestConfig(const std::string& platformFalg, Callback callback);

    std::optional<std::string> channel;
    std::optional<std::string> static_;  // the key "static"
    std::optional<std::string> version;
    std::optional<std::string> testVersion;
    std::optional<std::string> appstoreUnzip;
    std::optional<std::string> id;
    std::optional<std::string> name;
    std::optional<std::string> mainDomain;
    std::optional<std::string> notice;
    std::optional<std::string> snsPXDomain;
    std::optional<std::string> version2;
    std::optional<std::string> version3;
    std::optional<std::string> version4;
    std::optional<std::string> version5;
    std::optional<std::string> version6;
    std::optional<std::string> version7;
    std::optional<std::string> version8;
    std::optional<std::string> version9;
    std::optional<std::string> version10;

    // The field a configuration key names, or null when no field has that name.
    std::optional<std::string>* field(const std::string& key);
    // Stores every key of the object that names a field, each value as text; other keys are
    // ignored, with one trace line that names the first few. False (and nothing stored) when
    // the reply is not a JSON object.
    bool apply(const engine::codec::Json& config);

    // A fresh, unfetched instance (tests).
    static void resetInstance();

    ~RequestConfig();

private:
    enum class State { Idle, Fetching, Fetched, Failed };

    RequestConfig() = default;
    void startTry();
    void onResult(const engine::net::HttpResult& result);
    void onProgress();
    void retry();
    void nextMirror();
    void finish(bool ok);
    void closeTry();
    void dropWaiter(std::uint64_t waiter);
    std::string currentUrl() const;

    engine::net::HttpClient* _http = nullptr;  // the app's client, which outlives every fetch
    NowMs _now;
    StartTimer _startTimer;

    State _state = State::Idle;
    std::string _channelId;
    std::size_t _mirrorIndex = 0;
    int _tries = 0;
    std::int64_t _tryStart = 0;
    std::string _error;
    struct Waiter {
        std::uint64_t id;
        std::shared_ptr<engine::core::ActionSlot> handle;
        Callback callback;
    };
    std::vector<Waiter> _waiters;
    std::uint64_t _lastWaiter = 0;
    engine::net::HttpRequest loader_;
    engine::core::Connection _watchdog;
};

}  // namespace client::utils

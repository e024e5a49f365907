/*
 * Fetches the entrance configuration from a list of mirrors and stores its values in named
 * optional fields. getRequestConfig registers a waiter and starts the fetch, or joins the one
 * running; startTry makes one request, and its result, progress or watchdog leads to finish, retry
 * or nextMirror. Network failures and time-outs repeat the same mirror, while an unusable reply
 * moves straight to the next. The outcome is kept and given to later callers, and attach has to
 * come before the first request.
 */
#include "client/utils/RequestConfig.h"

#include <cctype>
#include <memory>
#include <string_view>

#include "client/Session.h"
#include "engine/codec/Json.h"
#include "engine/core/Trace.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpResult.h"

namespace client::utils {

namespace {

using Field = std::optional<std::string> RequestConfig::*;

struct NamedField {
    const char* key;
    Field member;
};

// Links each JSON key to the member that stores it; a key without a row here is reported as
// unknown by apply. The member for "static" carries an underscore because the word is reserved in
// C++.
constexpr NamedField FIELDS[] = {
    {"channel", &RequestConfig::channel},
    {"static", &RequestConfig::static_},
    {"version", &RequestConfig::version},
    {"testVersion", &RequestConfig::testVersion},
    {"appstoreUnzip", &RequestConfig::appstoreUnzip},
    {"id", &RequestConfig::id},
    {"name", &RequestConfig::name},
    {"mainDomain", &RequestConfig::mainDomain},
    {"notice", &RequestConfig::notice},
    {"snsPXDomain", &RequestConfig::snsPXDomain},
    {"version2", &RequestConfig::version2},
    {"version3", &RequestConfig::version3},
    {"version4", &RequestConfig::version4},
    {"version5", &RequestConfig::version5},
    {"version6", &RequestConfig::version6},
    {"version7", &RequestConfig::version7},
    {"version8", &RequestConfig::version8},
    {"version9", &RequestConfig::version9},
    {"version10", &RequestConfig::version10},
};

std::unique_ptr<RequestConfig>& slot() { return Session::current().instances().requestConfig; }

// Only web addresses can be requested; anything else cannot even be started.
bool isWebAddress(const std::string& address) {
    auto startsWith = [&](std::string_view scheme) {
        if (address.size() < scheme.size()) return false;
        for (std::size_t i = 0; i < scheme.size(); ++i) {
            // Only the address is lowered, so the schemes passed in have to be lower case. The
            // cast is needed because tolower is undefined for negative char values.
            if (std::tolower(static_cast<unsigned char>(address[i])) != scheme[i]) return false;
        }
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

// The keys without which the client cannot go on: the account service and the version file.
constexpr const char* NEEDED_KEYS[] = {"channel", "version"};

// The unknown keys a summary line names; the rest are only counted.
constexpr std::size_t NAMED_UNKNOWN_KEYS = 5;
constexpr std::size_t NAMED_KEY_BYTES = 40;

// The start of a key, cut at a character boundary.
std::string clipped(const std::string& key) {
    if (key.size() <= NAMED_KEY_BYTES) return key;
    // Steps back while the first byte to be cut off is a UTF-8 continuation byte. In a key of 15
    // three-byte characters, byte 40 lies inside the fourteenth, so the cut moves to 39 and keeps
    // 13 whole characters.
    std::size_t end = NAMED_KEY_BYTES;
    while (end > 0 && (static_cast<unsigned char>(key[end]) & 0xC0) == 0x80) --end;
    return key.substr(0, end) + "...";
}

// Runs before apply, so a reply that lacks a needed key changes no field. The value has to be a
// string and not empty.
bool hasNeededKeys(const engine::codec::Json& config) {
    for (const char* key : NEEDED_KEYS) {
        const auto it = config.find(key);
        if (it == config.end() || !it->is_string() || it->get_ref<const std::string&>().empty()) return false;
    }
    return true;
}

// Strings are stored without quotes. A JSON null becomes the text "null", so the field then holds
// a value and no longer counts as missing.
std::string asText(const engine::codec::Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return "null";
    if (value.is_number()) return engine::codec::numberToText(value);
    return engine::codec::dumpJson(value);
}

}  // namespace

RequestConfig& RequestConfig::instance() {
    if (!slot()) slot().reset(new RequestConfig());
    return *slot();
}

void RequestConfig::resetInstance() { slot().reset(); }

RequestConfig::~RequestConfig() = default;

// Sets only the collaborators. A fetch that already failed for want of a client stays failed after
// a later attach. The clock and the timer may be left empty; the time-outs that rest on them then
// do not run.
void RequestConfig::attach(engine::net::HttpClient& http, NowMs now, StartTimer startTimer) {
    _http = &http;
    _now = std::move(now);
    _startTimer = std::move(startTimer);
}

engine::core::Connection RequestConfig::getRequestConfig(const std::string& platformFalg, Callback callback) {
    // One fetch per run: a later request gets the outcome of the first.
    if (_state == State::Fetched || _state == State::Failed) {
        // The callback runs here, before the caller has received a connection.
        if (callback) callback(_state == State::Fetched, _error);
        return {};
    }
    // The id lets the connection's action remove exactly this waiter, whatever others have joined
    // or left.
    const std::uint64_t waiter = ++_lastWaiter;
    auto handle = std::make_shared<engine::core::ActionSlot>([this, waiter] { dropWaiter(waiter); });
    _waiters.push_back(Waiter{waiter, handle, std::move(callback)});
    engine::core::Connection connection(handle);
    // A caller that joins a running fetch shares its result; its own platformFalg is not used.
    if (_state == State::Fetching) return connection;
    _state = State::Fetching;
    _channelId = platformFalg;
    _mirrorIndex = 0;
    _tries = 0;
    _error.clear();
    // The failure reaches the callback before this method returns, and the same happens when no
    // mirror has a web address.
    if (mirrors.empty() || !_http) {
        _error += "\n无可用备用地址！";
        finish(false);
        return connection;
    }
    startTry();
    return connection;
}

void RequestConfig::dropWaiter(std::uint64_t waiter) {
    std::erase_if(_waiters, [waiter](const Waiter& w) { return w.id == waiter; });
    if (!_waiters.empty() || _state != State::Fetching) return;
    // Nobody waits any more: the try in flight and its watchdog stop.
    closeTry();
    // Idle, unlike Failed, lets the next request start again from the first mirror.
    _state = State::Idle;
}

std::string RequestConfig::currentUrl() const { return mirrors[_mirrorIndex] + _channelId + ".html"; }

void RequestConfig::startTry() {
    const std::string address = currentUrl();
    if (!isWebAddress(address)) {
        // A malformed address would fail the same way again, so it uses up no retries.
        _error += "\nUnable to load URL:" + address + " ermsg:not an http or https address";
        nextMirror();
        return;
    }
    _tryStart = _now ? _now() : 0;
    // The transport's own time-out lies beyond the watchdog, so a stalled try always ends
    // the same way: abandoned and retried without an error line.
    loader_ = _http->get(
        address, [this](const engine::net::HttpResult& r) { onResult(r); },
        [this](std::uint64_t, std::uint64_t) { onProgress(); }, std::chrono::milliseconds(2 * REQUEST_TIMEOUT),
        MAX_REPLY_BYTES);
    // This catches a try that goes silent; onProgress applies the same limit to one that still
    // receives data.
    if (_startTimer) _watchdog = _startTimer(REQUEST_TIMEOUT, [this] { retry(); });
}

// Has to run before another try starts, or the old watchdog or a late reply would act on the new
// one.
void RequestConfig::closeTry() {
    _watchdog.disconnect();
    loader_.cancel();
}

void RequestConfig::onProgress() {
    // Measured from the start of the try and not from the last data, so a slow but steady download
    // is abandoned as well.
    if (_now && _now() - _tryStart >= REQUEST_TIMEOUT) retry();
}

void RequestConfig::onResult(const engine::net::HttpResult& result) {
    using engine::net::HttpOutcome;
    switch (result.outcome) {
        case HttpOutcome::Complete: {
            engine::codec::JsonResult parsed = engine::codec::parseJson(result.body);
            if (!parsed) {
                // Error lines pile up over all tries and mirrors, so even a success can hand its
                // callback the text of earlier failures.
                _error += "\nonLoadComplete:" + parsed.error;
                nextMirror();
            } else if (!parsed.value->is_object()) {
                _error += "\nonLoadComplete:the configuration is not a JSON object";
                nextMirror();
            } else if (!hasNeededKeys(*parsed.value)) {
                _error += "\nonLoadComplete:the configuration names no account service or version file";
                nextMirror();
            } else {
                apply(*parsed.value);
                finish(true);
            }
            return;
        }
        case HttpOutcome::SecurityError:
            _error += "\nonSecurityError:" + result.error;
            nextMirror();
            return;
        case HttpOutcome::HttpStatus:
            _error += "\nonIOError:HTTP status " + std::to_string(result.status);
            retry();
            return;
        case HttpOutcome::IoError:
            _error += "\nonIOError:" + result.error;
            retry();
            return;
    }
}

void RequestConfig::retry() {
    closeTry();
    // The count includes the first try: with a limit of 3, two failures start the mirror again and
    // the third moves on.
    if (++_tries < MAX_RETRIES) {
        startTry();
    } else {
        nextMirror();
    }
}

void RequestConfig::nextMirror() {
    closeTry();
    // Each mirror gets the full number of tries.
    _tries = 0;
    if (++_mirrorIndex < mirrors.size()) {
        startTry();
        return;
    }
    _error += "\n无可用备用地址！";
    finish(false);
}

void RequestConfig::finish(bool ok) {
    closeTry();
    // Set before the callbacks, so a request made inside one is answered at once from the stored
    // outcome.
    _state = ok ? State::Fetched : State::Failed;
    // A waiter may drop another, or the whole configuration, while it is called.
    const std::vector<Waiter> waiters = std::move(_waiters);
    _waiters.clear();
    // The loop uses only this copy and the local list, because a callback may destroy the object.
    const std::string error = _error;
    for (const Waiter& w : waiters) {
        // Skips a waiter that an earlier callback in this loop has disconnected; it is no longer
        // in _waiters for dropWaiter to remove.
        if (!w.handle->connected) continue;
        w.handle->settle();
        if (w.callback) w.callback(ok, error);
    }
}

std::optional<std::string>* RequestConfig::field(const std::string& key) {
    for (const NamedField& f : FIELDS) {
        if (key == f.key) return &(this->*f.member);
    }
    return nullptr;
}

// Overwrites only the fields whose keys are present; the others keep what they held.
bool RequestConfig::apply(const engine::codec::Json& config) {
    if (!config.is_object()) return false;
    std::string unknown;
    std::size_t unknownCount = 0;
    for (const auto& [key, value] : config.items()) {
        if (auto* target = field(key)) {
            *target = asText(value);
        } else if (++unknownCount <= NAMED_UNKNOWN_KEYS) {
            // Seven unknown keys give the first five names followed by " (7 keys in all)".
            unknown += (unknown.empty() ? "" : ",") + clipped(key);
        }
    }
    // One line however many there are: a hostile entrance must not flood the trace.
    if (unknownCount > NAMED_UNKNOWN_KEYS) unknown += " (" + std::to_string(unknownCount) + " keys in all)";
    if (unknownCount > 0) engine::core::Trace::write("本类没有属性:" + unknown);
    return true;
}

}  // namespace client::utils

#include "engine/net/HttpClientCore.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <string>

#include "engine/core/Trace.h"
#include "engine/net/CurlLibrary.h"
#include "engine/net/Transfer.h"

namespace engine::net {
namespace {

static_assert(sizeof(Transfer::errorText) >= CURL_ERROR_SIZE);

constexpr long MAX_REDIRECTS = 5;
// How long the thread waits on its sockets when nothing wakes it (libcurl shortens the wait to
// its own next time-out).
constexpr int IDLE_WAIT_MS = 1000;

std::size_t onWrite(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    if (n > t->maxBodyBytes - t->body.size()) {
        // Returning less than was given makes libcurl end the transfer with a write error.
        t->bodyTooLong = true;
        return 0;
    }
    t->body.append(data, n);
    return n;
}

// Runs inside libcurl, so it only records; the thread hands progress over after each turn.
int onProgress(void* user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    const auto loaded = static_cast<std::uint64_t>(std::max<curl_off_t>(dlnow, 0));
    const auto total = static_cast<std::uint64_t>(std::max<curl_off_t>(dltotal, 0));
    if (loaded != t->loaded || total != t->total) {
        t->loaded = loaded;
        t->total = total;
        t->progressDirty = true;
    }
    return 0;
}

bool isSecurityFailure(CURLcode code) {
    switch (code) {
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_ENGINE_NOTFOUND:
        case CURLE_SSL_ENGINE_SETFAILED:
        case CURLE_SSL_ENGINE_INITFAILED:
        case CURLE_USE_SSL_FAILED:
        case CURLE_SSL_SHUTDOWN_FAILED:
        case CURLE_SSL_CLIENTCERT:
            return true;
        default:
            return false;
    }
}

std::string errorTextOf(const CurlLibrary& curl, const Transfer& t, CURLcode code) {
    if (t.bodyTooLong || code == CURLE_FILESIZE_EXCEEDED)
        return "reply body larger than " + std::to_string(t.maxBodyBytes) + " bytes";
    if (t.errorText[0] != '\0') return t.errorText;
    return curl.easyStrerror(code);
}

// The library that made a transfer's handles: loaded, since they exist.
const CurlLibrary& loadedCurl() {
    std::string ignored;
    return *CurlLibrary::load(ignored);
}

}  // namespace

Transfer::~Transfer() {
    if (!easy && !headers) return;
    const CurlLibrary& curl = loadedCurl();
    if (easy) curl.easyCleanup(static_cast<CURL*>(easy));
    if (headers) curl.slistFreeAll(headers);
}

HttpClientCore::HttpClientCore() = default;

HttpClientCore::~HttpClientCore() { shutdown(); }

// ---- The loop's side

std::uint64_t HttpClientCore::start(std::unique_ptr<Transfer> transfer) {
    const std::uint64_t id = nextId_++;
    if (closed_) return id;
    std::string line = "http " + transfer->method + " " + transfer->url;
    // Form bodies carry credentials that no redaction can see inside encoded JSON: only their size.
    if (transfer->method == "POST") line += " (" + std::to_string(transfer->postBody.size()) + " bytes of form)";
    core::Trace::write(line);
    Pending pending{transfer->url, std::move(transfer->onResult), std::move(transfer->onProgress)};
    transfer->id = id;
    transfer->reportsProgress = static_cast<bool>(pending.onProgress);
    if (transfer->timeout.count() <= 0) transfer->timeout = defaultTimeout;
    if (transfer->maxBodyBytes == 0) transfer->maxBodyBytes = defaultMaxBodyBytes;
    pending_.emplace(id, std::move(pending));
    {
        std::lock_guard lock(mutex_);
        exchange_.started.push_back(std::move(transfer));
    }
    preload();
    wake();
    return id;
}

void HttpClientCore::cancel(std::uint64_t id) {
    auto it = pending_.find(id);
    if (it == pending_.end()) return;
    const Pending dropped = std::move(it->second);
    pending_.erase(it);
    if (closed_) return;
    core::Trace::write("http cancelled " + dropped.url);
    {
        std::lock_guard lock(mutex_);
        exchange_.cancelled.push_back(id);
    }
    wake();
}

void HttpClientCore::preload() {
    if (closed_ || thread_.joinable()) return;
    thread_ = std::thread([this] { run(); });
}

void HttpClientCore::shutdown() {
    if (closed_) return;
    closed_ = true;
    {
        std::lock_guard lock(mutex_);
        exchange_.stop = true;
    }
    wake();
    if (thread_.joinable()) thread_.join();
    // Dropping a callback may drop another handle: it finds nothing left to cancel.
    const auto dropped = std::move(pending_);
    pending_.clear();
}

void HttpClientCore::wake() {
    {
        // Under the lock: the thread clears wakeable_ under it too before it cleans the multi
        // handle up, so a wake-up never reaches a handle that is going.
        std::lock_guard lock(mutex_);
        if (void* multi = wakeable_.load(std::memory_order_acquire)) curl_->multiWakeup(static_cast<CURLM*>(multi));
    }
    delivered_.notify_all();
}

void HttpClientCore::wait(int maxMs) {
    std::unique_lock lock(mutex_);
    // Nothing in flight: nothing can arrive, and the caller still gets the pause it asked for.
    delivered_.wait_for(lock, std::chrono::milliseconds(std::max(maxMs, 0)),
                        [this] { return !exchange_.finished.empty() || !exchange_.progress.empty(); });
}

void HttpClientCore::pump() {
    if (pumping_ || closed_) return;
    std::vector<Progress> progress;
    std::vector<Finished> finished;
    {
        std::lock_guard lock(mutex_);
        progress.swap(exchange_.progress);
        finished.swap(exchange_.finished);
    }
    if (progress.empty() && finished.empty()) return;
    // A callback may destroy the client: keep the core alive until the pump returns.
    auto self = shared_from_this();
    pumping_ = true;
    for (const Progress& p : progress) {
        if (closed_) break;
        auto it = pending_.find(p.id);
        if (it == pending_.end() || !it->second.onProgress) continue;  // dropped by an earlier callback
        if (p.loaded == it->second.loaded && p.total == it->second.total) continue;
        it->second.loaded = p.loaded;
        it->second.total = p.total;
        auto callback = it->second.onProgress;  // the transfer may go while its callback runs
        callback(p.loaded, p.total);
    }
    for (Finished& done : finished) {
        if (closed_) break;
        auto it = pending_.find(done.id);
        if (it == pending_.end()) continue;  // cancelled by an earlier callback of this pump
        Pending ended = std::move(it->second);
        pending_.erase(it);
        const HttpResult& result = done.result;
        std::string line =
            "http done " + ended.url + " " + toString(result.outcome) + " " + std::to_string(result.status);
        if (!result.error.empty()) line += " " + result.error;
        core::Trace::write(line + " (" + std::to_string(result.body.size()) + " bytes)");
        if (ended.onResult) ended.onResult(result);
    }
    pumping_ = false;
}

// ---- The thread's side

bool HttpClientCore::load() {
    curl_ = CurlLibrary::load(loadError_);
    if (curl_) multi_ = curl_->multiInit();
    if (curl_ && !multi_) loadError_ = "cannot start libcurl's transfers";
    if (multi_) wakeable_.store(multi_, std::memory_order_release);
    return multi_ != nullptr;
}

void HttpClientCore::run() {
    load();
    for (;;) {
        Exchange taken;
        {
            std::unique_lock lock(mutex_);
            // Without libcurl there are no sockets to wait on: the thread waits for work here.
            if (!multi_)
                delivered_.wait(lock, [this] {
                    return exchange_.stop || !exchange_.started.empty() || !exchange_.cancelled.empty();
                });
            if (exchange_.stop) break;
            taken.started.swap(exchange_.started);
            taken.cancelled.swap(exchange_.cancelled);
        }
        for (std::uint64_t id : taken.cancelled) remove(id);
        for (auto& transfer : taken.started) add(std::move(transfer), taken.finished);
        int running = 0;
        if (multi_ && !active_.empty()) curl_->multiPerform(static_cast<CURLM*>(multi_), &running);
        collect(taken.progress, taken.finished);
        if (!taken.progress.empty() || !taken.finished.empty()) {
            {
                std::lock_guard lock(mutex_);
                for (auto& p : taken.progress) exchange_.progress.push_back(p);
                for (auto& f : taken.finished) exchange_.finished.push_back(std::move(f));
            }
            delivered_.notify_all();
        }
        if (multi_) curl_->multiPoll(static_cast<CURLM*>(multi_), nullptr, 0, IDLE_WAIT_MS, nullptr);
    }
    while (!active_.empty()) remove(active_.begin()->first);
    if (multi_) {
        {
            std::lock_guard lock(mutex_);
            wakeable_.store(nullptr, std::memory_order_release);
        }
        curl_->multiCleanup(static_cast<CURLM*>(multi_));
        multi_ = nullptr;
    }
}

HttpResult HttpClientCore::failure(const std::string& why) const {
    HttpResult result;
    result.outcome = HttpOutcome::IoError;
    result.error = why;
    return result;
}

void HttpClientCore::add(std::unique_ptr<Transfer> transfer, std::vector<Finished>& finished) {
    Transfer& t = *transfer;
    if (!multi_) {
        finished.push_back({t.id, failure(loadError_)});
        return;
    }
    if (!configure(t)) {
        const std::string why = t.errorText[0] != '\0' ? t.errorText : "could not start the transfer";
        if (t.easy) curl_->easyCleanup(static_cast<CURL*>(t.easy));
        t.easy = nullptr;
        finished.push_back({t.id, failure(why)});
        return;
    }
    active_.emplace(t.id, std::move(transfer));
}

bool HttpClientCore::configure(Transfer& t) {
    const CurlLibrary& curl = *curl_;
    CURL* easy = curl.easyInit();
    if (!easy) return false;
    t.easy = easy;
    curl.easySetopt(easy, CURLOPT_URL, t.url.c_str());
    curl.easySetopt(easy, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<std::uintptr_t>(t.id)));
    curl.easySetopt(easy, CURLOPT_ERRORBUFFER, t.errorText);
    curl.easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl.easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl.easySetopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, HttpClient::redirectProtocolsFor(t.url));
    curl.easySetopt(easy, CURLOPT_FOLLOWLOCATION, t.followRedirects ? 1L : 0L);
    curl.easySetopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    curl.easySetopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl.easySetopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl.easySetopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(t.timeout.count()));
    // A declared length over the limit fails before the body comes; an undeclared one is cut
    // by the write callback.
    curl.easySetopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.maxBodyBytes));
    curl.easySetopt(easy, CURLOPT_WRITEFUNCTION, &onWrite);
    curl.easySetopt(easy, CURLOPT_WRITEDATA, &t);
    if (t.reportsProgress) {
        curl.easySetopt(easy, CURLOPT_XFERINFOFUNCTION, &onProgress);
        curl.easySetopt(easy, CURLOPT_XFERINFODATA, &t);
        curl.easySetopt(easy, CURLOPT_NOPROGRESS, 0L);
    }
    // "Expect:" keeps curl from waiting on a 100-continue for larger forms.
    t.headers = curl.slistAppend(t.headers, "Expect:");
    if (t.method == "POST") {
        // libcurl resends a request whose reused connection turns out closed before any reply:
        // harmless for a GET, a second command for a post. A fresh connection is never resent.
        // It is closed once the post is answered, too: no post reuses it, and a connection left
        // idle would hold one of the server's workers until the server times it out.
        curl.easySetopt(easy, CURLOPT_FRESH_CONNECT, 1L);
        curl.easySetopt(easy, CURLOPT_FORBID_REUSE, 1L);
        curl.easySetopt(easy, CURLOPT_POST, 1L);
        curl.easySetopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.postBody.size()));
        curl.easySetopt(easy, CURLOPT_POSTFIELDS, t.postBody.c_str());
    } else {
        t.headers = curl.slistAppend(t.headers, "Cache-Control: no-cache");
        t.headers = curl.slistAppend(t.headers, "Pragma: no-cache");
    }
    curl.easySetopt(easy, CURLOPT_HTTPHEADER, t.headers);
    return curl.multiAddHandle(static_cast<CURLM*>(multi_), easy) == CURLM_OK;
}

void HttpClientCore::remove(std::uint64_t id) {
    auto it = active_.find(id);
    if (it == active_.end()) return;
    if (it->second->easy) curl_->multiRemoveHandle(static_cast<CURLM*>(multi_), static_cast<CURL*>(it->second->easy));
    active_.erase(it);
}

void HttpClientCore::collect(std::vector<Progress>& progress, std::vector<Finished>& finished) {
    for (const auto& [id, t] : active_)
        if (t->progressDirty) {
            t->progressDirty = false;
            progress.push_back({id, t->loaded, t->total});
        }
    if (!multi_) return;
    int left = 0;
    while (CURLMsg* msg = curl_->multiInfoRead(static_cast<CURLM*>(multi_), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        void* priv = nullptr;
        curl_->easyGetinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
        const auto id = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(priv));
        auto it = active_.find(id);
        if (it == active_.end()) continue;
        finished.push_back({id, resultOf(*it->second, msg->data.result)});
        remove(id);
    }
}

HttpResult HttpClientCore::resultOf(Transfer& t, int done) const {
    const auto code = static_cast<CURLcode>(done);
    HttpResult result;
    long status = 0;
    curl_->easyGetinfo(static_cast<CURL*>(t.easy), CURLINFO_RESPONSE_CODE, &status);
    result.status = static_cast<int>(status);
    if (code == CURLE_OK) {
        result.outcome = status >= 200 && status < 300 ? HttpOutcome::Complete : HttpOutcome::HttpStatus;
        result.body = std::move(t.body);
    } else {
        result.outcome = isSecurityFailure(code) ? HttpOutcome::SecurityError : HttpOutcome::IoError;
        result.error = errorTextOf(*curl_, t, code);
        result.timedOut = code == CURLE_OPERATION_TIMEDOUT;
    }
    return result;
}

}  // namespace engine::net

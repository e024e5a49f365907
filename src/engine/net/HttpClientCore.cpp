#include "engine/net/HttpClientCore.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <string>
#include <thread>

#include "engine/core/Trace.h"
#include "engine/net/CurlLibrary.h"
#include "engine/net/Transfer.h"

namespace engine::net {
namespace {

static_assert(sizeof(Transfer::errorText) >= CURL_ERROR_SIZE);

constexpr long MAX_REDIRECTS = 5;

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

// Runs inside libcurl, so it only records; the loop delivers progress from pump().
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

HttpClientCore::~HttpClientCore() {
    shutdown();
    if (multi_) curl_->multiCleanup(static_cast<CURLM*>(multi_));
}

bool HttpClientCore::ready(Transfer& t) {
    if (!curl_ && loadError_.empty()) {
        curl_ = CurlLibrary::load(loadError_);
        if (curl_) multi_ = curl_->multiInit();
    }
    if (multi_) return true;
    const std::string why = curl_ ? "cannot start libcurl's transfers" : loadError_;
    std::snprintf(t.errorText, CURL_ERROR_SIZE, "%s", why.c_str());
    return false;
}

void HttpClientCore::shutdown() {
    closed_ = true;
    while (!transfers_.empty()) take(transfers_.begin()->first);
}

bool HttpClientCore::configure(Transfer& t, std::uint64_t id) {
    if (!ready(t)) return false;
    const CurlLibrary& curl = *curl_;
    CURL* easy = curl.easyInit();
    if (!easy) return false;
    t.easy = easy;
    const auto timeout = t.timeout.count() > 0 ? t.timeout : defaultTimeout;
    if (t.maxBodyBytes == 0) t.maxBodyBytes = defaultMaxBodyBytes;
    curl.easySetopt(easy, CURLOPT_URL, t.url.c_str());
    curl.easySetopt(easy, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<std::uintptr_t>(id)));
    curl.easySetopt(easy, CURLOPT_ERRORBUFFER, t.errorText);
    curl.easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl.easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl.easySetopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, HttpClient::redirectProtocolsFor(t.url));
    curl.easySetopt(easy, CURLOPT_FOLLOWLOCATION, t.followRedirects ? 1L : 0L);
    curl.easySetopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    curl.easySetopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl.easySetopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl.easySetopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    // A declared length over the limit fails before the body comes; an undeclared one is cut
    // by the write callback.
    curl.easySetopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.maxBodyBytes));
    curl.easySetopt(easy, CURLOPT_WRITEFUNCTION, &onWrite);
    curl.easySetopt(easy, CURLOPT_WRITEDATA, &t);
    if (t.onProgress) {
        curl.easySetopt(easy, CURLOPT_XFERINFOFUNCTION, &onProgress);
        curl.easySetopt(easy, CURLOPT_XFERINFODATA, &t);
        curl.easySetopt(easy, CURLOPT_NOPROGRESS, 0L);
    }
    // "Expect:" keeps curl from waiting on a 100-continue for larger forms.
    t.headers = curl.slistAppend(t.headers, "Expect:");
    if (t.method == "POST") {
        // libcurl resends a request whose reused connection turns out closed before any reply:
        // harmless for a GET, a second command for a post. A fresh connection is never resent.
        curl.easySetopt(easy, CURLOPT_FRESH_CONNECT, 1L);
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

std::uint64_t HttpClientCore::start(std::unique_ptr<Transfer> transfer) {
    const std::uint64_t id = nextId_++;
    if (closed_) return id;
    std::string line = "http " + transfer->method + " " + transfer->url;
    // Form bodies carry credentials that no redaction can see inside encoded JSON: only their size.
    if (transfer->method == "POST") line += " (" + std::to_string(transfer->postBody.size()) + " bytes of form)";
    core::Trace::write(line);
    if (!configure(*transfer, id)) {
        // Reported on the next pump like any other failure, never from inside start().
        if (transfer->errorText[0] == '\0')
            std::snprintf(transfer->errorText, CURL_ERROR_SIZE, "could not start the transfer");
        if (transfer->easy) curl_->easyCleanup(static_cast<CURL*>(transfer->easy));
        transfer->easy = nullptr;
    }
    transfers_.emplace(id, std::move(transfer));
    return id;
}

std::unique_ptr<Transfer> HttpClientCore::take(std::uint64_t id) {
    auto it = transfers_.find(id);
    if (it == transfers_.end()) return nullptr;
    auto t = std::move(it->second);
    transfers_.erase(it);
    if (t->easy) curl_->multiRemoveHandle(static_cast<CURLM*>(multi_), static_cast<CURL*>(t->easy));
    return t;
}

void HttpClientCore::cancel(std::uint64_t id) {
    if (auto t = take(id)) core::Trace::write("http cancelled " + t->url);
}

void HttpClientCore::wait(int maxMs) {
    if (closed_ || !multi_) {
        // Nothing can arrive: the caller still gets the pause it asked for.
        std::this_thread::sleep_for(std::chrono::milliseconds(std::max(maxMs, 0)));
        return;
    }
    const bool failedAtStart =
        std::any_of(transfers_.begin(), transfers_.end(), [](const auto& e) { return !e.second->easy; });
    if (failedAtStart) return;
    curl_->multiPoll(static_cast<CURLM*>(multi_), nullptr, 0, std::max(maxMs, 0), nullptr);
}

void HttpClientCore::pump() {
    if (pumping_ || closed_ || transfers_.empty()) return;
    // A callback may destroy the client: keep the core alive until the pump returns.
    auto self = shared_from_this();
    pumping_ = true;
    int running = 0;
    if (multi_) curl_->multiPerform(static_cast<CURLM*>(multi_), &running);
    deliverProgress();
    for (const auto& done : collectDone()) {
        if (closed_) break;
        finish(done);
    }
    pumping_ = false;
}

void HttpClientCore::deliverProgress() {
    std::vector<std::uint64_t> ids;
    for (const auto& [id, t] : transfers_)
        if (t->progressDirty && t->onProgress) ids.push_back(id);
    for (auto id : ids) {
        if (closed_) return;
        auto it = transfers_.find(id);
        if (it == transfers_.end()) continue;  // dropped by an earlier callback
        Transfer& t = *it->second;
        t.progressDirty = false;
        auto callback = t.onProgress;  // the transfer may go while its callback runs
        callback(t.loaded, t.total);
    }
}

std::vector<HttpClientCore::Done> HttpClientCore::collectDone() {
    std::vector<Done> done;
    for (const auto& [id, t] : transfers_)
        if (!t->easy) done.push_back({id, CURLE_FAILED_INIT});
    if (!multi_) return done;
    int left = 0;
    while (CURLMsg* msg = curl_->multiInfoRead(static_cast<CURLM*>(multi_), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        void* priv = nullptr;
        curl_->easyGetinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
        done.push_back({static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(priv)), msg->data.result});
    }
    return done;
}

void HttpClientCore::finish(const Done& done) {
    auto t = take(done.id);
    if (!t) return;  // cancelled by an earlier callback of this pump
    const auto code = static_cast<CURLcode>(done.code);
    HttpResult result;
    long status = 0;
    if (t->easy) curl_->easyGetinfo(static_cast<CURL*>(t->easy), CURLINFO_RESPONSE_CODE, &status);
    result.status = static_cast<int>(status);
    if (code == CURLE_OK) {
        result.outcome = status >= 200 && status < 300 ? HttpOutcome::Complete : HttpOutcome::HttpStatus;
        result.body = std::move(t->body);
    } else {
        result.outcome = isSecurityFailure(code) ? HttpOutcome::SecurityError : HttpOutcome::IoError;
        result.error = errorTextOf(*curl_, *t, code);
        result.timedOut = code == CURLE_OPERATION_TIMEDOUT;
    }
    std::string line = "http done " + t->url + " " + toString(result.outcome) + " " + std::to_string(result.status);
    if (!result.error.empty()) line += " " + result.error;
    core::Trace::write(line + " (" + std::to_string(result.body.size()) + " bytes)");
    auto callback = std::move(t->onResult);
    t.reset();
    if (callback) callback(result);
}

}  // namespace engine::net

/*
 * Turns each request into a Transfer and hands it to the shared core, whose own thread carries it
 * out. The callbacks travel with the Transfer and run later, from pump(), so a loop that never
 * pumps receives nothing. A zero timeout or body limit passes through unchanged, and the core puts
 * its default in when the transfer starts.
 */
#include "engine/net/HttpClient.h"

#include <algorithm>
#include <cctype>

#include "engine/net/HttpClientCore.h"
#include "engine/net/Transfer.h"
#include "engine/net/Url.h"

namespace engine::net {

HttpClient::HttpClient() : core_(std::make_shared<HttpClientCore>()) {}

// The core goes with the client: handles still held elsewhere then find nothing to cancel.
HttpClient::~HttpClient() { core_->shutdown(); }

HttpRequest HttpClient::get(const std::string& url, ResultCallback onResult, ProgressCallback onProgress,
                            std::chrono::milliseconds timeout, std::uint64_t maxBodyBytes) {
    auto t = std::make_unique<Transfer>();
    t->method = "GET";
    t->url = url;
    t->timeout = timeout;
    t->maxBodyBytes = maxBodyBytes;
    t->onResult = std::move(onResult);
    t->onProgress = std::move(onProgress);
    // The handle takes the core as a weak pointer, so it never keeps the core alive. Discarding
    // the handle cancels the transfer at once.
    return HttpRequest(core_, core_->start(std::move(t)));
}

HttpRequest HttpClient::postForm(const std::string& url, const Fields& fields, ResultCallback onResult,
                                 std::chrono::milliseconds timeout, std::uint64_t maxBodyBytes, Redirects redirects) {
    auto t = std::make_unique<Transfer>();
    t->method = "POST";
    t->followRedirects = redirects == Redirects::Follow;
    t->url = url;
    t->postBody = Url::buildQuery(fields);
    t->timeout = timeout;
    t->maxBodyBytes = maxBodyBytes;
    t->onResult = std::move(onResult);
    return HttpRequest(core_, core_->start(std::move(t)));
}

void HttpClient::setDefaultTimeout(std::chrono::milliseconds timeout) {
    // Zero or less is ignored: in a request it means "use the default", so the default itself must
    // stay positive.
    if (timeout.count() > 0) core_->defaultTimeout = timeout;
}
std::chrono::milliseconds HttpClient::defaultTimeout() const { return core_->defaultTimeout; }

void HttpClient::setDefaultBodyLimit(std::uint64_t maxBodyBytes) {
    if (maxBodyBytes > 0) core_->defaultMaxBodyBytes = maxBodyBytes;
}
std::uint64_t HttpClient::defaultBodyLimit() const { return core_->defaultMaxBodyBytes; }

const char* HttpClient::redirectProtocolsFor(const std::string& url) {
    const bool secure = url.size() >= 8 && std::equal(url.begin(), url.begin() + 8, "https://", [](char a, char b) {
                            return std::tolower(static_cast<unsigned char>(a)) == b;
                        });
    return secure ? "https" : "http,https";
}

void HttpClient::preload() { core_->preload(); }

void HttpClient::pump() { core_->pump(); }

void HttpClient::wait(int maxMs) { core_->wait(maxMs); }

void HttpClient::waitAndPump(int maxMs) {
    core_->wait(maxMs);
    core_->pump();
}

std::size_t HttpClient::activeCount() const { return core_->activeCount(); }

}  // namespace engine::net

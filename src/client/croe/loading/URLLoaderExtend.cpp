/*
 * Turns one queue entry into a form post and the HTTP client's result into signals. startLoad
 * copies the entry's url and fields, and a retry sends that same copy. The loading flag is raised
 * here but not lowered, so the owner must clear it when it frees the loader.
 */
#include "client/croe/loading/URLLoaderExtend.h"

namespace client::croe::loading {

URLLoaderExtend::URLLoaderExtend(engine::net::HttpClient& http, MsClock clock)
    : http_(http), clock_(std::move(clock)) {}

void URLLoaderExtend::startLoad(std::shared_ptr<LoaderVO> loaderVO) {
    _loaderVO = std::move(loaderVO);
    _urlRequest.url = _loaderVO->url;
    _urlRequest.body = _loaderVO->data.value_or(engine::net::Fields{});
    _loadTime = clock_();
    loading = true;
    send();
}

void URLLoaderExtend::retryLoad() {
    close();
    // The age starts again with each try, so a retry gets the full load timeout.
    _loadTime = clock_();
    loading = true;
    send();
}

void URLLoaderExtend::close() { request_.cancel(); }

// The client's GET never caches and its POST is never cached; replies are read as text.
void URLLoaderExtend::send() {
    request_ = http_.postForm(
        _urlRequest.url, _urlRequest.body, [this](const engine::net::HttpResult& result) { onResult(result); },
        std::chrono::milliseconds{0}, MAX_REPLY_BYTES);
}

void URLLoaderExtend::onResult(const engine::net::HttpResult& result) {
    using engine::net::HttpOutcome;
    switch (result.outcome) {
        case HttpOutcome::Complete:
        case HttpOutcome::HttpStatus:
            // An error status still counts as a reply and ends in complete. The body is stored
            // before the signals because their listeners read data().
            data_ = result.body;
            httpStatus.emit(*this, result.status);
            complete.emit(*this);
            return;
        case HttpOutcome::IoError:
            ioError.emit(*this, result.error);
            return;
        case HttpOutcome::SecurityError:
            securityError.emit(*this, result.error);
            return;
    }
}

}  // namespace client::croe::loading

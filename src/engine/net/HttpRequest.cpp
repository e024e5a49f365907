/*
 * A handle owns its transfer through a weak pointer to the core and an id; moving passes that
 * ownership on, leaving the source nothing to cancel.
 */
#include "engine/net/HttpRequest.h"

#include "engine/net/HttpClientCore.h"

namespace engine::net {

HttpRequest::HttpRequest(HttpRequest&& other) noexcept : core_(std::move(other.core_)), id_(other.id_) {
    other.core_.reset();
    other.id_ = 0;
}

HttpRequest& HttpRequest::operator=(HttpRequest&& other) noexcept {
    if (this != &other) {
        // Without this, the transfer held so far would run on with no handle left to cancel it.
        cancel();
        core_ = std::move(other.core_);
        id_ = other.id_;
        other.core_.reset();
        other.id_ = 0;
    }
    return *this;
}

void HttpRequest::cancel() {
    if (auto core = core_.lock()) core->cancel(id_);
    core_.reset();
    id_ = 0;
}

bool HttpRequest::pending() const {
    auto core = core_.lock();
    return core && core->pending(id_);
}

}  // namespace engine::net

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/codec/Json.h"
#include "engine/codec/JsonElement.h"
#include "engine/core/ActionSlot.h"
#include "engine/net/HttpClient.h"

namespace client::croe::loading {

// One queued form post.
class LoaderVO {
public:
    // What the success callback made of the reply: nothing, or the fault that ended its
    // handling, which the queue then reports through the error callback.
    using ReplyFault = std::optional<std::string>;
    using SucCallback = std::function<ReplyFault(const engine::codec::Json&)>;
    using ErrCallback = std::function<void(const std::string&)>;
    // Takes the reply as the fast reader read it, without a Json tree; a text only the streaming
    // reader reads still goes to the success callback.
    using ElementCallback = std::function<ReplyFault(const engine::codec::JsonElement&)>;
    // The post was given up: its last try failed and no retry follows.
    using GaveUpCallback = std::function<void()>;

    std::string url;
    // The form fields, in order; none when the caller gave no fields (the post has no body).
    std::optional<engine::net::Fields> data;
    // An extra completion function that the command path neither sets nor reads.
    std::function<void(const engine::codec::Json&)> callBack;
    SucCallback sucCallback;
    ElementCallback elementCallback;
    ErrCallback errCallback;
    GaveUpCallback gaveUpCallback;
    std::int32_t priority = -1;
    // I/O failures of this entry retried so far.
    std::uint32_t errorCount = 0;
    std::vector<std::string> classesName;
    // The caller's hold on the callbacks; none for the queue's own posts (error reports).
    std::shared_ptr<engine::core::ActionSlot> handle;

    // False once the caller dropped its hold: nothing may be called for the entry then.
    bool wanted() const { return !handle || handle->connected; }
};

}  // namespace client::croe::loading

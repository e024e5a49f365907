#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/codec/Json.h"
#include "engine/net/HttpClient.h"

namespace client::croe::loading {

// One queued form post.
class LoaderVO {
public:
    using SucCallback = std::function<void(const engine::codec::Json&)>;
    using ErrCallback = std::function<void(const std::string&)>;

    std::string url;
    // The form fields, in order; none when the caller gave no fields (the post has no body).
    std::optional<engine::net::Fields> data;
    // An extra completion function that the command path neither sets nor reads.
    std::function<void(const engine::codec::Json&)> callBack;
    SucCallback sucCallback;
    ErrCallback errCallback;
    std::int32_t priority = -1;
    // I/O failures of this entry retried so far.
    std::uint32_t errorCount = 0;
    std::vector<std::string> classesName;
};

}  // namespace client::croe::loading

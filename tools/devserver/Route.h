#pragma once

#include <functional>
#include <string>

#include "devserver/RecordedRequest.h"

namespace devserver {

// What a route does to a request before (or instead of) answering it.
struct Fault {
    enum class Kind {
        None,
        Drop,       // close the connection without a reply
        Status500,  // answer 500 whatever the route says
        Garbage,    // answer 200 with bytes that are neither UTF-8 nor JSON
    };
    Kind kind = Kind::None;
    int delayMs = 0;  // waited before answering, or before dropping
};

struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
    // A handler may answer with a fault of its own, applied like a route's.
    Fault fault = {};
};

using Handler = std::function<Reply(const RecordedRequest&)>;

}  // namespace devserver

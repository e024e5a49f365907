#pragma once

#include <cstddef>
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
        // close the connection without a reply when it already carried an earlier request, as
        // a server does that ends a kept-alive connection just as the client reuses it
        DropKeptAlive,
        // answer 200 with a body of undeclared length that goes on until the client hangs up
        // (or ENDLESS_BODY_CAP bytes have gone)
        EndlessBody,
    };
    Kind kind = Kind::None;
    int delayMs = 0;  // waited before answering, or before dropping
};

inline constexpr std::size_t ENDLESS_BODY_CAP = std::size_t{256} << 20;

struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
    // A handler may answer with a fault of its own, applied like a route's.
    Fault fault = {};
    // Headers of the reply beside its type (a redirect's Location).
    Pairs headers = {};
};

using Handler = std::function<Reply(const RecordedRequest&)>;

}  // namespace devserver
